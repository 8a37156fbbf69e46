// Written by cmake/declared_classes.py from src/trade/windows/stocktransfer/stocktransferwin.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class STOCKTRANSFERWIN;

namespace names {

// STOCKTRANSFERWIN: its members, its fields, its controls.
struct STOCKTRANSFERWIN {
    struct Msg {
        static const ::rt::Symbol& OARRSERVER() { return "OARRSERVER"_sym; }
        static const ::rt::Symbol& OSTOCKLOCATION() { return "OSTOCKLOCATION"_sym; }
        static const ::rt::Symbol& OPRODUCT() { return "OPRODUCT"_sym; }
        static const ::rt::Symbol& MOWNER() { return "MOWNER"_sym; }
        static const ::rt::Symbol& MDATE() { return "MDATE"_sym; }
        static const ::rt::Symbol& MAUTOBHARRY() { return "MAUTOBHARRY"_sym; }
        static const ::rt::Symbol& MPDCODE() { return "MPDCODE"_sym; }
        static const ::rt::Symbol& MPDNAME() { return "MPDNAME"_sym; }
        static const ::rt::Symbol& MBHNO() { return "MBHNO"_sym; }
        static const ::rt::Symbol& MLOCATION() { return "MLOCATION"_sym; }
        static const ::rt::Symbol& MSERIES() { return "MSERIES"_sym; }
        static const ::rt::Symbol& MSEQNO() { return "MSEQNO"_sym; }
        static const ::rt::Symbol& MCONVFACTOR() { return "MCONVFACTOR"_sym; }
        static const ::rt::Symbol& TRNQTY() { return "TRNQTY"_sym; }
        static const ::rt::Symbol& MPDCURQTY() { return "MPDCURQTY"_sym; }
        static const ::rt::Symbol& LONLYSHOW() { return "LONLYSHOW"_sym; }
        static const ::rt::Symbol& LAUTOTRANSFERUPDATE() { return "LAUTOTRANSFERUPDATE"_sym; }
        static const ::rt::Symbol& LCANCEL() { return "LCANCEL"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
        static const ::rt::Symbol& PBCHANGEONE() { return "PBCHANGEONE"_sym; }
        static const ::rt::Symbol& PBOK() { return "PBOK"_sym; }
        static const ::rt::Symbol& PBCANCEL() { return "PBCANCEL"_sym; }
        static const ::rt::Symbol& CELLEDIT() { return "CELLEDIT"_sym; }
        static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
    };

    struct Fld {
        static const ::rt::Symbol& LCLOCNAME() { return "LCLOCNAME"_sym; }
        static const ::rt::Symbol& LCBHNO() { return "LCBHNO"_sym; }
        static const ::rt::Symbol& CURQTY() { return "CURQTY"_sym; }
        static const ::rt::Symbol& TRNQTY() { return "TRNQTY"_sym; }
        static const ::rt::Symbol& LCPDCODE() { return "LCPDCODE"_sym; }
        static const ::rt::Symbol& LCBHMRP() { return "LCBHMRP"_sym; }
        static const ::rt::Symbol& LCLOCCODE() { return "LCLOCCODE"_sym; }
        static const ::rt::Symbol& LCBBOXSIZE() { return "LCBBOXSIZE"_sym; }
    };

    struct Ctl {
        static const ::rt::Symbol& ODCSTOCKTRANSFERBROWSER() { return "ODCSTOCKTRANSFERBROWSER"_sym; }
        static const ::rt::Symbol& OCCPBCHANGEONE() { return "OCCPBCHANGEONE"_sym; }
        static const ::rt::Symbol& OCCPBOK() { return "OCCPBOK"_sym; }
        static const ::rt::Symbol& OCCPBCANCEL() { return "OCCPBCANCEL"_sym; }
    };

    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::STOCKTRANSFERWIN> : ::names::STOCKTRANSFERWIN {};
