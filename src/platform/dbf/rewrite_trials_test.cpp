// PACK, ZAP and REINDEX stopped half-way: a process killed at each of their
// steps and at each of their writes, or finding the disk full at each
// write, leaves a table and an index that the next station opens and uses
// (the index rebuilt when it was left marked), with the rows of the table
// either as they were or as the run made them. Tables are read back by
// python3-dbfread and the index file by a reader of the tests' own.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/dbf/cdx.h"
#include "platform/dbf/cdx_test_reader.h"
#include "platform/dbf/dbf.h"
#include "platform/dbf/files.h"
#include "platform/dbf/table.h"
#include "platform/dbf/test_support.h"
#include "platform/dbf/workarea.h"
#include "platform/os/writefault/writefault.h"
#include "platform/runtime/date.h"
#include "platform/runtime/error.h"
#include "platform/runtime/settings.h"

namespace rewrite_trials {

using dbf::OpenOptions;
using dbf::WorkArea;
using dbf::test::TempDir;
using rt::Value;

enum class Rewrite { Pack, Zap, Reindex };

const char* run_name(Rewrite r) {
    switch (r) {
        case Rewrite::Pack: return "PACK";
        case Rewrite::Zap: return "ZAP";
        case Rewrite::Reindex: return "REINDEX";
    }
    return "?";
}

// The tags of the stock table, in their order, with their FOR conditions
// as a test of the row (QTY > 20).
struct TagDef {
    const char* name;
    const char* key;
    bool only_big;  // FOR QTY > 20
    bool descending;
};
const TagDef kTags[] = {
    {"CODE", "CODE", false, false},
    {"DTCODE", "DTOS(DT)+CODE", false, false},
    {"UNAME", "UPPER(NAME)", false, true},
    {"BIG", "CODE+STR(QTY,10,2)", true, false},
};

// A stock table as a clerk leaves it: codes shorter than their field,
// blank codes, inner blanks, the same code on several rows, memos on some,
// a third of the rows deleted (the last ones too).
void make_stock(const TempDir& dir, int rows) {
    const std::string p = dir.file("stock.dbf");
    dbf::Table::create(p, {{"CODE", 'C', 8, 0}, {"NAME", 'C', 20, 0}, {"DT", 'D', 8, 0}, {"QTY", 'N', 10, 2},
                           {"NOTE", 'M', 10, 0}});
    auto a = WorkArea::open(p, OpenOptions{false, false, true, {}});
    for (int i = 0; i < rows; ++i) {
        std::string code = i % 11 == 0 ? "" : i % 7 == 0 ? "A " + std::to_string(i % 13) : "P" + std::to_string(i * 37 % 101);
        std::vector<std::pair<size_t, Value>> v{{1, Value(code)},
                                                {2, Value((i % 2 ? "para cet " : "Amox ") + std::to_string(i % 17))},
                                                {3, Value::date(rt::stod("20240401") + int32_t(i % 40))},
                                                {4, Value(double(i % 50) - 5.5)}};
        if (i % 4 == 0) v.push_back({5, Value("note of row " + std::to_string(i) + std::string(size_t(i % 90), '*'))});
        EXPECT_TRUE(a->append_values(v, i % 3 == 1 || i >= rows - 2));
    }
    for (const TagDef& t : kTags) {
        WorkArea::OrderCondition c;
        if (t.only_big) c.for_text = "QTY > 20";
        c.descending = t.descending;
        a->set_order_condition(c);
        a->create_order(t.name, "", t.key, Value(), false);
    }
    a->close();
}

// The files of the folder, name by name.
using Files = std::map<std::string, std::string>;

Files files_of(const TempDir& dir) {
    Files out;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        out[e.path().filename().string()] = dbf::test::read_file(e.path().string());
    return out;
}

void put_back(const TempDir& dir, const Files& files) {
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) std::filesystem::remove_all(e.path());
    for (const auto& [name, bytes] : files) dbf::test::write_file(dir.file(name), bytes);
}

// One row as read: its deletion flag, fields and memo.
std::string row_text(WorkArea& a) {
    std::string s(a.deleted() ? "*" : " ");
    for (size_t f = 1; f <= 4; ++f) s += std::string(a.field_bytes(f)) + "|";
    return s + std::string(a.get(5).string_value());
}

