// The text preview as the main window's release-notes and support commands
// open it: the file's text read-only under its caption, the toolbar of a
// read-only preview, Escape closing it, Email handing the file to the mail
// window, and an editable preview that saves only on Ok.
#include "reports/windows/preview.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <tuple>
#include <fstream>

#include "app/start.h"
#include "app/whatsnew.h"
#include "core/context.h"
#include "platform/gui/control.h"
#include "platform/gui/headless.h"
#include "platform/gui/model.h"
#include "platform/gui/rawport.h"
#include "platform/gui/robot.h"
#include "platform/gui/winconst.h"
#include "platform/os/files.h"
#include "platform/os/paths.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/settings.h"
#include "ui/boxes.h"
#include "util/context.h"
#include "util/testkit.h"

using gui::test::Dialog;
using gui::test::Match;
using rt::Value;

namespace {

namespace fs = std::filesystem;

// Drives text preview windows through the headless toolkit with a robot that finds windows,
// presses keys and answers boxes. The fixture moves into a temporary directory and builds the
// global constants and a shown main window. The tests then open previews by the main window's
// commands, or create PREVIEWWINDOW themselves and send CREATE before SHOW. Results are read back
// from the controls, the file on disk, the backend's record of raw printing, or HEARINGREPORT,
// which logs the commands it receives. Expected boxes and modal windows are announced to the robot
// before the click or key that raises them.
class Preview : public ::testing::Test {
protected:
    rt::SettingsScope settings_scope;
    testkit::TempDir program;
    std::unique_ptr<gui::test::Robot> robot;
    std::unique_ptr<ui::WindowBoxes> boxes;
    // Read when the fixture is constructed, so it holds the directory from before SetUp moves into
    // the temporary one.
    std::string home = fs::current_path().string();

