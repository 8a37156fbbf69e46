// The grid runner's "Print": the rows that "Show Details" put in the grid
// printed through the grid's print to a file, under the report's name.
#include <filesystem>
#include <fstream>
#include <memory>

#include "designer/report/tables.h"
#include "designer/windows/register.h"
#include "designer/windows/report/gridrep.h"
#include "platform/gui/headless.h"
#include "platform/gui/model.h"
#include "platform/gui/robot.h"
#include "platform/gui/window.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "tables/testkit.h"
#include "ui/register.h"

using gui::test::Match;
using rt::Value;

namespace gridrepprint_test {

// The one definition built here, client KN's LIST1, lists the REPMAST table itself, so the three
// REPMAST rows added in SetUp are the data of the run, and the first of them is also the
// definition being run. The count of three that the test expects of COLARRAY comes from these
// rows.
class GridRepPrint : public tablestest::TablesFixture {
protected:
    std::unique_ptr<gui::test::Robot> robot;

    void SetUp() override {
        TablesFixture::SetUp();
        ui::register_classes();
        designer_windows::register_classes();
        robot = std::make_unique<gui::test::Robot>();
        set_global("MACHINEID"_sym, Value(""));
        for (const char* t : {"REPMAST", "REPDTL", "REPFILES", "REPPARAM", "REPNOTE"}) check(t);
        // The report lists the company's own report definitions.
        auto mast = open("REPMAST");
        // "Report  List" goes in first, and its code LIST1 also sorts first, yet the test expects
        // it second, after PARTY BILLS. A grid left in the order of adding or of codes would
        // therefore fail. The two blanks inside the name are data and must come through unchanged.
        for (const auto& [client, rep, name] : std::vector<std::tuple<const char*, const char*, const char*>>{
                 {"KN", "LIST1", "Report  List"}, {"", "SALE1", "PARTY BILLS"}, {"AB", "STK1", "STOCK STATEMENT"}})
            tablestest::add(*mast, {{"REPCODE", Value(rep)}, {"REPCLCODE", Value(client)}, {"REPNAME", Value(name)}});
        mast->CLOSE();
        auto files = open("REPFILES");
        tablestest::add(*files, {{"REPCODE", Value("LIST1")},
                                 {"REPCLCODE", Value("KN")},
                                 {"FILENAME", Value("REPMAST")},
                                 {"INDEXORDER", Value("Rep_CD")},
                                 {"ISLOOP", Value(true)},
                                 {"LOOPLEVEL", Value(1)}});
        files->CLOSE();
        auto cols = open("REPDTL");
        // WIDTH is what the expected lines are padded to: "Report  List" has 12 characters, so 18
        // blanks fill the column before the single blank that ends it. Change the width and the
        // test's padr calls must change too.
        tablestest::add(*cols, {{"REPCODE", Value("LIST1")},
                                {"REPCLCODE", Value("KN")},
                                {"COLUMNNO", Value(1)},
                                {"TYPE", Value("F")},
                                {"FIELDNAME", Value("REPMAST->REPNAME")},
                                {"CAPTION", Value("Report Name")},
                                {"FIELDTYPE", Value("C")},
                                {"WIDTH", Value(30)},
                                {"CDBLOCK", Value("{||oTBR:REPMAST:Fieldget('REPNAME')}")},
                                {"PRINT", Value("{||.t.}")}});
        cols->CLOSE();
        auto n = rt::ref_cast<REPNOTE>(open("REPNOTE"));
        n->lib_setorder(Value("Rep_No"));
        // Together the notes walk REPMAST: P goes to the first row, L is the condition for another
        // pass and S moves on. Without the Skip the condition would stay true for ever.
        n->store("LIST1", "KN", "V", 0, "REPMAST");
        n->store("LIST1", "KN", "P", 0, "oTBR:REPMAST:GoTop()");
        n->store("LIST1", "KN", "L", 1, "!oTBR:REPMAST:Eof");
        n->store("LIST1", "KN", "S", 1, "oTBR:REPMAST:Skip(1)");
        n->CLOSE();
    }
    void TearDown() override {
        robot.reset();
        TablesFixture::TearDown();
    }
};

TEST_F(GridRepPrint, TheGridsRowsArePrintedUnderTheReportsName) {
    auto r = rt::ref_cast<GRIDREP_PRINT>(rt::create("GRIDREP_PRINT"_sym, {Value(), Value(false), Value(false)}));
    // The owner is left NIL, so this run needs no main window.
    rt::send(*r, "SHOW"_sym, {Value(), Value(), Value("LIST1"), Value("KN")});
    ASSERT_TRUE(r->OPARAMWINDOW.is_object());
    rt::send(*r, "PBSHOWDETAILS"_sym);
    ASSERT_EQ(r->COLARRAY.size(), 3u);
    // The modal window's handler and the file answer are both set before PBPRINT is sent, because
    // that send does not return until the window has been dealt with.
    robot->on_modal(Match::cls("PARAMETERWINDOW"), [&](gui::test::Dialog& d) {
        EXPECT_EQ(d.window().caption(), "Report  List");
        d.click("ZZONFILE");
        rt::send(d.window(), "PUSHOKBUTTON"_sym);
    });
    robot->answer_save_file(dir.win() + "LIST.PRN");
    rt::send(*r, "PBPRINT"_sym);
    EXPECT_TRUE(robot->all_expectations_met());
    // Opened as binary so that each "\r\n" is read as written; text mode on Windows would turn it
    // into "\n" and the searches below would find nothing.
    std::ifstream in(dir.file("LIST.PRN"), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // One line a row, in the grid's order (by its first column), under
    // the column's caption.
    const std::string rows = "\r\n" + rt::padr("PARTY BILLS", 30) + " \r\n" + rt::padr("Report  List", 30) + " \r\n" +
                             rt::padr("STOCK STATEMENT", 30) + " \r\n";
    // The three rows are sought as one string, so their order and the absence of anything between
    // them are checked along with their text.
    EXPECT_NE(text.find(rows), std::string::npos) << text;
    EXPECT_NE(text.find("\r\nReport Name"), std::string::npos) << text;
    // Printing leaves the grid's rows as they were.
    EXPECT_EQ(r->COLARRAY.size(), 3u);
    rt::send(*r, "PBEXIT"_sym);
}

}  // namespace gridrepprint_test
