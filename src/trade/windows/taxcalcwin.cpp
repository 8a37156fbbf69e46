/*
 * Shows one document's tax broken down by type in a dialog that answers a row number. INIT lays
 * out the controls and POSTINIT keeps the header window; then INITSITAXLIST or INITPITAXLIST walks
 * the tax system's items, turns them into positional rows with tc_row and hands rows, columns and
 * footers to tc_bind. SHOW measures the bound columns to size the window, so one of the list
 * methods has to run before it. DESTROY stores the current row number in RTNVAL while the grid
 * still has its server, and SHOW returns that number after the dialog has closed.
 */
#include "trade/windows/taxcalcwin.h"

#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "core/arraydecl.h"
#include "core/context.h"
#include "core/globalconst.names.h"
#include "platform/dbf/classes.names.h"
#include "platform/gui/element.h"
#include "platform/gui/event.h"
#include "platform/gui/grid.names.h"
#include "platform/gui/messages.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/object.h"
#include "tables/kit/values.h"
#include "trade/purchase.h"
#include "trade/sales.h"
#include "trade/windows/names.cls.h"
#include "trade/windows/names.var.h"
#include "trade/windows/taxcalcwin.names.h"
#include "trade/windows/validation/repostings.names.h"
#include "ui/controls/names.cls.h"
#include "ui/fonts.h"
#include "ui/formdecl.h"
#include "ui/grid/browser.names.h"
#include "ui/grid/names.cls.h"
#include "ui/windecl.h"
#include "util/context.h"
#include "util/helpers.h"
#include "util/words.h"

namespace grc = names::ui_grid::cls;
namespace uic = names::ui_controls::cls;

using rt::Value;

namespace TAXCALCWINDOW_decl {

using gui::ControlKind;
constexpr uint32_t kCentre = 0x0001;  // SS_CENTER

// The two text controls start empty and get their wording from tc_show_text, so a sale leaves
// ODCTXTFOOTER blank. ODCTXTCDACAMT ends at 146 and the exit button starts at 150, which keeps
// them apart on their shared line.
constexpr ui::ControlDecl kControls[] = {
    {100, "OCCDESTROY", &uic::TBPUSHBUTTON, ControlKind::DefPushButton, "E&XIT", {150, 158, 53, 13}, 0, "E&XIT"},
    {101, "ODCTXTFOOTER", &uic::TBFIXEDTEXT, ControlKind::Text, "", {8, 140, 342, 13}, kCentre, ""},
    {102, "ODCTAXBREAKUPBROWSER", &grc::TBBROWSER, ControlKind::Custom, "", {7, 7, 343, 128}, 0, ""},
    {103, "ODCTXTCDACAMT", &uic::TBFIXEDTEXT, ControlKind::Text, "", {0, 156, 146, 13}, kCentre, ""},
};
// 171 units high, so that the exit button (158 + 13) lies inside the
// window rather than two units past its lower edge.
constexpr ui::WindowDecl kWindow{
    "TaxCalcWindow", {0, 0, 356, 171}, "Tax Calculation BreakUp", {"MS Shell Dlg", 8}, kControls};

}  // namespace TAXCALCWINDOW_decl

// The break-up rows' structures: the tax type, then the amounts.
namespace TAXSALESBREAKUP_decl {
// tc_row fills these by position, so the order has to match the value lists in INITSITAXLIST: the
// code, then ten amounts. A field inserted in the middle would shift the later amounts into the
// wrong columns.
constexpr core::ArrayFieldDecl kFields[] = {
    {"TAXTYPE", "C", 5, 0}, {"SALEAMT", "N", 13, 2},    {"PRODDISC", "N", 13, 2}, {"CRNOTEAMT", "N", 13, 2},
    {"BALAMT", "N", 13, 2}, {"INVDISCAMT", "N", 13, 2}, {"TAXABLE", "N", 13, 2},  {"TAXAMT", "N", 13, 2},
    {"SCAMT", "N", 13, 2},  {"LOTDISC", "N", 13, 2},    {"TOTALAMT", "N", 13, 2},
};
}  // namespace TAXSALESBREAKUP_decl

