#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/os/config.h"
#include "platform/os/drives.h"
#include "platform/os/pathjoin.h"
#include "platform/os/paths.h"
#include "platform/os/test_folder.h"

using namespace os;

class OsPaths : public os::test::TempFolder {};

TEST_F(OsPaths, WindowsNamesFindFilesInAnyCase) {
    std::string stock = put("c/KN/Data/C_Stock.Dbf");
    struct Case {
        const char* name;
        std::string want;
    } cases[] = {
        {"C:\\KN\\DATA\\C_STOCK.DBF", stock},
        {"C:\\KN\\Data\\C_Stock.Dbf", stock},  // spelled as it lies
        {"C:\\KN\\Data\\C_STOCK.DBF", stock},  // its folder spelled as it lies, the name not
        {"C:\\KN\\Data\\NEW.DBF", c + "/KN/Data/NEW.DBF"},
        {"c:/kn/data/c_stock.dbf", stock},
        {"C:\\KN\\.\\Data\\..\\DATA\\C_Stock.DBF", stock},
        {"C:\\..\\..\\KN\\Data\\c_stock.dbf", stock},  // ".." stops at the drive root
        {"C:\\KN\\DATA\\C_STOCK.DBF  ", stock},        // trailing blanks dropped
        {"C:\\KN.\\Data\\C_STOCK.DBF", stock},         // trailing point dropped
        {"C:\\KN\\Data\\", c + "/KN/Data"},
        {"C:\\", c},
        {"C:\\KN\\DATA\\New File.TXT", c + "/KN/Data/New File.TXT"},  // new: spelled as asked
        {"C:\\KN\\NEWDIR\\X.DBF", c + "/KN/NEWDIR/X.DBF"},
        {"Q:\\X.DBF", ""},                 // unmapped letter
        {"\\\\server\\share\\X.DBF", ""},  // network name
        {"", ""},
    };
    for (const Case& k : cases) EXPECT_EQ(resolve(k.name), k.want) << k.name;

    // Linux paths are matched without regard to case too, and resolving is idempotent.
    std::string upper = root + "/C/kn/DATA/c_stock.DBF";
    EXPECT_EQ(resolve(upper), stock);
    EXPECT_EQ(resolve(resolve("C:\\KN\\DATA\\C_STOCK.DBF")), stock);
    EXPECT_EQ(find_case_insensitive(c + "/KN/Data", "c_STOCK.dbf"), stock);
    EXPECT_EQ(find_case_insensitive(c + "/KN/Data", "missing.dbf"), "");
}

TEST_F(OsPaths, ExactSpellingWinsOverOtherCases) {
    std::string lower = put("c/a.txt"), upper = put("c/A.TXT");
    EXPECT_EQ(resolve("C:\\a.txt"), lower);
    EXPECT_EQ(resolve("C:\\A.TXT"), upper);
    EXPECT_EQ(resolve("C:\\a.TXT"), upper);  // no exact match: first in byte order
}

TEST_F(OsPaths, RelativeNamesUseTheCurrentFolders) {
    std::string stock = put("c/KN/Data/C_Stock.Dbf");
    ASSERT_TRUE(change_dir("c:\\kn\\data"));
    EXPECT_EQ(current_drive(), 'C');
    EXPECT_EQ(current_dir(), "KN\\Data");
    EXPECT_EQ(current_dir('c'), "KN\\Data");
    EXPECT_EQ(current_dir_full(), "C:\\KN\\Data");
    EXPECT_EQ(resolve("c_stock.dbf"), stock);
    EXPECT_EQ(resolve("..\\DATA\\C_STOCK.DBF"), stock);
    EXPECT_EQ(resolve("\\KN"), c + "/KN");        // root of the current drive
    EXPECT_EQ(resolve("C:C_STOCK.DBF"), stock);   // drive-relative

    // Leaving the drive keeps its current folder for drive-relative names.
    ASSERT_TRUE(change_dir(root));
    EXPECT_EQ(current_drive(), 'Z');
    EXPECT_EQ(current_dir('C'), "KN\\Data");
    EXPECT_EQ(resolve("C:C_STOCK.DBF"), stock);

    EXPECT_EQ(change_dir("C:\\NOWHERE").code, kPathNotFound);
    EXPECT_EQ(change_dir("C:\\KN\\Data\\C_Stock.Dbf").code, kPathNotFound);
    EXPECT_EQ(change_dir("Q:\\").code, kInvalidDrive);
}

