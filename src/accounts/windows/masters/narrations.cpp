// The standard narration form and list.
#include "accounts/windows/masters/narrations.h"

#include "accounts/windows/masters/names.cls.h"
#include "accounts/windows/masters/narrations.names.h"
#include "core/dbfserver.h"
#include "core/opentable.h"
#include "core/order.h"
#include "platform/dbf/messages.h"
#include "platform/gui/messages.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "reports/names.msg.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/vouchers.names.h"
#include "ui/classdef.h"
#include "ui/controls/controls.h"
#include "ui/controls/names.cls.h"
#include "ui/fonts.h"
#include "ui/formdecl.h"
#include "ui/grid/browser.h"
#include "ui/lookups/names.cls.h"
#include "ui/lookups/tablesle.h"
#include "ui/windecl.h"

namespace lkc = names::ui_lookups::cls;
namespace uic = names::ui_controls::cls;

using rt::Value;

namespace NARRATIONWINDOW_decl {
using gui::ControlKind;
// Horizontal scrolling lets the narration edit take more text than its 230 units show.
constexpr uint32_t kEdit = gui::ES_AUTOHSCROLL | gui::WS_BORDER;
// Codes and names are typed in capitals. The narration edit uses plain kEdit, so its text keeps
// the case it is typed in.
constexpr uint32_t kUpper = kEdit | gui::ES_UPPERCASE;
// The two name edits help to find and show an account or voucher type. What is stored is the code
// beside each, so a typed name counts only once it has been turned into its code.
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCTXTLINE1", &uic::TBFIXEDTEXT, ControlKind::Text, "_", {4, 0, 292, 10}},
    {101, "ODCTXTLINE", &uic::TBFIXEDTEXT, ControlKind::Text, "_", {4, 58, 292, 10}},
    {102, "ODCMSPPART", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {62, 12, 230, 12}, kEdit, "Narration:"},
    {103, "ODCMSPVTSERIES", &lkc::EVNTYPECODESLE, ControlKind::Edit, "", {62, 28, 24, 12}, kUpper, ""},
    {104, "ODCMSPVTNAME", &lkc::EVNTYPENAMESLE, ControlKind::Edit, "", {90, 28, 100, 12}, kUpper, ""},
    {105, "ODCMSPACISNO", &lkc::EACCOUNTCODESLE, ControlKind::Edit, "", {62, 44, 40, 12}, kUpper, ""},
    {106, "ODCMSPACNAME", &lkc::EACCOUNTNAMESLE, ControlKind::Edit, "", {106, 44, 186, 12}, kUpper, ""},
    {107, "ODCSC_SPVTSERIES", &uic::TBFIXEDTEXT, ControlKind::Text, "Voucher Type:", {6, 30, 54, 10}},
    {108, "ODCSC_SPPART", &uic::TBFIXEDTEXT, ControlKind::Text, "Narration  :", {6, 14, 54, 10}},
    {109, "ODCSC_SPACISNO", &uic::TBFIXEDTEXT, ControlKind::Text, "Account Name:", {6, 46, 54, 10}},
};
constexpr ui::WindowDecl kWindow{"NarrationWindow",   {0, 0, 300, 68}, "Edit Standard Narration",
                                 {"MS Shell Dlg", 8}, kControls,       &names::tables_accounts::cls::STDPART};
// Reading and saving both go through these three pairs. The name edits have no pair here: TBREAD
// and the TBSLEVALID methods have to fill them.
constexpr ui::FieldBinding kBindings[] = {
    {&names::NARRATIONWINDOW::Ctl::ODCMSPVTSERIES, &names::STDPART::Fld::SPVTSERIES},
    {&names::NARRATIONWINDOW::Ctl::ODCMSPACISNO, &names::STDPART::Fld::SPACISNO},
    {&names::NARRATIONWINDOW::Ctl::ODCMSPPART, &names::STDPART::Fld::SPPART}};
