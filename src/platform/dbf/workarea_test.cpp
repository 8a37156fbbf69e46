#include <gtest/gtest.h>

#include "platform/dbf/bulk.h"
#include "platform/dbf/cdx.h"
#include "platform/dbf/dbf.h"
#include "platform/dbf/table.h"
#include "platform/dbf/test_support.h"
#include "platform/dbf/workarea.h"
#include "platform/runtime/block.h"
#include "platform/runtime/compiler.h"
#include "platform/runtime/date.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/stored.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/text.h"

#include <filesystem>
#include <map>
#include <functional>
#include <thread>

using namespace dbf;
using dbf::test::TempDir;
using rt::Value;

// The file's own names (its helpers, the WorkAreas fixture) are kept to it:
// another test file compiled in the same unit may use namespace rt, whose
// WorkAreas and register_library would clash with them.
namespace dbf_workarea_test {

namespace {


// Opens a table in a new work area of this thread and selects it.
std::shared_ptr<WorkArea> use(const std::string& path, bool shared = true, bool readonly = false,
                              const std::string& alias = {}) {
    OpenOptions o;
    o.shared = shared;
    o.readonly = readonly;
    o.alias = alias;
    auto a = WorkArea::open(path, o);
    int n = Areas::current().add(a);
    Areas::current().select(n);
    return a;
}

std::vector<uint32_t> walk(WorkArea& a, bool backwards = false) {
    std::vector<uint32_t> out;
    if (backwards) {
        for (a.go_bottom(); !a.bof() && !a.eof(); a.skip(-1)) out.push_back(a.recno());
    } else {
        for (a.go_top(); !a.eof(); a.skip(1)) out.push_back(a.recno());
    }
    return out;
}

// A small table: CODE C 4, QTY N 5, DT D.
std::string make_table(const TempDir& dir, const std::string& name, int rows) {
    std::string p = dir.file(name);
    Table::create(p, {{"CODE", 'C', 4, 0}, {"QTY", 'N', 5, 0}, {"DT", 'D', 8, 0}});
    auto a = WorkArea::open(p, OpenOptions{false, false, true, {}});
    for (int i = 1; i <= rows; ++i) {
        a->append();
        a->put(1, Value("C" + std::to_string(i)));
        a->put(2, Value(i * 10));
        a->put(3, Value::date(rt::ymd_to_day(2024, 1, i)));
    }
    a->close();
    return p;
}

struct Fresh : ::testing::Test {
    rt::SettingsScope keep;
    void SetUp() override { dbf::register_library(); }
    void TearDown() override { Areas::current().close_all(); }
};

}  // namespace

using WorkAreas = Fresh;

TEST_F(WorkAreas, NaturalWalksHonourTheDeletedSwitch) {
    TempDir dir;
    dbf::test::copy_fixture(dir, {"types.dbf", "types.fpt"});
    auto a = use(dir.file("TYPES.DBF"), true, true);  // names resolve without regard to case
    rt::settings().deleted_hidden = false;
    EXPECT_EQ(walk(*a).size(), 40u);
    rt::settings().deleted_hidden = true;
    std::vector<uint32_t> fwd = walk(*a), back = walk(*a, true);
    ASSERT_EQ(fwd.size(), 36u);
    for (uint32_t r : {5u, 17u, 29u, 40u}) EXPECT_EQ(std::count(fwd.begin(), fwd.end(), r), 0) << r;
    std::reverse(back.begin(), back.end());
    EXPECT_EQ(fwd, back);
    // The last visible record is 39: skipping on reaches the phantom record.
    a->go_bottom();
    EXPECT_EQ(a->recno(), 39u);
    a->skip(1);
    EXPECT_TRUE(a->eof());
    EXPECT_EQ(a->recno(), 41u);
    // At end of file every field reads empty.
    EXPECT_EQ(std::string(a->get(1).string_value()), std::string(20, ' '));
    EXPECT_EQ(a->get(3).number_value(), 0);
    EXPECT_EQ(a->get(4).decimals(), 2);
    EXPECT_EQ(a->get(7).date_value(), 0);
    EXPECT_FALSE(a->get(8).logical_value());
    EXPECT_EQ(std::string(a->get(9).string_value()), "");
    a->skip(-1);
    EXPECT_EQ(a->recno(), 39u);
    // Before the first: BOF, standing on the first visible record.
    a->go_top();
    a->skip(-1);
    EXPECT_TRUE(a->bof());
    EXPECT_EQ(a->recno(), 1u);
    // GOTO reaches deleted records and the phantom one.
    a->go_to(5);
    EXPECT_TRUE(a->deleted());
    EXPECT_FALSE(a->eof());
    a->go_to(41);
    EXPECT_TRUE(a->eof());
    a->go_to(0);
    EXPECT_TRUE(a->eof());
    // A filter hides records too.
    a->set_filter(Value(rt::make_block([](rt::Args) { return Value(dbf::test::call("FIELDGET", {Value(3)}).number_value() > 50); })), "QTY > 50");
    std::vector<uint32_t> big = walk(*a);
    EXPECT_EQ(big, (std::vector<uint32_t>{4, 11, 12, 13, 20, 31, 32, 33, 34, 39}));
}

TEST_F(WorkAreas, EmptyTableStandsAtEndOfFile) {
    TempDir dir;
    dbf::test::copy_fixture(dir, {"empty.dbf"});
    auto a = use(dir.file("empty.dbf"));
    EXPECT_TRUE(a->eof());
    EXPECT_TRUE(a->bof());
    EXPECT_EQ(a->recno(), 1u);
    a->skip(1);
    EXPECT_TRUE(a->eof());
    a->skip(-1);
    EXPECT_TRUE(a->bof());
    EXPECT_EQ(a->lastrec(), 0u);
}

// Fields found by name are remembered per area: names asked again, names
// of other tables' areas and aliases given (or moved) after a name was
// asked all answer as the table and the aliases stand.
TEST_F(WorkAreas, FieldsByNameFollowTheAliasesGiven) {
    TempDir dir;
    auto a = use(make_table(dir, "names.dbf", 2));
    Table::create(dir.file("other.dbf"), {{"QTY", 'N', 5, 0}, {"CODE", 'C', 4, 0}});
    auto b = use(dir.file("other.dbf"));
    const rt::Symbol code("CODE"), qty("QTY"), dt("DT"), x("XNAME");
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(a->field_pos_sym(code), 1u);
        EXPECT_EQ(a->field_pos_sym(qty), 2u);
        EXPECT_EQ(a->field_pos_sym(dt), 3u);
        EXPECT_EQ(b->field_pos_sym(code), 2u);
        EXPECT_EQ(b->field_pos_sym(qty), 1u);
        EXPECT_EQ(b->field_pos_sym(dt), 0u);
        EXPECT_EQ(a->field_pos("qty "), 2u);
    }
    // Names that are no field of the area (an expression's memory
    // variables, more of them than are remembered) leave the fields found.
    for (int i = 0; i < 40; ++i) EXPECT_EQ(a->field_pos_sym(rt::Symbol("MVAR" + std::to_string(i % 37))), 0u);
    EXPECT_EQ(a->field_pos_sym(dt), 3u);
    EXPECT_EQ(b->field_pos_sym(code), 2u);
    EXPECT_EQ(a->field_pos_sym(x), 0u);
    a->set_field_alias(3, x);
    EXPECT_EQ(a->field_pos_sym(x), 3u);
    EXPECT_EQ(a->field_pos_sym(dt), 3u);
    a->set_field_alias(3, rt::Symbol("YNAME"));
    a->set_field_alias(1, x);
    EXPECT_EQ(a->field_pos_sym(x), 1u);
    EXPECT_EQ(a->field_pos_sym(code), 1u);
    EXPECT_EQ(a->get(a->field_pos_sym(qty)).number_value(), 10.0);
}

