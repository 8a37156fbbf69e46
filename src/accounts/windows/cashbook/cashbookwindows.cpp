/*
 * Runs cash book entry with a one-row day list, a form with a receipt and a payment grid for one
 * date, and a strip that edits single lines. The list passes a date and a side to the form, whose
 * SETSCOPE narrows both ledger views to that date. ISRECEIPTBROWSER then decides which grid the
 * strip reads and which side a save goes to, so it has to be right before the strip is used. Saves
 * and deletions go through the cash book functions and not through the views, so both grids and
 * the balances are refreshed afterwards.
 */
#include "accounts/windows/cashbook/cashbookwindows.h"

#include <cmath>

#include "accounts/cashbook/cashbook.h"
#include "accounts/names.var.h"
#include "accounts/vouchers/entry.h"
#include "accounts/windows/cashbook/cashbookwindows.names.h"
#include "accounts/windows/cashbook/names.cls.h"
#include "accounts/windows/formkit.h"
#include "accounts/windows/masters/names.cls.h"
#include "accounts/windows/names.control.h"
#include "accounts/windows/names.msg.h"
#include "core/arraydecl.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/dbfserver.names.h"
#include "core/globalconst.names.h"
#include "core/names.cls.h"
#include "core/tableof.h"
#include "core/ui.h"
#include "platform/dbf/messages.h"
#include "platform/gui/control.h"
#include "platform/gui/event.h"
#include "platform/gui/grid.names.h"
#include "platform/gui/messages.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/block.h"
#include "platform/runtime/date.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "reports/names.msg.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/ledger.h"
#include "tables/accounts/ledger.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/kit/byname.h"
#include "tables/kit/values.h"
#include "ui/controls/names.cls.h"
#include "ui/fonts.h"
#include "ui/formdecl.h"
#include "ui/framework/form.names.h"
#include "ui/framework/names.cls.h"
#include "ui/grid/browser.h"
#include "ui/grid/names.cls.h"
#include "ui/lookups/names.cls.h"
#include "ui/lookups/names.upper.h"
#include "ui/windecl.h"
#include "ui/window/table.names.h"
#include "util/context.h"
#include "util/words.h"

namespace fsc = names::core::cls;
namespace grc = names::ui_grid::cls;
namespace lkc = names::ui_lookups::cls;
namespace uic = names::ui_controls::cls;

using rt::Value;
namespace cb = accounts::cashbook;

namespace cashbookwindows_cpp {

using namespace formkit;

Value value_of(rt::Object& w, const rt::Symbol& member) { return rt::access(ctl(w, member), gui::msg::VALUE()); }
void set_value(rt::Object& w, const rt::Symbol& member, const Value& v) {
    rt::assign(ctl(w, member), gui::msg::VALUE(), v);
}
// Trailing blanks are dropped on both sides, so a code padded to the field width still matches:
// "C1     " equals "C1". The second test keeps a blank code from passing as cash when the cash
// account itself is blank.
bool is_cash(const std::string& code) {
    return rt::rtrim(code) == rt::rtrim(cb::cash_account()) && !rt::alltrim(code).empty();
}
std::string money(double v) { return ACTTRANS(Value(v), Value("999999999.99")); }

}  // namespace cashbookwindows_cpp

using namespace cashbookwindows_cpp;

// ---- CASHBOOKBROWSER -----------------------------------------------------------------------

// The browser's one-row array of the day shown: {name, type, length, decimals}.
namespace CASHBOOKBROWSER_decl {
constexpr core::ArrayFieldDecl kFields[] = {{"CBDATE", "D", 8, 0}};
}  // namespace CASHBOOKBROWSER_decl

Value CASHBOOKBROWSER::POSTINIT(rt::Args a) {
    TBWINDOWSYM = Value(names::accounts_windows_cashbook::cls::CASHBOOKWINDOW());
    // The list has exactly one row, holding the program's current date. It is an array in memory,
    // so nothing is read from a table to show it.
    rt::Array rows{Value(rt::Array{rt::access(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CURRENTDATE())})};
    Value day(rt::create(names::ui_grid::cls::MRWLBARRAYSERVER(),
                         {Value(core::array_structure(CASHBOOKBROWSER_decl::kFields)), Value(rows)}));
    rt::assign(day, names::DBFSERVER::Msg::CNAME(), Value("CashB.Dbf"));
    set_list_caption("CASH BOOK");
    const ui::ColumnDecl columns[] = {{"Date", &Fld::CBDATE, 8}};
    if (ui::TBBROWSER* g = grid()) ui::use_columns(Value(g), day, columns);
    // The array server takes the place of the caller's third argument; the others pass through
    // unchanged. The grid has its columns by now, since use_columns ran just before.
    ui::TBTABLE::POSTINIT({a[0], a[1], day, a[3]});
    TBMODIFY({});
    return Value(true);
}

Value CASHBOOKBROWSER::SEEK(rt::Args a) {
    // Expects {date, account, amount} and only remembers what it finds; SHOW acts on it later, so
    // SEEK has to come first. Anything but an array leaves the earlier date and side as they were.
    if (!a[0].is_array()) return Value(true);
    const rt::Array line = a[0].array_value();
    MDATE = line.get(1);
    const std::string account = rt::string_or_empty(line.get(2));
    const double amount = tables::num(line.get(3));
    // A cash line carries the opposite sign to its party line, so the test is turned round for
    // cash. A receipt of 500 is +500 on the party and -500 on cash, and both give true here. An
    // amount of zero counts as a payment either way.
    RECEIPTFLAG = is_cash(rt::padr(account, 7)) ? amount < 0 : amount > 0;
    return Value(true);
}

