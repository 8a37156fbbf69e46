// The backup and restore windows as the user fills them in, and the daily
// backup at the end of the day.
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "app/backup.h"
#include "app/restore.h"
#include "app/start.h"
#include "core/context.h"
#include "platform/dbf/workarea.h"
#include "platform/os/archive.h"
#include "platform/os/paths.h"
#include "platform/os/writefault/writefault.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "ui/testkit.h"
#include "util/context.h"
#include "util/params.h"
#include "util/testkit.h"

using namespace uitest;
using rt::Value;

namespace {

namespace fs = std::filesystem;

// Fixture for the windows, with a temporary folder standing for drive D. A modal window runs
// inside the call that opens it, so a test hands its answers to robot.on_modal before making that
// call.
class BackupWindows : public UiFixture {
protected:
    // Read when the fixture is built, before SetUp moves to the program folder, so TearDown can go
    // back.
    std::string home = fs::current_path().string();
    testkit::TempDir program, ddrive;

    void SetUp() override {
        ASSERT_TRUE(os::change_dir(program.str()).ok());
        app::register_start();
        ddrive.map_drive('D');
        fs::create_directories(program.file("FIRM1"));
        write(program.file("COMPANY.DBF"), "company list");
        write(program.file("FIRM1/STOCK.DBF"), "stock rows");
        rt::settings().default_dir = program.win() + "FIRM1\\";
        GOSYSCONST = Value(rt::create("SYSCONSTCLASS"_sym, {Value("KN")}));
        GOKNCONST = Value(rt::create("KNCONSTCLASS"_sym));
        GOGLOBALCONST = Value(rt::create("GLOBALCONSTCLASS"_sym));
        rt::assign(GOGLOBALCONST, "LSETRESOLUTION"_sym, Value(false));
        // The working date behind the name BK150914 in the tests below.
        rt::assign(GOGLOBALCONST, "CURRENTDATE"_sym, Value::date(rt::ymd_to_day(2014, 9, 15)));
    }
    // Leaves the program folder while it still exists: the TempDir members go after TearDown, and
    // the next fixture reads its home from the current folder.
    void TearDown() override {
        (void)os::change_dir(home);
        UiFixture::TearDown();
    }
    static void write(const std::string& path, const std::string& data) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << data;
    }
    // The reminders of the daily backup depend on today's date.
    void expect_reminder() {
        const int32_t today = rt::today();
        const rt::Ymd t = rt::day_to_ymd(today);
        // True on the first of a month and on its last two days: in a month of 30 days, the 29th
        // and 30th. On other days nothing is registered, since a box that never comes would count
        // as an unmet expectation.
        if (t.day == 1 || rt::day_to_ymd(today + 1).month != t.month || rt::day_to_ymd(today + 2).month != t.month)
            robot.on_modal(Match::cls("TBINFOBOX").text("Monthly Backup"), [](Dialog& b) { b.click("PBYES"); });
    }
    static void set_file_day(const std::string& path, int y, int m, int d) {
        // tm counts years from 1900 and months from 0. Noon keeps the time well away from a change
        // of day, and -1 leaves summer time to mktime.
        std::tm tm{};
        tm.tm_year = y - 1900;
        tm.tm_mon = m - 1;
        tm.tm_mday = d;
        tm.tm_hour = 12;
        tm.tm_isdst = -1;
        auto tp = std::chrono::system_clock::from_time_t(std::mktime(&tm));
        // The file clock may count from another start than the system clock, so the distance from
        // now is carried over instead of the time itself.
        fs::last_write_time(path, fs::file_time_type::clock::now() + (tp - std::chrono::system_clock::now()));
    }
};

