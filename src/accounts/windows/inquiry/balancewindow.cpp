/*
 * Builds the balance inquiry window and runs its cycle between typing a query and showing a
 * result. INIT dresses the controls declared in the tables below, and POSTINIT opens the schedule
 * and account tables and binds the grid. SHOWDETAILS then turns the edits into a BalanceQuery,
 * filters ACCOUNTS with it and hands the totals to UPDATEFOOTER, or clears everything again
 * through CLEARWINDOW. The state of the cycle is kept in the button's caption, and the grid, the
 * footer, INQUIRE and PBPRINT work on the one ACCOUNTS table with its current filter. DESTROY
 * closes both tables before the base class takes the window down.
 */
#include "accounts/windows/inquiry/balancewindow.h"

#include "accounts/inquiry/balancequery.h"
#include "accounts/names.var.h"
#include "accounts/windows/daybooks/daybooks.names.h"
#include "accounts/windows/inquiry/balancewindow.names.h"
#include "accounts/windows/inquiry/inquirytran.names.h"
#include "accounts/windows/inquiry/names.cls.h"
#include "accounts/windows/inquiry/names.msg.h"
#include "accounts/windows/names.msg.h"
#include "accounts/windows/names.value.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/fieldtypes.h"
#include "core/names.cls.h"
#include "core/tableof.h"
#include "platform/dbf/messages.h"
#include "platform/gui/event.h"
#include "platform/gui/grid.names.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/names.cls.h"
#include "platform/gui/values.names.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "reports/names.msg.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/kit/attached.h"
#include "tables/kit/byname.h"
#include "tables/kit/values.h"
#include "ui/classdef.h"
#include "ui/controls/names.cls.h"
#include "ui/dialogs/paramwin.h"
#include "ui/formdecl.h"
#include "ui/grid/browser.h"
#include "ui/grid/names.cls.h"
#include "ui/lookups/names.cls.h"
#include "ui/windecl.h"
#include "util/context.h"
#include "util/words.h"

namespace grc = names::ui_grid::cls;
namespace lkc = names::ui_lookups::cls;
namespace uic = names::ui_controls::cls;

using rt::Value;

