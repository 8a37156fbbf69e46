// Written by cmake/declared_classes.py from src/formats/exchange/transfer.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "formats/exchange/transfer.h"
#include "platform/runtime/symbol.h"

// TRANSFERFORMATDESC: its members.
struct TRANSFERFORMATDESC::Msg {
    static const ::rt::Symbol& OFORMAT() { return "OFORMAT"_sym; }
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& START() { return "START"_sym; }
    static const ::rt::Symbol& TRANSFERDESC() { return "TRANSFERDESC"_sym; }
};

// CTRANSFERFORMATDESC: its members.
struct CTRANSFERFORMATDESC::Msg {
    static const ::rt::Symbol& OFORMAT() { return "OFORMAT"_sym; }
    static const ::rt::Symbol& MDESCARR() { return "MDESCARR"_sym; }
    static const ::rt::Symbol& MFILEARR() { return "MFILEARR"_sym; }
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& START() { return "START"_sym; }
    static const ::rt::Symbol& TRANSFERDESC() { return "TRANSFERDESC"_sym; }
    static const ::rt::Symbol& TRANSFERARRDESC() { return "TRANSFERARRDESC"_sym; }
    static const ::rt::Symbol& UPDATEFMTDESC() { return "UPDATEFMTDESC"_sym; }
};
