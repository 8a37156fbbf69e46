// A report definition written to its tables and printed from a request:
// the run to DOS text compared with the lines worked out by hand; a run
// that breaks leaves no file; an undeclared name ends the run with its
// message; a chosen list of parties filters them; of the runner's members
// a request fills the date range alone.
#include "designer/report/repprint.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "core/tabledecl.h"
#include "designer/register.h"
#include "designer/report/repprint_testkit.h"
#include "designer/report/tables.h"
#include "platform/gui/headless.h"
#include "platform/gui/model.h"
#include "platform/gui/rawport.h"
#include "platform/gui/robot.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "reports/kit.h"
#include "tables/testkit.h"
#include "ui/register.h"

using rt::Value;

// The main window the reports are made with.
class REPREPORTMAIN : public rt::Object {
    RT_CLASS(REPREPORTMAIN)
};
const rt::Class& REPREPORTMAIN::static_class() {
    static const rt::Class& c = rt::ClassDef<REPREPORTMAIN>("REPREPORTMAIN").creatable().build();
    return c;
}

namespace repprint_test {

using tablestest::Row;

class RepReport : public reporttest::SaleDefinitionFixture {
protected:
    const rt::Class& main_window() override { return REPREPORTMAIN::static_class(); }

    // The report of KN / SALE1 asked with these values of its variables.
    rt::Ref<REP_REPORT> sale_report(std::vector<std::pair<std::string, Value>> values) {
        auto r = rt::ref_cast<REP_REPORT>(rt::create("REP_REPORT"_sym, {GOMAINWINDOW, Value(false), Value(false)}));
        r->take({.report = "SALE1", .client = "KN", .values = std::move(values)});
        return r;
    }
    // Runs it to a file with the minimum amount given.
    rt::Ref<REP_REPORT> sale_run_to_file(const std::string& file, double minimum) {
        auto r = sale_report({{"nMinAmt", Value(minimum)}});
        reports::run_to(*r, 3, file);
        return r;
    }
};

TEST_F(RepReport, ADefinitionPrintsTheLinesWorkedOutByHand) {
    write_definition(pre_report(), variables());
    auto r = sale_run_to_file("BILLS.TXT", 100);
    EXPECT_TRUE(errors.empty()) << errors.front().text();
    EXPECT_TRUE(ui.shown.empty()) << ui.shown.front().text;

    // The variable note declares each name once, in its order.
    std::vector<std::string> names;
    for (const Value& v : r->IVARARRAY) names.push_back(v.array_value().get(1).symbol_value().name());
    EXPECT_EQ(names, (std::vector<std::string>{"RPTPARTY", "RPTBILL", "NMINAMT", "NCOUNT", "CTITLE", "NLOOPS"}));

    // Parties in code order (the blank code first), each with its bills of
    // 100.00 and more in bill order; the two bills of Z9, a party not in the
    // party table, are never read: the bill loop seeks each party's bills.
    auto row = [](const char* name, const char* no, const char* amount) {
        return rt::padr(name, 20) + rt::padl(no, 6) + rt::padl(amount, 10);
    };
    const std::string rule(79, '\xc4');
    const std::vector<std::string> expected{
        rule,
        "Party" + std::string(15, ' ') + rt::padl("Bill", 6) + rt::padl("Bill", 10),
        "Name" + std::string(16, ' ') + rt::padl("No.", 6) + rt::padl("Amount", 10),
        rule,
        row("CASH", "1", "500.00"),
        row("SHAH  MEDICALS", "12", "1250.50"),
        row("SHAH  MEDICALS", "20", "100.00"),
        row("A B AGENCIES", "9", "310.75"),
        rule,
        std::string(26, ' ') + rt::padl("2161.25", 10),
        rule,
        "Bills of 100.00 and more / 6 bills read, 2 passes",
        rule,
    };
    const std::string out = read("BILLS.TXT");
    std::vector<std::string> lines;
    for (size_t pos = 0, at; (at = out.find("\r\n", pos)) != std::string::npos || pos < out.size();
         pos = at == std::string::npos ? out.size() : at + 2)
        lines.push_back(out.substr(pos, at == std::string::npos ? std::string::npos : at - pos));
    ASSERT_GT(lines.size(), 6u + expected.size());
    EXPECT_NE(lines[4].find("Party Bills"), std::string::npos);
    EXPECT_EQ(lines[4].rfind("Page No.1", 0), 0u);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 6, lines.begin() + 6 + static_cast<long>(expected.size())),
              expected);
    // Nothing printed after the end-report block but the page's end.
    for (size_t i = 6 + expected.size(); i < lines.size(); ++i) EXPECT_EQ(rt::alltrim(lines[i]), "") << i;

    // Closing the report closes the tables of its files and its notes.
    rt::Array tables = r->OMASTTBL;
    rt::send(*r, "DESTROY"_sym, {Value()});
    for (const Value& t : tables) EXPECT_FALSE(dynamic_cast<DBFSERVER*>(t.object_value())->used());
    EXPECT_FALSE(dynamic_cast<DBFSERVER*>(r->NOTETBL.object_value())->used());
}

