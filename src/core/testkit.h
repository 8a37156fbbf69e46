// The test kit of util/testkit.h with what the application-core tests add:
// a Ui that records what the core shows and answers its questions from a
// script, another station holding a table or entering documents, and a
// fixture that installs the Ui and empties the program-wide globals at the
// end.
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/context.h"
#include "core/maintlock.h"
#include "core/ui.h"
#include "platform/dbf/table.h"
#include "platform/dbf/workarea.h"
#include "platform/runtime/error.h"
#include "platform/runtime/object.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "util/context.h"
#include "util/testkit.h"

namespace testkit {

// What the core showed, in order.
struct Shown {
    std::string kind;  // "error", "info", "warning", "yesno", "okcancel", "retry", "logerror", "select", "password"
    std::string caption;
    std::string text;
};

// Records boxes and status texts; answers questions from queues (No /
// Cancel when a queue is empty), and lets a test act during the waits.
class RecordingUi : public core::Ui {
public:
    std::vector<Shown> shown;
    std::vector<std::string> status;
    std::deque<bool> yes_no_answers;
    std::deque<bool> ok_cancel_answers;
    std::deque<bool> retry_answers;
    std::deque<core::PasswordMatch> password_answers;  // None when empty
    std::function<void()> on_sleep;
    unsigned slept_ms = 0;
    // Selection: the rows ticked on OK; nullopt = the user pressed Exit.
    std::function<bool(const rt::Array& choices, const rt::Array& rows)> on_select;
    std::vector<std::string> progress_texts;
    std::string progress_caption;
    bool progress_quit_allowed = false;
    int progress_ok_rows = -1;  // ISOK turns FALSE after this many updates (-1: never)
    // The window with two bars: whether it was asked for, and the texts of
    // its bar of the whole job with their step and total ("3/10 text").
    bool progress_two_bars = false;
    std::vector<std::string> progress_main;
    // The subtitles shown under the step's title, each with its title
    // ("title | subtitle").
    std::vector<std::string> progress_subtitles;

    void error_box(const rt::Value&, const std::string& text) override { shown.push_back({"error", "Error", text}); }
    void info_box(const rt::Value&, const std::string& caption, const std::string& text) override {
        shown.push_back({"info", caption, text});
    }
    void warning_box(const rt::Value&, const std::string& caption, const std::string& text) override {
        shown.push_back({"warning", caption, text});
    }
    bool yes_no_box(const rt::Value&, const std::string& caption, const std::string& text, bool) override {
        shown.push_back({"yesno", caption, text});
        if (yes_no_answers.empty()) return false;
        bool a = yes_no_answers.front();
        yes_no_answers.pop_front();
        return a;
    }
    bool ok_cancel_box(const rt::Value&, const std::string& caption, const std::string& text, bool) override {
        shown.push_back({"okcancel", caption, text});
        if (ok_cancel_answers.empty()) return false;
        bool a = ok_cancel_answers.front();
        ok_cancel_answers.pop_front();
        return a;
    }
    bool retry_cancel_box(const rt::Value&, const std::string& caption, const std::string& text) override {
        shown.push_back({"retry", caption, text});
        if (retry_answers.empty()) return false;
        bool a = retry_answers.front();
        retry_answers.pop_front();
        return a;
    }
    void log_error_box(const rt::Value&, const std::string& text) override {
        core::append_error_log(text);
        shown.push_back({"logerror", "Error", text});
    }
    void status_text(const std::string& text) override { status.push_back(text); }
    bool select_rows(const rt::Value&, const rt::Array& choices, const rt::Array& rows, const std::string& caption,
                     int, int) override {
        shown.push_back({"select", caption, ""});
        return on_select ? on_select(choices, rows) : false;
    }
    void run_progress(const rt::Value&, const std::string& caption, bool quit_allowed,
                      const std::function<void(core::Progress&)>& work) override {
        progress_caption = caption;
        progress_quit_allowed = quit_allowed;
        struct P : core::Progress {
            RecordingUi* ui;
            int updates = 0;
            void update(long, long, const std::string& text, bool) override {
                ui->progress_texts.push_back(text);
                ++updates;
            }
            void update_titled(long, long, const std::string& title, const std::string& subtitle) override {
                ui->progress_texts.push_back(title);
                ui->progress_subtitles.push_back(title + " | " + subtitle);
                ++updates;
            }
            void main_update(long done, long total, const std::string& text) override {
                ui->progress_main.push_back(std::to_string(done) + "/" + std::to_string(total) + " " + text);
            }
            bool ok() override { return ui->progress_ok_rows < 0 || updates < ui->progress_ok_rows; }
            rt::Value window() override { return rt::Value(); }
        } p;
        p.ui = this;
        work(p);
    }
    void run_steps_progress(const rt::Value& owner, const std::string& caption, bool quit_allowed,
                            const std::function<void(core::Progress&)>& work) override {
        progress_two_bars = true;
        run_progress(owner, caption, quit_allowed, work);
    }
    core::PasswordMatch ask_password(const rt::Value&, const std::string& first, const std::string& second,
                                     const std::string& caption) override {
        shown.push_back({"password", caption, first + "/" + second});
        if (password_answers.empty()) return core::PasswordMatch::None;
        core::PasswordMatch a = password_answers.front();
        password_answers.pop_front();
        return a;
    }
    void sleep_ms(unsigned ms) override {
        slept_ms += ms;
        if (on_sleep) on_sleep();
    }

