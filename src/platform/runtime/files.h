// The runtime's low-level file functions for C++ callers, the same ones that
// stored expressions call by name (FOPEN, FCREATE, FREADSTR, ...). Files are
// named Windows-style or Linux-style (platform/os/paths.h); a name without
// a folder lies in the default folder (SETDEFAULT). Handles are numbers;
// -1 is the failed open. Every call leaves its outcome for file_error(),
// kept per thread: 0, or the Windows-style error code.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace rt {

// Open modes: the access in the low two bits, the sharing in the next bits,
// and the create flag (create or empty, then open) the program passes too.
constexpr int FO_READ = 0x00;
constexpr int FO_WRITE = 0x01;
constexpr int FO_READWRITE = 0x02;
constexpr int FO_COMPAT = 0x00;
constexpr int FO_EXCLUSIVE = 0x10;
constexpr int FO_DENYWRITE = 0x20;
constexpr int FO_DENYREAD = 0x30;
constexpr int FO_DENYNONE = 0x40;
constexpr int FO_SHARED = 0x40;
constexpr int FO_CREATE = 0x1000;

// Attributes for file_create. Only read-only has a meaning on Linux.
constexpr int FC_NORMAL = 0x00;
constexpr int FC_READONLY = 0x01;
constexpr int FC_HIDDEN = 0x02;
constexpr int FC_SYSTEM = 0x04;
constexpr int FC_ARCHIVED = 0x20;

// The name completed with the default folder when it has no folder.
std::string name_in_default(std::string_view name);
// The name of an existing file (wildcards allowed): as given when it holds a
// folder, else looked for in the default folder and then in each folder of
// the path setting (separated by ";" or ","). "" when there is none.
std::string find_file(std::string_view name);

int file_open(std::string_view name, int mode = FO_READ);
int file_create(std::string_view name, int attributes = FC_NORMAL);
bool file_close(int handle);
// Reads up to n bytes into the start of buffer (grown to n when shorter;
// bytes after those read keep their content). Returns the count read.
int64_t file_read(int handle, std::string& buffer, size_t n);
std::string file_read_str(int handle, size_t n);
// The next line without its line end; "" at the end of the file.
std::string file_read_line(int handle, size_t limit = 0);
int64_t file_write(int handle, std::string_view data);
// Writes the text and a CR LF; the count includes the line end.
int64_t file_write_line(int handle, std::string_view text);
// origin 0 from the start, 1 from the current position, 2 from the end.
int64_t file_seek(int handle, int64_t offset, int origin = 0);
bool file_eof(int handle);
bool file_flush(int handle);
// Gathers the writes of a handle and writes them in large pieces: for an
// output written in many small writes that nothing else reads while it is
// written (a report's DOS text). Every other call on the handle (read, seek,
// end test, flush, close) writes what is gathered first; a write that fell
// short there makes the next flush or close answer FALSE with its error.
bool file_gather_writes(int handle);
// Writes what the handle has gathered; FALSE, with the error, when the file
// took less now or at an earlier piece since the last flush (that error is
// then reported once). TRUE at once for a handle that does not gather.
bool file_write_gathered(int handle);
int file_error();
std::string file_error_text(int code);

}  // namespace rt
