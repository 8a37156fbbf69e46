// Documents of the second edition's trade prints as their tests print
// them, to DOS text and to PDF: a counter sale and a counter purchase, a
// wholesale invoice to SHAH on credit with one sales return, and a
// purchase order to MAHAVIR.
#pragma once

#include <cmath>

#include "formats/defaults/printedtrade_testkit.h"

namespace printedtrade_samples {

using docprint_kit::fixed;
using docprint_kit::round2;
using printedtrade_kit::TradeDoc;
using printedtrade_kit::TradeRow;
using rt::Value;

// The tables and settings the counter documents read.
inline void counter_tables() { tablestest::make_server("C_PD1MST", Value(2))->CLOSE(); }

// The tables, the sale tax type and the settings the wholesale invoice reads.
inline void ws_tables() {
    // The tables are made and closed again without a row here; the one-row customer and header
    // records come from table_rows in ws_invoice. Call this function before printing that
    // document.
    for (const char* t : {"C_PD1MST", "C_CUMST", "C_INVHDR"}) tablestest::make_server(t, Value(2))->CLOSE();
    // This table stays open in a variable, unlike the three above, because a row has to be added
    // before it is closed.
    auto taxes = tablestest::make_server("TAXTYPE", Value(2));
    // A sale tax type with a surcharge, none with an abatement.
    tablestest::add(*taxes, {{"TXSEQNO", Value("V1")},
                             {"TXDESC", Value("VAT")},
                             {"TXFLAG", Value("S")},
                             {"TXRSTRATE", Value(12.5)},
                             {"TXSCHRG", Value(10)}});
    // The row's rate of 12.5 and surcharge of 10 are the ones ws_invoice applies by hand (total
    // less discount times 0.125, then that tax times 0.1). Changing one side alone makes the
    // invoice disagree with its tax type.
    taxes->CLOSE();
    // This and the next setting go into the shared GOSYSCONST object and not into the TradeDoc, so
    // building the invoice alone does not bring them along. The credit note and the purchase
    // invoice further down are laid out for a rate 8 wide, not 7.
    rt::assign(GOSYSCONST, "STRATEWIDTH"_sym, Value(7));
    rt::assign(GOSYSCONST, "EDITDISCTYPE"_sym, Value(false));
}

// A product row of a counter document.
inline TradeRow product_row(const char* code, const char* name, const char* pack, const char* batch, Value expiry,
                            std::map<std::string, Value> values, double amount) {
    // The fields are filed under the aliases PD1MSTTBL and STOCKTBL, which have to match the
    // aliases a document lists in its tables map. The caller's values map is moved into the row,
    // and the amount is taken as given, not worked out from quantity and rate.
    return {.values = std::move(values),
            .tables = {{"PD1MSTTBL", {{"PDCD", Value(code)}, {"PDNAME", Value(name)}, {"PACKING", Value(pack)}}},
                       {"STOCKTBL", {{"BHNO", Value(batch)}, {"EXPIRY", expiry}}}},
            .amount = amount};
}

// Builds a counter sale of any length by repeating three products in turn, and derives the pieces
// and the net amount from the rows it really added. Three rows give 15 pieces and 441; four rows
// start again with the first product and give 25 pieces and 626. With zero rows both totals stay
// 0.
inline TradeDoc counter_sale(int rows) {
    TradeDoc d;
    // Maps each alias used in the rows to the table it stands for; a row's fields under an alias
    // missing here would have no table named for them.
    d.tables = {{"PD1MSTTBL", "C_PD1MST"}, {"STOCKTBL", "C_STOCK"}};
    // The two zeros are placeholders, overwritten once the loop has added up the rows.
    d.values = {
        {"mCsNo", Value(37)}, {"mCsDt", tablestest::date(2024, 5, 14)}, {"mTotPcs", Value(0)}, {"mNetAmt", Value(0)}};
    // The three kinds cover different cases: a full row, a row with an empty batch and a zero date
    // for the expiry, and a name with two spaces inside that must come through unchanged.
    const TradeRow kinds[] = {
        product_row("P1", "PARACET 500 TAB", "10x10", "B2301", tablestest::date(2025, 6, 30), {{"mTabQty", Value(10)}},
                    185.0),
        product_row("CGH 12", "COUGH SYRUP 100ML", "100ML", "", Value::date(0), {{"mTabQty", Value(2)}}, 130.0),
        product_row("VITB", "VIT B  COMPLEX CAP", "1x10", "VB 12", tablestest::date(2024, 3, 31),
                    {{"mTabQty", Value(3)}}, 126.0)};
    // Both sums are doubles because the quantities are read back as numbers from the rows' values.
    double total = 0, pcs = 0;
    for (int i = 0; i < rows; ++i) {
        // The kind is copied into the document, so the local array can go out of scope and later
        // changes to one row do not touch its repeats.
        d.rows.push_back(kinds[i % 3]);
        total += d.rows.back().amount;
        // The quantity is read back from the row just added, so the total cannot drift from what
        // is printed. The at() call throws if a kind has no mTabQty, where operator[] would
        // quietly add an empty one.
        pcs += d.rows.back().values.at("mTabQty").number_value();
    }
    d.values["mTotPcs"] = Value(pcs);
    // The net amount is rounded to whole rupees. The three amounts here are whole already, so the
    // rounding changes nothing until a kind with paise is added.
    d.values["mNetAmt"] = Value(std::round(total));
    return d;
}

// A counter purchase of every number (" ALL") of two products.
inline TradeDoc counter_purchase() {
    // A fixed document of two rows whose net amount is written as a literal, so it must be worked
    // out again by hand when a row changes.
    TradeDoc d;
    d.tables = {{"PD1MSTTBL", "C_PD1MST"}, {"STOCKTBL", "C_STOCK"}};
    // The number 0 stands for every number in this document. The net amount is the two rows'
    // 620.00 + 716.40 = 1336.40 rounded to 1336.
    d.values = {{"mCPNO", Value(0)}, {"mCPDT", tablestest::date(2024, 5, 14)}, {"mNetAmt", Value(1336.0)}};
    // The quantity is text because it can carry free goods after a plus sign; the amount counts
    // the charged part alone. For the first row 50 x 12.40 = 620.00 with 5 free, for the second 24
    // x 29.85 = 716.40.
    d.rows = {product_row("P1", "PARACET 500 TAB", "10x10", "B2301", tablestest::date(2025, 6, 30),
                          {{"mQty", Value("50+5")}, {"mRate", Value(12.4)}}, 620.0),
              product_row("CGH 12", "COUGH SYRUP 100ML", "100ML", "", Value::date(0),
                          {{"mQty", Value("24")}, {"mRate", Value(29.85)}}, 716.4)};
    // product_row has no parameter for the net discount, so it is appended to the stock fields
    // that function has already filled. Both rows get the field, the second with 0, so that
    // neither leaves it undefined. The 2.5 is not taken off the row's amount of 620.
    d.rows[0].tables["STOCKTBL"].push_back({"NETDISCRT", Value(2.5)});
    d.rows[1].tables["STOCKTBL"].push_back({"NETDISCRT", Value(0)});
    return d;
}

// Builds a wholesale row. The two prices are turned into text with two decimals (51.5 becomes
// "51.50") while the discount stays a number, and the product code is put under both tables. The
// amount must already have the discount taken off: 12 x 51.50 = 618.00, less 5% = 587.10.
inline TradeRow sale(const char* code, const char* name, const char* pack, const char* batch, const char* qty,
                     double mrp, double rate, double disc, double amount, const char* schedule = "") {
    // The schedule code is present even when the caller leaves it out, as empty text, so every row
    // made here carries the same set of values.
    return {.values = {{"mQty", Value(qty)},
                       {"mMrp", Value(fixed(mrp, 2))},
                       {"mRate", Value(fixed(rate, 2))},
                       {"mShdCode", Value(schedule)}},
            .tables = {{"PD1MSTTBL", {{"PDCD", Value(code)}, {"PDNAME", Value(name)}, {"PACKING", Value(pack)}}},
                       {"STOCKTBL", {{"PDCD", Value(code)}, {"BHNO", Value(batch)}, {"NETDISCRT", Value(disc)}}}},
            .amount = amount};
}

// A wholesale invoice to SHAH on credit, its items, one sales return,
// and the footer's values of its total.
inline TradeDoc ws_invoice(int items) {
    // The totals are worked out in a fixed order: items, less the return, less the discount, plus
    // tax, plus surcharge, less an adjustment. Calls with at least one item give a positive total;
    // with none, the return alone would leave -67.20.
    TradeDoc d;
    d.tables = {{"PD1MSTTBL", "C_PD1MST"}, {"STOCKTBL", "C_STOCK"}, {"CUMSTTBL", "C_CUMST"}, {"INVHDRTBL", "C_INVHDR"}};
    // Just the name TotAmt is given; no entry of that name is put into d.values, unlike the net
    // amount and the taxes, which are passed in finished.
    d.total = "TotAmt";
    d.amount_text = true;
    // One kind has free goods (20 x 14.20 = 284.00, 2 free), one has a discount and a schedule
    // code, and one has no batch (6 x 33.60 = 201.60).
    const TradeRow kinds[] = {sale("P1", "PARACET 500 TAB", "10x10", "B2301", "20+2", 18.5, 14.2, 0, 284.0),
                              sale("CGH 12", "COUGH SYRUP 100ML", "100ML", "CS901", "12", 65, 51.5, 5, 587.1, "H"),
                              sale("A", "ANTACID GEL", "170ML", "", "6", 42, 33.6, 0, 201.6)};
    double total = 0;
    // The items repeat the three kinds in turn and their amounts are summed as they are added;
    // three items give 284.00 + 587.10 + 201.60 = 1072.70.
    for (int i = 0; i < items; ++i) {
        d.rows.push_back(kinds[i % 3]);
        total += d.rows.back().amount;
    }
    // The returned goods, 2 x 33.60 = 67.20. The row starts as an ordinary sale and then gets the
    // extra fields that the return section needs and the item rows do not carry.
    TradeRow ret = sale("VITB", "VIT B  COMPLEX CAP", "1x10", "VB 12", "2", 42, 33.6, 0, 67.2);
    // This letter is the kind of return. In the printed purchase invoice below, the same field set
    // to "T" shows as the prefix of "T:ANTACID GEL".
    ret.tables["STOCKTBL"].push_back({"STISEQSR", Value("R")});
    ret.tables["STOCKTBL"].push_back({"DISCRT", Value(0)});
    ret.values["mExpDt"] = Value("03/24");
    ret.values["mScheme"] = Value("");
    // The return is kept out of d.rows and given as a section of its own, with names for its
    // heading, detail and footing blocks and for their line counts. It is therefore not one of the
    // items and has its own column heading.
    d.sections.push_back({.head = "RetHLines",
                          .detail = "RetDLines",
                          .foot = "RetFootLines",
                          .head_count = "RETHLINES",
                          .detail_count = "RETDLINES",
                          .foot_count = "RETFOOTLINES",
                          .rows = {ret}});
    // The 67.20 is the return row's amount repeated as a literal; the text in mRetDtlStr repeats
    // it once more. All three have to change together. For three items the total becomes 1072.70 -
    // 67.20 = 1005.50.
    total = round2(total - 67.2);
    // Each step is rounded to paise before the next uses it, so the printed parts add up. For
    // 1005.50 the discount is 20.11, the tax on 985.39 is 123.17 and the surcharge on that tax is
    // 12.32.
    const double disc = round2(total * 0.02);
    const double tax = round2((total - disc) * 0.125);
    const double sc = round2(tax * 0.1);
    // The 10 subtracted here is the mOthAdj value of -10 below. For three items 985.39 + 123.17 +
    // 12.32 - 10 = 1110.88, which is rounded to 1111 whole rupees.
    const double net = std::round(total - disc + tax + sc - 10);
    // The amount in words comes from the program's own AMTW function, called while the document is
    // being built, so that function must be callable before ws_invoice is. The words and mNetAmt
    // use the same rounded figure, and the tax text names the taxed base, 985.39 for three items.
    d.values = {{"mPymtMode", Value("CREDIT")},
                {"mInvSeqNo", Value("W/1087")},
                {"mInvDate", tablestest::date(2024, 5, 14)},
                {"PartWidth", Value(20)},
                {"mRetHdrStr", Value("Sales Return")},
                {"mRetDtlStr", Value("Sales return of 67.20 set off")},
                {"mNote", Value("Goods checked and received in good condition")},
                {"mAmtWords", rt::call_function("AMTW"_sym, {Value(net), Value(true)})},
                {"mAbtAmt", Value(0)},
                {"mDiscAmt", Value(disc)},
                {"TaxString", Value("VAT 12.5% on " + fixed(total - disc, 2))},
                {"mTaxAmt", Value(tax)},
                {"mScAmt", Value(sc)},
                {"mOthAdj", Value(-10)},
                {"mcrdramt", Value(0)},
                {"mNetAmt", Value(net)}};
    // The header and the customer, one row each.
    d.table_rows["CUMSTTBL"] = {{"CUCD", Value("SHAH")},
                                {"CUNAME", Value("SHAH  MEDICAL STORES")},
                                {"DLNO", Value("NSK/20B/77")},
                                {"ADDRESS1", Value("Shop 4, Station Road")},
                                {"ADDRESS2", Value("Nashik Road")},
                                {"ADDRESS3", Value("")},
                                {"STATION", Value("Nashik")}};
    // The customer code is the same as in the customer row above, which ties the two records
    // together. The due date is 30 days after the invoice date of 14 May. The payment mode is a
    // letter here, while mPymtMode holds the word.
    d.table_rows["INVHDRTBL"] = {
        {"CUCD", Value("SHAH")}, {"PYMTMODE", Value("R")}, {"DUEDT", tablestest::date(2024, 6, 13)}};
    return d;
}

// The tables the purchase order reads.
inline void order_tables() {
    // Creates the tables without rows. The order's header is read through FHHDR_SUPMST, which is
    // not in this list: the list has C_FHHDR instead.
    for (const char* t : {"C_PD1MST", "C_FHHDR", "C_FDDTL", "ACCOUNT", "C_GROUP"})
        tablestest::make_server(t, Value(2))->CLOSE();
}

// Unlike a wholesale sale row, the rate stays a number and belongs to the order's detail table,
// not to the values; the quantity is still text so that it can show free goods.
inline TradeRow ordered(const char* name, const char* pack, const char* group, const char* qty, double rate,
                        double amount) {
    return {.values = {{"mQty", Value(qty)}},
            .tables = {{"PD1MSTTBL", {{"PDNAME", Value(name)}, {"PACKING", Value(pack)}}},
                       {"GROUPTBL", {{"GPNAME", Value(group)}}},
                       {"FDTBL", {{"RATE", Value(rate)}}}},
            .amount = amount};
}

// An order to MAHAVIR of three products less a discount of 2%: its header
// under FHTBL is a row of the order forms' supplier view.
inline TradeDoc purchase_order(int items = 3) {
    // The header, the adjustment line and the totals all describe the same 2% discount, each in
    // its own form, so they must be kept in step. The default of three items uses each kind once.
    TradeDoc d;
    // The aliases on the left are the ones used in table_rows and in the rows made by ordered; the
    // names on the right are the tables or views behind them.
    d.tables = {{"FHTBL", "FHHDR_SUPMST"},
                {"ACCOUNTTBL", "ACCOUNT"},
                {"PD1MSTTBL", "C_PD1MST"},
                {"GROUPTBL", "C_GROUP"},
                {"FDTBL", "C_FDDTL"}};
    // The discount is described here by its type "L", its figure 2 and the sign "%". Nothing below
    // reads these fields: the 0.02 in the calculation and the "2.00%" in mLine1 repeat them.
    d.table_rows["FHTBL"] = {{"FHSR", Value("F")},
                             {"FHSSR", Value("A")},
                             {"FHSEQNO", Value(15)},
                             {"DOCNAME", Value(" PURCHASE ORDER ")},
                             {"FHDATE", tablestest::date(2024, 6, 5)},
                             {"REFNO", Value("Q-88")},
                             {"REFDATE", tablestest::date(2024, 6, 1)},
                             {"SUPCD", Value("MAHA")},
                             {"ADDR1", Value("Plot 4, MIDC")},
                             {"ADDR2", Value("Hingna Road, Nagpur")},
                             {"AL1TYPE", Value("L")},
                             {"AL1DESC", Value("Discount")},
                             {"AL1AMT", Value(2)},
                             {"AL1RSPER", Value("%")}};
    d.table_rows["ACCOUNTTBL"] = {{"ACNAME", Value("MAHAVIR  PHARMA DISTRIBUTORS")}};
    d.items = "SNo";
    // Each amount is the charged quantity times the rate: 100 x 11.90 = 1190, 24 x 41.25 = 990 and
    // 30 x 27.30 = 819. The 10 free pieces of the first kind are not charged.
    const TradeRow kinds[] = {ordered("PARACET 500 TAB", "10x10", "SUN LIFE", "100+10", 11.9, 1190),
                              ordered("COUGH SYRUP 100ML", "100ML", "HERBAL CARE", "24", 41.25, 990),
                              ordered("VIT B  COMPLEX CAP", "1x10", "NUTRA", "30", 27.3, 819)};
    for (int i = 0; i < items; ++i) d.rows.push_back(kinds[i % 3]);
    double total = 0;
    // The sum is taken from the finished rows, so it holds for any number of items; three give
    // 2999.
    for (const TradeRow& r : d.rows) total += r.amount;
    // Less 2% of the total.
    const double less = round2(total * 0.02), net = round2(total - less);
    // tAmt is the amount after the discount and is also what the words spell out. For three items
    // the discount is 59.98 and the net 2939.02. The discount is passed as a positive number with
    // "Less" in its text, whereas ws_sales_order passes its discount as a negative one. The second
    // adjustment is unused: 0 and empty text.
    d.values = {{"tAmt", Value(net)},  {"mAmt1", Value(less)},
                {"mAmt2", Value(0)},   {"mLine1", Value("Less Discount @ 2.00%")},
                {"mLine2", Value("")}, {"mwAmt", rt::call_function("AMTW"_sym, {Value(net), Value(true)})}};
    // The total before the discount is handed over apart from d.values, under foot_values, while
    // the net and the adjustments go with the general values.
    d.foot_values = {{"mAmt", Value(total)}};
    return d;
}

// ---- The first edition's stock adjustments ---------------------------------

using printedtrade_kit::EntryLine;

// Three rows of an entry: free goods, a product without batch or expiry, a
// code shorter than its field.
inline std::vector<EntryLine> entry_lines() {
    // The order of these rows matters: shortage_lines repeats them in turn and the other
    // adjustments print the first one. Their charged quantities are 5 + 2 + 3 = 10, the total
    // quantity given in sample_distribution_values.
    return {{.product = "P1",
             .pack = "10x10",
             .batch = "B2301",
             .expiry = "06/25",
             .qty = "5+1",
             .mrp = 18.5,
             .value = 71.0},
            {.product = "CGH 12", .pack = "100ML", .batch = "", .expiry = "", .qty = "2", .mrp = 65, .value = 103.0},
            {.product = "VITB",
             .pack = "1x10",
             .batch = "VB 12",
             .expiry = "03/24",
             .qty = "3",
             .mrp = 42,
             .value = 100.8}};
}

// A sample distribution to a doctor with its reference document (format
// "SL", series "L"), entry_run over entry_lines() and these values, 79
// columns by 36 lines.
inline std::map<std::string, Value> sample_distribution_values() {
    // The total quantity is a literal and leaves out the free piece of "5+1". There is no total
    // amount because this page has no amount column. A positive madtaxamt prints as "Add Tax
    // Amount", and the number prints as the series letter followed by 27.
    return {{"STKSR", Value("L")},
            {"MSSERIES", Value("L")},
            {"mseqno", Value("27")},
            {"mDATE", tablestest::date(2024, 5, 14)},
            {"maname", Value("DR. S.  KULKARNI")},
            {"maadd1", Value("Clinic 2, College Road")},
            {"maadd2", Value("Near Bus Stand")},
            {"mastation", Value("Nashik")},
            {"mDocNo", Value("SMP/9")},
            {"mDocdate", tablestest::date(2024, 5, 10)},
            {"madtaxamt", Value(13.7)},
            {"mtotqty", Value(10)}};
}
// This page has an expiry column where the shortage has amounts, and its footer ends with the
// total quantity. The fax number is no part of the entry's values: it comes from the FAX property
// that the PrintedStockEntry fixture assigns to GOCURCOMPANY before printing.
inline constexpr const char* kSampleDistribution = R"~(
┌─────────────────────────────────────────────────────────────────────────────┐
│C.S.T.  : 27/1234/C          Sample Distribution      PHONE:(O) 2571234      │
│LST No: 27/1234/V                                           (R) 2579876      │
│D.L.No. : 20B-NSK-101                                 FAX NO.2571299         │
│      SHREE GANESH DISTRIBUTORS        │
│                         12, Main Road,Canada Corner                         │
│                                Nashik-422005                                │
├─────────────────────────────────────────┬───────────────────────────────────┤
│M/s DR. S.  KULKARNI                     │No.         L27                    │
│    Clinic 2, College Road               │Date        14/05/2024             │
│    Near Bus Stand Nashik                │Doc No.  SMP/9      Dt. 10/05/2024 │
├─────────────────────────────────────────┴───────────────────────────────────┤
│Sno PRODUCT.                      Packing Batch No.    M.R.P.      Expiry Qty.+F/R │
└─────────────────────────────────────────────────────────────────────────────┘
 1   PARACET 500 TAB               10x10   B2301         18.50       06/25   5+1
 2   COUGH SYRUP 100ML             100ML                 65.00                2
 3   VIT B  COMPLEX CAP            1x10    VB 12         42.00       03/24    3
|
 Add Tax Amount         13.70
Total Items:  3 Total Qty:    10.00)~";