TEST_F(WorkAreas, FunctionsByNameWorkOnTheSelectedArea) {
    TempDir dir;
    std::string p = make_table(dir, "stock.dbf", 3);
    rt::settings().default_dir = dir.path() + "/";
    ASSERT_TRUE(dbf::test::call("DBUSEAREA", {true, Value(), "Stock", "ST", true, false}).logical_value());
    EXPECT_EQ(std::string(dbf::test::call("ALIAS").string_value()), "ST");
    EXPECT_TRUE(dbf::test::call("USED").logical_value());
    int st = static_cast<int>(dbf::test::call("SELECT").number_value());
    EXPECT_EQ(dbf::test::call("SELECT", {"st"}).number_value(), st);
    EXPECT_EQ(dbf::test::call("LASTREC").number_value(), 3);
    EXPECT_EQ(dbf::test::call("RECCOUNT").number_value(), 3);
    EXPECT_EQ(dbf::test::call("FIELDPOS", {"qty"}).number_value(), 2);
    EXPECT_EQ(std::string(dbf::test::call("FIELDNAME", {2}).string_value()), "QTY");
    EXPECT_EQ(std::string(dbf::test::call("FIELDGET", {"code"}).string_value()), "C1  ");
    EXPECT_EQ(std::string(dbf::test::call("FIELDGET", {"CODE"_sym}).string_value()), "C1  ");
    EXPECT_EQ(dbf::test::call("FIELDGET", {2}).number_value(), 10);
    EXPECT_TRUE(dbf::test::call("FIELDGET", {9}).is_nil());
    dbf::test::call("DBGOBOTTOM");
    EXPECT_EQ(dbf::test::call("RECNO").number_value(), 3);
    dbf::test::call("DBSKIP");
    EXPECT_TRUE(dbf::test::call("EOF").logical_value());
    // At end of file there is no record: a write does nothing.
    dbf::test::call("FIELDPUT", {2, 77});
    dbf::test::call("DBDELETE");
    EXPECT_EQ(dbf::test::call("FIELDGET", {2}).number_value(), 0);
    dbf::test::call("DBGOTO", {2});
    // A shared table needs the record lock before a change.
    try {
        dbf::test::call("FIELDPUT", {2, 99});
        ADD_FAILURE();
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.gencode, rt::EG_UNLOCKED);
    }
    ASSERT_TRUE(dbf::test::call("RLOCK").logical_value());
    dbf::test::call("FIELDPUT", {2, 99});
    dbf::test::call("DBDELETE");
    EXPECT_TRUE(dbf::test::call("DELETED").logical_value());
    dbf::test::call("DBCOMMIT");
    dbf::test::call("DBUNLOCK");
    EXPECT_EQ(dbf::test::call("DBRLOCKLIST").array_value().size(), 0u);
    Value st_struct = dbf::test::call("DBSTRUCT");
    ASSERT_EQ(st_struct.array_value().size(), 3u);
    EXPECT_EQ(std::string(st_struct.array_value().at(2).array_value().at(2).string_value()), "N");
    // Field aliases: a second name for a column.
    dbf::test::call("DBFIELDINFO", {5, 2, "QUANTITY"});
    EXPECT_EQ(dbf::test::call("FIELDPOS", {"Quantity"}).number_value(), 2);
    EXPECT_EQ(std::string(dbf::test::call("DBFIELDINFO", {2, "QUANTITY"}).string_value()), "N");
    // A second area on the same file sees the change; DBEVAL counts.
    ASSERT_TRUE(dbf::test::call("DBUSEAREA", {true, Value(), p, "ST2", true, true}).logical_value());
    dbf::test::call("DBGOTO", {2});
    EXPECT_EQ(dbf::test::call("FIELDGET", {2}).number_value(), 99);
    int64_t seen = 0;
    dbf::test::call("DBEVAL", {Value(rt::make_block([&](rt::Args) {
                        ++seen;
                        return Value();
                    }))});
    EXPECT_EQ(seen, 2);  // the deleted record is hidden
    dbf::test::call("DBSELECTAREA", {"ST"});
    EXPECT_EQ(std::string(dbf::test::call("ALIAS").string_value()), "ST");
    dbf::test::call("DBCLOSEAREA");
    EXPECT_FALSE(dbf::test::call("USED").logical_value());
    EXPECT_TRUE(dbf::test::call("EOF").logical_value());
    EXPECT_THROW(dbf::test::call("DBGOTOP"), rt::Error);
    // A second area under an alias in use is refused.
    dbf::test::call("DBSELECTAREA", {"ST2"});
    EXPECT_THROW(dbf::test::call("DBUSEAREA", {true, Value(), p, "ST2", true, true}), rt::Error);
}

