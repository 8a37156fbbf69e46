// Written by cmake/declared_classes.py from src/ui/picklists/productlist.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace ui {
class PRODUCTLISTBROWSER;
}  // namespace ui

namespace names::ui {

// PRODUCTLISTBROWSER: its members, its fields.
struct PRODUCTLISTBROWSER {
    struct Msg {
        static const ::rt::Symbol& OINVHDRBROWSER() { return "OINVHDRBROWSER"_sym; }
        static const ::rt::Symbol& PD1MSTTBL() { return "PD1MSTTBL"_sym; }
        static const ::rt::Symbol& PDLINKTBL() { return "PDLINKTBL"_sym; }
        static const ::rt::Symbol& MPDARRAY() { return "MPDARRAY"_sym; }
        static const ::rt::Symbol& UPDATELOT() { return "UPDATELOT"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& ADDTOOLBAR() { return "ADDTOOLBAR"_sym; }
        static const ::rt::Symbol& USEARRAY() { return "USEARRAY"_sym; }
        static const ::rt::Symbol& CHANGEPDCODE() { return "CHANGEPDCODE"_sym; }
        static const ::rt::Symbol& CHANGEPDCODECSV() { return "CHANGEPDCODECSV"_sym; }
        static const ::rt::Symbol& TBEXIT() { return "TBEXIT"_sym; }
        static const ::rt::Symbol& CLOSEWIN() { return "CLOSEWIN"_sym; }
        static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& PDCODE() { return "PDCODE"_sym; }
        static const ::rt::Symbol& PDNAME() { return "PDNAME"_sym; }
        static const ::rt::Symbol& PDPACKING() { return "PDPACKING"_sym; }
        static const ::rt::Symbol& NEWPDCD() { return "NEWPDCD"_sym; }
        static const ::rt::Symbol& NEWPDNAME() { return "NEWPDNAME"_sym; }
        static const ::rt::Symbol& NEWPACKING() { return "NEWPACKING"_sym; }
        static const ::rt::Symbol& SUPCODE() { return "SUPCODE"_sym; }
        static const ::rt::Symbol& MRP() { return "MRP"_sym; }
        static const ::rt::Symbol& BHNO() { return "BHNO"_sym; }
        static const ::rt::Symbol& LOTNO() { return "LOTNO"_sym; }
        static const ::rt::Symbol& CFLAG() { return "CFLAG"_sym; }
    };

    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names::ui

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::ui::PRODUCTLISTBROWSER> : ::names::ui::PRODUCTLISTBROWSER {};
