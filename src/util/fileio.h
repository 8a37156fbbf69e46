// The file calls of the utilities, in one place: names in the program's
// (Windows) form are handed to the file system here.
#pragma once

#include <cstddef>
#include <string>

namespace util::fileio {

// A file name in the program's form as the file system sees it.
std::string native(const std::string& name);

// Low-level handles; -1 on failure with the operating-system code in oserr.
int create(const std::string& name, int& oserr);     // created or emptied, read and write
int open_read(const std::string& name, int& oserr);  // for reading
// Bytes written or read; -1 on failure with the code in oserr.
long write_at(int fd, size_t offset, const char* data, size_t n, int& oserr);
long read(int fd, char* data, size_t n, int& oserr);
void close(int fd);

bool exists(const std::string& name);       // anything of that name
bool file_exists(const std::string& name);  // an ordinary file
// 0, or the operating-system code of the failure.
int make_dir(const std::string& name);
std::string error_text(int oscode);

}  // namespace util::fileio
