// The exchange dialog of CSV import format definitions: export mode writes
// the definitions chosen from the list; import mode lists a folder's ".csv"
// files and reads the chosen ones back, asking before it replaces a
// definition of a name the company has already.
#include "exchange/windows/expimpwin.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "admin/register.h"
#include "exchange/windows/register.h"
#include "platform/gui/robot.h"
#include "tables/testkit.h"

namespace {

using namespace tablestest;
using gui::test::Dialog;
using gui::test::Match;

// Two definitions with different separators, so that after an import the separator shows whose
// content a header holds.
class DefinitionExchange : public TablesFixture {
protected:
    const char* edition() const override { return "QX"; }
    std::unique_ptr<gui::test::Robot> robot;
    TempDir files;
    void SetUp() override {
        TablesFixture::SetUp();
        // The dialog is created by its class name, so the classes must be registered before run is
        // called.
        admin::register_classes();
        exchange_windows::register_classes();
        robot = std::make_unique<gui::test::Robot>();
        auto h = open("IMCSVHDR", Value(2));
        add(*h, {{"FNAME", Value("MRWL FORMAT")}, {"SEPARATOR", Value(",")}});
        add(*h, {{"FNAME", Value("SUPPLIER B")}, {"SEPARATOR", Value(";")}});
        h->CLOSE();
        auto d = open("IMCSVDTL", Value(2));
        add(*d, {{"FNAME", Value("MRWL FORMAT")}, {"LINEID", Value("H")}, {"MRWLFLD", Value("Invoice No")},
                 {"MAPVAL", Value(3L)}});
        add(*d, {{"FNAME", Value("SUPPLIER B")}, {"LINEID", Value("T")}, {"MRWLFLD", Value("Batch")},
                 {"MAPVAL", Value(9L)}});
        d->CLOSE();
    }
    void TearDown() override { robot.reset(); }
    // Each run brings its own script, registered before SHOW because it plays while the dialog is
    // up. The last check fails if the dialog never appeared.
    void run(std::vector<Value> args, std::function<void(Dialog&)> script) {
        robot->on_modal(Match::cls("EXPIMPWIN"), std::move(script));
        Value w(rt::create("EXPIMPWIN"_sym, rt::Args(args.data(), args.size())));
        rt::send(w, "SHOW"_sym);
        EXPECT_TRUE(robot->all_expectations_met());
    }
    // Gives the boxes shown since the last call as "kind caption: text" and clears them, so each
    // run is compared alone. The file list has no text and comes out as "select File List: ".
    std::vector<std::string> shown() {
        std::vector<std::string> b;
        for (const auto& s : ui.shown) b.push_back(s.kind + " " + s.caption + ": " + s.text);
        ui.shown.clear();
        return b;
    }
    std::vector<std::string> header_names() {
        auto t = open("IMCSVHDR", Value(true));
        std::vector<std::string> out;
        // The name loses its padding before the separator is joined on, as in "MRWL FORMAT|,".
        for (t->go_top(); !t->eof(); t->skip(1)) out.push_back(rt::rtrim(text(*t, "FNAME")) + "|" + text(*t, "SEPARATOR"));
        t->CLOSE();
        return out;
    }
};

// Three runs share one folder and one set of tables, and each needs what the one before it left:
// the exported file, then the definition imported from its copy.
TEST_F(DefinitionExchange, ExportTheChosenThenImportAskingBeforeAReplace) {
    // Export: the list offers both; the user leaves out the second.
    ui.on_select = [](const rt::Array& choices, const rt::Array& rows) {
        EXPECT_EQ(choices.size(), 2u);
        // Row 2, column 2 is the mark of SUPPLIER B. Changing it here reaches the dialog's own
        // rows, which is how a choice in the list gets back to the export.
        rows.get(2).array_value().at(2) = Value(false);
        return true;
    };
    std::vector<std::string> captions;
    run({GOMAINWINDOW, Value(true)}, [&](Dialog& d) {
        captions.push_back(d.window().caption());
        captions.push_back(d.text("SC_FILENAME"));
        d.set("MFILENAME", files.win());
        d.click("PBEXPORTIMPORTFILES");
        d.click("PBEXPORTIMPORT");
    });
    EXPECT_EQ(captions, (std::vector<std::string>{"Export Import Window", "Export File Path"}));
    EXPECT_EQ(shown(), (std::vector<std::string>{"select File List: "}));
    ASSERT_TRUE(std::filesystem::exists(files.file("MRWL FORMAT.CSV")));
    EXPECT_FALSE(std::filesystem::exists(files.file("SUPPLIER B.CSV")));
    // The copy has the content of MRWL FORMAT under a name the company lacks, so the import meets
    // one name already there and one new one.
    std::filesystem::copy_file(files.file("MRWL FORMAT.CSV"), files.file("NEW ONE.CSV"));
    std::FILE* f = std::fopen(files.file("NOTES.TXT").c_str(), "w");
    std::fclose(f);

    // Import without a mode: the folder asked for first; the ".csv" files
    // offered; the user keeps the definition already there.
    ui.on_select = [](const rt::Array& choices, const rt::Array&) {
        EXPECT_EQ(choices.size(), 2u);  // not NOTES.TXT
        return true;
    };
    ui.yes_no_answers = {false};
    run({GOMAINWINDOW}, [&](Dialog& d) {
        captions.push_back(d.text("SC_FILENAME"));
        // Pressed before a path is set, this must bring the message about the folder and no list;
        // the second press lists the files.
        d.click("PBEXPORTIMPORTFILES");
        d.set("MFILENAME", files.win());
        d.click("PBEXPORTIMPORTFILES");
        d.click("PBEXPORTIMPORT");
    });
    EXPECT_EQ(captions.back(), "Import File Path");
    const auto b = shown();
    // The four are the missing path, the list, the question and what was kept.
    ASSERT_EQ(b.size(), 4u);
    EXPECT_EQ(b[0], "info Error: Please Select Path Where Files are Located ");
    EXPECT_EQ(b[1], "select File List: ");
    EXPECT_EQ(b[2].rfind("yesno Import: The company has definitions of these names already:\r\nMRWL FORMAT", 0), 0u)
        << b[2];
    EXPECT_EQ(b[3], "info Import: Kept as they were, not imported:\r\nMRWL FORMAT");
    // NEW ONE was imported although the answer was No, since that only spares names already there.
    // Its comma comes from the copied file, and SUPPLIER B keeps its semicolon.
    EXPECT_EQ(header_names(), (std::vector<std::string>{"MRWL FORMAT|,", "NEW ONE|,", "SUPPLIER B|;"}));

    // Again, replacing: each name keeps one header.
    ui.yes_no_answers = {true};
    // An explicit false must import just as the missing mode did in the run before.
    run({GOMAINWINDOW, Value(false)}, [&](Dialog& d) {
        d.set("MFILENAME", files.win());
        d.click("PBEXPORTIMPORTFILES");
        d.click("PBEXPORTIMPORT");
    });
    const auto again = shown();
    // Only the list and the question: with Replace nothing is left out, so no closing message
    // comes. The question now names NEW ONE too, which the last run added.
    ASSERT_EQ(again.size(), 2u);
    EXPECT_NE(again[1].find("already:\r\nMRWL FORMAT\r\nNEW ONE\r\n"), std::string::npos) << again[1];
    EXPECT_EQ(header_names(), (std::vector<std::string>{"MRWL FORMAT|,", "NEW ONE|,", "SUPPLIER B|;"}));
}

}  // namespace
