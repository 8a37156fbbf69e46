// The grid report window on the Qt backend without a screen, at 1024 x 768
// and 1280 x 1024: it fits the screen, its button captions show whole, the
// grid shows the report's rows with the marker column hidden, and a
// heading row and a rule row are drawn as one band over the whole width.
#include <gtest/gtest.h>

#include <memory>
#include <string>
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

namespace {

using rt::Value;

// A report column as the grid window reads it by name.
class GRIDQTCOL : public rt::Object {
    RT_CLASS(GRIDQTCOL)
public:
    // The defaults make a printable column with alignment 1; report_column fills in the rest.
    Value SYMNAME, CAPTIONSL, OFIELDSPEC;
    int32_t ALIGNMENT = 1, NPRINTORDER = 0;
    bool LPRINTABLE = true;
};

}  // namespace

const rt::Class& GRIDQTCOL::static_class() {
    using C = GRIDQTCOL;
    // Built once and kept for the process. The strings are the names by which the members are
    // found at run time, so they must match what the grid window asks for, whatever the C++
    // members are called.
    static const rt::Class& c = rt::ClassDef<C>("GRIDQTCOL", rt::Object::static_class())
                                    .creatable()
                                    .ivar("SYMNAME", &C::SYMNAME)
                                    .ivar("CAPTIONSL", &C::CAPTIONSL)
                                    .ivar("OFIELDSPEC", &C::OFIELDSPEC)
                                    .ivar("ALIGNMENT", &C::ALIGNMENT)
                                    .ivar("NPRINTORDER", &C::NPRINTORDER)
                                    .ivar("LPRINTABLE", &C::LPRINTABLE)
                                    .build();
    return c;
}