// A shortage of twenty rows (format "HR") on the page of 36 lines that the
// format sets, 79 columns: no party and no reference; the header and the
// footer with the entry's totals on both pages.
inline std::vector<EntryLine> shortage_lines() {
    // Builds a longer entry from the same three rows, so its totals can be checked by hand: twenty
    // rows are six full rounds and two rows more, that is 7, 7 and 6 of the three products.
    std::vector<EntryLine> lines;
    // entry_lines() returns a new vector on each pass; push_back copies the chosen row before that
    // temporary is destroyed, so no reference to it is left.
    for (int i = 0; i < 20; ++i) lines.push_back(entry_lines()[i % 3]);
    return lines;
}
// Derives the footer's totals from the rows passed in, so the caller must pass the same vector
// here and to entry_run; otherwise the printed totals would not belong to the printed rows.
inline std::map<std::string, Value> shortage_values(const std::vector<EntryLine>& lines) {
    double total = 0, qty = 0;
    // std::stod reads the leading number and stops at the plus sign, so "5+1" counts as 5. It
    // throws when a quantity has no leading number, so no row may leave it empty. For the twenty
    // rows this gives 7 x 5 + 7 x 2 + 6 x 3 = 67.
    for (const EntryLine& l : lines) {
        total += l.value;
        // The charged quantity, free goods left out.
        qty += std::stod(l.qty);
    }
    // The amount is 7 x 71.00 + 7 x 103.00 + 6 x 100.80 = 1822.80, rounded to remove what repeated
    // addition of doubles leaves behind. The negative tax prints as "Less Tax Amount 8.25" without
    // its sign. The party and reference keys are left out, and their cells stay blank.
    return {{"STKSR", Value("H")},
            {"MSSERIES", Value("H")},
            {"mseqno", Value("4")},
            {"mDATE", tablestest::date(2024, 5, 31)},
            {"madtaxamt", Value(-8.25)},
            {"mtotqty", Value(qty)},
            {"mtotamt", Value(round2(total))}};
}
// Sixteen rows fit on this page. The footer already shows the totals of the whole entry, 20 items,
// 67.00 and 1822.80, and not those of the sixteen rows above it; there is no carried-forward line.
inline constexpr const char* kShortageFirstPage = R"~(
┌─────────────────────────────────────────────────────────────────────────────┐
│C.S.T.  : 27/1234/C               Shortage            PHONE:(O) 2571234      │
│LST No: 27/1234/V                                           (R) 2579876      │
│D.L.No. : 20B-NSK-101                                 FAX NO.2571299         │
│      SHREE GANESH DISTRIBUTORS        │
│                         12, Main Road,Canada Corner                         │
│                                Nashik-422005                                │
├─────────────────────────────────────────┬───────────────────────────────────┤
│                                         │No.         H4                     │
│                                         │Date        31/05/2024             │
│                                         │                                   │
├─────────────────────────────────────────┴───────────────────────────────────┤
│Sno PRODUCT.                      Packing Batch No.    M.R.P. Qty.+F/R  A M O U N T│
└─────────────────────────────────────────────────────────────────────────────┘
 1   PARACET 500 TAB               10x10   B2301         18.50   5+1           71.00
 2   COUGH SYRUP 100ML             100ML                 65.00    2           103.00
 3   VIT B  COMPLEX CAP            1x10    VB 12         42.00    3           100.80
 4   PARACET 500 TAB               10x10   B2301         18.50   5+1           71.00
 5   COUGH SYRUP 100ML             100ML                 65.00    2           103.00
 6   VIT B  COMPLEX CAP            1x10    VB 12         42.00    3           100.80
 7   PARACET 500 TAB               10x10   B2301         18.50   5+1           71.00
 8   COUGH SYRUP 100ML             100ML                 65.00    2           103.00
 9   VIT B  COMPLEX CAP            1x10    VB 12         42.00    3           100.80
 10  PARACET 500 TAB               10x10   B2301         18.50   5+1           71.00
 11  COUGH SYRUP 100ML             100ML                 65.00    2           103.00
 12  VIT B  COMPLEX CAP            1x10    VB 12         42.00    3           100.80
 13  PARACET 500 TAB               10x10   B2301         18.50   5+1           71.00
 14  COUGH SYRUP 100ML             100ML                 65.00    2           103.00
 15  VIT B  COMPLEX CAP            1x10    VB 12         42.00    3           100.80
 16  PARACET 500 TAB               10x10   B2301         18.50   5+1           71.00
