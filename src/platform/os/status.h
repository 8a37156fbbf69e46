// Results of operating-system calls. Failures carry the Windows-style error
// code the program tests and shows (2 file not found, 3 path not found,
// 5 access denied, 32 sharing violation, 33 lock violation, ...) together
// with the errno that caused it. No exceptions are thrown at this level.
#pragma once

#include <string>
#include <utility>

namespace os {

// Windows-style error codes produced by this layer.
enum Code : int {
    kOk = 0,
    kInvalidFunction = 1,
    kFileNotFound = 2,
    kPathNotFound = 3,
    kTooManyOpenFiles = 4,
    kAccessDenied = 5,
    kInvalidHandle = 6,
    kNotEnoughMemory = 8,
    kInvalidDrive = 15,
    kNotSameDevice = 17,
    kNotReady = 21,
    kWriteFault = 29,
    kReadFault = 30,
    kGeneralFailure = 31,
    kSharingViolation = 32,
    kLockViolation = 33,
    kFileExists = 80,
    kInvalidParameter = 87,
    kBrokenPipe = 109,
    kDiskFull = 112,
    kInvalidName = 123,
    kDirNotEmpty = 145,
    kBusy = 170,
    kAlreadyExists = 183,
    kNameTooLong = 206,
    kFileCorrupt = 1392,
};

struct Status {
    int code = kOk;  // Windows-style code, 0 on success
    int sys = 0;     // errno behind the code (0 when none)

    bool ok() const noexcept { return code == kOk; }
    explicit operator bool() const noexcept { return ok(); }
    static Status success() noexcept { return {}; }
    static Status error(int code, int sys = 0) noexcept { return Status{code, sys}; }
};

// A value or the status that explains why there is none.
template <class T>
struct Result {
    T value{};
    Status status;

    bool ok() const noexcept { return status.ok(); }
    explicit operator bool() const noexcept { return ok(); }
    static Result of(T v) { return Result{std::move(v), Status{}}; }
    static Result fail(Status s) { return Result{T{}, s}; }
};

// The Windows-style code for an errno. ENOENT gives "file not found";
// callers that know the folder is missing use status_for_path.
int code_from_errno(int errnum) noexcept;

// The status for an errno raised while working on a Linux path: ENOENT
// becomes "path not found" when the path's folder does not exist.
Status status_for_path(int errnum, const std::string& linux_path);

// A short message text for a Windows-style code ("File not found" for 2);
// "System error <n>" for codes this layer does not produce.
std::string error_text(int code);

}  // namespace os
