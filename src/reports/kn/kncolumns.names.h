// Written by cmake/declared_classes.py from src/reports/kn/kncolumns.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "reports/kn/kncolumns.h"

// TBREPORTPACKCOL: its members.
struct TBREPORTPACKCOL::Msg {
    static const ::rt::Symbol& CASELOT() { return "CASELOT"_sym; }
    static const ::rt::Symbol& BOXSIZE() { return "BOXSIZE"_sym; }
    static const ::rt::Symbol& STRIPSIZE() { return "STRIPSIZE"_sym; }
    static const ::rt::Symbol& REPORTINBOX() { return "REPORTINBOX"_sym; }
    static const ::rt::Symbol& TRANSFORM() { return "TRANSFORM"_sym; }
    static const ::rt::Symbol& VALUE() { return "VALUE"_sym; }
};

// TBREPORTQTYCOL: its members.
struct TBREPORTQTYCOL::Msg {
    static const ::rt::Symbol& ZEROASDESH() { return "ZEROASDESH"_sym; }
    static const ::rt::Symbol& REPORTINBOX() { return "REPORTINBOX"_sym; }
    static const ::rt::Symbol& PACKINGCOL() { return "PACKINGCOL"_sym; }
    static const ::rt::Symbol& BOXQTYPICT() { return "BOXQTYPICT"_sym; }
    static const ::rt::Symbol& LOOSEQTYPICT() { return "LOOSEQTYPICT"_sym; }
    static const ::rt::Symbol& TRANSFORM() { return "TRANSFORM"_sym; }
};

// TBREPORTRATECOL: its members.
struct TBREPORTRATECOL::Msg {
    static const ::rt::Symbol& BOXSIZE() { return "BOXSIZE"_sym; }
    static const ::rt::Symbol& REPORTINBOX() { return "REPORTINBOX"_sym; }
    static const ::rt::Symbol& PACKINGCOL() { return "PACKINGCOL"_sym; }
    static const ::rt::Symbol& TRANSFORM() { return "TRANSFORM"_sym; }
    static const ::rt::Symbol& VALUE() { return "VALUE"_sym; }
};
