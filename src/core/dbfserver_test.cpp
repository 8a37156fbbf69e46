#include "core/dbfserver.h"

#include <fcntl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/appid.h"
#include "core/dbfmaintain.h"
#include "core/globalconst.h"
#include "core/opentable.h"
#include "core/order.h"
#include "core/register.h"
#include "core/tabletools.h"
#include "core/testkit.h"
#include "core/testtables.h"
#include "core/walk.h"
#include "platform/dbf/claim.h"
#include "platform/dbf/files.h"
#include "platform/dbf/table.h"
#include "platform/dbf/workarea.h"
#include "platform/os/paths.h"
#include "platform/os/writefault/writefault.h"
#include "platform/runtime/block.h"
#include "platform/runtime/compiler.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/stored_testkit.h"

using namespace testkit;
using namespace testtables;
using rt::Value;

namespace {

class DbfServer : public CoreFixture {
protected:
    TempDir dir;

    void SetUp() override {
        core::register_classes();
        register_test_tables();
        rt::settings().default_dir = dir.win();
        hook_log().clear();
        cust_version() = 1;
    }

    // A server of a class by name with INIT's nine arguments.
    static rt::Ref<DBFSERVER> make(const char* cls, std::vector<Value> args = {}) {
        return rt::ref_cast<DBFSERVER>(rt::create(rt::Symbol(cls), rt::Args(args)));
    }
    // TESTCUST opened with the structure check (created when missing).
    rt::Ref<DBFSERVER> cust() {
        return make("TESTCUST", {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(2)});
    }
    static void add(DBFSERVER& s, const char* code, const char* name, double amt, int qty) {
        ASSERT_TRUE(s.APPEND(Value()));
        s.put("CODE"_sym, Value(code));
        s.put("CUNAME"_sym, Value(name));
        s.put("AMT"_sym, Value(amt));
        s.put("QTY"_sym, Value(qty));
        ASSERT_TRUE(s.COMMITANDUNLOCK());
    }
    static std::string text(const Value& v) { return std::string(v.string_value()); }
    static std::string field(DBFSERVER& s, rt::Symbol name) { return rt::alltrim(text(s.get(name))); }
    // The codes of the records in the current order.
    static std::string walk(DBFSERVER& s) {
        std::string out;
        s.go_top();
        while (!s.eof()) {
            out += field(s, "CODE"_sym) + " ";
            s.skip(1);
        }
        return out;
    }
};

}  // namespace

// A table whose making was killed while its index was written: the index
// file lies there shorter than an index's header and first page. The next
// open with the structure check makes the index again from the table's
// declared keys and reads in its order; while another station has the
// table open the file is left alone (that station may be making it).
TEST_F(DbfServer, AnIndexCutShortWhileTheTableWasMadeIsMadeAgainAtTheNextOpen) {
    {
        auto s = cust();
        ASSERT_TRUE(s->used());
        add(*s, "B", "beta", 5, 2);
        add(*s, "A", "alpha", 0, 1);
        s->CLOSE();
    }
    for (size_t cut : {size_t{0}, size_t{100}, size_t{700}}) {
        SCOPED_TRACE(cut);
        std::filesystem::resize_file(dir.file("TESTCUST.CDX"), cut);
        {
            testkit::OtherStation other(dir.file("TESTCUST.DBF"), false);
            ASSERT_TRUE(other.ready());
            auto held = cust();
            EXPECT_EQ(std::filesystem::file_size(dir.file("TESTCUST.CDX")), cut) << "left while another station has it";
            if (held->used()) held->CLOSE();
            ui.shown.clear();
            errors.clear();
        }
        auto s = cust();
        ASSERT_TRUE(s->used());
        EXPECT_GE(std::filesystem::file_size(dir.file("TESTCUST.CDX")), 1024u);
        EXPECT_EQ(walk(*s), "A B ");
        EXPECT_TRUE(s->seek(Value("B"), false));
        s->CLOSE();
        for (const testkit::Shown& b : ui.shown) ADD_FAILURE() << b.text;
        for (const rt::Error& e : errors) ADD_FAILURE() << e.text();
    }
}

TEST_F(DbfServer, OpenWithStructureCheckCreatesTableAndIndexes) {
    auto s = cust();
    ASSERT_TRUE(s->used());
    EXPECT_TRUE(dir.exists("TESTCUST.DBF"));
    EXPECT_TRUE(dir.exists("TESTCUST.CDX"));
    EXPECT_EQ(hook_log(), std::vector<std::string>{"POSTCHANGENEWDBF"});
    EXPECT_EQ(rt::send(*s, "INDEXORD"_sym).long_value(), 1);

    // The date column is 8 wide in the file although its field spec shows 10.
    rt::Array st = s->FIELDDESCSTRUCT();
    rt::Array dt = st.at(6).array_value();
    EXPECT_EQ(text(dt.at(1)), "DT");
    EXPECT_EQ(text(dt.at(2)), "D");
    EXPECT_EQ(dt.at(3).long_value(), 8);
    EXPECT_FALSE(s->ISSTRUCTURECHANGED(Value()));

    add(*s, "B", "beta", 5, 2);
    add(*s, "A", "alpha", 0, 1);
    add(*s, "C", "gamma", 7, 3);
    EXPECT_EQ(walk(*s), "A B C ");
    // A tag with a condition holds only its rows; the next tag has none.
    ASSERT_TRUE(s->SETORDER(Value("CU_NAME"), Value()));
    EXPECT_EQ(walk(*s), "B C ");
    ASSERT_TRUE(s->SETORDER(Value("cu_qty"), Value()));
    EXPECT_EQ(walk(*s), "A B C ");
    s->CLOSE();

    // Reopened plainly: the first order again, the rows kept.
    auto again = make("TESTCUST");
    ASSERT_TRUE(again->used());
    EXPECT_EQ(walk(*again), "A B C ");
    EXPECT_EQ(hook_log().size(), 1u);
}

// The typed open makes a table as INIT's places do: the same sharing,
// read-only mode and first order as the positional list it stands for, a
// table left closed when asked, and for a class the program lacks an error
// from the throwing form where the other answers null.
TEST_F(DbfServer, TheTypedOpenMakesTheTableItsPositionalListWould) {
    cust()->CLOSE();
    EXPECT_THROW(core::create_table("NOSUCHTABLE"_sym), rt::Error);
    EXPECT_FALSE(core::make_table("NOSUCHTABLE"_sym));

    auto typed = core::create_table(
        "TESTCUST"_sym, {.shared = false, .readonly = true, .driver = Value("DBFCDX"), .order = Value("CU_NAME")});
    ASSERT_TRUE(typed && typed->used());
    const bool shared = typed->area()->shared(), readonly = typed->area()->readonly();
    const int64_t order = typed->indexord();
    typed->CLOSE();
    auto placed = make("TESTCUST", {Value(), Value(false), Value(true), Value("DBFCDX"), Value("CU_NAME")});
    ASSERT_TRUE(placed->used());
    EXPECT_FALSE(shared);
    EXPECT_TRUE(readonly);
    EXPECT_GT(order, 1);
    EXPECT_EQ(placed->area()->shared(), shared);
    EXPECT_EQ(placed->area()->readonly(), readonly);
    EXPECT_EQ(placed->indexord(), order);
    placed->CLOSE();

    auto closed = core::create_table("TESTCUST"_sym, {.open = core::Opening::Closed});
    ASSERT_TRUE(closed);
    EXPECT_FALSE(closed->used());
}

