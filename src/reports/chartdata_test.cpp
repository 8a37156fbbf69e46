// What a chart of report rows shows: the value axis (rounded ends, the
// divisor, all-negative, all-zero and one-record data), the colours, the
// captions under the categories with their groups, the tool tips, and the
// pie's slices, labels, percentages and caption.
#include "reports/chartdata.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace chartdata_test {

using namespace reports::chart;

Row row(std::vector<std::string> captions, std::vector<std::optional<double>> values) {
    return Row{std::move(captions), std::move(values)};
}

Data data(Kind kind, std::vector<std::string> series, std::vector<Row> rows,
          std::vector<std::string> names = {"Product"}, std::string unit = "Box ") {
    Data d;
    d.kind = kind;
    d.series = std::move(series);
    d.rows = std::move(rows);
    d.caption_names = std::move(names);
    d.unit = std::move(unit);
    return d;
}

TEST(ChartScale, EndsOnTheNextStepAboveTheValue) {
    const std::pair<double, double> cases[] = {{0, 10},    {0.5, 10},   {9.5, 10},     {10, 20},      {19.99, 20},
                                               {20, 50},   {70, 100},   {100, 200},    {120, 200},    {499, 500},
                                               {500, 1000}, {45000, 50000}, {2e6, 5e6}};
    for (auto [v, end] : cases) EXPECT_EQ(scale_end(v), end) << v;
}

TEST(ChartScale, RangeCoversBothSignsSymmetricallyAndAllNegativeData) {
    struct Case {
        double max, min;
        Range want;
    } cases[] = {
        {450, 3, {500, 0, 500}},
        {120, -30, {200, -200, 400}},
        {10, -300, {500, -500, 1000}},
        {-5, -70, {0, -100, 100}},
        {0, 0, {0, -10, 10}},  // all zero
    };
    for (const Case& c : cases) {
        Range r = value_range({c.max, c.min, 0});
        EXPECT_EQ(r.max, c.want.max) << c.max << " " << c.min;
        EXPECT_EQ(r.min, c.want.min) << c.max << " " << c.min;
        EXPECT_EQ(r.range, c.want.range) << c.max << " " << c.min;
    }
    for (auto [v, k] : std::vector<std::pair<double, int64_t>>{{50, 1}, {99, 1}, {100, 10}, {999, 10}, {50000, 1000}})
        EXPECT_EQ(scale_divisor(v), k) << v;
    // Beyond what a whole number holds: the largest power of ten that fits,
    // not an overflow.
    EXPECT_EQ(scale_divisor(5e22), 1000000000000000000);
    EXPECT_EQ(scale_divisor(std::nan("")), 1);
}

TEST(ChartScale, ExtremesLeaveEmptyValuesOut) {
    // Zero and missing values count in nothing; all-empty data keep the
    // first value.
    Extremes e = extremes(data(Kind::Column, {"Qty"}, {row({"A"}, {0}), row({"B"}, {7}), row({"C"}, {std::nullopt}),
                                                      row({"D"}, {-2})}));
    EXPECT_EQ(e.max, 7);
    EXPECT_EQ(e.min, -2);
    EXPECT_EQ(e.total, 5);
    e = extremes(data(Kind::Column, {"Qty"}, {row({"A"}, {0}), row({"B"}, {0})}));
    EXPECT_EQ(e.max, 0);
    EXPECT_EQ(e.min, 0);
}

TEST(ChartColours, LightDistinctAndTheSameEachTime) {
    std::vector<gui::ColorRef> c = series_colors(12);
    ASSERT_EQ(c.size(), 12u);
    EXPECT_EQ(c, series_colors(12));
    EXPECT_EQ(std::set<gui::ColorRef>(c.begin(), c.end()).size(), 12u);
    for (gui::ColorRef x : c)
        for (int shift : {0, 8, 16}) {
            const int part = static_cast<int>((x >> shift) & 0xFF);
            EXPECT_GE(part, 100);
            EXPECT_LE(part, 254);
        }
}