|
Less Tax Amount          8.25
Total Items: 20 Total Qty:    67.00 Total Amount :     1822.80)~";
// The serial numbers go on from 17 and the rows keep their turn: row 17 has index 16, and 16 % 3 =
// 1 picks the second product. The footer repeats the first page's figures unchanged.
inline constexpr const char* kShortageSecondPage = R"~(
┌─────────────────────────────────────────────────────────────────────────────┐
│C.S.T.  : 27/1234/C               Shortage            PHONE:(O) 2571234      │
│LST No: 27/1234/V                                           (R) 2579876      │
│D.L.No. : 20B-NSK-101                                 FAX NO.2571299         │
│      SHREE GANESH DISTRIBUTORS        │
│                         12, Main Road,Canada Corner                         │
│                                Nashik-422005                                │
├─────────────────────────────────────────┬───────────────────────────────────┤
│                                         │No.         H4                     │
│                                         │Date        31/05/2024             │
│                                         │                                   │
├─────────────────────────────────────────┴───────────────────────────────────┤
│Sno PRODUCT.                      Packing Batch No.    M.R.P. Qty.+F/R  A M O U N T│
└─────────────────────────────────────────────────────────────────────────────┘
 17  COUGH SYRUP 100ML             100ML                 65.00    2           103.00
 18  VIT B  COMPLEX CAP            1x10    VB 12         42.00    3           100.80
 19  PARACET 500 TAB               10x10   B2301         18.50   5+1           71.00
 20  COUGH SYRUP 100ML             100ML                 65.00    2           103.00
|
Less Tax Amount          8.25
Total Items: 20 Total Qty:    67.00 Total Amount :     1822.80)~";

