/*
 * Turns one purchase or transfer-in document into balanced ledger lines, held as two parallel
 * arrays of accounts and amounts in which credits are positive and debits negative.
 * post_purchase_document puts the party's line first; purchase_voucher_lines then walks the items
 * of the tax system, adds their lines and keeps a running total that is set against the document's
 * net. The finished arrays are either compared with what stored_voucher reads from the ledger or
 * written under a series key made of company, letter and series. PIACPOST and GLCODEAMTARR are the
 * entries that take positional arguments.
 */
#include "accounts/purchasevoucher.h"

#include <algorithm>
#include <cmath>

#include "accounts/ledgerpost.h"
#include "accounts/notevoucher.h"
#include "core/dbfserver.h"
#include "core/dbfserver.names.h"
#include "core/globalconst.names.h"
#include "core/opentable.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "settings/knconst.names.h"
#include "settings/sysconst.names.h"
#include "tables/accounts/ledger.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/walks.h"
#include "tables/common/taxtype.names.h"
#include "tables/kit/attached.h"
#include "tables/kit/numbertext.h"
#include "tables/kit/settings.h"
#include "tables/kit/values.h"
#include "tables/kn-documents/purmas.names.h"
#include "trade/purchase.h"
#include "util/context.h"
#include "util/words.h"

using rt::Value;
using tables::accounts::field_text;
using tables::accounts::round2;