namespace TAXPURCHASEBREAKUP_decl {
// Filled by position from INITPITAXLIST: the code, then nine amounts. The width of 13 counts the
// point and the two decimals, which leaves ten places before the point, as many as the purchase
// footers' picture has.
constexpr core::ArrayFieldDecl kFields[] = {
    {"TAXTYPE", "C", 5, 0},  {"GAMT", "N", 13, 2},       {"DDAMT", "N", 13, 2},  {"CDAMT", "N", 13, 2},
    {"DISCAMT", "N", 13, 2}, {"TAXABLEAMT", "N", 13, 2}, {"TAXAMT", "N", 13, 2}, {"SCAMT", "N", 13, 2},
    {"LOTDISC", "N", 13, 2}, {"NETAMT", "N", 13, 2},
};
}  // namespace TAXPURCHASEBREAKUP_decl

namespace taxcalcwin_cpp {

// The tolerance is read from the global settings on each call; if the setting is not a number,
// 0.01 applies.
double tc_epsilon() {
    const Value v = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::EPSILON());
    return v.is_number() ? v.number_value() : 0.01;
}
// The comparison is strict and ignores the sign: with the 0.01 fallback, 0.009 and -0.009 count as
// zero while 0.01 does not. This keeps floating-point residue from producing rows or a reported
// difference.
bool tc_zero(double v) { return std::fabs(v) < tc_epsilon(); }

// Values go in without field names, so the caller's order alone decides which column each amount
// lands in.
Value tc_row(const std::string& code, std::initializer_list<double> numbers) {
    rt::Array r;
    r.add(Value(code));
    for (double n : numbers) r.add(Value(n));
    return Value(r);
}

// The result keeps the picture's full width: 30 under "99999999.99" becomes six blanks and
// "30.00". The texts built from it therefore contain runs of blanks.
std::string tc_picture(double v, const char* pic) { return TRAN(Value(v), Value(pic)); }

// The sales totals are numbers held directly by the header, whereas the purchase figures sit in
// controls and need the further VALUE access made by tc_header_control. Using the wrong one of the
// two would read the control object itself, or ask a number for a VALUE.
double tc_header_number(const Value& header, const rt::Symbol& name) { return tables::num(rt::access(header, name)); }
double tc_header_control(const Value& header, const rt::Symbol& name) {
    return tables::num(rt::access(rt::access(header, name), gui::msg::VALUE()));
}

}  // namespace taxcalcwin_cpp

using namespace taxcalcwin_cpp;

// The fonts and the grid option are set on controls looked up after begin has run, and finish
// closes the set-up, so these settings have to stay between the two calls.
Value TAXCALCWINDOW::INIT(rt::Args a) {
    using namespace TAXCALCWINDOW_decl;
    begin(kWindow, a, true);
    rt::assign(ui::control(*this, ::names::TAXCALCWINDOW::Ctl::OCCDESTROY()), gui::msg::FONT(), ui::bold_font());
    for (rt::Symbol t : {::names::TAXCALCWINDOW::Ctl::ODCTXTFOOTER(), ::names::TAXCALCWINDOW::Ctl::ODCTXTCDACAMT()})
        rt::assign(ui::control(*this, t), gui::msg::FONT(), ui::bold_font(10, "MS Sans Serif"));
    rt::send(ui::control(*this, ::names::TAXCALCWINDOW::Ctl::ODCTAXBREAKUPBROWSER()),
             ::names::gui::BBROWSER::Msg::SETOPTION(), {Value(20)});
    finish(kWindow, a);
    return Value();
}

// The second argument is the header window, which both list methods read through OHDR. RTNVAL
// starts at 0, so a window closed without a server in its grid answers 0.
Value TAXCALCWINDOW::POSTINIT(rt::Args a) {
    OHDR = a[1];
    RTNVAL = 0;
    return ui::TBDIALOGWINDOW::POSTINIT(a);
}

