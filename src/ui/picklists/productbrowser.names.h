// Written by cmake/declared_classes.py from src/ui/picklists/productbrowser.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace ui {
class PRODUCTBARRAYBROWSER;
}  // namespace ui

namespace names::ui {

// PRODUCTBARRAYBROWSER: its members.
struct PRODUCTBARRAYBROWSER {
    struct Msg {
        static const ::rt::Symbol& OPD_GPGENBARRAY() { return "OPD_GPGENBARRAY"_sym; }
        static const ::rt::Symbol& PDDTLTBL() { return "PDDTLTBL"_sym; }
        static const ::rt::Symbol& WITHBATCHBROWSER() { return "WITHBATCHBROWSER"_sym; }
        static const ::rt::Symbol& MITEM() { return "MITEM"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& ADDTOOLBAR() { return "ADDTOOLBAR"_sym; }
        static const ::rt::Symbol& KEYF11() { return "KEYF11"_sym; }
        static const ::rt::Symbol& KEYSHIFTF2() { return "KEYSHIFTF2"_sym; }
        static const ::rt::Symbol& KEYCTRLF9() { return "KEYCTRLF9"_sym; }
        static const ::rt::Symbol& TBPRINT() { return "TBPRINT"_sym; }
        static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
        static const ::rt::Symbol& KEYDOWN() { return "KEYDOWN"_sym; }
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
struct rt::ClassNames<::ui::PRODUCTBARRAYBROWSER> : ::names::ui::PRODUCTBARRAYBROWSER {};
