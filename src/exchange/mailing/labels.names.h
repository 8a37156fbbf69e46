// Written by cmake/declared_classes.py from src/exchange/mailing/labels.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class MAILLABELREPORT;
class MAILLISTREPORT;

namespace names {

// MAILLABELREPORT: its members.
struct MAILLABELREPORT {
    struct Msg {
        static const ::rt::Symbol& OPT() { return "OPT"_sym; }
        static const ::rt::Symbol& NOOFLBLS() { return "NOOFLBLS"_sym; }
        static const ::rt::Symbol& LABTYPE() { return "LABTYPE"_sym; }
        static const ::rt::Symbol& LMARGIN() { return "LMARGIN"_sym; }
        static const ::rt::Symbol& TMARGIN() { return "TMARGIN"_sym; }
        static const ::rt::Symbol& BMARGIN() { return "BMARGIN"_sym; }
        static const ::rt::Symbol& PRINTBKPOST() { return "PRINTBKPOST"_sym; }
        static const ::rt::Symbol& TOTALLINES() { return "TOTALLINES"_sym; }
        static const ::rt::Symbol& NUMACROSS() { return "NUMACROSS"_sym; }
        static const ::rt::Symbol& WIDTH() { return "WIDTH"_sym; }
        static const ::rt::Symbol& HEIGHT() { return "HEIGHT"_sym; }
        static const ::rt::Symbol& VERTSPACE() { return "VERTSPACE"_sym; }
        static const ::rt::Symbol& HORIZSPACE() { return "HORIZSPACE"_sym; }
        static const ::rt::Symbol& SELECTARRAY() { return "SELECTARRAY"_sym; }
        static const ::rt::Symbol& OPROF() { return "OPROF"_sym; }
        static const ::rt::Symbol& ONAME() { return "ONAME"_sym; }
        static const ::rt::Symbol& SNOCOL() { return "SNOCOL"_sym; }
        static const ::rt::Symbol& NAMECOL() { return "NAMECOL"_sym; }
        static const ::rt::Symbol& CATGCOL() { return "CATGCOL"_sym; }
        static const ::rt::Symbol& PHONECOL() { return "PHONECOL"_sym; }
        static const ::rt::Symbol& DEFINECOLUMNS() { return "DEFINECOLUMNS"_sym; }
        static const ::rt::Symbol& START() { return "START"_sym; }
        static const ::rt::Symbol& CSLABELPRINT() { return "CSLABELPRINT"_sym; }
        static const ::rt::Symbol& CSLISTPRINT() { return "CSLISTPRINT"_sym; }
        static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// MAILLISTREPORT: its members.
struct MAILLISTREPORT {
    struct Msg {
        static const ::rt::Symbol& ONAME() { return "ONAME"_sym; }
        static const ::rt::Symbol& OPROF() { return "OPROF"_sym; }
        static const ::rt::Symbol& CSRNGARRAY() { return "CSRNGARRAY"_sym; }
        static const ::rt::Symbol& SNOCOL() { return "SNOCOL"_sym; }
        static const ::rt::Symbol& NAMECOL() { return "NAMECOL"_sym; }
        static const ::rt::Symbol& CATGCOL() { return "CATGCOL"_sym; }
        static const ::rt::Symbol& PHONECOL() { return "PHONECOL"_sym; }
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
struct rt::ClassNames<::MAILLABELREPORT> : ::names::MAILLABELREPORT {};
template <>
struct rt::ClassNames<::MAILLISTREPORT> : ::names::MAILLISTREPORT {};
