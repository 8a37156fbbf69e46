// Sharing tables with other programs of the xBase family. The peer here is
// written from the published convention alone (FoxPro-family DBFCDX drivers,
// Clipper-compatible scheme): classic POSIX byte locks owned by its process
// and whole-file flock() at the documented offsets, raw file reads and
// writes. And tables written by this engine before it followed the
// convention.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <thread>

#include "platform/dbf/dbf.h"
#include "platform/dbf/table.h"
#include "platform/dbf/test_support.h"
#include "platform/dbf/workarea.h"
#include "platform/os/testpaths/testpaths.h"
#include "platform/runtime/date.h"
#include "platform/runtime/error.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/text.h"

using namespace dbf;
using dbf::test::TempDir;
using rt::Value;

namespace {

// The peer's offsets, as the drivers' documentation gives them.
constexpr off_t kHeaderLock = 1000000000;  // .DBF: the header; record n at 1,000,000,000 + n
constexpr off_t kFileLockStart = 1000000001;
constexpr off_t kFileLockLength = 1000000000;
constexpr off_t kIndexLock = 1000000000;  // .CDX
constexpr off_t kMemoLock = 0;            // .FPT
constexpr off_t kShareByte = 0x7FFFFFFF;  // open mode, where whole-file locks are not used

bool posix_lock(int fd, short type, off_t start, off_t len) {
    struct flock l = {};
    l.l_type = type;
    l.l_whence = SEEK_SET;
    l.l_start = start;
    l.l_len = len;
    return ::fcntl(fd, F_SETLK, &l) == 0;
}

// Another program, in a child process. Its body may tell the test that it
// holds what it wanted (ready) and wait for the test's go-ahead (wait_go).
class Peer {
public:
    explicit Peer(const std::function<int(Peer&)>& body) {
        // Either side may write to a pipe whose reader has ended (a peer
        // that needs no go-ahead, a test that stopped waiting): that must
        // fail as a write, in both processes, never end one with SIGPIPE.
        static const bool quiet_pipes = ::signal(SIGPIPE, SIG_IGN) != SIG_ERR;
        (void)quiet_pipes;
        if (::pipe(up_) != 0 || ::pipe(down_) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::alarm(60);
            ::close(up_[0]);
            ::close(down_[1]);
            int rc = 99;
            try {
                rc = body(*this);
            } catch (...) {
            }
            ::_exit(rc);
        }
        ::close(up_[1]);
        ::close(down_[0]);
    }
    ~Peer() {
        if (pid_ > 0) {
            go();
            finish();
        }
    }
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;

