// The package dialog on the Qt backend without a screen: opened, clicked
// and rendered through Qt's widgets.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "app/vrqfirstwin.h"
#include "platform/gui/control.h"
#include "platform/gui/model.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/resource.h"
#include "platform/gui/window.h"
#include "platform/runtime/functions.h"

namespace vrqfirstwin_qt_test {

namespace {

struct QtDialog : ::testing::Test {
    void SetUp() override {
        rt::register_library();
        app::register_classes();
        gui::Model::reset(qtgui::make_qt_backend());
    }
    void TearDown() override { gui::Model::reset(gui::make_headless_backend()); }

    // Shows the dialog; `script` runs on the event loop once it is up. A
    // dialog still open after ten seconds is closed and the test fails.
    std::string show(std::function<void(gui::WINDOW&)> script) {
        rt::Ref<rt::Object> o = rt::create("VRQFIRSTWIN"_sym, {});
        rt::Ref<gui::WINDOW> dlg(dynamic_cast<gui::WINDOW*>(o.get()));
        auto timed_out = std::make_shared<bool>(false);
        qtgui::after(0, [dlg, script] { script(*dlg); });
        qtgui::after(10000, [dlg, timed_out] {
            if (!dlg->alive()) return;
            *timed_out = true;
            rt::send(*dlg, "DESTROY"_sym);
        });
        rt::Value letter = rt::send(*dlg, "SHOW"_sym, {rt::Value(static_cast<int>(gui::kShowCentered))});
        EXPECT_FALSE(*timed_out) << "the dialog did not close";
        return letter.is_string() ? std::string(letter.string_value()) : std::string();
    }
};

gui::CONTROL& ctl(gui::WINDOW& w, const char* name) {
    gui::CONTROL* c = w.control(rt::Symbol(name));
    if (!c) throw std::runtime_error(std::string("no control ") + name);
    return *c;
}

}  // namespace

TEST_F(QtDialog, ClickOnARadioButtonAndSelect) {
    std::string letter = show([](gui::WINDOW& w) {
        EXPECT_TRUE(qtgui::widget_visible(w));
        EXPECT_EQ(qtgui::widget_text(ctl(w, "MBRASK")), "BRASK");
        qtgui::click(ctl(w, "MBRASK"));
        qtgui::after(0, [&w] { qtgui::click(ctl(w, "PBSELECT")); });
    });
    EXPECT_EQ(letter, "C");
}

TEST_F(QtDialog, ExitGivesE) {
    std::string letter = show([](gui::WINDOW& w) {
        qtgui::click(ctl(w, "MLARKSPINDLE"));
        qtgui::after(0, [&w] { qtgui::click(ctl(w, "PBEXIT")); });
    });
    EXPECT_EQ(letter, "E");
}

TEST_F(QtDialog, KeysReachTheModel) {
    // Down moves the choice to the second edition, Esc closes with it.
    std::string letter = show([](gui::WINDOW& w) {
        qtgui::click(ctl(w, "MKESTRUNE"));
        qtgui::after(0, [] {
            qtgui::key(gui::VK_DOWN);
            qtgui::after(0, [] { qtgui::key(gui::VK_ESCAPE, "\x1b"); });
        });
    });
    EXPECT_EQ(letter, "C");
}

TEST_F(QtDialog, ReturnOnTheChoiceSelectsIt) {
    std::string letter = show([](gui::WINDOW& w) {
        qtgui::click(ctl(w, "MBRASK"));
        qtgui::after(0, [] { qtgui::key(gui::VK_RETURN, "\r"); });
    });
    EXPECT_EQ(letter, "C");
}

TEST_F(QtDialog, RendersAtTheLayoutsSizeInPixels) {
    std::string png = ::testing::TempDir() + "vrqfirstwin-" + std::to_string(::getpid()) + ".png";
    gui::Size expected;
    std::string letter = show([&](gui::WINDOW& w) {
        // The size the layout's dialog units give with the backend's base
        // units of the layout font (6 x 13, as on the platform), as wide as
        // the title bar needs to show the caption whole.
        gui::Size base = gui::model().backend().dialog_base_units(w.layout()->font);
        EXPECT_EQ(base, (gui::Size{6, 13}));
        gui::Rect px = gui::du_to_pixels(w.layout()->du, base);
        const gui::Rect frame = w.frame_insets();
        const int bar = gui::model().backend().caption_bar_width(w.caption()) - frame.x - frame.width;
        expected = {std::max(px.width, bar), px.height};
        EXPECT_EQ(qtgui::widget_size(w), expected);
        EXPECT_EQ(w.client_size(), expected);
        EXPECT_TRUE(qtgui::save_png(w, png));
        qtgui::click(ctl(w, "PBSELECT"));
    });
    EXPECT_EQ(letter, "U");
    qtgui::PngInfo info = qtgui::read_png(png);
    ASSERT_TRUE(info.ok);
    EXPECT_EQ(info.size, expected);
    EXPECT_GT(expected.width, 114);  // more than a pixel per dialog unit
    EXPECT_GT(info.colors, 2);       // background, frame lines and text, not a blank
    std::remove(png.c_str());
}

}  // namespace vrqfirstwin_qt_test
