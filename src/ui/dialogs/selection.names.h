// Written by cmake/declared_classes.py from src/ui/dialogs/selection.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "ui/dialogs/selection.h"

// MULTISELECTIONSERVER: its members.
struct ui::MULTISELECTIONSERVER::Msg {
    static const ::rt::Symbol& ARETURN() { return "ARETURN"_sym; }
    static const ::rt::Symbol& SELECTIONFLAG() { return "SELECTIONFLAG"_sym; }
};

// MULTISELECTIONBROWSER: its members.
struct ui::MULTISELECTIONBROWSER::Msg {
    static const ::rt::Symbol& ADISPLAY() { return "ADISPLAY"_sym; }
    static const ::rt::Symbol& ARETURN() { return "ARETURN"_sym; }
    static const ::rt::Symbol& LFIRECELLDOUBLECLICK() { return "LFIRECELLDOUBLECLICK"_sym; }
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& USEARRAY() { return "USEARRAY"_sym; }
    static const ::rt::Symbol& PBSELECT() { return "PBSELECT"_sym; }
    static const ::rt::Symbol& PBSELECTALL() { return "PBSELECTALL"_sym; }
    static const ::rt::Symbol& PBDESELECTALL() { return "PBDESELECTALL"_sym; }
    static const ::rt::Symbol& PBINVERTALL() { return "PBINVERTALL"_sym; }
    static const ::rt::Symbol& CELLDOUBLECLICK() { return "CELLDOUBLECLICK"_sym; }
    static const ::rt::Symbol& CURRENTRETURN() { return "CURRENTRETURN"_sym; }
    static const ::rt::Symbol& CURRENTDISPLAY() { return "CURRENTDISPLAY"_sym; }
    static const ::rt::Symbol& ISSELECTED() { return "ISSELECTED"_sym; }
    static const ::rt::Symbol& NTOTALREC() { return "NTOTALREC"_sym; }
    static const ::rt::Symbol& KEYDOWN() { return "KEYDOWN"_sym; }
    static const ::rt::Symbol& KEYUP() { return "KEYUP"_sym; }
    static const ::rt::Symbol& KEYCHAR() { return "KEYCHAR"_sym; }
    static const ::rt::Symbol& MOUSEBUTTONDOUBLECLICK() { return "MOUSEBUTTONDOUBLECLICK"_sym; }
};

// SELECTIONWINDOW: its members, its controls.
struct ui::SELECTIONWINDOW::Msg {
    static const ::rt::Symbol& LCEDIT() { return "LCEDIT"_sym; }
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& PBOK() { return "PBOK"_sym; }
    static const ::rt::Symbol& PBEXIT() { return "PBEXIT"_sym; }
    static const ::rt::Symbol& PBFIND() { return "PBFIND"_sym; }
    static const ::rt::Symbol& PBSELECT() { return "PBSELECT"_sym; }
    static const ::rt::Symbol& PBSELECTALL() { return "PBSELECTALL"_sym; }
    static const ::rt::Symbol& PBINVERTALL() { return "PBINVERTALL"_sym; }
    static const ::rt::Symbol& PBDESELECTALL() { return "PBDESELECTALL"_sym; }
    static const ::rt::Symbol& SEARCH() { return "SEARCH"_sym; }
    static const ::rt::Symbol& SEARCHOPEN() { return "SEARCHOPEN"_sym; }
    static const ::rt::Symbol& SEARCHCLOSE() { return "SEARCHCLOSE"_sym; }
    static const ::rt::Symbol& KEYDOWN() { return "KEYDOWN"_sym; }
    static const ::rt::Symbol& KEYUP() { return "KEYUP"_sym; }
    static const ::rt::Symbol& KEYCHAR() { return "KEYCHAR"_sym; }
};

struct ui::SELECTIONWINDOW::Ctl {
    static const ::rt::Symbol& ODCSELECTIONLIST() { return "ODCSELECTIONLIST"_sym; }
    static const ::rt::Symbol& OCCPBSELECTALL() { return "OCCPBSELECTALL"_sym; }
    static const ::rt::Symbol& OCCPBINVERTALL() { return "OCCPBINVERTALL"_sym; }
    static const ::rt::Symbol& OCCPBDESELECTALL() { return "OCCPBDESELECTALL"_sym; }
    static const ::rt::Symbol& OCCPBSELECT() { return "OCCPBSELECT"_sym; }
    static const ::rt::Symbol& OCCPBFIND() { return "OCCPBFIND"_sym; }
    static const ::rt::Symbol& OCCPBOK() { return "OCCPBOK"_sym; }
    static const ::rt::Symbol& OCCPBEXIT() { return "OCCPBEXIT"_sym; }
    static const ::rt::Symbol& ODCCOMMANDGROUP() { return "ODCCOMMANDGROUP"_sym; }
    static const ::rt::Symbol& OCCSEARCH() { return "OCCSEARCH"_sym; }
    static const ::rt::Symbol& ODCSEARCHFIELD() { return "ODCSEARCHFIELD"_sym; }
    static const ::rt::Symbol& ODCSEARCHCAPTION() { return "ODCSEARCHCAPTION"_sym; }
};

