// A disk that fills up in the middle of a walk that writes: under the
// program's error handler the write error is shown once, the user can only
// quit, and the break leaves the walk there; a bulk tool with an undo log
// leaves its table as it was once the log is rolled back.
#include <gtest/gtest.h>

#include "admin/corruption/localities.h"
#include "app/errhandler.h"
#include "app/start.h"
#include "core/undolog.h"
#include "platform/gui/robot.h"
#include "platform/os/writefault/writefault.h"
#include "tables/testkit.h"
#include "ui/boxes.h"

namespace {

using gui::test::Box;
using gui::test::Match;
using gui::test::Robot;
using namespace tablestest;

class FullDisk : public TablesFixture {
protected:
    std::unique_ptr<Robot> robot;
    std::unique_ptr<ui::WindowBoxes> boxes;

    void SetUp() override {
        TablesFixture::SetUp();
        app::register_start();
        robot = std::make_unique<Robot>();
        boxes = std::make_unique<ui::WindowBoxes>();
        auto l = open("LOCALITY", Value(2));
        for (const char* n : {"Nagar", "Peth"}) add(*l, {{"LOCNAME", Value(n)}});
        l->CLOSE();
        auto c = open("CUSTOMER", Value(2));
        for (const char* code : {"C1", "C2", "C3", "C4"})
            add(*c, {{"CUCODE", Value(code)},
                     {"CUNAME", Value(std::string("Stores ") + code)},
                     {"CUADDRESS1", Value(std::string(code) == "C3" ? "Sadashiv Peth" : "Ram Nagar Road")}});
        c->CLOSE();
    }
    void TearDown() override {
        writefault::disarm();
        boxes.reset();
        robot.reset();
        TablesFixture::TearDown();
    }
    std::string bytes() const { return testkit::read_file(dir.file("CUSTOMER.DBF")); }
    std::vector<std::string> rows() {
        return testkit::rows_by_dbfread(dir.file("CUSTOMER.DBF"), "CUCODE,CUNAME,CULOCALITY")
            .value_or(std::vector<std::string>{});
    }
    // The one box a write error gets (quit only), and the report question.
    void expect_the_write_error() {
        robot->answer_box(Match::any().caption("ERROR").text("Write error"), Box::Ok);
        robot->answer_box(Match::cls("TBYESNOBOX").caption("Error"), "Don't Send");
    }
    static size_t error_boxes(const std::vector<std::string>& transcript) {
        size_t n = 0;
        for (const std::string& line : transcript)
            if (line.find("Write error") != std::string::npos) ++n;
        return n;
    }
};

}  // namespace

// The walk of a rebuild that writes every row and commits at the end: each
// row is written when the walk moves on, so the first refused write is met
// by the skip. The skip's answer is not looked at; the break ends the walk.
TEST_F(FullDisk, AWalkThatWritesEndsAtTheFirstRefusedWriteWithOneErrorBox) {
    const std::string before = bytes();
    rt::ErrorHandlerScope program(app::TBDEFERROR);
    auto c = open("CUSTOMER");
    ASSERT_TRUE(c->used());
    ASSERT_TRUE(c->flock());
    expect_the_write_error();
    writefault::arm(dir.str(), 1, writefault::Mode::Full);
    int rows_walked = 0;
    bool broke = true;
    rt::recover([&] {
        for (c->go_top(); !c->eof() && rows_walked < 50; c->skip(1)) {
            ++rows_walked;
            c->put("CUNAME"_sym, Value("CHANGED"));
        }
        broke = false;
        return Value();
    });
    EXPECT_TRUE(writefault::refused());
    writefault::disarm();
    EXPECT_TRUE(broke);
    EXPECT_EQ(rows_walked, 1);
    EXPECT_TRUE(robot->all_expectations_met()) << robot->unmet().front();
    EXPECT_EQ(error_boxes(robot->transcript()), 1u);
    c->CLOSE();
    EXPECT_EQ(bytes(), before);
}

