// The control framework's own windows on the Qt backend without a screen:
// the month calendar window and the drop-down list window, opened, checked
// against their layouts in dialog units and closed by their keys.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/vrqfirstwin.h"
#include "platform/gui/control.h"
#include "platform/gui/model.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/resource.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/gui/window.h"
#include "platform/runtime/date.h"
#include "platform/runtime/functions.h"

namespace {

struct QtControlWindows : ::testing::Test {
    void SetUp() override {
        rt::register_library();
        app::register_classes();
        gui::Model::reset(qtgui::make_qt_backend());
    }
    void TearDown() override { gui::Model::reset(gui::make_headless_backend()); }

    // Shows a modal window with its arguments; `script` runs once the event
    // loop is up. A window still open after ten seconds fails the test.
    rt::Value show(gui::WINDOW& w, rt::Args args, std::function<void(gui::WINDOW&)> script) {
        rt::Ref<gui::WINDOW> keep(&w);
        auto timed_out = std::make_shared<bool>(false);
        qtgui::after(0, [keep, script] { script(*keep); });
        qtgui::after(10000, [keep, timed_out] {
            if (!keep->alive()) return;
            *timed_out = true;
            rt::send(*keep, "DESTROY"_sym);
        });
        rt::Value r = rt::send(w, "SHOW"_sym, args);
        EXPECT_FALSE(*timed_out) << "the window did not close";
        return r;
    }
    // A control's pixel rectangle as its layout row gives it.
    static gui::Rect layout_px(gui::WINDOW& w, int id) {
        gui::Size base = gui::model().backend().dialog_base_units(w.layout()->font);
        const gui::ControlTemplate* t = w.layout()->find(id);
        return t ? gui::du_to_pixels(t->du, base) : gui::Rect{};
    }
};

gui::WINDOW& make(const char* cls, rt::Ref<rt::Object>& holder, rt::Args args = {}) {
    holder = rt::create(rt::Symbol(cls), args);
    auto* w = dynamic_cast<gui::WINDOW*>(holder.get());
    if (!w) throw std::runtime_error(std::string("not a window: ") + cls);
    return *w;
}

}  // namespace

TEST_F(QtControlWindows, TheCalendarWindowHoldsItsCalendarAndEnterPicksTheDate) {
    rt::Ref<rt::Object> holder;
    gui::WINDOW& w = make("CALENDARWINDOW", holder);
    ASSERT_NE(w.layout(), nullptr);
    EXPECT_EQ(w.layout()->du.width, 164);
    EXPECT_EQ(w.layout()->du.height, 109);
    rt::assign(rt::Value(&w), "CURRENTDATE"_sym, rt::Value::date(rt::ymd_to_day(2024, 1, 31)));
    show(w, {}, [](gui::WINDOW& win) {
        gui::Size base = gui::model().backend().dialog_base_units(win.layout()->font);
        gui::Rect px = gui::du_to_pixels(win.layout()->du, base);
        EXPECT_EQ(qtgui::widget_size(win), (gui::Size{px.width, px.height}));
        gui::CONTROL* cal = win.control(100);
        ASSERT_NE(cal, nullptr);
        gui::Rect c = layout_px(win, 100);
        EXPECT_EQ(qtgui::widget_size(*cal), (gui::Size{c.width, c.height}));
        EXPECT_TRUE(qtgui::widget_visible(*cal));
        qtgui::click(*cal);
        qtgui::after(0, [] {
            qtgui::key(gui::VK_NEXT);
            qtgui::after(0, [] { qtgui::key(gui::VK_RETURN, "\r"); });
        });
    });
    EXPECT_FALSE(w.alive());
    EXPECT_TRUE(rt::is_true(rt::access(rt::Value(&w), "SELECTBYENTER"_sym)));
    rt::Value d = rt::access(rt::Value(&w), "CURRENTDATE"_sym);
    ASSERT_TRUE(d.is_date());
    rt::Ymd ymd = rt::day_to_ymd(d.date_value());
    EXPECT_EQ(ymd.month, 2);  // a month on from wherever the click put it
}

TEST_F(QtControlWindows, TheListWindowFillsWithItsListAndEnterChooses) {
    rt::Ref<rt::Object> holder;
    gui::WINDOW& w = make("TBLISTWINDOW", holder);
    ASSERT_NE(w.layout(), nullptr);
    gui::CONTROL* list = w.control(100);
    ASSERT_NE(list, nullptr);
    // As laid out before SHOW sizes it to its choices.
    gui::Rect c = layout_px(w, 100);
    EXPECT_EQ(list->size(), (gui::Size{c.width, c.height}));
    rt::Array choices{rt::Value("Cash"), rt::Value("Credit"), rt::Value("Cheque")};
    rt::Value chosen = show(w, {rt::Value(), rt::Value(choices), gui::make_dimension({120, 60})}, [](gui::WINDOW& win) {
        gui::CONTROL* l = win.control(100);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(qtgui::widget_size(*l), win.client_size());
        qtgui::click(*l);
        qtgui::after(0, [] { qtgui::key(gui::VK_RETURN, "\r"); });
    });
    EXPECT_TRUE(rt::is_true(chosen));
}
