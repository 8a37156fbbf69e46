#include "accounts/bank/bankreco.h"

#include <cstdio>

#include "core/dbfserver.h"
#include "core/opentable.h"
#include "core/order.h"
#include "core/tableof.h"
#include "core/tabletools.h"
#include "core/undolog.h"
#include "platform/dbf/messages.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "tables/accounts/books.names.h"
#include "tables/accounts/ledger.h"
#include "tables/accounts/ledger.names.h"
#include "tables/accounts/names.cls.h"
#include "tables/accounts/walks.h"
#include "tables/kit/byname.h"
#include "tables/kit/values.h"

using rt::Value;

namespace accounts::bank {

namespace bankreco_cpp {

int32_t date_of(DBFSERVER& t, rt::Symbol field) {
    Value v = t.get(field);
    return v.is_date() ? v.date_value() : 0;
}

double number_of(DBFSERVER& t, rt::Symbol field) {
    Value v = t.get(field);
    return v.is_number() ? v.number_value() : 0.0;
}

// Sums the signed amounts of the account's lines in the order whose date
// field lies within [low, high] (both inclusive), an empty date never
// counted, in paise. The walk stops at the first key of another account,
// and at a move it cannot make (throws core::UnfitIndex).
long long sum_lines(core::TableOf<BLEDGER>& bank, const std::string& account, const core::Order& order,
                    rt::Symbol date_field, int32_t low, int32_t high, bool (*more)(DBFSERVER&, int32_t) = nullptr,
                    int32_t arg = 0) {
    bank.lib_setorder(order.value());
    long long sum = 0;
    for (bank.seek(Value(account), true); !bank.eof(); core::next_row(bank)) {
        if (tables::field_text(bank, names::BLEDGER::Fld::GLACISNO()) != account) break;
        const int32_t d = date_of(bank, date_field);
        if (d == 0 || d < low || d > high) continue;
        if (more && !more(bank, arg)) continue;
        sum += tables::accounts::paise(number_of(bank, names::BLEDGER::Fld::GLAMOUNT()));
    }
    return sum;
}

}  // namespace bankreco_cpp

using namespace bankreco_cpp;

const std::string& extra_series() {
    static const std::string s(2, static_cast<char>(128));
    return s;
}

bool is_bank_only(const std::string& series) { return rt::rtrim(series) == extra_series(); }

bool listed(int32_t vd, int32_t bd, int32_t from, int32_t upto) {
    return (vd >= from && vd <= upto) || (bd >= from && bd <= upto) || (vd < from && (bd > upto || bd == 0)) ||
           (bd < from && (vd > upto || vd == 0));
}

std::string listed_filter(int32_t from, int32_t upto) {
    const std::string f = "CToD('" + rt::dtoc(from) + "')";
    const std::string t = "CToD('" + rt::dtoc(upto) + "')";
    return "{|| (GLDATE >=" + f + " .and. GLDATE <=" + t + ") .or. (GLBDATE>=" + f + " .and. GLBDATE<=" + t +
           ") .or. (GLDATE <" + f + " .and. (GLBDATE>" + t + " .or. Empty(GLBDATE))) .or. (GLBDATE<" + f +
           " .and. (GLDATE >" + t + " .or. Empty(GLDATE)))}";
}

Balances balances(const std::string& account, double opening, int32_t from, int32_t upto, int32_t year_start) {
    Balances b;
    b.ledger = b.bank = b.bank_opening = b.ledger_opening = opening;
    rt::Ref<DBFSERVER> bank =
        core::open_table(names::tables_accounts::cls::BLEDGER(), {.shared = true, .readonly = true});
    if (!bank) return b;
    const std::string key = rt::padr(account, 7);
    constexpr int32_t kNever = 0x7fffffff;
    // Lines brought into the year unreconciled: dated before the period and
    // before the year.
    const int32_t before_both = std::min(from, year_start) - 1;
    struct Closer {
        DBFSERVER& t;
        ~Closer() { t.CLOSE(); }
    } closer{*bank};
    const long long s1 =
        sum_lines(*bank, key, names::BLEDGER::Tag::BGL_AC(), names::BLEDGER::Fld::GLDATE(), 1, before_both);
    const long long s2 =
        sum_lines(*bank, key, names::BLEDGER::Tag::BGL_ACB(), names::BLEDGER::Fld::GLBDATE(), year_start, from - 1);
    const long long s3 =
        sum_lines(*bank, key, names::BLEDGER::Tag::BGL_AC(), names::BLEDGER::Fld::GLDATE(), year_start, from - 1);
    const long long s4 = sum_lines(*bank, key, names::BLEDGER::Tag::BGL_ACB(), names::BLEDGER::Fld::GLBDATE(), from,
                                   upto ? upto : kNever);
    const long long s5 =
        sum_lines(*bank, key, names::BLEDGER::Tag::BGL_AC(), names::BLEDGER::Fld::GLDATE(), from, upto ? upto : kNever);
    const long long start = tables::accounts::paise(opening);
    using tables::accounts::rupees;
    b.bank_opening = rupees(start - s1 + s2);
    b.ledger_opening = rupees(start + s3);
    b.bank = rupees(start - s1 + s2 + s4);
    b.ledger = rupees(start + s3 + s5);
    return b;
}

Contribution contribution(double amount, int32_t vd, int32_t bd, int32_t year_start) {
    Contribution c;
    if (vd != 0 && vd >= year_start) c.book = amount;
    if (bd != 0 && vd >= year_start) c.bank = amount;
    return c;
}

std::string stored_number(const std::string& number, int32_t vd, int32_t year_start) {
    if (vd != 0 && vd >= year_start) return number;
    const std::string n = rt::padr(number, 6);
    return " " + n.substr(1);
}

// A line of the bank ledger or of the books as a clerk finds it: its
// voucher, date and amount (debit or credit).
std::string line_named(DBFSERVER& t, rt::Symbol series, rt::Symbol number, rt::Symbol date, rt::Symbol amount) {
    const int32_t d = date_of(t, date);
    const double a = number_of(t, amount);
    char sum[48];
    std::snprintf(sum, sizeof sum, "%.2f %s", a < 0 ? -a : a, a < 0 ? "Dr" : "Cr");
    return "Voucher " + rt::alltrim(tables::field_text(t, series)) + "-" + rt::alltrim(tables::field_text(t, number)) +
           (d ? " of " + rt::dtoc(d) : std::string()) + ", " + sum;
}

UpdateCount update_bank_ledger(core::TableOf<BLEDGER>& bank, const std::string& account, int32_t from, int32_t upto,
                               int32_t since) {
    UpdateCount count;
    const std::string key = rt::padr(account, 7);
    const Value kept_order(bank.indexord());
    rt::Ref<GRLEDGER> ledger = rt::ref_cast<GRLEDGER>(
        core::open_table(names::tables_accounts::cls::GRLEDGER(), {.shared = true, .readonly = true}));
    if (!ledger) return count;
    // Every change is logged, so that a pass that ends at a move it cannot
    // make leaves the bank ledger as it was.
    core::UndoLog log;
    if (!log.ok()) {
        ledger->CLOSE();
        count.refused = log.why_not(true);
        return count;
    }
    try {
        bank.lib_setorder(names::BLEDGER::Tag::BGL_SR());
        ledger->lib_setorder(names::GRLEDGER::Tag::GL_AC());
        // Copy pass: the account's lines of the period.
        for (ledger->seek(Value(key + rt::dtos(from)), true); !ledger->eof(); core::next_row(*ledger)) {
            if (tables::field_text(*ledger, names::GRLEDGER::Fld::GLACISNO()) != key) break;
            const int32_t d = date_of(*ledger, names::GRLEDGER::Fld::GLDATE());
            if (upto && d > upto) break;
            const std::string series = tables::field_text(*ledger, names::GRLEDGER::Fld::GLVTSERIES()),
                              number = tables::field_text(*ledger, names::GRLEDGER::Fld::GLVHNO()),
                              serial = tables::field_text(*ledger, names::GRLEDGER::Fld::GLISNO());
            std::vector<std::pair<rt::Symbol, rt::Value>> fields;
            auto passed_over = [&](const char* why) {
                using G = names::GRLEDGER::Fld;
                count.passed_over.push_back(
                    line_named(*ledger, G::GLVTSERIES(), G::GLVHNO(), G::GLDATE(), G::GLAMOUNT()) + ": " + why);
            };
            const Value line(series + number + serial);
            bool appending = false;
            if (!bank.seek(line, false)) {
                // Another station's update may be copying the same line:
                // whether its copy is there is asked again under the bank
                // ledger's file lock, held until the new copy is written.
                if (!bank.flock()) {
                    passed_over("another station holds the bank ledger, which was not updated for it");
                    continue;
                }
                appending = !bank.seek(line, false);
                if (!appending) bank.unlock();
            }
            if (!appending && !bank.RECLOCK(Value())) {
                passed_over("another station holds its row of the bank ledger, which was not updated");
                continue;
            }
            // Each column as the bank copy names it, beside the ledger's.
            using B = names::BLEDGER::Fld;
            using G = names::GRLEDGER::Fld;
            if (appending)
                fields = {{B::GLVTSERIES(), Value(series)}, {B::GLVHNO(), Value(number)}, {B::GLISNO(), Value(serial)}};
            for (const auto& [to, from] :
                 {std::pair{B::GLDATE(), G::GLDATE()}, std::pair{B::GLACISNO(), G::GLACISNO()},
                  std::pair{B::GLAMOUNT(), G::GLAMOUNT()}, std::pair{B::GLREFVNO(), G::GLREFVNO()},
                  std::pair{B::GLLINK(), G::GLLINK()}, std::pair{B::GLLINKED(), G::GLLINKED()},
                  std::pair{B::GLDUEDATE(), G::GLDUEDATE()}, std::pair{B::GLEXPORTED(), G::GLEXPORTED()}})
                fields.emplace_back(to, ledger->get(from));
            fields.emplace_back(B::GLPART(), Value(ledger->GLNARRATION()));
            if (appending) {
                // The new copy is logged with its values and then added whole
                // in one write: a disk that fills on the way leaves no blank
                // row behind.
                log.stage_append(bank, std::move(fields));
                log.write_staged();
                bank.unlock();
            } else {
                log.put_all(bank, fields);
                bank.COMMITANDUNLOCK();
            }
            ++count.written;
        }
        // Removal pass: every copy of the account whose ledger line is gone
        // or has moved to another account, bank-only lines and lines from
        // before `since` apart.
        ledger->lib_setorder(names::GRLEDGER::Tag::GL_SR());
        bank.lib_setorder(names::BLEDGER::Tag::BGL_AC());
        bank.seek(Value(key), true);
        while (!bank.eof() && tables::field_text(bank, names::BLEDGER::Fld::GLACISNO()) == key) {
            const std::string series = tables::field_text(bank, names::BLEDGER::Fld::GLVTSERIES());
            if (!is_bank_only(series) && date_of(bank, names::BLEDGER::Fld::GLDATE()) >= since) {
                const bool found = ledger->seek(Value(series + tables::field_text(bank, names::BLEDGER::Fld::GLVHNO()) +
                                                      tables::field_text(bank, names::BLEDGER::Fld::GLISNO())),
                                                false) &&
                                   tables::field_text(*ledger, names::GRLEDGER::Fld::GLACISNO()) == key;
                if (!found && bank.RECLOCK(Value())) {
                    log.remove(bank);
                    bank.COMMITANDUNLOCK();
                    ++count.removed;
                } else if (!found) {
                    using B = names::BLEDGER::Fld;
                    count.passed_over.push_back(line_named(bank, B::GLVTSERIES(), B::GLVHNO(), B::GLDATE(),
                                                           B::GLAMOUNT()) +
                                                ": no longer in the account's books, but another station holds its "
                                                "row of the bank ledger, which was not removed");
                }
            }
            core::next_row(bank);
        }
        log.commit();
    } catch (const core::UnfitIndex& u) {
        bank.unlock();
        log.roll_back();
        count = UpdateCount{};
        count.refused = u.text;
    } catch (const core::LogRefused&) {
        bank.unlock();
        log.roll_back();
        count = UpdateCount{};
        count.refused = "A write failed (the disk may be full)";
    }
    ledger->CLOSE();
    bank.lib_setorder(kept_order);
    return count;
}

}  // namespace accounts::bank
