/*
 * Puts message boxes, questions, the status line, progress windows and the error log behind one
 * replaceable object. Callers reach it through ui(), which hands back the instance given to
 * set_ui, or a built-in default while none is installed. The question, selection and progress
 * windows are looked up by class name at run time; where the class is not registered, a question
 * gets its refusing answer and progress work runs without a window.
 */
#include "core/ui.h"

#include <cstdio>
#include <optional>

#include "platform/os/file.h"
#include "platform/os/process.h"
#include "platform/runtime/block.h"
#include "platform/runtime/date.h"
#include "platform/runtime/files.h"
#include "platform/runtime/object.h"
#include "platform/runtime/settings.h"
#include "util/context.h"

namespace core {

namespace {

Ui& default_ui() {
    static Ui u;
    return u;
}

// Hands out the pointer itself by reference, so that set_ui can assign through it. Nothing here
// deletes the object: whoever installs one keeps it alive until it is replaced.
Ui*& installed() {
    static Ui* u = nullptr;
    return u;
}

// A question box made from its class when the window framework registered
// it; nullopt when it did not.
std::optional<bool> ask_by_class(const char* cls, rt::Args args) {
    rt::Symbol c(cls);
    if (!rt::is_class(c)) return std::nullopt;
    rt::Ref<rt::Object> box = rt::create(c, args);
    return rt::is_true(rt::send(*box, "SHOW"_sym));
}

// Leaves a trace on stderr of a question nobody was shown, with the answer taken for it.
void unanswered(const std::string& caption, const std::string& text, const char* answer) {
    std::fprintf(stderr, "%s: %s [%s]\n", caption.c_str(), text.c_str(), answer);
}

// The progress window of the window framework seen through Progress.
class ClassProgress : public Progress {
public:
    explicit ClassProgress(rt::Value win) : win_(std::move(win)) {}
    void update(long done, long total, const std::string& text, bool no_bar) override {
        rt::send(win_, "UPDATEVALUE"_sym,
                 {rt::Value(static_cast<int64_t>(done)), rt::Value(static_cast<int64_t>(total)), rt::Value(text),
                  rt::Value(no_bar)});
    }
    // Read from the window at each call, not cached: long work has to ask again to notice a
    // change.
    bool ok() override { return rt::is_true(rt::access(win_, "ISOK"_sym)); }
    rt::Value window() override { return win_; }

private:
    rt::Value win_;
};

// Without a window: the work runs with nobody watching and no Quit.
class SilentProgress : public Progress {
public:
    void update(long, long, const std::string&, bool) override {}
    bool ok() override { return true; }
    rt::Value window() override { return GOMAINWINDOW; }
};

}  // namespace

void Ui::error_box(const rt::Value& owner, const std::string& text) {
    util::show_box(util::Box{util::BoxKind::Error, owner, "Error", text});
}

void Ui::info_box(const rt::Value& owner, const std::string& caption, const std::string& text) {
    util::show_box(util::Box{util::BoxKind::Info, owner, caption, text});
}

void Ui::warning_box(const rt::Value& owner, const std::string& caption, const std::string& text) {
    util::show_box(util::Box{util::BoxKind::Warning, owner, caption, text});
}

bool Ui::yes_no_box(const rt::Value& owner, const std::string& caption, const std::string& text, bool esc_yes) {
    // The test is whether an answer exists, not what it is: a No from the user is a filled
    // optional holding false and is returned here.
    if (auto r = ask_by_class("TBYESNOBOX", {owner, rt::Value(caption), rt::Value(text), rt::Value(esc_yes)}))
        return *r;
    // The answer is No even when esc_yes is true. A writer waiting at the door in turn.cpp
    // therefore gives up after its first round when no box can be shown.
    unanswered(caption, text, "No");
    return false;
}

bool Ui::retry_cancel_box(const rt::Value& owner, const std::string& caption, const std::string& text) {
    if (auto r = ask_by_class("TBRETRYCANCELBOX", {owner, rt::Value(caption), rt::Value(text)})) return *r;
    unanswered(caption, text, "Cancel");
    return false;
}

void Ui::log_error_box(const rt::Value& owner, const std::string& text) {
    rt::Symbol c("TBLOGERRORBOX");
    if (rt::is_class(c)) {  // its creation writes the log line
        rt::Ref<rt::Object> box = rt::create(c, {owner, rt::Value(text)});
        rt::send(*box, "SHOW"_sym);
        return;
    }
    // Without the class no creation writes the log line, so it is written here, before the box is
    // shown.
    append_error_log(text);
    error_box(owner, text);
}

void Ui::status_text(const std::string& text) {
    rt::try_send(GOMAINWINDOW, "STATUSMESSAGE"_sym, {rt::Value(text), rt::Value(1)});
}

bool Ui::select_rows(const rt::Value& owner, const rt::Array& choices, const rt::Array& rows,
                     const std::string& caption, int lines, int width) {
    rt::Symbol c("SELECTIONWINDOW");
    if (!rt::is_class(c)) {
        unanswered(caption, "selection", "Exit");
        return false;
    }
    rt::Ref<rt::Object> win = rt::create(c, {owner});
    // The arguments go by position: the empty values hold the places of those not given.
    rt::Value r = rt::send(*win, "SHOW"_sym,
                           {rt::Value(), rt::Value(choices), rt::Value(rows), rt::Value(caption), rt::Value(),
                            rt::Value(lines), rt::Value(width)});
    return rt::is_true(r);
}

void Ui::run_progress(const rt::Value& owner, const std::string& caption, bool quit_allowed,
                      const std::function<void(Progress&)>& work) {
    rt::Symbol c("SCROLLBARPROCESS");
    if (!rt::is_class(c)) {
        SilentProgress p;
        work(p);
        return;
    }
    rt::Value win(rt::create(c, {owner}));
    rt::assign(win, "CAPTION"_sym, rt::Value(caption));
    // The block holds work by reference, so it must not be run after this method has returned.
    rt::Ref<rt::Block> block = rt::make_block(
        [&work](rt::Args a) {
            ClassProgress p(a[0]);
            work(p);
            return rt::Value(true);
        },
        {}, 5);
    rt::send(win, "SHOW"_sym,
             {rt::Value(), rt::Value(block), rt::Value(), rt::Value(), rt::Value(), rt::Value(),
              rt::Value(quit_allowed)});
}

void Ui::sleep_ms(unsigned ms) { os::sleep_ms(ms); }

int Ui::screen_width() { return 800; }
int Ui::screen_height() { return 600; }

Ui& ui() {
    Ui* u = installed();
    return u ? *u : default_ui();
}

// Returns what was installed before, null when the default was in use; passing that back restores
// the earlier state.
Ui* set_ui(Ui* u) {
    Ui* prev = installed();
    installed() = u;
    return prev;
}

void append_error_log(const std::string& text) {
    if (!rt::settings().error_log) return;
    std::string path = rt::name_in_default("MRWLERR.LOG");
    os::File f;
    os::Status s = f.open(path, os::Access::Append);
    // Opening comes first so that existing lines are kept; creation is tried only when that fails.
    // If both fail, the text is dropped without a word to the caller.
    if (!s) s = f.create(path);
    if (!s) return;
    std::string line = text + " " + rt::dtoc(rt::today()) + " " + rt::time_of_day() + "\r\n";
    f.write(line.data(), line.size());
    f.close();
}

}  // namespace core
