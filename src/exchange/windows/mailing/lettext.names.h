// Written by cmake/declared_classes.py from src/exchange/windows/mailing/lettext.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class LETTERMENU;
class LETTEXTWINDOW;

namespace names {

// LETTERMENU: its menu items' numbers.
struct LETTERMENU {
    struct Ids {
        static constexpr int CUT = 14462;
        static constexpr int COPY = 14463;
        static constexpr int PASTE = 14464;
    };

    struct Msg;
    struct Fld;
    struct Ctl;
    struct Var;
    struct Tag;
};

// LETTEXTWINDOW: its members, its controls.
struct LETTEXTWINDOW {
    struct Msg {
        static const ::rt::Symbol& MFILENAME() { return "MFILENAME"_sym; }
        static const ::rt::Symbol& PRINTCL() { return "PRINTCL"_sym; }
        static const ::rt::Symbol& DPROMPTARR() { return "DPROMPTARR"_sym; }
        static const ::rt::Symbol& PPROMPTARR() { return "PPROMPTARR"_sym; }
        static const ::rt::Symbol& CSPROMPTARR() { return "CSPROMPTARR"_sym; }
        static const ::rt::Symbol& CSFIELDARR() { return "CSFIELDARR"_sym; }
        static const ::rt::Symbol& CSTR() { return "CSTR"_sym; }
        static const ::rt::Symbol& RTNVAL() { return "RTNVAL"_sym; }
        static const ::rt::Symbol& PBCLIENTDTL() { return "PBCLIENTDTL"_sym; }
        static const ::rt::Symbol& PBPARAMETER() { return "PBPARAMETER"_sym; }
        static const ::rt::Symbol& PBPRINTERCODE() { return "PBPRINTERCODE"_sym; }
        static const ::rt::Symbol& PBSAVE() { return "PBSAVE"_sym; }
        static const ::rt::Symbol& PBEXIT() { return "PBEXIT"_sym; }
        static const ::rt::Symbol& GETLETTXT() { return "GETLETTXT"_sym; }
        static const ::rt::Symbol& CUT() { return "CUT"_sym; }
        static const ::rt::Symbol& COPY() { return "COPY"_sym; }
        static const ::rt::Symbol& PASTE() { return "PASTE"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCMTEXTAREA() { return "ODCMTEXTAREA"_sym; }
        static const ::rt::Symbol& ODCMDISPLIST() { return "ODCMDISPLIST"_sym; }
        static const ::rt::Symbol& OCCPBCLIENTDTL() { return "OCCPBCLIENTDTL"_sym; }
        static const ::rt::Symbol& OCCPBPARAMETER() { return "OCCPBPARAMETER"_sym; }
        static const ::rt::Symbol& OCCPBPRINTERCODE() { return "OCCPBPRINTERCODE"_sym; }
        static const ::rt::Symbol& OCCPBSAVE() { return "OCCPBSAVE"_sym; }
        static const ::rt::Symbol& OCCPBEXIT() { return "OCCPBEXIT"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::LETTERMENU> : ::names::LETTERMENU {};
template <>
struct rt::ClassNames<::LETTEXTWINDOW> : ::names::LETTEXTWINDOW {};
