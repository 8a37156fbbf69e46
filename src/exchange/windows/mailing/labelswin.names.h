// Written by cmake/declared_classes.py from src/exchange/windows/mailing/labelswin.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

// Supplies the symbols by which the window's members, row fields and controls are looked up at run
// time, grouped in nested scopes so that equal words in different roles stay apart. The forward
// declaration is enough for the rt::ClassNames specialization at the end, which derives from the
// names struct and so hands these scopes to the real class. The struct in namespace names has the
// same name as that class, which is why the specialization writes both with a leading ::.
class MAILINGLABELSWINDOW;

namespace names {

// MAILINGLABELSWINDOW: its members, its fields, its controls.
struct MAILINGLABELSWINDOW {
    // Holds what RT_IVAR and RT_METHOD list in the class. INIT, POSTINIT and SHOW are overrides
    // not listed there, and FILTERCOND is a plain C++ function, so none of them appears.
    struct Msg {
        static const ::rt::Symbol& PLACEARRAY() { return "PLACEARRAY"_sym; }
        static const ::rt::Symbol& PLACERNGARRAY() { return "PLACERNGARRAY"_sym; }
        // The rows shared by the grid, the tick buttons and the printer.
        static const ::rt::Symbol& AARRAY() { return "AARRAY"_sym; }
        static const ::rt::Symbol& MTOTITEMCOL() { return "MTOTITEMCOL"_sym; }
        static const ::rt::Symbol& PBPLACE() { return "PBPLACE"_sym; }
        static const ::rt::Symbol& SHOWDETAIL() { return "SHOWDETAIL"_sym; }
        static const ::rt::Symbol& CHANGEPARAM() { return "CHANGEPARAM"_sym; }
        static const ::rt::Symbol& PBSELECT() { return "PBSELECT"_sym; }
        static const ::rt::Symbol& PBSELECTALL() { return "PBSELECTALL"_sym; }
        static const ::rt::Symbol& PBINVERTALL() { return "PBINVERTALL"_sym; }
        static const ::rt::Symbol& PBDESELECTALL() { return "PBDESELECTALL"_sym; }
        static const ::rt::Symbol& PBPRINT() { return "PBPRINT"_sym; }
        static const ::rt::Symbol& PBEXIT() { return "PBEXIT"_sym; }
        static const ::rt::Symbol& TBSLEVALID_MCSCD() { return "TBSLEVALID_MCSCD"_sym; }
        static const ::rt::Symbol& TBSLEVALID_MCSNAME() { return "TBSLEVALID_MCSNAME"_sym; }
        static const ::rt::Symbol& TBSLEVALID_MCSPFNAME() { return "TBSLEVALID_MCSPFNAME"_sym; }
        static const ::rt::Symbol& USEARRAY() { return "USEARRAY"_sym; }
        static const ::rt::Symbol& ENABLEDISABLECTRL() { return "ENABLEDISABLECTRL"_sym; }
    };

    // Same names and order as kFields in the window's source, which spells them as strings; a
    // field renamed in one place has to be renamed in the other.
    struct Fld {
        static const ::rt::Symbol& CSCD() { return "CSCD"_sym; }
        // Exists only in the window's rows, as the tick; it is not read from the address book.
        static const ::rt::Symbol& SELECTED() { return "SELECTED"_sym; }
        static const ::rt::Symbol& CSPFCD() { return "CSPFCD"_sym; }
        // Filled from PROF's PFNAME through the party's CSPFCD.
        static const ::rt::Symbol& CSPFNAME() { return "CSPFNAME"_sym; }
        static const ::rt::Symbol& CSNAME() { return "CSNAME"_sym; }
        static const ::rt::Symbol& CSPNAME() { return "CSPNAME"_sym; }
        static const ::rt::Symbol& CSADDR1() { return "CSADDR1"_sym; }
        static const ::rt::Symbol& CSADDR2() { return "CSADDR2"_sym; }
        static const ::rt::Symbol& CSADDR3() { return "CSADDR3"_sym; }
        static const ::rt::Symbol& CSADDR4() { return "CSADDR4"_sym; }
        static const ::rt::Symbol& CSPLNAME() { return "CSPLNAME"_sym; }
        static const ::rt::Symbol& CSPIN() { return "CSPIN"_sym; }
        static const ::rt::Symbol& CSPHONE1() { return "CSPHONE1"_sym; }
        static const ::rt::Symbol& CSPHONE2() { return "CSPHONE2"_sym; }
        static const ::rt::Symbol& CSFAX() { return "CSFAX"_sym; }
        static const ::rt::Symbol& CSPAGER() { return "CSPAGER"_sym; }
        static const ::rt::Symbol& CSMOBILE() { return "CSMOBILE"_sym; }
        static const ::rt::Symbol& CSEMAIL() { return "CSEMAIL"_sym; }
        static const ::rt::Symbol& CSWEB() { return "CSWEB"_sym; }
    };

    // Each text must equal the name of an entry in kControls, since a control is found by its
    // symbol.
    struct Ctl {
        static const ::rt::Symbol& ODCMCSCD() { return "ODCMCSCD"_sym; }
        static const ::rt::Symbol& ODCMCSNAME() { return "ODCMCSNAME"_sym; }
        static const ::rt::Symbol& OCCPBPLACE() { return "OCCPBPLACE"_sym; }
        static const ::rt::Symbol& ODCMCSPFNAME() { return "ODCMCSPFNAME"_sym; }
        static const ::rt::Symbol& ODCMCSPIN() { return "ODCMCSPIN"_sym; }
        static const ::rt::Symbol& OCCSHOWDETAIL() { return "OCCSHOWDETAIL"_sym; }
        static const ::rt::Symbol& OCCCHANGEPARAM() { return "OCCCHANGEPARAM"_sym; }
        // The grid that is fed from AARRAY.
        static const ::rt::Symbol& ODCQUERYDETAILBROWSER() { return "ODCQUERYDETAILBROWSER"_sym; }
        static const ::rt::Symbol& ODCTXTCODE() { return "ODCTXTCODE"_sym; }
        static const ::rt::Symbol& ODCTXTNAME() { return "ODCTXTNAME"_sym; }
        static const ::rt::Symbol& ODCTXTSTATION() { return "ODCTXTSTATION"_sym; }
        static const ::rt::Symbol& ODCTXTCATEGORY() { return "ODCTXTCATEGORY"_sym; }
        static const ::rt::Symbol& ODCTXTPIN() { return "ODCTXTPIN"_sym; }
        // The hidden edit with the category code; ODCMCSPFNAME is the visible one with the name.
        static const ::rt::Symbol& ODCMCSPFCD() { return "ODCMCSPFCD"_sym; }
        static const ::rt::Symbol& OCCPBSELECT() { return "OCCPBSELECT"_sym; }
        static const ::rt::Symbol& OCCPBSELECTALL() { return "OCCPBSELECTALL"_sym; }
        static const ::rt::Symbol& OCCPBINVERTALL() { return "OCCPBINVERTALL"_sym; }
        static const ::rt::Symbol& OCCPBDESELECTALL() { return "OCCPBDESELECTALL"_sym; }
        static const ::rt::Symbol& OCCPBPRINT() { return "OCCPBPRINT"_sym; }
        static const ::rt::Symbol& OCCPBEXIT() { return "OCCPBEXIT"_sym; }
    };

    // Declared without a body, here and for the two below: the names exist, but using a member of
    // one does not compile.
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::MAILINGLABELSWINDOW> : ::names::MAILINGLABELSWINDOW {};
