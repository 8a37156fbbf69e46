/*
 * Checks what PKHDR's upgrade of an older PKHDR.DBF leaves in the fields. One test gives it a file
 * lacking most later fields and expects defaults; the other gives a file that differs only in an
 * existing field and expects blanks to stay blank. In both, opening the table runs the upgrade, so
 * the old file must be written before open().
 */
#include "tables/kn-stock/pkhdr.h"

#include "tables/testkit.h"

using namespace tablestest;

namespace {

class PackingSlipHeaders : public CheckedTablesFixture {};

}  // namespace

TEST_F(PackingSlipHeaders, UpgradeFillsEveryFieldTheOldFileLacked) {
    // PHSERIES exists here but is blank in the first row, so the series check covers both cases:
    // the blank becomes "A" and the stored "B" stays.
    old_file("PKHDR.DBF", {N("PHSEQNO", 6), D("PHDATE"), C("PHSTOCKIST", 7), C("PHSERIES", 1), N("PHCRDRNO", 6)},
             {{{"PHSEQNO", Value(1)}, {"PHDATE", date(2014, 5, 1)}, {"PHCRDRNO", Value(4)}},
              {{"PHSEQNO", Value(2)}, {"PHDATE", date(2014, 6, 2)}, {"PHSERIES", Value("B")}}});
    auto h = open("PKHDR");
    ASSERT_TRUE(h->used());
    EXPECT_EQ(texts(*h, "PHCASHCR"), (std::vector<std::string>{"C", "C"}));  // customers unknown: cash
    EXPECT_EQ(texts(*h, "PHSERIES"), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(texts(*h, "PHLOCCODE"), (std::vector<std::string>{"01", "01"}));
    EXPECT_EQ(texts(*h, "PHCRDRSSR"), (std::vector<std::string>{"A", ""}));  // only where a note is attached
    // With no modify date in the old file, each slip gets its own PHDATE, not the day of the
    // upgrade.
    std::vector<Value> dates = column(*h, "PHMODIFYDT");
    EXPECT_EQ(dates[0].date_value(), date(2014, 5, 1).date_value());
    EXPECT_EQ(dates[1].date_value(), date(2014, 6, 2).date_value());
    std::vector<std::string> times = texts(*h, "PHMODIFYTM");
    EXPECT_EQ(times[0].size(), 8u);
    EXPECT_EQ(times[0], times[1]);
}

TEST_F(PackingSlipHeaders, UpgradeForAnotherFieldKeepsTheData) {
    // Every field but a wider remark is there already: nothing is filled.
    old_file(
        "PKHDR.DBF",
        {N("PHSEQNO", 6), D("PHDATE"), C("PHSTOCKIST", 7), C("PHREMARKS", 40), C("PHCRDRSR", 1), N("PHCRDRNO", 6),
         N("PHNETAMT", 10, 2), C("PHCASHCR", 1), C("PHURCODE", 5), C("PHTIME", 5), L("PHPRINTED"), C("PHSPCODE", 5),
         C("PHLOCCODE", 2), C("PHSERIES", 1), C("PHCRDRSSR", 1), D("PHMODIFYDT"), C("PHMODIFYTM", 8)},
        {{{"PHSEQNO", Value(1)}, {"PHCASHCR", Value("R")}, {"PHCRDRNO", Value(4)}, {"PHCRDRSSR", Value("X")}},
         {{"PHSEQNO", Value(2)}}});
    auto h = open("PKHDR");
    ASSERT_TRUE(h->used());
    EXPECT_TRUE(dir.exists("PKHDR.IMP"));  // it was upgraded
    EXPECT_EQ(texts(*h, "PHCASHCR"), (std::vector<std::string>{"R", ""}));
    EXPECT_EQ(texts(*h, "PHCRDRSSR"), (std::vector<std::string>{"X", ""}));
    // The blank series shows that defaults depend on which fields the old file lacked, not on
    // blank values.
    EXPECT_EQ(texts(*h, "PHSERIES"), (std::vector<std::string>{"", ""}));
    EXPECT_EQ(texts(*h, "PHMODIFYTM"), (std::vector<std::string>{"", ""}));

    h->CLOSE();
    auto v = open("PKHDRBROWSERDETAIL_PKHDR", Value(true));
    ASSERT_TRUE(v->used());
    EXPECT_EQ(numbers(*v, "PHSEQNO"), (std::vector<double>{1, 2}));
}
