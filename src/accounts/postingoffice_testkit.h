// Tests only: an office running one family of writers over one company.
// Four stations draw runs of the family one after another (a range
// re-posted, a range's postings deleted, a voucher made, ...), each told to
// the shared log before it starts and with its answer after, while one
// station at a time is killed and started again (office_testkit.h). A
// family's trial gives the draw of one run and the judgement of the books
// the stations left; the runs, their counts and the faulty runs' accounts
// are the kit's. Two families are the kit's whole: an office re-posting one
// kind of document and deleting its postings (RepostingOffice), and one
// making vouchers under a series' next free numbers and removing some
// (NumberedOffice).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "accounts/office_testkit.h"
#include "accounts/trialkit.h"

namespace office {

// The runs of an office's trial: `stations` stations at once, each living
// `body` (posting_station or another), each run from the folder `restore`
// puts back, lasting VRQ_STATION_SECONDS (6 by default) or, with
// VRQ_RANDOM_TRIALS=n, until n kills, VRQ_STATION_RUNS runs then; without
// kills, as `shape` may ask, unkilled_seconds() long. After each run the
// company is opened once as the program opens it and `judge` answers the
// faults of the books against the log.
// The faulty runs, each told.
inline int office_runs(int stations, const std::function<void()>& restore, const Station& body,
                       const std::function<std::string(const std::vector<Attempt>&)>& judge,
                       const RunShape& shape = {}) {
    const int kills = testkit::random_trials();
    const char* runs_asked = std::getenv("VRQ_STATION_RUNS");
    const int runs = kills > 0 && runs_asked ? std::max(1, std::atoi(runs_asked)) : 1;
    const char* seconds_asked = std::getenv("VRQ_STATION_SECONDS");
    const double seconds = !shape.kills ? unkilled_seconds() : seconds_asked ? std::atof(seconds_asked) : 6;
    const std::string aside = std::filesystem::temp_directory_path() / ("vrq_office_" + std::to_string(::getpid()));
    std::filesystem::create_directories(aside);
    const std::string log = aside + "/office.log";
    int faulty = 0;
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    for (int r = 1; r <= runs; ++r) {
        restore();
        RunCounts c = run_office(stations, seconds, kills, log, testkit::trial_draws(), body, shape);
        if (!open_company()) c.faults += "the company did not open\n";
        GLOBALCLOSE();
        const std::vector<Attempt> attempts = read_log(log, c.attempts, c.done, c.faults);
        c.faults += judge(attempts);
        if (c.done == 0) c.faults += "no run was answered done\n";
        if (shape.kills && c.kills == 0) c.faults += "no station was killed\n";
        if (!c.faults.empty()) {
            ++faulty;
            const std::string kept = keep_run(r, log, os::resolve(rt::settings().default_dir));
            ADD_FAILURE() << (kept.empty() ? "" : "kept in " + kept + ": ") << "run " << r << " (" << c.kills << " kills, " << c.attempts << " runs, " << c.done
                          << " done):\n"
                          << faults_told(c.faults);
        }
        if (kills > 0 || std::getenv("VRQ_TRIAL_COUNTS")) {
            std::printf("random trials %s.%s run %d (%d stations, %ld runs, %ld done): %d killed, %d faulty\n",
                        test->test_suite_name(), test->name(), r, stations, c.attempts, c.done, c.kills,
                        c.faults.empty() ? 0 : 1);
            std::fputs(told_texts(attempts).c_str(), stdout);
            std::fflush(stdout);
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(aside, ec);
    return faulty;
}

// Whether the state found of one thing the runs write (a voucher, a
// cheque) may stand after the log: `leaves` gives the state a run leaves
// on it, none when the run does not touch it; a run neither answered done
// nor promised to be completed at the next opening may have left either
// state, one refused for which `clean` holds nothing. The
// faults, "" when it may, each naming the thing as `name`.
inline std::string state_faults(const std::string& name, unsigned initial, unsigned found,
                                const std::vector<Attempt>& log,
                                const std::function<std::optional<unsigned>(const Attempt&)>& leaves,
                                const std::function<bool(const Attempt&)>& clean = {}) {
    std::vector<Version> writes{{initial}};
    for (const Attempt& a : log) {
        const std::optional<unsigned> s = leaves(a);
        if (!s) continue;
        writes.push_back({*s, a.begun, a.ended, a.promised(),
                          a.answer == Attempt::Refused && !a.promised() && clean && clean(a)});
    }
    std::string out;
    if (!may_stand(writes, found))
        out += name + " stands in state " + std::to_string(found) + ", which its runs do not allow:\n" +
               writes_text(writes);
    for (const Version* w : lost(writes, found))
        out += name + " lost state " + std::to_string(w->state) + " (answered done), stands in state " +
               std::to_string(found) + ":\n" + writes_text(writes);
    return out;
}


// What the tables of the books break as readers we did not write read them:
// GRLEDGER and ACCOUNT each read by dbfread, their indexes whole, no line
// twice, every voucher summing to zero, every balance its opening plus its
// lines.
inline std::string ledger_files_faults(const std::string& folder) {
    std::string out;
    auto dump = dump_by_dbfread(folder, {"GRLEDGER", "ACCOUNT"});
    for (const char* t : {"GRLEDGER", "ACCOUNT"}) {
        if (!dump[t].failure.empty()) return std::string(t) + " not read by dbfread: " + dump[t].failure + "\n";
        out += index_faults(folder, t, dump[t]);
    }
    std::map<std::string, std::vector<const Row*>> lines_of;
    return out + ledger_read_faults(dump["GRLEDGER"], dump["ACCOUNT"], lines_of);
}

// An office re-posting one kind of document and deleting its postings:
// stations re-post ranges of numbers of a series ("repost series from
// upto") and delete the kind's postings of ranges of days ("delete - from
// upto"). Each document's voucher must be the one a whole re-posting
// writes, or absent, as the runs over it allow; and after the run one
// re-posting of everything must leave the books of an uninterrupted run.
struct RepostingOffice {
    std::map<std::string, int> last;  // each series the runs name (a word), its last number
    int first_day = 0, last_day = 0;  // the days deletions range over
    std::function<int(const std::string& series, int n)> day_of;
    // The lines of the document's voucher in the books now, "" when none.
    std::function<std::string(const std::string& series, int n)> voucher_lines;
    // TRUE when the range was re-posted whole.
    std::function<bool(const std::string& series, int from, int upto)> repost;
    std::function<void(int from, int upto)> delete_days;  // none: the kind's postings are not deleted
    // What a deletion that found nothing tells: it wrote nothing.
    std::string found_nothing;
    // The books compared, and what the opening and the books show beside
    // the ledger's files (blank rows, boxes, errors).
    std::function<std::string()> books, other_faults;
};

// The trial over the company of the default folder as it stands (every
// document posted): the faulty runs, each told.
inline int reposting_office_runs(const RepostingOffice& o) {
    const std::string folder = os::resolve(rt::settings().default_dir);
    for (const auto& [series, n] : o.last)
        if (!o.repost(series, 1, n)) ADD_FAILURE() << "series " << series << " was not re-posted whole";
    const std::string whole = o.books();
    std::map<std::string, std::string> posted;
    for (const auto& [series, n] : o.last)
        for (int k = 1; k <= n; ++k) posted[series + std::to_string(k)] = o.voucher_lines(series, k);
    GLOBALCLOSE();
    const accountstest::FolderSnapshot kept(folder);
    const PostingDrawer draw = [&](const Pick& pick, unsigned, int) -> PostingDraw {
        if (!o.delete_days || pick(0, 2) < 2) {
            auto s = o.last.begin();
            std::advance(s, pick(0, static_cast<int>(o.last.size()) - 1));
            const std::string series = s->first;
            const int from = pick(1, s->second), upto = pick(from, s->second);
            return {"repost " + series + " " + std::to_string(from) + " " + std::to_string(upto),
                    [=, &o](StationUi& user) { return o.repost(series, from, upto) && user.text.empty(); }};
        }
        const int from = pick(o.first_day, o.last_day), upto = pick(from, o.last_day);
        return {"delete - " + std::to_string(from) + " " + std::to_string(upto), [=, &o](StationUi& user) {
                    o.delete_days(from, upto);
                    return user.text.empty();
                }};
    };
    const int faulty = office_runs(
        4, [&] { kept.restore(); },
        [&](const std::string& log, const std::string& stop, int st, unsigned life) {
            return posting_station(log, stop, st, life, draw);
        },
        [&](const std::vector<Attempt>& log) {
            std::string out = ledger_files_faults(folder) + o.other_faults();
            for (const auto& [series, n] : o.last)
                for (int k = 1; k <= n; ++k) {
                    const std::string now = o.voucher_lines(series, k),
                                      name = "the voucher of " + series + "-" + std::to_string(k);
                    if (!now.empty() && now != posted[series + std::to_string(k)]) {
                        out += name + " is not the one a re-posting writes:\n" + now;
                        continue;
                    }
                    const int day = o.day_of(series, k);
                    out += state_faults(
                        name, 1, now.empty() ? 0 : 1, log,
                        [&](const Attempt& a) -> std::optional<unsigned> {
                            if (a.kind != 'P' || a.words.size() < 4) return std::nullopt;
                            const int from = std::atoi(a.words[2].c_str()), upto = std::atoi(a.words[3].c_str());
                            if (a.words[0] == "repost" && a.words[1] == series && from <= k && k <= upto) return 1u;
                            if (a.words[0] == "delete" && from <= day && day <= upto) return 0u;
                            return std::nullopt;
                        },
                        [&](const Attempt& a) { return a.words[0] == "delete" && a.told == o.found_nothing; });
                }
            // One re-posting of everything now leaves the books of one run.
            for (const auto& [series, n] : o.last)
                if (!o.repost(series, 1, n)) out += "the re-posting of " + series + " after the run was not whole\n";
            if (const std::string now = o.books(); now != whole)
                out += "a re-posting after the run leaves other books:\n" + now + "\n---\n" + whole;
            return out + o.other_faults();
        });
    return faulty;
}


// An office making vouchers of one series under the series' next free
// numbers (payments, deductions), each naming the seed of its run, and
// removing some of those it made: runs "make seed words..." and "remove
// seed number". Each voucher must stand once or not at all as its runs
// allow, with the amounts of its draw and its header under a number of its
// own; and a voucher made after the run must take a free number and stand
// whole.
struct NumberedOffice {
    std::string series;  // as stored, three characters
    // The words of a voucher drawn (its amounts) from the dice by the
    // station (which may take its machine id from its number).
    std::function<std::string(const Pick& pick, int station)> draw;
    // Makes the voucher of the seed and words: TRUE when it stands (also
    // when promised to the next opening, which `told` then says), its
    // number in `number`.
    std::function<bool(unsigned seed, const std::vector<std::string>& words, std::string& number, std::string& told)>
        make;
    // The seed a voucher names, from its lines' narrations by item (0:
    // none), and the amounts by account (paise) the voucher of the seed and
    // words holds.
    std::function<unsigned(const std::map<std::string, std::string>& narrations)> seed_of;
    // For a voucher whose narrations name no seed (0 from seed_of), the seed
    // its amounts by account (paise) name, when given.
    std::function<unsigned(const std::map<std::string, long long>& amounts)> seed_of_amounts;
    std::function<std::map<std::string, long long>(unsigned seed, const std::vector<std::string>& words)> amounts;
    std::function<std::string()> other_faults;
};

inline int numbered_office_runs(const NumberedOffice& o, const RunShape& shape = {}) {
    const std::string folder = os::resolve(rt::settings().default_dir);
    GLOBALCLOSE();
    const accountstest::FolderSnapshot start(folder);
    // The vouchers a station's life made: number and seed.
    auto made = std::make_shared<std::vector<std::pair<std::string, unsigned>>>();
    const PostingDrawer draw = [&o, made](const Pick& pick, unsigned seed, int st) -> PostingDraw {
        const std::string words = o.draw(pick, st);
        if (!made->empty() && pick(0, 3) == 0) {
            const size_t which = static_cast<size_t>(pick(0, static_cast<int>(made->size()) - 1));
            const auto [number, of] = (*made)[which];
            return {"remove " + std::to_string(of) + " " + number, [=, &o](StationUi& user) {
                        std::string error;
                        const bool done = accounts::vouchers::remove_voucher(o.series, number, true, &error);
                        if (done) made->erase(made->begin() + static_cast<long>(which));
                        user.text += error;
                        return done;
                    }};
        }
        return {"make " + std::to_string(seed) + " " + words, [=, &o](StationUi& user) {
                    std::istringstream in(words);
                    std::vector<std::string> w;
                    for (std::string x; in >> x;) w.push_back(x);
                    std::string number, told;
                    const bool stands = o.make(seed, w, number, told);
                    if (stands) made->push_back({number, seed});
                    user.text += told;
                    return stands && told.empty();
                }};
    };
    return office_runs(
        4, [&] { start.restore(); },
        [&](const std::string& log, const std::string& stop, int st, unsigned life) {
            return posting_station(log, stop, st, life, draw);
        },
        [&](const std::vector<Attempt>& log) {
            const std::vector<std::string> tables{"GRLEDGER", "GLPART", "VHEADER", "ACCOUNT"};
            auto dump = dump_by_dbfread(folder, tables);
            std::string out;
            for (const std::string& t : tables) {
                if (!dump[t].failure.empty()) return t + " not read by dbfread: " + dump[t].failure + "\n";
                out += index_faults(folder, t, dump[t]);
            }
            const TableDump &L = dump["GRLEDGER"], &P = dump["GLPART"], &H = dump["VHEADER"];
            std::map<std::string, std::vector<const Row*>> lines_of;
            out += ledger_read_faults(L, dump["ACCOUNT"], lines_of);
            // Each voucher of the series by the seed its narrations name.
            std::map<std::string, std::map<std::string, std::string>> narrations;
            for (const Row& r : P.rows)
                if (!r.deleted && P.text(r, "GPVTSERIES") == o.series)
                    narrations[P.text(r, "GPVTSERIES") + P.text(r, "GPVHNO")][P.text(r, "GPISNO")] +=
                        rt::rtrim(P.text(r, "GPPART"));
            std::map<unsigned, std::vector<std::string>> vouchers_of;
            for (const auto& [v, lines] : lines_of)
                if (v.compare(0, o.series.size(), o.series) == 0) {
                    unsigned seed = o.seed_of(narrations[v]);
                    if (seed == 0 && o.seed_of_amounts) {
                        std::map<std::string, long long> amounts;
                        for (const Row* r : lines) amounts[rt::rtrim(L.text(*r, "GLACISNO"))] += paise(L.number(*r, "GLAMOUNT"));
                        seed = o.seed_of_amounts(amounts);
                    }
                    vouchers_of[seed].push_back(v);
                }
            std::set<std::string> headers;
            for (const Row& r : H.rows)
                if (!r.deleted && !headers.insert(H.text(r, "VHVTSERIES") + H.text(r, "VHNO")).second)
                    out += "voucher " + H.text(r, "VHVTSERIES") + H.text(r, "VHNO") + " has two headers\n";
            // The runs that make or remove each seed's voucher, found once:
            // a run of many thousand writes is judged seed by seed on them.
            std::map<unsigned, std::vector<Attempt>> touching;
            for (const Attempt& a : log) {
                if (a.kind != 'P' || a.words.size() < 2) continue;
                if (a.words[0] == "make") touching[a.seed].push_back(a);
                if (a.words[0] == "remove")
                    touching[static_cast<unsigned>(std::strtoul(a.words[1].c_str(), nullptr, 10))].push_back(a);
            }
            std::set<unsigned> seeds;
            for (const Attempt& a : log) {
                if (a.kind != 'P' || a.words.size() < 2 || a.words[0] != "make") continue;
                const unsigned seed = a.seed;
                seeds.insert(seed);
                const std::string name = "the voucher of run " + std::to_string(seed);
                const std::vector<std::string>& found = vouchers_of[seed];
                if (found.size() > 1) out += name + " stands " + std::to_string(found.size()) + " times\n";
                out += state_faults(
                    name, 0, found.empty() ? 0 : 1, touching[seed],
                    [&](const Attempt& b) -> std::optional<unsigned> {
                        if (b.kind != 'P' || b.words.size() < 2) return std::nullopt;
                        if (b.words[0] == "make" && b.seed == seed) return 1u;
                        if (b.words[0] == "remove" && b.words[1] == std::to_string(seed)) return 0u;
                        return std::nullopt;
                    },
                    [](const Attempt&) { return true; });
                const std::map<std::string, long long> want =
                    o.amounts(seed, std::vector<std::string>(a.words.begin() + 2, a.words.end()));
                for (const std::string& v : found) {
                    if (!headers.count(v)) out += name + ", " + v + ", has no header\n";
                    std::map<std::string, long long> have;
                    for (const Row* r : lines_of[v]) have[rt::rtrim(L.text(*r, "GLACISNO"))] += paise(L.number(*r, "GLAMOUNT"));
                    if (have != want) out += name + ", " + v + ", has other amounts\n";
                }
            }
            for (const auto& [seed, vs] : vouchers_of)
                if (!seeds.count(seed))
                    for (const std::string& v : vs) out += "voucher " + v + " is no run's\n";
            out += o.other_faults();
            // A voucher now (of a seed no station's run has) takes a number
            // of its own and stands whole.
            Pick fixed = [](int lo, int) { return lo; };
            std::istringstream in(o.draw(fixed, 0));
            std::vector<std::string> w;
            for (std::string x; in >> x;) w.push_back(x);
            std::string number, told;
            if (!o.make(99999, w, number, told) || !told.empty())
                out += "the voucher made after the run was refused: " + told + "\n";
            else if (lines_of.count(o.series + number))
                out += "the voucher made after the run took number " + number + ", which a voucher held\n";
            out += tables::accounts::ledger_faults() + o.other_faults();
            return out;
        },
        shape);
}

}  // namespace office
