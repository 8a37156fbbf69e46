#include "platform/dbf/table.h"
#include "platform/dbf/files.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "platform/dbf/memo.h"
#include "platform/runtime/date.h"
#include "platform/runtime/error.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/symbol.h"
#include "platform/runtime/text.h"

namespace dbf {

namespace {

constexpr size_t kTableHeader = 32;
constexpr size_t kDescriptor = 32;
constexpr unsigned char kTerminator = 0x0D;
constexpr unsigned char kEofMark = 0x1A;
constexpr size_t kMarkByte = 14;  // an earlier version's incomplete-update mark
// The second name of a table's new copy (PACK, ZAP) for the moment it takes
// the table's name, or while it is written where files have no name.
constexpr std::string_view kRewriteBeside = ".pk$";

uint32_t le32(const unsigned char* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
uint16_t le16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
void put_le32(unsigned char* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}
void put_le16(unsigned char* p, uint32_t v) {
    p[0] = static_cast<unsigned char>(v);
    p[1] = static_cast<unsigned char>(v >> 8);
}

rt::Error table_error(int gencode, const std::string& path, const std::string& what, int oscode = 0) {
    rt::Error e = file_error(gencode, path, what, oscode);
    e.subsystem = "DBFCDX";
    return e;
}

[[noreturn]] void corrupt_table(const std::string& path, const std::string& what) {
    throw table_error(rt::EG_CORRUPTION, path, "Corrupted table: " + what);
}

bool valid_name_char(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// An xBase field name, upper case: a letter, then letters, digits or
// underscores, ten at most. A name read from a file is used as a name only
// when it is one.
bool valid_field_name(std::string_view name) {
    if (name.empty() || name.size() > 10 || name[0] < 'A' || name[0] > 'Z') return false;
    return std::all_of(name.begin(), name.end(), valid_name_char);
}

// A name as a message shows it: printable ASCII as it is, other bytes as \xNN.
std::string shown_name(std::string_view raw) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : raw) {
        if (c >= 0x20 && c < 0x7F && c != '\\') {
            out += static_cast<char>(c);
        } else {
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// Where a number's digits start in a field's text: past the blanks (and
// NULs) before it and its sign, with the blanks after the sign; neg tells
// a minus.
[[gnu::always_inline]] inline size_t number_start(std::string_view s, bool& neg) {
    size_t i = 0;
    // A number stands right-aligned: a wide field's blanks passed four at a time.
    for (uint32_t word; i + 4 <= s.size(); i += 4) {
        std::memcpy(&word, s.data() + i, 4);
        if (word != 0x20202020u) break;
    }
    while (i < s.size() && (s[i] == ' ' || s[i] == '\0')) ++i;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) {
        neg = s[i] == '-';
        ++i;
        while (i < s.size() && s[i] == ' ') ++i;
    }
    return i;
}

// The leading number of a field's text; blanks, asterisks and garbage
// give what can be read (0 when nothing).
[[gnu::always_inline]] inline double parse_number(std::string_view s) {
    bool neg = false;
    size_t i = number_start(s, neg);
    const size_t start = i;
    // The digits as one number (exact while there are 19 at most; more are
    // read by from_chars below), those before the point, then those after.
    uint64_t whole = 0;
    auto digits_from = [&](size_t at) {
        for (; at < s.size(); ++at) {
            const unsigned digit = static_cast<unsigned char>(s[at]) - unsigned('0');
            if (digit > 9) break;
            whole = whole * 10 + digit;
        }
        return at;
    };
    i = digits_from(i);
    const bool dot = i < s.size() && s[i] == '.';
    const size_t point = i;
    if (dot) i = digits_from(i + 1);
    if (i == start || (i == start + 1 && dot)) return 0.0;
    const size_t decimals = dot ? i - point - 1 : 0, digits = i - start - (dot ? 1 : 0);
    double d = 0.0;
    if (digits <= 19 && whole < (uint64_t(1) << 53) && decimals <= 22) {
        // Both operands exact: the one division rounds as reading the text does.
        static constexpr double kTens[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                           1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
        d = double(whole) / kTens[decimals];
    } else {
        std::from_chars(s.data() + start, s.data() + i, d);
    }
    return neg ? -d : d;
}

// The sign of what parse_number reads from the same text: the text is
// read the same way up to the end of its digits, and any digit but 0 there
// makes the number other than 0.
int parse_sign(std::string_view s) {
    bool neg = false;
    size_t i = number_start(s, neg);
    bool dot = false;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (c >= '1' && c <= '9') return neg ? -1 : 1;
        if (c == '.' && !dot)
            dot = true;
        else if (c != '0')
            break;
    }
    return 0;
}

// A number right-aligned in a field of len bytes with dec decimals, as
// rt::format_number writes it (rounded half away from zero, asterisks when
// it does not fit), without building a string on the way.
void write_number(char* out, uint32_t len, int dec, double x) {
    if (dec >= 0 && dec <= 30 && std::isfinite(x)) {
        char buf[rt::kNumberCharsMax];
        size_t w = rt::number_chars(x, dec, buf);
        if (w > len) {
            std::memset(out, '*', len);
        } else {
            std::memset(out, ' ', len - w);
            std::memcpy(out + (len - w), buf, w);
        }
        return;
    }
    std::string t = rt::format_number(x, static_cast<int>(len), dec);
    std::memcpy(out, t.data(), len);
}

// What a table's header and field descriptors say, as read by
// parse_header.
struct HeaderRead {
    bool whole = false;  // the 32 bytes of the table header were there
    uint8_t version = 0;
    uint32_t count = 0;
    uint32_t header_length = 0;
    uint32_t record_length = 0;
    bool mark = false;        // byte 14 set (an earlier version's mark)
    bool terminated = false;  // the descriptors end with their end mark
    std::vector<Field> fields;
};

// Reads a table's header through `read` (offset, buffer, bytes: the bytes
// read, short only at the end of the file) and checks it as every open
// does: the text of what is wrong, empty when nothing is. The one reader of
// the header bytes, for an open and for a quiet look at a file alike.
template <class ReadAt>
std::string parse_header(ReadAt&& read, HeaderRead& out) {
    unsigned char h[kTableHeader];
    if (read(0, h, kTableHeader) < kTableHeader) return "Corrupted table: file is too short for a table header";
    out.whole = true;
    out.version = h[0];
    out.count = le32(h + 4);
    out.header_length = le16(h + 8);
    out.record_length = le16(h + 10);
    out.mark = h[kMarkByte] != 0 && h[kMarkByte] != 0xFF;
    const uint32_t hdrlen = out.header_length, reclen = out.record_length;
    if (hdrlen < kTableHeader + kDescriptor + 1)
        return "Corrupted table: header length " + std::to_string(hdrlen) + " is too small";
    if (reclen < 2) return "Corrupted table: record length " + std::to_string(reclen) + " is too small";
    std::vector<unsigned char> d(hdrlen - kTableHeader);
    if (read(kTableHeader, d.data(), d.size()) < d.size()) return "Corrupted table: header is truncated";
    std::vector<Field>& fields = out.fields;
    uint32_t offset = 1;
    size_t pos = 0;
    for (; pos + kDescriptor <= d.size() && d[pos] != kTerminator; pos += kDescriptor) {
        const unsigned char* fd = d.data() + pos;
        Field f;
        size_t n = 0;
        while (n < 11 && fd[n] != 0) ++n;
        const std::string_view raw(reinterpret_cast<const char*>(fd), n);
        f.name = rt::upper_ascii(rt::trim_view(raw));
        if (!valid_field_name(f.name))
            return "Field " + std::to_string(fields.size() + 1) + " is named \"" + shown_name(raw) +
                   "\", which is no field name (a letter, then letters, digits or _, at most 10)";
        f.type = static_cast<char>(fd[11]);
        if (f.type >= 'a' && f.type <= 'z') f.type = static_cast<char>(f.type - 32);
        f.len = fd[16];
        f.dec = fd[17];
        if (f.type == 'C') {
            f.len += uint32_t(f.dec) << 8;
            f.dec = 0;
        }
        if (f.len == 0) return "Corrupted table: field " + std::to_string(fields.size() + 1) + " has length 0";
        if (!std::strchr("CNFDLMITBGYP", f.type) || f.type == 0)
            return "Corrupted table: field " + std::to_string(fields.size() + 1) + " (" + f.name + ") is of type \"" +
                   shown_name(std::string_view(&f.type, 1)) + "\", which is no field type";
        // A number's decimals lie inside its digits: more would be written
        // as a field of asterisks, every amount lost.
        if ((f.type == 'N' || f.type == 'F') && f.dec > 0 && f.dec >= f.len)
            return "Corrupted table: field " + std::to_string(fields.size() + 1) + " (" + f.name + ") of type " +
                   std::string(1, f.type) + " has " + std::to_string(f.dec) + " decimals in a length of " +
                   std::to_string(f.len);
        // Dates, integers and date-times are read and written as their whole
        // binary or digit width: a descriptor giving them another length
        // would send those reads and writes past the field.
        const uint32_t width = f.type == 'D' || f.type == 'T' ? 8 : f.type == 'I' ? 4 : f.len;
        if (f.len != width)
            return "Corrupted table: field " + std::to_string(fields.size() + 1) + " (" + f.name + ") of type " +
                   std::string(1, f.type) + " has length " + std::to_string(f.len) + ", not " + std::to_string(width);
        f.offset = offset;
        offset += f.len;
        fields.push_back(std::move(f));
    }
    out.terminated = pos < d.size() && d[pos] == kTerminator;
    if (fields.empty()) return "Corrupted table: no field descriptors";
    if (offset > reclen)
        return "Corrupted table: fields need " + std::to_string(offset) + " bytes, the record length is " +
               std::to_string(reclen);
    return {};
}

uint32_t header_date_bytes(unsigned char* p) {
    // Worked out again once a second: a shared handle dates the header
    // with every append.
    thread_local std::time_t at = -1;
    thread_local unsigned char ymd[3];
    const std::time_t now = std::time(nullptr);
    if (now != at) {
        rt::Ymd d = rt::day_to_ymd(rt::today());
        ymd[0] = static_cast<unsigned char>(std::clamp(d.year - 1900, 0, 255));
        ymd[1] = static_cast<unsigned char>(d.month);
        ymd[2] = static_cast<unsigned char>(d.day);
        at = now;
    }
    std::memcpy(p, ymd, 3);
    return 3;
}

}  // namespace

// ---- Opening ------------------------------------------------------------------

std::unique_ptr<Table> Table::open(const std::string& path, bool shared, bool readonly) {
    std::unique_ptr<Table> t(new Table);
    t->shared_ = shared;
    t->readonly_ = readonly;
    const int tries = rt::settings().lock_tries;
    auto in_use = [&] {
        rt::Error e = table_error(rt::EG_OPEN, path, shared ? "File is in exclusive use by another" : "File is in use by another", 32);
        e.candefault = true;
        e.canretry = true;
        return e;
    };
    bool local = false;
    for (int attempt = 1;; ++attempt) {
        uint64_t dev = 0, ino = 0;
        t->file_ = File::open(path, !readonly, dev, ino);
        if (!readonly && !t->file_.writable()) {
            throw table_error(rt::EG_OPEN, path, "Cannot open for writing", 13);
        }
        local = on_local_disk(t->file_.fd());
        if (!lock_open_mode(t->file_.fd(), !shared, t->file_.writable(), tries, local)) throw in_use();
        // While this handle waited for its lock, the station holding the
        // table alone may have packed it into a new file under the name:
        // the file now named is opened instead of the unlinked one, which
        // no other station would ever see written.
        if (still_named(dev, ino, path)) break;
        if (attempt == 20) throw in_use();
    }
    // A station that holds the table may use it: no other is packing it, and
    // a new copy left under its second name by one that died at the moment
    // it took the name is of no use (the table is the old one or the new).
    if (t->file_.writable() && !readonly) ::unlink((path + std::string(kRewriteBeside)).c_str());
    t->local_ = shared && local;
    t->read_header();
    // A record count that the file cannot hold: reported, and when the
    // handler lets it pass the table opens with the records present and
    // refuses to write past the damage.
    uint64_t room = t->room(t->file_.size());
    if (room < t->count_) {
        rt::Error e = table_error(rt::EG_CORRUPTION, path,
                                  "Corrupted table: header counts " + std::to_string(t->count_) + " records, the file holds " +
                                      std::to_string(room));
        e.candefault = true;
        rt::handle_error(e);
        t->count_ = static_cast<uint32_t>(room);
        t->damaged_ = true;
    } else if (room > t->count_) {
        t->take_tail(room);
    }
    bool has_memo_field = false;
    for (const Field& f : t->fields_)
        if (f.type == 'M' || f.type == 'G' || f.type == 'P') has_memo_field = true;
    if (has_memo_field) {
        bool dbt = t->version_ == 0x83 || t->version_ == 0x8B;
        std::string mpath = resolve_path(with_extension(path, dbt ? ".DBT" : ".FPT"));
        if (!file_exists(mpath)) {
            std::string other = resolve_path(with_extension(path, dbt ? ".FPT" : ".DBT"));
            if (file_exists(other)) {
                mpath = other;
                dbt = !dbt;
            } else {
                throw table_error(rt::EG_OPEN, mpath, "Memo file not found", 2);
            }
        }
        t->memo_ = MemoFile::open(mpath, !readonly, dbt);
        if (!t->memo_->lock_open_mode(!shared, tries)) {
            rt::Error e = table_error(rt::EG_OPEN, mpath, "File is in use by another", 32);
            e.candefault = true;
            e.canretry = true;
            throw e;
        }
    }
    return t;
}

void Table::read_header() {
    HeaderRead h;
    const std::string fault =
        parse_header([this](uint64_t at, void* buf, size_t n) { return file_.read_at(at, buf, n); }, h);
    if (!fault.empty()) throw table_error(rt::EG_CORRUPTION, file_.path(), fault);
    version_ = h.version;
    count_ = h.count;
    hdrlen_ = h.header_length;
    reclen_ = h.record_length;
    header_mark_ = h.mark;
    fields_ = std::move(h.fields);
}

// ---- Looking at a file without opening it -------------------------------------

namespace {

// The check of a file of `size` bytes read through `read` (as parse_header's).
template <class ReadAt>
FileCheck check_with(ReadAt&& read, uint64_t size, bool flags) {
    FileCheck c;
    c.read = true;
    c.size = size;
    HeaderRead h;
    c.fault = parse_header(read, h);
    c.has_header = h.whole;
    c.version = h.version;
    c.count = h.count;
    c.header_length = h.header_length;
    c.record_length = h.record_length;
    c.terminated = h.terminated;
    c.fields = std::move(h.fields);
    if (!c.table()) return c;
    const uint64_t end = uint64_t(c.header_length) + uint64_t(c.count) * c.record_length;
    unsigned char last = 0;
    c.exact = size == end || (size == end + 1 && read(end, &last, 1) == 1 && last == kEofMark);
    if (!flags || size < end) return c;
    // The flags of the counted records, read a run of records at a time.
    const uint64_t run = std::max<uint64_t>(1, (64u << 10) / c.record_length);
    std::vector<char> buf(run * c.record_length);
    for (uint64_t first = 0; first < c.count; first += run) {
        const uint64_t n = std::min<uint64_t>(run, c.count - first);
        const size_t bytes = n * c.record_length;
        if (read(uint64_t(c.header_length) + first * c.record_length, buf.data(), bytes) < bytes) return c;
        for (uint64_t i = 0; i < n; ++i) {
            const char flag = buf[i * c.record_length];
            if (flag != Table::kLive && flag != Table::kDeleted) return c;
        }
    }
    c.flags_ok = true;
    return c;
}

}  // namespace

uint64_t FileCheck::whole_records() const noexcept {
    return has_header && record_length > 0 && size > header_length ? (size - header_length) / record_length : 0;
}

bool FileCheck::has_field(std::string_view name) const noexcept {
    return std::any_of(fields.begin(), fields.end(), [&](const Field& f) { return f.name == name; });
}

FileCheck check_file(const std::string& path, bool flags) {
    const std::string resolved = resolve_path(path);
    const int fd = ::open(resolved.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {};
    struct stat st;
    FileCheck c;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        bool failed = false;
        auto read = [&](uint64_t at, void* buf, size_t n) {
            size_t done = 0;
            while (done < n) {
                const ssize_t r = ::pread(fd, static_cast<char*>(buf) + done, n - done, static_cast<off_t>(at + done));
                if (r < 0 && errno == EINTR) continue;
                if (r < 0) failed = true;
                if (r <= 0) break;
                done += static_cast<size_t>(r);
            }
            return done;
        };
        c = check_with(read, static_cast<uint64_t>(st.st_size), flags);
        if (failed) c = {};
    }
    ::close(fd);
    return c;
}

FileCheck check_bytes(std::string_view bytes, bool flags) {
    auto read = [&](uint64_t at, void* buf, size_t n) {
        if (at >= bytes.size()) return size_t(0);
        const size_t k = std::min<size_t>(n, bytes.size() - at);
        std::memcpy(buf, bytes.data() + at, k);
        return k;
    };
    return check_with(read, bytes.size(), flags);
}

void Table::create(const std::string& path, const std::vector<FieldDef>& defs) {
    if (defs.empty()) throw table_error(rt::EG_CREATE, path, "A table needs at least one field");
    if (defs.size() > 255) throw table_error(rt::EG_CREATE, path, "Too many fields");
    std::vector<unsigned char> hdr(kTableHeader + kDescriptor * defs.size() + 1, 0);
    uint32_t reclen = 1;
    bool memo = false;
    std::vector<std::string> names;
    for (size_t i = 0; i < defs.size(); ++i) {
        const FieldDef& f = defs[i];
        std::string name = rt::upper_ascii(rt::trim_view(f.name));
        auto bad = [&](const std::string& why) {
            return table_error(rt::EG_CREATE, path, "Field " + std::to_string(i + 1) + " (" + name + "): " + why);
        };
        if (name.empty() || name.size() > 10) throw bad("name must have 1 to 10 characters");
        for (char c : name)
            if (!valid_name_char(c)) throw bad("name holds a character other than letters, digits and _");
        if (!valid_field_name(name)) throw bad("name must begin with a letter");
        if (std::find(names.begin(), names.end(), name) != names.end()) throw bad("name repeated");
        names.push_back(name);
        char type = f.type >= 'a' && f.type <= 'z' ? static_cast<char>(f.type - 32) : f.type;
        int len = f.len, dec = f.dec;
        switch (type) {
            case 'C':
                if (len < 1 || len > 65535) throw bad("character length must be 1 to 65535");
                dec = len >> 8;
                len &= 0xFF;
                break;
            case 'N':
            case 'F':
                if (len < 1 || len > 20) throw bad("numeric length must be 1 to 20");
                if (dec < 0 || (dec > 0 && dec > len - 2)) throw bad("decimals do not fit the length");
                break;
            case 'D': len = 8; dec = 0; break;
            case 'L': len = 1; dec = 0; break;
            case 'M': len = 10; dec = 0; memo = true; break;
            default: throw bad(std::string("unknown type ") + (type ? std::string(1, type) : std::string("(none)")));
        }
        unsigned char* d = hdr.data() + kTableHeader + kDescriptor * i;
        std::memcpy(d, name.data(), name.size());
        d[11] = static_cast<unsigned char>(type);
        d[16] = static_cast<unsigned char>(len);
        d[17] = static_cast<unsigned char>(dec);
        reclen += type == 'C' ? static_cast<uint32_t>(len + (dec << 8)) : static_cast<uint32_t>(len);
    }
    if (reclen > 65535) throw table_error(rt::EG_CREATE, path, "Record longer than 65535 bytes");
    hdr[0] = memo ? kVersionFptMemo : kVersionPlain;
    header_date_bytes(hdr.data() + 1);
    put_le32(hdr.data() + 4, 0);
    put_le16(hdr.data() + 8, static_cast<uint32_t>(hdr.size()));
    put_le16(hdr.data() + 10, reclen);
    hdr.back() = kTerminator;
    hdr.push_back(kEofMark);

    // Replacing a table that someone has open is refused, as the operating
    // system would refuse it on a shared drive.
    File old;
    const bool replacing = file_exists(path);
    if (replacing) {
        old = File::open(path, true);
        if (!lock_open_mode(old.fd(), true, old.writable(), 1))
            throw table_error(rt::EG_CREATE, path, "File is in use by another", 32);
    }
    // Each file takes its name whole (a process killed in the middle leaves
    // no table, or the one it replaced, never one too short to open). A new
    // table's memo file comes first, so that the table never stands without
    // one; a replaced table's comes after it, so that the old table never
    // stands with a new, empty one.
    const std::string memo_path = memo ? companion_path(path, ".FPT") : std::string();
    if (memo && !replacing) MemoFile::create(memo_path);
    File::create_whole(path, hdr.data(), hdr.size());
    if (memo && replacing) MemoFile::create(memo_path);
}

Table::~Table() {
    try {
        close();
    } catch (...) {
    }
    locked_.clear();
    file_locked_ = false;
    note_rows();
}

void Table::close() {
    if (!file_.is_open()) return;
    try {
        if (count_dirty_ || (changed_ && !shared_) || clear_mark_) commit();
    } catch (...) {
        if (head_) ::munmap(head_, kTableHeader);
        head_ = nullptr;
        unlock_all();
        file_.close();
        memo_.reset();
        throw;
    }
    unmap();
    view_.unmap();
    if (head_) ::munmap(head_, kTableHeader);
    head_ = nullptr;
    unlock_all();
    file_.close();  // closing the descriptor drops its remaining locks
    memo_.reset();
}

// ---- The mapping of an exclusive handle -----------------------------------------

bool Table::map_covers(uint64_t end, bool for_write) const {
    settle_gathered();
    if (shared_ || map_off_ || !file_.is_open()) return false;
    if (map_ && end <= map_len_) return true;
    if (for_write && (readonly_ || !file_.writable())) return false;
    uint64_t size = file_.size();
    uint64_t want = std::max(end, size);
    if (for_write) {
        // Grow in large steps, reserving the space on the disk first.
        uint64_t grown = std::max<uint64_t>(want, map_len_ + map_len_ / 4 + (4u << 20));
        want = (grown + 65535) / 65536 * 65536;
        if (want > size) {
            int rc = ::posix_fallocate(file_.fd(), static_cast<off_t>(size), static_cast<off_t>(want - size));
            if (rc == EOPNOTSUPP || rc == EINVAL) {
                if (::ftruncate(file_.fd(), static_cast<off_t>(want)) != 0) rc = errno;
                else rc = 0;
            }
            if (rc != 0) {
                // No room to reserve ahead (a nearly full disk): the record
                // is written through the file, which takes only the room it
                // needs and reports a disk really full as a write error.
                if (file_.size() > size) {
                    const int cut = ::ftruncate(file_.fd(), static_cast<off_t>(size));
                    (void)cut;  // what stays of the reserve lies past the end mark, where no reader looks
                }
                return false;
            }
            // The new reserve follows one not yet written, or starts at the
            // file's old end.
            if (zeroed_ >= zero_end_ || zero_end_ != size) zeroed_ = size;
            zero_end_ = want;
        }
    } else if (end > size) {
        return false;
    }
    if (want == 0) return false;
    int prot = PROT_READ | (file_.writable() && !readonly_ ? PROT_WRITE : 0);
    void* p;
    if (map_) p = ::mremap(map_, map_len_, want, MREMAP_MAYMOVE);
    else p = ::mmap(nullptr, want, prot, MAP_SHARED, file_.fd(), 0);
    if (p == MAP_FAILED) {
        if (map_) ::munmap(map_, map_len_);
        map_ = nullptr;
        map_len_ = 0;
        map_off_ = true;
        zeroed_ = zero_end_ = 0;
        return false;
    }
    map_ = static_cast<char*>(p);
    map_len_ = want;
    return end <= map_len_;
}

void Table::zero_ahead(uint64_t end) {
    // A stretch of zeros at a time from a block of its own; a write refused
    // (the reserve is not the disk's promise on every file system) ends
    // the zeros, and the mapping writes as it would without them.
    constexpr size_t kZeroStretch = size_t(256) << 10;
    static const std::vector<char> zeros(kZeroStretch, 0);
    const uint64_t upto = std::min(zero_end_, std::max(end, zeroed_ + kZeroStretch));
    while (zeroed_ < upto) {
        const size_t n = static_cast<size_t>(std::min<uint64_t>(upto - zeroed_, kZeroStretch));
        const ssize_t w = ::pwrite(file_.fd(), zeros.data(), n, static_cast<off_t>(zeroed_));
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) {
            zero_end_ = zeroed_;
            return;
        }
        zeroed_ += static_cast<uint64_t>(w);
    }
}

void Table::unmap() {
    if (!map_) return;
    ::munmap(map_, map_len_);
    map_ = nullptr;
    map_len_ = 0;
    zeroed_ = zero_end_ = 0;
    // The space reserved ahead is given back: the file ends after its
    // records and the end-of-file mark.
    if (file_.is_open() && file_.writable() && !readonly_ && file_.size() > data_end()) file_.truncate(data_end());
}

size_t Table::field_pos(std::string_view name) const noexcept {
    std::string_view n = rt::trim_view(name);
    for (size_t i = 0; i < fields_.size(); ++i) {
        const std::string& f = fields_[i].name;
        if (f.size() != n.size()) continue;
        bool same = true;
        for (size_t k = 0; k < n.size() && same; ++k) {
            char c = n[k];
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
            same = c == f[k];
        }
        if (same) return i + 1;
    }
    return 0;
}

// ---- Header -------------------------------------------------------------------

uint64_t Table::room(uint64_t size) const noexcept {
    uint64_t r = size > hdrlen_ ? (size - hdrlen_) / reclen_ : 0;
    return std::min<uint64_t>(r, lockmap::kMaxRecords);
}

uint32_t Table::whole_records(uint32_t from, uint64_t room) const {
    // Whole records end where the deletion flags stop being flags: space
    // reserved ahead is zeros.
    std::vector<char> buf;
    const uint32_t chunk = std::max<uint32_t>(1, (256u << 10) / reclen_);
    while (room > from) {
        uint64_t first = std::max<uint64_t>(from + 1, room > chunk ? room - chunk + 1 : 1);
        uint64_t n = room - first + 1;
        buf.resize(size_t(n) * reclen_);
        size_t got = file_.read_at(record_offset(static_cast<uint32_t>(first)), buf.data(), buf.size()) / reclen_;
        uint64_t keep = std::min<uint64_t>(n, got);
        while (keep > 0) {
            char flag = buf[size_t(keep - 1) * reclen_];
            if (flag == kLive || flag == kDeleted) break;
            --keep;
        }
        if (keep > 0) return static_cast<uint32_t>(first - 1 + keep);
        room = first - 1;
    }
    return from;
}

void Table::take_tail(uint64_t r) {
    // Records past the header's count were added by a program that counts
    // records by the file's size and writes the header later (or never), or
    // by a writer that died before writing the count.
    uint32_t header_count = count_;
    count_ = whole_records(count_, r);
    const bool may_write = !readonly_ && file_.writable();
    if (count_ != header_count && may_write) count_dirty_ = !shared_;
    if (!may_write) return;
    if (count_ == r) {
        // Whole records past the count: a shared handle writes the count
        // now, for the programs that read the header's (an exclusive one
        // writes it with its commit). A station that holds the append lock
        // writes it itself when it is done.
        if (shared_ && count_ != header_count && lock_append(1)) {
            try {
                write_count();
            } catch (...) {
                unlock_append();
                throw;
            }
            unlock_append();
        }
        return;
    }
    // What follows is space a writer reserved ahead and never gave back.
    if (!shared_) {
        file_.truncate(data_end() - 1);
        unsigned char eof = kEofMark;
        file_.write_at(data_end() - 1, &eof, 1);
        return;
    }
    if (!lock_append(1)) return;  // refresh_count() keeps it out of view meanwhile
    try {
        if (room(file_.size()) > count_) {
            file_.truncate(data_end() - 1);
            unsigned char eof = kEofMark;
            file_.write_at(data_end() - 1, &eof, 1);
        }
        write_count();
    } catch (...) {
        unlock_append();
        throw;
    }
    unlock_append();
}

uint32_t Table::refresh_count() {
    settle_gathered();
    if (!shared_ || append_locked_ || count_dirty_ || damaged_ || !file_.is_open()) return count_;
    // Counts only grow while the table is shared; a file that shrank is
    // damage and is not followed.
    uint64_t r = room(file_.size());
    if (r > count_) count_ = whole_records(count_, r);
    return count_;
}

void Table::mark_production_index() {
    constexpr uint64_t kFlagsByte = 28;
    unsigned char b = 0;
    if (!file_.is_open() || file_.read_at(kFlagsByte, &b, 1) < 1 || (b & 1)) return;
    b |= 1;
    file_.write_at(kFlagsByte, &b, 1);
}

unsigned char* Table::count_head() {
    if (head_ || head_off_) return head_;
    head_off_ = true;
    if (!shared_ || !local_ || readonly_ || !file_.writable() || !stores_guarded() ||
        !writes_in_place(file_.path()))
        return nullptr;
    void* p = ::mmap(nullptr, kTableHeader, PROT_READ | PROT_WRITE, MAP_SHARED, file_.fd(), 0);
    if (p != MAP_FAILED) head_ = static_cast<unsigned char*>(p);
    return head_;
}

void Table::write_count() {
    unsigned char b[8];
    header_date_bytes(b);
    put_le32(b + 3, count_);
    // A header page another program cut off (the file emptied) is written
    // with a call, which reports the file as it now is.
    unsigned char* h = shared_ ? count_head() : nullptr;
    if (!h || !store_guarded(reinterpret_cast<char*>(h) + 1, b, 7)) file_.write_at(1, b, 7);
    count_dirty_ = false;
}

void Table::finish_recovery() {
    header_mark_ = false;
    clear_mark_ = true;
}

void Table::begin_update() {
    if (update_depth_ == 0 && !file_.writable()) throw table_error(rt::EG_READONLY, path(), "Table cannot be written");
    ++update_depth_;
}

void Table::end_update() {
    if (update_depth_ == 0 || --update_depth_ > 0) return;
    if (shared_ && count_dirty_) write_count();
    if (clear_mark_) {
        unsigned char zero = 0;
        file_.write_at(kMarkByte, &zero, 1);
        clear_mark_ = false;
    }
}

void Table::commit() {
    settle_gathered();
    if (!file_.is_open() || !file_.writable()) return;
    if (update_depth_ > 0) return;  // written when the update section ends
    // The space reserved ahead is given back; the mapping goes with it (a
    // mapping longer than its file faults when written past the end).
    unmap();
    // An exclusive handle dates the header when it wrote anything; a shared
    // one with each count it writes.
    if (count_dirty_ || (changed_ && !shared_)) write_count();
    changed_ = false;
    if (clear_mark_) {
        unsigned char zero = 0;
        file_.write_at(kMarkByte, &zero, 1);
        clear_mark_ = false;
    }
}

void Table::sync() {
    settle_gathered();
    if (file_.is_open()) file_.sync();
}

void Table::check_writable() const {
    refuse_in_stored_text("Writing the table", path());
    if (readonly_ || !file_.writable()) throw table_error(rt::EG_READONLY, path(), "Table is read only");
    if (damaged_) throw table_error(rt::EG_CORRUPTION, path(), "Corrupted table: records are missing; repair the table before writing");
}

// ---- Records ------------------------------------------------------------------

void Table::read_record(uint32_t recno, char* buf) const {
    settle_gathered();
    if (recno == 0) throw table_error(rt::EG_READ, path(), "Record 0 does not exist");
    uint64_t off = record_offset(recno);
    if (!shared_ && recno <= count_) {
        if (recno == lone_recno_) {
            std::memcpy(buf, lone_.data(), reclen_);
            return;
        }
        if ((map_ || data_end() <= kMapAtOnceBytes || ++single_reads_ > kReadsBeforeMap) &&
            map_covers(off + reclen_, false)) {
            std::memcpy(buf, map_ + off, reclen_);
            return;
        }
    }
    // A record read through the view starts with its deletion flag and
    // ends in a byte that is not zero; else it may lie past a new end of
    // the file (the system shows zeros there) and is read again.
    if (local_ && recno <= count_ && (view_.mapped() || ++single_reads_ > kReadsBeforeView) && read_view(off, buf) &&
        (buf[0] == kLive || buf[0] == kDeleted) && buf[reclen_ - 1] != 0)
        return;
    size_t n = file_.read_at(off, buf, reclen_);
    if (n < reclen_)
        throw table_error(rt::EG_READ, path(), "Record " + std::to_string(recno) + " lies past the end of the file");
}

bool Table::read_view(uint64_t off, char* buf) const noexcept {
    if (view_off_) return false;
    if (off + reclen_ > view_.length()) {
        // Mapped with room to grow: appends of other stations land inside
        // the view, whose pages past the end of the file answer "not read"
        // until the file reaches them.
        struct stat st;
        const long page = ::sysconf(_SC_PAGESIZE);
        uint64_t len = off + reclen_;
        if (::fstat(file_.fd(), &st) == 0) len = std::max<uint64_t>(len, uint64_t(st.st_size));
        len = (len + kViewHeadroom + uint64_t(page) - 1) / uint64_t(page) * uint64_t(page);
        if (!view_.map(file_.fd(), len)) {
            view_off_ = true;
            return false;
        }
    }
    return view_.copy(off, buf, reclen_);
}

void Table::prefetch_record(uint32_t recno) const noexcept {
    if (!map_ || recno == 0 || recno > count_) return;
    uint64_t off = record_offset(recno);
    if (off + reclen_ > map_len_) return;
    const char* p = map_ + off;
    for (uint64_t i = 0; i < reclen_; i += 64) __builtin_prefetch(p + i);
    __builtin_prefetch(p + reclen_ - 1);
}

uint32_t Table::read_records(uint32_t first, uint32_t n, char* buf) const {
    settle_gathered();
    if (first == 0 || first > count_) return 0;
    n = std::min<uint32_t>(n, count_ - first + 1);
    uint64_t off = record_offset(first), len = uint64_t(n) * reclen_;
    if (!shared_ && map_covers(off + len, false)) {
        std::memcpy(buf, map_ + off, len);
        return n;
    }
    return static_cast<uint32_t>(file_.read_at(off, buf, len) / reclen_);
}

const char* Table::mapped_records(uint32_t first, uint32_t n) const {
    settle_gathered();
    if (shared_ || first == 0 || n == 0 || first > count_ || n > count_ - first + 1) return nullptr;
    const uint64_t off = record_offset(first);
    return map_covers(off + uint64_t(n) * reclen_, false) ? map_ + off : nullptr;
}

void Table::write_record(uint32_t recno, const char* buf) {
    settle_gathered();
    check_writable();
    if (recno == 0 || recno > count_)
        throw table_error(rt::EG_WRITE, path(), "Record " + std::to_string(recno) + " does not exist");
    uint64_t off = record_offset(recno);
    changed_ = true;
    if (!shared_) {
        note_flag(recno, buf[0]);
        if (map_covers(off + reclen_, true)) {
            std::memcpy(map_ + off, buf, reclen_);
            return;
        }
    }
    file_.write_at(off, buf, reclen_);
}

uint32_t Table::append_record(const char* buf) {
    check_writable();
    if (shared_ && !append_locked_) throw table_error(rt::EG_APPENDLOCK, path(), "Append lock required");
    if (count_ >= lockmap::kMaxRecords) throw table_error(rt::EG_LIMIT, path(), "Table is full");
    uint32_t recno = count_ + 1;
    changed_ = true;
    if (!shared_) {
        note_flag(recno, buf[0]);
        if (gather_ && !map_ && (!gathered_.empty() || reserve_stretch(recno))) {
            if (gathered_.empty()) {
                gathered_.reserve(kGatherBytes + reclen_ + 1);
                gathered_from_ = recno;
            }
            gathered_.insert(gathered_.end(), buf, buf + reclen_);
            count_ = recno;
            count_dirty_ = true;
            if (gathered_.size() >= kGatherBytes) write_stretch();
            return recno;
        }
        uint64_t off = record_offset(recno);
        if (map_covers(off + reclen_ + 1, true)) {
            if (off + reclen_ + 1 > zeroed_ && zeroed_ < zero_end_) zero_ahead(off + reclen_ + 1);
            std::memcpy(map_ + off, buf, reclen_);
            map_[off + reclen_] = static_cast<char>(kEofMark);
            count_ = recno;
            count_dirty_ = true;
            return recno;
        }
    }
    std::vector<char>& out = append_buf_;
    out.resize(reclen_ + 1);
    std::memcpy(out.data(), buf, reclen_);
    out[reclen_] = static_cast<char>(kEofMark);
    // The record goes first: a reader that counts records by the file's
    // size never sees part of one.
    try {
        file_.write_at(record_offset(recno), out.data(), out.size());
    } catch (const rt::Error&) {
        // A write cut short (a full disk) leaves the file as it was: the
        // part written goes and the end mark comes back, so that readers
        // that read up to the mark find no half record.
        try {
            file_.truncate(record_offset(recno));
            const char eof = static_cast<char>(kEofMark);
            file_.write_at(record_offset(recno), &eof, 1);
        } catch (const rt::Error&) {
        }
        throw;
    }
    count_ = recno;
    count_dirty_ = true;
    if (shared_ && update_depth_ == 0) write_count();
    return recno;
}

void Table::gather_appends(bool on) {
    settle_gathered();
    gather_ = on && !shared_;
    // Appends from here on go by write calls: a mapping made before (and
    // the space it reserved) goes first.
    if (gather_) unmap();
}

namespace {

// Writes a stretch of records (and the end mark after them) at `at`: 0, or
// the error of the write.
int write_records(int fd, const std::vector<char>& bytes, uint64_t at) noexcept {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t w = ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(at + done));
        if (w < 0 && errno == EINTR) continue;
        if (w < 0) return errno;
        if (w == 0) return ENOSPC;
        done += static_cast<size_t>(w);
    }
    return 0;
}

}  // namespace

