/*
 * Lists the bank ledger lines of one account for a range of dates, with opening and closing
 * balances as the books and as the bank see them, and edits single lines in a form. In the list,
 * PBOK checks the parameters, optionally brings the bank ledger up to date from the vouchers, then
 * calls SETSCOPE, which works out the balances, narrows the lines and repaints the figures. The
 * form reads a record into its controls, remembers what the line adds to the two balances, and on
 * saving or deleting corrects the list's totals by the difference. The list therefore owns the
 * balances, and the form reaches them through list().
 */
#include "accounts/windows/bank/bankreconcile.h"

#include <algorithm>
#include <cmath>

#include "accounts/bank/bankreco.h"
#include "accounts/names.var.h"
#include "accounts/windows/bank/bankreconcile.names.h"
#include "accounts/windows/bank/names.cls.h"
#include "accounts/windows/interest/names.cls.h"
#include "accounts/windows/names.var.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "core/names.cls.h"
#include "core/tabletools.h"
#include "core/ui.h"
#include "platform/dbf/messages.h"
#include "platform/gui/messages.h"
#include "platform/gui/names.cls.h"
#include "platform/gui/values.names.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/block.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "tables/accounts/books.names.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/walks.h"
#include "tables/kit/byname.h"
#include "ui/controls/names.cls.h"
#include "ui/formdecl.h"
#include "ui/grid/browser.h"
#include "ui/grid/names.cls.h"
#include "ui/lookups/names.cls.h"
#include "ui/windecl.h"
#include "util/context.h"
#include "util/seqno.h"
#include "util/ui.h"
#include "util/words.h"

namespace fsc = names::core::cls;
namespace grc = names::ui_grid::cls;
namespace lkc = names::ui_lookups::cls;
namespace uic = names::ui_controls::cls;

using rt::Value;
using tables::accounts::paise;
using tables::accounts::rupees;

namespace BANKRECONCILEBROWSER_decl {

using gui::ControlKind;
constexpr uint32_t kEdit = gui::ES_AUTOHSCROLL | gui::WS_BORDER;
// Added for the account code and name edits, where typed letters are turned into capitals.
constexpr uint32_t kCaps = gui::ES_UPPERCASE | kEdit;

// The grid and search edit of every list, the parameter strip above the
// grid and the balances strip below it (moved over the toolbar as the
// window is sized).
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCBROWSER", &grc::TBBROWSER, ControlKind::Custom, "", {0, 40, 470, 150}, 0, "bBrowser"},
    {101, "ODCSELECTIONSLE", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {0, 0, 60, 12}, 0, ""},
    {102, "ODCGBDATE", &uic::TBGROUPBOX, ControlKind::GroupBox, "Voucher Date", {2, 0, 126, 36}},
    {103, "ODCTXTFROM", &uic::TBFIXEDTEXT, ControlKind::Text, "From:", {6, 10, 22, 10}},
    {104, "ODCMFROMDATE", &uic::TBDATESLE, ControlKind::Edit, "", {30, 9, 48, 12}, kEdit, "From Date"},
    {105, "ODCTXTTO", &uic::TBFIXEDTEXT, ControlKind::Text, "To:", {6, 23, 22, 10}},
    {106, "ODCMTODATE", &uic::TBDATESLE, ControlKind::Edit, "", {30, 22, 48, 12}, kEdit, "To Date"},
    {107, "ODCTXTACNAME", &uic::TBFIXEDTEXT, ControlKind::Text, "Bank A/c:", {134, 4, 36, 10}},
    {108,
     "ODCMACISNO",
     &lkc::EACCOUNTCODESLE,
     ControlKind::Edit,
     "",
     {172, 3, 40, 12},
     kCaps,
     "Account Code-Transactions"},
    {109,
     "ODCMACNAME",
     &lkc::EACCOUNTNAMESLE,
     ControlKind::Edit,
     "",
     {214, 3, 150, 12},
     kCaps,
     "Account Name-Transactions"},
    {110, "ODCTXTACOPBAL", &uic::TBFIXEDTEXT, ControlKind::Text, "Opbal:", {134, 19, 24, 10}},
    {111, "ODCMACOPBAL", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {160, 18, 70, 12}, kEdit, "Opbal"},
    {112, "ODCTXTBANKOPBAL", &uic::TBFIXEDTEXT, ControlKind::Text, "OpBal", {236, 19, 24, 10}},
    {113,
     "ODCMBANKOPBAL",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {262, 18, 70, 12},
     kEdit,
     "Bank Opening Balance"},
    {114, "OCCPBUPDATE", &uic::TBPUSHBUTTON, ControlKind::PushButton, "U&pdate", {370, 2, 44, 14}, 0, "Update"},
    {115, "OCCPBOK", &uic::TBPUSHBUTTON, ControlKind::PushButton, "O&K", {418, 2, 44, 14}, 0, "OK"},
    {116,
     "OCCPBINTCALC",
     &uic::TBPUSHBUTTON,
     ControlKind::PushButton,
     "I&nt.Calc",
     {370, 18, 44, 14},
     0,
     "Interest Calculation"},
    {117, "ODCTXTBANKBAL", &uic::TBFIXEDTEXT, ControlKind::Text, "BankBal", {2, 194, 120, 10}},
    {118, "ODCMBANKBAL", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {124, 193, 80, 12}, kEdit, "BankBal"},
    {119, "ODCTXTLEDGERBAL", &uic::TBFIXEDTEXT, ControlKind::Text, "LedgerBal", {220, 194, 120, 10}},
    {120, "ODCMLEDGERBAL", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {342, 193, 80, 12}, kEdit, "LedgerBal"},
};
constexpr ui::WindowDecl kWindow{
    "BankReconcileBrowser", {0, 0, 472, 210}, "Bank Reconcile Information", {"MS Sans Serif", 8}, kControls};

// The voucher number, the amount and the narration are asked of the table object as messages,
// while the other columns read stored fields.
constexpr ui::ColumnDecl kColumns[] = {
    {"Voucher No.", &::names::BLEDGER::Msg::VOUCHERNUMBER, 12}, {"Date", &::names::BLEDGER::Fld::GLDATE, 14, 3},
    {"Bank Date", &::names::BLEDGER::Fld::GLBDATE, 14, 3},      {"Amount", &::names::BLEDGER::Msg::GLDRCRAMOUNT, 15, 2},
    {"Ref.V.No.", &::names::BLEDGER::Fld::GLREFVNO, 12},        {"Due Date", &::names::BLEDGER::Fld::GLDUEDATE, 12},
    {"Narration", &::names::BLEDGER::Msg::GLNARRATION, 120},
};

// Nine digits, a point and two decimals, twelve characters in all: the widest amount is
// 999999999.99.
constexpr const char* kPicture = "999999999.99";
// The strips' texts, the edits apart.
const rt::Symbol kStripTexts[] = {
    ::names::BANKRECONCILEBROWSER::Ctl::ODCGBDATE(),     ::names::BANKRECONCILEBROWSER::Ctl::ODCTXTFROM(),
    ::names::BANKRECONCILEBROWSER::Ctl::ODCTXTTO(),      ::names::BANKRECONCILEBROWSER::Ctl::ODCTXTACNAME(),
    ::names::BANKRECONCILEBROWSER::Ctl::ODCTXTACOPBAL(), ::names::BANKRECONCILEBROWSER::Ctl::ODCTXTBANKOPBAL(),
    ::names::BANKRECONCILEBROWSER::Ctl::ODCTXTBANKBAL(), ::names::BANKRECONCILEBROWSER::Ctl::ODCTXTLEDGERBAL(),
    ::names::BANKRECONCILEBROWSER::Ctl::OCCPBOK(),       ::names::BANKRECONCILEBROWSER::Ctl::OCCPBUPDATE(),
    ::names::BANKRECONCILEBROWSER::Ctl::OCCPBINTCALC()};
