/*
 * Holds the tree that windows and controls form, along with their geometry, look and flags, and
 * keeps the backend's peers in step. An element counts as part of the model while handle_ is not
 * zero; attach sets it and detach clears it. Setters store the new state and then report the kind
 * of change through changed(), which reaches the backend only for an attached element. Moves and
 * resizes funnel into set_rect, which also lets the content follow and sends the window messages.
 * Programs reach the same setters and getters by name through static_class.
 */
#include "platform/gui/element.h"

#include <algorithm>

#include "platform/gui/backend.h"
#include "platform/gui/control.h"
#include "platform/gui/event.h"
#include "platform/gui/model.h"
#include "platform/gui/registry.h"
#include "platform/gui/values.h"
#include "platform/gui/window.h"
#include "platform/gui/winconst.h"

namespace gui {

Element::Element() = default;

Element::~Element() {
    // An element that is freed while still in the model leaves it.
    if (handle_) {
        // The kids are not freed here. Clearing their parent pointer stops walks such as shown()
        // and screen_rect() from following freed memory.
        for (Element* k : kids_) k->parent_ = nullptr;
        if (parent_) {
            auto& v = parent_->kids_;
            v.erase(std::remove(v.begin(), v.end(), this), v.end());
        }
        model().remove(handle_);
    }
}

// Null when the owner is not an object or is an object of another kind than a window.
WINDOW* Element::owner_window() const {
    return owner_.is_object() ? dynamic_cast<WINDOW*>(owner_.object_value()) : nullptr;
}

// Changes the order among siblings; a null argument means first place. With kids A, B, C, moving A
// after C erases A, finds C in what remains and gives B, C, A.
bool Element::move_after(Element* after) {
    // Passing the element itself must be refused here: it is erased from the list before the
    // search, so the search would end at end() and the insert position would lie beyond it.
    if (!parent_ || (after && after->parent_ != parent_) || after == this) return false;
    auto& v = parent_->kids_;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
    if (!after) v.insert(v.begin(), this);
    else v.insert(std::find(v.begin(), v.end(), after) + 1, this);
    return true;
}

// An unchanged rectangle returns at once, so no change is reported and no message is sent for it.
void Element::set_rect(const Rect& r) {
    if (r == rect_) return;
    bool resized_now = r.width != rect_.width || r.height != rect_.height;
    bool moved = r.x != rect_.x || r.y != rect_.y;
    // Measured before rect_ is overwritten, because resized() needs the old client size to compare
    // with the new one.
    const Size before = client_size();
    rect_ = r;
    // A control the program places takes its proportional place anew from
    // where it now lies.
    if (auto* c = dynamic_cast<CONTROL*>(this); c && !following_alignment()) c->forget_aligned_place();
    changed(kChangeGeometry);
    // The content is adjusted before WM_SIZE goes out, so a handler of that message finds it
    // already in its new place.
    if (alive() && resized_now) resized(before);
    if (alive() && is_window()) {
        Size c = client_size();
        // Width goes in the low 16 bits and height in the next 16: 300 by 200 is packed as 200 *
        // 65536 + 300 = 13107500.
        if (resized_now) send(WM_SIZE, 0, static_cast<intptr_t>((c.width & 0xFFFF) | ((c.height & 0xFFFF) << 16)));
        if (moved) send(WM_MOVE, 0, 0);
    }
}

void Element::resized(Size before) { follow_proportionally(*this, before, client_size()); }

// In the insets x and y are the left and top thickness, width and height the right and bottom.
// With 4 on either side a width of 100 leaves 92; a frame wider than the element gives 0, not a
// negative size.
Size Element::client_size() const {
    Rect f = frame_insets();
    return {std::max(0, rect_.width - f.x - f.width), std::max(0, rect_.height - f.y - f.height)};
}

// Converts from the stored rectangle, whose y runs down from the top, to a bottom-left point whose
// y runs up. In a client area 200 high, y 20 and height 30 give 200 - 50 = 150. Without a parent
// the screen height is used.
Point Element::origin() const {
    int ch = parent_ ? parent_->client_size().height : model().backend().screen_size().height;
    return {rect_.x, ch - rect_.bottom()};
}

// The inverse of origin(): 200 - 150 - 30 gives y 20 again. The current height is part of the sum,
// so setting the size afterwards moves the bottom-left point.
void Element::set_origin(Point p) {
    int ch = parent_ ? parent_->client_size().height : model().backend().screen_size().height;
    set_rect({p.x, ch - p.y - rect_.height, rect_.width, rect_.height});
}

void Element::set_size(Size s) {
    // The top-left corner stays where it is, as the toolkit keeps it; the
    // ORIGIN (bottom-left) of a control moves with the new height.
    set_rect({rect_.x, rect_.y, s.width, s.height});
}

// Climbs to the topmost element. A stored rectangle is relative to the parent's client area, so
// each step adds the parent's frame as well as its position.
Rect Element::screen_rect() const {
    if (!parent_) return rect_;
    Rect p = parent_->screen_rect();
    Rect f = parent_->frame_insets();
    return {p.x + f.x + rect_.x, p.y + f.y + rect_.y, rect_.width, rect_.height};
}

// The point's y counts up from the bottom of the client area. With the client area starting at
// screen y 120 and 200 high, y 0 maps to 320 and y 200 to 120.
Point Element::client_to_screen(Point p) const {
    Rect s = screen_rect();
    Rect f = frame_insets();
    return {s.x + f.x + p.x, s.y + f.y + client_size().height - p.y};
}

// One hidden ancestor is enough to make the element not shown, although its own flag stays set.
bool Element::shown() const {
    for (const Element* e = this; e; e = e->parent_)
        if (!e->visible_) return false;
    return true;
}

// Disabling a window thus blocks its controls without touching their flags. An element that is not
// alive takes no input even when all flags are on.
bool Element::input_enabled() const {
    for (const Element* e = this; e; e = e->parent_)
        if (!e->enabled_) return false;
    return alive();
}

void Element::set_visible(bool v) {
    if (v == visible_) return;
    visible_ = v;
    changed(kChangeVisible);
}

void Element::set_enabled(bool e) {
    if (e == enabled_) return;
    enabled_ = e;
    changed(kChangeEnabled);
    // A disabled control keeps the focus, as on the platform: keyboard
    // input no longer reaches it, and a posted Tab moves the focus on.
}

void Element::set_caption(std::string c) {
    if (c == caption_) return;
    caption_ = std::move(c);
    changed(kChangeText);
}

// The label is stored even when it cannot be taken apart. When it can, the tooltip is replaced,
// but a label without a name leaves the present name symbol alone.
void Element::set_hyperlabel(const rt::Value& hl) {
    hyperlabel_ = hl;
    LabelParts h = label_parts(hl);
    if (h.ok) {
        if (!h.name.is_null()) namesym_ = h.name;
        tooltip_ = rt::Value(h.description);
    }
}

// Values are not compared here, so setting the same background again still reports a change.
void Element::set_background(const rt::Value& b) {
    background_ = b;
    changed(kChangeLook);
}

// Touches only the given bits: switching 3 off in a style of 5 leaves 4.
void Element::set_style(uint32_t bits, bool on) {
    uint32_t s = on ? (style_ | bits) : (style_ & ~bits);
    if (s == style_) return;
    style_ = s;
    changed(kChangeStyle);
}

void Element::set_exstyle(uint32_t bits, bool on) {
    uint32_t s = on ? (exstyle_ | bits) : (exstyle_ & ~bits);
    if (s == exstyle_) return;
    exstyle_ = s;
    changed(kChangeStyle);
}

// The default answer of 0, which ignores the event.
rt::Value Element::DISPATCH(EVENT*) { return rt::Value(0); }

// Goes to the model with the element itself and returns its answer, whereas post() hands over just
// the handle and returns nothing.
rt::Value Element::send(uint32_t msg, uintptr_t wparam, intptr_t lparam) {
    return rt::Value(static_cast<int64_t>(model().send(*this, msg, wparam, lparam)));
}

void Element::post(uint32_t msg, uintptr_t wparam, intptr_t lparam) {
    // Without a handle there is no address to post to, so the message is dropped.
    if (handle_) model().post(handle_, msg, wparam, lparam);
}

// A second call does nothing, not even when given another parent. Handle and parent are set before
// the peer is created, so the backend receives an element that already has its place in the tree.
void Element::attach(Element* parent) {
    if (handle_) return;
    handle_ = model().add(this);
    parent_ = parent;
    if (parent) parent->kids_.push_back(this);
    model().backend().create_peer(*this);
}

// Takes the tree down from the leaves: the hook runs while the element is still complete, then the
// kids go, then the element's own peer.
void Element::detach() {
    if (!handle_) return;
    on_detach();
    // A copy, because each kid erases itself from kids_ as it leaves, which would invalidate an
    // iterator over the original.
    std::vector<Element*> kids = kids_;
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        Element* k = *it;
        // Windows have their own way of closing, so they are not simply detached. The last kid
        // added goes first.
        if (WINDOW* w = dynamic_cast<WINDOW*>(k)) w->destroy_window();
        else k->detach();
    }
    model().backend().destroy_peer(*this);
    if (parent_) {
        auto& v = parent_->kids_;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
    }
    Handle h = handle_;
    // Cleared before the model lets go, so a call that comes back during the removal finds the
    // element already detached. The local copy keeps the number for remove().
    handle_ = 0;
    model().remove(h);
}

