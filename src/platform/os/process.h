// Outside programs, the process and named mutexes.
//
// Programs are started with an argument vector: no shell sees the arguments,
// so blanks, quotes and shell characters reach the program unchanged. Only
// run_script hands a script file to /bin/sh, because running the script is
// then the job.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/os/status.h"

namespace os {

struct RunOptions {
    std::string working_dir;  // Windows or Linux name; empty: the current folder
    // A file (Linux name) that takes the program's error stream, created or
    // emptied first; empty: the error stream stays this process's.
    std::string error_file{};
};

// A started program.
class Process {
public:
    Process() = default;
    explicit Process(int pid) noexcept : pid_(pid) {}
    // A program neither waited for nor detached is detached here.
    ~Process();
    Process(Process&& o) noexcept : pid_(o.pid_) { o.pid_ = -1; }
    Process& operator=(Process&& o) noexcept;
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    int pid() const noexcept { return pid_; }
    bool valid() const noexcept { return pid_ > 0; }
    // Waits for the end: the exit code, 128 + the signal when killed.
    Result<int> wait();
    // The exit code when the program has ended, else nothing (no waiting).
    std::optional<int> try_wait();
    // Leaves the program running; it is reaped in the background.
    void detach();

private:
    int pid_ = -1;
};

// Starts a program. A name with a "\", "/" or a drive is a file (resolved as
// in paths.h); a bare name is looked for in PATH. A program that cannot be
// started gives code 2 (not found) or 5 (not allowed to run).
Result<Process> start(std::string_view program, const std::vector<std::string>& args, const RunOptions& opts = {});
// Starts a program and waits for its exit code.
Result<int> run(std::string_view program, const std::vector<std::string>& args, const RunOptions& opts = {});

// Runs a script file with /bin/sh (code 2 when the file or /bin/sh is missing).
Result<Process> start_script(std::string_view script, const std::vector<std::string>& args, const RunOptions& opts = {});
Result<int> run_script(std::string_view script, const std::vector<std::string>& args, const RunOptions& opts = {});

int process_id() noexcept;
void sleep_ms(unsigned milliseconds);

// A mutex named across the processes of this user, held while the object
// holds it: a lock file in the runtime folder (config.h) with an exclusive
// flock. As with a Windows named mutex, a second holder of the same name is
// refused, in this process or another; the lock ends with the holder's
// process, however it ends. Names are compared exactly.
class NamedMutex {
public:
    NamedMutex() = default;
    ~NamedMutex() { release(); }
    NamedMutex(NamedMutex&& o) noexcept : fd_(o.fd_), path_(std::move(o.path_)) { o.fd_ = -1; }
    NamedMutex& operator=(NamedMutex&& o) noexcept;
    NamedMutex(const NamedMutex&) = delete;
    NamedMutex& operator=(const NamedMutex&) = delete;

    // Takes the name: success, or code 183 when another holder has it.
    // A mutex already held is released first.
    Status acquire(std::string_view name);
    void release() noexcept;
    bool held() const noexcept { return fd_ >= 0; }
    // The lock file of the name held (empty when none is).
    const std::string& path() const noexcept { return path_; }

    // The lock file that stands for a name.
    static std::string lock_path(std::string_view name);

private:
    int fd_ = -1;
    std::string path_;
};

}  // namespace os