    void SetUp() override {
        ASSERT_TRUE(os::change_dir(program.str()).ok());
        rt::register_library();
        app::register_start();
        // Held by pointer so that TearDown decides when the robot and the boxes go, instead of
        // leaving it to member destruction.
        robot = std::make_unique<gui::test::Robot>();
        boxes = std::make_unique<ui::WindowBoxes>();
        rt::settings().default_dir = program.win();
        GOSYSCONST = Value(rt::create("SYSCONSTCLASS"_sym, {Value("KN")}));
        GOKNCONST = Value(rt::create("KNCONSTCLASS"_sym));
        GOGLOBALCONST = Value(rt::create("GLOBALCONSTCLASS"_sym));
        // Comes after the three constants, and the tests pass this window as the owner argument of
        // the previews they create.
        GOMAINWINDOW = Value(rt::create("MAINWINDOW"_sym, {Value(rt::create("APP"_sym))}));
        rt::send(GOMAINWINDOW, "SHOW"_sym);
    }
    void TearDown() override {
        (void)os::change_dir(home);
        // The fixture's global references are dropped while the robot and the boxes still exist,
        // then those two go in the reverse of the order SetUp made them.
        for (Value* g : {&GOSYSCONST, &GOKNCONST, &GOGLOBALCONST, &GOMAINWINDOW}) *g = Value();
        boxes.reset();
        robot.reset();
    }
    // The toolbar's captions from left to right.
    static std::string toolbar(const Value& w) {
        // Pairs of x position and caption, so the plain sort below puts the buttons in screen
        // order whatever order the names are listed in.
        std::vector<std::pair<int, std::string>> buttons;
        for (const char* b : {"PREVIEWGRAPH", "PREVIEWPRINT", "PREVIEWEMAIL", "PREVIEWDESTROY", "EDITSAVE", "EDITQUIT"}) {
            Value c = rt::send(w, "TBTOOLBARCONTROL"_sym, {Value(rt::Symbol(b))});
            // A name the window has no button for is skipped, so the result lists just the buttons
            // present: a read-only preview without a graph gives "&Print,&Email,E&xit".
            if (auto* ctl = c.is_object() ? dynamic_cast<gui::CONTROL*>(c.object_value()) : nullptr)
                buttons.emplace_back(ctl->origin().x, rt::string_or_empty(rt::access(c, "CAPTION"_sym)));
        }
        std::sort(buttons.begin(), buttons.end());
        std::string out;
        for (const auto& b : buttons) out += (out.empty() ? "" : ",") + b.second;
        return out;
    }
    static std::string read(const std::string& path) {
        // Binary mode keeps "\r\n" as two characters for exact comparison. A file that can't be
        // opened reads as an empty string.
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(Preview, TheReleaseNotesShowReadOnlyAndEscapeClosesThem) {
    rt::send(GOMAINWINDOW, "CREATEWHATSNEW"_sym);
    const std::string notes = read(program.file("WhatsNew.txt"));
    // Stops here on an empty file; otherwise the text comparison below could pass with nothing
    // shown.
    ASSERT_FALSE(notes.empty());
    rt::send(GOMAINWINDOW, "WHATSNEW"_sym);
    Dialog p = robot->find(Match::cls("PREVIEWWINDOW").caption("What's New"));
    EXPECT_EQ(p.text("CTEXT"), notes);
    EXPECT_TRUE(rt::is_true(rt::access(Value(&p.control("CTEXT")), "READONLY"_sym)));
    EXPECT_EQ(p.focus_name(), "CTEXT");
    // The read-only toolbar, without a graph.
    Value w(&p.window());
    for (const char* b : {"PREVIEWPRINT", "PREVIEWEMAIL", "PREVIEWDESTROY"})
        EXPECT_TRUE(rt::is_true(rt::send(w, "TBTOOLBARISACTIVE"_sym, {Value(rt::Symbol(b))}))) << b;
    // The graph button must be inactive as well as absent from the captions, which are checked
    // separately on the next line.
    EXPECT_FALSE(rt::is_true(rt::send(w, "TBTOOLBARISACTIVE"_sym, {Value("PREVIEWGRAPH"_sym)})));
    EXPECT_EQ(toolbar(w), "&Print,&Email,E&xit");
    EXPECT_TRUE(rt::is_instance_of(p.control("CTEXT"), "RICHEDIT20"_sym));
    // Sized to the screen, at most 800 by 510; the text 20 narrower, 70 lower.
    const gui::Size size = p.window().size();
    EXPECT_EQ(size.width, 800);
    EXPECT_EQ(size.height, 510);
    EXPECT_EQ(p.control("CTEXT").size().width, 780);
    EXPECT_EQ(p.control("CTEXT").size().height, 440);
    // Alt+Escape does not close it; Escape does.
    p.key(gui::VK_ESCAPE, gui::test::kAlt);
    // Lets queued messages run before looking, so that a close still waiting in the queue would be
    // noticed.
    robot->run_until_idle();
    EXPECT_TRUE(p.is_open());
    p.key(gui::VK_ESCAPE);
    robot->run_until_idle();
    EXPECT_FALSE(p.is_open());
}

TEST_F(Preview, EmailHandsTheSupportFileToTheMailWindow) {
    // The temporary stream is destroyed at the end of this statement, so the file is written and
    // closed before SUPPORT opens it.
    std::ofstream(program.file("Support.txt"), std::ios::binary) << "Call us on 020 555 0100\r\n";
    rt::send(GOMAINWINDOW, "SUPPORT"_sym);
    Dialog p = robot->find(Match::cls("PREVIEWWINDOW").caption("Support Information"));
    EXPECT_EQ(p.text("CTEXT"), "Call us on 020 555 0100\r\n");
    std::string attachment, subject;
    // Registered before the click because the mail window is modal: the handler copies its fields
    // and then closes it, which lets the click return.
    robot->on_modal(Match::cls("EMAILWINDOW").caption("E-Mail - [Support Information]"), [&](Dialog& m) {
        attachment = m.text("MATTACHMENT");
        subject = m.text("MSUBJECT");
        m.click("DESTROY");
    });
    p.click("PREVIEWEMAIL");
    robot->run_until_idle();
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(robot->all_expectations_met()) << robot->unmet().front();
    EXPECT_EQ(subject, "Support Information");
    // Both paths are resolved first, so the test compares the file they lead to and not how each
    // one is spelled.
    EXPECT_EQ(os::resolve(attachment), os::resolve(program.win() + "Support.txt"));
    // Exit closes the preview.
    p.click("PREVIEWDESTROY");
    EXPECT_FALSE(p.is_open());
}

TEST_F(Preview, AMissingFileIsNotMailedAndAnEditedTextIsSavedOnlyOnOk) {
    rt::Ref<rt::Object> w = rt::create("PREVIEWWINDOW"_sym, {GOMAINWINDOW});
    const std::string missing = program.win() + "Gone.txt";
    // CREATE must succeed although the file does not exist; the text is then empty, and the error
    // box comes only when Email is pressed.
    EXPECT_TRUE(rt::is_true(rt::send(*w, "CREATE"_sym, {Value("Gone"), Value(missing)})));
    rt::send(*w, "SHOW"_sym);
    Dialog p = robot->driver(*dynamic_cast<gui::WINDOW*>(w.get()));
    EXPECT_EQ(p.text("CTEXT"), "");
    robot->answer_box(Match::cls("TBERRORBOX").text("Gone.txt file not found."), gui::test::Box::Ok);
    p.click("PREVIEWEMAIL");
    EXPECT_TRUE(robot->all_expectations_met());
    p.click("PREVIEWDESTROY");

    const std::string file = program.file("Notes.txt");
    std::ofstream(file, std::ios::binary) << "first";
    // The dropped run goes first and must leave "first" in the file; the second run then replaces
    // it.
    for (bool save : {false, true}) {
        rt::Ref<rt::Object> e = rt::create("PREVIEWWINDOW"_sym, {GOMAINWINDOW});
        // The third argument, the attached report, is left empty here, and the fourth makes the
        // text editable.
        rt::send(*e, "CREATE"_sym, {Value("Notes"), Value(program.win() + "Notes.txt"), Value(), Value(true)});
        rt::send(*e, "SHOW"_sym);
        Dialog d = robot->driver(*dynamic_cast<gui::WINDOW*>(e.get()));
        EXPECT_FALSE(rt::is_true(rt::access(Value(&d.control("CTEXT")), "READONLY"_sym)));
        d.set("CTEXT", save ? "saved" : "dropped");
        // Enter breaks the line in the text; it presses no button.
        d.focus("CTEXT");
        // Ctrl+End puts the caret behind the text just set, so Enter and the typed letters are
        // appended: "saved" becomes "saved\r\nOk".
        d.key(gui::VK_END, gui::test::kCtrl);
        d.key(gui::VK_RETURN);
        d.type("Ok");
        EXPECT_TRUE(d.is_open());
        EXPECT_EQ(d.text("CTEXT"), save ? "saved\r\nOk" : "dropped\r\nOk");
        d.click(save ? "EDITSAVE" : "EDITQUIT");
        EXPECT_FALSE(d.is_open());
        EXPECT_EQ(read(file), save ? "saved\r\nOk" : "first");
    }
}

// The object a report attaches: records the commands it hears and, at
// EDITSAVE, what the file holds.
class HEARINGREPORT : public rt::Object {
    RT_CLASS(HEARINGREPORT)
public:
    std::vector<std::string> heard;
    // The test fills in file before the window is created; at_save stays empty unless EDITSAVE is
    // heard.
    std::string file, at_save;
    Value hear(const char* what) {
        heard.push_back(what);
        // Compared as a std::string, so the characters count and not the address of the literal.
        // The file is read inside the call, which captures its content at the moment the report is
        // told.
        if (std::string(what) == "EDITSAVE") {
            std::ifstream in(file, std::ios::binary);
            at_save.assign(std::istreambuf_iterator<char>(in), {});
        }
        return Value(true);
    }
};
const rt::Class& HEARINGREPORT::static_class() {
    using H = HEARINGREPORT;
    using M = std::function<Value(H&, rt::Args)>;
    // A local static, so the class is built and registered on the first call and later calls
    // return the same one.
    static const rt::Class& c =
        rt::ClassDef<H>("HEARINGREPORT")
            .creatable()
            .method("PREVIEWPRINT", M([](H& h, rt::Args) { return h.hear("PREVIEWPRINT"); }))
            .method("PREVIEWGRAPH", M([](H& h, rt::Args) { return h.hear("PREVIEWGRAPH"); }))
            .method("PREVIEWDESTROY", M([](H& h, rt::Args) { return h.hear("PREVIEWDESTROY"); }))
            .method("EDITSAVE", M([](H& h, rt::Args) { return h.hear("EDITSAVE"); }))
            .method("EDITQUIT", M([](H& h, rt::Args) { return h.hear("EDITQUIT"); }))
            .build();
    return c;
}

TEST_F(Preview, TheAttachedReportHearsTheCommandsInOrder) {
    // Registers the class first, since the loop below creates the report by its name.
    HEARINGREPORT::static_class();
    const std::string file = program.file("Letters.txt");
    std::ofstream(file, std::ios::binary) << "Dear Sir";
    struct Case {
        bool editable;
        const char* action;  // a button, or "close" for the close box
        std::vector<std::string> heard;
        std::string file_after;
    };
    // For an editable preview the close box differs from the Exit button: the report hears
    // EDITQUIT and then PREVIEWDESTROY, where the button gives EDITQUIT alone. Only EDITSAVE may
    // change the file.
    const Case cases[] = {
        {false, "PREVIEWPRINT", {"PREVIEWPRINT"}, "Dear Sir"},
        {false, "PREVIEWGRAPH", {"PREVIEWGRAPH"}, "Dear Sir"},
        {false, "PREVIEWDESTROY", {"PREVIEWDESTROY"}, "Dear Sir"},
        {false, "close", {"PREVIEWDESTROY"}, "Dear Sir"},
        {true, "EDITSAVE", {"EDITSAVE"}, "Dear Madam"},
        {true, "EDITQUIT", {"EDITQUIT"}, "Dear Sir"},
        {true, "close", {"EDITQUIT", "PREVIEWDESTROY"}, "Dear Sir"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.action) + (c.editable ? " editable" : " read-only"));
        // Written again for each case, because the EDITSAVE case leaves "Dear Madam" behind and
        // the cases after it expect to start from "Dear Sir".
        std::ofstream(file, std::ios::binary) << "Dear Sir";
        rt::Ref<HEARINGREPORT> r = rt::ref_cast<HEARINGREPORT>(rt::create("HEARINGREPORT"_sym));
        r->file = file;
        rt::Ref<rt::Object> w = rt::create("PREVIEWWINDOW"_sym, {GOMAINWINDOW});
        rt::send(*w, "CREATE"_sym,
                 {Value("Letters"), Value(program.win() + "Letters.txt"), Value(r.get()), Value(c.editable), Value(true)});
        rt::send(*w, "SHOW"_sym);
        Dialog d = robot->driver(*dynamic_cast<gui::WINDOW*>(w.get()));
        // With a report attached and the last argument true, the read-only toolbar starts with
        // &Graph, which the release notes do not have.
        EXPECT_EQ(toolbar(Value(w.get())), c.editable ? "&Ok,E&xit" : "&Graph,&Print,&Email,E&xit");
        // The text is changed in all the editable cases, so finding "Dear Sir" after EDITQUIT or
        // the close box shows that the edit was dropped.
        if (c.editable) d.set("CTEXT", "Dear Madam");
        if (std::string(c.action) == "close")
            d.close();
        else
            d.click(c.action);
        robot->run_until_idle();
        EXPECT_EQ(r->heard, c.heard);
        EXPECT_EQ(read(file), c.file_after);
        // The edited text is in the file before the report hears of it.
        if (std::string(c.action) == "EDITSAVE") {
            EXPECT_EQ(r->at_save, "Dear Madam");
        }
        // Print and Graph leave the preview open; the other actions close it.
        const bool closes = std::string(c.action) != "PREVIEWPRINT" && std::string(c.action) != "PREVIEWGRAPH";
        EXPECT_EQ(d.is_open(), !closes);
        // Closes what Print and Graph left open, so no window carries over into the next case.
        if (d.is_open()) d.click("PREVIEWDESTROY");
    }
}

TEST_F(Preview, OnASmallScreenItKeepsToTheScreen) {
    // A reference into the backend, so assigning to it changes the screen size the window sees.
    // The cast relies on the robot running on the headless backend.
    auto& screen = static_cast<gui::HeadlessBackend&>(gui::model().backend()).screen;
    const gui::Size saved = screen;
    screen = {640, 480};
    rt::Ref<rt::Object> w = rt::create("PREVIEWWINDOW"_sym, {GOMAINWINDOW});
    rt::send(*w, "CREATE"_sym, {Value("Notes"), Value(program.win() + "Notes.txt")});
    // Put back right after CREATE and before the checks, so a failure can't leave the small screen
    // set. The sizes must therefore have been fixed during CREATE.
    screen = saved;
    auto* win = dynamic_cast<gui::WINDOW*>(w.get());
    EXPECT_EQ(win->size().width, 632);
    EXPECT_EQ(win->size().height, 384);
    // The same margins as on a large screen: 632 - 20 = 612 and 384 - 70 = 314.
    EXPECT_EQ(win->control("CTEXT"_sym)->size().width, 612);
    EXPECT_EQ(win->control("CTEXT"_sym)->size().height, 314);
    rt::send(*w, "DESTROY"_sym);
}

TEST_F(Preview, ThePortAndTheCalculator) {
    // Print without a report copies the file unchanged to the port.
    const std::string bytes = "\x1b@\r\nA01  Crocin 500\r\n\x0c";
    std::ofstream(program.file("Notes.txt"), std::ios::binary) << bytes;
    gui::clear_raw_ports();
    gui::set_raw_port("LPT2", "ACCOUNTS");
    auto& printed = static_cast<gui::HeadlessBackend&>(gui::model().backend()).raw_printed;
    printed.clear();
    rt::Ref<rt::Object> w = rt::create("PREVIEWWINDOW"_sym, {GOMAINWINDOW});
    rt::send(*w, "CREATE"_sym, {Value("Notes"), Value(program.win() + "Notes.txt")});
    // An empty setting gives port PRN with no queue; "  LPT2  " is trimmed to LPT2, which the
    // mapping above sends to the queue ACCOUNTS.
    for (auto [setting, port, queue] :
         {std::tuple{"", "PRN", ""}, std::tuple{"  LPT2  ", "LPT2", "ACCOUNTS"}}) {
        // Changed after the window was created, so PORTNAME has to follow the current setting and
        // not one remembered from CREATE.
        rt::assign(GOGLOBALCONST, "PRINTERPORT"_sym, Value(setting));
        EXPECT_EQ(rt::string_or_empty(rt::access(*w, "PORTNAME"_sym)), port);
        printed.clear();
        rt::send(*w, "PREVIEWPRINT"_sym);
        // An assertion, because the next two lines index the first entry.
        ASSERT_EQ(printed.size(), 1u) << port;
        EXPECT_EQ(printed[0].bytes, bytes);
        EXPECT_EQ(printed[0].to.name, queue);
    }
    gui::clear_raw_ports();
    rt::send(*w, "SHOW"_sym);
    Dialog d = robot->driver(*dynamic_cast<gui::WINDOW*>(w.get()));
    // No calculator on this machine's search path: said, not passed over.
    const char* path = std::getenv("PATH");
    // Copied into a string because the pointer from getenv may no longer be valid once setenv has
    // changed the variable.
    const std::string saved = path ? path : "";
    ::setenv("PATH", program.str().c_str(), 1);
    robot->answer_box(Match::cls("TBINFOBOX").text("No calculator is installed"), gui::test::Box::Ok);
    d.key(gui::VK_F1, gui::test::kAlt);
    // Runs while PATH still points at the temporary directory, so the search for a calculator
    // finds none.
    robot->run_until_idle();
    ::setenv("PATH", saved.c_str(), 1);
    EXPECT_TRUE(robot->all_expectations_met());
    d.click("PREVIEWDESTROY");
}

}  // namespace
