#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <string_view>
#include <thread>

#include "platform/dbf/cdx.h"
#include "platform/dbf/cdx_test_reader.h"
#include "platform/dbf/dbf.h"
#include "platform/dbf/files.h"
#include "platform/dbf/ordercheck.h"
#include "platform/dbf/table.h"
#include "platform/os/test_heap.h"
#include "platform/dbf/test_support.h"
#include "platform/dbf/workarea.h"
#include "platform/runtime/block.h"
#include "platform/runtime/date.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/stored_testkit.h"
#include "platform/runtime/text.h"

using namespace dbf;
using dbf::test::Manifest;
using dbf::test::TempDir;
using rt::Value;

namespace {

// Writes bytes into record `rec` at byte `at`, as a program that keeps no
// index and checks nothing would.
void write_into_record(const std::string& path, uint32_t rec, off_t at, std::string_view bytes) {
    const int fd = ::open(path.c_str(), O_RDWR);
    ASSERT_GE(fd, 0);
    unsigned char head[12];
    ASSERT_EQ(::pread(fd, head, sizeof head, 0), ssize_t(sizeof head));
    const off_t header = head[8] | head[9] << 8, length = head[10] | head[11] << 8;
    ASSERT_EQ(::pwrite(fd, bytes.data(), bytes.size(), header + off_t(rec - 1) * length + at), ssize_t(bytes.size()));
    ::close(fd);
}

struct Orders : ::testing::Test {
    rt::SettingsScope keep;
    void SetUp() override { dbf::register_library(); }
    void TearDown() override { Areas::current().close_all(); }
};

std::shared_ptr<WorkArea> use(const std::string& path, bool shared = true, bool readonly = false, const std::string& alias = {}) {
    OpenOptions o;
    o.shared = shared;
    o.readonly = readonly;
    o.alias = alias;
    auto a = WorkArea::open(path, o);
    Areas::current().select(Areas::current().add(a));
    return a;
}

std::vector<uint32_t> walk(WorkArea& a, bool backwards = false) {
    std::vector<uint32_t> out;
    if (backwards) {
        for (a.go_bottom(); !a.eof() && !a.bof(); a.skip(-1)) out.push_back(a.recno());
    } else {
        for (a.go_top(); !a.eof(); a.skip(1)) out.push_back(a.recno());
    }
    return out;
}

std::vector<uint32_t> numbers(const std::string& s) {
    std::vector<uint32_t> v;
    std::istringstream in(s);
    std::string w;
    while (in >> w)
        if (w != "-") v.push_back(static_cast<uint32_t>(std::stoul(w)));
    return v;
}

void check_fixture_orders(const std::string& stem, bool memo) {
    TempDir dir;
    std::string dbf = stem + ".dbf", cdx = stem + ".cdx";
    if (memo) dbf::test::copy_fixture(dir, {dbf.c_str(), cdx.c_str(), (stem + ".fpt").c_str()});
    else dbf::test::copy_fixture(dir, {dbf.c_str(), cdx.c_str()});
    Manifest m(dbf::test::fixture_dir() + "/" + stem + ".txt");
    auto a = use(dir.file(dbf), true, true);

    const auto& tags = m.rows("tags");
    ASSERT_EQ(a->order_count(), tags.size());
    EXPECT_EQ(a->order(), 1u);  // the first tag controls after opening
    for (size_t i = 0; i < tags.size(); ++i) {
        EXPECT_EQ(a->order_name(i + 1), tags[i][1]);
        EXPECT_EQ(a->order_key(i + 1), tags[i][2]);
        EXPECT_EQ(a->order_for(i + 1), tags[i][3] == "-" ? "" : tags[i][3]);
        EXPECT_EQ(a->order_descending(i + 1), tags[i][4] == "desc");
    }
    for (const auto& w : m.rows("walks")) {
        ASSERT_TRUE(a->set_order(Value(w[0])));
        rt::settings().deleted_hidden = w[1] == "on";
        std::vector<uint32_t> fwd = walk(*a), back = walk(*a, true);
        EXPECT_EQ(fwd.size(), std::stoul(w[2])) << w[0] << " " << w[1];
        std::vector<uint32_t> first = numbers(w[3]), last = numbers(w[4]);
        EXPECT_EQ(std::vector<uint32_t>(fwd.begin(), fwd.begin() + std::min(fwd.size(), first.size())), first) << w[0];
        EXPECT_EQ(std::vector<uint32_t>(fwd.end() - std::min(fwd.size(), last.size()), fwd.end()), last) << w[0];
        std::reverse(back.begin(), back.end());
        EXPECT_EQ(fwd, back) << w[0] << " backwards";
        EXPECT_EQ(a->order_key_count(), fwd.size());
    }
    for (const auto& p : m.rows("probes")) {
        ASSERT_TRUE(a->set_order(Value(p[0])));
        const std::string& op = p[2];
        Value key;
        if (p[3] == "C") key = Value(dbf::test::unquote(p[4]));
        else if (p[3] == "N") key = Value(std::stod(p[4]));
        else if (p[4] == "EMPTY") key = Value::empty_date();
        else if (int32_t d = rt::stod(p[4])) key = Value::date(d);
        else key = Value(p[4]);  // no such date: a key of another type finds nothing
        for (int hidden = 0; hidden < 2; ++hidden) {
            rt::settings().deleted_hidden = hidden == 1;
            bool found = a->seek(key, op == "soft" || op == "softlast", op == "last" || op == "softlast");
            size_t col = hidden ? 8 : 5;
            std::string what = p[0] + " probe " + p[1] + " " + op + " " + p[4] + (hidden ? " hidden" : " shown");
            EXPECT_EQ(found, p[col] == "T") << what;
            EXPECT_EQ(a->found(), found) << what;
            EXPECT_EQ(a->recno(), std::stoul(p[col + 1])) << what;
            EXPECT_EQ(a->eof(), p[col + 2] == "T") << what;
        }
    }
}

}  // namespace

TEST_F(Orders, FixtureWalksAndProbesAsTheManifestsSay) {
    check_fixture_orders("types", true);
    check_fixture_orders("empty", false);
}

namespace {

// A table with every field type and three tags in its production index:
// a character key over two fields, a numeric key and a date key with a FOR
// condition.
struct Sample {
    std::string name;
    std::string wide;
    double qty;
    double amt;
    int32_t day;
    bool ok;
    std::string note;
};

Sample make_sample(std::mt19937& rng, int i) {
    static const char* names[] = {"alpha", "Beta", "\x80\x81gamma", "delta", "ZETA", "eta", "  theta", "\xfeiota"};
    Sample s;
    s.name = std::string(names[rng() % 8]) + std::to_string(rng() % 50);
    s.wide = std::string(200 + rng() % 100, static_cast<char>('a' + i % 26));
    s.qty = static_cast<int>(rng() % 200) - 50;
    s.amt = (static_cast<int>(rng() % 2000000) - 1000000) / 100.0;
    s.day = rng() % 10 == 0 ? 0 : rt::ymd_to_day(2000 + static_cast<int>(rng() % 30), 1 + static_cast<int>(rng() % 12), 1 + static_cast<int>(rng() % 28));
    s.ok = rng() % 2;
    s.note = rng() % 3 == 0 ? std::string() : "note " + std::to_string(i) + std::string(rng() % 150, 'n');
    return s;
}

void put_sample(WorkArea& a, const Sample& s) {
    a.put(1, Value(s.name));
    a.put(2, Value(s.wide));
    a.put(3, Value(s.qty));
    a.put(4, Value(s.amt));
    a.put(5, Value::date(s.day));
    a.put(6, Value(s.ok));
    a.put(7, Value(s.note));
}

std::string make_indexed(const TempDir& dir, int rows, std::vector<Sample>& out) {
    std::string p = dir.file("every.dbf");
    Table::create(p, {{"NAME", 'C', 20, 0}, {"WIDE", 'C', 300, 0}, {"QTY", 'N', 5, 0}, {"AMT", 'F', 12, 2},
                      {"DT", 'D', 8, 0}, {"OK", 'L', 1, 0}, {"NOTE", 'M', 10, 0}});
    auto a = use(p, false);
    std::mt19937 rng(7);
    for (int i = 0; i < rows; ++i) {
        out.push_back(make_sample(rng, i));
        a->append();
        put_sample(*a, out.back());
    }
    a->create_order("NAMEDT", "", "UPPER(NAME)+DTOS(DT)", Value(), false);
    a->create_order("AMT", "", "AMT", Value(), false);
    WorkArea::OrderCondition c;
    c.for_text = "QTY > 50";
    a->set_order_condition(c);
    a->create_order("DTBIG", "", "DT", Value(), false);
    a->close();
    return p;
}

// The keys of every record in one order must be found by seeking, the
// order must walk in byte order of (key, record) both ways, and hold
// exactly the records its condition lets through.
void check_order(WorkArea& a, size_t order, const std::function<bool(WorkArea&)>& in_order) {
    ASSERT_TRUE(a.set_order(Value(static_cast<int>(order))));
    rt::settings().deleted_hidden = false;
    std::vector<std::pair<std::string, uint32_t>> expect;
    a.set_order(Value(0));
    for (a.go_top(); !a.eof(); a.skip())
        if (in_order(a)) {
            a.set_order(Value(static_cast<int>(order)));
            Value k = a.order_key_value();
            std::string enc = k.is_string() ? std::string(k.string_value())
                              : k.is_number() ? cdx_num_key(k.number_value()) : cdx_date_key(k.date_value());
            expect.emplace_back(enc, a.recno());
            a.set_order(Value(0));
        }
    std::sort(expect.begin(), expect.end());
    if (a.order_descending(order)) std::reverse(expect.begin(), expect.end());
    a.set_order(Value(static_cast<int>(order)));
    std::vector<uint32_t> want;
    for (auto& e : expect) want.push_back(e.second);
    std::vector<uint32_t> fwd = walk(a), back = walk(a, true);
    std::reverse(back.begin(), back.end());
    EXPECT_EQ(fwd, want) << a.order_name(order);
    EXPECT_EQ(back, want) << a.order_name(order);
    for (auto& [key, recno] : expect) {
        a.go_to(recno);
        Value k = a.order_key_value();
        ASSERT_TRUE(a.seek(k, false, false)) << a.order_name(order) << " record " << recno;
        // Equal keys: the record is among the run that begins here.
        bool seen = false;
        for (; !a.eof() && !seen; a.skip()) {
            if (a.recno() == recno) seen = true;
            else if (a.order_key_value().to_text() != k.to_text()) break;
        }
        EXPECT_TRUE(seen) << a.order_name(order) << " record " << recno;
    }
}

void check_all_orders(WorkArea& a) {
    check_order(a, 1, [](WorkArea&) { return true; });
    check_order(a, 2, [](WorkArea&) { return true; });
    check_order(a, 3, [](WorkArea& w) { return w.get(3).number_value() > 50; });
}

}  // namespace

