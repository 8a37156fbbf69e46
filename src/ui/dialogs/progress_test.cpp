// The progress windows: the step and main updates (texts, percentage,
// bar, caption), the buttons SHOW offers in driven and hosted use, the
// owner disabled while a window is up, Quit with its question, a window
// the user closed while the job still reports, and a failing job.
#include "ui/dialogs/progress.h"

#include <gtest/gtest.h>

#include "platform/gui/control.h"
#include "platform/gui/model.h"
#include "platform/gui/resource.h"
#include "platform/runtime/block.h"
#include "platform/runtime/error.h"
#include "ui/classdef.h"
#include "ui/testkit.h"
#include "util/ui.h"

using namespace uitest;

namespace {

class Progress : public UiFixture {
protected:
    rt::Ref<gui::WINDOW> open(const char* cls, rt::Args show_args = {}, rt::Value owner = {}) {
        rt::Ref<gui::WINDOW> w = make(cls, {owner});
        rt::send(*w, "SHOW"_sym, show_args);
        return w;
    }
    static gui::CONTROL& ctl(gui::WINDOW& w, const char* name) {
        gui::CONTROL* c = w.control(rt::Symbol(name));
        if (!c) throw std::runtime_error(std::string("no control ") + name);
        return *c;
    }
    static int bar(gui::WINDOW& w, const char* name = "PROCESSBAR") {
        return dynamic_cast<gui::PROGRESSBAR&>(ctl(w, name)).position;
    }
    static rt::Value update(gui::WINDOW& w, std::vector<rt::Value> a) { return rt::send(w, "UPDATEVALUE"_sym, a); }
    static bool centred(gui::WINDOW& w, const char* button) {
        gui::CONTROL& b = ctl(w, button);
        return b.origin().x == (w.size().width - b.size().width) / 2;
    }
    // An owner window for the progress windows.
    rt::Ref<gui::WINDOW> owner() {
        gui::resources().add(gui::DialogTemplate("ProgressOwnerWin", 0, 0, 300, 200));
        rt::Ref<gui::WINDOW> o = make("TBDIALOGWINDOW", {rt::Value(), rt::Value("ProgressOwnerWin"), rt::Value(false)});
        rt::send(*o, "SHOW"_sym);
        return o;
    }
};

}  // namespace

TEST(ProgressText, PercentageAsTheWindowsShowIt) {
    struct Case {
        double done, total;
        const char* text;
    };
    const Case cases[] = {{1, 7, "[ 14.29% ]"}, {7, 7, "[ 100.00% ]"}, {0, 0, "[ 0.00% ]"},  {3, 0, "[ 0.00% ]"},
                          {1, 3, "[ 33.33% ]"}, {0, 5, "[ 0.00% ]"},   {2, 1, "[ 200.00% ]"}};
    for (const Case& c : cases) EXPECT_EQ(ui::percent_text(c.done, c.total), c.text) << c.done << "/" << c.total;
}

