// Written by cmake/declared_classes.py from src/ui/dialogs/paramwin.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "ui/dialogs/paramwin.h"

// PARAMETERWINDOW: its members.
struct ui::PARAMETERWINDOW::Msg {
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& ADDPARAM() { return "ADDPARAM"_sym; }
    static const ::rt::Symbol& SHIFTALLROWS() { return "SHIFTALLROWS"_sym; }
    static const ::rt::Symbol& DRAWPARAM() { return "DRAWPARAM"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& PUSHOKBUTTON() { return "PUSHOKBUTTON"_sym; }
    static const ::rt::Symbol& PUSHEXITBUTTON() { return "PUSHEXITBUTTON"_sym; }
    static const ::rt::Symbol& GLOBALUNIQUECHECK() { return "GLOBALUNIQUECHECK"_sym; }
    static const ::rt::Symbol& CELLDOUBLECLICK() { return "CELLDOUBLECLICK"_sym; }
    static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
    static const ::rt::Symbol& MAXROW() { return "MAXROW"_sym; }
    static const ::rt::Symbol& MAXCOL() { return "MAXCOL"_sym; }
    static const ::rt::Symbol& ALLEDITCONTROL() { return "ALLEDITCONTROL"_sym; }
    static const ::rt::Symbol& MYCONTROLS() { return "MYCONTROLS"_sym; }
    static const ::rt::Symbol& LINEHEIGHT() { return "LINEHEIGHT"_sym; }
    static const ::rt::Symbol& PARAMARR() { return "PARAMARR"_sym; }
    static const ::rt::Symbol& RETURNVAL() { return "RETURNVAL"_sym; }
    static const ::rt::Symbol& EVENTTARGET() { return "EVENTTARGET"_sym; }
    static const ::rt::Symbol& HANDLERPREFIX() { return "HANDLERPREFIX"_sym; }
    static const ::rt::Symbol& AUTOACTION() { return "AUTOACTION"_sym; }
    static const ::rt::Symbol& ISAPPENDMODE() { return "ISAPPENDMODE"_sym; }
    static const ::rt::Symbol& OKBUTTONCAPTION() { return "OKBUTTONCAPTION"_sym; }
    static const ::rt::Symbol& EXITBUTTONCAPTION() { return "EXITBUTTONCAPTION"_sym; }
    static const ::rt::Symbol& GETCONTROL() { return "GETCONTROL"_sym; }
    static const ::rt::Symbol& GETPARAMVALUE() { return "GETPARAMVALUE"_sym; }
    static const ::rt::Symbol& BUTTONCLICK() { return "BUTTONCLICK"_sym; }
    static const ::rt::Symbol& EDITFOCUSCHANGE() { return "EDITFOCUSCHANGE"_sym; }
    static const ::rt::Symbol& LISTBOXSELECT() { return "LISTBOXSELECT"_sym; }
    static const ::rt::Symbol& EXPOSE() { return "EXPOSE"_sym; }
    static const ::rt::Symbol& KEYDOWN() { return "KEYDOWN"_sym; }
    static const ::rt::Symbol& KEYUP() { return "KEYUP"_sym; }
};

// PARAMETERDATAWINDOW: its members.
struct ui::PARAMETERDATAWINDOW::Msg {
    static const ::rt::Symbol& TBSLEVALID() { return "TBSLEVALID"_sym; }
    static const ::rt::Symbol& TBSLECELLDOUBLECLICK() { return "TBSLECELLDOUBLECLICK"_sym; }
    static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    static const ::rt::Symbol& ADDPARAM() { return "ADDPARAM"_sym; }
    static const ::rt::Symbol& SHIFTALLROWS() { return "SHIFTALLROWS"_sym; }
    static const ::rt::Symbol& DRAWPARAM() { return "DRAWPARAM"_sym; }
    static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    static const ::rt::Symbol& PUSHOKBUTTON() { return "PUSHOKBUTTON"_sym; }
    static const ::rt::Symbol& PUSHEXITBUTTON() { return "PUSHEXITBUTTON"_sym; }
    static const ::rt::Symbol& GLOBALUNIQUECHECK() { return "GLOBALUNIQUECHECK"_sym; }
    static const ::rt::Symbol& CELLDOUBLECLICK() { return "CELLDOUBLECLICK"_sym; }
    static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
    static const ::rt::Symbol& MAXROW() { return "MAXROW"_sym; }
    static const ::rt::Symbol& MAXCOL() { return "MAXCOL"_sym; }
    static const ::rt::Symbol& ALLEDITCONTROL() { return "ALLEDITCONTROL"_sym; }
    static const ::rt::Symbol& MYCONTROLS() { return "MYCONTROLS"_sym; }
    static const ::rt::Symbol& LINEHEIGHT() { return "LINEHEIGHT"_sym; }
    static const ::rt::Symbol& PARAMARR() { return "PARAMARR"_sym; }
    static const ::rt::Symbol& RETURNVAL() { return "RETURNVAL"_sym; }
    static const ::rt::Symbol& EVENTTARGET() { return "EVENTTARGET"_sym; }
    static const ::rt::Symbol& HANDLERPREFIX() { return "HANDLERPREFIX"_sym; }
    static const ::rt::Symbol& AUTOACTION() { return "AUTOACTION"_sym; }
    static const ::rt::Symbol& ISAPPENDMODE() { return "ISAPPENDMODE"_sym; }
    static const ::rt::Symbol& OKBUTTONCAPTION() { return "OKBUTTONCAPTION"_sym; }
    static const ::rt::Symbol& EXITBUTTONCAPTION() { return "EXITBUTTONCAPTION"_sym; }
    static const ::rt::Symbol& GETCONTROL() { return "GETCONTROL"_sym; }
    static const ::rt::Symbol& GETPARAMVALUE() { return "GETPARAMVALUE"_sym; }
    static const ::rt::Symbol& BUTTONCLICK() { return "BUTTONCLICK"_sym; }
    static const ::rt::Symbol& EDITFOCUSCHANGE() { return "EDITFOCUSCHANGE"_sym; }
    static const ::rt::Symbol& LISTBOXSELECT() { return "LISTBOXSELECT"_sym; }
    static const ::rt::Symbol& EXPOSE() { return "EXPOSE"_sym; }
    static const ::rt::Symbol& KEYDOWN() { return "KEYDOWN"_sym; }
    static const ::rt::Symbol& KEYUP() { return "KEYUP"_sym; }
};
