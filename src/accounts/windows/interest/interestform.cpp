/*
 * Runs the interest statement form: a header window, an edit window for one statement line, and a
 * small dialog that shifts line dates. The statement number in the header ties it together, since
 * SETSCOPE narrows the line table to that number and the counting and date-scanning loops walk
 * only that scope. Refresh builds lines from the ledger, calculates totals, scopes and counts the
 * lines, then repaints. The arithmetic and line building sit in the interest namespace; these
 * windows gather its input from their controls and put its results back. Tables opened in POSTINIT
 * are shared by the methods until DESTROY closes them.
 */
#include "accounts/windows/interest/interestform.h"

#include <algorithm>
#include <cmath>

#include "accounts/interest/intrprint.names.h"
#include "accounts/interest/statement.h"
#include "accounts/names.var.h"
#include "accounts/windows/formkit.h"
#include "accounts/windows/interest/interestform.names.h"
#include "accounts/windows/interest/names.cls.h"
#include "accounts/windows/masters/names.cls.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/fieldtypes.h"
#include "core/globalconst.names.h"
#include "core/globaltable.names.h"
#include "core/names.cls.h"
#include "core/order.h"
#include "core/tableof.h"
#include "core/ui.h"
#include "platform/dbf/messages.h"
#include "platform/gui/messages.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/block.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "reports/kit.h"
#include "reports/names.msg.h"
#include "tables/accounts/books.names.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/ledger.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/returns.names.h"
#include "tables/kit/byname.h"
#include "tables/kit/values.h"
#include "ui/controls/names.cls.h"
#include "ui/fonts.h"
#include "ui/formdecl.h"
#include "ui/framework/form.names.h"
#include "ui/framework/names.msg.h"
#include "ui/grid/browser.h"
#include "ui/grid/names.cls.h"
#include "ui/lookups/names.cls.h"
#include "ui/lookups/tablesle.h"
#include "ui/windecl.h"
#include "util/context.h"
#include "util/seqno.h"

namespace grc = names::ui_grid::cls;
namespace lkc = names::ui_lookups::cls;
namespace uic = names::ui_controls::cls;

using rt::Value;
namespace interest = accounts::interest;

namespace INTERESTCALCWINDOW_decl {

using gui::ControlKind;
// Edit styles build on one another: kUpper and kRight each add one flag to kEdit, and kShown adds
// read-only to kRight. A change to kEdit therefore reaches all the edits that use these constants.
constexpr uint32_t kEdit = gui::ES_AUTOHSCROLL | gui::WS_BORDER;
constexpr uint32_t kUpper = kEdit | gui::ES_UPPERCASE;
constexpr uint32_t kRight = kEdit | gui::ES_RIGHT;
// Used for the four derived figures, which the user may see and copy but not type over.
constexpr uint32_t kShown = kRight | gui::ES_READONLY;

// The second entry in each row is the member name by which INIT finds the control again, so it has
// to match the symbols used in the methods below. Controls 122 and 123 are narrow edits that INIT
// hides: they carry the numeric totals, while 120 and 121 show the same totals as text.
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCMIHNO", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {52, 4, 40, 12}, kRight, "No.:"},
    {101, "ODCMIHDATE", &uic::TBDATESLE, ControlKind::Edit, "", {136, 4, 60, 12}, kEdit, "Date:"},
    {102, "ODCMIHSCISNO", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {52, 20, 24, 12}, kRight, "Schedule"},
    {103, "ODCMIHSCNAME", &lkc::ESCHEDULENAMESLE, ControlKind::Edit, "", {80, 20, 170, 12}, kUpper, "Schedule Name"},
    {104, "ODCMIHACISNO", &lkc::EACCOUNTCODESLE, ControlKind::Edit, "", {52, 36, 44, 12}, kUpper, "Account Code"},
    {105, "ODCMIHACNAME", &lkc::EACCOUNTNAMESLE, ControlKind::Edit, "", {100, 36, 170, 12}, kUpper, "Account Name"},
    {106,
     "ODCMPLACE",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {312, 36, 100, 12},
     kEdit | gui::ES_READONLY,
     "Station"},
    {107,
     "ODCMIHBASIS",
     &uic::TBRADIOBUTTONGROUP,
     ControlKind::GroupBox,
     "Basis",
     {4, 52, 140, 26},
     gui::WS_GROUP,
     "Basis"},
    {108, "OCCRBMONTHLY", &uic::TBRADIOBUTTON, ControlKind::RadioButton, "Monthly", {10, 62, 56, 11}, 0, "Monthly"},
    {109, "OCCRBANNUAL", &uic::TBRADIOBUTTON, ControlKind::RadioButton, "Annual", {74, 62, 56, 11}, 0, "Annual"},
    {110,
     "ODCMIHETYPE",
     &uic::TBRADIOBUTTONGROUP,
     ControlKind::GroupBox,
     "Calculate Interest On",
     {150, 52, 262, 26},
     gui::WS_GROUP,
     "Calculate Interest On"},
    {111,
     "OCCCRTYPE",
     &uic::TBRADIOBUTTON,
     ControlKind::RadioButton,
     "Credit Balances",
     {156, 62, 84, 11},
     0,
     "Credit Balances"},
    {112,
     "OCCDRTYPE",
     &uic::TBRADIOBUTTON,
     ControlKind::RadioButton,
     "Debit Balances",
     {246, 62, 84, 11},
     0,
     "Debit Balances"},
    {113, "OCCALLTYPE", &uic::TBRADIOBUTTON, ControlKind::RadioButton, "All", {336, 62, 60, 11}, 0, "All"},
    {114, "ODCMIHDATEFROM", &uic::TBDATESLE, ControlKind::Edit, "", {52, 84, 60, 12}, kEdit, "Date From:"},
    {115, "ODCMIHDATEUPTO", &uic::TBDATESLE, ControlKind::Edit, "", {150, 84, 60, 12}, kEdit, "UpTo:"},
    {116, "ODCMIHRATE", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {246, 84, 44, 12}, kRight, "Rate:"},
    {117,
     "ODCINTERESTCALCDETAILBROWSER",
     &grc::TBBROWSER,
     ControlKind::Custom,
     "",
     {4, 102, 500, 112},
     0,
     "INTERESTCALCDETAILBROWSER",
     "Interest Calculation"},
    {118, "ODCIDPRODUCT", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {52, 224, 90, 12}, kShown, "Product:"},
    {119, "ODCIDINTEREST", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {196, 224, 90, 12}, kShown, "Interest:"},
    {120,
     "ODCTIHPRODUCT",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {352, 220, 110, 12},
     kShown,
     "Total Product:"},
    {121,
     "ODCTIHINTEREST",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {352, 236, 110, 12},
     kShown,
     "Total Interest:"},
    {122, "ODCMIHPRODUCT", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {470, 220, 10, 12}, kRight, nullptr},
    {123, "ODCMIHINTEREST", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {470, 236, 10, 12}, kRight, nullptr},
    {124, "ODCGROUPBOX1", &uic::TBGROUPBOX, ControlKind::GroupBox, "", {292, 214, 212, 38}},
    {125, "ODCTXTLINE", &uic::TBFIXEDTEXT, ControlKind::Text, "_", {4, 216, 6, 10}},
    {126, "ODCTXTLINE1", &uic::TBFIXEDTEXT, ControlKind::Text, "_", {4, 240, 6, 10}},
    {127, "ODCSC_MIHNO", &uic::TBFIXEDTEXT, ControlKind::Text, "Entry No.:", {4, 6, 46, 10}},
    {128, "ODCSC_MIHDATE", &uic::TBFIXEDTEXT, ControlKind::Text, "Date :", {104, 6, 30, 10}},
    {129, "ODCSC_MIHSCISNO", &uic::TBFIXEDTEXT, ControlKind::Text, "Schedule:", {4, 22, 46, 10}},
    {130, "ODCSC_MIHACISNO", &uic::TBFIXEDTEXT, ControlKind::Text, "Name:", {4, 38, 46, 10}},
    {131, "ODCFTSTATION", &uic::TBFIXEDTEXT, ControlKind::Text, "Station:", {276, 38, 34, 10}},
    {132, "ODCSC_MIHDATEFROM", &uic::TBFIXEDTEXT, ControlKind::Text, "Date From:", {4, 86, 46, 10}},
    {133, "ODCSC_MIHDATEUPTO", &uic::TBFIXEDTEXT, ControlKind::Text, "UpTo:", {120, 86, 28, 10}},
    {134, "ODCSC_MIHRATE", &uic::TBFIXEDTEXT, ControlKind::Text, "Rate:", {220, 86, 24, 10}},
    {135, "ODCSC_IDPRODUCT", &uic::TBFIXEDTEXT, ControlKind::Text, "Product:", {14, 226, 36, 10}},
    {136, "ODCSC_IDINTEREST", &uic::TBFIXEDTEXT, ControlKind::Text, "Interest:", {152, 226, 42, 10}},
    {137, "ODCSC_TIHPRODUCT", &uic::TBFIXEDTEXT, ControlKind::Text, "Total Product:", {296, 222, 54, 10}},
    {138, "ODCSC_TIHINTEREST", &uic::TBFIXEDTEXT, ControlKind::Text, "Total Interest:", {296, 238, 54, 10}},
};
constexpr ui::WindowDecl kWindow{
    "InterestCalcWindow", {0, 0, 508, 256}, "Interest Calculation Statement", {"Microsoft Sans Serif", 8}, kControls};

