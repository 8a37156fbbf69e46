// Written by cmake/declared_classes.py from src/accounts/daybooks/multicolumn.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class BK_PRINTCOLLINK;
class MULTICOLUMNREPORT;

namespace names {

// BK_PRINTCOLLINK: its members.
struct BK_PRINTCOLLINK {
    struct Msg {
        static const ::rt::Symbol& MBKMODE() { return "MBKMODE"_sym; }
        static const ::rt::Symbol& DATEFROM() { return "DATEFROM"_sym; }
        static const ::rt::Symbol& DATEUPTO() { return "DATEUPTO"_sym; }
        static const ::rt::Symbol& MBKISNO() { return "MBKISNO"_sym; }
        static const ::rt::Symbol& MBKNAME() { return "MBKNAME"_sym; }
        static const ::rt::Symbol& MBKTYPE() { return "MBKTYPE"_sym; }
        static const ::rt::Symbol& MBKLINK() { return "MBKLINK"_sym; }
        static const ::rt::Symbol& MBKDRAMT() { return "MBKDRAMT"_sym; }
        static const ::rt::Symbol& MBKCRAMT() { return "MBKCRAMT"_sym; }
        static const ::rt::Symbol& LINCLUDEOTHERS() { return "LINCLUDEOTHERS"_sym; }
        static const ::rt::Symbol& LASKQUESTION() { return "LASKQUESTION"_sym; }
        static const ::rt::Symbol& MPAGEBREAK() { return "MPAGEBREAK"_sym; }
        static const ::rt::Symbol& OBOOKREPORT() { return "OBOOKREPORT"_sym; }
        static const ::rt::Symbol& UPDATEVARS() { return "UPDATEVARS"_sym; }
        static const ::rt::Symbol& CAPTIONSTRARR() { return "CAPTIONSTRARR"_sym; }
        static const ::rt::Symbol& DEFINECOLUMNS() { return "DEFINECOLUMNS"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// MULTICOLUMNREPORT: its members.
struct MULTICOLUMNREPORT {
    struct Msg {
        static const ::rt::Symbol& BK_PRINTCOLLINK() { return "BK_PRINTCOLLINK"_sym; }
        static const ::rt::Symbol& DEFINECOLUMNS() { return "DEFINECOLUMNS"_sym; }
        static const ::rt::Symbol& START() { return "START"_sym; }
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
struct rt::ClassNames<::BK_PRINTCOLLINK> : ::names::BK_PRINTCOLLINK {};
template <>
struct rt::ClassNames<::MULTICOLUMNREPORT> : ::names::MULTICOLUMNREPORT {};
