// Second-edition classes that this program declares with their fields and
// defaults but that have no operations of their own here: the patient and
// order-book print reports, the invoice and sales-return format prints,
// the product lists with batches and in a scope, the product generic and
// group lists, and the doctor, group and product code changes. The code
// changes refuse to change anything (their tables are not part of this
// program yet) and say so; nothing else of theirs runs.
#pragma once

#include <string>

#include "accounts/windows/codechange.h"
#include "admin/corruption/windows/qxclasses.names.h"
#include "formats/print/windows/fmtwindows.h"
#include "reports/tbwinreport.h"
#include "ui/window/table.h"

namespace corruption_windows {

class PTPRINTWIN : public TBWINREPORT {
    RT_CLASS(PTPRINTWIN)
    RT_IVAR(PTNAMECOL, ADDR1COL, ADDR2COL, PHONECOL, MOBILECOL, ISSUEDTCOL, EXPDTCOL, REGNOCOL, MPHFLAG, PTNMARR)
    RT_IVAR(PTCDARR, ISSUEDATEFROM, ISSUEDATEUPTO, EXPDATEFROM, EXPDATEUPTO)
public:
    rt::Value PTNAMECOL, ADDR1COL, ADDR2COL, PHONECOL, MOBILECOL, ISSUEDTCOL, EXPDTCOL, REGNOCOL;
    bool MPHFLAG = false;
    rt::Array PTNMARR, PTCDARR;
    rt::Value ISSUEDATEFROM{rt::Value::empty_date()}, ISSUEDATEUPTO{rt::Value::empty_date()};
    rt::Value EXPDATEFROM{rt::Value::empty_date()}, EXPDATEUPTO{rt::Value::empty_date()};
};

class ORDERBOOKPRINT : public TBWINREPORT {
    RT_CLASS(ORDERBOOKPRINT)
    RT_IVAR(SUPMSTTBL, FDTBL, PDNAMECOL1, PACKCOL1, CURQTYCOL1, QTYCOL1, PDNAMECOL2, PACKCOL2, CURQTYCOL2, QTYCOL2)
    RT_IVAR(PRINTCURQTY, PRINTALLBOOK, PRINTCOL, MSUPCDARR, MSUPCD, PRINTCOMPANYINFO)
public:
    rt::Value SUPMSTTBL, FDTBL, PDNAMECOL1, PACKCOL1, CURQTYCOL1, QTYCOL1, PDNAMECOL2, PACKCOL2, CURQTYCOL2, QTYCOL2;
    bool PRINTCURQTY = false, PRINTALLBOOK = true;
    std::string PRINTCOL = "T";
    rt::Array MSUPCDARR;
    std::string MSUPCD;
    bool PRINTCOMPANYINFO = true;
};

class QXIPRINT : public FMTREPORTWINDOWQX {
    RT_CLASS(QXIPRINT)
    RT_IVAR(PGLENGTH, MINVSSR, MLINVSSR, MDESCARR, MFILEARR, STATARR, MINVSR, QZFLAG, MPORT)
    RT_OUTLET(MFILEARR, MPORT)
public:
    int32_t PGLENGTH = 0;
    std::string MINVSSR, MLINVSSR;
    rt::Array MDESCARR, MFILEARR, STATARR;
    std::string MINVSR;
    bool QZFLAG = false;
    std::string MPORT;
};

class SRPRINT : public FMTREPORTWINDOWQX {
    RT_CLASS(SRPRINT)
    RT_IVAR(PGLENGTH, MSRSSR, DIRECTONPRINTER, MFILEARR, MDESCARR)
    RT_OUTLET(DIRECTONPRINTER, MFILEARR)
public:
    int32_t PGLENGTH = 0;
    std::string MSRSSR;
    bool DIRECTONPRINTER = false;
    rt::Array MFILEARR, MDESCARR;
};

class PDWITHBATCHBROWSER : public ui::TBTABLE {
    RT_CLASS(PDWITHBATCHBROWSER)
    RT_IVAR(OPD1_GROUPGEN)
public:
    rt::Value OPD1_GROUPGEN;
};

class CPRODUCTBATCHBROWSER : public PDWITHBATCHBROWSER {
    RT_CLASS(CPRODUCTBATCHBROWSER)
    RT_IVAR(ODCBATCHBROWSER)
public:
    rt::Value ODCBATCHBROWSER;
};

class CPRODUCTLISTSCOPED : public ui::TBTABLE {
    RT_CLASS(CPRODUCTLISTSCOPED)
    RT_IVAR(ODCTXTCAPTION, ODCMSHOWALL, CTOPKEY, SORDER, LCALLEDFROMINV, OCALLINGWINDOW)
public:
    rt::Value ODCTXTCAPTION, ODCMSHOWALL;
    std::string CTOPKEY, SORDER;
    bool LCALLEDFROMINV = false;
    rt::Value OCALLINGWINDOW;
};

class CPDGENLIST : public rt::Object {
    RT_CLASS(CPDGENLIST)
    RT_IVAR(LCALLEDFROMINV, OCALLINGWINDOW)
public:
    bool LCALLEDFROMINV = false;
    rt::Value OCALLINGWINDOW;
    // No operation of its own and no base: every message answers NIL.
    rt::Value NOMETHOD(rt::Symbol, rt::Args) override { return rt::Value(); }
};

class PDGPLIST : public rt::Object {
    RT_CLASS(PDGPLIST)
    RT_IVAR(LCALLEDFROMINV, OCALLINGWINDOW)
public:
    bool LCALLEDFROMINV = false;
    rt::Value OCALLINGWINDOW;
    // No operation of its own and no base: every message answers NIL.
    rt::Value NOMETHOD(rt::Symbol, rt::Args) override { return rt::Value(); }
};

// The code changes: declared, refusing any change with a word.
class QXCODECHANGE : public CHANGECODEWINDOW {
public:
    bool check_new_code(const std::string& new_code, bool& merge) override;
};

class CHANGEDOCTORCODE : public QXCODECHANGE {
    RT_CLASS(CHANGEDOCTORCODE)
    RT_IVAR(DOCTORTBL, PTMSTTBL, SHTBL, SRTBL, PERHDRTBL)
public:
    rt::Value DOCTORTBL, PTMSTTBL, SHTBL, SRTBL, PERHDRTBL;
};

class CCHANGEGROUPCODE : public QXCODECHANGE {
    RT_CLASS(CCHANGEGROUPCODE)
    RT_IVAR(GROUPTBL, PD1MSTTBL, SVHDRTBL, DISCMSTTBL, ALREADYEXIST)
public:
    rt::Value GROUPTBL, PD1MSTTBL, SVHDRTBL, DISCMSTTBL;
    bool ALREADYEXIST = false;
};

// The second edition's product code change: the old code becomes the new
// one in every table that carries the product's code, all or nothing; a
// new code that is too long or names another product is refused.
class CCHANGEPRODUCTCODE : public CHANGECODEWINDOW {
    RT_CLASS(CCHANGEPRODUCTCODE)
    RT_IVAR(PD1MSTTBL, ALREADYEXIST)
public:
    rt::Value PD1MSTTBL;
    bool ALREADYEXIST = false;