Value CASHBOOKBROWSER::SHOW(rt::Args) {
    ui::TBTABLE::SHOW({Value(2)});
    // The list is hidden as soon as it is shown, and the form in TBWINDOW gets the focus instead.
    // TBCANCEL of the form has to end the list for this reason.
    HIDE({});
    auto* form = dynamic_cast<CASHBOOKWINDOW*>(TBWINDOW.is_object() ? TBWINDOW.object_value() : nullptr);
    if (!form) return Value(true);
    rt::send(TBWINDOW, gui::msg::SETFOCUS());
    // Without a date from SEEK the form stays as it opened, with its own date and empty grids.
    if (MDATE.is_date() && MDATE.date_value() != 0) {
        set_value(*form, names::CASHBOOKWINDOW::Ctl::ODCMCBDATE(), MDATE);
        // PCBDATE remembers a day only when it was read whole. Left nil, it makes TBVALID_MCBDATE
        // treat the same date as changed, so confirming it reads the day again.
        form->PCBDATE = rt::is_true(form->SETSCOPE({Value(true)})) ? MDATE : Value();
        // SETSCOPE ends by choosing the receipt side, so the wanted side must be set after it.
        // Done earlier, a payment line would open with the receipt grid current.
        form->ISRECEIPTBROWSER = RECEIPTFLAG;
        form->CHANGEBROWSER({Value(RECEIPTFLAG ? "R" : "P")});
        rt::send(formkit::ctl(*form, RECEIPTFLAG ? names::CASHBOOKWINDOW::Ctl::ODCRECEIPTBROWSER()
                                                 : names::CASHBOOKWINDOW::Ctl::ODCPAYMENTBROWSER()),
                 gui::msg::SETFOCUS());
    }
    return Value(true);
}

const rt::Class& CASHBOOKBROWSER::static_class() {
    using B = CASHBOOKBROWSER;
    static const rt::Class& c = rt::ClassDef<B>("CASHBOOKBROWSER", ui::TBTABLE::static_class())
                                    .creatable()
                                    .declared()
                                    .build();
    return c;
}

// ---- CASHBOOKWINDOW ------------------------------------------------------------------------

namespace CASHBOOKWINDOW_decl {
using gui::ControlKind;
constexpr uint32_t kEdit = gui::ES_AUTOHSCROLL | gui::WS_BORDER;
// Read-only and disabled together: the clerk can neither type in such a field nor move into it,
// and only code fills it.
constexpr uint32_t kShown = gui::ES_AUTOHSCROLL | gui::WS_BORDER | gui::ES_READONLY | gui::WS_DISABLED;
constexpr uint32_t kCentred = gui::ES_CENTER;  // a centred text: the static style of the same bit
constexpr uint32_t kUpper = gui::ES_AUTOHSCROLL | gui::WS_BORDER | gui::ES_UPPERCASE;
// The member names must match the symbols in names::CASHBOOKWINDOW::Ctl, because the methods find
// the controls by them. Positions are left, top, width, height within the 520 by 248 window: the
// payment grid starts at 261 and is 257 wide, so it ends at 518.
constexpr ui::ControlDecl kControls[] = {
    {100, "ODCTXTDATE", &uic::TBFIXEDTEXT, ControlKind::Text, "Date : ", {1, 14, 27, 10}},
    {101, "ODCMCBDATE", &uic::TBDATESLE, ControlKind::Edit, "", {34, 12, 53, 12}, kEdit, "Date", "Date"},
    {102, "ODCTXTCASHBOOK", &uic::TBFIXEDTEXT, ControlKind::Text, "CASH BOOK", {0, 0, 516, 12}, kCentred},
    {103, "ODCTXTFINALBALE", &uic::TBFIXEDTEXT, ControlKind::Text, "Final Balance :", {392, 14, 58, 12}},
    {104,
     "ODCMCBFINALBAL",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {454, 12, 62, 13},
     kShown,
     "Final Balance (Cash Book)"},
    {105, "ODCRECEIPTBROWSER", &grc::TBBROWSER, ControlKind::Custom, "", {1, 68, 257, 160}, 0, "Cash Book Entry"},
    {106, "ODCPAYMENTBROWSER", &grc::TBBROWSER, ControlKind::Custom, "", {261, 69, 257, 160}, 0, "Cash Book Entry"},
    {107, "ODCTXTRECEIPT", &uic::TBFIXEDTEXT, ControlKind::Text, "Receipt/Jama Paksha", {1, 56, 255, 12}, kCentred},
    {108, "ODCTXTPAYMENT", &uic::TBFIXEDTEXT, ControlKind::Text, "Payment/Nama Paksha", {262, 56, 255, 12}, kCentred},
    {109,
     "ODCMCBNARRATION",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {122, 234, 272, 12},
     kShown,
     "Narration-Entry"},
    {110,
     "ODCMCBREFVNO",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {38, 234, 47, 12},
     kShown,
     "Reference Voucher No & Date"},
    {111, "ODCTXTCLOSINGBAL", &uic::TBFIXEDTEXT, ControlKind::Text, "Closing Balance", {395, 234, 61, 12}},
    {112,
     "ODCMCBCLOSINGBAL",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {458, 234, 58, 12},
     kShown,
     "Closing Balance"},
    {113, "ODCTXTOPENINGBAL", &uic::TBFIXEDTEXT, ControlKind::Text, "Opening Balance :", {128, 14, 73, 12}},
    {114,
     "ODCMCBOPENINGBAL",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {204, 12, 53, 13},
     kShown,
     "Opening Balance (Cash Book)"},
    {115, "ODCTXTREFVNO", &uic::TBFIXEDTEXT, ControlKind::Text, "Ref.V.No.", {1, 235, 35, 13}},
    {116, "ODCTXTNARRATION", &uic::TBFIXEDTEXT, ControlKind::Text, "Narration", {86, 234, 36, 12}},
};
constexpr ui::WindowDecl kWindow{
    "CashBookWindow", {0, 0, 520, 248}, "Cash Book Entry", {"Microsoft Sans Serif", 8}, kControls};
// INIT uses these to give the fields their specs. Apart from the date, which the clerk may also
// type, the values come from set_value calls in this class.
constexpr ui::FieldBinding kBindings[] = {
    {&names::CASHBOOKWINDOW::Ctl::ODCMCBDATE, nullptr, ui::kOwnValue, &fsc::VALIDDATEFS},
    {&names::CASHBOOKWINDOW::Ctl::ODCMCBFINALBAL, nullptr, ui::kOwnValue, &fsc::CHARACTER16},
    {&names::CASHBOOKWINDOW::Ctl::ODCMCBNARRATION, nullptr, ui::kOwnValue, &fsc::CHARACTER80},
    {&names::CASHBOOKWINDOW::Ctl::ODCMCBREFVNO, nullptr, ui::kOwnValue, &fsc::CHARACTER10},
    {&names::CASHBOOKWINDOW::Ctl::ODCMCBCLOSINGBAL, nullptr, ui::kOwnValue, &fsc::NUMERIC13_2},
    {&names::CASHBOOKWINDOW::Ctl::ODCMCBOPENINGBAL, nullptr, ui::kOwnValue, &fsc::NUMERIC13_2},
};
constexpr ui::FieldsDecl kFields{&names::tables_accounts::cls::GRLEDGER, kBindings};
// Both grids share these columns. The name and the current balance are asked of the view as
// ACGRLEDGER messages and are not plain ledger fields, so the columns expect a view of that class,
// as POSTINIT opens.
constexpr ui::ColumnDecl kColumns[] = {
    {"Code", &names::GRLEDGER::Fld::GLACISNO, 8},
    {"A/c Name", &names::ACGRLEDGER::Msg::GLACNAME, 28},
    {"Cur.Balance", &names::ACGRLEDGER::Msg::GLACCURBAL, 14, 2},
    {"Amount", &names::GRLEDGER::Msg::GLABSAMT, 11, 2},
};
}  // namespace CASHBOOKWINDOW_decl

