/*
 * Lists the opening bills of one account in a grid, with a header row that picks and shows the
 * account and footers that total the debit and credit sides. POSTINIT opens the ledger and account
 * tables, starts the list empty and lays out the header; a code or name accepted there goes
 * through show_account to PBSHOWDTL, which narrows the ledger to that account and switches the
 * buttons on. MDRAMT and MCRAMT hold the running totals that the footers show and that
 * UPDATEACOPBAL stores as the account's opening balance. That storing happens on leaving the
 * account, in PBCHANGEAC, which TBEXIT also goes through, and it must come before the scope is
 * cleared because clearing zeroes the totals.
 */
#include "accounts/windows/masters/openingbills.h"

#include <cmath>

#include "accounts/masters/openingbills.h"
#include "accounts/windows/masters/names.cls.h"
#include "accounts/windows/masters/names.control.h"
#include "accounts/windows/masters/openingbills.names.h"
#include "accounts/windows/names.msg.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "core/tableof.h"
#include "platform/dbf/messages.h"
#include "platform/gui/element.h"
#include "platform/gui/grid.names.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "reports/names.msg.h"
#include "tables/accounts/chart.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/ledger.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/walks.h"
#include "tables/kit/attached.h"
#include "tables/kit/byname.h"
#include "tables/kit/values.h"
#include "ui/controls/names.cls.h"
#include "ui/formdecl.h"
#include "ui/grid/browser.h"
#include "ui/lookups/names.cls.h"
#include "ui/lookups/tablesle.h"
#include "util/context.h"
#include "util/ui.h"
#include "util/words.h"

using rt::Value;

namespace BILLBYBILLOPBALBROWSER_decl {

// POSTINIT fetches columns 3, 4 and 7 by position for the two totals and the net, so moving or
// inserting a column here means changing those numbers too.
constexpr ui::ColumnDecl kColumns[] = {
    {"Bill No.", &names::GRLEDGER::Msg::GLVOUCHERNO, 12},    {"Bill Date", &names::GRLEDGER::Fld::GLDATE, 12},
    {"Dr.Amount", &names::GRLEDGER::Msg::GLDRAMOUNT, 13, 2}, {"Cr.Amount", &names::GRLEDGER::Msg::GLCRAMOUNT, 13, 2},
    {"Due Date", &names::GRLEDGER::Fld::GLDUEDATE, 12},      {"Ref.V.No.", &names::GRLEDGER::Fld::GLREFVNO, 12},
    {"Narration", &names::GRLEDGER::Msg::GLNARRATION, 35},
};

constexpr const char* kAmountPicture = "999999999.99";
// Wide enough for "Remove" and "Modify" in the toolkit's font.
constexpr int kButtonWidth = 43;
// The grid's lower edge 30 pixels over the toolbar (which runs along the
// bottom), and room over the grid for the header row.
constexpr int kOverToolbar = 30;
// The edits are 22 pixels high and start 2 pixels over the grid, so they take 24 of these 28.
constexpr int kHeaderRoom = 28;

namespace labels = names::accounts_windows_masters::control;

// The header row: x, width, height (pixels).
struct HeaderCell {
    // A pointer to member lets one loop create a control and store it in its own variable, and
    // another loop find it again to move it.
    rt::Value BILLBYBILLOPBALBROWSER::*member;  // the browser's instance variable
    rt::NameConstant cls;
    // This also decides the kind of cell: ADDOTHERCONTROLS gives a hyperlabel just to cells whose
    // text is null, so an edit must keep nullptr here and fill in name and caption.
    const char* text;  // a label's text; nullptr for an edit
    int x, w, h;
    rt::NameConstant name;  // hyperlabel name and caption of an edit; nullptr for a label
    const char* caption;
};
// Controls get their ids from this order, starting at 500, so the account code edit, second in the
// table, is 501.
constexpr HeaderCell kHeader[] = {
    {&BILLBYBILLOPBALBROWSER::ODCTXTACNAME, &names::ui_controls::cls::TBFIXEDTEXT, "Account:", 2, 45, 20, nullptr,
     nullptr},
    {&BILLBYBILLOPBALBROWSER::ODCMACISNO, &names::ui_lookups::cls::EACCOUNTCODESLE, nullptr, 50, 70, 22,
     &names::BILLBYBILLOPBALBROWSER::Msg::MACISNO, "Account Code"},
    {&BILLBYBILLOPBALBROWSER::ODCMACNAME, &names::ui_lookups::cls::EACCOUNTNAMESLE, nullptr, 120, 250, 22,
     &labels::MACNAME, "Account Name"},
    {&BILLBYBILLOPBALBROWSER::ODCTXTACCREDITDY, &names::ui_controls::cls::TBFIXEDTEXT, "Cr Days:", 372, 45, 20, nullptr,
     nullptr},
    {&BILLBYBILLOPBALBROWSER::ODCMACCREDITDY, &names::ui_controls::cls::TBSINGLELINEEDIT, nullptr, 417, 35, 22,
     &labels::MACCREDITDY, "Cr Days"},
    {&BILLBYBILLOPBALBROWSER::ODCTXTACOPBAL, &names::ui_controls::cls::TBFIXEDTEXT, "Op.Bal:", 460, 50, 20, nullptr,
     nullptr},
    {&BILLBYBILLOPBALBROWSER::ODCMACOPBAL, &names::ui_controls::cls::TBSINGLELINEEDIT, nullptr, 510, 90, 22,
     &labels::MACOPBAL, "Op.Bal"},
};

}  // namespace BILLBYBILLOPBALBROWSER_decl

