// Written by cmake/declared_classes.py from src/ui/lookups/arraysle.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace ui {
class TBTABLEBARRAYSLE;
class EMPTYTBTABLEBARRAYSLE;
}  // namespace ui

namespace names::ui {

// TBTABLEBARRAYSLE: its members.
struct TBTABLEBARRAYSLE {
    struct Msg {
        static const ::rt::Symbol& OPENBYENTER() { return "OPENBYENTER"_sym; }
        static const ::rt::Symbol& TABONENTER() { return "TABONENTER"_sym; }
        static const ::rt::Symbol& PRESSEXTRATAB() { return "PRESSEXTRATAB"_sym; }
        static const ::rt::Symbol& USEARCHVALUE() { return "USEARCHVALUE"_sym; }
        static const ::rt::Symbol& NARRAYROWS() { return "NARRAYROWS"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& CREATETABLE() { return "CREATETABLE"_sym; }
        static const ::rt::Symbol& POSTCREATETABLE() { return "POSTCREATETABLE"_sym; }
        static const ::rt::Symbol& SETORDER() { return "SETORDER"_sym; }
        static const ::rt::Symbol& SERVERSEEK() { return "SERVERSEEK"_sym; }
        static const ::rt::Symbol& TBSEEK() { return "TBSEEK"_sym; }
        static const ::rt::Symbol& SLEVALIDATION() { return "SLEVALIDATION"_sym; }
        static const ::rt::Symbol& OPENTABLE() { return "OPENTABLE"_sym; }
        static const ::rt::Symbol& CLOSETABLE() { return "CLOSETABLE"_sym; }
        static const ::rt::Symbol& OPENINDIRECT() { return "OPENINDIRECT"_sym; }
        static const ::rt::Symbol& GETDATA() { return "GETDATA"_sym; }
        static const ::rt::Symbol& KEYF4() { return "KEYF4"_sym; }
        static const ::rt::Symbol& CELLDOUBLECLICK() { return "CELLDOUBLECLICK"_sym; }
        static const ::rt::Symbol& FIELDGET() { return "FIELDGET"_sym; }
        static const ::rt::Symbol& FIELDPUT() { return "FIELDPUT"_sym; }
        static const ::rt::Symbol& GETBUTTONAREA() { return "GETBUTTONAREA"_sym; }
        static const ::rt::Symbol& DRAWBUTTON() { return "DRAWBUTTON"_sym; }
        static const ::rt::Symbol& ORDERKEYVAL() { return "ORDERKEYVAL"_sym; }
        static const ::rt::Symbol& RETURNVALUE() { return "RETURNVALUE"_sym; }
        static const ::rt::Symbol& DISPLAYVALUE() { return "DISPLAYVALUE"_sym; }
        static const ::rt::Symbol& TOOLTIPTEXT() { return "TOOLTIPTEXT"_sym; }
        static const ::rt::Symbol& TBINDEXORD() { return "TBINDEXORD"_sym; }
        static const ::rt::Symbol& TAG() { return "TAG"_sym; }
        static const ::rt::Symbol& TBFILTER() { return "TBFILTER"_sym; }
        static const ::rt::Symbol& RECNO() { return "RECNO"_sym; }
        static const ::rt::Symbol& FIELDSPEC() { return "FIELDSPEC"_sym; }
        static const ::rt::Symbol& TBSERVER() { return "TBSERVER"_sym; }
        static const ::rt::Symbol& TBTABLE() { return "TBTABLE"_sym; }
        static const ::rt::Symbol& TBBROWSER() { return "TBBROWSER"_sym; }
        static const ::rt::Symbol& MODIFIED() { return "MODIFIED"_sym; }
        static const ::rt::Symbol& VALUECHANGED() { return "VALUECHANGED"_sym; }
        static const ::rt::Symbol& TBTABLESYM() { return "TBTABLESYM"_sym; }
        static const ::rt::Symbol& TBINDEXORDFORRETURNVAL() { return "TBINDEXORDFORRETURNVAL"_sym; }
        static const ::rt::Symbol& TBORDERTOPSCOPE() { return "TBORDERTOPSCOPE"_sym; }
        static const ::rt::Symbol& TBORDERBOTTOMSCOPE() { return "TBORDERBOTTOMSCOPE"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// EMPTYTBTABLEBARRAYSLE: its members.
struct EMPTYTBTABLEBARRAYSLE {
    struct Msg {
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names::ui

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::ui::TBTABLEBARRAYSLE> : ::names::ui::TBTABLEBARRAYSLE {};
template <>
struct rt::ClassNames<::ui::EMPTYTBTABLEBARRAYSLE> : ::names::ui::EMPTYTBTABLEBARRAYSLE {};
