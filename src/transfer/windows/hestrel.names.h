// Written by cmake/declared_classes.py from src/transfer/windows/hestrel.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "transfer/windows/hestrel.h"

// HESTRELEXPORTTXTSALES: its members.
struct transfer::HESTRELEXPORTTXTSALES::Msg {
    static const ::rt::Symbol& DATEFROM() { return "DATEFROM"_sym; }
    static const ::rt::Symbol& DATEUPTO() { return "DATEUPTO"_sym; }
    static const ::rt::Symbol& MGARRAY() { return "MGARRAY"_sym; }
    static const ::rt::Symbol& MGRNGARRAY() { return "MGRNGARRAY"_sym; }
    static const ::rt::Symbol& MGLIST() { return "MGLIST"_sym; }
    static const ::rt::Symbol& PATH() { return "PATH"_sym; }
    static const ::rt::Symbol& STKCODE() { return "STKCODE"_sym; }
    static const ::rt::Symbol& MPACKAGE() { return "MPACKAGE"_sym; }
    static const ::rt::Symbol& MSCHEME() { return "MSCHEME"_sym; }
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& PUSHOKBUTTON() { return "PUSHOKBUTTON"_sym; }
    static const ::rt::Symbol& PBGROUPLIST() { return "PBGROUPLIST"_sym; }
    static const ::rt::Symbol& EXPORTTRANSACTION() { return "EXPORTTRANSACTION"_sym; }
    static const ::rt::Symbol& EXPORTSCHEME() { return "EXPORTSCHEME"_sym; }
};

// HESTRELEXPORTTXTMASTER: its members.
struct transfer::HESTRELEXPORTTXTMASTER::Msg {
    static const ::rt::Symbol& DATEFROM() { return "DATEFROM"_sym; }
    static const ::rt::Symbol& DATEUPTO() { return "DATEUPTO"_sym; }
    static const ::rt::Symbol& MGARRAY() { return "MGARRAY"_sym; }
    static const ::rt::Symbol& MGRNGARRAY() { return "MGRNGARRAY"_sym; }
    static const ::rt::Symbol& MGLIST() { return "MGLIST"_sym; }
    static const ::rt::Symbol& PATH() { return "PATH"_sym; }
    static const ::rt::Symbol& STKCODE() { return "STKCODE"_sym; }
    static const ::rt::Symbol& LRURAL() { return "LRURAL"_sym; }
    static const ::rt::Symbol& MPACKAGE() { return "MPACKAGE"_sym; }
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& PUSHOKBUTTON() { return "PUSHOKBUTTON"_sym; }
    static const ::rt::Symbol& EXPORTMASTERDATA() { return "EXPORTMASTERDATA"_sym; }
};

// HESTRELMAINMENU: its members, its menu items' numbers.
struct transfer::HESTRELMAINMENU::Msg {
    static const ::rt::Symbol& SYSTEMCONTROL() { return "SYSTEMCONTROL"_sym; }
};

struct transfer::HESTRELMAINMENU::Ids {
    static constexpr int HESTRELEXPORTTXTMASTER = 10386;
    static constexpr int HESTRELEXPORTTXTSALES = 10387;
    static constexpr int HESTRELEXPORTTXTSCHEME = 10388;
    static constexpr int EMAILWIN = 10390;
    static constexpr int EVENT_NAME = 10391;
    static constexpr int WINDOWCASCADE = 10395;
    static constexpr int WINDOWTILEHORIZONTAL = 10396;
    static constexpr int WINDOWTILEVERTICAL = 10397;
    static constexpr int CLOSEALLWINDOW = 10399;
    static constexpr int ENDWINDOW = 10401;
    static constexpr int EXIT_NO = 10402;
};

// HESTRELSALEMAINMENU: its members.
struct transfer::HESTRELSALEMAINMENU::Msg {
    static const ::rt::Symbol& MPACKAGE() { return "MPACKAGE"_sym; }
};
