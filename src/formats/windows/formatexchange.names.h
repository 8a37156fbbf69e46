// Written by cmake/declared_classes.py from src/formats/windows/formatexchange.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "formats/windows/formatexchange.h"
#include "platform/runtime/symbol.h"

// IMPORTFORMAT: its members.
struct IMPORTFORMAT::Msg {
    static const ::rt::Symbol& OWNER() { return "OWNER"_sym; }
    static const ::rt::Symbol& OPARAMWINDOW() { return "OPARAMWINDOW"_sym; }
    static const ::rt::Symbol& MFILENAME() { return "MFILENAME"_sym; }
    static const ::rt::Symbol& MFMTDESC() { return "MFMTDESC"_sym; }
    static const ::rt::Symbol& MFORMATTYPE() { return "MFORMATTYPE"_sym; }
    static const ::rt::Symbol& MFMTSR() { return "MFMTSR"_sym; }
    static const ::rt::Symbol& MFMTID() { return "MFMTID"_sym; }
    static const ::rt::Symbol& BLOCKSARRAY() { return "BLOCKSARRAY"_sym; }
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& PUSHOKBUTTON() { return "PUSHOKBUTTON"_sym; }
    static const ::rt::Symbol& TBSLEVALID_MFMTDESC() { return "TBSLEVALID_MFMTDESC"_sym; }
    static const ::rt::Symbol& UPDATEPARAM() { return "UPDATEPARAM"_sym; }
};
