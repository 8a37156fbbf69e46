// Written by cmake/declared_classes.py from src/exchange/windows/mailing/otherimport.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "exchange/windows/mailing/otherimport.h"
#include "platform/runtime/symbol.h"

// IMPORTDATAAC: its members.
struct IMPORTDATAAC::Msg {
    static const ::rt::Symbol& PATH() { return "PATH"_sym; }
    static const ::rt::Symbol& COMPANY() { return "COMPANY"_sym; }
    static const ::rt::Symbol& MDATADIR() { return "MDATADIR"_sym; }
    static const ::rt::Symbol& OPARAMWIN() { return "OPARAMWIN"_sym; }
    static const ::rt::Symbol& SCARRAY() { return "SCARRAY"_sym; }
    static const ::rt::Symbol& SCRNGARRAY() { return "SCRNGARRAY"_sym; }
    static const ::rt::Symbol& SCTBL() { return "SCTBL"_sym; }
    static const ::rt::Symbol& OOWNER() { return "OOWNER"_sym; }
    static const ::rt::Symbol& OCOMPANY() { return "OCOMPANY"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& TBSLEVALID_PATH() { return "TBSLEVALID_PATH"_sym; }
    static const ::rt::Symbol& EDITFOCUSCHANGE() { return "EDITFOCUSCHANGE"_sym; }
    static const ::rt::Symbol& PBSCHEDULE() { return "PBSCHEDULE"_sym; }
    static const ::rt::Symbol& UPDATEPARAM() { return "UPDATEPARAM"_sym; }
    static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
    static const ::rt::Symbol& IMPORTACDATA() { return "IMPORTACDATA"_sym; }
};

// IMPORTDATACUST: its members.
struct IMPORTDATACUST::Msg {
    static const ::rt::Symbol& PATH() { return "PATH"_sym; }
    static const ::rt::Symbol& COMPANY() { return "COMPANY"_sym; }
    static const ::rt::Symbol& MDATADIR() { return "MDATADIR"_sym; }
    static const ::rt::Symbol& OPARAMWIN() { return "OPARAMWIN"_sym; }
    static const ::rt::Symbol& OCOMPANY() { return "OCOMPANY"_sym; }
    static const ::rt::Symbol& OOWNER() { return "OOWNER"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& TBSLEVALID_PATH() { return "TBSLEVALID_PATH"_sym; }
    static const ::rt::Symbol& UPDATEPARAM() { return "UPDATEPARAM"_sym; }
    static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
    static const ::rt::Symbol& IMPORTCUSTDATA() { return "IMPORTCUSTDATA"_sym; }
};

// IMPORTDATADT: its members.
struct IMPORTDATADT::Msg {
    static const ::rt::Symbol& PATH() { return "PATH"_sym; }
    static const ::rt::Symbol& COMPANY() { return "COMPANY"_sym; }
    static const ::rt::Symbol& MDATADIR() { return "MDATADIR"_sym; }
    static const ::rt::Symbol& OPARAMWIN() { return "OPARAMWIN"_sym; }
    static const ::rt::Symbol& OOWNER() { return "OOWNER"_sym; }
    static const ::rt::Symbol& OCOMPANY() { return "OCOMPANY"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& TBSLEVALID_PATH() { return "TBSLEVALID_PATH"_sym; }
    static const ::rt::Symbol& UPDATEPARAM() { return "UPDATEPARAM"_sym; }
    static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
    static const ::rt::Symbol& IMPORTDTDATA() { return "IMPORTDTDATA"_sym; }
};
