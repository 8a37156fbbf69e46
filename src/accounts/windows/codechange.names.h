// Written by cmake/declared_classes.py from src/accounts/windows/codechange.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "accounts/windows/codechange.h"
#include "platform/runtime/symbol.h"

// CHANGECODEWINDOW: its members, its controls.
struct CHANGECODEWINDOW::Msg {
    static const ::rt::Symbol& OSBWINDOW() { return "OSBWINDOW"_sym; }
    static const ::rt::Symbol& ODCMSLENAME() { return "ODCMSLENAME"_sym; }
    static const ::rt::Symbol& SELECTIONBYSLE() { return "SELECTIONBYSLE"_sym; }
    static const ::rt::Symbol& CONTINUEWINDOW() { return "CONTINUEWINDOW"_sym; }
    static const ::rt::Symbol& LSUPFLAG() { return "LSUPFLAG"_sym; }
    static const ::rt::Symbol& PBCHANGE() { return "PBCHANGE"_sym; }
    static const ::rt::Symbol& CHANGESERVERCODE() { return "CHANGESERVERCODE"_sym; }
};

struct CHANGECODEWINDOW::Ctl {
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
