#include "platform/os/writefault/writefault.h"

#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstring>

namespace {

std::atomic<bool> armed{false};
std::atomic<long> counted{0}, nth{0};
std::atomic<bool> was_refused{false};
std::atomic<int> mode{0};
writefault::WriteCall call = nullptr;
// Inside the call of Mode::Call: its own writes pass.
thread_local bool in_call = false;
char folder[4096];
size_t folder_len = 0;

// The C library's own function of that name.
template <class F>
F next(const char* name) {
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

// Whether the descriptor is a file under the folder.
bool under_folder(int fd) {
    char link[64], path[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = ::readlink(link, path, sizeof path - 1);
    if (n <= 0 || static_cast<size_t>(n) < folder_len) return false;
    return std::memcmp(path, folder, folder_len) == 0 && (static_cast<size_t>(n) == folder_len || path[folder_len] == '/');
}

// FALSE when this write is to fail (errno set); may not return at all.
bool pass(int fd) {
    if (in_call || !armed.load(std::memory_order_acquire) || !under_folder(fd)) return true;
    const long k = ++counted;
    const auto m = static_cast<writefault::Mode>(mode.load());
    if (m == writefault::Mode::Count || k < nth.load()) return true;
    if (m == writefault::Mode::Gate) {
        in_call = true;
        const bool made = call && call(k);
        in_call = false;
        if (made) return true;
        was_refused = true;
        errno = ENOSPC;
        return false;
    }
    if (m == writefault::Mode::Call) {
        in_call = true;
        const bool made = call && call(k);
        in_call = false;
        if (made) return true;
        // The disk is full from this write on.
        mode = static_cast<int>(writefault::Mode::Full);
    }
    if (m == writefault::Mode::Kill) ::kill(::getpid(), SIGKILL);
    if (m == writefault::Mode::Stop) {
        ::kill(::getpid(), SIGSTOP);
        return true;
    }
    was_refused = true;
    errno = ENOSPC;
    return false;
}

}  // namespace

namespace writefault {

void arm(const std::string& dir, long n, Mode m, WriteCall c) {
    armed = false;
    std::string d = dir;
    while (d.size() > 1 && d.back() == '/') d.pop_back();
    folder_len = std::min(d.size(), sizeof folder - 1);
    std::memcpy(folder, d.data(), folder_len);
    folder[folder_len] = 0;
    counted = 0;
    nth = n;
    mode = static_cast<int>(m);
    call = c;
    was_refused = false;
    armed.store(true, std::memory_order_release);
}

void disarm() { armed = false; }
long writes() { return counted.load(); }
bool refused() { return was_refused.load(); }

}  // namespace writefault

extern "C" {

ssize_t write(int fd, const void* buf, size_t n) {
    static auto real = next<ssize_t (*)(int, const void*, size_t)>("write");
    if (!pass(fd)) return -1;
    return real(fd, buf, n);
}

ssize_t pwrite(int fd, const void* buf, size_t n, off_t off) {
    static auto real = next<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
    if (!pass(fd)) return -1;
    return real(fd, buf, n, off);
}

ssize_t pwrite64(int fd, const void* buf, size_t n, off64_t off) {
    static auto real = next<ssize_t (*)(int, const void*, size_t, off64_t)>("pwrite64");
    if (!pass(fd)) return -1;
    return real(fd, buf, n, off);
}

ssize_t writev(int fd, const struct iovec* iov, int count) {
    static auto real = next<ssize_t (*)(int, const struct iovec*, int)>("writev");
    if (!pass(fd)) return -1;
    return real(fd, iov, count);
}

int ftruncate(int fd, off_t length) {
    static auto real = next<int (*)(int, off_t)>("ftruncate");
    if (!pass(fd)) return -1;
    return real(fd, length);
}

int fallocate(int fd, int how, off_t off, off_t len) {
    static auto real = next<int (*)(int, int, off_t, off_t)>("fallocate");
    if (!pass(fd)) return -1;
    return real(fd, how, off, len);
}

int posix_fallocate(int fd, off_t off, off_t len) {
    static auto real = next<int (*)(int, off_t, off_t)>("posix_fallocate");
    if (!pass(fd)) return ENOSPC;
    return real(fd, off, len);
}

}  // extern "C"
