/*
 * Checks the sums, searches, arrays and party names that other code draws from the stock ledger.
 * Each test writes its own lines into a new ledger, selects the order the method needs and calls
 * it through the C++ class, because the sums return their results through reference arguments. The
 * financial year is fixed in the fixture, so the dates of the lines decide whether they count.
 * Expected totals build on the lines added earlier in the same test, so moving or dropping one
 * changes the figures after it.
 */
#include "tables/second-edition-stock/cstock.h"
#include "tables/testkit.h"

using namespace tablestest;

namespace {

// Opens the ledger for the financial year from 1 April 2024 to 31 March 2025.
class LedgerSums : public CheckedTablesFixture {
protected:
    const char* edition() const override { return "QX"; }
    rt::Ref<DBFSERVER> t;
    // The cast is not checked at run time; it holds because `t` is opened under the name C_STOCK.
    C_STOCK& ledger() { return static_cast<C_STOCK&>(*t); }

    void SetUp() override {
        CheckedTablesFixture::SetUp();
        set_global("STARTFY"_sym, date(2024, 4, 1));
        set_global("ENDFY"_sym, date(2025, 3, 31));
        t = open("C_STOCK");
        ASSERT_TRUE(t->used());
    }
    // A line of product P1: series, sequence series, date, whole units, sub-units, batch.
    void line(const char* sr, const char* sq, Value day, double q1, double q2 = 0, const char* batch = "B1",
              Row more = {}) {
        // The fields in `more` are appended to the common ones, so a test names only what is
        // special about its line, such as a reference or an entry series.
        Row row{{"STSR", Value(sr)},    {"STISEQSR", Value(sq)}, {"STDATE", day},        {"PDCD", Value("P1")},
                {"BHNO", Value(batch)}, {"TOTQTY1", Value(q1)},  {"TOTQTY2", Value(q2)}, {"CONVFACTOR", Value(10)}};
        row.insert(row.end(), more.begin(), more.end());
        add(*t, row);
    }
    // CALCQTY of P1 from starting values 0: {whole units, sub-units}.
    std::pair<double, double> stock(Value batch = Value(""), Value before = Value()) {
        // Set at each call because CALCQTY walks whatever order is current. The product code is
        // padded to the field's 12 characters, without which no line would match.
        EXPECT_TRUE(t->SETORDER(Value("St_dt"), Value()));
        Value q1(0), q2(0);
        EXPECT_TRUE(ledger().CALCQTY(Value(rt::padr("P1", 12)), batch, before, q1, q2));
        return {q1.number_value(), q2.number_value()};
    }
};

// Stands for any first byte of 128 or above. Joining it with + keeps the digits that follow out of
// the hex escape.
const std::string kHigh = "\xC8";  // a character of code 200

}  // namespace

TEST_F(LedgerSums, StockSumsReceiptsLessIssuesInTheYearBeforeTheDate) {
    // The three lines give 10 - 3 + 1 = 8 units, and the 4 sub-units issued stay as -4.
    line("P", " ", date(2024, 5, 1), 10);
    line("C", " ", date(2024, 5, 2), 3, 4);
    line("R", " ", date(2024, 5, 3), 1);
    EXPECT_EQ(stock(), std::make_pair(8.0, -4.0));  // units and sub-units stay apart

    line("P", " ", date(2024, 5, 4), 5, 0, "B1", {{"STOSEQNO", Value(kHigh + "00001")}});  // not counted
    line("K", " ", date(2024, 5, 5), 5, 0, "B1", {{"STOSEQNO", Value(kHigh + "00001")}});  // a challan counts
    line("I", " ", date(2024, 5, 6), 2, 0, "B1", {{"STOSEQNO", Value(kHigh + "00002")}});  // not counted
    // Of the four lines just added only the challan counts, which takes the units from 8 to 13.
    line("S", "K", date(2024, 5, 7), 7);                                                   // neither class
    EXPECT_EQ(stock(), std::make_pair(13.0, -4.0));

    // Replacement receipts and issues, purchase returns, shortages, held lines.
    line("M", "M", date(2024, 6, 1), 2);
    // Replacements give +2 and -1, the purchase return -1, the shortage -1 and -5 sub-units, and
    // the held "M" line +3. So 13 becomes 15 and -4 becomes -9.
    line("N", "M", date(2024, 6, 2), 1);
    line("t", "A", date(2024, 6, 3), 1);
    line("U", "-", date(2024, 6, 4), 1, 5);
    line("D", " ", date(2024, 6, 5), 1, 0, "B1", {{"STSEQSR", Value(kHigh)}});  // held: passed over
    line("t", "M", date(2024, 6, 6), 3, 0, "B1", {{"STSEQSR", Value(kHigh)}});  // but "M" counts
    EXPECT_EQ(stock(), std::make_pair(15.0, -9.0));

    // Before a date: the line of that date itself is not counted.
    EXPECT_EQ(stock(Value(""), date(2024, 5, 3)), std::make_pair(7.0, -4.0));
    // The first line is dated on this very day, so nothing at all lies before it.
    EXPECT_EQ(stock(Value(""), date(2024, 5, 1)), std::make_pair(0.0, 0.0));
}

