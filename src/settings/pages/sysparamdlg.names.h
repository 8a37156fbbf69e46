// Written by cmake/declared_classes.py from src/settings/pages/sysparamdlg.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace settings_pages {
class DEFFASTCONSTWINDOW;
}  // namespace settings_pages

namespace names::settings_pages {

// DEFFASTCONSTWINDOW: its members, its controls.
struct DEFFASTCONSTWINDOW {
    struct Msg {
        static const ::rt::Symbol& OTPVIZOROZAVIZORUZ() { return "OTPVIZOROZAVIZORUZ"_sym; }
        static const ::rt::Symbol& OTPSYSCONSTPRINTERTAB() { return "OTPSYSCONSTPRINTERTAB"_sym; }
        static const ::rt::Symbol& OTPSYSCONSTCOLORTAB() { return "OTPSYSCONSTCOLORTAB"_sym; }
        static const ::rt::Symbol& OTPSYSCONSTTHIRDTAB() { return "OTPSYSCONSTTHIRDTAB"_sym; }
        static const ::rt::Symbol& UPDATEFASTCONST() { return "UPDATEFASTCONST"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& SYSTEMPARAMOK() { return "SYSTEMPARAMOK"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCSYSCONSTTAB() { return "ODCSYSCONSTTAB"_sym; }
        static const ::rt::Symbol& OCCSYSTEMPARAMOK() { return "OCCSYSTEMPARAMOK"_sym; }
        static const ::rt::Symbol& OCCDESTROY() { return "OCCDESTROY"_sym; }
        static const ::rt::Symbol& OCCUPDATEFASTCONST() { return "OCCUPDATEFASTCONST"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names::settings_pages

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::settings_pages::DEFFASTCONSTWINDOW> : ::names::settings_pages::DEFFASTCONSTWINDOW {};
