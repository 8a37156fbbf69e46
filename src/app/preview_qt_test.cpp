// The new windows on the Qt backend without a screen: the text preview at
// its size with its text and toolbar, and the head office parameters with
// the company lookup drawn where its dialog-unit layout puts it, its pop-up
// company list coming up on F4.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "admin/windows/companylookups.h"
#include "app/start.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "platform/gui/backend.h"
#include "platform/gui/control.h"
#include "platform/gui/model.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/resource.h"
#include "platform/gui/winconst.h"
#include "platform/os/paths.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "reports/windows/preview.h"
#include "ui/framework/datawin.h"
#include "util/context.h"
#include "util/testkit.h"

using rt::Value;

namespace {

struct QtNewWindows : ::testing::Test {
    rt::SettingsScope settings_scope;
    testkit::TempDir program;
    std::string home = std::filesystem::current_path().string();

    void SetUp() override {
        ASSERT_TRUE(os::change_dir(program.str()).ok());
        rt::register_library();
        app::register_start();
        gui::Model::reset(qtgui::make_qt_backend());
        rt::settings().default_dir = program.win();
        GOSYSCONST = Value(rt::create("SYSCONSTCLASS"_sym, {Value("KN")}));
        GOKNCONST = Value(rt::create("KNCONSTCLASS"_sym));
        GOGLOBALCONST = Value(rt::create("GLOBALCONSTCLASS"_sym));
    }
    void TearDown() override {
        for (Value* g : {&GOSYSCONST, &GOKNCONST, &GOGLOBALCONST, &GOCURCOMPANY}) *g = Value();
        gui::Model::reset(gui::make_headless_backend());
        (void)os::change_dir(home);
    }
    // Runs the script once the event loop is up, and a second one a moment
    // later; the loop ends once `settled` holds (checked every 20 ms, so a
    // slow build gets the time it needs), ten seconds at most. The
    // callbacks hold their state themselves and do nothing once the run is
    // over, so a timer that fires late (in a slow build, or after the loop
    // was ended otherwise) touches nothing of a finished test.
    static bool run(std::function<void()> script, std::function<void()> then = {},
                    std::function<bool()> settled = {}) {
        struct State {
            bool ran = false;
            bool running = true;
            std::function<void()> script, then;
            std::function<bool()> settled;
            std::function<void()> poll;
        };
        auto st = std::make_shared<State>();
        st->script = std::move(script);
        st->then = std::move(then);
        st->settled = std::move(settled);
        // What the keys posted is handled before the loop ends.
        st->poll = [w = std::weak_ptr<State>(st)] {
            auto s = w.lock();
            if (!s || !s->running) return;
            if (!s->settled || s->settled()) gui::model().backend().quit_main_loop();
            else qtgui::after(20, s->poll);
        };
        qtgui::after(0, [st] {
            if (!st->running) return;
            st->ran = true;
            st->script();
            qtgui::after(50, [st] {
                if (!st->running) return;
                if (st->then) st->then();
                qtgui::after(50, st->poll);
            });
        });
        qtgui::after(10000, [st] {
            if (st->running) gui::model().backend().quit_main_loop();
        });
        gui::model().backend().run_main_loop();
        st->running = false;
        return st->ran;
    }
};

TEST_F(QtNewWindows, ThePreviewShowsItsFileAtItsSizeWithItsToolbar) {
    std::ofstream(program.file("Support.txt"), std::ios::binary) << "Support line one\r\nline two\r\n";
    rt::Ref<rt::Object> o = rt::create("PREVIEWWINDOW"_sym);
    auto* w = dynamic_cast<PREVIEWWINDOW*>(o.get());
    ASSERT_NE(w, nullptr);
    rt::send(*w, "CREATE"_sym, {Value("Support Information"), Value(program.win() + "Support.txt")});
    rt::send(*w, "SHOW"_sym);
    EXPECT_TRUE(run([&] {
        gui::CONTROL* text = w->control("CTEXT"_sym);
        ASSERT_NE(text, nullptr);
        EXPECT_TRUE(qtgui::widget_visible(*w));
        EXPECT_TRUE(qtgui::widget_visible(*text));
        EXPECT_EQ(qtgui::widget_size(*text), text->size());
        EXPECT_EQ(text->size().width, w->size().width - 20);
        EXPECT_EQ(text->size().height, w->size().height - 70);
        EXPECT_NE(qtgui::widget_text(*text).find("Support line one"), std::string::npos);
        // Courier New, or the face the toolkit puts in its place.
        const std::string face = qtgui::widget_font_family(*text);
        EXPECT_TRUE(face == "Courier New" || face == "Liberation Mono" || face.find("Courier") != std::string::npos)
            << face;
        for (auto [name, caption] : {std::pair{"PREVIEWPRINT"_sym, "&Print"}, std::pair{"PREVIEWEMAIL"_sym, "&Email"},
                                     std::pair{"PREVIEWDESTROY"_sym, "E&xit"}}) {
            Value bv = w->TBTOOLBARCONTROL({Value(name)});
            auto* b = bv.is_object() ? dynamic_cast<gui::CONTROL*>(bv.object_value()) : nullptr;
            ASSERT_NE(b, nullptr);
            EXPECT_TRUE(qtgui::widget_visible(*b));
            EXPECT_EQ(qtgui::widget_text(*b), caption);
        }
    },
                    // Escape once the shown window has settled its focus.
                    [] { qtgui::key(gui::VK_ESCAPE); }, [w] { return !w->alive(); }));
    EXPECT_FALSE(w->alive());
}

TEST_F(QtNewWindows, TheLastYearCompanyLookupSitsOnItsLayoutAndOpensItsList) {
    Value t(rt::create("COMPANY"_sym, {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(2)}));
    auto* s = dynamic_cast<DBFSERVER*>(t.object_value());
    ASSERT_TRUE(s && s->APPEND(Value()));
    s->put("COISNO"_sym, Value("00001"));
    s->put("CONAME"_sym, Value("ALPHA TRADERS"));
    s->put("COENDDT"_sym, Value::date(rt::ymd_to_day(2014, 3, 31)));
    s->COMMITANDUNLOCK();
    s->CLOSE();
    GOCURCOMPANY = Value(rt::create("CURCOMPANYCLASS"_sym));
    rt::assign(GOCURCOMPANY, "STARTDT"_sym, Value::date(rt::ymd_to_day(2014, 4, 1)));
    rt::assign(GOSYSCONST, "LASTYEARCOIS"_sym, Value("00001"));
    rt::Ref<rt::Object> o = rt::create("HOSYSCONSTWINDOW"_sym);
    auto* w = dynamic_cast<gui::WINDOW*>(o.get());
    ASSERT_NE(w, nullptr);
    rt::send(*w, "SHOW"_sym);
    EXPECT_TRUE(run(
        [&] {
            auto* edit = dynamic_cast<ECOMPANYNAMESLE*>(w->control("MLASTYEARCOIS"_sym));
            ASSERT_NE(edit, nullptr);
            const gui::ControlTemplate* row = w->layout()->find(101);
            ASSERT_NE(row, nullptr);
            const gui::Rect px = w->layout_rect(*row);
            EXPECT_EQ(edit->rect(), px);
            EXPECT_EQ(qtgui::widget_size(*edit), (gui::Size{px.width, px.height}));
            EXPECT_EQ(rt::alltrim(qtgui::widget_text(*edit)), "ALPHA TRADERS");
            rt::send(*edit, "SETFOCUS"_sym);
            qtgui::key(gui::VK_F4);
        },
        [&] {
            auto* edit = dynamic_cast<ECOMPANYNAMESLE*>(w->control("MLASTYEARCOIS"_sym));
            ASSERT_NE(edit, nullptr);
            auto* list = dynamic_cast<gui::WINDOW*>(edit->OTABLE.object_value());
            ASSERT_NE(list, nullptr);
            EXPECT_TRUE(qtgui::widget_visible(*list));
            qtgui::key(gui::VK_ESCAPE);
        }));
    if (w->alive()) rt::send(*w, "DESTROY"_sym);
}

}  // namespace
