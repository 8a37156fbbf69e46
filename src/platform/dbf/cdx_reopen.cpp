// Opening an index whose last update was interrupted, for its rebuild.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/dbf/cdx_impl.h"
#include "platform/runtime/error.h"

namespace dbf {

std::unique_ptr<CdxFile> CdxFile::open_interrupted(const std::string& path) {
    std::unique_ptr<CdxFile> f(new CdxFile());
    CdxImpl& im = *f->impl_;
    im.path = path;
    im.writable = true;
    im.fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (im.fd < 0) im.io_error(rt::EG_OPEN, "Cannot open the index", errno);
    // The tag directory and headers are read as they stand; the mark stays
    // until the rebuild replaces the file's contents.
    im.keep_busy = true;
    try {
        im.load_all();
    } catch (...) {
        im.keep_busy = false;
        throw;
    }
    im.keep_busy = false;
    return f;
}

}  // namespace dbf
