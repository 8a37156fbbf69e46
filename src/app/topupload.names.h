// Written by cmake/declared_classes.py from src/app/topupload.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class TOPUPLOAD;

namespace names {

// TOPUPLOAD: its members, its controls.
struct TOPUPLOAD {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& PBUPLOAD() { return "PBUPLOAD"_sym; }
        static const ::rt::Symbol& PBEXIT() { return "PBEXIT"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCMTOPLIST() { return "ODCMTOPLIST"_sym; }
        static const ::rt::Symbol& ODCFIXEDTEXT2() { return "ODCFIXEDTEXT2"_sym; }
        static const ::rt::Symbol& ODCFIXEDTEXT3() { return "ODCFIXEDTEXT3"_sym; }
        static const ::rt::Symbol& OCCPBUPLOAD() { return "OCCPBUPLOAD"_sym; }
        static const ::rt::Symbol& OCCPBEXIT() { return "OCCPBEXIT"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::TOPUPLOAD> : ::names::TOPUPLOAD {};