// The controls place_footer moves whenever the grid's lower edge changes. A control added to the
// lower strip must be listed here too, or it stays where the template put it.
const rt::Symbol kFooter[] = {
    ::names::BANKRECONCILEBROWSER::Ctl::ODCTXTBANKBAL(), ::names::BANKRECONCILEBROWSER::Ctl::ODCMBANKBAL(),
    ::names::BANKRECONCILEBROWSER::Ctl::ODCTXTLEDGERBAL(), ::names::BANKRECONCILEBROWSER::Ctl::ODCMLEDGERBAL()};
constexpr int kFooterRoom = 80;  // pixels between the toolbar and the grid

}  // namespace BANKRECONCILEBROWSER_decl

namespace bankreconcile_cpp {

Value brc_ctl(rt::Object& w, const rt::Symbol& member) { return ui::control(w, member); }

// NIL when the window has no such control, which the callers turn into an empty text, a zero date
// or a zero amount.
Value brc_value_of(rt::Object& w, const rt::Symbol& member) {
    Value c = brc_ctl(w, member);
    return c.is_object() ? rt::access(c, gui::msg::VALUE()) : Value();
}

// Does nothing when the control is missing, as do the next two helpers, so a caller need not check
// first.
void brc_set_value(rt::Object& w, const rt::Symbol& member, const Value& v) {
    Value c = brc_ctl(w, member);
    if (c.is_object()) rt::assign(c, gui::msg::VALUE(), v);
}

void brc_set_text(rt::Object& w, const rt::Symbol& member, const std::string& text) {
    Value c = brc_ctl(w, member);
    if (c.is_object()) rt::assign(c, gui::msg::CAPTION(), Value(text));
}

void brc_enable(rt::Object& w, const rt::Symbol& member, bool on) {
    Value c = brc_ctl(w, member);
    if (c.is_object()) rt::send(c, on ? gui::msg::ENABLE() : gui::msg::DISABLE());
}

// Turns anything that is not a date into 0, the same number an empty date has. Callers can
// therefore test for "no date" with a single comparison to 0.
int32_t brc_date_of(const Value& v) { return v.is_date() ? v.date_value() : 0; }

int32_t brc_year_start() { return brc_date_of(core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::STARTFY())); }

// The one place where balances become text, so the strips above and below the grid show amounts
// alike.
std::string brc_amount_text(double v) { return ACTTRANS(Value(v), Value(BANKRECONCILEBROWSER_decl::kPicture)); }

}  // namespace bankreconcile_cpp

using namespace bankreconcile_cpp;

// ---- the list ---------------------------------------------------------------------------------

Value BANKRECONCILEBROWSER::INIT(rt::Args a) {
    build(a, BANKRECONCILEBROWSER_decl::kWindow, names::accounts_windows_bank::cls::BANKRECONCILEBROWSER());
    return Value();
}

// Two servers on the same table are opened here. The one in lines is read-only and feeds the grid;
// the one in BLEDGER is this window's own, used when the ledger is updated from the vouchers and
// closed in DESTROY.
Value BANKRECONCILEBROWSER::POSTINIT(rt::Args a) {
    using namespace BANKRECONCILEBROWSER_decl;
    // Names the class of the form the list opens for a line.
    TBWINDOWSYM = Value(names::accounts_windows_bank::cls::BANKRECONCILEWINDOW());
    set_list_caption("Bank Reconcile Information");
    Value lines(tables::open_table(names::tables_accounts::cls::BLEDGER(),
                                   {Value(), Value(), Value(READONLY), Value(), ::names::BLEDGER::Tag::BGL_AC()}));
    // The columns are put in before the base class takes over the server and sets up its list.
    if (ui::TBBROWSER* g = grid(); g && lines.is_object()) ui::use_columns(Value(g), lines, kColumns);
    DBLIBSTYLE = true;
    BROWSERPOS = kFooterRoom;
    ui::TBTABLE::POSTINIT(
        {a[0], a[1], lines, a[3], Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value()});
    // Zeroed before ADDOTHERCONTROLS, which ends by painting these figures into the edits.
    LEDGEROPBAL = LEDGERBAL = BANKOPBAL = BANKBAL = 0;
    ADDOTHERCONTROLS({});
    BLEDGER = Value(tables::open_table(names::tables_accounts::cls::BLEDGER(),
                                       {Value(), Value(), Value(), Value(), ::names::BLEDGER::Tag::BGL_SR()}));
    // The dates first offered run from the start of the year in the settings up to today.
    brc_set_value(*this, names::BANKRECONCILEBROWSER::Ctl::ODCMFROMDATE(), Value::date(brc_year_start()));
    brc_set_value(*this, names::BANKRECONCILEBROWSER::Ctl::ODCMTODATE(), Value::date(rt::today()));
    if (lines.is_object()) {
        // The top of the scope lies above its bottom, and no key can be at least "B" and at most
        // "A". The grid thus starts empty and stays so until SETSCOPE gives it an account.
        rt::assign(lines, dbf::msg::ORDERTOPSCOPE(), Value("B"));
        rt::assign(lines, dbf::msg::ORDERBOTTOMSCOPE(), Value("A"));
        rt::send(lines, dbf::msg::GOTOP());
    }
    // With no account chosen there is no line to act on, so the buttons wait for PBOK.
    ENABLETOOLBAR(false);
    return Value(true);
}

Value BANKRECONCILEBROWSER::ADDOTHERCONTROLS(rt::Args) {
    using namespace BANKRECONCILEBROWSER_decl;
    // The strips' texts in bold 8-point MS Sans Serif.
    Value bold(rt::create(names::platform_gui::cls::FONT(), {Value(), Value(8), Value("MS Sans Serif")}));
    if (bold.is_object()) {
        rt::assign(bold, ::names::gui::FONT::Msg::BOLD(), Value(true));
        for (const rt::Symbol& m : kStripTexts)
            if (Value c = brc_ctl(*this, m); c.is_object()) rt::assign(c, gui::msg::FONT(), bold);
    }
    // These four edits only display results. They start at zero and are disabled, so that the user
    // cannot type over a computed balance.
    for (const rt::Symbol& m :
         {names::BANKRECONCILEBROWSER::Ctl::ODCMACOPBAL(), names::BANKRECONCILEBROWSER::Ctl::ODCMBANKOPBAL(),
          names::BANKRECONCILEBROWSER::Ctl::ODCMBANKBAL(), names::BANKRECONCILEBROWSER::Ctl::ODCMLEDGERBAL()}) {
        brc_set_value(*this, m, Value(brc_amount_text(0)));
        brc_enable(*this, m, false);
    }
    // The grid follows O&K in the tab order.
    if (ui::TBBROWSER* g = grid())
        if (Value ok = brc_ctl(*this, names::BANKRECONCILEBROWSER::Ctl::OCCPBOK()); ok.is_object())
            if (auto* e = dynamic_cast<gui::Element*>(ok.object_value())) g->move_after(e);
    // Room for the parameter strip above the grid.
    int strip = 0;
    // The lowest lower edge among these three sets the height of the strip. In the template's
    // units they end at 36, 32 and 30, so the group box decides; measuring the real controls keeps
    // this right after the window has been scaled.
    for (const rt::Symbol& m :
         {names::BANKRECONCILEBROWSER::Ctl::ODCGBDATE(), names::BANKRECONCILEBROWSER::Ctl::OCCPBINTCALC(),
          names::BANKRECONCILEBROWSER::Ctl::ODCMBANKOPBAL()})
        if (auto* e = dynamic_cast<gui::Element*>(brc_ctl(*this, m).object_value()))
            strip = std::max(strip, e->rect().bottom());
    // Four more pixels keep the grid clear of the strip.
    NMARGINHEIGHT = strip + 4;
    UPDATEFOOTER();
    return Value(true);
}