namespace openingbills_cpp {

using namespace BILLBYBILLOPBALBROWSER_decl;

// The chart's table class, by a name the list's ACCOUNT member does not hide.
using ACCOUNT = ::ACCOUNT;

// Gives null both for a value that is no object and for an object of another class, so callers
// have one test to make.
DBFSERVER* table_of(const Value& v) { return v.is_object() ? dynamic_cast<DBFSERVER*>(v.object_value()) : nullptr; }

// A control not yet created reads as empty text, which account_code pads to seven blanks and
// callers take as no account chosen.
std::string bill_text_of(const Value& control) {
    return control.is_object() ? rt::string_or_empty(rt::access(control, gui::msg::VALUE())) : std::string();
}

void set_value(const Value& control, const Value& v) {
    if (control.is_object()) rt::assign(control, gui::msg::VALUE(), v);
}

void enable(const Value& control, bool on) {
    if (control.is_object()) rt::send(control, on ? gui::msg::ENABLE() : gui::msg::DISABLE());
}

// The day before the SDATE setting: a start of 01/04/2024 gives 31/03/2024. When the setting is no
// date or an empty one, ten blanks keep the caption's width.
std::string caption_day() {
    const Value start = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::SDATE());
    const int32_t last = start.is_date() && start.date_value() > 0 ? start.date_value() - 1 : 0;
    return last ? rt::dtoc(last, "dd/mm/yyyy") : std::string(10, ' ');
}

}  // namespace openingbills_cpp

using namespace openingbills_cpp;

// The fourth argument is an optional account code. With one, the list is bound to that account and
// leaving the account closes the window; without one, MACISNO stays empty and the user picks
// accounts in the header.
Value BILLBYBILLOPBALBROWSER::POSTINIT(rt::Args a) {
    MACISNO = a[3].is_string() ? rt::padr(std::string(a[3].string_value()), 7).substr(0, 7) : std::string();
    if (rt::alltrim(MACISNO).empty()) MACISNO.clear();
    TBWINDOWSYM = Value(names::accounts_windows_masters::cls::BILLBYBILLOPBALWINDOW());
    set_list_caption("Opening Balance as on " + caption_day());
    Value bills(tables::open_table(names::tables_accounts::cls::GRLEDGER(),
                                   {Value(), Value(true), Value(READONLY), Value(), names::GRLEDGER::Tag::GL_AC()}));
    if (ui::TBBROWSER* g = grid(); g && bills.is_object()) {
        ui::use_columns(Value(g), bills, kColumns);
        DRAMTCOL = rt::send(Value(g), gui::msg::GETCOLUMN(), {Value(3)});
        CRAMTCOL = rt::send(Value(g), gui::msg::GETCOLUMN(), {Value(4)});
        TOTAMTCOL = rt::send(Value(g), gui::msg::GETCOLUMN(), {Value(7)});
        rt::assign(Value(g), names::gui::BBROWSER::Msg::FOOTERHEIGHT(), Value(20));
    }
    DBLIBSTYLE = true;
    // The 7 taken off is the 5 + 2 that header_y adds back when there is no grid: 23 + 7 makes the
    // 30 pixels over the toolbar.
    BROWSERPOS = kOverToolbar - 7;
    PACISNO.clear();
    ACCOUNT = Value(tables::open_table(names::tables_accounts::cls::ACCOUNT(),
                                       {Value(), Value(true), Value(), Value(), ::names::ACCOUNT::Tag::AC_SR()}));
    if (DBFSERVER* t = table_of(ACCOUNT)) t->lib_setorder(::names::ACCOUNT::Tag::AC_SR());
    ui::TBTABLE::POSTINIT(
        {a[0], a[1], bills, Value(), Value(), Value(MACISNO.empty() ? 300 : 200), Value(), Value(), Value()});
    // The bill strip lies over the list at the list's width: it is not
    // sized to the screen and centred as a window of its own.
    LSETRESOLUTION = false;
    // The margin has to grow before the grid is resized, and the grid has to be in place before
    // ADDOTHERCONTROLS, which puts the header row just above it.
    NMARGINHEIGHT += kHeaderRoom;
    RESIZEBROWSER({});
    // No account is on show yet, so the list starts on an empty range instead of the whole ledger.
    SETSCOPE(true);
    ADDOTHERCONTROLS();
    return Value(true);
}

