/*
 * Ties ledger lines to each other, or splits an amount off within a voucher, and undoes both from
 * the stored link row. A bill link changes only two running totals: h is added to GLLINK of the
 * line and taken from GLLINKED of the bill. An account adjustment leaves those totals alone and
 * goes through move_within_voucher, which reads the whole voucher, shifts h between two of its
 * lines and posts it again. Both savers fill the link row last, once the ledger has taken the
 * change, and reverse_link tells the two kinds apart by the blank bill series that an adjustment
 * stores.
 */
#include "accounts/vouchers/billlinks.h"

#include <chrono>
#include <cmath>
#include <optional>
#include <thread>

#include "accounts/journal.h"
#include "accounts/ledgerpost.h"
#include "core/dbfserver.h"
#include "core/opentable.h"
#include "core/tableof.h"
#include "platform/runtime/faultstep.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "tables/accounts/ledger.h"
#include "tables/accounts/ledger.names.h"
#include "tables/accounts/links.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/walks.h"
#include "tables/kit/numbertext.h"
#include "util/seqno.h"

using rt::Value;
using tables::accounts::field_text;
using tables::accounts::round2;

namespace accounts::vouchers {

namespace billlinks_cpp {

// Pads on the right or cuts to exactly `width`: "SA" at 3 gives "SA ". A value that is not a
// string gives all blanks.
std::string fixed(const Value& v, size_t width) {
    std::string t = v.is_string() ? rt::string_or_empty(v) : std::string();
    return rt::padr(t, static_cast<int64_t>(width)).substr(0, width);
}

// The cast matters where char is signed: there the byte 254 would read as -2 and never match.
bool generated(const std::string& serial) { return !serial.empty() && static_cast<unsigned char>(serial[0]) == 254; }

// Adds `amount` to a numeric field of the ledger line of the key, under the
// row's lock. FALSE when the line is gone or its lock was refused.
bool add_to_line(core::TableOf<GRLEDGER>& ledger, const LineKey& key, rt::Symbol field, double amount) {
    ledger.lib_setorder(names::GRLEDGER::Tag::GL_SR());
    if (!ledger.seek(Value(key.text()), false)) return false;
    if (!ledger.RECLOCK(Value())) return false;
    // The old value is fetched after the lock is held; fetched earlier, a change made by another
    // station in between would be overwritten.
    ledger.put(field, Value(round2(tables::num(ledger.get(field)) + amount)));
    ledger.COMMITANDUNLOCK();
    return true;
}

// The picture is 12 characters wide, so 600 becomes five blanks and "600.000". Those blanks
// separate the figure from the "is" that ends the messages.
std::string amount_text(double v) { return rt::transform(Value(v), "99999999.999"); }

bool fail(std::string* error, const std::string& text) {
    if (error) *error = text;
    return false;
}

}  // namespace billlinks_cpp

using namespace billlinks_cpp;

// Number "7" becomes "000007", while series and serial are filled with blanks on the right. A key
// made here is thus 3 + 6 + 2 = 11 characters, and text() matches the fixed-width fields of the
// ledger row.
LineKey LineKey::of(const Value& series, const Value& number, const Value& serial) {
    std::string no = number.is_number() ? tables::number_text(number) : rt::alltrim(rt::string_or_empty(number));
    return {fixed(series, 3), rt::padl(no, 6, '0').substr(0, 6), fixed(serial, 2)};
}

// The signs make links run towards zero. After a link of -600, a receipt line of 1000 has link
// -600 and 400 left; the bill of -600 has linked +600 and 0 left.
double LineTotals::available() const { return round2(amount + link + linked); }

// A missing line comes back with found FALSE and zero amounts, so its available() is 0. When
// found, the ledger is left standing on the line, and save_bill_link relies on that to lock it.
LineTotals read_line(core::TableOf<GRLEDGER>& ledger, const LineKey& key) {
    LineTotals t;
    ledger.lib_setorder(names::GRLEDGER::Tag::GL_SR());
    if (!ledger.seek(Value(key.text()), false)) return t;
    t.found = true;
    t.account = fixed(ledger.get(names::GRLEDGER::Fld::GLACISNO()), 7);
    t.date = ledger.get(names::GRLEDGER::Fld::GLDATE());
    t.amount = tables::num(ledger.get(names::GRLEDGER::Fld::GLAMOUNT()));
    t.link = tables::num(ledger.get(names::GRLEDGER::Fld::GLLINK()));
    t.linked = tables::num(ledger.get(names::GRLEDGER::Fld::GLLINKED()));
    return t;
}

// The bill's limit is tested before the line's, so the bill's message wins when both are exceeded.
// The 0.0001 allows for floating-point remainders when the full amount is typed.
std::string amount_refusal(double typed, double bill_available, double adjustable, bool debit) {
    if (typed < 0) return "INVALID_NOMESSAGE";
    if (typed > std::fabs(bill_available) + 0.0001)
        return "Available Amount of this voucher is" + amount_text(std::fabs(bill_available));
    // The line's own amount is a limit only when the entry would use it up. A debit of 1200 with
    // 1000 adjustable is refused, but a debit of 1400 with -200 adjustable is held only to what
    // the bill has due.
    const bool capped = debit ? adjustable >= 0 : adjustable <= 0;
    if (capped && typed > std::fabs(adjustable) + 0.0001)
        return "Maximum Amount for Adjustment is" + amount_text(std::fabs(adjustable));
    return std::string();
}

bool save_bill_link(core::TableOf<LINK>& links, core::TableOf<GRLEDGER>& ledger, const LineKey& line,
                    const LineKey& bill, double h, const std::string& remark, std::string* error) {
    // Rounded before any check, so that the checks, both totals and the link row work with the
    // same figure.
    h = round2(h);
    if (std::fabs(h) < tables::accounts::epsilon()) return fail(error, "Empty Amount");
    if (bill == line) return fail(error, "A line cannot be adjusted against itself");
    const std::string gone =
        "Voucher " + rt::alltrim(bill.series) + "-" + rt::alltrim(bill.number) + " is no longer in the ledger";
    if (!read_line(ledger, bill).found) return fail(error, gone);
    if (!read_line(ledger, line).found) return fail(error, "The adjusted line is no longer in the ledger");
    // The bill's pending amount is read again and checked under the bill's
    // own lock, kept till its total has moved: two links made at once at two
    // stations never both settle what is pending once.
    read_line(ledger, bill);
    // The ledger stands on the bill here because the bill was the last line read; the lock below
    // falls on whatever row is current.
    const long at = ledger.recno();
    if (!ledger.RECLOCK(Value())) return fail(error, "The bill is in use at another node: nothing was saved");
    const LineTotals b = read_line(ledger, bill);
    // The bill's due only moves towards zero, never past it.
    const double due = b.available();
    std::string refused;
    // The product tests the side: with -1500 due, h = 400 gives a negative product and is refused,
    // while h = -400 passes and leaves -1100.
    if (!b.found)
        refused = gone;
    else if (std::fabs(h) > std::fabs(due) + 0.0001)
        refused = "Available Amount of this voucher is" + amount_text(std::fabs(due));
    else if (h * due <= 0)
        refused = "Invalid Amount";
    if (!refused.empty()) {
        // The reading under the lock may have moved off the row if the bill's key is gone, so the
        // table goes back to the locked row before unlocking.
        ledger.go_to(at);
        ledger.COMMITANDUNLOCK();
        return fail(error, refused);
    }
    rt::stop_point("bill link pending read");
    // Taking h away moves the bill towards zero: 0 - (-600) = 600 against an amount of -600.
    ledger.put(names::GRLEDGER::Fld::GLLINKED(), Value(round2(b.linked - h)));
    ledger.COMMITANDUNLOCK();
    // The bill's row is let go before the line's is locked, so the two ledger rows are not held
    // together. The bill's total has already moved by now, which is why a refusal here adds h back
    // to it.
    if (!add_to_line(ledger, line, names::GRLEDGER::Fld::GLLINK(), h)) {
        add_to_line(ledger, bill, names::GRLEDGER::Fld::GLLINKED(), h);
        return fail(error, "The adjusted line is in use at another node: nothing was saved");
    }
    links.put(names::LINK::Fld::LINKGLSR(), Value(line.series));
    links.put(names::LINK::Fld::LINKGLVN(), Value(line.number));
    links.put(names::LINK::Fld::LINKGLIS(), Value(line.serial));
    links.put(names::LINK::Fld::LINKEDGLSR(), Value(bill.series));
    links.put(names::LINK::Fld::LINKEDGLVN(), Value(bill.number));
    links.put(names::LINK::Fld::LINKEDGLIS(), Value(bill.serial));
    // The same signed h that moved the totals; reverse_link reads it back to undo them.
    links.put(names::LINK::Fld::LINKAMOUNT(), Value(h));
    links.put(names::LINK::Fld::LINKREMARK(), Value(fixed(Value(remark), 40)));
    links.commit();
    GLLINKUPD(Value(false), Value(line.series), Value(line.number), Value(line.serial));
    return true;
}

// Gives the first unused serial, so one freed by a removed adjustment is used again before higher
// ones.
std::string free_generated_serial(core::TableOf<GRLEDGER>& ledger, const std::string& series,
                                  const std::string& number) {
    tables::accounts::KeepOrder keep(ledger, true);
    ledger.lib_setorder(names::GRLEDGER::Tag::GL_SR());
    std::string serial{static_cast<char>(254), static_cast<char>(128)};
    for (;;) {
        if (!ledger.seek(Value(series + number + serial), false)) return serial;
        const std::string next = NEXTISNO(Value(serial));
        // Stops when the next serial leaves the generated range or does not sort after the last
        // one; without the second test a serial that wrapped round would keep the loop going for
        // ever.
        if (!generated(next) || next <= serial) return std::string();
        serial = next;
    }
}

namespace billlinks_cpp {
// The tries at a voucher's key of move_within_voucher, 50 ms apart.
constexpr int kKeyTries = 60;
}  // namespace billlinks_cpp

std::unique_ptr<BalanceTurn> link_write_turn() {
    {
        // The inner block ends the session before the turn is asked for.
        LedgerSession session;
        if (session.usable()) finish_cut_short(session);
    }
    auto turn = std::make_unique<BalanceTurn>(BalanceTurn::Kind::Writer);
    // A turn that was not obtained becomes null, so callers test the pointer alone.
    if (!turn->held()) return nullptr;
    return turn;
}

bool move_within_voucher(const LineKey& from, const std::string& to, const std::string& account, double h,
                         const std::string& narration, std::string* error) {
    LedgerSession session;
    if (!session.usable()) return fail(error, "The general ledger cannot be opened");
    // The voucher is read and written again under its key. The caller (the
    // links window) holds its link row, inside the balances' turn: the key
    // is tried for a few seconds, never waited for with a question, so that
    // a station holding the key and waiting for that row (the voucher's
    // removal taking its links) is never waited for in turn.
    std::optional<VoucherLock> key;
    // The 59 pauses come to just under 3 seconds, plus the time of the tries themselves. A key not
    // held is reset, so an empty `key` afterwards means every try failed; one that is held stays
    // until the function returns, past the posting.
    for (int tries = 0; tries < billlinks_cpp::kKeyTries; ++tries) {
        if (tries) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        key.emplace(from.series, from.number, false);
        if (key->held()) break;
        key.reset();
    }
    if (!key)
        return fail(error, "Voucher " + rt::alltrim(from.series) + "-" + rt::alltrim(from.number) +
                               " is being written at another station: nothing was saved");
    GRLEDGER& l = session.ledger();
    PostVoucher v;
    v.series = from.series;
    v.number = from.number;
    // The lines go back under the serials they have now, since link rows name them by serial.
    v.serials_given = true;
    // The blank serial asks for the narration of the voucher itself; those of the lines are read
    // in the loop below.
    v.narration = l.GETNARRATION({Value(from.series), Value(from.number), Value("  "), Value(false), Value(true)});
    bool have_from = false, have_to = false;
    l.lib_setorder(names::GRLEDGER::Tag::GL_SR());
    // The key begins with series and number, so the voucher's lines lie together in this order and
    // the walk ends at the first line of another voucher.
    l.seek(Value(from.series + from.number), true);
    for (; !l.eof() && field_text(l, names::GRLEDGER::Fld::GLVTSERIES()) == from.series &&
           field_text(l, names::GRLEDGER::Fld::GLVHNO()) == from.number;
         l.skip(1)) {
        PostLine p;
        p.serial = field_text(l, names::GRLEDGER::Fld::GLISNO());
        p.account = field_text(l, names::GRLEDGER::Fld::GLACISNO());
        p.amount = tables::num(l.get(names::GRLEDGER::Fld::GLAMOUNT()));
        p.narration = l.GETNARRATION({l.get(names::GRLEDGER::Fld::GLVTSERIES()), l.get(names::GRLEDGER::Fld::GLVHNO()),
                                      l.get(names::GRLEDGER::Fld::GLISNO()), Value(false), Value(true)});
        p.ref = field_text(l, names::GRLEDGER::Fld::GLREFVNO());
        if (p.serial == from.serial) {
            have_from = true;
            // The voucher's date is taken from the adjusted line; when that line is missing the
            // function returns before posting.
            v.date = l.get(names::GRLEDGER::Fld::GLDATE());
            p.amount = round2(p.amount - h);
        }
        if (p.serial == to) {
            have_to = true;
            p.amount = round2(p.amount + h);
        }
        v.lines.push_back(std::move(p));
    }
    if (!have_from) return fail(error, "The adjusted line is no longer in the ledger");
    if (!have_to) {
        PostLine p;
        p.serial = to;
        p.account = rt::padr(account, 7);
        p.amount = round2(h);
        p.narration = narration;
        p.ref = from.number;
        v.lines.push_back(std::move(p));
    }
    // A generated line left empty goes once the voucher is written (the
    // writer keeps generated lines it is not given); the voucher's own lines
    // stay, since links are kept under their serials.
    std::vector<std::string> emptied;
    for (const PostLine& p : v.lines)
        if (generated(p.serial) && std::fabs(p.amount) < tables::accounts::epsilon()) emptied.push_back(p.serial);
    if (!session.post(v, error)) return false;
    l.lib_setorder(names::GRLEDGER::Tag::GL_SR());
    // Each amount is read again from the ledger after posting, and a line is deleted only if it is
    // still zero there.
    for (const std::string& serial : emptied)
        if (l.seek(Value(from.series + from.number + serial), false) &&
            std::fabs(tables::num(l.get(names::GRLEDGER::Fld::GLAMOUNT()))) < tables::accounts::epsilon())
            l.DELETEWITHPART(Value(false));
    return true;
}

bool save_account_adjustment(core::TableOf<LINK>& links, const LineKey& line, const std::string& account, double h,
                             const std::string& remark, std::string& serial, std::string* error) {
    h = round2(h);
    if (std::fabs(h) < tables::accounts::epsilon()) return fail(error, "Empty Amount");
    const std::string code = rt::alltrim(account);
    // Six is the limit because the code is stored in LINKEDGLVN, which is filled to six characters
    // below.
    if (code.empty() || code.size() > 6) return fail(error, "Length of Account Code Must be 1 to 6");
    // A blank serial asks for a new generated line, and the one chosen is handed back through
    // `serial`; a given serial adds h to that line if the voucher has it.
    if (rt::alltrim(serial).empty()) {
        auto l = core::make_table(names::tables_accounts::cls::GRLEDGER(), {.order = names::GRLEDGER::Tag::GL_SR()});
        if (!l || !l->used()) return fail(error, "The general ledger cannot be opened");
        serial = free_generated_serial(*l, line.series, line.number);
        // Closed before move_within_voucher opens a ledger session of its own.
        l->CLOSE();
        if (serial.empty()) return fail(error, "The voucher has no line number left for an adjustment");
    }
    // The line's amount goes to the generated line as h of its own: the
    // current line loses h, the account's line gains it.
    if (!move_within_voucher(line, serial, code, h, remark, error)) return false;
    links.put(names::LINK::Fld::LINKGLSR(), Value(line.series));
    links.put(names::LINK::Fld::LINKGLVN(), Value(line.number));
    links.put(names::LINK::Fld::LINKGLIS(), Value(line.serial));
    // The blank series marks the row as an account adjustment, and the next field then holds the
    // account code instead of a voucher number.
    links.put(names::LINK::Fld::LINKEDGLSR(), Value(std::string(3, ' ')));
    links.put(names::LINK::Fld::LINKEDGLVN(), Value(rt::padr(code, 6)));
    links.put(names::LINK::Fld::LINKEDGLIS(), Value(serial));
    links.put(names::LINK::Fld::LINKAMOUNT(), Value(h));
    links.put(names::LINK::Fld::LINKREMARK(), Value(fixed(Value(remark), 40)));
    links.commit();
    GLLINKUPD(Value(false), Value(line.series), Value(line.number), Value(line.serial));
    return true;
}

bool reverse_link(core::TableOf<LINK>& links, core::TableOf<GRLEDGER>& ledger, std::string* error) {
    if (links.eof()) return true;
    const LineKey line = LineKey::of(links.get(names::LINK::Fld::LINKGLSR()), links.get(names::LINK::Fld::LINKGLVN()),
                                     links.get(names::LINK::Fld::LINKGLIS()));
    const std::string bill_sr = fixed(links.get(names::LINK::Fld::LINKEDGLSR()), 3);
    const std::string bill_is = fixed(links.get(names::LINK::Fld::LINKEDGLIS()), 2);
    const double amount = tables::num(links.get(names::LINK::Fld::LINKAMOUNT()));
    if (rt::alltrim(bill_sr).empty()) {
        // The generated line gives the amount back to the current line.
        const LineKey gen{line.series, line.number, bill_is};
        // The stored amount moves the other way: with -50 the generated line goes from -50 to 0
        // and is dropped, and the current line from 1050 back to 1000.
        return move_within_voucher(gen, line.serial, std::string(), amount, std::string(), error);
    }
    const LineKey bill{bill_sr, fixed(links.get(names::LINK::Fld::LINKEDGLVN()), 6), bill_is};
    // A bill that is gone has nothing to give back; the line still does.
    add_to_line(ledger, bill, names::GRLEDGER::Fld::GLLINKED(), amount);
    // The signs are the reverse of save_bill_link: for -600 the bill's linked goes from 600 to 0
    // and the line's link from -600 to 0.
    add_to_line(ledger, line, names::GRLEDGER::Fld::GLLINK(), -amount);
    return true;
}

bool remove_link(core::TableOf<LINK>& links, core::TableOf<GRLEDGER>& ledger, std::string* error) {
    if (links.eof()) return true;
    // The key is copied before the row is deleted, because the summary is rewritten for this line
    // afterwards.
    const LineKey line = LineKey::of(links.get(names::LINK::Fld::LINKGLSR()), links.get(names::LINK::Fld::LINKGLVN()),
                                     links.get(names::LINK::Fld::LINKGLIS()));
    // The reversal comes first since it reads the amount and both keys from the row; if it is
    // refused, the row stays.
    if (!reverse_link(links, ledger, error)) return false;
    if (links.RECLOCK(Value())) {
        links.delete_record();
        links.COMMITANDUNLOCK();
    }
    GLLINKUPD(Value(false), Value(line.series), Value(line.number), Value(line.serial));
    return true;
}

}  // namespace accounts::vouchers
