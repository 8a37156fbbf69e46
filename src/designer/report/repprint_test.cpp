// A report definition written to its tables and printed through the main
// window's REP_PRINT: its parameter window on the robot, the run to DOS
// text compared with the lines worked out by hand; a run that breaks
// leaves no file; an undeclared name ends the run with its message.
#include "designer/report/repprint.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "core/tabledecl.h"
#include "designer/register.h"
#include "designer/report/commands.h"
#include "designer/report/runner_testkit.h"
#include "designer/report/tables.h"
#include "platform/gui/headless.h"
#include "platform/gui/model.h"
#include "platform/gui/rawport.h"
#include "platform/gui/robot.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "tables/testkit.h"
#include "ui/register.h"

using gui::test::Dialog;
using gui::test::Match;
using rt::Value;

// The main window as the report commands see it: the called object kept.
class REPMAINWINDOW : public rt::Object {
    RT_CLASS(REPMAINWINDOW)
public:
    Value CALLCLASS;
};
const rt::Class& REPMAINWINDOW::static_class() {
    static const rt::Class& c =
        rt::ClassDef<REPMAINWINDOW>("REPMAINWINDOW").creatable().ivar("CALLCLASS", &REPMAINWINDOW::CALLCLASS).build();
    return c;
}

namespace repprint_test {

using tablestest::Row;

class RepPrint : public reporttest::PartyBillFixture {
protected:
    const rt::Class& main_window() override {
        designer::add_report_commands(REPMAINWINDOW::static_class());
        return REPMAINWINDOW::static_class();
    }

    void SetUp() override {
        PartyBillFixture::SetUp();
        set_global("PRINTMODE"_sym, Value("D"));
        set_global("F2PRINTERPORT"_sym, Value(""));
        auto bills = open("RPTBILL");
        tablestest::add(*bills, {{"BLPTCODE", Value("Z9")}, {"BLNO", Value(5)}, {"BLAMT", Value(800.0)}});
        bills->CLOSE();
    }

