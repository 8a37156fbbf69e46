/*
 * Checks the invoice header tables against real files in the fixture's folder: first the shared
 * property names, then the upgrades. Each upgrade test writes a file in an older layout with
 * old_file(), and opening the class on it brings the file up to date. The test then compares whole
 * columns. Related tables are filled and closed before the header is opened, because its upgrade
 * changes them too.
 */
#include "tables/second-edition-sales/invhdr.h"
#include "tables/second-edition-sales/sihdr.h"
#include "tables/testkit.h"

using namespace tablestest;

namespace {

class SaleHeaders : public CheckedTablesFixture {
protected:
    const char* edition() const override { return "QX"; }
};

}  // namespace

TEST_F(SaleHeaders, FamilyNamesReachEachHeadersOwnFields) {
    struct Case {
        const char *cls, *series, *number, *party, *ret_number;
    };
    // The same assignments run against both classes, so INVSSR must land in SISSR for one and in
    // PHSSR for the other.
    for (const Case& c : {Case{"C_INVHDR", "SISSR", "SISEQNO", "CUCD", "SRETSEQNO"},
                          Case{"C_PIHDR", "PHSSR", "PHSEQNO", "SUPCD", "CNSEQNO"}}) {
        SCOPED_TRACE(c.cls);
        auto h = open(c.cls);
        ASSERT_TRUE(h->APPEND(Value()));
        // Assigning through a Value goes by property name at run time; the checks below read the
        // stored fields with get() instead.
        Value v(h);
        rt::assign(v, "INVSSR"_sym, Value("A"));
        rt::assign(v, "INVSEQNO"_sym, Value("123"));  // digits as text store the number
        rt::assign(v, "PARTYCD"_sym, Value("P1"));
        rt::assign(v, "RETSEQNO"_sym, Value(7));
        h->COMMITANDUNLOCK();
        EXPECT_EQ(rt::string_or_empty(h->get(rt::Symbol(c.series))), "A");
        EXPECT_DOUBLE_EQ(h->get(rt::Symbol(c.number)).number_value(), 123);
        EXPECT_EQ(rt::rtrim(rt::string_or_empty(h->get(rt::Symbol(c.party)))), "P1");
        EXPECT_DOUBLE_EQ(h->get(rt::Symbol(c.ret_number)).number_value(), 7);
        Value n = rt::access(v, "INVSEQNO"_sym);
        EXPECT_TRUE(n.is_long());
        EXPECT_EQ(n.as_int(), 123);
        // The key is the series followed by the number padded to six digits: "A" and 123 give
        // "A000123".
        EXPECT_TRUE(h->seek(Value("A000123"), false));
    }
    auto w = open("C_INVHDR");
    add(*w, {{"SISSR", Value("A")}, {"SISEQNO", Value(123)}, {"SIDATE", date(2014, 4, 5)}});
    EXPECT_TRUE(w->SETORDER(Value("SI_DT"), Value()));
    // SI_DT puts the date first as year, month and day, so 5 April 2014 with A and 123 gives this
    // key.
    EXPECT_TRUE(w->seek(Value("20140405A000123"), false));
}

TEST_F(SaleHeaders, WholesaleUpgradeFillsUserAndBasisAndConvertsTextNumbers) {
    // The old layout keeps both numbers as text and has no CDISCBASIS. Blanks and leading zeros
    // must not matter: "  42" becomes 42 and "0007" becomes 7.
    old_file("C_INVHDR.DBF", {C("SISSR", 1), C("SISEQNO", 6), C("URCD", 5), C("SRETSEQNO", 6)},
             {{{"SISSR", Value("A")}, {"SISEQNO", Value("  42")}, {"SRETSEQNO", Value("0007")}},
              {{"SISSR", Value("B")}, {"SISEQNO", Value("000043")}, {"URCD", Value("RAVI")}}});
    auto h = open("C_INVHDR");
    ASSERT_TRUE(h->used());
    EXPECT_EQ(texts(*h, "URCD"), (std::vector<std::string>{"ADMIN", "RAVI"}));
    EXPECT_EQ(texts(*h, "CDISCBASIS"), (std::vector<std::string>{"%", "%"}));
    EXPECT_EQ(numbers(*h, "SISEQNO"), (std::vector<double>{42, 43}));
    // The second row had no return number, and an empty text comes back as 0.
    EXPECT_EQ(numbers(*h, "SRETSEQNO"), (std::vector<double>{7, 0}));
    // The file that carries the numbers across the change of layout must be gone afterwards.
    EXPECT_FALSE(dir.exists("SEQINH.DBF"));
}

