// Written by cmake/declared_classes.py from src/designer/windows/query/querywin.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "designer/windows/query/querywin.h"
#include "platform/runtime/symbol.h"

// QUERYMASTBROWSER: its members.
struct QUERYMASTBROWSER::Msg {
    static const ::rt::Symbol& TBPRINT() { return "TBPRINT"_sym; }
};

// QUERYWIN: its members, its controls.
struct QUERYWIN::Msg {
    static const ::rt::Symbol& AFIELDS() { return "AFIELDS"_sym; }
    static const ::rt::Symbol& FIELDSDETAIL() { return "FIELDSDETAIL"_sym; }
    static const ::rt::Symbol& MVARIABLES() { return "MVARIABLES"_sym; }
    static const ::rt::Symbol& COLUMNBLOCK() { return "COLUMNBLOCK"_sym; }
    static const ::rt::Symbol& CLICKEVENTBLOCK() { return "CLICKEVENTBLOCK"_sym; }
    static const ::rt::Symbol& ISFILEBROWSER() { return "ISFILEBROWSER"_sym; }
    static const ::rt::Symbol& ODCFILEWINDOW() { return "ODCFILEWINDOW"_sym; }
    static const ::rt::Symbol& ODCFIELDWINDOW() { return "ODCFIELDWINDOW"_sym; }
    static const ::rt::Symbol& NOTETBL() { return "NOTETBL"_sym; }
    static const ::rt::Symbol& TBVALID_QRYCODE() { return "TBVALID_QRYCODE"_sym; }
    static const ::rt::Symbol& TBDETAILDESTROY() { return "TBDETAILDESTROY"_sym; }
    static const ::rt::Symbol& DETAILCOUNT() { return "DETAILCOUNT"_sym; }
    static const ::rt::Symbol& CHANGEBROWSER() { return "CHANGEBROWSER"_sym; }
    static const ::rt::Symbol& INFOWINDOWSHOW() { return "INFOWINDOWSHOW"_sym; }
    static const ::rt::Symbol& INFOSAVE() { return "INFOSAVE"_sym; }
    static const ::rt::Symbol& PBVARIABLES() { return "PBVARIABLES"_sym; }
    static const ::rt::Symbol& PBCLICKEVENT() { return "PBCLICKEVENT"_sym; }
    static const ::rt::Symbol& PBPARAMETERS() { return "PBPARAMETERS"_sym; }
    static const ::rt::Symbol& TBDETAILWINDOWATTOP() { return "TBDETAILWINDOWATTOP"_sym; }
    static const ::rt::Symbol& GLOBALQRYCD() { return "GLOBALQRYCD"_sym; }
    static const ::rt::Symbol& CHECKVARIABLE() { return "CHECKVARIABLE"_sym; }
};

struct QUERYWIN::Ctl {
    static const ::rt::Symbol& ODCQRYCODE() { return "ODCQRYCODE"_sym; }
    static const ::rt::Symbol& ODCQRYNAME() { return "ODCQRYNAME"_sym; }
    static const ::rt::Symbol& OCCPBVARIABLES() { return "OCCPBVARIABLES"_sym; }
    static const ::rt::Symbol& OCCPBPARAMETERS() { return "OCCPBPARAMETERS"_sym; }
    static const ::rt::Symbol& OCCPBCLICKEVENT() { return "OCCPBCLICKEVENT"_sym; }
    static const ::rt::Symbol& ODCQRYFILESBROWSER() { return "ODCQRYFILESBROWSER"_sym; }
    static const ::rt::Symbol& ODCQRYFIELDSBROWSER() { return "ODCQRYFIELDSBROWSER"_sym; }
};

// QRYFILESDETAILWINDOW: its members, its controls.
struct QRYFILESDETAILWINDOW::Msg {
    static const ::rt::Symbol& PLEVEL() { return "PLEVEL"_sym; }
    static const ::rt::Symbol& TBDEL() { return "TBDEL"_sym; }
    static const ::rt::Symbol& INDEXLIST() { return "INDEXLIST"_sym; }
    static const ::rt::Symbol& TBSLEVALID_FILENAME() { return "TBSLEVALID_FILENAME"_sym; }
    static const ::rt::Symbol& TBVALID_FILELEVEL() { return "TBVALID_FILELEVEL"_sym; }
    static const ::rt::Symbol& ENDISCONTROL() { return "ENDISCONTROL"_sym; }
};

struct QRYFILESDETAILWINDOW::Ctl {
    static const ::rt::Symbol& ODCFILENAME() { return "ODCFILENAME"_sym; }
    static const ::rt::Symbol& ODCINDEXORDER() { return "ODCINDEXORDER"_sym; }
    static const ::rt::Symbol& ODCFILELEVEL() { return "ODCFILELEVEL"_sym; }
    static const ::rt::Symbol& ODCRELATEDFILE() { return "ODCRELATEDFILE"_sym; }
    static const ::rt::Symbol& ODCRELATIONSTRING() { return "ODCRELATIONSTRING"_sym; }
};

// QRYFIELDSDETAILWINDOW: its members, its controls.
struct QRYFIELDSDETAILWINDOW::Msg {
    static const ::rt::Symbol& PSNO() { return "PSNO"_sym; }
    static const ::rt::Symbol& PBCODEBLOCK() { return "PBCODEBLOCK"_sym; }
    static const ::rt::Symbol& ENABLEDISABLECONTROL() { return "ENABLEDISABLECONTROL"_sym; }
    static const ::rt::Symbol& ENDISCONTROL() { return "ENDISCONTROL"_sym; }
};

struct QRYFIELDSDETAILWINDOW::Ctl {
    static const ::rt::Symbol& ODCSNO() { return "ODCSNO"_sym; }
    static const ::rt::Symbol& ODCTYPE() { return "ODCTYPE"_sym; }
    static const ::rt::Symbol& ODCFIELDNAME() { return "ODCFIELDNAME"_sym; }
    static const ::rt::Symbol& ODCCAPTION() { return "ODCCAPTION"_sym; }
    static const ::rt::Symbol& ODCFIELDTYPE() { return "ODCFIELDTYPE"_sym; }
    static const ::rt::Symbol& ODCWIDTH() { return "ODCWIDTH"_sym; }
    static const ::rt::Symbol& ODCDECIMALS() { return "ODCDECIMALS"_sym; }
    static const ::rt::Symbol& OCCPBCODEBLOCK() { return "OCCPBCODEBLOCK"_sym; }
    static const ::rt::Symbol& ODCPRINT() { return "ODCPRINT"_sym; }
};
