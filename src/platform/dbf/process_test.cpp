// Several processes on one shared table: appends and replaces under locks,
// and a process killed in the middle of appends.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <random>
#include <set>
#include <thread>

#include "platform/dbf/cdx.h"
#include "platform/dbf/claim.h"
#include "platform/dbf/dbf.h"
#include "platform/dbf/files.h"
#include "platform/dbf/table.h"
#include "platform/dbf/test_support.h"
#include "platform/dbf/workarea.h"
#include "platform/os/writefault/writefault.h"
#include "platform/runtime/date.h"
#include "platform/runtime/error.h"
#include "platform/runtime/settings.h"

using namespace dbf;
using dbf::test::TempDir;
using rt::Value;

namespace {

// Runs body in a child process; the child exits with body's result (or 99
// on an exception) and is killed by an alarm if it runs too long.
pid_t spawn(const std::function<int()>& body) {
    pid_t pid = ::fork();
    if (pid == 0) {
        ::alarm(120);
        int rc = 99;
        try {
            rc = body();
        } catch (const std::exception& e) {
            fprintf(stderr, "child failed: %s\n", e.what());
        }
        ::_exit(rc);
    }
    return pid;
}

int wait_for(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::string make_shared_table(const TempDir& dir) {
    std::string p = dir.file("shared.dbf");
    Table::create(p, {{"WHO", 'C', 1, 0}, {"SEQ", 'N', 8, 0}, {"HITS", 'N', 8, 0}, {"NOTE", 'C', 30, 0}});
    return p;
}

// Every record is in every order exactly once (FOR conditions honoured),
// and nothing else is.
void expect_indexes_agree(WorkArea& t) {
    rt::settings().deleted_hidden = false;
    for (size_t o = 1; o <= t.order_count(); ++o) {
        ASSERT_TRUE(t.set_order(Value(static_cast<int>(o))));
        std::vector<uint32_t> in_order;
        for (t.go_top(); !t.eof(); t.skip()) in_order.push_back(t.recno());
        std::sort(in_order.begin(), in_order.end());
        std::vector<uint32_t> want;
        t.set_order(Value(0));
        for (uint32_t r = 1; r <= t.lastrec(); ++r) {
            t.go_to(r);
            if (o != 3 || t.get(2).number_value() > 20) want.push_back(r);
        }
        EXPECT_EQ(in_order, want) << "order " << o;
        t.set_order(Value(static_cast<int>(o)));
        for (uint32_t r : want) {
            t.go_to(r);
            Value k = t.order_key_value();
            EXPECT_TRUE(t.seek(k, false)) << "order " << o << " record " << r;
        }
    }
    rt::settings().deleted_hidden = true;
}

// Appends n records tagged `who`, and after each append locks a random
// earlier record and adds one to its HITS; answers the number of hits made
// through the pipe.
int worker(const std::string& path, char who, int n, int report_fd, unsigned seed) {
    auto a = WorkArea::open(path, OpenOptions{true, false, true, {}});
    std::mt19937 rng(seed);
    int hits = 0;
    for (int i = 1; i <= n; ++i) {
        while (!a->append()) std::this_thread::yield();
        a->put(1, Value(std::string(1, who)));
        a->put(2, Value(i));
        a->put(4, Value(std::string(30, who)));
        a->commit();
        a->unlock();
        uint32_t target = 1 + rng() % a->lastrec();
        while (!a->rlock(target)) std::this_thread::yield();
        a->go_to(target);
        a->put(3, Value(a->get(3).number_value() + 1));
        a->commit();
        a->unlock();
        ++hits;
    }
    a->close();
    ssize_t w = ::write(report_fd, &hits, sizeof hits);
    return w == sizeof hits ? 0 : 98;
}

}  // namespace

TEST(Processes, ConcurrentAppendsAndReplacesLoseNothing) {
    TempDir dir;
    std::string p = make_shared_table(dir);
    // Three tags, two of them over the counter the replaces change, one
    // with a FOR condition: every append and replace moves index keys.
    dbf::register_library();
    {
        auto a = WorkArea::open(p, OpenOptions{false, false, true, {}});
        a->create_order("HITS", "", "HITS", Value(), false);
        a->create_order("WHOSEQ", "", "WHO+STR(SEQ)", Value(), false);
        WorkArea::OrderCondition c;
        c.for_text = "SEQ > 20";
        a->set_order_condition(c);
        a->create_order("HITWHO", "", "STR(HITS,8)+WHO", Value(), false);
        a->close();
    }
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const int n = 400;
    pid_t a = spawn([&] { return worker(p, 'A', n, fds[1], 1); });
    pid_t b = spawn([&] { return worker(p, 'B', n, fds[1], 2); });
    // This process takes part too, through a second kind of handle.
    int mine = worker(p, 'C', n, fds[1], 3);
    ::close(fds[1]);  // a child that failed leaves the reads below short, not blocked
    EXPECT_EQ(mine, 0);
    EXPECT_EQ(wait_for(a), 0);
    EXPECT_EQ(wait_for(b), 0);
    int total_hits = 0;
    for (int i = 0; i < 3; ++i) {
        int h = 0;
        ASSERT_EQ(::read(fds[0], &h, sizeof h), static_cast<ssize_t>(sizeof h));
        total_hits += h;
    }
    ::close(fds[0]);

    auto t = WorkArea::open(p, OpenOptions{false, true, true, {}});
    ASSERT_EQ(t->lastrec(), 3u * n);
    std::map<char, std::set<int>> seen;
    double hits = 0;
    for (t->go_top(); !t->eof(); t->skip()) {
        char who = t->get(1).string_value()[0];
        seen[who].insert(static_cast<int>(t->get(2).number_value()));
        EXPECT_EQ(std::string(t->get(4).string_value()), std::string(30, who));
        hits += t->get(3).number_value();
    }
    for (char who : {'A', 'B', 'C'}) EXPECT_EQ(seen[who].size(), static_cast<size_t>(n)) << who;
    EXPECT_EQ(hits, total_hits);
    ASSERT_EQ(t->order_count(), 3u);
    expect_indexes_agree(*t);
    std::string bytes = dbf::test::read_file(p);
    EXPECT_EQ(bytes.size(), t->table().header_length() + 3ull * n * t->table().record_length() + 1);
    EXPECT_EQ(bytes.back(), 0x1A);
}

namespace {

// The memo a writer gives its record i, first (version 1) and when it
// rewrites it (version 2, longer: it needs new blocks).
std::string memo_text(char who, int i, int version) {
    return std::string(1, who) + "#" + std::to_string(i) + "v" + std::to_string(version) + ":" +
           std::string(size_t(20 + (i * 37) % 150 + version * 100), who);
}

// Appends n records with memos (blank and then filled, or written once
// with their values), then rewrites each of its own memos.
int memo_worker(const std::string& path, char who, int n, bool once = false) {
    auto a = WorkArea::open(path, OpenOptions{true, false, true, {}});
    std::vector<uint32_t> mine;
    for (int i = 1; i <= n; ++i) {
        if (once) {
            const std::vector<std::pair<size_t, Value>> v{
                {1, Value(std::string(1, who))}, {2, Value(i)}, {5, Value(memo_text(who, i, 1))}};
            while (!a->append_values(v)) std::this_thread::yield();
        } else {
            while (!a->append()) std::this_thread::yield();
            a->put(1, Value(std::string(1, who)));
            a->put(2, Value(i));
            a->put(5, Value(memo_text(who, i, 1)));
        }
        a->commit();
        a->unlock();
        mine.push_back(a->recno());
    }
    for (int i = 1; i <= n; ++i) {
        while (!a->rlock(mine[size_t(i - 1)])) std::this_thread::yield();
        a->go_to(mine[size_t(i - 1)]);
        a->put(5, Value(memo_text(who, i, 2)));
        a->commit();
        a->unlock();
    }
    a->close();
    return 0;
}

}  // namespace

// Memo blocks are allocated under the memo file's lock: three processes
// appending (two of them with the records' values, written once) and
// rewriting memos each keep their own.
// Adds the rows numbered from..to in a process of its own (the one numbered
// `gone` deleted), as another station would while this one walks.
void add_rows_elsewhere(const std::string& path, int from, int to, int gone = 0) {
    pid_t pid = spawn([&] {
        auto a = WorkArea::open(path, OpenOptions{true, false, true, {}});
        for (int i = from; i <= to; ++i)
            if (!a->append_values({{1, Value("X")}, {2, Value(i)}}, i == gone)) return 1;
        a->close();
        return 0;
    });
    ASSERT_EQ(wait_for(pid), 0);
}

// A walk in record order on a shared table takes the rows another process
// adds while it walks: in the middle of the walk, and after it stood on the
// last row it knew; forward and back, deleted rows passed over.
TEST(Processes, AWalkInRecordOrderFindsWhatAnotherProcessAddedWhenItGetsThere) {
    TempDir dir;
    std::string p = make_shared_table(dir);
    add_rows_elsewhere(p, 1, 10);
    auto t = WorkArea::open(p, OpenOptions{true, false, true, {}});
    std::vector<int> seen;
    t->go_top();
    for (int i = 0; i < 5; ++i, t->skip()) seen.push_back(static_cast<int>(t->get(2).number_value()));
    add_rows_elsewhere(p, 11, 13, 12);
    for (; !t->eof(); t->skip()) seen.push_back(static_cast<int>(t->get(2).number_value()));
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13}));
    EXPECT_EQ(t->recno(), 14u);

    t->go_bottom();
    ASSERT_EQ(t->get(2).number_value(), 13);
    add_rows_elsewhere(p, 14, 16, 16);
    t->skip();
    ASSERT_FALSE(t->eof());
    EXPECT_EQ(t->recno(), 14u);
    EXPECT_EQ(t->get(2).number_value(), 14);
    t->skip();
    EXPECT_EQ(t->get(2).number_value(), 15);
    t->skip();
    EXPECT_TRUE(t->eof());
    EXPECT_EQ(t->recno(), 17u);

    // From the end back, past a row added after the walk stood there.
    add_rows_elsewhere(p, 17, 17);
    t->skip(-1);
    EXPECT_EQ(t->get(2).number_value(), 17);
    t->skip(-2);
    EXPECT_EQ(t->get(2).number_value(), 14);
    t->close();
}

