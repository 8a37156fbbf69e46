// The stock ledger's writers (notes, packing slips, challans), its balances
// and the calculations of a row, on small company folders built here.
#include <cmath>
#include <map>

#include "platform/runtime/date.h"
#include "tables/kit/numbertext.h"
#include "tables/kit/quantities.h"
#include "tables/kit/values.h"
#include "tables/kn-stock/stock.h"
#include "tables/kn-stock/stock.names.h"
#include "tables/testkit.h"

using namespace tablestest;

namespace {

// Base of the tests below. Each one starts with the ledger opened into st by SetUp, moves that one
// shared cursor about and reads its fields. Selected order and current record are therefore state
// that passes from one helper or call to the next, and a step that needs a particular order has to
// set it again after a helper has changed it.
class LedgerPosting : public CheckedTablesFixture {
protected:
    rt::Ref<DBFSERVER> st;

    // The base class sets up first because open needs its environment. A failed assertion here is
    // fatal, so googletest doesn't run the test body on a ledger that isn't in use.
    void SetUp() override {
        CheckedTablesFixture::SetUp();
        st = open("STOCK");
        ASSERT_TRUE(st->used());
    }
    // Gives access to the ledger's own methods, which the general DBFSERVER interface doesn't
    // offer. The cast is to a reference, so a table object of another class throws std::bad_cast
    // rather than giving a null pointer.
    STOCK& ledger() { return dynamic_cast<STOCK&>(*st); }
    // The rows of the ledger as "letter:sub-series:number:serial:qty/free/repl".
    std::vector<std::string> rows() {
        // Walks the ledger in record order, so an expected list also proves which record was
        // reused or appended. It has side effects: afterwards order 0 is selected and the cursor
        // stands past the end. Callers must select an order before the next seek, and go to a row
        // before they read or fill one.
        std::vector<std::string> out;
        st->lib_setorder(Value(0));
        for (st->go_top(); !st->eof(); st->skip(1))
            out.push_back(text(*st, "STSR") + ":" + text(*st, "STSERIES") + ":" + shown(st->get("STSEQNO"_sym)) + ":" +
                          shown(st->get("STOSEQNO"_sym)) + ":" + tables::number_text(st->get("STQTYIN"_sym)) + "/" +
                          tables::number_text(st->get("STFREEQTY"_sym)) + "/" +
                          tables::number_text(st->get("STREPLQTY"_sym)));
        return out;
    }
    // A ledger row of a product and batch.
    void post(const char* sr, const char* code, const char* bhno, Value day, double qty, double free = 0,
              double repl = 0, double rate = 0, double box = 1) {
        // The quantity goes into STQTYIN for receipts and issues alike, and STQTYOUT isn't filled.
        // The sign in a balance comes from the letter in STSR, so quantities are passed as
        // positive numbers.
        add(*st, {{"STSR", Value(sr)},
                  {"STSERIES", Value("A")},
                  {"STPDCODE", Value(code)},
                  {"STBHNO", Value(bhno)},
                  {"STDATE", day},
                  {"STQTYIN", Value(qty)},
                  {"STFREEQTY", Value(free)},
                  {"STREPLQTY", Value(repl)},
                  {"STRATE", Value(rate)},
                  {"STBOXSIZE", Value(box)}});
    }
    // An empty batch number asks for the balance of the product over all its batches; a batch
    // number narrows it to that batch.
    double ason(const char* code, const char* bhno, Value day) {
        return ledger().STOCKASON(Value(code), Value(bhno), day);
    }
};

}  // namespace

// Checks the mapping both ways: from a note series and line type to a ledger letter, and from a
// letter back to its series.
TEST_F(LedgerPosting, NoteSeriesOwnAPairOfCaseSensitiveLetters) {
    STOCK& t = ledger();
    // In each pair the first letter stands for line types R and N and the second for M and T.
    // Series t and p own the same two letters in different case, "ET" and "et", so a comparison
    // that ignored case would post the notes of one as the other's.
    const std::pair<const char*, const char*> pairs[] = {{"o", "or"}, {"m", "mM"}, {"c", "cw"}, {"s", "sd"},
                                                         {"a", "ab"}, {"k", "kl"}, {"t", "ET"}, {"p", "et"},
                                                         {"u", "uv"}, {"i", "ij"}};
    for (auto [series, letters] : pairs) {
        SCOPED_TRACE(series);
        rt::Array p = t.STSRARRAYOFCDSERIES(Value(series));
        ASSERT_EQ(p.size(), 2u);
        EXPECT_EQ(text(p.get(1)) + text(p.get(2)), letters);
        EXPECT_EQ(t.STSROFCDTYPE(Value(series), Value("R")), std::string(1, letters[0]));
        EXPECT_EQ(t.STSROFCDTYPE(Value(series), Value("N")), std::string(1, letters[0]));
        EXPECT_EQ(t.STSROFCDTYPE(Value(series), Value("M")), std::string(1, letters[1]));
        EXPECT_EQ(t.STSROFCDTYPE(Value(series), Value("T")), std::string(1, letters[1]));
        EXPECT_EQ(t.CDSERIESOFSTSR(Value(std::string(1, letters[1]))), series);
    }
    // A series without a pair gives an empty array, which callers have to allow for before they
    // take elements 1 and 2.
    EXPECT_TRUE(t.STSRARRAYOFCDSERIES(Value("x")).empty());
    EXPECT_EQ(t.CDSERIESOFSTSR(Value("E")), "t");
    EXPECT_EQ(t.CDSERIESOFSTSR(Value("e")), "p");
    // The letter t is not a letter of series t: capital T leads back to series t, small t to
    // series p.
    EXPECT_EQ(t.CDSERIESOFSTSR(Value("T")), "t");
    EXPECT_EQ(t.CDSERIESOFSTSR(Value("t")), "p");
    // A letter that is in no pair gives an empty series, not an error.
    EXPECT_EQ(t.CDSERIESOFSTSR(Value("P")), "");
}