TEST_F(WorkAreas, OpenRefusedBySharingSetsNetErr) {
    TempDir dir;
    std::string p = make_table(dir, "t.dbf", 1);
    rt::settings().lock_tries = 1;
    auto holder = WorkArea::open(p, OpenOptions{false, false, true, "HOLD"});
    // Without a handler the error reaches the caller.
    EXPECT_THROW(dbf::test::call("DBUSEAREA", {true, Value(), p, "T1", true, false}), rt::Error);
    // A handler that defaults: FALSE, NETERR() set, the area stays unused.
    int calls = 0;
    rt::ErrorHandlerScope handler([&](rt::Error& e) {
        ++calls;
        EXPECT_EQ(e.gencode, rt::EG_OPEN);
        EXPECT_EQ(e.oscode, 32);
        return Value(false);
    });
    EXPECT_FALSE(dbf::test::call("DBUSEAREA", {true, Value(), p, "T1", true, false}).logical_value());
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(dbf::test::call("NETERR").logical_value());
    EXPECT_FALSE(dbf::test::call("USED").logical_value());
    holder->close();
    EXPECT_TRUE(dbf::test::call("DBUSEAREA", {true, Value(), p, "T1", true, false}).logical_value());
    EXPECT_FALSE(dbf::test::call("NETERR").logical_value());
}

TEST_F(WorkAreas, SharedHandlesSeeEachOthersAppendsAndLocks) {
    TempDir dir;
    std::string p = make_table(dir, "s.dbf", 2);
    auto a = use(p, true, false, "A");
    auto b = use(p, true, false, "B");
    ASSERT_TRUE(a->append());
    EXPECT_EQ(a->recno(), 3u);
    a->put(1, Value("NEW"));
    // The appended record is locked by its appender.
    EXPECT_FALSE(b->rlock(3));
    EXPECT_EQ(b->lastrec(), 3u);   // the count is read again
    a->commit();
    b->go_bottom();
    EXPECT_EQ(b->recno(), 3u);
    EXPECT_EQ(std::string(b->get(1).string_value()), "NEW ");
    // A lock re-reads the record another handle changed.
    b->go_to(1);
    ASSERT_TRUE(a->rlock(1));
    a->go_to(1);
    a->put(2, Value(555));
    a->unlock();
    EXPECT_EQ(b->get(2).number_value(), 10);  // b still shows what it read
    ASSERT_TRUE(b->rlock());
    EXPECT_EQ(b->get(2).number_value(), 555);
    // A file lock excludes the other handle's appends and record locks.
    b->unlock();
    ASSERT_TRUE(a->flock());
    rt::settings().lock_tries = 1;
    EXPECT_FALSE(b->append());
    EXPECT_FALSE(b->rlock(2));
    a->unlock();
    EXPECT_TRUE(b->append());
    EXPECT_EQ(b->recno(), 4u);
    // Pack and zap need exclusive use.
    EXPECT_THROW(a->pack(), rt::Error);
    EXPECT_THROW(a->zap(), rt::Error);
}

// Fields read in place give the bytes and the numbers and days get() gives,
// of the record the area stands on now: after each move, after a change in
// the buffer, at end of file; a memo gives its pointer, not its text.
TEST_F(WorkAreas, FieldsReadInPlaceFollowTheRecordTheAreaStandsOn) {
    TempDir dir;
    const std::string p = dir.file("inplace.dbf");
    Table::create(p, {{"CODE", 'C', 6, 0}, {"S", 'C', 1, 0}, {"QTY", 'N', 8, 2}, {"DT", 'D', 8, 0}, {"NOTE", 'M', 10, 0}});
    {
        auto w = WorkArea::open(p, OpenOptions{false, false, true, {}});
        w->append();  // a code shorter than its field, a memo
        w->put(1, Value("AB"));
        w->put(2, Value("X"));
        w->put(3, Value::number(12.5, 2));
        w->put(4, Value::date(rt::ymd_to_day(2024, 3, 9)));
        w->put(5, Value("a memo text"));
        w->append();  // every field blank
        w->append();
        w->put(1, Value("ZZ9999"));
        w->put(3, Value::number(-7.25, 2));
        w->put(4, Value::date(rt::ymd_to_day(1999, 12, 31)));
        w->close();
    }
    for (bool shared : {true, false}) {
        SCOPED_TRACE(shared ? "shared" : "exclusive");
        auto a = use(p, shared, false, "A");
        a->go_top();  // nothing read through get() first
        EXPECT_EQ(a->field_bytes(1), "AB    ");
        EXPECT_EQ(a->field_bytes(2), "X");
        EXPECT_EQ(a->field_bytes(3), "   12.50");
        EXPECT_EQ(a->field_bytes(4), "20240309");
        EXPECT_DOUBLE_EQ(a->field_number(3), 12.5);
        EXPECT_EQ(a->field_day(4), rt::ymd_to_day(2024, 3, 9));
        const std::string_view memo = a->field_bytes(5);
        EXPECT_EQ(memo.size(), 10u);
        EXPECT_EQ(memo.find_first_not_of(" 0123456789"), std::string_view::npos);
        EXPECT_NE(rt::trim_view(memo), "");
        EXPECT_EQ(std::string(a->get(5).string_value()), "a memo text");
        EXPECT_EQ(a->field_bytes(1), a->get(1).string_value());
        EXPECT_EQ(a->field_number(3), a->get(3).number_value());
        a->skip(1);  // the blank record
        EXPECT_EQ(a->field_bytes(1), "      ");
        EXPECT_EQ(a->field_bytes(5), std::string(10, ' '));
        EXPECT_EQ(a->field_number(3), 0);
        EXPECT_EQ(a->field_day(4), 0);
        EXPECT_EQ(std::string(a->get(5).string_value()), "");
        a->skip(1);
        EXPECT_EQ(a->field_bytes(1), "ZZ9999");
        EXPECT_DOUBLE_EQ(a->field_number(3), -7.25);
        EXPECT_EQ(a->field_day(4), a->get(4).date_value());
        // A change in the buffer is read in place before it is written.
        ASSERT_TRUE(a->rlock());
        a->put(1, Value("NEW"));
        a->put(3, Value::number(3.5, 2));
        EXPECT_EQ(a->field_bytes(1), "NEW   ");
        EXPECT_DOUBLE_EQ(a->field_number(3), 3.5);
        // The whole record in place: the flag, then each field at its offset.
        const std::string_view whole = a->record_bytes();
        ASSERT_EQ(whole.size(), a->table().record_length());
        EXPECT_EQ(whole[0], ' ');
        for (size_t f = 1; f <= 5; ++f) {
            const dbf::Field& def = a->table().fields()[f - 1];
            EXPECT_EQ(whole.substr(def.offset, def.len), a->field_bytes(f)) << f;
        }
        a->go_to(1);  // moving writes it; the area reads record 1 now
        EXPECT_EQ(a->field_bytes(1), "AB    ");
        a->go_to(3);
        EXPECT_EQ(a->field_bytes(1), "NEW   ");
        a->put(1, Value("ZZ9999"));
        a->put(3, Value::number(-7.25, 2));
        a->unlock();
        // At end of file: the blank field, 0 and the empty date.
        a->go_bottom();
        a->skip(1);
        ASSERT_TRUE(a->eof());
        EXPECT_EQ(a->field_bytes(1), "      ");
        EXPECT_EQ(a->field_number(3), 0);
        EXPECT_EQ(a->field_day(4), 0);
        EXPECT_EQ(a->record_bytes().substr(0, 7), "       ");
        // A text is not a number nor a date; no field 0 or 6.
        for (auto read : std::vector<std::function<void()>>{[&] { a->field_number(1); }, [&] { a->field_day(3); },
                                                             [&] { a->field_number(5); }}) {
            try {
                read();
                ADD_FAILURE() << "read as the wrong type";
            } catch (const rt::Error& e) {
                EXPECT_EQ(e.gencode, rt::EG_DATATYPE);
            }
        }
        for (size_t bad : {size_t(0), size_t(6)}) {
            try {
                a->field_bytes(bad);
                ADD_FAILURE() << "field " << bad;
            } catch (const rt::Error& e) {
                EXPECT_EQ(e.gencode, rt::EG_ARG);
            }
        }
        a->close();
    }
}

