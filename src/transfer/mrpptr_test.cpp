// The MRP/PTR export from the menus to the file, read back by an
// independent DBF reader.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "core/testkit.h"
#include "platform/gui/grid.h"
#include "platform/os/config.h"
#include "platform/runtime/convert.h"
#include "transfer/indexkit.h"
#include "transfer/testkit.h"
#include "transfer/vrqoutput.h"

namespace {

using namespace transfertest;
using tablestest::add;
using tablestest::date;

class MrpPtrExport : public TransferFixture {
protected:
    void SetUp() override {
        TransferFixture::SetUp();
        set_global("SDATE"_sym, date(2014, 4, 1));
        set_global("CURRENTDATE"_sym, date(2014, 6, 10));
    }

    // Masters shared by both editions: three products (P3 is missing from
    // the product table), two groups, a local and a central tax type, two
    // batches.
    void masters() {
        auto product = open("PRODUCT", Value(2));
        add(*product, {{"PDCODE", Value("P1")},
                       {"PDNAME", Value("PARACIP 500")},
                       {"PDPACKING", Value("10X10")},
                       {"PDGPCODE", Value("G01")},
                       {"PDSTXSEQNO", Value("T5")}});
        add(*product, {{"PDCODE", Value("P2")},
                       {"PDNAME", Value("COFREX SYRUP")},
                       {"PDPACKING", Value("100ML")},
                       {"PDGPCODE", Value("G02")},
                       {"PDSTXSEQNO", Value("T4")}});
        product->CLOSE();
        auto group = open("GROUP", Value(2));
        add(*group, {{"GPCODE", Value("G01")}, {"GPNAME", Value("ALPHA PHARMA")}});
        add(*group, {{"GPCODE", Value("G02")}, {"GPNAME", Value("BETA LABS")}});
        group->CLOSE();
        auto tax = open("TAXTYPE", Value(2));
        add(*tax, {{"TXSEQNO", Value("T5")}, {"TXRSTRATE", Value(5.0)}, {"TXCSTFLAG", Value(false)}});
        add(*tax, {{"TXSEQNO", Value("T4")}, {"TXRSTRATE", Value(4.0)}, {"TXCSTFLAG", Value(true)}});
        tax->CLOSE();
        auto batch = open("BATCH", Value(2));
        add(*batch, {{"BHPDCODE", Value("P1")},
                     {"BHNO", Value("B1")},
                     {"BHEXPIRY", date(2016, 3, 31)},
                     {"BHPPRICE", Value(12.346)},
                     {"BHSPRICE", Value(15.5)},
                     {"BHMRP", Value(20.0)},
                     {"BHLTI", Value(true)}});
        add(*batch, {{"BHPDCODE", Value("P2")},
                     {"BHNO", Value("B2")},
                     {"BHEXPIRY", date(2015, 12, 1)},
                     {"BHPPRICE", Value(40.25)},
                     {"BHSPRICE", Value(45.0)},
                     {"BHMRP", Value(60.0)},
                     {"BHLTI", Value(false)}});
        batch->CLOSE();
    }

    // First-edition purchases around April and May 2014. Header A/1 exists
    // twice (1 April and 10 May): each has its own lines.
    void first_edition() {
        masters();
        auto hdr = open("PIHDR", Value(2));
        auto head = [&](int y, int m, int d, const char* series, int no, const char* bill) {
            add(*hdr, {{"PIDATE", date(y, m, d)},
                       {"PISERIES", Value(series)},
                       {"PISEQNO", Value(no)},
                       {"PIINVNO", Value(bill)}});
        };
        head(2014, 3, 31, "A", 4, "B-004");  // before the period
        head(2014, 4, 1, "A", 1, "B-101");   // first day of the period
        head(2014, 4, 15, "B", 2, "B-301");
        head(2014, 5, 10, "A", 1, "B-201");  // the same series and number again
        head(2014, 5, 31, "A", 2, "B-102");  // last day of the period
        head(2014, 6, 1, "A", 3, "B-103");   // after it
        hdr->CLOSE();
        auto st = open("STOCK", Value(2));
        auto line = [&](const char* sr, const char* series, int no, int y, int m, int d, const char* pd,
                        const char* bh) {
            add(*st, {{"STSR", Value(sr)},
                      {"STSERIES", Value(series)},
                      {"STSEQNO", Value(no)},
                      {"STDATE", date(y, m, d)},
                      {"STPDCODE", Value(pd)},
                      {"STBHNO", Value(bh)}});
        };
        line("P", "A", 4, 2014, 3, 31, "P1", "B1");
        line("P", "A", 1, 2014, 4, 1, "P1", "B1");
        line("P", "A", 1, 2014, 4, 1, "P2", "B9");  // a batch that is not in the batch table
        line("C", "A", 1, 2014, 4, 1, "P1", "B1");  // a sale of the same number
        line("P", "A", 1, 2014, 4, 1, "P1", "B1");  // the same product and batch again
        line("P", "B", 2, 2014, 4, 15, "P1", "B1");
        line("P", "A", 1, 2014, 5, 10, "P2", "B2");  // the May document's line
        line("P", "A", 2, 2014, 5, 28, "P3", "B1");  // from a challan of 28 May; product unknown
        line("P", "A", 3, 2014, 6, 1, "P1", "B1");
        st->CLOSE();
    }

