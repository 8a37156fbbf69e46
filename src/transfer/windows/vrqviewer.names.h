// Written by cmake/declared_classes.py from src/transfer/windows/vrqviewer.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace transfer {
class VIEWFILEWINDOWSEP;
class VIEWFILEWINDOW;
}  // namespace transfer

namespace names::transfer {

// VIEWFILEWINDOWSEP: its members, its controls.
struct VIEWFILEWINDOWSEP {
    struct Msg {
        static const ::rt::Symbol& CFILEFLAG() { return "CFILEFLAG"_sym; }
        static const ::rt::Symbol& CFILENAME() { return "CFILENAME"_sym; }
        static const ::rt::Symbol& CFILEPATH() { return "CFILEPATH"_sym; }
        static const ::rt::Symbol& MPACKAGE() { return "MPACKAGE"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& PBSHOW() { return "PBSHOW"_sym; }
        static const ::rt::Symbol& FILLSALESTRAN() { return "FILLSALESTRAN"_sym; }
        static const ::rt::Symbol& FILLSALESPROD() { return "FILLSALESPROD"_sym; }
        static const ::rt::Symbol& FILLSALESCUST() { return "FILLSALESCUST"_sym; }
        static const ::rt::Symbol& FILLPURCHTRAN() { return "FILLPURCHTRAN"_sym; }
        static const ::rt::Symbol& FILLPURCHMAST() { return "FILLPURCHMAST"_sym; }
        static const ::rt::Symbol& FILLMRPPTR() { return "FILLMRPPTR"_sym; }
        static const ::rt::Symbol& FILLMRPPTRBRASK() { return "FILLMRPPTRBRASK"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCMSTKCODE() { return "ODCMSTKCODE"_sym; }
        static const ::rt::Symbol& ODCSC_STKCODE() { return "ODCSC_STKCODE"_sym; }
        static const ::rt::Symbol& ODCSC_TRANDATE() { return "ODCSC_TRANDATE"_sym; }
        static const ::rt::Symbol& ODCMTRANDATE() { return "ODCMTRANDATE"_sym; }
        static const ::rt::Symbol& OCCPBSHOW() { return "OCCPBSHOW"_sym; }
        static const ::rt::Symbol& ODCMSERVERBROWSER() { return "ODCMSERVERBROWSER"_sym; }
        static const ::rt::Symbol& OCCDESTROY() { return "OCCDESTROY"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

// VIEWFILEWINDOW: its members.
struct VIEWFILEWINDOW {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names::transfer

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::transfer::VIEWFILEWINDOWSEP> : ::names::transfer::VIEWFILEWINDOWSEP {};
template <>
struct rt::ClassNames<::transfer::VIEWFILEWINDOW> : ::names::transfer::VIEWFILEWINDOW {};
