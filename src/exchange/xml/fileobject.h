// FILEOBJECT: one file, named by its full path, bound to an open handle of
// the runtime's low-level file functions (platform/runtime/files.h), with
// the error state of the last operation on it. Nothing is buffered by the
// object; the owner closes the file (CLOSE), the object never does.
//
// A new object has no handle, error code 0 and the error flag false. A
// failed OPEN or CREATE keeps the invalid handle (-1); operations on it
// then fail and say so through the error state. Every operation but the
// plain accesses refreshes the error state (UPDATEERR): a successful one
// sets the code back to 0.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "exchange/xml/fileobject.names.h"
#include "platform/dbf/classes.h"

namespace xmlset {

class FILEOBJECT : public FILESPEC {
    RT_CLASS(FILEOBJECT)
    RT_METHOD(INIT, OPEN, CREATE, CLOSE, COMMIT, READ, READSTR, READTEXT, GETS, PUTS, WRITE, WRITELINE, WRITETEXT)
    RT_METHOD(SEEK, GOTOP, GOBOTTOM, REWIND, TELL, UPDATEERR)
    RT_ACCESS(POSITION, EOF_, EXISTS, LINECOUNT, FILEHANDLE, ERROR_, ERRORCODE, ERRSTRING, FILESPEC_)
public:
    // Open modes the program passes: an existing file for reading, and a
    // file created (or cut to length 0) for writing.
    static constexpr int kRead = 0;
    static constexpr int kCreate = 4096;
    // Error codes of the object's own.
    static constexpr uint32_t kDiskFull = 256;
    static constexpr uint32_t kReadPastEnd = 257;

    FILEOBJECT() = default;
    explicit FILEOBJECT(const std::string& path) { set_full_path(path); }

    rt::Value INIT(rt::Args a);

    // ---- The operations (arguments as rt::Args for calls by name).
    rt::Value OPEN(rt::Args a);
    rt::Value CREATE(rt::Args a);
    rt::Value CLOSE(rt::Args a);
    rt::Value COMMIT(rt::Args a);
    // READ(@buffer, [count]): bytes read into the start of the buffer.
    rt::Value READ(rt::Args a);
    rt::Value READSTR(rt::Args a);
    rt::Value READTEXT(rt::Args a);
    rt::Value GETS(rt::Args a);
    rt::Value PUTS(rt::Args a);
    rt::Value WRITE(rt::Args a);
    rt::Value WRITELINE(rt::Args a);
    rt::Value WRITETEXT(rt::Args a);
    rt::Value SEEK(rt::Args a);
    rt::Value GOTOP(rt::Args a);
    rt::Value GOBOTTOM(rt::Args a);
    rt::Value REWIND(rt::Args a);
    rt::Value TELL(rt::Args a);
    rt::Value UPDATEERR(rt::Args a);

    int64_t POSITION();
    bool EOF_();
    bool EXISTS() { return find(); }
    int64_t LINECOUNT();
    rt::Value FILEHANDLE() { return handle_; }
    bool ERROR_() { return error_; }
    int64_t ERRORCODE() { return code_; }
    std::string ERRSTRING();
    rt::Value FILESPEC_();

    // ---- The same for C++ callers.
    int open(int mode);
    int create(int attributes = 0);
    bool close();
    bool commit();
    // Up to n bytes into the start of `buffer` (grown to n when shorter,
    // bytes after those read keep their content).
    int64_t read(std::string& buffer, size_t n);
    // Up to n bytes into raw memory (the parser's input).
    int64_t read_into(char* out, size_t n);
    int64_t write(std::string_view data);
    int64_t write_line(std::string_view line);
    int64_t seek(int64_t offset, int origin = 0);
    std::string gets(size_t limit = 0);
    // Writes of many small pieces are gathered into large ones (an output
    // that nothing reads while it is written); a later flush or close
    // reports a write that fell short.
    void gather_writes();
    bool valid() const { return handle_.is_number() && handle_.as_int() >= 0; }
    uint32_t update_error();
    uint32_t error_code() const { return code_; }
    // The error text of a code (256 and 257 the object's own).
    static std::string error_text(uint32_t code);

private:
    int fd() const { return handle_.is_number() ? static_cast<int>(handle_.as_int()) : -1; }
    rt::Value handle_;  // NIL until opened or created; -1 after a failure
    uint32_t code_ = 0;
    bool error_ = false;
};

}  // namespace xmlset