    // The definition KN / SALE1: parties (level 1) and their bills (level 2).
    void write_definition(const std::string& pre_report, const std::string& variables, bool choose_parties = false) {
        auto mast = open("REPMAST");
        tablestest::add(*mast, {{"REPCODE", Value("SALE1")},
                                {"REPCLCODE", Value("KN")},
                                {"REPNAME", Value("Party Bills")},
                                {"FONTNAME", Value("N")}});
        mast->CLOSE();
        auto files = open("REPFILES");
        tablestest::add(*files, {{"REPCODE", Value("SALE1")},
                                 {"REPCLCODE", Value("KN")},
                                 {"FILENAME", Value("RPTPARTY")},
                                 {"INDEXORDER", Value("PT_CD")},
                                 {"ISLOOP", Value(true)},
                                 {"LOOPLEVEL", Value(1)}});
        tablestest::add(*files, {{"REPCODE", Value("SALE1")},
                                 {"REPCLCODE", Value("KN")},
                                 {"FILENAME", Value("RPTBILL")},
                                 {"INDEXORDER", Value("BL_PT")},
                                 {"ISLOOP", Value(true)},
                                 {"LOOPLEVEL", Value(2)}});
        files->CLOSE();
        auto cols = open("REPDTL");
        tablestest::add(*cols, {{"REPCODE", Value("SALE1")},
                                {"REPCLCODE", Value("KN")},
                                {"COLUMNNO", Value(1)},
                                {"TYPE", Value("F")},
                                {"FIELDNAME", Value("RPTPARTY->PTNAME")},
                                {"CAPTION", Value("Party,Name")},
                                {"FIELDTYPE", Value("C")},
                                {"WIDTH", Value(20)},
                                {"ALIGNMENT", Value("L")},
                                {"CDBLOCK", Value("{||oTBR:RPTPARTY:Fieldget('PTNAME')}")},
                                {"PRINT", Value("{||.t.}")},
                                {"SHOWINGR", Value("COL")}});
        // Column numbers need not follow each other: the columns are Col0001, Col0002 ...
        tablestest::add(*cols, {{"REPCODE", Value("SALE1")},
                                {"REPCLCODE", Value("KN")},
                                {"COLUMNNO", Value(5)},
                                {"TYPE", Value("F")},
                                {"FIELDNAME", Value("RPTBILL->BLNO")},
                                {"CAPTION", Value("Bill,No.")},
                                {"FIELDTYPE", Value("N")},
                                {"WIDTH", Value(6)},
                                {"ALIGNMENT", Value("R")},
                                {"CDBLOCK", Value("{||oTBR:RPTBILL:Fieldget('BLNO')}")},
                                {"PRINT", Value("{||.t.}")}});
        tablestest::add(*cols, {{"REPCODE", Value("SALE1")},
                                {"REPCLCODE", Value("KN")},
                                {"COLUMNNO", Value(7)},
                                {"TYPE", Value("C")},
                                {"CAPTION", Value("Bill,Amount")},
                                {"FIELDTYPE", Value("N")},
                                {"WIDTH", Value(10)},
                                {"DECIMALS", Value(2)},
                                {"ALIGNMENT", Value("R")},
                                {"PRINT", Value("{||.t.}")},
                                {"PRINTTOTAL", Value(true)}});
        cols->CLOSE();
        auto params = open("REPPARAM");
        tablestest::add(*params, {{"REPCODE", Value("SALE1")},
                                  {"REPCLCODE", Value("KN")},
                                  {"ROW", Value(1.0)},
                                  {"COLUMN", Value(2.0)},
                                  {"CAPTION", Value("Minimum Amount")},
                                  {"CAPWIDTH", Value(16)},
                                  {"VARNAME", Value("nMinAmt")},
                                  {"VARTYPE", Value("TBSingleLineEdit")},
                                  {"WIDTH", Value(10)},
                                  {"FIELDSPC", Value("NUMERIC10_2")}});
        if (choose_parties)
            tablestest::add(*params, {{"REPCODE", Value("SALE1")},
                                      {"REPCLCODE", Value("KN")},
                                      {"ROW", Value(2.0)},
                                      {"COLUMN", Value(2.0)},
                                      {"CAPTION", Value("Parties")},
                                      {"CAPWIDTH", Value(16)},
                                      {"VARTYPE", Value("TBPushButton")},
                                      {"WIDTH", Value(10)},
                                      {"UEXTRA", Value("RPTPARTY,PT_CD,aParties,PTNAME,PTCODE")}});
        params->CLOSE();
        auto n = rt::ref_cast<REPNOTE>(open("REPNOTE"));
        n->lib_setorder(Value("Rep_No"));
        n->store("SALE1", "KN", "V", 0, variables);
        n->store("SALE1", "KN", "P", 0, pre_report);
        n->store("SALE1", "KN", "E", 0,
                 "oTBR:PrintTotals(1)\r\noTBR:QOut(oTBR:cTitle + ' /' + Str(oTBR:nCount, 2) + ' bills read,' + "
                 "Str(oTBR:nLoops, 2) + ' passes')");
        n->store("SALE1", "KN", "L", 1, "!oTBR:RPTPARTY:Eof");
        n->store("SALE1", "KN", "R", 1,
                 choose_parties ? "oTBR:RPTBILL:Seek(oTBR:RPTPARTY:Fieldget('PTCODE'))\r\n"
                                  "AScan(oTBR:aParties, {|p| p[2] .and. p[1] == oTBR:RPTPARTY:Fieldget('PTCODE')}) > 0"
                                : "oTBR:RPTBILL:Seek(oTBR:RPTPARTY:Fieldget('PTCODE'))");
        n->store("SALE1", "KN", "S", 1, "oTBR:RPTPARTY:Skip(1)");
        n->store("SALE1", "KN", "L", 2,
                 "!oTBR:RPTBILL:Eof .and. oTBR:RPTBILL:Fieldget('BLPTCODE') == oTBR:RPTPARTY:Fieldget('PTCODE')");
        n->store("SALE1", "KN", "R", 2,
                 "oTBR:nCount := oTBR:nCount + 1\r\noTBR:RPTBILL:Fieldget('BLAMT') >= oTBR:nMinAmt");
        n->store("SALE1", "KN", "S", 2, "oTBR:RPTBILL:Skip(1)");
        n->store("SALE1", "KN", "C", 7, "oTBR:RPTBILL:Fieldget('BLAMT')");
        n->CLOSE();
    }
    static const char* pre_report() {
        return "oTBR:nCount := 0\r\n"
               "IF oTBR:nMinAmt > 0\r\n"
               "   oTBR:cTitle := 'Bills of' + Str(oTBR:nMinAmt, 7, 2) + ' and more'\r\n"
               "ELSE\r\n"
               "   oTBR:cTitle := 'All bills'\r\n"
               "ENDIF\r\n"
               "oTBR:nLoops := 0\r\n"
               "DO WHILE oTBR:nLoops < 2\r\n"
               "   oTBR:nLoops := oTBR:nLoops + 1\r\n"
               "ENDDO\r\n"
               "oTBR:RPTPARTY:GoTop()";
    }
    static const char* variables() { return "RPTPARTY, RPTBILL;\r\nnMinAmt, nCount,\r\ncTitle, nLoops, nMinAmt"; }

