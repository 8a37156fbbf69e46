// Written by cmake/declared_classes.py from src/ui/lookups/codeamount.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace ui {
class EDITCODEAMTARRAY;
}  // namespace ui

namespace names::ui {

// EDITCODEAMTARRAY: its members, its fields, its controls.
struct EDITCODEAMTARRAY {
    struct Msg {
        static const ::rt::Symbol& RTNVAL() { return "RTNVAL"_sym; }
        static const ::rt::Symbol& CODEAMTSERVER() { return "CODEAMTSERVER"_sym; }
        static const ::rt::Symbol& LEDITABLE() { return "LEDITABLE"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& PBF10() { return "PBF10"_sym; }
        static const ::rt::Symbol& TBOK() { return "TBOK"_sym; }
        static const ::rt::Symbol& CELLEDIT() { return "CELLEDIT"_sym; }
        static const ::rt::Symbol& PBOK() { return "PBOK"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& ACISNO() { return "ACISNO"_sym; }
        static const ::rt::Symbol& ACNAME() { return "ACNAME"_sym; }
        static const ::rt::Symbol& PAMOUNT() { return "PAMOUNT"_sym; }
        static const ::rt::Symbol& PCDPRMPT() { return "PCDPRMPT"_sym; }
        static const ::rt::Symbol& CAMOUNT() { return "CAMOUNT"_sym; }
        static const ::rt::Symbol& CCDPRMPT() { return "CCDPRMPT"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCMPOSTINGBROWSER() { return "ODCMPOSTINGBROWSER"_sym; }
        static const ::rt::Symbol& OCCPBF10() { return "OCCPBF10"_sym; }
        static const ::rt::Symbol& OCCPBOK() { return "OCCPBOK"_sym; }
        static const ::rt::Symbol& OCCDESTROY() { return "OCCDESTROY"_sym; }
    };

    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names::ui

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::ui::EDITCODEAMTARRAY> : ::names::ui::EDITCODEAMTARRAY {};
