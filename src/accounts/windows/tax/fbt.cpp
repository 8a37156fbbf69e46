/*
 * Lets the user maintain fringe benefit tax heads and the accounts placed under each of them. The
 * list opens FBTMAST and names the head form by symbol; the head form edits one FBTMAST record and
 * names the account form the same way for its grid of FBTAC rows. The two tables are joined by the
 * head's code: SETSCOPE narrows the grid to it, and the account form copies it from its master
 * window into each row it writes. Both forms validate by returning a message, where an empty
 * string means the record is accepted.
 */
#include "accounts/windows/tax/fbt.h"

#include "accounts/windows/formkit.h"
#include "accounts/windows/tax/fbt.names.h"
#include "accounts/windows/tax/names.cls.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globaltable.names.h"
#include "core/names.cls.h"
#include "platform/dbf/messages.h"
#include "platform/gui/messages.h"
#include "platform/gui/names.cls.h"
#include "platform/gui/values.names.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/block.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "reports/names.msg.h"
#include "reports/names.var.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/returns.h"
#include "tables/accounts/returns.names.h"
#include "tables/kit/byname.h"
#include "ui/controls/names.cls.h"
#include "ui/formdecl.h"
#include "ui/grid/browser.h"
#include "ui/grid/names.cls.h"
#include "ui/lookups/names.cls.h"
#include "ui/lookups/tablesle.h"
#include "ui/windecl.h"
#include "util/seqno.h"

namespace fsc = names::core::cls;
namespace grc = names::ui_grid::cls;
namespace lkc = names::ui_lookups::cls;
namespace uic = names::ui_controls::cls;

using rt::Value;

namespace FBTMASTWINDOW_decl {

using gui::ControlKind;
constexpr uint32_t kEdit = gui::ES_AUTOHSCROLL | gui::WS_BORDER;

constexpr ui::ControlDecl kControls[] = {
    {100, "ODCFBTCODE", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {64, 6, 30, 12}, kEdit, "Code"},
    {101, "ODCFBTDESC", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {64, 22, 170, 12}, kEdit, "Description"},
    {102, "ODCFBTRATE", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {64, 38, 40, 12}, kEdit, "FBT Rate"},
    {103, "ODCFBTACBROWSER", &grc::TBBROWSER, ControlKind::Custom, "", {6, 56, 230, 106}, 0, "FBTACBROWSER"},
    {104, "ODCTXTFBTCODE", &uic::TBFIXEDTEXT, ControlKind::Text, "Code", {6, 8, 56, 10}, 0, "Code"},
    {105, "ODCTXTFBTCODE1", &uic::TBFIXEDTEXT, ControlKind::Text, "Description", {6, 24, 56, 10}, 0, "Description"},
    {106, "ODCTXTFBTCODE2", &uic::TBFIXEDTEXT, ControlKind::Text, "FBT Rate", {6, 40, 56, 10}, 0, "FBT Rate"},
};
constexpr ui::WindowDecl kWindow{"FBTMASTWINDOW",     {0, 0, 242, 168}, "Fringe Benefit Tax Information",
                                 {"MS Shell Dlg", 8}, kControls,        &names::tables_accounts::cls::FBTMAST};

// Used in both directions: TBREAD fills the controls from these fields and TBUPDATE writes them
// back, so a control added here is both loaded and saved.
constexpr ui::FieldBinding kBindings[] = {
    {&names::FBTMASTWINDOW::Ctl::ODCFBTCODE, &names::FBTMAST::Fld::FBTCODE},
    {&names::FBTMASTWINDOW::Ctl::ODCFBTDESC, &names::FBTMAST::Fld::FBTDESC},
    {&names::FBTMASTWINDOW::Ctl::ODCFBTRATE, &names::FBTMAST::Fld::FBTRATE},
};
constexpr ui::FieldsDecl kFields{&names::tables_accounts::cls::FBTMAST, kBindings};

// These belong to the list, not the head form: FBTMASTBROWSER::POSTINIT puts them on its own grid.
constexpr ui::ColumnDecl kHeadColumns[] = {{"Code", &names::FBTMAST::Fld::FBTCODE, 9},
                                           {"Description", &names::FBTMAST::Fld::FBTDESC, 45},
                                           {"FBT Rate", &names::FBTMAST::Fld::FBTRATE, 8}};
// The second column is a message, not a field: FBTAC answers FBTACNAME itself, and the head form's
// POSTINIT gives that table the open accounts for it.
constexpr ui::ColumnDecl kAccountColumns[] = {{"A/c Code", &names::FBTAC::Fld::FBTACISNO, 10},
                                              {"Name", &names::FBTAC::Msg::FBTACNAME, 45}};

}  // namespace FBTMASTWINDOW_decl

