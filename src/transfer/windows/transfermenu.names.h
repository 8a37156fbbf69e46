// Written by cmake/declared_classes.py from src/transfer/windows/transfermenu.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "transfer/windows/transfermenu.h"

// VRQEMPTYMENUSEP: its members, its menu items' numbers.
struct transfer::VRQEMPTYMENUSEP::Msg {
    static const ::rt::Symbol& SYSTEMCONTROL() { return "SYSTEMCONTROL"_sym; }
};

struct transfer::VRQEMPTYMENUSEP::Ids {
    static constexpr int SETMENUFORSALESSEP = 31001;
    static constexpr int SETMENUFORPURCHASESEP = 31002;
    static constexpr int SETMENUFORMRPPTRSEP = 31003;
    static constexpr int OBRIXEXPORTSALESSEP = 31011;
    static constexpr int OBRIXEXPORTRURALSEP = 31012;
    static constexpr int VIEWOBRIXRURALFILESSEP = 31013;
    static constexpr int SETMENUFORHESTRELSALE = 31021;
};

// VRQEMPTYMENUBRASKSEP: its members, its menu items' numbers.
struct transfer::VRQEMPTYMENUBRASKSEP::Msg {
    static const ::rt::Symbol& SYSTEMCONTROL() { return "SYSTEMCONTROL"_sym; }
};

struct transfer::VRQEMPTYMENUBRASKSEP::Ids {
    static constexpr int SETMENUFORSALESBRASKSEP = 31031;
    static constexpr int SETMENUFORMRPPTRBRASKSEP = 31032;
    static constexpr int OBRIXEXPORTSALESBRASKSEP = 31041;
    static constexpr int OBRIXEXPORTRURALBRASKSEP = 31042;
    static constexpr int VIEWOBRIXRURALFILESSEP = 31043;
};

// VRQRETAILMENU: its members, its menu items' numbers.
struct transfer::VRQRETAILMENU::Msg {
    static const ::rt::Symbol& SYSTEMCONTROL() { return "SYSTEMCONTROL"_sym; }
};

struct transfer::VRQRETAILMENU::Ids {
    static constexpr int SETMENUFORRETAIL = 31051;
    static constexpr int SETMENUFORRETAILPURCHASE = 31052;
    static constexpr int SETMENUFORRETAILMRPPTR = 31053;
    static constexpr int SETMENUFORRETAILOBRIXRURAL = 31061;
    static constexpr int SETMENUFORRETAILOBRIX = 31062;
    static constexpr int VIEWOBRIXRURALFILESSEP = 31063;
};

// SALEMAINMENUSEP: its members, its menu items' numbers.
struct transfer::SALEMAINMENUSEP::Msg {
    static const ::rt::Symbol& SYSTEMCONTROL() { return "SYSTEMCONTROL"_sym; }
};

struct transfer::SALEMAINMENUSEP::Ids {
    static constexpr int VRQEXPORTSALESFILESSEP = 31101;
    static constexpr int VIEWSALESTRANSFILESEP = 31102;
    static constexpr int VIEWSALESPRODFILESEP = 31103;
    static constexpr int VIEWSALESCUSTFILESEP = 31104;
    static constexpr int TRANSFERSALESFILESSEP = 31105;
    static constexpr int EMAILWIN = 31600;
    static constexpr int WINDOWCASCADE = 31610;
    static constexpr int WINDOWTILEHORIZONTAL = 31611;
    static constexpr int WINDOWTILEVERTICAL = 31612;
    static constexpr int CLOSEALLWINDOW = 31613;
    static constexpr int ENDWINDOW = 31620;
    static constexpr int EXIT_NO = 31621;
};

// PURCHASEMAINMENUSEP: its members, its menu items' numbers.
struct transfer::PURCHASEMAINMENUSEP::Msg {
    static const ::rt::Symbol& SYSTEMCONTROL() { return "SYSTEMCONTROL"_sym; }
};

