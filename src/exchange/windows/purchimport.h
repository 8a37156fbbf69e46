// The purchase import's windows.
//
// CIMPORTPURCHASE ("Import Purchase Inv."): the import of a supplier's
// document export (DOCEXPO.DBF in the company folder). It drives a
// parameter window as its event target (handlers "Import" + the window's
// events): the date (checked: a date of the financial year), the supplier
// and the series; OK reads the export into bills and opens the product
// mapping list on the sender's codes; the mapping list, left with every
// code mapped, calls UPDATEPURINV, which asks which bills to write (all
// ticked), writes them under a progress window that can stop between
// bills (exchange/purchimport/docpurchase.h), says what was written, what
// was there already and what was left out, and closes the window.
//
// PIIMPORT ("Import Purchase Inv."): the head office's invoices from the
// folder named (exchange/purchimport/hoimport.h), copied into the
// company's work folder; products without a branch code are mapped in the
// same list when the user asks, else given generated codes.
//
// CHANGEPDCODEBROWSER with CHANGEPDCODEWINDOW ("Change Product Code") over
// EXPRODLIST: the importer's mapping rows {sender's code, name, packing,
// own code, own name}; Modify chooses the own product by code or by name;
// Exit hands the rows back and is refused while a row has no own code
// ("Specify Branch Product Code for All Products"). PDLINKBROWSER ("Product
// Link List"): the supplier product links kept (PDLINK), whose own product
// the same form corrects.
#pragma once

#include "platform/gui/arrayserver.h"
#include "ui/framework/form.h"
#include "ui/window/table.h"

class EXPRODLIST : public gui::BARRAYSERVER {
    RT_CLASS(EXPRODLIST)
    RT_METHOD(INIT)
public:
    rt::Value INIT(rt::Args a) override;
};

class CHANGEPDCODEBROWSER : public ui::TBTABLE {
    RT_CLASS(CHANGEPDCODEBROWSER)
    RT_IVAR(OPIIMPORT)
    RT_METHOD(POSTINIT, TBEXIT_)
public:
    rt::Value OPIIMPORT;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value TBEXIT_(rt::Args a);

private:
    bool written_ = false;
};

class PDLINKBROWSER : public ui::TBTABLE {
    RT_CLASS(PDLINKBROWSER)
    RT_METHOD(POSTINIT, DESTROY)
public:
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value DESTROY(rt::Args a) override;

private:
    rt::Value products_;
};

class CHANGEPDCODEWINDOW : public ui::TBFORM {
    RT_CLASS(CHANGEPDCODEWINDOW)
    RT_IVAR(ODCMNEWPDCD, ODCMNEWPDNAME, ODCTXTNEWPDCD, ODCMPDNAME, ODCMPDCD, ODCTXTNEWPDCD1, ODCMPACKING, ODCTXTPACKING)
    RT_METHOD(POSTINIT, INIT, TBSLEVALID_MNEWPDNAME, TBSLEVALID_MNEWPDCD, TBREAD, TBUPDATE, TBVALIDATERECORD, DESTROY)
public:
    rt::Value ODCMNEWPDCD, ODCMNEWPDNAME, ODCTXTNEWPDCD, ODCMPDNAME, ODCMPDCD, ODCTXTNEWPDCD1, ODCMPACKING,
        ODCTXTPACKING;
    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value DESTROY(rt::Args a) override;
    rt::Value EDITFOCUSCHANGE(gui::EVENT* e) override;
    rt::Value TBREAD(rt::Args a) override;
    rt::Value TBUPDATE(rt::Args a) override;
    rt::Value TBVALIDATERECORD(rt::Args a) override;
    rt::Value TBSLEVALID_MNEWPDCD(rt::Args a);
    rt::Value TBSLEVALID_MNEWPDNAME(rt::Args a);

private:
    bool link_mode();
    rt::Value products_;
};

class CIMPORTPURCHASE : public rt::Object {
    RT_CLASS(CIMPORTPURCHASE)
    RT_IVAR(MDATE, MPARTYCD, MSR, CCAPTION, SUPMSTTBL, PD1MSTTBL, PDLINKTBL, MPDARRAY, OPARAMWINDOW, MINVSEQNO)
    RT_IVAR(MACHINEID, MPATH, DOCEXPTBL, AFIELDSMAPED, AHEADDATA, AHEADFIELD, ADTLDATA, ADTLFIELD)
    RT_ACCESS(GLOBALSR)
    RT_METHOD(SHOW, IMPORTPOSTINIT, IMPORTUPDATEPARAM, PURIMPORT, IMPORTDESTROY, UPDATEPURINV)
public:
    rt::Value MDATE;
    std::string MPARTYCD, MSR, CCAPTION;
    rt::Value SUPMSTTBL, PD1MSTTBL, PDLINKTBL;
    rt::Array MPDARRAY;
    rt::Value OPARAMWINDOW;
    std::string MINVSEQNO, MACHINEID, MPATH;
    rt::Value DOCEXPTBL;
    rt::Array AFIELDSMAPED, AHEADDATA, AHEADFIELD, ADTLDATA, ADTLFIELD;

    std::string GLOBALSR() const { return "P" + MSR; }
    rt::Value SHOW(rt::Args a);
    rt::Value IMPORTPOSTINIT(rt::Args a);
    rt::Value IMPORTUPDATEPARAM(rt::Args a);
    rt::Value PURIMPORT(rt::Args a);
    rt::Value IMPORTDESTROY(rt::Args a);
    rt::Value UPDATEPURINV(rt::Args a);

private:
    bool closed_ = false;
};

class PIIMPORT : public rt::Object {
    RT_CLASS(PIIMPORT)
    RT_IVAR(MDATE, MPARTYCD, MSR, CCAPTION, SUPMSTTBL, PD1MSTTBL, EXPRODTBL, PDRELTBL, MPDARRAY, OPARAMWINDOW)
    RT_IVAR(MINVSEQNO, MACHINEID, MPATH)
    RT_ACCESS(GLOBALSR)
    RT_METHOD(SHOW, IMPORTPOSTINIT, IMPORTUPDATEPARAM, PURIMPORT, UPDATEPURINV, IMPORTDESTROY)
public:
    rt::Value MDATE;
    std::string MPARTYCD, MSR, CCAPTION;
    rt::Value SUPMSTTBL, PD1MSTTBL, EXPRODTBL, PDRELTBL;
    rt::Array MPDARRAY;
    rt::Value OPARAMWINDOW;
    std::string MINVSEQNO, MACHINEID, MPATH;

    std::string GLOBALSR() const { return "P" + MSR; }
    rt::Value SHOW(rt::Args a);
    rt::Value IMPORTPOSTINIT(rt::Args a);
    rt::Value IMPORTUPDATEPARAM(rt::Args a);
    rt::Value PURIMPORT(rt::Args a);
    rt::Value UPDATEPURINV(rt::Args a);
    rt::Value IMPORTDESTROY(rt::Args a);

private:
    bool closed_ = false;
};
