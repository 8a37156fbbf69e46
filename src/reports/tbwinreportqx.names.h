// Written by cmake/declared_classes.py from src/reports/tbwinreportqx.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "reports/tbwinreportqx.h"

// TBWINREPORTQX: its members.
struct TBWINREPORTQX::Msg {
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
