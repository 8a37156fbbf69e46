// Written by cmake/declared_classes.py from src/trade/windows/validation/batchrates.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace trade_windows {
class UPDATEINSTRATE;
class UPDATENETRATE;
class UPDATEBATCH;
class UPDATEBATCHPART;
}  // namespace trade_windows

namespace names::trade_windows {

// UPDATEINSTRATE: its members.
struct UPDATEINSTRATE {
    struct Msg {
        static const ::rt::Symbol& OPARAMWIN() { return "OPARAMWIN"_sym; }
        static const ::rt::Symbol& GROUPTBL() { return "GROUPTBL"_sym; }
        static const ::rt::Symbol& GPARRAY() { return "GPARRAY"_sym; }
        static const ::rt::Symbol& GPRNGARRAY() { return "GPRNGARRAY"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& PBGPLIST() { return "PBGPLIST"_sym; }
        static const ::rt::Symbol& UPDATEPARAM() { return "UPDATEPARAM"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// UPDATENETRATE: its members.
struct UPDATENETRATE {
    struct Msg {
        static const ::rt::Symbol& OPARAMWIN() { return "OPARAMWIN"_sym; }
        static const ::rt::Symbol& GROUPTBL() { return "GROUPTBL"_sym; }
        static const ::rt::Symbol& GPARRAY() { return "GPARRAY"_sym; }
        static const ::rt::Symbol& GPRNGARRAY() { return "GPRNGARRAY"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& PBGPLIST() { return "PBGPLIST"_sym; }
        static const ::rt::Symbol& UPDATEPARAM() { return "UPDATEPARAM"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// UPDATEBATCH: its members.
struct UPDATEBATCH {
    struct Msg {
        static const ::rt::Symbol& OPARAMWIN() { return "OPARAMWIN"_sym; }
        static const ::rt::Symbol& MALL() { return "MALL"_sym; }
        static const ::rt::Symbol& MBLANK() { return "MBLANK"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& BUTTONCLICK() { return "BUTTONCLICK"_sym; }
        static const ::rt::Symbol& UPDATEPARAM() { return "UPDATEPARAM"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// UPDATEBATCHPART: its members.
struct UPDATEBATCHPART {
    struct Msg {
        static const ::rt::Symbol& OPARAMWIN() { return "OPARAMWIN"_sym; }
        static const ::rt::Symbol& VALUEBY() { return "VALUEBY"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& UPDATEPARAM() { return "UPDATEPARAM"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names::trade_windows

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::trade_windows::UPDATEINSTRATE> : ::names::trade_windows::UPDATEINSTRATE {};
template <>
struct rt::ClassNames<::trade_windows::UPDATENETRATE> : ::names::trade_windows::UPDATENETRATE {};
template <>
struct rt::ClassNames<::trade_windows::UPDATEBATCH> : ::names::trade_windows::UPDATEBATCH {};
template <>
struct rt::ClassNames<::trade_windows::UPDATEBATCHPART> : ::names::trade_windows::UPDATEBATCHPART {};
