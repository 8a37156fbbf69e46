// The package dialog on a real X server: the test starts Xvfb on a free
// display, runs the dialog in a process of its own on it, takes a picture
// of the screen (kept in the build folder as package-dialog-x11.png), checks
// that the keyboard focus is drawn, that one push button is the default and
// that the dialog keeps its size, and drives it by keyboard to its answer.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "app/vrqfirstwin.h"
#include "platform/gui/control.h"
#include "platform/gui/model.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/qt/x11_testkit.h"
#include "platform/gui/types.h"
#include "platform/gui/winconst.h"
#include "platform/gui/window.h"
#include "platform/runtime/functions.h"

namespace vrqfirstwin_x11_qt_test {

namespace {

const char* const kChildFlag = "VRQ_X11_DIALOG_CHILD";
const char* const kShot = "package-dialog-x11.png";

gui::CONTROL& ctl(gui::WINDOW& w, const char* name) {
    gui::CONTROL* c = w.control(rt::Symbol(name));
    if (!c) throw std::runtime_error(std::string("no control ") + name);
    return *c;
}

std::string file_bytes(const char* path) {
    std::string out;
    if (FILE* f = std::fopen(path, "rb")) {
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
        std::fclose(f);
    }
    return out;
}

std::string focus_name() {
    gui::Element* f = gui::model().focus();
    return f && !f->name_symbol().is_null() ? f->name_symbol().name() : std::string();
}

}  // namespace

TEST(PackageDialogOnX, OpensDrawsFocusAndDefaultAndRunsByKeyboard) {
    if (std::getenv(kChildFlag)) GTEST_SKIP() << "the dialog's own process";
    ::unlink(kShot);
    x11kit::Xvfb x;
    ASSERT_TRUE(x.up()) << "Xvfb could not be started (scripts/setup installs it)";
    EXPECT_EQ(x11kit::run_child("PackageDialogOnXServer.*", x.display(), kChildFlag), 0);
    qtgui::PngInfo shot = qtgui::read_png(kShot);
    ASSERT_TRUE(shot.ok) << "no screenshot " << kShot;
    EXPECT_EQ(shot.size, (gui::Size{1024, 768}));
    EXPECT_GT(shot.colors, 8);  // the dialog is on the screen, not a blank
}

// Runs in the process the test above starts, on its X server.
TEST(PackageDialogOnXServer, Driven) {
    if (!std::getenv(kChildFlag)) GTEST_SKIP() << "runs on the X server the test above starts";
    rt::register_library();
    app::register_classes();
    gui::Model::reset(qtgui::make_qt_backend());
    rt::Ref<rt::Object> o = rt::create("VRQFIRSTWIN"_sym, {});
    rt::Ref<gui::WINDOW> dlg(dynamic_cast<gui::WINDOW*>(o.get()));
    auto timed_out = std::make_shared<bool>(false);
    // Each step waits for the X server to show the one before.
    auto step = [](int ms, std::function<void()> f) { qtgui::after(ms, std::move(f)); };
    std::function<void()> first_step;
    gui::WINDOW& w = *dlg;
    // The first step waits (up to ten seconds) until the X server shows the
    // dialog with the keyboard focus in it.
    std::function<void(int)> when_shown = [&](int tries) {
        if (tries > 0 && !qtgui::widget_shows_focus(ctl(w, "MKESTRUNE"))) {
            step(100, [&, tries] { when_shown(tries - 1); });
            return;
        }
        first_step();
    };
    step(100, [&] { when_shown(100); });
    first_step = [&] {
        EXPECT_TRUE(qtgui::widget_visible(w));
        EXPECT_FALSE(qtgui::window_resizable(w));
        EXPECT_EQ(focus_name(), "MKESTRUNE");
        EXPECT_TRUE(qtgui::widget_shows_focus(ctl(w, "MKESTRUNE")));
        // The bold captions and the group in the dialog face's own bitmap,
        // one face for the whole dialog.
        EXPECT_EQ(qtgui::widget_font_family(ctl(w, "MKESTRUNE")), "MS Sans Serif");
        EXPECT_EQ(qtgui::widget_font_family(ctl(w, "MOPTION")), "MS Sans Serif");
        EXPECT_TRUE(qtgui::save_png(ctl(w, "MKESTRUNE"), "radio-focused.png"));
        qtgui::key(gui::VK_TAB, "\t");
        step(300, [&] {
            // The focused push button is the one default button.
            EXPECT_EQ(focus_name(), "PBSELECT");
            EXPECT_TRUE(qtgui::widget_shows_focus(ctl(w, "PBSELECT")));
            EXPECT_TRUE(qtgui::widget_is_default(ctl(w, "PBSELECT")));
            EXPECT_FALSE(qtgui::widget_is_default(ctl(w, "PBEXIT")));
            // The radio button looks different without the focus: the focus
            // frame was drawn on it.
            EXPECT_TRUE(qtgui::save_png(ctl(w, "MKESTRUNE"), "radio-plain.png"));
            EXPECT_NE(file_bytes("radio-focused.png"), file_bytes("radio-plain.png"));
            ::unlink("radio-focused.png");
            ::unlink("radio-plain.png");
            qtgui::key(gui::VK_TAB, "\t");
            step(300, [&] {
                EXPECT_EQ(focus_name(), "PBEXIT");
                EXPECT_TRUE(qtgui::widget_is_default(ctl(w, "PBEXIT")));
                EXPECT_FALSE(qtgui::widget_is_default(ctl(w, "PBSELECT")));
                // Tab comes round to the checked radio button; Up from it
                // goes to Exit, where the focus is drawn (nothing runs).
                qtgui::key(gui::VK_TAB, "\t");
                step(300, [&] {
                    EXPECT_EQ(focus_name(), "MKESTRUNE");
                    qtgui::key(gui::VK_UP);
                    step(500, [&] {
                        EXPECT_EQ(focus_name(), "PBEXIT");
                        EXPECT_TRUE(w.alive());
                        EXPECT_TRUE(qtgui::widget_shows_focus(ctl(w, "PBEXIT")));
                        EXPECT_TRUE(qtgui::save_screen_png(kShot));
                        // Down twice to the second edition, Enter moves on to
                        // Select, Enter presses it.
                        qtgui::key(gui::VK_DOWN);
                        step(200, [&] {
                            qtgui::key(gui::VK_DOWN);
                            step(200, [&] {
                                EXPECT_EQ(focus_name(), "MBRASK");
                                qtgui::key(gui::VK_RETURN, "\r");
                                step(200, [&] {
                                    EXPECT_EQ(focus_name(), "PBSELECT");
                                    qtgui::key(gui::VK_RETURN, "\r");
                                });
                            });
                        });
                    });
                });
            });
        });
    };
    step(20000, [dlg, timed_out] {
        if (!dlg->alive()) return;
        *timed_out = true;
        rt::send(*dlg, "DESTROY"_sym);
    });
    rt::Value letter = rt::send(*dlg, "SHOW"_sym, {rt::Value(static_cast<int>(gui::kShowCentered))});
    EXPECT_FALSE(*timed_out) << "the dialog did not close";
    EXPECT_EQ(letter.to_text(), "C");
    gui::Model::reset(gui::make_headless_backend());
}

}  // namespace vrqfirstwin_x11_qt_test