// Drives both directions: TBREAD copies these header fields into the controls and TBUPDATE copies
// them back. The account code is deliberately absent from the table's work and is moved by hand in
// both methods, so a change to its handling must be made in both. The station and the two names
// are not stored from here; they are looked up again on each read.
constexpr ui::FieldBinding kBindings[] = {
    {&names::INTERESTCALCWINDOW::Ctl::ODCMIHNO, &names::IHEADER::Fld::IHNO},
    {&names::INTERESTCALCWINDOW::Ctl::ODCMIHDATE, &names::IHEADER::Fld::IHDATE},
    {&names::INTERESTCALCWINDOW::Ctl::ODCMIHSCISNO, &names::IHEADER::Fld::IHSCISNO},
    {&names::INTERESTCALCWINDOW::Ctl::ODCMIHBASIS, &names::IHEADER::Fld::IHBASIS, ui::kNoSpec},
    {&names::INTERESTCALCWINDOW::Ctl::ODCMIHETYPE, &names::IHEADER::Fld::IHETYPE, ui::kNoSpec},
    {&names::INTERESTCALCWINDOW::Ctl::ODCMIHDATEFROM, &names::IHEADER::Fld::IHDATEFROM},
    {&names::INTERESTCALCWINDOW::Ctl::ODCMIHDATEUPTO, &names::IHEADER::Fld::IHDATEUPTO},
    {&names::INTERESTCALCWINDOW::Ctl::ODCMIHRATE, &names::IHEADER::Fld::IHRATE},
    {&names::INTERESTCALCWINDOW::Ctl::ODCMIHPRODUCT, &names::IHEADER::Fld::IHPRODUCT},
    {&names::INTERESTCALCWINDOW::Ctl::ODCMIHINTEREST, &names::IHEADER::Fld::IHINTEREST},
};
constexpr ui::FieldsDecl kFields{&names::tables_accounts::cls::IHEADER, kBindings};

// Several columns come in pairs: the date and amount taken from the IDGL fields stand beside the
// effective date and amount, which are the ones the line window lets the user edit.
constexpr ui::ColumnDecl kLineColumns[] = {
    {"Sr.", &::names::IDETAIL::Fld::IDGLSERIES, 5},       {"V.No.", &::names::IDETAIL::Fld::IDGLVHNO, 8},
    {"Ref.V.No.", &::names::IDETAIL::Fld::IDREFVNO, 9},   {"Date", &::names::IDETAIL::Fld::IDGLDATE, 11},
    {"Eff.Date", &::names::IDETAIL::Fld::IDDATE, 11},     {"Amount", &::names::IDETAIL::Fld::IDGLAMOUNT, 10},
    {"Eff.Amount", &::names::IDETAIL::Fld::IDAMOUNT, 12}, {"Intr.Rate", &::names::IDETAIL::Fld::IDRATE, 10},
    {"Particulars", &::names::IDETAIL::Fld::IDPART, 23},  {"Balance Amt.", &::names::IDETAIL::Fld::IDBALANCE, 14},
    {"Days", &::names::IDETAIL::Fld::IDDAYS, 6},
};

}  // namespace INTERESTCALCWINDOW_decl

namespace INTERESTCALCDETAILWINDOW_decl {

using gui::ControlKind;
constexpr uint32_t kEdit = gui::ES_AUTOHSCROLL | gui::WS_BORDER;
constexpr uint32_t kRight = kEdit | gui::ES_RIGHT;

constexpr ui::ControlDecl kControls[] = {
    {100, "ODCMIDREFVNO", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {4, 14, 56, 12}, kEdit, "Ref. V. No.:"},
    {101, "ODCMIDDATE", &uic::TBDATESLE, ControlKind::Edit, "", {64, 14, 60, 12}, kEdit, "Eff. Date:"},
    {102, "ODCMIDAMOUNT", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {128, 14, 70, 12}, kRight, "Eff. Amount:"},
    {103, "ODCMIDRATE", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {202, 14, 50, 12}, kRight, "Interest Rate:"},
    {104, "ODCMIDPART", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {256, 14, 244, 12}, kEdit, "Particulars:"},
    {105, "ODCSC_MIDREFVNO", &uic::TBFIXEDTEXT, ControlKind::Text, "Ref. V. No.:", {4, 3, 56, 10}},
    {106, "ODCSC_MIDDATE", &uic::TBFIXEDTEXT, ControlKind::Text, "Eff. Date:", {64, 3, 60, 10}},
    {107, "ODCSC_MIDAMOUNT", &uic::TBFIXEDTEXT, ControlKind::Text, "Eff. Amount:", {128, 3, 70, 10}},
    {108, "ODCSC_MIDRATE", &uic::TBFIXEDTEXT, ControlKind::Text, "Interest Rate:", {202, 3, 54, 10}},
    {109, "ODCSC_MIDPART", &uic::TBFIXEDTEXT, ControlKind::Text, "Particulars:", {256, 3, 80, 10}},
};
// Unlike the other two windows, this declaration also names a table class, the one whose rows the
// window edits.
constexpr ui::WindowDecl kWindow{"InterestCalcDetailWindow",  {0, 0, 504, 30}, "EDIT DETAIL INFORMATION",
                                 {"Microsoft Sans Serif", 8}, kControls,       &names::tables_accounts::cls::IDETAIL};

// All five edits are bound, so blanking, reading and writing go through this one table. The
// statement number and the IDGLDATE field have no control here and are written separately in
// TBUPDATE.
constexpr ui::FieldBinding kBindings[] = {
    {&names::INTERESTCALCDETAILWINDOW::Ctl::ODCMIDREFVNO, &names::IDETAIL::Fld::IDREFVNO},
    {&names::INTERESTCALCDETAILWINDOW::Ctl::ODCMIDDATE, &names::IDETAIL::Fld::IDDATE},
    {&names::INTERESTCALCDETAILWINDOW::Ctl::ODCMIDAMOUNT, &names::IDETAIL::Fld::IDAMOUNT},
    {&names::INTERESTCALCDETAILWINDOW::Ctl::ODCMIDRATE, &names::IDETAIL::Fld::IDRATE},
    {&names::INTERESTCALCDETAILWINDOW::Ctl::ODCMIDPART, &names::IDETAIL::Fld::IDPART},
};
constexpr ui::FieldsDecl kFields{&names::tables_accounts::cls::IDETAIL, kBindings};

}  // namespace INTERESTCALCDETAILWINDOW_decl

