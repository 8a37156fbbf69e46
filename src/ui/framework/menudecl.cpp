#include "ui/framework/menudecl.h"

#include <vector>

#include "platform/gui/menu.h"
#include "platform/gui/resource.h"
#include "platform/gui/values.h"

namespace ui {

namespace menudecl_cpp {

void add_rows(gui::MenuTemplate& t, std::span<const MenuRow> rows) {
    for (const MenuRow& r : rows) {
        if (r.separator) {
            t.separator();
        } else if (!r.popup.empty()) {
            t.popup(r.caption, r.name, r.id);
            add_rows(t, r.popup);
            t.end();
        } else {
            t.item(r.id, r.caption, r.name, r.description);
            if (r.key) t.key(r.key, r.mods);
        }
    }
}

rt::Value label_of(const MenuRow& r) { return gui::make_hyperlabel(rt::Symbol(r.name), r.caption, r.description); }

// The rows beside the entries the layout made of them (one entry a row);
// a pop-up is registered by its place among its owner's entries.
void register_rows(gui::MENU& menu, std::span<const MenuRow> rows, std::vector<gui::MenuItem>* entries, int handle,
                   bool popups) {
    for (size_t i = 0; i < rows.size(); ++i) {
        const MenuRow& r = rows[i];
        if (r.separator) continue;
        if (r.popup.empty()) {
            if (r.id) menu.REGISTERITEM({rt::Value(r.id), label_of(r)});
            continue;
        }
        if (r.id && popups)
            menu.REGISTERITEM({rt::Value(r.id), label_of(r), rt::Value(handle), rt::Value(static_cast<int>(i))});
        gui::MenuItem* entry = entries && i < entries->size() ? &(*entries)[i] : nullptr;
        register_rows(menu, r.popup, entry ? &entry->items : nullptr, entry ? entry->popup_handle : 0, popups);
    }
}

}  // namespace menudecl_cpp

void register_menu_layout(const MenuDecl& m) {
    if (gui::resources().menu(m.resource)) return;
    gui::MenuTemplate t(m.resource);
    menudecl_cpp::add_rows(t, m.rows);
    gui::resources().add(std::move(t));
}

void register_menu_items(gui::MENU& menu, const MenuDecl& m) {
    menudecl_cpp::register_rows(menu, m.rows, &menu.items(), menu.handle(), m.register_popups);
}

const MenuDecl* menu_decl_of(std::span<const MenuDecl> menus, const rt::Class& cls) {
    for (const rt::Class* c = &cls; c; c = c->base())
        for (const MenuDecl& m : menus)
            if (m.cls() == c->name()) return &m;
    return nullptr;
}

}  // namespace ui
