// The undo log gives a rewritten row back byte for byte: numbers, logicals
// and dates that were blank come back blank (not "0.00", "F"), beside
// fields that held values, whether the rows were written one by one, with
// one flush or staged, rolled back in the process or after kill -9; rows
// added many at a time are taken out again, and only they.
#include "core/undolog.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/names.cls.h"
#include "core/register.h"
#include "core/tabledecl.h"
#include "core/testkit.h"
#include "platform/dbf/names.cls.h"
#include "platform/dbf/workarea.h"
#include "platform/os/writefault/writefault.h"
#include "platform/runtime/date.h"

namespace fsc = names::core::cls;
namespace dbfsc = names::platform_dbf::cls;

using namespace testkit;
using rt::Value;

namespace {

inline constexpr core::FieldDecl kUndoFields[] = {
    {"CODE", &fsc::CHARACTER6, "Code"},
    {"AMT", &fsc::NUMERIC10_2, "Amount"},
    {"QTY", {&dbfsc::FIELDSPEC, "#QTY,'N',5,0"}, "Quantity"},
    {"OK", &dbfsc::LOGICFS, "Flag"},
    {"DT", &fsc::DATEFSYYYY, "Date"},
};
inline constexpr core::TableDecl kUndoTable{kUndoFields, {}};

class TESTUNDO : public DBFSERVER {
    RT_CLASS(TESTUNDO)
};

inline const rt::Class& TESTUNDO::static_class() {
    static const rt::Class& c = core::table_class<TESTUNDO>("TESTUNDO", DBFSERVER::static_class(), kUndoTable).build();
    return c;
}

class UndoLogRows : public CoreFixture {
protected:
    TempDir dir;
    std::string file;
    std::string before;

    // Three rows: amounts and quantities some blank, some not; the flag and
    // date blank on all but the second.
    void SetUp() override {
        core::register_classes();
        TESTUNDO::static_class();
        rt::settings().default_dir = dir.win();
        file = dir.file("TESTUNDO.DBF");
        auto t = table(Value(2));
        ASSERT_TRUE(t->used());
        struct R {
            const char* code;
            std::vector<std::pair<rt::Symbol, Value>> fields;
        };
        for (const R& r : {R{"A1", {{"AMT"_sym, Value(12.5)}}},
                           R{"B2", {{"QTY"_sym, Value(3)}, {"OK"_sym, Value(true)}, {"DT"_sym, Value::date(rt::stod("20260401"))}}},
                           R{"C3", {}}}) {
            ASSERT_TRUE(t->APPEND(Value()));
            t->put("CODE"_sym, Value(r.code));
            for (const auto& [f, v] : r.fields) t->put(f, v);
            ASSERT_TRUE(t->COMMITANDUNLOCK());
        }
        t->CLOSE();
        before = records();
    }

    // The table shared; the eighth argument as INIT takes it.
    rt::Ref<DBFSERVER> table(Value check = Value()) {
        return rt::ref_cast<DBFSERVER>(rt::create(
            "TESTUNDO"_sym, {Value(), Value(), Value(), Value(), Value(), Value(), Value(), std::move(check)}));
    }
    // The file from its field descriptors on (the header's date of last
    // change aside).
    std::string records() const { return read_file(file).substr(4); }

