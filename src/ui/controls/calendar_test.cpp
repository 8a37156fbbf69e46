// The month calendar: the days of a month in the grid, month and day steps
// by key and mouse, the title arrows, and the date edit that opens the
// calendar window under itself and takes the date back.
#include "ui/controls/calendar.h"

#include <gtest/gtest.h>

#include "platform/gui/canvas.h"
#include "platform/gui/event.h"
#include "platform/gui/gdi.h"
#include "platform/gui/model.h"
#include "platform/gui/palette.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/date.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/strfuncs.h"
#include "ui/classdef.h"
#include "ui/controls/names.cls.h"
#include "ui/framework/datawin.h"
#include "ui/testkit.h"
#include "ui/windecl.h"

namespace uic = names::ui_controls::cls;

using namespace uitest;

namespace {

// The dialog the tests run on. Its edits are placed for the calendar's placement rules: ODCDATE
// near the top left, with room under it; ODCNEXT as the place the focus goes on to after Enter;
// ODCLOW at x 230 to 290 and y 178 to 190 of a 300 by 200 window, where little room is left below
// or to the right.
class TESTCALWIN : public ui::TBDATAWINDOW {
    RT_CLASS(TESTCALWIN)
public:
    rt::Value INIT(rt::Args a) override {
        begin(kWindow, a);
        finish(kWindow, a);
        return rt::Value();
    }
    static constexpr ui::ControlDecl kControls[] = {
        {101, "ODCDATE", &uic::TBMONTHCALENDARSLE, gui::ControlKind::Edit, "", {10, 10, 60, 12}, 0, "Date"},
        {102, "ODCNEXT", &uic::TBSINGLELINEEDIT, gui::ControlKind::Edit, "", {10, 26, 60, 12}, 0, "Next"},
        {103, "ODCLOW", &uic::TBMONTHCALENDARSLE, gui::ControlKind::Edit, "", {230, 178, 60, 12}, 0, "Low"},
    };
    static constexpr ui::WindowDecl kWindow{"TestCalWin", {0, 0, 300, 200}, "Dates", {"MS Shell Dlg", 8}, kControls};
};

// kWindow is handed to the registration as well as to INIT, so the class and its instances come
// from one declaration. The static reference lets the fixture call this for each test and still
// build the class once.
const rt::Class& TESTCALWIN::static_class() {
    static const rt::Class& c =
        ui::window_class<TESTCALWIN>("TESTCALWIN", ui::TBDATAWINDOW::static_class(), kWindow).build();
    return c;
}

// Dates are plain day numbers here, so they can be compared with == and moved by adding days.
int32_t day(int y, int m, int d) { return rt::ymd_to_day(y, m, d); }

// A calendar of its own: each cell's text drawn in angle brackets through
// the calendar's own DRAWTEXT, every call noted, and the whole paints
// (DRAWOUTLINE) counted.
class TESTCALENDAR : public ui::CALENDARCONTROL {
    RT_CLASS(TESTCALENDAR)
public:
    // One DRAWTEXT call as the calendar made it, before the brackets are added. The buffer is kept
    // as the value passed, not read out, because the rectangle is written by the base call that
    // follows; being an array shared with the caller, it shows the filled numbers afterwards.
    struct Call {
        std::string text;
        int row, col;
        int32_t brush;
        rt::Value buffer;
    };
    std::vector<Call> calls;
    int outlines = 0;
    // The arguments are left as they came: the bracketed text goes into a list of its own, with
    // the caller's buffer, row, column and brush handed on, so that the base fills the same
    // buffer. a[2] is the row and a[3] the column.
    rt::Value DRAWTEXT(rt::Args a) override {
        calls.push_back({rt::string_or_empty(a[0]), static_cast<int>(a[2].as_long()), static_cast<int>(a[3].as_long()),
                         static_cast<int32_t>(a[4].as_long()), a[1]});
        rt::Value own[5] = {rt::Value("<" + rt::string_or_empty(a[0]) + ">"), a[1], a[2], a[3], a[4]};
        return ui::CALENDARCONTROL::DRAWTEXT(rt::Args(own, 5));
    }
    // A quick redraw does not come through here, so the count tells whole paints from redrawn
    // cells. The base still has to run, or the frames and grid lines would be absent from the
    // picture.
    rt::Value DRAWOUTLINE(rt::Args a) override {
        ++outlines;
        return ui::CALENDARCONTROL::DRAWOUTLINE(a);
    }
};

// own_calendar creates the class by name, which creatable() allows; the parent class named here is
// what makes it a CALENDARCONTROL to the runtime.
const rt::Class& TESTCALENDAR::static_class() {
    static const rt::Class& c =
        rt::ClassDef<TESTCALENDAR>("TESTCALENDAR", ui::CALENDARCONTROL::static_class()).creatable().build();
    return c;
}

// from counts display items, not texts. A test notes the picture's size before a change and passes
// it here to get just the texts drawn since; a value at or past the end gives an empty list.
std::vector<std::string> texts_of(const std::vector<gui::DisplayItem>& items, size_t from = 0) {
    std::vector<std::string> out;
    for (size_t i = from; i < items.size(); ++i)
        if (items[i].kind == gui::DisplayItem::Kind::Text) out.push_back(items[i].text);
    return out;
}

// Keeps a shown window and a plain CALENDARCONTROL on it; the tests that watch the drawing
// operations add a TESTCALENDAR through own_calendar. cal is a bare pointer that keeps nothing
// alive, so use it while w is up.
class Calendar : public UiFixture {
protected:
    // Both classes are created by name later on, so they have to be registered before SetUp or a
    // test asks for them.
    Calendar() {
        TESTCALWIN::static_class();
        TESTCALENDAR::static_class();
    }
    // Number 301 keeps it apart from cal, which has 300, though both take the same position and
    // size. The result is null when the object created is not a TESTCALENDAR.
    TESTCALENDAR* own_calendar() {
        rt::Value c(rt::create("TESTCALENDAR"_sym, {rt::Value(w.get()), rt::Value(301), gui::make_point({80, 10}),
                                                    gui::make_dimension({210, 150})}));
        return dynamic_cast<TESTCALENDAR*>(c.object_value());
    }
    void SetUp() override {
        w = make<TESTCALWIN>("TESTCALWIN");
        rt::send(*w, "SHOW"_sym);
        rt::Value c(rt::create("CALENDARCONTROL"_sym, {rt::Value(w.get()), rt::Value(300), gui::make_point({80, 10}),
                                                       gui::make_dimension({210, 150})}));
        cal = ui::as<ui::CALENDARCONTROL>(c);
    }
    void TearDown() override {
        // A window that is already gone gets no second DESTROY. A live one goes before the base
        // fixture's own TearDown.
        if (w->alive()) rt::send(*w, "DESTROY"_sym);
        UiFixture::TearDown();
    }
    // The cells of one row, joined by "|", grey days in brackets.
    std::string row(int r) {
        std::vector<ui::CALENDARCONTROL::Cell> cells = cal->cells();
        std::string s;
        for (int c = 0; c < 7; ++c) {
            // The cells lie row by row, so row 5, column 0 is index 35: for February 2004 that is
            // the 29th.
            const auto& cell = cells[static_cast<size_t>(r * 7 + c)];
            s += (c ? "|" : "") + (cell.grey ? "[" + cell.text + "]" : cell.text);
        }
        return s;
    }
    // A click (y counted from the top) on the calendar.
    void click(int x, int y_from_top, gui::Model::Mouse kind = gui::Model::Mouse::Down) {
        // mouse_input takes y counted from the bottom, so it is turned round: on a client area 150
        // high, 10 from the top becomes 140. The queue is then run until idle, so that the date
        // has changed when click returns.
        gui::model().mouse_input(*cal, kind, 1, {x, cal->client_size().height - y_from_top});
        robot.run_until_idle();
    }
    rt::Ref<TESTCALWIN> w;
    ui::CALENDARCONTROL* cal = nullptr;
};

}  // namespace

