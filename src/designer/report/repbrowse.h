// REP_BROWSEREPORT: a report definition run as a text-mode report. It
// reads the definition (name, notes, variables, files and loop levels,
// columns), takes the values of the definition's parameter variables from
// its request (RepBrowseRequest) and runs it: each innermost loop pass that
// its record blocks let through becomes one row of text cells; when the run
// is over the rows go into a grid window (print option screen, with "Print"
// and "Exit", asked of the designer's windows as a BrowseGrid) or out as
// plain lines to the printer or a file, under a heading of the columns'
// captions. Scripts reach it as oTBR; the definition's variables are kept in
// IVARARRAY and reached by name. Its parameter window, built from the
// definition's parameter rows, is REP_PRINTBROWSE
// (designer/windows/report/repbrowseface.h).
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "designer/report/repbrowse.names.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/stored.h"
#include "reports/tbreport.h"

namespace designer {

// What a browse run is asked for: the definition (report and client code)
// and the values of its variables by name, given to them in this order.
struct RepBrowseRequest {
    std::string report;
    std::string client;
    std::vector<std::pair<std::string, rt::Value>> values;
};

}  // namespace designer

class REP_BROWSEREPORT : public TBFMTREPORT {
    RT_CLASS(REP_BROWSEREPORT)
    RT_IVAR(MREPCODE, MREPCLCODE, MYCOMP, MYCOMPOFF, LOOPARRAY, DTLARRAY, DTLRNGARRAY, OMASTTBL, LOADARRAY)
    RT_IVAR(LDECLARINGLOCALS, NOTETBL, REPFLAG, ASTRU, ACOL, OARRSERVER, COLARRAY, ROWCOUNT, MBROWSER, OPARAMWINDOW)
    RT_METHOD(RUN, PRINTOFF, PRINTSTART, SHOWBROWSER, DESTROY, LOOPNESTING, PRINTCOLUMNS)
    // The report's font as the definition's texts read it while they run.
    RT_PRIVATE(OFONT)
public:
    std::string MREPCODE{};
    std::string MREPCLCODE{};
    std::string MYCOMP{};
    std::string MYCOMPOFF{};
    rt::Array LOOPARRAY{};
    rt::Array DTLARRAY{};  // ten elements per column row
    rt::Array DTLRNGARRAY{};
    rt::Array OMASTTBL{};
    rt::Array LOADARRAY{};
    bool LDECLARINGLOCALS = true;
    // What the declared variables keep for the runner's life, charged to
    // each run of the definition's texts that reaches them (runcore.h).
    rt::StoredHolding variables_kept{};
    rt::Value NOTETBL{};
    bool REPFLAG = true;
    rt::Array ASTRU{};  // {column name, field type, width, decimals} per printed column
    rt::Array ACOL{};   // {caption, column name as symbol, width} per printed column
    rt::Value OARRSERVER{};
    rt::Array COLARRAY{};  // one array of text cells per output row
    int32_t ROWCOUNT = 1;
    rt::Value MBROWSER{};
    rt::Value OPARAMWINDOW{};

    // Reads the definition: its name, notes, variables, files and columns
    // (every column's blocks compiled, so that a faulty one fails before
    // anything runs). FALSE when the reading broke off (an undeclared name,
    // told already); the definition's tables are closed either way.
    bool read_definition(const std::string& report, const std::string& client);
    // The definition read unless it is the one read already, then the
    // request's values given to their variables. FALSE, told and nothing
    // given, when a name is one the runner refuses (a member of its own,
    // or no name: runcore::fillable_name).
    bool take(const designer::RepBrowseRequest& q);
    // Without a window: the output opened on the target (1 the result grid,
    // 2 the printer, 3 the file given) and the definition run into it.
    // FALSE when the definition could not be read, the output was refused or
    // not opened, the run broke or its output fell short (nothing of it is
    // delivered then).
    bool run_to(int target, const std::string& file = {});

    rt::Value RUN();
    rt::Value PRINTOFF(rt::Args a);
    bool PRINTSTART(rt::Args a) override;
    // The rows of the printed columns into the result grid (OPARAMWINDOW).
    rt::Value SHOWBROWSER();
    rt::Value DESTROY(rt::Args a);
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

private:
    // The run of the definition into the open output; FALSE when it broke
    // (its output dropped) or its output did not reach its target.
    bool run_definition();
    bool definition_read_ = false;
    bool definition_whole_ = false;
    bool delivered_ = false;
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