    size_t count(const std::string& kind) const {
        size_t n = 0;
        for (auto& s : shown) n += s.kind == kind;
        return n;
    }
    bool showed(const std::string& kind, const std::string& text) const {
        for (auto& s : shown)
            if (s.kind == kind && s.text == text) return true;
        return false;
    }
    // Whether the one box shown is a `kind` box with this text.
    ::testing::AssertionResult showed_only(const std::string& kind, const std::string& text) const {
        if (shown.size() != 1) return ::testing::AssertionFailure() << shown.size() << " boxes shown, not one";
        if (shown[0].kind != kind || shown[0].text != text)
            return ::testing::AssertionFailure() << "shown: " << shown[0].kind << " \"" << shown[0].text << "\"";
        return ::testing::AssertionSuccess();
    }
    // The same with the box's caption.
    ::testing::AssertionResult showed_only(const std::string& kind, const std::string& caption,
                                           const std::string& text) const {
        ::testing::AssertionResult one = showed_only(kind, text);
        if (!one || shown[0].caption == caption) return one;
        return ::testing::AssertionFailure() << "captioned \"" << shown[0].caption << "\"";
    }
};

// In a child that stops itself at a step: a process group of its own. Left
// in the test's group, a stopped child is ended by the hang-up the system
// sends a group that still holds stopped processes once the shell that
// started it has gone (the test then runs on, its writer dead and its
// locks free); its own group, whose parent stays the test, gets none, and
// is ended that way once the test itself has gone.
inline void own_process_group() { ::setpgid(0, 0); }

// The child's side of a fork: body runs under an alarm of `seconds` (which
// ends a child that runs too long) and the child exits with its result, 99
// on an exception.
[[noreturn]] inline void run_child(const std::function<int()>& body, unsigned seconds) {
    ::alarm(seconds);
    int rc = 99;
    try {
        rc = body();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "child failed: %s\n", e.what());
    }
    ::_exit(rc);
}

// Runs body in a child process that exits with body's result (99 on an
// exception); an alarm ends a child that runs too long.
inline pid_t spawn(const std::function<int()>& body) {
    pid_t pid = ::fork();
    if (pid == 0) run_child(body, 60);
    return pid;
}

