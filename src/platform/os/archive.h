// Zip archives, written and read in the process: the archives the transfers
// hand over (the month's files of a recipient, a folder of export files) and
// the backups and master data the program restores.
//
// Writing is synchronous and all or nothing: the archive is written under a
// temporary name in its folder and renamed into place only when complete, so
// the final name never holds half an archive, and a failure (a file that
// cannot be read, a full or read-only target) is reported with the file it
// concerns and leaves any earlier archive of that name as it was. Extracted
// files are written the same way, one by one.
//
// Names of files on disk are Windows or Linux names (paths.h); names inside
// an archive use "/" between folders ("\" is taken too) and are stored as
// their bytes, which zip readers take as code page 437, the program's own.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/os/status.h"

namespace os {

// A file or folder to put in an archive, and its name there. A folder goes
// in with everything under it, the paths kept relative to it under `name`;
// the name "." puts its contents at the top of the archive. An empty name is
// the file's or folder's own name.
struct ZipSource {
    std::string path;
    std::string name;
};

struct ZipEntry {
    std::string name;  // as stored, folders separated by "/"
    uint64_t size = 0;
    int64_t mtime = 0;  // seconds since 1970 (UTC)
    bool is_dir = false;
};

// What an archive operation came to: done, or the status with the file it
// concerns and a sentence for the user ("Cannot read C:\KN\S1234044.DBF:
// File not found").
struct ArchiveResult {
    Status status;
    std::string file;     // Windows form; "" when done
    std::string message;  // "" when done
    // The cause alone, a sentence that does not name the file ("The disk
    // is full.", "Access denied."), for a message that names it already;
    // "" when done.
    std::string cause;
    bool ok() const noexcept { return status.ok(); }
    explicit operator bool() const noexcept { return ok(); }
};

// A working file that holds a stream (nameless_file), closed and so gone
// with its last holder.
struct WorkingFile {
    int fd = -1;
    explicit WorkingFile(int f) : fd(f) {}
    ~WorkingFile();
    WorkingFile(const WorkingFile&) = delete;
    WorkingFile& operator=(const WorkingFile&) = delete;
};

// A file's deflate stream made while the file was written (DeflateAhead),
// with what the file was when it was made: write_zip takes the stream for
// the file when the file it finds is still that one (the same file, size
// and time), and reads the file itself otherwise. The stream is held in
// `stream`, or, made beside its file, from the start of a working file
// (`file`, `stream_size` bytes).
struct Deflated {
    std::string path;  // Linux path
    uint64_t size = 0, device = 0, inode = 0;
    int64_t mtime_ns = 0;
    uint32_t crc = 0;
    std::string stream;
    std::shared_ptr<const WorkingFile> file;
    uint64_t stream_size = 0;
    std::vector<uint32_t> pieces;  // the bytes of each megabyte's stream, in order
    uint64_t stream_bytes() const { return file ? stream_size : stream.size(); }
};

// Makes a file's deflate stream while the file is written: the writer gives
// it each part of the file in order as it writes it, and each megabyte is
// deflated on another thread meanwhile (as write_zip deflates a large file
// in pieces). It holds the parts not yet deflated (a few megabytes at most:
// add() waits when the threads fall behind) and the stream, in memory or,
// given a folder (a Linux path: the file's own), in a working file there
// that each piece's stream joins as soon as those before it are made: its
// memory then stays the same however large the file. The buffers of a few
// parts are kept when it ends, for the next file's.
class DeflateAhead {
public:
    DeflateAhead();
    explicit DeflateAhead(const std::string& folder);
    ~DeflateAhead();
    DeflateAhead(const DeflateAhead&) = delete;
    DeflateAhead& operator=(const DeflateAhead&) = delete;
    void add(const char* data, size_t size);
    // Where the next bytes of the file may be made in place, kRoom of them
    // at most, then given by placed(): the same as add() of them, without
    // their copy. The room stays until the next call, and is had only
    // before end().
    static constexpr size_t kRoom = 256u << 10;
    char* room();
    void placed(size_t size);
    // No more is added: what is left is deflated on another thread
    // meanwhile, and finish() waits for it (without, finish() deflates it).
    void end();
    // The stream of all that was added, for the file of that content now
    // closed under `path` (either form). False when the stream could not be
    // made (or its working file written) or the file cannot be found.
    bool finish(std::string_view path, Deflated& out);

