// The credit-note re-posting on a distributor's folder, reached through the
// item balance validation: notes with more and fewer stock lines than note
// lines, a note without its header, references to invoices that are gone,
// a return to supplier; a run killed half-way.
#include <gtest/gtest.h>

#include "core/testkit.h"
#include "core/undolog.h"
#include "trade/validation/crnotes.h"
#include "trade/validation/testkit.h"
#include "trade/windows/validation/balvalid.h"

using namespace validationtest;

namespace {

class CreditNotes : public StockRepairs {
protected:
    rt::Ref<DBFSERVER> notes, note_lines, returns, return_lines, invoices, expired;

    void SetUp() override {
        StockRepairs::SetUp();
        notes = open("CRDRHDR", Value(2));
        note_lines = open("CRDRDTL", Value(2));
        returns = open("CR2HDR", Value(2));
        return_lines = open("CR2DTL", Value(2));
        invoices = open("SIHDR", Value(2));
        expired = open("EXBATCH", Value(2));  // the validation opens it
        for (auto* t : {&notes, &note_lines, &returns, &return_lines, &invoices, &expired}) ASSERT_TRUE((*t)->used());
    }
    void note(DBFSERVER& t, const char* series, double no) {
        add(t, {{"CHSERIES", Value(series)}, {"CHSSR", Value("A")}, {"CHSEQNO", Value(no)},
                {"CHDATE", date(2026, 6, 1)}, {"CHSTOCKIST", Value("C 01")}});
    }
    void note_line(DBFSERVER& t, const char* series, double no, const char* type, double qty, Value day = date(2026, 6, 1),
                   const char* ref_kind = "", double ref_no = 0) {
        add(t, {{"CDSERIES", Value(series)},   {"CDSSR", Value("A")},        {"CDSEQNO", Value(no)},
                {"CDDATE", day},               {"CDTYPE", Value(type)},      {"CDSTOCKIST", Value("C 02")},
                {"CDPDCODE", Value("P1")},     {"CDBHNO", Value("B 1")},     {"CDQTY", Value(qty)},
                {"CDBASEQTY", Value(0)},       {"CDFREEQTY", Value(0)},      {"CDPRICE", Value(10)},
                {"CDMRP", Value(30)},          {"CDSICMSR", Value(ref_kind)}, {"CDSICMSERI", Value(ref_no > 0 ? "A" : "")},
                {"CDSICMNO", Value(ref_no)}});
    }
    void company() {
        add(*invoices, {{"SISERIES", Value("A")}, {"SINO", Value(12)}, {"SIDATE", date(2026, 5, 1)}});
        // c-A 1: two lines, three old stock lines.
        note(*notes, "c", 1);
        note_line(*note_lines, "c", 1, "R", 5, date(2026, 6, 1), "S", 99);  // a "c" keeps its reference
        note_line(*note_lines, "c", 1, "R", 3);
        for (int i = 0; i < 3; ++i)
            add(*stock, {{"STSR", Value("c")}, {"STSERIES", Value("A")}, {"STSEQNO", Value(1)},
                         {"STDATE", date(2026, 6, 1)}, {"STPDCODE", Value("P1")}, {"STQTYIN", Value(9)},
                         {"STREPLQTY", Value(0)}, {"STQTYOUT", Value(9)}});
        add(*stock, {{"STSR", Value("S")}, {"STSERIES", Value("A")}, {"STSEQNO", Value(12)},
                     {"STDATE", date(2026, 5, 1)}, {"STPDCODE", Value("P1")}, {"STQTYIN", Value(2)},
                     {"STREPLQTY", Value(0)}, {"STQTYOUT", Value(2)}});
        // c-A 2 lost its header; o-A 5 has none and gets none.
        note_line(*note_lines, "c", 2, "R", 4);
        note_line(*note_lines, "o", 5, "R", 1);
        // A replacement note against an invoice that is there.
        note(*notes, "m", 6);
        note_line(*note_lines, "m", 6, "M", 1, date(2026, 6, 1), "S", 12);
        // Against an invoice that is gone: cleared inside the year, kept before it.
        note(*notes, "o", 3);
        note_line(*note_lines, "o", 3, "R", 2, date(2026, 6, 1), "S", 77);
        note(*notes, "o", 4);
        note_line(*note_lines, "o", 4, "R", 1, date(2026, 3, 10), "S", 77);
        // A return to supplier.
        note(*returns, "p", 1);
        note_line(*return_lines, "p", 1, "R", 6);
        commit_all();
        for (auto* t : {&notes, &note_lines, &returns, &return_lines, &invoices}) (*t)->commit();
    }
    std::vector<std::string> stock_lines() { return read("STOCK.DBF", "STSR,STSERIES,STSEQNO,STQTYIN,STREPLQTY,STQTYOUT"); }
    std::vector<std::string> note_rows() {
        auto rows = read("CRDRHDR.DBF", "CHSERIES,CHSSR,CHSEQNO,CHSTOCKIST");
        for (const std::string& l : read("CRDRDTL.DBF", "CDSERIES,CDSEQNO,CDSICMSR,CDSICMSERI,CDSICMNO")) rows.push_back(l);
        return rows;
    }
};

const std::vector<std::string> kNoteStockAfter{
    "c|A|1|5|0|5", "c|A|1|3|0|3",  // the old lines reused in order, the third deleted
    "S|A|12|2|0|2",                // not a note's
    "c|A|2|4|0|4",                 // the note whose header was made again
    "M|A|6|0|1|1",                 // a replacement
    "o|A|3|2|0|2", "o|A|4|1|0|1",
    "e|A|1|6|0|6",                 // the return to supplier
};
const std::vector<std::string> kNoteRowsAfter{
    "c|A|1|C 01", "m|A|6|C 01", "o|A|3|C 01", "o|A|4|C 01",
    "c|A|2|C 02",  // from its line
    "c|1|S|A|99", "c|1|||0", "c|2|||0", "o|5|||0", "m|6|S|A|12",
    "o|3|||0",     // the invoice is gone
    "o|4|S|A|77",  // dated before the year
};

}  // namespace

