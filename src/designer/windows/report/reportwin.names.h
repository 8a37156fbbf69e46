// Written by cmake/declared_classes.py from src/designer/windows/report/reportwin.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

// Declared at global scope so that the specialisations at the end can name the real classes. An
// incomplete type is enough as a template argument, which lets reportwin.h include this header
// ahead of its own class bodies.
class REPMASTBROWSER;
class REPORTWINDOW;
class ETBREPCODE;

namespace names {

// REPMASTBROWSER: its members.
struct REPMASTBROWSER {
    // Each accessor returns a reference, so the symbol behind the _sym literal has to outlive the
    // call. The class declares TBPRINT_, and the symbol drops the trailing underscore: a message
    // is sent as TBPRINT while the C++ method is TBPRINT_.
    struct Msg {
        static const ::rt::Symbol& TBPRINT() { return "TBPRINT"_sym; }
        static const ::rt::Symbol& TBEXIT() { return "TBEXIT"_sym; }
    };

    // Declared without a body because the class has no names of these kinds here. Naming the scope
    // compiles, but reaching for a member of it does not, so a wrong kind of name stops at the
    // compiler.
    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// REPORTWINDOW: its members, its controls.
struct REPORTWINDOW {
    // Names from RT_IVAR, RT_METHOD and RT_ACCESS share this one scope, in the order of the
    // macros. A name can stand here once only, whichever macro declares it, since two static
    // functions with the same name and parameters cannot be declared in one struct.
    struct Msg {
        static const ::rt::Symbol& AFIELDS() { return "AFIELDS"_sym; }
        static const ::rt::Symbol& FIELDSDETAIL() { return "FIELDSDETAIL"_sym; }
        static const ::rt::Symbol& PREREPORT() { return "PREREPORT"_sym; }
        static const ::rt::Symbol& ENDREPORT() { return "ENDREPORT"_sym; }
        static const ::rt::Symbol& MVARIABLES() { return "MVARIABLES"_sym; }
        static const ::rt::Symbol& CBLOCK() { return "CBLOCK"_sym; }
        static const ::rt::Symbol& RECORDBLOCK() { return "RECORDBLOCK"_sym; }
        static const ::rt::Symbol& LOOPBLOCK() { return "LOOPBLOCK"_sym; }
        static const ::rt::Symbol& LOOPSKIPBLOCK() { return "LOOPSKIPBLOCK"_sym; }
        static const ::rt::Symbol& COLUMNBLOCK() { return "COLUMNBLOCK"_sym; }
        static const ::rt::Symbol& ISFILEBROWSER() { return "ISFILEBROWSER"_sym; }
        static const ::rt::Symbol& ODCFIELDWINDOW() { return "ODCFIELDWINDOW"_sym; }
        static const ::rt::Symbol& ODCFILEWINDOW() { return "ODCFILEWINDOW"_sym; }
        static const ::rt::Symbol& NOTETBL() { return "NOTETBL"_sym; }
        static const ::rt::Symbol& TOTWIDTH() { return "TOTWIDTH"_sym; }
        static const ::rt::Symbol& MTOTWIDTH() { return "MTOTWIDTH"_sym; }
        static const ::rt::Symbol& TBVALID_REPCODE() { return "TBVALID_REPCODE"_sym; }
        static const ::rt::Symbol& GLOBALUNIQUECHECK() { return "GLOBALUNIQUECHECK"_sym; }
        // The class spells this TBDETAILDESTROY_; the underscore is dropped here, as it is for
        // DETAILCOUNT_ below.
        static const ::rt::Symbol& TBDETAILDESTROY() { return "TBDETAILDESTROY"_sym; }
        static const ::rt::Symbol& DETAILCOUNT() { return "DETAILCOUNT"_sym; }
        static const ::rt::Symbol& CHANGEBROWSER() { return "CHANGEBROWSER"_sym; }
        static const ::rt::Symbol& CHECKVARIABLE() { return "CHECKVARIABLE"_sym; }
        static const ::rt::Symbol& INFOWINDOWSHOW() { return "INFOWINDOWSHOW"_sym; }
        static const ::rt::Symbol& INFOSAVE() { return "INFOSAVE"_sym; }
        static const ::rt::Symbol& UPDATEFOOTER() { return "UPDATEFOOTER"_sym; }
        static const ::rt::Symbol& PBVARIABLES() { return "PBVARIABLES"_sym; }
        static const ::rt::Symbol& PBPARAMETERS() { return "PBPARAMETERS"_sym; }
        static const ::rt::Symbol& PREREPORTBLOCK() { return "PREREPORTBLOCK"_sym; }
        static const ::rt::Symbol& ENDREPORTBLOCK() { return "ENDREPORTBLOCK"_sym; }
        static const ::rt::Symbol& PBCODEBLOCK() { return "PBCODEBLOCK"_sym; }
    };