TEST_F(SaleHeaders, PurchaseUpgradeFillsSeriesStampsAndTheLedgerAndNotes) {
    auto stock = open("C_STOCK");
    add(*stock, {{"STSR", Value("P")}});
    add(*stock, {{"STSR", Value("I")}});
    add(*stock, {{"STSR", Value("T")}, {"STSEQSR", Value("B")}});
    stock->CLOSE();
    auto notes = open("C_NOTE");
    // Only the note with a number is to get a series; the one numbered 0 counts as empty.
    add(*notes, {{"NTSR", Value("P")}, {"NTNO", Value(5)}});
    add(*notes, {{"NTSR", Value("P")}, {"NTNO", Value(0)}});
    notes->CLOSE();

    old_file("C_PIHDR.DBF", {C("PHSSR", 1), N("PHSEQNO", 6), D("PHDATE"), C("CNSSR", 1), N("CNSEQNO", 6)},
             {{{"PHSEQNO", Value(1)}, {"PHDATE", date(2014, 5, 1)}, {"CNSEQNO", Value(3)}},
              {{"PHSSR", Value("B")}, {"PHSEQNO", Value(2)}, {"PHDATE", date(2014, 6, 2)}}});
    auto h = open("C_PIHDR");
    ASSERT_TRUE(h->used());
    EXPECT_EQ(texts(*h, "PHSSR"), (std::vector<std::string>{"A", "B"}));
    // CNSSR is filled only where CNSEQNO holds a number, so the second row, which has none, stays
    // empty.
    EXPECT_EQ(texts(*h, "CNSSR"), (std::vector<std::string>{"A", ""}));
    EXPECT_EQ(texts(*h, "URCD"), (std::vector<std::string>{"ADMIN", "ADMIN"}));
    std::vector<std::string> times = texts(*h, "PHTIME");
    EXPECT_EQ(times[0].size(), 5u);
    // Both rows take one clock reading made before the fill, so they agree even if the minute
    // turns during the upgrade.
    EXPECT_EQ(times[0], times[1]);
    EXPECT_EQ(texts(*h, "PHMODIFYTM"), (std::vector<std::string>{times[0] + ":00", times[0] + ":00"}));
    std::vector<Value> dates = column(*h, "PHMODIFYDT");
    // The modify date is copied from the row's own PHDATE, not from today's date.
    EXPECT_EQ(dates[1].date_value(), date(2014, 6, 2).date_value());

    EXPECT_EQ(texts(*open("C_STOCK"), "STSEQSR"), (std::vector<std::string>{"A", "", "B"}));
    EXPECT_EQ(texts(*open("C_NOTE"), "NTSSR"), (std::vector<std::string>{"A", ""}));

    // The supplier view opens the header's file whatever the letter case of its name.
    h->CLOSE();
    auto v = open("PIHDR_SUPMST", Value(true));
    ASSERT_TRUE(v->used());
    EXPECT_EQ(numbers(*v, "PHSEQNO"), (std::vector<double>{1, 2}));
}

TEST_F(SaleHeaders, RetailUpgradeMarksOldInvoicesPrintedAndFillsRegistrationNumbers) {
    auto patients = open("C_PATMST");
    // Opening C_SIHDR is expected to give this patient the text "Empty" as REGNO, while the second
    // one keeps "R-9".
    add(*patients, {{"PTCD", Value("A")}});
    add(*patients, {{"PTCD", Value("B")}, {"REGNO", Value("R-9")}});
    patients->CLOSE();
    old_file("C_SIHDR.DBF", {C("SHSSR", 1), N("SHINVNO", 6), D("SHDATE")},
             {{{"SHINVNO", Value(1)}, {"SHDATE", date(2014, 5, 1)}}, {{"SHINVNO", Value(2)}}});
    auto h = open("C_SIHDR");
    ASSERT_TRUE(h->used());
    for (const Value& p : column(*h, "PRINTED")) EXPECT_TRUE(rt::is_true(p));
    EXPECT_EQ(column(*h, "SHMODIFYDT")[0].date_value(), date(2014, 5, 1).date_value());
    std::vector<std::string> times = texts(*h, "SHMODIFYTM");
    EXPECT_EQ(times[0].size(), 8u);
    EXPECT_EQ(times[0], times[1]);
    EXPECT_EQ(texts(*open("C_PATMST"), "REGNO"), (std::vector<std::string>{"Empty", "R-9"}));

    // An upgrade of a file that had the flag leaves it.
    h->CLOSE();
    // Both the table and its index go, so that the second old file starts with nothing left from
    // the first upgrade.
    std::filesystem::remove(dir.file("C_SIHDR.DBF"));
    std::filesystem::remove(dir.file("C_SIHDR.CDX"));
    // PRINTED exists here but is not set, so a false value must survive; in the file above the
    // field was absent and became true.
    old_file("C_SIHDR.DBF", {C("SHSSR", 1), N("SHINVNO", 6), L("PRINTED")}, {{{"SHINVNO", Value(1)}}});
    for (const Value& p : column(*open("C_SIHDR"), "PRINTED")) EXPECT_FALSE(rt::is_true(p));
}
