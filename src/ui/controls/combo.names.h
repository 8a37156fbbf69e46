// Written by cmake/declared_classes.py from src/ui/controls/combo.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace ui {
class TBCOMBOBOX;
}  // namespace ui

namespace names::ui {

// TBCOMBOBOX: its members.
struct TBCOMBOBOX {
    struct Msg {
        static const ::rt::Symbol& FILLUSINGBLANK() { return "FILLUSINGBLANK"_sym; }
        static const ::rt::Symbol& FILLCONDITIONALY() { return "FILLCONDITIONALY"_sym; }
        static const ::rt::Symbol& SETDROPPEDWIDTH() { return "SETDROPPEDWIDTH"_sym; }
        static const ::rt::Symbol& ISDROPPED() { return "ISDROPPED"_sym; }
        static const ::rt::Symbol& SHOWDROPPED() { return "SHOWDROPPED"_sym; }
        static const ::rt::Symbol& TEXTLIMIT() { return "TEXTLIMIT"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names::ui

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::ui::TBCOMBOBOX> : ::names::ui::TBCOMBOBOX {};