namespace INTERESTDATEWINDOW_decl {

using gui::ControlKind;
constexpr uint32_t kEdit = gui::ES_AUTOHSCROLL | gui::WS_BORDER;

// The dialog has no field bindings: INTEREST_CHANGEDATE reads the two edits itself once the dialog
// has ended, so nothing is written to a table from within the dialog.
constexpr ui::ControlDecl kControls[] = {
    {100,
     "ODCMIHSERIES",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {84, 8, 30, 12},
     kEdit | gui::ES_UPPERCASE,
     "Enter Series"},
    {101,
     "ODCMIHDAYS",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {84, 26, 30, 12},
     kEdit | gui::ES_RIGHT,
     "Enter No. of Days"},
    {102, "OCCPBOK", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&OK", {20, 48, 50, 16}, 0, "OK"},
    {103, "OCCPBEXIT", &uic::TBPUSHBUTTON, ControlKind::PushButton, "E&xit", {80, 48, 50, 16}, 0, "Exit"},
    {104, "ODCSC_MIHSERIES", &uic::TBFIXEDTEXT, ControlKind::Text, "Enter Series", {8, 10, 72, 10}},
    {105, "ODCSC_MIHDAYS", &uic::TBFIXEDTEXT, ControlKind::Text, "Enter No. of Days", {8, 28, 72, 10}},
};
constexpr ui::WindowDecl kWindow{
    "InterestDateWindow", {0, 0, 150, 72}, "Interest Calculation Date \u00b1", {"Microsoft Sans Serif", 8}, kControls};

}  // namespace INTERESTDATEWINDOW_decl

namespace interestform_cpp {

using namespace formkit;

// Gives null both for a value that holds no object and for an object of another class, so a table
// that did not open and a handle reset by DESTROY look alike to callers. Each result has to be
// tested before use.
DBFSERVER* served(const Value& v) { return v.is_object() ? dynamic_cast<DBFSERVER*>(v.object_value()) : nullptr; }

// The table of a lookup edit's pick list, when it has one and stands on a row.
DBFSERVER* picked_row(rt::Object& w, const rt::Symbol& m) {
    // The control is asked whether it has a TBSERVER access before that access is read, because
    // not every control class need offer one. End of file counts as no pick, so callers can read
    // fields from the returned table without a further test.
    Value c = ctl(w, m);
    if (!c.is_object() || !rt::is_access(*c.object_value(), ::names::accounts::var::TBSERVER())) return nullptr;
    DBFSERVER* t = served(rt::access(c, ::names::accounts::var::TBSERVER()));
    return t && !t->eof() ? t : nullptr;
}

// A field of the row a key finds in an open table, else blank.
std::string field_at(const Value& t, const Value& key, rt::Symbol field) {
    // The seek moves the table's record pointer, so a caller that cares about the current row must
    // save it or pass a table of its own, as GETCUSTDTLS does. A closed table and a key that is
    // not found both give an empty string.
    DBFSERVER* s = served(t);
    if (!s || !s->used() || !s->seek(key, false)) return {};
    return tables::field_text(*s, field);
}

// Fixed at two decimals, so 12.5 becomes "12.50" and zero becomes "0.00". snprintf bounds the
// write to the buffer.
std::string line_figure(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

}  // namespace interestform_cpp

using namespace interestform_cpp;
namespace iw = INTERESTCALCWINDOW_decl;

// ---- INTERESTCALCWINDOW ----------------------------------------------------------------------

Value INTERESTCALCWINDOW::INIT(rt::Args a) {
    // The controls are fetched by symbol from here on, so begin comes first and finish comes after
    // fonts, radio values and field specs have been set.
    begin(iw::kWindow, a);
    const Value bold = ui::bold_font(8);
    for (const ui::ControlDecl& c : iw::kControls)
        if (c.kind == gui::ControlKind::Text || c.kind == gui::ControlKind::GroupBox)
            rt::assign(formkit::ctl(*this, rt::Symbol(c.member)), gui::msg::FONT(), bold);
    // Pairs each radio button with the one-letter value its group stands for. The group then reads
    // and writes like a single field: choosing Annual makes ODCMIHBASIS yield "A", and that letter
    // is what the header row stores.
    rt::send(formkit::ctl(*this, names::INTERESTCALCWINDOW::Ctl::ODCMIHBASIS()), gui::msg::FILLUSING(),
             {Value(rt::Array{
                 Value(rt::Array{formkit::ctl(*this, names::INTERESTCALCWINDOW::Ctl::OCCRBMONTHLY()), Value("M")}),
                 Value(rt::Array{formkit::ctl(*this, names::INTERESTCALCWINDOW::Ctl::OCCRBANNUAL()), Value("A")})})});
    // "B" is the value behind the button captioned All. TBINIT and statement() use the same letter
    // as their default, so the three places must agree.
    rt::send(formkit::ctl(*this, names::INTERESTCALCWINDOW::Ctl::ODCMIHETYPE()), gui::msg::FILLUSING(),
             {Value(rt::Array{
                 Value(rt::Array{formkit::ctl(*this, names::INTERESTCALCWINDOW::Ctl::OCCCRTYPE()), Value("C")}),
                 Value(rt::Array{formkit::ctl(*this, names::INTERESTCALCWINDOW::Ctl::OCCDRTYPE()), Value("D")}),
                 Value(rt::Array{formkit::ctl(*this, names::INTERESTCALCWINDOW::Ctl::OCCALLTYPE()), Value("B")})})});
    ui::give_field_specs(*this, iw::kFields);
    // These two stay in the window though hidden, because the field bindings load and save the
    // numeric totals through them.
    for (const rt::Symbol& m :
         {names::INTERESTCALCWINDOW::Ctl::ODCMIHPRODUCT(), names::INTERESTCALCWINDOW::Ctl::ODCMIHINTEREST()})
        rt::send(formkit::ctl(*this, m), gui::msg::HIDE());
    finish(iw::kWindow, a);
    return Value();
}

// Reads the control and not the header row, so it also works for a statement that has not been
// stored yet. The cast drops any fraction.
int64_t INTERESTCALCWINDOW::number() {
    return static_cast<int64_t>(formkit::number(get(*this, names::INTERESTCALCWINDOW::Ctl::ODCMIHNO())));
}

// Collects the calculation's input from the controls as they stand, so edits not yet saved already
// count. Basis and type are trimmed before the empty test, which makes a field of blanks fall back
// to monthly and to all balances, the same defaults TBINIT gives a new statement.
interest::Statement INTERESTCALCWINDOW::statement() {
    interest::Statement s;
    s.number = number();
    s.account = rt::string_or_empty(get(*this, names::INTERESTCALCWINDOW::Ctl::ODCMIHACISNO()));
    s.from = formkit::day(get(*this, names::INTERESTCALCWINDOW::Ctl::ODCMIHDATEFROM()));
    s.upto = formkit::day(get(*this, names::INTERESTCALCWINDOW::Ctl::ODCMIHDATEUPTO()));
    s.rate = formkit::number(get(*this, names::INTERESTCALCWINDOW::Ctl::ODCMIHRATE()));
    s.basis = rt::alltrim(rt::string_or_empty(get(*this, names::INTERESTCALCWINDOW::Ctl::ODCMIHBASIS())));
    s.etype = rt::alltrim(rt::string_or_empty(get(*this, names::INTERESTCALCWINDOW::Ctl::ODCMIHETYPE())));
    if (s.basis.empty()) s.basis = "M";
    if (s.etype.empty()) s.etype = "B";
    return s;
}

// Keeps the two forms of each total in step: the raw number goes to the hidden, bound control that
// TBUPDATE saves, and the formatted text goes to the read-only one on screen. Setting only one of
// them would let the stored and the shown total drift apart.
void INTERESTCALCWINDOW::show_totals(double product, double interest_total) {
    formkit::put(*this, names::INTERESTCALCWINDOW::Ctl::ODCMIHPRODUCT(), Value(product));
    formkit::put(*this, names::INTERESTCALCWINDOW::Ctl::ODCMIHINTEREST(), Value(interest_total));
    formkit::put(*this, names::INTERESTCALCWINDOW::Ctl::ODCTIHPRODUCT(), Value(interest::total_text(product)));
    formkit::put(*this, names::INTERESTCALCWINDOW::Ctl::ODCTIHINTEREST(), Value(interest::total_text(interest_total)));
}

// The tables, the detail window's class and the browser's columns are all set before the base
// class's POSTINIT is called. Lookup lists are created after it.
Value INTERESTCALCWINDOW::POSTINIT(rt::Args a) {
    ISDETAIL = true;
    // The flag is taken only when a fourth argument is given and is an object that offers it;
    // otherwise LBANKRECON keeps the value it had. It must be settled before the ledger is opened
    // below, since it picks which one.
    if (a[3].is_object() && rt::is_access(*a[3].object_value(), ::names::INTERESTCALCWINDOW::Msg::LBANKRECON()))
        LBANKRECON = rt::is_true(rt::access(a[3], ::names::INTERESTCALCWINDOW::Msg::LBANKRECON()));
    // Opens a table in the given order and puts it on its first row. If no table results, the
    // value is still returned as it is, and later calls to served() turn it into null.
    auto open = [](const rt::Symbol& cls, const core::Order& order) {
        Value t(tables::open_table(cls, {Value(), Value(true), Value(), Value(), order.value()}));
        if (DBFSERVER* s = served(t)) s->go_top();
        return t;
    };
    // This order is the one by which field_at and TBVALIDATERECORD seek an account code, so
    // changing it would break both lookups.
    ACCOUNT = open(::names::tables_accounts::cls::ACCOUNT(), names::ACCOUNT::Tag::AC_SR());
    SCHEDULE = open(names::tables_accounts::cls::SCHEDULE(), names::SCHEDULE::Tag::SC_SR());
    // One member holds either ledger. INTEREST_DETAIL passes it on without asking which was
    // opened, so both tables have to suit the line builder.
    GRLEDGER = LBANKRECON ? open(::names::tables_accounts::cls::BLEDGER(), names::BLEDGER::Tag::BGL_AC())
                          : open(::names::tables_accounts::cls::GRLEDGER(), names::GRLEDGER::Tag::GL_AC());
    IDETAIL = open(names::tables_accounts::cls::IDETAIL(), names::IDETAIL::Tag::ID_SR());
    TBDETAILWINDOWSYM = Value(::names::accounts_windows_interest::cls::INTERESTCALCDETAILWINDOW());
    TBDETAILBROWSER = formkit::ctl(*this, names::INTERESTCALCWINDOW::Ctl::ODCINTERESTCALCDETAILBROWSER());
    if (IDETAIL.is_object()) ui::use_columns(TBDETAILBROWSER, IDETAIL, iw::kLineColumns);
    Value r = ui::TBFORM::POSTINIT(a);
    // The name lookups share the list of the code lookup.
    if (rt::is_class(::names::accounts_windows_masters::cls::SCHEDULEBROWSER()))
        rt::send(formkit::ctl(*this, names::INTERESTCALCWINDOW::Ctl::ODCMIHSCNAME()),
                 ::names::reports::msg::CREATETABLE());
    // Order matters here: the code lookup creates its table first, because that table is then read
    // back through TBTABLE and handed to the name lookup. The class test skips the step when the
    // account browser class is not present in the program.
    if (rt::is_class(::names::accounts_windows_masters::cls::ACCOUNTBROWSER())) {
        rt::send(formkit::ctl(*this, names::INTERESTCALCWINDOW::Ctl::ODCMIHACISNO()),
                 ::names::reports::msg::CREATETABLE());
        rt::send(formkit::ctl(*this, names::INTERESTCALCWINDOW::Ctl::ODCMIHACNAME()),
                 ::names::reports::msg::CREATETABLE(),
                 {rt::access(formkit::ctl(*this, names::INTERESTCALCWINDOW::Ctl::ODCMIHACISNO()),
                             ::names::accounts::var::TBTABLE())});
    }
    return r;
}

// Puts the same key at both ends of the scope, so for statement 12 only rows whose key is that of
// 12 remain visible. Loops that run from go_top to eof depend on this to stay within one
// statement. The number comes from the control, so that must be filled before this is called.
Value INTERESTCALCWINDOW::SETSCOPE(rt::Args a) {
    if (IDETAIL.is_object()) {
        const Value key(interest::line_key(number()));
        rt::assign(IDETAIL, dbf::msg::ORDERTOPSCOPE(), key);
        rt::assign(IDETAIL, dbf::msg::ORDERBOTTOMSCOPE(), key);
        // Moving to the top brings the record pointer inside the new scope before the browser
        // repaints from it.
        rt::send(IDETAIL, dbf::msg::GOTOP());
        rt::send(TBDETAILBROWSER, gui::msg::REFRESH());
    }
    return ui::TBFORM::SETSCOPE(a);
}

// Fills the controls for a new statement. Nothing is stored here; the header row is written later,
// at the latest when INTEREST_DETAIL has to add the first line.
Value INTERESTCALCWINDOW::TBINIT(rt::Args a) {
    // The number can be typed only while the statement is new; TBREAD locks it again, since stored
    // lines are found by it.
    formkit::enable(*this, names::INTERESTCALCWINDOW::Ctl::ODCMIHNO(), true);
    // The block turns a header row into the number that follows it: a row numbered 41 yields 42.
    // The IH_SR order is passed along so that the sequence runs by statement number.
    Value next = GENSEQNO(
        server_value(), Value(rt::make_block([](rt::Args b) {
            return Value(formkit::number(rt::send(b[0], dbf::msg::FIELDGET(), {Value(names::IHEADER::Fld::IHNO())})) +
                         1);
        })),
        names::IHEADER::Tag::IH_SR());
    // The lower bound makes numbering start at 1 even when the generator gives zero or nothing
    // numeric comes back.
    formkit::put(*this, names::INTERESTCALCWINDOW::Ctl::ODCMIHNO(), Value(std::max(1.0, formkit::number(next))));
    formkit::put(*this, names::INTERESTCALCWINDOW::Ctl::ODCMIHDATE(), Value::date(util::current_date()));
    formkit::put(*this, names::INTERESTCALCWINDOW::Ctl::ODCMIHBASIS(), Value("M"));
    // Zero stands for no schedule throughout the form: TBREAD then leaves the name blank and
    // FILTERACCOUNT lifts the filter.
    formkit::put(*this, names::INTERESTCALCWINDOW::Ctl::ODCMIHSCISNO(), Value(0));
    formkit::put(*this, names::INTERESTCALCWINDOW::Ctl::ODCMIHSCNAME(), Value(std::string(40, ' ')));
    // Seven blanks match the width to which TBVALIDATERECORD pads the code before it seeks.
    formkit::put(*this, names::INTERESTCALCWINDOW::Ctl::ODCMIHACISNO(), Value(std::string(7, ' ')));
    formkit::put(*this, names::INTERESTCALCWINDOW::Ctl::ODCMIHACNAME(), Value(std::string(40, ' ')));
    formkit::put(*this, names::INTERESTCALCWINDOW::Ctl::ODCMPLACE(), Value(std::string()));
    // The period starts at the configured start date when that setting holds a date, and otherwise
    // at today, so the control receives a date either way.
    const Value start = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::SDATE());
    formkit::put(*this, names::INTERESTCALCWINDOW::Ctl::ODCMIHDATEFROM(),
                 start.is_date() ? start : Value::date(util::current_date()));
    formkit::put(*this, names::INTERESTCALCWINDOW::Ctl::ODCMIHDATEUPTO(), Value::date(util::current_date()));
    formkit::put(*this, names::INTERESTCALCWINDOW::Ctl::ODCMIHRATE(), Value(0.0));
    show_totals(0, 0);
    formkit::put(*this, names::INTERESTCALCWINDOW::Ctl::ODCMIHETYPE(), Value("B"));
    return ui::TBFORM::TBINIT(a);
}

// Bound fields come first, then the values derived from them. The account code must be in its
// control before GETCUSTDTLS runs, because that method reads the control to find the station.
Value INTERESTCALCWINDOW::TBREAD(rt::Args a) {
    formkit::enable(*this, names::INTERESTCALCWINDOW::Ctl::ODCMIHNO(), false);
    Value s = server_value();
    ui::read_fields(*this, iw::kFields, s);
    const Value code = rt::send(s, dbf::msg::FIELDGET(), {Value(names::IHEADER::Fld::IHACISNO())});
    formkit::put(*this, names::INTERESTCALCWINDOW::Ctl::ODCMIHACISNO(), code);
    formkit::put(*this, names::INTERESTCALCWINDOW::Ctl::ODCMIHACNAME(),
                 Value(field_at(ACCOUNT, code, names::ACCOUNT::Fld::ACNAME())));
    // A schedule of zero skips the seek altogether and shows an empty name; a code that is not
    // found gives the same result through field_at.
    const Value schedule = rt::send(s, dbf::msg::FIELDGET(), {Value(names::IHEADER::Fld::IHSCISNO())});
    formkit::put(*this, names::INTERESTCALCWINDOW::Ctl::ODCMIHSCNAME(),
                 Value(formkit::number(schedule) != 0 ? field_at(SCHEDULE, schedule, ::names::SCHEDULE::Fld::SCNAME())
                                                      : std::string()));
    GETCUSTDTLS({});
    // The bound read has just loaded the stored totals into the hidden controls. They are passed
    // back through show_totals so that the visible text is formatted from them.
    show_totals(formkit::number(get(*this, names::INTERESTCALCWINDOW::Ctl::ODCMIHPRODUCT())),
                formkit::number(get(*this, names::INTERESTCALCWINDOW::Ctl::ODCMIHINTEREST())));
    return ui::TBFORM::TBREAD(a);
}

// Writes the controls into the header row before the base class's TBUPDATE takes over. The account
// code follows by hand because it is not among the bindings.
Value INTERESTCALCWINDOW::TBUPDATE(rt::Args a) {
    Value s = server_value();
    ui::write_fields(*this, iw::kFields, s);
    rt::send(s, dbf::msg::FIELDPUT(),
             {Value(names::IHEADER::Fld::IHACISNO()), get(*this, names::INTERESTCALCWINDOW::Ctl::ODCMIHACISNO())});
    return ui::TBFORM::TBUPDATE(a);
}

// Answers with an empty string when the record may be saved and with the message otherwise, having
// moved the focus to the control at fault. Checks run from account to rate, so only the first
// problem is reported.
Value INTERESTCALCWINDOW::TBVALIDATERECORD(rt::Args) {
    const std::string code =
        rt::alltrim(rt::string_or_empty(get(*this, names::INTERESTCALCWINDOW::Ctl::ODCMIHACISNO())));
    if (code.empty()) {
        formkit::focus(*this, names::INTERESTCALCWINDOW::Ctl::ODCMIHACISNO());
        return Value("Empty Account");
    }
    core::TableOf<::ACCOUNT>* accounts = served(ACCOUNT);
    // Trimming and padding again gives the key its full width whatever was typed: "AB1" is sought
    // as "AB1" followed by four blanks.
    if (!accounts || !accounts->seek(Value(rt::padr(code, 7)), false)) {
        formkit::focus(*this, names::INTERESTCALCWINDOW::Ctl::ODCMIHACISNO());
        return Value("Invalid Account");
    }
    // A rate of exactly zero is treated as not filled in, which is also the value TBINIT puts
    // there.
    if (formkit::number(get(*this, names::INTERESTCALCWINDOW::Ctl::ODCMIHRATE())) == 0) {
        formkit::focus(*this, names::INTERESTCALCWINDOW::Ctl::ODCMIHRATE());
        return Value("Empty Interest Rate");
    }
    return Value("");
}

// Looks up the station through an account table opened just for this call, so the shared ACCOUNT
// table keeps its row. If the table does not open or the code is not found, field_at returns an
// empty string and the old station is cleared. The table is closed again before returning.
Value INTERESTCALCWINDOW::GETCUSTDTLS(rt::Args) {
    Value fresh(tables::open_table(::names::tables_accounts::cls::ACCOUNT(),
                                   {Value(), Value(true), Value(true), Value(), ::names::ACCOUNT::Tag::AC_SR()}));
    formkit::put(*this, names::INTERESTCALCWINDOW::Ctl::ODCMPLACE(),
                 Value(field_at(fresh, get(*this, names::INTERESTCALCWINDOW::Ctl::ODCMIHACISNO()),
                                names::ACCOUNT::Fld::ACSTATION())));
    if (DBFSERVER* t = served(fresh)) t->CLOSE();
    return Value(true);
}

// Takes the value being validated from the argument, or from the control when called without one.
// An unknown code is answered with a message and reset to zero with a blank name; a known one
// fills in the name.
Value INTERESTCALCWINDOW::TBVALID_MIHSCISNO(rt::Args a) {
    const Value typed = a[0].is_nil() ? get(*this, names::INTERESTCALCWINDOW::Ctl::ODCMIHSCISNO()) : a[0];
    const double n = formkit::number(typed);
    if (n != 0) {
        core::TableOf<::SCHEDULE>* s = served(SCHEDULE);
        if (!s || !s->seek(Value(n), false)) {
            core::ui().error_box(Value(this), "Schedule Code Doesn't Exist");
            formkit::put(*this, names::INTERESTCALCWINDOW::Ctl::ODCMIHSCISNO(), Value(0));
            formkit::put(*this, names::INTERESTCALCWINDOW::Ctl::ODCMIHSCNAME(), Value(std::string(40, ' ')));
            return Value(true);
        }
        // The seek above left the table on the matching row, so the name can be read without a
        // second lookup.
        formkit::put(*this, names::INTERESTCALCWINDOW::Ctl::ODCMIHSCNAME(),
                     Value(tables::field_text(*s, ::names::SCHEDULE::Fld::SCNAME())));
    } else {
        formkit::put(*this, names::INTERESTCALCWINDOW::Ctl::ODCMIHSCNAME(), Value(std::string(40, ' ')));
    }
    // Comes last so that the account names offered follow the schedule now in force, including
    // none.
    FILTERACCOUNT({});
    return Value(true);
}

// The picked code is put into its control before FILTERACCOUNT is called, because the filter is
// built from that control. Without a picked row the code stays as it was and the filter is simply
// built again.
Value INTERESTCALCWINDOW::TBSLEVALID_MIHSCNAME(rt::Args) {
    if (core::TableOf<::SCHEDULE>* s = picked_row(*this, names::INTERESTCALCWINDOW::Ctl::ODCMIHSCNAME()))
        formkit::put(*this, names::INTERESTCALCWINDOW::Ctl::ODCMIHSCISNO(), s->get(::names::SCHEDULE::Fld::SCISNO()));
    FILTERACCOUNT({});
    return Value(true);
}

// Limits the account name lookup to the chosen schedule: code 5 gives the filter "ACSCISNO==5",
// while 0 passes nil in place of a condition. A control that does not accept a filter is left
// alone.
Value INTERESTCALCWINDOW::FILTERACCOUNT(rt::Args) {
    const long n = static_cast<long>(formkit::number(get(*this, names::INTERESTCALCWINDOW::Ctl::ODCMIHSCISNO())));
    Value names = formkit::ctl(*this, names::INTERESTCALCWINDOW::Ctl::ODCMIHACNAME());
    if (names.is_object() && rt::is_assign(*names.object_value(), dbf::msg::FILTER()))
        rt::assign(names, dbf::msg::FILTER(), n == 0 ? Value() : Value("ACSCISNO==" + std::to_string(n)));
    return Value(true);
}

// The picked row supplies the name, and the station is then found from the code held in the
// control. GETCUSTDTLS runs even without a picked row, so a typed code also refreshes the station.
Value INTERESTCALCWINDOW::TBSLEVALID_MIHACISNO(rt::Args) {
    if (core::TableOf<::ACCOUNT>* s = picked_row(*this, names::INTERESTCALCWINDOW::Ctl::ODCMIHACISNO()))
        formkit::put(*this, names::INTERESTCALCWINDOW::Ctl::ODCMIHACNAME(),
                     Value(tables::field_text(*s, names::ACCOUNT::Fld::ACNAME())));
    GETCUSTDTLS({});
    return Value(true);
}

// Works the other way round from the code lookup: the name's picked row supplies both code and
// station, so no extra table needs to be opened. A name of nothing but blanks clears the station
// and ends there.
Value INTERESTCALCWINDOW::TBSLEVALID_MIHACNAME(rt::Args a) {
    const Value v = a[0].is_nil() ? get(*this, names::INTERESTCALCWINDOW::Ctl::ODCMIHACNAME()) : a[0];
    if (rt::alltrim(rt::string_or_empty(v)).empty()) {
        formkit::put(*this, names::INTERESTCALCWINDOW::Ctl::ODCMPLACE(), Value(std::string()));
        return Value(true);
    }
    if (core::TableOf<::ACCOUNT>* s =
            picked_row(*this, names::INTERESTCALCWINDOW::Ctl::ODCMIHACNAME())) {
        formkit::put(*this, names::INTERESTCALCWINDOW::Ctl::ODCMIHACISNO(), s->get(names::ACCOUNT::Fld::ACISNO()));
        formkit::put(*this, names::INTERESTCALCWINDOW::Ctl::ODCMPLACE(), s->get(names::ACCOUNT::Fld::ACSTATION()));
    }
    return Value(true);
}

// Each handle is reset to nil after closing, so served() gives null if anything asks for the table
// afterwards. This is done before the base class tears down the window.
Value INTERESTCALCWINDOW::DESTROY(rt::Args a) {
    for (Value* t : {&ACCOUNT, &SCHEDULE, &GRLEDGER, &IDETAIL}) {
        if (DBFSERVER* s = served(*t)) s->CLOSE();
        *t = Value();
    }
    return ui::TBFORM::DESTROY(a);
}

Value INTERESTCALCWINDOW::ADDTOOLBAR(rt::Args a) {
    // Wider than the usual 50 so that "Recreate" and "Date ±" fit the
    // program's bold captions.
    TBTBWIDTH = 56;
    Value r = ui::TBFORM::ADDTOOLBAR(a);
    // Refresh, Recreate and the date shift all change the statement's lines, so they are offered
    // neither when deleting nor when viewing. Each button carries the symbol of the method that
    // answers it.
    if (!LDELETEMODE && !LVIEWMODE) {
        TBTOOLBARADDGAP({});
        TBTOOLBARADD({Value("Refresh"), Value(::names::INTERESTCALCWINDOW::Msg::INTEREST_REFRESH()), Value("Refresh")});
        TBTOOLBARADD(
            {Value("Recreate"), Value(::names::INTERESTCALCWINDOW::Msg::INTEREST_RECREATE()), Value("Recreate")});
        TBTOOLBARADD({Value("Date \u00b1"), Value(::names::INTERESTCALCWINDOW::Msg::INTEREST_CHANGEDATE()),
                      Value("Date \u00b1")});
        TBTOOLBARSHOW({});
    }
    return r;
}

// Product and interest of the current line are worked out afresh from its balance, days and rate
// each time, with the basis now chosen in the header. Without lines, without a table behind the
// browser, or at end of file, both are shown as zero.
Value INTERESTCALCWINDOW::TBSHOW(rt::Args a) {
    double product = 0, line_interest = 0;
    core::TableOf<::IDETAIL>* lines = served(IDETAIL);
    const bool has_server = TBDETAILBROWSER.is_object() && rt::access(TBDETAILBROWSER, gui::msg::SERVER()).is_object();
    if (lines && has_server && detail_count() > 0 && !lines->eof()) {
        const std::string basis = statement().basis;
        product = interest::line_product(
            formkit::number(lines->get(::names::IDETAIL::Fld::IDBALANCE())),
            static_cast<int64_t>(formkit::number(lines->get(::names::IDETAIL::Fld::IDDAYS()))), basis);
        // Interest is derived from the product just calculated, and both take the same basis;
        // mixing the two bases would give a meaningless figure.
        line_interest =
            interest::line_interest(product, formkit::number(lines->get(::names::IDETAIL::Fld::IDRATE())), basis);
    }
    char buf[32];
    // The product is rounded to a whole number for display, so 1234.6 shows as 1235, while the
    // unrounded value went into the interest.
    std::snprintf(buf, sizeof buf, "%.0f", product);
    formkit::put(*this, names::INTERESTCALCWINDOW::Ctl::ODCIDPRODUCT(), Value(std::string(buf)));
    formkit::put(*this, names::INTERESTCALCWINDOW::Ctl::ODCIDINTEREST(), Value(line_figure(line_interest)));
    return ui::TBFORM::TBSHOW(a);
}

// Hands the ledger, the accounts and the form's current input to the line builder, and returns
// false at once if one of the three tables is not open. The result tells only whether the builder
// delivered; totals are left to INTR_CALC.
Value INTERESTCALCWINDOW::INTEREST_DETAIL(rt::Args) {
    core::TableOf<::IDETAIL>* lines = served(IDETAIL);
    core::TableOf<::GRLEDGER>* ledger = served(GRLEDGER);
    core::TableOf<::ACCOUNT>* accounts = served(ACCOUNT);
    if (!lines || !ledger || !accounts) return Value(false);
    // Holds a reference to the window for the length of the call, since storing the header runs
    // further form code from inside the builder.
    rt::Ref<INTERESTCALCWINDOW> keep(this);
    const Value start = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::SDATE());
    const Value eps = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::EPSILON(), Value(0.01));
    // A new statement's header row is stored before its first line.
    auto store_header = [this] {
        // A header that is already stored needs nothing. Otherwise TBAPPEND must both report
        // success and clear APPENDRECORD; if either is lacking, the builder is told the header is
        // not there, so that lines are not left without one.
        if (!APPENDRECORD) return true;
        return rt::is_true(TBAPPEND({})) && !APPENDRECORD;
    };
    // The tolerance has to be positive, so a setting of zero or below is replaced by 0.01, the
    // value also used when the setting is absent. INTR_CALC applies the same rule, and the two
    // should stay alike.
    const auto built = interest::build_lines(*lines, *ledger, *accounts, statement(), formkit::day(start),
                                             formkit::number(eps) > 0 ? formkit::number(eps) : 0.01, store_header);
    return Value(built.has_value());
}

