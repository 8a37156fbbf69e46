/*
 * Numbers depreciation charts and works out the figures of a chart line from the ledger.
 * ledger_movements walks an asset's ledger lines and, through a second view of the same table,
 * drops vouchers that also touch the depreciation account; its result feeds calculate, which
 * derives the closing values. Throughout, a ledger amount above zero is a credit and reduces the
 * asset, while a debit is negative. The functions here write to no table.
 */
#include "accounts/tax/depreciation.h"

#include <cmath>

#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "core/opentable.h"
#include "core/order.h"
#include "core/tableof.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"
#include "tables/accounts/ledger.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/returns.names.h"
#include "tables/kit/byname.h"
#include "util/context.h"

using rt::Value;

namespace depreciation_cpp {

double dep_number(const Value& v) { return v.is_number() ? v.number_value() : 0.0; }

// Opens a separate view with its own order and position, so looking up a voucher does not disturb
// a walk in progress elsewhere. Callers check for null and close it.
rt::Ref<DBFSERVER> dep_ledger_in(const core::Order& order) {
    return core::open_table(names::tables_accounts::cls::GRLEDGER(),
                            {.shared = true, .readonly = true, .order = order});
}

// Whether no line of the voucher, read from `lines` (order GL_SR), is posted
// to the account.
bool dep_clear_of(DBFSERVER& lines, const std::string& series, const std::string& number, const std::string& account) {
    // Series and number are joined and compared as stored, padding included: "JV " and "000003",
    // not "JV". A voucher that is not found counts as clear.
    lines.seek(Value(series + number), true);
    for (; !lines.eof(); lines.skip(1)) {
        if (rt::string_or_empty(lines.get(names::GRLEDGER::Fld::GLVTSERIES())) != series ||
            rt::string_or_empty(lines.get(names::GRLEDGER::Fld::GLVHNO())) != number)
            break;
        // Only trailing blanks are dropped, so a code such as "DEP FUR" keeps its inner one.
        // `account` must arrive already trimmed.
        if (rt::rtrim(rt::string_or_empty(lines.get(names::GRLEDGER::Fld::GLACISNO()))) == account) return false;
    }
    return true;
}

}  // namespace depreciation_cpp

using namespace depreciation_cpp;

// Reserves nothing: the same number is returned until a header carrying it is stored. If DEPHDR
// cannot be opened the result is 1.
int64_t GENDEPNO(const Value& series) {
    const std::string sr = rt::string_or_empty(series);
    int64_t last = 0;
    if (rt::Ref<DBFSERVER> h =
            core::open_table(names::tables_accounts::cls::DEPHDR(),
                             {.shared = true, .readonly = true, .order = names::DEPHDR::Tag::DPH_NO()})) {
        // In key order the series' last row holds its highest number.
        for (h->go_top(); !h->eof(); h->skip(1))
            if (rt::string_or_empty(h->get(names::DEPHDR::Fld::DPHSR())) == sr)
                last = static_cast<int64_t>(dep_number(h->get(names::DEPHDR::Fld::DPHNO())));
        h->CLOSE();
    }
    // Gaps are not filled: a series holding 1, 2 and 9 gives 10.
    return last + 1;
}

// True means the account is absent from the voucher, the reverse of what the name suggests. A
// ledger that cannot be opened also gives true.
bool CHKCONTRAACEXIST(const Value& series, const Value& number, const Value& account) {
    rt::Ref<DBFSERVER> l = dep_ledger_in(names::GRLEDGER::Tag::GL_SR());
    if (!l) return true;
    const bool clear = dep_clear_of(*l, rt::string_or_empty(series), rt::string_or_empty(number),
                                    rt::rtrim(rt::string_or_empty(account)));
    l->CLOSE();
    return clear;
}

