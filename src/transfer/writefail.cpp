/*
 * Turns a failed write's code or archive result into words for the clerk; no error gives an empty
 * reason, and with_reason then adds no second line.
 */
#include "transfer/writefail.h"

#include "platform/os/archive.h"
#include "platform/os/paths.h"
#include "platform/os/status.h"
#include "platform/runtime/strfuncs.h"

namespace transfer {

std::string failure_reason(int os_code) {
    if (os_code == os::kOk) return {};
    if (os_code == os::kDiskFull) return "The disk is full.";
    return os::error_text(os_code) + ".";
}

std::string failure_reason_of_errno(int errnum) {
    if (errnum == 0) return {};
    // These two are already OS-layer codes and skip the errno translation; on Linux the same
    // numbers, 32 and 33, are EPIPE and EDOM.
    if (errnum == os::kSharingViolation || errnum == os::kLockViolation) return failure_reason(errnum);
    return failure_reason(os::code_from_errno(errnum));
}

std::string with_reason(const std::string& message, const std::string& reason) {
    return reason.empty() ? message : message + "\r\n" + reason;
}

std::string archive_failure(const os::ArchiveResult& r, const std::string& archive) {
    // Working name and letter case are levelled on both sides, so ~s0a12034.dbf matches
    // S0A12034.Dbf.
    if (!r.file.empty() && !r.cause.empty() && rt::upper(clerks_name(r.file)) == rt::upper(clerks_name(archive)))
        return r.cause;
    if (r.status.code == os::kDiskFull && !r.file.empty())
        return with_reason("Can not Write " + clerks_name(r.file), failure_reason(r.status.code));
    return r.message;
}

std::string clerks_name(const std::string& file) {
    std::string name = file.empty() ? file : os::windows_name(file);
    const size_t base = name.find_last_of("\\/:");
    const size_t at = base == std::string::npos ? 0 : base + 1;
    // One "~" goes, and only at the start of the base name; the bound covers an empty name.
    if (at < name.size() && name[at] == '~') name.erase(at, 1);
    return name;
}

}  // namespace transfer
