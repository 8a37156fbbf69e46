// Written by cmake/declared_classes.py from src/trade/windows/validation/balvalid.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace trade_windows {
class BALVALID;
}  // namespace trade_windows

namespace names::trade_windows {

// BALVALID: its members.
struct BALVALID {
    struct Msg {
        static const ::rt::Symbol& OPARAMWIN() { return "OPARAMWIN"_sym; }
        static const ::rt::Symbol& LCHECKBHNO() { return "LCHECKBHNO"_sym; }
        static const ::rt::Symbol& LVALIDATEBAL() { return "LVALIDATEBAL"_sym; }
        static const ::rt::Symbol& LVALIDATEEXBAL() { return "LVALIDATEEXBAL"_sym; }
        static const ::rt::Symbol& LCHECKDUPLICATEBH() { return "LCHECKDUPLICATEBH"_sym; }
        static const ::rt::Symbol& LCHECKDATES() { return "LCHECKDATES"_sym; }
        static const ::rt::Symbol& LREPOSTCRNOTE() { return "LREPOSTCRNOTE"_sym; }
        static const ::rt::Symbol& ASKQUESTION() { return "ASKQUESTION"_sym; }
        static const ::rt::Symbol& LLOCATIONWISE() { return "LLOCATIONWISE"_sym; }
        static const ::rt::Symbol& SSYN() { return "SSYN"_sym; }
        static const ::rt::Symbol& MSGCONTROL() { return "MSGCONTROL"_sym; }
        static const ::rt::Symbol& PRODTBL() { return "PRODTBL"_sym; }
        static const ::rt::Symbol& BATCHTBL() { return "BATCHTBL"_sym; }
        static const ::rt::Symbol& EXBATCHTBL() { return "EXBATCHTBL"_sym; }
        static const ::rt::Symbol& STOCKTBL() { return "STOCKTBL"_sym; }
        static const ::rt::Symbol& EXBATCHTBL1() { return "EXBATCHTBL1"_sym; }
        static const ::rt::Symbol& BATCHTBL1() { return "BATCHTBL1"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& UPDATEPARAM() { return "UPDATEPARAM"_sym; }
        static const ::rt::Symbol& SHOWMSG() { return "SHOWMSG"_sym; }
        static const ::rt::Symbol& CHECKBHNO() { return "CHECKBHNO"_sym; }
        static const ::rt::Symbol& REPOSTCRNOTE() { return "REPOSTCRNOTE"_sym; }
        static const ::rt::Symbol& CHECKDATES() { return "CHECKDATES"_sym; }
        static const ::rt::Symbol& VALIDATEEXBALANCES() { return "VALIDATEEXBALANCES"_sym; }
        static const ::rt::Symbol& CHECKBHNOOFCURREC() { return "CHECKBHNOOFCURREC"_sym; }
        static const ::rt::Symbol& CHECKDUPLICATEBH() { return "CHECKDUPLICATEBH"_sym; }
        static const ::rt::Symbol& VALIDATEBALANCES() { return "VALIDATEBALANCES"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names::trade_windows

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::trade_windows::BALVALID> : ::names::trade_windows::BALVALID {};
