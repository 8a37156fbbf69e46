// The second edition's purchase documents as their tests print them, to
// DOS text and to PDF: a purchase challan, a purchase return (debit note)
// and a replacement note of a supplier to the kit's company, each with its
// run and the page worked out by hand.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/curcompany.names.h"
#include "formats/defaults/docprint_qx_testkit.h"
#include "formats/defaults/names.var.h"
#include "formats/defaults/printeddocs_testkit.h"

namespace printedqxpurchases_samples {

using namespace docprint_kit;
using printeddocs_kit::publish;
using rt::Value;
// The variables the runs declare for their formats.
namespace var = names::formats_defaults::var;

// The products the documents name, the company's signatory and the
// documents' tables.
inline void qx_purchase_tables() {
    // The last line of both return pages, "Partner", is this value. It is set on the company
    // object and not through the values map, so these tables have to be prepared before either
    // return is printed.
    rt::assign(GOCURCOMPANY, names::CURCOMPANYCLASS::Msg::SIGNAUTH(), Value("Partner"));
    auto products = tablestest::make_server("C_PD1MST", Value(2));
    // Columns are code, name and packing. The samples name products by the code alone, so a new
    // sample product needs a row here before its name and packing can reach a page. The code "CGH
    // 12" holds a blank and must be spelled the same way in the items.
    const char* rows[][3] = {
        {"P1", "PARACET 500 TAB", "10x10"}, {"CGH 12", "COUGH SYRUP 100ML", "100ML"}, {"A", "ANTACID GEL", "170ML"}};
    for (const auto& r : rows)
        tablestest::add(*products, {{"PDCD", Value(r[0])}, {"PDNAME", Value(r[1])}, {"PACKING", Value(r[2])}});
    products->CLOSE();
    // Only the tables are set up here. Each run opens them again by name and adds its own header
    // and line rows, so these servers can be closed at once.
    for (const char* t : {"C_PKHDR", "C_PKDTL", "C_RETHDR"}) tablestest::make_server(t, Value(2))->CLOSE();
}

// ---- The purchase challan ---------------------------------------------------

struct ChallanItem {
    // The quantity is text and is printed as given, while rate, discount and amount are numbers
    // that the format lays out.
    std::string product, batch, qty;
    // The amount is not computed from quantity, rate and discount. Whoever writes an item works it
    // out, and the challan's total is the sum of these amounts.
    double rate = 0, disc = 0, amount = 0;
};

// The challan's run: the header, an item line for each product (a page
// ends when the line and the footer no longer fit: the footer's rules,
// then the next page's header with the page it continues), the footer with
// the totals box.
inline QxRun challan_run(std::vector<ChallanItem> items, std::map<std::string, Value> values) {
    // Items and values are captured by copy, so the returned run stays usable after the vectors
    // and maps of the caller are gone.
    return [items, values](QXDOCPRINT& p, const QxInvoice&, rt::dyn::PrivateFrame& frame) {
        auto header = tablestest::make_server("C_PKHDR", Value(true));
        auto lines = tablestest::make_server("C_PKDTL", Value(true));
        auto product = tablestest::make_server("C_PD1MST", Value(true));
        // The supplier's own challan number and date come from this row and print on the right of
        // the box. The entry number and date on the left come from the published values, which is
        // why the page shows 15/05/24 and 16/05/24 side by side.
        tablestest::add(*header, {{"CHALANNO", Value("DC/5521")}, {"CHALANDT", tablestest::date(2024, 5, 15)}});
        // One blank line row is enough: the loop edits it for each item before printing, and never
        // adds a row per item.
        tablestest::add(*lines, {{"PDCD", Value("")}});
        double total = 0;
        // For the sample items this gives 2480.00 + 2363.40 + 960.00 = 5803.40, the TOTAL of the
        // closing box. The sum is rounded to two places when it is published, so binary fractions
        // do not leak into the print.
        for (const ChallanItem& i : items) total += i.amount;
        publish(frame, values);
        // All names the blocks use must exist before the first block is printed. The quantity,
        // rate and amount start empty and are set per item. The three layouts also start empty,
        // and nothing in this run fills them, so that is left to the format's own blocks.
        publish(frame, {{var::CHLNHDRTBL(), Value(header)},
                        {var::CHLNDTLTBL(), Value(lines)},
                        {var::PD1MSTTBL(), Value(product)},
                        {var::LSTART(), Value(true)},
                        {var::FINISHED(), Value(false)},
                        {var::TOTITEMS(), Value(static_cast<int>(items.size()))},
                        {var::TAMT(), Value(round2(total))},
                        {var::MQTY(), Value()},
                        {var::MRATE(), Value()},
                        {var::MAMT(), Value()},
                        {var::HEADLINES(), Value()},
                        {var::ITEMLINES(), Value()},
                        {var::FOOTLINES(), Value()}});
        p.block("FirstLine");
        p.block("HeadLines");
        for (const ChallanItem& i : items) {
            // Room for the footer is reserved along with every item line, so whichever item turns
            // out to be the last, the footer still fits below it. With an item of one line and a
            // footer of three, a page would end when three or fewer lines are left. The sample
            // fills 18 of its 30 lines and does not get here.
            if (p.lines_left() < layout_count(var::ITEMLINES()) + layout_count(var::FOOTLINES())) {
                // FINISHED is still false here, which is how the footer can tell a page that is
                // carried on from the end of the document.
                p.block("FootLines");
                p.eject();
                set(var::LSTART(), Value(false));
                // LSTART has to be false before this header is printed, since it marks the start
                // of the document. It is not set back, so each later page counts as a continuation
                // too.
                p.block("HeadLines");
            }
            // Batch and discount reach the format through the table row, whereas quantity, rate
            // and amount go through variables. Both have to be in place before "ItemLines" is
            // printed.
            tablestest::edit(*lines,
                             {{"PDCD", Value(i.product)}, {"BHNO", Value(i.batch)}, {"NETDISCRT", Value(i.disc)}});
            // Moves the product table to this item's row, from which the name and packing are
            // printed.
            InvoiceTables::find(*product, "PDCD", i.product);
            set(var::MQTY(), Value(i.qty));
            set(var::MRATE(), Value(i.rate));
            set(var::MAMT(), Value(i.amount));
            p.block("ItemLines");
        }
        set(var::FINISHED(), Value(true));
        // FINISHED was set just before, so this footer comes out with the item count and the
        // total. In the other order the document would end like a page that is carried on.
        p.block("FootLines");
        for (auto* t : {&header, &lines, &product}) (*t)->CLOSE();
    };
}

// The keys are plain strings, spelled as the format's variables are, and are published ahead of
// the variables that the run supplies itself.
inline std::map<std::string, Value> challan_values() {
    return {{"mChlnSeqNo", Value("56")},
            {"mChlnDate", tablestest::date(2024, 5, 16)},
            {"mPartyName", Value("CHEMIST SUPPLY CO.")},
            {"mPartyStation", Value("Pune")}};
}

// A challan of three products, one without a batch and one with a net
// discount (format "PK"), challan_run over these items and
// challan_values(), 96 columns by 30 lines.
inline std::vector<ChallanItem> challan_items() {
    // Order of the fields: product, batch, quantity, rate, discount percent, amount. The second
    // amount is net of its discount: 48 x 50.50 = 2424.00, less 2.5% (60.60), is 2363.40. The
    // third item's empty batch leaves that column blank on the page.
    return {{"P1", "B2301", "200", 12.4, 0, 2480},
            {"CGH 12", "CS901", "48", 50.5, 2.5, 2363.4},
            {"A", "", "12", 80, 0, 960}};
}
// The rows are not all of one length: the company's row is much shorter than the rules around it,
// and the two rows below it are longer. Keep the spacing as it stands and do not line up the
// borders by eye.
inline constexpr const char* kPurchaseChallan = R"~(
                PURCHASE CHALLAN
┌──────────────────────────────────────────────────────────────────────────────────────────────┐
│SHREE GANESH DISTRIBUTORS                      │
│12, Main Road, Canada Corner                                              LST No. : 27/1234/V               │
│PHONE : (O) 2571234 (R) 2579876                                            D.L.No. :20B-NSK-101             │
├──────────────────────────────────────────────────┬───────────────────────────────────────────┤
│Entry No : 56      Date : 16/05/24                 │ Challan No. : DC/5521                     │
│Party :    CHEMIST SUPPLY CO.                     │ Date        : 15/05/24                    │
│           Pune                                   │                                           │
└──────────────────────────────────────────────────┴───────────────────────────────────────────┘
Code             Product Name             Packing Batch No.          Qty.     RateDisc.   Amount
────────────────────────────────────────────────────────────────────────────────────────────────
P1               PARACET 500 TAB          10x10   B2301               200    12.40 0.00  2480.00
CGH 12           COUGH SYRUP 100ML        100ML   CS901                48    50.50 2.50  2363.40
A                ANTACID GEL              170ML                        12    80.00 0.00   960.00
┌──────────────────────────────────────────────────────────────────────────────────────────────┐
│Total Items:   3                                                              TOTAL    5803.40│
└──────────────────────────────────────────────────────────────────────────────────────────────┘)~";