namespace {

// The length and type go into a FIELDSPEC, while n is the print order. The marker column gets 0
// and the visible ones 1 to 3.
Value report_column(const char* sym, const char* caption, const char* type, int len, int align, int n) {
    rt::Ref<GRIDQTCOL> c(new GRIDQTCOL);
    c->SYMNAME = Value(rt::Symbol(sym));
    c->CAPTIONSL = Value(caption);
    c->OFIELDSPEC = Value(rt::create("FIELDSPEC"_sym, {Value(), Value(type), Value(len), Value(0)}));
    c->ALIGNMENT = align;
    c->NPRINTORDER = n;
    return Value(c);
}

Value list_of(const rt::Array& a) {
    // Falls back to the plain array when no TBARRAY class is registered, so the fixture does not
    // depend on that registration.
    if (!rt::is_class("TBARRAY"_sym)) return Value(a);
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
        (void)GRIDQTCOL::static_class();
        // The backend is switched after the classes are registered and before any window exists;
        // TearDown puts the headless one back.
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
    static void on_loop(std::function<void()> script) {
        qtgui::after(200, [script] {
            script();
            gui::model().backend().quit_main_loop();
        });
        // A second way out after ten seconds, so the loop does not depend on the script's own quit
        // alone.
        qtgui::after(10000, [] { gui::model().backend().quit_main_loop(); });
        gui::model().backend().run_main_loop();
    }
    rt::Ref<TBWINREPORT> report() {
        auto r = rt::ref_cast<TBWINREPORT>(rt::create("TBWINREPORT"_sym));
        r->REPONAME = "Stock And Sales Statement";
        // The columns match the row cells by position, so the marker column has to stand first:
        // four cells in a row, of which three are shown.
        r->COLUMNLIST = list_of(rt::Array{report_column("SPECIALROW", "Special Row", "C", 5, 1, 0),
                                          report_column("PCODE", "Code", "C", 6, 1, 1),
                                          report_column("PNAME", "Product Name", "C", 30, 1, 2),
                                          report_column("CLQTY", "Closing Qty", "N", 10, 2, 3)});
        // The first cell tells the row kinds apart: "RC" is the heading, "RLH" the rule, "C" the
        // column captions and "D" data. The heading's other cells are empty because its text comes
        // from the property list.
        r->GRIDDATALIST = list_of(rt::Array{row({"RC", "", "", ""}), row({"RLH", "----", "----", "----"}),
                                            row({"C", "Code", "Product Name", "Closing Qty"}),
                                            row({"D", "P01", "PARACIP 500 TAB", "        12"}),
                                            row({"D", " 7", "B-COMPLEX CAP", "         3"})});
        rt::Array heading{Value(rt::Array{Value("STOCK AND SALES STATEMENT OF KOLKATA DEPOT"), Value(46), Value(3),
                                          Value("FONTNORMAL"_sym)})};
        // Holds one entry for each of the five data rows, in the same order. Only the heading and
        // the rule carry properties; the other three entries are empty, so a row added above needs
        // an entry here too.
        r->GRIDPROPERTYLIST = list_of(rt::Array{Value(heading), Value(rt::Array{Value(rt::Array{Value(4), Value(false)})}),
                                                Value(), Value(), Value()});
        return r;
    }
};

TEST_F(GridWindowOnQt, ShowsTheRowsWithBandsAndItsButtonsWhole) {
    for (gui::Size s : {gui::Size{1024, 768}, gui::Size{1280, 1024}}) {
        SCOPED_TRACE(s.width);
        screen(s.width, s.height);
        auto rep = report();
        auto w = rt::ref_cast<GRIDWINDOW>(rt::create("GRIDWINDOW"_sym, {Value(), Value(), Value(), Value(rep)}));
        // Ends the test here if the cast gave no window, before SHOW is sent through the
        // reference.
        ASSERT_TRUE(w);
        w->SHOW({Value(), Value(false)});
        on_loop([&] {
            EXPECT_TRUE(qtgui::widget_visible(*w));
            EXPECT_LE(w->size().width, s.width);
            EXPECT_LE(w->size().height, s.height);
            gui::BBROWSER* g = w->grid();
            // Inside the lambda a failed ASSERT leaves only the lambda, so on_loop still quits the
            // loop and the window is still destroyed below.
            ASSERT_NE(g, nullptr);
            EXPECT_TRUE(qtgui::widget_visible(*g));
            auto texts = qtgui::grid_texts(*g);
            ASSERT_GE(texts.size(), 5u);
            // Guards the indexes used below, which count visible columns: 0 is the code, 1 the
            // product name and 2 the quantity.
            ASSERT_EQ(texts[0].size(), 3u);  // the marker column is not shown
            EXPECT_EQ(texts[0][0], "STOCK AND SALES STATEMENT OF KOLKATA DEPOT");
            // The band's text sits in its first cell alone, with the cells it covers left empty.
            EXPECT_EQ(texts[0][1], "");
            EXPECT_EQ(texts[1][0], "----");
            // Trimmed on the right, so blanks that fill a cell up to its column length do not
            // matter.
            EXPECT_EQ(rt::rtrim(texts[2][1]), "Product Name");
            EXPECT_EQ(rt::rtrim(texts[3][1]), "PARACIP 500 TAB");
            // The heading's band runs over every column; a data row's first
            // cell is one column wide.
            const gui::Rect band = qtgui::grid_cell_rect(*g, 0, 0);
            // Row 3 is the first data row, after heading, rule and captions.
            const gui::Rect cell = qtgui::grid_cell_rect(*g, 3, 0);
            const gui::Rect last = qtgui::grid_cell_rect(*g, 3, 2);
            EXPECT_GT(band.width, cell.width);
            // Compares right edges, which also holds for a grid that does not start at 0. With
            // columns of 60, 200 and 80 from x = 10, both sides give 350.
            EXPECT_EQ(band.x + band.width, last.x + last.width);
            // Every button's caption shows whole inside the window.
            const gui::Size client = qtgui::widget_size(*w);
            for (gui::Element* c : w->control_container()->children()) {
                // The container also holds the grid, which has no caption to measure, so only push
                // buttons are checked.
                if (!dynamic_cast<gui::PUSHBUTTON*>(c)) continue;
                const gui::Rect r = qtgui::widget_rect(*c);
                const gui::Size need = qtgui::widget_text_size(*c);
                EXPECT_LE(need.width, r.width) << c->caption();
                EXPECT_LE(r.x + r.width, client.width) << c->caption();
                EXPECT_LE(r.y + r.height, client.height) << c->caption();
            }
        });
        // Sent after the loop has stopped, so the window is gone before the next screen size is
        // set and its own window is made.
        rt::send(*w, "DESTROY"_sym);
    }
}

}  // namespace
