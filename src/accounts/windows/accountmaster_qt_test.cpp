// The account list and the account form on the Qt backend over a small
// distributor's chart: the list with its columns and its own F2 and F3
// buttons, and the form on a party of the sundry debtors with its labels,
// schedule and Cr./Dr. buttons, and the schedule list and form. Each is drawn whole at 1024 x 768 and at
// 1280 x 1024, and on a real X server: every text in its room, no control
// over another, the window on the screen.
//
// The program sizes its fonts by the screen's width, so each screen size
// runs in a process of its own on a screen of that size.
#include <gtest/gtest.h>

#include <map>

#include "accounts/windows/masters/accountlist.h"
#include "accounts/windows/masters/accountwindow.h"
#include "core/context.h"
#include "platform/gui/model.h"
#include "platform/gui/qt/layoutprobe.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/qt/screens_testkit.h"
#include "platform/gui/qt/x11_testkit.h"
#include "platform/gui/shell.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "ui/grid/browser.h"
#include "ui/qtcompany_testkit.h"
#include "ui/windecl.h"
#include "ui/window/table.h"
#include "util/testkit.h"
#include "util/ui.h"

namespace accountmaster_qt_test {

using rt::Value;

// Presence of this variable marks a process started for one screen size. The test body checks it
// first and skips when it is absent, so an ordinary run of the whole binary does not draw on
// whatever screen happens to be there.
const char* const kScreenEnv = "VRQ_ACCOUNTMASTER_SCREEN";

using screenkit::expect_drawn_whole;

using qtcompany::QuietUi;
using qtcompany::pump;

// A table of the company, made empty, then its rows.
void table(const char* cls, std::initializer_list<std::initializer_list<std::pair<const char*, Value>>> rows) {
    // Creating the table object by class name makes the file under the default folder, so the
    // caller must have pointed that folder at its own temporary one before the first call. An
    // empty row list, as for GRLEDGER, still leaves an empty table behind.
    Value t(rt::create(rt::Symbol(cls), {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(2)}));
    for (const auto& row : rows) {
        // Each row is appended, filled and committed before the next one starts. Fields a row does
        // not name are not written, so the second account has a code, a name and a schedule number
        // and nothing else from here.
        rt::send(t, "APPEND"_sym);
        for (const auto& [field, v] : row) rt::send(t, "FIELDPUT"_sym, {Value(rt::Symbol(field)), v});
        rt::send(t, "COMMITANDUNLOCK"_sym);
    }
    // Closed here because the windows under test open the same tables for themselves later.
    rt::send(t, "CLOSE"_sym);
}

VRQ_AT_TWO_SCREEN_SIZES_AND_AN_X_SERVER(AccountMasterOnQt, kScreenEnv, "AccountMasterOnQt.DrawnWithItsData")

TEST(AccountMasterOnQt, DrawnWithItsData) {
    if (!std::getenv(kScreenEnv)) GTEST_SKIP() << "run by AtTwoScreenSizes on each screen size";
    rt::SettingsScope settings_scope;
    testkit::TempDir folder;
    rt::register_library();
    qtcompany::register_classes();
    gui::Model::reset(qtgui::make_qt_backend());
    // Declared before the scope that refers to it: locals are destroyed in reverse order, so the
    // scope ends while the recorder of message boxes still exists.
    QuietUi quiet;
    util::UiScope ui_scope(quiet);
    // Must come before the tables are made, since they are created without a path and land in this
    // folder.
    rt::settings().default_dir = folder.win();
    GOSYSCONST = Value(rt::create("SYSCONSTCLASS"_sym, {Value("KN")}));
    GOKNCONST = Value(rt::create("KNCONSTCLASS"_sym));
    GOGLOBALCONST = Value(rt::create("GLOBALCONSTCLASS"_sym));
    // The size is asked of the running backend rather than written down, because the same body
    // runs on screens of different sizes. The globals set from it must be in place before any
    // window is created, as the fonts follow the screen's width.
    const gui::Size screen = gui::model().backend().screen_size();
    rt::assign(GOGLOBALCONST, "SCREENWIDTH"_sym, Value(screen.width));
    rt::assign(GOGLOBALCONST, "SCREENHEIGHT"_sym, Value(screen.height));
    rt::assign(GOGLOBALCONST, "MACHINEID"_sym, Value(""));
    rt::assign(GOGLOBALCONST, "CLSTKSNO"_sym, Value(99));
    GOCURCOMPANY = Value(rt::create("CURCOMPANYCLASS"_sym));
    rt::assign(GOCURCOMPANY, "NAME"_sym, Value("Om Pharma"));
    auto shell = rt::ref_cast<gui::SHELLWINDOW>(rt::create("SHELLWINDOW"_sym));
    // The shell is 40 pixels less high than the screen: 768 gives 728, and 1024 gives 984.
    rt::assign(Value(shell), "SIZE"_sym, gui::make_dimension({screen.width, screen.height - 40}));
    rt::send(*shell, "SHOW"_sym);
    GOMAINWINDOW = Value(shell);

    // The numbers 12 and 21 tie the tables together: the accounts below name their schedule by
    // them, and the schedule form is later found by seeking 12.
    table("SCHEDULE", {{{"SCISNO", Value(12)}, {"SCNAME", Value("SUNDRY DEBTORS")}, {"SCCODE", Value("B")}},
                       {{"SCISNO", Value(21)}, {"SCNAME", Value("SALES")}, {"SCCODE", Value("T")}}});
    table("ACADDRES",
          {{{"ACISNO", Value("G01")}, {"ACADDRESS1", Value("12, M.G. Road")}, {"ACADDRESS2", Value("Indore")}}});
    table("GRLEDGER", {});
    table("ACCOUNT", {{{"ACISNO", Value("G01")},
                       {"ACNAME", Value("Gupta Medical Agencies")},
                       {"ACSTATION", Value("Indore")},
                       {"ACOPBAL", Value(-12500.5)},
                       {"ACCURBAL", Value(-18250.75)},
                       {"ACSCISNO", Value(12)},
                       {"ACCREDITDY", Value(21)},
                       {"ACPNAME", Value("Gupta Medical Agencies")}},
                      {{"ACISNO", Value("S1")}, {"ACNAME", Value("Sales 12%")}, {"ACSCISNO", Value(21)}}});

    auto list = rt::ref_cast<ACCOUNTBROWSER>(rt::create("ACCOUNTBROWSER"_sym, {Value(shell)}));
    rt::send(*list, "SHOW"_sym);
    pump();
    {
        const qtgui::DrawnWindow d = qtgui::drawn_window(*list);
        expect_drawn_whole(d);
        EXPECT_EQ(d.title, "Account List");
        ASSERT_NE(list->grid(), nullptr);
        // Two accounts were written above, so the grid must show two rows.
        EXPECT_EQ(list->grid()->shown_texts().size(), 2u);
        // Several controls may carry the same text, so visibility is gathered with "or": a hidden
        // control that comes later cannot cancel a visible one. Looking up a text that no control
        // has gives false, which fails the check.
        std::map<std::string, bool> seen;
        for (const qtgui::DrawnControl& c : d.controls) seen[c.text] = seen[c.text] || c.visible;
        for (const char* button : {"Detail", "Op.Bal"}) EXPECT_TRUE(seen[button]) << button;
    }

    // The form on the party, opened for a change.
    Value s = list->server();
    // The order decides what SEEK compares with. The code is padded to the seven characters of the
    // key, "G01" and four blanks, and the list must stand on the party before TBMODIFY opens the
    // form for it.
    rt::send(s, "SETORDER"_sym, {Value("AC_SR")});
    ASSERT_TRUE(rt::is_true(rt::send(s, "SEEK"_sym, {Value(rt::padr("G01", 7))})));
    rt::send(*list, "TBMODIFY"_sym);
    pump();
    // A borrowed pointer: the form is held by the list's TBWINDOW, so it must not be used once the
    // form has been cancelled.
    auto* form = dynamic_cast<ACCOUNTWINDOW*>(list->TBWINDOW.object_value());
    ASSERT_NE(form, nullptr);
    {
        const qtgui::DrawnWindow d = qtgui::drawn_window(*form);
        expect_drawn_whole(d);
        EXPECT_EQ(rt::rtrim(d.title), "Account Information");
        // Controls are looked up by key here, since the edits have no fixed text to search for.
        // The count check in the loop comes before the lookup, because the lookup would add an
        // empty entry for a missing key.
        std::map<std::string, qtgui::DrawnControl> by_key;
        for (const qtgui::DrawnControl& c : d.controls) by_key[c.key] = c;
        for (const char* key : {"MACNAME", "MACISNO", "MACSCISNO", "MACSCISNAME", "MACSTATION", "MACCREDITDY",
                                "MACOPBAL", "MCRDRFLAGCR", "MCRDRFLAGDR", "MACPNAME", "SC_ACNAME", "SC_ACPNAME"})
            EXPECT_TRUE(by_key.count(key) && by_key[key].visible) << key;
        EXPECT_EQ(by_key["SC_ACISNO"].text, "A/c Code :");
        EXPECT_EQ(by_key["SC_ACOPBAL"].text, "Op. Balance:");
        EXPECT_EQ(by_key["MCRDRFLAGDR"].text, "Dr.");
        // Each label stands before its edit, on its line.
        for (auto [label, edit] : {std::pair{"SC_ACNAME", "MACNAME"}, std::pair{"SC_ACOPBAL", "MACOPBAL"},
                                   std::pair{"SC_ACPNAME", "MACPNAME"}}) {
            // The label's right edge may touch the edit's left edge but not pass it: a label at 10
            // that is 60 wide needs an edit at 70 or further right.
            EXPECT_LE(by_key[label].rect.x + by_key[label].rect.width, by_key[edit].rect.x) << label;
            // The label must start above the edit's lower edge. With an edit at 38 that is 20
            // high, a label at 40 passes and one at 58 does not.
            EXPECT_LT(by_key[label].rect.y, by_key[edit].rect.y + by_key[edit].rect.height) << label;
        }
        for (const char* button : {"Detail", "Op.Bal"}) {
            bool shown = false;
            for (const qtgui::DrawnControl& c : d.controls) shown = shown || (c.text == button && c.visible);
            EXPECT_TRUE(shown) << button;
        }
    }
    // The form is cancelled and its events are handled before the list is asked to close, so the
    // list has no open form when TBEXIT runs.
    rt::send(*form, "TBCANCEL"_sym);
    pump();
    EXPECT_TRUE(rt::is_true(rt::send(*list, "TBEXIT"_sym)));

    // The schedule form on the sundry debtors.
    auto schedules = rt::ref_cast<ui::TBTABLE>(rt::create("SCHEDULEBROWSER"_sym, {Value(shell)}));
    rt::send(*schedules, "SHOW"_sym);
    pump();
    expect_drawn_whole(qtgui::drawn_window(*schedules));
    Value ss = schedules->server();
    rt::send(ss, "SETORDER"_sym, {Value("SC_SR")});
    // The schedule's key is a number, so it is sought as one, without the padding the account code
    // needed.
    ASSERT_TRUE(rt::is_true(rt::send(ss, "SEEK"_sym, {Value(12)})));
    rt::send(*schedules, "TBMODIFY"_sym);
    pump();
    auto* sform = dynamic_cast<gui::WINDOW*>(schedules->TBWINDOW.object_value());
    ASSERT_NE(sform, nullptr);
    {
        const qtgui::DrawnWindow d = qtgui::drawn_window(*sform);
        expect_drawn_whole(d);
        EXPECT_EQ(d.title, "Master Schedule");
        std::map<std::string, qtgui::DrawnControl> by_key;
        for (const qtgui::DrawnControl& c : d.controls) by_key[c.key] = c;
        for (const char* key : {"MSCNAME", "MSCISNO", "MSCBSFLAG", "MSCCODEB", "MSCCODEP", "MSCCODET", "MSCGLFLAG",
                                "MSCSDFLAG", "MSCMISNO", "MSCMISNAME"})
            EXPECT_TRUE(by_key.count(key) && by_key[key].visible) << key;
        EXPECT_EQ(by_key["MSCCODEP"].text, "P & L");
    }
    rt::send(Value(sform), "TBCANCEL"_sym);
    pump();
    EXPECT_TRUE(rt::is_true(rt::send(*schedules, "TBEXIT"_sym)));

    // The message after the macro is evaluated only on failure, so front() is not called on an
    // empty list. Any box shown on the way fails the test with its own text.
    EXPECT_TRUE(quiet.boxes.empty()) << quiet.boxes.front();
    rt::send(*shell, "DESTROY"_sym);
    // These globals outlive the test. Their references are dropped before the backend is replaced,
    // so that no window or company object made under Qt is left in them for the headless one.
    for (Value* g : {&GOSYSCONST, &GOKNCONST, &GOGLOBALCONST, &GOCURCOMPANY, &GOMAINWINDOW}) *g = Value();
    gui::Model::reset(gui::make_headless_backend());
}

}  // namespace accountmaster_qt_test