Value BANKRECONCILEBROWSER::SHOW(rt::Args a) {
    // The base class lays out the grid first, because place_footer reads the grid's lower edge.
    Value r = ui::TBTABLE::SHOW(a);
    place_footer();
    // Done on the first showing only: later ones must not switch off the buttons of a list already
    // chosen, nor pull the focus back to the first date.
    if (LFIRSTTIME) {
        ENABLETOOLBAR(false);
        LFIRSTTIME = false;
        if (Value f = brc_ctl(*this, names::BANKRECONCILEBROWSER::Ctl::ODCMFROMDATE()); f.is_object())
            rt::send(f, gui::msg::SETFOCUS());
    }
    return r;
}

// Called after every step here that can move the grid: showing, sizing and placing the toolbar. It
// changes only the vertical position and starts again from the grid each time, so repeated calls
// do not drift.
void BANKRECONCILEBROWSER::place_footer() {
    using namespace BANKRECONCILEBROWSER_decl;
    ui::TBBROWSER* g = grid();
    if (!g) return;
    // The balances sit in the room between the grid's lower edge and the
    // toolbar.
    const int top = g->rect().bottom() + 6;
    for (const rt::Symbol& m : kFooter)
        if (auto* e = dynamic_cast<gui::Element*>(brc_ctl(*this, m).object_value())) {
            gui::Rect r = e->rect();
            e->set_rect({r.x, top, r.width, r.height});
        }
}

Value BANKRECONCILEBROWSER::TBTOOLBARSHOW_(rt::Args a) {
    // The balances are moved first, then the toolbar is placed by the data window's own version,
    // which is named outright.
    place_footer();
    return ui::TBDATAWINDOW::TBTOOLBARSHOW(a);
}

Value BANKRECONCILEBROWSER::RESIZE(gui::EVENT* e) {
    Value r = ui::TBTABLE::RESIZE(e);
    place_footer();
    return r;
}

// Closes the server this window opened for itself; the grid's server is left to the base class.
// The cast yields null for NIL, so a ledger that could not be opened is passed over.
Value BANKRECONCILEBROWSER::DESTROY(rt::Args a) {
    if (auto* b = dynamic_cast<DBFSERVER*>(BLEDGER.object_value())) b->CLOSE();
    BLEDGER = Value();
    return ui::TBTABLE::DESTROY(a);
}

// After a code has been entered, the edit's own server stands on the account. Its name fills the
// other edit, and its opening balance is kept in MACOPBAL, where CALCBALANCE starts from. Without
// a server both keep their earlier values, and the answer is still true.
Value BANKRECONCILEBROWSER::TBSLEVALID_MACISNO(rt::Args) {
    Value edit = brc_ctl(*this, names::BANKRECONCILEBROWSER::Ctl::ODCMACISNO());
    Value s = edit.is_object() && rt::is_access(*edit.object_value(), names::accounts::var::TBSERVER())
                  ? rt::access(edit, names::accounts::var::TBSERVER())
                  : Value();
    if (s.is_object()) {
        brc_set_value(*this, names::BANKRECONCILEBROWSER::Ctl::ODCMACNAME(),
                      rt::send(s, dbf::msg::FIELDGET(), {Value(names::ACCOUNT::Fld::ACNAME())}));
        MACOPBAL = rt::send(s, dbf::msg::FIELDGET(), {Value(names::ACCOUNT::Fld::ACOPBAL())}).number_value();
    }
    return Value(true);
}

// The same in the other direction: the name was entered, so the code is filled in. MACOPBAL has to
// be set here as well, or the balances would start from the account chosen before.
Value BANKRECONCILEBROWSER::TBSLEVALID_MACNAME(rt::Args) {
    Value edit = brc_ctl(*this, names::BANKRECONCILEBROWSER::Ctl::ODCMACNAME());
    Value s = edit.is_object() && rt::is_access(*edit.object_value(), names::accounts::var::TBSERVER())
                  ? rt::access(edit, names::accounts::var::TBSERVER())
                  : Value();
    if (s.is_object()) {
        brc_set_value(*this, names::BANKRECONCILEBROWSER::Ctl::ODCMACISNO(),
                      rt::send(s, dbf::msg::FIELDGET(), {Value(names::ACCOUNT::Fld::ACISNO())}));
        MACOPBAL = rt::send(s, dbf::msg::FIELDGET(), {Value(names::ACCOUNT::Fld::ACOPBAL())}).number_value();
    }
    return Value(true);
}

// Trimmed, so a field of blanks counts as no account. Code that needs the table's key must pad the
// result again, as SETSCOPE does.
std::string BANKRECONCILEBROWSER::account() {
    return rt::alltrim(rt::string_or_empty(brc_value_of(*this, names::BANKRECONCILEBROWSER::Ctl::ODCMACISNO())));
}
int32_t BANKRECONCILEBROWSER::from_date() {
    return brc_date_of(brc_value_of(*this, names::BANKRECONCILEBROWSER::Ctl::ODCMFROMDATE()));
}
int32_t BANKRECONCILEBROWSER::to_date() {
    return brc_date_of(brc_value_of(*this, names::BANKRECONCILEBROWSER::Ctl::ODCMTODATE()));
}

// Shows the chosen account, after updating the ledger from the vouchers if asked and confirmed.
// Answering no to that question only skips the update; the list is still shown. It returns false
// when the end date or the account is missing.
bool BANKRECONCILEBROWSER::PBOK(bool update) {
    Value s = server();
    // Only the end date is required. An empty start date is let through and sets no lower limit,
    // since it compares below every real date.
    if (to_date() == 0) {
        util::ui().info_box(Value(this), "BankWin", "Enter Date");
        return false;
    }
    if (account().empty()) {
        util::ui().info_box(Value(this), "CmsWin", "Blank Account");
        ENABLETOOLBAR(false);
        // A condition that is never true empties the grid, so that lines of the previous account
        // do not stay on view beside a blank code.
        if (auto* t = dynamic_cast<DBFSERVER*>(s.object_value())) t->SETFILTER(Value(), Value("2=3"));
        if (ui::TBBROWSER* g = grid()) rt::send(Value(g), gui::msg::REFRESH());
        return false;
    }
    ENABLETOOLBAR(true);
    if (update && util::ui().yes_no_box(GOMAINWINDOW, "Update", "Update Data From Bank Vouchers")) UPDATEBLEDGER();
    // Set after the update, because UPDATEBLEDGER may have replaced the server held in BLEDGER.
    if (auto* b = dynamic_cast<DBFSERVER*>(BLEDGER.object_value())) b->lib_setorder(::names::BLEDGER::Tag::BGL_AC());
    SETSCOPE();
    if (ui::TBBROWSER* g = grid()) rt::send(Value(g), gui::msg::REFRESH());
    ENABLETOOLBAR(true);
    // The list opens on its last line. The grid is refreshed again below, since the server has
    // moved since the first refresh.
    if (s.is_object()) rt::send(s, dbf::msg::GOBOTTOM());
    if (ui::TBBROWSER* g = grid()) {
        rt::send(Value(g), gui::msg::REFRESH());
        rt::send(Value(g), gui::msg::SETFOCUS());
    }
    return true;
}

