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
#include "designer/report/repbrowse.h"
#include "designer/report/runcommands.h"
#include "designer/report/runner_testkit.h"
#include "designer/report/tables.h"
#include "designer/windows/register.h"
#include "designer/windows/report/gridrep.h"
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

class Runners : public reporttest::PartyBillFixture {
protected:
    const rt::Class& main_window() override {
        designer_windows::register_classes();
        designer::add_runner_commands(RUNMAINWINDOW::static_class());
        designer_windows::add_grid_commands(RUNMAINWINDOW::static_class());
        return RUNMAINWINDOW::static_class();
    }

    void SetUp() override {
        PartyBillFixture::SetUp();
        write_definition();
    }

    void column(int no, const char* type, const char* field, const char* caption, const char* ftype, int width, int dec,
                const char* print) {
        auto cols = open("REPDTL");
        Row r{{"REPCODE", Value("SALE2")}, {"REPCLCODE", Value("KN")},  {"COLUMNNO", Value(no)},
              {"TYPE", Value(type)},       {"CAPTION", Value(caption)}, {"FIELDTYPE", Value(ftype)},
              {"WIDTH", Value(width)},     {"DECIMALS", Value(dec)},    {"PRINT", Value(print)}};
        if (*field) {
            const std::string f(field);
            r.push_back({"FIELDNAME", Value(f)});
            const std::string file = f.substr(0, f.find("->")), name = f.substr(f.find("->") + 2);
            r.push_back({"CDBLOCK", Value("{||oTBR:" + file + ":Fieldget('" + name + "')}")});
        }
        tablestest::add(*cols, r);
        cols->CLOSE();
    }
    void store(const char* block, int level, const std::string& text) {
        auto n = rt::ref_cast<REPNOTE>(open("REPNOTE"));
        n->lib_setorder(Value("Rep_No"));
        n->store("SALE2", "KN", block, level, text);
        n->CLOSE();
    }
    // KN / SALE2: parties (level 1) and their bills of a minimum amount
    // (level 2); a name cut to its column, a number column whose caption is
    // split over two lines, an amount by script and a counting column that
    // is not printed.
    void write_definition() {
        auto mast = open("REPMAST");
        tablestest::add(*mast, {{"REPCODE", Value("SALE2")},
                                {"REPCLCODE", Value("KN")},
                                {"REPNAME", Value("Party Bills")},
                                {"FONTNAME", Value("N")}});
        mast->CLOSE();
        auto files = open("REPFILES");
        tablestest::add(*files, {{"REPCODE", Value("SALE2")},
                                 {"REPCLCODE", Value("KN")},
                                 {"FILENAME", Value("RPTPARTY")},
                                 {"INDEXORDER", Value("PT_CD")},
                                 {"ISLOOP", Value(true)},
                                 {"LOOPLEVEL", Value(1)}});
        tablestest::add(*files, {{"REPCODE", Value("SALE2")},
                                 {"REPCLCODE", Value("KN")},
                                 {"FILENAME", Value("RPTBILL")},
                                 {"INDEXORDER", Value("BL_PT")},
                                 {"ISLOOP", Value(true)},
                                 {"LOOPLEVEL", Value(2)}});
        files->CLOSE();
        column(1, "F", "RPTPARTY->PTNAME", "Party Name", "C", 12, 0, "{||.t.}");
        column(2, "F", "RPTBILL->BLNO", "Bill Number", "N", 6, 0, "{||.t.}");
        column(4, "C", "", "Amount", "N", 10, 2, "{||.t.}");
        column(6, "C", "", "Seen Count", "N", 5, 0, "{||.f.}");
        auto params = open("REPPARAM");
        tablestest::add(*params, {{"REPCODE", Value("SALE2")},
                                  {"REPCLCODE", Value("KN")},
                                  {"ROW", Value(1.0)},
                                  {"COLUMN", Value(2.0)},
                                  {"CAPTION", Value("Minimum Amount")},
                                  {"CAPWIDTH", Value(16)},
                                  {"VARNAME", Value("nMinAmt")},
                                  {"VARTYPE", Value("TBSingleLineEdit")},
                                  {"WIDTH", Value(10)},
                                  {"FIELDSPC", Value("NUMERIC10_2")}});
        params->CLOSE();
        store("V", 0, "RPTPARTY, RPTBILL, nMinAmt, nSeen, cNote");
        store("P", 0, "oTBR:nSeen := 0\r\noTBR:RPTPARTY:GoTop()");
        store("E", 0, "oTBR:cNote := 'Seen' + Str(oTBR:nSeen, 3)");
        store("L", 1, "!oTBR:RPTPARTY:Eof");
        store("R", 1, "oTBR:RPTBILL:Seek(oTBR:RPTPARTY:Fieldget('PTCODE'))");
        store("S", 1, "oTBR:RPTPARTY:Skip(1)");
        store("L", 2, "!oTBR:RPTBILL:Eof .and. oTBR:RPTBILL:Fieldget('BLPTCODE') == oTBR:RPTPARTY:Fieldget('PTCODE')");
        store("R", 2, "oTBR:RPTBILL:Fieldget('BLAMT') >= oTBR:nMinAmt");
        store("S", 2, "oTBR:RPTBILL:Skip(1)");
        store("C", 4, "oTBR:RPTBILL:Fieldget('BLAMT')");
        store("C", 6, "oTBR:nSeen := oTBR:nSeen + 1");
    }
    std::string read(const std::string& name) {
        std::ostringstream s;
        s << std::ifstream(dir.file(name), std::ios::binary).rdbuf();
        return s.str();
    }
    template <class T>
    T* called() {
        Value v = rt::access(GOMAINWINDOW, "CALLCLASS"_sym);
        return v.is_object() ? dynamic_cast<T*>(v.object_value()) : nullptr;
    }
    static std::string caption(const Dialog& d, const char* name) { return d.control(name).caption(); }
    static Value var(const rt::Array& vars, const char* name) {
        for (const Value& v : vars)
            if (v.array_value().get(1).symbol_value() == rt::Symbol(name)) return v.array_value().get(2);
        return Value("undeclared");
    }
    // The bills of 100.00 and more, parties in code order (the blank code
    // first); the Z9 bill has no party and is never read.
    static std::vector<std::string> browse_rows() {
        auto row = [](const char* name, const char* no, const char* amount) {
            return rt::padr(name, 12) + rt::padl(no, 6) + rt::padl(amount, 10);
        };
        return {row("CASH", "1", "500.00"), row("SHAH  MEDICA", "12", "1250.50"), row("SHAH  MEDICA", "20", "100.00"),
                row("A B AGENCIES", "9", "310.75")};
    }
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
    EXPECT_EQ(ui.shown[0].text, "Completed....");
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

TEST_F(Runners, ABrowseRunWhoseScriptFailsLeavesNoOutput) {
    store("E", 0, "oTBR:cNote := 'Seen' + Str(oTBR:nSeen, 3)\r\noTBR:nSeen := 1 / 'x'");
    std::vector<std::string> seen;
    rt::ErrorHandlerScope quitting{[&](rt::Error& e) -> Value {
        seen.push_back(e.description);
        throw rt::Break{Value()};
    }};
    for (const char* target : {"ZZONFILE", "ZZONSCREEN"}) {
        rt::send(GOMAINWINDOW, "REP_PRINTBROWSE"_sym, {Value("SALE2"), Value("KN")});
        Dialog d = robot->find(Match::cls("PARAMETERDATAWINDOW"));
        d.click(target);
        if (std::string(target) == "ZZONFILE") robot->answer_save_file(dir.win() + "BROWSE.TXT");
        d.click("PUSHREPOKBUTTON");
        auto* r = called<REP_PRINTBROWSE>();
        ASSERT_NE(r, nullptr);
        EXPECT_TRUE(r->COLARRAY.empty()) << target;
        EXPECT_FALSE(r->OPARAMWINDOW.is_object()) << target;
        rt::send(*r, "DESTROY"_sym, {r->PARAMWINDOW()});
    }
    EXPECT_EQ(seen.size(), 2u);
    for (const auto& e : std::filesystem::directory_iterator(dir.str())) {
        const std::string n = rt::upper(e.path().filename().string());
        EXPECT_EQ(n.find("BROWSE"), std::string::npos) << n;
        EXPECT_NE(n.rfind("REPTMP", 0), 0u) << n;
    }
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

namespace runners_test {

TEST_F(Runners, ARowWiderThanSeventyNineIsPrintedCompressed) {
    // The printed columns' widths: each takes its width and one blank.
    struct Case {
        int name, number, amount;
        bool compressed;
    };
    for (const Case& c : {Case{30, 30, 16, false}, Case{30, 30, 17, true}}) {
        SCOPED_TRACE(c.amount);
        auto cols = open("REPDTL");
        for (cols->go_top(); !cols->eof(); cols->skip(1)) {
            const int no = static_cast<int>(cols->get("COLUMNNO"_sym).number_value());
            cols->RECLOCK(Value());
            cols->put("WIDTH"_sym, Value(no == 1 ? c.name : no == 2 ? c.number : no == 4 ? c.amount : 5));
            cols->COMMITANDUNLOCK();
        }
        cols->CLOSE();
        rt::send(GOMAINWINDOW, "REP_PRINTBROWSE"_sym, {Value("SALE2"), Value("KN")});
        auto* r = called<REP_PRINTBROWSE>();
        ASSERT_NE(r, nullptr);
        Dialog d = robot->driver(*dynamic_cast<gui::WINDOW*>(r->PARAMWINDOW().object_value()));
        d.set("NMINAMT", "1000");
        d.click("ZZONFILE");
        robot->answer_save_file(dir.win() + "WIDE.TXT");
        d.click("PUSHREPOKBUTTON");
        const std::string on = rt::string_or_empty(rt::access(r->FONT, "COMPRESS"_sym));
        const std::string off = rt::string_or_empty(rt::access(r->FONT, "COMP_OFF"_sym));
        ASSERT_FALSE(on.empty());
        EXPECT_EQ(r->MYCOMP, c.compressed ? on : "");
        EXPECT_EQ(r->MYCOMPOFF, c.compressed ? off : "");
        // The one bill of 1000.00 and more, its line between the codes.
        const std::string line = rt::padr("SHAH  MEDICALS", static_cast<size_t>(c.name)) +
                                 rt::padl("12", static_cast<size_t>(c.number)) +
                                 rt::padl("1250.50", static_cast<size_t>(c.amount));
        const std::string out = read("WIDE.TXT");
        EXPECT_NE(out.find("\r\n" + (c.compressed ? on : "") + line + (c.compressed ? off : "")), std::string::npos)
            << out;
        rt::send(*r, "DESTROY"_sym, {r->PARAMWINDOW()});
        std::filesystem::remove(dir.file("WIDE.TXT"));
    }
}

}  // namespace runners_test
