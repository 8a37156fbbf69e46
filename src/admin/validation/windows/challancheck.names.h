// Written by cmake/declared_classes.py from src/admin/validation/windows/challancheck.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace validation_windows {
class CHLNSTCHECK;
}  // namespace validation_windows

namespace names::validation_windows {

// CHLNSTCHECK: its members.
struct CHLNSTCHECK {
    struct Msg {
        static const ::rt::Symbol& RECALCPENDINGCHALLAN() { return "RECALCPENDINGCHALLAN"_sym; }
        static const ::rt::Symbol& LUPDATEDTL() { return "LUPDATEDTL"_sym; }
        static const ::rt::Symbol& LUPDATEINV() { return "LUPDATEINV"_sym; }
        static const ::rt::Symbol& EXPOSE() { return "EXPOSE"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names::validation_windows

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::validation_windows::CHLNSTCHECK> : ::names::validation_windows::CHLNSTCHECK {};