// A seek that finds nothing on a shared table, with another process adding
// rows after it: the end of file is numbered LASTREC()+1 as the count stands
// when the number is asked, and keeps that number; the count, the last
// record and the way back from the end take the new rows as they come.
TEST(Processes, AMissedSeekStandsAtTheEndOfWhatAnotherProcessAddedWhenAsked) {
    TempDir dir;
    std::string p = make_shared_table(dir);
    dbf::register_library();
    {
        auto a = WorkArea::open(p, OpenOptions{false, false, true, {}});
        a->create_order("SEQ", "", "SEQ", Value(), false);
        a->close();
    }
    add_rows_elsewhere(p, 1, 5);
    auto t = WorkArea::open(p, OpenOptions{true, false, true, {}});
    ASSERT_EQ(t->order_count(), 1u);

    EXPECT_FALSE(t->seek(Value(99), false));
    EXPECT_TRUE(t->eof());
    EXPECT_EQ(t->recno(), 6u);
    EXPECT_EQ(t->get(2).number_value(), 0);

    // Asked only after the other process added rows: counted with them.
    EXPECT_FALSE(t->seek(Value(98), false));
    add_rows_elsewhere(p, 6, 8);
    EXPECT_TRUE(t->eof());
    EXPECT_FALSE(t->found());
    EXPECT_EQ(t->lastrec(), 8u);
    EXPECT_EQ(t->recno(), 9u);
    // Once asked, the number stays while more rows come.
    add_rows_elsewhere(p, 9, 9);
    EXPECT_EQ(t->recno(), 9u);
    EXPECT_EQ(t->lastrec(), 9u);

    // A row added after the miss is found, the last one at the bottom, and
    // the first step back from the end.
    EXPECT_FALSE(t->seek(Value(97), false));
    add_rows_elsewhere(p, 10, 11);
    t->skip(-1);
    EXPECT_FALSE(t->eof());
    EXPECT_EQ(t->get(2).number_value(), 11);
    EXPECT_EQ(t->recno(), 11u);
    EXPECT_TRUE(t->seek(Value(10), false));
    EXPECT_EQ(t->recno(), 10u);
    EXPECT_FALSE(t->seek(Value(96), false));
    add_rows_elsewhere(p, 12, 12);
    t->go_bottom();
    EXPECT_EQ(t->get(2).number_value(), 12);
    EXPECT_EQ(t->recno(), 12u);

    // Without an order: a record number past the end is the end of file.
    t->set_order(Value(0));
    t->go_to(50);
    add_rows_elsewhere(p, 13, 13);
    EXPECT_TRUE(t->eof());
    EXPECT_EQ(t->recno(), 14u);
    t->close();
}