// ---- The purchase return and the replacement note ---------------------------

// A stock line of a return: its series letter (R return, E expiry, B
// breakage; T the goods received as replacement) and what the print shows.
struct ReturnItem {
    // All of these are text and are printed as given. The series letter goes in front of the
    // product name, as in "R:PARACET 500 TAB".
    std::string series, product, batch, qty, expiry, scheme;
    // The one number among the fields, because it is written to the stock row's discount field. It
    // prints as 0.00 when there is no discount.
    double disc = 0;
    // Rate and amount arrive already formatted, so the run adds nothing up. The totals on the page
    // come from the values map and must be kept in step with these by hand.
    std::string rate, amount;
};

// The return's run: the header; the goods issued with their total; for a
// replacement note the goods received back with theirs; the footer. A
// line that no longer fits with the carried-forward lines ends the page:
// the carried-forward lines, the next page's brought-forward lines.
inline QxRun return_run(std::vector<ReturnItem> issued, std::vector<ReturnItem> received,
                        std::map<std::string, Value> values) {
    return [issued, received, values](QXDOCPRINT& p, const QxInvoice&, rt::dyn::PrivateFrame& frame) {
        auto header = tablestest::make_server("C_RETHDR", Value(true));
        auto stock = tablestest::make_server("C_STOCK", Value(true));
        auto product = tablestest::make_server("C_PD1MST", Value(true));
        tablestest::add(*header, {{"POSTAC", Value(true)}});
        // A single blank stock row, edited in turn for every item issued and received.
        tablestest::add(*stock, {{"BHNO", Value("")}});
        publish(frame, values);
        // The widths shape the item columns: 29 characters for the series letter, colon and
        // product name ("R:PARACET 500 TAB" plus 12 blanks), and 10 for the right-aligned rate.
        publish(frame, {{var::RETHDRTBL(), Value(header)},
                        {var::STOCKTBL(), Value(stock)},
                        {var::PD1MSTTBL(), Value(product)},
                        {var::PARTWIDTH(), Value(29)},
                        {var::STRATEWIDTH(), Value(10)},
                        {var::MQTY(), Value()},
                        {var::MEXPDT(), Value()},
                        {var::MSCHEME(), Value()},
                        {var::MRATE(), Value()},
                        {var::MAMT(), Value()}});
        // These names are declared without a value, and must be declared before "FirstLine" is
        // printed. The counts that the room checks below rely on are read from them later.
        for (const rt::Symbol& layout : {var::HEADLINES(), var::CFLINES(), var::BFLINES(), var::REPLHEADLINES(),
                                         var::REPLFOOTLINES(), var::ITEMLINES(), var::FOOTLINES()})
            frame.declare(layout);
        p.block("FirstLine");
        p.block("HeadLines");
        // n more lines, and the carried-forward lines after them, must fit.
        auto room = [&](int n) {
            // As every piece is checked this way before it is printed, a page that has to end
            // still has space for its carried-forward lines. With n = 3 and two carried-forward
            // lines, five lines left are enough and four end the page.
            if (p.lines_left() >= n + layout_count(var::CFLINES())) return;
            p.block("CFLines");
            p.eject();
            // Unlike the challan, a following page does not repeat "HeadLines"; it opens with the
            // brought-forward lines alone.
            p.block("BFLines");
        };
        // Shared by the goods issued and the goods received, so both print in the same columns and
        // break pages by the same rule.
        auto goods = [&](const std::vector<ReturnItem>& items) {
            for (const ReturnItem& i : items) {
                // The check comes before the row and variables change, so the carried-forward and
                // brought-forward lines are printed while the previous item is still the current
                // one.
                room(layout_count(var::ITEMLINES()));
                tablestest::edit(*stock,
                                 {{"STISEQSR", Value(i.series)}, {"BHNO", Value(i.batch)}, {"DISCRT", Value(i.disc)}});
                // The stock row carries no product name here, so the product table has to stand on
                // the item's code before the line is printed.
                InvoiceTables::find(*product, "PDCD", i.product);
                set(var::MQTY(), Value(i.qty));
                set(var::MEXPDT(), Value(i.expiry));
                set(var::MSCHEME(), Value(i.scheme));
                set(var::MRATE(), Value(i.rate));
                set(var::MAMT(), Value(i.amount));
                p.block("ItemLines");
            }
        };
        // The goods totals are three lines each.
        if (!received.empty()) p.block("ReplHeadLines");
        // Whether any goods were received decides the kind of document: with an empty list none of
        // the replacement blocks is printed, and the run is a plain return.
        goods(issued);
        room(3);
        // Despite its name this block prints the total of the goods issued: a rule, "Total Issued
        // Items" and a closing rule.
        p.block("RecdFooterLines");
        if (!received.empty()) {
            // Also not what the name suggests: it prints the heading "Detail Of Goods Received as
            // Replacement", so it must come before the received items. The totals of those goods
            // follow in "RPFooterLines".
            p.block("ReplFootLines");
            goods(received);
            room(3);
            p.block("RPFooterLines");
        }
        // The footer is checked as a whole, so it moves to the next page complete and is not split
        // between its amounts and the signature.
        room(layout_count(var::FOOTLINES()));
        p.block("FootLines");
        for (auto* t : {&header, &stock, &product}) (*t)->CLOSE();
    };
}