TEST(ChartBuild, ColumnChartDividesTheAxisAndNamesTheDivisor) {
    Data d = data(Kind::Column, {"Qty", "Free Qty"},
                  {row({"JAN"}, {45000, 150}), row({"FEB"}, {0, 20}), row({"MAR"}, {12000, std::nullopt})});
    gui::ChartSpec c = build(d);
    EXPECT_EQ(c.axis_min, 0);
    EXPECT_EQ(c.axis_max, 50);  // 50000 in thousands
    EXPECT_EQ(c.axis_ticks, 11);
    EXPECT_EQ(c.value_title, "Box  (1000's) ---->");
    EXPECT_EQ(c.category_title, "Product ---->");
    ASSERT_EQ(c.series.size(), 2u);
    EXPECT_EQ(c.series[0].name, "Qty");
    EXPECT_EQ(c.series[0].values[0], 45.0);
    EXPECT_FALSE(c.series[0].values[1]);  // zero: no column
    EXPECT_FALSE(c.series[1].values[2]);  // missing: no column
    EXPECT_EQ(c.series[0].tips[0], "JAN Qty = 45000 Box");
    EXPECT_EQ(c.series[1].tips[0], "JAN Free Qty = 150 Box");
    // Only the first and the last row are named unless every one is asked.
    EXPECT_EQ(c.categories, (std::vector<std::string>{"JAN", "", "MAR"}));
    d.show_all_captions1 = true;
    EXPECT_EQ(build(d).categories, (std::vector<std::string>{"JAN", "FEB", "MAR"}));
    EXPECT_TRUE(c.legend);
    EXPECT_FALSE(c.zero_line);
    // Three clusters of two: each column at most 6% of the width, so the
    // clusters take 0.36 of their categories.
    EXPECT_DOUBLE_EQ(c.bar_width, 0.36);
    // Twelve of two: the columns fill the width but for half a column
    // between clusters (24 / (24 + 6.5)).
    d.rows.clear();
    for (int i = 0; i < 12; ++i) d.rows.push_back(row({"M" + std::to_string(i)}, {10, 20}));
    EXPECT_DOUBLE_EQ(build(d).bar_width, 24 / 30.5);
}

TEST(ChartBuild, MoreThanThirtyValuesStretchTheChart) {
    auto rows = [](int n, int m) {
        std::vector<Row> out;
        for (int i = 0; i < n; ++i) out.push_back(row({"P" + std::to_string(i)}, std::vector<std::optional<double>>(m, 5.0)));
        return out;
    };
    EXPECT_EQ(screen_stretch(data(Kind::Column, {"Qty"}, rows(30, 1))), 1);
    EXPECT_DOUBLE_EQ(screen_stretch(data(Kind::Column, {"Qty"}, rows(31, 1))), 31.0 / 30);
    EXPECT_DOUBLE_EQ(screen_stretch(data(Kind::Line, {"Qty", "Free"}, rows(16, 2))), 32.0 / 30);
    EXPECT_EQ(screen_stretch(data(Kind::Bar, {"Qty", "Free"}, rows(30, 2))), 2);
    EXPECT_EQ(screen_stretch(data(Kind::Pie, {"Qty"}, rows(40, 1))), 1);
}

TEST(ChartBuild, NegativeDataAndOneRecord) {
    // All negative: the axis runs from the rounded minimum up to zero.
    gui::ChartSpec c = build(data(Kind::Bar, {"Balance"}, {row({"SHARMA MEDICALS"}, {-5}), row({"NEW  LIFE"}, {-70})}));
    EXPECT_EQ(c.axis_min, -10);  // -100 in tens
    EXPECT_EQ(c.axis_max, 0);
    EXPECT_EQ(c.value_title, "Box  (10's) ---->");
    EXPECT_EQ(c.series[0].tips[1], "NEW  LIFE Balance = -70 Box");
    EXPECT_TRUE(c.zero_line);
    // Both signs: symmetric about zero.
    c = build(data(Kind::Line, {"Qty"}, {row({"A"}, {120}), row({"B"}, {-30}), row({"C"}, {0})}));
    EXPECT_EQ(c.axis_min, -20);
    EXPECT_EQ(c.axis_max, 20);
    EXPECT_EQ(c.series[0].values[2], 0.0);  // a line goes through zero values
    EXPECT_TRUE(c.zero_line);
    // All zero: the axis runs below zero, but no value does.
    EXPECT_FALSE(build(data(Kind::Line, {"Qty"}, {row({"A"}, {0}), row({"B"}, {0})})).zero_line);
    // One record.
    c = build(data(Kind::Column, {"Qty", "Amount"}, {row({"  ASPIRIN 75"}, {3.5, 9})}, {"Product"}, "Rs."));
    EXPECT_EQ(c.categories, std::vector<std::string>{"ASPIRIN 75"});
    EXPECT_EQ(c.axis_max, 10);
    EXPECT_EQ(c.value_title, "Rs. ---->");
    EXPECT_EQ(c.series[0].tips[0], "ASPIRIN 75 Qty = 3.50 Rs.");
}

