// The grid printing report over a grid of a distributor's stock rows: the
// columns preselected while they fit, the page width and pitch chosen from
// the printed width, the condition heading texts, and the rows the
// conditions let through.
#include "reports/windows/gridprint.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>

#include "platform/gui/grid.h"
#include "platform/gui/gridserver.h"
#include "platform/gui/robot.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/settings.h"
#include "reports/windows/register.h"
#include "ui/boxes.h"
#include "ui/framework/dialogwin.h"
#include "ui/grid/names.cls.h"
#include "ui/windecl.h"
#include "util/testkit.h"

namespace grc = names::ui_grid::cls;

using gui::test::Match;
using rt::Value;

// A window holding one grid.
class GRIDPRINTHOST : public ui::TBDIALOGWINDOW {
    RT_CLASS(GRIDPRINTHOST)
public:
    rt::Value INIT(rt::Args a) override {
        begin(kWindow, a, false);
        finish(kWindow, a);
        return rt::Value();
    }
    static constexpr ui::ControlDecl kControls[] = {
        {100, "ODCBROWSER", &grc::TBBROWSER, gui::ControlKind::Custom, "", {5, 5, 300, 100}, 0, "Browser"},
    };
    static constexpr ui::WindowDecl kWindow{"GridPrintHost", {0, 0, 310, 110}, "Stock Statement", {"MS Shell Dlg", 8},
                                            kControls};
};

const rt::Class& GRIDPRINTHOST::static_class() {
    static const rt::Class& c =
        ui::window_class<GRIDPRINTHOST>("GRIDPRINTHOST", ui::TBDIALOGWINDOW::static_class(), kWindow).build();
    return c;
}

namespace {

Value field(const char* name, const char* type, int len, int dec) {
    return Value(rt::Array{Value(name), Value(type), Value(len), Value(dec)});
}

class GridPrintTest : public ::testing::Test {
protected:
    rt::SettingsScope settings_scope;
    std::unique_ptr<gui::test::Robot> robot;
    std::unique_ptr<ui::WindowBoxes> boxes;
    rt::Ref<rt::Object> host;
    Value grid;