TEST_F(Progress, StepUpdateSetsTextsBarAndCaption) {
    rt::Ref<gui::WINDOW> w = open("SCROLLBARPROCESS");
    EXPECT_EQ(w->caption(), "Progress Indicator...");
    EXPECT_EQ(ctl(*w, "SUBTITLE").caption(), "");
    EXPECT_EQ(ctl(*w, "PERCENTAGETITLE").caption(), "0%");

    EXPECT_TRUE(rt::is_true(update(
        *w,
        {rt::Value(1), rt::Value(7), rt::Value("Please Wait"), rt::Value(false), {}, rt::Value("Creating Files...")})));
    EXPECT_EQ(ctl(*w, "SUBTITLE").caption(), "Please Wait");
    EXPECT_EQ(ctl(*w, "EXTRATITLE").caption(), "Creating Files...");
    EXPECT_EQ(ctl(*w, "PERCENTAGETITLE").caption(), "[ 14.29% ]");
    EXPECT_EQ(bar(*w), 142);
    EXPECT_EQ(w->caption(), "14.29% Progress Indicator...");
    EXPECT_EQ(rt::string_or_text(rt::access(rt::Value(w.get()), "CAPTIONSTR"_sym)), "Progress Indicator...");

    // Text only: bar, percentage and caption stay; the texts change. A
    // blank first text keeps the line; no detail empties the second.
    update(*w, {rt::Value(6), rt::Value(7), rt::Value("Indexing"), rt::Value(true), {}, rt::Value("SALES.DBF")});
    EXPECT_EQ(ctl(*w, "SUBTITLE").caption(), "Indexing");
    EXPECT_EQ(ctl(*w, "EXTRATITLE").caption(), "SALES.DBF");
    EXPECT_EQ(bar(*w), 142);
    EXPECT_EQ(w->caption(), "14.29% Progress Indicator...");
    update(*w, {rt::Value(7), rt::Value(7), rt::Value("   ")});
    EXPECT_EQ(ctl(*w, "SUBTITLE").caption(), "Indexing");
    EXPECT_EQ(ctl(*w, "EXTRATITLE").caption(), "");
    EXPECT_EQ(bar(*w), 1000);
    EXPECT_EQ(ctl(*w, "PERCENTAGETITLE").caption(), "[ 100.00% ]");

    // A total of 0 is 0 %; the caption set meanwhile follows the percentage.
    rt::assign(rt::Value(w.get()), "CAPTION"_sym, rt::Value("Indexing (Data Files)"));
    update(*w, {rt::Value(0), rt::Value(0), rt::Value("")});
    EXPECT_EQ(ctl(*w, "PERCENTAGETITLE").caption(), "[ 0.00% ]");
    EXPECT_EQ(bar(*w), 0);
    EXPECT_EQ(w->caption(), "0.00% Indexing (Data Files)");

    rt::assign(rt::Value(w.get()), "RUNNINGMSG"_sym, rt::Value("Packing"));
    EXPECT_EQ(ctl(*w, "EXTRATITLE").caption(), "Packing");
    rt::send(*w, "DESTROY"_sym);
}

TEST_F(Progress, TwoBarsMainAndStepUpdates) {
    rt::Ref<gui::WINDOW> w = open("MULTISCROLLBARWINDOW");
    EXPECT_EQ(w->caption(), "Dialog Caption");
    EXPECT_TRUE(is_a_class(rt::Value(w.get()), "MULTISCROLLBARWINDOW"));
    rt::send(*w, "UPDATEMAINVALUE"_sym, {rt::Value(2), rt::Value(4), rt::Value("Stage Two")});
    EXPECT_EQ(ctl(*w, "MAINTITLE").caption(), "Stage Two");
    EXPECT_EQ(ctl(*w, "MAINPERCENTAGETITLE").caption(), "[ 50.00% ]");
    EXPECT_EQ(bar(*w, "MAINPROCESSBAR"), 500);

    // The callers' record updates hide the step's percentage; the caption
    // of the two-bar window never carries it.
    update(*w, {rt::Value(10), rt::Value(40), rt::Value("Sales"), {}, {}, rt::Value("Record 10"), rt::Value(true)});
    EXPECT_EQ(bar(*w), 250);
    EXPECT_FALSE(ctl(*w, "PERCENTAGETITLE").visible());
    EXPECT_EQ(ctl(*w, "EXTRATITLE").caption(), "Record 10");
    EXPECT_EQ(w->caption(), "Dialog Caption");
    update(*w, {rt::Value(20), rt::Value(40), {}});
    EXPECT_TRUE(ctl(*w, "PERCENTAGETITLE").visible());
    EXPECT_EQ(ctl(*w, "SUBTITLE").caption(), "Sales");
    EXPECT_EQ(ctl(*w, "PERCENTAGETITLE").caption(), "[ 50.00% ]");

    // A main total of 0 does not fail.
    EXPECT_NO_THROW(rt::send(*w, "UPDATEMAINVALUE"_sym, {rt::Value(0), rt::Value(0), rt::Value("")}));
    EXPECT_EQ(ctl(*w, "MAINPERCENTAGETITLE").caption(), "[ 0.00% ]");
    EXPECT_EQ(ctl(*w, "MAINTITLE").caption(), "Stage Two");
    rt::send(*w, "DESTROY"_sym);
}

