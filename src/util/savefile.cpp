#include "util/savefile.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/runtime/error.h"
#include "platform/runtime/files.h"
#include "platform/runtime/object.h"
#include "platform/runtime/stored.h"
#include "util/args.h"

namespace {

// The largest piece kept in the byte buffer, and so the longest text that
// can be read back in one piece.
constexpr size_t kPiece = 0xFFF7;
constexpr int kEndByte = 26;
constexpr size_t kMaxRecords = 50;
// Nesting deeper than this is refused, so that a damaged file cannot
// exhaust the stack.
constexpr int kMaxDepth = 4096;

enum Code : uint8_t {
    kNil = 0x00,
    kLong = 0x01,
    kDate = 0x02,
    kFloat = 0x03,
    kArray = 0x05,
    kObject = 0x06,
    kString = 0x07,
    kLogical = 0x08,
    kSymbol = 0x0A,
    kPointer = 0x12,
    kArrayRef = 0x85,
    kObjectRef = 0x86,
};

// The identifier of this run of the program, written beside pointers: a
// pointer read back in another run is a null pointer.
uint16_t run_id() {
    static const uint16_t id = [] {
        std::random_device rd;
        uint16_t v = 0;
        while (v == 0) v = static_cast<uint16_t>(rd());
        return v;
    }();
    return id;
}

// Addresses do not fit the four bytes a pointer has in the file, so a
// pointer is written as its number in a table of the pointers saved during
// this run; only this run can read them back.
class PointerTable {
public:
    uint32_t token(void* p) {
        if (!p) return 0;
        std::lock_guard lock(mutex_);
        auto [it, added] = index_.try_emplace(p, static_cast<uint32_t>(pointers_.size() + 1));
        if (added) pointers_.push_back(p);
        return it->second;
    }
    void* pointer(uint32_t token) {
        std::lock_guard lock(mutex_);
        return token >= 1 && token <= pointers_.size() ? pointers_[token - 1] : nullptr;
    }

private:
    std::mutex mutex_;
    std::vector<void*> pointers_;
    std::unordered_map<void*, uint32_t> index_;
};

PointerTable& pointers() {
    static PointerTable* t = new PointerTable;
    return *t;
}

// The classes entered with keep_in_saved_files.
struct KeptClasses {
    std::mutex mutex;
    std::vector<const rt::Class*> classes;
};

KeptClasses& kept_classes() {
    static KeptClasses* k = new KeptClasses;
    return *k;
}

// A record of an object read back may set only a plain instance variable
// of its class, one a stored text may assign as well.
bool restorable_member(const rt::Class& c, rt::Symbol name) {
    return !name.is_null() && c.has_ivar(name) && !c.has_assign(name) && !rt::stored_assignment_refused(c, name);
}

// The error description of a file step, as the program-wide handler gets it.
rt::Error file_error(int gencode, int subcode, const char* function, const std::string& path, int oscode,
                     int handle, int tries, bool can_default) {
    rt::Error e = rt::Error::make(gencode, function, "");
    e.subcode = subcode;
    e.severity = rt::ES_ERROR;
    e.funcsym = rt::Symbol(function);
    e.filename = path;
    e.oscode = oscode;
    e.filehandle = handle;
    e.tries = tries;
    e.canretry = true;
    e.candefault = can_default;
    return e;
}

// A value that does not fit its 2-byte field in the file.
[[noreturn]] void too_large(const char* what) {
    rt::Error e = rt::Error::make(rt::EG_DATAWIDTH, "_MSAVE", std::string("Conversion error: ") + what);
    throw e;
}

// The open file, closed when the routine ends whatever happened.
struct FileGuard {
    int fd = -1;
    ~FileGuard() {
        if (fd >= 0) rt::file_close(fd);
    }
};

// ---- Writing -----------------------------------------------------------------

class Writer {
public:
    Writer(std::string path, int fd) : path_(std::move(path)), fd_(fd) {}

    // One named record: kind, name, value.
    void save_sym_var(const std::string& name, const rt::Value& v) { write_value(v, &name, 0); }

