// The day-book print command: an empty code does nothing, an unknown code
// is reported, a multi-column book with a code block of its own runs it.
// What a stored text calls that would show a window or a box shows none.
#include "app/daybook.h"

#include <gtest/gtest.h>

#include "app/mainwindow.h"
#include "app/start.h"
#include "core/context.h"
#include "platform/gui/element.h"
#include "platform/gui/model.h"
#include "platform/gui/robot.h"
#include "platform/gui/shell.h"
#include "platform/gui/window.h"
#include "platform/runtime/block.h"
#include "platform/runtime/compiler.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/error.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/stored.h"
#include "platform/runtime/stored_testkit.h"
#include "ui/boxes.h"
#include "util/context.h"
#include "util/testkit.h"

using gui::test::Box;
using gui::test::Dialog;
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

// Stored texts raise no window and no box of the program's: each routine a
// stored text may call that shows a box or opens a window, called from a
// print format's line, is refused with the run's error naming what it
// would have shown, and nothing is shown (the robot answers nothing, no
// window is made); called by the program, the same routine shows it. A
// day book's block, which the program runs for the register it names,
// still shows what its entry shows.
class StoredWindows : public DayBook {
protected:
    rt::dyn::PrivateFrame frame;

    void SetUp() override {
        DayBook::SetUp();
        GOMAINWINDOW = Value(rt::create("MAINWINDOW"_sym, {Value(rt::create("APP"_sym))}));
        frame.declare("OOWNER"_sym, GOMAINWINDOW);
        frame.declare("CSERIES"_sym, Value(""));
        frame.declare("APICKS"_sym, Value(rt::Array()));
    }
    void TearDown() override {
        GOMAINWINDOW = Value();
        DayBook::TearDown();
    }
    // The windows open: the top windows and the main window's children.
    static size_t windows() {
        size_t n = gui::model().top_windows().size();
        if (auto* shell = dynamic_cast<gui::SHELLWINDOW*>(GOMAINWINDOW.object_value()))
            n += shell->children_windows().size();
        return n;
    }
};

// What each routine shows: a box (its text), a modal window (its class) or
// a window in the main window (neither).
struct Case {
    const char* text;
    const char* refused;  // what the run's error names
    const char* box;      // a fragment of the box's text
    const char* window;   // the class of the modal window
};

const Case kCases[] = {
    {"OpenIt(1)", "OPENIT showing the box \"Server Not Defined\"", "Server Not Defined", nullptr},
    {"CmSaleReg('SALES BOOK', '1C')",
     "CMSALEREG showing the box \"Please Modify SALES BOOK and specify {|a,b,c,d,e,f| CmSaleReg(a,b,c,d,e,f)} in "
     "code block\"",
     "Please Modify SALES BOOK", nullptr},
    {"CmPurcReg('PURCHASE BOOK', '1P')", "CMPURCREG showing the box \"Please Modify PURCHASE BOOK",
     "Please Modify PURCHASE BOOK", nullptr},
    {"CmVatSummary('VAT BOOK', 'V1')", "CMVATSUMMARY showing the box \"Please Modify VAT BOOK", "Please Modify VAT BOOK",
     nullptr},
    {"SiSaleReg('VAT BOOK', 'V1')", "SISALEREG showing the box", "SiSaleReg(a,b,c,d,e,f)", nullptr},
    {"QxSaleReg('VAT BOOK', 'V1')", "QXSALEREG showing the box", "QxSaleReg(a,b,c,d,e,f)", nullptr},
    {"QxWSaleReg('VAT BOOK', 'V1')", "QXWSALEREG showing the box", "QxWSaleReg(a,b,c,d,e,f)", nullptr},
    {"QxPurcReg('VAT BOOK', 'V1')", "QXPURCREG showing the box", "QxPurcReg(a,b,c,d,e,f)", nullptr},
    {"QxVatSummary('VAT BOOK', 'V1')", "QXVATSUMMARY showing the box", "QxVatSummary(a,b,c,d,e,f)", nullptr},
    {"CmVatSummary('VAT BOOK', 'V1', '', .T., NIL, oOwner)",
     "CMVATSUMMARY showing the box \"The register report CMVATSUMMARY is not available in this version\"",
     "The register report CMVATSUMMARY is not available", nullptr},
    {"CmSaleReg('SALES BOOK', '1C', '', .T., NIL, oOwner)",
     "CMSALEREG opening the register report CMSALEREGISTER", nullptr, nullptr},
    {"ShowError('The rate is missing', .F.)", "The error box \"The rate is missing", "The rate is missing", nullptr},
    {"Remove_Unselected({{'A', .F.}})", "The box \"Message\" \"No Item Selected.\"", "No Item Selected.", nullptr},
    {"ValidDate(CToD(''))", "The error box \"Invalid Date. Date out of financial year.\"",
     "Invalid Date. Date out of financial year.", nullptr},
    {"Canceled('CANCL', 'The bill was cancelled')", "The error box \"The bill was cancelled\"",
     "The bill was cancelled", nullptr},
};

