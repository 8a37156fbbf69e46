// The grid report window on the Qt backend without a screen, at 1024 x 768
// and 1280 x 1024: it fits the screen, its button captions show whole, the
// grid shows the report's rows with the marker column hidden, and a
// heading row and a rule row are drawn as one band over the whole width.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/gui/backend.h"
#include "platform/gui/control.h"
#include "platform/gui/model.h"
#include "platform/gui/qt/qtbackend.h"
#include "platform/gui/window.h"
#include "platform/runtime/strfuncs.h"
#include "reports/tbwinreport.h"
#include "reports/windows/gridwindow.h"
#include "reports/windows/register.h"
#include "tables/testkit.h"

namespace gridwindow_qt_test {

namespace {

using rt::Value;

Value spec(const char* type, int len) {
    return Value(rt::create("FIELDSPEC"_sym, {Value(), Value(type), Value(len), Value(0)}));
}

Value list_of(const rt::Array& a) {
    Value l(rt::create("TBARRAY"_sym));
    for (const Value& v : a) rt::send(l, "ADD"_sym, {v});
    return l;
}

Value row(std::initializer_list<const char*> cells) {
    rt::Array r;
    for (const char* c : cells) r.add(Value(c));
    return Value(r);
}

class GridWindowOnQt : public tablestest::CheckedTablesFixture {
protected:
    void SetUp() override {
        CheckedTablesFixture::SetUp();
        reports_windows::register_classes();
        gui::Model::reset(qtgui::make_qt_backend());
    }
    void TearDown() override {
        gui::Model::reset(gui::make_headless_backend());
        CheckedTablesFixture::TearDown();
    }
    static void screen(int w, int h) {
        set_global("LSETRESOLUTION"_sym, Value(true));
        set_global("SCREENWIDTH"_sym, Value(w));
        set_global("SCREENHEIGHT"_sym, Value(h));
    }
    // Runs the script on the loop once the window has been drawn.
    // Runs the script on the event loop, then ends the loop. The timers of
    // a loop that has ended do nothing: a late one must neither end a later
    // loop nor run a script whose locals are gone.
    static void on_loop(std::function<void()> script) {
        auto current = std::make_shared<bool>(true);
        auto ran = std::make_shared<bool>(false);
        qtgui::after(200, [script, current, ran] {
            if (!*current) return;
            script();
            *ran = true;
            gui::model().backend().quit_main_loop();
        });
        qtgui::after(10000, [current] {
            if (*current) gui::model().backend().quit_main_loop();
        });
        gui::model().backend().run_main_loop();
        *current = false;
        EXPECT_TRUE(*ran) << "the loop ended before its script ran";
    }
    rt::Ref<TBWINREPORT> report() {
        rt::Ref<TBWINREPORT> r(new TBWINREPORT);
        r->REPONAME = "Stock And Sales Statement";
        r->COLUMNLIST = list_of({});
        r->GRIDDATALIST = list_of({});
        r->GRIDPROPERTYLIST = list_of({});
        rt::send(*r, "CLEARCOLUMNLIST"_sym);
        for (auto [sym, caption, type, len, align] :
             {std::tuple{"PCODE", "Code", "C", 6, 1}, std::tuple{"PNAME", "Product Name", "C", 30, 1},
              std::tuple{"CLQTY", "Closing Qty", "N", 10, 2}})
            rt::send(*r, "ADDCOLUMN"_sym,
                     {Value(rt::Symbol(sym)), Value(caption), spec(type, len), Value(), Value(align), Value("FONTNORMAL"_sym)});
        for (const Value& v : rt::Array{row({"RC", "", "", ""}), row({"RLH", "----", "----", "----"}),
                                            row({"C", "Code", "Product Name", "Closing Qty"}),
                                            row({"D", "P01", "PARACIP 500 TAB", "        12"}),
                                            row({"D", " 7", "B-COMPLEX CAP", "         3"})})
            rt::send(r->GRIDDATALIST, "ADD"_sym, {v});
        rt::Array heading{Value(rt::Array{Value("STOCK AND SALES STATEMENT OF KOLKATA DEPOT"), Value(46), Value(3),
                                          Value("FONTNORMAL"_sym)})};
        for (const Value& v : rt::Array{Value(heading), Value(rt::Array{Value(rt::Array{Value(4), Value(false)})}),
                                        Value(), Value(), Value()})
            rt::send(r->GRIDPROPERTYLIST, "ADD"_sym, {v});
        return r;
    }
};

TEST_F(GridWindowOnQt, ShowsTheRowsWithBandsAndItsButtonsWhole) {
    for (gui::Size s : {gui::Size{1024, 768}, gui::Size{1280, 1024}}) {
        SCOPED_TRACE(s.width);
        screen(s.width, s.height);
        auto rep = report();
        auto w = rt::ref_cast<GRIDWINDOW>(rt::create("GRIDWINDOW"_sym, {Value(), Value(), Value(), Value(rep)}));
        ASSERT_TRUE(w);
        w->SHOW({Value(), Value(false)});
        on_loop([&] {
            EXPECT_TRUE(qtgui::widget_visible(*w));
            EXPECT_LE(w->size().width, s.width);
            EXPECT_LE(w->size().height, s.height);
            gui::BBROWSER* g = w->grid();
            ASSERT_NE(g, nullptr);
            EXPECT_TRUE(qtgui::widget_visible(*g));
            auto texts = qtgui::grid_texts(*g);
            ASSERT_GE(texts.size(), 5u);
            ASSERT_EQ(texts[0].size(), 3u);  // the marker column is not shown
            EXPECT_EQ(texts[0][0], "STOCK AND SALES STATEMENT OF KOLKATA DEPOT");
            EXPECT_EQ(texts[0][1], "");
            EXPECT_EQ(texts[1][0], "----");
            EXPECT_EQ(rt::rtrim(texts[2][1]), "Product Name");
            EXPECT_EQ(rt::rtrim(texts[3][1]), "PARACIP 500 TAB");
            // The heading's band runs over every column; a data row's first
            // cell is one column wide.
            const gui::Rect band = qtgui::grid_cell_rect(*g, 0, 0);
            const gui::Rect cell = qtgui::grid_cell_rect(*g, 3, 0);
            const gui::Rect last = qtgui::grid_cell_rect(*g, 3, 2);
            EXPECT_GT(band.width, cell.width);
            EXPECT_EQ(band.x + band.width, last.x + last.width);
            // Every button's caption shows whole inside the window.
            const gui::Size client = qtgui::widget_size(*w);
            for (gui::Element* c : w->control_container()->children()) {
                if (!dynamic_cast<gui::PUSHBUTTON*>(c)) continue;
                const gui::Rect r = qtgui::widget_rect(*c);
                const gui::Size need = qtgui::widget_text_size(*c);
                EXPECT_LE(need.width, r.width) << c->caption();
                EXPECT_LE(r.x + r.width, client.width) << c->caption();
                EXPECT_LE(r.y + r.height, client.height) << c->caption();
            }
        });
        // The chart column choice beside it: its three lists and its
        // buttons whole.
        w->PBSHOWGRAPH({});
        auto* sel = dynamic_cast<gui::WINDOW*>(w->OSELCOLUMNWIN.object_value());
        ASSERT_NE(sel, nullptr);
        on_loop([&] {
            EXPECT_TRUE(qtgui::widget_visible(*sel));
            EXPECT_LE(sel->size().width, s.width);
            const gui::Size client = qtgui::widget_size(*sel);
            for (gui::Element* c : sel->control_container()->children()) {
                if (auto* g = dynamic_cast<gui::BBROWSER*>(c)) {
                    EXPECT_TRUE(qtgui::widget_visible(*g));
                    continue;
                }
                if (!dynamic_cast<gui::PUSHBUTTON*>(c) && !dynamic_cast<gui::FIXEDTEXT*>(c)) continue;
                const gui::Rect r = qtgui::widget_rect(*c);
                gui::Size need = qtgui::widget_text_size(*c);
                // The arrows are narrower than the style's button margins:
                // their text itself must fit.
                if (c->caption().size() <= 2)
                    need = gui::model().backend().text_extent(gui::to_fontspec(c->font()), c->caption());
                EXPECT_LE(need.width, r.width) << c->caption();
                EXPECT_LE(need.height, r.height + 1) << c->caption();
                EXPECT_LE(r.x + r.width, client.width) << c->caption();
            }
            auto* cols = dynamic_cast<gui::BBROWSER*>(sel->control("COLBROWSER"_sym));
            ASSERT_NE(cols, nullptr);
            auto texts = qtgui::grid_texts(*cols);
            ASSERT_EQ(texts.size(), 3u);  // code, name and quantity; the marker is in no list
            EXPECT_EQ(rt::rtrim(texts[0][0]), "Code");
        });
        rt::send(*w, "DESTROY"_sym);
        EXPECT_FALSE(sel->alive());
    }
}

TEST_F(GridWindowOnQt, AColumnDraggedWithTheMouseMovesToTheCaptionList) {
    screen(1024, 768);
    auto rep = report();
    auto w = rt::ref_cast<GRIDWINDOW>(rt::create("GRIDWINDOW"_sym, {Value(), Value(), Value(), Value(rep)}));
    ASSERT_TRUE(w);
    w->SHOW({Value(), Value(false)});
    w->PBSHOWGRAPH({});
    auto* sel = dynamic_cast<gui::WINDOW*>(w->OSELCOLUMNWIN.object_value());
    ASSERT_NE(sel, nullptr);
    auto* cols = dynamic_cast<gui::BBROWSER*>(sel->control("COLBROWSER"_sym));
    auto* caps = dynamic_cast<gui::BBROWSER*>(sel->control("CAPBROWSER"_sym));
    ASSERT_TRUE(cols && caps);
    auto names = [](gui::BBROWSER& g) {
        std::vector<std::string> out;
        for (auto& r : qtgui::grid_texts(g)) out.push_back(rt::rtrim(r.at(0)));
        return out;
    };
    // The product name's row pressed, dragged and let go over the caption list.
    on_loop([&] {
        ASSERT_EQ(names(*cols), (std::vector<std::string>{"Code", "Product Name", "Closing Qty"}));
        EXPECT_TRUE(names(*caps).empty());
        EXPECT_TRUE(qtgui::drag_grid_row(*cols, 1, *caps));
    });
    on_loop([&] {
        EXPECT_EQ(names(*caps), (std::vector<std::string>{"Product Name"}));
        EXPECT_EQ(names(*cols), (std::vector<std::string>{"Code", "Closing Qty"}));
        // A press and release on a row without a drag between moves nothing.
        qtgui::click(*cols);
    });
    on_loop([&] {
        EXPECT_EQ(names(*caps), (std::vector<std::string>{"Product Name"}));
        EXPECT_EQ(names(*cols), (std::vector<std::string>{"Code", "Closing Qty"}));
    });
    rt::send(*w, "DESTROY"_sym);
}

}  // namespace

}  // namespace gridwindow_qt_test
