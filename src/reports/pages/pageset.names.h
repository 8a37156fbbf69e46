// Written by cmake/declared_classes.py from src/reports/pages/pageset.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "reports/pages/pageset.h"

// TBREPORTPAGESET: its members.
struct TBREPORTPAGESET::Msg {
    static const ::rt::Symbol& OREPORT() { return "OREPORT"_sym; }
    static const ::rt::Symbol& OCURRENTPAGE() { return "OCURRENTPAGE"_sym; }
    static const ::rt::Symbol& TOTALPAGE() { return "TOTALPAGE"_sym; }
    static const ::rt::Symbol& AFONTNAMELIST() { return "AFONTNAMELIST"_sym; }
    static const ::rt::Symbol& OTMPTEXTLINE() { return "OTMPTEXTLINE"_sym; }
    static const ::rt::Symbol& OTMPTEXTBLOCK() { return "OTMPTEXTBLOCK"_sym; }
    static const ::rt::Symbol& OTMPHZLINE() { return "OTMPHZLINE"_sym; }
    static const ::rt::Symbol& OTMPVSPACE() { return "OTMPVSPACE"_sym; }
    static const ::rt::Symbol& OTMPBITMAP() { return "OTMPBITMAP"_sym; }
    static const ::rt::Symbol& OTMPIMAGE() { return "OTMPIMAGE"_sym; }
    static const ::rt::Symbol& OTMPGRIDLINE() { return "OTMPGRIDLINE"_sym; }
    static const ::rt::Symbol& CURRENTPAGENO() { return "CURRENTPAGENO"_sym; }
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& REINIT() { return "REINIT"_sym; }
    static const ::rt::Symbol& PTRHANDLE() { return "PTRHANDLE"_sym; }
    static const ::rt::Symbol& ASSIGNFONTS() { return "ASSIGNFONTS"_sym; }
    static const ::rt::Symbol& _FCREATEINSTANCE() { return "_FCREATEINSTANCE"_sym; }
    static const ::rt::Symbol& _FFILLFONTNAMES() { return "_FFILLFONTNAMES"_sym; }
    static const ::rt::Symbol& _FFILLPAGENOPOS() { return "_FFILLPAGENOPOS"_sym; }
    static const ::rt::Symbol& _FPAGENOTAG() { return "_FPAGENOTAG"_sym; }
    static const ::rt::Symbol& _FSEEKPAGENO() { return "_FSEEKPAGENO"_sym; }
    static const ::rt::Symbol& _FWRITECLASSNAME() { return "_FWRITECLASSNAME"_sym; }
    static const ::rt::Symbol& _FWRITEFONTNAMES() { return "_FWRITEFONTNAMES"_sym; }
    static const ::rt::Symbol& _FWRITELINE() { return "_FWRITELINE"_sym; }
    static const ::rt::Symbol& _FWRITEPAGENO() { return "_FWRITEPAGENO"_sym; }
    static const ::rt::Symbol& _FWRITEVARS() { return "_FWRITEVARS"_sym; }
    static const ::rt::Symbol& CREATETEMPOBJECT() { return "CREATETEMPOBJECT"_sym; }
    static const ::rt::Symbol& _FREADONEPAGE() { return "_FREADONEPAGE"_sym; }
    static const ::rt::Symbol& ADDPAGE() { return "ADDPAGE"_sym; }
    static const ::rt::Symbol& _FEVALLINE() { return "_FEVALLINE"_sym; }
    static const ::rt::Symbol& ADDIMAGE() { return "ADDIMAGE"_sym; }
    static const ::rt::Symbol& ADDGRIDLINE() { return "ADDGRIDLINE"_sym; }
    static const ::rt::Symbol& ADDLINE() { return "ADDLINE"_sym; }
    static const ::rt::Symbol& ADDBITMAP() { return "ADDBITMAP"_sym; }
    static const ::rt::Symbol& PAGEFILEFAILED() { return "PAGEFILEFAILED"_sym; }
};
