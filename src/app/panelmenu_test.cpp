// The second edition's system parameters applied from the main window: the
// main window gets a new main menu, and the quick-launch panel, while it is
// open, carries the same menu.
#include <gtest/gtest.h>

#include "app/mainwindow.h"
#include "app/mainwindow_testkit.h"
#include "app/start.h"
#include "core/context.h"
#include "platform/gui/robot.h"
#include "platform/runtime/settings.h"
#include "settings/edconst.h"
#include "ui/boxes.h"
#include "util/context.h"
#include "util/testkit.h"

using gui::test::Dialog;
using gui::test::Match;
using rt::Value;

namespace {

// Stands up just enough of the second edition for its parameters dialog: the constants objects, an
// application object naming the menu class, and a shown main window. The tests work on the
// program's real globals, so TearDown has to empty them again.
class PanelMenu : public appkit::RobotWithSecrets {
protected:
    void SetUp() override {
        RobotWithSecrets::SetUp();
        GOQXCONST = Value(rt::create("QXCONSTCLASS"_sym));
        GOSYSCONST = Value(rt::create("SYSCONSTCLASS"_sym, {Value("QX")}));
        GOKNCONST = Value(rt::create("KNCONSTCLASS"_sym));
        GOGLOBALCONST = Value(rt::create("GLOBALCONSTCLASS"_sym));
        Value app(rt::create("APPLICATIONID"_sym));
        // The menu class is named before the application object is hung on the global constants
        // and before the main window exists.
        rt::assign(app, "SYMMAINMENU"_sym, Value("VRQEMPTYMENUBRASKSEP"_sym));
        rt::assign(GOGLOBALCONST, "APPID"_sym, app);
        GOMAINWINDOW = Value(rt::create("MAINWINDOW"_sym, {Value(rt::create("APP"_sym))}));
        rt::send(GOMAINWINDOW, "SHOW"_sym);
        // Stored up front because apply_parameters closes the dialog with Cancel, which ends the
        // program when a company has no constants yet.
        SAVEQXCONST();
    }
    void TearDown() override {
        // The panel may still be open when a test stops early, so it is destroyed while the main
        // window and the constants still exist.
        if (GOQXMAINOPTIONWIN.is_object()) rt::try_send(GOQXMAINOPTIONWIN, "DESTROY"_sym);
        GOQXMAINOPTIONWIN = Value();
        for (Value* g : {&GOQXCONST, &GOSYSCONST, &GOKNCONST, &GOGLOBALCONST, &GOMAINWINDOW}) *g = Value();
        RobotWithSecrets::TearDown();
    }
    void apply_parameters() {
        // The handler must be in place before SHOW, which runs the dialog modally. Apply does the
        // work under test, and Cancel then closes the dialog so that SHOW returns.
        robot->on_modal(Match::cls("DEFQXCONST"), [](Dialog& d) {
            d.click("Apply");
            d.click("Cancel");
        });
        Value dlg(rt::create("DEFQXCONST"_sym, {GOMAINWINDOW}));
        rt::send(dlg, "SHOW"_sym);
        // The streamed text is evaluated only on failure, so front() is not called on an empty
        // list.
        EXPECT_TRUE(robot->all_expectations_met()) << robot->unmet().front();
    }
};

TEST_F(PanelMenu, ThePanelCarriesTheMenuTheParametersGaveTheMainWindow) {
    // Without the panel the main window alone gets a new menu.
    Value before = rt::access(GOMAINWINDOW, "MENU"_sym);
    apply_parameters();
    Value menu = rt::access(GOMAINWINDOW, "MENU"_sym);
    ASSERT_TRUE(menu.is_object());
    // The window may have had no menu at first; what is ruled out is keeping the same menu object.
    EXPECT_FALSE(before.is_object() && before.object_value() == menu.object_value());

    rt::Ref<rt::Object> panel = rt::create("CMAINOPTIONWINDOW"_sym, {GOMAINWINDOW});
    rt::send(*panel, "SHOW"_sym);
    ASSERT_EQ(GOQXMAINOPTIONWIN.object_value(), panel.get());
    apply_parameters();
    Value fresh = rt::access(GOMAINWINDOW, "MENU"_sym);
    ASSERT_TRUE(fresh.is_object());
    // The second round must produce another menu object. Otherwise the panel could pass the last
    // check with the menu it already had when it opened.
    EXPECT_NE(fresh.object_value(), menu.object_value());
    Value carried = rt::access(*panel, "MENU"_sym);
    ASSERT_TRUE(carried.is_object());
    EXPECT_EQ(carried.object_value(), fresh.object_value());
}

}  // namespace
