/*
 * Sends bytes to a printer by two routes, either as a raw job through the lp command or by writing
 * straight to a device file, and asks lpstat about a queue's state. Bytes in memory bound for a
 * queue first go to a temporary file, because lp is given a path; a file already on disk is handed
 * over by its own path. Both device routes and the temporary file share one write loop, which
 * carries the errno of a failed write into the returned status. The two queue questions share one
 * lpstat runner and read the first line of its answer.
 */
#include "platform/gui/qt/rawprint.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

extern char** environ;

#include "platform/os/paths.h"
#include "platform/os/process.h"

namespace qtgui {

namespace {

os::Status run_lp(const std::string& queue, const std::string& path, const std::string& job_name) {
    std::vector<std::string> args;
    // Without -d, lp picks the default destination itself, so an empty queue adds no argument.
    if (!queue.empty()) args.insert(args.end(), {"-d", queue});
    args.insert(args.end(), {"-o", "raw"});
    if (!job_name.empty()) args.insert(args.end(), {"-t", job_name});
    // Ends the options, so a path starting with "-" is still read as a file name.
    args.push_back("--");
    args.push_back(path);
    os::Result<int> r = os::run("lp", args);
    if (!r) return r.status;
    // Any nonzero exit of lp becomes the same write fault; only a failure to run it keeps its own
    // status.
    return r.value == 0 ? os::Status::success() : os::Status::error(os::kWriteFault);
}

// Writes all bytes; 0, or the errno of the write that failed.
int write_all(int fd, std::string_view bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        // A write may take fewer bytes than offered: if 4 of 10 are taken, the next call starts at
        // offset 4 with 6 left.
        done += static_cast<size_t>(n);
    }
    return 0;
}

// Writes all bytes and closes the file; any failure is the status.
os::Status write_and_close(int fd, std::string_view bytes) {
    if (const int err = write_all(fd, bytes)) {
        ::close(fd);
        return os::Status::error(os::code_from_errno(err), err);
    }
    // Some devices and file systems report a failed write only at close, so its result counts too.
    if (::close(fd) != 0) return os::Status::error(os::kWriteFault, errno);
    return os::Status::success();
}

}  // namespace

os::Status print_raw(const std::string& queue, std::string_view bytes, const std::string& job_name) {
    const char* tmp = std::getenv("TMPDIR");
    std::string name = std::string(tmp && *tmp ? tmp : "/tmp") + "/vrq-raw-XXXXXX";
    // mkstemp replaces the X's in place, so from here on name holds the real path that lp reads
    // and unlink removes.
    int fd = ::mkstemp(name.data());
    if (fd < 0) return os::Status::error(os::code_from_errno(errno), errno);
    os::Status s = write_and_close(fd, bytes);
    // lp starts only once the file is complete and closed. The file must stay until lp returns,
    // and is removed whether or not the job was taken.
    if (s.ok()) s = run_lp(queue, name, job_name);
    ::unlink(name.c_str());
    return s;
}