    void ready() {
        char c = 'r';
        if (::write(up_[1], &c, 1) != 1) ::_exit(97);
    }
    void wait_go() {
        char c;
        if (::read(down_[0], &c, 1) != 1) ::_exit(96);
    }
    // False when the peer ended without getting ready.
    bool wait_ready() {
        char c;
        return ::read(up_[0], &c, 1) == 1;
    }
    void go() {
        if (gone_) return;
        gone_ = true;
        char c = 'g';
        if (::write(down_[1], &c, 1) != 1) {
        }
    }
    int finish() {
        if (pid_ <= 0) return -1;
        go();
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = 0;
        ::close(up_[0]);
        ::close(down_[1]);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

private:
    pid_t pid_ = -1;
    int up_[2] = {-1, -1}, down_[2] = {-1, -1};
    bool gone_ = false;
};

// A peer that takes one lock on a file (kind: flock shared or exclusive,
// byte range read or write) and holds it until the go-ahead.
enum class Hold { FlockShared, FlockExclusive, ByteRead, ByteWrite };

int hold_lock(Peer& me, const std::string& file, Hold how, off_t start, off_t len) {
    int fd = ::open(file.c_str(), O_RDWR);
    if (fd < 0) return 2;
    bool ok = false;
    switch (how) {
        case Hold::FlockShared:
            ok = ::flock(fd, LOCK_SH | LOCK_NB) == 0;
            break;
        case Hold::FlockExclusive:
            ok = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
            break;
        case Hold::ByteRead:
            ok = posix_lock(fd, F_RDLCK, start, len);
            break;
        case Hold::ByteWrite:
            ok = posix_lock(fd, F_WRLCK, start, len);
            break;
    }
    if (!ok) return 3;
    me.ready();
    me.wait_go();
    return 0;
}

// Tries locks on a file from another process; bit i of the answer is set
// when try i was granted (each released at once).
struct Try {
    Hold how;
    off_t start = 0, len = 1;
};

int peer_tries(const std::string& file, const std::vector<Try>& tries) {
    Peer p([&](Peer&) {
        int fd = ::open(file.c_str(), O_RDWR);
        if (fd < 0) return 255;
        int bits = 0;
        for (size_t i = 0; i < tries.size(); ++i) {
            const Try& t = tries[i];
            bool ok = false;
            switch (t.how) {
                case Hold::FlockShared:
                    ok = ::flock(fd, LOCK_SH | LOCK_NB) == 0;
                    break;
                case Hold::FlockExclusive:
                    ok = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
                    break;
                case Hold::ByteRead:
                    ok = posix_lock(fd, F_RDLCK, t.start, t.len);
                    break;
                case Hold::ByteWrite:
                    ok = posix_lock(fd, F_WRLCK, t.start, t.len);
                    break;
            }
            if (!ok) continue;
            bits |= 1 << i;
            if (t.how == Hold::FlockShared || t.how == Hold::FlockExclusive)
                ::flock(fd, LOCK_UN);
            else
                posix_lock(fd, F_UNLCK, t.start, t.len);
        }
        return bits;
    });
    return p.finish();
}

uint32_t le32(const std::string& b, size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + size_t(i)]);
    return v;
}
uint32_t be32(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

class Interop : public ::testing::Test {
protected:
    void SetUp() override {
        dbf::register_library();
        rt::settings().lock_tries = 1;
    }
    void TearDown() override { Areas::current().close_all(); }
    rt::SettingsScope keep_;
    // A shared table with a memo field and a tag: CODE C 6, NOTE M.
    std::string make(const TempDir& dir, int rows) {
        std::string p = dir.file("goods.dbf");
        Table::create(p, {{"CODE", 'C', 6, 0}, {"NOTE", 'M', 10, 0}});
        auto a = WorkArea::open(p, OpenOptions{false, false, true, {}});
        a->create_order("CODE", "", "CODE", Value(), false);
        for (int i = 1; i <= rows; ++i) {
            a->append();
            a->put(1, Value("C" + std::to_string(100 + i)));
            a->put(2, Value("note " + std::to_string(i)));
        }
        a->close();
        return p;
    }
    std::shared_ptr<WorkArea> use(const std::string& p, bool shared) {
        auto a = WorkArea::open(p, OpenOptions{shared, false, true, {}});
        Areas::current().select(Areas::current().add(a));
        return a;
    }
};

// Whether this engine opens the table in a mode; refusals are EG_OPEN with
// code 32.
bool opens(const std::string& p, bool shared) {
    try {
        WorkArea::open(p, OpenOptions{shared, false, true, {}})->close();
        return true;
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.gencode, rt::EG_OPEN);
        EXPECT_EQ(e.oscode, 32);
        return false;
    }
}

}  // namespace

