// The chart window and its printer.
//
// GRAPHWINDOW(owner, -, -, -, type, caption, series, data, caption names,
// unit, show every row caption, show every group caption, print heading):
// a report's rows drawn as a column (DRAWCOLUMN, the default), bar
// (DRAWBAR), line (DRAWLINE) or pie (DRAWPIE) chart in a chart control
// over the whole window, with Print and Exit buttons at the middle of the
// bottom edge. Series entries are {name, flag}; rows {{caption[, group
// caption]}, {value, ...}} (reports/chartdata.h says what is drawn). The
// window is 98% of the screen wide and 85% high; Escape or Exit closes it.
// Assigning another TYPE draws the chart anew; each type's drawing method
// draws on the window, or with a printer as argument on its page. A column,
// bar or line chart of more than 30 values is drawn wider (bars: higher)
// than the window, which scrolls over it; such a chart is not printed
// (LFITSWINDOW).
//
// GRAPHPRINTER(job name, printing device or NIL, chart window): prints the
// window's chart on one page, under the company's name and address and the
// window's caption when the window's LPRINTCOMANY is set.
#pragma once

#include <string>

#include "platform/gui/printer.h"
#include "ui/controls/controls.h"
#include "ui/framework/datawin.h"

namespace gui {
struct ChartSpec;
}

class GRAPHPUSHBUTTON : public ui::TBPUSHBUTTON {
    RT_CLASS(GRAPHPUSHBUTTON)
};

class GRAPHWINDOW : public ui::TBDATAWINDOW {
    RT_CLASS(GRAPHWINDOW)
public:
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
    rt::Array ACOLORS;
    rt::Symbol TYPE;
    bool LSHOWALLCAPTION1 = false;
    bool LSHOWALLCAPTION2 = true;
    rt::Value OEXITBUTTON;
    rt::Value OPRINTBUTTON;
    rt::Value OCHART;  // the chart control
    std::string COMPANY;
    std::string COADDRESS;
    bool LFITSWINDOW = true;  // false once the chart needed more room than the window
    bool LPRINTCOMANY = true;
    int32_t HEIGHTOFSCROLLBAR = 0;  // room kept under the buttons for a scroll bar
    rt::Symbol SYMLASTTYPE;

    rt::Value INIT(rt::Args a) override;
    rt::Value RESIZE(gui::EVENT* e) override;
    rt::Value KEYUP(gui::KEYEVENT* e) override;
    rt::Value set_data(const rt::Value& d);
    rt::Value set_type(const rt::Value& t);
    rt::Value DRAWCOLUMN(rt::Args a);
    rt::Value DRAWBAR(rt::Args a);
    rt::Value DRAWLINE(rt::Args a);
    rt::Value DRAWPIE(rt::Args a);
    rt::Value GETCOLORS(rt::Args a);
    rt::Value GETSCALE(rt::Args a);
    rt::Value DRAWMAXDATA(rt::Args a);
    rt::Value PBEXIT(rt::Args a);
    rt::Value PBPRINT(rt::Args a);
    rt::Value REPAINT(rt::Args a);

    // The chart as it is drawn now.
    gui::ChartSpec chart() const;

private:
    rt::Value draw(rt::Symbol type, const rt::Value& device);
    void place_controls();
};

class GRAPHPRINTER : public gui::PRINTER {
    RT_CLASS(GRAPHPRINTER)
public:
    rt::Value OOWNER;
    rt::Value INIT(rt::Args a);
    rt::Value PRINTEREXPOSE(rt::Args a) override;
};