int BILLBYBILLOPBALBROWSER::header_y() {
    // Just above the grid (window points count from the bottom edge); the
    // labels, 2 pixels shorter, sit 2 pixels lower than the edits.
    ui::TBBROWSER* g = grid();
    return g ? g->origin().y + g->size().height + 2 : TBTBHEIGHT + 5 + 2 + BROWSERPOS;
}

void BILLBYBILLOPBALBROWSER::place_header() {
    const int y = header_y();
    for (const HeaderCell& c : kHeader) {
        const Value& v = this->*c.member;
        if (auto* e = v.is_object() ? dynamic_cast<gui::Element*>(v.object_value()) : nullptr) e->set_origin({c.x, y});
    }
}

// The base class moves the grid first, since the header takes its height from the grid. A resize
// that comes before the header controls exist leaves them alone.
Value BILLBYBILLOPBALBROWSER::RESIZE(gui::EVENT* e) {
    Value r = ui::TBTABLE::RESIZE(e);
    if (ODCMACISNO.is_object()) place_header();
    return r;
}

Value BILLBYBILLOPBALBROWSER::ADDOTHERCONTROLS() {
    const int y = header_y();
    int id = 500;
    for (const HeaderCell& c : kHeader) {
        const bool label = c.text != nullptr;
        Value control(rt::create(c.cls(), {Value(this), Value(id++), gui::make_point({c.x, y}),
                                           gui::make_dimension({c.w, c.h}), label ? Value(c.text) : Value()}));
        if (!label) rt::assign(control, gui::msg::HYPERLABEL(), gui::make_hyperlabel(c.name(), c.caption));
        this->*c.member = control;
        rt::send(control, gui::msg::SHOW());
    }
    // Credit days and opening balance are for display: the balance is changed through the bills,
    // and PBCHANGEAC does not enable these two either.
    enable(ODCMACCREDITDY, false);
    enable(ODCMACOPBAL, false);
    // The pick lists of the lookups, when the program has the account list;
    // the name lookup works on the code lookup's.
    auto* code = ODCMACISNO.is_object() ? dynamic_cast<ui::TBTABLESLE*>(ODCMACISNO.object_value()) : nullptr;
    if (code && code->TBTABLESYM.is_symbol() && rt::is_class(code->TBTABLESYM.symbol_value())) {
        rt::send(ODCMACISNO, names::reports::msg::CREATETABLE(), {Value(), Value(), Value(false)});
        rt::send(ODCMACNAME, names::reports::msg::CREATETABLE(), {Value(code->OTABLE), Value(), Value(false)});
    }
    return Value(true);
}

// The second argument is the account list this window was opened from, kept so that UPDATEACOPBAL
// can refresh its grid after storing a new balance.
Value BILLBYBILLOPBALBROWSER::SHOW(rt::Args a) {
    if (a[1].is_object()) OACCOUNTBROWSER = a[1];
    return ui::TBTABLE::SHOW({a[0]});
}

// Buttons already present mean the work is done, so a second call adds nothing. The Change button
// is left out when the list is bound to one account. The last step puts the window in its starting
// state: the bound account's bills, or the header waiting for a choice.
Value BILLBYBILLOPBALBROWSER::ADDTOOLBAR(rt::Args a) {
    if (NTBBUTTONS > 0) return Value(true);
    TBTBWIDTH = kButtonWidth;
    ui::TBTABLE::ADDTOOLBAR(a);
    if (MACISNO.empty()) {
        TBTOOLBARADDGAP({});
        TBTOOLBARADD({Value("C&hange"), Value(::names::BILLBYBILLOPBALBROWSER::Msg::PBCHANGEAC()),
                      Value("ALT+H => Change Account")});
    }
    TBTOOLBARSHOW({});
    if (!MACISNO.empty()) {
        set_value(ODCMACISNO, Value(MACISNO));
        TBSLEVALID_MACISNO({Value(MACISNO), ODCMACISNO, Value(false)});
    } else {
        PBCHANGEAC();
    }
    return Value(true);
}

