// Written by cmake/declared_classes.py from src/admin/dbutil/windows/browser.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class DBUBROWSER;

namespace names {

// DBUBROWSER: its members.
struct DBUBROWSER {
    struct Msg {
        static const ::rt::Symbol& LSETDELETED() { return "LSETDELETED"_sym; }
        static const ::rt::Symbol& OOWNER() { return "OOWNER"_sym; }
        static const ::rt::Symbol& AOTHERS() { return "AOTHERS"_sym; }
        static const ::rt::Symbol& TBREMOVE() { return "TBREMOVE"_sym; }
        static const ::rt::Symbol& DBUSEEK() { return "DBUSEEK"_sym; }
        static const ::rt::Symbol& DBUGOTO() { return "DBUGOTO"_sym; }
        static const ::rt::Symbol& DBULOCATE() { return "DBULOCATE"_sym; }
        static const ::rt::Symbol& DBUSKIP() { return "DBUSKIP"_sym; }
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
struct rt::ClassNames<::DBUBROWSER> : ::names::DBUBROWSER {};
