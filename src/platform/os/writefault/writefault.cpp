#include "platform/os/writefault/writefault.h"

#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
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

// What a write of `n` bytes at `offset` (-1: the descriptor's own, or the
// end for one opened to append) may make: all of it (`n`), or, as on a disk
// without a free block, only what the blocks the file holds already take
// (an overwrite in place; the start of a write that runs past them); 0 when
// nothing fits.
size_t room_on_a_full_disk(int fd, long long offset, size_t n) {
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return n;
    if (offset < 0) {
        const int flags = ::fcntl(fd, F_GETFL);
        offset = flags >= 0 && (flags & O_APPEND) ? st.st_size : ::lseek(fd, 0, SEEK_CUR);
    }
    const long long held = static_cast<long long>(st.st_blocks) * 512;
    if (offset < 0 || offset >= held) return 0;
    return static_cast<size_t>(std::min<long long>(static_cast<long long>(n), held - offset));
}

// Asks the gate whether the disk is full just now (Mode::Gate): TRUE when it is.
bool gate_full(long k) {
    in_call = true;
    const bool room = call && call(k);
    in_call = false;
    return !room;
}

// FALSE when this write is to fail (errno set); may not return at all. On a
// disk the gate calls full, `allowed` (when given) gets how much of the
// write of `n` bytes at `offset` may still be made: a write that fits in
// part is made short, as the system makes it.
// A write that `takes_no_block` (a file cut shorter) is made on a full
// disk, as the system makes it: it is counted, and killed or stopped at.
bool pass(int fd, long long offset = -1, size_t n = 0, size_t* allowed = nullptr, bool takes_no_block = false) {
    if (in_call || !armed.load(std::memory_order_acquire) || !under_folder(fd)) return true;
    const long k = ++counted;
    const auto m = static_cast<writefault::Mode>(mode.load());
    if (m == writefault::Mode::Count || k < nth.load()) return true;
    if (m == writefault::Mode::Once && k > nth.load()) return true;
    if (m == writefault::Mode::Gate) {
        if (n == 0 || !gate_full(k)) return true;
        const size_t room = room_on_a_full_disk(fd, offset, n);
        if (room == n && n > 0) return true;
        if (room > 0 && allowed) {
            *allowed = room;
            return true;
        }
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
    if (takes_no_block) {
        // A disk full for one write makes the cut and refuses the next write
        // that needs a block: the one refusal still comes.
        if (m == writefault::Mode::Once) nth.store(k + 1);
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
    size_t allowed = n;
    if (!pass(fd, -1, n, &allowed)) return -1;
    return real(fd, buf, allowed);
}

ssize_t pwrite(int fd, const void* buf, size_t n, off_t off) {
    static auto real = next<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
    size_t allowed = n;
    if (!pass(fd, off, n, &allowed)) return -1;
    return real(fd, buf, allowed, off);
}

ssize_t pwrite64(int fd, const void* buf, size_t n, off64_t off) {
    static auto real = next<ssize_t (*)(int, const void*, size_t, off64_t)>("pwrite64");
    size_t allowed = n;
    if (!pass(fd, off, n, &allowed)) return -1;
    return real(fd, buf, allowed, off);
}

ssize_t writev(int fd, const struct iovec* iov, int count) {
    static auto real = next<ssize_t (*)(int, const struct iovec*, int)>("writev");
    size_t n = 0;
    for (int i = 0; i < count; ++i) n += iov[i].iov_len;
    // Whole or not at all on a full disk: made only when it fits in place.
    if (!pass(fd, -1, n)) return -1;
    return real(fd, iov, count);
}

// A file cut or stretched (the stretch a hole) takes no block: on a disk
// the gate calls full it is made, the later writes into the hole fail. On
// a disk full from the n-th write on, a file cut shorter is made too (it
// frees blocks); a stretch is refused.
int ftruncate(int fd, off_t length) {
    static auto real = next<int (*)(int, off_t)>("ftruncate");
    if (static_cast<writefault::Mode>(mode.load()) == writefault::Mode::Gate) return real(fd, length);
    struct stat st {};
    const bool cut = ::fstat(fd, &st) == 0 && length <= st.st_size;
    if (!pass(fd, -1, 0, nullptr, cut)) return -1;
    return real(fd, length);
}

int fallocate(int fd, int how, off_t off, off_t len) {
    static auto real = next<int (*)(int, int, off_t, off_t)>("fallocate");
    if (!pass(fd, off, static_cast<size_t>(len))) return -1;
    return real(fd, how, off, len);
}

int posix_fallocate(int fd, off_t off, off_t len) {
    static auto real = next<int (*)(int, off_t, off_t)>("posix_fallocate");
    if (!pass(fd, off, static_cast<size_t>(len))) return ENOSPC;
    return real(fd, off, len);
}

}  // extern "C"
