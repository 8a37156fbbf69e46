// Written by cmake/declared_classes.py from src/transfer/windows/retailpurchase.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace transfer {
class VRQLARKSPINDLEPURCHASE;
}  // namespace transfer

namespace names::transfer {

// VRQLARKSPINDLEPURCHASE: its members, its controls.
struct VRQLARKSPINDLEPURCHASE {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& PBOK() { return "PBOK"_sym; }
        static const ::rt::Symbol& EXPORTDATATOVRQ() { return "EXPORTDATATOVRQ"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCMOPTION() { return "ODCMOPTION"_sym; }
        static const ::rt::Symbol& OCCVIEWPURCHASEMASTERFILE() { return "OCCVIEWPURCHASEMASTERFILE"_sym; }
        static const ::rt::Symbol& OCCTRANSFERPURCHASEFILES() { return "OCCTRANSFERPURCHASEFILES"_sym; }
        static const ::rt::Symbol& OCCPBOK() { return "OCCPBOK"_sym; }
        static const ::rt::Symbol& OCCPBEXIT() { return "OCCPBEXIT"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names::transfer

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::transfer::VRQLARKSPINDLEPURCHASE> : ::names::transfer::VRQLARKSPINDLEPURCHASE {};
