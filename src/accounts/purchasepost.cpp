/*
 * Turns purchase invoices into ledger vouchers. For a range of numbers, repost_purchases reads the
 * headers, feed_document loads stock lines and returns into one shared TAXSYSTEM, and
 * post_purchase sets the party's line against the lines purchase_lines derives from it. The party
 * stands first with the net as a plus and the purchase side follows with the opposite sign, so the
 * voucher sums to zero. The TAXSYSTEM must be emptied before each document and fed before posting.
 */
#include "accounts/purchasepost.h"

#include <algorithm>
#include <cmath>

#include "accounts/ledgerpost.h"
#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "core/opentable.h"
#include "core/order.h"
#include "core/tableof.h"
#include "core/ui.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "settings/sysconst.names.h"
#include "tables/accounts/walks.h"
#include "tables/common/batch.names.h"
#include "tables/common/names.cls.h"
#include "tables/common/party.names.h"
#include "tables/common/taxtype.names.h"
#include "tables/kit/settings.h"
#include "tables/kit/values.h"
#include "tables/second-edition-sales/invhdr.names.h"
#include "tables/second-edition-sales/names.cls.h"
#include "tables/second-edition-sales/returns.names.h"
#include "tables/second-edition-stock/cstock.names.h"
#include "tables/second-edition-stock/names.cls.h"
#include "trade/names.cls.h"
#include "trade/taxsysitem.h"
#include "trade/taxsystem.h"
#include "util/context.h"
#include "util/words.h"

using rt::Value;
using tables::accounts::field_text;
using tables::accounts::round2;

