/*
 * Turns a text file of expressions into an array of code block texts, compiled on request, and
 * cuts tokens off texts at a separator. A load finds the path, reads blocks of fixed size through
 * fmt_read and feeds them to one FmtCutter, which adds elements to the array or extends the last
 * one. Compiling starts only once the whole file is cut, because a later line may still continue
 * an earlier element. The unfinished line at a block's end travels in rest and is put in front of
 * the next block. Progress goes to a status bar along the way.
 */
#include "util/fmtload.h"

#include <cctype>

#include "platform/runtime/compiler.h"
#include "platform/runtime/error.h"
#include "platform/runtime/files.h"
#include "platform/runtime/object.h"
#include "platform/runtime/stored.h"
#include "platform/runtime/strfuncs.h"
#include "util/context.h"
#include "util/names.msg.h"
#include "util/ui.h"

namespace {

constexpr size_t kFmtBlockSize = 20480;

bool fmt_blank(std::string_view s) {
    for (char c : s)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') return false;
    return true;
}

bool fmt_ends(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

bool fmt_starts(std::string_view s, std::string_view head) { return s.substr(0, head.size()) == head; }

// A comment: blank, or beginning (after blanks) with "*", "NOTE" or "&&".
bool fmt_comment(std::string_view line) {
    size_t p = line.find_first_not_of(" \t\r\n");
    if (p == std::string_view::npos) return true;
    std::string_view s = line.substr(p);
    if (s[0] == '*' || fmt_starts(s, "&&")) return true;
    if (s.size() < 4) return false;
    std::string head(s.substr(0, 4));
    for (char& c : head) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return head == "NOTE";
}

// Shows a progress text in the owner's status bar, or the main window's.
void fmt_status(const rt::Value& owner, const std::string& text) {
    // An owner without this method falls through to the main window's bar, and so does the NIL
    // owner that LOADFMTLINE passes.
    if (owner.is_object() && rt::is_method(*owner.as_object(), names::util::msg::STATUSMESSAGE())) {
        rt::send(owner, names::util::msg::STATUSMESSAGE(), {rt::Value(text), rt::Value(int32_t{1})});
        return;
    }
    util::ui().status_text(text);
}

// Cuts lines out of blocks of a file into an array.
class FmtCutter {
public:
    // first_ keeps the array's length before the load, so that elements already there are never
    // continued. The array is held by reference and must outlive the cutter.
    FmtCutter(rt::Array& lines, bool text_load, rt::Value owner)
        : lines_(lines), first_(lines.size()), text_load_(text_load), owner_(std::move(owner)) {}

    int32_t stored() const { return stored_; }

    // Cuts the lines as PARSING with CR LF would, walking the block once
    // instead of shortening it line by line.
    void feed(std::string& block, std::string& rest, bool at_end) {
        const std::string_view all(block);
        const bool closed = fmt_ends(all, "\r\n");
        size_t pos = 0;
        while (pos < all.size()) {
            std::string_view line;
            for (;;) {
                size_t at = all.find("\r\n", pos);
                if (at == std::string_view::npos) {
                    line = all.substr(pos);
                    pos = all.size();
                } else {
                    line = all.substr(pos, at - pos);
                    pos = at + 2;
                }
                // Blank lines are passed over while something else follows, so a blank line
                // between two others never reaches handle and leaves no element, even in a text
                // load.
                if (!fmt_blank(line) || fmt_blank(all.substr(pos))) break;
            }
            // A line is whole when more of the block follows it or the block ends in CR LF. In
            // "abc\r\nde" the first line leaves pos at 5 of 7 and is handled, while "de" runs to 7
            // and goes to rest. A block ending in "abc\r" leaves "abc\r" there, so the LF that
            // opens the next block completes the pair.
            bool complete = pos < all.size() || (closed && !fmt_blank(line));
            if (!complete) {
                rest = std::string(line);
                break;
            }
            handle(std::string(line));
            fmt_status(owner_, std::to_string(stored_));
        }
        block.clear();
        // After the last block the unfinished line counts as a line. Chr(26) is taken out before
        // the blank test, so a file ending in CR LF and that mark adds no element.
        if (at_end) {
            std::string left;
            for (char c : rest)
                if (c != '\x1a') left += c;
            rest.clear();
            if (!fmt_blank(left)) handle(left);
        }
    }

private:
    // An element is open while it lacks the closing "}" that handle gives a line without ";". Kept
    // comments begin with "*" and do not count as open.
    bool last_open() const {
        if (lines_.size() <= first_) return false;
        const rt::Value& last = lines_.get(lines_.size());
        if (!last.is_string()) return false;
        std::string_view s = last.as_string();
        return !fmt_ends(s, "}") && !fmt_starts(s, "*");
    }

    void handle(const std::string& line) {
        if (fmt_comment(line)) {
            // A comment between the parts of a continued line is dropped even in a text load: once
            // stored it would be the last element, and the next part could not be joined.
            if (text_load_ && !last_open()) lines_.add(rt::Value("*" + line));
            return;
        }
        std::string t = rt::alltrim(line);
        // Taking off the ";" without adding "}" is what last_open later recognises. "2 * ;" is
        // stored as "{||2 * ", and a following "21" becomes "21}" and is joined to give "{||2 *
        // 21}".
        if (fmt_ends(t, ";"))
            t.pop_back();
        else if (!fmt_ends(t, "}"))
            t += "}";
        if (last_open()) {
            rt::Value& last = lines_.at(lines_.size());
            std::string joined(last.as_string());
            if (text_load_) joined += ";\r\n";
            last = rt::Value(joined + t);
            return;
        }
        if (!fmt_starts(t, "{|")) t = "{||" + t;
        lines_.add(rt::Value(t));
        ++stored_;
    }

    rt::Array& lines_;
    size_t first_;
    bool text_load_;
    rt::Value owner_;
    int32_t stored_ = 0;
};

// Reads the file block by block through the cutter. A file that cannot be
// opened reads as empty.
void fmt_read(const std::string& path, FmtCutter& cutter) {
    int h = rt::file_open(path, rt::FO_READ | rt::FO_SHARED);
    if (h < 0) return;
    std::string rest;
    std::string buffer;
    for (;;) {
        int64_t n = rt::file_read(h, buffer, kFmtBlockSize);
        if (n < 0) n = 0;
        // A short read marks the end, and a failed one counts as zero bytes. A file of exactly
        // 20480 bytes needs a second, empty read, whose feed gets at_end and handles what rest
        // still holds.
        bool last = static_cast<size_t>(n) < kFmtBlockSize;
        std::string block = rest + buffer.substr(0, static_cast<size_t>(n));
        rest.clear();
        cutter.feed(block, rest, last);
        if (last) break;
    }
    rt::file_close(h);
}

// Compiles the texts of elements 1..count in place. False after the error
// box when one does not compile; elements already compiled stay blocks.
// A format file is a stored text: its lines compile through the
// restricted set under the file's name.
bool fmt_compile(rt::Array& lines, size_t count, const rt::Value& owner, const std::string& path) {
    rt::CompileOptions options;
    options.stored = rt::stored_origin("print format file " + path);
    for (size_t i = 1; i <= count && i <= lines.size(); ++i) {
        fmt_status(owner, std::to_string(i));
        rt::Value& e = lines.at(i);
        // LOADFORMAT compiles the whole array, so values other than texts that the caller had put
        // there are left alone.
        if (!e.is_string()) continue;
        std::string text(e.as_string());
        rt::Value block;
        rt::Error error;
        // try_compile supplies the reason for a failure and macro makes the value. If either
        // fails, or the text yields something other than a block, the error box below follows.
        if (rt::try_compile(text, options, &error)) {
            try {
                block = rt::macro(text, options);
            } catch (const rt::Error&) {
                block = rt::Value();
            }
        }
        if (!block.is_block()) {
            // The number is the element's place in the array, not the line of the file: dropped
            // comments and joined lines do not count.
            std::string msg = "Syntex Error : Line No. " + rt::padl(std::to_string(i), 4) + "\r\n\r\n";
            if (error.gencode == rt::EG_UNSUPPORTED) msg += error.description + "\r\n\r\n";
            int64_t n = rt::mlcount(text, 80);
            for (int64_t k = 1; k <= n; ++k) msg += rt::memoline(text, 80, k) + "\r\n";
            util::ui().error_box(GOMAINWINDOW, msg);
            return false;
        }
        e = block;
    }
    return true;
}

std::string fmt_existing(const rt::Value& file) {
    if (!file.is_string()) return {};
    return rt::find_file(file.as_string());
}

}  // namespace

// The token is a view into the text passed in, so that text must stay unchanged while the token is
// in use.
ParsingCut parsing_cut(std::string_view all, const rt::Value& separator, const rt::Value& alternative) {
    std::string sep;
    if (separator.is_string())
        sep = std::string(separator.as_string());
    else if (separator.is_logical())
        sep = ";";
    else
        sep = all.find('+') != std::string_view::npos ? "+" : "/";
    const std::string_view alt =
        alternative.is_string() ? std::string_view(alternative.as_string()) : std::string_view();
    constexpr size_t npos = std::string::npos;
    // The rest from `from` on is blank once `from` is past the last other
    // byte; where the separator and the alternative come next is found
    // again only once the rest has passed it: each byte is looked at once.
    const size_t last = all.find_last_not_of(" \t\r\n");
    size_t from = 0;
    // An empty separator counts as absent: find would match it everywhere with a cut of zero
    // bytes, and the loop would not move on.
    size_t next_sep = sep.empty() ? npos : all.find(sep);
    size_t next_alt = 0;
    bool alt_found = false;
    rt::StoredLoop loop;
    for (;; loop.step()) {
        if (next_sep != npos && next_sep < from) next_sep = all.find(sep, from);
        size_t at = next_sep;
        size_t cut = sep.size();
        // Tested on each round, so the alternative also serves once the separator has run out.
        // ";a,b" with ";" and "," skips the blank piece, finds no further ";" and cuts "a",
        // leaving "b".
        if (at == npos && !alt.empty()) {
            if (!alt_found || (next_alt != npos && next_alt < from)) {
                next_alt = all.find(alt, from);
                alt_found = true;
            }
            at = next_alt;
            cut = alt.size();
        }
        if (at == npos) return {all.substr(from), all.size()};
        const std::string_view piece = all.substr(from, at - from);
        from = at + cut;
        // A blank piece is answered only when nothing but blanks remains. In ";  ;y" the last
        // non-blank byte is at 4; the two blank pieces leave from at 1 and 4, not past it, so the
        // loop goes on to "y".
        if (!fmt_blank(piece) || last == npos || from > last) return {piece, from};
    }
}

std::string PARSING(std::string& text, const rt::Value& separator, const rt::Value& alternative) {
    const ParsingCut c = parsing_cut(text, separator, alternative);
    // Copied before the erase, which moves the bytes under the view.
    std::string token(c.token);
    text.erase(0, c.rest);
    return token;
}

int32_t LOADFMT(const rt::Value& file, const rt::Value& array, const rt::Value& owner) {
    std::string path = fmt_existing(file);
    if (path.empty() || !array.is_array()) return 0;
    // This shares the caller's array: added lines and compiled blocks show up there, even when the
    // answer is 0.
    rt::Array lines = array.as_array();
    if (!lines.empty()) return 0;
    rt::Value who = owner.is_nil() ? GOMAINWINDOW : owner;
    fmt_status(who, "Please wait ... Loading Format");
    FmtCutter cutter(lines, false, who);
    fmt_read(path, cutter);
    if (!fmt_compile(lines, static_cast<size_t>(cutter.stored()), who, path)) return 0;
    fmt_status(who, "");
    return cutter.stored();
}

int32_t LOADFORMAT(const rt::Value& file, const rt::Value& array, const rt::Value& owner, const rt::Value& compile) {
    std::string path = fmt_existing(file);
    if (path.empty() || !array.is_array()) return 0;
    rt::Array lines = array.as_array();
    bool compiling = compile.is_logical() ? compile.as_logical() : true;
    rt::Value who = owner.is_nil() ? GOMAINWINDOW : owner;
    fmt_status(who, "Please wait ... Loading Format");
    FmtCutter cutter(lines, !compiling, who);
    fmt_read(path, cutter);
    if (compiling && !fmt_compile(lines, lines.size(), who, path)) return 0;
    fmt_status(who, "");
    return static_cast<int32_t>(lines.size());
}

// Nothing is compiled here; the flag only decides how lines are kept. A rest left by one call is
// not put in front of the next block, so the caller has to do that, as fmt_read does.
std::string LOADFMTLINE(std::string& block, std::string& rest, rt::Array& lines, bool at_end, bool compile) {
    FmtCutter cutter(lines, !compile, rt::Value());
    cutter.feed(block, rest, at_end);
    block.clear();
    const rt::Value& first = lines.get(1);
    return first.is_string() ? std::string(first.as_string()) : std::string();
}
