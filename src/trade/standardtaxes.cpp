/*
 * Fills the tax type and account tables from two fixed lists, filtered by a callback.
 * create_standard_tax_types adds the ticked tax rows, then the accounts of the ticked boxes and
 * the six claim accounts, commits the accounts before the tax types, and last walks the whole tax
 * type table to fill blank claim columns. Descriptions and stored rates read the same two settings
 * through rate_setting, so they agree. The lists are joined by spelling alone: an account's box is
 * a tax code, and a tax row's posting accounts are account codes.
 */
#include "trade/standardtaxes.h"

#include <vector>

#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "core/ui.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "settings/sysconst.names.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/common/names.cls.h"
#include "tables/common/taxtype.names.h"
#include "tables/kit/byname.h"
#include "tables/kit/settings.h"
#include "tables/kit/values.h"
#include "util/context.h"
#include "util/words.h"

using rt::Value;

namespace standardtaxes_cpp {

// Which rate setting a value stands for.
enum Rate { kNone, kRate4, kRate12, kCst2, kCst3 };

// The first letter of the code steers the write: S makes a sale type, P and C both make purchase
// types, and C also marks CST. A new row needs its code in kBoxes and its accounts in kAccounts as
// well, or the type is added without them.
struct TaxRow {
    const char* code;
    const char* desc;  // with {1} and {2} standing for the rate texts
    // The two rates go to separate columns: with TAXRATE12 at 12.5, SC2 stores 0 as its rate and
    // 12.5 as ic_rate. C01 and C02 show a rate in their text but are stored at 0.
    Rate rate, ic_rate;
    // Must be spelled as in kAccounts. An empty tax_ac means the type has no tax account. C30 to
    // C32 post to PC4S0 to PC4S2 although their rate is 3.
    const char *post_ac, *tax_ac;
    // The two flags are independent: SM1 has mrp alone, SV1 vat_incl alone, SR1 both.
    bool mrp, vat_incl;
};

// The rows in the order they are written.
constexpr TaxRow kTaxRows[] = {
    {"SV0", "EXEMPTED", kNone, kNone, "SVAT0", "", false, false},
    {"SV1", "VAT {1}%", kRate4, kNone, "SVAT1", "OVAT1", false, true},
    {"SM1", "MRP{1}%T", kRate4, kNone, "SVAT1M", "OVAT1M", true, false},
    {"SV2", "VAT {2}%", kRate12, kNone, "SVAT2", "OVAT2", false, true},
    {"SM2", "MRP{2}%T", kRate12, kNone, "SVAT2M", "OVAT2M", true, false},
    {"SR2", "MRP{2}%R", kRate12, kNone, "SVAT2R", "OVAT2R", true, true},
    {"SC2", "{2}% Comp", kNone, kRate12, "SVAT2C", "", false, false},
    {"PV2", "VAT {2}%", kRate12, kNone, "PVAT2", "IVAT2", false, false},
    {"PR2", "MRP{2}%R", kRate12, kNone, "PVAT2R", "IVAT2R", true, true},
    {"SR1", "MRP{1}%R", kRate4, kNone, "SVAT1R", "OVAT1R", true, true},
    {"SC1", "{1}% Comp.", kNone, kRate4, "SVAT1C", "", false, false},
    {"PV0", "EXEMPTED", kNone, kNone, "PVAT0", "", false, false},
    {"PV1", "VAT {1}%", kRate4, kNone, "PVAT1", "IVAT1", false, false},
    {"PR1", "MRP{1}%R", kRate4, kNone, "PVAT1R", "IVAT1R", true, true},
    {"PC1", "{1}% Comp.", kNone, kRate4, "PVAT1C", "", false, false},
    {"PC2", "{2}% Comp.", kNone, kRate12, "PVAT2C", "", false, false},
    {"C00", "CST 0% (TF)", kNone, kNone, "PC0S0", "", false, false},
    {"C01", "CST 0% ({1}%)", kNone, kNone, "PC0S1", "", false, false},
    {"C02", "CST 0% ({2}%)", kNone, kNone, "PC0S2", "", false, false},
    {"C30", "CST 3% (TF)", kCst3, kNone, "PC4S0", "", false, false},
    {"C31", "CST 3% ({1}%)", kCst3, kNone, "PC4S1", "", false, false},
    {"C32", "CST 3% ({2}%)", kCst3, kNone, "PC4S2", "", false, false},
    {"C20", "CST 2% (TF)", kCst2, kNone, "PC2S0", "", false, false},
    {"C21", "CST 2% ({1}%)", kCst2, kNone, "PC2S1", "", false, false},
    {"C22", "CST 2% ({2}%)", kCst2, kNone, "PC2S2", "", false, false},
};

// Two rows share a box when the type has a tax account: ticking SV1 adds SVAT1 and then OVAT1.
struct AccountRow {
    const char* box;  // "" on every run
    const char* code;
    const char* name;
    const char* print;  // nullptr: the name
    // 11 goes with the tax accounts, 12 with the purchase side and 13 with the sales side, claim
    // accounts included.
    int schedule;
};

// In the order of the boxes, the sales or purchase account before the tax account.
constexpr AccountRow kAccounts[] = {
    {"SV0", "SVAT0", "SALES OF TAX EXEMPTED GOODS ", nullptr, 13},
    {"SV1", "SVAT1", "SALES OF {1}% TAXABLE GOODS   ", nullptr, 13},
    {"SV1", "OVAT1", "OUTPUT TAX {1}%", nullptr, 11},
    {"SV2", "SVAT2", "SALES OF {2}% TAXABLE GOODS", nullptr, 13},
    {"SV2", "OVAT2", "OUTPUT TAX {2}%", nullptr, 11},
    {"SM1", "SVAT1M", "SALES OF TAXABLE {1}% ON MRP ", nullptr, 13},
    {"SM1", "OVAT1M", "OUTPUT TAX {1}% ON MRP Collected", nullptr, 11},
    {"SM2", "SVAT2M", "SALES OF TAXABLE {2}% ON MRP", nullptr, 13},
    {"SM2", "OVAT2M", "OUTPUT TAX {2}%(MRP) Collected", nullptr, 11},
    {"SR1", "SVAT1R", "SALES OF TAX Reimb. {1}% OF MRP ", "SALES OF TAX Reimb {1}% OF MRP  ", 13},
    {"SR1", "OVAT1R", "OUTPUT TAX {1}%(MRP) Reimbursed", nullptr, 11},
    {"SR2", "SVAT2R", "SALES OF TAX Reimb.{2}% OF MRP", nullptr, 13},
    {"SR2", "OVAT2R", "OUTPUT TAX {2}%(MRP) Reimburse", nullptr, 11},
    {"SC1", "SVAT1C", "SALES OF TAXPAID {1}% FOR Comp. ", nullptr, 13},
    {"SC2", "SVAT2C", "SALES OF TAXPAID {2}% FOR Comp", nullptr, 13},
    {"PV0", "PVAT0", "PURCHASE OF TAX EXEMPTED GOODS ", nullptr, 12},
    {"PV1", "PVAT1", "PURCHASE OF {1}% TAXABLE GOODS   ", nullptr, 12},
    {"PV1", "IVAT1", "INPUT TAX {1}%", nullptr, 11},
    {"PV2", "PVAT2", "PURCHASE OF {2}% TAXABLE GOODS", nullptr, 12},
    {"PV2", "IVAT2", "INPUT TAX {2}%", nullptr, 11},
    {"PR1", "PVAT1R", "PURCHASE OF TAX Reimb. {1}% (MRP)", "PURCHASE OF TAX Reimb {1}% (MRP)", 12},
    {"PR1", "IVAT1R", "INPUT TAX {1}%(MRP)  Reimburse", "INPUT TAX {1}%(MRP) Reimburse ", 11},
    {"PR2", "PVAT2R", "PURCHASE OF TAX Reimb.{2}%(MRP)", nullptr, 12},
    {"PR2", "IVAT2R", "INPUT TAX {2}%(MRP) Reimburse", nullptr, 11},
    {"PC1", "PVAT1C", "PURCHASE OF {1}% from Comp.", nullptr, 12},
    {"PC2", "PVAT2C", "PURCHASE OF {2}% from Comp.", nullptr, 12},
    {"C00", "PC0S0", "PURCHASE OF TAX EXEMPTED (CST 0)", nullptr, 12},
    {"C01", "PC0S1", "PURCHASE (TAXABLE {1}% (CST 0))", nullptr, 12},
    {"C02", "PC0S2", "PURCHASE (TAXABLE {2}% (CST 0))", nullptr, 12},
    {"C30", "PC4S0", "PURCHASE OF TAX EXEMPTED (CST 3)", nullptr, 12},
    {"C31", "PC4S1", "PURCHASE (TAXABLE {1}% (CST 3))", nullptr, 12},
    {"C32", "PC4S2", "PURCHASE (TAXABLE {2}% (CST 3))", nullptr, 12},
    {"C20", "PC2S0", "PURCHASE OF TAX EXEMPTED (CST 2)", nullptr, 12},
    {"C21", "PC2S1", "PURCHASE (TAXABLE {1}% (CST 2))", nullptr, 12},
    {"C22", "PC2S2", "PURCHASE (TAXABLE {2}% (CST 2))", nullptr, 12},
    {"", "SREXPCL", "EXPIRY CLAIMS ALLOWED", nullptr, 13},
    {"", "SRBRKCL", "BREAKAGE CLAIMS ALLOWED", nullptr, 13},
    {"", "SRNTPCL", "SALES RETURN-NOT IN TAX PERIOD", nullptr, 13},
    {"", "PREXPCL", "EXPIRY CLAIMS RECOVERED", nullptr, 12},
    {"", "PRBRKCL", "BREAKAGE CLAIMS RECOVERED", nullptr, 12},
    {"", "PRNTPCL", "PURCHASE RET.(Not in TaxPeriod)", nullptr, 12},
};

// The order of the boxes, which the accounts follow.
constexpr const char* kBoxes[] = {"SV0", "SV1", "SV2", "SM1", "SM2", "SR1", "SR2", "SC1", "SC2",
                                  "PV0", "PV1", "PV2", "PR1", "PR2", "PC1", "PC2", "C00", "C01",
                                  "C02", "C30", "C31", "C32", "C20", "C21", "C22"};

// A setting that does not hold a number counts as 0, so the run goes on with a zero rate instead
// of stopping.
double rate_setting(rt::Symbol name) {
    const Value v = core::setting(GOGLOBALCONST, name, Value(0));
    return v.is_number() ? v.number_value() : 0;
}

// The text with {1} and {2} replaced by the two rate texts.
std::string with_rates(std::string text) {
    // The picture gives five characters, padded on the left: 5 becomes " 5.00" and 12.5 becomes
    // "12.50". Each mark therefore makes its text two characters longer.
    const std::string t1 = TRAN(Value(rate_setting(names::GLOBALCONSTCLASS::Msg::TAXRATE4())), Value("99.99"));
    const std::string t2 = TRAN(Value(rate_setting(names::GLOBALCONSTCLASS::Msg::TAXRATE12())), Value("99.99"));
    for (auto [mark, rate] : {std::pair<const char*, const std::string*>{"{1}", &t1}, {"{2}", &t2}}) {
        // Searches from the start again after each replacement, and ends because a rate text holds
        // no mark itself. The 3 is the length of a mark and must change with it.
        for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark)) text.replace(at, 3, *rate);
    }
    return text;
}

