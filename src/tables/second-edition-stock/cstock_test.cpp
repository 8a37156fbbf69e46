/*
 * Checks the stock ledger through its runtime names, the way code without the C++ class would use
 * it. The tests add lines to a ledger opened under one edition and read the computed values back
 * from the line just added, so the order of adding and reading matters. They cover the split of
 * quantities by the scheme, the meaning of the series letters and the field list that follows a
 * setting. The last one replaces the ledger by a file of an older layout and checks what opening
 * it converts.
 */
#include "tables/second-edition-stock/cstock.names.h"
#include "tables/second-edition-stock/cstockrows.h"
#include "tables/testkit.h"

using namespace tablestest;

namespace {

// The ledger is held by its base type, so accesses and methods go through rt::access and rt::send
// with symbols built from text.
class SecondEditionLedger : public CheckedTablesFixture {
protected:
    const char* edition() const override { return "QX"; }
    rt::Ref<DBFSERVER> t;
    // The base fixture is set up before the table is opened. A table that did not open fails the
    // assertion, and the test body is then not run.
    void SetUp() override {
        CheckedTablesFixture::SetUp();
        t = open("C_STOCK");
        ASSERT_TRUE(t->used());
    }
    double num(const char* access) { return rt::access(Value(t), rt::Symbol(access)).number_value(); }
    std::string text(const char* access) { return rt::string_or_empty(rt::access(Value(t), rt::Symbol(access))); }
    bool call(const char* method, const char* sr, const char* sq) {
        return rt::is_true(rt::send(Value(t), rt::Symbol(method), {Value(sr), Value(sq)}));
    }
};

}  // namespace

TEST_F(SecondEditionLedger, QuantitiesSplitIntoChargedAndFreeByTheScheme) {
    // The first five numbers are stored in the line; the last five are what the accesses must give
    // for it.
    struct Case {
        double q1, q2, conv, base, free;
        double decimal, charge_factor, charged, free_qty, free_factor;
    };
    // With 8 units and a scheme of 3 to 1 the charged factor is 3 / (3 + 1) = 0.75, so 6 units are
    // charged and 2 are free. A scheme of 0 and 0 counts as wholly charged, not as a division by
    // zero.
    const Case cases[] = {
        {10, 5, 10, 0, 0, 10.5, 1, 10.5, 0, 0},
        {10, 5, 0, 0, 0, 10, 1, 10, 0, 0},  // no conversion factor: the whole units only
        {8, 0, 10, 3, 1, 8, 0.75, 6, 2, 0.25},
        {8, 0, 10, 0, 3, 8, 0, 0, 8, 1},  // only a free quantity: wholly free
        {8, 0, 10, 4, 0, 8, 1, 8, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.base);
        add(*t, {{"TOTQTY1", Value(c.q1)},
                 {"TOTQTY2", Value(c.q2)},
                 {"CONVFACTOR", Value(c.conv)},
                 {"SCHBASEQTY", Value(c.base)},
                 {"SCHFREEQTY", Value(c.free)}});
        EXPECT_DOUBLE_EQ(num("DECIMALTOTQTY"), c.decimal);
        EXPECT_DOUBLE_EQ(num("CHARGEQTYFACTOR"), c.charge_factor);
        EXPECT_DOUBLE_EQ(num("CHARGEQTY"), c.charged);
        EXPECT_DOUBLE_EQ(num("FREEQTY"), c.free_qty);
        EXPECT_DOUBLE_EQ(num("FREEQTYFACTOR"), c.free_factor);
    }
    // The amount is 10.5 x 10.25 = 107.625. Binary floating point holds all three numbers exactly,
    // so the expected result tests the rounding of a true tie.
    add(*t, {{"TOTQTY1", Value(10)}, {"TOTQTY2", Value(5)}, {"CONVFACTOR", Value(10)}, {"NETRT", Value(10.25)}});
    EXPECT_DOUBLE_EQ(num("STAMOUNT"), 107.63);  // 107.625 rounded half away from zero
    EXPECT_EQ(rt::access(Value(t), "INTQTY1"_sym).as_int(), 10);
    EXPECT_EQ(rt::access(Value(t), "INTQTY2"_sym).as_int(), 5);
    EXPECT_EQ(text("EXPDT"), "  /  ");
    add(*t, {{"EXPIRY", date(2015, 3, 31)}});
    EXPECT_EQ(text("EXPDT"), "03/15");
}

