// Written by cmake/declared_classes.py from src/reports/tbreport.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

// Gives the report classes' member names as C++ functions, so that a misspelt name fails to
// compile where a misspelt symbol literal would not. The forward declarations are enough for the
// rt::ClassNames specializations at the end, which use the classes only as template arguments;
// tbreport.h can therefore include this header before defining them. Each specialization inherits
// a names struct and, through it, the nested scopes. Those structs repeat the class names inside
// namespace names, hence the leading :: where the global class is meant.
class TBREPORT;
class TBFMTREPORT;

namespace names {

// TBREPORT: its members.
struct TBREPORT {
    // Methods, computed accesses and the RT_OUTLET properties share this scope; a property outside
    // RT_OUTLET, such as PAGEWIDTH, has no entry and is reached by its literal. Each function
    // returns a reference, so the symbol behind the literal has to outlive the call.
    struct Msg {
        static const ::rt::Symbol& ISPRINTERON() { return "ISPRINTERON"_sym; }
        // ONFILE, ONPRINTER and ONSCREEN are worked out from PRINTOPT (3, 2 and 1) on each read,
        // so all three are false while it is 0, as after a refused PRINTON.
        static const ::rt::Symbol& ONFILE() { return "ONFILE"_sym; }
        static const ::rt::Symbol& ONPRINTER() { return "ONPRINTER"_sym; }
        static const ::rt::Symbol& ONSCREEN() { return "ONSCREEN"_sym; }
        static const ::rt::Symbol& QQOUT() { return "QQOUT"_sym; }
        static const ::rt::Symbol& SETPRINTOFF() { return "SETPRINTOFF"_sym; }
        static const ::rt::Symbol& SETPRINTON() { return "SETPRINTON"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& SETPRINTCODES() { return "SETPRINTCODES"_sym; }
        static const ::rt::Symbol& UNDERLINE() { return "UNDERLINE"_sym; }
        static const ::rt::Symbol& SETBARS() { return "SETBARS"_sym; }
        static const ::rt::Symbol& SKIPPAGE() { return "SKIPPAGE"_sym; }
        static const ::rt::Symbol& PRINTOFF() { return "PRINTOFF"_sym; }
        static const ::rt::Symbol& ADDPARAM() { return "ADDPARAM"_sym; }
        static const ::rt::Symbol& PRINTON() { return "PRINTON"_sym; }
        static const ::rt::Symbol& ADDPRINTMENU() { return "ADDPRINTMENU"_sym; }
        static const ::rt::Symbol& GETPARAMVALUE() { return "GETPARAMVALUE"_sym; }
        static const ::rt::Symbol& UPDATEPARAM() { return "UPDATEPARAM"_sym; }
        static const ::rt::Symbol& BUTTONCLICK() { return "BUTTONCLICK"_sym; }
        static const ::rt::Symbol& ADDDATERANGE() { return "ADDDATERANGE"_sym; }
        static const ::rt::Symbol& READPARAM() { return "READPARAM"_sym; }
        static const ::rt::Symbol& STOPREPORT() { return "STOPREPORT"_sym; }
        static const ::rt::Symbol& PRINTHEADING() { return "PRINTHEADING"_sym; }
        static const ::rt::Symbol& PRINTINGDEVICESETUP() { return "PRINTINGDEVICESETUP"_sym; }
        static const ::rt::Symbol& PUSHREPOKBUTTON() { return "PUSHREPOKBUTTON"_sym; }
        static const ::rt::Symbol& PUSHREPEXITBUTTON() { return "PUSHREPEXITBUTTON"_sym; }
        static const ::rt::Symbol& CHECKPAGE() { return "CHECKPAGE"_sym; }
        static const ::rt::Symbol& PRINTGROUPHEADING() { return "PRINTGROUPHEADING"_sym; }
        static const ::rt::Symbol& QOUT() { return "QOUT"_sym; }
        static const ::rt::Symbol& LISTBOXSELECT() { return "LISTBOXSELECT"_sym; }
        static const ::rt::Symbol& SKIPLINES() { return "SKIPLINES"_sym; }
        static const ::rt::Symbol& STATUSMESSAGE() { return "STATUSMESSAGE"_sym; }
        static const ::rt::Symbol& PREVIEWPRINT() { return "PREVIEWPRINT"_sym; }
        static const ::rt::Symbol& PREVIEWDESTROY() { return "PREVIEWDESTROY"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& REINIT() { return "REINIT"_sym; }
        // Tries the plain name, then 01 to 99, so a base has 100 names: with REPTMP.PRN and
        // REPTMP01.PRN held by another station the result is REPTMP02.PRN. A base of six
        // characters such as RCOUNT stays within eight with its two digits.
        static const ::rt::Symbol& GETPRNFILENAME() { return "GETPRNFILENAME"_sym; }
        static const ::rt::Symbol& PARAMWINDOW() { return "PARAMWINDOW"_sym; }
        static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
        static const ::rt::Symbol& SETDEFAULTVALUES() { return "SETDEFAULTVALUES"_sym; }
        static const ::rt::Symbol& GRAPHQOUT() { return "GRAPHQOUT"_sym; }
        static const ::rt::Symbol& PREVIEWGRAPH() { return "PREVIEWGRAPH"_sym; }
        static const ::rt::Symbol& WAITQUIT() { return "WAITQUIT"_sym; }
        static const ::rt::Symbol& EDITFOCUSCHANGE() { return "EDITFOCUSCHANGE"_sym; }
        static const ::rt::Symbol& GETCONTROL() { return "GETCONTROL"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& PAGEBREAK() { return "PAGEBREAK"_sym; }
        static const ::rt::Symbol& PRINTHEADLINE() { return "PRINTHEADLINE"_sym; }
        static const ::rt::Symbol& DESTRUCT() { return "DESTRUCT"_sym; }
        static const ::rt::Symbol& AXIT() { return "AXIT"_sym; }
        static const ::rt::Symbol& DOSBASEDONLY() { return "DOSBASEDONLY"_sym; }
        static const ::rt::Symbol& INITFROMGLOBALCONST() { return "INITFROMGLOBALCONST"_sym; }
        static const ::rt::Symbol& PTRHANDLE() { return "PTRHANDLE"_sym; }
        static const ::rt::Symbol& OPRINTINGDEVICE() { return "OPRINTINGDEVICE"_sym; }
        static const ::rt::Symbol& OUTPUTFILE() { return "OUTPUTFILE"_sym; }
        static const ::rt::Symbol& HEADERFILE() { return "HEADERFILE"_sym; }
        static const ::rt::Symbol& FOOTERFILE() { return "FOOTERFILE"_sym; }
        static const ::rt::Symbol& PRINTERPORT() { return "PRINTERPORT"_sym; }
        static const ::rt::Symbol& PRINTOPT() { return "PRINTOPT"_sym; }
        // Computed, unlike the stored PRINTERPORT: a filled PRINTERPORT wins, with its outer
        // blanks trimmed; an empty one falls back to the printing device's port, where LPT1: comes
        // back as PRN.
        static const ::rt::Symbol& PORTNAME() { return "PORTNAME"_sym; }
        static const ::rt::Symbol& PRINTSTART() { return "PRINTSTART"_sym; }
        static const ::rt::Symbol& F2OPTIONS() { return "F2OPTIONS"_sym; }
    };

    // Only declared, as the class has no names of this kind here: lookup of Fld stops at this
    // struct, and using a member of the incomplete type does not compile.
    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// TBFMTREPORT: its members.
struct TBFMTREPORT {
    struct Msg {
        // Holds one entry for each undeclared name, whatever its letter case: assigning MTOTAL,
        // mtotal and F2PRINTERPORT leaves two entries, while PAGEWIDTH, a declared property, adds
        // none.
        static const ::rt::Symbol& IVARARRAY() { return "IVARARRAY"_sym; }
        // Reading a name that was never stored shows a message and gives nil, so a variable has to
        // be assigned before its first read.
        static const ::rt::Symbol& NOIVARGET() { return "NOIVARGET"_sym; }
        static const ::rt::Symbol& NOIVARPUT() { return "NOIVARPUT"_sym; }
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
struct rt::ClassNames<::TBREPORT> : ::names::TBREPORT {};
// names::TBFMTREPORT does not derive from names::TBREPORT, so its Msg lacks the base report's
// names: QOUT has to be taken from names::TBREPORT::Msg.
template <>
struct rt::ClassNames<::TBFMTREPORT> : ::names::TBFMTREPORT {};