TEST_F(LedgerSums, StockKeepsToTheYearAndTheBatch) {
    line("P", " ", date(2024, 3, 31), 50);  // last year's: passed over, the walk goes on
    line("P", " ", date(2024, 4, 1), 10, 0, "B1");
    line("P", " ", date(2024, 4, 2), 20, 0, "B2");
    line("I", " ", date(2024, 9, 1), 4, 0, "B2");
    // Dated one day after the year's end, so it is read but not added, even though no date limit
    // is given.
    line("P", " ", date(2025, 4, 1), 99);  // next year's
    // A line of another product inside the year; its 7 units must not appear in the sum, which
    // ends where the code changes.
    add(*t, {{"STSR", Value("P")}, {"PDCD", Value("P2")}, {"STDATE", date(2024, 5, 1)}, {"TOTQTY1", Value(7)}});
    // Both batches together make 10 + 20 - 4 = 26, and batch B2 alone 20 - 4 = 16.
    EXPECT_EQ(stock(), std::make_pair(26.0, 0.0));
    // The batch is padded to the field's ten characters because CALCQTY compares it unstripped.
    EXPECT_EQ(stock(Value(rt::padr("B2", 10))), std::make_pair(16.0, 0.0));
    EXPECT_EQ(stock(Value(rt::padr("B3", 10))), std::make_pair(0.0, 0.0));

    // The sums are added to what the caller passes; a code without its
    // trailing blanks finds nothing.
    Value q1(5), q2(1);
    t->SETORDER(Value("St_dt"), Value());
    ledger().CALCQTY(Value("P1"), Value(""), Value(), q1, q2);
    EXPECT_EQ(q1.number_value(), 5);
    // The starting 5 and the 26 of the ledger make 31. The sub-units keep their starting 1, as no
    // line here has any.
    ledger().CALCQTY(Value(rt::padr("P1", 12)), Value(""), Value(), q1, q2);
    EXPECT_EQ(q1.number_value(), 31);
    EXPECT_EQ(q2.number_value(), 1);
}

