// DEPPRINT ("Depreciation Chart"): one depreciation chart printed as a
// schedule of thirteen columns, a row per chart line in the order the lines
// were added and a totals row. A declared report whose columns carry the
// financial year's dates in their captions; EXPOSE(entry number, series)
// opens the engine's parameter window and runs on OK. It prints the stored
// values of the lines and writes nothing.
#pragma once

#include <string>
#include <vector>

#include "accounts/tax/depprint.names.h"
#include "reports/kit.h"
#include "reports/tbwinreport.h"

class DEPPRINT : public TBWINREPORT {
    RT_CLASS(DEPPRINT)
    RT_IVAR(MDEPNO, MSR, SNOCOL, PARTCOL, BALCOL, ADDCOL, DEDUCTCOL, ASONCOL, ITDEPCOL1, ITDEPCOL2, DEDADJCOL, TOTALCOL)
    RT_IVAR(WDVCOL1, WDVCOL2, RATECOL)
    RT_METHOD(EXPOSE, DEFINECOLUMNS, START)
public:
    int64_t MDEPNO = 0;
    std::string MSR;
    rt::Value SNOCOL, PARTCOL, BALCOL, ADDCOL, DEDUCTCOL, ASONCOL, ITDEPCOL1, ITDEPCOL2, DEDADJCOL, TOTALCOL, WDVCOL1,
        WDVCOL2, RATECOL;

    rt::Value EXPOSE(rt::Args a);
    rt::Value DEFINECOLUMNS(rt::Args a) override;
    rt::Value START(rt::Args a) override;

    const reports::ReportDecl* declared_report() const override { return &decl_; }

private:
    reports::ReportDecl decl_{"Depreciation Chart", {}};
    std::vector<std::string> captions_;  // the captions' storage decl_ points into
};