TEST_F(Calendar, TheGridHoldsTheMonthBetweenGreyDaysOfItsNeighbours) {
    ASSERT_NE(cal, nullptr);
    // February 2004 begins on a Sunday and has 29 days, so no grey day stands before the 1st and
    // the 29th opens row 5 alone; the 13 cells after it are March.
    cal->set_current(day(2004, 2, 10));
    EXPECT_EQ(cal->title(), "February 2004");
    EXPECT_EQ(row(0), "Su|Mo|Tu|We|Th|Fr|Sa");
    std::vector<ui::CALENDARCONTROL::Cell> cells = cal->cells();
    EXPECT_TRUE(cells[0].red && cells[6].red && !cells[1].red);
    EXPECT_EQ(row(1), " 1| 2| 3| 4| 5| 6| 7");
    EXPECT_EQ(row(5), "29|[ 1]|[ 2]|[ 3]|[ 4]|[ 5]|[ 6]");
    EXPECT_EQ(row(6), "[ 7]|[ 8]|[ 9]|[10]|[11]|[12]|[13]");
    // February 2015 fills exactly four rows, Sunday the 1st to Saturday the 28th, so two full rows
    // of March follow: the grid keeps its six weeks however few the month needs.
    cal->set_current(day(2015, 2, 1));
    EXPECT_EQ(row(5), "[ 1]|[ 2]|[ 3]|[ 4]|[ 5]|[ 6]|[ 7]");
    EXPECT_EQ(row(6), "[ 8]|[ 9]|[10]|[11]|[12]|[13]|[14]");
    cal->set_current(day(2024, 5, 15));  // the 1st a Wednesday
    EXPECT_EQ(row(1), "[28]|[29]|[30]| 1| 2| 3| 4");
    // A paint shows the month and marks the current day.
    gui::RecordingCanvas canvas(cal->client_size());
    // The paint is asked for directly, with a canvas of the test's own, so the items recorded come
    // from this one EXPOSE.
    rt::Ref<gui::EXPOSEEVENT> ev(new gui::EXPOSEEVENT);
    ev->canvas = &canvas;
    rt::send(*cal, "EXPOSE"_sym, {rt::Value(ev)});
    std::string texts;
    for (const gui::DisplayItem& i : canvas.items())
        if (i.kind == gui::DisplayItem::Kind::Text) texts += i.text + ";";
    // Twelve characters take in the title with its separator (9) and the first heading with its
    // own (3), which pins the order: title first, then the cells.
    EXPECT_EQ(texts.substr(0, 12), "May 2024;Su;");
    // The range is the month's own days; the grey ones around it, from 28 April and up to 8 June,
    // lie outside.
    EXPECT_EQ(cal->first_shown(), day(2024, 5, 1));
    EXPECT_EQ(cal->last_shown(), day(2024, 5, 31));
}

