#include "platform/gui/resource.h"

#include <mutex>

#include "platform/gui/winconst.h"

namespace gui {

namespace {

bool same_name(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (x >= 'a' && x <= 'z') x = static_cast<unsigned char>(x - 32);
        if (y >= 'a' && y <= 'z') y = static_cast<unsigned char>(y - 32);
        if (x != y) return false;
    }
    return true;
}

std::mutex& store_mutex() {
    static std::mutex m;
    return m;
}

}  // namespace

const char* default_class_of(ControlKind k) {
    switch (k) {
        case ControlKind::GroupBox: return "GROUPBOX";
        case ControlKind::PushButton:
        case ControlKind::DefPushButton: return "PUSHBUTTON";
        case ControlKind::CheckBox: return "CHECKBOX";
        case ControlKind::RadioButton: return "RADIOBUTTON";
        case ControlKind::Text: return "FIXEDTEXT";
        case ControlKind::Icon: return "FIXEDICON";
        case ControlKind::Bitmap: return "FIXEDBITMAP";
        case ControlKind::Edit: return "SINGLELINEEDIT";
        case ControlKind::MultiLineEdit: return "MULTILINEEDIT";
        case ControlKind::RichEdit: return "RICHEDIT";
        case ControlKind::ComboBox: return "COMBOBOX";
        case ControlKind::ListBox: return "LISTBOX";
        case ControlKind::Custom: return "CUSTOMCONTROL";
        case ControlKind::TabControl: return "TABCONTROL";
        case ControlKind::ProgressBar: return "PROGRESSBAR";
        case ControlKind::ListView: return "LISTVIEW";
        case ControlKind::TreeView: return "TREEVIEW";
        case ControlKind::Hyperlink: return "HYPERLINK";
    }
    return "CONTROL";
}

uint32_t standard_style(ControlKind k) {
    switch (k) {
        case ControlKind::GroupBox: return BS_GROUPBOX;
        case ControlKind::PushButton: return WS_TABSTOP | BS_PUSHBUTTON;
        case ControlKind::DefPushButton: return WS_TABSTOP | BS_DEFPUSHBUTTON;
        case ControlKind::CheckBox: return WS_TABSTOP | BS_AUTOCHECKBOX;
        case ControlKind::RadioButton: return WS_TABSTOP | BS_AUTORADIOBUTTON;
        case ControlKind::Text:
        case ControlKind::Icon:
        case ControlKind::Bitmap:
        case ControlKind::Hyperlink: return 0;
        case ControlKind::Edit: return WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;
        case ControlKind::MultiLineEdit:
        case ControlKind::RichEdit: return WS_TABSTOP | WS_BORDER | ES_MULTILINE | WS_VSCROLL;
        case ControlKind::ComboBox: return WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST;
        case ControlKind::ListBox: return WS_TABSTOP | WS_BORDER | WS_VSCROLL;
        case ControlKind::Custom:
        case ControlKind::TabControl:
        case ControlKind::ListView:
        case ControlKind::TreeView: return WS_TABSTOP;
        case ControlKind::ProgressBar: return 0;
    }
    return 0;
}

DialogTemplate::DialogTemplate(std::string n, int x, int y, int width, int height)
    : name(std::move(n)), du{x, y, width, height} {}

DialogTemplate& DialogTemplate::with_caption(std::string c) {
    caption = std::move(c);
    return *this;
}

DialogTemplate& DialogTemplate::with_font(std::string face, int points) {
    font.face = std::move(face);
    font.point_size = points;
    return *this;
}

DialogTemplate& DialogTemplate::with_style(uint32_t s, uint32_t ex) {
    style = s;
    exstyle = ex;
    return *this;
}

DialogTemplate& DialogTemplate::control(int id, ControlKind kind, std::string text, int x, int y, int w, int h,
                                        uint32_t st, uint32_t ex) {
    ControlTemplate c;
    c.id = id;
    c.kind = kind;
    c.text = std::move(text);
    c.du = {x, y, w, h};
    c.style = st;
    c.exstyle = ex;
    controls.push_back(std::move(c));
    return *this;
}

DialogTemplate& DialogTemplate::named(std::string_view name_symbol) {
    if (!controls.empty()) controls.back().name = rt::Symbol(name_symbol);
    return *this;
}

