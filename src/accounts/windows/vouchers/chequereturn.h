// CHEQUERETURN ("Cheque Return"): books the party's returned cheques. The
// user names a bank account, the party, a range of dates and the voucher
// type of the new vouchers, lists the party's receipts banked in that bank
// ("Select Voucher"), marks those whose cheques came back and confirms:
// each marked receipt is reversed by a new voucher of that type
// (accounts/vouchers/chequereturn.h), numbered as the series' next number
// and reserved in the number table while it is written. The bank, the
// series and the From date are kept in "CHQRET.REP".
#pragma once

#include <memory>

#include <string>

#include "accounts/windows/vouchers/chequereturn.names.h"
#include "ui/dialogs/paramwin.h"

namespace accounts::vouchers {
class NumberTurn;
}

class CHEQUERETURN : public ui::PARAMETERDATAWINDOW {
    RT_CLASS(CHEQUERETURN)
    RT_IVAR(BANKNAME, BANKAC, ACNAME, ACISNO, VTSERIES, VHNO, VHNOCTRL, DATEFROM, DATEUPTO, VHARRAY, VHRNGARRAY, VTMAC)
    RT_IVAR(VTDRMAC, VTEDITMAC, MACHINEID)
    RT_METHOD(INIT, POSTINIT, SHOW, VOUCHERLIST, PUSHOKBUTTON, POSTVOUCHER, VALIDVTSERIES, TBSLEVALID_BANKNAME)
    RT_METHOD(TBSLEVALID_ACNAME, TBSLEVALID_VTSERIES)
    RT_ACCESS(GLOBALSR, ISAPPENDMODE, APPENDRECORD)
    RT_METHOD(GLOBALUNIQUECHECK, GLOBALGETVHNO, GLOBALDELVHNO, DESTROY)
public:
    rt::Value BANKNAME, BANKAC, ACNAME, ACISNO, VTSERIES;
    rt::Value VHNO{0.0};
    rt::Value VHNOCTRL;
    rt::Value DATEFROM, DATEUPTO;
    rt::Array VHARRAY, VHRNGARRAY;
    rt::Value GRLEDGER_, VHTBL, ACCOUNT_, LINK_;
    std::string VTMAC;
    bool VTDRMAC = false, VTEDITMAC = false;
    std::string MACHINEID;

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    rt::Value VOUCHERLIST(rt::Args a);
    rt::Value PUSHOKBUTTON(rt::Args a) override;
    bool POSTVOUCHER();
    bool VALIDVTSERIES();
    rt::Value TBSLEVALID_BANKNAME(rt::Args a);
    rt::Value TBSLEVALID_ACNAME(rt::Args a);
    rt::Value TBSLEVALID_VTSERIES(rt::Args a);
    // The number hooks of the number table. The window only ever adds
    // vouchers: to the duplicate check (UNIQUECHECKNEW) every voucher that
    // has the number is a duplicate.
    std::string GLOBALSR();
    bool ISAPPENDMODE() { return true; }
    bool APPENDRECORD() { return true; }
    rt::Value GLOBALUNIQUECHECK(rt::Args a) override;
    // Whether no voucher of the series has the number (and, when asked,
    // says so when one has).
    bool unique_number(rt::Args a);
    // The next voucher's number claimed (into VHNOCTRL), and let go, as
    // every writer of the series claims one (accounts/vouchers/numberturn.h).
    bool GLOBALGETVHNO();
    bool GLOBALDELVHNO();
    rt::Value DESTROY(rt::Args a) override;
    std::shared_ptr<accounts::vouchers::NumberTurn> turn_;
    accounts::vouchers::NumberTurn& turn();

    // The values of the rows read back into the window's variables.
    void read_rows();
    // The number the voucher-number field holds, six characters.
    std::string number_text();
};
