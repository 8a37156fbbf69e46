// Written by cmake/declared_classes.py from src/tables/accounts/links.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"
#include "tables/accounts/links.h"

// LINK: its members, its fields, its orders (Tag).
struct LINK::Msg {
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

struct LINK::Fld {
    static const ::rt::Symbol& LINKGLSR() { return "LINKGLSR"_sym; }
    static const ::rt::Symbol& LINKGLVN() { return "LINKGLVN"_sym; }
    static const ::rt::Symbol& LINKGLIS() { return "LINKGLIS"_sym; }
    static const ::rt::Symbol& LINKEDGLSR() { return "LINKEDGLSR"_sym; }
    static const ::rt::Symbol& LINKEDGLVN() { return "LINKEDGLVN"_sym; }
    static const ::rt::Symbol& LINKEDGLIS() { return "LINKEDGLIS"_sym; }
    static const ::rt::Symbol& LINKAMOUNT() { return "LINKAMOUNT"_sym; }
    static const ::rt::Symbol& LINKREMARK() { return "LINKREMARK"_sym; }
};

struct LINK::Tag {
    static ::rt::Value LINK_SR() { return ::rt::Value("LINK_SR"); }
    static ::rt::Value LINKD_SR() { return ::rt::Value("LINKD_SR"); }
};

// GLLINK: its members, its fields, its orders (Tag).
struct GLLINK::Msg {
    static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
};

struct GLLINK::Fld {
    static const ::rt::Symbol& GLVHSR() { return "GLVHSR"_sym; }
    static const ::rt::Symbol& GLVHNO() { return "GLVHNO"_sym; }
    static const ::rt::Symbol& GLISNO() { return "GLISNO"_sym; }
    static const ::rt::Symbol& GLLINKDATA() { return "GLLINKDATA"_sym; }
};

struct GLLINK::Tag {
    static ::rt::Value GL_LKNO() { return ::rt::Value("GL_LKNO"); }
};