namespace INQUIREBALANCEWINDOW_decl {

using gui::ControlKind;
// The horizontal scroll style lets a text longer than the edit be typed in full.
constexpr uint32_t kEdit = gui::ES_AUTOHSCROLL | gui::WS_BORDER;

// The position holds x, y, width and height. The four balance columns start at x 46, 114, 182 and
// 250, each 64 wide with a gap of 4, so a heading, its lower bound and its upper bound stand under
// one another. The second string is the name by which the code below finds the control, so it must
// agree with the symbols in the Ctl scope. ODCMACISNO and ODCMSCISNO at the end hold the codes
// behind the two name lookups, and INIT hides them.
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCFTACNAME", &uic::TBFIXEDTEXT, ControlKind::Text, "A/c Name: ", {4, 5, 40, 10}},
    {101,
     "ODCMACNAME",
     &lkc::EACCOUNTNAMESLE,
     ControlKind::Edit,
     "",
     {46, 4, 150, 12},
     kEdit | gui::ES_UPPERCASE,
     "Account Name"},
    {102, "ODCFTSCHNAME", &uic::TBFIXEDTEXT, ControlKind::Text, "Schedule:", {204, 5, 40, 10}},
    {103,
     "ODCMSCNAME",
     &lkc::ESCHEDULENAMESLE,
     ControlKind::Edit,
     "",
     {246, 4, 150, 12},
     kEdit | gui::ES_UPPERCASE,
     "Schedule Name"},
    {104, "ODCFTSTATION", &uic::TBFIXEDTEXT, ControlKind::Text, "Station: ", {4, 21, 40, 10}},
    {105,
     "ODCMSTATION",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {46, 20, 100, 12},
     kEdit | gui::ES_UPPERCASE,
     "Station"},
    {106, "ODCFTDRBAL", &uic::TBFIXEDTEXT, ControlKind::Text, "Dr. Balance", {46, 37, 64, 10}},
    {107, "ODCFTCRBAL", &uic::TBFIXEDTEXT, ControlKind::Text, "Cr. Balance", {114, 37, 64, 10}},
    {108, "ODCFTDROPBAL", &uic::TBFIXEDTEXT, ControlKind::Text, "Dr. Op. Bal.", {182, 37, 64, 10}},
    {109, "ODCFTCROPBAL", &uic::TBFIXEDTEXT, ControlKind::Text, "Cr. Op. Bal.", {250, 37, 64, 10}},
    {110, "ODCFTGTEQ", &uic::TBFIXEDTEXT, ControlKind::Text, ">=", {4, 50, 40, 10}},
    {111, "ODCMDRBAL1", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {46, 49, 64, 12}, kEdit, "Debit Balance From"},
    {112, "ODCMCRBAL1", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {114, 49, 64, 12}, kEdit, "Credit Balance From"},
    {113,
     "ODCMDROPBAL1",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {182, 49, 64, 12},
     kEdit,
     "Debit Opening From"},
    {114,
     "ODCMCROPBAL1",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {250, 49, 64, 12},
     kEdit,
     "Credit Opening From"},
    {115, "ODCFTLESSEQ", &uic::TBFIXEDTEXT, ControlKind::Text, "<=", {4, 65, 40, 10}},
    {116, "ODCMDRBAL2", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {46, 64, 64, 12}, kEdit, "Debit Balance UpTo"},
    {117, "ODCMCRBAL2", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {114, 64, 64, 12}, kEdit, "Credit Balance UpTo"},
    {118,
     "ODCMDROPBAL2",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {182, 64, 64, 12},
     kEdit,
     "Debit Opening UpTo"},
    {119,
     "ODCMCROPBAL2",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {250, 64, 64, 12},
     kEdit,
     "Credit Opening UpTo"},
    {120,
     "OCCSHOWDETAILS",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "S&how Details",
     {324, 48, 70, 14},
     0,
     "Show Details Button"},
    {121, "OCCINQUIRE", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&Inquire", {398, 48, 64, 14}, 0, "Inquire"},
    {122, "OCCPBPRINT", &uic::TBPUSHBUTTON, ControlKind::PushButton, "&Print", {324, 64, 70, 14}, 0, "Print"},
    {123, "OCCDESTROY", &uic::TBPUSHBUTTON, ControlKind::PushButton, "E&xit", {398, 64, 64, 14}, 0, "Exit"},
    {124, "ODCFTLINE1", &uic::TBFIXEDTEXT, ControlKind::Text, "", {0, 79, 466, 10}},
    {125, "ODCACCOUNTDETAIL", &grc::TBBROWSER, ControlKind::Custom, "", {2, 90, 462, 182}, 0, "bBrowser"},
    {126, "ODCFTLINE2", &uic::TBFIXEDTEXT, ControlKind::Text, "", {0, 273, 466, 10}},
    {127, "ODCMACISNO", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {404, 4, 28, 12}, kEdit},
    {128, "ODCMSCISNO", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {436, 4, 28, 12}, kEdit},
};
// The controls must fit in 466 by 284: the grid ends at 90 + 182 = 272 and the lower line starts
// at 273.
constexpr ui::WindowDecl kWindow{
    "InquireBalanceWindow", {0, 0, 466, 284}, "Inquire Account Balance", {"MS Sans Serif", 8}, kControls};

// POSTINIT fetches columns 1, 4, 5, 6 and 7 by their position here, so moving or inserting an
// entry means changing those numbers too. The balance columns name debit and credit members of the
// account, while INQUIRE reads the undivided fields ACOPBAL and ACCURBAL.
constexpr ui::ColumnDecl kColumns[] = {
    {"Account Name", &names::ACCOUNT::Fld::ACNAME, 25},      {"Schedule", &names::SCACCOUNT::Msg::ACSCNAME, 22},
    {"Station", &names::ACCOUNT::Fld::ACSTATION, 16},        {"Dr.Balance", &names::ACCOUNT::Msg::ACDRCURBAL, 15, 2},
    {"Cr.Balance", &names::ACCOUNT::Msg::ACCRCURBAL, 15, 2}, {"Dr.Op.Bal", &names::ACCOUNT::Msg::ACDROPBAL, 15, 2},
    {"Cr.Op.Bal", &names::ACCOUNT::Msg::ACCROPBAL, 15, 2},
};

// The eleven edits that are locked while a result shows. The entries are the functions that yield
// the symbols, not the symbols themselves, so the table can be constexpr and ENADISCONTROLS calls
// each one. The two hidden code fields are left out on purpose of staying disabled: listing them
// would let ENADISCONTROLS enable them.
constexpr rt::NameConstant kQueryEdits[] = {
    &::names::INQUIREBALANCEWINDOW::Ctl::ODCMACNAME,   &::names::INQUIREBALANCEWINDOW::Ctl::ODCMSCNAME,
    &::names::INQUIREBALANCEWINDOW::Ctl::ODCMSTATION,  &::names::INQUIREBALANCEWINDOW::Ctl::ODCMDRBAL1,
    &::names::INQUIREBALANCEWINDOW::Ctl::ODCMDRBAL2,   &::names::INQUIREBALANCEWINDOW::Ctl::ODCMCRBAL1,
    &::names::INQUIREBALANCEWINDOW::Ctl::ODCMCRBAL2,   &::names::INQUIREBALANCEWINDOW::Ctl::ODCMDROPBAL1,
    &::names::INQUIREBALANCEWINDOW::Ctl::ODCMDROPBAL2, &::names::INQUIREBALANCEWINDOW::Ctl::ODCMCROPBAL1,
    &::names::INQUIREBALANCEWINDOW::Ctl::ODCMCROPBAL2};
// The eight balance bounds, lower before upper. INIT gives them their numeric format and
// CLEARWINDOW sets them to zero; a new bound also needs an entry in kQueryEdits and a line in
// query().
const rt::Symbol kRanges[] = {
    ::names::INQUIREBALANCEWINDOW::Ctl::ODCMDRBAL1(),   ::names::INQUIREBALANCEWINDOW::Ctl::ODCMDRBAL2(),
    ::names::INQUIREBALANCEWINDOW::Ctl::ODCMCRBAL1(),   ::names::INQUIREBALANCEWINDOW::Ctl::ODCMCRBAL2(),
    ::names::INQUIREBALANCEWINDOW::Ctl::ODCMDROPBAL1(), ::names::INQUIREBALANCEWINDOW::Ctl::ODCMDROPBAL2(),
    ::names::INQUIREBALANCEWINDOW::Ctl::ODCMCROPBAL1(), ::names::INQUIREBALANCEWINDOW::Ctl::ODCMCROPBAL2()};
// The buttons and labels that INIT sets in bold; the edits and the grid keep their own font.
const rt::Symbol kBold[] = {
    ::names::INQUIREBALANCEWINDOW::Ctl::OCCSHOWDETAILS(), ::names::INQUIREBALANCEWINDOW::Ctl::OCCINQUIRE(),
    ::names::INQUIREBALANCEWINDOW::Ctl::OCCPBPRINT(),     ::names::INQUIREBALANCEWINDOW::Ctl::OCCDESTROY(),
    ::names::INQUIREBALANCEWINDOW::Ctl::ODCFTACNAME(),    ::names::INQUIREBALANCEWINDOW::Ctl::ODCFTSCHNAME(),
    ::names::INQUIREBALANCEWINDOW::Ctl::ODCFTSTATION(),   ::names::INQUIREBALANCEWINDOW::Ctl::ODCFTDRBAL(),
    ::names::INQUIREBALANCEWINDOW::Ctl::ODCFTCRBAL(),     ::names::INQUIREBALANCEWINDOW::Ctl::ODCFTDROPBAL(),
    ::names::INQUIREBALANCEWINDOW::Ctl::ODCFTCROPBAL(),   ::names::INQUIREBALANCEWINDOW::Ctl::ODCFTGTEQ(),
    ::names::INQUIREBALANCEWINDOW::Ctl::ODCFTLESSEQ()};

}  // namespace INQUIREBALANCEWINDOW_decl