// Calculates over the lines and shows the totals only when the calculation returns some. On
// failure the totals already on screen are left untouched.
Value INTERESTCALCWINDOW::INTR_CALC(rt::Args) {
    core::TableOf<::IDETAIL>* lines = served(IDETAIL);
    if (!lines) return Value(false);
    const Value eps = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::EPSILON(), Value(0.01));
    const auto totals =
        interest::calculate(*lines, statement(), formkit::number(eps) > 0 ? formkit::number(eps) : 0.01);
    if (!totals) return Value(false);
    show_totals(totals->product, totals->interest);
    return Value(true);
}

// The order carries the result: lines must exist before they are calculated, and the scope must be
// set before they are counted. The outcomes of the first two steps are not tested, so the rest of
// the display is brought up to date whatever they return.
Value INTERESTCALCWINDOW::INTEREST_REFRESH(rt::Args) {
    rt::Ref<INTERESTCALCWINDOW> keep(this);
    INTEREST_DETAIL({});
    INTR_CALC({});
    SETSCOPE({Value(true)});
    int count = 0;
    if (core::TableOf<::IDETAIL>* lines = served(IDETAIL))
        for (lines->go_top(); !lines->eof(); lines->skip(1)) ++count;
    // Has to be set before TBSHOW below, which shows zeros as long as the detail count is zero.
    set_detail_count(count);
    if (count > 0) enable_button(Button::Cancel, false);
    // The header as stored, under the totals just calculated.
    rt::send(server_value(), dbf::msg::SKIP(), {Value(0)});
    // Counting ran the table to end of file, where TBSHOW would find no current line. Going to the
    // last row gives it one and lets the browser repaint around it.
    rt::send(IDETAIL, dbf::msg::GOBOTTOM());
    rt::send(TBDETAILBROWSER, gui::msg::REFRESH());
    TBSHOW({});
    return Value(true);
}