// Posts a note, then posts it again after a line is removed and again after one is added. The
// ledger must follow the note each time without leaving stale rows or touching the rows of another
// note.
TEST_F(LedgerPosting, ReturnAndReplacementLinesOfANoteKeepOneRowEach) {
    auto lines = open("CRDRDTL");
    ASSERT_TRUE(lines->used());
    lines->SETORDER(Value("CD_NO"), Value());
    // Adds one note line. The argument iseq ends up in the MRP alone, as 150 + iseq, so a ledger
    // row can be traced to its source line: an MRP of 153 marks the third line.
    auto line = [&](double no, const char* type, double qty, double base, double free, double iseq) {
        add(*lines, {{"CDSERIES", Value("c")},
                     {"CDSSR", Value("A")},
                     {"CDSEQNO", Value(no)},
                     {"CDTYPE", Value(type)},
                     {"CDDATE", date(2024, 5, 2)},
                     {"CDPDCODE", Value("P1")},
                     {"CDBHNO", Value("  B1 ")},
                     {"CDPRICE", Value(100)},
                     {"CDQTY", Value(qty)},
                     {"CDBASEQTY", Value(base)},
                     {"CDFREEQTY", Value(free)},
                     {"CDBOXSIZE", Value(10)},
                     {"CDSTOCKIST", Value("CU1")},
                     {"CDLOCCODE", Value("01")},
                     {"CDMRP", Value(150 + iseq)}});
    };
    // Of 5 units under 10 + 1 the free share is 5 x 1 / 11 = 0.4545, which the ledger row holds as
    // 0.45.
    line(5, "R", 5, 10, 1, 1);   // a return under a 10 + 1 scheme
    // The same split for a replacement: 11 x 1 / 11 gives 1 free, and the other 10 go into the
    // replacement quantity. The charged quantity of the row stays 0.
    line(5, "M", 11, 10, 1, 2);  // a replacement of the same scheme
    line(5, "N", 7, 0, 0, 3);    // a plain return, no scheme
    line(5, "X", 9, 0, 0, 4);    // a money line: no stock
    line(0, "R", 4, 0, 0, 5);    // a return of note number 0: not written
    line(0, "T", 3, 0, 0, 6);    // but a replacement of it is

    STOCK& t = ledger();
    st->SETORDER(Value("ST_NO"), Value());
    // The three calls work as one sequence. GETSTCDREC collects the rows the note already has,
    // UPDATESTCD writes the lines over them and moves pos past each one it used, and DELETESTCD
    // deletes what is left from pos on. Positions count from 1. The ledger must be in order ST_NO
    // and the lines in CD_NO beforehand.
    auto repost = [&](double no) {
        rt::Array recs;
        size_t pos = 1;
        rt::Array pair = t.STSRARRAYOFCDSERIES(Value("c"));
        EXPECT_TRUE(t.GETSTCDREC(Value(pair), Value(no), Value(recs), Value("A")));
        EXPECT_TRUE(t.UPDATESTCD(*lines, Value("c"), Value(no), recs, pos, Value("A")));
        EXPECT_TRUE(t.DELETESTCD(Value(recs), Value(static_cast<int64_t>(pos))));
    };
    repost(5);
    repost(0);
    // Six lines give four rows, in the order of the lines of each note: the money line and the
    // return of note 0 are absent. Note 0 was posted by a separate call, so its row comes last.
    EXPECT_EQ(rows(), (Texts{"c:A:5:0:5/0.45/0", "w:A:5:0:0/1/10", "c:A:5:0:7/0/0", "w:A:0:0:0/0/3"}));
    // Each row's physical quantity is the line's quantity.
    st->lib_setorder(Value(0));
    st->go_top();
    // The batch was entered as "  B1 " and is stored without its leading blanks, padded to the
    // width of the field. Left as typed, it wouldn't match a search for B1.
    EXPECT_EQ(text(*st, "STBHNO"), "B1        ");
    EXPECT_DOUBLE_EQ(number(*st, "STSCHBASE"), 10);
    EXPECT_DOUBLE_EQ(number(*st, "STQTYOUT"), 5);
    EXPECT_EQ(text(*st, "STSTOCKIST"), "CU1    ");
    EXPECT_DOUBLE_EQ(number(*st, "STMRP"), 151);

    // The note loses its replacement: the first two rows are reused in the
    // order they were found and the third is deleted.
    lines->lib_setorder(Value(0));
    // Record 2 is the "M" line, since the lines were added in that order to a fresh table.
    lines->go_to(2);
    ASSERT_TRUE(lines->RECLOCK(Value()));
    lines->delete_record();
    lines->COMMITANDUNLOCK();
    lines->SETORDER(Value("CD_NO"), Value());
    // Reading rows() left the ledger in record order, so ST_NO has to be selected again before the
    // note's rows can be collected.
    st->SETORDER(Value("ST_NO"), Value());
    repost(5);
    EXPECT_EQ(rows(), (Texts{"c:A:5:0:5/0.45/0", "c:A:5:0:7/0/0", "w:A:0:0:0/0/3"}));
    // The second record now carries 153, the MRP of the third line. It was rewritten completely,
    // letter included, from a "w" row to a "c" row, and 156 of note 0 is untouched.
    EXPECT_EQ(numbers(*st, "STMRP"), (std::vector<double>{151, 153, 156}));

    // A line more: the rows are reused and one is appended.
    line(5, "T", 2, 0, 0, 7);
    lines->SETORDER(Value("CD_NO"), Value());
    st->SETORDER(Value("ST_NO"), Value());
    repost(5);
    // The note had two rows for three lines, so the new row lands at the end, after the row of
    // note 0. Rows of one note needn't be adjacent in record order.
    EXPECT_EQ(rows(), (Texts{"c:A:5:0:5/0.45/0", "c:A:5:0:7/0/0", "w:A:0:0:0/0/3", "w:A:5:0:0/0/2"}));

    // A series without a pair writes nothing.
    rt::Array none;
    size_t pos = 1;
    // Returning true here means that nothing failed, not that something was written; the row count
    // below shows the difference.
    EXPECT_TRUE(t.UPDATESTCD(*lines, Value("x"), Value(5), none, pos, Value("A")));
    EXPECT_EQ(rows().size(), 4u);
}