// The year turns along with the month: a step on from 31 December 2023 is 31 January 2024. A day
// the month lacks is tried in a leap year (29 February 2024) and in a plain one (28 February
// 2023).
TEST_F(Calendar, MonthStepsKeepTheDayOrTakeTheMonthsLast) {
    struct Case {
        int32_t from;
        int step;
        int32_t to;
    } cases[] = {
        {day(2024, 1, 31), 1, day(2024, 2, 29)},
        {day(2023, 12, 31), 1, day(2024, 1, 31)},
        {day(2024, 1, 15), -1, day(2023, 12, 15)},
        {day(2023, 3, 31), -1, day(2023, 2, 28)},
    };
    for (const Case& c : cases) {
        cal->set_current(c.from);
        cal->move_months(c.step);
        // Compared as written dates, so that a failure shows a date and not a day number; the
        // start and the step tell which case it was.
        EXPECT_EQ(rt::dtos(cal->current()), rt::dtos(c.to)) << rt::dtos(c.from) << " " << c.step;
    }
}

// The steps build on one another, so their order matters: from 30 April right to 1 May, up a week
// to 24 April, Page Down to 24 May. The click after them counts on May being on show.
TEST_F(Calendar, KeysAndClicksMoveTheDate) {
    Dialog d = drive(*w);
    cal->set_current(day(2024, 4, 30));
    rt::send(*cal, "SETFOCUS"_sym);
    d.key(gui::VK_RIGHT);
    EXPECT_EQ(cal->current(), day(2024, 5, 1));
    d.key(gui::VK_UP);
    EXPECT_EQ(cal->current(), day(2024, 4, 24));
    d.key(gui::VK_NEXT);
    EXPECT_EQ(cal->current(), day(2024, 5, 24));
    d.key(gui::VK_ESCAPE);  // ignored
    EXPECT_EQ(cal->current(), day(2024, 5, 24));
    // May 2024 starts on a Wednesday: row 1, column 1 is 28 April.
    int cw = cal->cell_width(), rh = cal->row_height();
    // Half a cell across and half a row below the headings, so the middle of the cell is hit
    // whatever its size. The day is a grey one, and the click takes the calendar back to April.
    click(cw / 2, ui::CALENDARCONTROL::kHeader + rh + rh / 2);
    EXPECT_EQ(cal->current(), day(2024, 4, 28));
    // The title's arrows; its middle does nothing.
    click(10, 10);
    EXPECT_EQ(cal->current(), day(2024, 3, 28));
    // The right arrow's square runs from 23 to 5 pixels before the grid's right edge, so 15 before
    // it falls inside; x 10 falls inside the left one, which runs from 2 to 20.
    click(cal->grid_right() - 15, 10);
    EXPECT_EQ(cal->current(), day(2024, 4, 28));
    click(cal->grid_right() / 2, 10);
    EXPECT_EQ(cal->current(), day(2024, 4, 28));
}

