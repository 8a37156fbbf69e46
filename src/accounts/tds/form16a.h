// FORMTDS16AREPORT: the Form 16A certificate of tax deducted at source, one
// per account: the statutory title, the table of deductor, quarterly
// acknowledgement numbers and deductee, the tax-deduction account number,
// nature of payment and PANs, the period, the payments with the tax
// deducted and deposited, the certified sum in words and the signature
// block. Either one certificate per account of the request with the
// account's entries of the period, or the one certificate of the request
// with its own entries. A declared report (the deductor table) on the
// format report, run from its request (Form16ARequest); its parameter
// window and direct print are FORMTDS16A's, in the accounts windows
// (accounts/windows/tds/form16aprint.h).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "accounts/tds/form16a.names.h"
#include "reports/fmtreport.h"
#include "reports/kit.h"

class DBFSERVER;

namespace accounts::tds {

// The account list of the certificates: names {print name cut to 30 and
// trimmed, "," and the station when there is one} and ticks {code, tick,
// opening balance}, in name order; with a schedule its accounts only,
// else every account (its schedule's GL flag checked when gl_only).
struct AccountList {
    rt::Array names, ticks;
};
AccountList account_list(int64_t schedule, bool gl_only, bool initial_tick);

// What the certificates are asked.
struct Form16ARequest {
    rt::Value from{}, upto{};             // the period's dates
    std::vector<std::string> accounts{};  // the deductees' codes (ACISNO), one certificate each
    // The one certificate (TFRMSEQNO) to print, for the first account, with
    // the entries linked to it; none: each account's entries of the period.
    std::optional<int64_t> certificate{};
};

}  // namespace accounts::tds

class FORMTDS16AREPORT : public TBWINFMTREPORT {
    RT_CLASS(FORMTDS16AREPORT)
    RT_IVAR(LDIRECT, MSEQNO, OACCOUNT)
    RT_METHOD(START, DEFINECOLUMNS_, DEFINECOLUMNSPYMTDTL, DETAILLINE, DETAILLINEPYMTDTL, DESTROY)
public:
    bool LDIRECT = false;  // the one certificate MSEQNO with its own entries
    int64_t MSEQNO = 0;
    rt::Value OACCOUNT;

    // Takes the request: the period, the accounts and the certificate.
    void take(const accounts::tds::Form16ARequest& q);

    rt::Value START(rt::Args a) override;
    rt::Value DEFINECOLUMNS_(rt::Args a);
    rt::Value DEFINECOLUMNS(rt::Args a) override { return DEFINECOLUMNS_(a); }
    rt::Value DEFINECOLUMNSPYMTDTL(rt::Args a);
    rt::Value DETAILLINE(rt::Args a);
    rt::Value DETAILLINEPYMTDTL(rt::Args a);
    rt::Value DESTROY(rt::Args a);

    const reports::ReportDecl* declared_report() const override;

    // The account's line in the account list (print name cut to 30 and
    // trimmed, "," and the station when it has one).
    static std::string list_text(DBFSERVER& account);

protected:
    // The accounts' table, opened once for the run.
    void open_accounts();

private:
    std::vector<std::string> codes_;  // the request's accounts, padded to the code's 7

    // A new row with the text in a field of the width (characters of the
    // attribute's pitch), aligned 1 left, 2 right, 3 centred; attribute
    // the print attribute's name ("_EXP", "_COMPRESS"), empty for normal.
    void out_row(const std::string& text, double width, int alignment, const rt::Symbol& attribute);
    // The same on the current row.
    void out_cell(const std::string& text, double width, int alignment, const rt::Symbol& attribute);
};
