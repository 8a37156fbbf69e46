// Written by cmake/declared_classes.py from src/transfer/windows/transfermenu.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace transfer {
// Forward declarations are enough, as the classes serve below only as template arguments. Their
// full definitions follow in transfermenu.h, after it has included this header.
class VRQEMPTYMENUSEP;
class VRQEMPTYMENUBRASKSEP;
class VRQRETAILMENU;
class SALEMAINMENUSEP;
class PURCHASEMAINMENUSEP;
class MRPPTRMAINMENUSEP;
class MRPPTRBRASKMAINMENUSEP;
class VRQSALEMAINMENUSEP;
class VRQPURCHASEMAINMENUSEP;
class VRQMRPPTRMAINMENUSEP;
class VRQMRPPTRBRASKMAINMENUSEP;
}  // namespace transfer

namespace names::transfer {

// VRQEMPTYMENUSEP: its members, its menu items' numbers.
struct VRQEMPTYMENUSEP {
    // Holds the names declared with RT_METHOD or RT_IVAR. INIT is overridden in C++ without such a
    // declaration, so it has no entry.
    struct Msg {
        // The result is a reference, so the symbol it refers to has to outlive the call.
        static const ::rt::Symbol& SYSTEMCONTROL() { return "SYSTEMCONTROL"_sym; }
    };

    // The rows of all three pop-ups are flattened into one scope, keyed by command: 31001 to
    // 31003, 31011 to 31013 and 31021. The DESTROY rows of the tables have no constant here. The
    // values equal the ids in transfermenu.cpp, and the two must agree for a lookup by id to hit
    // the intended item.
    struct Ids {
        static constexpr int SETMENUFORSALESSEP = 31001;
        static constexpr int SETMENUFORPURCHASESEP = 31002;
        static constexpr int SETMENUFORMRPPTRSEP = 31003;
        static constexpr int OBRIXEXPORTSALESSEP = 31011;
        static constexpr int OBRIXEXPORTRURALSEP = 31012;
        static constexpr int VIEWOBRIXRURALFILESSEP = 31013;
        static constexpr int SETMENUFORHESTRELSALE = 31021;
    };

    // This scope and those after it are declared without a definition, since the class has nothing
    // to put in them. Naming a member of one is a compile error.
    struct Fld;
    struct Ctl;
    struct Var;
    struct Tag;
};

// VRQEMPTYMENUBRASKSEP: its members, its menu items' numbers.
struct VRQEMPTYMENUBRASKSEP {
    struct Msg {
        static const ::rt::Symbol& SYSTEMCONTROL() { return "SYSTEMCONTROL"_sym; }
    };

    // A command's number belongs to one menu: VIEWOBRIXRURALFILESSEP is 31043 here, 31013 in
    // VRQEMPTYMENUSEP and 31063 in VRQRETAILMENU, so take it from the scope of the menu at hand.
    struct Ids {
        static constexpr int SETMENUFORSALESBRASKSEP = 31031;
        static constexpr int SETMENUFORMRPPTRBRASKSEP = 31032;
        static constexpr int OBRIXEXPORTSALESBRASKSEP = 31041;
        static constexpr int OBRIXEXPORTRURALBRASKSEP = 31042;
        static constexpr int VIEWOBRIXRURALFILESSEP = 31043;
    };

    struct Fld;
    struct Ctl;
    struct Var;
    struct Tag;
};

// VRQRETAILMENU: its members, its menu items' numbers.
struct VRQRETAILMENU {
    struct Msg {
        static const ::rt::Symbol& SYSTEMCONTROL() { return "SYSTEMCONTROL"_sym; }
    };

    // The number follows the row, not the order of the commands: the rural OBRIX row comes first
    // in its pop-up, hence 31061 for it and 31062 for the plain one.
    struct Ids {
        static constexpr int SETMENUFORRETAIL = 31051;
        static constexpr int SETMENUFORRETAILPURCHASE = 31052;
        static constexpr int SETMENUFORRETAILMRPPTR = 31053;
        static constexpr int SETMENUFORRETAILOBRIXRURAL = 31061;
        static constexpr int SETMENUFORRETAILOBRIX = 31062;
        static constexpr int VIEWOBRIXRURALFILESSEP = 31063;
    };

    struct Fld;
    struct Ctl;
    struct Var;
    struct Tag;
};

// SALEMAINMENUSEP: its members, its menu items' numbers.
struct SALEMAINMENUSEP {
    struct Msg {
        static const ::rt::Symbol& SYSTEMCONTROL() { return "SYSTEMCONTROL"_sym; }
    };

    // The "S&ystem  " items are not listed; their ids are kChangePrincipalId and kChangeCompanyId
    // in transfermenu.h. Numbers from 31600 up come from pop-ups the second menus share.
    struct Ids {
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

    struct Fld;
    struct Ctl;
    struct Var;
    struct Tag;
};

// PURCHASEMAINMENUSEP: its members, its menu items' numbers.
struct PURCHASEMAINMENUSEP {
    struct Msg {
        static const ::rt::Symbol& SYSTEMCONTROL() { return "SYSTEMCONTROL"_sym; }
    };

    // Own commands start at 31201, and the shared ones repeat the values in SALEMAINMENUSEP, since
    // both bars point to the same e-mail, window and exit tables.
    struct Ids {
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

