/*
 * Keeps the address details of one account through a list narrowed to that account's code and an
 * entry form over the same table. POSTINIT opens the rows and sets up the grid; POSTPOSTINIT then
 * stores the caller, the code and the opening mode, scopes the rows and starts Modify or Add. The
 * form reaches back to the list for those three values, so they have to be set before it opens.
 * Constant tables declare the grid columns, the controls and the pairing of controls with fields,
 * and the form's load, blank and save steps all run from that pairing. Cancelling the form also
 * sends the list its exit.
 */
#include "accounts/windows/masters/addresses.h"

#include "accounts/windows/masters/addresses.names.h"
#include "accounts/windows/masters/names.cls.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/names.cls.h"
#include "platform/dbf/messages.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "reports/names.msg.h"
#include "tables/accounts/accountname.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/places.names.h"
#include "tables/kit/byname.h"
#include "ui/classdef.h"
#include "ui/controls/names.cls.h"
#include "ui/fonts.h"
#include "ui/formdecl.h"
#include "ui/framework/names.msg.h"
#include "ui/grid/browser.h"
#include "ui/lookups/names.cls.h"
#include "ui/lookups/tablesle.h"
#include "ui/windecl.h"
#include "ui/window/table.names.h"
#include "util/context.h"
#include "util/helpers.h"

namespace fsc = names::core::cls;
namespace lkc = names::ui_lookups::cls;
namespace uic = names::ui_controls::cls;

using rt::Value;

namespace ACADDRESSBROWSER_decl {

// Both the live grid (POSTINIT) and GETBROWSERCOL read this table, so a column added here appears
// in both. PAN and CST No are bound in the form but have no column here.
constexpr ui::ColumnDecl kColumns[] = {
    {"A/c Code", &names::ACADDRES::Fld::ACISNO, 10, 1},
    {"Contact Person", &names::ACADDRES::Fld::ACPERSON, 40, 1},
    {"TIN", &names::ACADDRES::Fld::ACTIN, 20, 1},
    {"TIN DATE", &names::ACADDRES::Fld::ACTINDT, 11, 1},
    {"Address...", &names::ACADDRES::Fld::ACADDRESS1, 30, 1},
    {"...Address...", &names::ACADDRES::Fld::ACADDRESS2, 30, 1},
    {"...Address", &names::ACADDRES::Fld::ACADDRESS3, 30, 1},
    {"Station", &names::ACADDRES::Fld::ACSTATION, 16, 1},
    {"Cr.Limit", &names::ACADDRES::Fld::ACCRLIMIT, 12, 1},
    {"Pin Code", &names::ACADDRES::Fld::ACPINCODE, 8, 1},
    {"Locality", &names::ACADDRES::Fld::ACLOCNAME, 20, 1},
    {"Phone No. 1", &names::ACADDRES::Fld::ACPHONE1, 20, 1},
    {"Phone No. 2", &names::ACADDRES::Fld::ACPHONE2, 20, 1},
    {"Mobile", &names::ACADDRES::Fld::ACMOBILE, 20, 1},
    {"Pager", &names::ACADDRES::Fld::ACPAGER, 20, 1},
    {"Fax", &names::ACADDRES::Fld::ACFAX, 20, 1},
    {"E-Mail", &names::ACADDRES::Fld::ACEMAIL, 30, 1},
    {"Web", &names::ACADDRES::Fld::ACWEB, 30, 1},
    {"Remark", &names::ACADDRES::Fld::ACREMARK, 40, 1},
};

}  // namespace ACADDRESSBROWSER_decl

