// Written by cmake/declared_classes.py from src/tables/accounts/vouchers.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

class VHEADER;
class VNTYPE;
class STDPART;

namespace names {

// VHEADER: its members, its fields, its orders (Tag).
struct VHEADER {
    struct Msg {
        static const ::rt::Symbol& VHNARTBL() { return "VHNARTBL"_sym; }
        static const ::rt::Symbol& CLOSE() { return "CLOSE"_sym; }
        static const ::rt::Symbol& VHNARRATIONOPEN() { return "VHNARRATIONOPEN"_sym; }
        static const ::rt::Symbol& GETNARRATION() { return "GETNARRATION"_sym; }
        static const ::rt::Symbol& PUTNARRATION() { return "PUTNARRATION"_sym; }
        static const ::rt::Symbol& VHNARRATION() { return "VHNARRATION"_sym; }
        static const ::rt::Symbol& DELETEPART() { return "DELETEPART"_sym; }
        static const ::rt::Symbol& UPDATERECORD() { return "UPDATERECORD"_sym; }
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& VHDATE() { return "VHDATE"_sym; }
        static const ::rt::Symbol& VHVTSERIES() { return "VHVTSERIES"_sym; }
        static const ::rt::Symbol& VHNO() { return "VHNO"_sym; }
        static const ::rt::Symbol& VHACISNO() { return "VHACISNO"_sym; }
        static const ::rt::Symbol& VHAMOUNT() { return "VHAMOUNT"_sym; }
        static const ::rt::Symbol& VHREFVNO() { return "VHREFVNO"_sym; }
        static const ::rt::Symbol& VHREFDATE() { return "VHREFDATE"_sym; }
        static const ::rt::Symbol& VHPRTOLD() { return "VHPRTOLD"_sym; }
    };

    struct Tag {
        static ::rt::Value VH_SR() { return ::rt::Value("VH_SR"); }
        static ::rt::Value VH_DT() { return ::rt::Value("VH_DT"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

// VNTYPE: its members, its fields, its orders (Tag).
struct VNTYPE {
    struct Msg {
        static const ::rt::Symbol& APPENDRECORD() { return "APPENDRECORD"_sym; }
        static const ::rt::Symbol& POSTCHANGE() { return "POSTCHANGE"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& VTSERIES() { return "VTSERIES"_sym; }
        static const ::rt::Symbol& VTNAME() { return "VTNAME"_sym; }
        static const ::rt::Symbol& VTSTDPART() { return "VTSTDPART"_sym; }
        static const ::rt::Symbol& VTSTDEPART() { return "VTSTDEPART"_sym; }
        static const ::rt::Symbol& VTACISNO() { return "VTACISNO"_sym; }
        static const ::rt::Symbol& VTACDRCRFL() { return "VTACDRCRFL"_sym; }
        static const ::rt::Symbol& VTACEDITFL() { return "VTACEDITFL"_sym; }
        static const ::rt::Symbol& VTPARTCONT() { return "VTPARTCONT"_sym; }
        static const ::rt::Symbol& VTBKCODE() { return "VTBKCODE"_sym; }
        static const ::rt::Symbol& VTPRNPART() { return "VTPRNPART"_sym; }
        static const ::rt::Symbol& VTPRNEPART() { return "VTPRNEPART"_sym; }
        static const ::rt::Symbol& VTCREDITDY() { return "VTCREDITDY"_sym; }
        static const ::rt::Symbol& VTBLOCK() { return "VTBLOCK"_sym; }
        static const ::rt::Symbol& VTPRNBLOCK() { return "VTPRNBLOCK"_sym; }
        static const ::rt::Symbol& VTRVPROMPT() { return "VTRVPROMPT"_sym; }
        static const ::rt::Symbol& VTRVTYPE() { return "VTRVTYPE"_sym; }
        static const ::rt::Symbol& VTRVDEC() { return "VTRVDEC"_sym; }
        static const ::rt::Symbol& VTTALLYID() { return "VTTALLYID"_sym; }
        static const ::rt::Symbol& VTWBLOCK() { return "VTWBLOCK"_sym; }
        static const ::rt::Symbol& VTWPRNBLOC() { return "VTWPRNBLOC"_sym; }
    };

    struct Tag {
        static ::rt::Value VT_NM() { return ::rt::Value("VT_NM"); }
        static ::rt::Value VT_SR() { return ::rt::Value("VT_SR"); }
    };

    struct Ctl;
    struct Ids;
    struct Var;
};

// STDPART: its fields, its orders (Tag).
struct STDPART {
    struct Fld {
        static const ::rt::Symbol& SPVTSERIES() { return "SPVTSERIES"_sym; }
        static const ::rt::Symbol& SPACISNO() { return "SPACISNO"_sym; }
        static const ::rt::Symbol& SPPART() { return "SPPART"_sym; }
    };

    struct Tag {
        static ::rt::Value SP_VAP() { return ::rt::Value("SP_VAP"); }
        static ::rt::Value SP_SR() { return ::rt::Value("SP_SR"); }
    };

    struct Msg;
    struct Ctl;
    struct Ids;
    struct Var;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::VHEADER> : ::names::VHEADER {};
template <>
struct rt::ClassNames<::VNTYPE> : ::names::VNTYPE {};
template <>
struct rt::ClassNames<::STDPART> : ::names::STDPART {};