    struct Fld;
    struct Ctl;
    struct Var;
    struct Tag;
};

// MRPPTRMAINMENUSEP: its members, its menu items' numbers.
struct MRPPTRMAINMENUSEP {
    struct Msg {
        static const ::rt::Symbol& SYSTEMCONTROL() { return "SYSTEMCONTROL"_sym; }
    };

    // The window numbers come from kWindowPlain here, whose rows carry the same ids as
    // kWindowDescribed, so 31610 to 31613 mean the same commands in every second layout.
    struct Ids {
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

    struct Fld;
    struct Ctl;
    struct Var;
    struct Tag;
};

// MRPPTRBRASKMAINMENUSEP: its members, its menu items' numbers.
struct MRPPTRBRASKMAINMENUSEP {
    struct Msg {
        static const ::rt::Symbol& SYSTEMCONTROL() { return "SYSTEMCONTROL"_sym; }
    };

    // These three commands run from 31401 and differ by name from those of MRPPTRMAINMENUSEP, so
    // neither names nor numbers of the two can be exchanged.
    struct Ids {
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

    struct Fld;
    struct Ctl;
    struct Var;
    struct Tag;
};

// VRQSALEMAINMENUSEP: its members.
struct VRQSALEMAINMENUSEP {
    struct Msg {
        static const ::rt::Symbol& SYSTEMCONTROL() { return "SYSTEMCONTROL"_sym; }
        // The package is a C++ field but is listed with the messages, as it is read by sending its
        // name: menu_package in the commands file gets it through runtime access.
        static const ::rt::Symbol& MPACKAGE() { return "MPACKAGE"_sym; }
    };

    struct Fld;
    struct Ctl;
    // Left undefined because the items are declared for the layout class; their numbers are in
    // SALEMAINMENUSEP::Ids.
    struct Ids;
    struct Var;
    struct Tag;
};

// VRQPURCHASEMAINMENUSEP: its members.
struct VRQPURCHASEMAINMENUSEP {
    struct Msg {
        static const ::rt::Symbol& SYSTEMCONTROL() { return "SYSTEMCONTROL"_sym; }
        static const ::rt::Symbol& MPACKAGE() { return "MPACKAGE"_sym; }
    };

    struct Fld;
    struct Ctl;
    // For the numbers of this menu's items use PURCHASEMAINMENUSEP::Ids.
    struct Ids;
    struct Var;
    struct Tag;
};

// VRQMRPPTRMAINMENUSEP: its members.
struct VRQMRPPTRMAINMENUSEP {
    struct Msg {
        static const ::rt::Symbol& SYSTEMCONTROL() { return "SYSTEMCONTROL"_sym; }
        // Only the three installed menus that are given a package have this name; the Brask one
        // below has no such entry.
        static const ::rt::Symbol& MPACKAGE() { return "MPACKAGE"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// VRQMRPPTRBRASKMAINMENUSEP: its members.
struct VRQMRPPTRBRASKMAINMENUSEP {
    // With no MPACKAGE here, runtime code has to test for the access before reading it, as
    // menu_package does.
    struct Msg {
        static const ::rt::Symbol& SYSTEMCONTROL() { return "SYSTEMCONTROL"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names::transfer

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::transfer::VRQEMPTYMENUSEP> : ::names::transfer::VRQEMPTYMENUSEP {};
// The same class name exists in two namespaces: ::transfer holds the menu class, ::names::transfer
// its scopes. The leading colons keep the two apart. Each specialisation must be seen before
// RT_CLASS uses it for that class, which is why the header includes this file ahead of its
// classes.
template <>
struct rt::ClassNames<::transfer::VRQEMPTYMENUBRASKSEP> : ::names::transfer::VRQEMPTYMENUBRASKSEP {};
template <>
struct rt::ClassNames<::transfer::VRQRETAILMENU> : ::names::transfer::VRQRETAILMENU {};
template <>
struct rt::ClassNames<::transfer::SALEMAINMENUSEP> : ::names::transfer::SALEMAINMENUSEP {};
template <>
struct rt::ClassNames<::transfer::PURCHASEMAINMENUSEP> : ::names::transfer::PURCHASEMAINMENUSEP {};
template <>
struct rt::ClassNames<::transfer::MRPPTRMAINMENUSEP> : ::names::transfer::MRPPTRMAINMENUSEP {};
template <>
struct rt::ClassNames<::transfer::MRPPTRBRASKMAINMENUSEP> : ::names::transfer::MRPPTRBRASKMAINMENUSEP {};
// An installed menu takes its own scopes, not those of its layout class; that is how MPACKAGE
// becomes part of its Msg.
template <>
struct rt::ClassNames<::transfer::VRQSALEMAINMENUSEP> : ::names::transfer::VRQSALEMAINMENUSEP {};
template <>
struct rt::ClassNames<::transfer::VRQPURCHASEMAINMENUSEP> : ::names::transfer::VRQPURCHASEMAINMENUSEP {};
template <>
struct rt::ClassNames<::transfer::VRQMRPPTRMAINMENUSEP> : ::names::transfer::VRQMRPPTRMAINMENUSEP {};
// A menu class added to the header needs its forward declaration, its scopes and a specialisation
// like this one, all of which the build writes from the declarations.
template <>
struct rt::ClassNames<::transfer::VRQMRPPTRBRASKMAINMENUSEP> : ::names::transfer::VRQMRPPTRBRASKMAINMENUSEP {};
