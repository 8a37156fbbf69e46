// Why an export's file could not be written, in the clerk's words: a full
// disk named as a full disk, another cause as the system gives it. Each
// export keeps its own message naming the file ("Can not Create
// C:\KN\DATA\S0A12034.Dbf") and adds the cause on a line of its own.
#pragma once

#include <string>

namespace os {
struct ArchiveResult;
}

namespace transfer {

// The cause from a Windows-style code of the OS layer (os::Status::code):
// "The disk is full." for a full disk, else the layer's text with a full
// stop ("Access denied."); "" for no code.
std::string failure_reason(int os_code);
// The same from the error number a table or file error carries (errno; the
// table layer's own codes of a file in use, 32 and 33, as they are).
std::string failure_reason_of_errno(int errnum);
// The message, then the cause on a line of its own (the message alone
// without a cause).
std::string with_reason(const std::string& message, const std::string& reason);
// Why the archive `archive` (as the box names it already) could not be
// written: the cause alone when the failure is the archive's own ("The disk
// is full."); for a file of another name, "Can not Write " and that file,
// then "The disk is full." on a full disk, or the archive layer's own
// words, which name the file.
std::string archive_failure(const os::ArchiveResult& r, const std::string& archive);
// A file's name as the clerk knows it: the program's drive form
// (C:\KN\DATA\S0A12034.Dbf), never a Linux path, and the final name of a
// file written under a working one ("~" in front).
std::string clerks_name(const std::string& file);

}  // namespace transfer