// The state the checked build checks after each call: a changed record of
// a shared table is held under its lock. A lock dropped behind the area's
// back (at the table) is seen; once it is back the state is sound again.
TEST_F(WorkAreas, StateFaultsSeeAChangedRecordWhoseLockWasDropped) {
    TempDir dir;
    std::string p = make_table(dir, "s.dbf", 2);
    auto a = use(p, true, false, "A");
    a->go_to(2);
    ASSERT_TRUE(a->rlock());
    a->put(2, Value(7));
    EXPECT_EQ(a->state_faults(), "");
    a->table().unlock_record(2);
    EXPECT_NE(a->state_faults().find("a changed record buffer without the record's lock (record 2 of "),
              std::string::npos)
        << a->state_faults();
    ASSERT_TRUE(a->table().lock_record(2, 1));
    EXPECT_EQ(a->state_faults(), "");
    a->unlock();
    EXPECT_EQ(a->state_faults(), "");
    EXPECT_EQ(a->get(2).number_value(), 7);
}

// An append that cannot lock its new record (another handle holds a lock
// on that number) adds nothing and answers FALSE, with NETERR() set; the
// next one, once the lock is gone, gets the record locked for REPLACE.
TEST_F(WorkAreas, AppendFailsWhenAnotherHandleHoldsItsRecordLock) {
    TempDir dir;
    std::string p = make_table(dir, "a.dbf", 2);
    auto a = use(p, true, false, "A");
    auto b = use(p, true, false, "B");
    rt::settings().lock_tries = 1;
    ASSERT_TRUE(b->table().lock_record(3, 1));
    const std::string before = dbf::test::read_file(p);
    dbf::test::call("DBSELECTAREA", {Value("A")});
    EXPECT_FALSE(dbf::test::call("DBAPPEND").logical_value());
    EXPECT_TRUE(dbf::test::call("NETERR").logical_value());
    EXPECT_FALSE(a->append());
    EXPECT_EQ(a->lastrec(), 2u);
    EXPECT_EQ(dbf::test::read_file(p), before);
    b->table().unlock_record(3);
    ASSERT_TRUE(a->append());
    EXPECT_EQ(a->recno(), 3u);
    EXPECT_TRUE(a->table().record_locked(3));
    EXPECT_FALSE(b->rlock(3));
    a->put(1, Value("NEW"));
    a->commit();
    b->go_to(3);
    EXPECT_EQ(std::string(b->get(1).string_value()), "NEW ");
}

// A record whose values are known at the append: another handle sees it
// whole as soon as it counts it, the appender holds its lock as after an
// append, its keys are those of its values, and a value that cannot be put
// adds nothing. Exclusive and shared alike.
TEST_F(WorkAreas, ARecordAppendedWithItsValuesIsWrittenWhole) {
    TempDir dir;
    const std::string p = dir.file("v.dbf");
    Table::create(p, {{"CODE", 'C', 6, 0}, {"QTY", 'N', 5, 0}, {"DT", 'D', 8, 0}, {"TEXT", 'M', 10, 0}});
    {
        auto x = use(p, false, false, "X");
        x->create_order("CODE", "", "CODE", Value(), false);
        x->close();
    }
    auto a = use(p, true, false, "A");
    auto b = use(p, true, false, "B");
    ASSERT_TRUE(a->append());  // record 1, blank, locked
    a->put(1, Value("FIRST"));
    a->commit();
    const std::vector<std::pair<size_t, Value>> v{
        {1, Value("B 7")}, {2, Value(12)}, {3, Value::date(rt::ymd_to_day(2025, 3, 31))}, {4, Value("Two cartons short")}};
    ASSERT_TRUE(a->append_values(v));
    EXPECT_EQ(a->recno(), 2u);
    // The other record lock went; the new record is held.
    EXPECT_EQ(a->locked_records(), std::vector<uint32_t>{2});
    EXPECT_FALSE(b->rlock(2));
    // The other handle counts it and reads it whole without any commit.
    EXPECT_EQ(b->lastrec(), 2u);
    b->go_to(2);
    EXPECT_EQ(std::string(b->get(1).string_value()), "B 7   ");
    EXPECT_EQ(b->get(2).number_value(), 12);
    EXPECT_EQ(b->get(3).date_value(), rt::ymd_to_day(2025, 3, 31));
    EXPECT_EQ(std::string(b->get(4).string_value()), "Two cartons short");
    ASSERT_TRUE(b->set_order(Value("CODE")));
    EXPECT_TRUE(b->seek(Value("B 7"), false));
    EXPECT_EQ(b->recno(), 2u);
    // No blank key was ever made for it.
    std::vector<uint32_t> in_order = walk(*b);
    EXPECT_EQ(in_order, (std::vector<uint32_t>{2, 1}));
    // Changed afterwards, as after an append and puts.
    a->put(2, Value(13));
    a->commit();
    a->unlock();
    b->go_to(2);
    ASSERT_TRUE(b->rlock());
    EXPECT_EQ(b->get(2).number_value(), 13);
    b->unlock();
    // Deleted at the append; a bad value or position adds nothing.
    ASSERT_TRUE(a->append_values({{1, Value("GONE")}}, true));
    EXPECT_TRUE(a->deleted());
    const std::string before = dbf::test::read_file(p);
    EXPECT_THROW(a->append_values({{1, Value("BAD")}, {2, Value("not a number")}}), rt::Error);
    EXPECT_THROW(a->append_values({{9, Value(1)}}), rt::Error);
    EXPECT_EQ(a->lastrec(), 3u);
    EXPECT_EQ(dbf::test::read_file(p), before);
    a->close();
    b->close();
    // An exclusive handle writes it with its first flush.
    auto x = use(p, false, false, "X");
    ASSERT_TRUE(x->append_values(v));
    EXPECT_EQ(x->recno(), 4u);
    x->commit();
    ASSERT_TRUE(x->set_order(Value("CODE")));
    std::vector<std::string> codes;
    for (x->go_top(); !x->eof(); x->skip(1)) codes.push_back(rt::alltrim(x->get(1).to_text()));
    EXPECT_EQ(codes, (std::vector<std::string>{"B 7", "B 7", "FIRST"}));  // GONE is deleted
    x->go_to(3);
    EXPECT_TRUE(x->deleted());
    EXPECT_EQ(rt::alltrim(x->get(1).to_text()), "GONE");
    x->go_to(4);
    EXPECT_EQ(std::string(x->get(4).string_value()), "Two cartons short");
}

