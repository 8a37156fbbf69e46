/*
 * Tests the expiry functions and the C_BATCH table under a fixed working date and explicit
 * settings. The expiry cases call the plain functions directly, while the row case sends messages
 * by name and so also covers how the class publishes its members. The last two cases look at the
 * table's structure: which tags each stock basis yields, and which old layouts are packed during
 * an upgrade.
 */
#include "tables/qx-masters/batch.h"

#include "tables/testkit.h"

using namespace tablestest;

namespace {

class SecondEditionBatch : public CheckedTablesFixture {
protected:
    const char* edition() const override { return "QX"; }
    void SetUp() override {
        CheckedTablesFixture::SetUp();
        // Fixes the default as-on day at 01/03/2015, the first of this month, so results do not
        // depend on the day the tests run.
        set_global("CURRENTDATE"_sym, date(2015, 3, 20));
        // With expiry not in use both tests answer false whatever the dates, so the cases below
        // need it on.
        set_sys("USEEXPIRY"_sym, Value(true));
    }
};

}  // namespace

TEST_F(SecondEditionBatch, ExpiryFallsOnTheDayOfTheMonthTheSettingsChoose) {
    const Value expiry = date(2015, 3, 10);
    struct Case {
        const char* rule;
        bool by_working_month, by_month_end;
    };
    // Against the first of the working month (01/03/2015), and against 31/03/2015.
    for (const Case& c : {Case{"F", true, true}, Case{"M", false, true}, Case{"L", false, true}}) {
        SCOPED_TRACE(c.rule);
        set_sys("DATEFOREXP"_sym, Value(c.rule));
        EXPECT_EQ(ISCEXPIREDBH(expiry), c.by_working_month);
        EXPECT_EQ(ISCEXPIREDBH(expiry, date(2015, 3, 31)), c.by_month_end);
    }
    EXPECT_EQ(NTOTDAYOFMONTH(date(2016, 2, 3)), 29);
    EXPECT_EQ(NTOTDAYOFMONTH(date(2015, 2, 3)), 28);
    EXPECT_EQ(NTOTDAYOFMONTH(date(1900, 2, 3)), 29);  // no century exception
    EXPECT_EQ(NTOTDAYOFMONTH(date(2015, 4, 3)), 30);
    EXPECT_EQ(NTOTDAYOFMONTH(Value::date(0)), 31);
    set_sys("DATEFOREXP"_sym, Value("L"));
    EXPECT_FALSE(ISCEXPIREDBH(date(2016, 2, 1), date(2016, 2, 28)));  // moved to 29/02/2016
    // February 2015 ends on the 28th, so the moved expiry equals the as-on date and counts as
    // expired.
    EXPECT_TRUE(ISCEXPIREDBH(date(2015, 2, 1), date(2015, 2, 28)));

    // Neither test fires on an empty expiry, nor when expiry is not in use.
    EXPECT_FALSE(ISCEXPIREDBH(Value::date(0), date(2099, 1, 1)));
    EXPECT_FALSE(ISCNEAREXPIREDBH(Value::date(0), date(2099, 1, 1)));
    set_sys("USEEXPIRY"_sym, Value(false));
    // Against a date in 2099 this expiry would be long past, so the false can only come from the
    // switch.
    EXPECT_FALSE(ISCEXPIREDBH(expiry, date(2099, 1, 1)));
    EXPECT_FALSE(ISCNEAREXPIREDBH(expiry, date(2099, 1, 1)));
}

