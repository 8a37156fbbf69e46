// Shared between config.cpp, paths.cpp and files.cpp: the remembered current
// folder of the drives that are not current, the creation of fixed drive
// roots, and what a resolve found of the name it resolved.
#pragma once

#include <sys/stat.h>

#include <string>
#include <string_view>

namespace os::detail {

// What resolve() learnt of the name it resolved, so that a caller about to
// look at the path need not look again: the name's own entry (lstat, not
// following a link) when it was there, or that it was not.
struct Look {
    enum class What { unknown, there, missing } what = What::unknown;
    struct stat st {};
};
std::string resolve(std::string_view windows_or_posix_name, Look& look);

// Windows form without drive and leading backslash; "" for the root.
std::string remembered_dir(char letter);
void remember_dir(char letter, const std::string& dir);

// Creates the root folder of a fixed drive on its first use.
void ensure_drive_root(char letter);

// Creates a folder and its parents (mode 0755 unless given); true when it exists afterwards.
bool make_folders(const std::string& linux_path, unsigned mode = 0755);

}  // namespace os::detail
