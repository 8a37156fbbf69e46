// Written by cmake/declared_classes.py from src/admin/masters/windows/deletemaster.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class DELETEMASTERWIN;
class CDELETEMASTERWIN;

namespace names {

// DELETEMASTERWIN: its members, its controls.
struct DELETEMASTERWIN {
    struct Msg {
        static const ::rt::Symbol& MACARR() { return "MACARR"_sym; }
        static const ::rt::Symbol& MACRNGARR() { return "MACRNGARR"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& PBMASTERLIST() { return "PBMASTERLIST"_sym; }
        static const ::rt::Symbol& PBDELETE() { return "PBDELETE"_sym; }
        static const ::rt::Symbol& PBEXIT() { return "PBEXIT"_sym; }
        static const ::rt::Symbol& ACCOUNTLIST() { return "ACCOUNTLIST"_sym; }
        static const ::rt::Symbol& PRODUCTLIST() { return "PRODUCTLIST"_sym; }
        static const ::rt::Symbol& MASTERGROUPLIST() { return "MASTERGROUPLIST"_sym; }
        static const ::rt::Symbol& GROUPLIST() { return "GROUPLIST"_sym; }
        static const ::rt::Symbol& SUPPLIERLIST() { return "SUPPLIERLIST"_sym; }
        static const ::rt::Symbol& CUSTOMERLIST() { return "CUSTOMERLIST"_sym; }
        static const ::rt::Symbol& PRINCIPLELIST() { return "PRINCIPLELIST"_sym; }
        static const ::rt::Symbol& ACCOUNTDEL() { return "ACCOUNTDEL"_sym; }
        static const ::rt::Symbol& PRODUCTDEL() { return "PRODUCTDEL"_sym; }
        static const ::rt::Symbol& MASTERGROUPDEL() { return "MASTERGROUPDEL"_sym; }
        static const ::rt::Symbol& GROUPDEL() { return "GROUPDEL"_sym; }
        static const ::rt::Symbol& SUPPLIERDEL() { return "SUPPLIERDEL"_sym; }
        static const ::rt::Symbol& CUSTOMERDEL() { return "CUSTOMERDEL"_sym; }
        static const ::rt::Symbol& PRINCIPLEDEL() { return "PRINCIPLEDEL"_sym; }
        static const ::rt::Symbol& CHECKSUPPLIERTABLES() { return "CHECKSUPPLIERTABLES"_sym; }
        static const ::rt::Symbol& CHECKACCOUNTTABLES() { return "CHECKACCOUNTTABLES"_sym; }
        static const ::rt::Symbol& CHECKMASTERGROUPTABLES() { return "CHECKMASTERGROUPTABLES"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCMTYPE() { return "ODCMTYPE"_sym; }
        static const ::rt::Symbol& OCCPBMASTERLIST() { return "OCCPBMASTERLIST"_sym; }
        static const ::rt::Symbol& OCCPBDELETE() { return "OCCPBDELETE"_sym; }
        static const ::rt::Symbol& OCCPBEXIT() { return "OCCPBEXIT"_sym; }
        static const ::rt::Symbol& ODCSC_TYPE() { return "ODCSC_TYPE"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

// CDELETEMASTERWIN: its members.
struct CDELETEMASTERWIN {
    struct Msg {
        static const ::rt::Symbol& PATIENTLIST() { return "PATIENTLIST"_sym; }
        static const ::rt::Symbol& DOCTORLIST() { return "DOCTORLIST"_sym; }
        static const ::rt::Symbol& PATIENTDEL() { return "PATIENTDEL"_sym; }
        static const ::rt::Symbol& DOCTORDEL() { return "DOCTORDEL"_sym; }
        static const ::rt::Symbol& CHECKPATIENTTABLES() { return "CHECKPATIENTTABLES"_sym; }
        static const ::rt::Symbol& CHECKDOCTORTABLES() { return "CHECKDOCTORTABLES"_sym; }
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
struct rt::ClassNames<::DELETEMASTERWIN> : ::names::DELETEMASTERWIN {};
template <>
struct rt::ClassNames<::CDELETEMASTERWIN> : ::names::CDELETEMASTERWIN {};