// Removes the statement's lines and sets count, line figures and totals to zero to match. It does
// not build new lines itself: Refresh does that from the emptied state.
Value INTERESTCALCWINDOW::INTEREST_RECREATE(rt::Args) {
    if (core::TableOf<::IDETAIL>* lines = served(IDETAIL)) interest::clear_lines(*lines, number());
    set_detail_count(0);
    formkit::put(*this, names::INTERESTCALCWINDOW::Ctl::ODCIDPRODUCT(), Value("0"));
    formkit::put(*this, names::INTERESTCALCWINDOW::Ctl::ODCIDINTEREST(), Value(line_figure(0)));
    show_totals(0, 0);
    SETSCOPE({Value(true)});
    return Value(true);
}

// Asks for a series and a number of days and passes them with the statement number to shift_dates.
// The dialog's controls are read after SHOW returns but before the dialog is destroyed, as their
// values are needed from the living window.
Value INTERESTCALCWINDOW::INTEREST_CHANGEDATE(rt::Args) {
    rt::Ref<INTERESTCALCWINDOW> keep(this);
    rt::Ref<INTERESTDATEWINDOW> dialog = rt::ref_cast<INTERESTDATEWINDOW>(
        rt::create(::names::accounts_windows_interest::cls::INTERESTDATEWINDOW(), {Value(this)}));
    if (!dialog) return Value(false);
    rt::send(*dialog, gui::msg::SHOW());
    if (dialog->OKPRESSED) {
        const std::string series = rt::string_or_empty(get(*dialog, names::INTERESTDATEWINDOW::Ctl::ODCMIHSERIES()));
        // The fraction is dropped before the range is applied: 12.7 becomes 12, -3 becomes 0 and
        // 1500 becomes 999.
        const double days = std::clamp(
            std::floor(formkit::number(get(*dialog, names::INTERESTDATEWINDOW::Ctl::ODCMIHDAYS()))), 0.0, 999.0);
        if (core::TableOf<::IDETAIL>* lines = served(IDETAIL))
            interest::shift_dates(*lines, number(), rt::upper(series), static_cast<int64_t>(days));
    }
    // The dialog may already be gone when SHOW returns, so it is destroyed only if still alive.
    if (dialog->alive()) dialog->destroy();
    SETSCOPE({Value(true)});
    return Value(true);
}