    // Opens the MRP/PTR menu of the edition with the code and runs the
    // export for the months.
    void run_export(const char* code, int first_level_item, int export_item, const char* from, const char* upto) {
        rt::assign(Value(main), "MENU"_sym,
                   Value(rt::create(first_level_item == 31003 ? "VRQEMPTYMENUSEP"_sym : "VRQEMPTYMENUBRASKSEP"_sym,
                                    {Value(main)})));
        answer_stockist(code);
        frame().choose_menu(first_level_item);
        frame().choose_menu(export_item);
        Dialog d = robot->find(Match::cls("VRQMRPPTREXPORTSEP"));
        EXPECT_EQ(d.window().caption(), "Export MRP/PTR Data To VRQ Files");
        if (*from) d.select("DATEFROM", from);
        if (*upto) d.select("DATEUPTO", upto);
        d.click("PUSHOKBUTTON");
    }

    std::string file(const std::string& name) const { return dir.file(name); }
    // The box of a run that wrote rows: the company folder and the file's
    // rows.
    std::string written(const std::string& name, long rows) const {
        return "info: Written in " + dir.win().substr(0, dir.win().size() - 1) + ":\r\n" + name + ": " +
               std::to_string(rows) + (rows == 1 ? " row" : " rows");
    }
    static bool exists(const std::string& path) { return std::filesystem::exists(path); }
    // The names of the files of the company folder that begin with the letter.
    std::vector<std::string> files_of(char letter) const {
        std::vector<std::string> out;
        for (const auto& e : std::filesystem::directory_iterator(dir.str()))
            if (e.path().filename().string()[0] == letter || e.path().filename().string()[0] == '~')
                out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }
};

std::string row_text(const DbfRow& r, std::initializer_list<const char*> fields) {
    std::string out;
    for (const char* f : fields) {
        auto it = r.find(f);
        out += (out.empty() ? "" : ";") + (it == r.end() ? std::string("?") : it->second);
    }
    return out;
}

TEST_F(MrpPtrExport, FirstEditionPurchasesOfTheMonthsGoIntoTheMonthsPriceFile) {
    first_edition();
    run_export("AB12", 31003, 31301, "APR 2014", "MAY 2014");
    EXPECT_TRUE(robot->all_expectations_met());
    EXPECT_EQ(boxes(), std::vector<std::string>{written("MAB12054.Dbf", 6)});
    ui.shown.clear();
    EXPECT_TRUE(errors.empty());
    // Named after the UpTo month; index beside it; nothing left over.
    EXPECT_EQ(files_of('M'), (std::vector<std::string>{"MAB12054.CDX", "MAB12054.Dbf"}));
    // Worked out from the rows above: header order date, series, number;
    // lines in their order; masters not found give empty fields.
    const char* expected[] = {
        "AB12;B-101;2014-04-01;P1;PARACIP 500;10X10;ALPHA PHARMA;G01;B1;2016-03-31;12.35;15.5;20.0;Y;N;5.0",
        "AB12;B-101;2014-04-01;P2;COFREX SYRUP;100ML;BETA LABS;G02;B9;;0.0;0.0;0.0;N;N;4.0",
        "AB12;B-101;2014-04-01;P1;PARACIP 500;10X10;ALPHA PHARMA;G01;B1;2016-03-31;12.35;15.5;20.0;Y;N;5.0",
        "AB12;B-301;2014-04-15;P1;PARACIP 500;10X10;ALPHA PHARMA;G01;B1;2016-03-31;12.35;15.5;20.0;Y;N;5.0",
        "AB12;B-201;2014-05-10;P2;COFREX SYRUP;100ML;BETA LABS;G02;B2;2015-12-01;40.25;45.0;60.0;N;N;4.0",
        "AB12;B-102;2014-05-28;P3;;;;;B1;;0.0;0.0;0.0;N;Y;0.0",
    };
    std::vector<DbfRow> rows = read_dbf(file("MAB12054.Dbf"));
    ASSERT_EQ(rows.size(), std::size(expected));
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(row_text(rows[i], {"STK_CODE", "INV_NO", "INV_DATE", "PROD_CODE", "PROD_NAME", "PACK_SIZE",
                                     "COMP_NAME", "COMP_CODE", "BATCHNUM", "EXPDATE", "PTS", "PTR", "MRP", "MRP_INCVAT",
                                     "PTR_INCVAT", "VAT_VALUE"}),
                  expected[i])
            << "row " << i + 1;
    recordedkit::expect_recorded("mrpptr-kn", {file("MAB12054.Dbf"), file("MAB12054.CDX")});
    // The window closed after its export; the entered months were saved.
    EXPECT_EQ(open_windows("VRQMRPPTREXPORTSEP"), 0);
    EXPECT_TRUE(exists(file("VRQPTR.REP")));
    // The viewer of the MRP/PTR menu shows the month's file.
    frame().choose_menu(31302);
    Dialog v = robot->find(Match::cls("VIEWFILEWINDOWSEP"));
    v.set("MTRANDATE", "05/2014");
    v.click("PBSHOW");
    EXPECT_EQ(boxes(), std::vector<std::string>{});
    auto& g = dynamic_cast<gui::BBROWSER&>(v.control("MSERVERBROWSER"));
    ASSERT_FALSE(g.open_columns().empty());
    EXPECT_EQ(rt::string_or_empty(g.open_columns()[0]->footer), "Total ->    6");
    v.click("DESTROY");
}

TEST_F(MrpPtrExport, AnotherMonthLeavesTheFirstMonthsFileAndARunAgainReplacesIt) {
    first_edition();
    run_export("AB12", 31003, 31301, "APR 2014", "APR 2014");
    ASSERT_EQ(read_dbf(file("MAB12044.Dbf")).size(), 4u);
    run_export("AB12", 31003, 31301, "MAY 2014", "MAY 2014");
    EXPECT_EQ(read_dbf(file("MAB12054.Dbf")).size(), 2u);
    EXPECT_EQ(read_dbf(file("MAB12044.Dbf")).size(), 4u);
    EXPECT_EQ(boxes(), (std::vector<std::string>{written("MAB12044.Dbf", 4), written("MAB12054.Dbf", 2)}));
    ui.shown.clear();
    const std::string april = testkit::read_file(file("MAB12044.Dbf"));
    const std::string april_index = testkit::read_file(file("MAB12044.CDX"));
    // From after UpTo: no purchases. Over the month's file that holds rows
    // the user is asked first: No keeps it, Yes writes the month empty.
    const std::string question =
        "yesno: No purchases found from 01/05/2014 to 30/04/2014.\r\nMAB12044.Dbf on disk holds 4 rows of that "
        "period.\r\nReplace it with a file that holds no rows?";
    ui.yes_no_answers = {false};
    run_export("AB12", 31003, 31301, "MAY 2014", "APR 2014");
    EXPECT_EQ(boxes(), std::vector<std::string>{question});
    EXPECT_EQ(testkit::read_file(file("MAB12044.Dbf")), april);
    EXPECT_EQ(testkit::read_file(file("MAB12044.CDX")), april_index);
    EXPECT_EQ(files_of('~'), std::vector<std::string>{});
    ui.shown.clear();
    ui.yes_no_answers = {true};
    run_export("AB12", 31003, 31301, "MAY 2014", "APR 2014");
    EXPECT_EQ(boxes(), std::vector<std::string>{question});
    EXPECT_EQ(read_dbf(file("MAB12044.Dbf")).size(), 0u);
}

// Another station is exporting the same month (a process holding the
// file's claim): this station is asked, and on No leaves the month's file
// as it is; once the other station is done the month is written again.
TEST_F(MrpPtrExport, AMonthAnotherStationIsExportingIsLeftAlone) {
    first_edition();
    run_export("AB12", 31003, 31301, "MAY 2014", "MAY 2014");
    const auto before = read_dbf(file("MAB12054.Dbf"));
    ASSERT_EQ(before.size(), 2u);
    ui.shown.clear();
    int ready[2], go[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(go), 0);
    const std::string name = dir.win() + "MAB12054.Dbf";
    const pid_t other = testkit::spawn([&] {
        transfer::OutputClaim claim;
        if (!claim.take({name})) return 1;
        char c = 'h';
        if (::write(ready[1], &c, 1) != 1 || ::read(go[0], &c, 1) != 1) return 2;
        return 0;
    });
    char c;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    // The earlier file is changed meanwhile by nobody but the other station.
    const auto stamp = std::filesystem::last_write_time(file("MAB12054.Dbf"));
    run_export("AB12", 31003, 31301, "MAY 2014", "MAY 2014");
    EXPECT_EQ(boxes(), (std::vector<std::string>{"yesno: " + name + " is being written on another computer.\r\nKeep Trying ?",
                                                 "error: Can not Create " + name}));
    EXPECT_EQ(std::filesystem::last_write_time(file("MAB12054.Dbf")), stamp);
    EXPECT_FALSE(exists(file("~MAB12054.Dbf")));
    c = 'g';
    ASSERT_EQ(::write(go[1], &c, 1), 1);
    EXPECT_EQ(testkit::wait_for(other), 0);
    for (int fd : {ready[0], ready[1], go[0], go[1]}) ::close(fd);

    ui.shown.clear();
    run_export("AB12", 31003, 31301, "MAY 2014", "MAY 2014");
    EXPECT_EQ(boxes(), std::vector<std::string>{written("MAB12054.Dbf", 2)});
    EXPECT_EQ(read_dbf(file("MAB12054.Dbf")), before);
    EXPECT_EQ(files_of('M'), (std::vector<std::string>{"MAB12054.CDX", "MAB12054.Dbf"}));
}

TEST_F(MrpPtrExport, SecondEditionPurchasesGoIntoTheRFile) {
    masters();
    old_table("C_PIHDR.DBF", {"PHSSR C 1 0", "PHSEQNO N 6 0", "PHDATE D 8 0", "SUPCD C 7 0", "BILLNO C 10 0"},
              {{{"PHSSR", Value("P")}, {"PHSEQNO", Value(7)}, {"PHDATE", date(2014, 5, 2)}, {"BILLNO", Value("X1")}},
               {{"PHSSR", Value("P")}, {"PHSEQNO", Value(8)}, {"PHDATE", date(2014, 6, 2)}, {"BILLNO", Value("X2")}}});
    make_tag("C_PIHDR.DBF", "PH_DT", "DTOS(PHDATE)+PHSSR+Padl(PHSEQNO,6,'0')");
    auto st = open("C_STOCK", Value(2));
    add(*st, {{"STSR", Value("P")},
              {"STSEQSR", Value("P")},
              {"STSEQNO", Value(7)},
              {"STDATE", date(2014, 5, 2)},
              {"PDCD", Value("P2")},
              {"BHNO", Value("B2")},
              {"SCHBASEQTY", Value(10.0)},
              {"SCHFREEQTY", Value(1.0)}});
    add(*st, {{"STSR", Value("I")},
              {"STSEQSR", Value("P")},
              {"STSEQNO", Value(7)},
              {"STDATE", date(2014, 5, 2)},
              {"PDCD", Value("P1")},
              {"BHNO", Value("B1")}});
    add(*st, {{"STSR", Value("P")},
              {"STSEQSR", Value("P")},
              {"STSEQNO", Value(8)},
              {"STDATE", date(2014, 6, 2)},
              {"PDCD", Value("P1")},
              {"BHNO", Value("B1")}});
    st->CLOSE();
    run_export("0042", 31032, 31401, "MAY 2014", "MAY 2014");
    EXPECT_EQ(boxes(), std::vector<std::string>{written("R0042054.Dbf", 1)});
    std::vector<DbfRow> rows = read_dbf(file("R0042054.Dbf"));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(row_text(rows[0], {"RET_CODE", "PROD_CODE", "PROD_NAME", "PACK_NAME", "COMP_CODE", "COMP_NAME",
                                 "BATCH_NUM", "EXP_DATE", "PUR_QTY", "FREE_QTY", "PTR", "PTR_INCVAT", "VAT_VALUE",
                                 "MRP", "MRP_INCVAT", "MRP_VALUE"}),
              "0042;P2;COFREX SYRUP;100ML;G02;BETA LABS;B2;2015-12-01;10.0;1.0;40.25;N;4.0;60.0;N;4.0");
    recordedkit::expect_recorded("mrpptr-qx", {file("R0042054.Dbf")});
}

TEST_F(MrpPtrExport, SecondEditionWithoutPurchaseHeadersWritesAnEmptyFile) {
    masters();
    open("C_STOCK", Value(2))->CLOSE();
    run_export("0042", 31032, 31401, "MAY 2014", "MAY 2014");
    EXPECT_EQ(boxes(), std::vector<std::string>{"info: No purchases found from 01/05/2014 to 31/05/2014.\r\nThe file "
                                                 "holds no rows."});
    EXPECT_EQ(read_dbf(file("R0042054.Dbf")).size(), 0u);
}

// A purchase line added by a program that left the stock index behind: the
// run says to index the stock ledger again and writes no month file, where
// it used to write the month without that line.
TEST_F(MrpPtrExport, StockLinesTheIndexDoesNotKnowStopTheRun) {
    first_edition();
    indexkit::behind_the_index("STOCK",
                               {{"STSR", Value("P")},
                                {"STSERIES", Value("B")},
                                {"STSEQNO", Value(2)},
                                {"STDATE", date(2014, 4, 15)},
                                {"STPDCODE", Value("P2")},
                                {"STBHNO", Value("B2")}},
                               0, "STOCK");
    run_export("AB12", 31003, 31301, "APR 2014", "MAY 2014");
    const std::vector<std::string> said = boxes();
    ASSERT_FALSE(said.empty());
    EXPECT_NE(said.front().find("STOCK"), std::string::npos) << said.front();
    EXPECT_NE(said.front().find("Run Indexing"), std::string::npos) << said.front();
    EXPECT_EQ(files_of('M'), std::vector<std::string>{});
}

// The stock ledger cut short by 60 bytes (a copy broken off): its index
// still names the last line, which the file no longer holds. The line is
// one of invoice B/2's, after a line the order check's sample passes over,
// so only the walk over the invoice's lines meets it. The run ends with one
// box naming the table and Indexing, and the month's file of an earlier run
// stays as it was.
TEST_F(MrpPtrExport, AStockLedgerCutShortEndsTheRunAndLeavesTheMonthsFile) {
    first_edition();
    run_export("AB12", 31003, 31301, "APR 2014", "APR 2014");
    ASSERT_EQ(boxes(), std::vector<std::string>{written("MAB12044.Dbf", 4)});
    ui.shown.clear();
    const std::string april = testkit::read_file(file("MAB12044.Dbf"));
    const std::string april_index = testkit::read_file(file("MAB12044.CDX"));
    {
        // Records 10 to 100: two more lines of B/2 (records 50 and 100)
        // among lines of a number without a header.
        auto st = open("STOCK", Value(2));
        for (long r = 10; r <= 100; ++r) {
            const bool b2 = r == 50 || r == 100;
            add(*st, {{"STSR", Value("P")},
                      {"STSERIES", Value(b2 ? "B" : "Z")},
                      {"STSEQNO", Value(b2 ? 2 : 9)},
                      {"STDATE", date(2014, 4, 15)},
                      {"STPDCODE", Value("P1")},
                      {"STBHNO", Value("B1")}});
        }
        st->CLOSE();
    }
    const std::string path = file("STOCK.DBF");
    std::filesystem::resize_file(path, std::filesystem::file_size(path) - 60);
    ::alarm(30);  // a walk that stays on one row never ends: the alarm ends the test
    run_export("AB12", 31003, 31301, "APR 2014", "APR 2014");
    ::alarm(0);
    EXPECT_EQ(boxes(), std::vector<std::string>{"error: MRP/PTR Data not Exported: STOCK.DBF: the index does not "
                                                "fit the table; run Indexing. MAB12044.Dbf was not written."});
    EXPECT_EQ(testkit::read_file(file("MAB12044.Dbf")), april);
    EXPECT_EQ(testkit::read_file(file("MAB12044.CDX")), april_index);
    EXPECT_EQ(files_of('~'), std::vector<std::string>{});
    ui.shown.clear();
    errors.clear();  // the damage reported as the table opened, and the one failed move
}

TEST_F(MrpPtrExport, BadInputGivesAMessageAndLeavesNoHalfWrittenFile) {
    first_edition();
    // An empty month (nothing saved yet): the window refuses and stays open.
    run_export("AB12", 31003, 31301, "", "MAY 2014");
    EXPECT_EQ(boxes(), std::vector<std::string>{"error: Empty Date"});
    Dialog open_win = robot->find(Match::cls("VRQMRPPTREXPORTSEP"));
    open_win.click("PUSHEXITBUTTON");
    EXPECT_EQ(open_windows("VRQMRPPTREXPORTSEP"), 0);
    EXPECT_TRUE(files_of('M').empty());
    ui.shown.clear();

    run_export("AB12", 31003, 31301, "MAY 2014", "MAY 2014");
    const auto before = read_dbf(file("MAB12054.Dbf"));
    ASSERT_EQ(before.size(), 2u);
    ui.shown.clear();

    // The stock lines cannot be read: the month's earlier file stays as it was.
    std::filesystem::remove(file("STOCK.DBF"));
    run_export("AB12", 31003, 31301, "MAY 2014", "MAY 2014");
    ASSERT_FALSE(errors.empty());
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_NE(boxes()[0].find("MAB12054.Dbf was not written"), std::string::npos) << boxes()[0];
    EXPECT_EQ(files_of('M'), (std::vector<std::string>{"MAB12054.CDX", "MAB12054.Dbf"}));
    EXPECT_EQ(read_dbf(file("MAB12054.Dbf")), before);
    ui.shown.clear();
    errors.clear();

    // The target cannot be written: "Can not Create", nothing left.
    std::filesystem::create_directory(file("~MAB12064.Dbf"));
    run_export("AB12", 31003, 31301, "JUN 2014", "JUN 2014");
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0], "error: Can not Create " + dir.win() + "MAB12064.Dbf\r\nAccess denied.");
    EXPECT_FALSE(exists(file("MAB12064.Dbf")));
}

}  // namespace

