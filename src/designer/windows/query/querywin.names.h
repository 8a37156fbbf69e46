// Written by cmake/declared_classes.py from src/designer/windows/query/querywin.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

// Declared here at global scope without a body because the specializations at the end name them as
// template arguments, for which an incomplete type is enough. The structs of the same names inside
// namespace names are separate types; the leading :: tells the two apart.
class QUERYMASTBROWSER;
class QUERYWIN;
class QRYFILESDETAILWINDOW;
class QRYFIELDSDETAILWINDOW;

namespace names {

// QUERYMASTBROWSER: its members.
struct QUERYMASTBROWSER {
    // The accessors are static and return a reference to the symbol, so a caller needs no object,
    // and a misspelt name fails to compile, which a misspelt string in a send would not.
    struct Msg {
        // The class declares the method as TBPRINT_; the symbol drops the trailing underscore. The
        // message to send is therefore TBPRINT, as the list's test does.
        static const ::rt::Symbol& TBPRINT() { return "TBPRINT"_sym; }
    };

    // Declared but not defined, like the ones after it: the scope can be named, but using a member
    // of it does not compile. The name still has to exist for code that refers to the scope of
    // whichever class it is given.
    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// QUERYWIN: its members, its controls.
struct QUERYWIN {
    // Instance variables, methods and access members share this one scope, so a name can stand
    // here only once whatever its kind. Overrides such as INIT and TBREAD, which no RT_ line of
    // the class lists, have no accessor here.
    struct Msg {
        static const ::rt::Symbol& AFIELDS() { return "AFIELDS"_sym; }
        static const ::rt::Symbol& FIELDSDETAIL() { return "FIELDSDETAIL"_sym; }
        static const ::rt::Symbol& MVARIABLES() { return "MVARIABLES"_sym; }
        static const ::rt::Symbol& COLUMNBLOCK() { return "COLUMNBLOCK"_sym; }
        static const ::rt::Symbol& CLICKEVENTBLOCK() { return "CLICKEVENTBLOCK"_sym; }
        static const ::rt::Symbol& ISFILEBROWSER() { return "ISFILEBROWSER"_sym; }
        static const ::rt::Symbol& ODCFILEWINDOW() { return "ODCFILEWINDOW"_sym; }
        static const ::rt::Symbol& ODCFIELDWINDOW() { return "ODCFIELDWINDOW"_sym; }
        static const ::rt::Symbol& NOTETBL() { return "NOTETBL"_sym; }
        static const ::rt::Symbol& TBVALID_QRYCODE() { return "TBVALID_QRYCODE"_sym; }
        static const ::rt::Symbol& TBDETAILDESTROY() { return "TBDETAILDESTROY"_sym; }
        // Declared as DETAILCOUNT_ through RT_ACCESS; the underscore goes here as it does for a
        // method.
        static const ::rt::Symbol& DETAILCOUNT() { return "DETAILCOUNT"_sym; }
        // QUERYWIN's own body does not declare this method, nor PBVARIABLES: RT_METHOD lists them
        // and they come from the base form.
        static const ::rt::Symbol& CHANGEBROWSER() { return "CHANGEBROWSER"_sym; }
        static const ::rt::Symbol& INFOWINDOWSHOW() { return "INFOWINDOWSHOW"_sym; }
        static const ::rt::Symbol& INFOSAVE() { return "INFOSAVE"_sym; }
        static const ::rt::Symbol& PBVARIABLES() { return "PBVARIABLES"_sym; }
        static const ::rt::Symbol& PBCLICKEVENT() { return "PBCLICKEVENT"_sym; }
        static const ::rt::Symbol& PBPARAMETERS() { return "PBPARAMETERS"_sym; }
        // No RT_METHOD line lists this one, since the class registers it by hand, yet it gets its
        // accessor like the others.
        static const ::rt::Symbol& CHECKVARIABLE() { return "CHECKVARIABLE"_sym; }
    };

