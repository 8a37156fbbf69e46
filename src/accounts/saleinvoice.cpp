/*
 * Turns one sale invoice into a ledger voucher held as parallel lists of accounts and amounts,
 * debits negative and credits positive. SIACPOST unpacks its positional arguments into a
 * SaleInvoice and hands it to post_sale_invoice, which puts the party lines first, then merges in
 * the credits and deductions account by account, composes the texts and calls LEDGERPOST. The
 * order of the steps matters: the round-off, freight and octroi fallbacks pick lines by their
 * position, and the narrations are counted from the finished lines. An invoice that yields a
 * single line has its voucher deleted instead. GETSPACCODE stands apart and only looks up a
 * salesperson's account.
 */
#include "accounts/saleinvoice.h"

#include <cmath>

#include "accounts/ledgerpost.h"
#include "admin/curpcompany.h"
#include "core/dbfserver.h"
#include "core/dbfserver.names.h"
#include "core/globalconst.names.h"
#include "core/opentable.h"
#include "core/order.h"
#include "core/ui.h"
#include "platform/dbf/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "settings/knconst.names.h"
#include "settings/sysconst.names.h"
#include "tables/accounts/walks.h"
#include "tables/common/taxtype.names.h"
#include "tables/kit/attached.h"
#include "tables/kit/settings.h"
#include "tables/kit/values.h"
#include "tables/kn-documents/names.cls.h"
#include "tables/kn-documents/salesperson.names.h"
#include "tables/kn-documents/vinvhdr.names.h"
#include "trade/sales.h"
#include "util/context.h"
#include "util/names.setting.h"

using rt::Value;
using tables::accounts::field_text;
using tables::accounts::round2;

