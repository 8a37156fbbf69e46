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
// the same form corrects. MAPPDCODEBROWSER with MAPPDCODEWINDOW ("Map
// Product Code") over MAPPRODLIST: the same list for the online service's
// purchase import, whose form records each saved mapping as a link.
#pragma once

#include <string>
#include <vector>

#include "exchange/purchimport/servicedocs.h"
#include "exchange/windows/purchimport.names.h"
#include "platform/gui/arrayserver.h"
#include "ui/framework/datawin.h"
#include "ui/framework/form.h"
#include "ui/window/table.h"

namespace purchimport_win {

struct pi_Copy;

// The rows of a mapping list, {sender's code, name, packing, own code, own
// name}, as wide as the copy has them.
class MappingRows : public gui::BARRAYSERVER {
public:
    rt::Value INIT(rt::Args a) override;

protected:
    virtual const pi_Copy& copy() const = 0;
};

// The mapping list an importer opens with itself as the fourth creation
// argument (its MPDARRAY the rows, its UPDATEPURINV the writer).
class MappingList : public ui::TBTABLE {
public:
    rt::Value OPIIMPORT;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value TBEXIT(rt::Args a) override;

protected:
    virtual const pi_Copy& copy() const = 0;

private:
    bool written_ = false;
};

// The entry form of one mapping (or, from the link list, of one link).
class MappingForm : public ui::TBFORM {
public:
    rt::Value INIT(rt::Args a) override;
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value DESTROY(rt::Args a) override;
    rt::Value EDITFOCUSCHANGE(gui::EVENT* e) override;
    rt::Value TBREAD(rt::Args a) override;
    rt::Value TBUPDATE(rt::Args a) override;
    rt::Value TBVALIDATERECORD(rt::Args a) override;
    rt::Value TBSLEVALID_MNEWPDCD(rt::Args a);
    rt::Value TBSLEVALID_MNEWPDNAME(rt::Args a);

protected:
    virtual const pi_Copy& copy() const = 0;

private:
    bool link_mode();
    // The online import's copy: the link of the row just saved.
    void record_link(const std::string& code, const std::string& own);
    rt::Value products_;
};

}  // namespace purchimport_win

class EXPRODLIST : public purchimport_win::MappingRows {
    RT_CLASS(EXPRODLIST)
    RT_METHOD(INIT)
protected:
    const purchimport_win::pi_Copy& copy() const override;
};

