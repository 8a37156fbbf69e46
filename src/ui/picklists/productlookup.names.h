// Written by cmake/declared_classes.py from src/ui/picklists/productlookup.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "ui/picklists/productlookup.h"

// EPRODUCTNAMEBARRAYSLE: its members.
struct ui::EPRODUCTNAMEBARRAYSLE::Msg {
    static const ::rt::Symbol& BATCHTBL() { return "BATCHTBL"_sym; }
    static const ::rt::Symbol& MBHNOOFLOT() { return "MBHNOOFLOT"_sym; }
    static const ::rt::Symbol& LPDNAMEBYLOTNO() { return "LPDNAMEBYLOTNO"_sym; }
    static const ::rt::Symbol& CLOTNO() { return "CLOTNO"_sym; }
    static const ::rt::Symbol& PLOTNO() { return "PLOTNO"_sym; }
    static const ::rt::Symbol& MPDNAMELOT() { return "MPDNAMELOT"_sym; }
    static const ::rt::Symbol& PRODTBL1() { return "PRODTBL1"_sym; }
    static const ::rt::Symbol& OPDARRSERVER() { return "OPDARRSERVER"_sym; }
    static const ::rt::Symbol& GROUPTBL() { return "GROUPTBL"_sym; }
    static const ::rt::Symbol& GENMSTTBL() { return "GENMSTTBL"_sym; }
    static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
    static const ::rt::Symbol& GETDATA() { return "GETDATA"_sym; }
    static const ::rt::Symbol& SERVERSEEK() { return "SERVERSEEK"_sym; }
    static const ::rt::Symbol& VALIDLOTNO() { return "VALIDLOTNO"_sym; }
    static const ::rt::Symbol& ISSAMEBARCODE() { return "ISSAMEBARCODE"_sym; }
    static const ::rt::Symbol& ISBARCODEOK() { return "ISBARCODEOK"_sym; }
    static const ::rt::Symbol& CHECKNEXTBARCODE() { return "CHECKNEXTBARCODE"_sym; }
    static const ::rt::Symbol& SLEVALIDATION() { return "SLEVALIDATION"_sym; }
    static const ::rt::Symbol& RETURNVALUE() { return "RETURNVALUE"_sym; }
};