TEST_F(Calendar, TheDateEditOpensTheCalendarUnderItselfAndTakesTheDateBack) {
    Dialog d = drive(*w);
    rt::Value date = ui::control(*w, "ODCDATE"_sym);
    auto* ed = ui::as<ui::TBMONTHCALENDARSLE>(date);
    EXPECT_EQ(ed->trailing_button, 2);
    rt::assign(date, "VALUE"_sym, rt::Value::date(day(2024, 2, 28)));
    d.focus("DATE");
    // The handler is set before the button is clicked, because the window that opens is modal and
    // has to be driven and closed from inside.
    robot.on_modal(Match::cls("CALENDARWINDOW"), [&](Dialog& c) {
        EXPECT_EQ(c.window().caption(), "Month Calendar ");
        EXPECT_EQ(c.window().origin().x, ed->origin().x);
        // Origins are lower left corners with y growing upwards, so a window right under the edit
        // starts one window height below it: an edit at y 100 and a window 80 high give 20.
        EXPECT_EQ(c.window().origin().y, ed->origin().y - c.window().size().height);
        c.key(gui::VK_ESCAPE);  // the calendar keeps it
        c.key(gui::VK_RIGHT);
        c.key(gui::VK_RETURN);
    });
    d.click_edit_button("DATE");
    robot.run_until_idle();
    EXPECT_TRUE(robot.all_expectations_met());
    // One day right of 28 February 2024 is the 29th, the year being a leap year; the Esc before it
    // changed nothing.
    EXPECT_EQ(rt::access(date, "VALUE"_sym).date_value(), day(2024, 2, 29));
    EXPECT_EQ(d.focus_name(), "NEXT");

    // An edit at the bottom right: the calendar opens above it, its right
    // edge on the edit's; a double click on a day keeps the focus.
    rt::Value low = ui::control(*w, "ODCLOW"_sym);
    auto* le = ui::as<ui::TBMONTHCALENDARSLE>(low);
    d.focus("LOW");
    robot.on_modal(Match::cls("CALENDARWINDOW"), [&](Dialog& c) {
        gui::Point o = c.window().origin();
        // Whether the calendar would stick out on the right depends on its size at run time, so
        // the test works out the case itself.
        if (le->origin().x + c.window().size().width > w->size().width) {
            EXPECT_EQ(o.x, le->origin().x + le->size().width - c.window().size().width);
        }
        // Less than 1 left under the edit means no room: the window then stands on the edit's top
        // edge. With the edit at y 20 and 24 high and a window 150 high, 20 - 150 is below 1, so
        // its origin is 44.
        EXPECT_EQ(o.y, le->origin().y - c.window().size().height < 1 ? le->origin().y + le->size().height
                                                                     : le->origin().y - c.window().size().height);
        auto* cc = ui::as<ui::CALENDARCONTROL>(ui::control(c.window(), "ODCCALENDAR"_sym));
        // Row 2, column 1 is a day of the month on show whatever weekday the 1st is: the 8th when
        // it is a Sunday, the 2nd when it is a Saturday. A grey day would turn the month at the
        // first press, and the double click would then land on another date.
        int y = cc->client_size().height - (ui::CALENDARCONTROL::kHeader + cc->row_height() * 2 + 3);
        gui::model().mouse_input(*cc, gui::Model::Mouse::Down, 1, {3, y});
        gui::model().mouse_input(*cc, gui::Model::Mouse::DoubleClick, 1, {3, y});
    });
    d.click_edit_button("LOW");
    robot.run_until_idle();
    EXPECT_TRUE(robot.all_expectations_met());
    // This edit was given no date, so the calendar opens on today and the day picked depends on
    // when the test runs; hence the check for a date and not for a certain one.
    EXPECT_TRUE(rt::access(low, "VALUE"_sym).is_date());
    EXPECT_EQ(d.focus_name(), "LOW");
}

