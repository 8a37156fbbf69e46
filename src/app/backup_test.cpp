// Backups and restores of a company: what goes into the archive, and that
// neither a failed backup nor a failed restore changes the company's files.
#include "app/backup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include "app/restore.h"
#include "app/start.h"
#include "core/context.h"
#include "platform/os/archive.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "util/context.h"
#include "util/testkit.h"

using rt::Value;

namespace {

namespace fs = std::filesystem;

// Fixture for the tests on plain files: a program folder with one company, FIRM1, and an empty
// target folder for the archives. The tables are short texts, enough for code that copies whole
// files, and a changed text shows at once which version of a file is in place.
class Backups : public ::testing::Test {
protected:
    rt::SettingsScope settings_scope;
    testkit::TempDir program, target;

    void SetUp() override {
        rt::register_library();
        app::register_start();
        // The folder has to come before the files in it: an output stream makes no folders, and
        // write() would leave nothing behind without saying so.
        fs::create_directories(program.file("FIRM1"));
        write(program.file("COMPANY.DBF"), "company list");
        write(program.file("FIRM1/STOCK.DBF"), "stock rows");
        write(program.file("FIRM1/STOCK.FPT"), "stock memos");
        // The index and notes.txt are the two files a backup has to leave out; the other five go
        // into the archive.
        write(program.file("FIRM1/STOCK.CDX"), "stock index");
        // The mixed case is deliberate: the masks have to match it, and the archive has to keep
        // the spelling found on disk.
        write(program.file("FIRM1/Party.dbf"), "party rows");
        write(program.file("FIRM1/WBACKUP.REP"), "params");
        write(program.file("FIRM1/notes.txt"), "not kept");
    }
    static void write(const std::string& path, const std::string& data) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << data;
    }
    // test_zip checks the archive and lists its entries in one pass. The names come in the
    // archive's own order, so callers sort them before comparing. EXPECT is used because ASSERT
    // cannot stand in a function that returns a value.
    static std::vector<std::string> names(const std::string& archive) {
        std::vector<os::ZipEntry> entries;
        EXPECT_TRUE(os::test_zip(archive, &entries).ok()) << archive;
        std::vector<std::string> out;
        for (const os::ZipEntry& e : entries) out.push_back(e.name);
        return out;
    }
    // Every file of a folder with its bytes, to compare before and after.
    static std::map<std::string, std::string> snapshot(const std::string& folder) {
        std::map<std::string, std::string> out;
        // Folders themselves are not recorded, so an empty folder left behind does not show in a
        // comparison; tests that care about one ask fs::exists.
        for (const auto& e : fs::recursive_directory_iterator(folder))
            if (e.is_regular_file())
                out[fs::relative(e.path(), folder).string()] = testkit::read_file(e.path().string());
        return out;
    }
};

TEST_F(Backups, ArchiveNamesFollowTheWorkingDate) {
    // Day, month and two-digit year, each padded to two digits: 5 September 2014 gives 05, 09, 14.
    // The extension is taken over in the case it is given.
    EXPECT_EQ(app::backup_date_name(rt::ymd_to_day(2014, 9, 5), ".Zip"), "BK050914.Zip");
    EXPECT_EQ(app::backup_date_name(rt::ymd_to_day(2014, 9, 15), ".ZIP"), "BK150914.ZIP");
    EXPECT_EQ(app::backup_date_name(rt::ymd_to_day(2001, 12, 31), ".BKF"), "BK311201.BKF");

    GOGLOBALCONST = Value(rt::create("GLOBALCONSTCLASS"_sym));
    // archive_path() and archive_name() take the working date from this shared object, so it has
    // to stand before they are called; the test clears it again at its end.
    rt::assign(GOGLOBALCONST, "CURRENTDATE"_sym, Value::date(rt::ymd_to_day(2014, 9, 5)));
    BACKUPDATA b;
    b.CEXT = ".Zip";
    b.CFILENAME = "KnData";
    b.PATH = "D:\\Backup\\ABC1415";
    b.DRIVEL = "D";
    b.BACKUP = 1;
    EXPECT_EQ(b.archive_path(), "D:\\Backup\\ABC1415\\BK050914.Zip");
    b.BACKUP = 2;  // the month of today's date, whatever the working date
    // The month is padded to two digits, so in September the name is KnData09.Zip. The expected
    // text is worked out from today's date to hold in any month.
    EXPECT_EQ(b.archive_name(), "KnData" + std::string(rt::day_to_ymd(rt::today()).month < 10 ? "0" : "") +
                                    std::to_string(rt::day_to_ymd(rt::today()).month) + ".Zip");
    // A dot in CFILENAME rules out the monthly name, and BACKUP 2 falls back on the dated one.
    b.CFILENAME = "Kn.Data";
    EXPECT_EQ(b.archive_name(), "BK050914.Zip");
    b.BACKUP = 1;
    b.DRIVEL = "A";
    b.PATH = "A:";
    b.CFILENAME = "KnData";
    EXPECT_EQ(b.archive_path(), "A:\\KnData.Zip");  // the same name on every diskette
    // BACKUP 3 puts the dated name under the folder MDATADIR, even with drive A still set. Without
    // a folder the result is empty rather than a path that starts at a backslash.
    b.BACKUP = 3;
    b.MDATADIR = "ABC1415";
    EXPECT_EQ(b.archive_name(), "ABC1415\\BK050914.Zip");
    b.MDATADIR = "";
    EXPECT_EQ(b.archive_name(), "");
    GOGLOBALCONST = Value();
}

