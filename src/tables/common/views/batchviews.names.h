// Written by cmake/declared_classes.py from src/tables/common/views/batchviews.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "tables/common/views/batchviews.h"

// BATCHPD: its members.
struct BATCHPD::Msg {
    static const ::rt::Symbol& PD1MSTTBL() { return "PD1MSTTBL"_sym; }
    static const ::rt::Symbol& PIHDRTBL() { return "PIHDRTBL"_sym; }
    static const ::rt::Symbol& PKHDRTBL() { return "PKHDRTBL"_sym; }
    static const ::rt::Symbol& STOCKTBL() { return "STOCKTBL"_sym; }
    static const ::rt::Symbol& SUPMSTTBL() { return "SUPMSTTBL"_sym; }
    static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
    static const ::rt::Symbol& PDNAME() { return "PDNAME"_sym; }
    static const ::rt::Symbol& PACKING() { return "PACKING"_sym; }
    static const ::rt::Symbol& GPCD() { return "GPCD"_sym; }
    static const ::rt::Symbol& TXSCD() { return "TXSCD"_sym; }
    static const ::rt::Symbol& CONVFACTOR() { return "CONVFACTOR"_sym; }
    static const ::rt::Symbol& SUPPLIERNAME() { return "SUPPLIERNAME"_sym; }
};

// C_BATCHPD: its members.
struct C_BATCHPD::Msg {
    static const ::rt::Symbol& PD1MSTTBL() { return "PD1MSTTBL"_sym; }
    static const ::rt::Symbol& PIHDRTBL() { return "PIHDRTBL"_sym; }
    static const ::rt::Symbol& PKHDRTBL() { return "PKHDRTBL"_sym; }
    static const ::rt::Symbol& STOCKTBL() { return "STOCKTBL"_sym; }
    static const ::rt::Symbol& SUPMSTTBL() { return "SUPMSTTBL"_sym; }
    static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
    static const ::rt::Symbol& PDNAME() { return "PDNAME"_sym; }
    static const ::rt::Symbol& PACKING() { return "PACKING"_sym; }
    static const ::rt::Symbol& GPCD() { return "GPCD"_sym; }
    static const ::rt::Symbol& TXSCD() { return "TXSCD"_sym; }
    static const ::rt::Symbol& CONVFACTOR() { return "CONVFACTOR"_sym; }
    static const ::rt::Symbol& SUPPLIERNAME() { return "SUPPLIERNAME"_sym; }
};
