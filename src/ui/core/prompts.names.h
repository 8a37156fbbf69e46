// Written by cmake/declared_classes.py from src/ui/core/prompts.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace ui {
class FILEOPENDIALOG;
class FILESAVEDIALOG;
class SELECTCOMPANY;
class DATERANGEWINDOW;
}  // namespace ui

namespace names::ui {

// FILEOPENDIALOG: its members.
struct FILEOPENDIALOG {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// FILESAVEDIALOG: its members.
struct FILESAVEDIALOG {
    struct Msg {
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// SELECTCOMPANY: its members.
struct SELECTCOMPANY {
    struct Msg {
        static const ::rt::Symbol& MCOISNO() { return "MCOISNO"_sym; }
        static const ::rt::Symbol& LALLOWBLANK() { return "LALLOWBLANK"_sym; }
        static const ::rt::Symbol& CBCOND() { return "CBCOND"_sym; }
        static const ::rt::Symbol& OPARAMWINDOW() { return "OPARAMWINDOW"_sym; }
        static const ::rt::Symbol& OCOMPANY() { return "OCOMPANY"_sym; }
        static const ::rt::Symbol& INIT() { return "INIT"_sym; }
        static const ::rt::Symbol& POSTINIT() { return "POSTINIT"_sym; }
        static const ::rt::Symbol& UPDATEPARAM() { return "UPDATEPARAM"_sym; }
        static const ::rt::Symbol& DESTROY() { return "DESTROY"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

// DATERANGEWINDOW: its members.
struct DATERANGEWINDOW {
    struct Msg {
        static const ::rt::Symbol& DATEFROM() { return "DATEFROM"_sym; }
        static const ::rt::Symbol& DATEUPTO() { return "DATEUPTO"_sym; }
        static const ::rt::Symbol& UPDATEPARAM() { return "UPDATEPARAM"_sym; }
        static const ::rt::Symbol& SHOW() { return "SHOW"_sym; }
    };

    struct Fld;
    struct Ctl;
    struct Ids;
    struct Var;
    struct Tag;
};

}  // namespace names::ui

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::ui::FILEOPENDIALOG> : ::names::ui::FILEOPENDIALOG {};
template <>
struct rt::ClassNames<::ui::FILESAVEDIALOG> : ::names::ui::FILESAVEDIALOG {};
template <>
struct rt::ClassNames<::ui::SELECTCOMPANY> : ::names::ui::SELECTCOMPANY {};
template <>
struct rt::ClassNames<::ui::DATERANGEWINDOW> : ::names::ui::DATERANGEWINDOW {};