// The other adjustments that print through the shortage's format, each of
// the first of entry_lines() with a tax added: its type, series letter and
// the 19 columns of its title cell.
struct Adjustment {
    // The format's code, passed both to create_format and to print_dos.
    const char* type;
    // Goes into STKSR and MSSERIES and stands in front of the entry's number. It must be a single
    // character, because adjustment_page pads the number's cell on that assumption.
    const char* letter;
    // Pasted into the expected page as it stands, with its padding. A text that is not exactly 19
    // columns wide would push the phone number and the right border out of line.
    const char* title;
};
// The names are centred by hand. Where the spare columns are odd in number, the extra one goes to
// the right: "Hold-Release" has 12 letters, so 7 spaces are left, 3 before and 4 after.
inline constexpr Adjustment kAdjustments[] = {
    {"SU", "U", "      Surplus      "}, {"EB", "B", "  Brk/Exp.Details  "}, {"HD", "D", "   Hold-Release    "}};
// The quantity 5 and the amount 71.00 are those of the first row of entry_lines(), written as
// literals. They hold for an entry of that one row and must follow it when it changes.
inline std::map<std::string, Value> adjustment_values(const Adjustment& c) {
    return {{"STKSR", Value(c.letter)}, {"MSSERIES", Value(c.letter)},
            {"mseqno", Value("12")},    {"mDATE", tablestest::date(2024, 6, 3)},
            {"madtaxamt", Value(3.55)}, {"mtotqty", Value(5)},
            {"mtotamt", Value(71.0)}};
}
// Builds the expected page from a common text with two gaps, the title and the number, so the
// three adjustments differ in nothing else.
inline std::string adjustment_page(const Adjustment& c) {
    // One letter, "12" and four spaces make seven columns, as in "U12    "; the blanks that follow
    // in the text fill the rest of the cell up to the border.
    const std::string number = std::string(c.letter) + "12    ";
    // The first piece is made a std::string on purpose: the title and the next literal are plain
    // character pointers, which cannot be joined to each other with a plus.
    return std::string(R"~(
┌─────────────────────────────────────────────────────────────────────────────┐
│C.S.T.  : 27/1234/C          )~") +
           c.title + R"~(      PHONE:(O) 2571234      │
│LST No: 27/1234/V                                           (R) 2579876      │
│D.L.No. : 20B-NSK-101                                 FAX NO.2571299         │
│      SHREE GANESH DISTRIBUTORS        │
│                         12, Main Road,Canada Corner                         │
│                                Nashik-422005                                │
├─────────────────────────────────────────┬───────────────────────────────────┤
│                                         │No.         )~" +
           number + R"~(                │
│                                         │Date        03/06/2024             │
│                                         │                                   │
├─────────────────────────────────────────┴───────────────────────────────────┤
│Sno PRODUCT.                      Packing Batch No.    M.R.P. Qty.+F/R  A M O U N T│
└─────────────────────────────────────────────────────────────────────────────┘
 1   PARACET 500 TAB               10x10   B2301         18.50   5+1           71.00
|
 Add Tax Amount          3.55
Total Items:  1 Total Qty:     5.00 Total Amount :       71.00)~";
}

// ---- The second edition's NAC issues -----------------------------------------

// A row given back or issued: the quantity, product and pack, its batch
// and expiry, the amount.
inline TradeRow returned(const char* name, const char* pack, const char* batch, Value expiry, int qty, double amount) {
    // The name and the pack are given twice, as the work variables mPdName and mPacking and as
    // fields of the product table. The same row can then feed a compressed layout, which prints
    // work variables, and the normal one.
    return {.values = {{"mTabQty", Value(qty)}, {"mPdName", Value(name)}, {"mPacking", Value(pack)}},
            .tables = {{"PD1MSTTBL", {{"PDNAME", Value(name)}, {"PACKING", Value(pack)}}},
                       {"STOCKTBL", {{"BHNO", Value(batch)}, {"EXPIRY", expiry}}}},
            .amount = amount};
}

// Shared by the NAC issues and the sales return, so a change to a kind alters the expected pages
// of both. One round of three adds up to 142.00 + 103.00 + 100.80 = 345.80.
inline std::vector<TradeRow> returned_rows(int rows) {
    // The second kind has no batch and a zero date. Its expiry is not left blank in the expected
    // pages: the slash between month and year still prints, alone.
    const TradeRow kinds[] = {returned("PARACET 500 TAB", "10x10", "B2301", tablestest::date(2025, 6, 30), 10, 142.0),
                              returned("COUGH SYRUP 100ML", "100ML", "", Value::date(0), 2, 103.0),
                              returned("VIT B  COMPLEX CAP", "1x10", "VB 12", tablestest::date(2024, 3, 31), 3, 100.8)};
    std::vector<TradeRow> out;
    for (int i = 0; i < rows; ++i) out.push_back(kinds[i % 3]);
    return out;
}

// The NAC issue's tables.
inline void nac_tables() {
    // Covers the header and the note table of the NAC documents. The product table they also name
    // is not created here, so a fixture has to open it.
    for (const char* t : {"C_NCHDR", "C_NOTE"}) tablestest::make_server(t, Value(2))->CLOSE();
}
// A NAC issue of two rows to a ward's patient in two compressed copies side
// by side (format "NA" of "Double Copy", pre-printed), 80 columns by 24
// lines.
inline TradeDoc nac_issue_two_copies() {
    // The values here are written out for exactly two rows; the net amount does not follow the
    // rows by itself.
    TradeDoc d;
    d.tables = {{"PD1MSTTBL", "C_PD1MST"}, {"STOCKTBL", "C_STOCK"}, {"SHTBL", "C_NCHDR"}, {"NOTETBL", "C_NOTE"}};
    // The letter and the number are printed as one, the number filled up with zeros to six digits:
    // "N" and 318 give N000318.
    d.table_rows["SHTBL"] = {{"SHSSR", Value("N")}, {"SHINVNO", Value(318)}};
    d.table_rows["NOTETBL"] = {{"NOTE", Value("Issued against ward indent 77")}};
    d.rows = returned_rows(2);
    // This and the next line name the variables for the page number and the item count; no values
    // for them are put into d.values.
    d.page = "InvPg";
    d.items = "mItems";
    // The net amount is the two rows' 142.00 + 103.00 = 245.00. mInvType is what prints as "NAC"
    // at the start of the number's line; the single copy further down has neither this value nor
    // mBillPrompt.
    d.values = {{"mInvType", Value("NAC")},
                {"mBillPrompt", Value("NAC No")},
                {"mInvDate", tablestest::date(2024, 5, 14)},
                {"mInvTime", Value("11:45")},
                {"mPatient", Value("R. K.  JOSHI")},
                {"mDtName", Value("DR. S.  KULKARNI")},
                {"mEmpName", Value("ANIL  MORE")},
                {"mEmpDept", Value("WARD 3")},
                {"mNetAmt", Value(245.0)}};
    return d;
}
// The blank lines at the top are the space of the pre-printed heading and have to be there, since
// the paper fixes where the number must fall. The rows show no amounts, yet the footer still gives
// the total and the net, in both copies.
inline constexpr const char* kNacIssueTwoCopies = R"~(
|
|
NAC              N000318            14/05/2024             11:45       NAC              N000318            14/05/2024             11:45
         R. K.  JOSHI                                                           R. K.  JOSHI
         DR. S.  KULKARNI                                                       DR. S.  KULKARNI
         ANIL  MORE                                                             ANIL  MORE
         WARD 3                                                                 WARD 3
|
|
|
    10 PARACET 500 TAB     10x10   B2301       06/25                       10 PARACET 500 TAB     10x10   B2301       06/25
     2 COUGH SYRUP 100ML   100ML                 /                          2 COUGH SYRUP 100ML   100ML                 /
Items:  2                                            -----------       Items:  2                                            -----------
Total   245.00                                 NetAmt.    245.00       Total   245.00                                 NetAmt.    245.00
|
|
Issued against ward indent 77                                          Issued against ward indent 77)~";
// The same issue of seven rows in one copy at normal width (format "NA" of
// "Single Copy", plain), carried over a page of 80 columns by 22 lines.
inline TradeDoc nac_issue() {
    // Has the same tables and people as the two-copy issue, but derives the net amount from its
    // rows and needs seven of them to run over the page.
    TradeDoc d;
    d.tables = {{"PD1MSTTBL", "C_PD1MST"}, {"STOCKTBL", "C_STOCK"}, {"SHTBL", "C_NCHDR"}, {"NOTETBL", "C_NOTE"}};
    d.table_rows["SHTBL"] = {{"SHSSR", Value("N")}, {"SHINVNO", Value(27)}};
    d.table_rows["NOTETBL"] = {{"NOTE", Value("Issued against ward indent 77")}};
    d.rows = returned_rows(7);
    d.page = "InvPg";
    d.items = "mItems";
    double total = 0;
    // Seven rows make two rounds of 345.80 and one row of 142.00, that is 833.60.
    for (const TradeRow& r : d.rows) total += r.amount;
    // The net amount is rounded to whole rupees, so the last page shows two different figures: the
    // total 833.60 and the net 834.00.
    d.values = {{"mInvDate", tablestest::date(2024, 5, 14)}, {"mInvTime", Value("11:45")},
                {"mPatient", Value("R. K.  JOSHI")},         {"mDtName", Value("DR. S.  KULKARNI")},
                {"mEmpName", Value("ANIL  MORE")},           {"mEmpDept", Value("WARD 3")},
                {"mNetAmt", Value(std::round(total))}};
    return d;
}
// Six rows fit, two full rounds, so the amount carried is 2 x 345.80 = 691.60 although the rows
// themselves show no amounts. Long values are cut to their cell, as the doctor's name is here, and
// the cut text is what the comparison expects.
inline constexpr const char* kNacIssueFirstPage = R"~(
SHREE GANESH DISTRIBUTORS       LST No.  27/1234/V
12, Main Road, Canada Corner, Ph.(O)2571234(R)25798      DL No.    20B-NSK-101
N.A.C. NAC No.: N000027  Date:14/05/2024 Time 11:45Doctor:   DR. S.  KULKA Patient:  R. K.  JOSHI
Emp.Name: ANIL  MORE
Emp.Dept: WARD 3
────────────────────────────────────────────────────────────────────────────────
S.No. Qty.   Product Name          Packing    Batch No.     Expiry
────────────────────────────────────────────────────────────────────────────────
  1     10   PARACET 500 TAB       10x10      B2301       06/2025
  2     2    COUGH SYRUP 100ML     100ML                    /
  3     3    VIT B  COMPLEX CAP    1x10       VB 12       03/2024
  4     10   PARACET 500 TAB       10x10      B2301       06/2025
  5     2    COUGH SYRUP 100ML     100ML                    /
  6     3    VIT B  COMPLEX CAP    1x10       VB 12       03/2024
