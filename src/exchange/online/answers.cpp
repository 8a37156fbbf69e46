#include "exchange/online/answers.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <mutex>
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

// Whether the text starts with the number offer_number reads: a sign,
// digits, a point and digits, with a digit at least.
bool leads_with_number(const std::string& t) {
    const auto digit = [&](size_t i) { return i < t.size() && t[i] >= '0' && t[i] <= '9'; };
    size_t i = 0;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
    bool digits = false;
    for (; digit(i); ++i) digits = true;
    if (i < t.size() && t[i] == '.')
        for (++i; digit(i); ++i) digits = true;
    return digits;
}

// A text a date field may hold for no date: blanks, zeros and slashes.
bool empty_date_text(const std::string& t) {
    return t.find_first_not_of(" /0") == std::string::npos;
}

std::string number_fault(const Column& c, const std::string& text) {
    if (!leads_with_number(text)) return "is no number";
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
    std::string shown = text.substr(0, 24);
    if (shown.size() < text.size()) shown += "...";
    return "is " + shown + " and " + c.name + " holds at most " + most;
}

}  // namespace

std::string answer_fault(const AnswerField& f, const std::string& text) {
    for (unsigned char ch : text)
        if (ch < 0x20 || ch == 0x7f) return "holds a control character";
    if (text.empty()) return "";
    // A column no table declares can hold nothing.
    if (f.table && !column_of(f).type) return "has no column " + std::string(f.column().name()) + " to go to";
    switch (f.kind) {
        case AnswerKind::Date:
            if (empty_date_text(text) || !offer_date(text).empty()) return "";
            return "is no date (dd/mm/yyyy)";
        case AnswerKind::Number:
            if (!f.table) return leads_with_number(text) ? "" : "is no number";
            return number_fault(column_of(f), text);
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

}  // namespace exchange_online
