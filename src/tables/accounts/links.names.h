// Written by cmake/declared_classes.py from src/tables/accounts/links.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

class LINK;
class GLLINK;

namespace names {

// LINK: its members, its fields, its orders (Tag).
struct LINK {
    struct Msg {
        static const ::rt::Symbol& LINKCRAMOUNT() { return "LINKCRAMOUNT"_sym; }
        static const ::rt::Symbol& LINKDRAMOUNT() { return "LINKDRAMOUNT"_sym; }
        static const ::rt::Symbol& LINKEDREFNO() { return "LINKEDREFNO"_sym; }
        static const ::rt::Symbol& LINKNO() { return "LINKNO"_sym; }
        static const ::rt::Symbol& FILLADJUSTAMT() { return "FILLADJUSTAMT"_sym; }
        static const ::rt::Symbol& GETPDCAMT() { return "GETPDCAMT"_sym; }
        static const ::rt::Symbol& SEEKWITHLINKED() { return "SEEKWITHLINKED"_sym; }
        static const ::rt::Symbol& UPDATERECORD() { return "UPDATERECORD"_sym; }
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& LINKGLSR() { return "LINKGLSR"_sym; }
        static const ::rt::Symbol& LINKGLVN() { return "LINKGLVN"_sym; }
        static const ::rt::Symbol& LINKGLIS() { return "LINKGLIS"_sym; }
        static const ::rt::Symbol& LINKEDGLSR() { return "LINKEDGLSR"_sym; }
        static const ::rt::Symbol& LINKEDGLVN() { return "LINKEDGLVN"_sym; }
        static const ::rt::Symbol& LINKEDGLIS() { return "LINKEDGLIS"_sym; }
        static const ::rt::Symbol& LINKAMOUNT() { return "LINKAMOUNT"_sym; }
        static const ::rt::Symbol& LINKREMARK() { return "LINKREMARK"_sym; }
    };

    struct Tag {
        static ::rt::Value LINK_SR() { return ::rt::Value("LINK_SR"); }
        static ::rt::Value LINKD_SR() { return ::rt::Value("LINKD_SR"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

// GLLINK: its members, its fields, its orders (Tag).
struct GLLINK {
    struct Msg {
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& GLVHSR() { return "GLVHSR"_sym; }
        static const ::rt::Symbol& GLVHNO() { return "GLVHNO"_sym; }
        static const ::rt::Symbol& GLISNO() { return "GLISNO"_sym; }
        static const ::rt::Symbol& GLLINKDATA() { return "GLLINKDATA"_sym; }
    };

    struct Tag {
        static ::rt::Value GL_LKNO() { return ::rt::Value("GL_LKNO"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::LINK> : ::names::LINK {};
template <>
struct rt::ClassNames<::GLLINK> : ::names::GLLINK {};
