// The chart window and its printer.
//
// GRAPHWINDOW(owner, -, -, -, type, caption, series, data, caption names,
// unit, show every row caption, show every group caption, print heading):
// a report's rows drawn as a column (DRAWCOLUMN, the default), bar
// (DRAWBAR), line (DRAWLINE) or pie (DRAWPIE) chart, with Print and Exit
// picture buttons at the middle of the bottom edge. Series entries are
// {name, flag}; rows {{caption[, group caption]}, {value, ...}}
// (reports/chartdata.h). The window is 98% of the screen wide and 85% high;
// Escape or Exit closes it. Assigning another TYPE draws the chart anew.
//
// The chart is drawn with the program's own drawing calls (rectangles,
// lines, ellipses, wedges and texts) on the window's canvas or, with a
// printer as the drawing method's argument, on its page; every position is
// a fraction of that canvas (origin at the bottom left, y up), so the same
// drawing goes to the screen, the printer and a PDF file. Each drawing
// fills the tip list ATIPAREAS, which the tool tip (the light-yellow box
// OTOOLTIP) searches under the mouse: a second after the mouse came onto a
// column, bar, point or slice, at once on a left click.
//
// A column or line chart of more than 30 values is drawn wider than the
// window (a bar chart higher), and a scroll bar of the window moves over
// it; such a chart is not printed (LFITSWINDOW).
//
// GRAPHPRINTER(job name, printing device or NIL, chart window): prints the
// window's chart on one page, under the company's name and address and the
// window's caption when the window's LPRINTCOMANY is set.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/gui/printer.h"
#include "platform/gui/values.h"
#include "reports/chartdata.h"
#include "reports/windows/graphwindow.names.h"
#include "ui/controls/controls.h"
#include "ui/framework/datawin.h"

// A picture button of the chart window: the mouse coming onto it hides
// the window's tip box.
class GRAPHPUSHBUTTON : public ui::TBPUSHBUTTON {
    RT_CLASS(GRAPHPUSHBUTTON)
public:
    rt::Value DISPATCH(gui::EVENT* e) override;
};

class GRAPHWINDOW : public ui::TBDATAWINDOW {
    RT_CLASS(GRAPHWINDOW)
    RT_IVAR(ASERIES, NROWCOUNT, NSERIESCOUNT, ACAPTIONNAMES, CUNIT, NMAXDATA, NMINDATA, NTOTALDATA, NCOLORCOUNT)
    RT_IVAR(NTIPSHOWN, LSHOWALLCAPTION1, LSHOWALLCAPTION2, OEXITBUTTON, OPRINTBUTTON, COMPANY, COADDRESS, LFITSWINDOW)
    RT_IVAR(NPIERADIUS, NSCROLLX, NLEGENDSHIFT, OTOOLTIP, HEIGHTOFSCROLLBAR, SYMLASTTYPE, OAXISPEN)
    RT_METHOD(DRAWCOLUMN, DRAWBAR, DRAWLINE, DRAWPIE, GETCOLORS, GETSCALE, DRAWMAXDATA, SHOWHIDETOOLTIP, PBEXIT)
    RT_METHOD(PBPRINT, SETBUTTONPOSITION, REPAINT)
public:
    // One drawn element under which the tool tip names it: a column, bar
    // or point with its value and two opposite corners of its hit area (in
    // canvas coordinates), or a slice with its start and end angle
    // (degrees clockwise from straight up) in x1 and x2.
    struct Tip {
        std::string text;
        double value = 0;
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    };
    // Where a drawing goes: its canvas and whether that is the window's.
    struct Device {
        gui::Canvas* canvas = nullptr;
        bool screen = false;
        gui::Size size;
    };

    rt::Array ASERIES;
    rt::Value DATA;
    int32_t NROWCOUNT = 0;
    int32_t NSERIESCOUNT = 0;
    rt::Array ACAPTIONNAMES;
    std::string CUNIT;
    double NMAXDATA = 0;
    double NMINDATA = 0;
    double NTOTALDATA = 0;
    int32_t NCOLORCOUNT = 0;
    std::vector<gui::ColorRef> colors;  // ACOLORS and ABRUSHES: series i (slice i) in colour i
    rt::Symbol TYPE;
    rt::Symbol SYMLASTTYPE;
    int32_t NTIPSHOWN = 0;  // the tip shown (1-based), 0 none
    std::vector<Tip> tips;  // ATIPAREAS
    bool LSHOWALLCAPTION1 = false;
    bool LSHOWALLCAPTION2 = true;
    rt::Value OEXITBUTTON;
    rt::Value OPRINTBUTTON;
    std::string COMPANY;
    std::string COADDRESS;
    gui::FontSpec font10;  // OARIAL10: the chart's texts
    bool LFITSWINDOW = true;  // false once a screen chart needed more room than the window
    double pie_x = 0, pie_y = 0;  // OPIECENTRE
    double NPIERADIUS = 0;
    bool LPRINTCOMANY = true;
    int32_t NSCROLLX = 0;
    int32_t NSCROLLY = 0;  // how far a tall bar chart is scrolled up
    double NLEGENDSHIFT = 0;
    rt::Value OTOOLTIP;
    rt::Value OAXISPEN;  // the black pen of the axes, zero lines and legend boxes
    rt::Value OSCROLLBAR;        // a column or line chart's, along the bottom
    rt::Value OVERTSCROLLBAR;    // a bar chart's, along the right edge
    int32_t HEIGHTOFSCROLLBAR = 0;  // room kept under the buttons for the scroll bar: 0, then 14