namespace accounts::depreciation {

// Changes the order and position of the caller's `ledger`, and leaves it open.
double ledger_movements(core::TableOf<GRLEDGER>& ledger, const std::string& asset,
                        const std::string& depreciation_account, Movements& m, double rate) {
    const Value start = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::STARTFY());
    // Without a start date this is 0, which no ordinary ledger date matches, so amounts then carry
    // half.
    const int first_year = start.is_date() ? rt::day_to_ymd(start.date_value()).year : 0;
    // The asset is padded to the field's width for the seek and the loop's comparison; the contra
    // account is trimmed, as dep_clear_of expects.
    const std::string key = rt::padr(asset, 7), contra = rt::rtrim(depreciation_account);
    // No account, no movements: lines without an account are nobody's.
    if (rt::alltrim(asset).empty()) return 0;
    // One second view of the ledger for the vouchers' other lines.
    rt::Ref<DBFSERVER> vouchers = dep_ledger_in(names::GRLEDGER::Tag::GL_SR());
    double result = 0;
    // With a year starting in April 2015, 1,001 at 15 % gives 150.15 on 31/10/2015, but 75.075,
    // rounded to 75.08, on 01/11/2015 or 05/01/2016. An undated line also gets half.
    auto share = [&](double amount, const Value& date) {
        double d = amount * rate / 100;
        const rt::Ymd ymd = rt::day_to_ymd(date.is_date() ? date.date_value() : 0);
        const bool whole = date.is_date() && ymd.month >= 1 && ymd.month <= 10 && ymd.year == first_year;
        return whole ? d : rt::round_half_away(d / 2, 2);
    };
    // The order must be set before the seek, whose key is an account code.
    ledger.lib_setorder(names::GRLEDGER::Tag::GL_AC());
    ledger.seek(Value(key), true);
    for (; !ledger.eof() && rt::string_or_empty(ledger.get(names::GRLEDGER::Fld::GLACISNO())) == key; ledger.skip(1)) {
        // Judged by voucher, not by line: one posting to the contra account excludes the asset's
        // whole amount. With no contra account, or no second view, nothing is skipped.
        if (vouchers && !contra.empty() &&
            !dep_clear_of(*vouchers, rt::string_or_empty(ledger.get(names::GRLEDGER::Fld::GLVTSERIES())),
                          rt::string_or_empty(ledger.get(names::GRLEDGER::Fld::GLVHNO())), contra))
            continue;
        const double amount = dep_number(ledger.get(names::GRLEDGER::Fld::GLAMOUNT()));
        if (amount > 0) {
            m.deductions += amount;
            if (rate > 0) m.deduction_depreciation += share(amount, ledger.get(names::GRLEDGER::Fld::GLDATE()));
        } else {
            m.additions += std::fabs(amount);
            // At 15 %, purchases of 20,000 in June, 5,000 in November and 8,000 in January add
            // 3,000, 375 and 600, returning 3,975.
            if (rate > 0) result += share(std::fabs(amount), ledger.get(names::GRLEDGER::Fld::GLDATE()));
        }
    }
    if (vouchers) vouchers->CLOSE();
    return result;
}

void calculate(Line& l, double on_additions) {
    // Additions stay out of the base because `on_additions` brings their share: opening 100,000,
    // deductions 10,000 and 40,000 up to last year at 15 % give 7,500, plus 3,975 makes 11,475.
    if (l.rate >= kEpsilon)
        l.depreciation = rt::round_half_away((l.opening - l.deductions - l.upto) * l.rate / 100 + on_additions, 0);
    l.balance = l.opening + l.additions - l.deductions;
    // Uses the depreciation just set, so it must follow it. An adjustment of 1,000 lowers this
    // total and raises the WDV by as much.
    l.total = l.upto + l.depreciation - l.adjustment;
    l.wdv = l.balance - l.total;
    // The block's WDV: the balance less the depreciation up to and of the
    // year, before any deduction or adjustment of depreciation.
    l.block_wdv = l.balance - l.upto - l.depreciation;
}

void calculate(Line& l, DBFSERVER& ledger, const std::string& asset, const std::string& depreciation_account) {
    double on_additions = 0;
    // The same threshold as in the other calculate, which would ignore the figure below it, so the
    // ledger walk is spared.
    if (l.rate >= kEpsilon) {
        // Receives the ledger's sums only to be dropped, so the line's own additions and
        // deductions stand.
        Movements scratch;
        on_additions = ledger_movements(ledger, asset, depreciation_account, scratch, l.rate);
    }
    calculate(l, on_additions);
}

}  // namespace accounts::depreciation
