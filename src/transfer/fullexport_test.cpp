// The full products' VRQ export window driven from the main window's
// commands: a month of first-edition sales of every group and a period of
// purchases, read back by python3-dbfread against rows worked out by hand.
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "platform/gui/control.h"
#include "platform/gui/grid.h"
#include "platform/gui/winconst.h"
#include "platform/os/config.h"
#include "transfer/testkit.h"
#include "transfer/windows/vrqexport.h"
#include "transfer/vrqtestkit.h"

using namespace vrqtest;
using gui::test::Dialog;
using gui::test::Match;

namespace {

// Reads in binary so that two exports can be compared byte for byte. A file that cannot be opened
// gives an empty string, so an equality means something only for a file already known to exist.
std::string bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The fixture keeps one main window and one robot per test: a command goes to the main window, and
// the robot finds the window it opened and works its controls. Each test fills the tables it needs
// before it opens an export.
class FullExport : public VrqFixture {
protected:
    std::unique_ptr<gui::test::Robot> robot;
    rt::Ref<transfertest::TESTTRANSFERMAIN> main;

    // The order matters: the base fixture comes first, and static_class() is called for its effect
    // alone, so that the class is known before rt::create asks for it by name.
    void SetUp() override {
        VrqFixture::SetUp();
        transfertest::TESTTRANSFERMAIN::static_class();
        robot = std::make_unique<gui::test::Robot>();
        main = rt::ref_cast<transfertest::TESTTRANSFERMAIN>(rt::create("TESTTRANSFERMAIN"_sym, {Value()}));
        rt::send(*main, "SHOW"_sym);
        GOMAINWINDOW = Value(main);
        // A fixed date keeps the proposed periods independent of the day the tests run: 10 April
        // less 28 days is 13 March, so sales propose 03/2024, and purchases propose 26 March to 25
        // April.
        set_global("CURRENTDATE"_sym, date(2024, 4, 10));
        // Two characters on purpose: the rows must carry "12" as it is, while the file names must
        // carry "0012". The public is released again in TearDown.
        rt::dyn::set_public("GCSTOCKIST"_sym, Value("12"));
    }

    // Undoes SetUp from the top down: the window is destroyed only if a test has not done so
    // already, its reference is dropped before the robot goes, and the base fixture is taken down
    // last.
    void TearDown() override {
        rt::dyn::release_public("GCSTOCKIST"_sym);
        if (main && !main->destroyed()) main->destroy_window();
        main = nullptr;
        robot.reset();
        VrqFixture::TearDown();
    }

    // The sales and the purchase command both open a window of this class, so the class does not
    // tell which one came up; the tests check the caption for that.
    Dialog open_export(const char* command) {
        rt::send(*main, rt::Symbol(command));
        return robot->find(Match::cls("VRQEXPORTFILES"));
    }

    // A document header for any of the three invoice tables, which share these field names. An
    // empty customer makes a document without one.
    static Row head(const char* series, int no, Value day, const char* customer) {
        return Row{{"SISERIES", Value(series)}, {"SINO", Value(no)}, {"SIDATE", day}, {"SISTOCKIST", Value(customer)}};
    }
    // A stock line is tied to its header by kind, series, number and date: kind C belongs to
    // CMHDR, S to SIHDR and A to SI2HDR. The discount is 10 on every line, so the None expected
    // under DISCOUNTS shows that the unticked box kept it out.
    static Row line(const char* kind, const char* series, int no, Value day, const char* product, const char* batch,
                    double qty, double free, double rate, const char* tax) {
        return Row{{"STSR", Value(kind)},   {"STSERIES", Value(series)},  {"STSEQNO", Value(no)},
                   {"STDATE", day},         {"STPDCODE", Value(product)}, {"STBHNO", Value(batch)},
                   {"STQTYIN", Value(qty)}, {"STFREEQTY", Value(free)},   {"STDISCOUNT", Value(10)},
                   {"STRATE", Value(rate)}, {"STTXSEQNO", Value(tax)}};
    }

