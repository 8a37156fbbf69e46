/*
 * Works out a TDS entry's tax and cesses and books them as one balanced journal voucher.
 * make_voucher finds the series, turns the lines of voucher_lines into an EntryVoucher, has it
 * checked, and only then claims a number and saves. The amounts come from the caller, who may have
 * changed what calculate gave; they are not worked out again here.
 */
#include "accounts/tds/tdsentry.h"

#include <cmath>

#include "accounts/journal.h"
#include "accounts/tds/fieldvalues.h"
#include "accounts/vouchers/entry.h"
#include "accounts/vouchers/numberturn.h"
#include "core/dbfserver.h"
#include "core/opentable.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/vouchers.names.h"
#include "tables/kit/byname.h"

using rt::Value;
using namespace accounts::tds::fields;

namespace tdsentry_cpp {

// The line's key is two raw bytes, 128 and then the line's own, so the party's line has 128, 129.
std::string item(int second) { return std::string{static_cast<char>(128), static_cast<char>(second)}; }

}  // namespace tdsentry_cpp

using namespace tdsentry_cpp;

namespace accounts::tds {

// std::round takes halves away from zero, so 2.5 becomes 3.
double percent_of(double base, double percent) { return std::round(base * percent / 100.0); }

// Each cess is taken from the tax already rounded: 999 at 5% is 49.95, so the cesses start from
// 50. The three are rounded separately, which keeps their total in whole rupees.
TdsAmounts calculate(double amount, double tds_percent, double edu_percent, double higher_percent) {
    TdsAmounts a;
    a.tds = percent_of(amount, tds_percent);
    a.higher_cess = percent_of(a.tds, higher_percent);
    a.edu_cess = percent_of(a.tds, edu_percent);
    return a;
}

std::string journal_series() {
    rt::Ref<DBFSERVER> types =
        core::open_table(names::tables_accounts::cls::VNTYPE(), {.shared = true, .readonly = true});
    if (!types) return {};
    std::string series;
    for (types->go_top(); !types->eof(); types->skip(1)) {
        if (!rt::alltrim(rt::string_or_empty(types->get(names::VNTYPE::Fld::VTBLOCK()))).empty()) continue;
        if (rt::upper(rt::string_or_empty(types->get(names::VNTYPE::Fld::VTNAME()))).find("JOURNAL") ==
            std::string::npos)
            continue;
        // Padded to three characters because the series is used at full width: "JV" becomes "JV"
        // and a blank. The search ends at this first match even when its series is blank.
        series = rt::padr(rt::string_or_empty(types->get(names::VNTYPE::Fld::VTSERIES())), 3).substr(0, 3);
        break;
    }
    types->CLOSE();
    // A type without a series gives no voucher to write.
    return rt::alltrim(series).empty() ? std::string() : series;
}

std::string narration_amount(double amount) { return rt::str(Value(amount), 13, 2); }

// The party's negative total offsets the other lines, so the voucher sums to zero: -1272 + 1235 +
// 12 + 25.
std::vector<TdsLine> voucher_lines(const TdsVoucherInput& in) {
    const std::string amount = narration_amount(in.amount);
    const TdsAmounts& a = in.amounts;
    std::vector<TdsLine> lines;
    lines.push_back({item(129), rt::padr(in.party, 7), -a.total(),
                     "Debited for TDS Deduct @10.3% Against Incentive Amount Credited Of Rs:" + amount});
    lines.push_back({item(130), rt::padr(in.tax, 7), a.tds,
                     "Debited for TDS Deduct @10.00% Against Incentive Amount Credited Of Rs:" + amount});
    // Counts only the cesses that get a line, so the keys have no gap: without a higher cess, the
    // education cess takes 131.
    int next = 131;
    if (a.higher_cess != 0)
        lines.push_back(
            {item(next++), rt::padr(in.higher_account, 7), a.higher_cess,
             "Debited for Higher Education Cess Deduct @1.00% Against Incentive Amount Credited Of Rs:" + amount});
    if (a.edu_cess != 0)
        lines.push_back({item(next++), rt::padr(in.edu_account, 7), a.edu_cess,
                         "Debited for Education Cess Deduct @2.00% Against Incentive Amount Credited Of Rs:" + amount});
    return lines;
}

// error may be null, so it is tested before each write here. On a refusal series is emptied again;
// number stays empty from the start.
VoucherResult make_voucher(const TdsVoucherInput& in, std::string& series, std::string& number, std::string* error) {
    series = journal_series();
    number.clear();
    if (series.empty()) {
        if (error) *error = "Journal Voucher Not found IN Voucher Type Master\r\nFirst Create the Same with Name";
        return VoucherResult::NoJournalType;
    }
    vouchers::EntryVoucher v;
    v.series = series;
    v.date = Value::date(in.date);
    v.ref_no = "TDS Entry No" + std::to_string(in.entry_no);
    v.ref_date = Value::empty_date();
    v.narration =
        "TDS Deduct 10.3% Against Incentive Amount Credited To Party Name Of Rs:" + narration_amount(in.amount);
    for (const TdsLine& l : voucher_lines(in)) {
        vouchers::EntryLine e;
        e.serial = l.serial;
        e.account = l.account;
        e.amount = l.amount;
        e.narration = l.narration;
        e.due = Value::empty_date();
        v.lines.push_back(e);
    }
    // Refused before a number is taken: a voucher of nothing, or a line
    // without an account.
    if (const std::string why = vouchers::fault(v); !why.empty() || in.amounts.total() == 0) {
        if (error) *error = why.empty() ? "No Detail Record Exist" : why;
        series.clear();
        return VoucherResult::Refused;
    }
    // Declared outside the save so that it lives until the function returns, past the look into
    // the journal below.
    vouchers::NumberTurn turn;
    if (!vouchers::save_claimed(v, turn, error)) {
        // Begun and left to its journal: the number is the voucher's.
        if (voucher_in_journal(v.series, v.number)) {
            number = v.number;
            return VoucherResult::AtOpening;
        }
        series.clear();
        return VoucherResult::Refused;
    }
    number = v.number;
    return VoucherResult::Made;
}

}  // namespace accounts::tds