bool Table::reserve_stretch(uint32_t recno) {
    // The stretch's blocks taken before its first record is gathered, as
    // the mapping's reserve takes them: its write cannot meet a full disk,
    // and the rename that puts the file in place finds none of its blocks
    // still to be placed. Where they cannot be taken (a disk too full for
    // a stretch, a system without reserves) the appends go on one by one
    // as a handle's that gathers nothing, each failing where it does not fit.
    const uint64_t at = record_offset(recno);
    const uint64_t len = kGatherBytes + reclen_ + 1;
    if (::fallocate(file_.fd(), 0, static_cast<off_t>(at), static_cast<off_t>(len)) == 0) {
        reserved_end_ = at + len;
        return true;
    }
    trim_reserve();
    gather_ = false;
    return false;
}

void Table::trim_reserve() {
    if (reserved_end_ == 0) return;
    reserved_end_ = 0;
    if (file_.size() > data_end()) file_.truncate(data_end());
}

void Table::take_back_from(uint32_t first, int err) {
    // As a single append that fails: the records go, the end mark comes
    // back where it stood.
    gathered_.clear();
    count_ = first - 1;
    reserved_end_ = 0;
    try {
        file_.truncate(record_offset(first));
        const char eof = static_cast<char>(kEofMark);
        file_.write_at(record_offset(first), &eof, 1);
    } catch (const rt::Error&) {
    }
    throw table_error(rt::EG_WRITE, path(), std::string("Write error: ") + std::strerror(err), err);
}

