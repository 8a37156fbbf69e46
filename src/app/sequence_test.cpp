// The company-open sequence of the first edition: the series lists of the
// principals and the purge of old login sessions.
#include <gtest/gtest.h>

#include <fstream>

#include "app/mainwindow.h"
#include "app/start.h"
#include "app/tempclass.h"
#include "core/context.h"
#include "platform/gui/robot.h"
#include "platform/gui/window.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/settings.h"
#include "ui/boxes.h"
#include "util/context.h"
#include "util/testkit.h"

using gui::test::Robot;
using rt::Value;

namespace {

// Every test gets new settings objects over a temporary company folder, with CURRENTDATE fixed at
// 15 July 2014, so the expected results don't depend on the day of the run.
class OpenSequence : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, so the settings scope outlives the folder that
    // default_dir points to.
    rt::SettingsScope settings_scope;
    testkit::TempDir company;
    std::unique_ptr<Robot> robot;
    std::unique_ptr<ui::WindowBoxes> boxes;

    void SetUp() override {
        rt::register_library();
        app::register_start();
        robot = std::make_unique<Robot>();
        boxes = std::make_unique<ui::WindowBoxes>();
        rt::settings().default_dir = company.win();
        GOSYSCONST = Value(rt::create("SYSCONSTCLASS"_sym, {Value("KN")}));
        GOKNCONST = Value(rt::create("KNCONSTCLASS"_sym));
        GOQXCONST = Value(rt::create("QXCONSTCLASS"_sym));
        GOGLOBALCONST = Value(rt::create("GLOBALCONSTCLASS"_sym));
        rt::assign(GOGLOBALCONST, "CURRENTDATE"_sym, Value::date(rt::ymd_to_day(2014, 7, 15)));
    }
    void TearDown() override {
        // These globals outlive the fixture. GOGLOBALTABLE is cleared too, although SetUp never
        // sets it, because the company-open test leaves an object in it.
        for (Value* g : {&GOSYSCONST, &GOKNCONST, &GOQXCONST, &GOGLOBALCONST, &GOGLOBALTABLE}) *g = Value();
        boxes.reset();
        robot.reset();
    }
    std::string text(const Value& holder, const char* f) {
        return rt::string_or_empty(rt::access(holder, rt::Symbol(f)));
    }
};

TEST_F(OpenSequence, SeriesListsOfTheDefaultPrincipalAreAppendedAtEachOpen) {
    app::append_series("1");
    // An entry is the principal's code, one series letter and a closing backslash, so principal 1
    // with series C gives 1C\.
    EXPECT_EQ(text(GOGLOBALCONST, "TRANSERIES"), "1C\\1S\\1A\\1O\\1P\\1I\\");
    EXPECT_EQ(text(GOGLOBALCONST, "TRANRETSR"), "1o\\1t\\1m\\");
    rt::assign(GOKNCONST, "YOMFLAG"_sym, Value(true));
    app::append_series("2");
    EXPECT_EQ(text(GOGLOBALCONST, "TRANSERIES"), "1C\\1S\\1A\\1O\\1P\\1I\\2P\\2I\\");
}

TEST_F(OpenSequence, ClosedSessionsOlderThanThirtyDaysArePurged) {
    struct Row {
        int id;
        const char* status;
        int32_t login;
    };
    const int32_t today = rt::ymd_to_day(2014, 7, 15);
    // Row 1 is one day past the limit and goes, while row 2 is exactly thirty days old and stays.
    // Row 3 is old enough but has status C, not the F written at log-off, so it stays as well. Row
    // 4 shows that the purge goes on beyond rows it keeps.
    const Row rows[] = {{1, "F", today - 31}, {2, "F", today - 30}, {3, "C", today - 90}, {4, "F", today - 100}};
    Value t(rt::create("LOGDTL"_sym, {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(2)}));
    for (const Row& r : rows) {
        ASSERT_TRUE(rt::is_true(rt::send(t, "APPEND"_sym)));
        rt::send(t, "FIELDPUT"_sym, {Value("LOGID"), Value(r.id)});
        rt::send(t, "FIELDPUT"_sym, {Value("LOGSTATUS"), Value(r.status)});
        rt::send(t, "FIELDPUT"_sym, {Value("LOGINDATE"), Value::date(r.login)});
        rt::send(t, "COMMITANDUNLOCK"_sym);
    }
    // DELURENTRIES is given no table and works on the file, so the test closes its own first and
    // reads the result through a new one.
    rt::send(t, "CLOSE"_sym);
    EXPECT_TRUE(app::DELURENTRIES());
    Value r(rt::create("LOGDTL"_sym));
    std::vector<int> left;
    rt::send(r, "GOTOP"_sym);
    while (!rt::is_true(rt::send(r, "EOF"_sym))) {
        left.push_back(static_cast<int>(rt::send(r, "FIELDGET"_sym, {Value("LOGID")}).number_value()));
        rt::send(r, "SKIP"_sym, {Value(1)});
    }
    rt::send(r, "CLOSE"_sym);
    EXPECT_EQ(left, (std::vector<int>{2, 3}));
}

TEST_F(OpenSequence, ACompanyWithItsConstantsFileGetsItsSeriesListsAndReopensTheNumberTable) {
    std::string constants = text(GOKNCONST, "CONSTDBF");
    // An empty name would leave the next line without a file to make, and the checks below would
    // then fail for an unrelated reason.
    ASSERT_FALSE(constants.empty());
    { std::ofstream(company.file(constants)) << ""; }
    rt::assign(GOSYSCONST, "LOCKEXMONTH"_sym, Value(90));  // already days
    rt::Ref<rt::Object> cmd = rt::create("TEMPCLASS"_sym);
    EXPECT_TRUE(rt::is_true(rt::send(*cmd, "CHECKKNDATASECURITY"_sym)));
    EXPECT_EQ(text(GOGLOBALCONST, "TRANSERIES"), "1C\\1S\\1A\\1O\\1P\\1I\\");
    EXPECT_EQ(text(GOGLOBALCONST, "CURPRINCIPLE"), "1");
    EXPECT_TRUE(rt::is_true(rt::access(GOGLOBALCONST, "ISKNRUNNING"_sym)));
    // SetUp leaves GOGLOBALTABLE unset, so an object here can come only from the call above.
    EXPECT_TRUE(GOGLOBALTABLE.is_object());
    // A value that is already in days must come through the opening unconverted.
    EXPECT_EQ(rt::access(GOSYSCONST, "LOCKEXMONTH"_sym).number_value(), 90);
}

}  // namespace

namespace {

TEST_F(OpenSequence, TheDefaultPrincipalIsAddedOnceAndItsTableReopens) {
    // The first round starts without the principal and the later two find it there, so a count of
    // 1 in each round proves that no duplicate is added.
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(app::CREATEDEFAULTPRINCIPLE()) << round;
        Value t(rt::create("PCOMPANY"_sym, {Value(), Value(), Value(), Value(), Value("PC_CD")}));
        ASSERT_TRUE(rt::is_true(rt::send(t, "USED"_sym))) << round;
        EXPECT_TRUE(rt::is_true(rt::send(t, "SEEK"_sym, {Value("1")}))) << round;
        EXPECT_EQ(rt::send(t, "RECCOUNT"_sym).number_value(), 1) << round;
        rt::send(t, "CLOSE"_sym);
    }
}

}  // namespace