    // A button and the method of similar name have different symbols: OCCPBCLICKEVENT is the
    // control, PBCLICKEVENT in Msg the message. Taking one for the other compiles, as both are
    // symbols.
    struct Ctl {
        static const ::rt::Symbol& ODCQRYCODE() { return "ODCQRYCODE"_sym; }
        static const ::rt::Symbol& ODCQRYNAME() { return "ODCQRYNAME"_sym; }
        static const ::rt::Symbol& OCCPBVARIABLES() { return "OCCPBVARIABLES"_sym; }
        static const ::rt::Symbol& OCCPBPARAMETERS() { return "OCCPBPARAMETERS"_sym; }
        static const ::rt::Symbol& OCCPBCLICKEVENT() { return "OCCPBCLICKEVENT"_sym; }
        static const ::rt::Symbol& ODCQRYFILESBROWSER() { return "ODCQRYFILESBROWSER"_sym; }
        static const ::rt::Symbol& ODCQRYFIELDSBROWSER() { return "ODCQRYFIELDSBROWSER"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

// QRYFILESDETAILWINDOW: its members, its controls.
struct QRYFILESDETAILWINDOW {
    struct Msg {
        static const ::rt::Symbol& PLEVEL() { return "PLEVEL"_sym; }
        // An override like TBREAD, but present here because the class also lists it in RT_METHOD.
        static const ::rt::Symbol& TBDEL() { return "TBDEL"_sym; }
        static const ::rt::Symbol& INDEXLIST() { return "INDEXLIST"_sym; }
        static const ::rt::Symbol& TBSLEVALID_FILENAME() { return "TBSLEVALID_FILENAME"_sym; }
        static const ::rt::Symbol& TBVALID_FILELEVEL() { return "TBVALID_FILELEVEL"_sym; }
        // QRYFIELDSDETAILWINDOW has an accessor of this name too, and both give the same symbol.
        // The object that receives the message decides which method runs, not the scope the symbol
        // was taken from.
        static const ::rt::Symbol& ENDISCONTROL() { return "ENDISCONTROL"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCFILENAME() { return "ODCFILENAME"_sym; }
        static const ::rt::Symbol& ODCINDEXORDER() { return "ODCINDEXORDER"_sym; }
        static const ::rt::Symbol& ODCFILELEVEL() { return "ODCFILELEVEL"_sym; }
        static const ::rt::Symbol& ODCRELATEDFILE() { return "ODCRELATEDFILE"_sym; }
        static const ::rt::Symbol& ODCRELATIONSTRING() { return "ODCRELATIONSTRING"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

// QRYFIELDSDETAILWINDOW: its members, its controls.
struct QRYFIELDSDETAILWINDOW {
    struct Msg {
        static const ::rt::Symbol& PSNO() { return "PSNO"_sym; }
        static const ::rt::Symbol& PBCODEBLOCK() { return "PBCODEBLOCK"_sym; }
        static const ::rt::Symbol& ENABLEDISABLECONTROL() { return "ENABLEDISABLECONTROL"_sym; }
        static const ::rt::Symbol& ENDISCONTROL() { return "ENDISCONTROL"_sym; }
    };

    // These symbols identify a control only within its form: the parameter entry form also has an
    // ODCCAPTION and an ODCWIDTH.
    struct Ctl {
        static const ::rt::Symbol& ODCSNO() { return "ODCSNO"_sym; }
        static const ::rt::Symbol& ODCTYPE() { return "ODCTYPE"_sym; }
        static const ::rt::Symbol& ODCFIELDNAME() { return "ODCFIELDNAME"_sym; }
        static const ::rt::Symbol& ODCCAPTION() { return "ODCCAPTION"_sym; }
        static const ::rt::Symbol& ODCFIELDTYPE() { return "ODCFIELDTYPE"_sym; }
        static const ::rt::Symbol& ODCWIDTH() { return "ODCWIDTH"_sym; }
        static const ::rt::Symbol& ODCDECIMALS() { return "ODCDECIMALS"_sym; }
        static const ::rt::Symbol& OCCPBCODEBLOCK() { return "OCCPBCODEBLOCK"_sym; }
        static const ::rt::Symbol& ODCPRINT() { return "ODCPRINT"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::QUERYMASTBROWSER> : ::names::QUERYMASTBROWSER {};
// The base is written with ::names:: because plain QUERYWIN here would mean the window class
// itself. Through the inheritance rt::ClassNames<::QUERYWIN>::Msg::INFOSAVE() is
// names::QUERYWIN::Msg::INFOSAVE().
template <>
struct rt::ClassNames<::QUERYWIN> : ::names::QUERYWIN {};
template <>
struct rt::ClassNames<::QRYFILESDETAILWINDOW> : ::names::QRYFILESDETAILWINDOW {};
// Each specialization must be seen before anything uses rt::ClassNames for its class, which is why
// the header of the classes includes this one ahead of their definitions.
template <>
struct rt::ClassNames<::QRYFIELDSDETAILWINDOW> : ::names::QRYFIELDSDETAILWINDOW {};