void Table::write_stretch() {
    if (gathered_.empty()) return;
    const uint32_t first = gathered_from_;
    gathered_.push_back(static_cast<char>(kEofMark));
    const int err = write_records(file_.fd(), gathered_, record_offset(first));
    if (err != 0) take_back_from(first, err);
    gathered_.clear();
}

void Table::write_gathered() {
    write_stretch();
    // What the reserve holds past the end mark goes: the file ends after
    // its records.
    trim_reserve();
}

uint32_t Table::flag_block_records() const noexcept {
    return std::max<uint32_t>(64, (kFlagBlockBytes / reclen_) & ~63u);
}

bool Table::read_deleted(uint32_t recno) const {
    settle_gathered();
    if (recno == 0) throw table_error(rt::EG_READ, path(), "Record 0 does not exist");
    const uint32_t per = flag_block_records();
    const uint32_t block = (recno - 1) / per;
    // A block is read whole when a second record of it is asked about: a
    // walk in key order over a file whose keys are scattered asks a few
    // flags of many blocks at first (the rows a list shows when it opens,
    // each asked again as the list settles), and each of them alone is
    // cheaper than its block. The one flag read is kept (and follows this
    // handle's writes) until then.
    constexpr uint32_t kWalkReads = 256;        // lone reads that show a walk rather than a list
    constexpr uint32_t kRunBlocks = 8;          // blocks read at once in a walk,
    constexpr uint32_t kRunBytes = 256u << 10;  // as far as they take no more than this
    const bool walking = lone_reads_ >= kWalkReads;
    if (!shared_ && recno <= count_ && !walking && (block >= del_read_.size() || !del_read_[block])) {
        if (block >= del_seen_.size()) del_seen_.resize(size_t(block) + 1, 0);
        uint64_t& seen = del_seen_[block];
        if (seen >> 1 == recno) return (seen & 1) != 0;
        if (seen == 0) {
            ++lone_reads_;
            // The whole record for the cost of its flag: its fields are
            // usually asked for next.
            lone_.resize(reclen_);
            lone_recno_ = 0;
            size_t got = file_.read_at(record_offset(recno), lone_.data(), reclen_);
            if (got < 1)
                throw table_error(rt::EG_READ, path(),
                                  "Record " + std::to_string(recno) + " lies past the end of the file");
            if (got == reclen_) lone_recno_ = recno;
            const char c = lone_[0];
            seen = (uint64_t(recno) << 1) | (c == kDeleted ? 1 : 0);
            return c == kDeleted;
        }
    }
    if (shared_ || recno > count_) {
        char c = kLive;
        if (file_.read_at(record_offset(recno), &c, 1) < 1)
            throw table_error(rt::EG_READ, path(),
                              "Record " + std::to_string(recno) + " lies past the end of the file");
        return c == kDeleted;
    }
    if (block >= del_read_.size()) del_read_.resize(size_t(block) + 1, false);
    if ((size_t(count_) + 63) / 64 > del_bits_.size()) del_bits_.resize((size_t(count_) + 63) / 64 + 1024, 0);
    if (!del_read_[block]) {
        // The block's records in one read: from the operating system's cache
        // this costs less than touching them one by one through the mapping.
        // In a walk the blocks after it not yet read come with it.
        uint32_t blocks = 1;
        if (walking) {
            const uint32_t last_block = (count_ - 1) / per;
            const uint32_t most = std::clamp<uint32_t>(kRunBytes / (per * reclen_), 1, kRunBlocks);
            while (blocks < most && block + blocks <= last_block &&
                   (block + blocks >= del_read_.size() || !del_read_[block + blocks]))
                ++blocks;
            if (block + blocks > del_read_.size()) del_read_.resize(size_t(block) + blocks, false);
        }
        const uint32_t first = block * per + 1;
        const uint32_t n = std::min<uint32_t>(per * blocks, count_ - first + 1);
        flag_buf_.resize(size_t(n) * reclen_);
        size_t got = file_.read_at(record_offset(first), flag_buf_.data(), flag_buf_.size()) / reclen_;
        if (got < n)
            throw table_error(rt::EG_READ, path(),
                              "Record " + std::to_string(first + got) + " lies past the end of the file");
        // per is a multiple of 64: the run fills whole words of flags.
        const char* rec = flag_buf_.data();
        for (uint32_t k = 0; k < n; k += 64) {
            uint64_t w = 0;
            const uint32_t m = std::min<uint32_t>(64, n - k);
            for (uint32_t j = 0; j < m; ++j, rec += reclen_) w |= uint64_t(*rec == kDeleted) << j;
            del_bits_[(first - 1 + k) / 64] = w;
        }
        for (uint32_t b = 0; b < blocks; ++b) del_read_[block + b] = true;
        mark_flags_known(block, blocks);
    }
    return (del_bits_[(recno - 1) / 64] >> ((recno - 1) % 64)) & 1;
}

