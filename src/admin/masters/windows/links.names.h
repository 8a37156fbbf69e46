// Written by cmake/declared_classes.py from src/admin/masters/windows/links.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "admin/masters/windows/links.h"
#include "platform/runtime/symbol.h"

// EXCUSTLIST: its members.
struct EXCUSTLIST::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
};

// EXSUPLIST: its members.
struct EXSUPLIST::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
};

// CHANGECUCODEBROWSER: its members.
struct CHANGECUCODEBROWSER::Msg {
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& TBEXIT() { return "TBEXIT"_sym; }
    static const ::rt::Symbol& OPIIMPORT() { return "OPIIMPORT"_sym; }
};

// CHANGESUCODEBROWSER: its members.
struct CHANGESUCODEBROWSER::Msg {
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& TBEXIT() { return "TBEXIT"_sym; }
    static const ::rt::Symbol& OPIIMPORT() { return "OPIIMPORT"_sym; }
};

// CULINKBROWSER: its members.
struct CULINKBROWSER::Msg {
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& TBREMOVE() { return "TBREMOVE"_sym; }
};

// SULINKBROWSER: its members.
struct SULINKBROWSER::Msg {
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& TBREMOVE() { return "TBREMOVE"_sym; }
};

// CHANGECUCODEWINDOW: its members, its controls.
struct CHANGECUCODEWINDOW::Msg {
    static const ::rt::Symbol& TBSLEVALID_MNEWCUCD() { return "TBSLEVALID_MNEWCUCD"_sym; }
    static const ::rt::Symbol& TBSLEVALID_MNEWCUNAME() { return "TBSLEVALID_MNEWCUNAME"_sym; }
};

struct CHANGECUCODEWINDOW::Ctl {
    static const ::rt::Symbol& ODCMNEWCUCD() { return "ODCMNEWCUCD"_sym; }
    static const ::rt::Symbol& ODCMNEWCUNAME() { return "ODCMNEWCUNAME"_sym; }
    static const ::rt::Symbol& ODCTXTNEWCUCD() { return "ODCTXTNEWCUCD"_sym; }
    static const ::rt::Symbol& ODCMCUNAME() { return "ODCMCUNAME"_sym; }
    static const ::rt::Symbol& ODCMCUCD() { return "ODCMCUCD"_sym; }
    static const ::rt::Symbol& ODCTXTNEWCUCD1() { return "ODCTXTNEWCUCD1"_sym; }
};

// CHANGESUCODEWINDOW: its members, its controls.
struct CHANGESUCODEWINDOW::Msg {
    static const ::rt::Symbol& TBSLEVALID_MNEWSUCD() { return "TBSLEVALID_MNEWSUCD"_sym; }
    static const ::rt::Symbol& TBSLEVALID_MNEWSUNAME() { return "TBSLEVALID_MNEWSUNAME"_sym; }
};

struct CHANGESUCODEWINDOW::Ctl {
    static const ::rt::Symbol& ODCMNEWSUCD() { return "ODCMNEWSUCD"_sym; }
    static const ::rt::Symbol& ODCMNEWSUNAME() { return "ODCMNEWSUNAME"_sym; }
    static const ::rt::Symbol& ODCTXTNEWSUCD() { return "ODCTXTNEWSUCD"_sym; }
    static const ::rt::Symbol& ODCMSUNAME() { return "ODCMSUNAME"_sym; }
    static const ::rt::Symbol& ODCMSUCD() { return "ODCMSUCD"_sym; }
    static const ::rt::Symbol& ODCTXTNEWSUCD1() { return "ODCTXTNEWSUCD1"_sym; }
};

// CEXSUPLIST: its members.
struct CEXSUPLIST::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
};

// CCHANGESUCODEBROWSER: its members.
struct CCHANGESUCODEBROWSER::Msg {
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& TBEXIT() { return "TBEXIT"_sym; }
    static const ::rt::Symbol& OPIIMPORT() { return "OPIIMPORT"_sym; }
};

// CSULINKBROWSER: its members.
struct CSULINKBROWSER::Msg {
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& TBREMOVE() { return "TBREMOVE"_sym; }
};

// CCHANGESUCODEWINDOW: its members.
struct CCHANGESUCODEWINDOW::Msg {
    static const ::rt::Symbol& TBSLEVALID_MNEWSUCD() { return "TBSLEVALID_MNEWSUCD"_sym; }
    static const ::rt::Symbol& TBSLEVALID_MNEWSUNAME() { return "TBSLEVALID_MNEWSUNAME"_sym; }
};