TEST_F(StoredWindows, AStoredTextIsRefusedWhatWouldShowAWindowOrABoxAndTheProgramIsNot) {
    const std::string origin = "print format 12, block Lines";
    rt::CompileOptions stored;
    stored.stored = rt::stored_origin(origin);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        // In a format's line: the run's error, nothing shown (the robot has
        // nothing to answer: a box or a modal window would fail here).
        const size_t before = windows();
        std::string said;
        try {
            rt::compile(c.text, stored)->eval({});
            ADD_FAILURE() << "not refused";
        } catch (const rt::Error& e) {
            EXPECT_TRUE(rt::is_stored_refusal(e)) << e.description;
            said = e.description;
        }
        EXPECT_NE(said.find(c.refused), std::string::npos) << said;
        EXPECT_NE(said.find(" is not allowed in " + origin), std::string::npos) << said;
        EXPECT_EQ(windows(), before);
        // By the program: shown.
        if (c.box) robot->answer_box(Match::any().text(c.box), Box::Ok);
        else if (c.window) robot->on_modal(Match::cls(c.window), [](Dialog& d) { d.close(); });
        try {
            rt::compile(c.text)->eval({});
        } catch (const rt::Break&) {
            // SHOWERROR abandons what runs after its box.
        }
        EXPECT_TRUE(robot->all_expectations_met()) << robot->unmet().front();
        if (!c.box && !c.window) {
            EXPECT_GT(windows(), before);
        }
    }
}

// The same routines within a run of a format's texts (a document's print),
// and through the texts a text compiles: refused all the same.
TEST_F(StoredWindows, WithinARunAndThroughCompiledTextsTooNothingIsShown) {
    rt::CompileOptions stored;
    stored.stored = rt::stored_origin("print format 12, block Lines");
    rt::StoredRunScope run;
    for (const char* text : {"Eval(CToB(\"CmSaleReg('SALES BOOK', '1C')\"))", "NEvaluate('OpenIt(1)')",
                             "&('ValidDate(CToD(\"\"))')", "Eval({|| Canceled('CANCL', 'The bill was cancelled')})"}) {
        SCOPED_TRACE(text);
        try {
            rt::compile(text, stored)->eval({});
            ADD_FAILURE() << "not refused";
        } catch (const rt::Error& e) {
            EXPECT_TRUE(rt::is_stored_refusal(e)) << e.description;
            EXPECT_NE(e.description.find("is not allowed in print format 12, block Lines"), std::string::npos)
                << e.description;
        }
    }
}

// The pickers a format's text may ask the user to choose from (the series
// and the report base's lists) show their window for it, as they do for
// the program.
TEST_F(StoredWindows, AFormatsPickersShowTheirWindowForTheText) {
    rt::CompileOptions stored;
    stored.stored = rt::stored_origin("print format 12, block Lines");
    rt::StoredRunScope run;
    for (const char* text : {"GetSeries('B', @cSeries, @aPicks)", "Eval({|| GetSeries('S', @cSeries, @aPicks)})"}) {
        SCOPED_TRACE(text);
        robot->on_modal(Match::cls("SELECTIONWINDOW"), [](Dialog& d) { d.close(); });
        EXPECT_NO_THROW(rt::compile(text, stored)->eval({}));
        EXPECT_TRUE(robot->all_expectations_met()) << robot->unmet().front();
    }
    // Another window from within the picker's call stays refused.
    try {
        rt::compile("OpenIt(1)", stored)->eval({});
        ADD_FAILURE() << "not refused";
    } catch (const rt::Error& e) {
        EXPECT_TRUE(rt::is_stored_refusal(e)) << e.description;
    }
}

// A day book's block is run for the register it names: the entry shows
// what it shows (here, for the older block, how to rewrite it).
TEST_F(StoredWindows, ADayBooksBlockStillOpensWhatItNames) {
    Value t(rt::create("BKTYPE"_sym, {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(2)}));
    rt::send(t, "GOTOP"_sym);
    ASSERT_TRUE(rt::is_true(rt::send(t, "RLOCK"_sym)));
    rt::send(t, "FIELDPUT"_sym, {Value("BKWBLOCK"), Value("{|a,b,c,d,e|CmSaleReg(a,b,c,d,e)}")});
    rt::send(t, "COMMITANDUNLOCK"_sym);
    rt::send(t, "CLOSE"_sym);
    robot->answer_box(Match::any().text("and specify {|a,b,c,d,e,f| CmSaleReg(a,b,c,d,e,f)} in code block"), Box::Ok);
    EXPECT_TRUE(app::BK_PRINT(Value("M1"), GOMAINWINDOW));
    EXPECT_TRUE(robot->all_expectations_met()) << robot->unmet().front();
}

}  // namespace
