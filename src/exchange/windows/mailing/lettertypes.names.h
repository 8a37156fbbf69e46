// Written by cmake/declared_classes.py from src/exchange/windows/mailing/lettertypes.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class LETHDRWINDOW;
class LETDTLWINDOW;
class LETHDRBROWSER;

namespace names {

// LETHDRWINDOW: its members, its controls.
struct LETHDRWINDOW {
    struct Msg {
        static const ::rt::Symbol& RCOUNT() { return "RCOUNT"_sym; }
        static const ::rt::Symbol& TBVALID_MLHCODE() { return "TBVALID_MLHCODE"_sym; }
        static const ::rt::Symbol& TBVALID() { return "TBVALID"_sym; }
        static const ::rt::Symbol& TBDEL() { return "TBDEL"_sym; }
        static const ::rt::Symbol& ADDTOOLBAR() { return "ADDTOOLBAR"_sym; }
        static const ::rt::Symbol& GLOBALLTCD() { return "GLOBALLTCD"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCSC_LHCODE() { return "ODCSC_LHCODE"_sym; }
        static const ::rt::Symbol& ODCMLHCODE() { return "ODCMLHCODE"_sym; }
        static const ::rt::Symbol& ODCSC_LHNAME() { return "ODCSC_LHNAME"_sym; }
        static const ::rt::Symbol& ODCMLHNAME() { return "ODCMLHNAME"_sym; }
        static const ::rt::Symbol& ODCMLHCLDTL() { return "ODCMLHCLDTL"_sym; }
        static const ::rt::Symbol& ODCMLHEDITDTL() { return "ODCMLHEDITDTL"_sym; }
        static const ::rt::Symbol& ODCLETDTLBROWSER() { return "ODCLETDTLBROWSER"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

// LETDTLWINDOW: its members, its controls.
struct LETDTLWINDOW {
    struct Msg {
        static const ::rt::Symbol& ENABLEDISABLECTRL() { return "ENABLEDISABLECTRL"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCSC_LDPROMPT() { return "ODCSC_LDPROMPT"_sym; }
        static const ::rt::Symbol& ODCMLDPROMPT() { return "ODCMLDPROMPT"_sym; }
        static const ::rt::Symbol& ODCSC_LDTYPE() { return "ODCSC_LDTYPE"_sym; }
        static const ::rt::Symbol& ODCMLDTYPE() { return "ODCMLDTYPE"_sym; }
        static const ::rt::Symbol& ODCSC_LDWIDTH() { return "ODCSC_LDWIDTH"_sym; }
        static const ::rt::Symbol& ODCMLDWIDTH() { return "ODCMLDWIDTH"_sym; }
        static const ::rt::Symbol& ODCSC_LDDEC() { return "ODCSC_LDDEC"_sym; }
        static const ::rt::Symbol& ODCMLDDEC() { return "ODCMLDDEC"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

// LETHDRBROWSER: its members.
struct LETHDRBROWSER {
    struct Msg {
        static const ::rt::Symbol& TBMODIFY() { return "TBMODIFY"_sym; }
        static const ::rt::Symbol& TBREMOVE() { return "TBREMOVE"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::LETHDRWINDOW> : ::names::LETHDRWINDOW {};
template <>
struct rt::ClassNames<::LETDTLWINDOW> : ::names::LETDTLWINDOW {};
template <>
struct rt::ClassNames<::LETHDRBROWSER> : ::names::LETHDRBROWSER {};
