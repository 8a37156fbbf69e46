// Charts: what a chart shows (ChartSpec: column, bar, line or pie, its
// series with their colours, values and tool tips, the category captions,
// the value axis and the axis titles) and the control that shows one on a
// window (CHARTVIEW). The backend draws the chart; the model keeps only the
// description, which a canvas also draws whole on a printer page
// (Canvas::chart).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/gui/control.h"
#include "platform/gui/values.h"

namespace gui {

struct ChartSpec {
    enum class Kind { Column, Bar, Line, Pie };

    struct Series {
        std::string name;
        ColorRef color = 0;
        // One value per category in axis units (the value divided by the
        // axis divisor); none: nothing drawn there.
        std::vector<std::optional<double>> values;
        std::vector<std::string> tips;  // one per category
    };
    struct Slice {
        std::string label;  // written beside the slice when label_visible
        bool label_visible = false;
        // How far out the label stands (1 to 4): neighbouring labels at
        // different distances so that they do not run into each other.
        int label_level = 1;
        double value = 0;
        ColorRef color = 0;
        std::string tip;
    };

    Kind kind = Kind::Column;
    std::string title;                    // above the chart; empty: none
    std::vector<std::string> categories;  // one per category, "" where none is written
    std::vector<Series> series;
    double axis_min = 0;
    double axis_max = 10;
    int axis_ticks = 11;  // labels from axis_min to axis_max, both included
    std::string value_title;
    std::string category_title;
    bool legend = true;
    std::vector<Slice> slices;  // pie
    ColorRef plot_color = rgb(255, 255, 220);
    // The share of a category that its cluster of columns or bars takes
    // (the rest is the gap between clusters).
    double bar_width = 0.5;
    // The data run below zero: a black line at the zero level, and no axis
    // line along the categories.
    bool zero_line = false;
    // The fill of the line chart's point markers.
    ColorRef marker_color = rgb(7, 0, 0);
    // More categories than a window shows well: the chart is this many
    // times as wide as its view (as high for bars) and the view scrolls.
    double stretch = 1;
    // The height of the chart's texts as a share of the height of the view
    // or the box it is drawn in; 0: the toolkit's own font.
    double font_share = 0;

    const char* kind_name() const;
    // Every text the chart writes, for tests and transcripts.
    std::vector<std::string> texts() const;
};

// CHARTVIEW(owner, id, origin, size): a control that shows a chart. It
// takes no focus and no keys; the backend shows the tool tip of the
// element under the mouse.
class CHARTVIEW : public CONTROL {
    RT_CLASS(CHARTVIEW)
public:
    bool focusable() const override { return false; }
    const ChartSpec& chart() const;
    std::shared_ptr<const ChartSpec> shared_chart() const { return chart_; }
    void set_chart(ChartSpec c);

private:
    std::shared_ptr<const ChartSpec> chart_;
};

}  // namespace gui
