// The small dialogs that ask or tell one thing: the input, combo and
// modify boxes (answers by OK, Exit and Esc, sizes), the password prompt
// (matching, Retry and Cancel, the edit's limit, GETPWD), the wait window
// (lines, Quit with and without an attached object) and the splash window.
#include <gtest/gtest.h>

#include "core/serverhelp.h"
#include "platform/gui/backend.h"
#include "platform/gui/control.h"
#include "platform/gui/edit.h"
#include "platform/gui/model.h"
#include "platform/gui/values.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/date.h"
#include "platform/runtime/ops.h"
#include "ui/dialogs/inputbox.h"
#include "ui/dialogs/password.h"
#include "ui/dialogs/splash.h"
#include "ui/dialogs/waitwin.h"
#include "ui/testkit.h"
#include "util/windowhooks.h"

using namespace uitest;

namespace {

rt::Value spec(const char* type, int len, int dec = 0) {
    return rt::Value(rt::create("FIELDSPEC"_sym,
                                {gui::make_hyperlabel("VALUE"_sym), rt::Value(type), rt::Value(len), rt::Value(dec)}));
}

class Asking : public UiFixture {
protected:
    Asking() { WAITJOB_class(); }
    static void WAITJOB_class();
    // A box of a class created with no owner, SHOWn with the arguments
    // while the script answers it; its answer.
    rt::Value ask(const char* cls, std::vector<rt::Value> args, std::function<void(Dialog&)> script) {
        robot.on_modal(Match::cls(cls), std::move(script));
        rt::Ref<rt::Object> box = rt::create(rt::Symbol(cls), {rt::Value()});
        last_box = box;
        rt::Value r = rt::send(*box, "SHOW"_sym, args);
        EXPECT_TRUE(robot.all_expectations_met());
        return r;
    }
    rt::Ref<rt::Object> last_box;
};

// An object attached to a wait window: counts its WAITQUIT calls.
class WAITJOB : public rt::Object {
    RT_CLASS(WAITJOB)
public:
    int quits = 0;
    rt::Value WAITQUIT(rt::Args) {
        ++quits;
        return rt::Value();
    }
};

const rt::Class& WAITJOB::static_class() {
    static const rt::Class& c =
        rt::ClassDef<WAITJOB>("WAITJOB").creatable().method("WAITQUIT", &WAITJOB::WAITQUIT).build();
    return c;
}

// A Ui that keeps the boxes but does not sleep.
class NoSleepUi : public ui::WindowUi {
public:
    unsigned slept = 0;
    void sleep_ms(unsigned ms) override { slept += ms; }
};

void Asking::WAITJOB_class() { WAITJOB::static_class(); }

}  // namespace

// ---- input boxes ------------------------------------------------------------------

TEST_F(Asking, InputBoxAnswersTheTypedValueOnOkAndTheEmptyValueOtherwise) {
    // OK by button and by Enter (the default button) after typing.
    rt::Value r =
        ask("INPUTBOX", {{}, rt::Value("Enter Page No"), spec("N", 4), rt::Value(1), rt::Value(true)}, [](Dialog& d) {
            EXPECT_EQ(d.window().caption(), "Enter Page No");
            d.set("CONTROL", "12");
            d.click("PBOK");
        });
    EXPECT_EQ(r.as_long(), 12);
    EXPECT_TRUE(rt::is_true(rt::access(rt::Value(last_box), "OKPRESSED"_sym)));
    r = ask("INPUTBOX", {{}, rt::Value("Find"), spec("C", 10), rt::Value("")}, [](Dialog& d) {
        d.set("CONTROL", "V0042");
        d.type("\r");
    });
    EXPECT_EQ(rt::string_or_empty(r), "V0042     ");  // as wide as the field spec
    // A starting value wider than the field spec, confirmed as it is, comes back whole.
    r = ask("INPUTBOX", {{}, rt::Value("Find"), spec("C", 4), rt::Value("ABCDEFG")},
            [](Dialog& d) { d.click("PBOK"); });
    EXPECT_EQ(rt::string_or_empty(r), "ABCDEFG");

    struct Case {
        rt::Value fs;
        const char* how;  // "exit" or "esc"
        rt::Value empty;
    };
    const Case cases[] = {
        {spec("N", 8), "exit", rt::Value(0)},     {spec("C", 8), "esc", rt::Value("")},
        {spec("L", 1), "exit", rt::Value(false)}, {spec("D", 8), "esc", rt::Value::empty_date()},
        {spec("M", 10), "exit", rt::Value()},
    };
    for (const Case& c : cases) {
        r = ask("INPUTBOX", {{}, rt::Value("Value"), c.fs, {}, rt::Value(true)}, [&c](Dialog& d) {
            d.type("CONTROL", "1");
            if (std::string(c.how) == "exit")
                d.click("PBEXIT");
            else
                d.key(gui::VK_ESCAPE);
        });
        EXPECT_TRUE(r.kind() == c.empty.kind() && (r.is_nil() || rt::exact_equal(r, c.empty)))
            << rt::string_or_text(r) << " for " << rt::string_or_text(c.empty);
        EXPECT_FALSE(rt::is_true(rt::access(rt::Value(last_box), "OKPRESSED"_sym)));
    }
}