// A table made (or made again over one with rows) by a process killed at
// each of its writes: its name is left as it was, no table or the one it
// was to replace, or the new one whole; never a file too short to open, nor
// a table without its memo file.
TEST(Processes, ATableMadeByAProcessKilledAtEachWriteIsThereWholeOrNotAtAll) {
    const std::vector<FieldDef> fields{{"NAME", 'C', 10, 0}, {"NOTE", 'M', 10, 0}};
    for (bool replacing : {false, true}) {
        for (long nth = 1;; ++nth) {
            SCOPED_TRACE(std::string(replacing ? "made again" : "made") + ", killed at write " + std::to_string(nth));
            TempDir dir;
            const std::string p = dir.file("made.dbf");
            if (replacing) {
                Table::create(p, {{"OLD", 'N', 4, 0}, {"OLDNOTE", 'M', 10, 0}});
                auto a = WorkArea::open(p, OpenOptions{false, false, false, {}});
                for (int i = 1; i <= 3; ++i) a->append_values({{1, Value(i)}, {2, Value("memo " + std::to_string(i))}});
                a->close();
            }
            pid_t pid = spawn([&] {
                writefault::arm(dir.path(), nth, writefault::Mode::Kill);
                Table::create(p, fields);
                return 0;
            });
            const int rc = wait_for(pid);
            ASSERT_TRUE(rc == 0 || rc == 128 + SIGKILL) << rc;
            if (!std::filesystem::exists(p)) {
                EXPECT_FALSE(replacing);
            } else {
                auto a = WorkArea::open(p, OpenOptions{false, false, false, {}});
                if (a->field_pos("OLD")) {
                    ASSERT_EQ(a->lastrec(), 3u);
                    a->go_to(2);
                    EXPECT_EQ(std::string(a->get(2).string_value()), "memo 2");
                } else {
                    EXPECT_EQ(a->field_count(), 2u);
                    EXPECT_EQ(a->lastrec(), 0u);
                    ASSERT_TRUE(a->append_values({{1, Value("NEW")}, {2, Value("a new memo")}}));
                    EXPECT_EQ(std::string(a->get(2).string_value()), "a new memo");
                }
                a->close();
            }
            std::vector<std::string> names;
            for (const auto& e : std::filesystem::directory_iterator(dir.path()))
                names.push_back(e.path().filename().string());
            std::sort(names.begin(), names.end());
            for (const std::string& n : names) EXPECT_TRUE(n == "made.dbf" || n == "made.fpt") << n;
            if (rc == 0) break;
        }
    }
}

TEST(Processes, ConcurrentMemoWritesStayWithTheirRecords) {
    TempDir dir;
    std::string p = dir.file("memos.dbf");
    Table::create(
        p, {{"WHO", 'C', 1, 0}, {"SEQ", 'N', 8, 0}, {"HITS", 'N', 8, 0}, {"NOTE", 'C', 30, 0}, {"TEXT", 'M', 10, 0}});
    dbf::register_library();
    {
        auto a = WorkArea::open(p, OpenOptions{false, false, true, {}});
        a->create_order("WHOSEQ", "", "WHO+STR(SEQ)", Value(), false);
        a->close();
    }
    const int n = 150;
    pid_t a = spawn([&] { return memo_worker(p, 'A', n); });
    pid_t b = spawn([&] { return memo_worker(p, 'B', n, true); });
    EXPECT_EQ(memo_worker(p, 'C', n, true), 0);
    EXPECT_EQ(wait_for(a), 0);
    EXPECT_EQ(wait_for(b), 0);
    auto t = WorkArea::open(p, OpenOptions{false, true, true, {}});
    ASSERT_EQ(t->lastrec(), 3u * n);
    for (uint32_t r = 1; r <= t->lastrec(); ++r) {
        t->go_to(r);
        char who = t->get(1).string_value()[0];
        int i = static_cast<int>(t->get(2).number_value());
        EXPECT_EQ(std::string(t->get(5).string_value()), memo_text(who, i, 2)) << "record " << r;
    }
}