void Table::mark_flags_known(uint32_t block, uint32_t blocks) const {
    // A block is a whole number of words (flag_block_records()).
    const uint32_t words = flag_block_records() / 64;
    const size_t first = size_t(block) * words, end = first + size_t(blocks) * words;
    if ((end + 63) / 64 > del_known_.size()) del_known_.resize((end + 63) / 64 + 16, 0);
    for (size_t w = first; w < end; ++w) del_known_[w / 64] |= uint64_t(1) << (w % 64);
}

void Table::note_flag(uint32_t recno, char flag) noexcept {
    if (recno == lone_recno_) lone_recno_ = 0;
    const uint32_t block = (recno - 1) / flag_block_records();
    if (block < del_seen_.size() && del_seen_[block] >> 1 == recno)
        del_seen_[block] = (uint64_t(recno) << 1) | (flag == kDeleted ? 1 : 0);
    if (block >= del_read_.size() || !del_read_[block]) return;
    if ((recno - 1) / 64 >= del_bits_.size()) del_bits_.resize((size_t(recno) + 63) / 64 + 1024, 0);
    uint64_t bit = uint64_t(1) << ((recno - 1) % 64);
    if (flag == kDeleted)
        del_bits_[(recno - 1) / 64] |= bit;
    else
        del_bits_[(recno - 1) / 64] &= ~bit;
}