TEST_F(SecondEditionLedger, SeriesVocabularyTellsReceiptsIssuesAndCaptions) {
    struct Case {
        const char *sr, *sq;
        bool receipt, issue;
        const char* caption;
    };
    // The letters are case-sensitive: "U" with "+" is a surplus, "u" with "+" is nothing. For some
    // letters the sequence series alone sets the direction, as "t" with "M" brings in and "t" with
    // "A" takes out. Captions are padded to ten characters.
    const Case cases[] = {
        {"S", "x", false, true, "Sale      "},  {"S", "K", false, false, "Sale      "},
        {"I", " ", false, true, "WholeSale "},  {"H", " ", false, true, "Sale Chln "},
        {"t", "M", true, false, "PurcReturn"},  {"t", "A", false, true, "PurcReturn"},
        {"t", "P", false, false, "PurcReturn"}, {"M", "M", true, false, "Repl.Rcpt "},
        {"U", "-", false, true, "Shortage  "},  {"U", "+", true, false, "Surplus   "},
        {"U", "A", false, false, "          "}, {"u", "+", false, false, "          "},
        {"X", " ", false, false, "          "}, {"o", "M", false, true, "SaleRet(W)"},
        {"n", "A", false, false, "Sale Ret. "}, {"Z", " ", true, false, "Prod Out  "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sr) + c.sq);
        EXPECT_EQ(call("ISRECEIPTSR", c.sr, c.sq), c.receipt);
        EXPECT_EQ(call("ISISSUESR", c.sr, c.sq), c.issue);
        // TRANTYPE takes no arguments, so the line must exist first. The two calls above it run
        // while an earlier line is current, which also shows that a given letter wins over the
        // line's own.
        add(*t, {{"STSR", Value(c.sr)}, {"STISEQSR", Value(c.sq)}});
        EXPECT_EQ(text("TRANTYPE"), c.caption);
    }
    // An empty letter asks about the current line, whatever the second argument.
    add(*t, {{"STSR", Value("C")}});
    // The line is of series C with a blank sequence series; the "M" passed is ignored. A single
    // blank counts as an empty letter too.
    EXPECT_TRUE(call("ISISSUESR", "", "M"));
    EXPECT_FALSE(call("ISRECEIPTSR", " ", "M"));
}

TEST_F(SecondEditionLedger, ExtraFieldFollowsItsWidthSetting) {
    // Gives the width of PART, the third element of its row, or -1 when no row has that name. That
    // keeps a missing column apart from one of width 0.
    auto has_part = [](DBFSERVER& s) {
        for (const Value& r : s.FIELDDESCSTRUCT())
            if (rt::string_or_empty(r.array_value().get(1)) == "PART") return r.array_value().get(3).as_int();
        return int64_t{-1};
    };
    EXPECT_EQ(has_part(*t), 50);
    EXPECT_EQ(t->FIELDDESCSTRUCT().size(), 41u);
    // The same open server is asked again, so the list must be built anew from the setting at each
    // call.
    set_sys("EXTRAFWIDTH"_sym, Value(0));
    EXPECT_EQ(has_part(*t), -1);
    EXPECT_EQ(t->FIELDDESCSTRUCT().size(), 40u);
}

