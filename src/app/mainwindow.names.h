// Written by cmake/declared_classes.py from src/app/mainwindow.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class MAINWINDOW;

namespace names {

// MAINWINDOW: its members.
struct MAINWINDOW {
    struct Msg {
        static const ::rt::Symbol& CURRENTWINDOW() { return "CURRENTWINDOW"_sym; }
        static const ::rt::Symbol& CALLCLASS() { return "CALLCLASS"_sym; }
        static const ::rt::Symbol& HBITMAP() { return "HBITMAP"_sym; }
        static const ::rt::Symbol& SBITMAP() { return "SBITMAP"_sym; }
        static const ::rt::Symbol& CTITLE() { return "CTITLE"_sym; }
        static const ::rt::Symbol& CCOUNTER() { return "CCOUNTER"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& TIMER() { return "TIMER"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& UPDATESTATUSBAR() { return "UPDATESTATUSBAR"_sym; }
        static const ::rt::Symbol& STATUSMESSAGE() { return "STATUSMESSAGE"_sym; }
        static const ::rt::Symbol& SENDNOMETHODEVENT() { return "SENDNOMETHODEVENT"_sym; }
        static const ::rt::Symbol& CLOSEALLWINDOW() { return "CLOSEALLWINDOW"_sym; }
        static const ::rt::Symbol& CLOSECURRENTWINDOW() { return "CLOSECURRENTWINDOW"_sym; }
        static const ::rt::Symbol& WINDOWCASCADE() { return "WINDOWCASCADE"_sym; }
        static const ::rt::Symbol& WINDOWTILEHORIZONTAL() { return "WINDOWTILEHORIZONTAL"_sym; }
        static const ::rt::Symbol& WINDOWTILEVERTICAL() { return "WINDOWTILEVERTICAL"_sym; }
        static const ::rt::Symbol& DISPCALCULATOR() { return "DISPCALCULATOR"_sym; }
        static const ::rt::Symbol& DISPNOTEPAD() { return "DISPNOTEPAD"_sym; }
        static const ::rt::Symbol& DISPSCHEDULER() { return "DISPSCHEDULER"_sym; }
        static const ::rt::Symbol& MEMORYSTATUS() { return "MEMORYSTATUS"_sym; }
        static const ::rt::Symbol& HELPINDEX() { return "HELPINDEX"_sym; }
        static const ::rt::Symbol& HELPONHELP() { return "HELPONHELP"_sym; }
        static const ::rt::Symbol& DRAWBACKGROUND() { return "DRAWBACKGROUND"_sym; }
        static const ::rt::Symbol& TBQUIT() { return "TBQUIT"_sym; }
        static const ::rt::Symbol& COMPANYTBSELECT() { return "COMPANYTBSELECT"_sym; }
        static const ::rt::Symbol& CHANGECOMPANY() { return "CHANGECOMPANY"_sym; }
        static const ::rt::Symbol& DEFINERETAILMENU() { return "DEFINERETAILMENU"_sym; }
        static const ::rt::Symbol& CHECKRETAILDATASECURITY() { return "CHECKRETAILDATASECURITY"_sym; }
        static const ::rt::Symbol& ENDAPPLICATION() { return "ENDAPPLICATION"_sym; }
        static const ::rt::Symbol& GETUSERTABLE() { return "GETUSERTABLE"_sym; }
        static const ::rt::Symbol& GETUSERID() { return "GETUSERID"_sym; }
        static const ::rt::Symbol& CHECKUSERANDLOGIN() { return "CHECKUSERANDLOGIN"_sym; }
        static const ::rt::Symbol& MENUITEMDISABLE() { return "MENUITEMDISABLE"_sym; }
        static const ::rt::Symbol& UPDATEVERINFO() { return "UPDATEVERINFO"_sym; }
        static const ::rt::Symbol& UPDATEVERINFOOLD() { return "UPDATEVERINFOOLD"_sym; }
        static const ::rt::Symbol& CHECKDBFFORREPAIR() { return "CHECKDBFFORREPAIR"_sym; }
        static const ::rt::Symbol& CHECKDBFFORVARIFY() { return "CHECKDBFFORVARIFY"_sym; }
        static const ::rt::Symbol& CREATENTX() { return "CREATENTX"_sym; }
        static const ::rt::Symbol& DELETEBLANKRECORDS() { return "DELETEBLANKRECORDS"_sym; }
        static const ::rt::Symbol& DELETECDXFILE() { return "DELETECDXFILE"_sym; }
        static const ::rt::Symbol& PACLFIELDPREFIX() { return "PACLFIELDPREFIX"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::MAINWINDOW> : ::names::MAINWINDOW {};
