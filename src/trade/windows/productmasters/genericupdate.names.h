// Written by cmake/declared_classes.py from src/trade/windows/productmasters/genericupdate.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class UPDGENCATEGORYWIN;
class UPDDETAIL;

namespace names {

// UPDGENCATEGORYWIN: its members, its controls.
struct UPDGENCATEGORYWIN {
    struct Msg {
        static const ::rt::Symbol& PRODTBL() { return "PRODTBL"_sym; }
        static const ::rt::Symbol& CATTBL() { return "CATTBL"_sym; }
        static const ::rt::Symbol& GENTBL() { return "GENTBL"_sym; }
        static const ::rt::Symbol& SHDMASTBL() { return "SHDMASTBL"_sym; }
        static const ::rt::Symbol& OARRSERVER() { return "OARRSERVER"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& PBSHOW() { return "PBSHOW"_sym; }
        static const ::rt::Symbol& PBADD() { return "PBADD"_sym; }
        static const ::rt::Symbol& PBMODIFY() { return "PBMODIFY"_sym; }
        static const ::rt::Symbol& PBDELETE() { return "PBDELETE"_sym; }
        static const ::rt::Symbol& PBEXIT() { return "PBEXIT"_sym; }
        static const ::rt::Symbol& CELLEDIT() { return "CELLEDIT"_sym; }
        static const ::rt::Symbol& GETBROWSERCOL() { return "GETBROWSERCOL"_sym; }
        static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCSC_PDCATEGORY1() { return "ODCSC_PDCATEGORY1"_sym; }
        static const ::rt::Symbol& ODCMCMBUPDATE() { return "ODCMCMBUPDATE"_sym; }
        static const ::rt::Symbol& ODCSC_PDCATEGORY() { return "ODCSC_PDCATEGORY"_sym; }
        static const ::rt::Symbol& ODCMCMBCATEGORY() { return "ODCMCMBCATEGORY"_sym; }
        static const ::rt::Symbol& OCCPBSHOW() { return "OCCPBSHOW"_sym; }
        static const ::rt::Symbol& ODCPRODUCTLISTBROWSER() { return "ODCPRODUCTLISTBROWSER"_sym; }
        static const ::rt::Symbol& OCCPBADD() { return "OCCPBADD"_sym; }
        static const ::rt::Symbol& OCCPBDELETE() { return "OCCPBDELETE"_sym; }
        static const ::rt::Symbol& OCCPBEXIT() { return "OCCPBEXIT"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

// UPDDETAIL: its members, its controls.
struct UPDDETAIL {
    struct Msg {
        static const ::rt::Symbol& LADDFLAG() { return "LADDFLAG"_sym; }
        static const ::rt::Symbol& MOWNER() { return "MOWNER"_sym; }
        static const ::rt::Symbol& ODARRSERVER() { return "ODARRSERVER"_sym; }
        static const ::rt::Symbol& PRODTBL() { return "PRODTBL"_sym; }
        static const ::rt::Symbol& GENTBL() { return "GENTBL"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& PBOK() { return "PBOK"_sym; }
        static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCSC_STPDCODE() { return "ODCSC_STPDCODE"_sym; }
        static const ::rt::Symbol& ODCMSTPDCODE() { return "ODCMSTPDCODE"_sym; }
        static const ::rt::Symbol& ODCSC_STPDNAME() { return "ODCSC_STPDNAME"_sym; }
        static const ::rt::Symbol& ODCMSTPDNAME() { return "ODCMSTPDNAME"_sym; }
        static const ::rt::Symbol& ODCSC_PDSHELFID1() { return "ODCSC_PDSHELFID1"_sym; }
        static const ::rt::Symbol& ODCMPDGENNAME() { return "ODCMPDGENNAME"_sym; }
        static const ::rt::Symbol& ODCSC_PDCTCD() { return "ODCSC_PDCTCD"_sym; }
        static const ::rt::Symbol& ODCMPDCATNAME() { return "ODCMPDCATNAME"_sym; }
        static const ::rt::Symbol& OCCPBOK() { return "OCCPBOK"_sym; }
    };

    struct Fld;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::UPDGENCATEGORYWIN> : ::names::UPDGENCATEGORYWIN {};
template <>
struct rt::ClassNames<::UPDDETAIL> : ::names::UPDDETAIL {};