Value CASHBOOKWINDOW::INIT(rt::Args a) {
    using namespace CASHBOOKWINDOW_decl;
    // begin comes first, because the loop below looks the controls up on the window to set their
    // fonts.
    begin(kWindow, a);
    const Value label = ui::bold_font(8), large = ui::bold_font(10);
    for (const ui::ControlDecl& c : kControls) {
        if (c.kind != ControlKind::Text) continue;
        const rt::Symbol m(c.member);
        // The main heading and the two side headings are set in 10 point bold, the other captions
        // in 8 point. Edit fields and grids are skipped and keep their own font.
        const bool big = m == names::CASHBOOKWINDOW::Ctl::ODCTXTCASHBOOK() ||
                         m == names::CASHBOOKWINDOW::Ctl::ODCTXTRECEIPT() ||
                         m == names::CASHBOOKWINDOW::Ctl::ODCTXTPAYMENT();
        rt::assign(formkit::ctl(*this, m), gui::msg::FONT(), big ? large : label);
    }
    ui::give_field_specs(*this, kFields);
    finish(kWindow, a);
    return Value();
}

Value CASHBOOKWINDOW::POSTINIT(rt::Args a) {
    using namespace CASHBOOKWINDOW_decl;
    rt::assign(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::FLAGG(), Value(true));
    ISDETAIL = true;
    LISDETAILOPTIONAL = true;
    TBDETAILWINDOWSYM = Value(names::accounts_windows_cashbook::cls::CASHBOOKDETAILWINDOW());
    // TBDETAILBROWSER and ISRECEIPTBROWSER must name the same side. They start on receipts here,
    // and CHANGEBROWSER keeps them together afterwards.
    TBDETAILBROWSER = formkit::ctl(*this, names::CASHBOOKWINDOW::Ctl::ODCRECEIPTBROWSER());
    ISRECEIPTBROWSER = true;
    // TBREAD seeks account codes in this table without choosing an order first, so the tag given
    // here has to be one that starts with the code.
    ACCOUNT_ = Value(tables::open_table(names::tables_accounts::cls::ACCOUNT(),
                                        {Value(), Value(true), Value(), Value(), names::ACCOUNT::Tag::AC_SR()}));
    GRLEDGER_ = Value(tables::open_table(names::tables_accounts::cls::GRLEDGER(),
                                         {Value(), Value(true), Value(), Value(), names::GRLEDGER::Tag::GL_AC()}));
    for (const rt::Symbol& grid :
         {names::CASHBOOKWINDOW::Ctl::ODCRECEIPTBROWSER(), names::CASHBOOKWINDOW::Ctl::ODCPAYMENTBROWSER()}) {
        // Each grid has a view of its own, since the two carry different filters and stand on
        // different lines. The tag matters as well: SETSCOPE limits the view by a key of series
        // and date, which works only in an order built on that key.
        Value view(tables::open_table(names::tables_accounts::cls::ACGRLEDGER(),
                                      {Value(), Value(true), Value(), Value(), names::GRLEDGER::Tag::GL_DT()}));
        // A view that could not be opened leaves its grid without columns or server. SETSCOPE,
        // TBSHOW and DETAILCOUNT all test for this and carry on.
        if (!view.is_object()) continue;
        rt::assign(view, names::tables_accounts::cls::ACCOUNT(), ACCOUNT_);
        Value g = formkit::ctl(*this, grid);
        ui::use_columns(g, view, kColumns);
        // These grid features are switched off one by one, and only where the grid's class has the
        // method, so a grid lacking one is left alone.
        for (const rt::Symbol& off :
             {::names::gui::BBROWSER::Msg::ENABLECOLUMNRESIZE(), ::names::gui::BBROWSER::Msg::ENABLECOLUMNMOVE(),
              names::accounts_windows::msg::ENABLECAPTIONCLICK(), names::accounts_windows::msg::ENABLEROWRESIZE(),
              names::accounts_windows::msg::ENABLEROWHEIGHTVARIABLE()})
            if (rt::is_method(*g.object_value(), off)) rt::send(g, off, {Value(false)});
        if (rt::is_method(*g.object_value(), ::names::gui::BBROWSER::Msg::ENABLEINACTIVESELECTION()))
            rt::send(g, ::names::gui::BBROWSER::Msg::ENABLEINACTIVESELECTION(), {Value(true)});
    }
    ui::TBFORM::POSTINIT(a);
    set_value(*this, names::CASHBOOKWINDOW::Ctl::ODCMCBDATE(),
              rt::access(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::CURRENTDATE()));
    // The form opens with today's date filled in but with empty grids. PCBDATE is not set here, so
    // the first confirmation of the date counts as a change and reads the day.
    SETSCOPE({Value(false)});
    rt::send(formkit::ctl(*this, names::CASHBOOKWINDOW::Ctl::ODCMCBDATE()), gui::msg::SETFOCUS());
    return Value(true);
}

// Gives the empty date when the field holds no date, so callers may use date_value() without a
// test of their own.
Value CASHBOOKWINDOW::date() {
    const Value d = value_of(*this, names::CASHBOOKWINDOW::Ctl::ODCMCBDATE());
    return d.is_date() ? d : Value::empty_date();
}

// The server of the grid on the current side. It is not an object when that grid got no view, so
// callers test it before use.
Value CASHBOOKWINDOW::current_view() {
    return rt::access(formkit::ctl(*this, ISRECEIPTBROWSER ? names::CASHBOOKWINDOW::Ctl::ODCRECEIPTBROWSER()
                                                           : names::CASHBOOKWINDOW::Ctl::ODCPAYMENTBROWSER()),
                      gui::msg::SERVER());
}

