/*
 * Checks the calculated columns of the stock ledger row by row, then the upgrade that runs when an
 * older STOCK.DBF is opened. The first fixture opens a new ledger, and its tests append rows and
 * read the answers through rt::access, which always concern the current row. The upgrade fixture
 * opens no ledger in SetUp: each test first writes an old file and its settings, because opening
 * the table is what converts it. Values are compared in record order, so the position in an
 * expected list is the position of the row written.
 */
#include "tables/kit/values.h"
#include "tables/kn-stock/stock.names.h"
#include "tables/kn-stock/stockrows.h"
#include "tables/testkit.h"

using namespace tablestest;

namespace {

// Holds one open ledger for the test. GoogleTest builds a new fixture for each TEST_F, while rows
// added inside one test pile up in the same table.
class StockLedger : public CheckedTablesFixture {
protected:
    rt::Ref<DBFSERVER> t;

    // The base SetUp comes first because open() needs the tables' surroundings it prepares. A
    // failed ASSERT here keeps the test body from running on a table that is not open.
    void SetUp() override {
        CheckedTablesFixture::SetUp();
        t = open("STOCK");
        ASSERT_TRUE(t->used());
    }
    // A new row of those fields, current.
    Value at(const Row& row) {
        add(*t, row);
        return Value(t);
    }
    // An answer that is not a number becomes -999, so a nil result fails the comparison instead of
    // passing for an expected 0.
    static double num(const Value& v) { return v.is_number() ? v.number_value() : -999; }
    double num_of(const char* access) { return num(rt::access(Value(t), rt::Symbol(access))); }
};

}  // namespace

TEST_F(StockLedger, QuantitiesOfARowCountTheFreeFractionInsideTheChargedQuantity) {
    struct Case {
        double in, free, repl;
        double charged, total, repl_net;
    };
    // The first row shows where the fraction comes from: 5 units under 10 + 1 hold 5 / 11 = 0.45
    // free, leaving 4.55 charged. In the second, the total of 5 needs the stored replacement
    // quantity, since the net 4.55 has a whole part of 4. In the third only 0.04 comes off 12, and
    // the 2 whole free units are added to make 14.
    const Case cases[] = {
        {5, 0.45, 0, 4.55, 5, 0},     // a note line under a 10 + 1 scheme
        {0, 0.45, 5, 0, 5, 4.55},     // a replacement line
        {12, 2.04, 0, 11.96, 14, 0},  // two whole free units and a fraction
        {-3, 0, 0, 0, -3, 0},         // nothing charged on a negative quantity
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        at({{"STSR", Value("C")},
            {"STQTYIN", Value(c.in)},
            {"STFREEQTY", Value(c.free)},
            {"STREPLQTY", Value(c.repl)}});
        EXPECT_DOUBLE_EQ(num_of("STCHARGEDQTY"), c.charged);
        EXPECT_DOUBLE_EQ(num_of("STTOTQTY"), c.total);
        EXPECT_DOUBLE_EQ(num_of("STREPLQTY"), c.repl_net);
        // The stored field keeps its own value.
        EXPECT_DOUBLE_EQ(num(t->get("STREPLQTY"_sym)), c.repl);
    }
}

TEST_F(StockLedger, RatesAndAmountsDivideByTheBoxOfAtLeastOneUnit) {
    // A box size of 0 counts as 1, so neither the rate per unit nor the amount divides by zero:
    // 120 / 1 x 5 = 600.
    for (double box : {0.0, 1.0}) {
        SCOPED_TRACE(box);
        at({{"STSR", Value("C")}, {"STQTYIN", Value(5)}, {"STRATE", Value(120)}, {"STBOXSIZE", Value(box)}});
        EXPECT_DOUBLE_EQ(num_of("STLOOSERATE"), 120);
        EXPECT_DOUBLE_EQ(num_of("GETSTAMT"), 600);
        EXPECT_EQ(rt::string_or_empty(rt::access(Value(t), "STBOXLOOSEFLAG"_sym)), " ");
        // Array elements count from 1: the rate, then the box size. GETSTRATE gives the box
        // already raised to 1, whereas STRATEDETAIL below passes on the stored 0.
        rt::Array r = rt::access(Value(t), "GETSTRATE"_sym).array_value();
        EXPECT_DOUBLE_EQ(num(r.get(1)), 120);
        EXPECT_DOUBLE_EQ(num(r.get(2)), 1);
        rt::Array d = rt::access(Value(t), "STRATEDETAIL"_sym).array_value();
        EXPECT_DOUBLE_EQ(num(d.get(2)), box);  // as stored
    }
    at({{"STSR", Value("c")},
        {"STQTYIN", Value(5)},
        {"STFREEQTY", Value(0.45)},
        {"STRATE", Value(100)},
        {"STBOXSIZE", Value(10)}});
    EXPECT_DOUBLE_EQ(num_of("STLOOSERATE"), 10);
    EXPECT_DOUBLE_EQ(num_of("GETSTAMT"), 45.5);  // 4.55 x 10
    EXPECT_EQ(rt::string_or_empty(rt::access(Value(t), "STBOXLOOSEFLAG"_sym)), "*");
}