    // Runs the definition through the main window to a file, the minimum amount typed in.
    void run_to_file(const std::string& file, const char* minimum) {
        rt::send(GOMAINWINDOW, "ONEREPUTLPRINT"_sym, {Value("KN    SALE1 ")});
        Dialog d = robot->find(Match::cls("PARAMETERDATAWINDOW"));
        EXPECT_EQ(d.window().caption(), "Party Bills");
        d.set("NMINAMT", minimum);
        d.click("ZZONFILE");
        robot->answer_save_file(dir.win() + file);
        d.click("PUSHREPOKBUTTON");
    }
    std::string read(const std::string& name) {
        std::ostringstream s;
        s << std::ifstream(dir.file(name), std::ios::binary).rdbuf();
        return s.str();
    }
};

TEST_F(RepPrint, ADefinitionPrintsTheLinesWorkedOutByHand) {
    write_definition(pre_report(), variables());
    run_to_file("BILLS.TXT", "100");
    EXPECT_TRUE(robot->all_expectations_met());
    EXPECT_TRUE(errors.empty()) << errors.front().text();
    EXPECT_TRUE(ui.shown.empty()) << ui.shown.front().text;

    // The variable note declares each name once, in its order.
    auto* r = dynamic_cast<REP_PRINT*>(rt::access(GOMAINWINDOW, "CALLCLASS"_sym).object_value());
    ASSERT_NE(r, nullptr);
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

TEST_F(RepPrint, AFailingRunLeavesNoFile) {
    // The third line of the pre-report block divides by a text.
    write_definition("oTBR:nCount := 0\r\noTBR:cTitle := 'x'\r\noTBR:nLoops := 1 / 'x'", variables());
    std::vector<std::pair<std::string, int>> seen;
    {
        // The program's handler tells the error and quits the run.
        rt::ErrorHandlerScope quitting{[&](rt::Error& e) -> Value {
            seen.emplace_back(e.description, rt::proc_line(0));
            throw rt::Break{Value()};
        }};
        run_to_file("BILLS.TXT", "0");
    }
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].first, " oTBR:nLoops := 1 / 'x' ");
    EXPECT_EQ(seen[0].second, 3);
    EXPECT_FALSE(std::filesystem::exists(dir.file("BILLS.TXT")));
    for (const auto& e : std::filesystem::directory_iterator(dir.str()))
        EXPECT_EQ(e.path().filename().string().find("BILLS"), std::string::npos) << e.path();
}

TEST_F(RepPrint, AnUndeclaredNameEndsTheRunWithItsMessage) {
    // nTotal is not declared: the run stops at once, the end-report block
    // does not run, and the output is still ended.
    write_definition("oTBR:nTotal := 0\r\noTBR:nCount := 5", variables());
    run_to_file("BILLS.TXT", "0");
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "NTOTAL : Variable Not Declared\r\nDeclare Variable Before Use");
    ASSERT_TRUE(std::filesystem::exists(dir.file("BILLS.TXT")));
    const std::string out = read("BILLS.TXT");
    EXPECT_EQ(out.find("Party Bills"), std::string::npos);
    EXPECT_EQ(out.find("bills read"), std::string::npos);
    auto* r = dynamic_cast<REP_PRINT*>(rt::access(GOMAINWINDOW, "CALLCLASS"_sym).object_value());
    ASSERT_NE(r, nullptr);
    // The assignment after the abandoned one did not run.
    EXPECT_TRUE(r->IVARARRAY.get(4).array_value().get(2).is_nil());
    EXPECT_TRUE(errors.empty());
}

