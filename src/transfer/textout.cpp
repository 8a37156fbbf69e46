#include "transfer/textout.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/os/paths.h"
#include "transfer/vrqoutput.h"
#include "transfer/writefail.h"

namespace transfer {

TextOut::TextOut(std::string name) : name_(std::move(name)) {
    final_ = os::resolve(name_);
    std::filesystem::path p(final_);
    work_ = (p.parent_path() / ("~" + p.filename().string())).string();
}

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
    f_ = std::fopen(work_.c_str(), "wb");
    if (!f_) {
        fail(with_reason("Can not Create " + clerks_name(name_), failure_reason_of_errno(errno)));
        return false;
    }
    return true;
}

void TextOut::write(std::string_view text) {
    if (!f_ || !error_.empty() || text.empty()) return;
    if (std::fwrite(text.data(), 1, text.size(), f_) != text.size())
        refused(errno);
    else
        for (const char *p = text.data(), *end = p + text.size();
             (p = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)))) != nullptr; ++p)
            ++lines_;
}

bool TextOut::finish() {
    if (!f_) {
        fail("Can not Create " + clerks_name(name_));
        return false;
    }
    if (error_.empty() && std::fflush(f_) != 0) refused(errno);
    if (std::fclose(f_) != 0) refused(errno);
    f_ = nullptr;
    if (error_.empty() && std::rename(work_.c_str(), final_.c_str()) != 0)
        fail(with_reason("Can not Create " + clerks_name(name_), failure_reason_of_errno(errno)));
    if (!error_.empty()) {
        std::remove(work_.c_str());
        return false;
    }
    return true;
}

void TextOut::drop() {
    if (f_) {
        std::fclose(f_);
        f_ = nullptr;
        std::remove(work_.c_str());
    }
}

}  // namespace transfer
