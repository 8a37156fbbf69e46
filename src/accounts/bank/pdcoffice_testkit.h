// Tests only: the cheque desk of an office (office_testkit.h). A station of
// the desk receives, removes, cancels and deposits post-dated cheques and
// removes the vouchers so made, each write from its entry window (a
// document hold while it writes), and now and then re-posts the cheques
// (a maintenance tool, refused while a document is open, keeping
// documents out while it runs, ending in the balance validation) or brings
// the bank ledger up to date; and what the bank ledger breaks afterwards.
#pragma once

#include <chrono>
#include <set>
#include <string>
#include <thread>

#include "accounts/bank/bankreco.h"
#include "accounts/bank/pdcrepost.h"
#include "accounts/office_testkit.h"
#include "core/maintlock.h"

namespace chequedesk {

using rt::Value;

// The cheques of the company's year re-posted.
inline bool repost() {
    return accounts::bank::repost_cheques(
        {Value::date(rt::ymd_to_day(2024, 4, 1)), Value::date(rt::ymd_to_day(2025, 3, 31))});
}

// The bank ledger of the bank account the deposits go to brought up to
// date over the year, as the reconciliation's update does: "" or what its
// user was told.
inline constexpr const char* kBank = "BANK1";
inline std::string update_bank() {
    auto bank = vouchertrials::open("BLEDGER", names::BLEDGER::Tag::BGL_AC());
    const int32_t from = rt::ymd_to_day(2024, 4, 1), upto = rt::ymd_to_day(2025, 3, 31);
    const accounts::bank::UpdateCount n = accounts::bank::update_bank_ledger(*bank, kBank, from, upto, from);
    bank->CLOSE();
    std::string told = n.refused;
    for (const std::string& l : n.passed_over) told += (told.empty() ? "" : "\n") + l;
    return told;
}

// What the bank ledger breaks: its index, a copy of a line twice, and
// (`whole`: after an update that nothing followed) a line of the bank
// account without its copy or a copy of no such line.
inline std::string bank_ledger_faults(const std::string& folder, bool whole) {
    auto dump = office::dump_by_dbfread(folder, {"BLEDGER", "GRLEDGER"});
    const office::TableDump &B = dump["BLEDGER"], &L = dump["GRLEDGER"];
    if (!B.failure.empty() || !L.failure.empty()) return "BLEDGER or GRLEDGER not read by dbfread\n";
    std::string out = office::index_faults(folder, "BLEDGER", B);
    auto line = [](const office::TableDump& t, const office::Row& r) {
        return t.text(r, "GLVTSERIES") + t.text(r, "GLVHNO") + t.text(r, "GLISNO");
    };
    auto copy = [&](const office::TableDump& t, const office::Row& r) {
        return vouchertrials::codes(line(t, r)) + " " + t.text(r, "GLDATE") + " " +
               office::money(office::paise(t.number(r, "GLAMOUNT")));
    };
    std::multiset<std::string> copies, lines;
    std::set<std::string> keys;
    for (const office::Row& r : B.rows) {
        if (r.deleted || accounts::bank::is_bank_only(B.text(r, "GLVTSERIES"))) continue;
        if (!keys.insert(line(B, r)).second) out += "the bank ledger copies line " + copy(B, r) + " twice\n";
        if (rt::rtrim(B.text(r, "GLACISNO")) == kBank) copies.insert(copy(B, r));
    }
    for (const office::Row& r : L.rows)
        if (!r.deleted && rt::rtrim(L.text(r, "GLACISNO")) == kBank) lines.insert(copy(L, r));
    if (whole) {
        for (const std::string& c : copies)
            if (!lines.count(c)) out += "the bank ledger holds " + c + ", which is no line of the books\n";
        for (const std::string& l : lines)
            if (!copies.count(l)) out += "the bank ledger has no copy of " + l + "\n";
    }
    return out;
}

// A station of the desk: a cheque write as office::station makes one, its
// window's document hold taken first, or (`reposts` draws in sixteen, two
// by default) the cheques re-posted over the year, asked again while
// documents are open, or (one draw more) the bank ledger brought up to
// date; a moment's pause after each, the window's document put away.
inline int desk_station(const std::string& log, const std::string& stop, int st, unsigned life, int reposts = 2) {
    return office::write_station(
        log, stop, st, life,
        [&](const std::string& who, unsigned seed, const auto& pick, office::StationUi&, std::string& error) {
            const int what = pick(0, 15);
            if (what == reposts) {
                office::log_line(log, "A " + who + " B update");
                error = update_bank();
                return error.empty();
            }
            if (what < reposts) {
                // Asked again a few times while the others finish their entries.
                office::log_line(log, "A " + who + " R repost");
                bool done = false;
                for (int again = 0; again < 20 && !done; ++again) {
                    if (again > 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
                    done = repost();
                }
                return done;
            }
            core::DocumentHold hold;
            if (hold.take()) return office::cheque_write(log, who, st, seed, pick, error);
            office::log_line(log, "A " + who + " H hold");
            error = hold.refusal();
            return false;
        },
        [](const auto& pick) { std::this_thread::sleep_for(std::chrono::milliseconds(pick(0, 2))); });
}

}  // namespace chequedesk
