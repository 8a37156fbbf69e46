/*
 * Lists a party's banked receipts and writes the voucher that reverses one of them. Listing walks
 * the ledger by account while a second handle on the same table looks into each voucher for the
 * bank's line. Reversing locks the receipt, rereads its lines, checks them against the listed
 * entry, posts them negated with a header, and then mirrors the links. Both public reversal
 * functions run through one routine and differ in where the voucher number comes from. The order
 * matters: links are mirrored after the post, because they add to ledger lines that the post
 * creates.
 */
#include "accounts/vouchers/chequereturn.h"

#include <cmath>

#include "accounts/journal.h"
#include "accounts/ledgerpost.h"
#include "accounts/vouchers/numberturn.h"
#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "core/opentable.h"
#include "core/order.h"
#include "core/ui.h"
#include "platform/runtime/date.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "tables/accounts/chart.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/ledger.h"
#include "tables/accounts/ledger.names.h"
#include "tables/accounts/links.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/vouchers.names.h"
#include "tables/accounts/walks.h"
#include "tables/kit/byname.h"
#include "tables/kit/settings.h"
#include "tables/kit/values.h"
#include "util/context.h"
#include "util/words.h"

using rt::Value;
using tables::accounts::field_text;
using tables::accounts::round2;

namespace accounts::vouchers {

namespace chequereturn_cpp {

// Serves both as the voucher's narration and as the prefix of each reversed line's, giving for
// example "Cheque Dishonored Receipt 1".
constexpr const char* kDishonored = "Cheque Dishonored";

// The result may be null or a table that is not in use, so callers test both before the first
// read.
rt::Ref<DBFSERVER> open_shared(const rt::Symbol& cls, const core::Order& order) {
    return core::open_table(cls, {.shared = true, .order = order});
}

// Compares exactly, padding included: the series must come as stored, "RC " and not "RC". The
// end-of-file test comes first so that no field is read past the last record.
bool same_voucher(DBFSERVER& l, const std::string& series, const std::string& number) {
    return !l.eof() && field_text(l, names::GRLEDGER::Fld::GLVTSERIES()) == series &&
           field_text(l, names::GRLEDGER::Fld::GLVHNO()) == number;
}

// Adds to one amount field of the ledger line whose key is series, number and serial joined. It
// switches the handle to that order and moves its position, so it must not be called on a handle
// in the middle of a walk. False means the line was not found or not locked, and nothing was
// changed.
bool add_to_line(DBFSERVER& l, const std::string& key, rt::Symbol field, double amount) {
    l.lib_setorder(names::GRLEDGER::Tag::GL_SR());
    if (!l.seek(Value(key), false) || !l.RECLOCK(Value())) return false;
    l.put(field, Value(round2(tables::num(l.get(field)) + amount)));
    l.COMMITANDUNLOCK();
    return true;
}

}  // namespace chequereturn_cpp

using namespace chequereturn_cpp;

// Gives one entry for each credited line of the party, so a voucher that credits the party twice
// appears twice. A table that cannot be opened gives an empty list, the same as no receipts.
std::vector<BankedReceipt> banked_receipts(const std::string& bank_given, const std::string& party_given,
                                           const Value& from, const Value& upto) {
    std::vector<BankedReceipt> out;
    auto lines = open_shared(names::tables_accounts::cls::GRLEDGER(), names::GRLEDGER::Tag::GL_AC());
    // A handle of its own: looking up a voucher on `lines` would change the order and place of the
    // walk over the party's lines.
    auto voucher = open_shared(names::tables_accounts::cls::GRLEDGER(), names::GRLEDGER::Tag::GL_SR());
    if (!lines || !lines->used() || !voucher || !voucher->used()) return out;
    auto* gl = dynamic_cast<GRLEDGER*>(lines.get());
    const std::string party = rt::padr(party_given, 7), bank = rt::padr(bank_given, 7);
    // Zero stands for no upper limit, which is what an `upto` that is not a date gives.
    const int32_t last = upto.is_date() ? upto.date_value() : 0;
    // The soft seek lands on the first line at or after the key. For P01 from 1 May 2024 the key
    // is "P01" padded to seven characters and then "20240501"; without a start date it is the
    // padded code alone, the beginning of the party's lines.
    lines->seek(Value(party + (from.is_date() && from.date_value() ? rt::dtos(from.date_value()) : "")), true);
    for (; !lines->eof() && field_text(*lines, names::GRLEDGER::Fld::GLACISNO()) == party; lines->skip(1)) {
        const Value day = lines->get(names::GRLEDGER::Fld::GLDATE());
        // The lines come in date order within the account, so the first one past the limit ends
        // the walk. With a limit of 10 May a receipt of 20 May stops it.
        if (last && day.is_date() && day.date_value() > last) break;
        const double amount = tables::num(lines->get(names::GRLEDGER::Fld::GLAMOUNT()));
        // Credits are positive in the ledger and debits negative, so this drops the lines that
        // debit the party.
        if (amount <= 0) continue;
        BankedReceipt r;
        r.series = field_text(*lines, names::GRLEDGER::Fld::GLVTSERIES());
        r.number = field_text(*lines, names::GRLEDGER::Fld::GLVHNO());
        r.serial = field_text(*lines, names::GRLEDGER::Fld::GLISNO());
        r.account = party;
        r.amount = amount;
        r.date = day;
        r.refvno = field_text(*lines, names::GRLEDGER::Fld::GLREFVNO());
        r.narration = gl ? gl->GLNARRATION() : std::string();
        bool banked = false;
        // Seeks without the serial, so it lands on the voucher's first line. The scan then stops
        // at the first line that debits the bank, such as BANK -990 against P01 1000; the amounts
        // need not match, since a discount may take the rest.
        voucher->seek(Value(r.series + r.number), true);
        for (; !banked && same_voucher(*voucher, r.series, r.number); voucher->skip(1))
            banked = field_text(*voucher, names::GRLEDGER::Fld::GLACISNO()) == bank &&
                     tables::num(voucher->get(names::GRLEDGER::Fld::GLAMOUNT())) < 0;
        if (banked) out.push_back(std::move(r));
    }
    lines->CLOSE();
    voucher->CLOSE();
    return out;
}

// The order of the tests decides: a blank master is accepted before `debits` is looked at, and a
// master other than the bank is refused only when entry may not replace it.
std::string reversal_type_refusal(const std::string& master, bool debits, bool editable, const std::string& bank,
                                  const std::string& bank_name) {
    if (rt::alltrim(master).empty()) return std::string();
    if (debits) return "Master A/c of Voucher type can not Credited";
    if (!editable && !tables::accounts::same(master, bank))
        return "Master A/c of Voucher type is not " + rt::alltrim(bank_name);
    return std::string();
}

namespace {

// The reversal written as voucher `number` of the series, or (with `turn`)
// under a number claimed through the turn, handed back in `number`.
bool reversing(const BankedReceipt& receipt, const std::string& series_given, std::string& number,
               NumberTurn* turn, const Value& date, const std::string& master, std::string* error) {
    // Exactly three characters, "WD" becoming "WD ", because the ledger keys built below join
    // series, number and serial without separators.
    const std::string series = rt::padr(series_given, 3).substr(0, 3);
    LedgerSession session;
    if (!session.usable()) {
        if (error) *error = "The general ledger cannot be opened";
        return false;
    }
    finish_cut_short(session);
    GRLEDGER& l = session.ledger();
    const std::string receipt_name = rt::alltrim(receipt.series) + "-" + rt::alltrim(receipt.number);
    // The receipt is held from the look at its lines to the reversal's end,
    // so that what is reversed is the receipt as it is read here.
    VoucherLock receipt_key(receipt.series, receipt.number);
    if (!receipt_key.held()) {
        if (error) *error = "Receipt " + receipt_name + " is being written at another station: it was not returned";
        return false;
    }
    // The header and link tables first: a reversal is not begun that could
    // not be finished.
    auto headers = open_shared(names::tables_accounts::cls::VHEADER(), names::VHEADER::Tag::VH_SR());
    auto links = open_shared(names::tables_accounts::cls::LINK(), names::LINK::Tag::LINK_SR());
    // `headers` serves here just to show that the table opens; the header row itself is handed to
    // the voucher writer in `v.header`.
    if (!headers || !headers->used() || !links || !links->used()) {
        if (error) *error = "The voucher headers or the links cannot be opened: nothing was written";
        return false;
    }

    // The receipt's lines, each again with the opposite sign.
    PostVoucher v;
    v.series = series;
    v.number = number;
    v.date = date;
    v.narration = kDishonored;
    // The reversal's lines take the receipt's serials. The link steps below depend on this, as
    // they find a reversing line by the new series and number with the old serial.
    v.serials_given = true;
    double total = 0;
    std::vector<std::pair<std::string, std::string>> narrations;  // serial, the receipt line's narration
    l.lib_setorder(names::GRLEDGER::Tag::GL_SR());
    l.seek(Value(receipt.series + receipt.number), true);
    for (; same_voucher(l, receipt.series, receipt.number); l.skip(1)) {
        PostLine p;
        p.serial = field_text(l, names::GRLEDGER::Fld::GLISNO());
        p.account = field_text(l, names::GRLEDGER::Fld::GLACISNO());
        const double m = tables::num(l.get(names::GRLEDGER::Fld::GLAMOUNT()));
        // Adds up the credit side for the header's amount: a receipt of 1000, -990 and -10 gives
        // 1000.
        if (m > 0) total += m;
        p.amount = round2(-m);
        // Every line takes the listed party line's narration here, not its own. Its own goes into
        // `narrations`, whose serials also drive the link steps further down.
        p.narration = std::string(kDishonored) + " " + receipt.narration;
        p.set_due = true;
        p.due = Value::empty_date();
        narrations.emplace_back(p.serial, l.GLNARRATION());
        v.lines.push_back(std::move(p));
    }
    if (v.lines.empty()) {
        if (error)
            *error = "Voucher " + rt::alltrim(receipt.series) + "-" + rt::alltrim(receipt.number) +
                     " is no longer in the ledger";
        return false;
    }
    // The receipt the list offered, never another voucher given its number
    // since nor the receipt changed meanwhile: its party line as listed.
    bool as_listed = false;
    // `p.amount` is already negated, so it is turned back before comparing. A receipt listed at
    // 400 and now standing at 450 differs by 50 and is refused; less than 0.005 counts as equal
    // because the amounts are doubles rounded to two places. One line with the listed serial,
    // account and amount is enough.
    for (const PostLine& p : v.lines)
        as_listed = as_listed ||
                    (p.serial == receipt.serial && tables::accounts::same(p.account, receipt.account) &&
                     std::fabs(round2(-p.amount) - round2(receipt.amount)) < 0.005);
    if (!as_listed) {
        if (error) *error = "Receipt " + receipt_name + " was changed or removed at another station: it was not returned";
        return false;
    }
    // The header row goes in the journal of the lines, as a new voucher's:
    // a number another writer took meanwhile is refused, never written over.
    v.with_header = true;
    v.fresh = true;
    // Series and number are joined as in the ledger's keys, giving "RC 000001" for the first
    // receipt of series RC.
    v.header.ref_no = receipt.series + receipt.number;
    v.header.ref_date = Value::empty_date();
    v.header.amount = round2(total);
    v.header.master = rt::padr(master, 7);
    // Taken before the post, so that the comparison at the end counts the errors of this reversal
    // and none handled earlier.
    const unsigned long errors = rt::errors_handled();
    if (turn ? !post_claimed(session, v, *turn, error) : !session.post(v, error)) return false;
    // Taken from the voucher after posting, because under a turn the number is settled by the
    // claim; the link steps below need the final one.
    number = v.number;

    // A cash line that leaves the cash account in credit is told, as every
    // change of a balance with the cash warning is.
    const std::string cash = tables::global_text(names::GLOBALCONSTCLASS::Msg::CASH());
    // The balance is read after the post and so includes the reversal. It belongs to the whole
    // account, so the first cash line settles the matter and the loop ends there. Cash at -50 with
    // 300 handed back stands at 250, a credit, and is told.
    for (const PostLine& p : v.lines) {
        if (cash.empty() || p.account != cash) continue;
        ACCOUNT& a = session.accounts();
        a.lib_setorder(names::ACCOUNT::Tag::AC_SR());
        const double balance =
            a.seek(Value(p.account), false) ? tables::num(a.get(names::ACCOUNT::Fld::ACCURBAL())) : 0;
        if (balance > 0)
            core::ui().info_box(GOMAINWINDOW, "Cash Balance",
                                "Negative Cash Balance " + ACTTRANS(Value(balance), Value("99999999999.99")));
        break;
    }

    // The receipt's lines keep the narration they showed as their own.
    for (const auto& [serial, text] : narrations)
        l.PUTNARRATION({Value(receipt.series), Value(receipt.number), Value(serial), Value(text)});

    // Its links mirrored: the bills it settled are open again.
    {
        // Collected first and written afterwards: the new records go through the same `links`
        // handle, and writing during the walk would disturb its order and position.
        std::vector<rt::Array> mirrored;
        for (const auto& [serial, text] : narrations) {
            const std::string key = receipt.series + receipt.number + serial;
            links->lib_setorder(names::LINK::Tag::LINK_SR());
            links->seek(Value(key), false);
            for (; !links->eof() && field_text(*links, names::LINK::Fld::LINKGLSR()) +
                                            field_text(*links, names::LINK::Fld::LINKGLVN()) +
                                            field_text(*links, names::LINK::Fld::LINKGLIS()) ==
                                        key;
                 links->skip(1)) {
                const std::string lsr = field_text(*links, names::LINK::Fld::LINKEDGLSR()),
                                  lvn = field_text(*links, names::LINK::Fld::LINKEDGLVN()),
                                  lis = field_text(*links, names::LINK::Fld::LINKEDGLIS());
                // Read back below by position from 1: serial, then the linked line's series,
                // number and serial, then the amount.
                mirrored.push_back(rt::Array{Value(serial), Value(lsr), Value(lvn), Value(lis),
                                             Value(tables::num(links->get(names::LINK::Fld::LINKAMOUNT())))});
            }
        }
        for (const rt::Array& m : mirrored) {
            const std::string serial = rt::string_or_empty(m.get(1)), lsr = rt::string_or_empty(m.get(2));
            const double x = tables::num(m.get(5));
            // An adjustment against an account was reversed with the lines
            // of the voucher; a bill gets its amount back.
            if (!rt::alltrim(lsr).empty()) {
                // For a link of -600 the reversing line's own links grow by 600 and the bill's
                // linked amount by -600. A bill of 1000 that stood open at -400 is then open at
                // -1000 again.
                add_to_line(l, series + number + serial, names::GRLEDGER::Fld::GLLINK(), -x);
                add_to_line(l, lsr + rt::string_or_empty(m.get(3)) + rt::string_or_empty(m.get(4)),
                            names::GRLEDGER::Fld::GLLINKED(), x);
            }
            // Reached for adjustments against an account as well: their link is mirrored too,
            // though no line amounts are touched for them.
            links->lib_setorder(names::LINK::Tag::LINK_SR());
            rt::send(*links, names::LINK::Msg::UPDATERECORD(),
                     {Value(true), Value(series), Value(number), Value(serial), m.get(2), m.get(3), m.get(4),
                      Value(round2(-x))});
        }
        links->CLOSE();
        // The receipt's serials name the reversal's lines too, since both vouchers share them.
        for (const auto& [serial, text] : narrations)
            GLLINKUPD(Value(false), Value(series), Value(number), Value(serial));
    }

    headers->CLOSE();
    // A write that failed on the way (a full disk, answered so that the
    // reversal went on) is said as what it left: the voucher completed at
    // the next opening, the receipt's links perhaps not all mirrored.
    if (rt::errors_handled() != errors) {
        // False from here does not mean that nothing was written, unlike the refusals above: the
        // post has succeeded and `number` is set. The journal is asked which of the two outcomes
        // to report for the voucher.
        if (error)
            *error = "The reversal of receipt " + rt::alltrim(receipt.series) + "-" + rt::alltrim(receipt.number) +
                     " could not be written whole (a write failed: the disk may be full). Voucher " +
                     rt::alltrim(series) + "-" + rt::alltrim(number) +
                     (voucher_in_journal(series, number) ? " will be completed when the company is next opened"
                                                         : " is written") +
                     ", but the bills the receipt settled may not all be open again: check the voucher's links.";
        return false;
    }
    return true;
}

}  // namespace

// Works on a copy because the shared routine writes the number back; with no turn the voucher is
// posted under the number given.
bool reverse_receipt(const BankedReceipt& receipt, const std::string& series, const std::string& number,
                     const Value& date, const std::string& master, std::string* error) {
    std::string given = number;
    return reversing(receipt, series, given, nullptr, date, master, error);
}

// `number` is set once the post has succeeded, so it also holds the voucher's number when false is
// returned for a reversal not written whole.
bool reverse_receipt_claimed(const BankedReceipt& receipt, const std::string& series, NumberTurn& turn,
                             std::string& number, const Value& date, const std::string& master, std::string* error) {
    return reversing(receipt, series, number, &turn, date, master, error);
}

}  // namespace accounts::vouchers
