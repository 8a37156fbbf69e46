// Stale windows: four stations on one company keep a cash book of two
// days, each write made from what its window listed a moment before. A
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
// entry had gone says so in the clerk's words. The books are read back
// with python3-dbfread and the CDX reader, balances and indexes whole
// (office_testkit.h). The ordinary run lasts seconds (VRQ_STATION_SECONDS);
// scripts/kill-trials runs it to VRQ_RANDOM_TRIALS kills.
#include "accounts/office_testkit.h"

#include "accounts/testkit.h"

using namespace accountstest;

namespace stale_test {

inline constexpr int kStaleDays = 2;  // every station writes these days, so their lists go stale
inline constexpr const char* kStaleWords = "The entry was changed or removed at another station";

// One write of a station: a new entry (logged "S who day new - - tag
// receipt account paise"), or one entry of the day's list read, after the
// clerk's pause, changed or removed ("S who day change|remove serial tag
// ..."). The tag, its seed's, is the entry's reference.
inline int stale_station(const std::string& log, const std::string& stop, int st, unsigned life) {
    return office::write_station(log, stop, st, life, [&](const std::string& who, unsigned seed, const auto& pick,
                                                        office::StationUi&, std::string& error) {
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
    long stale = 0;
    for (const Attempt& a : log) {
        if (a.kind != 'S' || a.words.size() < 8) continue;
        if (a.words[1] != "remove") by_tag[a.words[4]] = &a;
        if (a.words[1] != "new") readers[office::unhex(a.words[3])].push_back(&a);
        if (a.answer == Attempt::Refused && a.told.find(kStaleWords) != std::string::npos) ++stale;
    }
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
        // already gone are answered done and change nothing).
        const long changes = std::count_if(done.begin(), done.end(), [](const Attempt* r) { return r->words[1] == "change"; });
        if (changes > 0 && done.size() > 1)
            out += "cash-book entry " + tag + " was written by " + std::to_string(done.size()) + " writes answered done:" + writes + "\n";
        const bool stands = found.count(tag) > 0;
        if (stands && a->answer == Attempt::Refused && !a->promised()) out += "cash-book entry " + tag + " stands, its " + what(a) + "\n";
        if (stands && !done.empty()) out += "cash-book entry " + tag + " stands after" + writes + "\n";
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
    if (testkit::random_trials() > 0 || std::getenv("VRQ_TRIAL_COUNTS"))
        std::printf("trial counts %ld refused as changed or removed at another station\n", stale);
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
