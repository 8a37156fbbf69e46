// QRY_PRINT: runs a stored query. SHOW reads the definition, declares the
// query's variables, opens its files with their relations, prepares its
// columns and shows the parameter window (the prompts, "Show Details", the
// result grid, "Print" and "Exit"). "Show Details" filters the main file by
// the values entered, walks it (within the index range a prompt on the
// main file's key gives) and fills the grid with one row per record; a
// second press clears. Designer scripts reach the runner through the
// dynamic variable OTBR and read and write the declared variables as its
// members (NOIVARGET / NOIVARPUT).
#pragma once

#include <cstdint>
#include <string>

#include "platform/runtime/object.h"

namespace designer {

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
    rt::Value DRAWWINDOW(const rt::Value& right);
    rt::Value POSTINIT(const rt::Value& window);
    rt::Value CELLDOUBLECLICK(const rt::Value& window, const rt::Value& event);
    rt::Value DESTROY(const rt::Value& window);
    rt::Value PBSHOWDETAILS();
    rt::Value PBPRINT();
    rt::Value PBEXIT();

    // For the tests: how many records of the main table the last run's
    // filter was asked about (fewer than the table's when a prompt on the
    // main file's key bounds the walk).
    int64_t filter_tests() const { return filter_tests_; }

private:
    bool set_up();
    void run_query();
    void clear_query();
    rt::Value table_of(const std::string& file) const;
    std::string term_value(const rt::Value& v) const;
    void bound_by_key(const rt::Value& table, const std::string& tag);

    int64_t filter_tests_ = 0;
    bool destroyed_ = false;
    std::string main_tag_;
    struct KeyBound;
};

}  // namespace designer
