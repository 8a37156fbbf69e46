// The chart front end: rows collected from a report, the record and value
// choices, and the checks that keep a chart within what the chart window
// draws, each with its message.
#include "reports/tbgraph.h"

#include <gtest/gtest.h>

#include "platform/runtime/convert.h"
#include "platform/runtime/ops.h"
#include "reports/register.h"
#include "reports/runwindows.h"
#include "util/testkit.h"

using rt::Value;

namespace {

Value arr(std::initializer_list<Value> l) { return Value(rt::Array(l)); }

// Boxes recorded; the selection dialog leaves the ticks given by `ticks`
// (one flag per entry) when set.
struct Screen : testkit::BoxLog {
    std::vector<bool> ticks;
    std::vector<std::string> asked;
    std::vector<Value> owners;
    // Records who asked and with what caption, then writes the flags into the second element of
    // the entries. The entries are reached through the list the front end passed, so it sees the
    // new ticks. With fewer flags than entries the remaining entries keep their ticks, and with no
    // flags nothing changes.
    bool select_rows(const Value& owner, const rt::Array&, const rt::Array& rows, const std::string& caption, int,
                     int) override {
        asked.push_back(caption);
        owners.push_back(owner);
        for (size_t i = 0; i < ticks.size() && i < rows.size(); ++i)
            rows.get(i + 1).array_value().at(2) = Value(static_cast<bool>(ticks[i]));
        return true;
    }
};

class ChartFrontEnd : public testkit::UtilTest {
protected:
    Screen screen;
    rt::Ref<TBGRAPH> g;

