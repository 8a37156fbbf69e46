// The transfer window's run: the month's files checked, packed into the
// archive in the process and read back by the system's unzip, the hand-over
// to the e-mail window by class name, and the refusals that leave no
// archive behind.
#include "transfer/windows/transferwin.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/os/config.h"
#include "platform/os/paths.h"
#include "transfer/vrqtestkit.h"

using namespace vrqtest;

namespace {

// An e-mail window that keeps what it was shown with: the mail window of
// the program is found the same way, by its class name.
std::vector<std::vector<std::string>>& mails() {
    static std::vector<std::vector<std::string>> m;
    return m;
}

// What the user's Send came to in the next e-mail window ("SENT",
// "QUEUED", or "" for Cancel).
std::string& next_delivery() {
    static std::string d = "SENT";
    return d;
}

class EMAILWINDOW : public rt::Object {
    RT_CLASS(EMAILWINDOW)
public:
    Value DELIVERY{""};
    Value SHOW(rt::Args a) {
        std::vector<std::string> args;
        for (const Value& v : a) args.push_back(rt::string_or_empty(v));
        mails().push_back(args);
        DELIVERY = Value(next_delivery());
        return Value(true);
    }
};

const rt::Class& EMAILWINDOW::static_class() {
    static const rt::Class& c = rt::ClassDef<EMAILWINDOW>("EMAILWINDOW")
                                    .creatable()
                                    .ivar("DELIVERY", &EMAILWINDOW::DELIVERY)
                                    .method("SHOW", &EMAILWINDOW::SHOW)
                                    .build();
    return c;
}

class TransferRun : public VrqFixture {
protected:
    void SetUp() override {
        VrqFixture::SetUp();
        EMAILWINDOW::static_class();
        mails().clear();
        next_delivery() = "SENT";
        rows("CMHDR", {{{"SISERIES", Value("A")},
                        {"SINO", Value(1)},
                        {"SIDATE", date(2014, 4, 3)},
                        {"SISTOCKIST", Value("C001")}}});
        rows("STOCK", {{{"STSR", Value("C")},
                        {"STSERIES", Value("A")},
                        {"STSEQNO", Value(1)},
                        {"STDATE", date(2014, 4, 3)},
                        {"STPDCODE", Value("P1")},
                        {"STBHNO", Value("B1")},
                        {"STQTYIN", Value(6)},
                        {"STRATE", Value(9)}}});
        check("SIHDR");
        check("SI2HDR");
    }

    void april_sales() {
        int32_t upto = 0;
        ASSERT_TRUE(vrq::export_sales_kn({"1234", rt::ymd_to_day(2014, 4, 1), false, false, false, "/G01/"}, upto, {}));
        ui.shown.clear();  // the export's word on the rows it wrote
    }

    rt::Ref<TRANSFERFILESSEP> window(bool sales, bool purchase, const std::string& target, const std::string& drive) {
        auto t = rt::ref_cast<TRANSFERFILESSEP>(rt::create("TRANSFERFILESSEP"_sym));
        t->LSALEFLAG = Value(sales);
        t->LPURCHASEFLAG = Value(purchase);
        t->MSTKCODE = Value("1234");
        t->MPACKAGE = Value("U");
        t->MTRANDATE = date(2014, 4, 1);
        t->PATH = Value(target);
        t->DRIVEL = Value(drive);
        return t;
    }

    std::string out() { return dir.win() + "VRQDATA"; }
    std::string out_file(const std::string& name) { return dir.file("VRQDATA/" + name); }
};

TEST_F(TransferRun, SalesArchiveHoldsTheMonthsFilesAndReadsBackWhole) {
    april_sales();
    auto t = window(true, false, out(), "Z");
    EXPECT_EQ(t->archive(), out() + "\\1234044S.zip");
    ASSERT_TRUE(t->RUN());
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].caption, "Information");
    // Done, and where the archive is.
    EXPECT_EQ(ui.shown[0].text, "Completed\r\nThe archive 1234044S.zip is in " + out() + ".");
    const std::string zip = out_file("1234044S.zip");
    int status = -1;
    const std::string tested = run("unzip -t '" + zip + "' 2>&1", &status);
    EXPECT_EQ(status, 0) << tested;
    EXPECT_NE(tested.find("No errors detected"), std::string::npos) << tested;
    EXPECT_EQ(run("unzip -Z1 '" + zip + "'"), "S1234044.Dbf\nP1234044.Dbf\nC1234044.Dbf\n");
    // What the archive holds is what the extraction wrote, byte for byte.
    for (const char* f : {"S1234044.Dbf", "P1234044.Dbf", "C1234044.Dbf"})
        EXPECT_EQ(run("unzip -p '" + zip + "' " + f), testkit::read_file(file(f))) << f;
    // Nothing else was left in the target: no batch file, no temporary name.
    size_t entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.file("VRQDATA"))) ++entries;
    EXPECT_EQ(entries, 1u);
    EXPECT_TRUE(mails().empty());
}

