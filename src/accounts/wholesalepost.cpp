/*
 * Builds the ledger voucher of a wholesale invoice from the items held in a TAXSYSTEM and writes
 * it, or removes it where nothing is to be posted. repost_wholesale walks a number range, fills
 * one tax system per invoice through feed_document and hands it to post_wholesale, which puts down
 * the party line, lets wholesale_lines add the other accounts and passes the arrays to LEDGERPOST.
 * SIREPOST and WSICODEARRAY enter the same path with a tax system the caller has already filled.
 * Codes and amounts are parallel arrays, and debits are negative, credits positive.
 */
#include "accounts/wholesalepost.h"

#include <cmath>

#include "accounts/ledgerpost.h"
#include "accounts/purchasepost.h"
#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "core/opentable.h"
#include "core/order.h"
#include "core/ui.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "settings/sysconst.names.h"
#include "tables/accounts/walks.h"
#include "tables/common/batch.names.h"
#include "tables/common/names.cls.h"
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
using tables::accounts::round2;

namespace accounts {

namespace wholesalepost_cpp {

// A value that is not a string reads as empty text, so a nil or numeric account code counts as no
// account in no_account.
std::string text_value(const Value& v) { return v.is_string() ? rt::string_or_empty(v) : std::string(); }
bool no_account(const Value& v) { return rt::alltrim(text_value(v)).empty(); }
// A substring search: a one-letter series matches when the list contains that letter anywhere. A
// blank letter never matches, though find would report an empty text as present in every list.
bool letter_in(const std::string& letter, const std::string& list) {
    const std::string l = rt::alltrim(letter);
    return !l.empty() && list.find(l) != std::string::npos;
}

// Adds the amount to the account's existing line, or appends a new one, so an account met in
// several items gets a single line. Codes are compared without trailing blanks. A zero amount
// skips the search and is appended as a line of its own, which is why the callers here test for
// zero first.
void add_amount(rt::Array& codes, rt::Array& amounts, const Value& account, double amount) {
    if (amount != 0)
        for (size_t i = 1; i <= codes.size(); ++i)
            if (rt::rtrim(text_value(codes.get(i))) == rt::rtrim(text_value(account))) {
                amounts.at(i) = Value(round2(tables::num(amounts.get(i)) + amount));
                return;
            }
    // Both arrays grow together; a code and its amount are paired only by position.
    codes.add(account);
    amounts.add(Value(amount));
}

rt::Ref<DBFSERVER> open_wholesale_table(const rt::Symbol& cls, const core::Order& order) {
    return core::make_table(cls, {.order = order});
}

}  // namespace wholesalepost_cpp

using namespace wholesalepost_cpp;

// Appends to whatever lines the arrays already hold; in post_wholesale that is the party's debit.
// With value 1000, discount 50, tax 47.50 and net 998.00, the lines are 1000.00 sales, 47.50 tax,
// -50.00 discount and 0.50 round-off, which sum to the net. Without discount and round-off
// accounts, the sales line takes both and ends at 950.50.
void wholesale_lines(rt::Array& codes, rt::Array& amounts, TAXSYSTEM& ts, double net, double other) {
    ts.purchase_totals(Value(), false);
    double values = 0, discounts = 0, taxes = 0, surcharges = 0;
    const Value disc_ac = Value(tables::sys_text(names::SYSCONSTCLASS::Msg::WDISCAC()));
    // An amount the settings give no account of its own (an other
    // adjustment or a round-off without its account) goes to the sales
    // account of the first item with a value, so that the voucher balances.
    Value first_sales;
    for (long n = 1; n <= ts.ITEMCOUNT(); ++n) {
        // current() follows the current item number, so this must come before the item is read.
        // Item numbers start at 1.
        ts.SET_CURITEMNO(Value(n));
        const TAXSYSITEM& it = *ts.current();
        const double e = round2(it.TOTVAL - it.CDTOTVAL), l = round2(it.DISCVAL - it.CDDISCVAL);
        if (e != 0) {
            add_amount(codes, amounts, it.PURCHAC, e);
            if (first_sales.is_nil()) first_sales = it.PURCHAC;
        }
        // Tax, surcharge and discount are booked also for an item whose
        // value nets to nought, or the voucher would not balance.
        if (it.TAXVAL != 0) add_amount(codes, amounts, no_account(it.TAXAC) ? it.PURCHAC : it.TAXAC, it.TAXVAL);
        if (it.SCVAL != 0) add_amount(codes, amounts, no_account(it.SCAC) ? it.PURCHAC : it.SCAC, it.SCVAL);
        // The discount goes in negative, as a debit against the gross sales value credited above.
        if (l != 0) add_amount(codes, amounts, no_account(disc_ac) ? it.PURCHAC : disc_ac, -l);
        values += e, discounts += l, taxes += it.TAXVAL, surcharges += it.SCVAL;
    }
    const Value othadj_ac = Value(tables::sys_text(names::SYSCONSTCLASS::Msg::WOTHADJAC()));
    const Value roundoff_ac = Value(tables::sys_text(names::SYSCONSTCLASS::Msg::WROUNDOFFAC()));
    auto rest = [&](const Value& own, double amount) {
        if (amount == 0) return;
        if (!no_account(own))
            add_amount(codes, amounts, own, amount);
        else if (!first_sales.is_nil())
            add_amount(codes, amounts, first_sales, amount);
    };
    rest(othadj_ac, other);
    // Whatever the booked parts leave short of the net, in either direction: 998.00 - (1000.00 +
    // 47.50 - 50.00 + 0) = 0.50. The other adjustment is counted in, so it is not booked a second
    // time as round-off.
    const double f =
        round2(net - round2(round2(values) + round2(taxes) + round2(surcharges) - round2(discounts) + other));
    rest(roundoff_ac, f);
}

// False means the invoice is kept out of the ledger and its voucher deleted. True does not prove
// that a voucher was written: an invoice with no line besides the party's also loses its voucher,
// yet returns true.
bool post_wholesale(TAXSYSTEM& ts, const WholesaleInvoice& inv) {
    const std::string series = "r" + inv.kind + inv.series;
    // Modes R and H debit the party itself; any other mode, a blank one included, debits the cash
    // account.
    const std::string party =
        letter_in(inv.mode, "RH") ? inv.party : tables::global_text(names::GLOBALCONSTCLASS::Msg::CASH());
    const std::string list1 = tables::sys_text(inv.tro ? names::SYSCONSTCLASS::Msg::SECRETETROSR()
                                                       : names::SYSCONSTCLASS::Msg::SECRETEWHSR());
    const std::string list2 = tables::sys_text(inv.tro_exp ? names::SYSCONSTCLASS::Msg::SECRETETROSREXP()
                                                           : names::SYSCONSTCLASS::Msg::SECRETEWHSR());
    // Deleting rather than just skipping matters on a re-post: a voucher from an earlier run must
    // go once the net is no longer above zero or the series is listed.
    if (!(inv.net > 0) || letter_in(inv.series, list1) || letter_in(inv.series, list2)) {
        DELETEGLVOUCHER(Value(series), Value(inv.number));
        return false;
    }
    // The party's debit comes first and equals the whole net, e.g. -997.50 against 950.00 and
    // 47.50.
    rt::Array codes{Value(party)}, amounts{Value(-inv.net)};
    wholesale_lines(codes, amounts, ts, inv.net, inv.other_adjustment);
    if (amounts.size() > 1) {
        rt::Array refs;
        // One reference per voucher line, each the invoice number, so this must run after
        // wholesale_lines has settled the number of lines.
        for (size_t i = 0; i < codes.size(); ++i) refs.add(Value(inv.number));
        const std::string narration = "Bill No." + rt::alltrim(inv.number) + " Dated " + DTWORDS(inv.date);
        LEDGERPOST({Value(series), Value(inv.number), inv.date, Value(codes), Value(amounts), Value(narration),
                    Value(inv.number), inv.due_date, Value(), Value(refs)});
    } else {
        DELETEGLVOUCHER(Value(series), Value(inv.number));
    }
    return true;
}

// The result counts numbers gone through, including those without an invoice. It falls short of
// the range when the progress is stopped, and is 0 when the range is reversed or a needed table is
// not in use.
long repost_wholesale(const std::string& series, long first, long last) {
    if (first > last) {
        core::ui().info_box(GOMAINWINDOW, "Wholesale Inv. Posting", "Wholesale Inv. Posting Data does't Exist");
        return 0;
    }
    RunScope run;
    auto headers =
        open_wholesale_table(names::tables_second_edition_sales::cls::C_INVHDR(), names::C_INVHDR::Tag::SI_NO());
    auto taxes = open_wholesale_table(names::tables_common::cls::TAXTYPE(), names::TAXTYPE::Tag::TX_NO());
    auto batches = open_wholesale_table(names::tables_common::cls::BATCH(), names::BATCH::Tag::BH_PB());
    auto stock = open_wholesale_table(names::tables_second_edition_stock::cls::C_STOCK(), names::C_STOCK::Tag::St_no());
    auto returns =
        open_wholesale_table(names::tables_second_edition_sales::cls::C_CNDTL(), names::C_CNDTL::Tag::CD_SINO());
    long handled = 0;
    if (headers->used() && taxes->used() && stock->used()) {
        auto ts = rt::ref_cast<TAXSYSTEM>(rt::create(names::trade::cls::TAXSYSTEM(), {Value(taxes), Value("S")}));
        // Exactly one character, since it forms the first part of the seek key: series A and
        // number 7 give "A000007".
        const std::string sr = rt::padr(series, 1).substr(0, 1);
        PurchaseRunCounts read;
        core::ui().run_progress(GOMAINWINDOW, "Reposting Wholesale Invoice . . .", true, [&](core::Progress& p) {
            for (long n = first; n <= last && p.ok(); ++n, ++handled) {
                const std::string N = rt::padl(std::to_string(n), 6, '0');
                if (!headers->seek(Value(sr + N), false)) {
                    p.update(n - first + 1, last - first + 1, "Deleting Invoice No." + sr + "-" + N, false);
                    // Must match the series post_wholesale composes, "r" + kind + series, where
                    // kind keeps its default "I".
                    DELETEGLVOUCHER(Value("rI" + sr), Value(N));
                    continue;
                }
                p.update(n - first + 1, last - first + 1, "Invoice No." + sr + "-" + N + " is in Progress...", false);
                WholesaleInvoice inv;
                inv.series = sr, inv.number = N;
                inv.mode = text_value(headers->get(names::C_INVHDR::Fld::PYMTMODE()));
                inv.party = rt::alltrim(inv.mode) == "C" ? tables::global_text(names::GLOBALCONSTCLASS::Msg::CASH())
                                                         : text_value(headers->get(names::C_INVHDR::Fld::CUCD()));
                inv.net = tables::num(headers->get(names::C_INVHDR::Fld::NETAMT()));
                inv.date = headers->get(names::C_INVHDR::Fld::SIDATE());
                inv.due_date = headers->get(names::C_INVHDR::Fld::DUEDT());
                inv.other_adjustment = tables::num(headers->get(names::C_INVHDR::Fld::OTHADJ()));
                // sr is one character, so a setting that is blank or longer than one letter after
                // trimming never matches.
                inv.tro = sr == rt::alltrim(tables::sys_text(names::SYSCONSTCLASS::Msg::TROSR()));
                inv.tro_exp = sr == rt::alltrim(tables::sys_text(names::SYSCONSTCLASS::Msg::TROSREXP()));
                // The same tax system serves each invoice in turn, so it is reset before
                // feed_document adds the next one's items, and the tax-inclusive flag is set from
                // this header before the feed.
                ts->INITWITHZERO();
                ts->RATESINCLTAX = rt::is_true(headers->get(names::C_INVHDR::Fld::PURRTINCTX()));
                feed_document(*ts, {*taxes, *batches, *stock, returns.get()}, "I", sr, n, read);
                post_wholesale(*ts, inv);
            }
        });
        // Released while the tax table it was created with is still open; the tables are closed
        // afterwards.
        ts->release();
    }
    for (auto* t : {&headers, &taxes, &batches, &stock, &returns})
        if (*t && (*t)->used()) (*t)->CLOSE();
    return handled;
}

}  // namespace accounts

