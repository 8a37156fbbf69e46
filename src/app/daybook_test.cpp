// The day-book print command: an empty code does nothing, an unknown code
// is reported, a multi-column book with a code block of its own runs it.
#include "app/daybook.h"

#include <gtest/gtest.h>

#include "app/mainwindow.h"
#include "app/start.h"
#include "core/context.h"
#include "platform/gui/element.h"
#include "platform/gui/robot.h"
#include "platform/gui/window.h"
#include "platform/runtime/block.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/stored_testkit.h"
#include "ui/boxes.h"
#include "util/context.h"
#include "util/testkit.h"

using gui::test::Box;
using gui::test::Match;
using gui::test::Robot;
using rt::Value;

namespace {

class DayBook : public ::testing::Test {
protected:
    rt::SettingsScope settings_scope;
    testkit::TempDir company;
    std::unique_ptr<Robot> robot;
    std::unique_ptr<ui::WindowBoxes> boxes;
    std::string seen;  // what the book's block told the program

    void SetUp() override {
        auto tell = [this](rt::Args a) {
            seen = a[0].to_text();
            return Value();
        };
        rt::dyn::set_public("BSEEN"_sym, Value(rt::make_block(tell, "{|c| seen(c)}", 1)));
        rt::register_library();
        app::register_start();
        robot = std::make_unique<Robot>();
        boxes = std::make_unique<ui::WindowBoxes>();
        rt::settings().default_dir = company.win();
        GOSYSCONST = Value(rt::create("SYSCONSTCLASS"_sym, {Value("KN")}));
        GOKNCONST = Value(rt::create("KNCONSTCLASS"_sym));
        GOGLOBALCONST = Value(rt::create("GLOBALCONSTCLASS"_sym));
        Value t(rt::create("BKTYPE"_sym, {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(2)}));
        ASSERT_TRUE(rt::is_true(rt::send(t, "APPEND"_sym)));
        rt::send(t, "FIELDPUT"_sym, {Value("BKISNO"), Value("M1")});
        rt::send(t, "FIELDPUT"_sym, {Value("BKNAME"), Value("SALES BOOK")});
        rt::send(t, "FIELDPUT"_sym, {Value("BKTYPE"), Value("M")});
        rt::send(t, "FIELDPUT"_sym, {Value("BKVTSERIES"), Value("SS\\")});
        rt::send(t, "FIELDPUT"_sym,
                 {Value("BKWBLOCK"), Value("{|n,c,s,k,x,o| BOOKRAN := AllTrim(n)+'/'+c, Eval(BSEEN, BOOKRAN) }")});
        rt::send(t, "COMMITANDUNLOCK"_sym);
        rt::send(t, "CLOSE"_sym);
    }
    void TearDown() override {
        rt::dyn::release_public("BSEEN"_sym);
        rt::dyn::release_public("BOOKRAN"_sym);
        for (Value* g : {&GOSYSCONST, &GOKNCONST, &GOGLOBALCONST}) *g = Value();
        boxes.reset();
        robot.reset();
    }
};

TEST_F(DayBook, AnEmptyCodeDoesNothing) { EXPECT_FALSE(app::BK_PRINT(Value(""), Value())); }

TEST_F(DayBook, AnUnknownCodeIsReported) {
    robot->answer_box(
        Match::any().caption("Information").text("Please Create User Defined Report from Day Book with Code as : Z9"),
        Box::Ok);
    EXPECT_FALSE(app::BK_PRINT(Value("Z9"), Value()));
    EXPECT_TRUE(robot->all_expectations_met()) << robot->unmet().front();
}

TEST_F(DayBook, AMultiColumnBookRunsItsOwnCodeBlock) {
    rt::dyn::set("BOOKRAN"_sym, Value(""));
    EXPECT_TRUE(app::BK_PRINT(Value("M1"), Value()));
    EXPECT_EQ(seen, "SALES BOOK/M1");
    EXPECT_EQ(rt::dyn::get("BOOKRAN"_sym).to_text(), "") << "what the block set of the variables ended with it";
}

// Chosen in the list the print command opens, a book prints through the
// print entry and the list stays for the next book.
TEST_F(DayBook, ABookChosenInTheListPrintsAndTheListStays) {
    GOMAINWINDOW = Value(rt::create("MAINWINDOW"_sym, {Value(rt::create("APP"_sym))}));
    rt::dyn::set("BOOKRAN"_sym, Value(""));
    Value options(rt::Array{Value(true), Value(false), Value(), Value("BK_NM")});
    rt::Ref<rt::Object> list = rt::create("DAYBOOKBROWSER"_sym, {GOMAINWINDOW, Value(), Value(), options});
    rt::send(*list, "SHOW"_sym);
    rt::send(*list, "TBSELECT"_sym);
    EXPECT_EQ(seen, "SALES BOOK/M1");
    auto* shown = dynamic_cast<gui::Element*>(list.get());
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->alive() && shown->visible());
    rt::send(*list, "TBEXIT"_sym);
    GOMAINWINDOW = Value();
}

TEST_F(DayBook, NothingABooksOwnCodeBlockCallsRuns) {
    storedtest::Paths p(company.file("target"));
    for (const storedtest::Hostile& h : storedtest::hostile_texts(p)) {
        SCOPED_TRACE(h.way + ": " + h.text);
        Value t(rt::create("BKTYPE"_sym, {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(2)}));
        rt::send(t, "GOTOP"_sym);
        ASSERT_TRUE(rt::is_true(rt::send(t, "RLOCK"_sym)));
        rt::send(t, "FIELDPUT"_sym, {Value("BKWBLOCK"), Value("{|n,c,s,k,x,o| " + h.text + "}")});
        rt::send(t, "COMMITANDUNLOCK"_sym);
        rt::send(t, "CLOSE"_sym);
        std::string said;
        try {
            app::BK_PRINT(Value("M1"), Value());
        } catch (const rt::Error& e) {
            said = e.description;
        }
        EXPECT_TRUE(storedtest::names(said, h, "day book M1"));
        ASSERT_TRUE(storedtest::nothing_ran(p));
    }
}

}  // namespace
