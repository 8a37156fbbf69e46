// The online-service settings window: intervals shown in minutes and kept
// in seconds, the minimums checked in order (some in the first edition
// only), the question before saving and the quantity format's value.
#include "app/eregistration.h"

#include <gtest/gtest.h>

#include "app/mainwindow.h"
#include "app/mainwindow_testkit.h"
#include "app/start.h"
#include "core/context.h"
#include "platform/gui/robot.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "settings/rezu.h"
#include "ui/boxes.h"
#include "util/context.h"
#include "util/testkit.h"

using gui::test::Dialog;
using gui::test::Match;
using rt::Value;

namespace {

// The service password goes to a protected store of the test's own.
class Registration : public appkit::RobotWithSecrets {
protected:
    void SetUp() override {
        RobotWithSecrets::SetUp();
        GOSYSCONST = Value(rt::create("SYSCONSTCLASS"_sym, {Value("KN")}));
        GOKNCONST = Value(rt::create("KNCONSTCLASS"_sym));
        GOGLOBALCONST = Value(rt::create("GLOBALCONSTCLASS"_sym));
        GOMAINWINDOW = Value(rt::create("MAINWINDOW"_sym, {Value(rt::create("APP"_sym))}));
        rt::send(GOMAINWINDOW, "SHOW"_sym);
    }
    void TearDown() override {
        for (Value* g : {&GOSYSCONST, &GOKNCONST, &GOGLOBALCONST, &GOMAINWINDOW}) *g = Value();
        RobotWithSecrets::TearDown();
    }
    Dialog open() {
        rt::Ref<rt::Object> w = rt::create("EREGISTRATIONWIN"_sym, {GOMAINWINDOW});
        rt::send(*w, "SHOW"_sym);
        return robot->find(Match::cls("EREGISTRATIONWIN").caption("Ombrel Registration"));
    }
    double global(const char* name) { return rt::access(GOGLOBALCONST, rt::Symbol(name)).number_value(); }
    // The stored text of a setting in the parameter table.
    std::string stored(const char* name) {
        rt::Array rows = UPDATEFASTPARAMETERS(FASTTABARRAY(), false);
        for (const Value& r : rows)
            if (rt::alltrim(rt::string_or_empty(r.array_value().get(1))) == name)
                return rt::alltrim(rt::string_or_empty(r.array_value().get(4)));
        return "<none>";
    }
    void answer_save(bool yes) {
        robot->on_modal(Match::cls("TBYESNOBOX").caption("Registration"),
                        [yes](Dialog& d) { d.click(yes ? "PBYES" : "PBNO"); });
        if (yes) robot->on_modal(Match::any().caption("Information"), [](Dialog& d) { d.close(); });
    }
};

TEST_F(Registration, IntervalsAreShownInMinutesAndSavedInSeconds) {
    Dialog w = open();
    EXPECT_EQ(rt::alltrim(w.text("MSTOCKTIMER")), "15");  // 900 seconds by default
    w.set("MSTOCKTIMER", "300");                          // the first edition's least
    w.set("MEMAILSMS", "1");                              // no minimum
    w.select("MCMBQTY", "Qty Yes/No");
    answer_save(true);
    w.click("PBOK");
    EXPECT_FALSE(w.is_open());
    EXPECT_TRUE(robot->all_expectations_met());
    EXPECT_EQ(global("STOCKTIMER"), 18000);
    EXPECT_EQ(global("EMAILSMSTIMER"), 60);
    EXPECT_EQ(rt::string_or_empty(rt::access(GOGLOBALCONST, "QTYFMT"_sym)), "Q");
    EXPECT_EQ(stored("STOCKTIMER"), "18000");
    EXPECT_EQ(stored("QTYFMT"), "Q");
}

TEST_F(Registration, TheFirstValueBelowItsMinimumIsReportedAndNothingIsSaved) {
    Dialog w = open();
    w.set("MAUTOPRODUPC", "200");
    w.set("MORDERDOWNLOAD", "3");
    robot->on_modal(
        Match::any().caption("Error").text("Spacity Time 0 for not auto updated or >=300 in Auto Update Product UPC"),
        [](Dialog& d) { d.close(); });
    w.click("PBOK");
    EXPECT_TRUE(w.is_open());
    EXPECT_TRUE(robot->all_expectations_met());
    EXPECT_EQ(w.focus_name(), "MAUTOPRODUPC");
    EXPECT_EQ(global("AUTOPRODUPC"), 0);

    // No to the question keeps the window and the settings as they were.
    w.set("MAUTOPRODUPC", "0");
    w.set("MORDERDOWNLOAD", "0");
    w.set("MSTOCKTIMER", "0");
    answer_save(false);
    w.click("PBOK");
    EXPECT_TRUE(w.is_open());
    EXPECT_EQ(global("ORDERDOWNLOADTIMER"), 900);
}

TEST_F(Registration, TheSecondEditionSkipsTheFirstEditionsMinimums) {
    rt::assign(GOSYSCONST, "PACKAGE"_sym, Value("QX"));
    Dialog w = open();
    w.set("MSTOCKTIMER", "20");
    w.set("MPRICETIMER", "1");
    answer_save(true);
    w.click("PBOK");
    EXPECT_FALSE(w.is_open());
    EXPECT_EQ(global("STOCKTIMER"), 1200);
    EXPECT_EQ(global("PRICELISTTIMER"), 60);
}

// The store-data interval is kept under its own row name: the window shows
// it, and saving the window without touching it keeps it.
TEST_F(Registration, TheStoreDataIntervalIsShownAndKeptBySaving) {
    Dialog w = open();
    EXPECT_EQ(rt::alltrim(w.text("MDOWNLOADPELLUCOR")), "300");  // 18000 seconds by default
    w.set("MSTOCKTIMER", "300");
    answer_save(true);
    w.click("PBOK");
    EXPECT_FALSE(w.is_open());
    EXPECT_EQ(global("DOWNLOADMEDICSVTIMER"), 18000);
    EXPECT_EQ(stored("DOWNLOADPELLUCORCSVTIMER"), "18000");

    Dialog again = open();
    EXPECT_EQ(rt::alltrim(again.text("MDOWNLOADPELLUCOR")), "300");
    again.set("MDOWNLOADPELLUCOR", "45");
    answer_save(true);
    again.click("PBOK");
    EXPECT_EQ(global("DOWNLOADMEDICSVTIMER"), 2700);
    EXPECT_EQ(stored("DOWNLOADPELLUCORCSVTIMER"), "2700");
}

}  // namespace
