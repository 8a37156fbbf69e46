// Events: the object a handler receives for one message. The message
// number, WPARAM and LPARAM are the window system's (winconst.h); the
// accesses give the meaning the program reads (key code, control, item id,
// position with y up, new size, ...).
#pragma once

#include <string>
#include <vector>

#include "platform/gui/event.names.h"
#include "platform/gui/types.h"
#include "platform/runtime/object.h"

namespace gui {

class EVENT : public rt::Object {
    RT_CLASS(EVENT)
public:
    Handle hwnd = 0;
    uint32_t msg = 0;
    uintptr_t wparam = 0;
    intptr_t lparam = 0;
    rt::Value window;  // the object the message is for

    // The element the event is for (null when it has gone).
    Element* target() const;
};

// Key-down, key-up and character messages. KEYCODE is the virtual key (for
// a character message: the character), ASCIICHAR the character (0 when a
// key-down stands for no character).
class KEYEVENT : public EVENT {
    RT_CLASS(KEYEVENT)
    RT_ACCESS(KEYCODE)
public:
    uint32_t ascii = 0;
    int KEYCODE() const { return static_cast<int>(wparam); }
    bool is_up() const;
};

// A notification about a control to its owner window (button clicks, edit
// changes, list selections, focus changes). CONTROL is the control object.
class CONTROLEVENT : public EVENT {
    RT_CLASS(CONTROLEVENT)
    RT_ACCESS(NAMESYM)
public:
    rt::Value control;
    CONTROL* control_ptr() const;
    rt::Symbol NAMESYM() const;
};

// A scroll bar was moved (HORIZONTALSCROLL, VERTICALSCROLL): CONTROL and
// SCROLLBAR the bar, POSITION its new thumb position.
class SCROLLEVENT : public CONTROLEVENT {
    RT_CLASS(SCROLLEVENT)
public:
    int position = 0;
};

// The control itself gained (GOTFOCUS TRUE) or lost the focus.
class FOCUSCHANGEEVENT : public EVENT {
    RT_CLASS(FOCUSCHANGEEVENT)
public:
    bool gotfocus = false;
};

// A tab control brought another page forward: TABNAME (the tab's name
// symbol) and TABPAGE (its page window) of the tab now in front.
class TABSELECTEVENT : public CONTROLEVENT {
    RT_CLASS(TABSELECTEVENT)
};

// The owner's view of a control's focus change.
class EDITFOCUSCHANGEEVENT : public CONTROLEVENT {
    RT_CLASS(EDITFOCUSCHANGEEVENT)
public:
    bool gotfocus = false;
};

class CONTROLFOCUSCHANGEEVENT : public CONTROLEVENT {
    RT_CLASS(CONTROLFOCUSCHANGEEVENT)
public:
    bool gotfocus = false;
};

// A menu item chosen: ITEMID, NAMESYM (the item's name symbol), MENU.
class MENUCOMMANDEVENT : public EVENT {
    RT_CLASS(MENUCOMMANDEVENT)
public:
    int item_id = 0;
    rt::Symbol namesym;
    rt::Value menu;
};

// Mouse messages. POSITION is in the target's client area, y up.
class MOUSEEVENT : public EVENT {
    RT_CLASS(MOUSEEVENT)
public:
    Point position;  // platform convention
    int button = 0;  // 1 left, 2 right, 3 middle
};

class RESIZEEVENT : public EVENT {
    RT_CLASS(RESIZEEVENT)
public:
    Size size;
};

class MOVEEVENT : public EVENT {
    RT_CLASS(MOVEEVENT)
public:
    Point origin;
};

// A window timer came due (TIMER's argument).
class TIMEREVENT : public EVENT {
    RT_CLASS(TIMEREVENT)
};

// A paint request; the handler draws on the window's canvas.
class EXPOSEEVENT : public EVENT {
    RT_CLASS(EXPOSEEVENT)
public:
    Canvas* canvas = nullptr;
    Point origin;
    Size extent;
};

// WM_NOTIFY's LPARAM points to one of these while the message is sent:
// which control tells (its handle and id) and what (the code).
struct NotifyHeader {
    Handle from = 0;
    int id = 0;
    uint32_t code = 0;
};

// EN_LINK: a mouse message over a link a rich edit detected, and the
// link's characters [start, end) in the edit's text.
struct LinkNotify : NotifyHeader {
    uint32_t mouse_msg = 0;
    int start = 0;
    int end = 0;
};

// A control's WM_NOTIFY to its owner window: CONTROL, NOTIFYCODE and, for
// a link, the mouse message (MOUSEMESSAGE) and the link's text (LINKTEXT).
class CONTROLNOTIFYEVENT : public CONTROLEVENT {
    RT_CLASS(CONTROLNOTIFYEVENT)
public:
    uint32_t code = 0;
    uint32_t mouse_msg = 0;
    int link_start = 0;
    int link_end = 0;
    // The text of the link's characters in the control ("" when none).
    std::string link_text() const;
};

// Files dropped from the shell on an element that takes them
// (WS_EX_ACCEPTFILES): FILECOUNT, FILENAME(n) from 1, ORIGIN (the drop
// point in the element's client area, y up) and CONTROL (the control the
// files were dropped on, nil when dropped on the window itself).
class DRAGEVENT : public EVENT {
    RT_CLASS(DRAGEVENT)
public:
    std::vector<std::string> files;
    Point position;
    rt::Value control;
};

// The event object of argument 0 as class E: null for NIL, an argument
// error for anything else that is not an E.
template <class E>
E* event_arg(const rt::Value& v) {
    if (v.is_nil()) return nullptr;
    E* e = v.is_object() ? dynamic_cast<E*>(v.object_value()) : nullptr;
    if (!e) throw rt::Error::arg("event", {v}, "Argument error: event object expected");
    return e;
}

}  // namespace gui
