// Scroll bars moved by the user and what their window hears; a window that
// follows the mouse over its form surface; fonts sized in device units; a
// canvas drawn through an offset.
#include <gtest/gtest.h>

#include "platform/gui/canvas.h"
#include "platform/gui/control.h"
#include "platform/gui/datawindow.h"
#include "platform/gui/event.h"
#include "platform/gui/model.h"
#include "platform/gui/robot.h"
#include "platform/gui/values.h"
#include "platform/runtime/functions.h"

using namespace gui;

namespace {

class FOLLOWER : public DATAWINDOW {
    RT_CLASS(FOLLOWER)
public:
    bool follow = true;
    std::vector<std::string> heard;
    bool tracks_mouse() const override { return follow; }
    rt::Value HORIZONTALSCROLL(EVENT* e) override { return note("across", e); }
    rt::Value VERTICALSCROLL(EVENT* e) override { return note("up", e); }
    rt::Value MOUSEMOVE(EVENT* e) override {
        const Point p = dynamic_cast<MOUSEEVENT&>(*e).position;
        heard.push_back("move " + std::to_string(p.x) + "," + std::to_string(p.y));
        return rt::Value();
    }

private:
    rt::Value note(const char* what, EVENT* e) {
        rt::Value ev(e);
        const rt::Value bar = rt::access(ev, "SCROLLBAR"_sym);
        heard.push_back(std::string(what) + " " + std::to_string(rt::access(ev, "POSITION"_sym).as_long()) +
                        (bar.is_object() ? " " + std::to_string(dynamic_cast<CONTROL&>(*bar.object_value()).control_id())
                                         : std::string(" none")));
        return rt::Value();
    }
};

const rt::Class& FOLLOWER::static_class() {
    static const rt::Class& c = rt::ClassDef<FOLLOWER>("FOLLOWER", DATAWINDOW::static_class()).creatable().build();
    return c;
}

struct Scrolling : ::testing::Test {
    test::Robot robot;
    rt::Ref<FOLLOWER> w;
    void SetUp() override {
        register_classes();
        rt::register_library();
        FOLLOWER::static_class();
        rt::Ref<rt::Object> o = rt::create("FOLLOWER"_sym, {rt::Value()});
        w = rt::ref_cast<FOLLOWER>(o);
        rt::assign(rt::Value(w.get()), "SIZE"_sym, make_dimension({600, 400}));
        rt::send(*w, "SHOW"_sym);
        robot.run_until_idle();
    }
    SCROLLBAR& bar(const char* cls, int id) {
        rt::Ref<rt::Object> b = rt::create(rt::Symbol(cls), {rt::Value(w.get()), rt::Value(id), make_point({0, 0}),
                                                             make_dimension({200, 14})});
        return dynamic_cast<SCROLLBAR&>(*b);
    }
};

TEST_F(Scrolling, MovedByTheUserABarTellsItsWindowItsNewPosition) {
    SCROLLBAR& across = bar("HORIZONTALSCROLLBAR", 7);
    SCROLLBAR& up = bar("VERTICALSCROLLBAR", 8);
    rt::assign(rt::Value(&across), "RANGE"_sym, rt::Value(rt::Array{rt::Value(0), rt::Value(250)}));
    rt::assign(rt::Value(&across), "PAGESIZE"_sym, rt::Value(600));
    EXPECT_EQ(across.page, 600);
    across.user_scroll(100);
    up.user_scroll(40);
    // Beyond the range: to its end; where it already is: nothing.
    across.user_scroll(900);
    across.user_scroll(250);
    EXPECT_EQ(w->heard, (std::vector<std::string>{"across 100 7", "up 40 8", "across 250 7"}));
    EXPECT_EQ(rt::access(rt::Value(&across), "THUMBPOSITION"_sym).as_long(), 250);
    // The program moving the thumb is no user's scroll.
    rt::assign(rt::Value(&across), "THUMBPOSITION"_sym, rt::Value(20));
    EXPECT_EQ(across.position, 20);
    EXPECT_EQ(w->heard.size(), 3u);
    // A narrower range takes the thumb with it; a disabled bar is not moved.
    across.set_range(0, 10);
    EXPECT_EQ(across.position, 10);
    across.set_enabled(false);
    across.user_scroll(0);
    EXPECT_EQ(across.position, 10);
    EXPECT_EQ(w->heard.size(), 3u);
}

TEST_F(Scrolling, AWindowThatFollowsTheMouseHearsItOnItsFormSurface) {
    FormSurface* s = w->surface();
    ASSERT_NE(s, nullptr);
    const Size c = w->client_size();
    // The surface lies at the top of the client area: a point on it is the
    // same point of the window, counted from the window's bottom.
    const Point on_surface{30, s->client_size().height - 20};
    model().mouse_input(*s, Model::Mouse::Move, 0, on_surface);
    robot.run_until_idle();
    const Point o = s->origin();
    EXPECT_EQ(w->heard, std::vector<std::string>{"move 30," + std::to_string(on_surface.y + o.y)});
    EXPECT_EQ(on_surface.y + o.y, c.height - 20);
    // A window that does not follow the mouse leaves it to the surface.
    w->heard.clear();
    w->follow = false;
    model().mouse_input(*s, Model::Mouse::Move, 0, on_surface);
    robot.run_until_idle();
    EXPECT_TRUE(w->heard.empty());
}

TEST(Fonts, SizedInDeviceUnitsAndDrawnThroughAnOffset) {
    register_classes();
    rt::register_library();
    rt::Ref<rt::Object> f = rt::create("FONT"_sym, {rt::Value(5), make_dimension({6, 14}), rt::Value("Arial")});
    const FontSpec spec = to_fontspec(rt::Value(f.get()));
    EXPECT_EQ(std::pair(spec.width, spec.height), std::pair(6, 14));
    EXPECT_EQ(spec.face, "Arial");
    test::Robot robot;  // the headless backend
    EXPECT_EQ(model().backend().text_extent(spec, "LL"), (Size{12, 14}));
    FontSpec tall = spec;
    tall.width = 0;
    EXPECT_EQ(model().backend().text_extent(tall, "L"), (Size{7, 14}));  // half as wide as high
    // A point size still counts as before.
    EXPECT_EQ(model().backend().text_extent(FontSpec{"Arial", 8}, "L"), (Size{6, 13}));

    RecordingCanvas page({1000, 600});
    OffsetCanvas moved(page, {-100, 20}, {800, 600});
    EXPECT_EQ(moved.size(), (Size{800, 600}));
    moved.set_pen(rgb(1, 2, 3), 2, 2);
    moved.line({150, 10}, {250, 30});
    moved.set_font(spec);
    moved.text({100, 0}, "Qty");
    moved.pie({100, 100}, {50, 50}, {125, 200}, {200, 125});
    ASSERT_EQ(page.items().size(), 3u);
    EXPECT_EQ(page.items()[0].describe(), "LINE 50,30 150,50");
    EXPECT_EQ(page.items()[0].pen_color, rgb(1, 2, 3));
    EXPECT_EQ(page.items()[1].describe(), "TEXT 0,20 'Qty'");
    EXPECT_EQ(page.items()[1].font, spec);
    EXPECT_EQ(page.items()[2].arc_start, (Point{25, 220}));
}

// Fonts of their own class and of classes derived from it give their own
// settings, any other value the template font's, however the kinds of object
// asked about follow one another.
class BOLDFONT : public FONT {};
class TALLFONT : public BOLDFONT {};

TEST(Fonts, EachFontGivesItsOwnSpecAndAnythingElseTheTemplates) {
    const FontSpec plain_spec;
    auto font = [](auto* f, const char* face) {
        f->spec.face = face;
        return rt::Value(rt::Ref<rt::Object>(f));
    };
    const std::vector<std::pair<rt::Value, std::string>> cases = {
        {make_font(FontSpec{"Arial", 8}), "Arial"},
        {make_point({1, 2}), plain_spec.face},
        {font(new BOLDFONT, "Courier New"), "Courier New"},
        {make_dimension({6, 14}), plain_spec.face},
        {font(new TALLFONT, "Times New Roman"), "Times New Roman"},
        {make_box({0, 0}, {3, 4}), plain_spec.face},
        {make_color(0), plain_spec.face},
        {rt::Value("Arial"), plain_spec.face},
        {rt::Value(), plain_spec.face},
        {font(new BOLDFONT, "Verdana"), "Verdana"},
    };
    // More kinds than are kept at once, in turn and then back to front.
    for (int round = 0; round < 3; ++round)
        for (size_t i = 0; i < cases.size(); ++i) {
            const auto& [v, face] = cases[round == 1 ? cases.size() - 1 - i : i];
            EXPECT_EQ(to_fontspec(v).face, face) << round << " " << i;
        }
}
}  // namespace