namespace balancewindow_cpp {

// The helpers below go through this lookup and test its result with is_object, so a control that
// is not there is passed over.
Value ibw_ctl(rt::Object& w, const rt::Symbol& m) { return ui::control(w, m); }
// Gives an empty Value when the control is missing; query() then turns it into an empty string or
// a number like any other value.
Value ibw_value(rt::Object& w, const rt::Symbol& m) {
    Value c = ibw_ctl(w, m);
    return c.is_object() ? rt::access(c, gui::msg::VALUE()) : Value();
}
// Sets the value on the control directly. Nothing happens when the control is missing.
void ibw_set(rt::Object& w, const rt::Symbol& m, const Value& v) {
    if (Value c = ibw_ctl(w, m); c.is_object()) rt::assign(c, gui::msg::VALUE(), v);
}
// One call for both directions, so that callers can pass a condition instead of choosing the
// message.
void ibw_enable(rt::Object& w, const rt::Symbol& m, bool on) {
    if (Value c = ibw_ctl(w, m); c.is_object()) rt::send(c, on ? gui::msg::ENABLE() : gui::msg::DISABLE());
}
// Edits and message arguments arrive as untyped Values; this is the one place where the window
// turns them into numbers.
double ibw_num(const Value& v) { return tables::num(v); }

}  // namespace balancewindow_cpp

using namespace balancewindow_cpp;