using namespace accounts;

// Arguments 10 and 11 are accepted but not read. A first argument that is not a TAXSYSTEM returns
// false with the ledger untouched, the same result as for an invoice kept out of the accounts.
bool SIREPOST(rt::Args a) {
    auto* ts = a[0].is_object() ? dynamic_cast<TAXSYSTEM*>(a[0].object_value()) : nullptr;
    if (!ts) return false;
    WholesaleInvoice inv;
    inv.kind = text_value(a[1]);
    inv.series = text_value(a[2]);
    inv.number = text_value(a[3]);
    inv.date = a[4];
    inv.mode = text_value(a[5]);
    inv.party = text_value(a[6]);
    inv.net = tables::num(a[7]);
    inv.due_date = a[8];
    inv.other_adjustment = tables::num(a[9]);
    inv.tro = rt::is_true(a[12]);
    inv.tro_exp = rt::is_true(a[13]);
    return post_wholesale(*ts, inv);
}

// Returns true even when the arguments do not fit and no lines were added, so the result tells the
// caller nothing about success.
bool WSICODEARRAY(rt::Args a) {
    auto* ts = a[2].is_object() ? dynamic_cast<TAXSYSTEM*>(a[2].object_value()) : nullptr;
    if (!ts || !a[0].is_array() || !a[1].is_array()) return true;
    rt::Array codes = a[0].array_value(), amounts = a[1].array_value();
    wholesale_lines(codes, amounts, *ts, tables::num(a[3]), tables::num(a[4]));
    return true;
}

