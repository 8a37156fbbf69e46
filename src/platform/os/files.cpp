#include "platform/os/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/os/config_internal.h"
#include "platform/os/fold.h"
#include "platform/os/paths.h"

namespace os {

namespace {

bool iless(const std::string& a, const std::string& b) {
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        char x = fold(a[i]), y = fold(b[i]);
        if (x != y) return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    }
    if (a.size() != b.size()) return a.size() < b.size();
    return a < b;
}

FileInfo info_of(std::string name, const struct stat& st) {
    FileInfo fi;
    fi.name = std::move(name);
    fi.is_dir = S_ISDIR(st.st_mode);
    fi.size = fi.is_dir ? 0 : static_cast<uint64_t>(st.st_size);
    fi.mtime = static_cast<int64_t>(st.st_mtime);
    fi.read_only = (st.st_mode & S_IWUSR) == 0;
    fi.hidden = !fi.name.empty() && fi.name[0] == '.';
    return fi;
}

std::string linux_folder_of(const std::string& p) {
    auto slash = p.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? std::string("/") : p.substr(0, slash);
}

Status no_path() { return Status::error(kPathNotFound); }

int open_retry(const char* path, int flags, mode_t mode = 0) {
    int fd;
    do fd = ::open(path, flags | O_CLOEXEC, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

Status write_all(int fd, const char* data, size_t n) {
    while (n > 0) {
        ssize_t w = ::write(fd, data, n);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) {
            int e = w < 0 ? errno : ENOSPC;
            return Status::error(code_from_errno(e), e);
        }
        data += w;
        n -= static_cast<size_t>(w);
    }
    return Status::success();
}

// Copies between two open files; the target is already empty.
Status copy_data(int in, int out) {
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(in, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Status::error(code_from_errno(errno), errno);
        if (n == 0) return Status::success();
        if (Status s = write_all(out, buf, static_cast<size_t>(n)); !s) return s;
    }
}

Status copy_linux(const std::string& src, const std::string& dst) {
    int in = open_retry(src.c_str(), O_RDONLY);
    if (in < 0) return status_for_path(errno, src);
    struct stat ss;
    fstat(in, &ss);
    if (S_ISDIR(ss.st_mode)) {
        ::close(in);
        return Status::error(kAccessDenied, EISDIR);
    }
    int out = open_retry(dst.c_str(), O_WRONLY | O_CREAT, ss.st_mode & 0777);
    if (out < 0) {
        int e = errno;
        ::close(in);
        return status_for_path(e, dst);
    }
    struct stat ds;
    fstat(out, &ds);
    if (ds.st_dev == ss.st_dev && ds.st_ino == ss.st_ino) {
        ::close(in);
        ::close(out);
        return Status::error(kSharingViolation);
    }
    Status r;
    if (ftruncate(out, 0) != 0) r = Status::error(code_from_errno(errno), errno);
    if (r) r = copy_data(in, out);
    if (r) {
        struct timespec times[2] = {ss.st_atim, ss.st_mtim};
        futimens(out, times);
    }
    ::close(in);
    if (::close(out) != 0 && r) r = Status::error(code_from_errno(errno), errno);
    return r;
}

// Resolves a drive letter alone ("C", "C:") to its root, else the name.
std::string resolve_for_space(std::string_view name) {
    if (name.empty()) return resolve(".");
    if ((name.size() == 1 || (name.size() == 2 && name[1] == ':')) && std::isalpha(static_cast<unsigned char>(name[0]))) {
        std::string d(1, name[0]);
        return resolve(d + ":\\");
    }
    return resolve(name);
}

Result<struct statvfs> space_of(std::string_view name) {
    std::string p = resolve_for_space(name);
    if (p.empty()) return Result<struct statvfs>::fail(Status::error(kInvalidDrive));
    struct stat st;
    while (p != "/" && stat(p.c_str(), &st) != 0) p = linux_folder_of(p);
    struct statvfs vs;
    if (statvfs(p.c_str(), &vs) != 0) return Result<struct statvfs>::fail(status_for_path(errno, p));
    return Result<struct statvfs>::of(vs);
}

// The path a name resolves to and its entry (lstat: a link itself): 0, or
// the errno of the look. The resolve's own look serves where it made one.
int look_at(std::string_view name, std::string& p, struct stat& st) {
    detail::Look look;
    p = detail::resolve(name, look);
    if (p.empty()) return ENOENT;
    if (look.what == detail::Look::What::there) {
        st = look.st;
        return 0;
    }
    if (look.what == detail::Look::What::missing) return ENOENT;
    return lstat(p.c_str(), &st) == 0 ? 0 : errno;
}

// The same through a link to what it names, as stat() looks.
int look_through(std::string_view name, std::string& p, struct stat& st) {
    const int e = look_at(name, p, st);
    if (e != 0 || !S_ISLNK(st.st_mode)) return e;
    return stat(p.c_str(), &st) == 0 ? 0 : errno;
}

}  // namespace

std::string FileInfo::attributes() const {
    std::string a = is_dir ? "D" : "A";
    if (read_only) a += 'R';
    if (hidden) a += 'H';
    return a;
}

bool exists(std::string_view name) {
    std::string p;
    struct stat st;
    return look_through(name, p, st) == 0;
}

bool is_file(std::string_view name) {
    std::string p;
    struct stat st;
    return look_through(name, p, st) == 0 && !S_ISDIR(st.st_mode);
}

bool is_dir(std::string_view name) {
    std::string p;
    struct stat st;
    return look_through(name, p, st) == 0 && S_ISDIR(st.st_mode);
}

Result<FileInfo> file_info(std::string_view name) {
    std::string p;
    struct stat st;
    const int e = look_through(name, p, st);
    if (p.empty()) return Result<FileInfo>::fail(no_path());
    if (e != 0) return Result<FileInfo>::fail(status_for_path(e, p));
    auto slash = p.find_last_of('/');
    return Result<FileInfo>::of(info_of(p.substr(slash + 1), st));
}

Status copy_file(std::string_view from, std::string_view to) {
    std::string src = resolve(from), dst = resolve(to);
    if (src.empty() || dst.empty()) return no_path();
    return copy_linux(src, dst);
}

Status rename_file(std::string_view from, std::string_view to) {
    std::string src = resolve(from), dst = resolve(to);
    if (src.empty() || dst.empty()) return no_path();
    struct stat ss, ds;
    if (lstat(src.c_str(), &ss) != 0) return status_for_path(errno, src);
    if (lstat(dst.c_str(), &ds) == 0) {
        if (ds.st_dev != ss.st_dev || ds.st_ino != ss.st_ino) return Status::error(kAlreadyExists, EEXIST);
        // The same entry under another spelling: give it the new spelling.
        std::string base(base_name(to));
        while (!base.empty() && (base.back() == ' ' || base.back() == '.')) base.pop_back();
        std::string respelled = linux_folder_of(dst) + "/" + base;
        if (base.empty() || respelled == src) return Status::success();
        if (::rename(src.c_str(), respelled.c_str()) != 0) return status_for_path(errno, respelled);
        return Status::success();
    }
    if (renameat2(AT_FDCWD, src.c_str(), AT_FDCWD, dst.c_str(), RENAME_NOREPLACE) == 0) return Status::success();
    int e = errno;
    if (e == EINVAL || e == ENOSYS || e == EOPNOTSUPP) {
        // The file system cannot refuse to replace: the check above stands.
        if (::rename(src.c_str(), dst.c_str()) == 0) return Status::success();
        e = errno;
    }
    if (e == EEXIST) return Status::error(kAlreadyExists, e);
    if (e == EXDEV && S_ISREG(ss.st_mode)) {
        if (lstat(dst.c_str(), &ds) == 0) return Status::error(kAlreadyExists, EEXIST);
        if (Status c = copy_linux(src, dst); !c) {
            ::unlink(dst.c_str());
            return c;
        }
        if (::unlink(src.c_str()) != 0) return status_for_path(errno, src);
        return Status::success();
    }
    return status_for_path(e, dst);
}

namespace {

// A handle on the file a rename is about to replace (-1 when there is none
// or it is no plain file), kept so that its blocks are freed where the
// handle is closed rather than in the rename.
int hold_replaced(const std::string& path) {
    return ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
}

Status replace(std::string_view from, std::string_view to, bool aside, bool sync = true) {
    std::string src, dst;
    struct stat ss, ds;
    const int from_err = look_at(from, src, ss);
    const bool there = look_at(to, dst, ds) == 0;
    if (src.empty() || dst.empty()) return no_path();
    if (from_err != 0) return status_for_path(from_err, src);
    if (there && S_ISDIR(ds.st_mode)) return Status::error(kAccessDenied, EISDIR);
    const int held = aside && there && S_ISREG(ds.st_mode) ? hold_replaced(dst) : -1;
    if (::rename(src.c_str(), dst.c_str()) != 0) {
        const int e = errno;
        if (held >= 0) ::close(held);
        return status_for_path(e, dst);
    }
    if (sync) sync_folder(linux_folder_of(dst));
    close_aside(held);
    return Status::success();
}

}  // namespace

Status replace_file(std::string_view from, std::string_view to) { return replace(from, to, false); }

Status replace_file_aside(std::string_view from, std::string_view to) { return replace(from, to, true); }

Status replace_file_aside_unsynced(std::string_view from, std::string_view to) {
    return replace(from, to, true, false);
}

Status replace_files(const std::vector<Replacement>& files, size_t* failed) {
    auto fail = [failed](size_t i, Status s) {
        if (failed) *failed = i;
        return s;
    };
    struct Name {
        std::string path, keep;
        size_t first = 0;      // the first file of the set under the name
        bool had = false;      // a file stood under it
        bool kept = false;     // it stands under `keep` too
        bool touched = false;  // the name was replaced or removed
    };
    std::vector<Name> names;
    std::vector<size_t> name_of(files.size());
    std::vector<std::string> from(files.size());
    // Every file looked at before any is touched.
    for (size_t i = 0; i < files.size(); ++i) {
        std::string dst;
        struct stat ds;
        const int e = look_at(files[i].to, dst, ds);
        if (dst.empty()) return fail(i, no_path());
        if (e == 0 && S_ISDIR(ds.st_mode)) return fail(i, Status::error(kAccessDenied, EISDIR));
        auto same = std::find_if(names.begin(), names.end(), [&](const Name& n) { return n.path == dst; });
        if (same == names.end()) {
            const auto slash = dst.find_last_of('/');
            names.push_back({dst, linux_folder_of(dst) + "/~~" + dst.substr(slash + 1), i, e == 0 && S_ISREG(ds.st_mode)});
            same = names.end() - 1;
        }
        name_of[i] = static_cast<size_t>(same - names.begin());
        if (files[i].from.empty()) continue;
        struct stat ss;
        const int fe = look_at(files[i].from, from[i], ss);
        if (from[i].empty()) return fail(i, no_path());
        if (fe != 0) return fail(i, status_for_path(fe, from[i]));
        if (!S_ISREG(ss.st_mode)) return fail(i, Status::error(kAccessDenied, EISDIR));
    }
    // The new files on the disk before any takes its name.
    for (size_t i = 0; i < files.size(); ++i) {
        if (from[i].empty()) continue;
        const int fd = ::open(from[i].c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return fail(i, status_for_path(errno, from[i]));
        if (::fsync(fd) != 0) {
            const int e = errno;
            ::close(fd);
            return fail(i, Status::error(code_from_errno(e), e));
        }
        ::close(fd);
    }
    // The earlier files kept under their second names.
    auto let_go = [&names] {
        for (Name& n : names)
            if (n.kept) {
                ::unlink(n.keep.c_str());
                n.kept = false;
            }
    };
    for (Name& n : names) {
        if (!n.had) continue;
        ::unlink(n.keep.c_str());  // left by a run that was stopped
        if (::link(n.path.c_str(), n.keep.c_str()) == 0) {
            n.kept = true;
            continue;
        }
        const int e = errno;
        if (e == EPERM || e == EOPNOTSUPP || e == ENOSYS || e == EMLINK) continue;  // no second names here
        let_go();
        return fail(n.first, status_for_path(e, n.keep));
    }
    std::vector<std::string> folders;
    for (const Name& n : names) {
        std::string folder = linux_folder_of(n.path);
        if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(std::move(folder));
    }
    for (size_t i = 0; i < files.size(); ++i) {
        Name& n = names[name_of[i]];
        n.touched = true;
        const bool done = from[i].empty() ? ::unlink(n.path.c_str()) == 0 || errno == ENOENT
                                          : ::rename(from[i].c_str(), n.path.c_str()) == 0;
        if (done) continue;
        const int e = errno;
        // The names replaced so far given their earlier files back.
        for (auto b = names.rbegin(); b != names.rend(); ++b) {
            if (!b->touched) continue;
            if (b->kept) {
                // (The name that failed still holds its file: the rename of
                // one file's two names leaves both, the second goes.)
                if (::rename(b->keep.c_str(), b->path.c_str()) == 0) {
                    ::unlink(b->keep.c_str());
                    b->kept = false;
                }
            } else if (!b->had) {
                ::unlink(b->path.c_str());
            }
        }
        let_go();
        for (const std::string& f : folders) sync_folder(f);
        return fail(i, status_for_path(e, n.path));
    }
    for (const std::string& f : folders) sync_folder(f);
    // The earlier files' blocks given back on the thread of erase_file_aside.
    for (Name& n : names) {
        if (!n.kept) continue;
        const int fd = hold_replaced(n.keep);
        ::unlink(n.keep.c_str());
        close_aside(fd);
        n.kept = false;
    }
    return Status::success();
}

int nameless_file(const std::string& folder) {
    const std::string dir = folder.empty() ? std::string(".") : folder;
    int fd = ::open(dir.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd >= 0) return fd;
    std::string name = dir + "/.work-XXXXXX";
    fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return -1;
    if (::unlink(name.c_str()) == 0) return fd;
    // A file system that keeps the name of an open file: the name goes
    // with the file, and the caller goes without.
    const int err = errno;
    ::close(fd);
    ::unlink(name.c_str());
    errno = err;
    return -1;
}

namespace {

// The path still names the file of the handle.
bool names_file(int fd, const std::string& path) {
    struct stat held {};
    struct stat named {};
    return ::fstat(fd, &held) == 0 && held.st_nlink > 0 && ::stat(path.c_str(), &named) == 0 &&
           named.st_ino == held.st_ino && named.st_dev == held.st_dev;
}

}  // namespace

int make_held_file(const std::string& path, int mode) {
    // A cleaner holds a file it found unlocked only while it looks at its
    // name and removes it: the lock is waited for that long, and the file
    // made again once the cleaner has taken it. A file another process
    // holds under the path all that time is not this one's to take.
    constexpr int kMakings = 20;
    constexpr int kLockTries = 1000;
    for (int making = 0; making < kMakings; ++making) {
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, static_cast<mode_t>(mode));
        if (fd < 0) return -1;
        bool locked = false;
        int err = 0;
        for (int t = 0; t < kLockTries && !locked; ++t) {
            locked = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
            err = errno;
            if (!locked && err != EWOULDBLOCK && err != EINTR) break;
            if (!locked) std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        const bool named = names_file(fd, path);
        if (locked && named) {
            // Emptied only when it holds something (a file of a dead maker
            // under the same name): a file just made takes no write.
            struct stat st {};
            if (::fstat(fd, &st) == 0 && (st.st_size == 0 || ::ftruncate(fd, 0) == 0)) return fd;
            err = errno;
            ::unlink(path.c_str());
        }
        ::close(fd);
        if (named || (!locked && err != EWOULDBLOCK && err != EINTR)) {
            errno = err ? err : EWOULDBLOCK;
            return -1;
        }
    }
    errno = EWOULDBLOCK;
    return -1;
}

bool remove_unheld_file(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return false;
    const bool gone = ::flock(fd, LOCK_EX | LOCK_NB) == 0 && names_file(fd, path) && ::unlink(path.c_str()) == 0;
    ::close(fd);
    return gone;
}

Status erase_file(std::string_view name) {
    std::string p;
    struct stat st;
    const int e = look_at(name, p, st);
    if (p.empty()) return no_path();
    if (e != 0) return status_for_path(e, p);
    if (S_ISDIR(st.st_mode)) return Status::error(kAccessDenied, EISDIR);
    if (::unlink(p.c_str()) != 0) return status_for_path(errno, p);
    return Status::success();
}

namespace {

// The handles given to close_aside and the thread that closes them, started
// when the first comes and joined when the process ends. A child made by
// fork has no such thread (only its copy of the parent's record of it): it
// closes its handles at once and never waits for the thread.
class AsideCloser {
public:
    void add(int fd) {
        // A forked child of a process whose thread runs: the child's copy of
        // the lock may have been taken by that thread when the fork came, and
        // nothing in the child would ever let it go.
        if (const pid_t owner = owner_.load(std::memory_order_acquire); owner != 0 && owner != ::getpid()) {
            ::close(fd);
            return;
        }
        std::unique_lock<std::mutex> lock(m_);
        if (!thread_ && !stop_) {
            try {
                thread_ = new std::thread([this] { run(); });
                owner_.store(::getpid(), std::memory_order_release);
            } catch (const std::system_error&) {
                thread_ = nullptr;
            }
        }
        if (!thread_ || stop_ || owner_.load(std::memory_order_relaxed) != ::getpid()) {
            lock.unlock();
            ::close(fd);  // no thread of this process: closed here
            return;
        }
        fds_.push_back(fd);
        lock.unlock();
        wake_.notify_one();
    }
    ~AsideCloser() {
        {
            std::lock_guard<std::mutex> lock(m_);
            stop_ = true;
        }
        wake_.notify_one();
        if (thread_) {
            thread_->join();
            delete thread_;
        }
    }
    // Whether this process may end the closer: a forked child's copy names a
    // thread it does not have, and its lock and wake-up hold the parent's
    // waiting thread, so the child leaves them be.
    bool ends_here() const { return !thread_ || owner_.load() == ::getpid(); }

private:
    void run() {
        std::unique_lock<std::mutex> lock(m_);
        for (;;) {
            wake_.wait(lock, [&] { return stop_ || !fds_.empty(); });
            if (fds_.empty()) return;
            std::vector<int> now;
            now.swap(fds_);
            lock.unlock();
            for (int fd : now) ::close(fd);
            lock.lock();
        }
    }
    std::mutex m_;
    std::condition_variable wake_;
    std::vector<int> fds_;
    bool stop_ = false;
    std::thread* thread_ = nullptr;
    std::atomic<pid_t> owner_{0};
};

AsideCloser& aside_closer() {
    struct Holder {
        AsideCloser* closer = new AsideCloser;
        ~Holder() {
            if (closer->ends_here()) delete closer;
        }
    };
    static Holder held;
    return *held.closer;
}

}  // namespace

void close_aside(int fd) {
    if (fd >= 0) aside_closer().add(fd);
}

Status erase_file_aside(std::string_view name) {
    std::string p;
    struct stat st;
    const int e = look_at(name, p, st);
    if (p.empty()) return no_path();
    if (e != 0) return status_for_path(e, p);
    if (S_ISDIR(st.st_mode)) return Status::error(kAccessDenied, EISDIR);
    // Only a plain file is held (a link's target keeps its names).
    const int fd = S_ISREG(st.st_mode) ? ::open(p.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK) : -1;
    if (::unlink(p.c_str()) != 0) {
        const int e = errno;
        if (fd >= 0) ::close(fd);
        return status_for_path(e, p);
    }
    close_aside(fd);
    return Status::success();
}

Status make_dir(std::string_view name) {
    std::string p = resolve(name);
    if (p.empty()) return no_path();
    if (::mkdir(p.c_str(), 0777) == 0) return Status::success();
    int e = errno;
    if (e == EEXIST) return Status::error(kAlreadyExists, e);
    return status_for_path(e, p);
}

Status remove_dir(std::string_view name) {
    std::string p = resolve(name);
    if (p.empty()) return no_path();
    if (::rmdir(p.c_str()) == 0) return Status::success();
    int e = errno;
    if (e == EEXIST) e = ENOTEMPTY;
    return status_for_path(e, p);
}

Result<std::vector<FileInfo>> list_dir(std::string_view pattern, bool folders, bool hidden) {
    using R = Result<std::vector<FileInfo>>;
    std::string_view folder = folder_part(pattern);
    std::string_view mask = base_name(pattern);
    if (mask.empty()) mask = "*.*";
    std::string dir = resolve(folder.empty() ? std::string_view(".") : folder);
    if (dir.empty()) return R::fail(no_path());
    DIR* d = opendir(dir.c_str());
    if (!d) return R::fail(Status::error(errno == ENOENT || errno == ENOTDIR ? kPathNotFound : code_from_errno(errno), errno));
    std::vector<FileInfo> out;
    while (dirent* e = readdir(d)) {
        std::string_view n(e->d_name);
        if (n == "." || n == "..") continue;
        if (!hidden && n[0] == '.') continue;
        if (!wildcard_match(mask, n)) continue;
        std::string full = dir == "/" ? "/" + std::string(n) : dir + "/" + std::string(n);
        struct stat st;
        if (stat(full.c_str(), &st) != 0 && lstat(full.c_str(), &st) != 0) continue;
        if (S_ISDIR(st.st_mode) && !folders) continue;
        out.push_back(info_of(std::string(n), st));
    }
    closedir(d);
    std::sort(out.begin(), out.end(), [](const FileInfo& a, const FileInfo& b) { return iless(a.name, b.name); });
    return R::of(std::move(out));
}

Result<uint64_t> disk_free(std::string_view name) {
    auto r = space_of(name);
    if (!r) return Result<uint64_t>::fail(r.status);
    return Result<uint64_t>::of(static_cast<uint64_t>(r.value.f_bavail) * r.value.f_frsize);
}

Result<uint64_t> disk_total(std::string_view name) {
    auto r = space_of(name);
    if (!r) return Result<uint64_t>::fail(r.status);
    return Result<uint64_t>::of(static_cast<uint64_t>(r.value.f_blocks) * r.value.f_frsize);
}

Result<std::string> read_file(std::string_view name) {
    using R = Result<std::string>;
    std::string p = resolve(name);
    if (p.empty()) return R::fail(no_path());
    int fd = open_retry(p.c_str(), O_RDONLY);
    if (fd < 0) return R::fail(status_for_path(errno, p));
    struct stat st;
    if (fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        return R::fail(Status::error(kAccessDenied, EISDIR));
    }
    std::string data;
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            int e = errno;
            ::close(fd);
            return R::fail(Status::error(code_from_errno(e), e));
        }
        if (n == 0) break;
        data.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return R::of(std::move(data));
}

Status write_file(std::string_view name, std::string_view data) {
    std::string p = resolve(name);
    if (p.empty()) return no_path();
    int fd = open_retry(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (fd < 0) return status_for_path(errno, p);
    Status r = write_all(fd, data.data(), data.size());
    if (::close(fd) != 0 && r) r = Status::error(code_from_errno(errno), errno);
    return r;
}

Status write_file_synced(std::string_view name, std::string_view data) {
    std::string p = resolve(name);
    if (p.empty()) return no_path();
    int fd = open_retry(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return status_for_path(errno, p);
    Status r = write_all(fd, data.data(), data.size());
    if (r && ::fsync(fd) != 0) r = Status::error(code_from_errno(errno), errno);
    if (::close(fd) != 0 && r) r = Status::error(code_from_errno(errno), errno);
    if (!r) {
        ::unlink(p.c_str());
        return r;
    }
    const size_t slash = p.rfind('/');
    sync_folder(slash == std::string::npos ? std::string(".") : slash == 0 ? std::string("/") : p.substr(0, slash));
    return r;
}

Status write_file_whole(std::string_view name, std::string_view data) {
    const std::string p = resolve(name);
    if (p.empty()) return no_path();
    struct stat st;
    const bool had = ::stat(p.c_str(), &st) == 0;
    if (had && S_ISDIR(st.st_mode)) return Status::error(kAccessDenied, EISDIR);
    // Beside it under a name no other process uses at the same moment.
    const std::string work = p + ".~" + std::to_string(::getpid());
    int fd = open_retry(work.c_str(), O_WRONLY | O_CREAT | O_TRUNC, had ? (st.st_mode & 07777) : 0666);
    if (fd < 0) return status_for_path(errno, work);
    Status r = write_all(fd, data.data(), data.size());
    if (r && had && ::fchmod(fd, st.st_mode & 07777) != 0) r = Status::error(code_from_errno(errno), errno);
    if (r && ::fsync(fd) != 0) r = Status::error(code_from_errno(errno), errno);
    if (::close(fd) != 0 && r) r = Status::error(code_from_errno(errno), errno);
    if (r && ::rename(work.c_str(), p.c_str()) != 0) r = status_for_path(errno, p);
    if (!r) {
        ::unlink(work.c_str());
        return r;
    }
    sync_folder(linux_folder_of(p));
    return r;
}

void sync_folder(std::string_view folder) {
    std::string p = resolve(folder);
    if (p.empty()) return;
    int fd = ::open(p.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace os