// Works on the controls between begin and finish, and leaves the tables to POSTINIT.
Value INQUIREBALANCEWINDOW::INIT(rt::Args a) {
    using namespace INQUIREBALANCEWINDOW_decl;
    begin(kWindow, a);
    // One font object is made and shared by the controls in kBold. If it cannot be made, they keep
    // the font of the window declaration.
    Value bold(rt::create(names::platform_gui::cls::FONT(), {Value(), Value(8), Value("Microsoft Sans Serif")}));
    if (bold.is_object()) {
        rt::assign(bold, ::names::gui::FONT::Msg::BOLD(), Value(true));
        for (const rt::Symbol& m : kBold)
            if (Value c = ibw_ctl(*this, m); c.is_object()) rt::assign(c, gui::msg::FONT(), bold);
    }
    // The two separator lines are texts filled with 80 underscores, which is why their
    // declarations have an empty caption.
    for (const rt::Symbol& m :
         {names::INQUIREBALANCEWINDOW::Ctl::ODCFTLINE1(), names::INQUIREBALANCEWINDOW::Ctl::ODCFTLINE2()})
        if (Value c = ibw_ctl(*this, m); c.is_object()) rt::assign(c, gui::msg::CAPTION(), Value(std::string(80, '_')));
    // Length 13 with 2 decimals, the same for each bound.
    for (const rt::Symbol& m : kRanges)
        if (Value c = ibw_ctl(*this, m); c.is_object())
            rt::assign(c, dbf::msg::FIELDSPEC(),
                       core::make_field_spec(::names::core::cls::NUMERICFS(), {rt::Value(13), rt::Value(2)}));
    // Holds the code of the chosen account, seven characters wide; CLEARWINDOW blanks it with
    // seven spaces to match. It is hidden and disabled because TBSLEVALID_MACNAME fills it, not
    // the user.
    if (Value c = ibw_ctl(*this, names::INQUIREBALANCEWINDOW::Ctl::ODCMACISNO()); c.is_object()) {
        rt::assign(c, dbf::msg::FIELDSPEC(), core::make_field_spec(::names::core::cls::CHARACTER7()));
        rt::send(c, gui::msg::HIDE());
        rt::send(c, gui::msg::DISABLE());
    }
    // The same arrangement for the schedule, whose code is a number of up to three digits.
    if (Value c = ibw_ctl(*this, names::INQUIREBALANCEWINDOW::Ctl::ODCMSCISNO()); c.is_object()) {
        rt::assign(c, dbf::msg::FIELDSPEC(), core::make_field_spec(::names::core::cls::NUMERIC3()));
        rt::send(c, gui::msg::HIDE());
        rt::send(c, gui::msg::DISABLE());
    }
    finish(kWindow, a);
    return Value();
}

// Opens the tables first, lets the base class do its part, then binds the grid and shows an empty
// result with a zero footer.
Value INQUIREBALANCEWINDOW::POSTINIT(rt::Args a) {
    using namespace INQUIREBALANCEWINDOW_decl;
    // The fifth argument opens the schedule table in the order of its SC_SR tag; the four before
    // it are left empty.
    SCHEDULETBL = Value(tables::open_table(names::tables_accounts::cls::SCHEDULE(),
                                           {Value(), Value(), Value(), Value(), names::SCHEDULE::Tag::SC_SR()}));
    ACCOUNTS = Value(tables::open_table(names::tables_accounts::cls::SCACCOUNT(), {}));
    // The accounts get the schedule table before the grid is bound, since the grid's Schedule
    // column takes ACSCNAME from the account table and not from a field of its own.
    if (ACCOUNTS.is_object()) rt::assign(ACCOUNTS, names::DAYBOOKWINDOW::Msg::SCHEDULE(), SCHEDULETBL);
    Value r = ui::TBDATAWINDOW::POSTINIT(a);
    // There is no account to inquire into yet; SHOWDETAILS enables the button once a query has
    // run.
    ibw_enable(*this, names::INQUIREBALANCEWINDOW::Ctl::OCCINQUIRE(), false);
    Value grid = ibw_ctl(*this, names::INQUIREBALANCEWINDOW::Ctl::ODCACCOUNTDETAIL());
    if (grid.is_object() && ACCOUNTS.is_object()) {
        // The columns must exist before GETCOLUMN below can fetch them.
        ui::use_columns(grid, ACCOUNTS, kColumns);
        // Turns off moving and resizing of columns and resizing of rows. The footers depend on the
        // column positions and widths staying as declared.
        for (const rt::Symbol& s :
             {::names::gui::BBROWSER::Msg::COLUMNMOVE(), ::names::gui::BBROWSER::Msg::COLUMNRESIZE(),
              names::accounts_windows_inquiry::msg::ROWRESIZE()})
            ui::send_if(grid, s, {Value(false)});
        // The list starts empty and not with the whole chart. SHOWDETAILS has to lift this filter
        // before it applies its own, and CLEARWINDOW puts it back.
        rt::send(ACCOUNTS, dbf::msg::SETFILTER(), {Value(), Value("ACISNO=''")});
        // Moves the record pointer after the filter is set, so that the table does not stay on an
        // account the filter excludes.
        rt::send(ACCOUNTS, dbf::msg::GOTOP());
        // The positions count from 1 in the order of kColumns. The account count shares the footer
        // of the Account Name column. Without a grid or an account table these members stay empty
        // and UPDATEFOOTER skips them.
        TOTNOCOL = rt::send(grid, gui::msg::GETCOLUMN(), {Value(1)});
        CURDRBALCOL = rt::send(grid, gui::msg::GETCOLUMN(), {Value(4)});
        CURCRBALCOL = rt::send(grid, gui::msg::GETCOLUMN(), {Value(5)});
        OPDRBALCOL = rt::send(grid, gui::msg::GETCOLUMN(), {Value(6)});
        OPCRBALCOL = rt::send(grid, gui::msg::GETCOLUMN(), {Value(7)});
        rt::assign(grid, ::names::gui::BBROWSER::Msg::FOOTERHEIGHT(), Value(20));
    }
    // Comes after the columns are fetched, as UPDATEFOOTER writes into them.
    UPDATEFOOTER({Value(0), Value(0), Value(0), Value(0), Value(0)});
    // Asks each of the two name lookups to create its table. The validation methods later read the
    // chosen code from the lookup's TBSERVER.
    for (const rt::Symbol& m :
         {names::INQUIREBALANCEWINDOW::Ctl::ODCMACNAME(), names::INQUIREBALANCEWINDOW::Ctl::ODCMSCNAME()})
        if (Value c = ibw_ctl(*this, m); c.is_object()) ui::send_if(c, names::reports::msg::CREATETABLE());
    ui::SETCONTROLSIZE(Value(this), Value(true));
    return r;
}

