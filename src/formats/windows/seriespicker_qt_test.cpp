// The series picker on the Qt backend, on screens of 1024 x 768 and 1280 x
// 1024 without a screen and on a real X server of its own: the selection
// window a format's GetSeries opens lies on the screen under its caption,
// its buttons show their texts whole, its list shows every kind of stock
// movement with the caption whole in its column, and the ticks made by
// clicking its buttons come back as the series letters.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/context.h"
#include "platform/gui/backend.h"
#include "platform/gui/model.h"
#include "platform/gui/qt/layoutprobe.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/qt/screens_testkit.h"
#include "platform/gui/values.h"
#include "platform/gui/window.h"
#include "platform/os/paths.h"
#include "platform/runtime/compiler.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "ui/boxes.h"
#include "ui/dialogs/selection.h"
#include "ui/qtcompany_testkit.h"
#include "util/context.h"
#include "util/testkit.h"

namespace seriespicker_qt_test {

using rt::Value;

namespace {

const char* const kScreenEnv = "VRQ_SERIESPICKER_SCREEN";

struct QtSeriesPicker : ::testing::Test {
    rt::SettingsScope settings_scope;
    testkit::TempDir program;
    std::string home = std::filesystem::current_path().string();
    std::unique_ptr<ui::WindowUi> screen_ui;
    std::unique_ptr<util::UiScope> scope;