void CASHBOOKWINDOW::set_title(const std::string& text) {
    set_value(*this, names::CASHBOOKWINDOW::Ctl::ODCTXTCASHBOOK(), Value(text));
}

Value CASHBOOKWINDOW::TBVALID_MCBDATE(rt::Args a) {
    const Value d = a[0].is_date() ? a[0] : date();
    // Confirming the date already shown does nothing, which keeps the clerk's side and line.
    // PCBDATE is nil after a failed read, so the comparison then fails and the day is tried again.
    const bool same = PCBDATE.is_date() && d.is_date() && PCBDATE.date_value() == d.date_value();
    if (!same) {
        ISRECEIPTBROWSER = true;
        rt::send(formkit::ctl(*this, names::CASHBOOKWINDOW::Ctl::ODCRECEIPTBROWSER()), gui::msg::SETFOCUS());
        // A day that could not be read is read again, and the clerk told
        // again, when its date is confirmed again.
        refused_day_ = Value();
        PCBDATE = rt::is_true(SETSCOPE({Value(true)})) ? d : Value();
    }
    // The date is accepted even when its day could not be read; the clerk sees empty grids and can
    // go on to another date.
    return Value(true);
}

// A true argument scopes the grids to the form's date, anything else empties them. The result is
// false only when a day was asked for and could not be read; callers use it to decide whether
// PCBDATE may be set.
Value CASHBOOKWINDOW::SETSCOPE(rt::Args a) {
    bool on_date = rt::is_true(a[0]);
    // The grids read the day's lines as the ledger holds them: a save of
    // the day whose writer died half way is finished first, as the day's
    // list finishes it; a day that cannot be read whole now shows no line,
    // and the clerk is told why.
    bool readable = true;
    // The day is checked only when it is wanted, so emptying the grids neither reads it nor
    // touches refused_day_. A refusal turns on_date off, and the code below then takes the same
    // path as for empty grids.
    if (std::string why; on_date && !cb::day_readable(date(), &why)) {
        // Told once for the day, however many times the window's opening
        // scopes its grids on it.
        const Value d = date();
        if (!refused_day_.is_date() || refused_day_.date_value() != d.date_value()) core::ui().error_box(self(), why);
        refused_day_ = d;
        on_date = readable = false;
    } else if (on_date) {
        refused_day_ = Value();
    }
    // The key is the series followed by the date as year, month, day: 5 March 2024 gives kSeries
    // and then "20240305".
    const std::string key = std::string(cb::kSeries) + rt::dtos(date().date_value());
    // For a day, both ends are the same key, which leaves only that day's lines. Otherwise the top
    // "B" sorts after the bottom "A", so no key can lie between them and the view is empty.
    const Value top(on_date ? key : std::string("B")), bottom(on_date ? key : std::string("A"));
    const std::string cash = cb::cash_account();
    for (int side = 0; side < 2; ++side) {
        Value g = formkit::ctl(*this, side == 0 ? names::CASHBOOKWINDOW::Ctl::ODCRECEIPTBROWSER()
                                                : names::CASHBOOKWINDOW::Ctl::ODCPAYMENTBROWSER());
        Value view = rt::access(g, gui::msg::SERVER());
        if (!view.is_object()) continue;
        const bool receipts = side == 0;
        // The block holds copies of what it needs, because the view calls it later, long after
        // this loop's variables are gone.
        Value keep(rt::make_block([view, cash, receipts](rt::Args) {
            core::TableOf<GRLEDGER>* l = dynamic_cast<DBFSERVER*>(view.object_value());
            if (!l) return Value(false);
            const double amount = tables::num(l->get(names::GRLEDGER::Fld::GLAMOUNT()));
            // Positive amounts go to the receipt grid and negative ones to the payment grid: a
            // party line of 250 shows on the left, one of -250 on the right. A zero amount shows
            // on neither. Cash's own lines are left out, so an entry is not shown twice.
            return Value((receipts ? amount > 0 : amount < 0) &&
                         tables::field_text(*l, names::GRLEDGER::Fld::GLACISNO()) != cash);
        }));
        rt::send(view, dbf::msg::SETFILTER(),
                 {keep, Value(receipts ? "GLAMOUNT>0 .AND. GLACISNO<>CASH" : "GLAMOUNT<0 .AND. GLACISNO<>CASH")});
        rt::assign(view, dbf::msg::ORDERTOPSCOPE(), top);
        rt::assign(view, dbf::msg::ORDERBOTTOMSCOPE(), bottom);
        rt::send(g, gui::msg::REFRESH());
        // Each view is left on its last line, after the refresh has taken up the new scope.
        // TBSHOW, reached through CHANGEBROWSER below, then shows that line's reference and
        // narration.
        rt::send(view, dbf::msg::GOBOTTOM());
    }
    // The balances are worked out for the form's date even when the grids were emptied.
    UPDATEOPENINGCLOSING({});
    // Receipts become the current side whatever it was before. A caller that wants payments must
    // call CHANGEBROWSER after this method.
    CHANGEBROWSER({Value("R")});
    return Value(readable);
}

Value CASHBOOKWINDOW::UPDATEOPENINGCLOSING(rt::Args) {
    // The balances come from the cash book for the date, not from adding up the grids, so filters
    // and scopes do not affect them.
    const cb::DayBalances b = cb::day_balances(date());
    // The final balance goes in as formatted text because its field has a character spec. The
    // opening and closing fields have numeric specs and take the numbers as they are.
    set_value(*this, names::CASHBOOKWINDOW::Ctl::ODCMCBFINALBAL(), Value(money(b.current)));
    set_value(*this, names::CASHBOOKWINDOW::Ctl::ODCMCBOPENINGBAL(), Value(b.opening));
    set_value(*this, names::CASHBOOKWINDOW::Ctl::ODCMCBCLOSINGBAL(), Value(b.closing));
    return Value(true);
}

Value CASHBOOKWINDOW::CONTROLFOCUSCHANGE(gui::EVENT* e) {
    // The grid that gains the focus becomes the current side; the form's
    // own start of a first line on an empty grid does not apply here.
    auto* f = dynamic_cast<gui::CONTROLFOCUSCHANGEEVENT*>(e);
    // Only a gain of focus changes the side. When the clerk leaves a grid for the toolbar or the
    // date, the side last used stays current, and the strip and the saves depend on that.
    if (!f || !f->gotfocus) return Value(true);
    auto* c = dynamic_cast<gui::Element*>(f->control.is_object() ? f->control.object_value() : nullptr);
    if (!c) return Value(true);
    // A control's own name is compared here, which differs from the ODC member symbol used to look
    // it up elsewhere.
    if (c->name_symbol() == names::accounts_windows::control::RECEIPTBROWSER())
        CHANGEBROWSER({Value("R")});
    else if (c->name_symbol() == names::accounts_windows::control::PAYMENTBROWSER())
        CHANGEBROWSER({Value("P")});
    return Value(true);
}