void Table::forget_flags() noexcept {
    lone_recno_ = 0;
    lone_reads_ = 0;
    del_bits_.clear();
    del_read_.clear();
    del_known_.clear();
    del_seen_.clear();
}

void Table::blank_record(char* buf) const {
    std::memset(buf, ' ', reclen_);
    for (const Field& f : fields_) {
        bool binary = f.type == 'I' || f.type == 'B' || f.type == 'Y' || f.type == 'T' ||
                      ((f.type == 'M' || f.type == 'G' || f.type == 'P') && f.len == 4);
        if (binary) std::memset(buf + f.offset, 0, f.len);
    }
}

// ---- Values -------------------------------------------------------------------

rt::Value Table::empty_value(size_t i) const {
    const Field& f = fields_[i];
    switch (f.type) {
        case 'N':
        case 'F':
        case 'I':
        case 'B':
        case 'Y':
            return rt::Value::number(0.0, f.dec, static_cast<int>(std::min<uint32_t>(f.len, 255)));
        case 'D':
        case 'T': return rt::Value::empty_date();
        case 'L': return rt::Value(false);
        case 'M':
        case 'G':
        case 'P': return rt::Value("");
        default: return rt::Value::filled(f.len, ' ');
    }
}

double Table::number_of(std::string_view text) noexcept { return parse_number(text); }

