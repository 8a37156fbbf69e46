// Purchase invoices printed end to end: an invoice of a supplier to the
// kit's company through the default format of its kind to DOS text, the
// pages as they come out.
#include <gtest/gtest.h>

#include "formats/defaults/printeddocs_testkit.h"

using rt::Value;

namespace printedpurchases_test_cpp {

using namespace docprint_kit;
using namespace printeddocs_kit;

class PrintedPurchase : public PrintedDocFixture {
protected:
    void SetUp() override {
        PrintedDocFixture::SetUp();
        for (const char* t : {"PIHDR", "BATCH"}) open(t, Value(2))->CLOSE();
    }
};

struct PurchaseLine {
    std::string product, batch, pack, qty;
    double rate = 0, disc = 0, sales_rate = 0, amount = 0;
    int box = 1;
    std::string expiry;
};

// The purchase run: the header, an item line for each product (the
// summary columns), the totals.
DocumentRun purchase_run(std::vector<PurchaseLine> lines, std::map<std::string, Value> header,
                         std::map<std::string, Value> values) {
    return [lines, header, values](KNDOCPRINT& p, const Document&, rt::dyn::PrivateFrame& frame) {
        auto hdr = tablestest::make_server("PIHDR", Value(true));
        auto stock = tablestest::make_server("STOCK", Value(true));
        auto product = tablestest::make_server("PRODUCT", Value(true));
        auto batch = tablestest::make_server("BATCH", Value(true));
        tablestest::Row row;
        for (const auto& [field, v] : header) row.emplace_back(field.c_str(), v);
        tablestest::add(*hdr, row);
        tablestest::add(*stock, {{"STBHNO", Value("")}});
        tablestest::add(*batch, {{"BHBHNO", Value("")}});
        publish(frame, values);
        publish(frame, {{"HDRTBL", Value(hdr)},
                        {"STOCKTBL", Value(stock)},
                        {"PRODTBL", Value(product)},
                        {"BATCHTBL", Value(batch)},
                        {"MQTY1", Value()},
                        {"MQTY2", Value()},
                        {"MQTY", Value()},
                        {"MQTYFONT", Value()},
                        {"MPACK", Value()},
                        {"MAMT", Value()},
                        {"MDT", Value()}});
        for (const char* layout : {"PIHEADER", "DTLLINE", "PIRETURN", "PIRETDTL", "CRLINE", "PIFOOTER"})
            frame.declare(rt::Symbol(layout));
        p.block("FirstLine");
        p.block("PiHeader");
        for (const PurchaseLine& l : lines) {
            InvoiceTables::find(*product, "PDCODE", l.product);
            tablestest::edit(*stock, {{"STPDCODE", Value(l.product)},
                                      {"STBHNO", Value(l.batch)},
                                      {"STRATE", Value(l.rate * l.box)},
                                      {"STBOXSIZE", Value(l.box)},
                                      {"STDISCOUNT", Value(l.disc)}});
            tablestest::edit(*batch, {{"BHSPRICE", Value(l.sales_rate * l.box)}, {"BHBOXSIZE", Value(l.box)}});
            set("MQTY", Value(l.qty));
            set("MQTYFONT", rt::dyn::get("_NORMAL"_sym));
            set("MPACK", Value(l.pack));
            set("MAMT", Value(l.amount));
            set("MDT", Value(l.expiry));
            p.block("DtlLine");
        }
        p.block("PiFooter");
        for (auto* t : {&hdr, &stock, &product, &batch}) (*t)->CLOSE();
    };
}

std::map<std::string, Value> purchase_header() {
    return {{"PISEQNO", Value(88)},
            {"PIDATE", tablestest::date(2024, 5, 16)},
            {"PIINVNO", Value("CS/2231")},
            {"PIINVDATE", tablestest::date(2024, 5, 13)},
            {"PINETAMT", Value(5012.0)},
            {"PIORDNO", Value("OF/41")},
            {"PIORDDT", tablestest::date(2024, 5, 2)},
            {"PIGRNO", Value("77120")},
            {"PIGRDATE", tablestest::date(2024, 5, 14)},
            {"PIFREIGHT", Value(150.0)},
            {"PIOTHADJ", Value(-12.5)},
            {"PIPACKNO", Value("")},
            {"PIPACKDATE", Value::date(0)},
            {"PIPMNAME", Value("CREDIT")},
            {"PIDUEDATE", tablestest::date(2024, 6, 15)}};
}

// A purchase of two products, one with free goods and a discount, printed
// with the summary columns: the supplier, the bill, order, GR and freight
// of the header, the items, the totals.
TEST_F(PrintedPurchase, APurchaseInvoicePrintsItsHeaderItemsAndTotals) {
    set_sys("USEEXPIRY"_sym, Value(true));
    set_sys("BTNAME"_sym, Value("Batch"));
    const int32_t id = create_format("PI", kPlain, {"Purchase"});
    const std::vector<PurchaseLine> lines = {{.product = "P1",
                                              .batch = "B2301",
                                              .pack = "10x10",
                                              .qty = "200+20",
                                              .rate = 12.4,
                                              .disc = 2,
                                              .sales_rate = 14.8,
                                              .amount = 2430.4,
                                              .expiry = "06/25"},
                                             {.product = "CGH 12",
                                              .batch = "CS901",
                                              .pack = "100ML",
                                              .qty = "48",
                                              .rate = 50.5,
                                              .sales_rate = 58,
                                              .amount = 2424,
                                              .expiry = "01/26"}};
    const std::map<std::string, Value> values = {{"SR", Value("P")},
                                                 {"Detailed", Value(false)},
                                                 {"mEXFlag", Value("N")},
                                                 {"mTDFlag", Value("R")},
                                                 {"mTPFlag", Value(false)},
                                                 {"msupplier", Value("CHEMIST SUPPLY CO.")},
                                                 {"mSupStation", Value("Pune")},
                                                 {"totmQty", Value("248+20")},
                                                 {"totamt", Value(4854.4)},
                                                 {"mnetamt", Value(5012.0)}};
    const Pages pages = print_dos(id, "PI", {Document{}}, 96, 30, purchase_run(lines, purchase_header(), values));
    expect_dos(pages, {page(R"~(
LST No: 27/1234/V    SHREE GANESH DISTRIBUTORS    Ph.:O:2571234,R:2579876
CST No.:27/1234/C             12, Main Road, Canada Corner, Nashik             DL No.:20B-NSK-101
                               P U R C H A S E     I N V O I C E
────────────────────────────────────────────────────────────────────────────────────────────────
Supplier : CHEMIST SUPPLY CO.                          Entry No. :    88      DATE  : 16/05/2024
           Pune                                        Bill  No. : CS/2231    DATE  : 13/05/2024
Bill Amt.:    5012.00                                  Order No. : OF/41      DATE  : 02/05/2024
                                                       GR No:      77120      DATE  : 14/05/2024
Freight  :     150.00                                  ChallanNo :            DATE  :   /  /
Oth.Adj. :     -12.50                                  METHOD    : CREDIT     Due Dt: 15/06/2024
────────────────────────────────────────────────────────────────────────────────────────────────
PARTICULARS          PACKING Batch     QTY.+F/R  EXP.     RATE DISC%            S.RATE    AMOUNT
────────────────────────────────────────────────────────────────────────────────────────────────
PARACET 500 TAB      10x10   B2301      200+20   06/25   12.40 2.00   14.80   2430.40
COUGH SYRUP 100ML    100ML   CS901        48     01/26   50.50 0.00   58.00   2424.00
────────────────────────────────────────────────────────────────────────────────────────────────
 T O T A L                                        248+20       Net Amt :      5012.00    4854.40
────────────────────────────────────────────────────────────────────────────────────────────────)~")});
}

}  // namespace printedpurchases_test_cpp
