/*
 * Wraps the runtime's handle-based file functions in an object that remembers how its last
 * operation went. The lower-case operations call an rt::file_ function on fd() and then
 * update_error, which copies the runtime's error code into code_ and error_. The methods taking
 * rt::Args unpack their arguments, put defaults where a number is missing, and call the lower-case
 * ones. OPEN or CREATE has to come first, since fd() is -1 until then.
 */
#include "exchange/xml/fileobject.h"

#include "platform/runtime/byref.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/files.h"

namespace xmlset {

using rt::Value;

namespace {

// A count argument: the number given, else `whole`.
size_t fo_count(const Value& v, size_t whole) {
    // A value that is no number counts as left out. A negative one becomes 0, because the cast to
    // size_t would turn -1 into a huge length.
    if (!v.is_number()) return whole;
    const int64_t n = v.as_int();
    return n < 0 ? 0 : static_cast<size_t>(n);
}

}  // namespace

Value FILEOBJECT::INIT(rt::Args a) {
    FILESPEC::INIT(a);
    error_ = false;
    code_ = 0;
    return Value();
}

uint32_t FILEOBJECT::update_error() {
    // Read directly after the operation, before another runtime file call can replace the code; a
    // 0 also clears the flag of an earlier failure.
    code_ = static_cast<uint32_t>(rt::file_error());
    error_ = code_ != 0;
    return code_;
}

int FILEOBJECT::open(int mode) {
    const int h = rt::file_open(full_path(), mode);
    handle_ = Value(int64_t{h});
    update_error();
    return h;
}

int FILEOBJECT::create(int attributes) {
    const int h = rt::file_create(full_path(), attributes);
    handle_ = Value(int64_t{h});
    update_error();
    return h;
}

bool FILEOBJECT::close() {
    // handle_ keeps its number after the close, so valid() tells that an open succeeded, not that
    // the file is still open.
    const bool ok = rt::file_close(fd());
    update_error();
    return ok;
}

bool FILEOBJECT::commit() {
    const bool ok = rt::file_flush(fd());
    update_error();
    return ok;
}

int64_t FILEOBJECT::read(std::string& buffer, size_t n) {
    const int64_t got = rt::file_read(fd(), buffer, n);
    update_error();
    return got;
}

int64_t FILEOBJECT::read_into(char* out, size_t n) {
    std::string buf;
    const int64_t got = read(buf, n);
    // Copies just the bytes that arrived, though read has grown buf to n. out must have room for n
    // bytes and stays untouched at the end of the file or on failure.
    if (got > 0) buf.copy(out, static_cast<size_t>(got));
    return got;
}

int64_t FILEOBJECT::write(std::string_view data) {
    const int64_t put = rt::file_write(fd(), data);
    update_error();
    return put;
}

// The count returned includes the line end: "one" gives 5, three characters and CR LF.
int64_t FILEOBJECT::write_line(std::string_view line) {
    const int64_t put = rt::file_write_line(fd(), line);
    update_error();
    return put;
}

int64_t FILEOBJECT::seek(int64_t offset, int origin) {
    const int64_t at = rt::file_seek(fd(), offset, origin);
    update_error();
    return at;
}

std::string FILEOBJECT::gets(size_t limit) {
    std::string line = rt::file_read_line(fd(), limit);
    update_error();
    return line;
}

void FILEOBJECT::gather_writes() { rt::file_gather_writes(fd()); }

std::string FILEOBJECT::error_text(uint32_t code) {
    if (code == kDiskFull) return "Disk Full";
    if (code == kReadPastEnd) return "EOF was already reached when a read was tried";
    return rt::file_error_text(static_cast<int>(code));
}

// ---- By name

Value FILEOBJECT::OPEN(rt::Args a) {
    return Value(int64_t{open(a[0].is_number() ? static_cast<int>(a[0].as_int()) : 0)});
}

Value FILEOBJECT::CREATE(rt::Args a) {
    return Value(int64_t{create(a[0].is_number() ? static_cast<int>(a[0].as_int()) : 0)});
}

Value FILEOBJECT::CLOSE(rt::Args) {
    close();
    // By name the answer is the error code, so 0 means success, where close() answers true.
    return Value(int64_t{code_});
}

Value FILEOBJECT::COMMIT(rt::Args) {
    commit();
    return Value(int64_t{code_});
}

Value FILEOBJECT::READ(rt::Args a) {
    std::string buffer = rt::string_or_empty(a[0]);
    // Without a count the buffer's own length is asked for: 1024 characters passed in mean up to
    // 1024 bytes. The filled copy is then stored back into the argument for a caller that passed
    // it by reference.
    const int64_t got = read(buffer, fo_count(a[1], buffer.size()));
    rt::store(a, 0, Value(buffer));
    return Value(got);
}

Value FILEOBJECT::READTEXT(rt::Args a) {
    std::string buffer = rt::string_or_empty(a[0]);
    // Unlike READ, a missing count is 0 here and not the buffer's length.
    const int64_t got = read(buffer, fo_count(a[1], 0));
    rt::store(a, 0, Value(buffer));
    return Value(got);
}

Value FILEOBJECT::READSTR(rt::Args a) {
    std::string buffer;
    const int64_t got = read(buffer, fo_count(a[0], 0));
    // read leaves the buffer at the length asked for; with 10 bytes left and 100 asked for, this
    // cuts it to the 10 that came.
    buffer.resize(got > 0 ? static_cast<size_t>(got) : 0);
    return Value(buffer);
}

Value FILEOBJECT::GETS(rt::Args a) { return Value(gets(fo_count(a[0], 0))); }

Value FILEOBJECT::PUTS(rt::Args a) { return Value(write_line(rt::string_or_empty(a[0]))); }

Value FILEOBJECT::WRITE(rt::Args a) {
    const std::string data = rt::string_or_empty(a[0]);
    // substr stops at the end of the data, so a count that is too large writes what there is;
    // "bcdef" with 2 writes "bc".
    return Value(write(std::string_view(data).substr(0, fo_count(a[1], data.size()))));
}

Value FILEOBJECT::WRITELINE(rt::Args a) {
    const std::string line = rt::string_or_empty(a[0]);
    return Value(write_line(std::string_view(line).substr(0, fo_count(a[1], line.size()))));
}

Value FILEOBJECT::WRITETEXT(rt::Args a) { return WRITE(a); }

Value FILEOBJECT::SEEK(rt::Args a) {
    return Value(seek(a[0].is_number() ? a[0].as_int() : 0, a[1].is_number() ? static_cast<int>(a[1].as_int()) : 0));
}

Value FILEOBJECT::GOTOP(rt::Args) { return Value(seek(0, 0)); }

Value FILEOBJECT::GOBOTTOM(rt::Args) { return Value(seek(0, 2)); }

Value FILEOBJECT::REWIND(rt::Args) {
    seek(0, 0);
    return Value(rt::Ref<FILEOBJECT>(this));
}

Value FILEOBJECT::TELL(rt::Args) { return Value(POSITION()); }

Value FILEOBJECT::UPDATEERR(rt::Args) { return Value(int64_t{update_error()}); }

int64_t FILEOBJECT::POSITION() {
    // Asking leaves the error state as it was.
    const int64_t at = rt::file_seek(fd(), 0, 1);
    return at;
}

bool FILEOBJECT::EOF_() { return rt::file_eof(fd()); }

int64_t FILEOBJECT::LINECOUNT() {
    // An object never opened counts 0 lines without touching a file. Otherwise the count starts
    // from the top and leaves the position where reading stopped, so a caller has to go back
    // before it reads again; a read error ends it with the lines counted so far.
    if (!handle_.is_number()) return 0;
    int64_t lines = 0;
    seek(0, 0);
    while (!EOF_()) {
        gets();
        if (error_) break;
        ++lines;
    }
    return lines;
}

std::string FILEOBJECT::ERRSTRING() { return error_text(code_); }

Value FILEOBJECT::FILESPEC_() { return Value(rt::Ref<FILEOBJECT>(this)); }

const rt::Class& FILEOBJECT::static_class() {
    static const rt::Class& c =
        rt::ClassDef<FILEOBJECT>("FILEOBJECT", FILESPEC::static_class()).creatable().declared().build();
    return c;
}

}  // namespace xmlset
