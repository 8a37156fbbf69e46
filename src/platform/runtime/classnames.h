// The scopes of a class's names. The build writes each class's names at
// namespace scope, in the header beside the class's (foo.h gives
// foo.names.h, cmake/declared_classes.py): names::FOO::Msg::INIT() for a
// member, names::FOO::Fld::CODE() for a field of a table class,
// names::FOO::Ctl::ODCNAME() for a control of a window class,
// names::FOO::Ids::TBADD for a menu item's number, names::FOO::Tag::FO_CD()
// for an order of a table class and names::FOO::Var::FIRST() for a private
// variable its runs declare (a class in a namespace: names::ui::FOO::...).
// A scope that holds no name is declared and left incomplete, so that a
// misspelt name does not compile.
//
// Such a header needs nothing but the symbol type, and never the class: a
// file that only names a class's members or fields includes the class's
// names header and is not compiled again when the class's own header
// changes. The header also makes ClassNames<FOO> stand for the scopes of
// FOO, through which RT_CLASS gives the class the same scopes as its own
// (platform/runtime/object.h): inside FOO and through a template parameter
// that is FOO, Fld::CODE() and T::Fld::CODE() are names::FOO::Fld::CODE().
#pragma once

namespace rt {

// The scopes of a class that has no names: each one left incomplete. The
// names header of a class with names specialises it for the class.
template <class T>
struct ClassNames {
    struct Msg;
    struct Fld;
    struct Ctl;
    struct Ids;
    struct Tag;
    struct Var;
};

}  // namespace rt
