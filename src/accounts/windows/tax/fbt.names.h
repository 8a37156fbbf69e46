// Written by cmake/declared_classes.py from src/accounts/windows/tax/fbt.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class FBTMASTBROWSER;
class FBTMASTWINDOW;
class FBTACWINDOW;

namespace names {

// FBTMASTBROWSER: its members.
struct FBTMASTBROWSER {
    struct Msg {
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// FBTMASTWINDOW: its members, its controls.
struct FBTMASTWINDOW {
    struct Msg {
        static const ::rt::Symbol& OACCOUNT() { return "OACCOUNT"_sym; }
        static const ::rt::Symbol& ADDTOOLBAR() { return "ADDTOOLBAR"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& TBINIT() { return "TBINIT"_sym; }
        static const ::rt::Symbol& TBREAD() { return "TBREAD"_sym; }
        static const ::rt::Symbol& TBUPDATE() { return "TBUPDATE"_sym; }
        static const ::rt::Symbol& TBVALIDATERECORD() { return "TBVALIDATERECORD"_sym; }
        static const ::rt::Symbol& TBFORMLOAD() { return "TBFORMLOAD"_sym; }
        static const ::rt::Symbol& TBFORMUNLOAD() { return "TBFORMUNLOAD"_sym; }
        static const ::rt::Symbol& SETSCOPE() { return "SETSCOPE"_sym; }
        static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
        static const ::rt::Symbol& GLOBALSRSR() { return "GLOBALSRSR"_sym; }
        static const ::rt::Symbol& GLOBALSRNM() { return "GLOBALSRNM"_sym; }
        static const ::rt::Symbol& TBDETAILWINDOWATTOP() { return "TBDETAILWINDOWATTOP"_sym; }
        static const ::rt::Symbol& TBDETAILWINDOWATTOPONGRID() { return "TBDETAILWINDOWATTOPONGRID"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCFBTCODE() { return "ODCFBTCODE"_sym; }
        static const ::rt::Symbol& ODCFBTDESC() { return "ODCFBTDESC"_sym; }
        static const ::rt::Symbol& ODCFBTRATE() { return "ODCFBTRATE"_sym; }
        static const ::rt::Symbol& ODCFBTACBROWSER() { return "ODCFBTACBROWSER"_sym; }
        static const ::rt::Symbol& ODCTXTFBTCODE() { return "ODCTXTFBTCODE"_sym; }
        static const ::rt::Symbol& ODCTXTFBTCODE1() { return "ODCTXTFBTCODE1"_sym; }
        static const ::rt::Symbol& ODCTXTFBTCODE2() { return "ODCTXTFBTCODE2"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

// FBTACWINDOW: its members, its controls.
struct FBTACWINDOW {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& TBINIT() { return "TBINIT"_sym; }
        static const ::rt::Symbol& TBREAD() { return "TBREAD"_sym; }
        static const ::rt::Symbol& TBUPDATE() { return "TBUPDATE"_sym; }
        static const ::rt::Symbol& TBVALIDATERECORD() { return "TBVALIDATERECORD"_sym; }
        static const ::rt::Symbol& TBSLEVALID_FBTACISNO() { return "TBSLEVALID_FBTACISNO"_sym; }
        static const ::rt::Symbol& TBSLEVALID_FBTACNAME() { return "TBSLEVALID_FBTACNAME"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCFBTACNAME() { return "ODCFBTACNAME"_sym; }
        static const ::rt::Symbol& ODCFBTACISNO() { return "ODCFBTACISNO"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::FBTMASTBROWSER> : ::names::FBTMASTBROWSER {};
template <>
struct rt::ClassNames<::FBTMASTWINDOW> : ::names::FBTMASTWINDOW {};
template <>
struct rt::ClassNames<::FBTACWINDOW> : ::names::FBTACWINDOW {};