// SELECTIONWITHSELECTEDWINDOW: its members, its controls.
struct ui::SELECTIONWITHSELECTEDWINDOW::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& USEARRAY() { return "USEARRAY"_sym; }
    static const ::rt::Symbol& PBSELECT() { return "PBSELECT"_sym; }
    static const ::rt::Symbol& PBDESELECT() { return "PBDESELECT"_sym; }
    static const ::rt::Symbol& PBSELECTALL() { return "PBSELECTALL"_sym; }
    static const ::rt::Symbol& PBINVERTALL() { return "PBINVERTALL"_sym; }
    static const ::rt::Symbol& PBDESELECTALL() { return "PBDESELECTALL"_sym; }
    static const ::rt::Symbol& PBFIND() { return "PBFIND"_sym; }
    static const ::rt::Symbol& PBOK() { return "PBOK"_sym; }
    static const ::rt::Symbol& PBEXIT() { return "PBEXIT"_sym; }
    static const ::rt::Symbol& SEARCH() { return "SEARCH"_sym; }
    static const ::rt::Symbol& SEARCHOPEN() { return "SEARCHOPEN"_sym; }
    static const ::rt::Symbol& SEARCHCLOSE() { return "SEARCHCLOSE"_sym; }
    static const ::rt::Symbol& CELLDOUBLECLICK() { return "CELLDOUBLECLICK"_sym; }
    static const ::rt::Symbol& CONTROLFOCUSCHANGE() { return "CONTROLFOCUSCHANGE"_sym; }
    static const ::rt::Symbol& KEYDOWN() { return "KEYDOWN"_sym; }
    static const ::rt::Symbol& KEYUP() { return "KEYUP"_sym; }
    static const ::rt::Symbol& KEYCHAR() { return "KEYCHAR"_sym; }
};

struct ui::SELECTIONWITHSELECTEDWINDOW::Ctl {
    static const ::rt::Symbol& ODCSELECTIONLIST() { return "ODCSELECTIONLIST"_sym; }
    static const ::rt::Symbol& OCCPBSELECTALL() { return "OCCPBSELECTALL"_sym; }
    static const ::rt::Symbol& OCCPBINVERTALL() { return "OCCPBINVERTALL"_sym; }
    static const ::rt::Symbol& OCCPBDESELECTALL() { return "OCCPBDESELECTALL"_sym; }
    static const ::rt::Symbol& OCCPBSELECT() { return "OCCPBSELECT"_sym; }
    static const ::rt::Symbol& OCCPBFIND() { return "OCCPBFIND"_sym; }
    static const ::rt::Symbol& OCCPBOK() { return "OCCPBOK"_sym; }
    static const ::rt::Symbol& OCCPBEXIT() { return "OCCPBEXIT"_sym; }
    static const ::rt::Symbol& OCCSEARCH() { return "OCCSEARCH"_sym; }
    static const ::rt::Symbol& ODCSEARCHFIELD() { return "ODCSEARCHFIELD"_sym; }
    static const ::rt::Symbol& ODCSEARCHCAPTION() { return "ODCSEARCHCAPTION"_sym; }
    static const ::rt::Symbol& ODCSELECTEDLIST() { return "ODCSELECTEDLIST"_sym; }
    static const ::rt::Symbol& OCCPBDESELECT() { return "OCCPBDESELECT"_sym; }
};

// CHOICEBROWSER: its members.
struct ui::CHOICEBROWSER::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& USEARRAY() { return "USEARRAY"_sym; }
    static const ::rt::Symbol& PBSELECT() { return "PBSELECT"_sym; }
    static const ::rt::Symbol& CELLDOUBLECLICK() { return "CELLDOUBLECLICK"_sym; }
    static const ::rt::Symbol& CURRENTRETURN() { return "CURRENTRETURN"_sym; }
    static const ::rt::Symbol& CURRENTDISPLAY() { return "CURRENTDISPLAY"_sym; }
    static const ::rt::Symbol& KEYDOWN() { return "KEYDOWN"_sym; }
    static const ::rt::Symbol& KEYUP() { return "KEYUP"_sym; }
    static const ::rt::Symbol& MOUSEBUTTONDOUBLECLICK() { return "MOUSEBUTTONDOUBLECLICK"_sym; }
};

// CHOICEWINDOW: its members, its controls.
struct ui::CHOICEWINDOW::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& USEARRAY() { return "USEARRAY"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& PBSELECT() { return "PBSELECT"_sym; }
    static const ::rt::Symbol& CELLDOUBLECLICK() { return "CELLDOUBLECLICK"_sym; }
    static const ::rt::Symbol& NRETURN() { return "NRETURN"_sym; }
    static const ::rt::Symbol& KEYUP() { return "KEYUP"_sym; }
};

struct ui::CHOICEWINDOW::Ctl {
    static const ::rt::Symbol& ODCSELECTIONLIST() { return "ODCSELECTIONLIST"_sym; }
};