// A bulk tool with an undo log, the disk full from each of its writes in
// turn: the tool is left at the first refused write, whose error box comes
// first (a table's write refused: the program's error box; the undo log's
// own write refused: the tool's one box that nothing was changed), and
// never says it completed (the robot refuses any other box); the rows it
// changed come back from its log.
TEST_F(FullDisk, ABulkToolWithAnUndoLogLeavesItsTableAsItWasAtAnyRefusedWrite) {
    const std::vector<std::string> before = rows();
    ASSERT_EQ(before.size(), 4u);
    // The writes of a whole run.
    writefault::arm(dir.str(), 0, writefault::Mode::Count);
    {
        rt::ErrorHandlerScope program(app::TBDEFERROR);
        robot->answer_box(Match::cls("TBINFOBOX").text("Updation Completed"), "&Ok");
        ASSERT_TRUE(corruption::UPDATECUSTLOCALITYFUN());
        ASSERT_TRUE(robot->all_expectations_met());
    }
    const long writes = writefault::writes();
    writefault::disarm();
    const std::vector<std::string> done = rows();
    ASSERT_NE(done, before);
    ASSERT_GT(writes, 3);

    for (long nth = 1; nth <= writes; ++nth) {
        SCOPED_TRACE("the disk full from write " + std::to_string(nth));
        // Back to the rows before the run.
        {
            auto c = open("CUSTOMER");
            for (c->go_top(); !c->eof(); c->skip(1)) {
                ASSERT_TRUE(c->RECLOCK(Value()));
                c->put("CULOCALITY"_sym, Value(""));
                c->COMMITANDUNLOCK();
            }
            c->CLOSE();
        }
        ASSERT_EQ(rows(), before);
        rt::ErrorHandlerScope program(app::TBDEFERROR);
        boxes.reset();
        robot.reset();
        robot = std::make_unique<Robot>();
        boxes = std::make_unique<ui::WindowBoxes>();
        const std::string refusal =
            "A write failed (the disk may be full): the customers' localities were not updated. Nothing was changed.";
        // Which write is refused first, a table's or the undo log's own: a
        // run in a child tells (1: a write error met first, 2: the tool's
        // own box), and what it left is rolled back here.
        const int first = testkit::wait_for(testkit::spawn([&] {
            testkit::RecordingUi said;
            core::UiScope telling(said);
            rt::ErrorHandlerScope handler([](rt::Error& e) -> Value {
                if (e.gencode == rt::EG_WRITE || e.gencode == rt::EG_CREATE) ::_exit(1);
                return Value(false);
            });
            writefault::arm(dir.str(), nth, writefault::Mode::Full);
            corruption::UPDATECUSTLOCALITYFUN();
            return said.count("error") == 1 ? 2 : 3;
        }));
        core::UndoLog::recover_cut_short();
        ASSERT_EQ(rows(), before);
        ASSERT_TRUE(first == 1 || first == 2) << first;
        if (first == 1) {
            // The refused write; then the tool's own word, when it goes on
            // to it (its rollback's refused writes keep its log unsaid).
            robot->answer_box(Match::any().caption("ERROR"), Box::Ok);
            robot->answer_box(Match::cls("TBYESNOBOX").caption("Error"), "Don't Send");
            robot->answer_box(Match::cls("TBERRORBOX"), "&Ok");
        } else {
            robot->answer_box(Match::cls("TBERRORBOX").text(refusal), "&Ok");
        }
        writefault::arm(dir.str(), nth, writefault::Mode::Full);
        bool completed = false;
        // As a menu command runs: an error that left it would reach the
        // program's handler from the event loop.
        rt::recover([&] {
            try {
                completed = corruption::UPDATECUSTLOCALITYFUN();
            } catch (rt::Error& e) {
                rt::handle_error(e);
            }
            return Value();
        });
        const bool refused = writefault::refused();
        writefault::disarm();
        EXPECT_TRUE(refused);
        EXPECT_FALSE(completed);
        // The first refused write's box comes first: the program's write
        // error for a table's write; for the undo log's own, the tool's one
        // box that nothing was changed. Never a word that it completed.
        std::vector<std::string> shown;
        for (const std::string& line : robot->transcript())
            if (line.find("\"ERROR\"") != std::string::npos || line.find("TBERRORBOX") != std::string::npos ||
                line.find("Completed") != std::string::npos)
                shown.push_back(line);
        ASSERT_FALSE(shown.empty());
        EXPECT_NE(shown[0].find(first == 1 ? "WRITE ERROR" : refusal), std::string::npos) << shown[0];
        EXPECT_LE(shown.size(), 2u);
        for (const std::string& line : shown) EXPECT_EQ(line.find("Completed"), std::string::npos) << line;
        // The rows changed before the refusal are given back: by the tool's
        // own rollback, or (its writes refused too) by the next operation's
        // recovery from the log it left.
        core::UndoLog::recover_cut_short();
        EXPECT_EQ(rows(), before);
    }
}
