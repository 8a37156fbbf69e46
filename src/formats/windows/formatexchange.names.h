// Written by cmake/declared_classes.py from src/formats/windows/formatexchange.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class IMPORTFORMAT;

namespace names {

// IMPORTFORMAT: its members.
struct IMPORTFORMAT {
    struct Msg {
        static const ::rt::Symbol& OWNER() { return "OWNER"_sym; }
        static const ::rt::Symbol& OPARAMWINDOW() { return "OPARAMWINDOW"_sym; }
        static const ::rt::Symbol& MFILENAME() { return "MFILENAME"_sym; }
        static const ::rt::Symbol& MFMTDESC() { return "MFMTDESC"_sym; }
        static const ::rt::Symbol& MFORMATTYPE() { return "MFORMATTYPE"_sym; }
        static const ::rt::Symbol& MFMTSR() { return "MFMTSR"_sym; }
        static const ::rt::Symbol& MFMTID() { return "MFMTID"_sym; }
        static const ::rt::Symbol& BLOCKSARRAY() { return "BLOCKSARRAY"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& PUSHOKBUTTON() { return "PUSHOKBUTTON"_sym; }
        static const ::rt::Symbol& TBSLEVALID_MFMTDESC() { return "TBSLEVALID_MFMTDESC"_sym; }
        static const ::rt::Symbol& UPDATEPARAM() { return "UPDATEPARAM"_sym; }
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
struct rt::ClassNames<::IMPORTFORMAT> : ::names::IMPORTFORMAT {};