// A shared walk lets go of the index pages it has passed, as an exclusive
// one does: what it keeps does not grow with the rows it walks (a year's
// ledger walked by a report).
TEST_F(Orders, ASharedWalkKeepsNoMoreAsItWalksOn) {
    TempDir dir;
    const std::string p = dir.file("LINES.DBF");
    Table::create(p, {{"CODE", 'C', 20, 0}, {"AMT", 'N', 12, 2}});
    constexpr uint32_t kRows = 60000;
    {
        auto a = use(p, false);
        for (uint32_t i = 1; i <= kRows; ++i) {
            a->append();
            a->put(1, Value("L" + std::to_string(i * 7919 % kRows + 100000)));
            a->put(2, Value::number(i / 100.0, 2));
        }
        a->create_order("CODE", "", "CODE", Value(), false);
        a->close();
    }
    auto a = use(p, true);
    ASSERT_TRUE(a->set_order(Value("CODE")));
    a->go_top();
    for (int i = 0; i < 500; ++i) a->skip(1);
    const size_t before = os::test::heap_in_use();
    uint32_t n = 500;
    std::string last;
    for (; !a->eof(); a->skip(1)) {
        const std::string code = a->get(1).to_text();
        EXPECT_LT(last, code);
        last = code;
        ++n;
    }
    const size_t after = os::test::heap_in_use();
    EXPECT_EQ(n, kRows);
    EXPECT_LT(double(after) - double(before), 256.0 * 1024) << "bytes kept by the walk";
}

TEST_F(Orders, RoundTripWithEveryFieldTypeAndThreeTags) {
    TempDir dir;
    std::vector<Sample> rows;
    std::string p = make_indexed(dir, 600, rows);
    {
        auto a = use(p, true, true);
        ASSERT_EQ(a->order_count(), 3u);
        EXPECT_EQ(a->order_key(1), "UPPER(NAME)+DTOS(DT)");
        EXPECT_EQ(a->order_for(3), "QTY > 50");
        a->set_order(Value(0));
        for (uint32_t r = 1; r <= rows.size(); ++r) {
            a->go_to(r);
            const Sample& s = rows[r - 1];
            EXPECT_EQ(std::string(rt::rtrim_view(a->get(1).string_value())), s.name);
            EXPECT_EQ(std::string(rt::rtrim_view(a->get(2).string_value())), s.wide);
            EXPECT_EQ(a->get(3).number_value(), s.qty);
            EXPECT_DOUBLE_EQ(a->get(4).number_value(), s.amt);
            EXPECT_EQ(a->get(5).date_value(), s.day);
            EXPECT_EQ(a->get(6).logical_value(), s.ok);
            EXPECT_EQ(std::string(a->get(7).string_value()), s.note);
        }
        check_all_orders(*a);
        a->close();
    }
    // Changes through a shared handle keep every order right: keys moved,
    // records deleted (they stay in the orders), records appended.
    auto a = use(p, true, false, "W");
    std::mt19937 rng(99);
    a->set_order(Value(0));
    for (int i = 0; i < 150; ++i) {
        uint32_t r = 1 + rng() % a->lastrec();
        ASSERT_TRUE(a->rlock(r));
        a->go_to(r);
        Sample s = make_sample(rng, i);
        if (i % 3 == 0) a->put(1, Value(s.name));
        if (i % 3 == 1) a->put(3, Value(s.qty));
        if (i % 3 == 2) a->put(5, Value::date(s.day));
        if (i % 10 == 0) a->delete_record();
        a->commit();
        a->unlock();
    }
    for (int i = 0; i < 100; ++i) {
        ASSERT_TRUE(a->append());
        put_sample(*a, make_sample(rng, 1000 + i));
        a->commit();
    }
    a->unlock();
    check_all_orders(*a);
    a->close();
    auto b = use(p, false);
    check_all_orders(*b);
    // Reindex and pack keep them right too.
    b->reindex();
    check_all_orders(*b);
    b->pack();
    check_all_orders(*b);
}

// Tag texts compiled at one open serve later opens of the same table
// layout, each area computing keys from its own record; a table of the same
// file name whose fields lie otherwise, and a tag made again with another
// key, compile their own.
TEST_F(Orders, TagTextsCompiledOnceServeOnlyTheirOwnLayout) {
    TempDir dir;
    const std::string one = dir.file("one"), two = dir.file("two");
    std::filesystem::create_directories(one);
    std::filesystem::create_directories(two);
    const char* names[] = {"shah", "mehta", "iyer", "rao", "bose", "das", "pillai"};
    auto fill = [&](const std::string& p, const std::vector<FieldDef>& fields) {
        Table::create(p, fields);
        auto a = use(p, false);
        for (int i = 0; i < 7; ++i) {
            a->append();
            a->put(a->field_pos("NAME"), Value(names[i]));
            a->put(a->field_pos("CITY"), Value(std::string(i % 2 ? "c" : "b") + names[6 - i]));
            a->put(a->field_pos("QTY"), Value::number(i * 3, 0));
        }
        a->create_order("BYNAME", "", "UPPER(NAME)", Value(), false);
        WorkArea::OrderCondition c;
        c.for_text = "QTY > 5 .AND. LEFT(CITY, 1) = 'c'";
        a->set_order_condition(c);
        a->create_order("CITYQ", "", "UPPER(CITY)", Value(), false);
        a->close();
    };
    const std::string p1 = one + "/PARTY.DBF", p2 = two + "/PARTY.DBF";
    fill(p1, {{"NAME", 'C', 10, 0}, {"CITY", 'C', 10, 0}, {"QTY", 'N', 5, 0}});
    fill(p2, {{"CITY", 'C', 12, 0}, {"QTY", 'N', 5, 0}, {"NAME", 'C', 10, 0}});
    auto holds = [](WorkArea& a, const std::string& what) {
        SCOPED_TRACE(what);
        check_order(a, 1, [](WorkArea&) { return true; });
        check_order(a, 2, [](WorkArea& w) {
            return w.get(w.field_pos("QTY")).number_value() > 5 &&
                   rt::trim_view(w.get(w.field_pos("CITY")).string_value()).substr(0, 1) == "c";
        });
        EXPECT_EQ(order_fault(a, 1), "");
        EXPECT_EQ(order_fault(a, 2), "");
    };
    for (int round = 0; round < 2; ++round) {
        // Two areas on one table: rows added and changed through the second
        // while the first stands elsewhere.
        auto a = use(p1, true, false, "A");
        auto b = use(p1, true, false, "B");
        a->set_order(Value(0));
        a->go_to(1);
        ASSERT_TRUE(b->append());
        b->put(1, Value("kapoor"));
        b->put(2, Value("cdelhi"));
        b->put(3, Value::number(9, 0));
        b->commit();
        b->unlock();
        ASSERT_TRUE(b->rlock(2));
        b->go_to(2);
        b->put(1, Value("zaveri"));
        b->commit();
        b->unlock();
        holds(*a, "first table, first area");
        holds(*b, "first table, second area");
        // The same file name over other fields.
        auto c = use(p2, true, false, "C");
        ASSERT_TRUE(c->append());
        c->put(c->field_pos("NAME"), Value("menon"));
        c->put(c->field_pos("CITY"), Value("cpune"));
        c->put(c->field_pos("QTY"), Value::number(8, 0));
        c->commit();
        c->unlock();
        holds(*c, "second table");
        ASSERT_TRUE(c->set_order(Value("BYNAME")));
        EXPECT_TRUE(c->seek(Value("MENON"), false));
        EXPECT_EQ(std::string(rt::trim_view(c->get(c->field_pos("NAME")).string_value())), "menon");
        Areas::current().close_all();
    }
    // The first table's tag made again with another key: opened, it keys so.
    {
        auto a = use(p1, false);
        a->create_order("BYNAME", "", "UPPER(CITY)+UPPER(NAME)", Value(), false);
        a->close();
    }
    auto a = use(p1, true);
    EXPECT_EQ(a->order_key(1), "UPPER(CITY)+UPPER(NAME)");
    ASSERT_TRUE(a->append());
    a->put(1, Value("joshi"));
    a->put(2, Value("agra"));
    a->commit();
    a->unlock();
    check_order(*a, 1, [](WorkArea&) { return true; });
    ASSERT_TRUE(a->set_order(Value("BYNAME")));
    EXPECT_TRUE(a->seek(Value("AGRA      JOSHI"), false));
    EXPECT_EQ(a->recno(), a->lastrec());
}