// A month whose export found no sales (its files hold their closing rows
// alone) leaves for a disk or by mail only when the user says so; No leaves
// nothing behind and keeps the window open for another month.
TEST_F(TransferRun, AnEmptyMonthIsSentOnlyWhenTheUserSaysSo) {
    int32_t upto = 0;
    ASSERT_TRUE(vrq::export_sales_kn({"1234", rt::ymd_to_day(2014, 5, 1), false, false, false, "/G01/"}, upto, {}));
    ASSERT_EQ(transfer::month_file_rows(file("S1234054.Dbf"), 'S'), 0);
    april_sales();
    EXPECT_EQ(transfer::month_file_rows(file("S1234044.Dbf"), 'S'), 1);
    // Both editions' sales transfers, to a drive and by mail.
    for (const char* package : {"U", "C"})
    for (const char* drive : {"Z", "E-Mail"}) {
        SCOPED_TRACE(std::string(package) + " " + drive);
        std::filesystem::remove_all(dir.file("VRQDATA"));
        mails().clear();
        ui.shown.clear();
        auto t = window(true, false, out(), drive);
        t->MPACKAGE = Value(package);
        t->MTRANDATE = date(2014, 5, 1);
        EXPECT_FALSE(t->RUN());
        ASSERT_EQ(ui.shown.size(), 1u);
        EXPECT_EQ(ui.shown[0].kind, "yesno");
        EXPECT_EQ(ui.shown[0].text, "The files of 05/2014 hold no sales. Send them anyway?");
        EXPECT_FALSE(std::filesystem::exists(out_file("1234054S.zip")));
        EXPECT_TRUE(mails().empty());

        ui.shown.clear();
        ui.yes_no_answers = {true};
        EXPECT_TRUE(t->RUN());
        ASSERT_EQ(ui.shown.size(), 2u);
        EXPECT_EQ(ui.shown[1].text.rfind("Completed\r\nThe archive 1234054S.zip ", 0), 0u) << ui.shown[1].text;
        EXPECT_EQ(run("unzip -Z1 '" + out_file("1234054S.zip") + "'"), "S1234054.Dbf\nP1234054.Dbf\nC1234054.Dbf\n");
        EXPECT_EQ(mails().size(), std::string(drive) == "E-Mail" ? 1u : 0u);
    }
    // A month with sales is not asked about.
    ui.shown.clear();
    auto april = window(true, false, out(), "Z");
    EXPECT_TRUE(april->RUN());
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].kind, "info");
}

