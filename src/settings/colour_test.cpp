#include <gtest/gtest.h>

#include "platform/gui/palette.h"
#include "settings/colour.h"
#include "settings/rezu.h"
#include "settings/store_fixture.h"
#include "util/params.h"

using rt::Value;
using settings::ColourArrays;
using settings::ColourRef;

namespace {

class ColourTest : public settest::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        gui::restore_sys_colors();
    }
    void TearDown() override {
        gui::restore_sys_colors();
        StoreTest::TearDown();
    }
    std::string colour(rt::Symbol name) { return settings::colour_text(get(name)); }
    void write_colours(std::vector<std::string> texts) {
        std::vector<Value> v(texts.begin(), texts.end());
        SAVEPARAMSREP(Value("WINCOLOR.DBF"), rt::Args(v));
    }
};

}  // namespace

TEST_F(ColourTest, NoColourFileGivesTheDefaults) {
    put("APPBKGND"_sym, settings::colour_of_text("001002003"));
    put("CURCTRLBKGND"_sym, settings::colour_of_text("001002003"));
    RESCOLORCONST();
    EXPECT_EQ(colour("APPBKGND"_sym), "222181139");
    EXPECT_EQ(colour("WINBKGND"_sym), "238220202");
    EXPECT_EQ(colour("DTLWINBKGND"_sym), "222181139");
    EXPECT_EQ(colour("HLGHTTEXT"_sym), "000050050");
    EXPECT_EQ(colour("CURCTRLBKGND"_sym), "214214214");
    EXPECT_EQ(colour("OTHCTRLBKGND"_sym), "230200160");
    EXPECT_FALSE(dir.exists("WINCOLOR.DBF"));
}

TEST_F(ColourTest, SchemeRoundTripsThroughTheColourFile) {
    put("APPBKGND"_sym, settings::colour_of_text("005010255"));
    put("OTHCTRLBKGND"_sym, settings::colour_of_text("001001001"));
    put("DTLWINBKGND"_sym, settings::colour_of_text("009009009"));
    SAVECOLORCONST();
    ASSERT_TRUE(dir.exists("WINCOLOR.DBF"));
    GOGLOBALCONST = fresh_global();
    RESCOLORCONST();
    EXPECT_EQ(colour("APPBKGND"_sym), "005010255");
    EXPECT_EQ(colour("OTHCTRLBKGND"_sym), "001001001");
    EXPECT_EQ(colour("DTLWINBKGND"_sym), "009009009");
    EXPECT_EQ(colour("WINTEXT"_sym), "054000108");
}

TEST_F(ColourTest, ShortColourFilesTakeTheFixedDefaults) {
    std::vector<std::string> thirteen(13, "010020030");
    thirteen[0] = "100100100";
    write_colours(thirteen);
    RESCOLORCONST();
    EXPECT_EQ(colour("APPBKGND"_sym), "100100100");
    EXPECT_EQ(colour("HLGHTTEXT"_sym), "010020030");
    EXPECT_EQ(colour("CURCTRLBKGND"_sym), "214214214");
    EXPECT_EQ(colour("OTHCTRLBKGND"_sym), "230200160");
    EXPECT_EQ(colour("DTLWINBKGND"_sym), "100100100");

    std::vector<std::string> fourteen = thirteen;
    fourteen.push_back("001002003");  // a lone place 14 is not used
    write_colours(fourteen);
    RESCOLORCONST();
    EXPECT_EQ(colour("CURCTRLBKGND"_sym), "214214214");
    EXPECT_EQ(colour("OTHCTRLBKGND"_sym), "230200160");

    std::vector<std::string> odd = thirteen;
    odd[1] = "12";  // padded to nine: red 12, green and blue 0
    write_colours(odd);
    RESCOLORCONST();
    EXPECT_EQ(colour("WINBKGND"_sym), "012000000");
}