TEST(ChartBuild, GroupCaptionsAtTheStartOfTheirGroups) {
    std::vector<Row> rows;
    for (const char* g : {"A", "A", "B", "B", "C", "C"}) rows.push_back(row({"JAN", g}, {1}));
    Data d = data(Kind::Column, {"Qty"}, rows, {"Month", "Year"});
    d.show_all_captions2 = false;
    gui::ChartSpec c = build(d);
    EXPECT_EQ(c.category_title, "Month Year Wise ---->");
    EXPECT_EQ(c.categories, (std::vector<std::string>{"JAN\nA", "", "", "", "\nC", "JAN"}));
    EXPECT_EQ(c.series[0].tips[2], "JAN, B Qty = 1 Box");
    d.show_all_captions2 = true;
    EXPECT_EQ(build(d).categories, (std::vector<std::string>{"JAN\nA", "", "\nB", "", "\nC", "JAN"}));
    // One group over every row: written once, at its start.
    for (Row& r : d.rows) r.captions[1] = "08";
    d.show_all_captions2 = false;
    EXPECT_EQ(build(d).categories, (std::vector<std::string>{"JAN\n08", "", "", "", "", "JAN"}));
}

TEST(ChartBuild, PieSlicesPercentagesAndLabels) {
    Data d = data(Kind::Pie, {"Qty"}, {row({"A"}, {1}), row({"B"}, {1}), row({"C"}, {2})});
    gui::ChartSpec c = build(d);
    ASSERT_EQ(c.slices.size(), 3u);
    EXPECT_EQ(c.slices[0].tip, "A Qty = 1 Box  (25%)");
    EXPECT_EQ(c.slices[2].tip, "C Qty = 2 Box  (50%)");
    EXPECT_EQ(c.slices[2].value, 2);
    EXPECT_TRUE(c.slices[0].label_visible);
    EXPECT_FALSE(c.slices[1].label_visible);  // 3 / 2 matches no count
    EXPECT_FALSE(c.legend);
    EXPECT_EQ(c.title, "Total Qty = 4 Box ");
    EXPECT_EQ(pie_caption(d), "Product Wise Qty Information");
    EXPECT_EQ(series_colors(3)[2], c.slices[2].color);
    // Four rows: the first and the second are named; with the first one
    // zero, the second and the third (no slice for the zero).
    d.rows.push_back(row({"D"}, {4}));
    c = build(d);
    EXPECT_TRUE(c.slices[0].label_visible && c.slices[1].label_visible);
    EXPECT_FALSE(c.slices[2].label_visible || c.slices[3].label_visible);
    d.rows[0].values[0] = 0;
    c = build(d);
    ASSERT_EQ(c.slices.size(), 3u);
    EXPECT_EQ(c.slices[0].label, "B");
    EXPECT_TRUE(c.slices[0].label_visible && c.slices[1].label_visible);
    EXPECT_EQ(c.slices[0].color, series_colors(4)[1]);  // the row's own colour
    EXPECT_EQ(c.slices[1].tip, "C Qty = 2 Box  (28.57%)");
    // The labels step out from the centre and back, slice by slice; a
    // zero value takes no step.
    d = data(Kind::Pie, {"Qty"}, {});
    for (double v : {1, 2, 0, 3, 4, 5, 6, 7}) d.rows.push_back(row({"P"}, {v}));
    d.show_all_captions1 = true;
    std::vector<int> levels;
    for (const gui::ChartSpec::Slice& s : build(d).slices) {
        EXPECT_TRUE(s.label_visible);
        levels.push_back(s.label_level);
    }
    EXPECT_EQ(levels, (std::vector<int>{1, 2, 3, 4, 3, 2, 1}));
    // One row of several series: a slice per series, the legend names them.
    d = data(Kind::Pie, {"Cash", "Credit", "Returns"}, {row({"JAN", "08"}, {300, 100, 0})}, {"Month", "Year"});
    c = build(d);
    ASSERT_EQ(c.slices.size(), 2u);
    EXPECT_EQ(c.slices[1].label, "Credit");
    EXPECT_FALSE(c.slices[1].label_visible);
    EXPECT_TRUE(c.legend);
    EXPECT_EQ(c.slices[1].tip, "JAN, 08 Credit = 100 Box  (25%)");
    EXPECT_EQ(pie_caption(d), "Month: JAN Information");
}

}  // namespace chartdata_test
