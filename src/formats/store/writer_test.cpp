// The format writer: rows reused in place, added and deleted as the new
// lines need; long lines in pieces; empty lines skipped; the question
// before an overwrite; the regrouping of a text file's lines; and a write
// that cannot be finished (an append or a lock refused, a full disk)
// leaving the format's old lines as they were.
#include "formats/store/writer.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include "formats/store/testkit.h"
#include "platform/runtime/compiler.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/functions.h"

namespace writer_test {

using namespace storetest;
using Texts = std::vector<std::string>;

class FormatWriter : public StoreFixture {
protected:
    // A first-edition invoice format 1 of n lines in "HeadLines" after its
    // master row (record 1), and a packing slip 2 after it.
    void stored_format(int n, const char* tag = "old") {
        std::vector<Row> rows{master("SI", 1, "Invoice Plain", "INV.PRN")};
        for (int i = 1; i <= n; ++i)
            rows.push_back(line("SI", 1, "HeadLines", i, "{|| ROut('" + std::string(tag) + std::to_string(i) + "')}"));
        rows.push_back(master("PK", 2, "Packing Slip"));
        rows.push_back(line("PK", 2, "Lines", 1, "{|| ROut(mName)}"));
        add_rows(rows);
    }
    void fresh_table() {
        std::remove(table_path().c_str());
        std::remove(dir.file("FORMATS.CDX").c_str());
        check("FORMAT");
    }
    static rt::Array new_lines(int n) {
        Lines lines;
        for (int i = 1; i <= n; ++i) lines.emplace_back(i, "{|| ROut('new" + std::to_string(i) + "')}\r\n");
        return format_array({{"HeadLines", lines}});
    }
};

TEST_F(FormatWriter, RowsAreReusedInPlaceAddedAndDeletedAsTheLinesNeed) {
    struct Case {
        int stored, written;
        long records_after;  // in the file, deleted ones included
    };
    for (const Case c : {Case{12, 10, 15}, Case{8, 10, 13}, Case{0, 3, 6}}) {
        SCOPED_TRACE(std::to_string(c.stored) + " rows, " + std::to_string(c.written) + " lines");
        fresh_table();
        stored_format(c.stored);
        ASSERT_TRUE(formats::UPDATEFORMAT(Value("PK"), Value(1), Value(new_lines(c.written))));
        Texts want{"1 SI Invoice Plain -1 0 INV.PRN"};
        for (int i = 1; i <= c.written; ++i) {
            // Reused rows are records 2, 3 ... and keep their type; added
            // rows follow the other format's and get the type passed.
            const bool reused = i <= c.stored;
            const long recno = reused ? 1 + i : 3 + c.stored + (i - c.stored);
            want.push_back(std::to_string(recno) + (reused ? " SI" : " PK") + " HeadLines " + std::to_string(i) +
                           " 1 {|| ROut('new" + std::to_string(i) + "')}\r\n");
        }
        EXPECT_EQ(rows_of(1), want);
        EXPECT_EQ(rows_of(2), (Texts{std::to_string(2 + c.stored) + " PK Packing Slip -1 0",
                                     std::to_string(3 + c.stored) + " PK Lines 1 1 {|| ROut(mName)}"}));
        EXPECT_EQ(record_count(), c.records_after);
        EXPECT_TRUE(ui.shown.empty());
    }
    // What another reader finds in the file: the deleted rows are gone.
    if (auto rows = rows_by_dbfread()) {
        Texts want{"1 Invoice Plain -1 0 INV.PRN", "2 Packing Slip -1 0 ", "2 Lines 1 1 {|| ROut(mName)}"};
        for (int i = 1; i <= 3; ++i)
            want.push_back("1 HeadLines " + std::to_string(i) + " 1 {|| ROut('new" + std::to_string(i) + "')}");
        EXPECT_EQ(*rows, want);
    }
}

TEST_F(FormatWriter, LinesAreSortedPiecedAndEmptyLinesSkipped) {
    const std::string long_line = "{|| ROut('" + std::string(587, 'x') + "')}";  // 600 characters
    ASSERT_EQ(long_line.size(), 600u);
    rt::Array fmt = format_array({
        {"FirstLine", {{1, "{|| HeadLines:=3, ItemLines:=1}\r\n"}}},
        {"HeadLines", {{3, "{|| ROut(mAddress)}\r\n"}, {1, long_line}, {2, " \t\r\n"}}},
        // A piece of 255 characters whose rest is a line break only.
        {"ItemLines", {{1, "{|| ROut('" + std::string(242, 'y') + "')}\r\n"}}},
        {"FootLines", {}},
    });
    ASSERT_TRUE(formats::UPDATEFORMAT(Value("SI"), Value(4), Value(fmt)));
    EXPECT_EQ(
        rows_of(4),
        (Texts{"1 SI FirstLine 1 1 {|| HeadLines:=3, ItemLines:=1}\r\n",
               "2 SI HeadLines 1 1 " + long_line.substr(0, 255), "3 SI HeadLines 1 2 " + long_line.substr(255, 255),
               "4 SI HeadLines 1 3 " + long_line.substr(510), "5 SI HeadLines 3 1 {|| ROut(mAddress)}\r\n",
               "6 SI ItemLines 1 1 {|| ROut('" + std::string(242, 'y') + "')}"}));
    // The caller's lines of the block are left in their sorted order.
    EXPECT_EQ(blocks_of(fmt)[1].second[0].second, long_line);
    EXPECT_EQ(blocks_of(fmt)[1].second[2].second, "{|| ROut(mAddress)}\r\n");
}

TEST_F(FormatWriter, AnExistingFormatIsOverwrittenOnlyAfterYesWhenAsked) {
    stored_format(2);
    const Texts before = rows_of(1);
    ui.yes_no_answers = {false};
    EXPECT_FALSE(formats::UPDATEFORMAT(Value("SI"), Value(1), Value(new_lines(1)), Value(true)));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].caption, "Format");
    EXPECT_EQ(ui.shown[0].text, "Format allready exist\r\nDo you want to overwrite it");
    EXPECT_EQ(rows_of(1), before);

    ui.yes_no_answers = {true};
    EXPECT_TRUE(formats::UPDATEFORMAT(Value("SI"), Value(1), Value(new_lines(1)), Value(true)));
    EXPECT_EQ(ui.count("yesno"), 2u);
    EXPECT_EQ(rows_of(1).size(), 2u);
    // Not asked: without lAsk, and for a format that has no lines yet.
    EXPECT_TRUE(formats::UPDATEFORMAT(Value("SI"), Value(1), Value(new_lines(2))));
    EXPECT_TRUE(formats::UPDATEFORMAT(Value("SI"), Value(9), Value(new_lines(2)), Value(true)));
    EXPECT_EQ(ui.count("yesno"), 2u);
}