Value BANKRECONCILEBROWSER::PBUPDATE(rt::Args) { return Value(PBOK(true)); }

Value BANKRECONCILEBROWSER::PBINTCALC(rt::Args) {
    // The interest calculation in its bank-reconciliation mode (a window
    // of the day books; nothing happens where it is not part of the program).
    rt::Ref<rt::Object> w = rt::try_create(names::accounts_windows_interest::cls::INTERESTCALCBROWSER(),
                                           {GOMAINWINDOW, Value(), Value(), Value(true)});
    if (w) rt::send(*w, gui::msg::SHOW());
    return Value(true);
}

// Brings balances, lines and figures into step with the account and dates in the strip. It has to
// run again after any change of these or of the list's order.
void BANKRECONCILEBROWSER::SETSCOPE() {
    CALCBALANCE();
    Value s = server();
    auto* t = dynamic_cast<DBFSERVER*>(s.object_value());
    // Without an open table there is nothing to narrow, and the figures on the screen are left as
    // they were.
    if (!t || !t->used()) return;
    // The key has the fixed width of seven, so "B1" becomes "B1" and five blanks and does not take
    // in the lines of "B10". The same key as top and bottom of the scope leaves just this
    // account's lines.
    const std::string key = rt::padr(account(), 7);
    rt::assign(s, dbf::msg::ORDERTOPSCOPE(), Value(key));
    rt::assign(s, dbf::msg::ORDERBOTTOMSCOPE(), Value(key));
    // The filter compiled from its text; empty dates compare lower than
    // every other date.
    t->SETFILTER(Value(), Value(accounts::bank::listed_filter(from_date(), to_date())));
    // Scope and filter do not move the record pointer, so it is put on the first line that passes
    // both.
    t->go_top();
    UPDATEFOOTER();
}

// Works out the four balances from the account's opening balance, the dates and the start of the
// year. They are copied into the window only after the whole calculation has succeeded.
void BANKRECONCILEBROWSER::CALCBALANCE() {
    accounts::bank::Balances b;
    try {
        b = accounts::bank::balances(account(), MACOPBAL, from_date(), to_date(), brc_year_start());
    } catch (const core::UnfitIndex& u) {
        // An index that does not fit the table stops the calculation. The message is shown and the
        // earlier balances stay as they were.
        core::ui().error_box(GOMAINWINDOW, u.text + ": the balances were not worked out.");
        return;
    }
    LEDGEROPBAL = b.ledger_opening;
    LEDGERBAL = b.ledger;
    BANKOPBAL = b.bank_opening;
    BANKBAL = b.bank;
}

void BANKRECONCILEBROWSER::UPDATEFOOTER() {
    // The bank's figures in the bank's view: the sign turned over.
    brc_set_text(*this, names::BANKRECONCILEBROWSER::Ctl::ODCTXTBANKBAL(), "Balance as per Bank Statement:");
    // Only the text is turned over; the members keep the sign of the books. With both balances at
    // 1500, the ledger edit is given 1500 and the bank edit -1500. Code that changes BANKBAL must
    // work in the sign of the books.
    brc_set_value(*this, names::BANKRECONCILEBROWSER::Ctl::ODCMBANKOPBAL(), Value(brc_amount_text(BANKOPBAL * -1)));
    brc_set_value(*this, names::BANKRECONCILEBROWSER::Ctl::ODCMBANKBAL(), Value(brc_amount_text(BANKBAL * -1)));
    brc_set_text(*this, names::BANKRECONCILEBROWSER::Ctl::ODCTXTLEDGERBAL(), "Balance as per Account Books:");
    brc_set_value(*this, names::BANKRECONCILEBROWSER::Ctl::ODCMACOPBAL(), Value(brc_amount_text(LEDGEROPBAL)));
    brc_set_value(*this, names::BANKRECONCILEBROWSER::Ctl::ODCMLEDGERBAL(), Value(brc_amount_text(LEDGERBAL)));
}

// Switches the list between its two orders. From the first state bank_order_ is false, so
// by_voucher_date becomes true, the order BGL_ACB is set and the group box reads "Bank Date"; the
// next call goes back to BGL_AC and "Voucher Date".
Value BANKRECONCILEBROWSER::TBORDER_(rt::Args a) {
    Value s = server();
    auto* t = dynamic_cast<DBFSERVER*>(s.object_value());
    if (!t || !t->used()) return Value(false);
    const bool by_voucher_date = !bank_order_;
    t->lib_setorder(by_voucher_date ? ::names::BLEDGER::Tag::BGL_ACB() : ::names::BLEDGER::Tag::BGL_AC());
    // Recorded only after the order has been set, and not reached when the table is closed, so the
    // flag and the caption stay in step with the server.
    bank_order_ = by_voucher_date;
    brc_set_text(*this, names::BANKRECONCILEBROWSER::Ctl::ODCGBDATE(), by_voucher_date ? "Bank Date" : "Voucher Date");
    // A scope belongs to the order it was set on, so the account's key has to be set again for the
    // order just chosen.
    SETSCOPE();
    t->refresh();
    rt::send(s, dbf::msg::GOBOTTOM());
    if (ui::TBBROWSER* g = grid()) rt::send(Value(g), gui::msg::REFRESH());
    return ui::TBTABLE::TBORDER(a);
}

// Add, modify, remove and print go on and off together, as each of them needs a chosen account.
void BANKRECONCILEBROWSER::ENABLETOOLBAR(bool on) {
    for (Button b : {Button::Add, Button::Modify, Button::Remove, Button::Print}) enable_button(b, on);
}

Value BANKRECONCILEBROWSER::TBPRINT_(rt::Args) {
    // Printing is left to the owner, which gets the two dates and the account code. The message is
    // sent only if the owner has such a method; otherwise the button does nothing.
    Value owner = this->owner();
    if (owner.is_object() &&
        rt::is_method(*owner.object_value(), names::accounts_windows_bank::cls::BANKRECONCILEPRINT()))
        rt::send(owner, names::accounts_windows_bank::cls::BANKRECONCILEPRINT(),
                 {brc_value_of(*this, names::BANKRECONCILEBROWSER::Ctl::ODCMFROMDATE()),
                  brc_value_of(*this, names::BANKRECONCILEBROWSER::Ctl::ODCMTODATE()),
                  brc_value_of(*this, names::BANKRECONCILEBROWSER::Ctl::ODCMACISNO())});
    return Value(true);
}