Value INTERESTCALCWINDOW::TBFORMAT(rt::Args a) { return ui::TBFORM::TBFORMAT(a); }

// The number control is enabled only for a new statement, so for a stored one the focus starts on
// the date instead.
Value INTERESTCALCWINDOW::TBSETFOCUS(rt::Args) {
    formkit::focus(
        *this, LAPPENDMODE ? names::INTERESTCALCWINDOW::Ctl::ODCMIHNO() : names::INTERESTCALCWINDOW::Ctl::ODCMIHDATE());
    return Value(true);
}

// Reports the statement as in use to the global table, keyed by machine, mode, the tag "INTR" and
// the number. Programs running without such a table carry on as if the call had succeeded.
Value INTERESTCALCWINDOW::TBFORMLOAD(rt::Args) {
    if (!GOGLOBALTABLE.is_object()) return Value(true);
    return rt::send(GOGLOBALTABLE, names::GLOBALTABLE::Msg::ADDREC(),
                    {Value(MACHINEID), Value(LAPPENDMODE), Value("INTR"), Value(static_cast<double>(number())),
                     formkit::ctl(*this, names::INTERESTCALCWINDOW::Ctl::ODCMIHNO())});
}

// Repeats the four leading values that TBFORMLOAD sent, so that the same entry is meant; a change
// to one call has to be made in the other.
Value INTERESTCALCWINDOW::TBFORMUNLOAD(rt::Args a) {
    if (!GOGLOBALTABLE.is_object()) return Value(true);
    return rt::send(
        GOGLOBALTABLE, names::GLOBALTABLE::Msg::DELREC(),
        {Value(MACHINEID), Value(LAPPENDMODE), Value("INTR"), Value(static_cast<double>(number())), a[0], Value("T")});
}

