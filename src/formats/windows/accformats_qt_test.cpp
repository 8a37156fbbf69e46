// The accounts format list and its block editor on the Qt backend over a
// distributor's format table: the list with its rows and its row of
// commands, and the editor showing a block of a receipt. Each is drawn
// whole at 1024 x 768 and at 1280 x 1024, and on a real X server: every
// text in its room, no control over another, the window on the screen.
//
// The program sizes its fonts by the screen's width, so each screen size
// runs in a process of its own on a screen of that size.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "core/context.h"
#include "formats/store/writer.h"
#include "formats/windows/accformateditor.h"
#include "formats/windows/accformatlist.h"
#include "platform/gui/control.h"
#include "platform/gui/model.h"
#include "platform/gui/qt/layoutprobe.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/qt/screens_testkit.h"
#include "platform/gui/qt/x11_testkit.h"
#include "platform/gui/shell.h"
#include "platform/gui/window.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "settings/format.h"
#include "ui/grid/browser.h"
#include "ui/qtcompany_testkit.h"
#include "ui/windecl.h"
#include "util/context.h"
#include "util/testkit.h"
#include "util/ui.h"

namespace accformats_qt_test {

using rt::Value;

const char* const kScreenEnv = "VRQ_ACCFORMATS_SCREEN";

using screenkit::expect_drawn_whole;

using qtcompany::QuietUi;
using qtcompany::pump;

// A format of the company: its master row and its lines.
void add_format(const char* type, const char* description, int kind, const rt::Array& blocks) {
    auto t = rt::ref_cast<FORMAT>(rt::create("FORMAT"_sym));
    const int32_t id = t->APPENDRECORD(Value(type), Value(description), Value(""), Value(kind));
    t->COMMITANDUNLOCK();
    t->CLOSE();
    ASSERT_GT(id, 0);
    ASSERT_TRUE(formats::UPDATEFORMAT(Value(type), Value(id), Value(blocks)));
}

Value block(const char* name, std::initializer_list<const char*> lines) {
    rt::Array rows;
    int32_t n = 0;
    for (const char* l : lines) rows.add(Value(rt::Array{Value(++n), Value(l)}));
    return Value(rt::Array{Value(name), Value(rows)});
}

VRQ_AT_TWO_SCREEN_SIZES_AND_AN_X_SERVER(AccountsFormatsOnQt, kScreenEnv, "AccountsFormatsOnQt.DrawnWithTheirData")

TEST(AccountsFormatsOnQt, DrawnWithTheirData) {
    if (!std::getenv(kScreenEnv)) GTEST_SKIP() << "run by AtTwoScreenSizes on each screen size";
    rt::SettingsScope settings_scope;
    testkit::TempDir folder;
    rt::register_library();
    qtcompany::register_classes();
    gui::Model::reset(qtgui::make_qt_backend());
    QuietUi quiet;
    util::UiScope ui_scope(quiet);
    rt::settings().default_dir = folder.win();
    GOSYSCONST = Value(rt::create("SYSCONSTCLASS"_sym, {Value("KN")}));
    GOKNCONST = Value(rt::create("KNCONSTCLASS"_sym));
    GOGLOBALCONST = Value(rt::create("GLOBALCONSTCLASS"_sym));
    const gui::Size screen = gui::model().backend().screen_size();
    rt::assign(GOGLOBALCONST, "SCREENWIDTH"_sym, Value(screen.width));
    rt::assign(GOGLOBALCONST, "SCREENHEIGHT"_sym, Value(screen.height));
    rt::assign(GOGLOBALCONST, "MACHINEID"_sym, Value(""));
    GOCURCOMPANY = Value(rt::create("CURCOMPANYCLASS"_sym));
    rt::assign(GOCURCOMPANY, "NAME"_sym, Value("Om Pharma"));
    auto shell = rt::ref_cast<gui::SHELLWINDOW>(rt::create("SHELLWINDOW"_sym));
    rt::assign(Value(shell), "SIZE"_sym, gui::make_dimension({screen.width, screen.height - 40}));
    rt::send(*shell, "SHOW"_sym);
    GOMAINWINDOW = Value(shell);

    // The format table of a new company, and a distributor's formats.
    rt::send(Value(rt::create("FORMAT"_sym, {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(2)})),
             "CLOSE"_sym);
    add_format("RC", "RECEIPT A5", 0,
               rt::Array{block("FirstLine", {"*Receipt of Shree Balaji Medicos", "{||Lines:=2}"}),
                         block("Lines", {"{||ROut(\"RECEIPT\",40,_CENTER)}",
                                         "{||ROut(\"Received with thanks from \"+AllTrim(mname),80)}"})});
    add_format("CH", "CHEQUE  SBI", 1,
               rt::Array{block("FirstLine", {"{||Lines:=1}"}), block("Lines", {"{||ROut(\"Name\",25)}"})});
    add_format("SI", "SALE BILL DOT MATRIX 80 COLUMNS", 1, rt::Array{block("FirstLine", {"{||Topline:=0}"})});

    auto list = rt::ref_cast<FORMATDESCBROWSERAC>(
        rt::create("FORMATDESCBROWSERAC"_sym, {Value(shell), Value(), Value(), Value()}));
    rt::send(*list, "SHOW"_sym);
    pump();
    {
        const qtgui::DrawnWindow d = qtgui::drawn_window(*list);
        expect_drawn_whole(d);
        EXPECT_EQ(d.title, "Format Desc List");
        ASSERT_NE(list->grid(), nullptr);
        EXPECT_EQ(list->grid()->shown_texts().size(), 3u);
        std::map<std::string, bool> seen;
        for (const qtgui::DrawnControl& c : d.controls) {
            seen[c.text] = c.visible;
        }
        for (const char* button : {"Edit", "Export", "Default", "Copy", "Import"}) EXPECT_TRUE(seen[button]) << button;
    }

    // The editor on the receipt, its detail lines in the grid.
    rt::send(list->server(), "SEEK"_sym, {Value("001")});
    rt::send(*list, "EDITFORMAT"_sym);
    auto* editor = dynamic_cast<FORMATEDITORAC*>(list->TBWINDOW.object_value());
    ASSERT_NE(editor, nullptr);
    rt::assign(ui::control(*editor, "ODCMFMTBLOCK"_sym), "VALUE"_sym, Value("Lines"));
    rt::send(*editor, "TBValid_MFMTBLOCK"_sym, {Value("Lines")});
    pump();
    {
        const qtgui::DrawnWindow d = qtgui::drawn_window(*editor);
        expect_drawn_whole(d);
        EXPECT_EQ(d.title, "  (RECEIPT A5)");
        std::map<std::string, qtgui::DrawnControl> by_key;
        for (const qtgui::DrawnControl& c : d.controls) by_key[c.key] = c;
        for (const char* key : {"MFMTBLOCK", "MEDITBROWSER", "SC_FMTBLOCK"})
            EXPECT_TRUE(by_key.count(key) && by_key[key].visible) << key;
        EXPECT_EQ(by_key["SC_FMTBLOCK"].text, "Block to Edit");
        // The label before the combo box, the grid below both.
        EXPECT_LE(by_key["SC_FMTBLOCK"].rect.x + by_key["SC_FMTBLOCK"].rect.width, by_key["MFMTBLOCK"].rect.x);
        EXPECT_LE(
            by_key["MFMTBLOCK"].rect.y + std::min(by_key["MFMTBLOCK"].rect.height, by_key["MFMTBLOCK"].edit_height),
            by_key["MEDITBROWSER"].rect.y);
        auto* g = dynamic_cast<ui::TBBROWSER*>(ui::control(*editor, "ODCMEDITBROWSER"_sym).object_value());
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->shown_texts().size(), 2u);
    }
    rt::send(*editor, "TBCANCEL"_sym);
    pump();
    EXPECT_TRUE(rt::is_true(rt::send(*list, "TBEXIT"_sym)));

    EXPECT_TRUE(quiet.boxes.empty()) << quiet.boxes.front();
    rt::send(*shell, "DESTROY"_sym);
    for (Value* g : {&GOSYSCONST, &GOKNCONST, &GOGLOBALCONST, &GOCURCOMPANY, &GOMAINWINDOW}) *g = Value();
    gui::Model::reset(gui::make_headless_backend());
}

}  // namespace accformats_qt_test
