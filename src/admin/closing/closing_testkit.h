// Tests only: a first-edition company folder made whole as the program
// keeps one, so that the closing's file check finds every table its lists
// name (the year closing's tests and its window's); the books a closing
// leaves, as dbfread reads them; and the fault trials of both editions'
// closings: killed at a write, the disk full from a write on, two stations
// started together, each compared with one uninterrupted closing.
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iterator>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "admin/closing/filelists.h"
#include "admin/closing/listed_tables.h"
#include "admin/closing/yearclosing.h"
#include "admin/users.h"
#include "core/context.h"
#include "core/curcompany.names.h"
#include "core/dbfserver.names.h"
#include "core/filesystem.h"
#include "core/globaltable.h"
#include "core/names.cls.h"
#include "core/testkit.h"
#include "core/turntrials.h"
#include "platform/os/writefault/writefault.h"
#include "platform/runtime/date.h"
#include "platform/runtime/error.h"
#include "platform/runtime/object.h"
#include "platform/runtime/strfuncs.h"
#include "settings/edconst.h"

namespace closingtest {

using rt::Value;

// The tables of the closing's checked lists that the company folder
// lacks, made (listed_tables.h); the files the check still misses.
inline std::string make_listed_tables(const testkit::TempDir& dir, const std::string& prefix) {
    return closing::make_listed_tables(dir.str(), prefix);
}

// The books a closing leaves: for the old company's folder, the program
// folder (its company list) and every folder the program folder holds
// (the new year's, and any half-made one), the names of its files and the
// rows of each of its tables as dbfread reads them, sorted. The number table
// and the lock file, which every opening touches, and the time a product
// was last changed are left out.
inline std::string closing_books(const std::string& old_folder, const std::string& program_folder) {
    namespace fs = std::filesystem;
    std::vector<fs::path> folders{old_folder, program_folder};
    std::vector<fs::path> inner;
    for (const auto& e : fs::directory_iterator(program_folder))
        if (e.is_directory()) inner.push_back(e.path());
    std::sort(inner.begin(), inner.end());
    folders.insert(folders.end(), inner.begin(), inner.end());
    std::string out;
    for (const fs::path& folder : folders) {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder))
            if (e.is_regular_file()) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        out += "[" + folder.filename().string() + "]\n";
        for (const std::string& name : names) {
            const std::string up = rt::upper(name);
            // The lock files (the maintenance lock, the turns of the totals)
            // hold no data: a recovery at the opening after a kill makes them
            // where an uninterrupted run may not have.
            if (up.rfind("GLOBAL.", 0) == 0 || (up.size() > 4 && up.compare(up.size() - 4, 4, ".LCK") == 0)) continue;
            out += name + "\n";
            if (up.size() < 4 || up.compare(up.size() - 4, 4, ".DBF") != 0) continue;
            const std::string path = (folder / name).string();
            std::string bytes;
            if (FILE* f = std::fopen(path.c_str(), "rb")) {
                char buf[65536];
                for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) bytes.append(buf, n);
                std::fclose(f);
            }
            const auto* head = reinterpret_cast<const unsigned char*>(bytes.data());
            // A file of that name that is no table (a saved settings file)
            // is told by its bytes.
            const std::set<unsigned char> tables{0x03, 0x30, 0x31, 0x83, 0x8B, 0xF5};
            if (bytes.size() < 32 || !tables.count(head[0])) {
                uint64_t h = 1469598103934665603ull;
                for (unsigned char ch : bytes) h = (h ^ ch) * 1099511628211ull;
                out += "  bytes " + std::to_string(bytes.size()) + " " + std::to_string(h) + "\n";
                continue;
            }
            // An empty table needs no reader.
            const unsigned long count = head[4] | head[5] << 8 | head[6] << 16 | static_cast<unsigned long>(head[7]) << 24;
            if (count == 0) continue;
            auto columns = testkit::columns_by_dbfread(path);
            if (!columns) return "no dbfread";
            // The time a row was last changed differs between two runs.
            std::string fields;
            for (const std::string& c : *columns) {
                const std::string field = c.substr(0, c.find(' '));
                if (field == "PDMODIFYDT" || field == "PDMODIFYTM") continue;
                fields += (fields.empty() ? "" : ",") + field;
            }
            auto rows = testkit::rows_by_dbfread(path, fields);
            if (!rows) return "no dbfread";
            std::sort(rows->begin(), rows->end());
            for (const std::string& r : *rows) out += "  " + r + "\n";
        }
    }
    return out;
}

