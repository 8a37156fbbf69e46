#include "admin/dbutil/runcommand.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

#include "platform/runtime/strfuncs.h"

extern char** environ;

namespace dbutil {

std::vector<std::string> command_argv(const std::string& typed) { return {"/bin/sh", "-c", rt::alltrim(typed)}; }

CommandRun::~CommandRun() {
    if (fd_ >= 0) ::close(fd_);
    // The command goes on; it is reaped by whoever inherits it.
    if (pid_ > 0 && !exited_) ::waitpid(pid_, nullptr, WNOHANG);
}

bool CommandRun::start(const std::string& typed) {
    int p[2];
    if (::pipe2(p, O_CLOEXEC) != 0) {
        error_ = std::strerror(errno);
        return false;
    }
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&fa, p[1], 1);
    posix_spawn_file_actions_adddup2(&fa, p[1], 2);
    posix_spawnattr_t at;
    posix_spawnattr_init(&at);
    posix_spawnattr_setflags(&at, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&at, 0);
    const std::vector<std::string> argv = command_argv(typed);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = -1;
    const int rc = ::posix_spawn(&pid, args[0], &fa, &at, args.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    posix_spawnattr_destroy(&at);
    ::close(p[1]);
    if (rc != 0) {
        ::close(p[0]);
        error_ = std::strerror(rc);
        return false;
    }
    pid_ = pid;
    fd_ = p[0];
    ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) | O_NONBLOCK);
    return true;
}

std::string CommandRun::take_output() {
    if (fd_ >= 0) {
        char buf[4096];
        for (;;) {
            ssize_t n = ::read(fd_, buf, sizeof buf);
            if (n > 0) {
                pending_.append(buf, static_cast<size_t>(n));
                continue;
            }
            if (n == 0) {
                ::close(fd_);
                fd_ = -1;
            }
            break;
        }
    }
    std::string out;
    out.swap(pending_);
    return out;
}

bool CommandRun::finished() {
    if (pid_ > 0 && !exited_) {
        int st = 0;
        if (::waitpid(pid_, &st, WNOHANG) == pid_) {
            exited_ = true;
            status_ = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
        }
    }
    return (exited_ || pid_ <= 0) && fd_ < 0 && pending_.empty();
}

bool CommandRun::wait(unsigned ms) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (true) {
        if (fd_ >= 0) {
            pollfd pf{fd_, POLLIN, 0};
            ::poll(&pf, 1, 20);
            char buf[4096];
            ssize_t n = ::read(fd_, buf, sizeof buf);
            if (n > 0) pending_.append(buf, static_cast<size_t>(n));
            else if (n == 0) {
                ::close(fd_);
                fd_ = -1;
            }
        }
        if (pid_ > 0 && !exited_) {
            int st = 0;
            if (::waitpid(pid_, &st, WNOHANG) == pid_) {
                exited_ = true;
                status_ = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
            }
        }
        if ((exited_ || pid_ <= 0) && fd_ < 0) return true;
        if (std::chrono::steady_clock::now() >= until) return false;
        if (fd_ < 0) ::usleep(10000);
    }
}

}  // namespace dbutil
