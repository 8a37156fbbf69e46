// Written by cmake/declared_classes.py from src/tables/common/cashreg.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

class CASHREG;
class DOCEXPO;
class EXPMSG;

namespace names {

// CASHREG: its fields, its orders (Tag).
struct CASHREG {
    struct Fld {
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

    struct Tag {
        static ::rt::Value CA_CD() { return ::rt::Value("CA_CD"); }
        static ::rt::Value CA_SE() { return ::rt::Value("CA_SE"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// DOCEXPO: its fields, its orders (Tag).
struct DOCEXPO {
    struct Fld {
        static const ::rt::Symbol& DOCSR() { return "DOCSR"_sym; }
        static const ::rt::Symbol& DOCSEQNO() { return "DOCSEQNO"_sym; }
        static const ::rt::Symbol& DOCISEQNO() { return "DOCISEQNO"_sym; }
        static const ::rt::Symbol& TRNTYPE() { return "TRNTYPE"_sym; }
        static const ::rt::Symbol& COLUMNID() { return "COLUMNID"_sym; }
        static const ::rt::Symbol& VALUE() { return "VALUE"_sym; }
        static const ::rt::Symbol& FIELDID() { return "FIELDID"_sym; }
        static const ::rt::Symbol& DOCSERIES() { return "DOCSERIES"_sym; }
    };

    struct Tag {
        static ::rt::Value DOC_NO() { return ::rt::Value("DOC_NO"); }
        static ::rt::Value DOC_FIELD() { return ::rt::Value("DOC_FIELD"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// EXPMSG: its fields, its orders (Tag).
struct EXPMSG {
    struct Fld {
        static const ::rt::Symbol& EPDCODE() { return "EPDCODE"_sym; }
        static const ::rt::Symbol& EPDNAME() { return "EPDNAME"_sym; }
        static const ::rt::Symbol& EPDPACKING() { return "EPDPACKING"_sym; }
        static const ::rt::Symbol& EBHNO() { return "EBHNO"_sym; }
        static const ::rt::Symbol& EBHBOXSIZE() { return "EBHBOXSIZE"_sym; }
        static const ::rt::Symbol& EBHCURQTY() { return "EBHCURQTY"_sym; }
        static const ::rt::Symbol& EBHMRP() { return "EBHMRP"_sym; }
        static const ::rt::Symbol& EBHEXPIRY() { return "EBHEXPIRY"_sym; }
    };

    struct Tag {
        static ::rt::Value EX_PD() { return ::rt::Value("EX_PD"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::CASHREG> : ::names::CASHREG {};
template <>
struct rt::ClassNames<::DOCEXPO> : ::names::DOCEXPO {};
template <>
struct rt::ClassNames<::EXPMSG> : ::names::EXPMSG {};
