// PDCVOUCHER: the window that turns post-dated cheques into vouchers, once
// for cheques received ("Rp ", "PDC Deposit") and once for cheques issued
// ("Ip ", "PDC Clear"). Its parameter window asks the dates, the bank,
// rebate and interest accounts and the voucher type; "Select Cheques"
// lists the cheques due; OK writes one voucher per selected cheque
// (accounts/bank/pdcconvert.h) under a number reserved in the global number
// table, shows the numbers, prints the deposit slip when asked (PDCPRINT)
// and keeps the window open for the next conversion.
#pragma once

#include <memory>

#include <string>

#include "accounts/windows/bank/pdcvoucher.names.h"
#include "platform/runtime/object.h"

// The number control the global number table writes into when the window
// has no control of its own (a conversion run without its window).
class PDCNUMBERCONTROL : public rt::Object {
    RT_CLASS(PDCNUMBERCONTROL)
    RT_IVAR(VALUE, OWNER)
public:
    rt::Value VALUE, OWNER;
};

namespace accounts::vouchers {
class NumberTurn;
}

class PDCVOUCHER : public rt::Object {
    RT_CLASS(PDCVOUCHER)
    RT_IVAR(OPARAMWINDOW, PDCDATE, VPDCDATE, VTSERIES, VHNO, VHNOCTRL, BANKNAME, BANKAC, REBATEACNAME, REBATEAC)
    RT_IVAR(INTRACNAME, INTRAC, PDCARRAY, PDCRNGARRAY, PRINTPDC, PDCHDR, PDCDTL, VHTBL, GRLEDGER, LINK, MVSISNO1, VTMAC)
    RT_IVAR(VTEDITMAC, MACHINEID, MPDCMSR, MFACTOR, SHOWALL, MSEQLIST, LMODIFY)
    RT_METHOD(SHOW, POSTINIT, PDCLIST, TBSLEVALID_VTSERIES, VALIDVTSERIES, UPDATEPARAM, POSTVOUCHER)
    RT_ACCESS(GLOBALSR)
    RT_METHOD(GLOBALUNIQUECHECK, GLOBALGETVHNO, GLOBALDELVHNO, DESTROY)
public:
    rt::Value OPARAMWINDOW;
    rt::Value PDCDATE;
    rt::Value VPDCDATE;
    std::string VTSERIES = "   ";
    int64_t VHNO = 0;
    rt::Value VHNOCTRL;
    std::string BANKNAME, BANKAC;
    std::string REBATEACNAME, REBATEAC;
    std::string INTRACNAME, INTRAC;
    rt::Array PDCARRAY;
    rt::Array PDCRNGARRAY;
    bool PRINTPDC = true;
    rt::Value PDCHDR, PDCDTL, VHTBL, GRLEDGER, LINK;
    std::string MVSISNO1;
    std::string VTMAC;
    bool VTEDITMAC = false;
    std::string MACHINEID;
    std::string MPDCMSR = "Rp ";
    int64_t MFACTOR = 1;
    bool SHOWALL = false;
    rt::Array MSEQLIST;
    bool LMODIFY = false;

    rt::Value SHOW(rt::Args a);
    rt::Value POSTINIT(rt::Args a);
    rt::Value PDCLIST(rt::Args a);
    rt::Value TBSLEVALID_VTSERIES(rt::Args a);
    bool VALIDVTSERIES();
    rt::Value UPDATEPARAM(rt::Args a);
    bool POSTVOUCHER();
    std::string GLOBALSR() const { return VTSERIES; }
    bool GLOBALUNIQUECHECK(rt::Args a);
    // The next voucher's number claimed (into VHNOCTRL), and let go, as
    // every writer of the series claims one (accounts/vouchers/numberturn.h).
    bool GLOBALGETVHNO();
    bool GLOBALDELVHNO();
    rt::Value DESTROY(rt::Args a);
    std::shared_ptr<accounts::vouchers::NumberTurn> turn_;

    // The rows "Select Cheques" lists: the cheques of the series up to the
    // cut-off date, not cancelled, and not presented unless all are shown.
    // The bank of each row is `bank` when given, else the cheque register's.
    void fill_cheques(const rt::Value& cutoff, bool show_all, const std::string& bank);
    // The text of the information box after a conversion.
    std::string converted_text;

private:
    bool deposit() const;
    rt::Value control(const rt::Symbol& field);
    rt::Value param(const rt::Symbol& field);
    // Refuses OK: the message and the focus to the row's control.
    bool refuse(const char* message, const rt::Symbol& field);
};

// OPENPDCISSUE(owner, series, entry number, size window, search 1, search
// 2, search 3): the issued cheque opened for change in its list. TRUE.
bool OPENPDCISSUE(rt::Args a);

namespace accounts_windows {

// The main window's commands PDCRECEIPTVOUCHER and PDCISSUEVOUCHER: the
// conversion of cheques received ("Rp ", "PDC Deposit") or issued ("Ip ",
// "PDC Clear") into vouchers, kept as the called object. A method the
// class has already is left as it is.
void add_pdc_commands(const rt::Class& main_window);

}  // namespace accounts_windows
