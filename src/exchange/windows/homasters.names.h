// Written by cmake/declared_classes.py from src/exchange/windows/homasters.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class SHOWVELMORAMASTER;
class SCMSTWIN;

namespace names {

// SHOWVELMORAMASTER: its members, its controls.
struct SHOWVELMORAMASTER {
    struct Msg {
        static const ::rt::Symbol& SCHMASTTBL() { return "SCHMASTTBL"_sym; }
        static const ::rt::Symbol& ACCMASTTBL() { return "ACCMASTTBL"_sym; }
        static const ::rt::Symbol& ACCMASTTBL1() { return "ACCMASTTBL1"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& PBADD() { return "PBADD"_sym; }
        static const ::rt::Symbol& CELLEDIT() { return "CELLEDIT"_sym; }
        static const ::rt::Symbol& CELLSELECT() { return "CELLSELECT"_sym; }
        static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCMSCHMASTBROWSER() { return "ODCMSCHMASTBROWSER"_sym; }
        static const ::rt::Symbol& ODCMACCMASTBROWSER1() { return "ODCMACCMASTBROWSER1"_sym; }
        static const ::rt::Symbol& ODCMACCMASTBROWSER2() { return "ODCMACCMASTBROWSER2"_sym; }
        static const ::rt::Symbol& ODCFIXEDTEXT1() { return "ODCFIXEDTEXT1"_sym; }
        static const ::rt::Symbol& ODCFIXEDTEXT2() { return "ODCFIXEDTEXT2"_sym; }
        static const ::rt::Symbol& OCCDESTROY() { return "OCCDESTROY"_sym; }
        static const ::rt::Symbol& OCCPBADD() { return "OCCPBADD"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

// SCMSTWIN: its members, its controls.
struct SCMSTWIN {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& PBOK() { return "PBOK"_sym; }
        static const ::rt::Symbol& PBCANCEL() { return "PBCANCEL"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCFIXEDTEXT1() { return "ODCFIXEDTEXT1"_sym; }
        static const ::rt::Symbol& ODCMSCNEWISNO() { return "ODCMSCNEWISNO"_sym; }
        static const ::rt::Symbol& ODCFIXEDTEXT2() { return "ODCFIXEDTEXT2"_sym; }
        static const ::rt::Symbol& ODCMSCNAME() { return "ODCMSCNAME"_sym; }
        static const ::rt::Symbol& OCCPBOK() { return "OCCPBOK"_sym; }
        static const ::rt::Symbol& OCCPBCANCEL() { return "OCCPBCANCEL"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::SHOWVELMORAMASTER> : ::names::SHOWVELMORAMASTER {};
template <>
struct rt::ClassNames<::SCMSTWIN> : ::names::SCMSTWIN {};
