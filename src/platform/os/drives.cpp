#include "platform/os/drives.h"

#include <sys/stat.h>

#include "platform/os/config_internal.h"

namespace os {

DriveType drive_type(char letter) {
    auto d = drive(letter);
    return d ? d->type : DriveType::NoRoot;
}

bool drive_ready(char letter) {
    auto d = drive(letter);
    if (!d) return false;
    detail::ensure_drive_root(d->letter);
    struct stat st;
    return stat(d->root.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace os
