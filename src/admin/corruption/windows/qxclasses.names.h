// Written by cmake/declared_classes.py from src/admin/corruption/windows/qxclasses.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "admin/corruption/windows/qxclasses.h"
#include "platform/runtime/symbol.h"

// PTPRINTWIN: its members.
struct corruption_windows::PTPRINTWIN::Msg {
    static const ::rt::Symbol& PTNAMECOL() { return "PTNAMECOL"_sym; }
    static const ::rt::Symbol& ADDR1COL() { return "ADDR1COL"_sym; }
    static const ::rt::Symbol& ADDR2COL() { return "ADDR2COL"_sym; }
    static const ::rt::Symbol& PHONECOL() { return "PHONECOL"_sym; }
    static const ::rt::Symbol& MOBILECOL() { return "MOBILECOL"_sym; }
    static const ::rt::Symbol& ISSUEDTCOL() { return "ISSUEDTCOL"_sym; }
    static const ::rt::Symbol& EXPDTCOL() { return "EXPDTCOL"_sym; }
    static const ::rt::Symbol& REGNOCOL() { return "REGNOCOL"_sym; }
    static const ::rt::Symbol& MPHFLAG() { return "MPHFLAG"_sym; }
    static const ::rt::Symbol& PTNMARR() { return "PTNMARR"_sym; }
    static const ::rt::Symbol& PTCDARR() { return "PTCDARR"_sym; }
    static const ::rt::Symbol& ISSUEDATEFROM() { return "ISSUEDATEFROM"_sym; }
    static const ::rt::Symbol& ISSUEDATEUPTO() { return "ISSUEDATEUPTO"_sym; }
    static const ::rt::Symbol& EXPDATEFROM() { return "EXPDATEFROM"_sym; }
    static const ::rt::Symbol& EXPDATEUPTO() { return "EXPDATEUPTO"_sym; }
};

// ORDERBOOKPRINT: its members.
struct corruption_windows::ORDERBOOKPRINT::Msg {
    static const ::rt::Symbol& SUPMSTTBL() { return "SUPMSTTBL"_sym; }
    static const ::rt::Symbol& FDTBL() { return "FDTBL"_sym; }
    static const ::rt::Symbol& PDNAMECOL1() { return "PDNAMECOL1"_sym; }
    static const ::rt::Symbol& PACKCOL1() { return "PACKCOL1"_sym; }
    static const ::rt::Symbol& CURQTYCOL1() { return "CURQTYCOL1"_sym; }
    static const ::rt::Symbol& QTYCOL1() { return "QTYCOL1"_sym; }
    static const ::rt::Symbol& PDNAMECOL2() { return "PDNAMECOL2"_sym; }
    static const ::rt::Symbol& PACKCOL2() { return "PACKCOL2"_sym; }
    static const ::rt::Symbol& CURQTYCOL2() { return "CURQTYCOL2"_sym; }
    static const ::rt::Symbol& QTYCOL2() { return "QTYCOL2"_sym; }
    static const ::rt::Symbol& PRINTCURQTY() { return "PRINTCURQTY"_sym; }
    static const ::rt::Symbol& PRINTALLBOOK() { return "PRINTALLBOOK"_sym; }
    static const ::rt::Symbol& PRINTCOL() { return "PRINTCOL"_sym; }
    static const ::rt::Symbol& MSUPCDARR() { return "MSUPCDARR"_sym; }
    static const ::rt::Symbol& MSUPCD() { return "MSUPCD"_sym; }
    static const ::rt::Symbol& PRINTCOMPANYINFO() { return "PRINTCOMPANYINFO"_sym; }
};

// QXIPRINT: its members.
struct corruption_windows::QXIPRINT::Msg {
    static const ::rt::Symbol& PGLENGTH() { return "PGLENGTH"_sym; }
    static const ::rt::Symbol& MINVSSR() { return "MINVSSR"_sym; }
    static const ::rt::Symbol& MLINVSSR() { return "MLINVSSR"_sym; }
    static const ::rt::Symbol& MDESCARR() { return "MDESCARR"_sym; }
    static const ::rt::Symbol& MFILEARR() { return "MFILEARR"_sym; }
    static const ::rt::Symbol& STATARR() { return "STATARR"_sym; }
    static const ::rt::Symbol& MINVSR() { return "MINVSR"_sym; }
    static const ::rt::Symbol& QZFLAG() { return "QZFLAG"_sym; }
    static const ::rt::Symbol& MPORT() { return "MPORT"_sym; }
};

