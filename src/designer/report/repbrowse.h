// REP_PRINTBROWSE: a report definition run as a text-mode report. Each
// innermost loop pass that its record blocks let through becomes one row
// of text cells; when the run is over the rows go into a grid window
// (print option screen, with "Print" and "Exit", asked of the designer's
// windows as a BrowseGrid) or out as plain lines to the printer or a file,
// under a heading of the columns' captions.
#pragma once

#include <functional>
#include <string>

#include "reports/tbreport.h"

class REP_PRINTBROWSE : public TBFMTREPORT {
    RT_CLASS(REP_PRINTBROWSE)
    RT_IVAR(MREPCODE, MREPCLCODE, MYCOMP, MYCOMPOFF, LOOPARRAY, DTLARRAY, PARAMARRAY, DTLRNGARRAY, OMASTTBL, LOADARRAY)
    RT_IVAR(LDECLARINGLOCALS, NOTETBL, REPFLAG, ASTRU, ACOL, OARRSERVER, COLARRAY, ROWCOUNT, MBROWSER, OPARAMWINDOW)
    RT_METHOD(EXPOSE, RUN, PRINTOFF, SHOWBROWSER, DESTROY, DRAWWINDOW, UPDATEPARAM, POSTINIT)
    RT_METHOD(LOOPNESTING, PRINTCOLUMNS)
public:
    std::string MREPCODE{};
    std::string MREPCLCODE{};
    std::string MYCOMP{};
    std::string MYCOMPOFF{};
    rt::Array LOOPARRAY{};
    rt::Array DTLARRAY{};  // ten elements per column row
    rt::Array PARAMARRAY{};
    rt::Array DTLRNGARRAY{};
    rt::Array OMASTTBL{};
    rt::Array LOADARRAY{};
    bool LDECLARINGLOCALS = true;
    rt::Value NOTETBL{};
    bool REPFLAG = true;
    rt::Array ASTRU{};  // {column name, field type, width, decimals} per printed column
    rt::Array ACOL{};   // {caption, column name as symbol, width} per printed column
    rt::Value OARRSERVER{};
    rt::Array COLARRAY{};  // one array of text cells per output row
    int32_t ROWCOUNT = 1;
    rt::Value MBROWSER{};
    rt::Value OPARAMWINDOW{};

    // EXPOSE(report code, client code).
    rt::Value EXPOSE(rt::Args a);
    rt::Value RUN();
    rt::Value PRINTOFF(rt::Args a);
    // The rows of the printed columns into the result grid (OPARAMWINDOW).
    rt::Value SHOWBROWSER();
    rt::Value DESTROY(rt::Args a);
    rt::Value DRAWWINDOW(rt::Args a);
    rt::Value UPDATEPARAM(rt::Args a);
    rt::Value POSTINIT(rt::Args a);
    rt::Value PB(int n);  // PB1 ... PB5: the multi-selection buttons
    bool LOOPNESTING(const rt::Value& level, const rt::Value& levels);
    bool PRINTCOLUMNS();
    rt::Value NOIVARGET(rt::Symbol name) override;
    rt::Value NOIVARPUT(rt::Symbol name, const rt::Value& v) override;

    // For the shared loop engine.
    bool going() const { return CONTINUED; }
    void first_pass();
    // A cell of the output: a value as text by its type at the width and
    // decimals of its column.
    static std::string cell(const rt::Value& v, int width, int decimals);
};

namespace designer {

// The result grid of a browse run, asked of the designer's windows: over
// the owner, under the report's name, the server over the printed columns'
// rows browsed with the columns' {caption, name, width} rows, with "Print"
// (the grid printed under the report's name) and "Exit". `exit` is told
// when "Exit" is pressed, before the window goes; `destroyed` when the
// window goes, whichever way.
struct BrowseGrid {
    rt::Value owner{};
    std::string caption{};
    rt::Value server{};
    rt::Array columns{};
    std::function<void()> exit{};
    std::function<void(const rt::Value& window)> destroyed{};
};
// The designer's windows install the grid (designer_windows::register_classes);
// without it a browse run to the screen shows nothing (NIL).
using BrowseGridWindow = rt::Value (*)(const BrowseGrid& g);
void set_browse_grid_window(BrowseGridWindow show);
rt::Value show_browse_grid(const BrowseGrid& g);

}  // namespace designer