namespace {

// The company folder kept without its closing backslash: a run stopped by a
// missing stock table leaves no file of the month, finished or half-made.
TEST_F(MrpPtrExport, FailedRunsOfBothEditionsLeaveNoFileWhenTheFolderHasNoClosingBackslash) {
    first_edition();
    std::filesystem::remove(file("STOCK.DBF"));
    old_table("C_PIHDR.DBF", {"PHSSR C 1 0", "PHSEQNO N 6 0", "PHDATE D 8 0", "SUPCD C 7 0", "BILLNO C 10 0"},
              {{{"PHSSR", Value("P")}, {"PHSEQNO", Value(7)}, {"PHDATE", date(2014, 5, 2)}, {"BILLNO", Value("X1")}}});
    make_tag("C_PIHDR.DBF", "PH_DT", "DTOS(PHDATE)+PHSSR+Padl(PHSEQNO,6,'0')");
    std::string folder = dir.win();
    ASSERT_EQ(folder.back(), '\\');
    folder.pop_back();
    rt::settings().default_dir = folder;
    struct Case {
        const char* code;
        int first_level_item, export_item;
        char letter;
        const char* name;
    };
    const Case cases[] = {{"AB12", 31003, 31301, 'M', "MAB12054.Dbf"}, {"0042", 31032, 31401, 'R', "R0042054.Dbf"}};
    for (const Case& c : cases) {
        ui.shown.clear();
        errors.clear();
        run_export(c.code, c.first_level_item, c.export_item, "MAY 2014", "MAY 2014");
        ASSERT_EQ(boxes().size(), 1u) << c.name;
        EXPECT_NE(boxes()[0].find(std::string(c.name) + " was not written"), std::string::npos) << boxes()[0];
        EXPECT_EQ(files_of(c.letter), std::vector<std::string>{}) << c.name;
        // The refused run's window stays for the clerk to close.
        ASSERT_EQ(open_windows("VRQMRPPTREXPORTSEP"), 1) << c.name;
        robot->find(Match::cls("VRQMRPPTREXPORTSEP")).close();
    }
    rt::settings().default_dir = dir.win();
}

TEST_F(MrpPtrExport, FullProductWindowProposesTheMonthAndWritesTheSameFile) {
    first_edition();
    set_global("STARTFY"_sym, date(2014, 4, 1));
    set_global("ENDFY"_sym, date(2015, 3, 31));
    set_global("CURRENTDATE"_sym, date(2014, 5, 10));
    auto w = rt::create("VRQMRPPTREXPORT"_sym, {Value(main)});
    rt::send(*w, "SHOW"_sym, {Value("AB12")});
    Dialog d = robot->find(Match::cls("VRQMRPPTREXPORT"));
    EXPECT_EQ(d.window().caption(), "Export MRP/PTR Data To VRQ Files");
    // The default period: 26 April to 25 May; From is taken from the 1st of its month.
    EXPECT_EQ(rt::access(Value(&d.control("MDATEFROM")), "VALUE"_sym).date_value(), rt::ymd_to_day(2014, 4, 26));
    EXPECT_EQ(rt::access(Value(&d.control("MDATEUPTO")), "VALUE"_sym).date_value(), rt::ymd_to_day(2014, 5, 25));
    d.set("MDATEUPTO", "31/05/2014");
    d.click("PUSHOKBUTTON");
    EXPECT_EQ(boxes(), std::vector<std::string>{written("MAB12054.Dbf", 6)});
    // The same rows as the transfer edition's window gives for April and May.
    EXPECT_EQ(read_dbf(file("MAB12054.Dbf")).size(), 6u);
    EXPECT_FALSE(exists(file("VRQPTR.REP")));  // nothing kept between runs
}

}  // namespace