namespace taxcalcwin_cpp {

// The break-up columns over the rows' fields: the tax type, then amounts.
std::span<const ui::ColumnDecl> tc_sales_columns() {
    using F = names::TAXSALESBREAKUP::Fld;
    // Static storage is required, because the returned span merely points at the array and would
    // dangle if the array were local to the call. The order also fixes which footer goes under
    // which column.
    static const ui::ColumnDecl columns[] = {
        {"TaxType", &F::TAXTYPE, 8, 1},      {"Sales Amt", &F::SALEAMT, 13, 2},  {"Prod.Disc.", &F::PRODDISC, 10, 2},
        {"Cr/Dr Amt", &F::CRNOTEAMT, 10, 2}, {"Balance Amt", &F::BALAMT, 13, 2}, {"Inv.Disc", &F::INVDISCAMT, 10, 2},
        {"Taxable Amt", &F::TAXABLE, 10, 2}, {"Tax Amt", &F::TAXAMT, 10, 2},     {"S.C.Amt", &F::SCAMT, 10, 2},
        {"Lot Disc", &F::LOTDISC, 10, 2},    {"Total Amt", &F::TOTALAMT, 13, 2},
    };
    return columns;
}

std::span<const ui::ColumnDecl> tc_purchase_columns() {
    using F = names::TAXPURCHASEBREAKUP::Fld;
    // Static for the same reason as the sales columns: the span does not own them. The ten entries
    // pair one to one with the ten footers passed by INITPITAXLIST.
    static const ui::ColumnDecl columns[] = {
        {"TaxType", &F::TAXTYPE, 8, 1},  {"Gross Amt", &F::GAMT, 13, 2},   {"Prod.Disc.", &F::DDAMT, 10, 2},
        {"Cr/Dr Amt", &F::CDAMT, 10, 2}, {"Discount", &F::DISCAMT, 10, 2}, {"Taxable Amt", &F::TAXABLEAMT, 13, 2},
        {"Tax Amt", &F::TAXAMT, 10, 2},  {"SC Amt", &F::SCAMT, 10, 2},     {"LotDisc", &F::LOTDISC, 10, 2},
        {"Net Amt", &F::NETAMT, 13, 2},
    };
    return columns;
}

// Binds the grid to the rows (a server of the class with the structure)
// and sets the footers.
void tc_bind(rt::Object& w, const rt::Symbol& cls, std::span<const core::ArrayFieldDecl> fields,
             std::span<const ui::ColumnDecl> cols, const rt::Array& rows, const Value& fit,
             const std::vector<std::string>& footers) {
    const Value grid = ui::control(w, ::names::TAXCALCWINDOW::Ctl::ODCTAXBREAKUPBROWSER());
    const Value server(rt::create(cls, {Value(core::array_structure(fields)), Value(rows)}));
    // The columns have to be in place before the widths are fitted and before GETCOLUMN is asked
    // for them below.
    ui::use_columns(grid, server, cols);
    // A nil fit sends the message with no argument at all, which is different from passing false:
    // the sale leaves the argument out and the purchase passes false.
    if (fit.is_nil())
        rt::send(grid, names::ui::TBBROWSER::Msg::SETCOLUMNWIDTHTOFIT());
    else
        rt::send(grid, names::ui::TBBROWSER::Msg::SETCOLUMNWIDTHTOFIT(), {fit});
    for (size_t i = 0; i < footers.size(); ++i) {
        // Grid columns count from 1 and the footers from 0, so footers[0], "Total ->", goes to
        // column 1. A number that yields no column object is skipped.
        const Value column = rt::send(grid, gui::msg::GETCOLUMN(), {Value(static_cast<int64_t>(i + 1))});
        if (column.is_object()) rt::assign(column, names::gui::BDATACOLUMN::Msg::FOOTER(), Value(footers[i]));
    }
}

void tc_show_text(rt::Object& w, rt::Symbol member, const std::string& text) {
    rt::assign(ui::control(w, member), gui::msg::CAPTION(), Value(text));
}

}  // namespace taxcalcwin_cpp

