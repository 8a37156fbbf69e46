// Written by cmake/declared_classes.py from src/designer/windows/query/queryprint.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class QRY_PRINT;

namespace names {

// QRY_PRINT: its members.
struct QRY_PRINT {
    struct Msg {
        static const ::rt::Symbol& OOWNER() { return "OOWNER"_sym; }
        static const ::rt::Symbol& MQRYCODE() { return "MQRYCODE"_sym; }
        static const ::rt::Symbol& CAPTION() { return "CAPTION"_sym; }
        static const ::rt::Symbol& OMASTTBL() { return "OMASTTBL"_sym; }
        static const ::rt::Symbol& DTLARRAY() { return "DTLARRAY"_sym; }
        static const ::rt::Symbol& PARAMARRAY() { return "PARAMARRAY"_sym; }
        static const ::rt::Symbol& IVARARRAY() { return "IVARARRAY"_sym; }
        static const ::rt::Symbol& LDECLARINGLOCALS() { return "LDECLARINGLOCALS"_sym; }
        static const ::rt::Symbol& QUERYSTRING() { return "QUERYSTRING"_sym; }
        static const ::rt::Symbol& ADATA() { return "ADATA"_sym; }
        static const ::rt::Symbol& ASTRU() { return "ASTRU"_sym; }
        static const ::rt::Symbol& ACOL() { return "ACOL"_sym; }
        static const ::rt::Symbol& NOTETBL() { return "NOTETBL"_sym; }
        static const ::rt::Symbol& OARRSERVER() { return "OARRSERVER"_sym; }
        static const ::rt::Symbol& OPARAMWINDOW() { return "OPARAMWINDOW"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& DRAWWINDOW() { return "DRAWWINDOW"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& CELLDOUBLECLICK() { return "CELLDOUBLECLICK"_sym; }
        static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
        static const ::rt::Symbol& PBSHOWDETAILS() { return "PBSHOWDETAILS"_sym; }
        static const ::rt::Symbol& PBPRINT() { return "PBPRINT"_sym; }
        static const ::rt::Symbol& PBEXIT() { return "PBEXIT"_sym; }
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
struct rt::ClassNames<::QRY_PRINT> : ::names::QRY_PRINT {};