    // March 2024 of the three invoice kinds: documents on the first and the
    // last day, one on each side of the month (29 February of the leap
    // year, 1 April), a cancelled one, two live documents A/6 of different
    // days, a document without customer, a product of every group and one
    // the product master does not know.
    void month() {
        // Both headers A/6 share series and number, so only the date can pair them with their
        // lines: P1 of 5 March must go to C001 and P2 of 6 March to C002.
        rows("CMHDR", {head("A", 1, date(2024, 3, 1), "C001"), head("A", 2, date(2024, 2, 29), "C001"),
                       head("A", 3, date(2024, 3, 31), ""), head("A", 4, date(2024, 4, 1), "C001"),
                       head("A", 6, date(2024, 3, 5), "C001"), head("A", 6, date(2024, 3, 6), "C002")});
        deleted_rows("CMHDR", {head("A", 5, date(2024, 3, 10), "C001")});
        rows("SIHDR", {head("B", 7, date(2024, 3, 20), "C002")});
        rows("SI2HDR", {head("D", 2, date(2024, 3, 15), "C001")});
        // Ten live lines, of which A/2 (29 February) and A/4 (1 April) fall outside March, leaving
        // the eight rows expected. The first line has 20 pieces and 5.25 free: the fraction 0.25
        // comes off the quantity, giving 19.75, and 5.25 stands under FREE_UNITS.
        rows("STOCK", {line("C", "A", 1, date(2024, 3, 1), "P1", "B1", 20, 5.25, 12.5, "T1"),
                       line("C", "A", 1, date(2024, 3, 1), "P2", "B2", 3, 0, 40, "T2"),
                       line("C", "A", 2, date(2024, 2, 29), "P1", "B1", 7, 0, 12, "T1"),
                       line("C", "A", 3, date(2024, 3, 31), "P2", "B2", 1, 0, 41, "T2"),
                       line("C", "A", 4, date(2024, 4, 1), "P2", "B2", 8, 0, 40, "T2"),
                       line("C", "A", 6, date(2024, 3, 5), "P1", "B1", 2, 0, 12, "T1"),
                       line("C", "A", 6, date(2024, 3, 6), "P2", "B2", 4, 0, 40, "T2"),
                       line("S", "B", 7, date(2024, 3, 20), "P3", "", 6, 0, 30, ""),
                       line("S", "B", 7, date(2024, 3, 20), "P9", "", 1, 0, 5, ""),
                       line("A", "D", 2, date(2024, 3, 15), "P1", "B1", 10, 0, 12.5, "T2")});
        // The line of the cancelled A/5 is deleted along with its header. Its quantity of 50
        // occurs nowhere else, so it would stand out if it reached the file.
        deleted_rows("STOCK", {line("C", "A", 5, date(2024, 3, 10), "P1", "B1", 50, 0, 12, "T1")});
    }

