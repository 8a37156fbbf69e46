// The package dialog on the headless backend, driven by the test robot.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "app/vrqfirstwin.h"
#include "platform/gui/backend.h"
#include "platform/gui/model.h"
#include "platform/gui/control.h"
#include "platform/gui/resource.h"
#include "platform/gui/robot.h"
#include "platform/gui/winconst.h"

using gui::test::Dialog;
using gui::test::Match;
using gui::test::Robot;

namespace {

// The script is registered before choose_package opens the dialog, because that call comes back
// with the letter once the dialog has closed. A script therefore has to end in a step that closes
// the dialog.
std::string run(Robot& r, std::function<void(Dialog&)> script) {
    r.on_modal(Match::cls("VRQFIRSTWIN").caption("Select Package"), std::move(script));
    std::string letter = app::choose_package();
    // EXPECT is needed here: gtest's ASSERT macros work in functions that return void, and this
    // one returns the letter.
    EXPECT_TRUE(r.all_expectations_met());
    return letter;
}

}  // namespace

TEST(PackageDialog, LetterOfEachWayOut) {
    struct Case {
        const char* what;
        std::function<void(Dialog&)> script;
        const char* letter;
    };
    // PBEXIT overrides the checked choice, while the close box and Esc answer with it: MBRASK then
    // PBEXIT gives "E", MBRASK then Esc gives "C".
    const Case cases[] = {
        {"Select without a change", [](Dialog& d) { d.click("PBSELECT"); }, "U"},
        {"second edition", [](Dialog& d) { d.click("MBRASK"); d.click("PBSELECT"); }, "C"},
        {"retail", [](Dialog& d) { d.click("MLARKSPINDLE"); d.click("PBSELECT"); }, "R"},
        {"back to the first edition", [](Dialog& d) { d.click("MBRASK"); d.click("MKESTRUNE"); d.click("PBSELECT"); }, "U"},
        {"Exit whatever is checked", [](Dialog& d) { d.click("MBRASK"); d.click("PBEXIT"); }, "E"},
        {"close box keeps the checked letter", [](Dialog& d) { d.click("MLARKSPINDLE"); d.close(); }, "R"},
        {"Esc keeps the checked letter", [](Dialog& d) { d.click("MBRASK"); d.key(gui::VK_ESCAPE); }, "C"},
        {"Enter on the focused Select", [](Dialog& d) { d.focus("PBSELECT"); d.key(gui::VK_RETURN); }, "U"},
        {"Enter on a choice selects it", [](Dialog& d) { d.click("MBRASK"); d.key(gui::VK_RETURN); }, "C"},
        {"arrow keys move the choice", [](Dialog& d) { d.focus("MKESTRUNE"); d.key(gui::VK_DOWN); d.click("PBSELECT"); }, "C"},
    };
    for (const Case& c : cases) {
        // The robot lives for one case, so a script registered for one row cannot answer the
        // dialog of the next.
        Robot r;
        app::register_classes();
        // The rows share this line, so the text of the row is what tells which one failed.
        EXPECT_EQ(run(r, c.script), c.letter) << c.what;
    }
}

TEST(PackageDialog, EscWithAModifierLeavesTheDialogOpen) {
    Robot r;
    app::register_classes();
    std::string letter = run(r, [](Dialog& d) {
        d.key(gui::VK_ESCAPE, gui::test::kCtrl);
        EXPECT_TRUE(d.is_open());
        // The script still has to close the dialog. Leaving by PBEXIT also tells the two ways
        // apart: Esc on the untouched dialog would have answered "U", not "E".
        d.click("PBEXIT");
    });
    EXPECT_EQ(letter, "E");
}

TEST(PackageDialog, BuiltAsItsLayoutSays) {
    Robot r;
    app::register_classes();
    run(r, [](Dialog& d) {
        gui::WINDOW& w = d.window();
        // The next line dereferences the layout, so a null one must stop here. ASSERT leaves the
        // lambda, not the whole test.
        ASSERT_NE(w.layout(), nullptr);
        EXPECT_EQ(w.layout()->name, "VRQFirstWin");
        EXPECT_EQ(w.caption(), "Select Package");
        EXPECT_FALSE(w.has_style(gui::WS_MAXIMIZEBOX));
        // The first edition is checked when the dialog opens; the group
        // answers its value.
        EXPECT_TRUE(d.peek("MKESTRUNE").logical_value());
        EXPECT_FALSE(d.peek("MBRASK").logical_value());
        EXPECT_EQ(d.peek("MOPTION").to_text(), "U");
        d.click("MLARKSPINDLE");
        EXPECT_EQ(d.peek("MOPTION").to_text(), "R");
        // Radio buttons in the bold face; captions from the hyperlabels.
        gui::FontSpec f = gui::to_fontspec(d.control("MBRASK").font());
        EXPECT_EQ(f.face, "Microsoft Sans Serif");
        EXPECT_TRUE(f.bold);
        EXPECT_EQ(d.control("PBEXIT").caption(), "Exit");
        // Client area: 114 x 109 dialog units at the headless base units 6 x
        // 13, as wide as the title bar needs to show "Select Package".
        const int bar = gui::model().backend().caption_bar_width("Select Package");
        // 114 * 6 / 4 = 171 and 109 * 13 / 8 = 177 after rounding down. The title bar decides the
        // width once bar exceeds 179: a bar of 200 would give 192.
        EXPECT_EQ(w.client_size(), (gui::Size{std::max(171, bar - 8), 177}));
        rt::Value fields = rt::Value(&w);
        EXPECT_FALSE(rt::access(fields, "LEXIT"_sym).logical_value());
        EXPECT_TRUE(rt::access(fields, "ODCMOPTION"_sym).is_object());
        // Closes the dialog so that run can return; the letter is not looked at in this test.
        d.click("PBSELECT");
    });
}
