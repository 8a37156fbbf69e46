// Written by cmake/declared_classes.py from src/ui/picklists/batchlist.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "ui/picklists/batchlist.h"

// CBATCHARRAYSERVER: its members.
struct ui::CBATCHARRAYSERVER::Msg {
    static const ::rt::Symbol& POSITIONBATCH() { return "POSITIONBATCH"_sym; }
};

// CBATCHARRAYBROWSER: its members.
struct ui::CBATCHARRAYBROWSER::Msg {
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