// Always seven characters, blanks included, as the table seeks and the ledger scope use it. Test
// it with alltrim, since it is never an empty string.
std::string BILLBYBILLOPBALBROWSER::account_code() { return rt::padr(bill_text_of(ODCMACISNO), 7).substr(0, 7); }

// Seeks by code in the account table's current order, so AC_SR must be the active one. A code that
// is not found stays in the edit, with a blank name and zero credit days and balance, so nothing
// of the previous account remains on show.
void BILLBYBILLOPBALBROWSER::show_account(const std::string& code) {
    core::TableOf<openingbills_cpp::ACCOUNT>* accounts = table_of(ACCOUNT);
    const bool found = accounts && accounts->seek(Value(rt::padr(code, 7).substr(0, 7)), false);
    set_value(ODCMACISNO,
              Value(found ? tables::field_text(*accounts, names::ACCOUNT::Fld::ACISNO()) : rt::padr(code, 7)));
    set_value(ODCMACNAME,
              Value(found ? tables::field_text(*accounts, names::ACCOUNT::Fld::ACNAME()) : std::string(40, ' ')));
    set_value(ODCMACCREDITDY, found ? accounts->get(names::ACCOUNT::Fld::ACCREDITDY()) : Value(0));
    set_value(ODCMACOPBAL, Value(ACTTRANS(found ? accounts->get(names::ACCOUNT::Fld::ACOPBAL()) : Value(0.0),
                                          Value(kAmountPicture))));
}

bool BILLBYBILLOPBALBROWSER::TBSLEVALID_MACISNO(rt::Args a) {
    // The header is filled first because PBSHOWDTL takes the account from the code edit, not from
    // an argument.
    show_account(rt::string_or_empty(a[0]));
    PBSHOWDTL();
    return true;
}

bool BILLBYBILLOPBALBROWSER::TBSLEVALID_MACNAME(rt::Args a) {
    // The name is sought in the list's own account table by its order.
    core::TableOf<openingbills_cpp::ACCOUNT>* accounts = table_of(ACCOUNT);
    std::string code;
    if (accounts) {
        // Kept to this inner block so that the name order ends with it; show_account below seeks
        // by code and needs the former order back.
        tables::accounts::KeepOrder keep(*accounts);
        accounts->lib_setorder(::names::ACCOUNT::Tag::AC_NM());
        if (accounts->seek(Value(rt::upper(rt::rtrim(rt::string_or_empty(a[0])))), false))
            code = tables::field_text(*accounts, names::ACCOUNT::Fld::ACISNO());
    }
    // With no match the header is left as it was, and PBSHOWDTL does nothing while the code is
    // still blank.
    if (!code.empty()) show_account(code);
    PBSHOWDTL();
    return true;
}

// Fixes the account: both lookups are disabled while its bills can be edited, so the totals and
// the code they are stored under cannot drift apart. PBCHANGEAC undoes this.
Value BILLBYBILLOPBALBROWSER::PBSHOWDTL() {
    if (rt::alltrim(account_code()).empty()) return Value(false);
    SETSCOPE(false);
    enable(ODCMACISNO, false);
    enable(ODCMACNAME, false);
    enable_button(Button::Add, true);
    enable_button(Button::Modify, true);
    enable_button(Button::Remove, true);
    TBTOOLBARENABLE({Value(::names::BILLBYBILLOPBALBROWSER::Msg::PBCHANGEAC())});
    if (ui::TBBROWSER* g = grid()) rt::send(Value(g), gui::msg::SETFOCUS());
    return Value(true);
}

