// The second edition's purchase documents printed end to end: a purchase
// challan, a purchase return (debit note) and a replacement note of a
// supplier to the kit's company, through their default formats to DOS
// text, the pages as they come out.
#include <gtest/gtest.h>

#include "formats/defaults/docprint_qx_testkit.h"
#include "formats/defaults/printeddocs_testkit.h"

using rt::Value;

namespace printedqxpurchases_test_cpp {

using namespace docprint_kit;
using printeddocs_kit::expect_dos;
using printeddocs_kit::page;
using printeddocs_kit::publish;
using printeddocs_kit::show;

class PrintedQxPurchase : public QxDocPrintFixture {
protected:
    void SetUp() override {
        QxDocPrintFixture::SetUp();
        rt::assign(GOCURCOMPANY, "SIGNAUTH"_sym, Value("Partner"));
        auto products = open("C_PD1MST", Value(2));
        const char* rows[][3] = {{"P1", "PARACET 500 TAB", "10x10"},
                                 {"CGH 12", "COUGH SYRUP 100ML", "100ML"},
                                 {"A", "ANTACID GEL", "170ML"}};
        for (const auto& r : rows)
            tablestest::add(*products, {{"PDCD", Value(r[0])}, {"PDNAME", Value(r[1])}, {"PACKING", Value(r[2])}});
        products->CLOSE();
        for (const char* t : {"C_PKHDR", "C_PKDTL", "C_RETHDR"}) open(t, Value(2))->CLOSE();
    }
    void TearDown() override {
        for (const testkit::Shown& b : ui.shown) ADD_FAILURE() << b.kind << ": " << b.text;
        for (const rt::Error& e : errors) ADD_FAILURE() << e.text();
        QxDocPrintFixture::TearDown();
    }
};

// ---- The purchase challan ---------------------------------------------------

struct ChallanItem {
    std::string product, batch, qty;
    double rate = 0, disc = 0, amount = 0;
};

// The challan's run: the header, an item line for each product (a page
// ends when the line and the footer no longer fit: the footer's rules,
// then the next page's header with the page it continues), the footer with
// the totals box.
QxRun challan_run(std::vector<ChallanItem> items, std::map<std::string, Value> values) {
    return [items, values](QXDOCPRINT& p, const QxInvoice&, rt::dyn::PrivateFrame& frame) {
        auto header = tablestest::make_server("C_PKHDR", Value(true));
        auto lines = tablestest::make_server("C_PKDTL", Value(true));
        auto product = tablestest::make_server("C_PD1MST", Value(true));
        tablestest::add(*header, {{"CHALANNO", Value("DC/5521")}, {"CHALANDT", tablestest::date(2024, 5, 15)}});
        tablestest::add(*lines, {{"PDCD", Value("")}});
        double total = 0;
        for (const ChallanItem& i : items) total += i.amount;
        publish(frame, values);
        publish(frame, {{"CHLNHDRTBL", Value(header)},
                        {"CHLNDTLTBL", Value(lines)},
                        {"PD1MSTTBL", Value(product)},
                        {"LSTART", Value(true)},
                        {"FINISHED", Value(false)},
                        {"TOTITEMS", Value(static_cast<int>(items.size()))},
                        {"TAMT", Value(round2(total))},
                        {"MQTY", Value()},
                        {"MRATE", Value()},
                        {"MAMT", Value()},
                        {"HEADLINES", Value()},
                        {"ITEMLINES", Value()},
                        {"FOOTLINES", Value()}});
        p.block("FirstLine");
        p.block("HeadLines");
        for (const ChallanItem& i : items) {
            if (p.lines_left() < layout_count("ITEMLINES") + layout_count("FOOTLINES")) {
                p.block("FootLines");
                p.eject();
                set("LSTART", Value(false));
                p.block("HeadLines");
            }
            tablestest::edit(*lines,
                             {{"PDCD", Value(i.product)}, {"BHNO", Value(i.batch)}, {"NETDISCRT", Value(i.disc)}});
            InvoiceTables::find(*product, "PDCD", i.product);
            set("MQTY", Value(i.qty));
            set("MRATE", Value(i.rate));
            set("MAMT", Value(i.amount));
            p.block("ItemLines");
        }
        set("FINISHED", Value(true));
        p.block("FootLines");
        for (auto* t : {&header, &lines, &product}) (*t)->CLOSE();
    };
}

std::map<std::string, Value> challan_values() {
    return {{"mChlnSeqNo", Value("56")},
            {"mChlnDate", tablestest::date(2024, 5, 16)},
            {"mPartyName", Value("CHEMIST SUPPLY CO.")},
            {"mPartyStation", Value("Pune")}};
}

// A challan of three products, one without a batch and one with a net
// discount, on one page: the boxed firm and party, the challan's number
// and date, the items and the totals box.
TEST_F(PrintedQxPurchase, APurchaseChallanPrintsItsBoxesItemsAndTotals) {
    const int32_t id = create_qx_format("PK", kPlain, {}, {});
    const std::vector<ChallanItem> items = {{"P1", "B2301", "200", 12.4, 0, 2480},
                                            {"CGH 12", "CS901", "48", 50.5, 2.5, 2363.4},
                                            {"A", "", "12", 80, 0, 960}};
    const Pages pages = print_qx_dos(id, "PK", {QxInvoice{}}, 96, 30, challan_run(items, challan_values()));
    expect_dos(pages, {page(R"~(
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
└──────────────────────────────────────────────────────────────────────────────────────────────┘)~")});
}

}  // namespace printedqxpurchases_test_cpp
