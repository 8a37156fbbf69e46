// The common part of windows and controls: a handle, an owner, a place in
// the containment tree (parent and z-ordered children), geometry, caption,
// name, visibility, enabled state, styles and the event return value.
//
// Every message for an element goes through its DISPATCH, found by name
// (rt::send), so that classes of the program that override DISPATCH or an
// event handler (KEYDOWN, FOCUSCHANGE, ...) see it; the library's own
// behaviour for a message lives in the C++ defaults of those methods. The
// result of a message is the element's EVENTRETURNVALUE after DISPATCH.
#pragma once

#include <string>
#include <vector>

#include "platform/gui/element.names.h"
#include "platform/gui/types.h"
#include "platform/runtime/object.h"

namespace gui {

class Element : public rt::Object {
    RT_CLASS(Element)
public:
    Element();
    ~Element() override;
    // Windows and controls are not copied (a handle is one element).
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    Handle handle() const { return handle_; }
    bool alive() const { return handle_ != 0; }
    virtual bool is_window() const { return false; }

    // The owner object (a window, the application object or nil).
    const rt::Value& owner() const { return owner_; }
    WINDOW* owner_window() const;
    // Containment: the element whose client area holds this one.
    Element* parent() const { return parent_; }
    // Contained elements in z-order; the first is the first in tab order.
    const std::vector<Element*>& children() const { return kids_; }
    // Moves this element directly behind another child of the same parent
    // in z-order (after == null: to the front). False when they are not
    // siblings.
    bool move_after(Element* after);

    // ---- geometry --------------------------------------------------------
    // Outer rectangle in the parent's client coordinates, y down.
    const Rect& rect() const { return rect_; }
    void set_rect(const Rect& r);
    // The client area's size (outer size less frame and caption).
    virtual Size client_size() const;
    // Frame widths: left, top (caption included), right, bottom.
    virtual Rect frame_insets() const { return {}; }
    // Platform convention: bottom-left corner relative to the parent's
    // client area (windows: see WINDOW), y up; outer size.
    virtual Point origin() const;
    virtual void set_origin(Point p);
    Size size() const { return {rect_.width, rect_.height}; }
    // A new size; the top-left corner stays (the bottom-left ORIGIN moves).
    void set_size(Size s);
    // A point of the client area (y up) in screen coordinates (y down).
    Point client_to_screen(Point p) const;
    Rect screen_rect() const;

    // ---- state -----------------------------------------------------------
    bool visible() const { return visible_; }
    // Visible with every parent up to the top.
    bool shown() const;
    bool enabled() const { return enabled_; }
    // Enabled with every parent up to the top (input reaches it).
    bool input_enabled() const;
    virtual void set_visible(bool v);
    virtual void set_enabled(bool e);

    const std::string& caption() const { return caption_; }
    virtual void set_caption(std::string c);
    rt::Symbol name_symbol() const { return namesym_; }
    void set_name_symbol(rt::Symbol s) { namesym_ = s; }
    const rt::Value& hyperlabel() const { return hyperlabel_; }
    virtual void set_hyperlabel(const rt::Value& hl);

    uint32_t style() const { return style_; }
    uint32_t exstyle() const { return exstyle_; }
    bool has_style(uint32_t bits) const { return (style_ & bits) == bits; }
    virtual void set_style(uint32_t bits, bool on);
    void set_exstyle(uint32_t bits, bool on);

    int control_id() const { return id_; }
    rt::Value& event_return() { return event_return_; }

    // The backend's own object for this element (its widget); the model
    // never reads it.
    void* peer = nullptr;

    const rt::Value& font() const { return font_; }
    const rt::Value& background() const { return background_; }
    const rt::Value& textcolor() const { return textcolor_; }
    // BACKGROUND and TOOLTIPTEXT assign.
    void set_background(const rt::Value& b);
    void set_tooltip(const rt::Value& t) { tooltip_ = t; }

    // ---- messages ----------------------------------------------------------
    // The library's handling of one message. Heirs call the base for what
    // they do not handle themselves.
    virtual rt::Value DISPATCH(EVENT* e);
    // Sends this element a message now; the result is EVENTRETURNVALUE.
    rt::Value send(uint32_t msg, uintptr_t wparam = 0, intptr_t lparam = 0);
    // Queues a message for this element.
    void post(uint32_t msg, uintptr_t wparam = 0, intptr_t lparam = 0);

    // Registered accesses and methods shared by windows and controls; an
    // heir's ClassDef need not repeat them.
    rt::Value ORIGIN_get();
    rt::Value ORIGIN_set(const rt::Value& v);
    rt::Value SIZE_get();
    rt::Value SIZE_set(const rt::Value& v);

protected:
    // Gives the element its handle and places it in a parent (null: top).
    void attach(Element* parent);
    // Takes the element out of the model: children first, then itself.
    void detach();
    // Called when the element is about to leave the model (its handle is
    // still valid): heirs let go of what they hold.
    virtual void on_detach() {}
    // Called when the element's size changed, before its window hears of
    // it (WM_SIZE); its client area was `before`. The controls it holds
    // with the proportional owner alignment follow (control.h); heirs that
    // lay out more call this too.
    virtual void resized(Size before);
    // Tells the backend that part of the element changed.
    void changed(unsigned what);

    Handle handle_ = 0;
    rt::Value owner_;
    Element* parent_ = nullptr;
    std::vector<Element*> kids_;
    Rect rect_;
    bool visible_ = false;
    bool enabled_ = true;
    uint32_t style_ = 0;
    uint32_t exstyle_ = 0;
    std::string caption_;
    rt::Symbol namesym_;
    rt::Value hyperlabel_;
    rt::Value font_;
    rt::Value background_;
    rt::Value textcolor_;
    rt::Value tooltip_;
    rt::Value pointer_;
    rt::Value cargo_;
    rt::Value event_return_;
    int id_ = 0;

    friend class Model;
    friend class WINDOW;
};

// What changed, for Backend::update_peer.
enum Change : unsigned {
    kChangeGeometry = 1u << 0,
    kChangeText = 1u << 1,
    kChangeVisible = 1u << 2,
    kChangeEnabled = 1u << 3,
    kChangeStyle = 1u << 4,
    kChangeValue = 1u << 5,
    kChangeItems = 1u << 6,
    kChangeFocus = 1u << 7,
    kChangeMenu = 1u << 8,
    kChangeLook = 1u << 9,  // font, colours, pointer, icon
    kChangeDrawing = 1u << 10,  // what the window draws (its EXPOSE): paint it again
    kChangeAll = 0xFFFFu,
};

// The element that holds a handle (null for none).
Element* element_of(Handle h);

}  // namespace gui
