// The common command forms and the market-research transfer commands: a
// carried class opens with its arguments, a missing one does nothing, the
// VRQ file name from the stockist code and a date.
#include "app/commands.h"

#include <gtest/gtest.h>

#include "app/mainwindow.h"
#include "app/mainwindow_testkit.h"
#include "app/start.h"
#include "core/context.h"
#include "platform/gui/model.h"
#include "platform/gui/robot.h"
#include "platform/gui/window.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/settings.h"
#include "ui/boxes.h"
#include "util/context.h"
#include "util/testkit.h"

using gui::test::Match;
using rt::Value;

namespace {

// The stockist code lives in a public variable that outlasts a single test, so the fixture clears
// it on the way out. Otherwise a code set by one test would silence the prompt another test waits
// for.
class MainCommands : public appkit::MainWindowAlone {
protected:
    void TearDown() override {
        rt::dyn::set_public("GCSTOCKIST"_sym, Value());
        MainWindowAlone::TearDown();
    }
    // GOMAINWINDOW must hold a MAINWINDOW whenever this is called, because the cast's result is
    // dereferenced directly.
    MAINWINDOW& main() { return *dynamic_cast<MAINWINDOW*>(GOMAINWINDOW.object_value()); }
    // Null stands for a CALLCLASS that holds no object. The tests compare the pointer taken before
    // a command with the one after it, which tells a kept window from an untouched field even when
    // both are of the same class.
    const rt::Object* call_class() { return main().CALLCLASS.is_object() ? main().CALLCLASS.object_value() : nullptr; }
};

TEST_F(MainCommands, TheVrqFileNameIsTheStockistCodeTheMonthAndTheYearsLastDigit) {
    struct Case {
        const char* code;
        int year, month;
        const char* name;
    };
    // The code is trimmed, cut or zero-filled to four characters, then come two digits of month
    // and the last digit of the year. "AB" in March 2008 gives AB00, 03 and 8; "ABCDE" loses its
    // E; an empty code becomes 0000; " XY " in October 2020 gives XY00, 10 and 0.
    const Case cases[] = {{"AB", 2008, 3, "AB00038.Dbf"},
                          {"ABCDE", 2010, 12, "ABCD120.Dbf"},
                          {"", 2009, 1, "0000019.Dbf"},
                          {" XY ", 2020, 10, "XY00100.Dbf"}};
    for (const Case& c : cases) {
        rt::dyn::set_public("GCSTOCKIST"_sym, Value(c.code));
        // The day, 17, appears in none of the expected names: two dates in the same month share a
        // file name.
        EXPECT_EQ(rt::string_or_empty(
                      rt::call_function("VRQFILENAME"_sym, {Value::date(rt::ymd_to_day(c.year, c.month, 17))})),
                  c.name)
            << c.code;
    }
}

TEST_F(MainCommands, TheFullProductsWindowsAskForTheStockistCodeUntilOneIsGiven) {
    size_t asked = 0;
    // The prompt answered with a code, each time in the order queued.
    auto prompt = [&](std::string code) {
        // The handler runs after this lambda has returned, so it holds its own copy of the code,
        // while the counter is shared by reference to add up over all prompts.
        robot->on_modal(Match::cls("INPUTBOX").text("Enter Stockist Code"), [&asked, code](gui::test::Dialog& d) {
            ++asked;
            d.set("CONTROL", code);
            d.click("PBOK");
        });
    };
    auto viewers = [] {
        size_t n = 0;
        // Each comparison adds 0 or 1, so n ends as the number of live top windows of exactly this
        // class.
        for (gui::WINDOW* w : gui::model().top_windows()) n += w->alive() && w->class_name() == "VIEWFILEWINDOW"_sym;
        return n;
    };
    // No code given: nothing opens.
    prompt("");
    // The command answers TRUE even when the user gives no code, so the answer cannot show whether
    // a window opened; the viewer count below does.
    EXPECT_TRUE(rt::is_true(rt::send(GOMAINWINDOW, "VIEWSALESTRANSFILE"_sym)));
    EXPECT_EQ(asked, 1u);
    EXPECT_EQ(viewers(), 0u);
    // A code the files cannot carry is refused with the rule and asked for
    // again; the code given is kept, and the next window opens at once.
    prompt("12345");
    // Both prompts and this box are met inside the one send that follows, so they have to be
    // queued before it, in the order the user would see them: "12345", the refusal, then "0123".
    robot->answer_box(Match::any().text("The stockist code \"12345\" has 5 characters. A VRQ stockist code has at "
                                        "most 4: the file names and the STK_CODE field hold 4."),
                      gui::test::Box::Ok);
    prompt("0123");
    EXPECT_TRUE(rt::is_true(rt::send(GOMAINWINDOW, "VIEWSALESTRANSFILE"_sym)));
    // One prompt from the first command and two from this one, the refused code and the accepted
    // one, make three.
    EXPECT_EQ(asked, 3u);
    EXPECT_TRUE(robot->all_expectations_met());
    EXPECT_TRUE(robot->find(Match::cls("VIEWFILEWINDOW").caption("Sales Transaction File")).is_open());
    EXPECT_EQ(rt::string_or_empty(rt::dyn::get("GCSTOCKIST"_sym)), "0123");
    EXPECT_TRUE(rt::is_true(rt::send(GOMAINWINDOW, "VIEWMRPPTRFILE"_sym)));
    // The count stays at three because the second window finds the code already in GCSTOCKIST.
    EXPECT_EQ(asked, 3u);
    EXPECT_TRUE(robot->find(Match::cls("VIEWFILEWINDOW").caption("MRP/PTR Data File")).is_open());
}

TEST_F(MainCommands, AViewerOpensWithItsCaptionAndAMissingWindowClassDoesNothing) {
    // With a code already set no prompt comes up, so none is queued here.
    rt::dyn::set_public("GCSTOCKIST"_sym, Value("0123"));
    const rt::Object* before = call_class();
    EXPECT_TRUE(rt::is_true(rt::send(GOMAINWINDOW, "VIEWPURCHTRANSFILE"_sym)));
    EXPECT_TRUE(robot->find(Match::cls("VIEWFILEWINDOW").caption("Purchase Transaction File")).is_open());
    EXPECT_TRUE(rt::is_true(rt::send(GOMAINWINDOW, "VIEWMRPPTRFILE"_sym)));
    EXPECT_TRUE(robot->find(Match::cls("VIEWFILEWINDOW").caption("MRP/PTR Data File")).is_open());
    EXPECT_EQ(call_class(), before);  // local windows leave it alone

    // A class the program does not carry: nothing opens, the answer is still TRUE.
    ASSERT_FALSE(rt::is_class("NOSUCHEXPORTWINDOW"_sym));
    // The call asks for the window to be kept in CALLCLASS, so the unchanged pointer below shows
    // that a missing class is noticed before anything is stored there.
    EXPECT_TRUE(rt::is_true(app::open_command(main(), "NOSUCHEXPORTWINDOW"_sym, {}, {}, app::Keep::CallClass, true)));
    EXPECT_EQ(call_class(), before);

    // The purchase export's parameter window opens and is kept as the main
    // window's call class; so is the CSV export window.
    robot->on_modal(Match::cls("EXPORTINV"), [](gui::test::Dialog& d) { d.click("PUSHEXITBUTTON"); });
    EXPECT_TRUE(rt::is_true(rt::send(GOMAINWINDOW, "EXPORTINVCSV"_sym)));
    EXPECT_TRUE(robot->all_expectations_met());
    ASSERT_NE(call_class(), nullptr);
    EXPECT_TRUE(rt::is_instance_of(*call_class(), "EXPORTINV"_sym));

    // No handler is queued for this one: the window is still open when the send returns and is
    // looked up afterwards.
    EXPECT_TRUE(rt::is_true(rt::send(GOMAINWINDOW, "EXPORTCSV"_sym)));
    EXPECT_TRUE(robot->find(Match::cls("EXPORTCSV").caption("Export")).is_open());
    ASSERT_NE(call_class(), nullptr);
    EXPECT_TRUE(rt::is_instance_of(*call_class(), "EXPORTCSV"_sym));
}

TEST_F(MainCommands, AMissingSiblingGivesTrueAndANoticeIsShownAndGivesNil) {
    EXPECT_TRUE(rt::is_true(app::sibling_command(main(), "NOSUCHCOMMAND"_sym)));
    robot->on_modal(Match::any().caption("Vat Form 49"), [](gui::test::Dialog& d) { d.close(); });
    EXPECT_TRUE(app::notice_command("Vat Form 49", "This Will Be Delivered in New Version").is_nil());
    EXPECT_TRUE(robot->all_expectations_met());
}

}  // namespace

