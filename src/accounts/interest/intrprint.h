// INTRPRINT: the print of one interest statement, its header row (IHEADER)
// and lines (IDETAIL) as the calculation left them, on 80 or 132 columns.
// A declared report; EXPOSE(statement number) opens its parameter window.
#pragma once

#include <cstdint>
#include <string>

#include "reports/kit.h"
#include "reports/reportcol.h"
#include "reports/tbwinreport.h"

// An amount column of the statement: the absolute amount in the column's
// picture, a blank and "Dr" or "Cr", in its rows and its totals.
class INTRAMTCOL : public TBREPORTACAMTCOL {
    RT_CLASS(INTRAMTCOL)
    RT_METHOD(TRANSFORM)
public:
    rt::Value TRANSFORM(const rt::Value& u);
};

class INTRPRINT : public TBWINREPORT {
    RT_CLASS(INTRPRINT)
    RT_IVAR(NPGWIDTH, IHNO, OIHEADER, OIDETAIL)
    RT_METHOD(EXPOSE, POSTINIT, DEFINECOLUMNS, START, DESTROY)
public:
    int64_t NPGWIDTH = 1;  // 1 80 columns, 2 132 columns
    int64_t IHNO = 0;
    rt::Value OIHEADER, OIDETAIL;

    rt::Value EXPOSE(rt::Args a);
    rt::Value POSTINIT(rt::Args a);
    rt::Value DEFINECOLUMNS(rt::Args a);
    rt::Value START(rt::Args a);
    rt::Value DESTROY(rt::Args a);

    const reports::ReportDecl* declared_report() const override;
    std::vector<core::ParamRow> request_rows() override;
    void take_request(const reports::Request& q) override;
    void produce(reports::Rows& rows) override;

    // One statement line; particulars longer than the first part go on a
    // second row of their own, then an empty row.
    void DETAILLINE(reports::Rows& rows);

private:
    void open_tables();
    void close_tables();
    bool wide() const { return NPGWIDTH == 2; }
};