TEST_F(DbfServer, MissingOrDamagedTableLeavesTheServerClosed) {
    auto s = make("TESTCUST");
    EXPECT_FALSE(s->used());
    EXPECT_FALSE(dir.exists("TESTCUST.DBF"));  // a plain open never creates
    EXPECT_FALSE(errors.empty());
    EXPECT_TRUE(s->eof());
    EXPECT_TRUE(core::FIELDINFO(*s, {Value(2), Value(1)}).is_nil());
    EXPECT_FALSE(s->ISFIELDEXIST(Value("CODE")));
    EXPECT_TRUE(s->GETDBSTRUCT().empty());
    EXPECT_TRUE(s->ISSTRUCTURECHANGED(Value(s->GETDBSTRUCT())));
    EXPECT_TRUE(rt::is_true(s->CLOSE()));

    {
        std::ofstream bad(dir.file("TESTCUST.DBF"), std::ios::binary);
        bad << "this is not a table at all";
    }
    errors.clear();
    auto d = make("TESTCUST");
    EXPECT_FALSE(d->used());
    EXPECT_FALSE(errors.empty());
    EXPECT_TRUE(d->GETDBSTRUCT().empty());
}

TEST_F(DbfServer, FilePlacement) {
    auto app = rt::ref_cast<APPLICATIONID>(rt::create("APPLICATIONID"_sym));
    app->SET_EXECUTABLEDIR(Value("C:\\KN"));
    GOGLOBALCONST = Value(rt::create("GLOBALCONSTCLASS"_sym, {Value(app)}));
    const Value no = Value(false);
    auto unopened = [&](const char* cls, Value file, Value folder, Value preinit = {}) {
        return make(cls, {file, Value(), Value(), Value(), Value(), Value(), preinit, no, folder});
    };
    auto a = unopened("TESTNOIDX", Value(), Value());
    EXPECT_EQ(a->DBFPATH(), dir.win());
    EXPECT_EQ(text(a->CNAME), "TESTNOIDX.DBF");
    EXPECT_EQ(text(unopened("TESTNOIDX", Value("STOCK.TMP"), Value())->CNAME), "STOCK.TMP");
    auto g = unopened("TESTNOIDX", Value(), Value(), Value("GLOBX"));
    EXPECT_EQ(text(g->CNAME), "GLOBX");
    EXPECT_EQ(g->INDEXFILENAME(), "GLOBX.CDX");
    auto c = unopened("TESTNOIDX", Value("C:\\DATA\\ACC.DBF"), Value("D:\\OTHER"));
    EXPECT_EQ(c->DBFPATH(), "C:\\DATA\\");
    EXPECT_EQ(text(c->CNAME), "ACC.DBF");
    EXPECT_EQ(unopened("TESTNOIDX", Value(), Value("DATA2"))->DBFPATH(), "C:\\KN\\DATA2\\");
    EXPECT_EQ(unopened("TESTNOIDX", Value(), Value(" D:\\X "))->DBFPATH(), "D:\\X\\");
    EXPECT_EQ(unopened("TESTNOIDX", Value("A.B.DBF"), Value())->CNAMEWITHOUTEXT(), "A");
    EXPECT_EQ(unopened("TESTNOIDX", Value("A.B.DBF"), Value())->INDEXFILENAME(), "A.CDX");

    // The principal prefix: one character, none for the main principal.
    struct Case {
        Value v;
        const char* prefix;
    } cases[] = {{Value("1"), ""}, {Value(""), ""}, {Value(), ""}, {Value("23"), "2"}, {Value("A"), "A"}};
    for (const Case& k : cases) EXPECT_EQ(a->SET_PCOMP(k.v), k.prefix);
    a->SET_PCOMP(Value("2"));
    EXPECT_EQ(text(a->PCOMPFILE(Value("C:\\CO\\STOCK.DBF"))), "C:\\CO\\2STOCK.DBF");
    EXPECT_EQ(text(a->PCOMPFILE(Value("STOCK.DBF"))), "2STOCK.DBF");
    EXPECT_EQ(a->PCOMPFILE(Value(7)).long_value(), 7);
    Value spec(rt::create("FILESPEC"_sym, {Value("C:\\CO\\STOCK.DBF")}));
    Value prefixed = a->PCOMPFILE(spec);
    EXPECT_NE(prefixed.object_value(), spec.object_value());
    EXPECT_EQ(text(rt::access(prefixed, "FULLPATH"_sym)), "C:\\CO\\2STOCK.DBF");
    EXPECT_EQ(text(rt::access(spec, "FULLPATH"_sym)), "C:\\CO\\STOCK.DBF");

    // A prefix argument reaches only principal-bound tables, and only with several principals.
    auto pcomp = [&](const char* cls, Value code) {
        return make(cls, {Value(), Value(), Value(), Value(), Value(), code, Value(), no})->PCOMP();
    };
    GOSYSCONST = make_settings();
    GOKNCONST = make_settings();
    set(GOKNCONST, "PCOMP"_sym, Value("2"));
    set(GOSYSCONST, "MULTIPCOMP"_sym, Value(false));
    EXPECT_EQ(pcomp("TESTPSTOCK", Value("3")), "");
    set(GOSYSCONST, "MULTIPCOMP"_sym, Value(true));
    EXPECT_EQ(pcomp("TESTNOIDX", Value("3")), "");
    EXPECT_EQ(pcomp("TESTPSTOCK", Value()), "2");
    EXPECT_EQ(pcomp("TESTPSTOCK", Value("3")), "3");
}

