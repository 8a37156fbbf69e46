// Written by cmake/declared_classes.py from src/exchange/windows/mailing/otherimport.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class IMPORTDATAAC;
class IMPORTDATACUST;
class IMPORTDATADT;

namespace names {

// IMPORTDATAAC: its members.
struct IMPORTDATAAC {
    struct Msg {
        static const ::rt::Symbol& PATH() { return "PATH"_sym; }
        static const ::rt::Symbol& COMPANY() { return "COMPANY"_sym; }
        static const ::rt::Symbol& MDATADIR() { return "MDATADIR"_sym; }
        static const ::rt::Symbol& OPARAMWIN() { return "OPARAMWIN"_sym; }
        static const ::rt::Symbol& SCARRAY() { return "SCARRAY"_sym; }
        static const ::rt::Symbol& SCRNGARRAY() { return "SCRNGARRAY"_sym; }
        static const ::rt::Symbol& SCTBL() { return "SCTBL"_sym; }
        static const ::rt::Symbol& OOWNER() { return "OOWNER"_sym; }
        static const ::rt::Symbol& OCOMPANY() { return "OCOMPANY"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& TBSLEVALID_PATH() { return "TBSLEVALID_PATH"_sym; }
        static const ::rt::Symbol& EDITFOCUSCHANGE() { return "EDITFOCUSCHANGE"_sym; }
        static const ::rt::Symbol& PBSCHEDULE() { return "PBSCHEDULE"_sym; }
        static const ::rt::Symbol& UPDATEPARAM() { return "UPDATEPARAM"_sym; }
        static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
        static const ::rt::Symbol& IMPORTACDATA() { return "IMPORTACDATA"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// IMPORTDATACUST: its members.
struct IMPORTDATACUST {
    struct Msg {
        static const ::rt::Symbol& PATH() { return "PATH"_sym; }
        static const ::rt::Symbol& COMPANY() { return "COMPANY"_sym; }
        static const ::rt::Symbol& MDATADIR() { return "MDATADIR"_sym; }
        static const ::rt::Symbol& OPARAMWIN() { return "OPARAMWIN"_sym; }
        static const ::rt::Symbol& OCOMPANY() { return "OCOMPANY"_sym; }
        static const ::rt::Symbol& OOWNER() { return "OOWNER"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& TBSLEVALID_PATH() { return "TBSLEVALID_PATH"_sym; }
        static const ::rt::Symbol& UPDATEPARAM() { return "UPDATEPARAM"_sym; }
        static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
        static const ::rt::Symbol& IMPORTCUSTDATA() { return "IMPORTCUSTDATA"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// IMPORTDATADT: its members.
struct IMPORTDATADT {
    struct Msg {
        static const ::rt::Symbol& PATH() { return "PATH"_sym; }
        static const ::rt::Symbol& COMPANY() { return "COMPANY"_sym; }
        static const ::rt::Symbol& MDATADIR() { return "MDATADIR"_sym; }
        static const ::rt::Symbol& OPARAMWIN() { return "OPARAMWIN"_sym; }
        static const ::rt::Symbol& OOWNER() { return "OOWNER"_sym; }
        static const ::rt::Symbol& OCOMPANY() { return "OCOMPANY"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& TBSLEVALID_PATH() { return "TBSLEVALID_PATH"_sym; }
        static const ::rt::Symbol& UPDATEPARAM() { return "UPDATEPARAM"_sym; }
        static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
        static const ::rt::Symbol& IMPORTDTDATA() { return "IMPORTDTDATA"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::IMPORTDATAAC> : ::names::IMPORTDATAAC {};
template <>
struct rt::ClassNames<::IMPORTDATACUST> : ::names::IMPORTDATACUST {};
template <>
struct rt::ClassNames<::IMPORTDATADT> : ::names::IMPORTDATADT {};