TEST_F(Asking, InputBoxSizesToCaptionAndSpec) {
    struct Case {
        const char* caption;
        int length;
        bool exit;
        int width, edit_width;
    };
    // At least 8 pixels a caption character, the field's characters and
    // two more at 6.7, 90; and as wide as the title bar needs for the caption.
    const int bar_go = gui::model().backend().caption_bar_width("Go");
    const Case cases[] = {
        {"Enter Current Date..", 8, true, gui::model().backend().caption_bar_width("Enter Current Date.."), 80},
        {"Pages", 8, false, gui::model().backend().caption_bar_width("Pages"), 80},
        {"Go", 20, false, std::max(147, bar_go), 134},  // 22 x 6.7; 20 x 6.7
    };
    for (const Case& c : cases) {
        ask("INPUTBOX", {{}, rt::Value(c.caption), spec("C", c.length), {}, rt::Value(c.exit)}, [&c](Dialog& d) {
            gui::WINDOW& w = d.window();
            EXPECT_EQ(w.size().width, c.width) << c.caption;
            gui::CONTROL& edit = d.control("CONTROL");
            gui::CONTROL& ok = d.control("PBOK");
            EXPECT_EQ(edit.size().width, c.edit_width) << c.caption;
            EXPECT_EQ(edit.origin().x, (c.width - c.edit_width) / 2 - 3) << c.caption;
            if (c.exit) {
                gui::CONTROL& ex = d.control("PBEXIT");
                EXPECT_TRUE(ex.visible());
                EXPECT_EQ(ex.origin().x, c.width / 2 - 3);
                EXPECT_EQ(ok.origin().x + ok.size().width + 1, ex.origin().x);
            } else {
                // OK alone: the edit's size, centred under it.
                EXPECT_FALSE(d.control("PBEXIT").visible());
                EXPECT_EQ(ok.size(), edit.size()) << c.caption;
                EXPECT_EQ(ok.origin().x, (c.width - ok.size().width) / 2 - 3) << c.caption;
            }
            d.click("PBOK");
        });
    }
}

TEST_F(Asking, ModifyBoxJoinsPrefixAndPaddedNumber) {
    rt::Value r = ask("MODIFYBOX", {{}, rt::Value("Voucher"), spec("C", 7), rt::Value("A12")}, [](Dialog& d) {
        EXPECT_EQ(d.control("CONTROL1").text_value(), "A");
        EXPECT_EQ(d.control("CONTROL").text_value(), "12");
        d.click("PBOK");
    });
    EXPECT_EQ(rt::string_or_empty(r), "A000012");
    r = ask("MODIFYBOX", {{}, rt::Value("Voucher"), spec("C", 7), rt::Value("A12"), rt::Value(true)}, [](Dialog& d) {
        d.set("CONTROL1", "b");
        d.set("CONTROL", " 345 ");
        d.click("PBOK");
    });
    EXPECT_EQ(rt::string_or_empty(r), "b000345");
    // Longer numbers are kept whole; Exit gives the field spec's empty value.
    r = ask("MODIFYBOX", {{}, rt::Value("V"), spec("C", 9), rt::Value("X12345678")},
            [](Dialog& d) { d.click("PBOK"); });
    EXPECT_EQ(rt::string_or_empty(r), "X12345678");
    r = ask("MODIFYBOX", {{}, rt::Value("V"), spec("C", 7), rt::Value("A12"), rt::Value(true)},
            [](Dialog& d) { d.click("PBEXIT"); });
    EXPECT_EQ(rt::string_or_empty(r), "");
}

