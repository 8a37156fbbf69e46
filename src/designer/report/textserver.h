// TEXTSERVER: a text file read line by line behind a cursor that moves like
// a table's record pointer. Lines end with carriage return and line feed;
// the cursor is the byte offset of the current line's first byte.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "designer/report/textserver.names.h"
#include "platform/runtime/object.h"

namespace designer {

class TEXTSERVER : public rt::Object {
    RT_CLASS(TEXTSERVER)
    RT_METHOD(INIT)
    RT_ACCESS(USED)
    RT_METHOD(CLOSE, GOTOP, GOBOTTOM, GONEXTLN, GOPREVLN, SKIP)
    RT_ACCESS(VALUE, RECNO, EOF_)
    RT_METHOD(LINESARRAY)
public:
    // Bytes one forward read takes; bytes a step back looks behind the line.
    static constexpr size_t kReadSize = 540;
    static constexpr size_t kBackSize = 256;

    TEXTSERVER() = default;
    ~TEXTSERVER() override;
    TEXTSERVER(const TEXTSERVER&) = delete;
    TEXTSERVER& operator=(const TEXTSERVER&) = delete;

    // INIT(file name): opens the file for reading and goes to its first line.
    rt::Value INIT(rt::Args a);
    bool open(const std::string& path);

    bool USED() const { return used_; }
    void CLOSE();
    rt::Value GOTOP();
    rt::Value GOBOTTOM();
    bool GONEXTLN();
    bool GOPREVLN();
    int64_t SKIP(const rt::Value& count);
    std::string VALUE() const { return value_; }
    std::string SET_VALUE(const rt::Value& v);
    int64_t RECNO() const;
    int64_t SET_RECNO(const rt::Value& pos);
    bool EOF_() const;
    // Reads one line at the current position into line; true when a byte was read.
    bool FREADLINE(std::string& line) const;
    rt::Array LINESARRAY();
    // The same lines for C++ callers.
    std::vector<std::string> lines();

private:
    long tell() const;
    void seek(long pos) const;
    size_t read_at(long pos, char* buf, size_t n) const;

    std::FILE* file_ = nullptr;
    bool used_ = false;
    std::string value_;
};

}  // namespace designer