namespace ACADDRESSWINDOW_decl {

using gui::ControlKind;
// Style shared by the edits that take plain input; codes, station, locality, TIN, PAN and CST No
// add ES_UPPERCASE to it in their own rows.
constexpr uint32_t kEdit = gui::ES_AUTOHSCROLL | gui::WS_BORDER;
// Left edges of the two label and field columns. A left label is 66 wide, so it ends at 4 + 66 =
// 70, just before the fields at 72; a right label is 40 wide and ends at 165 + 40 = 205, just
// before 206. Widening a label means moving its field column too.
constexpr int kLabel = 4, kField = 72, kLabel2 = 165, kField2 = 206;

// Each label stands 2 units below the top of its edit, which lines up the texts: the code edit is
// at 8 and its label at 10. The member names are how the rest of the code finds the controls, so a
// renamed row must be renamed in the bindings and the names header as well. The kind matters too:
// INIT picks out the Text rows for the bold font.
constexpr ui::ControlDecl kControls[] = {
    {135, "ODCALLCONTROLGROUP", &uic::TBGROUPBOX, ControlKind::GroupBox, "", {2, 0, 285, 234}},
    {101,
     "ODCMACISNO",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {kField, 8, 50, 12},
     kEdit | gui::ES_UPPERCASE,
     "A/c Code"},
    {103, "ODCMACNAME", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {kField, 22, 214, 12}, kEdit, "A/c Name"},
    {105,
     "ODCMACPERSON",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {kField, 36, 214, 12},
     kEdit,
     "Contact Person"},
    {107, "ODCMACADDRESS1", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {kField, 50, 214, 12}, kEdit, "Address"},
    {108, "ODCMACADDRESS2", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {kField, 64, 214, 12}, kEdit, "Address"},
    {109, "ODCMACADDRESS3", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {kField, 78, 214, 12}, kEdit, "Address"},
    {111,
     "ODCMACSTATION",
     &lkc::ESTATIONSLE,
     ControlKind::Edit,
     "",
     {kField, 92, 90, 12},
     kEdit | gui::ES_UPPERCASE,
     "Station"},
    {113, "ODCMACPINCODE", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {kField2, 92, 50, 12}, kEdit, "Pin"},
    {115,
     "ODCMACLOCNAME",
     &lkc::ELOCALITYSLE,
     ControlKind::Edit,
     "",
     {kField, 106, 90, 12},
     kEdit | gui::ES_UPPERCASE,
     "Locality"},
    {116, "ODCMACCRLIMIT", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {kField2, 106, 72, 12}, kEdit, "Cr.Limit"},
    {118, "ODCMACPHONE1", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {kField, 120, 90, 12}, kEdit, "Phone No. (O)"},
    {120,
     "ODCMACPHONE2",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {kField2, 120, 80, 12},
     kEdit,
     "Phone No. (R)"},
    {122, "ODCMACMOBILE", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {kField, 134, 90, 12}, kEdit, "Mobile"},
    {124, "ODCMACPAGER", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {kField2, 134, 80, 12}, kEdit, "Pager"},
    {126, "ODCMACFAX", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {kField, 148, 90, 12}, kEdit, "Fax"},
    {128, "ODCMACEMAIL", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {kField, 162, 214, 12}, kEdit, "E-Mail"},
    {130, "ODCMACWEB", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {kField, 176, 214, 12}, kEdit, "Web"},
    {132, "ODCMACREMARK", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {kField, 190, 214, 12}, kEdit, "Remark"},
    {134,
     "ODCMACTIN",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {kField, 204, 90, 12},
     kEdit | gui::ES_UPPERCASE,
     "TIN"},
    {138, "ODCMACTINDT", &uic::TBDATESLE, ControlKind::Edit, "", {kField2, 204, 48, 12}, kEdit, "TIN Date"},
    {139,
     "ODCMACPAN",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {kField, 218, 90, 12},
     kEdit | gui::ES_UPPERCASE,
     "PAN"},
    {141,
     "ODCMACCSTNO",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {kField2, 218, 77, 12},
     kEdit | gui::ES_UPPERCASE,
     "CST No"},
    {100, "ODCSC_ACISNO", &uic::TBFIXEDTEXT, ControlKind::Text, "A/c Code:", {kLabel, 10, 66, 9}},
    {102, "ODCSC_ACNAME", &uic::TBFIXEDTEXT, ControlKind::Text, "A/c Name:", {kLabel, 24, 66, 9}},
    {104, "ODCSC_ACPERSON", &uic::TBFIXEDTEXT, ControlKind::Text, "Contact Person:", {kLabel, 38, 66, 9}},
    {106, "ODCSC_ACADDRESS", &uic::TBFIXEDTEXT, ControlKind::Text, "Address:", {kLabel, 52, 66, 9}},
    {110, "ODCSC_ACSTATION", &uic::TBFIXEDTEXT, ControlKind::Text, "Station:", {kLabel, 94, 66, 9}},
    {112, "ODCSC_ACPINCODE", &uic::TBFIXEDTEXT, ControlKind::Text, "Pin:", {kLabel2, 94, 40, 9}},
    {114, "ODCSC_ACLOCNAME", &uic::TBFIXEDTEXT, ControlKind::Text, "Locality:", {kLabel, 108, 66, 9}},
    {142, "ODCSC_CUCRLIMIT", &uic::TBFIXEDTEXT, ControlKind::Text, "Cr.Limit:", {kLabel2, 108, 40, 9}},
    {117, "ODCSC_ACPHONE1", &uic::TBFIXEDTEXT, ControlKind::Text, "Phone No. (O):", {kLabel, 122, 66, 9}},
    {119, "ODCSC_ACPHONE2", &uic::TBFIXEDTEXT, ControlKind::Text, "(R) :", {kLabel2, 122, 40, 9}},
    {121, "ODCSC_ACMOBILE", &uic::TBFIXEDTEXT, ControlKind::Text, "Mobile :", {kLabel, 136, 66, 9}},
    {123, "ODCSC_ACPAGER", &uic::TBFIXEDTEXT, ControlKind::Text, "Pager:", {kLabel2, 136, 40, 9}},
    {125, "ODCSC_ACFAX", &uic::TBFIXEDTEXT, ControlKind::Text, "Fax :", {kLabel, 150, 66, 9}},
    {127, "ODCSC_ACEMAIL", &uic::TBFIXEDTEXT, ControlKind::Text, "E-Mail :", {kLabel, 164, 66, 9}},
    {129, "ODCSC_ACWEB", &uic::TBFIXEDTEXT, ControlKind::Text, "Web :", {kLabel, 178, 66, 9}},
    {131, "ODCSC_ACREMARK", &uic::TBFIXEDTEXT, ControlKind::Text, "Remark:", {kLabel, 192, 66, 9}},
    {133, "ODCSC_ACTIN", &uic::TBFIXEDTEXT, ControlKind::Text, "TIN :", {kLabel, 206, 66, 9}},
    {140, "ODCSC_ACTINDT", &uic::TBFIXEDTEXT, ControlKind::Text, "TIN Date :", {kLabel2, 206, 40, 9}},
    {137, "ODCSC_ACPAN", &uic::TBFIXEDTEXT, ControlKind::Text, "PAN  :", {kLabel, 220, 66, 9}},
    {136, "ODCSC_ACCSTNO", &uic::TBFIXEDTEXT, ControlKind::Text, "CST No :", {kLabel2, 220, 40, 9}},
};
// The widest edits end at 72 + 214 = 286, inside the group box, whose right edge is 2 + 285 = 287,
// and that lies within the window's 289. The box ends at 234 of 254, which leaves a strip of 20
// free below it.
constexpr ui::WindowDecl kWindow{"AcAddressWindow",   {0, 0, 289, 254}, "Address Information",
                                 {"MS Shell Dlg", 8}, kControls,        &names::tables_accounts::cls::ACADDRES};

// Pairs each edit with its field in the address table. The account name has a null field because
// it is looked up from the code, so TBINIT and TBREAD have to fill it themselves.
constexpr ui::FieldBinding kBindings[] = {
    {&names::ACADDRESSWINDOW::Ctl::ODCMACISNO, &names::ACADDRES::Fld::ACISNO},
    // The account's name, shown only.
    {&names::ACADDRESSWINDOW::Ctl::ODCMACNAME, nullptr, ui::kOwnValue, &fsc::CHARACTER30},
    {&names::ACADDRESSWINDOW::Ctl::ODCMACPERSON, &names::ACADDRES::Fld::ACPERSON},
    {&names::ACADDRESSWINDOW::Ctl::ODCMACADDRESS1, &names::ACADDRES::Fld::ACADDRESS1},
    {&names::ACADDRESSWINDOW::Ctl::ODCMACADDRESS2, &names::ACADDRES::Fld::ACADDRESS2},
    {&names::ACADDRESSWINDOW::Ctl::ODCMACADDRESS3, &names::ACADDRES::Fld::ACADDRESS3},
    {&names::ACADDRESSWINDOW::Ctl::ODCMACSTATION, &names::ACADDRES::Fld::ACSTATION},
    {&names::ACADDRESSWINDOW::Ctl::ODCMACPINCODE, &names::ACADDRES::Fld::ACPINCODE},
    {&names::ACADDRESSWINDOW::Ctl::ODCMACLOCNAME, &names::ACADDRES::Fld::ACLOCNAME},
    {&names::ACADDRESSWINDOW::Ctl::ODCMACCRLIMIT, &names::ACADDRES::Fld::ACCRLIMIT},
    {&names::ACADDRESSWINDOW::Ctl::ODCMACPHONE1, &names::ACADDRES::Fld::ACPHONE1},
    {&names::ACADDRESSWINDOW::Ctl::ODCMACPHONE2, &names::ACADDRES::Fld::ACPHONE2},
    {&names::ACADDRESSWINDOW::Ctl::ODCMACMOBILE, &names::ACADDRES::Fld::ACMOBILE},
    {&names::ACADDRESSWINDOW::Ctl::ODCMACPAGER, &names::ACADDRES::Fld::ACPAGER},
    {&names::ACADDRESSWINDOW::Ctl::ODCMACFAX, &names::ACADDRES::Fld::ACFAX},
    {&names::ACADDRESSWINDOW::Ctl::ODCMACEMAIL, &names::ACADDRES::Fld::ACEMAIL},
    {&names::ACADDRESSWINDOW::Ctl::ODCMACWEB, &names::ACADDRES::Fld::ACWEB},
    {&names::ACADDRESSWINDOW::Ctl::ODCMACREMARK, &names::ACADDRES::Fld::ACREMARK},
    {&names::ACADDRESSWINDOW::Ctl::ODCMACTIN, &names::ACADDRES::Fld::ACTIN},
    {&names::ACADDRESSWINDOW::Ctl::ODCMACTINDT, &names::ACADDRES::Fld::ACTINDT},
    {&names::ACADDRESSWINDOW::Ctl::ODCMACPAN, &names::ACADDRES::Fld::ACPAN},
    {&names::ACADDRESSWINDOW::Ctl::ODCMACCSTNO, &names::ACADDRES::Fld::ACCSTNO},
};
// One declaration serves the field specs in INIT, the blanking in TBINIT, the reading in TBREAD
// and the writing in TBUPDATE; a new binding is therefore picked up by all four steps.
constexpr ui::FieldsDecl kFields{&names::tables_accounts::cls::ACADDRES, kBindings};

}  // namespace ACADDRESSWINDOW_decl