inline std::map<std::string, Value> return_values() {
    // The amounts belong together and nothing here recomputes them: the three returned items come
    // to 1215.20 + 2424.00 + 10.80 = 3650.00, and 182.50 of tax makes 3832.50. The replacement
    // date is an empty date, and the debit note shows none. The adjustment text prints twice,
    // below the goods total and beside the debit note total.
    return {{"mPartyName", Value("CHEMIST SUPPLY CO.")},
            {"mSupAdd1", Value("Plot 7, Bhosari MIDC")},
            {"mSupAdd2", Value("Telco Road")},
            {"mPartyStation", Value("Pune")},
            {"mRetSeqNo", Value("12")},
            {"mRetDate", tablestest::date(2024, 5, 20)},
            {"mRefNo", Value("CS/2231")},
            {"mRefDate", tablestest::date(2024, 5, 13)},
            {"mReplDate", Value::date(0)},
            {"CnTotItems", Value(3)},
            {"mRetAmt", Value(3650.0)},
            {"mReplAmt", Value(0)},
            {"TotCdAmt", Value(3650.0)},
            {"mTaxAmt", Value(182.5)},
            {"mScAmt", Value(0)},
            {"mNetCdAmt", Value(3832.5)},
            {"mAdjDtlStr", Value("Adj. in Bill No. CS/2231")},
            {"mCalcStr", Value("3650.00 + Tax 182.50")}};
}

