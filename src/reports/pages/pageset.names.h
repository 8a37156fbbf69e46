// Written by cmake/declared_classes.py from src/reports/pages/pageset.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class TBREPORTPAGESET;

namespace names {

// TBREPORTPAGESET: its members.
struct TBREPORTPAGESET {
    struct Msg {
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

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::TBREPORTPAGESET> : ::names::TBREPORTPAGESET {};
