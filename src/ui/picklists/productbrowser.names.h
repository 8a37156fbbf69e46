// Written by cmake/declared_classes.py from src/ui/picklists/productbrowser.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "ui/picklists/productbrowser.h"

// PRODUCTBARRAYBROWSER: its members.
struct ui::PRODUCTBARRAYBROWSER::Msg {
    static const ::rt::Symbol& OPD_GPGENBARRAY() { return "OPD_GPGENBARRAY"_sym; }
    static const ::rt::Symbol& PDDTLTBL() { return "PDDTLTBL"_sym; }
    static const ::rt::Symbol& WITHBATCHBROWSER() { return "WITHBATCHBROWSER"_sym; }
    static const ::rt::Symbol& MITEM() { return "MITEM"_sym; }
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& ADDTOOLBAR() { return "ADDTOOLBAR"_sym; }
    static const ::rt::Symbol& KEYF11() { return "KEYF11"_sym; }
    static const ::rt::Symbol& KEYSHIFTF2() { return "KEYSHIFTF2"_sym; }
    static const ::rt::Symbol& KEYCTRLF9() { return "KEYCTRLF9"_sym; }
    static const ::rt::Symbol& TBPRINT() { return "TBPRINT"_sym; }
    static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
    static const ::rt::Symbol& KEYDOWN() { return "KEYDOWN"_sym; }
};
