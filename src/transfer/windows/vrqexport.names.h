// Written by cmake/declared_classes.py from src/transfer/windows/vrqexport.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "transfer/windows/vrqexport.h"

// VRQEXPORTFILESSEP: its members.
struct VRQEXPORTFILESSEP::Msg {
    static const ::rt::Symbol& LSALEFLAG() { return "LSALEFLAG"_sym; }
    static const ::rt::Symbol& MSTKCODE() { return "MSTKCODE"_sym; }
    static const ::rt::Symbol& DATEFROM() { return "DATEFROM"_sym; }
    static const ::rt::Symbol& DATEUPTO() { return "DATEUPTO"_sym; }
    static const ::rt::Symbol& TRANSFRQTY() { return "TRANSFRQTY"_sym; }
    static const ::rt::Symbol& TRANSDISC() { return "TRANSDISC"_sym; }
    static const ::rt::Symbol& TRANSADDR() { return "TRANSADDR"_sym; }
    static const ::rt::Symbol& TRANSTEL() { return "TRANSTEL"_sym; }
    static const ::rt::Symbol& MPACKAGE() { return "MPACKAGE"_sym; }
    static const ::rt::Symbol& MGARRAY() { return "MGARRAY"_sym; }
    static const ::rt::Symbol& MGRNGARRAY() { return "MGRNGARRAY"_sym; }
    static const ::rt::Symbol& MGLIST() { return "MGLIST"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& PUSHOKBUTTON() { return "PUSHOKBUTTON"_sym; }
    static const ::rt::Symbol& CREATEFILES() { return "CREATEFILES"_sym; }
    static const ::rt::Symbol& PBGROUPLIST() { return "PBGROUPLIST"_sym; }
    static const ::rt::Symbol& EXPORTSALES() { return "EXPORTSALES"_sym; }
    static const ::rt::Symbol& EXPORTSALESBRASK() { return "EXPORTSALESBRASK"_sym; }
    static const ::rt::Symbol& EXPORTPURCHASE() { return "EXPORTPURCHASE"_sym; }
};

// VRQEXPORTFILES: its members.
struct VRQEXPORTFILES::Msg {
    static const ::rt::Symbol& LSALEFLAG() { return "LSALEFLAG"_sym; }
    static const ::rt::Symbol& MSTKCODE() { return "MSTKCODE"_sym; }
    static const ::rt::Symbol& DATEFROM() { return "DATEFROM"_sym; }
    static const ::rt::Symbol& DATEUPTO() { return "DATEUPTO"_sym; }
    static const ::rt::Symbol& TRANSFRQTY() { return "TRANSFRQTY"_sym; }
    static const ::rt::Symbol& TRANSDISC() { return "TRANSDISC"_sym; }
    static const ::rt::Symbol& TRANSADDR() { return "TRANSADDR"_sym; }
    static const ::rt::Symbol& TRANSTEL() { return "TRANSTEL"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& PUSHOKBUTTON() { return "PUSHOKBUTTON"_sym; }
    static const ::rt::Symbol& CREATEFILES() { return "CREATEFILES"_sym; }
    static const ::rt::Symbol& EXPORTSALES() { return "EXPORTSALES"_sym; }
    static const ::rt::Symbol& EXPORTPURCHASE() { return "EXPORTPURCHASE"_sym; }
};