constexpr ui::FieldsDecl kFields{&names::tables_accounts::cls::STDPART, kBindings};
}  // namespace NARRATIONWINDOW_decl

namespace NARRATIONBROWSER_decl {
// The width of 80 matches the 80 blanks TBINIT puts into the narration edit.
constexpr ui::ColumnDecl kColumns[] = {{"Narration", &names::STDPART::Fld::SPPART, 80},
                                       {"Voucher Type", &names::STDPART::Fld::SPVTSERIES, 12},
                                       {"Account Name", &names::STDPART::Fld::SPACISNO, 12}};
}

namespace nw = NARRATIONWINDOW_decl;

namespace narration_parts {

// A table kept open in one order while a form lives.
Value open_in(rt::Symbol cls, const core::Order& order) {
    // A table that could not be opened is still returned, only without its order. name_of tests
    // used() again, so lookups in it then give "" instead of failing.
    Value t(rt::create(cls));
    if (rt::is_true(rt::send(t, dbf::msg::USED()))) rt::send(t, dbf::msg::SETORDER(), {order.value()});
    return t;
}

// The field of the row an exact seek of the code finds; "" when none.
std::string name_of(const Value& table, const std::string& code, rt::Symbol field) {
    auto* t = dynamic_cast<DBFSERVER*>(table.object_value());
    // A blank code is turned away before the seek, so a narration without an account or voucher
    // type gets a blank name. The seek moves the table's row, which is why the form keeps tables
    // of its own for it.
    if (!t || !t->used() || rt::alltrim(code).empty() || !t->seek(Value(code), false)) return std::string();
    return rt::string_or_empty(t->get(field));
}

// Clearing the value after the close makes a second call do nothing, and name_of finds no table in
// it from then on.
void close_kept(Value& t) {
    if (t.is_object()) rt::send(t, dbf::msg::CLOSE());
    t = Value();
}

// Creates the code edit's pick list and lets the name edit share it, when
// the program has the list class.
void share_list(rt::Object& form, const rt::Symbol& code_edit, const rt::Symbol& name_edit) {
    auto* code = ui::as<ui::TBTABLESLE>(ui::control(form, code_edit));
    // The test for a symbol comes before symbol_value() is read. Without the list class both edits
    // stay without a pick list and the form still opens.
    if (!code || !code->TBTABLESYM.is_symbol() || !rt::is_class(code->TBTABLESYM.symbol_value())) return;
    // The code edit's list has to be made first: its OTABLE is what the name edit is handed on the
    // next line.
    rt::send(Value(code), names::reports::msg::CREATETABLE());
    rt::send(ui::control(form, name_edit), names::reports::msg::CREATETABLE(), {code->OTABLE});
}

}  // namespace narration_parts

using namespace narration_parts;

Value NARRATIONWINDOW::ctl(const rt::Symbol& member) { return ui::control(*this, member); }

std::string NARRATIONWINDOW::text(const rt::Symbol& member) {
    return rt::string_or_empty(rt::access(ctl(member), gui::msg::VALUE()));
}

void NARRATIONWINDOW::put(const rt::Symbol& member, const Value& v) { rt::assign(ctl(member), gui::msg::VALUE(), v); }

// Nothing is sought here: the result comes from the row the edit's lookup already stands on. A
// blank edit gives "" whatever that row is, so clearing a code also clears the name shown beside
// it.
Value NARRATIONWINDOW::picked(const rt::Symbol& edit, rt::Symbol field) {
    auto* e = ui::as<ui::TBTABLESLE>(ctl(edit));
    if (!e || rt::alltrim(text(edit)).empty() || e->at_end()) return Value(std::string());
    return rt::send(e->OSERVER, dbf::msg::FIELDGET(), {Value(field)});
}