// Records by ranges of their keys, in the file's order: each once however
// many ranges hold it, the deleted switch applied, the area left where it
// stood; refused without a character order or with a filter; a key of a
// record the file no longer holds answered as a table cut short.
TEST_F(WorkAreas, RecordsByKeyRangesComeInTheFilesOrder) {
    TempDir dir;
    const std::string p = make_table(dir, "k.dbf", 9);
    {
        auto x = use(p, false, false, "X");
        x->create_order("DESC", "", "STR(10-QTY/10,2)+CODE", Value(), false);  // 9 ... 1: the file's order turned round
        x->create_order("NUM", "", "QTY", Value(), false);
        x->go_to(4);
        x->delete_record();
        x->close();
    }
    auto a = use(p);
    ASSERT_TRUE(a->set_order(Value("DESC")));
    a->go_to(2);
    std::vector<uint32_t> got;
    auto collect = [&](uint32_t recno, const char* rec) {
        got.push_back(recno);
        EXPECT_EQ(std::string(rec + 1, 4), rt::padr("C" + std::to_string(recno), 4));
    };
    // Keys " 1" to " 7" are records 9 down to 3; " 4" to " 6" again.
    const std::vector<std::pair<std::string, std::string>> ranges{{" 1", " 8"}, {" 4", " 7"}, {"99", "99"}};
    EXPECT_EQ(a->records_in_key_ranges(ranges, collect), 1);
    EXPECT_EQ(got, (std::vector<uint32_t>{3, 5, 6, 7, 8, 9}));  // 4 is deleted
    EXPECT_EQ(a->recno(), 2u);
    got.clear();
    rt::settings().deleted_hidden = false;
    EXPECT_EQ(a->records_in_key_ranges({{" 5", " 7"}}, collect), 1);
    EXPECT_EQ(got, (std::vector<uint32_t>{4, 5}));
    got.clear();
    ASSERT_TRUE(a->set_order(Value("NUM")));
    EXPECT_EQ(a->records_in_key_ranges(ranges, collect), 0);
    ASSERT_TRUE(a->set_order(Value(0)));
    EXPECT_EQ(a->records_in_key_ranges(ranges, collect), 0);
    ASSERT_TRUE(a->set_order(Value("DESC")));
    a->set_filter(Value(rt::make_block([](rt::Args) { return Value(true); })), ".T.");
    EXPECT_EQ(a->records_in_key_ranges(ranges, collect), 0);
    EXPECT_TRUE(got.empty());
    a->clear_filter();
    a->close();
    // The file cut short by another program by two records and a half.
    auto b = use(p);
    ASSERT_TRUE(b->set_order(Value("DESC")));
    std::filesystem::resize_file(p, std::filesystem::file_size(p) - 2 * 18 - 10);
    EXPECT_EQ(b->records_in_key_ranges({{" 1", " 9"}}, collect), -1);
    EXPECT_EQ(got, (std::vector<uint32_t>{2, 3, 4, 5, 6}));  // " 8" to " 4", 4 shown now
}

// The records of one key's entries in an order that need not control the
// area, in that order: deleted ones too, at most as many as asked, the area
// left where it stood; refused for a numeric order, an empty key or one
// longer than the order's keys.
TEST_F(WorkAreas, RecordsOfAKeyInAnyOrder) {
    TempDir dir;
    const std::string p = make_table(dir, "k.dbf", 9);
    {
        auto x = use(p, false, false, "X");
        x->create_order("DESC", "", "STR(10-QTY/10,2)+CODE", Value(), false);  // record r: STR(10-r,2)+"Cr  "
        x->create_order("NUM", "", "QTY", Value(), false);
        x->go_to(4);
        x->delete_record();
        x->close();
    }
    auto a = use(p);
    ASSERT_TRUE(a->set_order(Value("NUM")));
    a->go_to(2);
    const size_t desc = a->order_pos("DESC"), num = a->order_pos("NUM");
    struct Case {
        std::string key;
        size_t most;
        int answer;
        std::vector<uint32_t> records;
    };
    const Case cases[] = {{" 6", 5, 1, {4}},  {" 5C5", 5, 1, {5}}, {" ", 2, 1, {9, 8}},
                          {"99", 5, 1, {}},   {"", 5, 0, {}},      {std::string(7, ' '), 5, 0, {}}};
    std::vector<uint32_t> got{1};
    for (const Case& c : cases) {
        EXPECT_EQ(a->records_of_key(desc, c.key, c.most, got), c.answer) << "[" << c.key << "]";
        EXPECT_EQ(got, c.records) << "[" << c.key << "]";
    }
    EXPECT_EQ(a->records_of_key(num, " 5", 5, got), 0);
    EXPECT_EQ(a->order(), num);
    EXPECT_EQ(a->recno(), 2u);
}