TEST_F(Orders, ProductionIndexIsNamedByTheStemAndFollowsARename) {
    TempDir dir;
    // A name with two points: the index takes the name up to the first.
    Table::create(dir.file("A.B.DBF"), {{"CODE", 'C', 4, 0}});
    {
        auto a = use(dir.file("A.B.DBF"), false);
        a->append();
        a->put(1, Value("X1"));
        a->create_order("CODE", "", "CODE", Value(), false);
        a->close();
    }
    EXPECT_TRUE(std::filesystem::exists(dir.file("A.CDX")));
    {
        auto a = use(dir.file("a.b.dbf"), true, true);
        EXPECT_EQ(a->order_count(), 1u);
    }
    // A work file with another extension gets its index by its stem; both
    // renamed to a table's names open together (the index holds no names).
    Table::create(dir.file("TMP_STK.TMP"), {{"CODE", 'C', 4, 0}});
    {
        auto a = use(dir.file("TMP_STK.TMP"), false);
        for (const char* c : {"B2", "A1", "C3"}) {
            a->append();
            a->put(1, Value(c));
        }
        a->create_order("CODE", "", "CODE", Value(), false);
        a->close();
    }
    ASSERT_TRUE(std::filesystem::exists(dir.file("TMP_STK.CDX")));
    std::filesystem::rename(dir.file("TMP_STK.TMP"), dir.file("STK.DBF"));
    std::filesystem::rename(dir.file("TMP_STK.CDX"), dir.file("STK.CDX"));
    auto s = use(dir.file("stk.dbf"), true, true);
    ASSERT_EQ(s->order_count(), 1u);
    EXPECT_EQ(walk(*s), (std::vector<uint32_t>{2, 1, 3}));
    EXPECT_TRUE(s->seek(Value("C"), false));
    EXPECT_EQ(s->recno(), 3u);
}

TEST_F(Orders, RunTimeTagsInASharedIndexWhileOthersHaveItOpen) {
    TempDir dir;
    std::vector<Sample> rows;
    std::string p = make_indexed(dir, 200, rows);
    auto a = use(p, true, false, "A");
    auto b = use(p, true, false, "B");
    ASSERT_TRUE(b->set_order(Value("amt")));  // names without regard to case
    a->create_order("TMP", "", "QTY", Value(), false);
    EXPECT_EQ(a->order(), 4u);
    // B finds the new tag at its next read of the index.
    b->go_top();
    ASSERT_EQ(b->order_count(), 4u);
    EXPECT_EQ(b->order_name(b->order()), "AMT");
    ASSERT_TRUE(b->set_order(Value("Tmp")));
    std::vector<uint32_t> by_qty = walk(*b);
    EXPECT_EQ(by_qty.size(), 200u);
    // A's append shows in B's orders.
    ASSERT_TRUE(a->append());
    a->put(3, Value(-999));
    a->commit();
    a->unlock();
    b->go_top();
    EXPECT_EQ(b->recno(), 201u);
    EXPECT_TRUE(b->seek(Value(-999), false));
    // Replaced: same name, another key; removed while B uses it.
    a->create_order("TMP", "", "-QTY", Value(), false);
    b->go_top();
    EXPECT_EQ(b->order_count(), 4u);
    EXPECT_NE(b->recno(), 201u);
    EXPECT_TRUE(a->delete_order("tmp"));
    EXPECT_FALSE(a->delete_order("tmp"));
    b->go_top();
    EXPECT_EQ(b->order_count(), 3u);
    EXPECT_EQ(b->order(), 0u);  // its order is gone: natural order
    EXPECT_EQ(b->recno(), 1u);
    // Tag names longer than ten characters keep the first ten.
    a->create_order("AMOUNTCOLUMN1", "", "AMT", Value(), false);
    EXPECT_EQ(a->order_name(a->order()), "AMOUNTCOLU");
    EXPECT_EQ(a->order_pos("AMOUNTCOLUMN1"), a->order());
    // An extra index file beside the production one, descending.
    WorkArea::OrderCondition d;
    d.descending = true;
    a->set_order_condition(d);
    a->create_order("NAME2", dir.file("NAME2.CDX"), "NAME", Value(), false);
    EXPECT_TRUE(a->order_descending(a->order()));
    EXPECT_EQ(a->order_bag(a->order()), "NAME2.CDX");
    check_order(*a, a->order(), [](WorkArea&) { return true; });
}

