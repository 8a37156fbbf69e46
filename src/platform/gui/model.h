// The window system of the model: the table of handles, the focus and the
// active window, the message queue, timers on the backend's clock, modal
// loops, the keyboard state, the dialog manager (Tab, arrows, Enter, Esc and
// mnemonics in dialogs) and the way in for raw input from a backend.
//
// One model per process, bound to the window thread (the thread that made
// it). Posting messages and jobs is safe from any thread; everything else
// runs on the window thread.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gui/types.h"

namespace gui {

struct ModelState;
struct PrinterSettings;

class Model {
public:
    // The current model; made with a headless backend on first use.
    static Model& get();
    // Ends every window of the current model and starts a new one on this
    // thread with the given backend (tests and start-up).
    static Model& reset(std::unique_ptr<Backend> backend);

    Backend& backend();
    bool on_window_thread() const;

    // ---- handles -----------------------------------------------------------
    Element* find(Handle h) const;
    Handle add(Element* e);
    void remove(Handle h);
    // Top-level windows (no parent), oldest first.
    std::vector<WINDOW*> top_windows() const;

    // ---- messages ----------------------------------------------------------
    // Dispatches a message now; the result is the element's
    // EVENTRETURNVALUE as a number (0 when not a number).
    intptr_t send(Element& target, uint32_t msg, uintptr_t wparam = 0, intptr_t lparam = 0);
    // The same; answer receives what the handler set as the event's return
    // value (NIL when it set none).
    intptr_t send(Element& target, uint32_t msg, uintptr_t wparam, intptr_t lparam, rt::Value& answer);
    // Queues a message (any thread).
    void post(Handle target, uint32_t msg, uintptr_t wparam = 0, intptr_t lparam = 0);
    // Removes queued messages for one handle (0: for all) in a range of
    // message numbers; returns how many went.
    size_t remove_messages(Handle target, uint32_t first, uint32_t last);
    size_t pending_messages() const;
    // Queues a job for the window thread (any thread).
    void post_job(std::function<void()> job);
    // Runs a job on the window thread and waits for it; exceptions of the
    // job are rethrown in the caller. On the window thread it runs at once.
    void call(std::function<void()> job);
    // One pass over what is waiting: queued messages (also those posted
    // meanwhile), jobs and due timers. True when anything ran.
    bool pump();

    // ---- focus and activation -------------------------------------------
    Element* focus() const;
    // Moves the keyboard focus. Focus changes requested by handlers while a
    // change is being announced are carried out after it, in order, so the
    // handlers are never entered twice.
    void set_focus(Element* e);
    WINDOW* active_window() const;
    void activate(WINDOW* w);
    // The same, leaving the focus where it is when restore_focus is false.
    void activate(WINDOW* w, bool restore_focus);
    // The first control that Tab reaches in a container (a dialog or a
    // form surface), or null.
    Element* first_tab_item(Element* container) const;
    // The next (previous) tab stop after a control: visible, enabled and
    // marked as a tab stop; wraps around; the control itself when there is
    // no other.
    Element* next_tab_item(Element* container, Element* from, bool backwards) const;
    // The container whose dialog keys apply to an element (null: none).
    Element* dialog_container(Element* e) const;
    // Keeps one default push button in the dialog of an element, as the
    // platform's dialog manager does: a focused push button is the default;
    // with the focus anywhere else the dialog's default (DM_SETDEFID, else
    // the layout's default push button) is.
    void sync_default_button(Element* focused);

    // ---- modal loops -----------------------------------------------------
    // Runs a modal loop for a window until end_modal; the window's owners
    // are disabled meanwhile. An exception raised in a handler inside the
    // loop ends the loop and is rethrown here.
    void run_modal(WINDOW& w);
    void end_modal(WINDOW& w);
    bool in_modal(const WINDOW& w) const;
    // The innermost modal window (null when none).
    WINDOW* modal_top() const;
    int modal_depth() const;

