// Cancelling the system parameters of a company that has no constants file
// yet ends the program, in both editions, through the running application.
#include <gtest/gtest.h>

#include "app/mainwindow.h"
#include "app/start.h"
#include "core/context.h"
#include "platform/gui/robot.h"
#include "platform/runtime/settings.h"
#include "ui/boxes.h"
#include "util/context.h"
#include "util/testkit.h"

using rt::Value;

namespace {

// Runs the cancel path against an empty temporary company folder, which is what makes the
// constants file missing. The robot and the window boxes live in pointers so that TearDown can end
// them after the windows.
class ParamsQuit : public ::testing::Test {
protected:
    rt::SettingsScope settings_scope;
    testkit::TempDir company;
    std::unique_ptr<gui::test::Robot> robot;
    std::unique_ptr<ui::WindowBoxes> boxes;

    void SetUp() override {
        rt::register_library();
        app::register_start();
        robot = std::make_unique<gui::test::Robot>();
        boxes = std::make_unique<ui::WindowBoxes>();
        // Set before any constants object is created, so that they find the temporary folder and
        // not a real company's.
        rt::settings().default_dir = company.win();
        GOGLOBALCONST = Value(rt::create("GLOBALCONSTCLASS"_sym));
        rt::assign(GOGLOBALCONST, "APPID"_sym, Value(rt::create("APPLICATIONID"_sym)));
        GOMAINWINDOW = Value(rt::create("MAINWINDOW"_sym, {Value(rt::create("APP"_sym))}));
    }
    void TearDown() override {
        // The window goes first, while the constants and the boxes it may use are still there; the
        // globals are emptied next, and the robot goes last.
        if (GOMAINWINDOW.is_object()) rt::send(GOMAINWINDOW, "DESTROY"_sym);
        for (Value* g : {&GOSYSCONST, &GOKNCONST, &GOQXCONST, &GOGLOBALCONST, &GOMAINWINDOW}) *g = Value();
        boxes.reset();
        robot.reset();
    }
};

}  // namespace

TEST_F(ParamsQuit, CancelWithoutConstantsEndsTheProgramInBothEditions) {
    for (const char* edition : {"KN", "QX"}) {
        // Each round gets fresh constants objects, so the second edition does not inherit state
        // from the first.
        GOSYSCONST = Value(rt::create("SYSCONSTCLASS"_sym, {Value(edition)}));
        GOQXCONST = Value(rt::create("QXCONSTCLASS"_sym));
        GOKNCONST = Value(rt::create("KNCONSTCLASS"_sym));
        const bool first = std::string(edition) == "KN";
        Value dlg(rt::create(first ? "DEFKNCONST"_sym : "DEFQXCONST"_sym, {GOMAINWINDOW}));
        // The cancel method is sent straight to a dialog that was never shown, so ProgramEnd comes
        // directly back to the test. The edition in the message tells which round failed.
        EXPECT_THROW(rt::send(dlg, first ? "CANCELKNCONST"_sym : "CANCELQXCONST"_sym), app::ProgramEnd) << edition;
    }
}