TEST_F(Orders, ScopesRelationsAndKeyLimits) {
    TempDir dir;
    std::string p = dir.file("acc.dbf");
    Table::create(p, {{"ACC", 'C', 4, 0}, {"DT", 'D', 8, 0}, {"AMT", 'N', 8, 2}});
    auto a = use(p, false, false, "LEDGER");
    const char* accs[] = {"A001", "A002", "B001", "B002", "B003", "C001"};
    for (int i = 0; i < 6; ++i)
        for (int d = 1; d <= 3; ++d) {
            a->append();
            a->put(1, Value(accs[i]));
            a->put(2, Value::date(rt::ymd_to_day(2024, 4, d)));
            a->put(3, Value(i * 10 + d));
        }
    a->create_order("ACCDT", "", "ACC+DTOS(DT)", Value(), false);
    a->set_scope(0, Value("B"));
    a->set_scope(1, Value("B"));
    std::vector<uint32_t> bs = walk(*a);
    EXPECT_EQ(bs, (std::vector<uint32_t>{7, 8, 9, 10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(a->order_key_count(), 9u);
    EXPECT_FALSE(a->seek(Value("A001"), false));  // outside the scope
    EXPECT_TRUE(a->eof());
    a->set_scope(1, Value("B002" + rt::dtos(rt::ymd_to_day(2024, 4, 2))));
    EXPECT_EQ(walk(*a).back(), 11u);
    a->set_scope(0, Value("B"));
    a->set_scope(1, Value("A"));  // the deliberate empty range
    a->go_top();
    EXPECT_TRUE(a->eof());
    a->set_scope(0, Value());
    a->set_scope(1, Value());
    EXPECT_EQ(walk(*a).size(), 18u);

    // A child follows its parent through a relation.
    std::string q = dir.file("accmast.dbf");
    Table::create(q, {{"ACC", 'C', 4, 0}, {"NAME", 'C', 10, 0}});
    auto m = use(q, false, false, "MAST");
    for (const char* acc : {"A002", "B001", "C001"}) {
        m->append();
        m->put(1, Value(acc));
        m->put(2, Value(std::string("name ") + acc));
    }
    m->create_order("ACC", "", "ACC", Value(), false);
    a->set_order(Value(0));
    a->set_relation(m, compile_condition("ACC", a.get()), "ACC", false);
    a->go_to(4);
    EXPECT_TRUE(m->found());
    EXPECT_EQ(std::string(m->get(2).string_value()), "name A002 ");
    a->go_to(1);
    EXPECT_TRUE(m->eof());
    a->skip(6);
    EXPECT_EQ(std::string(m->get(1).string_value()), "B001");
    // Text through the work-area functions reaches fields by alias.
    EXPECT_EQ(std::string(rt::eval(compile_condition("MAST->NAME")).string_value()), "name B001 ");
    a->clear_relations();

    // A key longer than an index allows is refused; a seek value longer
    // than the key is cut.
    Table::create(dir.file("long.dbf"), {{"T", 'C', 250, 0}});
    auto l = use(dir.file("long.dbf"), false);
    try {
        l->create_order("T", "", "T", Value(), false);
        ADD_FAILURE();
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.gencode, rt::EG_DATAWIDTH);
    }
    a->set_order(Value("ACCDT"));
    EXPECT_TRUE(a->seek(Value("C001" + rt::dtos(rt::ymd_to_day(2024, 4, 3)) + "tail"), false));
    EXPECT_EQ(a->recno(), 18u);
    // A key of another type finds nothing.
    EXPECT_FALSE(a->seek(Value(5), true));
    EXPECT_TRUE(a->eof());
}

TEST_F(Orders, DamagedIndexIsReportedNamingTheFile) {
    TempDir dir;
    std::vector<Sample> rows;
    std::string p = make_indexed(dir, 300, rows);
    std::string cdx = dir.file("every.cdx");
    std::string bytes = dbf::test::read_file(cdx);
    // The index lost its second half: pages and headers lie past its end.
    dbf::test::write_file(cdx, bytes.substr(0, bytes.size() / 2));
    int reported = 0;
    std::string where;
    rt::ErrorHandlerScope handler([&](rt::Error& e) {
        ++reported;
        where = e.filename;
        EXPECT_EQ(e.gencode, rt::EG_CORRUPTION);
        return Value(false);
    });
    bool failed = false;
    try {
        auto a = use(p, true, true);
        for (size_t o = 1; o <= a->order_count(); ++o) {
            a->set_order(Value(static_cast<int>(o)));
            walk(*a);
            a->seek(Value("BETA"), true);
        }
    } catch (const rt::Error& e) {
        failed = true;
        where = e.filename;
        EXPECT_EQ(e.gencode, rt::EG_CORRUPTION);
    }
    EXPECT_TRUE(failed || reported > 0);
    EXPECT_NE(where.find("every.cdx"), std::string::npos);
    // Defaulted, the table opens in natural order.
    if (!failed) {
        auto a = use(p, true, true, "AGAIN");
        EXPECT_EQ(a->order(), 0u);
        EXPECT_EQ(walk(*a).size(), 300u);
    }
}

// Attaching a file the area holds already, by any spelling of its name,
// leaves its orders, the controlling order and the position as they were;
// a damaged file is refused and the attached ones stay in use.
TEST_F(Orders, AnIndexAttachedAgainStaysOnceAndADamagedOneIsRefused) {
    TempDir dir;
    std::vector<Sample> rows;
    std::string p = make_indexed(dir, 60, rows);
    const std::string other = dir.file("other.cdx");
    {
        auto a = use(p, false);
        a->create_order("OKNAME", other, "IIF(OK, \"1\", \"0\")+NAME", Value(), false);
        a->close();
    }
    const std::string bytes = dbf::test::read_file(other);
    dbf::test::write_file(dir.file("bad.cdx"), bytes.substr(0, bytes.size() / 2));

    auto a = use(p);
    const size_t production = a->order_count();
    a->set_index(other);
    const size_t all = a->order_count();
    ASSERT_GT(all, production);
    ASSERT_TRUE(a->set_order(Value("AMT")));
    a->go_to(7);
    for (const std::string& again : {dir.file("every.cdx"), dir.file("EVERY"), other, dir.file("OTHER.CDX")}) {
        a->set_index(again);
        EXPECT_EQ(a->order_count(), all) << again;
        EXPECT_EQ(a->order_name(a->order()), "AMT") << again;
        EXPECT_EQ(a->recno(), 7u) << again;
    }
    try {
        a->set_index(dir.file("bad.cdx"));
        ADD_FAILURE() << "a damaged index was attached";
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.gencode, rt::EG_CORRUPTION);
    }
    EXPECT_EQ(a->order_count(), all);
    check_all_orders(*a);
}

TEST_F(Orders, AKeyThatCannotBeComputedStopsTheWriteAndLeavesIndexesRight) {
    TempDir dir;
    std::string p = dir.file("k.dbf");
    Table::create(p, {{"CODE", 'C', 4, 0}, {"QTY", 'N', 5, 0}});
    for (bool shared : {false, true}) {
        auto a = use(p, shared, false, shared ? "S" : "X");
        if (a->lastrec() == 0) {
            for (int i = 1; i <= 5; ++i) {
                a->append();
                a->put(1, Value("C" + std::to_string(i)));
                a->put(2, Value(i));
            }
        }
        // A key that fails for QTY 13, as a user's key expression might
        // (the block lives with this handle: the tag is made again).
        Value key(rt::make_block([](rt::Args) {
            Value q = rt::call_function("FIELDGET"_sym, {Value(2)});
            if (q.number_value() == 13) throw rt::Error::make(rt::EG_ARG, "KEY", "no key for 13");
            return rt::call_function("FIELDGET"_sym, {Value(1)});
        }, "CODE"));
        a->create_order("CODE", "", "CODE", key, false);
        a->create_order("QTY", "", "QTY", Value(), false);
        a->set_order(Value("QTY"));
        ASSERT_TRUE(a->seek(Value(3), false));
        ASSERT_TRUE(a->rlock());
        a->put(2, Value(13));
        EXPECT_THROW(a->commit(), rt::Error);
        // The change was dropped: the record and its keys are as before.
        EXPECT_EQ(a->get(2).number_value(), 3);
        EXPECT_FALSE(a->seek(Value(13), false));
        EXPECT_TRUE(a->seek(Value(3), false));
        a->put(2, Value(33));
        a->commit();
        a->unlock();
        EXPECT_TRUE(a->seek(Value(33), false));
        a->close();
        auto b = use(p, true, true, shared ? "S2" : "X2");
        b->set_order(Value("QTY"));
        EXPECT_EQ(walk(*b).size(), 5u);
        EXPECT_TRUE(b->seek(Value(33), false));
        b->close();
        // Put it back for the next round.
        auto c = use(p, false, false, shared ? "S3" : "X3");
        c->go_to(3);
        c->put(2, Value(3));
        c->close();
    }
}

// A shared reader whose caches are up to date reads its index without the
// lock; it must still see every change another station has finished, and a
// read that needs pages it does not hold must land where a locked read does.
TEST_F(Orders, SharedReaderSeesEveryFinishedChange) {
    TempDir dir;
    std::string p = dir.file("codes.dbf");
    Table::create(p, {{"CODE", 'C', 10, 0}, {"QTY", 'N', 6, 0}});
    auto code = [](const char* prefix, int n) { return std::string(prefix) + std::to_string(100000 + n); };
    std::map<std::string, uint32_t> model;  // code -> record
    {
        auto w = use(p, false);
        for (int i = 1; i <= 3000; ++i) {
            w->append();
            w->put(1, Value(code("K", i)));
            model[code("K", i)] = w->recno();
        }
        w->create_order("CODE", "", "CODE", Value(), false);
        w->close();
    }
    auto a = use(p, true, false, "A");
    auto b = use(p, true, false, "B");
    auto nth = [&](size_t i) { return std::next(model.begin(), long(i))->second; };
    std::mt19937 rng(3);
    for (int round = 0; round < 200; ++round) {
        // B reads about (its caches serve it), then A changes a key or adds
        // a record, and B looks for the change.
        auto some = std::next(model.begin(), long(rng() % model.size()));
        ASSERT_TRUE(b->seek(Value(some->first), false));
        EXPECT_EQ(b->recno(), some->second);
        b->skip(1);
        std::string fresh = code("N", round);
        uint32_t r;
        if (round % 10 == 0) {
            ASSERT_TRUE(a->append());
            r = a->recno();
        } else {
            r = 1 + rng() % a->lastrec();
            ASSERT_TRUE(a->rlock(r));
            a->go_to(r);
            model.erase(std::string(rt::trim_view(a->get(1).string_value())));
        }
        a->put(1, Value(fresh));
        a->commit();
        a->unlock();
        model[fresh] = r;
        ASSERT_TRUE(b->seek(Value(fresh), false)) << round;
        EXPECT_EQ(b->recno(), r);
        b->skip(-1);
        auto before = std::prev(model.find(fresh));
        EXPECT_EQ(b->recno(), before->second) << round;
    }
    // Long moves through pages B has not read yet.
    ASSERT_TRUE(b->seek(Value(model.begin()->first), false));
    ASSERT_TRUE(b->seek(Value(model.begin()->first), false));
    b->skip(1500);
    EXPECT_EQ(b->recno(), nth(1500));
    b->skip(-700);
    EXPECT_EQ(b->recno(), nth(800));
    b->go_bottom();
    EXPECT_EQ(b->recno(), model.rbegin()->second);
    std::vector<uint32_t> want;
    for (auto& [k, r] : model) want.push_back(r);
    EXPECT_EQ(walk(*b), want);
}

// A reader whose caches are current checks the index header without the
// lock, so it may catch the file while another station rebuilds it under
// the index lock (cut to nothing, then written again). It must wait for
// the lock and read the finished file, not report a damaged index.
TEST_F(Orders, ReaderWaitsOutAnIndexBeingRebuilt) {
    TempDir dir;
    std::string p = dir.file("codes.dbf");
    Table::create(p, {{"CODE", 'C', 10, 0}});
    {
        auto w = use(p, false);
        for (int i = 1; i <= 300; ++i) {
            w->append();
            w->put(1, Value("K" + std::to_string(100000 + i)));
        }
        w->create_order("CODE", "", "CODE", Value(), false);
        w->close();
    }
    auto b = use(p, true, true, "B");
    ASSERT_TRUE(b->seek(Value("K100050"), false));  // under the lock: fills the caches
    ASSERT_TRUE(b->seek(Value("K100060"), false));
    const std::string cdx = dir.file("codes.cdx");
    const std::string bytes = dbf::test::read_file(cdx);
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    pid_t pid = ::fork();
    if (pid == 0) {
        ::alarm(30);
        // The index lock is a byte of the index file itself.
        int c = ::open(cdx.c_str(), O_RDWR);
        struct flock l = {};
        l.l_type = F_WRLCK;
        l.l_whence = SEEK_SET;
        l.l_start = off_t(lockmap::kIndex);
        l.l_len = 1;
        if (c < 0 || ::fcntl(c, F_OFD_SETLKW, &l) != 0) ::_exit(2);
        if (::ftruncate(c, 0) != 0) ::_exit(3);
        char one = 1;
        if (::write(ready[1], &one, 1) != 1) ::_exit(4);
        ::usleep(200000);
        if (::pwrite(c, bytes.data(), bytes.size(), 0) != ssize_t(bytes.size())) ::_exit(5);
        l.l_type = F_UNLCK;
        ::fcntl(c, F_OFD_SETLK, &l);
        ::_exit(0);
    }
    ::close(ready[1]);
    char got = 0;
    ASSERT_EQ(::read(ready[0], &got, 1), 1);
    ::close(ready[0]);
    EXPECT_TRUE(b->seek(Value("K100070"), false));
    EXPECT_EQ(b->recno(), 70u);
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

// Index changes an exclusive handle held back that cannot be written when
// it closes: the close reports it, the index keeps its mark, and the next
// opener rebuilds the indexes with every record.
TEST_F(Orders, HeldIndexChangesThatCannotBeWrittenGetTheIndexesRebuilt) {
    TempDir dir;
    std::string p = dir.file("codes.dbf");
    Table::create(p, {{"CODE", 'C', 10, 0}});
    {
        auto w = use(p, false);
        w->create_order("CODE", "", "CODE", Value(), false);
        w->close();
    }
    auto a = use(p, false);
    std::mt19937 rng(9);
    for (int i = 0; i < 3000; ++i) {
        a->append();
        a->put(1, Value("C" + std::to_string(rng() % 1000000)));
    }
    a->go_top();  // the last record is written; its keys are held back with the others
    const std::string cdx = dir.file("codes.cdx");
    struct rlimit old;
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    small.rlim_cur = dbf::test::read_file(cdx).size();
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    std::optional<rt::Error> err;
    try {
        a->close();
    } catch (const rt::Error& e) {
        err = e;
    }
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, old_handler);
    ASSERT_TRUE(err.has_value());
    EXPECT_EQ(err->gencode, rt::EG_WRITE);
    EXPECT_TRUE(CdxFile::interrupted(cdx));

    auto b = use(p, true, true);
    EXPECT_EQ(b->order(), 1u);
    EXPECT_EQ(b->lastrec(), 3000u);
    std::vector<uint32_t> in_order = walk(*b);
    EXPECT_EQ(in_order.size(), 3000u);
    for (uint32_t r = 1; r <= 3000; r += 37) {
        b->go_to(r);
        Value k = b->get(1);
        EXPECT_TRUE(b->seek(k, false)) << r;
    }
}

// ---- An order checked against its table ---------------------------------------------

namespace {

// A stock-like table as a distributor's: codes shorter than their field,
// blank codes, inner blanks, deleted lines; with a plain order, an order of
// two fields, an order with a condition, a unique and a descending order.
std::string make_checked_table(const TempDir& dir, int rows) {
    std::string p = dir.file("STOCK.DBF");
    Table::create(p, {{"STSR", 'C', 1, 0}, {"STCODE", 'C', 8, 0}, {"STNAME", 'C', 20, 0}, {"STQTY", 'N', 7, 2}});
    auto a = use(p, false);
    for (int i = 1; i <= rows; ++i) {
        a->append();
        a->put(1, Value(i % 3 ? "S" : "P"));
        const std::string code = i % 7 == 0 ? "" : i % 11 == 0 ? "A " + std::to_string(i) : "P" + std::to_string(i);
        a->put(2, Value(code));
        a->put(3, Value(i % 5 ? "paracetamol " + std::to_string(i % 13) : ""));
        a->put(4, Value(i % 4 ? i * 1.5 : 0.0));
        if (i % 9 == 0) a->delete_record();
    }
    a->create_order("ST_CD", "", "STCODE", Value(), false);
    a->create_order("ST_SR", "", "STSR+UPPER(STNAME)", Value(), false);
    WorkArea::OrderCondition c;
    c.for_text = "STQTY > 0";
    a->set_order_condition(c);
    a->create_order("ST_QT", "", "STQTY", Value(), false);
    a->create_order("ST_UN", "", "STSR", Value(), true);
    WorkArea::OrderCondition down;
    down.descending = true;
    a->set_order_condition(down);
    a->create_order("ST_DN", "", "STCODE", Value(), false);
    a->close();
    return p;
}

std::vector<std::string> order_faults(const std::string& path) {
    auto a = use(path, true, true);
    std::vector<std::string> out;
    for (size_t n = 1; n <= a->order_count(); ++n) out.push_back(order_fault(*a, n));
    a->close();
    return out;
}

// Writes bytes into a record's field as a program that does not keep the
// index would: straight into the file.
void poke_field(const std::string& path, uint32_t recno, size_t field, const std::string& bytes) {
    const size_t widths[] = {1, 8, 20, 7};
    size_t at = 1;
    for (size_t f = 1; f < field; ++f) at += widths[f - 1];
    write_into_record(path, recno, off_t(at), bytes);
}

// Cuts the table to its first `keep` records as a program that packs it
// without its index would.
void cut_records(const std::string& path, uint32_t keep) {
    std::string h = dbf::test::read_file(path).substr(0, 12);
    const auto u16 = [&](size_t at) { return uint8_t(h[at]) | uint32_t(uint8_t(h[at + 1])) << 8; };
    const unsigned char count[4] = {uint8_t(keep), uint8_t(keep >> 8), uint8_t(keep >> 16), uint8_t(keep >> 24)};
    int fd = ::open(path.c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::pwrite(fd, count, 4, 4), 4);
    const off_t end = off_t(u16(8)) + off_t(keep) * u16(10);
    ASSERT_EQ(::pwrite(fd, "\x1a", 1, end), 1);
    ASSERT_EQ(::ftruncate(fd, end + 1), 0);
    ::close(fd);
}

}  // namespace

TEST_F(Orders, OrdersKeptWithTheirTableAreFound) {
    // A small table (every record looked at) and a larger one (a sample),
    // each with deleted lines and blank keys; then changes made through the
    // engine, which keeps the index.
    for (int rows : {0, 1, 40, 500}) {
        TempDir dir;
        const std::string p = make_checked_table(dir, rows);
        EXPECT_EQ(order_faults(p), std::vector<std::string>(5)) << rows;
        {
            auto a = use(p, true);
            a->append();
            a->put(2, Value(""));
            a->put(4, Value(3.0));
            if (rows > 0) {
                a->go_to(1);
                ASSERT_TRUE(a->rlock());
                a->put(2, Value("Z 9"));
                a->put(4, Value(0.0));
                a->delete_record();
            }
            a->commit();
            a->close();
        }
        EXPECT_EQ(order_faults(p), std::vector<std::string>(5)) << rows;
        // The natural order has nothing to check.
        auto a = use(p, true, true);
        a->set_order(Value(0));
        EXPECT_EQ(order_fault(*a), "");
        a->close();
    }
}

TEST_F(Orders, OrdersLeftBehindByAnotherProgramAreFound) {
    struct Case {
        const char* what;
        int rows;
        std::function<void(const std::string&)> change;
        size_t order;  // the order whose fault is looked for
        const char* fault;  // a part of it
    };
    auto without_index = [](const std::function<void(WorkArea&)>& f) {
        return [f](const std::string& p) {
            OpenOptions o;
            o.production_index = false;
            auto a = WorkArea::open(p, o);
            f(*a);
            a->close();
        };
    };
    const Case cases[] = {
        {"a line added at the end", 500, without_index([](WorkArea& a) {
             a.append();
             a.put(1, Value("S"));
             a.put(2, Value("P9"));
             a.put(4, Value(2.0));
         }),
         1, "record 501 is not in the order ST_CD"},
        {"a blank line added", 40, without_index([](WorkArea& a) { a.append(); }), 2,
         "record 41 is not in the order ST_SR"},
        {"a code changed in the middle of a small table", 40,
         [](const std::string& p) { poke_field(p, 20, 2, "Q20     "); }, 1, "record 20"},
        {"a code changed on the last line of a large one", 500,
         [](const std::string& p) { poke_field(p, 500, 2, "        "); }, 1, "record 500"},
        {"the same in a descending order", 500, [](const std::string& p) { poke_field(p, 500, 2, "        "); }, 5,
         "record 500"},
        {"a quantity the condition now leaves out", 40, [](const std::string& p) { poke_field(p, 5, 4, "   0.00"); },
         3, "record 5"},
        {"the lines cut back", 500, [](const std::string& p) { cut_records(p, 300); }, 1, "the table has 300"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const std::string p = make_checked_table(dir, c.rows);
        c.change(p);
        auto a = use(p, true, true);
        const std::string fault = order_fault(*a, c.order);
        EXPECT_NE(fault.find(c.fault), std::string::npos) << c.what << ": " << fault;
        a->close();
    }
    // A change of a field no key holds is no fault.
    TempDir dir;
    const std::string p = make_checked_table(dir, 40);
    poke_field(p, 12, 3, "PARACETAMOL 12      ");
    poke_field(p, 13, 3, "paracetamol 0       ");
    EXPECT_EQ(order_fault(*use(p, true, true), 1), "");
}

TEST_F(Orders, AChangeAfterACleanCheckIsFoundByTheNextCheck) {
    // Files left alone long enough that a check which finds them right is
    // remembered; a program that does not keep the index then changes a
    // sampled line in the middle, a line at the end, or cuts the lines back.
    struct Case {
        const char* what;
        std::function<void(const std::string&)> change;
        const char* fault;
    };
    const Case cases[] = {
        {"a code changed in the middle", [](const std::string& p) { poke_field(p, 64, 2, "Q64     "); }, "record 64"},
        {"a code changed on the last line", [](const std::string& p) { poke_field(p, 500, 2, "        "); },
         "record 500"},
        {"the lines cut back", [](const std::string& p) { cut_records(p, 300); }, "the table has 300"},
    };
    std::vector<TempDir> dirs(std::size(cases));
    std::vector<std::string> tables;
    for (TempDir& d : dirs) tables.push_back(make_checked_table(d, 500));
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(order_faults(tables[i]), std::vector<std::string>(5)) << c.what;
        EXPECT_EQ(order_faults(tables[i]), std::vector<std::string>(5)) << c.what << ", checked again";
        c.change(tables[i]);
        auto a = use(tables[i], true, true);
        const std::string fault = order_fault(*a, 1);
        EXPECT_NE(fault.find(c.fault), std::string::npos) << c.what << ": " << fault;
        a->close();
    }
}

// A key that joins fields ("DTOS(DT)+CODE") is made from the record's bytes
// rather than by its compiled text: its order must be the order the text
// gives, for short, blank and lower-case codes, blank dates and date bytes
// another program left invalid, on the build and on every later change.
TEST_F(Orders, AKeyJoiningFieldsOrdersAsItsTextDoes) {
    TempDir dir;
    const std::string p = dir.file("joined.dbf");
    Table::create(p, {{"CODE", 'C', 6, 0}, {"DT", 'D', 8, 0}, {"NOTE", 'C', 4, 0}});
    const char* codes[] = {"C1", "", "A B", "c10", "C1", "ZZZZZZ", " X"};
    {
        auto a = use(p, false);
        for (int i = 0; i < 70; ++i) {
            ASSERT_TRUE(a->append());
            a->put(1, Value(codes[i % 7]));
            if (i % 5) a->put(2, Value::date(rt::stod("20240101") + (i * 37) % 90));
            a->put(3, Value(std::to_string(i)));
        }
        a->commit();
        a->close();
    }
    // Date bytes no date reads as (a writer that does not check them).
    write_into_record(p, 4, 7, "20241340");
    write_into_record(p, 9, 7, "2024 1 5");
    auto a = use(p, false);
    a->create_order("JOINED", "", "dtos( dt )+code", Value(), false);
    a->create_order("BYTEXT", "", "DTOS(DT)+CODE+''", Value(), false);
    a->create_order("CODEDT", "", "CODE + DTOS(DT)", Value(), false);
    a->create_order("CODEDT2", "", "CODE+DTOS(DT)+''", Value(), false);
    // The two orders walk alike, and as the keys worked out from the fields.
    auto same = [&](const char* joined, const char* text, const std::string& when) {
        std::vector<std::pair<std::string, uint32_t>> want;
        a->set_order(Value(0));
        for (a->go_top(); !a->eof(); a->skip(1)) {
            const std::string code(a->get(1).string_value()), day = rt::dtos(a->get(2).date_value());
            want.emplace_back(std::string(joined) == "JOINED" ? day + code : code + day, a->recno());
        }
        std::sort(want.begin(), want.end());
        for (const char* tag : {joined, text}) {
            ASSERT_TRUE(a->set_order(Value(tag)));
            std::vector<std::pair<std::string, uint32_t>> got;
            for (a->go_top(); !a->eof(); a->skip(1)) got.emplace_back(a->order_key_value().string_value(), a->recno());
            EXPECT_EQ(got, want) << tag << " " << when;
        }
    };
    same("JOINED", "BYTEXT", "built");
    same("CODEDT", "CODEDT2", "built");
    ASSERT_TRUE(a->set_order(Value("JOINED")));
    ASSERT_TRUE(a->seek(Value("        "), true));
    EXPECT_EQ(a->order_key_value().string_value(), "        " + std::string(6, ' ')) << "blank dates, blank code first";
    // Changes and appends go through the same keys.
    a->set_order(Value(0));
    for (uint32_t r = 2; r <= 70; r += 9) {
        a->go_to(r);
        a->put(1, Value(codes[(r + 3) % 7]));
        a->put(2, r % 2 ? Value::empty_date() : Value::date(rt::stod("20230615") + r));
    }
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(a->append());
        a->put(1, Value(codes[i]));
    }
    a->commit();
    same("JOINED", "BYTEXT", "changed");
    same("CODEDT", "CODEDT2", "changed");
    a->reindex();
    same("JOINED", "BYTEXT", "reindexed");
    for (size_t n = 1; n <= 4; ++n) EXPECT_EQ(order_fault(*a, n), "") << n;
}