TEST_F(ColourTest, SchemeAndSystemColoursTakeTurns) {
    const ColourRef workspace = gui::standard_sys_color(12);
    ColourArrays w;
    w.INITIALIZECOLORARRAYS();
    EXPECT_EQ(w.INDEXARRAY, (std::array<int, 15>{12, 15, 8, 2, 9, 3, 19, 4, 7, 18, 17, 13, 14, 22, 24}));
    EXPECT_EQ(w.ORIGINALCOLOR[0], workspace);
    EXPECT_EQ(w.PCOLORARRAY, w.ORIGINALCOLOR);
    EXPECT_EQ(w.COLORARRAY[0], 222u + 256u * 181u + 65536u * 139u);
    EXPECT_EQ(w.COLORARRAY[13], w.COLORARRAY[1]);  // COLOR_3DLIGHT follows the window background
    EXPECT_EQ(w.COLORARRAY[14], 0xFFFFFFu);       // COLOR_INFOBK is white

    w.SETAPPCOLOR();
    EXPECT_EQ(gui::sys_color(12), w.COLORARRAY[0]);
    EXPECT_EQ(gui::sys_color(22), w.COLORARRAY[1]);

    // Applying again unforced hands nothing over; forced, all fifteen.
    gui::set_sys_colors({7}, {gui::rgb(9, 9, 9)});
    w.SETAPPCOLOR();
    EXPECT_EQ(gui::sys_color(7), gui::rgb(9, 9, 9));
    w.SETAPPCOLOR(true);
    EXPECT_EQ(gui::sys_color(7), w.COLORARRAY[8]);

    // Only colours other than position 1 changed: an unforced apply skips them.
    put("MENUTEXT"_sym, settings::colour_of_text("001001001"));
    SAVECOLORCONST();
    w.INITIALIZECOLORARRAYS(true);
    w.SETAPPCOLOR();
    EXPECT_NE(gui::sys_color(7), gui::rgb(1, 1, 1));
    w.SETAPPCOLOR(true);
    EXPECT_EQ(gui::sys_color(7), gui::rgb(1, 1, 1));

    // The captured system colours survive the reload and come back.
    EXPECT_EQ(w.ORIGINALCOLOR[0], workspace);
    w.RESTORESYSTEMCOLOR();
    EXPECT_EQ(gui::sys_color(12), workspace);
    EXPECT_EQ(gui::sys_color(7), gui::standard_sys_color(7));
    gui::set_sys_colors({7}, {gui::rgb(9, 9, 9)});
    w.RESTORESYSTEMCOLOR();  // in force already: nothing handed over
    EXPECT_EQ(gui::sys_color(7), gui::rgb(9, 9, 9));

    // A scheme whose workspace colour is the system's own: neither call changes anything.
    put("APPBKGND"_sym, settings::colour_of_text(settings::colour_text(Value(rt::Array{Value(128), Value(128), Value(128)}))));
    w.INITIALIZECOLORARRAYS();
    ASSERT_EQ(w.COLORARRAY[0], w.ORIGINALCOLOR[0]);
    w.SETAPPCOLOR();
    EXPECT_EQ(gui::sys_color(7), gui::rgb(9, 9, 9));
}

namespace {

// A main window with the store's colour methods.
class COLOURWINDOW : public rt::Object {
    RT_CLASS(COLOURWINDOW)
public:
    ColourArrays colours;
};

const rt::Class& COLOURWINDOW::static_class() {
    static const rt::Class& c = [] () -> const rt::Class& {
        rt::ClassDef<COLOURWINDOW> d("COLOURWINDOW");
        d.creatable();
        settings::add_colour_methods(d, &COLOURWINDOW::colours);
        return d.build();
    }();
    return c;
}

}  // namespace

TEST_F(ColourTest, CompanyRestoreAppliesTheCompanysScheme) {
    COLOURWINDOW::static_class();
    GOMAINWINDOW = rt::create("COLOURWINDOW"_sym);
    rt::send(GOMAINWINDOW, "INITIALIZECOLORARRAYS"_sym);  // the main window's set-up
    put("APPBKGND"_sym, settings::colour_of_text("010020030"));
    SAVECOLORCONST();
    GOGLOBALCONST = fresh_global();

    RESFASTCONST();
    EXPECT_EQ(colour("APPBKGND"_sym), "010020030");
    EXPECT_EQ(gui::sys_color(12), gui::rgb(10, 20, 30));
    rt::Array p = rt::access(GOMAINWINDOW, "PCOLORARRAY"_sym).array_value();
    EXPECT_EQ(p.get(1).number_value(), gui::rgb(10, 20, 30));
    EXPECT_EQ(rt::access(GOMAINWINDOW, "INDEXARRAY"_sym).array_value().get(15).number_value(), 24);

    rt::send(GOMAINWINDOW, "RESTORESYSTEMCOLOR"_sym);
    EXPECT_EQ(gui::sys_color(12), gui::standard_sys_color(12));
}
