// Written by cmake/declared_classes.py from src/accounts/windows/tax/vatsumlink.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class VATMONTHSERVER;
class VATDATESERVER;
class VATVOUCHERSERVER;
class VATSUMLINKWIN;

namespace names {

// VATMONTHSERVER: its fields.
struct VATMONTHSERVER {
    struct Fld {
        static const ::rt::Symbol& MMONTH() { return "MMONTH"_sym; }
        static const ::rt::Symbol& MAMT() { return "MAMT"_sym; }
        static const ::rt::Symbol& MNMONTH() { return "MNMONTH"_sym; }
        static const ::rt::Symbol& GLSR() { return "GLSR"_sym; }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// VATDATESERVER: its fields.
struct VATDATESERVER {
    struct Fld {
        static const ::rt::Symbol& MDATE() { return "MDATE"_sym; }
        static const ::rt::Symbol& MAMT() { return "MAMT"_sym; }
        static const ::rt::Symbol& MNMONTH() { return "MNMONTH"_sym; }
        static const ::rt::Symbol& GLSR() { return "GLSR"_sym; }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// VATVOUCHERSERVER: its fields.
struct VATVOUCHERSERVER {
    struct Fld {
        static const ::rt::Symbol& MINVNO() { return "MINVNO"_sym; }
        static const ::rt::Symbol& MDATE() { return "MDATE"_sym; }
        static const ::rt::Symbol& MACISNO() { return "MACISNO"_sym; }
        static const ::rt::Symbol& MAMOUNT() { return "MAMOUNT"_sym; }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// VATSUMLINKWIN: its members, its controls.
struct VATSUMLINKWIN {
    struct Msg {
        static const ::rt::Symbol& OACCOUNT() { return "OACCOUNT"_sym; }
        static const ::rt::Symbol& OGLPART() { return "OGLPART"_sym; }
        static const ::rt::Symbol& GLHDR() { return "GLHDR"_sym; }
        static const ::rt::Symbol& GLDTL() { return "GLDTL"_sym; }
        static const ::rt::Symbol& MACSR() { return "MACSR"_sym; }
        static const ::rt::Symbol& MACISNO() { return "MACISNO"_sym; }
        static const ::rt::Symbol& MDATEARRAY() { return "MDATEARRAY"_sym; }
        static const ::rt::Symbol& TDATEARRAY() { return "TDATEARRAY"_sym; }
        static const ::rt::Symbol& MINVARRAY() { return "MINVARRAY"_sym; }
        static const ::rt::Symbol& TINVARRAY() { return "TINVARRAY"_sym; }
        static const ::rt::Symbol& MINVSR() { return "MINVSR"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& FILLBROWSER() { return "FILLBROWSER"_sym; }
        static const ::rt::Symbol& GETRECDETAILS() { return "GETRECDETAILS"_sym; }
        static const ::rt::Symbol& CELLSELECT() { return "CELLSELECT"_sym; }
        static const ::rt::Symbol& CELLDOUBLECLICK() { return "CELLDOUBLECLICK"_sym; }
        static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCVATSUMBROWSER1() { return "ODCVATSUMBROWSER1"_sym; }
        static const ::rt::Symbol& ODCVATSUMBROWSER2() { return "ODCVATSUMBROWSER2"_sym; }
        static const ::rt::Symbol& ODCVATSUMBROWSER3() { return "ODCVATSUMBROWSER3"_sym; }
        static const ::rt::Symbol& ODCFIXEDTEXT1() { return "ODCFIXEDTEXT1"_sym; }
        static const ::rt::Symbol& ODCFIXEDTEXT2() { return "ODCFIXEDTEXT2"_sym; }
        static const ::rt::Symbol& ODCFIXEDTEXT3() { return "ODCFIXEDTEXT3"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::VATMONTHSERVER> : ::names::VATMONTHSERVER {};
template <>
struct rt::ClassNames<::VATDATESERVER> : ::names::VATDATESERVER {};
template <>
struct rt::ClassNames<::VATVOUCHERSERVER> : ::names::VATVOUCHERSERVER {};
template <>
struct rt::ClassNames<::VATSUMLINKWIN> : ::names::VATSUMLINKWIN {};