TEST_F(BackupWindows, TheDailyBackupWindowAsksForAPathKeepsItAndWritesTheArchive) {
    BACKUPDATA::static_class();
    Value b(rt::create("BACKUPDATA"_sym));
    robot.on_modal(Match::any().caption("Daily Backup"), [this](Dialog& d) {
        // Drive A takes no path; choosing D offers the company's folder there.
        EXPECT_EQ(rt::alltrim(d.text("PATH")), "A:");
        d.select("DRIVEL", "D");
        EXPECT_EQ(rt::alltrim(d.text("PATH")), "D:\\Backup\\FIRM1");
        d.set("PATH", " ");
        d.focus("DRIVEL");
        // Registered inside the open window, just before the click that brings up the box.
        robot.on_modal(Match::cls("TBERRORBOX").text("Enter Path"), [](Dialog& e) { e.click("PBYES"); });
        d.click("PUSHOKBUTTON");
        // A refused entry leaves the window open, so the same dialog can be filled in again.
        EXPECT_TRUE(d.is_open());
        d.set("PATH", "D:\\Backup\\FIRM1");
        d.focus("DRIVEL");
        // Registered for the second click alone: the first one ends at the missing path and never
        // gets as far as the reminder.
        expect_reminder();
        d.click("PUSHOKBUTTON");
    });
    // SHOW returns after the window has closed, with the outcome of the backup. The eighth
    // argument, FIRM1, is the folder that the offered path ends in.
    Value done = rt::send(b, "SHOW"_sym,
                          {Value(), Value(1), Value("Daily Backup"), Value(), Value(), Value(), Value(), Value("FIRM1"),
                           Value("ACME PHARMA")});
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(robot.all_expectations_met()) << robot.unmet().front();
    EXPECT_TRUE(rt::is_true(done));
    std::vector<os::ZipEntry> entries;
    // The test made no Backup folder on drive D, so it has been made on the way to this archive.
    ASSERT_TRUE(os::test_zip(ddrive.file("Backup/FIRM1/BK150914.Zip"), &entries).ok());
    // The company list, the company's table and the settings just kept.
    EXPECT_EQ(entries.size(), 4u);
    // The destination and the archiver are kept in the company's folder.
    Value drive, path, archiver;
    // The values come back by position, so the drive has to be read to reach the path.
    RESTPARAMSREP(Value("WBACKUP.REP"), {&drive, &path});
    RESTPARAMSREP(Value("WBKUPAPP.REP"), {&archiver});
    EXPECT_EQ(rt::alltrim(rt::string_or_empty(path)), "D:\\Backup\\FIRM1");
    EXPECT_EQ(rt::string_or_empty(archiver), "PKZIP");
}

// A daily backup that finds the disk full at any of its writes names its
// archive as the clerk knows it and the full disk on a line of its own,
// never a working file, and the backup of the day before stands byte for
// byte beside nothing else.
TEST_F(BackupWindows, ABackupOnAFullDiskNamesItsArchiveAndKeepsTheEarlierOne) {
    BACKUPDATA::static_class();
    // canonical() fails on a path that does not exist, so the folder is made first.
    fs::create_directories(ddrive.file("Backup/FIRM1"));
    const std::string folder = fs::canonical(ddrive.file("Backup/FIRM1")).string();
    const std::string archive = folder + "/BK150914.Zip";
    // One whole backup through the window, returning whether it was made. An empty text means that
    // no error box is expected.
    auto backup = [&](const std::string& refused) {
        robot.on_modal(Match::any().caption("Daily Backup"), [&](Dialog& d) {
            d.select("DRIVEL", "D");
            d.set("PATH", "D:\\Backup\\FIRM1");
            d.focus("DRIVEL");
            expect_reminder();
            if (!refused.empty())
                robot.on_modal(Match::cls("TBERRORBOX").text(refused), [](Dialog& e) { e.click("PBYES"); });
            d.click("PUSHOKBUTTON");
        });
        Value b(rt::create("BACKUPDATA"_sym));
        return rt::is_true(rt::send(b, "SHOW"_sym,
                                    {Value(), Value(1), Value("Daily Backup"), Value(), Value(), Value(), Value(),
                                     Value("FIRM1"), Value("ACME PHARMA")}));
    };
    // The first run refuses nothing and counts the writes in the folder; that count sets how many
    // turns the loop below takes.
    writefault::arm(folder, 0, writefault::Mode::Count);
    ASSERT_TRUE(backup(""));
    const long writes = writefault::writes();
    writefault::disarm();
    ASSERT_TRUE(robot.all_expectations_met()) << robot.unmet().front();
    // With no writes counted, the loop would not run and the test would pass without trying a full
    // disk.
    ASSERT_GE(writes, 1);
    // The path is the one typed in the window, not that of the temporary folder behind drive D.
    const std::string said =
        "The backup could not be made: Cannot write D:\\Backup\\FIRM1\\BK150914.Zip\r\nThe disk is full.";
    // If a backup takes three writes, the first, second and third are refused in turn.
    for (long n = 1; n <= writes; ++n) {
        // Written before the fault is armed, so this write is neither counted nor refused.
        write(archive, "the backup of the day before");
        writefault::arm(folder, n, writefault::Mode::Full);
        const bool done = backup(said);
        writefault::disarm();
        EXPECT_FALSE(done) << "write " << n;
        EXPECT_TRUE(robot.all_expectations_met()) << "write " << n << ": " << robot.unmet().front();
        std::vector<std::string> there;
        for (const auto& e : fs::directory_iterator(folder)) there.push_back(e.path().filename().string());
        EXPECT_EQ(there, std::vector<std::string>{"BK150914.Zip"}) << "write " << n;
        std::ifstream in(archive, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "the backup of the day before") << n;
    }
    for (const std::string& line : robot.transcript()) {
        EXPECT_EQ(line.find(".TMP"), std::string::npos) << line;
        EXPECT_EQ(line.find("~"), std::string::npos) << line;
    }
}

