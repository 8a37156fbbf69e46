// Written by cmake/declared_classes.py from src/app/splash.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class MAINSPLASH;
class TBHYPERLINKSUPPORT;

namespace names {

// MAINSPLASH: its members, its controls.
struct MAINSPLASH {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& TIMER() { return "TIMER"_sym; }
        static const ::rt::Symbol& OK() { return "OK"_sym; }
        static const ::rt::Symbol& SHOWVERSION() { return "SHOWVERSION"_sym; }
    };

    struct Ctl {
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

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

// TBHYPERLINKSUPPORT: its members.
struct TBHYPERLINKSUPPORT {
    struct Msg {
        static const ::rt::Symbol& OPENLINK() { return "OPENLINK"_sym; }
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
struct rt::ClassNames<::MAINSPLASH> : ::names::MAINSPLASH {};
template <>
struct rt::ClassNames<::TBHYPERLINKSUPPORT> : ::names::TBHYPERLINKSUPPORT {};