bool Table::number_in(const char* rec, size_t i, double& out) const noexcept {
    const Field& f = fields_[i];
    const char* p = rec + f.offset;
    switch (f.type) {
        case 'N':
        case 'F': out = parse_number(std::string_view(p, f.len)); return true;
        case 'I': out = static_cast<int32_t>(le32(reinterpret_cast<const unsigned char*>(p))); return true;
        case 'B': {
            double d = 0;
            if (f.len == 8) std::memcpy(&d, p, 8);
            out = d;
            return true;
        }
        case 'Y': {
            int64_t v = 0;
            if (f.len == 8) std::memcpy(&v, p, 8);
            out = static_cast<double>(v) / 10000.0;
            return true;
        }
        default: return false;
    }
}

int Table::sign_of(std::string_view text) noexcept { return parse_sign(text); }

bool Table::sign_in(const char* rec, size_t i, int& out) const noexcept {
    const Field& f = fields_[i];
    if (f.type != 'N' && f.type != 'F') return false;
    out = parse_sign(std::string_view(rec + f.offset, f.len));
    return true;
}

bool Table::day_in(const char* rec, size_t i, int32_t& out) const noexcept {
    const Field& f = fields_[i];
    const char* p = rec + f.offset;
    if (f.type == 'D') {
        const int32_t day = rt::stod(std::string_view(p, f.len));
        out = day > 0 ? day : 0;
        return true;
    }
    if (f.type == 'T') {
        const int32_t jd = static_cast<int32_t>(le32(reinterpret_cast<const unsigned char*>(p)));
        out = jd > 0 ? jd : 0;
        return true;
    }
    return false;
}