Value CASHBOOKWINDOW::CHANGEBROWSER(rt::Args a) {
    // Anything other than "R" selects payments. The flag and the detail browser are changed
    // together, and TBSHOW then reads the fields and the count from the new side.
    ISRECEIPTBROWSER = rt::string_or_empty(a[0]) == "R";
    TBDETAILBROWSER = formkit::ctl(*this, ISRECEIPTBROWSER ? names::CASHBOOKWINDOW::Ctl::ODCRECEIPTBROWSER()
                                                           : names::CASHBOOKWINDOW::Ctl::ODCPAYMENTBROWSER());
    return TBSHOW({});
}

Value CASHBOOKWINDOW::TBSHOW(rt::Args) {
    auto* l = dynamic_cast<GRLEDGER*>(current_view().is_object() ? current_view().object_value() : nullptr);
    // An empty grid, or a view past its last line, blanks both fields, so they never keep the text
    // of a line shown before.
    const bool on_line = l && l->used() && !l->eof();
    set_value(*this, names::CASHBOOKWINDOW::Ctl::ODCMCBREFVNO(),
              Value(on_line ? tables::field_text(*l, names::GRLEDGER::Fld::GLREFVNO()) : std::string()));
    set_value(*this, names::CASHBOOKWINDOW::Ctl::ODCMCBNARRATION(),
              Value(on_line ? l->GLNARRATIONDTL() : std::string()));
    set_detail_count(DETAILCOUNT());
    return Value(true);
}

int32_t CASHBOOKWINDOW::DETAILCOUNT() {
    auto* l = dynamic_cast<DBFSERVER*>(current_view().is_object() ? current_view().object_value() : nullptr);
    if (!l || !l->used()) return 0;
    // Counting moves the very view that the grid and the strip stand on. The record number is kept
    // so that the view can be put back; otherwise it would be left past the last line.
    const long at = l->recno();
    int32_t n = 0;
    // The walk goes through the scope and filter, so it counts only the lines of this side and
    // day: three receipts and two payments give 3 on the receipt side. It costs one step for each
    // line shown.
    for (l->go_top(); !l->eof(); l->skip(1)) ++n;
    l->go_to(at);
    return n;
}

Value CASHBOOKWINDOW::ADDTOOLBAR(rt::Args a) {
    TBTBWIDTH = 52;  // room for "Remove" in the program's bold captions
    ui::TBFORM::ADDTOOLBAR({a[0], a[1]});
    // Print follows the buttons of the base form, and the bar is shown only once it has been
    // added.
    TBTOOLBARADD({Value("&Print"), Value(::names::CASHBOOKWINDOW::Msg::TBPRINT()), Value("ALT+P => Print"),
                  Value(names::ui_framework::cls::BMPTBPRINT())});
    TBTOOLBARSHOW({});
    return Value(true);
}

Value CASHBOOKWINDOW::TBPRINT(rt::Args) {
    Value report(
        rt::create(names::accounts_windows_cashbook::cls::CASHBOOKPRINT(), {Value(this), Value(false), Value(false)}));
    // The print window starts both ends of its period from the date on the form.
    rt::send(report, gui::msg::EXPOSE(), {date()});
    return Value(true);
}

Value CASHBOOKWINDOW::TBCANCEL(rt::Args a) {
    ui::TBFORM::TBCANCEL(a);
    // The day list hid itself when it was shown, so leaving the form must end it too. Otherwise it
    // would stay open with nothing on screen to close it.
    if (TBMASTERBROWSER.is_object()) rt::send(TBMASTERBROWSER, names::ui::TBTABLE::Msg::TBEXIT());
    return Value(true);
}

Value CASHBOOKWINDOW::DESTROY(rt::Args a) {
    // Each table is set to nil once closed, so a second DESTROY finds nothing left to close.
    for (Value* t : {&ACCOUNT_, &GRLEDGER_}) {
        if (t->is_object()) rt::send(*t, dbf::msg::CLOSE());
        *t = Value();
    }
    return ui::TBFORM::DESTROY(a);
}

const rt::Class& CASHBOOKWINDOW::static_class() {
    using W = CASHBOOKWINDOW;
    static const rt::Class& c =
        ui::window_class<W>("CASHBOOKWINDOW", ui::TBFORM::static_class(), CASHBOOKWINDOW_decl::kWindow)
            .declared()
            .build();
    return c;
}

// ---- CASHBOOKDETAILWINDOW ------------------------------------------------------------------

