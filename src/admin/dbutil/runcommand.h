// The run window's command: the typed text (blanks around it removed) run
// by the shell as its one argument, `sh -c TEXT`, never written to a script
// file; its output and error streams are read back to be shown. The shell
// runs in a process group of its own in the current folder, its input
// from /dev/null, and goes on when the window closes.
#pragma once

#include <string>
#include <vector>

namespace dbutil {

// The argument vector of a typed command.
std::vector<std::string> command_argv(const std::string& typed);

class CommandRun {
public:
    CommandRun() = default;
    ~CommandRun();
    CommandRun(const CommandRun&) = delete;
    CommandRun& operator=(const CommandRun&) = delete;

    // Starts the command; false (with the reason in error()) when the
    // shell could not be started.
    bool start(const std::string& typed);
    // What the command wrote since the last call (no waiting).
    std::string take_output();
    // Whether it has ended and every byte of its output was taken.
    bool finished();
    // The exit status once finished (128 + signal when killed).
    int status() const { return status_; }
    const std::string& error() const { return error_; }
    // Waits for the end for at most ms milliseconds, collecting output.
    bool wait(unsigned ms);

private:
    int pid_ = -1;
    int fd_ = -1;
    int status_ = -1;
    bool exited_ = false;
    std::string pending_;
    std::string error_;
};

}  // namespace dbutil
