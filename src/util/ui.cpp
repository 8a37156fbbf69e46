#include "util/ui.h"

#include <cstdio>

#include "platform/os/file.h"
#include "platform/os/process.h"
#include "platform/runtime/date.h"
#include "platform/runtime/files.h"
#include "platform/runtime/settings.h"

namespace util {

namespace {

Ui& default_ui() {
    static Ui u;
    return u;
}

Ui*& installed() {
    static Ui* u = nullptr;
    return u;
}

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
    bool ok() override { return true; }
    rt::Value window() override { return rt::Value(); }
};

}  // namespace

void Ui::error_box(const rt::Value&, const std::string& text) { to_stderr("Error", text); }

void Ui::info_box(const rt::Value&, const std::string& caption, const std::string& text) { to_stderr(caption, text); }

void Ui::warning_box(const rt::Value&, const std::string& caption, const std::string& text) {
    to_stderr(caption, text);
}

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

void Ui::log_error_box(const rt::Value&, const std::string& text) {
    append_error_log(text);
    to_stderr("Mrwl Log Error", text);
}

void Ui::status_text(const std::string&) {}

bool Ui::select_rows(const rt::Value&, const rt::Array&, const rt::Array&, const std::string& caption, int, int) {
    to_stderr(caption, "selection", "Exit");
    return false;
}

bool Ui::select_rows_at(const rt::Value& owner, const rt::Array& choices, const rt::Array& rows,
                        const std::string& caption, const rt::Value&, int lines, int width) {
    return select_rows(owner, choices, rows, caption, lines, width);
}

void Ui::run_progress(const rt::Value&, const std::string&, bool, const std::function<void(Progress&)>& work) {
    SilentProgress p;
    work(p);
}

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
    return u ? *u : default_ui();
}

Ui* set_ui(Ui* u) {
    Ui* prev = installed();
    installed() = u;
    return prev;
}

void append_error_log(const std::string& text) {
    if (!rt::settings().error_log) return;
    os::File f;
    if (!f.open(rt::name_in_default("MRWLERR.LOG"), os::Access::Append)) return;
    std::string line = text + " " + rt::dtoc(rt::today()) + " " + rt::time_of_day() + "\r\n";
    f.write(line.data(), line.size());
    f.close();
}

}  // namespace util
