// Written by cmake/declared_classes.py from src/formats/windows/formatdesc.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class FORMATDESC;
class EFORMATDESCSLE;

namespace names {

// FORMATDESC: its members, its controls.
struct FORMATDESC {
    struct Msg {
        static const ::rt::Symbol& MSTSR() { return "MSTSR"_sym; }
        static const ::rt::Symbol& OFORMAT() { return "OFORMAT"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCMFMTSR() { return "ODCMFMTSR"_sym; }
        static const ::rt::Symbol& ODCMFMTTYPE() { return "ODCMFMTTYPE"_sym; }
        static const ::rt::Symbol& ODCMFMTDESC() { return "ODCMFMTDESC"_sym; }
        static const ::rt::Symbol& ODCSC_SERIES() { return "ODCSC_SERIES"_sym; }
        static const ::rt::Symbol& ODCSC_TYPE() { return "ODCSC_TYPE"_sym; }
        static const ::rt::Symbol& ODCSC_DESC() { return "ODCSC_DESC"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

// EFORMATDESCSLE: its members.
struct EFORMATDESCSLE {
    struct Msg {
        static const ::rt::Symbol& MFMTSR() { return "MFMTSR"_sym; }
        static const ::rt::Symbol& MPRNFMTSR() { return "MPRNFMTSR"_sym; }
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
        static const ::rt::Symbol& APPENDRECORD() { return "APPENDRECORD"_sym; }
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
struct rt::ClassNames<::FORMATDESC> : ::names::FORMATDESC {};
template <>
struct rt::ClassNames<::EFORMATDESCSLE> : ::names::EFORMATDESCSLE {};
