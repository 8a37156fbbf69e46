// Written by cmake/declared_classes.py from src/tables/common/cashreg.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"
#include "tables/common/cashreg.h"

// CASHREG: its fields, its orders (Tag).
struct CASHREG::Fld {
    static const ::rt::Symbol& ENTRYNO() { return "ENTRYNO"_sym; }
    static const ::rt::Symbol& USERCD() { return "USERCD"_sym; }
    static const ::rt::Symbol& UDATE() { return "UDATE"_sym; }
    static const ::rt::Symbol& UTIME() { return "UTIME"_sym; }
    static const ::rt::Symbol& ACISNO() { return "ACISNO"_sym; }
    static const ::rt::Symbol& NARRATION() { return "NARRATION"_sym; }
    static const ::rt::Symbol& AMTRCD() { return "AMTRCD"_sym; }
    static const ::rt::Symbol& AMTPAID() { return "AMTPAID"_sym; }
    static const ::rt::Symbol& OPBAL() { return "OPBAL"_sym; }
    static const ::rt::Symbol& CLBAL() { return "CLBAL"_sym; }
    static const ::rt::Symbol& SESSION() { return "SESSION"_sym; }
};

struct CASHREG::Tag {
    static ::rt::Value CA_CD() { return ::rt::Value("CA_CD"); }
    static ::rt::Value CA_SE() { return ::rt::Value("CA_SE"); }
};

// DOCEXPO: its fields, its orders (Tag).
struct DOCEXPO::Fld {
    static const ::rt::Symbol& DOCSR() { return "DOCSR"_sym; }
    static const ::rt::Symbol& DOCSEQNO() { return "DOCSEQNO"_sym; }
    static const ::rt::Symbol& DOCISEQNO() { return "DOCISEQNO"_sym; }
    static const ::rt::Symbol& TRNTYPE() { return "TRNTYPE"_sym; }
    static const ::rt::Symbol& COLUMNID() { return "COLUMNID"_sym; }
    static const ::rt::Symbol& VALUE() { return "VALUE"_sym; }
    static const ::rt::Symbol& FIELDID() { return "FIELDID"_sym; }
    static const ::rt::Symbol& DOCSERIES() { return "DOCSERIES"_sym; }
};

struct DOCEXPO::Tag {
    static ::rt::Value DOC_NO() { return ::rt::Value("DOC_NO"); }
    static ::rt::Value DOC_FIELD() { return ::rt::Value("DOC_FIELD"); }
};

// EXPMSG: its fields, its orders (Tag).
struct EXPMSG::Fld {
    static const ::rt::Symbol& EPDCODE() { return "EPDCODE"_sym; }
    static const ::rt::Symbol& EPDNAME() { return "EPDNAME"_sym; }
    static const ::rt::Symbol& EPDPACKING() { return "EPDPACKING"_sym; }
    static const ::rt::Symbol& EBHNO() { return "EBHNO"_sym; }
    static const ::rt::Symbol& EBHBOXSIZE() { return "EBHBOXSIZE"_sym; }
    static const ::rt::Symbol& EBHCURQTY() { return "EBHCURQTY"_sym; }
    static const ::rt::Symbol& EBHMRP() { return "EBHMRP"_sym; }
    static const ::rt::Symbol& EBHEXPIRY() { return "EBHEXPIRY"_sym; }
};

struct EXPMSG::Tag {
    static ::rt::Value EX_PD() { return ::rt::Value("EX_PD"); }
};