// Keys padding a trimmed field (a code and a right-aligned number, a number
// and a left-aligned code) are made from the record's bytes too: each walks
// as the same text computed by the compiler does (its "+''" keeps it from
// the bytes), for inner, leading and trailing blanks, blank fields and a
// number longer than its width, built, changed and appended.
TEST_F(Orders, KeysPaddingATrimmedFieldOrderAsTheirTextDoes) {
    TempDir dir;
    const std::string p = dir.file("padded.dbf");
    Table::create(p, {{"CODE", 'C', 6, 0}, {"NO", 'C', 8, 0}});
    const char* codes[] = {"P1", "", "A B", " c10", "P1", "ZZZZZZ"};
    const char* numbers[] = {"B1", "B 2", "  7", "", "LOT12345", " E 3  ", "b1"};
    auto a = use(p, false);
    for (int i = 0; i < 42; ++i) {
        ASSERT_TRUE(a->append());
        a->put(1, Value(codes[i % 6]));
        a->put(2, Value(numbers[i % 7]));
    }
    a->commit();
    const char* keys[][2] = {
        {"CODE+PADL(ALLTRIM(NO),5)", "CODE+PADL(ALLTRIM(NO),5)+''"},
        {"no + padr( alltrim( code ), 8 )", "NO+PADR(ALLTRIM(CODE),8)+''"},
        {"PADR(ALLTRIM(CODE),4)+PADL(ALLTRIM(NO),3)", "PADR(ALLTRIM(CODE),4)+PADL(ALLTRIM(NO),3)+''"}};
    for (size_t k = 0; k < 3; ++k) {
        a->create_order("BYTES" + std::to_string(k), "", keys[k][0], Value(), false);
        a->create_order("TEXT" + std::to_string(k), "", keys[k][1], Value(), false);
    }
    auto same = [&](const std::string& when) {
        for (size_t k = 0; k < 3; ++k) {
            std::vector<std::pair<std::string, uint32_t>> walked[2];
            for (int t = 0; t < 2; ++t) {
                ASSERT_TRUE(a->set_order(Value((t ? "TEXT" : "BYTES") + std::to_string(k))));
                for (a->go_top(); !a->eof(); a->skip(1))
                    walked[t].emplace_back(a->order_key_value().string_value(), a->recno());
            }
            EXPECT_EQ(walked[0], walked[1]) << keys[k][0] << " " << when;
            EXPECT_EQ(walked[0].size(), a->lastrec()) << when;
        }
    };
    same("built");
    ASSERT_TRUE(a->set_order(Value("BYTES0")));
    EXPECT_TRUE(a->seek(Value("A B     B 2"), false));
    EXPECT_TRUE(a->seek(Value(" c10      "), false)) << "a blank number, five blanks";
    EXPECT_TRUE(a->seek(Value("P1    LOT12"), false)) << "a number cut to its width";
    a->set_order(Value(0));
    for (uint32_t r = 2; r <= 42; r += 5) {
        a->go_to(r);
        a->put(1, Value(codes[(r + 2) % 6]));
        a->put(2, Value(numbers[(r + 3) % 7]));
    }
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(a->append());
        a->put(1, Value(codes[i]));
        a->put(2, Value(numbers[6 - i]));
    }
    a->commit();
    same("changed");
    a->reindex();
    same("reindexed");
    for (size_t n = 1; n <= 6; ++n) EXPECT_EQ(order_fault(*a, n), "") << n;
}

