// The text preview as the main window's release-notes and support commands
// open it: the file's text read-only under its caption, the toolbar of a
// read-only preview, Escape closing it, Email handing the file to the mail
// window, and an editable preview that saves only on Ok.
#include "reports/windows/preview.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/start.h"
#include "app/whatsnew.h"
#include "core/context.h"
#include "platform/gui/control.h"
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

class Preview : public ::testing::Test {
protected:
    rt::SettingsScope settings_scope;
    testkit::TempDir program;
    std::unique_ptr<gui::test::Robot> robot;
    std::unique_ptr<ui::WindowBoxes> boxes;
    std::string home = fs::current_path().string();

    void SetUp() override {
        ASSERT_TRUE(os::change_dir(program.str()).ok());
        rt::register_library();
        app::register_start();
        robot = std::make_unique<gui::test::Robot>();
        boxes = std::make_unique<ui::WindowBoxes>();
        rt::settings().default_dir = program.win();
        GOSYSCONST = Value(rt::create("SYSCONSTCLASS"_sym, {Value("KN")}));
        GOKNCONST = Value(rt::create("KNCONSTCLASS"_sym));
        GOGLOBALCONST = Value(rt::create("GLOBALCONSTCLASS"_sym));
        GOMAINWINDOW = Value(rt::create("MAINWINDOW"_sym, {Value(rt::create("APP"_sym))}));
        rt::send(GOMAINWINDOW, "SHOW"_sym);
    }
    void TearDown() override {
        (void)os::change_dir(home);
        for (Value* g : {&GOSYSCONST, &GOKNCONST, &GOGLOBALCONST, &GOMAINWINDOW}) *g = Value();
        boxes.reset();
        robot.reset();
    }
    static std::string read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(Preview, TheReleaseNotesShowReadOnlyAndEscapeClosesThem) {
    rt::send(GOMAINWINDOW, "CREATEWHATSNEW"_sym);
    const std::string notes = read(program.file("WhatsNew.txt"));
    ASSERT_FALSE(notes.empty());
    rt::send(GOMAINWINDOW, "WHATSNEW"_sym);
    Dialog p = robot->find(Match::cls("PREVIEWWINDOW").caption("What's New"));
    EXPECT_EQ(p.text("MTEXT"), notes);
    EXPECT_TRUE(rt::is_true(rt::access(Value(&p.control("MTEXT")), "READONLY"_sym)));
    EXPECT_EQ(p.focus_name(), "MTEXT");
    // The read-only toolbar, without a graph.
    Value w(&p.window());
    for (const char* b : {"PBPRINT", "PBEMAIL", "PBEXIT"})
        EXPECT_TRUE(rt::is_true(rt::send(w, "TBTOOLBARISACTIVE"_sym, {Value(rt::Symbol(b))}))) << b;
    EXPECT_FALSE(rt::is_true(rt::send(w, "TBTOOLBARISACTIVE"_sym, {Value("PBGRAPH"_sym)})));
    // Sized to the screen, at most 800 by 510; the text 20 narrower, 70 lower.
    const gui::Size size = p.window().size();
    EXPECT_EQ(size.width, 800);
    EXPECT_EQ(size.height, 510);
    EXPECT_EQ(p.control("MTEXT").size().width, 780);
    EXPECT_EQ(p.control("MTEXT").size().height, 440);
    // Alt+Escape does not close it; Escape does.
    p.key(gui::VK_ESCAPE, gui::test::kAlt);
    robot->run_until_idle();
    EXPECT_TRUE(p.is_open());
    p.key(gui::VK_ESCAPE);
    robot->run_until_idle();
    EXPECT_FALSE(p.is_open());
}

TEST_F(Preview, EmailHandsTheSupportFileToTheMailWindow) {
    std::ofstream(program.file("Support.txt"), std::ios::binary) << "Call us on 020 555 0100\r\n";
    rt::send(GOMAINWINDOW, "SUPPORT"_sym);
    Dialog p = robot->find(Match::cls("PREVIEWWINDOW").caption("Support Information"));
    EXPECT_EQ(p.text("MTEXT"), "Call us on 020 555 0100\r\n");
    std::string attachment, subject;
    robot->on_modal(Match::cls("EMAILWINDOW").caption("E-Mail - [Support Information]"), [&](Dialog& m) {
        attachment = m.text("MATTACHMENT");
        subject = m.text("MSUBJECT");
        m.click("DESTROY");
    });
    p.click("PBEMAIL");
    robot->run_until_idle();
    EXPECT_TRUE(robot->all_expectations_met()) << robot->unmet().front();
    EXPECT_EQ(subject, "Support Information");
    EXPECT_EQ(os::resolve(attachment), os::resolve(program.win() + "Support.txt"));
    // Exit closes the preview.
    p.click("PBEXIT");
    EXPECT_FALSE(p.is_open());
}

TEST_F(Preview, AMissingFileIsNotMailedAndAnEditedTextIsSavedOnlyOnOk) {
    rt::Ref<rt::Object> w = rt::create("PREVIEWWINDOW"_sym, {GOMAINWINDOW});
    const std::string missing = program.win() + "Gone.txt";
    EXPECT_TRUE(rt::is_true(rt::send(*w, "CREATE"_sym, {Value("Gone"), Value(missing)})));
    rt::send(*w, "SHOW"_sym);
    Dialog p = robot->driver(*dynamic_cast<gui::WINDOW*>(w.get()));
    EXPECT_EQ(p.text("MTEXT"), "");
    robot->answer_box(Match::cls("TBERRORBOX").text("Gone.txt file not found."), gui::test::Box::Ok);
    p.click("PBEMAIL");
    EXPECT_TRUE(robot->all_expectations_met());
    p.click("PBEXIT");

    const std::string file = program.file("Notes.txt");
    std::ofstream(file, std::ios::binary) << "first";
    for (bool save : {false, true}) {
        rt::Ref<rt::Object> e = rt::create("PREVIEWWINDOW"_sym, {GOMAINWINDOW});
        rt::send(*e, "CREATE"_sym, {Value("Notes"), Value(program.win() + "Notes.txt"), Value(), Value(true)});
        rt::send(*e, "SHOW"_sym);
        Dialog d = robot->driver(*dynamic_cast<gui::WINDOW*>(e.get()));
        EXPECT_FALSE(rt::is_true(rt::access(Value(&d.control("MTEXT")), "READONLY"_sym)));
        d.set("MTEXT", save ? "saved" : "dropped");
        d.click(save ? "PBOK" : "PBEXIT");
        EXPECT_FALSE(d.is_open());
        EXPECT_EQ(read(file), save ? "saved" : "first");
    }
}

}  // namespace