// SRPRINT: its members.
struct corruption_windows::SRPRINT::Msg {
    static const ::rt::Symbol& PGLENGTH() { return "PGLENGTH"_sym; }
    static const ::rt::Symbol& MSRSSR() { return "MSRSSR"_sym; }
    static const ::rt::Symbol& DIRECTONPRINTER() { return "DIRECTONPRINTER"_sym; }
    static const ::rt::Symbol& MFILEARR() { return "MFILEARR"_sym; }
    static const ::rt::Symbol& MDESCARR() { return "MDESCARR"_sym; }
};

// PDWITHBATCHBROWSER: its members.
struct corruption_windows::PDWITHBATCHBROWSER::Msg {
    static const ::rt::Symbol& OPD1_GROUPGEN() { return "OPD1_GROUPGEN"_sym; }
};

// CPRODUCTBATCHBROWSER: its members.
struct corruption_windows::CPRODUCTBATCHBROWSER::Msg {
    static const ::rt::Symbol& ODCBATCHBROWSER() { return "ODCBATCHBROWSER"_sym; }
};

// CPRODUCTLISTSCOPED: its members.
struct corruption_windows::CPRODUCTLISTSCOPED::Msg {
    static const ::rt::Symbol& ODCTXTCAPTION() { return "ODCTXTCAPTION"_sym; }
    static const ::rt::Symbol& ODCMSHOWALL() { return "ODCMSHOWALL"_sym; }
    static const ::rt::Symbol& CTOPKEY() { return "CTOPKEY"_sym; }
    static const ::rt::Symbol& SORDER() { return "SORDER"_sym; }
    static const ::rt::Symbol& LCALLEDFROMINV() { return "LCALLEDFROMINV"_sym; }
    static const ::rt::Symbol& OCALLINGWINDOW() { return "OCALLINGWINDOW"_sym; }
};

// CPDGENLIST: its members.
struct corruption_windows::CPDGENLIST::Msg {
    static const ::rt::Symbol& LCALLEDFROMINV() { return "LCALLEDFROMINV"_sym; }
    static const ::rt::Symbol& OCALLINGWINDOW() { return "OCALLINGWINDOW"_sym; }
};

// PDGPLIST: its members.
struct corruption_windows::PDGPLIST::Msg {
    static const ::rt::Symbol& LCALLEDFROMINV() { return "LCALLEDFROMINV"_sym; }
    static const ::rt::Symbol& OCALLINGWINDOW() { return "OCALLINGWINDOW"_sym; }
};

// CHANGEDOCTORCODE: its members.
struct corruption_windows::CHANGEDOCTORCODE::Msg {
    static const ::rt::Symbol& DOCTORTBL() { return "DOCTORTBL"_sym; }
    static const ::rt::Symbol& PTMSTTBL() { return "PTMSTTBL"_sym; }
    static const ::rt::Symbol& SHTBL() { return "SHTBL"_sym; }
    static const ::rt::Symbol& SRTBL() { return "SRTBL"_sym; }
    static const ::rt::Symbol& PERHDRTBL() { return "PERHDRTBL"_sym; }
};

// CCHANGEGROUPCODE: its members.
struct corruption_windows::CCHANGEGROUPCODE::Msg {
    static const ::rt::Symbol& GROUPTBL() { return "GROUPTBL"_sym; }
    static const ::rt::Symbol& PD1MSTTBL() { return "PD1MSTTBL"_sym; }
    static const ::rt::Symbol& SVHDRTBL() { return "SVHDRTBL"_sym; }
    static const ::rt::Symbol& DISCMSTTBL() { return "DISCMSTTBL"_sym; }
    static const ::rt::Symbol& ALREADYEXIST() { return "ALREADYEXIST"_sym; }
};