// The letter passed in decides which document the ledger row belongs to. With "p" it takes the
// challan's series and number, A 12; with "P" it takes those of the invoice, B 40, and the
// challan's own go into STCHSERIES and STCHSEQNO.
TEST_F(LedgerPosting, ChallanLinesWriteTheChallanOrItsInvoice) {
    auto ld = open("CHLNDTL");
    ASSERT_TRUE(ld->used());
    add(*ld, {{"LDSERIES", Value("A")},
              {"LDSEQNO", Value(12)},
              {"LDPSERIES", Value("B")},
              {"LDPSEQNO", Value(40)},
              {"LDISEQNO", Value(3)},
              {"LDDATE", date(2024, 3, 30)},
              {"LDPDCODE", Value("P1")},
              {"LDBHNO", Value(" B7")},
              {"LDQTY", Value(20)},
              {"LDFREEQTY", Value(2)},
              {"LDBOXSIZE", Value(10)},
              {"LDMRP", Value(55)},
              {"LDSPCODE", Value("SU1")},
              {"LDLOCCODE", Value("02")}});
    STOCK& t = ledger();
    // The row starts with recognisable values in the fields that the first call must leave alone,
    // so an unwanted write would show up.
    add(*st, {{"STCHSERIES", Value("Z")}, {"STCHSEQNO", Value(99)}, {"STRATE", Value(7)}});
    EXPECT_TRUE(t.UPDATEFROMPCHLN(Value(ld), Value("p")));
    EXPECT_EQ(rows(), Texts{"p:A:12:3:20/2/0"});
    st->go_top();
    EXPECT_EQ(text(*st, "STCHSERIES"), "Z");  // left as it was
    EXPECT_DOUBLE_EQ(number(*st, "STCHSEQNO"), 99);
    // The physical quantity is charged plus free goods: 20 + 2 = 22.
    EXPECT_DOUBLE_EQ(number(*st, "STQTYOUT"), 22);
    EXPECT_DOUBLE_EQ(number(*st, "STRATE"), 7);  // rates are not written
    EXPECT_EQ(text(*st, "STSTOCKIST"), "SU1    ");
    EXPECT_EQ(text(*st, "STBHNO"), "B7        ");

    // Writes over the row the ledger stands on, and adds none. This relies on the go_top above,
    // because rows() had left the cursor past the end.
    EXPECT_TRUE(t.UPDATEFROMPCHLN(Value(ld), Value("P")));
    EXPECT_EQ(rows(), Texts{"P:B:40:3:20/2/0"});
    st->go_top();
    EXPECT_EQ(text(*st, "STCHSERIES"), "A");
    EXPECT_DOUBLE_EQ(number(*st, "STCHSEQNO"), 12);
}