// The caption is the window's only record of its state. The text must match the one SHOWDETAILS
// assigns, ampersand included; if the two differed, this would stay false and a second click would
// query again instead of clearing.
bool INQUIREBALANCEWINDOW::showing() {
    Value b = ibw_ctl(*this, names::INQUIREBALANCEWINDOW::Ctl::OCCSHOWDETAILS());
    return b.is_object() && rt::string_or_empty(rt::access(b, gui::msg::CAPTION())) == "C&hange";
}

// Reads the controls afresh at each call and changes nothing. SHOWDETAILS uses it for the filter
// and the totals, PBPRINT for the heading.
accounts::inquiry::BalanceQuery INQUIREBALANCEWINDOW::query() {
    accounts::inquiry::BalanceQuery q;
    // The account is taken by its code from the hidden field, not by the name on screen, so it
    // depends on TBSLEVALID_MACNAME having run after a choice.
    q.account = rt::string_or_empty(ibw_value(*this, names::INQUIREBALANCEWINDOW::Ctl::ODCMACISNO()));
    q.dr_cur_from = ibw_num(ibw_value(*this, names::INQUIREBALANCEWINDOW::Ctl::ODCMDRBAL1())),
    q.dr_cur_to = ibw_num(ibw_value(*this, names::INQUIREBALANCEWINDOW::Ctl::ODCMDRBAL2()));
    q.cr_cur_from = ibw_num(ibw_value(*this, names::INQUIREBALANCEWINDOW::Ctl::ODCMCRBAL1())),
    q.cr_cur_to = ibw_num(ibw_value(*this, names::INQUIREBALANCEWINDOW::Ctl::ODCMCRBAL2()));
    q.dr_op_from = ibw_num(ibw_value(*this, names::INQUIREBALANCEWINDOW::Ctl::ODCMDROPBAL1())),
    q.dr_op_to = ibw_num(ibw_value(*this, names::INQUIREBALANCEWINDOW::Ctl::ODCMDROPBAL2()));
    q.cr_op_from = ibw_num(ibw_value(*this, names::INQUIREBALANCEWINDOW::Ctl::ODCMCROPBAL1())),
    q.cr_op_to = ibw_num(ibw_value(*this, names::INQUIREBALANCEWINDOW::Ctl::ODCMCROPBAL2()));
    // The schedule code is a whole number, so the conversion from double loses nothing.
    // CLEARWINDOW leaves it at 0.
    q.schedule = static_cast<int>(ibw_num(ibw_value(*this, names::INQUIREBALANCEWINDOW::Ctl::ODCMSCISNO())));
    q.station = rt::string_or_empty(ibw_value(*this, names::INQUIREBALANCEWINDOW::Ctl::ODCMSTATION()));
    // The names are read as the text shown in the lookups, through TEXTVALUE, and travel in the
    // query beside the codes.
    if (Value c = ibw_ctl(*this, names::INQUIREBALANCEWINDOW::Ctl::ODCMACNAME()); c.is_object())
        q.account_name = rt::string_or_empty(rt::access(c, gui::msg::TEXTVALUE()));
    if (Value c = ibw_ctl(*this, names::INQUIREBALANCEWINDOW::Ctl::ODCMSCNAME()); c.is_object())
        q.schedule_name = rt::string_or_empty(rt::access(c, gui::msg::TEXTVALUE()));
    return q;
}

