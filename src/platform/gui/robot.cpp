#include "platform/gui/robot.h"

#include <algorithm>

#include "platform/gui/backend.h"
#include "platform/gui/control.h"
#include "platform/gui/edit.h"
#include "platform/gui/grid.h"
#include "platform/gui/listbox.h"
#include "platform/gui/menu.h"
#include "platform/gui/model.h"
#include "platform/gui/resource.h"
#include "platform/gui/shell.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/gui/window.h"

namespace gui::test {

namespace {

// Shell-style wildcards over the whole text; no character is special but
// * and ?, so captions with brackets or backslashes match as written.
bool wildcard_match(std::string_view pattern, std::string_view text) {
    size_t p = 0, t = 0, star = std::string_view::npos, resume = 0;
    while (t < text.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == text[t])) {
            ++p;
            ++t;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = t;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            t = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

std::string upper(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return out;
}

std::string plain(std::string_view caption) {
    std::string out;
    for (char c : caption)
        if (c != '&') out += c;
    while (!out.empty() && out.back() == ' ') out.pop_back();
    while (!out.empty() && out.front() == ' ') out.erase(out.begin());
    return out;
}

std::vector<std::string> shown_texts(WINDOW& w) {
    std::vector<std::string> out;
    for (auto& c : w.controls())
        if (dynamic_cast<FIXEDTEXT*>(c.get()) && !c->caption().empty() && c->visible()) out.push_back(c->caption());
    return out;
}

void collect(WINDOW* w, std::vector<WINDOW*>& out) {
    if (!w || !w->alive()) return;
    out.push_back(w);
    for (Element* k : w->children())
        if (WINDOW* c = dynamic_cast<WINDOW*>(k)) collect(c, out);
}

const char* label_of(Box b) {
    switch (b) {
        case Box::Ok: return "Ok";
        case Box::Cancel: return "Cancel";
        case Box::Yes: return "Yes";
        case Box::No: return "No";
        case Box::Retry: return "Retry";
        case Box::Ignore: return "Ignore";
        case Box::Abort: return "Abort";
    }
    return "Ok";
}

int id_of(Box b) {
    switch (b) {
        case Box::Ok: return IDOK;
        case Box::Cancel: return IDCANCEL;
        case Box::Yes: return IDYES;
        case Box::No: return IDNO;
        case Box::Retry: return IDRETRY;
        case Box::Ignore: return IDIGNORE;
        case Box::Abort: return IDABORT;
    }
    return IDOK;
}

// The buttons a system box of a style offers.
std::vector<int> offered_buttons(uint32_t style) {
    switch (style & 0x0F) {
        case MB_OKCANCEL:
            return {IDOK, IDCANCEL};
        case MB_ABORTRETRYIGNORE:
            return {IDABORT, IDRETRY, IDIGNORE};
        case MB_YESNOCANCEL:
            return {IDYES, IDNO, IDCANCEL};
        case MB_YESNO:
            return {IDYES, IDNO};
        case MB_RETRYCANCEL:
            return {IDRETRY, IDCANCEL};
        default:
            return {IDOK};
    }
}

const char* label_of_id(int id) {
    switch (id) {
        case IDOK:
            return "Ok";
        case IDCANCEL:
            return "Cancel";
        case IDYES:
            return "Yes";
        case IDNO:
            return "No";
        case IDRETRY:
            return "Retry";
        case IDIGNORE:
            return "Ignore";
        case IDABORT:
            return "Abort";
        default:
            return "?";
    }
}

int id_of_label(std::string_view label) {
    std::string l = upper(plain(label));
    if (l == "OK") return IDOK;
    if (l == "CANCEL") return IDCANCEL;
    if (l == "YES") return IDYES;
    if (l == "NO") return IDNO;
    if (l == "RETRY") return IDRETRY;
    if (l == "IGNORE") return IDIGNORE;
    if (l == "ABORT") return IDABORT;
    return 0;
}

// A system box answered with a button: the one it offers, or a failure
// that says which box and what it offers.
CommonDialogAnswer press_offered(const CommonDialogRequest& r, int id, const std::string& label) {
    std::vector<int> offered = offered_buttons(r.box_style);
    if (r.kind == DialogKind::MessageBox && std::find(offered.begin(), offered.end(), id) == offered.end()) {
        std::string has;
        for (int b : offered) has += std::string(has.empty() ? "" : ", ") + label_of_id(b);
        throw HeadlessFailure("cannot answer " + label + ": the box " + r.describe() + " offers " + has);
    }
    CommonDialogAnswer a;
    a.button = id;
    return a;
}

// The virtual key and character of a typed byte, and whether Shift is held.
struct KeyOf {
    int vk = 0;
    uint32_t ch = 0;
    bool shift = false;
};

KeyOf key_of(unsigned char c) {
    KeyOf k;
    k.ch = c;
    if (c == '\r' || c == '\n') {
        k.vk = VK_RETURN;
        k.ch = '\r';
    } else if (c == '\t') {
        k.vk = VK_TAB;
    } else if (c == 27) {
        k.vk = VK_ESCAPE;
    } else if (c == '\b') {
        k.vk = VK_BACK;
    } else if (c >= 'a' && c <= 'z') {
        k.vk = c - 32;
    } else if (c >= 'A' && c <= 'Z') {
        k.vk = c;
        k.shift = true;
    } else if (c >= '0' && c <= '9') {
        k.vk = c;
    } else if (c == ' ') {
        k.vk = VK_SPACE;
    } else {
        switch (c) {
            case '.': k.vk = 0xBE; break;
            case ',': k.vk = 0xBC; break;
            case '-': k.vk = 0xBD; break;
            case '/': k.vk = 0xBF; break;
            case ';': k.vk = 0xBA; break;
            case '=': k.vk = 0xBB; break;
            default: k.vk = 0; break;
        }
    }
    return k;
}

HeadlessBackend& headless() { return static_cast<HeadlessBackend&>(model().backend()); }

}  // namespace

// ---- Match ----------------------------------------------------------------------------

Match Match::any() { return Match(); }

Match Match::cls(std::string_view class_name) {
    Match m;
    m.cls_ = upper(class_name);
    return m;
}

Match& Match::caption(std::string text) {
    caption_ = std::move(text);
    return *this;
}

Match& Match::caption_like(std::string pattern) {
    pattern_ = std::move(pattern);
    return *this;
}

Match& Match::resource(std::string name) {
    resource_ = upper(name);
    return *this;
}

Match& Match::kind(DialogKind k) {
    kind_ = k;
    return *this;
}

Match& Match::text(std::string fragment) {
    texts_.push_back(std::move(fragment));
    return *this;
}

bool Match::is_any() const {
    return cls_.empty() && caption_.empty() && pattern_.empty() && resource_.empty() && texts_.empty() && !kind_;
}

bool Match::matches(WINDOW& w) const {
    if (kind_) return false;
    if (!cls_.empty() && !rt::is_instance_of(w, rt::Symbol(cls_))) return false;
    if (!caption_.empty() && w.caption() != caption_) return false;
    if (!pattern_.empty() && !wildcard_match(pattern_, w.caption())) return false;
    if (!resource_.empty() && (!w.layout() || upper(w.layout()->name) != resource_)) return false;
    std::vector<std::string> shown = shown_texts(w);
    for (const std::string& t : texts_) {
        bool found = w.caption().find(t) != std::string::npos;
        for (const std::string& s : shown) found = found || s.find(t) != std::string::npos;
        if (!found) return false;
    }
    return true;
}

namespace {

// Whether a library class is the named class or one derived from it.
bool class_is(const std::string& class_name, const std::string& wanted) {
    if (upper(class_name) == wanted) return true;
    const rt::Class* c = class_name.empty() ? nullptr : rt::find_class(rt::Symbol(class_name));
    for (; c; c = c->base())
        if (upper(c->name().name()) == wanted) return true;
    return false;
}

}  // namespace

bool Match::matches(const CommonDialogRequest& r) const {
    if (!resource_.empty()) return false;
    if (kind_ && *kind_ != r.kind) return false;
    if (!cls_.empty() && !class_is(r.class_name, cls_)) return false;
    if (!caption_.empty() && r.caption != caption_) return false;
    if (!pattern_.empty() && !wildcard_match(pattern_, r.caption)) return false;
    for (const std::string& t : texts_)
        if (r.text.find(t) == std::string::npos && r.caption.find(t) == std::string::npos) return false;
    return true;
}

std::string Match::describe() const {
    std::string s;
    auto add = [&](const std::string& part) { s += (s.empty() ? "" : ", ") + part; };
    if (!cls_.empty()) add("class " + cls_);
    if (!caption_.empty()) add("caption \"" + caption_ + "\"");
    if (!pattern_.empty()) add("caption like \"" + pattern_ + "\"");
    if (!resource_.empty()) add("layout " + resource_);
    for (const std::string& t : texts_) add("text \"" + t + "\"");
    if (kind_) add("a common dialog");
    return s.empty() ? "any window" : s;
}

// ---- Dialog ---------------------------------------------------------------------------

Dialog::Dialog(Robot& r, WINDOW& w) : r_(r), w_(&w) {}

void Dialog::fail(const std::string& what) const { r_.fail(what + ": " + r_.where(*w_)); }

void Dialog::usable(CONTROL& c, const char* what) const {
    if (!c.alive()) fail(std::string("cannot ") + what + " a control of a closed window");
    if (!c.shown()) fail(std::string("cannot ") + what + " the hidden control " + c.name_symbol().name());
    if (!c.input_enabled()) fail(std::string("cannot ") + what + " the disabled control " + c.name_symbol().name());
}

bool Dialog::has(std::string_view name) const {
    if (w_->control(rt::Symbol(name))) return true;
    for (auto& c : w_->controls())
        if (upper(plain(c->caption())) == upper(plain(name))) return true;
    return false;
}

CONTROL& Dialog::control(std::string_view name) const {
    if (CONTROL* c = w_->control(rt::Symbol(name))) return *c;
    for (auto& c : w_->controls())
        if (upper(plain(c->caption())) == upper(plain(name))) return *c;
    fail("no control \"" + std::string(name) + "\" in " + w_->class_name().name());
}

namespace {

Point middle(const Element& e) {
    Size s = e.client_size();
    return {s.width / 2, s.height / 2};
}

}  // namespace

void Dialog::click(std::string_view name) {
    CONTROL& c = control(name);
    usable(c, "click");
    rt::Ref<CONTROL> keep(&c);
    model().mouse_input(c, Model::Mouse::Down, 1, middle(c));
    r_.run_until_idle();
    if (!c.alive()) return;
    model().mouse_input(c, Model::Mouse::Up, 1, middle(c));
    r_.run_until_idle();
}

void Dialog::right_click(std::string_view name) {
    CONTROL& c = control(name);
    usable(c, "right-click");
    rt::Ref<CONTROL> keep(&c);
    model().mouse_input(c, Model::Mouse::Down, 2, middle(c));
    r_.run_until_idle();
    if (!c.alive()) return;
    model().mouse_input(c, Model::Mouse::Up, 2, middle(c));
    r_.run_until_idle();
}

void Dialog::click_edit_button(std::string_view name) {
    EDIT* ed = dynamic_cast<EDIT*>(&control(name));
    if (!ed || !ed->trailing_button) fail("\"" + std::string(name) + "\" has no button");
    usable(*ed, "click");
    Size s = ed->client_size();
    Point p{s.width - model().backend().frame_metrics().scroll / 2, s.height / 2};
    model().mouse_input(*ed, Model::Mouse::Down, 1, p);
    r_.run_until_idle();
    model().mouse_input(*ed, Model::Mouse::Up, 1, p);
    r_.run_until_idle();
}

void Dialog::double_click(std::string_view name) {
    CONTROL& c = control(name);
    usable(c, "double-click");
    rt::Ref<CONTROL> keep(&c);
    click(name);
    if (!c.alive()) return;
    model().mouse_input(c, Model::Mouse::DoubleClick, 1, middle(c));
    r_.run_until_idle();
    if (!c.alive()) return;
    model().mouse_input(c, Model::Mouse::Up, 1, middle(c));
    r_.run_until_idle();
}

void Dialog::focus(std::string_view name) {
    CONTROL& c = control(name);
    usable(c, "focus");
    rt::Ref<CONTROL> keep(&c);
    model().mouse_input(c, Model::Mouse::Down, 1, middle(c));
    r_.run_until_idle();
    if (!c.alive()) return;
    // Released away from the control: a button is not pressed.
    model().mouse_input(c, Model::Mouse::Up, 1, {-1, -1});
    r_.run_until_idle();
}

void Dialog::key_down(int vk) {
    model().key_input(vk, true, 0);
    r_.run_until_idle();
}

void Dialog::key_up(int vk) {
    model().key_input(vk, false, 0);
    r_.run_until_idle();
}

void Dialog::key(int vk, unsigned mods) {
    uint32_t ch = 0;
    if (vk == VK_RETURN) ch = '\r';
    else if (vk == VK_TAB) ch = '\t';
    else if (vk == VK_ESCAPE) ch = 27;
    else if (vk == VK_BACK) ch = 8;
    else if (vk == VK_SPACE) ch = ' ';
    else if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9')) {
        if (mods & kCtrl) ch = vk >= 'A' ? static_cast<uint32_t>(vk - 64) : 0;
        else ch = (mods & kShift) || vk < 'A' ? static_cast<uint32_t>(vk) : static_cast<uint32_t>(vk + 32);
    }
    if (mods & kShift) model().key_input(VK_SHIFT, true);
    if (mods & kCtrl) model().key_input(VK_CONTROL, true);
    if (mods & kAlt) model().key_input(VK_MENU, true);
    r_.run_until_idle();
    model().key_input(vk, true, ch);
    r_.run_until_idle();
    model().key_input(vk, false, 0);
    r_.run_until_idle();
    if (mods & kAlt) model().key_input(VK_MENU, false);
    if (mods & kCtrl) model().key_input(VK_CONTROL, false);
    if (mods & kShift) model().key_input(VK_SHIFT, false);
    r_.run_until_idle();
}

void Dialog::type(std::string_view text) {
    for (unsigned char c : text) {
        KeyOf k = key_of(c);
        if (k.shift) model().key_input(VK_SHIFT, true);
        model().key_input(k.vk, true, k.ch);
        r_.run_until_idle();
        model().key_input(k.vk, false, 0);
        if (k.shift) model().key_input(VK_SHIFT, false);
        r_.run_until_idle();
    }
}

void Dialog::type(std::string_view name, std::string_view text) {
    focus(name);
    type(text);
}

void Dialog::set(std::string_view name, std::string_view text) {
    CONTROL& c = control(name);
    if (COMBOBOX* cb = dynamic_cast<COMBOBOX*>(&c); cb && cb->list_only()) {
        select(name, text);
        return;
    }
    focus(name);
    key(VK_HOME);
    key(VK_END, kShift);
    type(text);
}

void Dialog::select(std::string_view name, std::string_view item) {
    CONTROL& c = control(name);
    if (BBROWSER* g = dynamic_cast<BBROWSER*>(&c)) {
        // The open drop-down list of a grid's cell: a click on the entry.
        if (!g->edit_listed()) fail("\"" + std::string(name) + "\" has no drop-down list open");
        usable(c, "select in");
        int n = -1;
        for (size_t i = 0; i < g->edit_choices().size(); ++i)
            if (plain(g->edit_choices()[i]) == plain(item)) n = static_cast<int>(i);
        if (n < 0) fail("no entry \"" + std::string(item) + "\" in the list of " + std::string(name));
        const Rect list = g->drop_list_rect();
        const int rh = g->row_height();
        Point p{list.x + list.width / 2, g->client_size().height - (list.y + 1 + n * rh + rh / 2)};
        rt::Ref<CONTROL> keep(&c);
        model().mouse_input(c, Model::Mouse::Down, 1, p);
        r_.run_until_idle();
        if (!c.alive()) return;
        model().mouse_input(c, Model::Mouse::Up, 1, p);
        r_.run_until_idle();
        return;
    }
    LISTBOX* lb = dynamic_cast<LISTBOX*>(&c);
    if (!lb) fail("\"" + std::string(name) + "\" is no list box or combo box");
    usable(c, "select in");
    int n = 0;
    for (size_t i = 0; i < lb->items().size(); ++i)
        if (plain(lb->items()[i].text) == plain(item)) n = static_cast<int>(i + 1);
    if (!n) fail("no item \"" + std::string(item) + "\" in " + std::string(name));
    rt::Ref<CONTROL> keep(&c);
    if (COMBOBOX* cb = dynamic_cast<COMBOBOX*>(lb)) {
        focus(name);
        if (cb->alive()) cb->pick(n);
        r_.run_until_idle();
        return;
    }
    int rh = lb->row_height();
    Point p{c.client_size().width / 2, c.client_size().height - (n - 1) * rh - rh / 2};
    model().mouse_input(c, Model::Mouse::Down, 1, p);
    r_.run_until_idle();
    if (!c.alive()) return;
    model().mouse_input(c, Model::Mouse::Up, 1, p);
    r_.run_until_idle();
}

void Dialog::choose_menu(std::string_view path) {
    rt::Value mv = w_->menu();
    if (SHELLWINDOW* s = dynamic_cast<SHELLWINDOW*>(w_.get())) mv = s->shown_menu();
    MENU* menu = mv.is_object() ? dynamic_cast<MENU*>(mv.object_value()) : nullptr;
    if (!menu) fail(w_->class_name().name() + " has no menu");
    const std::vector<MenuItem>* level = &menu->items();
    const MenuItem* found = nullptr;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = plain(path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
        found = nullptr;
        for (const MenuItem& m : *level)
            if (!m.separator && upper(plain(m.caption)) == upper(part)) found = &m;
        if (!found && slash == std::string_view::npos) {
            // An entry of the frame's window list.
            SHELLWINDOW* s = dynamic_cast<SHELLWINDOW*>(w_.get());
            int pos = menu->window_list_position();
            if (s && pos >= 0 && pos < static_cast<int>(menu->items().size()) &&
                level == &menu->items()[static_cast<size_t>(pos)].items) {
                std::vector<std::string> names = s->window_list();
                for (size_t i = 0; i < names.size(); ++i)
                    if (upper(plain(names[i])) == upper(part)) {
                        choose_menu(kWindowListFirstId + static_cast<int>(i));
                        return;
                    }
            }
        }
        if (!found) fail("no menu item \"" + std::string(path) + "\" in " + w_->class_name().name());
        if (slash == std::string_view::npos) break;
        if (!found->enabled) fail("the menu \"" + part + "\" is disabled");
        level = &found->items;
        start = slash + 1;
    }
    if (!found->enabled) fail("the menu item \"" + std::string(path) + "\" is disabled");
    if (found->popup) fail("\"" + std::string(path) + "\" is a pop-up, not an item");
    choose_menu(found->id);
}

void Dialog::choose_menu(int id) {
    if (!w_->alive()) fail("cannot choose a menu item of a closed window");
    if (!model().menu_input(*w_, id)) fail("the menu of " + w_->class_name().name() + " is out of reach: " + r_.where(*w_));
    r_.run_until_idle();
}

void Dialog::press_tool(int item_id) {
    TOOLBAR* tb = w_->toolbar().is_object() ? dynamic_cast<TOOLBAR*>(w_->toolbar().object_value()) : nullptr;
    if (!tb || !tb->visible) fail(w_->class_name().name() + " shows no tool bar");
    for (const TOOLBAR::Button& b : tb->buttons)
        if (!b.separator && b.item_id == item_id) {
            if (!b.enabled) fail("the tool bar button " + std::to_string(item_id) + " is disabled");
            choose_menu(item_id);
            return;
        }
    fail("no tool bar button " + std::to_string(item_id));
}

void Dialog::drop_files(std::string_view name, const std::vector<std::string>& files) {
    CONTROL& c = control(name);
    usable(c, "drop files on");
    if (!model().drop_files(c, files, middle(c)))
        fail("\"" + std::string(name) + "\" takes no dropped files: " + r_.where(*w_));
    r_.run_until_idle();
}

namespace {

// The middle of an element in the client coordinates of a window that
// holds it.
Point middle_in(const Element& e, const WINDOW& w) {
    Rect s = e.screen_rect(), ws = w.screen_rect(), f = w.frame_insets();
    return {s.x - ws.x - f.x + s.width / 2, s.y - ws.y - f.y + s.height / 2};
}

}  // namespace

void Dialog::drag_row(std::string_view grid, std::string_view onto) {
    BBROWSER* g = dynamic_cast<BBROWSER*>(&control(grid));
    if (!g) fail("\"" + std::string(grid) + "\" is no grid");
    usable(*g, "drag a row of");
    CONTROL& target = control(onto);
    WINDOW* owner = g->window();
    if (!owner) fail("\"" + std::string(grid) + "\" has no window");
    rt::Ref<BBROWSER> keep(g);
    if (!g->drag_start(middle_in(*g, *owner))) fail("\"" + std::string(grid) + "\" takes no row drags: " + r_.where(*w_));
    r_.run_until_idle();
    if (!g->alive()) return;
    g->drag_drop(middle_in(target, *owner));
    r_.run_until_idle();
}

void Dialog::click_link(std::string_view name, std::string_view link) {
    CONTROL& c = control(name);
    usable(c, "click a link of");
    RICHEDIT* r = dynamic_cast<RICHEDIT*>(&c);
    if (!r) fail("\"" + std::string(name) + "\" is no rich edit");
    std::string text = r->text_value(), shown;
    for (auto [from, to] : r->links()) {
        std::string l = text.substr(static_cast<size_t>(from), static_cast<size_t>(to - from));
        if (l != link) {
            shown += (shown.empty() ? "\"" : ", \"") + l + "\"";
            continue;
        }
        rt::Ref<CONTROL> keep(&c);
        if (!model().link_input(c, WM_LBUTTONDOWN, from, to))
            fail("\"" + std::string(name) + "\" does not detect links: " + r_.where(*w_));
        r_.run_until_idle();
        if (c.alive()) model().link_input(c, WM_LBUTTONUP, from, to);
        r_.run_until_idle();
        return;
    }
    fail("\"" + std::string(name) + "\" shows no link \"" + std::string(link) +
         "\" (its links: " + (shown.empty() ? "none" : shown) + ")");
}

void Dialog::close() {
    if (!w_->alive()) fail("the window is already closed");
    model().close_input(*w_);
    r_.run_until_idle();
}

rt::Value Dialog::peek(std::string_view name) const { return control(name).value(); }

std::string Dialog::text(std::string_view name) const { return control(name).text_value(); }

std::string Dialog::focus_name() const {
    Element* f = model().focus();
    if (!f || f->name_symbol().is_null()) return {};
    return f->name_symbol().name();
}

bool Dialog::is_open() const { return w_->alive(); }

// ---- Robot ----------------------------------------------------------------------------------

Robot::Robot() {
    register_classes();
    Model::reset(std::make_unique<HeadlessBackend>());
    headless().set_handler(this);
}

Robot::~Robot() {
    try {
        headless().set_handler(nullptr);
        Model::reset(std::make_unique<HeadlessBackend>());
    } catch (...) {
    }
}

HeadlessBackend& Robot::backend() { return headless(); }

void Robot::fail(const std::string& what) const { throw HeadlessFailure(what); }

void Robot::on_modal(Match m, std::function<void(Dialog&)> script) {
    Expectation e;
    e.match = m;
    e.script = std::move(script);
    e.what = "a modal window (" + m.describe() + ")";
    expected_.push_back(std::move(e));
}

void Robot::on_modal_next(Match m, std::function<void(Dialog&)> script) {
    on_modal(std::move(m), std::move(script));
    expected_.push_front(std::move(expected_.back()));
    expected_.pop_back();
}

void Robot::answer_box(Match m, Box b) {
    answer_box(std::move(m), std::string(label_of(b)));
    expected_.back().answer = [id = id_of(b), label = std::string(label_of(b))](const CommonDialogRequest& r) {
        return press_offered(r, id, label);
    };
}

void Robot::answer_box(Match m, std::string button_caption) {
    Expectation e;
    e.match = m;
    e.what = "a message box (" + m.describe() + ") answered " + button_caption;
    std::string label = button_caption;
    e.script = [this, label](Dialog& d) {
        std::string shown;
        for (auto& c : d.window().controls()) {
            if (!dynamic_cast<PUSHBUTTON*>(c.get()) || !c->visible()) continue;
            if (upper(plain(c->caption())) == upper(plain(label))) {
                d.click(c->name_symbol().is_null() ? plain(c->caption()) : c->name_symbol().name());
                return;
            }
            shown += (shown.empty() ? "\"" : ", \"") + plain(c->caption()) + "\"";
        }
        fail("the box has no button \"" + label + "\" (it shows " + (shown.empty() ? "none" : shown) +
             "): " + where(d.window()));
    };
    int id = id_of_label(button_caption);
    e.answer = [id, label](const CommonDialogRequest& r) {
        if (!id) throw HeadlessFailure("no system box has a button \"" + label + "\": " + r.describe());
        return press_offered(r, id, label);
    };
    expected_.push_back(std::move(e));
}

namespace {

Match with_kind(Match m, DialogKind k) {
    // A kind narrows "any"; a class or caption given by the test stands.
    if (m.is_any()) return Match::any().kind(k);
    return m;
}

using DialogAnswer = std::function<CommonDialogAnswer(const CommonDialogRequest&)>;

// Open and save dialogs: the chosen name and the filter the dialog came with.
DialogAnswer file_answer(std::optional<std::string> name) {
    return [name](const CommonDialogRequest& r) {
        CommonDialogAnswer a;
        a.button = name ? IDOK : IDCANCEL;
        if (name) a.file_name = *name;
        a.filter_index = r.filter_index;
        return a;
    };
}

// Dialogs that bring back one value: the value chosen, or on Cancel the
// preset the dialog came with.
template <class T>
DialogAnswer value_answer(std::optional<T> value, T CommonDialogAnswer::*out, T CommonDialogRequest::*preset) {
    return [value, out, preset](const CommonDialogRequest& r) {
        CommonDialogAnswer a;
        a.button = value ? IDOK : IDCANCEL;
        a.*out = value ? *value : r.*preset;
        return a;
    };
}

}  // namespace

void Robot::expect_dialog(Match m, DialogKind kind, std::string what, Answer answer) {
    Expectation e;
    e.match = with_kind(std::move(m), kind);
    e.what = std::move(what);
    e.answer = std::move(answer);
    expected_.push_back(std::move(e));
}

void Robot::answer_open_file(std::optional<std::string> name, Match m) {
    expect_dialog(std::move(m), DialogKind::OpenFile, "an open-file dialog", file_answer(std::move(name)));
}

void Robot::answer_save_file(std::optional<std::string> name, Match m) {
    expect_dialog(std::move(m), DialogKind::SaveFile, "a save-file dialog", file_answer(std::move(name)));
}

void Robot::answer_folder(std::optional<std::string> folder, Match m) {
    expect_dialog(std::move(m), DialogKind::Folder, "a folder dialog", [folder](const CommonDialogRequest&) {
        CommonDialogAnswer a;
        a.button = folder ? IDOK : IDCANCEL;
        if (folder) a.file_name = *folder;
        return a;
    });
}

void Robot::answer_font(std::optional<FontSpec> font, Match m) {
    expect_dialog(std::move(m), DialogKind::Font, "a font dialog",
                  value_answer(std::move(font), &CommonDialogAnswer::font, &CommonDialogRequest::font));
}

void Robot::answer_color(std::optional<ColorRef> color, Match m) {
    expect_dialog(std::move(m), DialogKind::Color, "a colour dialog",
                  value_answer(color, &CommonDialogAnswer::color, &CommonDialogRequest::color));
}

void Robot::answer_print_setup(std::optional<PrinterSettings> printer, Match m) {
    expect_dialog(std::move(m), DialogKind::PrintSetup, "a printer set-up dialog",
                  value_answer(std::move(printer), &CommonDialogAnswer::printer, &CommonDialogRequest::printer));
}

namespace {

// The item of a caption path among pop-up menu items (null when none).
const MenuItem* popup_item(const std::vector<MenuItem>& items, std::string_view path) {
    size_t slash = path.find('/');
    std::string part = upper(plain(path.substr(0, slash)));
    for (const MenuItem& m : items) {
        if (m.separator || upper(plain(m.caption)) != part) continue;
        if (slash == std::string_view::npos) return &m;
        if (m.popup) return popup_item(m.items, path.substr(slash + 1));
    }
    return nullptr;
}

std::string popup_captions(const std::vector<MenuItem>& items) {
    std::string s;
    for (const MenuItem& m : items) s += (s.empty() ? "\"" : ", \"") + (m.separator ? "-" : plain(m.caption)) + "\"";
    return s.empty() ? "nothing" : s;
}

}  // namespace

void Robot::choose_popup(std::string caption) {
    Expectation e;
    e.modal = false;
    e.what = "a pop-up menu to choose \"" + caption + "\"";
    e.popup = [this, caption](const std::vector<MenuItem>& items) {
        const MenuItem* m = popup_item(items, caption);
        if (!m || m->popup)
            fail("the pop-up menu has no item \"" + caption + "\" (it shows " + popup_captions(items) + ")");
        if (!m->enabled) fail("the pop-up menu's item \"" + caption + "\" is disabled");
        return m->id;
    };
    expected_.push_back(std::move(e));
}

void Robot::leave_popup() {
    Expectation e;
    e.modal = false;
    e.what = "a pop-up menu to leave with Esc";
    e.popup = [](const std::vector<MenuItem>&) { return 0; };
    expected_.push_back(std::move(e));
}

int Robot::on_popup_menu(Element& owner, const std::vector<MenuItem>& items, Point at) {
    PopupShown shown{owner.class_name().name(), at, {}};
    for (const MenuItem& m : items) shown.captions.push_back(m.separator ? "-" : plain(m.caption));
    popups_.push_back(shown);
    transcript_.push_back("pop-up menu of " + shown.owner + ": " + popup_captions(items));
    if (expected_.empty()) fail("unexpected pop-up menu of " + shown.owner + ": " + popup_captions(items));
    Expectation e = std::move(expected_.front());
    expected_.pop_front();
    if (!e.popup)
        fail("expected " + e.what + ", but the program showed a pop-up menu of " + shown.owner + ": " +
             popup_captions(items));
    return e.popup(items);
}

std::vector<std::string> Robot::unmet() const {
    std::vector<std::string> out;
    for (const Expectation& e : expected_) out.push_back(e.what);
    return out;
}

std::string Robot::describe(WINDOW& w) const {
    std::string s = w.class_name().name() + " \"" + w.caption() + "\"";
    for (const std::string& t : shown_texts(w)) s += " | " + t;
    return s;
}

std::string Robot::where(WINDOW& w) const {
    std::string s = describe(w);
    if (!w.alive()) return s + " (closed)";
    if (w.layout()) s += " on layout \"" + w.layout()->name + "\"";
    std::string values;
    for (auto& c : w.controls()) {
        if (c->name_symbol().is_null() || dynamic_cast<PUSHBUTTON*>(c.get()) || dynamic_cast<FIXEDTEXT*>(c.get()) ||
            (dynamic_cast<GROUPBOX*>(c.get()) && !dynamic_cast<RADIOBUTTONGROUP*>(c.get())))
            continue;
        std::string v;
        if (auto* b = dynamic_cast<CHECKBOX*>(c.get()))
            v = b->checked ? "[X]" : "[ ]";
        else if (auto* r = dynamic_cast<RADIOBUTTON*>(c.get()))
            v = r->checked ? "(*)" : "( )";
        else if (dynamic_cast<RADIOBUTTONGROUP*>(c.get()))
            v = c->value().is_nil() ? "NIL" : c->value().to_text();
        else
            v = "\"" + c->text_value() + "\"";
        values += (values.empty() ? "" : ", ") + c->name_symbol().name() + "=" + v;
    }
    if (!values.empty()) s += "; " + values;
    if (Element* f = model().focus(); f && !f->name_symbol().is_null()) s += "; focus " + f->name_symbol().name();
    return s;
}

void Robot::on_modal(WINDOW& w) {
    rt::Ref<WINDOW> keep(&w);
    transcript_.push_back(describe(w));
    if (expected_.empty()) fail("unexpected modal window: " + where(w));
    Expectation e = std::move(expected_.front());
    expected_.pop_front();
    if (!e.script || !e.match.matches(w)) fail("expected " + e.what + ", but the program showed " + where(w));
    Dialog d(*this, w);
    e.script(d);
    run_until_idle();
    if (!model().in_modal(w)) return;
    if (!d.expects_open()) fail("the script left the window open: " + where(w));
    for (int guard = 0; guard < 100000 && model().in_modal(w); ++guard) {
        double due = model().next_timer_due();
        if (due < 0) break;
        headless().advance(std::max(0.0, due - headless().clock));
    }
    if (model().in_modal(w)) fail("no timer closes the window: " + where(w));
}

CommonDialogAnswer Robot::on_common_dialog(const CommonDialogRequest& r) {
    transcript_.push_back(r.describe());
    if (expected_.empty()) fail("unexpected dialog: " + r.describe());
    Expectation e = std::move(expected_.front());
    expected_.pop_front();
    if (!e.answer || !e.match.matches(r)) fail("expected " + e.what + ", but the program showed " + r.describe());
    return e.answer(r);
}

void Robot::on_pump() {
    for (size_t i = 0; i < pump_scripts_.size(); ++i) {
        if (--pump_scripts_[i].first == 0) {
            std::function<void()> script = std::move(pump_scripts_[i].second);
            pump_scripts_.erase(pump_scripts_.begin() + static_cast<long>(i));
            script();
            return;
        }
    }
}

Dialog Robot::find(Match m) {
    std::vector<WINDOW*> all;
    for (WINDOW* w : model().top_windows()) collect(w, all);
    for (WINDOW* w : all)
        if (w->visible() && m.matches(*w)) return Dialog(*this, *w);
    fail("no open window matches " + m.describe());
}

void Robot::run_until_idle() {
    Model& m = model();
    for (int guard = 0; guard < 1000 && m.pump(); ++guard) {
    }
}

void Robot::advance(double seconds) { headless().advance(seconds); }

void Robot::during_pump(int n, std::function<void()> script) {
    pump_scripts_.emplace_back(std::max(1, n), std::move(script));
}

const std::vector<PrintJob>& Robot::printed() const { return headless().printed; }

}  // namespace gui::test
