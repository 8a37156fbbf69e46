/*
 * Runs a dialog that loads one saved invoice by series and number and hands the values chosen for
 * it to masters::correct_invoice. INIT builds the controls from kWindow; POSTINIT then opens five
 * tables, fills the edits with blanks and loads the lists. TBVALID_MSHINVNO copies the invoice
 * into the old and the new column and keeps it in loaded_, TPTNAME and TREGNO for the later steps.
 * The two TBSLEVALID methods keep the new patient and the new number in step, the number's by
 * handing over to the patient's. PBCHANGE sends the new column with loaded_ and, once that is
 * written, calls DESTROY, which closes the tables.
 */
#include "admin/masters/windows/patientfix.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "admin/masters/windows/patientfix.names.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/names.cls.h"
#include "platform/dbf/classes.names.h"
#include "platform/dbf/messages.h"
#include "platform/gui/event.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "settings/sysconst.names.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/exchange/consolidation.names.h"
#include "tables/exchange/names.cls.h"
#include "tables/kit/attached.h"
#include "tables/kit/byname.h"
#include "tables/kit/settings.h"
#include "tables/qx-masters/doctor.names.h"
#include "tables/qx-masters/names.cls.h"
#include "tables/qx-masters/patient.names.h"
#include "tables/second-edition-sales/names.cls.h"
#include "tables/second-edition-sales/sihdr.names.h"
#include "ui/controls/controls.h"
#include "ui/controls/listedit.names.h"
#include "ui/controls/names.cls.h"
#include "ui/fonts.h"
#include "ui/lookups/arraysle.names.h"
#include "ui/picklists/names.cls.h"
#include "ui/windecl.h"
#include "ui/window/table.names.h"
#include "util/context.h"

namespace uic = names::ui_controls::cls;

using rt::Value;

