// Written by cmake/declared_classes.py from src/ui/dialogs/paramrow.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace ui {
class PARAMETERCONTROL;
}  // namespace ui

namespace names::ui {

// PARAMETERCONTROL: its members.
struct PARAMETERCONTROL {
    struct Msg {
        static const ::rt::Symbol& OWNER() { return "OWNER"_sym; }
        static const ::rt::Symbol& ROW() { return "ROW"_sym; }
        static const ::rt::Symbol& COL() { return "COL"_sym; }
        static const ::rt::Symbol& CAPTION() { return "CAPTION"_sym; }
        static const ::rt::Symbol& CAPTIONWIDTH() { return "CAPTIONWIDTH"_sym; }
        static const ::rt::Symbol& SYMFIELD() { return "SYMFIELD"_sym; }
        static const ::rt::Symbol& SYMFIELDWIDTH() { return "SYMFIELDWIDTH"_sym; }
        static const ::rt::Symbol& DEFAULTVAL() { return "DEFAULTVAL"_sym; }
        static const ::rt::Symbol& FIELDSPEC() { return "FIELDSPEC"_sym; }
        static const ::rt::Symbol& SYMCLASS() { return "SYMCLASS"_sym; }
        static const ::rt::Symbol& UEXTRA() { return "UEXTRA"_sym; }
        static const ::rt::Symbol& NEXTRALINES() { return "NEXTRALINES"_sym; }
        static const ::rt::Symbol& SYMACTUALCLASS() { return "SYMACTUALCLASS"_sym; }
        static const ::rt::Symbol& LASTROW() { return "LASTROW"_sym; }
        static const ::rt::Symbol& LASTCOL() { return "LASTCOL"_sym; }
        static const ::rt::Symbol& LINEHEIGHT() { return "LINEHEIGHT"_sym; }
        static const ::rt::Symbol& CHELPCONTEXT() { return "CHELPCONTEXT"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& FIXEDTEXT() { return "FIXEDTEXT"_sym; }
        static const ::rt::Symbol& SINGLELINEEDIT() { return "SINGLELINEEDIT"_sym; }
        static const ::rt::Symbol& COMBOBOX() { return "COMBOBOX"_sym; }
        static const ::rt::Symbol& CHECKBOX() { return "CHECKBOX"_sym; }
        static const ::rt::Symbol& PUSHBUTTON() { return "PUSHBUTTON"_sym; }
        static const ::rt::Symbol& GROUPBOX() { return "GROUPBOX"_sym; }
        static const ::rt::Symbol& BBROWSER() { return "BBROWSER"_sym; }
        static const ::rt::Symbol& RADIOBUTTONANDGROUP() { return "RADIOBUTTONANDGROUP"_sym; }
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
struct rt::ClassNames<::ui::PARAMETERCONTROL> : ::names::ui::PARAMETERCONTROL {};
