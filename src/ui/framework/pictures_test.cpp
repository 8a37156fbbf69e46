// The catalogue of key and toolbar pictures: a class per picture, each on
// the resource of its name, described with its size and colour depth.
#include "ui/framework/pictures.h"

#include <gtest/gtest.h>

#include "platform/gui/resource.h"
#include "platform/gui/values.h"
#include "ui/testkit.h"

using namespace uitest;

TEST_F(UiFixture, EveryPictureClassLoadsTheResourceOfItsName) {
    int keys = 0;
    for (const char* pre : {"NF", "NSHIFTF", "NCTRLF", "NALTF"})
        for (int i = 1; i <= 12; ++i) {
            std::string cls = pre + std::to_string(i);
            rt::Value p = ui::make_picture(rt::Symbol(cls));
            ASSERT_TRUE(p.is_object()) << cls;
            EXPECT_EQ(rt::string_or_text(rt::access(p, "RESOURCE"_sym)), cls);
            EXPECT_EQ(gui::to_size(rt::access(p, "SIZE"_sym)), (gui::Size{16, 16})) << cls;
            ++keys;
        }
    for (const char* cls : {"NCTRLF", "BMPALTA", "BMPALTC", "BMPALTM", "BMPALTR", "BMPALTV", "BMPALTX", "BMPOK"}) {
        EXPECT_TRUE(rt::is_class(rt::Symbol(cls))) << cls;
        ++keys;
    }
    EXPECT_EQ(keys, 56);
    // NCTRLF is the letter F, NCTRLF1 the function key.
    const gui::PictureResource* f = gui::resources().picture(gui::ResourceId{0, "NCTRLF"});
    const gui::PictureResource* f1 = gui::resources().picture(gui::ResourceId{0, "NCTRLF1"});
    ASSERT_TRUE(f && f1);
    EXPECT_NE(f->description.find("letter F"), std::string::npos);
    EXPECT_NE(f1->description.find("F1,"), std::string::npos);
    // Toolbar pictures: names asked for in mixed case find the resource.
    struct Want {
        const char* cls;
        gui::Size size;
        int bits;
    } tb[] = {{"BMPTBADD", {16, 16}, 8},        {"BMPTBCLOSEMARK", {13, 12}, 24}, {"BMPTBEMAIL", {24, 22}, 4},
              {"BMPDISABLEMENU", {17, 16}, 24}, {"ENTRYRIBBON", {176, 16}, 8},    {"BMPTBVIEW", {16, 16}, 8}};
    for (const Want& w : tb) {
        rt::Value p = ui::make_picture(rt::Symbol(w.cls));
        EXPECT_EQ(gui::to_size(rt::access(p, "SIZE"_sym)), w.size) << w.cls;
        EXPECT_EQ(gui::resources().picture(gui::ResourceId{0, w.cls})->bits_per_pixel, w.bits) << w.cls;
        EXPECT_TRUE(is_a_class(p, w.cls));
        EXPECT_TRUE(is_a_class(p, "BITMAP"));
    }
    EXPECT_NE(gui::resources().picture(gui::ResourceId{0, "BmpTbAdd"}), nullptr);
    EXPECT_TRUE(ui::make_picture("NOPICTURE"_sym).is_nil());
    EXPECT_EQ(rt::string_or_text(rt::access(ui::program_icon(), "RESOURCE"_sym)), "#5001");
}
