#include "tables/accounts/posting.h"

#include <cmath>
#include <cstdio>

#include "core/ui.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/error.h"
#include "platform/runtime/faultstep.h"
#include "platform/runtime/strfuncs.h"
#include "tables/accounts/chart.h"
#include "tables/accounts/chart.names.h"
#include "tables/accounts/ledger.h"
#include "tables/accounts/ledger.names.h"
#include "tables/accounts/walks.h"
#include "tables/kit/values.h"
#include "util/context.h"
#include "util/seqno.h"

using rt::Value;

namespace tables::accounts {

namespace posting_cpp {

std::string money(double paise) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", paise / 100.0);
    return buf;
}

std::string voucher_name(const Voucher& v) { return rt::alltrim(v.series) + "-" + rt::alltrim(v.number); }

// Adds the amount to the account's current balance under its lock; FALSE
// when the account is missing or its row could not be locked.
bool add_to_balance(ACCOUNT& accounts, const std::string& code, double amount) {
    if (!accounts.seek(Value(rt::padr(code, 7)), false)) return false;
    if (!accounts.RECLOCK(Value())) return false;
    const double balance = round2(tables::num(accounts.get(names::ACCOUNT::Fld::ACCURBAL())) + amount);
    accounts.put(names::ACCOUNT::Fld::ACCURBAL(), Value(balance));
    accounts.COMMITANDUNLOCK();
    return true;
}

// Deletes the ledger rows written so far, with their narrations.
void take_back(GRLEDGER& ledger, const std::vector<long>& written) {
    for (long rec : written) {
        ledger.go_to(rec);
        ledger.DELETEWITHPART(Value(true));
    }
}

StepWatch watching = nullptr;

}  // namespace posting_cpp

void watch_steps(StepWatch watch) { posting_cpp::watching = watch; }

void step_done(const char* step) {
    if (posting_cpp::watching) posting_cpp::watching(step);
    rt::fault_step(step);
}

std::string voucher_fault(const Voucher& v, ACCOUNT& accounts) {
    using namespace posting_cpp;
    const std::string name = voucher_name(v);
    if (v.lines.empty()) return "Voucher " + name + " has no lines: nothing was saved.";
    long long debits = 0, credits = 0;
    for (const VoucherLine& l : v.lines) (paise(l.amount) < 0 ? debits : credits) += paise(l.amount);
    if (debits + credits != 0)
        return "Voucher " + name + " does not balance: debits " + money(-static_cast<double>(debits)) + ", credits " +
               money(static_cast<double>(credits)) + ". Nothing was saved.";
    KeepOrder keep(accounts, true);
    accounts.lib_setorder(names::ACCOUNT::Tag::AC_SR());
    for (const VoucherLine& l : v.lines) {
        // A seek the engine could not make (an index damaged by a failed
        // write, a work area a failed write closed) says nothing of the
        // account.
        const unsigned long errors_at = rt::errors_handled();
        if (!accounts.seek(Value(rt::padr(l.account, 7)), false))
            return rt::errors_handled() != errors_at
                       ? "The chart of accounts cannot be read: voucher " + name + " was not saved."
                       : "Voucher " + name + " names account " + rt::alltrim(l.account) +
                             ", which is not in the chart of accounts. Nothing was saved.";
    }
    return std::string();
}

bool post_voucher(GRLEDGER& ledger, ACCOUNT& accounts, const Voucher& v, std::string* error, std::string* cause) {
    using namespace posting_cpp;
    auto refuse = [&](const std::string& text, const std::string& what = "") {
        if (error) *error = text;
        if (cause)
            *cause = what.empty() ? text : what;
        else
            core::ui().error_box(GOMAINWINDOW, text);
        return false;
    };
    if (!ledger.used()) return refuse("The general ledger is not open: voucher " + voucher_name(v) + " was not saved.");
    if (!accounts.used())
        return refuse("The chart of accounts is not open: voucher " + voucher_name(v) + " was not saved.");
    std::string fault = voucher_fault(v, accounts);
    if (!fault.empty()) return refuse(fault);

    // The lines first: a refused row takes back the lines written so far,
    // before any balance has moved.
    std::vector<long> written;
    std::string item = "  ";
    for (const VoucherLine& l : v.lines) {
        item = NEXTISNO(Value(item));
        ledger.UPDATERECORD({Value(true), Value(v.series), Value(v.number), Value(item), v.date, Value(l.account),
                             Value(round2(l.amount)), Value(l.narration), Value(l.ref), l.due_date});
        // The row appended for this line (its key written), whole or not.
        const bool appended = !ledger.eof() && same(field_text(ledger, names::GRLEDGER::Fld::GLVTSERIES()), v.series) &&
                              same(field_text(ledger, names::GRLEDGER::Fld::GLVHNO()), v.number) &&
                              field_text(ledger, names::GRLEDGER::Fld::GLISNO()) == item;
        if (appended) written.push_back(ledger.recno());
        if (!appended || !same(field_text(ledger, names::GRLEDGER::Fld::GLACISNO()), l.account)) {
            take_back(ledger, written);
            return refuse("Voucher " + voucher_name(v) + " could not be written to the ledger: nothing was saved.",
                          "its lines could not be written to the ledger");
        }
        step_done("line");
    }

    // Then the balances: one that cannot be locked takes back the balances
    // already moved and the lines.
    KeepOrder keep(accounts, true);
    accounts.lib_setorder(names::ACCOUNT::Tag::AC_SR());
    size_t moved = 0;
    for (; moved < v.lines.size(); ++moved) {
        if (!add_to_balance(accounts, v.lines[moved].account, round2(v.lines[moved].amount))) break;
        step_done("balance");
    }
    if (moved == v.lines.size()) return true;
    for (size_t k = 0; k < moved; ++k) add_to_balance(accounts, v.lines[k].account, -round2(v.lines[k].amount));
    take_back(ledger, written);
    return refuse("The balance of account " + rt::alltrim(v.lines[moved].account) + " could not be updated: voucher " +
                      voucher_name(v) + " was not saved.",
                  "the balance of account " + rt::alltrim(v.lines[moved].account) + " could not be updated");
}

}  // namespace tables::accounts
