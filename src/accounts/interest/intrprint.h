// INTRPRINT: the print of one interest statement, its header row (IHEADER)
// and lines (IDETAIL) as the calculation left them, on 80 or 132 columns.
// A declared report run from a plain request.
#pragma once

#include <cstdint>
#include <string>

#include "accounts/interest/intrprint.names.h"
#include "reports/kit.h"
#include "reports/reportcol.h"
#include "reports/tbwinreport.h"

// An amount column of the statement: the absolute amount in the column's
// picture, a blank and "Dr" or "Cr", in its rows and its totals.
class INTRAMTCOL : public TBREPORTACAMTCOL {
    RT_CLASS(INTRAMTCOL)
    RT_METHOD(TRANSFORM)
public:
    rt::Value TRANSFORM(const rt::Value& u) override;
};

namespace accounts::interest {

// What the statement print is asked: the statement's number and the width,
// 1 for 80 columns, 2 for 132.
struct StatementPrintRequest {
    int64_t statement = 0;
    int width = 1;
};

}  // namespace accounts::interest

// INTRREPORT: the print itself, run from its request; its parameter window
// is INTRPRINT (accounts/windows/interest/statementprint.h).
class INTRREPORT : public TBWINREPORT {
    RT_CLASS(INTRREPORT)
    RT_IVAR(NPGWIDTH, IHNO, OIHEADER, OIDETAIL)
    RT_METHOD(DEFINECOLUMNS, START, DESTROY)
public:
    int64_t NPGWIDTH = 1;  // 1 80 columns, 2 132 columns
    int64_t IHNO = 0;
    rt::Value OIHEADER, OIDETAIL;

    rt::Value DEFINECOLUMNS(rt::Args a) override;
    rt::Value START(rt::Args a) override;
    rt::Value DESTROY(rt::Args a);

    const reports::ReportDecl* declared_report() const override;
    void take(const accounts::interest::StatementPrintRequest& q);
    void produce(reports::Rows& rows) override;

    // One statement line; particulars longer than the first part go on a
    // second row of their own, then an empty row.
    void DETAILLINE(reports::Rows& rows);

protected:
    // The statement's header and lines, opened once for the run.
    void open_tables();
    void close_tables();
    bool wide() const { return NPGWIDTH == 2; }
};