    void write_bytes(std::string_view piece) {
        if (buffer_.size() + piece.size() <= kPiece) {
            buffer_.append(piece);
        } else {
            flush();
            buffer_.assign(piece);
        }
    }

    // Writes the end byte and whatever the buffer holds.
    void finish() {
        buffer_ += static_cast<char>(kEndByte);
        flush();
    }

private:
    void put_u8(uint8_t b) { write_bytes(std::string_view(reinterpret_cast<const char*>(&b), 1)); }
    void put_u16(size_t v, const char* what) {
        if (v > 0xFFFF) too_large(what);
        char b[2] = {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)};
        write_bytes(std::string_view(b, 2));
    }
    void put_u32(uint32_t v) {
        char b[4];
        for (int i = 0; i < 4; ++i) b[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
        write_bytes(std::string_view(b, 4));
    }
    void write_str(std::string_view s) {
        put_u16(s.size(), "text longer than 65535 bytes");
        write_bytes(s);
    }

    // Kind, the name when given, then the value's bytes.
    void write_value(const rt::Value& v, const std::string* name, int depth) {
        auto head = [&](uint8_t code) {
            put_u8(code);
            if (name) write_str(*name);
        };
        switch (v.kind()) {
            case rt::Kind::String: head(kString); write_str(v.string_value()); break;
            case rt::Kind::Long: head(kLong); put_u32(static_cast<uint32_t>(v.long_value())); break;
            case rt::Kind::Date: head(kDate); put_u32(static_cast<uint32_t>(v.date_value())); break;
            case rt::Kind::Float: {
                head(kFloat);
                double d = v.float_value();
                uint64_t bits;
                std::memcpy(&bits, &d, sizeof bits);
                put_u32(static_cast<uint32_t>(bits));
                put_u32(static_cast<uint32_t>(bits >> 32));
                put_u16(static_cast<size_t>(v.width()), "width");
                put_u16(static_cast<size_t>(v.decimals()), "decimals");
                break;
            }
            case rt::Kind::Logical: head(kLogical); put_u8(v.logical_value() ? 1 : 0); break;
            case rt::Kind::Symbol: head(kSymbol); write_str(v.symbol_value().is_null() ? std::string_view() : v.symbol_value().view()); break;
            case rt::Kind::Array: {
                rt::Array a = v.array_value();
                auto it = arrays_.find(a.rep());
                if (it != arrays_.end()) {
                    head(kArrayRef);
                    put_u16(it->second, "array index");
                } else {
                    head(kArray);
                    write_arr(a, depth + 1);
                }
                break;
            }
            case rt::Kind::Object: {
                rt::Object* o = v.object_value();
                auto it = objects_.find(o);
                if (it != objects_.end()) {
                    head(kObjectRef);
                    put_u16(it->second, "object index");
                } else {
                    head(kObject);
                    write_obj(*o, depth + 1);
                }
                break;
            }
            case rt::Kind::Pointer:
                head(kPointer);
                put_u32(pointers().token(v.pointer_value()));
                put_u16(run_id(), "run");
                break;
            default: head(kNil); break;  // NIL, code blocks
        }
    }

    void write_arr(const rt::Array& a, int depth) {
        if (depth > kMaxDepth) too_large("arrays nested too deeply");
        arrays_.emplace(a.rep(), arrays_.size() + 1);
        put_u16(a.size(), "array of more than 65535 elements");
        // Elements are read by index: a nested array may change while it is written.
        for (size_t i = 1; i <= a.size(); ++i) write_value(a.get(i), nullptr, depth);
    }

    void write_obj(rt::Object& o, int depth) {
        if (depth > kMaxDepth) too_large("objects nested too deeply");
        write_str(o.class_name().view());
        objects_.emplace(&o, objects_.size() + 1);
        std::vector<rt::Symbol> ivars = o.rt_class().ivar_names();
        put_u16(ivars.size(), "object of more than 65535 variables");
        for (rt::Symbol s : ivars) write_value(rt::access(o, s), &s.name(), depth);
    }

    // Writes the buffer where it belongs in the file; a short write goes to
    // the handler, and a retry writes the whole buffer again at that place.
    void flush() {
        int tries = 1;
        for (;;) {
            rt::file_seek(fd_, static_cast<int64_t>(offset_), 0);
            int64_t n = rt::file_write(fd_, buffer_);
            if (n == static_cast<int64_t>(buffer_.size())) {
                offset_ += buffer_.size();
                break;
            }
            rt::Error e = file_error(rt::EG_WRITE, 0, "_MSAVE", path_, rt::file_error(), fd_, tries, true);
            if (!rt::is_true(rt::handle_error(e))) {
                if (n > 0) offset_ += static_cast<size_t>(n);
                break;
            }
            ++tries;
        }
        buffer_.clear();
    }

    std::string path_;
    int fd_;
    size_t offset_ = 0;
    std::string buffer_;
    std::unordered_map<const rt::ArrayRep*, size_t> arrays_;
    std::unordered_map<const rt::Object*, size_t> objects_;
};

// ---- Reading -----------------------------------------------------------------

// Short or unknown data: ends the reading of the file.
struct Damaged {};

class Reader {
public:
    Reader(std::string path, int fd) : path_(std::move(path)), fd_(fd) {}

