/*
 * Keeps an account's opening balance in step with its opening bills in the ledger, and gives those
 * bills item numbers. The balance side sums the account's bills from GRLEDGER, then writes the net
 * into the ACCOUNT row, moving the current balance by the same change. The numbering side finds
 * the last item of a series and voucher number and counts one up from it, and a second pass moves
 * a written bill on if an earlier record already has its key. Ledger tables are opened and closed
 * within each function, while set_opening_balance works on the table its caller hands in.
 */
#include "accounts/masters/openingbills.h"

#include "core/context.h"
#include "core/dbfserver.h"
#include "core/globalconst.names.h"
#include "core/opentable.h"
#include "core/order.h"
#include "platform/runtime/faultstep.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "tables/accounts/chart.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/ledger.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/walks.h"
#include "tables/kit/values.h"
#include "util/context.h"

using rt::Value;
using tables::accounts::field_text;
using tables::accounts::round2;

namespace openingbills_logic {

// Lowest and highest value of one item character, giving 128 values per position.
constexpr unsigned char kLowest = 127, kHighest = 254;

rt::Ref<DBFSERVER> open_own(const rt::Symbol& cls, const core::Order& order) {
    return core::make_table(cls, {.order = order});
}

}  // namespace openingbills_logic

using namespace openingbills_logic;

// Counts up like an odometer from the rightmost character. Characters 127 and 254 become 128 and
// 127: the right one passes the top, restarts at the lowest and carries one to the left.
std::string NEXTOPISNO(const std::string& item) {
    std::string next = item;
    int carry = 1;
    for (size_t i = next.size(); i-- > 0;) {
        // Read as unsigned, since where char is signed the values from 128 up would be negative
        // and be taken for characters below the range.
        int c = static_cast<unsigned char>(next[i]);
        if (c < kLowest) {
            c = kLowest;
        } else {
            c += carry;
        }
        // The carry is used up here and set again only on overflow, so characters further left
        // stay as they are unless they lie below the range.
        carry = 0;
        if (c > kHighest) {
            c = kLowest;
            carry = 1;
        }
        next[i] = static_cast<char>(c);
    }
    return next;
}

// Walks the lines of the number in GL_SR order and keeps the item of the last one. Series and
// number are padded to 3 and 6 characters, the widths they are compared at.
std::string GETNEXTGLISNO(const Value& series, const Value& number) {
    auto ledger = open_own(names::tables_accounts::cls::GRLEDGER(), names::GRLEDGER::Tag::GL_SR());
    if (!ledger || !ledger->used()) return {};
    const std::string s = rt::padr(rt::string_or_empty(series), 3).substr(0, 3);
    const std::string n = rt::padr(rt::string_or_empty(number), 6).substr(0, 6);
    std::string last;
    bool found = false;
    ledger->lib_setorder(names::GRLEDGER::Tag::GL_SR());
    ledger->seek(Value(s + n), true);
    for (; !ledger->eof() && field_text(*ledger, names::GRLEDGER::Fld::GLVTSERIES()) == s &&
           field_text(*ledger, names::GRLEDGER::Fld::GLVHNO()) == n;
         ledger->skip(1)) {
        last = field_text(*ledger, names::GRLEDGER::Fld::GLISNO());
        found = true;
    }
    ledger->CLOSE();
    // The flag, not an empty item, tells that no line was found: a line whose item is blank still
    // has a successor.
    return found ? NEXTOPISNO(rt::padr(last, 2)) : std::string();
}