TEST_F(RepReport, AFailingRunLeavesNoFile) {
    // The third line of the pre-report block divides by a text.
    write_definition("oTBR:nCount := 0\r\noTBR:cTitle := 'x'\r\noTBR:nLoops := 1 / 'x'", variables());
    std::vector<std::pair<std::string, int>> seen;
    {
        // The program's handler tells the error and quits the run.
        rt::ErrorHandlerScope quitting{[&](rt::Error& e) -> Value {
            seen.emplace_back(e.description, rt::proc_line(0));
            throw rt::Break{Value()};
        }};
        sale_run_to_file("BILLS.TXT", 0);
    }
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].first, " oTBR:nLoops := 1 / 'x' ");
    EXPECT_EQ(seen[0].second, 3);
    EXPECT_FALSE(std::filesystem::exists(dir.file("BILLS.TXT")));
    for (const auto& e : std::filesystem::directory_iterator(dir.str()))
        EXPECT_EQ(e.path().filename().string().find("BILLS"), std::string::npos) << e.path();
}

TEST_F(RepReport, AnUndeclaredNameEndsTheRunWithItsMessage) {
    // nTotal is not declared: the run stops at once, the end-report block
    // does not run, and the output is still ended.
    write_definition("oTBR:nTotal := 0\r\noTBR:nCount := 5", variables());
    auto r = sale_run_to_file("BILLS.TXT", 0);
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "NTOTAL : Variable Not Declared\r\nDeclare Variable Before Use");
    ASSERT_TRUE(std::filesystem::exists(dir.file("BILLS.TXT")));
    const std::string out = read("BILLS.TXT");
    EXPECT_EQ(out.find("Party Bills"), std::string::npos);
    EXPECT_EQ(out.find("bills read"), std::string::npos);
    // The assignment after the abandoned one did not run.
    EXPECT_TRUE(r->IVARARRAY.get(4).array_value().get(2).is_nil());
    EXPECT_TRUE(errors.empty());
}

TEST_F(RepReport, AFileRowNotDeclaredStopsTheReadingThere) {
    write_definition(pre_report(), "RPTPARTY, nMinAmt, nCount, cTitle, nLoops");
    auto r = sale_report({});
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "RPTBILL : Variable Not Declared\r\nDeclare Variable Before Use");
    // The bill table is open, but its loop row is not built.
    EXPECT_EQ(r->OMASTTBL.size(), 2u);
    EXPECT_EQ(r->LOOPARRAY.size(), 1u);
    rt::send(*r, "DESTROY"_sym, {Value()});
}

TEST_F(RepReport, AChosenListOfPartiesFiltersThem) {
    write_definition(pre_report(), std::string(variables()) + ", aParties", true);
    // The selection rows {code, tick} as the party list leaves them: CASH,
    // the blank code, unticked.
    rt::Array parties;
    auto table = open("RPTPARTY");
    for (table->go_top(); !table->eof(); table->skip(1)) {
        const Value code = table->get("PTCODE"_sym);
        parties.add(Value(rt::Array{code, Value(!rt::alltrim(rt::string_or_empty(code)).empty())}));
    }
    table->CLOSE();
    ASSERT_EQ(parties.size(), 3u);
    auto r = sale_report({{"nMinAmt", Value(100.0)}, {"aParties", Value(parties)}});
    ASSERT_TRUE(reports::run_to(*r, 3, "BILLS.TXT"));
    const std::string out = read("BILLS.TXT");
    auto row = [](const char* name, const char* no, const char* amount) {
        return rt::padr(name, 20) + rt::padl(no, 6) + rt::padl(amount, 10) + "\r\n";
    };
    EXPECT_NE(out.find(row("SHAH  MEDICALS", "12", "1250.50") + row("SHAH  MEDICALS", "20", "100.00") +
                       row("A B AGENCIES", "9", "310.75")),
              std::string::npos)
        << out;
    EXPECT_EQ(out.find("CASH"), std::string::npos);
    EXPECT_NE(out.find(std::string(26, ' ') + rt::padl("1661.25", 10)), std::string::npos);
    EXPECT_NE(out.find("/ 5 bills read"), std::string::npos);
}

