// Written by cmake/declared_classes.py from src/accounts/windows/masters/accountlist.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class ACCOUNTBROWSER;
class ACCOUNTBROWSERWS;
class ACCOUNTBROWSERWSADD;

namespace names {

// ACCOUNTBROWSER: its members.
struct ACCOUNTBROWSER {
    struct Msg {
        static const ::rt::Symbol& UNLOCKSECURITY() { return "UNLOCKSECURITY"_sym; }
        static const ::rt::Symbol& UNLOCKSECURITYFORADD() { return "UNLOCKSECURITYFORADD"_sym; }
        static const ::rt::Symbol& ACADD() { return "ACADD"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& TBPRINT() { return "TBPRINT"_sym; }
        static const ::rt::Symbol& PBADDRESSDTL() { return "PBADDRESSDTL"_sym; }
        static const ::rt::Symbol& PBOPENINGBALANCE() { return "PBOPENINGBALANCE"_sym; }
        static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// ACCOUNTBROWSERWS: its members.
struct ACCOUNTBROWSERWS {
    struct Msg {
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// ACCOUNTBROWSERWSADD: its members.
struct ACCOUNTBROWSERWSADD {
    struct Msg {
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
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
struct rt::ClassNames<::ACCOUNTBROWSER> : ::names::ACCOUNTBROWSER {};
template <>
struct rt::ClassNames<::ACCOUNTBROWSERWS> : ::names::ACCOUNTBROWSERWS {};
template <>
struct rt::ClassNames<::ACCOUNTBROWSERWSADD> : ::names::ACCOUNTBROWSERWSADD {};
