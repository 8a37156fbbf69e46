/*
 * Supplies the behaviour of the program's boxes, questions, lists and progress runs when no window
 * system is installed: text goes to stderr and each question gets its declining answer. Callers
 * reach it through ui(), which picks the Ui installed by set_ui or else a built-in one. While a
 * stored text is being evaluated, ui() puts a per-thread wrapper in front of that choice, which
 * refuses whatever would open a window and passes the rest on. The error log is written here too,
 * if the settings ask for it.
 */
#include "util/ui.h"

#include <cstdio>

#include "platform/os/file.h"
#include "platform/os/process.h"
#include "platform/runtime/date.h"
#include "platform/runtime/files.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/stored.h"

namespace util {

namespace {

Ui& default_ui() {
    static Ui u;
    return u;
}

// Returns the pointer by reference so that set_ui can assign through it. Null means that
// default_ui() serves. The object is not owned: whoever installs it must keep it alive until it is
// replaced.
Ui*& installed() {
    static Ui* u = nullptr;
    return u;
}

// A non-null answer is the reply given on the user's behalf and is added in brackets, as in
// "Delete: Are you sure? [No]".
void to_stderr(const std::string& caption, const std::string& text, const char* answer = nullptr) {
    if (answer)
        std::fprintf(stderr, "%s: %s [%s]\n", caption.c_str(), text.c_str(), answer);
    else
        std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
}

// Without a window: the work runs with nobody watching and no Quit.
class SilentProgress : public Progress {
public:
    void update(long, long, const std::string&, bool) override {}
    // Always true, so work that polls it for a Quit runs to its end.
    bool ok() override { return true; }
    rt::Value window() override { return rt::Value(); }
};

// What a stored text evaluated on this thread asks of the windows
// (rt::refuse_stored_window): a box, a question, a list or a password
// prompt is refused, the run's error naming it and its text; a long
// routine's work runs without its progress window; the status text, the
// waits and the screen's size are the Ui's in use (and so is all of it
// once no stored text is evaluated any more).
class StoredTextUi final : public Ui {
public:
    // Null until ui() sets it, which it does before handing the wrapper out; the methods use it
    // without a check.
    Ui* in_use = nullptr;