namespace UPDATEPATIENT_decl {

using gui::ControlKind;
// Typed letters turn into capitals, and text wider than the box scrolls sideways instead of being
// refused.
constexpr uint32_t kUpper = gui::ES_UPPERCASE | gui::ES_AUTOHSCROLL;
// A drop-down list takes no free text, so the user can pick only an account that POSTINIT has
// loaded.
constexpr uint32_t kCombo = gui::CBS_DROPDOWNLIST | gui::WS_VSCROLL;
// The old column (102 to 105) carries WS_DISABLED, so the user can read it but not edit it; the
// new column (106 to 109) is open. The methods find a control by the symbol of the same name in
// names::UPDATEPATIENT::Ctl, so a name changed here has to change there too. A combo box's height
// of 80 takes in the dropped list, not just the closed box.
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCMSHSSR", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {88, 6, 16, 12}, kUpper, "Invoice Series"},
    {101,
     "ODCMSHINVNO",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {108, 6, 44, 12},
     gui::ES_AUTOHSCROLL,
     "Invoice No."},
    {102,
     "ODCMPATIENTOLD",
     &names::ui_picklists::cls::EPATIENTNAMESLE,
     ControlKind::Edit,
     "",
     {88, 26, 180, 12},
     kUpper | gui::WS_DISABLED,
     "Patient Name"},
    {103,
     "ODCMREGNOOLD",
     &names::ui_picklists::cls::EPATIENTREGNOSLE,
     ControlKind::Edit,
     "",
     {88, 42, 100, 12},
     gui::ES_AUTOHSCROLL | gui::WS_DISABLED,
     "Reg. No.:"},
    {104,
     "ODCMDOCTOROLD",
     &names::ui_picklists::cls::EDOCTORNAMESLE,
     ControlKind::Edit,
     "",
     {88, 58, 180, 12},
     kUpper | gui::WS_DISABLED,
     "Doctor Name"},
    {105,
     "ODCMPOSTACNAMEOLD",
     &uic::TBCOMBOBOX,
     ControlKind::ComboBox,
     "",
     {88, 74, 180, 80},
     kCombo | gui::WS_DISABLED,
     "Old Cr. Card A/c"},
    {106,
     "ODCMREGNONEW",
     &names::ui_picklists::cls::EPATIENTREGNOSLE,
     ControlKind::Edit,
     "",
     {88, 98, 100, 12},
     gui::ES_AUTOHSCROLL,
     "Reg. No.:"},
    {107,
     "ODCMPATIENTNEW",
     &names::ui_picklists::cls::EPATIENTNAMESLE,
     ControlKind::Edit,
     "",
     {88, 114, 180, 12},
     kUpper,
     "Patient Name"},
    {108,
     "ODCMDOCTORNEW",
     &names::ui_picklists::cls::EDOCTORNAMESLE,
     ControlKind::Edit,
     "",
     {88, 130, 180, 12},
     kUpper,
     "Doctor Name"},
    {109,
     "ODCMPOSTACNAMENEW",
     &uic::TBCOMBOBOX,
     ControlKind::ComboBox,
     "",
     {88, 146, 180, 80},
     kCombo,
     "New Cr. Card A/c"},
    {110, "OCCPBCHANGE", &uic::TBPUSHBUTTON, ControlKind::PushButton, "Update", {158, 168, 52, 14}, 0, "Update"},
    {111, "OCCDESTROY", &uic::TBPUSHBUTTON, ControlKind::PushButton, "E&xit", {216, 168, 52, 14}, 0, "E&xit"},
    {112, "ODCSC_SHSSR", &uic::TBFIXEDTEXT, ControlKind::Text, "Invoice No. :", {6, 8, 80, 10}},
    {113, "ODCSC_PATIENT", &uic::TBFIXEDTEXT, ControlKind::Text, "Old Patient Name:", {6, 28, 80, 10}},
    {114, "ODCSC_REGNO", &uic::TBFIXEDTEXT, ControlKind::Text, "Old Reg. No. :", {6, 44, 80, 10}},
    {115, "ODCSC_DOCTOR", &uic::TBFIXEDTEXT, ControlKind::Text, "Old Doctor Name:", {6, 60, 80, 10}},
    {116, "ODCTXTPOSTACNAME", &uic::TBFIXEDTEXT, ControlKind::Text, "Old Cr. Card A/c", {6, 76, 80, 10}},
    {117, "ODCSC_REGNO1", &uic::TBFIXEDTEXT, ControlKind::Text, "New Reg. No. :", {6, 100, 80, 10}},
    {118, "ODCSC_PATIENT1", &uic::TBFIXEDTEXT, ControlKind::Text, "New Patient Name:", {6, 116, 80, 10}},
    {119, "ODCSC_DOCTOR1", &uic::TBFIXEDTEXT, ControlKind::Text, "New Doctor Name:", {6, 132, 80, 10}},
    {120, "ODCTXTPOSTACNAME1", &uic::TBFIXEDTEXT, ControlKind::Text, "New Cr. Card A/c", {6, 148, 80, 10}},
};
constexpr ui::WindowDecl kWindow{"UpdatePatient", {0, 0, 276, 188}, "Update Patient", {"MS Shell Dlg", 8}, kControls};

}  // namespace UPDATEPATIENT_decl

namespace patientfix_win {

using PW = names::UPDATEPATIENT::Ctl;
// A control of the window, by its member's constant (ODC... ).
Value pw_control(rt::Object& w, const rt::Symbol& name) { return ui::control(w, name); }
// Trailing blanks go and leading ones stay, so an edit that holds only the blanks POSTINIT put
// there reads as empty.
std::string pw_text(rt::Object& w, const rt::Symbol& name) {
    return rt::rtrim(rt::string_or_text(rt::access(pw_control(w, name), gui::msg::VALUE())));
}
void pw_set(rt::Object& w, const rt::Symbol& name, const Value& v) {
    rt::assign(pw_control(w, name), gui::msg::VALUE(), v);
}
// Emptying the member after CLOSE leaves no reference to a closed table behind. A value with no
// table in it is just emptied.
void pw_close(Value& t) {
    if (auto* s = tables::table_of(t)) s->CLOSE();
    t = Value();
}
// A look-up whose list is not part of the program works as a plain edit.
void pw_create_list(const Value& edit, rt::Args args) {
    // The look-up gives its list class as a symbol. That it is a symbol is tested before its name
    // is looked up as a class; if either test fails, no list is made and nothing is reported.
    const Value list = rt::access(edit, names::ui::TBTABLEBARRAYSLE::Msg::TBTABLESYM());
    if (list.is_symbol() && rt::is_class(list.symbol_value()))
        rt::send(edit, names::ui::TBLISTSLE::Msg::CREATETABLE(), args);
}

}  // namespace patientfix_win

using namespace patientfix_win;

