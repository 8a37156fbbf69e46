// The sales months of both editions written into the VRQ files, checked
// against values worked out by hand from the transfer's rules and read back
// by an independent DBF reader; the month lengths; bad input.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>

#include "core/tabletools.h"
#include "platform/os/paths.h"
#include "platform/runtime/settings.h"
#include "transfer/lastmonthkit.h"
#include "transfer/vrqtestkit.h"
#include "transfer/vrqwork.h"

using namespace vrqtest;

namespace {

class VrqSales : public VrqFixture {
protected:
    vrq::SalesRequest march(const std::string& groups = "/G01/G02/") {
        return vrq::SalesRequest{"A12", rt::ymd_to_day(2024, 3, 17), true, true, true, groups};
    }

    static constexpr const char* kTransFields =
        "STK_CODE,CUST_CODE,PROD_CODE,TRAN_DATE,INV_NUM,BATCH_NUM,EXP_DATE,QTY,FREE_UNITS,DISCOUNTS,SALE_PRICE,SALE_"
        "TAX,TRAN_TYPE";
};

TEST_F(VrqSales, FirstEditionMonthGivesTheRowsOfTheRules) {
    first_edition_month();
    int32_t upto = 0;
    StepLog log;
    ASSERT_TRUE(vrq::export_sales_kn(march(), upto, log.steps()));
    EXPECT_EQ(upto, rt::ymd_to_day(2024, 3, 31));
    // The user is told where the month went and the rows of each file.
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].kind, "info");
    EXPECT_EQ(ui.shown[0].text, written({{"S0A12034.Dbf", 5}, {"P0A12034.Dbf", 2}, {"C0A12034.Dbf", 3}}));
    // The run ends by saying so in its progress window.
    ASSERT_EQ(log.lines.size(), 7u);
    EXPECT_EQ(log.lines.front(), "1/7 Please Wait: Creating Files...");
    EXPECT_EQ(log.lines.back(), "7/7 Sales Export Transaction Detail: Completed !");
    // Wholesale, then distribution, then the third kind, each by date. The
    // charged quantity of 20 with 5.25 free is 19.75; the return line, the
    // cancelled invoice, the invoices of 29/02 and 01/04 and the product of
    // G03 give no row; the two invoices B/7 each take their own line.
    const std::vector<std::string> expect = {
        "A12|C001|P1|2024-03-01|CA000001|B1|032027|19.75|5.25|10|12.5|5.0|SO",
        "A12||P2|2024-03-31|CA000003|B2||3.0|0.0|0|40.0|4.0|SO",
        "A12|C001|P1|2024-03-10|SB000007|B1|032027|2.0|0.0|0|11.0|5.0|SO",
        "A12|C002|P2|2024-03-20|SB000007|B2||1.0|0.0|0|41.0|4.0|SO",
        "A12|C002|P1|2024-03-15|AC000009|B1|032027|0.0|3.0|0|12.5|5.0|SO",
        "9999|         6||None||||None|None|None|None|None|",
    };
    EXPECT_EQ(dbfread(file("S0A12034.Dbf"), kTransFields), expect);
    EXPECT_EQ(dbfread(file("P0A12034.Dbf"), "STK_CODE,COMP_CODE,COMP_NAME,PROD_CODE,PROD_NAME,PACK_NAME,PRICE"),
              (std::vector<std::string>{"A12|G01|Alpha Pharma|P1|PARACETAMOL 500|10X10|0.0",
                                        "A12|G02|Beta Labs|P2|COUGH SYRUP|100ML|0.0", "9999|||         3|||None"}));
    EXPECT_EQ(
        dbfread(file("C0A12034.Dbf"), "STK_CODE,CUST_CODE,CUST_NAME,CUST_ADD,CUST_ADD1,CUST_ADD2,CITY,STATE,ZIP,TEL"),
        (std::vector<std::string>{
            "A12|C001|CITY MEDICALS|12 MG ROAD|NEAR BUS STAND|WARD 4|KOCHI|KERALA|682001|0484-222333",
            "A12|||||||KERALA||", "A12|C002|RURAL STORES||||ALUVA|KERALA|683101|0484-111", "9999|         4||||||||"}));
    // Each month file has its index beside it.
    EXPECT_TRUE(core::file_exists(dir.win() + "P0A12034.CDX"));
    EXPECT_TRUE(core::file_exists(dir.win() + "C0A12034.CDX"));
    expect_recorded("vrq-sales-kn");
}

// The rows a run says it added are told only when each file's header agrees
// (the rows and the closing row): a count that the files do not bear out
// gives way to the rows read back from them.
TEST_F(VrqSales, TheRowsToldAreTheRowsOnDisk) {
    first_edition_month();
    int32_t upto = 0;
    ASSERT_TRUE(vrq::export_sales_kn(march(), upto, {}));
    const vrq::PeriodFiles files(dir.win(), {{"S0A12034.Dbf", "STK_CODE"_sym},
                                             {"P0A12034.Dbf", "STK_CODE"_sym},
                                             {"C0A12034.Dbf", "STK_CODE"_sym}});
    const std::string on_disk = written({{"S0A12034.Dbf", 5}, {"P0A12034.Dbf", 2}, {"C0A12034.Dbf", 3}});
    const std::vector<std::vector<long>> cases = {{}, {5, 2, 3}, {6, 2, 3}, {4, 1, 0}, {5, -1, 30}, {0, 0, 0}};
    for (const std::vector<long>& said : cases)
        EXPECT_EQ(files.written_text(said), on_disk) << ::testing::PrintToString(said);
}

