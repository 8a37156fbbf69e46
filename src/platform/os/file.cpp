#include "platform/os/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/os/paths.h"

namespace os {

namespace {

// Offsets of the share-emulation bytes.
enum : int64_t { kReading = 0, kWriting = 1, kDenyingRead = 2, kDenyingWrite = 3 };

int ofd_lock(int fd, short type, int64_t byte, int cmd) {
    struct flock fl;
    std::memset(&fl, 0, sizeof fl);
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    fl.l_start = kShareLockBase + byte;
    fl.l_len = 1;
    if (fcntl(fd, cmd, &fl) != 0) return -1;
    return cmd == F_OFD_GETLK ? (fl.l_type == F_UNLCK ? 0 : 1) : 0;
}

}  // namespace

File::~File() {
    if (fd_ >= 0) ::close(fd_);
}

File::File(File&& o) noexcept
    : fd_(o.fd_), can_read_(o.can_read_), can_write_(o.can_write_), path_(std::move(o.path_)), last_(o.last_) {
    o.fd_ = -1;
}

File& File::operator=(File&& o) noexcept {
    if (this != &o) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = o.fd_;
        can_read_ = o.can_read_;
        can_write_ = o.can_write_;
        path_ = std::move(o.path_);
        last_ = o.last_;
        o.fd_ = -1;
    }
    return *this;
}

Status File::fail_errno() noexcept {
    int e = errno;
    return set(Status::error(code_from_errno(e), e));
}

Status File::take_share_locks(bool reading, bool writing, Share share) {
    bool deny_read = share == Share::DenyRead || share == Share::Exclusive;
    bool deny_write = share == Share::DenyWrite || share == Share::Exclusive;
    // Announce first, then look for the others' announcements: of two
    // openers that race, at least one sees the other.
    struct Mark {
        bool on;
        int64_t byte;
    };
    for (Mark m : {Mark{reading, kReading}, Mark{writing, kWriting}, Mark{deny_read, kDenyingRead},
                   Mark{deny_write, kDenyingWrite}}) {
        if (m.on && ofd_lock(fd_, F_RDLCK, m.byte, F_OFD_SETLK) != 0) {
            if (errno == EAGAIN || errno == EACCES) return Status::error(kSharingViolation, errno);
            return Status::success();  // no locks here: no sharing checks
        }
    }
    for (Mark m : {Mark{reading, kDenyingRead}, Mark{writing, kDenyingWrite}, Mark{deny_read, kReading},
                   Mark{deny_write, kWriting}}) {
        if (m.on && ofd_lock(fd_, F_WRLCK, m.byte, F_OFD_GETLK) == 1) return Status::error(kSharingViolation);
    }
    return Status::success();
}

Status File::open(std::string_view name, Access access, Share share) {
    close();
    path_ = resolve(name);
    if (path_.empty()) return set(Status::error(kPathNotFound));
    // A write handle is opened for reading too where the file allows it:
    // the share locks are read locks, which need a readable descriptor.
    // read() still refuses on it.
    int flags = O_CLOEXEC | (access == Access::Read ? O_RDONLY : O_RDWR);
    int fd;
    do fd = ::open(path_.c_str(), flags);
    while (fd < 0 && errno == EINTR);
    if (fd < 0 && errno == EACCES && access != Access::Read && access != Access::ReadWrite) {
        do fd = ::open(path_.c_str(), O_CLOEXEC | O_WRONLY);
        while (fd < 0 && errno == EINTR);
    }
    if (fd < 0) return set(status_for_path(errno, path_));
    struct stat st;
    if (fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        return set(Status::error(kAccessDenied, EISDIR));
    }
    fd_ = fd;
    can_read_ = access == Access::Read || access == Access::ReadWrite;
    can_write_ = access != Access::Read;
    bool reading = access == Access::Read || access == Access::ReadWrite;
    bool writing = access != Access::Read;
    if (Status s = take_share_locks(reading, writing, share); !s) {
        ::close(fd_);
        fd_ = -1;
        return set(s);
    }
    if (access == Access::Append && lseek(fd_, 0, SEEK_END) < 0) return fail_errno();
    return set(Status::success());
}

