#include "util/linekind.h"

#include <string_view>

#include "util/args.h"

using rt::Value;

namespace linekind_cpp {

struct Kind {
    char letter;
    enum { Any, Stock, Note } on;
    const char* text;
    bool with_series;
};

// The first row whose letter (and line side) matches names the kind.
constexpr Kind kKinds[] = {
    {'C', Kind::Any, "Wh.Inv", false},     {'S', Kind::Any, "Dist.Inv", false}, {'A', Kind::Any, "TInv", false},
    {'K', Kind::Any, "PkSlip", false},     {'I', Kind::Stock, "TrIn", false},   {'P', Kind::Stock, "Purc.Inv", false},
    {'p', Kind::Stock, "P.Challn", false}, {'O', Kind::Any, "TrOut", false},
};
constexpr std::string_view kReturns = "Rcsoaku";
constexpr Kind kLaterKinds[] = {
    {'L', Kind::Any, "Sample", false},    {'B', Kind::Note, "Break", true},      {'E', Kind::Note, "Expiry", true},
    {'P', Kind::Note, "Pricedif", false}, {'M', Kind::Note, "Repl ", true},      {'N', Kind::Note, "Pur.Ret", false},
    {'T', Kind::Note, "Repl.Rcd", false}, {'w', Kind::Any, "Repl.Issue", false},
};

bool matches(const Kind& k, char letter, bool note) {
    if (k.letter != letter) return false;
    return k.on == Kind::Any || (k.on == Kind::Note) == note;
}

}  // namespace linekind_cpp

using namespace linekind_cpp;

std::string GETSR(const Value& letter, const Value& note, const Value& series) {
    const char* fn = "GETSR";
    const std::string_view l = util::text_arg(letter, fn);
    const bool on_note = util::flag_arg(note, false, fn);
    const std::string ser = series.is_nil() ? std::string(" ") : std::string(util::text_arg(series, fn));
    const std::string none(4, ' ');
    if (l.size() != 1) return none;
    const char c = l[0];
    auto kind_text = [&](const Kind& k) { return std::string(k.text) + (k.with_series ? ser : std::string()); };
    for (const Kind& k : kKinds)
        if (matches(k, c, on_note)) return kind_text(k);
    if (kReturns.find(c) != std::string_view::npos) return "Rtn " + ser;
    for (const Kind& k : kLaterKinds)
        if (matches(k, c, on_note)) return kind_text(k);
    return none;
}

bool INCHRSTR(const Value& chars, const Value& text) {
    const std::string_view set = util::text_arg(chars, "INCHRSTR");
    const std::string_view in = util::text_arg(text, "INCHRSTR");
    return set.find_first_of(in) != std::string_view::npos;
}