// A packing slip row is found by letter, number, serial and sub-series together, and then filled
// from the slip line while it is locked.
TEST_F(LedgerPosting, PackingSlipLinesFindAndFillTheirRows) {
    STOCK& t = ledger();
    // Serial 3 is left out of sub-series A and given to B below, so a search that ignored the
    // sub-series would find a row for it.
    for (double serial : {1, 2, 4})
        add(*st, {{"STSR", Value("K")}, {"STSERIES", Value("A")}, {"STSEQNO", Value(15)}, {"STOSEQNO", Value(serial)}});
    add(*st, {{"STSR", Value("K")}, {"STSERIES", Value("B")}, {"STSEQNO", Value(15)}, {"STOSEQNO", Value(3)}});
    st->SETORDER(Value("ST_NO"), Value());
    EXPECT_TRUE(t.SEEKOSEQNO(Value("K"), Value(15), Value(4), Value("A")));
    EXPECT_DOUBLE_EQ(number(*st, "STOSEQNO"), 4);
    EXPECT_EQ(text(*st, "STSERIES"), "A");
    EXPECT_FALSE(t.SEEKOSEQNO(Value("K"), Value(15), Value(3), Value("A")));  // serial 3 is of sub-series B
    EXPECT_FALSE(t.SEEKOSEQNO(Value("K"), Value(16), Value(1), Value("A")));

    // The width setting decides whether the remark is copied: at 0, STPART stays blank although
    // the slip line has one.
    set_sys("INVREMWIDTH"_sym, Value(0));
    auto pk = open("PACKING");
    add(*pk, {{"PKSERIES", Value("A")},
              {"PKSEQNO", Value(15)},
              {"PKISEQNO", Value(4)},
              {"PKDATE", date(2024, 4, 1)},
              {"PKPDCODE", Value("P1")},
              {"PKBHNO", Value(" B1")},
              {"PKRATE", Value(80)},
              {"PKQTY", Value(12)},
              {"PKFREEQTY", Value(1.5)},
              {"PKREPLQTY", Value(2)},
              {"PKBOXSIZE", Value(10)},
              {"PKSTOCKIST", Value("CU9")},
              {"PKPART", Value("remark")},
              {"PKLOCCODE", Value("03")},
              {"PKMRP", Value(99)}});
    // UPDATEFROMPK doesn't look for its row. The caller has to seek it and lock it first, and
    // commit afterwards.
    ASSERT_TRUE(t.SEEKOSEQNO(Value("K"), Value(15), Value(4), Value("A")));
    ASSERT_TRUE(st->RECLOCK(Value()));
    EXPECT_TRUE(t.UPDATEFROMPK(Value(pk), Value("K")));
    st->COMMITANDUNLOCK();
    EXPECT_EQ(text(*st, "STBHNO"), "B1        ");
    EXPECT_DOUBLE_EQ(number(*st, "STRATE"), 80);
    EXPECT_DOUBLE_EQ(number(*st, "STMRP"), 99);
    EXPECT_EQ(text(*st, "STSTOCKIST"), "CU9    ");
    EXPECT_EQ(rt::rtrim(text(*st, "STPART")), "");  // the remark is not in use
    // Index 2 is the third record, which is serial 4, because serials 1, 2 and 4 were added in
    // that order.
    EXPECT_EQ(rows()[2], "K:A:15:4:12/1.50/2");

    // With the remark and the extra text in use both are carried over.
    set_sys("INVREMWIDTH"_sym, Value(10));
    set_sys("CARGOWIDTH"_sym, Value(10));
    edit(*pk, {{"PKCARGO", Value("cargo")}});
    // The order has to be chosen again, since rows() above switched to record order and ran to the
    // end.
    st->SETORDER(Value("ST_NO"), Value());
    ASSERT_TRUE(t.SEEKOSEQNO(Value("K"), Value(15), Value(4), Value("A")));
    ASSERT_TRUE(st->RECLOCK(Value()));
    EXPECT_TRUE(t.UPDATEFROMPK(Value(pk), Value("K")));
    st->COMMITANDUNLOCK();
    EXPECT_EQ(rt::rtrim(text(*st, "STPART")), "remark");
    EXPECT_EQ(rt::rtrim(text(*st, "STCARGO")), "cargo");
}

// Goes through the cases that must be settled before the product table is consulted. Product and
// batch are passed as empty values, so none of these calls has a table to ask.
TEST_F(LedgerPosting, NewStockCheckPassesWithoutAskingWhenNothingCanGoNegative) {
    STOCK& t = ledger();
    add(*st, {{"STSR", Value("P")},
              {"STSERIES", Value("A")},
              {"STSEQNO", Value(3)},
              {"STQTYOUT", Value(10)},
              {"STQTYIN", Value(10)}});
    add(*st, {{"STSR", Value("C")}, {"STSERIES", Value("A")}, {"STSEQNO", Value(4)}, {"STQTYIN", Value(10)}});
    st->SETORDER(Value("St_pb"), Value());
    // Puts the cursor and the order in a known place, so the end of the test can tell whether the
    // check restored them.
    st->go_to(2);
    // No product table at all: a question that reached it would fail.
    const Value none;
    set_sys("STOCKCTRL"_sym, Value("3"));
    // Under this setting the document passes although it has a row of 10 units and no product to
    // check it against.
    EXPECT_TRUE(t.CHECKNEWSTOCK({Value("C"), Value(4), none, none, Value("01"), Value("A")}));
    set_sys("STOCKCTRL"_sym, Value("1"));
    set_sys("STFALLOW"_sym, Value(true));
    // The control is now one that does check, and STFALLOW alone lets the document through.
    EXPECT_TRUE(t.CHECKNEWSTOCK({Value("C"), Value(4), none, none, Value("01"), Value("A")}));
    set_sys("STFALLOW"_sym, Value(false));
    // A purchase whose rows carry an order quantity, and a document without rows.
    EXPECT_TRUE(t.CHECKNEWSTOCK({Value("P"), Value(3), none, none, Value("01"), Value("A")}));
    // Number 99 has no rows, so there is nothing to refuse and the answer is true.
    EXPECT_TRUE(t.CHECKNEWSTOCK({Value("C"), Value(99), none, none, Value("01"), Value("A")}));
    // After four checks the ledger is still on record 2 and in order St_pb, the second order.
    // Callers may run the check in the middle of their own walk.
    EXPECT_EQ(st->recno(), 2);
    EXPECT_EQ(rt::send(*st, "INDEXORD"_sym).as_int(), 2);
    EXPECT_TRUE(errors.empty());
}

