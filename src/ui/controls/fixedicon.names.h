// Written by cmake/declared_classes.py from src/ui/controls/fixedicon.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace ui {
class TBFIXEDICON;
}  // namespace ui

namespace names::ui {

// TBFIXEDICON: its members.
struct TBFIXEDICON {
    struct Msg {
        static const ::rt::Symbol& SETICON() { return "SETICON"_sym; }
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
struct rt::ClassNames<::ui::TBFIXEDICON> : ::names::ui::TBFIXEDICON {};
