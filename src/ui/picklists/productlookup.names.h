// Written by cmake/declared_classes.py from src/ui/picklists/productlookup.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace ui {
class EPRODUCTNAMEBARRAYSLE;
}  // namespace ui

namespace names::ui {

// EPRODUCTNAMEBARRAYSLE: its members.
struct EPRODUCTNAMEBARRAYSLE {
    struct Msg {
        static const ::rt::Symbol& BATCHTBL() { return "BATCHTBL"_sym; }
        static const ::rt::Symbol& MBHNOOFLOT() { return "MBHNOOFLOT"_sym; }
        static const ::rt::Symbol& LPDNAMEBYLOTNO() { return "LPDNAMEBYLOTNO"_sym; }
        static const ::rt::Symbol& CLOTNO() { return "CLOTNO"_sym; }
        static const ::rt::Symbol& PLOTNO() { return "PLOTNO"_sym; }
        static const ::rt::Symbol& MPDNAMELOT() { return "MPDNAMELOT"_sym; }
        static const ::rt::Symbol& PRODTBL1() { return "PRODTBL1"_sym; }
        static const ::rt::Symbol& OPDARRSERVER() { return "OPDARRSERVER"_sym; }
        static const ::rt::Symbol& GROUPTBL() { return "GROUPTBL"_sym; }
        static const ::rt::Symbol& GENMSTTBL() { return "GENMSTTBL"_sym; }
        static const ::rt::Symbol& PREINIT() { return "PREINIT"_sym; }
        static const ::rt::Symbol& GETDATA() { return "GETDATA"_sym; }
        static const ::rt::Symbol& SERVERSEEK() { return "SERVERSEEK"_sym; }
        static const ::rt::Symbol& VALIDLOTNO() { return "VALIDLOTNO"_sym; }
        static const ::rt::Symbol& ISSAMEBARCODE() { return "ISSAMEBARCODE"_sym; }
        static const ::rt::Symbol& ISBARCODEOK() { return "ISBARCODEOK"_sym; }
        static const ::rt::Symbol& CHECKNEXTBARCODE() { return "CHECKNEXTBARCODE"_sym; }
        static const ::rt::Symbol& SLEVALIDATION() { return "SLEVALIDATION"_sym; }
        static const ::rt::Symbol& RETURNVALUE() { return "RETURNVALUE"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names::ui

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::ui::EPRODUCTNAMEBARRAYSLE> : ::names::ui::EPRODUCTNAMEBARRAYSLE {};
