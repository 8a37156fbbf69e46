/*
 * Checks the challan tables through the names other code uses, on files that a shared fixture
 * opens for edition QX. The first tests write a column by its family name and read it back by its
 * real name, for purchase and sale alike, and compare the calculated quantities with worked
 * figures. Another test changes the extra field's settings and watches the field list follow. The
 * last two write files of an older layout and open them, which runs the upgrade, then compare
 * whole columns; the tables the upgrade reads or changes must be written and closed before that.
 */
#include "tables/second-edition-stock/challan.h"

#include "tables/testkit.h"

using namespace tablestest;

namespace {

class Challans : public CheckedTablesFixture {
protected:
    const char* edition() const override { return "QX"; }
    // Goes through rt::access, so it reads calculated members such as LDAMOUNT as well as columns.
    static double num(const Value& t, const char* name) { return rt::access(t, rt::Symbol(name)).number_value(); }
};

}  // namespace

TEST_F(Challans, HeadersAnswerTheFamilyNames) {
    for (const char* cls : {"C_PKHDR", "C_SPKHDR"}) {
        SCOPED_TRACE(cls);
        auto h = open(cls);
        // The three forms an entry number arrives in. Each must be stored as the same number, or
        // the key sought below would miss the record.
        for (Value number : {Value(7), Value("7"), Value("000007")}) {
            ASSERT_TRUE(h->APPEND(Value()));
            rt::assign(Value(h), "CHLNSEQNO"_sym, number);
            rt::assign(Value(h), "CHLNSSR"_sym, Value("A"));
            rt::assign(Value(h), "PARTYCD"_sym, Value("P1"));
            h->COMMITANDUNLOCK();
            Value n = rt::access(Value(h), "CHLNSEQNO"_sym);
            // The type is tested too: a number that came back as text would still look right when
            // printed.
            EXPECT_TRUE(n.is_long());
            EXPECT_EQ(n.as_int(), 7);
        }
        // The key is the series followed by the number in six digits.
        EXPECT_TRUE(h->seek(Value("A000007"), false));
    }
    auto s = open("C_SPKHDR");
    EXPECT_EQ(rt::rtrim(rt::string_or_empty(s->get("CUCD"_sym))), "P1");
    // The first edition's view of the purchase challans opens their file.
    EXPECT_EQ(rt::string_or_empty(open("PKHDR_SUPMST")->CNAME), "C_PKHDR.DBF");
}

TEST_F(Challans, LinesAnswerQuantitiesAndTheirFamilysFields) {
    auto p = open("C_PKDTL");
    ASSERT_TRUE(p->used());
    struct Case {
        double q1, q2, conv, base, free;
        double decimal, charge_factor, free_factor, amount;
    };
    // The rows are a plain line, a line with no conversion factor, and a line with a free share.
    // In the third, 10 of 12 packs are charged, so the amount is 10 x 10 = 100 and not 120.
    const Case cases[] = {
        {2, 5, 10, 0, 0, 2.5, 1, 0, 25},
        {2, 5, 0, 0, 0, 2, 1, 0, 20},
        {12, 0, 10, 10, 2, 12, 10.0 / 12, 2.0 / 12, 100},
    };
    for (const Case& c : cases) {
        add(*p, {{"TOTQTY1", Value(c.q1)},
                 {"TOTQTY2", Value(c.q2)},
                 {"CONVFACTOR", Value(c.conv)},
                 {"SCHBASEQTY", Value(c.base)},
                 {"SCHFREEQTY", Value(c.free)},
                 {"RATE", Value(10)}});
        Value v(p);
        EXPECT_DOUBLE_EQ(num(v, "DECIMALTOTQTY"), c.decimal);
        EXPECT_DOUBLE_EQ(num(v, "CHARGEQTYFACTOR"), c.charge_factor);
        EXPECT_DOUBLE_EQ(num(v, "FREEQTYFACTOR"), c.free_factor);
        // Charged and free quantity must add up to the whole line in each case, here 10 + 2 = 12.
        EXPECT_DOUBLE_EQ(num(v, "CHARGEQTY") + num(v, "FREEQTY"), c.decimal);
        EXPECT_DOUBLE_EQ(num(v, "LDAMOUNT"), c.amount);
    }

    auto s = open("C_SPKDTL");
    // One body runs for both families; only the real column names for party and invoice list
    // differ.
    for (auto& [t, party, list] : {std::tuple{p, "SUPCD", "PHSEQNO"}, std::tuple{s, "CUCD", "SISEQNO"}}) {
        ASSERT_TRUE(t->APPEND(Value()));
        rt::assign(Value(t), "PARTYCD"_sym, Value("P7"));
        rt::assign(Value(t), "CHLNSEQNO"_sym, Value("12"));
        rt::assign(Value(t), "INVSEQNO"_sym, Value("A000001,A000002"));
        t->COMMITANDUNLOCK();
        EXPECT_EQ(rt::rtrim(rt::string_or_empty(t->get(rt::Symbol(party)))), "P7");
        EXPECT_EQ(rt::rtrim(rt::string_or_empty(t->get(rt::Symbol(list)))), "A000001,A000002");
        EXPECT_DOUBLE_EQ(num(Value(t), "CHLNSEQNO"), 12);
    }
}