TEST_F(FormatWriter, TheTextFilesLinesAreRegroupedByTheBlockCounts) {
    auto counts = [](std::initializer_list<std::pair<const char*, int>> c) {
        rt::Array out;
        for (const auto& [name, n] : c) out.add(Value(rt::Array{Value(name), Value(), Value(n)}));
        return Value(out);
    };
    auto texts = [](std::initializer_list<const char*> l) {
        rt::Array out;
        for (const char* t : l) out.add(Value(t));
        return Value(out);
    };
    const Value lines = texts({"{|| HeadLines:=2}", "* the company's name", "{|| ROut(mName)}", "{|| ROut(mAddress)}"});
    // A comment takes no slot: the header still gets its two lines.
    EXPECT_TRUE(formats::UPDATEFMTFILE(Value("SI"), Value(3), counts({{"FirstLine", 1}, {"HeadLines", 2}}), lines));
    EXPECT_EQ(rows_of(3), (Texts{"1 SI FirstLine 1 1 {|| HeadLines:=2}", "2 SI HeadLines 1 1 * the company's name",
                                 "3 SI HeadLines 2 1 {|| ROut(mName)}", "4 SI HeadLines 3 1 {|| ROut(mAddress)}"}));
    // Counts beyond the lines leave later blocks empty; lines beyond the
    // counts are not stored.
    EXPECT_EQ(blocks_of(formats::regroup_format(counts({{"FirstLine", 1}, {"HeadLines", 5}, {"FootLines", 2}}), lines)),
              (std::vector<Block>{
                  {"FirstLine", {{1, "{|| HeadLines:=2}"}}},
                  {"HeadLines", {{0, "* the company's name"}, {1, "{|| ROut(mName)}"}, {2, "{|| ROut(mAddress)}"}}},
                  {"FootLines", {}}}));
    EXPECT_EQ(blocks_of(formats::regroup_format(counts({{"FirstLine", 1}, {"HeadLines", 1}}), lines)),
              (std::vector<Block>{{"FirstLine", {{1, "{|| HeadLines:=2}"}}},
                                  {"HeadLines", {{0, "* the company's name"}, {1, "{|| ROut(mName)}"}}}}));
}

TEST_F(FormatWriter, StoredTextCallsTheWriterByName) {
    rt::dyn::PrivateFrame frame;
    frame.declare("AFMT"_sym, Value(format_array({{"Lines", {{2, "{|| ROut(mAmtWords)}"}, {1, "{|| ROut(mName)}"}}}})));
    EXPECT_TRUE(rt::is_true(rt::compile("UpdateFormat('CH', 5, aFmt)")->eval({})));
    EXPECT_EQ(rows_of(5), (Texts{"1 CH Lines 1 1 {|| ROut(mName)}", "2 CH Lines 2 1 {|| ROut(mAmtWords)}"}));
    // The caller's array is sorted in place.
    EXPECT_EQ(blocks_of(rt::dyn::get("AFMT"_sym).array_value())[0].second[0].first, 1);
    EXPECT_TRUE(rt::is_true(
        rt::call_function("UPDATEFMTFILE"_sym,
                          {Value("CH"), Value(5), Value(rt::Array{Value(rt::Array{Value("Lines"), Value(), Value(1)})}),
                           Value(rt::Array{Value("{|| ROut(mBank)}")})})));
    EXPECT_EQ(rows_of(5), (Texts{"1 CH Lines 1 1 {|| ROut(mBank)}"}));
}