namespace accounts {

namespace purchasepost_cpp {

std::string text(const Value& v) { return v.is_string() ? rt::string_or_empty(v) : std::string(); }
bool blank(const Value& v) { return rt::alltrim(text(v)).empty(); }

// The letter is one of the letters of the list (an empty letter is in none).
bool occurs_in(const std::string& letter, const std::string& list) {
    const std::string l = rt::alltrim(letter);
    return !l.empty() && list.find(l) != std::string::npos;
}

// The amount added to the account's line, or a new line for it (also for
// nought, and always for an amount of nought).
void add_to(rt::Array& codes, rt::Array& amounts, const Value& account, double amount) {
    // Names are compared without trailing blanks and the first match takes the amount, so an
    // account that already stands as the party is changed there rather than given a second line.
    if (amount != 0)
        for (size_t i = 1; i <= codes.size(); ++i)
            if (rt::rtrim(text(codes.get(i))) == rt::rtrim(text(account))) {
                amounts.at(i) = Value(round2(tables::num(amounts.get(i)) + amount));
                return;
            }
    codes.add(account);
    amounts.add(Value(amount));
}

rt::Ref<DBFSERVER> open_server(const rt::Symbol& cls, const core::Order& order) {
    return core::make_table(cls, {.order = order});
}

std::string six(long n) { return rt::padl(std::to_string(n), 6, '0'); }

}  // namespace purchasepost_cpp

using namespace purchasepost_cpp;

// Expects the party's line already at place 1 of both arrays and appends the purchase side. posted
// counts what has been set against net so far; what is missing at the end is settled last. other
// is changed for the caller too.
void purchase_lines(rt::Array& codes, rt::Array& amounts, TAXSYSTEM& ts, double net, double& other, double discount,
                    double notes, double tax) {
    const PurchaseTotals totals = ts.purchase_totals(Value(), false);
    // Header discount and notes that the items do not account for reduce the other adjustment: a
    // header discount of 100 against 90 on the items takes 10 off other.
    other = other - (discount - totals.discount) - (notes - totals.credit_notes);
    // Header tax beyond the calculated tax and surcharge; a tax of 0 means no comparison is
    // wanted.
    double diff = tax != 0 ? tax - (totals.tax + totals.surcharge) : 0;
    double posted = 0;
    const Value disc_ac = Value(tables::sys_text(names::SYSCONSTCLASS::Msg::PDISCAC()));
    const Value taxdiff_ac = Value(tables::sys_text(names::SYSCONSTCLASS::Msg::PTAXDIFFAC()));
    const Value amtdiff_ac = Value(tables::sys_text(names::SYSCONSTCLASS::Msg::PAMTDIFFAC()));
    const Value othadj_ac = Value(tables::sys_text(names::SYSCONSTCLASS::Msg::POTHADJAC()));
    Value last_purchase;
    for (long n = 1; n <= ts.ITEMCOUNT(); ++n) {
        ts.SET_CURITEMNO(Value(n));
        const TAXSYSITEM& it = *ts.current();
        // Kept before the skip below, so that an invoice whose items are all nought still has an
        // account for the fallback line.
        last_purchase = it.PURCHAC;
        double v = round2((it.TOTVAL - it.DISCVAL) - (it.CDTOTVAL - it.CDDISCVAL));
        if (v == 0 && it.TAXVAL == 0) continue;
        const bool tax_ac = !blank(it.TAXAC);
        // Without a tax account the tax and surcharge become part of the purchase cost.
        if (!tax_ac) v = v + it.TAXVAL + it.SCVAL;
        add_to(codes, amounts, it.PURCHAC, -v);
        // With a discount account the purchase line shows the value before discount: goods of 100
        // less 10 give purchase -90, then discount +10 and purchase -10. The last two cancel, so
        // posted stays as it is.
        if (!blank(disc_ac)) {
            add_to(codes, amounts, disc_ac, it.DISCVAL);
            add_to(codes, amounts, it.PURCHAC, -it.DISCVAL);
        }
        posted = round2(posted + v);
        if (tax_ac) {
            add_to(codes, amounts, it.TAXAC, -it.TAXVAL);
            posted = round2(posted + it.TAXVAL);
            add_to(codes, amounts, blank(it.SCAC) ? it.TAXAC : it.SCAC, -it.SCVAL);
            posted = round2(posted + it.SCVAL);
            if (diff != 0 && it.TAXVAL > 0) {
                double a = 0;
                if (blank(taxdiff_ac)) {
                    // Without a difference account the tax line takes the difference, but a
                    // reduction stops at the item's tax: with tax 50 and diff -80, a is -50, this
                    // item's tax is cancelled and -30 waits for the next taxed item. A positive
                    // diff is taken whole.
                    a = std::max(-it.TAXVAL, diff);
                    add_to(codes, amounts, it.TAXAC, -a);
                } else {
                    a = diff;
                    add_to(codes, amounts, taxdiff_ac, -a);
                }
                diff = round2(diff - a);
                posted += a;
            }
        }
    }
    // Without this account the adjustment stays out of posted and so falls into the remainder d.
    if (!blank(othadj_ac)) {
        add_to(codes, amounts, othadj_ac, -other);
        posted += other;
    }
    // An invoice with a net but no lines gets a nought line on the last purchase account, so that
    // the spreading below has a line to put the net on.
    if (codes.size() < 2 && net != 0 && !blank(last_purchase)) add_to(codes, amounts, last_purchase, 0);
    double d = round2(net - posted);
    if (!blank(amtdiff_ac)) {
        add_to(codes, amounts, amtdiff_ac, -d);
    } else {
        const double eps = util::epsilon();
        for (size_t i = 2; i <= amounts.size() && std::fabs(d) >= eps; ++i) {
            const double element = tables::num(amounts.get(i));
            const double m = std::max(element, d);
            amounts.at(i) = Value(round2(element - m));
            d = round2(d - m);
        }
    }
}

// Posts the document held in ts, or deletes the number's voucher when nothing is to stand in the
// ledger, so that a re-posting also clears an earlier voucher. False means the net or the series
// ruled it out.
bool post_purchase(TAXSYSTEM& ts, const PurchaseInvoice& inv) {
    // Kind "P" and series "A" give "rPA", the name repost_purchases also builds when it deletes
    // the voucher of a missing header; the two must agree.
    const std::string series = "r" + inv.kind + inv.series;
    const std::string party =
        occurs_in(inv.mode, "RH") ? inv.party : tables::global_text(names::GLOBALCONSTCLASS::Msg::CASH());
    // A series listed in either setting is kept out of the ledger. With both flags off the two
    // texts are the same list.
    const std::string list1 = tables::sys_text(inv.tri ? names::SYSCONSTCLASS::Msg::SECRETETRISR()
                                                       : names::SYSCONSTCLASS::Msg::SECRETEPURSR());
    const std::string list2 = tables::sys_text(inv.tri_exp ? names::SYSCONSTCLASS::Msg::SECRETETRISREXP()
                                                           : names::SYSCONSTCLASS::Msg::SECRETEPURSR());
    if (!(inv.net > 0) || occurs_in(inv.series, list1) || occurs_in(inv.series, list2)) {
        DELETEGLVOUCHER(Value(series), Value(inv.number));
        return false;
    }
    rt::Array codes{Value(party)}, amounts{Value(inv.net)};
    const std::string narration = "Bill No." + rt::alltrim(inv.bill_no) + " Dated " + DTWORDS(inv.bill_date);
    double other = inv.other_adjustment;
    // With recalc the header's tax is not compared, because repost_purchases replaces it with the
    // calculated one afterwards.
    purchase_lines(codes, amounts, ts, inv.net, other, inv.discount, inv.notes, inv.recalc ? 0 : inv.tax);
    if (amounts.size() > 1) {
        const std::string ref = rt::alltrim(inv.bill_no).empty() ? inv.number : inv.bill_no;
        rt::Array refs;
        for (size_t i = 0; i < codes.size(); ++i) refs.add(Value(ref));
        LEDGERPOST({Value(series), Value(inv.number), inv.date, Value(codes), Value(amounts), Value(narration),
                    Value(inv.number), inv.due_date, Value(), Value(refs)});
    } else {
        // The party's line alone has nothing to balance it, as when the document has no items and
        // neither the other-adjustment nor the amount-difference account is set.
        DELETEGLVOUCHER(Value(series), Value(inv.number));
    }
    return true;
}

// Adds one document to ts, which the caller has emptied. The purchase lines are read to the end
// before the returns, since finding a return's stock line moves the same stock table.
void feed_document(TAXSYSTEM& ts, const DocumentTables& t, const std::string& kind, const std::string& sr, long n,
                   PurchaseRunCounts& read) {
    const std::string N = six(n);
    // For kind P, series A and number 42 the key is PA000042; the first row of another document
    // ends the loop.
    const std::string key = kind + sr + N;
    core::TableOf<C_STOCK>& stock = t.stock;
    for (stock.seek(Value(key), true); !stock.eof() && field_text(stock, names::C_STOCK::Fld::STSR()) == kind &&
                                       field_text(stock, names::C_STOCK::Fld::STSEQSR()) == sr &&
                                       tables::num(stock.get(names::C_STOCK::Fld::STSEQNO())) == n;
         stock.skip(1), ++read.lines)
        ts.purchase_line({Value(&t.taxes), Value(&t.batches), Value(1),
                          rt::send(stock, names::C_STOCK::Msg::PCALCARR(), {Value(1)})});
    ts.INITCDWITHZERO();
    core::TableOf<C_CNDTL>* returns = t.returns;
    if (!returns || !returns->used()) return;
    ReturnRunning running;
    for (returns->seek(Value(key), false);
         !returns->eof() && field_text(*returns, names::C_CNDTL::Fld::CDINVSTSR()) == kind &&
         field_text(*returns, names::C_CNDTL::Fld::CDINVSSR()) == sr &&
         tables::num(returns->get(names::C_CNDTL::Fld::CDINVNO())) == n;
         returns->skip(1)) {
        // The key of the return's own stock line, as opposed to the purchase it refers to; stock
        // must stand on that line when PCALCARR is sent.
        const std::string own = field_text(*returns, names::C_CNDTL::Fld::CNSERIES()) +
                                field_text(*returns, names::C_CNDTL::Fld::CDSSR()) +
                                six(static_cast<long>(tables::num(returns->get(names::C_CNDTL::Fld::CDSEQNO())))) +
                                field_text(*returns, names::C_CNDTL::Fld::CDISEQNO());
        stock.seek(Value(own), true);
        ++read.returns;
        ts.return_line({Value(&t.taxes), Value(&t.batches), Value(0), Value(1),
                        rt::send(stock, names::C_STOCK::Msg::PRCALCARR(), {Value(returns)})},
                       running);
    }
}

// Answers how many numbers were gone through, those without a header included; 0 when the range is
// empty or a needed table did not open. For an empty range counts is left untouched.
long repost_purchases(const PurchaseRange& range, PurchaseRunCounts* counts) {
    PurchaseRunCounts read;
    if (range.first > range.last) {
        core::ui().info_box(GOMAINWINDOW, "Purchase Inv. Posting", "Purchase Inv. Posting Data does't Exist");
        return 0;
    }
    RunScope run;
    auto headers = open_server(names::tables_second_edition_sales::cls::C_PIHDR(), names::C_PIHDR::Tag::PH_NO());
    auto taxes = open_server(names::tables_common::cls::TAXTYPE(), names::TAXTYPE::Tag::TX_NO());
    auto batches = open_server(names::tables_common::cls::BATCH(), names::BATCH::Tag::BH_PB());
    auto stock = open_server(names::tables_second_edition_stock::cls::C_STOCK(), names::C_STOCK::Tag::St_no());
    auto returns = open_server(names::tables_second_edition_sales::cls::C_CNDTL(), names::C_CNDTL::Tag::CD_SINO());
    auto suppliers = open_server(names::tables_common::cls::SUPPLIER(), names::SUPPLIER::Tag::SU_CD());
    long handled = 0;
    if (headers->used() && taxes->used() && stock->used()) {
        auto ts = rt::ref_cast<TAXSYSTEM>(rt::create(names::trade::cls::TAXSYSTEM(), {Value(taxes), Value("P")}));
        const std::string sr = rt::padr(range.series, 1).substr(0, 1);
        core::ui().run_progress(GOMAINWINDOW, "Reposting Purchase Invoice . . .", true, [&](core::Progress& p) {
            for (long n = range.first; n <= range.last && p.ok(); ++n, ++handled) {
                const std::string N = six(n);
                // The invoice is gone, so the voucher an earlier posting may have left under its
                // number goes too.
                if (!headers->seek(Value(sr + N), false)) {
                    p.update(n - range.first + 1, range.last - range.first + 1, "Deleting Invoice No." + sr + "-" + N,
                             false);
                    DELETEGLVOUCHER(Value("rP" + sr), Value(N));
                    continue;
                }
                ++read.headers;
                p.update(n - range.first + 1, range.last - range.first + 1,
                         "Invoice No." + sr + "-" + N + " is in Progress...", false);
                PurchaseInvoice inv;
                inv.series = sr, inv.number = N;
                inv.mode = text(headers->get(names::C_PIHDR::Fld::PYMTMODE()));
                const Value party_code = headers->get(names::C_PIHDR::Fld::SUPCD());
                if (rt::alltrim(inv.mode) == "C") {
                    inv.party = tables::global_text(names::GLOBALCONSTCLASS::Msg::CASH());
                } else {
                    std::string ac;
                    if (suppliers->used() && suppliers->seek(party_code, false))
                        ac = text(suppliers->get(names::SUPPLIER::Fld::SUACISNO()));
                    // A supplier not found, or without a ledger account, is posted under the
                    // header's party code.
                    inv.party = rt::alltrim(ac).empty() ? text(party_code) : ac;
                }
                inv.net = tables::num(headers->get(names::C_PIHDR::Fld::NETAMT()));
                inv.date = headers->get(names::C_PIHDR::Fld::PHDATE());
                inv.bill_no = text(headers->get(names::C_PIHDR::Fld::BILLNO()));
                inv.bill_date = headers->get(names::C_PIHDR::Fld::BILLDT());
                inv.due_date = headers->get(names::C_PIHDR::Fld::DUEDT());
                inv.other_adjustment = tables::num(headers->get(names::C_PIHDR::Fld::OTHADJ()));
                inv.discount = tables::num(headers->get(names::C_PIHDR::Fld::DISCAMT()));
                inv.notes = tables::num(headers->get(names::C_PIHDR::Fld::CRDRAMT()));
                inv.tax = tables::num(headers->get(names::C_PIHDR::Fld::TAXAMT()));
                inv.tri = sr == rt::alltrim(tables::sys_text(names::SYSCONSTCLASS::Msg::TRISR()));
                inv.tri_exp = sr == rt::alltrim(tables::sys_text(names::SYSCONSTCLASS::Msg::TRISREXP()));
                inv.recalc = range.recalc;

                // One TAXSYSTEM serves the whole run; without the reset the previous invoice's
                // items would be counted again with this one.
                ts->INITWITHZERO();
                ts->RATESINCLTAX = rt::is_true(headers->get(names::C_PIHDR::Fld::PURRTINCTX()));
                feed_document(*ts, {*taxes, *batches, *stock, returns.get()}, "P", sr, n, read);
                post_purchase(*ts, inv);
                // The answer of post_purchase is not consulted: the header's tax is brought up to
                // date also for an invoice kept out of the ledger. If the record cannot be locked,
                // it keeps its old tax.
                if (range.recalc) {
                    const PurchaseTotals t = ts->purchase_totals(Value(), false);
                    if (headers->RECLOCK(Value())) {
                        headers->put(names::C_PIHDR::Fld::TAXAMT(), Value(round2(t.tax + t.surcharge)));
                        headers->COMMITANDUNLOCK();
                    }
                }
            }
        });
        // Released while taxes, which it was given, is still open.
        ts->release();
    }
    for (auto* t : {&headers, &taxes, &batches, &stock, &returns, &suppliers})
        if (*t && (*t)->used()) (*t)->CLOSE();
    if (counts) *counts = read;
    return handled;
}

}  // namespace accounts