    // The expected rows are read by position: the values stand in the order of these names, parted
    // by "|", with None for a number or date left empty. A column added here shifts every expected
    // row.
    static constexpr const char* kTrans =
        "STK_CODE,CUST_CODE,PROD_CODE,TRAN_DATE,INV_NUM,BATCH_NUM,EXP_DATE,QTY,FREE_UNITS,DISCOUNTS,SALE_PRICE,"
        "SALE_TAX,TRAN_TYPE";
    static constexpr const char* kProducts = "STK_CODE,COMP_CODE,COMP_NAME,PROD_CODE,PROD_NAME,PACK_NAME,PRICE";
    static constexpr const char* kCustomers =
        "STK_CODE,CUST_CODE,CUST_NAME,CUST_ADD,CUST_ADD1,CUST_ADD2,CITY,STATE,ZIP,TEL";
};

// One run through the main window's commands: export March, read its three files, view them, then
// export February and see that March is untouched. The later steps build on the files of the
// earlier ones.
TEST_F(FullExport, SalesMonthOfEveryGroupThroughTheMainWindowCommand) {
    month();
    Dialog d = open_export("VRQEXPORTSALESFILES");
    EXPECT_EQ(d.window().caption(), "Export Sales Data To VRQ Files");
    EXPECT_EQ(d.text("MDATEFROM"), "03/2024");  // 10 April less 28 days
    // Free scheme and address; the telephone box alone would add nothing.
    d.click("TRANSFRQTY");
    d.click("TRANSADDR");
    d.click("PUSHOKBUTTON");
    EXPECT_FALSE(d.is_open());
    // The folder is shown without its closing separator, directly before the colon, so the last
    // character is cut off.
    const std::string folder = dir.win().substr(0, dir.win().size() - 1);
    ASSERT_EQ(ui.shown.size(), 1u);
    // The box counts data rows only, while the closing row's count includes itself: 8 rows of
    // sales are closed by 9, 4 products by 5 and 3 customers by 4.
    EXPECT_EQ(ui.shown[0].text, "Written in " + folder +
                                    ":\r\nS0012034.Dbf: 8 rows\r\nP0012034.Dbf: 4 rows\r\nC0012034.Dbf: 3 rows");
    // Emptied here so that the check for no boxes after PBSHOW speaks of the viewer alone.
    ui.shown.clear();
    // The code "12" padded with zeros in the names, as it is in the rows.
    // Kinds C, S, A in turn, by date; each A/6 takes its own day's line;
    // QTY is 20 less the free quantity's fraction; no discount asked for.
    EXPECT_EQ(dbfread(file("S0012034.Dbf"), kTrans),
              (std::vector<std::string>{
                  "12|C001|P1|2024-03-01|CA000001|B1|032027|19.75|5.25|None|12.5|5.0|SO",
                  "12|C001|P2|2024-03-01|CA000001|B2||3.0|0.0|None|40.0|4.0|SO",
                  "12|C001|P1|2024-03-05|CA000006|B1|032027|2.0|0.0|None|12.0|5.0|SO",
                  "12|C002|P2|2024-03-06|CA000006|B2||4.0|0.0|None|40.0|4.0|SO",
                  "12||P2|2024-03-31|CA000003|B2||1.0|0.0|None|41.0|4.0|SO",
                  "12|C002|P3|2024-03-20|SB000007|||6.0|0.0|None|30.0|0.0|SO",
                  "12|C002|P9|2024-03-20|SB000007|||1.0|0.0|None|5.0|0.0|SO",
                  "12|C001|P1|2024-03-15|AD000002|B1|032027|10.0|0.0|None|12.5|4.0|SO",
                  "9999|         9||None||||None|None|None|None|None|",
              }));
    // One row for each product sold, not for each line. P9, which the product master lacks, still
    // gets a row, with company and name blank, so that every code in the sales file is found here.
    EXPECT_EQ(dbfread(file("P0012034.Dbf"), kProducts),
              (std::vector<std::string>{
                  "12|G01|Alpha Pharma|P1|PARACETAMOL 500|10X10|0.0", "12|G02|Beta Labs|P2|COUGH SYRUP|100ML|0.0",
                  "12|G03|Gamma Foods|P3|RICE BRAN|1KG|0.0", "12|||P9|||0.0", "9999|||         5|||None"}));
    // The document without a customer, A/3, adds a row with a blank code; its state is filled in
    // all the same.
    EXPECT_EQ(
        dbfread(file("C0012034.Dbf"), kCustomers),
        (std::vector<std::string>{
            "12|C001|CITY MEDICALS|12 MG ROAD|NEAR BUS STAND|WARD 4|KOCHI|KERALA|682001|0484-222333",
            "12|C002|RURAL STORES||||ALUVA|KERALA|683101|0484-111", "12|||||||KERALA||", "9999|         4||||||||"}));

    // The full products' viewer shows the month's transactions without the
    // closing row.
    rt::send(*main, "VIEWSALESTRANSFILE"_sym);
    Dialog v = robot->find(Match::cls("VIEWFILEWINDOW"));
    EXPECT_EQ(v.window().caption(), "Sales Transaction File");
    v.click("PBSHOW");
    EXPECT_TRUE(ui.shown.empty());
    // The cast to a reference throws if the control is of another class, which fails the test at
    // this point rather than at a later use.
    auto& grid = dynamic_cast<gui::BBROWSER&>(v.control("MSERVERBROWSER"));
    ASSERT_FALSE(grid.open_columns().empty());
    // The footer gives 8 and not 9, which shows that the closing row was left out of the grid.
    EXPECT_EQ(rt::string_or_empty(grid.open_columns()[0]->footer), "Total ->    8");
    v.click("DESTROY");

    // February of the leap year runs to the 29th; March stays as it was.
    const std::string march = bytes(file("S0012034.Dbf"));
    Dialog feb = open_export("VRQEXPORTSALESFILES");
    // The month typed as a user types it, and the edit left.
    feb.set("MDATEFROM", "022024");
    feb.type("\t");
    feb.click("PUSHOKBUTTON");
    // Only A/2 of 29 February qualifies, with its 7 pieces. The closing count is 2, the one row
    // and itself, and stands under CUST_CODE.
    EXPECT_EQ(dbfread(file("S0012024.Dbf"), "CUST_CODE,PROD_CODE,TRAN_DATE,INV_NUM,QTY"),
              (std::vector<std::string>{"C001|P1|2024-02-29|CA000002|7.0", "         2||None||None"}));
    EXPECT_EQ(bytes(file("S0012034.Dbf")), march);
}

// The first purchase lies before the proposed start and the second a day after the end, so the
// files show both the widened start and the unchanged end of the range.
TEST_F(FullExport, PurchasePeriodWidenedToTheFirstOfItsMonth) {
    rows("ACCOUNT", {{{"ACISNO", Value("S001")}, {"ACNAME", Value("PHARMA DISTRIBUTORS")}},
                     {{"ACISNO", Value("S002")}, {"ACNAME", Value("LAB SUPPLY CO")}}});
    rows("PURMAS", {{{"PMNAME", Value("EXCISE")}, {"PMEXFLAG", Value("E")}}});
    // The purchase of 2 March gets in only because the start moves from 26 March to 1 March. The
    // one of 26 April, bill LATE, must stay out. The type is spelt "Excise" here and "EXCISE" in
    // PURMAS.
    rows("PIHDR", {{{"PISERIES", Value("A")},
                    {"PISEQNO", Value(1)},
                    {"PIDATE", date(2024, 3, 2)},
                    {"PISPCD", Value("S001")},
                    {"PIPMNAME", Value("Excise")},
                    {"PIINVNO", Value("INV-77")}},
                   {{"PISERIES", Value("A")},
                    {"PISEQNO", Value(2)},
                    {"PIDATE", date(2024, 4, 26)},
                    {"PISPCD", Value("S002")},
                    {"PIINVNO", Value("LATE")}}});
    // The figures expected of the first line: 10 bought plus 2 free make 12 units, and the rate
    // 8.50 plus 0.75 makes a price of 9.25.
    rows("STOCK", {{{"STSR", Value("P")},
                    {"STSERIES", Value("A")},
                    {"STSEQNO", Value(1)},
                    {"STDATE", date(2024, 3, 2)},
                    {"STPDCODE", Value("P1")},
                    {"STBHNO", Value("B1")},
                    {"STQTYIN", Value(10)},
                    {"STFREEQTY", Value(2)},
                    {"STRATE", Value(8.5)},
                    {"STEXTDON", Value(0.75)}},
                   {{"STSR", Value("P")},
                    {"STSERIES", Value("A")},
                    {"STSEQNO", Value(2)},
                    {"STDATE", date(2024, 4, 26)},
                    {"STPDCODE", Value("P3")},
                    {"STQTYIN", Value(9)},
                    {"STRATE", Value(20)}}});
    // A return within the range, under a lower-case series. It comes out as type R, with its
    // number 3 as the bill number, and the detail row below repeats series, kind, number and date
    // to belong to it.
    rows("CR2HDR", {{{"CHSERIES", Value("t")},
                     {"CHSSR", Value("X")},
                     {"CHSEQNO", Value(3)},
                     {"CHDATE", date(2024, 4, 12)},
                     {"CHSTOCKIST", Value("S002")}}});
    rows("CR2DTL", {{{"CDSERIES", Value("t")},
                     {"CDSSR", Value("X")},
                     {"CDSEQNO", Value(3)},
                     {"CDDATE", date(2024, 4, 12)},
                     {"CDPDCODE", Value("P2")},
                     {"CDBHNO", Value("B2")},
                     {"CDQTY", Value(2)},
                     {"CDPRICE", Value(30)}}});
    Dialog d = open_export("VRQEXPORTPURCHFILES");
    EXPECT_EQ(d.window().caption(), "Export Purchase Data To VRQ Files");
    // 26 March to 25 April proposed; OK starts the range on 1 March.
    EXPECT_EQ(rt::access(Value(&d.control("MDATEFROM")), "VALUE"_sym).date_value(), rt::ymd_to_day(2024, 3, 26));
    // The end date is not widened: it stays at 25 April, which keeps out the purchase of the 26th.
    EXPECT_EQ(rt::access(Value(&d.control("MDATEUPTO")), "VALUE"_sym).date_value(), rt::ymd_to_day(2024, 4, 25));
    d.click("PUSHOKBUTTON");
    EXPECT_FALSE(d.is_open());
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "Written in " + dir.win().substr(0, dir.win().size() - 1) +
                                    ":\r\nT0012044.Dbf: 2 rows\r\nD0012044.Dbf: 2 rows");
    ui.shown.clear();
    // Named by the UpTo month, the code brought to four by "0" on the left.
    EXPECT_EQ(dbfread(file("T0012044.Dbf"), "STKCODE,PRODCD,TRANDATE,BILLNO,BATCHNO,TRANTYPE,UNITS,PRICE"),
              (std::vector<std::string>{"12|P1|2024-03-02|INV-77|B1|P|12|9.25", "12|P2|2024-04-12|3|B2|R|2|30.0",
                                        "9999|           3|None||||None|None"}));
    // The source is the supplier's name from ACCOUNT, not its code. LAB SUPPLY CO appears with P2
    // through the return only; its late purchase of P3 leaves no trace.
    EXPECT_EQ(dbfread(file("D0012044.Dbf"), "STKCODE,SOURCECD,PRODCD"),
              (std::vector<std::string>{"12|PHARMA DISTRIBUTORS|P1", "12|LAB SUPPLY CO|P2", "9999||           3"}));