TEST_F(Progress, ButtonsByUse) {
    for (const char* cls : {"SCROLLBARPROCESS", "MULTISCROLLBARWINDOW"}) {
        // Driven, no Quit: only OK, centred.
        rt::Ref<gui::WINDOW> w = open(cls);
        EXPECT_TRUE(ctl(*w, "OK").visible()) << cls;
        EXPECT_FALSE(ctl(*w, "PBABORT").visible()) << cls;
        EXPECT_TRUE(centred(*w, "OK")) << cls;
        rt::send(*w, "DESTROY"_sym);
        // Driven with Quit: both, side by side as laid out.
        w = open(cls, {{}, {}, {}, {}, {}, {}, rt::Value(true)});
        EXPECT_TRUE(ctl(*w, "OK").visible() && ctl(*w, "PBABORT").visible()) << cls;
        EXPECT_LT(ctl(*w, "OK").origin().x, ctl(*w, "PBABORT").origin().x) << cls;
        rt::send(*w, "DESTROY"_sym);

        // Hosted: what the work sees while it runs.
        for (bool quit : {false, true}) {
            bool ok_seen = true, quit_seen = !quit, quit_centred = false, ran = false;
            rt::Value seen_values;
            auto work = rt::make_block([&](rt::Args a) {
                gui::WINDOW* pw = as_window(a[0]);
                ran = pw != nullptr;
                if (pw) {
                    ok_seen = ctl(*pw, "OK").visible();
                    quit_seen = ctl(*pw, "PBABORT").visible();
                    quit_centred = centred(*pw, "PBABORT");
                    rt::send(*pw, "UPDATEVALUE"_sym, {rt::Value(1), rt::Value(2), a[1]});
                }
                seen_values = a[4];
                return rt::Value();
            });
            w = make(cls, {});
            rt::Value r = rt::send(*w, "SHOW"_sym,
                                   {{}, rt::Value(work), rt::Value("first"), {}, {}, rt::Value(5), rt::Value(quit)});
            EXPECT_TRUE(rt::is_true(r));
            EXPECT_TRUE(ran) << cls;
            EXPECT_FALSE(ok_seen) << cls;
            EXPECT_EQ(quit_seen, quit) << cls;
            if (quit) {
                EXPECT_TRUE(quit_centred) << cls;
            }
            EXPECT_EQ(seen_values.as_long(), 5) << cls;
            // SHOW returns once the work is done and the window closed.
            EXPECT_FALSE(w->alive()) << cls;
        }
    }
}

TEST_F(Progress, OwnerDisabledWhileUpAndHostedWorkReturnsAfterClosing) {
    rt::Ref<gui::WINDOW> o = owner();
    bool owner_enabled_during = true;
    auto work = rt::make_block([&](rt::Args) {
        owner_enabled_during = o->enabled();
        return rt::Value();
    });
    rt::Ref<gui::WINDOW> w = make("SCROLLBARPROCESS", {rt::Value(o.get())});
    rt::send(*w, "SHOW"_sym, {{}, rt::Value(work)});
    EXPECT_FALSE(owner_enabled_during);
    EXPECT_TRUE(o->enabled());
    EXPECT_FALSE(w->alive());

    // Driven: disabled until DESTROY.
    w = make("MULTISCROLLBARWINDOW", {rt::Value(o.get())});
    rt::send(*w, "SHOW"_sym);
    EXPECT_FALSE(o->enabled());
    rt::send(*w, "DESTROY"_sym);
    EXPECT_TRUE(o->enabled());
    rt::send(*o, "DESTROY"_sym);
}

