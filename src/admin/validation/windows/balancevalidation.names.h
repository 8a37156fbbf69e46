// Written by cmake/declared_classes.py from src/admin/validation/windows/balancevalidation.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "admin/validation/windows/balancevalidation.h"
#include "platform/runtime/symbol.h"

// BALANCEVALIDATION: its members.
struct validation_windows::BALANCEVALIDATION::Msg {
    static const ::rt::Symbol& MSTARTPDCD() { return "MSTARTPDCD"_sym; }
    static const ::rt::Symbol& MCHECKBHNO() { return "MCHECKBHNO"_sym; }
    static const ::rt::Symbol& MCHECKDBHNO() { return "MCHECKDBHNO"_sym; }
    static const ::rt::Symbol& MCHECKBAL() { return "MCHECKBAL"_sym; }
    static const ::rt::Symbol& MUPDATEADJQTY() { return "MUPDATEADJQTY"_sym; }
    static const ::rt::Symbol& OSBWINDOW() { return "OSBWINDOW"_sym; }
    static const ::rt::Symbol& OPARAMWIN() { return "OPARAMWIN"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& INITALIZEVALUES() { return "INITALIZEVALUES"_sym; }
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& BUTTONCLICK() { return "BUTTONCLICK"_sym; }
    static const ::rt::Symbol& UPDATEPARAM() { return "UPDATEPARAM"_sym; }
    static const ::rt::Symbol& BALVALIDATION() { return "BALVALIDATION"_sym; }
    static const ::rt::Symbol& REMOVELEDINGSPACE() { return "REMOVELEDINGSPACE"_sym; }
    static const ::rt::Symbol& SHOWDIFFERENCES() { return "SHOWDIFFERENCES"_sym; }
};

// BALANCEVALIDWINDOW: its members, its fields, its controls.
struct validation_windows::BALANCEVALIDWINDOW::Msg {
    static const ::rt::Symbol& BHDATAARRAY() { return "BHDATAARRAY"_sym; }
    static const ::rt::Symbol& EXDATAARRAY() { return "EXDATAARRAY"_sym; }
    static const ::rt::Symbol& CFLAG() { return "CFLAG"_sym; }
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& USESERVER() { return "USESERVER"_sym; }
    static const ::rt::Symbol& CORRECTBALANCES() { return "CORRECTBALANCES"_sym; }
};

struct validation_windows::BALANCEVALIDWINDOW::Fld {
    static const ::rt::Symbol& PDCD() { return "PDCD"_sym; }
    static const ::rt::Symbol& PDNAME() { return "PDNAME"_sym; }
    static const ::rt::Symbol& BHNO() { return "BHNO"_sym; }
    static const ::rt::Symbol& RECORD() { return "RECORD"_sym; }
    static const ::rt::Symbol& CURQTY() { return "CURQTY"_sym; }
    static const ::rt::Symbol& CALQTY() { return "CALQTY"_sym; }
};

struct validation_windows::BALANCEVALIDWINDOW::Ctl {
    static const ::rt::Symbol& ODCBALVALIDBROWSER() { return "ODCBALVALIDBROWSER"_sym; }
    static const ::rt::Symbol& OCCCORRECTBALANCES() { return "OCCCORRECTBALANCES"_sym; }
};