Value NARRATIONWINDOW::INIT(rt::Args a) {
    // begin comes before the fonts and field specs, which need the controls of kWindow to be found
    // by ctl. finish closes the set-up after them.
    begin(nw::kWindow, a);
    const Value lines = ui::bold_font(8, "MS Sans Serif"), labels = ui::bold_font();
    for (const rt::Symbol& m : {names::NARRATIONWINDOW::Ctl::ODCTXTLINE1(), names::NARRATIONWINDOW::Ctl::ODCTXTLINE()})
        rt::assign(ctl(m), gui::msg::FONT(), lines);
    for (const rt::Symbol& m :
         {names::NARRATIONWINDOW::Ctl::ODCSC_SPVTSERIES(), names::NARRATIONWINDOW::Ctl::ODCSC_SPPART(),
          names::NARRATIONWINDOW::Ctl::ODCSC_SPACISNO()})
        rt::assign(ctl(m), gui::msg::FONT(), labels);
    ui::give_field_specs(*this, nw::kFields);
    finish(nw::kWindow, a);
    return Value();
}

Value NARRATIONWINDOW::POSTINIT(rt::Args a) {
    // Both tables are opened before the base POSTINIT, so they are ready should a record be read
    // from there on. Without them TBREAD would show codes with blank names.
    ACCOUNT = open_in(names::tables_accounts::cls::ACCOUNT(), names::ACCOUNT::Tag::AC_SR());
    VNTYPE = open_in(names::tables_accounts::cls::VNTYPE(), names::VNTYPE::Tag::VT_SR());
    Value r = ui::TBFORM::POSTINIT(a);
    // The base's result is held in r while the lists are made, and returned unchanged.
    share_list(*this, names::NARRATIONWINDOW::Ctl::ODCMSPACISNO(), names::NARRATIONWINDOW::Ctl::ODCMSPACNAME());
    share_list(*this, names::NARRATIONWINDOW::Ctl::ODCMSPVTSERIES(), names::NARRATIONWINDOW::Ctl::ODCMSPVTNAME());
    return r;
}

Value NARRATIONWINDOW::TBINIT(rt::Args a) {
    for (const rt::Symbol& m :
         {names::NARRATIONWINDOW::Ctl::ODCMSPVTSERIES(), names::NARRATIONWINDOW::Ctl::ODCMSPVTNAME(),
          names::NARRATIONWINDOW::Ctl::ODCMSPACISNO(), names::NARRATIONWINDOW::Ctl::ODCMSPACNAME()})
        put(m, Value(std::string()));
    // Eighty blanks are the full length of a narration. TBVALIDATERECORD trims the text, so this
    // start value still counts as empty.
    put(names::NARRATIONWINDOW::Ctl::ODCMSPPART(), Value(std::string(80, ' ')));
    return ui::TBFORM::TBINIT(a);
}

Value NARRATIONWINDOW::TBREAD(rt::Args a) {
    // The codes must be in their edits before the names are looked up, since both lookups read the
    // code back from the edit. A code no longer in its table leaves its name blank, and
    // TBVALIDATERECORD then refuses to save the record until the code is changed or cleared.
    ui::read_fields(*this, nw::kFields, server_value());
    put(names::NARRATIONWINDOW::Ctl::ODCMSPACNAME(),
        Value(name_of(ACCOUNT, text(names::NARRATIONWINDOW::Ctl::ODCMSPACISNO()), names::ACCOUNT::Fld::ACNAME())));
    put(names::NARRATIONWINDOW::Ctl::ODCMSPVTNAME(),
        Value(name_of(VNTYPE, text(names::NARRATIONWINDOW::Ctl::ODCMSPVTSERIES()), names::VNTYPE::Fld::VTNAME())));
    return ui::TBFORM::TBREAD(a);
}

Value NARRATIONWINDOW::TBSETFOCUS(rt::Args) {
    // The cursor starts in the narration, the one entry that may not be left empty.
    rt::send(ctl(names::NARRATIONWINDOW::Ctl::ODCMSPPART()), gui::msg::SETFOCUS());
    return Value(true);
}