// A table large enough for its keys to be taken on several threads: tags on
// a text field, on a date and a code joined, and on a number walk as their
// twins whose keys the compiled text computes one record after the other,
// when built and when the whole index is rebuilt.
TEST_F(Orders, KeysTakenOnSeveralThreadsOrderAsTheirTextDoes) {
    TempDir dir;
    const std::string p = dir.file("big.dbf");
    Table::create(p, {{"CODE", 'C', 8, 0}, {"DT", 'D', 8, 0}, {"AMT", 'N', 10, 2}});
    const char* codes[] = {"P1", "", "TAB 10", "p1", "ZZZZZZZZ", " X", "P10"};
    const uint32_t rows = 70000;
    {
        auto a = use(p, false);
        for (uint32_t i = 0; i < rows; ++i) {
            ASSERT_TRUE(a->append());
            a->put(1, Value(std::string(codes[i % 7]) + (i % 3 ? std::to_string(i % 1009) : "")));
            if (i % 11) a->put(2, Value::date(rt::stod("20240101") + int32_t(i * 37 % 400)));
            a->put(3, Value::number(double(int32_t(i * 7919 % 20001) - 10000) / 100.0, 2));
        }
        a->commit();
        a->close();
    }
    auto a = use(p, false);
    const char* pairs[][3] = {{"CODE", "CODE", "CODE+''"}, {"DTCODE", "DTOS(DT)+CODE", "DTOS(DT)+CODE+''"},
                              {"AMT", "AMT", "AMT+0"}};
    for (const auto& pr : pairs) a->create_order(pr[0], "", pr[1], Value(), false);
    for (const auto& pr : pairs) a->create_order(pr[0], dir.file("twins.cdx"), pr[2], Value(), false);
    auto same = [&](const char* when) {
        for (const auto& pr : pairs) {
            ASSERT_TRUE(a->set_order(Value(pr[0]), dir.file("big.cdx")));
            const std::vector<uint32_t> bytes = walk(*a);
            ASSERT_TRUE(a->set_order(Value(pr[0]), dir.file("twins.cdx")));
            EXPECT_EQ(bytes.size(), rows) << pr[1] << " " << when;
            EXPECT_TRUE(bytes == walk(*a)) << pr[1] << " " << when;
        }
    };
    same("built");
    a->reindex();
    same("reindexed");
    for (size_t n = 1; n <= a->order_count(); ++n) EXPECT_EQ(order_fault(*a, n), "") << n;
}