TEST_F(VrqSales, OptionsOffLeaveFreeDiscountAndAddressEmpty) {
    first_edition_month();
    vrq::SalesRequest r = march("/G01/");
    r.free_qty = r.discount = r.address = false;
    int32_t upto = 0;
    ASSERT_TRUE(vrq::export_sales_kn(r, upto, {}));
    EXPECT_EQ(dbfread(file("S0A12034.Dbf"), "CUST_CODE,PROD_CODE,QTY,FREE_UNITS,DISCOUNTS"),
              (std::vector<std::string>{"C001|P1|19.75|None|None", "C001|P1|2.0|None|None", "C002|P1|0.0|None|None",
                                        "         4||None|None|None"}));
    EXPECT_EQ(dbfread(file("C0A12034.Dbf"), "CUST_CODE,CUST_ADD,CITY,TEL"),
              (std::vector<std::string>{"C001||KOCHI|", "C002||ALUVA|", "         3|||"}));
    expect_recorded("vrq-sales-kn-options-off");
}

// A run of no group writes the files with their closing rows only and says
// so, at its end and in its last step: the second run, over files that hold
// no rows either, asks nothing.
TEST_F(VrqSales, NoGroupChosenWritesOnlyClosingRowsAndSaysSo) {
    first_edition_month();
    for (const char* groups : {"", "/"}) {
        int32_t upto = 0;
        ui.shown.clear();
        StepLog log;
        ASSERT_TRUE(vrq::export_sales_kn(march(groups), upto, log.steps())) << groups;
        for (const char* f : {"S0A12034.Dbf", "C0A12034.Dbf"})
            EXPECT_EQ(dbfread(file(f), "STK_CODE,CUST_CODE"), std::vector<std::string>{"9999|         1"}) << f;
        EXPECT_EQ(dbfread(file("P0A12034.Dbf"), "STK_CODE,PROD_CODE"), std::vector<std::string>{"9999|         1"});
        ASSERT_EQ(ui.shown.size(), 1u) << groups;
        EXPECT_EQ(ui.shown[0].kind, "info");
        EXPECT_EQ(ui.shown[0].text,
                  "No sales found for 03/2024 in the chosen groups.\r\nThe files hold only their closing rows.");
        EXPECT_EQ(log.lines.back(),
                  "7/7 Sales Export Transaction Detail: No sales found for 03/2024 in the chosen groups");
    }
}

// A month whose chosen groups sold nothing does not replace the month's
// files on disk that hold rows unless the user says so, in both editions:
// No keeps them byte for byte, Yes gives the empty month.
TEST_F(VrqSales, AMonthWithoutRowsReplacesTheRowsOnDiskOnlyWhenTheUserSaysSo) {
    first_edition_month();
    second_edition_month();
    const struct {
        const char* edition;
        bool (*run)(const vrq::SalesRequest&, int32_t&, const vrq::Steps&);
    } cases[] = {{"first", vrq::export_sales_kn}, {"second", vrq::export_sales_qx}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edition);
        int32_t upto = 0;
        ASSERT_TRUE(c.run(march(), upto, {}));
        const auto good = month_files();
        ASSERT_EQ(good.count("S0A12034.Dbf"), 1u);
        // G09 has no product.
        ui.shown.clear();
        ui.yes_no_answers = {false};
        StepLog log;
        EXPECT_FALSE(c.run(march("/G09/"), upto, log.steps()));
        expect_empty_march_asked(5);
        EXPECT_TRUE(month_files() == good);
        EXPECT_EQ(log.lines.back().find("Completed"), std::string::npos) << log.lines.back();
        ui.shown.clear();
        ui.yes_no_answers = {true};
        EXPECT_TRUE(c.run(march("/G09/"), upto, {}));
        EXPECT_EQ(ui.shown.size(), 1u);
        for (const char* f : {"S0A12034.Dbf", "C0A12034.Dbf"})
            EXPECT_EQ(dbfread(file(f), "STK_CODE,CUST_CODE"), std::vector<std::string>{"9999|         1"}) << f;
        EXPECT_EQ(dbfread(file("P0A12034.Dbf"), "STK_CODE,PROD_CODE"), std::vector<std::string>{"9999|         1"});
        for (const auto& [name, bytes] : month_files()) EXPECT_NE(name[0], '~') << name;
    }
}

// A stockist code that the files cannot carry as it is stops every VRQ run
// before anything is written, with the rule in the message: a code longer
// than the files' four characters, a blank or a character a file name
// cannot hold, 9999 (the closing rows' mark), none at all.
TEST_F(VrqSales, ACodeTheFilesCannotCarryStopsTheRunBeforeAnythingIsWritten) {
    first_edition_month();
    second_edition_month();
    purchase_period();
    const struct {
        const char* code;
        const char* rule;
    } codes[] = {{"A1234", "has 5 characters. A VRQ stockist code has at most 4"},
                 {"A 12", "holds a blank"},
                 {"A/1", "holds \"/\", which a file name cannot hold"},
                 {"A.1", "holds \".\", which a file name cannot hold"},
                 {"9999", "marks the closing row"},
                 {"  ", "Enter the stockist code"}};
    auto names = [this] {
        std::set<std::string> out;
        for (const auto& e : std::filesystem::directory_iterator(dir.file(""))) out.insert(e.path().filename());
        return out;
    };
    const auto before = names();
    for (const auto& c : codes)
        for (int run = 0; run < 3; ++run) {
            SCOPED_TRACE(std::string(c.code) + " run " + std::to_string(run));
            ui.shown.clear();
            vrq::SalesRequest r = march();
            r.stockist = c.code;
            int32_t upto = 0;
            const bool ran = run == 0   ? vrq::export_sales_kn(r, upto, {})
                             : run == 1 ? vrq::export_sales_qx(r, upto, {})
                                        : vrq::export_purchase({c.code, r.month_day, r.month_day}, {});
            EXPECT_FALSE(ran);
            ASSERT_EQ(ui.shown.size(), 1u);
            EXPECT_NE(ui.shown[0].text.find(c.rule), std::string::npos) << ui.shown[0].text;
            EXPECT_NE(ui.shown[0].text.find("No transfer file was written."), std::string::npos);
            EXPECT_EQ(names(), before);
        }
}