namespace {

using app::Keep;

// The second value is the caption by which the tests find the window, so the two must change
// together.
const std::vector<Value> kSales{Value("S"), Value("Sales Transaction File")};
const std::vector<Value> kPurchase{Value("T"), Value("Purchase Transaction File")};

// Commands of each form, reached from menu items that bear their names.
void add_form_commands() {
    // The commands stay registered between tests, while SetUp calls this before each one; the flag
    // makes later calls do nothing.
    static bool added = false;
    if (added) return;
    added = true;
    using app::add_main_command;
    add_main_command("TESTOPENWINDOW"_sym, [](rt::Object& m, rt::Args) {
        return app::open_with_messages(m, "VIEWFILEWINDOW"_sym, {}, {app::send_msg("SHOW"_sym, kSales)},
                                       Keep::CallClass);
    });
    add_main_command("TESTOPENMISSING"_sym, [](rt::Object& m, rt::Args) {
        return app::open_with_messages(m, "STOCKAGEINGREPORT"_sym, {Value(false), Value(false)},
                                       {app::send_msg("EXPOSE"_sym, {Value("Stock Ageing")})}, Keep::CallClass);
    });
    // The setting and the window are checked separately by the test: FLAGG must be on and the
    // purchase viewer open after this one command.
    add_main_command("TESTSETTINGOPEN"_sym, [](rt::Object& m, rt::Args) {
        return app::setting_then_open(m, GOGLOBALCONST, "FLAGG"_sym, Value(true), "VIEWFILEWINDOW"_sym, {},
                                      {app::send_msg("SHOW"_sym, kPurchase)});
    });
    add_main_command("TESTFORWARD"_sym,
                     [](rt::Object& m, rt::Args) { return app::tempclass_command(m, "LOADLOCARRAY"_sym); });
    add_main_command("TESTSIBLING"_sym, [](rt::Object& m, rt::Args) {
        // TESTFORWARD takes no notice of its arguments, so this value is dropped there; the call
        // shows that passing one does no harm.
        return app::sibling_call(m, "TESTFORWARD"_sym, {Value("ignored")});
    });
    // Conditional: the answer to a question chooses the window.
    add_main_command("TESTASK"_sym, [](rt::Object& m, rt::Args) {
        // Answering No ends the command with TRUE before any window is made.
        if (!app::question_answer("TBYESNOBOX"_sym, "Head Office", "Open the purchase transaction file?"))
            return Value(true);
        return app::open_with_messages(m, "VIEWFILEWINDOW"_sym, {}, {app::send_msg("SHOW"_sym, kPurchase)},
                                       Keep::Local);
    });
    add_main_command("TESTNOTICE"_sym, [](rt::Object&, rt::Args) {
        return app::notice_command("Closing Stock ProForma", "This Option is available in Dos Version");
    });
}

// Drives the commands through real menu items, so that the path from the menu to the command is
// tested along with the command itself.
class CommandForms : public MainCommands {
protected:
    void SetUp() override {
        MainCommands::SetUp();
        add_form_commands();
        GOCURCOMPANY = Value(rt::create("CURCOMPANYCLASS"_sym));
        Value menu(rt::create("MENU"_sym));
        // The number is raised before use, so the items run from 101 for TESTOPENWINDOW to 107 for
        // TESTNOTICE. The tests choose by these numbers, so a new name belongs at the end of the
        // list.
        int id = 100;
        for (const char* c : {"TESTOPENWINDOW", "TESTOPENMISSING", "TESTSETTINGOPEN", "TESTFORWARD", "TESTSIBLING",
                              "TESTASK", "TESTNOTICE"})
            rt::send(menu, "INSERTITEM"_sym, {Value(++id), Value(std::string(c)), Value(rt::Symbol(c)), Value()});
        rt::assign(GOMAINWINDOW, "MENU"_sym, menu);
        rt::send(GOMAINWINDOW, "SHOW"_sym);
    }
    void TearDown() override {
        GOCURCOMPANY = Value();
        MainCommands::TearDown();
    }
    void choose(int id) {
        robot->driver(main()).choose_menu(id);
        // Waits for the work the choice sets off, so that a test can look at the windows and
        // CALLCLASS straight after.
        robot->run_until_idle();
    }
    std::string call_class_name() {
        const rt::Object* o = call_class();
        return o ? o->class_name().name() : std::string();
    }
};

TEST_F(CommandForms, AMenuItemReachesItsCommandOfEachForm) {
    // A guarded open keeps the window in CALLCLASS and shows it.
    choose(101);
    EXPECT_TRUE(robot->find(Match::cls("VIEWFILEWINDOW").caption("Sales Transaction File")).is_open());
    EXPECT_EQ(call_class_name(), "VIEWFILEWINDOW");
    const rt::Object* first = call_class();
    // A report this program does not carry: nothing opens, CALLCLASS stays.
    ASSERT_FALSE(rt::is_class("STOCKAGEINGREPORT"_sym));
    choose(102);
    EXPECT_EQ(call_class(), first);
    // Choosing from the menu gives the test no return value, so the command is sent once more
    // directly to see its TRUE.
    EXPECT_TRUE(rt::is_true(rt::send(GOMAINWINDOW, "TESTOPENMISSING"_sym)));
    // A setting written before the open; the first window stays open.
    choose(103);
    EXPECT_TRUE(core::flag(GOGLOBALCONST, "FLAGG"_sym));
    EXPECT_TRUE(robot->find(Match::cls("VIEWFILEWINDOW").caption("Purchase Transaction File")).is_open());
    EXPECT_NE(call_class(), first);
    // CALLCLASS now refers to the second window; this checks that replacing the reference did not
    // close the first.
    EXPECT_TRUE(dynamic_cast<const gui::WINDOW*>(first)->alive());
    // Forwarded to a new command object, directly and through a sibling.
    choose(104);
    EXPECT_EQ(call_class_name(), "TEMPCLASS");
    const rt::Object* forward = call_class();
    // Item 105 goes through TESTSIBLING to TESTFORWARD and from there to a TEMPCLASS object. The
    // class name is the same as before, so the differing pointer is what shows a new object was
    // made.
    choose(105);
    EXPECT_EQ(call_class_name(), "TEMPCLASS");
    EXPECT_NE(call_class(), forward);
    EXPECT_TRUE(rt::is_true(rt::send(GOMAINWINDOW, "TESTSIBLING"_sym)));
}

TEST_F(CommandForms, AQuestionChoosesAndANoticeGivesNil) {
    const rt::Object* before = call_class();
    robot->answer_box(Match::any().caption("Head Office"), gui::test::Box::No);
    choose(106);
    // The lookup throws when no window matches, which is how the test sees that No opened nothing.
    EXPECT_THROW(robot->find(Match::cls("VIEWFILEWINDOW")), std::exception);
    robot->answer_box(Match::any().caption("Head Office"), gui::test::Box::Yes);
    choose(106);
    EXPECT_TRUE(robot->find(Match::cls("VIEWFILEWINDOW")).is_open());
    EXPECT_EQ(call_class(), before);  // a local window leaves it alone
    robot->on_modal(Match::any().caption("Closing Stock ProForma").text("This Option is available in Dos Version"),
                    [](gui::test::Dialog& d) { d.close(); });
    choose(107);
    EXPECT_TRUE(robot->all_expectations_met());
}

TEST_F(CommandForms, TheVersionTextAndOpenAndReturn) {
    Value app(rt::create("APPLICATIONID"_sym));
    rt::assign(GOGLOBALCONST, "APPID"_sym, app);
    // The blank before the C does not count, so " C 15.1" passes, while "KN 15.1" fails on its
    // first letter.
    rt::assign(app, "CVERSION"_sym, Value(" C 15.1"));
    EXPECT_TRUE(app::version_text_is_c());
    rt::assign(app, "CVERSION"_sym, Value("KN 15.1"));
    EXPECT_FALSE(app::version_text_is_c());
    // Open and return: the new object, neither kept nor sent anything.
    const rt::Object* before = call_class();
    Value w = app::open_return_command("TEMPCLASS"_sym, {});
    ASSERT_TRUE(w.is_object());
    EXPECT_EQ(w.object_value()->class_name(), "TEMPCLASS"_sym);
    EXPECT_EQ(call_class(), before);
    // A missing class gives TRUE here, not NIL, so a caller has to test for an object before using
    // the answer.
    EXPECT_TRUE(rt::is_true(app::open_return_command("NOSUCHBOOKPRINT"_sym, {Value("1P"), GOMAINWINDOW})));
}

}  // namespace
