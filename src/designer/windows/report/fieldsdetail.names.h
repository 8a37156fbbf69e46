// Written by cmake/declared_classes.py from src/designer/windows/report/fieldsdetail.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class FIELDSDETAILWINDOW;

namespace names {

// FIELDSDETAILWINDOW: its members, its controls.
struct FIELDSDETAILWINDOW {
    struct Msg {
        static const ::rt::Symbol& PSNO() { return "PSNO"_sym; }
        static const ::rt::Symbol& PBCODEBLOCK() { return "PBCODEBLOCK"_sym; }
        static const ::rt::Symbol& ENABLEDISABLECONTROL() { return "ENABLEDISABLECONTROL"_sym; }
        static const ::rt::Symbol& ENDISCONTROL() { return "ENDISCONTROL"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCTXTSNO() { return "ODCTXTSNO"_sym; }
        static const ::rt::Symbol& ODCSNO() { return "ODCSNO"_sym; }
        static const ::rt::Symbol& ODCTXTTYPE() { return "ODCTXTTYPE"_sym; }
        static const ::rt::Symbol& ODCTYPE() { return "ODCTYPE"_sym; }
        static const ::rt::Symbol& ODCTXTFIELDNAME() { return "ODCTXTFIELDNAME"_sym; }
        static const ::rt::Symbol& ODCFIELDNAME() { return "ODCFIELDNAME"_sym; }
        static const ::rt::Symbol& ODCTXTCAPTION() { return "ODCTXTCAPTION"_sym; }
        static const ::rt::Symbol& ODCCAPTION() { return "ODCCAPTION"_sym; }
        static const ::rt::Symbol& ODCFIXEDTEXT5() { return "ODCFIXEDTEXT5"_sym; }
        static const ::rt::Symbol& ODCFIELDTYPE() { return "ODCFIELDTYPE"_sym; }
        static const ::rt::Symbol& ODCTXTWIDTH() { return "ODCTXTWIDTH"_sym; }
        static const ::rt::Symbol& ODCWIDTH() { return "ODCWIDTH"_sym; }
        static const ::rt::Symbol& ODCFIXEDTEXT6() { return "ODCFIXEDTEXT6"_sym; }
        static const ::rt::Symbol& ODCDECIMALS() { return "ODCDECIMALS"_sym; }
        static const ::rt::Symbol& ODCTXTEXTRASPACE() { return "ODCTXTEXTRASPACE"_sym; }
        static const ::rt::Symbol& ODCEXTRASPACE() { return "ODCEXTRASPACE"_sym; }
        static const ::rt::Symbol& ODCFIXEDTEXT9() { return "ODCFIXEDTEXT9"_sym; }
        static const ::rt::Symbol& ODCALIGNMENT() { return "ODCALIGNMENT"_sym; }
        static const ::rt::Symbol& OCCPBCODEBLOCK() { return "OCCPBCODEBLOCK"_sym; }
        static const ::rt::Symbol& ODCTXTPICTBLOCK() { return "ODCTXTPICTBLOCK"_sym; }
        static const ::rt::Symbol& ODCPICTBLOCK() { return "ODCPICTBLOCK"_sym; }
        static const ::rt::Symbol& ODCTXTVALBLOCK() { return "ODCTXTVALBLOCK"_sym; }
        static const ::rt::Symbol& ODCVALBLOCK() { return "ODCVALBLOCK"_sym; }
        static const ::rt::Symbol& ODCFIXEDTEXT8() { return "ODCFIXEDTEXT8"_sym; }
        static const ::rt::Symbol& ODCPRINT() { return "ODCPRINT"_sym; }
        static const ::rt::Symbol& ODCTXTSHOWINGR() { return "ODCTXTSHOWINGR"_sym; }
        static const ::rt::Symbol& ODCSHOWINGR() { return "ODCSHOWINGR"_sym; }
        static const ::rt::Symbol& ODCTXTSYMTBCOL() { return "ODCTXTSYMTBCOL"_sym; }
        static const ::rt::Symbol& ODCSYMTBCOL() { return "ODCSYMTBCOL"_sym; }
        static const ::rt::Symbol& ODCPRINTTOTAL() { return "ODCPRINTTOTAL"_sym; }
        static const ::rt::Symbol& ODCDRAWBAR() { return "ODCDRAWBAR"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::FIELDSDETAILWINDOW> : ::names::FIELDSDETAILWINDOW {};