// Brings the bank ledger up to date from the vouchers for the account and dates in the strip, then
// reopens it. It returns true on every path, a refusal included, so the caller goes on to show the
// list; problems are told in message boxes.
bool BANKRECONCILEBROWSER::UPDATEBLEDGER() {
    auto* b = dynamic_cast<DBFSERVER*>(BLEDGER.object_value());
    if (!b || !b->used()) return true;
    // Both buttons are off while the update runs, so that it cannot be started a second time from
    // them, and they are switched on again at the end.
    brc_enable(*this, names::BANKRECONCILEBROWSER::Ctl::OCCPBOK(), false);
    brc_enable(*this, names::BANKRECONCILEBROWSER::Ctl::OCCPBUPDATE(), false);
    // Kept because the server is closed and reopened below, and a new one would otherwise stand in
    // the order it is opened with.
    const Value order = rt::send(BLEDGER, dbf::msg::INDEXORD());
    const accounts::bank::UpdateCount n = accounts::bank::update_bank_ledger(
        *b, account(), from_date(), to_date(),
        brc_date_of(core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::SDATE())));
    // Two outcomes are told apart: a refusal changed nothing at all, while lines passed over mean
    // the rest was updated. For the second the lines are listed, under "this line:" for one and,
    // for three, under "3 lines:".
    if (!n.refused.empty()) {
        core::ui().error_box(GOMAINWINDOW, n.refused + ": the bank ledger was not updated, nothing was changed.");
    } else if (!n.passed_over.empty()) {
        std::string lines;
        for (const std::string& l : n.passed_over) lines += "\r\n" + l;
        core::ui().error_box(GOMAINWINDOW, "The bank ledger was updated but for " +
                                               (n.passed_over.size() == 1 ? std::string("this line:")
                                                                          : std::to_string(n.passed_over.size()) +
                                                                                " lines:") +
                                               lines + "\r\nRun the update again to bring them up to date.");
    }
    // A fresh server in the list's own slot, in the order it had.
    b->CLOSE();
    // This assignment drops the window's reference to the old server, so the pointer b must not be
    // used below it.
    BLEDGER = Value(tables::open_table(names::tables_accounts::cls::BLEDGER(),
                                       {Value(), Value(), Value(), Value(), ::names::BLEDGER::Tag::BGL_AC()}));
    if (auto* fresh = dynamic_cast<DBFSERVER*>(BLEDGER.object_value())) fresh->lib_setorder(order);
    // The grid reads through a server of its own, which is refreshed to pick up what was written
    // through the other one.
    if (Value s = server(); s.is_object()) rt::send(s, gui::msg::REFRESH());
    brc_enable(*this, names::BANKRECONCILEBROWSER::Ctl::OCCPBOK(), true);
    brc_enable(*this, names::BANKRECONCILEBROWSER::Ctl::OCCPBUPDATE(), true);
    return true;
}

const rt::Class& BANKRECONCILEBROWSER::static_class() {
    using B = BANKRECONCILEBROWSER;
    // PBOK and ENABLETOOLBAR take a plain bool, so small adapters turn the first argument of the
    // message into one.
    static const rt::Class& c =
        ui::window_class<B>("BANKRECONCILEBROWSER", ui::TBTABLE::static_class(), BANKRECONCILEBROWSER_decl::kWindow)
            .declared()
            .method("PBOK", std::function<Value(B&, rt::Args)>(
                                [](B& b, rt::Args a) { return Value(b.PBOK(rt::is_true(a[0]))); }))
            .method("ENABLETOOLBAR", std::function<Value(B&, rt::Args)>([](B& b, rt::Args a) {
                        b.ENABLETOOLBAR(rt::is_true(a[0]));
                        return Value(true);
                    }))
            .access("EXTRAVOUCHERTYPE",
                    std::function<Value(B&)>([](B&) { return Value(accounts::bank::extra_series()); }))
            .build();
    return c;
}

// ---- the line form ----------------------------------------------------------------------------

namespace BANKRECONCILEWINDOW_decl {

using gui::ControlKind;
constexpr uint32_t kEdit = gui::ES_AUTOHSCROLL | gui::WS_BORDER;

constexpr ui::ControlDecl kControls[] = {
    {100, "ODCTXTVHNO", &uic::TBFIXEDTEXT, ControlKind::Text, "Voucher No.", {4, 5, 44, 10}},
    {101, "ODCMGLVTSERIES", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {50, 4, 20, 12}, kEdit, "GLVTSERIES"},
    {102, "ODCTXTDASH", &uic::TBFIXEDTEXT, ControlKind::Text, "__", {72, 5, 12, 10}},
    {103, "ODCMGLVHNO", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {86, 4, 36, 12}, kEdit, "Glrefvno:"},
    {104, "ODCTXTDATE", &uic::TBFIXEDTEXT, ControlKind::Text, "Date", {174, 5, 40, 10}},
    {105, "ODCMGLDATE", &uic::TBDATESLE, ControlKind::Edit, "", {216, 4, 50, 12}, kEdit, "Date"},
    {106, "ODCTXTAMOUNT", &uic::TBFIXEDTEXT, ControlKind::Text, "Amount ", {4, 21, 44, 10}},
    {107,
     "ODCMGLAMOUNT",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {50, 20, 60, 12},
     kEdit,
     "Credit/Debit Amount"},
    {108, "ODCMCRDRFLAG", &uic::TBRADIOBUTTONGROUP, ControlKind::GroupBox, "", {114, 16, 56, 18}},
    {109, "OCCMCRDRFLAGCR", &uic::TBRADIOBUTTON, ControlKind::RadioButton, "Cr", {117, 22, 25, 10}, 0, "Cr"},
    {110, "OCCMCRDRFLAGDR", &uic::TBRADIOBUTTON, ControlKind::RadioButton, "Dr", {143, 22, 25, 10}, 0, "Dr"},
    {111, "ODCTXTREFVNO", &uic::TBFIXEDTEXT, ControlKind::Text, "Ref. V. No.", {4, 38, 44, 10}},
    {112, "ODCMGLREFVNO", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {50, 37, 60, 12}, kEdit, "Glrefvno:"},
    {113, "ODCTXTEFFDATE", &uic::TBFIXEDTEXT, ControlKind::Text, "Eff. Date", {174, 38, 40, 10}},
    {114, "ODCMGLDUEDATE", &uic::TBDATESLE, ControlKind::Edit, "", {216, 37, 50, 12}, kEdit, "Glduedate:"},
    {115, "ODCTXTBDATE", &uic::TBFIXEDTEXT, ControlKind::Text, "Bank Date", {174, 21, 40, 10}},
    {116, "ODCMGLBDATE", &uic::TBDATESLE, ControlKind::Edit, "", {216, 20, 50, 12}, kEdit, "Glduedate:"},
    {117, "ODCTXTNARRATION", &uic::TBFIXEDTEXT, ControlKind::Text, "Narration :", {4, 55, 44, 10}},
    {118, "ODCMVDTLPART", &uic::TBSINGLELINEEDIT, ControlKind::Edit, "", {50, 54, 216, 12}, kEdit, "GlNarration"},
};
constexpr ui::WindowDecl kWindow{"BankReconcileWindow", {0, 0, 290, 90}, "Bank Reconcile Window",
                                 {"MS Sans Serif", 8},  kControls,       &names::tables_accounts::cls::BLEDGER};

// The field specs of the edits; the window reads and writes every value
// itself (the number keeps its leading blank, the amount its side apart).
constexpr ui::FieldBinding kBindings[] = {
    {&names::BANKRECONCILEWINDOW::Ctl::ODCMGLVTSERIES, &names::BLEDGER::Fld::GLVTSERIES, ui::kNoSpec},
    {&names::BANKRECONCILEWINDOW::Ctl::ODCMGLVHNO, &names::BLEDGER::Fld::GLVHNO, ui::kOwnValue},
    {&names::BANKRECONCILEWINDOW::Ctl::ODCMGLDATE, &names::BLEDGER::Fld::GLDATE, ui::kOwnValue},
    {&names::BANKRECONCILEWINDOW::Ctl::ODCMGLAMOUNT, &names::BLEDGER::Fld::GLAMOUNT, ui::kOwnValue},
    {&names::BANKRECONCILEWINDOW::Ctl::ODCMGLREFVNO, &names::BLEDGER::Fld::GLREFVNO, ui::kOwnValue,
     &fsc::CHARACTER10},  // the form takes ten characters of twelve
    {&names::BANKRECONCILEWINDOW::Ctl::ODCMGLDUEDATE, &names::BLEDGER::Fld::GLDUEDATE, ui::kOwnValue},
    {&names::BANKRECONCILEWINDOW::Ctl::ODCMGLBDATE, &names::BLEDGER::Fld::GLBDATE, ui::kOwnValue},
    {&names::BANKRECONCILEWINDOW::Ctl::ODCMVDTLPART, &names::BLEDGER::Fld::GLPART, ui::kOwnValue},
};
// Joins the bindings to the table class; INIT gives the edits their field specs from this.
constexpr ui::FieldsDecl kFields{&names::tables_accounts::cls::BLEDGER, kBindings};

// The controls that hold a line's data. TBINIT and TBREAD switch the whole group on or off and
// then set the exceptions, so a new edit belongs in this list or it keeps its previous state.
const rt::Symbol kDataControls[] = {
    ::names::BANKRECONCILEWINDOW::Ctl::ODCMGLVTSERIES(), ::names::BANKRECONCILEWINDOW::Ctl::ODCMGLVHNO(),
    ::names::BANKRECONCILEWINDOW::Ctl::ODCMGLDATE(),     ::names::BANKRECONCILEWINDOW::Ctl::ODCMGLAMOUNT(),
    ::names::BANKRECONCILEWINDOW::Ctl::ODCMCRDRFLAG(),   ::names::BANKRECONCILEWINDOW::Ctl::OCCMCRDRFLAGCR(),
    ::names::BANKRECONCILEWINDOW::Ctl::OCCMCRDRFLAGDR(), ::names::BANKRECONCILEWINDOW::Ctl::ODCMGLREFVNO(),
    ::names::BANKRECONCILEWINDOW::Ctl::ODCMGLDUEDATE(),  ::names::BANKRECONCILEWINDOW::Ctl::ODCMGLBDATE(),
    ::names::BANKRECONCILEWINDOW::Ctl::ODCMVDTLPART()};

}  // namespace BANKRECONCILEWINDOW_decl

