/*
 * Checks how return documents of edition "QX" are read, written and upgraded, for the credit notes
 * to suppliers as well as the returns of customers. The first test writes through names that
 * several tables share and reads the values back from each table's own columns. The others plant a
 * file of an older structure with old_file, open the table by its class name, which runs the
 * upgrade, and then compare whole columns record by record. Related tables are filled and closed
 * before that open and opened again after it, because an upgrade also reads and rewrites its
 * neighbours.
 */
#include "tables/second-edition-sales/returns.h"

#include "tables/testkit.h"

using namespace tablestest;

namespace {

class ReturnDocuments : public CheckedTablesFixture {
protected:
    const char* edition() const override { return "QX"; }
};

}  // namespace

TEST_F(ReturnDocuments, FamilyNamesOfBothHeaderTablesAndTheLines) {
    struct Case {
        const char *cls, *number, *party, *inv_no;
    };
    for (const Case& c :
         {Case{"C_CNHDR", "CNSEQNO", "STOCKIST", "PHSEQNO"}, Case{"C_RETHDR", "SRETSEQNO", "CUCD", "SISEQNO"}}) {
        SCOPED_TRACE(c.cls);
        auto h = open(c.cls);
        ASSERT_TRUE(h->APPEND(Value()));
        Value v(h);
        // The number goes in as the text "12" and is expected back as the number 12 from CNSEQNO
        // or SRETSEQNO, so the shared name has to convert as well as redirect.
        rt::assign(v, "RETSEQNO"_sym, Value("12"));
        rt::assign(v, "INVSEQNO"_sym, Value(12));
        rt::assign(v, "PARTYCD"_sym, Value("P9"));
        h->COMMITANDUNLOCK();
        EXPECT_DOUBLE_EQ(h->get(rt::Symbol(c.number)).number_value(), 12);
        EXPECT_DOUBLE_EQ(h->get(rt::Symbol(c.inv_no)).number_value(), 12);
        // Trailing blanks are cut first, so the comparison doesn't depend on the width of the
        // party column.
        EXPECT_EQ(rt::rtrim(rt::string_or_empty(h->get(rt::Symbol(c.party)))), "P9");
    }
    // The customer side keeps the difference amount in the column REPLBALMAT.
    auto r = open("C_RETHDR");
    add(*r, {{"REPLBALAMT", Value(12.5)}});
    EXPECT_DOUBLE_EQ(r->get("REPLBALMAT"_sym).number_value(), 12.5);

    auto d = open("C_CNDTL");
    ASSERT_TRUE(d->APPEND(Value()));
    rt::assign(Value(d), "RETSEQNO"_sym, Value("000042"));
    // The item number has to stay text: these two bytes are no digits and must come back
    // unchanged, while "000042" in the line above becomes the number 42.
    rt::assign(Value(d), "RETISEQNO"_sym, Value("\x80\x81"));
    d->COMMITANDUNLOCK();
    EXPECT_DOUBLE_EQ(d->get("CDSEQNO"_sym).number_value(), 42);
    EXPECT_EQ(rt::string_or_empty(d->get("CDISEQNO"_sym)), "\x80\x81");

    auto s = open("C_SRHDR");
    // SRINVNO is put together on reading from series and number, the number padded with zeros to
    // six digits: "A" and 42 give "A000042".
    add(*s, {{"SRSSR", Value("A")}, {"SRNO", Value(42)}});
    EXPECT_EQ(rt::string_or_empty(rt::access(Value(s), "SRINVNO"_sym)), "A000042");
}