TEST_F(Orders, ANumericFieldsKeyIsTheNumberItsTextReadsAs) {
    TempDir dir;
    const std::string p = dir.file("amounts.dbf");
    Table::create(p, {{"CODE", 'C', 3, 0}, {"AMT", 'N', 20, 3}});
    // Field texts as a writer may leave them, and the number each reads as.
    const struct {
        std::string text;
        double want;
    } cases[] = {
        {"", 0.0},
        {"12.500", 12.5},
        {"-12.500", -12.5},
        {"- 3.250", -3.25},
        {"-0.000", 0.0},
        {"-", 0.0},
        {"0.100", 0.1},
        {"********************", 0.0},
        {".5", 0.5},
        {"7.", 7.0},
        {"1.2.3", 1.2},
        {"+4.25", 4.25},
        {"12a4", 12.0},
        {"1e5", 1.0},
        {std::string("\0\0 5", 4), 5.0},
        {"-99999999.999", -99999999.999},
        {"0.1234567890123456", 0.1234567890123456},
        {"123456789.0123456", 123456789.0123456},
        {"9007199254740991", 9007199254740991.0},
        {"9007199254740993", 9007199254740993.0},
        {"0.30000000000000004", 0.30000000000000004},
        {"12345678901234567890", 12345678901234567890.0},
        {".0000000000000000001", 1e-19},
        {"12.500", 12.5},
    };
    const size_t n = std::size(cases);
    {
        auto a = use(p, false);
        for (size_t i = 0; i < n; ++i) {
            ASSERT_TRUE(a->append());
            a->put(1, Value(std::to_string(i % 7)));
        }
        a->commit();
        a->close();
    }
    for (size_t i = 0; i < n; ++i) {
        std::string field = cases[i].text;
        ASSERT_LE(field.size(), 20u) << i;
        field.insert(0, 20 - field.size(), ' ');
        write_into_record(p, uint32_t(i + 1), 4, field);
    }
    auto a = use(p, false);
    a->create_order("AMT", "", "AMT", Value(), false);
    a->create_order("BYTEXT", "", "AMT+0", Value(), false);
    std::vector<std::pair<double, uint32_t>> want;
    for (size_t i = 0; i < n; ++i) {
        a->go_to(uint32_t(i + 1));
        EXPECT_EQ(a->get(2).number_value(), cases[i].want) << "row " << i + 1 << " \"" << cases[i].text << "\"";
        want.emplace_back(cases[i].want, uint32_t(i + 1));
    }
    std::sort(want.begin(), want.end());
    auto walk = [&](const char* tag, const std::string& when) {
        ASSERT_TRUE(a->set_order(Value(tag)));
        std::vector<std::pair<double, uint32_t>> got;
        for (a->go_top(); !a->eof(); a->skip(1)) got.emplace_back(a->order_key_value().number_value(), a->recno());
        EXPECT_EQ(got, want) << tag << " " << when;
    };
    walk("AMT", "built");
    walk("BYTEXT", "built");
    a->reindex();
    walk("AMT", "reindexed");
    for (size_t t = 1; t <= 2; ++t) EXPECT_EQ(order_fault(*a, t), "") << t;
}

TEST_F(Orders, KeysConditionsAndFiltersFromFilesCompileOnlyThroughTheStoredSet) {
    TempDir dir;
    storedtest::Paths p(dir.file("target"));
    const auto hostile = storedtest::hostile_texts(p, storedtest::kDirect);
    for (size_t i = 0; i < hostile.size(); ++i) {
        SCOPED_TRACE(hostile[i].way + ": " + hostile[i].text);
        const std::string file = dir.file("party" + std::to_string(i) + ".dbf");
        Table::create(file, {{"NAME", 'C', 10, 0}});
        {
            // A tag whose key text, as another program wrote it into the
            // index file, calls a hostile routine (its keys made by a block),
            // and one whose FOR condition does.
            auto a = use(file, false);
            a->create_order("HOSTILE", "", hostile[i].text,
                            Value(rt::make_block([](rt::Args) { return Value("K"); })), false);
            WorkArea::OrderCondition c;
            c.for_block = Value(rt::make_block([](rt::Args) { return Value(true); }));
            c.for_text = hostile[i].text;
            a->set_order_condition(c);
            a->create_order("BYNAME", "", "NAME", Value(), false);
            Areas::current().close_all();
        }
        // Opened again, the texts are compiled, never run: the index is
        // refused at its open, naming the file and the routine, and the
        // table opens without it and takes new rows.
        std::vector<std::string> told;
        {
            rt::ErrorHandlerScope catcher([&told](rt::Error& e) {
                told.push_back(e.text());
                return Value(false);
            });
            auto a = use(file, false);
            EXPECT_EQ(a->order_count(), 0u);
            a->append();
            a->put(1, Value("shah"));
            a->commit();
            EXPECT_EQ(a->lastrec(), 1u);
        }
        ASSERT_EQ(told.size(), 1u);
        EXPECT_NE(told[0].find("the index party" + std::to_string(i) + "."), std::string::npos) << told[0];
        EXPECT_NE(told[0].find(" holds a key this program will not compute: "), std::string::npos) << told[0];
        EXPECT_TRUE(storedtest::names(told[0], hostile[i], "index HOSTILE of "));
        EXPECT_TRUE(storedtest::nothing_ran(p));
        Areas::current().close_all();
    }
    // The program's keys and filters still compile and run.
    const std::string file = dir.file("good.dbf");
    Table::create(file, {{"NAME", 'C', 10, 0}});
    auto a = use(file, false);
    a->create_order("BYNAME", "", "Upper(Left(NAME, 4)) + PadL(AllTrim(NAME), 10)", Value(), false);
    a->append();
    a->put(1, Value("shah"));
    a->commit();
    a->set_filter(compile_condition("Upper(NAME) = 'SHAH'", a.get()), "Upper(NAME) = 'SHAH'");
    a->go_top();
    EXPECT_FALSE(a->eof());
    // A filter given as text is typed data: it compiles through the set too.
    for (const storedtest::Hostile& h : hostile) {
        SCOPED_TRACE(h.way + ": " + h.text);
        try {
            a->set_filter(compile_condition("NAME = 'shah' .and. " + h.text + " != NIL", a.get()), h.text);
            a->go_top();
            ADD_FAILURE() << "the filter ran";
        } catch (const rt::Error& e) {
            EXPECT_TRUE(storedtest::names(e.description, h, "a filter condition"));
        }
        EXPECT_TRUE(storedtest::nothing_ran(p));
    }
}

// A filter condition given as text is run once for each record it looks
// at: what it sets of the variables ends with that run, a variable it made
// gone and one of the program's it assigned as it was.
TEST_F(Orders, WhatAConditionSetsOfTheVariablesEndsWithItsRun) {
    TempDir dir;
    const std::string file = dir.file("cond.dbf");
    Table::create(file, {{"NAME", 'C', 10, 0}});
    auto a = use(file, false);
    for (const char* name : {"shah", "mehta", "shah"}) {
        a->append();
        a->put(1, Value(name));
        a->commit();
    }
    rt::dyn::set_public("CPROGRAM"_sym, Value("mine"));
    const std::string text = "(nSeen := 1, cProgram := 'hostile', NAME = 'shah')";
    a->set_filter(compile_condition(text, a.get()), text);
    int shown = 0;
    for (a->go_top(); !a->eof(); a->skip(1)) ++shown;
    EXPECT_EQ(shown, 2) << "the condition still filters";
    EXPECT_FALSE(rt::dyn::exists("NSEEN"_sym));
    EXPECT_EQ(rt::dyn::get("CPROGRAM"_sym).as_string(), "mine");
    a->set_filter(Value(), "");
    rt::dyn::release_public("CPROGRAM"_sym);
}

namespace {

// Sets the memory of tag builds for one scope.
struct BuildMemory {
    size_t was = cdx_build_memory();
    explicit BuildMemory(size_t bytes) { set_cdx_build_memory(bytes); }
    ~BuildMemory() { set_cdx_build_memory(was); }
};

// The files of a folder other than those named.
std::vector<std::string> others_in(const std::string& folder, std::initializer_list<const char*> known) {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
        const std::string n = e.path().filename().string();
        if (std::find(known.begin(), known.end(), n) == known.end()) out.push_back(n);
    }
    return out;
}

}  // namespace

