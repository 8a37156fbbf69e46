// The control framework's own windows on the Qt backend without a screen:
// the month calendar window and the drop-down list window, opened, checked
// against their layouts in dialog units and closed by their keys.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "platform/gui/control.h"
#include "platform/gui/gdi.h"
#include "platform/gui/listbox.h"
#include "platform/gui/model.h"
#include "platform/gui/palette.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/resource.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/gui/window.h"
#include "platform/runtime/date.h"
#include "platform/runtime/functions.h"
#include "ui/controls/calendar.h"
#include "ui/framework/dialogwin.h"
#include "ui/grid/names.cls.h"
#include "ui/register.h"
#include "ui/windecl.h"

namespace grc = names::ui_grid::cls;

namespace controlwins_qt_test {

namespace {

// Each test runs on a fresh Qt backend, and TearDown puts the headless one back so that tests
// after it in the same process do not open Qt windows. The tests reach a modal window through
// show, which queues the input first and then blocks in SHOW until a key or message of the script
// closes the window.
struct QtControlWindows : ::testing::Test {
    void SetUp() override {
        rt::register_library();
        ui::register_classes();
        gui::Model::reset(qtgui::make_qt_backend());
    }
    void TearDown() override { gui::Model::reset(gui::make_headless_backend()); }

    // Shows a modal window with its arguments; `script` runs once the event
    // loop is up. A window still open after ten seconds fails the test.
    rt::Value show(gui::WINDOW& w, rt::Args args, std::function<void(gui::WINDOW&)> script) {
        // The ten-second callback can still be pending when a quickly closed window is done with,
        // so the callbacks hold this counted reference and not the parameter.
        rt::Ref<gui::WINDOW> keep(&w);
        // Shared and not a plain local, because the timer may fire after this function has
        // returned.
        auto timed_out = std::make_shared<bool>(false);
        // Queued before SHOW, which does not return until the window has closed; a script started
        // after it would come too late.
        qtgui::after(0, [keep, script] { script(*keep); });
        qtgui::after(10000, [keep, timed_out] {
            if (!keep->alive()) return;
            *timed_out = true;
            // Destroying the window makes the blocked SHOW return, so a stuck window gives a
            // failed check instead of a hanging run.
            rt::send(*keep, "DESTROY"_sym);
        });
        rt::Value r = rt::send(w, "SHOW"_sym, args);
        EXPECT_FALSE(*timed_out) << "the window did not close";
        return r;
    }
    // A control's pixel rectangle as its layout row gives it.
    static gui::Rect layout_px(gui::WINDOW& w, int id) {
        // Dialog units scale with the font, so the expected pixels are worked out from the
        // layout's own font and not written as fixed numbers.
        gui::Size base = gui::model().backend().dialog_base_units(w.layout()->font);
        const gui::ControlTemplate* t = w.layout()->find(id);
        // An id that is not in the layout gives an empty rectangle, which then fails the size
        // comparison.
        return t ? gui::du_to_pixels(t->du, base) : gui::Rect{};
    }
};

// The caller's holder owns the new window, and the returned reference is good only while the
// holder keeps it. A class that does not make a WINDOW throws, which fails the test before a null
// pointer can be used.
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
    // The 31st has no counterpart in February 2024, which ends on the 29th, so a step of one month
    // from it must not run over into March.
    rt::assign(rt::Value(&w), "CURRENTDATE"_sym, rt::Value::date(rt::ymd_to_day(2024, 1, 31)));
    show(w, {}, [](gui::WINDOW& win) {
        gui::Size base = gui::model().backend().dialog_base_units(win.layout()->font);
        gui::Rect px = gui::du_to_pixels(win.layout()->du, base);
        EXPECT_EQ(qtgui::widget_size(win), (gui::Size{px.width, px.height}));
        gui::CONTROL* cal = win.control(100);
        // A failed ASSERT leaves only this lambda: the keys are then not sent, and the window
        // stays up until show's timer destroys it.
        ASSERT_NE(cal, nullptr);
        gui::Rect c = layout_px(win, 100);
        EXPECT_EQ(qtgui::widget_size(*cal), (gui::Size{c.width, c.height}));
        EXPECT_TRUE(qtgui::widget_visible(*cal));
        qtgui::click(*cal);
        // Each key gets its own turn of the event loop, so the click is handled before the page
        // key and the page key before Enter.
        qtgui::after(0, [] {
            qtgui::key(gui::VK_NEXT);
            qtgui::after(0, [] { qtgui::key(gui::VK_RETURN, "\r"); });
        });
    });
    // The window is closed but its object lives on through holder, which is why its properties can
    // still be read below.
    EXPECT_FALSE(w.alive());
    EXPECT_TRUE(rt::is_true(rt::access(rt::Value(&w), "SELECTBYENTER"_sym)));
    rt::Value d = rt::access(rt::Value(&w), "CURRENTDATE"_sym);
    ASSERT_TRUE(d.is_date());
    rt::Ymd ymd = rt::day_to_ymd(d.date_value());
    EXPECT_EQ(ymd.month, 2);  // a month on from wherever the click put it
}

// A calendar of its own: its DRAWTEXT fills every plain cell green.
class QTGREENCALENDAR : public ui::CALENDARCONTROL {
    RT_CLASS(QTGREENCALENDAR)
public:
    // The fifth argument is the cell's brush, zero for a plain cell. A cell that comes with a
    // brush, such as the current day's, goes to the base class unchanged and keeps its colour.
    rt::Value DRAWTEXT(rt::Args a) override {
        if (a[4].as_long() != 0) return ui::CALENDARCONTROL::DRAWTEXT(a);
        const gui::gdi::Handle green = gui::gdi::create_solid_brush(gui::rgb(0, 160, 0));
        // The first four arguments are passed on as they came; only the brush is replaced, in a
        // copy, so the caller's arguments stay untouched.
        rt::Value own[5] = {a[0], a[1], a[2], a[3], rt::Value(green)};
        rt::Value r = ui::CALENDARCONTROL::DRAWTEXT(rt::Args(own, 5));
        // The brush is freed only after the base class has drawn with it. One is made and freed
        // for each plain cell, so repeated drawing leaves no handles behind.
        gui::gdi::delete_object(green);
        return r;
    }
};

// The class is built on the first call and kept in the static. That call has to come before the
// class is created by name.
const rt::Class& QTGREENCALENDAR::static_class() {
    static const rt::Class& c =
        rt::ClassDef<QTGREENCALENDAR>("QTGREENCALENDAR", ui::CALENDARCONTROL::static_class()).creatable().build();
    return c;
}

// The colour the toolkit shows at the top left inner corner of a day's
// cell (row 1 to 6, column 1 Sunday to 7).
gui::ColorRef cell_corner(ui::CALENDARCONTROL& c, int row, int col) {
    const qtgui::Picture p = qtgui::grab_picture(c);
    // Row 1 starts one row height below kHeader. The 4 and 3 pixels step inside the cell, away
    // from its edge lines; row 3, column 4 gives x = 3 * cell_width + 4.
    const int x = (col - 1) * c.cell_width() + 4, y = ui::CALENDARCONTROL::kHeader + row * c.row_height() + 3;
    // The y above counts down from the top while the picture is read with y counting up from the
    // bottom: in a picture 200 high, y = 53 is read at 146.
    return p.at({x, p.size.height - 1 - y});
}

// The calendar as the toolkit draws it: the current day's cell in the
// caption colour, moved by a key with the quick redraw of its two cells,
// and an heir's DRAWTEXT changing every cell it draws.
TEST_F(QtControlWindows, TheCalendarIsDrawnThroughItsOwnOperationsAndAnHeirsDrawTextShows) {
    QTGREENCALENDAR::static_class();
    rt::Ref<rt::Object> holder;
    gui::WINDOW& w = make("CALENDARWINDOW", holder);
    // 1 May 2024 is a Wednesday, so row 1 runs from Sunday 28 April to 4 May and row 3 from 12 to
    // 18 May, which puts the 15th in column 4.
    rt::assign(rt::Value(&w), "CURRENTDATE"_sym, rt::Value::date(rt::ymd_to_day(2024, 5, 15)));
    show(w, {}, [](gui::WINDOW& win) {
        auto* cal = dynamic_cast<ui::CALENDARCONTROL*>(win.control(100));
        ASSERT_NE(cal, nullptr);
        const gui::ColorRef lit = gui::sys_color(2);
        // 15 May 2024: row 3, Wednesday.
        EXPECT_EQ(cell_corner(*cal, 3, 4), lit);
        EXPECT_NE(cell_corner(*cal, 3, 5), lit);
        // The focus is set by message because a click could move the current day off the 15th
        // before the key is tried.
        rt::send(*cal, "SETFOCUS"_sym);
        // The pointer and the colour are captured by value, as the outer lambda's locals are gone
        // when this runs. The window itself is kept alive by show.
        qtgui::after(0, [cal, &win, lit] {
            qtgui::key(gui::VK_RIGHT);
            qtgui::after(0, [cal, &win, lit] {
                EXPECT_EQ(cal->current(), rt::ymd_to_day(2024, 5, 16));
                // Both cells are read again: the old one must lose the highlight as well as the
                // new one gain it.
                EXPECT_NE(cell_corner(*cal, 3, 4), lit);
                EXPECT_EQ(cell_corner(*cal, 3, 5), lit);
                // The heir, over the same window.
                rt::Value green(rt::create("QTGREENCALENDAR"_sym, {rt::Value(&win), rt::Value(101),
                                                                  gui::make_point({0, 0}),
                                                                  gui::make_dimension(cal->size())}));
                auto* g = dynamic_cast<ui::CALENDARCONTROL*>(green.object_value());
                ASSERT_NE(g, nullptr);
                // With the 15th current here too, column 4 arrives with a brush and stays in the
                // caption colour, while column 5 is plain and turns green.
                g->set_current(rt::ymd_to_day(2024, 5, 15));
                EXPECT_EQ(cell_corner(*g, 3, 5), gui::rgb(0, 160, 0));
                EXPECT_EQ(cell_corner(*g, 1, 1), gui::rgb(0, 160, 0)) << "a grey day of April too";
                EXPECT_EQ(cell_corner(*g, 3, 4), lit);
                // Enter must reach the window's own calendar to close the window, so the focus
                // goes back there first.
                rt::send(*cal, "SETFOCUS"_sym);
                qtgui::after(0, [] { qtgui::key(gui::VK_RETURN, "\r"); });
            });
        });
    });
    EXPECT_FALSE(w.alive());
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
        // The list is compared with the client area and not with its layout row, since SHOW has
        // resized the window by now.
        EXPECT_EQ(qtgui::widget_size(*l), win.client_size());
        qtgui::click(*l);
        qtgui::after(0, [] { qtgui::key(gui::VK_RETURN, "\r"); });
    });
    EXPECT_TRUE(rt::is_true(chosen));
}

