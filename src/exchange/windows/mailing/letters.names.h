// Written by cmake/declared_classes.py from src/exchange/windows/mailing/letters.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class LETMASTWINDOW;
class LETTYPEWINDOW;
class LETMASTBROWSER;

namespace names {

// LETMASTWINDOW: its members, its controls.
struct LETMASTWINDOW {
    struct Msg {
        static const ::rt::Symbol& TBVALID_MLMNO() { return "TBVALID_MLMNO"_sym; }
        static const ::rt::Symbol& TBVALID() { return "TBVALID"_sym; }
        static const ::rt::Symbol& GETLETDATA() { return "GETLETDATA"_sym; }
        static const ::rt::Symbol& TBSLEVALID_MLMCLCODE() { return "TBSLEVALID_MLMCLCODE"_sym; }
        static const ::rt::Symbol& TBSLEVALID_MCLNAME() { return "TBSLEVALID_MCLNAME"_sym; }
        static const ::rt::Symbol& TBSLEVALID_MLMLHCODE() { return "TBSLEVALID_MLMLHCODE"_sym; }
        static const ::rt::Symbol& TBSLEVALID_MLHNAME() { return "TBSLEVALID_MLHNAME"_sym; }
        static const ::rt::Symbol& GLOBALSR() { return "GLOBALSR"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCSC_LMNO() { return "ODCSC_LMNO"_sym; }
        static const ::rt::Symbol& ODCMLMNO() { return "ODCMLMNO"_sym; }
        static const ::rt::Symbol& ODCSC_LMDATE() { return "ODCSC_LMDATE"_sym; }
        static const ::rt::Symbol& ODCMLMDATE() { return "ODCMLMDATE"_sym; }
        static const ::rt::Symbol& ODCSC_SENDBY() { return "ODCSC_SENDBY"_sym; }
        static const ::rt::Symbol& ODCMSENDBY() { return "ODCMSENDBY"_sym; }
        static const ::rt::Symbol& ODCSC_LMCLCODE() { return "ODCSC_LMCLCODE"_sym; }
        static const ::rt::Symbol& ODCMLMCLCODE() { return "ODCMLMCLCODE"_sym; }
        static const ::rt::Symbol& ODCMCLNAME() { return "ODCMCLNAME"_sym; }
        static const ::rt::Symbol& ODCSC_LMLHCODE() { return "ODCSC_LMLHCODE"_sym; }
        static const ::rt::Symbol& ODCMLMLHCODE() { return "ODCMLMLHCODE"_sym; }
        static const ::rt::Symbol& ODCMLHNAME() { return "ODCMLHNAME"_sym; }
        static const ::rt::Symbol& ODCSC_LMREMARK() { return "ODCSC_LMREMARK"_sym; }
        static const ::rt::Symbol& ODCMLMREMARK() { return "ODCMLMREMARK"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

// LETTYPEWINDOW: its members.
struct LETTYPEWINDOW {
    struct Msg {
        static const ::rt::Symbol& AGETARR() { return "AGETARR"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// LETMASTBROWSER: its members.
struct LETMASTBROWSER {
    struct Msg {
        static const ::rt::Symbol& TBPRINT() { return "TBPRINT"_sym; }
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
struct rt::ClassNames<::LETMASTWINDOW> : ::names::LETMASTWINDOW {};
template <>
struct rt::ClassNames<::LETTYPEWINDOW> : ::names::LETTYPEWINDOW {};
template <>
struct rt::ClassNames<::LETMASTBROWSER> : ::names::LETMASTBROWSER {};