TEST_F(Asking, ComboBoxAnswersTheChoiceOnOkAndTheStartValueOtherwise) {
    rt::Array choices{rt::Value(rt::Array{rt::Value("Retail"), rt::Value("R")}),
                      rt::Value(rt::Array{rt::Value("Tax"), rt::Value("T")}),
                      rt::Value(rt::Array{rt::Value("Export"), rt::Value("E")})};
    auto args = [&](bool exit) {
        return std::vector<rt::Value>{{},
                                      rt::Value("Invoice Format"),
                                      spec("C", 1),
                                      rt::Value("T"),
                                      rt::Value(choices),
                                      rt::Value(exit),
                                      gui::make_dimension({100, 80}),
                                      rt::Value("Invoice Type"),
                                      gui::make_dimension({70, 20})};
    };
    rt::Value r = ask("INPUTBOXCOMBO", args(true), [](Dialog& d) {
        EXPECT_EQ(d.control("CTEXT").caption(), "Invoice Type");
        EXPECT_EQ(d.control("CTEXT").origin().x, 5);
        EXPECT_EQ(d.control("CONTROL").origin().x, 80);
        EXPECT_EQ(d.control("CONTROL").size(), (gui::Size{100, 80}));
        // List + label + 20, or what the title bar needs for the caption.
        EXPECT_EQ(d.window().size().width, std::max(190, gui::model().backend().caption_bar_width("Invoice Format")));
        EXPECT_EQ(d.text("CONTROL"), "Tax");
        d.select("CONTROL", "Export");
        d.click("PBOK");
    });
    EXPECT_EQ(rt::string_or_empty(r), "E");
    // Changed, then left: the start value as given.
    r = ask("INPUTBOXCOMBO", args(true), [](Dialog& d) {
        d.select("CONTROL", "Retail");
        d.click("PBEXIT");
    });
    EXPECT_EQ(rt::string_or_empty(r), "T");
    r = ask("INPUTBOXCOMBO", args(false), [](Dialog& d) {
        EXPECT_FALSE(d.control("PBEXIT").visible());
        d.close();
    });
    EXPECT_EQ(rt::string_or_empty(r), "T");
}

// A layer below asks through util::ask_combo: the installed box is made
// over the question's rows, its field spec named by the question's
// constant (the default one when it names none), and answers the code
// chosen with OK, or the preset when left by Exit.
TEST_F(Asking, ComboQuestionFromBelowNamesItsFieldSpecAndAnswersTheChoice) {
    ASSERT_TRUE(util::has_combo_box());
    rt::Array choices{rt::Value(rt::Array{rt::Value("Single"), rt::Value("S")}),
                      rt::Value(rt::Array{rt::Value("Compressed"), rt::Value("C")}),
                      rt::Value(rt::Array{rt::Value("Double"), rt::Value("D")})};
    auto spec_name = [](Dialog& d) {
        rt::Value spec = rt::access(rt::Value(&d.control("CONTROL")), "FIELDSPEC"_sym);
        return rt::access(spec, "NAME"_sym).as_symbol().name();
    };
    robot.on_modal(Match::cls("INPUTBOXCOMBO"), [&](Dialog& d) {
        EXPECT_EQ(spec_name(d), "INVTYPE");
        EXPECT_EQ(d.text("CONTROL"), "Compressed");
        EXPECT_EQ(d.control("CTEXT").caption(), "Invoice Type");
        EXPECT_EQ(d.control("CONTROL").size(), (gui::Size{150, 22}));
        EXPECT_FALSE(d.control("PBEXIT").visible());
        d.select("CONTROL", "Double");
        d.click("PBOK");
    });
    rt::Value r = util::ask_combo(rt::Value(), {.caption = "Sales Invoice Format",
                                                .field = []() -> const rt::Symbol& { return "INVTYPE"_sym; },
                                                .preset = rt::Value("C"),
                                                .choices = choices,
                                                .width = 150,
                                                .label = "Invoice Type"});
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_EQ(rt::string_or_empty(r), "D");

    robot.on_modal(Match::cls("INPUTBOXCOMBO"), [&](Dialog& d) {
        EXPECT_EQ(spec_name(d), "VALUE");
        EXPECT_TRUE(d.control("PBEXIT").visible());
        d.select("CONTROL", "Double");
        d.click("PBEXIT");
    });
    r = util::ask_combo(rt::Value(), {.caption = "Default Format",
                                      .preset = rt::Value("S"),
                                      .choices = choices,
                                      .exit_button = true,
                                      .label = "Wants To : "});
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_EQ(rt::string_or_empty(r), "S");
}