// A number must first be unique among the headers and then be accepted by the global table, whose
// answer decides. The typed value is used rather than the control's when it is passed in. If no
// global table exists, uniqueness alone is enough.
Value INTERESTCALCWINDOW::TBVALID_MIHNO(rt::Args a) {
    const Value typed = a[0].is_nil() ? get(*this, names::INTERESTCALCWINDOW::Ctl::ODCMIHNO()) : a[0];
    if (!UNIQUECHECKNEW(typed, formkit::ctl(*this, names::INTERESTCALCWINDOW::Ctl::ODCMIHNO()), server_value(),
                        names::IHEADER::Tag::IH_SR(), Value(true)))
        return Value(false);
    if (!GOGLOBALTABLE.is_object()) return Value(true);
    return Value(rt::is_true(rt::send(GOGLOBALTABLE, names::GLOBALTABLE::Msg::ADDREC(),
                                      {Value(MACHINEID), Value(false), Value("INTR"), Value(formkit::number(typed)),
                                       formkit::ctl(*this, names::INTERESTCALCWINDOW::Ctl::ODCMIHNO())})));
}

const rt::Class& INTERESTCALCWINDOW::static_class() {
    using W = INTERESTCALCWINDOW;
    // A function-local static, so the class is built on the first call and the same object is
    // returned afterwards. GLOBALSR gives the same "INTR" tag that the calls to the global table
    // send, and the two have to match.
    static const rt::Class& c =
        ui::window_class<W>("INTERESTCALCWINDOW", ui::TBFORM::static_class(), iw::kWindow)
            .declared()
            .access("GLOBALSR", std::function<Value(W&)>([](W&) { return Value("INTR"); }))
            .access("TBDETAILWINDOWATTOP", std::function<Value(W&)>([](W&) { return Value(true); }))
            .build();
    return c;
}

// ---- INTERESTCALCDETAILWINDOW ----------------------------------------------------------------

namespace idw = INTERESTCALCDETAILWINDOW_decl;

// Follows the same sequence as the header window: begin, then fonts and field specs, then finish.
// Only captions are made bold, so the edits keep the window's font.
Value INTERESTCALCDETAILWINDOW::INIT(rt::Args a) {
    begin(idw::kWindow, a);
    const Value bold = ui::bold_font(8);
    for (const ui::ControlDecl& c : idw::kControls)
        if (c.kind == gui::ControlKind::Text)
            rt::assign(formkit::ctl(*this, rt::Symbol(c.member)), gui::msg::FONT(), bold);
    ui::give_field_specs(*this, idw::kFields);
    finish(idw::kWindow, a);
    return Value();
}

