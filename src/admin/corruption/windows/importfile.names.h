// Written by cmake/declared_classes.py from src/admin/corruption/windows/importfile.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace corruption_windows {
class IMPORTFILEWIN;
}  // namespace corruption_windows

namespace names::corruption_windows {

// IMPORTFILEWIN: its members, its controls.
struct IMPORTFILEWIN {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& OCCPBEXIT() { return "OCCPBEXIT"_sym; }
        static const ::rt::Symbol& OCCPBCOPY() { return "OCCPBCOPY"_sym; }
        static const ::rt::Symbol& ODCSPATH() { return "ODCSPATH"_sym; }
        static const ::rt::Symbol& ODCFIXEDTEXT6() { return "ODCFIXEDTEXT6"_sym; }
        static const ::rt::Symbol& ODCDPATH() { return "ODCDPATH"_sym; }
        static const ::rt::Symbol& ODCFIXEDTEXT7() { return "ODCFIXEDTEXT7"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names::corruption_windows

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::corruption_windows::IMPORTFILEWIN> : ::names::corruption_windows::IMPORTFILEWIN {};
