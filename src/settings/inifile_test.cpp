#include <gtest/gtest.h>

#include <fstream>

#include "platform/os/config.h"
#include "platform/runtime/settings.h"
#include "settings/inifile.h"
#include "util/windowhooks.h"
#include "core/testkit.h"
#include "util/context.h"

using rt::Value;

namespace {

// Stands in for the window framework's information window.
std::vector<std::string> shown_texts;
void fake_text_window(const Value&, const Value& mode, const std::string& text, const std::string& caption) {
    shown_texts.push_back(std::to_string(mode.as_int()) + "|" + text + "|" + caption);
}

rt::Ref<INIFILESPEC> open_ini(const std::string& name) {
    rt::Ref<rt::Object> o = rt::create("INIFILESPEC"_sym, {Value(name)});
    return rt::ref_cast<INIFILESPEC>(o);
}

class IniFileTest : public testkit::CoreFixture {
protected:
    void SetUp() override {
        INIFILESPEC::static_class();
        os::set_drive('T', dir.str());
    }
    void TearDown() override {
        os::set_drive('T', "");
        CoreFixture::TearDown();
    }
    void write(const std::string& name, const std::string& text) {
        std::ofstream(dir.file(name), std::ios::binary) << text;
    }
    testkit::TempDir dir;
};

}  // namespace

TEST_F(IniFileTest, NameTakesTheIniExtensionAndTheDefaultFolder) {
    auto ini = open_ini("T:\\MYAPP");
    EXPECT_EQ(ini->full_path(), "T:\\MYAPP.INI");
    EXPECT_EQ(ini->drive_, "T:");
    EXPECT_EQ(ini->path_, "\\");
    EXPECT_EQ(ini->name_, "MYAPP");
    EXPECT_TRUE(ini->available());
    EXPECT_TRUE(std::filesystem::exists(dir.file("MYAPP.INI")));  // created empty

    rt::settings().default_dir = "T:\\";
    auto bare = open_ini("X.CFG");
    EXPECT_EQ(bare->full_path(), "T:\\X.INI");
    EXPECT_EQ(open_ini("T:\\a.ini")->ext_, ".INI");  // the extension compares case-sensitively
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(IniFileTest, StringsAreFittedToTheDefaultsLength) {
    write("G.INI", "[Grid]\r\nCols=ABCDEFGHIJ\r\nN=42\r\nBad=x7\r\n");
    auto ini = open_ini("T:\\G.INI");
    EXPECT_EQ(ini->GETSTRING(Value("Grid"), Value("Cols"), Value("     ")), "ABCDE");
    EXPECT_EQ(ini->GETSTRING(Value("Grid"), Value("Cols"), Value(std::string(16, ' '))), "ABCDEFGHIJ      ");
    EXPECT_EQ(ini->GETSTRING(Value("Grid"), Value("None"), Value("     ")), "     ");
    EXPECT_EQ(ini->GETSTRING(Value("Grid"), Value("None"), Value("ab")), "ab");
    EXPECT_EQ(ini->GETINT(Value("Grid"), Value("N")), 42);
    EXPECT_EQ(ini->GETINT(Value("grid"), Value("n")), 42);  // names without regard to case
    EXPECT_EQ(ini->GETINT(Value("Grid"), Value("Bad")), 0);
    EXPECT_EQ(ini->GETINT(Value("Grid"), Value("None")), 0);

    std::string long_value(300, 'v');
    EXPECT_TRUE(ini->WRITESTRING(Value("Grid"), Value("Long"), Value(long_value)));
    EXPECT_EQ(ini->GETSTRING(Value("Grid"), Value("Long"), Value(std::string(300, ' '))),
              std::string(253, 'v') + std::string(47, ' '));
    EXPECT_TRUE(ini->WRITEINT(Value("Grid"), Value("N"), Value(-7)));
    EXPECT_EQ(ini->GETINT(Value("Grid"), Value("N")), -7);
}

TEST_F(IniFileTest, SectionsAreWrittenTrimmedAndReadAsTexts) {
    auto ini = open_ini("T:\\S.INI");
    EXPECT_TRUE(ini->WRITESTRING(Value("Cols"), Value("Old"), Value("gone")));
    EXPECT_TRUE(ini->WRITESECTION(Value("Cols"), Value(rt::Array{rt::Array{Value(" A "), Value(1)},
                                                                 rt::Array{Value("B"), Value("x")}})));
    rt::Array got = ini->GETSECTION(Value("Cols"));
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got.get(1).array_value().get(1).string_value(), "A");
    EXPECT_EQ(got.get(1).array_value().get(2).string_value(), "1");
    EXPECT_EQ(got.get(2).array_value().get(1).string_value(), "B");
    EXPECT_EQ(got.get(2).array_value().get(2).string_value(), "x");
    EXPECT_EQ(ini->GETSTRING(Value("Cols"), Value("Old"), Value("    ")), "    ");
    EXPECT_TRUE(ini->GETSECTION(Value("Missing")).empty());

    // A hand-edited line without "=" is left out of the section.
    write("S.INI", "[Cols]\r\nA=1\r\njunk\r\n");
    EXPECT_EQ(ini->GETSECTION(Value("Cols")).size(), 1u);
}

TEST_F(IniFileTest, UnusableFileShowsTheReasonAndReadsNothing) {
    auto ini = open_ini("T:\\NOFOLDER\\X.INI");
    EXPECT_FALSE(ini->available());
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].kind, "error");
    EXPECT_EQ(ui.shown[0].text, "Folder not found");
    EXPECT_EQ(ini->GETSTRING(Value("A"), Value("B"), Value("xyz")), "   ");
    EXPECT_EQ(ini->GETINT(Value("A"), Value("B")), 0);
    EXPECT_TRUE(ini->GETSECTION(Value("A")).empty());
    EXPECT_FALSE(ini->SHOW(Value(1)));
}

TEST_F(IniFileTest, ShowHandsTheTextToTheInformationWindow) {
    auto ini = open_ini("T:\\V.INI");
    util::set_text_window(nullptr);
    EXPECT_TRUE(ini->SHOW(Value(1)));  // no window yet: nothing to show, still TRUE
    util::set_text_window(&fake_text_window);
    ini->WRITESTRING(Value("S"), Value("K"), Value("v"));
    EXPECT_TRUE(ini->SHOW(Value(1)));
    util::set_text_window(nullptr);
    ASSERT_EQ(shown_texts.size(), 1u);
    EXPECT_EQ(shown_texts[0], "1|[S]\r\nK=v\r\n|Text of T:\\V.INI");
}