TEST_F(Interop, OpenModesAreSeenThroughWholeFileLocksAndTheShareByte) {
    TempDir dir;
    std::string p = make(dir, 3);
    struct Case {
        Hold how;
        bool shared_opens, exclusive_opens;
    };
    const Case cases[] = {
        {Hold::FlockShared, true, false},
        {Hold::FlockExclusive, false, false},
        {Hold::ByteRead, true, false},
        {Hold::ByteWrite, false, false},
    };
    // The peer's open mode on each of the table's files.
    for (const char* f : {"goods.dbf", "goods.cdx", "goods.fpt"}) {
        for (const Case& c : cases) {
            Peer peer([&](Peer& me) { return hold_lock(me, dir.file(f), c.how, kShareByte, 1); });
            ASSERT_TRUE(peer.wait_ready()) << f;
            EXPECT_EQ(opens(p, true), c.shared_opens) << f << " case " << int(c.how);
            EXPECT_EQ(opens(p, false), c.exclusive_opens) << f << " case " << int(c.how);
            EXPECT_EQ(peer.finish(), 0);
        }
    }
    // This engine's open modes, as the peer sees them on each file: shared
    // (whole file shared, share byte shared, whole file exclusive, share byte
    // exclusive) and exclusive.
    const std::vector<Try> probes = {
        {Hold::FlockShared}, {Hold::ByteRead, kShareByte}, {Hold::FlockExclusive}, {Hold::ByteWrite, kShareByte}};
    for (bool shared : {true, false}) {
        auto a = use(p, shared);
        for (const char* f : {"goods.dbf", "goods.cdx", "goods.fpt"})
            EXPECT_EQ(peer_tries(dir.file(f), probes), shared ? 0b0011 : 0) << f << (shared ? " shared" : " exclusive");
        a->close();
    }
}

TEST_F(Interop, RecordFileAndHeaderLocksSitWhereThePeerLooksForThem) {
    TempDir dir;
    std::string p = make(dir, 5);
    auto a = use(p, true);
    const std::string dbf = p;
    ASSERT_TRUE(a->rlock(3));
    EXPECT_EQ(peer_tries(dbf, {{Hold::ByteWrite, kHeaderLock + 3},
                               {Hold::ByteWrite, kHeaderLock + 4},
                               {Hold::ByteWrite, kHeaderLock}}),
              0b110);
    a->unlock();
    // The file lock: every record byte, not the header byte.
    ASSERT_TRUE(a->flock());
    EXPECT_EQ(peer_tries(dbf, {{Hold::ByteWrite, kFileLockStart},
                               {Hold::ByteWrite, kFileLockStart + kFileLockLength - 1},
                               {Hold::ByteWrite, kHeaderLock},
                               {Hold::ByteWrite, kFileLockStart + kFileLockLength}}),
              0b1100);
    a->unlock();
    // An append holds its new record.
    ASSERT_TRUE(a->append());
    EXPECT_EQ(a->recno(), 6u);
    EXPECT_EQ(peer_tries(dbf, {{Hold::ByteWrite, kHeaderLock + 6}, {Hold::ByteWrite, kHeaderLock}}), 0b10);
    a->unlock();

    // The peer's header lock, file lock or lock on the next record number
    // each make an append fail with nothing added.
    const std::vector<std::pair<off_t, off_t>> holds = {
        {kHeaderLock, 1}, {kFileLockStart, kFileLockLength}, {kHeaderLock + 7, 1}};
    for (auto [start, len] : holds) {
        Peer peer([&](Peer& me) { return hold_lock(me, dbf, Hold::ByteWrite, start, len); });
        ASSERT_TRUE(peer.wait_ready());
        uint64_t size = std::filesystem::file_size(dbf);
        EXPECT_FALSE(a->append()) << start;
        EXPECT_EQ(a->lastrec(), 6u);
        EXPECT_EQ(std::filesystem::file_size(dbf), size);
        EXPECT_EQ(a->rlock(2), len == 1) << start;
        a->unlock();
        EXPECT_EQ(peer.finish(), 0);
    }
    ASSERT_TRUE(a->append());
    EXPECT_EQ(a->recno(), 7u);
    a->put(1, Value("C999"));
    a->commit();
    a->set_order(Value("CODE"));
    EXPECT_TRUE(a->seek(Value("C999"), false));
}