// A run that stops half-way leaves the month's files of an earlier run as
// they were: the new files are written aside and take the names only whole.
TEST_F(VrqSales, ARunThatStopsLeavesTheMonthOnDiskAsItWas) {
    first_edition_month();
    int32_t upto = 0;
    ASSERT_TRUE(vrq::export_sales_kn(march(), upto, {}));
    const auto good = month_files();
    ASSERT_GE(good.size(), 3u);
    const std::string si2 = file("SI2HDR.DBF");
    ASSERT_EQ(truncate(si2.c_str(), 40), 0);
    EXPECT_FALSE(vrq::export_sales_kn(march(), upto, {}));
    ASSERT_FALSE(ui.shown.empty());
    EXPECT_TRUE(month_files() == good);
}

TEST_F(VrqSales, SecondEditionMonthGivesTheRowsOfTheRules) {
    second_edition_month();
    int32_t upto = 0;
    StepLog log;
    ASSERT_TRUE(vrq::export_sales_qx(march(), upto, log.steps()));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, written({{"S0A12034.Dbf", 5}, {"P0A12034.Dbf", 2}, {"C0A12034.Dbf", 3}}));
    ASSERT_FALSE(log.lines.empty());
    EXPECT_EQ(log.lines.back(), "5/5 Sales Export Transaction Detail: Completed !");
    // By invoice date; the number in five digits (six kept whole).
    const std::vector<std::string> expect = {
        "A12|C001|P1|2024-03-01|IA00123|B1|032027|20.0|5.25|10|12.5|5.0|SO",
        "A12|C001|P1|2024-03-10|IB00007|B1|032027|2.0|0.0|0|11.0|5.0|SO",
        "A12|C002|P2|2024-03-12|IB123456|B2||5.0|1.0|0|39.0|4.0|SO",
        "A12|C002|P2|2024-03-20|IB00007|B2||1.0|0.0|0|41.0|4.0|SO",
        "A12||P2|2024-03-31|IA00125|B2||3.0|0.0|0|40.0|4.0|SO",
        "9999|         6||None||||None|None|None|None|None|",
    };
    EXPECT_EQ(dbfread(file("S0A12034.Dbf"), kTransFields), expect);
    EXPECT_EQ(dbfread(file("P0A12034.Dbf"), "COMP_CODE,PROD_CODE"),
              (std::vector<std::string>{"G01|P1", "G02|P2", "|         3"}));
    EXPECT_EQ(dbfread(file("C0A12034.Dbf"), "CUST_CODE,CUST_NAME,STATE"),
              (std::vector<std::string>{"C001|CITY MEDICALS|KERALA", "C002|RURAL STORES|KERALA", "||KERALA",
                                        "         4||"}));
    expect_recorded("vrq-sales-qx");
}

TEST_F(VrqSales, SecondEditionWithoutInvoiceFileWritesClosingRows) {
    int32_t upto = 0;
    check("C_STOCK");
    ASSERT_TRUE(vrq::export_sales_qx(march(), upto, {}));
    EXPECT_EQ(dbfread(file("S0A12034.Dbf"), "STK_CODE,CUST_CODE"), std::vector<std::string>{"9999|         1"});
}

TEST_F(VrqSales, MonthLengths) {
    struct Case {
        Value month, year;
        int days;
    };
    const Case cases[] = {{Value(2), Value(2016), 29}, {Value(2), Value(2015), 28},   {Value(2), Value(2100), 28},
                          {Value(2), Value(2000), 29}, {Value(2), Value("2016"), 29}, {Value(2), Value("1900"), 28},
                          {Value(4), Value(2015), 30}, {Value(12), Value(2015), 31},  {Value(2), Value(), 30}};
    for (const Case& c : cases)
        EXPECT_EQ(vrq::NOOFDAYS(c.month, c.year), c.days) << shown(c.month) << "/" << shown(c.year);
}

TEST_F(VrqSales, FebruaryOfACenturyEndsOnThe28th) {
    check("SIHDR");
    check("SI2HDR");
    rows("CMHDR",
         {{{"SISERIES", Value("A")}, {"SINO", Value(1)}, {"SIDATE", date(2100, 2, 28)}, {"SISTOCKIST", Value("C001")}},
          {{"SISERIES", Value("A")}, {"SINO", Value(2)}, {"SIDATE", date(2100, 3, 1)}, {"SISTOCKIST", Value("C001")}}});
    rows("STOCK", {{{"STSR", Value("C")},
                    {"STSERIES", Value("A")},
                    {"STSEQNO", Value(1)},
                    {"STDATE", date(2100, 2, 28)},
                    {"STPDCODE", Value("P1")},
                    {"STQTYIN", Value(1)}},
                   {{"STSR", Value("C")},
                    {"STSERIES", Value("A")},
                    {"STSEQNO", Value(2)},
                    {"STDATE", date(2100, 3, 1)},
                    {"STPDCODE", Value("P1")},
                    {"STQTYIN", Value(1)}}});
    int32_t upto = 0;
    ASSERT_TRUE(vrq::export_sales_kn({"1234", rt::ymd_to_day(2100, 2, 1), false, false, false, "/G01/"}, upto, {}))
        << (ui.shown.empty() ? "" : ui.shown.back().text);
    EXPECT_EQ(upto, rt::ymd_to_day(2100, 2, 28));
    EXPECT_EQ(dbfread(file("S1234020.Dbf"), "INV_NUM,TRAN_DATE"),
              (std::vector<std::string>{"CA000001|2100-02-28", "|None"}));
    EXPECT_EQ(dbfread(file("S1234020.Dbf"), "STK_CODE,CUST_CODE").back(), "9999|         2");
}

