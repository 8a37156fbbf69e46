// The TDS entries and certificates: the list TDSENTRYBROWSER ("TDS Entry
// Information") of the deductions (TDSDTL) and their entry form
// TDSENTRYWINDOW ("TDS Entry"): the party, the amount paid or credited, the
// tax and both cesses with their accounts, the deposit's particulars and
// "Create Voucher", which books the deduction (accounts/tds/tdsentry.h);
// the list TDSHDRBROWSER ("TDS Window") of the certificate headers
// (TFRMHDR), which prints Form 16A and, on Ctrl+T, the TDS register, and
// their form TDSHDRWINDOW ("TDS FORM"), whose "Create TDS Form" gathers the
// party's free entries of a period (accounts/tds/certificates.h).
#pragma once

#include "accounts/windows/tds/tdswindows.names.h"
#include "ui/framework/form.h"
#include "ui/window/table.h"

class TDSENTRYBROWSER : public ui::TBTABLE {
    RT_CLASS(TDSENTRYBROWSER)
    RT_METHOD(POSTINIT, GETBROWSERCOL, TBREMOVE_)
public:
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value GETBROWSERCOL(rt::Args a);
    rt::Value TBREMOVE_(rt::Args a);
};

class TDSENTRYWINDOW : public ui::TBFORM {
    RT_CLASS(TDSENTRYWINDOW)
    RT_IVAR(MTDSVTSR, MTDSVHNO)
    RT_METHOD(INIT, POSTINIT, TBINIT, TBREAD, TBUPDATE, TBDELETE, TBFORMLOAD, TBFORMUNLOAD, GLOBALUNIQUECHECK)
    RT_METHOD(ENABLECONTROLS)
    RT_METHOD(TBVALID_MEDUPER, TBVALID_MHEDUPER)
    RT_METHOD(CALCULATEAMOUNT, PBCREATEVOUCHER)
public:
    std::string MTDSVTSR, MTDSVHNO;  // the voucher of the shown entry

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value TBINIT(rt::Args a) override;
    rt::Value TBREAD(rt::Args a) override;
    rt::Value TBUPDATE(rt::Args a) override;
    rt::Value TBDELETE(rt::Args a) override;
    rt::Value TBFORMLOAD(rt::Args a) override;
    rt::Value TBFORMUNLOAD(rt::Args a) override;
    rt::Value GLOBALUNIQUECHECK(rt::Args a) override;
    bool CALCULATEAMOUNT();
    bool ENABLECONTROLS(const rt::Value& on);
    bool PBCREATEVOUCHER();
    rt::Value TBVALID_AMOUNT(rt::Args a);
    rt::Value TBVALID_MEDUPER(rt::Args a);
    rt::Value TBVALID_MHEDUPER(rt::Args a);
    // The name edit beside a code edit takes its account's name, and the
    // code edit beside a name edit its account's code.
    void code_validated(const rt::Symbol& code, const rt::Symbol& name);
    void name_validated(const rt::Symbol& code, const rt::Symbol& name);
};

class TDSHDRBROWSER : public ui::TBTABLE {
    RT_CLASS(TDSHDRBROWSER)
    RT_METHOD(POSTINIT, GETBROWSERCOL, ADDTOOLBAR, KEYCTRLT, TBPRINT_)
public:
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value GETBROWSERCOL(rt::Args a);
    rt::Value ADDTOOLBAR(rt::Args a) override;
    rt::Value KEYDOWN(gui::KEYEVENT* e) override;
    rt::Value KEYCTRLT(rt::Args a);
    rt::Value TBPRINT_(rt::Args a);
};

class TDSHDRWINDOW : public ui::TBFORM {
    RT_CLASS(TDSHDRWINDOW)
    RT_IVAR(ACADDRESS, MARRAY, MRNGARRAY)
    RT_METHOD(INIT, POSTINIT, DESTROY, TBINIT, TBREAD, TBUPDATE, TBDELETE, TBFORMLOAD, TBFORMUNLOAD, GLOBALUNIQUECHECK)
    RT_METHOD(TBSLEVALID_MPARTYAC, TBSLEVALID_MPARTYACNAME)
    RT_METHOD(PBCREATETDSFORM)
public:
    rt::Value ACADDRESS;  // the address table, for the party's PAN
    rt::Array MARRAY, MRNGARRAY;

    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value DESTROY(rt::Args a) override;
    rt::Value TBINIT(rt::Args a) override;
    rt::Value TBREAD(rt::Args a) override;
    rt::Value TBUPDATE(rt::Args a) override;
    rt::Value TBDELETE(rt::Args a) override;
    rt::Value TBFORMLOAD(rt::Args a) override;
    rt::Value TBFORMUNLOAD(rt::Args a) override;
    rt::Value GLOBALUNIQUECHECK(rt::Args a) override;
    rt::Value TBSLEVALID_MPARTYAC(rt::Args a);
    rt::Value TBSLEVALID_MPARTYACNAME(rt::Args a);
    bool PBCREATETDSFORM();

private:
    void show_pan();
};
