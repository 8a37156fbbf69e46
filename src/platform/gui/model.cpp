/*
 * Carries messages from the user, the program and other threads to the elements on screen. Input,
 * posts and jobs wait in queues guarded by a mutex; pump takes jobs first, then messages, then due
 * timers, and process decides whether a message is blocked, used as a menu or dialog key, or sent
 * on. send wraps it in an event object and runs the target's DISPATCH at once. Focus, activation,
 * modal loops, timers and pop-up menus share the rest of ModelState, which has no lock and belongs
 * to the window thread. A handler may end windows or start loops of its own, so the code holds
 * references, checks alive() and looks handles up again after sending.
 */
#include "platform/gui/model.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>

#include "platform/gui/backend.h"
#include "platform/gui/control.h"
#include "platform/gui/datawindow.h"
#include "platform/gui/dialog.h"
#include "platform/gui/edit.h"
#include "platform/gui/element.names.h"
#include "platform/gui/event.h"
#include "platform/gui/listbox.h"
#include "platform/gui/menu.h"
#include "platform/gui/names.msg.h"
#include "platform/gui/shell.h"
#include "platform/gui/winconst.h"
#include "platform/gui/window.h"
#include "platform/runtime/error.h"
#include "platform/runtime/stored.h"

namespace gui {

// The target is a handle and not a pointer, so a message that outlives its element is simply not
// delivered.
struct Message {
    Handle hwnd = 0;
    uint32_t msg = 0;
    uintptr_t wparam = 0;
    intptr_t lparam = 0;
    uint32_t ch = 0;     // the character a key-down types (input only)
    bool input = false;  // from the user (blocked by disabled and modal state)
};

// A running timer of a window (part of the model's state, so not private to
// this file's unnamed namespace).
struct TimerRec {
    Handle window = 0;
    double interval = 0;
    // A moment on the backend's clock, in seconds, not a length of time.
    double due = 0;
    bool one_shot = false;
    // Breaks ties between equal due times. A repeating timer gets a new number when it fires, so
    // timers that fall due together take turns.
    uint64_t seq = 0;
};

namespace {

bool is_key_message(uint32_t m) {
    return m == WM_KEYDOWN || m == WM_KEYUP || m == WM_CHAR || m == WM_SYSKEYDOWN || m == WM_SYSKEYUP ||
           m == WM_SYSCHAR;
}

// The mouse messages from WM_MOUSEMOVE to WM_MOUSEWHEEL are numbered without a gap, so a range
// test covers them. WM_NCLBUTTONDOWN is what mouse_input queues for a button inside an edit
// control.
bool is_input_message(uint32_t m) {
    return is_key_message(m) || (m >= WM_MOUSEMOVE && m <= WM_MOUSEWHEEL) || m == WM_NCLBUTTONDOWN;
}

}  // namespace

struct ModelState {
    std::unique_ptr<Backend> backend;
    std::thread::id thread;
    // Plain pointers that own nothing: an element has to be taken out with remove before it is
    // freed, or find would return a dangling pointer.
    std::unordered_map<Handle, Element*> handles;
    std::vector<rt::Ref<WINDOW>> live;       // windows from creation to destroy
    std::vector<rt::Ref<rt::Object>> graveyard;  // released after the current message

    mutable std::mutex qmutex;
    std::deque<Message> queue;
    std::deque<std::function<void()>> jobs;

    Handle focus = 0;
    Handle active = 0;
    // While this is set, set_focus only notes the wish in focus_requests, and the change already
    // running picks it up.
    bool in_focus_change = false;
    std::vector<Handle> focus_requests;

