// Written by cmake/declared_classes.py from src/reports/plotter.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "reports/plotter.h"

// TBPRINTER: its members.
struct TBPRINTER::Msg {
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
