// Written by cmake/declared_classes.py from src/trade/windows/labels/changelotno.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class CHANGELOTNOWINDOW;

namespace names {

// CHANGELOTNOWINDOW: its members, its controls.
struct CHANGELOTNOWINDOW {
    struct Msg {
        static const ::rt::Symbol& PD1MSTTBL() { return "PD1MSTTBL"_sym; }
        static const ::rt::Symbol& BATCHTBL() { return "BATCHTBL"_sym; }
        static const ::rt::Symbol& PPDCD() { return "PPDCD"_sym; }
        static const ::rt::Symbol& TBSLEVALID_MPDNAME() { return "TBSLEVALID_MPDNAME"_sym; }
        static const ::rt::Symbol& TBSLEVALID_MBHNO() { return "TBSLEVALID_MBHNO"_sym; }
        static const ::rt::Symbol& PBCHANGE() { return "PBCHANGE"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCGROUPCHANGEBATCHNO() { return "ODCGROUPCHANGEBATCHNO"_sym; }
        static const ::rt::Symbol& ODCMPDNAME() { return "ODCMPDNAME"_sym; }
        static const ::rt::Symbol& ODCMPDCD() { return "ODCMPDCD"_sym; }
        static const ::rt::Symbol& ODCMBHNO() { return "ODCMBHNO"_sym; }
        static const ::rt::Symbol& ODCMOLDLOTNO() { return "ODCMOLDLOTNO"_sym; }
        static const ::rt::Symbol& ODCMNEWLOTNO() { return "ODCMNEWLOTNO"_sym; }
        static const ::rt::Symbol& OCCPBCHANGE() { return "OCCPBCHANGE"_sym; }
        static const ::rt::Symbol& OCCDESTROY() { return "OCCDESTROY"_sym; }
        static const ::rt::Symbol& ODCTXTPRODNAME() { return "ODCTXTPRODNAME"_sym; }
        static const ::rt::Symbol& ODCTXTOLDLOTNO() { return "ODCTXTOLDLOTNO"_sym; }
        static const ::rt::Symbol& ODCTXTBATCHNO() { return "ODCTXTBATCHNO"_sym; }
        static const ::rt::Symbol& ODCTXTNEWLOTNO() { return "ODCTXTNEWLOTNO"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::CHANGELOTNOWINDOW> : ::names::CHANGELOTNOWINDOW {};