// ---- the drawing, through the calendar's own operations --------------------------------------

TEST_F(Calendar, EveryCellIsDrawnThroughDrawTextSoAnHeirChangesWhatIsShown) {
    TESTCALENDAR* c = own_calendar();
    ASSERT_NE(c, nullptr);
    c->set_current(day(2024, 5, 15));  // a Wednesday; the 1st too
    const std::vector<gui::DisplayItem> items = c->picture();
    const std::vector<std::string> texts = texts_of(items);
    // The title, then 7 headings and 42 days, then the current day drawn a second time over its
    // plain cell.
    ASSERT_EQ(texts.size(), 1u + 49 + 1);
    EXPECT_EQ(texts[0], "May 2024") << "the title is no cell";
    EXPECT_EQ(texts[1], "<Su>");
    // Text 0 is the title and 1 to 7 are the headings, so the days start at 8 with 28 April: 10 is
    // the 30th and 11 is 1 May, with a blank before its single digit.
    EXPECT_EQ(texts[10], "<30>") << "30 April, grey";
    EXPECT_EQ(texts[11], "< 1>");
    EXPECT_EQ(texts[49], "< 8>") << "the last grey day, 8 June";
    EXPECT_EQ(texts.back(), "<15>") << "the highlighted cell as well";
    // 49 cells without a brush, then the current date's with one.
    ASSERT_EQ(c->calls.size(), 50u);
    for (size_t i = 0; i < 49; ++i) EXPECT_EQ(c->calls[i].brush, 0) << i;
    const TESTCALENDAR::Call& lit = c->calls.back();
    // Rows count from 0, the headings being row 0, but columns from 1: 15 May stands in the third
    // week, under We.
    EXPECT_EQ(lit.row, 3);
    EXPECT_EQ(lit.col, 4);
    EXPECT_NE(lit.brush, 0);
    EXPECT_FALSE(gui::gdi::is_object(lit.brush)) << "the highlight's brush lives for one cell";
    // The buffer holds the cell's inner rectangle once the cell is drawn.
    const int cw = c->cell_width(), rh = c->row_height();
    rt::Array r = lit.buffer.array_value();
    // Column 4 has three whole cells to its left. With cells 30 wide and 17 high, left is 93 and
    // right 118, top is 25 + 51 + 2 = 78 and bottom 92.
    const int left = 3 * cw + 3, top = ui::CALENDARCONTROL::kHeader + 3 * rh + 2;
    EXPECT_EQ(std::vector<long>({r.get(1).as_long(), r.get(2).as_long(), r.get(3).as_long(), r.get(4).as_long()}),
              std::vector<long>({left, top, left + cw - 5, top + rh - 3}));
    // The highlight fills that rectangle in the caption colour, the text
    // in the caption text colour.
    const int h = c->client_size().height;
    bool filled = false;
    for (const gui::DisplayItem& i : items)
        if (i.kind == gui::DisplayItem::Kind::Rectangle && !i.brush_hollow && i.brush_color == gui::sys_color(2))
            filled = i.a == gui::Point{left, h - (top + rh - 3)} && i.size == gui::Size{cw - 5, rh - 3};
    EXPECT_TRUE(filled);
    EXPECT_EQ(items.back().text_color, gui::sys_color(9));
}