// ---- the list ----------------------------------------------------------------------------

Value ACADDRESSBROWSER::POSTINIT(rt::Args a) {
    // The entry form is named by its class symbol, set before the base POSTINIT runs.
    TBWINDOWSYM = Value(names::accounts_windows_masters::cls::ACADDRESSWINDOW());
    set_list_caption("Address Information");
    // The rows are opened in the order ACADD_SR because POSTPOSTINIT scopes them by account code;
    // another order would make those scope values meaningless.
    Value rows(tables::open_table(names::tables_accounts::cls::ACADDRES(),
                                  {Value(), Value(true), Value(READONLY), Value(), names::ACADDRES::Tag::ACADD_SR()}));
    // The columns are bound to these very rows, so this waits until the table is open, and is
    // skipped when there is no grid or the open gave no object.
    if (ui::TBBROWSER* g = grid(); g && rows.is_object())
        ui::use_columns(Value(g), rows, ACADDRESSBROWSER_decl::kColumns);
    // The rows opened here replace the caller's third argument; the first, second and fourth are
    // passed on as they came.
    return ui::TBTABLE::POSTINIT({a[0], a[1], rows, a[3], Value(), Value(), Value(), Value(), Value(), Value(false)});
}

// Rebuilds the column table as runtime arrays. The first row comes out as "A/c Code", the symbol
// of ACISNO, 10, 1; the last element is a constant here, not taken from the declaration.
rt::Array ACADDRESSBROWSER::GETBROWSERCOL() {
    rt::Array rows;
    for (const ui::ColumnDecl& c : ACADDRESSBROWSER_decl::kColumns)
        rows.add(Value(rt::Array{Value(c.caption), Value(c.field.symbol()), Value(c.width), Value(1)}));
    return rows;
}

