// Written by cmake/declared_classes.py from src/trade/windows/createtaxtype.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class CREATETAXTYPE;

namespace names {

// CREATETAXTYPE: its members, its controls.
struct CREATETAXTYPE {
    struct Msg {
        static const ::rt::Symbol& LREAD() { return "LREAD"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& PBOK() { return "PBOK"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCSV0() { return "ODCSV0"_sym; }
        static const ::rt::Symbol& ODCSV1() { return "ODCSV1"_sym; }
        static const ::rt::Symbol& ODCSV2() { return "ODCSV2"_sym; }
        static const ::rt::Symbol& ODCSM1() { return "ODCSM1"_sym; }
        static const ::rt::Symbol& ODCSM2() { return "ODCSM2"_sym; }
        static const ::rt::Symbol& ODCSR1() { return "ODCSR1"_sym; }
        static const ::rt::Symbol& ODCSR2() { return "ODCSR2"_sym; }
        static const ::rt::Symbol& ODCSC1() { return "ODCSC1"_sym; }
        static const ::rt::Symbol& ODCSC2() { return "ODCSC2"_sym; }
        static const ::rt::Symbol& ODCPV0() { return "ODCPV0"_sym; }
        static const ::rt::Symbol& ODCPV1() { return "ODCPV1"_sym; }
        static const ::rt::Symbol& ODCPV2() { return "ODCPV2"_sym; }
        static const ::rt::Symbol& ODCPR1() { return "ODCPR1"_sym; }
        static const ::rt::Symbol& ODCPR2() { return "ODCPR2"_sym; }
        static const ::rt::Symbol& ODCPC1() { return "ODCPC1"_sym; }
        static const ::rt::Symbol& ODCPC2() { return "ODCPC2"_sym; }
        static const ::rt::Symbol& ODCC00() { return "ODCC00"_sym; }
        static const ::rt::Symbol& ODCC01() { return "ODCC01"_sym; }
        static const ::rt::Symbol& ODCC02() { return "ODCC02"_sym; }
        static const ::rt::Symbol& ODCC30() { return "ODCC30"_sym; }
        static const ::rt::Symbol& ODCC31() { return "ODCC31"_sym; }
        static const ::rt::Symbol& ODCC32() { return "ODCC32"_sym; }
        static const ::rt::Symbol& ODCC20() { return "ODCC20"_sym; }
        static const ::rt::Symbol& ODCC21() { return "ODCC21"_sym; }
        static const ::rt::Symbol& ODCC22() { return "ODCC22"_sym; }
        static const ::rt::Symbol& OCCPBOK() { return "OCCPBOK"_sym; }
        static const ::rt::Symbol& OCCDESTROY() { return "OCCDESTROY"_sym; }
        static const ::rt::Symbol& ODCSTAX() { return "ODCSTAX"_sym; }
        static const ::rt::Symbol& ODCFIXEDTEXT1() { return "ODCFIXEDTEXT1"_sym; }
        static const ::rt::Symbol& ODCGROUPBOX1() { return "ODCGROUPBOX1"_sym; }
        static const ::rt::Symbol& ODCGROUPBOX2() { return "ODCGROUPBOX2"_sym; }
        static const ::rt::Symbol& ODCGROUPBOX3() { return "ODCGROUPBOX3"_sym; }
        static const ::rt::Symbol& ODCGROUPBOX4() { return "ODCGROUPBOX4"_sym; }
        static const ::rt::Symbol& ODCGROUPBOX5() { return "ODCGROUPBOX5"_sym; }
        static const ::rt::Symbol& ODCFIXEDTEXT2() { return "ODCFIXEDTEXT2"_sym; }
        static const ::rt::Symbol& ODCSTAX1() { return "ODCSTAX1"_sym; }
        static const ::rt::Symbol& ODCGROUPBOX6() { return "ODCGROUPBOX6"_sym; }
        static const ::rt::Symbol& ODCGROUPBOX8() { return "ODCGROUPBOX8"_sym; }
        static const ::rt::Symbol& ODCGROUPBOX9() { return "ODCGROUPBOX9"_sym; }
        static const ::rt::Symbol& ODCGROUPBOX10() { return "ODCGROUPBOX10"_sym; }
        static const ::rt::Symbol& ODCGROUPBOX11() { return "ODCGROUPBOX11"_sym; }
        static const ::rt::Symbol& ODCGROUPBOX12() { return "ODCGROUPBOX12"_sym; }
        static const ::rt::Symbol& ODCFIXEDTEXT3() { return "ODCFIXEDTEXT3"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::CREATETAXTYPE> : ::names::CREATETAXTYPE {};
