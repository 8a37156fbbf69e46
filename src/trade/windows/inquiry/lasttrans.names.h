// Written by cmake/declared_classes.py from src/trade/windows/inquiry/lasttrans.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "trade/windows/inquiry/lasttrans.h"

// LASTTRNBROWSER: its members.
struct LASTTRNBROWSER::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& SHOWLASTPIDTL() { return "SHOWLASTPIDTL"_sym; }
    static const ::rt::Symbol& SHOWLASTSIDTL() { return "SHOWLASTSIDTL"_sym; }
};