namespace accounts {

namespace purchasevoucher_cpp {

// Anything that is not a string reads as empty text, so a NIL account counts as no account in
// pv_has.
std::string pv_text(const Value& v) { return v.is_string() ? rt::string_or_empty(v) : std::string(); }
bool pv_has(const Value& v) { return !rt::alltrim(pv_text(v)).empty(); }

// ARRAYADD: the amount onto the account's line, or a new line; nought
// neither adds nor appends.
void pv_add(rt::Array& codes, rt::Array& amounts, const Value& account, double amount) {
    if (amount == 0) return;
    for (size_t i = 1; i <= codes.size(); ++i)
        if (pv_text(codes.get(i)) == pv_text(account)) {
            amounts.at(i) = Value(tables::num(amounts.get(i)) + amount);
            return;
        }
    codes.add(account);
    amounts.add(Value(amount));
}
bool pv_present(const rt::Array& codes, const Value& account) {
    for (const Value& c : codes)
        if (pv_text(c) == pv_text(account)) return true;
    return false;
}
// Cut or padded to three characters, the width the ledger key needs: company "1", letter "P" and
// series "A" give "1PA", an empty company gives "PA ".
std::string pv_series(const PurchaseDocument& d) {
    return rt::padr(rt::alltrim(tables::kn_text(names::KNCONSTCLASS::Msg::PCOMP())) + d.letter + d.series, 3)
        .substr(0, 3);
}

}  // namespace purchasevoucher_cpp

using namespace purchasevoucher_cpp;

void stored_voucher(const std::string& series, const Value& number, rt::Array& codes, rt::Array& amounts) {
    codes = rt::Array();
    amounts = rt::Array();
    auto l = core::make_table(names::tables_accounts::cls::GRLEDGER(), {.order = names::GRLEDGER::Tag::GL_SR()});
    // Both arrays are emptied before this, so a ledger that does not open reads like a voucher
    // without lines.
    if (!l->used()) return;
    const std::string no =
        rt::padl(number.is_number() ? tables::number_text(number) : rt::alltrim(pv_text(number)), 6, '0');
    // The key is fixed width, three characters of series and six digits of number: "PA" and 4 are
    // sought as "PA 000004". The loop checks both parts again on each row, which ends it at the
    // next voucher.
    const std::string s = rt::padr(series, 3).substr(0, 3);
    for (l->seek(Value(s + no), true); !l->eof() && field_text(*l, names::GRLEDGER::Fld::GLVTSERIES()) == s &&
                                       field_text(*l, names::GRLEDGER::Fld::GLVHNO()) == no;
         l->skip(1)) {
        codes.add(l->get(names::GRLEDGER::Fld::GLACISNO()));
        amounts.add(l->get(names::GRLEDGER::Fld::GLAMOUNT()));
    }
    l->CLOSE();
}

// Expects the party line to be in the arrays already. Each line added as a debit raises total by
// the same amount and each credit lowers it, so that net less total at the end is what the voucher
// still lacks.
double purchase_voucher_lines(rt::Array& codes, rt::Array& amounts, PITAXSYSTEM& ts, const PurchaseDocument& d) {
    const double eps = util::epsilon();
    const PurchaseDocumentTotals t = ts.finish(d.header_discount, d.freight, d.other);
    const double computed_tax = t.central_tax + t.local_tax + t.surcharge + t.additional;
    auto type_ac = [&](const rt::Symbol& name) {
        return d.purchase_type.is_object() ? rt::access(d.purchase_type, name) : Value("");
    };
    const Value taxdiff_ac = type_ac(names::PMINFO::Msg::MTXDIFFAC()), disc_ac = type_ac(names::PMINFO::Msg::MDISCAC()),
                freight_ac = type_ac(names::PMINFO::Msg::MFREIGHTAC()),
                othadj_ac = type_ac(names::PMINFO::Msg::MOTHADJAC()), diff_ac = type_ac(names::PMINFO::Msg::MDIFFAC());
    DBFSERVER* taxes = tables::table_of(d.taxes);
    // A header tax of nought means no tax was entered, and the computed tax then stands
    // uncorrected.
    double diff = d.tax != 0 ? d.tax - computed_tax : 0;
    double total = 0;
    Value last_purchase;
    for (size_t k = 1; k <= ts.ATAXTYPE.size(); ++k) {
        ts.set_curitemno(static_cast<int64_t>(k));
        PITAXSYSITEM* it = ts.purchase_item(k);
        if (!it) continue;
        // Remembered before the skip below, so that a document whose items are all skipped still
        // has an account for its second line.
        last_purchase = it->POSTAC;
        // Leaves the table on this item's tax type, whose accounts the note lines further down ask
        // for.
        if (taxes) taxes->seek(it->TAXCD, false);
        if (std::fabs(it->PIGAMT - it->CDVAL - it->ITXCDNOTVAL()) < eps && std::fabs(it->PITAXABLE) < eps) continue;
        // The purchase line is reserved at nought, which pv_add would refuse to append, so that it
        // stands ahead of its tax lines; its amount comes at the end of the pass.
        if (!pv_present(codes, it->POSTAC)) {
            codes.add(it->POSTAC);
            amounts.add(Value(0.0));
        }
        double value = 0;
        // Without a tax account the tax is part of the cost: goods of 1000 with tax of 50 give one
        // purchase line of -1050.
        if (!pv_has(it->TAXAC)) {
            value = it->PITXAMT + it->PISCAMT + it->PIADSCAMT;
        } else {
            auto tax_line = [&](const Value& ac, double amount) {
                // Surcharge and additional tax without an account of their own go to the item's
                // tax account.
                pv_add(codes, amounts, pv_has(ac) ? ac : it->TAXAC, -round2(amount));
                total += round2(amount);
            };
            tax_line(it->TAXAC, it->PITXAMT);
            tax_line(it->SCAC, it->PISCAMT);
            tax_line(it->ADSCAC, it->PIADSCAMT);
            if (diff != 0 && it->PITXAMT > 0) {
                double x = 0;
                if (!pv_has(taxdiff_ac)) {
                    // A reduction takes no more than this item's tax and the rest waits for the
                    // next taxed item: with a diff of -70 and tax of 50, x is -50, the tax line
                    // comes to nought and -20 is carried on. An increase goes whole to the first
                    // taxed item.
                    x = std::max(-it->PITXAMT, diff);
                    pv_add(codes, amounts, it->TAXAC, -x);
                } else {
                    x = diff;
                    pv_add(codes, amounts, taxdiff_ac, -x);
                }
                diff = round2(diff - x);
                total += x;
            }
        }
        double abatement = 0;
        // With its own account the abatement is split off the purchase line, which is lowered by
        // it below, so the total stays the same.
        if (pv_has(it->ABTAC)) {
            pv_add(codes, amounts, it->ABTAC, -round2(it->PIABTAMT));
            total += round2(it->PIABTAMT);
            abatement = it->PIABTAMT;
        }
        const std::pair<double, const char*> notes[] = {{it->CDRVAL, "R"}, {it->CDEVAL, "E"}, {it->CDBVAL, "B"}};
        for (const auto& [note, kind] : notes) {
            const double v = round2(note);
            total -= v;
            if (std::fabs(v) > 0 && taxes)
                pv_add(codes, amounts, rt::send(*taxes, names::TAXTYPE::Msg::CDPOSTAC(), {Value(kind), Value("R")}), v);
        }
        // Without a discount account the header discount just lowers the purchase line. With one,
        // both discounts are credited there and PIDDAMT is added back to the purchase: PIGAMT 950,
        // PIDDAMT 50 and PIHDAMT 20 give a credit of 70 and a purchase of 1000, where the other
        // way gives a purchase of 930; the total is 930 in both.
        double discount = it->PIHDAMT;
        if (pv_has(disc_ac)) {
            pv_add(codes, amounts, disc_ac, it->PIDDAMT + it->PIHDAMT);
            total = round2(total - (it->PIDDAMT + it->PIHDAMT));
            discount = -it->PIDDAMT;
        }
        const double purchase = round2(value + it->PIGAMT - it->CDVAL - abatement - discount);
        pv_add(codes, amounts, it->POSTAC, -purchase);
        total = round2(total + purchase);
    }
    // Each row is {account, amount}, credited as it stands; rows of another shape or of nought are
    // passed over.
    for (const Value& r : d.note_rows)
        if (r.is_array() && std::fabs(tables::num(r.array_value().get(2))) > eps) {
            const double a = tables::num(r.array_value().get(2));
            pv_add(codes, amounts, r.array_value().get(1), a);
            total -= a;
        }
    // Freight is posted as a credit and the other adjustment below as a debit. Either one without
    // an account gets no line here and is left to the difference.
    if (pv_has(freight_ac) && std::fabs(d.freight) > 0) {
        pv_add(codes, amounts, freight_ac, d.freight);
        total -= d.freight;
    }
    if (pv_has(othadj_ac) && std::fabs(d.other) > 0) {
        pv_add(codes, amounts, othadj_ac, -d.other);
        total += d.other;
    }
    // Gives the difference somewhere to go when no item made a line: with a net of 500 and no
    // difference account, this line ends at -500.
    if (codes.size() < 2 && d.net != 0 && pv_has(last_purchase)) {
        codes.add(last_purchase);
        amounts.add(Value(0.0));
    }
    double difference = round2(d.net - total);
    if (pv_has(diff_ac)) {
        pv_add(codes, amounts, diff_ac, -difference);
        total += difference;
    } else {
        // Spread from line 2 on; what credit lines cannot take goes whole to
        // the last line, so that the voucher balances.
        for (size_t i = 2; i <= amounts.size() && std::fabs(difference) >= eps; ++i) {
            const double line = tables::num(amounts.get(i));
            const double m = i == amounts.size() ? difference : std::max(line, difference);
            amounts.at(i) = Value(round2(line - m));
            difference = round2(difference - m);
        }
    }
    // Sums of rounded doubles can carry a binary remainder, and freight and note rows came in
    // unrounded.
    for (size_t i = 1; i <= amounts.size(); ++i) amounts.at(i) = Value(round2(tables::num(amounts.get(i))));
    return total;
}

bool post_purchase_document(PITAXSYSTEM& ts, const PurchaseDocument& d) {
    const std::string series = pv_series(d);
    rt::Array codes{Value(d.cash ? tables::global_text(names::GLOBALCONSTCLASS::Msg::CASH()) : d.supplier)},
        amounts{Value(d.net)};
    // The posting flag counts for documents other than "P"; a purchase with a net is posted
    // whatever it says.
    if (d.net == 0 || (d.letter != "P" && !d.posting)) {
        if (d.compare_only) return false;
        DELETEGLVOUCHER(Value(series), Value(d.number));
        return true;
    }
    purchase_voucher_lines(codes, amounts, ts, d);
    if (d.compare_only) {
        rt::Array stored_codes, stored_amounts;
        stored_voucher(series, Value(d.number), stored_codes, stored_amounts);
        // Lines are compared in order, so the same accounts in another sequence count as a
        // difference.
        if (stored_codes.size() != codes.size()) return true;
        for (size_t i = 1; i <= codes.size(); ++i)
            if (rt::rtrim(pv_text(codes.get(i))) != rt::rtrim(pv_text(stored_codes.get(i))) ||
                std::fabs(tables::num(amounts.get(i)) - tables::num(stored_amounts.get(i))) >= util::epsilon())
                return true;
        return false;
    }
    // Placed after the compare branch so that a comparison opens no review; it needs both the
    // caller's offer and the system setting.
    if (d.offer_edit && tables::sys_flag(names::SYSCONSTCLASS::Msg::EDTPIVOUCHER()))
        review_voucher(series, Value(d.number), d.date, codes, amounts, d.show_stored);
    std::string narration;
    if (d.letter == "P") {
        narration = "Bill No. " + rt::alltrim(d.bill_no);
        if (d.bill_date.is_date() && d.bill_date.date_value() != 0)
            narration += " Dated " + rt::padc(DTOC2(d.bill_date), 8);
    } else {
        narration = "Transfer In ";
        if (!rt::alltrim(d.bill_no).empty()) narration += " Document No. " + d.bill_no;
    }
    LEDGERPOST({Value(series), Value(d.number), d.date, Value(codes), Value(amounts), Value(narration),
                Value(d.bill_no), d.due_date});
    return true;
}

}  // namespace accounts