// Keys asked one after another in their order, as a walk over documents
// asks them: each answered as a seek of that key answers, whether the look
// goes on from where the last one ended or not, and a record added between
// two asks, by this handle or by another, is seen.
TEST_F(WorkAreas, RecordsOfKeysAskedInTurn) {
    TempDir dir;
    const std::string p = make_table(dir, "turn.dbf", 9);
    {
        auto x = use(p, false, false, "X");
        x->create_order("RUN", "", "STR(INT(QTY/30),1)+CODE", Value(), false);  // record r: STR(INT(r/3),1)+"Cr  "
        x->close();
    }
    auto a = use(p, true, false, "A");
    auto b = use(p, true, false, "B");
    const size_t run = a->order_pos("RUN");
    const auto add = [](WorkArea& w, const char* code, int qty) {
        ASSERT_TRUE(w.append());
        w.put(1, Value(code));
        w.put(2, Value(qty));
        w.commit();
        w.unlock();
    };
    struct Case {
        std::function<void()> before;
        std::string key;
        size_t most;
        std::vector<uint32_t> records;
    };
    const Case cases[] = {
        {{}, "0", 5, {1, 2}},
        {{}, "0C2", 5, {2}},                                      // begins with the key before it
        {[&] { add(*a, "C0", 30); }, "1", 5, {10, 3, 4, 5}},      // added behind where the last look ended
        {{}, "1C4", 5, {4}},
        {{}, "1C5", 5, {5}},                                      // where the last look ended
        {[&] { add(*b, "C0", 60); }, "2", 2, {11, 6}},            // another handle's record, and cut short
        {{}, "2C7", 5, {7}},
        {{}, "2C9", 5, {}},
        {{}, "3", 5, {9}},
        {{}, "4", 5, {}},
    };
    std::vector<uint32_t> got;
    for (const Case& c : cases) {
        if (c.before) c.before();
        EXPECT_EQ(a->records_of_key(run, c.key, c.most, got), 1) << "[" << c.key << "]";
        EXPECT_EQ(got, c.records) << "[" << c.key << "]";
    }
}

TEST_F(WorkAreas, PackRenumbersAndZapEmpties) {
    TempDir dir;
    std::string p = make_table(dir, "p.dbf", 6);
    auto a = use(p, false);
    for (uint32_t r : {2u, 3u, 5u}) {
        a->go_to(r);
        a->delete_record();
    }
    a->pack();
    EXPECT_EQ(a->lastrec(), 3u);
    std::vector<std::string> codes;
    for (a->go_top(); !a->eof(); a->skip()) codes.push_back(std::string(a->get(1).string_value()));
    EXPECT_EQ(codes, (std::vector<std::string>{"C1  ", "C4  ", "C6  "}));
    a->close();
    std::string bytes = dbf::test::read_file(p);
    auto t = Table::open(p, false, true);
    EXPECT_EQ(bytes.size(), t->header_length() + 3 * t->record_length() + 1);
    EXPECT_EQ(bytes.back(), 0x1A);
    t.reset();
    a = use(p, false);
    a->zap();
    EXPECT_EQ(a->lastrec(), 0u);
    EXPECT_TRUE(a->eof());
}

TEST_F(WorkAreas, BulkPassesCopiesAndAppendsByName) {
    TempDir dir;
    std::string p = make_table(dir, "src.dbf", 10);
    auto a = use(p, false);
    auto qty_over = [](int n) {
        return Value(rt::make_block([n](rt::Args) { return Value(dbf::test::call("FIELDGET", {2}).number_value() > n); }));
    };
    auto count = [&](const Scope& s) { return a->each(s, [] { return true; }); };
    auto scope = [](Value for_cond, Value while_cond = Value(), int64_t next = 0, uint32_t record = 0, bool rest = false) {
        Scope s;
        s.for_cond = for_cond;
        s.while_cond = while_cond;
        s.next = next;
        s.record = record;
        s.rest = rest;
        return s;
    };
    EXPECT_EQ(count({}), 10u);
    EXPECT_EQ(count(scope(qty_over(55))), 5u);
    a->go_to(3);
    EXPECT_EQ(count(scope(Value(), Value(), 4)), 4u);       // NEXT 4 from the current record
    EXPECT_EQ(a->recno(), 6u);
    a->go_to(8);
    EXPECT_EQ(count(scope(Value(), Value(), 0, 0, true)), 3u);  // REST
    EXPECT_EQ(count(scope(Value(), Value(), 0, 2)), 1u);         // RECORD 2
    a->go_to(2);
    Value under50 = Value(rt::make_block([](rt::Args) { return Value(dbf::test::call("FIELDGET", {2}).number_value() < 50); }));
    EXPECT_EQ(count(scope(Value(), under50)), 3u);  // WHILE from the current record

    a->go_to(4);
    a->delete_record();
    EXPECT_EQ(copy_to(*a, dir.file("copy.dbf"), {"QTY", "CODE"}, scope(qty_over(25))), 7u);
    a->close();
    auto c = use(dir.file("copy.dbf"), false);
    ASSERT_EQ(c->field_count(), 2u);
    EXPECT_EQ(c->field_name(1), "QTY");
    EXPECT_EQ(c->lastrec(), 7u);
    c->go_top();
    EXPECT_EQ(c->get(1).number_value(), 30);

    // Append from: columns matched by name, a missing one stays empty.
    std::string q = dir.file("dest.dbf");
    Table::create(q, {{"QTY", 'F', 8, 2}, {"NOTE", 'C', 5, 0}, {"CODE", 'C', 2, 0}});
    auto d = use(q, true);
    EXPECT_EQ(append_from(*d, p, {}, scope(qty_over(85))), 2u);
    d->go_top();
    EXPECT_EQ(d->get(1).number_value(), 90);
    EXPECT_EQ(std::string(d->get(2).string_value()), "     ");
    EXPECT_EQ(std::string(d->get(3).string_value()), "C9");
    EXPECT_TRUE(d->locked_records().size() <= 1);
}

// APPEND FROM a received table whose field name is code adds nothing: the
// error names the file and the field, and the target is as it was. One
// whose own index holds a key that writes is read without that index (the
// source is read in its natural order); its records come over as they are.
TEST_F(WorkAreas, AppendFromAReceivedTableTakesItsRecordsNeverItsNamesOrKeysAsCode) {
    TempDir dir;
    const std::string dest = dir.file("dest.dbf");
    Table::create(dest, {{"NAME", 'C', 10, 0}, {"CODE", 'C', 4, 0}});
    const std::string src = dir.file("recvd.dbf");
    Table::create(src, {{"NAME", 'C', 10, 0}, {"CODE", 'C', 4, 0}});
    {
        auto s = use(src, false);
        s->append();
        s->put(1, Value("shah"));
        s->put(2, Value("S1"));
        s->commit();
        s->create_order("HOST", "", "NAME+LEFT(FIELDPUT(2,'PWNED'),0)",
                        Value(rt::make_block([](rt::Args) { return Value("K"); })), false);
        s->close();
    }
    const std::string good = dbf::test::read_file(src);
    std::string hostile = good;
    hostile.replace(32 + 32, 11, std::string("&(A+\"0\")") + std::string(3, '\0'));
    dbf::test::write_file(src, hostile);
    auto d = use(dest, false);
    const std::string before = dbf::test::read_file(dest);
    try {
        append_from(*d, src, {}, Scope{});
        ADD_FAILURE() << "appended";
    } catch (const rt::Error& e) {
        EXPECT_NE(e.text().find("recvd.dbf"), std::string::npos) << e.text();
        EXPECT_NE(e.text().find("Field 2 is named \"&(A+\"0\")\""), std::string::npos) << e.text();
    }
    EXPECT_EQ(d->lastrec(), 0u);
    d->close();
    EXPECT_EQ(dbf::test::read_file(dest), before);
    // The names mended, the index's key still writes.
    dbf::test::write_file(src, good);
    const std::string index = dbf::test::read_file(dir.file("recvd.cdx"));
    std::vector<std::string> told;
    rt::ErrorHandlerScope catcher([&told](rt::Error& e) {
        told.push_back(e.text());
        return Value(false);
    });
    auto again = use(dest, false);
    EXPECT_EQ(append_from(*again, src, {}, Scope{}), 1u);
    again->go_top();
    EXPECT_EQ(rt::rtrim(again->get(2).string_value()), "S1");
    again->close();
    // The source is read in its natural order: its index is never opened.
    EXPECT_TRUE(told.empty());
    EXPECT_EQ(dbf::test::read_file(src), good);
    EXPECT_EQ(dbf::test::read_file(dir.file("recvd.cdx")), index);
}

