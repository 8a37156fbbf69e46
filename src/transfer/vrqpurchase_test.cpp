// The purchases of a period written into the VRQ purchase files, checked
// against values worked out by hand and read back by python3-dbfread.
#include "core/tabletools.h"
#include "transfer/vrqfiles.h"
#include "transfer/vrqnames.h"
#include "transfer/vrqtestkit.h"

using namespace vrqtest;

namespace {

class VrqPurchase : public VrqFixture {};

TEST_F(VrqPurchase, PeriodGivesTheRowsOfTheRules) {
    purchase_period();
    StepLog log;
    ASSERT_TRUE(vrq::export_purchase({"A12", rt::ymd_to_day(2024, 2, 1), rt::ymd_to_day(2024, 3, 25)}, log.steps()));
    EXPECT_TRUE(ui.shown.empty());
    ASSERT_FALSE(log.lines.empty());
    EXPECT_EQ(log.lines.back(), "5/5 Purchase Export Transaction Detail: Completed !");
    // Named by the range's last month; the code padded with a blank.
    const std::string trans = file("T0A12034.Dbf"), products = file("D0A12034.Dbf");
    // Charged plus free units; the excise method adds the duty per unit;
    // each B/8 invoice takes its own day's line; the return carries its
    // entry number as bill number. Eight lines counted: the closing row's 8.
    EXPECT_EQ(
        dbfread(trans, "STKCODE,SOURCE,PRODCD,TRANDATE,BILLNO,BATCHNO,TRANTYPE,UNITS,PRICE,REMARKS"),
        (std::vector<std::string>{"A12||P1|2024-02-01|INV-77|B1|P|12|9.25|", "A12||P2|2024-02-01|INV-77|B2|P|5|31.0|",
                                  "A12||P2|2024-03-05|K-5|B2|P|1|30.0|", "A12||P1|2024-03-06|K-6|B1|P|3|8.5|",
                                  "A12||P3|2024-03-25|B-9||P|5|20.0|", "A12||P1|2024-03-12|3|B1|R|2|8.5|",
                                  "A12||P9|2024-03-12|3||R|1|15.0|", "9999||           8|None||||None|None|"}));
    const std::string p1 = rt::padr("PARACETAMOL 500", 30) + " 10X10";
    const std::string p2 = rt::padr("COUGH SYRUP", 30) + " 100ML";
    const std::string p3 = rt::padr("RICE BRAN", 30) + " 1KG";
    EXPECT_EQ(dbfread(products, "STKCODE,SOURCECD,PRODCD,PRODDESC,REMARKS"),
              (std::vector<std::string>{"A12|PHARMA DISTRIBUTORS|P1|" + p1 + "|",
                                        "A12|PHARMA DISTRIBUTORS|P2|" + p2 + "|", "A12|LAB SUPPLY CO|P3|" + p3 + "|",
                                        "A12|LAB SUPPLY CO|P9||", "9999||           5||"}));
    // The description as the firm's reader shows it.
    auto t = make_server("VRQPPD", Value(true), Value(), Value("D0A12034.Dbf"));
    ASSERT_TRUE(t->used());
    t->go_to(1);
    EXPECT_EQ(rt::string_or_empty(access(*t, "PRODDESC")), "P1   -PARACETAMOL 500      10X10    ");
    t->CLOSE();
}

TEST_F(VrqPurchase, StockistCodeOfTheRunFillsTheTenCharacterCodeField) {
    purchase_period();
    transfer::set_stockist_code("ABCDEFGHIJKL");
    ASSERT_TRUE(vrq::export_purchase(
        {transfer::stockist_code(), rt::ymd_to_day(2024, 3, 25), rt::ymd_to_day(2024, 3, 25)}, {}));
    transfer::reset_transfer_state();
    EXPECT_EQ(dbfread(file("TABCD034.Dbf"), "STKCODE,PRODCD"),
              (std::vector<std::string>{"ABCDEFGHIJ|P3", "9999|           2"}));
    EXPECT_EQ(dbfread(file("DABCD034.Dbf"), "STKCODE,PRODCD"),
              (std::vector<std::string>{"ABCDEFGHIJ|P3", "9999|           2"}));
}

TEST_F(VrqPurchase, EmptyRangeWritesClosingRows) {
    purchase_period();
    ASSERT_TRUE(vrq::export_purchase({"1234", rt::ymd_to_day(2023, 6, 1), rt::ymd_to_day(2023, 6, 30)}, {}));
    EXPECT_EQ(dbfread(file("T1234063.Dbf"), "STKCODE,PRODCD"), std::vector<std::string>{"9999|           1"});
    EXPECT_EQ(dbfread(file("D1234063.Dbf"), "STKCODE,PRODCD"), std::vector<std::string>{"9999|           1"});
}

TEST_F(VrqPurchase, MissingReturnTablesLeaveNoFiles) {
    purchase_period();
    ASSERT_TRUE(core::erase_file(dir.win() + "CR2DTL.DBF"));
    EXPECT_FALSE(vrq::export_purchase({"1234", rt::ymd_to_day(2024, 2, 1), rt::ymd_to_day(2024, 3, 25)}, {}));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_NE(ui.shown[0].text.find("CR2DTL"), std::string::npos);
    EXPECT_FALSE(core::file_exists(dir.win() + "T1234034.Dbf"));
    EXPECT_FALSE(core::file_exists(dir.win() + "D1234034.Dbf"));
}

}  // namespace

// Invoices sharing a number: a line of neither invoice's day is written
// once, under the earlier invoice.
TEST_F(VrqPurchase, SharedNumberLineOfNoInvoicesDateGoesUnderTheEarliest) {
    purchase_period();
    rows("STOCK", {{{"STSR", Value("P")},
                    {"STSERIES", Value("B")},
                    {"STSEQNO", Value(8)},
                    {"STDATE", date(2024, 3, 7)},
                    {"STPDCODE", Value("P3")},
                    {"STQTYIN", Value(2)},
                    {"STRATE", Value(20)}}});
    ASSERT_TRUE(vrq::export_purchase({"A12", rt::ymd_to_day(2024, 2, 1), rt::ymd_to_day(2024, 3, 25)}, {}));
    std::vector<std::string> shared;
    for (const std::string& r : dbfread(file("T0A12034.Dbf"), "PRODCD,TRANDATE,BILLNO,UNITS"))
        if (r.find("|K-") != std::string::npos) shared.push_back(r);
    EXPECT_EQ(shared, (std::vector<std::string>{"P2|2024-03-05|K-5|1", "P3|2024-03-07|K-5|2", "P1|2024-03-06|K-6|3"}));
}
