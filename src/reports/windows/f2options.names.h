// Written by cmake/declared_classes.py from src/reports/windows/f2options.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class F2OPTIONSWINDOW;

namespace names {

// F2OPTIONSWINDOW: its members, its controls.
struct F2OPTIONSWINDOW {
    struct Msg {
        static const ::rt::Symbol& OTBREPORT() { return "OTBREPORT"_sym; }
        static const ::rt::Symbol& PBHEADERFILE() { return "PBHEADERFILE"_sym; }
        static const ::rt::Symbol& PBFOOTERFILE() { return "PBFOOTERFILE"_sym; }
        static const ::rt::Symbol& PBOK() { return "PBOK"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& OCCPRINTMODES() { return "OCCPRINTMODES"_sym; }
        static const ::rt::Symbol& OCCPRINTMODED() { return "OCCPRINTMODED"_sym; }
        static const ::rt::Symbol& ODCPRINTMODE() { return "ODCPRINTMODE"_sym; }
        static const ::rt::Symbol& ODCPRINTCOMP() { return "ODCPRINTCOMP"_sym; }
        static const ::rt::Symbol& ODCPRINTDATE() { return "ODCPRINTDATE"_sym; }
        static const ::rt::Symbol& ODCPRINTPAGE() { return "ODCPRINTPAGE"_sym; }
        static const ::rt::Symbol& ODCGROUPPRINT() { return "ODCGROUPPRINT"_sym; }
        static const ::rt::Symbol& OCCPRINTERTYPED() { return "OCCPRINTERTYPED"_sym; }
        static const ::rt::Symbol& OCCPRINTERTYPEH() { return "OCCPRINTERTYPEH"_sym; }
        static const ::rt::Symbol& OCCPRINTERTYPEB() { return "OCCPRINTERTYPEB"_sym; }
        static const ::rt::Symbol& ODCPRINTERTYPE() { return "ODCPRINTERTYPE"_sym; }
        static const ::rt::Symbol& ODCDOSBASED() { return "ODCDOSBASED"_sym; }
        static const ::rt::Symbol& ODCREPORTINBOX() { return "ODCREPORTINBOX"_sym; }
        static const ::rt::Symbol& ODCVALROUNDEDBY() { return "ODCVALROUNDEDBY"_sym; }
        static const ::rt::Symbol& ODCOPTREPONAME() { return "ODCOPTREPONAME"_sym; }
        static const ::rt::Symbol& ODCSTARTPGNO() { return "ODCSTARTPGNO"_sym; }
        static const ::rt::Symbol& ODCSTARTPAGE() { return "ODCSTARTPAGE"_sym; }
        static const ::rt::Symbol& ODCENDPAGE() { return "ODCENDPAGE"_sym; }
        static const ::rt::Symbol& ODCPGMARGIN() { return "ODCPGMARGIN"_sym; }
        static const ::rt::Symbol& ODCNCOPIES() { return "ODCNCOPIES"_sym; }
        static const ::rt::Symbol& ODCHEADERFILE() { return "ODCHEADERFILE"_sym; }
        static const ::rt::Symbol& ODCFOOTERFILE() { return "ODCFOOTERFILE"_sym; }
        static const ::rt::Symbol& ODCREPORTFONT() { return "ODCREPORTFONT"_sym; }
        static const ::rt::Symbol& OCCPBOK() { return "OCCPBOK"_sym; }
        static const ::rt::Symbol& OCCDESTROY() { return "OCCDESTROY"_sym; }
        static const ::rt::Symbol& ODCTXTREPONAME() { return "ODCTXTREPONAME"_sym; }
        static const ::rt::Symbol& ODCTXTSTARTPGNO() { return "ODCTXTSTARTPGNO"_sym; }
        static const ::rt::Symbol& ODCTXTSTARTPAGE() { return "ODCTXTSTARTPAGE"_sym; }
        static const ::rt::Symbol& ODCTXTENDPAGE() { return "ODCTXTENDPAGE"_sym; }
        static const ::rt::Symbol& ODCTXTPGMARGIN() { return "ODCTXTPGMARGIN"_sym; }
        static const ::rt::Symbol& ODCTXTHEADERFILE() { return "ODCTXTHEADERFILE"_sym; }
        static const ::rt::Symbol& ODCTXTFOOTERFILE() { return "ODCTXTFOOTERFILE"_sym; }
        static const ::rt::Symbol& ODCTXTREPORTFONT() { return "ODCTXTREPORTFONT"_sym; }
        static const ::rt::Symbol& ODCTXTCOPIES() { return "ODCTXTCOPIES"_sym; }
        static const ::rt::Symbol& ODCTXTVALROUNDEDBY() { return "ODCTXTVALROUNDEDBY"_sym; }
        static const ::rt::Symbol& ODCLEFTMARGIN() { return "ODCLEFTMARGIN"_sym; }
        static const ::rt::Symbol& ODCTXTENDPAGE1() { return "ODCTXTENDPAGE1"_sym; }
        static const ::rt::Symbol& ODCPRINTPRINTERCODES() { return "ODCPRINTPRINTERCODES"_sym; }
        static const ::rt::Symbol& ODCF2PRINTERPORT() { return "ODCF2PRINTERPORT"_sym; }
        static const ::rt::Symbol& ODCTXTPRINTERPORT() { return "ODCTXTPRINTERPORT"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::F2OPTIONSWINDOW> : ::names::F2OPTIONSWINDOW {};