// The second step of opening, to be called after POSTINIT has given the list its rows. Caller,
// mode and code are stored first because the form reads them while it is being set up by TBADD or
// TBMODIFY below.
bool ACADDRESSBROWSER::POSTPOSTINIT(rt::Args a) {
    // Holds the list for the length of this call: cancelling the form sends the list TBEXIT, which
    // may come while TBADD or TBMODIFY is still running.
    rt::Ref<ACADDRESSBROWSER> keep(this);
    // A nil caller or a non-logical third argument leaves the present value of the member as it
    // is.
    if (!a[0].is_nil()) CALLINGWINDOW = a[0];
    if (a[2].is_logical()) LFROMBROWSER = a[2].logical_value();
    // Brings the code to exactly 7 characters, to serve as a fixed-width key: "AB12" gets three
    // trailing blanks, a longer code is cut, and a missing one becomes seven blanks.
    MACISNO = rt::padr(rt::string_or_empty(a[1]), 7).substr(0, 7);
    Value s = server();
    if (s.is_object()) {
        // Equal top and bottom scopes leave just the rows of this one code visible.
        rt::assign(s, dbf::msg::ORDERTOPSCOPE(), Value(MACISNO));
        rt::assign(s, dbf::msg::ORDERBOTTOMSCOPE(), Value(MACISNO));
        // Setting a scope need not move the record pointer; going to the top puts it on the
        // account's first row, or at end of file when it has none, and the test below depends on
        // that.
        rt::send(s, dbf::msg::GOTOP());
    }
    // End of file after GOTOP means no address has been entered yet, so a new row is started;
    // otherwise the first row found is opened for change.
    if (ISEOF())
        TBADD({});
    else
        TBMODIFY({});
    return true;
}

