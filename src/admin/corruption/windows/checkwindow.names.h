// Written by cmake/declared_classes.py from src/admin/corruption/windows/checkwindow.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "admin/corruption/windows/checkwindow.h"
#include "platform/runtime/symbol.h"

// CHECKCORRUPTIONWINDOW: its members, its fields, its controls.
struct CHECKCORRUPTIONWINDOW::Msg {
    static const ::rt::Symbol& FIELDLISTARR() { return "FIELDLISTARR"_sym; }
    static const ::rt::Symbol& OSERVER() { return "OSERVER"_sym; }
    static const ::rt::Symbol& CORRUPTEDDATAARR() { return "CORRUPTEDDATAARR"_sym; }
    static const ::rt::Symbol& LCORRUPTEDREC() { return "LCORRUPTEDREC"_sym; }
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
    static const ::rt::Symbol& TBSLEVALID_MFILENAME() { return "TBSLEVALID_MFILENAME"_sym; }
    static const ::rt::Symbol& PBSELECT() { return "PBSELECT"_sym; }
    static const ::rt::Symbol& PBSELECTALL() { return "PBSELECTALL"_sym; }
    static const ::rt::Symbol& PBINVERTALL() { return "PBINVERTALL"_sym; }
    static const ::rt::Symbol& PBDESELECTALL() { return "PBDESELECTALL"_sym; }
    static const ::rt::Symbol& CHECKCORRUPTION() { return "CHECKCORRUPTION"_sym; }
    static const ::rt::Symbol& GETCORRUPTEDDATA() { return "GETCORRUPTEDDATA"_sym; }
    static const ::rt::Symbol& SERVERBACKUP() { return "SERVERBACKUP"_sym; }
    static const ::rt::Symbol& PBBROWSEDATA() { return "PBBROWSEDATA"_sym; }
};

struct CHECKCORRUPTIONWINDOW::Fld {
    static const ::rt::Symbol& CHKEMPTY() { return "CHKEMPTY"_sym; }
    static const ::rt::Symbol& SELECTED() { return "SELECTED"_sym; }
    static const ::rt::Symbol& CHRASNUM() { return "CHRASNUM"_sym; }
    static const ::rt::Symbol& DESC() { return "DESC"_sym; }
    static const ::rt::Symbol& FLDNAME() { return "FLDNAME"_sym; }
    static const ::rt::Symbol& TYPE() { return "TYPE"_sym; }
    static const ::rt::Symbol& WIDTH() { return "WIDTH"_sym; }
    static const ::rt::Symbol& DECIMAL() { return "DECIMAL"_sym; }
};

struct CHECKCORRUPTIONWINDOW::Ctl {
    static const ::rt::Symbol& ODCSC_FILENAME() { return "ODCSC_FILENAME"_sym; }
    static const ::rt::Symbol& ODCMFILENAME() { return "ODCMFILENAME"_sym; }
    static const ::rt::Symbol& ODCFIELDSBROWSER() { return "ODCFIELDSBROWSER"_sym; }
    static const ::rt::Symbol& OCCPBSELECT() { return "OCCPBSELECT"_sym; }
    static const ::rt::Symbol& OCCPBSELECTALL() { return "OCCPBSELECTALL"_sym; }
    static const ::rt::Symbol& OCCPBINVERTALL() { return "OCCPBINVERTALL"_sym; }
    static const ::rt::Symbol& OCCPBDESELECTALL() { return "OCCPBDESELECTALL"_sym; }
    static const ::rt::Symbol& OCCPBBROWSEDATA() { return "OCCPBBROWSEDATA"_sym; }
    static const ::rt::Symbol& OCCCHECKCORRUPTION() { return "OCCCHECKCORRUPTION"_sym; }
};

// REMOVECORRUPTIONWINDOW: its members, its controls.
struct REMOVECORRUPTIONWINDOW::Msg {
    static const ::rt::Symbol& CORRUPTEDDATAARR() { return "CORRUPTEDDATAARR"_sym; }
    static const ::rt::Symbol& OSERVER() { return "OSERVER"_sym; }
    static const ::rt::Symbol& MFILENAME() { return "MFILENAME"_sym; }
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& PBSELECT() { return "PBSELECT"_sym; }
    static const ::rt::Symbol& PBSELECTALL() { return "PBSELECTALL"_sym; }
    static const ::rt::Symbol& PBINVERTALL() { return "PBINVERTALL"_sym; }
    static const ::rt::Symbol& PBDESELECTALL() { return "PBDESELECTALL"_sym; }
    static const ::rt::Symbol& REMOVECORRUPTION() { return "REMOVECORRUPTION"_sym; }
};

struct REMOVECORRUPTIONWINDOW::Ctl {
    static const ::rt::Symbol& ODCCORRUPTEDDATABROWSER() { return "ODCCORRUPTEDDATABROWSER"_sym; }
    static const ::rt::Symbol& OCCPBSELECT() { return "OCCPBSELECT"_sym; }
    static const ::rt::Symbol& OCCPBSELECTALL() { return "OCCPBSELECTALL"_sym; }
    static const ::rt::Symbol& OCCPBINVERTALL() { return "OCCPBINVERTALL"_sym; }
    static const ::rt::Symbol& OCCPBDESELECTALL() { return "OCCPBDESELECTALL"_sym; }
    static const ::rt::Symbol& OCCREMOVECORRUPTION() { return "OCCREMOVECORRUPTION"_sym; }
};
