/*
 * Makes the trade calculations callable by name: small adapters take a runtime argument list, call
 * the C++ routine and turn its answer into a Value. Where a routine has further results, its
 * adapter collects them in local variables or a struct and then writes them to fixed argument
 * positions, which are therefore part of the function's contract with its callers.
 * register_classes is the single way in: it registers the tables' classes first, then these
 * functions and those of other trade modules, sets two hooks, and ends with the declared trade
 * classes.
 */
#include "trade/register.h"

#include <initializer_list>
#include <mutex>
#include <utility>

#include "core/turn.h"
#include "declared_classes/trade.h"
#include "platform/runtime/byref.h"
#include "platform/runtime/functions.h"
#include "tables/common/batch.h"
#include "tables/kit/values.h"
#include "tables/kn-masters/batchrates.h"
#include "tables/register.h"
#include "trade/cdnotes.h"
#include "trade/codesuggest.h"
#include "trade/discounts.h"
#include "trade/inquiry/history.h"
#include "trade/inquiry/rows.h"
#include "trade/inquiry/txnquery.h"
#include "trade/inquiryqx/dispqty.h"
#include "trade/inquiryqx/summary.h"
#include "trade/inquiryqx/translines.h"
#include "trade/labels/barcodechange.h"
#include "trade/labels/barcodecommands.h"
#include "trade/labels/lotnumbers.h"
#include "trade/lastpurchase.h"
#include "trade/margin.h"
#include "trade/mrpamounts.h"
#include "trade/netrates.h"
#include "trade/productinfo/revalidate.h"
#include "trade/purchase.h"
#include "trade/standardtaxes.h"
#include "trade/stocktransfer/stocktransfer.h"
#include "trade/taxcodechange.h"
#include "trade/taxcodes.h"
#include "trade/taxsysitem.h"
#include "trade/taxsystem.h"
#include "trade/taxtypeupdate.h"
#include "trade/validation/balances.h"
#include "trade/validation/batchchecks.h"
#include "trade/validation/packingrepairs.h"
#include "trade/vatinvoices.h"
#include "trade/vatwork.h"