namespace accounts {

namespace saleinvoice_cpp {

// A value that is not a string gives an empty text, which has() then treats as no account set.
std::string str_of(const Value& v) { return v.is_string() ? rt::string_or_empty(v) : std::string(); }
bool has(const std::string& account) { return !rt::alltrim(account).empty(); }
std::string number6(long n) { return rt::padl(std::to_string(n), 6, '0'); }
std::string amount_text(double v) { return rt::alltrim(rt::transform(Value(round2(v)), "9999999.99")); }

// Both arrays count from 1 and grow together, so index i in codes and in amounts is the same
// voucher line. add() compares accounts as exact strings, while append() opens a new line even
// when the account is there already.
struct Lines {
    rt::Array codes, amounts;
    // An amount added to its account's line, or a new line; nought adds nothing.
    void add(const std::string& account, double amount) {
        if (amount == 0) return;
        for (size_t i = 1; i <= codes.size(); ++i)
            if (str_of(codes.get(i)) == account) {
                // A line whose amounts cancel out stays with 0, so the size of the arrays counts
                // lines opened, not amounts left.
                amounts.at(i) = Value(round2(tables::num(amounts.get(i)) + amount));
                return;
            }
        append(account, amount);
    }
    void append(const std::string& account, double amount) {
        codes.add(Value(account));
        amounts.add(Value(round2(amount)));
    }
};

// Callers test used() before reading or closing, as the table may not have opened.
rt::Ref<DBFSERVER> open_invoice_table(const rt::Symbol& cls, const core::Order& order) {
    return core::make_table(cls, {.order = order});
}

std::string principal_alias() {
    return GOCURPCOMPANY.is_object() ? rt::alltrim(rt::string_or_empty(rt::access(GOCURPCOMPANY, dbf::msg::ALIAS())))
                                     : std::string();
}

}  // namespace saleinvoice_cpp

using namespace saleinvoice_cpp;

bool post_sale_invoice(SITAXSYSTEM& ts, const SaleInvoice& inv) {
    const double eps = util::epsilon();
    // The voucher series always carries the principal code (so "1CA" for the
    // first principal), which is where the invoice's payable amount and the
    // day-wise posting look for it; the printed bill number leaves a "1" out.
    const std::string principal = rt::alltrim(tables::kn_text(names::KNCONSTCLASS::Msg::PCOMP()));
    // Three characters wide: a blank PCOMP with kind "S" and series "A" gives "SA ".
    const std::string series = rt::padr(principal + inv.kind + inv.series, 3).substr(0, 3);
    const std::string prefix = principal == "1" ? std::string() : principal;
    const std::string number = number6(inv.number);
    const std::string oth_ac = tables::sys_text(names::SYSCONSTCLASS::Msg::OTH_AC()),
                      disc_ac = tables::sys_text(names::SYSCONSTCLASS::Msg::DISC_AC());
    // Without an account for it the other adjustment is left out of the party's amount too,
    // matching the credit line further down, which is added under the same condition.
    const double adj = has(oth_ac) ? inv.other : 0;
    // A "C" invoice is paid wholly in cash: net 1180 with an adjustment of 10 gives 1190.
    // Otherwise only the part paid counts, which may be 0.
    double cash = inv.cash_credit == "C" ? inv.net + adj : inv.cash;
    const std::string cash_account =
        has(inv.cash_account) ? inv.cash_account : tables::global_text(names::GLOBALCONSTCLASS::Msg::CASH());
    Lines v;
    if (std::fabs(cash) >= eps) {
        v.append(cash_account, -cash);
        if (std::fabs(inv.net + adj - cash) >= eps) v.append(inv.customer, -(inv.net + adj - cash));
    } else {
        v.append(inv.customer, -(inv.net + adj));
    }
    DBFSERVER* taxes = tables::table_of(inv.taxes);
    double discounts = 0;
    const bool only_taxed = tables::sys_int(names::SYSCONSTCLASS::Msg::ONLYTPDISC(), 0) == 1;
    for (long k = 1; k <= static_cast<long>(ts.ATAXTYPE.size()); ++k) {
        ts.set_curitemno(k);
        const SITAXSYSITEM* it = ts.sale_item(static_cast<size_t>(k));
        if (!it) continue;
        // The seek has to precede the CDPOSTAC call below, which is sent to this same table for
        // the item's tax code.
        if (taxes) taxes->seek(it->TAXCD, false);
        const std::string abt_ac = str_of(it->ABTAC), sale_ac = str_of(it->SALEAC), tax_ac = str_of(it->TAXAC);
        // Abatement with its own account is taken out of sales here and credited separately below,
        // leaving the total unchanged. Without the account it stays within sales.
        const double abatement = has(abt_ac) ? round2(it->ABTAMT - it->CDABTAMT) : 0;
        const double before_ds = it->TXBEFOREDS ? it->CDDISC : 0;
        double sales = 0;
        // With a discount account sales are credited before discount and the discount is gathered
        // for one debit after the loop. WODISCVAL 1000 and DISTDISC 900, the rest 0, give sales
        // 1000 and discount 100; the other branch gives sales 900 and no discount. When ONLYTPDISC
        // is 1, items bearing tax take the other branch.
        if (has(disc_ac) && !(only_taxed && it->TAXVAL != 0)) {
            sales = round2(it->WODISCVAL - it->CDVAL - it->EXDUTY - abatement - before_ds);
            discounts += it->WODISCVAL - it->DISTDISC - it->CDVAL - (it->ITXCDNOTAMT() - it->ITXCDNOTVAL()) - before_ds;
        } else {
            sales = round2(it->DISTDISC - it->EXDUTY - abatement);
        }
        v.add(sale_ac, sales);
        if (std::fabs(abatement) >= eps) v.add(abt_ac, abatement);
        if (it->TAXRT > 0) {
            v.add(tax_ac, it->TAXVAL);
            // Where sales and tax share one account, the surcharges join it as well instead of
            // going to their own accounts.
            if (it->SCRT > 0) v.add(sale_ac == tax_ac ? tax_ac : str_of(it->SCAC), it->SCVAL);
            if (it->ADSCRT > 0) v.add(sale_ac == tax_ac ? tax_ac : str_of(it->ADSCAC), it->ADSCVAL);
        }
        // Each pair holds the figure used without a discount account, then the one used with it.
        // The order matches the letters in kinds, which choose the account to debit.
        const double notes[][2] = {{it->CDRVAL, it->CDRAMT}, {it->CDEVAL, it->CDEAMT}, {it->CDBVAL, it->CDBAMT}};
        const char* kinds[] = {"R", "E", "B"};
        for (int n = 0; n < 3; ++n) {
            const double value = round2(has(disc_ac) ? notes[n][1] : notes[n][0]);
            if (value == 0 || !taxes) continue;
            v.add(rt::string_or_empty(rt::send(*taxes, names::TAXTYPE::Msg::CDPOSTAC(), {Value(kinds[n]), Value("R")})),
                  -value);
        }
    }
    // Further notes arrive as rows of account and amount and are debited; entries that are not
    // arrays are passed over.
    for (const Value& r : inv.note_rows)
        if (r.is_array() && std::fabs(tables::num(r.array_value().get(2))) > eps)
            v.add(str_of(r.array_value().get(1)), -tables::num(r.array_value().get(2)));
    if (has(disc_ac) && std::fabs(discounts) >= eps) v.add(disc_ac, -round2(discounts));
    // With no account defined the user gets a message and the run goes on without this line.
    if (std::fabs(inv.cash_discount) >= eps) {
        const std::string cdisc_ac = tables::sys_text(names::SYSCONSTCLASS::Msg::CDISC_AC());
        if (has(cdisc_ac))
            v.add(cdisc_ac, -inv.cash_discount);
        else
            core::ui().error_box(GOMAINWINDOW, "Please Define Posting A/c of CASH DISCOUNT in SYSTEM PARAMETER");
    }
    if (has(oth_ac) && std::fabs(inv.other) >= eps) v.add(oth_ac, inv.other);
    // Round-off counts only from the ROUNDDT day onwards, that day included; a setting that is not
    // a date sets no lower limit.
    const Value round_from = util::setting_of(GOSYSCONST, names::SYSCONSTCLASS::Msg::ROUNDDT(), Value::empty_date());
    if (tables::sys_flag(names::SYSCONSTCLASS::Msg::ROUNDIT()) && inv.date.is_date() &&
        inv.date.date_value() >= (round_from.is_date() ? round_from.date_value() : 0) &&
        std::fabs(inv.round_off) >= eps) {
        const std::string round_ac = tables::sys_text(names::SYSCONSTCLASS::Msg::ROUND_AC());
        if (has(round_ac)) {
            v.add(round_ac, inv.round_off);
        } else {
            for (size_t i = 2; i <= v.amounts.size(); ++i)
                if (tables::num(v.amounts.get(i)) > 0) {
                    v.amounts.at(i) = Value(round2(tables::num(v.amounts.get(i)) + inv.round_off));
                    break;
                }
        }
    }
    if (v.amounts.size() < 2) {
        DELETEGLVOUCHER(Value(series), Value(number));
        return true;
    }
    if (std::fabs(inv.freight) >= eps) {
        const std::string ac = tables::sys_text(names::SYSCONSTCLASS::Msg::FREIGHT_AC());
        v.add(has(ac) ? ac : str_of(v.codes.get(2)), -inv.freight);
    }
    // PACKINGOCTROI turns the sign: a credit when set, a debit otherwise.
    if (std::fabs(inv.octroi) >= eps) {
        const std::string ac = tables::sys_text(names::SYSCONSTCLASS::Msg::OCT_AC());
        v.add(has(ac) ? ac : str_of(v.codes.get(2)),
              tables::kn_flag(names::KNCONSTCLASS::Msg::PACKINGOCTROI()) ? inv.octroi : -inv.octroi);
    }
    // The texts.
    std::string label = "Sales Invoice No. ";
    if (inv.kind == "O") label = tables::sys_text(names::SYSCONSTCLASS::Msg::TOINVNAME()) + " No. ";
    if (inv.kind == "A") label = rt::alltrim(tables::sys_text(names::SYSCONSTCLASS::Msg::PKINVNAME())) + " No. ";
    const bool many = tables::sys_flag(names::SYSCONSTCLASS::Msg::MULTIPCOMP());
    // Kind "S", number 123 and a blank PCOMP give "S000123"; kind "C", series "A" and PCOMP "2"
    // give "2CA000123". With MULTIPCOMP on, kinds other than "C" start with up to four characters
    // of the principal's alias instead.
    std::string number_part =
        (many && inv.kind != "C" ? rt::alltrim(principal_alias().substr(0, 4)) : prefix + inv.kind) +
        (inv.kind == "C" ? inv.series : std::string()) + number;
    const std::string reference = label + number_part;
    const std::string disc_note = inv.invoice_discount != 0 ? std::string(1, static_cast<char>(26)) +
                                                                  "Inv.Disc.Amt:" + amount_text(inv.invoice_discount)
                                                            : std::string();
    Value narrations;
    std::string narration;
    if (!tables::kn_flag(names::KNCONSTCLASS::Msg::DBLINVOPT())) {
        narration = reference + disc_note;
    } else {
        auto vat = open_invoice_table(names::tables_kn_documents::cls::VINVHDR(), {});
        if (vat->used() &&
            vat->seek(Value(principal + inv.kind + inv.series + number), false)) {
            const std::string letter = inv.kind == "C" ? inv.series : std::string();
            // Adds a text only when both number and amount are there: 45 and 1180 on an "S"
            // invoice give "VAT Invoice No. V000045 Amount: 1180.00 ".
            auto part = [&](const char* title, const char* mark, const rt::Symbol& no, const rt::Symbol& amount) {
                const double n = tables::num(vat->get(no)), a = tables::num(vat->get(amount));
                if (n != 0 && a != 0)
                    narration += std::string(title) + mark + letter + number6(static_cast<long>(n)) +
                                 " Amount: " + amount_text(a) + " ";
            };
            part("VAT Invoice No. ", "V", names::VINVHDR::Fld::VIHVATNO(), names::VINVHDR::Fld::VIHVATAMT());
            part("MRP Invoice No. ", "M", names::VINVHDR::Fld::VIHMRPNO(), names::VINVHDR::Fld::VIHMRPAMT());
        }
        if (vat->used()) vat->CLOSE();
        // Also reached when the table did not open or held no such invoice; the plain reference
        // then serves.
        if (narration.empty())
            narration = reference;
        else
            narration += "Under Vouhcer No. " + (many ? principal_alias() : inv.kind) +
                         (inv.kind == "C" ? inv.series : std::string()) + number;
        narration += disc_note;
        // One text per voucher line, the first taking the full narration, so no line may be added
        // to v after this.
        rt::Array texts{Value(narration)};
        for (size_t i = 2; i <= v.codes.size(); ++i) texts.add(Value(reference));
        narrations = Value(texts);
    }
    // The excise duty of the items has no line of its own: a voucher that
    // carries some does not balance and is refused with its message.
    LEDGERPOST({Value(series), Value(number), inv.date, Value(v.codes), Value(v.amounts), Value(narration),
                Value(number_part), inv.due_date, narrations});
    // The answer of LEDGERPOST is not looked at, so TRUE does not tell whether the voucher was
    // accepted.
    return true;
}

}  // namespace accounts

