// Written by cmake/declared_classes.py from src/accounts/windows/postings/histupdate.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class HISTORYWIN;

namespace names {

// HISTORYWIN: its members.
struct HISTORYWIN {
    struct Msg {
        static const ::rt::Symbol& OPARAMWIN() { return "OPARAMWIN"_sym; }
        static const ::rt::Symbol& MCOMPANY() { return "MCOMPANY"_sym; }
        static const ::rt::Symbol& OCOMPANY() { return "OCOMPANY"_sym; }
        static const ::rt::Symbol& MDATEFROM() { return "MDATEFROM"_sym; }
        static const ::rt::Symbol& MDATEUPTO() { return "MDATEUPTO"_sym; }
        static const ::rt::Symbol& LDIRECTFLAG() { return "LDIRECTFLAG"_sym; }
        static const ::rt::Symbol& MNODAYS() { return "MNODAYS"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& PBOK() { return "PBOK"_sym; }
        static const ::rt::Symbol& UPDATEPARAM() { return "UPDATEPARAM"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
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
struct rt::ClassNames<::HISTORYWIN> : ::names::HISTORYWIN {};
