// Written by cmake/declared_classes.py from src/exchange/windows/exportcsv.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace exchange_windows {
class EXPORTCSV;
}  // namespace exchange_windows

namespace names::exchange_windows {

// EXPORTCSV: its members, its controls.
struct EXPORTCSV {
    struct Msg {
        static const ::rt::Symbol& FMTOPT() { return "FMTOPT"_sym; }
        static const ::rt::Symbol& PBOK() { return "PBOK"_sym; }
        static const ::rt::Symbol& PBEXIT() { return "PBEXIT"_sym; }
        static const ::rt::Symbol& EXPORTPURCHASEORDER() { return "EXPORTPURCHASEORDER"_sym; }
        static const ::rt::Symbol& EXPORTPURCHASERETURN() { return "EXPORTPURCHASERETURN"_sym; }
        static const ::rt::Symbol& EXPORTTRANSFEROUT() { return "EXPORTTRANSFEROUT"_sym; }
        static const ::rt::Symbol& EXPORTTRANSFEROUTEXPIRY() { return "EXPORTTRANSFEROUTEXPIRY"_sym; }
        static const ::rt::Symbol& EXPORTWHOLESALEINVOICE() { return "EXPORTWHOLESALEINVOICE"_sym; }
        static const ::rt::Symbol& EXPORTRETAILINVOICE() { return "EXPORTRETAILINVOICE"_sym; }
        static const ::rt::Symbol& EXPORTPURCHASEINVOICE() { return "EXPORTPURCHASEINVOICE"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCMTRNNAME() { return "ODCMTRNNAME"_sym; }
        static const ::rt::Symbol& ODCINVSR() { return "ODCINVSR"_sym; }
        static const ::rt::Symbol& ODCINVNOFROM() { return "ODCINVNOFROM"_sym; }
        static const ::rt::Symbol& ODCINVNOUPTO() { return "ODCINVNOUPTO"_sym; }
        static const ::rt::Symbol& ODCPATH() { return "ODCPATH"_sym; }
        static const ::rt::Symbol& ODCMFMTOPT() { return "ODCMFMTOPT"_sym; }
        static const ::rt::Symbol& OCCMMRWLCSV() { return "OCCMMRWLCSV"_sym; }
        static const ::rt::Symbol& OCCMCSV() { return "OCCMCSV"_sym; }
        static const ::rt::Symbol& OCCPBOK() { return "OCCPBOK"_sym; }
        static const ::rt::Symbol& OCCPBEXIT() { return "OCCPBEXIT"_sym; }
        static const ::rt::Symbol& ODCFIXEDTEXT4() { return "ODCFIXEDTEXT4"_sym; }
        static const ::rt::Symbol& ODCFIXEDTEXT3() { return "ODCFIXEDTEXT3"_sym; }
        static const ::rt::Symbol& ODCFIXEDTEXT5() { return "ODCFIXEDTEXT5"_sym; }
        static const ::rt::Symbol& ODCFIXEDTEXT6() { return "ODCFIXEDTEXT6"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names::exchange_windows

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::exchange_windows::EXPORTCSV> : ::names::exchange_windows::EXPORTCSV {};