TEST_F(WorkAreas, EachThreadHasItsOwnWorkAreas) {
    TempDir dir;
    std::string p = make_table(dir, "t.dbf", 5);
    ASSERT_TRUE(dbf::test::call("DBUSEAREA", {true, Value(), p, "T", true, false}).logical_value());
    dbf::test::call("DBGOTO", {2});
    int mine = static_cast<int>(dbf::test::call("SELECT").number_value());
    // A job thread opens the same table under the same alias, moves and
    // locks; the window thread's area, position and selection stay.
    bool job_ok = false;
    std::thread job([&] {
        try {
            dbf::register_library();
            bool opened = dbf::test::call("DBUSEAREA", {true, Value(), p, "T", true, false}).logical_value();
            dbf::test::call("DBGOBOTTOM");
            bool at_five = dbf::test::call("RECNO").number_value() == 5;
            bool locked = dbf::test::call("RLOCK").logical_value();
            job_ok = opened && at_five && locked && dbf::test::call("SELECT", {"T"}).number_value() == 1;
            Areas::current().close_all();
        } catch (...) {
            job_ok = false;
        }
    });
    job.join();
    EXPECT_TRUE(job_ok);
    EXPECT_EQ(dbf::test::call("SELECT").number_value(), mine);
    EXPECT_EQ(dbf::test::call("RECNO").number_value(), 2);
    EXPECT_EQ(std::string(dbf::test::call("FIELDGET", {1}).string_value()), "C2  ");
    // The job's lock went with its handle: this thread can lock record 5.
    EXPECT_TRUE(dbf::test::call("DBRLOCK", {5}).logical_value());
}

namespace {

// A shared table with an index on CODE and two rows; the index file's
// change counter (moved by every write of its changes) read from its header.
struct SectionTable {
    TempDir dir;
    std::string dbf = dir.file("sect.dbf"), cdx = dir.file("sect.cdx");
    SectionTable() {
        Table::create(dbf, {{"CODE", 'C', 8, 0}, {"QTY", 'N', 5, 0}});
        auto a = WorkArea::open(dbf, OpenOptions{false, false, true, {}});
        a->create_order("CODE", "", "CODE", Value(), false);
        for (const char* code : {"A 1", "B2"}) a->append_values({{1, Value(code)}, {2, Value(1)}});
        a->close();
    }
    uint32_t counter() const {
        const std::string h = dbf::test::read_file(cdx);
        uint32_t v = 0;
        for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(h[8 + size_t(i)]);
        return v;
    }
    static std::string code(int i) { return "K" + std::to_string(1000 + i); }
    // Every code is found by the index from another handle.
    void expect_found(int rows) const {
        auto b = WorkArea::open(dbf, OpenOptions{true, false, true, {}});
        ASSERT_TRUE(b->set_order(Value("CODE")));
        for (int i = 0; i < rows; ++i) EXPECT_TRUE(b->seek(Value(code(i)), false)) << code(i);
        EXPECT_TRUE(b->seek(Value("A 1"), false));
        EXPECT_EQ(b->lastrec(), uint32_t(rows + 2));
        b->close();
    }
};

}  // namespace

// The appends of a section keep their keys back until it ends: the index
// file is marked meanwhile and written once, where plain appends write it
// each time.
TEST(UpdateSection, AppendsReachTheIndexFileOnceAtItsEnd) {
    SectionTable st;
    auto a = WorkArea::open(st.dbf, OpenOptions{true, false, true, {}});
    uint32_t before = st.counter();
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(a->append_values({{1, Value(SectionTable::code(i))}, {2, Value(i)}}));
    EXPECT_EQ(st.counter(), before + 3) << "plain appends write the index each";
    before = st.counter();
    {
        UpdateSection s(*a);
        for (int i = 3; i < 400; ++i) ASSERT_TRUE(a->append_values({{1, Value(SectionTable::code(i))}, {2, Value(i)}}));
        // Nested: its end writes nothing yet.
        UpdateSection inner(*a);
        ASSERT_TRUE(a->append_values({{1, Value(SectionTable::code(400))}}));
        inner.end();
        EXPECT_EQ(st.counter(), before);
        EXPECT_TRUE(CdxFile::interrupted(st.cdx)) << "marked while the records run ahead";
        s.end();
    }
    EXPECT_EQ(st.counter(), before + 1);
    EXPECT_FALSE(CdxFile::interrupted(st.cdx));
    // The header's count was written at the end, for programs that read it.
    const std::string h = dbf::test::read_file(st.dbf);
    EXPECT_EQ(static_cast<unsigned char>(h[4]) | static_cast<unsigned char>(h[5]) << 8, 403);
    a->close();
    st.expect_found(401);
}

// A section left by an error keeps the marks: the next user rebuilds the
// index from the records, and every appended record is found.
TEST(UpdateSection, ASectionLeftByAnErrorLeavesTheIndexToBeRebuilt) {
    SectionTable st;
    auto a = WorkArea::open(st.dbf, OpenOptions{true, false, true, {}});
    try {
        UpdateSection s(*a);
        for (int i = 0; i < 50; ++i) ASSERT_TRUE(a->append_values({{1, Value(SectionTable::code(i))}}));
        throw std::runtime_error("stopped");
    } catch (const std::runtime_error&) {
    }
    EXPECT_TRUE(CdxFile::interrupted(st.cdx));
    st.expect_found(50);
    // The same handle writes on after the rebuild; its marks clear.
    ASSERT_TRUE(a->append_values({{1, Value(SectionTable::code(50))}}));
    EXPECT_FALSE(CdxFile::interrupted(st.cdx));
    a->close();
    st.expect_found(51);
}