    // The classes have to be registered before a test runs, because the tests create TBGRAPH by
    // its name.
    void SetUp() override {
        UtilTest::SetUp();
        reports::register_classes();
    }
    void TearDown() override {
        // Takes out hooks a test has installed, so that they do not answer requests of the next
        // test.
        reports::set_run_windows({});
        UtilTest::TearDown();
    }
    // A front end over n records ("ASPIRIN 1" ...) of m series ("Qty1" ...),
    // record i's value j being i * 10 + j.
    void make(size_t n, size_t m, const char* type = "C", Value names = arr({Value("Product")})) {
        rt::Array series;
        for (size_t j = 1; j <= m; ++j) series.add(arr({Value("Qty" + std::to_string(j)), Value(true)}));
        // The arguments are in INIT's order: owner, caption, series, caption names, unit. The NIL
        // owner is enough here because the boxes are recorded.
        g = rt::ref_cast<TBGRAPH>(
            rt::create("TBGRAPH"_sym, {Value(), Value("Sales Graph"), Value(series), names, Value("Strips")}));
        for (size_t i = 1; i <= n; ++i) {
            rt::Array v;
            for (size_t j = 1; j <= m; ++j) v.add(Value(static_cast<double>(i * 10 + j)));
            g->ADDDATAINGRAPH({Value("ASPIRIN " + std::to_string(i)), Value(v)});
        }
        // SHOW is what builds the choice lists the later steps need. With n = 0 it stops at its
        // error box and leaves them empty, so a test that adds its own rows calls SHOW again.
        g->SHOW({});
        // Set after SHOW, in place of an answer from the options window. Both members are set
        // because the limits read only SYMDRAWTYPE.
        g->GRAPHOPT = type;
        g->SYMDRAWTYPE = reports::chart_type_of(type);
    }
    // Gives "caption: text" of the newest box, or an empty string when none was shown, which the
    // limit cases use to mean that the chart was not refused.
    std::string last_box() const { return screen.boxes.empty() ? "" : screen.boxes.back().caption + ": " + screen.boxes.back().text; }
};

TEST_F(ChartFrontEnd, RowsTakeOneValuePerSeries) {
    g = rt::ref_cast<TBGRAPH>(rt::create("TBGRAPH"_sym, {Value(), Value(), arr({arr({Value("Qty"), Value(true)}),
                                                                              arr({Value("Amount"), Value(true)})})}));
    // The caption was passed as NIL and counts as not given, so the default stands.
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

// The two halves fail SHOW's test for different reasons: first a series without rows, then a row
// whose value list is empty because there are no series.
TEST_F(ChartFrontEnd, NoChartWithoutRowsOrValues) {
    g = rt::ref_cast<TBGRAPH>(rt::create("TBGRAPH"_sym, {Value(), Value(), arr({arr({Value("Qty"), Value(true)})})}));
    g->SHOW({});
    EXPECT_EQ(last_box(), "Error: Graph is not possible for this data.");
    // The refusal comes before the choice lists are built, so a later SHOW with data can still
    // fill them.
    EXPECT_TRUE(g->AROWCHOICES.empty());
    g = rt::ref_cast<TBGRAPH>(rt::create("TBGRAPH"_sym, {Value(), Value(), arr({})}));
    g->ADDDATAINGRAPH({Value("A"), arr({})});
    // Both halves expect the same text, so the first box is removed to keep it from satisfying the
    // second check.
    screen.boxes.clear();
    g->SHOW({});
    EXPECT_EQ(last_box(), "Error: Graph is not possible for this data.");
}

TEST_F(ChartFrontEnd, ChoicesNameTheRecordsAndSurviveTheNextShow) {
    // No records are made here, so the choice lists are still empty when the two rows below are
    // added and the next SHOW builds them from those rows.
    make(0, 2, "C", arr({Value("Month"), Value("Year")}));
    g->ADDDATAINGRAPH({arr({Value("JAN"), Value("08")}), arr({Value(1), Value(2)})});
    g->ADDDATAINGRAPH({arr({Value("FEB"), Value("08")}), arr({Value(3), Value(-4)})});
    g->SHOW({});
    ASSERT_EQ(g->AROWCHOICES.size(), 2u);
    EXPECT_EQ(rt::string_or_text(g->AROWCHOICES.get(1).array_value().get(1)), "JAN,08");
    // Leaves only FEB ticked among the records, and the next flags leave only Qty1 among the
    // series. What remains is the single value 3.
    screen.ticks = {false, true};
    g->SELECTRECORD({});
    screen.ticks = {true, false};
    g->SELECTVALUES({});
    // Two caption names are joined into the record dialog's caption and followed by "Wise"; the
    // values dialog has a fixed caption.
    EXPECT_EQ(screen.asked, (std::vector<std::string>{"Select Month Year Wise", "Select values."}));
    g->GRAPHOPT = "P";
    g->SYMDRAWTYPE = reports::chart_type_of("P");
    g->SHOW({});  // the choices stay
    EXPECT_FALSE(rt::is_true(g->AROWCHOICES.get(1).array_value().get(2)));
    EXPECT_EQ(g->GRAPHOPT, "P");
    // The chart gets the ticked record with its ticked value only; the
    // unticked negative value does not stop the pie.
    screen.boxes.clear();
    // One record by one value passes the pie's limits. The -4 under Qty2 is unticked and must not
    // be looked at.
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

// The cases sit on both sides of each limit: 250 and 260 items for any chart, 20 and 21 for a pie.
// The 2 by 2 pie has only 4 items, so it can fail only for varying both ways, and the line chart
// needs two records however many values it has.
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
        // Each case gets a new front end, so no ticks or type carry over from the one before.
        make(c.records, c.values, c.type);
        // SHOW may have put up boxes of its own inside make; only those of the chart call count.
        screen.boxes.clear();
        g->SHOWGRAPHWINDOW({});
        EXPECT_EQ(last_box(), c.refusal) << c.records << "x" << c.values << " " << c.type;
        // Holds for refused cases too, because the rows are collected before the limits are
        // tested.
        EXPECT_EQ(g->ASELECTEDROWS.size(), c.records);
    }
}

TEST_F(ChartFrontEnd, NothingTickedIsRefused) {
    make(3, 1);
    // One flag for each of the three records. The series stays ticked, so it is the record list
    // that causes the refusal.
    screen.ticks = {false, false, false};
    g->SELECTRECORD({});
    EXPECT_FALSE(rt::is_true(g->SHOWGRAPHWINDOW({})));
    EXPECT_EQ(last_box(), "Message: No item Selected.");
    // The list itself is left as it was.
    rt::Array list{arr({Value("A"), Value(false)})};
    EXPECT_TRUE(reports::REMOVE_UNSELECTED(list).empty());
    EXPECT_EQ(list.size(), 1u);
}

// The options window's request and its answer, as the report windows
// answer it: the window's choice is what the chart then shows and what the
// next SHOW offers.
struct Asked {
    std::vector<reports::GraphOptions> asked;
    std::vector<reports::ChartRequest> charts;
    std::function<void(reports::GraphOptions&)> answer;
};
// The hooks capture nothing and find the running test's record through this pointer.
Asked* asked_now = nullptr;

TEST_F(ChartFrontEnd, TheOptionsWindowsChoiceIsWhatTheChartShows) {
    Asked a;
    asked_now = &a;
    reports::set_run_windows({.chart_window =
                                  [](const reports::ChartRequest& c) {
                                      asked_now->charts.push_back(c);
                                      // NIL stands for no chart window: the request is recorded,
                                      // and SHOWGRAPHWINDOW returns false without sending SHOW.
                                      return Value();
                                  },
                              .graph_options =
                                  [](reports::GraphOptions& ask) {
                                      // Copied before the answer changes it, so the record shows
                                      // what the front end offered.
                                      asked_now->asked.push_back(ask);
                                      if (asked_now->answer) asked_now->answer(ask);
                                  }});
    // The Exit case fills in a type and switches that differ from the defaults, to show that they
    // are ignored when taken is false.
    struct Case {
        const char* what;
        bool taken, chart;
        const char* type;
        bool caption1, caption2;
        // What the front end holds after it, and the chart asked for.
        const char* kept_type;
        bool kept1, kept2;
        const char* drawn;  // "" when no chart
    } cases[] = {
        {"Ok", true, true, "B", false, false, "B", false, false, "DRAWBAR"},
        {"Alt+O: taken, no chart", true, false, "L", true, false, "L", true, false, ""},
        {"Exit", false, false, "P", false, false, "C", true, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        make(0, 2, "C", arr({Value("Month"), Value("Year")}));
        g->ADDDATAINGRAPH({arr({Value("JAN"), Value("08")}), arr({Value(1), Value(2)})});
        g->ADDDATAINGRAPH({arr({Value("FEB"), Value("08")}), arr({Value(3), Value(4)})});
        // Clears the previous case's record and answer. The hooks keep working, since asked_now
        // points at the same object.
        a = Asked{};
        a.answer = [&](reports::GraphOptions& ask) {
            ask.taken = c.taken;
            ask.chart = c.chart;
            ask.type = c.type;
            ask.row_caption1 = c.caption1;
            ask.row_caption2 = c.caption2;
        };
        g->SHOW({});
        ASSERT_EQ(a.asked.size(), 1u);
        // These are the offers made before the answer: column type and both switches on, whichever
        // case is running.
        const reports::GraphOptions& q = a.asked[0];
        EXPECT_EQ(q.caption1, "Month");
        EXPECT_EQ(q.caption2.value_or("-"), "Year");
        EXPECT_EQ(q.records, "Month");
        EXPECT_EQ(q.type, "C");
        EXPECT_TRUE(q.row_caption1 && q.row_caption2);
        EXPECT_EQ(g->GRAPHOPT, c.kept_type);
        EXPECT_EQ(g->SYMDRAWTYPE, reports::chart_type_of(c.kept_type));
        EXPECT_EQ(g->LSHOWROWCAPTION1, c.kept1);
        EXPECT_EQ(g->LSHOWROWCAPTION2, c.kept2);
        ASSERT_EQ(a.charts.size(), std::string(c.drawn).empty() ? 0u : 1u);
        if (a.charts.empty()) continue;
        EXPECT_EQ(a.charts[0].draw_type, rt::Symbol(c.drawn));
        EXPECT_EQ(a.charts[0].row_caption1, c.kept1);
        EXPECT_EQ(a.charts[0].row_caption2, c.kept2);
        EXPECT_EQ(a.charts[0].rows.size(), 2u);
    }

    // The next SHOW offers the choice taken before; one caption name asks
    // for one caption's switch, and its window's "&Values" button narrows
    // the series charted through the front end's list, shown over the
    // window while it is open.
    make(0, 2, "C", arr({Value("Product")}));
    g->ADDDATAINGRAPH({Value("ASPIRIN"), arr({Value(1), Value(2)})});
    a = Asked{};
    // The front end only stores this value and passes it on as the dialog's owner, so any value
    // that can be recognised again will do.
    const Value window(rt::Array{Value("the options window")});
    a.answer = [&](reports::GraphOptions& ask) {
        ask.window(window);
        // Two flags for two series: Qty1 is dropped and Qty2 stays. The ticks are changed while
        // the request is still running, and the chart opened afterwards has to use them.
        screen.ticks = {false, true};
        ask.choose_values();
        // Reports the window as closed, after which PARAMWINDOW must be NIL.
        ask.window(Value());
        ask.taken = ask.chart = true;
        ask.type = "P";
        // This switch was not offered, because caption2 is unset, so the change must not reach
        // LSHOWROWCAPTION2.
        ask.row_caption2 = false;
    };
    g->SHOW({});
    ASSERT_EQ(a.asked.size(), 1u);
    EXPECT_FALSE(a.asked[0].caption2.has_value());
    EXPECT_EQ(a.asked[0].records, "Product");
    EXPECT_EQ(screen.asked, std::vector<std::string>{"Select values."});
    ASSERT_EQ(screen.owners.size(), 1u);
    EXPECT_TRUE(rt::exact_equal(screen.owners[0], window));
    EXPECT_TRUE(g->PARAMWINDOW.is_nil());
    EXPECT_TRUE(g->LSHOWROWCAPTION2) << "a switch not asked stays";
    ASSERT_EQ(a.charts.size(), 1u);
    EXPECT_EQ(a.charts[0].draw_type, "DRAWPIE"_sym);
    ASSERT_EQ(a.charts[0].values.size(), 1u);
    EXPECT_EQ(rt::string_or_text(a.charts[0].values.get(1).array_value().get(1)), "Qty2");
    // Without an answer the request comes back with nothing taken, so the second record shows what
    // the first SHOW stored.
    a.answer = nullptr;
    g->SHOW({});
    ASSERT_EQ(a.asked.size(), 2u);
    EXPECT_EQ(a.asked[1].type, "P");
    // The hooks stay installed until TearDown, while the record they point at ends with this test.
    asked_now = nullptr;
}

}  // namespace