    void SetUp() override {
        ASSERT_TRUE(os::change_dir(program.str()).ok());
        rt::register_library();
        qtcompany::register_classes();
        gui::Model::reset(qtgui::make_qt_backend());
        rt::settings().default_dir = program.win();
        screen_ui = std::make_unique<ui::WindowUi>();
        scope = std::make_unique<util::UiScope>(*screen_ui);
        GOSYSCONST = Value(rt::create("SYSCONSTCLASS"_sym, {Value("KN")}));
        GOKNCONST = Value(rt::create("KNCONSTCLASS"_sym));
        rt::assign(GOSYSCONST, "DISTPRMPT"_sym, Value("Distribution"));
        rt::assign(GOSYSCONST, "WSALEPRMPT"_sym, Value("Wholesale"));
        rt::assign(GOSYSCONST, "PKINVNAME"_sym, Value(rt::padr("Retail Invoice", 15)));
        rt::assign(GOSYSCONST, "TOINVNAME"_sym, Value("Stock Transfer"));
    }
    void TearDown() override {
        scope.reset();
        GOSYSCONST = Value();
        GOKNCONST = Value();
        gui::Model::reset(gui::make_headless_backend());
        (void)os::change_dir(home);
    }
};

ui::SELECTIONWINDOW* open_picker() {
    for (gui::WINDOW* w : gui::model().top_windows())
        if (auto* s = dynamic_cast<ui::SELECTIONWINDOW*>(w); s && s->alive()) return s;
    return nullptr;
}

// What the picker shows: under its caption, on the screen, its buttons'
// texts whole, the kinds of movement in its list with each caption whole
// in its cell.
void look_at(ui::SELECTIONWINDOW& w, gui::Size screen) {
    const qtgui::DrawnWindow dw = qtgui::drawn_window(w);
    ASSERT_TRUE(dw.ok);
    EXPECT_EQ(dw.title, "Stock Series");
    EXPECT_LE(dw.title_need, dw.title_room);
    EXPECT_GE(dw.frame.x, 0);
    EXPECT_GE(dw.frame.y, 0);
    EXPECT_LE(dw.frame.x + dw.frame.width, screen.width);
    EXPECT_LE(dw.frame.y + dw.frame.height, screen.height);
    for (const char* b : {"PBSELECT", "PBFIND", "PBOK", "PBEXIT", "PBSELECTALL", "PBINVERTALL", "PBDESELECTALL"}) {
        gui::Element* e = w.control(rt::Symbol(b));
        ASSERT_NE(e, nullptr) << b;
        EXPECT_TRUE(qtgui::widget_visible(*e)) << b;
    }
    for (const qtgui::DrawnControl& c : dw.controls) {
        if (c.visible && c.kind == qtgui::DrawnControl::Button) {
            EXPECT_LE(c.need_width, c.room_width) << c.key << " \"" << c.text << "\"";
        }
    }
    gui::Element* list = w.control("SELECTIONLIST"_sym);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(qtgui::widget_visible(*list));
    // Eleven rows in sight in the dialog face (MS Sans Serif's 13-pixel
    // cell); the list scrolls to the rest.
    const std::vector<std::vector<std::string>> rows = qtgui::grid_texts(*list);
    ASSERT_EQ(rows.size(), 11u);
    const char* kinds[] = {"Distribution",
                           "Wholesale",
                           "Retail Invoice",
                           "Packing Slip",
                           "Stock Transfer",
                           "Shortage",
                           "Godown Breakage",
                           "Samples Distribution",
                           "Hold",
                           "Purchase Return",
                           "Repl. Against Sales Return",
                           "Purchase Invoice"};
    gui::FontSpec list_font;
    list_font.face = "Courier New";
    list_font.fixed_pitch = true;
    for (size_t r = 0; r < rows.size(); ++r) {
        ASSERT_FALSE(rows[r].empty());
        const std::string caption = rt::rtrim(rows[r].back());
        EXPECT_EQ(caption, kinds[r]);
        const gui::Rect cell = qtgui::grid_cell_rect(*list, static_cast<int>(r), static_cast<int>(rows[r].size()) - 1);
        EXPECT_GT(cell.height, 0) << caption;
        EXPECT_LE(gui::model().backend().text_extent(list_font, caption).width, cell.width) << caption;
    }
    // The longest caption, past the rows in sight, fits the column too.
    const gui::Rect first = qtgui::grid_cell_rect(*list, 0, static_cast<int>(rows[0].size()) - 1);
    EXPECT_LE(gui::model().backend().text_extent(list_font, "Repl. Against Purch.Return").width, first.width);
}

// Run in a process of its own on a screen of the size the parent gives.
TEST_F(QtSeriesPicker, OnThisScreen) {
    if (!screenkit::in_child(kScreenEnv)) GTEST_SKIP() << "run by QtSeriesPickerScreens on each screen size";
    const gui::Size screen = gui::model().backend().screen_size();
    rt::dyn::PrivateFrame frame;
    for (const char* v : {"CLETTERS", "APICKS", "LALL"}) frame.declare(rt::Symbol(v), Value());
    bool seen = false;
    qtgui::after(0, [&] {
        qtgui::after(300, [&] {
            ui::SELECTIONWINDOW* w = open_picker();
            ASSERT_NE(w, nullptr);
            seen = true;
            look_at(*w, screen);
            // Every row ticked, then accepted, as a user clicks: each click
            // handled before the next.
            auto click = [w](const char* b) {
                if (gui::Element* e = w->control(rt::Symbol(b))) qtgui::click(*e);
            };
            click("PBSELECTALL");
            qtgui::after(200, [click] { click("PBOK"); });
            // Closed in any case, so that the test ends.
            qtgui::after(3000, [] {
                if (ui::SELECTIONWINDOW* left = open_picker()) rt::send(*left, "DESTROY"_sym);
            });
        });
        const Value r = rt::compile("GetSeries('B', @cLetters, @aPicks, @lAll, NIL, 'Stock Series')")->eval({});
        EXPECT_TRUE(rt::is_true(r));
        gui::model().backend().quit_main_loop();
    });
    // The time limit of this loop only: a late timer must not end a later
    // test's loop.
    auto current = std::make_shared<bool>(true);
    qtgui::after(15000, [current] {
        if (*current) gui::model().backend().quit_main_loop();
    });
    gui::model().backend().run_main_loop();
    *current = false;
    EXPECT_TRUE(seen);
    EXPECT_EQ(open_picker(), nullptr);
    EXPECT_EQ(rt::string_or_empty(rt::dyn::get("CLETTERS"_sym)), "SCAKOHBLDEeirMwdblvPpIURcsakomuNTtj");
    EXPECT_TRUE(rt::is_true(rt::dyn::get("LALL"_sym)));
}

VRQ_AT_TWO_SCREEN_SIZES(QtSeriesPickerScreens, kScreenEnv, "QtSeriesPicker.OnThisScreen")

}  // namespace

}  // namespace seriespicker_qt_test
