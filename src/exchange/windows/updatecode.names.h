// Written by cmake/declared_classes.py from src/exchange/windows/updatecode.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class UPDATECODEACLIST;
class UPDATECODETXLIST;
class UPDATECODE;

namespace names {

// UPDATECODEACLIST: its fields.
struct UPDATECODEACLIST {
    struct Fld {
        static const ::rt::Symbol& ACISNO() { return "ACISNO"_sym; }
        static const ::rt::Symbol& ACNAME() { return "ACNAME"_sym; }
        static const ::rt::Symbol& BRCODE() { return "BRCODE"_sym; }
        static const ::rt::Symbol& SCISNO() { return "SCISNO"_sym; }
        static const ::rt::Symbol& NEWACISNO() { return "NEWACISNO"_sym; }
        static const ::rt::Symbol& NEWSCISNO() { return "NEWSCISNO"_sym; }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// UPDATECODETXLIST: its fields.
struct UPDATECODETXLIST {
    struct Fld {
        static const ::rt::Symbol& TXCD() { return "TXCD"_sym; }
        static const ::rt::Symbol& BRCODE() { return "BRCODE"_sym; }
        static const ::rt::Symbol& NEWTXCD() { return "NEWTXCD"_sym; }
        static const ::rt::Symbol& DATADIR() { return "DATADIR"_sym; }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// UPDATECODE: its members, its controls.
struct UPDATECODE {
    struct Msg {
        static const ::rt::Symbol& AACARRAY() { return "AACARRAY"_sym; }
        static const ::rt::Symbol& ATXARRAY() { return "ATXARRAY"_sym; }
        static const ::rt::Symbol& OACARRSERVER() { return "OACARRSERVER"_sym; }
        static const ::rt::Symbol& OTXARRSERVER() { return "OTXARRSERVER"_sym; }
        static const ::rt::Symbol& LACFLAG() { return "LACFLAG"_sym; }
        static const ::rt::Symbol& LTXFLAG() { return "LTXFLAG"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& PBOK() { return "PBOK"_sym; }
        static const ::rt::Symbol& PBEXIT() { return "PBEXIT"_sym; }
        static const ::rt::Symbol& UPDATEACCOUNT() { return "UPDATEACCOUNT"_sym; }
        static const ::rt::Symbol& UPDATETAX() { return "UPDATETAX"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCACBROWSER() { return "ODCACBROWSER"_sym; }
        static const ::rt::Symbol& ODCTXBROWSER() { return "ODCTXBROWSER"_sym; }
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
struct rt::ClassNames<::UPDATECODEACLIST> : ::names::UPDATECODEACLIST {};
template <>
struct rt::ClassNames<::UPDATECODETXLIST> : ::names::UPDATECODETXLIST {};
template <>
struct rt::ClassNames<::UPDATECODE> : ::names::UPDATECODE {};