TEST_F(Calendar, TheFramesGridAndArrowsAreDrawnWithTheCalendarsPens) {
    TESTCALENDAR* c = own_calendar();
    c->set_current(day(2024, 5, 15));
    const std::vector<gui::DisplayItem>& items = c->picture();
    const int h = c->client_size().height, right = c->grid_right();
    const gui::ColorRef white = gui::rgb(255, 255, 255), grey = gui::rgb(128, 128, 128);
    int white_lines = 0, grey_lines = 0;
    std::vector<std::string> frames, arrows;
    for (const gui::DisplayItem& i : items) {
        // A line in a pen that is not white counts as grey, so the two counts together take in all
        // the lines of the picture.
        if (i.kind == gui::DisplayItem::Kind::Line) (i.pen_color == white ? white_lines : grey_lines) += 1;
        // Hollow rectangles are the outlines; filled ones, such as the highlight, are left out. A
        // colour is added for the two pens alone, so the outer box, drawn in neither, has no
        // suffix.
        if (i.kind == gui::DisplayItem::Kind::Rectangle && i.brush_hollow)
            frames.push_back(i.describe() + (i.pen_color == white ? " white" : i.pen_color == grey ? " grey" : ""));
        if (i.kind == gui::DisplayItem::Kind::Polygon && !i.brush_hollow && i.brush_color == 0) arrows.push_back(i.describe());
    }
    // Two raised boxes (two light and two dark edges each) and six lines
    // across and six down, each light with a dark one two pixels on.
    EXPECT_EQ(white_lines, 2 * 2 + 12);
    EXPECT_EQ(grey_lines, 2 * 2 + 12);
    // Turns a y counted from the top into the items' own. A rectangle is named by its lower left
    // corner, so the left square, from 3 to 21 below the top, appears as pt(2, 21).
    auto pt = [h](int x, int y) { return std::to_string(x) + "," + std::to_string(h - y); };
    // The outer box, then each arrow's square in grey and, a pixel right
    // and down, in white.
    const int bottom = c->grid_bottom();
    EXPECT_EQ(frames, (std::vector<std::string>{
                          "RECT " + pt(0, bottom + 1) + " " + std::to_string(right + 1) + "x" + std::to_string(bottom + 1),
                          "RECT " + pt(2, 21) + " 18x18 grey", "RECT " + pt(3, 22) + " 18x18 white",
                          "RECT " + pt(right - 23, 21) + " 18x18 grey", "RECT " + pt(right - 22, 22) + " 18x18 white"}));
    // The tip comes first, then the two corners of the base; the right arrow has the same
    // distances, taken from the grid's right edge.
    EXPECT_EQ(arrows, (std::vector<std::string>{
                          "POLYGON " + pt(10, 13) + " " + pt(14, 9) + " " + pt(14, 17),
                          "POLYGON " + pt(right - 10, 13) + " " + pt(right - 14, 9) + " " + pt(right - 14, 17)}));
}

