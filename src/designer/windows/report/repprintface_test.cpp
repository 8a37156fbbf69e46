// The parameter window of a report definition's print, through the main
// window's REP_PRINT and ONEREPUTLPRINT on the robot: the rows the
// definition's parameter rows make, the value typed reaching the run, a
// push button's choice refused while empty and then filtering the parties.
#include "designer/windows/report/repprintface.h"

#include <filesystem>
#include <string>
#include <vector>

#include "designer/report/repprint_testkit.h"
#include "designer/report/tables.h"
#include "designer/windows/register.h"
#include "platform/gui/robot.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "tables/testkit.h"

using gui::test::Dialog;
using gui::test::Match;
using rt::Value;

// The main window as the report commands see it: the called object kept.
class REPPRINTMAIN : public rt::Object {
    RT_CLASS(REPPRINTMAIN)
public:
    // Nil until a command has made a window; called_print and the last test read it by name
    // through rt::access, which is why static_class registers it as an ivar.
    Value CALLCLASS;
};
// The local static builds the class once, so the commands main_window adds go to the same class
// object the fixture is then given.
const rt::Class& REPPRINTMAIN::static_class() {
    static const rt::Class& c =
        rt::ClassDef<REPPRINTMAIN>("REPPRINTMAIN").creatable().ivar("CALLCLASS", &REPPRINTMAIN::CALLCLASS).build();
    return c;
}

namespace repprintface_test {

// Each test writes a definition if it needs one, sends a command to GOMAINWINDOW and works the
// resulting window by control name. Messages are read from ui.shown and runtime errors from
// errors.
class RepPrintWindow : public reporttest::SaleDefinitionFixture {
protected:
    // The commands must be on the class before a test sends them. Adding them again changes
    // nothing, because a method the class has already is kept.
    const rt::Class& main_window() override {
        designer_windows::register_classes();
        designer_windows::add_report_commands(REPPRINTMAIN::static_class());
        return REPPRINTMAIN::static_class();
    }
    // Gives null when the called object is of another class, so the tests assert on the pointer
    // before using it. The pointer is borrowed from CALLCLASS and must not be deleted.
    REP_PRINT* called_print() {
        return dynamic_cast<REP_PRINT*>(rt::access(GOMAINWINDOW, "CALLCLASS"_sym).object_value());
    }
};

TEST_F(RepPrintWindow, TheMinimumTypedReachesTheRun) {
    write_definition(pre_report(), variables());
    // The key is cut by position, so the blanks count: "KN" and four blanks make the six of the
    // client code, "SALE1" and one blank the six of the report code.
    rt::send(GOMAINWINDOW, "ONEREPUTLPRINT"_sym, {Value("KN    SALE1 ")});
    Dialog d = robot->find(Match::cls("PARAMETERDATAWINDOW"));
    EXPECT_EQ(d.window().caption(), "Party Bills");
    ASSERT_TRUE(d.has("NMINAMT"));
    d.set("NMINAMT", "100");
    d.click("ZZONFILE");
    // The answer has to be waiting before OK is clicked, since the run asks for the file name
    // inside that click; all_expectations_met then shows it was asked for.
    robot->answer_save_file(dir.win() + "BILLS.TXT");
    d.click("PUSHREPOKBUTTON");
    EXPECT_TRUE(robot->all_expectations_met());
    // The one word: where the file went.
    ASSERT_EQ(ui.shown.size(), 1u) << ui.shown.front().text;
    EXPECT_EQ(ui.shown[0].text, "The report was written to " + dir.win() + "BILLS.TXT.");
    EXPECT_TRUE(errors.empty()) << errors.front().text();
    const std::string out = read("BILLS.TXT");
    // The columns are 20, 6 and 10 wide. This bill is exactly at the minimum typed, and the 99.99
    // looked for below is one step under it, so together they show that the limit includes 100.00
    // itself.
    EXPECT_NE(out.find(rt::padr("SHAH  MEDICALS", 20) + rt::padl("20", 6) + rt::padl("100.00", 10)), std::string::npos)
        << out;
    EXPECT_EQ(out.find(rt::padl("99.99", 10)), std::string::npos);
    EXPECT_NE(out.find("Bills of 100.00 and more / 6 bills read, 2 passes"), std::string::npos) << out;
    auto* r = called_print();
    ASSERT_NE(r, nullptr);
    rt::send(*r, "DESTROY"_sym, {Value()});
}

// RPTBILL is left out of the declared variables. Here the message comes and the parameter window
// still opens, whereas the grid runner opens none for the same gap.
TEST_F(RepPrintWindow, AFileRowNotDeclaredLeavesTheWindowShown) {
    write_definition(pre_report(), "RPTPARTY, nMinAmt, nCount, cTitle, nLoops");
    // REP_PRINT takes the report code first and the client code second, the reverse of the order
    // inside the ONEREPUTLPRINT key.
    rt::send(GOMAINWINDOW, "REP_PRINT"_sym, {Value("SALE1"), Value("KN")});
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "RPTBILL : Variable Not Declared\r\nDeclare Variable Before Use");
    Dialog d = robot->find(Match::cls("PARAMETERDATAWINDOW"));
    EXPECT_TRUE(d.has("NMINAMT"));
    auto* r = called_print();
    ASSERT_NE(r, nullptr);
    rt::send(*r, "DESTROY"_sym, {Value()});
}