Value UPDATEPATIENT::INIT(rt::Args a) {
    using namespace UPDATEPATIENT_decl;
    // This has to come first, as the steps below look the controls up by name.
    begin(kWindow, a);
    const Value bold = ui::bold_font(8);
    // Only the two buttons and the captions turn bold; the edits and combo boxes are left out.
    for (const rt::Symbol& m :
         {names::UPDATEPATIENT::Ctl::OCCPBCHANGE(), names::UPDATEPATIENT::Ctl::OCCDESTROY(),
          names::UPDATEPATIENT::Ctl::ODCSC_SHSSR(), names::UPDATEPATIENT::Ctl::ODCSC_PATIENT(),
          names::UPDATEPATIENT::Ctl::ODCSC_REGNO(), names::UPDATEPATIENT::Ctl::ODCSC_DOCTOR(),
          names::UPDATEPATIENT::Ctl::ODCTXTPOSTACNAME(), names::UPDATEPATIENT::Ctl::ODCSC_REGNO1(),
          names::UPDATEPATIENT::Ctl::ODCSC_PATIENT1(), names::UPDATEPATIENT::Ctl::ODCSC_DOCTOR1(),
          names::UPDATEPATIENT::Ctl::ODCTXTPOSTACNAME1()})
        rt::assign(ui::control(*this, m), gui::msg::FONT(), bold);
    // The help contexts of the edits' and the buttons' hyperlabels.
    for (auto [m, context] : {std::pair<const rt::Symbol&, const char*>{PW::ODCMSHSSR(), "Sales Invoice-Invoice No"},
                              {PW::ODCMSHINVNO(), "Sales Invoice-Invoice No"},
                              {PW::ODCMPATIENTOLD(), "Sales Invoice-Patient Name"},
                              {PW::ODCMPATIENTNEW(), "Sales Invoice-Patient Name"},
                              {PW::ODCMREGNOOLD(), "Registration No"},
                              {PW::ODCMREGNONEW(), "Registration No"},
                              {PW::ODCMDOCTOROLD(), "Sales Invoice-Doctor Name"},
                              {PW::ODCMDOCTORNEW(), "Sales Invoice-Doctor Name"},
                              {PW::OCCPBCHANGE(), "Change"},
                              {PW::OCCDESTROY(), "Cancel"}}) {
        // A control that gives no hyperlabel object is passed over, since there is nothing to hang
        // the help context on.
        const Value label = rt::access(ui::control(*this, m), gui::msg::HYPERLABEL());
        if (label.is_object()) rt::assign(label, names::HYPERLABEL::Msg::HELPCONTEXT(), Value(context));
    }
    rt::assign(pw_control(*this, PW::ODCMSHSSR()), dbf::msg::FIELDSPEC(),
               DBFSERVER::spec(names::core::cls::CHARACTER1()));
    rt::assign(pw_control(*this, PW::ODCMSHINVNO()), dbf::msg::FIELDSPEC(),
               DBFSERVER::spec(names::core::cls::NUMERIC5()));
    // Names take the 40 spec here and 40 blanks in POSTINIT, registration numbers 20 and 20;
    // change both places together.
    for (const rt::Symbol& m : {PW::ODCMPATIENTOLD(), PW::ODCMPATIENTNEW(), PW::ODCMDOCTOROLD(), PW::ODCMDOCTORNEW()})
        rt::assign(pw_control(*this, m), dbf::msg::FIELDSPEC(), DBFSERVER::spec(names::core::cls::CHARACTER40()));
    for (const rt::Symbol& m : {PW::ODCMREGNOOLD(), PW::ODCMREGNONEW()})
        rt::assign(pw_control(*this, m), dbf::msg::FIELDSPEC(), DBFSERVER::spec(names::core::cls::CHARACTER20()));
    finish(kWindow, a);
    return Value();
}

