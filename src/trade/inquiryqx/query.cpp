/*
 * Turns inquiry choices into strings of one-letter codes and into rows of a fixed table of five
 * earlier years. A year is found by its symbol or by the caption the settings hold at the time of
 * the call. Both searches return pointers into the same constant table, so callers free nothing.
 */
#include "trade/inquiryqx/query.h"

#include <iterator>

#include "platform/runtime/convert.h"
#include "platform/runtime/object.h"
#include "settings/sysconst.names.h"
#include "trade/inquiryqx/names.value.h"
#include "util/context.h"

namespace trade {

namespace {

// The fourth entry of a row repeats the third of the row after it; the last row has nullptr there,
// so test it before calling it.
constexpr QueryYear kYears[] = {
    {&names::trade_inquiryqx::value::PREVIOUS, &names::SYSCONSTCLASS::Msg::LASTYEARCOIS,
     &names::SYSCONSTCLASS::Msg::LASTYEARFY, &names::SYSCONSTCLASS::Msg::SECONDLASTYEARFY,
     "Path For Last Year Company Not Found"},
    {&names::trade_inquiryqx::value::PREVIOUS2, &names::SYSCONSTCLASS::Msg::SECONDLASTYEARCOIS,
     &names::SYSCONSTCLASS::Msg::SECONDLASTYEARFY, &names::SYSCONSTCLASS::Msg::THIRDLASTYEARFY,
     "Path For 2nd Last Year Company Not Found"},
    {&names::trade_inquiryqx::value::PREVIOUS3, &names::SYSCONSTCLASS::Msg::THIRDLASTYEARCOIS,
     &names::SYSCONSTCLASS::Msg::THIRDLASTYEARFY, &names::SYSCONSTCLASS::Msg::FOURTHLASTYEARFY,
     "Path For 3rd Last Year Company Not Found"},
    {&names::trade_inquiryqx::value::PREVIOUS4, &names::SYSCONSTCLASS::Msg::FOURTHLASTYEARCOIS,
     &names::SYSCONSTCLASS::Msg::FOURTHLASTYEARFY, &names::SYSCONSTCLASS::Msg::FIFTHLASTYEARFY,
     "Path For 4th Last Year Company Not Found"},
    {&names::trade_inquiryqx::value::PREVIOUS5, &names::SYSCONSTCLASS::Msg::FIFTHLASTYEARCOIS,
     &names::SYSCONSTCLASS::Msg::FIFTHLASTYEARFY, nullptr, "Path For 5th Last Year Company Not Found"},
};

}  // namespace

std::string query_transaction_set(bool supplier) { return supplier ? "PKMmTt" : "IHNnoi"; }

// M is in the result even with both flags false; both true give "MRBEeb".
std::string query_return_set(bool returns, bool expiry_breakage) {
    std::string s = "M";
    if (returns) s += "R";
    if (expiry_breakage) s += "BEeb";
    return s;
}

// A null count is accepted when the caller needs only the first row.
const QueryYear* query_years(size_t* count) {
    if (count) *count = std::size(kYears);
    return kYears;
}

const QueryYear* query_year(const rt::Symbol& choice) {
    for (const QueryYear& y : kYears)
        if (choice == y.symbol()) return &y;
    return nullptr;
}

// The match is exact, case and blanks included; if two years share a caption, the earlier row
// wins.
const QueryYear* query_year_offered(const std::string& caption) {
    for (const QueryYear& y : kYears) {
        const std::string setting = rt::string_or_text(util::setting_of(GOSYSCONST, y.caption(), rt::Value("")));
        if (setting == caption) return &y;
    }
    return nullptr;
}

}  // namespace trade