    uint8_t get_u8() { return static_cast<uint8_t>(read_bytes(1)[0]); }
    uint16_t get_u16() {
        std::string b = read_bytes(2);
        return static_cast<uint16_t>(static_cast<uint8_t>(b[0]) | (static_cast<uint8_t>(b[1]) << 8));
    }
    uint32_t get_u32() {
        std::string b = read_bytes(4);
        uint32_t v = 0;
        for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(b[static_cast<size_t>(i)]);
        return v;
    }
    std::string get_str() { return read_bytes(get_u16()); }

    // The value of a record or element whose kind byte has been read.
    rt::Value read_value(uint8_t code, int depth) {
        switch (code) {
            case kString: return rt::Value(get_str());
            case kLong: return rt::Value(static_cast<int32_t>(get_u32()));
            case kDate: return rt::Value::date(static_cast<int32_t>(get_u32()));
            case kFloat: {
                uint64_t lo = get_u32();
                uint64_t hi = get_u32();
                uint64_t bits = lo | (hi << 32);
                double d;
                std::memcpy(&d, &bits, sizeof d);
                int width = get_u16();
                int dec = get_u16();
                return rt::Value::number(d, dec, width);
            }
            case kLogical: return rt::Value(get_u8() != 0);
            case kNil: return rt::Value();
            case kSymbol: return rt::Value(rt::Symbol(get_str()));
            case kArray: {
                uint16_t count = get_u16();
                return rt::Value(read_array(count, depth + 1));
            }
            case kArrayRef: {
                uint16_t k = get_u16();
                if (k < 1 || k > arrays_.size()) throw Damaged{};
                return rt::Value(arrays_[k - 1]);
            }
            case kObject: {
                rt::Symbol cls(get_str());
                return rt::Value(read_obj(cls, depth + 1));
            }
            case kObjectRef: {
                uint16_t k = get_u16();
                if (k < 1 || k > objects_.size()) throw Damaged{};
                return rt::Value(objects_[k - 1]);
            }
            case kPointer: {
                uint32_t token = get_u32();
                uint16_t run = get_u16();
                return rt::Value::pointer(run == run_id() ? pointers().pointer(token) : nullptr);
            }
            default: throw Damaged{};
        }
    }

private:
    // The next n bytes; the buffer is refilled from the file up to one
    // piece. A read that gives nothing goes to the handler.
    std::string read_bytes(size_t n) {
        if (buffer_.size() - pos_ < n) {
            buffer_.erase(0, pos_);
            pos_ = 0;
            if (buffer_.size() < kPiece) {
                const size_t want = kPiece - buffer_.size();
                std::string more;
                for (int tries = 1;; ++tries) {
                    more = rt::file_read_str(fd_, want);
                    if (!more.empty()) break;
                    rt::Error e = file_error(rt::EG_READ, 0, "_MRESTORE", path_, rt::file_error(), fd_, tries, true);
                    if (!rt::is_true(rt::handle_error(e))) break;
                }
                buffer_ += more;
            }
            if (buffer_.size() < n) throw Damaged{};
        }
        std::string out = buffer_.substr(pos_, n);
        pos_ += n;
        return out;
    }