Value UPDATEPATIENT::POSTINIT(rt::Args) {
    // Later code relies on two of these index orders: TBSLEVALID_MPATIENTNEW leaves PT_CD for a
    // search by name and puts it back, and the card account loop below needs AC_SC.
    OP1 = Value(tables::open_checked(names::tables_exchange::cls::P1(), names::P1::Tag::P1_ZC()));
    OSIHDR =
        Value(tables::open_checked(names::tables_second_edition_sales::cls::C_SIHDR(), names::C_SIHDR::Tag::SH_NO()));
    PATMSTTBL =
        Value(tables::open_checked(names::tables_qx_masters::cls::C_PATMST(), names::C_PATMST::Tag::PT_CD(), true));
    DTTBL = Value(tables::open_checked(names::tables_qx_masters::cls::C_DOCTOR(), names::C_DOCTOR::Tag::DT_CD(), true));
    ACCOUNT = Value(tables::open_checked(names::tables_accounts::cls::ACCOUNT(), ::names::ACCOUNT::Tag::AC_SC(), true));
    // The same values that series() and number() give for empty boxes: one blank and 0.
    pw_set(*this, PW::ODCMSHSSR(), Value(" "));
    pw_set(*this, PW::ODCMSHINVNO(), Value(0));
    for (const rt::Symbol& m : {PW::ODCMPATIENTOLD(), PW::ODCMPATIENTNEW(), PW::ODCMDOCTOROLD(), PW::ODCMDOCTORNEW()})
        pw_set(*this, m, Value(std::string(40, ' ')));
    for (const rt::Symbol& m : {PW::ODCMREGNOOLD(), PW::ODCMREGNONEW()}) pw_set(*this, m, Value(std::string(20, ' ')));
    // Each registration number shares the patient list of its own column.
    struct Column {
        const rt::Symbol &patient, &reg_no, &doctor;
    };
    for (const Column& col : {Column{PW::ODCMPATIENTOLD(), PW::ODCMREGNOOLD(), PW::ODCMDOCTOROLD()},
                              Column{PW::ODCMPATIENTNEW(), PW::ODCMREGNONEW(), PW::ODCMDOCTORNEW()}}) {
        const Value patient = pw_control(*this, col.patient);
        // The patient's list must be made first, because its TBTABLE is passed to the number's
        // look-up two steps on.
        pw_create_list(patient, {});
        const Value reg = pw_control(*this, col.reg_no);
        pw_create_list(reg, {rt::access(patient, names::ui::TBTABLEBARRAYSLE::Msg::TBTABLE())});
        rt::assign(reg, names::ui::TBTABLE::Msg::ALLOWNEW(), Value(true));
        pw_create_list(pw_control(*this, col.doctor), {Value(), Value(), Value(true)});
    }
    // The card accounts: a blank entry, then the accounts of the setting's
    // schedule in name order.
    rt::Array entries;
    // An entry is a pair of shown text and stored value, so the box's VALUE is an account number
    // such as C1 while the user sees the account's name. The blank pair gives an invoice without a
    // card account something to stand on.
    entries.add(Value(rt::Array{Value(""), Value("")}));
    if (auto* ac = tables::table_of(ACCOUNT)) {
        const long schedule = tables::sys_int(names::SYSCONSTCLASS::Msg::POSTAC_SCH(), 0);
        char key[16];
        // The seek key is the schedule padded with zeros to three digits: schedule 7 seeks "007".
        std::snprintf(key, sizeof key, "%03ld", schedule);
        // Walks from the row the seek lands on to the first row of another schedule or the end of
        // the table, which finds all the accounts only because AC_SC keeps a schedule's rows
        // together. If the schedule has none, the first test fails at once and just the blank
        // entry remains.
        for (ac->seek(Value(std::string(key)), true);
             !ac->eof() && static_cast<long>(ac->get(names::ACCOUNT::Fld::ACSCISNO()).number_value()) == schedule;
             ac->skip(1))
            entries.add(
                Value(rt::Array{Value(rt::rtrim(rt::string_or_empty(ac->get(names::ACCOUNT::Fld::ACNAME())))),
                                Value(rt::alltrim(rt::string_or_empty(ac->get(names::ACCOUNT::Fld::ACISNO()))))}));
    }
    // Both boxes get the same entries, so the account loaded into the old one can be set in the
    // new one as well.
    for (const rt::Symbol& m : {PW::ODCMPOSTACNAMEOLD(), PW::ODCMPOSTACNAMENEW()})
        rt::send(pw_control(*this, m), gui::msg::FILLUSING(), {Value(entries)});
    rt::send(pw_control(*this, PW::ODCMSHSSR()), gui::msg::SETFOCUS());
    return Value();
}

