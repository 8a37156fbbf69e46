// Written by cmake/declared_classes.py from src/reports/windows/tbscreen.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class TBSCREEN;
class TBSCREENMENU;
class PRINTOPTWIN;

namespace names {

// TBSCREEN: its members.
struct TBSCREEN {
    struct Msg {
        static const ::rt::Symbol& START() { return "START"_sym; }
        static const ::rt::Symbol& FIRSTPAGE() { return "FIRSTPAGE"_sym; }
        static const ::rt::Symbol& PREVPAGE() { return "PREVPAGE"_sym; }
        static const ::rt::Symbol& NEXTPAGE() { return "NEXTPAGE"_sym; }
        static const ::rt::Symbol& LASTPAGE() { return "LASTPAGE"_sym; }
        static const ::rt::Symbol& GOTOPAGE() { return "GOTOPAGE"_sym; }
        static const ::rt::Symbol& PRINT() { return "PRINT"_sym; }
        static const ::rt::Symbol& PRINTSETUP() { return "PRINTSETUP"_sym; }
        static const ::rt::Symbol& EMAILREP() { return "EMAILREP"_sym; }
        static const ::rt::Symbol& QOUTREPDATASTART() { return "QOUTREPDATASTART"_sym; }
        static const ::rt::Symbol& UPDATESCROLLPOS() { return "UPDATESCROLLPOS"_sym; }
        static const ::rt::Symbol& SIZETEXT() { return "SIZETEXT"_sym; }
        static const ::rt::Symbol& BEGINDOC() { return "BEGINDOC"_sym; }
        static const ::rt::Symbol& NEWPAGE() { return "NEWPAGE"_sym; }
        static const ::rt::Symbol& QOUTREPDATADEFINECOLUMNS() { return "QOUTREPDATADEFINECOLUMNS"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// TBSCREENMENU: its menu items' numbers.
struct TBSCREENMENU {
    struct Ids {
        static constexpr int FIRSTPAGE = 16873;
        static constexpr int PREVPAGE = 16874;
        static constexpr int NEXTPAGE = 16875;
        static constexpr int LASTPAGE = 16876;
        static constexpr int GOTOPAGE = 16877;
        static constexpr int PRINT = 16878;
        static constexpr int PRINTSETUP = 16879;
        static constexpr int EMAILREP = 16880;
        static constexpr int SYSTEMRESOURCES = 16881;
        static constexpr int ENDWINDOW = 16882;
    };

    struct Msg;
    struct Fld;
    struct Ctl;
    struct Var;
    struct Tag;
};

// PRINTOPTWIN: its members, its controls.
struct PRINTOPTWIN {
    struct Msg {
        static const ::rt::Symbol& OSCREEN() { return "OSCREEN"_sym; }
        static const ::rt::Symbol& PBPRINT() { return "PBPRINT"_sym; }
        static const ::rt::Symbol& PBEXIT() { return "PBEXIT"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCMUPTO() { return "ODCMUPTO"_sym; }
        static const ::rt::Symbol& ODCTXT5() { return "ODCTXT5"_sym; }
        static const ::rt::Symbol& ODCMFROM() { return "ODCMFROM"_sym; }
        static const ::rt::Symbol& ODCTXT4() { return "ODCTXT4"_sym; }
        static const ::rt::Symbol& ODCGROUPBOX1() { return "ODCGROUPBOX1"_sym; }
        static const ::rt::Symbol& OCCMSELECTED() { return "OCCMSELECTED"_sym; }
        static const ::rt::Symbol& OCCMCURRENT() { return "OCCMCURRENT"_sym; }
        static const ::rt::Symbol& OCCMALL() { return "OCCMALL"_sym; }
        static const ::rt::Symbol& ODCMOPTION() { return "ODCMOPTION"_sym; }
        static const ::rt::Symbol& OCCPBEXIT() { return "OCCPBEXIT"_sym; }
        static const ::rt::Symbol& OCCPBPRINT() { return "OCCPBPRINT"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::TBSCREEN> : ::names::TBSCREEN {};
template <>
struct rt::ClassNames<::TBSCREENMENU> : ::names::TBSCREENMENU {};
template <>
struct rt::ClassNames<::PRINTOPTWIN> : ::names::PRINTOPTWIN {};