    // Windows with a running modal loop, the innermost last.
    std::vector<Handle> modal_stack;
    // Windows told to end whose run_modal has not returned yet. They are still on modal_stack but
    // no longer count as in_modal.
    std::vector<Handle> modal_ended;
    std::vector<TimerRec> timers;
    uint64_t timer_seq = 0;
    bool keys[256] = {};      // as the input arrived
    bool msg_keys[256] = {};  // as of the key message being handled
    bool insert = true;
    std::optional<PrinterSettings> print_setup;
    // How many sends are running inside each other. pump may release the graveyard only when this
    // is 0.
    int depth = 0;
    // An exception waiting for the backend's loops to unwind; rethrow_pending raises it
    // afterwards.
    std::exception_ptr pending;
    // Files dropped and not yet delivered, by the drop number WM_DROPFILES
    // carries; the last pop-up menu shown for an owner (its commands).
    struct Drop {
        std::vector<std::string> files;
        Point pos;
    };
    std::unordered_map<uintptr_t, Drop> drops;
    uintptr_t drop_seq = 0;
    std::unordered_map<Handle, rt::Value> popups;
};

namespace {

std::unique_ptr<Model>& current_model() {
    static std::unique_ptr<Model> m;
    return m;
}

std::mutex& model_mutex() {
    static std::mutex m;
    return m;
}

}  // namespace

// The thread that creates the model becomes the window thread, the one on_window_thread compares
// with.
Model::Model(std::unique_ptr<Backend> b) : s_(std::make_unique<ModelState>()) {
    s_->backend = std::move(b);
    s_->thread = std::this_thread::get_id();
}

Model::~Model() {
    // Windows end while the model can still take their handles back.
    std::vector<rt::Ref<WINDOW>> live = s_->live;
    // Works on a copy, since ending a window takes it out of the live list. Going backwards ends
    // the newest windows first, before those they may have been opened from.
    for (auto it = live.rbegin(); it != live.rend(); ++it) {
        // An exception must not leave a destructor, and one failing window should not keep the
        // others from ending.
        try {
            (*it)->destroy_window();
        } catch (...) {
        }
    }
    s_->graveyard.clear();
    s_->live.clear();
}

// If no backend was set with reset before, the first caller gets a headless model, and its thread
// becomes the window thread.
Model& Model::get() {
    std::unique_ptr<Model>& m = current_model();
    if (!m) {
        std::lock_guard lock(model_mutex());
        if (!m) m.reset(new Model(make_headless_backend()));
    }
    return *m;
}

// A reference obtained from get before this call is dangling afterwards, because the old model is
// deleted.
Model& Model::reset(std::unique_ptr<Backend> backend) {
    std::unique_ptr<Model>& m = current_model();
    if (m) {
        // End every window of the old model while it is still current.
        std::vector<rt::Ref<WINDOW>> live = m->s_->live;
        for (auto it = live.rbegin(); it != live.rend(); ++it) {
            try {
                (*it)->destroy_window();
            } catch (...) {
            }
        }
        m->s_->graveyard.clear();
        m->s_->live.clear();
    }
    std::lock_guard lock(model_mutex());
    m.reset(new Model(std::move(backend)));
    return *m;
}

Backend& Model::backend() { return *s_->backend; }

bool Model::on_window_thread() const { return std::this_thread::get_id() == s_->thread; }

// ---- handles -----------------------------------------------------------------

Element* Model::find(Handle h) const {
    // 0 means no element. A handle whose element is gone gives null too, so callers test the
    // result and need not track lifetimes.
    if (!h) return nullptr;
    auto it = s_->handles.find(h);
    return it == s_->handles.end() ? nullptr : it->second;
}

// Gives the element its handle. The model holds a counted reference to a window until remove, but
// only a pointer to other elements.
Handle Model::add(Element* e) {
    assert(on_window_thread());
    // Handles are never reused, not even by a later model.
    static std::atomic<Handle> next{0x10000};
    Handle h = ++next;
    s_->handles.emplace(h, e);
    if (WINDOW* w = dynamic_cast<WINDOW*>(e)) s_->live.emplace_back(w);
    return h;
}

// Clears what refers to the handle, namely focus, activation, the remembered pop-up, the timer and
// the queued messages, so that nothing reaches the element later. A second call finds no entry and
// returns. An entry on modal_stack stays until its run_modal unwinds; modal_top passes it over
// meanwhile.
void Model::remove(Handle h) {
    auto it = s_->handles.find(h);
    if (it == s_->handles.end()) return;
    Element* e = it->second;
    s_->handles.erase(it);
    if (s_->focus == h) s_->focus = 0;
    if (s_->active == h) s_->active = 0;
    s_->popups.erase(h);
    kill_timer(h);
    {
        std::lock_guard lock(s_->qmutex);
        s_->queue.erase(std::remove_if(s_->queue.begin(), s_->queue.end(),
                                       [h](const Message& m) { return m.hwnd == h; }),
                        s_->queue.end());
    }
    auto& live = s_->live;
    for (auto i = live.begin(); i != live.end(); ++i)
        if (i->get() == e) {
            // The new reference is taken before the live list drops its own, so a window that ends
            // itself in a handler is not freed while that handler is still running.
            s_->graveyard.emplace_back(i->get());
            live.erase(i);
            break;
        }
}

// In order of creation. The pointers are plain ones, so a caller that runs handlers while using
// them needs references of its own.
std::vector<WINDOW*> Model::top_windows() const {
    std::vector<WINDOW*> out;
    for (const auto& w : s_->live)
        if (!w->parent() && w->alive()) out.push_back(w.get());
    return out;
}

// ---- events --------------------------------------------------------------------

namespace {

// Picks the event class by the message and fills in its particulars; the raw message fields common
// to all kinds are set at the end. WM_COMMAND with an lparam comes from a control, without one
// from a menu or the dialog keys.
rt::Ref<EVENT> make_event(ModelState& s, Element& t, uint32_t msg, uintptr_t wp, intptr_t lp) {
    rt::Ref<EVENT> ev;
    if (is_key_message(msg)) {
        rt::Ref<KEYEVENT> k(new KEYEVENT);
        // For a character message wparam is the character itself. For a key it is a virtual key
        // code, which equals the ASCII code just for digits, capital letters and space, so the A
        // key gives 65 with or without Shift.
        if (msg == WM_CHAR || msg == WM_SYSCHAR) k->ascii = static_cast<uint32_t>(wp);
        else if ((wp >= '0' && wp <= '9') || (wp >= 'A' && wp <= 'Z') || wp == VK_SPACE) k->ascii = static_cast<uint32_t>(wp);
        ev = k;
    } else if (msg == WM_SETFOCUS || msg == WM_KILLFOCUS) {
        rt::Ref<FOCUSCHANGEEVENT> f(new FOCUSCHANGEEVENT);
        f->gotfocus = msg == WM_SETFOCUS;
        ev = f;
    } else if (msg >= WM_MOUSEMOVE && msg <= WM_MOUSEWHEEL) {
        rt::Ref<MOUSEEVENT> m(new MOUSEEVENT);
        // The cast to 16 signed bits keeps positions left of or above the client area negative:
        // 0xFFFF becomes -1.
        int x = static_cast<int16_t>(lp & 0xFFFF);
        int y = static_cast<int16_t>((lp >> 16) & 0xFFFF);
        // Messages count y downwards and events upwards: in a client area 200 high, y 30 becomes
        // 170.
        m->position = {x, t.client_size().height - y};
        switch (msg) {
            case WM_LBUTTONDOWN:
            case WM_LBUTTONUP:
            case WM_LBUTTONDBLCLK: m->button = 1; break;
            case WM_RBUTTONDOWN:
            case WM_RBUTTONUP:
            case WM_RBUTTONDBLCLK: m->button = 2; break;
            case WM_MBUTTONDOWN:
            case WM_MBUTTONUP: m->button = 3; break;
            default: break;
        }
        ev = m;
    } else if (msg == WM_SIZE) {
        rt::Ref<RESIZEEVENT> r(new RESIZEEVENT);
        r->size = {static_cast<int>(lp & 0xFFFF), static_cast<int>((lp >> 16) & 0xFFFF)};
        ev = r;
    } else if (msg == WM_MOVE) {
        rt::Ref<MOVEEVENT> r(new MOVEEVENT);
        r->origin = t.origin();
        ev = r;
    } else if (msg == WM_PAINT) {
        ev = rt::Ref<EVENT>(new EXPOSEEVENT);
    } else if (msg == WM_TIMER) {
        ev = rt::Ref<EVENT>(new TIMEREVENT);
    } else if ((msg == WM_HSCROLL || msg == WM_VSCROLL) && lp != 0) {
        rt::Ref<SCROLLEVENT> sc(new SCROLLEVENT);
        // The bar is found by its handle, so if it has ended meanwhile the event goes out without
        // a control.
        if (Element* bar = model().find(static_cast<Handle>(lp))) {
            sc->control = rt::Value(bar);
            if (SCROLLBAR* b = dynamic_cast<SCROLLBAR*>(bar)) sc->position = b->position;
        }
        ev = sc;
    } else if (msg == WM_COMMAND && lp != 0) {
        Element* ctl = model().find(static_cast<Handle>(lp));
        rt::Ref<CONTROLEVENT> c(dynamic_cast<TABCONTROL*>(ctl) ? new TABSELECTEVENT : new CONTROLEVENT);
        if (ctl) c->control = rt::Value(ctl);
        ev = c;
    } else if (msg == WM_COMMAND) {
        // A menu item of the window's menu or context menu; other commands
        // (the dialog manager's IDOK and IDCANCEL) are plain events.
        int id = static_cast<int>(lo_word(wp));
        if (WINDOW* w = dynamic_cast<WINDOW*>(&t)) {
            auto shown = s.popups.find(t.handle());
            // Has to live as long as the loop below, which may point to it.
            const rt::Value none;
            const rt::Value* popup = shown == s.popups.end() ? &none : &shown->second;
            // The first menu that knows the id wins, in the order menu bar, context menu, last
            // pop-up shown. An id used in both the bar and a pop-up is therefore reported as the
            // bar's item.
            for (const rt::Value* mv : {&w->menu(), &w->context_menu(), popup}) {
                MENU* menu = mv->is_object() ? dynamic_cast<MENU*>(mv->object_value()) : nullptr;
                const MenuItem* it = menu ? menu->item(id) : nullptr;
                if (!it) continue;
                rt::Ref<MENUCOMMANDEVENT> m(new MENUCOMMANDEVENT);
                m->item_id = id;
                m->namesym = it->name;
                m->menu = *mv;
                ev = m;
                break;
            }
        }
        if (!ev) ev = rt::Ref<EVENT>(new EVENT);
    } else if (msg == WM_DROPFILES) {
        rt::Ref<DRAGEVENT> d(new DRAGEVENT);
        // Takes the drop out of the table by the number drop_files put into wparam, so its files
        // are delivered once.
        if (auto it = s.drops.find(wp); it != s.drops.end()) {
            d->files = std::move(it->second.files);
            d->position = it->second.pos;
            s.drops.erase(it);
        }
        if (dynamic_cast<CONTROL*>(&t)) d->control = rt::Value(&t);
        ev = d;
    } else if (msg == WM_NOTIFY && lp != 0) {
        // lparam is the address of a structure owned by the sender, so this message has to be sent
        // and not posted. The event copies the fields and remains valid after the send.
        const auto* h = reinterpret_cast<const NotifyHeader*>(lp);
        rt::Ref<CONTROLNOTIFYEVENT> n(new CONTROLNOTIFYEVENT);
        n->code = h->code;
        if (Element* from = model().find(h->from)) n->control = rt::Value(from);
        if (h->code == EN_LINK) {
            // The code EN_LINK promises that the header is the start of a LinkNotify.
            const auto* l = static_cast<const LinkNotify*>(h);
            n->mouse_msg = l->mouse_msg;
            n->link_start = l->start;
            n->link_end = l->end;
        }
        ev = n;
    } else {
        ev = rt::Ref<EVENT>(new EVENT);
    }
    ev->hwnd = t.handle();
    ev->msg = msg;
    ev->wparam = wp;
    ev->lparam = lp;
    ev->window = rt::Value(&t);
    return ev;
}

// Keeps the depth count right when a handler throws.
struct DepthGuard {
    int& d;
    explicit DepthGuard(int& x) : d(x) { ++d; }
    ~DepthGuard() { --d; }
};

}  // namespace

intptr_t Model::send(Element& target, uint32_t msg, uintptr_t wparam, intptr_t lparam) {
    rt::Value answer;
    return send(target, msg, wparam, lparam, answer);
}

// Runs the handler now and returns its answer as a number: a logical gives 1 or 0, and a value
// that is neither logical nor number gives 0. The raw value goes to answer, which lets a caller
// tell a real 0 from no answer.
intptr_t Model::send(Element& target, uint32_t msg, uintptr_t wparam, intptr_t lparam, rt::Value& answer) {
    assert(on_window_thread());  // other threads post
    // The handler may drop the last other reference to the target, which is still used below.
    rt::Ref<Element> keep(&target);
    // A window that has ended still hears WM_DESTROY but nothing else.
    if (!target.alive() && msg != WM_DESTROY) return 0;
    rt::Ref<EVENT> ev = make_event(*s_, target, msg, wparam, lparam);
    DepthGuard g(s_->depth);
    // The answer is stored in the target itself. A handler that sends to the same element would
    // otherwise overwrite the answer of the message around it.
    rt::Value saved = target.event_return_;
    target.event_return_ = rt::Value();
    rt::send(target, names::gui::Element::Msg::DISPATCH(), {rt::Value(ev)});
    rt::Value r = target.event_return_;
    answer = r;
    target.event_return_ = saved;
    if (r.is_number()) return static_cast<intptr_t>(r.number_value());
    if (r.is_logical()) return r.logical_value() ? 1 : 0;
    return 0;
}

// May be called from other threads. The lock is released before wake, so the woken loop does not
// have to wait for it, and an unknown target is sorted out later in process.
void Model::post(Handle target, uint32_t msg, uintptr_t wparam, intptr_t lparam) {
    {
        std::lock_guard lock(s_->qmutex);
        s_->queue.push_back(Message{target, msg, wparam, lparam, 0});
    }
    s_->backend->wake();
}

// Target 0 matches messages for every element, and both ends of the range are included. Jobs are
// not touched.
size_t Model::remove_messages(Handle target, uint32_t first, uint32_t last) {
    std::lock_guard lock(s_->qmutex);
    size_t before = s_->queue.size();
    s_->queue.erase(std::remove_if(s_->queue.begin(), s_->queue.end(),
                                   [&](const Message& m) {
                                       return (target == 0 || m.hwnd == target) && m.msg >= first && m.msg <= last;
                                   }),
                    s_->queue.end());
    return before - s_->queue.size();
}

// Jobs count as well as messages; due timers do not.
size_t Model::pending_messages() const {
    std::lock_guard lock(s_->qmutex);
    return s_->queue.size() + s_->jobs.size();
}

// Jobs have a queue of their own, which pump empties before it takes the next message.
void Model::post_job(std::function<void()> job) {
    {
        std::lock_guard lock(s_->qmutex);
        s_->jobs.push_back(std::move(job));
    }
    s_->backend->wake();
}

// Runs the job on the window thread and waits for it. On that thread it runs directly, since
// waiting there for pump would never end. From another thread it blocks until the window thread
// pumps.
void Model::call(std::function<void()> job) {
    if (on_window_thread()) {
        job();
        return;
    }
    // Shared because std::function needs something it can copy, and a promise can only be moved.
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> f = done->get_future();
    post_job([job = std::move(job), done] {
        try {
            job();
            done->set_value();
        } catch (...) {
            // The exception travels to the waiting thread, where f.get() throws it, so it does not
            // reach guarded.
            done->set_exception(std::current_exception());
        }
    });
    f.get();
}

// Runs a handler for a loop. An rt::Error goes to handle_error first; what that throws, and other
// exceptions, either pass straight through the backend's loop or are kept until the loops have
// ended.
void Model::guarded(const std::function<void()>& fn) {
    auto keep_or_throw = [&] {
        // A bare throw raises the exception being handled, so this lambda may only be called from
        // a catch block.
        if (s_->backend->exceptions_cross_loops()) throw;
        // The first exception is kept; later ones raised while the loops unwind are dropped.
        if (!s_->pending) s_->pending = std::current_exception();
        s_->backend->break_loops();
    };
    try {
        try {
            fn();
        } catch (rt::Error& e) {
            rt::handle_error(e);
        }
    } catch (...) {
        keep_or_throw();
    }
}

void Model::rethrow_pending() {
    if (s_->pending) {
        // Cleared before it is thrown, so it is raised once and a later loop starts without it.
        std::exception_ptr p = s_->pending;
        s_->pending = nullptr;
        std::rethrow_exception(p);
    }
}

bool Model::takes_input(Element* t) const {
    // Input never reaches a window under a modal one, nor a disabled one.
    if (!t->input_enabled()) return false;
    if (WINDOW* top = modal_top()) {
        bool inside = false;
        Element* e = t;
        while (e && e->parent()) e = e->parent();
        // Windows owned by the modal one, directly or through others, may still be used: for a
        // pop-up owned by modal dialog D the walk goes from the pop-up to D and stops there.
        for (WINDOW* w = dynamic_cast<WINDOW*>(e); w && !inside; w = w->owner_window()) inside = w == top;
        if (!inside) return false;
    }
    return true;
}

// Delivers one queued message. The order matters: key states, blocked input, menu keys, dialog
// keys, and last the element's own handler.
void Model::process(Message& m) {
    // Handlers ask for the keys held when their message was sent, not when
    // they run: input that came in a burst (Shift, Left, Left, Shift up)
    // still selects.
    if (m.input && m.wparam < 256 && (m.msg == WM_KEYDOWN || m.msg == WM_SYSKEYDOWN)) s_->msg_keys[m.wparam] = true;
    if (m.input && m.wparam < 256 && (m.msg == WM_KEYUP || m.msg == WM_SYSKEYUP)) s_->msg_keys[m.wparam] = false;
    // The key states are updated before this check, so a key released after its window ended, or
    // while input is blocked, does not remain held.
    Element* t = find(m.hwnd);
    if (!t) return;
    rt::Ref<Element> keep(t);
    // Only input is stopped here. Messages posted by the program reach a disabled window too.
    if (m.input && is_input_message(m.msg) && !takes_input(t)) return;
    // A key that chooses a menu item ends here: the control sees neither the key nor a character
    // for it.
    if (m.input && (m.msg == WM_KEYDOWN || m.msg == WM_SYSKEYDOWN) && menu_key(t, m)) return;
    if (is_key_message(m.msg) && dialog_key(t, m)) return;
    rt::Value answer;
    send(*t, m.msg, m.wparam, m.lparam, answer);
    if (m.input && m.msg == WM_RBUTTONUP && t->alive()) {
        // The right button's release asks for the context menu at the
        // pointer (screen coordinates, y down).
        int x = static_cast<int16_t>(m.lparam & 0xFFFF);
        int y = static_cast<int16_t>((m.lparam >> 16) & 0xFFFF);
        // The message counts y downwards, while client_to_screen takes a client point with y
        // upwards.
        Point at = t->client_to_screen({x, t->client_size().height - y});
        send(*t, WM_CONTEXTMENU, t->handle(),
             static_cast<intptr_t>(static_cast<uint32_t>((at.x & 0xFFFF) | ((at.y & 0xFFFF) << 16))));
    }
    // An Alt key its handler consumed (answered 0) is no mnemonic as well.
    bool eaten = m.msg == WM_SYSKEYDOWN && answer.is_number() && answer.number_value() == 0;
    // The character message is made only after the key-down was handled, so a key taken by a menu
    // or dialog types nothing. Each is appended when its own key-down is handled, which keeps
    // typed characters in order. It inherits the input mark and is checked again on its own turn.
    if (m.ch && !eaten && (m.msg == WM_KEYDOWN || m.msg == WM_SYSKEYDOWN)) {
        std::lock_guard lock(s_->qmutex);
        s_->queue.push_back(Message{m.hwnd, m.msg == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR, m.ch, 1, 0, m.input});
    }
}

// Handles what is waiting and tells whether there was anything. Modal loops started by a handler
// may call it again from inside.
bool Model::pump() {
    assert(on_window_thread());
    bool any = false;
    // Bounded, so that a handler that posts for ever cannot hold the loop.
    for (int guard = 0; guard < 100000; ++guard) {
        std::function<void()> job;
        Message m;
        bool have_msg = false;
        {
            // Held just to take one entry out, because the handler that runs next may post and
            // would block on the same mutex.
            std::lock_guard lock(s_->qmutex);
            if (!s_->jobs.empty()) {
                job = std::move(s_->jobs.front());
                s_->jobs.pop_front();
            } else if (!s_->queue.empty()) {
                m = s_->queue.front();
                s_->queue.pop_front();
                have_msg = true;
            }
        }
        if (job) {
            any = true;
            guarded(job);
        } else if (have_msg) {
            any = true;
            guarded([&] { process(m); });
        } else {
            // Timers fire when both queues are empty, one per round, so whatever a timer's handler
            // posts is handled before the next timer.
            if (!fire_due_timers()) break;
            any = true;
        }
        // An exception waits to be raised, so no further handler runs before the caller has
        // unwound.
        if (s_->pending) break;
    }
    // In a pump nested inside a handler the depth is above 0, and the outer calls may still be
    // using windows that have ended.
    if (s_->depth == 0) s_->graveyard.clear();
    return any;
}

// ---- focus and activation ----------------------------------------------------

Element* Model::focus() const { return find(s_->focus); }

WINDOW* Model::active_window() const { return dynamic_cast<WINDOW*>(find(s_->active)); }

namespace {

// An element that is itself a window is its own answer.
WINDOW* window_of(Element* e) {
    for (; e; e = e->parent())
        if (WINDOW* w = dynamic_cast<WINDOW*>(e)) return w;
    return nullptr;
}

// Clears the flag instead of restoring it, which is enough because set_focus returns earlier when
// the flag is already set.
struct FlagGuard {
    bool& f;
    explicit FlagGuard(bool& x) : f(x) { f = true; }
    ~FlagGuard() { f = false; }
};

}  // namespace

// Moves the focus and tells both sides. Their handlers may ask for yet another focus; such
// requests are queued and worked off by the loop here, so changes never nest in one another except
// through a modal loop.
void Model::set_focus(Element* e) {
    assert(on_window_thread());
    // A request for an ended or disabled element is ignored. Null is valid and leaves nobody with
    // the focus.
    if (e && (!e->alive() || !e->enabled())) return;
    Handle h = e ? e->handle() : 0;
    if (s_->in_focus_change) {
        s_->focus_requests.push_back(h);
        return;
    }
    if (h == s_->focus) return;
    FlagGuard guard(s_->in_focus_change);
    s_->focus_requests.clear();
    Handle to = h;
    // Bounded, since two handlers that keep passing the focus to each other would never finish.
    for (int rounds = 0; rounds < 64; ++rounds) {
        Handle from = s_->focus;
        if (to == from) {
            if (s_->focus_requests.empty()) break;
            // Only the latest request counts; earlier ones from the same handlers are forgotten.
            to = s_->focus_requests.back();
            s_->focus_requests.clear();
            continue;
        }
        if (Element* target = find(to)) {
            WINDOW* tw = window_of(target);
            // active is set before the messages go out, so handlers already see the new state. The
            // window left behind hears first.
            if (tw && tw != find(s_->active)) {
                // The window of the new focus becomes active first.
                Handle prev = s_->active;
                s_->active = tw->handle();
                if (Element* p = find(prev)) send(*p, WM_ACTIVATE, WA_INACTIVE, static_cast<intptr_t>(tw->handle()));
                send(*tw, WM_ACTIVATE, WA_ACTIVE, static_cast<intptr_t>(prev));
            }
        }
        if (Element* old = find(from)) {
            // Nobody holds the focus while the old control is told; should
            // its handler fail, the old control keeps the focus.
            s_->focus = 0;
            try {
                send(*old, WM_KILLFOCUS, to, 0);
            } catch (...) {
                // A focus other than 0 was set meanwhile by a modal loop the handler ran, and that
                // one stands.
                if (s_->focus == 0)
                    if (Element* back = find(from); back && back->alive()) {
                        s_->focus = from;
                        back->changed(kChangeFocus);
                    }
                throw;
            }
            if (!s_->focus_requests.empty()) {
                // A handler of the old control moved the focus elsewhere:
                // the control it was going to is passed over.
                to = s_->focus_requests.back();
                s_->focus_requests.clear();
            }
        }
        if (to != 0 && !find(to) && s_->focus == 0) {
            // The handler ended the control the focus was going to: the
            // old control keeps it.
            if (Element* back = find(from); back && back->alive()) {
                s_->focus = from;
                back->changed(kChangeFocus);
            }
            break;
        }
        bool there = s_->focus == to && to != 0;  // moved there meanwhile (a nested loop)
        s_->focus = to;
        if (Element* n = there ? nullptr : find(to)) {
            rt::Ref<Element> keep(n);
            // Remembered so that activate can return to this control when the window becomes
            // active again.
            if (WINDOW* w = window_of(n)) w->set_last_focus(n);
            if (FormSurface* surf = dynamic_cast<FormSurface*>(n->parent())) surf->last_focus = n->handle();
            send(*n, WM_SETFOCUS, from, 0);
            if (n->alive()) {
                n->changed(kChangeFocus);
                // Skipped when the WM_SETFOCUS handler led to the focus being somewhere else by
                // now.
                if (s_->focus == to) sync_default_button(n);
            }
        }
        if (s_->focus_requests.empty()) break;
        to = s_->focus_requests.back();
        s_->focus_requests.clear();
    }
}

void Model::activate(WINDOW* w) { activate(w, true); }

void Model::activate(WINDOW* w, bool restore_focus) {
    // Activating a frame means activating the child last used in it, provided that child is still
    // there, visible, enabled and not minimized.
    if (auto* frame = dynamic_cast<SHELLWINDOW*>(w))
        if (auto* child = dynamic_cast<WINDOW*>(find(frame->last_active_child));
            child && child->alive() && child->visible() && child->parent() == frame && child->input_enabled() &&
            child->show_state() != kShowMinimized)
            w = child;
    // Noted before the early return below, so the frame remembers its child even when that child
    // is active already.
    if (w)
        if (auto* frame = dynamic_cast<SHELLWINDOW*>(w->parent())) frame->last_active_child = w->handle();
    Handle h = w ? w->handle() : 0;
    if (h == s_->active) return;
    // A frame whose MDI child is the active window is active already, as
    // the platform sees it: the child and its focus stay as they are (the
    // window system activates the frame when it first shows, or when the
    // user comes back to the program).
    if (WINDOW* cur = dynamic_cast<WINDOW*>(find(s_->active));
        dynamic_cast<SHELLWINDOW*>(w) && cur && cur->alive() && cur->visible())
        for (Element* up = cur->parent(); up; up = up->parent())
            if (up == w) return;
    Handle prev = s_->active;
    s_->active = h;
    if (Element* p = find(prev)) send(*p, WM_ACTIVATE, WA_INACTIVE, static_cast<intptr_t>(h));
    if (w && w->alive()) {
        send(*w, WM_ACTIVATE, WA_ACTIVE, static_cast<intptr_t>(prev));
        Element* f = focus();
        // The WM_ACTIVATE handler may have put the focus into the window itself, and then it
        // stays. Otherwise it goes to the last control used, else the first tab stop, else the
        // window.
        if (restore_focus && (!f || window_of(f) != w)) {
            Element* last = w->last_focus();
            if (!last || !last->alive() || !last->enabled()) last = first_tab_item(w->control_container());
            set_focus(last ? last : w);
        }
    }
}

// Marks the push button that Enter would press: the focused one, or else the window's default
// button. The other push buttons of the container lose the mark, and dialog_key follows the same
// choice for VK_RETURN.
void Model::sync_default_button(Element* focused) {
    Element* container = focused ? dialog_container(focused) : nullptr;
    if (!container) return;
    WINDOW* win = dynamic_cast<WINDOW*>(container);
    if (!win) win = container->owner_window();
    if (!win) return;
    PUSHBUTTON* want = dynamic_cast<PUSHBUTTON*>(focused);
    if (!want && win->default_id()) want = dynamic_cast<PUSHBUTTON*>(win->control(win->default_id()));
    for (Element* k : container->children())
        if (PUSHBUTTON* b = dynamic_cast<PUSHBUTTON*>(k)) b->set_default(b == want);
}

// Finds the nearest form surface or dialog around the element. A window that is neither ends the
// search with null, which is why dialog keys do nothing special there.
Element* Model::dialog_container(Element* e) const {
    for (; e; e = e->parent()) {
        if (dynamic_cast<FormSurface*>(e)) return e;
        if (dynamic_cast<DIALOGWINDOW*>(e)) return e;
        if (dynamic_cast<WINDOW*>(e)) return nullptr;
    }
    return nullptr;
}

namespace {

bool tab_candidate(Element* c) {
    CONTROL* ctl = dynamic_cast<CONTROL*>(c);
    if (!ctl || !ctl->focusable() || !ctl->visible() || !ctl->enabled()) return false;
    if (!ctl->has_style(WS_TABSTOP)) return false;
    if (RADIOBUTTON* r = dynamic_cast<RADIOBUTTON*>(ctl)) {
        // Of a group of radio buttons only the checked one is a stop (the
        // first when none is checked).
        std::vector<RADIOBUTTON*> mates = r->group_mates();
        // group_mates may or may not list the button itself, so its own state is counted here
        // first.
        bool any_checked = r->checked;
        for (RADIOBUTTON* m : mates) any_checked |= m->checked;
        // Of three buttons A, B and C with B checked, only B is a stop; with none checked, only A
        // is.
        if (any_checked) return r->checked;
        for (Element* k : r->parent()->children())
            if (RADIOBUTTON* first = dynamic_cast<RADIOBUTTON*>(k))
                if (first == r || std::find(mates.begin(), mates.end(), first) != mates.end()) return first == r;
    }
    return true;
}

}  // namespace

Element* Model::first_tab_item(Element* container) const {
    if (!container) return nullptr;
    for (Element* k : container->children())
        if (tab_candidate(k)) return k;
    return nullptr;
}

// Walks the children in order and wraps round at either end. If no child can be a stop, from
// itself is returned, which may be null.
Element* Model::next_tab_item(Element* container, Element* from, bool backwards) const {
    if (!container) return nullptr;
    const std::vector<Element*>& kids = container->children();
    if (kids.empty()) return nullptr;
    auto it = std::find(kids.begin(), kids.end(), from);
    size_t n = kids.size();
    // When from is not a child, the start is chosen so that the first step lands on an end: with 4
    // children, forwards from 3 gives 0, and backwards from 0 gives 3.
    size_t start = it == kids.end() ? (backwards ? 0 : n - 1) : static_cast<size_t>(it - kids.begin());
    for (size_t step = 1; step <= n; ++step) {
        // The last step, n, comes back to the start, so a sole tab stop finds itself.
        size_t i = backwards ? (start + n - step % n) % n : (start + step) % n;
        if (tab_candidate(kids[i])) return kids[i];
    }
    return from;
}

bool Model::menu_key(Element* t, Message& m) {
    // The window whose menu is shown for the element: its top-level window
    // (the frame for a child window, whose active child's menu may stand).
    Element* top = t;
    while (top->parent()) top = top->parent();
    WINDOW* w = dynamic_cast<WINDOW*>(top);
    if (!w) return false;
    rt::Value mv = w->menu();
    if (SHELLWINDOW* s = dynamic_cast<SHELLWINDOW*>(w)) mv = s->shown_menu();
    MENU* menu = mv.is_object() ? dynamic_cast<MENU*>(mv.object_value()) : nullptr;
    if (!menu) return false;
    // The same bits as an item's accel_mods: Ctrl and Shift held give 3. The key states are those
    // of the message being handled.
    unsigned mods = (key_down(VK_SHIFT) ? 1u : 0u) | (key_down(VK_CONTROL) ? 2u : 0u) | (key_down(VK_MENU) ? 4u : 0u);
    const MenuItem* it = menu->find_accelerator(static_cast<int>(m.wparam), mods);
    if (!it) return false;
    // The command goes to the top-level window, not to the element that had the key. The 1 in the
    // high word sets it apart from a menu click, for which menu_input passes 0.
    send(*w, WM_COMMAND, make_wparam(static_cast<uint32_t>(it->id), 1), 0);
    return true;
}

namespace {

// Whether a key message is one the dialog keys may take (Tab, Enter,
// Escape and the arrows, their characters, and mnemonics): any other key
// goes to the control without the walk up to its dialog.
bool dialog_key_candidate(const Message& m) {
    if (m.msg == WM_SYSCHAR) return true;
    if (m.msg == WM_CHAR) {
        uint32_t ch = static_cast<uint32_t>(m.wparam);
        return ch == '\t' || ch == '\r' || ch == 27;
    }
    if (m.msg != WM_KEYDOWN) return false;
    int vk = static_cast<int>(m.wparam);
    return vk == VK_TAB || vk == VK_RETURN || vk == VK_ESCAPE || vk == VK_LEFT || vk == VK_RIGHT || vk == VK_UP ||
           vk == VK_DOWN;
}

}  // namespace

// Returns true when the key is used up and must not reach the control.
bool Model::dialog_key(Element* t, Message& m) {
    if (!dialog_key_candidate(m)) return false;
    Element* container = dialog_container(t);
    if (!container) return false;
    WINDOW* win = dynamic_cast<WINDOW*>(container);
    if (!win) win = container->owner_window();
    // Handlers run by the focus changes below may end the window or any of
    // its controls: everything used afterwards is held here and checked.
    rt::Ref<Element> keep_target(t), keep_container(container);
    rt::Ref<WINDOW> keep_window(win);
    CONTROL* ctl = dynamic_cast<CONTROL*>(t);
    // Asks the control which keys it wants for itself. A target that is not a control wants none.
    auto code_for = [&](int key) { return ctl ? static_cast<int>(send(*ctl, WM_GETDLGCODE, key, 0)) : 0; };

    if (m.msg == WM_CHAR) {
        uint32_t ch = static_cast<uint32_t>(m.wparam);
        if (ch != '\t' && ch != '\r' && ch != 27) return false;
        // The character is turned back into its key, so the control is asked the same question as
        // for the key-down.
        int code = code_for(static_cast<int>(ch == '\r' ? VK_RETURN : ch == '\t' ? VK_TAB : VK_ESCAPE));
        if (code & DLGC_WANTALLKEYS) return false;
        if (ch == '\t' && (code & DLGC_WANTTAB)) return false;
        return true;
    }
    if (m.msg == WM_SYSCHAR) {
        // Mnemonics: Alt and the letter marked with & in a caption.
        uint32_t ch = key_upper(static_cast<uint32_t>(m.wparam));
        for (Element* k : container->children()) {
            CONTROL* c = dynamic_cast<CONTROL*>(k);
            if (!c || !c->shown() || !c->input_enabled()) continue;
            const std::string& cap = c->caption();
            // A doubled && is a literal ampersand and is passed over: in "Save && &Close" the mark
            // is the one before C.
            size_t p = cap.find('&');
            while (p != std::string::npos && p + 1 < cap.size() && cap[p + 1] == '&') p = cap.find('&', p + 2);
            if (p == std::string::npos || p + 1 >= cap.size()) continue;
            if (key_upper(static_cast<unsigned char>(cap[p + 1])) != ch) continue;
            // Clicking may end the button or its dialog, so it is held until the call is done.
            rt::Ref<CONTROL> hit(c);
            if (BUTTON* b = dynamic_cast<BUTTON*>(c)) {
                // The button takes the focus first, so that the field it
                // leaves is validated before the button runs.
                b->click();
            } else if (c->focusable()) {
                set_focus(c);
            } else if (Element* next = next_tab_item(container, c, false)) {
                // A control that cannot take the focus, such as a text label, hands it to the next
                // tab stop, usually the field it describes.
                set_focus(next);
            }
            return true;
        }
        return false;
    }
    if (m.msg != WM_KEYDOWN) return false;
    int vk = static_cast<int>(m.wparam);
    if (vk != VK_TAB && vk != VK_RETURN && vk != VK_ESCAPE && vk != VK_LEFT && vk != VK_RIGHT && vk != VK_UP &&
        vk != VK_DOWN)
        return false;
    // Decided before the control is asked for its wishes, so in such a window these keys do not
    // reach the control, and Enter moves on instead of pressing the default button.
    if (win && win->arrow_navigation && (vk == VK_UP || vk == VK_DOWN || vk == VK_RETURN)) {
        // The alternative navigation: Enter and Down move on, Up moves back.
        Element* from = (t == container || t == win) ? nullptr : t;
        if (Element* next = next_tab_item(container, from, vk == VK_UP); next && next != focus()) {
            rt::Ref<Element> keep(next);
            set_focus(next);
        }
        return true;
    }
    int code = code_for(vk);
    if (code & DLGC_WANTALLKEYS) return false;
    switch (vk) {
        case VK_TAB: {
            if (code & DLGC_WANTTAB) return false;
            Element* from = (t == container || t == win) ? nullptr : t;
            Element* next = next_tab_item(container, from, key_down(VK_SHIFT));
            if (next && next != focus()) {
                rt::Ref<Element> keep(next);
                set_focus(next);
                // Checked again, because focus handlers may have ended the field or sent the focus
                // elsewhere.
                if (EDIT* ed = dynamic_cast<EDIT*>(next); ed && ed->alive() && focus() == ed) ed->set_selection(0, -1);
            }
            return true;
        }
        case VK_LEFT:
        case VK_UP:
        case VK_RIGHT:
        case VK_DOWN: {
            if (code & DLGC_WANTARROWS) return false;
            if (!ctl) return true;
            bool back = vk == VK_LEFT || vk == VK_UP;
            // The next control of the same group (between WS_GROUP marks).
            const std::vector<Element*>& kids = container->children();
            auto it = std::find(kids.begin(), kids.end(), t);
            if (it == kids.end()) return true;
            size_t i = static_cast<size_t>(it - kids.begin());
            // The group reaches back to the nearest control marked WS_GROUP and forward to just
            // before the next one. With marks on children 1 and 4, child 3 belongs to the group 1
            // to 3.
            size_t first = i, last = i;
            while (first > 0 && !kids[first]->has_style(WS_GROUP)) --first;
            while (last + 1 < kids.size() && !kids[last + 1]->has_style(WS_GROUP)) ++last;
            size_t n = last - first + 1;
            for (size_t step = 1; step < n; ++step) {
                // Wraps inside the group: with first 1, n 3 and i 3, going on gives 1 + (2 + 1) %
                // 3 = 1, and going back gives 1 + (2 + 2) % 3 = 2.
                size_t j = back ? first + (i - first + n - step) % n : first + (i - first + step) % n;
                CONTROL* c = dynamic_cast<CONTROL*>(kids[j]);
                if (!c || !c->focusable() || !c->visible() || !c->enabled()) continue;
                rt::Ref<CONTROL> keep(c);
                set_focus(c);
                // Arriving at a radio button by arrow also chooses it, but only if the focus
                // really got there.
                if (RADIOBUTTON* r = dynamic_cast<RADIOBUTTON*>(c); r && r->alive() && focus() == r) r->press();
                break;
            }
            return true;
        }
        case VK_RETURN: {
            // The focused push button comes before the default one.
            if (PUSHBUTTON* b = dynamic_cast<PUSHBUTTON*>(ctl)) {
                b->press();
                return true;
            }
            // The dialog's default push button; without one the dialog
            // hears IDOK.
            int id = win ? win->default_id() : 0;
            if (CONTROL* d = id ? win->control(id) : nullptr) {
                // A hidden or disabled default button is not pressed, yet the key still counts as
                // used and no IDOK is sent.
                if (PUSHBUTTON* b = dynamic_cast<PUSHBUTTON*>(d); b && b->shown() && b->input_enabled()) b->press();
                return true;
            }
            if (win) send(*win, WM_COMMAND, make_wparam(IDOK, 0), 0);
            return true;
        }
        case VK_ESCAPE:
            if (win) send(*win, WM_COMMAND, make_wparam(IDCANCEL, 0), 0);
            return true;
        default: return false;
    }
}

// ---- modal loops ---------------------------------------------------------------

namespace {

std::vector<Handle>::iterator find_handle(std::vector<Handle>& v, Handle h) { return std::find(v.begin(), v.end(), h); }

}  // namespace

// Shows the window and returns when its loop has ended. Whatever is changed on the way in is put
// back by Unwind, both on a normal return and when an exception passes through.
void Model::run_modal(WINDOW& w) {
    rt::Ref<WINDOW> keep(&w);
    Handle h = w.handle();
    // A window that is already running modally is left to the loop it has.
    if (!h || in_modal(w)) return;
    // The top-level window of the owner is disabled while it runs.
    std::vector<rt::Ref<WINDOW>> disabled;
    if (WINDOW* o = w.owner_window()) {
        while (o->parent())
            if (WINDOW* up = window_of(o->parent())) o = up;
            else break;
        // An owner disabled before this call is not added to the list, so a nested dialog does not
        // enable a window that an outer one still needs disabled.
        if (o->alive() && o->enabled() && o != &w) {
            o->set_enabled(false);
            disabled.emplace_back(o);
        }
    }
    Handle prev_active = s_->active;
    Handle prev_focus = s_->focus;
    // Pushed before the window is shown, so other windows are blocked at once and a handler that
    // ends the dialog while it opens is taken note of.
    s_->modal_stack.push_back(h);
    // A modal loop opened while a focus change is being announced runs
    // with focus changes of its own; the outer change goes on afterwards.
    bool saved_in_focus = s_->in_focus_change;
    std::vector<Handle> saved_requests = std::move(s_->focus_requests);
    s_->in_focus_change = false;
    s_->focus_requests.clear();

    struct Unwind {
        Model& m;
        WINDOW& w;
        Handle h;
        std::vector<rt::Ref<WINDOW>>& disabled;
        Handle prev_active, prev_focus;
        bool saved_in_focus;
        std::vector<Handle>& saved_requests;
        // Destructors are noexcept by default; without this an error from the activation below
        // would end the program.
        ~Unwind() noexcept(false) {
            auto& st = m.s_->modal_stack;
            if (auto it = find_handle(st, h); it != st.end()) st.erase(it);
            auto& ended = m.s_->modal_ended;
            if (auto it = find_handle(ended, h); it != ended.end()) ended.erase(it);
            // Enabled before the activation further down, because set_focus refuses a disabled
            // element.
            for (auto& d : disabled)
                if (d->alive()) d->set_enabled(true);
            if (std::uncaught_exceptions() > 0 && w.alive()) {
                // A dialog left by an exception does not stay behind.
                try {
                    w.destroy_window();
                } catch (...) {
                }
            }
            // Put back before the activation. If a focus change was under way, the activation
            // leaves the focus alone and the outer set_focus carries on with its saved requests.
            m.s_->in_focus_change = saved_in_focus;
            m.s_->focus_requests = std::move(saved_requests);
            // The earlier window and focus are kept as handles and looked up now, as they may have
            // ended while the dialog ran.
            if (WINDOW* pa = dynamic_cast<WINDOW*>(m.find(prev_active)); pa && pa->alive() && pa != &w) {
                try {
                    m.activate(pa, !saved_in_focus);
                    if (Element* pf = m.find(prev_focus); !saved_in_focus && pf && pf->alive() && pf->enabled())
                        m.set_focus(pf);
                } catch (...) {
                    // Throwing while another exception is on its way would terminate the program,
                    // so in that case the second one is dropped.
                    if (std::uncaught_exceptions() == 0) throw;
                }
            }
        }
    } unwind{*this, w, h, disabled, prev_active, prev_focus, saved_in_focus, saved_requests};

    if (!w.visible()) w.show_window(w.show_state());
    activate(&w);
    // A handler may have ended the dialog while it was being shown or activated. The loop is not
    // entered then, since the call that ends it has already been made.
    if (find_handle(s_->modal_ended, h) == s_->modal_ended.end() && w.alive()) {
        // A stored text that opened the dialog waits for the user meanwhile.
        rt::StoredPause paused;
        s_->backend->run_modal(w);
    }
    // Raises what guarded kept back during the loop. Unwind then sees an exception on its way and
    // destroys a window that is still alive.
    rethrow_pending();
}

// Only marks the window and tells the backend to quit. The stack entry goes when run_modal
// unwinds, and a window that is not running modally is ignored.
void Model::end_modal(WINDOW& w) {
    Handle h = w.handle();
    if (find_handle(s_->modal_stack, h) == s_->modal_stack.end()) return;
    if (find_handle(s_->modal_ended, h) == s_->modal_ended.end()) s_->modal_ended.push_back(h);
    s_->backend->quit_modal(w);
}

// Turns false as soon as end_modal was called, even though the loop may still be unwinding.
bool Model::in_modal(const WINDOW& w) const {
    Handle h = w.handle();
    return h && std::find(s_->modal_stack.begin(), s_->modal_stack.end(), h) != s_->modal_stack.end() &&
           std::find(s_->modal_ended.begin(), s_->modal_ended.end(), h) == s_->modal_ended.end();
}

// The innermost modal window that is still alive. One that is ending counts until its run_modal
// has unwound, so input to other windows stays blocked that long.
WINDOW* Model::modal_top() const {
    for (auto it = s_->modal_stack.rbegin(); it != s_->modal_stack.rend(); ++it)
        if (WINDOW* w = dynamic_cast<WINDOW*>(find(*it)); w && w->alive()) return w;
    return nullptr;
}

int Model::modal_depth() const { return static_cast<int>(s_->modal_stack.size()); }

// ---- timers ----------------------------------------------------------------------

double Model::now() const { return s_->backend->now(); }

// A window has at most one timer, so a new one replaces the old. Zero or negative seconds just
// stop it.
void Model::set_timer(WINDOW& w, double seconds, bool one_shot) {
    kill_timer(w.handle());
    if (seconds <= 0 || !w.alive()) return;
    s_->timers.push_back(TimerRec{w.handle(), seconds, now() + seconds, one_shot, ++s_->timer_seq});
}

void Model::kill_timer(Handle w) {
    auto& t = s_->timers;
    t.erase(std::remove_if(t.begin(), t.end(), [w](const TimerRec& r) { return r.window == w; }), t.end());
}

// Answers -1 when no timer is running.
double Model::next_timer_due() const {
    double best = -1;
    for (const TimerRec& r : s_->timers)
        if (best < 0 || r.due < best) best = r.due;
    return best;
}

// Fires the single timer that is most overdue and returns false when none is due. It returns true
// even if the timer's window is gone.
bool Model::fire_due_timers() {
    double t = now();
    auto& timers = s_->timers;
    auto due = std::min_element(timers.begin(), timers.end(), [](const TimerRec& a, const TimerRec& b) {
        return a.due < b.due || (a.due == b.due && a.seq < b.seq);
    });
    if (due == timers.end() || due->due > t) return false;
    // Copied first, since erasing the record or a call from the handler makes the iterator
    // invalid.
    Handle h = due->window;
    if (due->one_shot) timers.erase(due);
    else {
        due->due += due->interval;
        // With an interval of 1, a due time of 10 and the clock at 15.5, the next due time would
        // be 11; it becomes 16.5 and the missed ticks are skipped.
        if (due->due <= t) due->due = t + due->interval;  // no burst after a long stall
        due->seq = ++s_->timer_seq;
    }
    // The record is brought up to date before this, because the handler may set or stop timers and
    // so change the list.
    if (Element* e = find(h)) guarded([&] { send(*e, WM_TIMER, 1, 0); });
    return true;
}

// ---- keyboard --------------------------------------------------------------------

bool Model::insert_mode() const { return s_->insert; }

void Model::set_insert_mode(bool on) { s_->insert = on; }

// Null until settings have been stored.
const PrinterSettings* Model::print_setup() const { return s_->print_setup ? &*s_->print_setup : nullptr; }

void Model::set_print_setup(const PrinterSettings& p) { s_->print_setup = p; }

// Reads the state as of the message being handled, not the keyboard as it is now. A held key has
// the high bit set, as in GetKeyState, and codes outside 0 to 255 count as not pressed.
int Model::key_state(int vk) const {
    if (vk < 0 || vk > 255) return 0;
    return s_->msg_keys[vk] ? 0x8000 : 0;
}

// ---- input -------------------------------------------------------------------------

namespace {

// An error message in a frame's status bar lasts until the user next presses
// a key or a mouse button (a grid's column captions, progress texts left
// behind); what the input then does may show a new one.
void user_acted(const std::vector<WINDOW*>& tops) {
    for (WINDOW* w : tops)
        if (SHELLWINDOW* s = dynamic_cast<SHELLWINDOW*>(w); s && s->status_bar && !s->status_bar->messages[kStatusError].empty()) {
            s->status_bar->messages[kStatusError].clear();
            model().backend().update_peer(*s, kChangeText);
        }
}

}  // namespace

// Turns a key from the backend into a queued message for the focused element, or for the active
// window when nothing has the focus. With neither, just the key state is recorded.
void Model::key_input(int vk, bool down, uint32_t ch) {
    // Modifier keys alone leave the error message standing.
    if (down && vk != VK_SHIFT && vk != VK_CONTROL && vk != VK_MENU) user_acted(top_windows());
    if (vk >= 0 && vk < 256) {
        s_->keys[vk] = down;
        if (vk == VK_SHIFT || vk == VK_CONTROL || vk == VK_MENU) {
            // Generic modifiers stand for both sides.
        }
    }
    Element* target = focus();
    if (!target) target = active_window();
    if (!target) {
        if (vk >= 0 && vk < 256) s_->msg_keys[vk] = down;
        return;
    }
    // The Alt key itself is not treated as a key pressed with Alt, so it arrives as an ordinary
    // key message.
    bool alt = s_->keys[VK_MENU] && vk != VK_MENU;
    uint32_t msg = down ? (alt || vk == VK_F10 ? WM_SYSKEYDOWN : WM_KEYDOWN) : (alt ? WM_SYSKEYUP : WM_KEYUP);
    intptr_t lp = down ? 1 : static_cast<intptr_t>(0xC0000001);
    {
        std::lock_guard lock(s_->qmutex);
        // Nothing waits before this key: its state holds from now on.
        if (s_->queue.empty() && vk >= 0 && vk < 256) s_->msg_keys[vk] = down;
        // The character travels with the key-down; process makes the character message from it
        // once the key was not used otherwise.
        s_->queue.push_back(Message{target->handle(), msg, static_cast<uintptr_t>(vk), lp, down ? ch : 0, true});
    }
    s_->backend->wake();
}

void Model::mouse_input(Element& target_in, Mouse kind, int button, Point pos) {
    if (kind == Mouse::Down) user_acted(top_windows());
    // A form frame or surface of a window that follows the mouse passes
    // the mouse on to the window.
    Element* to = &target_in;
    while ((dynamic_cast<FormSurface*>(to) || dynamic_cast<FormFrame*>(to)) && to->parent()) {
        WINDOW* w = to->owner_window();
        if (!w || !w->tracks_mouse()) break;
        const Point o = to->origin();
        // The point is moved into the parent's coordinates: (5, 5) in a surface at (10, 20)
        // becomes (15, 25).
        pos = {pos.x + o.x, pos.y + o.y};
        to = to->parent();
    }
    Element& target = *to;
    uint32_t msg = WM_MOUSEMOVE;
    switch (kind) {
        case Mouse::Down: msg = button == 2 ? WM_RBUTTONDOWN : button == 3 ? WM_MBUTTONDOWN : WM_LBUTTONDOWN; break;
        case Mouse::Up: msg = button == 2 ? WM_RBUTTONUP : button == 3 ? WM_MBUTTONUP : WM_LBUTTONUP; break;
        case Mouse::DoubleClick: msg = button == 2 ? WM_RBUTTONDBLCLK : WM_LBUTTONDBLCLK; break;
        case Mouse::Move: msg = WM_MOUSEMOVE; break;
    }
    // Positions arrive with y upwards and messages carry it downwards; make_event turns it back.
    int y = target.client_size().height - pos.y;
    intptr_t lp = static_cast<intptr_t>((pos.x & 0xFFFF) | ((y & 0xFFFF) << 16));
    // A press on the button inside an edit control is queued as a non-client press in place of the
    // ordinary one.
    if (EDIT* ed = dynamic_cast<EDIT*>(&target); ed && kind == Mouse::Down && button == 1 && ed->on_trailing_button(pos)) {
        std::lock_guard lock(s_->qmutex);
        s_->queue.push_back(Message{target.handle(), WM_NCLBUTTONDOWN, HT_EDITBUTTON, lp, 0, true});
        s_->backend->wake();
        return;
    }
    uintptr_t wp = 0;
    // Taken when the click arrives and stored in the message, so releasing the key before the
    // click is handled changes nothing.
    if (s_->keys[VK_SHIFT]) wp |= 4;
    if (s_->keys[VK_CONTROL]) wp |= 8;
    if (kind == Mouse::Down) wp |= button == 2 ? 2 : 1;
    {
        std::lock_guard lock(s_->qmutex);
        s_->queue.push_back(Message{target.handle(), msg, wp, lp, 0, true});
    }
    s_->backend->wake();
}

void Backend::pause(unsigned ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// Posted, so the window closes from the pump and not in the middle of the backend's call.
void Model::close_input(WINDOW& w) { post(w.handle(), WM_CLOSE, 0, 0); }

// The blocking is tested here because the command is posted without the input mark, and process
// would let it through.
bool Model::menu_input(WINDOW& w, int item_id) {
    // A menu or tool bar of a window under a modal one is out of reach, as
    // its keys and clicks are.
    if (!w.alive() || !takes_input(&w)) return false;
    post(w.handle(), WM_COMMAND, make_wparam(static_cast<uint32_t>(item_id), 0), 0);
    return true;
}

// The nearest element that accepts files takes the drop, starting with the target and going up
// through its parents. False means nobody took it.
bool Model::drop_files(Element& target, std::vector<std::string> files, Point pos) {
    Element* to = &target;
    while (to && !(to->exstyle() & WS_EX_ACCEPTFILES)) to = to->parent();
    if (!to || !to->alive() || files.empty() || !takes_input(to)) return false;
    if (to != &target) {
        // The point in the taker's client area (both y up).
        Point at = target.client_to_screen(pos), o = to->client_to_screen({0, 0});
        // Screen points have y downwards. With the drop at (300, 400) and the taker's lower left
        // corner at (100, 500), the result is (200, 100).
        pos = {at.x - o.x, o.y - at.y};
    }
    // A message holds only numbers, so the files wait in drops under this number until make_event
    // collects them. The entry is stored before the message is posted.
    uintptr_t n = ++s_->drop_seq;
    s_->drops[n] = ModelState::Drop{std::move(files), pos};
    post(to->handle(), WM_DROPFILES, n, 0);
    return true;
}

bool Model::link_input(Element& control, uint32_t mouse_msg, int start, int end) {
    RICHEDIT* r = dynamic_cast<RICHEDIT*>(&control);
    WINDOW* owner = r ? r->owner_window() : nullptr;
    if (!r || !r->alive() || !r->auto_url || !owner || !takes_input(r)) return false;
    for (auto [from, to] : r->links()) {
        // The given range has to lie inside one link, but the whole link is reported: 12 to 14
        // inside a link from 10 to 25 gives 10 to 25.
        if (start < from || end > to || end < start) continue;
        LinkNotify n;
        n.from = r->handle();
        n.id = r->control_id();
        n.code = EN_LINK;
        n.mouse_msg = mouse_msg;
        n.start = from;
        n.end = to;
        // Sent and not posted, because the structure lives on this stack. guarded treats errors of
        // the handler as pump does.
        guarded([&] { send(*owner, WM_NOTIFY, static_cast<uintptr_t>(n.id), reinterpret_cast<intptr_t>(&n)); });
        return true;
    }
    return false;
}

// Shows the menu, waits for the choice and returns the item's id, or 0 when nothing was chosen or
// shown.
int Model::track_popup_menu(Element& owner, const rt::Value& menu, Point screen_at) {
    MENU* m = menu.is_object() ? dynamic_cast<MENU*>(menu.object_value()) : nullptr;
    if (!m || !owner.alive()) return 0;
    // A menu made from a template opens with its first pop-up: that is
    // what is shown.
    const std::vector<MenuItem>& bar = m->items();
    const std::vector<MenuItem>& items = !bar.empty() && bar.front().popup ? bar.front().items : bar;
    if (items.empty()) return 0;
    // The wait may run handlers that let go of the owner or the menu, while items still refers to
    // the menu's own list.
    rt::Ref<Element> keep(&owner);
    rt::Value hold = menu;
    int id = s_->backend->track_popup_menu(owner, items, screen_at);
    if (id == 0 || !owner.alive()) return 0;
    // Stored before the command is handled, since make_event looks here for items found in neither
    // the window's menu nor its context menu. The next pop-up for the same owner replaces it.
    s_->popups[owner.handle()] = menu;
    // Posted, so the command runs after the caller has returned.
    post(owner.handle(), WM_COMMAND, make_wparam(static_cast<uint32_t>(id), 0), 0);
    return id;
}

// Looks for a menu from the element upwards and shows the first one found. It returns true even
// when the user chooses nothing, because the request has been answered.
bool Model::show_context_menu(Element& e, intptr_t lparam) {
    for (Element* at = &e; at; at = at->parent()) {
        rt::Value menu;
        Element* owner = nullptr;
        if (CONTROL* c = dynamic_cast<CONTROL*>(at)) {
            menu = c->context_menu_slot();
            // A menu set on a control reports its commands to the window that owns the control.
            owner = c->owner_window();
        } else if (WINDOW* w = dynamic_cast<WINDOW*>(at)) {
            menu = w->context_menu();
            owner = w;
        }
        if (!owner || !menu.is_object() || !dynamic_cast<MENU*>(menu.object_value())) continue;
        // An lparam of -1 means the request came from the keyboard and has no pointer position, so
        // the menu opens at the element's top-left corner.
        Point p = lparam == -1
                      ? e.client_to_screen({0, e.client_size().height})
                      : Point{static_cast<int16_t>(lparam & 0xFFFF), static_cast<int16_t>((lparam >> 16) & 0xFFFF)};
        track_popup_menu(*owner, menu, p);
        return true;
    }
    return false;
}

}  // namespace gui
