// Written by cmake/declared_classes.py from src/admin/tickets.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

class PROBMAS;
class PROBACT;

namespace names {

// PROBMAS: its fields, its orders (Tag).
struct PROBMAS {
    struct Fld {
        static const ::rt::Symbol& PKPROBID() { return "PKPROBID"_sym; }
        static const ::rt::Symbol& PROBLEM() { return "PROBLEM"_sym; }
        static const ::rt::Symbol& URCODE() { return "URCODE"_sym; }
        static const ::rt::Symbol& PROBDT() { return "PROBDT"_sym; }
        static const ::rt::Symbol& TICKETDT() { return "TICKETDT"_sym; }
        static const ::rt::Symbol& TICKSTATUS() { return "TICKSTATUS"_sym; }
        static const ::rt::Symbol& MRWLTKTNO() { return "MRWLTKTNO"_sym; }
        static const ::rt::Symbol& BRANCHNO() { return "BRANCHNO"_sym; }
    };

    struct Tag {
        static ::rt::Value PBMS_ID() { return ::rt::Value("PBMS_ID"); }
        static ::rt::Value PBMS_MR() { return ::rt::Value("PBMS_MR"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

// PROBACT: its fields, its orders (Tag).
struct PROBACT {
    struct Fld {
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

    struct Tag {
        static ::rt::Value PBAT_PK() { return ::rt::Value("PBAT_PK"); }
        static ::rt::Value PBAT_FK() { return ::rt::Value("PBAT_FK"); }
        static ::rt::Value PBAT_MR() { return ::rt::Value("PBAT_MR"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::PROBMAS> : ::names::PROBMAS {};
template <>
struct rt::ClassNames<::PROBACT> : ::names::PROBACT {};