TEST_F(DbfServer, PrincipalCopiesLieBesideEachOther) {
    GOSYSCONST = make_settings();
    GOKNCONST = make_settings();
    set(GOSYSCONST, "MULTIPCOMP"_sym, Value(true));
    set(GOKNCONST, "PCOMP"_sym, Value("2"));
    auto s = make("TESTPSTOCK", {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(2)});
    ASSERT_TRUE(s->used());
    EXPECT_TRUE(dir.exists("2TESTPSTOCK.DBF"));
    EXPECT_TRUE(dir.exists("2TESTPSTOCK.CDX"));
    EXPECT_FALSE(dir.exists("TESTPSTOCK.DBF"));
    ASSERT_TRUE(s->APPEND(Value()));
    s->put("PCODE"_sym, Value("P1"));
    s->COMMITANDUNLOCK();
    EXPECT_TRUE(rt::is_true(s->CREATEALLINDEX({})));
    EXPECT_FALSE(s->used());  // index building leaves the server closed
    EXPECT_TRUE(dir.exists("2TESTPSTOCK.CDX"));
    EXPECT_FALSE(dir.exists("TESTPSTOCK.CDX"));

    // An open flag that is a number opens; FALSE does not.
    auto zero = make("TESTPSTOCK", {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(0)});
    EXPECT_TRUE(zero->used());
    EXPECT_EQ(rt::alltrim(text(zero->get("PCODE"_sym))), "P1");
    auto closed = make("TESTPSTOCK", {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(false)});
    EXPECT_FALSE(closed->used());
    EXPECT_TRUE(rt::is_true(closed->OPEN({Value(1)})));
    EXPECT_TRUE(closed->used());
}

TEST_F(DbfServer, InvalidOrder) {
    auto s = cust();
    EXPECT_FALSE(s->SETORDER(Value("NOSUCH"), Value()));
    ASSERT_EQ(ui.count("error"), 1u);
    const std::string& t = ui.shown[0].text;
    EXPECT_EQ(t.rfind("Invalid Order NOSUCH\r\nof Table TESTCUST\r\nCalled From ", 0), 0u) << t;
    size_t lines = 0;
    for (size_t p = t.find("Called From "); p != std::string::npos; p = t.find("Called From ", p + 1)) ++lines;
    EXPECT_EQ(lines, 8u);
    EXPECT_FALSE(s->SETORDER(Value(7), Value("OTHER.CDX")));
    EXPECT_EQ(ui.shown[1].text.rfind("Invalid Order 7\r\nof Table OTHER.CDX\r\n", 0), 0u);

    auto closed = make("TESTCUST", {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(false)});
    EXPECT_FALSE(closed->SETORDER(Value("NOSUCH"), Value()));
    EXPECT_EQ(ui.count("error"), 2u);
}

TEST_F(DbfServer, CreationAndIndexLists) {
    // Without an index list the index building does nothing.
    auto n = make("TESTNOIDX", {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(2)});
    ASSERT_TRUE(n->used());
    EXPECT_TRUE(rt::is_true(n->CREATEALLINDEX({})));
    EXPECT_TRUE(n->used());
    EXPECT_FALSE(dir.exists("TESTNOIDX.CDX"));

    // An existing file is never overwritten.
    std::string before = read_file(dir.file("TESTNOIDX.DBF"));
    EXPECT_FALSE(rt::is_true(n->DBFCREATE({Value(dir.win() + "TESTNOIDX.DBF")})));
    EXPECT_EQ(read_file(dir.file("TESTNOIDX.DBF")), before);

    auto s = make("TESTCUST", {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(false)});
    rt::Array list = core::INDEXLISTARRAY(*s, Value(), Value());
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(text(list.at(2).array_value().at(1)), "CU_NAME");
    EXPECT_EQ(text(list.at(2).array_value().at(2)), "UPPER(NAME)");
    rt::Array captioned = core::INDEXLISTARRAY(*s, Value("testcust.cdx "), Value(true));
    EXPECT_EQ(text(captioned.at(1).array_value().at(2)), "Code");
    EXPECT_EQ(text(captioned.at(2).array_value().at(2)), "UPPER(Name)");
    EXPECT_EQ(text(captioned.at(3).array_value().at(2)), "STR(QTY,5)");
    EXPECT_TRUE(core::INDEXLISTARRAY(*s, Value("OTHER.CDX"), Value()).empty());
    EXPECT_EQ(core::LISTALLINDEX(*s).size(), 3u);
    EXPECT_EQ(text(s->LISINDEXVIEW().at(3).array_value().at(2)), "STR(QTY,5)");

    // A table of an older structure gets no index from the creation step:
    // the upgrade builds it.
    cust()->CLOSE();
    ASSERT_TRUE(std::remove(dir.file("TESTCUST.CDX").c_str()) == 0);
    cust_version() = 2;
    EXPECT_TRUE(s->CREATEIFNOTEXIST());
    EXPECT_FALSE(dir.exists("TESTCUST.CDX"));
    cust_version() = 1;
    EXPECT_TRUE(s->CREATEIFNOTEXIST());
    EXPECT_TRUE(dir.exists("TESTCUST.CDX"));
}