TEST_F(VrqSales, MissingOrDamagedSourceLeavesNoFiles) {
    first_edition_month();
    // The stock ledger is gone: the run says so and leaves no month file.
    ASSERT_TRUE(core::erase_file(dir.win() + "STOCK.DBF"));
    int32_t upto = 0;
    EXPECT_FALSE(vrq::export_sales_kn(march(), upto, {}));
    ASSERT_FALSE(ui.shown.empty());
    EXPECT_NE(ui.shown.back().text.find("STOCK"), std::string::npos) << ui.shown.back().text;
    for (const char* f : {"S0A12034.Dbf", "P0A12034.Dbf", "C0A12034.Dbf", "S0A12034.CDX"})
        EXPECT_FALSE(core::file_exists(dir.win() + f)) << f;
    // A damaged header file (cut in its records) is reported the same way.
    ui.shown.clear();
    const std::string cm = file("CMHDR.DBF");
    ASSERT_EQ(truncate(cm.c_str(), 40), 0);
    EXPECT_FALSE(vrq::export_sales_kn(march(), upto, {}));
    EXPECT_FALSE(ui.shown.empty());
    EXPECT_FALSE(core::file_exists(dir.win() + "S0A12034.Dbf"));
}

TEST_F(VrqSales, CustomerNotInTheMasterGetsItsCodeAndTheState) {
    // "C00" is not a customer, though C001 begins with it.
    rows("CMHDR",
         {{{"SISERIES", Value("A")}, {"SINO", Value(1)}, {"SIDATE", date(2024, 3, 2)}, {"SISTOCKIST", Value("C00")}}});
    rows("STOCK", {{{"STSR", Value("C")},
                    {"STSERIES", Value("A")},
                    {"STSEQNO", Value(1)},
                    {"STDATE", date(2024, 3, 2)},
                    {"STPDCODE", Value("P1")},
                    {"STQTYIN", Value(1)}}});
    check("SIHDR");
    check("SI2HDR");
    int32_t upto = 0;
    ASSERT_TRUE(vrq::export_sales_kn(march(), upto, {}));
    EXPECT_EQ(dbfread(file("C0A12034.Dbf"), "CUST_CODE,CUST_NAME,CITY,STATE"),
              (std::vector<std::string>{"C00|||KERALA", "         2|||"}));
}

TEST_F(VrqSales, LockedSourceLeavesNoFiles) {
    first_edition_month();
    // Another user holds the stock ledger exclusively.
    auto holder = rt::ref_cast<DBFSERVER>(
        rt::create("STOCK"_sym, {Value(), Value(false), Value(), Value(), Value(), Value(), Value(), Value(true)}));
    ASSERT_TRUE(holder->used());
    int32_t upto = 0;
    EXPECT_FALSE(vrq::export_sales_kn(march(), upto, {}));
    ASSERT_FALSE(ui.shown.empty());
    EXPECT_NE(ui.shown.back().text.find("STOCK"), std::string::npos) << ui.shown.back().text;
    EXPECT_FALSE(core::file_exists(dir.win() + "S0A12034.Dbf"));
    holder->CLOSE();
}

TEST_F(VrqSales, UnwritableTargetCannotCreate) {
    first_edition_month();
    int32_t upto = 0;
    // The product file's name is held by something that cannot be replaced:
    // nothing is extracted and the transaction file made before it goes too.
    ASSERT_TRUE(std::filesystem::create_directory(file("P0A12034.Dbf")));
    EXPECT_FALSE(vrq::export_sales_kn(march(), upto, {}));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown.front().text, "Can not Create " + dir.win() + "P0A12034.Dbf");
    EXPECT_FALSE(core::file_exists(dir.win() + "C0A12034.Dbf"));
    EXPECT_FALSE(core::file_exists(dir.win() + "S0A12034.Dbf"));
    std::filesystem::remove(file("P0A12034.Dbf"));
    // A read-only folder (not for root, who writes anyway).
    if (geteuid() == 0) return;
    ui.shown.clear();
    ASSERT_EQ(chmod(dir.str().c_str(), 0555), 0);
    EXPECT_FALSE(vrq::export_sales_kn(march(), upto, {}));
    chmod(dir.str().c_str(), 0755);
    ASSERT_FALSE(ui.shown.empty());
    EXPECT_EQ(ui.shown.front().text.rfind("Can not Create ", 0), 0u);
}

// A small file system of its own for the company, which the case fills up
// leaving `room` bytes (a real full disk: needs the right to mount).
class SmallDisk {
public:
    explicit SmallDisk(std::string path) : path_(std::move(path)) {
        std::filesystem::create_directories(path_);
        mounted_ = std::system(("mount -t tmpfs -o size=2m tmpfs '" + path_ + "' 2>/dev/null").c_str()) == 0;
    }
    ~SmallDisk() {
        if (mounted_) [[maybe_unused]]
            int rc = std::system(("umount '" + path_ + "'").c_str());
    }
    bool mounted() const { return mounted_; }
    void fill_leaving(uintmax_t room) {
        std::FILE* f = std::fopen((path_ + "/filler").c_str(), "wb");
        ASSERT_TRUE(f);
        const std::string block(4096, 'x');
        while (std::fwrite(block.data(), 1, block.size(), f) == block.size() && std::fflush(f) == 0) {
        }
        std::fclose(f);
        std::filesystem::resize_file(path_ + "/filler",
                                     std::filesystem::file_size(path_ + "/filler") / 4096 * 4096 - room);
    }

private:
    std::string path_;
    bool mounted_ = false;
};

