// An open file for the runtime's low-level file functions.
//
// Sharing: Linux has no share modes, so opens emulate them among processes
// and handles that use this class: every open takes open-file-description
// read locks on bytes far beyond any data (kShareLockBase + 0..3) that
// announce what it does (read, write) and what it denies (read, write), and
// checks for a conflicting announcement by others; a conflict fails the open
// with the sharing-violation code 32. Programs that do not use this class
// are not held back. On file systems that refuse such locks the open goes on
// without sharing checks.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/os/status.h"

namespace os {

enum class Access {
    Read,
    Write,
    ReadWrite,
    Append,  // write access, positioned at the end (the file must exist)
};

enum class Share {
    DenyNone,   // the default: others may read and write
    DenyWrite,  // others may read but not write
    DenyRead,   // others may write but not read
    Exclusive,  // no one else may open the file
};

// First of the four bytes the share emulation locks.
constexpr int64_t kShareLockBase = 0x7FFFFFF000000000LL;
// Line length read_line uses when given 0.
constexpr size_t kDefaultLineLimit = 4096;

class File {
public:
    File() = default;
    ~File();
    File(File&& o) noexcept;
    File& operator=(File&& o) noexcept;
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    // Opens an existing file (Windows or Linux name).
    Status open(std::string_view name, Access access, Share share = Share::DenyNone);
    // Creates a file for reading and writing, or empties an existing one.
    // A read-only attribute makes the file read-only for later opens.
    Status create(std::string_view name, bool read_only = false, Share share = Share::DenyNone);
    Status close();

    bool is_open() const noexcept { return fd_ >= 0; }
    int fd() const noexcept { return fd_; }
    // The Linux path opened.
    const std::string& path() const noexcept { return path_; }

    // Bytes read (fewer at the end of the file), or -1.
    int64_t read(void* buf, size_t n);
    // Bytes written (fewer when the disk is full, with code 112), or -1.
    int64_t write(const void* buf, size_t n);
    // Moves the position: origin 0 from the start, 1 from the current
    // position, 2 from the end. Returns the new position, or -1.
    int64_t seek(int64_t offset, int origin = 0);
    int64_t tell();
    int64_t size();
    // Writes the file's data through to the disk.
    Status flush();
    // True when the position is at or past the end.
    bool eof();
    // Reads the next line without its line end (LF or CR LF); a longer
    // line comes back in pieces of `limit` bytes. False at the end.
    bool read_line(std::string& line, size_t limit = kDefaultLineLimit);

    // The outcome of the last operation (success resets it).
    Status last_error() const noexcept { return last_; }

private:
    Status set(Status s) noexcept { return last_ = s; }
    Status fail_errno() noexcept;
    Status take_share_locks(bool reading, bool writing, Share share);

    int fd_ = -1;
    bool can_read_ = false;
    bool can_write_ = false;
    std::string path_;
    Status last_;
};

}  // namespace os
