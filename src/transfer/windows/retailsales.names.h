// Written by cmake/declared_classes.py from src/transfer/windows/retailsales.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace transfer {
class VRQLARKSPINDLE;
}  // namespace transfer

namespace names::transfer {

// VRQLARKSPINDLE: its members, its controls.
struct VRQLARKSPINDLE {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& PBOK() { return "PBOK"_sym; }
        static const ::rt::Symbol& EXPORTDATATOVRQ() { return "EXPORTDATATOVRQ"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCMOPTION() { return "ODCMOPTION"_sym; }
        static const ::rt::Symbol& OCCVRQEXPORTSALESFILES() { return "OCCVRQEXPORTSALESFILES"_sym; }
        static const ::rt::Symbol& OCCVIEWSALESTRANSFILE() { return "OCCVIEWSALESTRANSFILE"_sym; }
        static const ::rt::Symbol& OCCVIEWSALESPRODFILE() { return "OCCVIEWSALESPRODFILE"_sym; }
        static const ::rt::Symbol& OCCVIEWSALESCUSTFILE() { return "OCCVIEWSALESCUSTFILE"_sym; }
        static const ::rt::Symbol& OCCTRANSFERSALESFILES() { return "OCCTRANSFERSALESFILES"_sym; }
        static const ::rt::Symbol& ODCMTRANSFEROPTION() { return "ODCMTRANSFEROPTION"_sym; }
        static const ::rt::Symbol& ODCMDATEFROM() { return "ODCMDATEFROM"_sym; }
        static const ::rt::Symbol& ODCTRANSFRQTY() { return "ODCTRANSFRQTY"_sym; }
        static const ::rt::Symbol& ODCTRANSDISC() { return "ODCTRANSDISC"_sym; }
        static const ::rt::Symbol& ODCTRANSADDR() { return "ODCTRANSADDR"_sym; }
        static const ::rt::Symbol& ODCTRANSTEL() { return "ODCTRANSTEL"_sym; }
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
struct rt::ClassNames<::transfer::VRQLARKSPINDLE> : ::names::transfer::VRQLARKSPINDLE {};
