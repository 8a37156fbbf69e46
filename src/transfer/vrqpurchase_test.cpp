// The purchases of a period written into the VRQ purchase files, checked
// against values worked out by hand and read back by python3-dbfread.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "core/tabletools.h"
#include "transfer/vrqfiles.h"
#include "transfer/vrqnames.h"
#include "transfer/lastmonthkit.h"
#include "transfer/vrqtestkit.h"

using namespace vrqtest;

namespace {

class VrqPurchase : public VrqFixture {};

TEST_F(VrqPurchase, PeriodGivesTheRowsOfTheRules) {
    purchase_period();
    StepLog log;
    ASSERT_TRUE(vrq::export_purchase({"A12", rt::ymd_to_day(2024, 2, 1), rt::ymd_to_day(2024, 3, 25)}, log.steps()));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, written({{"T0A12034.Dbf", 7}, {"D0A12034.Dbf", 4}}));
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
    expect_recorded("vrq-purchase");
}

// The stockist code of the run as the transfer keeps it (padded to 15)
// fills the code field; a code longer than the four characters that name
// the files is refused, not cut into another stockist's name.
// Last month's files stand byte for byte whatever write of the period's
// run is killed or finds the disk full.
TEST_F(VrqPurchase, AKillOrAFullDiskAtEachWriteLeavesLastMonthsFiles) {
    purchase_period();
    lastmonth::files_stand(
        {dir.str(),
         {"T0A12034.Dbf", "D0A12034.Dbf", "D0A12034.CDX"},
         [] { return vrq::export_purchase({"A12", rt::ymd_to_day(2024, 2, 1), rt::ymd_to_day(2024, 3, 25)}, {}); },
         &ui.shown});
}

TEST_F(VrqPurchase, StockistCodeOfTheRunFillsTheCodeFieldAndALongerOneIsRefused) {
    purchase_period();
    transfer::set_stockist_code("AB12");
    ASSERT_TRUE(vrq::export_purchase(
        {transfer::stockist_code(), rt::ymd_to_day(2024, 3, 25), rt::ymd_to_day(2024, 3, 25)}, {}));
    EXPECT_EQ(dbfread(file("TAB12034.Dbf"), "STKCODE,PRODCD"),
              (std::vector<std::string>{"AB12|P3", "9999|           2"}));
    EXPECT_EQ(dbfread(file("DAB12034.Dbf"), "STKCODE,PRODCD"),
              (std::vector<std::string>{"AB12|P3", "9999|           2"}));
    EXPECT_EQ(ui.shown.size(), 1u);  // the rows written
    ui.shown.clear();
    transfer::set_stockist_code("ABCDEFGHIJKL");
    EXPECT_FALSE(vrq::export_purchase(
        {transfer::stockist_code(), rt::ymd_to_day(2024, 3, 25), rt::ymd_to_day(2024, 3, 25)}, {}));
    transfer::reset_transfer_state();
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text,
              "The stockist code \"ABCDEFGHIJKL\" has 12 characters. A VRQ stockist code has at most 4: the file "
              "names and the STK_CODE field hold 4.\nNo transfer file was written.");
    EXPECT_FALSE(core::file_exists(dir.win() + "TABCD034.Dbf"));
    expect_recorded("vrq-purchase-code", "AB12");
}