TEST_F(Progress, QuitAsksAndAbortsOnYes) {
    struct Case {
        const char* answer;
        bool still_ok, button_enabled;
    };
    for (const Case& c : {Case{"&No", true, true}, Case{"&Yes", false, false}}) {
        bool ok_after = true, enabled_after = false;
        robot.answer_box(Match::cls("TBYESNOBOX").caption("33.33% Indexing").text("Abort"), c.answer);
        auto work = rt::make_block([&](rt::Args a) {
            gui::WINDOW* pw = as_window(a[0]);
            // The user presses Quit during the job.
            robot.during_pump(1, [this, pw] { drive(*pw).click("PBABORT"); });
            for (int i = 1; i <= 3; ++i) rt::send(*pw, "UPDATEVALUE"_sym, {rt::Value(i), rt::Value(3)});
            ok_after = rt::is_true(rt::access(a[0], "ISOK"_sym));
            enabled_after = ctl(*pw, "PBABORT").enabled();
            return rt::Value();
        });
        rt::Ref<gui::WINDOW> w = make("SCROLLBARPROCESS", {});
        rt::assign(rt::Value(w.get()), "CAPTION"_sym, rt::Value("Indexing"));
        rt::send(*w, "SHOW"_sym, {{}, rt::Value(work), {}, {}, {}, {}, rt::Value(true)});
        EXPECT_TRUE(robot.all_expectations_met()) << c.answer;
        EXPECT_EQ(ok_after, c.still_ok) << c.answer;
        EXPECT_EQ(enabled_after, c.button_enabled) << c.answer;
    }
}

TEST_F(Progress, ClosedByOkWhileTheJobStillReports) {
    rt::Ref<gui::WINDOW> o = owner();
    rt::Ref<gui::WINDOW> w = make("SCROLLBARPROCESS", {rt::Value(o.get())});
    rt::send(*w, "SHOW"_sym);
    drive(*w).click("OK");
    EXPECT_FALSE(w->alive());
    EXPECT_TRUE(o->enabled());
    // Later updates and the final DESTROY have no effect.
    EXPECT_TRUE(rt::is_true(update(*w, {rt::Value(1), rt::Value(2), rt::Value("x"), {}, {}, rt::Value("y")})));
    EXPECT_NO_THROW(rt::assign(rt::Value(w.get()), "RUNNINGMSG"_sym, rt::Value("z")));
    EXPECT_NO_THROW(rt::send(*w, "DESTROY"_sym));
    rt::send(*o, "DESTROY"_sym);
}

