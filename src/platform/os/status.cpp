#include "platform/os/status.h"

#include <sys/stat.h>

#include <cerrno>

namespace os {

int code_from_errno(int e) noexcept {
    switch (e) {
        case 0: return kOk;
        case ENOENT: return kFileNotFound;
        case ENOTDIR: return kPathNotFound;
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR:
        case ETXTBSY: return kAccessDenied;
        case EMFILE:
        case ENFILE: return kTooManyOpenFiles;
        case EBADF: return kInvalidHandle;
        case ENOMEM: return kNotEnoughMemory;
        case ENODEV:
        case ENXIO: return kNotReady;
        case EXDEV: return kNotSameDevice;
        case EEXIST: return kFileExists;
        case EINVAL: return kInvalidParameter;
        case EPIPE: return kBrokenPipe;
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return kDiskFull;
        case ENOTEMPTY: return kDirNotEmpty;
        case EBUSY: return kBusy;
        case ENAMETOOLONG: return kNameTooLong;
        case EAGAIN:
        case EDEADLK: return kLockViolation;
        default: return kGeneralFailure;
    }
}

Status status_for_path(int errnum, const std::string& linux_path) {
    int code = code_from_errno(errnum);
    if (errnum == ENOENT) {
        auto slash = linux_path.find_last_of('/');
        std::string folder = slash == std::string::npos ? std::string(".")
                             : slash == 0              ? std::string("/")
                                                       : linux_path.substr(0, slash);
        struct stat st;
        if (linux_path.empty() || stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) code = kPathNotFound;
    }
    return Status::error(code, errnum);
}

std::string error_text(int code) {
    switch (code) {
        case kOk: return "No error";
        case kInvalidFunction: return "Function not supported";
        case kFileNotFound: return "File not found";
        case kPathNotFound: return "Folder not found";
        case kTooManyOpenFiles: return "Too many open files";
        case kAccessDenied: return "Access denied";
        case kInvalidHandle: return "Invalid file handle";
        case kNotEnoughMemory: return "Not enough memory";
        case kInvalidDrive: return "Drive not found";
        case kNotSameDevice: return "Cannot move the file to another drive";
        case kNotReady: return "Drive not ready";
        case kWriteFault: return "Write fault";
        case kReadFault: return "Read fault";
        case kGeneralFailure: return "Device failure";
        case kSharingViolation: return "The file is in use by another program";
        case kLockViolation: return "Part of the file is locked by another program";
        case kFileExists: return "The file already exists";
        case kInvalidParameter: return "Invalid parameter";
        case kBrokenPipe: return "The pipe was closed";
        case kDiskFull: return "Disk full";
        case kInvalidName: return "Invalid file or folder name";
        case kDirNotEmpty: return "The folder is not empty";
        case kBusy: return "The resource is in use";
        case kAlreadyExists: return "The name already exists";
        case kNameTooLong: return "The file name is too long";
        case kFileCorrupt:
            return "The file is damaged";
        default: return "System error " + std::to_string(code);
    }
}

}  // namespace os