inline std::vector<ReturnItem> returned_goods() {
    // The first amount is net of its discount: 100 x 12.40 = 1240.00, less 2%, is 1215.20. The
    // third item has no batch, expiry or scheme, which checks that empty columns keep their width.
    return {{"R", "P1", "B2301", "100", "06/25", "10+1", 2, "12.40", "1215.20"},
            {"E", "CGH 12", "CS901", "48", "01/24", "", 0, "50.50", "2424.00"},
            {"B", "A", "", "1", "", "", 0, "10.80", "10.80"}};
}

// A purchase return as a debit note (format "PR"), return_run over
// returned_goods() and return_values(), 96 columns by 40 lines.
inline constexpr const char* kPurchaseReturn = R"~(
           SHREE GANESH DISTRIBUTORS
LST No.27/1234/V                 12, Main Road, Canada Corner                Phone:(O)   2571234,(R)257987
CST No: 27/1234/C                          DEBIT NOTE                          DL No.:         20B-NSK-101
                                           ===========
┌────────────────────────────────────────────────────────┬─────────────────────────────────────┐
│M/s CHEMIST SUPPLY CO.                                  │Debit Note No:12                      │
│Plot 7, Bhosari MIDC,          Telco Road               │Date  : May 20,2024                  │
│Pune                                                    │                                     │
│    Ref. No. : CS/2231                                  │RefDt.: May 13,2024                  │
└────────────────────────────────────────────────────────┴─────────────────────────────────────┘
Particulars                  Packing     QtyBatch No. Expiry     Scheme Disc      Rate    Amount
────────────────────────────────────────────────────────────────────────────────────────────────
R:PARACET 500 TAB            10x10       100B2301     06/25        10+1 2.00     12.40   1215.20
E:COUGH SYRUP 100ML          100ML        48CS901     01/24             0.00     50.50   2424.00
B:ANTACID GEL                170ML         1                            0.00     10.80     10.80
                                                                                      ----------
