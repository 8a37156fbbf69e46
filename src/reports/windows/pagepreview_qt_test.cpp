// The page preview on the Qt backend without a screen: the window fits
// the screen, the page's text is drawn where the page puts it (read back
// from a picture of the window), End turns to the last
// page and Escape closes the preview. The page set is a stand-in of
// twelve one-line pages reached by the names the engine uses.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>

#include "core/context.h"
#include "platform/gui/datawindow.h"
#include "platform/gui/model.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/shell.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/settings.h"
#include "reports/tbwinreport.h"
#include "reports/windows/tbscreen.h"
#include "ui/qtcompany_testkit.h"
#include "util/context.h"
#include "util/testkit.h"

namespace pagepreview_qt_test {

using rt::Value;

namespace {

class QTPAGELINE : public rt::Object {
    RT_CLASS(QTPAGELINE)
public:
    int page = 0;
    Value DRAW(rt::Args a) {
        const double top = rt::access(a[0], "RPAGEHEIGHT"_sym).number_value() - 1;
        Value font(rt::create("FONT"_sym, {Value(), Value(28), Value("Courier New")}));
        Value t(rt::create("TEXTOBJECT"_sym, {gui::make_point({20, static_cast<int>(top) - 60}),
                                              Value("PAGE " + std::to_string(page) + " XXXXXXXX"), font}));
        rt::send(a[0], "DRAW"_sym, {t});
        // The page's last line, near its bottom edge.
        Value end(rt::create("TEXTOBJECT"_sym, {gui::make_point({20, 40}), Value("END OF PAGE XXXXXXXX"), font}));
        rt::send(a[0], "DRAW"_sym, {end});
        return Value(true);
    }
};
const rt::Class& QTPAGELINE::static_class() {
    static const rt::Class& c =
        rt::ClassDef<QTPAGELINE>("QTPAGELINE").creatable().method("DRAW", &QTPAGELINE::DRAW).build();
    return c;
}

class QTPAGESET : public rt::Object {
    RT_CLASS(QTPAGESET)
public:
    int current = 1;
};
const rt::Class& QTPAGESET::static_class() {
    using P = QTPAGESET;
    static const rt::Class& c =
        rt::ClassDef<P>("QTPAGESET")
            .creatable()
            .access("CURRENTPAGENO", std::function<Value(P&)>([](P& p) { return Value(p.current); }))
            .assign("CURRENTPAGENO", std::function<Value(P&, const Value&)>([](P& p, const Value& v) {
                        const int n = static_cast<int>(v.number_value());
                        p.current = n >= 1 && n <= 12 ? n : 1;
                        return v;
                    }))
            .access("TOTALPAGE", std::function<Value(P&)>([](P&) { return Value(12); }))
            .access("OCURRENTPAGE", std::function<Value(P&)>([](P& p) {
                        rt::Ref<QTPAGELINE> line = rt::ref_cast<QTPAGELINE>(rt::create("QTPAGELINE"_sym));
                        line->page = p.current;
                        return Value(rt::create("QTPAGE"_sym, {Value(rt::Array{Value(line)})}));
                    }))
            .build();
    return c;
}

class QTPAGE : public rt::Object {
    RT_CLASS(QTPAGE)
public:
    Value lines;
    Value INIT(rt::Args a) {
        lines = a[0];
        return Value();
    }
};
const rt::Class& QTPAGE::static_class() {
    using P = QTPAGE;
    static const rt::Class& c = rt::ClassDef<P>("QTPAGE")
                                    .creatable()
                                    .method("INIT", &P::INIT)
                                    .access("ALINES", std::function<Value(P&)>([](P& p) { return p.lines; }))
                                    .slot("ABITMAPS")
                                    .slot("AIMAGES")
                                    .slot("AGRIDLINES")
                                    .build();
    return c;
}

struct QtPagePreview : ::testing::Test {
    rt::SettingsScope settings_scope;
    testkit::TempDir tmp;

