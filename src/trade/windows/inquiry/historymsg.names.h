// Written by cmake/declared_classes.py from src/trade/windows/inquiry/historymsg.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class HISTORYMSG;

namespace names {

// HISTORYMSG: its members, its controls.
struct HISTORYMSG {
    struct Msg {
        static const ::rt::Symbol& CUSTCODE() { return "CUSTCODE"_sym; }
        static const ::rt::Symbol& PRODCODE() { return "PRODCODE"_sym; }
        static const ::rt::Symbol& BATCHNO() { return "BATCHNO"_sym; }
        static const ::rt::Symbol& OCALLINGWIN() { return "OCALLINGWIN"_sym; }
        static const ::rt::Symbol& PRODUCTFLAG() { return "PRODUCTFLAG"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& PBPRODUCT() { return "PBPRODUCT"_sym; }
        static const ::rt::Symbol& PBF6() { return "PBF6"_sym; }
        static const ::rt::Symbol& PBEXIT() { return "PBEXIT"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCTXTNETSOLD() { return "ODCTXTNETSOLD"_sym; }
        static const ::rt::Symbol& ODCTXTSOLD() { return "ODCTXTSOLD"_sym; }
        static const ::rt::Symbol& ODCTXTRTN() { return "ODCTXTRTN"_sym; }
        static const ::rt::Symbol& ODCTXTEXP() { return "ODCTXTEXP"_sym; }
        static const ::rt::Symbol& OCCPBPRODUCT() { return "OCCPBPRODUCT"_sym; }
        static const ::rt::Symbol& OCCPBF6() { return "OCCPBF6"_sym; }
        static const ::rt::Symbol& OCCPBEXIT() { return "OCCPBEXIT"_sym; }
        static const ::rt::Symbol& ODCFIXEDTEXT7() { return "ODCFIXEDTEXT7"_sym; }
        static const ::rt::Symbol& ODCFIXEDTEXT8() { return "ODCFIXEDTEXT8"_sym; }
        static const ::rt::Symbol& ODCFIXEDTEXT9() { return "ODCFIXEDTEXT9"_sym; }
        static const ::rt::Symbol& ODCFIXEDTEXT10() { return "ODCFIXEDTEXT10"_sym; }
        static const ::rt::Symbol& ODCFIXEDTEXT11() { return "ODCFIXEDTEXT11"_sym; }
        static const ::rt::Symbol& ODCTXTBRK() { return "ODCTXTBRK"_sym; }
        static const ::rt::Symbol& ODCTXTBATCHNOTFOUND() { return "ODCTXTBATCHNOTFOUND"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::HISTORYMSG> : ::names::HISTORYMSG {};
