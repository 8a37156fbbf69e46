// QRY_PRINT: the window of a stored query's run. SHOW has the designer
// read the definition (designer/query/runner.h: the query's variables
// declared, its files opened with their relations, its columns and
// prompts prepared) and shows the parameter window inside the owner: the
// prompts, "Show Details", the result grid, "Print" and "Exit". "Show
// Details" runs the query over the values entered and fills the grid with
// its rows; a second press clears. Designer scripts reach the runner
// through the dynamic variable OTBR and read and write the declared
// variables as its members (NOIVARGET / NOIVARPUT).
#pragma once

#include <cstdint>
#include <string>

#include "designer/query/runner.h"
#include "designer/windows/query/queryprint.names.h"
#include "platform/runtime/object.h"
#include "platform/runtime/stored.h"

class QRY_PRINT : public rt::Object {
    RT_CLASS(QRY_PRINT)
    RT_IVAR(OOWNER, MQRYCODE, CAPTION, OMASTTBL, DTLARRAY, PARAMARRAY, IVARARRAY, LDECLARINGLOCALS, QUERYSTRING, ADATA)
    RT_IVAR(ASTRU, ACOL, NOTETBL, OARRSERVER, OPARAMWINDOW)
    RT_METHOD(INIT, SHOW, DRAWWINDOW, POSTINIT, CELLDOUBLECLICK, DESTROY, PBSHOWDETAILS, PBPRINT, PBEXIT)
public:
    rt::Value OOWNER;
    std::string MQRYCODE;
    std::string CAPTION;
    rt::Array OMASTTBL;    // {table, file name, parent table, relation text}
    rt::Array DTLARRAY;    // {caption, name, width, decimals, print, type, file, kind, script}
    rt::Array PARAMARRAY;  // the 17 elements of a prompt
    rt::Array IVARARRAY;   // {name symbol, value}
    bool LDECLARINGLOCALS = true;
    // What the declared variables keep for the runner's life, charged to
    // each run of the definition's texts that reaches them (runcore.h).
    rt::StoredHolding variables_kept{};
    std::string QUERYSTRING;
    rt::Array ADATA;
    rt::Array ASTRU;
    rt::Array ACOL;
    rt::Value NOTETBL;
    rt::Value OARRSERVER;
    rt::Value OPARAMWINDOW;

    rt::Value INIT(rt::Args a);
    // SHOW(unused, owner, query code): FALSE for an empty code, else NIL.
    rt::Value SHOW(rt::Args a);
    rt::Value NOIVARGET(rt::Symbol name) override;
    rt::Value NOIVARPUT(rt::Symbol name, const rt::Value& v) override;
    // The prompts' rows, the grid and the buttons added to the window.
    rt::Value DRAWWINDOW(const rt::Value& right);
    rt::Value POSTINIT(const rt::Value& window);
    rt::Value CELLDOUBLECLICK(const rt::Value& window, const rt::Value& event);
    rt::Value DESTROY(const rt::Value& window);
    rt::Value PBSHOWDETAILS();
    rt::Value PBPRINT();
    rt::Value PBEXIT();

    // For the tests: how many records of the main table the last run's
    // filter was asked about (fewer than the table's when a prompt on the
    // main file's key bounds the walk; -1 after a run that failed).
    int64_t filter_tests() const { return filter_tests_; }

private:
    bool set_up();
    void clear_query();

    designer::QueryDefinition query_;
    int64_t filter_tests_ = 0;
    bool destroyed_ = false;
};

namespace designer_windows {

// MAINWINDOW:QRY_PRINT(query code): a new runner QRY_PRINT with the main
// window as owner, kept (replacing the one before, which is closed) until
// the next query starts, shown with the code; the main window itself when
// the runner class is missing. A method the class has already is left as
// it is.
void add_query_commands(const rt::Class& main_window);

// The runner the main window keeps (NIL before the first query).
rt::Value query_runner();

}  // namespace designer_windows
