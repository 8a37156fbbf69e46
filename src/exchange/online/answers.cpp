#include "exchange/online/answers.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>
#include <mutex>
#include <string_view>
#include <utility>

#include "core/tabledecl.h"
#include "exchange/online/orders.h"
#include "platform/dbf/classes.h"
#include "platform/runtime/text.h"

namespace exchange_online {

namespace {

// A column as its table declares it.
struct Column {
    std::string name;
    char type = 0;  // 0: no such column
    int width = 0, decimals = 0;
};

Column declared_column(rt::Symbol table, rt::Symbol field) {
    Column c;
    const core::TableDecl* decl = core::declaration_of(table);
    if (!decl) return c;
    for (const core::FieldDecl& f : decl->fields) {
        if (rt::Symbol(f.symbol) != field) continue;
        const rt::Value spec = core::make_field_spec(f.spec);
        const auto* s = spec.is_object() ? dynamic_cast<const FIELDSPEC*>(spec.object_value()) : nullptr;
        if (!s || s->valtype().empty()) return c;
        c.name = f.symbol;
        c.type = s->valtype()[0];
        c.width = s->length();
        c.decimals = s->decimals();
        return c;
    }
    return c;
}

// The columns looked up so far (each answer reads the same few).
const Column& column_of(const AnswerField& f) {
    static std::mutex lock;
    static std::map<std::pair<rt::NameConstant, rt::NameConstant>, Column> known;
    const std::lock_guard<std::mutex> hold(lock);
    const auto key = std::make_pair(f.table, f.column);
    auto it = known.find(key);
    if (it != known.end()) return it->second;
    // Kept once its table class has declared it (the program's start).
    static const Column none;
    Column c = declared_column(f.table(), f.column());
    if (!c.type) return none;
    return known.emplace(key, std::move(c)).first->second;
}

// A text a date field may hold for no date: blanks, zeros and slashes.
bool empty_date_text(const std::string& t) {
    return t.find_first_not_of(" /0") == std::string::npos;
}

// The field's text as a message shows it: cut to 24 characters.
std::string shown_text(const std::string& text) {
    std::string shown = text.substr(0, 24);
    if (shown.size() < text.size()) shown += "...";
    return shown;
}

// A number's text is read whole: a number that begins it, and no exponent
// cut short ("4.55e" would be read as 4.55).
bool number_read_whole(const std::string& text) {
    bool cut = false;
    return number_length(text, &cut) > 0 && !cut;
}

std::string number_fault(const Column& c, const std::string& text) {
    if (!number_read_whole(text)) return "is no number";
    const double v = offer_number(text);
    // The column's text of the number, as the table writes it: the width
    // holds the sign, the digits, the point and the decimals.
    const double rounded = std::isfinite(v) ? rt::round_half_away(v, c.decimals) : v;
    char buf[64];
    const int n = std::isfinite(rounded) && std::fabs(rounded) < 1e30
                      ? std::snprintf(buf, sizeof buf, "%.*f", c.decimals, rounded)
                      : static_cast<int>(sizeof buf);
    if (n <= c.width) return "";
    std::string most(static_cast<size_t>(c.width - (c.decimals > 0 ? c.decimals + 1 : 0)), '9');
    if (c.decimals > 0) most += "." + std::string(static_cast<size_t>(c.decimals), '9');
    return "is " + shown_text(text) + " and " + c.name + " holds at most " + most;
}

// What the rules of the field say of a number that fits its column.
std::string rule_fault(const AnswerField& f, const std::string& text) {
    const double v = offer_number(text);
    if ((f.rules & (kNotNegative | kPercentage)) && v < 0) return "is " + shown_text(text) + " and cannot be below 0";
    if ((f.rules & kPercentage) && v > 100) return "is " + shown_text(text) + " and a percentage is at most 100";
    return "";
}

std::string two_digits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

std::string dmy_text(const OfferDate& d) {
    std::string year = std::to_string(d.year);
    return two_digits(d.day) + "/" + two_digits(d.month) + "/" +
           std::string(year.size() < 4 ? 4 - year.size() : 0, '0') + year;
}

}  // namespace

bool date_in_answer_range(const OfferDate& d) {
    return d.empty() || (d.year >= kFirstAnswerYear && d.year <= kLastAnswerYear);
}

std::string answer_date_text(const OfferDate& d) { return dmy_text(d); }

std::string answer_fault(const AnswerField& f, const std::string& text) {
    for (unsigned char ch : text)
        if (ch < 0x20 || ch == 0x7f) return "holds a control character";
    if (text.empty()) return (f.rules & kKey) ? "is empty" : "";
    // A column no table declares can hold nothing.
    if (f.table && !column_of(f).type) return "has no column " + std::string(f.column().name()) + " to go to";
    switch (f.kind) {
        case AnswerKind::Date: {
            if (empty_date_text(text)) return "";
            const OfferDate d = offer_date(text);
            if (d.empty()) return "is no date (dd/mm/yyyy)";
            if (date_in_answer_range(d)) return "";
            return "is " + dmy_text(d) + ", outside the dates " + dmy_text({1, 1, kFirstAnswerYear}) + " to " +
                   dmy_text({31, 12, kLastAnswerYear});
        }
        case AnswerKind::Number: {
            std::string why =
                f.table ? number_fault(column_of(f), text) : (number_read_whole(text) ? "" : "is no number");
            return why.empty() ? rule_fault(f, text) : why;
        }
        case AnswerKind::Text: break;
    }
    if (!f.table) return "";
    const Column& c = column_of(f);
    if (text.size() <= static_cast<size_t>(c.width)) return "";
    return "holds " + std::to_string(text.size()) + " characters, more than the " + std::to_string(c.width) +
           " of " + c.name;
}

std::string refused_answer(const std::string& operation, size_t line, const std::string& what) {
    return operation + ": the online service's answer was refused, nothing of it was taken: line " +
           std::to_string(line) + " " + what;
}

std::string refused_field(const std::string& operation, size_t line, const AnswerField& field,
                          const std::string& fault) {
    return refused_answer(operation, line,
                          "field " + std::to_string(field.number) + " (" + field.what + ") " + fault);
}

std::string refused_shape(const std::string& operation, size_t line, size_t held, size_t fields) {
    return refused_answer(operation, line,
                          "holds " + std::to_string(held) + " fields, not " + std::to_string(fields));
}

std::string refused_body(const std::string& operation, const std::string& why) {
    return operation + ": the online service's answer was refused, nothing of it was taken: " + why;
}

namespace {

std::string lowered(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool blank_byte(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The body from its first character that is no blank (a byte order mark
// passed over as well).
std::string_view lead_of(const std::string& text) {
    std::string_view v(text);
    if (v.rfind("\xEF\xBB\xBF", 0) == 0) v.remove_prefix(3);
    while (!v.empty() && blank_byte(v.front())) v.remove_prefix(1);
    return v;
}

// The first characters of the body, where a page shows what it is.
constexpr size_t kLookedAt = 4096;

bool is_page(const std::string& text) {
    const std::string_view lead = lead_of(text);
    if (!lead.empty() && lead.front() == '<') return true;
    const std::string head = lowered(std::string(lead.substr(0, kLookedAt)));
    return head.find("<html") != std::string::npos || head.find("<!doctype") != std::string::npos;
}

// The body begins with the word "error" ("ERROR: Invalid user or
// password", "Error 17").
bool is_error_text(const std::string& text) {
    const std::string_view lead = lead_of(text);
    if (lowered(std::string(lead.substr(0, 5))) != "error") return false;
    return lead.size() == 5 || !std::isalnum(static_cast<unsigned char>(lead[5]));
}

// A reference id's characters (a control character is left to the check
// of its field, which names it).
bool is_code(std::string_view line) {
    for (unsigned char c : line)
        if (!std::isalnum(c) && c != '-' && c != '_' && c != '.' && c != '/' && c >= 0x20 && c != 0x7f) return false;
    return true;
}

std::string_view trimmed_view(std::string_view v) {
    while (!v.empty() && blank_byte(v.front())) v.remove_prefix(1);
    while (!v.empty() && blank_byte(v.back())) v.remove_suffix(1);
    return v;
}

std::string quoted_said(const std::string& text, const std::string& secret) {
    return "\"" + said_by_service(text, secret) + "\"";
}

}  // namespace

std::string body_fault(const AnswerBody& body, const std::string& text, const std::string& secret) {
    if (lead_of(text).empty())
        return body.form == BodyForm::LinesOrNone || body.form == BodyForm::Unread ? "" : "it was empty";
    if (is_page(text)) return "it is a web page: " + quoted_said(text, secret);
    const std::string no = "it is no " + std::string(body.what) + ": " + quoted_said(text, secret);
    switch (body.form) {
        case BodyForm::Unread:
            return is_error_text(text) ? "it is an error: " + quoted_said(text, secret) : "";
        case BodyForm::Code: {
            if (is_error_text(text)) return no;
            const std::string_view all = trimmed_view(text);
            if (all.find('\n') != std::string_view::npos) return no;  // more than one line
            return is_code(all) ? "" : no;
        }
        case BodyForm::Lines:
        case BodyForm::LinesOrNone:
            return text.find('|') == std::string::npos ? no : "";
    }
    return "";
}

std::string said_by_service(const std::string& text, const std::string& secret) {
    std::string source(lead_of(text).substr(0, kLookedAt));
    // A service that repeats the password sent is not repeated.
    if (!secret.empty())
        for (size_t at = source.find(secret); at != std::string::npos; at = source.find(secret, at + 5))
            source.replace(at, secret.size(), "*****");
    if (is_page(text)) {
        // A page says what it is in its title, or else in its text.
        const std::string low = lowered(source);
        const size_t title = low.find("<title");
        const size_t open = title == std::string::npos ? title : low.find('>', title);
        const size_t close = open == std::string::npos ? open : low.find("</title", open);
        if (close != std::string::npos &&
            !trimmed_view(std::string_view(source).substr(open + 1, close - open - 1)).empty()) {
            source = source.substr(open + 1, close - open - 1);
        } else {
            std::string words;
            bool in_tag = false;
            for (char c : source) {
                if (c == '<') in_tag = true;
                if (!in_tag) words += c;
                if (c == '>') {
                    in_tag = false;
                    words += ' ';
                }
            }
            source = words;
        }
    }
    std::string out;
    for (size_t i = 0; i < source.size(); ++i) {
        const auto c = static_cast<unsigned char>(source[i]);
        // The control characters of both ranges (C1 written in UTF-8 as
        // C2 80 to C2 9F) become blanks.
        const bool c1 = c == 0xC2 && i + 1 < source.size() && static_cast<unsigned char>(source[i + 1]) >= 0x80 &&
                        static_cast<unsigned char>(source[i + 1]) <= 0x9F;
        if (c < 0x20 || c == 0x7f || c == ' ' || c1) {
            if (!out.empty() && out.back() != ' ') out += ' ';
            if (c1) ++i;
            continue;
        }
        out += static_cast<char>(c);
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    constexpr size_t kShown = 60;
    if (out.size() <= kShown) return out;
    size_t cut = kShown;
    // Not inside a character of several bytes.
    while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80) --cut;
    return out.substr(0, cut) + "...";
}

}  // namespace exchange_online
