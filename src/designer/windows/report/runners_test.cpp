// A report definition run by the browse runner (to its result grid and to
// a text file) and by the grid runner (run, cleared, run again), compared
// with the rows worked out by hand; a run whose script fails leaves no
// half output behind.
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "core/tabledecl.h"
#include "designer/register.h"
#include "designer/report/repbrowse_testkit.h"
#include "designer/report/tables.h"
#include "designer/windows/register.h"
#include "designer/windows/report/gridrep.h"
#include "designer/windows/report/repbrowseface.h"
#include "platform/gui/control.h"
#include "platform/gui/headless.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/rawport.h"
#include "platform/gui/robot.h"
#include "platform/gui/window.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/error.h"
#include "platform/runtime/strfuncs.h"
#include "platform/runtime/transform.h"
#include "tables/testkit.h"
#include "ui/register.h"

using gui::test::Dialog;
using gui::test::Match;
using rt::Value;

// The main window as the runner commands see it: the called object kept.
class RUNMAINWINDOW : public rt::Object {
    RT_CLASS(RUNMAINWINDOW)
public:
    Value CALLCLASS;
};
const rt::Class& RUNMAINWINDOW::static_class() {
    static const rt::Class& c =
        rt::ClassDef<RUNMAINWINDOW>("RUNMAINWINDOW").creatable().ivar("CALLCLASS", &RUNMAINWINDOW::CALLCLASS).build();
    return c;
}

namespace runners_test {

using tablestest::Row;

class Runners : public reporttest::BrowseDefinitionFixture {
protected:
    const rt::Class& main_window() override {
        designer_windows::register_classes();
        designer_windows::add_browse_commands(RUNMAINWINDOW::static_class());
        designer_windows::add_grid_commands(RUNMAINWINDOW::static_class());
        return RUNMAINWINDOW::static_class();
    }