using namespace accounts;

// Without a sales tax system in argument 6 nothing is posted and the answer is still TRUE.
// Arguments 9 and 15 are not read.
bool SIACPOST(rt::Args a) {
    auto* ts = a[6].is_object() ? dynamic_cast<SITAXSYSTEM*>(a[6].object_value()) : nullptr;
    if (!ts) return true;
    SaleInvoice inv;
    inv.taxes = a[0];
    inv.kind = str_of(a[1]);
    inv.number = static_cast<long>(tables::num(a[2]));
    inv.date = a[3];
    inv.customer = str_of(a[4]);
    // Trimmed because the posting compares it with exactly "C".
    inv.cash_credit = rt::alltrim(str_of(a[5]));
    inv.net = tables::num(a[7]);
    inv.cash = tables::num(a[8]);
    inv.round_off = tables::num(a[10]);
    inv.freight = tables::num(a[11]);
    inv.octroi = tables::num(a[12]);
    inv.other = tables::num(a[13]);
    inv.due_date = a[14];
    inv.cash_discount = tables::num(a[16]);
    if (a[17].is_array()) inv.note_rows = a[17].array_value();
    inv.cash_account = str_of(a[18]);
    inv.invoice_discount = tables::num(a[19]);
    inv.series = str_of(a[20]);
    return post_sale_invoice(*ts, inv);
}

std::string GETSPACCODE(const Value& code) {
    auto people = open_invoice_table(names::tables_kn_documents::cls::SPMAS(), names::SPMAS::Tag::Sp_cd());
    std::string account;
    if (people->used()) {
        if (people->seek(code, false)) account = field_text(*people, names::SPMAS::Fld::SPACISNO());
        people->CLOSE();
    }
    // "CASH" answers for a table that did not open, an unknown code and a blank account alike. A
    // found account is returned untrimmed.
    return rt::alltrim(account).empty() ? "CASH" : account;
}
