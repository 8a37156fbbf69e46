// Inside the page set: one line of the report page file as the elements
// write it and read it back. A line is a head of two code letters, a count
// and a comma, then fields each followed by a comma; only a text block's
// text, read by its stored length, may hold commas.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/runtime/symbol.h"
#include "platform/runtime/value.h"

namespace reports {

// Builds one element line (without its leading CR LF).
class PageFileWriter {
public:
    explicit PageFileWriter(const rt::Value& report) : report_(report) { line_.reserve(kLineRoom); }
    // A writer that writes into the room of a line written before (its
    // text is dropped, its room kept).
    PageFileWriter(const rt::Value& report, std::string&& room) : report_(report), line_(std::move(room)) {
        line_.clear();
        if (line_.capacity() < kLineRoom) line_.reserve(kLineRoom);
    }
    const rt::Value& report() const { return report_; }

    void head(std::string_view code, int64_t count);
    void text(std::string_view s);  // as it is, then a comma
    void trimmed(std::string_view s);
    void whole(int64_t n);
    void real(double d);  // two decimals
    void logical(bool b);
    void symbol(const rt::Value& s);
    // A text block's fields up to its bar: the text's length, the type
    // letter, the text, the width (two decimals), the alignment and the
    // font's place, each followed by a comma, and with empty_bar the empty
    // bar's field as well. False, and nothing written, for a text that
    // holds a line end or a width not of whole hundredths (the fields are
    // then written one by one).
    bool cell(std::string_view text, char letter, double width, int64_t align, int64_t index, bool empty_bar = false);
    // Raw text without a comma (a text block's length-counted text).
    void raw(std::string_view s) { line_ += s; }

    std::string& line() { return line_; }

    // The place of a font in the report's font list (AFONTARR), as
    // font_entry gives it: the list is asked of the report once a line and
    // the last place found is kept, as the blocks of a line mostly share
    // their font.
    size_t font_place(const rt::Value& report, rt::Symbol name, const std::string& face);

private:
    static constexpr size_t kLineRoom = 512;  // a row of a dozen cells, taken at once
    rt::Value report_;
    std::string line_;
    rt::Value fonts_of_, fonts_;  // the report asked, and its list
    rt::Symbol font_name_;
    std::string font_face_;
    size_t font_place_ = 0;
    bool font_known_ = false;
};

// The fields of one element line after its head, taken from the front.
// A field the writer always writes and the line lacks, or a field that is
// not of its kind, marks the line damaged: a damaged page is refused as a
// whole rather than drawn with what is left of it.
class PageFileFields {
public:
    explicit PageFileFields(std::string_view rest) : rest_(rest) {}

    bool damaged() const { return damaged_; }
    void damage() { damaged_ = true; }
    std::string_view rest() const { return rest_; }

    std::string_view field();
    // Everything up to the line's final comma (a name that may hold commas).
    std::string_view last_field();
    std::string_view counted(size_t n);  // exactly n characters and one separator
    int64_t whole();
    double real();
    bool logical();
    rt::Value symbol();
    std::string trimmed();

private:
    std::string_view rest_;
    bool damaged_ = false;
};

// Two decimals, trimmed ("12.50").
std::string real_text(double d);
// "ZZPageNoZZ" and the page number in five digits at least.
std::string page_tag(int64_t page);
constexpr std::string_view kPageTagPrefix = "ZZPageNoZZ";

}  // namespace reports