double rate_of(Rate r) {
    switch (r) {
        case kRate4:
            return rate_setting(names::GLOBALCONSTCLASS::Msg::TAXRATE4());
        case kRate12:
            return rate_setting(names::GLOBALCONSTCLASS::Msg::TAXRATE12());
        // The CST rates are fixed here and not read from settings. The account names spell them
        // out as (CST 2) and (CST 3), so a change here needs one there.
        case kCst2:
            return 2;
        case kCst3:
            return 3;
        default:
            return 0;
    }
}

}  // namespace standardtaxes_cpp

namespace trade {

// At 12.5 the full price is 112.5 parts, 100 of them goods: 100 / 112.5 * 100 is 88.889, which
// leaves 11.111. A rate of 0 gives 0. The rate must not be -100, which would divide by zero.
double GETREDUCEMRP(double rate) {
    const double s = 100 + rate;
    const double q = 100 / s;
    const double p = q * 100;
    return 100 - p;
}

// The tax rows and the accounts each ask `ticked` on their own, so it must answer the same for a
// code both times. A code already in its table keeps its row, which lets a run be repeated. Each
// table's part is skipped if that table did not open.
void create_standard_tax_types(const std::function<bool(const std::string&)>& ticked, bool shown) {
    using namespace standardtaxes_cpp;
    auto taxes = tables::open_checked(names::tables_common::cls::TAXTYPE(), names::TAXTYPE::Tag::TX_NO());
    auto accounts = tables::open_checked(names::tables_accounts::cls::ACCOUNT(), names::ACCOUNT::Tag::AC_SR());
    const Value tax_prompt = Value(tables::sys_text(names::SYSCONSTCLASS::Msg::TAXPRMPT()));
    const Value blank(std::string(7, ' '));
    if (taxes) {
        for (const TaxRow& r : kTaxRows) {
            if (!ticked(r.code)) continue;
            const bool between = r.code[0] == 'C';
            const bool sale = r.code[0] == 'S';
            const double rate = rate_of(r.rate);
            // Worked out from the type's own rate: SR2 at 12.5 gets 11.111, and a type without mrp
            // gets 0.
            const double abatement = r.mrp ? GETREDUCEMRP(rate) : 0;
            // The values go by position, so their order must stay as ADDONEREC of the tax type
            // table takes them. Exactly one of the two flags after the surcharge labels is TRUE,
            // the second for CST. mrp is passed twice because two columns, TXMRPFLAG and
            // TXFQTYFLAG, take it.
            const std::vector<Value> a{Value(r.code),
                                       Value(with_rates(r.desc)),
                                       Value(rate),
                                       Value(rate_of(r.ic_rate)),
                                       Value(0),
                                       Value(r.post_ac),
                                       *r.tax_ac ? Value(r.tax_ac) : blank,
                                       Value(sale ? "S" : "P"),
                                       Value("B"),
                                       Value("IC."),
                                       between ? Value("CST") : tax_prompt,
                                       Value("Surcharge"),
                                       Value("Addl.Surcharge"),
                                       Value(!between),
                                       Value(between),
                                       Value(r.mrp),
                                       Value(r.mrp),
                                       Value(abatement),
                                       Value(false),
                                       Value(r.vat_incl)};
            rt::send(Value(taxes), names::ACCOUNT::Msg::ADDONEREC(), rt::Args(a));
        }
    }
    if (accounts) {
        auto add = [&](const AccountRow& r) {
            const Value name(with_rates(r.name));
            // Without a print text of its own, the account gets the expanded name in both places.
            rt::send(Value(accounts), names::ACCOUNT::Msg::ADDONEREC(),
                     {name, r.print ? Value(with_rates(r.print)) : name, Value(r.code), Value(r.schedule)});
        };
        // Asks once for each box, then scans kAccounts for it, so an account whose box is not
        // listed in kBoxes is not added. With SV0 and SV1 ticked the order is SVAT0, SVAT1, OVAT1.
        for (const char* box : kBoxes)
            if (ticked(box))
                for (const AccountRow& r : kAccounts)
                    if (std::string(r.box) == box) add(r);
        // The claim accounts have no box and are added whatever was ticked, because the walk below
        // writes their codes into tax types.
        for (const AccountRow& r : kAccounts)
            if (!*r.box) add(r);
        accounts->COMMITANDUNLOCK();
    }
    if (taxes) {
        taxes->COMMITANDUNLOCK();
        // Pairs a claim column with the account for sale types and the one for purchase types. The
        // codes must be those of the rows without a box in kAccounts.
        struct Claim {
            rt::Symbol field;
            const char *sale, *purchase;
        };
        const Claim claims[] = {{names::TAXTYPE::Fld::TXRPOSTAC(), "SRNTPCL", "PRNTPCL"},
                                {names::TAXTYPE::Fld::TXEPOSTAC(), "SREXPCL", "PREXPCL"},
                                {names::TAXTYPE::Fld::TXBPOSTAC(), "SRBRKCL", "PRBRKCL"}};
        // Covers the whole table, so types that were there before or were not ticked get their
        // missing accounts too.
        for (taxes->go_top(); !taxes->eof(); taxes->skip(1)) {
            // A flag other than S, blank included, takes the purchase accounts.
            const bool sale = tables::field_text(*taxes, names::TAXTYPE::Fld::TXFLAG()) == "S";
            bool locked = false;
            for (const Claim& c : claims) {
                if (!tables::trimmed(*taxes, c.field).empty()) continue;
                // The lock is taken at the first blank column and kept for the rest of the row, so
                // a row with all three filled is not locked at all. If the lock is refused, the
                // row stays as it is and the walk goes on to the next.
                if (!locked && !(locked = taxes->RECLOCK(Value()))) break;
                taxes->put(c.field, Value(sale ? c.sale : c.purchase));
            }
            if (locked) taxes->COMMITANDUNLOCK();
        }
    }
    if (shown) core::ui().info_box(Value(), "Create Tax Types", "Completed");
    tables::close_table(taxes);
    tables::close_table(accounts);
}

}  // namespace trade
