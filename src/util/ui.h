// What the general utilities and the application core ask of the windows:
// message boxes, the Yes/No, OK/Cancel and Retry/Cancel questions, the
// logging error box, the main window's status text, the multi-selection
// list, the progress windows of long runs (one bar, or two) and the
// password prompt. This is the one way in which the layers below the
// window framework reach the user.
//
// The window framework installs its implementation at start-up (ui/boxes.h
// WindowUi, with the program's box and dialog classes). Until one is
// installed the default writes boxes to the standard error stream and
// answers every question with No / Cancel, so nothing waits for a window
// that is not there. Tests install a Ui of their own that records and
// answers.
#pragma once

#include <functional>
#include <string>

#include "platform/runtime/value.h"

namespace util {

// A progress window as the long run sees it.
class Progress {
public:
    virtual ~Progress() = default;
    // Moves the bar to done / total (unless no_bar) and shows the text.
    virtual void update(long done, long total, const std::string& text, bool no_bar) = 0;
    // The same with the step's title and a second line under it, the
    // subtitle (what the step has in hand). A window without that line
    // shows the title alone.
    virtual void update_titled(long done, long total, const std::string& title, const std::string& subtitle) {
        (void)subtitle;
        update(done, total, title, false);
    }
    // Moves the bar of the whole job to step done of total and shows the
    // step's text, in the window with two bars (run_steps_progress); the
    // one-bar window has no such bar and shows nothing of it.
    virtual void main_update(long done, long total, const std::string& text) {
        (void)done;
        (void)total;
        (void)text;
    }
    // FALSE once the user pressed Quit and confirmed.
    virtual bool ok() = 0;
    // The window that owns the run's message boxes (NIL when none).
    virtual rt::Value window() = 0;
};

// Which of two passwords a password prompt matched.
enum class PasswordMatch { None, First, Second };

class Ui {
public:
    virtual ~Ui() = default;

    // An error box captioned "Error".
    virtual void error_box(const rt::Value& owner, const std::string& text);
    virtual void info_box(const rt::Value& owner, const std::string& caption, const std::string& text);
    virtual void warning_box(const rt::Value& owner, const std::string& caption, const std::string& text);
    // A Yes/No question: TRUE for Yes; with esc_yes Esc answers Yes.
    virtual bool yes_no_box(const rt::Value& owner, const std::string& caption, const std::string& text,
                            bool esc_yes = false);
    // An OK/Cancel question: TRUE for OK; with esc_ok Esc answers OK.
    virtual bool ok_cancel_box(const rt::Value& owner, const std::string& caption, const std::string& text,
                               bool esc_ok = false);
    // A Retry/Cancel question: TRUE for Retry.
    virtual bool retry_cancel_box(const rt::Value& owner, const std::string& caption, const std::string& text);
    // Appends the text to the error log (append_error_log), then shows it
    // as an error box captioned "Mrwl Log Error".
    virtual void log_error_box(const rt::Value& owner, const std::string& text);
    // The main window's status-bar message; an empty text clears it.
    virtual void status_text(const std::string& text);
    // One check line per choice (element 1 of each row of choices), ticked
    // by element 2 of the matching row of rows; on OK (TRUE) element 2 of
    // every row holds its tick. lines and width size the list.
    virtual bool select_rows(const rt::Value& owner, const rt::Array& choices, const rt::Array& rows,
                             const std::string& caption, int lines, int width);
    // The same list with the dialog's top-left corner at origin (a point;
    // NIL leaves the dialog where it puts itself). By default the place is
    // not used and select_rows answers.
    virtual bool select_rows_at(const rt::Value& owner, const rt::Array& choices, const rt::Array& rows,
                                const std::string& caption, const rt::Value& origin, int lines, int width);
    // Shows a progress window with the caption, runs the work with it and
    // closes it when the work returns. The Quit button is offered only
    // when quit_allowed.
    virtual void run_progress(const rt::Value& owner, const std::string& caption, bool quit_allowed,
                              const std::function<void(Progress&)>& work);
    // The same with two bars: one for the whole job (Progress::main_update)
    // above the one for the step in hand (Progress::update). By default
    // the one-bar window of run_progress.
    virtual void run_steps_progress(const rt::Value& owner, const std::string& caption, bool quit_allowed,
                                    const std::function<void(Progress&)>& work);
    // Asks for a password that the caller knows (two are acceptable); the
    // caption replaces the prompt's own when not empty.
    virtual PasswordMatch ask_password(const rt::Value& owner, const std::string& first, const std::string& second,
                                       const std::string& caption);
    // The waits between lock and append tries.
    virtual void sleep_ms(unsigned ms);
    // Width and height of the screen in pixels.
    virtual int screen_width();
    virtual int screen_height();
};

// The Ui in use, and the installation of another (null: back to the default).
Ui& ui();
Ui* set_ui(Ui* u);

// Installs a Ui for a scope.
class UiScope {
public:
    explicit UiScope(Ui& u) : prev_(set_ui(&u)) {}
    ~UiScope() { set_ui(prev_); }
    UiScope(const UiScope&) = delete;
    UiScope& operator=(const UiScope&) = delete;

private:
    Ui* prev_;
};

// Appends one line to the error log "MRWLERR.LOG" in the default folder:
// the text, a blank, today's date, a blank and the time (hh:mm:ss), CR LF.
// Nothing when the runtime's error-log switch is off or the file is not
// there (the program-wide error handler creates it; this never does).
void append_error_log(const std::string& text);

}  // namespace util