namespace accounts {

std::string first_opening_item() { return std::string(2, static_cast<char>(kLowest)); }

int32_t last_opening_day() {
    const Value start = core::setting(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::STARTFY());
    // The check for a positive day keeps a start date without a value from giving -1.
    return start.is_date() && start.date_value() > 0 ? start.date_value() - 1 : 0;
}

OpeningBills opening_bills(const std::string& code) {
    OpeningBills bills;
    auto ledger = open_own(names::tables_accounts::cls::GRLEDGER(), names::GRLEDGER::Tag::GL_AC());
    if (!ledger || !ledger->used()) return bills;
    const std::string key = rt::padr(code, 7).substr(0, 7);
    ledger->lib_setorder(names::GRLEDGER::Tag::GL_AC());
    // The seek is soft because only the account part of the key is given; for an account without
    // lines it lands on another account or the end, and the loop does not start.
    for (ledger->seek(Value(key), true); !ledger->eof() && field_text(*ledger, names::GRLEDGER::Fld::GLACISNO()) == key;
         ledger->skip(1)) {
        if (!tables::accounts::is_opening_bill(field_text(*ledger, names::GRLEDGER::Fld::GLVTSERIES()),
                                               field_text(*ledger, names::GRLEDGER::Fld::GLVHNO())))
            continue;
        // The sign picks the side: amounts of -150.50 and 100 add 150.50 to debit and 100 to
        // credit, so net() is -50.50, a debit balance.
        const double amount = tables::num(ledger->get(names::GRLEDGER::Fld::GLAMOUNT()));
        (amount < 0 ? bills.debit : bills.credit) += amount < 0 ? -amount : amount;
        ++bills.count;
    }
    ledger->CLOSE();
    // Rounded once after the walk, so that the small errors of adding doubles do not reach the
    // balance.
    bills.debit = round2(bills.debit);
    bills.credit = round2(bills.credit);
    return bills;
}

bool set_opening_balance(ACCOUNT& accounts, const std::string& code, double net) {
    // A writer of the balances: never beside a recount of them, and only
    // once a rewrite whose writer died is undone (accounts/ledgerpost.h), so
    // that the move stands over the balances that undo leaves.
    const BalanceTurn turn(BalanceTurn::Kind::Writer);
    if (!turn.held()) return false;
    DBFSERVER& a = accounts;
    tables::accounts::KeepOrder keep(a, true);
    a.lib_setorder(names::ACCOUNT::Tag::AC_SR());
    if (!a.seek(Value(rt::padr(code, 7).substr(0, 7)), false)) return false;
    net = round2(net);
    // An opening that already equals the net counts as done, with no row lock and no write. Both
    // sides are rounded first, so the comparison is exact.
    if (round2(tables::num(a.get(names::ACCOUNT::Fld::ACOPBAL()))) == net) return true;
    if (!a.RECLOCK(Value())) return false;
    // The opening as the lock read it: another station may have moved it.
    const double old = tables::num(a.get(names::ACCOUNT::Fld::ACOPBAL()));
    rt::stop_point("opening balance set");
    // Both balances in the one row write: the current balance is always the
    // opening balance plus the account's voucher lines.
    a.put(names::ACCOUNT::Fld::ACCURBAL(),
          Value(round2(tables::num(a.get(names::ACCOUNT::Fld::ACCURBAL())) - old + net)));
    // With an opening of 100, a current balance of 250 and a net of 130, the current balance
    // becomes 280 and the opening 130.
    a.put(names::ACCOUNT::Fld::ACOPBAL(), Value(net));
    a.COMMITANDUNLOCK();
    return true;
}

std::string make_bill_key_unique(long record) {
    auto ledger = open_own(names::tables_accounts::cls::GRLEDGER(), names::GRLEDGER::Tag::GL_SR());
    if (!ledger || !ledger->used()) return {};
    ledger->lib_setorder(names::GRLEDGER::Tag::GL_SR());
    // The whole ledger held while the key is looked at and moved, so that
    // two stations do not move onto the same item number.
    const bool held = ledger->flock();
    std::string item;
    // Each round reads the row afresh, because the item may have been changed by the round before.
    for (int round = 0; round < 1000; ++round) {
        ledger->go_to(record);
        if (ledger->eof()) {
            item.clear();
            break;
        }
        const std::string series = field_text(*ledger, names::GRLEDGER::Fld::GLVTSERIES());
        const std::string number = field_text(*ledger, names::GRLEDGER::Fld::GLVHNO());
        item = field_text(*ledger, names::GRLEDGER::Fld::GLISNO());
        bool earlier = false;
        // Only a lower record number counts as earlier. If records 12 and 15 share a key, 15 moves
        // and 12 stays; without this rule both would move.
        for (ledger->seek(Value(series + number + item), false);
             !ledger->eof() && field_text(*ledger, names::GRLEDGER::Fld::GLVTSERIES()) == series &&
             field_text(*ledger, names::GRLEDGER::Fld::GLVHNO()) == number &&
             field_text(*ledger, names::GRLEDGER::Fld::GLISNO()) == item;
             ledger->skip(1))
            earlier |= ledger->recno() < record;
        if (!earlier) break;
        // After the last item of the number, read under the same hold.
        std::string last;
        for (ledger->seek(Value(series + number), true);
             !ledger->eof() && field_text(*ledger, names::GRLEDGER::Fld::GLVTSERIES()) == series &&
             field_text(*ledger, names::GRLEDGER::Fld::GLVHNO()) == number;
             ledger->skip(1))
            last = field_text(*ledger, names::GRLEDGER::Fld::GLISNO());
        // The walks above left the table on another row, so the bill's own record must be current
        // again before the write.
        ledger->go_to(record);
        // When the whole ledger could not be locked, the row lock stands in for it; if that fails
        // too, the bill keeps its item.
        if (!held && !ledger->RECLOCK(Value())) break;
        ledger->put(names::GRLEDGER::Fld::GLISNO(), Value(NEXTOPISNO(rt::padr(last, 2))));
        if (held)
            ledger->commit();
        else
            ledger->COMMITANDUNLOCK();
    }
    if (held) ledger->unlock();
    ledger->CLOSE();
    return item;
}

// Sums the bills anew rather than adding a difference, so a repeated call with unchanged bills
// changes nothing.
bool settle_opening_balance(const std::string& code) {
    const OpeningBills bills = opening_bills(code);
    auto table = open_own(names::tables_accounts::cls::ACCOUNT(), names::ACCOUNT::Tag::AC_SR());
    // The cast gives null for a table of another class, so the check below covers that case as
    // well. The pointer does not own the table; the reference above keeps it alive until the end.
    auto* accounts = dynamic_cast<ACCOUNT*>(table.get());
    if (!accounts || !accounts->used()) return false;
    const bool done = set_opening_balance(*accounts, code, bills.net());
    accounts->CLOSE();
    return done;
}

}  // namespace accounts
