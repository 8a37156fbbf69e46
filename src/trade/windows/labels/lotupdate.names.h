// Written by cmake/declared_classes.py from src/trade/windows/labels/lotupdate.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "trade/windows/labels/lotupdate.h"

// UPDATEBARCODEINBATCH: its members.
struct UPDATEBARCODEINBATCH::Msg {
    static const ::rt::Symbol& OPARAMWIN() { return "OPARAMWIN"_sym; }
    static const ::rt::Symbol& MPDCDARR() { return "MPDCDARR"_sym; }
    static const ::rt::Symbol& MGPCDARR() { return "MGPCDARR"_sym; }
    static const ::rt::Symbol& MGPNMARR() { return "MGPNMARR"_sym; }
    static const ::rt::Symbol& PD1MSTTBL() { return "PD1MSTTBL"_sym; }
    static const ::rt::Symbol& GROUPTBL() { return "GROUPTBL"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& PBCOMPLIST() { return "PBCOMPLIST"_sym; }
    static const ::rt::Symbol& PBPRODLIST() { return "PBPRODLIST"_sym; }
    static const ::rt::Symbol& UPDATEPARAM() { return "UPDATEPARAM"_sym; }
    static const ::rt::Symbol& UPDATELOT() { return "UPDATELOT"_sym; }
};