    // The full products' viewer and transfer of April find the files under
    // those names and pack them into an archive named the same way.
    set_global("CURRENTDATE"_sym, date(2024, 5, 10));  // proposes April
    auto v = rt::create("VIEWFILEWINDOW"_sym, {Value(main)});
    rt::send(*v, "SHOW"_sym, {Value("T"), Value("Purchase Transaction File")});
    Dialog view = robot->find(Match::cls("VIEWFILEWINDOW"));
    view.click("PBSHOW");
    // Each box the viewer showed becomes a failure that carries its text, which tells more than a
    // count would.
    for (const auto& b : ui.shown) ADD_FAILURE() << b.text;
    view.click("DESTROY");
    std::filesystem::create_directories(dir.file("drive_t"));
    const std::optional<os::Drive> t_before = os::drive('T');
    os::set_drive('T', dir.file("drive_t"), os::DriveType::Fixed);
    auto transfer = rt::create("TRANSFERFILESVRQ"_sym);
    // The two flags are sale and purchase; the second alone chooses the purchase files.
    rt::send(*transfer, "SHOW"_sym, {Value(main), Value(false), Value(true)});
    Dialog t = robot->find(Match::any().caption("Transfer Purchase Data To VRQ"));
    t.select("DRIVEL", "T");
    t.click("PUSHOKBUTTON");
    ASSERT_FALSE(ui.shown.empty());
    EXPECT_EQ(ui.shown.back().text, "Completed\r\nThe archive 0012044P.zip is in T:\\VRQDATA.");
    if (t.is_open()) t.click("PUSHEXITBUTTON");
    // Names come one to a line in the order they were packed, T before D, and with the extension
    // in capitals although the files on disk end in ".Dbf".
    EXPECT_EQ(run("unzip -Z1 '" + dir.file("drive_t/VRQDATA/0012044P.zip") + "'"), "T0012044.DBF\nD0012044.DBF\n");
    // Puts drive T back to the root and type it had, or to an empty root if there was no such
    // drive.
    if (t_before)
        os::set_drive('T', t_before->root, t_before->type);
    else
        os::set_drive('T', "");
}