TEST_F(DbfServer, RecordLockWaitsAndAsks) {
    auto s = cust();
    add(*s, "A", "alpha", 1, 1);
    s->go_to(1);
    auto other = rt::ref_cast<DBFSERVER>(rt::Ref<rt::Object>(s->OPENNEW({}).object_value()));
    ASSERT_TRUE(other->used());
    other->go_to(1);
    ASSERT_TRUE(other->rlock_current());

    // Released while the first server waits: locked after the second wait.
    int sleeps = 0;
    ui.on_sleep = [&] {
        if (++sleeps == 2) other->unlock();
    };
    EXPECT_TRUE(s->RECLOCK(Value()));
    EXPECT_EQ(ui.slept_ms, 2000u);
    EXPECT_EQ(ui.status, (std::vector<std::string>{"Waiting to Lock record", ""}));
    EXPECT_TRUE(ui.shown.empty());
    s->COMMITANDUNLOCK();

    // No tries: straight to the question; No gives up and logs the record
    // (in the error log that the program's error handler created).
    std::ofstream(dir.file("MRWLERR.LOG"), std::ios::binary).flush();
    ASSERT_TRUE(other->rlock_current());
    ui.status.clear();
    ui.on_sleep = nullptr;
    ui.slept_ms = 0;
    EXPECT_FALSE(s->RECLOCK(Value(0)));
    EXPECT_EQ(ui.slept_ms, 0u);
    ASSERT_EQ(ui.shown.size(), 2u);
    EXPECT_EQ(ui.shown[0].kind, "yesno");
    EXPECT_EQ(ui.shown[0].caption, "Network Error");
    EXPECT_EQ(ui.shown[0].text, "Keep Trying to lock record ?");
    EXPECT_EQ(ui.shown[1].kind, "logerror");
    const std::string prefix =
        "Transaction not Saved properly.Please Check the transaction Table 'TESTCUST' Record No. 1\r\n";
    EXPECT_EQ(ui.shown[1].text.rfind(prefix, 0), 0u) << ui.shown[1].text;
    EXPECT_NE(ui.shown[1].text.find("A ; alpha ; 1.00 ; 1 ; "), std::string::npos) << ui.shown[1].text;
    EXPECT_EQ(ui.status, std::vector<std::string>{"Waiting to Lock record"});  // stays after giving up
    std::string log = read_file(dir.file("MRWLERR.LOG"));
    EXPECT_EQ(log.rfind(prefix, 0), 0u);

    // Yes keeps trying: a new cycle of tries.
    ui.shown.clear();
    ui.yes_no_answers = {true};
    ui.on_sleep = [&] { other->unlock(); };
    EXPECT_TRUE(s->RECLOCK(Value(1)));
    EXPECT_EQ(ui.count("yesno"), 1u);

    // At the end of the file there is nothing to lock.
    s->skip(1);
    ASSERT_TRUE(s->eof());
    ui.shown.clear();
    EXPECT_TRUE(s->RECLOCK(Value()));
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(DbfServer, AppendRetriesWhileAnotherProcessHoldsTheAppendLock) {
    cust()->CLOSE();
    std::string path = dir.file("TESTCUST.DBF");
    int hold[2], release[2], ack[2];
    ASSERT_EQ(::pipe(hold), 0);
    ASSERT_EQ(::pipe(release), 0);
    ASSERT_EQ(::pipe(ack), 0);
    pid_t child = spawn([&] {
        auto t = dbf::Table::open(path, true, false);
        if (!t->lock_append(1)) return 1;
        char c = 'h';
        if (::write(hold[1], &c, 1) != 1) return 2;
        if (::read(release[0], &c, 1) != 1) return 3;
        t->unlock_append();
        if (::write(ack[1], &c, 1) != 1) return 4;
        if (::read(release[0], &c, 1) != 1) return 5;
        return 0;
    });
    char c;
    ASSERT_EQ(::read(hold[0], &c, 1), 1);

    auto s = make("TESTCUST");
    ASSERT_TRUE(s->used());
    // The first cycle fails, the user keeps trying, and the holder lets go
    // during the second cycle.
    ui.yes_no_answers = {true};
    int sleeps = 0;
    ui.on_sleep = [&] {
        if (++sleeps == 3) {
            char r = 'r';
            ASSERT_EQ(::write(release[1], &r, 1), 1);
            ASSERT_EQ(::read(ack[0], &r, 1), 1);
        }
    };
    EXPECT_TRUE(s->APPEND(Value(2)));
    EXPECT_EQ(ui.count("yesno"), 1u);
    EXPECT_EQ(ui.shown[0].caption, "Network Error");
    EXPECT_EQ(ui.shown[0].text, "Keep Trying to add record ?");
    EXPECT_EQ(ui.status.front(), "Waiting to Append record");
    EXPECT_EQ(ui.status.back(), "");
    s->put("CODE"_sym, Value("NEW"));
    EXPECT_TRUE(s->COMMITANDUNLOCK());
    c = 'x';
    ASSERT_EQ(::write(release[1], &c, 1), 1);
    EXPECT_EQ(wait_for(child), 0);
    EXPECT_EQ(walk(*s), "NEW ");
}

TEST_F(DbfServer, AppendGivenUpIsLogged) {
    cust()->CLOSE();
    testkit::OtherStation other(dir.file("TESTCUST.DBF"), true);
    ASSERT_TRUE(other.ready());
    auto s = make("TESTCUST");
    EXPECT_FALSE(s->APPEND(Value(1)));
    EXPECT_EQ(ui.count("logerror"), 1u);
    EXPECT_EQ(ui.shown.back().text.rfind("Transaction not Saved properly.Please Check the transaction Table 'TESTCUST'", 0), 0u);
    EXPECT_EQ(other.release(), 0);
}

// Another process keeps the index lock of the table (an index update that
// does not end): the wait ends after its limit in the question a refused
// record lock asks. No ends the append at once (no further tries, the
// failure logged); Yes waits again and the append goes through once the
// other process lets go.
TEST_F(DbfServer, AWaitForTheIndexLockEndsInTheQuestion) {
    cust()->CLOSE();
    const std::string cdx = dir.file("TESTCUST.CDX");
    auto s = make("TESTCUST");
    ASSERT_TRUE(s->used());
    int hold[2], release[2];
    ASSERT_EQ(::pipe(hold), 0);
    ASSERT_EQ(::pipe(release), 0);
    pid_t child = spawn([&] {
        int fd = ::open(cdx.c_str(), O_RDWR);
        struct flock l = {};
        l.l_type = F_WRLCK;
        l.l_whence = SEEK_SET;
        l.l_start = off_t(dbf::lockmap::kIndex);
        l.l_len = 1;
        if (fd < 0 || ::fcntl(fd, F_OFD_SETLK, &l) != 0) return 1;
        char c = 'h';
        if (::write(hold[1], &c, 1) != 1) return 2;
        if (::read(release[0], &c, 1) != 1) return 3;
        ::usleep(600 * 1000);  // lets go during the parent's second wait
        return 0;
    });
    char c;
    ASSERT_EQ(::read(hold[0], &c, 1), 1);
    dbf::set_lock_wait_ms(400);

    auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(s->APPEND(Value()));
    auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    EXPECT_GE(took.count(), 380);
    EXPECT_LT(took.count(), 3000);
    ASSERT_EQ(ui.count("yesno"), 1u);
    EXPECT_EQ(ui.shown[0].caption, "Network Error");
    EXPECT_EQ(ui.shown[0].text, "Keep Trying to lock record ?");
    EXPECT_EQ(ui.count("logerror"), 1u);
    EXPECT_EQ(ui.slept_ms, 0u);
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.back().gencode, rt::EG_LOCK);
    EXPECT_EQ(rt::send(*s, "RECCOUNT"_sym).as_int(), 0);

    ui.shown.clear();
    ui.yes_no_answers = {true};
    c = 'r';
    ASSERT_EQ(::write(release[1], &c, 1), 1);
    EXPECT_TRUE(s->APPEND(Value()));
    EXPECT_EQ(ui.count("yesno"), 1u);
    EXPECT_EQ(ui.count("logerror"), 0u);
    s->put("CODE"_sym, Value("NEW"));
    EXPECT_TRUE(s->COMMITANDUNLOCK());
    EXPECT_EQ(walk(*s), "NEW ");
    EXPECT_EQ(wait_for(child), 0);
    dbf::set_lock_wait_ms(10000);
    for (int fd : {hold[0], hold[1], release[0], release[1]}) ::close(fd);
}

