#include "trade/taxcodes.h"

#include <cctype>

#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "core/tableof.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "tables/common/taxtype.names.h"
#include "tables/kit/values.h"
#include "util/context.h"
#include "util/words.h"

using rt::Value;

namespace taxcodes_cpp {

// Each pair becomes a two-element row with the caption at position 1 and the value at position 2.
rt::Array rows(std::initializer_list<std::pair<std::string, std::string>> list) {
    rt::Array a;
    for (const auto& [caption, value] : list) {
        rt::Array row;
        row.add(Value(caption));
        row.add(Value(value));
        a.add(Value(row));
    }
    return a;
}

// The picture keeps a fixed width, so 4 gives " 4.00%" and 12.5 gives "12.50%".
std::string rate_caption(rt::Symbol setting) {
    return TRAN(core::setting(GOGLOBALCONST, setting, Value(0)), Value("99.99")) + "%";
}

// Gives 80 codes: 25 within a state, 25 between states with a rate digit and 30 with a form
// letter. With a slash after each code, three characters without a slash can match only a whole
// code, which standard_code_of relies on when it searches the list.
std::string codes(const char* within, const char* between) {
    std::string out;
    for (const char* t : {"V", "M", "R", "C", "T"})
        for (char d = '0'; d <= '4'; ++d) out += std::string(within) + t + d + "/";
    for (char r = '0'; r <= '4'; ++r)
        for (char d = '0'; d <= '4'; ++d) out += std::string(between) + r + d + "/";
    for (const char* f : {"W", "E", "F", "A", "B", "T"})
        for (char d = '0'; d <= '4'; ++d) out += std::string(between) + f + d + "/";
    return out;
}

// The size test matters: find() reports an empty string as found at position 0, so a missing
// character would otherwise pass as a member of the set.
bool one_of(const std::string& c, const char* set) {
    return c.size() == 1 && std::string(set).find(c) != std::string::npos;
}

std::string upper(std::string s) {
    // toupper is undefined for negative values, which a plain char above 127 may be, hence the
    // cast to unsigned char first.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace taxcodes_cpp

namespace trade {

rt::Array FILLFORMTYPEARRAY(bool between_states) {
    if (between_states)
        return taxcodes_cpp::rows({{"C Form", "C"},
                                   {"Without C Form", "W"},
                                   {"Export Sales(5)", "E"},
                                   {"F Form(No use)", "F"},
                                   {"A:3(a) CST Act", "A"},
                                   {"B:3(b) CST Act", "B"},
                                   {"Stock Transfer", "T"}});
    return taxcodes_cpp::rows({{"VAT", "V"},
                               {"MRP", "M"},
                               {"Remb. On MRP", "R"},
                               {"COMPOSITION", "C"},
                               {"Transfer", "T"},
                               {"Sales Tax", "S"}});
}

// The digits are those GETTAXRATE gives within a state, so they do not rise with the rate: 4% is
// 1, 12.5% is 2 and 1% is 3.
rt::Array FILLTAXRATEWITHINSTATE() {
    using taxcodes_cpp::rate_caption;
    return taxcodes_cpp::rows({{"Vat0  0%", "0"},
                               {"Vat1   " + rate_caption(names::GLOBALCONSTCLASS::Msg::TAXRATE4()), "1"},
                               {"Vat2  " + rate_caption(names::GLOBALCONSTCLASS::Msg::TAXRATE12()), "2"},
                               {"Vat3  " + rate_caption(names::GLOBALCONSTCLASS::Msg::TAXRATE1()), "3"},
                               {"Vat4  OTHER", "4"}});
}

// Only the form "C" carries a rate digit in its code; the other forms put their letter in that
// place, so there is no rate to pick.
rt::Array FILLTAXRATE(const Value& form) {
    if (rt::string_or_empty(form) != "C") return rt::Array();
    return taxcodes_cpp::rows({{"0%", "0"}, {"1%", "1"}, {"2%", "2"}, {"3%", "3"}, {"4%", "4"}});
}

// The same rate can have different digits: 1% is "3" within a state and "1" between states. Rates
// are compared exactly. An unlisted rate within a state is "4" whatever the last argument says;
// between states that argument chooses, so 12.5 gives "0" by default and "4" with false.
std::string GETTAXRATE(double rate, bool between_states, bool zero_when_unlisted) {
    struct Row {
        double rate;
        const char* digit;
    };
    static constexpr Row kWithin[] = {{0, "0"}, {1, "3"}, {4, "1"}, {12.5, "2"}};
    static constexpr Row kBetween[] = {{0, "0"}, {1, "1"}, {2, "2"}, {3, "3"}, {4, "4"}};
    if (between_states) {
        for (const Row& r : kBetween)
            if (r.rate == rate) return r.digit;
        return zero_when_unlisted ? "0" : "4";
    }
    for (const Row& r : kWithin)
        if (r.rate == rate) return r.digit;
    return "4";
}

std::string GETTAXTYPE(const Value& code) {
    const std::string c = rt::alltrim(rt::substr(rt::alltrim(rt::string_or_empty(code)), 1, 3));
    std::string taken = "V";
    // With a slab digit in third place the type is the second letter, as in SV1; otherwise the
    // third character is tried, so VAT gives T. Codes shorter than three keep V. SV7 ends up as S,
    // because 7 is neither a slab digit nor a type letter.
    if (c.size() == 3) taken = taxcodes_cpp::one_of(c.substr(2, 1), "01234") ? c.substr(1, 1) : c.substr(2, 1);
    return taxcodes_cpp::one_of(taken, "MRCVT") ? taken : "S";
}

std::string GETTAXCODE(const Value& letter, bool between_states, const Value& type, const Value& form,
                       const Value& rate_digit, const Value& slab) {
    const std::string l = rt::string_or_empty(letter), s = rt::string_or_empty(slab);
    if (!between_states) return l + rt::string_or_empty(type) + s;
    std::string second = rt::string_or_empty(form);
    if (second == "C") {
        second = rt::string_or_empty(rate_digit);
        // A blank rate digit would shorten the code and move the slab into its place; with "0" a
        // purchase on C form with slab 0 becomes C00.
        if (rt::alltrim(second).empty()) second = "0";
    }
    return std::string(l == "S" ? "I" : "C") + second + s;
}

const std::string& standard_sale_codes() {
    // Built on the first call and kept, so the reference stays valid. The call is qualified
    // because the variable's own name hides the function's.
    static const std::string codes = taxcodes_cpp::codes("S", "I");
    return codes;
}

const std::string& standard_purchase_codes() {
    static const std::string codes = taxcodes_cpp::codes("P", "C");
    return codes;
}

// Works on the row the table stands on, so the caller positions it first.
CodeParts standard_code_of(core::TableOf<TAXTYPE>& t) {
    using taxcodes_cpp::one_of;
    CodeParts p;
    p.letter = rt::string_or_empty(t.get(names::TAXTYPE::Fld::TXFLAG()));
    p.between_states = rt::is_true(t.get(names::TAXTYPE::Fld::TXCSTFLAG()));
    const std::string seq = rt::alltrim(rt::string_or_empty(t.get(names::TAXTYPE::Fld::TXSEQNO())));
    const double rate = tables::num(t.get(names::TAXTYPE::Fld::TXRSTRATE())),
                 ic_rate = tables::num(t.get(names::TAXTYPE::Fld::TXABTRATE()));
    const std::string second = seq.size() >= 2 ? seq.substr(1, 1) : std::string();
    if (p.between_states) {
        p.form = one_of(second, "WEFABT") ? second : "C";
        if (p.form == "C") p.rate_digit = GETTAXRATE(rate, true);
        const std::string list = p.letter == "S" ? standard_sale_codes() : standard_purchase_codes();
        const std::string first3 = seq.substr(0, std::min<size_t>(3, seq.size()));
        // A code that is already standard keeps its own slab even when the rate disagrees: CE3 at
        // 2% stays CE3. Otherwise the slab comes from the rate, or from TXABTRATE when the rate is
        // zero, and an unlisted rate falls to 4.
        if (first3.size() == 3 && list.find(first3) != std::string::npos)
            p.slab = first3.substr(2, 1);
        else if (rate == 0 && ic_rate > 0)
            p.slab = GETTAXRATE(ic_rate, true, false);
        else
            p.slab = GETTAXRATE(rate, true, false);
        p.type = "V";
    } else {
        p.type = GETTAXTYPE(Value(seq));
        const std::string type = taxcodes_cpp::upper(p.type);
        // Type C takes a digit standing in second place when the rate is zero, so a sale code S2C
        // becomes SC2. It never falls back on TXABTRATE.
        if (type == "C" && rate == 0 && one_of(second, "01234"))
            p.slab = second;
        else if (type != "C" && rate == 0 && ic_rate > 0)
            p.slab = GETTAXRATE(ic_rate, false);
        else
            p.slab = GETTAXRATE(rate, false);
        // The type turns into R only after the slab is settled, since the slab rules depend on the
        // type read from the code. PC3 with a zero rate and TXABTONMRP set thus gets slab 0 and
        // ends as PR0.
        if (p.letter == "P" && (type == "M" || rt::is_true(t.get(names::TAXTYPE::Fld::TXMRPFLAG())) ||
                                rt::is_true(t.get(names::TAXTYPE::Fld::TXABTONMRP()))))
            p.type = "R";
        if (p.letter == "S" && type == "S" && rt::is_true(t.get(names::TAXTYPE::Fld::TXMRPFLAG()))) p.type = "R";
    }
    p.code =
        GETTAXCODE(Value(p.letter), p.between_states, Value(p.type), Value(p.form), Value(p.rate_digit), Value(p.slab));
    return p;
}

}  // namespace trade