namespace {

// A window holding one grid, for the grid's dialogs.
class QTGRIDHOST : public ui::TBDIALOGWINDOW {
    RT_CLASS(QTGRIDHOST)
public:
    rt::Value INIT(rt::Args a) override {
        begin(kWindow, a, false);
        finish(kWindow, a);
        return rt::Value();
    }
    // This array comes before kWindow because kWindow's constant initialiser refers to it.
    static constexpr ui::ControlDecl kControls[] = {
        {100, "ODCBROWSER", &grc::TBBROWSER, gui::ControlKind::Custom, "", {5, 5, 200, 100}, 0, "Browser"},
    };
    // The grid leaves a margin of 5 units on every side: 5 + 200 + 5 = 210 across and 5 + 100 + 5
    // = 110 down.
    static constexpr ui::WindowDecl kWindow{"QtGridHost", {0, 0, 210, 110}, "Items", {"MS Shell Dlg", 8}, kControls};
};

const rt::Class& QTGRIDHOST::static_class() {
    static const rt::Class& c =
        ui::window_class<QTGRIDHOST>("QTGRIDHOST", ui::TBDIALOGWINDOW::static_class(), kWindow).build();
    return c;
}

}  // namespace

TEST_F(QtControlWindows, TheGridDialogsOpenWithTheirRows) {
    QTGRIDHOST::static_class();
    rt::Ref<rt::Object> host_holder;
    gui::WINDOW& host = make("QTGRIDHOST", host_holder);
    // The array server gets one field description: NAME, type C, 12 wide, no decimals.
    rt::Value server(rt::create(
        "MRWLBARRAYSERVER"_sym,
        {rt::Value(rt::Array{rt::Value(rt::Array{rt::Value("NAME"), rt::Value("C"), rt::Value(12), rt::Value(0)})})}));
    for (const char* name : {"Cash", "Credit"}) {
        // APPEND comes first, because FIELDPUT writes into the record that it has just added.
        rt::send(server, "APPEND"_sym);
        rt::send(server, "FIELDPUT"_sym, {rt::Value("NAME"_sym), rt::Value(name)});
    }
    rt::Value grid = ui::control(host, "ODCBROWSER"_sym);
    rt::send(grid, "USEWITHFS"_sym,
             {server, rt::Value(), rt::Value(), rt::Value(),
              rt::Value(rt::Array{rt::Value(rt::Array{rt::Value("Name"), rt::Value("NAME"_sym), rt::Value(12)})})});
    // This SHOW returns at once, unlike the modal ones, so the host stays open behind the dialogs
    // until the DESTROY at the end.
    rt::send(host, "SHOW"_sym);

    // Each row stands where its text units put it (7.5 pixels a column)
    // and its widget has the control's size.
    struct Case {
        const char* cls;
        const char* caption;
        const char* edit;
        int edit_width;  // text units
    } cases[] = {{"BROWSERSEARCHWINDOW", "Search", "UVALUE", 13},
                 {"BROWSERFILTERWINDOW", "Filter", "UVALUE1", 13},
                 {"BROWSERORDERWINDOW", "Select Order", "NEWORDER", 24}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cls);
        rt::Ref<rt::Object> holder;
        const bool order = std::string(c.cls) == "BROWSERORDERWINDOW";
        gui::WINDOW& w =
            make(c.cls, holder, order ? rt::Args{rt::Value(&host)} : rt::Args{rt::Value(&host), rt::Value(), grid});
        rt::Value keep_default(rt::Array{rt::Value("")});
        // Shows that the script really ran; without it, a window that closed at once would skip
        // every check inside and still pass.
        bool looked = false;
        show(w, order ? rt::Args{server, keep_default, grid} : rt::Args{}, [&](gui::WINDOW& win) {
            looked = true;
            EXPECT_TRUE(qtgui::widget_visible(win));
            EXPECT_EQ(win.caption(), c.caption);
            gui::CONTROL* edit = win.control(rt::Symbol(c.edit));
            gui::CONTROL* ok = win.control("PUSHOKBUTTON"_sym);
            gui::CONTROL* exit = win.control("PUSHEXITBUTTON"_sym);
            // EXPECT is used here because an ASSERT would leave the lambda before the exit message
            // is sent, and the dialog would wait for the timer.
            EXPECT_NE(edit, nullptr);
            EXPECT_NE(ok, nullptr);
            EXPECT_NE(exit, nullptr);
            if (edit) {
                // 13 text units make 97.5 pixels, which lround takes up to 98; 24 units make
                // exactly 180.
                EXPECT_EQ(edit->size().width, static_cast<int>(std::lround(c.edit_width * 7.5)));
                // A combo box is drawn closed; its rect holds its list.
                if (dynamic_cast<gui::COMBOBOX*>(edit)) {
                    EXPECT_EQ(qtgui::widget_size(*edit).width, edit->size().width);
                    EXPECT_LE(qtgui::widget_size(*edit).height, edit->size().height);
                } else {
                    EXPECT_EQ(qtgui::widget_size(*edit), edit->size());
                }
            }
            if (ok) {
                EXPECT_EQ(qtgui::widget_text(*ok), "&Ok");
            }
            if (exit) {
                EXPECT_EQ(qtgui::widget_text(*exit), "E&xit");
            }
            rt::send(win, "PUSHEXITBUTTON"_sym);
        });
        EXPECT_TRUE(looked);
        EXPECT_FALSE(w.alive());
    }
    // The host goes last, as the dialogs use it as their owner and work on its grid.
    rt::send(host, "DESTROY"_sym);
}

}  // namespace controlwins_qt_test
