// Written by cmake/declared_classes.py from src/exchange/windows/expimpqrywin.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "exchange/windows/expimpqrywin.h"
#include "platform/runtime/symbol.h"

// EXPIMPQRYWIN: its members, its controls.
struct exchange_windows::EXPIMPQRYWIN::Msg {
    static const ::rt::Symbol& CSVARRAY() { return "CSVARRAY"_sym; }
    static const ::rt::Symbol& CSVRNGARRAY() { return "CSVRNGARRAY"_sym; }
    static const ::rt::Symbol& LEXPORTFLAG() { return "LEXPORTFLAG"_sym; }
    static const ::rt::Symbol& PBEXPORTFILES() { return "PBEXPORTFILES"_sym; }
    static const ::rt::Symbol& PBEXIT() { return "PBEXIT"_sym; }
    static const ::rt::Symbol& PBEXPORT() { return "PBEXPORT"_sym; }
    static const ::rt::Symbol& PBIMPORT() { return "PBIMPORT"_sym; }
    static const ::rt::Symbol& PBEXPORTIMPORT() { return "PBEXPORTIMPORT"_sym; }
    static const ::rt::Symbol& PBEXPORTIMPORTFILES() { return "PBEXPORTIMPORTFILES"_sym; }
    static const ::rt::Symbol& PBIMPORTFILES() { return "PBIMPORTFILES"_sym; }
};

struct exchange_windows::EXPIMPQRYWIN::Ctl {
    static const ::rt::Symbol& ODCMFILENAME() { return "ODCMFILENAME"_sym; }
    static const ::rt::Symbol& OCCPBEXPORTIMPORTFILES() { return "OCCPBEXPORTIMPORTFILES"_sym; }
    static const ::rt::Symbol& OCCPBEXPORTIMPORT() { return "OCCPBEXPORTIMPORT"_sym; }
    static const ::rt::Symbol& OCCPBEXIT() { return "OCCPBEXIT"_sym; }
    static const ::rt::Symbol& ODCSC_FILENAME() { return "ODCSC_FILENAME"_sym; }
};
