// Written by cmake/declared_classes.py from src/tables/kn-documents/formreg.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"
#include "tables/kn-documents/formreg.h"

// FORMHDR: its members, its fields, its orders (Tag).
struct FORMHDR::Msg {
    static const ::rt::Symbol& CUSTTBL() { return "CUSTTBL"_sym; }
    static const ::rt::Symbol& SUPPLIERTBL() { return "SUPPLIERTBL"_sym; }
    static const ::rt::Symbol& FHPARTYNAME() { return "FHPARTYNAME"_sym; }
};

struct FORMHDR::Fld {
    static const ::rt::Symbol& FHSR() { return "FHSR"_sym; }
    static const ::rt::Symbol& FHSEQNO() { return "FHSEQNO"_sym; }
    static const ::rt::Symbol& FHRDATE() { return "FHRDATE"_sym; }
    static const ::rt::Symbol& FHIDATE() { return "FHIDATE"_sym; }
    static const ::rt::Symbol& FHTYPE() { return "FHTYPE"_sym; }
    static const ::rt::Symbol& FHACISNO() { return "FHACISNO"_sym; }
    static const ::rt::Symbol& FHSTATUS() { return "FHSTATUS"_sym; }
};

struct FORMHDR::Tag {
    static ::rt::Value FH_NO() { return ::rt::Value("FH_NO"); }
    static ::rt::Value FH_DT() { return ::rt::Value("FH_DT"); }
};

// FORMDTL: its fields, its orders (Tag).
struct FORMDTL::Fld {
    static const ::rt::Symbol& FDSR() { return "FDSR"_sym; }
    static const ::rt::Symbol& FDSEQNO() { return "FDSEQNO"_sym; }
    static const ::rt::Symbol& FDEINVNO() { return "FDEINVNO"_sym; }
    static const ::rt::Symbol& FDINVNO() { return "FDINVNO"_sym; }
    static const ::rt::Symbol& FDDATE() { return "FDDATE"_sym; }
    static const ::rt::Symbol& FDAMOUNT() { return "FDAMOUNT"_sym; }
};

struct FORMDTL::Tag {
    static ::rt::Value FD_NO() { return ::rt::Value("FD_NO"); }
    static ::rt::Value FD_INO() { return ::rt::Value("FD_INO"); }
};
