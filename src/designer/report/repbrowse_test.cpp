// A report definition run by the browse report from a request, without a
// window: to a text file (one line a row under the columns' captions), to
// the result grid it asks for (the rows of the printed columns, listed by
// the first), a run whose script fails leaving no output, a reading that
// broke off refusing the run, and rows wider than 79 printed compressed.
#include "designer/report/repbrowse.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "designer/report/repbrowse_testkit.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/error.h"
#include "platform/runtime/stored.h"
#include "platform/runtime/strfuncs.h"

using rt::Value;

// The main window the reports are made with.
class REPBROWSEMAIN : public rt::Object {
    RT_CLASS(REPBROWSEMAIN)
};
const rt::Class& REPBROWSEMAIN::static_class() {
    static const rt::Class& c = rt::ClassDef<REPBROWSEMAIN>("REPBROWSEMAIN").creatable().build();
    return c;
}

namespace repbrowse_test {

// The result grid the run asks for, kept as asked.
std::optional<designer::BrowseGrid> asked_grid;
Value keep_grid(const designer::BrowseGrid& g) {
    asked_grid = g;
    return Value();
}

class BrowseReport : public reporttest::BrowseDefinitionFixture {
protected:
    const rt::Class& main_window() override { return REPBROWSEMAIN::static_class(); }

    void SetUp() override {
        BrowseDefinitionFixture::SetUp();
        asked_grid.reset();
        designer::set_browse_grid_window(&keep_grid);
    }
    void TearDown() override {
        designer::set_browse_grid_window(nullptr);
        asked_grid.reset();
        BrowseDefinitionFixture::TearDown();
    }

    // The report of KN / SALE2 asked with these values of its variables.
    rt::Ref<REP_BROWSEREPORT> report(std::vector<std::pair<std::string, Value>> values) {
        auto r = rt::ref_cast<REP_BROWSEREPORT>(
            rt::create("REP_BROWSEREPORT"_sym, {GOMAINWINDOW, Value(false), Value(false)}));
        r->take({.report = "SALE2", .client = "KN", .values = std::move(values)});
        return r;
    }
    // Nothing of a run is left in the folder: neither the file asked for
    // nor a spool file.
    void expect_no_output(const char* file) {
        for (const auto& e : std::filesystem::directory_iterator(dir.str())) {
            const std::string n = rt::upper(e.path().filename().string());
            EXPECT_EQ(n.find(file), std::string::npos) << n;
            EXPECT_NE(n.rfind("REPTMP", 0), 0u) << n;
        }
    }
};

TEST_F(BrowseReport, ARequestRunToAFilePrintsOneLinePerRow) {
    auto r = report({{"nMinAmt", Value(100.0)}});
    ASSERT_TRUE(r->run_to(3, "BROWSE.TXT"));
    EXPECT_TRUE(errors.empty()) << errors.front().text();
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
              std::string::npos)
        << out;
    // One row of text cells a pass; the counting column's cell stays empty,
    // but the column was still evaluated, once a row.
    ASSERT_EQ(r->COLARRAY.size(), 4u);
    for (const Value& row : r->COLARRAY) {
        EXPECT_EQ(row.array_value().size(), 4u);
        EXPECT_EQ(rt::string_or_empty(row.array_value().get(4)), "");
    }
    EXPECT_EQ(r->ROWCOUNT, 5);
    EXPECT_EQ(rt::string_or_empty(var(r->IVARARRAY, "CNOTE")), "Seen  4");
    EXPECT_FALSE(asked_grid);
    rt::send(*r, "DESTROY"_sym, {Value()});
}

