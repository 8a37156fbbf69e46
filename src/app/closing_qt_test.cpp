// The year closing's options window on the Qt backend: "Close Financial
// Year" with its closing date, ten options (the sales persons' row shown)
// and the two progress lines drawn whole at 1024 x 768 and at 1280 x 1024,
// offscreen and on a real X server; Exit closes it and writes nothing.
#include <gtest/gtest.h>

#include <memory>

#include "admin/closing/windows/closedata.h"
#include "app/qtcompany_testkit.h"
#include "app/screens_testkit.h"
#include "app/x11_testkit.h"
#include "platform/gui/model.h"
#include "platform/gui/qt/layoutprobe.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/window.h"
#include "platform/os/files.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "util/context.h"

using rt::Value;

namespace closing_qt_test {

// Splits the three tests between two processes. With the variable set, the two launching tests
// skip and OptionsWindowDrawnWhole does its work; without it, the launching tests work and that
// one skips. This keeps a child from starting children of its own.
const char* const kScreenEnv = "VRQ_CLOSING_SCREEN";

using screenkit::ChildRun;
using screenkit::expect_drawn_whole;

// The suite and test name is plain text the compiler cannot check against the TEST below, so the
// two must be renamed together. The offscreen runs leave x_display empty.
ChildRun run_child(int width, int height, const std::string& x_display = {}) {
    return screenkit::run_at_screen(kScreenEnv, "ClosingOnQt.OptionsWindowDrawnWhole", width, height, x_display);
}

// Gives the first live top-level window that is a PARAMETERWINDOW, or nullptr. Both timers below
// look the window up afresh, because it may not exist yet or may already be gone when they fire.
gui::WINDOW* options_window() {
    for (gui::WINDOW* w : gui::model().top_windows())
        if (w->alive() && rt::is_instance_of(*w, "PARAMETERWINDOW"_sym)) return w;
    return nullptr;
}

}  // namespace closing_qt_test

using namespace closing_qt_test;
using namespace qtcompany;

TEST(ClosingOnQt, AtTwoScreenSizes) {
    if (std::getenv(kScreenEnv)) GTEST_SKIP() << "the child's own run";
    for (auto [width, height] : {std::pair{1024, 768}, std::pair{1280, 1024}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        const ChildRun r = run_child(width, height);
        EXPECT_TRUE(r.passed) << r.output;
    }
}

TEST(ClosingOnQt, OnAnXServer) {
    if (std::getenv(kScreenEnv)) GTEST_SKIP() << "the child's own run";
    for (auto [width, height] : {std::pair{1024, 768}, std::pair{1280, 1024}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        // Declared inside the loop, so each size gets a server of its own, which lasts until that
        // child has finished.
        x11kit::Xvfb x(width, height);
        ASSERT_TRUE(x.up()) << "Xvfb could not be started (scripts/setup installs it)";
        const ChildRun r = run_child(width, height, x.display());
        EXPECT_TRUE(r.passed) << r.output;
    }
}

TEST(ClosingOnQt, OptionsWindowDrawnWhole) {
    if (!std::getenv(kScreenEnv)) GTEST_SKIP() << "run by AtTwoScreenSizes on each screen size";
    qtcompany::Company company;
    company.set("ENDFY"_sym, day(2026, 3, 31));
    company.set("STARTFY"_sym, day(2025, 4, 1));
    rt::assign(GOSYSCONST, "SPOUTSTANDING"_sym, Value(true));
    closing_windows::register_classes();
    bool seen = false;
    // Shared because the 15-second callback can still be pending when the test body returns; it
    // holds its own reference instead of pointing into a dead stack frame.
    auto late = std::make_shared<bool>(false);
    // Queued ahead of SHOW and expected to run inside it, since seen is checked as soon as SHOW
    // returns. A failed ASSERT_NE leaves only this lambda; seen then stays false and fails the
    // test as well.
    qtgui::after(0, [&] {
        gui::WINDOW* w = options_window();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->caption(), "Close Financial Year");
        seen = true;
        pump();
        expect_drawn_whole(qtgui::drawn_window(*w));
        Value self(w);
        for (const char* name : {"MCLOSINGDATE", "LRECALCPRODBAL", "MDELPACK", "MTRANSUNPAIDBILLS", "MPROGRESS1"})
            EXPECT_TRUE(rt::send(self, "GETCONTROL"_sym, {Value(rt::Symbol(name))}).is_object()) << name;
        rt::send(self, "PUSHEXITBUTTON"_sym);
    });
    // Fallback for an Exit that does not close the window: destroying it lets the test end with a
    // clear failure instead of waiting on. After a normal close the lookup gives nullptr and late
    // stays false.
    qtgui::after(15000, [late] {
        if (gui::WINDOW* w = options_window()) {
            *late = true;
            rt::send(*w, "DESTROY"_sym);
        }
    });
    // The main window's command that opens it.
    const rt::Class* main = rt::find_class("MAINWINDOW"_sym);
    // Only the presence of the main window's command is checked; the window itself is created and
    // shown directly below.
    ASSERT_TRUE(main && main->find_method("CLOSEDATA"_sym));
    rt::Ref<rt::Object> c = rt::create("CLOSEDATA"_sym);
    rt::send(*c, "SHOW"_sym, {GOMAINWINDOW});
    EXPECT_TRUE(seen);
    EXPECT_FALSE(*late) << "the window did not close";
    EXPECT_TRUE(company.quiet.boxes.empty());
}
