// VOUCHERWINDOW, the form of one accounting voucher ("Edit Voucher
// Information"): the header (type, number, date, reference number and
// date, narration) of a VHEADER row and, in its grid, the voucher's ledger
// lines (GRLEDGER with the account names) with their debit and credit.
//
// The voucher list opens it on a voucher for viewing; entering and changing
// vouchers through it is not part of the program yet, so the list offers
// View only.
#pragma once

#include "ui/framework/form.h"

class VOUCHERWINDOW : public ui::TBFORM {
    RT_CLASS(VOUCHERWINDOW)
public:
    rt::Value ACCOUNT;  // the accounts, order AC_SR, for the lines' names
    rt::Value ODRCOL, OCRCOL;
    double MDRAMOUNT = 0, MCRAMOUNT = 0;

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value TBREAD(rt::Args a) override;
    rt::Value DESTROY(rt::Args a) override;
    // The debit and credit totals of the lines shown, into the footers.
    void CALCTOTALS();
};
