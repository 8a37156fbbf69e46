// Written by cmake/declared_classes.py from src/transfer/windows/vrqviewer.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "transfer/windows/vrqviewer.h"

// VIEWFILEWINDOWSEP: its members, its controls.
struct transfer::VIEWFILEWINDOWSEP::Msg {
    static const ::rt::Symbol& CFILEFLAG() { return "CFILEFLAG"_sym; }
    static const ::rt::Symbol& CFILENAME() { return "CFILENAME"_sym; }
    static const ::rt::Symbol& CFILEPATH() { return "CFILEPATH"_sym; }
    static const ::rt::Symbol& MPACKAGE() { return "MPACKAGE"_sym; }
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& PBSHOW() { return "PBSHOW"_sym; }
    static const ::rt::Symbol& FILLSALESTRAN() { return "FILLSALESTRAN"_sym; }
    static const ::rt::Symbol& FILLSALESPROD() { return "FILLSALESPROD"_sym; }
    static const ::rt::Symbol& FILLSALESCUST() { return "FILLSALESCUST"_sym; }
    static const ::rt::Symbol& FILLPURCHTRAN() { return "FILLPURCHTRAN"_sym; }
    static const ::rt::Symbol& FILLPURCHMAST() { return "FILLPURCHMAST"_sym; }
    static const ::rt::Symbol& FILLMRPPTR() { return "FILLMRPPTR"_sym; }
    static const ::rt::Symbol& FILLMRPPTRBRASK() { return "FILLMRPPTRBRASK"_sym; }
};

struct transfer::VIEWFILEWINDOWSEP::Ctl {
    static const ::rt::Symbol& ODCMSTKCODE() { return "ODCMSTKCODE"_sym; }
    static const ::rt::Symbol& ODCSC_STKCODE() { return "ODCSC_STKCODE"_sym; }
    static const ::rt::Symbol& ODCSC_TRANDATE() { return "ODCSC_TRANDATE"_sym; }
    static const ::rt::Symbol& ODCMTRANDATE() { return "ODCMTRANDATE"_sym; }
    static const ::rt::Symbol& OCCPBSHOW() { return "OCCPBSHOW"_sym; }
    static const ::rt::Symbol& ODCMSERVERBROWSER() { return "ODCMSERVERBROWSER"_sym; }
    static const ::rt::Symbol& OCCDESTROY() { return "OCCDESTROY"_sym; }
};

// VIEWFILEWINDOW: its members, its controls.
struct transfer::VIEWFILEWINDOW::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
};

struct transfer::VIEWFILEWINDOW::Ctl {
    static const ::rt::Symbol& ODCMSTKCODE() { return "ODCMSTKCODE"_sym; }
    static const ::rt::Symbol& ODCSC_STKCODE() { return "ODCSC_STKCODE"_sym; }
    static const ::rt::Symbol& ODCSC_TRANDATE() { return "ODCSC_TRANDATE"_sym; }
    static const ::rt::Symbol& ODCMTRANDATE() { return "ODCMTRANDATE"_sym; }
    static const ::rt::Symbol& OCCPBSHOW() { return "OCCPBSHOW"_sym; }
    static const ::rt::Symbol& ODCMSERVERBROWSER() { return "ODCMSERVERBROWSER"_sym; }
    static const ::rt::Symbol& OCCDESTROY() { return "OCCDESTROY"_sym; }
};
