// The cheque desk of an office: four stations receive post-dated cheques
// against sale bills, remove, cancel and deposit them (each converted into
// its voucher) and remove the vouchers so made, each write from its entry
// window (a document hold while it writes), while now and then a station
// re-posts the cheques (a maintenance tool, refused while a document is
// open and keeping documents out while it runs), and one station at a time
// is killed and started again (postingoffice_testkit.h). The company opened
// afterwards holds every cheque write as the office trial judges it
// (office_testkit.h), and one re-posting of the cheques then changes
// nothing of the books.
#include <gtest/gtest.h>

#include "accounts/bank/bankreco.h"
#include "accounts/bank/pdcrepost.h"
#include "accounts/postingoffice_testkit.h"
#include "accounts/testkit.h"
#include "core/maintlock.h"

using namespace accountstest;

namespace pdcoffice_test {

// The cheques of the company's year re-posted.
bool repost() {
    return accounts::bank::repost_cheques(
        {Value::date(rt::ymd_to_day(2024, 4, 1)), Value::date(rt::ymd_to_day(2025, 3, 31))});
}

// The rows of `after` that `before` does not hold and those it lost, each
// told.
std::string changed_rows(const std::string& before, const std::string& after) {
    auto lines = [](const std::string& text) {
        std::multiset<std::string> out;
        std::istringstream in(text);
        for (std::string l; std::getline(in, l);) out.insert(l);
        return out;
    };
    const std::multiset<std::string> b = lines(before), a = lines(after);
    std::string out;
    for (const std::string& l : a)
        if (a.count(l) > b.count(l)) out += "the re-posting after the run wrote " + l + "\n";
    for (const std::string& l : b)
        if (b.count(l) > a.count(l)) out += "the re-posting after the run took away " + l + "\n";
    return out;
}

// The bank ledger of the bank account the deposits go to brought up to
// date over the year, as the reconciliation's update does: "" or what its
// user was told.
constexpr const char* kBank = "BANK1";
std::string update_bank() {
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
std::string bank_ledger_faults(const std::string& folder, bool whole) {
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

class ChequeDesk : public PostingFixture {
protected:
    testkit::TempDir company;

    void SetUp() override {
        PostingFixture::SetUp();
        ASSERT_EQ(office::build_company(), "");
        vouchertrials::open("BLEDGER")->CLOSE();
        vouchertrials::copy_folder(dir.str(), company.str());
    }
    // The live rows of the books' tables as dbfread reads them, one a line.
    std::string rows() {
        const std::vector<std::string> names{"GRLEDGER", "LINK", "PDCHDR", "PDCDTL", "ACCOUNT", "VHEADER"};
        auto dump = office::dump_by_dbfread(dir.str(), names);
        std::string out;
        for (const std::string& n : names) {
            std::vector<std::string> live;
            const office::TableDump& t = dump[n];
            for (const office::Row& r : t.rows) {
                if (r.deleted) continue;
                std::string line = n;
                // Of the chart, the balances (the validation keeps copies
                // of its own beside them).
                if (n == "ACCOUNT")
                    line += "|" + t.text(r, "ACISNO") + "|" + r.values[static_cast<size_t>(t.column("ACCURBAL"))];
                else
                    for (const std::string& v : r.values) line += "|" + v;
                live.push_back(line);
            }
            std::sort(live.begin(), live.end());
            for (const std::string& l : live) out += vouchertrials::codes(l) + "\n";
        }
        return out;
    }
};

// A station of the desk: a cheque write as office::station makes one, its
// window's document hold taken first, or (one draw in eight) the cheques
// re-posted over the year, asked again while documents are open, or (one
// in sixteen) the bank ledger brought up to date.
int desk_station(const std::string& log, const std::string& stop, int st, unsigned life) {
    office::StationUi user;
    core::UiScope telling(user);
    rt::ErrorHandlerScope handler([&user](rt::Error& e) -> Value {
        user.text += e.text() + "\n";
        return Value(false);
    });
    std::mt19937 rng(life * 7919u + static_cast<unsigned>(st));
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    if (!office::start_station(log, st, user)) return 2;
    for (unsigned n = 1; n < 100000 && ::access(stop.c_str(), F_OK) != 0; ++n) {
        const unsigned seed = life * 100000u + n;
        const std::string who = std::to_string(st) + " " + std::to_string(seed);
        user.text.clear();
        user.questions = 0;
        bool done = false;
        std::string error;
        const int what = pick(0, 15);
        if (what == 2) {
            office::log_line(log, "A " + who + " B update");
            error = update_bank();
            done = error.empty();
        } else if (what < 2) {
            // Asked again a few times while the others finish their entries.
            office::log_line(log, "A " + who + " R repost");
            for (int again = 0; again < 20 && !done; ++again) {
                if (again > 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
                done = repost();
            }
        } else {
            core::DocumentHold hold;
            if (hold.take()) {
                done = office::cheque_write(log, who, st, seed, pick, error);
            } else {
                office::log_line(log, "A " + who + " H hold");
                error = hold.refusal();
            }
        }
        std::string said = user.text;
        if (!error.empty() && said.find(error) == std::string::npos) said += error + "\n";
        office::log_line(log, "E " + who + " " + (done ? "done" : "refused") + " " + office::hex(said));
        // A moment between entries with the window's document put away.
        std::this_thread::sleep_for(std::chrono::milliseconds(pick(0, 2)));
    }
    return 0;
}

TEST_F(ChequeDesk, FourStationsKeepEveryChequeWholeWhileOneRepostsAndOneAtATimeIsKilled) {
    int reposts = 0;
    const int faulty = office::office_runs(
        4, [&] { vouchertrials::copy_folder(company.str(), dir.str()); }, desk_station,
        [&](const std::vector<office::Attempt>& log) {
            std::string out = office::judge(dir.str(), log) + vouchertrials::faults() +
                              bank_ledger_faults(dir.str(), false);
            for (const office::Attempt& a : log) reposts += a.kind == 'R' && a.answer == office::Attempt::Done;
            for (const auto& shown : ui.shown) out += "the opening showed: " + shown.text + "\n";
            ui.shown.clear();
            for (const auto& e : errors) out += "error: " + e.text() + "\n";
            errors.clear();
            // The books as the writers left them need no re-posting.
            const std::string before = rows();
            if (!repost()) out += "the re-posting after the run was refused\n";
            out += changed_rows(before, rows());
            // And an update then copies every line of the bank account once.
            if (const std::string told = update_bank(); !told.empty())
                out += "the bank ledger's update after the run said: " + told + "\n";
            out += bank_ledger_faults(dir.str(), true);
            for (const auto& shown : ui.shown)
                if (shown.text != "Completed") out += "the re-posting after the run showed: " + shown.text + "\n";
            ui.shown.clear();
            return out;
        });
    EXPECT_EQ(faulty, 0);
    // Some re-postings ran between the writes.
    EXPECT_GT(reposts, 0);
}

}  // namespace pdcoffice_test
