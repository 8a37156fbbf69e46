// Written by cmake/declared_classes.py from src/ui/controls/typededit.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace ui {
class TBSLEWITHTYPE;
class TBSLEWITHTYPEMENUMAIN;
class TBSLEWITHTYPEMENUSUB;
}  // namespace ui

namespace names::ui {

// TBSLEWITHTYPE: its members.
struct TBSLEWITHTYPE {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& SETTYPES() { return "SETTYPES"_sym; }
        static const ::rt::Symbol& SHOWTYPEMENU() { return "SHOWTYPEMENU"_sym; }
        static const ::rt::Symbol& OPENTABLE() { return "OPENTABLE"_sym; }
        static const ::rt::Symbol& REFRESH() { return "REFRESH"_sym; }
        static const ::rt::Symbol& DRAWBUTTON() { return "DRAWBUTTON"_sym; }
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& __PREMENUCOMMAND() { return "__PREMENUCOMMAND"_sym; }
        static const ::rt::Symbol& VALUETYPENO() { return "VALUETYPENO"_sym; }
        static const ::rt::Symbol& VALUETYPE() { return "VALUETYPE"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// TBSLEWITHTYPEMENUMAIN: its members.
struct TBSLEWITHTYPEMENUMAIN {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// TBSLEWITHTYPEMENUSUB: its members.
struct TBSLEWITHTYPEMENUSUB {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names::ui

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::ui::TBSLEWITHTYPE> : ::names::ui::TBSLEWITHTYPE {};
template <>
struct rt::ClassNames<::ui::TBSLEWITHTYPEMENUMAIN> : ::names::ui::TBSLEWITHTYPEMENUMAIN {};
template <>
struct rt::ClassNames<::ui::TBSLEWITHTYPEMENUSUB> : ::names::ui::TBSLEWITHTYPEMENUSUB {};