// Compares two ways of reaching one figure: a running total kept beside the ledger and a new walk
// through all its lines.
TEST_F(LedgerSums, StockRecomputedFromTheLedgerEqualsTheRunningPosition) {
    // Documents of a year posted one by one, the position kept as each line
    // is posted; the sum from the ledger agrees at every step.
    struct Post {
        const char *sr, *sq, *batch;
        int q1, q2;
    };
    const Post posts[] = {{"P", " ", "B1", 24, 0},
                          {"Q", " ", "B2", 5, 5},
                          {"S", "S", "B1", 2, 3},
                          {"I", " ", "B1", 10, 0},
                          {"o", "M", "B1", 1, 0},
                          {"R", " ", "B1", 0, 3},
                          {"T", "A", "B2", 1, 0},
                          {"Z", " ", "B2", 3, 0},
                          {"Y", " ", "B2", 1, 2},
                          {"U", "+", "B1", 0, 4},
                          {"H", " ", "B1", 2, 0},
                          {"T", "P", "B2", 9, 9},
                          // breakage and expiry lines of returns, and notes of a sale return, move no stock
                          {"t", "b", "B1", 2, 0},
                          {"m", "e", "B2", 1, 0},
                          {"N", "A", "B1", 3, 0}};
    double units = 0, sub = 0;
    int day = 1;
    for (const Post& p : posts) {
        // Each line gets the next day, so the order St_dt matches the order of posting.
        line(p.sr, p.sq, date(2024, 7, day++), p.q1, p.q2, p.batch);
        auto kind = second_edition::stock_kind(p.sr, p.sq);
        // The sign is taken from the kind alone. That is enough here because no line has a high
        // byte in its entry series or reference, the cases where stock_sign departs from the kind.
        // The test thus proves the walk and the adding, not the table of kinds itself.
        const int sign = kind.receipt ? 1 : kind.issue ? -1 : 0;
        units += sign * p.q1;
        sub += sign * p.q2;
        // Comparing after every line shows which one broke the sum, and its letters are printed;
        // at the end, two errors could cancel out.
        EXPECT_EQ(stock(), std::make_pair(units, sub)) << p.sr << p.sq;
    }
}

TEST_F(LedgerSums, SearchesFindLinesByReferenceAndNetDiscount) {
    auto doc_line = [&](const char* sr, const char* ssr, int no, const char* seq, Row more) {
        Row row{{"STSR", Value(sr)}, {"STSEQSR", Value(ssr)}, {"STSEQNO", Value(no)}, {"STISEQNO", Value(seq)}};
        row.insert(row.end(), more.begin(), more.end());
        add(*t, row);
    };
    // Two lines of one document with different references, then the same number under entry series
    // A and the next number under a blank one. The last two share a reference, which neither line
    // of the first document has.
    doc_line("P", " ", 12, "01", {{"STOSEQNO", Value("A00000101")}});
    doc_line("P", " ", 12, "02", {{"STOSEQNO", Value("A00000102")}, {"NETDISCRT", Value(2.5)}});
    doc_line("P", "A", 12, "01", {{"STOSEQNO", Value("A00000103")}});
    doc_line("P", " ", 13, "01", {{"STOSEQNO", Value("A00000103")}});
    ASSERT_TRUE(t->SETORDER(Value("St_no"), Value()));
    EXPECT_TRUE(ledger().SEEKOSEQNO(Value("P"), Value(12), Value("A00000102")));
    // The line number shows that the search left the table on the matching line, the second of the
    // document.
    EXPECT_EQ(text(*t, "STISEQNO"), "02");
    // The number is passed as text here and must find the same document.
    EXPECT_TRUE(ledger().SEEKOSEQNO(Value("P"), Value("12"), Value("A00000101")));
    // Only the document with a blank entry series is searched.
    EXPECT_FALSE(ledger().SEEKOSEQNO(Value("P"), Value(12), Value("A00000103")));

    // The first line has no net discount, so the walk has to go past it to find the 2.5.
    EXPECT_TRUE(ledger().CHECKDISC(Value("P"), Value(" "), Value(12)));  // its second line
    EXPECT_FALSE(ledger().CHECKDISC(Value("P"), Value("A"), Value(12)));
    // No document has the number 14, and a search that finds nothing answers FALSE.
    EXPECT_FALSE(ledger().CHECKDISC(Value("P"), Value(" "), Value(14)));
}

