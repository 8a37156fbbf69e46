// Written by cmake/declared_classes.py from src/tables/common/views/batchviews.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class BATCHPD;
class C_BATCHPD;

namespace names {

// BATCHPD: its members.
struct BATCHPD {
    struct Msg {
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

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// C_BATCHPD: its members.
struct C_BATCHPD {
    struct Msg {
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

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::BATCHPD> : ::names::BATCHPD {};
template <>
struct rt::ClassNames<::C_BATCHPD> : ::names::C_BATCHPD {};