// A period without purchases writes the closing rows and says so; over a
// period of the same name whose files hold rows it asks first.
TEST_F(VrqPurchase, EmptyRangeWritesClosingRowsAndAsksBeforeReplacingRows) {
    purchase_period();
    ASSERT_TRUE(vrq::export_purchase({"1234", rt::ymd_to_day(2023, 6, 1), rt::ymd_to_day(2023, 6, 30)}, {}));
    EXPECT_EQ(dbfread(file("T1234063.Dbf"), "STKCODE,PRODCD"), std::vector<std::string>{"9999|           1"});
    EXPECT_EQ(dbfread(file("D1234063.Dbf"), "STKCODE,PRODCD"), std::vector<std::string>{"9999|           1"});
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text,
              "No purchases or returns to suppliers found from 01/06/2023 to 30/06/2023.\r\nThe files hold only "
              "their closing rows.");
    ASSERT_TRUE(vrq::export_purchase({"1234", rt::ymd_to_day(2024, 2, 1), rt::ymd_to_day(2024, 3, 25)}, {}));
    const auto good = month_files("1234");
    ui.shown.clear();
    EXPECT_FALSE(vrq::export_purchase({"1234", rt::ymd_to_day(2024, 3, 27), rt::ymd_to_day(2024, 3, 31)}, {}));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].kind, "yesno");
    EXPECT_NE(ui.shown[0].text.find("T1234034.Dbf on disk holds 7 rows"), std::string::npos) << ui.shown[0].text;
    EXPECT_TRUE(month_files("1234") == good);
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
    expect_recorded("vrq-purchase-shared-number");
}

// The note headers of CR2HDR are of several series, each numbered on its
// own: only the returns to suppliers (series t) bring their lines, each
// line once, and a product first met on a return is the returning
// supplier's. The notes of series p and i share the returns' numbers and
// days here, and have lines of their own.
TEST_F(VrqPurchase, OnlyReturnsBringReturnLinesWhateverNumbersOtherNotesShare) {
    purchase_period();
    rows("ACCOUNT", {{{"ACISNO", Value("s3")}, {"ACNAME", Value("rate diff supplier")}},
                     {{"ACISNO", Value("S 4")}, {"ACNAME", Value("INWARD CO")}}});
    rows("PRODUCT", {{{"PDCODE", Value("q7")}, {"PDNAME", Value("LOZENGES")}, {"PDPACKING", Value("20S")}}});
    auto note = [](const char* series, const char* sub, int no, int day, const char* supplier) {
        return Row{{"CHSERIES", Value(series)},
                   {"CHSSR", Value(sub)},
                   {"CHSEQNO", Value(no)},
                   {"CHDATE", date(2024, 3, day)},
                   {"CHSTOCKIST", Value(supplier)}};
    };
    // The return t/X/3 of the 12th is in the period's fixture already.
    rows("CR2HDR", {note("p", "X", 3, 12, "s3"), note("i", "X", 3, 12, "S 4"), note("t", "", 4, 14, "S002"),
                    note("p", "", 4, 14, "s3"), note("i", "", 4, 13, "S 4")});
    auto line = [](const char* series, const char* sub, int no, int day, const char* pd, double qty) {
        return Row{{"CDSERIES", Value(series)},    {"CDSSR", Value(sub)},   {"CDSEQNO", Value(no)},
                   {"CDDATE", date(2024, 3, day)}, {"CDPDCODE", Value(pd)}, {"CDQTY", Value(qty)},
                   {"CDPRICE", Value(10)}};
    };
    rows("CR2DTL", {line("p", "X", 3, 12, "P3", 6), line("i", "X", 3, 12, "P3", 7), line("t", "", 4, 14, "q7", 2),
                    line("p", "", 4, 14, "P2", 8), line("i", "", 4, 13, "q7", 9)});
    ASSERT_TRUE(vrq::export_purchase({"A12", rt::ymd_to_day(2024, 3, 1), rt::ymd_to_day(2024, 3, 25)}, {}));
    std::vector<std::string> returns;
    for (const std::string& r : dbfread(file("T0A12034.Dbf"), "PRODCD,TRANDATE,BILLNO,TRANTYPE,UNITS"))
        if (r.find("|R|") != std::string::npos) returns.push_back(r);
    EXPECT_EQ(returns, (std::vector<std::string>{"P1|2024-03-12|3|R|2", "P9|2024-03-12|3|R|1", "q7|2024-03-14|4|R|2"}));
    // Three purchase lines of March and the three return lines.
    EXPECT_EQ(dbfread(file("T0A12034.Dbf"), "STKCODE,PRODCD").back(), "9999|           7");
    EXPECT_EQ(dbfread(file("D0A12034.Dbf"), "SOURCECD,PRODCD"),
              (std::vector<std::string>{"PHARMA DISTRIBUTORS|P2", "LAB SUPPLY CO|P1", "LAB SUPPLY CO|P3",
                                        "LAB SUPPLY CO|P9", "LAB SUPPLY CO|q7", "|           6"}));
    expect_recorded("vrq-purchase-returns");
}