TEST_F(Backups, ACompanyBackupHoldsTheCompanyListAndTheCompanysFiles) {
    const std::string archive = target.file("BK050914.ZIP");
    // Entry names are relative to the program folder and use forward slashes. COMPANY.DBF lies
    // outside FIRM1 but is taken along.
    auto sources = app::backup_sources(program.win(), "FIRM1", app::company_backup_masks());
    ASSERT_TRUE(app::write_backup(archive, sources).ok());
    std::vector<std::string> n = names(archive);
    std::sort(n.begin(), n.end());
    EXPECT_EQ(n, (std::vector<std::string>{"COMPANY.DBF", "FIRM1/Party.dbf", "FIRM1/STOCK.DBF", "FIRM1/STOCK.FPT",
                                           "FIRM1/WBACKUP.REP"}));
    // The whole program folder, with its sub-folders.
    auto all = app::backup_sources(program.win(), "", app::company_backup_masks());
    // This goes over the archive written above. It must replace it, so five entries are expected,
    // not ten.
    ASSERT_TRUE(app::write_backup(archive, all).ok());
    n = names(archive);
    std::sort(n.begin(), n.end());
    EXPECT_EQ(n.size(), 5u);
    EXPECT_EQ(n.front(), "COMPANY.DBF");
}

TEST_F(Backups, AFailedBackupKeepsTheEarlierArchiveAndLeavesNoHalfFile) {
    const std::string archive = target.file("BK050914.ZIP");
    auto sources = app::backup_sources(program.win(), "FIRM1", app::company_backup_masks());
    ASSERT_TRUE(app::write_backup(archive, sources).ok());
    const std::string before = testkit::read_file(archive);
    const auto data = snapshot(program.str());
    // A table that goes away while the backup is written.
    sources.push_back({program.file("FIRM1/GONE.DBF"), "FIRM1/GONE.DBF"});
    // The missing table stands last, after five that can be read, so a writer that takes them in
    // order has already begun the archive when it fails.
    os::ArchiveResult r = app::write_backup(archive, sources);
    EXPECT_FALSE(r.ok());
    EXPECT_NE(r.message.find("GONE.DBF"), std::string::npos) << r.message;
    EXPECT_EQ(testkit::read_file(archive), before);
    EXPECT_EQ(snapshot(target.str()).size(), 1u);  // no temporary file left
    EXPECT_EQ(snapshot(program.str()), data);
    // A destination that cannot be written: nothing appears there.
    EXPECT_FALSE(app::write_backup(target.file("NOFOLDER/X.ZIP"), sources).ok());
    // write_backup does not make the destination's folder; a caller has to do so first.
    EXPECT_FALSE(fs::exists(target.file("NOFOLDER")));
}

TEST_F(Backups, ARestorePutsTheChosenTablesBackWithTheirMemos) {
    const std::string archive = target.file("BK050914.ZIP");
    ASSERT_TRUE(
        app::write_backup(archive, app::backup_sources(program.win(), "FIRM1", app::company_backup_masks())).ok());
    write(program.file("FIRM1/STOCK.DBF"), "stock changed");
    write(program.file("FIRM1/STOCK.FPT"), "memos changed");
    write(program.file("FIRM1/Party.dbf"), "party changed");
    // The name is given in lower case and without its memo file: the match ignores case, and
    // STOCK.FPT comes back with STOCK.DBF because the two belong together.
    app::RestoreResult r = app::restore_files(archive, program.win() + "FIRM1", {"stock.dbf"});
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(testkit::read_file(program.file("FIRM1/STOCK.DBF")), "stock rows");
    EXPECT_EQ(testkit::read_file(program.file("FIRM1/STOCK.FPT")), "stock memos");
    EXPECT_EQ(testkit::read_file(program.file("FIRM1/Party.dbf")), "party changed");  // not chosen
    // Both working names must be gone after a success. A RESTORE.OLD left behind would be taken by
    // the next restore for one that was cut off.
    EXPECT_FALSE(fs::exists(program.file("FIRM1/RESTORE.$$$")));
    EXPECT_FALSE(fs::exists(program.file("FIRM1/RESTORE.OLD")));
    // Nothing chosen: the whole archive, without its folders.
    r = app::restore_files(archive, program.win() + "FIRM1", {});
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(testkit::read_file(program.file("FIRM1/Party.dbf")), "party rows");
    // Since the folders in the archive are dropped, the company list from the program folder lands
    // in FIRM1 as well.
    EXPECT_EQ(testkit::read_file(program.file("FIRM1/COMPANY.DBF")), "company list");
}

