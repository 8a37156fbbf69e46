// Written by cmake/declared_classes.py from src/admin/masters/windows/discount.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

// Gives the runtime symbols of the grid server and the window as accessor functions, so that a
// name mistyped through these scopes fails to compile instead of being looked up in vain at run
// time. A lookup starts from the class, passes through its rt::ClassNames specialisation at the
// end, and lands in the struct of the same name inside names. Two forward declarations are enough
// for that, because a specialisation needs the class's name and not its definition. The accessors
// return references, so they rely on the _sym literal yielding a symbol that outlives the call.
class DISCSERVER;
class CREATEDISCOUNTWIN;

namespace names {

// DISCSERVER: its members, its fields.
struct DISCSERVER {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& UPDATEDATA() { return "UPDATEDATA"_sym; }
    };

    // The thirteen columns stand in the order of a listed row, which is also the number of values
    // UPDATEDATA takes. Counting from zero, the window test reads CASHCR at 1, CATCODE at 3,
    // DISCRATE at 5 and NEWDISC at 9, so a column inserted in the middle shifts every position
    // after it.
    struct Fld {
        static const ::rt::Symbol& PART() { return "PART"_sym; }
        static const ::rt::Symbol& CASHCR() { return "CASHCR"_sym; }
        static const ::rt::Symbol& CUCODE() { return "CUCODE"_sym; }
        static const ::rt::Symbol& CATCODE() { return "CATCODE"_sym; }
        static const ::rt::Symbol& GPCODE() { return "GPCODE"_sym; }
        static const ::rt::Symbol& DISCRATE() { return "DISCRATE"_sym; }
        static const ::rt::Symbol& TRATE() { return "TRATE"_sym; }
        static const ::rt::Symbol& CASHDISC() { return "CASHDISC"_sym; }
        static const ::rt::Symbol& CRDISC() { return "CRDISC"_sym; }
        static const ::rt::Symbol& NEWDISC() { return "NEWDISC"_sym; }
        static const ::rt::Symbol& NCUCODE() { return "NCUCODE"_sym; }
        static const ::rt::Symbol& NCATCODE() { return "NCATCODE"_sym; }
        static const ::rt::Symbol& NGPCODE() { return "NGPCODE"_sym; }
    };

    // These scopes are declared but left incomplete because the row server has nothing to put in
    // them. Code that names a member through one of them stops at compile time, instead of picking
    // up a scope of the same name from somewhere further out.
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// CREATEDISCOUNTWIN: its members, its controls.
struct CREATEDISCOUNTWIN {
    // Holds the fields listed in RT_IVAR as well as the methods listed in RT_METHOD. CUSTTBL,
    // GROUPTBL, CATTBL and the event overrides such as KEYUP appear in neither list, so they have
    // no symbol here.
    struct Msg {
        static const ::rt::Symbol& DISCTBL() { return "DISCTBL"_sym; }
        static const ::rt::Symbol& OARRSERVER() { return "OARRSERVER"_sym; }
        static const ::rt::Symbol& MRNGARRAY() { return "MRNGARRAY"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& ENABLEDISABLECONTROL() { return "ENABLEDISABLECONTROL"_sym; }
        static const ::rt::Symbol& GETBROWSERCOL() { return "GETBROWSERCOL"_sym; }
        static const ::rt::Symbol& PBSHOW() { return "PBSHOW"_sym; }
        static const ::rt::Symbol& PBUPDATE() { return "PBUPDATE"_sym; }
        static const ::rt::Symbol& PBEXIT() { return "PBEXIT"_sym; }
        static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
    };