// Starts the validation of an edit when the focus leaves it. The base class handles the event
// first and may end the window, so keep holds the object and alive() is asked before going on.
// When an edit gains the focus, the base class's result is returned as it is.
Value UPDATEPATIENT::EDITFOCUSCHANGE(gui::EVENT* e) {
    rt::Ref<UPDATEPATIENT> keep(this);
    auto* f = dynamic_cast<gui::EDITFOCUSCHANGEEVENT*>(e);
    Value r = ui::TBDATAWINDOW::EDITFOCUSCHANGE(e);
    if (!alive() || !f || f->gotfocus) return r;
    return LASTCONTROLVALIDATION({f->control, Value(false), Value(this)});
}

// Gives one character: "A" for A, and a blank for an empty box. The text is not trimmed, because a
// blank series has to stay a blank and not become an empty string.
std::string UPDATEPATIENT::series() {
    const std::string s = rt::string_or_text(rt::access(pw_control(*this, PW::ODCMSHSSR()), gui::msg::VALUE()));
    return s.empty() ? " " : s.substr(0, 1);
}

// A numeric value loses its fraction. Text goes through atol, which reads the leading digits and
// gives 0 when there are none, so "17 " is 17 and an empty box is 0.
long UPDATEPATIENT::number() {
    const Value v = rt::access(pw_control(*this, PW::ODCMSHINVNO()), gui::msg::VALUE());
    return v.is_number() ? static_cast<long>(v.number_value()) : std::atol(rt::string_or_text(v).c_str());
}

// Reads series and number from the boxes and not from the arguments, so both must be filled before
// the call. A true third argument skips the load. The result is TRUE on every path, also when no
// invoice is found.
Value UPDATEPATIENT::TBVALID_MSHINVNO(rt::Args a) {
    if (a.size() > 2 && rt::is_true(a[2])) return Value(true);
    const masters::InvoicePatient v = masters::load_invoice(series(), number());
    // A number with no invoice changes nothing: the boxes and loaded_ keep the last invoice found.
    if (!v.found) return Value(true);
    // PBCHANGE passes this copy on as the state before the correction.
    loaded_ = v;
    pw_set(*this, PW::ODCMPATIENTOLD(), Value(v.patient));
    pw_set(*this, PW::ODCMREGNOOLD(), Value(v.reg_no));
    pw_set(*this, PW::ODCMDOCTOROLD(), Value(v.doctor));
    pw_set(*this, PW::ODCMPOSTACNAMEOLD(), Value(v.card_account));
    pw_set(*this, PW::ODCMPOSTACNAMENEW(), Value(v.card_account));
    // These keep the invoice's own values apart from the boxes, which the user may change;
    // TBSLEVALID_MPATIENTNEW compares with TPTNAME and falls back on TREGNO. PPTCD holds the same
    // text as the patient box and PDTCD that of the doctor box, while the doctor's code is in
    // MOLDDTCD.
    PPTCD = TPTNAME = v.patient;
    MSHDATE = v.date;
    MOLDDTCD = v.doctor_code;
    TREGNO = v.reg_no;
    PDTCD = v.doctor;
    PPOSTAC = v.card_account;
    pw_set(*this, PW::ODCMPATIENTNEW(), Value(v.patient));
    pw_set(*this, PW::ODCMREGNONEW(), Value(v.reg_no));
    pw_set(*this, PW::ODCMDOCTORNEW(), Value(v.doctor));
    return Value(true);
}