inline int wait_for(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// A writer stopped at one of its steps (platform/runtime/faultstep.h): body
// runs in a child process told by VRQ_STOP_AT to stop at `stop_at` ("#n"
// for the n-th step, "name#k" for the k-th of that name). stopped() is
// FALSE when the child ran to its end without reaching the step; its
// result is then in result().
class StoppedWriter {
public:
    StoppedWriter(const std::string& stop_at, const std::function<int()>& body) {
        pid_ = ::fork();
        if (pid_ == 0) {
            own_process_group();
            ::setenv("VRQ_STOP_AT", stop_at.c_str(), 1);
            run_child(body, 120);
        }
        int status = 0;
        while (pid_ > 0 && ::waitpid(pid_, &status, WUNTRACED) < 0 && errno == EINTR) {
        }
        if (WIFSTOPPED(status)) {
            stopped_ = true;
        } else {
            result_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            pid_ = -1;
        }
    }
    StoppedWriter(const StoppedWriter&) = delete;
    StoppedWriter& operator=(const StoppedWriter&) = delete;
    ~StoppedWriter() { kill(); }

    bool stopped() const { return stopped_; }
    int result() const { return result_; }
    pid_t pid() const { return pid_; }
    // kill -9 where it stands.
    void kill() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
    }
    // Lets it go on, not waiting for its end (go_on() then waits for it).
    void resume() {
        if (pid_ > 0) ::kill(pid_, SIGCONT);
    }
    // Lets it go on; its result.
    int go_on() {
        if (pid_ <= 0) return result_;
        ::kill(pid_, SIGCONT);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        result_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return result_;
    }

private:
    pid_t pid_ = -1;
    bool stopped_ = false;
    int result_ = -1;
};

// A writer stopped at each of its steps in turn (VRQ_STOP_AT=#*): body runs
// in a child process; stopped() while it stands at a step (the steps()-th),
// next() lets it go on to its next step or its end, whose result is then in
// result(). A child still stopped when the writer goes is killed. With
// `own_stops` the steps are the body's own: it calls stop_here() at each
// (from a step hook of the writer's), and VRQ_STOP_AT is not set; with
// `steps` ("name#*") only the steps of that name are stopped at.
class SteppedWriter {
public:
    explicit SteppedWriter(const std::function<int()>& body, bool own_stops = false, const char* steps = "#*") {
        pid_ = ::fork();
        if (pid_ == 0) {
            own_process_group();
            if (own_stops)
                ::unsetenv("VRQ_STOP_AT");
            else
                ::setenv("VRQ_STOP_AT", steps, 1);
            // The whole run, with the stops the trial spends at its steps.
            run_child(body, 600);
        }
        wait_for_stop();
    }
    SteppedWriter(const SteppedWriter&) = delete;
    SteppedWriter& operator=(const SteppedWriter&) = delete;
    ~SteppedWriter() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        int status = 0;
        ::waitpid(pid_, &status, 0);
    }

    // In the child: stops there until next().
    static void stop_here() { ::raise(SIGSTOP); }

    bool stopped() const { return pid_ > 0; }
    int steps() const { return steps_; }
    int result() const { return result_; }
    void next() {
        resume();
        wait_for_stop();
    }
    // next() in two: lets it go on (it may wait for a lock another writer
    // holds), and waits till it stands at its next step or its end.
    void resume() {
        if (pid_ > 0) ::kill(pid_, SIGCONT);
    }
    void wait_for_stop() {
        int status = 0;
        if (pid_ < 0) return;
        while (::waitpid(pid_, &status, WUNTRACED) < 0) {
            if (errno != EINTR) {
                pid_ = -1;
                return;
            }
        }
        if (WIFSTOPPED(status)) {
            ++steps_;
            return;
        }
        result_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        pid_ = -1;
    }
    pid_t pid() const { return pid_; }

private:
    pid_t pid_ = -1;
    int steps_ = 0;
    int result_ = -1;
};

