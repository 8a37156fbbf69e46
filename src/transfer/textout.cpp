/*
 * Text gathers in memory and goes to a work file beside the final one, which gets its real name
 * only once a whole set of files has closed without error. open() takes the claim before it
 * creates the work file; write() and then finish() or finish_together() follow. The first error
 * sticks: later writes do nothing and closing reports failure. Output that was not finished is
 * removed by drop(), which the destructor also runs.
 */
#include "transfer/textout.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "transfer/vrqoutput.h"
#include "transfer/writefail.h"

namespace transfer {

TextOut::TextOut(std::string name) : name_(std::move(name)) {
    final_ = os::resolve(name_);
    std::filesystem::path p(final_);
    work_ = (p.parent_path() / ("~" + p.filename().string())).string();
}

// The body runs before the members are destroyed, so the work file is removed while claim_ still
// exists.
TextOut::~TextOut() { drop(); }

void TextOut::fail(const std::string& what) {
    if (error_.empty()) error_ = what;
}

void TextOut::refused(int errnum) {
    fail(with_reason("Can not Write " + clerks_name(name_), failure_reason_of_errno(errnum ? errnum : EIO)));
}

bool TextOut::open() {
    drop();
    error_.clear();
    // A folder in the way of the final name can never be replaced.
    std::error_code ec;
    if (std::filesystem::is_directory(final_, ec)) {
        fail("Can not Create " + clerks_name(name_));
        return false;
    }
    if (!claim_) claim_ = std::make_unique<OutputClaim>();
    if (!claim_->held() && !claim_->take({name_}, false)) {
        fail("Can not Create " + clerks_name(name_) +
             (claim_->kept_elsewhere() ? ": it is being written on another computer" : ""));
        return false;
    }
    fd_ = ::open(work_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        fail(with_reason("Can not Create " + clerks_name(name_), failure_reason_of_errno(errno)));
        return false;
    }
    // Set only after the open succeeded, so drop() never removes a work file this object did not
    // make.
    made_ = true;
    held_.reserve(kHeld);
    return true;
}

void TextOut::write_out() {
    const char* p = held_.data();
    size_t left = held_.size();
    // A write may take only part: of 100 bytes with 60 taken, p moves on 60 and the loop tries the
    // other 40. An interrupted call is repeated; a return of 0 counts as a full disk, or the loop
    // would never end.
    while (left > 0 && error_.empty()) {
        const ssize_t n = ::write(fd_, p, left);
        if (n > 0) {
            p += n;
            left -= static_cast<size_t>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            refused(n < 0 ? errno : ENOSPC);
        }
    }
    held_.clear();
}

void TextOut::write(std::string_view text) {
    if (fd_ < 0 || !error_.empty() || text.empty()) return;
    // Counts line ends, not lines: "a\nb" adds 1. After a final newline the length left is 0, so
    // memchr returns null and the loop stops.
    for (const char *p = text.data(), *end = p + text.size();
         (p = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)))) != nullptr; ++p)
        ++lines_;
    held_.append(text);
    if (held_.size() >= kHeld) write_out();
}

bool TextOut::close() {
    if (fd_ < 0) {
        fail("Can not Create " + clerks_name(name_));
        return false;
    }
    if (error_.empty()) write_out();
    // close() itself can report a failed write, so its result counts too.
    if (::close(fd_) != 0) refused(errno);
    fd_ = -1;
    held_.clear();
    return error_.empty();
}

bool TextOut::finish() { return finish_together({this}); }

void TextOut::drop() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    held_.clear();
    if (made_) std::remove(work_.c_str());
    made_ = false;
}

bool finish_together(const std::vector<TextOut*>& files, std::string* error) {
    auto refuse = [&](const std::string& why) {
        if (error) *error = why;
        for (TextOut* f : files) f->drop();
        return false;
    };
    // Every file whole before any takes its name.
    for (TextOut* f : files)
        if (!f->close()) return refuse(f->error());
    std::vector<os::Replacement> set;
    for (TextOut* f : files) set.push_back({f->work_, f->final_});
    size_t failed = 0;
    // The set has the order of files, so the failed index also picks the file to blame.
    if (const os::Status s = os::replace_files(set, &failed); !s.ok()) {
        TextOut& f = *files[failed];
        f.fail(with_reason("Can not Create " + clerks_name(f.name_), failure_reason(s.code)));
        return refuse(f.error_);
    }
    // The work names are gone, so a later drop() must have nothing to remove.
    for (TextOut* f : files) f->made_ = false;
    return true;
}

}  // namespace transfer
