// VOUCHERPRINT: the vouchers of one series over a range of numbers, one to
// a half or whole sheet of continuous stationery: the type's name, number
// and date, a row per ledger line with the account's print name and its
// amount, the narrations and the bill-by-bill adjustments when asked, the
// amount in words (marked when debits and credits differ), the totals, the
// company and the signature row. A voucher type with a print routine of its
// own prints through it instead.
//
// VNTYPENAME: a voucher type by its series.
#pragma once

#include <string>
#include <vector>

#include "reports/kit.h"
#include "reports/tbwinreport.h"

class DBFSERVER;

namespace accounts::vouchers {

// What the voucher print and the drill-down read of a voucher type; blank
// values for a series that is not a type.
struct VoucherType {
    std::string name, master, prompt, user_block, print_block;
    bool print_narration = false, print_line_narrations = false, debits_master = false;
};
VoucherType VNTYPENAME(const std::string& series);

}  // namespace accounts::vouchers

class VOUCHERPRINT : public TBWINREPORT {
    RT_CLASS(VOUCHERPRINT)
    RT_IVAR(MVSR, PRINTRVNO, MPRINTADJ, MVTACISNO, MPRNPART, MPRNEPART, MRVPROMPT)
    RT_METHOD(EXPOSE_, POSTINIT_, DRAWWINDOW_, UPDATEPARAM_, START_, DESTROY_)
public:
    std::string MVSR;
    double from_number = 0, to_number = 0;
    std::string account_code = std::string(7, ' '), account_name;
    bool PRINTRVNO = false;
    bool MPRINTADJ = false;
    std::string MVTACISNO;
    bool MPRNPART = true, MPRNEPART = false;
    std::string MRVPROMPT, type_name;
    rt::Value GRLEDGER_, VHEADER_, VNTYPE_, ACCOUNT_;

    const reports::ReportDecl* declared_report() const override { return &decl_; }
    std::vector<core::ParamRow> request_rows() override;
    void take_request(const reports::Request& q) override;

    // EXPOSE(series, voucher number).
    rt::Value EXPOSE_(rt::Args a);
    rt::Value POSTINIT_(rt::Args a);
    rt::Value DRAWWINDOW_(rt::Args a);
    rt::Value UPDATEPARAM_(rt::Args a);
    rt::Value START_(rt::Args a);
    rt::Value DESTROY_(rt::Args a);
    // DETAILLINE(particulars, amount, debit, credit, reference).
    void DETAILLINE(const rt::Value& particulars, double amount, double debit, double credit, const rt::Value& ref);
    // The link rows {series, number, amount, remark} made from the voucher's lines.
    rt::Array GETLINKINFO(const std::string& series, const std::string& number);
    // The voucher type of MVSR read into the print's flags and the columns
    // declared for it.
    void read_type();

private:
    reports::ReportDecl decl_{.title = "Voucher Printing", .columns = {}};
    std::string ref_caption_;  // what the declared reference column's caption points at
    void print_voucher(DBFSERVER& header);
};
