/*
 * Sets up a browsable grid over the account table and opens further windows on the row it stands
 * on. POSTINIT settles the table, the address table and the column layout, then lets the base
 * table window finish with the completed arguments. Toolbar buttons and the F2 and F3 keys end in
 * the same two PB methods, which take the account from current_code(). ACADD is opened in POSTINIT
 * and held until DESTROY closes it. The two derived lists differ only in the lock flags they set
 * once the shared POSTINIT has returned.
 */
#include "accounts/windows/masters/accountlist.h"

#include "accounts/windows/masters/accountlist.names.h"
#include "accounts/windows/masters/addresses.names.h"
#include "accounts/windows/masters/names.cls.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "platform/dbf/messages.h"
#include "platform/gui/event.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/places.names.h"
#include "tables/kit/byname.h"
#include "ui/formdecl.h"
#include "ui/framework/names.cls.h"
#include "ui/framework/pictures.h"
#include "ui/grid/browser.h"

using rt::Value;

namespace ACCOUNTBROWSER_decl {

// By code: the code first; otherwise it follows the current balance.
constexpr ui::ColumnDecl kByCode[] = {
    {"A/c Code", &names::ACCOUNT::Fld::ACISNO, 11, 0},
    {"Account Name", &names::ACCOUNT::Fld::ACNAME, 35, 0},
    {"Address Detail", &names::ACCOUNT::Msg::ADDRESS, 35, 0},
    {"Station", &names::ACCOUNT::Fld::ACSTATION, 15, 0},
    {"Current Bal.", &names::ACCOUNT::Msg::ACCRDRCURBAL, 15, 2},
    {"Opening Bal.", &names::ACCOUNT::Msg::ACCRDROPBAL, 15, 2},
    {"Schedule No.", &names::ACCOUNT::Fld::ACSCISNO, 13, 0},
    {"Credit Days", &names::ACCOUNT::Fld::ACCREDITDY, 12, 0},
    {"Name To Print", &names::ACCOUNT::Fld::ACPNAME, 38, 0},
};
// Holds the same nine columns at the same widths as kByCode, so a column added or resized in one
// has to be matched in the other by hand.
constexpr ui::ColumnDecl kByName[] = {
    {"Account Name", &names::ACCOUNT::Fld::ACNAME, 35, 0},
    {"Address Detail", &names::ACCOUNT::Msg::ADDRESS, 35, 0},
    {"Station", &names::ACCOUNT::Fld::ACSTATION, 15, 0},
    {"Current Bal.", &names::ACCOUNT::Msg::ACCRDRCURBAL, 15, 2},
    {"A/c Code", &names::ACCOUNT::Fld::ACISNO, 11, 0},
    {"Opening Bal.", &names::ACCOUNT::Msg::ACCRDROPBAL, 15, 2},
    {"Schedule No.", &names::ACCOUNT::Fld::ACSCISNO, 13, 0},
    {"Credit Days", &names::ACCOUNT::Fld::ACCREDITDY, 12, 0},
    {"Name To Print", &names::ACCOUNT::Fld::ACPNAME, 38, 0},
};

}  // namespace ACCOUNTBROWSER_decl