const rt::Class& ACADDRESSBROWSER::static_class() {
    using B = ACADDRESSBROWSER;
    // A function-local static, so the class is built on the first call and the same object is
    // returned from then on.
    static const rt::Class& c = rt::ClassDef<B>("ACADDRESSBROWSER", ui::TBTABLE::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

// ---- the form ----------------------------------------------------------------------------

Value ACADDRESSWINDOW::ctl(const rt::Symbol& member) { return ui::control(*this, member); }

// Gives the list that opened the form, or null when the master is no object or is of another
// class. Callers test the result, so the form also works without such a list.
ACADDRESSBROWSER* ACADDRESSWINDOW::list() {
    return TBMASTERBROWSER.is_object() ? dynamic_cast<ACADDRESSBROWSER*>(TBMASTERBROWSER.object_value()) : nullptr;
}

// The controls exist only between begin and finish for this set-up: begin must come first because
// the fonts and field specs are assigned to the controls it makes.
Value ACADDRESSWINDOW::INIT(rt::Args a) {
    using namespace ACADDRESSWINDOW_decl;
    begin(kWindow, a);
    const Value bold = ui::bold_font(8, "Microsoft Sans Serif");
    // Labels alone get the bold font; the edits and the group box keep the window's own.
    for (const ui::ControlDecl& c : kControls)
        if (c.kind == gui::ControlKind::Text) rt::assign(ctl(rt::Symbol(c.member)), gui::msg::FONT(), bold);
    ui::give_field_specs(*this, kFields);
    finish(kWindow, a);
    return Value();
}

// The base step runs first and its result is what is returned; the changes to the controls come on
// top of it.
Value ACADDRESSWINDOW::POSTINIT(rt::Args a) {
    Value r = ui::TBFORM::POSTINIT(a);
    ACADDRESSBROWSER* l = list();
    // Opened from the account list the row is shown only.
    if (l && l->LFROMBROWSER) rt::send(ctl(names::ACADDRESSWINDOW::Ctl::ODCALLCONTROLGROUP()), gui::msg::DISABLE());
    // Code and name identify the account and are not edited here: the code ties the row to the
    // account, and the name has no field to be saved in.
    rt::send(ctl(names::ACADDRESSWINDOW::Ctl::ODCMACISNO()), gui::msg::DISABLE());
    rt::send(ctl(names::ACADDRESSWINDOW::Ctl::ODCMACNAME()), gui::msg::DISABLE());
    for (const rt::Symbol& m :
         {names::ACADDRESSWINDOW::Ctl::ODCMACSTATION(), names::ACADDRESSWINDOW::Ctl::ODCMACLOCNAME()}) {
        const Value edit = ctl(m);
        auto* lookup = edit.is_object() ? dynamic_cast<ui::TBTABLESLE*>(edit.object_value()) : nullptr;
        // The lookup table is created just for an edit that really is a table lookup and whose
        // table class is registered; otherwise the edit stays a plain entry field.
        if (lookup && lookup->TBTABLESYM.is_symbol() && rt::is_class(lookup->TBTABLESYM.symbol_value()))
            rt::send(edit, names::reports::msg::CREATETABLE(), {Value(), Value(), Value(false)});
    }
    // An address is no dated entry: the lock date never holds it.
    LLOCKOVERRIDE = true;
    return r;
}

// Prepares a new row. The code is put into its edit here, and TBUPDATE later writes it with the
// other fields, which is what ties the new row to the account.
Value ACADDRESSWINDOW::TBINIT(rt::Args) {
    using namespace ACADDRESSWINDOW_decl;
    CONTINUE = false;
    // Blanking has to precede the assignments below, or it would wipe the code, name and station
    // again.
    ui::blank_fields(*this, kFields);
    ACADDRESSBROWSER* l = list();
    // Without a list the code is seven blanks, the same width as the padded code the list holds.
    const std::string code = l ? l->MACISNO : std::string(7, ' ');
    rt::assign(ctl(names::ACADDRESSWINDOW::Ctl::ODCMACISNO()), gui::msg::VALUE(), Value(code));
    rt::assign(ctl(names::ACADDRESSWINDOW::Ctl::ODCMACNAME()), gui::msg::VALUE(), Value(ACCOUNTNAME(Value(code))));
    // The station the opener shows: the account list's row, or the account
    // form's station edit.
    Value station;
    if (l && l->CALLINGWINDOW.is_object()) {
        if (l->LFROMBROWSER) {
            auto* accounts = dynamic_cast<ui::TBTABLE*>(l->CALLINGWINDOW.object_value());
            Value rows = accounts ? accounts->server() : Value();
            // The caller's rows are those of the account list, not of the address table; the field
            // symbol is borrowed from the address names because the station field is asked for by
            // the same name.
            if (rows.is_object())
                station = rt::send(rows, dbf::msg::FIELDGET(), {Value(names::ACADDRES::Fld::ACSTATION())});
        } else {
            // The control is looked up on the calling form, not on this one; both forms call their
            // station edit ODCMACSTATION, so this works as long as the two names agree.
            const Value edit =
                ui::control(*l->CALLINGWINDOW.object_value(), ::names::ACADDRESSWINDOW::Ctl::ODCMACSTATION());
            if (edit.is_object()) station = rt::access(edit, gui::msg::VALUE());
        }
    }
    // When no station could be found the value is not a string, and the edit stays blank.
    if (station.is_string()) rt::assign(ctl(names::ACADDRESSWINDOW::Ctl::ODCMACSTATION()), gui::msg::VALUE(), station);
    // The contact person is the first edit the clerk can enter, since code and name are disabled.
    rt::send(ctl(names::ACADDRESSWINDOW::Ctl::ODCMACPERSON()), gui::msg::SETFOCUS());
    return Value();
}

// Loads an existing row. The name is looked up by the code stored in the row itself, not by the
// code the list holds.
Value ACADDRESSWINDOW::TBREAD(rt::Args) {
    using namespace ACADDRESSWINDOW_decl;
    Value s = server_value();
    ui::read_fields(*this, kFields, s);
    const Value code = rt::send(s, dbf::msg::FIELDGET(), {Value(names::ACADDRES::Fld::ACISNO())});
    const std::string name = ACCOUNTNAME(code);
    rt::assign(ctl(names::ACADDRESSWINDOW::Ctl::ODCMACNAME()), gui::msg::VALUE(), Value(name));
    // An empty contact person is shown as the account's name. The edit is bound to ACPERSON, so
    // the name goes into the row if it is then saved: for account "RAVI STORES" with no contact, a
    // save stores "RAVI STORES" as the contact person.
    if (rt::alltrim(rt::string_or_empty(rt::send(s, dbf::msg::FIELDGET(), {Value(names::ACADDRES::Fld::ACPERSON())})))
            .empty())
        rt::assign(ctl(names::ACADDRESSWINDOW::Ctl::ODCMACPERSON()), gui::msg::VALUE(), Value(name));
    rt::send(ctl(names::ACADDRESSWINDOW::Ctl::ODCMACPERSON()), gui::msg::SETFOCUS());
    return Value();
}

// The edits are copied into the row before the base TBUPDATE, which completes the save and gives
// the result.
Value ACADDRESSWINDOW::TBUPDATE(rt::Args a) {
    ui::write_fields(*this, ACADDRESSWINDOW_decl::kFields, server_value());
    // A row saved from the account form fixes the form's account code.
    if (ACADDRESSBROWSER* l = list(); l && l->CALLINGWINDOW.is_object() && !l->LFROMBROWSER) {
        const Value form = l->CALLINGWINDOW;
        // The opener is touched only while it is visible; a form that is hidden or does not answer
        // the message is left alone.
        if (rt::is_true(ui::send_if(form, gui::msg::ISVISIBLE()))) {
            const Value code = ui::control(*form.object_value(), ::names::ACADDRESSWINDOW::Ctl::ODCMACISNO());
            if (code.is_object()) rt::send(code, gui::msg::DISABLE());
            // The saved address row carries the account code, so together with the disabled code
            // edit this keeps the clerk from leaving the account form by its cancel button.
            ui::send_if(form, names::ui_framework::msg::DISABLECANCELBUTTON());
        }
    }
    return ui::TBFORM::TBUPDATE(a);
}

Value ACADDRESSWINDOW::TBCANCEL(rt::Args a) {
    // The base TBCANCEL may close this form, and its members are still read afterwards, so a
    // reference is held until the return.
    rt::Ref<ACADDRESSWINDOW> keep(this);
    Value r = ui::TBFORM::TBCANCEL(a);
    // The list is not shown, so nobody could close it by hand; it is told to exit along with its
    // form. It is fetched after the base call and tested with alive(), because the cancel may
    // already have ended it. A list without a calling window is left open.
    if (ACADDRESSBROWSER* l = list(); l && l->alive() && l->CALLINGWINDOW.is_object())
        rt::send(Value(l), names::ui::TBTABLE::Msg::TBEXIT());
    return r;
}

const rt::Class& ACADDRESSWINDOW::static_class() {
    using W = ACADDRESSWINDOW;
    // Built once, on the first call; the window declaration is registered with the class, and INIT
    // passes the same one to begin and finish.
    static const rt::Class& c =
        ui::window_class<W>("ACADDRESSWINDOW", ui::TBFORM::static_class(), ACADDRESSWINDOW_decl::kWindow)
            .declared()
            .build();
    return c;
}
