// Written by cmake/declared_classes.py from src/accounts/windows/interest/intcrdrwin.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class INTCRDRWIN;

namespace names {

// INTCRDRWIN: its members, its controls.
struct INTCRDRWIN {
    struct Msg {
        static const ::rt::Symbol& MVTSERIES() { return "MVTSERIES"_sym; }
        static const ::rt::Symbol& MVTSRRNGARRAY() { return "MVTSRRNGARRAY"_sym; }
        static const ::rt::Symbol& MVTTYPE() { return "MVTTYPE"_sym; }
        static const ::rt::Symbol& MCONDUEAMT() { return "MCONDUEAMT"_sym; }
        static const ::rt::Symbol& MINTRATE() { return "MINTRATE"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& PBSERIES() { return "PBSERIES"_sym; }
        static const ::rt::Symbol& PBOK() { return "PBOK"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCGROUPBOX1() { return "ODCGROUPBOX1"_sym; }
        static const ::rt::Symbol& ODCDATEFROM() { return "ODCDATEFROM"_sym; }
        static const ::rt::Symbol& ODCMDATEFROM() { return "ODCMDATEFROM"_sym; }
        static const ::rt::Symbol& ODCDATEUPTO() { return "ODCDATEUPTO"_sym; }
        static const ::rt::Symbol& ODCMDATEUPTO() { return "ODCMDATEUPTO"_sym; }
        static const ::rt::Symbol& ODCFIXEDTEXT1() { return "ODCFIXEDTEXT1"_sym; }
        static const ::rt::Symbol& OCCPBSERIES() { return "OCCPBSERIES"_sym; }
        static const ::rt::Symbol& ODCFIXEDTEXT2() { return "ODCFIXEDTEXT2"_sym; }
        static const ::rt::Symbol& ODCMVHVTNAME() { return "ODCMVHVTNAME"_sym; }
        static const ::rt::Symbol& ODCMVHVTSERIES() { return "ODCMVHVTSERIES"_sym; }
        static const ::rt::Symbol& ODCFIXEDTEXT3() { return "ODCFIXEDTEXT3"_sym; }
        static const ::rt::Symbol& ODCCONDUEAMT() { return "ODCCONDUEAMT"_sym; }
        static const ::rt::Symbol& ODCFIXEDTEXT4() { return "ODCFIXEDTEXT4"_sym; }
        static const ::rt::Symbol& ODCMINTRATE() { return "ODCMINTRATE"_sym; }
        static const ::rt::Symbol& OCCPBOK() { return "OCCPBOK"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::INTCRDRWIN> : ::names::INTCRDRWIN {};
