/*
 * Holds the chart description a CHARTVIEW shows and lists its texts. A description is never edited
 * once set: set_chart swaps in a new one and reports the change.
 */
#include "platform/gui/chart.h"

#include "platform/gui/registry.h"

namespace gui {

const char* ChartSpec::kind_name() const {
    switch (kind) {
        case Kind::Column: return "column";
        case Kind::Bar: return "bar";
        case Kind::Line: return "line";
        case Kind::Pie: return "pie";
    }
    return "";
}

std::vector<std::string> ChartSpec::texts() const {
    // Order is fixed: titles, categories, series names, slice labels. Empty strings are skipped,
    // duplicates stay, and kind is not consulted.
    std::vector<std::string> out;
    auto add = [&](const std::string& s) {
        if (!s.empty()) out.push_back(s);
    };
    add(title);
    add(value_title);
    add(category_title);
    for (const std::string& c : categories) add(c);
    if (legend)
        for (const Series& s : series) add(s.name);
    for (const Slice& s : slices)
        if (s.label_visible) add(s.label);
    return out;
}

const ChartSpec& CHARTVIEW::chart() const {
    // Stands in until set_chart is first called, so callers always get a valid reference.
    static const ChartSpec empty;
    return chart_ ? *chart_ : empty;
}

void CHARTVIEW::set_chart(ChartSpec c) {
    // Holders of the old shared_chart pointer keep their description unchanged.
    chart_ = std::make_shared<const ChartSpec>(std::move(c));
    changed(kChangeItems);
}

const rt::Class& CHARTVIEW::static_class() {
    static const rt::Class& c = rt::ClassDef<CHARTVIEW>("CHARTVIEW", CONTROL::static_class()).creatable().build();
    return c;
}

}  // namespace gui
