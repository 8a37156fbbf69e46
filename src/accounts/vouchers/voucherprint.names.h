// Written by cmake/declared_classes.py from src/accounts/vouchers/voucherprint.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class VOUCHERREPORT;

namespace names {

// VOUCHERREPORT: its members.
struct VOUCHERREPORT {
    struct Msg {
        static const ::rt::Symbol& MVSR() { return "MVSR"_sym; }
        static const ::rt::Symbol& PRINTRVNO() { return "PRINTRVNO"_sym; }
        static const ::rt::Symbol& MPRINTADJ() { return "MPRINTADJ"_sym; }
        static const ::rt::Symbol& MVTACISNO() { return "MVTACISNO"_sym; }
        static const ::rt::Symbol& MPRNPART() { return "MPRNPART"_sym; }
        static const ::rt::Symbol& MPRNEPART() { return "MPRNEPART"_sym; }
        static const ::rt::Symbol& MRVPROMPT() { return "MRVPROMPT"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& START() { return "START"_sym; }
        static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::VOUCHERREPORT> : ::names::VOUCHERREPORT {};