// One button drives both directions: showing() decides whether this click clears the old query or
// runs a new one.
Value INQUIREBALANCEWINDOW::SHOWDETAILS(rt::Args) {
    Value b = ibw_ctl(*this, names::INQUIREBALANCEWINDOW::Ctl::OCCSHOWDETAILS());
    if (showing()) {
        // The edits are enabled before the focus is set below, because a disabled control cannot
        // take the keyboard focus.
        ENADISCONTROLS({Value(true)});
        CLEARWINDOW({});
        if (b.is_object()) rt::assign(b, gui::msg::CAPTION(), Value("S&how Details"));
        if (Value c = ibw_ctl(*this, names::INQUIREBALANCEWINDOW::Ctl::ODCMACNAME()); c.is_object())
            rt::send(c, gui::msg::SETFOCUS());
        return Value(true);
    }
    DBFSERVER* a = tables::table_of(ACCOUNTS);
    // Without a table the caption and the edits stay as they are, so the window remains ready for
    // a query.
    if (!a) return Value(false);
    // Lifts the filter that keeps the list empty. When the query yields no filter text, none is
    // set afterwards and the whole chart is listed; without this step the list would stay empty in
    // that case.
    a->CLEARFILTER();
    // Read once, so that the filter and the totals rest on the same bounds.
    const accounts::inquiry::BalanceQuery q = query();
    const std::string f = accounts::inquiry::balance_filter(q);
    if (!f.empty()) a->SETFILTER(Value(), Value(f));
    const auto t = accounts::inquiry::balance_totals(*a, q);
    // The order is the one UPDATEFOOTER expects: count, debit current, credit current, debit
    // opening, credit opening. The count travels as a double like the amounts.
    UPDATEFOOTER(
        {Value(static_cast<double>(t.count)), Value(t.dr_cur), Value(t.cr_cur), Value(t.dr_op), Value(t.cr_op)});
    // The grid is refreshed after the filter and the totals are done, and then goes to the last
    // account listed.
    if (Value g = ibw_ctl(*this, names::INQUIREBALANCEWINDOW::Ctl::ODCACCOUNTDETAIL()); g.is_object()) {
        ui::send_if(g, gui::msg::REFRESH());
        ui::send_if(g, dbf::msg::GOBOTTOM());
    }
    ibw_enable(*this, names::INQUIREBALANCEWINDOW::Ctl::OCCINQUIRE(), true);
    // Locks the query while its result shows, so the edits still describe the list when PBPRINT
    // reads them for its heading.
    ENADISCONTROLS({Value(false)});
    if (b.is_object()) rt::assign(b, gui::msg::CAPTION(), Value("C&hange"));
    return Value(true);
}

// Takes exactly five values in the order count, debit current, credit current, debit opening,
// credit opening, and writes their formatted texts under the grid. A count of 2 becomes "Total :
// 2", and 1200.5 becomes "1200.50" padded on the left to the 15 characters of its column.
bool INQUIREBALANCEWINDOW::UPDATEFOOTER(rt::Args a) {
    accounts::inquiry::BalanceTotals t;
    t.count = static_cast<long>(ibw_num(a[0]));
    t.dr_cur = ibw_num(a[1]), t.cr_cur = ibw_num(a[2]), t.dr_op = ibw_num(a[3]), t.cr_op = ibw_num(a[4]);
    const auto f = accounts::inquiry::balance_footers(t);
    // Must stand in the same order as the texts in f, since the loop pairs them by index. A column
    // that was never fetched is empty and is skipped.
    const Value cols[] = {TOTNOCOL, CURDRBALCOL, CURCRBALCOL, OPDRBALCOL, OPCRBALCOL};
    for (int k = 0; k < 5; ++k)
        if (cols[k].is_object()) rt::assign(cols[k], names::gui::BDATACOLUMN::Msg::FOOTER(), Value(f[k]));
    // Asks the grid to redraw its footer, as the texts were changed on the columns and not on the
    // grid.
    ui::send_if(ibw_ctl(*this, names::INQUIREBALANCEWINDOW::Ctl::ODCACCOUNTDETAIL()),
                names::accounts_windows::msg::REDRAW(), {Value(names::accounts_windows::value::FOOTER())});
    return true;
}