TEST_F(VrqSales, FullCompanyDiskLeavesNoMonthFiles) {
    struct Case {
        const char* name;
        uintmax_t room;
        const char* message;
    };
    // No room for the files; room for the files but not for their rows.
    const Case cases[] = {{"creating", 2048, "Can not Create "}, {"writing", 6 * 4096, "Can not Write "}};
    for (const Case& c : cases) {
        SmallDisk disk(dir.file(std::string("small_") + c.name));
        if (!disk.mounted()) GTEST_SKIP() << "no right to mount a small file system";
        rt::settings().default_dir = os::to_windows(dir.file(std::string("small_") + c.name)) + "\\";
        masters();
        first_edition_month();
        {
            auto stock = open("STOCK");
            for (int i = 0; i < 300; ++i)
                add(*stock, {{"STSR", Value("C")},
                             {"STSERIES", Value("A")},
                             {"STSEQNO", Value(1)},
                             {"STDATE", date(2024, 3, 1)},
                             {"STPDCODE", Value("P1")},
                             {"STQTYIN", Value(1)}});
            stock->CLOSE();
        }
        disk.fill_leaving(c.room);
        ui.shown.clear();
        errors.clear();
        int32_t upto = 0;
        EXPECT_FALSE(vrq::export_sales_kn(march(), upto, {})) << c.name;
        ASSERT_FALSE(ui.shown.empty()) << c.name;
        EXPECT_EQ(ui.shown.back().text.rfind(c.message, 0), 0u) << c.name << ": " << ui.shown.back().text;
        // The month's file (not its working copy) and the full disk.
        EXPECT_NE(ui.shown.back().text.find(os::to_windows(dir.file(std::string("small_") + c.name)) + "\\"),
                  std::string::npos)
            << ui.shown.back().text;
        EXPECT_EQ(ui.shown.back().text.find("~"), std::string::npos) << ui.shown.back().text;
        EXPECT_NE(ui.shown.back().text.find("\r\nThe disk is full."), std::string::npos) << ui.shown.back().text;
        // The run stops at the first failed write instead of asking row by row.
        EXPECT_LE(ui.shown.size(), 3u) << c.name;
        for (const char* f : {"S0A12034.Dbf", "P0A12034.Dbf", "C0A12034.Dbf", "P0A12034.CDX", "C0A12034.CDX"})
            EXPECT_FALSE(std::filesystem::exists(dir.file(std::string("small_") + c.name + "/" + f)))
                << c.name << " " << f;
    }
}

// Last month's files and their indexes stand byte for byte whatever write
// of the month's run is killed or finds the disk full.
TEST_F(VrqSales, AKillOrAFullDiskAtEachWriteLeavesLastMonthsFiles) {
    first_edition_month();
    int32_t upto = 0;
    lastmonth::files_stand({dir.str(),
                            {"S0A12034.Dbf", "P0A12034.Dbf", "C0A12034.Dbf", "P0A12034.CDX", "C0A12034.CDX"},
                            [&] { return vrq::export_sales_kn(march(), upto, {}); },
                            &ui.shown});
}

// The program keeps the company folder without its closing backslash: a
// run stopped by a missing table still takes away every file it made.
TEST_F(VrqSales, FailedRunsLeaveNoFileWhenTheFolderHasNoClosingBackslash) {
    struct Case {
        const char* name;
        const char* missing;
        std::function<bool()> run;
    };
    int32_t upto = 0;
    const Case cases[] = {
        {"first edition sales", "STOCK.DBF", [&] { return vrq::export_sales_kn(march(), upto, {}); }},
        {"second edition sales", "C_STOCK.DBF", [&] { return vrq::export_sales_qx(march(), upto, {}); }},
        {"purchase", "CR2DTL.DBF",
         [] {
             return vrq::export_purchase({"A12", rt::ymd_to_day(2024, 2, 1), rt::ymd_to_day(2024, 3, 25)}, {});
         }},
    };
    std::string folder = dir.win();
    ASSERT_EQ(folder.back(), '\\');
    folder.pop_back();
    for (const Case& c : cases) {
        if (std::string(c.name) == "first edition sales")
            first_edition_month();
        else if (std::string(c.name) == "second edition sales")
            second_edition_month();
        else
            purchase_period();
        ASSERT_TRUE(core::erase_file(dir.win() + c.missing)) << c.name;
        rt::settings().default_dir = folder;
        ui.shown.clear();
        EXPECT_FALSE(c.run()) << c.name;
        ASSERT_FALSE(ui.shown.empty()) << c.name;
        EXPECT_NE(ui.shown.back().text.find("were not written"), std::string::npos) << c.name;
        for (const auto& e : std::filesystem::directory_iterator(dir.file("")))
            for (const char* prefix : {"S0A12", "P0A12", "C0A12", "T0A12", "D0A12"})
                EXPECT_NE(e.path().filename().string().rfind(prefix, 0), 0u) << c.name << ": " << e.path();
        rt::settings().default_dir = dir.win();
    }
}

TEST_F(VrqSales, AnotherMonthLeavesTheFirstAsItWas) {
    first_edition_month();
    int32_t upto = 0;
    ASSERT_TRUE(vrq::export_sales_kn(march(), upto, {}));
    const auto before = dbfread(file("S0A12034.Dbf"), kTransFields);
    vrq::SalesRequest april = march();
    april.month_day = rt::ymd_to_day(2024, 4, 2);
    ASSERT_TRUE(vrq::export_sales_kn(april, upto, {}));
    EXPECT_EQ(dbfread(file("S0A12034.Dbf"), kTransFields), before);
    EXPECT_EQ(dbfread(file("S0A12044.Dbf"), "INV_NUM"), (std::vector<std::string>{"CA000004", ""}));
}

}  // namespace

