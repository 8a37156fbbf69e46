// FORMTDS16A: the Form 16A certificate of tax deducted at source, one per
// account: the statutory title, the table of deductor, quarterly
// acknowledgement numbers and deductee, the tax-deduction account number,
// nature of payment and PANs, the period, the payments with the tax
// deducted and deposited, the certified sum in words and the signature
// block. In parameter mode (EXPOSE(false, "")) the user picks accounts
// from a list and a period; in direct mode (EXPOSE(true, account,
// certificate number)) the one certificate prints at once with its own
// entries. A declared report (the deductor table) on the format report.
#pragma once

#include <cstdint>
#include <string>

#include "reports/fmtreport.h"
#include "reports/kit.h"

namespace accounts::tds {

// The account list of the certificates: names {print name cut to 30 and
// trimmed, "," and the station when there is one} and ticks {code, tick,
// opening balance}, in name order; with a schedule its accounts only,
// else every account (its schedule's GL flag checked when gl_only).
struct AccountList {
    rt::Array names, ticks;
};
AccountList account_list(int64_t schedule, bool gl_only, bool initial_tick);

}  // namespace accounts::tds

class FORMTDS16A : public TBWINFMTREPORT {
    RT_CLASS(FORMTDS16A)
    RT_IVAR(LDIRECT, MSEQNO, MSCNAME, MSCISNO, ACARRAY, ACFLGARRAY, OACCOUNT)
    RT_METHOD(EXPOSE, DRAWWINDOW, POSTINIT, PBACLIST, UPDATEPARAM, START, DEFINECOLUMNS_, DEFINECOLUMNSPYMTDTL)
    RT_METHOD(DETAILLINE, DETAILLINEPYMTDTL, DESTROY)
public:
    bool LDIRECT = false;
    int64_t MSEQNO = 0;
    std::string MSCNAME;
    int64_t MSCISNO = 0;
    rt::Array ACARRAY, ACFLGARRAY;
    rt::Value OACCOUNT;

    rt::Value EXPOSE(rt::Args a);
    rt::Value DRAWWINDOW(rt::Args a);
    rt::Value POSTINIT(rt::Args a);
    rt::Value PBACLIST(rt::Args a);
    rt::Value UPDATEPARAM(rt::Args a);
    rt::Value START(rt::Args a);
    rt::Value DEFINECOLUMNS_(rt::Args a);
    rt::Value DEFINECOLUMNSPYMTDTL(rt::Args a);
    rt::Value DETAILLINE(rt::Args a);
    rt::Value DETAILLINEPYMTDTL(rt::Args a);
    rt::Value DESTROY(rt::Args a);

    const reports::ReportDecl* declared_report() const override;
    std::vector<core::ParamRow> request_rows() override;

private:
    void open_accounts();
    // A new row with the text in a field of the width (characters of the
    // attribute's pitch), aligned 1 left, 2 right, 3 centred; attribute
    // the print attribute's name ("_EXP", "_COMPRESS"), empty for normal.
    void out_row(const std::string& text, double width, int alignment, const char* attribute);
    // The same on the current row.
    void out_cell(const std::string& text, double width, int alignment, const char* attribute);
    void page_width_rule();
};