Total Issued Items   3   Total Value of Goods Issued                                    3650.00
Adj. in Bill No. CS/2231                                                              ----------
                                                                                      ----------
Adj. in Bill No. CS/2231                       Debit Note Total                          3650.00
                                               Tax Amount                                 182.50
                                                                                      ----------
3650.00 + Tax 182.50                           Debit Amount                              3832.50
────────────────────────────────────────────────────────────────────────────────────────────────
                   B:Breakage E:Expiry R:Purchase Return P:Price Difference
                                                                 For SHREE GANESH DISTRIBUTORS


                                                                                       Partner)~";

// A replacement note of one product issued and one received (format "PL"),
// 96 columns by 40 lines.
inline QxRun replacement_run() {
    // Starts from the debit note's values and changes what this note shows differently. The tax
    // and the calculation text keep the debit note's figures, but do not appear on the replacement
    // page.
    auto v = return_values();
    v["mReplDate"] = tablestest::date(2024, 6, 3);
    v["mRetAmt"] = Value(960.0);
    v["mReplAmt"] = Value(900.0);
    // The difference between the goods issued and received: 960.00 - 900.00.
    v["mNetCdAmt"] = Value(60.0);
    v["CnTotItems"] = Value(1);
    // Blank, so the left side of the total rows stays empty where the debit note prints its
    // adjustment text.
    v["mAdjDtlStr"] = Value("");
    // The same product goes out as batch AG1 at 12 x 80.00 = 960.00 and comes back as batch AG7 at
    // 12 x 75.00 = 900.00. The second list is not empty, which is what makes return_run print the
    // replacement sections.
    return return_run({{"E", "A", "AG1", "12", "03/24", "", 0, "80.00", "960.00"}},
                      {{"T", "A", "AG7", "12", "05/26", "", 0, "75.00", "900.00"}}, v);
}
// The two rules in a row before "Total Issued Amount" are both meant: the first closes the total
// of the goods received, the second opens the footer. The page takes 32 of its 40 lines, so
// nothing is carried forward.
inline constexpr const char* kReplacementNote = R"~(
           SHREE GANESH DISTRIBUTORS
LST No.27/1234/V                 12, Main Road, Canada Corner                Phone:(O)   2571234,(R)257987
CST No: 27/1234/C                       REPLACEMENT NOTE                       DL No.:         20B-NSK-101
                                           ===========
┌────────────────────────────────────────────────────────┬─────────────────────────────────────┐
│M/s CHEMIST SUPPLY CO.                                  │Repl. Note No:12                      │
│Plot 7, Bhosari MIDC,          Telco Road               │Date  : May 20,2024                  │
│Pune                                                    │                                     │
│    Ref. No. : CS/2231    RefDt.: May 13,2024           │ReplDt: Jun  3,2024                  │
└────────────────────────────────────────────────────────┴─────────────────────────────────────┘
Particulars                  Packing     QtyBatch No. Expiry     Scheme Disc      Rate    Amount
────────────────────────────────────────────────────────────────────────────────────────────────
Detail Of Goods Issued for Replacement
E:ANTACID GEL                170ML        12AG1       03/24             0.00     80.00    960.00
                                                                                      ----------
Total Issued Items   1   Total Value of Goods Issued                                     960.00
                                                                                      ----------
Detail Of Goods Received as Replacement
T:ANTACID GEL                170ML        12AG7       05/26             0.00     75.00    900.00
                                                                                      ----------
Total Replaced Items   1 Total Value of Goods Replaced                                   900.00
                                                                                      ----------
                                                                                      ----------
                                               Total Issued Amount                        960.00
                                               Total Repl.Recd Amount                     900.00
                                               Difference Amount                           60.00
────────────────────────────────────────────────────────────────────────────────────────────────
                    B:Breakage E:Expiry R:Purchase Return M:Repl.Received
                                                                 For SHREE GANESH DISTRIBUTORS


                                                                                       Partner)~";

}  // namespace printedqxpurchases_samples