TEST_F(BackupWindows, TheRestoreWindowChecksItsEntriesThenPutsTheBackupBack) {
    const std::string archive = program.file("FIRM1/BK150914.ZIP");
    ASSERT_TRUE(
        app::write_backup(archive, app::backup_sources(program.win(), "FIRM1", app::company_backup_masks())).ok());
    // The file's day is what the window compares with its date. It is one day later than the date
    // offered, which brings up the mismatch below.
    set_file_day(archive, 2014, 9, 15);
    write(program.file("FIRM1/STOCK.DBF"), "stock changed");
    // Expects one box for the next click, so it is called before each click that should be
    // refused.
    auto info = [this](const char* text) {
        robot.on_modal(Match::cls("TBINFOBOX").caption("Restore data").text(text), [](Dialog& e) { e.click("PBYES"); });
    };
    robot.on_modal(Match::any().caption("Restore Backup"), [&](Dialog& d) {
        // The day before the working date is offered.
        Value date = rt::send(Value(&d.window()), "GETPARAMVALUE"_sym, {Value("MDATE"_sym)});
        EXPECT_EQ(date.date_value(), rt::ymd_to_day(2014, 9, 14));
        info("Enter Backup File Name");
        d.click("PUSHOKBUTTON");
        d.set("MBACKUPFILE", "BK999999");
        info("Backup File Not Found");
        d.click("PUSHOKBUTTON");
        d.set("MBACKUPFILE", "BK150914");  // in the company's folder, ".ZIP" added
        info("Date of Backup file is not matching");
        d.click("PUSHOKBUTTON");
        EXPECT_TRUE(d.is_open());
        Value row = rt::send(Value(&d.window()), "GETCONTROL"_sym, {Value("MDATE"_sym)});
        // With the date set to the file's own day, nothing is left to refuse, and no box is
        // registered for the last click.
        rt::assign(row, "VALUE"_sym, Value::date(rt::ymd_to_day(2014, 9, 15)));
        d.click("PUSHOKBUTTON");
    });
    Value w(rt::create("RESTOREDATA"_sym, {Value()}));
    rt::send(w, "SHOW"_sym);
    EXPECT_TRUE(robot.all_expectations_met()) << robot.unmet().front();
    EXPECT_EQ(testkit::read_file(program.file("FIRM1/STOCK.DBF")), "stock rows");
}