Value BANKRECONCILEWINDOW::INIT(rt::Args a) {
    using namespace BANKRECONCILEWINDOW_decl;
    begin(kWindow, a);
    // The specs go in after begin has made the controls and before finish completes the window.
    ui::give_field_specs(*this, kFields);
    finish(kWindow, a);
    // Ties each radio button to the text the group returns as its value. signed_amount compares
    // with exactly "Dr", so these texts and that comparison must change together.
    Value group = brc_ctl(*this, names::BANKRECONCILEWINDOW::Ctl::ODCMCRDRFLAG());
    if (group.is_object())
        rt::send(
            group, gui::msg::FILLUSING(),
            {Value(rt::Array{
                Value(rt::Array{brc_ctl(*this, names::BANKRECONCILEWINDOW::Ctl::OCCMCRDRFLAGCR()), Value("Cr")}),
                Value(rt::Array{brc_ctl(*this, names::BANKRECONCILEWINDOW::Ctl::OCCMCRDRFLAGDR()), Value("Dr")})})});
    Value bold(rt::create(names::platform_gui::cls::FONT(), {Value(), Value(8), Value("MS Sans Serif")}));
    if (bold.is_object()) {
        rt::assign(bold, ::names::gui::FONT::Msg::BOLD(), Value(true));
        for (const rt::Symbol& m :
             {names::BANKRECONCILEWINDOW::Ctl::ODCTXTVHNO(), names::BANKRECONCILEWINDOW::Ctl::ODCTXTDASH(),
              names::BANKRECONCILEWINDOW::Ctl::ODCTXTDATE(), names::BANKRECONCILEWINDOW::Ctl::ODCTXTAMOUNT(),
              names::BANKRECONCILEWINDOW::Ctl::ODCTXTREFVNO(), names::BANKRECONCILEWINDOW::Ctl::ODCTXTEFFDATE(),
              names::BANKRECONCILEWINDOW::Ctl::ODCTXTBDATE(), names::BANKRECONCILEWINDOW::Ctl::ODCTXTNARRATION(),
              names::BANKRECONCILEWINDOW::Ctl::OCCMCRDRFLAGCR(), names::BANKRECONCILEWINDOW::Ctl::OCCMCRDRFLAGDR()})
            if (Value c = brc_ctl(*this, m); c.is_object()) rt::assign(c, gui::msg::FONT(), bold);
    }
    return Value();
}

Value BANKRECONCILEWINDOW::SHOW(rt::Args a) {
    Value r = ui::TBFORM::SHOW(a);
    // Placed on the list and as wide as it, the form lays its close box at
    // its new right edge.
    TBTOOLBARSHOW({});
    return r;
}

Value BANKRECONCILEWINDOW::POSTINIT(rt::Args a) {
    Value r = ui::TBFORM::POSTINIT(a);
    LLOCKOVERRIDE = true;
    return r;
}

// Null when the form was not opened from this list. Each caller checks, and then leaves the totals
// alone.
BANKRECONCILEBROWSER* BANKRECONCILEWINDOW::list() {
    return dynamic_cast<BANKRECONCILEBROWSER*>(TBMASTERBROWSER.object_value());
}

// Joins the amount and its side into the one signed number that is stored: 250 with "Dr" gives
// -250, and 250 with any other side gives 250. The edit may hold a number or text, so text is
// converted first.
double BANKRECONCILEWINDOW::signed_amount() {
    const Value v = brc_value_of(*this, names::BANKRECONCILEWINDOW::Ctl::ODCMGLAMOUNT());
    const double amount = v.is_number() ? v.number_value() : rt::val(rt::string_or_empty(v)).number_value();
    return rt::alltrim(rt::string_or_empty(brc_value_of(*this, names::BANKRECONCILEWINDOW::Ctl::ODCMCRDRFLAG()))) ==
                   "Dr"
               ? amount * -1
               : amount;
}

// What the line on the form adds to the book and to the bank balance. It reads the controls, not
// the record, so the same call gives the old shares before an edit and the new ones after it.
void BANKRECONCILEWINDOW::contributions(double& book, double& bank) {
    const auto c = accounts::bank::contribution(
        signed_amount(), brc_date_of(brc_value_of(*this, names::BANKRECONCILEWINDOW::Ctl::ODCMGLDATE())),
        brc_date_of(brc_value_of(*this, names::BANKRECONCILEWINDOW::Ctl::ODCMGLBDATE())), brc_year_start());
    book = c.book;
    bank = c.bank;
}