Items:  6                                                            -----------
Continued On...2                                           Total c/f      691.60
────────────────────────────────────────────────────────────────────────────────
E. & O. E.Goods once sold will not be taken back.Subject to Nashik Jurisdiction.)~";
// The brought-forward line repeats the 691.60 of the first page, and the last row's 142.00 brings
// it to 833.60. The note is printed after the closing rule and on this page alone.
inline constexpr const char* kNacIssueSecondPage = R"~(
SHREE GANESH DISTRIBUTORS       LST No.  27/1234/V
12, Main Road, Canada Corner, Ph.(O)2571234(R)25798      DL No.    20B-NSK-101
N.A.C. NAC No.: N000027  Date:14/05/2024 Time 11:45Doctor:   DR. S.  KULKA Patient:  R. K.  JOSHI
Emp.Name: ANIL  MORE
Emp.Dept: WARD 3
────────────────────────────────────────────────────────────────────────────────
S.No. Qty.   Product Name          Packing    Batch No.     Expiry
────────────────────────────────────────────────────────────────────────────────
Continued From... 1                                      Total b/f       691.60
  7     10   PARACET 500 TAB       10x10      B2301       06/2025
Items:  7                                                            -----------
Total   833.60                                              Net Amount    834.00
────────────────────────────────────────────────────────────────────────────────
E. & O. E.Goods once sold will not be taken back.Subject to Nashik Jurisdiction.
Issued against ward indent 77)~";

// ---- The second edition's wholesale documents --------------------------------

// A sales challan of nine rows to SHAH on plain stationery (layout "WK"),
// 96 columns by 24 lines: two pages.
inline TradeDoc sales_challan() {
    // Nine rows are enough to leave two for the second page at 24 lines.
    TradeDoc d;
    // The item's code, batch and discount come from the challan's own detail table here, not from
    // STOCKTBL as in the invoices.
    d.tables = {{"PD1MSTTBL", "C_PD1MST"}, {"CHLNDTLTBL", "C_SPKDTL"}, {"CHLNHDRTBL", "C_SPKHDR"}};
    // This is the party's challan number and date, printed in the right-hand box. The entry's own
    // number and date are mChlnSeqNo and mChlnDate below.
    d.table_rows["CHLNHDRTBL"] = {{"CHALANNO", Value("DC/311")}, {"CHALANDT", tablestest::date(2024, 5, 13)}};
    d.finished = "Finished";
    // The rows are written out in place because no helper above fills the CHLNDTLTBL alias. The
    // rates are numbers, and the second amount has its 5% taken off: 12 x 51.50 = 618.00 becomes
    // 587.10.
    const TradeRow kinds[] = {
        {.values = {{"mQty", Value("20+2")}, {"mRate", Value(14.2)}},
         .tables = {{"PD1MSTTBL", {{"PDNAME", Value("PARACET 500 TAB")}, {"PACKING", Value("10x10")}}},
                    {"CHLNDTLTBL", {{"PDCD", Value("P1")}, {"BHNO", Value("B2301")}, {"NETDISCRT", Value(0)}}}},
         .amount = 284.0},
        {.values = {{"mQty", Value("12")}, {"mRate", Value(51.5)}},
         .tables = {{"PD1MSTTBL", {{"PDNAME", Value("COUGH SYRUP 100ML")}, {"PACKING", Value("100ML")}}},
                    {"CHLNDTLTBL", {{"PDCD", Value("CGH 12")}, {"BHNO", Value("")}, {"NETDISCRT", Value(5)}}}},
         .amount = 587.1}};
    double total = 0;
    // The two kinds alternate, beginning with the first, so nine rows hold five of the first and
    // four of the second: 5 x 284.00 + 4 x 587.10 = 3768.40.
    for (int i = 0; i < 9; ++i) {
        d.rows.push_back(kinds[i % 2]);
        total += d.rows.back().amount;
    }
    // The total is rounded to paise because nine additions of doubles may leave a trace beyond the
    // second decimal. It is the total of all nine rows, and it is printed on the last page.
    d.values = {{"mChlnSeqNo", Value("S/77")},
                {"mChlnDate", tablestest::date(2024, 5, 14)},
                {"mPartyName", Value("SHAH  MEDICAL STORES")},
                {"mPartyStation", Value("Nashik")},
                {"tAmt", Value(round2(total))}};
    return d;
}
// The page closes with a single rule after seven rows and shows neither a total nor a
// carried-forward amount; the continuation is announced on the next page.
inline constexpr const char* kSalesChallanFirstPage = R"~(
                 SALES CHALLAN
┌──────────────────────────────────────────────────────────────────────────────────────────────┐
│SHREE GANESH DISTRIBUTORS                      │
│12, Main Road, Canada Corner                                              LST No. : 27/1234/V               │
│PHONE : (O) 2571234 (R) 2579876                                            D.L.No. :20B-NSK-101             │
├──────────────────────────────────────────────────┬───────────────────────────────────────────┤
│Entry No : S/77    Date : 14/05/24                 │ Challan No. : DC/311                      │
│Party :    SHAH  MEDICAL STORES                   │ Date        : 13/05/24                    │
│           Nashik                                 │                                           │
└──────────────────────────────────────────────────┴───────────────────────────────────────────┘
Code             Product Name             Packing Batch No.          Qty.     RateDisc.   Amount
────────────────────────────────────────────────────────────────────────────────────────────────
P1               PARACET 500 TAB          10x10   B2301              20+2    14.20 0.00   284.00
CGH 12           COUGH SYRUP 100ML        100ML                        12    51.50 5.00   587.10
P1               PARACET 500 TAB          10x10   B2301              20+2    14.20 0.00   284.00
CGH 12           COUGH SYRUP 100ML        100ML                        12    51.50 5.00   587.10
P1               PARACET 500 TAB          10x10   B2301              20+2    14.20 0.00   284.00
CGH 12           COUGH SYRUP 100ML        100ML                        12    51.50 5.00   587.10
P1               PARACET 500 TAB          10x10   B2301              20+2    14.20 0.00   284.00
────────────────────────────────────────────────────────────────────────────────────────────────)~";
// The eighth row has index 7 and so is of the second kind, the ninth of the first. The box counts
// all nine items, not the two printed on this page.
inline constexpr const char* kSalesChallanSecondPage = R"~(
                 SALES CHALLAN
┌──────────────────────────────────────────────────────────────────────────────────────────────┐
│SHREE GANESH DISTRIBUTORS                      │
│12, Main Road, Canada Corner                                              LST No. : 27/1234/V               │
│PHONE : (O) 2571234 (R) 2579876                                            D.L.No. :20B-NSK-101             │
├──────────────────────────────────────────────────┬───────────────────────────────────────────┤
│Entry No : S/77    Date : 14/05/24                 │ Challan No. : DC/311                      │
│Party :    SHAH  MEDICAL STORES                   │ Date        : 13/05/24                    │
│           Nashik                                 │                                           │
└──────────────────────────────────────────────────┴───────────────────────────────────────────┘
Code             Product Name             Packing Batch No.          Qty.     RateDisc.   Amount
────────────────────────────────────────────────────────────────────────────────────────────────
                                                                           Continued From...   1
CGH 12           COUGH SYRUP 100ML        100ML                        12    51.50 5.00   587.10
P1               PARACET 500 TAB          10x10   B2301              20+2    14.20 0.00   284.00
┌──────────────────────────────────────────────────────────────────────────────────────────────┐
│Total Items:   9                                                              TOTAL    3768.40│
└──────────────────────────────────────────────────────────────────────────────────────────────┘)~";

