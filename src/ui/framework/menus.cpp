#include "ui/framework/menus.h"

#include <string>
#include <string_view>

#include "platform/gui/messages.h"
#include "ui/classdef.h"
#include "ui/controls/buttonedit.names.h"
#include "ui/framework/menudecl.h"
#include "ui/framework/names.cls.h"

namespace ui {

namespace menus_decl {

constexpr MenuRow kEntry[] = {
    {.id = 3212, .caption = "&Add", .name = "TBADD", .button = "ADD"},
    {.id = 3213, .caption = "&Modify", .name = "TBMODIFY", .button = "MODIFY"},
    {.id = 3214, .caption = "&Remove", .name = "TBREMOVE", .button = "REMOVE"},
    {.id = 3215, .caption = "&Print", .name = "TBPRINT", .button = "PRINT"},
    {.id = 3216, .caption = "Print(&Default)", .name = "TBPRINTDEFAULT", .button = "PRINTDEFAULT"},
    {.id = 3217, .caption = "&Order", .name = "TBORDER", .button = "ORDER"},
    {.id = 3218, .caption = "&Search", .name = "TBSEARCH"},
    {.id = 3219, .caption = "&F2 (Edit)", .name = "TBF2EDIT", .button = "F2EDIT"},
    {.id = 3220, .caption = "&Exit", .name = "TBEXIT"},
};
constexpr MenuRow kOk[] = {
    {.id = 22935, .caption = "&Ok", .name = "TBOK", .button = "OK"},
    {.id = 22936, .caption = "&Cancel", .name = "TBCANCEL", .button = "CANCEL"},
};
constexpr MenuRow kDel[] = {
    {.id = 22273, .caption = "&Delete", .name = "TBDEL"},
    {.id = 22274, .caption = "&Cancel", .name = "TBCANCEL", .button = "CANCEL"},
};
constexpr MenuRow kDetail[] = {
    {.id = 24422, .caption = "&Add", .name = "TBADD", .button = "ADD"},
    {.id = 24423, .caption = "&Modify", .name = "TBMODIFY", .button = "MODIFY"},
    {.id = 24424, .caption = "&Remove", .name = "TBREMOVE", .button = "REMOVE"},
    {.id = 24425, .caption = "&Search", .name = "TBSEARCH", .button = "SEARCH"},
};
constexpr MenuRow kEmpty[] = {
    {.id = 26907, .caption = "&Yes", .name = "DESTROY"},
    {.id = 26908, .caption = "&No", .name = "EXIT_NO"},
};

// Each a bar with one pop-up holding the items.
constexpr MenuRow kEntryBar[] = {{.id = 3211, .caption = "&Entry", .name = "_ENTRY", .popup = kEntry}};
constexpr MenuRow kOkBar[] = {{.id = 22934, .caption = "&Exit", .name = "_EXIT", .popup = kOk}};
constexpr MenuRow kDelBar[] = {{.id = 22272, .caption = "&Delete", .name = "_DELETE", .popup = kDel}};
constexpr MenuRow kDetailBar[] = {{.id = 24421, .caption = "Detail", .name = "EVENT_NAME", .popup = kDetail}};
constexpr MenuRow kEmptyBar[] = {{.id = 26906, .caption = "Ex&it", .name = "_EXIT", .popup = kEmpty}};

constexpr MenuDecl kMenus[] = {
    {names::ui_framework::cls::TBENTRY, "TBEntry", kEntryBar},
    {names::ui_framework::cls::TBOK, "TBOk", kOkBar},
    {names::ui_framework::cls::TBDEL, "TBDel", kDelBar},
    {names::ui_framework::cls::TBDETAIL, "TBDetail", kDetailBar},
    {names::ui_framework::cls::EMPTYENTRYMENU, "EmptyEntryMenu", kEmptyBar},
};

}  // namespace menus_decl

rt::Value FRAMEWORKMENU::INIT(rt::Args) {
    // A subclass: the menu of its nearest framework class.
    const MenuDecl* d = menu_decl_of(menus_decl::kMenus, rt_class());
    if (!d) return rt::Value();
    gui::MENU::INIT({rt::Value(d->resource)});
    register_menu_items(*this, *d);
    return rt::Value();
}

rt::Value TBENTRY::INIT(rt::Args a) {
    PREINIT({});
    FRAMEWORKMENU::INIT(a);
    POSTINIT({});
    return rt::Value();
}

namespace {

// A class of the five with its switch methods.
template <class T>
const rt::Class& define(const rt::Symbol& name) {
    const MenuDecl* d = nullptr;
    for (const MenuDecl& m : menus_decl::kMenus)
        if (m.cls() == name) d = &m;
    register_menu_layout(*d);
    rt::ClassDef<T> def(name.name(), gui::MENU::static_class());
    def.creatable();
    for (const MenuRow& bar : d->rows) {
        for (const MenuRow& it : bar.popup) {
            if (!it.button) continue;
            int id = it.id;
            def.method(std::string("DISABLE") + it.button + "BUTTON", Method<T>([id](T& m, rt::Args) {
                           m.DISABLEITEM({rt::Value(id)});
                           return rt::Value();
                       }));
            def.method(std::string("ENABLE") + it.button + "BUTTON", Method<T>([id](T& m, rt::Args) {
                           m.ENABLEITEM({rt::Value(id)});
                           return rt::Value();
                       }));
        }
    }
    if constexpr (std::is_same_v<T, TBENTRY>) {
        def.method("PREINIT", &T::PREINIT);
        def.method("POSTINIT", &T::POSTINIT);
    }
    return def.build();
}

}  // namespace

const rt::Class& TBENTRY::static_class() {
    static const rt::Class& c = define<TBENTRY>(names::ui_framework::cls::TBENTRY());
    return c;
}
const rt::Class& TBOK::static_class() {
    static const rt::Class& c = define<TBOK>(names::ui_framework::cls::TBOK());
    return c;
}
const rt::Class& TBDEL::static_class() {
    static const rt::Class& c = define<TBDEL>(names::ui_framework::cls::TBDEL());
    return c;
}
const rt::Class& TBDETAIL::static_class() {
    static const rt::Class& c = define<TBDETAIL>(names::ui_framework::cls::TBDETAIL());
    return c;
}
const rt::Class& EMPTYENTRYMENU::static_class() {
    static const rt::Class& c = define<EMPTYENTRYMENU>(names::ui_framework::cls::EMPTYENTRYMENU());
    return c;
}

}  // namespace ui
