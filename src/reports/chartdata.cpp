/*
 * Turns the runtime's chart arguments into plain rows of captions and optional numbers, then
 * derives what a chart shows: axis ranges, colours, labels, tips and caption groups. data_from
 * builds the Data that the others read; its rows keep their order, so callers name a row or series
 * by zero-based position. What extremes finds is the input of value_range, whose ends come from
 * scale_end. The functions keep no state between calls.
 */
#include "reports/chartdata.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"

namespace reports::chart {

namespace {

// The runtime's text comparison without exact matching: a text equals
// another when it begins with it.
bool same_caption(const std::string& now, const std::string& before) { return now.starts_with(before); }

// Rows may hold different numbers of captions; one that is absent reads as an empty text.
std::string caption_of(const Row& r, size_t i) { return i < r.captions.size() ? r.captions[i] : std::string(); }

}  // namespace

// Zero counts as no value, just like a missing one.
bool is_empty(const std::optional<double>& v) { return !v || *v == 0; }

Kind kind_of(rt::Symbol t) {
    // Symbols other than the three tested give a pie.
    const std::string n = t.name();
    if (n == "DRAWCOLUMN") return Kind::Column;
    if (n == "DRAWBAR") return Kind::Bar;
    if (n == "DRAWLINE") return Kind::Line;
    return Kind::Pie;
}

// Arguments of an unexpected kind are passed over rather than raised as errors. A series entry may
// itself be an array, whose first element is then the name.
Data data_from(Kind kind, const rt::Value& series, const rt::Value& rows, const rt::Value& caption_names,
               const rt::Value& unit, bool show_all1, bool show_all2) {
    Data d;
    d.kind = kind;
    if (series.is_array())
        for (const rt::Value& s : series.array_value())
            d.series.push_back(rt::string_or_text(s.is_array() ? s.array_value().get(1) : s));
    if (rows.is_array())
        for (const rt::Value& r : rows.array_value()) {
            // An entry that is not an array is dropped, so row positions count the kept rows, not
            // the entries passed.
            if (!r.is_array()) continue;
            Row row;
            rt::Array a = r.array_value();
            const rt::Value caps = a.get(1);
            if (caps.is_array())
                for (const rt::Value& c : caps.array_value()) row.captions.push_back(rt::string_or_text(c));
            else row.captions.push_back(rt::string_or_text(caps));
            // get gives NIL past the end, so a row with captions alone ends up with no values of
            // its own.
            const rt::Value vals = a.get(2);
            if (vals.is_array())
                for (const rt::Value& v : vals.array_value())
                    row.values.push_back(v.is_number() ? std::optional<double>(v.number_value()) : std::nullopt);
            // A value that is not a number is stored as nullopt instead of being skipped, which
            // keeps later values under their own series.
            d.rows.push_back(std::move(row));
        }
    if (caption_names.is_array())
        for (const rt::Value& c : caption_names.array_value()) d.caption_names.push_back(rt::string_or_text(c));
    else if (!caption_names.is_nil()) d.caption_names.push_back(rt::string_or_text(caption_names));
    d.unit = rt::string_or_text(unit);
    d.show_all_captions1 = show_all1;
    d.show_all_captions2 = show_all2;
    // Every row has as many values as the first one.
    const size_t m = d.rows.empty() ? 0 : d.rows[0].values.size();
    // With three values in the first row, a row of five loses its last two and a row of one gains
    // two empty values.
    for (Row& r : d.rows) r.values.resize(m);
    return d;
}

Extremes extremes(const Data& d) {
    Extremes e;
    if (d.rows.empty()) return e;
    // The very first value seeds both ends even when it is zero; later zeros are skipped. So 5, 0,
    // 8 gives a min of 5, while 0, 5, 8 gives 0.
    if (!d.rows[0].values.empty() && d.rows[0].values[0]) e.max = e.min = *d.rows[0].values[0];
    for (const Row& r : d.rows)
        for (const std::optional<double>& v : r.values) {
            if (is_empty(v)) continue;
            e.max = std::max(e.max, *v);
            e.min = std::min(e.min, *v);
            e.total += *v;
        }
    return e;
}

// The first step of the 10, 20, 50, 100, 200... ladder strictly above v: 35 gives 50, 120 gives
// 200, and 10 itself gives 20. Values below 10, negative ones included, give 10.
double scale_end(double v) {
    if (v < 10) return 10;
    if (v < 20) return 20;
    if (v < 50) return 50;
    for (int i = 1; i <= 20; ++i) {
        const double p = std::pow(10.0, i);
        if (v < 10 * p) return 10 * p;
        if (v < 20 * p) return 20 * p;
        if (v < 50 * p) return 50 * p;
    }
    return v * 10;
}

Range value_range(const Extremes& e) {
    Range r;
    if (e.max > 0 && e.min >= 0) {
        r.max = scale_end(e.max);
        r.min = 0;
        r.range = r.max;
    } else if (e.max > 0) {
        r.max = scale_end(e.max);
        r.min = -scale_end(std::fabs(e.min));
        // With both signs present the larger end is mirrored, putting zero in the middle: 35 and
        // -120 give ends 50 and -200, then 200 and -200, a range of 400.
        if (r.max > std::fabs(r.min)) r.min = -r.max;
        else r.max = -r.min;
        r.range = 2 * r.max;
    } else {
        // Nothing above zero: the scale hangs down from 0. Since scale_end(0) is 10, even all-zero
        // data gets a range of 10, not 0.
        r.max = 0;
        r.min = -scale_end(std::fabs(e.min));
        r.range = -r.min;
    }
    return r;
}

// A power of ten that leaves two leading digits of a positive number: 12345 has five characters,
// so the loop runs three times and gives 1000. Up to two characters give 1.
int64_t scale_divisor(double v) {
    if (!std::isfinite(v)) return 1;
    const double whole = std::trunc(v);
    // The characters of the whole part as text; counted without the
    // conversion for a number too large for it.
    const size_t digits = std::fabs(whole) < 1e18
                              ? std::to_string(static_cast<long long>(whole)).size()
                              : static_cast<size_t>(std::floor(std::log10(std::fabs(whole)))) + 1 + (whole < 0 ? 1 : 0);
    int64_t k = 1;
    // The test against max / 10 comes before the multiplication, so k cannot overflow.
    for (size_t i = 2; i < digits && k <= std::numeric_limits<int64_t>::max() / 10; ++i) k *= 10;
    return k;
}

// The seeds depend on the colour's number alone, so series i keeps its colour from call to call
// and whatever n is.
std::vector<gui::ColorRef> series_colors(int n) {
    // A generator seeded with the colour's number and component, read once.
    auto random = [](int seed) {
        std::mt19937 g(static_cast<std::mt19937::result_type>(seed));
        return static_cast<double>(g()) / 4294967296.0;
    };
    std::vector<gui::ColorRef> out;
    for (int i = 1; i <= n; ++i) {
        int c[3] = {static_cast<int>(random(i * 150) * 255), static_cast<int>(random(i * 225) * 255),
                    static_cast<int>(random(i * 325) * 255)};
        // Components start in 0..254; lifting those below 100 leaves 100..254, so no colour is
        // very dark. 40 becomes 140.
        for (int& x : c)
            if (x < 100) x += 100;
        out.push_back(gui::rgb(c[0], c[1], c[2]));
    }
    return out;
}

std::string number_text(double v) {
    // The size limit keeps the cast within long long. Whole numbers thus show without decimals;
    // the rest take the runtime's text for a float with its default decimals.
    if (std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 1e15)
        return std::to_string(static_cast<long long>(v));
    return rt::alltrim(rt::default_number_text(rt::Value(v)));
}

std::string label_text(double v) {
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3. The limit is tested on the
    // rounded number, the one that is cast.
    const double r = std::round(v);
    if (!std::isfinite(r) || std::fabs(r) >= 1e15) return number_text(r);
    return std::to_string(static_cast<long long>(r));
}

std::string row_text(const Row& r) {
    std::string s = rt::alltrim(caption_of(r, 0));
    if (r.captions.size() > 1) s += ", " + rt::alltrim(r.captions[1]);
    return s;
}

// row must be a valid position in d.rows, as it is not checked; a series without a name leaves
// that part of the text empty.
std::string tip_text(const Data& d, size_t row, size_t series, double v) {
    return row_text(d.rows[row]) + " " + (series < d.series.size() ? d.series[series] : std::string()) + " = " +
           number_text(v) + " " + rt::alltrim(d.unit);
}

std::string pie_tip_text(const Data& d, size_t row, size_t series, double v, double total) {
    // A zero total gives a share of 0 instead of a division by zero; 25 of 200 gives 12.5.
    const double share = total == 0 ? 0 : v * 100 / total;
    return row_text(d.rows[row]) + " " + (series < d.series.size() ? d.series[series] : std::string()) + " = " +
           number_text(v) + " " + d.unit + " (" + number_text(share) + "%)";
}

std::string category_text(const Data& d) {
    std::string s = d.caption_names.empty() ? std::string() : d.caption_names[0];
    if (d.caption_names.size() > 1) s += " " + d.caption_names[1] + " Wise";
    return s;
}

std::string value_text(const Data& d, int64_t divisor) {
    return divisor > 1 ? d.unit + " (" + std::to_string(divisor) + "'s)" : d.unit;
}

std::string pie_caption(const Data& d) {
    const std::string first = d.caption_names.empty() ? std::string() : d.caption_names[0];
    // With several series the title names the first row's caption; with one, it names the series.
    if (d.series.size() > 1)
        return first + ": " + (d.rows.empty() ? std::string() : caption_of(d.rows[0], 0)) + " Information";
    std::string s = first;
    if (d.caption_names.size() > 1) s += " " + d.caption_names[1];
    return s + " Wise " + (d.series.empty() ? std::string() : d.series[0]) + " Information";
}

// Marks where each run of equal second captions starts. Without show_all_captions2, only a run
// starting at the first or last row carries its text; others get a bare bar. A first row with
// fewer than two captions means no groups.
Groups group_marks(const Data& d) {
    Groups g;
    const size_t n = d.rows.size();
    if (n == 0 || d.rows[0].captions.size() < 2) return g;
    std::optional<size_t> pending;
    for (size_t i = 0; i < n; ++i) {
        const std::string cap = caption_of(d.rows[i], 1);
        // The order of arguments matters: "North 2" after "North" continues the group, while
        // "North" after "North 2" starts one.
        if (i > 0 && same_caption(cap, caption_of(d.rows[i - 1], 1))) continue;
        if (d.show_all_captions2 || i == 0 || i == n - 1) {
            g.starts.push_back({i, "| " + rt::alltrim(cap)});
        } else {
            g.starts.push_back({i, "|"});
            pending = i;
        }
    }
    // When the last row continues a run that began at an inner row, that run has only a bare bar,
    // so its text is given separately. Captions A, A, B, B, C, C give starts 0, 2 and 4, with late
    // at 4 holding "| C".
    if (!d.show_all_captions2 && n >= 2 && pending &&
        same_caption(caption_of(d.rows[n - 1], 1), caption_of(d.rows[n - 2], 1)))
        g.late = GroupStart{*pending, "| " + rt::alltrim(caption_of(d.rows[n - 1], 1))};
    return g;
}

}  // namespace reports::chart