void BILLBYBILLOPBALBROWSER::SETSCOPE(bool clear) {
    Value s = server();
    DBFSERVER* bills = table_of(s);
    if (!bills || !bills->used()) return;
    if (clear) {
        // A range that holds nothing.
        rt::assign(s, dbf::msg::ORDERTOPSCOPE(), Value("B"));
        rt::assign(s, dbf::msg::ORDERBOTTOMSCOPE(), Value("A"));
        MDRAMT = MCRAMT = 0;
        // Forgetting the code makes the next choice load afresh, even when the same account is
        // picked again.
        PACISNO.clear();
    } else {
        const std::string code = account_code();
        // The account is already in scope, so its range and running totals are kept and the ledger
        // is not walked again.
        if (code == PACISNO) return;
        const int32_t last = accounts::last_opening_day();
        rt::assign(s, dbf::msg::ORDERTOPSCOPE(), Value(code));
        // The range runs from the bare code up to the code followed by the last opening day as
        // yyyymmdd, so a last day of 31/03/2024 ends it at the code plus 20240331. With no such
        // day, eight blanks stand in for the date and dated entries fall outside.
        rt::assign(s, dbf::msg::ORDERBOTTOMSCOPE(), Value(code + (last ? rt::dtos(last) : std::string(8, ' '))));
        PACISNO = code;
    }
    // Within the range, just the entries whose number starts with a blank count as opening bills.
    bills->SETFILTER(Value(), Value("Left(GLVHNO,1)==' '"));
    bills->go_top();
    if (!clear) CALCTOTAL();
    if (ui::TBBROWSER* g = grid()) rt::send(Value(g), gui::msg::REFRESH());
    // CALCTOTAL ends by updating the footer, but it is skipped when clearing, so the zeroed totals
    // are shown from here.
    if (clear) UPDATEFOOTER();
}

// Sums afresh from the rows that scope and filter let through, so SETSCOPE must have set both. The
// walk ends past the last row, and the cursor is then put back on the last bill.
void BILLBYBILLOPBALBROWSER::CALCTOTAL() {
    Value s = server();
    core::TableOf<GRLEDGER>* bills = table_of(s);
    if (!bills || !bills->used()) return;
    MDRAMT = MCRAMT = 0;
    for (bills->go_top(); !bills->eof(); bills->skip(1))
        add_in(tables::num(bills->get(names::GRLEDGER::Fld::GLAMOUNT())));
    rt::send(s, dbf::msg::GOBOTTOM());
    UPDATEFOOTER();
}

// The reverse of add_in for the same signed amount: taking out -150.00 lowers the debit total by
// 150.00. It lets one bill leave the totals without a new walk.
void BILLBYBILLOPBALBROWSER::take_out(double amount) {
    if (amount < 0)
        MDRAMT = tables::accounts::round2(MDRAMT + amount);
    else
        MCRAMT = tables::accounts::round2(MCRAMT - amount);
}

// Debits are negative in the ledger, while both totals are kept as positive sums: -150.00 adds
// 150.00 to MDRAMT, and 500.00 adds 500.00 to MCRAMT. Rounding at each step keeps binary fractions
// from piling up.
void BILLBYBILLOPBALBROWSER::add_in(double amount) {
    if (amount < 0)
        MDRAMT = tables::accounts::round2(MDRAMT - amount);
    else
        MCRAMT = tables::accounts::round2(MCRAMT + amount);
}

void BILLBYBILLOPBALBROWSER::UPDATEFOOTER() {
    if (DRAMTCOL.is_object())
        rt::assign(DRAMTCOL, names::gui::BDATACOLUMN::Msg::FOOTER(),
                   Value(rt::transform(Value(MDRAMT), kAmountPicture)));
    if (CRAMTCOL.is_object())
        rt::assign(CRAMTCOL, names::gui::BDATACOLUMN::Msg::FOOTER(),
                   Value(rt::transform(Value(MCRAMT), kAmountPicture)));
    // The net is credit less debit, the same sign as the stored balance: 500.00 credit and 150.00
    // debit give 350.00 on the credit side.
    if (TOTAMTCOL.is_object())
        rt::assign(TOTAMTCOL, names::gui::BDATACOLUMN::Msg::FOOTER(),
                   Value("Total Amt.->" + ACTTRANS(Value(MCRAMT - MDRAMT), Value(kAmountPicture))));
    if (ui::TBBROWSER* g = grid()) rt::send(Value(g), gui::msg::REFRESH());
}