    void SetUp() override {
        // The user file the main window opens goes to a folder of this
        // test's own: tests run side by side in one working folder.
        rt::settings().default_dir = tmp.win();
        rt::register_library();
        qtcompany::register_classes();
        QTPAGELINE::static_class();
        QTPAGESET::static_class();
        QTPAGE::static_class();
        gui::Model::reset(qtgui::make_qt_backend());
        GOGLOBALCONST = Value(rt::create("GLOBALCONSTCLASS"_sym));
    }
    void TearDown() override {
        GOGLOBALCONST = Value();
        gui::Model::reset(gui::make_headless_backend());
    }
    // Runs the script on the event loop, then ends the loop.
    static void run(std::function<void()> script) {
        auto done = std::make_shared<bool>(false);
        // What the script's keys posted is handled before the loop ends.
        qtgui::after(100, [script, done] {
            script();
            *done = true;
            qtgui::after(300, [] { gui::model().backend().quit_main_loop(); });
        });
        qtgui::after(10000, [done] {
            if (!*done) gui::model().backend().quit_main_loop();
        });
        gui::model().backend().run_main_loop();
        EXPECT_TRUE(*done);
    }
    static double ink(const std::string& png, gui::Rect r) { return qtgui::png_ink(png, r); }
};

TEST_F(QtPagePreview, ThePageIsDrawnWhereItLiesAndTheKeysTurnIt) {
    rt::Ref<TBWINREPORT> report = rt::ref_cast<TBWINREPORT>(rt::create("TBWINREPORT"_sym));
    report->REPONAME = "Stock";
    report->OPAGE = Value(rt::create("QTPAGESET"_sym));
    rt::Ref<TBSCREEN> s = rt::ref_cast<TBSCREEN>(rt::create("TBSCREEN"_sym, {Value(report.get())}));
    // A page taller than the preview's form, as the screen's measures make
    // it at these screen sizes.
    constexpr int kPage = 3000;
    s->RPAGEHEIGHT = kPage;
    rt::send(*s, "START"_sym);
    rt::send(*s, "SHOW"_sym);
    const std::string png = tmp.file("preview.png");
    const std::string bottom_png = tmp.file("bottom.png");
    run([&] {
        EXPECT_TRUE(qtgui::widget_visible(*s));
        const gui::Size screen = gui::model().backend().screen_size();
        EXPECT_LE(s->size().width, screen.width);
        EXPECT_LE(s->size().height, screen.height);
        ASSERT_TRUE(qtgui::save_png(*s, png));
        // The page starts at the top of the window: its first line's band,
        // y down in the client area, is the line's distance from the top.
        EXPECT_EQ(s->form_frame()->scroll_y, 0);
        const int base = kPage - (kPage - 1 - 60);
        EXPECT_GT(ink(png, {20, base - 30, 300, 30}), 0.05);
        // Far below the line nothing is drawn.
        EXPECT_GT(ink(png, {20, base - 30, 300, 30}), ink(png, {20, base + 60, 300, 30}) + 0.03);
        // The surface holds the whole page: scrolled to its end, the last
        // line shows.
        EXPECT_GE(s->surface()->size().height, kPage);
        EXPECT_TRUE(rt::is_true(rt::send(*s, "UPDATESCROLLPOS"_sym, {Value(100000), Value("VSCR"_sym)})));
        EXPECT_EQ(rt::access(report->OPAGE, "CURRENTPAGENO"_sym).number_value(), 1);
        qtgui::after(0, [&] {
            ASSERT_TRUE(qtgui::save_png(*s, bottom_png));
            const int last = (kPage - 40) - s->form_frame()->scroll_y;
            ASSERT_GT(last, 30);
            ASSERT_LT(last, s->client_size().height);
            EXPECT_GT(ink(bottom_png, {20, last - 30, 300, 30}), 0.05);
            EXPECT_GT(ink(bottom_png, {20, last - 30, 300, 30}), ink(bottom_png, {20, last - 130, 300, 30}) + 0.03);
            qtgui::key(gui::VK_END);
        });
    });
    EXPECT_EQ(rt::access(report->OPAGE, "CURRENTPAGENO"_sym).number_value(), 12);
    EXPECT_EQ(rt::string_or_empty(rt::access(Value(s.get()), "CAPTION"_sym)),
              "Stock" + std::string(20, ' ') + " Page No.12 Of 12");
    run([&] { qtgui::key(gui::VK_ESCAPE); });
    EXPECT_FALSE(s->alive());
}

// In a main window (the shell window): the frame shows the preview's tool bar while the
// preview is active, its buttons turn the pages, and the preview fits
// below it.
TEST_F(QtPagePreview, TheMainWindowShowsThePreviewsToolbarWhileItIsActive) {
    rt::Ref<gui::SHELLWINDOW> shell = rt::ref_cast<gui::SHELLWINDOW>(rt::create("SHELLWINDOW"_sym));
    GOMAINWINDOW = Value(shell);
    rt::send(*shell, "SHOW"_sym);
    rt::Ref<TBWINREPORT> report = rt::ref_cast<TBWINREPORT>(rt::create("TBWINREPORT"_sym));
    report->REPONAME = "Stock";
    report->OOWNER = Value(shell);
    report->OPAGE = Value(rt::create("QTPAGESET"_sym));
    rt::Ref<TBSCREEN> s = rt::ref_cast<TBSCREEN>(rt::create("TBSCREEN"_sym, {Value(report.get())}));
    s->RPAGEHEIGHT = 3000;
    rt::send(*s, "START"_sym);
    rt::send(*s, "SHOW"_sym);
    auto page = [&] { return rt::access(report->OPAGE, "CURRENTPAGENO"_sym).number_value(); };
    run([&] {
        EXPECT_EQ(qtgui::frame_toolbar_tips(*s),
                  (std::vector<std::string>{"First Page", "Previous Page", "Next Page", "Last Page", "Go To Page No. ",
                                            "Print", "Mail", "", "Close", "Page Layout"}));
        // The frame's area for its windows is what the model counts, and
        // the preview lies inside it.
        EXPECT_EQ(qtgui::widget_size(*shell), shell->client_size());
        EXPECT_LE(s->rect().bottom(), shell->client_size().height);
        EXPECT_LE(s->rect().right(), shell->client_size().width);
        EXPECT_TRUE(qtgui::click_frame_toolbar_button(*s, "Next Page"));
        qtgui::after(50, [&] {
            EXPECT_EQ(page(), 2);
            EXPECT_TRUE(qtgui::click_frame_toolbar_button(*s, "Last Page"));
        });
    });
    EXPECT_EQ(page(), 12);
    EXPECT_EQ(rt::string_or_empty(rt::access(Value(s.get()), "CAPTION"_sym)),
              "Stock" + std::string(20, ' ') + " Page No.12 Of 12");
    run([&] { EXPECT_TRUE(qtgui::click_frame_toolbar_button(*s, "Close")); });
    EXPECT_FALSE(s->alive());
    // With the preview gone the frame shows no tool bar.
    run([&] { EXPECT_TRUE(qtgui::frame_toolbar_tips(*shell).empty()); });
    rt::send(*shell, "DESTROY"_sym);
    GOMAINWINDOW = Value();
}

}  // namespace

}  // namespace pagepreview_qt_test