TEST_F(SecondEditionBatch, NearExpiryLooksAheadTheNearExpiryDays) {
    set_sys("DATEFOREXP"_sym, Value("F"));
    set_sys("EXPLIMIT"_sym, Value(30));
    const Value as_on = date(2015, 3, 1);
    EXPECT_TRUE(ISCEXPIREDBH(date(2015, 3, 12), as_on));
    EXPECT_TRUE(ISCNEAREXPIREDBH(date(2015, 3, 12), as_on));  // expired counts as near
    // The expiry moves to 01/04/2015, while 30 days from 01/03/2015 reach only 31/03/2015. With 31
    // days the two meet.
    EXPECT_FALSE(ISCNEAREXPIREDBH(date(2015, 4, 12), as_on));
    set_sys("EXPLIMIT"_sym, Value(31));
    EXPECT_TRUE(ISCNEAREXPIREDBH(date(2015, 4, 12), as_on));
}

TEST_F(SecondEditionBatch, BatchRowAnswersQuantitiesDatesAndStock) {
    set_sys("DATEFOREXP"_sym, Value("F"));
    set_sys("BHPRMPT"_sym, Value("Lot       "));  // ten characters, as the settings keep it
    auto b = open("C_BATCH");
    ASSERT_TRUE(b->used());
    add(*b, {{"PDCD", Value("P1")},
             {"CURQTY1", Value(12)},
             {"CURQTY2", Value(5)},
             {"OPQTY1", Value(250)},
             {"EXPIRY", date(2015, 3, 10)},
             {"MFGDATE", date(2014, 11, 2)}});
    // Calls go through the runtime by name, as they would from code that does not know the C++
    // class.
    Value v(b);
    EXPECT_EQ(rt::string_or_empty(rt::access(v, "CURQTY"_sym)), "    12 - 5     ");
    // OPQTY2 was not given in the row, so it shows as 0.
    EXPECT_EQ(rt::string_or_empty(rt::access(v, "OPQTY"_sym)), "   250 - 0     ");
    EXPECT_EQ(rt::string_or_empty(rt::access(v, "EXPDT"_sym)), "03/15");
    EXPECT_EQ(rt::string_or_empty(rt::access(v, "MFGDT"_sym)), "11/14");
    // The stored names reach the same fields.
    EXPECT_EQ(rt::rtrim(rt::string_or_empty(b->get("BHPDCODE"_sym))), "P1");

    // The NIL as-on date stands for 01/03/2015, which is also where rule "F" places the expiry of
    // 10/03/2015. The false flag must keep the box away without changing the answer.
    EXPECT_TRUE(rt::is_true(rt::send(v, "EXPIREDBATCH"_sym, {Value(), Value(false)})));
    EXPECT_EQ(ui.count("info"), 0u);
    EXPECT_TRUE(rt::is_true(rt::send(v, "EXPIREDBATCH"_sym, {Value(), Value(true)})));
    EXPECT_TRUE(ui.showed("info", "This Lot Has already Expired"));
    // The batch is already expired on this date, yet the near-expiry test holds too and shows its
    // own message.
    EXPECT_TRUE(rt::is_true(rt::send(v, "NEAREXPIREDBATCH"_sym, {date(2015, 3, 1), Value(true)})));
    EXPECT_TRUE(ui.showed("info", "This Lot Has Near Expiry"));

    struct Stock {
        double q1, q2;
        bool has;
    };
    // Loose units alone are stock; zero and negative quantities are not.
    for (const Stock& s : {Stock{0, 3, true}, Stock{0, 0, false}, Stock{-2, 0, false}}) {
        b->RECLOCK(Value());
        b->put("CURQTY1"_sym, Value(s.q1));
        b->put("CURQTY2"_sym, Value(s.q2));
        b->COMMITANDUNLOCK();
        EXPECT_EQ(rt::is_true(rt::send(v, "HAVINGQTY"_sym, {Value(false)})), s.has) << s.q1 << " " << s.q2;
    }
    // The row still holds the last pair of the loop, -2 and 0, so there is no stock and the box
    // appears.
    EXPECT_FALSE(rt::is_true(rt::send(v, "HAVINGQTY"_sym, {Value(true)})));
    EXPECT_EQ(ui.shown.back().text, "This Lot        Has no Stock");  // the prompt as stored, ten characters

    b->go_to(b->recno());
    // The new row has no expiry, and its text keeps the slash between blanks.
    add(*b, {{"PDCD", Value("P2")}});
    EXPECT_EQ(rt::string_or_empty(rt::access(v, "EXPDT"_sym)), "  /  ");
}