TEST_F(ReturnDocuments, SupplierSideUpgradeFillsDefaultsDiscountBasisAndStamps) {
    auto stock = open("C_STOCK");
    // Three stock lines for three cases: item 01 of note 1 has no discount basis, item 02 already
    // has one, and the line of note 2 belongs to no header in the old file below.
    add(*stock, {{"STSR", Value("T")}, {"STSEQSR", Value("A")}, {"STSEQNO", Value(1)}, {"STISEQNO", Value("01")}});
    add(*stock, {{"STSR", Value("T")},
                 {"STSEQSR", Value("A")},
                 {"STSEQNO", Value(1)},
                 {"STISEQNO", Value("02")},
                 {"CDISCBASIS", Value("R")},
                 {"NDISCBASIS", Value(4)}});
    add(*stock, {{"STSR", Value("T")}, {"STSEQSR", Value("A")}, {"STSEQNO", Value(2)}});
    stock->CLOSE();
    // The old structure has none of the columns PHSSR, URCD, CDISCBASIS, RTTIME, RTMODIFYDT and
    // RTMODIFYTM, so what is read from them below was put there by the upgrade.
    old_file("C_CNHDR.DBF", {C("CNSERIES", 1), N("CNSEQNO", 6), D("CNDATE"), C("CNSSR", 1), N("PHSEQNO", 6)},
             {{{"CNSERIES", Value("T")},
               {"CNSSR", Value("A")},
               {"CNSEQNO", Value(1)},
               {"CNDATE", date(2014, 5, 1)},
               {"PHSEQNO", Value(9)}},
              {{"CNSERIES", Value("T")}, {"CNSSR", Value("")}, {"CNSEQNO", Value(5)}}});
    auto h = open("C_CNHDR");
    ASSERT_TRUE(h->used());
    EXPECT_EQ(texts(*h, "CNSSR"), (std::vector<std::string>{"A", ""}));  // CNSSR was there already
    EXPECT_EQ(texts(*h, "PHSSR"), (std::vector<std::string>{"A", ""}));  // only with an invoice number
    EXPECT_EQ(texts(*h, "URCD"), (std::vector<std::string>{"ADMIN", "ADMIN"}));
    EXPECT_EQ(texts(*h, "CDISCBASIS"), (std::vector<std::string>{"%", "%"}));
    std::vector<std::string> times = texts(*h, "RTTIME");
    // RTTIME is read back instead of being fixed in the test; only the relation counts, that the
    // modify time is the same time with seconds ":00" added.
    EXPECT_EQ(texts(*h, "RTMODIFYTM"), (std::vector<std::string>{times[0] + ":00", times[1] + ":00"}));
    EXPECT_EQ(column(*h, "RTMODIFYDT")[0].date_value(), date(2014, 5, 1).date_value());

    stock = open("C_STOCK");
    // Only the empty basis of a line whose note has a header becomes "%". The existing "R" with 4
    // is kept, and the line of note 2 stays blank.
    EXPECT_EQ(texts(*stock, "CDISCBASIS"), (std::vector<std::string>{"%", "R", ""}));
    EXPECT_EQ(numbers(*stock, "NDISCBASIS"), (std::vector<double>{0, 4, 0}));
}

