// Written by cmake/declared_classes.py from src/accounts/windows/transfer/vouchertransfer.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "accounts/windows/transfer/vouchertransfer.h"
#include "platform/runtime/symbol.h"

// FASTIMPORT: its members.
struct FASTIMPORT::Msg {
    static const ::rt::Symbol& MVTSERIES() { return "MVTSERIES"_sym; }
    static const ::rt::Symbol& IDATE() { return "IDATE"_sym; }
    static const ::rt::Symbol& LDATE() { return "LDATE"_sym; }
    static const ::rt::Symbol& MIMPORTED() { return "MIMPORTED"_sym; }
    static const ::rt::Symbol& MEXPORTED() { return "MEXPORTED"_sym; }
    static const ::rt::Symbol& MFILENAME() { return "MFILENAME"_sym; }
    static const ::rt::Symbol& CCAPTION() { return "CCAPTION"_sym; }
    static const ::rt::Symbol& OPARAMWINDOW() { return "OPARAMWINDOW"_sym; }
    static const ::rt::Symbol& SR() { return "SR"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& UPDATEPARAM() { return "UPDATEPARAM"_sym; }
    static const ::rt::Symbol& EXPORTTRANSACTION() { return "EXPORTTRANSACTION"_sym; }
    static const ::rt::Symbol& IMPORTTRANSACTION() { return "IMPORTTRANSACTION"_sym; }
};
