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

bool empty_value(const std::optional<double>& v) { return !v || *v == 0; }

// The runtime's text comparison without exact matching: a text equals
// another when it begins with it.
bool same_caption(const std::string& now, const std::string& before) { return now.starts_with(before); }

std::string caption_of(const Row& r, size_t i) { return i < r.captions.size() ? r.captions[i] : std::string(); }

// "JAN, 08": the row's captions, trimmed.
std::string row_text(const Row& r) {
    std::string s = rt::alltrim(caption_of(r, 0));
    if (r.captions.size() > 1) s += ", " + rt::alltrim(r.captions[1]);
    return s;
}

std::string category_text(const Data& d) {
    std::string s = d.caption_names.empty() ? std::string() : d.caption_names[0];
    if (d.caption_names.size() > 1) s += " " + d.caption_names[1] + " Wise";
    return s;
}

// The group caption written under each row: at a group's start when every
// group caption is written, on the first and the last row, and for a last
// group that began earlier, at its start.
std::vector<std::string> group_captions(const Data& d) {
    const size_t n = d.rows.size();
    std::vector<std::string> out(n);
    if (n == 0 || d.rows[0].captions.size() < 2) return out;
    std::optional<size_t> pending;
    for (size_t i = 0; i < n; ++i) {
        const std::string cap = caption_of(d.rows[i], 1);
        if (i == 0 || !same_caption(cap, caption_of(d.rows[i - 1], 1))) {
            if (d.show_all_captions2 || i == 0 || i == n - 1) out[i] = rt::alltrim(cap);
            else pending = i;
        }
    }
    if (!d.show_all_captions2 && n >= 2 && pending &&
        same_caption(caption_of(d.rows[n - 1], 1), caption_of(d.rows[n - 2], 1)))
        out[*pending] = rt::alltrim(caption_of(d.rows[n - 1], 1));
    return out;
}

}  // namespace

Kind kind_of(rt::Symbol t) {
    const std::string n = t.name();
    if (n == "DRAWCOLUMN") return Kind::Column;
    if (n == "DRAWBAR") return Kind::Bar;
    if (n == "DRAWLINE") return Kind::Line;
    return Kind::Pie;
}

Data data_from(Kind kind, const rt::Value& series, const rt::Value& rows, const rt::Value& caption_names,
               const rt::Value& unit, bool show_all1, bool show_all2) {
    Data d;
    d.kind = kind;
    if (series.is_array())
        for (const rt::Value& s : series.array_value())
            d.series.push_back(rt::string_or_text(s.is_array() ? s.array_value().get(1) : s));
    if (rows.is_array())
        for (const rt::Value& r : rows.array_value()) {
            if (!r.is_array()) continue;
            Row row;
            rt::Array a = r.array_value();
            const rt::Value caps = a.get(1);
            if (caps.is_array())
                for (const rt::Value& c : caps.array_value()) row.captions.push_back(rt::string_or_text(c));
            else row.captions.push_back(rt::string_or_text(caps));
            const rt::Value vals = a.get(2);
            if (vals.is_array())
                for (const rt::Value& v : vals.array_value())
                    row.values.push_back(v.is_number() ? std::optional<double>(v.number_value()) : std::nullopt);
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
    for (Row& r : d.rows) r.values.resize(m);
    return d;
}

Extremes extremes(const Data& d) {
    Extremes e;
    if (d.rows.empty()) return e;
    if (!d.rows[0].values.empty() && d.rows[0].values[0]) e.max = e.min = *d.rows[0].values[0];
    for (const Row& r : d.rows)
        for (const std::optional<double>& v : r.values) {
            if (empty_value(v)) continue;
            e.max = std::max(e.max, *v);
            e.min = std::min(e.min, *v);
            e.total += *v;
        }
    return e;
}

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
        if (r.max > std::fabs(r.min)) r.min = -r.max;
        else r.max = -r.min;
        r.range = 2 * r.max;
    } else {
        r.max = 0;
        r.min = -scale_end(std::fabs(e.min));
        r.range = -r.min;
    }
    return r;
}

int64_t scale_divisor(double v) {
    if (!std::isfinite(v)) return 1;
    const double whole = std::trunc(v);
    // The characters of the whole part as text; counted without the
    // conversion for a number too large for it.
    const size_t digits = std::fabs(whole) < 1e18
                              ? std::to_string(static_cast<long long>(whole)).size()
                              : static_cast<size_t>(std::floor(std::log10(std::fabs(whole)))) + 1 + (whole < 0 ? 1 : 0);
    int64_t k = 1;
    for (size_t i = 2; i < digits && k <= std::numeric_limits<int64_t>::max() / 10; ++i) k *= 10;
    return k;
}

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
        for (int& x : c)
            if (x < 100) x += 100;
        out.push_back(gui::rgb(c[0], c[1], c[2]));
    }
    return out;
}

std::string number_text(double v) {
    if (std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 1e15)
        return std::to_string(static_cast<long long>(v));
    return rt::alltrim(rt::default_number_text(rt::Value(v)));
}