    // Control names are kept apart from the members, so the same spelling could stand in both
    // scopes without a clash. The RT_ macros of reportwin.h do not list them.
    struct Ctl {
        static const ::rt::Symbol& ODCREPCLCODE() { return "ODCREPCLCODE"_sym; }
        static const ::rt::Symbol& ODCREPCODE() { return "ODCREPCODE"_sym; }
        static const ::rt::Symbol& ODCREPNAME() { return "ODCREPNAME"_sym; }
        static const ::rt::Symbol& ODCMODIFYDATE() { return "ODCMODIFYDATE"_sym; }
        static const ::rt::Symbol& ODCREMARK() { return "ODCREMARK"_sym; }
        static const ::rt::Symbol& OCCPBVARIABLES() { return "OCCPBVARIABLES"_sym; }
        static const ::rt::Symbol& OCCPBPARAMETERS() { return "OCCPBPARAMETERS"_sym; }
        static const ::rt::Symbol& OCCPREREPORTBLOCK() { return "OCCPREREPORTBLOCK"_sym; }
        static const ::rt::Symbol& OCCENDREPORTBLOCK() { return "OCCENDREPORTBLOCK"_sym; }
        static const ::rt::Symbol& ODCFILEGROUP() { return "ODCFILEGROUP"_sym; }
        static const ::rt::Symbol& ODCREPFILESBROWSER() { return "ODCREPFILESBROWSER"_sym; }
        static const ::rt::Symbol& ODCFIELDGROUP() { return "ODCFIELDGROUP"_sym; }
        static const ::rt::Symbol& ODCREPFIELDSBROWSER() { return "ODCREPFIELDSBROWSER"_sym; }
        static const ::rt::Symbol& ODCFIXEDTEXT3() { return "ODCFIXEDTEXT3"_sym; }
        static const ::rt::Symbol& ODCFIXEDTEXT4() { return "ODCFIXEDTEXT4"_sym; }
        static const ::rt::Symbol& ODCFIXEDTEXT6() { return "ODCFIXEDTEXT6"_sym; }
        static const ::rt::Symbol& ODCFIXEDTEXT5() { return "ODCFIXEDTEXT5"_sym; }
        static const ::rt::Symbol& ODCFIXEDTEXT2() { return "ODCFIXEDTEXT2"_sym; }
        static const ::rt::Symbol& ODCFIXEDTEXT7() { return "ODCFIXEDTEXT7"_sym; }
        static const ::rt::Symbol& ODCFONTNAME() { return "ODCFONTNAME"_sym; }
        static const ::rt::Symbol& ODCCREATEMENU() { return "ODCCREATEMENU"_sym; }
    };

    // Ctl is not among these because it has a body above; the four scopes left stay incomplete.
    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

// ETBREPCODE: its members.
struct ETBREPCODE {
    struct Msg {
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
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
struct rt::ClassNames<::REPMASTBROWSER> : ::names::REPMASTBROWSER {};
// The leading :: matters: the template argument is the window class, while the base is the struct
// of the same name inside names. Deriving passes on Msg and Ctl without repeating a name.
template <>
struct rt::ClassNames<::REPORTWINDOW> : ::names::REPORTWINDOW {};
// A specialisation has to be declared before the first use that would instantiate the primary
// template, so this header must come before the code that uses RT_CLASS.
template <>
struct rt::ClassNames<::ETBREPCODE> : ::names::ETBREPCODE {};
