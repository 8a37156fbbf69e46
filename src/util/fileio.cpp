#include "util/fileio.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace util::fileio {

std::string native(const std::string& name) {
    std::string s = name;
    for (char& c : s)
        if (c == '\\') c = '/';
    return s;
}

int create(const std::string& name, int& oserr) {
    int fd = ::open(native(name).c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    oserr = fd < 0 ? errno : 0;
    return fd;
}

int open_read(const std::string& name, int& oserr) {
    int fd = ::open(native(name).c_str(), O_RDONLY | O_CLOEXEC);
    oserr = fd < 0 ? errno : 0;
    return fd;
}

long write_at(int fd, size_t offset, const char* data, size_t n, int& oserr) {
    size_t done = 0;
    while (done < n) {
        ssize_t w = ::pwrite(fd, data + done, n - done, static_cast<off_t>(offset + done));
        if (w < 0) {
            if (errno == EINTR) continue;
            oserr = errno;
            return done > 0 ? static_cast<long>(done) : -1;
        }
        if (w == 0) break;
        done += static_cast<size_t>(w);
    }
    oserr = 0;
    return static_cast<long>(done);
}

long read(int fd, char* data, size_t n, int& oserr) {
    for (;;) {
        ssize_t r = ::read(fd, data, n);
        if (r < 0 && errno == EINTR) continue;
        oserr = r < 0 ? errno : 0;
        return static_cast<long>(r);
    }
}

void close(int fd) {
    if (fd >= 0) ::close(fd);
}

bool exists(const std::string& name) {
    struct stat st;
    return !name.empty() && ::stat(native(name).c_str(), &st) == 0;
}

bool file_exists(const std::string& name) {
    struct stat st;
    return !name.empty() && ::stat(native(name).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

int make_dir(const std::string& name) {
    return ::mkdir(native(name).c_str(), 0777) == 0 ? 0 : errno;
}

std::string error_text(int oscode) { return std::strerror(oscode); }

}  // namespace util::fileio