TEST_F(Progress, AFailingJobClosesTheWindowAndReportsItsError) {
    rt::Ref<gui::WINDOW> o = owner();
    auto work =
        rt::make_block([](rt::Args) -> rt::Value { throw std::runtime_error("SALES.DBF could not be opened"); });
    rt::Ref<gui::WINDOW> w = make("SCROLLBARPROCESS", {rt::Value(o.get())});
    try {
        rt::send(*w, "SHOW"_sym, {{}, rt::Value(work)});
        ADD_FAILURE() << "the job's error was lost";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("SALES.DBF could not be opened"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(w->alive());
    EXPECT_TRUE(o->enabled());
    rt::send(*o, "DESTROY"_sym);
}

TEST_F(Progress, ALongRunOfTheUtilitiesStopsWhenTheUserQuits) {
    int done = 0;
    robot.answer_box(Match::cls("TBYESNOBOX").text("Abort"), "&Yes");
    // The user presses Quit a few updates into the run.
    robot.during_pump(3, [this] { robot.find(Match::cls("SCROLLBARPROCESS")).click("PBABORT"); });
    util::ui().run_progress(rt::Value(), "Rebuilding Indexes", true, [&done](util::Progress& p) {
        for (int i = 1; i <= 100 && p.ok(); ++i) {
            p.update(i, 100, "SALES.DBF", false);
            done = i;
        }
    });
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_GT(done, 0);
    EXPECT_LT(done, 100);
}

TEST_F(Progress, TheLayersBelowGetTwoBarsWhenTheyAskForThem) {
    // The window of the whole job and the step in hand: the upper bar
    // follows the job's steps, the lower the records of the step; the
    // one-bar window shows nothing of the steps.
    std::vector<std::string> main_titles, one_bar_titles;
    util::ui().run_steps_progress(rt::Value(), "Close Financial Year . . .", false, [&](util::Progress& p) {
        gui::WINDOW& w = robot.find(Match::cls("MULTISCROLLBARWINDOW")).window();
        EXPECT_EQ(w.caption(), "Close Financial Year . . .");
        for (int step = 1; step <= 3; ++step) {
            p.main_update(step, 4, "Step " + std::to_string(step));
            p.update(5, 10, "Records", false);
            main_titles.push_back(ctl(w, "MAINTITLE").caption());
        }
        EXPECT_EQ(ctl(w, "MAINPERCENTAGETITLE").caption(), "[ 75.00% ]");
        EXPECT_EQ(bar(w), 500);
    });
    EXPECT_EQ(main_titles, (std::vector<std::string>{"Step 1", "Step 2", "Step 3"}));
    util::ui().run_progress(rt::Value(), "Import", false, [&](util::Progress& p) {
        gui::WINDOW& w = robot.find(Match::cls("SCROLLBARPROCESS")).window();
        EXPECT_FALSE(is_a_class(rt::Value(&w), "MULTISCROLLBARWINDOW"));
        p.main_update(1, 4, "Step 1");
        p.update(1, 2, "Records", false);
        EXPECT_EQ(bar(w), 500);
    });
}

TEST_F(Progress, AStepsTitleAndSubtitleStandOnItsTwoLines) {
    // Both windows: the title on the step's first line, the subtitle under
    // it; an update without a subtitle (every other job's) leaves the
    // second line empty, as it always was.
    struct Case {
        const char* cls;
        bool two_bars;
    };
    for (const Case c : {Case{"MULTISCROLLBARWINDOW", true}, Case{"SCROLLBARPROCESS", false}}) {
        SCOPED_TRACE(c.cls);
        std::vector<std::string> seen;
        auto work = [&](util::Progress& p) {
            gui::WINDOW& w = robot.find(Match::cls(c.cls)).window();
            p.update_titled(3, 12, "Checking Stock...", "Checking Batch B1 of Product P1");
            seen.push_back(ctl(w, "SUBTITLE").caption());
            seen.push_back(ctl(w, "EXTRATITLE").caption());
            EXPECT_EQ(bar(w), 250);
            p.update(6, 12, "Records", false);
            seen.push_back(ctl(w, "SUBTITLE").caption());
            seen.push_back(ctl(w, "EXTRATITLE").caption());
            EXPECT_EQ(bar(w), 500);
        };
        if (c.two_bars)
            util::ui().run_steps_progress(rt::Value(), "Updating Product Balances . . .", false, work);
        else
            util::ui().run_progress(rt::Value(), "Updating Product Balances . . .", false, work);
        EXPECT_EQ(seen, (std::vector<std::string>{"Checking Stock...", "Checking Batch B1 of Product P1", "Records", ""}));
    }
}

// A run's result told in an information box is not shown over the run's
// progress window, its bar stopped where the run last told it: the window
// is out of sight while the box is up, and back for what the run does
// after it.
TEST_F(Progress, TheResultOfARunIsNotToldOverItsProgress) {
    bool progress_shown_under_box = true, shown_after = false;
    robot.on_modal(Match::cls("TBINFOBOX").text("Written in C:\\KN:\r\nS0A12034.Dbf: 6 rows"), [&](Dialog& box) {
        gui::WINDOW* w = nullptr;
        for (gui::WINDOW* t : gui::model().top_windows())
            if (t->alive() && t->rt_class().name() == "SCROLLBARPROCESS"_sym) w = t;
        progress_shown_under_box = w && w->visible();
        box.click("PBYES");
    });
    util::ui().run_progress(rt::Value(), "Export", false, [&](util::Progress& p) {
        gui::WINDOW& w = robot.find(Match::cls("SCROLLBARPROCESS")).window();
        p.update(6, 7, "Sales", false);
        util::ui().info_box(rt::Value(), "Information", "Written in C:\\KN:\r\nS0A12034.Dbf: 6 rows");
        shown_after = w.visible();
    });
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_FALSE(progress_shown_under_box);
    EXPECT_TRUE(shown_after);
}
