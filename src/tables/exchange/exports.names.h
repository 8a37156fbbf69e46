// Written by cmake/declared_classes.py from src/tables/exchange/exports.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "tables/exchange/exports.h"

// SIEXPORT: its members.
struct SIEXPORT::Msg {
    static const ::rt::Symbol& SIHDRDISC() { return "SIHDRDISC"_sym; }
};

// S2EXPORT: its members.
struct S2EXPORT::Msg {
    static const ::rt::Symbol& SIHDRDISC() { return "SIHDRDISC"_sym; }
};

// TOEXPORT: its members.
struct TOEXPORT::Msg {
    static const ::rt::Symbol& SIHDRDISC() { return "SIHDRDISC"_sym; }
};

// CMEXPORT: its members.
struct CMEXPORT::Msg {
    static const ::rt::Symbol& SIHDRDISC() { return "SIHDRDISC"_sym; }
};

// CDEXPORT: its members.
struct CDEXPORT::Msg {
    static const ::rt::Symbol& FIELDDESC() { return "FIELDDESC"_sym; }
    static const ::rt::Symbol& ALLCRDRNOARRAYOFINVOICE() { return "ALLCRDRNOARRAYOFINVOICE"_sym; }
};

// CD2EXPORT: its members.
struct CD2EXPORT::Msg {
    static const ::rt::Symbol& FIELDDESC() { return "FIELDDESC"_sym; }
};

// CSVMSG: its members, its fields.
struct CSVMSG::Msg {
    static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
};

struct CSVMSG::Fld {
    static const ::rt::Symbol& CSVSERIES() { return "CSVSERIES"_sym; }
    static const ::rt::Symbol& CSVSR() { return "CSVSR"_sym; }
    static const ::rt::Symbol& CSVSEQNO() { return "CSVSEQNO"_sym; }
    static const ::rt::Symbol& REMARK() { return "REMARK"_sym; }
};