// Rows come from the tax system's items, but the footers come mostly from the header's totals;
// just the taxable and on-account sums are gathered here. If the header's tax system is not a
// SITAXSYSTEM, the cast gives null, the count is 0 and the grid is bound empty with the header's
// totals still in its footers.
Value TAXCALCWINDOW::INITSITAXLIST(rt::Args) {
    auto* ts = dynamic_cast<SITAXSYSTEM*>(
        rt::access(OHDR, names::trade_windows::PACKINGREPOSTING::Msg::TAXSYSTEM()).object_value());
    rt::Array rows;
    double on_account = 0, taxable = 0;
    const uint32_t count = ts ? ts->TAXITEMCOUNT : 0;
    for (uint32_t n = 1; n <= count; ++n) {
        // Item numbers run from 1 to the count inclusive. Stepping moves the tax system's own
        // current item, which is left on the last one.
        ts->set_curitemno(n);
        auto* i = dynamic_cast<SITAXSYSITEM*>(ts->current());
        if (!i) continue;
        // Summed before the row test, so an amount on account is counted even when its type gets
        // no row.
        on_account += i->ITXCDACAMT();
        const double t = i->STAXABLE();
        // A type is left out when all five values are zero. A type with nothing but returns passes
        // through ITXCDNOTVAL, so it shows a row of zeros above its "  Rtn" row.
        if (!(tc_zero(i->WODISCVAL) && tc_zero(i->DISCTVAL) && tc_zero(i->CDVAL) && tc_zero(i->ITXCDNOTVAL()) &&
              tc_zero(i->TAXVAL)))
            rows.add(tc_row(
                rt::string_or_empty(i->TAXCD),
                {i->WODISCVAL, i->WODISCVAL - i->DISCTVAL, i->CDVAL, i->DISCTVAL - i->CDVAL,
                 (i->DISCTVAL - i->CDVAL - i->DISTDISC) - (i->LOTDISC - i->CDLOTDISC), t, i->TAXVAL,
                 i->SCVAL + i->ADSCVAL, i->LOTDISC - i->CDLOTDISC, i->DISTDISC + i->TAXVAL + i->SCVAL + i->ADSCVAL}));
        // p is the returned amount and r its value after discount. With p = 50 and r = 45 the row
        // shows 50 as notes, -50 as balance, -(50 - 45) = -5 as invoice discount and -45 as total.
        const double p = i->ITXCDNOTAMT(), r = i->ITXCDNOTVAL();
        if (!tc_zero(p)) rows.add(tc_row("  Rtn", {0, 0, p, -p, -(p - r), 0, 0, 0, 0, -r}));
        taxable += t;
    }
    auto h = [this](const rt::Symbol& name) { return tc_header_number(OHDR, name); };
    const double sale = h(names::trade_windows::var::MINVSALEAMT()), notes = h(names::trade_windows::var::MINVCDAMT()),
                 total = h(names::trade_windows::var::MINVTOTAMT()),
                 gross = h(names::trade_windows::var::MINVGROSSAMT()),
                 lot = h(names::trade_windows::var::MINVLOTDISC()), tax = h(names::trade_windows::var::MINVTAXAMT()),
                 sc = h(names::trade_windows::var::MINVSCAMT()), adsc = h(names::trade_windows::var::MINVADSCAMT());
    const char* pic = "99999999.99";
    // For sale 900, notes 150, total 950, gross 780 and lot 15, the footers give 900 + 150 = 1050
    // for sales, 1050 - 950 = 100 for product discount, 950 - 150 = 800 for balance and 800 - 780
    // - 15 = 5 for invoice discount. The on-account sum is taken out of the notes footer and added
    // to the last one.
    tc_bind(*this, names::trade_windows::cls::TAXSALESBREAKUP(), TAXSALESBREAKUP_decl::kFields, tc_sales_columns(),
            rows, Value(),
            {"Total ->", tc_picture(sale + notes, pic), tc_picture(sale + notes - total, pic),
             tc_picture(notes - on_account, pic), tc_picture(total - notes, pic),
             tc_picture(total - notes - gross - lot, pic), tc_picture(taxable, pic), tc_picture(tax, pic),
             tc_picture(sc + adsc, pic), tc_picture(lot, pic), tc_picture(gross + tax + sc + adsc + on_account, pic)});
    if (!tc_zero(on_account))
        tc_show_text(*this, ::names::TAXCALCWINDOW::Ctl::ODCTXTCDACAMT(), "On Ac==" + tc_picture(on_account, pic));
    return Value(true);
}

