// VOUCHERREPORT: the vouchers of one series over a range of numbers, one to
// a half or whole sheet of continuous stationery: the type's name, number
// and date, a row per ledger line with the account's print name and its
// amount, the narrations and the bill-by-bill adjustments when asked, the
// amount in words (marked when debits and credits differ), the totals, the
// company and the signature row. A voucher type with a print routine of its
// own prints through it instead. A declared report run from its request
// (VoucherPrintRequest); its parameter window is VOUCHERPRINT's, in the
// accounts windows (accounts/windows/vouchers/voucherprintface.h).
//
// VNTYPENAME: a voucher type by its series.
#pragma once

#include <string>
#include <vector>

#include "accounts/vouchers/voucherprint.names.h"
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

// What the voucher print is asked.
struct VoucherPrintRequest {
    std::string series;        // the voucher type's series
    double from = 0, to = 0;   // the range of voucher numbers
    std::string account{};     // only the vouchers with a line of this account ("": all)
    bool references = false;   // the reference column, captioned with the type's prompt
    bool adjustments = false;  // the bill-by-bill adjustments under each voucher
};

}  // namespace accounts::vouchers

class VOUCHERREPORT : public TBWINREPORT {
    RT_CLASS(VOUCHERREPORT)
    RT_IVAR(MVSR, PRINTRVNO, MPRINTADJ, MVTACISNO, MPRNPART, MPRNEPART, MRVPROMPT)
    RT_METHOD(POSTINIT_, START_, DESTROY_)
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

    // Takes the request and declares the columns for the series' type.
    void take(const accounts::vouchers::VoucherPrintRequest& q);

    // Opens the tables the print reads.
    rt::Value POSTINIT_(rt::Args a);
    rt::Value START_(rt::Args a);
    rt::Value START(rt::Args a) override { return START_(a); }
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