    // The most memory the deflating of files holds at once in this process,
    // however far its threads fall behind the writer, whatever the files'
    // sizes and however many files ended go on deflating while the next is
    // written (files written one at a time): the parts waiting for a thread
    // or in hand and the one being filled, the streams made that wait for
    // those before them, the compressors of the threads and of the writer,
    // and the buffers kept for the next file. How much of it the files fill
    // depends on the threads' timing, not on the files.
    static size_t most_held();
    // What the deflating of files holds now (as most_held counts it: the
    // buffers of parts taken from the system, those kept for the next file
    // among them, the streams waiting to be joined to a working file, the
    // compressors), and the most it held since restart_peak().
    struct Held {
        size_t now = 0, peak = 0;
    };
    static Held held();
    static void restart_peak();

private:
    struct State;
    std::unique_ptr<State> s_;
};

// Writes a zip archive of the sources in their order (a folder's files by
// name), compressed, replacing an archive of that name. Two entries whose
// names differ only in letter case are refused, as is a name that leaves the
// archive's top (an absolute name or ".."). The streams in `ahead` are
// taken for the files they were made of (Deflated).
ArchiveResult write_zip(std::string_view archive, const std::vector<ZipSource>& sources,
                        const std::vector<Deflated>& ahead = {});
// The same, the archive read back as test_zip reads it before it takes its
// name (while what was written is made lasting): one that does not read
// back is refused like one that could not be written, and any earlier
// archive of the name stays.
ArchiveResult write_checked_zip(std::string_view archive, const std::vector<ZipSource>& sources,
                                const std::vector<Deflated>& ahead = {});

// The archive's entries, from their headers.
ArchiveResult list_zip(std::string_view archive, std::vector<ZipEntry>& entries);

// Reads every entry's data and checks it against its checksum; the entries
// go to `entries` when given. A damaged archive gives kFileCorrupt.
ArchiveResult test_zip(std::string_view archive, std::vector<ZipEntry>* entries = nullptr);

struct ExtractOptions {
    // Entries go to their folders under the target (true), or all into the
    // target itself (false).
    bool keep_folders = true;
    // Names or wildcard patterns (paths.h rules) of the entries to extract,
    // matched against an entry's whole name and its last part; empty: all.
    std::vector<std::string> only;
    // Asked with the Windows name of each file that exists already: true
    // replaces it. Without it nothing that exists is replaced.
    std::function<bool(const std::string&)> may_replace;
};

struct ExtractResult : ArchiveResult {
    std::vector<std::string> written;  // Windows names, in the archive's order
    std::vector<std::string> kept;     // files that existed and were not replaced
};

// What an archive is allowed to unpack to, in every read of one (listing,
// test, extraction): an entry's data at most `entry_bytes`; all the data
// read so far, past its first `free_bytes`, at most `ratio` times the
// archive's bytes read up to there (or declared in the entries' headers
// against the archive's size); at most `entries` entries. The bounds lie far
// beyond any master data, month or backup archive (a table holds at most
// 2 GB; tables and text deflate some 5 to 30 times); an archive past one is
// refused in words as made to fill the disk, the entry being written
// removed. Tests set smaller bounds (set_read_bounds gives the ones before).
struct ReadBounds {
    uint64_t entry_bytes = uint64_t{16} << 30;
    uint64_t ratio = 500;
    uint64_t free_bytes = uint64_t{256} << 20;
    uint64_t entries = 100000;
};
namespace detail {
ReadBounds read_bounds();
ReadBounds set_read_bounds(const ReadBounds& bounds);
}  // namespace detail

// Extracts entries into a folder (created when missing). A file is written
// under a temporary name and renamed into place when whole and synced (in
// batches of files, a batch synced before any of it is renamed); on a
// failure the files written before it stay and are listed. Entries that would land
// outside the folder, links and other special entries are refused. Each
// temporary is locked while it waits; those an unpacking killed meanwhile
// left (no lock held) are removed before the first file goes to their folder.
ExtractResult extract_zip(std::string_view archive, std::string_view folder, const ExtractOptions& options = {});

}  // namespace os