// finish supplies the footers' totals and the items supply the rows, both using the same discount
// d from the form. The form's net amount is then compared with the calculated one.
Value TAXCALCWINDOW::INITPITAXLIST(rt::Args) {
    auto* ts = dynamic_cast<PITAXSYSTEM*>(
        rt::access(OHDR, names::trade_windows::PACKINGREPOSTING::Msg::TAXSYSTEM()).object_value());
    const double d = tc_header_control(OHDR, names::trade_windows::var::ODCMPIDISCOUNT());
    PurchaseDocumentTotals r;
    if (ts) r = ts->finish(d, 0, 0);
    rt::Array rows;
    const uint32_t count = ts ? ts->TAXITEMCOUNT : 0;
    for (uint32_t n = 1; n <= count; ++n) {
        ts->set_curitemno(n);
        auto* i = dynamic_cast<PITAXSYSITEM*>(ts->current());
        if (!i) continue;
        const double returns = i->ITXCDNOTVAL();
        // Returns are taken off before the test because they get their own row: a type with PIGAMT
        // 45, returns of 45, no CDVAL and nothing taxable shows just its "  Rtn" row.
        if (!(tc_zero(i->PIGAMT - i->CDVAL - returns) && tc_zero(i->PITAXABLE)))
            rows.add(tc_row(rt::string_or_empty(i->TAXCD),
                            {i->PIGAMT + i->PIDDAMT, i->PIDDAMT - i->PILOTDIS, i->CDVAL, i->PIHDAMT,
                             i->PTAXABLE(Value(d)), i->PITXAMT, i->PISCAMT + i->PIADSCAMT, i->PILOTDIS,
                             i->PIGAMT - i->CDVAL - i->PIHDAMT + i->PITXAMT + i->PISCAMT + i->PIADSCAMT}));
        if (!tc_zero(returns)) rows.add(tc_row("  Rtn", {0, 0, returns, 0, 0, 0, 0, 0, -returns}));
    }
    const char* pic = "9999999999.99";
    tc_bind(*this, names::trade_windows::cls::TAXPURCHASEBREAKUP(), TAXPURCHASEBREAKUP_decl::kFields,
            tc_purchase_columns(), rows, Value(false),
            {"Total ->", tc_picture(r.gross + r.discounts, pic), tc_picture(r.discounts - r.lot, pic),
             tc_picture(r.notes - r.on_account, pic), tc_picture(r.header, pic), tc_picture(r.taxable, pic),
             tc_picture(r.tax, pic), tc_picture(r.surcharge + r.additional, pic), tc_picture(r.lot, pic),
             tc_picture(r.net + r.on_account, pic)});
    const char* amount = "99999999.99";
    if (!tc_zero(r.on_account))
        tc_show_text(*this, ::names::TAXCALCWINDOW::Ctl::ODCTXTCDACAMT(), "On Ac==" + tc_picture(r.on_account, amount));
    // Freight is subtracted and the other adjustment added before comparing: a net of 1200 with
    // freight 50 and adjustment 8 gives c = 1158. A form showing 1160 is then reported with a
    // difference of 2.00, positive when the form is higher.
    const double c = r.net - tc_header_control(OHDR, names::trade_windows::var::ODCMPIFREIGHT()) +
                     tc_header_control(OHDR, names::trade_windows::var::ODCMPIOTHADJ());
    const double net = tc_header_control(OHDR, names::trade_windows::var::ODCMPINETAMT());
    if (!tc_zero(c - net))
        tc_show_text(*this, ::names::TAXCALCWINDOW::Ctl::ODCTXTFOOTER(),
                     "Difference in Calculation == " + tc_picture(net, amount) + " - " + tc_picture(c, amount) + " = " +
                         tc_picture(net - c, amount));
    else
        tc_show_text(*this, ::names::TAXCALCWINDOW::Ctl::ODCTXTFOOTER(),
                     NPADC(Value("No Difference in Calculation"), Value(58)));
    return Value(true);
}

