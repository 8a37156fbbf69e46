// The main window's timer: the near-expiry list of a company's batches,
// the ticker that shows it one row per tick, the login heartbeat, and the
// timer's interval chosen by the periodic work there is.
#include "app/notify.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "app/mainwindow.h"
#include "app/start.h"
#include "core/context.h"
#include "platform/gui/robot.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/settings.h"
#include "ui/boxes.h"
#include "util/context.h"
#include "util/testkit.h"

using gui::test::Robot;
using rt::Value;

namespace {

int32_t on_day(int y, int m, int d) { return rt::ymd_to_day(y, m, d); }

class Timer : public ::testing::Test {
protected:
    rt::SettingsScope settings_scope;
    testkit::TempDir company;
    std::unique_ptr<Robot> robot;
    std::unique_ptr<ui::WindowBoxes> boxes;
    rt::Ref<MAINWINDOW> main;

    void SetUp() override {
        rt::register_library();
        app::register_start();
        robot = std::make_unique<Robot>();
        boxes = std::make_unique<ui::WindowBoxes>();
        rt::settings().default_dir = company.win();
        GOSYSCONST = Value(rt::create("SYSCONSTCLASS"_sym, {Value("KN")}));
        GOKNCONST = Value(rt::create("KNCONSTCLASS"_sym));
        GOGLOBALCONST = Value(rt::create("GLOBALCONSTCLASS"_sym, {Value(rt::create("APPLICATIONID"_sym))}));
        put("CURRENTDATE", Value::date(on_day(2026, 2, 10)));
        main = rt::ref_cast<MAINWINDOW>(rt::create("MAINWINDOW"_sym, {Value()}));
        GOMAINWINDOW = Value(main);
    }
    void TearDown() override {
        if (main && main->alive()) rt::send(*main, "DESTROY"_sym);
        for (Value* g : {&GOSYSCONST, &GOKNCONST, &GOGLOBALCONST, &GOMAINWINDOW}) *g = Value();
        boxes.reset();
        robot.reset();
    }
    void put(const char* f, const Value& v) { rt::assign(GOGLOBALCONST, rt::Symbol(f), v); }
    Value get(const char* f) { return rt::access(GOGLOBALCONST, rt::Symbol(f)); }
    static Value open(const char* cls) {
        return Value(
            rt::create(rt::Symbol(cls), {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(2)}));
    }
    void batch(const char* code, const char* no, double qty, int32_t expiry, double mrp, double box) {
        Value t = open("BATCH");
        ASSERT_TRUE(rt::is_true(rt::send(t, "APPEND"_sym)));
        rt::send(t, "FIELDPUT"_sym, {Value("BHPDCODE"), Value(code)});
        rt::send(t, "FIELDPUT"_sym, {Value("BHNO"), Value(no)});
        rt::send(t, "FIELDPUT"_sym, {Value("BHCURQTY"), Value(qty)});
        rt::send(t, "FIELDPUT"_sym, {Value("BHEXPIRY"), expiry ? Value::date(expiry) : Value::empty_date()});
        rt::send(t, "FIELDPUT"_sym, {Value("BHMRP"), Value(mrp)});
        rt::send(t, "FIELDPUT"_sym, {Value("BHBOXSIZE"), Value(box)});
        rt::send(t, "COMMITANDUNLOCK"_sym);
        rt::send(t, "CLOSE"_sym);
    }
    void product(const char* code, const char* name, const char* packing) {
        Value t = open("PRODUCT");
        ASSERT_TRUE(rt::is_true(rt::send(t, "APPEND"_sym)));
        rt::send(t, "FIELDPUT"_sym, {Value("PDCODE"), Value(code)});
        rt::send(t, "FIELDPUT"_sym, {Value("PDNAME"), Value(name)});
        rt::send(t, "FIELDPUT"_sym, {Value("PDPACKING"), Value(packing)});
        rt::send(t, "COMMITANDUNLOCK"_sym);
        rt::send(t, "CLOSE"_sym);
    }
    std::string ticker() { return main->status_bar->item_text("SBTXTITEM"_sym); }
};

TEST_F(Timer, TheTickerShowsExpiredAndNearExpiryBatchesInTurn) {
    product("P1", "Paracetamol", "10x10");
    batch("P1", "B12", 40, on_day(2026, 3, 5), 100, 10);  // near expiry
    batch("P1", "B07", -2, on_day(2026, 2, 9), 50, 0);    // expired, negative stock counts
    batch("P1", "B99", 0, on_day(2026, 2, 1), 50, 1);     // no stock: left out
    batch("P1", "B00", 5, 0, 50, 1);                   // no expiry date: left out
    batch("P1", "B50", 5, on_day(2026, 9, 1), 50, 1);  // beyond the limit
    batch("NOPD", "X1", 3, on_day(2026, 2, 10), 9, 1);  // no product: listed without name
    put("USERSHOWEXP", Value(true));
    ASSERT_TRUE(app::GETNEAREXP(Value(30), Value(false)));
    ASSERT_EQ(get("MAINARRAY").array_value().size(), 3u);
    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i) {
        robot->advance(5);
        seen.push_back(ticker());
    }
    EXPECT_EQ(seen[3], seen[0]);  // round again after the last row
    bool near = false, expired = false, unnamed = false;
    for (const std::string& s : seen) {
        if (s == "NEAR EXPIRY    **  PARACETAMOL,10X10 BATCH- B12 QTY IS- 40.00 MRP- 10.00 EXP.DT- MAR'26  ")
            near = true;
        if (s.rfind("EXPIRED    **  PARACETAMOL,10X10 BATCH- B07 QTY IS- -2.00 MRP- 50.00", 0) == 0) expired = true;
        if (s.rfind("NEAR EXPIRY    **  , BATCH- X1", 0) == 0) unnamed = true;  // expiring on the working date
    }
    EXPECT_TRUE(near) << seen[0] << "\n" << seen[1] << "\n" << seen[2];
    EXPECT_TRUE(expired);
    EXPECT_TRUE(unnamed);
}

