// Written by cmake/declared_classes.py from src/app/topupload.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "app/topupload.h"
#include "platform/runtime/symbol.h"

// TOPUPLOAD: its members, its controls.
struct TOPUPLOAD::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& PBUPLOAD() { return "PBUPLOAD"_sym; }
    static const ::rt::Symbol& PBEXIT() { return "PBEXIT"_sym; }
};

struct TOPUPLOAD::Ctl {
    static const ::rt::Symbol& ODCMTOPLIST() { return "ODCMTOPLIST"_sym; }
    static const ::rt::Symbol& ODCFIXEDTEXT2() { return "ODCFIXEDTEXT2"_sym; }
    static const ::rt::Symbol& ODCFIXEDTEXT3() { return "ODCFIXEDTEXT3"_sym; }
    static const ::rt::Symbol& OCCPBUPLOAD() { return "OCCPBUPLOAD"_sym; }
    static const ::rt::Symbol& OCCPBEXIT() { return "OCCPBEXIT"_sym; }
};
