#include "platform/dbf/files.h"

#include <fcntl.h>
#include <setjmp.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/dbf/claim.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/runtime/error.h"
#include "platform/runtime/stored.h"

namespace dbf {

namespace {

[[noreturn]] void fail(int gencode, const std::string& path, const std::string& what, int err) {
    throw file_error(gencode, path, what + ": " + std::strerror(err), err);
}

}  // namespace

std::string message_name(const std::string& path) { return path.empty() ? path : os::to_windows(path); }

rt::Error file_error(int gencode, const std::string& path, std::string description, int oscode) {
    rt::Error e = rt::Error::file(gencode, message_name(path), std::move(description), oscode);
    e.subsystem = "DBFCDX";
    return e;
}

std::string resolve_path(std::string_view name) {
    std::string p = os::resolve(name);
    // A name that cannot stand for a Linux path (an unmapped drive) is kept,
    // so that the open fails naming it.
    return p.empty() ? std::string(name) : p;
}

bool file_exists(std::string_view name) {
    struct stat st;
    return ::stat(resolve_path(name).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool is_file_at(const std::string& resolved_path) {
    struct stat st;
    return ::stat(resolved_path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool erase_file(std::string_view name) {
    std::string p = resolve_path(name);
    refuse_in_stored_text("Removing the file", p);
    if (::unlink(p.c_str()) == 0) return true;
    return errno == ENOENT;
}

void refuse_in_stored_text(std::string_view what, const std::string& path) {
    if (rt::stored_text_evaluated()) [[unlikely]]
        rt::refuse_stored_file(what, message_name(path));
}

std::string with_extension(std::string_view path, std::string_view ext) {
    size_t slash = path.find_last_of("/\\");
    size_t start = slash == std::string_view::npos ? 0 : slash + 1;
    size_t dot = path.find('.', start);
    std::string out(path.substr(0, dot == std::string_view::npos ? path.size() : dot));
    out += ext;
    return out;
}

std::string companion_path(std::string_view table_path, std::string_view ext) {
    size_t slash = table_path.find_last_of("/\\");
    size_t start = slash == std::string_view::npos ? 0 : slash + 1;
    size_t dot = table_path.find('.', start);
    bool lower = dot != std::string_view::npos && dot + 1 < table_path.size() && table_path[dot + 1] >= 'a' &&
                 table_path[dot + 1] <= 'z';
    std::string e(ext);
    if (lower)
        for (char& c : e)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return resolve_path(with_extension(table_path, e));
}

File& File::operator=(File&& o) noexcept {
    if (this != &o) {
        close();
        fd_ = o.fd_;
        writable_ = o.writable_;
        unnamed_ = o.unnamed_;
        path_ = std::move(o.path_);
        o.fd_ = -1;
    }
    return *this;
}

File::~File() { close(); }

void File::close() noexcept {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

void File::close_aside() noexcept {
    if (fd_ < 0) return;
    const int fd = fd_;
    fd_ = -1;
    try {
        std::thread([fd] { ::close(fd); }).detach();
    } catch (...) {
        ::close(fd);
    }
}

File File::open(const std::string& path, bool want_write) {
    uint64_t dev = 0, ino = 0;
    return open(path, want_write, dev, ino);
}

File File::open(const std::string& path, bool want_write, uint64_t& dev, uint64_t& ino) {
    int fd = -1;
    bool writable = false;
    // Read-only handles still try for a writable descriptor: exclusive-use
    // locks need one.
    fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd >= 0) writable = true;
    else if (!want_write && (errno == EACCES || errno == EROFS || errno == EPERM)) fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) fail(rt::EG_OPEN, path, "Cannot open", errno);
    struct stat st;
    if (::fstat(fd, &st) == 0) {
        if (!S_ISREG(st.st_mode)) {
            ::close(fd);
            fail(rt::EG_OPEN, path, "Not a file", EISDIR);
        }
        dev = st.st_dev;
        ino = st.st_ino;
    } else {
        dev = ino = 0;
    }
    File f(fd, path);
    f.writable_ = writable;
    return f;
}

File File::create(const std::string& path) {
    refuse_in_stored_text("Making the file", path);
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) fail(rt::EG_CREATE, path, "Cannot create", errno);
    File f(fd, path);
    f.writable_ = true;
    return f;
}

void File::create_whole(const std::string& path, const void* data, size_t n) {
    // Written without a name where the file system makes such files, then
    // named beside the file and renamed over it: a process killed while it
    // writes leaves nothing behind. Elsewhere (or when the unnamed file
    // cannot be named) under that name from the start.
    refuse_in_stored_text("Making the file", path);
    const std::string beside = path + ".mk$";
    const std::filesystem::path dir = std::filesystem::path(path).parent_path();
    for (bool unnamed : {true, false}) {
        const int fd = unnamed ? ::open(dir.empty() ? "." : dir.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666)
                               : ::open(beside.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (unnamed) continue;
            fail(rt::EG_CREATE, path, "Cannot create", errno);
        }
        File f(fd, path);
        f.writable_ = true;
        try {
            f.write_at(0, data, n);
            if (unnamed) {
                char self[64];
                std::snprintf(self, sizeof self, "/proc/self/fd/%d", fd);
                int rc = ::linkat(AT_FDCWD, self, AT_FDCWD, beside.c_str(), AT_SYMLINK_FOLLOW);
                // A name left by a process killed between its naming and
                // its rename is taken over.
                if (rc != 0 && errno == EEXIST && ::unlink(beside.c_str()) == 0)
                    rc = ::linkat(AT_FDCWD, self, AT_FDCWD, beside.c_str(), AT_SYMLINK_FOLLOW);
                if (rc != 0) continue;
            }
            if (std::rename(beside.c_str(), path.c_str()) != 0) fail(rt::EG_CREATE, path, "Cannot create", errno);
            return;
        } catch (...) {
            ::unlink(beside.c_str());
            throw;
        }
    }
}

File File::create_replacement(const std::string& path, std::string_view suffix) {
    refuse_in_stored_text("Rewriting the file", path);
    const std::filesystem::path dir = std::filesystem::path(path).parent_path();
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
    if (fd >= 0) {
        File f(fd, path);
        f.writable_ = true;
        f.unnamed_ = true;
        return f;
    }
    const std::string beside = path + std::string(suffix);
    fd = ::open(beside.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) fail(rt::EG_CREATE, beside, "Cannot create", errno);
    File f(fd, beside);
    f.writable_ = true;
    return f;
}

void File::replace(const std::string& path, std::string_view suffix) {
    const std::string beside = path + std::string(suffix);
    if (unnamed_) {
        // Named beside the file for the moment of the rename: a rename is
        // the one way to put a file in the place of another at once.
        char self[64];
        std::snprintf(self, sizeof self, "/proc/self/fd/%d", fd_);
        int rc = ::linkat(AT_FDCWD, self, AT_FDCWD, beside.c_str(), AT_SYMLINK_FOLLOW);
        if (rc != 0 && errno == EEXIST && ::unlink(beside.c_str()) == 0)
            rc = ::linkat(AT_FDCWD, self, AT_FDCWD, beside.c_str(), AT_SYMLINK_FOLLOW);
        if (rc != 0) fail(rt::EG_WRITE, path, "Cannot put the new file in place", errno);
    }
    if (std::rename(beside.c_str(), path.c_str()) != 0) {
        const int err = errno;
        ::unlink(beside.c_str());
        fail(rt::EG_WRITE, path, "Cannot put the new file in place", err);
    }
    unnamed_ = false;
    path_ = path;
}

File File::scratch(const std::string& folder) {
    std::vector<std::string> places;
    if (!folder.empty()) places.push_back(folder);
    std::error_code ec;
    std::string sys = std::filesystem::temp_directory_path(ec).string();
    if (ec || sys.empty()) sys = "/tmp";
    places.push_back(sys);
    int err = 0;
    for (const std::string& dir : places) {
        const int fd = os::nameless_file(dir);
        if (fd >= 0) {
            File f(fd, dir);
            f.writable_ = true;
            return f;
        }
        err = errno;
    }
    fail(rt::EG_CREATE, places.front(), "Cannot make a temporary file", err);
}

size_t File::read_at(uint64_t offset, void* buf, size_t n) const {
    size_t done = 0;
    char* p = static_cast<char*>(buf);
    while (done < n) {
        ssize_t r = ::pread(fd_, p + done, n - done, static_cast<off_t>(offset + done));
        if (r < 0) {
            if (errno == EINTR) continue;
            fail(rt::EG_READ, path_, "Read error", errno);
        }
        if (r == 0) break;
        done += static_cast<size_t>(r);
    }
    return done;
}

void File::write_at(uint64_t offset, const void* buf, size_t n) const {
    size_t done = 0;
    const char* p = static_cast<const char*>(buf);
    while (done < n) {
        ssize_t r = ::pwrite(fd_, p + done, n - done, static_cast<off_t>(offset + done));
        if (r < 0) {
            if (errno == EINTR) continue;
            fail(rt::EG_WRITE, path_, "Write error", errno);
        }
        done += static_cast<size_t>(r);
    }
}

uint64_t File::size() const {
    // The end by a seek (every read and write here names its offset, so
    // the descriptor's own offset serves nothing else): half the cost of
    // fstat, which a shared append asks under the header lock each time.
    const off_t end = ::lseek(fd_, 0, SEEK_END);
    if (end < 0) fail(rt::EG_READ, path_, "Cannot read the file size", errno);
    return static_cast<uint64_t>(end);
}

void File::truncate(uint64_t size) const {
    if (::ftruncate(fd_, static_cast<off_t>(size)) != 0) fail(rt::EG_WRITE, path_, "Cannot truncate", errno);
}

void File::sync() const {
    if (::fdatasync(fd_) != 0 && errno != EINVAL) fail(rt::EG_WRITE, path_, "Cannot flush", errno);
}

// ---- Views ----------------------------------------------------------------------

namespace {

// The copy under way on this thread out of a view: a fault on its source
// (the page left the file) jumps back to it.
struct CopyGuard {
    sigjmp_buf back;
    const char* lo;
    const char* hi;
};
__attribute__((tls_model("initial-exec"))) thread_local CopyGuard* t_copy = nullptr;
struct sigaction g_prev_bus;
bool g_bus_handler = false;

void on_bus(int sig, siginfo_t* info, void* ctx) {
    CopyGuard* g = t_copy;
    const char* at = static_cast<const char*>(info->si_addr);
    if (g && at >= g->lo && at < g->hi) {
        t_copy = nullptr;
        siglongjmp(g->back, 1);
    }
    // Not a copy of ours: what was there before handles it, or the fault
    // comes again under the default action and ends the process.
    if ((g_prev_bus.sa_flags & SA_SIGINFO) && g_prev_bus.sa_sigaction) {
        g_prev_bus.sa_sigaction(sig, info, ctx);
        return;
    }
    if (!(g_prev_bus.sa_flags & SA_SIGINFO) && g_prev_bus.sa_handler != SIG_DFL && g_prev_bus.sa_handler != SIG_IGN) {
        g_prev_bus.sa_handler(sig);
        return;
    }
    ::signal(SIGBUS, SIG_DFL);
}

bool bus_handler_ready() {
    static std::once_flag once;
    std::call_once(once, [] {
        struct sigaction sa {};
        sa.sa_sigaction = on_bus;
        sa.sa_flags = SA_SIGINFO | SA_NODEFER | SA_ONSTACK;
        sigemptyset(&sa.sa_mask);
        g_bus_handler = ::sigaction(SIGBUS, &sa, &g_prev_bus) == 0;
    });
    return g_bus_handler;
}

__attribute__((noinline)) bool guarded_copy(void* dst, const char* src, size_t n) noexcept {
    CopyGuard g;
    g.lo = src;
    g.hi = src + n;
    if (sigsetjmp(g.back, 0) != 0) return false;
    t_copy = &g;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    std::memcpy(dst, src, n);
    std::atomic_signal_fence(std::memory_order_seq_cst);
    t_copy = nullptr;
    return true;
}

__attribute__((noinline)) bool guarded_store(char* dst, const void* src, size_t n) noexcept {
    CopyGuard g;
    g.lo = dst;
    g.hi = dst + n;
    if (sigsetjmp(g.back, 0) != 0) return false;
    t_copy = &g;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    std::memcpy(dst, src, n);
    std::atomic_signal_fence(std::memory_order_seq_cst);
    t_copy = nullptr;
    return true;
}

}  // namespace

bool stores_guarded() noexcept { return bus_handler_ready(); }

bool store_guarded(char* dst, const void* src, size_t n) noexcept {
    return bus_handler_ready() && guarded_store(dst, src, n);
}

bool FileView::map(int fd, uint64_t len) noexcept {
    unmap();
    if (len == 0 || !bus_handler_ready()) return false;
    void* p = ::mmap(nullptr, len, PROT_READ, MAP_SHARED, fd, 0);
    if (p == MAP_FAILED) return false;
    base_ = static_cast<char*>(p);
    len_ = len;
    return true;
}

void FileView::unmap() noexcept {
    if (base_) ::munmap(base_, len_);
    base_ = nullptr;
    len_ = 0;
}

bool FileView::copy(uint64_t off, void* buf, size_t n) const noexcept {
    if (!base_ || off > len_ || n > len_ - off) return false;
    return guarded_copy(buf, base_ + off, n);
}

// ---- Locks --------------------------------------------------------------------

namespace {

bool set_lock(int fd, short type, uint64_t start, uint64_t len, bool wait) {
    struct flock fl;
    std::memset(&fl, 0, sizeof fl);
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    fl.l_start = static_cast<off_t>(start);
    fl.l_len = static_cast<off_t>(len);
    fl.l_pid = 0;
    for (;;) {
        if (::fcntl(fd, wait ? F_OFD_SETLKW : F_OFD_SETLK, &fl) == 0) return true;
        if (errno == EINTR) continue;
        return false;
    }
}

// Tries `attempt` for `tries` rounds. Short holds (another station's append
// or index update) are waited out within a round; a lock held longer makes
// the round fail.
template <class F>
bool with_retries(int tries, F attempt) {
    if (tries < 1) tries = 1;
    for (int round = 0; round < tries; ++round) {
        auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(40);
        std::chrono::microseconds pause(50);
        for (;;) {
            if (attempt()) return true;
            if (std::chrono::steady_clock::now() >= until) break;
            std::this_thread::sleep_for(pause);
            if (pause < std::chrono::microseconds(5000)) pause *= 2;
        }
    }
    return false;
}

bool local_fs(unsigned long type) {
    switch (type) {
        case 0xEF53UL:      // ext2, ext3, ext4
        case 0x58465342UL:  // xfs
        case 0x9123683EUL:  // btrfs
        case 0x01021994UL:  // tmpfs
        case 0x794C7630UL:  // overlay
        case 0xF2F52010UL:  // f2fs
        case 0x2FC12FC1UL:  // zfs
        case 0xCA451A4EUL:  // bcachefs
        case 0x4D44UL:      // vfat
        case 0x2011BAB0UL:  // exfat
        case 0x5346544EUL:  // ntfs
            return true;
        default:
            return false;
    }
}

}  // namespace

bool try_lock(int fd, uint64_t start, uint64_t len, bool exclusive) {
    return set_lock(fd, exclusive ? F_WRLCK : F_RDLCK, start, len, false);
}

bool try_lock(const File& f, uint64_t start, uint64_t len, bool exclusive) {
    if (exclusive && !f.writable()) return false;
    return try_lock(f.fd(), start, len, exclusive);
}

namespace {

std::atomic<unsigned> g_lock_wait_ms{10000};
std::mutex g_question_mutex;
LockWaitQuestion g_question;
thread_local unsigned long t_given_up = 0;

// Whether to wait once more after a wait that ran out.
bool wait_again(rt::Error& e) {
    LockWaitQuestion q;
    {
        std::lock_guard<std::mutex> hold(g_question_mutex);
        q = g_question;
    }
    if (q) return q(e);
    rt::Value answer = rt::handle_error(e);
    return answer.is_logical() && answer.logical_value();
}

}  // namespace

unsigned lock_wait_ms() { return g_lock_wait_ms.load(); }
void set_lock_wait_ms(unsigned ms) { g_lock_wait_ms.store(ms); }

LockWaitQuestion set_lock_wait_question(LockWaitQuestion question) {
    std::lock_guard<std::mutex> hold(g_question_mutex);
    std::swap(g_question, question);
    return question;
}

unsigned long lock_waits_given_up() { return t_given_up; }

void wait_lock(int fd, const std::string& path, uint64_t start, uint64_t len, bool exclusive) {
    const short type = exclusive ? F_WRLCK : F_RDLCK;
    for (;;) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(lock_wait_ms());
        std::chrono::microseconds pause(50);
        for (;;) {
            if (set_lock(fd, type, start, len, false)) return;
            if (errno != EAGAIN && errno != EACCES) fail(rt::EG_LOCK, path, "Lock error", errno);
            const auto now = std::chrono::steady_clock::now();
            if (now >= until) break;
            std::this_thread::sleep_for(
                std::min<std::chrono::steady_clock::duration>(pause, until - now));
            if (pause < std::chrono::milliseconds(20)) pause *= 2;
        }
        rt::Error e = file_error(rt::EG_LOCK, path, "The file is locked by another station", 33);
        e.subsystem = "DBFCDX";
        e.canretry = true;
        e.candefault = true;
        if (wait_again(e)) continue;
        ++t_given_up;
        e.canretry = false;
        throw e;
    }
}

void wait_lock(const File& f, uint64_t start, uint64_t len, bool exclusive) {
    wait_lock(f.fd(), f.path(), start, len, exclusive && f.writable());
}

void unlock(int fd, uint64_t start, uint64_t len) { set_lock(fd, F_UNLCK, start, len, false); }

void unlock(const File& f, uint64_t start, uint64_t len) { unlock(f.fd(), start, len); }

bool lock_with_retries(const File& f, uint64_t start, uint64_t len, bool exclusive, int tries) {
    return with_retries(tries, [&] { return try_lock(f, start, len, exclusive); });
}

bool still_named(int fd, const std::string& path) {
    struct stat open_file{}, named{};
    if (::fstat(fd, &open_file) != 0 || ::stat(path.c_str(), &named) != 0) return false;
    return open_file.st_dev == named.st_dev && open_file.st_ino == named.st_ino;
}

bool still_named(uint64_t dev, uint64_t ino, const std::string& path) {
    struct stat named{};
    if ((dev == 0 && ino == 0) || ::stat(path.c_str(), &named) != 0) return false;
    return named.st_dev == dev && named.st_ino == ino;
}

bool lock_open_mode(int fd, bool exclusive, bool writable, int tries) {
    return lock_open_mode(fd, exclusive, writable, tries, on_local_disk(fd));
}

bool lock_open_mode(int fd, bool exclusive, bool writable, int tries, bool local) {
    if (exclusive && !writable) return false;
    // Where whole-file locks become byte ranges over the whole file (network
    // file systems), a shared one would refuse every record lock of the
    // other stations: the share byte stands in for it there.
    const bool whole = local;
    bool have_whole = false;
    bool ok = with_retries(tries, [&] {
        if (whole && !have_whole) {
            if (::flock(fd, (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) == 0)
                have_whole = true;
            else if (errno == EWOULDBLOCK || errno == EINTR)
                return false;
            // A file system without whole-file locks leaves the share byte alone.
        }
        return try_lock(fd, lockmap::kShare, 1, exclusive);
    });
    if (!ok && have_whole) ::flock(fd, LOCK_UN);
    return ok;
}

FileClaim& FileClaim::operator=(FileClaim&& o) noexcept {
    if (this != &o) {
        release();
        fd_ = o.fd_;
        path_ = std::move(o.path_);
        o.fd_ = -1;
    }
    return *this;
}

bool FileClaim::take(const std::string& path, int tries) {
    release();
    const std::string p = resolve_path(path);
    for (int attempt = 0; attempt < 10; ++attempt) {
        int fd = ::open(p.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (fd < 0) return false;
        if (!lock_open_mode(fd, true, true, tries)) {
            ::close(fd);
            errno = EWOULDBLOCK;
            return false;
        }
        // A holder that let go meanwhile removed the file this handle
        // opened: only the file still at the path stands for the claim.
        struct stat a, b;
        if (::fstat(fd, &a) == 0 && ::stat(p.c_str(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino) {
            fd_ = fd;
            path_ = p;
            return true;
        }
        ::close(fd);
    }
    errno = EWOULDBLOCK;
    return false;
}

void FileClaim::release() noexcept {
    if (fd_ < 0) return;
    // Removed while still locked: a station that opened it meanwhile finds
    // its file gone and opens the path again.
    ::unlink(path_.c_str());
    ::close(fd_);
    fd_ = -1;
    path_.clear();
}

bool on_local_disk(const std::string& path) {
    struct statfs st;
    return ::statfs(path.c_str(), &st) == 0 && local_fs(static_cast<unsigned long>(st.f_type));
}

namespace {
std::atomic<bool> g_in_place_allowed{true};
}

void set_writes_in_place(bool allowed) noexcept { g_in_place_allowed = allowed; }

namespace {
// File systems of a local disk that write a file's existing blocks in place.
bool in_place_fs(unsigned long type) {
    switch (type) {
        case 0xEF53UL:      // ext2, ext3, ext4
        case 0x58465342UL:  // xfs
        case 0x01021994UL:  // tmpfs
            return true;
        default:
            return false;
    }
}
}  // namespace

bool writes_in_place(const std::string& path) {
    if (!g_in_place_allowed) return false;
    struct statfs st;
    if (::statfs(path.c_str(), &st) != 0) return false;
    return in_place_fs(static_cast<unsigned long>(st.f_type));
}

DiskKind disk_kind(const std::string& path) {
    struct statfs st;
    if (::statfs(path.c_str(), &st) != 0) return {};
    const auto type = static_cast<unsigned long>(st.f_type);
    return {local_fs(type), g_in_place_allowed && in_place_fs(type)};
}

bool on_local_disk(int fd) {
    struct statfs st;
    return ::fstatfs(fd, &st) == 0 && local_fs(static_cast<unsigned long>(st.f_type));
}

}  // namespace dbf
