// What a chart of report rows shows, worked out without a window: the rows
// as the chart front end hands them over, the rounded value range and the
// divisor of the value axis, the series colours, the texts (tool tips, axis
// texts, the pie's caption) and the marks of the group captions. The chart
// window (windows/graphwindow.h) draws with them.
//
// Rows hold one or two captions (the row's own and a group caption shared
// by consecutive rows) and one value per series; a value that is missing or
// zero is "empty": it counts in no maximum, minimum or total, and column
// and bar charts draw nothing for it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/gui/values.h"
#include "platform/runtime/value.h"

namespace reports::chart {

enum class Kind { Column, Bar, Line, Pie };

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
// Every row gets as many values as the first one.
Data data_from(Kind kind, const rt::Value& series, const rt::Value& rows, const rt::Value& caption_names,
               const rt::Value& unit, bool show_all1, bool show_all2);
Kind kind_of(rt::Symbol draw_type);  // DRAWCOLUMN, DRAWBAR, DRAWLINE, else the pie

bool is_empty(const std::optional<double>& v);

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

// A value as the chart writes it: whole numbers without decimals, others
// with their own.
std::string number_text(double v);
// An axis label: the value rounded to a whole number.
std::string label_text(double v);

// "JAN, 08": the row's captions, trimmed.
std::string row_text(const Row& r);
// A column's, bar's or point's tool tip: "JAN, 08 Qty = 150 Box" (the unit
// trimmed).
std::string tip_text(const Data& d, size_t row, size_t series, double v);
// A slice's: the same with the unit as it stands and the share of the
// total, "JAN Qty = 1 Box  (25%)".
std::string pie_tip_text(const Data& d, size_t row, size_t series, double v, double total);

// The texts along the axes: the category text ("Month Year Wise") and the
// value text, which names the divisor ("Box (1000's)").
std::string category_text(const Data& d);
std::string value_text(const Data& d, int64_t divisor);

// The caption of the chart window for a pie, which names what it shows.
std::string pie_caption(const Data& d);

// The strip of group captions: where a group starts, what is written at
// its start ("| " and its caption, or "|" where the caption is put off),
// and the put-off caption of the last group, written at that group's start
// once the rows are done. Captions are compared as the runtime does
// without exact comparison: a caption equals the one before when it begins
// with it.
struct GroupStart {
    size_t row = 0;
    std::string text;
};
struct Groups {
    std::vector<GroupStart> starts;
    std::optional<GroupStart> late;
};
Groups group_marks(const Data& d);

}  // namespace reports::chart
