// Written by cmake/declared_classes.py from src/formats/windows/formateditor.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class FORMATEDITOR;
class FORMATDETAIL;

namespace names {

// FORMATEDITOR: its members, its controls.
struct FORMATEDITOR {
    struct Msg {
        static const ::rt::Symbol& ADATAARRAY() { return "ADATAARRAY"_sym; }
        static const ::rt::Symbol& FMTARRAY() { return "FMTARRAY"_sym; }
        static const ::rt::Symbol& ADDTOOLBAR() { return "ADDTOOLBAR"_sym; }
        static const ::rt::Symbol& TBVALID_MFMTBLOCK() { return "TBVALID_MFMTBLOCK"_sym; }
        static const ::rt::Symbol& KEYF2() { return "KEYF2"_sym; }
        static const ::rt::Symbol& UPDATELINE() { return "UPDATELINE"_sym; }
        static const ::rt::Symbol& FONTHELP() { return "FONTHELP"_sym; }
        static const ::rt::Symbol& TBOK() { return "TBOK"_sym; }
        static const ::rt::Symbol& TBCANCEL() { return "TBCANCEL"_sym; }
        static const ::rt::Symbol& TBDELETE() { return "TBDELETE"_sym; }
        static const ::rt::Symbol& TBDELONOK() { return "TBDELONOK"_sym; }
        static const ::rt::Symbol& DETAILCOUNT() { return "DETAILCOUNT"_sym; }
        static const ::rt::Symbol& TBDETAILWINDOWATTOP() { return "TBDETAILWINDOWATTOP"_sym; }
        static const ::rt::Symbol& TBDETAILWINDOWATTOPONGRID() { return "TBDETAILWINDOWATTOPONGRID"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCSC_FMTBLOCK() { return "ODCSC_FMTBLOCK"_sym; }
        static const ::rt::Symbol& ODCMFMTBLOCK() { return "ODCMFMTBLOCK"_sym; }
        static const ::rt::Symbol& ODCMEDITBROWSER() { return "ODCMEDITBROWSER"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

// FORMATDETAIL: its members, its controls.
struct FORMATDETAIL {
    struct Msg {
        static const ::rt::Symbol& TBWINDOWPOS() { return "TBWINDOWPOS"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCMFMTLINENO() { return "ODCMFMTLINENO"_sym; }
        static const ::rt::Symbol& ODCMFMTLINE() { return "ODCMFMTLINE"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::FORMATEDITOR> : ::names::FORMATEDITOR {};
template <>
struct rt::ClassNames<::FORMATDETAIL> : ::names::FORMATDETAIL {};