    // The forwarding line is reached only if refuse returns. It matters to a caller that kept the
    // reference from ui() after the evaluation ended; the other refusing methods follow the same
    // pattern.
    void error_box(const rt::Value& owner, const std::string& text) override {
        refuse("The error box", text);
        in_use->error_box(owner, text);
    }
    void info_box(const rt::Value& owner, const std::string& caption, const std::string& text) override {
        refuse("The box " + quoted(caption), text);
        in_use->info_box(owner, caption, text);
    }
    void warning_box(const rt::Value& owner, const std::string& caption, const std::string& text) override {
        refuse("The warning box " + quoted(caption), text);
        in_use->warning_box(owner, caption, text);
    }
    bool yes_no_box(const rt::Value& owner, const std::string& caption, const std::string& text,
                    bool esc_yes) override {
        refuse("The question " + quoted(caption), text);
        return in_use->yes_no_box(owner, caption, text, esc_yes);
    }
    bool ok_cancel_box(const rt::Value& owner, const std::string& caption, const std::string& text,
                       bool esc_ok) override {
        refuse("The question " + quoted(caption), text);
        return in_use->ok_cancel_box(owner, caption, text, esc_ok);
    }
    bool retry_cancel_box(const rt::Value& owner, const std::string& caption, const std::string& text) override {
        refuse("The question " + quoted(caption), text);
        return in_use->retry_cancel_box(owner, caption, text);
    }
    void log_error_box(const rt::Value& owner, const std::string& text) override {
        refuse("The error box", text);
        in_use->log_error_box(owner, text);
    }
    void status_text(const std::string& text) override { in_use->status_text(text); }
    bool select_rows(const rt::Value& owner, const rt::Array& choices, const rt::Array& rows,
                     const std::string& caption, int lines, int width) override {
        refuse("The list " + quoted(caption), {});
        return in_use->select_rows(owner, choices, rows, caption, lines, width);
    }
    bool select_rows_at(const rt::Value& owner, const rt::Array& choices, const rt::Array& rows,
                        const std::string& caption, const rt::Value& origin, int lines, int width) override {
        refuse("The list " + quoted(caption), {});
        return in_use->select_rows_at(owner, choices, rows, caption, origin, lines, width);
    }
    void run_progress(const rt::Value& owner, const std::string& caption, bool quit_allowed,
                      const std::function<void(Progress&)>& work) override {
        // The state is asked again at the time of the call, since the reference may have been
        // obtained during an evaluation that is now over; then the real progress window is used.
        if (!rt::stored_window_refused()) return in_use->run_progress(owner, caption, quit_allowed, work);
        SilentProgress p;
        work(p);
    }
    void run_steps_progress(const rt::Value& owner, const std::string& caption, bool quit_allowed,
                            const std::function<void(Progress&)>& work) override {
        if (!rt::stored_window_refused()) return in_use->run_steps_progress(owner, caption, quit_allowed, work);
        SilentProgress p;
        work(p);
    }
    PasswordMatch ask_password(const rt::Value& owner, const std::string& first, const std::string& second,
                               const std::string& caption) override {
        // An empty caption is named by the same default title that Ui::ask_password prints.
        refuse("The password prompt " + quoted(caption.empty() ? std::string("Enter PassWord") : caption), {});
        return in_use->ask_password(owner, first, second, caption);
    }
    void sleep_ms(unsigned ms) override { in_use->sleep_ms(ms); }
    int screen_width() override { return in_use->screen_width(); }
    int screen_height() override { return in_use->screen_height(); }

private:
    static std::string quoted(const std::string& s) { return "\"" + s + "\""; }
    // Builds the name shown in the error: a box captioned Stock with the text Saved gives: The box
    // "Stock" "Saved". Lists and password prompts pass no text, and the second quoted part is left
    // out.
    static void refuse(const std::string& what, const std::string& text) {
        rt::refuse_stored_window(rt::Symbol(), text.empty() ? what : what + " " + quoted(text));
    }
};

}  // namespace

void Ui::error_box(const rt::Value&, const std::string& text) { to_stderr("Error", text); }

void Ui::info_box(const rt::Value&, const std::string& caption, const std::string& text) { to_stderr(caption, text); }

void Ui::warning_box(const rt::Value&, const std::string& caption, const std::string& text) {
    to_stderr(caption, text);
}

// The last argument, the answer for Esc, has no effect here: the reply is No even when esc_yes is
// true.
bool Ui::yes_no_box(const rt::Value&, const std::string& caption, const std::string& text, bool) {
    to_stderr(caption, text, "No");
    return false;
}

bool Ui::ok_cancel_box(const rt::Value&, const std::string& caption, const std::string& text, bool) {
    to_stderr(caption, text, "Cancel");
    return false;
}

bool Ui::retry_cancel_box(const rt::Value&, const std::string& caption, const std::string& text) {
    to_stderr(caption, text, "Cancel");
    return false;
}

// The log entry comes first and depends on the error_log setting; the line on stderr is written
// regardless.
void Ui::log_error_box(const rt::Value&, const std::string& text) {
    append_error_log(text);
    to_stderr("Mrwl Log Error", text);
}

void Ui::status_text(const std::string&) {}

// Returns false with choices and rows untouched, as if the list had been left without a selection.
bool Ui::select_rows(const rt::Value&, const rt::Array&, const rt::Array&, const std::string& caption, int, int) {
    to_stderr(caption, "selection", "Exit");
    return false;
}

// Drops the origin and goes through the virtual select_rows, so a derived Ui that overrides only
// that one handles both kinds of list.
bool Ui::select_rows_at(const rt::Value& owner, const rt::Array& choices, const rt::Array& rows,
                        const std::string& caption, const rt::Value&, int lines, int width) {
    return select_rows(owner, choices, rows, caption, lines, width);
}

// The work runs on the caller's thread and is finished on return; an exception it throws passes
// straight to the caller.
void Ui::run_progress(const rt::Value&, const std::string&, bool, const std::function<void(Progress&)>& work) {
    SilentProgress p;
    work(p);
}

// Calls the virtual run_progress, so overriding that alone changes both kinds of run.
void Ui::run_steps_progress(const rt::Value& owner, const std::string& caption, bool quit_allowed,
                            const std::function<void(Progress&)>& work) {
    run_progress(owner, caption, quit_allowed, work);
}

PasswordMatch Ui::ask_password(const rt::Value&, const std::string&, const std::string&, const std::string& caption) {
    to_stderr(caption.empty() ? std::string("Enter PassWord") : caption, "password", "Quit");
    return PasswordMatch::None;
}

void Ui::sleep_ms(unsigned ms) { os::sleep_ms(ms); }

int Ui::screen_width() { return 800; }
int Ui::screen_height() { return 600; }

Ui& ui() {
    Ui* u = installed();
    Ui& in_use = u ? *u : default_ui();
    if (rt::stored_window_refused()) [[unlikely]] {
        // One wrapper per thread, so that threads evaluating stored texts do not overwrite each
        // other's in_use. It is set again on each call because set_ui may have changed the choice
        // since the last one.
        thread_local StoredTextUi stored;
        stored.in_use = &in_use;
        return stored;
    }
    return in_use;
}

// The result may be null, when nothing was installed; passing it back to set_ui later restores
// that state.
Ui* set_ui(Ui* u) {
    Ui* prev = installed();
    installed() = u;
    return prev;
}

void append_error_log(const std::string& text) {
    if (!rt::settings().error_log) return;
    os::File f;
    // A log that cannot be opened is skipped silently, so reporting an error does not itself fail
    // here.
    if (!f.open(rt::name_in_default("MRWLERR.LOG"), os::Access::Append)) return;
    // One line per entry: the text, the date and the time, separated by spaces and ended by CR LF.
    std::string line = text + " " + rt::dtoc(rt::today()) + " " + rt::time_of_day() + "\r\n";
    f.write(line.data(), line.size());
    f.close();
}

}  // namespace util