TEST_F(LedgerSums, ItemArraysHoldTheLineByPosition) {
    // The scheme of 3 to 1 splits the 8 units into 6 charged and 2 free. The small "r" and the
    // nonzero scheme and lot discounts are there to be suppressed or changed on the way into the
    // arrays.
    add(*t, {{"TXCD", Value("VAT5")},      {"TOTQTY1", Value(8)},       {"CONVFACTOR", Value(10)},
             {"SCHBASEQTY", Value(3)},     {"SCHFREEQTY", Value(1)},    {"RATE", Value(120)},
             {"STBOXSIZE", Value(10)},     {"DISCRT", Value(4)},        {"NETDISCRT", Value(1.5)},
             {"DISCTYPE", Value("r")},     {"SDISCRT", Value(5)},       {"SDISCTYPE", Value("R")},
             {"LOTDISC", Value(7)},        {"PDCD", Value("P1")},       {"BHNO", Value("B1")},
             {"CDISCBASIS", Value("%")},   {"NDISCBASIS", Value(12.5)}, {"STFREEQTY", Value(2)},
             {"STDATE", date(2024, 5, 1)}, {"STMRP", Value(150)},       {"STISEQSR", Value("M")},
             {"TOTQTY2", Value(0)}});
    // With both settings off, the stored 5, "R" and 7 must come out as 0, "%" and 0.
    set_sys("EDITSCHDISC"_sym, Value(false));
    set_sys("EDITLOTDISC"_sym, Value(false));
    rt::Array p = ledger().PCALCARR(Value(2));
    ASSERT_EQ(p.size(), 17u);
    EXPECT_EQ(shown(p.get(1)), "VAT5");
    EXPECT_DOUBLE_EQ(p.get(2).number_value(), 12);  // 2 x 6 charged
    EXPECT_DOUBLE_EQ(p.get(3).number_value(), 4);   // 2 x 2 free
    EXPECT_EQ(shown(p.get(8)), "%");                // "r" is no rupee discount
    EXPECT_EQ(p.get(9).number_value(), 0);
    EXPECT_EQ(shown(p.get(10)), "%");
    EXPECT_EQ(p.get(11).number_value(), 0);
    EXPECT_TRUE(p.get(14).is_nil());
    EXPECT_TRUE(p.get(15).is_nil());
    EXPECT_DOUBLE_EQ(p.get(17).number_value(), 12.5);

    // The line itself is unchanged; with the settings on, the same elements now show the stored
    // values.
    set_sys("EDITSCHDISC"_sym, Value(true));
    set_sys("EDITLOTDISC"_sym, Value(true));
    p = ledger().PCALCARR(Value(1));
    EXPECT_EQ(p.get(9).number_value(), 5);
    EXPECT_EQ(shown(p.get(10)), "R");
    EXPECT_EQ(p.get(11).number_value(), 7);

    rt::Array s = ledger().SICALCARRAY(Value(1));
    ASSERT_EQ(s.size(), 13u);
    EXPECT_DOUBLE_EQ(s.get(3).number_value(), 12);  // rate per unit of a box of 10
    EXPECT_EQ(shown(s.get(10)), "20240501");
    // The argument is handed through unchanged as the twelfth element.
    EXPECT_EQ(s.get(12).number_value(), 1);
    EXPECT_DOUBLE_EQ(s.get(13).number_value(), 150);
    // A box size of 0 is treated as 1, so the rate stays at 120.
    edit(*t, {{"STBOXSIZE", Value(0)}});
    EXPECT_DOUBLE_EQ(ledger().SICALCARRAY(Value(1)).get(3).number_value(), 120);

    auto notes = open("C_CNDTL");
    // The values differ from those of the ledger line, whose scheme is 3 to 1, so the checks below
    // show which table an element was read from.
    add(*notes, {{"LOWUNIT", Value(10)},
                 {"BASEQTY", Value(6)},
                 {"FREEQTY", Value(2)},
                 {"LESSBY", Value(3.5)},
                 {"CDRTTYPE", Value("M")}});
    rt::Array r = ledger().PRCALCARR(Value(notes));
    ASSERT_EQ(r.size(), 22u);
    EXPECT_EQ(shown(r.get(1)), "M");
    EXPECT_EQ(r.get(4).number_value(), 10);
    EXPECT_EQ(r.get(6).number_value(), 2);
    EXPECT_DOUBLE_EQ(r.get(13).number_value(), 3.5);
    EXPECT_TRUE(r.get(17).is_nil() && r.get(18).is_nil());
    EXPECT_DOUBLE_EQ(r.get(21).number_value(), 1.5);
    EXPECT_EQ(shown(r.get(22)), "M");
}

