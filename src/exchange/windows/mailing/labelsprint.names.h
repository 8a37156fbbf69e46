// Written by cmake/declared_classes.py from src/exchange/windows/mailing/labelsprint.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class CSQRYPRINT;
class CSPRINT;

namespace names {

// CSQRYPRINT: its members.
struct CSQRYPRINT {
    struct Msg {
        static const ::rt::Symbol& EXPOSE() { return "EXPOSE"_sym; }
        static const ::rt::Symbol& DRAWWINDOW() { return "DRAWWINDOW"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& FILLLABELLIST() { return "FILLLABELLIST"_sym; }
        static const ::rt::Symbol& BUTTONCLICK() { return "BUTTONCLICK"_sym; }
        static const ::rt::Symbol& EDITFOCUSCHANGE() { return "EDITFOCUSCHANGE"_sym; }
        static const ::rt::Symbol& ENABLEDISABLECTRLS() { return "ENABLEDISABLECTRLS"_sym; }
        static const ::rt::Symbol& UPDATEPARAM() { return "UPDATEPARAM"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// CSPRINT: its members.
struct CSPRINT {
    struct Msg {
        static const ::rt::Symbol& CATARRAY() { return "CATARRAY"_sym; }
        static const ::rt::Symbol& CATRNGARRAY() { return "CATRNGARRAY"_sym; }
        static const ::rt::Symbol& CSARRAY() { return "CSARRAY"_sym; }
        static const ::rt::Symbol& EXPOSE() { return "EXPOSE"_sym; }
        static const ::rt::Symbol& DRAWWINDOW() { return "DRAWWINDOW"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& PBCATEGORYLIST() { return "PBCATEGORYLIST"_sym; }
        static const ::rt::Symbol& PBCSLIST() { return "PBCSLIST"_sym; }
        static const ::rt::Symbol& UPDATEPARAM() { return "UPDATEPARAM"_sym; }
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
struct rt::ClassNames<::CSQRYPRINT> : ::names::CSQRYPRINT {};
template <>
struct rt::ClassNames<::CSPRINT> : ::names::CSPRINT {};
