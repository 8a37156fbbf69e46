// Written by cmake/declared_classes.py from src/core/curcompany.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class CURCOMPANYCLASS;

namespace names {

// CURCOMPANYCLASS: its members.
struct CURCOMPANYCLASS {
    struct Msg {
        static const ::rt::Symbol& ISNO() { return "ISNO"_sym; }
        static const ::rt::Symbol& NAME() { return "NAME"_sym; }
        static const ::rt::Symbol& DIR() { return "DIR"_sym; }
        static const ::rt::Symbol& ADDRESS() { return "ADDRESS"_sym; }
        static const ::rt::Symbol& ADDRESS1() { return "ADDRESS1"_sym; }
        static const ::rt::Symbol& ADDRESS2() { return "ADDRESS2"_sym; }
        static const ::rt::Symbol& STATION() { return "STATION"_sym; }
        static const ::rt::Symbol& PHONE1() { return "PHONE1"_sym; }
        static const ::rt::Symbol& PHONE2() { return "PHONE2"_sym; }
        static const ::rt::Symbol& RESPHONE() { return "RESPHONE"_sym; }
        static const ::rt::Symbol& MOBILE() { return "MOBILE"_sym; }
        static const ::rt::Symbol& STATE() { return "STATE"_sym; }
        static const ::rt::Symbol& COUNTRY() { return "COUNTRY"_sym; }
        static const ::rt::Symbol& PIN() { return "PIN"_sym; }
        static const ::rt::Symbol& TELEX() { return "TELEX"_sym; }
        static const ::rt::Symbol& FAX() { return "FAX"_sym; }
        static const ::rt::Symbol& EMAIL() { return "EMAIL"_sym; }
        static const ::rt::Symbol& SIGNAUTH() { return "SIGNAUTH"_sym; }
        static const ::rt::Symbol& STARTDT() { return "STARTDT"_sym; }
        static const ::rt::Symbol& ENDDT() { return "ENDDT"_sym; }
        static const ::rt::Symbol& PASSWORD() { return "PASSWORD"_sym; }
        static const ::rt::Symbol& SUPERPWD() { return "SUPERPWD"_sym; }
        static const ::rt::Symbol& RSTNO() { return "RSTNO"_sym; }
        static const ::rt::Symbol& RSTDATE() { return "RSTDATE"_sym; }
        static const ::rt::Symbol& CSTNO() { return "CSTNO"_sym; }
        static const ::rt::Symbol& CSTDATE() { return "CSTDATE"_sym; }
        static const ::rt::Symbol& LICNO() { return "LICNO"_sym; }
        static const ::rt::Symbol& LICNO2() { return "LICNO2"_sym; }
        static const ::rt::Symbol& LICDATE() { return "LICDATE"_sym; }
        static const ::rt::Symbol& ENTEREDPWD() { return "ENTEREDPWD"_sym; }
        static const ::rt::Symbol& REMARKS() { return "REMARKS"_sym; }
        static const ::rt::Symbol& PANNO() { return "PANNO"_sym; }
        static const ::rt::Symbol& TDSACNO() { return "TDSACNO"_sym; }
        static const ::rt::Symbol& STREGNO() { return "STREGNO"_sym; }
        static const ::rt::Symbol& CINNO() { return "CINNO"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& UPDATE() { return "UPDATE"_sym; }
        static const ::rt::Symbol& GETCOMP() { return "GETCOMP"_sym; }
        static const ::rt::Symbol& SETASCURRENT() { return "SETASCURRENT"_sym; }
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
struct rt::ClassNames<::CURCOMPANYCLASS> : ::names::CURCOMPANYCLASS {};