// parameter_rows names push buttons by counting them, so the only one here is PB1 whatever its
// row's VARNAME holds. aParties is declared as well, to receive the picked rows.
TEST_F(RepPrintWindow, AMultiSelectionMustBeMadeAndFiltersTheParties) {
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
    // No save answer is waiting yet, so the refusal has to come before the run asks for a file
    // name.
    EXPECT_FALSE(std::filesystem::exists(dir.file("BILLS.TXT")));
    // The list offers every party, all ticked; CASH is unticked.
    std::vector<std::string> offered;
    // Stands in for the check list that pick opens. choices holds one shown text per row, and rows
    // holds pairs of key and tick; a tick changed here reaches the selection pick stores, because
    // the row arrays are shared. It must be set before PB1 is clicked.
    ui.on_select = [&](const rt::Array& choices, const rt::Array& rows) {
        for (const Value& c : choices) offered.push_back(rt::alltrim(rt::string_or_empty(c.array_value().get(1))));
        for (const Value& r : rows) {
            EXPECT_TRUE(r.array_value().get(2).logical_value());
            // CASH is the party with a blank key, so it is found by its key and not by its name.
            if (rt::alltrim(rt::string_or_empty(r.array_value().get(1))).empty()) r.array_value().at(2) = Value(false);
        }
        // True accepts the list. On false pick would store an empty array, which OK refuses like a
        // choice never made.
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
    // The three rows are searched for as one string, which also proves their order and that no
    // other line stands between them.
    EXPECT_NE(out.find(row("SHAH  MEDICALS", "12", "1250.50") + row("SHAH  MEDICALS", "20", "100.00") +
                       row("A B AGENCIES", "9", "310.75")),
              std::string::npos)
        << out;
    EXPECT_EQ(out.find("CASH"), std::string::npos);
    // The total stands under the amounts after 20 + 6 blanks: 1250.50 + 100.00 + 310.75 = 1661.25.
    EXPECT_NE(out.find(std::string(26, ' ') + rt::padl("1661.25", 10)), std::string::npos);
    // One fewer than the 6 read with every party. Only three rows print, so the count also takes
    // in bills the minimum drops.
    EXPECT_NE(out.find("/ 5 bills read"), std::string::npos);
}

TEST_F(RepPrintWindow, ParameterRowsStartTheirVariables) {
    write_definition(pre_report(), std::string(variables()) + ", dFrom, lDetail, cKind, cBad");
    const int32_t working = rt::ymd_to_day(2026, 3, 31);
    // Must be set before the command, since parameter_rows takes CURRENTDATE as the start of a
    // DATEFS row while it reads the definition.
    set_global("CURRENTDATE"_sym, Value::date(working));
    auto params = open("REPPARAM");
    // Both codes must match the definition or same_definition ends the walk before the row. COLUMN
    // is 2.5 to show that whole() cuts it to the 2 checked below.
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
    auto* r = called_print();
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->PARAMARRAY.size(), 5u);
    // IVARARRAY holds pairs of symbol and value. The text returned for a missing name keeps an
    // undeclared variable apart from a declared one that is nil, as CKIND must be.
    auto var = [&](const char* n) {
        for (const Value& v : r->IVARARRAY)
            if (v.array_value().get(1).symbol_value() == rt::Symbol(n)) return v.array_value().get(2);
        return Value("undeclared");
    };
    EXPECT_EQ(var("DFROM").as_date(), working);
    EXPECT_FALSE(var("LDETAIL").logical_value());
    EXPECT_TRUE(var("CKIND").is_nil());
    // Elements count from 1 and the minimum's row comes first, so the fourth entry is cKind. Its
    // element 10 holds the evaluated choices, two pairs of text and code.
    const rt::Array kind = r->PARAMARRAY.get(4).array_value();
    EXPECT_EQ(kind.get(1).number_value(), 4);
    EXPECT_EQ(kind.get(2).number_value(), 2);
    EXPECT_EQ(kind.get(10).array_value().size(), 2u);
    EXPECT_EQ(rt::string_or_empty(kind.get(10).array_value().get(2).array_value().get(2)), "R");
    ASSERT_EQ(errors.size(), 1u);
    // The one error is cBad's choice list, refused when evaluated; its entry stays in PARAMARRAY
    // with nil choices.
    EXPECT_EQ(errors[0].gencode, rt::EG_UNSUPPORTED);
    EXPECT_TRUE(r->PARAMARRAY.get(5).array_value().get(10).is_nil());
    // The window shows the working date in its date row.
    Dialog d = robot->find(Match::cls("PARAMETERDATAWINDOW"));
    EXPECT_TRUE(d.has("DFROM"));
    EXPECT_TRUE(d.has("CKIND"));
    errors.clear();
    rt::send(*r, "DESTROY"_sym, {Value()});
}