// Tags whose keys outgrow the build memory are sorted in runs on disk and
// merged: the index files come out byte for byte as those built in memory,
// for keys taken from the records' bytes on several threads and for keys
// computed one record after the other (shared), with codes shorter than
// their field, blank codes, inner blanks, many records of one key (which
// keep their record order), a long key with a long common start, a unique
// tag, a FOR condition and a descending tag; both when the tags are made
// and when the whole index is rebuilt. Nothing is left in the folder.
TEST_F(Orders, TagsSortedInRunsOnDiskAreTheTagsSortedInMemory) {
    TempDir src;
    const std::string table = src.file("stock.dbf");
    Table::create(table, {{"CODE", 'C', 8, 0}, {"DT", 'D', 8, 0}, {"AMT", 'N', 10, 2}, {"NAME", 'C', 30, 0}});
    const char* codes[] = {"P1", "", "TAB 10", "p1", "ZZZZZZZZ", " X", "P10", "P 1"};
    const uint32_t rows = 70000;
    {
        auto a = use(table, false);
        for (uint32_t i = 0; i < rows; ++i) {
            ASSERT_TRUE(a->append());
            a->put(1, Value(std::string(codes[i % 8]) + (i % 5 ? std::to_string(i % 97) : "")));
            if (i % 11) a->put(2, Value::date(rt::stod("20240101") + int32_t(i * 37 % 400)));
            a->put(3, Value::number(double(int32_t(i * 7919 % 2001) - 1000) / 100.0, 2));
            a->put(4, Value("DISTRIBUTORS OF THE NORTH " + std::to_string(i * 13 % 5003)));
        }
        a->commit();
        a->close();
    }
    // Tags in the production index all take their keys from the records'
    // bytes; those of OTHER.CDX are computed.
    auto build = [&](const std::string& folder, bool shared) {
        const std::string p = folder + "/stock.dbf";
        std::filesystem::copy_file(table, p);
        auto a = use(p, shared);
        a->create_order("CODE", "", "CODE", Value(), false);
        a->create_order("DTCODE", "", "DTOS(DT)+CODE", Value(), false);
        a->create_order("AMT", "", "AMT", Value(), false);
        a->create_order("NAME", "", "NAME", Value(), false);
        const std::string other = folder + "/other.cdx";
        a->create_order("UPCODE", other, "UPPER(CODE)+STR(AMT,10,2)", Value(), false);
        a->create_order("ONCE", other, "CODE", Value(), true);
        WorkArea::OrderCondition c;
        c.for_text = "AMT > 0";
        a->set_order_condition(c);
        a->create_order("PLUS", other, "NAME", Value(), false);
        WorkArea::OrderCondition d;
        d.descending = true;
        a->set_order_condition(d);
        a->create_order("BACK", other, "CODE+DTOS(DT)", Value(), false);
        for (size_t n = 1; n <= a->order_count(); ++n) EXPECT_EQ(order_fault(*a, n), "") << n;
        a->close();
        std::vector<std::string> files{dbf::test::read_file(folder + "/stock.cdx"), dbf::test::read_file(other)};
        auto b = use(p, shared);
        b->set_index(other);
        b->reindex();
        b->close();
        files.push_back(dbf::test::read_file(folder + "/stock.cdx"));
        files.push_back(dbf::test::read_file(other));
        EXPECT_EQ(others_in(folder, {"stock.dbf", "stock.cdx", "other.cdx"}), std::vector<std::string>{});
        return files;
    };
    for (bool shared : {false, true}) {
        std::vector<std::string> held;
        {
            BuildMemory ample(size_t(1) << 30);
            TempDir dir;
            const uint64_t runs = cdx_runs_written();
            held = build(dir.path(), shared);
            EXPECT_EQ(cdx_runs_written(), runs) << "every key held in memory";
        }
        // Runs merged in four groups side by side; a few runs merged at
        // once; more runs than one merge takes, merged in groups first.
        for (size_t memory : {size_t(4) << 20, size_t(1) << 20, size_t(1)}) {
            BuildMemory bound(memory);
            TempDir dir;
            const uint64_t runs = cdx_runs_written();
            const std::vector<std::string> spilled = build(dir.path(), shared);
            EXPECT_GT(cdx_runs_written(), runs + (memory == 1 ? 8 * 64 : 8)) << memory;
            ASSERT_EQ(spilled.size(), held.size());
            for (size_t i = 0; i < held.size(); ++i)
                EXPECT_TRUE(spilled[i] == held[i]) << "file " << i << " shared " << shared << " memory " << memory;
        }
    }
}

// Keys in capitals and FOR conditions of plain tests (a field against a
// constant, a logical field, the deletion mark, joined by .AND. and .OR.)
// are read from the records' bytes: the files are those the evaluator
// makes of the same texts compiled into blocks, on every road of the
// build (threads over the mapping or one pass, in memory or in runs, the
// exact switch either way), and another reader finds in them the keys the
// rows give.
TEST_F(Orders, KeysAndConditionsReadFromTheBytesMakeTheEvaluatorsFiles) {
    TempDir src;
    const std::string table = src.file("items.dbf");
    Table::create(table, {{"CODE", 'C', 8, 0},
                          {"NAME", 'C', 30, 0},
                          {"QTY", 'N', 6, 0},
                          {"AMT", 'N', 10, 2},
                          {"FLAG", 'L', 1, 0},
                          {"STATUS", 'C', 2, 0}});
    const char* names[] = {"Paracetamol 500 mg", "AMOXY caps", "zinc {syrup}", "Cough `drops`", "\x82lan tab", ""};
    const char* statuses[] = {"D", "A", "", "DX", "d", "A "};
    const uint32_t rows = 70000;  // enough for the build's threads
    {
        auto a = use(table, false);
        for (uint32_t i = 0; i < rows; ++i) {
            ASSERT_TRUE(a->append());
            a->put(1, Value("C" + std::to_string(i * 7919 % 30011)));
            a->put(2, Value(std::string(names[i % 6]) + " " + std::to_string(i % 211)));
            a->put(3, Value(int32_t(i * 37 % 1000)));
            a->put(4, Value::number(double(int32_t(i * 7919 % 2001) - 1000) / 100.0, 2));
            a->put(5, Value(i % 3 == 0));
            a->put(6, Value(statuses[i % 6]));
            if (i % 13 == 0) a->delete_record();
        }
        a->commit();
        a->close();
    }
    struct Tag {
        const char* name;
        const char* key;
        const char* cond;
        bool descending;
    };
    const Tag tags[] = {{"NAMEUP", "UPPER(NAME)", "", false},
                        {"STNAME", "UPPER(STATUS)+upper( NAME )", "", false},
                        {"BIG", "AMT", "QTY >= 500", true},
                        {"LIVE", "CODE", "!DELETED() .AND. STATUS <> 'D'", false},
                        {"EITHER", "NAME", "FLAG .or. QTY < 10 .AND. STATUS = 'D'", false},
                        {"NOTFLAG", "QTY", ".NOT. FLAG .AND. STATUS == 'A ' .AND. AMT # 0", true}};
    // The tags built from the texts, or from the texts compiled into blocks
    // (the evaluator computes every key and condition); the index file.
    auto build = [&](const std::string& folder, bool shared, bool blocks) {
        const std::string p = folder + "/items.dbf";
        std::filesystem::copy_file(table, p);
        auto a = use(p, shared);
        for (const Tag& t : tags) {
            WorkArea::OrderCondition c;
            c.for_text = t.cond;
            c.descending = t.descending;
            if (blocks && *t.cond) c.for_block = Value(compile_condition(t.cond, a.get()));
            a->set_order_condition(c);
            a->create_order(t.name, "", t.key, blocks ? Value(compile_condition(t.key, a.get())) : Value(), false);
        }
        a->close();
        return dbf::test::read_file(folder + "/items.cdx");
    };
    std::string made;
    for (bool exact : {false, true}) {
        rt::settings().exact = exact;
        for (bool shared : {false, true}) {
            for (size_t memory : {size_t(1) << 30, size_t(1) << 20}) {
                BuildMemory bound(memory);
                TempDir bytes, evaluated;
                const std::string mine = build(bytes.path(), shared, false);
                EXPECT_TRUE(mine == build(evaluated.path(), shared, true))
                    << "exact " << exact << " shared " << shared << " memory " << memory;
                if (!exact) made = mine;
            }
        }
    }
    rt::settings().exact = false;
    // Another reader: the keys of two tags as the rows give them.
    auto a = use(table, true, true);
    std::vector<cdxcheck::Entry> big, live;
    for (uint32_t r = 1; r <= rows; ++r) {
        a->go_to(r);
        if (a->get(3).number_value() >= 500) {
            uint64_t bits = std::bit_cast<uint64_t>(a->get(4).number_value() + 0.0);
            bits = bits >> 63 ? ~bits : bits ^ (uint64_t(1) << 63);
            std::string k(8, '\0');
            for (int i = 0; i < 8; ++i) k[size_t(i)] = char(bits >> (56 - 8 * i));
            big.emplace_back(k, r);
        }
        const std::string status(a->get(6).string_value());
        if (!a->deleted() && status[0] != 'D') live.emplace_back(std::string(a->get(1).string_value()), r);
    }
    std::sort(big.begin(), big.end());
    std::sort(live.begin(), live.end());
    const cdxcheck::Reader reader(made);
    std::map<std::string, cdxcheck::TagInfo> info;
    for (const cdxcheck::TagInfo& t : reader.tags()) info[t.name] = t;
    ASSERT_EQ(info.size(), 6u);
    EXPECT_TRUE(reader.walk(info["BIG"].root, 8, '\0') == big);
    EXPECT_TRUE(reader.walk(info["LIVE"].root, 8, ' ') == live);
    EXPECT_GT(live.size(), rows / 2);
    EXPECT_LT(big.size(), rows / 2 + 1000);
}
