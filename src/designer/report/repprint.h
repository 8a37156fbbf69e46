// REP_PRINT: a report definition printed through the report engine. It
// reads the definition (name, font, variables, files and loop levels),
// builds the parameter window's rows from the definition's parameter rows,
// turns the column rows into report columns, and runs the pre-report
// block, the nested file loops (one printed row per innermost pass) and
// the end-report block. Scripts reach it as oTBR; the definition's
// variables are kept in IVARARRAY and reached by name.
#pragma once

#include <string>

#include "reports/fmtreport.h"

class DBFSERVER;

class REP_PRINT : public TBWINFMTREPORT {
    RT_CLASS(REP_PRINT)
    RT_IVAR(MREPCODE, MREPCLCODE, LOOPARRAY, DTLARRAY, PARAMARRAY, DTLRNGARRAY, OMASTTBL, LOADARRAY, LDECLARINGLOCALS)
    RT_IVAR(NOTETBL, REPFLAG, BALIGN_LEFT, BALIGN_RIGHT, BALIGN_CENTER, SYMFONTNAME)
    RT_METHOD(EXPOSE, PRINTCOLUMNS, DRAWWINDOW, UPDATEPARAM, POSTINIT, PBMETHOD, LOOPNESTING, DESTROY, ASPTR)
    RT_METHOD(DEFINECOLUMNS, START, QOUT, QQOUT, STARTPRINTING)
public:
    std::string MREPCODE{};
    std::string MREPCLCODE{};
    rt::Array LOOPARRAY{};   // {file, order, level, record block, loop condition, loop skip}
    rt::Array DTLARRAY{};    // {type, value evaluator, report column}
    rt::Array PARAMARRAY{};  // parameter entries of 15 elements
    rt::Array DTLRNGARRAY{};
    rt::Array OMASTTBL{};  // the open table of each file row
    rt::Array LOADARRAY{};
    bool LDECLARINGLOCALS = true;
    rt::Value NOTETBL{};
    bool REPFLAG = true;
    int32_t BALIGN_LEFT = 1;
    int32_t BALIGN_RIGHT = 2;
    int32_t BALIGN_CENTER = 3;
    rt::Value SYMFONTNAME{};

    // EXPOSE(report code, client code).
    rt::Value EXPOSE(rt::Args a);
    bool PRINTCOLUMNS();
    rt::Value DRAWWINDOW(rt::Args a);
    rt::Value UPDATEPARAM(rt::Args a);
    rt::Value POSTINIT(rt::Args a);
    rt::Value PB(int n);
    rt::Value PBMETHOD(const rt::Value& position);
    bool LOOPNESTING(const rt::Value& level, const rt::Value& levels);
    rt::Value NOIVARPUT(rt::Symbol name, const rt::Value& v) override;
    rt::Value NOIVARGET(rt::Symbol name) override;
    rt::Value DESTROY(rt::Args a);
    rt::Value ASPTR(const rt::Value& name);
    rt::Value DEFINECOLUMNS(rt::Args a);
    rt::Value START(rt::Args a);
    rt::Value QOUT(rt::Args a);
    rt::Value QQOUT(rt::Args a);
    rt::Value STARTPRINTING(rt::Args a);

    // The symbol that an abandoned step carries to its recovery point.
    static rt::Symbol abandon_symbol();

private:
    void declare_variables();
    void build_files(DBFSERVER& files);
    std::string note(const char* block, int level);
    // The position of a variable in IVARARRAY (from 1), 0 when undeclared.
    size_t find_variable(rt::Symbol name) const;
    void set_variable(rt::Symbol name, const rt::Value& v);
};
