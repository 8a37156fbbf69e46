// Written by cmake/declared_classes.py from src/admin/windows/companybrowser.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class COMPANYBROWSER;

namespace names {

// COMPANYBROWSER: its members.
struct COMPANYBROWSER {
    struct Msg {
        static const ::rt::Symbol& SYSCONSTFUNCTION() { return "SYSCONSTFUNCTION"_sym; }
        static const ::rt::Symbol& SYSCONSTFILENAME() { return "SYSCONSTFILENAME"_sym; }
        static const ::rt::Symbol& SYMMAINMENU() { return "SYMMAINMENU"_sym; }
        static const ::rt::Symbol& PDEFAULTDIR() { return "PDEFAULTDIR"_sym; }
        static const ::rt::Symbol& DEFAULTDATADIR() { return "DEFAULTDATADIR"_sym; }
        static const ::rt::Symbol& LFROMCHANGECOMPANY() { return "LFROMCHANGECOMPANY"_sym; }
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& SETCOMPANY() { return "SETCOMPANY"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& TBSELECT() { return "TBSELECT"_sym; }
        static const ::rt::Symbol& TBEXIT() { return "TBEXIT"_sym; }
        static const ::rt::Symbol& SELECTBYDIR() { return "SELECTBYDIR"_sym; }
        static const ::rt::Symbol& TBMODIFY() { return "TBMODIFY"_sym; }
        static const ::rt::Symbol& TBREMOVE() { return "TBREMOVE"_sym; }
        static const ::rt::Symbol& TOTALCOMPANY() { return "TOTALCOMPANY"_sym; }
        static const ::rt::Symbol& ADDTOOLBAR() { return "ADDTOOLBAR"_sym; }
        static const ::rt::Symbol& SHOWINCENTER() { return "SHOWINCENTER"_sym; }
        static const ::rt::Symbol& DELETEINDEXFILES() { return "DELETEINDEXFILES"_sym; }
        static const ::rt::Symbol& CHANGEEXECDIR() { return "CHANGEEXECDIR"_sym; }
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
struct rt::ClassNames<::COMPANYBROWSER> : ::names::COMPANYBROWSER {};