// A folder as a writer left it at each of its steps, in their order, and
// the writer's exit code at its end: body runs once in a SteppedWriter and
// at each stop the folder is copied into a scratch folder of its own. That
// is what a kill -9 at the step leaves: a killed process's writes stay, its
// memory, open files and locks go. A trial puts a cut back with
// put_back() and goes on from there as it would after the kill.
struct WriterCuts {
    std::vector<std::unique_ptr<TempDir>> folders;
    int result = -1;
};
inline WriterCuts cuts_at_each_step(const std::string& folder, const std::function<int()>& body,
                                    bool own_stops = false) {
    WriterCuts cuts;
    SteppedWriter w(body, own_stops);
    while (w.stopped()) {
        cuts.folders.push_back(std::make_unique<TempDir>());
        std::filesystem::copy(folder, cuts.folders.back()->str(), std::filesystem::copy_options::recursive);
        w.next();
    }
    cuts.result = w.result();
    return cuts;
}
// The folder made a copy of `cut`: everything in it removed, then the
// cut's files and folders copied in.
inline void put_back(const TempDir& cut, const std::string& folder) {
    for (const auto& e : std::filesystem::directory_iterator(folder)) std::filesystem::remove_all(e.path());
    std::filesystem::copy(cut.str(), folder, std::filesystem::copy_options::recursive);
}

// Randomised fault trials: with VRQ_RANDOM_TRIALS=n in the environment the
// trials that offer them kill their writer n times at a random moment
// (VRQ_TRIAL_SEED seeds the draws) in place of killing it at each step, and
// print what they found (report_random_trials); scripts/kill-trials runs
// them and sums the counts up.
inline int random_trials() {
    const char* n = std::getenv("VRQ_RANDOM_TRIALS");
    return n ? std::atoi(n) : 0;
}

// The trials a kill at each step must have made, `least` more than: none
// when the kills are drawn at random, which make as many as were asked for
// whatever the run's steps.
inline int least_steps_tried(int least) { return random_trials() > 0 ? 0 : least; }

inline std::mt19937& trial_draws() {
    static std::mt19937 g([] {
        const char* s = std::getenv("VRQ_TRIAL_SEED");
        return s ? static_cast<unsigned>(std::strtoul(s, nullptr, 10)) : std::random_device{}();
    }());
    return g;
}

// A number from 0 to `upto`, drawn.
inline long draw(long upto) { return std::uniform_int_distribution<long>(0, std::max(0L, upto))(trial_draws()); }