// The rows of the table in record order, deleted ones included.
std::vector<std::string> rows_of(WorkArea& a) {
    std::vector<std::string> out;
    a.set_order(Value(0));
    for (uint32_t r = 1; r <= a.lastrec(); ++r) {
        a.go_to(r);
        out.push_back(row_text(a));
    }
    return out;
}

std::vector<std::string> live(const std::vector<std::string>& rows) {
    std::vector<std::string> out;
    for (const std::string& r : rows)
        if (r[0] == ' ') out.push_back(r);
    return out;
}

// The rows the table may hold after a run stopped anywhere: those it had,
// or those the run makes.
std::vector<std::vector<std::string>> outcomes(Rewrite run, const std::vector<std::string>& before) {
    switch (run) {
        case Rewrite::Pack: return {before, live(before)};
        case Rewrite::Zap: return {before, {}};
        case Rewrite::Reindex: return {before};
    }
    return {};
}

// Each tag against the table, read by the tests' own CDX reader from the
// file as it stands: the tag list, the tree's shape, and the entries (key
// and record) equal to those the rows give, in key order.
std::string index_faults(const std::string& cdx, WorkArea& a) {
    std::string out;
    const bool failed_before = ::testing::Test::HasFailure();
    dbf::cdxcheck::Reader r(dbf::test::read_file(cdx));
    const auto tags = r.tags();
    std::vector<std::string> names;
    for (const auto& t : tags) names.push_back(t.name);
    std::vector<std::string> want_names;
    for (const TagDef& t : kTags) want_names.push_back(t.name);
    if (names != want_names) return "the index names other tags\n";
    for (size_t i = 0; i < tags.size(); ++i) {
        const TagDef& def = kTags[i];
        if (!a.set_order(Value(static_cast<int>(i + 1)))) return "no order " + std::string(def.name) + "\n";
        std::vector<std::pair<std::string, uint32_t>> want;
        for (uint32_t rec = 1; rec <= a.lastrec(); ++rec) {
            a.go_to(rec);
            if (def.only_big && !(a.get(4).number_value() > 20)) continue;
            want.push_back({std::string(a.order_key_value().string_value()), rec});
        }
        // Equal keys keep their record order, in a descending tag too.
        std::stable_sort(want.begin(), want.end(), [&](const auto& x, const auto& y) {
            return def.descending ? x.first > y.first : x.first < y.first;
        });
        r.check_tree(tags[i].root, tags[i].key_len, ' ');
        auto got = r.walk(tags[i].root, tags[i].key_len, ' ');
        if (def.descending) {
            // The file keeps a descending tag's keys rising; it is walked backwards.
            std::reverse(got.begin(), got.end());
        }
        if (!dbf::cdxcheck::same_entries(got, want))
            out += "tag " + std::string(def.name) + " holds " + std::to_string(got.size()) + " entries, the rows give " +
                   std::to_string(want.size()) + "\n";
    }
    if (!failed_before && ::testing::Test::HasFailure()) out += "the index file's pages are out of shape\n";
    return out;
}

// What the next station finds after the run was stopped: the folder holds
// the table's own files, the table opens shared as the program opens it
// (no error), its rows are one of the outcomes, its index agrees with it,
// and a row added through the index is found by it.
std::string faults_after(const TempDir& dir, Rewrite run, const std::vector<std::string>& before) {
    std::string out;
    rt::settings().deleted_hidden = false;
    try {
        auto a = WorkArea::open(dir.file("stock.dbf"), OpenOptions{true, false, true, {}});
        const std::vector<std::string> rows = rows_of(*a);
        const auto may = outcomes(run, before);
        if (std::find(may.begin(), may.end(), rows) == may.end())
            out += "the table holds " + std::to_string(rows.size()) + " rows, none of the outcomes\n";
        out += index_faults(dir.file("stock.cdx"), *a);
        if (!a->append_values({{1, Value("NEW 1")}, {4, Value(99.0)}, {5, Value("added after")}}))
            out += "no row can be added\n";
        a->commit();
        a->unlock();
        a->set_order(Value("CODE"));
        if (!a->seek(Value("NEW 1"), false) || a->recno() != a->lastrec()) out += "the added row is not found\n";
        a->close();
    } catch (const rt::Error& e) {
        out += "error: " + e.text() + "\n";
    }
    rt::settings().deleted_hidden = true;
    // Nothing the run made is left once the next station has used the table.
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
        const std::string n = e.path().filename().string();
        if (n != "stock.dbf" && n != "stock.cdx" && n != "stock.fpt") out += "left in the folder: " + n + "\n";
    }
    return out;
}