// Fills the form for a new line of the bank's own series, one that has no voucher in the books.
Value BANKRECONCILEWINDOW::TBINIT(rt::Args a) {
    using namespace BANKRECONCILEWINDOW_decl;
    const std::string series = accounts::bank::extra_series();
    brc_set_value(*this, names::BANKRECONCILEWINDOW::Ctl::ODCMGLVTSERIES(), Value(series));
    // The next number of the bank-only lines.
    Value s = server_value();
    // The next number is found among the lines of this series only: the filter picks them and the
    // block returns the number on a line plus one.
    Value next =
        GENSEQNO(s, Value(rt::make_block([](rt::Args b) {
                     Value row = b[0];
                     return Value(rt::val(rt::string_or_empty(rt::send(row, dbf::msg::FIELDGET(),
                                                                       {Value(names::BLEDGER::Fld::GLVHNO())})))
                                      .number_value() +
                                  1);
                 })),
                 ::names::BLEDGER::Tag::BGL_SR(), Value("GLVTSERIES=='" + series + " '"));
    // If no number comes back, or one below 1, numbering starts at 1. The number is stored as six
    // digits, so 42 becomes "000042".
    const long n = next.is_number() ? static_cast<long>(next.number_value()) : 1;
    brc_set_value(*this, names::BANKRECONCILEWINDOW::Ctl::ODCMGLVHNO(),
                  Value(rt::padl(std::to_string(std::max(1L, n)), 6, '0')));
    for (const rt::Symbol& m :
         {names::BANKRECONCILEWINDOW::Ctl::ODCMGLDATE(), names::BANKRECONCILEWINDOW::Ctl::ODCMGLDUEDATE(),
          names::BANKRECONCILEWINDOW::Ctl::ODCMGLBDATE()})
        brc_set_value(*this, m, Value::date(0));
    brc_set_value(*this, names::BANKRECONCILEWINDOW::Ctl::ODCMGLAMOUNT(), Value(0.0));
    brc_set_value(*this, names::BANKRECONCILEWINDOW::Ctl::ODCMCRDRFLAG(), Value("Cr"));
    brc_set_value(*this, names::BANKRECONCILEWINDOW::Ctl::ODCMGLREFVNO(), Value(""));
    brc_set_value(*this, names::BANKRECONCILEWINDOW::Ctl::ODCMVDTLPART(), Value(""));
    // Everything is opened first and the exceptions follow, so the order of these lines matters.
    // The series is fixed for such lines, and the voucher date can be entered only while a line is
    // being added.
    for (const rt::Symbol& m : kDataControls) brc_enable(*this, m, true);
    brc_enable(*this, names::BANKRECONCILEWINDOW::Ctl::ODCMGLVTSERIES(), false);
    brc_enable(*this, names::BANKRECONCILEWINDOW::Ctl::ODCMGLDATE(), LAPPENDMODE);
    return ui::TBFORM::TBINIT(a);
}

// Shows an existing line and decides what may be changed on it.
Value BANKRECONCILEWINDOW::TBREAD(rt::Args a) {
    using namespace BANKRECONCILEWINDOW_decl;
    Value s = server_value();
    auto field = [&s](const rt::Symbol& f) { return rt::send(s, dbf::msg::FIELDGET(), {Value(f)}); };
    const std::string series = rt::string_or_empty(field(names::BLEDGER::Fld::GLVTSERIES()));
    // Stored with its sign but shown without it: -250 appears as 250, with the side worked out
    // from the signed value. signed_amount puts the two together again on saving.
    const double amount = field(names::BLEDGER::Fld::GLAMOUNT()).number_value();
    brc_set_value(*this, names::BANKRECONCILEWINDOW::Ctl::ODCMGLVTSERIES(), Value(series));
    brc_set_value(*this, names::BANKRECONCILEWINDOW::Ctl::ODCMGLVHNO(), field(names::BLEDGER::Fld::GLVHNO()));
    brc_set_value(*this, names::BANKRECONCILEWINDOW::Ctl::ODCMGLDATE(), field(names::BLEDGER::Fld::GLDATE()));
    brc_set_value(*this, names::BANKRECONCILEWINDOW::Ctl::ODCMGLAMOUNT(), Value(std::fabs(amount)));
    brc_set_value(*this, names::BANKRECONCILEWINDOW::Ctl::ODCMCRDRFLAG(), Value(ACCRDRPROMPT(Value(amount))));
    brc_set_value(*this, names::BANKRECONCILEWINDOW::Ctl::ODCMGLREFVNO(), field(names::BLEDGER::Fld::GLREFVNO()));
    brc_set_value(*this, names::BANKRECONCILEWINDOW::Ctl::ODCMGLDUEDATE(), field(names::BLEDGER::Fld::GLDUEDATE()));
    brc_set_value(*this, names::BANKRECONCILEWINDOW::Ctl::ODCMGLBDATE(), field(names::BLEDGER::Fld::GLBDATE()));
    brc_set_value(*this, names::BANKRECONCILEWINDOW::Ctl::ODCMVDTLPART(),
                  rt::access(s, ::names::BLEDGER::Msg::GLNARRATION()));
    // A line that exists only at the bank may be edited apart from its series and number, which
    // are part of its key. A line that came from the books can be changed in its bank date alone,
    // as the rest belongs to the voucher.
    if (accounts::bank::is_bank_only(series)) {
        for (const rt::Symbol& m : kDataControls) brc_enable(*this, m, true);
        brc_enable(*this, names::BANKRECONCILEWINDOW::Ctl::ODCMGLVTSERIES(), false);
        brc_enable(*this, names::BANKRECONCILEWINDOW::Ctl::ODCMGLVHNO(), false);
    } else {
        for (const rt::Symbol& m : kDataControls) brc_enable(*this, m, false);
        brc_enable(*this, names::BANKRECONCILEWINDOW::Ctl::ODCMGLBDATE(), true);
    }
    // Closed for both kinds of line, after the loop above may have opened it.
    brc_enable(*this, names::BANKRECONCILEWINDOW::Ctl::ODCMGLDATE(), false);
    return ui::TBFORM::TBREAD(a);
}

// Remembers the line's shares in both balances before the user changes anything; TBUPDATE takes
// exactly these out again. It must therefore run when the controls are already filled and not yet
// edited.
Value BANKRECONCILEWINDOW::TBFORMAT(rt::Args a) {
    PLEDGERBAL = PBANKBAL = 0;
    contributions(PLEDGERBAL, PBANKBAL);
    return ui::TBFORM::TBFORMAT(a);
}

Value BANKRECONCILEWINDOW::TBSETFOCUS(rt::Args) {
    // A new line starts at its number. An existing one starts at the bank date, which TBREAD
    // leaves open for both kinds of line.
    Value c = brc_ctl(*this, LAPPENDMODE ? names::BANKRECONCILEWINDOW::Ctl::ODCMGLVHNO()
                                         : names::BANKRECONCILEWINDOW::Ctl::ODCMGLBDATE());
    if (c.is_object()) rt::send(c, gui::msg::SETFOCUS());
    return Value(true);
}

// Checks that the number is not blank and that the line's full key is free. It takes the number
// and its control from the arguments when given, and from the form otherwise.
bool BANKRECONCILEWINDOW::TBVALID_MGLVHNO(rt::Args a) {
    Value number = a[0].is_nil() ? brc_value_of(*this, names::BANKRECONCILEWINDOW::Ctl::ODCMGLVHNO()) : a[0];
    if (rt::alltrim(rt::string_or_empty(number)).empty()) return false;
    Value control = a[1].is_object() ? a[1] : brc_ctl(*this, names::BANKRECONCILEWINDOW::Ctl::ODCMGLVHNO());
    // The key of a line is series, number and item: a line from the books
    // shares its number with the voucher's other lines on the account, so
    // the whole key is what must be free.
    Value s = server_value();
    // Three characters of series, six of number and the item. A new line has two blanks as its
    // item, eleven characters in all; an existing line keeps the item stored in its record.
    // Without the padding the parts would not fall on the index's positions.
    const std::string key =
        rt::padr(rt::string_or_empty(brc_value_of(*this, names::BANKRECONCILEWINDOW::Ctl::ODCMGLVTSERIES())), 3) +
        rt::padr(rt::string_or_empty(number), 6) +
        (LAPPENDMODE ? std::string("  ")
                     : rt::string_or_empty(rt::send(s, dbf::msg::FIELDGET(), {Value(names::BLEDGER::Fld::GLISNO())})));
    return UNIQUECHECKNEW(Value(key), control, s, ::names::BLEDGER::Tag::BGL_SR(), Value(true));
}