TEST_F(Challans, ExtraFieldIsThereOnlyWithAWidthAndTakesItsPrompt) {
    auto p = open("C_PKDTL", Value(false));
    // Reads element 2 of a field row as its name and element 4 as its caption.
    auto part = [&]() -> std::string {
        for (const Value& r : p->fielddesc())
            if (rt::string_or_name(r.array_value().get(2)) == "PART")
                return rt::string_or_empty(r.array_value().get(4));
        return "(none)";
    };
    set_sys("EXTRAFPROMPT"_sym, Value("Cargo"));
    EXPECT_EQ(part(), "Cargo");
    EXPECT_EQ(p->fielddesc().size(), 31u);
    // The same open object is asked again, which shows that the list is built from the settings at
    // each call: 31 rows with PART, 30 without.
    set_sys("EXTRAFWIDTH"_sym, Value(0));
    EXPECT_EQ(part(), "(none)");
    EXPECT_EQ(p->fielddesc().size(), 30u);
}

TEST_F(Challans, PurchaseLineUpgradeConvertsTheOlderQuantitiesAndReferences) {
    auto h = open("C_PKHDR");
    add(*h, {{"LHSSR", Value("A")}, {"LHSEQNO", Value(4)}, {"CHALANNO", Value("CH-44")}});
    // Closed before the old lines are opened, as the upgrade reads this header for the challan
    // number.
    h->CLOSE();
    // Three ledger rows: a reference without a series, one that already has it, and a row of
    // series K without an entry series. The first gains the "A", the second must stay unchanged,
    // and only the third gets STSEQSR.
    auto stock = open("C_STOCK");
    add(*stock, {{"STSR", Value("P")}, {"STOSEQNO", Value("0000401")}});
    add(*stock, {{"STSR", Value("P")}, {"STOSEQNO", Value("A00000401")}});
    add(*stock, {{"STSR", Value("K")}});
    stock->CLOSE();
    old_file("C_PKDTL.DBF",
             {C("LDSSR", 1), N("LDSEQNO", 6), C("PDCD", 12), N("QTY1", 7), N("QTY2", 7), C("PHSEQNO", 70),
              C("PHSSR", 1), N("PENDQTY", 7)},
             {{{"PDCD", Value("GONE")}, {kDeleted, Value(true)}},
              {{"LDSEQNO", Value(4)},
               {"QTY1", Value(10)},
               {"QTY2", Value(2)},
               {"PENDQTY", Value(3)},
               {"PHSEQNO", Value("12345")}},
              {{"LDSEQNO", Value(5)}, {"QTY1", Value(7)}, {"PENDQTY", Value(1)}}});
    // Opening the file converts it. Quantities 10 and 2 become a total of 12 with base 10 and free
    // 2, and the deleted row is gone from the results.
    auto p = open("C_PKDTL");
    ASSERT_TRUE(p->used());
    EXPECT_EQ(numbers(*p, "TOTQTY1"), (std::vector<double>{12, 7}));
    EXPECT_EQ(numbers(*p, "SCHBASEQTY"), (std::vector<double>{10, 7}));
    EXPECT_EQ(numbers(*p, "SCHFREEQTY"), (std::vector<double>{2, 0}));
    EXPECT_EQ(numbers(*p, "PENDQTY1"), (std::vector<double>{3, 7}));  // a line never billed is pending in full
    EXPECT_EQ(texts(*p, "LDSSR"), (std::vector<std::string>{"A", "A"}));
    EXPECT_EQ(texts(*p, "PHSSR"), (std::vector<std::string>{"A", ""}));
    EXPECT_EQ(texts(*p, "PHSEQNO"), (std::vector<std::string>{"A12345", ""}));
    // The second line has number 5, for which there is no header, so its challan number stays
    // blank.
    EXPECT_EQ(texts(*p, "CHALANNO"), (std::vector<std::string>{"CH-44", ""}));
    p->CLOSE();
    stock = open("C_STOCK");
    EXPECT_EQ(texts(*stock, "STOSEQNO"), (std::vector<std::string>{"A0000401", "A00000401", ""}));
    EXPECT_EQ(texts(*stock, "STSEQSR"), (std::vector<std::string>{"", "", "A"}));
}

// Values already present, series B and user RAVI, must survive; only blanks are filled.
TEST_F(Challans, HeaderUpgradeFillsSeriesUserAndStamps) {
    old_file("C_PKHDR.DBF", {C("LHSSR", 1), N("LHSEQNO", 6), D("LHDATE"), C("URCD", 5)},
             {{{"LHSEQNO", Value(1)}, {"LHDATE", date(2014, 5, 1)}},
              {{"LHSSR", Value("B")}, {"LHSEQNO", Value(2)}, {"URCD", Value("RAVI")}}});
    auto h = open("C_PKHDR");
    ASSERT_TRUE(h->used());
    EXPECT_EQ(texts(*h, "LHSSR"), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(texts(*h, "URCD"), (std::vector<std::string>{"ADMIN", "RAVI"}));
    std::vector<std::string> times = texts(*h, "LHTIME"), stamps = texts(*h, "LHMODIFYTM");
    EXPECT_EQ(times[0].size(), 5u);
    // Both rows carry the same time, so one stamp serves the whole upgrade.
    EXPECT_EQ(times[0], times[1]);
    EXPECT_EQ(stamps[0].size(), 8u);
    EXPECT_EQ(stamps[0], stamps[1]);
    EXPECT_EQ(column(*h, "LHMODIFYDT")[0].date_value(), date(2014, 5, 1).date_value());
}
