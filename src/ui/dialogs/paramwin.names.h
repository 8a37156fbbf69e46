// Written by cmake/declared_classes.py from src/ui/dialogs/paramwin.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace ui {
// The accessors below turn the member names of the two window classes into runtime symbols, so
// that a misspelt name fails to compile instead of failing when a message is sent. A class and its
// name scope are both called PARAMETERWINDOW, one in ui and one in names::ui, so code here tells
// them apart by a leading ::. These forward declarations suffice for the rt::ClassNames
// specialisations at the end, which join class and scope without needing the class complete. The
// symbols come from functions, so this header constructs nothing at namespace scope.
class PARAMETERWINDOW;
class PARAMETERDATAWINDOW;
}  // namespace ui

namespace names::ui {

// PARAMETERWINDOW: its members.
struct PARAMETERWINDOW {
    // The order follows the declarations: first the names listed in RT_METHOD, then fields that
    // ParamProtocol holds, then names reached by message, and last the event overrides. A symbol
    // here does not prove that a C++ member of that name exists.
    struct Msg {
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
        // From here to AUTOACTION the names are those of data members of ParamProtocol, which is
        // why both window classes carry the same run. OKBUTTON and EXITBUTTON of that class have
        // no symbol here.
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
        // The window classes' own header declares no C++ member for this name or the four after
        // it, up to GETPARAMVALUE. Code that wants them goes through rt::access or rt::send with
        // the symbol.
        static const ::rt::Symbol& ISAPPENDMODE() { return "ISAPPENDMODE"_sym; }
        static const ::rt::Symbol& OKBUTTONCAPTION() { return "OKBUTTONCAPTION"_sym; }
        static const ::rt::Symbol& EXITBUTTONCAPTION() { return "EXITBUTTONCAPTION"_sym; }
        static const ::rt::Symbol& GETCONTROL() { return "GETCONTROL"_sym; }
        static const ::rt::Symbol& GETPARAMVALUE() { return "GETPARAMVALUE"_sym; }
        // The last six names match C++ overrides that take a native event pointer rather than
        // rt::Args, and that the class does not list in RT_METHOD.
        static const ::rt::Symbol& BUTTONCLICK() { return "BUTTONCLICK"_sym; }
        static const ::rt::Symbol& EDITFOCUSCHANGE() { return "EDITFOCUSCHANGE"_sym; }
        static const ::rt::Symbol& LISTBOXSELECT() { return "LISTBOXSELECT"_sym; }
        static const ::rt::Symbol& EXPOSE() { return "EXPOSE"_sym; }
        static const ::rt::Symbol& KEYDOWN() { return "KEYDOWN"_sym; }
        static const ::rt::Symbol& KEYUP() { return "KEYUP"_sym; }
    };

    // These five scopes are declared but not defined. Naming one of them compiles, while using a
    // member of it does not, so a reference to a menu number or control name that this class lacks
    // is caught by the compiler.
    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// PARAMETERDATAWINDOW: its members.
struct PARAMETERDATAWINDOW {
    // The first two names are the whole difference from the modal window's list. They lead because
    // the data window's first RT_METHOD line declares them.
    struct Msg {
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

    // As in the modal window's scope, these stay incomplete because the data window has nothing to
    // put in them.
    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names::ui

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::ui::PARAMETERWINDOW> : ::names::ui::PARAMETERWINDOW {};
// The specialisation inherits the scope struct, so Msg and the other nested names are found
// through rt::ClassNames of the class. It has to be visible before anything uses rt::ClassNames
// for this class, since a specialisation declared after an implicit instantiation is ill-formed;
// the classes' header therefore includes this one ahead of the class definitions.
template <>
struct rt::ClassNames<::ui::PARAMETERDATAWINDOW> : ::names::ui::PARAMETERDATAWINDOW {};