namespace {

// The names of the entries of a zip archive as the system's unzip lists them.
std::string mrpptr_zip_entries(const std::string& zip) {
    std::string out;
    FILE* p = popen(("unzip -Z1 '" + zip + "' 2>&1").c_str(), "r");
    if (!p) return out;
    char buf[512];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
    return out;
}

// Stockist codes of one to four characters, typed at the prompt (and so
// held padded to 15), for each edition: the export names the month's price
// file with the code brought to four by "0" on the left, the viewer of the
// menu shows that file and the transfer window packs it; no name holds a
// blank.
TEST_F(MrpPtrExport, StockistCodesOfOneToFourCharactersNameTheFileTheViewerAndTheTransferFind) {
    first_edition();
    open("C_STOCK", Value(2))->CLOSE();  // the second edition's month without purchase headers
    const std::optional<os::Drive> q_before = os::drive('Q');
    os::set_drive('Q', dir.file("target"), os::DriveType::Fixed);
    std::filesystem::create_directories(dir.file("target"));
    const struct {
        const char* code;
        const char* stem;
    } codes[] = {{"7", "0007054"}, {"12", "0012054"}, {"A12", "0A12054"}, {"AB12", "AB12054"}};
    const struct {
        char letter;
        int menu, export_item, view_item, transfer_item;
        const char* footer;
    } editions[] = {{'M', 31003, 31301, 31302, 31303, "Total ->    2"}, {'R', 31032, 31401, 31402, 31403, "Total ->    0"}};
    for (const auto& e : editions)
        for (const auto& c : codes) {
            SCOPED_TRACE(std::string(1, e.letter) + " '" + c.code + "'");
            ui.shown.clear();
            run_export(c.code, e.menu, e.export_item, "MAY 2014", "MAY 2014");
            // The second edition's month has no purchases: the run says so.
            if (e.letter == 'R')
                EXPECT_EQ(boxes(), std::vector<std::string>{"info: No purchases found from 01/05/2014 to 31/05/2014."
                                                            "\r\nThe file holds no rows."});
            else
                EXPECT_EQ(boxes(), std::vector<std::string>{written(std::string("M") + c.stem + ".Dbf", 2)});
            ui.shown.clear();
            const std::string name = std::string(1, e.letter) + c.stem + ".Dbf";
            EXPECT_TRUE(exists(file(name))) << name;
            for (const std::string& f : files_of(e.letter)) EXPECT_EQ(f.find(' '), std::string::npos) << "'" << f << "'";

            frame().choose_menu(e.view_item);
            Dialog v = robot->find(Match::cls("VIEWFILEWINDOWSEP"));
            v.set("MTRANDATE", "05/2014");
            v.click("PBSHOW");
            EXPECT_EQ(boxes(), std::vector<std::string>{});
            auto& g = dynamic_cast<gui::BBROWSER&>(v.control("MSERVERBROWSER"));
            if (!g.open_columns().empty()) {
                EXPECT_EQ(rt::string_or_empty(g.open_columns()[0]->footer), e.footer);
            }
            v.click("DESTROY");

            frame().choose_menu(e.transfer_item);
            Dialog t = robot->find(Match::cls("PARAMETERDATAWINDOW"));
            t.set("MTRANDATE", "05/2014");
            t.select("DRIVEL", "Q");
            // The second edition's file holds no rows: the transfer asks first, and is told to send it.
            if (e.letter == 'R') ui.yes_no_answers = {true};
            t.click("PUSHOKBUTTON");
            std::vector<std::string> told;
            if (e.letter == 'R') told.push_back("yesno: The files of 05/2014 hold no prices. Send them anyway?");
            told.push_back("info: Completed\r\nThe archive " + std::string(c.stem) + e.letter + ".zip is in Q:\\VRQDATA.");
            EXPECT_EQ(boxes(), told);
            if (t.window().alive()) t.click("PUSHEXITBUTTON");
            const std::string zip = dir.file("target/VRQDATA/" + std::string(c.stem) + e.letter + ".zip");
            EXPECT_EQ(mrpptr_zip_entries(zip), name + "\n");
            std::filesystem::remove_all(file(name));
            std::filesystem::remove_all(file(std::string(1, e.letter) + c.stem + ".CDX"));
        }
    if (q_before)
        os::set_drive('Q', q_before->root, q_before->type);
    else
        os::set_drive('Q', "");
}

}  // namespace

