// Written by cmake/declared_classes.py from src/formats/windows/accformateditor.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class FORMATEDITORAC;

namespace names {

// FORMATEDITORAC: its members, its controls.
struct FORMATEDITORAC {
    struct Msg {
        static const ::rt::Symbol& ADATAARRAY() { return "ADATAARRAY"_sym; }
        static const ::rt::Symbol& FMTARRAY() { return "FMTARRAY"_sym; }
        static const ::rt::Symbol& ADDTOOLBAR() { return "ADDTOOLBAR"_sym; }
        static const ::rt::Symbol& TBVALID_MFMTBLOCK() { return "TBVALID_MFMTBLOCK"_sym; }
        static const ::rt::Symbol& GETALLBLOCKS() { return "GETALLBLOCKS"_sym; }
        static const ::rt::Symbol& KEYF2() { return "KEYF2"_sym; }
        static const ::rt::Symbol& UPDATELINE() { return "UPDATELINE"_sym; }
        static const ::rt::Symbol& DETAILCOUNT() { return "DETAILCOUNT"_sym; }
        static const ::rt::Symbol& TBDETAILWINDOWATTOP() { return "TBDETAILWINDOWATTOP"_sym; }
        static const ::rt::Symbol& TBDETAILWINDOWATTOPONGRID() { return "TBDETAILWINDOWATTOPONGRID"_sym; }
        static const ::rt::Symbol& TBOK() { return "TBOK"_sym; }
        static const ::rt::Symbol& TBCANCEL() { return "TBCANCEL"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCMFMTBLOCK() { return "ODCMFMTBLOCK"_sym; }
        static const ::rt::Symbol& ODCMEDITBROWSER() { return "ODCMEDITBROWSER"_sym; }
        static const ::rt::Symbol& ODCSC_FMTBLOCK() { return "ODCSC_FMTBLOCK"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::FORMATEDITORAC> : ::names::FORMATEDITORAC {};