    void SetUp() override {
        rt::register_library();
        reports_windows::register_classes();
        (void)GRIDPRINTHOST::static_class();
        robot = std::make_unique<gui::test::Robot>();
        boxes = std::make_unique<ui::WindowBoxes>();
        host = rt::create("GRIDPRINTHOST"_sym, {Value()});
        Value server(rt::create("MRWLBARRAYSERVER"_sym,
                                {Value(rt::Array{field("PCODE", "C", 6, 0), field("PNAME", "C", 20, 0),
                                                 field("CLQTY", "N", 8, 0), field("INSTOCK", "L", 1, 0)})}));
        struct R {
            const char* code;
            const char* name;
            int qty;
            bool in_stock;
        };
        for (R r : {R{"P01", "PARACIP 500 TAB", 12, true}, R{"", "CROCIN SYP 60ML", 3, false},
                    R{"B7", "B-COMPLEX CAP", 25, true}, R{"P02", "PARACIP 650 TAB", 15, true}})
            rt::send(server, "APPEND"_sym, {Value(rt::Array{Value(r.code), Value(r.name), Value(r.qty), Value(r.in_stock)})});
        grid = ui::control(*host, "ODCBROWSER"_sym);
        rt::Array cols;
        for (auto [cap, f, w] : {std::tuple{"Code", "PCODE", 6}, std::tuple{"Product Name", "PNAME", 20},
                                 std::tuple{"Closing Qty", "CLQTY", 8}, std::tuple{"In Stock", "INSTOCK", 1}})
            cols.add(Value(rt::Array{Value(cap), Value(rt::Symbol(f)), Value(w)}));
        rt::send(grid, "USEWITHFS"_sym, {server, Value(), Value(), Value(), Value(cols)});
        rt::send(server, "GOTOP"_sym);
    }
    void TearDown() override {
        host = nullptr;
        boxes.reset();
        robot.reset();
    }
    rt::Ref<TBBROWSERPRINT> report() {
        rt::Ref<TBBROWSERPRINT> r(new TBBROWSERPRINT);
        for (Value* l : {&r->COLUMNLIST, &r->GRIDDATALIST, &r->GRIDPROPERTYLIST}) *l = Value(rt::create("TBARRAY"_sym));
        rt::send(*r, "CLEARCOLUMNLIST"_sym);  // the marker column first, as in every run
        r->OTBBROWSER = grid;
        r->NCOLS = 4;
        r->PAGEWIDTH = 6;
        r->INITPRINTABLECOLS();
        return r;
    }
};

TEST_F(GridPrintTest, ColumnsArePreselectedWhileTheyFit) {
    auto r = report();
    ASSERT_EQ(r->PRINTABLECOLS.size(), 4u);
    const rt::Array qty = r->PRINTABLECOLS.get(3).array_value();
    EXPECT_EQ(rt::string_or_empty(qty.get(1)), "Closing Qty");
    EXPECT_TRUE(rt::is_true(qty.get(2)));
    EXPECT_EQ(rt::string_or_empty(qty.get(3)), "N");
    EXPECT_EQ(qty.get(4).number_value(), 11);  // the caption is wider than the data
    // A running width that starts near the limit leaves the later columns out.
    r->PAGEWIDTH = 240;
    r->INITPRINTABLECOLS();
    std::vector<bool> chosen;
    for (const Value& e : r->PRINTABLECOLS) chosen.push_back(rt::is_true(e.array_value().get(2)));
    EXPECT_EQ(chosen, (std::vector<bool>{true, true, false, false}));
}

TEST_F(GridPrintTest, PrintedWidthChoosesPageWidthAndPitch) {
    struct Case {
        int width;
        int32_t page;
        bool compress, elite;
    };
    // Above 161 the page is as wide as the compressed columns: 200 / 1.7
    // makes 117 and a part, which the column list's own reset of the print
    // widths rounds up to 118.
    for (Case c : {Case{79, 79, false, false}, Case{94, 79, false, true}, Case{95, 79, true, false},
                   Case{161, 79, true, true}, Case{200, 118, true, false}, Case{300, 147, true, true}}) {
        SCOPED_TRACE(c.width);
        auto r = report();
        rt::send(*r, "ADDCOLUMN"_sym,
                 // The column takes one blank after it.
                 {Value("WIDE"_sym), Value("Wide"), Value(rt::create("CHARACTERFS"_sym, {Value(c.width - 1)})), Value(),
                  Value(1), Value("FONTNORMAL"_sym), Value(), Value(true), Value(false)});
        r->SETFONT();
        EXPECT_EQ(r->PAGEWIDTH, c.page);
        EXPECT_EQ(rt::is_true(rt::access(*r, "COLCOMPRESS"_sym)), c.compress);
        EXPECT_EQ(rt::is_true(rt::access(*r, "COLELITE"_sym)), c.elite);
    }
}

TEST_F(GridPrintTest, ConditionsMakeHeadingLinesAndNarrowTheRows) {
    auto r = report();
    r->PAGEWIDTH = 79;
    auto set = [&](size_t j, Value from, Value upto) {
        rt::Array e = r->PRINTABLECOLS.get(j).array_value();
        e.at(6) = from;
        e.at(7) = upto;
    };
    set(3, Value(10), Value(20));
    set(4, Value(true), Value());
    r->ADDCONDITIONS();
    EXPECT_EQ(r->TOTCOND, 2);
    ASSERT_EQ(r->ACONDLINES.size(), 1u);
    EXPECT_EQ(rt::string_or_empty(r->ACONDLINES.get(1)), "For Closing Qty >= 10 and  <= 20In Stock = .T.");
    EXPECT_FALSE(r->LPRINTLINE);
    auto* g = dynamic_cast<gui::BBROWSER*>(grid.object_value());
    gui::GridServer* s = g->server();
    std::vector<int> passed;
    for (s->go_to(1); !s->eof(); s->skip(1))
        if (r->CHECKCONDITION()) passed.push_back(s->recno());
    EXPECT_EQ(passed, (std::vector<int>{1, 4}));  // 3 is too few, 25 too many
    // Equal bounds read as one; an upper bound alone.
    set(3, Value(12), Value(12));
    set(4, Value(), Value());
    r->ADDCONDITIONS();
    EXPECT_EQ(rt::string_or_empty(r->ACONDLINES.get(1)), "For Closing Qty = 12");
    set(3, Value(), Value(12));
    r->ADDCONDITIONS();
    EXPECT_EQ(rt::string_or_empty(r->ACONDLINES.get(1)), "For Closing Qty <= 12");
    // No condition, no heading line.
    set(3, Value(), Value());
    r->ADDCONDITIONS();
    EXPECT_TRUE(r->ACONDLINES.empty());
}

}  // namespace

