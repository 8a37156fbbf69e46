// The entry form of one post-dated cheque, PDCHDRWINDOW: the cheque (entry
// number, date, party, amount, cheque number, date and bank, category,
// rebate, interest, amount credited, presented) over the bills it settles,
// each picked and settled in the bill-detail form PDCDTLWINDOW from the
// party's pending bills (BILLNOARRAYSLE, the bill-number lookup over them).
// Its save writes the cheque whole through accounts/bank/pdccheque.h.
#pragma once

#include <string>

#include "accounts/bank/pdccheque.h"
#include "accounts/windows/bank/pdcform.names.h"
#include "ui/framework/form.h"
#include "ui/lookups/tablesle.h"

class PDCHDRWINDOW : public ui::TBFORM {
    RT_CLASS(PDCHDRWINDOW)
    RT_IVAR(MPDCSR, MFACTOR, LALLOWMODIFY, MACISNO, PACISNO, ABILLARRAY, LPREPBLARRAY, TOTBILLAMT, TOTDUEAMT)
    RT_IVAR(TOTRECDAMT, TOTREBATE, TOTINTR)
    RT_ACCESS(GLOBALSR)
    RT_METHOD(TBADD, TBREMOVE, GLOBALUNIQUECHECK, HIDESHOW, TBVALID_MACISNO, TBVALID_PDCSEQNO, TBVALID_PDCAMTRECD)
    RT_METHOD(TBVALID_PDCINTR, TBVALID_PDCREBATE, TBSLEVALID_PDCACISNO, TBSLEVALID_PDCACNAME, TBSLEVALID_MCHEQUELIST)
    RT_METHOD(PREPBILLARRAYBYPDCDTL, FILLPDCBROWSER, CALCPD2TOTAL)
public:
    std::string document_words() const override { return "the cheque"; }
    std::string MPDCSR = "Rp ";
    int32_t MFACTOR = 1;
    bool LALLOWMODIFY = false;
    std::string MACISNO = std::string(7, ' ');
    std::string PACISNO;
    rt::Array ABILLARRAY;
    bool LPREPBLARRAY = true;
    double TOTBILLAMT = 0, TOTDUEAMT = 0, TOTRECDAMT = 0, TOTREBATE = 0, TOTINTR = 0;
    rt::Value TOTBILLAMTCOL, TOTDUEAMTCOL, TOTRECDAMTCOL, TOTREBATECOL, TOTINTRCOL;

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value TBINIT(rt::Args a) override;
    rt::Value TBREAD(rt::Args a) override;
    rt::Value TBFORMAT(rt::Args a) override;
    rt::Value TBFORMLOAD(rt::Args a) override;
    rt::Value TBFORMUNLOAD(rt::Args a) override;
    rt::Value TBSETFOCUS(rt::Args a) override;
    rt::Value TBVALIDATERECORD(rt::Args a) override;
    rt::Value TBUPDATE(rt::Args a) override;
    rt::Value TBDELETE(rt::Args a) override;
    rt::Value TBADD(rt::Args a) override;
    rt::Value TBREMOVE(rt::Args a);
    rt::Value LISTBOXSELECT(gui::EVENT* e) override;

    std::string GLOBALSR();
    void HIDESHOW();
    bool TBVALID_MACISNO();
    bool TBVALID_PDCSEQNO(rt::Args a);
    bool TBVALID_PDCAMTRECD(rt::Args a);
    bool TBVALID_PDCINTR(rt::Args a);
    bool TBVALID_PDCREBATE(rt::Args a);
    bool TBSLEVALID_PDCACISNO(rt::Args a);
    bool TBSLEVALID_PDCACNAME(rt::Args a);
    bool TBSLEVALID_MCHEQUELIST(rt::Args a);
    void PREPBLARRAY(const rt::Value& series);
    void PREPBILLARRAYBYPDCDTL();
    void FILLPDCBROWSER();
    void CALCPD2TOTAL();
    void UPDATEFOOTER(double bill, double due, double recd, double rebate, double intr);
    rt::Value GLOBALUNIQUECHECK(rt::Args a) override;

    // The cheque amount typed.
    double amount();
    // The detail grid's server (a BILLARRAYSERVER).
    rt::Value bills();
    bool saved() { return !LAPPENDMODE; }

private:
    // The saved cheque as the form last read it: its save and removal name
    // it whole, so that one cancelled, deposited, changed or removed at
    // another station meanwhile is refused rather than written over.
    accounts::bank::ChequeRead read_;
};

// The bill-number lookup of the bill-detail form: its pick list offers the
// party's pending bills not yet chosen for the cheque.
class BILLNOARRAYSLE : public ui::EMPTYTBTABLESLE {
    RT_CLASS(BILLNOARRAYSLE)
    RT_IVAR(ABILLARRAY)
    RT_METHOD(PREINIT, FILLARRAYSERVER, SETFILTER, ORDERKEYVAL, SERVERSEEK, CHANGESELECTED)
public:
    rt::Array ABILLARRAY;

    rt::Value PREINIT(rt::Args a) override;
    bool FILLARRAYSERVER();
    bool SETFILTER(const rt::Value& on);
    rt::Value ORDERKEYVAL() override;
    rt::Value SERVERSEEK(rt::Args a) override;
    bool CHANGESELECTED(const rt::Value& series, const rt::Value& voucher, const rt::Value& item);
};

class PDCDTLWINDOW : public ui::TBFORM {
    RT_CLASS(PDCDTLWINDOW)
    RT_IVAR(MPDCSR, OHDR)
    RT_METHOD(TBDELETEALL, TBSLEVALID_PD2BILLNO, TBVALID_PD2AMTRECDDISP, TBVALID_PD2REBATE, TBVALID_PD2INTR)
public:
    std::string MPDCSR = "Rp ";
    rt::Value OHDR;

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value TBINIT(rt::Args a) override;
    rt::Value TBREAD(rt::Args a) override;
    rt::Value TBVALIDATERECORD(rt::Args a) override;
    rt::Value TBUPDATE(rt::Args a) override;
    rt::Value TBDELETEALL(rt::Args a);
    bool TBSLEVALID_PD2BILLNO(rt::Args a);
    bool TBVALID_PD2AMTRECDDISP(rt::Args a);
    bool TBVALID_PD2REBATE(rt::Args a);
    bool TBVALID_PD2INTR(rt::Args a);

    PDCHDRWINDOW* header();
    double left();
    bool receipt() const;
};
