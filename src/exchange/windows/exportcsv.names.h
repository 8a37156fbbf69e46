// Written by cmake/declared_classes.py from src/exchange/windows/exportcsv.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "exchange/windows/exportcsv.h"
#include "platform/runtime/symbol.h"

// EXPORTCSV: its members, its controls.
struct exchange_windows::EXPORTCSV::Msg {
    static const ::rt::Symbol& FMTOPT() { return "FMTOPT"_sym; }
    static const ::rt::Symbol& PBOK() { return "PBOK"_sym; }
    static const ::rt::Symbol& PBEXIT() { return "PBEXIT"_sym; }
    static const ::rt::Symbol& EXPORTPURCHASEORDER() { return "EXPORTPURCHASEORDER"_sym; }
    static const ::rt::Symbol& EXPORTPURCHASERETURN() { return "EXPORTPURCHASERETURN"_sym; }
    static const ::rt::Symbol& EXPORTTRANSFEROUT() { return "EXPORTTRANSFEROUT"_sym; }
    static const ::rt::Symbol& EXPORTTRANSFEROUTEXPIRY() { return "EXPORTTRANSFEROUTEXPIRY"_sym; }
    static const ::rt::Symbol& EXPORTWHOLESALEINVOICE() { return "EXPORTWHOLESALEINVOICE"_sym; }
    static const ::rt::Symbol& EXPORTRETAILINVOICE() { return "EXPORTRETAILINVOICE"_sym; }
    static const ::rt::Symbol& EXPORTPURCHASEINVOICE() { return "EXPORTPURCHASEINVOICE"_sym; }
};

struct exchange_windows::EXPORTCSV::Ctl {
    static const ::rt::Symbol& ODCMTRNNAME() { return "ODCMTRNNAME"_sym; }
    static const ::rt::Symbol& ODCINVSR() { return "ODCINVSR"_sym; }
    static const ::rt::Symbol& ODCINVNOFROM() { return "ODCINVNOFROM"_sym; }
    static const ::rt::Symbol& ODCINVNOUPTO() { return "ODCINVNOUPTO"_sym; }
    static const ::rt::Symbol& ODCPATH() { return "ODCPATH"_sym; }
    static const ::rt::Symbol& ODCMFMTOPT() { return "ODCMFMTOPT"_sym; }
    static const ::rt::Symbol& OCCMMRWLCSV() { return "OCCMMRWLCSV"_sym; }
    static const ::rt::Symbol& OCCMCSV() { return "OCCMCSV"_sym; }
    static const ::rt::Symbol& OCCPBOK() { return "OCCPBOK"_sym; }
    static const ::rt::Symbol& OCCPBEXIT() { return "OCCPBEXIT"_sym; }
    static const ::rt::Symbol& ODCFIXEDTEXT4() { return "ODCFIXEDTEXT4"_sym; }
    static const ::rt::Symbol& ODCFIXEDTEXT3() { return "ODCFIXEDTEXT3"_sym; }
    static const ::rt::Symbol& ODCFIXEDTEXT5() { return "ODCFIXEDTEXT5"_sym; }
    static const ::rt::Symbol& ODCFIXEDTEXT6() { return "ODCFIXEDTEXT6"_sym; }
};