TEST_F(BrowseReport, ToTheScreenTheRowsGoToTheResultGridItAsksFor) {
    auto r = report({{"nMinAmt", Value(100.0)}});
    ASSERT_TRUE(r->run_to(1));
    EXPECT_TRUE(errors.empty()) << errors.front().text();
    EXPECT_TRUE(ui.shown.empty()) << ui.shown.front().text;
    ASSERT_TRUE(asked_grid);
    EXPECT_EQ(asked_grid->caption, "Party Bills");
    EXPECT_EQ(asked_grid->owner.object_value(), GOMAINWINDOW.object_value());
    // The grid's columns: the hidden one left out.
    std::vector<std::string> captions;
    for (const Value& c : asked_grid->columns) captions.push_back(rt::string_or_empty(c.array_value().get(1)));
    EXPECT_EQ(captions, (std::vector<std::string>{"Party Name", "Bill Number", "Amount"}));
    EXPECT_TRUE(r->MYCOMP.empty());
    // The server holds the printed columns' cells, listed by the first column.
    Value server = asked_grid->server;
    std::vector<std::string> listed;
    for (rt::send(server, "GOTOP"_sym); !rt::is_true(rt::access(server, "EOF"_sym)); rt::send(server, "SKIP"_sym))
        listed.push_back(rt::alltrim(rt::string_or_empty(rt::send(server, "FIELDGET"_sym, {Value("PTNAME")}))) + "/" +
                         rt::alltrim(rt::string_or_empty(rt::send(server, "FIELDGET"_sym, {Value("BLNO")}))) + "/" +
                         rt::alltrim(rt::string_or_empty(rt::send(server, "FIELDGET"_sym, {Value("Amount")}))));
    EXPECT_EQ(listed, (std::vector<std::string>{"A B AGENCIES/9/310.75", "CASH/1/500.00", "SHAH  MEDICA/12/1250.50",
                                                "SHAH  MEDICA/20/100.00"}));
    // No spool file of the screen is left.
    expect_no_output("BROWSE");

    // Exit empties the rows; the window going closes the tables and the notes.
    rt::Array tables = r->OMASTTBL;
    asked_grid->exit();
    EXPECT_TRUE(r->COLARRAY.empty());
    asked_grid->destroyed(Value());
    for (const Value& t : tables) EXPECT_FALSE(dynamic_cast<DBFSERVER*>(t.object_value())->used());
    EXPECT_FALSE(dynamic_cast<DBFSERVER*>(r->NOTETBL.object_value())->used());
}

TEST_F(BrowseReport, AColumnHiddenBetweenOthersLeavesEachGridColumnItsOwnCells) {
    auto cols = open("REPDTL");
    for (cols->go_top(); !cols->eof(); cols->skip(1)) {
        if (cols->get("COLUMNNO"_sym).number_value() != 2) continue;
        cols->RECLOCK(Value());
        cols->put("PRINT"_sym, Value("{||.f.}"));
        cols->COMMITANDUNLOCK();
    }
    cols->CLOSE();
    auto r = report({{"nMinAmt", Value(300.0)}});
    ASSERT_TRUE(r->run_to(1));
    ASSERT_TRUE(asked_grid);
    ASSERT_EQ(asked_grid->columns.size(), 2u);
    Value server = asked_grid->server;
    std::vector<std::string> listed;
    for (rt::send(server, "GOTOP"_sym); !rt::is_true(rt::access(server, "EOF"_sym)); rt::send(server, "SKIP"_sym))
        listed.push_back(rt::alltrim(rt::string_or_empty(rt::send(server, "FIELDGET"_sym, {Value("PTNAME")}))) + "/" +
                         rt::alltrim(rt::string_or_empty(rt::send(server, "FIELDGET"_sym, {Value("Amount")}))));
    EXPECT_EQ(listed, (std::vector<std::string>{"A B AGENCIES/310.75", "CASH/500.00", "SHAH  MEDICA/1250.50"}));
    asked_grid->destroyed(Value());
}