// A source table cut short by 60 bytes (a copy broken off): its index
// still names its last row, which the file no longer holds, and a walk
// cannot move on to it. The order check before the run looks at every row
// of a small table but at a sample of a larger one; the lost row here
// lies in the middle of the order, after a row the sample passes over, so
// the check does not see it. The run stops with one box naming the table
// (found damaged as it opened, or by the walk), shows no success, and leaves the period's files of an earlier
// run as they were. The header walk by date and the line walk under an
// invoice.
TEST_F(VrqPurchase, ASourceTableCutShortStopsTheRunAndLeavesTheFilesOnDisk) {
    purchase_period();
    const vrq::PurchaseRequest march{"1234", rt::ymd_to_day(2024, 2, 1), rt::ymd_to_day(2024, 3, 25)};
    ASSERT_TRUE(vrq::export_purchase(march, {}));
    const auto earlier = month_files("1234");
    ASSERT_FALSE(earlier.empty());
    // Rows up to record 99, then the lost record 100; record 50 alone comes
    // before it in the walk's order.
    auto headers = [&] {
        for (long r = 8; r <= 100; ++r)
            rows("PIHDR", {{{"PISERIES", Value("C")},
                            {"PISEQNO", Value(r == 100 ? 101 : 2 * r)},
                            {"PIDATE", r == 100 ? date(2024, 3, 15) : date(2024, 3, r == 50 ? 14 : 10)},
                            {"PISPCD", Value("S001")}}});
    };
    auto lines = [&] {
        for (long r = 9; r <= 100; ++r)
            rows("STOCK", {{{"STSR", Value("P")},
                            {"STSERIES", Value("A")},
                            {"STSEQNO", Value(r == 50 || r == 100 ? 2 : 9)},
                            {"STDATE", date(2024, 3, 25)},
                            {"STPDCODE", Value("P3")},
                            {"STQTYIN", Value(1)}}});
    };
    struct Case {
        const char* cut;
        std::function<void()> make;
    };
    const Case cases[] = {{"PIHDR.DBF", headers}, {"STOCK.DBF", lines}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cut);
        c.make();
        const std::string path = file(c.cut);
        const std::string whole = testkit::read_file(path);
        std::filesystem::resize_file(path, whole.size() - 60);
        ui.shown.clear();
        errors.clear();
        StepLog log;
        ::alarm(30);  // a walk that stays on one row never ends: the alarm ends the test
        EXPECT_FALSE(vrq::export_purchase(march, log.steps()));
        ::alarm(0);
        ASSERT_EQ(ui.shown.size(), 1u);
        EXPECT_EQ(ui.shown[0].kind, "error");
        const std::string& told = ui.shown[0].text;
        EXPECT_NE(told.find(c.cut), std::string::npos) << told;
        EXPECT_TRUE(told.ends_with("\nThe transfer files of the period were not written.")) << told;
        for (const std::string& l : log.lines) EXPECT_EQ(l.find("Completed"), std::string::npos) << l;
        EXPECT_TRUE(month_files("1234") == earlier);
        EXPECT_LE(errors.size(), 2u) << "the one failed move";
        errors.clear();
        std::ofstream(path, std::ios::binary | std::ios::trunc) << whole;
    }
    ui.shown.clear();
}