// The lines where two books part (the first few), each with its folder and
// file, a line one holds twice counted twice: for a failure's text.
inline std::string books_apart(const std::string& now, const std::string& whole) {
    auto lines = [](const std::string& books) {
        std::multiset<std::string> out;
        std::string folder, file;
        for (size_t i = 0, j; i < books.size(); i = j + 1) {
            j = books.find('\n', i);
            if (j == std::string::npos) j = books.size();
            const std::string l = books.substr(i, j - i);
            if (!l.empty() && l[0] == '[') folder = l;
            else if (l.rfind("  ", 0) != 0) file = l;
            out.insert(folder + " " + (l.rfind("  ", 0) == 0 ? file + ":" : "") + l);
        }
        return out;
    };
    const std::multiset<std::string> a = lines(now), b = lines(whole);
    std::vector<std::string> more, fewer;
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(more));
    std::set_difference(b.begin(), b.end(), a.begin(), a.end(), std::back_inserter(fewer));
    std::string out;
    for (size_t i = 0; i < more.size() && i < 8; ++i) out += "  + " + more[i] + "\n";
    for (size_t i = 0; i < fewer.size() && i < 8; ++i) out += "  - " + fewer[i] + "\n";
    return out;
}

// The old year in the books: the old company's folder and the company
// list, without the closing's own files (its journal, its list, a change
// log), as a closing given back must leave them.
inline std::string old_year_books(const std::string& books) {
    std::string out;
    int section = -1;
    bool skipping = false;
    for (size_t i = 0, j; i < books.size(); i = j + 1) {
        j = books.find('\n', i);
        if (j == std::string::npos) j = books.size();
        const std::string l = books.substr(i, j - i);
        if (!l.empty() && l[0] == '[') {
            ++section;
            skipping = false;
        } else if (l.rfind("  ", 0) != 0) {
            const std::string up = rt::upper(l);
            skipping = up.rfind("YEARCLOS.", 0) == 0 || up.rfind("QXCLOSE.", 0) == 0 || up.rfind("UNDO", 0) == 0;
        }
        if (section > 1) break;
        if (!skipping) out += l + "\n";
    }
    return out;
}

// One edition's closing over a company the fixture keeps: what the trials
// need of it.
struct ClosingUnderTrial {
    // The company put back as it was before any closing.
    std::function<void()> put_back;
    // One closing run in this process, to its end. Its steps go to
    // `on_step` when one is given.
    std::function<closing::Summary(const std::function<void(const std::string&)>&)> close;
    // The books as closing_books() reads them.
    std::function<std::string()> books;
    // The old company opened as the program opens it (the company list's
    // choice made current).
    std::function<void()> open_company;
    // Whether the closing has finished: its mark stands, its journal is
    // gone.
    std::function<bool()> closed;
    // The company folder the writes are counted under, the old company's
    // journal file and the program folder.
    std::string folder, journal, program;
};

// A closing stopped at each of its steps in turn while a late station
// (a process of its own) opens the company of `folder` (the program's
// drive form) as the company list does at every stop: each opening must be
// refused with the words `refusal` begins with, the number table left
// closed, and the closing then finish. What went wrong, one line each
// ("" when nothing), and the number of steps in `steps`.
inline std::string late_stations_kept_out(const ClosingUnderTrial& c, const std::string& folder,
                                          const std::string& refusal, int& steps, const char* closing_name) {
    // The pair as the lock table gives it (core/locktable.h): the closing
    // holds the number table alone, the company's opening shares it.
    const std::vector<std::string> pairs =
        turntrials::trial_takers(core::locks::Id::NumberTable, core::locks::kLateOpeningTrial);
    for (const char* taker : {"the company's opening", closing_name})
        EXPECT_NE(std::find(pairs.begin(), pairs.end(), taker), pairs.end()) << taker << " has no late opening's trial";
    c.put_back();
    testkit::SteppedWriter closing(
        [&c] { return c.close([](const std::string&) { testkit::SteppedWriter::stop_here(); }).done ? 0 : 1; }, true);
    std::string out;
    steps = 0;
    while (closing.stopped()) {
        ++steps;
        const int opened = testkit::wait_for(testkit::spawn([&folder, &refusal] {
            testkit::RecordingUi told;
            core::UiScope scope{told};
            GLOBALCLOSE();
            Value company(rt::create(names::core::cls::CURCOMPANYCLASS()));
            rt::assign(company, names::CURCOMPANYCLASS::Msg::DIR(), Value(folder));
            if (rt::is_true(
                    rt::send(company, names::CURCOMPANYCLASS::Msg::SETASCURRENT(), {Value(), Value(), Value(false)})))
                return 1;
            if (GOGLOBALTABLE.is_object()) return 2;
            return told.shown.size() == 1 && told.shown[0].text.rfind(refusal, 0) == 0 ? 0 : 3;
        }));
        if (opened != 0) {
            const std::string fault = "step " + std::to_string(steps) + ": " +
                                      (opened == 1   ? "the late station opened the company"
                                       : opened == 2 ? "the refused station kept the number table"
                                                     : "the late station was refused in other words");
            // Told at once as well: an opening let in waits long beside the closing.
            ADD_FAILURE() << fault;
            out += fault + "\n";
        }
        closing.next();
    }
    if (closing.result() != 0) out += "the closing did not finish\n";
    return out;
}

