// String functions: padding, trimming, case, parts of texts, searching and
// replacing, memo lines, the keyed cipher and the character tests.
#include <algorithm>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#endif

#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/libargs.h"
#include "platform/runtime/library.h"
#include "platform/runtime/stored.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"

namespace rt {

using lib::api_error;
using lib::arg_error;
using lib::check_length;

namespace {

// A length or count of a text function: a negative one is 0 (the empty
// text), one above max an argument error.
size_t length_of(const char* fn, const char* what, int64_t n, int64_t max = lib::kMaxStringBytes) {
    // The sign is tested before the cast, because a negative number turned into size_t would
    // become a huge length.
    if (n < 0) return 0;
    if (n > max) api_error(fn, std::string(what) + " is too large (" + std::to_string(n) + ")");
    return static_cast<size_t>(n);
}

// These tests compare byte ranges and use no locale. Bytes from 128 up are neither letter nor
// digit, whether char is signed or not, so accented letters of a code page are not recognised.
bool is_lower(char c) { return c >= 'a' && c <= 'z'; }
bool is_upper(char c) { return c >= 'A' && c <= 'Z'; }
bool is_alpha(char c) { return is_lower(c) || is_upper(c); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
char to_upper(char c) { return is_lower(c) ? static_cast<char>(c - 32) : c; }
char to_lower(char c) { return is_upper(c) ? static_cast<char>(c + 32) : c; }

// Case changes of the letters A-Z and a-z only (bytes 128-255 are the
// tables' code page and stay as they are), eight bytes at a time: index
// keys such as UPPER(NAME) run this for every record. For each byte the
// high bit of `letters` marks a letter from First to Last.
template <char First, char Last>
struct CaseRange {
    // Multiplying a byte value by kOnes repeats it in all eight bytes of the word, so one 64-bit
    // operation handles eight characters.
    static constexpr uint64_t kOnes = 0x0101010101010101ull;
    static constexpr uint64_t kHigh = 0x80 * kOnes;
    static uint64_t letters(uint64_t x) {
        // With the top bit removed a byte is at most 0x7f, and the additions below cannot carry
        // into the next byte. For 'a' to 'z' the addends are 0x1f and 0x05: 'a' (0x61) gives 0x80
        // in the first sum, 'z' (0x7a) gives only 0x7f in the second, and '{' gives 0x80 there.
        uint64_t low7 = x & (0x7f * kOnes);
        uint64_t from_first = low7 + (0x80 - First) * kOnes;  // high bit: low7 >= First
        uint64_t past_last = low7 + (0x80 - Last - 1) * kOnes;  // high bit: low7 > Last
        // Masking with ~x removes bytes of 128 and more. Without it 0xE1 would pass for 'a', since
        // its low seven bits are 0x61.
        return from_first & ~past_last & ~x & kHigh;
    }
    static bool in(char c) { return c >= First && c <= Last; }
    // memcpy allows a read from an address that is not aligned to eight. Byte order does not
    // matter, as each byte of the word is judged by itself.
    static uint64_t load(const char* p) {
        uint64_t x;
        std::memcpy(&x, p, 8);
        return x;
    }
    // True when s holds a letter of the range. Texts of eight bytes or more
    // end with a word that may overlap the one before.
    static bool any(std::string_view s) {
        const char* p = s.data();
        size_t n = s.size();
        // A text shorter than eight bytes cannot fill a word, and loading one would read past its
        // end.
        if (n < 8) {
            for (size_t i = 0; i < n; ++i)
                if (in(p[i])) return true;
            return false;
        }
        for (size_t i = 0; i + 8 <= n; i += 8)
            if (letters(load(p + i))) return true;
        // The last word always ends at the end of the text. With 13 bytes the loop reads bytes 0
        // to 7 and this line bytes 5 to 12; testing some bytes twice does no harm.
        return letters(load(p + n - 8)) != 0;
    }
    // Copies s to out with the letters of the range switched to the other
    // case (bit 5 flipped).
    static void flip(std::string_view s, char* out) {
        // out needs room for s.size() bytes and must not overlap s. The overlapping step at the
        // end reads the source again, so when converting in place it would flip letters a second
        // time and undo the change.
        const char* p = s.data();
        size_t n = s.size();
        if (n < 8) {
            for (size_t i = 0; i < n; ++i) out[i] = in(p[i]) ? static_cast<char>(p[i] ^ 0x20) : p[i];
            return;
        }
#if defined(__SSE2__) || defined(_M_X64)
        if (n >= 16) {
            // Sixteen bytes at a time: shifted by 128 - First, the letters
            // of the range are the 26 lowest signed bytes.
            const __m128i shift = _mm_set1_epi8(static_cast<char>(128 - First));
            // The comparison is of signed bytes, hence the shift. For 'a' to 'z' the shift is 31
            // and the limit -102: 'a' wraps to -128, 'z' to -103 and '{' to -102, which is already
            // outside.
            const __m128i limit = _mm_set1_epi8(static_cast<char>(-128 + (Last - First) + 1));
            const __m128i bit5 = _mm_set1_epi8(0x20);
            auto block = [&](size_t i) {
                __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
                __m128i in_range = _mm_cmplt_epi8(_mm_add_epi8(x, shift), limit);
                _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_xor_si128(x, _mm_and_si128(in_range, bit5)));
            };
            size_t i = 0;
            for (; i + 16 <= n; i += 16) block(i);
            // The remainder is done as one full block ending at the last byte. With 20 bytes,
            // blocks start at 0 and at 4; bytes 4 to 15 are written twice with the same result
            // because they come from the unchanged source.
            if (i < n) block(n - 16);
            return;
        }
#endif
        auto word = [&](size_t i) {
            uint64_t x = load(p + i);
            // A mark is the bit 0x80 of its byte; two places to the right it is 0x20, the bit in
            // which upper and lower case differ. Only top bits are set in the marks, so the shift
            // stays within each byte.
            x ^= letters(x) >> 2;
            std::memcpy(out + i, &x, 8);
        };
        size_t i = 0;
        for (; i + 8 <= n; i += 8) word(i);
        if (i < n) word(n - 8);
    }
};
using LowerLetters = CaseRange<'a', 'z'>;
using UpperLetters = CaseRange<'A', 'Z'>;

// Where the text goes inside a padded field of n bytes.
struct PadLayout {
    // The three parts add up to the field length n, and copy is never more than the text has.
    // Callers that fill raw memory rely on this sum.
    size_t before, copy, after;
};

enum class Align { Left, Right, Center };

PadLayout pad_layout(size_t len, size_t n, Align how) {
    if (len >= n) return {0, n, 0};  // cut to the first n bytes
    // Center puts the odd byte on the right: a text of 3 in a field of 8 leaves 5 to fill, 2
    // before and 3 after.
    size_t fill = n - len;
    switch (how) {
        case Align::Right: return {fill, len, 0};  // PADL: fill on the left
        case Align::Left: return {0, len, fill};   // PADR
        case Align::Center: return {fill / 2, len, fill - fill / 2};
    }
    return {0, len, fill};
}

// out must have room for the whole layout. The three writes cover it without gaps, so the memory
// may be uninitialized before.
void write_pad(char* out, std::string_view s, PadLayout l, char fill) {
    std::memset(out, fill, l.before);
    // An empty view may have no data at all: nothing is copied from it.
    if (l.copy > 0) std::memcpy(out + l.before, s.data(), l.copy);
    std::memset(out + l.before + l.copy, fill, l.after);
}

std::string pad_string(const char* fn, std::string_view s, int64_t length, char fill, Align how) {
    // The length is checked before the string is allocated. A negative one gives an empty result,
    // one over the maximum an error.
    size_t n = length_of(fn, "the length", length);
    PadLayout l = pad_layout(s.size(), n, how);
    std::string out(n, fill);
    write_pad(out.data(), s, l, fill);
    return out;
}

// The part of s that SUBSTR(s, start, len) selects: from the start-th byte
// (a start of 0 is the first, a negative one counts from the end and stops
// at the first byte), len bytes (0 or more) or as many as there are.
std::string_view substr_view(std::string_view s, int64_t start, int64_t len) {
    // Positions are computed as signed numbers, since a negative start counts back from the end.
    // In "abcdef" a start of -2 gives offset 4 and selects "ef", while -10 would fall before the
    // text and is raised to 0.
    int64_t size = static_cast<int64_t>(s.size());
    int64_t from;
    if (start > 0) from = start - 1;
    else if (start == 0) from = 0;
    else from = std::max<int64_t>(size + start, 0);
    // This covers an empty text too, and leaves size - from positive for the next step.
    if (from >= size) return {};
    // len may be INT64_MAX, meaning the rest of the text. It is compared with what remains and
    // never added to from, which could overflow.
    int64_t n = std::min(len, size - from);
    return s.substr(static_cast<size_t>(from), static_cast<size_t>(n));
}

// The lines of a memo text, one at a time.
class LineBreaker {
public:
    // Only a view is kept, so the text must outlive the object. width and tab must be at least 1,
    // because tab is used as a divisor; the callers make sure of it with check_memo_args.
    LineBreaker(std::string_view text, size_t width, size_t tab, bool wrap)
        : t_(text), width_(width), tab_(tab), wrap_(wrap) {}

