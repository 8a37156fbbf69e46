#include "ui/framework/menus.h"

#include <span>
#include <string>

#include "platform/gui/resource.h"
#include "platform/gui/values.h"
#include "ui/classdef.h"

namespace ui {

namespace menus_decl {

struct ItemDecl {
    int id;
    const char* caption;
    const char* name;
    const char* disable;  // the switch methods (nullptr: the item has none)
    const char* enable;
};

struct MenuDecl {
    const char* cls;
    const char* resource;
    int popup_id;
    const char* popup_name;
    const char* popup_caption;
    std::span<const ItemDecl> items;
};

constexpr ItemDecl kEntry[] = {
    {3212, "&Add", "TBADD", "DISABLEADDBUTTON", "ENABLEADDBUTTON"},
    {3213, "&Modify", "TBMODIFY", "DISABLEMODIFYBUTTON", "ENABLEMODIFYBUTTON"},
    {3214, "&Remove", "TBREMOVE", "DISABLEREMOVEBUTTON", "ENABLEREMOVEBUTTON"},
    {3215, "&Print", "TBPRINT", "DISABLEPRINTBUTTON", "ENABLEPRINTBUTTON"},
    {3216, "Print(&Default)", "TBPRINTDEFAULT", "DISABLEPRINTDEFAULTBUTTON", "ENABLEPRINTDEFAULTBUTTON"},
    {3217, "&Order", "TBORDER", "DISABLEORDERBUTTON", "ENABLEORDERBUTTON"},
    {3218, "&Search", "TBSEARCH", nullptr, nullptr},
    {3219, "&F2 (Edit)", "TBF2EDIT", "DISABLEF2EDITBUTTON", "ENABLEF2EDITBUTTON"},
    {3220, "&Exit", "TBEXIT", nullptr, nullptr},
};
constexpr ItemDecl kOk[] = {
    {22935, "&Ok", "TBOK", "DISABLEOKBUTTON", "ENABLEOKBUTTON"},
    {22936, "&Cancel", "TBCANCEL", "DISABLECANCELBUTTON", "ENABLECANCELBUTTON"},
};
constexpr ItemDecl kDel[] = {
    {22273, "&Delete", "TBDEL", nullptr, nullptr},
    {22274, "&Cancel", "TBCANCEL", "DISABLECANCELBUTTON", "ENABLECANCELBUTTON"},
};
constexpr ItemDecl kDetail[] = {
    {24422, "&Add", "TBADD", "DISABLEADDBUTTON", "ENABLEADDBUTTON"},
    {24423, "&Modify", "TBMODIFY", "DISABLEMODIFYBUTTON", "ENABLEMODIFYBUTTON"},
    {24424, "&Remove", "TBREMOVE", "DISABLEREMOVEBUTTON", "ENABLEREMOVEBUTTON"},
    {24425, "&Search", "TBSEARCH", "DISABLESEARCHBUTTON", "ENABLESEARCHBUTTON"},
};
constexpr ItemDecl kEmpty[] = {
    {26907, "&Yes", "DESTROY", nullptr, nullptr},
    {26908, "&No", "EXIT_NO", nullptr, nullptr},
};

constexpr MenuDecl kMenus[] = {
    {"TBENTRY", "TBEntry", 3211, "_ENTRY", "&Entry", kEntry},
    {"TBOK", "TBOk", 22934, "_EXIT", "&Exit", kOk},
    {"TBDEL", "TBDel", 22272, "_DELETE", "&Delete", kDel},
    {"TBDETAIL", "TBDetail", 24421, "EVENT_NAME", "Detail", kDetail},
    {"EMPTYENTRYMENU", "EmptyEntryMenu", 26906, "_EXIT", "Ex&it", kEmpty},
};

const MenuDecl* decl_of(rt::Symbol cls) {
    for (const MenuDecl& m : kMenus)
        if (rt::Symbol(m.cls) == cls) return &m;
    return nullptr;
}

// The menu resource: a bar with one pop-up holding the items.
void add_resource(const MenuDecl& m) {
    if (gui::resources().menu(m.resource)) return;
    gui::MenuTemplate t(m.resource);
    t.popup(m.popup_caption, {}, m.popup_id);
    for (const ItemDecl& it : m.items) t.item(it.id, it.caption);
    t.end();
    gui::resources().add(std::move(t));
}

}  // namespace menus_decl

rt::Value FRAMEWORKMENU::INIT(rt::Args) {
    const menus_decl::MenuDecl* d = menus_decl::decl_of(class_name());
    if (!d) {
        // A subclass: the menu of its nearest framework class.
        for (const rt::Class* c = &rt_class(); c && !d; c = c->base()) d = menus_decl::decl_of(c->name());
        if (!d) return rt::Value();
    }
    gui::MENU::INIT({rt::Value(d->resource)});
    REGISTERITEM({rt::Value(d->popup_id), gui::make_hyperlabel(rt::Symbol(d->popup_name), d->popup_caption),
                  rt::Value(handle()), rt::Value(0)});
    for (const menus_decl::ItemDecl& it : d->items)
        REGISTERITEM({rt::Value(it.id), gui::make_hyperlabel(rt::Symbol(it.name), it.caption)});
    return rt::Value();
}

rt::Value TBENTRY::INIT(rt::Args a) {
    rt::send(*this, "PREINIT"_sym);
    FRAMEWORKMENU::INIT(a);
    rt::send(*this, "POSTINIT"_sym);
    return rt::Value();
}

namespace {

// A class of the five with its switch methods.
template <class T>
const rt::Class& define(const char* name) {
    const menus_decl::MenuDecl* d = menus_decl::decl_of(rt::Symbol(name));
    menus_decl::add_resource(*d);
    rt::ClassDef<T> def(name, gui::MENU::static_class());
    def.creatable();
    for (const menus_decl::ItemDecl& it : d->items) {
        if (!it.disable) continue;
        int id = it.id;
        def.method(it.disable, Method<T>([id](T& m, rt::Args) {
                       m.DISABLEITEM({rt::Value(id)});
                       return rt::Value();
                   }));
        def.method(it.enable, Method<T>([id](T& m, rt::Args) {
                       m.ENABLEITEM({rt::Value(id)});
                       return rt::Value();
                   }));
    }
    if constexpr (std::is_same_v<T, TBENTRY>) {
        def.method("PREINIT", Method<T>([](T&, rt::Args) { return rt::Value(); }));
        def.method("POSTINIT", Method<T>([](T&, rt::Args) { return rt::Value(); }));
    }
    return def.build();
}

}  // namespace

const rt::Class& TBENTRY::static_class() {
    static const rt::Class& c = define<TBENTRY>("TBENTRY");
    return c;
}
const rt::Class& TBOK::static_class() {
    static const rt::Class& c = define<TBOK>("TBOK");
    return c;
}
const rt::Class& TBDEL::static_class() {
    static const rt::Class& c = define<TBDEL>("TBDEL");
    return c;
}
const rt::Class& TBDETAIL::static_class() {
    static const rt::Class& c = define<TBDETAIL>("TBDETAIL");
    return c;
}
const rt::Class& EMPTYENTRYMENU::static_class() {
    static const rt::Class& c = define<EMPTYENTRYMENU>("EMPTYENTRYMENU");
    return c;
}

void register_menu_classes() {
    TBENTRY::static_class();
    TBOK::static_class();
    TBDEL::static_class();
    TBDETAIL::static_class();
    EMPTYENTRYMENU::static_class();
}

}  // namespace ui