TEST_F(OsPaths, LinuxPathsShownWindowsStyle) {
    put("c/KN/Data/x");
    EXPECT_EQ(to_windows(c + "/KN/Data"), "C:\\KN\\Data");
    EXPECT_EQ(to_windows(c), "C:\\");
    EXPECT_EQ(to_windows("/usr/bin"), "Z:\\usr\\bin");
    EXPECT_EQ(windows_name("c:\\kn\\DATA"), "C:\\KN\\Data");
    set_drive('Z', "");
    EXPECT_EQ(to_windows("/usr/bin"), "/usr/bin");  // under no drive: unchanged
}

TEST_F(OsPaths, FixedDriveRootIsCreatedOnFirstUse) {
    set_drive('D', root + "/d", DriveType::Fixed);
    EXPECT_EQ(resolve("D:\\Backup"), root + "/d/Backup");
    EXPECT_TRUE(std::filesystem::is_directory(root + "/d"));
    // A removable drive is not: no disk means not ready.
    EXPECT_EQ(resolve("A:\\KNDATA.ZIP"), root + "/a/KNDATA.ZIP");
    EXPECT_FALSE(std::filesystem::exists(root + "/a"));
}

TEST_F(OsPaths, DriveTypes) {
    EXPECT_EQ(drive_type('C'), DriveType::Fixed);
    EXPECT_EQ(drive_type('a'), DriveType::Removable);
    EXPECT_EQ(drive_type('Q'), DriveType::NoRoot);
    EXPECT_FALSE(drive_ready('A'));
    std::filesystem::create_directories(root + "/a");
    EXPECT_TRUE(drive_ready('A'));
    EXPECT_TRUE(drive_ready('C'));
    EXPECT_FALSE(drive_ready('Q'));
}

TEST_F(OsPaths, NameParts) {
    EXPECT_TRUE(has_folder("C:\\KN\\A.DBF"));
    EXPECT_TRUE(has_folder("C:A.DBF"));
    EXPECT_TRUE(has_folder("sub/A.DBF"));
    EXPECT_FALSE(has_folder("A.DBF"));
    EXPECT_EQ(base_name("C:\\KN\\A.DBF"), "A.DBF");
    EXPECT_EQ(base_name("C:A.DBF"), "A.DBF");
    EXPECT_EQ(folder_part("C:\\KN\\A.DBF"), "C:\\KN\\");
    EXPECT_EQ(folder_part("A.DBF"), "");
}

// A name made of data names a file in its folder only: no separator, drive,
// wildcard, control character or "..".
TEST(OsFileNames, NameFromDataStaysInItsFolder) {
    for (const char* ok : {"ABC", "M01", "Sales 2014", "V1.2", "a_b-c"}) EXPECT_EQ(file_name_problem(ok), "") << ok;
    for (const char* bad : {"", "   ", "..\\..\\ESC1", "../N", "..\\M", "C:\\X", "C:X", "A/B", "A*", "A?", "<A>",
                            "A|B", "\"A\"", "A\tB", "A\x7f", "..", "A..B"})
        EXPECT_NE(file_name_problem(bad), "") << bad;
    EXPECT_EQ(file_name_problem("C:\\X"), "it holds \":\", which a file name cannot hold");
    EXPECT_EQ(file_name_problem(std::string("A\x01", 2)), "it holds \"?\", which a file name cannot hold");
}

TEST(OsWildcards, MatchLikeWindows) {
    struct Case {
        const char* pattern;
        const char* name;
        bool match;
    } cases[] = {
        {"*.DBF", "c_stock.dbf", true},   {"*.DBF", "stock.dbt", false},   {"*.DBF", "stock.dbf.bak", false},
        {"*.*", "README", true},          {"*", "a.b.c", true},            {"*.", "DATA", true},
        {"*.", "DATA.DBF", false},        {"S*.*", "SALES", true},          {"S*.*", "sales.txt", true},
        {"?.TXT", "A.TXT", true},         {"?.TXT", "AB.TXT", false},      {"A?.DBF", "A.DBF", true},
        {"A??", "AB", true},              {"BK??????.ZIP", "BK050914.Zip", true},
        {"STOCK.DBF", "Stock.Dbf", true}, {"STOCK.DBF", "STOCK1.DBF", false}, {"*STOCK*", "C_STOCK.CDX", true},
    };
    for (const Case& k : cases) EXPECT_EQ(wildcard_match(k.pattern, k.name), k.match) << k.pattern << " " << k.name;
    EXPECT_TRUE(has_wildcards("*.DBF"));
    EXPECT_FALSE(has_wildcards("A.DBF"));
}

