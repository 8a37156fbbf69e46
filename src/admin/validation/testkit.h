// Tests only: what the validation tools' tests share. A second-edition
// company folder read back by dbfread, and a progress window that ends the
// process (kill -9) when a given text is shown, for the trials of a run
// stopped half-way.
#pragma once

#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "admin/register.h"
#include "core/testkit.h"
#include "core/undolog.h"
#include "platform/os/paths.h"
#include "tables/testkit.h"
#include "trade/register.h"

namespace validationtest {

using namespace tablestest;

class SecondEdition : public TablesFixture {
protected:
    const char* edition() const override { return "QX"; }
    void SetUp() override {
        TablesFixture::SetUp();
        admin::register_classes();
        trade::register_classes();
    }
    // The live rows of a table file as dbfread reads them.
    std::vector<std::string> read(const char* file, const char* fields) {
        return testkit::rows_by_dbfread(os::find_case_insensitive(dir.str(), file), fields)
            .value_or(std::vector<std::string>{"dbfread missing"});
    }
};

// A Ui whose progress window kills the process when it is shown `text` (on
// either bar of the window with two).
class KillingUi : public testkit::RecordingUi {
public:
    std::string text;
    void run_progress(const rt::Value&, const std::string&, bool, const std::function<void(util::Progress&)>& work) override {
        struct P : util::Progress {
            std::string at;
            void update(long, long, const std::string& t, bool) override {
                if (t == at) ::raise(SIGKILL);
            }
            void update_titled(long, long, const std::string& t, const std::string&) override {
                if (t == at) ::raise(SIGKILL);
            }
            void main_update(long, long, const std::string& t) override {
                if (t == at) ::raise(SIGKILL);
            }
            bool ok() override { return true; }
            rt::Value window() override { return rt::Value(); }
        } p;
        p.at = text;
        work(p);
    }
};

// Runs `body` in a child process whose progress window kills it at `text`;
// TRUE when the child died of the kill.
inline bool killed_at(const std::string& text, const std::function<void()>& body) {
    const pid_t child = ::fork();
    if (child == 0) {
        KillingUi ui;
        ui.text = text;
        core::UiScope scope(ui);
        body();
        ::_exit(0);
    }
    int st = 0;
    ::waitpid(child, &st, 0);
    return WIFSIGNALED(st) && WTERMSIG(st) == SIGKILL;
}

// Runs `body` in a child process told to stop at the fault step given
// ("name#n"), and kills it there (kill -9); TRUE when it stopped there.
inline bool killed_at_step(const char* step, const std::function<void()>& body) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::setenv("VRQ_STOP_AT", step, 1);
        body();
        ::_exit(0);
    }
    int st = 0;
    ::waitpid(child, &st, WUNTRACED);
    const bool stopped = WIFSTOPPED(st);
    ::kill(child, SIGKILL);
    ::waitpid(child, &st, 0);
    return stopped;
}

}  // namespace validationtest
