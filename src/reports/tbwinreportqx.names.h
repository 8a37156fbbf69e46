// Written by cmake/declared_classes.py from src/reports/tbwinreportqx.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class TBWINREPORTQX;

namespace names {

// TBWINREPORTQX: its members.
struct TBWINREPORTQX {
    struct Msg {
        static const ::rt::Symbol& COMPANYPRODUCTADDPARAM() { return "COMPANYPRODUCTADDPARAM"_sym; }
        static const ::rt::Symbol& COMPANYPRODUCTUPDATEPARAM() { return "COMPANYPRODUCTUPDATEPARAM"_sym; }
        static const ::rt::Symbol& PBDOCTORLIST() { return "PBDOCTORLIST"_sym; }
        static const ::rt::Symbol& PBPATIENTLIST() { return "PBPATIENTLIST"_sym; }
        static const ::rt::Symbol& PBPDTYPELIST() { return "PBPDTYPELIST"_sym; }
        static const ::rt::Symbol& PBCOMPLIST() { return "PBCOMPLIST"_sym; }
        static const ::rt::Symbol& PBPRODLIST() { return "PBPRODLIST"_sym; }
        static const ::rt::Symbol& PBGENPRODLIST() { return "PBGENPRODLIST"_sym; }
        static const ::rt::Symbol& PBGENLIST() { return "PBGENLIST"_sym; }
        static const ::rt::Symbol& PBSUPLIST() { return "PBSUPLIST"_sym; }
        static const ::rt::Symbol& PBCULIST() { return "PBCULIST"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::TBWINREPORTQX> : ::names::TBWINREPORTQX {};
