// Written by cmake/declared_classes.py from src/settings/pages/sysparamdlg.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "settings/pages/sysparamdlg.h"

// DEFFASTCONSTWINDOW: its members, its controls.
struct settings_pages::DEFFASTCONSTWINDOW::Msg {
    static const ::rt::Symbol& OTPVIZOROZAVIZORUZ() { return "OTPVIZOROZAVIZORUZ"_sym; }
    static const ::rt::Symbol& OTPSYSCONSTPRINTERTAB() { return "OTPSYSCONSTPRINTERTAB"_sym; }
    static const ::rt::Symbol& OTPSYSCONSTCOLORTAB() { return "OTPSYSCONSTCOLORTAB"_sym; }
    static const ::rt::Symbol& OTPSYSCONSTTHIRDTAB() { return "OTPSYSCONSTTHIRDTAB"_sym; }
    static const ::rt::Symbol& UPDATEFASTCONST() { return "UPDATEFASTCONST"_sym; }
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& SYSTEMPARAMOK() { return "SYSTEMPARAMOK"_sym; }
};

struct settings_pages::DEFFASTCONSTWINDOW::Ctl {
    static const ::rt::Symbol& ODCSYSCONSTTAB() { return "ODCSYSCONSTTAB"_sym; }
    static const ::rt::Symbol& OCCSYSTEMPARAMOK() { return "OCCSYSTEMPARAMOK"_sym; }
    static const ::rt::Symbol& OCCDESTROY() { return "OCCDESTROY"_sym; }
    static const ::rt::Symbol& OCCUPDATEFASTCONST() { return "OCCUPDATEFASTCONST"_sym; }
};
