/*
 * Starts child programs with posix_spawn, collects their exit codes, and keeps named locks as
 * flock-held files. start() and start_script() settle which file to run and meet in spawn(), which
 * hands back a Process owning the pid; run() and run_script() add a wait() on top. A Process gives
 * up its pid once the child is reaped or detached, since the system may reuse a reaped pid.
 * NamedMutex stands apart: it owns an open descriptor and the path of its lock file.
 */
#include "platform/os/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <thread>

#include "platform/os/config.h"
#include "platform/os/paths.h"

extern char** environ;

namespace os {

namespace {

// Death by SIGKILL (9) gives 137, which a caller cannot tell from a program that itself exits with
// 137.
int exit_code_of(int status) {
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

Result<Process> spawn(const std::string& file, bool search, const std::vector<std::string>& argv_text,
                      const RunOptions& opts) {
    using R = Result<Process>;
    // The pointers borrow the strings of argv_text, which must stay unchanged until the spawn call
    // returns; the extra slot holds the closing null.
    std::vector<char*> argv;
    argv.reserve(argv_text.size() + 1);
    for (const std::string& a : argv_text) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!opts.error_file.empty())
        posix_spawn_file_actions_addopen(&actions, 2, opts.error_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::string dir;
    if (!opts.working_dir.empty()) {
        dir = resolve(opts.working_dir);
        struct stat st;
        if (dir.empty() || stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
            posix_spawn_file_actions_destroy(&actions);
            return R::fail(Status::error(kPathNotFound, ENOENT));
        }
        // File actions run in the child in the order added, so a relative error_file is opened
        // before this change of folder. This process's own current folder stays as it is.
        posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
    }
    pid_t pid = -1;
    int rc = search ? posix_spawnp(&pid, file.c_str(), &actions, nullptr, argv.data(), environ)
                    : posix_spawn(&pid, file.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns the error number instead of setting errno. ENOTDIR, a plain file used as
    // a folder level, counts as not found too.
    if (rc != 0) {
        int code = rc == ENOENT || rc == ENOTDIR ? kFileNotFound : code_from_errno(rc);
        return R::fail(Status::error(code, rc));
    }
    return R::of(Process(pid));
}

std::string program_file(std::string_view program, bool& search) {
    // "true" has no separator or colon and goes to the PATH search; "C:\NONE.EXE" is resolved to a
    // Linux path, which may come back empty.
    search = program.find_first_of("\\/:") == std::string_view::npos;
    return search ? std::string(program) : resolve(program);
}

}  // namespace

Process::~Process() { detach(); }

Process& Process::operator=(Process&& o) noexcept {
    if (this != &o) {
        detach();
        pid_ = o.pid_;
        o.pid_ = -1;
    }
    return *this;
}

Result<int> Process::wait() {
    if (pid_ <= 0) return Result<int>::fail(Status::error(kInvalidHandle));
    int status = 0;
    pid_t r;
    do r = waitpid(pid_, &status, 0);
    while (r < 0 && errno == EINTR);
    if (r < 0) {
        int e = errno;
        pid_ = -1;
        return Result<int>::fail(Status::error(code_from_errno(e), e));
    }
    // The child is reaped now, so a second wait() must fail with kInvalidHandle rather than wait
    // on a pid that may belong to another child.
    pid_ = -1;
    return Result<int>::of(exit_code_of(status));
}

std::optional<int> Process::try_wait() {
    if (pid_ <= 0) return std::nullopt;
    int status = 0;
    pid_t r = waitpid(pid_, &status, WNOHANG);
    if (r == pid_) {
        pid_ = -1;
        return exit_code_of(status);
    }
    return std::nullopt;
}

void Process::detach() {
    if (pid_ <= 0) return;
    int pid = pid_;
    pid_ = -1;
    int status;
    if (waitpid(pid, &status, WNOHANG) == pid) return;
    // The thread gets its own copy of the pid because the Process may be destroyed before the
    // child ends. Without this wait the ended child would stay a zombie.
    std::thread([pid] {
        int status;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

Result<Process> start(std::string_view program, const std::vector<std::string>& args, const RunOptions& opts) {
    bool search = false;
    std::string file = program_file(program, search);
    if (file.empty()) return Result<Process>::fail(Status::error(kFileNotFound));
    std::vector<std::string> argv;
    argv.reserve(args.size() + 1);
    argv.emplace_back(file);
    argv.insert(argv.end(), args.begin(), args.end());
    return spawn(file, search, argv, opts);
}

Result<int> run(std::string_view program, const std::vector<std::string>& args, const RunOptions& opts) {
    auto p = start(program, args, opts);
    if (!p) return Result<int>::fail(p.status);
    return p.value.wait();
}

Result<Process> start_script(std::string_view script, const std::vector<std::string>& args, const RunOptions& opts) {
    std::string file = resolve(script);
    struct stat st;
    // Checked beforehand because /bin/sh itself would start well, and a missing script would show
    // up only as the shell's exit code.
    if (file.empty() || stat(file.c_str(), &st) != 0 || S_ISDIR(st.st_mode))
        return Result<Process>::fail(Status::error(kFileNotFound, ENOENT));
    std::vector<std::string> argv{"sh", file};
    argv.insert(argv.end(), args.begin(), args.end());
    return spawn("/bin/sh", false, argv, opts);
}

Result<int> run_script(std::string_view script, const std::vector<std::string>& args, const RunOptions& opts) {
    auto p = start_script(script, args, opts);
    if (!p) return Result<int>::fail(p.status);
    return p.value.wait();
}

int process_id() noexcept { return static_cast<int>(getpid()); }

void sleep_ms(unsigned ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// --- named mutex ---------------------------------------------------------

std::string NamedMutex::lock_path(std::string_view name) {
    // Keep the name readable; "/" and "%" are escaped, long names hashed.
    std::string enc;
    for (char c : name) {
        // Escaping "%" as well keeps names apart: "a/b" becomes "a%2Fb", while a literal "a%2Fb"
        // becomes "a%252Fb".
        if (c == '/' || c == '%' || c == '\0') {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", static_cast<unsigned char>(c));
            enc += buf;
        } else {
            enc += c;
        }
    }
    if (enc.size() > 180) {
        uint64_t h = 1469598103934665603ULL;
        for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
        char buf[20];
        std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
        // The hash covers the whole name, so long names that share their first 160 characters
        // still differ. The result has 160 + 1 + 16 = 177 characters.
        enc = enc.substr(0, 160) + "~" + buf;
    }
    return runtime_dir() + "/mutex." + enc;
}

NamedMutex& NamedMutex::operator=(NamedMutex&& o) noexcept {
    if (this != &o) {
        release();
        fd_ = o.fd_;
        path_ = std::move(o.path_);
        o.fd_ = -1;
    }
    return *this;
}

Status NamedMutex::acquire(std::string_view name) {
    release();
    std::string path = lock_path(name);
    for (int attempt = 0; attempt < 10; ++attempt) {
        // Close-on-exec keeps started programs from inheriting the descriptor, which would hold
        // the lock after this process ends.
        int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0) return status_for_path(errno, path);
        if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
            int e = errno;
            ::close(fd);
            if (e == EWOULDBLOCK) return Status::error(kAlreadyExists, e);
            return Status::error(code_from_errno(e), e);
        }
        // A holder that released meanwhile removed the file we opened: the
        // lock is only good on the file that is still at the path.
        struct stat a, b;
        if (fstat(fd, &a) == 0 && stat(path.c_str(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino) {
            fd_ = fd;
            path_ = std::move(path);
            return Status::success();
        }
        ::close(fd);
    }
    return Status::error(kBusy);
}

void NamedMutex::release() noexcept {
    // Unlinking comes before closing, while the lock is still held. The other way round, a new
    // holder could lock the file in between and have it removed from under it.
    if (fd_ < 0) return;
    ::unlink(path_.c_str());
    ::close(fd_);
    fd_ = -1;
    path_.clear();
}

}  // namespace os