struct transfer::PURCHASEMAINMENUSEP::Ids {
    static constexpr int VRQEXPORTPURCHFILESSEP = 31201;
    static constexpr int VIEWPURCHTRANSFILESEP = 31202;
    static constexpr int VIEWPURCHMASTERFILESEP = 31203;
    static constexpr int TRANSFERPURCHFILESSEP = 31204;
    static constexpr int EMAILWIN = 31600;
    static constexpr int WINDOWCASCADE = 31610;
    static constexpr int WINDOWTILEHORIZONTAL = 31611;
    static constexpr int WINDOWTILEVERTICAL = 31612;
    static constexpr int CLOSEALLWINDOW = 31613;
    static constexpr int ENDWINDOW = 31620;
    static constexpr int EXIT_NO = 31621;
};

// MRPPTRMAINMENUSEP: its members, its menu items' numbers.
struct transfer::MRPPTRMAINMENUSEP::Msg {
    static const ::rt::Symbol& SYSTEMCONTROL() { return "SYSTEMCONTROL"_sym; }
};

struct transfer::MRPPTRMAINMENUSEP::Ids {
    static constexpr int VRQEXPORTMRPPTRSEP = 31301;
    static constexpr int VIEWMRPPTRFILESEP = 31302;
    static constexpr int TRANSFERMRPPTRFILESSEP = 31303;
    static constexpr int EMAILWIN = 31600;
    static constexpr int WINDOWCASCADE = 31610;
    static constexpr int WINDOWTILEHORIZONTAL = 31611;
    static constexpr int WINDOWTILEVERTICAL = 31612;
    static constexpr int CLOSEALLWINDOW = 31613;
    static constexpr int ENDWINDOW = 31620;
    static constexpr int EXIT_NO = 31621;
};

// MRPPTRBRASKMAINMENUSEP: its members, its menu items' numbers.
struct transfer::MRPPTRBRASKMAINMENUSEP::Msg {
    static const ::rt::Symbol& SYSTEMCONTROL() { return "SYSTEMCONTROL"_sym; }
};

struct transfer::MRPPTRBRASKMAINMENUSEP::Ids {
    static constexpr int VRQEXPORTMRPPTRBRASKSEP = 31401;
    static constexpr int VIEWMRPPTRBRASKFILESEP = 31402;
    static constexpr int TRANSFERMRPPTRBRASKFILESSEP = 31403;
    static constexpr int EMAILWIN = 31600;
    static constexpr int WINDOWCASCADE = 31610;
    static constexpr int WINDOWTILEHORIZONTAL = 31611;
    static constexpr int WINDOWTILEVERTICAL = 31612;
    static constexpr int CLOSEALLWINDOW = 31613;
    static constexpr int ENDWINDOW = 31620;
    static constexpr int EXIT_NO = 31621;
};

// VRQSALEMAINMENUSEP: its members.
struct transfer::VRQSALEMAINMENUSEP::Msg {
    static const ::rt::Symbol& SYSTEMCONTROL() { return "SYSTEMCONTROL"_sym; }
    static const ::rt::Symbol& MPACKAGE() { return "MPACKAGE"_sym; }
};

// VRQPURCHASEMAINMENUSEP: its members.
struct transfer::VRQPURCHASEMAINMENUSEP::Msg {
    static const ::rt::Symbol& SYSTEMCONTROL() { return "SYSTEMCONTROL"_sym; }
    static const ::rt::Symbol& MPACKAGE() { return "MPACKAGE"_sym; }
};

// VRQMRPPTRMAINMENUSEP: its members.
struct transfer::VRQMRPPTRMAINMENUSEP::Msg {
    static const ::rt::Symbol& SYSTEMCONTROL() { return "SYSTEMCONTROL"_sym; }
    static const ::rt::Symbol& MPACKAGE() { return "MPACKAGE"_sym; }
};

// VRQMRPPTRBRASKMAINMENUSEP: its members.
struct transfer::VRQMRPPTRBRASKMAINMENUSEP::Msg {
    static const ::rt::Symbol& SYSTEMCONTROL() { return "SYSTEMCONTROL"_sym; }
};
