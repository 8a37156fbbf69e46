// The progress windows on the Qt backend at 1024x768 and 1280x1024,
// offscreen and on an X server: a step's title and the subtitle under it
// stand whole on their two lines, beside the bar of the whole job, as the
// validation runs show them; the window lies inside the screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/register.h"
#include "platform/gui/model.h"
#include "platform/gui/qt/layoutprobe.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/qt/screens_testkit.h"
#include "platform/gui/window.h"
#include "platform/runtime/functions.h"
#include "ui/boxes.h"
#include "ui/register.h"
#include "util/ui.h"

namespace progress_qt_test {

namespace {

const char* const kScreenEnv = "VRQ_PROGRESS_SCREEN";
const char* const kChild = "ProgressOnQt.TitleAndSubtitleDrawnWhole";

// The texts of the window's controls as Qt draws them, by control name.
std::string drawn_text(const qtgui::DrawnWindow& d, const std::string& key) {
    for (const qtgui::DrawnControl& c : d.controls)
        if (c.key == key) return c.text;
    std::string keys;
    for (const qtgui::DrawnControl& c : d.controls) keys += " " + c.key;
    return "(no " + key + " among" + keys + ")";
}

}  // namespace

VRQ_AT_TWO_SCREEN_SIZES(ProgressOnQt, kScreenEnv, kChild)

TEST(ProgressOnQt, TitleAndSubtitleDrawnWhole) {
    if (!screenkit::in_child(kScreenEnv)) GTEST_SKIP() << "run by AtTwoScreenSizes and OnAnXServer";
    rt::register_library();
    core::register_classes();
    ui::register_classes();
    gui::Model::reset(qtgui::make_qt_backend());
    ui::WindowUi windows;
    util::UiScope scope(windows);
    struct Step {
        const char* caption;
        const char* main;
        const char* title;
        const char* subtitle;
    };
    // The longest the runs show: a ten-character batch number and a code
    // of twelve as they are stored, under the user's word for "batch".
    const Step steps[] = {
        {"Updating Product Balances . . .", "Checking Batch No. in Stock...", "Checking Stock...",
         "Checking Batch No. BX12345678 of Product PARA500MG/10"},
        {"Validating Receipt Links . . .", "Updating Sales Returns...", "Updating Sales Return No. AB-000123",
         "Updating Receipts..."},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.caption);
        bool looked = false;
        windows.run_steps_progress(rt::Value(), s.caption, false, [&](util::Progress& p) {
            p.main_update(2, 3, s.main);
            p.update_titled(40, 120, s.title, s.subtitle);
            screenkit::pump();
            auto* w = dynamic_cast<gui::WINDOW*>(p.window().object_value());
            ASSERT_NE(w, nullptr);
            const qtgui::DrawnWindow d = qtgui::drawn_window(*w);
            screenkit::expect_drawn_whole(d);
            EXPECT_EQ(d.title, s.caption);
            EXPECT_EQ(drawn_text(d, "MAINTITLE"), s.main);
            EXPECT_EQ(drawn_text(d, "SUBTITLE"), s.title);
            EXPECT_EQ(drawn_text(d, "EXTRATITLE"), s.subtitle);
            looked = true;
        });
        EXPECT_TRUE(looked);
    }
    gui::Model::reset(gui::make_headless_backend());
}

}  // namespace progress_qt_test