// Runs body in a child process; its exit code, or 128 + the signal.
int in_child(const std::function<int()>& body, const std::function<void()>& before = {}) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::alarm(60);
        if (before) before();
        int rc = 99;
        try {
            rc = body();
        } catch (const std::exception&) {
            rc = 98;
        }
        ::_exit(rc);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// The run on the table held alone: 0 when it ended well, 1 when it
// reported a failure (an error raised by the run or by the close after it).
int do_run(const TempDir& dir, Rewrite run) {
    std::shared_ptr<WorkArea> a;
    try {
        a = WorkArea::open(dir.file("stock.dbf"), OpenOptions{false, false, true, {}});
        switch (run) {
            case Rewrite::Pack: a->pack(); break;
            case Rewrite::Zap: a->zap(); break;
            case Rewrite::Reindex: a->reindex(); break;
        }
        a->close();
    } catch (const rt::Error&) {
        try {
            if (a) a->close();
        } catch (const rt::Error&) {
        }
        return 1;
    }
    return 0;
}

// Stopped at the step numbered k (VRQ_STOP_AT=#k), then killed: TRUE when
// it stopped there, FALSE when the run ended before its k-th step.
bool killed_at_step(const TempDir& dir, Rewrite run, int k) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setenv("VRQ_STOP_AT", ("#" + std::to_string(k)).c_str(), 1);
        ::alarm(60);
        int rc = 99;
        try {
            rc = do_run(dir, run);
        } catch (...) {
        }
        ::_exit(rc);
    }
    int status = 0;
    ::waitpid(pid, &status, WUNTRACED);
    if (!WIFSTOPPED(status)) {
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << run_name(run) << " ended with " << status;
        return false;
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    return true;
}

// Tables copied aside after each trial, read by python3-dbfread at the end
// in one run: each file's live rows (CODE and NOTE) and deleted rows.
class DbfreadCheck {
public:
    explicit DbfreadCheck(const TempDir& aside) : aside_(aside) {}
    void keep(const TempDir& dir, const std::string& trial) {
        const std::string stem = "t" + std::to_string(want_.size());
        std::filesystem::copy_file(dir.file("stock.dbf"), aside_.file(stem + ".dbf"));
        std::filesystem::copy_file(dir.file("stock.fpt"), aside_.file(stem + ".fpt"));
        // What the engine reads there now.
        rt::settings().deleted_hidden = false;
        std::string text;
        try {
            auto a = WorkArea::open(aside_.file(stem + ".dbf"), OpenOptions{false, true, false, {}});
            size_t gone = 0;
            for (a->go_top(); !a->eof(); a->skip()) {
                if (a->deleted()) {
                    ++gone;
                    continue;
                }
                text += rt::rtrim(std::string(a->get(1).string_value())) + "|" + std::string(a->get(5).string_value()) + "\n";
            }
            a->close();
            text += "deleted " + std::to_string(gone) + "\n";
        } catch (const rt::Error& e) {
            ADD_FAILURE() << trial << ": the table left does not open: " << e.text();
        }
        rt::settings().deleted_hidden = true;
        want_.push_back({trial, text});
    }
    // The rows dbfread reads in every file kept, against the engine's.
    void check() {
        if (want_.empty()) return;
        const std::string cmd = "/usr/bin/python3 -c 'import sys, dbfread\n"
                                "for i in range(int(sys.argv[2])):\n"
                                "    t = dbfread.DBF(\"%s/t%d.dbf\" % (sys.argv[1], i), encoding=\"latin-1\")\n"
                                "    for r in t: print(\"%s|%s\" % (r[\"CODE\"].rstrip(), r[\"NOTE\"] or \"\"))\n"
                                "    print(\"deleted %d\" % len(list(t.deleted)))\n"
                                "    print(\"--end\")' '" +
                                aside_.path() + "' " + std::to_string(want_.size());
        FILE* f = ::popen(cmd.c_str(), "r");
        ASSERT_NE(f, nullptr);
        std::vector<std::string> got(1);
        char line[4096];
        while (std::fgets(line, sizeof line, f)) {
            if (std::string(line) == "--end\n") got.emplace_back();
            else got.back() += line;
        }
        ASSERT_EQ(::pclose(f), 0) << "python3-dbfread could not read the tables";
        got.pop_back();
        ASSERT_EQ(got.size(), want_.size());
        for (size_t i = 0; i < want_.size(); ++i) EXPECT_EQ(got[i], want_[i].second) << want_[i].first;
    }

private:
    const TempDir& aside_;
    std::vector<std::pair<std::string, std::string>> want_;
};

