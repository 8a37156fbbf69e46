// Written by cmake/declared_classes.py from src/formats/windows/formatdesc.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "formats/windows/formatdesc.h"
#include "platform/runtime/symbol.h"

// FORMATDESC: its members, its controls.
struct FORMATDESC::Msg {
    static const ::rt::Symbol& MSTSR() { return "MSTSR"_sym; }
    static const ::rt::Symbol& OFORMAT() { return "OFORMAT"_sym; }
};

struct FORMATDESC::Ctl {
    static const ::rt::Symbol& ODCMFMTSR() { return "ODCMFMTSR"_sym; }
    static const ::rt::Symbol& ODCMFMTTYPE() { return "ODCMFMTTYPE"_sym; }
    static const ::rt::Symbol& ODCMFMTDESC() { return "ODCMFMTDESC"_sym; }
    static const ::rt::Symbol& ODCSC_SERIES() { return "ODCSC_SERIES"_sym; }
    static const ::rt::Symbol& ODCSC_TYPE() { return "ODCSC_TYPE"_sym; }
    static const ::rt::Symbol& ODCSC_DESC() { return "ODCSC_DESC"_sym; }
};

// EFORMATDESCSLE: its members.
struct EFORMATDESCSLE::Msg {
    static const ::rt::Symbol& MFMTSR() { return "MFMTSR"_sym; }
    static const ::rt::Symbol& MPRNFMTSR() { return "MPRNFMTSR"_sym; }
    static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
    static const ::rt::Symbol& APPENDRECORD() { return "APPENDRECORD"_sym; }
};
