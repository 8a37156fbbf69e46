// Written by cmake/declared_classes.py from src/admin/windows/sessions.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "admin/windows/sessions.h"
#include "platform/runtime/symbol.h"

// LOGARRAYSERVER: its members.
struct LOGARRAYSERVER::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& UPDATEDATA() { return "UPDATEDATA"_sym; }
};

// SHOWMSGWIN: its members, its controls.
struct SHOWMSGWIN::Msg {
    static const ::rt::Symbol& LESCPRESSED() { return "LESCPRESSED"_sym; }
    static const ::rt::Symbol& OLOGDTL() { return "OLOGDTL"_sym; }
    static const ::rt::Symbol& OARRSERVER() { return "OARRSERVER"_sym; }
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& PBOK() { return "PBOK"_sym; }
    static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
    static const ::rt::Symbol& GETBROWSERCOL() { return "GETBROWSERCOL"_sym; }
};

struct SHOWMSGWIN::Ctl {
    static const ::rt::Symbol& OCCPBOK() { return "OCCPBOK"_sym; }
    static const ::rt::Symbol& ODCMBROWSER() { return "ODCMBROWSER"_sym; }
    static const ::rt::Symbol& ODCFIXEDTEXT1() { return "ODCFIXEDTEXT1"_sym; }
    static const ::rt::Symbol& ODCFIXEDTEXT2() { return "ODCFIXEDTEXT2"_sym; }
    static const ::rt::Symbol& ODCFIXEDTEXT3() { return "ODCFIXEDTEXT3"_sym; }
};
