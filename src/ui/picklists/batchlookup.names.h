// Written by cmake/declared_classes.py from src/ui/picklists/batchlookup.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace ui {
class EBATCHARRPXSLE;
}  // namespace ui

namespace names::ui {

// EBATCHARRPXSLE: its members.
struct EBATCHARRPXSLE {
    struct Msg {
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
        static const ::rt::Symbol& SETORDER() { return "SETORDER"_sym; }
        static const ::rt::Symbol& CLEARBATCHES() { return "CLEARBATCHES"_sym; }
        static const ::rt::Symbol& OPEN() { return "OPEN"_sym; }
        static const ::rt::Symbol& CREATETABLE() { return "CREATETABLE"_sym; }
        static const ::rt::Symbol& OPENTABLE() { return "OPENTABLE"_sym; }
        static const ::rt::Symbol& TBSEEK() { return "TBSEEK"_sym; }
        static const ::rt::Symbol& SETCOLORFORROW() { return "SETCOLORFORROW"_sym; }
        static const ::rt::Symbol& SERVERSEEK() { return "SERVERSEEK"_sym; }
        static const ::rt::Symbol& FILLBATCHES() { return "FILLBATCHES"_sym; }
        static const ::rt::Symbol& ORDERKEYVAL() { return "ORDERKEYVAL"_sym; }
        static const ::rt::Symbol& TAG() { return "TAG"_sym; }
        static const ::rt::Symbol& TBFILTER() { return "TBFILTER"_sym; }
        static const ::rt::Symbol& PDCD() { return "PDCD"_sym; }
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
struct rt::ClassNames<::ui::EBATCHARRPXSLE> : ::names::ui::EBATCHARRPXSLE {};