    // The rewrite of a bulk tool: every field of every row changed, the
    // first row by put, the second by put_all, the third staged.
    static void rewrite(core::UndoLog& log, DBFSERVER& t) {
        const std::vector<std::pair<rt::Symbol, Value>> fields = {
            {"AMT"_sym, Value(7.25)}, {"QTY"_sym, Value(0)}, {"OK"_sym, Value(false)}, {"DT"_sym, Value::date(rt::stod("20261228"))}};
        t.go_to(1);
        ASSERT_TRUE(t.RECLOCK(Value()));
        for (const auto& [f, v] : fields) log.put(t, f, v);
        t.COMMITANDUNLOCK();
        t.go_to(2);
        ASSERT_TRUE(t.RECLOCK(Value()));
        log.put_all(t, fields);
        t.COMMITANDUNLOCK();
        for (long r : {3L, 1L}) {
            t.go_to(r);
            log.stage(t, {{"AMT"_sym, Value(r * 100.0)}, {"QTY"_sym, Value(5)}, {"OK"_sym, Value(true)}});
        }
        ASSERT_EQ(log.write_staged(), 0);
    }
};

TEST_F(UndoLogRows, ARollbackGivesEveryRowBackByteForByte) {
    {
        auto t = table();
        ASSERT_TRUE(t->used());
        core::UndoLog log;
        ASSERT_TRUE(log.ok());
        rewrite(log, *t);
        t->commit();
        ASSERT_NE(records(), before) << "the rewrite reached the file";
        log.roll_back();
        t->CLOSE();
    }
    EXPECT_EQ(records(), before);
    if (const auto rows = rows_by_dbfread(file, "CODE,AMT,QTY,OK,DT")) {
        EXPECT_EQ(*rows, (std::vector<std::string>{"A1|12.5|None|None|None", "B2|None|3|True|2026-04-01",
                                                    "C3|None|None|None|None"}));
    }
}

// A run that closes and lets go of its table before its log ends (the
// tables closed on the way out of a run that failed): the rollback opens
// the table again and gives the rows back, and no log is left behind.
TEST_F(UndoLogRows, ARollbackAfterTheRunClosedItsTableStillGivesTheRowsBack) {
    {
        core::UndoLog log;
        ASSERT_TRUE(log.ok());
        {
            auto t = table();
            ASSERT_TRUE(t->used());
            rewrite(log, *t);
            t->commit();
            t->CLOSE();
        }
        ASSERT_NE(records(), before) << "the rewrite reached the file";
    }
    EXPECT_EQ(records(), before);
    EXPECT_EQ(core::UndoLog::recover_cut_short(), 0);
    std::vector<std::string> logs;
    for (const auto& e : std::filesystem::directory_iterator(dir.str()))
        if (e.path().extension() == ".UJN") logs.push_back(e.path().filename().string());
    EXPECT_TRUE(logs.empty()) << logs.front();
}

// A staged 0 or FALSE into a blank field leaves the row as it is; a 0 put
// into a blank field is logged, and taken back to blank.
TEST_F(UndoLogRows, ZeroIntoABlankNumberIsUndoneToBlank) {
    auto t = table();
    core::UndoLog log;
    t->go_to(3);
    log.stage(*t, {{"AMT"_sym, Value(0)}, {"OK"_sym, Value(false)}});
    EXPECT_EQ(log.write_staged(), 0);
    t->commit();
    EXPECT_EQ(records(), before);
    t->go_to(3);
    ASSERT_TRUE(t->RECLOCK(Value()));
    log.put(*t, "AMT"_sym, Value(0));
    t->COMMITANDUNLOCK();
    EXPECT_NE(records(), before);
    log.roll_back();
    t->CLOSE();
    EXPECT_EQ(records(), before);
}

// Asked to, staging writes the 0 as a put does; the rollback makes the
// field blank again.
TEST_F(UndoLogRows, ZeroStagedIntoABlankNumberOnRequestIsWrittenAndUndone) {
    auto t = table();
    core::UndoLog log;
    t->go_to(3);
    log.stage(*t, {{"AMT"_sym, Value(0)}, {"QTY"_sym, Value(0)}}, true);
    EXPECT_EQ(log.write_staged(), 0);
    t->commit();
    EXPECT_EQ(rows_by_dbfread(file, "CODE,AMT,QTY").value_or(std::vector<std::string>{}).at(2), "C3|0.0|0");
    log.roll_back();
    t->CLOSE();
    EXPECT_EQ(records(), before);
}

// Killed between the staged rows, the writer's log is undone by the next
// run: the rows written are given back blank where they were blank.
TEST_F(UndoLogRows, AWriterKilledBetweenStagedRowsIsUndoneByteForByte) {
    for (const char* at : {"staged row#1", "staged row#2"}) {
        SCOPED_TRACE(at);
        StoppedWriter w(at, [&] {
            auto t = table();
            core::UndoLog log;
            for (long r : {1L, 2L, 3L}) {
                t->go_to(r);
                log.stage(*t, {{"AMT"_sym, Value(r * 10.0)}, {"QTY"_sym, Value(r)}, {"OK"_sym, Value(r != 2)}});
            }
            log.write_staged();
            log.commit();
            return 0;
        });
        ASSERT_TRUE(w.stopped());
        w.kill();
        ASSERT_NE(records(), before) << "the kill came after a row was written";
        EXPECT_EQ(core::UndoLog::recover_cut_short(), 1);
        EXPECT_EQ(records(), before);
    }
}

// Rows added many at a time: each logged with its number and values before
// any is added, taken out by a rollback; after a kill between two of them
// the rows added go, and a row another station added afterwards at a number
// the log had named for one not yet added stays.
class UndoLogAdds : public UndoLogRows {
protected:
    static void stage_adds(core::UndoLog& log, DBFSERVER& t) {
        for (const char* code : {"D4", "E 5", "F6"})
            log.stage_append(t, {{"CODE"_sym, Value(code)}, {"AMT"_sym, Value(1.256)}, {"QTY"_sym, Value(2)},
                                 {"DT"_sym, Value::date(rt::stod("20261229"))}});
    }
    std::vector<std::string> rows() {
        if (auto r = rows_by_dbfread(file, "CODE,AMT,QTY")) return *r;
        return {};
    }
};

TEST_F(UndoLogAdds, StagedRowsAreAddedAfterOneFlushAndTakenOutByARollback) {
    const auto rows_before = rows();
    ASSERT_EQ(rows_before.size(), 3u);
    auto t = table();
    {
        core::UndoLog log;
        ASSERT_TRUE(log.ok());
        stage_adds(log, *t);
        t->go_to(2);
        EXPECT_EQ(t->area()->lastrec(), 3u) << "staged rows are in no table yet";
        ASSERT_EQ(log.write_staged(), 0);
        EXPECT_EQ(t->recno(), 2) << "the table stands where it stood";
        t->commit();
        EXPECT_EQ(rows(), (std::vector<std::string>{"A1|12.5|None", "B2|None|3", "C3|None|None", "D4|1.26|2",
                                                         "E 5|1.26|2", "F6|1.26|2"}));
        log.roll_back();
    }
    t->CLOSE();
    EXPECT_EQ(rows(), rows_before);
    // Committed, they stay.
    {
        auto u = table();
        core::UndoLog log;
        stage_adds(log, *u);
        log.commit();
        u->CLOSE();
    }
    EXPECT_EQ(rows().size(), rows_before.size() + 3);
}

TEST_F(UndoLogAdds, AWriterKilledBetweenAddedRowsLeavesAnotherStationsRow) {
    const auto rows_before = rows();
    ASSERT_EQ(rows_before.size(), 3u);
    for (const char* at : {"staged append#1", "staged append#2"}) {
        SCOPED_TRACE(at);
        StoppedWriter w(at, [&] {
            auto t = table();
            core::UndoLog log;
            stage_adds(log, *t);
            log.commit();
            return 0;
        });
        ASSERT_TRUE(w.stopped());
        w.kill();
        ASSERT_NE(rows(), rows_before) << "the kill came after a row was added";
        // Another station adds a row at the number the log gave the third.
        {
            auto t = table();
            ASSERT_TRUE(t->APPEND(Value()));
            t->put("CODE"_sym, Value("Z9"));
            t->put("AMT"_sym, Value(1.256));
            t->COMMITANDUNLOCK();
            t->CLOSE();
        }
        EXPECT_EQ(core::UndoLog::recover_cut_short(), 1);
        std::vector<std::string> expected = rows_before;
        expected.push_back("Z9|1.26|None");
        EXPECT_EQ(rows(), expected);
        // The other station's row goes before the next trial.
        auto t = table();
        t->go_to(t->area()->lastrec());
        ASSERT_TRUE(t->RECLOCK(Value()));
        t->delete_record();
        t->COMMITANDUNLOCK();
        t->CLOSE();
    }
}

// A row staged with a field given twice holds the later value: after a
// kill it is still known for the writer's own and taken out.
TEST_F(UndoLogAdds, ARowWithAFieldGivenTwiceIsTakenOutAfterAKill) {
    const auto rows_before = rows();
    StoppedWriter w("staged append#1", [&] {
        auto t = table();
        core::UndoLog log;
        for (const char* code : {"G7", "H8"})
            log.stage_append(*t, {{"CODE"_sym, Value("X")}, {"QTY"_sym, Value(1)}, {"CODE"_sym, Value(code)}});
        log.commit();
        return 0;
    });
    ASSERT_TRUE(w.stopped());
    w.kill();
    ASSERT_EQ(rows().size(), rows_before.size() + 1) << "the kill came after the first row was added";
    EXPECT_EQ(core::UndoLog::recover_cut_short(), 1);
    EXPECT_EQ(rows(), rows_before);
}

// Rows taken out in one run of the log: a rollback, or a writer killed
// between two of the rows, gives every row back; a row deleted before is
// left deleted.
TEST_F(UndoLogRows, RowsTakenOutInARunComeBackWhenTheRunIsCutShort) {
    {
        auto t = table();
        t->go_to(2);
        ASSERT_TRUE(t->RECLOCK(Value()));
        t->delete_record();
        t->COMMITANDUNLOCK();
        t->CLOSE();
    }
    before = records();
    {
        auto t = table();
        core::UndoLog log;
        ASSERT_TRUE(t->flock());
        EXPECT_EQ(log.remove_rows(*t, {1, 2, 3, 99}), 2) << "the deleted row and the row past the end passed over";
        t->commit();
        t->unlock();
        ASSERT_NE(records(), before);
        log.roll_back();
        t->CLOSE();
    }
    EXPECT_EQ(records(), before) << "row 2 stays deleted";
    for (const char* at : {"removed row#1"}) {
        SCOPED_TRACE(at);
        StoppedWriter w(at, [&] {
            auto t = table();
            core::UndoLog log;
            if (!t->flock()) return 1;
            log.remove_rows(*t, {1, 3});
            t->commit();
            log.commit();
            return 0;
        });
        ASSERT_TRUE(w.stopped());
        w.kill();
        ASSERT_NE(records(), before) << "the kill came after a row was deleted";
        EXPECT_EQ(core::UndoLog::recover_cut_short(), 1);
        EXPECT_EQ(records(), before);
    }
}

// Changes worked out when they are written: what another station wrote in
// between is added to, not put back; two changes of one row add up; a
// rollback takes back the change and keeps the other station's part.
class UndoLogChanges : public UndoLogRows {
protected:
    static core::UndoLog::Change add_qty(double n) {
        return [n](const core::UndoLog::RowValues& row) {
            return std::vector<std::pair<rt::Symbol, Value>>{{"QTY"_sym, Value(tables_num(row("QTY"_sym)) + n)}};
        };
    }
    static double tables_num(const Value& v) { return v.is_number() ? v.number_value() : 0; }
    // A writer of the three rows' quantities (each by its number) killed
    // at its `at`-th changed row ("changed row#2").
    void writer_killed_at(const std::string& at) {
        StoppedWriter w(at, [&] {
            auto t = table();
            core::UndoLog log;
            for (long r : {1L, 2L, 3L}) {
                t->go_to(r);
                log.stage_change(*t, add_qty(static_cast<double>(r)));
            }
            log.commit();
            return 0;
        });
        ASSERT_TRUE(w.stopped());
        w.kill();
    }
    // Another station's write of the second row's quantity, under its lock.
    void other_station_writes(double qty) {
        const int rc = wait_for(spawn([&] {
            auto t = table();
            t->go_to(2);
            if (!t->RECLOCK(Value())) return 1;
            t->put("QTY"_sym, Value(qty));
            t->COMMITANDUNLOCK();
            t->CLOSE();
            return 0;
        }));
        ASSERT_EQ(rc, 0);
    }
};

TEST_F(UndoLogChanges, AChangeAddsToWhatAnotherStationWroteAfterItWasStaged) {
    auto t = table();
    core::UndoLog log;
    ASSERT_TRUE(log.ok());
    t->go_to(2);
    log.stage_change(*t, add_qty(5));
    log.stage_change(*t, add_qty(1));
    t->go_to(3);
    log.stage_change(*t, add_qty(2));
    t->go_to(1);
    other_station_writes(10);
    EXPECT_EQ(log.write_staged(), 0);
    EXPECT_EQ(t->recno(), 1) << "the table stands where it stood";
    t->commit();
    if (const auto rows = rows_by_dbfread(file, "CODE,QTY")) {
        EXPECT_EQ(*rows, (std::vector<std::string>{"A1|None", "B2|16", "C3|2"}));
    }
    // Another station moves it again; the rollback takes back 6 and 2 only.
    other_station_writes(20);
    log.roll_back();
    t->CLOSE();
    if (const auto rows = rows_by_dbfread(file, "CODE,QTY")) {
        EXPECT_EQ(*rows, (std::vector<std::string>{"A1|None", "B2|14", "C3|None"}));
    }
}

// A row another station holds: the write is refused with the record named
// before anything is logged or written (the question to keep trying answered
// No); the rows staged with it stay as they were.
TEST_F(UndoLogChanges, ARowHeldOnAnotherStationRefusesTheWholeWrite) {
    StationHolding holder([&] {
        auto* t = new rt::Ref<DBFSERVER>(table());
        (*t)->go_to(2);
        return (*t)->RECLOCK(Value(0));
    });
    ASSERT_TRUE(holder.took());
    rt::settings().lock_tries = 1;
    {
        auto t = table();
        core::UndoLog log;
        t->go_to(1);
        log.stage(*t, {{"AMT"_sym, Value(99.0)}});
        t->go_to(3);
        log.stage_change(*t, add_qty(4));
        t->go_to(2);
        log.stage_change(*t, add_qty(5));
        try {
            log.write_staged();
            ADD_FAILURE() << "the write went through";
        } catch (const rt::Error& e) {
            EXPECT_NE(e.text().find("Record 2 is in use on another station"), std::string::npos) << e.text();
        }
        EXPECT_EQ(records(), before) << "nothing was written";
        EXPECT_TRUE(ui.showed_only("yesno", "Network Error", "Keep Trying to lock record ?"));
        log.roll_back();
        t->CLOSE();
    }
    holder.end();
    EXPECT_EQ(records(), before);
    EXPECT_EQ(core::UndoLog::recover_cut_short(), 0) << "no log is left";
}

TEST_F(UndoLogChanges, AWriterKilledBetweenChangedRowsIsUndone) {
    writer_killed_at("changed row#1");
    ASSERT_NE(records(), before) << "the kill came after a row was written";
    EXPECT_EQ(core::UndoLog::recover_cut_short(), 1);
    EXPECT_EQ(records(), before);
}

// A change log that cannot be written (the disk full) refuses the change,
// naming the log in the program's drive form.
TEST_F(UndoLogChanges, ALogThatCannotBeWrittenIsNamedInTheDriveForm) {
    auto t = table();
    std::string named;
    {
        core::UndoLog log;
        t->go_to(1);
        ASSERT_TRUE(t->RECLOCK(Value()));
        writefault::arm(dir.str(), 1, writefault::Mode::Full);
        try {
            log.put(*t, "AMT"_sym, Value(99));
        } catch (const core::LogRefused& e) {
            named = e.filename;
        }
        writefault::disarm();
        t->COMMITANDUNLOCK();
    }
    t->CLOSE();
    EXPECT_EQ(named.rfind(dir.win(), 0), 0u) << named;
    EXPECT_EQ(named.find('/'), std::string::npos) << named;
    EXPECT_EQ(records(), before);
}

// A write of the operation that failed and was passed over (the disk full
// once its change was logged): the commit gives the operation back and
// refuses it, so no writer over the log answers done over a row it did
// not write; the log stays until the rows can be written back.
TEST_F(UndoLogChanges, ACommitAfterAFailedWriteGivesTheOperationBack) {
    auto t = table();
    bool refused = false;
    {
        core::UndoLog log;
        t->go_to(1);
        ASSERT_TRUE(t->RECLOCK(Value()));
        // The log's entry is the first write; the row's own the second.
        writefault::arm(dir.str(), 2, writefault::Mode::Full);
        log.put(*t, "AMT"_sym, Value(99));
        t->COMMITANDUNLOCK();
        try {
            log.commit();
        } catch (const core::LogRefused& e) {
            refused = true;
            EXPECT_EQ(e.text(), "A write failed (the disk may be full)");
        }
        writefault::disarm();
    }
    t->CLOSE();
    EXPECT_TRUE(refused);
    EXPECT_FALSE(errors.empty()) << "the row's write was told to the handler";
    errors.clear();
    core::UndoLog::recover_cut_short();
    EXPECT_EQ(records(), before);
    EXPECT_EQ(core::refusal_text("the rows were not changed"),
              "A write failed (the disk may be full): the rows were not changed. Nothing was changed.");
}

// A log left by a writer killed half-way, met while the disk is full, by a
// recovery or by another operation's start (whose user is not told of it:
// the log is not his): the rows that cannot be written back keep the log,
// which the next recovery, with room again, applies whole.
TEST_F(UndoLogChanges, ALogThatCannotBeGivenBackOnAFullDiskIsKept) {
    for (const bool by_an_operation : {false, true}) {
        SCOPED_TRACE(by_an_operation ? "an operation's start" : "a recovery");
        writer_killed_at("changed row#2");
        const std::string cut = records();
        ASSERT_NE(cut, before);
        errors.clear();
        writefault::arm(dir.str(), 1, writefault::Mode::Full);
        if (by_an_operation) {
            core::UndoLog own;
        } else {
            EXPECT_EQ(core::UndoLog::recover_cut_short(), 0);
        }
        writefault::disarm();
        if (by_an_operation) {
            EXPECT_TRUE(errors.empty()) << errors[0].text();
        }
        EXPECT_EQ(records(), cut) << "nothing could be written back";
        EXPECT_EQ(core::UndoLog::recover_cut_short(), 1) << "the log was kept";
        EXPECT_EQ(records(), before);
    }
}

// A live rollback that cannot be written (the disk full) stays with its
// station: its next log is refused while the disk stays full, and gives it
// back first once there is room; another station's log is refused
// meanwhile, its recovery passes the log over and the rows it names stay
// held; a station that ends with it leaves it to the next recovery.
TEST_F(UndoLogRows, ARollbackThatCannotBeWrittenStaysWithItsStation) {
    const std::string own =
        "A change this station could not finish is not given back yet (the disk may be full): the rows were not "
        "written. Nothing was changed.";
    const std::string other =
        "A change another station could not finish is not given back yet (the disk may be full): the rows were not "
        "written. Nothing was changed.";
    for (const bool ends : {false, true}) {
        SCOPED_TRACE(ends ? "the station ends" : "the station goes on");
        int said[2], go[2];
        ASSERT_EQ(::pipe(said), 0);
        ASSERT_EQ(::pipe(go), 0);
        // 0 as asked; else the step that went otherwise.
        const pid_t first = spawn([&] {
            ::close(said[0]);
            ::close(go[1]);
            auto t = table();
            {
                core::UndoLog log;
                rewrite(log, *t);
                writefault::arm(dir.str(), 1, writefault::Mode::Full);
                log.roll_back();
            }
            if (core::UndoLog::kept_here() != 1) return 2;
            {
                core::UndoLog next;
                if (next.ok() || !next.held_back() || next.refused("the rows were not written") != own) return 3;
                t->go_to(1);
                try {
                    next.put(*t, "AMT"_sym, Value(1.0));
                    return 4;
                } catch (const core::LogRefused& r) {
                    if (r.refusal("the rows were not written") != own) return 5;
                }
            }
            t->CLOSE();
            const char c = 's';
            if (::write(said[1], &c, 1) != 1) return 6;
            if (ends) return 0;
            char g = 0;
            if (::read(go[0], &g, 1) != 1) return 7;
            writefault::disarm();
            core::UndoLog next;
            return !next.ok() ? 8 : core::UndoLog::kept_here() != 0 ? 9 : 0;
        });
        ::close(said[1]);
        ::close(go[0]);
        char c = 0;
        ASSERT_EQ(::read(said[0], &c, 1), 1);
        ::close(said[0]);
        EXPECT_NE(records(), before) << "nothing of the rewrite was written";
        if (!ends) {
            {
                core::UndoLog log;
                EXPECT_FALSE(log.ok());
                EXPECT_EQ(log.refused("the rows were not written"), other);
            }
            EXPECT_EQ(core::UndoLog::recover_cut_short(), 0) << "a live station's log";
            auto t = table();
            for (uint32_t r : {1u, 2u, 3u}) EXPECT_FALSE(t->area()->rlock(r, false)) << "row " << r;
            t->CLOSE();
            const char g = 'g';
            EXPECT_EQ(::write(go[1], &g, 1), 1);
        }
        ::close(go[1]);
        EXPECT_EQ(wait_for(first), 0);
        if (ends) {
            EXPECT_EQ(core::UndoLog::recover_cut_short(), 1) << "the dead station's log";
        }
        EXPECT_EQ(records(), before);
        core::UndoLog log;
        EXPECT_TRUE(log.ok());
    }
}

}  // namespace