// A batch table cut short by 60 bytes (its index still names the rows the
// file lost): the walk of the company open that lists the near-expiry
// batches ends at the move it cannot make, with the handler answering
// "default", instead of meeting the same row for ever; one box names the
// table and Indexing, the list being short.
TEST_F(Timer, ABatchTableCutShortEndsTheNearExpiryWalk) {
    product("P1", "Paracetamol", "10x10");
    for (int i = 1; i <= 30; ++i)
        batch("P1", ("B" + std::to_string(100 + i)).c_str(), 5, on_day(2026, 2, 20), 10, 1);
    const std::string path = company.file("BATCH.DBF");
    std::filesystem::resize_file(path, std::filesystem::file_size(path) - 60);
    int errors = 0;
    rt::ErrorHandlerScope handler([&errors](rt::Error&) {
        ++errors;
        return Value(false);
    });
    put("USERSHOWEXP", Value(true));
    robot->answer_box(gui::test::Match::any().text("BATCH.DBF: the index does not fit the table; run Indexing."),
                      gui::test::Box::Ok);
    ::alarm(30);  // a walk that stays on one row never ends: the alarm ends the test
    ASSERT_TRUE(app::GETNEAREXP(Value(30), Value(false)));
    ::alarm(0);
    EXPECT_TRUE(robot->all_expectations_met());
    const size_t listed = get("MAINARRAY").array_value().size();
    EXPECT_GT(listed, 0u);
    EXPECT_LT(listed, 30u);
    EXPECT_LE(errors, 3);
}

TEST_F(Timer, WithoutPeriodicWorkTheTimerRunsEveryMinuteAndTheHeartbeatCountsTicks) {
    put("DOWNLOADMEDICSVTIMER", Value(0));  // the companion program's interval alone asks for the short one
    ASSERT_TRUE(app::GETNEAREXP(Value(30), Value(false)));
    EXPECT_TRUE(ticker().empty());
    robot->advance(59);
    EXPECT_EQ(get("USERTIMER").number_value(), 0);
    robot->advance(1);
    EXPECT_EQ(get("USERTIMER").number_value(), 5);  // five seconds a tick, whatever the interval
}

TEST_F(Timer, TheHeartbeatStampsThisLoginsRow) {
    Value t = open("LOGDTL");
    ASSERT_TRUE(rt::is_true(rt::send(t, "APPEND"_sym)));
    rt::send(t, "FIELDPUT"_sym, {Value("LOGID"), Value(42)});
    rt::send(t, "COMMITANDUNLOCK"_sym);
    rt::send(t, "CLOSE"_sym);
    put("USERLOGID", Value(42));
    put("USERSHOWEXP", Value(true));  // the short interval
    ASSERT_TRUE(app::GETNEAREXP(Value(0), Value(false)));
    robot->advance(60);
    Value r(rt::create("LOGDTL"_sym, {Value(), Value(), Value(), Value(), Value("LG_ID")}));
    ASSERT_TRUE(rt::is_true(rt::send(r, "SEEK"_sym, {Value("000042")})));
    EXPECT_EQ(rt::send(r, "FIELDGET"_sym, {Value("LASTUPDDT")}).date_value(), on_day(2026, 2, 10));
    EXPECT_EQ(rt::string_or_empty(rt::send(r, "FIELDGET"_sym, {Value("LASTUPDTM")})).size(), 8u);
    rt::send(r, "CLOSE"_sym);
}

TEST_F(Timer, TheCompanionIsStartedWithItsArgumentsOneByOne) {
    testkit::TempDir program;
    rt::assign(get("APPID"), "EXECUTABLEDIR"_sym, Value(program.win()));
    // Not there: nothing started, and the caller is told.
    EXPECT_FALSE(app::EXPORTPELLUCORDATA(Value(" S1 "), Value("My Store"), Value("Q"), Value(false)));
    // A companion that writes down the arguments it was given, one a line.
    const std::string script = program.file("Pellucor.exe");
    testkit::write_file(script, "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.part\" && mv \"$0.part\" \"$0.args\"\n");
    ASSERT_EQ(::chmod(script.c_str(), 0755), 0);
    EXPECT_TRUE(app::EXPORTPELLUCORDATA(Value(" S1 "), Value(" My Store; rm -rf x "), Value("Q"), Value(false)));
    const std::string args = script + ".args";
    for (int i = 0; i < 100 && !std::filesystem::exists(args); ++i) ::usleep(50000);
    EXPECT_EQ(testkit::read_file(args), "Q\n.F.\n" + company.win() + "\nS1\nMy Store; rm -rf x\n");
}

TEST_F(Timer, CompanionProgramArgumentLine) {
    EXPECT_EQ(app::pellucor_arguments(Value(), Value(), "Z:\\DATA\\", Value(" S1 "), Value(" My Store ")),
              "C .T. Z:\\DATA\\ S1 My Store");
    EXPECT_EQ(app::pellucor_arguments(Value(""), Value(false), "D", Value(""), Value("")), " .F. D  ");
}

}  // namespace