// Fits the new registration number to the patient accepted. Another patient found in the master
// brings the number stored there; the invoice's own patient brings back TREGNO, but only into an
// empty box; an unknown name leaves the number alone. With ASHA MEHTA and R-11 loaded, RAVI SHAH
// gives R 7, and ASHA MEHTA with the number emptied gives R-11 again.
Value UPDATEPATIENT::TBSLEVALID_MPATIENTNEW(rt::Args a) {
    if (a.size() > 2 && rt::is_true(a[2])) return Value(true);
    const std::string name = rt::alltrim(a.size() > 0 ? rt::string_or_text(a[0]) : std::string());
    // The patient of that name in the master, whichever row the list stands on.
    auto* p = tables::table_of(PATMSTTBL);
    bool known = false;
    if (p && !name.empty()) {
        p->lib_setorder(names::C_PATMST::Tag::PT_NM());
        // The search needs the PT_NM order and a key in capitals. The name on the row found is
        // then compared in full, apart from case and outer blanks, so a row that merely begins
        // alike does not count.
        known = p->seek(Value(rt::upper(name)), false) &&
                rt::upper(rt::alltrim(rt::string_or_empty(p->get(names::C_PATMST::Fld::PTNAME())))) == rt::upper(name);
        // Put back whether or not the name was found; the row found stays current for the reads
        // below.
        p->lib_setorder(names::C_PATMST::Tag::PT_CD());
    }
    // known is true only if p is not null, so p needs no second test here or below.
    const std::string code =
        known ? rt::rtrim(rt::string_or_empty(p->get(names::C_PATMST::Fld::PTCD()))) : std::string();
    if (known && !code.empty() && code != "\xff\xff" && name != rt::alltrim(TPTNAME)) {
        pw_set(*this, PW::ODCMREGNONEW(), p->get(names::C_DOCTOR::Fld::REGNO()));
        return Value(true);
    }
    if (name == rt::alltrim(TPTNAME) && pw_text(*this, PW::ODCMREGNONEW()).empty())
        pw_set(*this, PW::ODCMREGNONEW(), Value(TREGNO));
    return Value(true);
}

// The patient comes from the row the look-up's list stands on, not from a search for the number,
// so the list must already be on that row. The argument serves only to rule out an empty number
// and Walk_In, which leave the patient as it is.
Value UPDATEPATIENT::TBSLEVALID_MREGNONEW(rt::Args a) {
    if (a.size() > 2 && rt::is_true(a[2])) return Value(true);
    const std::string reg = rt::alltrim(a.size() > 0 ? rt::string_or_text(a[0]) : std::string());
    if (reg.empty() || reg == "Walk_In") return Value(true);
    const Value server =
        rt::access(pw_control(*this, PW::ODCMREGNONEW()), names::ui::TBTABLEBARRAYSLE::Msg::TBSERVER());
    if (!server.is_object() || rt::is_true(rt::access(server, dbf::msg::EOF_()))) return Value(true);
    const std::string name =
        rt::rtrim(rt::string_or_text(rt::send(server, dbf::msg::FIELDGET(), {Value(names::C_PATMST::Fld::PTNAME())})));
    if (rt::alltrim(name).empty()) return Value(true);
    pw_set(*this, PW::ODCMPATIENTNEW(), Value(name));
    // The third argument must be false, or the patient's check would return before doing anything.
    // For a patient other than the invoice's it then writes the master's number into the box.
    return TBSLEVALID_MPATIENTNEW({Value(rt::upper(name)), pw_control(*this, PW::ODCMPATIENTNEW()), Value(false)});
}

// Sends the whole new column, changed or not. keep holds the window, because DESTROY runs before
// this method returns.
Value UPDATEPATIENT::PBCHANGE() {
    rt::Ref<UPDATEPATIENT> keep(this);
    masters::PatientChange c;
    c.series = series();
    c.number = number();
    c.old = loaded_;
    c.patient = pw_text(*this, PW::ODCMPATIENTNEW());
    c.reg_no = pw_text(*this, PW::ODCMREGNONEW());
    c.doctor = pw_text(*this, PW::ODCMDOCTORNEW());
    // Trimmed on both sides, like the account numbers POSTINIT puts into the list.
    c.card_account = rt::alltrim(pw_text(*this, PW::ODCMPOSTACNAMENEW()));
    const masters::PatientCorrection r = masters::correct_invoice(c);
    // A correction refused has said why; the window stays for another try.
    if (!r.written) return Value(true);
    MDTCD = r.doctor_code;
    DESTROY({});
    return Value(true);
}

// Closes the tables before the base class ends the window. A table added to POSTINIT has to join
// this list, or it stays open.
Value UPDATEPATIENT::DESTROY(rt::Args a) {
    for (Value* t : {&OP1, &OSIHDR, &PATMSTTBL, &DTTBL, &ACCOUNT}) pw_close(*t);
    return ui::TBDATAWINDOW::DESTROY(a);
}

const rt::Class& UPDATEPATIENT::static_class() {
    using W = UPDATEPATIENT;
    // Set on the first call and shared by later ones, so the class is built once.
    static const rt::Class& c =
        ui::window_class<W>("UPDATEPATIENT", ui::TBDATAWINDOW::static_class(), UPDATEPATIENT_decl::kWindow)
            .declared()
            .build();
    return c;
}