// Two stations at once: one starts operation after operation while the
// other recovers the logs of the folder again and again. Each log is had
// from its start (the recovering station never takes a live log for one
// left by a dead writer), and keeps its name while the operation runs, so
// that a kill then still leaves it for the next recovery.
TEST_F(UndoLogRows, ALogStartedWhileAnotherStationRecoversIsHeldFromItsStart) {
    const pid_t recovering = spawn([] {
        for (;;) core::UndoLog::recover_cut_short();
        return 0;
    });
    const pid_t starting = spawn([&] {
        for (int i = 0; i < 4000; ++i) {
            core::UndoLog log;
            if (!log.ok()) return 1;
            int named = 0;
            for (const auto& e : std::filesystem::directory_iterator(dir.str()))
                named += e.path().extension() == ".UJN";
            if (named != 1) return 2;
        }
        return 0;
    });
    const int end = wait_for(starting);
    ::kill(recovering, SIGKILL);
    wait_for(recovering);
    EXPECT_NE(end, 1) << "a log could not be had: the operation was refused";
    EXPECT_NE(end, 2) << "a live log lost its name to the other station's recovery";
    EXPECT_EQ(end, 0);
}

// A writer killed between making its log and naming it leaves the log
// being made ("UNDO*.UJN.NEW"), with nothing in it: the next operation's
// recovery removes it, while the log another writer is making at that
// moment (stopped at the same point, alive) stays and is named once that
// writer goes on.
TEST_F(UndoLogRows, ALogItsWriterDiedMakingGoesAtTheNextOperation) {
    auto files_ending = [&](const char* tail) {
        int n = 0;
        for (const auto& e : std::filesystem::directory_iterator(dir.str()))
            n += e.path().filename().string().ends_with(tail);
        return n;
    };
    auto makings = [&] { return files_ending(".UJN.NEW"); };
    auto make_log = [] {
        core::UndoLog log;
        return log.ok() ? 0 : 1;
    };
    StoppedWriter alive("change log made", make_log);
    ASSERT_TRUE(alive.stopped());
    {
        StoppedWriter killed("change log made", make_log);
        ASSERT_TRUE(killed.stopped());
        killed.kill();
    }
    ASSERT_EQ(makings(), 2);
    EXPECT_EQ(core::UndoLog::recover_cut_short(), 0);
    EXPECT_EQ(makings(), 1) << "the dead writer's goes, the live writer's stays";
    EXPECT_EQ(alive.go_on(), 0) << "the live writer's log was taken from it";
    EXPECT_EQ(makings(), 0);
    {
        core::UndoLog log;
        EXPECT_TRUE(log.ok());
    }
    EXPECT_EQ(files_ending(".UJN") + makings(), 0);
}