namespace trade {

namespace {

using rt::Args;
using rt::Value;

// Results handed back through the arguments at those (zero-based)
// positions that the caller passed by reference.
void give_back(Args a, std::initializer_list<std::pair<size_t, double>> results) {
    // Positions are zero-based, so {11, free} reaches the caller's 12th argument. Zeros are stored
    // too, so a variable passed by reference loses its old value even when the routine had nothing
    // to report.
    for (const auto& [at, v] : results) rt::store(a, at, Value(v));
}

// A note-line routine's free-goods part (16th) and local-tax flag (15th,
// when it was looked up).
template <class F>
Value note_line_taxable(Args a, F routine) {
    // The flag goes in as the caller's 15th argument and comes out through the same variable, so a
    // routine that leaves it alone has the caller's own value stored back. The free part starts at
    // 0, which is what the 16th argument gets if the routine does not write it.
    double free = 0;
    Value flag = a[14];
    const double r = routine(a, &free, &flag);
    give_back(a, {{15, free}});
    rt::store(a, 14, flag);
    return Value(r);
}

// Routines taking arguments by reference hand their results back through
// them (rt::store); the answer is the same either way.
void register_functions() {
    auto reg = [](const char* name, rt::NativeFn fn) { rt::register_function(name, fn); };
    reg("GETDISCTYPE", [](Args a) { return Value(GETDISCTYPE(a[0])); });
    reg("GETSCHDISC", [](Args a) { return Value(GETSCHDISC(a[0])); });
    reg("GETSDISCTYPE", [](Args a) { return Value(GETSDISCTYPE(a[0])); });
    reg("GETLOTDISC", [](Args a) { return Value(GETLOTDISC(a[0])); });
    reg("CGETDISCTYPE", [](Args a) { return Value(CGETDISCTYPE(a[0])); });
    reg("CGETSCHDISC", [](Args a) { return Value(CGETSCHDISC(a[0])); });
    reg("CGETSDISCTYPE", [](Args a) { return Value(CGETSDISCTYPE(a[0])); });
    reg("CGETLOTDISC", [](Args a) { return Value(CGETLOTDISC(a[0])); });
    reg("DECCDQTY", [](Args a) { return Value(::DECCDQTY(a[0], a[1])); });
    reg("GETABTRT", [](Args a) {
        GETABTRT(a[0], a[1]);
        return Value(true);
    });
    reg("GETABTTAXABLE", [](Args a) {
        double free = 0;
        // The routine reads the whole argument list and gives two figures: the taxable value is
        // the answer, and the free goods' part comes through the pointer and goes to the 12th
        // argument. GETMRPTAXABLE, GETPMRPTAXABLE and OGETPMRPTAXABLE below keep the same
        // position.
        const double r = GETABTTAXABLE(a, &free);
        give_back(a, {{11, free}});
        return Value(r);
    });
    reg("GETMRPTAXABLE", [](Args a) {
        double free = 0;
        const double r = GETMRPTAXABLE(a, &free);
        give_back(a, {{11, free}});
        return Value(r);
    });
    reg("GETPROMOAMT", [](Args a) { return Value(GETPROMOAMT(a)); });
    reg("GETRABTTAXABLE", [](Args a) { return note_line_taxable(a, GETRABTTAXABLE); });
    reg("GETRMRPTAXABLE", [](Args a) { return note_line_taxable(a, GETRMRPTAXABLE); });
    reg("GETCDOPT", [](Args a) { return Value(GETCDOPT(a[0])); });
    reg("CALCCDAMT", [](Args a) { return Value(CALCCDAMT(a)); });
    reg("DISPQTY", [](Args a) { return Value(DISPQTY(a)); });
    reg("CGETSR", [](Args a) { return Value(CGETSR(a[0], a[1], a[2], a[3])); });
    reg("FILLSTARRSERVER", [](Args a) { return FILLSTARRSERVER(a); });
    reg("PDTRANSDTL", [](Args a) { return PDTRANSDTL(a); });
    reg("CREATELOCK", [](Args a) { return CREATELOCK(a[0]); });
    reg("DESTROYLOCK", [](Args a) { return Value(DESTROYLOCK(a[0])); });
    reg("GENBHLOTNO", [](Args a) { return Value(GENBHLOTNO(a[0], a[1])); });
    reg("CHECKLOTINBATCH", [](Args a) { return Value(CHECKLOTINBATCH(a[0], a[1], a[2])); });
    reg("GETPRODLISTOFBARCODE", [](Args a) { return Value(GETPRODLISTOFBARCODE(a)); });
    // A second name for the routine registered just above, so a change to GETPRODLISTOFBARCODE
    // changes both.
    reg("UGETPRODLISTOFBARCODE", [](Args a) { return Value(GETPRODLISTOFBARCODE(a)); });
    reg("UGETGPARR", [](Args a) { return Value(UGETGPARR(a)); });
    reg("REMOVE_UNSELECTED", [](Args a) { return Value(REMOVE_UNSELECTED(a[0])); });
    reg("ADDDISPARRAY", [](Args a) { return ADDDISPARRAY(a); });
    reg("GETSUPCUSTPDDTLS", [](Args a) { return GETSUPCUSTPDDTLS(a); });
    reg("CALCBHMARGIN", [](Args a) {
        // Four extras come back besides the margin: the MRP margin in the 8th argument, then sale,
        // purchase and MRP in the 11th to 13th. Nothing is written to the 9th and 10th.
        MarginDetail d;
        const double margin = CALCBHMARGIN(a, &d);
        give_back(a, {{7, d.mrp_margin}});
        rt::store(a, 10, Value(d.sale));
        rt::store(a, 11, Value(d.purchase));
        rt::store(a, 12, Value(d.mrp));
        return Value(margin);
    });
    reg("LASTPIDETAIL", [](Args a) { return LASTPIDETAIL(a[0], a[1], a[2]); });
    reg("NETSOLDQTY", [](Args a) { return Value(NETSOLDQTY(a[0], a[1], a[2], a[3], a[4])); });
    reg("GETLASTSIPIDTL", [](Args a) { return Value(GETLASTSIPIDTL(a)); });
    // Not the same as FILLSTARRSERVER above: the name with the underscore runs KNFILLSTARRSERVER.
    reg("_FILLSTARRSERVER", [](Args a) { return Value(KNFILLSTARRSERVER(a)); });
    reg("SETCOMPANY", [](Args a) {
        // SETCOMPANY fills these three, and they go back in the same order as the 2nd, 3rd and 4th
        // arguments.
        Value folder, start, end;
        SETCOMPANY(a[0], folder, start, end);
        rt::store(a, 1, folder);
        rt::store(a, 2, start);
        rt::store(a, 3, end);
        return Value(true);
    });
    reg("NEWTAXCODE", [](Args a) { return Value(NEWTAXCODE(a[0])); });
    reg("UPDATETAXPOSTCHANGE", [](Args) { return Value(UPDATETAXPOSTCHANGE()); });
    reg("CALC_PNETRATE", [](Args a) {
        double tax = 0;
        const double rate = CALC_PNETRATE(a, &tax);
        give_back(a, {{19, tax}});
        return Value(rate);
    });
    reg("CALCBHNETRT", [](Args a) { return Value::number(CALCBHNETRT(a), 2); });
    reg("GETBHNETRT", [](Args a) {
        // Unlike CALCBHNETRT, the rate goes back only through the 10th argument and the answer is
        // just true, so a caller passing that argument by value never sees the rate.
        rt::store(a, 9, Value::number(GETBHNETRT(a), 2));
        return Value(true);
    });
    reg("CALC_SNETRATE", [](Args a) { return Value(CALC_SNETRATE(a)); });
    reg("CALCPURCHRATE", [](Args a) {
        // Only the 2nd to 4th arguments are turned into plain numbers here; the others reach
        // CALCPURCHRATE as the Values the caller gave.
        return Value(CALCPURCHRATE(a[0], tables::num(a[1]), tables::num(a[2]), tables::num(a[3]), a[4], a[5]));
    });
    reg("CALCSALERATE", [](Args a) { return Value(CALCSALERATE(a)); });
    reg("ISNEAREXPBH", [](Args a) { return Value(ISNEAREXPBH(a[0], a[1], a[2])); });
    reg("FILLFORMTYPEARRAY", [](Args a) { return Value(FILLFORMTYPEARRAY(rt::is_true(a[0]))); });
    reg("FILLTAXRATEWITHINSTATE", [](Args) { return Value(FILLTAXRATEWITHINSTATE()); });
    reg("FILLTAXRATE", [](Args a) { return Value(FILLTAXRATE(a[0])); });
    reg("GETTAXRATE", [](Args a) {
        // A nil third argument counts as true, while one that is given is tested for truth. The
        // second has no such default.
        return Value(GETTAXRATE(tables::num(a[0]), rt::is_true(a[1]), a[2].is_nil() || rt::is_true(a[2])));
    });
    reg("GETTAXTYPE", [](Args a) { return Value(GETTAXTYPE(a[0])); });
    reg("GETTAXCODE", [](Args a) { return Value(GETTAXCODE(a[0], rt::is_true(a[1]), a[2], a[3], a[4], a[5])); });
    reg("CGETTAXTYPE", [](Args a) { return Value(CGETTAXTYPE(a[0], rt::is_true(a[1]))); });
    reg("CGETTAXRATE", [](Args a) { return Value(CGETTAXRATE(tables::num(a[0]), rt::is_true(a[1]))); });
    reg("CGETTAXCODE", [](Args a) { return Value(CGETTAXCODE(a[0], a[1], a[2])); });
    reg("GENTAXCODE", [](Args) { return Value(GENTAXCODE()); });
    reg("CHECKTAXMAST", [](Args) { return Value(CHECKTAXMAST()); });
    reg("UPDDBLINV", [](Args a) { return Value(UPDDBLINV(a[0], a[1])); });
    reg("GETREDUCEMRP", [](Args a) { return Value(GETREDUCEMRP(tables::num(a[0]))); });
    reg("PCALCAMT", [](Args a) {
        // PCALCAMT fills one struct, and each field has its own argument. The positions are not
        // consecutive: 16, 18 and 20 (zero-based) are skipped and stay unwritten, so a new result
        // needs a position that fits the callers' argument list, not simply the next number.
        PurchaseLineAmounts o;
        const double net = PCALCAMT(a, &o);
        give_back(a, {{11, o.lot},
                      {12, o.gross},
                      {13, o.trade},
                      {14, o.scheme},
                      {15, o.excise},
                      {17, o.ic},
                      {19, o.tpr},
                      {21, o.header},
                      {22, o.tax},
                      {23, o.surcharge},
                      {24, o.additional},
                      {25, o.taxable},
                      {26, o.free_taxable},
                      {27, o.promotion}});
        return Value(net);
    });
    reg("GETRPROMOAMT", [](Args a) {
        // As in note_line_taxable, the 15th argument is both input and output, but there is no
        // free part to hand back.
        Value flag = a[14];
        const double r = GETRPROMOAMT(a, &flag);
        rt::store(a, 14, flag);
        return Value(r);
    });
    reg("GETPMRPTAXABLE", [](Args a) {
        double free = 0;
        const double r = ::GETPMRPTAXABLE(a, &free);
        give_back(a, {{11, free}});
        return Value(r);
    });
    reg("OGETPMRPTAXABLE", [](Args a) {
        double free = 0;
        const double r = ::OGETPMRPTAXABLE(a, &free);
        give_back(a, {{11, free}});
        return Value(r);
    });
    reg("CALCNETDISCRT", [](Args a) { return Value(::CALCNETDISCRT(a)); });
    reg("CALCCDAMTQX", [](Args a) {
        // One call works out all twelve figures: the value is the answer, and the other eleven
        // fill the 5th to 15th arguments without a gap.
        const ReturnLineValues o = ::CALCCDAMTQX(a);
        give_back(a, {{4, o.discount},
                      {5, o.scheme},
                      {6, o.promotion},
                      {7, o.abatement},
                      {8, o.free_value},
                      {9, o.free_discount},
                      {10, o.free_scheme},
                      {11, o.free_abatement},
                      {12, o.mrp_taxable},
                      {13, o.lot},
                      {14, o.free_mrp_taxable}});
        return Value(o.value);
    });
    reg("UPDVIHTBL", [](Args a) { return Value(UPDVIHTBL(a)); });
    reg("UPDALLVIHTBL", [](Args) { return Value(UPDALLVIHTBL()); });
    reg("OPENVATHDRFILE", [](Args a) { return OPENVATHDRFILE(a[0], a[1]); });
    reg("CREATEVATHDRFILE", [](Args a) { return Value(CREATEVATHDRFILE(a[0], a[1])); });
    reg("GETGLDETAIL", [](Args a) { return Value(GETGLDETAIL(a[0], a[1], a[2], a[3], a[4])); });
    reg("CGETTXRATE", [](Args a) { return Value(CGETTXRATE(a[0])); });
    reg("UPDVATDATAFROMSI", [](Args a) { return Value(UPDVATDATAFROMSI(a)); });
    reg("UPDVATDATAFROMSR", [](Args a) { return Value(UPDVATDATAFROMSR(a)); });
    reg("UPDVATDATAFROMPI", [](Args a) { return Value(UPDVATDATAFROMPI(a)); });
    reg("UPDVATDATAFROMPRWR", [](Args a) { return Value(UPDVATDATAFROMPRWR(a)); });
}

}  // namespace

// std::call_once makes a second caller wait until the first run has finished and then skips the
// work. If a step throws, the flag stays unset and the next call starts again from the first step.
// Nothing called from inside may call register_classes itself, since it would wait on its own run.
void register_classes() {
    static std::once_flag once;
    std::call_once(once, [] {
        tables::register_classes();
        register_functions();
        stocktransfer::register_functions();
        register_balance_functions();
        register_batch_check_functions();
        register_packing_repairs();
        productinfo::register_revalidation_functions();
        // Gives the tables code a pointer to the same PCALCAMT that is registered by name above,
        // so both routes run one calculation.
        tables::set_purchase_line(&PCALCAMT);
        // A stock recount puts back the transfers dead stations left half
        // done before it sums the locations' stock.
        core::add_stock_give_back([] { stocktransfer::recover_transfers_on_opening(); });
        declared_classes::register_trade();
    });
}

}  // namespace trade