namespace {

// A blank customer code is a customer like any other: the master's row with
// the blank code names it, in both editions, while the others keep theirs.
class VrqBlankCustomer : public VrqSales {
protected:
    void check_month(bool second) {
        rows("CUSTOMER", {{{"CUCODE", Value("")},
                           {"CUNAME", Value("CASH SALES")},
                           {"CUSTATION", Value("THRISSUR")},
                           {"CUPINCODE", Value("680001")}}});
        if (second)
            second_edition_month();
        else
            first_edition_month();
        int32_t upto = 0;
        ASSERT_TRUE(second ? vrq::export_sales_qx(march(), upto, {}) : vrq::export_sales_kn(march(), upto, {}));
        const auto got = dbfread(file("C0A12034.Dbf"), "CUST_CODE,CUST_NAME,CITY,ZIP");
        const auto has = [&](const char* row) { return std::find(got.begin(), got.end(), row) != got.end(); };
        EXPECT_TRUE(has("|CASH SALES|THRISSUR|680001")) << ::testing::PrintToString(got);
        EXPECT_TRUE(has("C001|CITY MEDICALS|KOCHI|682001")) << ::testing::PrintToString(got);
        EXPECT_TRUE(has("C002|RURAL STORES|ALUVA|683101")) << ::testing::PrintToString(got);
        EXPECT_EQ(got.size(), 4u);
        expect_recorded(second ? "vrq-sales-qx-blank-customer" : "vrq-sales-kn-blank-customer");
    }
};

TEST_F(VrqBlankCustomer, FirstEditionTakesTheMastersBlankRow) { check_month(false); }
TEST_F(VrqBlankCustomer, SecondEditionTakesTheMastersBlankRow) { check_month(true); }

}  // namespace

namespace {

// Documents sharing a number: a line whose date is none of the headers'
// dates is written once, under the earliest header; the others stay with
// their own day's header.
std::vector<std::string> rows_of(const std::vector<std::string>& rows, const std::string& number) {
    std::vector<std::string> out;
    for (const std::string& r : rows)
        if (r.find(number) != std::string::npos) out.push_back(r);
    return out;
}

TEST_F(VrqSales, SharedNumberLineOfNoHeadersDateGoesUnderTheEarliest) {
    first_edition_month();
    auto line = [](Value day, const char* pd, double qty) {
        return Row{{"STSR", Value("S")},    {"STSERIES", Value("B")}, {"STSEQNO", Value(7)},     {"STDATE", day},
                   {"STPDCODE", Value(pd)}, {"STQTYIN", Value(qty)},  {"STTXSEQNO", Value("T1")}};
    };
    rows("STOCK", {line(date(2024, 3, 15), "P1", 4), line(date(2024, 3, 25), "P2", 6)});
    int32_t upto = 0;
    ASSERT_TRUE(vrq::export_sales_kn(march(), upto, {}));
    EXPECT_EQ(rows_of(dbfread(file("S0A12034.Dbf"), "CUST_CODE,PROD_CODE,TRAN_DATE,INV_NUM,QTY"), "SB000007"),
              (std::vector<std::string>{"C001|P1|2024-03-10|SB000007|2.0", "C001|P1|2024-03-15|SB000007|4.0",
                                        "C001|P2|2024-03-25|SB000007|6.0", "C002|P2|2024-03-20|SB000007|1.0"}));
    expect_recorded("vrq-sales-kn-shared-number");
}

// Invoices of several series on one day, entered out of series and number
// order, for customers with short, mixed-case, inner-blank and blank codes.
// The second edition reads its invoices through a tag on the date alone:
// those of one day in the order they were entered. The first edition's
// date tags go on by series and number.
TEST_F(VrqSales, InvoicesOfOneDayFollowEachEditionsDateTag) {
    rows("CUSTOMER", {{{"CUCODE", Value("c1")}, {"CUNAME", Value("small shop")}},
                      {{"CUCODE", Value("A 1")}, {"CUNAME", Value("A ONE STORES")}}});
    struct Invoice {
        const char* series;
        int no, day;
        const char* customer;
    };
    // In the order they were entered; the last one is of the day before.
    const Invoice invoices[] = {
        {"b", 3, 5, "c1"}, {"A", 9, 5, "A 1"}, {"A", 2, 5, ""}, {"B", 3, 5, "C001"}, {"A", 5, 4, "C002"}};
    for (const Invoice& i : invoices) {
        rows("C_INVHDR", {{{"SISSR", Value(i.series)},
                           {"SISEQNO", Value(i.no)},
                           {"SIDATE", date(2024, 3, i.day)},
                           {"CUCD", Value(i.customer)}}});
        rows("SIHDR", {{{"SISERIES", Value(i.series)},
                        {"SINO", Value(i.no)},
                        {"SIDATE", date(2024, 3, i.day)},
                        {"SISTOCKIST", Value(i.customer)}}});
        // A/9 has two lines: the second product entered first.
        for (const char* pd : i.no == 9 ? std::vector<const char*>{"P2", "P1"} : std::vector<const char*>{"P1"}) {
            rows("C_STOCK", {{{"STSR", Value("I")},
                              {"STSEQSR", Value(i.series)},
                              {"STSEQNO", Value(i.no)},
                              {"STDATE", date(2024, 3, i.day)},
                              {"PDCD", Value(pd)},
                              {"TOTQTY1", Value(1)},
                              {"TXCD", Value("T1")}}});
            rows("STOCK", {{{"STSR", Value("S")},
                            {"STSERIES", Value(i.series)},
                            {"STSEQNO", Value(i.no)},
                            {"STDATE", date(2024, 3, i.day)},
                            {"STPDCODE", Value(pd)},
                            {"STQTYIN", Value(1)},
                            {"STTXSEQNO", Value("T1")}}});
        }
    }
    check("CMHDR");
    check("SI2HDR");
    int32_t upto = 0;
    ASSERT_TRUE(vrq::export_sales_qx(march(), upto, {}));
    expect_recorded("vrq-sales-qx-one-day");
    EXPECT_EQ(dbfread(file("S0A12034.Dbf"), "CUST_CODE,PROD_CODE,TRAN_DATE,INV_NUM"),
              (std::vector<std::string>{"C002|P1|2024-03-04|IA00005", "c1|P1|2024-03-05|Ib00003",
                                        "A 1|P2|2024-03-05|IA00009", "A 1|P1|2024-03-05|IA00009",
                                        "|P1|2024-03-05|IA00002", "C001|P1|2024-03-05|IB00003", "         7||None|"}));
    EXPECT_EQ(dbfread(file("C0A12034.Dbf"), "CUST_CODE,CUST_NAME"),
              (std::vector<std::string>{"C002|RURAL STORES", "c1|small shop", "A 1|A ONE STORES", "|",
                                        "C001|CITY MEDICALS", "         6|"}));
    ASSERT_TRUE(vrq::export_sales_kn(march(), upto, {}));
    EXPECT_EQ(
        dbfread(file("S0A12034.Dbf"), "CUST_CODE,PROD_CODE,TRAN_DATE,INV_NUM"),
        (std::vector<std::string>{"C002|P1|2024-03-04|SA000005", "|P1|2024-03-05|SA000002",
                                  "A 1|P2|2024-03-05|SA000009", "A 1|P1|2024-03-05|SA000009",
                                  "C001|P1|2024-03-05|SB000003", "c1|P1|2024-03-05|Sb000003", "         7||None|"}));
    expect_recorded("vrq-sales-kn-one-day");
}

TEST_F(VrqSales, SecondEditionSharedNumberLineOfNoHeadersDateGoesUnderTheEarliest) {
    second_edition_month();
    rows("C_STOCK", {{{"STSR", Value("I")},
                      {"STSEQSR", Value("B")},
                      {"STSEQNO", Value(7)},
                      {"STDATE", date(2024, 3, 15)},
                      {"PDCD", Value("P1")},
                      {"TOTQTY1", Value(4)},
                      {"TXCD", Value("T1")}}});
    int32_t upto = 0;
    ASSERT_TRUE(vrq::export_sales_qx(march(), upto, {}));
    EXPECT_EQ(rows_of(dbfread(file("S0A12034.Dbf"), "CUST_CODE,PROD_CODE,TRAN_DATE,INV_NUM,QTY"), "IB00007"),
              (std::vector<std::string>{"C001|P1|2024-03-10|IB00007|2.0", "C001|P1|2024-03-15|IB00007|4.0",
                                        "C002|P2|2024-03-20|IB00007|1.0"}));
    expect_recorded("vrq-sales-qx-shared-number");
}

}  // namespace