    // ---- timers ----------------------------------------------------------
    double now() const;
    // One timer per window: interval in seconds; 0 removes it.
    void set_timer(WINDOW& w, double seconds, bool one_shot);
    void kill_timer(Handle w);
    // The time of the earliest timer (negative when none).
    double next_timer_due() const;
    // Fires the timers that are due now, earliest first.
    bool fire_due_timers();

    // ---- keyboard ----------------------------------------------------------
    // The platform's key state: bit 0x8000 set while the key is down.
    int key_state(int vk) const;
    bool key_down(int vk) const { return (key_state(vk) & 0x8000) != 0; }

    // The typing mode of edits, one for the program as the keyboard's
    // Insert key switches it: insert (true) or overwrite.
    bool insert_mode() const;
    void set_insert_mode(bool on);
    // The printer set-up the user last confirmed in this run (a printer, or
    // the PDF file chosen in its place): where a new printing device starts,
    // as the set-up chosen for one print stays for the next.
    const PrinterSettings* print_setup() const;
    void set_print_setup(const PrinterSettings& p);

    // ---- raw input from a backend (window thread) -------------------------
    // A key pressed or released; ch is the character the key types (0 for
    // none), delivered after the key-down unless the dialog manager used
    // the key. Messages go to the focus, else the active window.
    void key_input(int vk, bool down, uint32_t ch = 0);
    // A mouse button (1 left, 2 right) pressed, released or double-clicked
    // at a point of an element's client area (y up).
    enum class Mouse { Down, Up, DoubleClick, Move };
    void mouse_input(Element& target, Mouse kind, int button, Point pos);
    // The close box of a window.
    void close_input(WINDOW& w);
    // A menu item chosen in a window's menu (or its context menu); false,
    // and nothing sent, when the window takes no input (disabled, or under
    // a modal window that does not own it).
    bool menu_input(WINDOW& w, int item_id);
    // Files dropped from the shell at a point of an element's client area
    // (y up). The element that takes files (WS_EX_ACCEPTFILES), the target
    // or else its nearest parent, is posted WM_DROPFILES; false when none
    // takes them (the drop is refused).
    bool drop_files(Element& target, std::vector<std::string> files, Point pos);
    // A mouse message (WM_LBUTTONDOWN ...) over characters [start, end) of
    // a rich edit: when the edit detects links and a link holds them, the
    // edit tells its owner window now (WM_NOTIFY, EN_LINK, the whole
    // link's characters). False when there is no such link.
    bool link_input(Element& control, uint32_t mouse_msg, int start, int end);

    // ---- pop-up menus ----------------------------------------------------
    // Shows a menu (its first pop-up when the bar opens with one) at a
    // screen point (y down) for an owner and waits for the user. A chosen
    // item reaches the owner afterwards as a menu command (WM_COMMAND,
    // posted); the result is its id, 0 when the menu was left.
    int track_popup_menu(Element& owner, const rt::Value& menu, Point screen_at);
    // WM_CONTEXTMENU's default: the context menu of the element, else of
    // its nearest parent that has one (a control's goes to its owner window,
    // a window's to itself), shown at the screen point packed in lparam (-1:
    // at the element's top left). False when none has a menu.
    bool show_context_menu(Element& e, intptr_t lparam);

    // ---- exceptions across loops -----------------------------------------
    // Runs a handler chain under the rules for exceptions: an rt::Error
    // goes to the program-wide handler (rt::handle_error); what that
    // rethrows, and any other exception, travels to the caller of the
    // innermost loop. With a backend whose loops exceptions cannot cross,
    // it is kept and rethrown when the loop returns.
    void guarded(const std::function<void()>& fn);
    void rethrow_pending();

    ~Model();
    Model(const Model&) = delete;
    Model& operator=(const Model&) = delete;

private:
    explicit Model(std::unique_ptr<Backend> b);
    void process(struct Message& m);
    bool dialog_key(Element* target, struct Message& m);
    bool menu_key(Element* target, struct Message& m);
    void deliver_focus_change(Element* from, Element* to);
    // Whether input may reach an element: enabled, and not under a modal
    // window that does not own it.
    bool takes_input(Element* t) const;
    std::unique_ptr<ModelState> s_;
};

inline Model& model() { return Model::get(); }

}  // namespace gui