// The batch holds 5 units. Document 4 takes 3 and passes; document 5 takes 8, more than there is,
// and is refused. The two rows differ in number and quantity only, so the check must look at the
// rows of the document it was given.
TEST_F(LedgerPosting, NewStockCheckAsksTheProductTableForEachRow) {
    auto product = open("PRODUCT");
    auto batch = open("BATCH");
    // The check is sent to the product table by name. Where that table has no such method the test
    // is skipped and not failed.
    if (!rt::is_method(*product, "CHECKNEWSTOCK"_sym)) GTEST_SKIP() << "the product table has no stock check here";
    set_sys("STOCKCTRL"_sym, Value("1"));
    add(*batch, {{"BHPDCODE", Value("P1")}, {"BHNO", Value("B1")}, {"BHCURQTY", Value(5)}});
    batch->SETORDER(Value("BH_PB"), Value());
    add(*st, {{"STSR", Value("C")},
              {"STSERIES", Value("A")},
              {"STSEQNO", Value(4)},
              {"STPDCODE", Value("P1")},
              {"STBHNO", Value("B1")},
              {"STQTYIN", Value(3)}});
    add(*st, {{"STSR", Value("C")},
              {"STSERIES", Value("A")},
              {"STSEQNO", Value(5)},
              {"STPDCODE", Value("P1")},
              {"STBHNO", Value("B1")},
              {"STQTYIN", Value(8)}});
    STOCK& t = ledger();
    EXPECT_TRUE(t.CHECKNEWSTOCK({Value("C"), Value(4), Value(product), Value(batch), Value("01"), Value("A")}));
    EXPECT_FALSE(t.CHECKNEWSTOCK({Value("C"), Value(5), Value(product), Value(batch), Value("01"), Value("A")}));
}

// The balance up to 10 January is 100 - (30 + 2) = 68: the free goods leave the stock with the
// charged ones, and the rows with D and N don't count.
TEST_F(LedgerPosting, BalanceLeavesOutHoldsAndPlainReplacementsAndStopsAtTheDate) {
    post("P", "P1", "B1", date(2024, 1, 5), 100);
    post("C", "P1", "B1", date(2024, 1, 6), 30, 2);
    post("D", "P1", "B1", date(2024, 1, 7), 5);
    post("N", "P1", "B1", date(2024, 1, 8), 4);
    post("P", "P1", "B1", date(2024, 1, 11), 50);  // the day after
    post("P", "P2", "B1", date(2024, 1, 2), 70);   // another product
    st->SETORDER(Value("St_St"), Value());
    st->go_to(3);
    EXPECT_DOUBLE_EQ(ason("P1", "", date(2024, 1, 10)), 68);
    EXPECT_DOUBLE_EQ(ason("P1", "B1", date(2024, 1, 10)), 68);
    // The given day itself is included, so the receipt of 11 January now counts: 68 + 50 = 118.
    EXPECT_DOUBLE_EQ(ason("P1", "B1", date(2024, 1, 11)), 118);
    EXPECT_DOUBLE_EQ(ason("P1", "B9", date(2024, 1, 11)), 0);
    EXPECT_DOUBLE_EQ(ason("P0", "", date(2024, 1, 11)), 0);
    // The table is where it was.
    EXPECT_EQ(st->recno(), 3);
    EXPECT_EQ(rt::send(*st, "INDEXORD"_sym).as_int(), 5);

    // A return of a note under a scheme adds its physical quantity and is
    // valued at its charged quantity; a letter of neither set is subtracted.
    post("c", "P3", "B1", date(2024, 1, 5), 5, 0.45, 0, 100, 10);
    post("X", "P3", "B1", date(2024, 1, 5), 1, 0, 0, 100, 10);
    EXPECT_DOUBLE_EQ(ason("P3", "", date(2024, 1, 5)), 4);
    // The rate is for a box of 10. The return is worth (5 - 0.45) x 100 / 10 = 45.5 and the row
    // with X 1 x 100 / 10 = 10, so the amount is 35.5.
    EXPECT_DOUBLE_EQ(ledger().STOCKAMTASON(Value("P3"), Value(""), date(2024, 1, 5)), 45.5 - 10);
    EXPECT_EQ(rt::send(*st, "INDEXORD"_sym).as_int(), 5);
}

