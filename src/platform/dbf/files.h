// File-level helpers of the table engine: resolving Windows-style table
// names to files on disk (case-insensitive), positional reads and writes
// that report failures as runtime errors naming the file, and the
// per-handle byte-range locks every station uses on a shared table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/runtime/error.h"

namespace dbf {

// The name a message gives a table-engine file: its drive form
// (C:\KN\SAMPLE\GROUP.DBF), as the program names every file to the user.
std::string message_name(const std::string& path);
// An error of the table engine about a file, the file named in its drive
// form.
rt::Error file_error(int gencode, const std::string& path, std::string description, int oscode = 0);

// The path of a table-engine file on disk, through the OS layer's name
// mapping: drive letters and backslashes are mapped and every level is
// matched without regard to case against what exists, so "Stock.Dbf" finds
// "STOCK.DBF". A level that does not exist keeps its spelling (for files
// about to be created).
std::string resolve_path(std::string_view name);
bool file_exists(std::string_view name);
// Whether a path already resolved (above) names a file: no second look
// through its folder for other spellings.
bool is_file_at(const std::string& resolved_path);
// Removes a file (resolved as above); true when it is gone.
bool erase_file(std::string_view name);
// Before the engine makes, replaces or removes a file or writes into an
// index: while a stored text is evaluated, the stored refusal naming what
// and the file in its drive form (rt::refuse_stored_file). Every such step
// of the engine asks here, so no routine a stored text calls makes a table
// or an index that outlives its run.
void refuse_in_stored_text(std::string_view what, const std::string& path);
// The path with its extension replaced ("A.B.DBF" + ".CDX" -> "A.CDX": the
// stem ends at the first point of the file name).
std::string with_extension(std::string_view path, std::string_view ext);
// The companion file of a table (memo, production index): the stem with
// the extension ext (given in upper case, with its point), written in lower
// case when the table's own extension is ("every.dbf" -> "every.cdx"),
// resolved without regard to case.
std::string companion_path(std::string_view table_path, std::string_view ext);

// An open file descriptor that closes itself.
class File {
public:
    File() = default;
    File(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    File(File&& o) noexcept : fd_(o.fd_), writable_(o.writable_), unnamed_(o.unnamed_), path_(std::move(o.path_)) {
        o.fd_ = -1;
    }
    File& operator=(File&& o) noexcept;
    ~File();

    // Opens an existing file for reading and, when possible, writing (a
    // read-only handle still needs a writable descriptor for exclusive-use
    // locks). Errors: EG_OPEN naming the file.
    static File open(const std::string& path, bool want_write);
    // The same, giving the device and inode of the file opened.
    static File open(const std::string& path, bool want_write, uint64_t& dev, uint64_t& ino);
    // Creates or truncates. Errors: EG_CREATE.
    static File create(const std::string& path);
    // Makes the file at path hold exactly these bytes (replacing a file of
    // that name): they are written into a file of their own beside it,
    // which takes the name only once it holds them all, so that a process
    // killed meanwhile leaves the name as it was (no file, or the file it
    // was to replace), never a file cut short. Errors: EG_CREATE, EG_WRITE.
    static void create_whole(const std::string& path, const void* data, size_t n);
    // A file that is to take the place of the one at path once it is
    // written (replace()): without a name meanwhile where the file system
    // makes such files, else named path + suffix from the start (a name
    // left by a process killed before is taken over). Errors: EG_CREATE.
    static File create_replacement(const std::string& path, std::string_view suffix);
    // Gives a file made by create_replacement() the name path in one
    // rename: the old file's name points at the new one, whole. Errors:
    // EG_WRITE (the old file then keeps its name, the new one none).
    void replace(const std::string& path, std::string_view suffix);
    // A scratch file for the engine's own use in `folder`, else in the
    // system's temporary folder: without a name where the file system
    // makes such files, else under a name removed at once, so that nothing
    // is left behind however the process ends. Errors: EG_CREATE naming
    // the folder.
    static File scratch(const std::string& folder);

    int fd() const noexcept { return fd_; }
    bool is_open() const noexcept { return fd_ >= 0; }
    bool writable() const noexcept { return writable_; }
    bool unnamed() const noexcept { return unnamed_; }
    const std::string& path() const noexcept { return path_; }
    void set_path(std::string p) { path_ = std::move(p); }
    void close() noexcept;
    // Closes the file on a thread of its own where one can be started (the
    // system may take a while to let go of a large unnamed file), else here.
    void close_aside() noexcept;

    // Whole reads: the number of bytes read (short only at the end of the
    // file). Errors: EG_READ.
    size_t read_at(uint64_t offset, void* buf, size_t n) const;
    // Writes all bytes. Errors: EG_WRITE.
    void write_at(uint64_t offset, const void* buf, size_t n) const;
    uint64_t size() const;
    void truncate(uint64_t size) const;
    void sync() const;

private:
    int fd_ = -1;
    bool writable_ = false;
    bool unnamed_ = false;  // made by create_replacement() without a name
    std::string path_;
};

// A read-only shared mapping of a file that other programs may change, cut
// short or rebuild at any moment. On a local disk a copy out of it shows
// what a read call would show at that moment, without the call. A page that
// no longer lies in the file (another program truncated it) is caught: the
// copy answers false, and the caller reads with a system call, which reports
// the file as it now is. The mapping may reach past the end of the file;
// its pages there answer false until the file grows over them.
class FileView {
public:
    FileView() = default;
    ~FileView() { unmap(); }
    FileView(const FileView&) = delete;
    FileView& operator=(const FileView&) = delete;
    // Maps the first len bytes of fd; false when the system refuses.
    bool map(int fd, uint64_t len) noexcept;
    void unmap() noexcept;
    bool mapped() const noexcept { return base_ != nullptr; }
    uint64_t length() const noexcept { return len_; }
    // Copies n bytes from off; false when the view does not reach that far
    // or the file no longer holds them. Bytes of the file's last page past
    // its end read as zeros, as the system gives them.
    bool copy(uint64_t off, void* buf, size_t n) const noexcept;

private:
    char* base_ = nullptr;
    uint64_t len_ = 0;
};

// Stores n bytes into a shared writable mapping of a file: false when a
// page there no longer lies in the file (another program cut it short),
// and the caller writes with a system call instead. False too when the
// fault could not be caught here (stores_guarded() false).
bool store_guarded(char* dst, const void* src, size_t n) noexcept;
bool stores_guarded() noexcept;

// ---- Locks ------------------------------------------------------------------
//
// The locks of a shared table follow the convention of the FoxPro-family
// (DBFCDX) drivers in their Clipper-compatible scheme, so that other xBase
// programs writing the same files take part (README.md, "Locks"):
//
//   .DBF  1,000,000,000          header: exclusive while a record is added
//                                and the record count advanced
//         1,000,000,000 + n      record n (exclusive, one byte)
//         1,000,000,001 ... 2,000,000,000
//                                file lock: every record byte, not the
//                                header byte
//   .CDX  1,000,000,000          index: exclusive while a station changes
//                                the file, shared while it reads it
//   .FPT  0                      memo: exclusive while the next free block
//                                is read and advanced
//   each  whole file (flock)     open mode: shared by a shared opener,
//                                exclusive by an exclusive one
//   each  2,147,483,647          the same open mode as a byte (read lock
//                                shared, write lock exclusive), seen where
//                                whole-file locks are not kept apart
//
// Byte ranges are open-file-description locks (F_OFD_SETLK) and flock()
// locks belong to an open file description too: both belong to one open
// handle, so two handles on one table in the same process exclude each
// other just as two processes do, and closing one handle never drops the
// locks of another. OFD locks and the classic POSIX locks of other programs
// conflict with each other.
namespace lockmap {
constexpr uint64_t kBase = 1000000000ULL;
constexpr uint64_t kAppend = kBase;  // the header byte
constexpr uint64_t kMaxRecords = 999999999ULL;
constexpr uint64_t record(uint64_t recno) { return kBase + recno; }
constexpr uint64_t kFileStart = kBase + 1;
constexpr uint64_t kFileLength = 1000000000ULL;
constexpr uint64_t kIndex = 1000000000ULL;  // in the index file
constexpr uint64_t kMemo = 0;               // in the memo file
constexpr uint64_t kShare = 0x7FFFFFFFULL;  // in every file of the table
}  // namespace lockmap

// One attempt; true when granted. An exclusive lock needs a descriptor open
// for writing.
bool try_lock(int fd, uint64_t start, uint64_t len, bool exclusive);
bool try_lock(const File& f, uint64_t start, uint64_t len, bool exclusive);
// Waits for the short internal locks, each wait bounded and followed by the
// question of claim.h. Errors: EG_LOCK naming the file.
void wait_lock(int fd, const std::string& path, uint64_t start, uint64_t len, bool exclusive);
void wait_lock(const File& f, uint64_t start, uint64_t len, bool exclusive);
void unlock(int fd, uint64_t start, uint64_t len);
void unlock(const File& f, uint64_t start, uint64_t len);
// Tries `tries` rounds (at least one), pausing briefly between attempts: the
// runtime's own retry of a refused lock before it reports failure.
bool lock_with_retries(const File& f, uint64_t start, uint64_t len, bool exclusive, int tries);
// The open-mode locks of a file (whole file and share byte), tried like
// lock_with_retries; false when another handle's mode excludes this one.
// An exclusive mode needs a descriptor open for writing.
bool lock_open_mode(int fd, bool exclusive, bool writable, int tries);
// The same for a file whose disk is known (on_local_disk).
bool lock_open_mode(int fd, bool exclusive, bool writable, int tries, bool local);
// Whether `path` still names the file open on `fd` (same device and inode).
// A table packed by the station that held it alone is a new file under the
// old name: a handle that waited for its open lock meanwhile holds the old,
// unlinked file.
bool still_named(int fd, const std::string& path);
// The same for the file of that device and inode.
bool still_named(uint64_t dev, uint64_t ino, const std::string& path);

// Whether a file lies on a disk of this machine. Other stations' writes to
// such a file are seen by every read at once, and whole-file locks there are
// kept apart from byte ranges; a network file system may show a reader old
// data until it takes a lock, and turns whole-file locks into byte ranges.
bool on_local_disk(const std::string& path);
bool on_local_disk(int fd);
// A local disk whose file system writes a file's existing blocks in place
// (not copy-on-write): writing them through a memory mapping cannot meet a
// full disk.
bool writes_in_place(const std::string& path);
// Off, no file is taken to write in place, so that index pages go out by
// write calls one by one (fault trials that stop a process at each write
// use it; it holds for files attached after the call).
void set_writes_in_place(bool allowed) noexcept;
// Both answers for a file (on_local_disk, writes_in_place) from one look at
// its file system.
struct DiskKind {
    bool local = false;
    bool in_place = false;
};
DiskKind disk_kind(const std::string& path);

}  // namespace dbf