namespace CASHBOOKDETAILWINDOW_decl {
using CASHBOOKWINDOW_decl::ControlKind;
using CASHBOOKWINDOW_decl::kEdit;
using CASHBOOKWINDOW_decl::kShown;
using CASHBOOKWINDOW_decl::kUpper;
// The strip is one line of entry fields with the narration beneath. Station and current balance
// are display only and are filled by show_account; the code and name fields are two ways into the
// same account, and their TBSLEVALID methods keep them in step.
constexpr ui::ControlDecl kControls[] = {
    {100,
     "ODCMGLACISNO",
     &lkc::EACCOUNTCODESLE,
     ControlKind::Edit,
     "",
     {0, 8, 62, 12},
     kUpper,
     "Account Code-Transactions"},
    {101,
     "ODCMGLACNAME",
     &lkc::EACCOUNTNAMESLE,
     ControlKind::Edit,
     "",
     {64, 8, 176, 12},
     kUpper,
     "Account Code-Transactions"},
    {102,
     "ODCMGLAMOUNT",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {396, 8, 56, 12},
     kEdit,
     "Credit/Debit Amount"},
    {103,
     "ODCMGLREFVNO",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {453, 8, 61, 12},
     kEdit,
     "Reference Voucher No & Date"},
    {104, "ODCTXTNARRATION", &uic::TBFIXEDTEXT, ControlKind::Text, "Narration", {1, 22, 37, 9}},
    {105, "ODCTXTACISNO", &uic::TBFIXEDTEXT, ControlKind::Text, "A/c Code", {4, 0, 53, 8}},
    {106, "ODCTXTACNAME", &uic::TBFIXEDTEXT, ControlKind::Text, "Account Name", {108, 0, 60, 8}},
    {107, "ODCTXTAMOUNT", &uic::TBFIXEDTEXT, ControlKind::Text, "Amount", {404, 0, 33, 8}},
    {108, "ODCTXTREFVNO", &uic::TBFIXEDTEXT, ControlKind::Text, "Ref.V.No", {460, 0, 42, 8}},
    {109,
     "ODCMACSTATION",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {241, 8, 84, 12},
     kShown | gui::ES_UPPERCASE,
     "Account Code-Transactions"},
    {110,
     "ODCMACCURBAL",
     &uic::TBSINGLELINEEDIT,
     ControlKind::Edit,
     "",
     {326, 8, 70, 12},
     kShown | gui::ES_UPPERCASE,
     "Account Code-Transactions"},
    {111, "ODCTXTACSTATION", &uic::TBFIXEDTEXT, ControlKind::Text, "Station", {258, 0, 32, 8}},
    {112, "ODCTXTACCURBAL", &uic::TBFIXEDTEXT, ControlKind::Text, "Current Balance", {328, 0, 67, 8}},
    {113, "ODCMVDTLPART", &lkc::ESTDPARTSLE, ControlKind::Edit, "", {40, 22, 476, 12}, kUpper, "Narration-Entry"},
};
constexpr ui::WindowDecl kWindow{
    "CashBookDetailWindow", {0, 0, 517, 37}, "Cash Book Detail", {"Microsoft Sans Serif", 8}, kControls};
// The code, name and narration fields are lookup controls and get no spec from this table.
constexpr ui::FieldBinding kBindings[] = {
    {&names::CASHBOOKDETAILWINDOW::Ctl::ODCMGLAMOUNT, nullptr, ui::kOwnValue, &fsc::NUMERIC13_2},
    {&names::CASHBOOKDETAILWINDOW::Ctl::ODCMGLREFVNO, nullptr, ui::kOwnValue, &fsc::CHARACTER10},
    {&names::CASHBOOKDETAILWINDOW::Ctl::ODCMACSTATION, nullptr, ui::kOwnValue, &fsc::CHARACTER20},
    {&names::CASHBOOKDETAILWINDOW::Ctl::ODCMACCURBAL, nullptr, ui::kOwnValue, &fsc::CHARACTER17},
};
constexpr ui::FieldsDecl kFields{&names::tables_accounts::cls::GRLEDGER, kBindings};
}  // namespace CASHBOOKDETAILWINDOW_decl

Value CASHBOOKDETAILWINDOW::INIT(rt::Args a) {
    using namespace CASHBOOKDETAILWINDOW_decl;
    begin(kWindow, a);
    const Value label = ui::bold_font(8);
    for (const ui::ControlDecl& c : kControls)
        if (c.kind == ControlKind::Text) rt::assign(formkit::ctl(*this, rt::Symbol(c.member)), gui::msg::FONT(), label);
    ui::give_field_specs(*this, kFields);
    finish(kWindow, a);
    return Value();
}

// Null when the strip has no master window or the master is of another class. Callers test it
// before use: TBUPDATE and TBDELETE do nothing without it, and TBFORMAT then takes the side as
// receipt.
CASHBOOKWINDOW* CASHBOOKDETAILWINDOW::master() {
    return dynamic_cast<CASHBOOKWINDOW*>(TBMASTERWINDOW.is_object() ? TBMASTERWINDOW.object_value() : nullptr);
}

Value CASHBOOKDETAILWINDOW::POSTINIT(rt::Args a) {
    ui::TBFORM::POSTINIT(a);
    // The pick lists, where the program has them: the name lookup works on
    // the code lookup's list.
    Value code = formkit::ctl(*this, names::CASHBOOKDETAILWINDOW::Ctl::ODCMGLACISNO()),
          name = formkit::ctl(*this, names::CASHBOOKDETAILWINDOW::Ctl::ODCMGLACNAME()),
          part = formkit::ctl(*this, names::CASHBOOKDETAILWINDOW::Ctl::ODCMVDTLPART());
    if (rt::is_class(names::accounts_windows_masters::cls::ACCOUNTBROWSER())) {
        // The code lookup must create its table first, because the next call reads TBTABLE from it
        // and passes it on to the name lookup.
        rt::send(code, names::reports::msg::CREATETABLE(), {Value(), Value(), Value(true)});
        rt::send(name, names::reports::msg::CREATETABLE(),
                 {rt::access(code, names::accounts::var::TBTABLE()), Value(), Value(true)});
    }
    if (rt::is_class(names::ui_lookups::upper::NARRATIONBROWSER()))
        rt::send(part, names::reports::msg::CREATETABLE(), {Value(), Value(), Value(true)});
    return Value(true);
}

namespace cashbookwindows_cpp {

// Runs a step and turns a standard exception into an error box. The caller therefore carries on
// after a failure, and TBUPDATE and TBDELETE rely on that to refresh the grids either way.
template <class F>
void guarded(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        core::ui().error_box(GOMAINWINDOW, e.what());
    }
}

void show_account(rt::Object& w, core::TableOf<ACCOUNT>* a) {
    // A null table, a closed one or one past its end all blank the two fields, so they cannot show
    // the station and balance of the account chosen before.
    const bool found = a && a->used() && !a->eof();
    set_value(w, names::CASHBOOKDETAILWINDOW::Ctl::ODCMACSTATION(),
              Value(found ? tables::field_text(*a, names::ACCOUNT::Fld::ACSTATION()) : std::string()));
    set_value(w, names::CASHBOOKDETAILWINDOW::Ctl::ODCMACCURBAL(),
              Value(found ? ACTTRANS(a->get(names::ACCOUNT::Fld::ACCURBAL()), Value("9999999999.99")) : std::string()));
}

// The entry of the party line the view stands on, as the view reads it.
cb::Entry entry_of(DBFSERVER& l) {
    // The cast serves the narration alone, which GRLEDGER puts together; another table class gives
    // an empty one. The amount keeps its sign here, unlike the one shown in the strip.
    auto* g = dynamic_cast<GRLEDGER*>(&l);
    return {tables::field_text(l, names::GRLEDGER::Fld::GLISNO()), tables::field_text(l, names::GRLEDGER::Fld::GLACISNO()),
            tables::num(l.get(names::GRLEDGER::Fld::GLAMOUNT())), tables::field_text(l, names::GRLEDGER::Fld::GLREFVNO()),
            g ? g->GLNARRATIONDTL() : std::string()};
}