    // A text that ends in a line break has no further empty line after it: "ab\n" is one line, and
    // an empty text has none.
    bool done() const { return pos_ >= t_.size(); }

    // The next line, without padding.
    std::string next() {
        // Each way out of this method leaves pos_ further on than before, so a loop running until
        // done() ends. Since tabs are expanded to blanks and other bytes take one column,
        // out.size() is also the current column.
        std::string out;
        size_t p = pos_;
        size_t blank_out = std::string::npos;  // length of out before the last blank
        size_t blank_next = 0;                  // text position after that blank
        while (p < t_.size()) {
            char c = t_[p];
            // Breaks are looked for before the width is tested. With width 3, "abc\ndef" then
            // gives "abc" and "def"; the other order would end the full line first and leave the
            // break to produce an empty one.
            size_t brk = break_length(p);
            if (brk) {
                pos_ = p + brk;
                return out;
            }
            size_t cols = 1;
            // A tab reaches to the next multiple of the tab size: from column 5 with size 4 it
            // takes 4 - 1 = 3 columns, up to 8.
            if (c == '\t') cols = tab_ - out.size() % tab_;
            if (out.size() + cols > width_) {
                // The line is full.
                if (wrap_) {
                    // A blank or tab that falls just past the margin serves as the break and is
                    // dropped, so the next line does not begin with it.
                    if (c == ' ' || c == '\t') {
                        pos_ = p + 1;
                        return out;
                    }
                    // The line goes back to its last blank and the unfinished word moves to the
                    // next one. "ab cde" in width 5 is full at the 'e', is cut to "ab" and
                    // continues with "cde".
                    if (blank_out != std::string::npos) {
                        out.resize(blank_out);
                        pos_ = blank_next;
                        return out;
                    }
                }
                // Reached only without wrapping, since the branch above has already dealt with
                // tabs. The line is filled up with blanks and the rest of the tab is lost, not
                // carried over.
                if (c == '\t') {  // no room for the whole tab
                    out.append(width_ - out.size(), ' ');
                    pos_ = p + 1;
                    return out;
                }
                // A word longer than the width, or a line without wrapping, is cut here; the
                // character that did not fit starts the next line.
                pos_ = p;
                if (out.empty()) {  // cannot happen with width >= 1; guard the loop anyway
                    out += c;
                    pos_ = p + 1;
                }
                return out;
            }
            if (c == ' ' || c == '\t') {
                // Both values are taken before the blank is added, so a line cut here ends without
                // it. A later blank overwrites them, which keeps as much text on the line as fits.
                blank_out = out.size();
                blank_next = p + 1;
            }
            if (c == '\t') out.append(cols, ' ');
            else out += c;
            ++p;
        }
        // The text ran out before the line was full. pos_ now equals the size, and done() becomes
        // true.
        pos_ = p;
        return out;
    }

private:
    // Bytes of a line break starting at p (0: none).
    size_t break_length(size_t p) const {
        // p must lie inside the text. CR followed by LF is a single break of two bytes, otherwise
        // it would count as two lines. The byte 0x8D is a break only with LF behind it and
        // ordinary text when alone.
        char c = t_[p];
        bool lf_next = p + 1 < t_.size() && t_[p + 1] == '\n';
        if (c == '\r') return lf_next ? 2 : 1;
        if (c == '\n') return 1;
        if (c == '\x8d' && lf_next) return 2;
        return 0;
    }