TEST_F(TransferRun, EmailTargetHandsTheArchiveToTheMailWindow) {
    april_sales();
    auto t = window(true, false, out(), "E-Mail");
    ASSERT_TRUE(t->RUN());
    ASSERT_EQ(mails().size(), 1u);
    EXPECT_EQ(mails()[0],
              (std::vector<std::string>{"Sales Data Export", "Sales Data for Stockist: 1234 for the month of April 2014",
                                        out() + "\\1234044S.zip"}));
    // The mail window was opened only once the archive was whole.
    int status = -1;
    run("unzip -t '" + out_file("1234044S.zip") + "'", &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(ui.shown.back().text, "Completed\r\nThe archive 1234044S.zip was mailed; it is kept in " + out() + ".");
}

TEST_F(TransferRun, CompletedOnlyWhenTheMailWentOut) {
    struct Case {
        const char* delivery;
        bool closes;
        std::vector<std::string> boxes;
    };
    const std::string zip = out() + "\\1234044S.zip";
    const Case cases[] = {
        {"SENT", true, {"Completed\r\nThe archive 1234044S.zip was mailed; it is kept in " + out() + "."}},
        // The e-mail window said why it was not sent.
        {"QUEUED", true, {}},
        // Cancel: nothing left; the window stays for another target.
        {"", false, {"Nothing was sent.\r\nThe archive is " + zip + "."}},
    };
    april_sales();
    for (const Case& c : cases) {
        ui.shown.clear();
        next_delivery() = c.delivery;
        auto t = window(true, false, out(), "E-Mail");
        EXPECT_EQ(t->RUN(), c.closes) << c.delivery;
        std::vector<std::string> texts;
        for (const auto& b : ui.shown) texts.push_back(b.text);
        EXPECT_EQ(texts, c.boxes) << c.delivery;
    }
}

TEST_F(TransferRun, PurchaseArchive) {
    for (const char* t : {"PIHDR", "PURMAS", "CR2HDR", "CR2DTL", "ACCOUNT"}) check(t);
    ASSERT_TRUE(vrq::export_purchase({"1234", rt::ymd_to_day(2014, 4, 1), rt::ymd_to_day(2014, 4, 25)}, {}));
    auto t = window(false, true, out(), "E-Mail");
    // A month without purchases: sent once the user says so.
    ui.shown.clear();
    ui.yes_no_answers = {true};
    ASSERT_TRUE(t->RUN());
    ASSERT_FALSE(ui.shown.empty());
    EXPECT_EQ(ui.shown[0].text, "The files of 04/2014 hold no purchases. Send them anyway?");
    EXPECT_EQ(run("unzip -Z1 '" + out_file("1234044P.zip") + "'"), "T1234044.Dbf\nD1234044.Dbf\n");
    ASSERT_EQ(mails().size(), 1u);
    EXPECT_EQ(mails()[0][1], "Purchase Data for Stockist: 1234 for the month of April 2014");
}

TEST_F(TransferRun, FilesAndArchiveOfEachKind) {
    struct Case {
        bool sales, purchase;
        const char* package;
        const char* folder;
        std::vector<std::string> files;
        std::string archive;
    };
    const std::string co = dir.win();
    const Case cases[] = {
        {true,
         false,
         "U",
         "",
         {co + "S1234044.DBF", co + "P1234044.DBF", co + "C1234044.DBF"},
         "T:\\OUT\\1234044S.zip"},
        {false, true, "U", "", {co + "T1234044.DBF", co + "D1234044.DBF"}, "T:\\OUT\\1234044P.zip"},
        {false, false, "C", "", {co + "R1234044.DBF"}, "T:\\OUT\\1234044R.zip"},
        {false, false, "U", "", {co + "M1234044.DBF"}, "T:\\OUT\\1234044M.zip"},
        {false, false, "R", "X:\\RETAIL", {"X:\\RETAIL\\M1234044.DBF"}, "T:\\OUT\\1234044M.zip"},
        {true,
         false,
         "R",
         "X:\\RETAIL\\",
         {"X:\\RETAIL\\S1234044.DBF", "X:\\RETAIL\\P1234044.DBF", "X:\\RETAIL\\C1234044.DBF"},
         "T:\\OUT\\1234044S.zip"},
    };
    for (const Case& c : cases) {
        auto t = window(c.sales, c.purchase, " T:\\OUT ", "T");
        t->MPACKAGE = Value(c.package);
        t->CFILEPATH = Value(c.folder);
        EXPECT_EQ(t->files(), c.files) << c.package << c.sales << c.purchase;
        EXPECT_EQ(t->archive(), c.archive) << c.package << c.sales << c.purchase;
    }
    // A code of three characters, held padded: "0" on the left, as the
    // exports name the files.
    auto t = window(false, true, "T:", "T");
    t->MSTKCODE = Value("A12            ");
    EXPECT_EQ(t->base_name(), "0A12044");
}

TEST_F(TransferRun, MissingOrIncompleteFilesAreRefused) {
    struct Case {
        const char* name;
        std::function<void()> spoil;
        std::string message;
    };
    const Case cases[] = {
        {"a file deleted", [&] { std::filesystem::remove(file("P1234044.Dbf")); }, "Database Files Missing"},
        {"another month", [] {}, "Database Files Missing"},
        {"no closing row", [&] { ASSERT_TRUE(vrq::create_files(true, "1234044.Dbf")); },
         "Database File Incomplete: " + dir.win() + "S1234044.DBF\r\nExport the month again."},
    };
    for (const Case& c : cases) {
        april_sales();
        ui.shown.clear();
        c.spoil();
        auto t = window(true, false, out(), "Z");
        if (std::string(c.name) == "another month") t->MTRANDATE = date(2014, 5, 1);
        EXPECT_FALSE(t->RUN()) << c.name;
        ASSERT_EQ(ui.shown.size(), 1u) << c.name;
        EXPECT_EQ(ui.shown[0].text, c.message) << c.name;
        EXPECT_FALSE(std::filesystem::exists(dir.file("VRQDATA"))) << c.name;
    }
}

TEST_F(TransferRun, ArchiveThatCannotBeWrittenIsReportedAndNotLeft) {
    april_sales();
    // The archive's name is held by a folder: the write fails at the end.
    std::filesystem::create_directories(dir.file("VRQDATA/1234044S.zip"));
    auto t = window(true, false, out(), "Z");
    EXPECT_FALSE(t->RUN());
    ASSERT_EQ(ui.shown.size(), 1u);
    // The reason on a line of its own: a message box breaks its lines at CR LF.
    EXPECT_EQ(ui.shown[0].text.rfind("The archive " + out() + "\\1234044S.zip could not be written.\r\n", 0), 0u)
        << ui.shown[0].text;
    EXPECT_TRUE(mails().empty());
    size_t entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.file("VRQDATA"))) ++entries;
    EXPECT_EQ(entries, 1u);
}