namespace {

uint32_t be32_at(const std::string& bytes, size_t at) {
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

// Every record's memo is the text its station gave it.
void expect_memos_whole(const std::string& p, int version) {
    auto t = WorkArea::open(p, OpenOptions{true, true, true, {}});
    for (uint32_t r = 1; r <= t->lastrec(); ++r) {
        t->go_to(r);
        const char who = t->get(1).string_value()[0];
        const int i = static_cast<int>(t->get(2).number_value());
        EXPECT_EQ(std::string(t->get(5).string_value()), memo_text(who, i, version)) << "record " << r;
    }
    t->close();
}

}  // namespace

// A station adding many memos takes memo blocks ahead under the memo lock
// and fills them without it: another station's memos go past them, never
// into them, and what the station did not use comes back when it closes
// while nobody allocated after it.
TEST(Processes, MemoBlocksTakenAheadAreNoOtherStationsAndComeBackAtClose) {
    TempDir dir;
    const std::string p = dir.file("ahead.dbf");
    const std::string fpt = dir.file("ahead.fpt");
    Table::create(
        p, {{"WHO", 'C', 1, 0}, {"SEQ", 'N', 8, 0}, {"HITS", 'N', 8, 0}, {"NOTE", 'C', 30, 0}, {"TEXT", 'M', 10, 0}});
    auto add = [](WorkArea& a, char who, int from, int to, bool once) {
        for (int i = from; i <= to; ++i) {
            if (once) {
                ASSERT_TRUE(a.append_values({{1, Value(std::string(1, who))}, {2, Value(i)}, {5, Value(memo_text(who, i, 1))}}));
            } else {
                ASSERT_TRUE(a.append());
                a.put(1, Value(std::string(1, who)));
                a.put(2, Value(i));
                a.put(5, Value(memo_text(who, i, 1)));
            }
            a.commit();
            a.unlock();
        }
    };
    // Two handles exclude each other as two stations do.
    auto a = WorkArea::open(p, OpenOptions{true, false, true, {}});
    auto b = WorkArea::open(p, OpenOptions{true, false, true, {}});
    add(*a, 'A', 1, 30, true);
    add(*b, 'B', 1, 30, false);
    add(*a, 'A', 31, 60, false);
    add(*b, 'B', 31, 60, true);
    // The blocks taken ahead lie inside the file: the header's next free
    // block never points past its end.
    const std::string head = test::read_file(fpt);
    EXPECT_GE(uint64_t(head.size()), uint64_t(be32_at(head, 0)) * 64);
    b->close();
    a->close();
    expect_memos_whole(p, 1);
    // Alone, a station's unused blocks come back: the memo file ends with
    // its last memo, and the header's next free block is that end.
    auto c = WorkArea::open(p, OpenOptions{true, false, true, {}});
    add(*c, 'C', 1, 40, true);
    c->go_to(c->lastrec());
    const std::string last(c->get(5).string_value());
    c->close();
    const std::string bytes = test::read_file(fpt);
    const uint32_t next = be32_at(bytes, 0);
    EXPECT_EQ(uint64_t(bytes.size()), uint64_t(next) * 64);
    const uint64_t last_blocks = (8 + last.size() + 63) / 64;
    EXPECT_EQ(bytes.substr(size_t(next - last_blocks) * 64 + 8, last.size()), last);
    expect_memos_whole(p, 1);
}

// A station killed while it adds records with memos (blank and then
// filled, or written once) leaves every memo of an append that returned,
// and the blocks it had taken ahead are never handed to the next station.
// The record it was writing when killed is its own and may be cut: a kill
// ends a write where it crosses a page of the file, so a record filled in
// place can keep the head of its new text and the tail of the blank one
// (a memo pointer among them cut to a few digits).
TEST(Processes, SharedMemoAppenderKilledLeavesEveryReturnedMemo) {
    TempDir dir;
    const std::string p = dir.file("killed.dbf");
    Table::create(
        p, {{"WHO", 'C', 1, 0}, {"SEQ", 'N', 8, 0}, {"HITS", 'N', 8, 0}, {"NOTE", 'C', 30, 0}, {"TEXT", 'M', 10, 0}});
    std::mt19937 rng(static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
    uint32_t before = 0;          // the records there when the round's station starts
    std::set<uint32_t> in_write;  // each killed station's record in the write it died in
    for (int round = 0; round < 4; ++round) {
        const char who = static_cast<char>('a' + round);
        const bool once = round % 2 == 0;
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        pid_t pid = spawn([&] {
            auto a = WorkArea::open(p, OpenOptions{true, false, true, {}});
            for (int i = 1;; ++i) {
                if (once) {
                    while (!a->append_values({{1, Value(std::string(1, who))}, {2, Value(i)}, {5, Value(memo_text(who, i, 1))}}))
                        std::this_thread::yield();
                } else {
                    while (!a->append()) std::this_thread::yield();
                    a->put(1, Value(std::string(1, who)));
                    a->put(2, Value(i));
                    a->put(5, Value(memo_text(who, i, 1)));
                }
                a->commit();
                a->unlock();
                if (::write(fds[1], &i, sizeof i) != sizeof i) return 98;
            }
        });
        ::close(fds[1]);
        const int want = 20 + static_cast<int>(rng() % 300);
        int got = 0, last = 0;
        while (got < want && ::read(fds[0], &last, sizeof last) == static_cast<ssize_t>(sizeof last)) ++got;
        ::kill(pid, SIGKILL);
        int v;
        while (::read(fds[0], &v, sizeof v) == static_cast<ssize_t>(sizeof v)) last = v;
        ::close(fds[0]);
        EXPECT_EQ(wait_for(pid), 128 + SIGKILL);
        // Alone on the table, the station added its i-th record as the
        // i-th after those there before: the one after its last answered.
        in_write.insert(before + static_cast<uint32_t>(last) + 1);
        // The next station adds memos of its own after the killed one's.
        auto s = WorkArea::open(p, OpenOptions{true, false, true, {}});
        for (int i = 1; i <= 12; ++i) {
            ASSERT_TRUE(s->append_values({{1, Value("Z")}, {2, Value(round * 100 + i)}, {5, Value(memo_text('Z', round * 100 + i, 1))}}));
            s->commit();
            s->unlock();
        }
        s->close();
        auto t = WorkArea::open(p, OpenOptions{true, true, true, {}});
        std::set<int> seqs;
        for (uint32_t r = 1; r <= t->lastrec(); ++r) {
            if (in_write.count(r)) continue;
            t->go_to(r);
            const std::string memo(t->get(5).string_value());
            const char w = t->get(1).string_value()[0];
            const int i = static_cast<int>(t->get(2).number_value());
            // Every other record of the killed station was made known
            // before it died and has its memo, in its place.
            if (w == who) {
                seqs.insert(i);
                EXPECT_EQ(r, before + static_cast<uint32_t>(i)) << "round " << round << " seq " << i;
                EXPECT_EQ(memo, memo_text(who, i, 1)) << "round " << round << " seq " << i;
            } else if (w != ' ') {
                EXPECT_EQ(memo, memo_text(w, i, 1)) << "record " << r;
            }
        }
        for (int i = 1; i <= last; ++i) EXPECT_TRUE(seqs.count(i)) << "round " << round << " seq " << i;
        before = t->lastrec();
        t->close();
    }
}

namespace {

// Appends records 1, 2, 3 ... and reports each sequence number through the
// pipe once its append (and commit, when asked) has returned.
// With `section`, the appends run in update sections of that many
// records, each reported once it returned (its keys reach the index files
// when its section ends); with `runs`, each section's appends are also a
// run whose keys go into the tags at its end.
int appender(const std::string& path, bool shared, bool commit_each, char who, int report_fd, int commit_every,
             bool once, int section, bool runs) {
    auto a = WorkArea::open(path, OpenOptions{shared, false, true, {}});
    std::optional<UpdateSection> run;
    for (int i = 1;; ++i) {
        if (section) {
            if (!run) {
                run.emplace(*a);
                if (runs) a->begin_append_run();
            }
            const std::vector<std::pair<size_t, Value>> v{
                {1, Value(std::string(1, who))}, {2, Value(i)}, {4, Value(std::string(30, 'y'))}};
            while (!a->append_values(v)) std::this_thread::yield();
            if (::write(report_fd, &i, sizeof i) != sizeof i) return 98;
            if (i % section == 0) {
                if (runs) a->end_append_run();
                run->end();
                run.reset();
            }
            continue;
        }
        // Index changes held back since the last commit are lost with the
        // process; those written before must not confuse the recovery.
        if (commit_every && i % commit_every == 0) a->commit();
        if (once) {
            const std::vector<std::pair<size_t, Value>> v{
                {1, Value(std::string(1, who))}, {2, Value(i)}, {4, Value(std::string(30, 'x'))}};
            while (!a->append_values(v)) std::this_thread::yield();
        } else {
            while (!a->append()) std::this_thread::yield();
            a->put(1, Value(std::string(1, who)));
            a->put(2, Value(i));
            a->put(4, Value(std::string(30, 'x')));
        }
        if (commit_each) {
            a->commit();
            a->unlock();
            if (::write(report_fd, &i, sizeof i) != sizeof i) return 98;
        } else if (i > 1) {
            // The previous record was written when this append moved off it.
            int prev = i - 1;
            if (::write(report_fd, &prev, sizeof prev) != sizeof prev) return 98;
        }
    }
}

void kill_during_appends(bool shared, bool commit_each, bool indexed, int commit_every = 0, bool once = false,
                         int section = 0, bool runs = false) {
    TempDir dir;
    std::string p = make_shared_table(dir);
    if (indexed) {
        dbf::register_library();
        auto a = WorkArea::open(p, OpenOptions{false, false, true, {}});
        a->create_order("SEQ", "", "SEQ", Value(), false);
        a->create_order("WHOSEQ", "", "WHO+STR(SEQ)", Value(), false);
        WorkArea::OrderCondition c;
        c.for_text = "SEQ > 20";
        a->set_order_condition(c);
        a->create_order("LATE", "", "NOTE+WHO", Value(), false);
        a->close();
    }
    std::mt19937 rng(static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
    for (int round = 0; round < 4; ++round) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        char who = static_cast<char>('a' + round);
        pid_t pid =
            spawn([&] { return appender(p, shared, commit_each, who, fds[1], commit_every, once, section, runs); });
        ::close(fds[1]);
        int want = 50 + static_cast<int>(rng() % 400), got = 0, last = 0;
        while (got < want && ::read(fds[0], &last, sizeof last) == static_cast<ssize_t>(sizeof last)) ++got;
        ::kill(pid, SIGKILL);
        int v;
        while (::read(fds[0], &v, sizeof v) == static_cast<ssize_t>(sizeof v)) last = v;
        ::close(fds[0]);
        EXPECT_EQ(wait_for(pid), 128 + SIGKILL);
        if (!shared && commit_every == 0) {
            // The exclusive writer's changes were in progress: the header
            // holds an old record count, the index file its "update in
            // progress" mark. (A writer that commits now and then may be
            // killed just after a commit, when the mark is rightly clear.)
            std::string before = dbf::test::read_file(p);
            auto le = [&](size_t at, int n) {
                uint32_t v = 0;
                for (int i = n - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(before[at + size_t(i)]);
                return v;
            };
            EXPECT_LT(le(4, 4), (before.size() - le(8, 2)) / le(10, 2));
            if (indexed) {
                EXPECT_TRUE(CdxFile::interrupted(dir.file("shared.cdx")));
            }
        }

        auto t = WorkArea::open(p, OpenOptions{true, true, true, {}});
        std::set<int> seqs;
        uint32_t rows = 0;
        for (t->go_top(); !t->eof(); t->skip()) {
            ++rows;
            if (t->get(1).string_value()[0] == who) seqs.insert(static_cast<int>(t->get(2).number_value()));
        }
        EXPECT_EQ(rows, t->lastrec());
        if (indexed) {
            EXPECT_EQ(t->order_count(), 3u);
            expect_indexes_agree(*t);
        }
        // Every append of this round that returned is there.
        EXPECT_GE(last, want);
        for (int i = 1; i <= last; ++i) EXPECT_TRUE(seqs.count(i)) << "round " << round << " seq " << i;
        std::string bytes = dbf::test::read_file(p);
        EXPECT_GE(bytes.size(), t->table().header_length() + uint64_t(t->lastrec()) * t->table().record_length());
        t->close();
        // The table takes further appends after the crash.
        auto w = WorkArea::open(p, OpenOptions{shared, false, true, {}});
        ASSERT_TRUE(w->append());
        w->close();
    }
}

}  // namespace

TEST(Processes, SharedAppenderKilledLeavesEveryReturnedAppend) { kill_during_appends(true, true, false); }

TEST(Processes, ExclusiveAppenderKilledLeavesEveryWrittenRecord) { kill_during_appends(false, false, false); }

TEST(Processes, KilledAppenderLeavesTableAndIndexesThatAgree) {
    kill_during_appends(true, true, true);
    kill_during_appends(false, false, true);
}

TEST(Processes, ExclusiveAppenderKilledBetweenCommitsLeavesIndexesThatAgree) {
    kill_during_appends(false, false, true, 7);
}

// Records appended with their values, written once: every append that
// returned is there, with its keys.
TEST(Processes, SharedAppenderWritingOnceKilledLeavesEveryReturnedAppend) {
    kill_during_appends(true, true, false, 0, true);
    kill_during_appends(true, true, true, 0, true);
}

// Appends in update sections of 37 records, killed at any point: inside a
// section (the index files marked, their pages held back) or between two.
// Every append that returned is there and the indexes agree with the
// records.
TEST(Processes, AppenderKilledInsideUpdateSectionsLeavesIndexesThatAgree) {
    kill_during_appends(true, true, true, 0, true, 37);
}

// The same with each section's keys held for a run of appends.
TEST(Processes, AppenderKilledInsideAppendRunsLeavesIndexesThatAgree) {
    kill_during_appends(true, true, true, 0, true, 37, true);
}

// A station that counts the records another one is appending with their
// values never meets one of them blank or without its memo: each is
// written whole before anything makes it known.
TEST(Processes, ARecordWrittenOnceIsNeverSeenHalfMade) {
    TempDir dir;
    const std::string p = dir.file("whole.dbf");
    Table::create(p, {{"WHO", 'C', 1, 0}, {"SEQ", 'N', 8, 0}, {"TEXT", 'M', 10, 0}});
    const int n = 1500;
    pid_t writer = spawn([&] {
        auto a = WorkArea::open(p, OpenOptions{true, false, true, {}});
        for (int i = 1; i <= n; ++i) {
            const std::vector<std::pair<size_t, Value>> v{
                {1, Value("W")}, {2, Value(i)}, {3, Value(memo_text('W', i, 1))}};
            while (!a->append_values(v)) std::this_thread::yield();
            a->unlock();
        }
        a->close();
        return 0;
    });
    auto r = WorkArea::open(p, OpenOptions{true, true, true, {}});
    uint32_t seen = 0;
    int half_made = 0;
    for (int guard = 0; seen < uint32_t(n) && guard < 2000000; ++guard) {
        const uint32_t count = r->lastrec();
        for (; seen < count; ++seen) {
            r->go_to(seen + 1);
            const int i = static_cast<int>(r->get(2).number_value());
            if (std::string(r->get(1).string_value()) != "W" || i != int(seen + 1) ||
                std::string(r->get(3).string_value()) != memo_text('W', i, 1))
                ++half_made;
        }
    }
    EXPECT_EQ(seen, uint32_t(n));
    EXPECT_EQ(half_made, 0);
    EXPECT_EQ(wait_for(writer), 0);
}

namespace {

// Another process that keeps one lock byte of a file (an OFD write lock,
// as another station's index update or memo allocation takes it) until
// release() or the end of the scope.
class LockKeeper {
public:
    LockKeeper(const std::string& file, uint64_t byte) {
        if (::pipe(hold_) != 0 || ::pipe(release_) != 0) return;
        child_ = spawn([&] {
            int fd = ::open(file.c_str(), O_RDWR);
            struct flock l = {};
            l.l_type = F_WRLCK;
            l.l_whence = SEEK_SET;
            l.l_start = off_t(byte);
            l.l_len = 1;
            if (fd < 0 || ::fcntl(fd, F_OFD_SETLK, &l) != 0) return 1;
            char c = 'h';
            if (::write(hold_[1], &c, 1) != 1) return 2;
            if (::read(release_[0], &c, 1) != 1) return 3;
            return 0;
        });
        char c;
        ready_ = child_ > 0 && ::read(hold_[0], &c, 1) == 1;
    }
    ~LockKeeper() { release(); }
    bool ready() const { return ready_; }
    int release() {
        if (child_ <= 0) return -1;
        char c = 'r';
        if (::write(release_[1], &c, 1) != 1) ::kill(child_, SIGKILL);
        const int rc = wait_for(child_);
        child_ = 0;
        for (int fd : {hold_[0], hold_[1], release_[0], release_[1]}) ::close(fd);
        return rc;
    }

private:
    int hold_[2] = {-1, -1};
    int release_[2] = {-1, -1};
    pid_t child_ = 0;
    bool ready_ = false;
};

}  // namespace

// A station that keeps the index lock (for a change or a read) or the memo
// allocation lock: each wait ends after the limit with the question, Yes
// waits once more, No ends the operation with EG_LOCK naming the file and
// nothing changed; once the lock is free the same operation goes through.
TEST(Processes, LockWaitsEndInTheQuestion) {
    TempDir dir;
    const std::string p = dir.file("waits.dbf");
    Table::create(p, {{"CODE", 'C', 6, 0}, {"QTY", 'N', 6, 0}, {"TEXT", 'M', 10, 0}});
    dbf::register_library();
    {
        auto a = WorkArea::open(p, OpenOptions{false, false, true, {}});
        a->create_order("CODE", "", "CODE", Value(), false);
        a->append();
        a->put(1, Value("A1"));
        a->put(2, Value(1));
        a->close();
    }
    struct Case {
        const char* what;
        const char* file;
        uint64_t byte;
        std::function<void(WorkArea&)> op;
    };
    const std::vector<Case> cases = {
        {"index change", "waits.cdx", lockmap::kIndex,
         [](WorkArea& a) {
             a.go_to(1);
             ASSERT_TRUE(a.rlock(1));
             a.put(1, Value("B 2"));
             a.commit();
         }},
        {"index read", "waits.cdx", lockmap::kIndex,
         [&](WorkArea&) {
             // Another handle reads the tags and seeks under the shared lock.
             auto b = WorkArea::open(p, OpenOptions{true, false, true, "READER"});
             EXPECT_TRUE(b->seek(Value("A1"), false));
             b->close();
         }},
        {"memo block", "waits.fpt", lockmap::kMemo,
         [](WorkArea& a) {
             a.go_to(1);
             ASSERT_TRUE(a.rlock(1));
             a.put(3, Value("kept by the counter"));
         }},
    };
    const unsigned limit = 200;
    set_lock_wait_ms(limit);
    std::vector<bool> answers;
    std::vector<std::string> asked;
    LockWaitQuestion previous = set_lock_wait_question([&](const rt::Error& e) {
        asked.push_back(e.filename);
        const bool a = !answers.empty() && answers.front();
        if (!answers.empty()) answers.erase(answers.begin());
        return a;
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto a = WorkArea::open(p, OpenOptions{true, false, true, {}});
        LockKeeper other(dir.file(c.file), c.byte);
        ASSERT_TRUE(other.ready());
        answers = {true, false};
        asked.clear();
        const unsigned long given_up = lock_waits_given_up();
        const auto start = std::chrono::steady_clock::now();
        int code = 0;
        try {
            c.op(*a);
        } catch (const rt::Error& e) {
            code = e.gencode;
            EXPECT_NE(e.filename.find(c.file), std::string::npos) << e.filename;
            EXPECT_FALSE(e.canretry);
        }
        const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
        EXPECT_EQ(code, rt::EG_LOCK);
        EXPECT_EQ(asked.size(), 2u);
        EXPECT_EQ(lock_waits_given_up(), given_up + 1);
        EXPECT_GE(took.count(), 2 * limit - 20);
        EXPECT_LT(took.count(), 2 * limit + 2000);
        {
            // Nothing was written.
            auto look = WorkArea::open(p, OpenOptions{true, true, false, "LOOK"});
            look->go_to(1);
            EXPECT_EQ(std::string(look->get(1).string_value()), "A1    ");
            EXPECT_EQ(std::string(look->get(3).string_value()), "");
            look->close();
        }
        EXPECT_EQ(other.release(), 0);
        // Free now: the operation goes through without a question.
        asked.clear();
        c.op(*a);
        EXPECT_TRUE(asked.empty());
        a->close();
        // Put back for the next case.
        auto b = WorkArea::open(p, OpenOptions{false, false, true, {}});
        b->go_to(1);
        b->put(1, Value("A1"));
        b->close();
    }
    set_lock_wait_question(previous);
    set_lock_wait_ms(10000);
}

// A station that waits to open a table while another holds it alone and
// packs it opens the packed file, not the one the pack unlinked: what it
// then writes is what every other station reads.
TEST(Processes, AnOpenThatWaitedThroughAPackUsesThePackedTable) {
    TempDir dir;
    const std::string p = make_shared_table(dir);
    dbf::register_library();
    // The station starts before the table is held, so that it shares none
    // of this process's open files.
    int go[2], ready[2];
    ASSERT_EQ(::pipe(go), 0);
    ASSERT_EQ(::pipe(ready), 0);
    pid_t station = spawn([&] {
        rt::settings().lock_tries = 400;
        char c = 'r';
        if (::read(go[0], &c, 1) != 1 || ::write(ready[1], &c, 1) != 1) return 2;
        auto a = WorkArea::open(p, OpenOptions{true, false, true, {}});
        while (!a->append()) std::this_thread::yield();
        a->put(1, Value("B"));
        a->commit();
        a->unlock();
        a->close();
        return 0;
    });
    auto owner = WorkArea::open(p, OpenOptions{false, false, true, {}});
    for (const char* who : {"A", "X", "C"}) {
        ASSERT_TRUE(owner->append());
        owner->put(1, Value(who));
    }
    owner->go_to(2);
    owner->delete_record();
    owner->commit();
    char c = 'g';
    ASSERT_EQ(::write(go[1], &c, 1), 1);
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    // The station is now waiting for its open lock on the file as it was.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    owner->pack();
    owner->close();
    EXPECT_EQ(wait_for(station), 0);
    auto t = WorkArea::open(p, OpenOptions{false, true, true, {}});
    std::string whos;
    for (t->go_top(); !t->eof(); t->skip()) whos += t->get(1).string_value();
    EXPECT_EQ(whos, "ACB");
    for (int fd : {go[0], go[1], ready[0], ready[1]}) ::close(fd);
}

// A station killed while it builds tags whose keys are sorted in runs on
// disk leaves nothing behind in the folder, and no index that is used as
// good: the next opener finds the build cut short and rebuilds it, and
// every tag then holds every record once, in key and record order. A
// whole rebuild cut short keeps every tag the file had: it defines them all
// before it fills any.
TEST(Processes, ABuildKilledWhileItSortsOnDiskLeavesNothingUsedAsGood) {
    TempDir dir;
    const std::string p = dir.file("stock.dbf");
    dbf::register_library();
    Table::create(p, {{"CODE", 'C', 8, 0}, {"DT", 'D', 8, 0}, {"AMT", 'N', 10, 2}});
    const uint32_t rows = 70000;
    {
        auto a = WorkArea::open(p, OpenOptions{false, false, true, {}});
        for (uint32_t i = 0; i < rows; ++i) {
            ASSERT_TRUE(a->append());
            a->put(1, Value((i % 7 ? "p" : " P ") + std::to_string(i * 7919 % 3001)));
            if (i % 9) a->put(2, Value::date(rt::stod("20240101") + int32_t(i % 365)));
            a->put(3, Value(double(i % 500) - 250));
        }
        a->create_order("CODE", "", "CODE", Value(), false);
        a->create_order("DTCODE", "", "DTOS(DT)+CODE", Value(), false);
        a->close();
    }
    const std::vector<std::string> table_files{"stock.cdx", "stock.dbf"};
    std::mt19937 rng(static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
    int cut_short = 0;
    for (int round = 0; round < 6; ++round) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        pid_t pid = spawn([&] {
            set_cdx_build_memory(64 << 10);
            auto a = WorkArea::open(p, OpenOptions{false, false, true, {}});
            for (int i = 0;; ++i) {
                char c = 'b';
                if (::write(fds[1], &c, 1) != 1) return 98;
                if (i % 3 == 0) a->create_order("CODE", "", "CODE", Value(), false);
                else if (i % 3 == 1) a->create_order("UPCODE", "", "UPPER(CODE)+STR(AMT,8,2)", Value(), false);
                else a->reindex();
            }
        });
        ::close(fds[1]);
        char c;
        ASSERT_EQ(::read(fds[0], &c, 1), 1);
        std::this_thread::sleep_for(std::chrono::milliseconds(rng() % 250));
        ::kill(pid, SIGKILL);
        EXPECT_EQ(wait_for(pid), 128 + SIGKILL);
        ::close(fds[0]);
        std::vector<std::string> files;
        for (const auto& e : std::filesystem::directory_iterator(dir.path())) files.push_back(e.path().filename().string());
        std::sort(files.begin(), files.end());
        EXPECT_EQ(files, table_files) << "round " << round;
        if (CdxFile::interrupted(dir.file("stock.cdx"))) ++cut_short;

        auto t = WorkArea::open(p, OpenOptions{false, false, true, {}});
        EXPECT_EQ(t->lastrec(), rows) << "round " << round;
        // Never some of the tags, nor none: the two made before the first
        // round are always there.
        std::vector<std::string> names;
        for (size_t o = 1; o <= t->order_count(); ++o) names.push_back(t->order_name(o));
        EXPECT_NE(std::find(names.begin(), names.end(), "CODE"), names.end()) << "round " << round;
        EXPECT_NE(std::find(names.begin(), names.end(), "DTCODE"), names.end()) << "round " << round;
        rt::settings().deleted_hidden = false;
        for (size_t o = 1; o <= t->order_count(); ++o) {
            ASSERT_TRUE(t->set_order(Value(static_cast<int>(o))));
            std::vector<bool> seen(rows + 1);
            std::string prev;
            uint32_t prev_rec = 0, count = 0;
            for (t->go_top(); !t->eof(); t->skip()) {
                const std::string key(t->order_key_value().string_value());
                const uint32_t r = t->recno();
                EXPECT_TRUE(key > prev || (key == prev && r > prev_rec)) << t->order_name(o) << " at " << r;
                EXPECT_FALSE(seen[r]);
                seen[r] = true;
                prev = key;
                prev_rec = r;
                ++count;
            }
            EXPECT_EQ(count, rows) << t->order_name(o) << " round " << round;
        }
        rt::settings().deleted_hidden = true;
        t->close();
        EXPECT_FALSE(CdxFile::interrupted(dir.file("stock.cdx")));
    }
    // The exclusive builder keeps the mark from its first change on: a kill
    // finds its index cut short.
    EXPECT_GT(cut_short, 0);
}

namespace {

// A ledger of `rows` records in the folder with its three tags: CODE,
// DTCODE and AMTCODE, in that order.
std::string make_ledger(const TempDir& dir, uint32_t rows) {
    const std::string p = dir.file("ledger.dbf");
    dbf::register_library();
    Table::create(p, {{"CODE", 'C', 10, 0}, {"DT", 'D', 8, 0}, {"AMT", 'N', 12, 2}});
    auto a = WorkArea::open(p, OpenOptions{false, false, true, {}});
    for (uint32_t i = 0; i < rows; ++i) {
        EXPECT_TRUE(a->append());
        a->put(1, Value("C" + std::to_string(i * 7919 % 100003)));
        a->put(2, Value::date(rt::stod("20240101") + int32_t(i % 365)));
        a->put(3, Value(double(i % 9000) / 4));
    }
    a->create_order("CODE", "", "CODE", Value(), false);
    a->create_order("DTCODE", "", "DTOS(DT)+CODE", Value(), false);
    a->create_order("AMTCODE", "", "STR(AMT,12,2)+CODE", Value(), false);
    a->close();
    return p;
}

}  // namespace

// A station killed at each write of a whole rebuild's new layout (the
// tags defined, none filled yet) leaves a file that names every tag: the
// next opener rebuilds them all. A kill while the layout went over the old
// file left the rebuild to an index without tags, and every tag was lost
// for good.
TEST(Processes, ARebuildKilledWhileItLaysOutItsTagsKeepsEveryTag) {
    TempDir dir;
    const uint32_t rows = 3000;
    const std::string p = make_ledger(dir, rows);
    const std::string cdx = dir.file("ledger.cdx");
    int stops = 0;
    for (int step = 1;; ++step) {
        SCOPED_TRACE("stopped at the layout's write " + std::to_string(step));
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::setenv("VRQ_STOP_AT", ("cdx layout#" + std::to_string(step)).c_str(), 1);
            ::alarm(60);
            int rc = 99;
            try {
                auto a = WorkArea::open(p, OpenOptions{false, false, true, {}});
                a->reindex();
                a->close();
                rc = 0;
            } catch (const std::exception& e) {
                fprintf(stderr, "child failed: %s\n", e.what());
            }
            ::_exit(rc);
        }
        ASSERT_GT(pid, 0);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, WUNTRACED), pid);
        if (!WIFSTOPPED(status)) {
            // The rebuild ran to its end past the last write.
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
            break;
        }
        ++stops;
        ::kill(pid, SIGKILL);
        EXPECT_EQ(wait_for(pid), 128 + SIGKILL);
        EXPECT_TRUE(CdxFile::interrupted(cdx));
        auto t = WorkArea::open(p, OpenOptions{false, false, true, {}});
        std::vector<std::string> names;
        for (size_t o = 1; o <= t->order_count(); ++o) names.push_back(t->order_name(o));
        ASSERT_EQ(names, (std::vector<std::string>{"CODE", "DTCODE", "AMTCODE"}));
        for (size_t o = 1; o <= 3; ++o) {
            ASSERT_TRUE(t->set_order(Value(static_cast<int>(o))));
            uint32_t count = 0;
            for (t->go_top(); !t->eof(); t->skip()) ++count;
            EXPECT_EQ(count, rows) << names[o - 1];
        }
        t->close();
        EXPECT_FALSE(CdxFile::interrupted(cdx));
    }
    EXPECT_GE(stops, 3);
}

// A station killed while a whole rebuild writes its tags, after the first
// tag's keys are in the file and before the last tag's, leaves every tag
// defined: the next opener rebuilds all three, not only those written by
// then.
TEST(Processes, AWholeRebuildKilledBetweenItsTagsKeepsEveryTag) {
    TempDir dir;
    const uint32_t rows = 120000;
    const std::string p = make_ledger(dir, rows);
    const std::string cdx = dir.file("ledger.cdx");
    const uint64_t whole = std::filesystem::file_size(cdx);
    bool caught = false;
    for (int attempt = 0; attempt < 20 && !caught; ++attempt) {
        pid_t pid = spawn([&] {
            auto a = WorkArea::open(p, OpenOptions{false, false, true, {}});
            for (;;) a->reindex();
            return 0;
        });
        // Half a file of keys behind a mark that says the rebuild goes on:
        // the first tag is written and the last is not.
        for (int polls = 0; polls < 200000; ++polls) {
            std::error_code ec;
            const uint64_t size = std::filesystem::file_size(cdx, ec);
            if (!ec && size > whole / 3 && size < whole * 2 / 3 && CdxFile::interrupted(cdx)) break;
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
        ::kill(pid, SIGKILL);
        EXPECT_EQ(wait_for(pid), 128 + SIGKILL);
        if (!CdxFile::interrupted(cdx)) continue;  // it ended that rebuild first
        caught = true;
        auto t = WorkArea::open(p, OpenOptions{false, false, true, {}});
        ASSERT_EQ(t->order_count(), 3u) << "attempt " << attempt;
        for (size_t o = 1; o <= 3; ++o) {
            ASSERT_TRUE(t->set_order(Value(static_cast<int>(o))));
            uint32_t count = 0;
            for (t->go_top(); !t->eof(); t->skip()) ++count;
            EXPECT_EQ(count, rows) << t->order_name(o);
        }
        t->close();
        EXPECT_FALSE(CdxFile::interrupted(cdx));
    }
    EXPECT_TRUE(caught);
}
