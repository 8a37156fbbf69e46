/*
 * Walks a text file with the file's own position as the cursor and a copy of the current line in
 * value_. Reading moves that position, so the moving methods read first and then seek back to the
 * line's start. GONEXTLN finds the next line from the length of value_, while GOPREVLN searches
 * backwards for a line end. SKIP, lines and LINESARRAY are loops over these two steps.
 */
#include "designer/report/textserver.h"

#include "platform/runtime/convert.h"
#include "platform/runtime/stored.h"

namespace designer {

TEXTSERVER::~TEXTSERVER() {
    if (file_) std::fclose(file_);
}

// The answer is the object even if the file could not be opened; on a new object USED then stays
// false.
rt::Value TEXTSERVER::INIT(rt::Args a) {
    open(rt::string_or_empty(a[0]));
    return rt::Value(this);
}

bool TEXTSERVER::open(const std::string& path) {
    if (file_) {
        std::fclose(file_);
        file_ = nullptr;
    }
    // Binary mode keeps CR LF as two bytes, which the offset arithmetic in GONEXTLN and GOPREVLN
    // relies on.
    if (!path.empty()) file_ = std::fopen(path.c_str(), "rb");
    if (!file_) return false;
    used_ = true;
    GOTOP();
    return true;
}

void TEXTSERVER::CLOSE() {
    if (file_) std::fclose(file_);
    // Cleared so that the destructor does not close the file a second time.
    file_ = nullptr;
}

long TEXTSERVER::tell() const { return file_ ? std::ftell(file_) : 0; }

void TEXTSERVER::seek(long pos) const {
    if (file_) std::fseek(file_, pos < 0 ? 0 : pos, SEEK_SET);
}

size_t TEXTSERVER::read_at(long pos, char* buf, size_t n) const {
    if (!file_) return 0;
    seek(pos);
    return std::fread(buf, 1, n, file_);
}

bool TEXTSERVER::FREADLINE(std::string& line) const {
    line.clear();
    long start = tell();
    std::string buf(kReadSize, ' ');
    size_t got = read_at(start, buf.data(), kReadSize);
    // Written as i + 1 < got, so that got = 0 gives no pass instead of wrapping below zero.
    for (size_t i = 0; i + 1 < got; ++i) {
        if (buf[i] == '\r' && buf[i + 1] == '\n') {
            line = buf.substr(0, i);
            return true;
        }
    }
    // No line end among the bytes read: the whole buffer, blanks after them.
    line = buf;
    // At the end of the file line holds only blanks, so callers must go by this answer and not by
    // the text.
    return got > 0;
}

rt::Value TEXTSERVER::GOTOP() {
    seek(0);
    FREADLINE(value_);
    seek(0);
    return rt::Value(this);
}

rt::Value TEXTSERVER::GOBOTTOM() {
    if (file_) std::fseek(file_, 0, SEEK_END);
    GOPREVLN();
    return rt::Value(this);
}

bool TEXTSERVER::GONEXTLN() {
    if (!file_) return false;
    long old_start = tell();
    // The 2 is for CR LF: from "abc" at offset 10 the next line starts at 15.
    long next = old_start + static_cast<long>(value_.size()) + 2;
    seek(next);
    std::string line;
    if (FREADLINE(line)) {
        value_ = std::move(line);
        seek(next);
        return true;
    }
    seek(old_start);
    return false;
}

bool TEXTSERVER::GOPREVLN() {
    if (!file_) return false;
    long pos = tell();
    if (pos <= 0) return false;
    char two[2] = {0, 0};
    // The cursor stands just after the previous line's CR LF; without stepping over it the search
    // below would find that one and stay put.
    if (pos >= 2 && read_at(pos - 2, two, 2) == 2 && two[0] == '\r' && two[1] == '\n') pos -= 2;
    long k = pos < static_cast<long>(kBackSize) ? pos : static_cast<long>(kBackSize);
    std::string buf(static_cast<size_t>(k), ' ');
    size_t got = read_at(pos - k, buf.data(), static_cast<size_t>(k));
    buf.resize(got);
    long start = pos - k;
    size_t found = std::string::npos;
    // i is the offset just after a line end. In "ab", "cd", "ef" with the cursor at 8, pos becomes
    // 6, the match is at 4, and "cd" is the line.
    for (size_t i = buf.size(); i >= 2; --i) {
        if (buf[i - 2] == '\r' && buf[i - 1] == '\n') {
            found = i;
            break;
        }
    }
    if (found != std::string::npos) {
        value_ = buf.substr(found);
        start += static_cast<long>(found);
    } else {
        value_ = buf;
    }
    seek(start);
    return true;
}

int64_t TEXTSERVER::SKIP(const rt::Value& count) {
    int64_t n = count.is_number() ? static_cast<int64_t>(count.number_value()) : 1;
    int64_t moved = 0;
    rt::StoredLoop loop;
    if (n > 0) {
        while (moved < n && GONEXTLN()) {
            ++moved;
            loop.step();
        }
    } else {
        while (moved < -n && GOPREVLN()) {
            ++moved;
            loop.step();
        }
        // The answer carries the direction and may fall short of the count: SKIP(-5) from the
        // third line gives -2.
        moved = -moved;
    }
    return moved;
}

std::string TEXTSERVER::SET_VALUE(const rt::Value& v) {
    value_ = rt::string_or_empty(v);
    return value_;
}

int64_t TEXTSERVER::RECNO() const { return tell(); }

int64_t TEXTSERVER::SET_RECNO(const rt::Value& pos) {
    seek(pos.is_number() ? static_cast<long>(pos.number_value()) : 0);
    return tell();
}

bool TEXTSERVER::EOF_() const {
    if (!file_) return true;
    long pos = tell();
    std::string line;
    bool got = FREADLINE(line);
    seek(pos);
    if (!got) return true;
    size_t end = line.find_last_not_of(' ');
    // A lone 0x1A, the old end-of-file mark, with nothing but blanks after it also counts as the
    // end.
    return end == 0 && line[0] == '\x1a';
}

std::vector<std::string> TEXTSERVER::lines() {
    std::vector<std::string> out;
    GOTOP();
    out.push_back(value_);
    while (GONEXTLN()) out.push_back(value_);
    return out;
}

rt::Array TEXTSERVER::LINESARRAY() {
    // Each line goes straight into the answer, weighed against a stored
    // text's run as it is made, the run's time looked at as the file is
    // walked.
    rt::Array a;
    rt::StoredLoop loop;
    GOTOP();
    a.add(rt::Value(value_));
    while (GONEXTLN()) {
        a.add(rt::Value(value_));
        loop.step();
    }
    return a;
}

const rt::Class& TEXTSERVER::static_class() {
    using T = TEXTSERVER;
    static const rt::Class& c = rt::ClassDef<T>("TEXTSERVER")
                                    .factory([](rt::Args) { return rt::Ref<rt::Object>(new T()); })
                                    .declared()
                                    .assign("VALUE", &T::SET_VALUE)
                                    .assign("RECNO", &T::SET_RECNO)
                                    .build();
    return c;
}

}  // namespace designer
