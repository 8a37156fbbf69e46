// Written by cmake/declared_classes.py from src/tables/common/crdrarray.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class CRDRARRAY;

namespace names {

// CRDRARRAY: its members.
struct CRDRARRAY {
    struct Msg {
        static const ::rt::Symbol& PDCODE() { return "PDCODE"_sym; }
        static const ::rt::Symbol& PDNAME() { return "PDNAME"_sym; }
        static const ::rt::Symbol& BHNO() { return "BHNO"_sym; }
        static const ::rt::Symbol& TYPE() { return "TYPE"_sym; }
        static const ::rt::Symbol& EXPDT() { return "EXPDT"_sym; }
        static const ::rt::Symbol& BOXSIZE() { return "BOXSIZE"_sym; }
        static const ::rt::Symbol& BRKGQTY() { return "BRKGQTY"_sym; }
        static const ::rt::Symbol& EXPQTY() { return "EXPQTY"_sym; }
        static const ::rt::Symbol& SLRETQTY() { return "SLRETQTY"_sym; }
        static const ::rt::Symbol& PRDIFQTY() { return "PRDIFQTY"_sym; }
        static const ::rt::Symbol& REPLQTY() { return "REPLQTY"_sym; }
        static const ::rt::Symbol& PURETQTY() { return "PURETQTY"_sym; }
        static const ::rt::Symbol& REPLRECDQTY() { return "REPLRECDQTY"_sym; }
        static const ::rt::Symbol& BRKGAMT() { return "BRKGAMT"_sym; }
        static const ::rt::Symbol& EXPAMT() { return "EXPAMT"_sym; }
        static const ::rt::Symbol& SLRETAMT() { return "SLRETAMT"_sym; }
        static const ::rt::Symbol& PRDIFAMT() { return "PRDIFAMT"_sym; }
        static const ::rt::Symbol& REPLAMT() { return "REPLAMT"_sym; }
        static const ::rt::Symbol& PURETAMT() { return "PURETAMT"_sym; }
        static const ::rt::Symbol& REPLRECDAMT() { return "REPLRECDAMT"_sym; }
        static const ::rt::Symbol& RATE() { return "RATE"_sym; }
        static const ::rt::Symbol& GDEXPBRK() { return "GDEXPBRK"_sym; }
        static const ::rt::Symbol& BHMRP() { return "BHMRP"_sym; }
        static const ::rt::Symbol& INITVALUES() { return "INITVALUES"_sym; }
        static const ::rt::Symbol& UPDATEVALUES() { return "UPDATEVALUES"_sym; }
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
struct rt::ClassNames<::CRDRARRAY> : ::names::CRDRARRAY {};
