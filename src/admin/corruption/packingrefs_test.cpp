// The packing-slip invoice reference check over a distributor's slips: a
// line whose invoice line carries another number, one whose invoice line is
// gone, one never converted, a slip of another series with the same
// number, a purchase challan's stock line that carries the same reference;
// the list read back as written, the lines read back by dbfread. Answered
// No nothing changes; refused while another station enters documents; whole
// or absent after kill -9.
#include "admin/corruption/packingrefs.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "admin/corruption/testkit.h"
#include "core/testkit.h"
#include "core/undolog.h"
#include "tables/testkit.h"

namespace {

using namespace tablestest;

class PackingRefs : public TablesFixture {
protected:
    void SetUp() override {
        TablesFixture::SetUp();
        auto p = open("PACKING", Value(2));
        auto line = [&](const char* series, int no, int item, const char* party, const char* code, const char* batch,
                        double qty, double free, const char* sr, const char* inv_series, int inv_no) {
            add(*p, {{"PKSERIES", Value(series)},
                     {"PKSEQNO", Value(no)},
                     {"PKISEQNO", Value(item)},
                     {"PKDATE", date(2026, 6, 3)},
                     {"PKSTOCKIST", Value(party)},
                     {"PKPDCODE", Value(code)},
                     {"PKBHNO", Value(batch)},
                     {"PKQTY", Value(qty)},
                     {"PKFREEQTY", Value(free)},
                     {"PKSTSR", Value(sr)},
                     {"PKSTSERIES", Value(inv_series)},
                     {"PKSTSEQNO", Value(inv_no)}});
        };
        line("A", 5, 1, "C1", "P1", "B 1", 10, 1, "S", "A", 101);  // agrees
        line("A", 5, 2, "C1", "P2", "X9", 4, 0, "S", "A", 102);    // its invoice line says 110
        line("A", 6, 1, "CU 7", "P1", "", 3, 0, "S", "A", 120);    // its invoice line is gone
        line("A", 6, 2, "C1", "P1", "B1", 2, 0, "", "", 0);        // never converted
        line("B", 5, 1, "C1", "P3", "B2", 6, 2, "C", "B", 130);    // another series, same number: agrees
        line("A", 7, 1, "C1", "P4", "B4", 1, 0, "S", "A", 0);      // no number stored: not listed, kept
        p->CLOSE();
        auto s = open("STOCK", Value(2));
        auto stock = [&](const char* sr, int no, const char* ch_series, int ch_no, int item) {
            add(*s, {{"STSR", Value(sr)},
                     {"STSERIES", Value("A")},
                     {"STSEQNO", Value(no)},
                     {"STCHSERIES", Value(ch_series)},
                     {"STCHSEQNO", Value(ch_no)},
                     {"STOSEQNO", Value(item)},
                     {"STPDCODE", Value("P1")}});
        };
        stock("S", 101, "A", 5, 1);
        stock("S", 110, "A", 5, 2);
        stock("P", 120, "A", 6, 1);  // a purchase challan's line: not an invoice line
        stock("C", 130, "B", 5, 1);
        stock("S", 140, "A", 7, 1);
        s->CLOSE();
    }
    std::vector<std::string> lines() {
        return repairtest::read(dir.file("PACKING.DBF"), "PKSERIES,PKSEQNO,PKISEQNO,PKSTSR,PKSTSERIES,PKSTSEQNO");
    }
    std::string list() {
        std::ifstream in(dir.file("PackErr.Txt"), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST_F(PackingRefs, TheLinesWhoseInvoiceDisagreesAreListedAndOnYesLoseTheirReference) {
    const auto before = lines();
    ui.yes_no_answers = {true};
    const corruption::PackingRefs r = corruption::UPDATESTISNO();
    EXPECT_EQ(r.listed, 2);
    EXPECT_EQ(r.cleared, 2);
    EXPECT_EQ(
        list(),
        "Following Entries Will Be Update\r\n" + std::string(70, '-') +
            "\r\n"
            "PKSEQNO  STSEQNO  PKSTSEQNO  PKStockist    PKPDCODE                PKBHNO       PKQTY   PKFREEQTY\r\n" +
            std::string(69, '-') +
            "\r\n"
            "      5      110        102          C1          P2                    X9           4        0.00\r\n"
            "      6        0        120        CU 7          P1                                 3        0.00\r\n");
    EXPECT_TRUE(ui.showed("yesno", "Do you Really want to Change Following Entries ?"));
    EXPECT_EQ(lines(), (std::vector<std::string>{
                           "A|5|1|S|A|101",
                           "A|5|2|||0",
                           "A|6|1|||0",
                           "A|6|2|||0",
                           "B|5|1|C|B|130",
                           "A|7|1|S|A|0",
                       }));
    EXPECT_TRUE(ui.showed("info", "Completed"));
    EXPECT_EQ(ui.progress_caption, "Update Packing, Please Wait....");
    EXPECT_EQ(before[1], "A|5|2|S|A|102");

    // Nothing disagrees any more: no list, no question, only "Completed".
    std::remove(dir.file("PackErr.Txt").c_str());
    ui.shown.clear();
    EXPECT_EQ(corruption::UPDATESTISNO().listed, 0);
    EXPECT_EQ(ui.count("yesno"), 0u);
    EXPECT_TRUE(ui.showed("info", "Completed"));
    EXPECT_FALSE(std::ifstream(dir.file("PackErr.Txt")).good());
}

TEST_F(PackingRefs, AnsweredNoTheLinesStayAndTheListIsKept) {
    const auto before = lines();
    ui.yes_no_answers = {false};
    EXPECT_EQ(corruption::UPDATESTISNO().cleared, 0);
    EXPECT_EQ(lines(), before);
    EXPECT_FALSE(list().empty());
}

TEST_F(PackingRefs, NothingIsCheckedWhileAnotherStationEntersDocuments) {
    const auto before = lines();
    testkit::StationEnteringDocuments entering;
    ASSERT_TRUE(entering.took());
    ui.yes_no_answers = {true};
    EXPECT_FALSE(corruption::UPDATESTISNO().error.empty());
    EXPECT_EQ(lines(), before);
    EXPECT_FALSE(ui.showed("info", "Completed"));
}

TEST_F(PackingRefs, AClearingKilledHalfWayIsUndoneWhole) {
    ui.yes_no_answers = {true};
    repairtest::expect_undone_after_kills<std::vector<std::string>>(
        {"packing reference#1"}, [] { return corruption::UPDATESTISNO().cleared == 2 ? 0 : 1; },
        [this] { return lines(); });
}

}  // namespace


namespace {

// Killed at each of its steps and at its writes, and given a full disk
// from its writes on: the listed slip lines are all cleared or none is once
// the company is opened, and the clearing done again ends whole.
TEST_F(PackingRefs, KilledAtEachStepOrOnAFullDiskTheClearingIsWholeOrAbsent) {
    const tooltrials::Counts c = repairtest::trials_of<std::vector<std::string>>(
        dir.str(),
        [this] {
            ui.yes_no_answers = {true};
            return corruption::UPDATESTISNO().cleared == 2;
        },
        [this] { return lines(); });
    EXPECT_GT(c.kills + c.fulls, 3);
    ui.shown.clear();
    errors.clear();
}

}  // namespace