Value INTERESTCALCDETAILWINDOW::POSTINIT(rt::Args a) { return ui::TBFORM::POSTINIT(a); }

// Prepares a new line: the bound controls are blanked first and then given suggestions from the
// statement. If the master window is not an interest statement, date and rate stay blank.
Value INTERESTCALCDETAILWINDOW::TBINIT(rt::Args a) {
    ui::blank_fields(*this, idw::kFields);
    // The latest effective date of the statement's lines; the lines stay on
    // the record they were on.
    auto* master = dynamic_cast<INTERESTCALCWINDOW*>(TBMASTERWINDOW.object_value());
    if (master) {
        if (core::TableOf<::IDETAIL>* lines = served(master->IDETAIL)) {
            // The scan moves the master's own line table, which its browser also shows, so the row
            // is remembered here and restored after the loop.
            const long at = lines->recno();
            // Zero means no date, so a line with an empty date cannot win and an empty statement
            // leaves the control blank. Day numbers 45000, 0 and 45010 give 45010. The loop sees
            // only this statement's lines because the master has scoped the table.
            int32_t latest = 0;
            for (lines->go_top(); !lines->eof(); lines->skip(1))
                latest = std::max(latest, formkit::day(lines->get(::names::IDETAIL::Fld::IDDATE())));
            lines->go_to(at);
            if (latest != 0)
                formkit::put(*this, names::INTERESTCALCDETAILWINDOW::Ctl::ODCMIDDATE(), Value::date(latest));
        }
        // A new line starts with the header's rate, which the user can change for this line alone.
        formkit::put(*this, names::INTERESTCALCDETAILWINDOW::Ctl::ODCMIDRATE(),
                     get(*master, names::INTERESTCALCWINDOW::Ctl::ODCMIHRATE()));
    }
    formkit::put(*this, names::INTERESTCALCDETAILWINDOW::Ctl::ODCMIDAMOUNT(), Value(0.0));
    formkit::focus(*this, names::INTERESTCALCDETAILWINDOW::Ctl::ODCMIDREFVNO());
    return ui::TBFORM::TBINIT(a);
}

Value INTERESTCALCDETAILWINDOW::TBREAD(rt::Args a) {
    ui::read_fields(*this, idw::kFields, server_value());
    formkit::focus(*this, names::INTERESTCALCDETAILWINDOW::Ctl::ODCMIDREFVNO());
    return ui::TBFORM::TBREAD(a);
}

// Saves the edited fields and stamps the line with the master's statement number. Without that
// number the row would fall outside the scope set by SETSCOPE and not appear in its statement.
Value INTERESTCALCDETAILWINDOW::TBUPDATE(rt::Args a) {
    Value s = server_value();
    ui::write_fields(*this, idw::kFields, s);
    if (auto* master = dynamic_cast<INTERESTCALCWINDOW*>(TBMASTERWINDOW.object_value()))
        rt::send(s, dbf::msg::FIELDPUT(),
                 {Value(::names::IDETAIL::Fld::IDIHNO()), Value(static_cast<double>(master->number()))});
    // For a line entered by hand, IDGLDATE starts out equal to the effective date. When an
    // existing line is edited the field is left alone, so it keeps its date even if the effective
    // date moves.
    if (LAPPENDMODE)
        rt::send(
            s, dbf::msg::FIELDPUT(),
            {Value(::names::IDETAIL::Fld::IDGLDATE()), get(*this, names::INTERESTCALCDETAILWINDOW::Ctl::ODCMIDDATE())});
    return ui::TBFORM::TBUPDATE(a);
}

// Follows the header's convention: an empty string means valid, and a message comes with the focus
// on the control concerned. Date, reference and amount are required; rate and particulars are not
// checked. A negative amount is accepted, as only zero counts as empty.
Value INTERESTCALCDETAILWINDOW::TBVALIDATERECORD(rt::Args) {
    if (formkit::day(get(*this, names::INTERESTCALCDETAILWINDOW::Ctl::ODCMIDDATE())) == 0) {
        formkit::focus(*this, names::INTERESTCALCDETAILWINDOW::Ctl::ODCMIDDATE());
        return Value("Empty Date");
    }
    if (rt::alltrim(rt::string_or_empty(get(*this, names::INTERESTCALCDETAILWINDOW::Ctl::ODCMIDREFVNO()))).empty()) {
        formkit::focus(*this, names::INTERESTCALCDETAILWINDOW::Ctl::ODCMIDREFVNO());
        return Value("Empty Ref.V.NO.");
    }
    if (formkit::number(get(*this, names::INTERESTCALCDETAILWINDOW::Ctl::ODCMIDAMOUNT())) == 0) {
        formkit::focus(*this, names::INTERESTCALCDETAILWINDOW::Ctl::ODCMIDAMOUNT());
        return Value("Empty Amount");
    }
    return Value("");
}

const rt::Class& INTERESTCALCDETAILWINDOW::static_class() {
    using W = INTERESTCALCDETAILWINDOW;
    static const rt::Class& c =
        ui::window_class<W>("INTERESTCALCDETAILWINDOW", ui::TBFORM::static_class(), idw::kWindow).build();
    return c;
}

// ---- INTERESTDATEWINDOW ----------------------------------------------------------------------

namespace datew = INTERESTDATEWINDOW_decl;

// Sets up the dialog without field bindings, so the days edit gets its number format by hand and
// both edits their starting values here.
Value INTERESTDATEWINDOW::INIT(rt::Args a) {
    begin(datew::kWindow, a);
    const Value bold = ui::bold_font(8);
    for (const ui::ControlDecl& c : datew::kControls)
        if (c.kind == gui::ControlKind::Text || c.kind == gui::ControlKind::PushButton)
            rt::assign(formkit::ctl(*this, rt::Symbol(c.member)), gui::msg::FONT(), bold);
    // Three digits, no more.
    rt::assign(formkit::ctl(*this, names::INTERESTDATEWINDOW::Ctl::ODCMIHDAYS()), dbf::msg::FIELDSPEC(),
               core::make_field_spec(::names::core::cls::NUMERIC3()));
    formkit::put(*this, names::INTERESTDATEWINDOW::Ctl::ODCMIHSERIES(), Value(std::string(3, ' ')));
    formkit::put(*this, names::INTERESTDATEWINDOW::Ctl::ODCMIHDAYS(), Value(0));
    finish(datew::kWindow, a);
    return Value();
}

// The flag is cleared before the dialog appears, so closing it by any way other than OK counts as
// a refusal. Centring also comes before the base SHOW, as the dialog has to be in place when it is
// displayed.
Value INTERESTDATEWINDOW::SHOW(rt::Args a) {
    OKPRESSED = false;
    SHOWINCENTER({});
    return ui::TBDIALOGWINDOW::SHOW({a[0]});
}

// Sets the flag before ending the dialog, because INTEREST_CHANGEDATE looks at the flag, and not
// at the value given to ENDDIALOG, once SHOW returns.
Value INTERESTDATEWINDOW::PBOK(rt::Args) {
    OKPRESSED = true;
    ENDDIALOG({Value(1)});
    return Value(true);
}

Value INTERESTDATEWINDOW::PBEXIT(rt::Args) {
    OKPRESSED = false;
    ENDDIALOG({Value(0)});
    return Value(true);
}

const rt::Class& INTERESTDATEWINDOW::static_class() {
    using W = INTERESTDATEWINDOW;
    static const rt::Class& c =
        ui::window_class<W>("INTERESTDATEWINDOW", ui::TBDIALOGWINDOW::static_class(), datew::kWindow)
            .declared()
            .build();
    return c;
}
