// Written by cmake/declared_classes.py from src/trade/windows/createtaxtype.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "trade/windows/createtaxtype.h"

// CREATETAXTYPE: its members, its controls.
struct CREATETAXTYPE::Msg {
    static const ::rt::Symbol& LREAD() { return "LREAD"_sym; }
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& PBOK() { return "PBOK"_sym; }
};

struct CREATETAXTYPE::Ctl {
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
