// Windows: the abstract WINDOW with its life (creation, show, close with a
// veto, destroy), event handlers, menus, timers and the controls it owns,
// and the application-window classes under the frame and child windows.
//
// Close protocol: a close request (close box, ENDWINDOW, Alt+F4) asks
// QUERYCLOSE; FALSE keeps the window; otherwise CLOSE runs and the window is
// destroyed. DESTROY ends the window at once (owned windows and controls
// first); a second DESTROY does nothing.
//
// Positions: ORIGIN of a window inside the frame is relative to the frame's
// client area; of any other window relative to its owner window's outer
// bottom-left corner, or to the screen's when it has no window owner.
#pragma once

#include <string>
#include <vector>

#include "platform/gui/element.h"
#include "platform/gui/window.names.h"

namespace gui {

class WINDOW : public Element {
    RT_CLASS(WINDOW)
    RT_METHOD(INIT, PREINIT, POSTINIT, SHOW, HIDE, DESTROY, ENDWINDOW, ENABLE, DISABLE, SETFOCUS, TIMER, REGISTERTIMER)
    RT_METHOD(STATUSMESSAGE, DRAW)
public:
    WINDOW();
    ~WINDOW() override;
    bool is_window() const override { return true; }
    // The window follows the mouse over its client area: MOUSEMOVE also
    // without a button held, and what the mouse does on a data window's
    // form surface comes to the window (in its client coordinates).
    virtual bool tracks_mouse() const { return false; }

    // ---- creation --------------------------------------------------------
    // INIT(owner): a window of the owner (a window, the application object
    // or nil). Heirs pass their own arguments and call the base.
    virtual rt::Value INIT(rt::Args a);
    // Creation hooks the program's classes override; the library's are empty.
    virtual rt::Value PREINIT(rt::Args a);
    virtual rt::Value POSTINIT(rt::Args a);

    // ---- life --------------------------------------------------------------
    // SHOW(show state) (types.h ShowState).
    virtual rt::Value SHOW(rt::Args a);
    virtual rt::Value HIDE(rt::Args a);
    virtual rt::Value DESTROY(rt::Args a);
    // DESTROY called by code that knows the window: the window is held
    // through its own DESTROY, as a message sent to it holds it.
    rt::Value destroy() {
        rt::Ref<WINDOW> keep(this);
        return DESTROY({});
    }
    // Closes the window as the close box does (QUERYCLOSE, CLOSE, DESTROY).
    virtual rt::Value ENDWINDOW(rt::Args a);
    virtual rt::Value QUERYCLOSE(EVENT* e);
    virtual rt::Value CLOSE(EVENT* e);
    virtual rt::Value ENABLE(rt::Args a);
    virtual rt::Value DISABLE(rt::Args a);
    virtual rt::Value SETFOCUS(rt::Args a);

