/*
 * Works out what a VAT credit entry proposes and whether it may be saved, from one constant table
 * of kinds and the caller's values. No function here keeps state between calls.
 */
#include "accounts/tax/vatcredit.h"

#include "platform/runtime/date.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/value.h"
#include "tables/accounts/returns.names.h"
#include "util/helpers.h"
#include "util/words.h"

namespace accounts::vatcredit {

namespace {
constexpr Kind kKinds[] = {
    {"CG", "CG-PURCHASE OF CAPITAL GOODS", 36},
    {"IC", "IC-INPUT CREDIT BROUGHT FORWARD", 1},
    {"OS", "OS-INPUT CREDIT ON OP. STOCK", 6},
};
}  // namespace

std::span<const Kind> kinds() { return kKinds; }

// Trailing blanks are cut first, so a code padded to its field width still finds its kind.
int default_months(const std::string& code) {
    const std::string c = rt::rtrim(code);
    for (const Kind& k : kKinds)
        if (c == k.code) return k.months;
    return 0;
}

double monthly_amount(double total, double months) {
    const rt::Value v = ADVDIV(rt::Value(total), rt::Value(months));
    return v.is_number() ? v.number_value() : 0.0;
}

int32_t range_end(int32_t from, int months) {
    int32_t upto = from;
    // The month is read anew on each pass because the date moves: 15/01/2005 plus 31 days is
    // 15/02, and the final day off gives 14/02.
    for (int i = 0; i < months; ++i) {
        const rt::Ymd d = rt::day_to_ymd(upto);
        upto += NOOFDAYS(rt::Value(d.month), rt::Value(d.year));
    }
    return upto - 1;
}

// The first failing test decides the answer.
Refusal check(const Entry& e) {
    if (e.date == 0) return {"Empty Date", &names::VATSUM::Fld::VSDATE};
    if (rt::alltrim(e.description).empty()) return {"Empty Description", &names::VATSUM::Fld::VSDESC};
    if (e.total == 0) return {"Empty Amount", &names::VATSUM::Fld::VSTOTALAMT};
    if (e.monthly == 0) return {"Empty Amount", &names::VATSUM::Fld::VSMONTHAMT};
    if (e.from == 0) return {"Empty Date", &names::VATSUM::Fld::VSDATEFROM};
    return {};
}

}  // namespace accounts::vatcredit
