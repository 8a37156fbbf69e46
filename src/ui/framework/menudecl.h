// Menus declared as data. A menu is a bar of rows; a row is an item, a
// separator line or a pop-up with rows of its own, all constant:
//
//   namespace TESTMENU_decl {
//   constexpr ui::MenuRow kFile[] = {
//       {.id = 3212, .caption = "&Add", .name = "TBADD", .key = gui::VK_F3},
//       ui::kMenuSeparator,
//       {.id = 3220, .caption = "E&xit", .name = "TBEXIT", .description = "Closes the window"},
//   };
//   constexpr ui::MenuRow kBar[] = {{.id = 3211, .caption = "&File", .name = "_FILE", .popup = kFile}};
//   constexpr ui::MenuDecl kMenu{names::<lib>::cls::TESTMENU, "TestMenu", kBar};
//   }  // namespace TESTMENU_decl
//
// register_menu_layout enters the layout in the resources (once) when the
// class is defined; the menu's INIT loads it (gui::MENU::INIT with the
// resource name) and calls register_menu_items, which gives every item and
// every numbered pop-up its hyperlabel (REGISTERITEM): an item then sends
// its name symbol to the window that shows the menu.
//
// The build writes each item's name as a constant of the folder's name
// header (names::<lib>::menu::TBADD()) and its number with its menu class
// (names::<lib>::TESTMENU::menu_id::TBADD); code that answers an item by a
// table of handlers names the constant. scripts/name-constants --check fails
// on an item that nothing answers (a misspelt name).
#pragma once

#include <span>

namespace gui {
class MENU;
}
namespace rt {
class Class;
class Symbol;
}

namespace ui {

struct MenuRow {
    int id = 0;  // the item's number; a pop-up's: registered when not 0
    const char* caption = "";
    const char* name = "";             // the name symbol an item sends ("" none)
    const char* description = "";      // shown in the status bar
    std::span<const MenuRow> popup{};  // not empty: a pop-up holding these rows
    int key = 0;                       // accelerator: a virtual key (gui::VK_...), 0 none
    unsigned mods = 0;                 // with it: 1 Shift, 2 Ctrl, 4 Alt
    bool separator = false;            // a separator line (nothing else counts)
    // The toolbar button the item stands for: its class gets the switch
    // methods DISABLE<button>BUTTON and ENABLE<button>BUTTON that grey and
    // enable it (the framework's menus, menus.h). nullptr: none.
    const char* button = nullptr;
};

inline constexpr MenuRow kMenuSeparator{.separator = true};

struct MenuDecl {
    // The menu class, by the constant of its name (names::<lib>::cls::FOO),
    // so that a misspelt class does not compile.
    rt::NameConstant cls;
    const char* resource;  // the layout's resource name
    std::span<const MenuRow> rows;
    // false: numbered pop-ups keep their number and name in the layout but
    // are not registered (no hyperlabel); the items still are.
    bool register_popups = true;
};

// Enters the menu's layout in the resources unless one of its name is there.
void register_menu_layout(const MenuDecl& m);

// Registers the items and numbered pop-ups (unless the declaration keeps
// them unregistered) with a menu loaded on its layout, in the order of the
// rows.
void register_menu_items(gui::MENU& menu, const MenuDecl& m);

// The declaration among menus for the class or its nearest base that has
// one (nullptr: none).
const MenuDecl* menu_decl_of(std::span<const MenuDecl> menus, const rt::Class& cls);

}  // namespace ui
