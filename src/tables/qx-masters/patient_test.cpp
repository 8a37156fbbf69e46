/*
 * Checks how the QX edition's patient tables are created, upgraded and read, working on real table
 * files that each test makes for itself. Tests for a fresh table simply open it by name, while the
 * upgrade tests first write a file in an older layout with old_file() and then open it, because
 * the upgrade happens during that open. Results are read back as whole columns with texts() and
 * numbers(), or row by row through the runtime's access and send calls.
 */
#include "tables/qx-masters/patient.h"

#include "tables/testkit.h"

using namespace tablestest;

namespace {

class Patients : public CheckedTablesFixture {
protected:
    const char* edition() const override { return "QX"; }
};

}  // namespace

TEST_F(Patients, NewCategoryFileHoldsTheFiveStandardCategories) {
    auto c = open("C_PATCAT");
    ASSERT_TRUE(c->used());
    EXPECT_EQ(texts(*c, "CATCD"), (std::vector<std::string>{"PT", "PA", "GN", "IN", "BP"}));
    EXPECT_EQ(texts(*c, "CATNAME"),
              (std::vector<std::string>{"All Patient", "Pensioner", "Generalist", "Institute", "BPL"}));
    // Closed first so that the next open meets a file that already exists; five rows then prove
    // that the categories were not added twice.
    c->CLOSE();
    // An existing file is never seeded again.
    EXPECT_EQ(texts(*open("C_PATCAT"), "CATCD").size(), 5u);
}

TEST_F(Patients, UpgradeFillsCashCategoryBranchAndThePensionersParticulars) {
    // The company object must be in place before C_PATMST is opened, since the upgrade takes the
    // branch from its ISNO: " 001 " becomes "01" in both rows.
    GOCURCOMPANY = Value(rt::create("CURCOMPANYCLASS"_sym));
    rt::assign(GOCURCOMPANY, "ISNO"_sym, Value(" 001 "));
    // The pensioner file carries station, age and sex beyond its declared layout.
    old_file("PANMST.DBF",
             {C("PTCD", 5), C("PANAME", 40), C("BOOKNO", 20), C("RENNO", 20), D("RENDT"), C("DISTRICT", 20),
              F("LIMIT", 10, 2), C("EXTORDNO", 20), D("EXTORDDT"), F("EXTORDAMT", 10, 2), F("TOTALAMT", 10, 2),
              C("SCCODENO", 20), D("SCCODEDT"), F("BALANCE", 10, 2), C("STATION", 15), N("AGE", 3), C("SEX", 1)},
             {{{"PTCD", Value("\xFF\xFF\x80\x80\x81")},
               {"STATION", Value("Nagpur")},
               {"AGE", Value(71)},
               {"SEX", Value("F")}}});
    open("PANMST")->CLOSE();  // its index, as the file maintenance builds it
    // Only the second patient's code, ending in 81, has a row in PANMST, so only that row receives
    // Nagpur, 71 and F; the first keeps empty values and age 0.
    old_file(
        "C_PATMST.DBF", {C("PTCD", 5), C("PTNAME", 40), C("CASHCR", 1)},
        {{{"PTCD", Value("\xFF\xFF\x80\x80\x80")}, {"CASHCR", Value("R")}}, {{"PTCD", Value("\xFF\xFF\x80\x80\x81")}}});
    auto p = open("C_PATMST");
    ASSERT_TRUE(p->used());
    EXPECT_EQ(texts(*p, "CASHCR"), (std::vector<std::string>{"R", ""}));  // it was not a new field
    EXPECT_EQ(texts(*p, "CATEGORY"), (std::vector<std::string>{"PT", "PT"}));
    EXPECT_EQ(texts(*p, "BRANCHID"), (std::vector<std::string>{"01", "01"}));
    EXPECT_EQ(texts(*p, "STATION"), (std::vector<std::string>{"", "Nagpur"}));
    EXPECT_EQ(numbers(*p, "PTAGE"), (std::vector<double>{0, 71}));
    EXPECT_EQ(texts(*p, "PTSEX"), (std::vector<std::string>{"", "F"}));
}

TEST_F(Patients, UpgradeWithoutCashCreditMakesEveryEmptyPatientCash) {
    old_file("C_PATMST.DBF",
             {C("PTCD", 5), C("PTNAME", 40), C("BRANCHID", 2), C("STATION", 15), N("PTAGE", 3), C("PTSEX", 1),
              C("CATEGORY", 2)},
             {{{"PTCD", Value("A")}, {"CATEGORY", Value("PA")}}, {{"PTCD", Value("B")}}});
    auto p = open("C_PATMST");
    ASSERT_TRUE(p->used());
    // CASHCR is missing from the old file here, so the upgrade adds it and sets both rows to C,
    // whatever their category.
    EXPECT_EQ(texts(*p, "CASHCR"), (std::vector<std::string>{"C", "C"}));
    EXPECT_EQ(texts(*p, "CATEGORY"), (std::vector<std::string>{"PA", ""}));  // no category step
    EXPECT_EQ(texts(*p, "BRANCHID"), (std::vector<std::string>{"", ""}));
}

TEST_F(Patients, RemindersSortByDayOfTheMonthFirst) {
    auto r = open("C_PATREM");
    ASSERT_TRUE(r->used());
    add(*r, {{"PTNAME", Value("Jan")}, {"RDAY", Value(5)}, {"RMONTH", Value(1)}, {"TIMEOFR", Value("11:00:00 AM")}});
    add(*r, {{"PTNAME", Value("Dec")}, {"RDAY", Value(4)}, {"RMONTH", Value(12)}, {"TIMEOFR", Value("11:00:00 AM")}});
    // Day 4 of December comes before day 5 of January because the key begins with the two-digit
    // day, then the month; the sought key starts with 05 and 01 for the same reason.
    r->SETORDER(Value("PT_DT"), Value());
    r->go_top();
    EXPECT_EQ(rt::rtrim(rt::string_or_empty(r->get("PTNAME"_sym))), "Dec");
    EXPECT_TRUE(r->seek(Value("05010000"), false));

    // The account view opens the patient file and closes its account table with itself.
    auto a = open("PATMST_ACCOUNT");  // created as C_PATMST.DBF
    ASSERT_TRUE(a->used());
    EXPECT_EQ(rt::string_or_empty(a->CNAME), "C_PATMST.DBF");
    // Any open table can serve as the account here, as the test only looks at whether it gets
    // closed.
    auto account = open("C_PATREM", Value(true));
    rt::assign(Value(a), "ACCOUNT"_sym, Value(account));
    rt::send(Value(a), "CLOSE"_sym);
    EXPECT_FALSE(a->used());
    EXPECT_FALSE(account->used());
}

TEST_F(Patients, InvoiceViewShowsSeriesAndNumber) {
    auto h = open("C_SIHDR");
    add(*h, {{"SHSSR", Value("A")}, {"SHINVNO", Value(42)}});
    add(*h, {{"SHSSR", Value("B")}, {"SHINVNO", Value(123456)}});
    h->CLOSE();
    auto v = open("SIHDR_PAT", Value(true));
    ASSERT_TRUE(v->used());
    // Order 0 is the natural record order, so the rows come back as they were added, A before B.
    v->lib_setorder(Value(0));
    v->go_top();
    // The number is filled with zeros to six digits behind the series: 42 gives 000042, while
    // 123456 already fills the width.
    EXPECT_EQ(rt::string_or_empty(rt::access(Value(v), "SHNO"_sym)), "A000042");
    v->skip(1);
    EXPECT_EQ(rt::string_or_empty(rt::access(Value(v), "SHNO"_sym)), "B123456");
}