// A caller may pass its own server and an extra array; whatever is left nil is filled in here. The
// column layout follows the extra array and not the server's actual order, so a caller that passes
// a server in code order without an extra array still gets the name-first columns.
Value ACCOUNTBROWSER::POSTINIT(rt::Args a) {
    UNLOCKSECURITY = false;
    Value server = a[2];
    if (server.is_nil()) {
        server = Value(tables::open_table(names::tables_accounts::cls::ACCOUNT(),
                                          {Value(), Value(), Value(READONLY), Value(), names::ACCOUNT::Tag::AC_NM()}));
        // Only a table opened here is moved to its first row; a server handed in keeps the
        // position its caller gave it.
        if (server.is_object()) rt::send(server, dbf::msg::GOTOP());
    }
    ACADD = Value(tables::open_table(names::tables_accounts::cls::ACADDRES(),
                                     {Value(), Value(), Value(READONLY), Value(), names::ACADDRES::Tag::ACADD_SR()}));
    // The address table is attached before the columns are bound to the server. If there is no
    // server object, ACADD is still held and DESTROY still closes it.
    if (server.is_object()) rt::assign(server, names::tables_accounts::cls::ACADDRES(), ACADD);
    // The fourth item of the array names the order. It is trimmed and uppercased, so " ac_sr "
    // becomes "AC_SR" and picks kByCode; other text, or an argument that is neither nil nor an
    // array, leaves the by-name columns.
    Value extra = a[3];
    std::string tag = "AC_NM";
    if (extra.is_nil())
        extra = Value(rt::Array{Value(true), Value(false), Value(), names::ACCOUNT::Tag::AC_NM()});
    else if (extra.is_array())
        tag = rt::upper(rt::alltrim(rt::string_or_empty(extra.array_value().get(4))));
    TBWINDOWSYM = Value(names::accounts_windows_masters::cls::ACCOUNTWINDOW());
    set_list_caption("Account List");
    if (ui::TBBROWSER* g = grid())
        ui::use_columns(Value(g), server,
                        tag == "AC_SR" ? std::span<const ui::ColumnDecl>(ACCOUNTBROWSER_decl::kByCode)
                                       : std::span<const ui::ColumnDecl>(ACCOUNTBROWSER_decl::kByName));
    // The base must see the server and extra array settled above, not the caller's nils. A call
    // with one argument is padded to four before items 2 and 3 are written, while a longer list
    // keeps its further arguments.
    std::vector<Value> args(a.begin(), a.begin() + a.size());
    args.resize(std::max<size_t>(args.size(), 4));
    args[2] = server;
    args[3] = extra;
    return ui::TBTABLE::POSTINIT(rt::Args(args));
}

// Does nothing once buttons exist, so a repeated call can't add Detail and Op.Bal twice. The base
// buttons come first, then these two.
Value ACCOUNTBROWSER::ADDTOOLBAR(rt::Args a) {
    if (NTBBUTTONS > 0) return Value(true);
    ui::TBTABLE::ADDTOOLBAR(a);
    const Value tab_stop(!popup());
    TBTOOLBARADD({Value("Detail"), Value(::names::ACCOUNTBROWSER::Msg::PBADDRESSDTL()), Value("F2 => Address Detail"),
                  ui::make_picture(names::ui_framework::cls::NF2()), tab_stop, Value(false)});
    TBTOOLBARADD({Value("Op.Bal"), Value(::names::ACCOUNTBROWSER::Msg::PBOPENINGBALANCE()),
                  Value("F3 => Opening Balance"), ui::make_picture(names::ui_framework::cls::NF3()), tab_stop,
                  Value(false)});
    TBTOOLBARSHOW({});
    return Value(true);
}

Value ACCOUNTBROWSER::KEYDOWN(gui::KEYEVENT* e) {
    // The base handler may end in this window being destroyed. The reference keeps the object
    // valid until return, and alive() then stops the shortcuts from acting on a closed list.
    rt::Ref<ACCOUNTBROWSER> keep(this);
    Value r = ui::TBTABLE::KEYDOWN(e);
    if (!e || !alive()) return r;
    gui::Model& m = gui::model();
    // F2 and F3 count only when pressed alone; with Alt, Ctrl or Shift held, the base result is
    // returned and nothing opens.
    if (m.key_down(gui::VK_MENU) || m.key_down(gui::VK_CONTROL) || m.key_down(gui::VK_SHIFT)) return r;
    if (e->KEYCODE() == gui::VK_F2)
        PBADDRESSDTL();
    else if (e->KEYCODE() == gui::VK_F3)
        PBOPENINGBALANCE();
    return r;
}

