// Written by cmake/declared_classes.py from src/trade/inquiry/rows.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace trade {
class STSERVER;
class LASTTRNARRSERVER;
class PDLINKARRAYSERVER;
}  // namespace trade

namespace names::trade {

// STSERVER: its members, its fields.
struct STSERVER {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& UPDATEDATA() { return "UPDATEDATA"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& STTRNTYPE() { return "STTRNTYPE"_sym; }
        static const ::rt::Symbol& STSERIES() { return "STSERIES"_sym; }
        static const ::rt::Symbol& STSEQNO() { return "STSEQNO"_sym; }
        static const ::rt::Symbol& STDATE() { return "STDATE"_sym; }
        static const ::rt::Symbol& STBHNO() { return "STBHNO"_sym; }
        static const ::rt::Symbol& STMRP() { return "STMRP"_sym; }
        static const ::rt::Symbol& STCQTYIN() { return "STCQTYIN"_sym; }
        static const ::rt::Symbol& STCFREEQTY() { return "STCFREEQTY"_sym; }
        static const ::rt::Symbol& STQTYIN() { return "STQTYIN"_sym; }
        static const ::rt::Symbol& STFREEQTY() { return "STFREEQTY"_sym; }
        static const ::rt::Symbol& STRATE() { return "STRATE"_sym; }
        static const ::rt::Symbol& STDISCOUNT() { return "STDISCOUNT"_sym; }
        static const ::rt::Symbol& STSDISCOUN() { return "STSDISCOUN"_sym; }
        static const ::rt::Symbol& STLOTDISC() { return "STLOTDISC"_sym; }
        static const ::rt::Symbol& STAMT() { return "STAMT"_sym; }
        static const ::rt::Symbol& STTXSEQNO() { return "STTXSEQNO"_sym; }
        static const ::rt::Symbol& STPDNAME() { return "STPDNAME"_sym; }
        static const ::rt::Symbol& STNAME() { return "STNAME"_sym; }
        static const ::rt::Symbol& STDISCTPR() { return "STDISCTPR"_sym; }
        static const ::rt::Symbol& STREPLQTY() { return "STREPLQTY"_sym; }
        static const ::rt::Symbol& STCREPLQTY() { return "STCREPLQTY"_sym; }
        static const ::rt::Symbol& STCODE() { return "STCODE"_sym; }
        static const ::rt::Symbol& STSR() { return "STSR"_sym; }
        static const ::rt::Symbol& STDUEDATE() { return "STDUEDATE"_sym; }
        static const ::rt::Symbol& STEXTRASEQ() { return "STEXTRASEQ"_sym; }
        static const ::rt::Symbol& STINVNO() { return "STINVNO"_sym; }
        static const ::rt::Symbol& STINVDATE() { return "STINVDATE"_sym; }
    };

    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// LASTTRNARRSERVER: its members.
struct LASTTRNARRSERVER {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// PDLINKARRAYSERVER: its members.
struct PDLINKARRAYSERVER {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& SETORDER() { return "SETORDER"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names::trade

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::trade::STSERVER> : ::names::trade::STSERVER {};
template <>
struct rt::ClassNames<::trade::LASTTRNARRSERVER> : ::names::trade::LASTTRNARRSERVER {};
template <>
struct rt::ClassNames<::trade::PDLINKARRAYSERVER> : ::names::trade::PDLINKARRAYSERVER {};
