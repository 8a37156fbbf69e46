// Written by cmake/declared_classes.py from src/reports/kn/kncolumns.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

class TBREPORTPACKCOL;
class TBREPORTQTYCOL;
class TBREPORTRATECOL;

namespace names {

// TBREPORTPACKCOL: its members.
struct TBREPORTPACKCOL {
    struct Msg {
        static const ::rt::Symbol& CASELOT() { return "CASELOT"_sym; }
        static const ::rt::Symbol& BOXSIZE() { return "BOXSIZE"_sym; }
        static const ::rt::Symbol& STRIPSIZE() { return "STRIPSIZE"_sym; }
        static const ::rt::Symbol& REPORTINBOX() { return "REPORTINBOX"_sym; }
        static const ::rt::Symbol& TRANSFORM() { return "TRANSFORM"_sym; }
        static const ::rt::Symbol& VALUE() { return "VALUE"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// TBREPORTQTYCOL: its members.
struct TBREPORTQTYCOL {
    struct Msg {
        static const ::rt::Symbol& ZEROASDESH() { return "ZEROASDESH"_sym; }
        static const ::rt::Symbol& REPORTINBOX() { return "REPORTINBOX"_sym; }
        static const ::rt::Symbol& PACKINGCOL() { return "PACKINGCOL"_sym; }
        static const ::rt::Symbol& BOXQTYPICT() { return "BOXQTYPICT"_sym; }
        static const ::rt::Symbol& LOOSEQTYPICT() { return "LOOSEQTYPICT"_sym; }
        static const ::rt::Symbol& TRANSFORM() { return "TRANSFORM"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// TBREPORTRATECOL: its members.
struct TBREPORTRATECOL {
    struct Msg {
        static const ::rt::Symbol& BOXSIZE() { return "BOXSIZE"_sym; }
        static const ::rt::Symbol& REPORTINBOX() { return "REPORTINBOX"_sym; }
        static const ::rt::Symbol& PACKINGCOL() { return "PACKINGCOL"_sym; }
        static const ::rt::Symbol& TRANSFORM() { return "TRANSFORM"_sym; }
        static const ::rt::Symbol& VALUE() { return "VALUE"_sym; }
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
struct rt::ClassNames<::TBREPORTPACKCOL> : ::names::TBREPORTPACKCOL {};
template <>
struct rt::ClassNames<::TBREPORTQTYCOL> : ::names::TBREPORTQTYCOL {};
template <>
struct rt::ClassNames<::TBREPORTRATECOL> : ::names::TBREPORTRATECOL {};
