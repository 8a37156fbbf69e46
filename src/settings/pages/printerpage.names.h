// Written by cmake/declared_classes.py from src/settings/pages/printerpage.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace settings_pages {
// Forward declarations are enough here because the specialisations at the end use the classes only
// as template arguments, which may be incomplete types. That is what lets the classes' own header
// include this one before it defines them.
class SYSCONSTPRINTERTAB;
class DEFPRINTERCONSTWINDOW;
}  // namespace settings_pages

namespace names::settings_pages {

// SYSCONSTPRINTERTAB: its members, its fields, its controls.
struct SYSCONSTPRINTERTAB {
    // Holds the names given to RT_IVAR and RT_METHOD, in that order. Members declared in C++
    // alone, such as CELLDOUBLECLICK and BUTTONCLICK, have no entry. Each name is a function, so
    // code can call it for the symbol or store its address in a table and call it later.
    struct Msg {
        static const ::rt::Symbol& PRINTERNO() { return "PRINTERNO"_sym; }
        static const ::rt::Symbol& USERCODE() { return "USERCODE"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& FILLPRINTERTYPE() { return "FILLPRINTERTYPE"_sym; }
        static const ::rt::Symbol& CHECKPRINTER() { return "CHECKPRINTER"_sym; }
        static const ::rt::Symbol& SCSAVETAB() { return "SCSAVETAB"_sym; }
        static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
    };

    // None of these four is a C++ member of the page, so they stay apart from Msg.
    struct Fld {
        static const ::rt::Symbol& SELECTED() { return "SELECTED"_sym; }
        static const ::rt::Symbol& PRINTER() { return "PRINTER"_sym; }
        static const ::rt::Symbol& DIPSWITCH() { return "DIPSWITCH"_sym; }
        static const ::rt::Symbol& REMARKS() { return "REMARKS"_sym; }
    };

    // A control is looked up by its symbol, so the text in quotes has to equal the name in the
    // page's control table. A misspelt function name fails to compile, but a misspelt text would
    // just be another symbol.
    struct Ctl {
        static const ::rt::Symbol& ODCUSEZEROTEAR() { return "ODCUSEZEROTEAR"_sym; }
        static const ::rt::Symbol& ODCNOOFLINES() { return "ODCNOOFLINES"_sym; }
        static const ::rt::Symbol& ODCPRINTERTYPE() { return "ODCPRINTERTYPE"_sym; }
        static const ::rt::Symbol& ODCPRINTERCOL() { return "ODCPRINTERCOL"_sym; }
        static const ::rt::Symbol& OCCPRINTERCOL132() { return "OCCPRINTERCOL132"_sym; }
        static const ::rt::Symbol& OCCPRINTERCOL80() { return "OCCPRINTERCOL80"_sym; }
        static const ::rt::Symbol& ODCPRINTMODE() { return "ODCPRINTMODE"_sym; }
        static const ::rt::Symbol& OCCPRINTMODES() { return "OCCPRINTMODES"_sym; }
        static const ::rt::Symbol& OCCPRINTMODED() { return "OCCPRINTMODED"_sym; }
        static const ::rt::Symbol& ODCUNDERCHAR() { return "ODCUNDERCHAR"_sym; }
        static const ::rt::Symbol& ODCPRNSETUPSTR() { return "ODCPRNSETUPSTR"_sym; }
        static const ::rt::Symbol& ODCPRNRESETSTR() { return "ODCPRNRESETSTR"_sym; }
        static const ::rt::Symbol& ODCPRINTERPORT() { return "ODCPRINTERPORT"_sym; }
        static const ::rt::Symbol& ODCMSP_IBM() { return "ODCMSP_IBM"_sym; }
        static const ::rt::Symbol& ODCISMASTER() { return "ODCISMASTER"_sym; }
        static const ::rt::Symbol& ODCDESKJET() { return "ODCDESKJET"_sym; }
        static const ::rt::Symbol& ODCBUBBLEJET() { return "ODCBUBBLEJET"_sym; }
        static const ::rt::Symbol& ODCCHECKPRINTER() { return "ODCCHECKPRINTER"_sym; }
        static const ::rt::Symbol& ODCUSEDOTMATRIX() { return "ODCUSEDOTMATRIX"_sym; }
        static const ::rt::Symbol& ODCPRINTDATE() { return "ODCPRINTDATE"_sym; }
        static const ::rt::Symbol& ODCTXTNOOFLINES() { return "ODCTXTNOOFLINES"_sym; }
        static const ::rt::Symbol& ODCGROUPPRINTING() { return "ODCGROUPPRINTING"_sym; }
        static const ::rt::Symbol& ODCTXTPRINTERPORT() { return "ODCTXTPRINTERPORT"_sym; }
        static const ::rt::Symbol& ODCTXTPRNRESETSTR() { return "ODCTXTPRNRESETSTR"_sym; }
        static const ::rt::Symbol& ODCTXTPRNSETUPSTR() { return "ODCTXTPRNSETUPSTR"_sym; }
        static const ::rt::Symbol& ODCTXTUNDERCHAR() { return "ODCTXTUNDERCHAR"_sym; }
    };

    // Declared without a body, so the scope's name resolves, while using anything inside it is a
    // compile error.
    struct Ids;
    struct Var;
    struct Tag;
};

// DEFPRINTERCONSTWINDOW: its members, its controls.
struct DEFPRINTERCONSTWINDOW {
    // USERCODE and INIT also occur in the page's Msg with the same text; the enclosing struct
    // keeps the two sets apart. The fields RTNVAL and OTPSYSCONSTPRINTERTAB are listed beside the
    // methods.
    struct Msg {
        static const ::rt::Symbol& USERCODE() { return "USERCODE"_sym; }
        static const ::rt::Symbol& RTNVAL() { return "RTNVAL"_sym; }
        static const ::rt::Symbol& OTPSYSCONSTPRINTERTAB() { return "OTPSYSCONSTPRINTERTAB"_sym; }
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& SYSTEMPARAMOK() { return "SYSTEMPARAMOK"_sym; }
        static const ::rt::Symbol& UPDATEPRINTERCONST() { return "UPDATEPRINTERCONST"_sym; }
    };

    // OCCSYSTEMPARAMOK and OCCUPDATEPRINTERCONST differ from the methods SYSTEMPARAMOK and
    // UPDATEPRINTERCONST only by their prefix. They are separate symbols, so a control's name
    // cannot stand in for the method's.
    struct Ctl {
        static const ::rt::Symbol& ODCSYSCONSTTAB() { return "ODCSYSCONSTTAB"_sym; }
        static const ::rt::Symbol& OCCSYSTEMPARAMOK() { return "OCCSYSTEMPARAMOK"_sym; }
        static const ::rt::Symbol& OCCDESTROY() { return "OCCDESTROY"_sym; }
        static const ::rt::Symbol& OCCUPDATEPRINTERCONST() { return "OCCUPDATEPRINTERCONST"_sym; }
    };

    // Unlike the page above, this window has no field names, so Fld too is only declared.
    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names::settings_pages

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::settings_pages::SYSCONSTPRINTERTAB> : ::names::settings_pages::SYSCONSTPRINTERTAB {};
// Inheriting makes Msg and Ctl reachable as members of rt::ClassNames for the class. The
// specialisation must be seen before anything instantiates ClassNames for that class, hence its
// place in a header included ahead of the class definitions. The leading colons tell the class
// apart from the names struct of the same name.
template <>
struct rt::ClassNames<::settings_pages::DEFPRINTERCONSTWINDOW> : ::names::settings_pages::DEFPRINTERCONSTWINDOW {};
