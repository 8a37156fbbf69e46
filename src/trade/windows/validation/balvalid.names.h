// Written by cmake/declared_classes.py from src/trade/windows/validation/balvalid.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "trade/windows/validation/balvalid.h"

// BALVALID: its members.
struct trade_windows::BALVALID::Msg {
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
