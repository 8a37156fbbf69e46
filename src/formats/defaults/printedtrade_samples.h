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
    for (const char* t : {"C_PD1MST", "C_CUMST", "C_INVHDR"}) tablestest::make_server(t, Value(2))->CLOSE();
    auto taxes = tablestest::make_server("TAXTYPE", Value(2));
    // A sale tax type with a surcharge, none with an abatement.
    tablestest::add(*taxes, {{"TXSEQNO", Value("V1")},
                             {"TXDESC", Value("VAT")},
                             {"TXFLAG", Value("S")},
                             {"TXRSTRATE", Value(12.5)},
                             {"TXSCHRG", Value(10)}});
    taxes->CLOSE();
    rt::assign(GOSYSCONST, "STRATEWIDTH"_sym, Value(7));
    rt::assign(GOSYSCONST, "EDITDISCTYPE"_sym, Value(false));
}

// A product row of a counter document.
inline TradeRow product_row(const char* code, const char* name, const char* pack, const char* batch, Value expiry,
                            std::map<std::string, Value> values, double amount) {
    return {.values = std::move(values),
            .tables = {{"PD1MSTTBL", {{"PDCD", Value(code)}, {"PDNAME", Value(name)}, {"PACKING", Value(pack)}}},
                       {"STOCKTBL", {{"BHNO", Value(batch)}, {"EXPIRY", expiry}}}},
            .amount = amount};
}

inline TradeDoc counter_sale(int rows) {
    TradeDoc d;
    d.tables = {{"PD1MSTTBL", "C_PD1MST"}, {"STOCKTBL", "C_STOCK"}};
    d.values = {
        {"mCsNo", Value(37)}, {"mCsDt", tablestest::date(2024, 5, 14)}, {"mTotPcs", Value(0)}, {"mNetAmt", Value(0)}};
    const TradeRow kinds[] = {
        product_row("P1", "PARACET 500 TAB", "10x10", "B2301", tablestest::date(2025, 6, 30), {{"mTabQty", Value(10)}},
                    185.0),
        product_row("CGH 12", "COUGH SYRUP 100ML", "100ML", "", Value::date(0), {{"mTabQty", Value(2)}}, 130.0),
        product_row("VITB", "VIT B  COMPLEX CAP", "1x10", "VB 12", tablestest::date(2024, 3, 31),
                    {{"mTabQty", Value(3)}}, 126.0)};
    double total = 0, pcs = 0;
    for (int i = 0; i < rows; ++i) {
        d.rows.push_back(kinds[i % 3]);
        total += d.rows.back().amount;
        pcs += d.rows.back().values.at("mTabQty").number_value();
    }
    d.values["mTotPcs"] = Value(pcs);
    d.values["mNetAmt"] = Value(std::round(total));
    return d;
}

// A counter purchase of every number (" ALL") of two products.
inline TradeDoc counter_purchase() {
    TradeDoc d;
    d.tables = {{"PD1MSTTBL", "C_PD1MST"}, {"STOCKTBL", "C_STOCK"}};
    d.values = {{"mCPNO", Value(0)}, {"mCPDT", tablestest::date(2024, 5, 14)}, {"mNetAmt", Value(1336.0)}};
    d.rows = {product_row("P1", "PARACET 500 TAB", "10x10", "B2301", tablestest::date(2025, 6, 30),
                          {{"mQty", Value("50+5")}, {"mRate", Value(12.4)}}, 620.0),
              product_row("CGH 12", "COUGH SYRUP 100ML", "100ML", "", Value::date(0),
                          {{"mQty", Value("24")}, {"mRate", Value(29.85)}}, 716.4)};
    d.rows[0].tables["STOCKTBL"].push_back({"NETDISCRT", Value(2.5)});
    d.rows[1].tables["STOCKTBL"].push_back({"NETDISCRT", Value(0)});
    return d;
}

