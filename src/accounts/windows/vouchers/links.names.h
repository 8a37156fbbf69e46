// Written by cmake/declared_classes.py from src/accounts/windows/vouchers/links.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

// Gives three window classes their names as ready symbols, so that code can send a message or
// reach a control through an identifier the compiler checks. Each accessor returns a reference to
// the symbol made from its own spelling, and nested structs group the accessors by what they name.
// The specialisations of rt::ClassNames at the end tie each group to its window class. That needs
// only the classes' names, so they are declared here without bodies and the header defining them
// can include this one first.
class LINKADJWINDOW;
class LINKBROWSER;
class LINKWINDOW;

namespace names {

// LINKADJWINDOW: its members, its controls.
struct LINKADJWINDOW {
    // Fields and methods share this scope, since both are reached by symbol. A misspelt accessor
    // stops the build, but a wrong literal behind a correct accessor would compile and name
    // something else, so the two spellings must stay equal.
    struct Msg {
        static const ::rt::Symbol& MGLVTSERIES() { return "MGLVTSERIES"_sym; }
        // The number is held padded to six places: after SHOW is given "7", the window has
        // "000007" here.
        static const ::rt::Symbol& MGLVHNO() { return "MGLVHNO"_sym; }
        static const ::rt::Symbol& MGLISNO() { return "MGLISNO"_sym; }
        // One letter separates this from OLINKDBROWSER. The list opened by ENTERADJUSTMENT is kept
        // here; the one SHOW opens for option 2, where adding is not allowed, is kept in the
        // other.
        static const ::rt::Symbol& OLINKEBROWSER() { return "OLINKEBROWSER"_sym; }
        static const ::rt::Symbol& OLINKDBROWSER() { return "OLINKDBROWSER"_sym; }
        static const ::rt::Symbol& DIRECTOPTION() { return "DIRECTOPTION"_sym; }
        static const ::rt::Symbol& PREORIGIN() { return "PREORIGIN"_sym; }
        static const ::rt::Symbol& RTNVAL() { return "RTNVAL"_sym; }
        static const ::rt::Symbol& LALLOWACCOUNT() { return "LALLOWACCOUNT"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& ENTERADJUSTMENT() { return "ENTERADJUSTMENT"_sym; }
        static const ::rt::Symbol& DISPLAYADJUSTMENT() { return "DISPLAYADJUSTMENT"_sym; }
        static const ::rt::Symbol& PBEXIT() { return "PBEXIT"_sym; }
        static const ::rt::Symbol& PBCANCEL() { return "PBCANCEL"_sym; }
    };

    struct Ctl {
        // A control is named OCC plus the message it goes with: OCCPBEXIT reaches the button
        // object, PBEXIT in Msg the action.
        static const ::rt::Symbol& OCCENTERADJUSTMENT() { return "OCCENTERADJUSTMENT"_sym; }
        static const ::rt::Symbol& OCCDISPLAYADJUSTMENT() { return "OCCDISPLAYADJUSTMENT"_sym; }
        static const ::rt::Symbol& OCCPBEXIT() { return "OCCPBEXIT"_sym; }
        static const ::rt::Symbol& OCCPBCANCEL() { return "OCCPBCANCEL"_sym; }
    };

    // Declared without a body: the scope can be named or aliased, but looking up a member in it is
    // a compile error.
    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

// LINKBROWSER: its members.
struct LINKBROWSER {
    // Names that recur in the other windows, such as INIT and LALLOWACCOUNT, are spelt alike
    // there, so the symbol carries the same text whichever scope it is taken from.
    struct Msg {
        static const ::rt::Symbol& LINKTBL() { return "LINKTBL"_sym; }
        static const ::rt::Symbol& MGLVTSERIES() { return "MGLVTSERIES"_sym; }
        static const ::rt::Symbol& MGLVHNO() { return "MGLVHNO"_sym; }
        static const ::rt::Symbol& MGLISNO() { return "MGLISNO"_sym; }
        static const ::rt::Symbol& GRLEDGER() { return "GRLEDGER"_sym; }
        static const ::rt::Symbol& MACISNO() { return "MACISNO"_sym; }
        static const ::rt::Symbol& MDATE() { return "MDATE"_sym; }
        static const ::rt::Symbol& MGLAMOUNT() { return "MGLAMOUNT"_sym; }
        static const ::rt::Symbol& MGLLINK() { return "MGLLINK"_sym; }
        static const ::rt::Symbol& MGLLINKED() { return "MGLLINKED"_sym; }
        static const ::rt::Symbol& UPDATEHERE() { return "UPDATEHERE"_sym; }
        static const ::rt::Symbol& LENTRYFLAG() { return "LENTRYFLAG"_sym; }
        static const ::rt::Symbol& LALLOWACCOUNT() { return "LALLOWACCOUNT"_sym; }
        static const ::rt::Symbol& OLINKADJWINDOW() { return "OLINKADJWINDOW"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
        static const ::rt::Symbol& SETSCOPE() { return "SETSCOPE"_sym; }
        static const ::rt::Symbol& UPDATECAPTION() { return "UPDATECAPTION"_sym; }
        static const ::rt::Symbol& REFRESHTOTALS() { return "REFRESHTOTALS"_sym; }
        static const ::rt::Symbol& TBADD() { return "TBADD"_sym; }
        static const ::rt::Symbol& TBMODIFY() { return "TBMODIFY"_sym; }
        static const ::rt::Symbol& TBREMOVE() { return "TBREMOVE"_sym; }
        static const ::rt::Symbol& SHOWINCENTER() { return "SHOWINCENTER"_sym; }
        static const ::rt::Symbol& MAINCAPTION() { return "MAINCAPTION"_sym; }
    };