// A run of appends puts its keys into the index at its end; a seek by the
// order before that finds the rows added so far. A section that ends
// before its run did leaves the index to be rebuilt, and every row is
// found.
TEST(UpdateSection, AnAppendRunsKeysGoInAtItsEndOrBeforeARead) {
    SectionTable st;
    auto a = WorkArea::open(st.dbf, OpenOptions{true, false, true, {}});
    ASSERT_TRUE(a->set_order(Value("CODE")));
    {
        UpdateSection s(*a);
        a->begin_append_run();
        for (int i = 299; i >= 100; --i) ASSERT_TRUE(a->append_values({{1, Value(SectionTable::code(i))}}));
        ASSERT_TRUE(a->seek(Value(SectionTable::code(150)), false));
        EXPECT_EQ(a->recno(), 152u);
        for (int i = 0; i < 100; ++i) ASSERT_TRUE(a->append_values({{1, Value(SectionTable::code(i))}}));
        a->end_append_run();
        s.end();
    }
    EXPECT_FALSE(CdxFile::interrupted(st.cdx));
    ASSERT_TRUE(a->seek(Value(SectionTable::code(0)), false));
    EXPECT_EQ(a->recno(), 203u);
    a->close();
    st.expect_found(300);

    auto b = WorkArea::open(st.dbf, OpenOptions{true, false, true, {}});
    {
        UpdateSection s(*b);
        b->begin_append_run();
        for (int i = 300; i < 350; ++i) ASSERT_TRUE(b->append_values({{1, Value(SectionTable::code(i))}}));
        s.end();
    }
    EXPECT_TRUE(CdxFile::interrupted(st.cdx));
    b->close();
    st.expect_found(350);
}

// The files of a folder, each with its size and the time it was last written.
std::map<std::string, std::string> files_of(const TempDir& dir) {
    std::map<std::string, std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
        const auto t = std::filesystem::last_write_time(e.path()).time_since_epoch().count();
        out[e.path().filename().string()] = std::to_string(e.file_size()) + "@" + std::to_string(t);
    }
    return out;
}

// What a routine a stored text calls would make or change of the engine's
// files (a table with its memo, an index, a tag, a record, a copy, a pack,
// a removal) is refused, naming what, the file in its drive form and the
// text, and the folder is as it was; the program's own call of the same
// routine does it. A marked index is still rebuilt when a text's routine
// opens its table: the engine's own repair.
TEST_F(WorkAreas, ARoutineAStoredTextCallsMakesAndWritesNoFileOfTheEngine) {
    TempDir dir;
    const std::string kept = make_table(dir, "KEPT.DBF", 3);
    auto exclusive = [&] { return use(kept, false); };
    struct Step {
        const char* refusal;  // what is refused, and of which file
        const char* file;
        std::function<void()> run;
    };
    const Step steps[] = {
        {"Making the file", "NEW.DBF", [&] { Table::create(dir.file("NEW.DBF"), {{"CODE", 'C', 4, 0}}); }},
        {"Making the file", "NOTES.FPT", [&] { Table::create(dir.file("NOTES.DBF"), {{"NOTE", 'M', 10, 0}}); }},
        {"Making the index", "LOOSE.CDX", [&] { CdxFile::create(dir.file("LOOSE.CDX")); }},
        {"Writing the table", "KEPT.DBF", [&] { exclusive()->create_order("CODE", "", "CODE", Value(), false); }},
        {"Writing the table", "KEPT.DBF", [&] { exclusive()->create_order("QTY", "", "STR(QTY)", Value(), false); }},
        {"Writing the table", "KEPT.DBF",
         [&] {
             auto a = exclusive();
             a->go_top();
             a->put(2, Value(99));
         }},
        {"Writing the table", "KEPT.DBF", [&] { exclusive()->append(); }},
        {"Making the file", "COPY.DBF", [&] { copy_to(*exclusive(), dir.file("COPY.DBF"), {}, Scope{}); }},
        {"Writing the index", "KEPT.CDX", [&] { CdxFile::open(dir.file("KEPT.CDX"), true)->remove_tag("QTY"); }},
        {"Writing the table", "KEPT.DBF",
         [&] {
             auto a = exclusive();
             a->go_top();
             a->delete_record();
             a->pack();
         }},
        {"Removing the file", "COPY.DBF", [&] { erase_file(dir.file("COPY.DBF")); }},
    };
    rt::CompileOptions o;
    o.stored = rt::stored_origin("print format 7, block Lines");
    const auto text = rt::compile("{|b| Eval(b)}", o);
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.refusal) + " " + step.file);
        const auto before = files_of(dir);
        const Value routine(rt::make_block([&](rt::Args) {
            step.run();
            return Value();
        }));
        try {
            text->eval({routine});
            ADD_FAILURE() << "not refused";
        } catch (const rt::Error& e) {
            EXPECT_TRUE(rt::is_stored_refusal(e)) << e.description;
            EXPECT_EQ(e.description, std::string(step.refusal) + " " + message_name(dir.file(step.file)) +
                                         " is not allowed in print format 7, block Lines");
        }
        Areas::current().close_all();
        EXPECT_EQ(files_of(dir), before);
        step.run();
        Areas::current().close_all();
        EXPECT_NE(files_of(dir), before) << "the program's own call";
    }
    auto a = use(kept, true, true);
    EXPECT_EQ(walk(*a), (std::vector<uint32_t>{1, 2, 3}));
    a->close();

    // An index left marked by a writer that died is rebuilt at the open.
    const std::string cdx = dir.file("KEPT.CDX");
    std::string bytes = dbf::test::read_file(cdx);
    ASSERT_GT(bytes.size(), 28u);
    bytes.replace(24, 4, "UPDP");
    std::ofstream(cdx, std::ios::binary | std::ios::trunc) << bytes;
    ASSERT_TRUE(CdxFile::interrupted(cdx));
    const Value open_it(rt::make_block([&](rt::Args) {
        auto b = use(kept, true, true);
        return Value(static_cast<int64_t>(walk(*b).size()));
    }));
    EXPECT_EQ(text->eval({open_it}).number_value(), 3);
    Areas::current().close_all();
    EXPECT_FALSE(CdxFile::interrupted(cdx));
}

}  // namespace dbf_workarea_test