// Returns the query, the list and the footer to their starting state. It leaves the caption and
// the enabling of the edits to SHOWDETAILS.
bool INQUIREBALANCEWINDOW::CLEARWINDOW(rt::Args) {
    using namespace INQUIREBALANCEWINDOW_decl;
    for (const rt::Symbol& m :
         {names::INQUIREBALANCEWINDOW::Ctl::ODCMACNAME(), names::INQUIREBALANCEWINDOW::Ctl::ODCMSCNAME(),
          names::INQUIREBALANCEWINDOW::Ctl::ODCMSTATION()})
        ibw_set(*this, m, Value(""));
    // The hidden codes have to be cleared along with the names. query() filters by them, so a code
    // left behind would still narrow the next query although its name looks empty.
    ibw_set(*this, names::INQUIREBALANCEWINDOW::Ctl::ODCMSCISNO(), Value(0));
    ibw_set(*this, names::INQUIREBALANCEWINDOW::Ctl::ODCMACISNO(), Value(std::string(7, ' ')));
    // A zero stands for no bound: with the upper debit bound at 0, an account with a debit of
    // 1200.50 is still listed.
    for (const rt::Symbol& m : kRanges) ibw_set(*this, m, Value(0));
    if (ACCOUNTS.is_object()) {
        // The filter is reset before the grid is refreshed below, so the grid draws the emptied
        // list.
        rt::send(ACCOUNTS, dbf::msg::SETFILTER(), {Value(), Value("ACISNO=''")});
        rt::send(ACCOUNTS, dbf::msg::GOTOP());
    }
    ui::send_if(ibw_ctl(*this, names::INQUIREBALANCEWINDOW::Ctl::ODCACCOUNTDETAIL()), gui::msg::REFRESH());
    UPDATEFOOTER({Value(0), Value(0), Value(0), Value(0), Value(0)});
    return true;
}

// The first argument, true or false, enables or disables the edits in kQueryEdits. The buttons are
// not touched, so Change stays within reach while the query is locked.
bool INQUIREBALANCEWINDOW::ENADISCONTROLS(rt::Args a) {
    for (auto m : INQUIREBALANCEWINDOW_decl::kQueryEdits) ibw_enable(*this, m(), rt::is_true(a[0]));
    return true;
}

// Works on the account at the table's current record, fills the new window's controls before
// showing it, and returns true whether or not a window was opened.
bool INQUIREBALANCEWINDOW::INQUIRE(rt::Args) {
    core::TableOf<ACCOUNT>* a = tables::table_of(ACCOUNTS);
    // An empty list leaves the table at its end, where there is no account to show.
    if (!a || a->eof()) return true;
    rt::Ref<rt::Object> w = rt::try_create(names::accounts_windows_inquiry::cls::INQUIRETRANWINDOW(), {owner()});
    if (!w) return true;
    Value tw(w);
    // The inquiry window has controls with the same names as this one for the account's name and
    // code. The name is disabled there, so that window stays with the account chosen here.
    if (Value c = rt::access(tw, ::names::INQUIREBALANCEWINDOW::Ctl::ODCMACNAME()); c.is_object()) {
        rt::send(c, gui::msg::DISABLE());
        rt::assign(c, gui::msg::VALUE(), a->get(names::ACCOUNT::Fld::ACNAME()));
    }
    if (Value c = rt::access(tw, ::names::INQUIREBALANCEWINDOW::Ctl::ODCMACISNO()); c.is_object())
        rt::assign(c, gui::msg::VALUE(), a->get(names::ACCOUNT::Fld::ACISNO()));
    // Nine digits before the point and two after it; both balances are turned into text with this
    // picture.
    const Value pic("999999999.99");
    if (Value c = rt::access(tw, names::INQUIRETRANWINDOW::Ctl::ODCMOPBAL()); c.is_object())
        rt::assign(c, gui::msg::VALUE(), Value(ACTTRANS(a->get(names::ACCOUNT::Fld::ACOPBAL()), pic)));
    if (Value c = rt::access(tw, names::INQUIRETRANWINDOW::Ctl::ODCMCURBAL()); c.is_object())
        rt::assign(c, gui::msg::VALUE(), Value(ACTTRANS(a->get(names::ACCOUNT::Fld::ACCURBAL()), pic)));
    // Done after the window has been created, so a failed creation leaves the button usable.
    // INQUIRYCLOSE enables it again.
    ibw_enable(*this, names::INQUIREBALANCEWINDOW::Ctl::OCCINQUIRE(), false);
    // The new window takes the size and place of this one before it is shown, so it opens right
    // over it.
    rt::assign(tw, gui::msg::SIZE(), SIZE_get());
    rt::assign(tw, gui::msg::ORIGIN(), ORIGIN_get());
    rt::send(tw, gui::msg::SHOW(), {Value(), Value(this)});
    return true;
}