TEST_F(CreditNotes, TheValidationRepostsNotesAndReturnsInStock) {
    company();
    trade_windows::BALVALID::static_class();
    auto command = rt::ref_cast<trade_windows::BALVALID>(rt::create("BALVALID"_sym));
    // Silently, the credit notes only.
    EXPECT_TRUE(rt::is_true(command->SHOW({Value(), Value(false), Value(false), Value(false), Value(false),
                                           Value(false), Value(true)})));
    EXPECT_TRUE(command->all_done);
    EXPECT_TRUE(ui.shown.empty()) << ui.shown.front().text;
    EXPECT_EQ(stock_lines(), kNoteStockAfter);
    EXPECT_EQ(note_rows(), kNoteRowsAfter);
    // Again: nothing moves.
    ASSERT_TRUE(trade::repost_credit_notes({}));
    EXPECT_EQ(stock_lines(), kNoteStockAfter);
    EXPECT_EQ(note_rows(), kNoteRowsAfter);
}

// The command's method, sent by name outside the step sequence.
TEST_F(CreditNotes, TheCommandsMethodByNameRepostsTheNotes) {
    company();
    trade_windows::BALVALID::static_class();
    const Value command(rt::create("BALVALID"_sym));
    EXPECT_TRUE(rt::is_true(rt::send(command, "REPOSTCRNOTE"_sym)));
    EXPECT_EQ(stock_lines(), kNoteStockAfter);
    EXPECT_EQ(note_rows(), kNoteRowsAfter);
}

TEST_F(CreditNotes, ARepostingKilledHalfWayIsUndone) {
    company();
    const auto stock_before = stock_lines();
    const auto notes_before = note_rows();
    for (const char* at : {"credit note repost#1", "credit note repost#4", "credit note repost#8"}) {
        testkit::StoppedWriter w(at, [] { return trade::repost_credit_notes({}) ? 0 : 1; });
        ASSERT_TRUE(w.stopped()) << at;
        w.kill();
        EXPECT_TRUE(stock_lines() != stock_before || note_rows() != notes_before) << at;
        EXPECT_EQ(core::UndoLog::recover_cut_short(), 1) << at;
        EXPECT_EQ(stock_lines(), stock_before) << at;
        EXPECT_EQ(note_rows(), notes_before) << at;
    }
}
