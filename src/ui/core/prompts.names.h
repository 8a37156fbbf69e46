// Written by cmake/declared_classes.py from src/ui/core/prompts.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "ui/core/prompts.h"

// FILEOPENDIALOG: its members.
struct ui::FILEOPENDIALOG::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
};

// FILESAVEDIALOG: its members.
struct ui::FILESAVEDIALOG::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
};

// SELECTCOMPANY: its members.
struct ui::SELECTCOMPANY::Msg {
    static const ::rt::Symbol& MCOISNO() { return "MCOISNO"_sym; }
    static const ::rt::Symbol& LALLOWBLANK() { return "LALLOWBLANK"_sym; }
    static const ::rt::Symbol& CBCOND() { return "CBCOND"_sym; }
    static const ::rt::Symbol& OPARAMWINDOW() { return "OPARAMWINDOW"_sym; }
    static const ::rt::Symbol& OCOMPANY() { return "OCOMPANY"_sym; }
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& UPDATEPARAM() { return "UPDATEPARAM"_sym; }
    static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
};

// DATERANGEWINDOW: its members.
struct ui::DATERANGEWINDOW::Msg {
    static const ::rt::Symbol& DATEFROM() { return "DATEFROM"_sym; }
    static const ::rt::Symbol& DATEUPTO() { return "DATEUPTO"_sym; }
    static const ::rt::Symbol& UPDATEPARAM() { return "UPDATEPARAM"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
};
