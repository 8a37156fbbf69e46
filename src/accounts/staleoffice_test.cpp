// Stale windows: four stations on one company keep a cash book of two
// days and the received cheques of four numbers, each write made from what
// its window listed a moment before. A
// station reads a day's entries, waits as a clerk reads them (up to a
// third of a second), then changes or removes one of them, while the
// others add entries to the same days, change and remove them; one station
// at a time is killed and started again (or none, in the second trial). The
// company opened afterwards is judged against the log: no change or
// removal answered done landed on a row other than the one read (the entry
// it read is gone, only one change was made from it, and what a change
// wrote stands under the item number it read or was changed or removed in
// its turn), every entry answered saved stands unless a later write read
// it, none refused stands, and a change or removal refused because its
// entry had gone says so in the clerk's words. Beside them cheques are
// saved and removed, and cancelled from the row the list read a moment
// before: every cancelled cheque was read by a cancel not refused (a stale
// list never cancels the cheque given its number since). The books are read back
// with python3-dbfread and the CDX reader, balances and indexes whole
// (office_testkit.h). The ordinary run lasts seconds (VRQ_STATION_SECONDS);
// scripts/kill-trials runs it to VRQ_RANDOM_TRIALS kills.
#include "accounts/office_testkit.h"

#include "accounts/testkit.h"

#include <optional>

using namespace accountstest;

