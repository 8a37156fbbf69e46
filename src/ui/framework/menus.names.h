// Written by cmake/declared_classes.py from src/ui/framework/menus.h and the declarations of its
// library: the names of its classes at namespace scope, each class's in scopes of its own
// (names::CLASS::Msg its members, names::CLASS::Fld its fields, names::CLASS::Ctl its
// controls, names::CLASS::Ids its menu items' numbers), which RT_CLASS gives the class as
// its own. It needs no class: the classes' header includes it. The build writes it again:
// change the declarations, not this file.
#pragma once

#include "platform/runtime/classnames.h"
#include "platform/runtime/symbol.h"

namespace ui {
class TBENTRY;
class TBOK;
class TBDEL;
class TBDETAIL;
class EMPTYENTRYMENU;
}  // namespace ui

namespace names::ui {

// TBENTRY: its menu items' numbers.
struct TBENTRY {
    struct Ids {
        static constexpr int TBADD = 3212;
        static constexpr int TBMODIFY = 3213;
        static constexpr int TBREMOVE = 3214;
        static constexpr int TBPRINT = 3215;
        static constexpr int TBPRINTDEFAULT = 3216;
        static constexpr int TBORDER = 3217;
        static constexpr int TBSEARCH = 3218;
        static constexpr int TBF2EDIT = 3219;
        static constexpr int TBEXIT = 3220;
    };

    struct Msg;
    struct Fld;
    struct Ctl;
    struct Var;
    struct Tag;
};

// TBOK: its menu items' numbers.
struct TBOK {
    struct Ids {
        static constexpr int TBOK = 22935;
        static constexpr int TBCANCEL = 22936;
    };

    struct Msg;
    struct Fld;
    struct Ctl;
    struct Var;
    struct Tag;
};

// TBDEL: its menu items' numbers.
struct TBDEL {
    struct Ids {
        static constexpr int TBDEL = 22273;
        static constexpr int TBCANCEL = 22274;
    };

    struct Msg;
    struct Fld;
    struct Ctl;
    struct Var;
    struct Tag;
};

// TBDETAIL: its menu items' numbers.
struct TBDETAIL {
    struct Ids {
        static constexpr int EVENT_NAME = 24421;
        static constexpr int TBADD = 24422;
        static constexpr int TBMODIFY = 24423;
        static constexpr int TBREMOVE = 24424;
        static constexpr int TBSEARCH = 24425;
    };

    struct Msg;
    struct Fld;
    struct Ctl;
    struct Var;
    struct Tag;
};

// EMPTYENTRYMENU: its menu items' numbers.
struct EMPTYENTRYMENU {
    struct Ids {
        static constexpr int DESTROY = 26907;
        static constexpr int EXIT_NO = 26908;
    };

    struct Msg;
    struct Fld;
    struct Ctl;
    struct Var;
    struct Tag;
};

}  // namespace names::ui

// Each class takes these scopes as its own (RT_CLASS).
template <>
struct rt::ClassNames<::ui::TBENTRY> : ::names::ui::TBENTRY {};
template <>
struct rt::ClassNames<::ui::TBOK> : ::names::ui::TBOK {};
template <>
struct rt::ClassNames<::ui::TBDEL> : ::names::ui::TBDEL {};
template <>
struct rt::ClassNames<::ui::TBDETAIL> : ::names::ui::TBDETAIL {};
template <>
struct rt::ClassNames<::ui::EMPTYENTRYMENU> : ::names::ui::EMPTYENTRYMENU {};
