// Written by cmake/declared_classes.py from src/app/onlinereg.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "app/onlinereg.h"
#include "platform/runtime/symbol.h"

// OMBRELREG: its members, its controls.
struct OMBRELREG::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& PBREGISTER() { return "PBREGISTER"_sym; }
    static const ::rt::Symbol& PBEXIT() { return "PBEXIT"_sym; }
};

struct OMBRELREG::Ctl {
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