// A wholesale credit note of eight rows of goods received (layout "WR" of
// "o", a sales rate 8 wide), 96 columns by 30 lines: two pages.
inline TradeDoc ws_credit_note() {
    // A document whose rows fill the first page while its closing totals fall on the second, so it
    // covers the carried-forward and brought-forward blocks together with the closing one.
    TradeDoc d;
    d.tables = {{"PD1MSTTBL", "C_PD1MST"}, {"STOCKTBL", "C_STOCK"}, {"RETHDRTBL", "C_RETHDR"}};
    d.table_rows["RETHDRTBL"] = {{"POSTAC", Value(true)}};
    d.finished = "Finished";
    // These lines name the blocks for the amounts carried and brought forward, the line count of
    // the first, and the closing block. The sales challan above sets none of them and goes over
    // its page without such lines.
    d.cf = "CFLines";
    d.bf = "BFLines";
    d.cf_count = "CFLINES";
    d.closing = {"RecdFooterLines"};
    d.amount_text = true;
    // A local builder, because these rows need a set of fields the other helpers do not give: the
    // kind's letter, an expiry as text and an empty scheme. The letter is printed before the
    // product's name, as in "R:PARACET 500 TAB".
    auto item = [](const char* series, const char* name, const char* pack, const char* batch, const char* qty,
                   const char* expiry, double rate, double amount) {
        return TradeRow{
            .values = {{"mQty", Value(qty)},
                       {"mExpDt", Value(expiry)},
                       {"mScheme", Value("")},
                       {"mRate", Value(fixed(rate, 2))}},
            .tables = {{"PD1MSTTBL", {{"PDNAME", Value(name)}, {"PACKING", Value(pack)}}},
                       {"STOCKTBL", {{"STISEQSR", Value(series)}, {"BHNO", Value(batch)}, {"DISCRT", Value(0)}}}},
            .amount = amount};
    };
    // One row each of the three kinds R, E and B, which the legend at the foot of the second page
    // explains. The third has neither batch nor expiry and leaves both columns blank.
    const TradeRow kinds[] = {item("R", "PARACET 500 TAB", "10x10", "B2301", "10", "06/25", 14.2, 142.0),
                              item("E", "VIT B  COMPLEX CAP", "1x10", "VB 12", "3", "03/24", 33.6, 100.8),
                              item("B", "COUGH SYRUP 100ML", "100ML", "", "2", "", 51.5, 103.0)};
    double total = 0;
    // Eight rows give three of the first kind, three of the second and two of the third: 426.00 +
    // 302.40 + 206.00 = 934.40. CnTotItems below repeats the 8 and has to follow this bound.
    for (int i = 0; i < 8; ++i) {
        d.rows.push_back(kinds[i % 3]);
        total += d.rows.back().amount;
    }
    // The total is rounded before the tax is taken from it, so the tax is 5% of the figure that is
    // printed: 934.40 x 0.05 = 46.72.
    total = round2(total);
    const double tax = round2(total * 0.05);
    // The same 934.40 goes in twice, as the note's total and as the value of the goods, since
    // nothing is replaced: the replacement amount is 0 and its date is zero. The net is 934.40 +
    // 46.72 = 981.12 rounded to 981, while mCalcStr keeps the exact parts.
    d.values = {{"mPartyName", Value("SHAH  MEDICAL STORES")},
                {"mPartyStation", Value("Nashik")},
                {"mRetSeqNo", Value("C/0031")},
                {"mRetDate", tablestest::date(2024, 5, 14)},
                {"mRefNo", Value("W/1087")},
                {"mRefDate", tablestest::date(2024, 5, 2)},
                {"mReplDate", Value::date(0)},
                {"PartWidth", Value(33)},
                {"mAdjDtlStr", Value("Goods received: breakage, expiry, returns")},
                {"mCalcStr", Value(fixed(total, 2) + " + Tax " + fixed(tax, 2))},
                {"TotCdAmt", Value(total)},
                {"mNetCdAmt", Value(std::round(total + tax))},
                {"mTaxAmt", Value(tax)},
                {"mScAmt", Value(0)},
                {"mRetAmt", Value(total)},
                {"mReplAmt", Value(0)},
                {"CnTotItems", Value(8)},
                {"mSignAuth", Value("Partner")}};
    return d;
}
// All eight rows fit, but the closing totals do not, so the page ends with the value of the goods
// and the number of the next page. PartWidth is 33, which is the width of the first column up to
// "Packing".
inline constexpr const char* kWsCreditNoteFirstPage = R"~(
           SHREE GANESH DISTRIBUTORS
LST No.27/1234/V                 12, Main Road, Canada Corner                Phone:(O)   2571234,(R)257987
CST No: 27/1234/C                          CREDIT NOTE                         DL No.:         20B-NSK-101
                                           ===========
┌────────────────────────────────────────────────────────┬─────────────────────────────────────┐
│M/s SHAH  MEDICAL STORES                                │Credit Note NoC/0031                  │
│    Nashik                                              │Date  : May 14,2024                  │
│    Ref. No. : W/1087                                   │RefDt.: May  2,2024                  │
└────────────────────────────────────────────────────────┴─────────────────────────────────────┘
Particulars                      Packing     QtyBatch No. Expiry     Scheme Disc    Rate  Amount
────────────────────────────────────────────────────────────────────────────────────────────────
R:PARACET 500 TAB                10x10        10B2301     06/25             0.00   14.20  142.00
E:VIT B  COMPLEX CAP             1x10          3VB 12     03/24             0.00   33.60  100.80
B:COUGH SYRUP 100ML              100ML         2                            0.00   51.50  103.00
R:PARACET 500 TAB                10x10        10B2301     06/25             0.00   14.20  142.00
E:VIT B  COMPLEX CAP             1x10          3VB 12     03/24             0.00   33.60  100.80
B:COUGH SYRUP 100ML              100ML         2                            0.00   51.50  103.00
R:PARACET 500 TAB                10x10        10B2301     06/25             0.00   14.20  142.00
E:VIT B  COMPLEX CAP             1x10          3VB 12     03/24             0.00   33.60  100.80
                                                                                      ----------
Total Issued Items   8   Total Value of Goods Issued                                     934.40
Goods received: breakage, expiry, returns                                             ----------
────────────────────────────────────────────────────────────────────────────────────────────────
                                                                               Continued on   2)~";
// There are no rows here: the column heading is followed directly by the line that names the note
// and the page it continues. The amount shows 981.00 below 934.40 and 46.72 because the net was
// rounded to whole rupees.
inline constexpr const char* kWsCreditNoteSecondPage = R"~(
           SHREE GANESH DISTRIBUTORS
LST No.27/1234/V                 12, Main Road, Canada Corner                Phone:(O)   2571234,(R)257987
CST No: 27/1234/C                          CREDIT NOTE                         DL No.:         20B-NSK-101
                                           ===========
┌────────────────────────────────────────────────────────┬─────────────────────────────────────┐
│M/s SHAH  MEDICAL STORES                                │Credit Note NoC/0031                  │
│    Nashik                                              │Date  : May 14,2024                  │
│    Ref. No. : W/1087                                   │RefDt.: May  2,2024                  │
└────────────────────────────────────────────────────────┴─────────────────────────────────────┘
Particulars                      Packing     QtyBatch No. Expiry     Scheme Disc    Rate  Amount
────────────────────────────────────────────────────────────────────────────────────────────────
|
                                     CREDIT NOTE NO:C/0031                    Continued from   1
────────────────────────────────────────────────────────────────────────────────────────────────
                                                                                      ----------
Goods received: breakage, expiry, returns      Credit Note Total                          934.40
                                               Tax Amount                                  46.72
                                                                                      ----------
934.40 + Tax 46.72                             Credit Amount                              981.00
────────────────────────────────────────────────────────────────────────────────────────────────
                    B:Breakage E:Expiry R:Sales Return P:Price Difference
                                                                 For SHREE GANESH DISTRIBUTORS
|
|
                                                                                       Partner)~";

// A sales order to SHAH with both adjustments (layout "SO"), 96 columns by
// 40 lines.
inline TradeDoc ws_sales_order() {
    // All amounts of this order are literals that fit its three rows, so the rows cannot be varied
    // without working the figures out again.
    TradeDoc d;
    d.tables = {{"PD1MSTTBL", "C_PD1MST"},
                {"ORDHTBL", "C_ORDHDR"},
                {"ORDDTBL", "C_ORDDTL"},
                {"ACCOUNTTBL", "ACCOUNT"},
                {"GROUPTBL", "C_GROUP"}};
    // The letter and the number print together as S000058, the number filled up to six digits. The
    // reference is the customer's own order number with its date.
    d.table_rows["ORDHTBL"] = {{"DOCNAME", Value("SALES ORDER")},
                               {"ORDSSR", Value("S")},
                               {"ORDSEQNO", Value(58)},
                               {"ORDDATE", tablestest::date(2024, 5, 14)},
                               {"ADDR1", Value("Shop 4, Station Road")},
                               {"ADDR2", Value("Nashik Road")},
                               {"REFNO", Value("PH/OR/19")},
                               {"REFDATE", tablestest::date(2024, 5, 12)}};
    d.table_rows["ACCOUNTTBL"] = {{"ACNAME", Value("SHAH  MEDICAL STORES")}};
    d.finished = "Finished";
    d.items = "SNo";
    // A local builder: the rate is a number under the order's detail table ORDDTBL, where ordered
    // above uses FDTBL for the purchase order.
    auto item = [](const char* name, const char* pack, const char* group, const char* qty, double rate, double amount) {
        return TradeRow{.values = {{"mQty", Value(qty)}},
                        .tables = {{"PD1MSTTBL", {{"PDNAME", Value(name)}, {"PACKING", Value(pack)}}},
                                   {"GROUPTBL", {{"GPNAME", Value(group)}}},
                                   {"ORDDTBL", {{"RATE", Value(rate)}}}},
                        .amount = amount};
    };
    // The amounts count the charged quantities: 100 x 14.20 = 1420.00, 24 x 51.50 = 1236.00 and 30
    // x 33.60 = 1008.00.
    d.rows = {item("PARACET 500 TAB", "10x10", "ANALGESICS", "100+10", 14.2, 1420.0),
              item("COUGH SYRUP 100ML", "100ML", "COUGH & COLD", "24", 51.5, 1236.0),
              item("VIT B  COMPLEX CAP", "1x10", "VITAMINS", "30", 33.6, 1008.0)};
    // 3664.00 is the sum of the three rows and 73.28 is 2% of it. The net is 3664.00 - 73.28 +
    // 50.00 = 3640.72 and is not rounded to whole rupees, so the words have to name the paise.
    const double total = 3664.0, disc = 73.28, freight = 50.0;
    const double net = total - disc + freight;
    // The discount is passed as a negative amount and prints with its minus sign, the freight as a
    // positive one. The words are made from the net amount, not from the total they are printed
    // beside.
    d.values = {{"tAmt", Value(net)},
                {"mwAmt", rt::call_function("AMTW"_sym, {Value(net), Value(true)})},
                {"mLine1", Value("Less Trade Discount @ 2.00%")},
                {"mAmt1", Value(-disc)},
                {"mLine2", Value("Add Freight")},
                {"mAmt2", Value(freight)}};
    // The total before the adjustments is handed over in foot_values, apart from the net in tAmt;
    // the page prints the first as TOTAL and the second as NET AMOUNT.
    d.foot_values = {{"mAmt", Value(total)}};
    return d;
}
// The words stand on the line of the total 3664.00 but spell the net 3640.72 three lines below.
// The text of the first adjustment is longer than its cell and is cut after "@ 2.0".
inline constexpr const char* kWsSalesOrder = R"~(
                                          SALES ORDER
