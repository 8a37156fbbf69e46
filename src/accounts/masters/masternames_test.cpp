// What the masters look up in other tables: stations naming an area or a
// region exactly, the rename carried into them (a station another station
// holds keeps its name, the rest move), and vouchers or ledger lines of
// exactly one series.
#include "accounts/masters/masternames.h"

#include <gtest/gtest.h>

#include "accounts/testkit.h"

using namespace accountstest;
using rt::Value;

namespace {

class MasterNames : public PostingFixture {
protected:
    void SetUp() override {
        PostingFixture::SetUp();
        for (const char* t : {"STATION", "VHEADER"}) check(t);
        auto s = open("STATION");
        add(*s, {{"SNNAME", Value("NAGPUR")}, {"SNARNAME", Value("NORTH")}, {"SNRGNAME", Value("VIDARBHA")}});
        add(*s, {{"SNNAME", Value("AKOLA")}, {"SNARNAME", Value("North")}, {"SNRGNAME", Value("VIDARBHA")}});
        add(*s, {{"SNNAME", Value("WARDHA")}, {"SNARNAME", Value("NORTH")}, {"SNRGNAME", Value("NORTH")}});
        add(*s, {{"SNNAME", Value("NASHIK")}, {"SNARNAME", Value("")}, {"SNRGNAME", Value("")}});
        s->CLOSE();
    }
    std::string areas() {
        auto s = open("STATION");
        std::string out = column(*s, "SNARNAME");
        s->CLOSE();
        return out;
    }
};

}  // namespace

TEST_F(MasterNames, StationsNameAnAreaOrARegionOnlyByTheExactName) {
    using accounts::masters::station_names;
    EXPECT_TRUE(station_names("SNARNAME"_sym, rt::padr("NORTH", 15)));
    EXPECT_TRUE(station_names("SNARNAME"_sym, rt::padr("North", 15)));
    EXPECT_FALSE(station_names("SNARNAME"_sym, rt::padr("NORTH ZONE", 15)));
    EXPECT_FALSE(station_names("SNARNAME"_sym, "NORTH"));  // not padded as the field holds it
    EXPECT_FALSE(station_names("SNRGNAME"_sym, rt::padr("North", 15)));
    EXPECT_TRUE(station_names("SNRGNAME"_sym, rt::padr("NORTH", 15)));
}

TEST_F(MasterNames, ARenameMovesEveryStationOfTheOldNameExceptOneAnotherStationHolds) {
    using accounts::masters::rename_in_stations;
    const std::string north = rt::padr("NORTH", 15), zone = rt::padr("NORTH ZONE", 15);
    // Nothing to carry for a name that was empty (a new area).
    EXPECT_EQ(rename_in_stations("SNARNAME"_sym, std::string(15, ' '), zone), 0);
    {
        // WARDHA (record 3) is being changed at another station; the user
        // gives up waiting for it.
        HeldRow wardha(dir.file("STATION.DBF"), 3);
        ASSERT_TRUE(wardha.ready());
        ui.yes_no_answers.push_back(false);
        EXPECT_EQ(rename_in_stations("SNARNAME"_sym, north, zone), 1);
        EXPECT_EQ(wardha.release(), 0);
    }
    EXPECT_EQ(areas(), zone + "|" + rt::padr("North", 15) + "|" + north + "|" + std::string(15, ' '));
    ASSERT_FALSE(ui.shown.empty());
    EXPECT_EQ(ui.shown.front().text, "Keep Trying to lock record ?");
    ui.shown.clear();
    // Run again once the row is free, the rest follows.
    EXPECT_EQ(rename_in_stations("SNARNAME"_sym, north, zone), 1);
    EXPECT_EQ(areas(), zone + "|" + rt::padr("North", 15) + "|" + zone + "|" + std::string(15, ' '));
}

TEST_F(MasterNames, VouchersAndLedgerLinesCountOnlyForExactlyTheirSeries) {
    using accounts::masters::series_has_ledger_lines;
    using accounts::masters::series_has_vouchers;
    auto h = open("VHEADER");
    add(*h, {{"VHVTSERIES", Value("PYA")}, {"VHNO", Value("000001")}});
    add(*h, {{"VHVTSERIES", Value("jv ")}, {"VHNO", Value("000002")}});
    h->CLOSE();
    auto l = open("GRLEDGER");
    add(*l, {{"GLVTSERIES", Value("PYA")}, {"GLVHNO", Value("000001")}, {"GLACISNO", Value("C01")}});
    l->CLOSE();
    struct Case {
        const char* series;
        bool vouchers, lines;
    };
    for (const Case& c : {Case{"PY", false, false}, Case{"PY ", false, false}, Case{"PYA", true, true},
                          Case{"jv", true, false}, Case{"JV", false, false}, Case{"", false, false}}) {
        EXPECT_EQ(series_has_vouchers(c.series), c.vouchers) << c.series;
        EXPECT_EQ(series_has_ledger_lines(c.series), c.lines) << c.series;
    }
}
