// Written by cmake/declared_classes.py from src/accounts/windows/rangewindow.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class CPOSTINGRANGEWINDOW;
class POSTINGRANGEWINDOW;

namespace names {

// CPOSTINGRANGEWINDOW: its members.
struct CPOSTINGRANGEWINDOW {
    struct Msg {
        static const ::rt::Symbol& ADATERANGE() { return "ADATERANGE"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& UPDATEPARAM() { return "UPDATEPARAM"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// POSTINGRANGEWINDOW: its members.
struct POSTINGRANGEWINDOW {
    struct Msg {
        static const ::rt::Symbol& DATEFROM() { return "DATEFROM"_sym; }
        static const ::rt::Symbol& DATEUPTO() { return "DATEUPTO"_sym; }
        static const ::rt::Symbol& ADATERANGE() { return "ADATERANGE"_sym; }
        static const ::rt::Symbol& IDATE() { return "IDATE"_sym; }
        static const ::rt::Symbol& LDATE() { return "LDATE"_sym; }
        static const ::rt::Symbol& MSRARRAY() { return "MSRARRAY"_sym; }
        static const ::rt::Symbol& MSRRNGARRAY() { return "MSRRNGARRAY"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& UPDATEPARAM() { return "UPDATEPARAM"_sym; }
        static const ::rt::Symbol& PBSERIES() { return "PBSERIES"_sym; }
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
struct rt::ClassNames<::CPOSTINGRANGEWINDOW> : ::names::CPOSTINGRANGEWINDOW {};
template <>
struct rt::ClassNames<::POSTINGRANGEWINDOW> : ::names::POSTINGRANGEWINDOW {};
