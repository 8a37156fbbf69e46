/*
 * Keeps a menu as a tree of items held by value and a tool bar as a flat list of buttons, and
 * answers the messages that query or change them. A menu layout is converted into the tree, and
 * afterwards items are found by id, by pop-up handle, by caption or by key with depth-first
 * searches. Pointers returned by these searches lead into the vectors of the tree, so they go
 * stale when entries are inserted, erased or loaded again. Methods that change items or buttons
 * raise the revision count, which is how a backend learns that what it shows is out of date.
 */
#include "platform/gui/menu.h"

#include <atomic>
#include <functional>

#include "platform/gui/element.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/registry.h"
#include "platform/gui/resource.h"
#include "platform/gui/values.h"
#include "platform/runtime/text.h"

namespace gui {

namespace {

// One counter serves the pop-ups and the bars of all menus, so entries_of can tell from a handle
// alone which list is meant. The first handle is 0x5001, and 0 stays free for "no handle".
int next_popup_handle() {
    static std::atomic<int> n{0x5000};
    return ++n;
}

// Copies a template item with its whole subtree. The pop-up flag decides whether a handle is
// drawn, not the presence of child items, and loading the same template twice gives different
// handles.
MenuItem convert(const MenuItemTemplate& t) {
    MenuItem m;
    m.id = t.id;
    m.name = t.name;
    m.caption = t.caption;
    m.description = t.description;
    m.enabled = !t.disabled;
    m.checked = t.checked;
    m.separator = t.separator;
    m.popup = t.popup;
    m.accel_key = t.accel_key;
    m.accel_mods = t.accel_mods;
    if (m.popup) m.popup_handle = next_popup_handle();
    for (const MenuItemTemplate& k : t.items) m.items.push_back(convert(k));
    return m;
}

// Tests an item before its children and a subtree before the next sibling: for a bar A{1, 2}, B
// the order is A, 1, 2, B. With duplicate ids the first in this order wins.
template <class F>
MenuItem* walk(std::vector<MenuItem>& items, F pred) {
    for (MenuItem& m : items) {
        if (pred(m)) return &m;
        if (MenuItem* k = walk(m.items, pred)) return k;
    }
    return nullptr;
}

// Erases the first match in the order of walk, a pop-up together with its items. It returns at
// once because erase invalidates the iterator.
bool erase_id(std::vector<MenuItem>& items, int id) {
    for (auto it = items.begin(); it != items.end(); ++it) {
        if (!it->separator && it->id == id && id != 0) {
            items.erase(it);
            return true;
        }
        if (erase_id(it->items, id)) return true;
    }
    return false;
}

// The trim comes after the "&" is dropped, so "&File " and "File" compare equal.
std::string plain_caption(std::string_view s) {
    std::string out;
    for (char c : s)
        if (c != '&') out += c;
    return std::string(rt::trim_view(out));
}

// A value that is not a number becomes 0, which item and erase_id treat as no item, so such a call
// changes nothing instead of raising an error.
int id_arg(const rt::Value& v) { return v.is_number() ? static_cast<int>(v.as_long("MENU")) : 0; }

}  // namespace

// Without an argument a subclass looks for the layout that bears its own class name, while a plain
// MENU starts empty. When no layout results, the items stay as they were.
rt::Value MENU::INIT(rt::Args a) {
    const MenuTemplate* t = nullptr;
    if (!a[0].is_nil()) t = resources().menu(to_resource_id(a[0]).text());
    else if (class_name() != gui::msg::MENU())
        t = resources().menu(class_name().name());
    if (t) load(*t);
    return rt::Value();
}

// Replaces the items but keeps the registered rows, the menu's own handle and the window list
// position.
void MENU::load(const MenuTemplate& t) {
    ++revision;
    items_.clear();
    for (const MenuItemTemplate& k : t.items) items_.push_back(convert(k));
}

MenuItem* MENU::item(int id) {
    if (id == 0) return nullptr;
    return walk(items_, [id](const MenuItem& m) { return !m.separator && m.id == id; });
}

const MenuItem* MENU::item(int id) const { return const_cast<MENU*>(this)->item(id); }

// The pop-up test is needed because ordinary items carry handle 0 and would match a search for 0.
MenuItem* MENU::popup_by_handle(int handle) {
    return walk(items_, [handle](const MenuItem& m) { return m.popup && m.popup_handle == handle; });
}

// Both captions are reduced the same way, so "Exit" finds "E&xit". Case counts, and pop-ups can
// match as well as plain items.
const MenuItem* MENU::find_caption(std::string_view caption) const {
    std::string want = plain_caption(caption);
    return walk(const_cast<std::vector<MenuItem>&>(items_),
                [&](const MenuItem& m) { return !m.separator && plain_caption(m.caption) == want; });
}

// Drawn on first request and kept from then on, also across load.
int MENU::handle() {
    if (!handle_) handle_ = next_popup_handle();
    return handle_;
}

std::vector<MenuItem>* MENU::entries_of(int h) {
    if (h != 0 && h == handle()) return &items_;
    MenuItem* p = popup_by_handle(h);
    return p ? &p->items : nullptr;
}

rt::Value MENU::REGISTERITEM(rt::Args a) {
    if (!a[0].is_number()) return rt::Value(false);
    ++revision;
    int id = id_arg(a[0]);
    registered.add(rt::Value(rt::Array{a[0], a[1]}));
    LabelParts h = label_parts(a[1]);
    // The hyperlabel is stored even when no parts could be read from it. An empty caption keeps
    // the item's present one, whereas name and description are overwritten even with empty values.
    auto fill = [&](MenuItem& m) {
        m.hyperlabel = a[1];
        if (h.ok) {
            m.name = h.name;
            if (!h.caption.empty()) m.caption = h.caption;
            m.description = h.description;
        }
    };
    if (a.size() > 2) {
        // This h hides the label parts of the same name, but fill captured the outer one and still
        // uses the label.
        int h = a[2].is_number() ? static_cast<int>(a[2].as_long("REGISTERITEM")) : 0;
        std::vector<MenuItem>* entries = entries_of(h);
        // A position that is not a number becomes -1 and fails the range check below.
        int pos = a[3].is_number() ? static_cast<int>(a[3].as_long("REGISTERITEM")) : -1;
        if (!entries || pos < 0 || pos >= static_cast<int>(entries->size())) return rt::Value(false);
        MenuItem& m = (*entries)[static_cast<size_t>(pos)];
        if (m.separator) return rt::Value(false);
        m.id = id;
        fill(m);
        return rt::Value(true);
    }
    MenuItem* m = item(id);
    if (!m) return rt::Value(false);
    fill(*m);
    return rt::Value(true);
}

rt::Value MENU::ENABLEITEM(rt::Args a) {
    ++revision;
    if (MenuItem* m = item(id_arg(a[0]))) m->enabled = true;
    return rt::Value();
}

// Disabling a pop-up also takes the keys of the items below it out of find_accelerator.
rt::Value MENU::DISABLEITEM(rt::Args a) {
    ++revision;
    if (MenuItem* m = item(id_arg(a[0]))) m->enabled = false;
    return rt::Value();
}

rt::Value MENU::CHECKITEM(rt::Args a) {
    ++revision;
    if (MenuItem* m = item(id_arg(a[0]))) m->checked = true;
    return rt::Value();
}

rt::Value MENU::UNCHECKITEM(rt::Args a) {
    ++revision;
    if (MenuItem* m = item(id_arg(a[0]))) m->checked = false;
    return rt::Value();
}

rt::Value MENU::DELETEITEM(rt::Args a) {
    ++revision;
    return rt::Value(erase_id(items_, id_arg(a[0])));
}

rt::Value MENU::SETMENUCAPTION(rt::Args a) {
    rt::Value label = ITEMHYPERLABEL({a[0]});
    HYPERLABEL* h = label.is_object() ? dynamic_cast<HYPERLABEL*>(label.object_value()) : nullptr;
    if (!h) return rt::Value();
    h->CAPTION = a[1].is_string() ? std::string(a[1].string_value()) : std::string();
    // When the given position holds no pop-up, GETSUBMENU answers nil, REGISTERITEM reads that as
    // handle 0, and no entry changes.
    if (a[2].is_nil()) REGISTERITEM({a[0], label});
    else REGISTERITEM({a[0], label, GETSUBMENU({a[2]}), a[3]});
    return rt::Value();
}

rt::Value MENU::INSERTITEM(rt::Args a) {
    ++revision;
    MenuItem m;
    m.id = id_arg(a[0]);
    if (a[1].is_string()) m.caption = std::string(a[1].string_value());
    if (!a[2].is_nil()) m.name = a[2].as_symbol("INSERTITEM");
    int before = id_arg(a[3]);
    if (before) {
        // A std::function, because the search has to call itself by name for the nested lists.
        std::function<bool(std::vector<MenuItem>&)> ins = [&](std::vector<MenuItem>& v) {
            for (auto it = v.begin(); it != v.end(); ++it) {
                if (!it->separator && it->id == before) {
                    // The item is moved at most once, as true ends the search. If nothing matched
                    // it is still whole for the append below.
                    v.insert(it, std::move(m));
                    return true;
                }
                if (ins(it->items)) return true;
            }
            return false;
        };
        if (ins(items_)) return rt::Value(true);
    }
    items_.push_back(std::move(m));
    return rt::Value(true);
}

rt::Value MENU::ISVISIBLE(rt::Args a) { return rt::Value(item(id_arg(a[0])) != nullptr); }

// A label made here is kept in the item, so later calls answer the same one.
rt::Value MENU::ITEMHYPERLABEL(rt::Args a) {
    MenuItem* m = item(id_arg(a[0]));
    if (!m) return rt::Value();
    if (m->hyperlabel.is_nil()) m->hyperlabel = make_hyperlabel(m->name, m->caption, m->description);
    return m->hyperlabel;
}

rt::Value MENU::SHOWASPOPUP(rt::Args a) {
    Element* owner = a[0].is_object() ? dynamic_cast<Element*>(a[0].object_value()) : nullptr;
    if (!owner || !owner->alive()) return rt::Value(false);
    // Client coordinates run upwards, so a client height of 200 puts the default point at (0,
    // 200), the top-left corner.
    Point at = a.has(1) && !a[1].is_nil() ? to_point(a[1], "SHOWASPOPUP")
                                          : owner->client_to_screen({0, owner->client_size().height});
    return rt::Value(model().track_popup_menu(*owner, rt::Value(this), at) != 0);
}

rt::Value MENU::GETSUBMENU(rt::Args a) {
    int pos = a[0].is_number() ? static_cast<int>(a[0].as_long("GETSUBMENU")) : 0;
    if (pos < 0 || pos >= static_cast<int>(items_.size()) || !items_[static_cast<size_t>(pos)].popup) return rt::Value();
    return rt::Value(items_[static_cast<size_t>(pos)].popup_handle);
}

// Modifiers must match exactly: a key with 2 (Ctrl) is not found for 3 (Ctrl and Shift). The test
// for key 0 keeps items without a key from matching.
const MenuItem* MENU::find_accelerator(int vk, unsigned mods) const {
    const MenuItem* found = nullptr;
    std::function<bool(const std::vector<MenuItem>&)> look = [&](const std::vector<MenuItem>& v) {
        for (const MenuItem& m : v) {
            if (!m.enabled) continue;  // a greyed pop-up hides its items too
            if (!m.separator && !m.popup && m.accel_key == vk && m.accel_key != 0 && m.accel_mods == mods) {
                found = &m;
                return true;
            }
            if (look(m.items)) return true;
        }
        return false;
    };
    look(items_);
    return found;
}

// A key that is not a number clears the item's key.
rt::Value MENU::SETACCELERATOR(rt::Args a) {
    ++revision;
    MenuItem* m = item(id_arg(a[0]));
    if (!m) return rt::Value(false);
    m->accel_key = a[1].is_number() ? static_cast<int>(a[1].as_long("SETACCELERATOR")) : 0;
    m->accel_mods = a[2].is_number() ? static_cast<unsigned>(a[2].as_long("SETACCELERATOR")) : 0;
    return rt::Value(true);
}

rt::Value MENU::SETAUTOUPDATE(rt::Args a) {
    ++revision;
    window_list_pos_ = a[0].is_number() ? static_cast<int>(a[0].as_long("SETAUTOUPDATE")) : -1;
    return rt::Value();
}

// Built once, on the first call. ITEMHYPERLABEL answers to the message HYPERLABEL.
const rt::Class& MENU::static_class() {
    using M = MENU;
    static const rt::Class& c =
        rt::ClassDef<M>("MENU")
            .creatable()
            .declared()
            .method("HYPERLABEL", &M::ITEMHYPERLABEL)
            .access("HANDLE", reg::Getter<M>([](M& m) { return rt::Value(m.handle()); }))
            .access("AITEMS", reg::Getter<M>([](M& m) { return rt::Value(m.registered); }))
            .access("TOOLBAR", reg::Getter<M>([](M& m) { return m.toolbar; }))
            .assign("TOOLBAR", reg::Setter<M>([](M& m, const rt::Value& v) {
                m.toolbar = v;
                return v;
            }))
            .build();
    return c;
}

// ---- TOOLBAR -----------------------------------------------------------------------------------

rt::Value TOOLBAR::INIT(rt::Args) { return rt::Value(); }

rt::Value TOOLBAR::APPENDITEM(rt::Args a) {
    ++revision;
    Button b;
    b.image = a[0].is_number() ? static_cast<int>(a[0].as_long("APPENDITEM")) : 0;
    b.separator = b.image < 0;
    b.item_id = a[1].is_number() ? static_cast<int>(a[1].as_long("APPENDITEM")) : 0;
    if (a[2].is_string()) b.tip = std::string(a[2].string_value());
    buttons.push_back(b);
    return rt::Value(true);
}

// Each button with the id changes, so two buttons for one command stay in step, whereas a menu
// stops at its first match.
rt::Value TOOLBAR::ENABLEITEM(rt::Args a) {
    ++revision;
    int id = id_arg(a[0]);
    for (Button& b : buttons)
        if (b.item_id == id) b.enabled = true;
    return rt::Value();
}

rt::Value TOOLBAR::DISABLEITEM(rt::Args a) {
    ++revision;
    int id = id_arg(a[0]);
    for (Button& b : buttons)
        if (b.item_id == id) b.enabled = false;
    return rt::Value();
}

rt::Value TOOLBAR::SHOW(rt::Args) {
    ++revision;
    visible = true;
    return rt::Value();
}

rt::Value TOOLBAR::HIDE(rt::Args) {
    ++revision;
    visible = false;
    return rt::Value();
}

const rt::Class& TOOLBAR::static_class() {
    using T = TOOLBAR;
    static const rt::Class& c = rt::ClassDef<T>("TOOLBAR")
                                    .creatable()
                                    .declared()
                                    .ivar("BUTTONSTYLE", &T::button_style)
                                    .build();
    return c;
}

}  // namespace gui
