// Written by cmake/declared_classes.py from src/accounts/windows/codechange.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class CHANGECODEWINDOW;

namespace names {

// CHANGECODEWINDOW: its members, its controls.
struct CHANGECODEWINDOW {
    struct Msg {
        static const ::rt::Symbol& OSBWINDOW() { return "OSBWINDOW"_sym; }
        static const ::rt::Symbol& ODCMSLENAME() { return "ODCMSLENAME"_sym; }
        static const ::rt::Symbol& SELECTIONBYSLE() { return "SELECTIONBYSLE"_sym; }
        static const ::rt::Symbol& CONTINUEWINDOW() { return "CONTINUEWINDOW"_sym; }
        static const ::rt::Symbol& LSUPFLAG() { return "LSUPFLAG"_sym; }
        static const ::rt::Symbol& PBCHANGE() { return "PBCHANGE"_sym; }
        static const ::rt::Symbol& CHANGESERVERCODE() { return "CHANGESERVERCODE"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCMCOMBONAME() { return "ODCMCOMBONAME"_sym; }
        static const ::rt::Symbol& ODCMOLDCODE() { return "ODCMOLDCODE"_sym; }
        static const ::rt::Symbol& ODCMNEWCODE() { return "ODCMNEWCODE"_sym; }
        static const ::rt::Symbol& OCCPBCHANGE() { return "OCCPBCHANGE"_sym; }
        static const ::rt::Symbol& OCCDESTROY() { return "OCCDESTROY"_sym; }
        static const ::rt::Symbol& ODCTXTNAME() { return "ODCTXTNAME"_sym; }
        static const ::rt::Symbol& ODCTXTNEWCODE() { return "ODCTXTNEWCODE"_sym; }
        static const ::rt::Symbol& ODCTXTOLDCODE() { return "ODCTXTOLDCODE"_sym; }
        static const ::rt::Symbol& ODCTXTCOL1() { return "ODCTXTCOL1"_sym; }
        static const ::rt::Symbol& ODCTXTCOL2() { return "ODCTXTCOL2"_sym; }
        static const ::rt::Symbol& ODCTXTCOL3() { return "ODCTXTCOL3"_sym; }
        static const ::rt::Symbol& ODCGROUPCODE() { return "ODCGROUPCODE"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::CHANGECODEWINDOW> : ::names::CHANGECODEWINDOW {};
