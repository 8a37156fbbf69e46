// Written by cmake/declared_classes.py from src/designer/report/repbrowse.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class REP_BROWSEREPORT;

namespace names {

// REP_BROWSEREPORT: its members, the private variables its runs declare (Var).
struct REP_BROWSEREPORT {
    struct Msg {
        static const ::rt::Symbol& MREPCODE() { return "MREPCODE"_sym; }
        static const ::rt::Symbol& MREPCLCODE() { return "MREPCLCODE"_sym; }
        static const ::rt::Symbol& MYCOMP() { return "MYCOMP"_sym; }
        static const ::rt::Symbol& MYCOMPOFF() { return "MYCOMPOFF"_sym; }
        static const ::rt::Symbol& LOOPARRAY() { return "LOOPARRAY"_sym; }
        static const ::rt::Symbol& DTLARRAY() { return "DTLARRAY"_sym; }
        static const ::rt::Symbol& DTLRNGARRAY() { return "DTLRNGARRAY"_sym; }
        static const ::rt::Symbol& OMASTTBL() { return "OMASTTBL"_sym; }
        static const ::rt::Symbol& LOADARRAY() { return "LOADARRAY"_sym; }
        static const ::rt::Symbol& LDECLARINGLOCALS() { return "LDECLARINGLOCALS"_sym; }
        static const ::rt::Symbol& NOTETBL() { return "NOTETBL"_sym; }
        static const ::rt::Symbol& REPFLAG() { return "REPFLAG"_sym; }
        static const ::rt::Symbol& ASTRU() { return "ASTRU"_sym; }
        static const ::rt::Symbol& ACOL() { return "ACOL"_sym; }
        static const ::rt::Symbol& OARRSERVER() { return "OARRSERVER"_sym; }
        static const ::rt::Symbol& COLARRAY() { return "COLARRAY"_sym; }
        static const ::rt::Symbol& ROWCOUNT() { return "ROWCOUNT"_sym; }
        static const ::rt::Symbol& MBROWSER() { return "MBROWSER"_sym; }
        static const ::rt::Symbol& OPARAMWINDOW() { return "OPARAMWINDOW"_sym; }
        static const ::rt::Symbol& RUN() { return "RUN"_sym; }
        static const ::rt::Symbol& PRINTOFF() { return "PRINTOFF"_sym; }
        static const ::rt::Symbol& PRINTSTART() { return "PRINTSTART"_sym; }
        static const ::rt::Symbol& SHOWBROWSER() { return "SHOWBROWSER"_sym; }
        static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
        static const ::rt::Symbol& LOOPNESTING() { return "LOOPNESTING"_sym; }
        static const ::rt::Symbol& PRINTCOLUMNS() { return "PRINTCOLUMNS"_sym; }
    };

    struct Var {
        static const ::rt::Symbol& OFONT() { return "OFONT"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::REP_BROWSEREPORT> : ::names::REP_BROWSEREPORT {};