rt::Value Table::get(const char* rec, size_t i) const {
    const Field& f = fields_[i];
    const char* p = rec + f.offset;
    std::string_view s(p, f.len);
    double n = 0;
    int32_t day = 0;
    switch (f.type) {
        case 'N':
        case 'F':
            number_in(rec, i, n);
            return rt::Value::number(n, f.dec, static_cast<int>(std::min<uint32_t>(f.len, 255)));
        case 'D':
        case 'T': day_in(rec, i, day); return rt::Value::date(day);
        case 'L': {
            char c = s[0];
            return rt::Value(c == 'T' || c == 't' || c == 'Y' || c == 'y');
        }
        case 'M':
        case 'G':
        case 'P': {
            uint32_t block = 0;
            if (f.len == 4) {
                block = le32(reinterpret_cast<const unsigned char*>(p));
            } else {
                std::string_view t = rt::trim_view(s);
                for (char c : t) {
                    if (c < '0' || c > '9')
                        corrupt_table(path(), "memo pointer \"" + std::string(s) + "\" of field " + f.name);
                    block = block * 10 + static_cast<uint32_t>(c - '0');
                }
            }
            if (block == 0) return rt::Value("");
            if (!memo_) return rt::Value("");
            return memo_->read_value(block);
        }
        case 'I': number_in(rec, i, n); return rt::Value::number(n, 0, 10);
        case 'B': number_in(rec, i, n); return rt::Value::number(n, f.dec, 20);
        case 'Y': number_in(rec, i, n); return rt::Value::number(n, 4, 20);
        default: return rt::Value(s);
    }
}

void Table::datatype_error(size_t i, const rt::Value& v) const {
    rt::Error e = table_error(rt::EG_DATATYPE, path(), "Data type error: field " + fields_[i].name + " of type " +
                                                           std::string(1, fields_[i].type) + " cannot hold a value of type " +
                                                           std::string(1, rt::kind_letter(v.kind())));
    e.operation = "FIELDPUT";
    e.args = rt::Array{v};
    throw e;
}

void Table::put(char* rec, size_t i, const rt::Value& v) {
    const Field& f = fields_[i];
    char* p = rec + f.offset;
    switch (f.type) {
        case 'N':
        case 'F': {
            if (!v.is_number()) datatype_error(i, v);
            write_number(p, f.len, f.dec, v.number_value());
            return;
        }
        case 'D': {
            if (!v.is_date()) datatype_error(i, v);
            rt::Ymd d = rt::day_to_ymd(v.date_value());
            if (v.date_value() <= 0 || d.year < 1 || d.year > 9999) {
                std::memset(p, ' ', 8);
                return;
            }
            auto digits = [](char* o, int n, int w) {
                for (int k = w - 1; k >= 0; --k, n /= 10) o[k] = static_cast<char>('0' + n % 10);
            };
            digits(p, d.year, 4);
            digits(p + 4, d.month, 2);
            digits(p + 6, d.day, 2);
            return;
        }
        case 'L':
            if (!v.is_logical()) datatype_error(i, v);
            p[0] = v.logical_value() ? 'T' : 'F';
            return;
        case 'M':
        case 'G':
        case 'P': {
            if (!v.is_string()) datatype_error(i, v);
            check_writable();
            if (!memo_) throw table_error(rt::EG_WRITE, path(), "Memo file is not open");
            uint32_t old = 0;
            if (f.len == 4) {
                old = le32(reinterpret_cast<const unsigned char*>(p));
            } else {
                for (char c : rt::trim_view(std::string_view(p, f.len)))
                    old = c >= '0' && c <= '9' ? old * 10 + static_cast<uint32_t>(c - '0') : 0;
            }
            uint32_t block;
            if (shared_) {
                // Under the memo file's own lock (other programs allocate
                // under it), or in blocks this handle took under it before.
                block = memo_->write_shared(old, v.string_value());
            } else {
                block = memo_->write(old, v.string_value());
            }
            if (f.len == 4) {
                put_le32(reinterpret_cast<unsigned char*>(p), block);
            } else if (block == 0) {
                std::memset(p, ' ', f.len);
            } else {
                std::string t = std::to_string(block);
                std::memset(p, ' ', f.len);
                std::memcpy(p + f.len - t.size(), t.data(), t.size());
            }
            return;
        }
        case 'I': {
            if (!v.is_number()) datatype_error(i, v);
            double d = rt::round_half_away(v.number_value(), 0);
            int32_t n = d > 2147483647.0 ? 2147483647 : d < -2147483648.0 ? INT32_MIN : static_cast<int32_t>(d);
            put_le32(reinterpret_cast<unsigned char*>(p), static_cast<uint32_t>(n));
            return;
        }
        case 'B': {
            if (!v.is_number()) datatype_error(i, v);
            double d = v.number_value();
            if (f.len == 8) std::memcpy(p, &d, 8);
            return;
        }
        case 'Y': {
            if (!v.is_number()) datatype_error(i, v);
            int64_t n = static_cast<int64_t>(rt::round_half_away(v.number_value() * 10000.0, 0));
            if (f.len == 8) std::memcpy(p, &n, 8);
            return;
        }
        case 'T': {
            if (!v.is_date()) datatype_error(i, v);
            put_le32(reinterpret_cast<unsigned char*>(p), static_cast<uint32_t>(v.date_value()));
            if (f.len >= 8) std::memset(p + 4, 0, 4);
            return;
        }
        default: {
            if (!v.is_string()) datatype_error(i, v);
            std::string_view s = v.string_value();
            size_t n = std::min<size_t>(s.size(), f.len);
            std::memcpy(p, s.data(), n);
            if (n < f.len) std::memset(p + n, ' ', f.len - n);
            return;
        }
    }
}

// ---- Locks --------------------------------------------------------------------

namespace table_cpp {

// The handles of the calling thread that hold row locks, with their paths.
// A handle let go on another thread is simply not found here.
struct RowHolder {
    const Table* table;
    std::string path;
};

std::vector<RowHolder>& row_holders() {
    thread_local std::vector<RowHolder> all;
    return all;
}

}  // namespace table_cpp

void Table::note_rows() noexcept {
    const bool now = file_locked_ || !locked_.empty();
    if (now == rows_noted_) return;
    rows_noted_ = now;
    try {
        std::vector<table_cpp::RowHolder>& all = table_cpp::row_holders();
        if (now) {
            all.push_back({this, path()});
            return;
        }
        for (auto it = all.begin(); it != all.end(); ++it)
            if (it->table == this) {
                all.erase(it);
                return;
            }
    } catch (...) {
    }
}

