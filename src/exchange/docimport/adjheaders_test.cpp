// The retail export table rewritten so that every adjustment document has
// header rows: two documents of one series, an invoice beside them, rows
// without series and of other kinds; a run killed at each write, the disk
// full at each write and another station holding the table, each compared
// with the uninterrupted run. Read back by dbfread.
#include "exchange/docimport/adjheaders.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/dbf/table.h"
#include "platform/os/writefault/writefault.h"
#include "tables/testkit.h"

namespace adjheaders_test {

using namespace tablestest;

// Works on an LPEXPO.DBF in the fixture's own folder. The tests compare it in two ways: by rows,
// where a rewritten table is expected, and by raw bytes, where the file must not have been
// touched.
class AdjustmentHeaders : public TablesFixture {
protected:
    const char* edition() const override { return "QX"; }

    void exported() {
        // P/12 has two item-0 rows and P/13 one, so three header rows are due. P/14 has none, and
        // its kind in capitals shows that case is ignored in matching yet kept in the output. The
        // row without series and the Stock row must vanish, while S/7 must pass with only its
        // number padded.
        old_table("LPEXPO.DBF",
                  {"DOCSR C 1 0", "DOCSEQNO C 10 0", "DOCISEQNO N 5 0", "TRNTYPE C 20 0", "COLUMNID C 20 0",
                   "VALUE C 50 0", "FIELDID C 10 0"},
                  {row("P", "12", 0, "InvAdj", "Date", "01/05/2026"), row("P", "12", 0, "InvAdj", "Party", "P 01"),
                   row("P", "12", 1, "InvAdj_Dtl", "Item", "A1"), row("P", "12", 2, "InvAdj_Dtl", "Item", "B2"),
                   row("P", "13", 0, "InvAdj", "Date", "02/05/2026"),
                   row("P", "13", 1, "InvAdj_Dtl", "Item", "C3"),
                   row("S", "7", 0, "Transaction", "Date", "03/05/2026"),
                   row("S", "7", 1, "Detail", "Item", "D4"), row("", "8", 1, "Detail", "Item", "E5"),
                   row("S", "9", 1, "Stock", "Item", "F6"), row("P", "14", 1, "INVADJ_DTL", "Item", "G7")});
    }
    // FIELDID is empty in every row, and table() does not read it back.
    static Row row(const char* sr, const char* no, double item, const char* kind, const char* column,
                   const char* value) {
        return {{"DOCSR", Value(sr)},       {"DOCSEQNO", Value(no)},    {"DOCISEQNO", Value(item)},
                {"TRNTYPE", Value(kind)},   {"COLUMNID", Value(column)}, {"VALUE", Value(value)},
                {"FIELDID", Value("")}};
    }
    std::vector<std::string> table() {
        // Read by a separate library, so the file is judged as another program sees it and not by
        // the code that wrote it.
        auto rows =
            testkit::rows_by_dbfread(dir.file("LPEXPO.DBF"), "DOCSR,DOCSEQNO,DOCISEQNO,TRNTYPE,COLUMNID,VALUE");
        if (!rows) ADD_FAILURE() << "dbfread is not installed";
        return rows.value_or(std::vector<std::string>{});
    }
    // A file that is not there reads as an empty string.
    std::string bytes(const char* name) {
        std::ifstream f(dir.file(name), std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
};

// The columns stand in the order table() asks for, joined by bars. The three InvAdj rows return as
// InvAdj_Hdr, each before the first line of its document.
const std::vector<std::string> kRewritten{
    "P|000012|0|InvAdj_Hdr|Date|01/05/2026", "P|000012|0|InvAdj_Hdr|Party|P 01",
    "P|000012|1|InvAdj_Dtl|Item|A1",         "P|000012|2|InvAdj_Dtl|Item|B2",
    "P|000013|0|InvAdj_Hdr|Date|02/05/2026", "P|000013|1|InvAdj_Dtl|Item|C3",
    "S|000007|0|Transaction|Date|03/05/2026", "S|000007|1|Detail|Item|D4",
    "P|000014|1|INVADJ_DTL|Item|G7",
};

}  // namespace adjheaders_test

using namespace adjheaders_test;

TEST_F(AdjustmentHeaders, EveryAdjustmentDocumentGetsItsHeaderRowsAndOtherRowsAreLeftOut) {
    exported();
    const docimport::HeaderRewrite r = docimport::create_adjustment_headers();
    ASSERT_TRUE(r.done) << r.problem;
    EXPECT_EQ(table(), kRewritten);
    // The header rows of both documents of series P; P/14 has none to give.
    EXPECT_EQ(r.headers, 3);
    // Six of the eleven rows are kept and three header rows are added.
    EXPECT_EQ(r.rows, 9);
    // The three InvAdj rows, the one without series and the Stock one. The InvAdj rows count here
    // although copies of them return as headers.
    EXPECT_EQ(r.left_out, 5);
    EXPECT_FALSE(dir.exists("LPEXPO.NEW"));
    // Run again: the table stays as the first run left it.
    const docimport::HeaderRewrite again = docimport::create_adjustment_headers();
    // The InvAdj_Hdr rows of the first run are themselves left out and then made again from their
    // item 0, so they neither double nor disappear.
    ASSERT_TRUE(again.done) << again.problem;
    EXPECT_EQ(table(), kRewritten);
}

TEST_F(AdjustmentHeaders, NoTableOrOneThatIsNoExportTableIsLeftAloneWithAWord) {
    docimport::HeaderRewrite r = docimport::create_adjustment_headers();
    EXPECT_FALSE(r.done);
    EXPECT_EQ(r.problem, "There is no LPEXPO.DBF in the company folder");
    // A readable table, but with only two of the export's columns, so it is refused for its
    // structure and not for being missing.
    old_table("LPEXPO.DBF", {"DOCSR C 1 0", "VALUE C 50 0"}, {{{"DOCSR", Value("P")}, {"VALUE", Value("x")}}});
    const std::string before = bytes("LPEXPO.DBF");
    r = docimport::create_adjustment_headers();
    EXPECT_FALSE(r.done);
    EXPECT_NE(r.problem.find("LPEXPO.DBF"), std::string::npos) << r.problem;
    EXPECT_EQ(bytes("LPEXPO.DBF"), before);
}

TEST_F(AdjustmentHeaders, AKillAtAnyWriteLeavesTheOldTableOrTheNewAndARerunFinishes) {
    exported();
    const std::vector<std::string> before = table();
    // A first run only counts the writes, which gives the loop below its bound; each later round
    // then stops at one of them.
    writefault::arm(dir.str(), 0, writefault::Mode::Count);
    ASSERT_TRUE(docimport::create_adjustment_headers().done);
    const long writes = writefault::writes();
    writefault::disarm();
    // Keeps the loop from passing with next to nothing to try.
    ASSERT_GT(writes, 3);
    for (long nth = 1; nth <= writes; ++nth) {
        // Each round starts again from the old rows and with no index left by the round before.
        std::filesystem::remove(dir.file("LPEXPO.DBF"));
        std::filesystem::remove(dir.file("LPEXPO.CDX"));
        exported();
        // The kill ends the whole process, so the rewrite runs in a child and the parent looks at
        // what it left.
        const pid_t child = ::fork();
        if (child == 0) {
            writefault::arm(dir.str(), nth, writefault::Mode::Kill);
            docimport::create_adjustment_headers();
            ::_exit(0);
        }
        int st = 0;
        ::waitpid(child, &st, 0);
        const std::string at = "write " + std::to_string(nth);
        // A child that exits by itself would mean the nth write never came and the round had
        // tested nothing.
        EXPECT_TRUE(WIFSIGNALED(st) && WTERMSIG(st) == SIGKILL) << at;
        const std::vector<std::string> left = table();
        // Either whole table will do, depending on whether the kill came before or after the
        // rename; a mixture will not.
        EXPECT_TRUE(left == before || left == kRewritten) << at;
        // The rerun may start from the old table or the new one, and perhaps with an unfinished
        // LPEXPO.NEW in the folder. All must end in the same rows.
        const docimport::HeaderRewrite r = docimport::create_adjustment_headers();
        ASSERT_TRUE(r.done) << at << ": " << r.problem;
        EXPECT_EQ(table(), kRewritten) << at;
    }
}

TEST_F(AdjustmentHeaders, ADiskFullAtAnyWriteKeepsTheOldTableAndSaysSo) {
    exported();
    writefault::arm(dir.str(), 0, writefault::Mode::Count);
    ASSERT_TRUE(docimport::create_adjustment_headers().done);
    const long writes = writefault::writes();
    writefault::disarm();
    for (long nth = 1; nth <= writes; ++nth) {
        std::filesystem::remove(dir.file("LPEXPO.DBF"));
        exported();
        const std::string before = bytes("LPEXPO.DBF");
        writefault::arm(dir.str(), nth, writefault::Mode::Full);
        // Runs in the test's own process, since a refused write has to come back as a problem and
        // not end the program.
        const docimport::HeaderRewrite r = docimport::create_adjustment_headers();
        // Asked while the fault is still armed, then asserted below so that a round in which no
        // write was refused cannot pass.
        const bool refused = writefault::refused();
        writefault::disarm();
        const std::string at = "write " + std::to_string(nth);
        ASSERT_TRUE(refused) << at;
        EXPECT_FALSE(r.done) << at;
        // These words stand in each message given once writing has begun, so they show that the
        // failure was noticed at the write.
        EXPECT_NE(r.problem.find("the table is as it was"), std::string::npos) << at << ": " << r.problem;
        EXPECT_EQ(bytes("LPEXPO.DBF"), before) << at;
        EXPECT_FALSE(dir.exists("LPEXPO.NEW")) << at;
    }
}

TEST_F(AdjustmentHeaders, ATableAnotherStationHasOpenIsNotRewritten) {
    exported();
    const std::string before = bytes("LPEXPO.DBF");
    // One pipe tells the parent that the table is open, the other tells the child to let it go.
    // Without them the rewrite could run before the child had the table.
    int ready[2], done[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(done), 0);
    const pid_t other = ::fork();
    if (other == 0) {
        // Opened shared, to show that even a station that would let others in is enough to stop
        // the rewrite, which needs the table to itself.
        auto t = dbf::Table::open(dir.file("LPEXPO.DBF"), true, false);
        char c = 1;
        (void)!::write(ready[1], &c, 1);
        (void)!::read(done[0], &c, 1);
        t->close();
        ::_exit(0);
    }
    char c = 0;
    // Waits here until the child has the table open.
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    const docimport::HeaderRewrite r = docimport::create_adjustment_headers();
    (void)!::write(done[1], &c, 1);
    // The child must have ended before the second rewrite, or its hold could still be there.
    int st = 0;
    ::waitpid(other, &st, 0);
    EXPECT_FALSE(r.done);
    EXPECT_EQ(r.problem, "LPEXPO.DBF is in use on another station");
    EXPECT_EQ(bytes("LPEXPO.DBF"), before);
    // Once the other station has let it go, it is rewritten.
    EXPECT_TRUE(docimport::create_adjustment_headers().done);
    EXPECT_EQ(table(), kRewritten);
}

TEST_F(AdjustmentHeaders, AKillBetweenTheNewTableAndItsRenameLeavesTheOldTableAndARerunFinishes) {
    // The rewrite passes a step of this name twice: first when the new table is closed but nothing
    // is removed, then when the index is gone and the rename is still to come.
    for (const char* step : {"create header#1", "create header#2"}) {
        std::filesystem::remove(dir.file("LPEXPO.DBF"));
        exported();
        const std::vector<std::string> before = table();
        {
            testkit::StoppedWriter w(step, [] { return docimport::create_adjustment_headers().done ? 0 : 1; });
            ASSERT_TRUE(w.stopped()) << step;
            w.kill();
        }
        // At both stops the old table must still be under its name with all its rows.
        EXPECT_EQ(table(), before) << step;
        const docimport::HeaderRewrite r = docimport::create_adjustment_headers();
        ASSERT_TRUE(r.done) << step << ": " << r.problem;
        EXPECT_EQ(table(), kRewritten) << step;
        // The killed run left its LPEXPO.NEW behind; the rerun writes that file afresh and renames
        // it away.
        EXPECT_FALSE(dir.exists("LPEXPO.NEW")) << step;
    }
}
