#include "formats/store/splitting.h"

#include "platform/runtime/strfuncs.h"

namespace formats {

namespace splitting_cpp {

constexpr std::string_view kOpening = "({['\"";
constexpr std::string_view kClosing = ")}]'\"";

bool name_char(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

bool quote(char c) { return c == '\'' || c == '"'; }

char partner(char open) { return kClosing[kOpening.find(open)]; }

bool blank(std::string_view s) { return rt::alltrim(s).empty(); }

}  // namespace splitting_cpp

size_t MYAT(std::string_view text, std::string_view set, std::string& found) {
    found.clear();
    for (size_t i = 0; i < text.size(); ++i)
        if (set.find(text[i]) != std::string_view::npos) {
            found.assign(1, text[i]);
            return i + 1;
        }
    return 0;
}

std::string MYFUNNAME(std::string_view text, std::string& before, std::string& delimiter) {
    before.clear();
    delimiter.clear();
    size_t end = text.size();
    while (end > 0 && splitting_cpp::name_char(text[end - 1])) --end;
    if (end > 0) {
        delimiter.assign(1, text[end - 1]);
        before.assign(text.substr(0, end));
    }
    return std::string(text.substr(end));
}

std::string MYLOADONEEXP(std::string& prefix, std::string& text, std::string& group, bool whole, std::string& separator,
                         std::string& opening, std::string& closing) {
    using namespace splitting_cpp;
    std::string open;
    const size_t p = MYAT(text, kOpening, open);
    const size_t comma = text.find(',');
    const size_t c = comma == std::string::npos ? 0 : comma + 1;
    std::string result;
    group = open;
    opening = open;

    if (p > 0 && (c == 0 || p < c)) {
        char cur_open = open[0];
        char cur_close = partner(cur_open);
        int depth = 1;
        prefix = text.substr(0, p - 1);
        text.erase(0, p);
        for (;;) {
            if (!text.empty()) {
                const char ch = text[0];
                if (ch == cur_open && quote(ch)) {
                    depth = depth > 0 ? depth - 1 : depth + 1;
                } else if (ch == cur_close) {
                    // A closing character past the balance does not count.
                    if (depth > 0) --depth;
                } else if (ch == cur_open) {
                    ++depth;
                }
                result += ch;
                text.erase(0, 1);
            }
            if (depth == 0 && !text.empty() && kOpening.find(text[0]) != std::string_view::npos) {
                // A group right after a balanced one belongs to the same part.
                cur_open = text[0];
                cur_close = partner(cur_open);
                depth = 1;
                result += cur_open;
                text.erase(0, 1);
            }
            if (depth == 0 && (whole || (!text.empty() && text[0] == ','))) break;
            if (blank(text)) break;
        }
        closing.assign(1, cur_close);
        group += result;
        if (!result.empty()) result.pop_back();
        if (whole) {
            separator.clear();
        } else {
            const std::string trimmed = rt::alltrim(text);
            separator = trimmed.empty() ? std::string() : trimmed.substr(0, 1);
        }
        const std::string trimmed = rt::alltrim(text);
        if (!trimmed.empty() && trimmed[0] == ',') text = trimmed.substr(1);
        return result;
    }
    if (c > 0) {
        result = text.substr(0, c - 1);
        group = result;
        text.erase(0, c);
        prefix.clear();
        separator = ",";
        return result;
    }
    result = text;
    group = text;
    text.clear();
    prefix.clear();
    separator.clear();
    return result;
}

}  // namespace formats