using namespace accounts;

bool PIACPOST(rt::Args a) {
    auto* ts = a[1].is_object() ? dynamic_cast<PITAXSYSTEM*>(a[1].object_value()) : nullptr;
    if (!ts) return false;
    PurchaseDocument d;
    d.taxes = a[0];
    d.letter = pv_text(a[2]);
    d.number = static_cast<long>(tables::num(a[3]));
    d.date = a[4];
    d.supplier = pv_text(a[5]);
    d.cash = rt::is_true(a[6]);
    // Left out, this flag and offer_edit below count as true, although offer_edit is false by
    // default in the struct: callers of this entry get the review unless they decline it.
    d.posting = a[7].is_nil() || rt::is_true(a[7]);
    d.bill_no = pv_text(a[8]);
    d.bill_date = a[9];
    d.net = tables::num(a[10]);
    d.tax = tables::num(a[11]);
    d.header_discount = tables::num(a[12]);
    d.due_date = a[13];
    d.freight = tables::num(a[14]);
    d.other = tables::num(a[15]);
    d.purchase_type = a[16];
    if (a[17].is_array()) d.note_rows = a[17].array_value();
    d.compare_only = rt::is_true(a[18]);
    d.show_stored = rt::is_true(a[19]);
    d.offer_edit = a[20].is_nil() || rt::is_true(a[20]);
    d.series = pv_text(a[21]);
    return post_purchase_document(*ts, d);
}

bool GLCODEAMTARR(rt::Args a) {
    rt::Array codes = a[2].is_array() ? a[2].array_value() : rt::Array();
    rt::Array amounts = a[3].is_array() ? a[3].array_value() : rt::Array();
    rt::Array c, m;
    // stored_voucher assigns new arrays to its parameters, so it is given local ones, and codes
    // and amounts are then emptied and filled element by element. A voucher that is not found
    // leaves them empty and still returns true.
    stored_voucher(pv_text(a[0]), a[1], c, m);
    codes.clear();
    amounts.clear();
    for (const Value& v : c) codes.add(v);
    for (const Value& v : m) amounts.add(v);
    return true;
}