// The counterpart of the disabling in INQUIRE. It leaves the query, the filter and the record
// pointer alone, so the list is as it was.
bool INQUIREBALANCEWINDOW::INQUIRYCLOSE(rt::Args) {
    ibw_enable(*this, names::INQUIREBALANCEWINDOW::Ctl::OCCINQUIRE(), true);
    return true;
}

// The heading is built from the edits as they stand now, and the print window gets the ACCOUNTS
// table itself, so it starts from the filter in force. If that window cannot be created, nothing
// opens and the result is still true.
Value INQUIREBALANCEWINDOW::PBPRINT(rt::Args) {
    const std::string heading = accounts::inquiry::balance_print_heading(query());
    rt::Ref<rt::Object> p = rt::try_create(names::accounts_windows_inquiry::cls::INQBALPRINT(), {owner()});
    if (p) rt::send(*p, gui::msg::SHOW(), {ACCOUNTS, Value(heading)});
    return Value(true);
}

Value INQUIREBALANCEWINDOW::CELLDOUBLECLICK(rt::Args) { return Value(INQUIRE({})); }

// Copies the code of the account on which the lookup's table stands into the hidden field that
// query() reads. The edit comes as the second argument; if that is no object, the window's own
// control is used. When the edit has no table, the hidden code stays as it was.
bool INQUIREBALANCEWINDOW::TBSLEVALID_MACNAME(rt::Args a) {
    Value edit = a[1].is_object() ? a[1] : ibw_ctl(*this, names::INQUIREBALANCEWINDOW::Ctl::ODCMACNAME());
    if (core::TableOf<ACCOUNT>* t =
            edit.is_object() ? tables::table_of(rt::access(edit, names::accounts::var::TBSERVER())) : nullptr)
        ibw_set(*this, names::INQUIREBALANCEWINDOW::Ctl::ODCMACISNO(), t->get(names::ACCOUNT::Fld::ACISNO()));
    return true;
}

// Does for the schedule what TBSLEVALID_MACNAME does for the account, with the numeric SCISNO.
bool INQUIREBALANCEWINDOW::TBSLEVALID_MSCNAME(rt::Args a) {
    Value edit = a[1].is_object() ? a[1] : ibw_ctl(*this, names::INQUIREBALANCEWINDOW::Ctl::ODCMSCNAME());
    if (core::TableOf<SCHEDULE>* t =
            edit.is_object() ? tables::table_of(rt::access(edit, names::accounts::var::TBSERVER())) : nullptr)
        ibw_set(*this, names::INQUIREBALANCEWINDOW::Ctl::ODCMSCISNO(), t->get(names::SCHEDULE::Fld::SCISNO()));
    return true;
}

// The base class handles the key first and its result is kept, because DESTROY may follow and
// nothing of the window is used after it.
Value INQUIREBALANCEWINDOW::KEYUP(gui::KEYEVENT* e) {
    Value r = ui::TBDATAWINDOW::KEYUP(e);
    if (e && e->KEYCODE() == gui::VK_ESCAPE) {
        gui::Model& m = gui::model();
        // Windows uses Ctrl+Esc and Alt+Esc for the Start menu and for switching windows, so an
        // Escape released with a modifier down must not close this one.
        if (!m.key_down(gui::VK_SHIFT) && !m.key_down(gui::VK_MENU) && !m.key_down(gui::VK_CONTROL)) DESTROY({});
    }
    return r;
}

// Centres the window before it appears, so it is not seen to jump.
Value INQUIREBALANCEWINDOW::SHOW(rt::Args a) {
    SHOWINCENTER({});
    return ui::TBDATAWINDOW::SHOW(a);
}

// Closes the tables and then forgets them, so a second call finds empty members and does not close
// a table twice.
Value INQUIREBALANCEWINDOW::DESTROY(rt::Args a) {
    // The list in braces holds copies of the two Values, so the loop does not depend on the
    // members reset below.
    for (const Value& t : {SCHEDULETBL, ACCOUNTS})
        if (t.is_object()) rt::send(t, dbf::msg::CLOSE());
    SCHEDULETBL = ACCOUNTS = Value();
    return ui::TBDATAWINDOW::DESTROY(a);
}

// The class is built at the first call and kept in a static, so later calls return the same one.
// kWindow supplies the controls it is declared with.
const rt::Class& INQUIREBALANCEWINDOW::static_class() {
    using W = INQUIREBALANCEWINDOW;
    static const rt::Class& c = ui::window_class<W>("INQUIREBALANCEWINDOW", ui::TBDATAWINDOW::static_class(),
                                                    INQUIREBALANCEWINDOW_decl::kWindow)
                                    .declared()
                                    .build();
    return c;
}
