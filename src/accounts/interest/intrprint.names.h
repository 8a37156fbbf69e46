// Written by cmake/declared_classes.py from src/accounts/interest/intrprint.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class INTRAMTCOL;
class INTRREPORT;

namespace names {

// INTRAMTCOL: its members.
struct INTRAMTCOL {
    struct Msg {
        static const ::rt::Symbol& TRANSFORM() { return "TRANSFORM"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// INTRREPORT: its members.
struct INTRREPORT {
    struct Msg {
        static const ::rt::Symbol& NPGWIDTH() { return "NPGWIDTH"_sym; }
        static const ::rt::Symbol& IHNO() { return "IHNO"_sym; }
        static const ::rt::Symbol& OIHEADER() { return "OIHEADER"_sym; }
        static const ::rt::Symbol& OIDETAIL() { return "OIDETAIL"_sym; }
        static const ::rt::Symbol& DEFINECOLUMNS() { return "DEFINECOLUMNS"_sym; }
        static const ::rt::Symbol& START() { return "START"_sym; }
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
struct rt::ClassNames<::INTRAMTCOL> : ::names::INTRAMTCOL {};
template <>
struct rt::ClassNames<::INTRREPORT> : ::names::INTRREPORT {};