DialogTemplate& DialogTemplate::custom(int id, std::string window_class, std::string text, int x, int y, int w,
                                       int h, uint32_t st) {
    control(id, ControlKind::Custom, std::move(text), x, y, w, h, st);
    controls.back().window_class = std::move(window_class);
    return *this;
}

const ControlTemplate* DialogTemplate::find(int id) const {
    for (const ControlTemplate& c : controls)
        if (c.id == id) return &c;
    return nullptr;
}

MenuTemplate::MenuTemplate(std::string n) : name(std::move(n)) {}

std::vector<MenuItemTemplate>& MenuTemplate::current() {
    std::vector<MenuItemTemplate>* v = &items;
    for (size_t i : path_) v = &(*v)[i].items;
    return *v;
}

MenuTemplate& MenuTemplate::popup(std::string caption, std::string_view nm, int id) {
    std::vector<MenuItemTemplate>& v = current();
    MenuItemTemplate it;
    it.popup = true;
    it.id = id;
    it.caption = std::move(caption);
    it.name = rt::Symbol(nm);
    v.push_back(std::move(it));
    path_.push_back(v.size() - 1);
    last_ = nullptr;
    return *this;
}

MenuTemplate& MenuTemplate::item(int id, std::string caption, std::string_view nm, std::string description) {
    std::vector<MenuItemTemplate>& v = current();
    MenuItemTemplate it;
    it.id = id;
    it.caption = std::move(caption);
    it.name = rt::Symbol(nm);
    it.description = std::move(description);
    v.push_back(std::move(it));
    last_ = &v.back();
    return *this;
}

MenuTemplate& MenuTemplate::separator() {
    MenuItemTemplate it;
    it.separator = true;
    current().push_back(std::move(it));
    last_ = nullptr;
    return *this;
}

MenuTemplate& MenuTemplate::disabled() {
    if (last_) last_->disabled = true;
    return *this;
}

MenuTemplate& MenuTemplate::checked() {
    if (last_) last_->checked = true;
    return *this;
}

MenuTemplate& MenuTemplate::key(int vk, unsigned mods) {
    if (last_) {
        last_->accel_key = vk;
        last_->accel_mods = mods;
    }
    return *this;
}

MenuTemplate& MenuTemplate::end() {
    if (!path_.empty()) path_.pop_back();
    last_ = nullptr;
    return *this;
}

void ResourceStore::add(DialogTemplate t) {
    std::lock_guard lock(store_mutex());
    for (DialogTemplate& d : dialogs_)
        if (same_name(d.name, t.name)) {
            d = std::move(t);
            return;
        }
    dialogs_.push_back(std::move(t));
}

void ResourceStore::add(MenuTemplate t) {
    std::lock_guard lock(store_mutex());
    for (MenuTemplate& m : menus_)
        if (same_name(m.name, t.name)) {
            m = std::move(t);
            return;
        }
    menus_.push_back(std::move(t));
}

void ResourceStore::add(PictureResource p) {
    std::lock_guard lock(store_mutex());
    for (PictureResource& q : pictures_)
        if (q.id.number == p.id.number && same_name(q.id.name, p.id.name)) {
            q = std::move(p);
            return;
        }
    pictures_.push_back(std::move(p));
}

const DialogTemplate* ResourceStore::dialog(std::string_view name) const {
    std::lock_guard lock(store_mutex());
    for (const DialogTemplate& d : dialogs_)
        if (same_name(d.name, name)) return &d;
    return nullptr;
}

const MenuTemplate* ResourceStore::menu(std::string_view name) const {
    std::lock_guard lock(store_mutex());
    for (const MenuTemplate& m : menus_)
        if (same_name(m.name, name)) return &m;
    return nullptr;
}

const PictureResource* ResourceStore::picture(const ResourceId& id) const {
    std::lock_guard lock(store_mutex());
    for (const PictureResource& p : pictures_)
        if (p.id.number == id.number && same_name(p.id.name, id.name)) return &p;
    return nullptr;
}

ResourceStore& resources() {
    static ResourceStore* s = new ResourceStore;
    return *s;
}

Rect du_to_pixels(const Rect& du, Size base) {
    // The platform multiplies by the base unit and divides by 4 across and
    // 8 down, rounding half up.
    auto mx = [&](int v) { return (v * base.width * 2 + 4) / 8; };
    auto my = [&](int v) { return (v * base.height * 2 + 8) / 16; };
    return {mx(du.x), my(du.y), mx(du.width), my(du.height)};
}

}  // namespace gui