// ---- password prompt --------------------------------------------------------------------

TEST_F(Asking, PasswordPromptMatchesEitherPassword) {
    struct Case {
        const char* typed;
        bool first, second;
    };
    const Case cases[] = {
        {"secret", true, false},
        {"  SeCrEt ", true, false},
        {"master", false, true},
        {"MASTER", false, true},
    };
    for (const Case& c : cases) {
        robot.on_modal(Match::cls("PASSWORDDIALOG").caption("Enter PassWord"), [&c](Dialog& d) {
            d.type("MPASSWORD", c.typed);
            d.click("OK");
        });
        rt::Value dlg(rt::create("PASSWORDDIALOG"_sym,
                                 {rt::Value(), rt::Value(rt::Array{rt::Value("Secret"), rt::Value("master  ")})}));
        EXPECT_TRUE(rt::is_true(rt::send(dlg, "SHOW"_sym)));
        EXPECT_EQ(rt::is_true(rt::access(dlg, "PASSWORD1OK"_sym)), c.first) << c.typed;
        EXPECT_EQ(rt::is_true(rt::access(dlg, "PASSWORD2OK"_sym)), c.second) << c.typed;
    }
    // The same password twice: only the first flag.
    robot.on_modal(Match::cls("PASSWORDDIALOG"), [](Dialog& d) {
        d.type("MPASSWORD", "abc");
        d.type("\r");
    });
    rt::Value dlg(
        rt::create("PASSWORDDIALOG"_sym, {rt::Value(), rt::Value(rt::Array{rt::Value("ABC"), rt::Value("abc")})}));
    rt::send(dlg, "SHOW"_sym);
    EXPECT_TRUE(rt::is_true(rt::access(dlg, "PASSWORD1OK"_sym)));
    EXPECT_FALSE(rt::is_true(rt::access(dlg, "PASSWORD2OK"_sym)));
}

// The prompt asks its question in its client area, not only in its caption
// (which a window manager may cut): the caption given by the caller, else
// "Enter PassWord", stands above the edit.
TEST_F(Asking, PasswordPromptAsksItsQuestionAboveTheEdit) {
    for (const char* caption : {"", "Supervisor PassWord"}) {
        const std::string question = *caption ? caption : "Enter PassWord";
        robot.on_modal(Match::cls("PASSWORDDIALOG").caption(question), [&question](Dialog& d) {
            EXPECT_EQ(d.text("PROMPT"), question);
            gui::CONTROL* prompt = d.window().control("PROMPT"_sym);
            gui::CONTROL* edit = d.window().control("MPASSWORD"_sym);
            ASSERT_TRUE(prompt && edit);
            EXPECT_GT(prompt->origin().y, edit->origin().y) << "the question stands above the edit";
            d.click("QUIT");
        });
        rt::Value dlg(
            rt::create("PASSWORDDIALOG"_sym, {rt::Value(), rt::Value(rt::Array{rt::Value("a"), rt::Value("b")})}));
        if (*caption) rt::assign(dlg, "CAPTION"_sym, rt::Value(caption));
        rt::send(dlg, "SHOW"_sym);
    }
    EXPECT_TRUE(robot.all_expectations_met());
}