// ---- By name ---------------------------------------------------------------------------------

using namespace accounts;

// Posts from positional arguments, the first a TAXSYSTEM already fed with the document; false
// without one. Places 15 to 17 are not read.
bool PHREPOST(rt::Args a) {
    auto* ts = a[0].is_object() ? dynamic_cast<TAXSYSTEM*>(a[0].object_value()) : nullptr;
    if (!ts) return false;
    PurchaseInvoice inv;
    inv.kind = text(a[1]);
    inv.series = text(a[2]);
    inv.number = text(a[3]);
    inv.date = a[4];
    inv.mode = text(a[5]);
    inv.party = text(a[6]);
    inv.bill_no = text(a[7]);
    inv.bill_date = a[8];
    inv.net = tables::num(a[9]);
    inv.tax = tables::num(a[10]);
    inv.due_date = a[11];
    inv.other_adjustment = tables::num(a[12]);
    inv.discount = tables::num(a[13]);
    inv.notes = tables::num(a[14]);
    inv.tri = rt::is_true(a[18]);
    inv.tri_exp = rt::is_true(a[19]);
    inv.recalc = rt::is_true(a[20]);
    return post_purchase(*ts, inv);
}

// The arrays must already hold the party's line, as purchase_lines expects. True is answered also
// when the arguments are of the wrong type and nothing was done.
bool CPICODEARRAY(rt::Args a) {
    auto* ts = a[2].is_object() ? dynamic_cast<TAXSYSTEM*>(a[2].object_value()) : nullptr;
    if (!ts || !a[0].is_array() || !a[1].is_array()) return true;
    rt::Array codes = a[0].array_value(), amounts = a[1].array_value();
    double other = tables::num(a[4]);
    purchase_lines(codes, amounts, *ts, tables::num(a[3]), other, tables::num(a[5]), tables::num(a[6]),
                   tables::num(a[7]));
    return true;
}
