// TDSREGISTER: the register of tax deducted at source over a period: one
// row per TDS entry dated in it (by date, then account code, then the order
// stored) with the deductee's PAN, name and station, the amount paid, the
// rate, the tax, the challan and the bank; the totals; then the "Challan
// Details" table of the same entries with its own total. A declared report
// on the format report; EXPOSE() opens its parameter window (the period).
#pragma once

#include <cstdint>
#include <string>

#include "accounts/tds/tdsregister.names.h"
#include "reports/fmtreport.h"
#include "reports/kit.h"

class TDSREGISTER : public TBWINFMTREPORT {
    RT_CLASS(TDSREGISTER)
    RT_IVAR(TDSDTL_)
    RT_METHOD(EXPOSE, POSTINIT, DEFINECOLUMNS_, START, DESTROY, PRINTDETAILLINE)
public:
    rt::Value TDSDTL_;  // the entries, open from POSTINIT to DESTROY

    rt::Value EXPOSE(rt::Args a);
    rt::Value POSTINIT(rt::Args a);
    rt::Value DEFINECOLUMNS_(rt::Args a);
    rt::Value DEFINECOLUMNS(rt::Args a) override { return DEFINECOLUMNS_(a); }
    rt::Value START(rt::Args a) override;
    rt::Value DESTROY(rt::Args a);
    // PRINTDETAILLINE(twelve values): one data row of the twelve columns.
    rt::Value PRINTDETAILLINE(rt::Args a);

    const reports::ReportDecl* declared_report() const override;
    void produce(reports::Rows& rows) override;

private:
    void open_entries();
};
