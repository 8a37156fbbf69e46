/*
 * Carries out the util::Ui calls by creating a dialog object from its class symbol, sending it
 * SHOW and turning what comes back into a plain C++ answer. The question boxes reduce SHOW's value
 * to true or false, while the password prompt reads its result from the dialog afterwards. Long
 * work goes through run_in, which passes SHOW a block; the block wraps the window it is given in a
 * WindowProgress, and the caller's work reports through that. Every dialog gets its owner through
 * box_owner, so a value that is no object becomes NIL.
 */
#include "ui/boxes.h"

#include <vector>

#include "platform/gui/backend.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/winconst.h"
#include "platform/gui/window.h"
#include "platform/runtime/block.h"
#include "platform/runtime/object.h"
#include "ui/classdef.h"
#include "ui/dialogs/names.cls.h"
#include "ui/dialogs/password.names.h"
#include "ui/dialogs/progress.names.h"
#include "util/context.h"

namespace ui {

namespace {

// The owner of a box: the object given, else nobody.
rt::Value box_owner(const rt::Value& owner) { return owner.is_object() ? owner : rt::Value(); }

// A box of the program's classes, shown; its answer.
rt::Value show(rt::Symbol cls, rt::Args args) {
    // The local reference holds the box until SHOW has returned. The answer is handed on
    // unconverted: the question boxes apply is_true to it, the plain message boxes drop it.
    rt::Ref<rt::Object> box = rt::create(cls, args);
    return rt::send(*box, gui::msg::SHOW());
}

// The progress window of the framework as a run sees it.
class WindowProgress : public util::Progress {
public:
    WindowProgress(rt::Value win, bool two_bars) : win_(std::move(win)), two_bars_(two_bars) {}
    void update(long done, long total, const std::string& text, bool no_bar) override {
        rt::send(win_, names::ui::MULTISCROLLBARWINDOW::Msg::UPDATEVALUE(),
                 {rt::Value(static_cast<int64_t>(done)), rt::Value(static_cast<int64_t>(total)), rt::Value(text),
                  rt::Value(no_bar)});
    }
    // The subtitle is the window's second line of the step.
    void update_titled(long done, long total, const std::string& title, const std::string& subtitle) override {
        // The arguments go by position: false stands in the no_bar place and a NIL fills the
        // fifth, so that the subtitle arrives as the sixth.
        rt::send(win_, names::ui::MULTISCROLLBARWINDOW::Msg::UPDATEVALUE(),
                 {rt::Value(static_cast<int64_t>(done)), rt::Value(static_cast<int64_t>(total)), rt::Value(title),
                  rt::Value(false), rt::Value(), rt::Value(subtitle)});
    }
    void main_update(long done, long total, const std::string& text) override {
        // With one bar the call does nothing, so work that reports main steps can also run under
        // run_progress; its update calls still reach the window.
        if (!two_bars_) return;
        rt::send(win_, names::ui::MULTISCROLLBARWINDOW::Msg::UPDATEMAINVALUE(),
                 {rt::Value(static_cast<int64_t>(done)), rt::Value(static_cast<int64_t>(total)), rt::Value(text),
                  rt::Value(false)});
    }
    // Asked of the window on each call and not kept here, so work has to call it again to learn of
    // a change.
    bool ok() override { return rt::is_true(rt::access(win_, names::ui::SCROLLBARPROCESS::Msg::ISOK())); }
    rt::Value window() override { return win_; }

private:
    rt::Value win_;
    bool two_bars_;
};

// While a box tells what a run found, the run's progress windows are out
// of sight: a bar stopped short of its end is no news behind the result.
class ProgressAside {
public:
    ProgressAside() {
        // Only windows visible now are collected. One that was already hidden stays out of the
        // list, and the destructor does not bring it up by mistake.
        for (gui::WINDOW* w : gui::model().top_windows())
            if (w->alive() && w->visible() && rt::is_instance_of(*w, names::ui_dialogs::cls::SCROLLBARPROCESS())) {
                // A reference, not a bare pointer, since the destructor still calls alive() on the
                // window after the box has closed.
                hidden_.emplace_back(w);
                w->set_visible(false);
            }
    }
    // A window destroyed while the box stood is passed over; the others reappear in the order they
    // were hidden.
    ~ProgressAside() {
        for (auto& w : hidden_)
            if (w->alive()) w->set_visible(true);
    }
    // A copy would hold the same windows and show them again at its own end, possibly with the box
    // still open.
    ProgressAside(const ProgressAside&) = delete;
    ProgressAside& operator=(const ProgressAside&) = delete;

private:
    std::vector<rt::Ref<gui::WINDOW>> hidden_;
};

// A progress window of the class given, shown around the work.
void run_in(rt::Symbol cls, bool two_bars, const rt::Value& owner, const std::string& caption, bool quit_allowed,
            const std::function<void(util::Progress&)>& work) {
    rt::Value win(rt::create(cls, {box_owner(owner)}));
    rt::assign(win, gui::msg::CAPTION(), rt::Value(caption));
    // The block keeps work by reference, so it may run only while run_in is still active. Its
    // first argument is the window that the progress object reports to.
    rt::Ref<rt::Block> block = rt::make_block(
        [&work, two_bars](rt::Args a) {
            WindowProgress p(a[0], two_bars);
            work(p);
            return rt::Value(true);
        },
        {}, 5);
    // SHOW reads its arguments by position: the block is the second and quit_allowed the seventh,
    // with NIL holding the places between.
    rt::send(
        win, gui::msg::SHOW(),
        {rt::Value(), rt::Value(block), rt::Value(), rt::Value(), rt::Value(), rt::Value(), rt::Value(quit_allowed)});
}

}  // namespace


void WindowUi::error_box(const rt::Value& owner, const std::string& text) {
    show(names::ui_dialogs::cls::TBERRORBOX(), {box_owner(owner), rt::Value(text)});
}

void WindowUi::info_box(const rt::Value& owner, const std::string& caption, const std::string& text) {
    // Must stand before show: the windows are hidden first and come back when the function is
    // left, after the box has answered or if an exception passes through.
    ProgressAside aside;
    show(names::ui_dialogs::cls::TBINFOBOX(), {box_owner(owner), rt::Value(caption), rt::Value(text)});
}

void WindowUi::warning_box(const rt::Value& owner, const std::string& caption, const std::string& text) {
    show(names::ui_dialogs::cls::TBWARNINGBOX(), {box_owner(owner), rt::Value(caption), rt::Value(text)});
}

bool WindowUi::yes_no_box(const rt::Value& owner, const std::string& caption, const std::string& text, bool esc_yes) {
    return rt::is_true(show(names::ui_dialogs::cls::TBYESNOBOX(),
                            {box_owner(owner), rt::Value(caption), rt::Value(text), rt::Value(esc_yes)}));
}

bool WindowUi::ok_cancel_box(const rt::Value& owner, const std::string& caption, const std::string& text, bool esc_ok) {
    return rt::is_true(show(names::ui_dialogs::cls::TBOKCANCELBOX(),
                            {box_owner(owner), rt::Value(caption), rt::Value(text), rt::Value(esc_ok)}));
}

bool WindowUi::retry_cancel_box(const rt::Value& owner, const std::string& caption, const std::string& text) {
    return rt::is_true(
        show(names::ui_dialogs::cls::TBRETRYCANCELBOX(), {box_owner(owner), rt::Value(caption), rt::Value(text)}));
}

void WindowUi::log_error_box(const rt::Value& owner, const std::string& text) {
    // The box's creation writes the log line.
    show(names::ui_dialogs::cls::TBLOGERRORBOX(), {box_owner(owner), rt::Value(text)});
}

void WindowUi::status_text(const std::string& text) {
    rt::try_send(GOMAINWINDOW, gui::msg::STATUSMESSAGE(), {rt::Value(text), rt::Value(1)});
}

bool WindowUi::select_rows(const rt::Value& owner, const rt::Array& choices, const rt::Array& rows,
                           const std::string& caption, int lines, int width) {
    // The NIL origin means that the caller names no position; all else is the same path.
    return select_rows_at(owner, choices, rows, caption, rt::Value(), lines, width);
}

bool WindowUi::select_rows_at(const rt::Value& owner, const rt::Array& choices, const rt::Array& rows,
                              const std::string& caption, const rt::Value& origin, int lines, int width) {
    rt::Ref<rt::Object> win = rt::create(names::ui_dialogs::cls::SELECTIONWINDOW(), {box_owner(owner)});
    // Only the truth of SHOW's answer is returned; no list of picks is read from the window here.
    return rt::is_true(rt::send(*win, gui::msg::SHOW(),
                                {rt::Value(), rt::Value(choices), rt::Value(rows), rt::Value(caption), origin,
                                 rt::Value(lines), rt::Value(width)}));
}

void WindowUi::run_progress(const rt::Value& owner, const std::string& caption, bool quit_allowed,
                            const std::function<void(util::Progress&)>& work) {
    run_in(names::ui_dialogs::cls::SCROLLBARPROCESS(), false, owner, caption, quit_allowed, work);
}

void WindowUi::run_steps_progress(const rt::Value& owner, const std::string& caption, bool quit_allowed,
                                  const std::function<void(util::Progress&)>& work) {
    // The flag has to go with the class: true lets main_update send UPDATEMAINVALUE, which
    // run_progress suppresses for its single-bar window.
    run_in(names::ui_dialogs::cls::MULTISCROLLBARWINDOW(), true, owner, caption, quit_allowed, work);
}

util::PasswordMatch WindowUi::ask_password(const rt::Value& owner, const std::string& first, const std::string& second,
                                           const std::string& caption) {
    rt::Value d(rt::create(names::ui_dialogs::cls::PASSWORDDIALOG(),
                           {box_owner(owner), rt::Value(rt::Array{rt::Value(first), rt::Value(second)})}));
    // An empty caption is not assigned, so the dialog keeps the title it has.
    if (!caption.empty()) rt::assign(d, gui::msg::CAPTION(), rt::Value(caption));
    rt::send(d, gui::msg::SHOW(), {rt::Value(3)});
    // Read after SHOW, with d still holding the dialog. The first password is tested first, so
    // First wins if both flags are true, and neither gives None.
    if (rt::is_true(rt::access(d, names::ui::PASSWORDDIALOG::Msg::PASSWORD1OK()))) return util::PasswordMatch::First;
    if (rt::is_true(rt::access(d, names::ui::PASSWORDDIALOG::Msg::PASSWORD2OK()))) return util::PasswordMatch::Second;
    return util::PasswordMatch::None;
}

void WindowUi::sleep_ms(unsigned ms) { gui::model().backend().pause(ms); }

int WindowUi::screen_width() { return gui::model().backend().screen_size().width; }
int WindowUi::screen_height() { return gui::model().backend().screen_size().height; }

// ui_ is declared before scope_, so it exists when the scope takes it and outlives the scope on
// destruction; swapping the members would break both.
WindowBoxes::WindowBoxes() : scope_(ui_) {}

WindowBoxes::~WindowBoxes() = default;

}  // namespace ui
