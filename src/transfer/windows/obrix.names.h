// Written by cmake/declared_classes.py from src/transfer/windows/obrix.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace transfer {
class OBRIXEXPORTTXTSALESSEP;
class OBRIXEXPORTTXTSALES;
class VIEWOBRIXRURALFILESSEP;
}  // namespace transfer

namespace names::transfer {

// OBRIXEXPORTTXTSALESSEP: its members.
struct OBRIXEXPORTTXTSALESSEP {
    struct Msg {
        static const ::rt::Symbol& DATEFROM() { return "DATEFROM"_sym; }
        static const ::rt::Symbol& DATEUPTO() { return "DATEUPTO"_sym; }
        static const ::rt::Symbol& MGARRAY() { return "MGARRAY"_sym; }
        static const ::rt::Symbol& MGRNGARRAY() { return "MGRNGARRAY"_sym; }
        static const ::rt::Symbol& MGLIST() { return "MGLIST"_sym; }
        static const ::rt::Symbol& PATH() { return "PATH"_sym; }
        static const ::rt::Symbol& STKCODE() { return "STKCODE"_sym; }
        static const ::rt::Symbol& LRURAL() { return "LRURAL"_sym; }
        static const ::rt::Symbol& MPACKAGE() { return "MPACKAGE"_sym; }
        static const ::rt::Symbol& LSENDOMBREL() { return "LSENDOMBREL"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& PBGROUPLIST() { return "PBGROUPLIST"_sym; }
        static const ::rt::Symbol& PUSHOKBUTTON() { return "PUSHOKBUTTON"_sym; }
        static const ::rt::Symbol& EXPORTRURALSALESBRASK() { return "EXPORTRURALSALESBRASK"_sym; }
        static const ::rt::Symbol& EXPORTSALESBRASK() { return "EXPORTSALESBRASK"_sym; }
        static const ::rt::Symbol& EXPORTSALES() { return "EXPORTSALES"_sym; }
        static const ::rt::Symbol& EXPORTSALESOMBREL() { return "EXPORTSALESOMBREL"_sym; }
        static const ::rt::Symbol& EXPORTSALESBRASKOMBREL() { return "EXPORTSALESBRASKOMBREL"_sym; }
        static const ::rt::Symbol& EXPORTRURALSALES() { return "EXPORTRURALSALES"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// OBRIXEXPORTTXTSALES: its members.
struct OBRIXEXPORTTXTSALES {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& PUSHOKBUTTON() { return "PUSHOKBUTTON"_sym; }
        static const ::rt::Symbol& EXPORTSALESOMBREL() { return "EXPORTSALESOMBREL"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// VIEWOBRIXRURALFILESSEP: its members.
struct VIEWOBRIXRURALFILESSEP {
    struct Msg {
        static const ::rt::Symbol& PATH() { return "PATH"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& PUSHOKBUTTON() { return "PUSHOKBUTTON"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names::transfer

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::transfer::OBRIXEXPORTTXTSALESSEP> : ::names::transfer::OBRIXEXPORTTXTSALESSEP {};
template <>
struct rt::ClassNames<::transfer::OBRIXEXPORTTXTSALES> : ::names::transfer::OBRIXEXPORTTXTSALES {};
template <>
struct rt::ClassNames<::transfer::VIEWOBRIXRURALFILESSEP> : ::names::transfer::VIEWOBRIXRURALFILESSEP {};