TEST_F(ReturnDocuments, LineUpgradeLinksNotesToPurchasesAndMovesSeriesMNotes) {
    auto stock = open("C_STOCK");
    // Series, sub-series, number and item number equal those of the first old note line, which is
    // how the two belong together; STISEQSR "R" is expected later as that line's TYPE.
    add(*stock, {{"STSR", Value("T")},
                 {"STSEQSR", Value("A")},
                 {"STSEQNO", Value(1)},
                 {"STISEQNO", Value("01")},
                 {"STISEQSR", Value("R")}});
    add(*stock, {{"STSR", Value("m")},
                 {"STSEQSR", Value("B")},
                 {"STSEQNO", Value(3)},
                 {"STISEQNO", Value("01")},
                 {"STISEQSR", Value("M")}});
    stock->CLOSE();
    // The headers must be there before the lines are opened: the line upgrade takes supplier and
    // purchase number from them, SUP1 and 9 for the first note.
    auto headers = open("C_CNHDR");
    add(*headers, {{"CNSERIES", Value("T")},
                   {"CNSSR", Value("A")},
                   {"CNSEQNO", Value(1)},
                   {"CNDATE", date(2014, 5, 1)},
                   {"STOCKIST", Value("SUP1")},
                   {"PHSSR", Value("A")},
                   {"PHSEQNO", Value(9)}});
    // Note "m" B 3 refers to purchase A 57 and so is renumbered to "t" A 57. Its net amount of 80
    // is expected to move to REPLBALAMT, leaving NETAMT at 0.
    add(*headers, {{"CNSERIES", Value("m")},
                   {"CNSSR", Value("B")},
                   {"CNSEQNO", Value(3)},
                   {"NETAMT", Value(80)},
                   {"STOCKIST", Value("SUP2")},
                   {"PHSSR", Value("A")},
                   {"PHSEQNO", Value(57)}});
    headers->CLOSE();
    old_file("C_CNDTL.DBF", {C("CNSERIES", 1), C("CDSSR", 1), N("CDSEQNO", 6), C("CDISEQNO", 2), C("TYPE", 1)},
             {{{"CNSERIES", Value("T")}, {"CDSSR", Value("A")}, {"CDSEQNO", Value(1)}, {"CDISEQNO", Value("01")}},
              {{"CNSERIES", Value("m")}, {"CDSSR", Value("B")}, {"CDSEQNO", Value(3)}, {"CDISEQNO", Value("01")}}});
    auto lines = open("C_CNDTL");
    ASSERT_TRUE(lines->used());
    EXPECT_EQ(texts(*lines, "CDPARTYCD"), (std::vector<std::string>{"SUP1", "SUP2"}));
    EXPECT_EQ(texts(*lines, "CDINVSTSR"), (std::vector<std::string>{"P", "P"}));
    EXPECT_EQ(numbers(*lines, "CDINVNO"), (std::vector<double>{9, 57}));
    EXPECT_EQ(texts(*lines, "CDRTTYPE"), (std::vector<std::string>{"C", "M"}));
    EXPECT_EQ(texts(*lines, "TYPE"), (std::vector<std::string>{"R", "M"}));
    // The series "m" note is now note "t" A 57: header, line and stock line.
    EXPECT_EQ(texts(*lines, "CNSERIES"), (std::vector<std::string>{"T", "t"}));
    EXPECT_EQ(texts(*lines, "CDSSR"), (std::vector<std::string>{"A", "A"}));
    EXPECT_EQ(numbers(*lines, "CDSEQNO"), (std::vector<double>{1, 57}));
    // Opened again because opening the lines has rewritten the headers too.
    headers = open("C_CNHDR");
    EXPECT_EQ(texts(*headers, "CNSERIES"), (std::vector<std::string>{"T", "t"}));
    EXPECT_EQ(numbers(*headers, "CNSEQNO"), (std::vector<double>{1, 57}));
    EXPECT_EQ(numbers(*headers, "REPLBALAMT"), (std::vector<double>{0, 80}));
    EXPECT_EQ(numbers(*headers, "NETAMT"), (std::vector<double>{0, 0}));
    // A return line of type R dates the replacement of its note.
    EXPECT_EQ(column(*headers, "REPLDATE")[0].date_value(), date(2014, 5, 1).date_value());
    stock = open("C_STOCK");
    EXPECT_EQ(texts(*stock, "STSR"), (std::vector<std::string>{"T", "t"}));
    EXPECT_EQ(numbers(*stock, "STSEQNO"), (std::vector<double>{1, 57}));
}

TEST_F(ReturnDocuments, RetailReturnUpgradeStampsModifyDateAndTime) {
    // Here SRNO and SHINVNO are character columns. The upgrade has to turn "  12" and "7" into the
    // numbers 12 and 7, leading blanks included.
    old_file("C_SRHDR.DBF", {C("SRSERIES", 1), C("SRSSR", 1), C("SRNO", 6), D("SRDATE"), C("SHINVNO", 6)},
             {{{"SRNO", Value("  12")}, {"SRDATE", date(2014, 5, 1)}, {"SHINVNO", Value("7")}}});
    auto s = open("C_SRHDR");
    ASSERT_TRUE(s->used());
    EXPECT_EQ(numbers(*s, "SRNO"), std::vector<double>{12});
    EXPECT_EQ(numbers(*s, "SHINVNO"), std::vector<double>{7});
    EXPECT_EQ(column(*s, "SRMODIFYDT")[0].date_value(), date(2014, 5, 1).date_value());
    // The time depends on when the test runs, so only its length is checked, eight characters as
    // in hh:mm:ss.
    EXPECT_EQ(texts(*s, "SRMODIFYTM")[0].size(), 8u);
    EXPECT_EQ(texts(*s, "SRTIME"), std::vector<std::string>{""});
}
