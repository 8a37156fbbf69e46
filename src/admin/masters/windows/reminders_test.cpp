// The reminder update's command object and the message window's watch: a
// reminder shown in the second it falls due, the seconds since the last
// check caught up, a second never shown twice, nothing without the table,
// and "Stop Timer" ending the watch with the window.
#include "admin/masters/windows/reminders.h"

#include <gtest/gtest.h>

#include "admin/masters/windows/register.h"
#include "admin/register.h"
#include "platform/gui/robot.h"
#include "platform/runtime/date.h"
#include "tables/testkit.h"

namespace {

using namespace tablestest;

// Opens the data tables of the fixture and registers the admin classes and the windows, so that
// the tests can create both by name.
class MessageWindow : public TablesFixture {
protected:
    const char* edition() const override { return "QX"; }
    void SetUp() override {
        TablesFixture::SetUp();
        admin::register_classes();
        masters_windows::register_classes();
    }
    // Returns the information boxes shown since the last call and empties the whole log, boxes of
    // other kinds included, so each expectation sees only what its own step caused.
    std::vector<std::string> infos() {
        std::vector<std::string> out;
        for (const testkit::Shown& s : ui.shown)
            if (s.kind == "info") out.push_back(s.caption + ": " + s.text);
        ui.shown.clear();
        return out;
    }
};

TEST_F(MessageWindow, TheUpdateSaysWhatItWrote) {
    auto p = open("C_PATMST", Value(2));
    // The patient has a birth date and no anniversary, so exactly one reminder is expected.
    add(*p, {{"PTCD", Value("P1")}, {"PTNAME", Value("ASHA")}, {"DATEOFB", Value::date(rt::ymd_to_day(1980, 6, 5))}});
    p->CLOSE();
    auto u = rt::ref_cast<UPDATEREMINDER>(rt::create("UPDATEREMINDER"_sym));
    EXPECT_TRUE(u->UPDATE());
    EXPECT_EQ(infos(), std::vector<std::string>{"Information: Updation Completed\r\n1 reminders added, 0 brought up to "
                                                "date."});
}

TEST_F(MessageWindow, EachReminderIsShownOnceInItsSecond) {
    gui::test::Robot robot;
    auto w = rt::ref_cast<TIMERMSGWIN>(rt::create("TIMERMSGWIN"_sym, {Value()}));
    const int32_t today = rt::ymd_to_day(2026, 6, 5);
    int now = 39598;  // 10:59:58
    // The clock reads `now` by reference; assigning to it moves the window's time without waiting.
    w->clock = [&] { return std::pair<int32_t, int>{today, now}; };
    w->STARTTIMER1();
    w->TIMER({});
    EXPECT_TRUE(infos().empty()) << "no reminder table: nothing";

    // The table is created after the window, so the next tick has to open it itself.
    auto r = open("C_PATREM", Value(2));
    // RYEAR 0 falls due in 2026 as well; the second row names its year.
    add(*r, {{"PTNAME", Value("ASHA MEHTA")}, {"REMARKS", Value("Happy BirthDay")}, {"TIMEOFR", Value("11:00:00 AM")},
             {"RDAY", Value(5)}, {"RMONTH", Value(6)}, {"RYEAR", Value(0)}});
    add(*r, {{"INVNO", Value("A 12")}, {"REMARKS", Value("Refill")}, {"TIMEOFR", Value("11:00:02 AM")},
             {"RDAY", Value(5)}, {"RMONTH", Value(6)}, {"RYEAR", Value(2026)}});
    r->CLOSE();
    // The earlier tick returned before storing its second, so this is the first real check and
    // looks at 39599 alone.
    now = 39599;
    w->TIMER({});
    EXPECT_TRUE(infos().empty());
    // 39601 is 11:00:01. The check covers 39600 and 39601, and the first reminder is due at 39600.
    now = 39601;  // two seconds later: 11:00:00 is caught up
    w->TIMER({});
    EXPECT_EQ(infos(), std::vector<std::string>{"Information: Patient   : ASHA MEHTA\r\nRemarks: Happy BirthDay"});
    w->TIMER({});
    EXPECT_TRUE(infos().empty()) << "a second checked once";
    // 39602 is 11:00:02, the time of the second reminder. Its row has an invoice number, which the
    // text shows in place of the patient.
    now = 39602;
    w->TIMER({});
    EXPECT_EQ(infos(), std::vector<std::string>{"Information: Invoice No.: A 12\r\nRemarks: Refill"});

    rt::send(*w, "SHOW"_sym);
    robot.driver(*w).click("DESTROY");
    // `w` still holds a reference, so the object can be read after its window is gone.
    EXPECT_FALSE(w->alive());
    EXPECT_FALSE(w->LSTARTFLAG);
}

}  // namespace