TEST_F(StockLedger, RowsOutsideTheTwoLetterSetsHaveNoValue) {
    // A letter in neither the receipt nor the issue set is worth 0 although quantity and rate are
    // filled, but its box size still comes through.
    at({{"STSR", Value("X")}, {"STQTYIN", Value(5)}, {"STRATE", Value(120)}, {"STBOXSIZE", Value(10)}});
    EXPECT_EQ(rt::string_or_empty(rt::access(Value(t), "STTRNTYPE"_sym)), "U.Def.  ");
    EXPECT_DOUBLE_EQ(num_of("GETSTAMT"), 0);
    rt::Array r = rt::access(Value(t), "GETSTRATE"_sym).array_value();
    EXPECT_DOUBLE_EQ(num(r.get(1)), 0);
    EXPECT_DOUBLE_EQ(num(r.get(2)), 10);

    // Returns, shortages, surplus, breakage, samples and holds are valued at their rate field.
    for (const char* sr : {"R", "H", "U", "B", "L", "D"}) {
        SCOPED_TRACE(sr);
        at({{"STSR", Value(sr)}, {"STQTYIN", Value(4)}, {"STRATE", Value(100)}, {"STBOXSIZE", Value(10)}});
        // The amount is the rate field itself; by quantity and box it would be 4 x 100 / 10 = 40.
        EXPECT_DOUBLE_EQ(num_of("GETSTAMT"), 100);
        EXPECT_DOUBLE_EQ(num(rt::access(Value(t), "GETSTRATE"_sym).array_value().get(1)), 0);
    }
}

TEST_F(StockLedger, QueryRateOfSurplusShortageAndBreakageIsPerUnit) {
    at({{"STSR", Value("U")}, {"STQTYIN", Value(4)}, {"STRATE", Value(100)}});
    EXPECT_DOUBLE_EQ(num_of("PDQRYSTRATE"), 25);
    // A quantity of 0 has to answer 0 rather than divide by it.
    at({{"STSR", Value("H")}, {"STQTYIN", Value(0)}, {"STRATE", Value(100)}});
    EXPECT_DOUBLE_EQ(num_of("PDQRYSTRATE"), 0);
    at({{"STSR", Value("C")}, {"STQTYIN", Value(4)}, {"STRATE", Value(100)}});
    EXPECT_DOUBLE_EQ(num_of("PDQRYSTRATE"), 100);
}

TEST_F(StockLedger, SeriesLettersNameTheirMovement) {
    set_sys("WSALEPRMPT"_sym, Value("Wholesale"));
    set_sys("PURPRMPT"_sym, Value("Pu"));
    set_sys("TOINVNAME"_sym, Value("Transfer Out Invoice"));
    struct Case {
        const char* sr;
        const char* text;
        const char* kn;
    };
    // Letters are case-sensitive: "P" is a purchase and "p" a challan, "C" an invoice and "c" a
    // return. An invoice prompt is cut or padded to five characters before "Inv", so "Wholesale"
    // gives "WholeInv" and "Pu" gives "Pu   Inv", while the transfer name simply keeps its first
    // eight.
    const Case cases[] = {
        {"C", "WholeInv", "W.SalInv"}, {"P", "Pu   Inv", "Pur  Inv"}, {"O", "Transfer", "Trnout  "},
        {"K", "PackSlip", "PackSlip"}, {"p", "Challan ", "Challan "}, {"D", "Hold    ", "Hold    "},
        {"c", "S.Return", "S.Return"}, {"E", "P.Return", "P.Return"}, {"T", "ReplRecd", "ReplRecd"},
        {"t", "ReplRecd", "ReplRecd"}, {"M", "Repl-Isu", "Repl-Isu"}, {"x", "U.Def.  ", "U.Def.  "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sr);
        at({{"STSR", Value(c.sr)}});
        EXPECT_EQ(rt::string_or_empty(rt::access(Value(t), "STTRNTYPE"_sym)), c.text);
        EXPECT_EQ(rt::string_or_empty(rt::access(Value(t), "STTRNTYPEKN"_sym)), c.kn);
    }
    // Changed while the table is open, which also shows that the prompt is not kept from the
    // earlier rows. An empty one still fills its five places with blanks.
    set_sys("WSALEPRMPT"_sym, Value(""));
    at({{"STSR", Value("C")}});
    EXPECT_EQ(rt::string_or_empty(rt::access(Value(t), "STTRNTYPE"_sym)), "     Inv");
}

