// Tests only: another station of the company, and a main window that
// stops the process half-way, for the master maintenance tools' tests.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "core/maintlock.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/object.h"

namespace masterstest {

// Another station of the company: a child process that takes a document
// hold (as an entry form open on it does), answers whether it got it, and
// keeps it until told to let go.
class Station {
public:
    Station() {
        if (::pipe(up_) != 0 || ::pipe(down_) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            core::DocumentHold hold;
            const char c = hold.take() ? 'y' : 'n';
            if (::write(up_[1], &c, 1) != 1) ::_exit(2);
            char wait = 0;
            ::_exit(::read(down_[0], &wait, 1) == 1 ? 0 : 3);
        }
        char c = 0;
        took_ = ::read(up_[0], &c, 1) == 1 && c == 'y';
    }
    ~Station() { leave(); }
    bool took() const { return took_; }
    void leave() {
        if (pid_ <= 0) return;
        if (::write(down_[1], "e", 1) != 1) ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
        for (int fd : {up_[0], up_[1], down_[0], down_[1]}) ::close(fd);
    }

private:
    int up_[2] = {-1, -1}, down_[2] = {-1, -1};
    pid_t pid_ = -1;
    bool took_ = false;
};

// A main window whose status bar ends the process (kill -9) at the first
// text that begins with `kill_at`: a bulk run stopped where it stands.
class KILLINGMAINWINDOW : public rt::Object {
    RT_CLASS(KILLINGMAINWINDOW)
public:
    static inline std::string kill_at;
    rt::Value STATUSMESSAGE(rt::Args a) {
        if (!kill_at.empty() && rt::string_or_empty(a[0]).rfind(kill_at, 0) == 0) ::raise(SIGKILL);
        return rt::Value();
    }
};
inline const rt::Class& KILLINGMAINWINDOW::static_class() {
    static const rt::Class& c = rt::ClassDef<KILLINGMAINWINDOW>("KILLINGMAINWINDOW")
                                    .creatable()
                                    .method("STATUSMESSAGE", &KILLINGMAINWINDOW::STATUSMESSAGE)
                                    .build();
    return c;
}

}  // namespace masterstest