TEST_F(RepPrintWindow, ALookupRowNamingATableGetsAPlainEdit) {
    // A definition from anyone may name any class for a lookup row; a table
    // is not made as the row's control.
    write_definition(pre_report(), std::string(variables()) + ", cRep");
    auto params = open("REPPARAM");
    tablestest::add(*params, {{"REPCODE", Value("SALE1")},
                              {"REPCLCODE", Value("KN")},
                              {"ROW", Value(2.0)},
                              {"COLUMN", Value(2.0)},
                              {"CAPTION", Value("Report")},
                              {"CAPWIDTH", Value(16)},
                              {"VARNAME", Value("cRep")},
                              {"VARTYPE", Value("TBSingleLineEdit")},
                              {"WIDTH", Value(10)},
                              {"ACTCLASS", Value("RPTBILL")}});
    params->CLOSE();
    rt::send(GOMAINWINDOW, "REP_PRINT"_sym, {Value("SALE1"), Value("KN")});
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "RPTBILL : Not a Lookup Edit");
    auto* r = called_print();
    ASSERT_NE(r, nullptr);
    const Value edit = rt::send(*r, "GETCONTROL"_sym, {Value("CREP"_sym)});
    ASSERT_TRUE(edit.is_object());
    // The exact class name is compared, so a class derived from the plain edit would fail too.
    EXPECT_EQ(edit.object_value()->class_name().name(), "TBSINGLELINEEDIT");
    EXPECT_TRUE(errors.empty()) << errors.front().text();
    rt::send(*r, "DESTROY"_sym, {Value()});
}

TEST_F(RepPrintWindow, OneReportCommandTakesTheKeyOfTwelve) {
    // An empty text and a number are both refused before any REP_PRINT is made, which leaves
    // CALLCLASS nil; the 12 is a value of the wrong type, not a length.
    rt::send(GOMAINWINDOW, "ONEREPUTLPRINT"_sym, {Value("")});
    rt::send(GOMAINWINDOW, "ONEREPUTLPRINT"_sym, {Value(12)});
    ASSERT_EQ(ui.shown.size(), 2u);
    EXPECT_EQ(ui.shown[0].text, "Invalid Argument");
    EXPECT_TRUE(rt::access(GOMAINWINDOW, "CALLCLASS"_sym).is_nil());
}

}  // namespace repprintface_test
