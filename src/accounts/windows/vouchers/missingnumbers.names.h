// Written by cmake/declared_classes.py from src/accounts/windows/vouchers/missingnumbers.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class MISSINGVOUCHERNO;

namespace names {

// MISSINGVOUCHERNO: its members, its controls.
struct MISSINGVOUCHERNO {
    struct Msg {
        static const ::rt::Symbol& PBSHOW() { return "PBSHOW"_sym; }
        static const ::rt::Symbol& PBCANCEL() { return "PBCANCEL"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCMVHVTSERIES() { return "ODCMVHVTSERIES"_sym; }
        static const ::rt::Symbol& ODCMFROMVHNO() { return "ODCMFROMVHNO"_sym; }
        static const ::rt::Symbol& ODCMUPTOVHNO() { return "ODCMUPTOVHNO"_sym; }
        static const ::rt::Symbol& OCCPBSHOW() { return "OCCPBSHOW"_sym; }
        static const ::rt::Symbol& OCCPBCANCEL() { return "OCCPBCANCEL"_sym; }
        static const ::rt::Symbol& ODCLSTMISSINGNOS() { return "ODCLSTMISSINGNOS"_sym; }
        static const ::rt::Symbol& ODCSC_VHVTSERIES() { return "ODCSC_VHVTSERIES"_sym; }
        static const ::rt::Symbol& ODCSC_FROMVHNO() { return "ODCSC_FROMVHNO"_sym; }
        static const ::rt::Symbol& ODCSC_UPTOVHNO() { return "ODCSC_UPTOVHNO"_sym; }
        static const ::rt::Symbol& ODCTXTTOTMISSINGNO() { return "ODCTXTTOTMISSINGNO"_sym; }
        static const ::rt::Symbol& ODCTXTFROMUPTO() { return "ODCTXTFROMUPTO"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::MISSINGVOUCHERNO> : ::names::MISSINGVOUCHERNO {};