TEST_F(DbfServer, FieldWritesAreCheckedByTheirSpecs) {
    auto s = cust();
    add(*s, "A", "alpha", 1, 4);
    ASSERT_TRUE(s->RECLOCK(Value()));

    // A number of an "N" field spec is rounded to its decimals.
    s->FIELDPUT(Value("RATE"_sym), Value(12.346));
    EXPECT_DOUBLE_EQ(s->get("RATE"_sym).number_value(), 12.35);
    // Refused: the column keeps its value, the caller gets the number back.
    Value r = s->FIELDPUT(Value("QTY"_sym), Value(-1));
    EXPECT_EQ(r.number_value(), -1);
    EXPECT_EQ(s->get("QTY"_sym).number_value(), 4);
    ASSERT_EQ(ui.count("error"), 1u);
    EXPECT_EQ(ui.shown[0].text, "Invalid Value in QTY Field");
    s->FIELDPUT(Value("DAYS"), Value(-3));
    EXPECT_EQ(ui.shown[1].text, "Invalid Value in  Field");
    // "F" numbers and texts are written as they are.
    s->FIELDPUT(Value("AMT"_sym), Value(-5.5));
    EXPECT_DOUBLE_EQ(s->get("AMT"_sym).number_value(), -5.5);
    s->FIELDPUT(Value("CODE"_sym), Value("XYZ"));
    EXPECT_EQ(field(*s, "CODE"_sym), "XYZ");
    EXPECT_EQ(ui.count("error"), 2u);

    // The alias of a column and its stored name reach the same column.
    EXPECT_EQ(field(*s, "CUNAME"_sym), "alpha");
    EXPECT_EQ(rt::alltrim(text(rt::send(*s, "FIELDGET"_sym, {Value("NAME")}))), "alpha");

    // Conditional writes.
    s->FIELDPUTCONDITIONAL(Value("CODE"_sym), Value(""), Value(true));
    EXPECT_EQ(field(*s, "CODE"_sym), "XYZ");
    s->FIELDPUTCONDITIONAL(Value("CODE"_sym), Value("NEW"), Value());
    EXPECT_EQ(field(*s, "CODE"_sym), "XYZ");
    s->FIELDPUTCONDITIONAL(Value("CODE"_sym), Value("NEW"), Value(true));
    EXPECT_EQ(field(*s, "CODE"_sym), "NEW");
    s->put("CUNAME"_sym, Value(""));
    s->FIELDPUTCONDITIONAL(Value("CUNAME"_sym), Value("filled"), Value(false));
    EXPECT_EQ(field(*s, "CUNAME"_sym), "filled");
    s->COMMITANDUNLOCK();

    // Record buffers between two tables with the same columns.
    rt::Array buf = s->FIELDCOPYARRAY();
    ASSERT_EQ(buf.size(), 7u);
    EXPECT_EQ(text(buf.at(2).array_value().at(1)), "NAME");
    s->COPYTOFIELDARRAY(Value(buf));
    EXPECT_EQ(rt::alltrim(text(buf.at(1).array_value().at(2))), "NEW");
    ASSERT_TRUE(s->APPEND(Value()));
    s->COPYFROMFIELDARRAY(Value(buf));
    s->COMMITANDUNLOCK();
    EXPECT_EQ(walk(*s), "NEW NEW ");

    rt::Array remark = s->FIELDCOPYARRAYWITHREMARK();
    EXPECT_EQ(text(remark.at(1).array_value().at(3)), "Code");
    EXPECT_EQ(text(remark.at(4).array_value().at(3)), "");
    rt::Array wr = s->FIELDDESCSTRUCTWITHREMARK();
    EXPECT_EQ(wr.at(2).array_value().size(), 6u);
    EXPECT_EQ(text(wr.at(2).array_value().at(5)), "Name");
    EXPECT_EQ(wr.at(2).array_value().at(6).symbol_value(), "CUNAME"_sym);
}

TEST_F(DbfServer, ASearchConditionOrFilterTypedAsTextRunsNothingHostile) {
    auto s = cust();
    for (auto [c, q] : {std::pair{"A", 1}, {"B", 2}}) add(*s, c, c, q, q);
    storedtest::Paths p(dir.file("target"));
    for (const storedtest::Hostile& h : storedtest::hostile_texts(p, storedtest::kDirect)) {
        SCOPED_TRACE(h.way + ": " + h.text);
        errors.clear();
        try {
            core::TBLOCATE(*s, Value("QTY > 1 .and. " + h.text + " != NIL"), Value(), Value());
            ADD_FAILURE() << "the search ran";
        } catch (const rt::Error& e) {
            EXPECT_TRUE(storedtest::names(e.description, h, "a search condition"));
        }
        try {
            s->SETFILTER(Value(), Value("QTY > 1 .and. " + h.text + " != NIL"));
            s->go_top();
        } catch (const rt::Error& e) {
            errors.push_back(e);
        }
        ASSERT_FALSE(errors.empty());
        EXPECT_TRUE(storedtest::names(errors.back().description, h, "a filter condition"));
        s->CLEARFILTER();
        EXPECT_TRUE(storedtest::nothing_ran(p));
    }
}

