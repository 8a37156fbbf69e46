// The export window of the format list and the import window, driven by
// the robot on the headless window model: their rows, the checks of their
// OK, and an export and an import carried out through them.
#include "formats/windows/formatexchange.h"

#include <gtest/gtest.h>

#include "formats/exchange/exchange_testkit.h"
#include "formats/exchange/register.h"
#include "formats/windows/register.h"
#include "platform/dbf/messages.h"
#include "platform/gui/robot.h"
#include "platform/gui/window.h"
#include "platform/runtime/strfuncs.h"
#include "settings/format.names.h"

namespace formatexchange_test {

using namespace exchangetest;
using gui::test::Dialog;
using gui::test::Match;
using Texts = std::vector<std::string>;

// The format list as its export needs it: its folder, file name and
// window, and its server standing on a format's master row.
class EXCHANGEFORMATLIST : public rt::Object {
    RT_CLASS(EXCHANGEFORMATLIST)
public:
    // The export methods reach these fields by name, through the ivars that static_class()
    // registers, so a field they need has to be listed in both places.
    std::string MPATH;
    std::string MFILENAME;
    Value OPARAMWINDOW;
    Value OWNER;
    Value SERVER;
};

// Builds the class at the first call and returns the same reference afterwards, so the exchange
// methods are added to it once.
const rt::Class& EXCHANGEFORMATLIST::static_class() {
    using L = EXCHANGEFORMATLIST;
    static const rt::Class& c = [] {
        rt::ClassDef<L> d("EXCHANGEFORMATLIST");
        d.creatable()
            .ivar("MPATH", &L::MPATH)
            .ivar("MFILENAME", &L::MFILENAME)
            .ivar("OPARAMWINDOW", &L::OPARAMWINDOW)
            .ivar("OWNER", &L::OWNER)
            .ivar("SERVER", &L::SERVER);
        const rt::Class& built = d.build();
        formats_windows::add_list_exchange_methods(const_cast<rt::Class&>(built));
        // The lambda states no return type, so returning built itself would deduce a copy of the
        // class. The reference wrapper makes c refer to the class that was built.
        return std::cref(built);
    }();
    return c;
}

class ExchangeWindows : public ExchangeFixture {
protected:
    // The tests create their objects by symbol, so the classes are registered here, before a test
    // body runs.
    void SetUp() override {
        ExchangeFixture::SetUp();
        formats_windows::register_classes();
        EXCHANGEFORMATLIST::static_class();
    }
    gui::test::Robot robot;
};

TEST_F(ExchangeWindows, TheExportWindowOfTheList) {
    const int32_t id = new_format("RC", "RECEIPT BOOK");
    add_lines(id, "RC", {{"FirstLine", 1, "{||Lines:=1}"}, {"Lines", 1, "{||ROut(\"RECEIPT\")}"}});
    rt::Ref<rt::Object> list = rt::create("EXCHANGEFORMATLIST"_sym);
    auto server = format_table(names::FORMAT::Tag::FMT_MST());
    // The key is the format's number padded with zeros to three digits: id 7 is sought as "007".
    // The seek puts the table on the row the export takes as its format, so a miss ends the test
    // before anything is exported.
    ASSERT_TRUE(server->seek(Value(rt::padl(std::to_string(id), 3, '0')), false));
    rt::assign(*list, "SERVER"_sym, Value(server));

    rt::send(*list, "EXPORTFORMAT"_sym);
    Dialog w = robot.find(Match::cls("PARAMETERDATAWINDOW"));
    EXPECT_EQ(w.window().caption(), "Export Format");
    EXPECT_EQ(w.text("File Name (If want to Export as Text File)"), "File Name (If want to Export as Text File)");
    EXPECT_TRUE(w.has("MPATH"));
    EXPECT_TRUE(w.has("MFILENAME"));
    // No folder: the window stays.
    w.click("PUSHOKBUTTON");
    EXPECT_EQ(boxes(), (Texts{"error:Error:Please Specify Path"}));
    ASSERT_TRUE(w.is_open());
    w.set("MPATH", drive_form("OUT"));
    w.set("MFILENAME", "RCPT");
    w.click("PUSHOKBUTTON");
    EXPECT_FALSE(w.is_open());
    // The name was entered as RCPT and the file is RCPT.PRN. Each line is written with a line
    // break before and after its text, so the second line follows a blank one. The block names
    // FirstLine and Lines do not go into the file.
    EXPECT_EQ(testkit::read_file(dir.file("OUT/RCPT.PRN")), "\r\n{||Lines:=1}\r\n\r\n{||ROut(\"RECEIPT\")}\r\n");
    // The list keeps what was entered for the next export.
    EXPECT_EQ(rt::upper(rt::rtrim(rt::string_or_empty(rt::access(*list, "MPATH"_sym)))), rt::upper(drive_form("OUT")));
    // The first window is closed by now, so the search by class finds the new one.
    rt::send(*list, "EXPORTFORMAT"_sym);
    Dialog again = robot.find(Match::cls("PARAMETERDATAWINDOW"));
    EXPECT_EQ(rt::rtrim(again.text("MFILENAME")), "RCPT");
    again.click("PUSHEXITBUTTON");
    // The test opened this table and only lent it to the list as its SERVER, so the test closes
    // it.
    server->CLOSE();
}

// Each step mends the refusal before it: first no path, then no description, then a path to a file
// that is not there. Only with all three settled does OK import and close the window.
TEST_F(ExchangeWindows, TheImportWindowChecksThenImports) {
    const int32_t id = new_format("RC", "RECEIPT BOOK");
    testkit::write_file(dir.file("OLDRCPT.PRN"), "{||Lines:=1}\r\n{||ROut(\"FROM THE OLD FILE\")}\r\n");
    rt::Ref<rt::Object> target = rt::create("IMPORTFORMAT"_sym, {Value()});
    rt::send(*target, "SHOW"_sym);
    Dialog w = robot.find(Match::cls("PARAMETERDATAWINDOW"));
    EXPECT_EQ(w.window().caption(), "Import Format");
    for (const char* name : {"MFILENAME", "MFMTDESC", "MFORMATTYPE", "MDOSFORMAT", "MWINFORMAT"})
        EXPECT_TRUE(w.has(name)) << name;
    EXPECT_TRUE(rt::is_true(w.peek("MWINFORMAT")));

    // Clears the boxes shown so far, so the comparison sees what this one click brought up:
    // exactly one box, with the window still open.
    auto ok_refused = [&](const std::string& box) {
        ui.shown.clear();
        w.click("PUSHOKBUTTON");
        EXPECT_EQ(boxes(), Texts{box});
        EXPECT_TRUE(w.is_open());
    };
    ok_refused("error:Error:Please Specify Import Path");
    w.set("MFILENAME", drive_form("OLDRCPT.PRN"));
    ok_refused("error:Error:Please Specify Format Description");
    // The typed description searches in the format list that pops up;
    // Enter takes its row, the format's master row.
    w.set("MFMTDESC", "RECEIPT BOOK");
    w.type("\r");
    // The description has been taken from the list by now, so the refusal that follows can only
    // come from the file. It also shows that the picked description was accepted.
    w.set("MFILENAME", drive_form("NOSUCH.PRN"));
    ok_refused("error:Error:File not Exist");

    w.set("MFILENAME", drive_form("OLDRCPT.PRN"));
    ui.shown.clear();
    w.click("PUSHOKBUTTON");
    EXPECT_EQ(boxes(), (Texts{"info:Information:Completed"}));
    EXPECT_FALSE(w.is_open());
    // The old file holds bare lines without block names. The import files its first line under
    // FirstLine and the following one under Lines.
    EXPECT_EQ(stored(id), (std::vector<StoredLine>{{"FirstLine", 1, 1, "{||Lines:=1}"},
                                                   {"Lines", 1, 1, "{||ROut(\"FROM THE OLD FILE\")}"}}));
    // MWINFORMAT was already on when the window opened and the test never touches it, so "W" is
    // the default choice carried through.
    EXPECT_EQ(rt::string_or_empty(rt::access(*target, "MFORMATTYPE"_sym)), "W");
    // Neither the type nor the number was typed: both come from the row picked in the format list.
    EXPECT_EQ(rt::string_or_empty(rt::access(*target, "MFMTSR"_sym)), "RC");
    EXPECT_EQ(rt::access(*target, "MFMTID"_sym).as_int(), id);
}

// A main window with the formats' commands.
class FORMATCOMMANDSWINDOW : public rt::Object {
    RT_CLASS(FORMATCOMMANDSWINDOW)
};

// The commands come from two libraries, and each adds its own to the finished class. Both calls
// are needed for the test below, which sends commands by name.
const rt::Class& FORMATCOMMANDSWINDOW::static_class() {
    static const rt::Class& c = [] {
        const rt::Class& built = rt::ClassDef<FORMATCOMMANDSWINDOW>("FORMATCOMMANDSWINDOW").creatable().build();
        formats::exchange::add_main_window_commands(built);
        formats_windows::add_main_window_commands(built);
        return std::cref(built);
    }();
    return c;
}

TEST_F(ExchangeWindows, TheMainWindowsCommandsOpenTheImportAndStartTheTransfers) {
    FORMATCOMMANDSWINDOW::static_class();
    rt::Ref<rt::Object> main = rt::create("FORMATCOMMANDSWINDOW"_sym);
    // The command answers with the main window itself, and it returns while the import window is
    // still open, which is why the robot can look for that window afterwards.
    EXPECT_EQ(rt::send(*main, "IMPORTFORMAT"_sym).object_value(), main.get());
    Dialog w = robot.find(Match::cls("PARAMETERDATAWINDOW"));
    EXPECT_EQ(w.window().caption(), "Import Format");
    w.click("PUSHEXITBUTTON");
    EXPECT_FALSE(w.is_open());
    // A company without old print settings: the transfers add nothing.
    for (const char* command : {"TRANSFERFORMATDESC", "CTRANSFERFORMATDESC"}) {
        EXPECT_EQ(rt::send(*main, rt::Symbol(command)).object_value(), main.get()) << command;
        auto formats = format_table();
        // This test stores no format of its own, so one record would already mean that a transfer
        // had added something. The table is opened afresh after each command and closed before the
        // next.
        EXPECT_EQ(rt::send(*formats, dbf::msg::RECCOUNT()).number_value(), 0) << command;
        formats->CLOSE();
    }
}

}  // namespace formatexchange_test
