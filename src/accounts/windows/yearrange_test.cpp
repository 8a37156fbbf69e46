// The re-postings' year-range window as a clerk meets it: the two date rows
// open on the financial year, the dates typed are the run's, and Exit runs
// nothing; OK runs the re-posting over the dates typed.
#include "accounts/windows/yearrange.h"

#include "accounts/bank/bankkit.h"
#include "accounts/windows/bank/pdcrepost.h"
#include "accounts/windows/postings/fereceipts.h"
#include "platform/gui/messages.h"
#include "platform/gui/robot.h"
#include "platform/runtime/settings.h"

using namespace banktest;
using gui::test::Dialog;
using gui::test::Match;

namespace {

// Compares the day numbers and fails when either side is not a date, so two empty values do not
// pass as equal.
bool same_day(const Value& a, const Value& b) { return a.is_date() && b.is_date() && a.date_value() == b.date_value(); }

// Fixes the financial year at 1 April 2024 to 31 March 2025, so the tests can compare the window's
// opening texts with known dates.
class YearRangeWindow : public ChequeFixture {
protected:
    gui::test::Robot robot;
    void SetUp() override {
        ChequeFixture::SetUp();
        // The tests create both windows from their class names, so the two classes are touched
        // here first.
        PDCREPOST::static_class();
        RHREPOST::static_class();
        // The dialog texts are compared as typed strings, which makes the tests depend on this
        // date format.
        rt::settings().date_format = "DD/MM/YYYY";
        set_global("STARTFY"_sym, date(2024, 4, 1));
        set_global("ENDFY"_sym, date(2025, 3, 31));
    }
};

TEST_F(YearRangeWindow, BothRepostingsOpenOnTheYearAndExitRunsNothing) {
    struct Case {
        const char* cls;
        const char* caption;
        // Tells whether the window has a REPOST row beside the two dates.
        bool progress_line;
    };
    for (const Case& c : {Case{"PDCREPOST", "Repost PDC ", true}, Case{"RHREPOST", "Repost Receipt Posting", false}}) {
        SCOPED_TRACE(c.cls);
        rt::Ref<rt::Object> w = rt::create(rt::Symbol(c.cls), {Value()});
        // The handler is set before SHOW is sent, because the dialog is answered while that call
        // runs.
        robot.on_modal(Match::cls("PARAMETERWINDOW").caption(c.caption), [&](Dialog& d) {
            EXPECT_EQ(rt::alltrim(d.text("IDATE")), "01/04/2024");
            EXPECT_EQ(rt::alltrim(d.text("LDATE")), "31/03/2025");
            EXPECT_EQ(d.has("REPOST"), c.progress_line);
            EXPECT_FALSE(d.has("PBSERIES"));
            // A date is typed before Exit so that the checks after the dialog can tell a dropped
            // entry from an untouched one.
            d.set("IDATE", "01/05/2024");
            d.click("PUSHEXITBUTTON");
        });
        rt::send(*w, gui::msg::SHOW(), {Value()});
        EXPECT_TRUE(robot.all_expectations_met());
        // Left by Exit: the year stands, not the date typed.
        EXPECT_TRUE(same_day(rt::access(*w, "IDATE"_sym), date(2024, 4, 1)));
        EXPECT_TRUE(same_day(rt::access(*w, "LDATE"_sym), date(2025, 3, 31)));
    }
}

TEST_F(YearRangeWindow, TheDatesTypedAreTheChequeRepostingsRange) {
    rt::Ref<rt::Object> w = rt::create("PDCREPOST"_sym, {Value()});
    robot.on_modal(Match::cls("PARAMETERWINDOW").caption("Repost PDC "), [&](Dialog& d) {
        // Both dates differ from the year's bounds, so a field left at its default would fail the
        // checks below.
        d.set("IDATE", "02/05/2024");
        d.set("LDATE", "30/06/2024");
        d.click("PUSHOKBUTTON");
    });
    rt::send(*w, gui::msg::SHOW(), {Value()});
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_TRUE(same_day(rt::access(*w, "IDATE"_sym), date(2024, 5, 2)));
    EXPECT_TRUE(same_day(rt::access(*w, "LDATE"_sym), date(2024, 6, 30)));
    // Exactly one message must have been shown; the ASSERT stops the test before an empty list is
    // indexed.
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "Completed");
    ui.shown.clear();
}

}  // namespace