    bool check_new_code(const std::string& new_code, bool& merge) override;
    bool change_code(const std::string& old_code, const std::string& new_code, util::Progress* progress) override;
};

// The first edition's code changes of customers, suppliers, groups, master
// groups, products, attributes and group discounts: declared with their
// fields, refusing any change with a word like the ones above.
class CHANGECUSTCODE : public QXCODECHANGE {
    RT_CLASS(CHANGECUSTCODE)
    RT_IVAR(CUMSTTBL)
public:
    rt::Value CUMSTTBL;
};

class CHANGESUPCODE : public QXCODECHANGE {
    RT_CLASS(CHANGESUPCODE)
    RT_IVAR(SUPMSTTBL)
public:
    rt::Value SUPMSTTBL;
};

class CHANGEGROUPCODE : public QXCODECHANGE {
    RT_CLASS(CHANGEGROUPCODE)
    RT_IVAR(GROUPTBL, PRODTBL, DISCTBL, MACARR, MACRNGARR)
public:
    rt::Value GROUPTBL, PRODTBL, DISCTBL;
    rt::Array MACARR, MACRNGARR;
};

class CHANGEMASTERGROUPCODE : public QXCODECHANGE {
    RT_CLASS(CHANGEMASTERGROUPCODE)
    RT_IVAR(MSGRPTBL, MSTBL, MSRTBL, GROUPTBL)
public:
    rt::Value MSGRPTBL, MSTBL, MSRTBL, GROUPTBL;
};

class CHANGEPRODUCTCODE : public QXCODECHANGE {
    RT_CLASS(CHANGEPRODUCTCODE)
    RT_IVAR(PRODTBL, BATCHTBL, EXBATCHTBL, STOCKTBL, CDTBL, PORDTBL, FRFMTBL, CHLNTBL, PACKTBL, DISCTBL, DISCSUPTBL,
            HISTTBL, SMTBL, CR2TBL, ATTBL, OLOCATION, OSTKDTL, LMERGE)
public:
    rt::Value PRODTBL, BATCHTBL, EXBATCHTBL, STOCKTBL, CDTBL, PORDTBL, FRFMTBL, CHLNTBL, PACKTBL, DISCTBL, DISCSUPTBL,
        HISTTBL, SMTBL, CR2TBL, ATTBL, OLOCATION, OSTKDTL, LMERGE;
};

class CHANGEGROUPDISC : public QXCODECHANGE {
    RT_CLASS(CHANGEGROUPDISC)
    RT_IVAR(GROUPTBL, PRODTBL)
public:
    rt::Value GROUPTBL, PRODTBL;
};

class CHANGEATTRIBUTESCODE : public QXCODECHANGE {
    RT_CLASS(CHANGEATTRIBUTESCODE)
    RT_IVAR(OATTRIBS, OATLIST)
public:
    rt::Value OATTRIBS, OATLIST;
};

}  // namespace corruption_windows
