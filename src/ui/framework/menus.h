// The framework's menus, each on its menu resource: the right-click menus
// TBENTRY (browse lists: Add, Modify, Remove, Print, Print(Default), Order,
// Search, F2 (Edit), Exit), TBOK (entry forms in append and modify mode: Ok,
// Cancel), TBDEL (entry forms in delete mode: Delete, Cancel) and TBDETAIL
// (detail grids: Add, Modify, Remove, Search), and EMPTYENTRYMENU, the main
// window's menu bar while no company is open (Exit with Yes and No).
//
// An item sends its name symbol to the window that shows the menu (the same
// name as the window's toolbar button, so both run the same method). The
// switch methods (ENABLEADDBUTTON / DISABLEADDBUTTON and their kin) grey or
// enable one item; the windows call them when they switch the matching
// toolbar button.
#pragma once

#include "platform/gui/menu.h"
#include "ui/framework/menus.names.h"

namespace ui {

// The base of the five: loads its resource and registers its pop-up and
// items; the switch methods of its class act on the items' numbers.
class FRAMEWORKMENU : public gui::MENU {
public:
    rt::Value INIT(rt::Args a) override;
};

// TBENTRY runs PREINIT before it loads its resource and POSTINIT after the
// last item (hooks for subclasses).
class TBENTRY : public FRAMEWORKMENU {
    RT_CLASS(TBENTRY)
public:
    rt::Value INIT(rt::Args a) override;
};

class TBOK : public FRAMEWORKMENU {
    RT_CLASS(TBOK)
};

class TBDEL : public FRAMEWORKMENU {
    RT_CLASS(TBDEL)
};

class TBDETAIL : public FRAMEWORKMENU {
    RT_CLASS(TBDETAIL)
};

class EMPTYENTRYMENU : public FRAMEWORKMENU {
    RT_CLASS(EMPTYENTRYMENU)
};

}  // namespace ui
