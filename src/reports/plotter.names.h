// Written by cmake/declared_classes.py from src/reports/plotter.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class TBPRINTER;

namespace names {

// TBPRINTER: its members.
struct TBPRINTER {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& START() { return "START"_sym; }
        static const ::rt::Symbol& DRAW() { return "DRAW"_sym; }
        static const ::rt::Symbol& TEXTPRINT() { return "TEXTPRINT"_sym; }
        static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
        static const ::rt::Symbol& SHOWPAPERINFO() { return "SHOWPAPERINFO"_sym; }
        static const ::rt::Symbol& IDLE() { return "IDLE"_sym; }
        static const ::rt::Symbol& DOTSPERINCHX() { return "DOTSPERINCHX"_sym; }
        static const ::rt::Symbol& DOTSPERINCHY() { return "DOTSPERINCHY"_sym; }
        static const ::rt::Symbol& MARGINLEFTDPI() { return "MARGINLEFTDPI"_sym; }
        static const ::rt::Symbol& MARGINTOPDPI() { return "MARGINTOPDPI"_sym; }
        static const ::rt::Symbol& PHYSWIDTHDPI() { return "PHYSWIDTHDPI"_sym; }
        static const ::rt::Symbol& PHYSHEIGHTDPI() { return "PHYSHEIGHTDPI"_sym; }
        static const ::rt::Symbol& PRINTAREAHORZDPI() { return "PRINTAREAHORZDPI"_sym; }
        static const ::rt::Symbol& PRINTAREAVERTDPI() { return "PRINTAREAVERTDPI"_sym; }
        static const ::rt::Symbol& MARGINRIGHTDPI() { return "MARGINRIGHTDPI"_sym; }
        static const ::rt::Symbol& MARGINBOTTOMDPI() { return "MARGINBOTTOMDPI"_sym; }
        static const ::rt::Symbol& PRINTAREAHORZINCH() { return "PRINTAREAHORZINCH"_sym; }
        static const ::rt::Symbol& PRINTAREAVERTINCH() { return "PRINTAREAVERTINCH"_sym; }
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
struct rt::ClassNames<::TBPRINTER> : ::names::TBPRINTER {};