// Goods in boxes and loose units, free goods, replacements, returns,
// breakage and batches that run across a financial year: the position the
// ledger gives equals the one kept as each line was posted.
TEST_F(LedgerPosting, PositionFromTheLedgerEqualsThePositionKeptLineByLine) {
    struct Line {
        const char* sr;
        const char* batch;
        Value day;
        double qty, free, repl;
    };
    const double box = 10;  // a box holds 10 loose units
    const Line lines[] = {
        {"P", "B1", date(2023, 2, 10), 5 * box, 1 * box, 0},  // 5 boxes bought, 1 box free
        {"P", "B2", date(2023, 3, 20), 3 * box + 4, 0, 0},    // 3 boxes and 4 loose
        {"C", "B1", date(2023, 3, 25), 12, 1.45, 0},          // sold 12 under a scheme: 1 free + a fraction
        {"R", "B1", date(2023, 3, 31), 2, 0, 0},              // returned by a customer, last day of the year
        {"B", "B2", date(2023, 4, 1), 3, 0, 0},               // breakage on the first day of the next year
        {"r", "B1", date(2023, 4, 3), 0, 0, 4},               // replacement issued against a note
        {"T", "B2", date(2023, 4, 5), 0, 0.55, 6},            // replacement received, fraction inside
        {"E", "B2", date(2023, 4, 6), box, 0, 0},             // returned to the supplier
        {"D", "B1", date(2023, 4, 7), 9, 0, 0},               // on hold: never counted
        {"N", "B2", date(2023, 4, 8), 9, 0, 0},               // plain replacement received: never counted
        {"S", "B1", date(2024, 4, 2), 2 * box, 0, 0},         // a year later
    };
    std::map<std::string, double> kept;              // batch -> units, as each line is posted
    std::map<std::string, double> kept_by_year_end;  // the same up to 31.3.2023
    // The sign rule is taken from the ledger's own list of receipt letters, so the test and the
    // balance share it. The sums written out in figures further down keep a wrong list from
    // passing unnoticed.
    const std::string receipts = kn_stock::receipt_series();
    for (const Line& l : lines) {
        post(l.sr, "P1", l.batch, l.day, l.qty, l.free, l.repl, 100, box);
        const std::string sr = l.sr;
        // These rows are posted to the ledger but not counted here, so a balance that included
        // them would differ by 9 units.
        if (sr == "D" || sr == "N") continue;
        // Only whole free units move on top of the quantity; a fraction is already inside it. The
        // sale of 12 with 1.45 free therefore moves 12 + 1 = 13 units.
        double units = l.qty + std::trunc(l.free) + l.repl;
        double signed_units = receipts.find(sr) != std::string::npos ? units : -units;
        kept[l.batch] += signed_units;
        // The last day of the year belongs to the closing position, so the return of 31 March
        // counts and the breakage of 1 April doesn't.
        if (l.day.date_value() <= date(2023, 3, 31).date_value()) kept_by_year_end[l.batch] += signed_units;
    }
    // Worked by hand this is 25 units for B1, and 27 for B2 below. Later checks compare the ledger
    // with these totals.
    EXPECT_DOUBLE_EQ(kept["B1"], 50 + 10 - 13 + 2 - 4 - 20);
    EXPECT_DOUBLE_EQ(kept["B2"], 34 - 3 + 6 - 10);
    const Value end = date(2025, 3, 31);
    EXPECT_DOUBLE_EQ(ason("P1", "B1", end), kept["B1"]);
    EXPECT_DOUBLE_EQ(ason("P1", "B2", end), kept["B2"]);
    EXPECT_DOUBLE_EQ(ason("P1", "", end), kept["B1"] + kept["B2"]);
    EXPECT_DOUBLE_EQ(ason("P1", "B1", date(2023, 3, 31)), kept_by_year_end["B1"]);
    EXPECT_DOUBLE_EQ(ason("P1", "", date(2023, 3, 31)), kept_by_year_end["B1"] + kept_by_year_end["B2"]);

    // The same as boxes and loose units.
    set_sys("SALESINBOX"_sym, Value(true));
    // The 25 units of B1 at 10 to a box are 2 boxes and 5 loose.
    EXPECT_EQ(rt::alltrim(tables::box_loose_qty(Value(kept["B1"]), Value(box))), "2+     5");
    st->lib_setorder(Value(0));
    st->go_to(3);
    // Record 3 is the sale of 12 with 1.45 free. The fraction of the free goods lies inside the
    // quantity, so 12 - 0.45 = 11.55 is charged.
    EXPECT_DOUBLE_EQ(tables::num(access(*st, "STCHARGEDQTY")), 11.55);
    // Boxes and loose units are made from the physical quantity, 12 + 1 = 13, which is 1 box and 3
    // loose.
    EXPECT_EQ(text(access(*st, "STBOXLOOSETQTY")), "     1+     3");
    EXPECT_EQ(text(access(*st, "STBOXLOOSEFQTY")), "       0+    1.45");
    st->go_to(7);
    // Record 7 received 6 as replacement with 0.55 free inside. Read through access, the field
    // gives the net 6 - 0.55 = 5.45, not the stored 6.
    EXPECT_DOUBLE_EQ(tables::num(access(*st, "STREPLQTY")), 5.45);
}