// A full target disk, a folder of a fixed disk or the floppy: the box names
// the archive once and the full disk as the clerk knows them, and nothing
// is left there.
TEST_F(TransferRun, FullTargetDiskLeavesNoArchive) {
    april_sales();
    const std::optional<os::Drive> floppy_before = os::drive('A');
    for (const bool floppy : {false, true}) {
        SCOPED_TRACE(floppy ? "floppy" : "folder");
        ui.shown.clear();
        // A small file system of its own as the target, filled up to a few
        // hundred bytes (a real full disk: needs the right to mount).
        const std::string small = dir.file(floppy ? "small-floppy" : "small");
        std::filesystem::create_directories(small);
        if (std::system(("mount -t tmpfs -o size=64k tmpfs '" + small + "' 2>/dev/null").c_str()) != 0)
            GTEST_SKIP() << "no right to mount a small file system";
        struct Unmount {
            std::string path;
            // Detached at once even while a file is still open in it.
            ~Unmount() { [[maybe_unused]] int rc = std::system(("umount -l '" + path + "'").c_str()); }
        } unmount{small};
        {
            std::FILE* f = std::fopen((small + "/filler").c_str(), "wb");
            ASSERT_TRUE(f);
            const std::string block(512, 'x');
            while (std::fwrite(block.data(), 1, block.size(), f) == block.size() && std::fflush(f) == 0) {
            }
            std::fclose(f);
            std::filesystem::resize_file(small + "/filler", std::filesystem::file_size(small + "/filler") - 300);
        }
        if (floppy) os::set_drive('A', small, os::DriveType::Removable);
        auto t = floppy ? window(true, false, "A:", "A") : window(true, false, os::to_windows(small), "Z");
        EXPECT_FALSE(t->RUN());
        ASSERT_EQ(ui.shown.size(), 1u);
        const std::string zip = (floppy ? std::string("A:") : os::to_windows(small)) + "\\1234044S.zip";
        EXPECT_EQ(ui.shown[0].text,
                  "The archive " + zip + " could not be written.\r\nThe disk is full.");
        std::vector<std::string> left;
        for (const auto& e : std::filesystem::directory_iterator(small)) left.push_back(e.path().filename().string());
        EXPECT_EQ(left, std::vector<std::string>{"filler"});
    }
    if (floppy_before)
        os::set_drive('A', floppy_before->root, floppy_before->type);
    else
        os::set_drive('A', "");
}

TEST_F(TransferRun, FloppyWithoutDiskAsksToRetry) {
    april_sales();
    const std::optional<os::Drive> before = os::drive('A');
    os::set_drive('A', dir.file("floppy"), os::DriveType::Removable);
    auto t = window(true, false, "A:", "A");
    ui.retry_answers = {true, false};
    EXPECT_FALSE(t->RUN());
    ASSERT_EQ(ui.shown.size(), 2u);
    EXPECT_EQ(ui.shown[0].caption, "ALERT");
    EXPECT_EQ(ui.shown[0].text,
              "      There is no disk in Drive A.       \r\nInsert Disk in drive, and then try again.");
    // With the disk in, the archive goes onto it and nothing else stays.
    std::filesystem::create_directories(dir.file("floppy"));
    ui.shown.clear();
    EXPECT_TRUE(t->RUN());
    EXPECT_TRUE(std::filesystem::exists(dir.file("floppy/1234044S.zip")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("floppy/Control.bat")));
    if (before)
        os::set_drive('A', before->root, before->type);
    else
        os::set_drive('A', "");
}

}  // namespace

