#include <gtest/gtest.h>

#include "settings/colour.h"
#include "settings/store_fixture.h"
#include "util/params.h"

using rt::Value;
using settings::ColourArrays;
using settings::ColourRef;

namespace {

// Records what is handed to the window system.
class RecordingColours : public settings::SystemColours {
public:
    std::array<ColourRef, 32> now{};
    int sets = 0;
    ColourRef get(int index) override { return now[static_cast<size_t>(index)]; }
    void set(const std::array<int, 15>& idx, const std::array<ColourRef, 15>& c) override {
        ++sets;
        for (size_t i = 0; i < 15; ++i) now[static_cast<size_t>(idx[i])] = c[i];
    }
};

class ColourTest : public settest::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        for (size_t i = 0; i < 32; ++i) sys.now[i] = static_cast<ColourRef>(1000 + i);
        prev = settings::set_system_colours(&sys);
    }
    void TearDown() override {
        settings::set_system_colours(prev);
        StoreTest::TearDown();
    }
    std::string colour(const char* name) { return settings::colour_text(get(name)); }
    void write_colours(std::vector<std::string> texts) {
        std::vector<Value> v(texts.begin(), texts.end());
        SAVEPARAMSREP(Value("WINCOLOR.DBF"), rt::Args(v));
    }

    RecordingColours sys;
    settings::SystemColours* prev = nullptr;
};

}  // namespace

TEST_F(ColourTest, NoColourFileGivesTheDefaults) {
    put("APPBKGND", settings::colour_of_text("001002003"));
    put("CURCTRLBKGND", settings::colour_of_text("001002003"));
    RESCOLORCONST();
    EXPECT_EQ(colour("APPBKGND"), "222181139");
    EXPECT_EQ(colour("WINBKGND"), "238220202");
    EXPECT_EQ(colour("DTLWINBKGND"), "222181139");
    EXPECT_EQ(colour("HLGHTTEXT"), "000050050");
    EXPECT_EQ(colour("CURCTRLBKGND"), "214214214");
    EXPECT_EQ(colour("OTHCTRLBKGND"), "230200160");
    EXPECT_FALSE(dir.exists("WINCOLOR.DBF"));
}

TEST_F(ColourTest, SchemeRoundTripsThroughTheColourFile) {
    put("APPBKGND", settings::colour_of_text("005010255"));
    put("OTHCTRLBKGND", settings::colour_of_text("001001001"));
    put("DTLWINBKGND", settings::colour_of_text("009009009"));
    SAVECOLORCONST();
    ASSERT_TRUE(dir.exists("WINCOLOR.DBF"));
    GOGLOBALCONST = fresh_global();
    RESCOLORCONST();
    EXPECT_EQ(colour("APPBKGND"), "005010255");
    EXPECT_EQ(colour("OTHCTRLBKGND"), "001001001");
    EXPECT_EQ(colour("DTLWINBKGND"), "009009009");
    EXPECT_EQ(colour("WINTEXT"), "054000108");
}

TEST_F(ColourTest, ShortColourFilesTakeTheFixedDefaults) {
    std::vector<std::string> thirteen(13, "010020030");
    thirteen[0] = "100100100";
    write_colours(thirteen);
    RESCOLORCONST();
    EXPECT_EQ(colour("APPBKGND"), "100100100");
    EXPECT_EQ(colour("HLGHTTEXT"), "010020030");
    EXPECT_EQ(colour("CURCTRLBKGND"), "214214214");
    EXPECT_EQ(colour("OTHCTRLBKGND"), "230200160");
    EXPECT_EQ(colour("DTLWINBKGND"), "100100100");

    std::vector<std::string> fourteen = thirteen;
    fourteen.push_back("001002003");  // a lone place 14 is not used
    write_colours(fourteen);
    RESCOLORCONST();
    EXPECT_EQ(colour("CURCTRLBKGND"), "214214214");
    EXPECT_EQ(colour("OTHCTRLBKGND"), "230200160");

    std::vector<std::string> odd = thirteen;
    odd[1] = "12";  // padded to nine: red 12, green and blue 0
    write_colours(odd);
    RESCOLORCONST();
    EXPECT_EQ(colour("WINBKGND"), "012000000");
}

TEST_F(ColourTest, SchemeAndSystemColoursTakeTurns) {
    ColourArrays w;
    w.INITIALIZECOLORARRAYS();
    EXPECT_EQ(w.INDEXARRAY, (std::array<int, 15>{12, 15, 8, 2, 9, 3, 19, 4, 7, 18, 17, 13, 14, 22, 24}));
    EXPECT_EQ(w.ORIGINALCOLOR[0], 1012u);
    EXPECT_EQ(w.PCOLORARRAY, w.ORIGINALCOLOR);
    EXPECT_EQ(w.COLORARRAY[0], 222u + 256u * 181u + 65536u * 139u);
    EXPECT_EQ(w.COLORARRAY[13], w.COLORARRAY[1]);  // COLOR_3DLIGHT follows the window background
    EXPECT_EQ(w.COLORARRAY[14], 0xFFFFFFu);       // COLOR_INFOBK is white

    w.SETAPPCOLOR();
    EXPECT_EQ(sys.sets, 1);
    EXPECT_EQ(sys.now[12], w.COLORARRAY[0]);
    w.SETAPPCOLOR();
    EXPECT_EQ(sys.sets, 1);  // in force already
    w.SETAPPCOLOR(true);
    EXPECT_EQ(sys.sets, 2);  // forced

    // Only colours other than position 1 changed: an unforced apply skips them.
    put("MENUTEXT", settings::colour_of_text("001001001"));
    SAVECOLORCONST();
    w.INITIALIZECOLORARRAYS(true);
    w.SETAPPCOLOR();
    EXPECT_EQ(sys.sets, 2);
    w.SETAPPCOLOR(true);
    EXPECT_EQ(sys.now[7], 1u + 256u + 65536u);

    // The captured system colours survive the reload and come back.
    EXPECT_EQ(w.ORIGINALCOLOR[0], 1012u);
    w.RESTORESYSTEMCOLOR();
    EXPECT_EQ(sys.now[12], 1012u);
    EXPECT_EQ(sys.now[7], 1007u);
    int sets = sys.sets;
    w.RESTORESYSTEMCOLOR();
    EXPECT_EQ(sys.sets, sets);
}