namespace {

// A discount of 100 (or one that rounds to it) does not fit the two digits
// of DISCOUNTS: the row is written without it, the run completes, and its
// end says that it is not whole, for either edition.
class VrqUnfitDiscounts : public VrqSales {
protected:
    void check_run(bool (*run)(const vrq::SalesRequest&, int32_t&, const vrq::Steps&), long unfit,
                   const std::string& last_step, const std::vector<std::string>& march_31_p1) {
        int32_t upto = 0;
        StepLog log;
        ASSERT_TRUE(run(march(), upto, log.steps()));
        ASSERT_FALSE(log.lines.empty());
        EXPECT_EQ(log.lines.back(), last_step);
        // Each unfit discount, the files' rows, then the run not whole.
        ASSERT_EQ(ui.shown.size(), static_cast<size_t>(unfit) + 2);
        for (long i = 0; i < unfit; ++i) EXPECT_EQ(ui.shown[i].text, "Invalid Value in DISCOUNTS Field");
        EXPECT_EQ(ui.shown[unfit].text.rfind("Written in ", 0), 0u) << ui.shown[unfit].text;
        EXPECT_EQ(ui.shown.back().kind, "warning");
        const std::string rows = std::to_string(unfit) + (unfit == 1 ? " row" : " rows");
        EXPECT_EQ(ui.shown.back().text, "Completed, but not whole.\r\nThe discount of " + rows +
                                            " did not fit the two-digit DISCOUNTS field and was left empty.");
        // The rows are there, a discount that fits with them; the field
        // keeps its two digits.
        std::vector<std::string> found;
        for (const std::string& r : dbfread(file("S0A12034.Dbf"), "PROD_CODE,TRAN_DATE,DISCOUNTS"))
            if (r.rfind("P1|2024-03-31|", 0) == 0) found.push_back(r);
        EXPECT_EQ(found, march_31_p1);
        const std::string script = "import dbfread; print([(f.name, f.length, f.decimal_count) for f in dbfread.DBF('" +
                                   dir.file("S0A12034.Dbf") + "').fields if f.name == 'DISCOUNTS'])";
        EXPECT_EQ(run_text("/usr/bin/python3 -c \"" + script + "\""), "[('DISCOUNTS', 2, 0)]\n");
        expect_recorded(last_step.starts_with("7/7") ? "vrq-sales-kn-unfit" : "vrq-sales-qx-unfit");
    }
    static std::string run_text(const std::string& cmd) { return vrqtest::run(cmd); }
};

TEST_F(VrqUnfitDiscounts, FirstEdition) {
    first_edition_month();
    auto line = [](double disc) {
        return Row{{"STSR", Value("C")},         {"STSERIES", Value("A")},  {"STSEQNO", Value(3)},
                   {"STDATE", date(2024, 3, 31)}, {"STPDCODE", Value("P1")}, {"STBHNO", Value("B1")},
                   {"STQTYIN", Value(1)},         {"STDISCOUNT", Value(disc)}, {"STRATE", Value(12.5)}};
    };
    rows("STOCK", {line(100), line(99.6), line(99.4)});
    check_run(vrq::export_sales_kn, 2, "7/7 Sales Export Transaction Detail: Completed, but not whole !",
              {"P1|2024-03-31|None", "P1|2024-03-31|None", "P1|2024-03-31|99"});
}

TEST_F(VrqUnfitDiscounts, SecondEdition) {
    second_edition_month();
    auto line = [](double disc) {
        return Row{{"STSR", Value("I")},  {"STSEQSR", Value("A")},      {"STSEQNO", Value(125)},
                   {"STDATE", date(2024, 3, 31)}, {"PDCD", Value("P1")}, {"BHNO", Value("B1")},
                   {"TOTQTY1", Value(1)}, {"DISCRT", Value(disc)},       {"RATE", Value(12.5)}};
    };
    rows("C_STOCK", {line(99.6), line(12)});
    check_run(vrq::export_sales_qx, 1, "5/5 Sales Export Transaction Detail: Completed, but not whole !",
              {"P1|2024-03-31|None", "P1|2024-03-31|12"});
}

}  // namespace