TEST_F(BrowseReport, ARunWhoseScriptFailsLeavesNoOutput) {
    store("E", 0, "oTBR:cNote := 'Seen' + Str(oTBR:nSeen, 3)\r\noTBR:nSeen := 1 / 'x'");
    std::vector<std::string> seen;
    rt::ErrorHandlerScope quitting{[&](rt::Error& e) -> Value {
        seen.push_back(e.description);
        throw rt::Break{Value()};
    }};
    for (int target : {3, 1}) {
        SCOPED_TRACE(target);
        auto r = report({});
        EXPECT_FALSE(r->run_to(target, "BROWSE.TXT"));
        EXPECT_TRUE(r->COLARRAY.empty());
        EXPECT_FALSE(r->OPARAMWINDOW.is_object());
        rt::send(*r, "DESTROY"_sym, {Value()});
    }
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_FALSE(asked_grid);
    EXPECT_TRUE(ui.shown.empty()) << ui.shown.front().text;
    expect_no_output("BROWSE");
}

TEST_F(BrowseReport, AReadingThatBrokeOffRunsNothing) {
    store("V", 0, "RPTPARTY, nMinAmt, nSeen, cNote");
    auto r = report({{"nMinAmt", Value(100.0)}});
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "RPTBILL : Variable Not Declared\r\nDeclare Variable Before Use");
    EXPECT_FALSE(r->run_to(3, "BROWSE.TXT"));
    EXPECT_FALSE(r->run_to(1));
    EXPECT_TRUE(r->COLARRAY.empty());
    EXPECT_FALSE(asked_grid);
    expect_no_output("BROWSE");
    rt::send(*r, "DESTROY"_sym, {Value()});
}

// A request whose names were read from a definition (changed at another
// station since its window opened) gives nothing when one of them names the
// runner's own state or a method, or is no name: refused with the name and
// the definition, the report as it was, and its next run as before.
TEST_F(BrowseReport, ARequestNamingTheRunnersOwnMembersGivesNothing) {
    auto r = report({{"nMinAmt", Value(100.0)}});
    ui.shown.clear();
    const std::string output = r->OUTPUTFILE;
    for (const char* name : {"MREPCODE", "OUTPUTFILE", "COLARRAY", "Run", "n Min", "&(c)"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(
            r->take({.report = "SALE2", .client = "KN", .values = {{"nMinAmt", Value(5.0)}, {name, Value("X")}}}));
        ASSERT_EQ(ui.shown.size(), 1u);
        EXPECT_EQ(ui.shown[0].text, std::string("The variable name \"") + name +
                                        "\" is not allowed in report definition SALE2 of client KN");
        ui.shown.clear();
        EXPECT_EQ(r->MREPCODE, "SALE2");
        EXPECT_EQ(r->OUTPUTFILE, output);
        EXPECT_TRUE(r->COLARRAY.empty());
        EXPECT_EQ(var(r->IVARARRAY, "NMINAMT").number_value(), 100.0);
    }
    ASSERT_TRUE(r->run_to(3, "BROWSE.TXT"));
    EXPECT_EQ(r->COLARRAY.size(), 4u);
    rt::send(*r, "DESTROY"_sym, {Value()});
}

TEST_F(BrowseReport, AnotherDefinitionTakenStartsAfresh) {
    auto r = report({{"nMinAmt", Value(100.0)}});
    const rt::Array tables = r->OMASTTBL;
    ASSERT_EQ(tables.size(), 2u);
    ASSERT_EQ(r->LOOPARRAY.size(), 2u);
    // A definition of no rows: the first one's tables are closed, its
    // variables, files and loops gone.
    r->take({.report = "SALE3", .client = "KN", .values = {}});
    for (const Value& t : tables) EXPECT_FALSE(dynamic_cast<DBFSERVER*>(t.object_value())->used());
    EXPECT_TRUE(r->OMASTTBL.empty());
    EXPECT_TRUE(r->LOOPARRAY.empty());
    EXPECT_TRUE(r->IVARARRAY.empty());
    EXPECT_TRUE(r->DTLARRAY.empty());
    EXPECT_TRUE(r->REPONAME.empty());
    rt::send(*r, "DESTROY"_sym, {Value()});
}

TEST_F(BrowseReport, ARowWiderThanSeventyNineIsPrintedCompressed) {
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
        auto r = report({{"nMinAmt", Value(1000.0)}});
        ASSERT_TRUE(r->run_to(3, "WIDE.TXT"));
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
        rt::send(*r, "DESTROY"_sym, {Value()});
        std::filesystem::remove(dir.file("WIDE.TXT"));
    }
}