    // In the category, group and party fields a trailing 1 marks the Filter By twin of a Discount
    // For field: ODCMMDGPCODE1 filters, ODCMMDGPCODE is the target. ODCMCMBUPDATE1 breaks that
    // pattern, being the list that chooses the dimension. A category has a name field and no code
    // field, unlike groups and parties.
    struct Ctl {
        static const ::rt::Symbol& ODCMCMBUPDATE() { return "ODCMCMBUPDATE"_sym; }
        static const ::rt::Symbol& ODCMCMBUPDATE1() { return "ODCMCMBUPDATE1"_sym; }
        static const ::rt::Symbol& ODCSC_DISCFOR() { return "ODCSC_DISCFOR"_sym; }
        static const ::rt::Symbol& ODCMPDCATNAME() { return "ODCMPDCATNAME"_sym; }
        static const ::rt::Symbol& ODCMMDGPCODE() { return "ODCMMDGPCODE"_sym; }
        static const ::rt::Symbol& ODCMGPNAME() { return "ODCMGPNAME"_sym; }
        static const ::rt::Symbol& ODCMMDCUCODE() { return "ODCMMDCUCODE"_sym; }
        static const ::rt::Symbol& ODCMMDCUNAME() { return "ODCMMDCUNAME"_sym; }
        static const ::rt::Symbol& ODCSC_FILTERBY() { return "ODCSC_FILTERBY"_sym; }
        static const ::rt::Symbol& ODCMPDCATNAME1() { return "ODCMPDCATNAME1"_sym; }
        static const ::rt::Symbol& ODCMMDGPCODE1() { return "ODCMMDGPCODE1"_sym; }
        static const ::rt::Symbol& ODCMGPNAME1() { return "ODCMGPNAME1"_sym; }
        static const ::rt::Symbol& ODCMMDCUCODE1() { return "ODCMMDCUCODE1"_sym; }
        static const ::rt::Symbol& ODCMMDCUNAME1() { return "ODCMMDCUNAME1"_sym; }
        static const ::rt::Symbol& ODCMHAVINGDISC() { return "ODCMHAVINGDISC"_sym; }
        static const ::rt::Symbol& ODCMCHANGEDISC() { return "ODCMCHANGEDISC"_sym; }
        static const ::rt::Symbol& OCCPBSHOW() { return "OCCPBSHOW"_sym; }
        static const ::rt::Symbol& ODCDISCOUNTLISTBROWSER() { return "ODCDISCOUNTLISTBROWSER"_sym; }
        static const ::rt::Symbol& OCCPBUPDATE() { return "OCCPBUPDATE"_sym; }
        static const ::rt::Symbol& OCCPBEXIT() { return "OCCPBEXIT"_sym; }
        static const ::rt::Symbol& ODCSC_OPTION() { return "ODCSC_OPTION"_sym; }
        static const ::rt::Symbol& ODCSC_DISCOUNTFOR() { return "ODCSC_DISCOUNTFOR"_sym; }
        static const ::rt::Symbol& ODCSC_CATEGORY() { return "ODCSC_CATEGORY"_sym; }
        static const ::rt::Symbol& ODCSC_GROUP() { return "ODCSC_GROUP"_sym; }
        static const ::rt::Symbol& ODCSC_PARTY() { return "ODCSC_PARTY"_sym; }
        static const ::rt::Symbol& ODCSC_CATEGORY1() { return "ODCSC_CATEGORY1"_sym; }
        static const ::rt::Symbol& ODCSC_GROUP1() { return "ODCSC_GROUP1"_sym; }
        static const ::rt::Symbol& ODCSC_PARTY1() { return "ODCSC_PARTY1"_sym; }
        static const ::rt::Symbol& ODCSC_HAVINGDISC() { return "ODCSC_HAVINGDISC"_sym; }
        static const ::rt::Symbol& ODCSC_CHANGEDISC() { return "ODCSC_CHANGEDISC"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::DISCSERVER> : ::names::DISCSERVER {};
// The leading :: is needed because the window class and its scope of names are spelled alike. The
// specialisation has to be seen before anything instantiates ClassNames for the class, which holds
// because discount.h includes this header ahead of its class definitions.
template <>
struct rt::ClassNames<::CREATEDISCOUNTWIN> : ::names::CREATEDISCOUNTWIN {};
