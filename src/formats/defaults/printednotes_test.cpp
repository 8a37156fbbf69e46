// Credit/debit notes printed end to end: a note of the kit's company
// through the default format of its kind, to DOS text and to a PDF, the
// pages as they come out.
#include <gtest/gtest.h>

#include "formats/defaults/printeddocs_testkit.h"

using rt::Value;

namespace printednotes_test_cpp {

using namespace docprint_kit;
using namespace printeddocs_kit;

class PrintedNote : public PrintedDocFixture {
protected:
    void SetUp() override {
        PrintedDocFixture::SetUp();
        auto accounts = open("ACCOUNT", Value(2));
        tablestest::add(*accounts, {{"ACISNO", Value("RD01")}, {"ACNAME", Value("Rate Difference A/c")}});
        accounts->CLOSE();
        open("ACADDRES", Value(2))->CLOSE();
        open("CRDRDTL", Value(2))->CLOSE();
    }
};

// One line of a note: its type letter, the product (blank for money
// lines) and what the print shows of it.
struct NoteLine {
    std::string type, product, pack, qty, batch;
    Value expiry;
    std::string mrp, price, amount;
    double cd_price = 0, less_by = 0;  // price-difference lines
    std::string account, remarks;      // money lines
    double money = 0;
};

// The note run: the header, the goods received with their total, the
// note's footer and its foot note.
DocumentRun note_run(std::vector<NoteLine> lines, std::map<std::string, Value> values) {
    return [lines, values](KNDOCPRINT& p, const Document&, rt::dyn::PrivateFrame& frame) {
        auto dtl = tablestest::make_server("CRDRDTL", Value(true));
        auto product = tablestest::make_server("PRODUCT", Value(true));
        for (const auto& [name, v] : values) frame.declare(rt::Symbol(rt::upper(name)), v);
        for (const char* name : {"MCDTYPE", "MPACK", "MQTY", "MQTYFONT", "MRP", "MPRICE", "VAMT", "MEXPIRY"})
            frame.declare(rt::Symbol(name));
        frame.declare("DTBL"_sym, Value(dtl));
        frame.declare("PRODTBL"_sym, Value(product));
        p.block("lines");
        p.block("RecdHdr");
        for (const NoteLine& l : lines) {
            tablestest::add(*dtl, {{"CDTYPE", Value(l.type)},
                                   {"CDPDCODE", Value(l.product)},
                                   {"CDBHNO", Value(l.batch)},
                                   {"CDEXPIRY", l.expiry.is_nil() ? Value::date(0) : l.expiry},
                                   {"CDPRICE", Value(l.cd_price)},
                                   {"CDLESSBY", Value(l.less_by)},
                                   {"CDPOSTAC", Value(l.account)},
                                   {"CDREMARKS", Value(l.remarks)},
                                   {"CDAMOUNT", Value(l.money)}});
            if (!l.product.empty()) InvoiceTables::find(*product, "PDCODE", l.product);
            set("MCDTYPE", Value(l.type));
            set("MPACK", Value(l.pack));
            set("MQTY", Value(l.qty));
            set("MQTYFONT", rt::dyn::get(l.type == "E" ? "_COMPRESS"_sym : "_NORMAL"_sym));
            set("MRP", Value(l.mrp));
            set("MPRICE", Value(l.price));
            set("VAMT", Value(l.amount));
            set("MEXPIRY", Value(""));
            p.block("ItemLines");
        }
        p.block("RecdFooter");
        p.block("CnFooter");
        p.block("CnFootNote");
        dtl->CLOSE();
        product->CLOSE();
    };
}

std::vector<NoteLine> note_lines() {
    return {{.type = "R",
             .product = "P1",
             .pack = "10x10",
             .qty = "10",
             .batch = "B2301",
             .expiry = tablestest::date(2025, 6, 30),
             .mrp = "18.50",
             .price = "15.00",
             .amount = "150.00"},
            {.type = "E",
             .product = "VITB",
             .pack = "1x10",
             .qty = "5",
             .batch = "VB 12",
             .expiry = tablestest::date(2024, 3, 31),
             .mrp = "42.00",
             .price = "33.60",
             .amount = "168.00"},
            {.type = "P",
             .product = "CGH 12",
             .pack = "100ML",
             .qty = "12",
             .batch = "CS901",
             .expiry = tablestest::date(2026, 1, 31),
             .mrp = "65.00",
             .price = "2.50",
             .amount = "30.00",
             .cd_price = 54,
             .less_by = 51.5},
            {.type = "C", .account = "RD01", .remarks = "Rate diff. bill 118", .money = 64.5}};
}

std::map<std::string, Value> note_values() {
    return {{"mCHSEQNO", Value(7)},
            {"mCHSSR", Value("R")},
            {"mCHDATE", tablestest::date(2024, 5, 14)},
            {"mCHREFNO", Value("SI/118")},
            {"mCHREFDATE", tablestest::date(2024, 5, 2)},
            {"mCHREPLDATE", Value::date(0)},
            {"mCHNETAMT", Value(429.9)},
            {"mGrNo", Value("")},
            {"mGRDATE", Value::date(0)},
            {"mTransPort", Value("By hand")},
            {"mPartyname", Value("SHAH  MEDICAL STORES")},
            {"mPartySTNO", Value("")},
            {"mPartyDLNO", Value("NSK/20B/77")},
            {"mPartyAdd1", Value("Shop 4, Station Road")},
            {"mPartyAdd2", Value("Nashik Road")},
            {"mPartyStation", Value("Nashik")},
            {"mPOPhone", Value("2561234")},
            {"mPRPhone", Value("")},
            {"mPMobile", Value("98220 12345")},
            {"CnTotItems", Value(4)},
            {"totrecdadj", Value(0)},
            {"totrecdamt", Value(348.0)},
            {"mAdjDesc", Value("")},
            {"tbaseamt", Value(348.0)},
            {"tfrqtyamt", Value(0)},
            {"PrintOthAdj", Value(true)},
            {"mOthAdjDesc", Value("Rate difference")},
            {"tabtamt", Value(0)},
            {"tlessamt", Value(0)},
            {"tdiscamt", Value(0)},
            {"mothadj", Value(64.5)},
            {"totcdrtax", Value(0)},
            {"PrintTax", Value(true)},
            {"mTaxString", Value("VAT 5.00% on 348.00")},
            {"tottaxamt", Value(17.4)},
            {"totscamt", Value(0)},
            {"totadscamt", Value(0)},
            {"crdramt", Value(0)}};
}

// A credit note on plain stationery: the framed header with the party, the
// number with the principal's alias, the reference; goods returned, expired
// and of a price difference with a money line; totals with the other
// adjustment and the tax; the legend and the signature.
TEST_F(PrintedNote, APlainCreditNotePrintsItsFramedHeaderLinesAndTotals) {
    set_sys("USEEXPIRY"_sym, Value(true));
    const int32_t id = create_format("SR", kPlain, {"Cr/Dr Note"});
    const Pages pages = print_dos(id, "SR", {Document{}}, 96, 48, note_run(note_lines(), note_values()));
    expect_dos(pages, {page(R"~(
           SHREE GANESH DISTRIBUTORS
                              12, Main Road, Canada Corner, Nashik
LST No. : 27/1234/V                           Credit/Debit & Replacement Note             Phone:(O)2571234,(R)2579876
CST No. : 27/1234/C                           ===============================             D.L.No.:  20B-NSK-101
┌─────────────────────────────────────────────────────────┬────────────────────────────────────┐
│M/s SHAH  MEDICAL STORES           D.L.No.NSK/20B/77     │Cr/Dr Note No: GD7                  │
│    Shop 4, Station Road Nashik Road Nashik              │DATE   :May 14,2024                 │
│    (O) : 2561234,(Res) : ,Mob : 98220 12345             │GR.No :                             │
│    By hand                                              │GR.Date:                            │
│    Ref.No.: SI/118 RefDate:May  2,2024                  │                                    │
├─────────────────────────────────────────────────────────┴────────────────────────────────────┤
│Particulars                 Qty. Batch No. Expiry   Scheme     Rate    Amount                 │
└──────────────────────────────────────────────────────────────────────────────────────────────┘
DETAILS OF GOODS RECEIVED
R:PARACET 500 TAB 10x10        10 B2301      06/25     18.50   15.00    150.00
E:VIT B  COMPLEX  1x10                5 VB 12      03/24     42.00   33.60    168.00
P:COUGH SYRUP 100 100ML        12 CS901      01/26     65.00    2.50     30.00
                                          Old Rate :   54.00   Current Rate :   51.50
Rate Difference A/c:Rate diff. bill 118                                              64.50 (Cr.)
                                                                                      ----------
Total Received Items   4 Total Value of Goods Recd.                                      348.00
                                                                                      ----------
                                                                                     -----------
                                                                       Total             348.00
Rate difference                                                        Other Adj.         64.50
VAT 5.00% on 348.00                                                    Tax+SC Amount      17.40
Total Items   4                                Credit Note Total                         429.90
────────────────────────────────────────────────────────────────────────────────────────────────
            B:Breakage E:Expiry P:PriceDiff. R:SaleRtn M:Repl.Issue C:Credit D:Debit
                                                                 For SHREE GANESH DISTRIBUTORS


                                                                                       Partner)~")});
}

// A return to the supplier on pre-printed stationery that comes out as a
// debit: no frame and no captions, the number with its series letter, the
// supplier's sales-tax number, goods issued, the blanked note name.
TEST_F(PrintedNote, APrePrintedReturnToSupplierPrintsOnlyItsValues) {
    set_sys("USEEXPIRY"_sym, Value(true));
    const int32_t id = create_format("PR", kPrePrinted, {});
    auto v = note_values();
    v["mCHNETAMT"] = Value(-429.9);
    v["mCHSSR"] = Value("N");
    v["mPartySTNO"] = Value("27/5566/V");
    v["mCHREPLDATE"] = tablestest::date(2024, 5, 20);
    auto lines = note_lines();
    lines[0].type = "N";
    const Pages pages = print_dos(id, "PR", {Document{}}, 96, 48, note_run(lines, v));
    expect_dos(pages, {page(R"~(





    SHAH  MEDICAL STORES                  27/5566/V                     GDN7
Shop 4, Station Road Nashik Road Nashik                      May 14,2024
         SI/118         May  2,2024                  Repl.Dt.May 20,2024





DETAILS OF GOODS ISSUED
N:PARACET 500 TAB 10x10        10 B2301      06/25     18.50   15.00    150.00
E:VIT B  COMPLEX  1x10                5 VB 12      03/24     42.00   33.60    168.00
P:COUGH SYRUP 100 100ML        12 CS901      01/26     65.00    2.50     30.00
                                          Old Rate :   54.00   Current Rate :   51.50
Rate Difference A/c:Rate diff. bill 118                                              64.50 (Cr.)
                                                                                      ----------
Total Issued Items   4   Total Value of Goods Issued                                     348.00
                                                                                      ----------

                                                                                         348.00
Rate difference                                                                           64.50
VAT 5.00% on 348.00                                                                       17.40
   4                                                      Total                          429.90
────────────────────────────────────────────────────────────────────────────────────────────────
            B:Breakage E:Expiry P:PriceDiff. N:PurcRtn T:Repl.Recd. C:Credit D:Debit
                                                                 For SHREE GANESH DISTRIBUTORS


                                                                                       Partner)~")});
}

}  // namespace printednotes_test_cpp