// Null when the lookup has no table yet. The pointer is only borrowed from the control, so it
// should not be kept beyond the calling method.
DBFSERVER* lookup_server(rt::Object& w, const rt::Symbol& member) {
    Value s = rt::access(formkit::ctl(w, member), names::accounts::var::TBSERVER());
    return dynamic_cast<DBFSERVER*>(s.is_object() ? s.object_value() : nullptr);
}

}  // namespace cashbookwindows_cpp

Value CASHBOOKDETAILWINDOW::TBINIT(rt::Args) {
    // Text fields start as blanks of their full width: 7 for the code, 30 for the name, 10 for the
    // reference.
    set_value(*this, names::CASHBOOKDETAILWINDOW::Ctl::ODCMGLACISNO(), Value(std::string(7, ' ')));
    set_value(*this, names::CASHBOOKDETAILWINDOW::Ctl::ODCMGLACNAME(), Value(std::string(30, ' ')));
    set_value(*this, names::CASHBOOKDETAILWINDOW::Ctl::ODCMGLAMOUNT(), Value(0.0));
    set_value(*this, names::CASHBOOKDETAILWINDOW::Ctl::ODCMGLREFVNO(), Value(std::string(10, ' ')));
    // A new entry starts with this narration, and it is saved with the line unless the clerk
    // changes it.
    set_value(*this, names::CASHBOOKDETAILWINDOW::Ctl::ODCMVDTLPART(), Value("Cash"));
    set_value(*this, names::CASHBOOKDETAILWINDOW::Ctl::ODCMACCURBAL(), Value(""));
    set_value(*this, names::CASHBOOKDETAILWINDOW::Ctl::ODCMACSTATION(), Value(""));
    return Value(true);
}

Value CASHBOOKDETAILWINDOW::TBREAD(rt::Args) {
    auto* l = dynamic_cast<GRLEDGER*>(server_value().is_object() ? server_value().object_value() : nullptr);
    // Cleared before the checks, so an empty grid does not leave an earlier line behind for
    // TBUPDATE to compare with.
    read_ = {};
    if (!l || !l->used() || l->eof()) return Value(true);
    read_ = entry_of(*l);
    const std::string code = tables::field_text(*l, names::GRLEDGER::Fld::GLACISNO());
    set_value(*this, names::CASHBOOKDETAILWINDOW::Ctl::ODCMGLACISNO(), Value(code));
    auto* a = master() ? dynamic_cast<DBFSERVER*>(master()->ACCOUNT_.object_value()) : nullptr;
    // An account that is not in the table leaves name, station and balance blank, while the code
    // stays as the ledger holds it. The seek moves the form's shared account table, not the
    // lookup's own.
    const bool found = a && a->used() && a->seek(Value(code), false);
    set_value(*this, names::CASHBOOKDETAILWINDOW::Ctl::ODCMGLACNAME(),
              Value(found ? tables::field_text(*a, names::ACCOUNT::Fld::ACNAME()) : std::string()));
    // The sign is dropped for display: a payment stored as -250 shows as 250. The side is told by
    // the grid and by the caption that TBFORMAT sets.
    set_value(*this, names::CASHBOOKDETAILWINDOW::Ctl::ODCMGLAMOUNT(),
              Value(std::fabs(tables::num(l->get(names::GRLEDGER::Fld::GLAMOUNT())))));
    set_value(*this, names::CASHBOOKDETAILWINDOW::Ctl::ODCMGLREFVNO(),
              Value(tables::field_text(*l, names::GRLEDGER::Fld::GLREFVNO())));
    set_value(*this, names::CASHBOOKDETAILWINDOW::Ctl::ODCMVDTLPART(), Value(l->GLNARRATIONDTL()));
    show_account(*this, found ? a : nullptr);
    return Value(true);
}

Value CASHBOOKDETAILWINDOW::TBFORMAT(rt::Args a) {
    const bool receipt = !master() || master()->ISRECEIPTBROWSER;
    const std::string caption =
        receipt ? "Cash Book Detail => Receipt / Jama Paksha" : "Cash Book Detail => Payment / Nama Paksha";
    set_caption(caption);
    // The form's heading repeats the strip's caption while a line is being edited; TBCANCEL puts
    // "CASH BOOK" back.
    if (master()) master()->set_title(caption);
    ui::TBFORM::TBFORMAT(a);
    rt::send(formkit::ctl(*this, names::CASHBOOKDETAILWINDOW::Ctl::ODCMGLACISNO()), gui::msg::SETFOCUS());
    return Value(true);
}

Value CASHBOOKDETAILWINDOW::TBSLEVALID_MGLACISNO(rt::Args) {
    core::TableOf<ACCOUNT>* a = lookup_server(*this, names::CASHBOOKDETAILWINDOW::Ctl::ODCMGLACISNO());
    // Cash cannot be the party of a cash book entry. The grids also filter cash lines out, so such
    // a line would show on neither side.
    if (a && is_cash(tables::field_text(*a, names::ACCOUNT::Fld::ACISNO()))) return Value(false);
    if (a)
        set_value(*this, names::CASHBOOKDETAILWINDOW::Ctl::ODCMGLACNAME(),
                  Value(tables::field_text(*a, names::ACCOUNT::Fld::ACNAME())));
    // Without a lookup table the code is still accepted here, with station and balance blank.
    // TBVALIDATERECORD checks the account again before the save.
    show_account(*this, a);
    return Value(true);
}

Value CASHBOOKDETAILWINDOW::TBSLEVALID_MGLACNAME(rt::Args) {
    core::TableOf<ACCOUNT>* a = lookup_server(*this, names::CASHBOOKDETAILWINDOW::Ctl::ODCMGLACNAME());
    if (!a) return Value(true);
    const std::string code = tables::field_text(*a, names::ACCOUNT::Fld::ACISNO());
    // The code follows the chosen name before cash is tested, so the two fields agree even when
    // the account is refused.
    set_value(*this, names::CASHBOOKDETAILWINDOW::Ctl::ODCMGLACISNO(), Value(code));
    if (is_cash(code)) return Value(false);
    show_account(*this, a);
    return Value(true);
}

