// Written by cmake/declared_classes.py from src/ui/picklists/batchlist.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace ui {
class CBATCHARRAYSERVER;
class CBATCHARRAYBROWSER;
}  // namespace ui

namespace names::ui {

// CBATCHARRAYSERVER: its members.
struct CBATCHARRAYSERVER {
    struct Msg {
        static const ::rt::Symbol& POSITIONBATCH() { return "POSITIONBATCH"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// CBATCHARRAYBROWSER: its members.
struct CBATCHARRAYBROWSER {
    struct Msg {
        static const ::rt::Symbol& ODCMPARTYCODE() { return "ODCMPARTYCODE"_sym; }
        static const ::rt::Symbol& ODCENTRYDATE() { return "ODCENTRYDATE"_sym; }
        static const ::rt::Symbol& ODCMRATE() { return "ODCMRATE"_sym; }
        static const ::rt::Symbol& CUSTFLAG() { return "CUSTFLAG"_sym; }
        static const ::rt::Symbol& TLOTQTY() { return "TLOTQTY"_sym; }
        static const ::rt::Symbol& TLOTFRQTY() { return "TLOTFRQTY"_sym; }
        static const ::rt::Symbol& CRATE() { return "CRATE"_sym; }
        static const ::rt::Symbol& MRATE() { return "MRATE"_sym; }
        static const ::rt::Symbol& SCHARR() { return "SCHARR"_sym; }
        static const ::rt::Symbol& MPSCHEME() { return "MPSCHEME"_sym; }
        static const ::rt::Symbol& SMTBL() { return "SMTBL"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& KEYSHIFTF2() { return "KEYSHIFTF2"_sym; }
        static const ::rt::Symbol& INITALIZEVALUES() { return "INITALIZEVALUES"_sym; }
        static const ::rt::Symbol& LOTPOSTINIT() { return "LOTPOSTINIT"_sym; }
        static const ::rt::Symbol& LOTEDITFOCUSCHANGE() { return "LOTEDITFOCUSCHANGE"_sym; }
        static const ::rt::Symbol& LOTUPDATEPARAM() { return "LOTUPDATEPARAM"_sym; }
        static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
        static const ::rt::Symbol& KEYDOWN() { return "KEYDOWN"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names::ui

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::ui::CBATCHARRAYSERVER> : ::names::ui::CBATCHARRAYSERVER {};
template <>
struct rt::ClassNames<::ui::CBATCHARRAYBROWSER> : ::names::ui::CBATCHARRAYBROWSER {};