// ---- A write that cannot be finished keeps the old lines.

TEST_F(FormatWriter, ARefusedAppendKeepsTheOldLines) {
    stored_format(3);
    const Texts before = rows_of(1);
    const long records = record_count();
    {
        testkit::OtherStation other(table_path(), true);
        ASSERT_TRUE(other.ready());
        EXPECT_FALSE(formats::UPDATEFORMAT(Value("SI"), Value(1), Value(new_lines(6))));
        EXPECT_TRUE(ui.showed("yesno", "Keep Trying to add record ?"));
        EXPECT_EQ(ui.count("logerror"), 1u);
        // The import of a text file says so too.
        rt::Array counts{Value(rt::Array{Value("HeadLines"), Value(), Value(6)})};
        rt::Array lines;
        for (int i = 1; i <= 6; ++i) lines.add(Value("{|| ROut(" + std::to_string(i) + ")}"));
        EXPECT_FALSE(formats::UPDATEFMTFILE(Value("SI"), Value(1), Value(counts), Value(lines)));
    }
    EXPECT_EQ(rows_of(1), before);
    EXPECT_EQ(record_count(), records);
    // Once the other station is gone the same write goes through.
    EXPECT_TRUE(formats::UPDATEFORMAT(Value("SI"), Value(1), Value(new_lines(6))));
    EXPECT_EQ(rows_of(1).size(), 7u);
}

TEST_F(FormatWriter, ARefusedLockPutsBackTheRowsAlreadyRewritten) {
    // Three stored lines, five to write: records 2 and 3 are rewritten and
    // two rows added before the lock of record 4 is refused.
    stored_format(3);
    const Texts before = rows_of(1);
    {
        RowHolder other(table_path(), 4);
        ASSERT_TRUE(other.ready());
        EXPECT_FALSE(formats::UPDATEFORMAT(Value("SI"), Value(1), Value(new_lines(5))));
        EXPECT_TRUE(ui.showed("yesno", "Keep Trying to lock record ?"));
        EXPECT_EQ(rows_of(1), before);
    }
    EXPECT_EQ(rows_of(1), before);
    EXPECT_EQ(rows_of(2).size(), 2u);
    // The rows it added stay deleted; a reader of the file sees the old lines.
    if (auto rows = rows_by_dbfread()) {
        EXPECT_EQ(rows->size(), 6u);
        EXPECT_EQ((*rows)[1], "1 HeadLines 1 1 {|| ROut('old1')}");
        EXPECT_EQ((*rows)[3], "1 HeadLines 3 1 {|| ROut('old3')}");
    }
    // And a shorter format whose deletion of a left-over row is refused.
    {
        RowHolder other(table_path(), 4);
        ASSERT_TRUE(other.ready());
        EXPECT_FALSE(formats::UPDATEFORMAT(Value("SI"), Value(1), Value(new_lines(2))));
    }
    EXPECT_EQ(rows_of(1), before);
}

TEST_F(FormatWriter, AFullDiskKeepsTheOldLines) {
    stored_format(3);
    const Texts before = rows_of(1);
    const long records = record_count();
    // A station whose disk has room for two more records of the table.
    const pid_t child = testkit::spawn([&] {
        std::signal(SIGXFSZ, SIG_IGN);
        struct stat st {};
        if (::stat(table_path().c_str(), &st) != 0) return 10;
        const rlim_t room = static_cast<rlim_t>(st.st_size) + 2 * 308 + 100;
        struct rlimit limit {};
        limit.rlim_cur = limit.rlim_max = room;
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 11;
        const bool written = formats::UPDATEFORMAT(Value("SI"), Value(1), Value(new_lines(8)));
        if (written) return 1;
        // The failed write was reported.
        return errors.empty() && ui.count("logerror") == 0 ? 2 : 0;
    });
    ASSERT_EQ(testkit::wait_for(child), 0);
    EXPECT_EQ(rows_of(1), before);
    // The two rows it could add stay deleted.
    EXPECT_EQ(record_count(), records + 2);
    if (auto rows = rows_by_dbfread()) {
        EXPECT_EQ(rows->size(), 6u);
    }
    // The format still reads whole by its index.
    auto t = format_table();
    t->lib_setorder(Value("FMT_CD"));
    int n = 0;
    for (bool found = t->seek(Value("001"), false); found && !t->eof() && t->get("FMTID"_sym).number_value() == 1;
         t->skip(1))
        ++n;
    t->CLOSE();
    EXPECT_EQ(n, 3);
}

}  // namespace writer_test