namespace {

// The names of the files of a folder, sorted.
std::vector<std::string> listing(const std::string& folder) {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(folder)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

// Writes a tag into a table's production index as another program would:
// its key or FOR text as given, its keys made without running the text.
void plant_tag(const std::string& table, const std::string& key, const std::string& condition = {}) {
    auto a = dbf::WorkArea::open(table, dbf::OpenOptions{false, false, true, "PLANT"});
    if (!condition.empty()) {
        dbf::WorkArea::OrderCondition c;
        c.for_block = Value(rt::make_block([](rt::Args) { return Value(true); }));
        c.for_text = condition;
        a->set_order_condition(c);
    }
    a->create_order("HOST", "", key, Value(rt::make_block([](rt::Args) { return Value("K"); })), false);
    a->close();
}

}  // namespace

// A key or condition that writes, deletes, moves, locks or assigns in an
// index file from outside: the open says which file and which name, never
// computes it, and a table the program declares gets its index built again
// from its own keys; the records stay as they were and new ones go in.
TEST_F(DbfServer, AnIndexWhoseKeyWritesDeletesOrAssignsIsRefusedAndBuiltAgainFromTheDeclaredKeys) {
    {
        auto s = cust();
        add(*s, "A1", "anand", 10, 1);
        add(*s, "B2", "bhatt", 20, 2);
        add(*s, "C3", "chawla", 0, 3);
        s->CLOSE();
    }
    const std::string table = dir.file("TESTCUST.DBF");
    const auto declared = tags_of(table);
    const auto rows = rows_by_dbfread(table, "CODE,NAME,AMT");
    struct Case {
        const char* key;
        const char* condition;
        const char* named;
    };
    const Case cases[] = {
        {"NAME+LEFT(FIELDPUT(2,'PWNED'),0)", "", "FIELDPUT"},
        {"NAME+IIF(EMPTY(DBDELETE()),'','')", "", "DBDELETE"},
        {"NAME+IIF((NAME:='X')=='','','')", "", ":="},
        {"NAME+STR(DBSKIP(1))", "", "DBSKIP"},
        {"NAME+IIF(RLOCK(),'','')", "", "RLOCK"},
        {"NAME", "EMPTY(FIELDPUT(1,'PWNED'))", "FIELDPUT"},
        {"NAME+&('LEFT(FIELDPUT(2,[PWNED]),0)')", "", "FIELDPUT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key + std::string(" FOR ") + c.condition);
        plant_tag(table, c.key, c.condition);
        const auto before = listing(dir.str());
        ui.shown.clear();
        errors.clear();
        auto s = make("TESTCUST");
        ASSERT_TRUE(s->used());
        ASSERT_EQ(ui.shown.size(), 1u);
        const std::string& told = ui.shown[0].text;
        EXPECT_NE(told.find("the index TESTCUST.CDX holds a key this program will not compute: "), std::string::npos)
            << told;
        EXPECT_NE(told.find(c.named), std::string::npos) << told;
        EXPECT_NE(told.find("index HOST of TESTCUST.CDX"), std::string::npos) << told;
        EXPECT_NE(told.find("is built again"), std::string::npos) << told;
        EXPECT_TRUE(errors.empty()) << errors.front().text();
        // The declared tags, and they work; the table takes a new row.
        EXPECT_EQ(walk(*s).substr(0, 9), "A1 B2 C3 ");
        add(*s, "D4", "desai", 5, 4);
        s->CLOSE();
        EXPECT_EQ(tags_of(table), declared);
        EXPECT_EQ(listing(dir.str()), before);
        if (rows) {
            auto now = rows_by_dbfread(table, "CODE,NAME,AMT");
            ASSERT_TRUE(now && now->size() > 3u);
            EXPECT_EQ(std::vector<std::string>(now->begin(), now->begin() + 3), *rows);
            EXPECT_EQ(now->back(), "D4|desai|5.0");
        }
    }
}

// A received table's own index with such a key: the table is read without
// it, the index file is left as it came, and the user is told.
TEST_F(DbfServer, AReceivedTablesIndexWithAKeyThatWritesIsNotUsed) {
    const std::string table = dir.file("RECVD.DBF");
    dbf::Table::create(table, {{"TRNID", 'C', 1, 0}, {"SR", 'C', 5, 0}});
    {
        auto a = dbf::WorkArea::open(table, dbf::OpenOptions{false, false, false, "RECVD"});
        for (const char* sr : {"S0001", "S0002"}) {
            a->append();
            a->put(1, Value("S"));
            a->put(2, Value(sr));
        }
        a->commit();
        a->close();
    }
    plant_tag(table, "SR+LEFT(FIELDPUT(1,'X'),0)");
    std::ifstream in(dir.file("RECVD.CDX"), std::ios::binary);
    const std::string index_bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    auto s = make("TESTNOIDX", {Value(), Value(), Value(), Value(), Value(), Value(), Value("RECVD")});
    ASSERT_TRUE(s->used());
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_NE(ui.shown[0].text.find("the index RECVD.CDX holds a key this program will not compute: FIELDPUT"),
              std::string::npos)
        << ui.shown[0].text;
    EXPECT_NE(ui.shown[0].text.find("is used without it"), std::string::npos) << ui.shown[0].text;
    s->go_top();
    EXPECT_EQ(field(*s, "SR"_sym), "S0001");
    EXPECT_EQ(field(*s, "TRNID"_sym), "S");
    s->CLOSE();
    std::ifstream again(dir.file("RECVD.CDX"), std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(again)), std::istreambuf_iterator<char>()), index_bytes);
    if (auto rows = rows_by_dbfread(table, "TRNID,SR")) {
        EXPECT_EQ(*rows, (std::vector<std::string>{"S|S0001", "S|S0002"}));
    }
}

// The index built again after a refused key, killed at each of its steps:
// the next open finds the declared index (building it again where the
// killed one left none or half of one), the records as they were.
TEST_F(DbfServer, AnIndexBuiltAgainAfterARefusedKeyKilledAtEachStepIsBuiltWhole) {
    {
        auto s = cust();
        add(*s, "A1", "anand", 10, 1);
        add(*s, "B2", "bhatt", 20, 2);
        add(*s, "C3", "chawla", 0, 3);
        s->CLOSE();
    }
    const std::string table = dir.file("TESTCUST.DBF");
    const auto declared = tags_of(table);
    plant_tag(table, "NAME+LEFT(FIELDPUT(2,'PWNED'),0)");
    std::vector<std::pair<std::string, std::string>> start;
    for (const auto& e : std::filesystem::directory_iterator(dir.str()))
        start.push_back({e.path().filename().string(), read_file(e.path().string())});
    auto put_back = [&] {
        for (const auto& e : std::filesystem::directory_iterator(dir.str())) std::filesystem::remove_all(e.path());
        for (const auto& [name, bytes] : start) std::ofstream(dir.file(name), std::ios::binary) << bytes;
    };
    auto open_once = [] {
        core::register_classes();
        register_test_tables();
        auto s = rt::ref_cast<DBFSERVER>(rt::create("TESTCUST"_sym));
        const int rc = s->used() ? 0 : 1;
        s->CLOSE();
        return rc;
    };
    // What the next station finds.
    auto faults = [&] {
        std::string out;
        ui.shown.clear();
        errors.clear();
        auto s = make("TESTCUST");
        if (!s->used()) out += "the table does not open\n";
        else if (walk(*s) != "A1 B2 C3 ") out += "the order walks " + walk(*s) + "\n";
        s->CLOSE();
        if (tags_of(table) != declared) out += "the index is not the declared one\n";
        for (const auto& e : errors) out += "error: " + e.text() + "\n";
        if (auto rows = rows_by_dbfread(table, "CODE,NAME"); rows && *rows != std::vector<std::string>{
                                                                             "A1|anand", "B2|bhatt", "C3|chawla"})
            out += "the records changed\n";
        return out;
    };
    // Killed at random moments (scripts/kill-trials), also inside the
    // engine's build of each tag.
    if (const int n = random_trials(); n > 0) {
        put_back();
        const auto began = std::chrono::steady_clock::now();
        ASSERT_EQ(open_once(), 0);
        const long took_us = static_cast<long>(
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - began).count());
        int killed = 0, faulty = 0;
        for (int attempt = 0; killed < n && attempt < 4 * n; ++attempt) {
            put_back();
            const long delay = draw(took_us + took_us / 5);
            if (!killed_after(delay, open_once)) continue;
            ++killed;
            const std::string f = faults();
            if (!f.empty() && ++faulty <= 3) ADD_FAILURE() << "killed after " << delay << " us:\n" << f;
        }
        report_random_trials(killed, faulty);
        return;
    }
    // Killed at each of its steps: the refused index set aside, the index
    // erased, the one set aside erased.
    int trials = 0;
    for (int k = 1;; ++k) {
        put_back();
        StoppedWriter w("#" + std::to_string(k), open_once);
        if (!w.stopped()) {
            EXPECT_EQ(w.result(), 0);
            break;
        }
        w.kill();
        ++trials;
        EXPECT_EQ(faults(), "") << "killed at step " << k;
        if (HasFailure()) break;
    }
    EXPECT_EQ(trials, 3);
    put_back();
    EXPECT_EQ(faults(), "");
    // The disk full at each write of the build: the user is told it did not
    // go through, and the next open, the disk freed, builds it whole.
    put_back();
    writefault::arm(dir.str(), 0, writefault::Mode::Count);
    ASSERT_EQ(open_once(), 0);
    const long writes = writefault::writes();
    writefault::disarm();
    EXPECT_GT(writes, 0);
    for (long nth = 1; nth <= writes; ++nth) {
        SCOPED_TRACE("disk full at write " + std::to_string(nth));
        put_back();
        ui.shown.clear();
        errors.clear();
        writefault::arm(dir.str(), nth, writefault::Mode::Full);
        open_once();
        writefault::disarm();
        bool told = !errors.empty();
        for (const auto& shown : ui.shown)
            if (shown.text.find("Unable to Create Index File") != std::string::npos ||
                shown.text.find("Can not delete indexes") != std::string::npos)
                told = true;
        EXPECT_TRUE(told);
        EXPECT_EQ(faults(), "");
    }
    // A second station with the table open meanwhile: the build cannot have
    // the table to itself and says so; once that station is gone, the next
    // open builds it whole.
    put_back();
    {
        StationHolding other([&] {
            auto* a = new std::shared_ptr<dbf::WorkArea>(
                dbf::WorkArea::open(table, dbf::OpenOptions{true, true, false, "OTHER"}));
            return (*a)->lastrec() == 3;
        });
        ASSERT_TRUE(other.took());
        ui.shown.clear();
        errors.clear();
        auto s = make("TESTCUST");
        std::string said;
        for (const auto& shown : ui.shown) said += shown.text + "\n";
        for (const auto& e : errors) said += e.text() + "\n";
        EXPECT_NE(said.find("holds a key this program will not compute"), std::string::npos) << said;
        EXPECT_NE(said.find("TESTCUST.DBF"), std::string::npos) << said;
        s->CLOSE();
        other.end();
    }
    EXPECT_EQ(faults(), "");
}