TEST_F(OsPaths, ConfigFileOverridesDrivesAndFolders) {
    std::string ini = put("config/platform.ini",
                          "; drive map\r\n[Drives]\r\nc=" + root + "/cc\r\nA=" + root + "/usb\r\nZ=\r\n"
                          "[DriveTypes]\r\nA=removable\r\n[Folders]\r\nWindows=C:\\WINNT\r\nProgram=C:\\KN\\\r\n");
    ASSERT_TRUE(load_config(ini));
    EXPECT_EQ(drive('C')->root, root + "/cc");
    EXPECT_EQ(drive('A')->type, DriveType::Removable);
    EXPECT_EQ(drive('A')->root, root + "/usb");
    EXPECT_FALSE(drive('Z').has_value());
    EXPECT_EQ(windows_dir(), "C:\\WINNT");
    EXPECT_EQ(program_dir(), "C:\\KN");
    EXPECT_TRUE(load_config(root + "/none.ini"));  // a missing file changes nothing
}

namespace {

TEST(OsPathJoin, OneSeparatorBetweenFolderAndName) {
    struct Case {
        const char* folder;
        const char* name;
        const char* joined;
    };
    const Case cases[] = {
        {"C:\\KN\\DATA", "S0A12034.Dbf", "C:\\KN\\DATA\\S0A12034.Dbf"},  // company folder as kept
        {"C:\\KN\\DATA\\", "S0A12034.Dbf", "C:\\KN\\DATA\\S0A12034.Dbf"},
        {"/tmp/kn/", "A.DBF", "/tmp/kn/A.DBF"},
        {"C:\\", "A.DBF", "C:\\A.DBF"},
        {"C:\\MY DATA", "A B.DBF", "C:\\MY DATA\\A B.DBF"},  // inner blanks kept
        {"", "A.DBF", "A.DBF"},                              // the current folder
    };
    for (const Case& c : cases) {
        EXPECT_EQ(os::join_path(c.folder, c.name), c.joined) << c.folder;
        EXPECT_EQ(os::slash_ended(c.folder) + c.name, c.joined) << c.folder;
    }
}

}  // namespace

