// The schedule master driven by the robot: codes stored in upper case and
// refused when empty or taken, the code fixed once saved, a schedule in use
// at another station not opened, and a new code another station is adding
// refused before either saves.
#include "trade/windows/productmasters/schedulemaster.h"

#include "platform/gui/control.h"
#include "tables/kit/values.h"
#include "trade/windows/productmasters/masters_testkit.h"

using namespace masterstest;

namespace schedulemaster_test {

class ScheduleMaster : public MastersFixture {
protected:
    void SetUp() override {
        MastersFixture::SetUp();
        auto s = open("SHDMAS");
        add(*s, {{"SHDCODE", Value("H")}, {"SHDDESC", Value("Schedule H drugs")}});
        add(*s, {{"SHDCODE", Value("X")}, {"SHDDESC", Value("Narcotic")}});
        s->CLOSE();
    }
    std::vector<std::string> rows() {
        auto s = open("SHDMAS");
        s->lib_setorder(Value("SHD_CD"));
        std::vector<std::string> out;
        for (s->go_top(); !s->eof(); s->skip(1))
            out.push_back(tables::field_text(*s, "SHDCODE"_sym) + "|" + tables::trimmed(*s, "SHDDESC"_sym));
        s->CLOSE();
        return out;
    }
};

}  // namespace schedulemaster_test

using namespace schedulemaster_test;

TEST_F(ScheduleMaster, AddsInUpperCaseAndRefusesEmptyAndTakenCodes) {
    Dialog l = open_list("SCH1BROWSER");
    EXPECT_EQ(l.window().caption(), "Schedule List");
    Dialog f = command(l, "SCH1WIN", 'A');
    EXPECT_EQ(f.window().caption(), "Schedule Master");
    EXPECT_TRUE(f.control("MSCCODE").enabled());
    f.key('O', kAlt);
    EXPECT_EQ(shown(), std::vector<std::string>{"Empty Schedule "});
    EXPECT_EQ(f.focus_name(), "MSCCODE");
    f.set("MSCCODE", "h");
    f.key('O', kAlt);
    EXPECT_EQ(shown(), std::vector<std::string>{"Duplicate Entry"});
    f.set("MSCCODE", "g 1");  // an inner blank, shorter than the field
    f.set("MDESC", "Prescription only");
    f.key('O', kAlt);
    EXPECT_EQ(shown(), std::vector<std::string>{});
    f.key('C', kAlt);
    EXPECT_EQ(rows(),
              (std::vector<std::string>{"G 1  |Prescription only", "H    |Schedule H drugs", "X    |Narcotic"}));
}

TEST_F(ScheduleMaster, AModifiedScheduleKeepsItsCode) {
    Dialog l = open_list("SCH1BROWSER");
    Dialog m = command(l, "SCH1WIN", 'M', "X");
    EXPECT_FALSE(m.control("MSCCODE").enabled());
    m.set("MDESC", "Narcotic and psychotropic");
    m.key('O', kAlt);
    EXPECT_EQ(shown(), std::vector<std::string>{});
    EXPECT_EQ(rows(), (std::vector<std::string>{"H    |Schedule H drugs", "X    |Narcotic and psychotropic"}));
}

TEST_F(ScheduleMaster, TwoStationsCannotHoldOneSchedule) {
    // The other station has schedule X open: this one cannot open it.
    auto release = other_station_holds("SHD", "X    ", false);
    Dialog l = open_list("SCH1BROWSER");
    rt::send(list->server(), "SEEK"_sym, {Value("X")});
    l.focus("BROWSER");
    l.key('M', kAlt);
    EXPECT_TRUE(other_node(shown()));
    EXPECT_EQ(release(), 0);

    // The other station is adding "K" and has not saved it: this one may
    // not save "K" as well, but takes another code.
    release = other_station_holds("SHD", "K    ", true);
    Dialog f = command(l, "SCH1WIN", 'A');
    f.set("MSCCODE", "K");
    f.key('O', kAlt);
    std::vector<std::string> seen = shown();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].rfind("Same Value is being used at other node ; ", 0), 0u) << seen[0];
    EXPECT_EQ(seen[1], "Duplicate Entry");
    f.set("MSCCODE", "K1");
    f.key('O', kAlt);
    EXPECT_EQ(shown(), std::vector<std::string>{});
    f.key('C', kAlt);
    EXPECT_EQ(release(), 0);
    EXPECT_EQ(rows(), (std::vector<std::string>{"H    |Schedule H drugs", "K1   |", "X    |Narcotic"}));
}