// How a closing's write is cut: killed there, or the disk full from there
// on with every error the handler is told of answered as a Default answer
// lets the program go on, or with the first one breaking the run off as
// the program's own handler does.
enum class Cut { Kill, Full, FullBreaking };

// A closing run in a child process, cut short at its n-th write under the
// folder. The child's end: 0 it said done, 1 it stopped, 10 it ended
// before that write, 128 + 9 killed; anything else is a fault (the
// closing ended the program). What it said at its end goes to `said`.
inline int cut_at_write(const ClosingUnderTrial& c, long n, Cut cut, std::string& said) {
    int told[2];
    if (::pipe(told) != 0) return -1;
    const pid_t pid = testkit::spawn([&] {
        ::close(told[0]);
        rt::ErrorHandlerScope handler([cut](rt::Error& e) -> Value {
            if (cut == Cut::FullBreaking) throw e;
            return Value(false);
        });
        writefault::arm(c.folder, n, cut == Cut::Kill ? writefault::Mode::Kill : writefault::Mode::Full);
        bool done = false;
        std::string message;
        try {
            const closing::Summary s = c.close({});
            done = s.done;
            message = s.message;
        } catch (const rt::Error& e) {
            message = e.text();
        } catch (...) {
        }
        const bool refused = writefault::refused();
        writefault::disarm();
        if (!message.empty() && ::write(told[1], message.data(), message.size()) < 0) return 2;
        if (cut != Cut::Kill && !refused) return 10;
        return done ? 0 : cut == Cut::Kill ? 10 : 1;
    });
    ::close(told[1]);
    said.clear();
    char buf[4096];
    for (ssize_t got; (got = ::read(told[0], buf, sizeof buf)) > 0;) said.append(buf, static_cast<size_t>(got));
    ::close(told[0]);
    return testkit::wait_for(pid);
}

// The words of a stopped closing's message on what the next opening does,
// and on an old year left as it was.
inline constexpr const char* kFinishedAtOpening = "It is finished when the company is next opened";
inline constexpr const char* kGivenBackAtOpening = "They are given back when the company is next opened";

// What stands after a cut, the company opened, then the closing run again
// to its end (or refused, the year closed already, where the cut came after
// the closing had finished): "" when it ends in the books of one
// uninterrupted closing.
// A run cut short that said it was done must have left those books
// already; one that stopped without its journal must have left the old
// year as it was and no half-made folder. One that stopped says what the
// next opening does with it, and only that: the closing finished when the
// opening finishes it, its changes given back when the opening gives them
// back, nothing of the old year changed when it says so.
inline std::string after_cut(const ClosingUnderTrial& c, int end, const std::string& before, const std::string& whole,
                             const std::string& said = {}) {
    std::string out;
    // After a kill the books are read once the closing has run again.
    const std::string now = end == 128 + SIGKILL ? std::string() : c.books();
    if (end == 0 && now != whole) out += "said done, books differ:\n" + books_apart(now, whole);
    if (end == 1 && !std::filesystem::exists(c.journal) && now != before)
        out += "stopped without its journal and left something behind:\n" + books_apart(now, before);
    const bool closed_before = c.closed();
    c.open_company();
    // Opened as the program opens it, the year is never half-changed: a
    // closing cut short in its commit has been given back (the old year as
    // it was) or finished.
    const std::string opened = c.books();
    if (opened != whole && old_year_books(opened) != old_year_books(before))
        out += "opened, the old year is half-changed:\n" + books_apart(old_year_books(opened), old_year_books(before));
    if (end == 1) {
        auto says = [&](const char* words) { return said.find(words) != std::string::npos; };
        const bool finished_there = !closed_before && c.closed();
        const bool given_back_there =
            old_year_books(now) != old_year_books(before) && old_year_books(opened) == old_year_books(before);
        if (finished_there != says(kFinishedAtOpening))
            out += std::string(finished_there ? "the opening finished the closing, its message did not say so: "
                                              : "the message says the opening finishes the closing, it did not: ") +
                   said + "\n";
        if (given_back_there != says(kGivenBackAtOpening))
            out += std::string(given_back_there ? "the opening gave the closing's changes back, its message did not "
                                                  "say so: "
                                                : "the message says the opening gives its changes back, it did not: ") +
                   said + "\n";
        const bool as_it_was = says("the old year is as it was") || says("nothing was taken out of it") ||
                               says("nothing was marked in it");
        if (as_it_was && old_year_books(now) != old_year_books(before))
            out += "the message says the old year is as it was, it is not: " + said + "\n" +
                   books_apart(old_year_books(now), old_year_books(before));
    }
    // A closing finished (before the cut, or at the opening) is refused
    // when it is run again.
    const bool finished = c.closed();
    const closing::Summary again = c.close({});
    if (finished) {
        if (again.done) out += "a closing run again over the closed year said done\n";
    } else if (!again.done) {
        out += "the closing run again did not finish: " + again.message + "\n";
    }
    const std::string last = c.books();
    if (last != whole) out += "the books differ from one closing's:\n" + books_apart(last, whole);
    return out;
}

