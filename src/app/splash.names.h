// Written by cmake/declared_classes.py from src/app/splash.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "app/splash.h"
#include "platform/runtime/symbol.h"

// MAINSPLASH: its members, its controls.
struct MAINSPLASH::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& TIMER() { return "TIMER"_sym; }
    static const ::rt::Symbol& OK() { return "OK"_sym; }
    static const ::rt::Symbol& SHOWVERSION() { return "SHOWVERSION"_sym; }
};

struct MAINSPLASH::Ctl {
    static const ::rt::Symbol& ODCVERSION() { return "ODCVERSION"_sym; }
    static const ::rt::Symbol& ODCEMAIL() { return "ODCEMAIL"_sym; }
    static const ::rt::Symbol& ODCCOMPANY() { return "ODCCOMPANY"_sym; }
    static const ::rt::Symbol& ODCADDRESS() { return "ODCADDRESS"_sym; }
    static const ::rt::Symbol& ODCCARE() { return "ODCCARE"_sym; }
    static const ::rt::Symbol& ODCCARE2() { return "ODCCARE2"_sym; }
    static const ::rt::Symbol& OCCOK() { return "OCCOK"_sym; }
    static const ::rt::Symbol& ODCWEB() { return "ODCWEB"_sym; }
    static const ::rt::Symbol& ODCEMAILLABEL() { return "ODCEMAILLABEL"_sym; }
    static const ::rt::Symbol& ODCMARKETING() { return "ODCMARKETING"_sym; }
    static const ::rt::Symbol& ODCAD1() { return "ODCAD1"_sym; }
    static const ::rt::Symbol& ODCAD2() { return "ODCAD2"_sym; }
    static const ::rt::Symbol& ODCAD3() { return "ODCAD3"_sym; }
    static const ::rt::Symbol& ODCAD4() { return "ODCAD4"_sym; }
    static const ::rt::Symbol& ODCAD5() { return "ODCAD5"_sym; }
    static const ::rt::Symbol& ODCLINK1() { return "ODCLINK1"_sym; }
    static const ::rt::Symbol& ODCLINK2() { return "ODCLINK2"_sym; }
    static const ::rt::Symbol& ODCLINK3() { return "ODCLINK3"_sym; }
};

// TBHYPERLINKSUPPORT: its members.
struct TBHYPERLINKSUPPORT::Msg {
    static const ::rt::Symbol& OPENLINK() { return "OPENLINK"_sym; }
};
