// Written by cmake/declared_classes.py from src/ui/framework/menus.h and the declarations of its
// library: the names of its classes, each in its own class's scope (CLASS::Msg its
// members, CLASS::Fld its fields, CLASS::Ctl its controls, CLASS::Ids its menu items'
// numbers). The build writes it again: change the declarations, not this file.
#pragma once

#include "platform/runtime/symbol.h"
#include "ui/framework/menus.h"

// TBENTRY: its menu items' numbers.
struct ui::TBENTRY::Ids {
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

// TBOK: its menu items' numbers.
struct ui::TBOK::Ids {
    static constexpr int TBOK = 22935;
    static constexpr int TBCANCEL = 22936;
};

// TBDEL: its menu items' numbers.
struct ui::TBDEL::Ids {
    static constexpr int TBDEL = 22273;
    static constexpr int TBCANCEL = 22274;
};

// TBDETAIL: its menu items' numbers.
struct ui::TBDETAIL::Ids {
    static constexpr int EVENT_NAME = 24421;
    static constexpr int TBADD = 24422;
    static constexpr int TBMODIFY = 24423;
    static constexpr int TBREMOVE = 24424;
    static constexpr int TBSEARCH = 24425;
};

// EMPTYENTRYMENU: its menu items' numbers.
struct ui::EMPTYENTRYMENU::Ids {
    static constexpr int DESTROY = 26907;
    static constexpr int EXIT_NO = 26908;
};
