// Written by cmake/declared_classes.py from src/formats/windows/formatconvert.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "formats/windows/formatconvert.h"
#include "platform/runtime/symbol.h"

// FORMATCONVERTWINDOW: its members, its controls.
struct formats_windows::FORMATCONVERTWINDOW::Msg {
    static const ::rt::Symbol& MREPLSTRARR() { return "MREPLSTRARR"_sym; }
    static const ::rt::Symbol& MDATA() { return "MDATA"_sym; }
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& CONVERTFILE() { return "CONVERTFILE"_sym; }
    static const ::rt::Symbol& GETFIELDSARRAYOFSERVER() { return "GETFIELDSARRAYOFSERVER"_sym; }
    static const ::rt::Symbol& STRTRAN() { return "STRTRAN"_sym; }
    static const ::rt::Symbol& GETFONTARRAY() { return "GETFONTARRAY"_sym; }
    static const ::rt::Symbol& GETBARARRAY() { return "GETBARARRAY"_sym; }
    static const ::rt::Symbol& GETCOMMANARRAY() { return "GETCOMMANARRAY"_sym; }
    static const ::rt::Symbol& GETOTHERARRAY() { return "GETOTHERARRAY"_sym; }
    static const ::rt::Symbol& SEEKTRAN() { return "SEEKTRAN"_sym; }
    static const ::rt::Symbol& GETWINFMTARRAY() { return "GETWINFMTARRAY"_sym; }
    static const ::rt::Symbol& GETFIELDSARRAY() { return "GETFIELDSARRAY"_sym; }
    static const ::rt::Symbol& GETEXTRAARRAY() { return "GETEXTRAARRAY"_sym; }
};

struct formats_windows::FORMATCONVERTWINDOW::Ctl {
    static const ::rt::Symbol& ODCSC_DOSFILE() { return "ODCSC_DOSFILE"_sym; }
    static const ::rt::Symbol& ODCMDOSFILE() { return "ODCMDOSFILE"_sym; }
    static const ::rt::Symbol& ODCSC_NEWFILE() { return "ODCSC_NEWFILE"_sym; }
    static const ::rt::Symbol& ODCMNEWFILE() { return "ODCMNEWFILE"_sym; }
    static const ::rt::Symbol& OCCCONVERTFILE() { return "OCCCONVERTFILE"_sym; }
    static const ::rt::Symbol& OCCDESTROY() { return "OCCDESTROY"_sym; }
};