class RewriteTrials : public ::testing::Test {
protected:
    void SetUp() override {
        dbf::register_library();
        make_stock(dir, 240);
        start = files_of(dir);
        auto a = WorkArea::open(dir.file("stock.dbf"), OpenOptions{false, true, true, {}});
        rt::settings().deleted_hidden = false;
        before = rows_of(*a);
        rt::settings().deleted_hidden = true;
        a->close();
    }
    TempDir dir, aside;
    Files start;
    std::vector<std::string> before;
};

}  // namespace rewrite_trials

using namespace rewrite_trials;

// Killed at each numbered step of the run (the table renamed over, each
// write of the index's new layout), then at each of its writes.
TEST_F(RewriteTrials, KilledAtEachStepOrWriteLeavesTableAndIndexUsable) {
    DbfreadCheck dbfread(aside);
    for (Rewrite run : {Rewrite::Pack, Rewrite::Zap, Rewrite::Reindex}) {
        int stops = 0;
        for (int k = 1;; ++k) {
            put_back(dir, start);
            if (!killed_at_step(dir, run, k)) break;
            ++stops;
            const std::string trial = std::string(run_name(run)) + " killed at step " + std::to_string(k);
            dbfread.keep(dir, trial);
            EXPECT_EQ(faults_after(dir, run, before), "") << trial;
        }
        EXPECT_GE(stops, 3) << run_name(run);
        int kills = 0;
        for (long nth = 1;; ++nth) {
            put_back(dir, start);
            const int rc = in_child([&] { return do_run(dir, run); },
                                    [&] {
                                        dbf::set_writes_in_place(false);
                                        writefault::arm(dir.path(), nth, writefault::Mode::Kill);
                                    });
            if (rc == 0) break;
            ASSERT_EQ(rc, 128 + SIGKILL) << run_name(run) << " at write " << nth;
            ++kills;
            const std::string trial = std::string(run_name(run)) + " killed at write " + std::to_string(nth);
            dbfread.keep(dir, trial);
            EXPECT_EQ(faults_after(dir, run, before), "") << trial;
            if (HasFailure()) return;
        }
        EXPECT_GE(kills, 3) << run_name(run);
        std::printf("%s: killed at %d steps and at %d writes\n", run_name(run), stops, kills);
    }
    dbfread.check();
}