TEST_F(SecondEditionBatch, TagsFollowTheStockBasis) {
    auto tags = [](DBFSERVER& b) {
        std::vector<std::string> out;
        // Takes the tag rows of the first index file and joins each tag's name, at position 1,
        // with its key expression, at position 4.
        for (const Value& r : b.indexlist().get(1).array_value().get(3).array_value())
            out.push_back(rt::string_or_empty(r.array_value().get(1)) + " " +
                          rt::string_or_empty(r.array_value().get(4)));
        return out;
    };
    auto b = open("C_BATCH", Value(false));
    set_sys("STOCKBASIS"_sym, Value(1));
    EXPECT_EQ(tags(*b), (std::vector<std::string>{"BH_PX BHPDCODE+DTOS(BHEXPIRY)+PADL(ALLTRIM(BHNO),10)",
                                                  "BH_PB BHPDCODE+PADL(ALLTRIM(BHNO),10)", "BH_NO BHNO",
                                                  "BH_BP BHNO+BHPDCODE", "BH_LN LOTNO"}));
    // The table object stays the same; only the setting changes, and the next index list already
    // follows it.
    set_sys("STOCKBASIS"_sym, Value(2));
    EXPECT_EQ(tags(*b), (std::vector<std::string>{"BH_PX BHPDCODE+DTOS(BHSTOCKDT)+PADL(ALLTRIM(BHNO),10)",
                                                  "BH_PB BHPDCODE+PADL(ALLTRIM(BHNO),10)"}));
}

TEST_F(SecondEditionBatch, UpgradePacksTheOlderLayoutsOnly) {
    struct Case {
        std::vector<dbf::FieldDef> extra;
        bool packed;
    };
    // The first case has OPFRQTY1 without FREEQTY and the second FREEQTY without OPFRQTY, so both
    // are packed. The third has all three columns and the fourth none, so neither condition holds.
    const Case cases[] = {
        {{N("OPFRQTY1", 10, 2)}, true},
        {{N("FREEQTY", 10, 2)}, true},
        {{N("OPFRQTY1", 10, 2), N("FREEQTY", 10, 2), N("OPFRQTY", 10, 2)}, false},
        {{}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extra.size());
        // Clears what the previous round left, so that each round upgrades its own old file.
        std::filesystem::remove(dir.file("C_BATCH.DBF"));
        std::filesystem::remove(dir.file("C_BATCH.CDX"));
        std::filesystem::remove(dir.file("C_BATCH.IMP"));
        std::vector<dbf::FieldDef> fields{C("BHNO", 10), C("BHPDCODE", 12)};
        fields.insert(fields.end(), c.extra.begin(), c.extra.end());
        // One row is marked as deleted and one is live, which makes a pack visible in the row
        // count.
        old_file("C_BATCH.DBF", fields,
                 {{{"BHPDCODE", Value("GONE")}, {kDeleted, Value(true)}}, {{"BHPDCODE", Value("KEPT")}}});
        auto b = open("C_BATCH");
        ASSERT_TRUE(b->used());
        // The upgraded table shows only the live row either way, so it cannot tell whether the old
        // file was packed.
        EXPECT_EQ(texts(*b, "PDCD"), std::vector<std::string>{"KEPT"});
        b->CLOSE();
        auto imp = dbf::Table::open(dir.file("C_BATCH.IMP"), false, true);
        // The old data kept as C_BATCH.IMP does tell: one row is left if the deleted one was
        // packed away, two if it was not.
        EXPECT_EQ(imp->count(), c.packed ? 1u : 2u);
    }
}