// Names another process makes, removes or renames in a folder this one has
// just looked through for a name it lacks: found (or missed) at once, both
// when the folder was left alone long enough for its listing to be kept and
// when it had changed within the same moment.
TEST_F(OsPaths, OtherProcessesChangesToAFolderAreSeenAtOnce) {
    enum Act { Make, Remove, Recase, Replace };
    struct Case {
        const char* what;
        bool settled;
        Act act;
        const char* asked;
        const char* found;  // the entry found; "" when none (the name as asked)
    } cases[] = {
        {"made in another case", true, Make, "NEW.DBF", "new.dbf"},
        {"made in another case, the folder just changed", false, Make, "NEW.DBF", "new.dbf"},
        {"removed", true, Remove, "OLD.DBF", ""},
        {"removed, the folder just changed", false, Remove, "OLD.DBF", ""},
        {"renamed to another case", true, Recase, "old.DBF", "OLD.dbf"},
        {"folder replaced by one holding the name", true, Replace, "NEW.DBF", "new.dbf"},
    };
    int n = 0;
    for (const Case& k : cases) {
        const std::string rel = "D" + std::to_string(++n);
        const std::string dir = c + "/" + rel, win = "C:\\" + rel + "\\";
        put("c/" + rel + "/Old.dbf");
        if (k.settled) {
            usleep(100 * 1000);
        } else {
            put("c/" + rel + "/Other.dbf");
        }
        // Looked up before the other process acts: one name missing, one in another case.
        ASSERT_EQ(resolve(win + "NEW.DBF"), dir + "/NEW.DBF") << k.what;
        ASSERT_EQ(resolve(win + "OLD.DBF"), dir + "/Old.dbf") << k.what;
        const std::string made = dir + "/new.dbf", old = dir + "/Old.dbf", recased = dir + "/OLD.dbf",
                          aside = dir + ".aside";
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            bool ok = true;
            switch (k.act) {
                case Make: {
                    int fd = ::open(made.c_str(), O_CREAT | O_WRONLY, 0666);
                    ok = fd >= 0 && ::close(fd) == 0;
                    break;
                }
                case Remove: ok = ::unlink(old.c_str()) == 0; break;
                case Recase: ok = ::rename(old.c_str(), recased.c_str()) == 0; break;
                case Replace: {
                    ok = ::rename(dir.c_str(), aside.c_str()) == 0 && ::mkdir(dir.c_str(), 0777) == 0;
                    int fd = ok ? ::open(made.c_str(), O_CREAT | O_WRONLY, 0666) : -1;
                    ok = fd >= 0 && ::close(fd) == 0;
                    break;
                }
            }
            _exit(ok ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << k.what;
        const std::string want = *k.found ? dir + "/" + k.found : dir + "/" + k.asked;
        EXPECT_EQ(resolve(win + k.asked), want) << k.what;
        EXPECT_EQ(find_case_insensitive(dir, k.asked), *k.found ? want : "") << k.what;
    }
}

// Names this process itself makes, removes or renames in a folder it has just
// looked through are found (or missed) at once, in the same moment as the
// change; and a child it forks, looking names up in that folder on its own,
// leaves the parent's knowledge of it whole.
TEST_F(OsPaths, ThisProcessOwnChangesAreSeenAtOnce) {
    enum Act { Make, Remove, Recase, Replace, ChildLooksFirst };
    struct Case {
        const char* what;
        Act act;
        const char* asked;
        const char* found;  // the entry found; "" when none (the name as asked)
    } cases[] = {
        {"made in another case", Make, "NEW.DBF", "new.dbf"},
        {"removed", Remove, "OLD.DBF", ""},
        {"renamed to another case", Recase, "old.DBF", "OLD.dbf"},
        {"folder replaced by one holding the name", Replace, "NEW.DBF", "new.dbf"},
        {"made, then a child looks through the folder", ChildLooksFirst, "NEW.DBF", "new.dbf"},
    };
    int n = 0;
    for (const Case& k : cases) {
        const std::string rel = "E" + std::to_string(++n);
        const std::string dir = c + "/" + rel, win = "C:\\" + rel + "\\";
        put("c/" + rel + "/Old.dbf");
        usleep(20 * 1000);
        ASSERT_EQ(resolve(win + "NEW.DBF"), dir + "/NEW.DBF") << k.what;
        ASSERT_EQ(resolve(win + "OLD.DBF"), dir + "/Old.dbf") << k.what;
        const std::string made = dir + "/new.dbf", old = dir + "/Old.dbf", recased = dir + "/OLD.dbf";
        switch (k.act) {
            case Make: put("c/" + rel + "/new.dbf"); break;
            case Remove: ASSERT_EQ(::unlink(old.c_str()), 0); break;
            case Recase: ASSERT_EQ(::rename(old.c_str(), recased.c_str()), 0); break;
            case Replace:
                ASSERT_EQ(::rename(dir.c_str(), (dir + ".aside").c_str()), 0);
                put("c/" + rel + "/new.dbf");
                break;
            case ChildLooksFirst: {
                put("c/" + rel + "/new.dbf");
                pid_t child = fork();
                ASSERT_GE(child, 0);
                if (child == 0) {
                    const bool ok = resolve(win + "NEW.DBF") == made && resolve(win + "OLD.DBF") == old &&
                                    resolve(win + "GONE.DBF") == dir + "/GONE.DBF";
                    _exit(ok ? 0 : 1);
                }
                int status = 0;
                ASSERT_EQ(waitpid(child, &status, 0), child);
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << k.what;
                break;
            }
        }
        const std::string want = *k.found ? dir + "/" + k.found : dir + "/" + k.asked;
        EXPECT_EQ(resolve(win + k.asked), want) << k.what;
        EXPECT_EQ(find_case_insensitive(dir, k.asked), *k.found ? want : "") << k.what;
    }
}