    // ---- events (the library's handling; heirs override) -----------------
    virtual rt::Value KEYDOWN(KEYEVENT* e);
    virtual rt::Value KEYUP(KEYEVENT* e);
    virtual rt::Value KEYCHAR(KEYEVENT* e);
    // A control of the window gained or lost the focus. The data window's
    // handling takes a modified edit's text into its value and runs its
    // field-spec validations.
    virtual rt::Value EDITFOCUSCHANGE(EVENT* e);
    virtual rt::Value CONTROLFOCUSCHANGE(EVENT* e);
    virtual rt::Value FOCUSCHANGE(EVENT* e);
    virtual rt::Value BUTTONCLICK(EVENT* e);
    virtual rt::Value BUTTONDOUBLECLICK(EVENT* e);
    virtual rt::Value LISTBOXSELECT(EVENT* e);
    virtual rt::Value LISTBOXCLICK(EVENT* e);
    virtual rt::Value EDITCHANGE(EVENT* e);
    virtual rt::Value TABSELECT(EVENT* e);
    // A menu item was chosen: __PREMENUCOMMAND runs first (its default is
    // MENUCOMMAND), MENUCOMMAND's default is the command by name.
    virtual rt::Value PREMENUCOMMAND(EVENT* e);
    virtual rt::Value MENUCOMMAND(EVENT* e);
    // The command by name of a menu item or push button: the window's
    // method of that name, else the nearest owner's, else a class of that
    // name created with the window as owner and shown, else nothing. TRUE
    // when something ran.
    virtual rt::Value COMMANDFROMEVENT(EVENT* e);
    virtual rt::Value ACTIVATE(EVENT* e);
    virtual rt::Value DEACTIVATE(EVENT* e);
    virtual rt::Value EXPOSE(EVENT* e);
    virtual rt::Value RESIZE(EVENT* e);
    virtual rt::Value MOVE(EVENT* e);
    virtual rt::Value MOUSEBUTTONDOWN(EVENT* e);
    virtual rt::Value MOUSEBUTTONUP(EVENT* e);
    virtual rt::Value MOUSEBUTTONDOUBLECLICK(EVENT* e);
    virtual rt::Value MOUSEMOVE(EVENT* e);
    // Files dropped on the window or on one of its controls that takes
    // them (a DRAGEVENT); the library's does nothing.
    virtual rt::Value DROP(EVENT* e);
    // A scroll bar of the window was moved (a SCROLLEVENT); the library's
    // do nothing.
    virtual rt::Value HORIZONTALSCROLL(EVENT* e);
    virtual rt::Value VERTICALSCROLL(EVENT* e);
    virtual rt::Value TIMER(rt::Args a);
    rt::Value DISPATCH(EVENT* e) override;

    // ---- operations --------------------------------------------------------
    // REGISTERTIMER(seconds, one-shot): the window's one timer; 0 removes it.
    virtual rt::Value REGISTERTIMER(rt::Args a);
    // STATUSMESSAGE(text, kind): to the status bar of the frame the window
    // belongs to; nothing for a window without owner.
    virtual rt::Value STATUSMESSAGE(rt::Args a);
    // DRAW(drawing object or array of them) on the window's canvas.
    virtual rt::Value DRAW(rt::Args a);
    // Repaints now: EXPOSE with a recording canvas of the client size.
    std::vector<struct DisplayItem> paint();

    // ---- C++ side ------------------------------------------------------------
    // The layout the window was built on (null when none).
    const DialogTemplate* layout() const { return layout_; }
    // Pixel rectangle of a layout row (client coordinates, y down).
    Rect layout_rect(const struct ControlTemplate& c) const;
    // The pixels of the layout's dialog units (its font's base units).
    Size base_units() const { return base_units_; }
    // Uses a layout: client size, caption, font and styles.
    void use_layout(const DialogTemplate* t);
    // The element whose client area holds the window's controls.
    virtual Element* control_container() { return this; }
    const std::vector<rt::Ref<CONTROL>>& controls() const { return controls_; }
    void add_control(CONTROL* c);
    void forget_control(CONTROL* c);
    CONTROL* control(rt::Symbol name) const;
    CONTROL* control(int id) const;
    // Creates every control of the layout that has no control yet, each of
    // the class its kind names (resource.h), with its name symbol.
    void build_layout_controls();
    const std::vector<WINDOW*>& owned_windows() const { return owned_; }

    bool destroyed() const { return destroyed_; }
    bool closing() const { return closing_; }
    int show_state() const { return show_state_; }
    bool ever_shown() const { return ever_shown_; }
    // The control that had the focus last (restored on activation).
    Element* last_focus() const;
    void set_last_focus(Element* e);
    const rt::Value& menu() const { return menu_; }
    virtual void set_menu(const rt::Value& m);
    const rt::Value& context_menu() const { return context_menu_; }
    void set_context_menu(const rt::Value& m) { context_menu_ = m; }
    // What F1 opens (HELPDISPLAY).
    const rt::Value& help_display() const { return help_; }
    void set_help_display(const rt::Value& h) { help_ = h; }
    // The tool bar (a TOOLBAR; a menu that carries one gives it to the
    // window it is set on). A button sends the menu command of its item id.
    const rt::Value& toolbar() const { return toolbar_; }
    void set_toolbar(const rt::Value& t);
    // The icons of the caption bar and of the task bar (ICON, ICONSM).
    const rt::Value& icon() const { return icon_; }
    void set_icon(const rt::Value& i);
    const rt::Value& small_icon() const { return icon_small_; }
    void set_small_icon(const rt::Value& i) { icon_small_ = i; }
    // The id of the dialog's default push button (DM_SETDEFID; else the
    // first push button made with the default style), 0 for none.
    int default_id() const { return default_id_ > 0 ? default_id_ : 0; }
    void set_default_id(int id);
    // A push button of the window was made with the default style.
    void note_default_button(int id) {
        if (default_id_ < 0) default_id_ = id;
    }
    // The result a modal window leaves for its SHOW.
    rt::Value& result() { return result_; }
    // The frame window this window belongs to (itself for a frame), or null.
    SHELLWINDOW* frame() const;
    // Keys: the platform's alternative navigation in which Enter and the
    // arrows move the focus (off unless a window switches it on).
    bool arrow_navigation = false;