double screen_stretch(const Data& d) {
    if (d.kind == Kind::Pie) return 1;
    const size_t items = d.rows.size() * (d.rows.empty() ? 0 : d.rows[0].values.size());
    return items > kItemsPerView ? static_cast<double>(items) / kItemsPerView : 1;
}

std::string pie_caption(const Data& d) {
    if (d.kind != Kind::Pie) return {};
    const std::string first = d.caption_names.empty() ? std::string() : d.caption_names[0];
    if (d.series.size() > 1)
        return first + ": " + (d.rows.empty() ? std::string() : caption_of(d.rows[0], 0)) + " Information";
    std::string s = first;
    if (d.caption_names.size() > 1) s += " " + d.caption_names[1];
    return s + " Wise " + (d.series.empty() ? std::string() : d.series[0]) + " Information";
}

gui::ChartSpec build(const Data& d) {
    gui::ChartSpec c;
    c.kind = d.kind;
    const size_t n = d.rows.size();
    const size_t m = d.series.size();
    const Extremes e = extremes(d);
    if (d.kind == Kind::Pie) {
        const std::vector<gui::ColorRef> colors = series_colors(static_cast<int>(n * m));
        const std::string unit = d.unit;
        size_t positive = 0;
        // The labels of consecutive slices step out from the centre and
        // back: 1, 2, 3, 4, 3, 2, 1, 2 ...
        int level = 0;
        bool outward = true;
        for (size_t i = 0; i < n; ++i)
            for (size_t j = 0; j < m && j < d.rows[i].values.size(); ++j) {
                const std::optional<double>& v = d.rows[i].values[j];
                if (!v || *v <= 0) continue;
                ++positive;
                const size_t k = m == 1 ? i : j;
                gui::ChartSpec::Slice s;
                s.value = *v;
                s.color = k < colors.size() ? colors[k] : 0;
                const double pct = e.total == 0 ? 0 : *v * 100 / e.total;
                s.tip = row_text(d.rows[i]) + " " + d.series[j] + " = " + number_text(*v) + " " + unit + " (" +
                        number_text(pct) + "%)";
                if (m == 1) {
                    if (outward) {
                        outward = ++level < 4;
                    } else {
                        if (level < 3) outward = true;
                        --level;
                    }
                    s.label_level = level;
                    s.label = row_text(d.rows[i]);
                    s.label_visible = positive == 1 || static_cast<double>(positive) == n / 2.0 || d.show_all_captions1;
                } else {
                    s.label = d.series[j];
                }
                c.slices.push_back(std::move(s));
            }
        c.legend = m > 1;
        if (m == 1) c.title = "Total " + d.series[0] + " = " + number_text(e.total) + " " + unit;
        return c;
    }
    const Range r = value_range(e);
    const int64_t k = scale_divisor(r.max > 0 ? r.max : std::fabs(r.min));
    c.axis_min = r.min / static_cast<double>(k);
    c.axis_max = r.max / static_cast<double>(k);
    c.axis_ticks = 11;
    c.zero_line = e.min < 0;
    // Each row's cluster of columns with half a column's gap before the
    // first cluster and after each; a column at most 6% of the width.
    if (n > 0 && m > 0) {
        const double nm = static_cast<double>(n * m);
        c.bar_width = std::min(nm / (nm + (static_cast<double>(n) + 1) / 2), 0.06 * nm);
    }
    const std::string value_text = k > 1 ? d.unit + " (" + std::to_string(k) + "'s)" : d.unit;
    c.value_title = value_text + " ---->";
    c.category_title = category_text(d) + " ---->";
    const std::vector<std::string> groups = group_captions(d);
    for (size_t i = 0; i < n; ++i) {
        std::string label;
        if (i == 0 || i == n - 1 || d.show_all_captions1) label = rt::alltrim(caption_of(d.rows[i], 0));
        if (!groups[i].empty()) label += "\n" + groups[i];
        c.categories.push_back(label);
    }
    const std::vector<gui::ColorRef> colors = series_colors(static_cast<int>(m));
    const std::string unit = rt::alltrim(d.unit);
    for (size_t j = 0; j < m; ++j) {
        gui::ChartSpec::Series s;
        s.name = d.series[j];
        s.color = colors[j];
        for (size_t i = 0; i < n; ++i) {
            const std::optional<double> v = j < d.rows[i].values.size() ? d.rows[i].values[j] : std::nullopt;
            const double value = v.value_or(0);
            // Lines go through every row; columns and bars leave an empty value out.
            if (d.kind != Kind::Line && empty_value(v)) s.values.push_back(std::nullopt);
            else s.values.push_back(value / static_cast<double>(k));
            s.tips.push_back(row_text(d.rows[i]) + " " + s.name + " = " + number_text(value) + " " + unit);
        }
        c.series.push_back(std::move(s));
    }
    c.legend = m > 0;
    return c;
}

}  // namespace reports::chart