TEST_F(FullExport, EmptyDatesKeepTheWindowOpenAndWriteNothing) {
    struct Case {
        const char* command;
        const char* control;
        const char* message;
    };
    // The purchase window has two dates, so each is emptied in a case of its own while the other
    // keeps its proposed value.
    for (const Case& c : {Case{"VRQEXPORTSALESFILES", "MDATEFROM", "Enter Transfer Date"},
                          Case{"VRQEXPORTPURCHFILES", "MDATEFROM", "Empty Date"},
                          Case{"VRQEXPORTPURCHFILES", "MDATEUPTO", "Empty Date"}}) {
        ui.shown.clear();
        Dialog d = open_export(c.command);
        // The empty date is assigned to the control's value directly, with no typing, so the check
        // made on OK is what gets tested.
        rt::assign(Value(&d.control(c.control)), "VALUE"_sym, Value::empty_date());
        d.click("PUSHOKBUTTON");
        EXPECT_TRUE(d.is_open()) << c.command << " " << c.control;
        ASSERT_EQ(ui.shown.size(), 1u) << c.command;
        EXPECT_EQ(ui.shown[0].text, c.message);
        // Closed in each round because open_export looks for the window by class and could
        // otherwise find the one left from the round before.
        d.click("PUSHEXITBUTTON");
    }
    // The names that the proposed periods, March for sales and April for purchases, would have
    // given the files.
    for (const char* f : {"S0012034.Dbf", "T0012044.Dbf"}) EXPECT_FALSE(std::filesystem::exists(file(f))) << f;
}

}  // namespace
