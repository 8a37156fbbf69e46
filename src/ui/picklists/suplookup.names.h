// Written by cmake/declared_classes.py from src/ui/picklists/suplookup.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace ui {
class EPREFEREDSUPARRSLE;
class EPREFEREDSUPCDARRSLE;
class EPREFEREDSUPNAMEARRSLE;
}  // namespace ui

namespace names::ui {

// EPREFEREDSUPARRSLE: its members.
struct EPREFEREDSUPARRSLE {
    struct Msg {
        static const ::rt::Symbol& DISCMSTTBL() { return "DISCMSTTBL"_sym; }
        static const ::rt::Symbol& PGPCD() { return "PGPCD"_sym; }
        static const ::rt::Symbol& PSUPCD() { return "PSUPCD"_sym; }
        static const ::rt::Symbol& SETORDER() { return "SETORDER"_sym; }
        static const ::rt::Symbol& TBSEEK() { return "TBSEEK"_sym; }
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
        static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
        static const ::rt::Symbol& FILLSUPPLIERS() { return "FILLSUPPLIERS"_sym; }
        static const ::rt::Symbol& SERVERSEEK() { return "SERVERSEEK"_sym; }
        static const ::rt::Symbol& ORDERKEYVAL() { return "ORDERKEYVAL"_sym; }
        static const ::rt::Symbol& TAG() { return "TAG"_sym; }
        static const ::rt::Symbol& TBFILTER() { return "TBFILTER"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// EPREFEREDSUPCDARRSLE: its members.
struct EPREFEREDSUPCDARRSLE {
    struct Msg {
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// EPREFEREDSUPNAMEARRSLE: its members.
struct EPREFEREDSUPNAMEARRSLE {
    struct Msg {
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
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
struct rt::ClassNames<::ui::EPREFEREDSUPARRSLE> : ::names::ui::EPREFEREDSUPARRSLE {};
template <>
struct rt::ClassNames<::ui::EPREFEREDSUPCDARRSLE> : ::names::ui::EPREFEREDSUPCDARRSLE {};
template <>
struct rt::ClassNames<::ui::EPREFEREDSUPNAMEARRSLE> : ::names::ui::EPREFEREDSUPNAMEARRSLE {};