TEST_F(SecondEditionLedger, UpgradeConvertsTheOlderLayoutsOfTheLedger) {
    // SetUp has already made a ledger of the current layout. It is closed and removed together
    // with its index, so that the older file can take its place.
    t->CLOSE();
    std::filesystem::remove(dir.file("C_STOCK.DBF"));
    std::filesystem::remove(dir.file("C_STOCK.CDX"));
    // A purchase challan's line that an older purchase line refers to.
    auto lines = open("C_PKDTL");
    // The older purchase line refers to "A001234x". This line has the same series, entry number,
    // product and batch, and its 12 units equal the purchase's 10 and 2 together.
    add(*lines, {{"LDSSR", Value("A")},
                 {"LDSEQNO", Value(1234)},
                 {"LDISEQNO", Value("03")},
                 {"PDCD", Value("P1")},
                 {"BHNO", Value("B1")},
                 {"TOTQTY1", Value(12)},
                 {"PHSEQNO", Value("A12345")}});
    // A list of invoices in one field: each number in it has to be widened to six digits. The next
    // line's number has six already and must stay as it is.
    add(*lines, {{"PHSEQNO", Value("A12345,B23456")}});
    add(*lines, {{"PHSEQNO", Value("A012345")}});
    lines->CLOSE();
    old_file("C_STOCK.DBF",
             {C("STSR", 1), C("STSEQSR", 1), C("STSEQNO", 6), D("STDATE"), C("STOSEQNO", 8), C("PDCD", 12),
              C("BHNO", 10), N("QTY1", 7), N("QTY2", 4), F("DISCRT", 5, 2), C("STISEQNO", 2)},
             {{{"STSR", Value("P")},
               {"STSEQNO", Value(" 7")},
               {"QTY1", Value(10)},
               {"QTY2", Value(2)},
               {"STOSEQNO", Value("A001234x")},
               {"PDCD", Value("P1")},
               {"BHNO", Value("B1")}},
              {{"STSR", Value("S")}, {kDeleted, Value(true)}},
              {{"STSR", Value("S")}, {"STSEQNO", Value("8")}, {"QTY1", Value(10)}, {"QTY2", Value(2)}},
              {{"STSR", Value("P")},
               {"STOSEQNO", Value("A12345\x80"
                                  "1")},
               {"DISCRT", Value(4)}},
              {{"STSR", Value("C")}, {"STSEQNO", Value("3")}, {"STDATE", date(2009, 3, 14)}}});
    // Opening the table is what runs the upgrade.
    t = open("C_STOCK");
    ASSERT_TRUE(t->used());
    // Four lines remain of five, the deleted one being packed away. The purchase line's 10 and 2
    // become 12 units with a scheme of 10 to 2, while the sale line's 2 become sub-units.
    EXPECT_EQ(numbers(*t, "TOTQTY1"), (std::vector<double>{12, 10, 0, 0}));
    EXPECT_EQ(numbers(*t, "TOTQTY2"), (std::vector<double>{0, 2, 0, 0}));
    EXPECT_EQ(numbers(*t, "SCHBASEQTY"), (std::vector<double>{10, 0, 0, 0}));
    EXPECT_EQ(numbers(*t, "SCHFREEQTY"), (std::vector<double>{2, 0, 0, 0}));
    // Text numbers become numeric, " 7" giving 7 and a blank giving 0. The cash line's 3 is
    // replaced by its date: 14 March 2009 gives 90314.
    EXPECT_EQ(numbers(*t, "STSEQNO"), (std::vector<double>{7, 8, 0, 90314}));
    EXPECT_EQ(texts(*t, "CDISCBASIS"), (std::vector<std::string>{"%", "", "%", ""}));
    EXPECT_EQ(numbers(*t, "NDISCBASIS"), (std::vector<double>{0, 0, 100, 0}));
    EXPECT_EQ(texts(*t, "STOSEQNO"), (std::vector<std::string>{"A00123403", "",
                                                               "A012345\x80"
                                                               "1",
                                                               ""}));
    EXPECT_FALSE(dir.exists("SEQSTK.DBF"));
    lines = open("C_PKDTL");
    EXPECT_EQ(texts(*lines, "PHSEQNO"), (std::vector<std::string>{"A012345", "A012345,B023456", "A012345"}));
    EXPECT_EQ(testkit::tags_of(dir.file("C_PKDTL.DBF")).size(), 2u);  // the work tag is gone
}
