// Written by cmake/declared_classes.py from src/settings/pages/repconstdlg.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace settings_pages {
class DEFREPCONST;
}  // namespace settings_pages

namespace names::settings_pages {

// DEFREPCONST: its members, its controls.
struct DEFREPCONST {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& PBOK() { return "PBOK"_sym; }
        static const ::rt::Symbol& PBCANCEL() { return "PBCANCEL"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCCUSTLISTOPT() { return "ODCCUSTLISTOPT"_sym; }
        static const ::rt::Symbol& ODCAGEINGBYDATE() { return "ODCAGEINGBYDATE"_sym; }
        static const ::rt::Symbol& ODCPRODLISTOPT() { return "ODCPRODLISTOPT"_sym; }
        static const ::rt::Symbol& ODCUSERRATEPROMPT() { return "ODCUSERRATEPROMPT"_sym; }
        static const ::rt::Symbol& ODCUSERRATECB() { return "ODCUSERRATECB"_sym; }
        static const ::rt::Symbol& ODCMINCLCHLNQTY() { return "ODCMINCLCHLNQTY"_sym; }
        static const ::rt::Symbol& ODCMINCLFREEQTY() { return "ODCMINCLFREEQTY"_sym; }
        static const ::rt::Symbol& ODCMINCLRPLQTY() { return "ODCMINCLRPLQTY"_sym; }
        static const ::rt::Symbol& ODCMADDTAX() { return "ODCMADDTAX"_sym; }
        static const ::rt::Symbol& ODCMADDABT() { return "ODCMADDABT"_sym; }
        static const ::rt::Symbol& ODCMLESSDISC() { return "ODCMLESSDISC"_sym; }
        static const ::rt::Symbol& ODCMLESSRTN() { return "ODCMLESSRTN"_sym; }
        static const ::rt::Symbol& ODCMLESSEXPBRK() { return "ODCMLESSEXPBRK"_sym; }
        static const ::rt::Symbol& ODCMPRINTZEROQTY() { return "ODCMPRINTZEROQTY"_sym; }
        static const ::rt::Symbol& ODCMPRINTFREEQTY() { return "ODCMPRINTFREEQTY"_sym; }
        static const ::rt::Symbol& ODCMPRINTREPLQTY() { return "ODCMPRINTREPLQTY"_sym; }
        static const ::rt::Symbol& ODCMNILTRANPROD() { return "ODCMNILTRANPROD"_sym; }
        static const ::rt::Symbol& OCCPBOK() { return "OCCPBOK"_sym; }
        static const ::rt::Symbol& OCCPBCANCEL() { return "OCCPBCANCEL"_sym; }
        static const ::rt::Symbol& ODCFIXEDTEXT1() { return "ODCFIXEDTEXT1"_sym; }
        static const ::rt::Symbol& ODCFIXEDTEXT2() { return "ODCFIXEDTEXT2"_sym; }
        static const ::rt::Symbol& ODCFIXEDTEXT3() { return "ODCFIXEDTEXT3"_sym; }
        static const ::rt::Symbol& ODCFIXEDTEXT4() { return "ODCFIXEDTEXT4"_sym; }
        static const ::rt::Symbol& ODCGROUPBOX1() { return "ODCGROUPBOX1"_sym; }
        static const ::rt::Symbol& ODCFIXEDTEXT5() { return "ODCFIXEDTEXT5"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names::settings_pages

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::settings_pages::DEFREPCONST> : ::names::settings_pages::DEFREPCONST {};