    rt::Value INIT(rt::Args a) override;
    rt::Value EXPOSE(gui::EVENT* e) override;
    rt::Value RESIZE(gui::EVENT* e) override;
    rt::Value KEYUP(gui::KEYEVENT* e) override;
    rt::Value MOUSEMOVE(gui::EVENT* e) override;
    rt::Value MOUSEBUTTONDOWN(gui::EVENT* e) override;
    rt::Value HORIZONTALSCROLL(gui::EVENT* e) override;
    rt::Value VERTICALSCROLL(gui::EVENT* e) override;
    rt::Value DISPATCH(gui::EVENT* e) override;
    rt::Value TIMER(rt::Args a) override;
    bool tracks_mouse() const override { return true; }

    rt::Value set_data(const rt::Value& d);
    rt::Value set_type(const rt::Value& t);
    // The drawings: on the window (no argument) or a GRAPHPRINTER's page.
    rt::Value DRAWCOLUMN(rt::Args a);
    rt::Value DRAWBAR(rt::Args a);
    rt::Value DRAWLINE(rt::Args a);
    rt::Value DRAWPIE(rt::Args a);
    rt::Value GETCOLORS(rt::Args a);
    rt::Value GETSCALE(rt::Args a);
    rt::Value DRAWMAXDATA(rt::Args a);
    // SHOWHIDETOOLTIP(mouse event, click): the tip of the element under
    // the mouse, at once with click, else a second later.
    rt::Value SHOWHIDETOOLTIP(rt::Args a);
    rt::Value PBEXIT(rt::Args a);
    rt::Value PBPRINT(rt::Args a);
    rt::Value hide_tip();
    // Draws the window again when the toolkit next paints it.
    void repaint();
    rt::Value REPAINT(rt::Args a);

    // The frame the drawings run, in the order they call it: the value
    // range (scale end of the maximum and minimum, 0 inside; the range
    // symmetric about 0 when the data has both signs), the origin of the
    // graph area and the area itself (filled; a screen chart of more than
    // 30 values made wider, or higher for bars, with LFITSWINDOW cleared),
    // the axes, the colour legend, the axis texts with the separator line
    // under the chart, and the buttons drawn again over a scrolled chart.
    // Each reads the chart kind of the drawing that runs (of TYPE outside
    // one). By name they take their results by reference and a device (the
    // window or a GRAPHPRINTER) as their callers give them.
    void GETMAXMINDATAOFGRAPH(double& max, double& min, double& range) const;
    void GETORIGINOFGRAPH(double& x, double& y, const Device& d) const;
    void DRAWGRAPHAREA(double& x, double& y, double& w, double& h, Device& d);
    void DRAWAXIS(double x, double y, double w, double h, Device& d);
    bool DRAWCOLORSUSEDINGRAPH(double x, double y, double w, Device& d);
    void DRAWUNITOFAXIS(Device& d, double scale, double x, double w);
    rt::Value SETBUTTONPOSITION(rt::Args a = {});
    // "Scale-> 1 = " with the scale and unit, on the window; no drawing
    // calls it.
    void DRAWSCALE(double scale, double x, double y, double w);
    // A fixed test pattern in Courier New; nothing calls it.
    bool TEXTING(Device& d);
    // The same operations by name (by-reference results written back).
    rt::Value max_min_by_name(rt::Args a);
    rt::Value origin_by_name(rt::Args a);
    rt::Value area_by_name(rt::Args a);
    rt::Value axis_by_name(rt::Args a);
    rt::Value legend_by_name(rt::Args a);
    rt::Value unit_by_name(rt::Args a);
    rt::Value scale_by_name(rt::Args a);
    rt::Value texting_by_name(rt::Args a);

    // The chart's data as the drawings read it.
    reports::chart::Data chart_data() const;


private:
    Device device_of_or_repaint(const rt::Value& arg);
    void draw_column_or_bar(Device& d, bool bars);
    void draw_line(Device& d);
    void draw_pie(Device& d);
    // The kind of the drawing that runs, else of TYPE.
    reports::chart::Kind drawing_kind() const;
    void fit_scroll_bars(reports::chart::Kind kind, bool wide);
    void value_grid(Device& d, const reports::chart::Range& r, int64_t k, double x, double y, double w, double h,
                    bool bars);
    void separator(Device& d, double x_end, bool above_scroll_bar);
    void place_controls();
    void surface_to_client();
    void show_tip(size_t k, gui::Point at);
    size_t tip_at(gui::Point canvas) const;

    gui::Canvas* painting_ = nullptr;  // the window's canvas while it is drawn
    std::optional<reports::chart::Kind> drawing_;  // the kind of the drawing that runs
    // The extent of the screen chart (canvas coordinates), which the
    // scroll bars cover.
    double extent_right_ = 0;
    double extent_top_ = 0;
    size_t pending_tip_ = 0;  // a tip waiting for its second
    gui::Point pending_at_;
};

// Radians in degrees (x * 180 / pi); the pie's tool tip turns its arc
// tangents with it.
double RADTODEG(double radians);

class GRAPHPRINTER : public gui::PRINTER {
    RT_CLASS(GRAPHPRINTER)
    RT_IVAR(OOWNER)
    RT_METHOD(INIT, PRINTEREXPOSE)
public:
    rt::Value OOWNER;
    rt::Value INIT(rt::Args a);
    rt::Value PRINTEREXPOSE(rt::Args a) override;
};
