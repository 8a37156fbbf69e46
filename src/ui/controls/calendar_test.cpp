// The month calendar: the days of a month in the grid, month and day steps
// by key and mouse, the title arrows, and the date edit that opens the
// calendar window under itself and takes the date back.
#include "ui/controls/calendar.h"

#include <gtest/gtest.h>

#include "platform/gui/canvas.h"
#include "platform/gui/event.h"
#include "platform/gui/model.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "ui/classdef.h"
#include "ui/controls/names.cls.h"
#include "ui/framework/datawin.h"
#include "ui/testkit.h"
#include "ui/windecl.h"

namespace uic = names::ui_controls::cls;

using namespace uitest;

namespace {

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

const rt::Class& TESTCALWIN::static_class() {
    static const rt::Class& c =
        ui::window_class<TESTCALWIN>("TESTCALWIN", ui::TBDATAWINDOW::static_class(), kWindow).build();
    return c;
}

int32_t day(int y, int m, int d) { return rt::ymd_to_day(y, m, d); }

class Calendar : public UiFixture {
protected:
    Calendar() { TESTCALWIN::static_class(); }
    void SetUp() override {
        w = make<TESTCALWIN>("TESTCALWIN");
        rt::send(*w, "SHOW"_sym);
        rt::Value c(rt::create("CALENDARCONTROL"_sym, {rt::Value(w.get()), rt::Value(300), gui::make_point({80, 10}),
                                                       gui::make_dimension({210, 150})}));
        cal = ui::as<ui::CALENDARCONTROL>(c);
    }
    void TearDown() override {
        if (w->alive()) rt::send(*w, "DESTROY"_sym);
        UiFixture::TearDown();
    }
    // The cells of one row, joined by "|", grey days in brackets.
    std::string row(int r) {
        std::vector<ui::CALENDARCONTROL::Cell> cells = cal->cells();
        std::string s;
        for (int c = 0; c < 7; ++c) {
            const auto& cell = cells[static_cast<size_t>(r * 7 + c)];
            s += (c ? "|" : "") + (cell.grey ? "[" + cell.text + "]" : cell.text);
        }
        return s;
    }
    // A click (y counted from the top) on the calendar.
    void click(int x, int y_from_top, gui::Model::Mouse kind = gui::Model::Mouse::Down) {
        gui::model().mouse_input(*cal, kind, 1, {x, cal->client_size().height - y_from_top});
        robot.run_until_idle();
    }
    rt::Ref<TESTCALWIN> w;
    ui::CALENDARCONTROL* cal = nullptr;
};

}  // namespace

TEST_F(Calendar, TheGridHoldsTheMonthBetweenGreyDaysOfItsNeighbours) {
    ASSERT_NE(cal, nullptr);
    cal->set_current(day(2004, 2, 10));
    EXPECT_EQ(cal->title(), "February 2004");
    EXPECT_EQ(row(0), "Su|Mo|Tu|We|Th|Fr|Sa");
    std::vector<ui::CALENDARCONTROL::Cell> cells = cal->cells();
    EXPECT_TRUE(cells[0].red && cells[6].red && !cells[1].red);
    EXPECT_EQ(row(1), " 1| 2| 3| 4| 5| 6| 7");
    EXPECT_EQ(row(5), "29|[ 1]|[ 2]|[ 3]|[ 4]|[ 5]|[ 6]");
    EXPECT_EQ(row(6), "[ 7]|[ 8]|[ 9]|[10]|[11]|[12]|[13]");
    cal->set_current(day(2015, 2, 1));
    EXPECT_EQ(row(5), "[ 1]|[ 2]|[ 3]|[ 4]|[ 5]|[ 6]|[ 7]");
    EXPECT_EQ(row(6), "[ 8]|[ 9]|[10]|[11]|[12]|[13]|[14]");
    cal->set_current(day(2024, 5, 15));  // the 1st a Wednesday
    EXPECT_EQ(row(1), "[28]|[29]|[30]| 1| 2| 3| 4");
    // A paint shows the month and marks the current day.
    gui::RecordingCanvas canvas(cal->client_size());
    rt::Ref<gui::EXPOSEEVENT> ev(new gui::EXPOSEEVENT);
    ev->canvas = &canvas;
    rt::send(*cal, "EXPOSE"_sym, {rt::Value(ev)});
    std::string texts;
    for (const gui::DisplayItem& i : canvas.items())
        if (i.kind == gui::DisplayItem::Kind::Text) texts += i.text + ";";
    EXPECT_EQ(texts.substr(0, 12), "May 2024;Su;");
    EXPECT_EQ(cal->first_shown(), day(2024, 5, 1));
    EXPECT_EQ(cal->last_shown(), day(2024, 5, 31));
}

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
        EXPECT_EQ(rt::dtos(cal->current()), rt::dtos(c.to)) << rt::dtos(c.from) << " " << c.step;
    }
}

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
    click(cw / 2, ui::CALENDARCONTROL::kHeader + rh + rh / 2);
    EXPECT_EQ(cal->current(), day(2024, 4, 28));
    // The title's arrows; its middle does nothing.
    click(10, 10);
    EXPECT_EQ(cal->current(), day(2024, 3, 28));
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
    robot.on_modal(Match::cls("CALENDARWINDOW"), [&](Dialog& c) {
        EXPECT_EQ(c.window().caption(), "Month Calendar ");
        EXPECT_EQ(c.window().origin().x, ed->origin().x);
        EXPECT_EQ(c.window().origin().y, ed->origin().y - c.window().size().height);
        c.key(gui::VK_ESCAPE);  // the calendar keeps it
        c.key(gui::VK_RIGHT);
        c.key(gui::VK_RETURN);
    });
    d.click_edit_button("DATE");
    robot.run_until_idle();
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_EQ(rt::access(date, "VALUE"_sym).date_value(), day(2024, 2, 29));
    EXPECT_EQ(d.focus_name(), "NEXT");

    // An edit at the bottom right: the calendar opens above it, its right
    // edge on the edit's; a double click on a day keeps the focus.
    rt::Value low = ui::control(*w, "ODCLOW"_sym);
    auto* le = ui::as<ui::TBMONTHCALENDARSLE>(low);
    d.focus("LOW");
    robot.on_modal(Match::cls("CALENDARWINDOW"), [&](Dialog& c) {
        gui::Point o = c.window().origin();
        if (le->origin().x + c.window().size().width > w->size().width) {
            EXPECT_EQ(o.x, le->origin().x + le->size().width - c.window().size().width);
        }
        EXPECT_EQ(o.y, le->origin().y - c.window().size().height < 1 ? le->origin().y + le->size().height
                                                                     : le->origin().y - c.window().size().height);
        auto* cc = ui::as<ui::CALENDARCONTROL>(ui::control(c.window(), "ODCCALENDAR"_sym));
        int y = cc->client_size().height - (ui::CALENDARCONTROL::kHeader + cc->row_height() * 2 + 3);
        gui::model().mouse_input(*cc, gui::Model::Mouse::Down, 1, {3, y});
        gui::model().mouse_input(*cc, gui::Model::Mouse::DoubleClick, 1, {3, y});
    });
    d.click_edit_button("LOW");
    robot.run_until_idle();
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_TRUE(rt::access(low, "VALUE"_sym).is_date());
    EXPECT_EQ(d.focus_name(), "LOW");
}