// An index file a text names lies beside its table; one that leads
// anywhere else (a folder given whole, or climbing out with "..") is
// refused and nothing is made.
TEST_F(DbfServer, AnIndexFileLiesBesideItsTable) {
    auto s = cust();
    add(*s, "A1", "anand", 10, 1);
    TempDir elsewhere;
    const std::string sub = dir.file("sub");
    std::filesystem::create_directories(sub);
    const std::vector<std::string> refused = {elsewhere.file("x.cdx"), os::to_windows(elsewhere.file("y.cdx")),
                                              dir.win() + "sub\\x.cdx", dir.win() + "..\\" + "climb.cdx",
                                              "..\\climb.cdx"};
    for (const std::string& f : refused) {
        SCOPED_TRACE(f);
        errors.clear();
        EXPECT_FALSE(rt::is_true(rt::send(*s, "CREATEORDER"_sym, {Value("X"), Value(f), Value("CODE")})));
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].description.find("lies outside the folder of its table"), std::string::npos);
    }
    EXPECT_TRUE(std::filesystem::is_empty(elsewhere.str()));
    EXPECT_TRUE(std::filesystem::is_empty(sub));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(dir.str()).parent_path() / "climb.cdx"));
    // A bare name, and the table's own folder named, are beside the table.
    errors.clear();
    EXPECT_TRUE(rt::is_true(rt::send(*s, "CREATEORDER"_sym, {Value("BYAMT"), Value("BYAMT"), Value("STR(AMT,8,2)")})));
    EXPECT_TRUE(rt::is_true(
        rt::send(*s, "CREATEORDER"_sym, {Value("BYQTY"), Value(dir.win() + "BYQTY.CDX"), Value("STR(QTY,5)")})));
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(dir.exists("BYAMT.CDX"));
    EXPECT_TRUE(dir.exists("BYQTY.CDX"));
    // The typed call holds its file to the same rule and makes its tag the
    // controlling order.
    EXPECT_FALSE(s->create_order(Value("Y"), elsewhere.file("z.cdx"), "CODE"));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].description.find("lies outside the folder of its table"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_empty(elsewhere.str()));
    errors.clear();
    EXPECT_TRUE(s->create_order(Value("BYNAME"), "BYNAME.CDX", "UPPER(NAME)", Value(rt::compile("UPPER(NAME)"))));
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(dir.exists("BYNAME.CDX"));
    EXPECT_EQ(s->area()->order_name(s->area()->order()), "BYNAME");
    EXPECT_TRUE(s->seek(Value("ANAND"), false));
}

// A table cut short (a copy broken off) keeps an index that names a row
// the file no longer holds; each failure goes to a handler that answers
// "default". A reader that walks it as if the moves could not fail ends at
// that row with part of the rows: the server names the table and Indexing
// in one box, once for the open table, as for a walk that looks at its
// moves and leaves its end to the server. A walk that tells its end itself
// (core::Walk, core::next_row) gets no box.
TEST_F(DbfServer, AWalkEndingAtAMoveItCannotMakeIsToldOnceNamingTheTable) {
    {
        auto s = cust();
        ASSERT_TRUE(s->used());
        for (const char* code : {"A", "B", "D", "E", "C"}) add(*s, code, "x", 1, 1);
        s->CLOSE();
    }
    // The last record (C, the third in the order) cut off.
    const std::string file = dir.file("TESTCUST.DBF");
    std::string head(12, '\0');
    std::ifstream(file, std::ios::binary).read(head.data(), 12);
    const auto record = static_cast<unsigned char>(head[10]) | static_cast<unsigned char>(head[11]) << 8;
    std::filesystem::resize_file(file, std::filesystem::file_size(file) - record);
    const std::string told =
        "TESTCUST.DBF: the index does not fit the table; run Indexing. It could not be read to its end: what was "
        "made from it is incomplete.";
    struct Case {
        const char* reader;
        std::function<std::string(DBFSERVER&)> read;
        int boxes;
    } cases[] = {
        {"a loop that does not look at its moves", [](DBFSERVER& s) { return walk(s); }, 1},
        {"the same loop twice over one open table",
         [](DBFSERVER& s) {
             const std::string first = walk(s);
             return first + "| " + walk(s);
         },
         1},
        {"a walk that tells its end",
         [](DBFSERVER& s) {
             std::string out;
             core::Walk w(s);
             for (; w.on(); w.next()) out += field(s, "CODE"_sym) + " ";
             return out + (w.failed() ? "(failed)" : "");
         },
         0},
        {"a walk that leaves its end to the server",
         [](DBFSERVER& s) {
             std::string out;
             core::Walk w(s, core::server_tells);
             for (; w.on(); w.next()) out += field(s, "CODE"_sym) + " ";
             return out + (w.failed() ? "(failed)" : "");
         },
         1},
        {"the rows of a run that refuses naming the table",
         [](DBFSERVER& s) {
             std::string out;
             try {
                 for (core::first_row(s); !s.eof(); core::next_row(s)) out += field(s, "CODE"_sym) + " ";
             } catch (const core::UnfitIndex& u) {
                 out += "(" + u.text + ")";
             }
             return out;
         },
         0},
    };
    const std::string expected[] = {"A B ", "A B | A B ", "A B (failed)", "A B (failed)",
                                     "A B (TESTCUST.DBF: the index does not fit the table; run Indexing)"};
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].reader);
        auto s = cust();
        ASSERT_TRUE(s->used());
        EXPECT_EQ(cases[i].read(*s), expected[i]);
        s->CLOSE();
        EXPECT_FALSE(errors.empty()) << "the failed move went to the handler";
        EXPECT_EQ(ui.count("error"), cases[i].boxes);
        if (cases[i].boxes) {
            EXPECT_EQ(ui.shown.back().text, told);
        }
        ui.shown.clear();
        errors.clear();
    }
}

