/*
 * Describes the event classes to the runtime and defines the event methods that the header only
 * declares. Each static_class() builds its description on the first call, keeps it in a
 * function-local static and returns the same one from then on; a derived class passes its parent's
 * static_class() as an argument, so the parent is built first. The accesses are all getters that
 * read the event's public fields when the program asks, so whoever creates an event has to fill
 * those fields before a handler sees it. Some answers, such as the selected tab or a link's text,
 * are worked out from the control at that moment.
 */
#include "platform/gui/event.h"

#include "platform/gui/control.h"
#include "platform/gui/model.h"
#include "platform/gui/registry.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"

namespace gui {

// Looks the handle up afresh on each call instead of keeping a pointer, so an element that has
// left the model since the message was made comes back as null. Check the result before use.
Element* EVENT::target() const { return model().find(hwnd); }

// WM_SYSKEYUP is the release of a key while Alt is held. Without it such releases would read as
// presses. Character messages give false as well.
bool KEYEVENT::is_up() const { return msg == WM_KEYUP || msg == WM_SYSKEYUP; }

// Null both when CONTROL holds no object and when its object is not a CONTROL, so callers need one
// test only. The other methods here that start from the control go through this one.
CONTROL* CONTROLEVENT::control_ptr() const {
    return control.is_object() ? dynamic_cast<CONTROL*>(control.object_value()) : nullptr;
}

// Gives the null symbol when there is no control; the NAME access below turns that into an empty
// string.
rt::Symbol CONTROLEVENT::NAMESYM() const {
    CONTROL* c = control_ptr();
    return c ? c->name_symbol() : rt::Symbol();
}

// UMSG and MESSAGE are two names for the same field. The unsigned 32-bit message number is widened
// to 64 bits, so a number above 0x7FFFFFFF stays positive.
const rt::Class& EVENT::static_class() {
    using E = EVENT;
    static const rt::Class& c =
        rt::ClassDef<E>("EVENT")
            .creatable()
            .access("UMSG", reg::Getter<E>([](E& e) { return rt::Value(static_cast<int64_t>(e.msg)); }))
            .access("MESSAGE", reg::Getter<E>([](E& e) { return rt::Value(static_cast<int64_t>(e.msg)); }))
            .access("WPARAM", reg::Getter<E>([](E& e) { return rt::Value(static_cast<int64_t>(e.wparam)); }))
            .access("LPARAM", reg::Getter<E>([](E& e) { return rt::Value(static_cast<int64_t>(e.lparam)); }))
            .access("HWND", reg::Getter<E>([](E& e) { return rt::Value::pointer(reinterpret_cast<void*>(e.hwnd)); }))
            .access("WINDOW", reg::Getter<E>([](E& e) { return e.window; }))
            .build();
    return c;
}

// KEYCODE is not listed because the header declares it with RT_ACCESS; declared() is called just
// for the two classes here that use that macro. REPEATCOUNT is the low 16 bits of LPARAM, since a
// key message keeps its scan code and flags above them: 0x001E0003 gives 3.
const rt::Class& KEYEVENT::static_class() {
    using K = KEYEVENT;
    static const rt::Class& c =
        rt::ClassDef<K>("KEYEVENT", EVENT::static_class())
            .creatable()
            .declared()
            .access("ASCIICHAR", reg::Getter<K>([](K& k) { return rt::Value(static_cast<int64_t>(k.ascii)); }))
            .access("REPEATCOUNT", reg::Getter<K>([](K& k) { return rt::Value(static_cast<int>(k.lparam & 0xFFFF)); }))
            .access("ISKEYUP", reg::Getter<K>([](K& k) { return rt::Value(k.is_up()); }))
            .build();
    return c;
}

// CONTROLID takes the low word of WPARAM, where a command message carries the control's number;
// the high word holds the notification code. A WPARAM of 0x03000065 thus gives 101.
const rt::Class& CONTROLEVENT::static_class() {
    using C = CONTROLEVENT;
    static const rt::Class& c =
        rt::ClassDef<C>("CONTROLEVENT", EVENT::static_class())
            .creatable()
            .access("CONTROL", reg::Getter<C>([](C& e) { return e.control; }))
            .declared()
            .access("NAME", reg::Getter<C>([](C& e) {
                        // Tests for the null symbol first, so an event without a control, or with
                        // an unnamed one, reads as "".
                        rt::Symbol s = e.NAMESYM();
                        return rt::Value(s.is_null() ? std::string() : s.name());
                    }))
            .access("CONTROLID", reg::Getter<C>([](C& e) { return rt::Value(static_cast<int>(lo_word(e.wparam))); }))
            .build();
    return c;
}

// SCROLLBAR returns the same value as the inherited CONTROL. POSITION comes from the event's own
// field, not from WPARAM, so the creator of the event must set it.
const rt::Class& SCROLLEVENT::static_class() {
    using S = SCROLLEVENT;
    static const rt::Class& c = rt::ClassDef<S>("SCROLLEVENT", CONTROLEVENT::static_class())
                                    .creatable()
                                    .access("POSITION", reg::Getter<S>([](S& e) { return rt::Value(e.position); }))
                                    .access("SCROLLBAR", reg::Getter<S>([](S& e) { return e.control; }))
                                    .build();
    return c;
}

// Derives from EVENT directly, so CONTROL, NAME and CONTROLID are not available on it, unlike on
// the two focus events below that go to the owner.
const rt::Class& FOCUSCHANGEEVENT::static_class() {
    using F = FOCUSCHANGEEVENT;
    static const rt::Class& c = rt::ClassDef<F>("FOCUSCHANGEEVENT", EVENT::static_class())
                                    .creatable()
                                    .access("GOTFOCUS", reg::Getter<F>([](F& e) { return rt::Value(e.gotfocus); }))
                                    .build();
    return c;
}

const rt::Class& EDITFOCUSCHANGEEVENT::static_class() {
    using F = EDITFOCUSCHANGEEVENT;
    static const rt::Class& c = rt::ClassDef<F>("EDITFOCUSCHANGEEVENT", CONTROLEVENT::static_class())
                                    .creatable()
                                    .access("GOTFOCUS", reg::Getter<F>([](F& e) { return rt::Value(e.gotfocus); }))
                                    .build();
    return c;
}

// A sibling of EDITFOCUSCHANGEEVENT, not its heir, though both have the same shape. event_arg for
// one of them throws an argument error when it is given the other.
const rt::Class& CONTROLFOCUSCHANGEEVENT::static_class() {
    using F = CONTROLFOCUSCHANGEEVENT;
    static const rt::Class& c = rt::ClassDef<F>("CONTROLFOCUSCHANGEEVENT", CONTROLEVENT::static_class())
                                    .creatable()
                                    .access("GOTFOCUS", reg::Getter<F>([](F& e) { return rt::Value(e.gotfocus); }))
                                    .build();
    return c;
}

const rt::Class& MENUCOMMANDEVENT::static_class() {
    using M = MENUCOMMANDEVENT;
    static const rt::Class& c =
        rt::ClassDef<M>("MENUCOMMANDEVENT", EVENT::static_class())
            .creatable()
            .access("ITEMID", reg::Getter<M>([](M& e) { return rt::Value(e.item_id); }))
            .access("NAMESYM", reg::Getter<M>([](M& e) { return rt::Value(e.namesym); }))
            .access("NAME", reg::Getter<M>([](M& e) {
                // An item without a name symbol reads as "", the same rule as for a control's
                // NAME.
                return rt::Value(e.namesym.is_null() ? std::string() : e.namesym.name());
            }))
            .access("MENU", reg::Getter<M>([](M& e) { return e.menu; }))
            .build();
    return c;
}

// The button tests compare the event's button field, so with 0 all three are false. Shift and Ctrl
// come from WPARAM instead, bits 4 and 8 as in the window system's mouse messages: a WPARAM of 12
// makes both true, 8 only ISCONTROLBUTTON.
const rt::Class& MOUSEEVENT::static_class() {
    using M = MOUSEEVENT;
    static const rt::Class& c =
        rt::ClassDef<M>("MOUSEEVENT", EVENT::static_class())
            .creatable()
            .access("POSITION", reg::Getter<M>([](M& e) { return make_point(e.position); }))
            .access("BUTTONID", reg::Getter<M>([](M& e) { return rt::Value(e.button); }))
            .access("ISLEFTBUTTON", reg::Getter<M>([](M& e) { return rt::Value(e.button == 1); }))
            .access("ISRIGHTBUTTON", reg::Getter<M>([](M& e) { return rt::Value(e.button == 2); }))
            .access("ISMIDDLEBUTTON", reg::Getter<M>([](M& e) { return rt::Value(e.button == 3); }))
            .access("ISSHIFTBUTTON", reg::Getter<M>([](M& e) { return rt::Value((e.wparam & 4) != 0); }))
            .access("ISCONTROLBUTTON", reg::Getter<M>([](M& e) { return rt::Value((e.wparam & 8) != 0); }))
            .build();
    return c;
}

// WIDTH and HEIGHT are the two parts of the value that SIZE returns whole; all three read one
// field and so agree.
const rt::Class& RESIZEEVENT::static_class() {
    using R = RESIZEEVENT;
    static const rt::Class& c = rt::ClassDef<R>("RESIZEEVENT", EVENT::static_class())
                                    .creatable()
                                    .access("SIZE", reg::Getter<R>([](R& e) { return make_dimension(e.size); }))
                                    .access("WIDTH", reg::Getter<R>([](R& e) { return rt::Value(e.size.width); }))
                                    .access("HEIGHT", reg::Getter<R>([](R& e) { return rt::Value(e.size.height); }))
                                    .build();
    return c;
}

const rt::Class& MOVEEVENT::static_class() {
    using M = MOVEEVENT;
    static const rt::Class& c = rt::ClassDef<M>("MOVEEVENT", EVENT::static_class())
                                    .creatable()
                                    .access("ORIGIN", reg::Getter<M>([](M& e) { return make_point(e.origin); }))
                                    .build();
    return c;
}

// Joins origin and extent into one box value. The canvas pointer has no access, so only C++ code
// can reach it.
const rt::Class& EXPOSEEVENT::static_class() {
    using X = EXPOSEEVENT;
    static const rt::Class& c =
        rt::ClassDef<X>("EXPOSEEVENT", EVENT::static_class())
            .creatable()
            .access("EXPOSEDAREA", reg::Getter<X>([](X& e) { return make_box(e.origin, e.extent); }))
            .build();
    return c;
}

// Adds no access of its own; what a handler can read is inherited from EVENT.
const rt::Class& TIMEREVENT::static_class() {
    static const rt::Class& c = rt::ClassDef<TIMEREVENT>("TIMEREVENT", EVENT::static_class()).creatable().build();
    return c;
}

const rt::Class& TABSELECTEVENT::static_class() {
    using T = TABSELECTEVENT;
    // Finds the tab now in front, not the one in front when the event was made: if a handler
    // switches tabs, later reads of TABNAME and TABPAGE follow. Null when the control is not a tab
    // control or no tab bears the current name; both accesses then return nil. The lambda captures
    // nothing, so the accesses can hold copies of it after this function returns.
    auto tab = [](T& e) -> const TABCONTROL::Tab* {
        TABCONTROL* t = dynamic_cast<TABCONTROL*>(e.control_ptr());
        if (!t) return nullptr;
        for (const TABCONTROL::Tab& k : t->tabs())
            if (k.name == t->current()) return &k;
        return nullptr;
    };
    static const rt::Class& c = rt::ClassDef<T>("TABSELECTEVENT", CONTROLEVENT::static_class())
                                    .creatable()
                                    .access("TABNAME", reg::Getter<T>([tab](T& e) {
                                        const TABCONTROL::Tab* k = tab(e);
                                        return k ? rt::Value(k->name) : rt::Value();
                                    }))
                                    .access("TABPAGE", reg::Getter<T>([tab](T& e) {
                                        const TABCONTROL::Tab* k = tab(e);
                                        return k ? k->page : rt::Value();
                                    }))
                                    .build();
    return c;
}

std::string CONTROLNOTIFYEVENT::link_text() const {
    CONTROL* c = control_ptr();
    // An empty or reversed range gives "", which covers events that are not about a link, whose
    // range stays 0 to 0. The test for a negative start must come before the casts to size_t
    // below, which would turn it into a huge number.
    if (!c || link_end <= link_start || link_start < 0) return {};
    std::string t = c->text_value();
    // The control's text is read now and may be shorter than when the link was reported; substr
    // throws when its start lies beyond the end.
    if (static_cast<size_t>(link_start) >= t.size()) return {};
    // The end is exclusive, so the length is end less start: 4 to 8 in "see here now" gives
    // "here". An end past the text is cut off by substr.
    return t.substr(static_cast<size_t>(link_start), static_cast<size_t>(link_end - link_start));
}

// LINKTEXT is computed on each read, so it reflects the control's present text, whereas the two
// numbers are fixed fields of the event.
const rt::Class& CONTROLNOTIFYEVENT::static_class() {
    using N = CONTROLNOTIFYEVENT;
    static const rt::Class& c =
        rt::ClassDef<N>("CONTROLNOTIFYEVENT", CONTROLEVENT::static_class())
            .creatable()
            .access("NOTIFYCODE", reg::Getter<N>([](N& e) { return rt::Value(static_cast<int64_t>(e.code)); }))
            .access("MOUSEMESSAGE", reg::Getter<N>([](N& e) { return rt::Value(static_cast<int64_t>(e.mouse_msg)); }))
            .access("LINKTEXT", reg::Getter<N>([](N& e) { return rt::Value(e.link_text()); }))
            .build();
    return c;
}

const rt::Class& DRAGEVENT::static_class() {
    using D = DRAGEVENT;
    static const rt::Class& c =
        rt::ClassDef<D>("DRAGEVENT", EVENT::static_class())
            .creatable()
            .access("FILECOUNT", reg::Getter<D>([](D& e) { return rt::Value(static_cast<int>(e.files.size())); }))
            .method("FILENAME", reg::Method<D>([](D& e, rt::Args a) {
                        // An argument that is not a number becomes 0, which the range test below
                        // refuses, so it yields "" and no error.
                        int64_t n = a[0].is_number() ? a[0].as_long("FILENAME") : 0;
                        // Compares as signed 64-bit before the index is cast, so negative numbers
                        // are caught too. With three files, 1 gives files[0], 3 gives files[2],
                        // and 0 or 4 gives "".
                        if (n < 1 || n > static_cast<int64_t>(e.files.size())) return rt::Value("");
                        return rt::Value(e.files[static_cast<size_t>(n - 1)]);
                    }))
            .access("ORIGIN", reg::Getter<D>([](D& e) { return make_point(e.position); }))
            .access("CONTROL", reg::Getter<D>([](D& e) { return e.control; }))
            .build();
    return c;
}

}  // namespace gui
