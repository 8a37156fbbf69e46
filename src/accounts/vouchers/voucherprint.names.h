// Written by cmake/declared_classes.py from src/accounts/vouchers/voucherprint.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "accounts/vouchers/voucherprint.h"
#include "platform/runtime/symbol.h"

// VOUCHERREPORT: its members.
struct VOUCHERREPORT::Msg {
    static const ::rt::Symbol& MVSR() { return "MVSR"_sym; }
    static const ::rt::Symbol& PRINTRVNO() { return "PRINTRVNO"_sym; }
    static const ::rt::Symbol& MPRINTADJ() { return "MPRINTADJ"_sym; }
    static const ::rt::Symbol& MVTACISNO() { return "MVTACISNO"_sym; }
    static const ::rt::Symbol& MPRNPART() { return "MPRNPART"_sym; }
    static const ::rt::Symbol& MPRNEPART() { return "MPRNEPART"_sym; }
    static const ::rt::Symbol& MRVPROMPT() { return "MRVPROMPT"_sym; }
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& START() { return "START"_sym; }
    static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
};
