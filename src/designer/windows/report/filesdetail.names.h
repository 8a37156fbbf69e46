// Written by cmake/declared_classes.py from src/designer/windows/report/filesdetail.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class FILESDETAILWINDOW;

namespace names {

// FILESDETAILWINDOW: its members, its controls.
struct FILESDETAILWINDOW {
    struct Msg {
        static const ::rt::Symbol& PLEVEL() { return "PLEVEL"_sym; }
        static const ::rt::Symbol& TBDEL() { return "TBDEL"_sym; }
        static const ::rt::Symbol& INDEXLIST() { return "INDEXLIST"_sym; }
        static const ::rt::Symbol& TBSLEVALID_FILENAME() { return "TBSLEVALID_FILENAME"_sym; }
        static const ::rt::Symbol& TBVALID_LOOPLEVEL() { return "TBVALID_LOOPLEVEL"_sym; }
        static const ::rt::Symbol& PBRECORDBLOCK() { return "PBRECORDBLOCK"_sym; }
        static const ::rt::Symbol& PBLOOPBLOCK() { return "PBLOOPBLOCK"_sym; }
        static const ::rt::Symbol& PBLOOPSKIPBLOCK() { return "PBLOOPSKIPBLOCK"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCLOOPCRITERIA() { return "ODCLOOPCRITERIA"_sym; }
        static const ::rt::Symbol& ODCFILE() { return "ODCFILE"_sym; }
        static const ::rt::Symbol& ODCCONDITION() { return "ODCCONDITION"_sym; }
        static const ::rt::Symbol& ODCFILEGROUP() { return "ODCFILEGROUP"_sym; }
        static const ::rt::Symbol& ODCTXTMASTERFILE() { return "ODCTXTMASTERFILE"_sym; }
        static const ::rt::Symbol& ODCFILENAME() { return "ODCFILENAME"_sym; }
        static const ::rt::Symbol& ODCFIXEDTEXT2() { return "ODCFIXEDTEXT2"_sym; }
        static const ::rt::Symbol& ODCINDEXORDER() { return "ODCINDEXORDER"_sym; }
        static const ::rt::Symbol& ODCISLOOP() { return "ODCISLOOP"_sym; }
        static const ::rt::Symbol& ODCLOOPGROUP() { return "ODCLOOPGROUP"_sym; }
        static const ::rt::Symbol& OCCPBRECORDBLOCK() { return "OCCPBRECORDBLOCK"_sym; }
        static const ::rt::Symbol& OCCPBLOOPBLOCK() { return "OCCPBLOOPBLOCK"_sym; }
        static const ::rt::Symbol& OCCPBLOOPSKIPBLOCK() { return "OCCPBLOOPSKIPBLOCK"_sym; }
        static const ::rt::Symbol& ODCFIXEDTEXT6() { return "ODCFIXEDTEXT6"_sym; }
        static const ::rt::Symbol& ODCLOOPLEVEL() { return "ODCLOOPLEVEL"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::FILESDETAILWINDOW> : ::names::FILESDETAILWINDOW {};