Status File::create(std::string_view name, bool read_only, Share share) {
    close();
    path_ = resolve(name);
    if (path_.empty()) return set(Status::error(kPathNotFound));
    int fd;
    do fd = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, read_only ? 0444 : 0666);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) return set(status_for_path(errno, path_));
    fd_ = fd;
    can_read_ = can_write_ = true;
    // Empty the file only once no other opener objects.
    if (Status s = take_share_locks(true, true, share); !s) {
        ::close(fd_);
        fd_ = -1;
        return set(s);
    }
    if (ftruncate(fd_, 0) != 0) {
        Status s = fail_errno();
        ::close(fd_);
        fd_ = -1;
        return s;
    }
    return set(Status::success());
}

Status File::close() {
    if (fd_ < 0) return set(Status::success());
    int r = ::close(fd_);
    fd_ = -1;
    if (r != 0) return fail_errno();
    return set(Status::success());
}

int64_t File::read(void* buf, size_t n) {
    if (fd_ < 0) {
        set(Status::error(kInvalidHandle, EBADF));
        return -1;
    }
    if (!can_read_) {
        set(Status::error(kAccessDenied, EBADF));
        return -1;
    }
    size_t done = 0;
    char* p = static_cast<char*>(buf);
    while (done < n) {
        ssize_t r = ::read(fd_, p + done, n - done);
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) {
            fail_errno();
            return done > 0 ? static_cast<int64_t>(done) : -1;
        }
        if (r == 0) break;
        done += static_cast<size_t>(r);
    }
    set(Status::success());
    return static_cast<int64_t>(done);
}

int64_t File::write(const void* buf, size_t n) {
    if (fd_ < 0) {
        set(Status::error(kInvalidHandle, EBADF));
        return -1;
    }
    if (!can_write_) {
        set(Status::error(kAccessDenied, EBADF));
        return -1;
    }
    size_t done = 0;
    const char* p = static_cast<const char*>(buf);
    while (done < n) {
        ssize_t r = ::write(fd_, p + done, n - done);
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) {
            if (r == 0) errno = ENOSPC;
            fail_errno();
            return done > 0 ? static_cast<int64_t>(done) : -1;
        }
        done += static_cast<size_t>(r);
    }
    set(Status::success());
    return static_cast<int64_t>(done);
}

int64_t File::seek(int64_t offset, int origin) {
    if (fd_ < 0) {
        set(Status::error(kInvalidHandle, EBADF));
        return -1;
    }
    int whence = origin == 1 ? SEEK_CUR : origin == 2 ? SEEK_END : SEEK_SET;
    off_t r = lseek(fd_, static_cast<off_t>(offset), whence);
    if (r < 0) {
        fail_errno();
        return -1;
    }
    set(Status::success());
    return static_cast<int64_t>(r);
}

int64_t File::tell() { return seek(0, 1); }

int64_t File::size() {
    if (fd_ < 0) {
        set(Status::error(kInvalidHandle, EBADF));
        return -1;
    }
    struct stat st;
    if (fstat(fd_, &st) != 0) {
        fail_errno();
        return -1;
    }
    set(Status::success());
    return static_cast<int64_t>(st.st_size);
}

Status File::flush() {
    if (fd_ < 0) return set(Status::error(kInvalidHandle, EBADF));
    if (fdatasync(fd_) != 0 && errno != EINVAL) return fail_errno();
    return set(Status::success());
}

bool File::eof() {
    int64_t pos = tell();
    int64_t len = size();
    return pos < 0 || len < 0 || pos >= len;
}

bool File::read_line(std::string& line, size_t limit) {
    line.clear();
    if (limit == 0) limit = kDefaultLineLimit;
    int64_t start = tell();
    if (start < 0) return false;
    std::string buf(limit + 1, '\0');
    int64_t n = read(buf.data(), buf.size());
    if (n <= 0) return false;
    size_t got = static_cast<size_t>(n);
    const void* nl = std::memchr(buf.data(), '\n', got);
    size_t take, consume;
    if (nl) {
        size_t i = static_cast<size_t>(static_cast<const char*>(nl) - buf.data());
        take = (i > 0 && buf[i - 1] == '\r') ? i - 1 : i;
        consume = i + 1;
    } else {
        take = got < limit ? got : limit;
        consume = take;
    }
    line.assign(buf.data(), take);
    seek(start + static_cast<int64_t>(consume), 0);
    return true;
}

}  // namespace os