TEST_F(Calendar, ADayMovedWithinTheMonthRedrawsItsTwoCellsOnlyAndAnotherMonthPaintsAfresh) {
    TESTCALENDAR* c = own_calendar();
    c->set_current(day(2024, 5, 15));
    // The size after the first paint marks where the items of the quick redraw begin.
    const size_t painted = c->picture().size();
    EXPECT_EQ(c->outlines, 1);
    // The first paint left its 50 calls here; without clearing them the count of 2 and the indexes
    // below would not hold.
    c->calls.clear();
    c->move_days(1);
    const std::vector<gui::DisplayItem>& after = c->picture();
    EXPECT_EQ(c->outlines, 1) << "no whole paint for a day of the month on show";
    EXPECT_EQ(texts_of(after, painted), (std::vector<std::string>{"<15>", "<16>"}));
    ASSERT_EQ(c->calls.size(), 2u);
    EXPECT_EQ(c->calls[0].col, 4);
    EXPECT_EQ(c->calls[1].col, 5);
    // The old cell back on the button face, the new one in the caption
    // colour.
    std::vector<gui::ColorRef> fills;
    for (size_t i = painted; i < after.size(); ++i)
        if (after[i].kind == gui::DisplayItem::Kind::Rectangle) fills.push_back(after[i].brush_color);
    EXPECT_EQ(fills, (std::vector<gui::ColorRef>{gui::sys_color(15), gui::sys_color(2)}));
    EXPECT_EQ(c->device_context(), 0);
    // Into June: painted whole again.
    c->move_days(16);
    // 16 May and 16 days make 1 June, outside the month on show, so the title is drawn anew and
    // the outline count goes to 2.
    EXPECT_EQ(texts_of(c->picture()).front(), "June 2024");
    EXPECT_EQ(c->outlines, 2);
    // A click on a day redraws through its borrowed context too.
    const int cw = c->cell_width(), rh = c->row_height();
    // 1 June 2024 is a Saturday, so it stands in row 1, column 7: six cells across and half of the
    // seventh. The month stays the same, and so does the count.
    gui::model().mouse_input(*c, gui::Model::Mouse::Down, 1,
                             {cw * 6 + cw / 2, c->client_size().height - (ui::CALENDARCONTROL::kHeader + rh + rh / 2)});
    robot.run_until_idle();
    EXPECT_EQ(c->current(), day(2024, 6, 1));
    c->picture();
    EXPECT_EQ(c->outlines, 2);
}

TEST_F(Calendar, ThePensAndTheDrawingFunctionsAnswerByName) {
    TESTCALENDAR* c = own_calendar();
    rt::Value cv(c);
    // PWHITE is a stock pen, which the system owns and nobody deletes; the dark pen is the
    // calendar's own, so it is the one CLOSE has to free.
    EXPECT_EQ(rt::access(cv, "PWHITE"_sym).as_long(), gui::gdi::stock_object(gui::gdi::WHITE_PEN));
    // Read before CLOSE, since the number is needed afterwards to ask whether the pen still
    // exists.
    const auto grey = static_cast<gui::gdi::Handle>(rt::access(cv, "PGREY"_sym).as_long());
    EXPECT_EQ(gui::gdi::object_color(grey), gui::rgb(128, 128, 128));
    rt::send(cv, "CLOSE"_sym);
    EXPECT_FALSE(gui::gdi::is_object(grey)) << "CLOSE gives the dark pen back";

    // r and the value passed share one array, so the result is read from r: left 1 and right 3
    // move by 2 to 3 and 5, top 2 and bottom 4 by -1 to 1 and 3.
    rt::Array r{rt::Value(1), rt::Value(2), rt::Value(3), rt::Value(4)};
    EXPECT_TRUE(rt::is_true(rt::call_function("SHIFTRECT"_sym, {rt::Value(r), rt::Value(2), rt::Value(-1)})));
    EXPECT_EQ(std::vector<long>({r.get(1).as_long(), r.get(2).as_long(), r.get(3).as_long(), r.get(4).as_long()}),
              std::vector<long>({3, 1, 5, 3}));
    gui::RecordingCanvas canvas({40, 30});
    const gui::gdi::Handle dc = gui::gdi::begin_paint(canvas);
    // MOVETO sets where the line starts; y 7 from the top of a canvas 30 high is recorded as 23.
    EXPECT_TRUE(rt::is_true(rt::call_function("MOVETO"_sym, {rt::Value(dc), rt::Value(5), rt::Value(7)})));
    gui::gdi::line_to(dc, 9, 7);
    gui::gdi::end_paint(dc);
    ASSERT_EQ(canvas.items().size(), 1u);
    EXPECT_EQ(canvas.items()[0].describe(), "LINE 5,23 9,23");
    // end_paint has ended the context, so the same number is now refused.
    EXPECT_FALSE(rt::is_true(rt::call_function("MOVETO"_sym, {rt::Value(dc), rt::Value(5), rt::Value(7)})));
}
