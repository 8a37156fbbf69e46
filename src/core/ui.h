// What the application core asks of the windows: message boxes, the Yes/No
// and Retry/Cancel questions, the logging error box, the main window's status
// text, the file-selection list and the progress window of maintenance runs.
//
// The window framework supplies these by registering the classes of those
// names (TBERRORBOX, TBINFOBOX, TBWARNINGBOX, TBYESNOBOX, TBRETRYCANCELBOX,
// TBLOGERRORBOX, SELECTIONWINDOW, SCROLLBARPROCESS) and the main window's
// STATUSMESSAGE; the default Ui finds them by symbol. Until they exist the
// default writes boxes to the standard error stream and answers every
// question with No / Cancel, so nothing waits for a window that is not
// there. Tests install a Ui of their own that records and answers.
#pragma once

#include <functional>
#include <string>

#include "platform/runtime/value.h"

namespace core {

// The progress window of a maintenance run, as the run sees it.
class Progress {
public:
    virtual ~Progress() = default;
    // UPDATEVALUE(done, total, text, no bar): moves the bar (unless no_bar)
    // and shows the text.
    virtual void update(long done, long total, const std::string& text, bool no_bar) = 0;
    // ISOK: FALSE once the user pressed Quit and confirmed.
    virtual bool ok() = 0;
    // The window object that owns the run's message boxes (NIL when none).
    virtual rt::Value window() = 0;
};

class Ui {
public:
    virtual ~Ui() = default;

    // TBERRORBOX(owner, text): captioned "Error".
    virtual void error_box(const rt::Value& owner, const std::string& text);
    // TBINFOBOX(owner, caption, text).
    virtual void info_box(const rt::Value& owner, const std::string& caption, const std::string& text);
    // TBWARNINGBOX(owner, caption, text).
    virtual void warning_box(const rt::Value& owner, const std::string& caption, const std::string& text);
    // TBYESNOBOX(owner, caption, text, Esc means Yes): TRUE for Yes.
    virtual bool yes_no_box(const rt::Value& owner, const std::string& caption, const std::string& text,
                            bool esc_yes = false);
    // TBRETRYCANCELBOX(owner, caption, text): TRUE for Retry.
    virtual bool retry_cancel_box(const rt::Value& owner, const std::string& caption, const std::string& text);
    // TBLOGERRORBOX(owner, text): appends the text to the error log (when
    // the runtime's error-log switch is on), then shows it as an error box.
    virtual void log_error_box(const rt::Value& owner, const std::string& text);
    // The main window's status-bar message (STATUSMESSAGE with kind 1); an
    // empty text clears it.
    virtual void status_text(const std::string& text);
    // SELECTIONWINDOW: one check line per choice, ticked by element 2 of the
    // matching row; on OK (TRUE) element 2 of every row holds its tick.
    virtual bool select_rows(const rt::Value& owner, const rt::Array& choices, const rt::Array& rows,
                             const std::string& caption, int lines, int width);
    // SCROLLBARPROCESS: shows a progress window with the caption, runs the
    // work with it and closes it when the work returns. The Quit button is
    // offered only when quit_allowed.
    virtual void run_progress(const rt::Value& owner, const std::string& caption, bool quit_allowed,
                              const std::function<void(Progress&)>& work);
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
// the text, a blank, today's date, a blank and the time. Nothing when the
// runtime's error-log switch is off.
void append_error_log(const std::string& text);

}  // namespace core