// While the peer holds the index lock, a station's change waits before it
// writes anything: no record, no index page.
TEST_F(Interop, ChangesWaitForThePeersIndexLock) {
    TempDir dir;
    std::string p = make(dir, 20);
    const std::string cdx = dir.file("goods.cdx");
    // The station opens the table before the peer takes the lock (work areas
    // belong to a thread: it runs in one of its own).
    std::atomic<int> stage{0};
    std::atomic<bool> done{false};
    std::thread station([&] {
        auto s = WorkArea::open(p, OpenOptions{true, false, true, {}});
        stage = 1;
        while (stage < 2) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (s->append()) {
            s->put(1, Value("A001"));
            s->commit();
        }
        s->close();
        done = true;
    });
    while (stage < 1) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    Peer peer([&](Peer& me) { return hold_lock(me, cdx, Hold::ByteWrite, kIndexLock, 1); });
    ASSERT_TRUE(peer.wait_ready());
    const std::string dbf_before = test::read_file(p), cdx_before = test::read_file(cdx);
    stage = 2;
    // However long the station waits, nothing of its change is on disk
    // while the peer holds the lock.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(done.load());
    EXPECT_EQ(test::read_file(p), dbf_before);
    EXPECT_EQ(test::read_file(cdx), cdx_before);
    EXPECT_EQ(peer.finish(), 0);
    station.join();
    auto a = use(p, true);
    EXPECT_EQ(a->lastrec(), 21u);
    a->set_order(Value("CODE"));
    ASSERT_TRUE(a->seek(Value("A001"), false));
    EXPECT_EQ(a->recno(), 21u);
}