    Rect frame_insets() const override;
    Point origin() const override;
    void set_origin(Point p) override;

    // Centres the window on its owner's canvas (or the screen).
    void center();
    // Paints the window again (its EXPOSE) when the toolkit next draws (REPAINT).
    void repaint();
    // A top-level window with a caption bar is at least as wide as the bar
    // needs to show its caption whole (a window manager cuts a longer one),
    // up to the screen's width; it widens about its middle. The program's
    // frame keeps the size it is given.
    void fit_caption();

    // Shows the window (the library's part of SHOW without modal loop).
    void show_window(int state);
    // Ends the window (the library's part of DESTROY).
    void destroy_window();
    // Runs the close protocol; true when the window was closed.
    bool close_request();

protected:
    void attach_to_owner(const rt::Value& owner);
    virtual void initial_focus();

    std::vector<rt::Ref<CONTROL>> controls_;
    std::vector<WINDOW*> owned_;
    const DialogTemplate* layout_ = nullptr;
    Size base_units_{6, 13};
    rt::Value menu_;
    rt::Value context_menu_;
    rt::Value toolbar_;
    rt::Value icon_;
    rt::Value icon_small_;
    rt::Value help_;
    rt::Value result_;
    Handle last_focus_ = 0;
    int show_state_ = kShowDefault;
    bool ever_shown_ = false;
    bool destroyed_ = false;
    bool closing_ = false;
    bool destroying_ = false;
    int default_id_ = -1;           // -1: not set yet
    bool querying_ = false;         // QUERYCLOSE is running
    bool close_requested_ = false;  // ENDWINDOW came while it ran

    friend class Model;
    friend void register_window_members(rt::ClassDef<WINDOW>& def);
};

// A window with a frame of its own: menu, icons, pointer, help display.
class APPWINDOW : public WINDOW {
    RT_CLASS(APPWINDOW)
    RT_METHOD(ENABLEBORDER, ENABLEMAXBOX, ENABLEMINBOX, ENABLESYSTEMMENU)
public:
    // ENABLEBORDER(kind): 0 none, 1 sizing, 2 fixed.
    virtual rt::Value ENABLEBORDER(rt::Args a);
    // ENABLEMAXBOX, ENABLEMINBOX, ENABLESYSTEMMENU([on = TRUE]): the
    // maximise box, the minimise box, the system menu (with the close box)
    // on or off; each answers the flag.
    virtual rt::Value ENABLEMAXBOX(rt::Args a);
    virtual rt::Value ENABLEMINBOX(rt::Args a);
    virtual rt::Value ENABLESYSTEMMENU(rt::Args a);
};

// A top-level application window.
class TOPAPPWINDOW : public APPWINDOW {
    RT_CLASS(TOPAPPWINDOW)
public:
    rt::Value INIT(rt::Args a) override;
};

// A child window: inside the frame window found up its owner chain (an MDI
// child), else a top-level window.
class CHILDAPPWINDOW : public APPWINDOW {
    RT_CLASS(CHILDAPPWINDOW)
public:
    rt::Value INIT(rt::Args a) override;
};

// Registers the event handlers and operations of WINDOW on a ClassDef
// (used by WINDOW itself; heirs inherit them by lookup).
void register_window_members(rt::ClassDef<WINDOW>& def);

}  // namespace gui