class CHANGEPDCODEBROWSER : public purchimport_win::MappingList {
    RT_CLASS(CHANGEPDCODEBROWSER)
    RT_METHOD(POSTINIT, TBEXIT)
protected:
    const purchimport_win::pi_Copy& copy() const override;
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

class CHANGEPDCODEWINDOW : public purchimport_win::MappingForm {
    RT_CLASS(CHANGEPDCODEWINDOW)
    RT_IVAR(ODCMNEWPDCD, ODCMNEWPDNAME, ODCTXTNEWPDCD, ODCMPDNAME, ODCMPDCD, ODCTXTNEWPDCD1, ODCMPACKING, ODCTXTPACKING)
    RT_METHOD(POSTINIT, INIT, TBSLEVALID_MNEWPDNAME, TBSLEVALID_MNEWPDCD, TBREAD, TBUPDATE, TBVALIDATERECORD, DESTROY)
public:
    rt::Value ODCMNEWPDCD, ODCMNEWPDNAME, ODCTXTNEWPDCD, ODCMPDNAME, ODCMPDCD, ODCTXTNEWPDCD1, ODCMPACKING,
        ODCTXTPACKING;

protected:
    const purchimport_win::pi_Copy& copy() const override;
};

// The online service's purchase import's copy of the mapping list and its
// form ("Map Product Code"): wider rows, and each mapping saved in the form
// is recorded at once as the link of the row's supplier (element 7 of the
// row, the supplier's service code).
class MAPPRODLIST : public purchimport_win::MappingRows {
    RT_CLASS(MAPPRODLIST)
    RT_METHOD(INIT)
protected:
    const purchimport_win::pi_Copy& copy() const override;
};

class MAPPDCODEBROWSER : public purchimport_win::MappingList {
    RT_CLASS(MAPPDCODEBROWSER)
    RT_METHOD(POSTINIT, TBEXIT)
protected:
    const purchimport_win::pi_Copy& copy() const override;
};

class MAPPDCODEWINDOW : public purchimport_win::MappingForm {
    RT_CLASS(MAPPDCODEWINDOW)
    RT_IVAR(ODCMNEWPDCD, ODCMNEWPDNAME, ODCTXTNEWPDCD, ODCMPDNAME, ODCMPDCD, ODCTXTNEWPDCD1, ODCMPACKING, ODCTXTPACKING)
    RT_METHOD(POSTINIT, INIT, TBSLEVALID_MNEWPDNAME, TBSLEVALID_MNEWPDCD, TBREAD, TBUPDATE, TBVALIDATERECORD, DESTROY)
public:
    rt::Value ODCMNEWPDCD, ODCMNEWPDNAME, ODCTXTNEWPDCD, ODCMPDNAME, ODCMPDCD, ODCTXTNEWPDCD1, ODCMPACKING,
        ODCTXTPACKING;

protected:
    const purchimport_win::pi_Copy& copy() const override;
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

// OMBRELIMPORTPURCHASEWIN ("Ombrel Purchase Import"): the purchase
// documents the online service delivered (INV_DTL lines not verified,
// exchange/purchimport/servicedocs.h), one row a document with a tick.
// Import takes the ticked documents and the invoice series: suppliers whose
// service code no supplier carries go to the supplier mapping list
// (CCHANGESUCODEBROWSER, which resumes with IMPORTSTART), products without
// an own product to MAPPDCODEBROWSER (which calls UPDATEPURINV); each
// document then becomes one purchase invoice of its own date, written whole
// or not at all, its lines marked verified, and the list shows what is
// left. Opened by the main window's OMBRELVERIFYPURCHASE with the mode "P".
class OMBRELIMPORTPURCHASEWIN : public ui::TBDATAWINDOW {
    RT_CLASS(OMBRELIMPORTPURCHASEWIN)
    RT_IVAR(OCCPBEXIT, OCCPBOK, OCCPBDESELECTALL, OCCPBINVERTALL, OCCPBSELECTALL, OCCPBSELECT, ODCOMBRELBROWSER)
    RT_IVAR(AOMBRELARRAY, PORDTBL, PRODTBL, SUPTBL, MSR, OINVHDRBROWSER, AFIELDSMAPED, AHEADDATA, AHEADFIELD)
    RT_IVAR(ADTLDATA, ADTLFIELD, ODATASERVER, ODTLDATASERVER, OLPSERVER, CIMPORTFLAG, LLPFLAG, MINPUTPATH)
    RT_IVAR(MINPUTFILE, MOUTPUTFILE, ADELETEARRAY, MSUARRAY, MPDARRAY, TBROWSER, SUPCODE, SUPNAME)
    RT_METHOD(INIT, POSTINIT, SHOW, PBSELECT, PBSELECTALL, PBDESELECTALL, PBINVERTALL, PBOK, PBEXIT)
    RT_METHOD(CELLDOUBLECLICK, IMPORTSTART, UPDATEPURINV)
public:
    rt::Value OCCPBEXIT, OCCPBOK, OCCPBDESELECTALL, OCCPBINVERTALL, OCCPBSELECTALL, OCCPBSELECT, ODCOMBRELBROWSER;
    rt::Value AOMBRELARRAY{rt::Array()};  // the rows the grid shows
    rt::Value PORDTBL, PRODTBL, SUPTBL;
    rt::Value MSR;  // the invoice series
    rt::Value OINVHDRBROWSER, AFIELDSMAPED, AHEADDATA, AHEADFIELD, ADTLDATA, ADTLFIELD, ODATASERVER, ODTLDATASERVER,
        OLPSERVER;
    rt::Value CIMPORTFLAG;  // the mode: "P" the purchase documents
    rt::Value LLPFLAG, MINPUTPATH, MINPUTFILE, MOUTPUTFILE;
    rt::Array ADELETEARRAY, MSUARRAY, MPDARRAY;
    rt::Value TBROWSER;
    std::string SUPCODE, SUPNAME;

    rt::Value INIT(rt::Args a);
    rt::Value POSTINIT(rt::Args a) override;
    rt::Value SHOW(rt::Args a) override;
    rt::Value PBSELECT();
    rt::Value PBSELECTALL();
    rt::Value PBDESELECTALL();
    rt::Value PBINVERTALL();
    rt::Value CELLDOUBLECLICK(rt::Args a);
    rt::Value PBOK();
    rt::Value PBEXIT();
    // Resumes the import once the suppliers are mapped.
    rt::Value IMPORTSTART(rt::Args a);
    // Writes the ticked documents with the products as mapped.
    rt::Value UPDATEPURINV(rt::Args a);

private:
    void load();
    std::vector<const purchimport::ServiceDocument*> ticked() const;
    std::vector<purchimport::ServiceDocument> documents_;  // one a row
};
