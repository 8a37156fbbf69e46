// Written by cmake/declared_classes.py from src/accounts/windows/vouchers/voucherlines.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class VOUCHERDETAILWINDOW;
class VOUCHERDETAILWINDOWNARRATION;

namespace names {

// VOUCHERDETAILWINDOW: its members, its controls.
struct VOUCHERDETAILWINDOW {
    struct Msg {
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

    struct Ctl {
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

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

// VOUCHERDETAILWINDOWNARRATION: its members, its controls.
struct VOUCHERDETAILWINDOWNARRATION {
    struct Msg {
        static const ::rt::Symbol& RTNVAL() { return "RTNVAL"_sym; }
        static const ::rt::Symbol& PBOK() { return "PBOK"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCFIXEDTEXT1() { return "ODCFIXEDTEXT1"_sym; }
        static const ::rt::Symbol& ODCMGLNARRATION() { return "ODCMGLNARRATION"_sym; }
        static const ::rt::Symbol& OCCPBOK() { return "OCCPBOK"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::VOUCHERDETAILWINDOW> : ::names::VOUCHERDETAILWINDOW {};
template <>
struct rt::ClassNames<::VOUCHERDETAILWINDOWNARRATION> : ::names::VOUCHERDETAILWINDOWNARRATION {};