// The disk full from each write of the run on: the run reports its failure
// (or ends well having written all it needed), and what it leaves opens and
// is used as after a kill; the run given room again ends as an
// uninterrupted one.
TEST_F(RewriteTrials, TheDiskFullAtEachWriteLeavesTableAndIndexUsable) {
    DbfreadCheck dbfread(aside);
    for (Rewrite run : {Rewrite::Pack, Rewrite::Zap, Rewrite::Reindex}) {
        put_back(dir, start);
        int refused = 0;
        for (long nth = 1;; ++nth) {
            put_back(dir, start);
            // 0: ended well with every write made; 1: reported the failure;
            // 2: ended well though a write was refused.
            const int rc = in_child([&] {
                dbf::set_writes_in_place(false);
                writefault::arm(dir.path(), nth, writefault::Mode::Full);
                const int r = do_run(dir, run);
                const bool hit = writefault::refused();
                writefault::disarm();
                return r == 0 && hit ? 2 : r;
            });
            if (rc == 0) break;
            const std::string trial = std::string(run_name(run)) + ", the disk full at write " + std::to_string(nth);
            ASSERT_TRUE(rc == 1 || rc == 2) << trial << ": " << rc;
            ++refused;
            if (rc == 2) {
                // It said it ended well: the run's result is all there.
                rt::settings().deleted_hidden = false;
                auto a = WorkArea::open(dir.file("stock.dbf"), OpenOptions{false, true, true, {}});
                const auto rows = rows_of(*a);
                a->close();
                rt::settings().deleted_hidden = true;
                EXPECT_EQ(rows, outcomes(run, before).back()) << trial;
            }
            dbfread.keep(dir, trial);
            EXPECT_EQ(faults_after(dir, run, before), "") << trial;
            // Given room again, the run ends as one that was never stopped.
            put_back(dir, start);
            in_child([&] {
                dbf::set_writes_in_place(false);
                writefault::arm(dir.path(), nth, writefault::Mode::Full);
                return do_run(dir, run);
            });
            ASSERT_EQ(do_run(dir, run), 0) << trial;
            rt::settings().deleted_hidden = false;
            auto a = WorkArea::open(dir.file("stock.dbf"), OpenOptions{false, true, true, {}});
            EXPECT_EQ(rows_of(*a), outcomes(run, before).back()) << trial;
            EXPECT_EQ(index_faults(dir.file("stock.cdx"), *a), "") << trial;
            a->close();
            rt::settings().deleted_hidden = true;
            if (HasFailure()) return;
        }
        EXPECT_GE(refused, 3) << run_name(run);
        std::printf("%s: the disk full from each of %d writes\n", run_name(run), refused);
    }
    dbfread.check();
}

// A rebuild of a larger table, whose keys are sorted in runs on disk and
// whose pages are written by a thread of their own while the next are
// made, finding the disk full at a write along the way: it reports the
// failure, and the next station finds the rows as they were and an index
// that agrees with them; given room again, the rebuild ends well.
TEST(RewriteTrialsLarge, ARebuildFindingTheDiskFullLeavesTableAndIndexUsable) {
    dbf::register_library();
    TempDir dir;
    make_stock(dir, 12000);
    const Files start = files_of(dir);
    std::vector<std::string> before;
    {
        rt::settings().deleted_hidden = false;
        auto a = WorkArea::open(dir.file("stock.dbf"), OpenOptions{false, true, true, {}});
        before = rows_of(*a);
        a->close();
        rt::settings().deleted_hidden = true;
    }
    auto rebuild_with = [&](long full_at) {
        return in_child([&] {
            dbf::set_writes_in_place(false);
            dbf::set_cdx_build_memory(64 << 10);
            if (full_at) writefault::arm(dir.path(), full_at, writefault::Mode::Full);
            const int r = do_run(dir, Rewrite::Reindex);
            const bool hit = full_at && writefault::refused();
            writefault::disarm();
            return r == 0 && hit ? 2 : r;
        });
    };
    put_back(dir, start);
    ASSERT_EQ(rebuild_with(0), 0);
    long writes = 0;
    {
        // The writes of a whole rebuild, counted in a child of its own.
        put_back(dir, start);
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const int rc = in_child([&] {
            dbf::set_writes_in_place(false);
            dbf::set_cdx_build_memory(64 << 10);
            writefault::arm(dir.path(), 0, writefault::Mode::Count);
            const int r = do_run(dir, Rewrite::Reindex);
            const long n = writefault::writes();
            return r == 0 && ::write(fds[1], &n, sizeof n) == ssize_t(sizeof n) ? 0 : 1;
        });
        ASSERT_EQ(rc, 0);
        ASSERT_EQ(::read(fds[0], &writes, sizeof writes), ssize_t(sizeof writes));
        ::close(fds[0]);
        ::close(fds[1]);
    }
    ASSERT_GT(writes, 40);
    int refused = 0;
    // Writes spread over the run: the runs on disk, the pages of each tag.
    for (long nth = 1; nth <= writes; nth += std::max<long>(1, writes / 10)) {
        const std::string trial = "the disk full at write " + std::to_string(nth) + " of " + std::to_string(writes);
        put_back(dir, start);
        const int rc = rebuild_with(nth);
        ASSERT_TRUE(rc == 1 || rc == 2) << trial << ": " << rc;
        refused += rc == 1;
        EXPECT_EQ(faults_after(dir, Rewrite::Reindex, before), "") << trial;
        if (HasFailure()) return;
    }
    EXPECT_GT(refused, 5);
    // Given room again, a rebuild over what a refused one left ends well.
    put_back(dir, start);
    rebuild_with(writes / 2);
    EXPECT_EQ(rebuild_with(0), 0);
    EXPECT_EQ(faults_after(dir, Rewrite::Reindex, before), "");
}

