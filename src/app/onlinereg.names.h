// Written by cmake/declared_classes.py from src/app/onlinereg.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class OMBRELREG;

namespace names {

// OMBRELREG: its members, its controls.
struct OMBRELREG {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& PBREGISTER() { return "PBREGISTER"_sym; }
        static const ::rt::Symbol& PBEXIT() { return "PBEXIT"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCMOBRIXCODE() { return "ODCMOBRIXCODE"_sym; }
        static const ::rt::Symbol& ODCMUSERNAME() { return "ODCMUSERNAME"_sym; }
        static const ::rt::Symbol& ODCMPASSWORD() { return "ODCMPASSWORD"_sym; }
        static const ::rt::Symbol& ODCMISSUEDATE() { return "ODCMISSUEDATE"_sym; }
        static const ::rt::Symbol& OCCPBREGISTER() { return "OCCPBREGISTER"_sym; }
        static const ::rt::Symbol& OCCPBEXIT() { return "OCCPBEXIT"_sym; }
        static const ::rt::Symbol& ODCSC_ISSUEDATE() { return "ODCSC_ISSUEDATE"_sym; }
        static const ::rt::Symbol& ODCSC_OBRIXCODE() { return "ODCSC_OBRIXCODE"_sym; }
        static const ::rt::Symbol& ODCSC_USERNAME() { return "ODCSC_USERNAME"_sym; }
        static const ::rt::Symbol& ODCSC_PASSWORD() { return "ODCSC_PASSWORD"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::OMBRELREG> : ::names::OMBRELREG {};