TEST_F(Backups, ARestoreThatCannotFinishLeavesTheCompanyAsItWas) {
    const std::string archive = target.file("BK050914.ZIP");
    ASSERT_TRUE(
        app::write_backup(archive, app::backup_sources(program.win(), "FIRM1", app::company_backup_masks())).ok());
    write(program.file("FIRM1/STOCK.DBF"), "stock changed");
    write(program.file("FIRM1/Party.dbf"), "party changed");
    // Taken after the changes, so the state to keep is the changed one, not that of the backup.
    const auto before = snapshot(program.str());

    // A damaged archive: read through first, so nothing is touched.
    std::string bytes = testkit::read_file(archive);
    std::string damaged = bytes;
    // XOR with a nonzero number is sure to change the bytes 40 to 59, while the length stays the
    // same.
    for (size_t i = 40; i < 60 && i < damaged.size(); ++i) damaged[i] = static_cast<char>(damaged[i] ^ 0x5A);
    write(target.file("DAMAGED.ZIP"), damaged);
    // Half the file loses the directory that a zip archive keeps at its end.
    write(target.file("SHORT.ZIP"), bytes.substr(0, bytes.size() / 2));
    for (const char* bad : {"DAMAGED.ZIP", "SHORT.ZIP", "MISSING.ZIP"}) {
        app::RestoreResult r =
            app::restore_files(target.file(bad), program.win() + "FIRM1", {"STOCK.DBF", "PARTY.DBF"});
        EXPECT_FALSE(r.ok) << bad;
        EXPECT_FALSE(r.message.empty());
        EXPECT_EQ(snapshot(program.str()), before) << bad;
    }
    // A name of the company that cannot be replaced half-way through (a
    // folder holds it): the files already put back are taken back out.
    fs::remove(program.file("FIRM1/STOCK.DBF"));
    // A folder with something in it cannot be replaced by a file. PARTY.DBF is named first below,
    // so one file can be in place before STOCK.DBF fails.
    fs::create_directories(program.file("FIRM1/STOCK.DBF/inside"));
    const auto held = snapshot(program.str());
    app::RestoreResult r = app::restore_files(archive, program.win() + "FIRM1", {"PARTY.DBF", "STOCK.DBF"});
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(snapshot(program.str()), held);
    EXPECT_EQ(testkit::read_file(program.file("FIRM1/Party.dbf")), "party changed");
    // A restore cut off half-way (the company's files set aside, one new
    // file in place): the next restore first puts the company back.
    fs::remove_all(program.file("FIRM1/STOCK.DBF"));
    fs::create_directories(program.file("FIRM1/RESTORE.OLD"));
    write(program.file("FIRM1/RESTORE.OLD/STOCK.DBF"), "stock before");
    write(program.file("FIRM1/RESTORE.OLD/Party.dbf"), "party before");
    write(program.file("FIRM1/Party.dbf"), "party half-way");
    // The damaged archive makes this call fail, so the "before" texts can come only from
    // RESTORE.OLD. It shows that the recovery runs first and does not depend on the new archive.
    EXPECT_FALSE(app::restore_files(target.file("DAMAGED.ZIP"), program.win() + "FIRM1", {}).ok);
    EXPECT_EQ(testkit::read_file(program.file("FIRM1/STOCK.DBF")), "stock before");
    EXPECT_EQ(testkit::read_file(program.file("FIRM1/Party.dbf")), "party before");
    EXPECT_FALSE(fs::exists(program.file("FIRM1/RESTORE.OLD")));
    // A company folder that is not there.
    EXPECT_FALSE(app::restore_files(archive, program.win() + "NOFIRM", {}).ok);
    EXPECT_FALSE(fs::exists(program.file("NOFIRM")));
}

TEST(RestoreText, SplittingAtADelimiter) {
    struct Case {
        const char* text;
        const char* delimiter;
        std::vector<std::string> parts;
    };
    // Empty parts at the start or in the middle are kept, but a last part that is empty or blank
    // is dropped: "a,b, " gives a and b, while ",a" gives an empty part and a. An empty text gives
    // no parts at all.
    const Case cases[] = {{"a,,b", nullptr, {"a", "", "b"}},
                          {"a,b,", nullptr, {"a", "b"}},
                          {"a,b, ", nullptr, {"a", "b"}},
                          {",a", nullptr, {"", "a"}},
                          {"", nullptr, {}},
                          {"one\r\ntwo\r\n", "\r\n", {"one", "two"}},
                          {"x;;y", ";;", {"x", "y"}}};
    for (const Case& c : cases) {
        // A null delimiter is passed as an empty Value, which makes the function split at commas.
        rt::Array a = app::STRARRAYFROMSTRING(Value(c.text), c.delimiter ? Value(c.delimiter) : Value());
        std::vector<std::string> got;
        for (const Value& v : a) got.push_back(rt::string_or_empty(v));
        EXPECT_EQ(got, c.parts) << c.text;
    }
}

}  // namespace
