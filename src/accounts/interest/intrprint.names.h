// Written by cmake/declared_classes.py from src/accounts/interest/intrprint.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "accounts/interest/intrprint.h"
#include "platform/runtime/symbol.h"

// INTRAMTCOL: its members.
struct INTRAMTCOL::Msg {
    static const ::rt::Symbol& TRANSFORM() { return "TRANSFORM"_sym; }
};

// INTRREPORT: its members.
struct INTRREPORT::Msg {
    static const ::rt::Symbol& NPGWIDTH() { return "NPGWIDTH"_sym; }
    static const ::rt::Symbol& IHNO() { return "IHNO"_sym; }
    static const ::rt::Symbol& OIHEADER() { return "OIHEADER"_sym; }
    static const ::rt::Symbol& OIDETAIL() { return "OIDETAIL"_sym; }
    static const ::rt::Symbol& DEFINECOLUMNS() { return "DEFINECOLUMNS"_sym; }
    static const ::rt::Symbol& START() { return "START"_sym; }
    static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
};
