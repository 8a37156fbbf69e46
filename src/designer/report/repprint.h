// REP_REPORT: a report definition printed through the report engine. It
// reads the definition (name, font, variables, files and loop levels),
// takes the values of the definition's parameter variables from its
// request (RepPrintRequest), turns the column rows into report columns, and
// runs the pre-report block, the nested file loops (one printed row per
// innermost pass) and the end-report block. Scripts reach it as oTBR; the
// definition's variables are kept in IVARARRAY and reached by name. Its
// parameter window, built from the definition's parameter rows, is
// REP_PRINT (designer/windows/report/repprintface.h).
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "designer/report/repprint.names.h"
#include "platform/runtime/stored.h"
#include "reports/fmtreport.h"

class DBFSERVER;

namespace designer {

// What a definition's run is asked for: the definition (report and client
// code) and the values of its parameter variables by name, given to the
// variables in this order.
struct RepPrintRequest {
    std::string report;
    std::string client;
    std::vector<std::pair<std::string, rt::Value>> values;
};

}  // namespace designer

class REP_REPORT : public TBWINFMTREPORT {
    RT_CLASS(REP_REPORT)
    RT_IVAR(MREPCODE, MREPCLCODE, LOOPARRAY, DTLARRAY, DTLRNGARRAY, OMASTTBL, LOADARRAY, LDECLARINGLOCALS)
    RT_IVAR(NOTETBL, REPFLAG, BALIGN_LEFT, BALIGN_RIGHT, BALIGN_CENTER, SYMFONTNAME)
    RT_METHOD(PRINTCOLUMNS, LOOPNESTING, DESTROY, ASPTR)
    RT_METHOD(DEFINECOLUMNS, START, QOUT, QQOUT, STARTPRINTING)
public:
    std::string MREPCODE{};
    std::string MREPCLCODE{};
    rt::Array LOOPARRAY{};   // {file, order, level, record block, loop condition, loop skip}
    rt::Array DTLARRAY{};    // {type, value evaluator, report column}
    rt::Array DTLRNGARRAY{};
    rt::Array OMASTTBL{};  // the open table of each file row
    rt::Array LOADARRAY{};
    bool LDECLARINGLOCALS = true;
    // What the declared variables keep for the runner's life, charged to
    // each run of the definition's texts that reaches them (runcore.h).
    rt::StoredHolding variables_kept{};
    rt::Value NOTETBL{};
    bool REPFLAG = true;
    int32_t BALIGN_LEFT = 1;
    int32_t BALIGN_RIGHT = 2;
    int32_t BALIGN_CENTER = 3;
    rt::Value SYMFONTNAME{};

    // Reads the definition: its name, font, notes, variables and files.
    void read_definition(const std::string& report, const std::string& client);
    // The definition read unless it is the one read already, then the
    // request's values given to their variables. FALSE, told and nothing
    // given, when a name is one the runner refuses (a member of its own,
    // or no name: runcore::fillable_name).
    bool take(const designer::RepPrintRequest& q);

    bool PRINTCOLUMNS();
    bool LOOPNESTING(const rt::Value& level, const rt::Value& levels);
    rt::Value NOIVARPUT(rt::Symbol name, const rt::Value& v) override;
    rt::Value NOIVARGET(rt::Symbol name) override;
    rt::Value DESTROY(rt::Args a);
    rt::Value ASPTR(const rt::Value& name);
    // The page width follows the columns, as in every report of the engine.
    int32_t COLSPRNWIDTH() override { return TBWINREPORT::COLSPRNWIDTH(); }
    rt::Value DEFINECOLUMNS(rt::Args a) override;
    rt::Value START(rt::Args a) override;
    rt::Value QOUT(rt::Args a);
    rt::Value QQOUT(rt::Args a);
    rt::Value STARTPRINTING(rt::Args a) override;

    // The symbol that an abandoned step carries to its recovery point.
    static rt::Symbol abandon_symbol();

protected:
    // The position of a variable in IVARARRAY (from 1), 0 when undeclared.
    size_t find_variable(rt::Symbol name) const;
    // A variable the definition names given its value (FALSE, told, for a
    // name the runner refuses).
    bool set_variable(rt::Symbol name, const rt::Value& v);

private:
    void declare_variables();
    void build_files(DBFSERVER& files);
    std::string note(const char* block, int level);
    bool definition_read_ = false;
};
