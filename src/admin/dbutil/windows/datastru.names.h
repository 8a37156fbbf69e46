// Written by cmake/declared_classes.py from src/admin/dbutil/windows/datastru.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class DATASTRUWINDOW;

namespace names {

// DATASTRUWINDOW: its members, its fields, its controls.
struct DATASTRUWINDOW {
    struct Msg {
        static const ::rt::Symbol& ASTRU() { return "ASTRU"_sym; }
        static const ::rt::Symbol& ACOL() { return "ACOL"_sym; }
        static const ::rt::Symbol& ADATA() { return "ADATA"_sym; }
        static const ::rt::Symbol& OARRAYSERVER() { return "OARRAYSERVER"_sym; }
        static const ::rt::Symbol& MFILENAME() { return "MFILENAME"_sym; }
        static const ::rt::Symbol& CELLEDIT() { return "CELLEDIT"_sym; }
        static const ::rt::Symbol& ONINSERT() { return "ONINSERT"_sym; }
        static const ::rt::Symbol& ONDELETE() { return "ONDELETE"_sym; }
        static const ::rt::Symbol& PBOK() { return "PBOK"_sym; }
        static const ::rt::Symbol& PBCANCEL() { return "PBCANCEL"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& FIELDNAME() { return "FIELDNAME"_sym; }
        static const ::rt::Symbol& TYPE() { return "TYPE"_sym; }
        static const ::rt::Symbol& LEN() { return "LEN"_sym; }
        static const ::rt::Symbol& DEC() { return "DEC"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCSTRUCTUREBROWSER() { return "ODCSTRUCTUREBROWSER"_sym; }
        static const ::rt::Symbol& OCCPBCANCEL() { return "OCCPBCANCEL"_sym; }
        static const ::rt::Symbol& OCCPBOK() { return "OCCPBOK"_sym; }
    };

    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::DATASTRUWINDOW> : ::names::DATASTRUWINDOW {};