// The result is true even for an unknown code: the name is then left blank, and TBVALIDATERECORD
// takes a code with a blank name as invalid when the record is saved.
Value NARRATIONWINDOW::TBSLEVALID_MSPVTSERIES(rt::Args) {
    put(names::NARRATIONWINDOW::Ctl::ODCMSPVTNAME(),
        picked(names::NARRATIONWINDOW::Ctl::ODCMSPVTSERIES(), names::VNTYPE::Fld::VTNAME()));
    return Value(true);
}

// The reverse of TBSLEVALID_MSPVTSERIES: the chosen name sets the code, which is the part that is
// stored. Clearing the name clears the code and so takes the voucher type off the narration.
Value NARRATIONWINDOW::TBSLEVALID_MSPVTNAME(rt::Args) {
    put(names::NARRATIONWINDOW::Ctl::ODCMSPVTSERIES(),
        picked(names::NARRATIONWINDOW::Ctl::ODCMSPVTNAME(), names::VNTYPE::Fld::VTSERIES()));
    return Value(true);
}

// Works as the voucher type code does: the name comes from the row the account lookup stands on,
// or is blank.
Value NARRATIONWINDOW::TBSLEVALID_MSPACISNO(rt::Args) {
    put(names::NARRATIONWINDOW::Ctl::ODCMSPACNAME(),
        picked(names::NARRATIONWINDOW::Ctl::ODCMSPACISNO(), names::ACCOUNT::Fld::ACNAME()));
    return Value(true);
}

// Clearing the account name clears the account code, which leaves the narration without an
// account.
Value NARRATIONWINDOW::TBSLEVALID_MSPACNAME(rt::Args) {
    put(names::NARRATIONWINDOW::Ctl::ODCMSPACISNO(),
        picked(names::NARRATIONWINDOW::Ctl::ODCMSPACNAME(), names::ACCOUNT::Fld::ACISNO()));
    return Value(true);
}

// An empty string lets the save go on; other text is the message that stops it. The focus is moved
// to the edit at fault before the message is returned.
Value NARRATIONWINDOW::TBVALIDATERECORD(rt::Args) {
    auto empty = [&](const rt::Symbol& m) { return rt::alltrim(text(m)).empty(); };
    if (empty(names::NARRATIONWINDOW::Ctl::ODCMSPPART())) {
        rt::send(ctl(names::NARRATIONWINDOW::Ctl::ODCMSPPART()), gui::msg::SETFOCUS());
        return Value("Empty Narration Not allowed");
    }
    // No table is sought here: a filled name is the proof that the code was found. Code "X1" with
    // a blank name gives "Invalid Account", while both blank is accepted, as the account is
    // optional.
    if (!empty(names::NARRATIONWINDOW::Ctl::ODCMSPACISNO()) && empty(names::NARRATIONWINDOW::Ctl::ODCMSPACNAME())) {
        rt::send(ctl(names::NARRATIONWINDOW::Ctl::ODCMSPACISNO()), gui::msg::SETFOCUS());
        return Value("Invalid Account");
    }
    // The same rule for the voucher type: a code needs its name, and both may be blank.
    if (!empty(names::NARRATIONWINDOW::Ctl::ODCMSPVTSERIES()) && empty(names::NARRATIONWINDOW::Ctl::ODCMSPVTNAME())) {
        rt::send(ctl(names::NARRATIONWINDOW::Ctl::ODCMSPVTSERIES()), gui::msg::SETFOCUS());
        return Value("Invalid Series");
    }
    return Value("");
}

Value NARRATIONWINDOW::TBUPDATE(rt::Args a) {
    // The edits are copied into the record's fields before the base class does its part of the
    // update, so it works on the new values.
    ui::write_fields(*this, nw::kFields, server_value());
    return ui::TBFORM::TBUPDATE(a);
}