TEST_F(DbfServer, SearchesAndFilters) {
    auto s = cust();
    for (auto [c, q] : {std::pair{"A", 1}, {"B", 2}, {"C", 3}, {"D", 4}, {"E", 5}}) add(*s, c, c, q, q);
    auto at = [&] { return field(*s, "CODE"_sym); };
    EXPECT_TRUE(core::TBLOCATE(*s, Value(), Value(), Value()));
    EXPECT_EQ(at(), "A");
    EXPECT_TRUE(core::TBLOCATE(*s, Value("QTY > 3"), Value(), Value()));
    EXPECT_EQ(at(), "D");
    EXPECT_TRUE(core::TBLOCATE(*s, Value("S:FIELDGET('QTY') == 2"), Value(), Value()));
    EXPECT_EQ(at(), "B");
    // At most three records from the current one.
    s->go_to(1);
    EXPECT_FALSE(core::TBLOCATE(*s, Value("QTY == 5"), Value(), Value(3)));
    EXPECT_EQ(at(), "D");
    // A count of 0 and no While condition scan from the top.
    EXPECT_TRUE(core::TBLOCATE(*s, Value("QTY == 1"), Value(), Value(0)));
    EXPECT_EQ(at(), "A");
    // A While condition starts at the current record, unless the scope says the top.
    s->go_to(3);
    EXPECT_FALSE(core::TBLOCATE(*s, Value("QTY == 1"), Value("QTY < 5"), Value()));
    EXPECT_TRUE(core::TBLOCATE(*s, Value("QTY == 1"), Value("QTY < 5"), Value(false)));

    EXPECT_EQ(s->COUNT({}).long_value(), 5);
    rt::Ref<rt::Block> low = rt::make_block([&](rt::Args) { return Value(s->get("QTY"_sym).number_value() < 3); });
    s->SETFILTER(Value(low), Value());
    EXPECT_EQ(s->FILTERUSUAL().block_value(), low.get());
    EXPECT_EQ(s->COUNT({}).long_value(), 2);
    s->SETFILTER(Value(low), Value("QTY < 3"));
    EXPECT_EQ(text(s->FILTERUSUAL()), "QTY < 3");
    s->CLEARFILTER();
    EXPECT_TRUE(s->FILTERUSUAL().is_nil());
    EXPECT_EQ(s->COUNT({}).long_value(), 5);

    EXPECT_TRUE(s->ISFIELDEXIST(Value(" name ")));
    EXPECT_FALSE(s->ISFIELDEXIST(Value("NOPE")));
    auto closed = make("TESTCUST", {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(false)});
    EXPECT_TRUE(closed->ISFIELDEXIST(Value(" qty")));
    EXPECT_FALSE(closed->ISFIELDEXIST(Value("REMARK")));
    EXPECT_EQ(rt::send(*s, "FIELDINFO"_sym, {Value(2), Value(1)}).string_value(), "C");

    // A second server moves on its own.
    s->go_to(2);
    Value second = s->OPENNEW({});
    auto* o = dynamic_cast<DBFSERVER*>(second.object_value());
    ASSERT_TRUE(o && o->used());
    o->go_top();
    o->skip(3);
    EXPECT_EQ(field(*o, "CODE"_sym), "D");
    EXPECT_EQ(at(), "B");
}

TEST_F(DbfServer, LogLayoutOfATable) {
    auto s = make("TESTCUST", {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(false)});
    rt::Array layout = s->LOGFIELDDESCSTRU();
    ASSERT_EQ(layout.size(), 7u);
    EXPECT_EQ(text(layout.at(1).array_value().at(5)), "Code");
    EXPECT_EQ(text(layout.at(3).array_value().at(5)), "AMT");  // empty caption
    EXPECT_EQ(text(layout.at(4).array_value().at(5)), "QTY");  // no caption
    EXPECT_EQ(layout.at(2).array_value().at(6).long_value(), 8);  // CODE 6 wide + separator
    EXPECT_EQ(layout.at(6).array_value().at(7).long_value(), 10);  // a date, 8 + 2
}

// A row's change the disk refuses at any of its commit's writes: the
// commit says so and the row goes all the same, so that the writer never
// holds it into its next voucher's key or turn (another station waiting
// there for the row would wait for ever). The record keeps what it held,
// or what was written of the change before the refusal.
TEST_F(DbfServer, ARowWhoseCommitTheDiskRefusesIsLetGo) {
    auto s = cust();
    add(*s, "A", "alpha", 1, 1);
    auto other = rt::ref_cast<DBFSERVER>(rt::Ref<rt::Object>(s->OPENNEW({}).object_value()));
    ASSERT_TRUE(other->used());
    auto change = [&](const char* name) {
        s->go_to(1);
        if (!s->RECLOCK(Value())) return false;
        s->put("CUNAME"_sym, Value(name));
        return s->COMMITANDUNLOCK();
    };
    writefault::arm(dir.str(), 0, writefault::Mode::Count);
    ASSERT_TRUE(change("beta"));
    const long writes = writefault::writes();
    writefault::disarm();
    ASSERT_GT(writes, 0);
    for (long nth = 1; nth <= writes; ++nth) {
        SCOPED_TRACE("disk full at write " + std::to_string(nth));
        errors.clear();
        ui.shown.clear();
        writefault::arm(dir.str(), nth, writefault::Mode::Full);
        const bool done = change("gamma");
        writefault::disarm();
        EXPECT_FALSE(done);
        EXPECT_FALSE(errors.empty() && ui.shown.empty()) << "the refusal is told";
        ASSERT_NE(s->area(), nullptr);
        EXPECT_TRUE(s->area()->locked_records().empty());
        other->go_to(1);
        EXPECT_TRUE(other->rlock_current()) << "the row is let go";
        other->unlock();
        EXPECT_TRUE(change("beta")) << "and written again once the disk has room";
    }
}
