#include "util/files.h"

#include <filesystem>

#include "testkit.h"

using rt::Value;
using testkit::UtilTest;

namespace {

class FilesTest : public UtilTest {};

TEST_F(FilesTest, DefaultDirCompletesBareNamesWithFolderAndExtension) {
    rt::settings().default_dir = "D:\\DATA\\FIRM1\\";
    struct Case {
        Value file, folder, ext;
        const char* expected;
    };
    const Case cases[] = {
        {"STOCK.DBF", {}, {}, "D:\\DATA\\FIRM1\\STOCK.DBF"},
        {"REPORT", {}, {}, "D:\\DATA\\FIRM1\\REPORT.PRN"},
        {"INTCRDR", {}, "REP", "D:\\DATA\\FIRM1\\INTCRDR.REP"},
        {"A.TXT", "D:\\OUT", {}, "D:\\OUT\\A.TXT"},
        {"A.TXT", "D:\\OUT\\", {}, "D:\\OUT\\A.TXT"},
        {"A.TXT", "  D:\\OUT  ", {}, "D:\\OUT\\A.TXT"},
        {"A.TXT", "", {}, "A.TXT"},
        {"D:\\X\\LIST", {}, {}, "D:\\X\\LIST.PRN"},
        {"D:\\X.OLD\\LIST", {}, {}, "D:\\X.OLD\\LIST"},
        {"Vouch", {}, ".REP", "D:\\DATA\\FIRM1\\Vouch.REP"},
        {"LIST", "D:\\OUT", "PRINT", "D:\\OUT\\"},  // unusable extension: the path ends in the folder
    };
    for (const Case& c : cases)
        EXPECT_EQ(DEFAULTDIR(c.file, c.folder, c.ext), c.expected) << c.file.to_text() << " / " << c.folder.to_text();

    // without a default folder a bare name stays relative
    rt::settings().default_dir.clear();
    EXPECT_EQ(DEFAULTDIR(Value("STOCK.DBF")), "STOCK.DBF");
    rt::settings().default_dir = "D:\\DATA\\FIRM1";
    EXPECT_EQ(DEFAULTDIR(Value("STOCK.DBF")), "D:\\DATA\\FIRM1\\STOCK.DBF");
}

TEST_F(FilesTest, ExtensionRules) {
    struct Case {
        Value file, ext;
        const char* expected;
    };
    const Case cases[] = {
        {"  LIST  ", "TXT", "LIST.TXT"},
        {"LIST", " TX", "LIST.TX"},
        {"LIST", " TXT", ""},  // four characters without a point
        {"LIST", ".PRN", "LIST.PRN"},
        {"LIST", "PRNT", ""},
        {"LIST", "TOOLONG", ""},
        {"LIST", "", "LIST."},
        {"LIST.DBF", "TXT", "LIST.DBF"},
        {" C:\\A.B\\LIST ", "TXT", "C:\\A.B\\LIST"},
    };
    for (const Case& c : cases) EXPECT_EQ(EXTENSION(c.file, c.ext), c.expected) << c.file.to_text() << " " << c.ext.to_text();
}

TEST_F(FilesTest, PrincipalCodePrefix) {
    EXPECT_EQ(GETPCODE(Value(" 2 ")), "");  // no settings object: one principal
    GOSYSCONST = testkit::make_settings();
    testkit::set(GOSYSCONST, "MULTIPCOMP"_sym, Value(true));
    EXPECT_EQ(GETPCODE(Value(" 2 ")), "2");
    EXPECT_EQ(GETPCODE(Value("1")), "");
    EXPECT_EQ(GETPCODE(Value("1 ")), "");  // equal under the exact comparison
    testkit::set(GOSYSCONST, "MULTIPCOMP"_sym, Value(false));
    EXPECT_EQ(GETPCODE(Value(" 2 ")), "");
    EXPECT_EQ(GETPCODE(Value("1")), "");
}

TEST_F(FilesTest, MakeDirCreatesLevelByLevel) {
    testkit::TempDir tmp;
    tmp.map_drive('T');
    testkit::BoxLog boxes;
    const std::string base = "T:\\DATA";
    std::filesystem::create_directories(tmp.str() + "/DATA");
    const std::string path = base + "\\NEW\\SUB\\";
    EXPECT_FALSE(ISDIREXIST(Value(base + "\\NEW")));
    EXPECT_EQ(MAKEDIR(Value(path)), 0);
    EXPECT_TRUE(std::filesystem::is_directory(tmp.str() + "/DATA/NEW/SUB"));
    EXPECT_TRUE(ISDIREXIST(Value(base + "\\NEW\\SUB")));
    EXPECT_EQ(MAKEDIR(Value(path)), 0);  // again: nothing to create
    EXPECT_EQ(MAKEDIR(Value(base + "\\A\\\\B")), 0);  // an empty level is skipped
    EXPECT_TRUE(std::filesystem::is_directory(tmp.str() + "/DATA/A/B"));
    EXPECT_TRUE(ISDIREXIST(Value("t:\\data\\new")));  // names in any letter case
    EXPECT_TRUE(ISDIREXIST(Value(base + "\\N*")));     // a pattern finds what matches it
    EXPECT_FALSE(ISDIREXIST(Value(base + "\\X*")));
    EXPECT_TRUE(boxes.boxes.empty());

    // a file of that name counts as existing for ISDIREXIST
    testkit::write_file(tmp.str() + "/DATA/PLAIN", "x");
    EXPECT_TRUE(ISDIREXIST(Value(base + "\\PLAIN")));
    // creating below a file fails once, with the system's text
    int32_t code = MAKEDIR(Value(base + "\\PLAIN\\SUB"));
    EXPECT_NE(code, 0);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].kind, testkit::BoxKind::Error);
    EXPECT_EQ(boxes.boxes[0].caption, "Error");
    // the box names the folder that could not be made, then the system's text
    EXPECT_EQ(boxes.boxes[0].text.rfind("Can not create the folder " + base + "\\PLAIN\\SUB: ", 0), 0u)
        << boxes.boxes[0].text;
    EXPECT_GT(boxes.boxes[0].text.size(), ("Can not create the folder " + base + "\\PLAIN\\SUB: ").size());
}

}  // namespace