// The peer allocates a memo block under the memo lock while a station wants
// to write a memo: the station waits and allocates after the peer's block.
TEST_F(Interop, MemoBlocksAreAllocatedUnderThePeersMemoLock) {
    TempDir dir;
    std::string p = make(dir, 4);
    const std::string fpt = dir.file("goods.fpt");
    const std::string theirs = "the peer's memo, written while it held the memo lock";
    const uint32_t block_size = 64;
    // The peer's memo block: {type 1 (text), length} big-endian, the text.
    std::string blk(8 + theirs.size(), '\0');
    blk[3] = 1;
    blk[7] = static_cast<char>(theirs.size());
    std::memcpy(blk.data() + 8, theirs.data(), theirs.size());
    blk.resize((blk.size() + block_size - 1) / block_size * block_size, '\0');
    uint32_t peer_block = 0;
    int where[2];
    ASSERT_EQ(::pipe(where), 0);
    Peer peer([&](Peer& me) {
        int fd = ::open(fpt.c_str(), O_RDWR);
        if (fd < 0 || !posix_lock(fd, F_WRLCK, kMemoLock, 1)) return 2;
        // Under the lock, the next free block (big-endian, at 0) is taken.
        unsigned char h[8];
        if (::pread(fd, h, 8, 0) != 8 || ((uint32_t(h[6]) << 8) | h[7]) != block_size) return 3;
        uint32_t next = be32(h);
        if (::write(where[1], &next, 4) != 4) return 4;
        me.ready();
        me.wait_go();
        if (::pwrite(fd, blk.data(), blk.size(), off_t(next) * block_size) != ssize_t(blk.size())) return 5;
        uint32_t after = next + uint32_t(blk.size() / block_size);
        unsigned char nh[4] = {static_cast<unsigned char>(after >> 24), static_cast<unsigned char>(after >> 16),
                               static_cast<unsigned char>(after >> 8), static_cast<unsigned char>(after)};
        if (::pwrite(fd, nh, 4, 0) != 4) return 6;
        return 0;  // the lock goes with the process
    });
    ASSERT_TRUE(peer.wait_ready());
    ASSERT_EQ(::read(where[0], &peer_block, 4), 4);
    const uint64_t fpt_size = std::filesystem::file_size(fpt);
    std::atomic<bool> done{false};
    std::thread station([&] {
        auto s = WorkArea::open(p, OpenOptions{true, false, true, {}});
        s->go_to(2);
        if (s->rlock()) {
            s->put(2, Value(std::string(300, 'm')));
            s->commit();
        }
        s->close();
        done = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(done.load());
    EXPECT_EQ(std::filesystem::file_size(fpt), fpt_size);
    EXPECT_EQ(peer.finish(), 0);
    station.join();
    // Both memos are whole: the station's went after the peer's block.
    std::string bytes = test::read_file(fpt);
    EXPECT_EQ(bytes.substr(size_t(peer_block) * block_size + 8, theirs.size()), theirs);
    auto a = use(p, true);
    a->go_to(2);
    EXPECT_EQ(std::string(a->get(2).string_value()), std::string(300, 'm'));
    for (uint32_t r : {1u, 3u, 4u}) {
        a->go_to(r);
        EXPECT_EQ(std::string(a->get(2).string_value()), "note " + std::to_string(r));
    }
}

// A peer counts records by the file's size and writes the header from its
// own copy: a stale record count and, here, byte 14 as it read it.
TEST_F(Interop, ThePeersRecordsAreCountedWhateverItsHeaderSays) {
    TempDir dir;
    std::string p = dir.file("plain.dbf");
    Table::create(p, {{"CODE", 'C', 6, 0}});
    {
        auto w = WorkArea::open(p, OpenOptions{false, false, true, {}});
        for (int i = 1; i <= 3; ++i) {
            w->append();
            w->put(1, Value("C" + std::to_string(i)));
        }
        w->close();
    }
    auto a = use(p, true);
    ASSERT_EQ(a->lastrec(), 3u);
    auto peer_appends = [&](const std::string& code) {
        Peer peer([&](Peer&) {
            int fd = ::open(p.c_str(), O_RDWR);
            if (fd < 0 || !posix_lock(fd, F_WRLCK, kHeaderLock, 1)) return 2;
            unsigned char h[32];
            if (::pread(fd, h, 32, 0) != 32) return 3;
            struct stat st;
            ::fstat(fd, &st);
            uint32_t hdr = h[8] | (h[9] << 8), len = h[10] | (h[11] << 8);
            uint32_t count = uint32_t((st.st_size - hdr) / len);
            std::string rec(len, ' ');
            std::memcpy(rec.data() + 1, code.data(), code.size());
            rec += '\x1A';
            if (::pwrite(fd, rec.data(), rec.size(), off_t(hdr) + off_t(count) * len) != ssize_t(rec.size())) return 4;
            h[14] = 1;  // its copy of the header, count and all
            if (::pwrite(fd, h, 32, 0) != 32) return 5;
            return 0;
        });
        return peer.finish();
    };
    ASSERT_EQ(peer_appends("PEER1"), 0);
    EXPECT_EQ(a->lastrec(), 4u);
    a->go_to(4);
    EXPECT_EQ(std::string(a->get(1).string_value()), "PEER1 ");
    // A station's append goes after it, whatever the header's count.
    ASSERT_TRUE(a->append());
    EXPECT_EQ(a->recno(), 5u);
    a->put(1, Value("OURS"));
    a->commit();
    // The header's count a program that reads it finds.
    EXPECT_EQ(le32(test::read_file(p), 4), 5u);
    ASSERT_EQ(peer_appends("PEER2"), 0);
    // A station that opens now takes every record the file holds.
    auto b = WorkArea::open(p, OpenOptions{true, true, true, {}});
    EXPECT_EQ(b->lastrec(), 6u);
    std::vector<std::string> codes;
    for (b->go_top(); !b->eof(); b->skip()) codes.push_back(std::string(rt::trim_view(b->get(1).string_value())));
    EXPECT_EQ(codes, (std::vector<std::string>{"C1", "C2", "C3", "PEER1", "OURS", "PEER2"}));
    EXPECT_EQ(a->lastrec(), 6u);
    // One that may write writes the count too, for the programs that read
    // the header's (a writer that died before its count leaves the same).
    ASSERT_EQ(peer_appends("PEER3"), 0);
    ASSERT_EQ(le32(test::read_file(p), 4), 5u);
    auto c = WorkArea::open(p, OpenOptions{true, false, true, {}});
    EXPECT_EQ(c->lastrec(), 7u);
    EXPECT_EQ(le32(test::read_file(p), 4), 7u);
}

// ---- Tables written before the lock convention changed ---------------------------

namespace {

// What the fixture's README says record i holds.
struct LegacyRow {
    std::string code, name, note;
    double qty;
    bool deleted;
};

LegacyRow legacy_row(int i) {
    char code[16];
    std::snprintf(code, sizeof code, "ITEM%03d", i);
    LegacyRow r{code, "name " + std::to_string(31 - i), i % 4 == 0 ? "memo of record " + std::to_string(i) : "",
                i * 1.5, i == 5 || i == 17};
    if (i == 8) {
        r.qty = 8.25;
        r.note = "memo of record 8, rewritten longer than it was before";
    }
    return r;
}

std::string copy_legacy(const TempDir& dir) {
    const std::filesystem::path from = os::test::fixtures_dir() + "/legacy";
    for (const char* f : {"stock.dbf", "stock.cdx", "stock.fpt"})
        std::filesystem::copy_file(from / f, dir.file(f), std::filesystem::copy_options::overwrite_existing);
    return dir.file("stock.dbf");
}

// Every order of the area walks the records the fields say, in the order
// the keys say (deleted records hidden), and every key is found by a seek.
void expect_orders_agree(WorkArea& a) {
    struct Entry {
        std::string key;
        double num;
        uint32_t recno;
    };
    std::map<std::string, std::vector<Entry>> want;
    a.set_order(Value(0));
    for (a.go_top(); !a.eof(); a.skip()) {
        std::string code(a.get(1).string_value()), name(a.get(2).string_value());
        double qty = a.get(3).number_value();
        want["CODE"].push_back({code, 0, a.recno()});
        want["NAME"].push_back({rt::upper_ascii(name), 0, a.recno()});
        if (qty > 10) want["QTYFOR"].push_back({"", qty, a.recno()});
    }
    std::sort(want["CODE"].begin(), want["CODE"].end(),
              [](const Entry& x, const Entry& y) { return std::tie(x.key, x.recno) < std::tie(y.key, y.recno); });
    std::sort(want["NAME"].begin(), want["NAME"].end(),
              [](const Entry& x, const Entry& y) { return std::tie(x.key, x.recno) < std::tie(y.key, y.recno); });
    std::sort(want["QTYFOR"].begin(), want["QTYFOR"].end(),
              [](const Entry& x, const Entry& y) { return std::tie(y.num, y.recno) < std::tie(x.num, x.recno); });
    for (auto& [tag, entries] : want) {
        ASSERT_TRUE(a.set_order(Value(tag))) << tag;
        std::vector<uint32_t> got, expect;
        for (a.go_top(); !a.eof(); a.skip()) got.push_back(a.recno());
        for (const Entry& e : entries) expect.push_back(e.recno);
        EXPECT_EQ(got, expect) << tag;
    }
    a.set_order(Value("CODE"));
    for (const Entry& e : want["CODE"]) {
        EXPECT_TRUE(a.seek(Value(e.key), false)) << e.key;
        EXPECT_EQ(a.recno(), e.recno);
    }
}

}  // namespace

TEST_F(Interop, TablesWrittenBeforeTheLockChangeOpenAndUpdate) {
    TempDir dir;
    std::string p = copy_legacy(dir);
    {
        auto a = use(p, true);
        ASSERT_EQ(a->lastrec(), 25u);
        rt::settings().deleted_hidden = false;
        for (uint32_t i = 1; i <= 25; ++i) {
            LegacyRow r = legacy_row(int(i));
            a->go_to(i);
            EXPECT_EQ(std::string(rt::trim_view(a->get(1).string_value())), r.code);
            EXPECT_EQ(std::string(rt::trim_view(a->get(2).string_value())), r.name);
            EXPECT_DOUBLE_EQ(a->get(3).number_value(), r.qty) << i;
            EXPECT_EQ(a->get(4).date_value(), rt::ymd_to_day(2023, 1, 1) + int32_t(i));
            EXPECT_EQ(a->get(5).logical_value(), i % 3 == 0);
            EXPECT_EQ(std::string(a->get(6).string_value()), r.note) << i;
            EXPECT_EQ(a->deleted(), r.deleted) << i;
        }
        rt::settings().deleted_hidden = true;
        ASSERT_EQ(a->order_count(), 3u);
        expect_orders_agree(*a);
        // Updates through the new locks: a key and a memo, a deletion, an
        // append.
        a->set_order(Value(0));
        a->go_to(3);
        ASSERT_TRUE(a->rlock());
        a->put(1, Value("ZZZ001"));
        a->put(6, Value(std::string(500, 'n')));
        a->go_to(10);
        ASSERT_TRUE(a->rlock());
        a->delete_record();
        ASSERT_TRUE(a->append());
        a->put(1, Value("ITEM026"));
        a->put(2, Value("name 5"));
        a->put(3, Value(39));
        a->commit();
        a->close();
    }
    auto b = use(p, false);
    EXPECT_EQ(b->lastrec(), 26u);
    b->go_to(3);
    EXPECT_EQ(std::string(b->get(6).string_value()), std::string(500, 'n'));
    b->go_to(8);
    EXPECT_EQ(std::string(b->get(6).string_value()), legacy_row(8).note);
    expect_orders_agree(*b);
}

// Such a table left by a writer that died in the middle of a change (the
// header's incomplete-update mark, a record the header does not count and
// the index does not hold) is mended when it is opened.
TEST_F(Interop, AnInterruptedUpdateOfAnEarlierVersionIsRecovered) {
    TempDir dir;
    std::string p = copy_legacy(dir);
    std::string bytes = test::read_file(p);
    const uint32_t hdrlen = uint8_t(bytes[8]) | (uint8_t(bytes[9]) << 8);
    const uint32_t reclen = uint8_t(bytes[10]) | (uint8_t(bytes[11]) << 8);
    ASSERT_EQ(le32(bytes, 4), 25u);
    // CODE C 8, NAME C 20, QTY N 8.2, DT D, OK L, NOTES M 10 (blank).
    std::string rec(reclen, ' ');
    const std::string fields =
        "ITEM026 " + std::string("name 5") + std::string(14, ' ') + "   39.00" + "20230127" + "F";
    rec.replace(1, fields.size(), fields);
    bytes.resize(hdrlen + 25 * size_t(reclen));
    bytes += rec;
    bytes += '\x1A';
    bytes[14] = 1;
    test::write_file(p, bytes);

    {
        auto a = use(p, true);
        EXPECT_EQ(a->lastrec(), 26u);
        a->set_order(Value("CODE"));
        ASSERT_TRUE(a->seek(Value("ITEM026"), false));
        EXPECT_EQ(a->recno(), 26u);
        expect_orders_agree(*a);
        a->close();
    }
    EXPECT_EQ(test::read_file(p)[14], 0);
}

// FoxPro-family programs open and keep a table's CDX up to date only when
// the header says the table has one (bit 0 of byte 28); a table without tags
// says it has none, and the other header bytes are left as they were.
TEST_F(Interop, TheHeaderSaysWhenTheTableHasAStructuralIndex) {
    TempDir dir;
    auto flags_of = [](const std::string& p) { return static_cast<unsigned char>(dbf::test::read_file(p).at(28)); };
    std::string plain = dir.file("plain.dbf");
    Table::create(plain, {{"CODE", 'C', 6, 0}});
    EXPECT_EQ(flags_of(plain), 0);
    std::string p = make(dir, 3);
    const std::string before = dbf::test::read_file(p).substr(0, 32);
    EXPECT_EQ(flags_of(p), 1);
    // A second tag, a tag in another index file: the flag stays as it is.
    auto a = use(p, false);
    a->create_order("NOTE5", "", "LEFT(CODE,2)", Value(), false);
    a->create_order("OTHER", dir.file("other.cdx"), "CODE", Value(), false);
    a->close();
    EXPECT_EQ(flags_of(p), 1);
    EXPECT_EQ(dbf::test::read_file(p).substr(0, 32).substr(12), before.substr(12));
}