TEST_F(RepPrint, AFileRowNotDeclaredStopsTheReadingThere) {
    write_definition(pre_report(), "RPTPARTY, nMinAmt, nCount, cTitle, nLoops");
    rt::send(GOMAINWINDOW, "REP_PRINT"_sym, {Value("SALE1"), Value("KN")});
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "RPTBILL : Variable Not Declared\r\nDeclare Variable Before Use");
    auto* r = dynamic_cast<REP_PRINT*>(rt::access(GOMAINWINDOW, "CALLCLASS"_sym).object_value());
    ASSERT_NE(r, nullptr);
    // The bill table is open, but its loop row is not built.
    EXPECT_EQ(r->OMASTTBL.size(), 2u);
    EXPECT_EQ(r->LOOPARRAY.size(), 1u);
    // The parameter window is still shown.
    Dialog d = robot->find(Match::cls("PARAMETERDATAWINDOW"));
    EXPECT_TRUE(d.has("NMINAMT"));
    rt::send(*r, "DESTROY"_sym, {Value()});
}

TEST_F(RepPrint, AMultiSelectionMustBeMadeAndFiltersTheParties) {
    write_definition(pre_report(), std::string(variables()) + ", aParties", true);
    rt::send(GOMAINWINDOW, "REP_PRINT"_sym, {Value("SALE1"), Value("KN")});
    Dialog d = robot->find(Match::cls("PARAMETERDATAWINDOW"));
    d.set("NMINAMT", "100");
    d.click("ZZONFILE");
    // OK before the parties were chosen: refused, the window stays.
    d.click("PUSHREPOKBUTTON");
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "Please Select from Parties");
    EXPECT_TRUE(d.is_open());
    EXPECT_FALSE(std::filesystem::exists(dir.file("BILLS.TXT")));
    // The list offers every party, all ticked; CASH is unticked.
    std::vector<std::string> offered;
    ui.on_select = [&](const rt::Array& choices, const rt::Array& rows) {
        for (const Value& c : choices) offered.push_back(rt::alltrim(rt::string_or_empty(c.array_value().get(1))));
        for (const Value& r : rows) {
            EXPECT_TRUE(r.array_value().get(2).logical_value());
            if (rt::alltrim(rt::string_or_empty(r.array_value().get(1))).empty()) r.array_value().at(2) = Value(false);
        }
        return true;
    };
    d.click("PB1");
    EXPECT_EQ(offered, (std::vector<std::string>{"CASH", "SHAH  MEDICALS", "A B AGENCIES"}));
    robot->answer_save_file(dir.win() + "BILLS.TXT");
    d.click("PUSHREPOKBUTTON");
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

TEST_F(RepPrint, AFileRowOpensOnlyATableClass) {
    write_definition(pre_report(), std::string(variables()) + ", TBARRAY");
    // A class that is no table, named in a file row before the others.
    auto files = open("REPFILES");
    tablestest::add(*files, {{"REPCODE", Value("SALE1")},
                             {"REPCLCODE", Value("KN")},
                             {"FILENAME", Value("TBARRAY")},
                             {"ISLOOP", Value(false)},
                             {"LOOPLEVEL", Value(0)}});
    files->CLOSE();
    rt::send(GOMAINWINDOW, "REP_PRINT"_sym, {Value("SALE1"), Value("KN")});
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "TBARRAY : Not a Table of the Company");
    auto* r = dynamic_cast<REP_PRINT*>(rt::access(GOMAINWINDOW, "CALLCLASS"_sym).object_value());
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->OMASTTBL.size(), 2u);
    EXPECT_EQ(r->LOOPARRAY.size(), 2u);
    EXPECT_TRUE(r->IVARARRAY.get(7).array_value().get(2).is_nil());
    rt::send(*r, "DESTROY"_sym, {Value()});
}

