// Written by cmake/declared_classes.py from src/accounts/windows/vouchers/voucherlines.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "accounts/windows/vouchers/voucherlines.h"
#include "platform/runtime/symbol.h"

// VOUCHERDETAILWINDOW: its members, its controls.
struct VOUCHERDETAILWINDOW::Msg {
    static const ::rt::Symbol& TBDELETEALL() { return "TBDELETEALL"_sym; }
    static const ::rt::Symbol& TBVALID_MDRAMT() { return "TBVALID_MDRAMT"_sym; }
    static const ::rt::Symbol& TBVALID_MCRAMT() { return "TBVALID_MCRAMT"_sym; }
    static const ::rt::Symbol& TBSLEVALID_MGLACISNO() { return "TBSLEVALID_MGLACISNO"_sym; }
    static const ::rt::Symbol& TBSLEVALID_MGLACNAME() { return "TBSLEVALID_MGLACNAME"_sym; }
    static const ::rt::Symbol& TBSLEVALID_MCHEQUELIST() { return "TBSLEVALID_MCHEQUELIST"_sym; }
    static const ::rt::Symbol& SETREFVNO() { return "SETREFVNO"_sym; }
    static const ::rt::Symbol& VALIDACISNO() { return "VALIDACISNO"_sym; }
    static const ::rt::Symbol& EDITNARRATION() { return "EDITNARRATION"_sym; }
    static const ::rt::Symbol& CHQINFOUPD() { return "CHQINFOUPD"_sym; }
    static const ::rt::Symbol& GETBANK() { return "GETBANK"_sym; }
    static const ::rt::Symbol& CREATEPART() { return "CREATEPART"_sym; }
    static const ::rt::Symbol& ODCMGLREFVNO() { return "ODCMGLREFVNO"_sym; }
};

struct VOUCHERDETAILWINDOW::Ctl {
    static const ::rt::Symbol& ODCTXTLINE1() { return "ODCTXTLINE1"_sym; }
    static const ::rt::Symbol& ODCMGLACISNO() { return "ODCMGLACISNO"_sym; }
    static const ::rt::Symbol& ODCMGLACNAME() { return "ODCMGLACNAME"_sym; }
    static const ::rt::Symbol& ODCMDRAMT() { return "ODCMDRAMT"_sym; }
    static const ::rt::Symbol& ODCMCRAMT() { return "ODCMCRAMT"_sym; }
    static const ::rt::Symbol& ODCMGLCREFVNO() { return "ODCMGLCREFVNO"_sym; }
    static const ::rt::Symbol& ODCMGLNREFVNO() { return "ODCMGLNREFVNO"_sym; }
    static const ::rt::Symbol& ODCMCHEQUELIST() { return "ODCMCHEQUELIST"_sym; }
    static const ::rt::Symbol& ODCMGLDUEDATE() { return "ODCMGLDUEDATE"_sym; }
    static const ::rt::Symbol& ODCMVDTLPART() { return "ODCMVDTLPART"_sym; }
};

// VOUCHERDETAILWINDOWNARRATION: its members, its controls.
struct VOUCHERDETAILWINDOWNARRATION::Msg {
    static const ::rt::Symbol& RTNVAL() { return "RTNVAL"_sym; }
    static const ::rt::Symbol& PBOK() { return "PBOK"_sym; }
};

struct VOUCHERDETAILWINDOWNARRATION::Ctl {
    static const ::rt::Symbol& ODCFIXEDTEXT1() { return "ODCFIXEDTEXT1"_sym; }
    static const ::rt::Symbol& ODCMGLNARRATION() { return "ODCMGLNARRATION"_sym; }
    static const ::rt::Symbol& OCCPBOK() { return "OCCPBOK"_sym; }
};
