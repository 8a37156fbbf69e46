#include "platform/os/archive.h"

#include <archive.h>
#include <archive_entry.h>
#include <fcntl.h>
#include <libdeflate.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>
#include <set>
#include <system_error>
#include <thread>
#include <unordered_map>

#include "platform/os/deflate_chunks.h"
#include "platform/os/files.h"
#include "platform/os/fold.h"
#include "platform/os/paths.h"

namespace os {

namespace {

namespace fs = std::filesystem;

constexpr size_t kBlock = 64 * 1024;

ArchiveResult failure(const char* verb, const std::string& linux_path, Status st, const std::string& detail = {}) {
    ArchiveResult r;
    r.status = st;
    r.file = linux_path.empty() ? std::string() : to_windows(linux_path);
    // A full disk is said as every writer of the program says it, on a
    // line of its own after the file.
    if (st.code == kDiskFull && detail.empty()) {
        r.message = std::string(verb) + " " + r.file + "\r\nThe disk is full.";
        r.cause = "The disk is full.";
        return r;
    }
    const std::string why = detail.empty() ? error_text(st.code) : detail;
    r.message = std::string(verb) + " " + r.file + ": " + why;
    // "The archive" is the subject of its own detail ("is damaged (...)").
    r.cause = std::string(verb) == "The archive" ? "The archive " + why : why;
    if (!r.cause.empty()) r.cause[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(r.cause[0])));
    if (!r.cause.empty() && r.cause.back() != '.') r.cause += '.';
    return r;
}

ArchiveResult failure_errno(const char* verb, const std::string& linux_path, int err) {
    return failure(verb, linux_path, status_for_path(err, linux_path));
}

// A name inside the archive: "/" between levels, no empty, "." or ".."
// level, not absolute. "" when it cannot be one.
std::string entry_name(std::string_view name) {
    std::string out;
    std::string level;
    auto flush = [&]() -> bool {
        if (level.empty() || level == "." || level == "..") return false;
        if (!out.empty()) out += '/';
        out += level;
        level.clear();
        return true;
    };
    if (name.empty() || name.front() == '/' || name.front() == '\\' || (name.size() > 1 && name[1] == ':')) return {};
    for (char c : name) {
        if (c == '/' || c == '\\') {
            if (!flush()) return {};
        } else {
            level += c;
        }
    }
    if (!flush()) return {};
    return out;
}

std::string folded_name(const std::string& s) {
    std::string f;
    for (char c : s) f += fold(c);
    return f;
}

struct Item {
    std::string path;  // Linux path; "" for a folder entry made from a name only
    std::string name;
    bool is_dir = false;
    uint64_t size = 0;
    int64_t mtime = 0;
};

// The items of one source: a file, or a folder with everything under it.
ArchiveResult gather(const ZipSource& src, std::vector<Item>& items) {
    std::string path = resolve(src.path);
    if (path.empty()) return failure("Cannot read", src.path, Status::error(kPathNotFound));
    struct stat st;
    if (stat(path.c_str(), &st) != 0) return failure_errno("Cannot read", path, errno);
    std::string name = src.name.empty() ? std::string(base_name(to_windows(path))) : src.name;
    bool top = S_ISDIR(st.st_mode) && name == ".";
    std::string entry = top ? std::string() : entry_name(name);
    if (!top && entry.empty())
        return failure("Cannot put", path, Status::error(kInvalidName),
                       "the name \"" + name + "\" cannot be used in an archive");
    if (S_ISREG(st.st_mode)) {
        items.push_back({path, entry, false, static_cast<uint64_t>(st.st_size), st.st_mtime});
        return {};
    }
    if (!S_ISDIR(st.st_mode))
        return failure("Cannot read", path, Status::error(kAccessDenied), "not a file or a folder");
    if (!top) items.push_back({path, entry, true, 0, st.st_mtime});
    // The folder's files by name, folders before going into them.
    std::vector<std::pair<std::string, std::string>> stack{{path, entry}};
    while (!stack.empty()) {
        auto [dir, prefix] = stack.back();
        stack.pop_back();
        std::vector<std::string> names;
        std::error_code ec;
        for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
            names.push_back(it->path().filename().string());
        if (ec) return failure_errno("Cannot read", dir, ec.value());
        std::sort(names.begin(), names.end());
        std::vector<std::pair<std::string, std::string>> subdirs;
        for (const std::string& n : names) {
            std::string p = dir + "/" + n;
            std::string e = prefix.empty() ? n : prefix + "/" + n;
            struct stat s;
            if (stat(p.c_str(), &s) != 0) return failure_errno("Cannot read", p, errno);
            if (S_ISREG(s.st_mode)) {
                items.push_back({p, e, false, static_cast<uint64_t>(s.st_size), s.st_mtime});
            } else if (S_ISDIR(s.st_mode)) {
                struct stat l;
                if (lstat(p.c_str(), &l) == 0 && S_ISLNK(l.st_mode)) continue;  // no loops through links
                items.push_back({p, e, true, 0, s.st_mtime});
                subdirs.push_back({p, e});
            }
        }
        for (auto it = subdirs.rbegin(); it != subdirs.rend(); ++it) stack.push_back(*it);
    }
    return {};
}

// A file descriptor closed when it goes out of scope.
struct Fd {
    int fd = -1;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
    int release() {
        int f = fd;
        fd = -1;
        return f;
    }
};

// A temporary file beside a final name, removed unless it was kept.
struct TempFile {
    std::string path;
    bool keep = false;
    ~TempFile() {
        if (!path.empty() && !keep) ::unlink(path.c_str());
    }
};

int make_temp(const std::string& folder, const std::string& final_name, TempFile& t) {
    std::string tmpl = folder + "/.~" + final_name.substr(0, 40) + ".XXXXXX";
    int fd = mkstemp(tmpl.data());
    if (fd >= 0) {
        t.path = tmpl;
        fchmod(fd, 0644);
    }
    return fd;
}

// A temporary archive beside its final name, with a second descriptor in
// `lock` that holds a lock on it (flock) until the archive has its name: a
// writer that dies (killed, the machine stopped) lets go of the lock, and
// the next writer of that archive removes what it left (clear_abandoned).
// A temporary removed by such a clean-up between its making and its lock
// is given up for another.
int make_locked_temp(const std::string& folder, const std::string& final_name, TempFile& t, Fd& lock) {
    for (int tries = 0; tries < 5; ++tries) {
        TempFile made;
        Fd out;
        out.fd = make_temp(folder, final_name, made);
        if (out.fd < 0) return -1;
        Fd held;
        held.fd = ::open(made.path.c_str(), O_RDONLY | O_CLOEXEC);
        // Where the file system takes no such lock, no clean-up can take it
        // either: the temporary is written without.
        const bool locked = held.fd >= 0 && ::flock(held.fd, LOCK_EX) == 0;
        struct stat st;
        if (!locked || (::fstat(held.fd, &st) == 0 && st.st_nlink > 0)) {
            t.path = made.path;
            made.path.clear();
            if (locked) lock.fd = held.release();
            return out.release();
        }
    }
    errno = EAGAIN;
    return -1;
}

// Removes the temporaries of the archive that no writer holds: those of a
// writer that was killed before it could remove them.
void clear_abandoned(const std::string& folder, const std::string& final_name) {
    const std::string prefix = ".~" + final_name.substr(0, 40) + ".";
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(folder, ec)) {
        const std::string name = e.path().filename().string();
        if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) continue;
        Fd f;
        f.fd = ::open(e.path().c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        struct stat st;
        if (f.fd >= 0 && ::fstat(f.fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(f.fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(e.path().c_str());
    }
}

// A temporary of an unpacked file, locked (flock) on its own descriptor
// while it waits to be renamed: an unpacking that dies lets go of the lock,
// and the next unpacking into that folder removes what it left
// (clear_abandoned_unpacking). A temporary removed by such a clean-up
// between its making and its lock is given up for another.
int make_held_temp(const std::string& folder, const std::string& final_name, TempFile& t) {
    for (int tries = 0; tries < 5; ++tries) {
        TempFile made;
        Fd out;
        out.fd = make_temp(folder, final_name, made);
        if (out.fd < 0) return -1;
        // Where the file system takes no such lock, no clean-up can take it
        // either: the temporary is written without.
        const bool locked = ::flock(out.fd, LOCK_EX) == 0;
        struct stat st;
        if (!locked || (::fstat(out.fd, &st) == 0 && st.st_nlink > 0)) {
            t.path = made.path;
            made.path.clear();
            return out.release();
        }
        made.path.clear();  // already gone
    }
    errno = EAGAIN;
    return -1;
}

// Whether a name is of the form make_temp gives: ".~", the name, "." and
// six letters or digits.
bool temp_form(const std::string& name) {
    constexpr size_t kSuffix = 6;
    if (name.size() < 3 + 1 + kSuffix || name.compare(0, 2, ".~") != 0 || name[name.size() - kSuffix - 1] != '.')
        return false;
    return std::all_of(name.end() - kSuffix, name.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    });
}

// Removes the temporaries in a folder that no unpacking or writer holds:
// those of one killed before it could rename or remove them.
void clear_abandoned_unpacking(const std::string& folder) {
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(folder, ec)) {
        if (!temp_form(e.path().filename().string())) continue;
        Fd f;
        f.fd = ::open(e.path().c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        struct stat st;
        if (f.fd >= 0 && ::fstat(f.fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(f.fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(e.path().c_str());
    }
}

int archive_errno_or(struct archive* a, int dflt) {
    int e = archive_errno(a);
    return e > 0 ? e : dflt;
}

std::string archive_text(struct archive* a) {
    const char* s = archive_error_string(a);
    return s ? s : "";
}

struct ArchiveWriter {
    struct archive* a = archive_write_new();
    ~ArchiveWriter() {
        if (a) archive_write_free(a);
    }
};

struct ArchiveReader {
    struct archive* a = archive_read_new();
    ~ArchiveReader() {
        if (a) archive_read_free(a);
    }
};

// Syncs a folder so that a rename in it lasts.
void sync_dir(const std::string& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        fsync(fd);
        ::close(fd);
    }
}

// Opens an archive for reading.
ArchiveResult open_reader(std::string_view archive, ArchiveReader& r, std::string& path) {
    path = resolve(archive);
    if (path.empty()) return failure("Cannot read", std::string(archive), Status::error(kPathNotFound));
    archive_read_support_format_zip(r.a);
    if (archive_read_open_filename(r.a, path.c_str(), kBlock) != ARCHIVE_OK) {
        int e = archive_errno(r.a);
        if (e > 0 && e != EILSEQ) return failure_errno("Cannot read", path, e);
        return failure("Cannot read", path, Status::error(kFileCorrupt),
                       "not a zip archive (" + archive_text(r.a) + ")");
    }
    return {};
}

ZipEntry entry_of(struct archive_entry* e) {
    ZipEntry z;
    const char* n = archive_entry_pathname(e);
    z.name = n ? n : "";
    z.is_dir = archive_entry_filetype(e) == AE_IFDIR;
    if (z.is_dir && !z.name.empty() && z.name.back() == '/') z.name.pop_back();
    z.size = archive_entry_size_is_set(e) ? static_cast<uint64_t>(archive_entry_size(e)) : 0;
    z.mtime = archive_entry_mtime(e);
    return z;
}

ArchiveResult damaged(const std::string& path, struct archive* a) {
    return failure("The archive", path, Status::error(kFileCorrupt), "is damaged (" + archive_text(a) + ")");
}

uint64_t little_endian(const unsigned char* p, int bytes) {
    uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

// The number of entries the archive's end record gives (its 64-bit form
// read where the short one says so), or -1 when the file does not end with
// one: an archive cut short, whose first entries would read as a whole
// archive of fewer files.
int64_t entries_at_end(const std::string& path) {
    Fd f;
    f.fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st;
    if (f.fd < 0 || ::fstat(f.fd, &st) != 0 || st.st_size < 22) return -1;
    const uint64_t size = static_cast<uint64_t>(st.st_size);
    const uint64_t tail = std::min<uint64_t>(size, 22 + 0xffff);
    std::vector<unsigned char> end(tail);
    if (::pread(f.fd, end.data(), tail, static_cast<off_t>(size - tail)) != static_cast<ssize_t>(tail)) return -1;
    for (uint64_t at = tail - 22 + 1; at-- > 0;) {
        const unsigned char* e = end.data() + at;
        if (little_endian(e, 4) != 0x06054b50 || at + 22 + little_endian(e + 20, 2) != tail) continue;
        const uint64_t entries = little_endian(e + 10, 2);
        if (entries != 0xffff) return static_cast<int64_t>(entries);
        // The 64-bit end record, found through its locator just before.
        unsigned char locator[20], record[56];
        const uint64_t locator_at = size - tail + at;
        if (locator_at < 20 ||
            ::pread(f.fd, locator, 20, static_cast<off_t>(locator_at - 20)) != 20 ||
            little_endian(locator, 4) != 0x07064b50)
            return static_cast<int64_t>(entries);
        const uint64_t record_at = little_endian(locator + 8, 8);
        if (record_at > size - 56 || ::pread(f.fd, record, 56, static_cast<off_t>(record_at)) != 56 ||
            little_endian(record, 4) != 0x06064b50)
            return -1;
        return static_cast<int64_t>(little_endian(record + 32, 8));
    }
    return -1;
}

std::atomic<uint64_t> bound_entry_bytes{ReadBounds{}.entry_bytes}, bound_ratio{ReadBounds{}.ratio},
    bound_free_bytes{ReadBounds{}.free_bytes}, bound_entries{ReadBounds{}.entries};

ReadBounds bounds_now() {
    ReadBounds b;
    b.entry_bytes = bound_entry_bytes.load();
    b.ratio = bound_ratio.load();
    b.free_bytes = bound_free_bytes.load();
    b.entries = bound_entries.load();
    return b;
}

// The most data so many bytes of an archive may unpack to.
uint64_t unpack_allowed(const ReadBounds& b, uint64_t packed) {
    const uint64_t by_ratio = packed > UINT64_MAX / std::max<uint64_t>(b.ratio, 1) ? UINT64_MAX : packed * b.ratio;
    return std::max(b.free_bytes, by_ratio);
}

std::string megabytes(uint64_t n) { return std::to_string((n + (1u << 20) - 1) >> 20) + " MB"; }

// What one read of an archive has unpacked, against its bounds.
struct ReadBudget {
    ReadBounds bounds = bounds_now();
    uint64_t archive_size = 0;
    uint64_t declared = 0;  // the entries' sizes as their headers give them
    uint64_t unpacked = 0;  // the data read
    std::string entry;      // the entry being read
};

ArchiveResult too_large(const std::string& path, const ReadBudget& b, bool ratio) {
    const std::string what = ratio ? "the data up to its entry \"" + b.entry + "\" unpacks to more than " +
                                         std::to_string(b.bounds.ratio) + " times the archive's bytes"
                                   : "its entry \"" + b.entry + "\" unpacks to more than " +
                                         megabytes(b.bounds.entry_bytes);
    return failure("The archive", path, Status::error(kFileCorrupt),
                   "is refused: " + what + ", far more than any archive this program reads (it is taken for one "
                   "made to fill the disk)");
}

// Reads the archive's entries; `each` gets every header and may read the
// data (returning a failure stops the walk). An archive that does not end
// with its end record, or holds other than the entries it gives, is
// damaged; the first is found before any entry is read.
template <class F>
ArchiveResult walk(std::string_view archive, F each) {
    ArchiveReader r;
    std::string path;
    if (ArchiveResult o = open_reader(archive, r, path); !o) return o;
    const int64_t expected = entries_at_end(path);
    auto cut_short = [&]() {
        return failure("The archive", path, Status::error(kFileCorrupt), "is damaged (it is cut short)");
    };
    if (expected < 0) return cut_short();
    ReadBudget budget;
    auto too_many = [&] {
        return failure("The archive", path, Status::error(kFileCorrupt),
                       "is refused: it holds more than " + std::to_string(budget.bounds.entries) +
                           " entries, far more than any archive this program reads");
    };
    if (static_cast<uint64_t>(expected) > budget.bounds.entries) return too_many();
    struct stat st;
    if (::stat(path.c_str(), &st) == 0) budget.archive_size = static_cast<uint64_t>(st.st_size);
    int64_t read = 0;
    for (;;) {
        struct archive_entry* e = nullptr;
        int rc = archive_read_next_header(r.a, &e);
        if (rc == ARCHIVE_EOF) break;
        if (rc < ARCHIVE_OK) return damaged(path, r.a);
        if (static_cast<uint64_t>(++read) > budget.bounds.entries) return too_many();
        const char* name = archive_entry_pathname(e);
        budget.entry = name ? name : "";
        // The sizes the headers give are weighed before any data is read.
        if (archive_entry_size_is_set(e) && archive_entry_size(e) > 0) {
            const uint64_t size = static_cast<uint64_t>(archive_entry_size(e));
            if (size > budget.bounds.entry_bytes) return too_large(path, budget, false);
            budget.declared += size;
            if (budget.declared > unpack_allowed(budget.bounds, budget.archive_size))
                return too_large(path, budget, true);
        }
        if (ArchiveResult o = each(r.a, e, path, budget); !o) return o;
    }
    if (read != expected) return cut_short();
    return {};
}

// Reads an entry's data into `out` (a descriptor, or none to only check it).
// Past the archive's bounds (ReadBudget) the reading stops with a refusal,
// whatever the headers said.
ArchiveResult copy_data(struct archive* a, const std::string& archive_path, int out, const std::string& out_path,
                        ReadBudget& budget) {
    std::unique_ptr<char[]> buf(new char[kBlock]);
    uint64_t entry_bytes = 0;
    for (;;) {
        la_ssize_t n = archive_read_data(a, buf.get(), kBlock);
        if (n == 0) return {};
        if (n < 0) return damaged(archive_path, a);
        entry_bytes += static_cast<uint64_t>(n);
        budget.unpacked += static_cast<uint64_t>(n);
        if (entry_bytes > budget.bounds.entry_bytes) return too_large(archive_path, budget, false);
        if (budget.unpacked > budget.bounds.free_bytes) {
            const int64_t packed = archive_filter_bytes(a, -1);
            if (budget.unpacked > unpack_allowed(budget.bounds, packed > 0 ? static_cast<uint64_t>(packed) : 0))
                return too_large(archive_path, budget, true);
        }
        for (la_ssize_t done = 0; out >= 0 && done < n;) {
            ssize_t w = ::write(out, buf.get() + done, static_cast<size_t>(n - done));
            if (w < 0) {
                if (errno == EINTR) continue;
                return failure_errno("Cannot write", out_path, errno);
            }
            done += w;
        }
    }
}

// ---- The archive written here, each file compressed whole
//
// An archive whose files are each small enough to be held in memory whole
// (kWholeFile; a month's transfer files are a few megabytes) and that
// needs no 64-bit sizes is written here: each file is read whole,
// compressed in one call (libdeflate, at zlib's default level 6, which
// compresses at least as well as zlib's own and in about half the time)
// and written behind a header that carries its sizes and checksum; a file
// of more than one piece (deflate_chunks.h) is read and deflated a piece
// at a time on several threads, its stream some 0.5 % larger than one
// call's. Larger files, and archives of more than kWholeArchive, go
// through libarchive's stream.
constexpr uint64_t kWholeFile = 32u << 20;
constexpr uint64_t kWholeArchive = 1u << 30;
constexpr int kLevel = 6;  // zlib's Z_DEFAULT_COMPRESSION

// The stream made ahead for the file at the path, if any (Deflated).
const Deflated* ahead_of(const std::vector<Deflated>& ahead, const std::string& path) {
    for (const Deflated& d : ahead)
        if (d.path == path) return &d;
    return nullptr;
}

// Whether the archive is written here: a file too large to be held whole
// may be one whose stream was made ahead.
bool whole_files(const std::vector<Item>& items, const std::vector<Deflated>& ahead) {
    uint64_t total = 0;
    for (const Item& it : items) {
        const Deflated* d = ahead_of(ahead, it.path);
        if (it.size > kWholeFile && !(d && d->size == it.size && it.size < 0xffffffffu)) return false;
        total += it.size + it.name.size() + 128;
    }
    return total <= kWholeArchive && items.size() < 0xffff;
}

void put16(std::string& out, uint32_t v) {
    out += static_cast<char>(v & 0xff);
    out += static_cast<char>((v >> 8) & 0xff);
}
void put32(std::string& out, uint32_t v) {
    put16(out, v & 0xffff);
    put16(out, v >> 16);
}

// The MS-DOS time and date of a header, in local time as zip tools read it.
std::pair<uint32_t, uint32_t> dos_time(int64_t mtime) {
    const time_t t = static_cast<time_t>(mtime);
    std::tm tm{};
    if (!localtime_r(&t, &tm) || tm.tm_year < 80) return {0, (1u << 5) | 1u};  // 1 January 1980
    const uint32_t time = (static_cast<uint32_t>(tm.tm_hour) << 11) | (static_cast<uint32_t>(tm.tm_min) << 5) |
                          (static_cast<uint32_t>(tm.tm_sec) / 2);
    const uint32_t date = (static_cast<uint32_t>(tm.tm_year - 80) << 9) |
                          (static_cast<uint32_t>(tm.tm_mon + 1) << 5) | static_cast<uint32_t>(tm.tm_mday);
    return {time, date};
}

// Writes all of a buffer; false with errno set on a failure.
bool write_all(int fd, const void* data, size_t n) {
    const char* p = static_cast<const char*>(data);
    while (n > 0) {
        const ssize_t w = ::write(fd, p, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (w == 0) {
            errno = EIO;
            return false;
        }
        p += w;
        n -= static_cast<size_t>(w);
    }
    return true;
}

// A buffer grown as needed and never filled ahead: the pages of a large one
// become resident only as they are written.
struct Buffer {
    std::unique_ptr<char[]> bytes;
    size_t size = 0;
    char* at_least(size_t n) {
        if (n > size) {
            bytes.reset(new char[n]);
            size = n;
        }
        return bytes.get();
    }
};

// Writes the first `n` bytes of the file at `from` where `to` stands, in
// the kernel where it copies between the two, else through `buffer` a
// megabyte at a time; false with errno set on a failure (a file shorter
// than that one too).
bool copy_all(int from, int to, uint64_t n, Buffer& buffer) {
    off_t at = 0;
    bool in_kernel = true;
    while (static_cast<uint64_t>(at) < n) {
        const size_t want = static_cast<size_t>(std::min<uint64_t>(n - static_cast<uint64_t>(at), 1u << 20));
        if (in_kernel) {
            const ssize_t k = ::copy_file_range(from, &at, to, nullptr, want, 0);
            if (k > 0) continue;
            if (k < 0 && errno == EINTR) continue;
            if (k < 0 && (errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP)) {
                in_kernel = false;
                continue;
            }
            if (k == 0) errno = EIO;
            return false;
        }
        char* const bytes = buffer.at_least(want);
        const ssize_t k = ::pread(from, bytes, want, at);
        if (k < 0 && errno == EINTR) continue;
        if (k <= 0) {
            if (k == 0) errno = EIO;
            return false;
        }
        if (!write_all(to, bytes, static_cast<size_t>(k))) return false;
        at += k;
    }
    return true;
}

struct Compressor {
    libdeflate_compressor* c = libdeflate_alloc_compressor(kLevel);
    ~Compressor() {
        if (c) libdeflate_free_compressor(c);
    }
};

// Writes the items' entries to `out` (the archive's temporary): for each, a
// local header with its sizes, checksum and time (the exact time in an
// extended-timestamp field), its data, and at the end the central directory.
ArchiveResult write_whole_files(const std::string& path, const std::vector<Item>& items,
                                const std::vector<Deflated>& ahead, int out, std::vector<detail::StreamMap>& maps) {
    Compressor z;
    if (!z.c) return failure("Cannot write", path, Status::error(kNotEnoughMemory));
    std::string central;
    uint64_t offset = 0;
    Buffer data, packed;
    std::string pieces;
    std::vector<uint32_t> lengths;
    auto write_failed = [&]() { return failure_errno("Cannot write", path, errno ? errno : EIO); };
    auto changed = [](const Item& it) {
        return failure("Cannot read", it.path, Status::error(kSharingViolation), "the file changed while it was read");
    };
    for (const Item& it : items) {
        const std::string name = it.is_dir ? it.name + "/" : it.name;
        uint32_t crc = 0;
        uint64_t stored = 0;
        uint16_t method = 0;
        const char* body = nullptr;
        const WorkingFile* body_file = nullptr;               // where the body lies, when not in memory
        const std::vector<uint32_t>* body_lengths = nullptr;  // its pieces' bytes, when made in pieces
        Fd in;
        if (!it.is_dir) {
            in.fd = ::open(it.path.c_str(), O_RDONLY | O_CLOEXEC);
            if (in.fd < 0) return failure_errno("Cannot read", it.path, errno);
            method = 8;
        }
        // The stream made while the file was written, when the file is still
        // the one it was made of.
        if (const Deflated* d = it.is_dir ? nullptr : ahead_of(ahead, it.path)) {
            struct stat st;
            if (::fstat(in.fd, &st) == 0 && static_cast<uint64_t>(st.st_size) == d->size &&
                static_cast<uint64_t>(st.st_dev) == d->device && static_cast<uint64_t>(st.st_ino) == d->inode &&
                static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec == d->mtime_ns &&
                d->size == it.size) {
                crc = d->crc;
                stored = d->stream_bytes();
                body = d->stream.data();
                body_file = d->file.get();
                body_lengths = &d->pieces;
            }
        }
        if (!body && it.size > kWholeFile) return changed(it);  // only a stream made ahead is taken so
        // A file of several pieces deflated on several threads (read with
        // pread: a stream that could not be joined leaves the file to be
        // read whole from its start below).
        if (!body && !it.is_dir && it.size > detail::kDeflatePiece) {
            const detail::PiecesResult p = detail::deflate_in_pieces(in.fd, it.size, kLevel, pieces, crc, lengths);
            if (p.kind == detail::PiecesResult::read_failed) return failure_errno("Cannot read", it.path, p.error);
            if (p.kind == detail::PiecesResult::changed) return changed(it);
            if (p.kind == detail::PiecesResult::done) {
                stored = pieces.size();
                body = pieces.data();
                body_lengths = &lengths;
            }
        }
        if (!it.is_dir && !body) {
            // One byte more than its size is asked for: a file that grew
            // since it was listed is refused as one that shrank is.
            char* const whole = data.at_least(it.size + 1);
            uint64_t total = 0;
            for (;;) {
                const ssize_t n = ::read(in.fd, whole + total, it.size + 1 - total);
                if (n < 0) {
                    if (errno == EINTR) continue;
                    return failure_errno("Cannot read", it.path, errno);
                }
                if (n == 0) break;
                total += static_cast<uint64_t>(n);
                if (total == it.size + 1) break;
            }
            if (total != it.size) return changed(it);
            crc = libdeflate_crc32(0, whole, it.size);
            const size_t bound = libdeflate_deflate_compress_bound(z.c, it.size);
            const size_t n = libdeflate_deflate_compress(z.c, whole, it.size, packed.at_least(bound), bound);
            if (n == 0) return failure("Cannot write", path, Status::error(kNotEnoughMemory));
            stored = n;
            body = packed.bytes.get();
        }
        const auto [time, date] = dos_time(it.mtime);
        // The extended timestamp: the modification time in seconds (UTC).
        std::string extra;
        put16(extra, 0x5455);
        put16(extra, 5);
        extra += '\x01';
        put32(extra, static_cast<uint32_t>(it.mtime));
        std::string header;
        put32(header, 0x04034b50);
        put16(header, 20);  // version needed: deflate
        put16(header, 0);   // flags
        put16(header, method);
        put16(header, time);
        put16(header, date);
        put32(header, crc);
        put32(header, static_cast<uint32_t>(stored));
        put32(header, static_cast<uint32_t>(it.size));
        put16(header, static_cast<uint32_t>(name.size()));
        put16(header, static_cast<uint32_t>(extra.size()));
        header += name;
        header += extra;
        if (!write_all(out, header.data(), header.size()) ||
            (stored && !(body_file ? copy_all(body_file->fd, out, stored, data) : write_all(out, body, stored))))
            return write_failed();
        if (body_lengths && body_lengths->size() > 1) maps.push_back({offset + header.size(), *body_lengths});

        const uint32_t mode = it.is_dir ? (040000u | 0755u) : (0100000u | 0644u);
        put32(central, 0x02014b50);
        put16(central, (3u << 8) | 20u);  // made by: Unix, 2.0
        put16(central, 20);
        put16(central, 0);
        put16(central, method);
        put16(central, time);
        put16(central, date);
        put32(central, crc);
        put32(central, static_cast<uint32_t>(stored));
        put32(central, static_cast<uint32_t>(it.size));
        put16(central, static_cast<uint32_t>(name.size()));
        put16(central, static_cast<uint32_t>(extra.size()));
        put16(central, 0);  // comment
        put16(central, 0);  // disk
        put16(central, 0);  // internal attributes
        put32(central, (mode << 16) | (it.is_dir ? 0x10u : 0u));
        put32(central, static_cast<uint32_t>(offset));
        central += name;
        central += extra;
        offset += header.size() + stored;
    }
    std::string end;
    put32(end, 0x06054b50);
    put16(end, 0);
    put16(end, 0);
    put16(end, static_cast<uint32_t>(items.size()));
    put16(end, static_cast<uint32_t>(items.size()));
    put32(end, static_cast<uint32_t>(central.size()));
    put32(end, static_cast<uint32_t>(offset));
    put16(end, 0);
    central += end;
    if (!write_all(out, central.data(), central.size())) return write_failed();
    return {};
}

// ---- The archive read back whole
//
// An archive of up to kCheckWholeArchive whose entries are stored or
// deflated, without 64-bit sizes or encryption, one after the other with the
// central directory behind them (what write_zip writes, and most zip tools),
// is read back here: each entry's local header compared with its central
// one, its data read and inflated in one call into a buffer of the size the
// headers give (a stream that ends sooner or later is refused) and its
// checksum compared. An archive of another form, or one without its end
// record (cut short, or no archive), is left to libarchive's walk. The
// archive just written is read back so too, its members deflated in pieces
// (deflate_chunks.h) read and inflated a piece at a time on several threads.
constexpr uint64_t kCheckWholeArchive = 64u << 20;

struct Decompressor {
    libdeflate_decompressor* d = libdeflate_alloc_decompressor();
    ~Decompressor() {
        if (d) libdeflate_free_decompressor(d);
    }
};

enum class WholeCheck { whole, damaged, other_form };

// Whether an extra field is a chain of blocks (an id, a length, that many
// bytes) that fills it exactly.
bool extra_blocks_fit(const unsigned char* p, uint64_t size) {
    uint64_t at = 0;
    while (at + 4 <= size) at += 4 + little_endian(p + at + 2, 2);
    return at == size;
}

// The bytes that close a piece's stream, left open for the next piece: a
// final empty stored block.
constexpr unsigned char kCloseStream[5] = {0x01, 0x00, 0x00, 0xff, 0xff};

// Reads the `n` bytes at `at` of the file: false when it holds fewer or
// they cannot be read.
bool read_at(int fd, void* to, uint64_t n, uint64_t at) {
    char* p = static_cast<char*>(to);
    for (uint64_t got = 0; got < n;) {
        const ssize_t k = ::pread(fd, p + got, static_cast<size_t>(n - got), static_cast<off_t>(at + got));
        if (k < 0 && errno == EINTR) continue;
        if (k <= 0) return false;
        got += static_cast<uint64_t>(k);
    }
    return true;
}

// Inflates the `packed` bytes of the file at `data_at`, a stream joined of
// pieces of the lengths given (each but the last open at its end, where an
// empty stored block ends it), a piece at a time on several threads, each
// read into a buffer of its own and inflated into another: true when every
// piece inflates to exactly its kDeflatePiece bytes (the last to the rest,
// `unpacked` in all) and the whole's CRC-32 is `crc`.
bool inflate_mapped(int fd, uint64_t data_at, uint64_t packed, const std::vector<uint32_t>& lengths,
                    uint64_t unpacked, uint32_t crc) {
    using detail::kDeflatePiece;
    const size_t n = lengths.size();
    if (n < 2 || unpacked <= (n - 1) * uint64_t{kDeflatePiece} || unpacked > n * uint64_t{kDeflatePiece})
        return false;
    std::vector<uint64_t> starts(n + 1, 0);
    for (size_t i = 0; i < n; ++i) starts[i + 1] = starts[i] + lengths[i];
    if (starts[n] != packed) return false;
    const uint64_t last = unpacked - (n - 1) * uint64_t{kDeflatePiece};
    std::vector<uint32_t> crcs(n, 0);
    std::atomic<size_t> next{0};
    std::atomic<bool> bad{false};
    auto work = [&] {
        Decompressor z;
        std::unique_ptr<unsigned char[]> in;
        size_t in_size = 0;
        std::unique_ptr<char[]> plain_bytes(new (std::nothrow) char[kDeflatePiece]);
        while (z.d && plain_bytes && !bad.load(std::memory_order_relaxed)) {
            const size_t i = next.fetch_add(1);
            if (i >= n) return;
            const size_t plain = static_cast<size_t>(i + 1 < n ? kDeflatePiece : last);
            size_t size = lengths[i];
            if (in_size < size + sizeof kCloseStream) {
                in_size = size + sizeof kCloseStream;
                in.reset(new (std::nothrow) unsigned char[in_size]);
                if (!in) break;
            }
            if (!read_at(fd, in.get(), size, data_at + starts[i])) break;
            // A piece before the last ends with an empty stored block, so the
            // next one starts on a byte as the whole stream's next block; it
            // is closed here to be inflated alone.
            if (i + 1 < n) {
                if (size < 4 || std::memcmp(in.get() + size - 4, "\0\0\xff\xff", 4) != 0) break;
                std::memcpy(in.get() + size, kCloseStream, sizeof kCloseStream);
                size += sizeof kCloseStream;
            }
            char* const to = plain_bytes.get();
            size_t used = 0;
            if (libdeflate_deflate_decompress_ex(z.d, in.get(), size, to, plain, &used, nullptr) !=
                    LIBDEFLATE_SUCCESS ||
                used != size)
                break;
            crcs[i] = libdeflate_crc32(0, to, plain);
        }
        bad = true;  // a piece that does not inflate, or no means to
    };
    std::vector<std::thread> helpers;
    const size_t threads = detail::thread_count(n);
    for (size_t t = 1; t < threads; ++t) {
        try {
            helpers.emplace_back(work);
        } catch (const std::system_error&) {
            break;  // fewer threads do the same work
        }
    }
    work();
    for (std::thread& h : helpers) h.join();
    return !bad && detail::joined_crc(crcs, last) == crc;
}

// The archive is read a part at a time where the check needs it (its end
// record and directory, each entry's headers, its data), never held whole:
// a large company's month is tens of megabytes of archive.
WholeCheck check_whole(const std::string& path, std::string& why, const std::vector<detail::StreamMap>& maps) {
    Fd f;
    f.fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st;
    if (f.fd < 0 || ::fstat(f.fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < 22 ||
        static_cast<uint64_t>(st.st_size) > kCheckWholeArchive)
        return WholeCheck::other_form;
    const uint64_t size = static_cast<uint64_t>(st.st_size);
    auto damaged = [&](const char* what) {
        why = what;
        return WholeCheck::damaged;
    };
    // The end record: the last one whose comment reaches the file's end.
    const uint64_t tail = std::min<uint64_t>(size, 22 + 0xffff);
    std::vector<unsigned char> end_bytes(tail);
    if (!read_at(f.fd, end_bytes.data(), tail, size - tail)) return WholeCheck::other_form;
    uint64_t end_at = size;
    for (uint64_t k = tail - 22 + 1; k-- > 0;)
        if (little_endian(end_bytes.data() + k, 4) == 0x06054b50 &&
            k + 22 + little_endian(end_bytes.data() + k + 20, 2) == tail) {
            end_at = size - tail + k;
            break;
        }
    if (end_at == size) return WholeCheck::other_form;
    const unsigned char* e = end_bytes.data() + (end_at - (size - tail));
    const uint64_t count = little_endian(e + 10, 2), central_size = little_endian(e + 12, 4),
                   central_at = little_endian(e + 16, 4);
    if (count == 0xffff || central_size == 0xffffffff || central_at == 0xffffffff) return WholeCheck::other_form;
    if (little_endian(e + 4, 4) != 0 || little_endian(e + 8, 2) != count || central_at + central_size != end_at)
        return damaged("its end record does not fit it");
    std::vector<unsigned char> central(central_size);
    if (!read_at(f.fd, central.data(), central_size, central_at)) return WholeCheck::other_form;
    Decompressor z;
    if (!z.d) return WholeCheck::other_form;
    Buffer plain, stored;
    std::vector<unsigned char> local_bytes;
    uint64_t at = central_at, next_local = 0;
    const ReadBounds bounds = bounds_now();
    if (count > bounds.entries) return WholeCheck::other_form;
    uint64_t total_unpacked = 0;
    for (uint64_t i = 0; i < count; ++i) {
        if (at + 46 > end_at || little_endian(central.data() + (at - central_at), 4) != 0x02014b50)
            return damaged("a central header is wrong");
        const unsigned char* c = central.data() + (at - central_at);
        const uint64_t flags = little_endian(c + 8, 2), method = little_endian(c + 10, 2);
        const uint32_t crc = static_cast<uint32_t>(little_endian(c + 16, 4));
        const uint64_t packed = little_endian(c + 20, 4), unpacked = little_endian(c + 24, 4);
        const uint64_t name_size = little_endian(c + 28, 2), extra_size = little_endian(c + 30, 2),
                       comment_size = little_endian(c + 32, 2), local = little_endian(c + 42, 4);
        if (at + 46 + name_size + extra_size + comment_size > end_at || local != next_local ||
            local + 30 > central_at)
            return damaged("an entry is not where its header says");
        // The local header, its name and extra field as far as the directory.
        local_bytes.resize(static_cast<size_t>(std::min<uint64_t>(central_at - local, 30 + 0xffff + 0xffff)));
        if (!read_at(f.fd, local_bytes.data(), 30, local)) return WholeCheck::other_form;
        const unsigned char* l = local_bytes.data();
        if (little_endian(l, 4) != 0x04034b50) return damaged("an entry is not where its header says");
        const uint64_t local_name = little_endian(l + 26, 2), local_extra = little_endian(l + 28, 2);
        const uint64_t data_at = local + 30 + local_name + local_extra;
        if (data_at > central_at) return damaged("an entry's headers differ");
        if (!read_at(f.fd, local_bytes.data() + 30, local_name + local_extra, local + 30))
            return WholeCheck::other_form;
        if (little_endian(l + 6, 2) != flags || little_endian(l + 8, 2) != method || local_name != name_size ||
            std::memcmp(l + 30, c + 46, name_size) != 0)
            return damaged("an entry's headers differ");
        if (!extra_blocks_fit(c + 46 + name_size, extra_size) || !extra_blocks_fit(l + 30 + name_size, local_extra))
            return damaged("an entry's extra field is wrong");
        if (packed == 0xffffffff || unpacked == 0xffffffff) return WholeCheck::other_form;
        if (data_at + packed > central_at) return damaged("an entry's data runs past its end");
        next_local = data_at + packed;
        if (flags & 0x0008) {
            // The sizes and checksum follow the data (its signature optional).
            unsigned char d[16] = {};
            const uint64_t room = std::min<uint64_t>(central_at - next_local, sizeof d);
            if (!read_at(f.fd, d, room, next_local)) return WholeCheck::other_form;
            const uint64_t skip = room >= 4 && little_endian(d, 4) == 0x08074b50 ? 4 : 0;
            const uint64_t described = next_local + skip;
            if (described + 12 > central_at || little_endian(d + skip, 4) != crc ||
                little_endian(d + skip + 4, 4) != packed || little_endian(d + skip + 8, 4) != unpacked)
                return damaged("an entry's sizes differ");
            next_local = described + 12;
        } else if (little_endian(l + 14, 4) != crc || little_endian(l + 18, 4) != packed ||
                   little_endian(l + 22, 4) != unpacked) {
            return damaged("an entry's sizes differ");
        }
        if ((flags & 0x0001) || (method != 0 && method != 8)) return WholeCheck::other_form;
        at += 46 + name_size + extra_size + comment_size;
        // A member whose map is known is inflated a piece at a time, however
        // large; another only when it may be held whole.
        const auto map = std::find_if(maps.begin(), maps.end(),
                                      [&](const detail::StreamMap& m) { return m.data_at == data_at; });
        if (method == 8 && map != maps.end() && inflate_mapped(f.fd, data_at, packed, map->lengths, unpacked, crc))
            continue;
        if (unpacked > kWholeFile) return WholeCheck::other_form;
        // An archive that unpacks past the bounds is left to the reader that
        // refuses it in words.
        total_unpacked += unpacked;
        if (total_unpacked > unpack_allowed(bounds, size)) return WholeCheck::other_form;
        char* const body = stored.at_least(packed + 1);
        if (!read_at(f.fd, body, packed, data_at)) return WholeCheck::other_form;
        char* const out = plain.at_least(unpacked + 1);
        if (method == 0) {
            if (packed != unpacked) return damaged("a stored entry's sizes differ");
            std::memcpy(out, body, unpacked);
        } else {
            size_t used = 0;
            if (libdeflate_deflate_decompress_ex(z.d, body, packed, out, unpacked, &used, nullptr) !=
                    LIBDEFLATE_SUCCESS ||
                used != packed)
                return damaged("an entry's data cannot be inflated");
        }
        if (libdeflate_crc32(0, out, unpacked) != crc) return damaged("an entry's checksum is wrong");
    }
    if (at != end_at || next_local != central_at) return damaged("it holds more than its directory");
    return WholeCheck::whole;
}

bool wanted(const std::vector<std::string>& only, const std::string& name) {
    if (only.empty()) return true;
    std::string windows = name;
    std::replace(windows.begin(), windows.end(), '/', '\\');
    std::string_view last = base_name(windows);
    for (const std::string& p : only) {
        std::string pattern = p;
        std::replace(pattern.begin(), pattern.end(), '/', '\\');
        if (wildcard_match(pattern, windows) || wildcard_match(pattern, last)) return true;
    }
    return false;
}

// The archive read back as test_zip reads one, where it lies under its
// temporary name, its failures told of the archive's own name.
ArchiveResult read_back(const std::string& path, const std::string& temp,
                        const std::vector<detail::StreamMap>& maps) {
    ArchiveResult r = detail::test_zip_mapped(temp, maps);
    if (r) return r;
    const std::string shown = to_windows(temp), named = to_windows(path);
    for (std::string* text : {&r.file, &r.message})
        for (size_t at; (at = text->find(shown)) != std::string::npos;) text->replace(at, shown.size(), named);
    return r;
}

// The archive's temporary made lasting and given its name; when asked,
// read back first (while it is made lasting): an archive that does not
// read back is not given the name.
ArchiveResult finish_archive(const std::string& path, const std::string& folder, TempFile& temp, Fd& out,
                             bool check, const std::vector<detail::StreamMap>& maps = {}) {
    if (check) {
        int synced = 0, sync_error = 0;
        std::thread sync;
        try {
            sync = std::thread([&] {
                synced = fsync(out.fd);
                sync_error = errno;
            });
        } catch (const std::system_error&) {
            synced = fsync(out.fd);
            sync_error = errno;
        }
        ArchiveResult r = read_back(path, temp.path, maps);
        if (sync.joinable()) sync.join();
        if (synced != 0) return failure_errno("Cannot write", path, sync_error);
        if (!r) return r;
    } else if (fsync(out.fd) != 0) {
        return failure_errno("Cannot write", path, errno);
    }
    if (::close(out.release()) != 0) return failure_errno("Cannot write", path, errno);
    // An earlier archive of the name is held across the rename and let go
    // on another thread, where its space is given back.
    const int earlier = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (::rename(temp.path.c_str(), path.c_str()) != 0) {
        const int e = errno;
        if (earlier >= 0) ::close(earlier);
        return failure_errno("Cannot write", path, e);
    }
    close_aside(earlier);
    temp.keep = true;
    sync_dir(folder);
    return {};
}

ArchiveResult write_archive(std::string_view archive, const std::vector<ZipSource>& sources,
                            const std::vector<Deflated>& ahead, bool check) {
    std::string path = resolve(archive);
    if (path.empty()) return failure("Cannot write", std::string(archive), Status::error(kPathNotFound));
    std::string folder = fs::path(path).parent_path().string();
    std::string final_name = fs::path(path).filename().string();
    struct stat st;
    if (stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return failure("Cannot write", path, Status::error(kPathNotFound));
    if (stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
        return failure("Cannot write", path, Status::error(kAccessDenied), "a folder has that name");

    std::vector<Item> items;
    for (const ZipSource& s : sources)
        if (ArchiveResult g = gather(s, items); !g) return g;
    std::set<std::string> seen;
    for (const Item& it : items)
        if (!seen.insert(folded_name(it.name)).second)
            return failure("Cannot write", path, Status::error(kInvalidParameter),
                           "two entries are named \"" + it.name + "\"");

    clear_abandoned(folder, final_name);
    TempFile temp;
    Fd lock;
    Fd out;
    out.fd = make_locked_temp(folder, final_name, temp, lock);
    if (out.fd < 0) return failure_errno("Cannot write", path, errno);

    if (whole_files(items, ahead)) {
        std::vector<detail::StreamMap> maps;
        if (ArchiveResult r = write_whole_files(path, items, ahead, out.fd, maps); !r) return r;
        return finish_archive(path, folder, temp, out, check, maps);
    }
    ArchiveWriter w;
    archive_write_set_format_zip(w.a);
    archive_write_set_options(w.a, "zip:compression=deflate");
    archive_write_set_bytes_in_last_block(w.a, 1);
    if (archive_write_open_fd(w.a, out.fd) != ARCHIVE_OK)
        return failure_errno("Cannot write", path, archive_errno_or(w.a, EIO));
    std::unique_ptr<char[]> buf(new char[kBlock]);
    // A failure of the archive's writing: the target's error (full, gone).
    auto write_failed = [&]() { return failure_errno("Cannot write", path, archive_errno_or(w.a, EIO)); };
    for (const Item& it : items) {
        std::unique_ptr<struct archive_entry, void (*)(struct archive_entry*)> e(archive_entry_new(),
                                                                                 archive_entry_free);
        archive_entry_set_pathname(e.get(), it.is_dir ? (it.name + "/").c_str() : it.name.c_str());
        archive_entry_set_filetype(e.get(), it.is_dir ? AE_IFDIR : AE_IFREG);
        archive_entry_set_perm(e.get(), it.is_dir ? 0755 : 0644);
        archive_entry_set_mtime(e.get(), it.mtime, 0);
        if (!it.is_dir) archive_entry_set_size(e.get(), static_cast<la_int64_t>(it.size));
        Fd in;
        if (!it.is_dir) {
            in.fd = ::open(it.path.c_str(), O_RDONLY | O_CLOEXEC);
            if (in.fd < 0) return failure_errno("Cannot read", it.path, errno);
        }
        if (archive_write_header(w.a, e.get()) < ARCHIVE_OK) return write_failed();
        uint64_t total = 0;
        while (!it.is_dir) {
            ssize_t n = ::read(in.fd, buf.get(), kBlock);
            if (n < 0) {
                if (errno == EINTR) continue;
                return failure_errno("Cannot read", it.path, errno);
            }
            if (n == 0) break;
            total += static_cast<uint64_t>(n);
            if (total > it.size) break;
            if (archive_write_data(w.a, buf.get(), static_cast<size_t>(n)) != n) return write_failed();
        }
        if (total != it.size)
            return failure("Cannot read", it.path, Status::error(kSharingViolation),
                           "the file changed while it was read");
        if (archive_write_finish_entry(w.a) < ARCHIVE_OK) return write_failed();
    }
    if (archive_write_close(w.a) != ARCHIVE_OK) return write_failed();
    return finish_archive(path, folder, temp, out, check);
}

}  // namespace

ArchiveResult write_zip(std::string_view archive, const std::vector<ZipSource>& sources,
                        const std::vector<Deflated>& ahead) {
    return write_archive(archive, sources, ahead, false);
}

ArchiveResult write_checked_zip(std::string_view archive, const std::vector<ZipSource>& sources,
                                const std::vector<Deflated>& ahead) {
    return write_archive(archive, sources, ahead, true);
}

ArchiveResult list_zip(std::string_view archive, std::vector<ZipEntry>& entries) {
    entries.clear();
    return walk(archive, [&](struct archive* a, struct archive_entry* e, const std::string&, ReadBudget&) -> ArchiveResult {
        entries.push_back(entry_of(e));
        archive_read_data_skip(a);
        return {};
    });
}

namespace {

ArchiveResult test_archive(std::string_view archive, std::vector<ZipEntry>* entries,
                           const std::vector<detail::StreamMap>& maps) {
    if (entries) entries->clear();
    if (!entries) {
        const std::string path = resolve(archive);
        std::string why;
        switch (path.empty() ? WholeCheck::other_form : check_whole(path, why, maps)) {
            case WholeCheck::whole:
                return {};
            case WholeCheck::damaged:
                return failure("The archive", path, Status::error(kFileCorrupt), "is damaged (" + why + ")");
            case WholeCheck::other_form:
                break;
        }
    }
    return walk(archive, [&](struct archive* a, struct archive_entry* e, const std::string& path,
                             ReadBudget& budget) -> ArchiveResult {
        if (entries) entries->push_back(entry_of(e));
        return copy_data(a, path, -1, {}, budget);
    });
}

}  // namespace

ArchiveResult test_zip(std::string_view archive, std::vector<ZipEntry>* entries) {
    return test_archive(archive, entries, {});
}

ArchiveResult detail::test_zip_mapped(std::string_view archive, const std::vector<detail::StreamMap>& maps) {
    return test_archive(archive, nullptr, maps);
}

ExtractResult extract_zip(std::string_view archive, std::string_view folder, const ExtractOptions& opt) {
    ExtractResult result;
    std::string target = resolve(folder);
    if (target.empty()) {
        static_cast<ArchiveResult&>(result) =
            failure("Cannot write", std::string(folder), Status::error(kPathNotFound));
        return result;
    }
    std::error_code ec;
    fs::create_directories(target, ec);
    if (ec) {
        static_cast<ArchiveResult&>(result) = failure_errno("Cannot write", target, ec.value());
        return result;
    }
    std::string target_windows = to_windows(target);
    // Files written whole wait under their temporary names; a batch is
    // synced, and only then renamed, so that a name never stands for a file
    // whose bytes are not yet on the disk (after a power cut as after a
    // kill). One sync a file made an archive of many small files take a
    // minute; a batch's syncs after the first find their journal written.
    struct Pending {
        TempFile temp;
        Fd out;
        std::string dest;
        std::string folded;  // its name as the archive gave it, folded
    };
    std::vector<std::unique_ptr<Pending>> pending;
    // The names of each folder files go to, listed once and kept up to
    // date as files are put in place: a file's name found in its folder
    // without regard to case, without listing the folder again for every
    // file (an archive of thousands of files in one folder listed it
    // thousands of times). Names of odd form are found as before.
    // What unpackings killed before left in a folder is cleared before the
    // first file goes there.
    std::set<std::string> cleared;
    auto clear_once = [&](const std::string& dir) {
        if (cleared.insert(dir).second) clear_abandoned_unpacking(dir);
    };
    std::unordered_map<std::string, std::string> dirs;                                      // Windows folder -> Linux
    std::unordered_map<std::string, std::unordered_map<std::string, std::string>> folders;  // Linux -> folded -> name
    auto in_folder = [&](const std::string& windows) -> std::string {
        const size_t cut = windows.rfind('\\');
        const std::string leaf = windows.substr(cut + 1);
        if (leaf.empty() || leaf.back() == ' ' || leaf.back() == '.' || leaf == "..") return resolve(windows);
        const std::string parent = windows.substr(0, cut);
        auto d = dirs.find(parent);
        if (d == dirs.end()) {
            std::string dir = resolve(parent);
            struct stat st;
            if (dir.empty() || ::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return resolve(windows);
            d = dirs.emplace(parent, dir).first;
        }
        const std::string& dir = d->second;
        auto f = folders.find(dir);
        if (f == folders.end()) {
            clear_once(dir);
            std::unordered_map<std::string, std::string> names;
            std::error_code listed;
            for (const fs::directory_entry& e : fs::directory_iterator(dir, listed)) {
                const std::string n = e.path().filename().string();
                auto [at, fresh] = names.try_emplace(folded_name(n), n);
                if (!fresh && n < at->second) at->second = n;  // the least of several, as a search finds it
            }
            if (listed) return resolve(windows);
            f = folders.emplace(dir, std::move(names)).first;
        }
        const std::string exact = dir + "/" + leaf;
        struct stat st;
        if (::lstat(exact.c_str(), &st) == 0) return exact;
        const auto n = f->second.find(folded_name(leaf));
        return n == f->second.end() ? exact : dir + "/" + n->second;
    };
    uint64_t pending_bytes = 0;
    constexpr size_t kBatchFiles = 256;
    constexpr uint64_t kBatchBytes = uint64_t(64) << 20;
    auto put_in_place = [&]() -> ArchiveResult {
        ArchiveResult first;
        size_t synced = 0;
        for (; synced < pending.size(); ++synced) {
            Pending& p = *pending[synced];
            if (fsync(p.out.fd) != 0) {
                first = failure_errno("Cannot write", p.dest, errno);
                break;
            }
        }
        // Each renamed while its lock still holds (a clean-up would take a
        // temporary let go of as one a killed unpacking left), then closed.
        for (size_t i = 0; i < synced; ++i) {
            Pending& p = *pending[i];
            if (::rename(p.temp.path.c_str(), p.dest.c_str()) != 0) {
                if (first) first = failure_errno("Cannot write", p.dest, errno);
                continue;
            }
            p.temp.keep = true;
            if (::close(p.out.release()) != 0 && first) first = failure_errno("Cannot write", p.dest, errno);
            result.written.push_back(to_windows(p.dest));
            const fs::path placed(p.dest);
            if (auto f = folders.find(placed.parent_path().string()); f != folders.end())
                f->second.try_emplace(folded_name(placed.filename().string()), placed.filename().string());
        }
        pending.clear();
        pending_bytes = 0;
        return first;
    };
    ArchiveResult r =
        walk(archive, [&](struct archive* a, struct archive_entry* e, const std::string& path,
                          ReadBudget& budget) -> ArchiveResult {
            ZipEntry z = entry_of(e);
            std::string name = entry_name(z.name);
            auto type = archive_entry_filetype(e);
            if (name.empty() || (type != AE_IFREG && type != AE_IFDIR))
                return failure("The archive", path, Status::error(kInvalidName),
                               "holds the entry \"" + z.name + "\", which cannot be extracted safely");
            if (!wanted(opt.only, name)) {
                archive_read_data_skip(a);
                return {};
            }
            if (type == AE_IFDIR) {
                if (opt.keep_folders) {
                    std::string windows = name;
                    std::replace(windows.begin(), windows.end(), '/', '\\');
                    std::string dir = resolve(target_windows + "\\" + windows);
                    fs::create_directories(dir, ec);
                    if (ec) return failure_errno("Cannot write", dir, ec.value());
                }
                return {};
            }
            std::string rel = opt.keep_folders ? name : std::string(base_name(name));
            std::replace(rel.begin(), rel.end(), '/', '\\');
            std::string windows = target_windows + "\\" + rel;
            // A second entry of a name waiting in the batch finds it in
            // place, as it did when each was renamed at once.
            const std::string folded = folded_name(windows);
            for (const auto& p : pending)
                if (p->folded == folded) {
                    if (ArchiveResult f = put_in_place(); !f) return f;
                    break;
                }
            std::string dest = in_folder(windows);  // an existing file in any letter case is that file
            if (dest.empty()) return failure("Cannot write", windows, Status::error(kPathNotFound));
            std::string dir = fs::path(dest).parent_path().string();
            fs::create_directories(dir, ec);
            if (ec) return failure_errno("Cannot write", dir, ec.value());
            struct stat st;
            if (lstat(dest.c_str(), &st) == 0) {
                if (S_ISDIR(st.st_mode))
                    return failure("Cannot write", dest, Status::error(kAccessDenied), "a folder has that name");
                if (!opt.may_replace || !opt.may_replace(to_windows(dest))) {
                    result.kept.push_back(to_windows(dest));
                    archive_read_data_skip(a);
                    return {};
                }
            }
            auto file = std::make_unique<Pending>();
            file->dest = dest;
            file->folded = folded;
            clear_once(dir);
            file->out.fd = make_held_temp(dir, fs::path(dest).filename().string(), file->temp);
            if (file->out.fd < 0) return failure_errno("Cannot write", dest, errno);
            if (ArchiveResult c = copy_data(a, path, file->out.fd, dest, budget); !c) return c;
            timespec times[2] = {{z.mtime, 0}, {z.mtime, 0}};
            futimens(file->out.fd, times);
            const off_t size = ::lseek(file->out.fd, 0, SEEK_CUR);
            pending_bytes += size > 0 ? static_cast<uint64_t>(size) : 0;
            pending.push_back(std::move(file));
            if (pending.size() >= kBatchFiles || pending_bytes >= kBatchBytes) return put_in_place();
            return {};
        });
    // What was written whole stays and is listed, whatever stopped the walk.
    ArchiveResult placed = put_in_place();
    if (r && !placed) r = placed;
    static_cast<ArchiveResult&>(result) = r;
    return result;
}

ReadBounds detail::read_bounds() { return bounds_now(); }

ReadBounds detail::set_read_bounds(const ReadBounds& b) {
    const ReadBounds before = bounds_now();
    bound_entry_bytes = b.entry_bytes;
    bound_ratio = b.ratio;
    bound_free_bytes = b.free_bytes;
    bound_entries = b.entries;
    return before;
}

}  // namespace os
