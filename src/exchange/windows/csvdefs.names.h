// Written by cmake/declared_classes.py from src/exchange/windows/csvdefs.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "exchange/windows/csvdefs.h"
#include "platform/runtime/symbol.h"

// IMPORTCSVBROWSER: its members.
struct IMPORTCSVBROWSER::Msg {
    static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
    static const ::rt::Symbol& ADDTOOLBAR() { return "ADDTOOLBAR"_sym; }
    static const ::rt::Symbol& EXPORTFORMAT() { return "EXPORTFORMAT"_sym; }
    static const ::rt::Symbol& IMPORTFORMAT() { return "IMPORTFORMAT"_sym; }
};

// IMPORTCSVWIN: its members, its controls.
struct IMPORTCSVWIN::Msg {
    static const ::rt::Symbol& EXPARRAY() { return "EXPARRAY"_sym; }
    static const ::rt::Symbol& GLOBALSR() { return "GLOBALSR"_sym; }
    static const ::rt::Symbol& TBVALID_MFORMATFILENAME() { return "TBVALID_MFORMATFILENAME"_sym; }
    static const ::rt::Symbol& ADDTOOLBAR() { return "ADDTOOLBAR"_sym; }
};

struct IMPORTCSVWIN::Ctl {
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

// IMPORTCSVDTL: its members, its controls.
struct IMPORTCSVDTL::Msg {
    static const ::rt::Symbol& FILLCOMBO() { return "FILLCOMBO"_sym; }
};

struct IMPORTCSVDTL::Ctl {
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