// Only the two tables opened in POSTINIT are closed here; the rest is left to the base class.
Value NARRATIONWINDOW::DESTROY(rt::Args a) {
    close_kept(ACCOUNT);
    close_kept(VNTYPE);
    return ui::TBFORM::DESTROY(a);
}

const rt::Class& NARRATIONWINDOW::static_class() {
    using F = NARRATIONWINDOW;
    static const rt::Class& c = ui::window_class<F>("NARRATIONWINDOW", ui::TBFORM::static_class(), nw::kWindow)
                                    .declared()
                                    .build();
    return c;
}

// ---- the list --------------------------------------------------------------------------------

Value NARRATIONBROWSER::POSTINIT(rt::Args a) {
    Value extra = a[3];
    int width = 675, height = 450;
    // Options are counted from 1, and a caller that passes no array is treated as one with no
    // options.
    rt::Array options = extra.is_array() ? extra.array_value() : rt::Array();
    if (options.size() > 2 && ui::as<ui::TBMULTILINEEDIT>(options.get(3))) {
        // The pop-up of a narration edit: as wide as the edit, and no
        // lookup edit's list to the list framework.
        OMLE = options.get(3);
        rt::Array copy;
        // The options are copied so that the caller's array keeps its edit. Slot 3 is blanked, not
        // dropped, so later options keep their places: of four options, the fourth is still the
        // fourth.
        for (size_t i = 1; i <= options.size(); ++i) copy.add(i == 3 ? Value() : options.get(i));
        extra = Value(copy);
        width = ui::as<gui::Element>(OMLE)->size().width;
        height = 300;
    } else if (!options.empty()) {
        // Options without a narration edit make a list 675 wide and 200 high; with no options it
        // is 675 by 450.
        height = 200;
    }
    TBWINDOWSYM = Value(names::accounts_windows_masters::cls::NARRATIONWINDOW());
    set_list_caption("Master Narrations");
    Value s(core::create_table(names::tables_accounts::cls::STDPART(), {.readonly = READONLY}));
    if (ui::TBBROWSER* g = grid()) ui::use_columns(Value(g), s, NARRATIONBROWSER_decl::kColumns);
    // The base class gets the changed options and the size chosen above in place of the caller's.
    return ui::TBTABLE::POSTINIT({a[0], a[1], a[2], extra, Value(width), Value(height)});
}

Value NARRATIONBROWSER::SHOW(rt::Args a) {
    ui::TBTABLE::SHOW(a);
    // As a pop-up, the list is positioned for the edit once the base class has shown it.
    if (OMLE.is_object()) REPOSITIONFORSLE({OMLE});
    return Value(true);
}

Value NARRATIONBROWSER::CELLDOUBLECLICK(rt::Args) {
    // The choice is marked before TBSELECT, because DESTROY reads the mark and may be reached from
    // there.
    if (OMLE.is_object()) LSELECTED = true;
    TBSELECT({});
    return Value(true);
}

// A pop-up hands over its text here and not at the double click. Closing it without a double click
// leaves LSELECTED unset, so the edit keeps what it had.
Value NARRATIONBROWSER::DESTROY(rt::Args a) {
    if (OMLE.is_object()) {
        HIDE({});
        rt::send(OMLE, gui::msg::SETFOCUS());
        if (LSELECTED) {
            // The row must be read before the base DESTROY at the end of this method. At the end
            // of the table there is no row to take, and the edit is left alone.
            const Value s = server();
            if (s.is_object() && !rt::is_true(rt::access(s, dbf::msg::EOF_())))
                rt::assign(OMLE, gui::msg::VALUE(),
                           rt::send(s, dbf::msg::FIELDGET(), {Value(names::STDPART::Fld::SPPART())}));
        }
        LSELECTED = false;
    }
    return ui::TBTABLE::DESTROY(a);
}

const rt::Class& NARRATIONBROWSER::static_class() {
    using B = NARRATIONBROWSER;
    static const rt::Class& c = rt::ClassDef<B>("NARRATIONBROWSER", ui::TBTABLE::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}