TEST_F(Asking, WrongPasswordRetryOrCancel) {
    // Wrong, Retry, right.
    robot.on_modal(Match::cls("PASSWORDDIALOG"), [this](Dialog& d) {
        d.type("MPASSWORD", "guess");
        robot.answer_box(Match::cls("TBRETRYCANCELBOX").caption("Warning").text("Invalid PassWord"), "&Retry");
        d.click("OK");
        EXPECT_TRUE(d.is_open());
        EXPECT_EQ(d.focus_name(), "MPASSWORD");
        d.set("MPASSWORD", "secret");
        d.click("OK");
    });
    rt::Value dlg(
        rt::create("PASSWORDDIALOG"_sym, {rt::Value(), rt::Value(rt::Array{rt::Value("secret"), rt::Value("x")})}));
    EXPECT_TRUE(rt::is_true(rt::send(dlg, "SHOW"_sym)));
    EXPECT_TRUE(rt::is_true(rt::access(dlg, "PASSWORD1OK"_sym)));
    EXPECT_TRUE(robot.all_expectations_met());

    // Wrong, Cancel; an empty edit never matches; Quit and Esc give up.
    const char* ends[] = {"cancel", "empty", "quit", "esc"};
    for (const char* how : ends) {
        robot.on_modal(Match::cls("PASSWORDDIALOG"), [this, how](Dialog& d) {
            std::string h = how;
            if (h == "cancel" || h == "empty") {
                if (h == "cancel") d.type("MPASSWORD", "guess");
                robot.answer_box(Match::cls("TBRETRYCANCELBOX").text("Invalid PassWord"), "&Cancel");
                d.click("OK");
            } else if (h == "quit") {
                d.click("QUIT");
            } else {
                d.key(gui::VK_ESCAPE);
            }
        });
        dlg = rt::Value(
            rt::create("PASSWORDDIALOG"_sym, {rt::Value(), rt::Value(rt::Array{rt::Value("secret"), rt::Value("")})}));
        EXPECT_FALSE(rt::is_true(rt::send(dlg, "SHOW"_sym))) << how;
        EXPECT_FALSE(rt::is_true(rt::access(dlg, "PASSWORD1OK"_sym))) << how;
        EXPECT_FALSE(rt::is_true(rt::access(dlg, "PASSWORD2OK"_sym))) << how;
        EXPECT_TRUE(robot.all_expectations_met()) << how;
    }
}

TEST_F(Asking, PasswordLongerThanTheEditNeverMatches) {
    robot.on_modal(Match::cls("PASSWORDDIALOG"), [this](Dialog& d) {
        d.type("MPASSWORD", "abcdefghijkl");
        EXPECT_EQ(d.control("MPASSWORD").text_value(), "abcdefghij");
        EXPECT_TRUE(d.control("MPASSWORD").has_style(gui::ES_PASSWORD));
        robot.answer_box(Match::cls("TBRETRYCANCELBOX"), "&Cancel");
        d.click("OK");
    });
    rt::Value dlg(rt::create("PASSWORDDIALOG"_sym,
                             {rt::Value(), rt::Value(rt::Array{rt::Value("abcdefghijkl"), rt::Value("")})}));
    rt::send(dlg, "SHOW"_sym);
    EXPECT_FALSE(rt::is_true(rt::access(dlg, "PASSWORD1OK"_sym)));
}

TEST_F(Asking, GetPwdAsksThroughThePrompt) {
    // Both empty: no prompt at all (the robot would fail on one).
    EXPECT_EQ(GETPWD(rt::Value(""), rt::Value("")), "        ");
    robot.on_modal(Match::cls("PASSWORDDIALOG").caption("Modify Company"), [](Dialog& d) {
        d.type("MPASSWORD", "boss");
        d.click("OK");
    });
    EXPECT_EQ(GETPWD(rt::Value("sup"), rt::Value("BOSS"), rt::Value(), rt::Value("Modify Company")), "BOSS");
    EXPECT_TRUE(robot.all_expectations_met());
}

// ---- wait window ----------------------------------------------------------------------

TEST_F(Asking, WaitWindowLinesAndQuitWithoutAttachedObject) {
    rt::Ref<gui::WINDOW> w = make("WAITWINDOW", {rt::Value()});
    rt::Value wv(w.get());
    EXPECT_TRUE(rt::is_true(rt::access(wv, "CONTINUE"_sym)));
    for (const char* line : {"MESSAGE1", "MESSAGE2", "MESSAGE3"})
        EXPECT_EQ(rt::string_or_text(rt::access(wv, rt::Symbol(line))), "") << line;
    EXPECT_EQ(w->caption(), "Processing is going on ......");
    EXPECT_FALSE(w->has_style(gui::WS_SYSMENU));
    rt::send(wv, "SHOW"_sym);  // returns at once
    EXPECT_TRUE(w->visible());
    rt::assign(wv, "MESSAGE1"_sym, rt::Value("Invoice Posting"));
    rt::assign(wv, "MESSAGE2"_sym, rt::Value("Checking PARACETAMOL"));
    Dialog d = drive(*w);
    EXPECT_EQ(d.control("MESSAGE1").caption(), "Invoice Posting");
    EXPECT_EQ(d.control("WAITMESSAGE").caption(), "Please Wait...");
    EXPECT_EQ(rt::string_or_text(rt::access(wv, "MESSAGE2"_sym)), "Checking PARACETAMOL");
    d.click("WAITQUIT");
    EXPECT_FALSE(rt::is_true(rt::access(wv, "CONTINUE"_sym)));
    EXPECT_FALSE(w->alive());
    // A job that still writes its lines does no harm.
    EXPECT_NO_THROW(rt::assign(wv, "MESSAGE2"_sym, rt::Value("")));
}

