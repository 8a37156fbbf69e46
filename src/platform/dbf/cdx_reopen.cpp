// Opening an index whose last update was interrupted, for its rebuild; the
// index lock and the open mode of a shared table's index file.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/dbf/cdx_impl.h"
#include "platform/dbf/files.h"
#include "platform/runtime/error.h"

namespace dbf {

void CdxImpl::open_file(const std::string& p, int flags, CdxShare how, int tries, int gencode) {
    path = p;
    share = how;
    fd = ::open(p.c_str(), flags | O_CLOEXEC, 0666);
    if (fd < 0)
        io_error(gencode, gencode == rt::EG_CREATE ? "Cannot create the index" : "Cannot open the index", errno);
    local = on_local_disk(fd);
    if (how != CdxShare::None && !lock_open_mode(fd, how == CdxShare::Exclusive, writable, tries, local)) {
        rt::Error e = file_error(gencode, path, "File is in use by another", 32);
        e.subsystem = "DBFCDX";
        e.candefault = true;
        e.canretry = true;
        throw e;
    }
}

void CdxImpl::load_locked() {
    // A shared opener reads the tag list under the index lock: another
    // station may be changing the file right now.
    if (share != CdxShare::Shared) {
        load_all();
        return;
    }
    self->lock_index(false);
    try {
        load_all();
    } catch (...) {
        self->unlock_index();
        throw;
    }
    self->unlock_index();
}

std::unique_ptr<CdxFile> CdxFile::open_interrupted(const std::string& path, CdxShare share) {
    std::unique_ptr<CdxFile> f(new CdxFile());
    CdxImpl& im = *f->impl_;
    im.writable = true;
    im.open_file(path, O_RDWR, share, 1, rt::EG_OPEN);
    // The tag directory and headers are read as they stand; the mark stays
    // until the rebuild replaces the file's contents.
    im.keep_busy = true;
    try {
        im.load_locked();
    } catch (...) {
        im.keep_busy = false;
        throw;
    }
    im.keep_busy = false;
    return f;
}

void CdxFile::reload_interrupted() {
    CdxImpl& im = *impl_;
    im.dirty.clear();
    im.dirty_headers.clear();
    im.held_free.clear();
    im.pending = false;
    im.broken = false;
    im.stale = false;
    im.keep_busy = true;
    try {
        im.load_all();
    } catch (...) {
        im.keep_busy = false;
        im.stale = true;
        throw;
    }
    im.keep_busy = false;
}

bool CdxFile::interrupted(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    uint8_t h[cdxfmt::kHdrBusy + 4];
    bool busy =
        ::pread(fd, h, sizeof h, 0) == ssize_t(sizeof h) && cdxfmt::get32(h + cdxfmt::kHdrBusy) == cdxfmt::kBusyMark;
    ::close(fd);
    return busy;
}

void CdxFile::lock_index(bool exclusive) {
    CdxImpl& im = *impl_;
    if (im.share != CdxShare::Shared) return;
    // A write lock needs a descriptor open for writing; a read-only handle
    // never changes the file.
    exclusive = exclusive && im.writable;
    if (im.index_lock == (exclusive ? 2 : 1)) return;
    wait_lock(im.fd, im.path, lockmap::kIndex, 1, exclusive);
    im.index_lock = exclusive ? 2 : 1;
}

void CdxFile::unlock_index() {
    CdxImpl& im = *impl_;
    if (im.index_lock == 0) return;
    unlock(im.fd, lockmap::kIndex, 1);
    im.index_lock = 0;
}

void CdxFile::begin_changes() {
    CdxImpl& im = *impl_;
    im.keep_mark = true;
    if (im.writable && !im.broken) im.mark_busy();
}

void CdxFile::end_changes() { impl_->keep_mark = false; }

}  // namespace dbf