inline TradeRow sale(const char* code, const char* name, const char* pack, const char* batch, const char* qty,
                     double mrp, double rate, double disc, double amount, const char* schedule = "") {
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
    TradeDoc d;
    d.tables = {{"PD1MSTTBL", "C_PD1MST"}, {"STOCKTBL", "C_STOCK"}, {"CUMSTTBL", "C_CUMST"}, {"INVHDRTBL", "C_INVHDR"}};
    d.total = "TotAmt";
    d.amount_text = true;
    const TradeRow kinds[] = {sale("P1", "PARACET 500 TAB", "10x10", "B2301", "20+2", 18.5, 14.2, 0, 284.0),
                              sale("CGH 12", "COUGH SYRUP 100ML", "100ML", "CS901", "12", 65, 51.5, 5, 587.1, "H"),
                              sale("A", "ANTACID GEL", "170ML", "", "6", 42, 33.6, 0, 201.6)};
    double total = 0;
    for (int i = 0; i < items; ++i) {
        d.rows.push_back(kinds[i % 3]);
        total += d.rows.back().amount;
    }
    TradeRow ret = sale("VITB", "VIT B  COMPLEX CAP", "1x10", "VB 12", "2", 42, 33.6, 0, 67.2);
    ret.tables["STOCKTBL"].push_back({"STISEQSR", Value("R")});
    ret.tables["STOCKTBL"].push_back({"DISCRT", Value(0)});
    ret.values["mExpDt"] = Value("03/24");
    ret.values["mScheme"] = Value("");
    d.sections.push_back({.head = "RetHLines",
                          .detail = "RetDLines",
                          .foot = "RetFootLines",
                          .head_count = "RETHLINES",
                          .detail_count = "RETDLINES",
                          .foot_count = "RETFOOTLINES",
                          .rows = {ret}});
    total = round2(total - 67.2);
    const double disc = round2(total * 0.02);
    const double tax = round2((total - disc) * 0.125);
    const double sc = round2(tax * 0.1);
    const double net = std::round(total - disc + tax + sc - 10);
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
    d.table_rows["INVHDRTBL"] = {
        {"CUCD", Value("SHAH")}, {"PYMTMODE", Value("R")}, {"DUEDT", tablestest::date(2024, 6, 13)}};
    return d;
}

// The tables the purchase order reads.
inline void order_tables() {
    for (const char* t : {"C_PD1MST", "C_FHHDR", "C_FDDTL", "ACCOUNT", "C_GROUP"})
        tablestest::make_server(t, Value(2))->CLOSE();
}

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
    TradeDoc d;
    d.tables = {{"FHTBL", "FHHDR_SUPMST"},
                {"ACCOUNTTBL", "ACCOUNT"},
                {"PD1MSTTBL", "C_PD1MST"},
                {"GROUPTBL", "C_GROUP"},
                {"FDTBL", "C_FDDTL"}};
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
    const TradeRow kinds[] = {ordered("PARACET 500 TAB", "10x10", "SUN LIFE", "100+10", 11.9, 1190),
                              ordered("COUGH SYRUP 100ML", "100ML", "HERBAL CARE", "24", 41.25, 990),
                              ordered("VIT B  COMPLEX CAP", "1x10", "NUTRA", "30", 27.3, 819)};
    for (int i = 0; i < items; ++i) d.rows.push_back(kinds[i % 3]);
    double total = 0;
    for (const TradeRow& r : d.rows) total += r.amount;
    // Less 2% of the total.
    const double less = round2(total * 0.02), net = round2(total - less);
    d.values = {{"tAmt", Value(net)},  {"mAmt1", Value(less)},
                {"mAmt2", Value(0)},   {"mLine1", Value("Less Discount @ 2.00%")},
                {"mLine2", Value("")}, {"mwAmt", rt::call_function("AMTW"_sym, {Value(net), Value(true)})}};
    d.foot_values = {{"mAmt", Value(total)}};
    return d;
}

}  // namespace printedtrade_samples