// What the definition keeps in its declared variables is the runner's for
// its life; what its runs add there stays within one budget, in one run
// and over many: a note that adds a text of 4 MB each pass of an endless
// loop, or each run, holds at most its bound and the one text it was
// making, and then stops naming the definition; one that only replaces
// what it keeps runs as often as it is run.
TEST_F(BrowseReport, WhatTheDeclaredVariablesKeepStaysWithinOneBudgetOverItsRuns) {
    constexpr size_t kBound = size_t(64) << 20;
    constexpr size_t kText = 4000000;
    rt::StoredBoundsScope bounds({.memory = kBound, .time = std::chrono::milliseconds(8000)});
    // How many texts the declared variable holds, one inside the other.
    auto held = [](REP_BROWSEREPORT& r) {
        size_t n = 0;
        for (Value v = var(r.IVARARRAY, "CNOTE"); v.is_array(); v = v.array_value().get(2)) ++n;
        return n;
    };
    auto stopped = [this] {
        return std::any_of(errors.begin(), errors.end(), [](const rt::Error& e) {
            return e.gencode == rt::EG_MEM &&
                   e.description.find("report definition SALE2 of client KN was stopped: it needs more than 64 MB") !=
                       std::string::npos;
        });
    };
    const char* const pre = "oTBR:nSeen := 0\r\noTBR:RPTPARTY:GoTop()\r\n";
    store("V", 0, "RPTPARTY, RPTBILL, nMinAmt, nSeen, cNote, nA");
    store("E", 0, "oTBR:nSeen := oTBR:nSeen");
    {
        SCOPED_TRACE("one run");
        store("P", 0,
              std::string(pre) + "oTBR:nA := 0\r\nDO WHILE .T.\r\noTBR:nA := oTBR:nA + 1, "
                                 "oTBR:cNote := {Replicate('x', 4000000), oTBR:cNote}\r\nENDDO");
        auto r = report({{"nMinAmt", Value(100.0)}});
        r->run_to(3, "BROWSE.TXT");
        EXPECT_TRUE(stopped());
        EXPECT_LE(var(r->IVARARRAY, "NA").number_value(), double(kBound / kText + 1));
        EXPECT_LE(held(*r), kBound / kText);
        rt::send(*r, "DESTROY"_sym, {Value()});
    }
    {
        SCOPED_TRACE("many runs");
        store("P", 0, std::string(pre) + "oTBR:cNote := {Replicate('x', 4000000), oTBR:cNote}");
        auto r = report({{"nMinAmt", Value(100.0)}});
        for (size_t run = 0; run < 2 * kBound / kText; ++run) {
            errors.clear();
            r->run_to(3, "BROWSE.TXT");
            EXPECT_LE(held(*r), kBound / kText) << run;
        }
        // The last runs met the bound; the runs before filled it.
        EXPECT_TRUE(stopped());
        EXPECT_EQ(held(*r), kBound / kText);
        rt::send(*r, "DESTROY"_sym, {Value()});
    }
    {
        SCOPED_TRACE("replaced each run");
        store("P", 0, std::string(pre) + "oTBR:cNote := {Replicate('x', 4000000)}");
        auto r = report({{"nMinAmt", Value(100.0)}});
        for (size_t run = 0; run < 2 * kBound / kText; ++run) {
            errors.clear();
            EXPECT_TRUE(r->run_to(3, "BROWSE.TXT")) << run;
            EXPECT_TRUE(errors.empty()) << errors.front().text();
            EXPECT_EQ(held(*r), 1u);
        }
        rt::send(*r, "DESTROY"_sym, {Value()});
    }
}

}  // namespace repbrowse_test
