// Written by cmake/declared_classes.py from src/designer/windows/report/fieldsdetail.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "designer/windows/report/fieldsdetail.h"
#include "platform/runtime/symbol.h"

// FIELDSDETAILWINDOW: its members, its controls.
struct FIELDSDETAILWINDOW::Msg {
    static const ::rt::Symbol& PSNO() { return "PSNO"_sym; }
    static const ::rt::Symbol& PBCODEBLOCK() { return "PBCODEBLOCK"_sym; }
};

struct FIELDSDETAILWINDOW::Ctl {
    static const ::rt::Symbol& ODCTXTSNO() { return "ODCTXTSNO"_sym; }
    static const ::rt::Symbol& ODCSNO() { return "ODCSNO"_sym; }
    static const ::rt::Symbol& ODCTXTTYPE() { return "ODCTXTTYPE"_sym; }
    static const ::rt::Symbol& ODCTYPE() { return "ODCTYPE"_sym; }
    static const ::rt::Symbol& ODCTXTFIELDNAME() { return "ODCTXTFIELDNAME"_sym; }
    static const ::rt::Symbol& ODCFIELDNAME() { return "ODCFIELDNAME"_sym; }
    static const ::rt::Symbol& ODCTXTCAPTION() { return "ODCTXTCAPTION"_sym; }
    static const ::rt::Symbol& ODCCAPTION() { return "ODCCAPTION"_sym; }
    static const ::rt::Symbol& ODCFIXEDTEXT5() { return "ODCFIXEDTEXT5"_sym; }
    static const ::rt::Symbol& ODCFIELDTYPE() { return "ODCFIELDTYPE"_sym; }
    static const ::rt::Symbol& ODCTXTWIDTH() { return "ODCTXTWIDTH"_sym; }
    static const ::rt::Symbol& ODCWIDTH() { return "ODCWIDTH"_sym; }
    static const ::rt::Symbol& ODCFIXEDTEXT6() { return "ODCFIXEDTEXT6"_sym; }
    static const ::rt::Symbol& ODCDECIMALS() { return "ODCDECIMALS"_sym; }
    static const ::rt::Symbol& ODCTXTEXTRASPACE() { return "ODCTXTEXTRASPACE"_sym; }
    static const ::rt::Symbol& ODCEXTRASPACE() { return "ODCEXTRASPACE"_sym; }
    static const ::rt::Symbol& ODCFIXEDTEXT9() { return "ODCFIXEDTEXT9"_sym; }
    static const ::rt::Symbol& ODCALIGNMENT() { return "ODCALIGNMENT"_sym; }
    static const ::rt::Symbol& OCCPBCODEBLOCK() { return "OCCPBCODEBLOCK"_sym; }
    static const ::rt::Symbol& ODCTXTPICTBLOCK() { return "ODCTXTPICTBLOCK"_sym; }
    static const ::rt::Symbol& ODCPICTBLOCK() { return "ODCPICTBLOCK"_sym; }
    static const ::rt::Symbol& ODCTXTVALBLOCK() { return "ODCTXTVALBLOCK"_sym; }
    static const ::rt::Symbol& ODCVALBLOCK() { return "ODCVALBLOCK"_sym; }
    static const ::rt::Symbol& ODCFIXEDTEXT8() { return "ODCFIXEDTEXT8"_sym; }
    static const ::rt::Symbol& ODCPRINT() { return "ODCPRINT"_sym; }
    static const ::rt::Symbol& ODCTXTSHOWINGR() { return "ODCTXTSHOWINGR"_sym; }
    static const ::rt::Symbol& ODCSHOWINGR() { return "ODCSHOWINGR"_sym; }
    static const ::rt::Symbol& ODCTXTSYMTBCOL() { return "ODCTXTSYMTBCOL"_sym; }
    static const ::rt::Symbol& ODCSYMTBCOL() { return "ODCSYMTBCOL"_sym; }
    static const ::rt::Symbol& ODCPRINTTOTAL() { return "ODCPRINTTOTAL"_sym; }
    static const ::rt::Symbol& ODCDRAWBAR() { return "ODCDRAWBAR"_sym; }
};