namespace FBTACWINDOW_decl {

using gui::ControlKind;
// Adds upper-casing to the head form's edit style, so what is typed in either account edit becomes
// capitals.
constexpr uint32_t kCaps = gui::ES_UPPERCASE | gui::ES_AUTOHSCROLL | gui::WS_BORDER;

// Both edits sit side by side in a strip 11 units high, code on the left and name on the right,
// although the name is declared first.
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCFBTACNAME", &lkc::EACCOUNTNAMESLE, ControlKind::Edit, "", {48, 0, 180, 11}, kCaps, "FBTACNAME"},
    {101, "ODCFBTACISNO", &lkc::EACCOUNTCODESLE, ControlKind::Edit, "", {2, 0, 42, 11}, kCaps, "FBTACISNO"},
};
constexpr ui::WindowDecl kWindow{"FBTAcWindow",       {0, 0, 232, 11}, "FBT A/c Information",
                                 {"MS Shell Dlg", 8}, kControls,       &names::tables_accounts::cls::FBTAC};

// The name has no field behind it: it is bound to nullptr with a 40-character spec of its own, and
// TBUPDATE stores just the account code and the head's code.
constexpr ui::FieldBinding kBindings[] = {
    {&names::FBTACWINDOW::Ctl::ODCFBTACISNO, &names::FBTAC::Fld::FBTACISNO},
    {&names::FBTACWINDOW::Ctl::ODCFBTACNAME, nullptr, ui::kOwnValue, &fsc::CHARACTER40},
};
constexpr ui::FieldsDecl kFields{&names::tables_accounts::cls::FBTAC, kBindings};

}  // namespace FBTACWINDOW_decl

namespace fbt_cpp {

using namespace formkit;

// Turns a head's code into the text key SETSCOPE uses: 7 becomes "007" and 42 becomes "042". The
// cast to long drops any fraction.
std::string code3(const Value& v) { return rt::padl(std::to_string(static_cast<long>(number(v))), 3, '0'); }

// Gives an edit the value it stands for rather than the text it shows, when its class has an
// assignable RETURNVALUE; otherwise falls back to VALUE. A value that is no object is ignored, so
// a missing control does no harm here.
void set_return_value(const Value& edit, const Value& v) {
    if (edit.is_object() && rt::is_assign(*edit.object_value(), names::reports::var::RETURNVALUE()))
        rt::assign(edit, names::reports::var::RETURNVALUE(), v);
    else if (edit.is_object())
        rt::assign(edit, gui::msg::VALUE(), v);
}

// The reading side of set_return_value, with the same preference and fallback. A missing control
// gives nil, which the validation below then treats as blank through string_or_empty.
Value return_value(const Value& edit) {
    if (edit.is_object() && rt::is_access(*edit.object_value(), names::reports::var::RETURNVALUE()))
        return rt::access(edit, names::reports::var::RETURNVALUE());
    return edit.is_object() ? rt::access(edit, gui::msg::VALUE()) : Value();
}

}  // namespace fbt_cpp

using namespace fbt_cpp;

// ---- the list ---------------------------------------------------------------------------------

Value FBTMASTBROWSER::POSTINIT(rt::Args a) {
    TBWINDOWSYM = Value(names::accounts_windows_tax::cls::FBTMASTWINDOW());
    set_list_caption("FBT Information");
    // Opened in FBT_CD order and passed on in place of the caller's third argument, so the base
    // list works on this server whatever a[2] held.
    Value s(tables::open_table(names::tables_accounts::cls::FBTMAST(),
                               {Value(), Value(), Value(), Value(), names::FBTMAST::Tag::FBT_CD()}));
    // Columns need both a grid and an opened table; if either is missing the step is skipped and
    // the base POSTINIT still runs.
    if (ui::TBBROWSER* g = grid(); g && s.is_object()) ui::use_columns(Value(g), s, FBTMASTWINDOW_decl::kHeadColumns);
    // Wide enough for its toolbar's buttons beside three short columns.
    return ui::TBTABLE::POSTINIT({a[0], a[1], s, a[3], Value(560)});
}

