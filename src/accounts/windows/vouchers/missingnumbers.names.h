// Written by cmake/declared_classes.py from src/accounts/windows/vouchers/missingnumbers.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "accounts/windows/vouchers/missingnumbers.h"
#include "platform/runtime/symbol.h"

// MISSINGVOUCHERNO: its members, its controls.
struct MISSINGVOUCHERNO::Msg {
    static const ::rt::Symbol& PBSHOW() { return "PBSHOW"_sym; }
    static const ::rt::Symbol& PBCANCEL() { return "PBCANCEL"_sym; }
};

struct MISSINGVOUCHERNO::Ctl {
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
