// Written by cmake/declared_classes.py from src/exchange/windows/updcompwin.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace exchange_windows {
class UPDCOMPWIN;
}  // namespace exchange_windows

namespace names::exchange_windows {

// UPDCOMPWIN: its members, its controls.
struct UPDCOMPWIN {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
        static const ::rt::Symbol& PBEXIT() { return "PBEXIT"_sym; }
        static const ::rt::Symbol& PBGROUPLIST() { return "PBGROUPLIST"_sym; }
        static const ::rt::Symbol& PBSELECT() { return "PBSELECT"_sym; }
        static const ::rt::Symbol& PBSEND() { return "PBSEND"_sym; }
        static const ::rt::Symbol& PBGETDATA() { return "PBGETDATA"_sym; }
        static const ::rt::Symbol& FILLREFID() { return "FILLREFID"_sym; }
        static const ::rt::Symbol& GETPRICEBROWSERCOL() { return "GETPRICEBROWSERCOL"_sym; }
        static const ::rt::Symbol& BYPRODUCT() { return "BYPRODUCT"_sym; }
        static const ::rt::Symbol& BYREFID() { return "BYREFID"_sym; }
        static const ::rt::Symbol& GROUPTBL() { return "GROUPTBL"_sym; }
        static const ::rt::Symbol& PRODTBL() { return "PRODTBL"_sym; }
        static const ::rt::Symbol& CATTBL() { return "CATTBL"_sym; }
        static const ::rt::Symbol& UPCTBL() { return "UPCTBL"_sym; }
        static const ::rt::Symbol& MACARR() { return "MACARR"_sym; }
        static const ::rt::Symbol& MACRNGARR() { return "MACRNGARR"_sym; }
        static const ::rt::Symbol& GPDRNGARRAY() { return "GPDRNGARRAY"_sym; }
        static const ::rt::Symbol& OPRICEARRSERVER() { return "OPRICEARRSERVER"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& OCCPBGROUPLIST() { return "OCCPBGROUPLIST"_sym; }
        static const ::rt::Symbol& OCCPBSELECT() { return "OCCPBSELECT"_sym; }
        static const ::rt::Symbol& OCCPBSEND() { return "OCCPBSEND"_sym; }
        static const ::rt::Symbol& ODCMREFID() { return "ODCMREFID"_sym; }
        static const ::rt::Symbol& ODCMREFLIST() { return "ODCMREFLIST"_sym; }
        static const ::rt::Symbol& OCCPBGETDATA() { return "OCCPBGETDATA"_sym; }
        static const ::rt::Symbol& ODCPRODUCTLISTBROWSER() { return "ODCPRODUCTLISTBROWSER"_sym; }
        static const ::rt::Symbol& OCCPBEXIT() { return "OCCPBEXIT"_sym; }
        static const ::rt::Symbol& ODCGROUPBOX1() { return "ODCGROUPBOX1"_sym; }
        static const ::rt::Symbol& ODCFIXEDTEXT1() { return "ODCFIXEDTEXT1"_sym; }
        static const ::rt::Symbol& ODCGROUPBOX2() { return "ODCGROUPBOX2"_sym; }
        static const ::rt::Symbol& ODCFIXEDTEXT2() { return "ODCFIXEDTEXT2"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names::exchange_windows

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::exchange_windows::UPDCOMPWIN> : ::names::exchange_windows::UPDCOMPWIN {};