std::string Table::rows_held_here() {
    std::string out;
    for (const table_cpp::RowHolder& h : table_cpp::row_holders()) out += (out.empty() ? "" : ", ") + h.path;
    return out;
}

bool Table::record_locked(uint32_t recno) const noexcept {
    return file_locked_ || std::find(locked_.begin(), locked_.end(), recno) != locked_.end();
}

bool Table::lock_record(uint32_t recno, int tries) {
    if (!shared_ || record_locked(recno)) return true;
    if (recno == 0 || recno > lockmap::kMaxRecords) return false;
    if (tries > 0 ? !lock_with_retries(file_, lockmap::record(recno), 1, true, tries)
                  : !try_lock(file_, lockmap::record(recno), 1, true))
        return false;
    locked_.push_back(recno);
    note_rows();
    return true;
}

void Table::unlock_record(uint32_t recno) {
    auto it = std::find(locked_.begin(), locked_.end(), recno);
    if (it == locked_.end()) return;
    locked_.erase(it);
    if (shared_ && !file_locked_) unlock(file_, lockmap::record(recno), 1);
    note_rows();
}

bool Table::lock_file(int tries) {
    if (!shared_ || file_locked_) return true;
    // A file lock replaces the handle's record locks.
    unlock_all();
    if (!lock_with_retries(file_, lockmap::kFileStart, lockmap::kFileLength, true, tries)) return false;
    file_locked_ = true;
    note_rows();
    return true;
}

void Table::unlock_all() {
    if (!file_.is_open()) {
        locked_.clear();
        file_locked_ = false;
        note_rows();
        return;
    }
    if (shared_) {
        if (file_locked_)
            unlock(file_, lockmap::kFileStart, lockmap::kFileLength);
        else
            for (uint32_t r : locked_) unlock(file_, lockmap::record(r), 1);
    }
    locked_.clear();
    file_locked_ = false;
    note_rows();
}

bool Table::lock_append(int tries) {
    if (!shared_) return true;
    // Held across many appends since it was taken (hold_append), when the
    // file was looked at: no other station has added a record since.
    if (append_held_) return true;
    // The header byte is taken even under a file lock, which does not cover
    // it: other stations add records under it alone.
    if (!append_locked_) {
        if (!lock_with_retries(file_, lockmap::kAppend, 1, true, tries)) return false;
        append_locked_ = true;
    }
    // Other stations may have added records since this handle last looked;
    // space a writer reserved ahead and never gave back is cut off.
    try {
        uint64_t r = room(file_.size());
        if (r > count_) count_ = whole_records(count_, r);
        if (r > count_ && !readonly_ && file_.writable() && !damaged_) {
            file_.truncate(data_end() - 1);
            unsigned char eof = kEofMark;
            file_.write_at(data_end() - 1, &eof, 1);
        }
    } catch (...) {
        unlock_append();
        throw;
    }
    return true;
}

bool Table::hold_append(int tries) {
    if (append_held_) return true;
    if (!lock_append(tries)) return false;
    append_held_ = true;
    return true;
}

void Table::release_append() {
    if (!append_held_) return;
    append_held_ = false;
    unlock_append();
}

void Table::unlock_append() {
    if (!append_locked_ || append_held_) return;
    append_locked_ = false;
    if (shared_) unlock(file_, lockmap::kAppend, 1);
}

// ---- Zap and pack -------------------------------------------------------------

void Table::zap() {
    rewrite(false);
    if (memo_) memo_->zap();
}

void Table::pack() { rewrite(true); }

void Table::rewrite(bool keep_live) {
    settle_gathered();
    check_writable();
    if (shared_) throw table_error(rt::EG_SHARED, path(), "Exclusive use required");
    unmap();
    // The new table (the live records, or none) is written beside the old
    // one and renamed over it, so a failure or a stop leaves either the
    // old table or the new one, whole; meanwhile it has no name where the
    // file system allows, so a stop leaves nothing behind. The new file is
    // held exclusively before it takes the table's name.
    forget_flags();
    const std::string p = path();
    constexpr std::string_view kBeside = kRewriteBeside;
    File out = File::create_replacement(p, kBeside);
    uint32_t kept = 0;
    try {
        if (!lock_open_mode(out.fd(), true, true, 1))
            throw table_error(rt::EG_CREATE, p, "Cannot lock the new copy of the table");
        std::vector<unsigned char> hdr(hdrlen_);
        file_.read_at(0, hdr.data(), hdrlen_);
        hdr[kMarkByte] = 0;
        uint64_t woff = hdrlen_;
        if (keep_live && count_ > 0) {
            const uint32_t chunk = std::max<uint32_t>(1, (1u << 20) / reclen_);
            std::vector<char> in(size_t(std::min(chunk, count_)) * reclen_), keep;
            keep.reserve(in.size() + 1);
            for (uint32_t r = 1; r <= count_; r += chunk) {
                uint32_t n = std::min(chunk, count_ - r + 1);
                size_t got = file_.read_at(record_offset(r), in.data(), size_t(n) * reclen_);
                if (got < size_t(n) * reclen_) throw table_error(rt::EG_READ, p, "Table is shorter than its record count");
                keep.clear();
                for (uint32_t k = 0; k < n; ++k) {
                    const char* rec = in.data() + size_t(k) * reclen_;
                    if (rec[0] == kDeleted) continue;
                    keep.insert(keep.end(), rec, rec + reclen_);
                    ++kept;
                }
                out.write_at(woff, keep.data(), keep.size());
                woff += keep.size();
            }
        }
        unsigned char eof = kEofMark;
        out.write_at(woff, &eof, 1);
        header_date_bytes(hdr.data() + 1);
        put_le32(hdr.data() + 4, kept);
        out.write_at(0, hdr.data(), hdrlen_);
        out.sync();
        out.replace(p, kBeside);
    } catch (...) {
        if (!out.unnamed()) ::remove((p + std::string(kBeside)).c_str());
        throw;
    }
    // The new descriptor, with its exclusive use lock, takes the old one's
    // place; closing the old one drops the old file.
    file_ = std::move(out);
    locked_.clear();
    file_locked_ = false;
    note_rows();
    count_ = kept;
    count_dirty_ = false;
    changed_ = false;
    header_mark_ = false;
    clear_mark_ = false;
}

// ---- Structure arrays ---------------------------------------------------------

rt::Array structure_array(const std::vector<Field>& fields) {
    rt::Array a;
    for (const Field& f : fields)
        a.add(rt::Array{rt::Value(f.name), rt::Value(std::string(1, f.type)), rt::Value(static_cast<int32_t>(f.len)),
                        rt::Value(static_cast<int32_t>(f.dec))});
    return a;
}

std::vector<FieldDef> field_defs(const rt::Array& structure) {
    std::vector<FieldDef> out;
    for (size_t i = 1; i <= structure.size(); ++i) {
        const rt::Value& row = structure.at(i);
        if (!row.is_array() || row.array_value().size() < 2)
            throw rt::Error::arg("DBCREATE", {row}, "Argument error: structure row " + std::to_string(i) + " is not {name, type, length, decimals}");
        rt::Array r = row.array_value();
        FieldDef d;
        if (!r.get(1).is_string() || !r.get(2).is_string() || r.get(2).string_value().empty())
            throw rt::Error::arg("DBCREATE", {row}, "Argument error: structure row " + std::to_string(i) + " needs a name and a type");
        d.name = std::string(r.get(1).string_value());
        d.type = r.get(2).string_value()[0];
        d.len = r.get(3).is_number() ? static_cast<int>(r.get(3).number_value()) : 0;
        d.dec = r.get(4).is_number() ? static_cast<int>(r.get(4).number_value()) : 0;
        out.push_back(std::move(d));
    }
    return out;
}

}  // namespace dbf