// A pack killed once the packed table took the name leaves the index marked
// "update in progress": every kind of open rebuilds it before anything is
// read (a read-only one too), and reads the packed rows through it.
TEST_F(RewriteTrials, AMarkedIndexIsRebuiltByEveryKindOfOpen) {
    ASSERT_TRUE(killed_at_step(dir, Rewrite::Pack, 1));  // the step after the table's rename
    ASSERT_TRUE(dbf::CdxFile::interrupted(dir.file("stock.cdx")));
    const Files marked = files_of(dir);
    struct Mode {
        const char* what;
        OpenOptions o;
    } modes[] = {
        {"shared", {true, false, true, {}}},
        {"exclusive", {false, false, true, {}}},
        {"shared, read-only", {true, true, true, {}}},
        {"exclusive, read-only", {false, true, true, {}}},
    };
    for (const Mode& m : modes) {
        SCOPED_TRACE(m.what);
        put_back(dir, marked);
        auto a = WorkArea::open(dir.file("stock.dbf"), m.o);
        rt::settings().deleted_hidden = false;
        EXPECT_EQ(rows_of(*a), live(before));
        // Walked through the rebuilt tags (a handle of its own writes them
        // out when it closes).
        size_t big = 0;
        a->set_order(Value(0));
        for (a->go_top(); !a->eof(); a->skip()) big += a->get(4).number_value() > 20;
        for (size_t o = 1; o <= std::size(kTags); ++o) {
            a->set_order(Value(static_cast<int>(o)));
            size_t n = 0;
            for (a->go_top(); !a->eof(); a->skip()) ++n;
            EXPECT_EQ(n, kTags[o - 1].only_big ? big : live(before).size()) << kTags[o - 1].name;
        }
        rt::settings().deleted_hidden = true;
        a->close();
        EXPECT_FALSE(dbf::CdxFile::interrupted(dir.file("stock.cdx")));
        auto b = WorkArea::open(dir.file("stock.dbf"), OpenOptions{false, true, true, {}});
        rt::settings().deleted_hidden = false;
        EXPECT_EQ(index_faults(dir.file("stock.cdx"), *b), "");
        rt::settings().deleted_hidden = true;
        b->close();
    }
}

// A run killed at the moment its new copy took its second name leaves that
// name (NAME.pk$) beside the table: the next station that opens the table
// to write lets go of it; one that opens it to read leaves the folder as it
// is.
TEST_F(RewriteTrials, ANewCopyLeftUnderItsSecondNameGoesWithTheNextStation) {
    const std::string left = dir.file("stock.dbf.pk$");
    dbf::test::write_file(left, start.at("stock.dbf"));
    auto reader = WorkArea::open(dir.file("stock.dbf"), OpenOptions{true, true, true, {}});
    reader->close();
    EXPECT_TRUE(std::filesystem::exists(left));
    auto writer = WorkArea::open(dir.file("stock.dbf"), OpenOptions{true, false, true, {}});
    EXPECT_FALSE(std::filesystem::exists(left));
    writer->close();
    EXPECT_EQ(faults_after(dir, Rewrite::Reindex, before), "");
}

