// Written by cmake/declared_classes.py from src/admin/windows/rights.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

// Turns the member and control names of the three editor classes into symbols that code can reach
// through the class itself. The global classes are only declared here, because the specializations
// at the end need nothing but their names. Each scope struct in names has the same name as its
// class, and rt::ClassNames derives from it, which is how RT_CLASS can take the scopes over. A
// misspelt name used through these scopes stops the build instead of becoming a symbol that
// matches nothing at run time.
class USEROPTIONSELECTIONWINDOW;
class USERACCESSWINDOW;
class MENUVIEWWINDOW;

namespace names {

// USEROPTIONSELECTIONWINDOW: its members.
struct USEROPTIONSELECTIONWINDOW {
    // Fields and methods share this one scope: OMAINWINDOW is an RT_IVAR field, the other two are
    // RT_METHOD entries. What the class declares outside those macros, such as split and
    // QUERYCLOSE, has no symbol here.
    struct Msg {
        static const ::rt::Symbol& OMAINWINDOW() { return "OMAINWINDOW"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    };

    // These scopes are declared without a body because the class has no names for them. Naming the
    // scope compiles, but reaching for a member in it is an error.
    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// USERACCESSWINDOW: its members, its controls.
struct USERACCESSWINDOW {
    // CHANGEUSER, PBDEFAULT and the other button handlers appear here although RT_METHOD in the
    // class does not list them. KEYUP, QUERYCLOSE and view() have no entry.
    struct Msg {
        static const ::rt::Symbol& OURMENU() { return "OURMENU"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& PBSHOWMENU() { return "PBSHOWMENU"_sym; }
        static const ::rt::Symbol& PBCOPYOK() { return "PBCOPYOK"_sym; }
        static const ::rt::Symbol& CHANGEUSER() { return "CHANGEUSER"_sym; }
        static const ::rt::Symbol& PBDEFAULT() { return "PBDEFAULT"_sym; }
        static const ::rt::Symbol& PBDISABLEALL() { return "PBDISABLEALL"_sym; }
        static const ::rt::Symbol& PBENABLEALL() { return "PBENABLEALL"_sym; }
        static const ::rt::Symbol& PBCOPYUSER() { return "PBCOPYUSER"_sym; }
        static const ::rt::Symbol& PBCOPYCANCEL() { return "PBCOPYCANCEL"_sym; }
        static const ::rt::Symbol& HIDECOPYUSER() { return "HIDECOPYUSER"_sym; }
        static const ::rt::Symbol& PBOK() { return "PBOK"_sym; }
        static const ::rt::Symbol& PBEXIT() { return "PBEXIT"_sym; }
    };

    // The symbols carry the ODC or OCC prefix of the control, so the button OCCPBOK stays distinct
    // from the method PBOK in Msg. The tests' robot addresses the same controls without the
    // prefix, as "PBOK" or "MUMNAME".
    struct Ctl {
        static const ::rt::Symbol& ODCMUMNAME() { return "ODCMUMNAME"_sym; }
        static const ::rt::Symbol& ODCSC_NAME() { return "ODCSC_NAME"_sym; }
        static const ::rt::Symbol& OCCPBSHOWMENU() { return "OCCPBSHOWMENU"_sym; }
        static const ::rt::Symbol& OCCPBDEFAULT() { return "OCCPBDEFAULT"_sym; }
        static const ::rt::Symbol& OCCPBDISABLEALL() { return "OCCPBDISABLEALL"_sym; }
        static const ::rt::Symbol& OCCPBENABLEALL() { return "OCCPBENABLEALL"_sym; }
        static const ::rt::Symbol& OCCPBCOPYUSER() { return "OCCPBCOPYUSER"_sym; }
        static const ::rt::Symbol& OCCPBOK() { return "OCCPBOK"_sym; }
        static const ::rt::Symbol& OCCPBEXIT() { return "OCCPBEXIT"_sym; }
        static const ::rt::Symbol& ODCTXTINFO() { return "ODCTXTINFO"_sym; }
        static const ::rt::Symbol& ODCTXTDESC1() { return "ODCTXTDESC1"_sym; }
        static const ::rt::Symbol& ODCBRASKBMP() { return "ODCBRASKBMP"_sym; }
        static const ::rt::Symbol& ODCTXTDESC2() { return "ODCTXTDESC2"_sym; }
        static const ::rt::Symbol& ODCSC_COPYSTR() { return "ODCSC_COPYSTR"_sym; }
        static const ::rt::Symbol& ODCMUMCOPYNAME() { return "ODCMUMCOPYNAME"_sym; }
        static const ::rt::Symbol& OCCPBCOPYOK() { return "OCCPBCOPYOK"_sym; }
        static const ::rt::Symbol& OCCPBCOPYCANCEL() { return "OCCPBCOPYCANCEL"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

// MENUVIEWWINDOW: its members.
struct MENUVIEWWINDOW {
    // The first five are the view's RT_IVAR fields, the rest its methods. set_menu, MENUCOMMAND
    // and barred_ids are plain C++ members and have no symbol.
    struct Msg {
        static const ::rt::Symbol& ITEMSFOREVENT() { return "ITEMSFOREVENT"_sym; }
        static const ::rt::Symbol& ADISABLEITEM() { return "ADISABLEITEM"_sym; }
        static const ::rt::Symbol& ANONDISABLEARR() { return "ANONDISABLEARR"_sym; }
        static const ::rt::Symbol& MUSERCODE() { return "MUSERCODE"_sym; }
        static const ::rt::Symbol& ASUPERUSER() { return "ASUPERUSER"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& INVERTITEMS() { return "INVERTITEMS"_sym; }
        static const ::rt::Symbol& DEFAULTMENU() { return "DEFAULTMENU"_sym; }
        static const ::rt::Symbol& DISABLEALL() { return "DISABLEALL"_sym; }
        static const ::rt::Symbol& ENABLEALL() { return "ENABLEALL"_sym; }
        static const ::rt::Symbol& COPYUSER() { return "COPYUSER"_sym; }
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
struct rt::ClassNames<::USEROPTIONSELECTIONWINDOW> : ::names::USEROPTIONSELECTIONWINDOW {};
// The leading :: matters: the template argument is the window class, the base is the struct of the
// same name in names. A specialization must be seen before its first use, so the header with the
// classes includes these before the class bodies.
template <>
struct rt::ClassNames<::USERACCESSWINDOW> : ::names::USERACCESSWINDOW {};
template <>
struct rt::ClassNames<::MENUVIEWWINDOW> : ::names::MENUVIEWWINDOW {};