namespace {

// A disk that fills during the run: while the table is made, while its
// index is made, while the rows go in. Each run ends in a message, leaves
// neither the month's file nor its working file (the earlier file of the
// month stays as it was) and the next run on a free disk writes the month.
TEST_F(MrpPtrExport, FullDiskEndsTheRunWithAMessageAndLeavesNoHalfFile) {
    first_edition();
    // Thirty more lines on invoice A/1 of 1 April: a file of some 9 KB; the
    // table's header and its index take about 3 KB.
    auto st = open("STOCK", Value(2));
    for (int i = 0; i < 30; ++i)
        add(*st, {{"STSR", Value("P")},
                  {"STSERIES", Value("A")},
                  {"STSEQNO", Value(1)},
                  {"STDATE", date(2014, 4, 1)},
                  {"STPDCODE", Value("P2")},
                  {"STBHNO", Value("B2")}});
    st->CLOSE();
    run_export("AB12", 31003, 31301, "MAY 2014", "MAY 2014");
    const auto may = read_dbf(file("MAB12054.Dbf"));
    ASSERT_EQ(may.size(), 2u);
    ASSERT_EQ(boxes(), std::vector<std::string>{written("MAB12054.Dbf", 2)});
    const struct {
        const char* what;
        rlim_t limit;
        const char* last_box;
    } cases[] = {
        {"the table's header", 300, "error: Can not Create "},
        {"the index", 1500, "error: Can not Create "},
        {"the rows", 4096, "error: MRP/PTR Data not Exported: Can not Write "},
    };
    // The refused run keeps its window and the months chosen in it: its OK
    // once the disk has room writes the months.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ui.shown.clear();
        errors.clear();
        const auto before = read_dbf(file("MAB12054.Dbf"));
        {
            FileSizeLimit full(c.limit);
            run_export("AB12", 31003, 31301, "APR 2014", "MAY 2014");
        }
        ASSERT_FALSE(boxes().empty());
        EXPECT_EQ(boxes().back().rfind(c.last_box + std::string(), 0), 0u) << boxes().back();
        EXPECT_NE(boxes().back().find("MAB12054.Dbf"), std::string::npos) << boxes().back();
        EXPECT_EQ(boxes().back().substr(boxes().back().size() - 19), "\r\nThe disk is full.") << boxes().back();
        EXPECT_EQ(files_of('M'), (std::vector<std::string>{"MAB12054.CDX", "MAB12054.Dbf"}));
        EXPECT_EQ(read_dbf(file("MAB12054.Dbf")), before);
        ASSERT_EQ(open_windows("VRQMRPPTREXPORTSEP"), 1);
        Dialog d = robot->find(Match::cls("VRQMRPPTREXPORTSEP"));
        EXPECT_EQ(d.text("DATEFROM"), "APR 2014");
        EXPECT_EQ(d.text("DATEUPTO"), "MAY 2014");
        ui.shown.clear();
        d.click("PUSHOKBUTTON");
        EXPECT_EQ(boxes(), std::vector<std::string>{written("MAB12054.Dbf", 36)});
        EXPECT_EQ(read_dbf(file("MAB12054.Dbf")).size(), 36u);
        EXPECT_EQ(open_windows("VRQMRPPTREXPORTSEP"), 0);
    }
    EXPECT_NE(read_dbf(file("MAB12054.Dbf")), may);
}

}  // namespace
