// The drawing calls of a device context over a recording canvas: text laid
// out in its rectangle (one line centred upright, broken at blanks, to the
// right), the opaque and transparent backgrounds, rectangles on their outer
// pixels, and the life of pens, brushes and contexts.
#include "platform/gui/gdi.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gui/canvas.h"
#include "platform/gui/robot.h"

using namespace gui;

namespace {

class Gdi : public ::testing::Test {
protected:
    test::Robot robot;  // the headless model: 8 points are 6 x 13 pixels a character
    RecordingCanvas canvas{{200, 100}};
    gdi::Handle dc = gdi::begin_paint(canvas);
    void TearDown() override { gdi::end_paint(dc); }
    std::vector<std::string> drawn() {
        std::vector<std::string> out;
        for (const DisplayItem& i : canvas.items()) out.push_back(i.describe());
        canvas.clear();
        return out;
    }
};

TEST_F(Gdi, TextIsLaidOutInItsRectangleAsTheFormatSays) {
    gdi::set_bk_mode(dc, gdi::TRANSPARENT);
    struct Case {
        const char* text;
        gdi::Rect r;
        unsigned format;
        std::vector<std::string> items;  // y counted up from the canvas's bottom (100)
    } cases[] = {
        {"AB CD", {10, 5, 110, 45}, gdi::DT_SINGLELINE | gdi::DT_VCENTER | gdi::DT_CENTER, {"TEXT 45,69 'AB CD'"}},
        {"AB CD EF", {0, 0, 30, 40}, gdi::DT_WORDBREAK | gdi::DT_CENTER, {"TEXT 0,87 'AB CD'", "TEXT 9,74 'EF'"}},
        {"AB CD EF", {0, 0, 30, 40}, gdi::DT_SINGLELINE, {"TEXT 0,87 'AB CD EF'"}},
        {" 5", {20, 10, 60, 30}, gdi::DT_WORDBREAK | gdi::DT_CENTER, {"TEXT 34,77 ' 5'"}},
        {"XY", {20, 10, 60, 30}, gdi::DT_RIGHT | gdi::DT_SINGLELINE | gdi::DT_BOTTOM, {"TEXT 48,70 'XY'"}},
    };
    for (const Case& c : cases) {
        gdi::draw_text(dc, c.text, c.r, c.format);
        EXPECT_EQ(drawn(), c.items) << c.text;
    }
    // An opaque background lies under the text first.
    gdi::set_bk_mode(dc, gdi::OPAQUE);
    EXPECT_EQ(gdi::draw_text(dc, "AB", {0, 0, 40, 20}, 0), 13);
    EXPECT_EQ(drawn(), (std::vector<std::string>{"RECT 0,87 12x13", "TEXT 0,87 'AB'"}));
}

TEST_F(Gdi, ShapesStandOnTheirRectanglesPixelsInTheObjectsSelected) {
    const gdi::Handle pen = gdi::create_pen(gdi::PS_SOLID, 1, rgb(1, 2, 3));
    EXPECT_EQ(gdi::select_object(dc, pen), gdi::stock_object(gdi::BLACK_PEN));
    gdi::select_object(dc, gdi::stock_object(gdi::NULL_BRUSH));
    EXPECT_TRUE(gdi::rectangle(dc, 10, 20, 30, 25));
    gdi::fill_rect(dc, {10, 20, 30, 25}, gdi::stock_object(gdi::GRAY_BRUSH));
    gdi::frame_rect(dc, {10, 20, 30, 25}, gdi::stock_object(gdi::WHITE_BRUSH));
    EXPECT_TRUE(gdi::move_to(dc, 1, 2));
    EXPECT_TRUE(gdi::line_to(dc, 5, 2));
    EXPECT_TRUE(gdi::line_to(dc, 5, 9));
    const std::vector<DisplayItem> items = canvas.items();
    EXPECT_EQ(drawn(), (std::vector<std::string>{"RECT 10,76 19x4", "RECT 10,75 20x5", "RECT 10,76 19x4",
                                                 "LINE 1,98 5,98", "LINE 5,98 5,91"}));
    EXPECT_EQ(items[0].pen_color, rgb(1, 2, 3));
    EXPECT_TRUE(items[0].brush_hollow);
    EXPECT_EQ(items[1].brush_color, rgb(128, 128, 128));
    EXPECT_EQ(items[2].pen_color, rgb(255, 255, 255));
    EXPECT_EQ(items[3].pen_color, rgb(1, 2, 3));

    // A made object goes with DeleteObject, a stock one stays; a context
    // given up draws nothing.
    EXPECT_TRUE(gdi::delete_object(pen));
    EXPECT_FALSE(gdi::is_object(pen));
    EXPECT_FALSE(gdi::delete_object(pen));
    EXPECT_TRUE(gdi::delete_object(gdi::stock_object(gdi::WHITE_PEN)));
    EXPECT_TRUE(gdi::is_object(gdi::stock_object(gdi::WHITE_PEN)));
    gdi::end_paint(dc);
    EXPECT_FALSE(gdi::is_dc(dc));
    EXPECT_FALSE(gdi::line_to(dc, 9, 9));
    EXPECT_EQ(gdi::fill_rect(dc, {0, 0, 5, 5}, gdi::stock_object(gdi::BLACK_BRUSH)), 0);
    EXPECT_TRUE(canvas.items().empty());
}

}  // namespace