// The closing with its journal refused from its commit on (the copy it
// writes beside the journal cannot be made there), then the company opened
// as the program opens it: "" when the closing stopped saying that the
// next opening finishes it, and the opening did, into the books of one
// uninterrupted closing.
inline std::string journal_refused_after_the_commit(const ClosingUnderTrial& c) {
    c.put_back();
    if (!c.close({}).done) return "one closing uncut did not finish\n";
    const std::string whole = c.books();
    c.put_back();
    const std::string aside = c.journal + "$";
    const closing::Summary s = c.close([&](const std::string& step) {
        if (step == "The closing has committed") std::filesystem::create_directory(aside);
    });
    std::filesystem::remove(aside);
    std::string out;
    if (s.done) out += "the closing said it was done\n";
    if (s.message.rfind("The year closing's journal could not be written", 0) != 0 ||
        s.message.find(kFinishedAtOpening) == std::string::npos)
        out += "the message does not say that the next opening finishes the closing: " + s.message + "\n";
    c.open_company();
    if (!c.closed()) out += "the opening did not finish the closing\n";
    if (const std::string now = c.books(); now != whole) out += "the books differ from one closing's:\n" + books_apart(now, whole);
    return out;
}

struct WriteTrials {
    long writes = 0;     // the writes of one uninterrupted closing
    long committed = 0;  // the writes before its commit
    int kills = 0, fulls = 0, faulty = 0;
};

// The closing killed at its writes and given a full disk from its writes
// on (its errors answered, or the first one breaking the run off), each
// cut followed by the company opened and the closing run again,
// which must end in the books of one uninterrupted closing. The writes
// from the commit on are tried at `commit_stride` and every one from the
// company row on, the build's at about `build_points` writes spread over
// it. With VRQ_RANDOM_TRIALS=n the writes
// are drawn at random instead, n of each kind (VRQ_TRIAL_SEED); with
// VRQ_EVERY_WRITE=1 every write of the closing is tried, each way.
inline WriteTrials write_trials(const ClosingUnderTrial& c, long commit_stride, long build_points) {
    if (const char* every = std::getenv("VRQ_EVERY_WRITE"); every && std::string(every) == "1") {
        commit_stride = 1;
        build_points = std::numeric_limits<long>::max();
    }
    WriteTrials t;
    c.put_back();
    const std::string before = c.books();
    writefault::arm(c.folder, 0, writefault::Mode::Count);
    long row = 0;
    const bool done = c.close([&](const std::string& step) {
        if (step == "Committing the closing") t.committed = writefault::writes();
        if (step == "Adding the new company") row = writefault::writes();
    }).done;
    t.writes = writefault::writes();
    writefault::disarm();
    EXPECT_TRUE(done) << "one closing uncut";
    const std::string whole = c.books();
    EXPECT_NE(whole, before);
    if (!done || t.committed == 0) return t;
    std::vector<long> at;
    if (const int n = testkit::random_trials(); n > 0) {
        for (int i = 0; i < n; ++i) at.push_back(1 + testkit::draw(t.writes - 1));
    } else {
        const long step = std::max(1L, t.committed / std::max(1L, build_points));
        for (long w = step / 2 + 1; w < t.committed; w += step) at.push_back(w);
        for (long w = t.committed; w <= t.writes; w += std::max(1L, commit_stride)) at.push_back(w);
        // Every write from the company row on: the row, the mark of the
        // closed year, the journal's removal.
        for (long w = std::max(t.committed, row + 1); w <= t.writes; ++w)
            if (std::find(at.begin(), at.end(), w) == at.end()) at.push_back(w);
    }
    for (Cut cut : {Cut::Kill, Cut::Full, Cut::FullBreaking}) {
        for (long n : at) {
            c.put_back();
            std::string said;
            const int end = cut_at_write(c, n, cut, said);
            if (end == 10) continue;
            ++(cut == Cut::Kill ? t.kills : t.fulls);
            std::string faults;
            if (end != 0 && end != 1 && end != 128 + SIGKILL)
                faults = "the closing ended the program (" + std::to_string(end) + ")\n";
            faults += after_cut(c, end, before, whole, said);
            if (!faults.empty() && ++t.faulty <= 3)
                ADD_FAILURE() << (cut == Cut::Kill   ? "killed at write "
                                  : cut == Cut::Full ? "disk full from write "
                                                     : "disk full, broken off, at write ")
                              << n << " of " << t.writes << ":\n"
                              << faults;
        }
    }
    c.put_back();
    if (std::getenv("VRQ_TRIAL_COUNTS") || testkit::random_trials() > 0) {
        const ::testing::TestInfo* i = ::testing::UnitTest::GetInstance()->current_test_info();
        std::printf("trial counts %s.%s: %ld writes (%ld before the commit), %d kills, %d full disks, %d faulty\n",
                    i ? i->test_suite_name() : "?", i ? i->name() : "?", t.writes, t.committed, t.kills, t.fulls,
                    t.faulty);
        std::fflush(stdout);
    }
    return t;
}

