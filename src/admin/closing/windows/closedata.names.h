// Written by cmake/declared_classes.py from src/admin/closing/windows/closedata.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace closing_windows {
class CLOSEDATA;
}  // namespace closing_windows

namespace names::closing_windows {

// CLOSEDATA: its members.
struct CLOSEDATA {
    struct Msg {
        static const ::rt::Symbol& OPARAMWIN() { return "OPARAMWIN"_sym; }
        static const ::rt::Symbol& MCLOSINGDATE() { return "MCLOSINGDATE"_sym; }
        static const ::rt::Symbol& LRECALCPRODBAL() { return "LRECALCPRODBAL"_sym; }
        static const ::rt::Symbol& MDISCONTINUED() { return "MDISCONTINUED"_sym; }
        static const ::rt::Symbol& MTRANSPKSLIP() { return "MTRANSPKSLIP"_sym; }
        static const ::rt::Symbol& MTRANSSTOCK() { return "MTRANSSTOCK"_sym; }
        static const ::rt::Symbol& MTRANSPRET() { return "MTRANSPRET"_sym; }
        static const ::rt::Symbol& MTRANSHOLD() { return "MTRANSHOLD"_sym; }
        static const ::rt::Symbol& MTRANSCRNOTE() { return "MTRANSCRNOTE"_sym; }
        static const ::rt::Symbol& MTIME() { return "MTIME"_sym; }
        static const ::rt::Symbol& OLDDIR() { return "OLDDIR"_sym; }
        static const ::rt::Symbol& NEWDIR() { return "NEWDIR"_sym; }
        static const ::rt::Symbol& PCOMP() { return "PCOMP"_sym; }
        static const ::rt::Symbol& LREINIT() { return "LREINIT"_sym; }
        static const ::rt::Symbol& MTRANSUNPAIDBILLS() { return "MTRANSUNPAIDBILLS"_sym; }
        static const ::rt::Symbol& MDELPACK() { return "MDELPACK"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& UPDATEPARAM() { return "UPDATEPARAM"_sym; }
        static const ::rt::Symbol& CLOSEFINANCIALYEAR() { return "CLOSEFINANCIALYEAR"_sym; }
        static const ::rt::Symbol& SHOWMSG() { return "SHOWMSG"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names::closing_windows

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::closing_windows::CLOSEDATA> : ::names::closing_windows::CLOSEDATA {};