TEST_F(Asking, WaitWindowQuitWithAttachedObjectKeepsTheWindow) {
    rt::Ref<rt::Object> job = rt::create("WAITJOB"_sym);
    rt::Ref<gui::WINDOW> w = make("WAITWINDOW", {rt::Value(), {}, {}, rt::Value(job)});
    rt::Value wv(w.get());
    rt::assign(wv, "CAPTIONOFBUTTON"_sym, rt::Value("Stop"));
    rt::send(wv, "SHOW"_sym);
    rt::assign(wv, "MESSAGE3"_sym, rt::Value("Sales Return Posting"));
    Dialog d = drive(*w);
    EXPECT_EQ(d.control("WAITQUIT").caption(), "Stop");
    d.click("WAITQUIT");
    EXPECT_EQ(dynamic_cast<WAITJOB&>(*job).quits, 1);
    EXPECT_FALSE(rt::is_true(rt::access(wv, "CONTINUE"_sym)));
    EXPECT_TRUE(w->alive());
    EXPECT_FALSE(d.control("WAITQUIT").visible());
    EXPECT_EQ(rt::string_or_text(rt::access(wv, "MESSAGE3"_sym)), "Sales Return Posting");
    // Shown again between stages: the button is back with its caption.
    rt::send(wv, "HIDE"_sym);
    rt::send(wv, "SHOW"_sym);
    EXPECT_TRUE(d.control("WAITQUIT").visible());
    EXPECT_EQ(d.control("WAITQUIT").caption(), "Stop");
    rt::send(wv, "DESTROY"_sym);
}

// ---- splash -----------------------------------------------------------------------------

TEST_F(Asking, SplashShowsTheApplicationAndClosesItself) {
    NoSleepUi quiet;
    util::UiScope scope(quiet);
    rt::Ref<gui::WINDOW> w = make("SPLASHSCREEN", {rt::Value()});
    EXPECT_EQ(w->caption(), "Kestrune ");
    EXPECT_NE(w->control(100), nullptr);  // the picture
    rt::send(*w, "SHOW"_sym);
    EXPECT_EQ(quiet.slept, 1000u);
    EXPECT_TRUE(w->alive());
    EXPECT_TRUE(w->exstyle() & gui::WS_EX_TOPMOST);
    std::string text = drive(*w).control("SPLASHTEXT").caption();
    EXPECT_EQ(text.substr(0, 10), "KESTRUNE\r\n") << text;
    EXPECT_NE(text.find("Release"), std::string::npos) << text;
    robot.advance(1.1);
    EXPECT_FALSE(w->alive());
}

TEST_F(Asking, DateBoxesPutTheCaretAtTheStart) {
    rt::Value r = ask("INPUTBOX",
                      {{}, rt::Value("Enter Current Date"), spec("D", 8), rt::Value::date(rt::ymd_to_day(2016, 4, 1))},
                      [](Dialog& d) {
                          auto& edit = dynamic_cast<gui::EDIT&>(d.control("CONTROL"));
                          EXPECT_EQ(edit.focus_select, 2);
                          EXPECT_EQ(edit.scroll_mode, 1);
                          d.click("PBOK");
                      });
    EXPECT_EQ(r.date_value(), rt::ymd_to_day(2016, 4, 1));
    ask("MODIFYBOX", {{}, rt::Value("Voucher"), spec("C", 7), rt::Value("A1")}, [](Dialog& d) {
        EXPECT_TRUE(d.control("CONTROL1").focus_when_up_arrow());
        d.click("PBOK");
    });
}
