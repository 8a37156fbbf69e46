// The grid's right-click menu: Filter, Order, Find, Set Columns and Set
// Columns (Default), each sending the grid the command of its name.
#include "platform/gui/menu.h"
#include "platform/gui/resource.h"
#include "platform/gui/values.h"
#include "ui/grid/browser.h"

namespace ui {

class BROWSERCAPTIONMENU : public gui::MENU {
    RT_CLASS(BROWSERCAPTIONMENU)
public:
    rt::Value INIT(rt::Args) override {
        rt::send(*this, "PREINIT"_sym);
        gui::MENU::INIT({rt::Value("BrowserCaptionMenu")});
        REGISTERITEM(
            {rt::Value(16185), gui::make_hyperlabel("_BROWSER"_sym, "Browser"), rt::Value(handle()), rt::Value(0)});
        const struct {
            int id;
            const char* name;
            const char* caption;
        } items[] = {{16186, "TBBROWSERFILTER", "Filter"},
                     {16187, "TBBROWSERORDER", "Order"},
                     {16188, "TBBROWSERSEARCH", "Find"},
                     {16189, "TBBROWSERSETCOLUMNS", "Set Columns"},
                     {16190, "TBBROWSERSETCOLUMNSDEFAULT", "Set Columns (Default)"}};
        for (const auto& it : items)
            REGISTERITEM({rt::Value(it.id), gui::make_hyperlabel(rt::Symbol(it.name), it.caption)});
        rt::send(*this, "POSTINIT"_sym);
        return rt::Value();
    }
};

const rt::Class& BROWSERCAPTIONMENU::static_class() {
    using M = BROWSERCAPTIONMENU;
    static const rt::Class& c = []() -> const rt::Class& {
        if (!gui::resources().menu("BrowserCaptionMenu")) {
            gui::MenuTemplate t("BrowserCaptionMenu");
            t.popup("Browser", {}, 16185)
                .item(16186, "Filter")
                .item(16187, "Order")
                .item(16188, "Find")
                .item(16189, "Set Columns")
                .item(16190, "Set Columns (Default)")
                .end();
            gui::resources().add(std::move(t));
        }
        return rt::ClassDef<M>("BROWSERCAPTIONMENU", gui::MENU::static_class())
            .creatable()
            .method("PREINIT", std::function<rt::Value(M&, rt::Args)>([](M&, rt::Args) { return rt::Value(); }))
            .method("POSTINIT", std::function<rt::Value(M&, rt::Args)>([](M&, rt::Args) { return rt::Value(); }))
            .build();
    }();
    return c;
}

void register_caption_menu() { BROWSERCAPTIONMENU::static_class(); }

}  // namespace ui