// Two stations started together on the company, each closing it: one
// closes the year, the other is refused with a message (the company is in
// use, or its year closed already), and the books are those of one
// closing. `rounds` times (with VRQ_RANDOM_TRIALS=n, n / 5 times, at least
// twice); the faulty rounds. With VRQ_TRIAL_COUNTS set, or random trials,
// the rounds are printed as scripts/kill-trials reads them.
inline int two_stations(const ClosingUnderTrial& c, const std::string& whole, int rounds) {
    if (const int n = testkit::random_trials(); n > 0) rounds = std::max(2, n / 5);
    int faulty = 0, refused = 0;
    for (int round = 0; round < rounds; ++round) {
        c.put_back();
        int go[2];
        if (::pipe(go) != 0) return rounds;
        int said[2][2];
        pid_t pids[2];
        for (int i = 0; i < 2; ++i) {
            if (::pipe(said[i]) != 0) return rounds;
            pids[i] = testkit::spawn([&, i] {
                ::close(go[1]);
                char g;
                if (::read(go[0], &g, 1) != 0) return 3;
                closing::Summary s;
                try {
                    s = c.close({});
                } catch (...) {
                }
                const std::string said_text = (s.done ? "y" : "n") + s.message;
                return ::write(said[i][1], said_text.data(), said_text.size()) > 0 ? (s.done ? 0 : 1) : 2;
            });
            ::close(said[i][1]);
        }
        ::close(go[0]);
        ::close(go[1]);  // both start now
        int ends[2];
        std::string told[2];
        for (int i = 0; i < 2; ++i) {
            ends[i] = testkit::wait_for(pids[i]);
            char buf[512];
            for (ssize_t n; (n = ::read(said[i][0], buf, sizeof buf)) > 0;) told[i].append(buf, static_cast<size_t>(n));
            ::close(said[i][0]);
        }
        std::string faults;
        const int done = (ends[0] == 0) + (ends[1] == 0);
        if (done != 1) faults += std::to_string(done) + " stations said they closed the year\n";
        refused += done == 1 && (ends[0] == 1 || ends[1] == 1);
        if ((ends[0] != 0 && ends[0] != 1) || (ends[1] != 0 && ends[1] != 1))
            faults += "a station ended " + std::to_string(ends[0]) + "/" + std::to_string(ends[1]) + "\n";
        for (const std::string& t : told)
            if (t == "n") faults += "a station was refused without a word\n";
        const std::string now = c.books();
        if (now != whole) faults += "the books differ from one closing's:\n" + books_apart(now, whole);
        if (!faults.empty() && ++faulty <= 3) ADD_FAILURE() << "round " << round << ":\n" << faults;
    }
    c.put_back();
    if (std::getenv("VRQ_TRIAL_COUNTS") || testkit::random_trials() > 0) {
        const ::testing::TestInfo* i = ::testing::UnitTest::GetInstance()->current_test_info();
        std::printf("trial counts %s.%s: %d two-station rounds, %d with one refused, %d two-station faulty\n",
                    i ? i->test_suite_name() : "?", i ? i->name() : "?", rounds, refused, faulty);
        std::fflush(stdout);
    }
    return faulty;
}

}  // namespace closingtest