namespace {

// The first line lpstat prints for one queue, in the C locale so that its
// words can be read; nullopt when lpstat cannot be asked (not installed,
// killed), with the exit status otherwise.
struct LpstatAnswer {
    int status = 0;
    std::string line;
};
std::optional<LpstatAnswer> lpstat(const std::string& option, const std::string& queue) {
    std::vector<std::string> env{"LC_ALL=C"};
    // Inherited LC_ALL entries are dropped so that the C setting is the only one; LC_ALL overrides
    // LANG and the other LC_ variables.
    for (char** e = environ; *e; ++e)
        if (std::string_view(*e).rfind("LC_ALL=", 0) != 0) env.emplace_back(*e);
    // These pointers lead into the strings of env, which must not grow or change until the spawn
    // is done.
    std::vector<char*> envp;
    for (auto& s : env) envp.push_back(s.data());
    envp.push_back(nullptr);
    std::vector<std::string> args{"lpstat", option, queue};
    std::vector<char*> argv;
    for (auto& s : args) argv.push_back(s.data());
    argv.push_back(nullptr);
    int fds[2];
    if (::pipe(fds) != 0) return std::nullopt;
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, fds[1], 1);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&fa, fds[0]);
    posix_spawn_file_actions_addclose(&fa, fds[1]);
    pid_t pid = -1;
    const int rc = ::posix_spawnp(&pid, "lpstat", &fa, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&fa);
    ::close(fds[1]);
    std::string out;
    if (rc == 0) {
        char buf[1024];
        // Reads to the end although one line is used, so lpstat can finish writing and its exit
        // status stays meaningful. The end comes only because the parent has closed its own write
        // end above.
        for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) != 0;) {
            if (n < 0) {
                if (errno == EINTR) continue;
                break;
            }
            out.append(buf, static_cast<size_t>(n));
        }
    }
    ::close(fds[0]);
    if (rc != 0) return std::nullopt;
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // 127 is the status a spawned child gives when the program could not be executed, so it counts
    // as no answer.
    if (!WIFEXITED(status) || WEXITSTATUS(status) == 127) return std::nullopt;
    return LpstatAnswer{WEXITSTATUS(status), out.substr(0, out.find('\n'))};
}

}  // namespace

os::Status queue_accepts_jobs(const std::string& queue) {
    // lpstat takes no "--": a name that would read as an option is no queue.
    if (queue.empty() || queue[0] == '-') return os::Status::error(os::kFileNotFound);
    const std::optional<LpstatAnswer> a = lpstat("-a", queue);
    if (!a) return os::Status::success();
    // "NAME accepting requests since ..." or "NAME not accepting requests ...".
    if (a->status != 0 || a->line.rfind(queue + " ", 0) != 0) return os::Status::error(os::kFileNotFound);
    if (a->line.find(" not accepting requests") != std::string::npos) return os::Status::error(os::kAccessDenied);
    return os::Status::success();
}

bool queue_stopped(const std::string& queue) {
    if (queue.empty() || queue[0] == '-') return false;
    // "printer NAME disabled since ..." for a stopped queue, "printer NAME
    // is idle.  enabled since ..." (or "now printing") otherwise.
    const std::optional<LpstatAnswer> a = lpstat("-p", queue);
    // No answer, a failed lpstat and any other wording all give false.
    return a && a->status == 0 && a->line.rfind("printer " + queue + " disabled", 0) == 0;
}

os::Status print_raw_device(const std::string& device, std::string_view bytes) {
    // Without O_CREAT a missing device is an error instead of a new ordinary file; O_NOCTTY keeps
    // a serial port from becoming the controlling terminal.
    int fd = ::open(device.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return os::status_for_path(errno, device);
    return write_and_close(fd, bytes);
}

os::Status print_raw_device_file(const std::string& device, const std::string& path) {
    int in = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return os::status_for_path(errno, path);
    int fd = ::open(device.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // Kept before close, which may overwrite errno.
        const int err = errno;
        ::close(in);
        return os::status_for_path(err, device);
    }
    // The file a piece at a time; the device is closed however it ends.
    std::vector<char> buf(size_t(64) << 10);
    int err = 0;
    for (;;) {
        ssize_t n = ::read(in, buf.data(), buf.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) err = errno;
        // Reached at the end of the file with err still 0, or after a failed read with err set.
        if (n <= 0) break;
        if ((err = write_all(fd, std::string_view(buf.data(), size_t(n)))) != 0) break;
    }
    ::close(in);
    if (err) {
        ::close(fd);
        return os::Status::error(os::code_from_errno(err), err);
    }
    if (::close(fd) != 0) return os::Status::error(os::kWriteFault, errno);
    return os::Status::success();
}

os::Status print_raw_file(const std::string& queue, const std::string& file, const std::string& job_name) {
    std::string path = os::resolve(file);
    // Checked first so that a missing or unreadable file gives "file not found" rather than lp's
    // general write fault.
    if (path.empty() || ::access(path.c_str(), R_OK) != 0) return os::Status::error(os::kFileNotFound);
    return run_lp(queue, path, job_name);
}

}  // namespace qtgui
