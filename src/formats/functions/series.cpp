// The series letters of the first edition's stock lines: the letter sets,
// the caption of a line's series with its rate and value, and the choice of
// a number by series letter.
#include <algorithm>
#include <string>

#include "formats/functions/linefunctions.h"
#include "formats/functions/stockkit.h"
#include "formats/print/callables.h"
#include "platform/runtime/byref.h"
#include "platform/runtime/strfuncs.h"
#include "settings/knconst.h"
#include "settings/sysconst.names.h"
#include "tables/exchange/exchange.names.h"
#include "tables/kit/linevalues.h"
#include "tables/kn-stock/stock.names.h"
#include "util/context.h"

using rt::Args;
using rt::Value;

namespace series_cpp {

using namespace formats::stockkit;

// The caption of a letter valued at its rate per unit; empty when the
// letter has none of its own.
std::string own_caption(char letter) {
    // Case matters here: P is a purchase and p a challan. Each caption is eight characters wide,
    // with blanks added where the word is shorter.
    switch (letter) {
        case 'C':
            return "WSaleInv";
        case 'S':
            return "Dist.Inv";
        case 'A':
            // Five characters of the name plus "Inv" keep the width at eight: "Retail Invoice"
            // gives "RetaiInv" and "Pack" gives "Pack Inv".
            return rt::padr(rt::left(tables::sys_text(names::SYSCONSTCLASS::Msg::PKINVNAME()), 5), 5) + "Inv";
        case 'K':
            return "PackSlip";
        case 'P':
            return "Purchase";
        case 'p':
            return "Challan ";
        case 'I':
            return "Trn.In  ";
        case 'O':
            return "Trn.Out ";
        default:
            // The empty answer sends GETSRDESC on to the return and replacement sets.
            return {};
    }
}

// The caption of a stock adjustment or of the sales-return letter R.
const char* adjustment_caption(char letter) {
    // GETSRDESC calls this only for the letters in "RHUBLD", so the default stands for D alone. A
    // letter added there without a case here would be captioned as held stock.
    switch (letter) {
        case 'R':
            return "S.return";
        case 'H':
            return "Shortage";
        case 'U':
            return "Surplus ";
        case 'B':
            return "Breakage";
        case 'L':
            return "Sample  ";
        default:  // D
            return "Hold    ";
    }
}

}  // namespace series_cpp

namespace formats {

using namespace series_cpp;

// This and the next five functions pass on the sets from the settings, the same ones GETSRDESC
// tests against, so both agree on the letters.
Value ISSUESERIES(Args) { return Value(settings::ISSUESERIES()); }
Value RECEIPTSERIES(Args) { return Value(settings::RECEIPTSERIES()); }
Value PRETSERIES(Args) { return Value(settings::PRETSERIES()); }
Value SRETSERIES(Args) { return Value(settings::SRETSERIES()); }
Value REPLISUSERIES(Args) { return Value(settings::REPLISUSERIES()); }
Value REPLRECDSERIES(Args) { return Value(settings::REPLRECDSERIES()); }

// Takes the stock line as its fourth argument, returns the caption and gives rate and value back
// through the second and third.
Value GETSRDESC(Args a) {
    const Value& line = a[3];
    // These starting values are the answer for a letter outside both sets: rate 0, value 0 and the
    // undefined caption.
    double rate = 0;
    Value value(0);
    const std::string series = rt::string_or_empty(field(line, names::EXSTOCK::Fld::STSR()));
    std::string caption = "U.Def.  ";
    if (tables::letter_in(series, settings::ISSUESERIES() + settings::RECEIPTSERIES())) {
        const char letter = series[0];
        // For these letters the rate stays 0 and the rate field itself is given as the value,
        // undivided: 120 stays 120.
        if (tables::letter_in(series, "RHUBLD")) {
            value = field(line, names::STOCK::Fld::STRATE());
            caption = adjustment_caption(letter);
        } else {
            // The rate field is per box, so 120 with a box of 10 gives 12 a unit. A box size of 0
            // counts as 1, which avoids dividing by zero: 45 stays 45.
            rate = field_number(line, names::STOCK::Fld::STRATE()) /
                   tables::at_least_one(field(line, names::EXSTOCK::Fld::STBOXSIZE()));
            // Only the product is rounded, not the rate: 23.96 charged at 12 gives 287.52.
            value = Value::number(round2(tables::num(rt::access(line, names::STOCK::Msg::STCHARGEDQTY())) * rate), 2);
            caption = own_caption(letter);
            if (caption.empty()) {
                // The first set that holds the letter decides, so the order matters if a letter is
                // ever put in two.
                if (tables::letter_in(series, settings::SRETSERIES()))
                    caption = "S.Return";
                else if (tables::letter_in(series, settings::PRETSERIES()))
                    caption = "P.Return";
                else if (tables::letter_in(series, settings::REPLRECDSERIES()))
                    caption = "ReplRecd";
                else if (tables::letter_in(series, settings::REPLISUSERIES()))
                    caption = "Repl-Isu";
                else
                    caption = "U.Def.  ";
            }
        }
    }
    // Stored on every path, so the caller's variables never keep the figures of an earlier line.
    rt::store(a, 1, Value(rate));
    rt::store(a, 2, value);
    return Value(caption);
}

// Expects the letter followed by seven values in the order of the list: "I" is third and gives
// a[3]. The whole string must match, so "s" and "S " both give 0.
Value SERIESCHOICE(Args a) {
    static const char* const kLetters[] = {"S", "T", "I", "P", "N", "M", "K"};
    const Value& series = a[0];
    for (size_t i = 0; i < std::size(kLetters); ++i)
        if (series.is_string() && series.string_value() == kLetters[i]) return a[i + 1];
    return Value(0);
}

namespace detail {

void add_series() {
    // The last number is the count of arguments. SERIESCHOICE is not listed, so stored text cannot
    // call it by name.
    static const Callable kSeries[] = {
        {"GETSRDESC", &GETSRDESC, 4},           {"ISSUESERIES", &ISSUESERIES, 0}, {"RECEIPTSERIES", &RECEIPTSERIES, 0},
        {"PRETSERIES", &PRETSERIES, 0},         {"SRETSERIES", &SRETSERIES, 0},   {"REPLISUSERIES", &REPLISUSERIES, 0},
        {"REPLRECDSERIES", &REPLRECDSERIES, 0},
    };
    add_callables(kSeries);
}

}  // namespace detail

}  // namespace formats