    template <class T>
    T* called() {
        Value v = rt::access(GOMAINWINDOW, "CALLCLASS"_sym);
        return v.is_object() ? dynamic_cast<T*>(v.object_value()) : nullptr;
    }
    static std::string caption(const Dialog& d, const char* name) { return d.control(name).caption(); }
};

TEST_F(Runners, BrowseRunnerFillsItsGridWithTheRowsWorkedOutByHand) {
    rt::send(GOMAINWINDOW, "REP_PRINTBROWSE"_sym, {Value("SALE2"), Value("KN")});
    Dialog d = robot->find(Match::cls("PARAMETERDATAWINDOW"));
    EXPECT_EQ(d.window().caption(), "Party Bills");
    d.set("NMINAMT", "100");
    d.click("ZZONSCREEN");
    d.click("PUSHREPOKBUTTON");
    EXPECT_TRUE(errors.empty()) << errors.front().text();
    EXPECT_TRUE(ui.shown.empty()) << ui.shown.front().text;
    auto* r = called<REP_PRINTBROWSE>();
    ASSERT_NE(r, nullptr);

    // One row of text cells per pass; the counting column's cell stays empty.
    std::vector<std::string> rows;
    for (const Value& row : r->COLARRAY) {
        std::string s;
        for (const Value& c : row.array_value()) s += rt::string_or_empty(c);
        rows.push_back(s);
        EXPECT_EQ(row.array_value().size(), 4u);
        EXPECT_EQ(rt::string_or_empty(row.array_value().get(4)), "");
    }
    EXPECT_EQ(rows, browse_rows());
    EXPECT_EQ(r->ROWCOUNT, 5);
    // The column not printed was still evaluated, once a row.
    EXPECT_EQ(rt::string_or_empty(var(r->IVARARRAY, "CNOTE")), "Seen  4");

    // The grid's columns: the hidden one left out.
    EXPECT_TRUE(r->MYCOMP.empty());
    std::vector<std::string> names;
    for (const Value& s : r->ASTRU) names.push_back(rt::string_or_empty(s.array_value().get(1)));
    EXPECT_EQ(names, (std::vector<std::string>{"PTNAME", "BLNO", "Amount"}));
    ASSERT_EQ(r->ACOL.size(), 3u);
    EXPECT_EQ(rt::string_or_empty(r->ACOL.get(2).array_value().get(1)), "Bill Number");

    // The result window lists the rows by the first column.
    ASSERT_TRUE(r->OPARAMWINDOW.is_object());
    Dialog grid = robot->driver(*dynamic_cast<gui::WINDOW*>(r->OPARAMWINDOW.object_value()));
    EXPECT_EQ(grid.window().caption(), "Party Bills");
    EXPECT_TRUE(grid.has("MBROWSER"));
    EXPECT_TRUE(grid.has("PBPRINT"));
    Value server = r->OARRSERVER;
    std::vector<std::string> listed;
    for (rt::send(server, "GOTOP"_sym); !rt::is_true(rt::access(server, "EOF"_sym)); rt::send(server, "SKIP"_sym))
        listed.push_back(rt::alltrim(rt::string_or_empty(rt::send(server, "FIELDGET"_sym, {Value("PTNAME")}))) + "/" +
                         rt::alltrim(rt::string_or_empty(rt::send(server, "FIELDGET"_sym, {Value("BLNO")}))));
    ASSERT_EQ(listed.size(), 4u);
    EXPECT_EQ(listed[0], "A B AGENCIES/9");
    EXPECT_EQ(listed[1], "CASH/1");

    // Exit empties the rows and closes the tables and the notes.
    rt::Array tables = r->OMASTTBL;
    grid.click("PBEXIT");
    EXPECT_TRUE(r->COLARRAY.empty());
    for (const Value& t : tables) EXPECT_FALSE(dynamic_cast<DBFSERVER*>(t.object_value())->used());
    EXPECT_FALSE(dynamic_cast<DBFSERVER*>(r->NOTETBL.object_value())->used());
}

TEST_F(Runners, BrowseRunnerPrintsOneLinePerRowToAFile) {
    rt::send(GOMAINWINDOW, "REP_PRINTBROWSE"_sym, {Value("SALE2"), Value("KN")});
    Dialog d = robot->find(Match::cls("PARAMETERDATAWINDOW"));
    d.set("NMINAMT", "100");
    d.click("ZZONFILE");
    robot->answer_save_file(dir.win() + "BROWSE.TXT");
    d.click("PUSHREPOKBUTTON");
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "Completed....\r\nThe report was written to " + dir.win() + "BROWSE.TXT.");
    const std::string out = read("BROWSE.TXT");
    std::string lines;
    for (const std::string& l : browse_rows()) lines += "\r\n" + l;
    EXPECT_NE(out.find(lines), std::string::npos) << out;
    // The heading: the number caption split over two lines, the hidden
    // column left out, the lines as wide as the printed columns.
    EXPECT_NE(out.find("\r\nParty Name   Bill - Amount     \r\n" + std::string(13, ' ') + "Number " +
                       std::string(11, ' ') + "\r\n"),
              std::string::npos);
    // The parameter window is back for another run.
    EXPECT_TRUE(d.is_open());
    auto* r = called<REP_PRINTBROWSE>();
    ASSERT_NE(r, nullptr);
    rt::send(*r, "DESTROY"_sym, {r->PARAMWINDOW()});
}

