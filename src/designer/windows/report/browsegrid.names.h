// Written by cmake/declared_classes.py from src/designer/windows/report/browsegrid.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class REPBROWSEGRID;

namespace names {

// REPBROWSEGRID: its members.
struct REPBROWSEGRID {
    struct Msg {
        static const ::rt::Symbol& OOWNER() { return "OOWNER"_sym; }
        static const ::rt::Symbol& CAPTION() { return "CAPTION"_sym; }
        static const ::rt::Symbol& OPARAMWINDOW() { return "OPARAMWINDOW"_sym; }
        static const ::rt::Symbol& PBPRINT() { return "PBPRINT"_sym; }
        static const ::rt::Symbol& PBEXIT() { return "PBEXIT"_sym; }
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
struct rt::ClassNames<::REPBROWSEGRID> : ::names::REPBROWSEGRID {};