namespace {

// A company disk too full for an index of the month's files: the index
// maker only says so, and a product or customer file without its index
// would take every row again. The run stops with "Can not Create", and no
// file of the month is left, for the sales and the purchase files.
TEST_F(VrqSales, DiskTooFullForAnIndexStopsTheRunAndLeavesNoFile) {
    first_edition_month();
    second_edition_month();
    purchase_period();
    struct Case {
        const char* kind;
        std::function<bool()> run;
        const char* indexed;
        std::vector<const char*> files;
    };
    const Case cases[] = {
        {"sales",
         [&] {
             int32_t upto = 0;
             return vrq::export_sales_kn(march(), upto, {});
         },
         "P0A12034.Dbf", {"S0A12034.Dbf", "P0A12034.Dbf", "C0A12034.Dbf", "P0A12034.CDX", "C0A12034.CDX"}},
        {"second edition sales",
         [&] {
             int32_t upto = 0;
             return vrq::export_sales_qx(march(), upto, {});
         },
         "P0A12034.Dbf", {"S0A12034.Dbf", "P0A12034.Dbf", "C0A12034.Dbf", "P0A12034.CDX", "C0A12034.CDX"}},
        {"purchase",
         [&] { return vrq::export_purchase({"A12", rt::ymd_to_day(2024, 2, 1), rt::ymd_to_day(2024, 3, 25)}, {}); },
         "D0A12034.Dbf", {"T0A12034.Dbf", "D0A12034.Dbf", "D0A12034.CDX"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        ui.shown.clear();
        errors.clear();
        bool ran = true;
        {
            FileSizeLimit full(1200);  // room for a table's header, not for an index
            ran = c.run();
        }
        EXPECT_FALSE(ran);
        ASSERT_FALSE(ui.shown.empty());
        EXPECT_EQ(ui.shown.back().text, "Can not Create " + dir.win() + c.indexed + "\r\nThe disk is full.");
        for (const char* f : c.files) EXPECT_FALSE(std::filesystem::exists(file(f))) << f;
        EXPECT_TRUE(month_files().empty());
    }
}

}  // namespace

namespace {

// A month's file the run cannot write is a failed write: the run stops
// with a message and leaves no file, for the sales and the purchase files,
// instead of completing a month short of a row. The sales run opens its
// files after making them: another handle that holds one meanwhile keeps
// the run from it. The purchase run holds its files from their making, so
// no other handle can open one; a disk full past the file's size refuses
// its first row instead.
TEST_F(VrqSales, ARowThatCannotBeAddedStopsTheRunAndLeavesNoFile) {
    first_edition_month();
    purchase_period();
    struct Case {
        const char* kind;
        const char* held;
        std::function<bool(const vrq::Steps&)> run;
        std::vector<const char*> files;
        bool held_from_making = false;
    };
    const Case cases[] = {
        {"sales transactions", "S0A12034.Dbf",
         [&](const vrq::Steps& s) {
             int32_t upto = 0;
             return vrq::export_sales_kn(march(), upto, s);
         },
         {"S0A12034.Dbf", "P0A12034.Dbf", "C0A12034.Dbf"}},
        {"sales products", "P0A12034.Dbf",
         [&](const vrq::Steps& s) {
             int32_t upto = 0;
             return vrq::export_sales_kn(march(), upto, s);
         },
         {"S0A12034.Dbf", "P0A12034.Dbf", "C0A12034.Dbf"}},
        {"purchase transactions", "T0A12034.Dbf",
         [&](const vrq::Steps& s) {
             return vrq::export_purchase({"A12", rt::ymd_to_day(2024, 2, 1), rt::ymd_to_day(2024, 3, 25)}, s);
         },
         {"T0A12034.Dbf", "D0A12034.Dbf"},
         true},
        {"purchase products", "D0A12034.Dbf",
         [&](const vrq::Steps& s) {
             return vrq::export_purchase({"A12", rt::ymd_to_day(2024, 2, 1), rt::ymd_to_day(2024, 3, 25)}, s);
         },
         {"T0A12034.Dbf", "D0A12034.Dbf"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        ui.shown.clear();
        errors.clear();
        // Once the month's files are made, another handle locks the whole
        // file (and would let go of it after five waits): the run, which
        // writes its files alone, cannot open it and stops at once.
        rt::Ref<DBFSERVER> other;
        int sleeps = 0;
        ui.on_sleep = [&] {
            if (++sleeps == 5 && other) other->CLOSE();
        };
        std::optional<FileSizeLimit> full;
        const vrq::Steps steps = [&](int step, int, const std::string&, const std::string&) {
            if (step != 2 || other) return;
            // The file the run writes: under its working name until it is done.
            other = rt::ref_cast<DBFSERVER>(rt::create("DBFSERVER"_sym, {Value(dir.win() + "~" + c.held)}));
            if (c.held_from_making) {
                EXPECT_FALSE(other->used());
                full.emplace(std::filesystem::file_size(file(std::string("~") + c.held)));
                return;
            }
            ASSERT_TRUE(other->used());
            ASSERT_TRUE(other->flock());
        };
        EXPECT_FALSE(c.run(steps));
        full.reset();
        ui.on_sleep = nullptr;
        if (other) other->CLOSE();
        EXPECT_EQ(sleeps, 0);
        ASSERT_FALSE(ui.shown.empty());
        EXPECT_NE(ui.shown.back().text.find("The transfer files of the period were not written."), std::string::npos)
            << ui.shown.back().text;
        for (const char* f : c.files) EXPECT_FALSE(std::filesystem::exists(file(f))) << f;
        EXPECT_TRUE(month_files().empty());
    }
}

}  // namespace
