// Written by cmake/declared_classes.py from src/admin/tickets.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "admin/tickets.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

// PROBMAS: its fields, its orders (Tag).
struct PROBMAS::Fld {
    static const ::rt::Symbol& PKPROBID() { return "PKPROBID"_sym; }
    static const ::rt::Symbol& PROBLEM() { return "PROBLEM"_sym; }
    static const ::rt::Symbol& URCODE() { return "URCODE"_sym; }
    static const ::rt::Symbol& PROBDT() { return "PROBDT"_sym; }
    static const ::rt::Symbol& TICKETDT() { return "TICKETDT"_sym; }
    static const ::rt::Symbol& TICKSTATUS() { return "TICKSTATUS"_sym; }
    static const ::rt::Symbol& MRWLTKTNO() { return "MRWLTKTNO"_sym; }
    static const ::rt::Symbol& BRANCHNO() { return "BRANCHNO"_sym; }
};

struct PROBMAS::Tag {
    static ::rt::Value PBMS_ID() { return ::rt::Value("PBMS_ID"); }
    static ::rt::Value PBMS_MR() { return ::rt::Value("PBMS_MR"); }
};

// PROBACT: its fields, its orders (Tag).
struct PROBACT::Fld {
    static const ::rt::Symbol& PKID() { return "PKID"_sym; }
    static const ::rt::Symbol& FKPROBID() { return "FKPROBID"_sym; }
    static const ::rt::Symbol& ACTIONDESC() { return "ACTIONDESC"_sym; }
    static const ::rt::Symbol& ACTIONBY() { return "ACTIONBY"_sym; }
    static const ::rt::Symbol& ACTIONDT() { return "ACTIONDT"_sym; }
    static const ::rt::Symbol& ACTSTATUS() { return "ACTSTATUS"_sym; }
    static const ::rt::Symbol& URCODE() { return "URCODE"_sym; }
    static const ::rt::Symbol& DATEMODIFY() { return "DATEMODIFY"_sym; }
    static const ::rt::Symbol& MRWLACTNO() { return "MRWLACTNO"_sym; }
};

struct PROBACT::Tag {
    static ::rt::Value PBAT_PK() { return ::rt::Value("PBAT_PK"); }
    static ::rt::Value PBAT_FK() { return ::rt::Value("PBAT_FK"); }
    static ::rt::Value PBAT_MR() { return ::rt::Value("PBAT_MR"); }
};