TEST_F(LedgerSums, PartyNameComesFromTheDocumentOrTheMaster) {
    // The literal is split because a hex escape takes in every hex digit after it; in one piece
    // "\xFF001" would be a single escape.
    const std::string code =
        "\xFF\xFF"
        "001";
    auto patients = open("C_PATMST");
    add(*patients, {{"PTCD", Value(code)}, {"PTNAME", Value("Asha Rao")}});
    // The lookup sets no order of its own, so each related table must be given the order of its
    // key before it is assigned.
    patients->SETORDER(Value("PT_CD"), Value());
    auto retail = open("C_SIHDR");
    // Two retail documents, one with a patient code to be looked up in the master and one with a
    // typed name to be returned as stored.
    add(*retail, {{"SHSSR", Value("A")}, {"SHINVNO", Value(1)}, {"PATIENT", Value(code)}});
    add(*retail, {{"SHSSR", Value("A")}, {"SHINVNO", Value(2)}, {"PATIENT", Value("Walk In")}});
    retail->SETORDER(Value("SH_NO"), Value());
    auto notes = open("C_CNHDR");
    // The note's supplier is S2, while the ledger lines below carry S1, so the name shows which of
    // the two was used.
    add(*notes, {{"CNSERIES", Value("T")}, {"CNSSR", Value("A")}, {"CNSEQNO", Value(3)}, {"STOCKIST", Value("S2")}});
    notes->SETORDER(Value("CN_NO"), Value());
    // One table serves as both customer and supplier master. Each row fills only one of the name
    // columns, so reading the wrong column would give an empty name.
    old_table("PARTIES.DBF", {"CODE C 7 0", "CUNAME C 40 0", "SUNAME C 40 0"},
              {{{"CODE", Value("C1")}, {"CUNAME", Value("City Chemists")}},
               {{"CODE", Value("S1")}, {"SUNAME", Value("Star Pharma")}},
               {{"CODE", Value("S2")}, {"SUNAME", Value("Sun Traders")}}});
    make_tag("PARTIES.DBF", "CODE", "CODE");
    auto parties = make_server("DBFSERVER", Value(true), Value("CODE"), Value(dir.win() + "PARTIES.DBF"));
    ASSERT_TRUE(parties->used());
    auto& l = ledger();
    l.SIHDRTBL = Value(retail);
    l.PATTBL = Value(patients);
    l.CNHDRTBL = Value(notes);
    l.CUSTTBL = Value(parties);
    l.SUPTBL = Value(parties);

    struct Case {
        const char *sr, *sq, *ssr;
        int no;
        const char *party, *name;
    };
    // "C9" is in no master and must give an empty name. The two "T" lines differ only in the
    // sequence series: with "A" the supplier comes from the return's header, with "M" from the
    // line.
    const Case cases[] = {
        {"S", "S", "A", 1, "", "Asha Rao"},        {"S", "x", "A", 2, "", "Walk In"},
        {"I", " ", " ", 0, "C1", "City Chemists"}, {"I", " ", " ", 0, "C9", ""},
        {"P", " ", " ", 0, "S1", "Star Pharma"},   {"T", "A", "A", 3, "S1", "Sun Traders"},
        {"T", "M", "A", 3, "S1", "Star Pharma"},  // a replacement received: a receipt
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sr) + c.party);
        add(*t, {{"STSR", Value(c.sr)},
                 {"STISEQSR", Value(c.sq)},
                 {"STSEQSR", Value(c.ssr)},
                 {"STSEQNO", Value(c.no)},
                 {"STSTOCKIST", Value(c.party)}});
        // A name read from a table is padded to the width of its column, so the trailing blanks
        // are cut before comparing.
        EXPECT_EQ(rt::rtrim(rt::string_or_empty(access(*t, "STSTOCKISTNAME"))), c.name);
    }
}
