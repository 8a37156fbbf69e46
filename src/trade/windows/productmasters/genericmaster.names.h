// Written by cmake/declared_classes.py from src/trade/windows/productmasters/genericmaster.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "trade/windows/productmasters/genericmaster.h"

// GENERICBROWSER: its members.
struct GENERICBROWSER::Msg {
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
};

// GENERICWINDOW: its members, its controls.
struct GENERICWINDOW::Msg {
    static const ::rt::Symbol& FILLCOMBO() { return "FILLCOMBO"_sym; }
    static const ::rt::Symbol& TBVALID_MGENCODE() { return "TBVALID_MGENCODE"_sym; }
    static const ::rt::Symbol& TBVALID_MGENNAME() { return "TBVALID_MGENNAME"_sym; }
    static const ::rt::Symbol& GLOBALGENCD() { return "GLOBALGENCD"_sym; }
    static const ::rt::Symbol& GLOBALGENNM() { return "GLOBALGENNM"_sym; }
};

struct GENERICWINDOW::Ctl {
    static const ::rt::Symbol& ODCMGENNAME() { return "ODCMGENNAME"_sym; }
    static const ::rt::Symbol& ODCMGENCODE() { return "ODCMGENCODE"_sym; }
    static const ::rt::Symbol& ODCMSCHEDULE() { return "ODCMSCHEDULE"_sym; }
    static const ::rt::Symbol& ODCMPRICE() { return "ODCMPRICE"_sym; }
    static const ::rt::Symbol& ODCMCMBUNIT() { return "ODCMCMBUNIT"_sym; }
    static const ::rt::Symbol& ODCSC_NAME() { return "ODCSC_NAME"_sym; }
    static const ::rt::Symbol& ODCSC_GENCD() { return "ODCSC_GENCD"_sym; }
    static const ::rt::Symbol& ODCSC_SCHD() { return "ODCSC_SCHD"_sym; }
    static const ::rt::Symbol& ODCSC_PRICE() { return "ODCSC_PRICE"_sym; }
    static const ::rt::Symbol& ODCSC_PERUNIT() { return "ODCSC_PERUNIT"_sym; }
};
