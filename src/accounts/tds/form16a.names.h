// Written by cmake/declared_classes.py from src/accounts/tds/form16a.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "accounts/tds/form16a.h"
#include "platform/runtime/symbol.h"

// FORMTDS16AREPORT: its members.
struct FORMTDS16AREPORT::Msg {
    static const ::rt::Symbol& LDIRECT() { return "LDIRECT"_sym; }
    static const ::rt::Symbol& MSEQNO() { return "MSEQNO"_sym; }
    static const ::rt::Symbol& OACCOUNT() { return "OACCOUNT"_sym; }
    static const ::rt::Symbol& START() { return "START"_sym; }
    static const ::rt::Symbol& DEFINECOLUMNS() { return "DEFINECOLUMNS"_sym; }
    static const ::rt::Symbol& DEFINECOLUMNSPYMTDTL() { return "DEFINECOLUMNSPYMTDTL"_sym; }
    static const ::rt::Symbol& DETAILLINE() { return "DETAILLINE"_sym; }
    static const ::rt::Symbol& DETAILLINEPYMTDTL() { return "DETAILLINEPYMTDTL"_sym; }
    static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
};
