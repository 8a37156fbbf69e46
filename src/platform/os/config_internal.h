// Shared between config.cpp and paths.cpp: the remembered current folder of
// the drives that are not current, and the creation of fixed drive roots.
#pragma once

#include <string>

namespace os::detail {

// Windows form without drive and leading backslash; "" for the root.
std::string remembered_dir(char letter);
void remember_dir(char letter, const std::string& dir);

// Creates the root folder of a fixed drive on its first use.
void ensure_drive_root(char letter);

// Creates a folder and its parents (mode 0755 unless given); true when it exists afterwards.
bool make_folders(const std::string& linux_path, unsigned mode = 0755);

}  // namespace os::detail
