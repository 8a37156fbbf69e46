// Written by cmake/declared_classes.py from src/ui/controls/combo.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "ui/controls/combo.h"

// TBCOMBOBOX: its members.
struct ui::TBCOMBOBOX::Msg {
    static const ::rt::Symbol& FILLUSINGBLANK() { return "FILLUSINGBLANK"_sym; }
    static const ::rt::Symbol& FILLCONDITIONALY() { return "FILLCONDITIONALY"_sym; }
    static const ::rt::Symbol& SETDROPPEDWIDTH() { return "SETDROPPEDWIDTH"_sym; }
    static const ::rt::Symbol& ISDROPPED() { return "ISDROPPED"_sym; }
    static const ::rt::Symbol& SHOWDROPPED() { return "SHOWDROPPED"_sym; }
    static const ::rt::Symbol& TEXTLIMIT() { return "TEXTLIMIT"_sym; }
};