namespace {

// The month's MRP/PTR file of either edition is checked before it is
// packed, as the sales and purchase files are: a whole table of its layout
// goes into the archive (an empty one too); a file cut short, one with a
// row past its count (a writer that stopped) and a file of another layout
// under its name are refused, and no archive is made.
TEST_F(TransferRun, PriceFilesAreCheckedBeforeTheyArePacked) {
    auto price_file = [&](const char* cls, const std::string& name, int rows) {
        std::filesystem::remove(file(name));
        auto t = make_server(cls, Value(2), Value(), Value(name));
        ASSERT_TRUE(t->used()) << name;
        for (int i = 0; i < rows; ++i)
            add(*t, {{"STK_CODE", Value("1234")}, {"PROD_CODE", Value(i ? "P2" : "P1")}, {"MRP", Value(20.5)}});
        t->CLOSE();
    };
    auto bytes = [&](const std::string& name, const std::function<void(std::string&)>& change) {
        std::string b;
        {
            std::ifstream in(file(name), std::ios::binary);
            b.assign(std::istreambuf_iterator<char>(in), {});
        }
        change(b);
        std::ofstream(file(name), std::ios::binary | std::ios::trunc) << b;
    };
    struct Case {
        const char* what;
        const char* package;
        std::function<void()> make;
        bool whole;
    };
    const Case cases[] = {
        {"a whole price file", "U", [&] { price_file("VRQPRICE", "M1234044.Dbf", 2); }, true},
        {"an empty second-edition file", "C", [&] { price_file("VRQRMRP", "R1234044.Dbf", 0); }, true},
        {"cut short", "U",
         [&] {
             price_file("VRQPRICE", "M1234044.Dbf", 2);
             bytes("M1234044.Dbf", [](std::string& b) { b.resize(b.size() - 100); });
         },
         false},
        {"a row past its count", "U",
         [&] {
             price_file("VRQPRICE", "M1234044.Dbf", 2);
             bytes("M1234044.Dbf", [](std::string& b) { b[4] = 1; });
         },
         false},
        {"the first edition's file under the second edition's name", "C",
         [&] { price_file("VRQPRICE", "R1234044.Dbf", 1); }, false},
        {"a purchase file under the price file's name", "U",
         [&] {
             std::filesystem::remove(file("M1234044.Dbf"));
             auto t = make_server("VRQPST", Value(2), Value(), Value("M1234044.Dbf"));
             add(*t, {{"STKCODE", Value("1234")}, {"PRODCD", Value("P1")}});
             t->CLOSE();
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui.shown.clear();
        std::filesystem::remove_all(dir.file("VRQDATA"));
        c.make();
        auto t = window(false, false, out(), "Z");
        t->MPACKAGE = Value(c.package);
        const std::string letter = std::string(c.package) == "C" ? "R" : "M";
        // A price list without rows goes once the user says so.
        ui.yes_no_answers = {true};
        EXPECT_EQ(t->RUN(), c.whole);
        if (!ui.shown.empty() && ui.shown[0].kind == "yesno") {
            EXPECT_EQ(ui.shown[0].text, "The files of 04/2014 hold no prices. Send them anyway?");
            ui.shown.erase(ui.shown.begin());
        }
        ASSERT_EQ(ui.shown.size(), 1u);
        if (c.whole) {
            EXPECT_EQ(ui.shown[0].text, "Completed\r\nThe archive 1234044" + letter + ".zip is in " + out() + ".");
            EXPECT_EQ(run("unzip -Z1 '" + out_file("1234044" + letter + ".zip") + "'"), letter + "1234044.Dbf\n");
        } else {
            EXPECT_EQ(ui.shown[0].text,
                      "Database File Incomplete: " + dir.win() + letter + "1234044.DBF\r\nExport the month again.");
            EXPECT_FALSE(std::filesystem::exists(dir.file("VRQDATA")));
        }
    }
}

}  // namespace