TEST_F(StockLedger, HistoryAndWindowViewShareTheLayout) {
    auto h = open("STHIST");
    ASSERT_TRUE(h->used());
    EXPECT_EQ(h->FIELDDESCSTRUCT().size(), t->FIELDDESCSTRUCT().size());
    EXPECT_TRUE(dir.exists("STHIST.CDX"));  // named after the table, whatever the list names
    add(*h, {{"STQTYIN", Value(5)}, {"STFREEQTY", Value(0.45)}});
    EXPECT_DOUBLE_EQ(num(rt::access(Value(h), "STCHARGEDQTY"_sym)), 4.55);

    at({{"STSR", Value("C")}, {"STPDCODE", Value("P1")}});
    // The view opens the same STOCK.DBF, so the ledger lets go of the file first.
    t->CLOSE();
    auto v = open("SIHDRWINDOWDETAIL_STOCK", Value(true));
    ASSERT_TRUE(v->used());
    EXPECT_EQ(rt::string_or_empty(v->CNAME), "STOCK.DBF");
    // A DBF character field comes back padded with blanks to its width, hence the trim.
    EXPECT_EQ(rt::rtrim(rt::string_or_empty(v->get("STPDCODE"_sym))), "P1");
    EXPECT_TRUE(rt::access(Value(v), "PRODTBL"_sym).is_nil());
}

namespace {

class StockLedgerUpgrade : public CheckedTablesFixture {
protected:
    // The layout before challan links, MRP, stockist and lot number. STLOCCODE stands last here
    // but third in the present list of fields, so the upgrade has to carry values over by name,
    // not by position.
    std::vector<dbf::FieldDef> older_layout() const {
        return {C("STSR", 1),         C("STSERIES", 1),  N("STSEQNO", 6),   D("STDATE"),
                N("STOSEQNO", 6),     C("STPDCODE", 12), C("STBHNO", 10),   N("STRATE", 8, 2),
                N("STEXTDON", 11, 4), N("STQTYOUT", 5),  N("STQTYIN", 5),   N("STFREEQTY", 8, 2),
                N("STREPLQTY", 5),    N("STBOXSIZE", 3), N("STOISEQNO", 6), C("STLOCCODE", 2)};
    }
    void SetUp() override {
        CheckedTablesFixture::SetUp();
        set_sys("DEFAULTSSR"_sym, Value("B"));
    }
};

}  // namespace

