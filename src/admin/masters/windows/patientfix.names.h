// Written by cmake/declared_classes.py from src/admin/masters/windows/patientfix.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class UPDATEPATIENT;

namespace names {

// UPDATEPATIENT: its members, its controls.
struct UPDATEPATIENT {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& TBVALID_MSHINVNO() { return "TBVALID_MSHINVNO"_sym; }
        static const ::rt::Symbol& TBSLEVALID_MPATIENTNEW() { return "TBSLEVALID_MPATIENTNEW"_sym; }
        static const ::rt::Symbol& TBSLEVALID_MREGNONEW() { return "TBSLEVALID_MREGNONEW"_sym; }
        static const ::rt::Symbol& PBCHANGE() { return "PBCHANGE"_sym; }
        static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCMSHSSR() { return "ODCMSHSSR"_sym; }
        static const ::rt::Symbol& ODCMSHINVNO() { return "ODCMSHINVNO"_sym; }
        static const ::rt::Symbol& ODCMPATIENTOLD() { return "ODCMPATIENTOLD"_sym; }
        static const ::rt::Symbol& ODCMREGNOOLD() { return "ODCMREGNOOLD"_sym; }
        static const ::rt::Symbol& ODCMDOCTOROLD() { return "ODCMDOCTOROLD"_sym; }
        static const ::rt::Symbol& ODCMPOSTACNAMEOLD() { return "ODCMPOSTACNAMEOLD"_sym; }
        static const ::rt::Symbol& ODCMREGNONEW() { return "ODCMREGNONEW"_sym; }
        static const ::rt::Symbol& ODCMPATIENTNEW() { return "ODCMPATIENTNEW"_sym; }
        static const ::rt::Symbol& ODCMDOCTORNEW() { return "ODCMDOCTORNEW"_sym; }
        static const ::rt::Symbol& ODCMPOSTACNAMENEW() { return "ODCMPOSTACNAMENEW"_sym; }
        static const ::rt::Symbol& OCCPBCHANGE() { return "OCCPBCHANGE"_sym; }
        static const ::rt::Symbol& OCCDESTROY() { return "OCCDESTROY"_sym; }
        static const ::rt::Symbol& ODCSC_SHSSR() { return "ODCSC_SHSSR"_sym; }
        static const ::rt::Symbol& ODCSC_PATIENT() { return "ODCSC_PATIENT"_sym; }
        static const ::rt::Symbol& ODCSC_REGNO() { return "ODCSC_REGNO"_sym; }
        static const ::rt::Symbol& ODCSC_DOCTOR() { return "ODCSC_DOCTOR"_sym; }
        static const ::rt::Symbol& ODCTXTPOSTACNAME() { return "ODCTXTPOSTACNAME"_sym; }
        static const ::rt::Symbol& ODCSC_REGNO1() { return "ODCSC_REGNO1"_sym; }
        static const ::rt::Symbol& ODCSC_PATIENT1() { return "ODCSC_PATIENT1"_sym; }
        static const ::rt::Symbol& ODCSC_DOCTOR1() { return "ODCSC_DOCTOR1"_sym; }
        static const ::rt::Symbol& ODCTXTPOSTACNAME1() { return "ODCTXTPOSTACNAME1"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::UPDATEPATIENT> : ::names::UPDATEPATIENT {};