    struct Fld;
    // Unlike the other two windows, this one names no controls, so its Ctl stays incomplete.
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// LINKWINDOW: its members, its controls.
struct LINKWINDOW {
    struct Msg {
        static const ::rt::Symbol& PLINKEDVN() { return "PLINKEDVN"_sym; }
        static const ::rt::Symbol& PLINKEDSR() { return "PLINKEDSR"_sym; }
        static const ::rt::Symbol& PLINKEDIS() { return "PLINKEDIS"_sym; }
        static const ::rt::Symbol& MADJAMT() { return "MADJAMT"_sym; }
        static const ::rt::Symbol& LALLOWACCOUNT() { return "LALLOWACCOUNT"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        // The part after the underscore is the field being checked: TBSLEVALID_MLINKEDACISNO tests
        // what ODCMLINKEDACISNO holds. Renaming a field therefore touches its validator here and
        // its control in Ctl.
        static const ::rt::Symbol& TBSLEVALID_MLINKEDNUMBER() { return "TBSLEVALID_MLINKEDNUMBER"_sym; }
        static const ::rt::Symbol& TBSLEVALID_MLINKEDACISNO() { return "TBSLEVALID_MLINKEDACISNO"_sym; }
        static const ::rt::Symbol& TBVALID_MDRAMOUNT() { return "TBVALID_MDRAMOUNT"_sym; }
        static const ::rt::Symbol& TBVALID_MCRAMOUNT() { return "TBVALID_MCRAMOUNT"_sym; }
        static const ::rt::Symbol& SHOWINCENTER() { return "SHOWINCENTER"_sym; }
    };

    struct Ctl {
        // An entry control is ODC plus its field's name, so the field MLINKEDNUMBER is reached
        // through ODCMLINKEDNUMBER.
        static const ::rt::Symbol& ODCMLINKEDNUMBER() { return "ODCMLINKEDNUMBER"_sym; }
        static const ::rt::Symbol& ODCMLINKEDACISNO() { return "ODCMLINKEDACISNO"_sym; }
        static const ::rt::Symbol& ODCMDRAMOUNT() { return "ODCMDRAMOUNT"_sym; }
        static const ::rt::Symbol& ODCMCRAMOUNT() { return "ODCMCRAMOUNT"_sym; }
        static const ::rt::Symbol& ODCMREMARK() { return "ODCMREMARK"_sym; }
        static const ::rt::Symbol& ODCMDUEAMT() { return "ODCMDUEAMT"_sym; }
        static const ::rt::Symbol& ODCMLINKEDSR() { return "ODCMLINKEDSR"_sym; }
        static const ::rt::Symbol& ODCMLINKEDVN() { return "ODCMLINKEDVN"_sym; }
        static const ::rt::Symbol& ODCMLINKEDIS() { return "ODCMLINKEDIS"_sym; }
        static const ::rt::Symbol& ODCMAVAILABLEAMT() { return "ODCMAVAILABLEAMT"_sym; }
        // The ODCSC_ names drop the field's leading M, and not every field has one: ODCMLINKEDSR,
        // ODCMLINKEDVN, ODCMLINKEDIS and ODCMAVAILABLEAMT have no such partner.
        static const ::rt::Symbol& ODCSC_LINKEDNUMBER() { return "ODCSC_LINKEDNUMBER"_sym; }
        static const ::rt::Symbol& ODCSC_LINKEDACISNO() { return "ODCSC_LINKEDACISNO"_sym; }
        static const ::rt::Symbol& ODCSC_DRAMOUNT() { return "ODCSC_DRAMOUNT"_sym; }
        static const ::rt::Symbol& ODCSC_CRAMOUNT() { return "ODCSC_CRAMOUNT"_sym; }
        static const ::rt::Symbol& ODCSC_REMARK() { return "ODCSC_REMARK"_sym; }
        static const ::rt::Symbol& ODCSC_DUEAMT() { return "ODCSC_DUEAMT"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::LINKADJWINDOW> : ::names::LINKADJWINDOW {};
// The argument is the window class at global scope and the base is the struct of the same name
// inside names; the leading colons keep them apart. Through the inheritance, Msg found here is the
// very type names::LINKBROWSER::Msg.
template <>
struct rt::ClassNames<::LINKBROWSER> : ::names::LINKBROWSER {};
template <>
struct rt::ClassNames<::LINKWINDOW> : ::names::LINKWINDOW {};