Value CASHBOOKDETAILWINDOW::TBVALID_MGLAMOUNT(rt::Args a) {
    // A nil argument means the field's present content is checked. The sign is dropped first, so
    // -250 is checked and kept as 250.
    const double amount = std::fabs(
        tables::num(a[0].is_nil() ? value_of(*this, names::CASHBOOKDETAILWINDOW::Ctl::ODCMGLAMOUNT()) : a[0]));
    // An amount the ledger cannot hold is refused where it is typed.
    if (const std::string why = accounts::vouchers::amount_refusal(cb::kAmountField, amount); !why.empty()) {
        core::ui().error_box(self(), why);
        return Value(false);
    }
    // Written back so that the field shows the amount without its sign. A refused amount is not
    // written back and stays as typed for the clerk to correct.
    set_value(*this, names::CASHBOOKDETAILWINDOW::Ctl::ODCMGLAMOUNT(), Value(amount));
    return Value(true);
}

Value CASHBOOKDETAILWINDOW::TBVALIDATERECORD(rt::Args) {
    cb::EntryInput in;
    in.account = rt::string_or_empty(value_of(*this, names::CASHBOOKDETAILWINDOW::Ctl::ODCMGLACISNO()));
    // The side comes from the grid, never from a sign typed.
    in.amount = std::fabs(tables::num(value_of(*this, names::CASHBOOKDETAILWINDOW::Ctl::ODCMGLAMOUNT())));
    // Only the account and the amount are filled in for this check; side, reference and narration
    // keep their defaults, so entry_refusal cannot judge them here.
    const std::string refusal = cb::entry_refusal(in);
    // The refusal is recognised by its exact wording. If the text changes in entry_refusal it must
    // change here too, or the focus no longer moves to the account code.
    if (refusal == "Please Change Account")
        rt::send(formkit::ctl(*this, names::CASHBOOKDETAILWINDOW::Ctl::ODCMGLACISNO()), gui::msg::SETFOCUS());
    return Value(refusal);
}

// Reports success without adding a row. A new line is written by save_entry in TBUPDATE, so a row
// added to the view here would be a second one.
Value CASHBOOKDETAILWINDOW::SERVERAPPEND(rt::Args) { return Value(true); }

Value CASHBOOKDETAILWINDOW::TBUPDATE(rt::Args) {
    CASHBOOKWINDOW* m = master();
    if (!m) return Value(true);
    // The line the form stands on is written again by the cash book, from
    // another handle: this one lets go of its lock first.
    Value view = server_value();
    cb::Entry read;
    // In append mode the entry stays empty, as there is no earlier line. Otherwise it records the
    // line being changed, which save_entry receives next to the new input.
    if (!LAPPENDMODE && view.is_object()) {
        if (core::TableOf<GRLEDGER>* l = dynamic_cast<DBFSERVER*>(view.object_value()); l && !l->eof()) {
            read = entry_of(*l);
            // The narration as the strip showed it: the view reads the
            // text stored under the item number now.
            if (read.serial == read_.serial) read = read_;
        }
    }
    if (view.is_object()) rt::send(view, dbf::msg::UNLOCK());
    cb::EntryInput in;
    // The side is passed as a flag and the amount without a sign, so whatever sign was typed
    // cannot turn a receipt into a payment.
    in.receipt = m->ISRECEIPTBROWSER;
    in.account = rt::string_or_empty(value_of(*this, names::CASHBOOKDETAILWINDOW::Ctl::ODCMGLACISNO()));
    in.amount = std::fabs(tables::num(value_of(*this, names::CASHBOOKDETAILWINDOW::Ctl::ODCMGLAMOUNT())));
    in.ref = rt::string_or_empty(value_of(*this, names::CASHBOOKDETAILWINDOW::Ctl::ODCMGLREFVNO()));
    in.narration = rt::rtrim(rt::string_or_empty(value_of(*this, names::CASHBOOKDETAILWINDOW::Ctl::ODCMVDTLPART())));
    // A failure is shown here and never handed back: the form's own undo of
    // a failed write would take out the row the view stands on, which is
    // not this entry's.
    guarded([&] { cb::save_entry(m->date(), read, in); });
    // Reached after a failed save as well, so the grids show what the ledger holds and not what
    // was typed. The refresh comes before TBSHOW, which reads the current line and counts the
    // lines again.
    for (const rt::Symbol& grid :
         {names::CASHBOOKWINDOW::Ctl::ODCRECEIPTBROWSER(), names::CASHBOOKWINDOW::Ctl::ODCPAYMENTBROWSER()})
        rt::send(formkit::ctl(*m, grid), gui::msg::REFRESH());
    m->UPDATEOPENINGCLOSING({});
    m->TBSHOW({});
    return Value(true);
}

Value CASHBOOKDETAILWINDOW::TBDELETE(rt::Args) {
    CASHBOOKWINDOW* m = master();
    Value view = server_value();
    core::TableOf<GRLEDGER>* l = dynamic_cast<DBFSERVER*>(view.is_object() ? view.object_value() : nullptr);
    if (!m || !l || l->eof()) return Value(true);
    // The entry is copied while the view still stands on the line. remove_entry works from this
    // copy, so the view can give up its lock before the cash book changes the ledger.
    const cb::Entry read = entry_of(*l);
    rt::send(view, dbf::msg::UNLOCK());
    guarded([&] { cb::remove_entry(m->date(), read); });
    for (const rt::Symbol& grid :
         {names::CASHBOOKWINDOW::Ctl::ODCRECEIPTBROWSER(), names::CASHBOOKWINDOW::Ctl::ODCPAYMENTBROWSER()})
        rt::send(formkit::ctl(*m, grid), gui::msg::REFRESH());
    m->UPDATEOPENINGCLOSING({});
    m->TBSHOW({});
    return Value(true);
}

Value CASHBOOKDETAILWINDOW::TBCANCEL(rt::Args a) {
    // Undoes the heading set by TBFORMAT, before the base form ends the edit.
    if (master()) master()->set_title("CASH BOOK");
    return ui::TBFORM::TBCANCEL(a);
}

const rt::Class& CASHBOOKDETAILWINDOW::static_class() {
    using W = CASHBOOKDETAILWINDOW;
    static const rt::Class& c =
        ui::window_class<W>("CASHBOOKDETAILWINDOW", ui::TBFORM::static_class(), CASHBOOKDETAILWINDOW_decl::kWindow)
            .declared()
            .build();
    return c;
}