namespace {

// The whole run: the parameter window with the serial number and the
// first record asked for, a condition set in its dialog, the output to a
// file.
TEST_F(GridPrintTest, PrintsTheRowsThatMeetTheConditionsWithSerialNumbers) {
    // The report engine's parts that this run reaches, as the engine's
    // own tests name them.
    rt::Ref<TBWINREPORT> probe(new TBWINREPORT);
    for (const char* part : {"LINEHEIGHT", "ONFILE", "PRINTHEADING", "QOUTCOLS", "PRINTOFF"})
        if (!rt::is_method(*probe, rt::Symbol(part)) && !rt::is_access(*probe, rt::Symbol(part)))
            GTEST_SKIP() << "the report engine's " << part << " is missing";
    testkit::TempDir dir;
    rt::settings().default_dir = dir.win();
    rt::send(grid, "SKIP"_sym, {Value(2)});  // the grid stands on the third row
    robot->on_modal(Match::cls("PARAMETERWINDOW").caption("Stock Statement"), [&](gui::test::Dialog& d) {
        d.click("LPRINTSNO");
        d.click("LGOTOP");
        d.click("SETCONDITIONS");
        d.click("ZZONFILE");
        rt::send(d.window(), "PUSHOKBUTTON"_sym);
    });
    robot->on_modal(Match::cls("SETCONDITIONWINDOW"), [&](gui::test::Dialog& d) {
        d.select("COLUMNLIST", "Closing Qty");
        d.click("APPLY1");
        d.set("VAL1", "10");
        d.click("PRINTTOTAL");
        d.click("PBSAVE");
        d.click("PBEXIT");
    });
    robot->answer_save_file(dir.win() + "STOCK.PRN");
    // The run says where it wrote the file.
    std::string told;
    robot->on_modal(Match::cls("TBINFOBOX"), [&](gui::test::Dialog& d) {
        for (const auto& c : d.window().controls()) told += c->caption();
        d.click("PBYES");
    });
    rt::Ref<rt::Object> r = rt::create("TBBROWSERPRINT"_sym, {Value(), Value(true), Value(true)});
    rt::send(*r, "EXPOSE"_sym, {grid, Value("Stock Statement")});
    EXPECT_TRUE(robot->all_expectations_met());
    EXPECT_NE(told.find("The report was written to " + dir.win() + "STOCK.PRN."), std::string::npos) << told;
    std::ifstream in(dir.file("STOCK.PRN"), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("For Closing Qty >= 10"), std::string::npos) << text;
    EXPECT_EQ(text.find("CROCIN"), std::string::npos) << text;
    const size_t first = text.find("PARACIP 500 TAB"), second = text.find("B-COMPLEX CAP"), third = text.find("PARACIP 650 TAB");
    ASSERT_NE(first, std::string::npos) << text;
    ASSERT_NE(second, std::string::npos) << text;
    ASSERT_NE(third, std::string::npos) << text;
    EXPECT_LT(first, second);
    EXPECT_LT(second, third);
    // The serial numbers count the printed rows; the total of the
    // quantities closes them, captioned in the first grid column.
    EXPECT_NE(text.find("    1 P01    PARACIP 500 TAB"), std::string::npos) << text;
    EXPECT_NE(text.find("    2 B7     B-COMPLEX CAP"), std::string::npos) << text;
    EXPECT_NE(text.find("    3 P02    PARACIP 650 TAB"), std::string::npos) << text;
    const size_t total = text.find("Total");
    ASSERT_NE(total, std::string::npos) << text;
    EXPECT_GT(total, third);
    const std::string total_line = text.substr(total, text.find("\r\n", total) - total);
    EXPECT_NE(total_line.find("52"), std::string::npos) << total_line;
    // The grid stands where it stood.
    auto* g = dynamic_cast<gui::BBROWSER*>(grid.object_value());
    EXPECT_EQ(g->server()->recno(), 3);
}

}  // namespace
