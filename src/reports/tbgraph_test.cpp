// The chart front end: rows collected from a report, the record and value
// choices, and the checks that keep a chart within what the chart window
// draws, each with its message.
#include "reports/tbgraph.h"

#include <gtest/gtest.h>

#include "platform/runtime/convert.h"
#include "reports/register.h"
#include "util/testkit.h"

using rt::Value;

namespace {

Value arr(std::initializer_list<Value> l) { return Value(rt::Array(l)); }

// Boxes recorded; the selection dialog leaves the ticks given by `ticks`
// (one flag per entry) when set.
struct Screen : testkit::BoxLog {
    std::vector<bool> ticks;
    std::vector<std::string> asked;
    bool select_rows(const Value&, const rt::Array&, const rt::Array& rows, const std::string& caption, int,
                     int) override {
        asked.push_back(caption);
        for (size_t i = 0; i < ticks.size() && i < rows.size(); ++i)
            rows.get(i + 1).array_value().at(2) = Value(static_cast<bool>(ticks[i]));
        return true;
    }
};

class ChartFrontEnd : public testkit::UtilTest {
protected:
    Screen screen;
    rt::Ref<TBGRAPH> g;

    void SetUp() override {
        UtilTest::SetUp();
        reports::register_classes();
    }
    // A front end over n records ("ASPIRIN 1" ...) of m series ("Qty1" ...),
    // record i's value j being i * 10 + j.
    void make(size_t n, size_t m, const char* type = "C", Value names = arr({Value("Product")})) {
        rt::Array series;
        for (size_t j = 1; j <= m; ++j) series.add(arr({Value("Qty" + std::to_string(j)), Value(true)}));
        g = rt::ref_cast<TBGRAPH>(
            rt::create("TBGRAPH"_sym, {Value(), Value("Sales Graph"), Value(series), names, Value("Strips")}));
        for (size_t i = 1; i <= n; ++i) {
            rt::Array v;
            for (size_t j = 1; j <= m; ++j) v.add(Value(static_cast<double>(i * 10 + j)));
            g->ADDDATAINGRAPH({Value("ASPIRIN " + std::to_string(i)), Value(v)});
        }
        g->SHOW({});
        g->GRAPHOPT = type;
        g->SYMDRAWTYPE = reports::chart_type_of(type);
    }
    std::string last_box() const { return screen.boxes.empty() ? "" : screen.boxes.back().caption + ": " + screen.boxes.back().text; }
};

TEST_F(ChartFrontEnd, RowsTakeOneValuePerSeries) {
    g = rt::ref_cast<TBGRAPH>(rt::create("TBGRAPH"_sym, {Value(), Value(), arr({arr({Value("Qty"), Value(true)}),
                                                                              arr({Value("Amount"), Value(true)})})}));
    EXPECT_EQ(g->CGRAPHCAPTION, "Graph");
    EXPECT_EQ(g->CUNIT, "Unit");
    EXPECT_EQ(rt::string_or_text(g->ACAPTIONNAMES.get(1)), "Unit");
    EXPECT_EQ(g->SYMDRAWTYPE, "DRAWCOLUMN"_sym);
    g->ADDDATAINGRAPH({Value("A"), arr({Value(1), Value(2), Value(3)})});  // cut to two
    g->ADDDATAINGRAPH({arr({Value("B"), Value("08")}), arr({Value(4)})});   // padded with NIL
    g->ADDDATAINGRAPH({Value("C"), Value(5)});                               // one value, two series: ignored
    ASSERT_EQ(g->ADATAROWS.size(), 2u);
    rt::Array first = g->ADATAROWS.get(1).array_value();
    EXPECT_EQ(first.get(2).array_value().size(), 2u);
    rt::Array second = g->ADATAROWS.get(2).array_value();
    EXPECT_EQ(second.get(2).array_value().size(), 2u);
    EXPECT_TRUE(second.get(2).array_value().get(2).is_nil());
    // A single value is taken when there is one series.
    g = rt::ref_cast<TBGRAPH>(rt::create("TBGRAPH"_sym, {Value(), Value(), Value("Qty")}));
    g->ADDDATAINGRAPH({Value("C"), Value(5)});
    ASSERT_EQ(g->ADATAROWS.size(), 1u);
    EXPECT_EQ(g->ADATAROWS.get(1).array_value().get(2).array_value().get(1).number_value(), 5);
}

TEST_F(ChartFrontEnd, NoChartWithoutRowsOrValues) {
    g = rt::ref_cast<TBGRAPH>(rt::create("TBGRAPH"_sym, {Value(), Value(), arr({arr({Value("Qty"), Value(true)})})}));
    g->SHOW({});
    EXPECT_EQ(last_box(), "Error: Graph is not possible for this data.");
    EXPECT_TRUE(g->AROWCHOICES.empty());
    g = rt::ref_cast<TBGRAPH>(rt::create("TBGRAPH"_sym, {Value(), Value(), arr({})}));
    g->ADDDATAINGRAPH({Value("A"), arr({})});
    screen.boxes.clear();
    g->SHOW({});
    EXPECT_EQ(last_box(), "Error: Graph is not possible for this data.");
}

TEST_F(ChartFrontEnd, ChoicesNameTheRecordsAndSurviveTheNextShow) {
    make(0, 2, "C", arr({Value("Month"), Value("Year")}));
    g->ADDDATAINGRAPH({arr({Value("JAN"), Value("08")}), arr({Value(1), Value(2)})});
    g->ADDDATAINGRAPH({arr({Value("FEB"), Value("08")}), arr({Value(3), Value(-4)})});
    g->SHOW({});
    ASSERT_EQ(g->AROWCHOICES.size(), 2u);
    EXPECT_EQ(rt::string_or_text(g->AROWCHOICES.get(1).array_value().get(1)), "JAN,08");
    screen.ticks = {false, true};
    g->SELECTRECORD({});
    screen.ticks = {true, false};
    g->SELECTVALUES({});
    EXPECT_EQ(screen.asked, (std::vector<std::string>{"Select Month Year Wise", "Select values."}));
    g->GRAPHOPT = "P";
    g->SYMDRAWTYPE = reports::chart_type_of("P");
    g->SHOW({});  // the choices stay
    EXPECT_FALSE(rt::is_true(g->AROWCHOICES.get(1).array_value().get(2)));
    EXPECT_EQ(g->GRAPHOPT, "P");
    // The chart gets the ticked record with its ticked value only; the
    // unticked negative value does not stop the pie.
    screen.boxes.clear();
    g->SHOWGRAPHWINDOW({});
    EXPECT_TRUE(screen.boxes.empty()) << last_box();
    ASSERT_EQ(g->ASELECTEDROWS.size(), 1u);
    rt::Array r = g->ASELECTEDROWS.get(1).array_value();
    EXPECT_EQ(rt::string_or_text(r.get(1).array_value().get(1)), "FEB");
    ASSERT_EQ(r.get(2).array_value().size(), 1u);
    EXPECT_EQ(r.get(2).array_value().get(1).number_value(), 3);
    ASSERT_EQ(g->ASELECTEDVALUES.size(), 1u);
    EXPECT_EQ(rt::string_or_text(g->ASELECTEDVALUES.get(1).array_value().get(1)), "Qty1");
    // The ticked negative value refuses it.
    screen.ticks = {true, true};
    g->SELECTVALUES({});
    g->SHOWGRAPHWINDOW({});
    EXPECT_EQ(last_box(), "Error: Negative data not suitable for Pie Graph.");
}

TEST_F(ChartFrontEnd, LimitsOfEachChartType) {
    struct Case {
        size_t records, values;
        const char* type;
        const char* refusal;  // "" when charted
    } cases[] = {
        {25, 10, "C", ""},
        {26, 10, "B", "Graph: Select less data for Graph"},
        {20, 1, "P", ""},
        {21, 1, "P", "Pie Graph: Select less data for Graph"},
        {2, 2, "P", "Pie Graph: Select single Product or single Values for pie graph."},
        {1, 5, "P", ""},
        {1, 3, "L", "Line Graph: Data not sufficient for Line Graph."},
        {2, 1, "L", ""},
    };
    for (const Case& c : cases) {
        make(c.records, c.values, c.type);
        screen.boxes.clear();
        g->SHOWGRAPHWINDOW({});
        EXPECT_EQ(last_box(), c.refusal) << c.records << "x" << c.values << " " << c.type;
        EXPECT_EQ(g->ASELECTEDROWS.size(), c.records);
    }
}

TEST_F(ChartFrontEnd, NothingTickedIsRefused) {
    make(3, 1);
    screen.ticks = {false, false, false};
    g->SELECTRECORD({});
    EXPECT_FALSE(rt::is_true(g->SHOWGRAPHWINDOW({})));
    EXPECT_EQ(last_box(), "Message: No item Selected.");
    // The list itself is left as it was.
    rt::Array list{arr({Value("A"), Value(false)})};
    EXPECT_TRUE(reports::REMOVE_UNSELECTED(list).empty());
    EXPECT_EQ(list.size(), 1u);
}

}  // namespace