TEST_F(StockLedgerUpgrade, OlderLedgerGetsSeriesChallanLinksStockistsAndDefaults) {
    // A packing slip of the sub-series the upgrade gives its rows, with its customer.
    auto slips = open("PKHDR");
    // Matches the last ledger row, "k" number 7. That row starts with a blank series and takes "B"
    // from DEFAULTSSR, and under "B" and 7 its stockist CU1 is found.
    add(*slips, {{"PHSERIES", Value("B")}, {"PHSEQNO", Value(7)}, {"PHSTOCKIST", Value("CU1")}});
    slips->CLOSE();
    auto lines = open("PACKING");
    add(*lines, {{"PKSEQNO", Value(7)}, {"PKSTSR", Value("S")}});
    // Closed before the ledger opens, because the upgrade also writes to the packing lines.
    lines->CLOSE();

    old_file("STOCK.DBF", older_layout(),
             {{{"STSR", Value("w")}, {"STSERIES", Value("X")}, {"STSEQNO", Value(1)}},
              {{"STSR", Value("H")}, {"STSEQNO", Value(2)}, {"STLOCCODE", Value("05")}},
              {{"STSR", Value("S")}, {"STSEQNO", Value(3)}, {"STEXTDON", Value(15)}},
              {{"STSR", Value("C")}, {"STSEQNO", Value(4)}},
              {{"STSR", Value("P")},
               {"STSEQNO", Value(5)},
               {"STOSEQNO", Value(12)},
               {"STOISEQNO", Value(5)},
               {"STQTYIN", Value(10)},
               {"STFREEQTY", Value(2)}},
              {{"STSR", Value("I")}, {"STSEQNO", Value(6)}, {"STOSEQNO", Value(12)}},
              {{"STSR", Value("k")}, {"STSEQNO", Value(7)}, {"STBOXSIZE", Value(10)}}});
    auto t = open("STOCK");
    ASSERT_TRUE(t->used());
    // The "w" row loses its "X": in a ledger of this age the series is set anew from the letter,
    // even where one is filled.
    EXPECT_EQ(texts(*t, "STSERIES"), (std::vector<std::string>{"C", "B", "S", "C", "P", "I", "B"}));
    EXPECT_EQ(texts(*t, "STCHSERIES"), (std::vector<std::string>{"", "", "B", "", "B", "B", ""}));
    // The number comes from STEXTDON for the "S" row and from STOSEQNO for "P" and "I"; the checks
    // below show both sources replaced.
    EXPECT_EQ(numbers(*t, "STCHSEQNO"), (std::vector<double>{0, 0, 15, 0, 12, 12, 0}));
    EXPECT_EQ(numbers(*t, "STEXTDON"), (std::vector<double>{0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(numbers(*t, "STOSEQNO"), (std::vector<double>{0, 0, 0, 0, 5, 0, 0}));
    EXPECT_EQ(numbers(*t, "STOISEQNO"), (std::vector<double>{0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(numbers(*t, "STQTYOUT"), (std::vector<double>{0, 0, 0, 0, 12, 0, 0}));
    // A blank location becomes "01", and the "05" already there is kept.
    EXPECT_EQ(texts(*t, "STLOCCODE"), (std::vector<std::string>{"01", "05", "01", "01", "01", "01", "01"}));
    // Only the packing slip's header is a table of the program here; the others read blank.
    EXPECT_EQ(texts(*t, "STSTOCKIST"), (std::vector<std::string>{"", "", "", "", "", "", "CU1"}));
    EXPECT_EQ(numbers(*t, "STMRP"), (std::vector<double>{0, 0, 0, 0, 0, 0, 0}));  // no batch found
    EXPECT_EQ(numbers(*t, "STLOTNO"), (std::vector<double>{0, 0, 0, 0, 0, 0, 0}));
    t->CLOSE();

    lines = open("PACKING");
    // The line was added with PKSTSR alone; its series was filled in while STOCK was being opened.
    EXPECT_EQ(texts(*lines, "PKSTSERIES"), std::vector<std::string>{"S"});
}

TEST_F(StockLedgerUpgrade, AgentEditionForYomKeepsTheDefaultSeries) {
    // The flag must be set before open(), since the upgrade reads it there. With it on, "w" takes
    // the default "B" where the test above gets "C", while "e" and "j" still go to "P" and "I".
    rt::assign(GOKNCONST, "YOMFLAG"_sym, Value(true));
    old_file("STOCK.DBF", older_layout(),
             {{{"STSR", Value("w")}}, {{"STSR", Value("e")}}, {{"STSR", Value("j")}}, {{"STSR", Value("D")}}});
    auto t = open("STOCK");
    ASSERT_TRUE(t->used());
    EXPECT_EQ(texts(*t, "STSERIES"), (std::vector<std::string>{"B", "P", "I", "B"}));
}

TEST_F(StockLedgerUpgrade, LedgerWithTheNewerFieldsOnlyGetsEmptySeriesFilled) {
    std::vector<dbf::FieldDef> layout = older_layout();
    // With these fields present the file no longer counts as the oldest layout, so filled values
    // such as "X" and the MRP of 9 must survive.
    for (dbf::FieldDef f : {C("STCHSERIES", 1), N("STMRP", 8, 2), C("STSTOCKIST", 7), N("STLOTNO", 15)})
        layout.push_back(f);
    // Kept in a variable because opening converts the file in place, and the second half needs the
    // same rows unconverted.
    auto rows = std::vector<Row>{{{"STSR", Value("w")}, {"STSERIES", Value("X")}, {"STMRP", Value(9)}},
                                 {{"STSR", Value("w")}, {"STEXTDON", Value(15)}}};
    old_file("STOCK.DBF", layout, rows);
    set_sys("MULTISERIES"_sym, Value(false));
    auto t = open("STOCK");
    ASSERT_TRUE(t->used());
    EXPECT_EQ(texts(*t, "STSERIES"), (std::vector<std::string>{"X", "C"}));
    EXPECT_EQ(numbers(*t, "STEXTDON"), (std::vector<double>{0, 15}));  // no challan move
    EXPECT_EQ(numbers(*t, "STMRP"), (std::vector<double>{9, 0}));
    t->CLOSE();

    // With several series in use the empty series takes the default of step 4.
    std::filesystem::remove(dir.file("STOCK.DBF"));
    // The index goes with its table; one left behind would describe the converted rows, not the
    // file written next.
    std::filesystem::remove(dir.file("STOCK.CDX"));
    old_file("STOCK.DBF", layout, rows);
    set_sys("MULTISERIES"_sym, Value(true));
    t = open("STOCK");
    EXPECT_EQ(texts(*t, "STSERIES"), (std::vector<std::string>{"X", "B"}));
}