┌──────────────────────────────────────────────────────────────────────────────────────────────┐
│SHREE GANESH DISTRIBUTORS                      │
│12, Main Road, Canada Corner                                              LST No. : 27/1234/V               │
│PHONE : (O) 2571234 (R) 2579876                                            D.L.No. :20B-NSK-101             │
├───────────────────────────────────────────────────┬──────────────────────────────────────────┤
│M/s SHAH  MEDICAL STORES                           │NO.    : S000058   DATE:14/05/2024   │
│Shop 4, Station Road                               │                                          │
│Nashik Road                                        │REF.NO.: PH/OR/19       DATE:12/05/2024   │
├───────────────────────────────────────────────────┴──────────────────────────────────────────┤
│ SNOPARTICULARS                           PACKING COMPANY          QTY+FREE     RATE    AMOUNT│
└──────────────────────────────────────────────────────────────────────────────────────────────┘
  1  PARACET 500 TAB                            10x10   ANALGESICS       100+10        14.20   1420.00
  2  COUGH SYRUP 100ML                          100ML   COUGH & COLD     24            51.50   1236.00
  3  VIT B  COMPLEX CAP                         1x10    VITAMINS         30            33.60   1008.00
┌──────────────────────────────────────────────────────────────────────────────────────────────┐
│ Three Thousand Six Hundred Forty Rupees and Paise Seventy Two                TOTAL    3664.00│
│                                                          Less Trade Discount @ 2.0     -73.28│
│                                                          Add Freight                    50.00│
│                                                          NET AMOUNT                   3640.72│
└──────────────────────────────────────────────────────────────────────────────────────────────┘
                                                                   For SHREE GANESH DISTRIBUTORS)~";

// ---- The second edition's purchase invoice -----------------------------------

inline TradeRow bought(const char* code, const char* name, const char* pack, const char* batch, const char* qty,
                       const char* expiry, double mrp, double rate, double disc, double amount) {
    // Used for the bought items and for the returned goods alike, so each row has the empty scheme
    // that the return section prints as a column. The prices become text with two decimals, and
    // the amount must come with the discount taken off.
    return {.values = {{"mQty", Value(qty)},
                       {"mExpDt", Value(expiry)},
                       {"mMrp", Value(fixed(mrp, 2))},
                       {"mRate", Value(fixed(rate, 2))},
                       {"mScheme", Value("")}},
            .tables = {{"PD1MSTTBL", {{"PDCD", Value(code)}, {"PDNAME", Value(name)}, {"PACKING", Value(pack)}}},
                       {"STOCKTBL", {{"PDCD", Value(code)}, {"BHNO", Value(batch)}, {"NETDISCRT", Value(disc)}}}},
            .amount = amount};
}

// A purchase invoice of a supplier's bill paid by cheque with goods
// returned against it (format "PI", a sales rate 8 wide); of ten items on
// 96 columns by 28 lines it is carried over a page.
inline TradeDoc purchase_invoice(int items) {
    // The item count is free, but the two expected pages below belong to ten items; the other
    // figures follow from the rows.
    TradeDoc d;
    d.tables = {{"PD1MSTTBL", "C_PD1MST"}, {"STOCKTBL", "C_STOCK"}, {"INVHDRTBL", "C_PIHDR"}};
    // The due date and the cheque's details are read from the header record, while the bill's
    // number, date and amount are passed as values. The due date is 30 days after the invoice
    // date.
    d.table_rows["INVHDRTBL"] = {{"DUEDT", tablestest::date(2024, 6, 13)},
                                 {"CHEQUENO", Value("004512")},
                                 {"CHEQUEDT", tablestest::date(2024, 5, 14)},
                                 {"BANKNM", Value("Bank of India, Nashik")}};
    d.total = "TotAmt";
    d.amount_text = true;
    // The second kind has a discount and lacks batch and expiry: 24 x 41.25 = 990.00, less 2.5% =
    // 965.25. The others are 100 x 11.90 = 1190.00 with 10 free, and 30 x 27.30 = 819.00.
    const TradeRow kinds[] = {
        bought("P1", "PARACET 500 TAB", "10x10", "B2301", "100+10", "06/25", 18.5, 11.9, 0, 1190.0),
        bought("CGH 12", "COUGH SYRUP 100ML", "100ML", "", "24", "", 65, 41.25, 2.5, 965.25),
        bought("VITB", "VIT B  COMPLEX CAP", "1x10", "VB 12", "30", "03/26", 42, 27.3, 0, 819.0)};
    double total = 0;
    // Ten items are three rounds of 2974.25 and one more of the first kind: 8922.75 + 1190.00 =
    // 10112.75.
    for (int i = 0; i < items; ++i) {
        d.rows.push_back(kinds[i % 3]);
        total += d.rows.back().amount;
    }
    // The goods given back, 5 x 27.30 = 136.50. The letter "T" added next prints before the name,
    // and the discount is given again as DISCRT, the field the item rows do not have.
    TradeRow ret = bought("A", "ANTACID GEL", "170ML", "AG 7", "5", "11/24", 42, 27.3, 0, 136.5);
    ret.tables["STOCKTBL"].push_back({"STISEQSR", Value("T")});
    ret.tables["STOCKTBL"].push_back({"DISCRT", Value(0)});
    // A section of its own keeps the return out of the item count: the last page says 10 items
    // although it prints the returned goods as well.
    d.sections.push_back({.head = "RetHLines",
                          .detail = "RetDLines",
                          .foot = "RetFootLines",
                          .head_count = "RETHLINES",
                          .detail_count = "RETDLINES",
                          .foot_count = "RETFOOTLINES",
                          .rows = {ret}});
    // The 136.50 repeats the return row's amount, and so does the text in mRetDtlStr; change all
    // three together. Ten items leave 10112.75 - 136.50 = 9976.25.
    total = round2(total - 136.5);
    // For ten items 5% of 9976.25 is 498.8125, rounded to 498.81 so that the printed sum uses the
    // same figure.
    const double tax = round2(total * 0.05);
    // The bill's amount and the net amount are the same expression, so the supplier's bill agrees
    // with the entry: 9976.25 + 498.81 = 10475.06, rounded to 10475. PartWidth of 19 is the width
    // of the first column in the heading of the returned goods.
    d.values = {{"mInvSeqNo", Value("P/0214")},
                {"mInvDate", tablestest::date(2024, 5, 14)},
                {"mBillNo", Value("GD/7731")},
                {"mBillDt", tablestest::date(2024, 5, 10)},
                {"mBillAmt", Value(std::round(total + tax))},
                {"mPartyName", Value("MAHAVIR  PHARMA DISTRIBUTORS")},
                {"mPartyStation", Value("Pune")},
                {"mPymtMode", Value("H")},
                {"PartWidth", Value(19)},
                {"mRetHdrStr", Value("Goods Returned")},
                {"mRetDtlStr", Value("Returned goods of 136.50 set off")},
                {"mNote", Value("Received in good condition")},
                {"mCalcStr", Value("Goods " + fixed(total, 2) + " + VAT 5% " + fixed(tax, 2))},
                {"mNetAmt", Value(std::round(total + tax))}};
    return d;
}

// Nine of the ten items fit, and the amount carried forward is theirs alone, 3 x 2974.25 =
// 8922.75. The calculation line beside it already shows the figures of the whole invoice, with the
// return taken off.
inline constexpr const char* kQxPurchaseInvoiceFirstPage = R"~(
           SHREE GANESH DISTRIBUTORS