// The side is kept apart in the radio buttons, so a minus sign is refused here. Zero passes, which
// lets the user leave an edit not yet filled in; TBVALIDATERECORD refuses it on saving.
bool BANKRECONCILEWINDOW::TBVALID_MGLAMOUNT(rt::Args a) {
    Value v = a[0].is_nil() ? brc_value_of(*this, names::BANKRECONCILEWINDOW::Ctl::ODCMGLAMOUNT()) : a[0];
    const double amount = v.is_number() ? v.number_value() : rt::val(rt::string_or_empty(v)).number_value();
    return amount >= 0;
}

// Returns the text of the first problem found, or an empty text when the line may be saved.
Value BANKRECONCILEWINDOW::TBVALIDATERECORD(rt::Args) {
    const std::string series =
        rt::string_or_empty(brc_value_of(*this, names::BANKRECONCILEWINDOW::Ctl::ODCMGLVTSERIES()));
    if (rt::alltrim(series).empty()) return Value("Blank Voucher Series");
    const std::string number = rt::string_or_empty(brc_value_of(*this, names::BANKRECONCILEWINDOW::Ctl::ODCMGLVHNO()));
    // The number is checked again as part of the whole record, because the key also depends on the
    // series and the item. The blank test stands first, so the key is looked up only for a number
    // that is there.
    if (rt::alltrim(number).empty() || !TBVALID_MGLVHNO({Value(number), Value(), Value(false)}))
        return Value("Blank or Invalid Voucher No.");
    const int32_t vd = brc_date_of(brc_value_of(*this, names::BANKRECONCILEWINDOW::Ctl::ODCMGLDATE())),
                  bd = brc_date_of(brc_value_of(*this, names::BANKRECONCILEWINDOW::Ctl::ODCMGLBDATE()));
    // A line from the books must have its voucher date. A bank-only line may do without one,
    // provided the last check below finds a bank date.
    if (!accounts::bank::is_bank_only(series) && vd == 0) return Value("Blank Voucher Date");
    Value v = brc_value_of(*this, names::BANKRECONCILEWINDOW::Ctl::ODCMGLAMOUNT());
    const double amount = v.is_number() ? v.number_value() : rt::val(rt::string_or_empty(v)).number_value();
    if (amount <= 0) return Value("Blank Amount");
    if (vd == 0 && bd == 0) return Value("Both Voucher Date can not be Blank");
    return Value("");
}

// Writes the form into the record, corrects the list's balances and then lets the base class
// finish the update.
Value BANKRECONCILEWINDOW::TBUPDATE(rt::Args a) {
    Value s = server_value();
    auto put = [&s](const rt::Symbol& f, const Value& v) { rt::send(s, dbf::msg::FIELDPUT(), {Value(f), v}); };
    const int32_t vd = brc_date_of(brc_value_of(*this, names::BANKRECONCILEWINDOW::Ctl::ODCMGLDATE()));
    put(names::BLEDGER::Fld::GLVTSERIES(), brc_value_of(*this, names::BANKRECONCILEWINDOW::Ctl::ODCMGLVTSERIES()));
    // The number as stored may depend on the voucher date and the start of the year, so the date
    // is read before any field is written.
    put(names::BLEDGER::Fld::GLVHNO(),
        Value(accounts::bank::stored_number(
            rt::string_or_empty(brc_value_of(*this, names::BANKRECONCILEWINDOW::Ctl::ODCMGLVHNO())), vd,
            brc_year_start())));
    put(names::BLEDGER::Fld::GLDATE(), brc_value_of(*this, names::BANKRECONCILEWINDOW::Ctl::ODCMGLDATE()));
    BANKRECONCILEBROWSER* l = list();
    // The account comes from the list's strip, as the form has no edit for it. Without a list the
    // field is not touched.
    if (l) put(names::BLEDGER::Fld::GLACISNO(), Value(l->account()));
    rt::assign(s, ::names::BLEDGER::Msg::GLNARRATION(),
               brc_value_of(*this, names::BANKRECONCILEWINDOW::Ctl::ODCMVDTLPART()));
    put(names::BLEDGER::Fld::GLAMOUNT(), Value(signed_amount()));
    put(names::BLEDGER::Fld::GLREFVNO(), brc_value_of(*this, names::BANKRECONCILEWINDOW::Ctl::ODCMGLREFVNO()));
    put(names::BLEDGER::Fld::GLDUEDATE(), brc_value_of(*this, names::BANKRECONCILEWINDOW::Ctl::ODCMGLDUEDATE()));
    put(names::BLEDGER::Fld::GLBDATE(), brc_value_of(*this, names::BANKRECONCILEWINDOW::Ctl::ODCMGLBDATE()));
    if (l) {
        double book = 0, bank = 0;
        contributions(book, bank);
        // The old share goes out and the new one comes in, counted in paise so that fractions do
        // not add up to rounding errors. A balance of 1000.10, an old share of 250.00 and a new
        // one of 300.25 give 100010 + 30025 - 25000 = 105035, or 1050.35.
        l->LEDGERBAL = rupees(paise(l->LEDGERBAL) + paise(book) - paise(PLEDGERBAL));
        l->BANKBAL = rupees(paise(l->BANKBAL) + paise(bank) - paise(PBANKBAL));
        // Repaints from the corrected totals, so a saved line needs no new calculation over the
        // whole ledger.
        l->UPDATEFOOTER();
    }
    return ui::TBFORM::TBUPDATE(a);
}

Value BANKRECONCILEWINDOW::TBDELETE(rt::Args a) {
    // The totals change only when the first argument is true; a call without it goes straight to
    // the base class. The line's shares are read from the form, which must still show the line at
    // this point.
    if (rt::is_true(a[0]))
        if (BANKRECONCILEBROWSER* l = list()) {
            double book = 0, bank = 0;
            contributions(book, bank);
            // Nothing comes in for a deleted line, so its share is just taken out: 1050.35 less
            // 300.25 leaves 750.10.
            l->LEDGERBAL = rupees(paise(l->LEDGERBAL) - paise(book));
            l->BANKBAL = rupees(paise(l->BANKBAL) - paise(bank));
            l->UPDATEFOOTER();
        }
    return ui::TBFORM::TBDELETE(a);
}

const rt::Class& BANKRECONCILEWINDOW::static_class() {
    using W = BANKRECONCILEWINDOW;
    // The two checks return a plain bool, so adapters wrap the result for callers that send
    // messages.
    static const rt::Class& c =
        ui::window_class<W>("BANKRECONCILEWINDOW", ui::TBFORM::static_class(), BANKRECONCILEWINDOW_decl::kWindow)
            .declared()
            .method("FIRSTDATECONTROL", &W::FIRSTDATECONTROL)
            .method("TBVALID_MGLVHNO",
                    std::function<Value(W&, rt::Args)>([](W& w, rt::Args a) { return Value(w.TBVALID_MGLVHNO(a)); }))
            .method("TBVALID_MGLAMOUNT",
                    std::function<Value(W&, rt::Args)>([](W& w, rt::Args a) { return Value(w.TBVALID_MGLAMOUNT(a)); }))
            .access("EXTRAVOUCHERTYPE", std::function<Value(W&)>([](W& w) {
                        // The form passes on the list's answer when it has one, so both name the
                        // same series, and asks the bank code directly when it stands alone.
                        Value l = w.TBMASTERBROWSER;
                        return l.is_object() ? rt::access(l, names::accounts_windows::var::EXTRAVOUCHERTYPE())
                                             : Value(accounts::bank::extra_series());
                    }))
            .build();
    return c;
}
