// The VAT payments: the list VATPAYMENTBROWSER ("VAT Payment Information")
// of the deposits of VAT (VATPAY) and their entry form VATPAYMENTWINDOW
// ("VAT Payment"): the tax period, due date, tax due, deposit, delay, late
// fees and interest, the bank, branch, treasury, challan and remarks, and
// "Create Voucher", which books the deposit in the ledger
// (accounts/tax/vatpayment.h).
#pragma once

#include "accounts/windows/tax/vatpayment.names.h"
#include "ui/framework/form.h"
#include "ui/window/table.h"

class VATPAYMENTBROWSER : public ui::TBTABLE {
    RT_CLASS(VATPAYMENTBROWSER)
    RT_METHOD(POSTINIT, GETBROWSERCOL)
public:
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value GETBROWSERCOL(rt::Args a);
};

class VATPAYMENTWINDOW : public ui::TBFORM {
    RT_CLASS(VATPAYMENTWINDOW)
    RT_METHOD(INIT, ADDTOOLBAR, POSTINIT, TBINIT, TBREAD, TBUPDATE, TBFORMLOAD, TBFORMUNLOAD, GLOBALUNIQUECHECK)
    RT_METHOD(TBVALID_MDPDATE, TBVALID_MDUEDATE, TBSLEVALID_MACISNO, TBSLEVALID_MACNAME, TBSLEVALID_MVHVTNAME)
    RT_METHOD(PBCREATEVOUCHER)
public:
    // The toolbar with room for "Remove" in the program's bold captions.
    rt::Value ADDTOOLBAR(rt::Args a) override;
    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value TBINIT(rt::Args a) override;
    rt::Value TBREAD(rt::Args a) override;
    rt::Value TBUPDATE(rt::Args a) override;
    rt::Value TBFORMLOAD(rt::Args a) override;
    rt::Value TBFORMUNLOAD(rt::Args a) override;
    rt::Value GLOBALUNIQUECHECK(rt::Args a) override;
    bool PBCREATEVOUCHER();
    rt::Value TBVALID_MDPDATE(rt::Args a);
    rt::Value TBVALID_MDUEDATE(rt::Args a);
    rt::Value TBSLEVALID_MACISNO(rt::Args a);
    rt::Value TBSLEVALID_MACNAME(rt::Args a);
    rt::Value TBSLEVALID_MVHVTNAME(rt::Args a);

private:
    void set_delay();
};
