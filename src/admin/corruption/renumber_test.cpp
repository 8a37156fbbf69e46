// The renumbering of old credit notes and returns to the supplier over a
// distributor's tables: two series, two sub-series sharing a number for one
// customer, a note on the date limit and one after it, replacement stock
// lines and sale lines of the same number; read back by dbfread against rows
// worked out by hand. A second run refuses; refused while another station
// enters documents; whole or absent after kill -9.
#include "admin/corruption/renumber.h"

#include <gtest/gtest.h>

#include "admin/corruption/testkit.h"
#include "core/testkit.h"
#include "core/undolog.h"
#include "tables/testkit.h"

namespace {

using namespace tablestest;

class Renumber : public TablesFixture {
protected:
    void SetUp() override {
        TablesFixture::SetUp();
        // The limit: 31 March 2013.
        set_global("STARTFY"_sym, date(2014, 4, 1));
        set_global("ENDFY"_sym, date(2015, 3, 31));
        auto h = open("CRDRHDR", Value(2));
        auto r = open("CR2HDR", Value(2));
        auto header = [&](DBFSERVER& t, const char* sr, const char* ssr, int no, Value day, const char* party) {
            add(t, {{"CHSERIES", Value(sr)},
                    {"CHSSR", Value(ssr)},
                    {"CHSEQNO", Value(no)},
                    {"CHDATE", day},
                    {"CHSTOCKIST", Value(party)},
                    {"CHREFNO", Value("bill 7")}});
        };
        header(*h, "o", "A", 12, date(2012, 6, 1), "C1");
        header(*h, "o", "B", 12, date(2012, 6, 1), "C1");    // the same number in another sub-series
        header(*h, "o", "A", 5, date(2013, 3, 31), "CU 7");  // on the limit
        header(*h, "m", "A", 3, date(2012, 12, 1), "C1");
        header(*h, "o", "A", 40, date(2013, 4, 1), "C1");  // after the limit
        header(*h, "s", "A", 2, date(2012, 1, 1), "C1");   // another series
        header(*r, "t", "A", 4, date(2012, 8, 1), "S1");
        h->CLOSE();
        r->CLOSE();
        auto d = open("CRDRDTL", Value(2));
        auto d2 = open("CR2DTL", Value(2));
        auto line = [&](DBFSERVER& t, const char* sr, const char* ssr, int no, const char* type, const char* party,
                        const char* remarks) {
            add(t, {{"CDSERIES", Value(sr)},
                    {"CDSSR", Value(ssr)},
                    {"CDSEQNO", Value(no)},
                    {"CDTYPE", Value(type)},
                    {"CDSTOCKIST", Value(party)},
                    {"CDREMARKS", Value(remarks)}});
        };
        line(*d, "o", "A", 12, "R", "C1", "damaged");
        line(*d, "o", "A", 12, "M", "C1", "");
        line(*d, "o", "B", 12, "R", "C1", "short dated");
        line(*d, "o", "A", 5, "R", "CU 7", "");
        line(*d, "m", "A", 3, "R", "C1", "");
        line(*d, "o", "A", 40, "R", "C1", "");
        line(*d2, "t", "A", 4, "R", "S1", "expired");
        d->CLOSE();
        d2->CLOSE();
        auto s = open("STOCK", Value(2));
        auto stock = [&](const char* sr, const char* series, int no, const char* party) {
            add(*s, {{"STSR", Value(sr)},
                     {"STSERIES", Value(series)},
                     {"STSEQNO", Value(no)},
                     {"STSTOCKIST", Value(party)},
                     {"STPDCODE", Value("P1")}});
        };
        stock("o", "A", 12, "C1");
        stock("r", "A", 12, "C1");  // the replacement letter keeps its number
        stock("o", "B", 12, "C1");
        stock("o", "A", 5, "CU 7");
        stock("m", "A", 3, "C1");
        stock("o", "A", 40, "C1");
        stock("S", "A", 12, "C1");  // a sale of the same number
        stock("T", "A", 4, "S1");   // a return's stock line keeps its number
        s->CLOSE();
    }
    std::vector<std::string> read(const char* file, const char* fields) {
        return repairtest::read(dir.file(file), fields);
    }
    std::vector<std::vector<std::string>> all() {
        return {read("CRDRHDR.DBF", "CHSERIES,CHSSR,CHSEQNO,CHREFNO"),
                read("CRDRDTL.DBF", "CDSERIES,CDSSR,CDSEQNO,CDSTOCKIST,CDREMARKS"),
                read("CR2HDR.DBF", "CHSERIES,CHSSR,CHSEQNO,CHREFNO"),
                read("CR2DTL.DBF", "CDSERIES,CDSSR,CDSEQNO,CDSTOCKIST,CDREMARKS"),
                read("STOCK.DBF", "STSR,STSERIES,STSEQNO,STSTOCKIST")};
    }
};

TEST_F(Renumber, OldNotesCountDownBelowTheBasePerSeriesWithTheirLinesAndStock) {
    const auto before = all();
    EXPECT_TRUE(corruption::CHKCRDRDUP("C"));
    EXPECT_TRUE(ui.showed("info", "Please take a proper backup before run this option"));
    const auto after = all();
    EXPECT_EQ(after[0], (std::vector<std::string>{
                            "o|A|-90001|o000012 o-90001",
                            "o|B|-90002|o000012 o-90002",
                            "o|A|-90003|o000005 o-90003",
                            "m|A|-90001|m000003 m-90001",
                            "o|A|40|bill 7",
                            "s|A|2|bill 7",
                        }));
    EXPECT_EQ(after[1], (std::vector<std::string>{
                            "o|A|-90001|C1|o000012 damaged",
                            "o|A|-90001|C1|o000012",
                            "o|B|-90002|C1|o000012 short dated",
                            "o|A|-90003|CU 7|o000005",
                            "m|A|-90001|C1|m000003",
                            "o|A|40|C1|",
                        }));
    EXPECT_EQ(after[2], before[2]) << "the returns to the supplier are a command of their own";
    EXPECT_EQ(after[4], (std::vector<std::string>{
                            "o|A|-90001|C1",
                            "r|A|12|C1",
                            "o|B|-90002|C1",
                            "o|A|-90003|CU 7",
                            "m|A|-90001|C1",
                            "o|A|40|C1",
                            "S|A|12|C1",
                            "T|A|4|S1",
                        }));

    // Done once: the second run refuses and changes nothing.
    ui.shown.clear();
    EXPECT_FALSE(corruption::CHKCRDRDUP("C"));
    EXPECT_TRUE(ui.showed("info", "Data is corrected ,Can't Continue"));
    EXPECT_EQ(all(), after);

    // The returns to the supplier: series "t" in CR2HDR and CR2DTL; the
    // return's stock line under "T" keeps its number.
    EXPECT_TRUE(corruption::CHKCRDRDUP("R"));
    const auto returns = all();
    EXPECT_EQ(returns[2], (std::vector<std::string>{"t|A|-90001|t000004 t-90001"}));
    EXPECT_EQ(returns[3], (std::vector<std::string>{"t|A|-90001|S1|t000004 expired"}));
    EXPECT_EQ(returns[4], after[4]);
}

TEST_F(Renumber, NotesAfterTheLimitAloneLeaveEverythingAndSayNothingMore) {
    set_global("STARTFY"_sym, date(2012, 4, 1));  // the limit: 31 March 2011
    const auto before = all();
    EXPECT_TRUE(corruption::CHKCRDRDUP("C"));
    EXPECT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(all(), before);
}

TEST_F(Renumber, NothingIsRenumberedWhileAnotherStationEntersDocuments) {
    const auto before = all();
    testkit::StationEnteringDocuments entering;
    ASSERT_TRUE(entering.took());
    EXPECT_FALSE(corruption::CHKCRDRDUP("C"));
    EXPECT_EQ(all(), before);
    EXPECT_EQ(ui.count("warning"), 1u) << "the refusal is said";
}

TEST_F(Renumber, ARenumberingKilledHalfWayIsUndoneWhole) {
    repairtest::expect_undone_after_kills<std::vector<std::vector<std::string>>>(
        {"renumbering#1", "renumbering#5", "renumbering#12"}, [] { return corruption::CHKCRDRDUP("C") ? 0 : 1; },
        [this] { return all(); });
}

}  // namespace


namespace {

// Killed at each of its steps and at its writes, and given a full disk
// from its writes on: the notes and their lines are as before the
// renumbering or as one whole renumbering leaves them once the company is
// opened, and the renumbering done again ends whole.
TEST_F(Renumber, KilledAtEachStepOrOnAFullDiskTheRenumberingIsWholeOrAbsent) {
    const tooltrials::Counts c = repairtest::trials_of<std::vector<std::vector<std::string>>>(
        dir.str(), [] { return corruption::CHKCRDRDUP("C"); }, [this] { return all(); });
    if (testkit::random_trials() == 0) {
        EXPECT_GT(c.steps, 5);
    }
    EXPECT_GT(c.kills + c.fulls, 10);
    ui.shown.clear();
    errors.clear();
}

}  // namespace