TEST_F(Runners, GridRunnerRunsClearsAndRunsAgain) {
    rt::send(GOMAINWINDOW, "GRIDREP_PRINT"_sym, {Value("SALE2")});
    auto* r = called<GRIDREP_PRINT>();
    ASSERT_NE(r, nullptr);
    Dialog d = robot->find(Match::cls("PARAMETERDATAWINDOW"));
    EXPECT_EQ(d.window().caption(), "Party Bills");
    for (const char* c : {"NMINAMT", "PBSHOWDETAILS", "MBROWSER", "PBPRINT", "PBEXIT"}) EXPECT_TRUE(d.has(c)) << c;
    EXPECT_EQ(r->ASTRU.size(), 4u);

    auto raw_rows = [&] {
        std::vector<std::string> out;
        for (const Value& row : r->COLARRAY) {
            const rt::Array a = row.array_value();
            EXPECT_TRUE(a.get(4).is_nil());  // the column not printed
            out.push_back(rt::rtrim(rt::string_or_empty(a.get(1))) + "|" + rt::str(a.get(2)) + "|" +
                          rt::str(a.get(3), 10, 2));
        }
        return out;
    };
    d.set("NMINAMT", "300");
    d.click("PBSHOWDETAILS");
    EXPECT_TRUE(ui.shown.empty()) << ui.shown.front().text;
    EXPECT_EQ(raw_rows(), (std::vector<std::string>{"CASH|     1|    500.00", "SHAH  MEDICALS|    12|   1250.50",
                                                    "A B AGENCIES|     9|    310.75"}));
    EXPECT_EQ(caption(d, "PBSHOWDETAILS"), "Done");
    EXPECT_EQ(r->COLCOUNT, 4);

    // Done empties the grid and the parameters.
    d.click("PBSHOWDETAILS");
    EXPECT_TRUE(r->COLARRAY.empty());
    EXPECT_EQ(r->COLCOUNT, 1);
    EXPECT_EQ(caption(d, "PBSHOWDETAILS"), "Show Details");

    // Run again with the cleared minimum: every bill of a party.
    d.click("PBSHOWDETAILS");
    EXPECT_EQ(raw_rows().size(), 6u);
    EXPECT_EQ(rt::string_or_empty(var(r->IVARARRAY, "CNOTE")), "Seen  6");

    // Exit discards the rows and closes the window and the tables.
    rt::Array tables = r->OMASTTBL;
    d.click("PBEXIT");
    EXPECT_TRUE(r->COLARRAY.empty());
    EXPECT_FALSE(d.is_open());
    for (const Value& t : tables) EXPECT_FALSE(dynamic_cast<DBFSERVER*>(t.object_value())->used());
}

TEST_F(Runners, AGridRunThatBreaksOffKeepsNoneOfItsRows) {
    // The fourth row's amount script divides by a text.
    store("C", 4, "IF oTBR:nSeen == 3\r\noTBR:nSeen := 1 / 'x'\r\nENDIF\r\noTBR:RPTBILL:Fieldget('BLAMT')");
    rt::send(GOMAINWINDOW, "GRIDREP_PRINT"_sym, {Value("SALE2"), Value("KN")});
    auto* r = called<GRIDREP_PRINT>();
    ASSERT_NE(r, nullptr);
    Dialog d = robot->find(Match::cls("PARAMETERDATAWINDOW"));
    int seen = 0;
    {
        rt::ErrorHandlerScope quitting{[&](rt::Error&) -> Value {
            ++seen;
            throw rt::Break{Value()};
        }};
        d.click("PBSHOWDETAILS");
    }
    EXPECT_EQ(seen, 1);
    EXPECT_TRUE(r->COLARRAY.empty());
    EXPECT_EQ(r->COLCOUNT, 1);
    EXPECT_EQ(caption(d, "PBSHOWDETAILS"), "Show Details");
    rt::send(*r, "PBEXIT"_sym);
}

TEST_F(Runners, AnUndeclaredFileOrParameterShowsNoGridWindow) {
    const std::pair<const char*, const char*> cases[] = {
        {"RPTPARTY, nMinAmt, nSeen, cNote", "RPTBILL"},
        {"RPTPARTY, RPTBILL, nSeen, cNote", "NMINAMT"},
    };
    for (const auto& [variables, missing] : cases) {
        SCOPED_TRACE(missing);
        ui.shown.clear();
        store("V", 0, variables);
        rt::send(GOMAINWINDOW, "GRIDREP_PRINT"_sym, {Value("SALE2"), Value("KN")});
        ASSERT_EQ(ui.shown.size(), 1u);
        EXPECT_EQ(ui.shown[0].text, std::string(missing) + " : Variable Not Declared\r\nDeclare Variable Before Use");
        auto* r = called<GRIDREP_PRINT>();
        ASSERT_NE(r, nullptr);
        EXPECT_FALSE(r->OPARAMWINDOW.is_object());
        for (gui::WINDOW* w : gui::model().top_windows()) EXPECT_NE(w->class_name().name(), "PARAMETERDATAWINDOW");
        rt::send(*r, "DESTROY"_sym);
    }
}

}  // namespace runners_test
