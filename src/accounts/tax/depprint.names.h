// Written by cmake/declared_classes.py from src/accounts/tax/depprint.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class DEPPRINT;

namespace names {

// DEPPRINT: its members.
struct DEPPRINT {
    struct Msg {
        static const ::rt::Symbol& MDEPNO() { return "MDEPNO"_sym; }
        static const ::rt::Symbol& MSR() { return "MSR"_sym; }
        static const ::rt::Symbol& SNOCOL() { return "SNOCOL"_sym; }
        static const ::rt::Symbol& PARTCOL() { return "PARTCOL"_sym; }
        static const ::rt::Symbol& BALCOL() { return "BALCOL"_sym; }
        static const ::rt::Symbol& ADDCOL() { return "ADDCOL"_sym; }
        static const ::rt::Symbol& DEDUCTCOL() { return "DEDUCTCOL"_sym; }
        static const ::rt::Symbol& ASONCOL() { return "ASONCOL"_sym; }
        static const ::rt::Symbol& ITDEPCOL1() { return "ITDEPCOL1"_sym; }
        static const ::rt::Symbol& ITDEPCOL2() { return "ITDEPCOL2"_sym; }
        static const ::rt::Symbol& DEDADJCOL() { return "DEDADJCOL"_sym; }
        static const ::rt::Symbol& TOTALCOL() { return "TOTALCOL"_sym; }
        static const ::rt::Symbol& WDVCOL1() { return "WDVCOL1"_sym; }
        static const ::rt::Symbol& WDVCOL2() { return "WDVCOL2"_sym; }
        static const ::rt::Symbol& RATECOL() { return "RATECOL"_sym; }
        static const ::rt::Symbol& EXPOSE() { return "EXPOSE"_sym; }
        static const ::rt::Symbol& DEFINECOLUMNS() { return "DEFINECOLUMNS"_sym; }
        static const ::rt::Symbol& START() { return "START"_sym; }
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
struct rt::ClassNames<::DEPPRINT> : ::names::DEPPRINT {};
