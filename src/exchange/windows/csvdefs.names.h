// Written by cmake/declared_classes.py from src/exchange/windows/csvdefs.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class IMPORTCSVBROWSER;
class IMPORTCSVWIN;
class IMPORTCSVDTL;

namespace names {

// IMPORTCSVBROWSER: its members.
struct IMPORTCSVBROWSER {
    struct Msg {
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& ADDTOOLBAR() { return "ADDTOOLBAR"_sym; }
        static const ::rt::Symbol& EXPORTFORMAT() { return "EXPORTFORMAT"_sym; }
        static const ::rt::Symbol& IMPORTFORMAT() { return "IMPORTFORMAT"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// IMPORTCSVWIN: its members, its controls.
struct IMPORTCSVWIN {
    struct Msg {
        static const ::rt::Symbol& EXPARRAY() { return "EXPARRAY"_sym; }
        static const ::rt::Symbol& GLOBALSR() { return "GLOBALSR"_sym; }
        static const ::rt::Symbol& TBVALID_MFORMATFILENAME() { return "TBVALID_MFORMATFILENAME"_sym; }
        static const ::rt::Symbol& ADDTOOLBAR() { return "ADDTOOLBAR"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCMFORMATFILENAME() { return "ODCMFORMATFILENAME"_sym; }
        static const ::rt::Symbol& ODCMSEPRATED() { return "ODCMSEPRATED"_sym; }
        static const ::rt::Symbol& ODCMCOLHEADING() { return "ODCMCOLHEADING"_sym; }
        static const ::rt::Symbol& ODCMFILENAME() { return "ODCMFILENAME"_sym; }
        static const ::rt::Symbol& ODCMHDRDATA() { return "ODCMHDRDATA"_sym; }
        static const ::rt::Symbol& ODCMFOOTDATA() { return "ODCMFOOTDATA"_sym; }
        static const ::rt::Symbol& ODCDBFLISTBROWSER() { return "ODCDBFLISTBROWSER"_sym; }
        static const ::rt::Symbol& ODCSC_FILENAME() { return "ODCSC_FILENAME"_sym; }
        static const ::rt::Symbol& ODCSC_FILENAME1() { return "ODCSC_FILENAME1"_sym; }
        static const ::rt::Symbol& ODCSC_FILENAME2() { return "ODCSC_FILENAME2"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

// IMPORTCSVDTL: its members, its controls.
struct IMPORTCSVDTL {
    struct Msg {
        static const ::rt::Symbol& FILLCOMBO() { return "FILLCOMBO"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCMLINK() { return "ODCMLINK"_sym; }
        static const ::rt::Symbol& ODCMMRWLFIELD() { return "ODCMMRWLFIELD"_sym; }
        static const ::rt::Symbol& ODCMMAPFIELD() { return "ODCMMAPFIELD"_sym; }
        static const ::rt::Symbol& ODCMCOLWIDTH() { return "ODCMCOLWIDTH"_sym; }
        static const ::rt::Symbol& ODCSC_TYPE() { return "ODCSC_TYPE"_sym; }
        static const ::rt::Symbol& ODCSC_TYPE1() { return "ODCSC_TYPE1"_sym; }
        static const ::rt::Symbol& ODCSC_TYPE2() { return "ODCSC_TYPE2"_sym; }
        static const ::rt::Symbol& ODCSC_TYPE3() { return "ODCSC_TYPE3"_sym; }
        static const ::rt::Symbol& ODCSC_TYPE4() { return "ODCSC_TYPE4"_sym; }
        static const ::rt::Symbol& ODCMFORMAT() { return "ODCMFORMAT"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::IMPORTCSVBROWSER> : ::names::IMPORTCSVBROWSER {};
template <>
struct rt::ClassNames<::IMPORTCSVWIN> : ::names::IMPORTCSVWIN {};
template <>
struct rt::ClassNames<::IMPORTCSVDTL> : ::names::IMPORTCSVDTL {};
