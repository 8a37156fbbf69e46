// What a chart of report rows shows, without a window: the value axis
// (rounded ends, the divisor, all-negative and all-zero data), the colours,
// the tool tips, axis texts and the pie's caption, and the marks of the
// group captions.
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

TEST(ChartTexts, TipsAxisTextsAndPieCaption) {
    Data d = data(Kind::Column, {"Qty", "Free Qty"},
                  {row({"JAN", " 08 "}, {150, 3.5}), row({"  ASPIRIN 75"}, {-70, std::nullopt})});
    EXPECT_EQ(tip_text(d, 0, 0, 150), "JAN, 08 Qty = 150 Box");
    EXPECT_EQ(tip_text(d, 0, 1, 3.5), "JAN, 08 Free Qty = 3.50 Box");
    EXPECT_EQ(tip_text(d, 1, 0, -70), "ASPIRIN 75 Qty = -70 Box");
    // The slice's keeps the unit as it stands.
    EXPECT_EQ(pie_tip_text(d, 0, 0, 1, 4), "JAN, 08 Qty = 1 Box  (25%)");
    EXPECT_EQ(pie_tip_text(d, 0, 0, 2, 7), "JAN, 08 Qty = 2 Box  (28.57%)");
    EXPECT_EQ(pie_tip_text(d, 0, 0, 0, 0), "JAN, 08 Qty = 0 Box  (0%)");
    EXPECT_EQ(category_text(d), "Product");
    EXPECT_EQ(value_text(d, 1), "Box ");
    EXPECT_EQ(value_text(d, 1000), "Box  (1000's)");
    d.caption_names = {"Month", "Year"};
    EXPECT_EQ(category_text(d), "Month Year Wise");
    EXPECT_EQ(pie_caption(d), "Month: JAN Information");
    d.series = {"Qty"};
    EXPECT_EQ(pie_caption(d), "Month Year Wise Qty Information");
    for (auto [v, t] : std::vector<std::pair<double, const char*>>{{0, "0"}, {-0.4, "0"}, {2.5, "3"}, {-2.5, "-3"}, {50, "50"}})
        EXPECT_EQ(label_text(v), t) << v;
}

TEST(ChartTexts, GroupCaptionsAtTheStartOfTheirGroups) {
    auto marks = [](std::vector<const char*> groups, bool show_all) {
        std::vector<Row> rows;
        for (const char* g : groups) rows.push_back(row({"JAN", g}, {1}));
        Data d = data(Kind::Column, {"Qty"}, rows, {"Month", "Year"});
        d.show_all_captions2 = show_all;
        const Groups g = group_marks(d);
        std::vector<std::string> out;
        for (const GroupStart& s : g.starts) out.push_back(std::to_string(s.row) + s.text);
        if (g.late) out.push_back("late " + std::to_string(g.late->row) + g.late->text);
        return out;
    };
    using V = std::vector<std::string>;
    // Put off, the groups between show only their marks; the last group's
    // caption is written at its start after the rows.
    EXPECT_EQ(marks({"A", "A", "B", "B", "C", "C"}, false), (V{"0| A", "2|", "4|", "late 4| C"}));
    EXPECT_EQ(marks({"A", "A", "B", "B", "C", "C"}, true), (V{"0| A", "2| B", "4| C"}));
    // A group that begins on the last row carries its caption there.
    EXPECT_EQ(marks({"A", "A", "B"}, false), (V{"0| A", "2| B"}));
    // One group over every row: written once, at its start.
    EXPECT_EQ(marks({"08", "08", "08"}, false), (V{"0| 08"}));
    EXPECT_EQ(marks({"08"}, false), (V{"0| 08"}));
    // The runtime's comparison: a caption that begins with the one before
    // is the same group; trimmed where written.
    EXPECT_EQ(marks({"2024", "2024X", " 2025"}, true), (V{"0| 2024", "2| 2025"}));
    // Rows with one caption have no strip.
    EXPECT_TRUE(group_marks(data(Kind::Column, {"Qty"}, {row({"JAN"}, {1})})).starts.empty());
}

}  // namespace chartdata_test