LST No. 27/1234/V                 12, Main Road, Canada Corner                Phone:(O)   2571234,(R)257987
CST No: 27/1234/C                       PURCHASE INVOICE                       DL No.:         20B-NSK-101
┌──────────────────────────────────────────────────┬───────────────────────────────────────────┐
│Entry No : P/0214  Date : 14/05/24                 │ Bill No. : GD/7731        Date : 10/05/24 │
│Party :    MAHAVIR  PHARMA DISTRIBUTORS           │ Bill Amt.:   10475.00 Due Date : 13/06/24 │
│           Pune                                   │Payment Mode : H                           │
│Cheque No.: 004512Date : 14/05/24                 │ Bank : Bank of India, Nashik              │
└──────────────────────────────────────────────────┴───────────────────────────────────────────┘
Code             Product Name       PackingBatch No.   Qty   Expiry     MRP Disc  P.Rate  Amount
────────────────────────────────────────────────────────────────────────────────────────────────
P1               PARACET 500 TAB    10x10  B2301      100+10 06/25    18.50 0.00   11.90 1190.00
CGH 12           COUGH SYRUP 100ML  100ML               24            65.00 2.50   41.25  965.25
VITB             VIT B  COMPLEX CAP 1x10   VB 12        30   03/26    42.00 0.00   27.30  819.00
P1               PARACET 500 TAB    10x10  B2301      100+10 06/25    18.50 0.00   11.90 1190.00
CGH 12           COUGH SYRUP 100ML  100ML               24            65.00 2.50   41.25  965.25
VITB             VIT B  COMPLEX CAP 1x10   VB 12        30   03/26    42.00 0.00   27.30  819.00
P1               PARACET 500 TAB    10x10  B2301      100+10 06/25    18.50 0.00   11.90 1190.00
CGH 12           COUGH SYRUP 100ML  100ML               24            65.00 2.50   41.25  965.25
VITB             VIT B  COMPLEX CAP 1x10   VB 12        30   03/26    42.00 0.00   27.30  819.00
Received in good condition
Continued On   2
────────────────────────────────────────────────────────────────────────────────────────────────
Goods 9976.25 + VAT 5% 498.81                                              Total C/f     8922.75
────────────────────────────────────────────────────────────────────────────────────────────────)~";
// In the party's box the line of the payment mode is replaced by the page this one continues. The
// last item takes the carried 8922.75 to 10112.75, and the goods returned below bring it to the
// 9976.25 of the calculation line.
inline constexpr const char* kQxPurchaseInvoiceSecondPage = R"~(
           SHREE GANESH DISTRIBUTORS
LST No. 27/1234/V                 12, Main Road, Canada Corner                Phone:(O)   2571234,(R)257987
CST No: 27/1234/C                       PURCHASE INVOICE                       DL No.:         20B-NSK-101
┌──────────────────────────────────────────────────┬───────────────────────────────────────────┐
│Entry No : P/0214  Date : 14/05/24                 │ Bill No. : GD/7731        Date : 10/05/24 │
│Party :    MAHAVIR  PHARMA DISTRIBUTORS           │ Bill Amt.:   10475.00 Due Date : 13/06/24 │
│           Pune                                   │Continued From   1                         │
│Cheque No.: 004512Date : 14/05/24                 │ Bank : Bank of India, Nashik              │
└──────────────────────────────────────────────────┴───────────────────────────────────────────┘
Code             Product Name       PackingBatch No.   Qty   Expiry     MRP Disc  P.Rate  Amount
────────────────────────────────────────────────────────────────────────────────────────────────
P1               PARACET 500 TAB    10x10  B2301      100+10 06/25    18.50 0.00   11.90 1190.00
Goods Returned
Particulars        Packing  Qty   Batch No. Expiry     Scheme Disc    Rate  Amount
T:ANTACID GEL      170ML     5    AG 7      11/24             0.00   27.30  136.50
Returned goods of 136.50 set off
Received in good condition
Total Items   10
────────────────────────────────────────────────────────────────────────────────────────────────
Goods 9976.25 + VAT 5% 498.81                                               Net Amt.    10475.00
────────────────────────────────────────────────────────────────────────────────────────────────)~";

// ---- The second edition's sales return ----------------------------------------

// A sales return of SHAH's patient against a bill, with a discount and
// tax on its total.
inline TradeDoc sales_return(int rows) {
    // Works for any number of rows: the tests use three for the compressed copies and eight for
    // the return that runs over a page, with the discount and the tax derived from the rows each
    // time.
    TradeDoc d;
    d.tables = {{"PD1MSTTBL", "C_PD1MST"}, {"STOCKTBL", "C_STOCK"}, {"SRTBL", "C_SRHDR"}};
    // The series letter comes from this record and the number from mSrNo, and they print together
    // as R000042. The reference is the bill the goods were sold on.
    d.table_rows["SRTBL"] = {
        {"SRSSR", Value("R")}, {"REFNO", Value("A/1187")}, {"REFDATE", tablestest::date(2024, 5, 2)}};
    d.rows = returned_rows(rows);
    // Names the variable SRStart, which the NAC documents leave unset although they share the rows
    // and the item counter with this one.
    d.start = "SRStart";
    d.page = "SrPg";
    d.items = "mItems";
    double total = 0;
    // Three rows add up to 345.80 and eight to 936.60.
    for (const TradeRow& r : d.rows) total += r.amount;
    // 5% of the total, rounded to paise: 17.29 for three rows and 46.83 for eight.
    const double disc = round2(total * 0.05);
    // The tax is taken on the total after the rounded discount. Three rows: 328.51 x 0.05 =
    // 16.4255, so 16.43; eight rows: 889.77 x 0.05 = 44.4885, so 44.49.
    const double tax = round2((total - disc) * 0.05);
    // The net is rounded to whole rupees: 345.80 - 17.29 + 16.43 = 344.94 gives 345, and 936.60 -
    // 46.83 + 44.49 = 934.26 gives 934. The surcharge and the other adjustment are zero and do not
    // appear on the expected pages.
    d.values = {{"mSrNo", Value("42")},
                {"mSRDate", tablestest::date(2024, 5, 14)},
                {"mPatient", Value("R. K.  JOSHI")},
                {"mSrType", Value("Credit")},
                {"mDiscAmt", Value(disc)},
                {"mTaxAmt", Value(tax)},
                {"mScAmt", Value(0)},
                {"mOthAdj", Value(0)},
                {"mNetAmt", Value(std::round(total - disc + tax))}};
    return d;
}

// Three rows (sales_return(3)) in the compressed copy (format "SR" of
// "Single 40 Col.") and in two copies side by side ("Double Copy"), 80
// columns by 24 lines.
inline constexpr const char* kCompressedSalesReturn = R"~(
SHREE GANESH DISTRIBULST No. 27/1234/V
12, Main Road, Canada Corner,Ph.2571234           Reg:20B-NSK-10
Patient   :R. K.  JOSHI      Sale Rtn No:R000042  Dt:14/05/2024
                             Ref. No : A/1187     Dt:02/05/2024
────────────────────────────────────────────────────────────────
 Qty.  Product Name        Packing Batch No.  Expiry      Amount
────────────────────────────────────────────────────────────────
    10 PARACET 500 TAB     10x10   B2301      06/25       142.00
     2 COUGH SYRUP 100ML   100ML                /         103.00
     3 VIT B  COMPLEX CAP  1x10    VB 12      03/24       100.80
Items:  3                   Credit                   -----------
Total   345.80 Disc. 17.29 Tax  16.43          NetAmt.    345.00
────────────────────────────────────────────────────────────────
 E.& O. E.                         Subject to Nashik Jurisdiction.)~";
// Each copy is 64 columns wide and the second follows after a gap of 7, so a line is wider than
// the 80 columns the page is set to; the copies are printed compressed. Both halves hold the same
// figures as the single compressed copy above, and a change to the rows has to be made in all
// three places.
inline constexpr const char* kSalesReturnTwoCopies = R"~(
SHREE GANESH DISTRIBULST No. 27/1234/V         SHREE GANESH DISTRIBULST No. 27/1234/V
12, Main Road, Canada Corner,Ph.2571234           Reg:20B-NSK-10       12, Main Road, Canada Corner,Ph.2571234           Reg:20B-NSK-10
Patient   :R. K.  JOSHI      Sale Rtn No:R000042  Dt:14/05/2024        Patient   :R. K.  JOSHI      Sale Rtn No:R000042  Dt:14/05/2024
                             Ref. No : A/1187     Dt:02/05/2024                                     Ref. No : A/1187     Dt:02/05/2024
────────────────────────────────────────────────────────────────       ────────────────────────────────────────────────────────────────
 Qty.  Product Name        Packing Batch No.  Expiry      Amount        Qty.  Product Name        Packing Batch No.  Expiry      Amount
────────────────────────────────────────────────────────────────       ────────────────────────────────────────────────────────────────
    10 PARACET 500 TAB     10x10   B2301      06/25       142.00           10 PARACET 500 TAB     10x10   B2301      06/25       142.00
     2 COUGH SYRUP 100ML   100ML                /         103.00            2 COUGH SYRUP 100ML   100ML                /         103.00
     3 VIT B  COMPLEX CAP  1x10    VB 12      03/24       100.80            3 VIT B  COMPLEX CAP  1x10    VB 12      03/24       100.80
Items:  3                   Credit                   -----------       Items:  3                   Credit                   -----------
Total   345.80 Disc. 17.29 Tax  16.43          NetAmt.    345.00       Total   345.80 Disc. 17.29 Tax  16.43          NetAmt.    345.00
────────────────────────────────────────────────────────────────       ────────────────────────────────────────────────────────────────
 E.& O. E.                         Subject to Nashik Jurisdiction.     E.& O. E.                         Subject to Nashik Jurisdiction.)~";

}  // namespace printedtrade_samples
