// The grid's right-click menu: Filter, Order, Find, Set Columns and Set
// Columns (Default), each sending the grid the command of its name.
#include "platform/gui/menu.h"
#include "platform/gui/messages.h"
#include "ui/controls/buttonedit.names.h"
#include "ui/framework/menudecl.h"
#include "ui/grid/browser.h"
#include "ui/grid/names.cls.h"

namespace ui {

namespace BROWSERCAPTIONMENU_decl {
// Builds the grid's menu from constant tables used twice: static_class registers their layout when
// the class is set up, and INIT later registers the same rows on each new menu. The ids, captions
// and command names thus have a single source, and a change to a row reaches both.
constexpr MenuRow kItems[] = {
    {.id = 16186, .caption = "Filter", .name = "TBBROWSERFILTER"},
    {.id = 16187, .caption = "Order", .name = "TBBROWSERORDER"},
    {.id = 16188, .caption = "Find", .name = "TBBROWSERSEARCH"},
    {.id = 16189, .caption = "Set Columns", .name = "TBBROWSERSETCOLUMNS"},
    {.id = 16190, .caption = "Set Columns (Default)", .name = "TBBROWSERSETCOLUMNSDEFAULT"},
};
constexpr MenuRow kBar[] = {{.id = 16185, .caption = "Browser", .name = "_BROWSER", .popup = kItems}};
constexpr MenuDecl kMenu{names::ui_grid::cls::BROWSERCAPTIONMENU, "BrowserCaptionMenu", kBar};
}  // namespace BROWSERCAPTIONMENU_decl

class BROWSERCAPTIONMENU : public gui::MENU {
    RT_CLASS(BROWSERCAPTIONMENU)
public:
    // The arguments are ignored. The items are registered after MENU::INIT has run and before
    // POSTINIT, so a POSTINIT override finds them in place.
    rt::Value INIT(rt::Args) override {
        PREINIT({});
        gui::MENU::INIT({rt::Value(BROWSERCAPTIONMENU_decl::kMenu.resource)});
        register_menu_items(*this, BROWSERCAPTIONMENU_decl::kMenu);
        POSTINIT({});
        return rt::Value();
    }
};

const rt::Class& BROWSERCAPTIONMENU::static_class() {
    using M = BROWSERCAPTIONMENU;
    // The initialiser runs once, on the first call, so the layout is registered once and before
    // the class is built.
    static const rt::Class& c = []() -> const rt::Class& {
        register_menu_layout(BROWSERCAPTIONMENU_decl::kMenu);
        return rt::ClassDef<M>("BROWSERCAPTIONMENU", gui::MENU::static_class())
            .creatable()
            .method("PREINIT", &M::PREINIT)
            .method("POSTINIT", &M::POSTINIT)
            .build();
    }();
    return c;
}

// Called for the registration alone; the returned class is not needed.
void register_caption_menu() { BROWSERCAPTIONMENU::static_class(); }

}  // namespace ui
