// Tests only: the posting journals a folder holds for an opening to
// finish. A live station keeps its journal, emptied, between its vouchers
// (this process's own among them): such a file is no writer's work left.
#pragma once

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

namespace accountstest {

// Whether the journal file at the path is left: it holds something, or (but
// for `holding`) no live process holds its lock. A file gone is none.
inline bool journal_left(const std::string& path, bool holding = false) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    const bool empty = ::fstat(fd, &st) == 0 && st.st_size == 0;
    // The lock is had only a moment, by this look's own descriptor: a
    // lock this process holds on another one refuses it as another's.
    const bool held = holding || ::flock(fd, LOCK_SH | LOCK_NB) != 0;
    ::close(fd);
    return !(empty && held);
}

// The names of the posting journals ("POST*.JNL", any case) of the folder
// that are left (with `holding`, those that hold something: a voucher being
// written or left to finish), sorted.
inline std::vector<std::string> journals_left_in(std::string folder, bool holding = false) {
    if (!folder.empty() && folder.back() != '/') folder += '/';
    std::vector<std::string> out;
    if (DIR* d = ::opendir(folder.c_str())) {
        while (const dirent* e = ::readdir(d)) {
            std::string up = e->d_name;
            for (char& c : up) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
            if (up.size() > 8 && up.compare(0, 4, "POST") == 0 && up.compare(up.size() - 4, 4, ".JNL") == 0 &&
                journal_left(folder + e->d_name, holding))
                out.push_back(e->d_name);
        }
        ::closedir(d);
    }
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace accountstest
