// Written by cmake/declared_classes.py from src/core/appid.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class APPLICATIONID;

namespace names {

// APPLICATIONID: its members.
struct APPLICATIONID {
    struct Msg {
        static const ::rt::Symbol& CAPPNAME() { return "CAPPNAME"_sym; }
        static const ::rt::Symbol& CBHEADING() { return "CBHEADING"_sym; }
        static const ::rt::Symbol& CVERINFO() { return "CVERINFO"_sym; }
        static const ::rt::Symbol& CVERSION() { return "CVERSION"_sym; }
        static const ::rt::Symbol& DVERDELDATE() { return "DVERDELDATE"_sym; }
        static const ::rt::Symbol& DVERINSTDATE() { return "DVERINSTDATE"_sym; }
        static const ::rt::Symbol& CBRESCONSTFUN() { return "CBRESCONSTFUN"_sym; }
        static const ::rt::Symbol& SYMMAINMENU() { return "SYMMAINMENU"_sym; }
        static const ::rt::Symbol& CRDDNAME() { return "CRDDNAME"_sym; }
        static const ::rt::Symbol& CHELPFILENAME() { return "CHELPFILENAME"_sym; }
        static const ::rt::Symbol& OHELPDISPLAY() { return "OHELPDISPLAY"_sym; }
        static const ::rt::Symbol& CODIR() { return "CODIR"_sym; }
        static const ::rt::Symbol& FILTERCOMPANY() { return "FILTERCOMPANY"_sym; }
        static const ::rt::Symbol& YOMFLAG() { return "YOMFLAG"_sym; }
        static const ::rt::Symbol& DISPLAYMRWLSCREEN() { return "DISPLAYMRWLSCREEN"_sym; }
        static const ::rt::Symbol& JOVFLAG() { return "JOVFLAG"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& GETCMDARG() { return "GETCMDARG"_sym; }
        static const ::rt::Symbol& ADDEXECPATH() { return "ADDEXECPATH"_sym; }
        static const ::rt::Symbol& ALREADYRUNNINGINDIRECTORY() { return "ALREADYRUNNINGINDIRECTORY"_sym; }
        static const ::rt::Symbol& UPDATEVERINFO() { return "UPDATEVERINFO"_sym; }
        static const ::rt::Symbol& INITFORRETAIL() { return "INITFORRETAIL"_sym; }
        static const ::rt::Symbol& INITFORZVT() { return "INITFORZVT"_sym; }
        static const ::rt::Symbol& CURCOMPANY() { return "CURCOMPANY"_sym; }
        static const ::rt::Symbol& EXECUTABLEDIR() { return "EXECUTABLEDIR"_sym; }
        static const ::rt::Symbol& APPMUTEXHANDLE() { return "APPMUTEXHANDLE"_sym; }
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
struct rt::ClassNames<::APPLICATIONID> : ::names::APPLICATIONID {};