// Stores the net of the totals as the account's opening balance. Gives false when the account is
// not found, the user declines or the store fails, and true when the balance already agrees.
Value BILLBYBILLOPBALBROWSER::UPDATEACOPBAL() {
    auto* accounts = dynamic_cast<::ACCOUNT*>(table_of(ACCOUNT));
    const std::string code = account_code();
    if (!accounts || !accounts->seek(Value(code), false)) return Value(false);
    const double old = tables::num(accounts->get(::names::ACCOUNT::Fld::ACOPBAL()));
    const double net = tables::accounts::round2(MCRAMT - MDRAMT);
    // Amounts are kept to two decimals, so a difference under half of the last place is no change,
    // and neither a write nor a message follows.
    if (std::fabs(old - net) < 0.005) return Value(true);
    // Both totals at zero mean there is no amount in the bills, and the balance may have been
    // entered directly in the account, so the user is asked before it is wiped. Bills that cancel
    // out, such as 500.00 on each side, store zero without asking.
    if (MCRAMT == 0 && MDRAMT == 0 && !util::ui().yes_no_box(Value(this), "Information", "Change Op.Bal of A/c Master"))
        return Value(false);
    if (!accounts::set_opening_balance(*accounts, code, net)) return Value(false);
    // Seeks the account again so that the header shows the balance as stored.
    show_account(code);
    if (auto* list = dynamic_cast<ui::TBTABLE*>(OACCOUNTBROWSER.is_object() ? OACCOUNTBROWSER.object_value() : nullptr))
        if (ui::TBBROWSER* g = list->grid()) rt::send(Value(g), gui::msg::REFRESH());
    util::ui().info_box(Value(this), "Information", "Op.Balance Is Updated");
    return Value(true);
}

Value BILLBYBILLOPBALBROWSER::PBCHANGEAC() {
    // The base TBEXIT below may let go of the window; this reference keeps the object alive until
    // the method returns.
    rt::Ref<BILLBYBILLOPBALBROWSER> keep(this);
    if (!rt::alltrim(account_code()).empty()) {
        // Must run before SETSCOPE(true), which zeroes the totals it stores. Its result is not
        // used, so declining the change still leaves the account.
        UPDATEACOPBAL();
        if (!MACISNO.empty()) {
            // With the code blanked, a further TBEXIT goes straight to the base class instead of
            // coming back here.
            set_value(ODCMACISNO, Value(std::string(7, ' ')));
            ui::TBTABLE::TBEXIT({});
            return Value(true);
        }
    }
    SETSCOPE(true);
    set_value(ODCMACISNO, Value(std::string(7, ' ')));
    set_value(ODCMACNAME, Value(std::string(40, ' ')));
    set_value(ODCMACCREDITDY, Value(0));
    set_value(ODCMACOPBAL, Value(0));
    enable(ODCMACISNO, true);
    enable(ODCMACNAME, true);
    enable_button(Button::Add, false);
    enable_button(Button::Modify, false);
    enable_button(Button::Remove, false);
    TBTOOLBARDISABLE({Value(::names::BILLBYBILLOPBALBROWSER::Msg::PBCHANGEAC())});
    if (ODCMACISNO.is_object()) rt::send(ODCMACISNO, gui::msg::SETFOCUS());
    return Value(true);
}

// Leaving takes two steps when accounts are picked in the header: the first exit settles the
// account and returns to the choice, and the next, with the code blank, closes the window. For a
// bound account PBCHANGEAC calls the base exit itself, so false is returned here as well.
Value BILLBYBILLOPBALBROWSER::TBEXIT(rt::Args a) {
    if (rt::alltrim(account_code()).empty()) return ui::TBTABLE::TBEXIT(a);
    // The entry form still open keeps the list.
    if (TBWINDOW.is_object() && rt::is_true(rt::send(TBWINDOW, gui::msg::ISVISIBLE()))) return Value(false);
    PBCHANGEAC();
    return Value(false);
}

Value BILLBYBILLOPBALBROWSER::DESTROY(rt::Args a) {
    // POSTINIT opened this table for the header and the balance update. The ledger was handed to
    // the base class there and is not closed here.
    if (DBFSERVER* t = table_of(ACCOUNT)) t->CLOSE();
    return ui::TBTABLE::DESTROY(a);
}

const rt::Class& BILLBYBILLOPBALBROWSER::static_class() {
    using B = BILLBYBILLOPBALBROWSER;
    // Built once, on the first call, and shared from then on. SETSCOPE takes a plain bool, so a
    // wrapper converts the first argument and supplies the return value that calls by name expect.
    static const rt::Class& c = rt::ClassDef<B>("BILLBYBILLOPBALBROWSER", ui::TBTABLE::static_class())
                                    .creatable()
                                    .declared()
                                    .method("SETSCOPE", std::function<Value(B&, rt::Args)>([](B& b, rt::Args a) {
                                                b.SETSCOPE(rt::is_true(a[0]));
                                                return Value(true);
                                            }))
                                    .build();
    return c;
}
