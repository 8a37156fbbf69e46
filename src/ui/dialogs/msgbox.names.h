// Written by cmake/declared_classes.py from src/ui/dialogs/msgbox.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "ui/dialogs/msgbox.h"

// DLGTEXTBOX: its members, its controls.
struct ui::DLGTEXTBOX::Msg {
    static const ::rt::Symbol& NSTYLE() { return "NSTYLE"_sym; }
    static const ::rt::Symbol& RTNVAL() { return "RTNVAL"_sym; }
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& CHANGESIZE() { return "CHANGESIZE"_sym; }
    static const ::rt::Symbol& SHOWINCENTER() { return "SHOWINCENTER"_sym; }
    static const ::rt::Symbol& PBYES() { return "PBYES"_sym; }
    static const ::rt::Symbol& PBNO() { return "PBNO"_sym; }
    static const ::rt::Symbol& KEYUP() { return "KEYUP"_sym; }
    static const ::rt::Symbol& MESSAGE() { return "MESSAGE"_sym; }
};

struct ui::DLGTEXTBOX::Ctl {
    static const ::rt::Symbol& ODCCTEXT() { return "ODCCTEXT"_sym; }
    static const ::rt::Symbol& OCCPBYES() { return "OCCPBYES"_sym; }
    static const ::rt::Symbol& OCCPBNO() { return "OCCPBNO"_sym; }
    static const ::rt::Symbol& ODCICON() { return "ODCICON"_sym; }
};

// TBYESNOBOX: its members.
struct ui::TBYESNOBOX::Msg {
    static const ::rt::Symbol& YESCAPTION() { return "YESCAPTION"_sym; }
    static const ::rt::Symbol& NOCAPTION() { return "NOCAPTION"_sym; }
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& CHANGESIZE() { return "CHANGESIZE"_sym; }
};

// TBOKCANCELBOX: its members.
struct ui::TBOKCANCELBOX::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
};

// TBRETRYCANCELBOX: its members.
struct ui::TBRETRYCANCELBOX::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
};

// TBWARNINGBOX: its members.
struct ui::TBWARNINGBOX::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
};

// TBINFOBOX: its members.
struct ui::TBINFOBOX::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
};

// TBERRORBOX: its members.
struct ui::TBERRORBOX::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
};

// TBLOGERRORBOX: its members.
struct ui::TBLOGERRORBOX::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
};

// TBMESSAGEBOX: its members.
struct ui::TBMESSAGEBOX::Msg {
    static const ::rt::Symbol& TIMER() { return "TIMER"_sym; }
};

// QUESTIONBOX: its members.
struct ui::QUESTIONBOX::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
};