    std::string_view t_;
    size_t width_, tab_;
    bool wrap_;
    size_t pos_ = 0;
};

constexpr int64_t kMaxMemoWidth = 65535;

// Checked before a LineBreaker is built: a tab size of 0 would be a division by zero, and the
// upper limit bounds the length to which each line is padded.
void check_memo_args(const char* fn, int64_t width, int64_t tab) {
    if (width < 1 || width > kMaxMemoWidth) api_error(fn, "the width must be from 1 to 65535 (" + std::to_string(width) + ")");
    if (tab < 1 || tab > kMaxMemoWidth) api_error(fn, "the tab size must be from 1 to 65535 (" + std::to_string(tab) + ")");
}

}  // namespace

// Numbers lose the leading blanks of their default text, so that 5 is padded as "5" and not as a
// ten-character text. Nil gives an empty text, which pads to a field of fill characters. An array
// or another kind raises an argument error naming fn.
std::string pad_text(const Value& v, const char* fn) {
    switch (v.kind()) {
        case Kind::String: return std::string(v.string_value());
        case Kind::Long:
        case Kind::Float: return std::string(ltrim_view(default_number_text(v)));
        case Kind::Date: return dtoc(v.date_value());
        case Kind::Logical: return v.logical_value() ? "T" : "F";
        case Kind::Nil: return {};
        default:
            Error e = Error::arg(fn, {v});
            e.argnum = 1;
            e.argtype = v.kind();
            e.description = std::string("Argument error: ") + fn + ": argument 1 must be a string, number, date or logical, " +
                            kind_name(v.kind()) + " given";
            throw e;
    }
}

std::string padl(std::string_view s, int64_t n, char fill) { return pad_string("PADL", s, n, fill, Align::Right); }
std::string padr(std::string_view s, int64_t n, char fill) { return pad_string("PADR", s, n, fill, Align::Left); }
std::string padc(std::string_view s, int64_t n, char fill) { return pad_string("PADC", s, n, fill, Align::Center); }

std::string alltrim(std::string_view s) { return std::string(trim_view(s)); }

// A value that is not a string gives an empty text here, not an error.
std::string trimmed_string(const Value& v) { return v.is_string() ? alltrim(v.string_value()) : std::string(); }
std::string rtrim(std::string_view s) { return std::string(rtrim_view(s)); }
std::string ltrim(std::string_view s) { return std::string(ltrim_view(s)); }

std::string upper(std::string_view s) {
    // The class names the letters to be changed, not the result: upper flips the lower case
    // letters, and lower flips the upper case ones. The result always has the length of the input.
    std::string r(s.size(), '\0');
    LowerLetters::flip(s, r.data());
    return r;
}

std::string lower(std::string_view s) {
    std::string r(s.size(), '\0');
    UpperLetters::flip(s, r.data());
    return r;
}

std::string proper(std::string_view s) {
    std::string r(s);
    // A word is a run of ASCII letters and digits. Its first character is raised and the others
    // lowered, so "o'NEIL 3RD" becomes "O'Neil 3rd". A byte from 128 up ends the word, and the
    // letter after it is raised again.
    bool in_word = false;
    for (char& c : r) {
        bool word_char = is_alpha(c) || is_digit(c);
        if (word_char) c = in_word ? to_lower(c) : to_upper(c);
        in_word = word_char;
    }
    return r;
}

std::string substr(std::string_view s, int64_t start) { return std::string(substr_view(s, start, INT64_MAX)); }

std::string substr(std::string_view s, int64_t start, int64_t len) {
    // substr_view expects a length of 0 or more, so a negative one is turned into 0 and gives an
    // empty text.
    return std::string(substr_view(s, start, std::max<int64_t>(len, 0)));
}

std::string left(std::string_view s, int64_t n) {
    // n is limited to the range from 0 to the size, so a negative count gives nothing and one too
    // large the whole text.
    return std::string(s.substr(0, static_cast<size_t>(std::clamp<int64_t>(n, 0, static_cast<int64_t>(s.size())))));
}

std::string right(std::string_view s, int64_t n) {
    size_t k = static_cast<size_t>(std::clamp<int64_t>(n, 0, static_cast<int64_t>(s.size())));
    return std::string(s.substr(s.size() - k));
}

std::string space(int64_t n) { return std::string(length_of("SPACE", "the length", n), ' '); }

std::string replicate(std::string_view s, int64_t count) {
    size_t n = length_of("REPLICATE", "the count", count);
    // Dividing the limit avoids a product that could overflow. The line below then passes a length
    // one above the maximum just to raise the usual length error.
    if (!s.empty() && n > static_cast<size_t>(lib::kMaxStringBytes) / s.size())
        check_length("REPLICATE", lib::kMaxStringBytes + 1);
    std::string r;
    r.reserve(s.size() * n);
    for (size_t i = 0; i < n; ++i) r.append(s);
    return r;
}

std::string strtran(std::string_view s, std::string_view search, std::string_view repl, int64_t start, int64_t count) {
    if (start < 1) api_error("STRTRAN", "the first occurrence must be 1 or more (" + std::to_string(start) + ")");
    if (count < -1) api_error("STRTRAN", "the count must not be negative (" + std::to_string(count) + ")");
    // An empty search text would be found at each position without moving forward, so the text is
    // returned unchanged.
    if (search.empty() || count == 0) return std::string(s);
    std::string r;
    // seen counts the matches found, done the ones replaced. With "aaa", search "a", replacement
    // "b", start 2 and count 1, the first match is copied, the second replaced and the loop left;
    // the last "a" is added at the end, giving "aba".
    int64_t seen = 0, done = 0;
    size_t p = 0;
    while (p <= s.size()) {
        size_t f = s.find(search, p);
        if (f == std::string_view::npos) break;
        ++seen;
        r.append(s.substr(p, f - p));
        if (seen >= start && (count < 0 || done < count)) {
            r.append(repl);
            ++done;
        } else {
            r.append(search);
        }
        // The search goes on behind the match in the source, so matches do not overlap and the
        // replacement text is not searched itself.
        p = f + search.size();
        // The length tested is the text built so far plus the unread rest. An oversized result is
        // thus stopped while it grows.
        check_length("STRTRAN", static_cast<int64_t>(r.size() + (s.size() - p)));
        // What it grows to fits in a stored text's run before it is taken.
        stored_reserve(r.size() + (s.size() - p));
        // Once the count is used up, further searching is pointless; the rest is copied in one
        // piece after the loop.
        if (count >= 0 && done >= count) break;
    }
    r.append(s.substr(std::min(p, s.size())));
    return r;
}

std::string stuff(std::string_view s, int64_t start, int64_t del, std::string_view ins) {
    if (del < 0) api_error("STUFF", "the number of bytes to delete must not be negative (" + std::to_string(del) + ")");
    int64_t size = static_cast<int64_t>(s.size());
    // The start is brought into 1 to size + 1, so a start past the end appends and one below 1
    // inserts at the front. With "abcdef", start 3, 2 bytes to delete and "X" to insert, from is 2
    // and the result "abXef".
    int64_t from = std::clamp<int64_t>(start, 1, size + 1) - 1;
    // No more is deleted than there is after the start, which keeps from + cut within the text.
    int64_t cut = std::min(del, size - from);
    check_length("STUFF", size - cut + static_cast<int64_t>(ins.size()));
    std::string r(s.substr(0, static_cast<size_t>(from)));
    r.append(ins);
    r.append(s.substr(static_cast<size_t>(from + cut)));
    return r;
}

int64_t at(std::string_view search, std::string_view s) {
    // An empty search text counts as not found. Positions are 1-based, which leaves 0 free to mean
    // that.
    if (search.empty()) return 0;
    size_t f = s.find(search);
    return f == std::string_view::npos ? 0 : static_cast<int64_t>(f) + 1;
}

int64_t rat(std::string_view search, std::string_view s) {
    if (search.empty()) return 0;
    size_t f = s.rfind(search);
    return f == std::string_view::npos ? 0 : static_cast<int64_t>(f) + 1;
}

std::string memoline(std::string_view text, int64_t width, int64_t line, int64_t tab_size, bool wrap) {
    check_memo_args("MEMOLINE", width, tab_size);
    // A line number below 1 is no error but gives an empty text, like a number past the last line.
    // A line that exists is padded to the full width, so an empty result can be told from a blank
    // line.
    if (line < 1) return {};
    LineBreaker lb(text, static_cast<size_t>(width), static_cast<size_t>(tab_size), wrap);
    // The lines have to be broken from the start of the text up to the one wanted, so reading a
    // whole memo by rising line numbers repeats the work. memolines and each_memoline do it in one
    // pass.
    for (int64_t k = 1; !lb.done(); ++k) {
        std::string l = lb.next();
        if (k == line) {
            l.resize(static_cast<size_t>(width), ' ');
            return l;
        }
    }
    return {};
}

std::vector<std::string> memolines(std::string_view text, int64_t width, int64_t count, int64_t tab_size, bool wrap) {
    check_memo_args("MEMOLINE", width, tab_size);
    std::vector<std::string> lines;
    if (count < 1) return lines;
    lines.reserve(static_cast<size_t>(std::min<int64_t>(count, 64)));
    LineBreaker lb(text, static_cast<size_t>(width), static_cast<size_t>(tab_size), wrap);
    for (int64_t k = 1; k <= count && !lb.done(); ++k) {
        lines.push_back(lb.next());
        lines.back().resize(static_cast<size_t>(width), ' ');
    }
    // The result has exactly count entries. Those past the end of the text are empty and not
    // padded, just as memoline gives for such numbers.
    lines.resize(static_cast<size_t>(count));
    return lines;
}

void each_memoline(std::string_view text, int64_t width, const std::function<void(int64_t, std::string&)>& line,
                   int64_t tab_size, bool wrap) {
    check_memo_args("MEMOLINE", width, tab_size);
    LineBreaker lb(text, static_cast<size_t>(width), static_cast<size_t>(tab_size), wrap);
    StoredLoop loop;
    for (int64_t k = 1; !lb.done(); ++k, loop.step()) {
        // The line is a fresh string in each round, so the callback may change it or move from it
        // without affecting the next one. Numbers start at 1.
        std::string l = lb.next();
        l.resize(static_cast<size_t>(width), ' ');
        line(k, l);
    }
}

int64_t mlcount(std::string_view text, int64_t width, int64_t tab_size, bool wrap) {
    check_memo_args("MLCOUNT", width, tab_size);
    // Counting breaks the lines in the same way as memoline, so with equal width, tab size and
    // wrap the count is the number of the last line that memoline finds.
    LineBreaker lb(text, static_cast<size_t>(width), static_cast<size_t>(tab_size), wrap);
    int64_t n = 0;
    for (; !lb.done(); ++n) lb.next();
    return n;
}

// The same call with the same key turns the result back into the text. Length is kept, and bytes
// below 0x21 as well as 0x7f stay as they are.
std::string crypt_text(std::string_view text, std::string_view key) {
    std::string r(text);
    if (key.empty()) return r;
    // Key stream: a linear congruential sequence seeded from the key's bytes.
    uint32_t h = 2166136261u;
    // The cast keeps key bytes from 128 up positive. Where char is signed they would otherwise be
    // sign-extended, and the result would differ between platforms.
    for (char c : key) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    uint32_t state = h;
    for (size_t i = 0; i < r.size(); ++i) {
        // The state moves on for each byte, including those left unchanged. Position i therefore
        // meets the same k in both directions, whatever the bytes before it are.
        state = state * 1664525u + 1013904223u;
        unsigned k = (state >> 16) ^ static_cast<unsigned char>(key[i % key.size()]);
        unsigned c = static_cast<unsigned char>(r[i]);
        // c -> k - c within its range is its own inverse.
        if (c >= 0x21 && c <= 0x7e) {
            unsigned x = c - 0x21;
            // The result stays within the 94 characters of its range, so the second pass takes the
            // same branch. With k % 94 = 10 and x = 3 the new offset is (10 + 94 - 3) % 94 = 7,
            // and 7 leads back to 3. Adding 94 keeps the unsigned subtraction from going below
            // zero.
            r[i] = static_cast<char>(0x21 + (k % 94 + 94 - x) % 94);
        } else if (c >= 0x80) {
            unsigned x = c - 0x80;
            // The same step over the 128 byte values from 0x80 up, which likewise stay in their
            // own range.
            r[i] = static_cast<char>(0x80 + (k % 128 + 128 - x) % 128);
        }
    }
    return r;
}

// ---- Functions callable by name ---------------------------------------------

namespace {

using namespace rt::lib;

Value pad_fn(const char* fn, Args a, Align how) {
    int64_t n = need_length(fn, a, 1);
    char fill = opt_fill(fn, a, 2);
    // Holds the converted text of a number, date or logical while s points into it, so it must
    // live until write_pad is done.
    std::string text;
    std::string_view s;
    if (a[0].is_string()) {
        s = a[0].string_value();
    } else {
        text = pad_text(a[0], fn);
        s = text;
    }
    PadLayout l = pad_layout(s.size(), static_cast<size_t>(n), how);
    // A string that already has the wanted length is returned as it is. A converted value has to
    // take the long way, since the result must be a string.
    if (l.before == 0 && l.after == 0 && l.copy == s.size() && a[0].is_string()) return a[0];
    char* out;
    // The buffer comes without contents, and write_pad has to set each of its n bytes. It does,
    // because the layout was computed for that same n.
    Value r = Value::uninitialized(static_cast<size_t>(n), &out);
    write_pad(out, s, l, fill);
    return r;
}

Value fn_padl(Args a) { return pad_fn("PADL", a, Align::Right); }
Value fn_padr(Args a) { return pad_fn("PADR", a, Align::Left); }
Value fn_padc(Args a) { return pad_fn("PADC", a, Align::Center); }

// The argument itself when trimming leaves it whole (no copy).
Value trimmed(const Value& arg, std::string_view t) {
    // t is a part of the argument's own text, so equal lengths mean that nothing was trimmed.
    return t.size() == arg.string_value().size() ? arg : Value(t);
}

Value fn_alltrim(Args a) { return trimmed(a[0], trim_view(need_string("ALLTRIM", a, 0))); }
Value fn_trim(Args a) { return trimmed(a[0], rtrim_view(need_string("TRIM", a, 0))); }
Value fn_rtrim(Args a) { return trimmed(a[0], rtrim_view(need_string("RTRIM", a, 0))); }
Value fn_ltrim(Args a) { return trimmed(a[0], ltrim_view(need_string("LTRIM", a, 0))); }

template <class Letters>
Value flipped(std::string_view s) {
    // out must be filled before r is used. Letters::flip writes exactly s.size() bytes to it.
    char* out;
    Value r = Value::uninitialized(s.size(), &out);
    Letters::flip(s, out);
    return r;
}

// The argument itself when no letter changes (no copy).
template <class Letters>
Value case_fn(const char* fn, Args a) {
    std::string_view s = need_string(fn, a, 0);
    if (!Letters::any(s)) return a[0];
    return flipped<Letters>(s);
}

Value fn_upper(Args a) { return case_fn<LowerLetters>("UPPER", a); }
Value fn_lower(Args a) { return case_fn<UpperLetters>("LOWER", a); }

Value fn_proper(Args a) { return Value(proper(need_string("PROPER", a, 0))); }

Value fn_substr(Args a) {
    std::string_view s = need_string("SUBSTR", a, 0);
    int64_t start = need_int("SUBSTR", a, 1);
    // A nil length means the rest of the text; substr_view accepts INT64_MAX for that.
    int64_t len = a[2].is_nil() ? INT64_MAX : need_length("SUBSTR", a, 2, INT64_MAX);
    return Value(substr_view(s, start, len));
}

Value fn_left(Args a) {
    std::string_view s = need_string("LEFT", a, 0);
    int64_t n = need_length("LEFT", a, 1, INT64_MAX);
    // When the count covers the whole text, the argument itself is returned.
    if (n >= static_cast<int64_t>(s.size())) return a[0];
    return Value(s.substr(0, static_cast<size_t>(n)));
}

Value fn_right(Args a) {
    std::string_view s = need_string("RIGHT", a, 0);
    int64_t n = need_length("RIGHT", a, 1, INT64_MAX);
    if (n >= static_cast<int64_t>(s.size())) return a[0];
    return Value(s.substr(s.size() - static_cast<size_t>(n)));
}

Value fn_len(Args a) {
    const Value& v = a[0];
    // A string counts in bytes, an array in elements. For other kinds arg_error has to throw, as
    // no value is returned after it.
    if (v.is_string()) return Value(static_cast<int64_t>(v.string_value().size()));
    if (v.is_array()) return Value(static_cast<int64_t>(v.array_value().size()));
    arg_error("LEN", a, 1, "must be a string or an array, " + kind_of(v) + " given");
}

Value fn_space(Args a) { return Value::filled(static_cast<size_t>(need_length("SPACE", a, 0)), ' '); }

Value fn_replicate(Args a) {
    std::string_view s = need_string("REPLICATE", a, 0);
    int64_t n = need_length("REPLICATE", a, 1);
    // The product is tested by division, so it cannot overflow. The copies are then written
    // straight into the result's own buffer, with out moving on by one text length each time.
    if (!s.empty() && n > kMaxStringBytes / static_cast<int64_t>(s.size())) check_length("REPLICATE", kMaxStringBytes + 1);
    char* out;
    Value r = Value::uninitialized(s.size() * static_cast<size_t>(n), &out);
    for (int64_t i = 0; i < n; ++i, out += s.size()) std::memcpy(out, s.data(), s.size());
    return r;
}

Value fn_strtran(Args a) {
    std::string_view s = need_string("STRTRAN", a, 0);
    std::string_view search = need_string("STRTRAN", a, 1);
    // A nil replacement is an empty text, so the matches are removed.
    std::string_view repl = a[2].is_nil() ? std::string_view() : need_string("STRTRAN", a, 2);
    int64_t start = opt_int("STRTRAN", a, 3, 1);
    // Tested here although strtran does so too, because this error can name the fourth argument.
    if (start < 1) arg_error("STRTRAN", a, 4, "must be 1 or more (" + std::to_string(start) + ")");
    // strtran takes -1 to mean no limit, and only a nil count is turned into that.
    int64_t count = a[4].is_nil() ? -1 : need_count("STRTRAN", a, 4, INT64_MAX);
    return Value(strtran(s, search, repl, start, count));
}

Value fn_stuff(Args a) {
    std::string_view s = need_string("STUFF", a, 0);
    // The start needs no range check of its own, as stuff moves it into the text.
    int64_t start = need_int("STUFF", a, 1);
    int64_t del = need_count("STUFF", a, 2, INT64_MAX);
    std::string_view ins = a[3].is_nil() ? std::string_view() : need_string("STUFF", a, 3);
    return Value(stuff(s, start, del, ins));
}

Value fn_at(Args a) { return Value(at(need_string("AT", a, 0), need_string("AT", a, 1))); }
Value fn_rat(Args a) { return Value(rat(need_string("RAT", a, 0), need_string("RAT", a, 1))); }

Value fn_chr(Args a) {
    int64_t n = need_int("CHR", a, 0);
    if (n < 0 || n > 255) arg_error("CHR", a, 1, "must be a byte code from 0 to 255 (" + std::to_string(n) + ")");
    // The code goes through unsigned char first, so that 128 to 255 keep their bit pattern where
    // char is signed.
    return Value(static_cast<char>(static_cast<unsigned char>(n)));
}

Value fn_asc(Args a) {
    std::string_view s = need_string("ASC", a, 0);
    // The cast gives 128 to 255 for high bytes instead of negative numbers. An empty text gives 0,
    // the same as a zero byte.
    return Value(s.empty() ? 0 : static_cast<int>(static_cast<unsigned char>(s[0])));
}

Value fn_memoline(Args a) {
    std::string_view s = need_string("MEMOLINE", a, 0);
    int64_t width = opt_int("MEMOLINE", a, 1, 79);
    int64_t line = opt_int("MEMOLINE", a, 2, 1);
    int64_t tab = opt_int("MEMOLINE", a, 3, 4);
    bool wrap = opt_logical("MEMOLINE", a, 4, true);
    // memoline repeats both range checks for C++ callers. Made here, they report which argument of
    // the call was wrong.
    if (width < 1 || width > kMaxMemoWidth) arg_error("MEMOLINE", a, 2, "must be from 1 to 65535");
    if (tab < 1 || tab > kMaxMemoWidth) arg_error("MEMOLINE", a, 4, "must be from 1 to 65535");
    return Value(memoline(s, width, line, tab, wrap));
}

Value fn_mlcount(Args a) {
    std::string_view s = need_string("MLCOUNT", a, 0);
    // The defaults of 79 columns, tab size 4 and wrapping must stay equal to those of MEMOLINE.
    // Otherwise a loop from 1 to MLCOUNT would miss lines or run past the last one.
    int64_t width = opt_int("MLCOUNT", a, 1, 79);
    int64_t tab = opt_int("MLCOUNT", a, 2, 4);
    bool wrap = opt_logical("MLCOUNT", a, 3, true);
    if (width < 1 || width > kMaxMemoWidth) arg_error("MLCOUNT", a, 2, "must be from 1 to 65535");
    if (tab < 1 || tab > kMaxMemoWidth) arg_error("MLCOUNT", a, 3, "must be from 1 to 65535");
    return Value(mlcount(s, width, tab, wrap));
}

Value fn_crypt(Args a) { return Value(crypt_text(need_string("CRYPT", a, 0), need_string("CRYPT", a, 1))); }

template <bool (*Test)(char)>
Value first_char_test(const char* fn, Args a) {
    // Only the first byte is tested, and the order matters: an empty text gives false before s[0]
    // is read.
    std::string_view s = need_string(fn, a, 0);
    return Value(!s.empty() && Test(s[0]));
}

Value fn_isalpha(Args a) { return first_char_test<is_alpha>("ISALPHA", a); }
Value fn_isdigit(Args a) { return first_char_test<is_digit>("ISDIGIT", a); }
Value fn_isupper(Args a) { return first_char_test<is_upper>("ISUPPER", a); }
Value fn_islower(Args a) { return first_char_test<is_lower>("ISLOWER", a); }

}  // namespace

namespace lib {

// The two numbers are the least and the greatest count of arguments and must match the indexes
// read above. STRTRAN, for one, needs the text and the search text and can take three more, up to
// a[4].
void register_strings() {
    register_function("PADL", fn_padl, 2, 3);
    register_function("PADR", fn_padr, 2, 3);
    register_function("PADC", fn_padc, 2, 3);
    register_function("ALLTRIM", fn_alltrim, 1, 1);
    register_function("TRIM", fn_trim, 1, 1);
    register_function("RTRIM", fn_rtrim, 1, 1);
    register_function("LTRIM", fn_ltrim, 1, 1);
    register_function("UPPER", fn_upper, 1, 1);
    register_function("LOWER", fn_lower, 1, 1);
    register_function("PROPER", fn_proper, 1, 1);
    register_function("SUBSTR", fn_substr, 2, 3);
    register_function("LEFT", fn_left, 2, 2);
    register_function("RIGHT", fn_right, 2, 2);
    register_function("LEN", fn_len, 1, 1);
    register_function("SPACE", fn_space, 1, 1);
    register_function("REPLICATE", fn_replicate, 2, 2);
    register_function("STRTRAN", fn_strtran, 2, 5);
    register_function("STUFF", fn_stuff, 4, 4);
    register_function("AT", fn_at, 2, 2);
    register_function("RAT", fn_rat, 2, 2);
    register_function("CHR", fn_chr, 1, 1);
    register_function("ASC", fn_asc, 1, 1);
    register_function("MEMOLINE", fn_memoline, 1, 5);
    register_function("MLCOUNT", fn_mlcount, 1, 4);
    register_function("CRYPT", fn_crypt, 2, 2);
    register_function("ISALPHA", fn_isalpha, 1, 1);
    register_function("ISDIGIT", fn_isdigit, 1, 1);
    register_function("ISUPPER", fn_isupper, 1, 1);
    register_function("ISLOWER", fn_islower, 1, 1);
}

}  // namespace lib

}  // namespace rt