namespace stale_test {

inline constexpr int kStaleDays = 2;  // every station writes these days, so their lists go stale
inline constexpr const char* kStaleWords = "The entry was changed or removed at another station";

inline constexpr int kStaleCheques = 4;  // cheque numbers drawn from 1..kStaleCheques
inline constexpr const char* kStaleChequeWords = "The cheque was changed or removed at another station";

// One write of a cheque received (logged "R who number new|remove|cancel
// read-tag tag"): a new one against one bill, one removed from its form
// opened now, or one of the list read a moment before cancelled from that
// list as the list's Cancel does (its row as read).
inline bool cheque_write(const std::string& log, const std::string& who, unsigned seed,
                         const std::function<int(int, int)>& pick, std::string& error) {
    office::ChequeSpec s;
    s.number = pick(1, kStaleCheques);
    const int op = pick(0, 3);  // 0-1 new, 2 remove, 3 cancel from the list
    std::optional<accounts::bank::ChequeRead> read;
    if (op == 3) {
        auto h = vouchertrials::open("PDCHDR", names::PDCHDR::Tag::PDC_NO());
        if (h->seek(Value(accounts::pdc::cheque_key(office::received_side().series, s.number)), false))
            read = accounts::bank::read_cheque(*h);
        h->CLOSE();
        std::this_thread::sleep_for(std::chrono::milliseconds(pick(0, 300)));
    }
    if (op < 2) s.bills.push_back({pick(1, office::kBills), pick(100, 99999)});
    const char* kind = op < 2 ? "new" : op == 2 ? "remove" : "cancel";
    office::log_line(log, "A " + who + " R " + std::to_string(s.number) + " " + kind + " " +
                              (read ? office::hex(rt::rtrim(read->cheque.bank)) : std::string("-")) + " " +
                              office::cheque_tag(seed).substr(4));
    if (op < 2)
        return accounts::bank::save_new_cheque(office::cheque_of(s, seed), office::cheque_bills(s), &error);
    if (op == 2) return accounts::bank::delete_cheque(office::received_side().series, s.number, &error);
    if (!read) {
        error = "not listed";
        return false;
    }
    return accounts::bank::cancel_cheque(*read, &error);
}

// One write of a station: a new entry (logged "S who day new - - tag
// receipt account paise"), or one entry of the day's list read, after the
// clerk's pause, changed or removed ("S who day change|remove serial tag
// ..."). The tag, its seed's, is the entry's reference.
inline int stale_station(const std::string& log, const std::string& stop, int st, unsigned life) {
    return office::write_station(log, stop, st, life, [&](const std::string& who, unsigned seed, const auto& pick,
                                                        office::StationUi&, std::string& error) {
        if (pick(0, 2) == 0) return cheque_write(log, who, seed, pick, error);
        const int day = pick(0, kStaleDays - 1);
        int op = pick(0, 4);  // 0-1 new, 2-3 change, 4 remove
        std::vector<accounts::cashbook::Entry> list;
        accounts::cashbook::Entry read;
        if (op >= 2) {
            list = accounts::cashbook::day_entries(office::cash_day(day));
            // The clerk reads the list while the others write the day.
            std::this_thread::sleep_for(std::chrono::milliseconds(pick(0, 300)));
            if (list.empty()) op = 0;
            else read = list[static_cast<size_t>(pick(0, static_cast<int>(list.size()) - 1))];
        }
        const bool receipt = pick(0, 1) == 1;
        const std::string account = vouchertrials::parties()[static_cast<size_t>(pick(0, 5))];
        const long paise = pick(100, 9999999);
        const std::string tag = office::entry_tag(seed);
        const char* kind = op < 2 ? "new" : op < 4 ? "change" : "remove";
        office::log_line(log, "A " + who + " S " + std::to_string(day) + " " + kind + " " +
                                  (op < 2 ? "-" : office::hex(read.serial)) + " " +
                                  (op < 2 ? "-" : office::hex(rt::rtrim(read.ref))) + " " + tag + " " +
                                  (receipt ? "1" : "0") + " " + office::hex(account) + " " + std::to_string(paise));
        if (op == 4) return accounts::cashbook::remove_entry(office::cash_day(day), read, &error);
        accounts::cashbook::EntryInput in{receipt, account, static_cast<double>(paise) / 100, tag, "CASH " + tag};
        return accounts::cashbook::save_entry(office::cash_day(day), op < 2 ? accounts::cashbook::Entry{} : read, in,
                                              &error);
    });
}

// The faults of the cash book the run left against its log.
inline std::string stale_judge(const std::string& folder, const std::vector<office::Attempt>& log) {
    using office::Attempt;
    std::map<std::string, office::TableDump> dump;
    std::map<std::string, std::vector<const office::Row*>> lines_of;
    std::string out = office::journals_left(folder) + office::read_books(folder, {"GRLEDGER", "ACCOUNT"}, dump, lines_of);
    const office::TableDump& L = dump["GRLEDGER"];
    // What stands: tag -> day, item number, party line.
    struct Found {
        int day;
        std::string serial, line;
    };
    std::map<std::string, Found> found;
    for (int day = 0; day < kStaleDays; ++day) {
        const std::string key = std::string(accounts::cashbook::kSeries) + accounts::cashbook::day_number(office::cash_day(day));
        auto it = lines_of.find(key);
        if (it == lines_of.end()) continue;
        std::map<std::string, const office::Row*> by_serial;
        for (const office::Row* r : it->second) by_serial[L.text(*r, "GLISNO")] = r;
        for (const auto& [serial, r] : by_serial) {
            if (rt::rtrim(L.text(*r, "GLACISNO")) == "CASH") continue;
            const std::string tag = rt::rtrim(L.text(*r, "GLREFVNO"));
            std::string next = serial;
            next = NEXTISNO(Value(next));
            auto c = by_serial.find(next);
            if (c == by_serial.end() || rt::rtrim(L.text(*c->second, "GLACISNO")) != "CASH" ||
                office::paise(L.number(*c->second, "GLAMOUNT")) != -office::paise(L.number(*r, "GLAMOUNT")))
                out += "cash-book entry " + tag + " of " + key + " without its cash line\n";
            if (found.count(tag)) out += "cash-book entry " + tag + " twice\n";
            found[tag] = {day, serial, L.text(*r, "GLACISNO") + "|" + office::money(office::paise(L.number(*r, "GLAMOUNT")))};
        }
    }
    std::map<std::string, const Attempt*> by_tag;                  // the write of each tag
    std::map<std::string, std::vector<const Attempt*>> readers;    // tag -> the writes made from it
    std::map<std::string, std::vector<const Attempt*>> entry_removals;  // day and item number -> removals done
    long stale = 0;
    for (const Attempt& a : log) {
        if (a.kind != 'S' || a.words.size() < 8) continue;
        if (a.words[1] != "remove") by_tag[a.words[4]] = &a;
        if (a.words[1] != "new") readers[office::unhex(a.words[3])].push_back(&a);
        if (a.words[1] == "remove" && a.promised()) entry_removals[a.words[0] + " " + a.words[2]].push_back(&a);
        if (a.answer == Attempt::Refused && a.told.find(kStaleWords) != std::string::npos) ++stale;
    }
    // A removal that began once another removal of its item number had
    // ended found the item gone: an item number is never given again, so
    // it changed nothing, whatever it read.
    auto found_gone = [&](const Attempt* r) {
        if (r->words[1] != "remove") return false;
        for (const Attempt* other : entry_removals[r->words[0] + " " + r->words[2]])
            if (other != r && other->ended >= 0 && other->ended < r->begun) return true;
        return false;
    };
    auto what = [](const Attempt* a) {
        return a->words[1] + " " + a->words[4] + "=" +
               (a->answer == Attempt::Done ? "done" : a->answer == Attempt::Refused ? "refused" : "killed");
    };
    for (const auto& [tag, a] : by_tag) {
        const auto& from = readers[tag];
        std::vector<const Attempt*> done, maybe;
        for (const Attempt* r : from) {
            if (r->promised()) done.push_back(r);
            if (r->promised() || r->answer == Attempt::Unknown) maybe.push_back(r);
        }
        std::string writes;
        for (const Attempt* r : from) writes += " " + what(r);
        // A change made from an entry is the only write done from it: after
        // it, the row is no longer the entry read (removals done of an entry
        // already gone are answered done and change nothing, and are not
        // counted when another removal of the item ended before they began).
        const long changes = std::count_if(done.begin(), done.end(), [](const Attempt* r) { return r->words[1] == "change"; });
        const long gone = std::count_if(done.begin(), done.end(), found_gone);
        if (changes > 0 && done.size() - static_cast<size_t>(gone) > 1)
            out += "cash-book entry " + tag + " was written by " + std::to_string(done.size()) + " writes answered done:" + writes + "\n";
        const bool stands = found.count(tag) > 0;
        if (stands && a->answer == Attempt::Refused && !a->promised()) out += "cash-book entry " + tag + " stands, its " + what(a) + "\n";
        if (stands && !done.empty()) {
            // A write read the entry under an item number it never held when
            // the day's list was read while another station rewrote the day.
            std::string items;
            for (const Attempt* r : done)
                if (office::unhex(r->words[2]) != found[tag].serial) items += " " + r->words[4] + " read it under item " + office::hex(office::unhex(r->words[2]));
            out += "cash-book entry " + tag + " stands after" + writes + " (under item " + office::hex(found[tag].serial) + ")" +
                   (items.empty() ? "" : ";" + items + ", which it never held") + "\n";
        }
        if (!stands && a->promised() && maybe.empty())
            out += "cash-book entry " + tag + " (" + what(a) + ") is gone with no write made from it\n";
        if (!stands) continue;
        const long long amount = (a->words[5] == "1" ? 1 : -1) * std::atoll(a->words[7].c_str());
        const std::string want = rt::padr(office::unhex(a->words[6]), 7) + "|" + office::money(amount);
        if (found[tag].line != want || found[tag].day != std::atoi(a->words[0].c_str()))
            out += "cash-book entry " + tag + " holds " + found[tag].line + ", asked " + want + "\n";
        // A change stays under the item number it read.
        if (a->words[1] == "change" && found[tag].serial != office::unhex(a->words[2]))
            out += "cash-book entry " + tag + " stands under item " + found[tag].serial + ", its change read item " +
                   office::unhex(a->words[2]) + "\n";
    }
    for (const auto& [tag, at] : found)
        if (!by_tag.count(tag)) out += "cash-book entry " + tag + " was never written\n";
    // The cheques: every cancelled row was read by a cancel not refused;
    // a cancel answered done left its cheque not live; a new one answered
    // done stands unless a removal of its number ran with or after it; a
    // new one refused does not stand.
    std::map<std::string, bool> cheques;  // tag -> cancelled
    {
        auto d = office::dump_by_dbfread(folder, {"PDCHDR"});
        const office::TableDump& C = d["PDCHDR"];
        if (!C.failure.empty()) out += "PDCHDR not read by dbfread: " + C.failure + "\n";
        out += office::index_faults(folder, "PDCHDR", C);
        for (const office::Row& r : C.rows) {
            if (r.deleted || C.text(r, "PDCSR") != office::received_side().series) continue;
            const std::string tag = rt::rtrim(C.text(r, "PDCBANK"));
            if (cheques.count(tag)) out += "cheque " + tag + " twice\n";
            cheques[tag] = rt::rtrim(C.text(r, "PDCACISNO")) == "CANCL";
        }
    }
    std::map<std::string, const Attempt*> new_of;                   // tag -> its new
    std::map<std::string, std::vector<const Attempt*>> cancels_of;  // read tag -> cancels from it
    std::map<std::string, std::vector<const Attempt*>> removals;    // number -> removals
    long stale_cheques = 0;
    for (const Attempt& a : log) {
        if (a.kind != 'R' || a.words.size() < 4) continue;
        const std::string tag = office::cheque_tag(0).substr(0, 4) + a.words[3];
        if (a.words[1] == "new") new_of[tag] = &a;
        if (a.words[1] == "cancel" && a.words[2] != "-") cancels_of[office::unhex(a.words[2])].push_back(&a);
        if (a.words[1] == "remove") removals[a.words[0]].push_back(&a);
        if (a.answer == Attempt::Refused && a.told.find(kStaleChequeWords) != std::string::npos) ++stale_cheques;
    }
    for (const auto& [tag, cancelled] : cheques) {
        if (!new_of.count(tag)) out += "cheque " + tag + " was never written\n";
        if (!cancelled) continue;
        bool read = false;
        for (const Attempt* c : cancels_of[tag]) read |= c->promised() || c->answer == Attempt::Unknown;
        if (!read) out += "cheque " + tag + " is cancelled, no cancel not refused read it\n";
    }
    for (const auto& [tag, cs] : cancels_of)
        for (const Attempt* c : cs)
            if (c->answer == Attempt::Done && cheques.count(tag) && !cheques[tag])
                out += "cheque " + tag + " stands live after a cancel answered done\n";
    for (const auto& [tag, a] : new_of) {
        if (a->answer == Attempt::Refused && !a->promised() && cheques.count(tag)) out += "cheque " + tag + " stands, its new refused\n";
        if (!a->promised() || cheques.count(tag)) continue;
        bool removed = false;
        for (const Attempt* r : removals[a->words[0]])
            removed |= (r->promised() || r->answer == Attempt::Unknown) && r->ended > a->begun;
        if (!removed) out += "cheque " + tag + " saved is gone with no removal of its number beside or after it\n";
    }
    if (testkit::random_trials() > 0 || std::getenv("VRQ_TRIAL_COUNTS"))
        std::printf("trial counts %ld entries and %ld cheques refused as changed or removed at another station\n", stale,
                    stale_cheques);
    return out;
}

class StaleWindows : public PostingFixture {
protected:
    testkit::TempDir company;

    void SetUp() override {
        PostingFixture::SetUp();
        ASSERT_EQ(office::build_company(), "");
        vouchertrials::copy_folder(dir.str(), company.str());
    }

    int runs(const office::RunShape& shape) {
        return office::station_trials(
            4, dir.str(), [&] { vouchertrials::copy_folder(company.str(), dir.str()); }, stale_station,
            [&](const std::vector<office::Attempt>& attempts) {
                std::string out = stale_judge(dir.str(), attempts) + vouchertrials::faults() + office::opening_faults(ui, errors);
                ui.shown.clear();
                return out;
            },
            "writes", shape);
    }
};

TEST_F(StaleWindows, FourStationsActOnListsReadBeforeWhileOneAtATimeIsKilled) { EXPECT_EQ(runs({}), 0); }

TEST_F(StaleWindows, FourStationsActOnListsReadBeforeWithoutAKill) { EXPECT_EQ(runs({.kills = false}), 0); }

}  // namespace stale_test