// Another station opening the table while the run holds it waits; the run
// killed at a step in the middle, the station opens the table the run left
// and finds it whole.
TEST_F(RewriteTrials, AStationWaitingForAKilledRunOpensWhatItLeft) {
    for (Rewrite run : {Rewrite::Pack, Rewrite::Zap, Rewrite::Reindex}) {
        for (int k : {1, 2, 4}) {
            SCOPED_TRACE(std::string(run_name(run)) + " stopped at step " + std::to_string(k));
            put_back(dir, start);
            const pid_t runner = ::fork();
            if (runner == 0) {
                ::setenv("VRQ_STOP_AT", ("#" + std::to_string(k)).c_str(), 1);
                ::alarm(60);
                ::_exit(do_run(dir, run));
            }
            int status = 0;
            ASSERT_EQ(::waitpid(runner, &status, WUNTRACED), runner);
            ASSERT_TRUE(WIFSTOPPED(status));
            const pid_t station = ::fork();
            if (station == 0) {
                ::alarm(60);
                rt::settings().lock_tries = 400;
                const std::string faults = faults_after(dir, run, before);
                if (!faults.empty()) std::fprintf(stderr, "the waiting station found: %s", faults.c_str());
                ::_exit(faults.empty() ? 0 : 1);
            }
            // The station is refused its open until the run is gone.
            std::this_thread::sleep_for(std::chrono::milliseconds(150));
            EXPECT_EQ(::waitpid(station, &status, WNOHANG), 0) << "the station did not wait";
            ::kill(runner, SIGKILL);
            ::waitpid(runner, &status, 0);
            ASSERT_EQ(::waitpid(station, &status, 0), station);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        }
    }
}

// Killed at random moments of runs over a larger table (scripts/kill-trials
// sets VRQ_RANDOM_TRIALS, and VRQ_TRIAL_SEED to repeat its draws).
TEST(RewriteTrialsAtRandom, KilledAtRandomMomentsLeavesTableAndIndexUsable) {
    const char* n_text = std::getenv("VRQ_RANDOM_TRIALS");
    const int n = n_text ? std::atoi(n_text) : 0;
    if (n <= 0) GTEST_SKIP() << "run by scripts/kill-trials";
    const char* seed_text = std::getenv("VRQ_TRIAL_SEED");
    std::mt19937 draws(seed_text ? static_cast<unsigned>(std::strtoul(seed_text, nullptr, 10)) : std::random_device{}());
    dbf::register_library();
    TempDir dir;
    make_stock(dir, 12000);
    const Files start = files_of(dir);
    std::vector<std::string> before;
    {
        rt::settings().deleted_hidden = false;
        auto a = WorkArea::open(dir.file("stock.dbf"), OpenOptions{false, true, true, {}});
        before = rows_of(*a);
        a->close();
        rt::settings().deleted_hidden = true;
    }
    int killed = 0, faulty = 0;
    for (Rewrite run : {Rewrite::Pack, Rewrite::Zap, Rewrite::Reindex}) {
        // How long a whole run takes in a child, fork to end.
        put_back(dir, start);
        const auto began = std::chrono::steady_clock::now();
        ASSERT_EQ(in_child([&] { return do_run(dir, run); }), 0);
        const long took_us = static_cast<long>(
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - began).count());
        int trials = 0;
        for (int attempt = 0; trials < n && attempt < 4 * n; ++attempt) {
            put_back(dir, start);
            const long delay = std::uniform_int_distribution<long>(0, took_us + took_us / 5)(draws);
            const pid_t pid = ::fork();
            if (pid == 0) {
                ::alarm(120);
                ::_exit(do_run(dir, run));
            }
            ::usleep(static_cast<useconds_t>(delay));
            ::kill(pid, SIGKILL);
            int status = 0;
            ::waitpid(pid, &status, 0);
            if (!WIFSIGNALED(status)) continue;  // it ended first
            ++trials;
            const std::string faults = faults_after(dir, run, before);
            if (faults.empty()) continue;
            if (++faulty <= 3) ADD_FAILURE() << run_name(run) << " killed after " << delay << " us: " << faults;
            else std::printf("%s killed after %ld us: %s", run_name(run), delay, faults.c_str());
        }
        killed += trials;
    }
    std::printf("random trials RewriteTrialsAtRandom.KilledAtRandomMomentsLeavesTableAndIndexUsable: %d killed, %d faulty\n",
                killed, faulty);
    std::fflush(stdout);
}
