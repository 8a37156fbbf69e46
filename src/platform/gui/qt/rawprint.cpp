#include "platform/gui/qt/rawprint.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/os/paths.h"
#include "platform/os/process.h"

namespace qtgui {

namespace {

os::Status run_lp(const std::string& queue, const std::string& path, const std::string& job_name) {
    std::vector<std::string> args;
    if (!queue.empty()) args.insert(args.end(), {"-d", queue});
    args.insert(args.end(), {"-o", "raw"});
    if (!job_name.empty()) args.insert(args.end(), {"-t", job_name});
    args.push_back("--");
    args.push_back(path);
    os::Result<int> r = os::run("lp", args);
    if (!r) return r.status;
    return r.value == 0 ? os::Status::success() : os::Status::error(os::kWriteFault);
}

// Writes all bytes and closes the file; any failure is the status.
os::Status write_and_close(int fd, std::string_view bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            int err = errno;
            ::close(fd);
            return os::Status::error(os::code_from_errno(err), err);
        }
        done += static_cast<size_t>(n);
    }
    if (::close(fd) != 0) return os::Status::error(os::kWriteFault, errno);
    return os::Status::success();
}

}  // namespace

os::Status print_raw(const std::string& queue, std::string_view bytes, const std::string& job_name) {
    const char* tmp = std::getenv("TMPDIR");
    std::string name = std::string(tmp && *tmp ? tmp : "/tmp") + "/vrq-raw-XXXXXX";
    int fd = ::mkstemp(name.data());
    if (fd < 0) return os::Status::error(os::code_from_errno(errno), errno);
    os::Status s = write_and_close(fd, bytes);
    if (s.ok()) s = run_lp(queue, name, job_name);
    ::unlink(name.c_str());
    return s;
}

os::Status print_raw_device(const std::string& device, std::string_view bytes) {
    int fd = ::open(device.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return os::status_for_path(errno, device);
    return write_and_close(fd, bytes);
}

os::Status print_raw_file(const std::string& queue, const std::string& file, const std::string& job_name) {
    std::string path = os::resolve(file);
    if (path.empty() || ::access(path.c_str(), R_OK) != 0) return os::Status::error(os::kFileNotFound);
    return run_lp(queue, path, job_name);
}

}  // namespace qtgui
