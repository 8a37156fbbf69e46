// Written by cmake/declared_classes.py from src/transfer/windows/obrixretail.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace transfer {
class OBRIXLARKSPINDLE;
}  // namespace transfer

namespace names::transfer {

// OBRIXLARKSPINDLE: its members, its controls.
struct OBRIXLARKSPINDLE {
    struct Msg {
        static const ::rt::Symbol& STKCODE() { return "STKCODE"_sym; }
        static const ::rt::Symbol& LRURAL() { return "LRURAL"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& PBEXPORT() { return "PBEXPORT"_sym; }
        static const ::rt::Symbol& EXPORTSALES() { return "EXPORTSALES"_sym; }
        static const ::rt::Symbol& EXPORTSALESRURAL() { return "EXPORTSALESRURAL"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCODBCFRAME() { return "ODCODBCFRAME"_sym; }
        static const ::rt::Symbol& ODCSC_SOURCE() { return "ODCSC_SOURCE"_sym; }
        static const ::rt::Symbol& ODCODBCDATASOURCE() { return "ODCODBCDATASOURCE"_sym; }
        static const ::rt::Symbol& ODCSC_DATANAME() { return "ODCSC_DATANAME"_sym; }
        static const ::rt::Symbol& ODCODBCDATANAME() { return "ODCODBCDATANAME"_sym; }
        static const ::rt::Symbol& ODCSC_DATANAME1() { return "ODCSC_DATANAME1"_sym; }
        static const ::rt::Symbol& ODCMUSERNAME() { return "ODCMUSERNAME"_sym; }
        static const ::rt::Symbol& ODCSC_DATANAME2() { return "ODCSC_DATANAME2"_sym; }
        static const ::rt::Symbol& ODCMPASSWARD() { return "ODCMPASSWARD"_sym; }
        static const ::rt::Symbol& ODCSC_SOURCE1() { return "ODCSC_SOURCE1"_sym; }
        static const ::rt::Symbol& ODCMPATH() { return "ODCMPATH"_sym; }
        static const ::rt::Symbol& OCCPBSAVE() { return "OCCPBSAVE"_sym; }
        static const ::rt::Symbol& ODCMDATEFROMFX() { return "ODCMDATEFROMFX"_sym; }
        static const ::rt::Symbol& ODCMDATEFROM() { return "ODCMDATEFROM"_sym; }
        static const ::rt::Symbol& ODCMDATEUPTOFX() { return "ODCMDATEUPTOFX"_sym; }
        static const ::rt::Symbol& ODCMDATEUPTO() { return "ODCMDATEUPTO"_sym; }
        static const ::rt::Symbol& OCCPBEXPORT() { return "OCCPBEXPORT"_sym; }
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
struct rt::ClassNames<::transfer::OBRIXLARKSPINDLE> : ::names::transfer::OBRIXLARKSPINDLE {};
