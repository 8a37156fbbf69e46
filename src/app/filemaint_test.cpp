// The main window's file-maintenance commands and its disk-format command:
// each maintenance command hands its letter to the runner and answers
// whether the run took place (not while another station has the company
// open, not when the table choice is left); the check window of one table
// opens over the main window; the format window lists the removable drives,
// refuses no letter and a drive without a disk, and never formats: it names
// the folder that stands for the drive.
#include <gtest/gtest.h>

#include "admin/corruption/windows/checkwindow.h"
#include "app/formatdisk.h"
#include "app/mainwindow.h"
#include "app/mainwindow_testkit.h"
#include "core/context.h"
#include "core/filesystem.h"
#include "core/globaltable.h"
#include "core/maintlock.h"
#include "core/testkit.h"
#include "platform/gui/model.h"
#include "platform/gui/robot.h"
#include "platform/gui/shell.h"
#include "platform/os/config.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "util/testkit.h"

using rt::Value;

namespace {

class FileMaintenance : public appkit::MainWindowCompany {
protected:
    testkit::TempDir floppy;
};

TEST_F(FileMaintenance, EveryRunnerCommandAnswersFalseWhileAnotherStationHasTheCompanyOpen) {
    GLOBALCLOSE();
    testkit::OtherStation other(company.file("GLOBAL.DBF"), false);
    ASSERT_TRUE(other.ready());
    ASSERT_TRUE(GLOBALOPEN());
    for (const char* name : {"CHECKDBFFORREPAIR", "CHECKDBFFORVARIFY", "DELETEBLANKRECORDS", "DELETECDXFILE"}) {
        SCOPED_TRACE(name);
        ui.shown.clear();
        EXPECT_FALSE(command(name));
        ASSERT_FALSE(ui.shown.empty());
        EXPECT_EQ(ui.shown.back().caption, "Sharing By Others");
    }
    ui.shown.clear();
    EXPECT_FALSE(command("CREATENTX", {Value(true), Value(false)}));
    EXPECT_EQ(ui.shown.back().text, "First Close program from all nodes");
    EXPECT_EQ(ui.count("select"), 0u);
    // Nothing was created.
    EXPECT_FALSE(company.exists("PRODUCT.DBF"));
    EXPECT_EQ(other.release(), 0);
}

// Another station runs a maintenance tool (a conversion at its company
// open): indexing and the repairs would rewrite the tables it works in, so
// each is refused with the tool named, before any table is offered or
// touched.
TEST_F(FileMaintenance, EveryRunnerCommandThatRewritesTablesWaitsForAToolOfAnotherStation) {
    testkit::StationHolding other([] { return (new core::MaintenanceLock("Data Conversion"))->held(); });
    ASSERT_TRUE(other.took());
    for (const char* name : {"CHECKDBFFORREPAIR", "CHECKDBFFORVARIFY", "DELETEBLANKRECORDS", "DELETECDXFILE"}) {
        SCOPED_TRACE(name);
        ui.shown.clear();
        EXPECT_FALSE(command(name));
        ASSERT_EQ(ui.shown.size(), 1u);
        EXPECT_EQ(ui.shown[0].kind, "warning");
        EXPECT_NE(ui.shown[0].text.find("Data maintenance (Data Conversion) is already running"), std::string::npos)
            << ui.shown[0].text;
    }
    ui.shown.clear();
    EXPECT_FALSE(command("CREATENTX", {Value(true), Value(false)}));
    EXPECT_EQ(ui.count("warning"), 1u);
    EXPECT_EQ(ui.count("select"), 0u);
    EXPECT_FALSE(company.exists("PRODUCT.DBF"));
    EXPECT_EQ(other.end(), 0);
}

TEST_F(FileMaintenance, TheChoiceOfTablesIsOfferedForRepairAndLeavingItRunsNothing) {
    struct Case {
        const char* name;
        const char* title;
        bool ticked;
    };
    const Case cases[] = {{"CHECKDBFFORREPAIR", "Select Files to Repair", false},
                          {"DELETEBLANKRECORDS", "Select Files to Repair", false},
                          {"DELETECDXFILE", "Select Files to Repair", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui.shown.clear();
        size_t offered = 0;
        bool all_unticked = true;
        ui.on_select = [&](const rt::Array& choices, const rt::Array& rows) {
            offered = choices.size();
            for (const Value& r : rows) all_unticked = all_unticked && !rt::is_true(r.array_value().get(2));
            return false;  // Exit
        };
        EXPECT_FALSE(command(c.name));
        ASSERT_FALSE(ui.shown.empty());
        EXPECT_EQ(ui.shown.front().caption, c.title);
        EXPECT_GT(offered, 100u);  // every table of both editions
        EXPECT_TRUE(all_unticked);
        EXPECT_TRUE(ui.progress_caption.empty());
    }
    // Offered with nothing ticked by default; confirmed with none ticked,
    // nothing runs.
    ui.on_select = [](const rt::Array&, const rt::Array&) { return true; };
    EXPECT_FALSE(command("CREATENTX"));
    EXPECT_EQ(ui.shown.back().caption, "Select Files to Index");
    EXPECT_TRUE(ui.progress_caption.empty());
}

TEST_F(FileMaintenance, TheCorruptionCheckOfOneTableOpensOverTheMainWindow) {
    const Value answer = rt::send(GOMAINWINDOW, "CORRUPTIONHANDLERUTILITY"_sym);
    EXPECT_EQ(answer.object_value(), GOMAINWINDOW.object_value());
    auto* main = dynamic_cast<gui::SHELLWINDOW*>(GOMAINWINDOW.object_value());
    ASSERT_TRUE(main);
    gui::WINDOW* shown = nullptr;
    for (gui::WINDOW* w : main->children_windows())
        if (rt::is_instance_of(*w, "CHECKCORRUPTIONWINDOW"_sym) && w->alive()) shown = w;
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->caption(), "Check Corruption");
    rt::send(*shown, "DESTROY"_sym);
}

TEST_F(FileMaintenance, TheFormatWindowChecksTheDiskAndFormatsNothing) {
    const std::optional<os::Drive> a = os::drive('A'), b = os::drive('B');
    os::set_drive('A', floppy.str(), os::DriveType::Removable);
    os::set_drive('B', "", os::DriveType::Removable);
    testkit::write_file(floppy.file("KEEP.TXT"), "a backup set");
    EXPECT_EQ(app::removable_drive_letters(), "A");
    auto open = [] {
        Value f(rt::create("FORMATREMOVABLE"_sym));
        rt::send(f, "SHOW"_sym, {GOMAINWINDOW});
        return f;
    };
    auto combo_value = [](const Value& f) {
        const Value combo = rt::send(rt::access(f, "OPARAMWIN"_sym), "GETCONTROL"_sym, {Value("DRIVEL"_sym)});
        return rt::alltrim(rt::string_or_empty(rt::access(combo, "VALUE"_sym)));
    };
    auto ok = [](const Value& f) { rt::send(rt::access(f, "OPARAMWIN"_sym), "PUSHOKBUTTON"_sym); };
    auto window_open = [](const Value& f) {
        auto* w = dynamic_cast<gui::WINDOW*>(rt::access(f, "OPARAMWIN"_sym).object_value());
        return w && w->alive() && w->visible();
    };

    // The one removable drive proposed; OK checks the disk (its test file
    // gone again) and names the folder; nothing on the disk is touched.
    Value f = open();
    EXPECT_EQ(rt::string_or_empty(rt::access(rt::access(f, "OPARAMWIN"_sym), "CAPTION"_sym)), "Format Disk");
    EXPECT_EQ(combo_value(f), "A");
    ok(f);
    ASSERT_FALSE(ui.shown.empty());
    EXPECT_EQ(ui.shown.back().caption, "Format Disk");
    EXPECT_EQ(ui.shown.back().text, app::format_notice('A'));
    EXPECT_NE(ui.shown.back().text.find(floppy.str()), std::string::npos);
    EXPECT_NE(ui.shown.back().text.find("has not been formatted"), std::string::npos);
    EXPECT_FALSE(window_open(f));
    EXPECT_TRUE(floppy.exists("KEEP.TXT"));
    EXPECT_FALSE(floppy.exists("CONTROL"));

    // No disk in the drive: the drive test's prompt, and given up the
    // window stays open.
    os::set_drive('A', floppy.file("NOT-MOUNTED"), os::DriveType::Removable);
    ui.shown.clear();
    f = open();
    ok(f);
    ASSERT_FALSE(ui.shown.empty());
    EXPECT_EQ(ui.shown.back().kind, "retry");
    EXPECT_EQ(ui.count("info"), 0u);
    EXPECT_TRUE(window_open(f));
    rt::send(rt::access(f, "OPARAMWIN"_sym), "DESTROY"_sym);

    // No removable drive at all: an empty list, and OK asks for a letter.
    os::set_drive('A', "", os::DriveType::Removable);
    EXPECT_EQ(app::removable_drive_letters(), "");
    ui.shown.clear();
    f = open();
    EXPECT_EQ(combo_value(f), "");
    ok(f);
    ASSERT_FALSE(ui.shown.empty());
    EXPECT_EQ(ui.shown.back().text, "Enter Drive Letter");
    EXPECT_TRUE(window_open(f));
    rt::send(rt::access(f, "OPARAMWIN"_sym), "DESTROY"_sym);

    for (const auto& [letter, d] : {std::pair{'A', a}, std::pair{'B', b}})
        os::set_drive(letter, d ? d->root : std::string(), d ? d->type : os::DriveType::Removable);
}

}  // namespace
