// Written by cmake/declared_classes.py from src/platform/gui/arrayserver.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace gui {
class BARRAYSERVER;
}  // namespace gui

namespace names::gui {

// BARRAYSERVER: its members.
struct BARRAYSERVER {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& USE() { return "USE"_sym; }
        static const ::rt::Symbol& DATA() { return "DATA"_sym; }
        static const ::rt::Symbol& GOTOP() { return "GOTOP"_sym; }
        static const ::rt::Symbol& GOBOTTOM() { return "GOBOTTOM"_sym; }
        static const ::rt::Symbol& SKIP() { return "SKIP"_sym; }
        static const ::rt::Symbol& GOTO() { return "GOTO"_sym; }
        static const ::rt::Symbol& RECNO() { return "RECNO"_sym; }
        static const ::rt::Symbol& LASTREC() { return "LASTREC"_sym; }
        static const ::rt::Symbol& RECCOUNT() { return "RECCOUNT"_sym; }
        static const ::rt::Symbol& EOF_() { return "EOF"_sym; }
        static const ::rt::Symbol& BOF() { return "BOF"_sym; }
        static const ::rt::Symbol& FCOUNT() { return "FCOUNT"_sym; }
        static const ::rt::Symbol& FIELDGET() { return "FIELDGET"_sym; }
        static const ::rt::Symbol& FIELDPUT() { return "FIELDPUT"_sym; }
        static const ::rt::Symbol& FIELDPOS() { return "FIELDPOS"_sym; }
        static const ::rt::Symbol& FIELDNAME() { return "FIELDNAME"_sym; }
        static const ::rt::Symbol& FIELDSYM() { return "FIELDSYM"_sym; }
        static const ::rt::Symbol& DBSTRUCT() { return "DBSTRUCT"_sym; }
        static const ::rt::Symbol& FIELDDESC() { return "FIELDDESC"_sym; }
        static const ::rt::Symbol& APPEND() { return "APPEND"_sym; }
        static const ::rt::Symbol& DELETE_() { return "DELETE"_sym; }
        static const ::rt::Symbol& COMMIT() { return "COMMIT"_sym; }
        static const ::rt::Symbol& CREATEORDER() { return "CREATEORDER"_sym; }
        static const ::rt::Symbol& SETORDER() { return "SETORDER"_sym; }
        static const ::rt::Symbol& CLEARORDER() { return "CLEARORDER"_sym; }
        static const ::rt::Symbol& ORDERINFO() { return "ORDERINFO"_sym; }
        static const ::rt::Symbol& ORDERCOUNT() { return "ORDERCOUNT"_sym; }
        static const ::rt::Symbol& ORDERKEYNO() { return "ORDERKEYNO"_sym; }
        static const ::rt::Symbol& SEEK() { return "SEEK"_sym; }
        static const ::rt::Symbol& FILTER() { return "FILTER"_sym; }
        static const ::rt::Symbol& SETFILTER() { return "SETFILTER"_sym; }
        static const ::rt::Symbol& CLEARFILTER() { return "CLEARFILTER"_sym; }
        static const ::rt::Symbol& SUSPENDNOTIFICATION() { return "SUSPENDNOTIFICATION"_sym; }
        static const ::rt::Symbol& RESETNOTIFICATION() { return "RESETNOTIFICATION"_sym; }
        static const ::rt::Symbol& CLOSE() { return "CLOSE"_sym; }
        static const ::rt::Symbol& REGISTERCLIENT() { return "REGISTERCLIENT"_sym; }
        static const ::rt::Symbol& UNREGISTERCLIENT() { return "UNREGISTERCLIENT"_sym; }
        static const ::rt::Symbol& CLIENTS() { return "CLIENTS"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names::gui

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::gui::BARRAYSERVER> : ::names::gui::BARRAYSERVER {};