    rt::Array read_array(size_t count, int depth) {
        if (depth > kMaxDepth) throw Damaged{};
        rt::Array a(count);
        arrays_.push_back(a);
        for (size_t i = 1; i <= count; ++i) {
            rt::Value v = read_value(get_u8(), depth);
            a.at(i) = v;
        }
        return a;
    }

    // The class is judged before anything is made: a class outside the
    // kept ones is never created, and an object with a refused record is
    // dropped with the rest of the file.
    rt::Ref<rt::Object> read_obj(rt::Symbol cls, int depth) {
        if (depth > kMaxDepth || cls.is_null()) throw Damaged{};
        const rt::Class* c = rt::find_class(cls);
        if (!c || !util::kept_in_saved_files(*c)) throw Damaged{};
        rt::Ref<rt::Object> o = c->create({});
        if (!o) throw Damaged{};
        objects_.push_back(o);
        uint16_t count = get_u16();
        for (uint16_t i = 0; i < count; ++i) {
            uint8_t code = get_u8();
            rt::Symbol name(get_str());
            if (!restorable_member(*c, name)) throw Damaged{};
            rt::Value v = read_value(code, depth);
            if (code != kNil) rt::assign(*o, name, v);
        }
        return o;
    }

    std::string path_;
    int fd_;
    std::string buffer_;
    size_t pos_ = 0;
    std::vector<rt::Array> arrays_;
    std::vector<rt::Ref<rt::Object>> objects_;
};

}  // namespace

void util::keep_in_saved_files(const rt::Class& c) {
    KeptClasses& k = kept_classes();
    std::lock_guard lock(k.mutex);
    if (std::find(k.classes.begin(), k.classes.end(), &c) == k.classes.end()) k.classes.push_back(&c);
}

bool util::kept_in_saved_files(const rt::Class& c) {
    KeptClasses& k = kept_classes();
    std::lock_guard lock(k.mutex);
    return std::find(k.classes.begin(), k.classes.end(), &c) != k.classes.end();
}

bool SAVEFILE(const rt::Value& file, rt::Args values) {
    const std::string path(util::text_arg(file, "SAVEFILE"));
    FileGuard f;
    for (int tries = 1;; ++tries) {
        f.fd = rt::file_create(path);
        if (f.fd >= 0) break;
        rt::Error e = file_error(rt::EG_CREATE, 2006, "_MSAVE", path, rt::file_error(), -1, tries, true);
        if (!rt::is_true(rt::handle_error(e))) return true;
    }
    Writer w(path, f.fd);
    const size_t n = std::min(values.size(), kMaxRecords);
    for (size_t i = 0; i < n; ++i) w.save_sym_var("ZPARAM" + std::to_string(i + 1), values[i]);
    w.finish();
    return true;
}

rt::Array RESTOREFILE(const rt::Value& file) {
    const std::string path(util::text_arg(file, "RESTOREFILE"));
    rt::Array result;
    FileGuard f;
    for (int tries = 1;; ++tries) {
        f.fd = rt::file_open(path, rt::FO_READ | rt::FO_DENYWRITE);
        if (f.fd >= 0) break;
        rt::Error e = file_error(rt::EG_OPEN, 2005, "_MRESTORE", path, rt::file_error(), -1, tries, true);
        if (!rt::is_true(rt::handle_error(e))) return result;
    }
    Reader r(path, f.fd);
    bool damaged = false;
    try {
        uint8_t code = r.get_u8();
        if (code < 65) {
            while (code != kEndByte) {
                rt::Symbol name(r.get_str());
                rt::Value v = r.read_value(code, 0);
                result.add(rt::Array{rt::Value(name), v});
                code = r.get_u8();
            }
        }
    } catch (const Damaged&) {
        damaged = true;
    } catch (const rt::Error&) {
        damaged = true;
    } catch (const rt::Break&) {
        damaged = true;
    }
    if (damaged) {
        rt::Error e = file_error(rt::EG_CORRUPTION, 0, "_MRESTORE", path, 0, -1, 0, false);
        rt::handle_error(e);
    }
    return result;
}
