// Written by cmake/declared_classes.py from src/accounts/windows/bank/pdclists.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class PDCBROWSER;
class PDCRECEIPTBROWSER;
class PDCISSUEBROWSER;
class PDCLISTBROWSER;
class PDCISSUELISTBROWSER;
class PDCRECEIPTLISTBROWSER;

namespace names {

// PDCBROWSER: its members.
struct PDCBROWSER {
    struct Msg {
        static const ::rt::Symbol& MPDCSR() { return "MPDCSR"_sym; }
        static const ::rt::Symbol& LALLOWMODIFY() { return "LALLOWMODIFY"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& ADDTOOLBAR() { return "ADDTOOLBAR"_sym; }
        static const ::rt::Symbol& CANCELPDC() { return "CANCELPDC"_sym; }
        static const ::rt::Symbol& TBREMOVE() { return "TBREMOVE"_sym; }
        static const ::rt::Symbol& TBPRINT() { return "TBPRINT"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// PDCRECEIPTBROWSER: its members.
struct PDCRECEIPTBROWSER {
    struct Msg {
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// PDCISSUEBROWSER: its members.
struct PDCISSUEBROWSER {
    struct Msg {
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& TBMODIFY() { return "TBMODIFY"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// PDCLISTBROWSER: its members.
struct PDCLISTBROWSER {
    struct Msg {
        static const ::rt::Symbol& MPDCMSR() { return "MPDCMSR"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& TBPRINT() { return "TBPRINT"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// PDCISSUELISTBROWSER: its members.
struct PDCISSUELISTBROWSER {
    struct Msg {
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// PDCRECEIPTLISTBROWSER: its members.
struct PDCRECEIPTLISTBROWSER {
    struct Msg {
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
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
struct rt::ClassNames<::PDCBROWSER> : ::names::PDCBROWSER {};
template <>
struct rt::ClassNames<::PDCRECEIPTBROWSER> : ::names::PDCRECEIPTBROWSER {};
template <>
struct rt::ClassNames<::PDCISSUEBROWSER> : ::names::PDCISSUEBROWSER {};
template <>
struct rt::ClassNames<::PDCLISTBROWSER> : ::names::PDCLISTBROWSER {};
template <>
struct rt::ClassNames<::PDCISSUELISTBROWSER> : ::names::PDCISSUELISTBROWSER {};
template <>
struct rt::ClassNames<::PDCRECEIPTLISTBROWSER> : ::names::PDCRECEIPTLISTBROWSER {};