// CCHANGEPRODUCTCODE: its members.
struct corruption_windows::CCHANGEPRODUCTCODE::Msg {
    static const ::rt::Symbol& PD1MSTTBL() { return "PD1MSTTBL"_sym; }
    static const ::rt::Symbol& ALREADYEXIST() { return "ALREADYEXIST"_sym; }
};

// CHANGECUSTCODE: its members.
struct corruption_windows::CHANGECUSTCODE::Msg {
    static const ::rt::Symbol& CUMSTTBL() { return "CUMSTTBL"_sym; }
};

// CHANGESUPCODE: its members.
struct corruption_windows::CHANGESUPCODE::Msg {
    static const ::rt::Symbol& SUPMSTTBL() { return "SUPMSTTBL"_sym; }
};

// CHANGEGROUPCODE: its members.
struct corruption_windows::CHANGEGROUPCODE::Msg {
    static const ::rt::Symbol& GROUPTBL() { return "GROUPTBL"_sym; }
    static const ::rt::Symbol& PRODTBL() { return "PRODTBL"_sym; }
    static const ::rt::Symbol& DISCTBL() { return "DISCTBL"_sym; }
    static const ::rt::Symbol& MACARR() { return "MACARR"_sym; }
    static const ::rt::Symbol& MACRNGARR() { return "MACRNGARR"_sym; }
};

// CHANGEMASTERGROUPCODE: its members.
struct corruption_windows::CHANGEMASTERGROUPCODE::Msg {
    static const ::rt::Symbol& MSGRPTBL() { return "MSGRPTBL"_sym; }
    static const ::rt::Symbol& MSTBL() { return "MSTBL"_sym; }
    static const ::rt::Symbol& MSRTBL() { return "MSRTBL"_sym; }
    static const ::rt::Symbol& GROUPTBL() { return "GROUPTBL"_sym; }
};

// CHANGEPRODUCTCODE: its members.
struct corruption_windows::CHANGEPRODUCTCODE::Msg {
    static const ::rt::Symbol& PRODTBL() { return "PRODTBL"_sym; }
    static const ::rt::Symbol& BATCHTBL() { return "BATCHTBL"_sym; }
    static const ::rt::Symbol& EXBATCHTBL() { return "EXBATCHTBL"_sym; }
    static const ::rt::Symbol& STOCKTBL() { return "STOCKTBL"_sym; }
    static const ::rt::Symbol& CDTBL() { return "CDTBL"_sym; }
    static const ::rt::Symbol& PORDTBL() { return "PORDTBL"_sym; }
    static const ::rt::Symbol& FRFMTBL() { return "FRFMTBL"_sym; }
    static const ::rt::Symbol& CHLNTBL() { return "CHLNTBL"_sym; }
    static const ::rt::Symbol& PACKTBL() { return "PACKTBL"_sym; }
    static const ::rt::Symbol& DISCTBL() { return "DISCTBL"_sym; }
    static const ::rt::Symbol& DISCSUPTBL() { return "DISCSUPTBL"_sym; }
    static const ::rt::Symbol& HISTTBL() { return "HISTTBL"_sym; }
    static const ::rt::Symbol& SMTBL() { return "SMTBL"_sym; }
    static const ::rt::Symbol& CR2TBL() { return "CR2TBL"_sym; }
    static const ::rt::Symbol& ATTBL() { return "ATTBL"_sym; }
    static const ::rt::Symbol& OLOCATION() { return "OLOCATION"_sym; }
    static const ::rt::Symbol& OSTKDTL() { return "OSTKDTL"_sym; }
    static const ::rt::Symbol& LMERGE() { return "LMERGE"_sym; }
};

// CHANGEGROUPDISC: its members.
struct corruption_windows::CHANGEGROUPDISC::Msg {
    static const ::rt::Symbol& GROUPTBL() { return "GROUPTBL"_sym; }
    static const ::rt::Symbol& PRODTBL() { return "PRODTBL"_sym; }
};

// CHANGEATTRIBUTESCODE: its members.
struct corruption_windows::CHANGEATTRIBUTESCODE::Msg {
    static const ::rt::Symbol& OATTRIBS() { return "OATTRIBS"_sym; }
    static const ::rt::Symbol& OATLIST() { return "OATLIST"_sym; }
};