TEST_F(RepReport, OfTheRunnersMembersARequestFillsOnlyTheDateRange) {
    const Value from = Value::date(rt::ymd_to_day(2014, 4, 1));
    const Value upto = Value::date(rt::ymd_to_day(2015, 3, 31));
    write_definition(pre_report(), variables());
    auto r = sale_report({{"nMinAmt", Value(100.0)}, {"DateFrom", from}, {"DATEUPTO", upto}});
    EXPECT_TRUE(ui.shown.empty()) << ui.shown.front().text;
    EXPECT_EQ(r->DATEFROM.date_value(), from.date_value());
    EXPECT_EQ(r->DATEUPTO.date_value(), upto.date_value());
    // Another member of the report's base is refused, and nothing is given.
    const int32_t width = r->PAGEWIDTH;
    EXPECT_FALSE(
        r->take({.report = "SALE1", .client = "KN", .values = {{"DATEFROM", upto}, {"PAGEWIDTH", Value(width + 40)}}}));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text,
              "The variable name \"PAGEWIDTH\" is not allowed in report definition SALE1 of client KN");
    EXPECT_EQ(r->PAGEWIDTH, width);
    EXPECT_EQ(r->DATEFROM.date_value(), from.date_value());
    rt::send(*r, "DESTROY"_sym, {Value()});
}

TEST_F(RepReport, AFileRowOpensOnlyATableClass) {
    write_definition(pre_report(), std::string(variables()) + ", TBARRAY");
    // A class that is no table, named in a file row before the others.
    auto files = open("REPFILES");
    tablestest::add(*files, {{"REPCODE", Value("SALE1")},
                             {"REPCLCODE", Value("KN")},
                             {"FILENAME", Value("TBARRAY")},
                             {"ISLOOP", Value(false)},
                             {"LOOPLEVEL", Value(0)}});
    files->CLOSE();
    auto r = sale_report({});
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "TBARRAY : Not a Table of the Company");
    EXPECT_EQ(r->OMASTTBL.size(), 2u);
    EXPECT_EQ(r->LOOPARRAY.size(), 2u);
    EXPECT_TRUE(r->IVARARRAY.get(7).array_value().get(2).is_nil());
    rt::send(*r, "DESTROY"_sym, {Value()});
}

TEST_F(RepReport, AQuitDuringTheLoopsDeliversWhatWasPrinted) {
    write_definition(pre_report(), variables());
    // The wait window's Quit, pressed while the fourth bill is read.
    auto n = rt::ref_cast<REPNOTE>(open("REPNOTE"));
    n->lib_setorder(Value("Rep_No"));
    n->store("SALE1", "KN", "R", 2,
             "oTBR:nCount := oTBR:nCount + 1\r\nIF oTBR:nCount == 4\r\noTBR:WaitQuit()\r\nENDIF\r\n"
             "oTBR:RPTBILL:Fieldget('BLAMT') >= oTBR:nMinAmt");
    n->CLOSE();
    sale_run_to_file("BILLS.TXT", 100);
    const std::string out = read("BILLS.TXT");
    auto row = [](const char* name, const char* no, const char* amount) {
        return rt::padr(name, 20) + rt::padl(no, 6) + rt::padl(amount, 10);
    };
    // CASH 1 and SHAH 12 were printed (bills 1 and 3 of the walk); the end block did not run.
    EXPECT_NE(out.find(row("CASH", "1", "500.00")), std::string::npos);
    EXPECT_NE(out.find(row("SHAH  MEDICALS", "12", "1250.50")), std::string::npos);
    EXPECT_EQ(out.find(row("SHAH  MEDICALS", "20", "100.00")), std::string::npos);
    EXPECT_EQ(out.find("bills read"), std::string::npos);
    EXPECT_TRUE(errors.empty());
}

TEST_F(RepReport, ColumnsAreNamedByPositionInTheReportsFont) {
    write_definition(pre_report(), variables());
    auto mast = open("REPMAST");
    tablestest::edit(*mast, {{"FONTNAME", Value("SU")}});
    mast->CLOSE();
    auto r = sale_report({{"nMinAmt", Value(0.0)}});
    // The columns as the engine has them defined for a run.
    rt::send(*r, "DEFINECOLUMNS"_sym);
    EXPECT_TRUE(r->COLCOMPRESS());
    ASSERT_EQ(r->DTLARRAY.size(), 3u);
    // Column numbers 1, 5 and 7 give Col0001 to Col0003, each in the report's font.
    for (const char* name : {"Col0001", "Col0002", "Col0003"}) {
        Value col = r->GETCOLUMN(Value(rt::Symbol(name)));
        ASSERT_TRUE(col.is_object()) << name;
        EXPECT_EQ(rt::access(col, "FONTNAME"_sym).symbol_value(), "FONTSMALLUL"_sym) << name;
    }
    EXPECT_TRUE(rt::is_true(rt::access(r->GETCOLUMN(Value("Col0003"_sym)), "LPRINTTOTAL"_sym)));
    EXPECT_FALSE(rt::is_true(rt::access(r->GETCOLUMN(Value("Col0001"_sym)), "LPRINTTOTAL"_sym)));
    rt::send(*r, "DESTROY"_sym, {Value()});
}

}  // namespace repprint_test