// One sale line is read in three ways: as an array by field names, as an array through fields
// looked up once, and in place from the record. They must agree exactly, because amounts are
// worked out from each of them.
TEST_F(LedgerPosting, CalculationArrayAndDiscountsOfARow) {
    set_sys("DISCTYPE"_sym, Value("R"));
    add(*st, {{"STSR", Value("C")},
              {"STSERIES", Value("A")},
              {"STSEQNO", Value(8)},
              {"STPDCODE", Value("P1")},
              {"STBHNO", Value("B1")},
              {"STDATE", date(2024, 6, 1)},
              {"STQTYIN", Value(10)},
              {"STFREEQTY", Value(0.5)},
              {"STRATE", Value(120)},
              {"STBOXSIZE", Value(0)},
              {"STMRP", Value(150)},
              {"STDISCOUNT", Value(2)},
              {"STDISCTYPE", Value("W")},
              {"STSDISCOUN", Value(10)},
              {"STSDISCTYP", Value("?")},
              {"STLOTDISC", Value(1.5)}});
    // The argument is the sign of the line and comes back as element 12. Elements count from 1.
    rt::Array a = ledger().SICALCARRAY(Value(-1));
    ASSERT_EQ(a.size(), 14u);
    EXPECT_DOUBLE_EQ(tables::num(a.get(1)), 10);
    EXPECT_DOUBLE_EQ(tables::num(a.get(2)), 0.5);
    EXPECT_DOUBLE_EQ(tables::num(a.get(3)), 120);
    EXPECT_EQ(text(a.get(5)), "W");
    // An unknown discount type is read as a percentage, so "?" becomes "%".
    EXPECT_EQ(text(a.get(7)), "%");
    EXPECT_EQ(shown(a.get(10)), "20240601");
    EXPECT_DOUBLE_EQ(tables::num(a.get(11)), 1.5);
    EXPECT_DOUBLE_EQ(tables::num(a.get(12)), -1);
    EXPECT_DOUBLE_EQ(tables::num(a.get(13)), 150);
    // The row has a box size of 0 and the array gives 1, which keeps a later division by the box
    // size defined.
    EXPECT_DOUBLE_EQ(tables::num(a.get(14)), 1);
    // The array made from the fields found once is the array by name, on
    // the row and on the blank record past the end.
    const STOCK::SaleLineFields fields(ledger());
    for (const bool past_end : {false, true}) {
        if (past_end) {
            while (!st->eof()) st->skip(1);
        }
        const rt::Array by_name = ledger().SICALCARRAY(Value(-1)), found = ledger().sale_calc_array(Value(-1), fields);
        ASSERT_EQ(found.size(), by_name.size());
        for (size_t i = 1; i <= found.size(); ++i) {
            EXPECT_EQ(shown(found.get(i)), shown(by_name.get(i))) << i << (past_end ? " past the end" : "");
            EXPECT_EQ(shown_as_stored(found.get(i)), shown_as_stored(by_name.get(i))) << i;
            // Two numbers can be equal and still print differently, so the decimals and the width
            // are compared as well as the value.
            EXPECT_EQ(found.get(i).decimals(), by_name.get(i).decimals()) << i;
            EXPECT_EQ(found.get(i).width(), by_name.get(i).width()) << i;
        }
        // The engine's reading of the line from its record is its reading
        // of the array by name.
        rt::Array held;
        const SaleItemLine in_place = ledger().sale_line(-1, fields, held), of_array = SaleItemLine::of_array(by_name);
        // On a row the line is read straight from the record and has no array. Past the end there
        // is no row to read, so sale_line falls back on an array; held is the caller's storage for
        // it.
        EXPECT_EQ(in_place.array != nullptr, past_end);
        const double got[] = {in_place.qty,   in_place.free, in_place.rate, in_place.disc,
                              in_place.sdisc, in_place.sign, in_place.lot};
        const double want[] = {of_array.qty,   of_array.free, of_array.rate, of_array.disc,
                               of_array.sdisc, of_array.sign, of_array.lot};
        // The comparison is exact, without the tolerance of EXPECT_DOUBLE_EQ: both readings must
        // give the same double, or totals could drift apart.
        for (size_t i = 0; i < std::size(got); ++i) EXPECT_EQ(got[i], want[i]) << i;
        EXPECT_EQ(in_place.disc_per_unit, of_array.disc_per_unit);
        EXPECT_EQ(in_place.sdisc_per_unit, of_array.sdisc_per_unit);
        for (const size_t i : {8, 9, 10, 13})
            EXPECT_EQ(shown_as_stored(in_place.element(i)), shown_as_stored(of_array.element(i))) << i;
    }
    {
        // Each line's own discount types, read in place, as the array has
        // them under either setting.
        st->go_top();
        rt::Array held;
        EXPECT_TRUE(ledger().sale_line(1, fields, held).disc_per_unit);    // "W"
        EXPECT_FALSE(ledger().sale_line(1, fields, held).sdisc_per_unit);  // "?" reads as "%"
        set_sys("DISCTYPE"_sym, Value("%"));
        // The fields are built again after the setting has changed, since the earlier object was
        // made while types could be chosen per line.
        const STOCK::SaleLineFields by_setting(ledger());
        EXPECT_FALSE(ledger().sale_line(1, by_setting, held).disc_per_unit);
        EXPECT_EQ(held.size(), 0u);
        set_sys("DISCTYPE"_sym, Value("R"));
    }
    st->go_top();
    // 9.5 charged x 120 = 1140, less 10 % = 1026, less 2 per unit = 1007.
    EXPECT_DOUBLE_EQ(tables::num(access(*st, "STDISCOUNTEDAMT")), 1007);
    EXPECT_DOUBLE_EQ(tables::num(access(*st, "PDQRYAMT")), 1007);
    // Without types chosen per line the item discount is a percentage.
    set_sys("DISCTYPE"_sym, Value("%"));
    EXPECT_EQ(text(ledger().SICALCARRAY(Value(1)).get(5)), "%");
    EXPECT_DOUBLE_EQ(tables::num(access(*st, "STDISCOUNTEDAMT")), 1005.48);  // 1026 less 2 %

    // Document 8 now has two rows with a discount and document 9 one row without. CHECKDISC is
    // true for the first, and false for the second as well as for number 10, which has no rows.
    add(*st, {{"STSR", Value("C")}, {"STSERIES", Value("A")}, {"STSEQNO", Value(8)}, {"STDISCOUNT", Value(0.5)}});
    add(*st, {{"STSR", Value("C")}, {"STSERIES", Value("A")}, {"STSEQNO", Value(9)}});
    st->SETORDER(Value("ST_NO"), Value());
    EXPECT_TRUE(ledger().CHECKDISC(Value("C"), Value(8), Value("A")));
    EXPECT_FALSE(ledger().CHECKDISC(Value("C"), Value(9), Value("A")));
    EXPECT_FALSE(ledger().CHECKDISC(Value("C"), Value(10), Value("A")));

    // Lines read one after another through fields found once: each line's
    // day is its own, its date the line before's or another, or blank.
    for (const int32_t day : {rt::ymd_to_day(2024, 6, 2), rt::ymd_to_day(2024, 6, 2), 0, rt::ymd_to_day(2023, 12, 31),
                              rt::ymd_to_day(2024, 6, 2)})
        add(*st, {{"STSR", Value("Z")}, {"STSERIES", Value("A")}, {"STDATE", Value::date(day)}});
    const STOCK::SaleLineFields run(ledger());
    int lines = 0;
    for (st->go_top(); !st->eof(); st->skip(1), ++lines) {
        rt::Array held;
        const Value date = st->get(names::STOCK::Fld::STDATE());
        // A line without a date must give day 0, not the day of the line read before it.
        EXPECT_EQ(ledger().sale_line(1, run, held).day, date.is_date() ? date.date_value() : 0) << lines;
    }
    // One sale line, two rows for the discount check and five dated rows make 8. Without this a
    // walk that ended early would pass with nothing compared.
    EXPECT_GE(lines, 8);
}