// RESIZEBROWSER relies on columns that a list method has already bound.
Value TAXCALCWINDOW::SHOW(rt::Args) {
    rt::send(ui::control(*this, ::names::TAXCALCWINDOW::Ctl::OCCDESTROY()), gui::msg::SETFOCUS());
    RESIZEBROWSER({});
    // Closing destroys the window while this method is still running. The extra reference keeps
    // the object in memory until RTNVAL has been read.
    rt::Ref<TAXCALCWINDOW> keep(this);
    ui::TBDIALOGWINDOW::SHOW({Value(3)});
    return Value(RTNVAL);
}

// Widths follow the columns and heights stay as they are. If the columns total 678, the grid
// becomes 700 wide and the window 726; an exit button 106 wide then moves to x = (726 - 106) / 2 =
// 310 and keeps its y. Without a grid nothing changes, and without a button just the centring is
// skipped.
Value TAXCALCWINDOW::RESIZEBROWSER(rt::Args) {
    auto* grid = dynamic_cast<gui::Element*>(
        ui::control(*this, ::names::TAXCALCWINDOW::Ctl::ODCTAXBREAKUPBROWSER()).object_value());
    auto* exit =
        dynamic_cast<gui::Element*>(ui::control(*this, ::names::TAXCALCWINDOW::Ctl::OCCDESTROY()).object_value());
    if (!grid) return Value();
    const int w =
        static_cast<int>(tables::num(rt::send(ui::control(*this, ::names::TAXCALCWINDOW::Ctl::ODCTAXBREAKUPBROWSER()),
                                              names::ui::TBBROWSER::Msg::TOTALCOLUMNWIDTH()))) +
        22;
    SIZE_set(gui::make_dimension({w + 26, size().height}));
    rt::assign(Value(grid), gui::msg::SIZE(), gui::make_dimension({w, grid->size().height}));
    if (exit)
        rt::assign(Value(exit), gui::msg::ORIGIN(),
                   gui::make_point({(w + 26 - exit->size().width) / 2, exit->origin().y}));
    return Value();
}

// The row number has to be read before the base class tears the window down. If the grid or its
// server is missing, RTNVAL keeps its earlier value.
Value TAXCALCWINDOW::DESTROY(rt::Args a) {
    const Value grid = ui::control(*this, ::names::TAXCALCWINDOW::Ctl::ODCTAXBREAKUPBROWSER());
    const Value server = grid.is_object() ? rt::access(grid, gui::msg::SERVER()) : Value();
    if (server.is_object())
        RTNVAL = static_cast<int32_t>(tables::num(rt::access(server, names::DBSERVER::Msg::ORDERKEYNO())));
    return ui::TBDIALOGWINDOW::DESTROY(a);
}

Value TAXCALCWINDOW::EDITFOCUSCHANGE(gui::EVENT* e) { return ui::TBDIALOGWINDOW::EDITFOCUSCHANGE(e); }

const rt::Class& TAXCALCWINDOW::static_class() {
    using W = TAXCALCWINDOW;
    static const rt::Class& c =
        ui::window_class<W>("TAXCALCWINDOW", ui::TBDIALOGWINDOW::static_class(), TAXCALCWINDOW_decl::kWindow)
            .declared()
            .build();
    return c;
}

// Creatable because tc_bind makes the server from its class symbol through rt::create; the
// purchase class is registered the same way.
const rt::Class& TAXSALESBREAKUP::static_class() {
    static const rt::Class& c =
        rt::ClassDef<TAXSALESBREAKUP>("TAXSALESBREAKUP", ui::MRWLBARRAYSERVER::static_class()).creatable().build();
    return c;
}

const rt::Class& TAXPURCHASEBREAKUP::static_class() {
    static const rt::Class& c =
        rt::ClassDef<TAXPURCHASEBREAKUP>("TAXPURCHASEBREAKUP", ui::MRWLBARRAYSERVER::static_class())
            .creatable()
            .build();
    return c;
}
