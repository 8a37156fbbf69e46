#include <gtest/gtest.h>

#include <set>

#include "tables/accountsfixture.h"
#include "tables/exchange/consolidation.h"
#include "tables/testkit.h"

using namespace tablestest;

namespace {

using ConsolidationTables = AccountsFixture;

}  // namespace

TEST_F(ConsolidationTables, TheCustomerFileAsTheConsolidationCreatesItOpensWithItsWholeStation) {
    old_table("M6.DBF", {"Z C 2 0", "D D 8 0", "C C 7 0", "N C 35 0", "A C 30 0", "B C 30 0", "F C 30 0", "S C 30 0",
                         "P C 20 0", "I C 7 0", "T N 3 0", "L C 25 0", "O C 20 0", "M C 20 0", "E C 50 0", "G C 1 0",
                         "H C 25 0", "J C 25 0", "K D 8 0", "R N 1 0", "Q N 1 0"},
              {{{"Z", Value("03")}, {"S", Value(std::string(30, 'S'))}}});
    auto s = open("M6", Value(2));
    ASSERT_TRUE(s->used());
    EXPECT_EQ(text(*s, "S"), std::string(30, 'S'));
    EXPECT_EQ(rt::send(*s, "FIELDPOS"_sym, {Value("Y")}).as_int(), 0);
    EXPECT_EQ(layout("M6").size(), 21u);
    EXPECT_EQ(layout("T1TEMP").size(), layout("T1").size());
}

TEST_F(ConsolidationTables, MapsAreFoundByTheirKeys) {
    auto schedules = open("SCHMAST");
    add(*schedules, {{"SCISNO", Value(9)}, {"SCNEWISNO", Value(21)}, {"BRCODE", Value("03")}});
    ASSERT_TRUE(schedules->SETORDER(Value("HS_NE"), Value()));
    EXPECT_TRUE(schedules->seek(Value(21), false));  // a numeric key
    ASSERT_TRUE(schedules->SETORDER(Value("HS_BR"), Value()));
    EXPECT_TRUE(schedules->seek(Value("00903"), false));

    auto taxes = open("TAXMAST");
    add(*taxes, {{"TXCD", Value("SV4")}, {"BRCODE", Value("03")}});
    ASSERT_TRUE(taxes->SETORDER(Value("TX_CD"), Value()));
    EXPECT_TRUE(taxes->seek(Value("SV4    03"), false));

    // A document changed twice queues two rows under one key.
    auto changes = open("P1");
    add(*changes, {{"Z", Value("03")}, {"C", Value("SA00012")}, {"S", Value("R1")}});
    add(*changes, {{"Z", Value("03")}, {"C", Value("SA00012")}, {"S", Value("R2")}});
    ASSERT_TRUE(changes->SETORDER(Value("P1_ZC"), Value()));
    EXPECT_EQ(rt::send(*changes, "ORDERKEYCOUNT"_sym).as_int(), 2);
    open("R1");
    open("TXSUM");
    EXPECT_FALSE(dir.exists("R1.CDX") || dir.exists("TXSUM.CDX"));  // no index
}

// A document number of six digits must not lose its last one to the seven
// characters of C: an invoice 123 and an invoice 124 of one series keep two
// ids, and an id stored in P1 finds only its own row.
TEST_F(ConsolidationTables, TransactionIdsKeepEveryNumberWholeInSevenCharacters) {
    struct Case {
        char kind, series;
        long number;
        const char* id;
    };
    const Case cases[] = {
        {'S', 'A', 123, "SA00123"},     {'S', 'A', 124, "SA00124"},     {'S', ' ', 7, "S 00007"},
        {'P', 'B', 99999, "PB99999"},   {'S', 'A', 100000, "SAA0000"},  {'S', 'A', 100035, "SAA000Z"},
        {'S', 'A', 100036, "SAA0010"},  {'R', 'x', 999999, "RxAJAFZ"},  {'S', 'A', 1779615, "SAAZZZZ"},
        {'S', 'A', 1779616, ""},        {'S', 'A', -1, ""},             {'S', '\0', 5, "S 00005"},
    };
    for (const Case& c : cases) EXPECT_EQ(tables::transfer_id(c.kind, c.series, c.number), c.id) << c.number;

    // Every invoice number of six digits has an id of its own, in the order
    // of the numbers.
    std::string last;
    for (long n = 0; n <= 999999; ++n) {
        const std::string id = tables::transfer_id('S', 'A', n);
        ASSERT_EQ(id.size(), 7u) << n;
        ASSERT_LT(last, id) << n;
        last = id;
    }

    auto changes = open("P1");
    add(*changes, {{"Z", Value("03")}, {"C", Value(tables::transfer_id('S', 'A', 123))}, {"S", Value("R123")}});
    add(*changes, {{"Z", Value("03")}, {"C", Value(tables::transfer_id('S', 'A', 120))}, {"S", Value("R120")}});
    ASSERT_TRUE(changes->SETORDER(Value("P1_ZC"), Value()));
    ASSERT_TRUE(changes->seek(Value("03SA00123"), false));
    EXPECT_EQ(rt::rtrim(text(*changes, "S")), "R123");
    EXPECT_FALSE(changes->seek(Value("03SA00124"), false));
}
