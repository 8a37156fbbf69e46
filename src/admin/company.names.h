// Written by cmake/declared_classes.py from src/admin/company.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

class COMPANY;

namespace names {

// COMPANY: its members, its fields, its orders (Tag).
struct COMPANY {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& SETFILTER() { return "SETFILTER"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& COISNO() { return "COISNO"_sym; }
        static const ::rt::Symbol& CONAME() { return "CONAME"_sym; }
        static const ::rt::Symbol& CODIR() { return "CODIR"_sym; }
        static const ::rt::Symbol& COADDRESS() { return "COADDRESS"_sym; }
        static const ::rt::Symbol& COADDRESS1() { return "COADDRESS1"_sym; }
        static const ::rt::Symbol& COADDRESS2() { return "COADDRESS2"_sym; }
        static const ::rt::Symbol& COSTATION() { return "COSTATION"_sym; }
        static const ::rt::Symbol& COPHONE1() { return "COPHONE1"_sym; }
        static const ::rt::Symbol& COPHONE2() { return "COPHONE2"_sym; }
        static const ::rt::Symbol& CORESPHONE() { return "CORESPHONE"_sym; }
        static const ::rt::Symbol& COMOBILE() { return "COMOBILE"_sym; }
        static const ::rt::Symbol& COSTATE() { return "COSTATE"_sym; }
        static const ::rt::Symbol& COCOUNTRY() { return "COCOUNTRY"_sym; }
        static const ::rt::Symbol& COPIN() { return "COPIN"_sym; }
        static const ::rt::Symbol& COTELEX() { return "COTELEX"_sym; }
        static const ::rt::Symbol& COFAX() { return "COFAX"_sym; }
        static const ::rt::Symbol& COEMAIL() { return "COEMAIL"_sym; }
        static const ::rt::Symbol& COSIGNAUTH() { return "COSIGNAUTH"_sym; }
        static const ::rt::Symbol& COSTARTDT() { return "COSTARTDT"_sym; }
        static const ::rt::Symbol& COENDDT() { return "COENDDT"_sym; }
        static const ::rt::Symbol& COPASSWORD() { return "COPASSWORD"_sym; }
        static const ::rt::Symbol& COSUPERPWD() { return "COSUPERPWD"_sym; }
        static const ::rt::Symbol& CORSTNO() { return "CORSTNO"_sym; }
        static const ::rt::Symbol& CORSTDATE() { return "CORSTDATE"_sym; }
        static const ::rt::Symbol& COCSTNO() { return "COCSTNO"_sym; }
        static const ::rt::Symbol& COCSTDATE() { return "COCSTDATE"_sym; }
        static const ::rt::Symbol& COLICNO() { return "COLICNO"_sym; }
        static const ::rt::Symbol& COLICNO2() { return "COLICNO2"_sym; }
        static const ::rt::Symbol& COLICDATE() { return "COLICDATE"_sym; }
        static const ::rt::Symbol& COPANNO() { return "COPANNO"_sym; }
        static const ::rt::Symbol& COTDSACNO() { return "COTDSACNO"_sym; }
        static const ::rt::Symbol& COSTREGNO() { return "COSTREGNO"_sym; }
        static const ::rt::Symbol& COFOODLIC() { return "COFOODLIC"_sym; }
        static const ::rt::Symbol& COCIN() { return "COCIN"_sym; }
    };

    struct Tag {
        static ::rt::Value CO_NM() { return ::rt::Value("CO_NM"); }
        static ::rt::Value CO_SR() { return ::rt::Value("CO_SR"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::COMPANY> : ::names::COMPANY {};
