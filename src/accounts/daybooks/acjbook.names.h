// Written by cmake/declared_classes.py from src/accounts/daybooks/acjbook.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class ACJBOOKREPORT;

namespace names {

// ACJBOOKREPORT: its members.
struct ACJBOOKREPORT {
    struct Msg {
        static const ::rt::Symbol& MACNAME() { return "MACNAME"_sym; }
        static const ::rt::Symbol& MBKISNO() { return "MBKISNO"_sym; }
        static const ::rt::Symbol& MBKNAME() { return "MBKNAME"_sym; }
        static const ::rt::Symbol& MBKTYPE() { return "MBKTYPE"_sym; }
        static const ::rt::Symbol& MBKLINK() { return "MBKLINK"_sym; }
        static const ::rt::Symbol& MBKDRAMT() { return "MBKDRAMT"_sym; }
        static const ::rt::Symbol& MBKCRAMT() { return "MBKCRAMT"_sym; }
        static const ::rt::Symbol& LPAGESKIP() { return "LPAGESKIP"_sym; }
        static const ::rt::Symbol& LPRINTBLANKLINE() { return "LPRINTBLANKLINE"_sym; }
        static const ::rt::Symbol& PRINTSEPARATE() { return "PRINTSEPARATE"_sym; }
        static const ::rt::Symbol& PRINTCODESTATION() { return "PRINTCODESTATION"_sym; }
        static const ::rt::Symbol& DATECOL() { return "DATECOL"_sym; }
        static const ::rt::Symbol& VHNOCOL() { return "VHNOCOL"_sym; }
        static const ::rt::Symbol& DESCCOL() { return "DESCCOL"_sym; }
        static const ::rt::Symbol& DRAMTCOL() { return "DRAMTCOL"_sym; }
        static const ::rt::Symbol& CRAMTCOL() { return "CRAMTCOL"_sym; }
        static const ::rt::Symbol& DEFINECOLUMNS() { return "DEFINECOLUMNS"_sym; }
        static const ::rt::Symbol& BKDETAILLINE() { return "BKDETAILLINE"_sym; }
        static const ::rt::Symbol& CBDETAILLINE() { return "CBDETAILLINE"_sym; }
        static const ::rt::Symbol& START() { return "START"_sym; }
        static const ::rt::Symbol& GETSTATION() { return "GETSTATION"_sym; }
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
struct rt::ClassNames<::ACJBOOKREPORT> : ::names::ACJBOOKREPORT {};
