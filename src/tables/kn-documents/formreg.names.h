// Written by cmake/declared_classes.py from src/tables/kn-documents/formreg.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

class FORMHDR;
class FORMDTL;

namespace names {

// FORMHDR: its members, its fields, its orders (Tag).
struct FORMHDR {
    struct Msg {
        static const ::rt::Symbol& CUSTTBL() { return "CUSTTBL"_sym; }
        static const ::rt::Symbol& SUPPLIERTBL() { return "SUPPLIERTBL"_sym; }
        static const ::rt::Symbol& FHPARTYNAME() { return "FHPARTYNAME"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& FHSR() { return "FHSR"_sym; }
        static const ::rt::Symbol& FHSEQNO() { return "FHSEQNO"_sym; }
        static const ::rt::Symbol& FHRDATE() { return "FHRDATE"_sym; }
        static const ::rt::Symbol& FHIDATE() { return "FHIDATE"_sym; }
        static const ::rt::Symbol& FHTYPE() { return "FHTYPE"_sym; }
        static const ::rt::Symbol& FHACISNO() { return "FHACISNO"_sym; }
        static const ::rt::Symbol& FHSTATUS() { return "FHSTATUS"_sym; }
    };

    struct Tag {
        static ::rt::Value FH_NO() { return ::rt::Value("FH_NO"); }
        static ::rt::Value FH_DT() { return ::rt::Value("FH_DT"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

// FORMDTL: its fields, its orders (Tag).
struct FORMDTL {
    struct Fld {
        static const ::rt::Symbol& FDSR() { return "FDSR"_sym; }
        static const ::rt::Symbol& FDSEQNO() { return "FDSEQNO"_sym; }
        static const ::rt::Symbol& FDEINVNO() { return "FDEINVNO"_sym; }
        static const ::rt::Symbol& FDINVNO() { return "FDINVNO"_sym; }
        static const ::rt::Symbol& FDDATE() { return "FDDATE"_sym; }
        static const ::rt::Symbol& FDAMOUNT() { return "FDAMOUNT"_sym; }
    };

    struct Tag {
        static ::rt::Value FD_NO() { return ::rt::Value("FD_NO"); }
        static ::rt::Value FD_INO() { return ::rt::Value("FD_INO"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::FORMHDR> : ::names::FORMHDR {};
template <>
struct rt::ClassNames<::FORMDTL> : ::names::FORMDTL {};
