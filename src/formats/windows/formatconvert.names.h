// Written by cmake/declared_classes.py from src/formats/windows/formatconvert.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace formats_windows {
class FORMATCONVERTWINDOW;
}  // namespace formats_windows

namespace names::formats_windows {

// FORMATCONVERTWINDOW: its members, its controls.
struct FORMATCONVERTWINDOW {
    struct Msg {
        static const ::rt::Symbol& MREPLSTRARR() { return "MREPLSTRARR"_sym; }
        static const ::rt::Symbol& MDATA() { return "MDATA"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& CONVERTFILE() { return "CONVERTFILE"_sym; }
        static const ::rt::Symbol& GETFIELDSARRAYOFSERVER() { return "GETFIELDSARRAYOFSERVER"_sym; }
        static const ::rt::Symbol& STRTRAN() { return "STRTRAN"_sym; }
        static const ::rt::Symbol& GETFONTARRAY() { return "GETFONTARRAY"_sym; }
        static const ::rt::Symbol& GETBARARRAY() { return "GETBARARRAY"_sym; }
        static const ::rt::Symbol& GETCOMMANARRAY() { return "GETCOMMANARRAY"_sym; }
        static const ::rt::Symbol& GETOTHERARRAY() { return "GETOTHERARRAY"_sym; }
        static const ::rt::Symbol& SEEKTRAN() { return "SEEKTRAN"_sym; }
        static const ::rt::Symbol& GETWINFMTARRAY() { return "GETWINFMTARRAY"_sym; }
        static const ::rt::Symbol& GETFIELDSARRAY() { return "GETFIELDSARRAY"_sym; }
        static const ::rt::Symbol& GETEXTRAARRAY() { return "GETEXTRAARRAY"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCSC_DOSFILE() { return "ODCSC_DOSFILE"_sym; }
        static const ::rt::Symbol& ODCMDOSFILE() { return "ODCMDOSFILE"_sym; }
        static const ::rt::Symbol& ODCSC_NEWFILE() { return "ODCSC_NEWFILE"_sym; }
        static const ::rt::Symbol& ODCMNEWFILE() { return "ODCMNEWFILE"_sym; }
        static const ::rt::Symbol& OCCCONVERTFILE() { return "OCCCONVERTFILE"_sym; }
        static const ::rt::Symbol& OCCDESTROY() { return "OCCDESTROY"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names::formats_windows

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::formats_windows::FORMATCONVERTWINDOW> : ::names::formats_windows::FORMATCONVERTWINDOW {};