// body in a child process killed after `delay_us` microseconds; TRUE when it
// was killed before it ended.
inline bool killed_after(long delay_us, const std::function<int()>& body) {
    const pid_t pid = ::fork();
    if (pid == 0) run_child(body, 120);
    if (pid < 0) return false;
    if (delay_us > 0) ::usleep(static_cast<useconds_t>(delay_us));
    ::kill(pid, SIGKILL);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// The line scripts/kill-trials reads: the trial's name, its kills and how
// many of them left a fault.
inline void report_random_trials(int killed, int faulty) {
    const ::testing::TestInfo* t = ::testing::UnitTest::GetInstance()->current_test_info();
    std::printf("random trials %s.%s: %d killed, %d faulty\n", t ? t->test_suite_name() : "?", t ? t->name() : "?",
                killed, faulty);
    std::fflush(stdout);
}

// Another station of the company: a child process that takes something
// (a tool's lock, a document hold) by `take`, reports whether it got it
// (took()) and keeps it until end() or the end of the scope, or is killed
// where it stands (kill9()).
class StationHolding {
public:
    template <class Take>
    explicit StationHolding(Take take) {
        if (::pipe(up_) != 0 || ::pipe(down_) != 0) throw std::runtime_error("pipe");
        pid_ = spawn([&] {
            bool ok = take();
            char c = ok ? 'y' : 'n';
            if (::write(up_[1], &c, 1) != 1) return 2;
            if (::read(down_[0], &c, 1) != 1) return 3;
            return 0;
        });
        char c = 0;
        took_ = ::read(up_[0], &c, 1) == 1 && c == 'y';
    }
    ~StationHolding() { end(); }
    bool took() const { return took_; }
    int end() {
        if (pid_ <= 0) return rc_;
        if (::write(down_[1], "e", 1) != 1) ::kill(pid_, SIGKILL);
        rc_ = wait_for(pid_);
        pid_ = -1;
        for (int fd : {up_[0], up_[1], down_[0], down_[1]}) ::close(fd);
        return rc_;
    }
    void kill9() {
        ::kill(pid_, SIGKILL);
        rc_ = wait_for(pid_);
        pid_ = -1;
        for (int fd : {up_[0], up_[1], down_[0], down_[1]}) ::close(fd);
    }

private:
    int up_[2] = {-1, -1}, down_[2] = {-1, -1};
    pid_t pid_ = -1;
    int rc_ = -1;
    bool took_ = false;
};

// Another station with documents open for entry: a child process holding
// the document hold of `folder` (the runtime's default folder when empty),
// as an entry form open there does. took() is FALSE when a maintenance tool
// kept it out.
class StationEnteringDocuments : public StationHolding {
public:
    explicit StationEnteringDocuments(const std::string& folder = {})
        : StationHolding([&folder] {
              // Kept until the child exits.
              auto* hold = new core::DocumentHold;
              return hold->take(folder);
          }) {}
};

// The warning a maintenance tool gives when documents are open for entry
// on another station.
inline std::string documents_open_warning(const std::string& tool) {
    return "Documents are open for entry on another station or in another window.\r\nClose them, then run " + tool +
           " again.";
}

// Whether a document entry begun on another station now is refused with a
// refusal naming `tool` as the maintenance that is running.
inline ::testing::AssertionResult entry_refused_for(const std::string& tool) {
    const int rc = wait_for(spawn([&tool] {
        core::DocumentHold entry;
        if (entry.take()) return 1;
        return entry.refusal().find("(" + tool + ") is running") != std::string::npos ? 0 : 2;
    }));
    if (rc == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the entry on the other station "
                                         << (rc == 1   ? "was let in"
                                             : rc == 2 ? "was refused without naming " + tool
                                                       : "ended with " + std::to_string(rc));
}

// Another station: a child process that opens a table shared (taking its
// append lock when asked) and keeps it until release() or the end of the
// scope. ready() is false when the child could not get there.
class OtherStation {
public:
    OtherStation(const std::string& path, bool append_lock) {
        if (::pipe(hold_) != 0 || ::pipe(release_) != 0) return;
        child_ = spawn([&] {
            auto t = dbf::Table::open(path, true, false);
            if (append_lock && !t->lock_append(1)) return 1;
            char c = 'h';
            if (::write(hold_[1], &c, 1) != 1) return 2;
            if (::read(release_[0], &c, 1) != 1) return 3;
            return 0;
        });
        ::close(hold_[1]);
        hold_[1] = -1;
        char c;
        ready_ = child_ > 0 && ::read(hold_[0], &c, 1) == 1;
    }
    OtherStation(const OtherStation&) = delete;
    OtherStation& operator=(const OtherStation&) = delete;
    ~OtherStation() { release(); }

    bool ready() const { return ready_; }
    // Lets the table go; the child's exit code (0 when all went well).
    int release() {
        if (child_ <= 0) return -1;
        char c = 'r';
        if (::write(release_[1], &c, 1) != 1) ::kill(child_, SIGKILL);
        int rc = wait_for(child_);
        child_ = 0;
        for (int fd : {hold_[0], hold_[1], release_[0], release_[1]})
            if (fd >= 0) ::close(fd);
        hold_[0] = hold_[1] = release_[0] = release_[1] = -1;
        return rc;
    }

private:
    int hold_[2] = {-1, -1};
    int release_[2] = {-1, -1};
    pid_t child_ = 0;
    bool ready_ = false;
};

// ---- What a table file holds, read back ---------------------------------------

// A column as the file holds it: "NAME type length decimals".
using Columns = std::vector<std::string>;

inline Columns columns_of(const std::string& path) {
    Columns out;
    auto t = dbf::Table::open(path, true, true);
    for (const dbf::Field& f : t->fields())
        out.push_back(f.name + " " + f.type + " " + std::to_string(f.len) + " " + std::to_string(f.dec));
    t->close();
    return out;
}

namespace detail {

// One python3 with dbfread for the whole test process, asked table after
// table over a socket: starting the interpreter and importing dbfread costs
// far more than reading a small table, and the fault trials read dozens of
// tables after every trial. A process forked from the one that started it
// starts its own.
class DbfreadReader {
public:
    static DbfreadReader* get() {
        static DbfreadReader* reader = nullptr;
        if (!reader || reader->owner_ != ::getpid()) reader = new DbfreadReader;  // a fork's copy is left alone
        return reader->ready_ ? reader : nullptr;
    }

    // The rows, or with no fields named the columns ("NAME type length
    // decimals"); nullopt with `failure` set when dbfread could not read
    // the table.
    std::optional<std::vector<std::string>> rows(const std::string& path, const std::string& fields,
                                                 std::string& failure) {
        const std::string ask = path + '\x1f' + fields + '\n';
        if (::send(fd_, ask.data(), ask.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(ask.size())) {
            ready_ = false;
            failure = "the dbfread reader has gone";
            return std::nullopt;
        }
        std::vector<std::string> out;
        std::string line;
        while (next_line(line)) {
            if (!line.empty() && line[0] == '\x1e') {
                if (line == "\x1e" "0") return out;
                failure = line.substr(1);
                return std::nullopt;
            }
            out.push_back(line);
        }
        ready_ = false;
        failure = "the dbfread reader has gone";
        return std::nullopt;
    }

private:
    DbfreadReader() : owner_(::getpid()) {
        int sv[2];
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sv) != 0) return;
        const pid_t pid = ::fork();
        if (pid < 0) {
            ::close(sv[0]);
            ::close(sv[1]);
            return;
        }
        if (pid == 0) {
            ::dup2(sv[1], 0);
            ::dup2(sv[1], 1);
            // Nothing else of this process stays open in the reader: a pipe
            // a test waits on to close must not be held by it.
            ::close_range(3, ~0U, 0);
            const char* script =
                "import sys\n"
                "try:\n"
                "    import dbfread\n"
                "except Exception:\n"
                "    sys.stdout.write('\\x1enone\\n'); sys.stdout.flush(); sys.exit(0)\n"
                "sys.stdout.write('\\x1eready\\n'); sys.stdout.flush()\n"
                "while True:\n"
                "    ask = sys.stdin.readline()\n"
                "    if not ask: break\n"
                "    path, names = ask.rstrip('\\n').split('\\x1f')\n"
                "    try:\n"
                "        if not names:\n"
                "            got = [' '.join(str(x) for x in (f.name, f.type, f.length, f.decimal_count))\n"
                "                   for f in dbfread.DBF(path, load=False).fields]\n"
                "        else:\n"
                "            got = ['|'.join(str(r[n]).rstrip() for n in names.split(','))\n"
                "                   for r in dbfread.DBF(path, char_decode_errors='replace')]\n"
                "        sys.stdout.write(''.join(g + '\\n' for g in got) + '\\x1e0\\n')\n"
                "    except Exception as e:\n"
                "        sys.stdout.write('\\x1e' + repr(e).replace('\\n', ' ') + '\\n')\n"
                "    sys.stdout.flush()\n";
            ::execl("/usr/bin/python3", "python3", "-c", script, static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(sv[1]);
        fd_ = sv[0];
        std::string hello;
        ready_ = next_line(hello) && hello == "\x1eready";
    }

    bool next_line(std::string& line) {
        line.clear();
        for (;;) {
            const size_t nl = buf_.find('\n');
            if (nl != std::string::npos) {
                line = buf_.substr(0, nl);
                if (!line.empty() && line.back() == '\r') line.pop_back();
                buf_.erase(0, nl + 1);
                return true;
            }
            char chunk[8192];
            const ssize_t n = ::read(fd_, chunk, sizeof chunk);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            buf_.append(chunk, static_cast<size_t>(n));
        }
    }

    pid_t owner_;
    int fd_ = -1;
    bool ready_ = false;
    std::string buf_;
};

}  // namespace detail

// The live rows of a table read by dbfread, each "v1|v2|..." of the fields
// named (comma-separated), texts without trailing blanks, numbers as Python
// prints them; nullopt when dbfread is not installed. A table dbfread cannot
// read fails the test.
inline std::optional<std::vector<std::string>> rows_by_dbfread(const std::string& path, const std::string& fields) {
    detail::DbfreadReader* reader = detail::DbfreadReader::get();
    if (!reader) return std::nullopt;
    std::string failure;
    auto out = reader->rows(path, fields, failure);
    if (!out) {
        ADD_FAILURE() << "dbfread could not read " << path << " (" << fields << "): " << failure;
        return std::vector<std::string>{};
    }
    return out;
}

// The columns of a table as dbfread (Debian's python3-dbfread, under the
// system's python3), an xBase reader of its own, reads them: "NAME type
// length decimals"; nullopt when it is not installed. A table dbfread
// cannot read fails the test.
inline std::optional<Columns> columns_by_dbfread(const std::string& path) {
    detail::DbfreadReader* reader = detail::DbfreadReader::get();
    if (!reader) return std::nullopt;
    std::string failure;
    auto out = reader->rows(path, "", failure);
    if (!out) {
        ADD_FAILURE() << "dbfread could not read the columns of " << path << ": " << failure;
        return Columns{};
    }
    return Columns(out->begin(), out->end());
}

// The transaction log's rows in the folder, "table/key/mode" each with the
// blanks of table and key trimmed, in the file's order; none without a log.
inline std::vector<std::string> trnlog_rows(const TempDir& dir) {
    std::vector<std::string> out;
    if (!dir.exists("TRNLOG.DBF")) return out;
    auto a = dbf::WorkArea::open(dir.file("TRNLOG.DBF"), dbf::OpenOptions{true, true, false, "LOGCHECK"});
    for (a->go_top(); !a->eof(); a->skip(1))
        out.push_back(rt::alltrim(std::string(a->get(1).string_value())) + "/" +
                      rt::alltrim(std::string(a->get(2).string_value())) + "/" + std::string(a->get(14).string_value()));
    a->close();
    return out;
}

// A tag as the index file holds it: "NAME key FOR condition UNIQUE DESCENDING".
// index: the index file to read (empty: the table's production index).
inline std::vector<std::string> tags_of(const std::string& table, const std::string& index = {}) {
    std::vector<std::string> out;
    auto a = dbf::WorkArea::open(table, dbf::OpenOptions{true, true, index.empty(), "TAGCHECK"});
    if (!index.empty()) a->set_index(index);
    for (size_t n = 1; n <= a->order_count(); ++n)
        out.push_back(a->order_name(n) + " " + a->order_key(n) +
                      (a->order_for(n).empty() ? "" : " FOR " + a->order_for(n)) +
                      (a->order_unique(n) ? " UNIQUE" : "") + (a->order_descending(n) ? " DESCENDING" : ""));
    a->close();
    return out;
}

// Installs a RecordingUi, keeps the runtime switches, answers runtime
// errors with "default" (recording them) and empties the program-wide
// globals at the end.
class CoreFixture : public ::testing::Test {
protected:
    RecordingUi ui;
    core::UiScope ui_scope{ui};
    rt::SettingsScope settings_scope;
    std::vector<rt::Error> errors;
    rt::ErrorHandlerScope handler_scope{[this](rt::Error& e) {
        errors.push_back(e);
        return rt::Value(false);
    }};

    // The word a report run to a file the user chose ends with (the file
    // named), taken off the boxes shown; a failure when it is not there.
    void expect_report_written(const std::string& file) {
        const std::string said = "The report was written to " + file + ".";
        for (auto it = ui.shown.begin(); it != ui.shown.end(); ++it)
            if (it->text == said) {
                ui.shown.erase(it);
                return;
            }
        std::string shown;
        for (const Shown& b : ui.shown) shown += "\n  " + b.text;
        ADD_FAILURE() << "no word that the report was written to " << file << "; shown:" << shown;
    }

    void TearDown() override {
        GOGLOBALTABLE = rt::Value();
        GOCURCOMPANY = rt::Value();
        GOKNCONST = rt::Value();
        GOQXCONST = rt::Value();
        GOGLOBALCONST = rt::Value();
        GOSYSCONST = rt::Value();
        GOMAINWINDOW = rt::Value();
    }
};

}  // namespace testkit
