// What a chart of report rows shows, worked out without a window: the
// rounded value range and the divisor of the value axis, the series colours,
// the tool tip texts, the captions written under the categories and the
// pie's slices, labels and caption. The chart window (windows/graphwindow.h)
// hands the result to its chart control and to the printer page.
//
// Rows hold one or two captions (the row's own and a group caption shared
// by consecutive rows) and one value per series; a value that is missing or
// zero is "empty": it counts in no maximum, minimum or total, and column
// and bar charts draw nothing for it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/gui/chart.h"
#include "platform/runtime/value.h"

namespace reports::chart {

using Kind = gui::ChartSpec::Kind;

struct Row {
    std::vector<std::string> captions;  // one or two
    std::vector<std::optional<double>> values;
};

struct Data {
    Kind kind = Kind::Column;
    std::vector<std::string> series;  // names, in the order of the values
    std::vector<Row> rows;
    std::vector<std::string> caption_names;  // one or two
    std::string unit;
    bool show_all_captions1 = false;  // write every row caption, not only the first and last
    bool show_all_captions2 = true;   // write every group caption
};

// The chart data as the chart front end hands it over: rows
// {{caption[, group caption]}, {value, ...}}, series entries {name, flag}.
Data data_from(Kind kind, const rt::Value& series, const rt::Value& rows, const rt::Value& caption_names,
               const rt::Value& unit, bool show_all1, bool show_all2);
Kind kind_of(rt::Symbol draw_type);  // DRAWCOLUMN, DRAWBAR, DRAWLINE, else the pie

// Largest and smallest non-empty value and the sum of them; the first
// value of the first row when every value is empty.
struct Extremes {
    double max = 0;
    double min = 0;
    double total = 0;
};
Extremes extremes(const Data& d);

// The first of 10, 20, 50, 100, 200, 500 ... above v (v ≥ 0).
double scale_end(double v);

// The value axis: from min to max (min ≤ 0 ≤ max), range = max − min,
// symmetric about zero when the data have both signs.
struct Range {
    double max = 0;
    double min = 0;
    double range = 0;
};
Range value_range(const Extremes& e);

// The divisor of the axis labels: 10 to the number of digits of v's whole
// part less two, at least 1.
int64_t scale_divisor(double v);

// n light colours, each component 100 to 254, the same for the same n.
std::vector<gui::ColorRef> series_colors(int n);

// A value as the chart writes it: whole numbers without decimals.
std::string number_text(double v);

// The chart as the window and the printer draw it.
gui::ChartSpec build(const Data& d);

// A window shows up to 30 columns, bars or points well; a chart of more
// is drawn that many thirtieths as wide (bars: as high), and the window
// scrolls over it. 1 for a pie and for 30 or fewer.
constexpr size_t kItemsPerView = 30;
double screen_stretch(const Data& d);

// The caption of the chart window for a pie, which names what it shows;
// empty for the other kinds.
std::string pie_caption(const Data& d);

}  // namespace reports::chart
