// Written by cmake/declared_classes.py from src/ui/picklists/masterlookups.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace ui {
class CPRODUCTBROWSER;
}  // namespace ui

namespace names::ui {

// CPRODUCTBROWSER: its members.
struct CPRODUCTBROWSER {
    struct Msg {
        static const ::rt::Symbol& OPD1_GPGEN() { return "OPD1_GPGEN"_sym; }
        static const ::rt::Symbol& PDDTLTBL() { return "PDDTLTBL"_sym; }
        static const ::rt::Symbol& WITHBATCHBROWSER() { return "WITHBATCHBROWSER"_sym; }
        static const ::rt::Symbol& MITEM() { return "MITEM"_sym; }
        static const ::rt::Symbol& ODCMPARTYCODE() { return "ODCMPARTYCODE"_sym; }
        static const ::rt::Symbol& CUSTFLAG() { return "CUSTFLAG"_sym; }
        static const ::rt::Symbol& PDDTL() { return "PDDTL"_sym; }
        static const ::rt::Symbol& HOPDLIST() { return "HOPDLIST"_sym; }
        static const ::rt::Symbol& GROUPTBL() { return "GROUPTBL"_sym; }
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
struct rt::ClassNames<::ui::CPRODUCTBROWSER> : ::names::ui::CPRODUCTBROWSER {};
