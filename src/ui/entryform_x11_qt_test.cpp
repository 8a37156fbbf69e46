// A browse list and its entry form on a real X server, driven by keyboard:
// the test starts Xvfb on a free display and runs the windows in a process
// of its own on it. The list opens the form on a record with Alt+M, a field
// is retyped and saved with Alt+O; Alt+A opens it on a new record, which is
// saved and the next new one cancelled with Alt+C. Pictures of the screen
// are kept in the build folder (entry-list-x11.png, entry-form-x11.png,
// entry-list-after-x11.png).
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gui/backend.h"
#include "platform/gui/model.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/qt/x11_testkit.h"
#include "platform/gui/winconst.h"
#include "ui/entryform_testkit.h"

namespace entryform_x11_qt_test {

namespace {

const char* const kFormChildFlag = "VRQ_X11_ENTRYFORM_CHILD";
const char* const kShots[] = {"entry-list-x11.png", "entry-form-x11.png", "entry-list-after-x11.png"};

std::string focus_of() {
    gui::Element* f = gui::model().focus();
    return f && !f->name_symbol().is_null() ? f->name_symbol().name() : std::string();
}

// Keys typed one after the other ("hold" and "release" as the text press
// or let go of a key alone), each handled before the next goes (the
// program reads the keyboard's state as it handles a key); then `then`.
void keys(std::vector<std::pair<int, std::string>> ks, std::function<void()> then) {
    if (ks.empty()) {
        qtgui::after(100, std::move(then));
        return;
    }
    auto [vk, text] = ks.front();
    if (text == "hold" || text == "release")
        qtgui::key_hold(vk, text == "hold");
    else
        qtgui::key(vk, text);
    ks.erase(ks.begin());
    qtgui::after(30, [ks, then]() mutable { keys(std::move(ks), std::move(then)); });
}

// Keys that type a text, one key a character, after `before`.
std::vector<std::pair<int, std::string>> typing(const std::string& text,
                                                std::vector<std::pair<int, std::string>> before = {}) {
    for (char c : text) {
        char up = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        bool key = (up >= 'A' && up <= 'Z') || (c >= '0' && c <= '9');
        before.push_back({c == ' ' ? gui::VK_SPACE : key ? up : 0, std::string(1, c)});
    }
    return before;
}

// Alt and a letter; the program reads the keyboard's state as each key is
// handled, so every key is handled before the next one goes.
void alt(char letter) {
    qtgui::key_hold(gui::VK_MENU, true);
    qtgui::after(50, [letter] {
        qtgui::key(letter);
        qtgui::after(50, [] { qtgui::key_hold(gui::VK_MENU, false); });
    });
}

}  // namespace

TEST(EntryFormOnX, AListAndItsFormDrivenByKeyboard) {
    if (std::getenv(kFormChildFlag)) GTEST_SKIP() << "the windows' own process";
    for (const char* s : kShots) ::unlink(s);
    x11kit::Xvfb x;
    ASSERT_TRUE(x.up()) << "Xvfb could not be started (scripts/setup installs it)";
    EXPECT_EQ(x11kit::run_child("EntryFormOnXServer.*", x.display(), kFormChildFlag), 0);
    for (const char* s : kShots) {
        SCOPED_TRACE(s);
        qtgui::PngInfo shot = qtgui::read_png(s);
        ASSERT_TRUE(shot.ok) << "no screenshot";
        EXPECT_EQ(shot.size, (gui::Size{1024, 768}));
        EXPECT_GT(shot.colors, 8);  // windows on the screen, not a blank
    }
}

// Runs in the process the test above starts, on its X server.
TEST(EntryFormOnXServer, Driven) {
    if (!std::getenv(kFormChildFlag)) GTEST_SKIP() << "runs on the X server the test above starts";
    formkit::World world;
    gui::Model::reset(qtgui::make_qt_backend());
    rt::Ref<rt::Object> o = rt::create("QDOCLIST"_sym);
    rt::Ref<QDOCLIST> list(dynamic_cast<QDOCLIST*>(o.get()));
    ASSERT_TRUE(list);
    bool finished = false;
    auto form = [&]() -> QDOCFORM* { return ui::as<QDOCFORM>(list->TBWINDOW); };
    // Each step waits (up to ten seconds) for the X server to show what the
    // one before asked for, then runs.
    std::function<void(std::function<bool()>, std::function<void()>, int)> when;
    when = [&](std::function<bool()> ready, std::function<void()> then, int tries) {
        if (tries > 0 && !ready()) {
            qtgui::after(100, [=, &when] { when(ready, then, tries - 1); });
            return;
        }
        qtgui::after(200, then);
    };
    auto grid_focused = [&] {
        gui::Element* g = list->grid();
        return g && qtgui::widget_visible(*list) && qtgui::widget_shows_focus(*g);
    };
    auto form_shown = [&](const char* field) {
        return [&, field] {
            QDOCFORM* f = form();
            return f && qtgui::widget_visible(*f) && focus_of() == field &&
                   qtgui::widget_shows_focus(*f->control(rt::Symbol(field)));
        };
    };
    std::function<void()> open_modify, retype, add_one, done;
    open_modify = [&] {
        EXPECT_TRUE(qtgui::widget_visible(*list));
        EXPECT_EQ(focus_of(), "BROWSER");
        EXPECT_TRUE(qtgui::save_screen_png(kShots[0]));
        // Down to the second document, Alt+M opens the form on it.
        qtgui::key(gui::VK_DOWN);
        alt('M');
        when(form_shown("PARTY"), retype, 100);
    };
    retype = [&] {
        QDOCFORM* f = form();
        ASSERT_NE(f, nullptr);
        EXPECT_FALSE(f->LAPPENDMODE);
        EXPECT_EQ(rt::rtrim(qtgui::widget_text(*f->control("PARTY"_sym))), "Bharat Stores");
        EXPECT_TRUE(qtgui::widget_shows_focus(*f->control("PARTY"_sym)));
        // Home, Shift+End marks the whole text; the new party over it.
        keys(typing("Bharat Mart",
                    {{gui::VK_HOME, ""}, {gui::VK_SHIFT, "hold"}, {gui::VK_END, ""}, {gui::VK_SHIFT, "release"}}),
             [&] {
                 EXPECT_EQ(focus_of(), "PARTY");
                 EXPECT_TRUE(qtgui::save_screen_png(kShots[1]));
                 alt('O');
                 when(grid_focused, add_one, 100);
             });
    };
    add_one = [&] {
        EXPECT_FALSE(qtgui::widget_visible(*form()));
        EXPECT_EQ(world.docs(), (std::vector<std::string>{"1 Apex Traders", "2 Bharat Mart"}));
        alt('A');
        when(
            form_shown("PARTY"),
            [&] {
                EXPECT_TRUE(form()->LAPPENDMODE);
                EXPECT_EQ(rt::alltrim(qtgui::widget_text(*form()->control("DOCNO"_sym))), "3");
                keys(typing("Chetan Agencies"), [&] {
                    alt('O');
                    // Saved; the form stays on the next new document until Alt+C.
                    when(
                        form_shown("PARTY"),
                        [&] {
                            EXPECT_EQ(rt::alltrim(qtgui::widget_text(*form()->control("DOCNO"_sym))), "4");
                            alt('C');
                            when(grid_focused, done, 100);
                        },
                        100);
                });
            },
            100);
    };
    done = [&] {
        EXPECT_EQ(world.docs(), (std::vector<std::string>{"1 Apex Traders", "2 Bharat Mart", "3 Chetan Agencies"}));
        EXPECT_TRUE(qtgui::save_screen_png(kShots[2]));
        finished = true;
        list->TBEXIT({});
        gui::model().backend().quit_main_loop();
    };
    rt::send(*list, "SHOW"_sym);
    when(grid_focused, open_modify, 100);
    qtgui::after(40000, [] { gui::model().backend().quit_main_loop(); });
    gui::model().backend().run_main_loop();
    EXPECT_TRUE(finished) << "the steps did not come to their end";
    gui::Model::reset(gui::make_headless_backend());
}

}  // namespace entryform_x11_qt_test