// Before attach this does nothing, which lets setters run on an element that has no peer yet.
void Element::changed(unsigned what) {
    if (handle_) model().backend().update_peer(*this, what);
}

Element* element_of(Handle h) { return model().find(h); }

rt::Value Element::ORIGIN_get() { return make_point(origin()); }

// The program's point is bottom-left based, so it goes through set_origin and not straight into
// the rectangle.
rt::Value Element::ORIGIN_set(const rt::Value& v) {
    set_origin(to_point(v, "ORIGIN"));
    return v;
}

rt::Value Element::SIZE_get() { return make_dimension(size()); }

rt::Value Element::SIZE_set(const rt::Value& v) {
    set_size(to_size(v, "SIZE"));
    return v;
}

const rt::Class& Element::static_class() {
    using E = Element;
    using Get = std::function<rt::Value(E&)>;
    using Set = std::function<rt::Value(E&, const rt::Value&)>;
    // Built once, on the first call. The entries without an assign, such as HANDLE, OWNER and
    // CANVASAREA, are registered for reading only.
    static const rt::Class& c =
        rt::ClassDef<E>("__GUIELEMENT")
            .access("HANDLE", Get([](E& e) { return rt::Value::pointer(reinterpret_cast<void*>(e.handle())); }))
            .access("OWNER", Get([](E& e) { return e.owner(); }))
            .access("ORIGIN", Get([](E& e) { return e.ORIGIN_get(); }))
            .assign("ORIGIN", Set([](E& e, const rt::Value& v) { return e.ORIGIN_set(v); }))
            .access("SIZE", Get([](E& e) { return e.SIZE_get(); }))
            .assign("SIZE", Set([](E& e, const rt::Value& v) { return e.SIZE_set(v); }))
            .access("CANVASAREA", Get([](E& e) { return make_box({0, 0}, e.client_size()); }))
            .access("CAPTION", Get([](E& e) { return rt::Value(e.caption()); }))
            .assign("CAPTION", Set([](E& e, const rt::Value& v) {
                // Nil clears the caption; other values must convert to a string.
                e.set_caption(v.is_nil() ? std::string() : std::string(v.as_string("CAPTION")));
                return v;
            }))
            .access("NAMESYM", Get([](E& e) { return rt::Value(e.name_symbol()); }))
            .assign("NAMESYM", Set([](E& e, const rt::Value& v) {
                e.set_name_symbol(v.is_nil() ? rt::Symbol() : v.as_symbol("NAMESYM"));
                return v;
            }))
            .access("NAME", Get([](E& e) {
                // A null symbol has no name to give, so the program gets an empty string.
                return rt::Value(e.name_symbol().is_null() ? std::string() : e.name_symbol().name());
            }))
            .access("HYPERLABEL", Get([](E& e) { return e.hyperlabel(); }))
            .assign("HYPERLABEL", Set([](E& e, const rt::Value& v) {
                e.set_hyperlabel(v);
                return v;
            }))
            .access("FONT", Get([](E& e) { return e.font_; }))
            .assign("FONT", Set([](E& e, const rt::Value& v) {
                e.font_ = v;
                // The font is written straight to the member, so the change has to be reported
                // here. Text colour and pointer do the same.
                e.changed(kChangeLook);
                return v;
            }))
            .access("BACKGROUND", Get([](E& e) { return e.background_; }))
            .assign("BACKGROUND", Set([](E& e, const rt::Value& v) {
                e.set_background(v);
                return v;
            }))
            .access("TEXTCOLOR", Get([](E& e) { return e.textcolor_; }))
            .assign("TEXTCOLOR", Set([](E& e, const rt::Value& v) {
                e.textcolor_ = v;
                e.changed(kChangeLook);
                return v;
            }))
            .access("TOOLTIPTEXT", Get([](E& e) { return e.tooltip_; }))
            .assign("TOOLTIPTEXT", Set([](E& e, const rt::Value& v) {
                e.set_tooltip(v);
                return v;
            }))
            .access("POINTER", Get([](E& e) { return e.pointer_; }))
            .assign("POINTER", Set([](E& e, const rt::Value& v) {
                e.pointer_ = v;
                e.changed(kChangeLook);
                return v;
            }))
            .access("EVENTRETURNVALUE", Get([](E& e) { return e.event_return_; }))
            .assign("EVENTRETURNVALUE", Set([](E& e, const rt::Value& v) {
                e.event_return_ = v;
                return v;
            }))
            .access("CONTROLID", Get([](E& e) { return rt::Value(e.control_id()); }))
            .method("ISVISIBLE", std::function<rt::Value(E&, rt::Args)>([](E& e, rt::Args) { return rt::Value(e.alive() && e.shown()); }))
            .method("ISENABLED", std::function<rt::Value(E&, rt::Args)>([](E& e, rt::Args) { return rt::Value(e.alive() && e.enabled()); }))
            .method("SETSTYLE", std::function<rt::Value(E&, rt::Args)>([](E& e, rt::Args a) {
                // The second argument may be left out and then means on. The result is the whole
                // style after the change, not just the bits passed in.
                bool on = !a.has(1) || a[1].as_logical("SETSTYLE");
                e.set_style(static_cast<uint32_t>(a[0].as_int("SETSTYLE")), on);
                return rt::Value(static_cast<int64_t>(e.style()));
            }))
            .method("GETSTYLE", std::function<rt::Value(E&, rt::Args)>([](E& e, rt::Args) { return rt::Value(static_cast<int64_t>(e.style())); }))
            .method("SETEXSTYLE", std::function<rt::Value(E&, rt::Args)>([](E& e, rt::Args a) {
                bool on = !a.has(1) || a[1].as_logical("SETEXSTYLE");
                e.set_exstyle(static_cast<uint32_t>(a[0].as_int("SETEXSTYLE")), on);
                return rt::Value(static_cast<int64_t>(e.exstyle()));
            }))
            .method("GETEXSTYLE", std::function<rt::Value(E&, rt::Args)>([](E& e, rt::Args) { return rt::Value(static_cast<int64_t>(e.exstyle())); }))
            .method("DISPATCH", std::function<rt::Value(E&, rt::Args)>([](E& e, rt::Args a) { return e.DISPATCH(event_arg<EVENT>(a[0])); }))
            .build();
    return c;
}

}  // namespace gui