TEST_F(RepPrint, ParameterRowsStartTheirVariables) {
    write_definition(pre_report(), std::string(variables()) + ", dFrom, lDetail, cKind, cBad");
    const int32_t working = rt::ymd_to_day(2026, 3, 31);
    set_global("CURRENTDATE"_sym, Value::date(working));
    auto params = open("REPPARAM");
    auto row = [&](double r, const char* var, const char* type, const char* spec, const char* extra) {
        tablestest::add(*params, {{"REPCODE", Value("SALE1")},
                                  {"REPCLCODE", Value("KN")},
                                  {"ROW", Value(r)},
                                  {"COLUMN", Value(2.5)},
                                  {"CAPTION", Value(var)},
                                  {"CAPWIDTH", Value(16)},
                                  {"VARNAME", Value(var)},
                                  {"VARTYPE", Value(type)},
                                  {"WIDTH", Value(10)},
                                  {"FIELDSPC", Value(spec)},
                                  {"UEXTRA", Value(extra)}});
    };
    row(2, "dFrom", "TBSingleLineEdit", "DATEFS", "");
    row(3, "lDetail", "TBCheckBox", "LOGICALFS", "");
    row(4, "cKind", "TBComboBox", "", "{{'Cash','C'},{'Credit','R'}}");
    // A choice list may not reach the file system either.
    row(5, "cBad", "TBComboBox", "", "{{FErase('BILLS.TXT'),'X'}}");
    params->CLOSE();
    rt::send(GOMAINWINDOW, "REP_PRINT"_sym, {Value("SALE1"), Value("KN")});
    auto* r = dynamic_cast<REP_PRINT*>(rt::access(GOMAINWINDOW, "CALLCLASS"_sym).object_value());
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->PARAMARRAY.size(), 5u);
    auto var = [&](const char* n) {
        for (const Value& v : r->IVARARRAY)
            if (v.array_value().get(1).symbol_value() == rt::Symbol(n)) return v.array_value().get(2);
        return Value("undeclared");
    };
    EXPECT_EQ(var("DFROM").as_date(), working);
    EXPECT_FALSE(var("LDETAIL").logical_value());
    EXPECT_TRUE(var("CKIND").is_nil());
    const rt::Array kind = r->PARAMARRAY.get(4).array_value();
    EXPECT_EQ(kind.get(1).number_value(), 4);
    EXPECT_EQ(kind.get(2).number_value(), 2);
    EXPECT_EQ(kind.get(10).array_value().size(), 2u);
    EXPECT_EQ(rt::string_or_empty(kind.get(10).array_value().get(2).array_value().get(2)), "R");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].gencode, rt::EG_UNSUPPORTED);
    EXPECT_TRUE(r->PARAMARRAY.get(5).array_value().get(10).is_nil());
    // The window shows the working date in its date row.
    Dialog d = robot->find(Match::cls("PARAMETERDATAWINDOW"));
    EXPECT_TRUE(d.has("DFROM"));
    EXPECT_TRUE(d.has("CKIND"));
    errors.clear();
    rt::send(*r, "DESTROY"_sym, {Value()});
}

TEST_F(RepPrint, AQuitDuringTheLoopsDeliversWhatWasPrinted) {
    write_definition(pre_report(), variables());
    // The wait window's Quit, pressed while the fourth bill is read.
    auto n = rt::ref_cast<REPNOTE>(open("REPNOTE"));
    n->lib_setorder(Value("Rep_No"));
    n->store("SALE1", "KN", "R", 2,
             "oTBR:nCount := oTBR:nCount + 1\r\nIF oTBR:nCount == 4\r\noTBR:WaitQuit()\r\nENDIF\r\n"
             "oTBR:RPTBILL:Fieldget('BLAMT') >= oTBR:nMinAmt");
    n->CLOSE();
    run_to_file("BILLS.TXT", "100");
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

TEST_F(RepPrint, ColumnsAreNamedByPositionInTheReportsFont) {
    write_definition(pre_report(), variables());
    auto mast = open("REPMAST");
    tablestest::edit(*mast, {{"FONTNAME", Value("SU")}});
    mast->CLOSE();
    rt::send(GOMAINWINDOW, "REP_PRINT"_sym, {Value("SALE1"), Value("KN")});
    auto* r = dynamic_cast<REP_PRINT*>(rt::access(GOMAINWINDOW, "CALLCLASS"_sym).object_value());
    ASSERT_NE(r, nullptr);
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

TEST_F(RepPrint, OneReportCommandTakesTheKeyOfTwelve) {
    rt::send(GOMAINWINDOW, "ONEREPUTLPRINT"_sym, {Value("")});
    rt::send(GOMAINWINDOW, "ONEREPUTLPRINT"_sym, {Value(12)});
    ASSERT_EQ(ui.shown.size(), 2u);
    EXPECT_EQ(ui.shown[0].text, "Invalid Argument");
    EXPECT_TRUE(rt::access(GOMAINWINDOW, "CALLCLASS"_sym).is_nil());
}

}  // namespace repprint_test
