// Written by cmake/declared_classes.py from src/trade/windows/labels/changelotno.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "trade/windows/labels/changelotno.h"

// CHANGELOTNOWINDOW: its members, its controls.
struct CHANGELOTNOWINDOW::Msg {
    static const ::rt::Symbol& PD1MSTTBL() { return "PD1MSTTBL"_sym; }
    static const ::rt::Symbol& BATCHTBL() { return "BATCHTBL"_sym; }
    static const ::rt::Symbol& PPDCD() { return "PPDCD"_sym; }
    static const ::rt::Symbol& TBSLEVALID_MPDNAME() { return "TBSLEVALID_MPDNAME"_sym; }
    static const ::rt::Symbol& TBSLEVALID_MBHNO() { return "TBSLEVALID_MBHNO"_sym; }
    static const ::rt::Symbol& PBCHANGE() { return "PBCHANGE"_sym; }
};

struct CHANGELOTNOWINDOW::Ctl {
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