// The answer depends on the current row of the ledger, which after each add is the row just added.
TEST_F(LedgerPosting, HeaderDiscountComesFromTheInvoiceOfTheRowsKind) {
    auto s_hdr = open("SIHDR");
    ASSERT_TRUE(s_hdr->used());
    add(*s_hdr, {{"SISERIES", Value("A")}, {"SINO", Value(7)}, {"SIDISCOUNT", Value(10)}, {"SIDISC1", Value(10)}});
    s_hdr->SETORDER(Value("SI_NO"), Value());
    const Value none;
    add(*st, {{"STSR", Value("S")}, {"STSERIES", Value("A")}, {"STSEQNO", Value(7)}});
    // The two header discounts are taken one after the other, not summed: 100 less 10 % is 90,
    // less 10 % is 81, so the total is 19 and not 20.
    EXPECT_DOUBLE_EQ(ledger().STSIHDRDISC(Value(s_hdr), none, none, none), 19);
    add(*st, {{"STSR", Value("S")}, {"STSERIES", Value("A")}, {"STSEQNO", Value(8)}});
    EXPECT_DOUBLE_EQ(ledger().STSIHDRDISC(Value(s_hdr), none, none, none), 0);  // no such invoice
    add(*st, {{"STSR", Value("P")}, {"STSERIES", Value("A")}, {"STSEQNO", Value(7)}});
    // Invoice 7 of series A exists, but this row is a "P" row. Matching series and number are not
    // enough; the letter must belong to that invoice table too.
    EXPECT_DOUBLE_EQ(ledger().STSIHDRDISC(Value(s_hdr), none, none, none), 0);
}

TEST_F(LedgerPosting, PartyAndProductNamesComeFromTheRelatedTables) {
    auto cust = open("CUSTOMER");
    add(*cust, {{"CUCODE", Value("CU1")}, {"CUNAME", Value("Asha Medicals")}});
    // Closed before the names are read, so the ledger has to reach the party table without relying
    // on the test's copy.
    cust->CLOSE();
    auto sup = open("SUPPLIER");
    add(*sup, {{"SUCODE", Value("SU1")}, {"SUNAME", Value("Kiran Pharma")}});
    sup->CLOSE();
    for (auto [sr, code, name] : {std::tuple{"K", "CU1", "Asha Medicals"}, std::tuple{"D", "CU1", "Asha Medicals"},
                                  std::tuple{"c", "CU1", "Asha Medicals"}, std::tuple{"I", "SU1", "Kiran Pharma"},
                                  std::tuple{"N", "SU1", "Kiran Pharma"}, std::tuple{"C", "CU9", ""}}) {
        SCOPED_TRACE(sr);
        add(*st, {{"STSR", Value(sr)}, {"STSTOCKIST", Value(code)}});
        EXPECT_EQ(rt::rtrim(text(access(*st, "STSTOCKISTNAME"))), name);
    }
    st->CLOSE();

    auto prod = open("PRODUCT");
    add(*prod,
        {{"PDCODE", Value("P1")}, {"PDNAME", Value("Cough Syrup")}, {"PDWT", Value(4)}, {"PDPACKING", Value("100ml")}});
    prod->SETORDER(Value("PD_CD"), Value());
    auto batch = open("BATCH");
    add(*batch, {{"BHPDCODE", Value("P1")}, {"BHNO", Value("B1")}, {"BHMRP", Value(40)}});
    batch->SETORDER(Value("BH_PB"), Value());
    auto v = open("SIHDRWINDOWDETAIL_STOCK", Value(true));
    ASSERT_TRUE(v->used());
    // The view looks up names and batches through the tables assigned here. Both need their order,
    // PD_CD and BH_PB, selected beforehand for a search by code to work.
    rt::assign(Value(v), "PRODTBL"_sym, Value(prod));
    rt::assign(Value(v), "BATCHTBL"_sym, Value(batch));
    set_sys("DISCTYPE"_sym, Value("W"));
    add(*v, {{"STPDCODE", Value("P1")},
             {"STBHNO", Value("B1")},
             {"STMRP", Value(45)},
             {"STDISCTPR", Value(8)},
             {"STDISCTYPE", Value("W")}});
    EXPECT_EQ(rt::rtrim(text(access(*v, "STPDNAME"))), "Cough Syrup");
    EXPECT_EQ(rt::alltrim(text(access(*v, "STPDPACKING"))), "100ml");  // no box settings: the plain packing
    // With a discount by weight the figure shown is divided by the product's weight: 8 / 4 = 2.
    EXPECT_DOUBLE_EQ(tables::num(access(*v, "STDISCTPRDISP")), 2);
    // The batch has an MRP of 40, and the 45 on the row takes precedence over it. Reading the
    // field also moves the batch table, which the next check relies on.
    EXPECT_DOUBLE_EQ(tables::num(access(*v, "STBHMRP")), 45);  // the row's own MRP
    EXPECT_FALSE(batch->eof());                                // on the row's batch
    add(*v, {{"STPDCODE", Value("P9")}, {"STDISCTPR", Value(8)}, {"STDISCTYPE", Value("W")}});
    EXPECT_EQ(rt::rtrim(text(access(*v, "STPDNAME"))), "");
    EXPECT_DOUBLE_EQ(tables::num(access(*v, "STDISCTPRDISP")), 8);  // no product: weight counts as 1
}