// Gives an empty string when there is no server or it stands at end of file. Otherwise the field
// text is returned untrimmed, so callers that test for a blank code must trim it first.
std::string ACCOUNTBROWSER::current_code() {
    Value s = server();
    if (!s.is_object() || rt::is_true(rt::access(s, dbf::msg::EOF_()))) return std::string();
    return rt::string_or_empty(rt::send(s, dbf::msg::FIELDGET(), {Value(::names::ACCOUNT::Fld::ACISNO())}));
}

// Opens even when the current code is empty, unlike PBOPENINGBALANCE. The new list is created
// under this list's owner, and receives this list and the code through POSTPOSTINIT.
bool ACCOUNTBROWSER::PBADDRESSDTL() {
    if (!rt::is_class(names::accounts_windows_masters::cls::ACADDRESSBROWSER())) return true;
    Value list(rt::create(names::accounts_windows_masters::cls::ACADDRESSBROWSER(), {owner()}));
    rt::send(list, names::ACADDRESSBROWSER::Msg::POSTPOSTINIT(), {Value(this), Value(current_code()), Value(true)});
    return true;
}

// Returns true whether or not a window was opened, so the result doesn't tell a caller that the
// code was blank or the class absent. The trimmed code serves only for the test; the new list gets
// it as stored.
bool ACCOUNTBROWSER::PBOPENINGBALANCE() {
    const std::string code = current_code();
    if (rt::alltrim(code).empty() || !rt::is_class(names::accounts_windows_masters::cls::BILLBYBILLOPBALBROWSER()))
        return true;
    Value list(rt::create(names::accounts_windows_masters::cls::BILLBYBILLOPBALBROWSER(),
                          {owner(), Value(), Value(), Value(code)}));
    rt::send(list, gui::msg::SHOW(), {Value(), Value(this)});
    return true;
}

Value ACCOUNTBROWSER::TBPRINT_(rt::Args) {
    if (!rt::is_class(names::accounts_windows_masters::cls::ACLISTPRINT())) return Value(true);
    Value report(
        rt::create(names::accounts_windows_masters::cls::ACLISTPRINT(), {Value(this), Value(false), Value(false)}));
    rt::send(report, gui::msg::EXPOSE());
    return Value(true);
}

// Clearing ACADD after the close keeps a second DESTROY from closing the same table again. The
// account server is not closed here.
Value ACCOUNTBROWSER::DESTROY(rt::Args a) {
    if (ACADD.is_object()) rt::send(ACADD, dbf::msg::CLOSE());
    ACADD = Value();
    return ui::TBTABLE::DESTROY(a);
}

// The flag has to be raised after the base call, because ACCOUNTBROWSER::POSTINIT resets
// UNLOCKSECURITY to false.
Value ACCOUNTBROWSERWS::POSTINIT(rt::Args a) {
    Value r = ACCOUNTBROWSER::POSTINIT(a);
    UNLOCKSECURITY = true;
    return r;
}

Value ACCOUNTBROWSERWSADD::POSTINIT(rt::Args a) {
    Value r = ACCOUNTBROWSER::POSTINIT(a);
    UNLOCKSECURITY = false;
    UNLOCKSECURITYFORADD = true;
    return r;
}

const rt::Class& ACCOUNTBROWSER::static_class() {
    using B = ACCOUNTBROWSER;
    static const rt::Class& c = rt::ClassDef<B>("ACCOUNTBROWSER", ui::TBTABLE::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& ACCOUNTBROWSERWS::static_class() {
    static const rt::Class& c = rt::ClassDef<ACCOUNTBROWSERWS>("ACCOUNTBROWSERWS", ACCOUNTBROWSER::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

const rt::Class& ACCOUNTBROWSERWSADD::static_class() {
    static const rt::Class& c = rt::ClassDef<ACCOUNTBROWSERWSADD>("ACCOUNTBROWSERWSADD", ACCOUNTBROWSER::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}