TEST_F(BackupWindows, TheBackupAtTheEndIsLeftToTheLastStationInTheCompany) {
    GOCURCOMPANY = Value(rt::create("CURCOMPANYCLASS"_sym));
    rt::assign(GOCURCOMPANY, "DIR"_sym, Value("FIRM1"));
    // Another station holds the number table: no backup, no question.
    Value global(rt::create("GLOBALTABLE"_sym, {Value(), Value(true)}));
    ASSERT_TRUE(rt::is_true(rt::send(global, "USED"_sym)));
    auto other = dbf::WorkArea::open(program.file("FIRM1/GLOBAL.DBF"), dbf::OpenOptions{true, false, false, "OTHER"});
    // The test's own hold is given up, so OTHER is the one station left in the company.
    rt::send(global, "CLOSE"_sym);
    BACKUPDATA::static_class();
    rt::Ref<rt::Object> w = rt::create("MAINWINDOW"_sym);
    rt::send(*w, "BACKUPDATAATAPPEND"_sym);
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_FALSE(fs::exists(program.file("FIRM1/BK150914.ZIP")));
    other->close();
    // The last one: the window, and when it is left with "&Quit", the
    // direct backup into the company's folder.
    robot.on_modal(Match::any().caption("Daily Backup"), [](Dialog& d) { d.click("PUSHEXITBUTTON"); });
    rt::send(*w, "BACKUPDATAATAPPEND"_sym);
    EXPECT_TRUE(robot.all_expectations_met()) << robot.unmet().front();
    // Leaving the window does not skip the backup: the archive appears in the company's folder
    // although no destination was confirmed.
    EXPECT_TRUE(os::test_zip(program.file("FIRM1/BK150914.ZIP")).ok());
    rt::send(*w, "DESTROY"_sym);
}

}  // namespace

namespace {

// The archive holds no index, so after a restore the one on disk still describes the newer table
// unless it is built again.
TEST_F(BackupWindows, ARestoredTableGetsItsIndexBuiltAgain) {
    auto table = [] {
        return Value(rt::create("LOCALITY"_sym,
                                {Value(), Value(), Value(), Value(), Value("LOC_NM"), Value(), Value(), Value(2)}));
    };
    auto add = [](const Value& t, const char* name) {
        // The record has to exist before its field can be filled, and the commit ends the change
        // and frees the record.
        rt::send(t, "APPEND"_sym);
        rt::send(t, "FIELDPUT"_sym, {Value("LOCNAME"), Value(name)});
        rt::send(t, "COMMITANDUNLOCK"_sym);
    };
    Value t = table();
    add(t, "KOTHRUD");
    // Closed before the backup, so that the archive gets the finished table.
    rt::send(t, "CLOSE"_sym);
    const std::string archive = program.file("FIRM1/BK150914.ZIP");
    ASSERT_TRUE(
        app::write_backup(archive, app::backup_sources(program.win(), "FIRM1", app::company_backup_masks())).ok());
    t = table();
    // These two rows come after the backup: the index now knows three names, while the table in
    // the archive has one.
    add(t, "AUNDH");
    add(t, "BANER");
    rt::send(t, "CLOSE"_sym);

    // RUN is called without showing the window, so the test fills in the fields itself: the
    // archive's name and the one chosen table.
    rt::Ref<RESTOREDATA> w = rt::ref_cast<RESTOREDATA>(rt::create("RESTOREDATA"_sym, {Value()}));
    w->MBACKUPFILE = Value("BK150914");
    w->AFILENAMES = rt::Array{Value("LOCALITY")};
    w->chosen_rows_ = rt::Array{Value(rt::Array{Value("LOCALITY"), Value("")})};
    EXPECT_TRUE(rt::is_true(w->RUN()));
    // The table is the one of the backup, and its index agrees with it.
    t = table();
    EXPECT_EQ(rt::send(t, "RECCOUNT"_sym).number_value(), 1);
    EXPECT_TRUE(rt::is_true(rt::send(t, "SEEK"_sym, {Value("KOTHRUD")})));
    // An index left from before the restore would still hold BANER.
    EXPECT_FALSE(rt::is_true(rt::send(t, "SEEK"_sym, {Value("BANER")})));
    // In the order of names an old index would start with AUNDH, so reaching KOTHRUD shows that
    // the order was built from the restored row.
    rt::send(t, "GOTOP"_sym);
    EXPECT_EQ(rt::alltrim(rt::string_or_empty(rt::send(t, "FIELDGET"_sym, {Value("LOCNAME")}))), "KOTHRUD");
    rt::send(t, "CLOSE"_sym);
}

}  // namespace