const rt::Class& FBTMASTBROWSER::static_class() {
    using B = FBTMASTBROWSER;
    // A function-local static: the class is built on the first call and later calls return the
    // same one.
    static const rt::Class& c = rt::ClassDef<B>("FBTMASTBROWSER", ui::TBTABLE::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

// ---- the head form ----------------------------------------------------------------------------

Value FBTMASTWINDOW::INIT(rt::Args a) {
    using namespace FBTMASTWINDOW_decl;
    begin(kWindow, a);
    ui::give_field_specs(*this, kFields);
    Value bold(rt::create(names::platform_gui::cls::FONT(), {Value(), Value(8), Value("Microsoft Sans Serif")}));
    // Bold goes to the three captions only; the edits keep the window's font. If the font or a
    // caption could not be made, that part is passed over and the form still opens.
    if (bold.is_object()) {
        rt::assign(bold, ::names::gui::FONT::Msg::BOLD(), Value(true));
        for (const rt::Symbol& m :
             {names::FBTMASTWINDOW::Ctl::ODCTXTFBTCODE(), names::FBTMASTWINDOW::Ctl::ODCTXTFBTCODE1(),
              names::FBTMASTWINDOW::Ctl::ODCTXTFBTCODE2()})
            if (Value c = ctl(*this, m); c.is_object()) rt::assign(c, gui::msg::FONT(), bold);
    }
    finish(kWindow, a);
    set_caption("Fringe Benefit Tax Information");
    return Value();
}

Value FBTMASTWINDOW::POSTINIT(rt::Args a) {
    Value accounts(tables::open_table(names::tables_accounts::cls::FBTAC(),
                                      {Value(), Value(), Value(), Value(), names::FBTAC::Tag::FBT_CD()}));
    // Kept in the window as well as in the FBTAC table below, because DESTROY has to close it.
    OACCOUNT = Value(tables::open_table(names::tables_accounts::cls::ACCOUNT(),
                                        {Value(), Value(true), Value(true), Value(), names::ACCOUNT::Tag::AC_SR()}));
    // Without this link the FBTAC table has no accounts from this form to take the grid's Name
    // column from.
    if (auto* t = dynamic_cast<FBTAC*>(accounts.object_value())) t->OACCOUNT = OACCOUNT;
    // The detail window, grid and flags are set before the base POSTINIT at the end, so they are
    // in place when it runs.
    TBDETAILWINDOWSYM = Value(names::accounts_windows_tax::cls::FBTACWINDOW());
    TBDETAILBROWSER = ctl(*this, names::FBTMASTWINDOW::Ctl::ODCFBTACBROWSER());
    ISDETAIL = true;
    LISDETAILOPTIONAL = true;
    if (accounts.is_object()) ui::use_columns(TBDETAILBROWSER, accounts, FBTMASTWINDOW_decl::kAccountColumns);
    return ui::TBFORM::POSTINIT(a);
}

Value FBTMASTWINDOW::TBINIT(rt::Args a) {
    // The block takes a record's FBTCODE and adds one, so a record with code 7 proposes 8. If
    // GENSEQNO returns something that isn't a number, numbering starts at 1.
    Value next = GENSEQNO(
        server_value(), Value(rt::make_block([](rt::Args b) {
            return Value(number(rt::send(b[0], dbf::msg::FIELDGET(), {Value(names::FBTAC::Fld::FBTCODE())})) + 1);
        })),
        names::FBTMAST::Tag::FBT_CD());
    put(*this, names::FBTMASTWINDOW::Ctl::ODCFBTCODE(), next.is_number() ? next : Value(1));
    put(*this, names::FBTMASTWINDOW::Ctl::ODCFBTDESC(), Value(std::string(40, ' ')));
    put(*this, names::FBTMASTWINDOW::Ctl::ODCFBTRATE(), Value(0));
    // The code is already proposed, so typing starts at the description.
    focus(*this, names::FBTMASTWINDOW::Ctl::ODCFBTDESC());
    return ui::TBFORM::TBINIT(a);
}

Value FBTMASTWINDOW::TBREAD(rt::Args a) {
    ui::read_fields(*this, FBTMASTWINDOW_decl::kFields, server_value());
    focus(*this, names::FBTMASTWINDOW::Ctl::ODCFBTDESC());
    return ui::TBFORM::TBREAD(a);
}

Value FBTMASTWINDOW::TBUPDATE(rt::Args a) {
    ui::write_fields(*this, FBTMASTWINDOW_decl::kFields, server_value());
    return ui::TBFORM::TBUPDATE(a);
}

// Checks code, description and rate in that order and stops at the first failure, moving the focus
// to the control at fault and returning the message. A new record left as TBINIT made it has a
// code but 40 blanks for a description, so it stops at "Empty Description"; with that filled in,
// its rate of 0 is refused next.
Value FBTMASTWINDOW::TBVALIDATERECORD(rt::Args) {
    auto refuse = [this](const char* text, const rt::Symbol& m) {
        focus(*this, m);
        return Value(text);
    };
    if (number(get(*this, names::FBTMASTWINDOW::Ctl::ODCFBTCODE())) == 0)
        return refuse("Empty Code", names::FBTMASTWINDOW::Ctl::ODCFBTCODE());
    // Trimmed first, because a blank description is a run of spaces and not an empty string.
    if (rt::alltrim(rt::string_or_empty(get(*this, names::FBTMASTWINDOW::Ctl::ODCFBTDESC()))).empty())
        return refuse("Empty Description", names::FBTMASTWINDOW::Ctl::ODCFBTDESC());
    if (number(get(*this, names::FBTMASTWINDOW::Ctl::ODCFBTRATE())) == 0)
        return refuse("FBT Rate should not be Zero", names::FBTMASTWINDOW::Ctl::ODCFBTRATE());
    return Value("");
}

Value FBTMASTWINDOW::TBFORMLOAD(rt::Args) {
    // A record being appended is not registered here, and without a global table there is nothing
    // to register with; both count as success.
    if (LAPPENDMODE || !GOGLOBALTABLE.is_object()) return Value(true);
    // Registers the code under "FBTCD", then the description under "FBTNM". If the code is refused
    // the method returns false and the description is not tried; otherwise the second call's
    // answer is the result.
    if (!rt::is_true(rt::send(
            GOGLOBALTABLE, names::GLOBALTABLE::Msg::ADDREC(),
            {Value(MACHINEID), Value(false), Value("FBTCD"), get(*this, names::FBTMASTWINDOW::Ctl::ODCFBTCODE()),
             ctl(*this, names::FBTMASTWINDOW::Ctl::ODCFBTCODE())})))
        return Value(false);
    return rt::send(GOGLOBALTABLE, names::GLOBALTABLE::Msg::ADDREC(),
                    {Value(MACHINEID), Value(false), Value("FBTNM"),
                     Value(rt::upper(rt::string_or_empty(get(*this, names::FBTMASTWINDOW::Ctl::ODCFBTDESC())))),
                     ctl(*this, names::FBTMASTWINDOW::Ctl::ODCFBTDESC())});
}

// The counterpart of TBFORMLOAD, with the same two keys and the same upper-casing of the
// description so that the entries can match. Unlike the load, it also runs in append mode and
// passes that flag along.
Value FBTMASTWINDOW::TBFORMUNLOAD(rt::Args a) {
    if (!GOGLOBALTABLE.is_object()) return Value(true);
    if (!rt::is_true(rt::send(GOGLOBALTABLE, names::GLOBALTABLE::Msg::DELREC(),
                              {Value(MACHINEID), Value(LAPPENDMODE), Value("FBTCD"),
                               get(*this, names::FBTMASTWINDOW::Ctl::ODCFBTCODE()), a[0], Value("T")})))
        return Value(false);
    return rt::send(
        GOGLOBALTABLE, names::GLOBALTABLE::Msg::DELREC(),
        {Value(MACHINEID), Value(LAPPENDMODE), Value("FBTNM"),
         Value(rt::upper(rt::string_or_empty(get(*this, names::FBTMASTWINDOW::Ctl::ODCFBTDESC())))), a[0], Value("T")});
}

Value FBTMASTWINDOW::SETSCOPE(rt::Args a) {
    Value g = ctl(*this, names::FBTMASTWINDOW::Ctl::ODCFBTACBROWSER());
    Value s = g.is_object() ? rt::access(g, gui::msg::SERVER()) : Value();
    if (s.is_object()) {
        // Top and bottom scope get the same key, so the grid shows just this head's rows: code 7
        // sets both to "007".
        const Value key(code3(get(*this, names::FBTMASTWINDOW::Ctl::ODCFBTCODE())));
        rt::assign(s, dbf::msg::ORDERTOPSCOPE(), key);
        rt::assign(s, dbf::msg::ORDERBOTTOMSCOPE(), key);
        // The scopes don't say which record is current, so the server is moved to the first one
        // inside them.
        rt::send(s, dbf::msg::GOTOP());
    }
    return ui::TBFORM::SETSCOPE(a);
}

Value FBTMASTWINDOW::DESTROY(rt::Args a) {
    // This form opened the accounts table, so it closes it, before the base tears the window down.
    // Clearing the reference afterwards leaves no closed server behind in the window.
    if (auto* t = dynamic_cast<DBFSERVER*>(OACCOUNT.object_value())) t->CLOSE();
    OACCOUNT = Value();
    return ui::TBFORM::DESTROY(a);
}

Value FBTMASTWINDOW::ADDTOOLBAR(rt::Args a) {
    // Set before the base call so that the width is known when the toolbar is added.
    TBTBWIDTH = 52;
    return ui::TBFORM::ADDTOOLBAR(a);
}

const rt::Class& FBTMASTWINDOW::static_class() {
    using W = FBTMASTWINDOW;
    // GLOBALSRSR and GLOBALSRNM answer the same "FBTCD" and "FBTNM" that TBFORMLOAD and
    // TBFORMUNLOAD pass as literals; change them together.
    static const rt::Class& c =
        ui::window_class<W>("FBTMASTWINDOW", ui::TBFORM::static_class(), FBTMASTWINDOW_decl::kWindow)
            .declared()
            .access("GLOBALSRSR", std::function<Value(W&)>([](W&) { return Value("FBTCD"); }))
            .access("GLOBALSRNM", std::function<Value(W&)>([](W&) { return Value("FBTNM"); }))
            .access("TBDETAILWINDOWATTOP", std::function<Value(W&)>([](W&) { return Value(true); }))
            .access("TBDETAILWINDOWATTOPONGRID", std::function<Value(W&)>([](W&) { return Value(true); }))
            .build();
    return c;
}

// ---- the account form -------------------------------------------------------------------------

Value FBTACWINDOW::INIT(rt::Args a) {
    using namespace FBTACWINDOW_decl;
    begin(kWindow, a);
    ui::give_field_specs(*this, kFields);
    finish(kWindow, a);
    set_caption("FBT A/c Information");
    return Value();
}

Value FBTACWINDOW::POSTINIT(rt::Args a) {
    // The name edit shares the code edit's pick list.
    Value code = ctl(*this, names::FBTACWINDOW::Ctl::ODCFBTACISNO());
    if (auto* e = ui::as<ui::TBTABLESLE>(code); e && has_list(code)) {
        // This must come first: the table it makes is read from OTABLE on the next line and handed
        // to the name edit, so both edits work on one table.
        rt::send(code, names::reports::msg::CREATETABLE());
        rt::send(ctl(*this, names::FBTACWINDOW::Ctl::ODCFBTACNAME()), names::reports::msg::CREATETABLE(), {e->OTABLE});
    }
    return ui::TBFORM::POSTINIT(a);
}

Value FBTACWINDOW::TBINIT(rt::Args a) {
    put(*this, names::FBTACWINDOW::Ctl::ODCFBTACISNO(), Value(std::string(7, ' ')));
    // Seven blanks, the width of the code and not of a name, because the name edit's return value
    // is an account code.
    set_return_value(ctl(*this, names::FBTACWINDOW::Ctl::ODCFBTACNAME()), Value(std::string(7, ' ')));
    focus(*this, names::FBTACWINDOW::Ctl::ODCFBTACISNO());
    return ui::TBFORM::TBINIT(a);
}

// Both edits receive the same stored code: the left one as its value, the name edit as its return
// value.
Value FBTACWINDOW::TBREAD(rt::Args a) {
    const Value code = rt::send(server_value(), dbf::msg::FIELDGET(), {Value(names::FBTAC::Fld::FBTACISNO())});
    put(*this, names::FBTACWINDOW::Ctl::ODCFBTACISNO(), code);
    set_return_value(ctl(*this, names::FBTACWINDOW::Ctl::ODCFBTACNAME()), code);
    focus(*this, names::FBTACWINDOW::Ctl::ODCFBTACISNO());
    return ui::TBFORM::TBREAD(a);
}

// Writes the account code and, when there is a master window, the head's code. That second field
// is what brings the row into the grid's scope for its head.
Value FBTACWINDOW::TBUPDATE(rt::Args a) {
    Value s = server_value();
    rt::send(s, dbf::msg::FIELDPUT(),
             {Value(names::FBTAC::Fld::FBTACISNO()), get(*this, names::FBTACWINDOW::Ctl::ODCFBTACISNO())});
    // The head's code as its form shows it now.
    if (TBMASTERWINDOW.is_object())
        rt::send(
            s, dbf::msg::FIELDPUT(),
            {Value(names::FBTAC::Fld::FBTCODE()),
             rt::access(rt::access(TBMASTERWINDOW, ::names::FBTMASTWINDOW::Ctl::ODCFBTCODE()), gui::msg::VALUE())});
    return ui::TBFORM::TBUPDATE(a);
}

// Both edits must hold an account, the name edit being judged by its return value and not its
// text. Either one blank gives the same message and puts the focus on the code.
Value FBTACWINDOW::TBVALIDATERECORD(rt::Args) {
    if (rt::alltrim(rt::string_or_empty(get(*this, names::FBTACWINDOW::Ctl::ODCFBTACISNO()))).empty() ||
        rt::alltrim(rt::string_or_empty(return_value(ctl(*this, names::FBTACWINDOW::Ctl::ODCFBTACNAME())))).empty()) {
        focus(*this, names::FBTACWINDOW::Ctl::ODCFBTACISNO());
        return Value("Empty A/c");
    }
    return Value("");
}

// Carries an entered code over to the name edit. The argument, or the control's value when it is
// nil, only decides whether there is anything to carry. A blank leaves the name edit alone and
// still returns true, so refusing it is left to TBVALIDATERECORD.
Value FBTACWINDOW::TBSLEVALID_FBTACISNO(rt::Args a) {
    if (!rt::alltrim(rt::string_or_empty(a[0].is_nil() ? get(*this, names::FBTACWINDOW::Ctl::ODCFBTACISNO()) : a[0]))
             .empty())
        set_return_value(ctl(*this, names::FBTACWINDOW::Ctl::ODCFBTACNAME()),
                         get(*this, names::FBTACWINDOW::Ctl::ODCFBTACISNO()));
    return Value(true);
}

// The reverse direction: a name that isn't blank puts the name edit's return value, an account
// code, into the code edit. It too returns true in every case.
Value FBTACWINDOW::TBSLEVALID_FBTACNAME(rt::Args a) {
    if (!rt::alltrim(rt::string_or_empty(a[0].is_nil() ? get(*this, names::FBTACWINDOW::Ctl::ODCFBTACNAME()) : a[0]))
             .empty())
        put(*this, names::FBTACWINDOW::Ctl::ODCFBTACISNO(),
            return_value(ctl(*this, names::FBTACWINDOW::Ctl::ODCFBTACNAME())));
    return Value(true);
}

const rt::Class& FBTACWINDOW::static_class() {
    using W = FBTACWINDOW;
    static const rt::Class& c =
        ui::window_class<W>("FBTACWINDOW", ui::TBFORM::static_class(), FBTACWINDOW_decl::kWindow)
            .declared()
            .build();
    return c;
}
