// The parameter window of a report definition's browse run, through the
// main window's REP_PRINTBROWSE on the robot: the rows the definition's
// parameter rows make and the variables they start, a lookup row's table
// opened with the window and its returned value reaching the run, a push
// button's choice filtering the parties, an output refused leaving the
// window as it was, and a parameter row of an undeclared variable opening
// no window.
#include "designer/windows/report/repbrowseface.h"

#include <filesystem>
#include <string>
#include <vector>

#include "designer/report/repbrowse_testkit.h"
#include "designer/windows/register.h"
#include "platform/gui/model.h"
#include "platform/gui/robot.h"
#include "platform/gui/window.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "tables/testkit.h"
#include "ui/lookups/tablesle.h"

using gui::test::Dialog;
using gui::test::Match;
using rt::Value;

// The main window as the browse command sees it: the called object kept.
class BROWSEFACEMAIN : public rt::Object {
    RT_CLASS(BROWSEFACEMAIN)
public:
    Value CALLCLASS;
};
const rt::Class& BROWSEFACEMAIN::static_class() {
    static const rt::Class& c = rt::ClassDef<BROWSEFACEMAIN>("BROWSEFACEMAIN")
                                    .creatable()
                                    .ivar("CALLCLASS", &BROWSEFACEMAIN::CALLCLASS)
                                    .build();
    return c;
}

namespace repbrowseface_test {

class BrowseWindow : public reporttest::BrowseDefinitionFixture {
protected:
    const rt::Class& main_window() override {
        designer_windows::register_classes();
        designer_windows::add_browse_commands(BROWSEFACEMAIN::static_class());
        return BROWSEFACEMAIN::static_class();
    }
    REP_PRINTBROWSE* called() {
        const Value v = rt::access(GOMAINWINDOW, "CALLCLASS"_sym);
        return v.is_object() ? dynamic_cast<REP_PRINTBROWSE*>(v.object_value()) : nullptr;
    }
    void param(double row, const char* var, const char* type, tablestest::Row more) {
        auto params = open("REPPARAM");
        tablestest::Row r{{"REPCODE", Value("SALE2")}, {"REPCLCODE", Value("KN")}, {"ROW", Value(row)},
                          {"COLUMN", Value(2.0)},      {"CAPTION", Value(var)},    {"CAPWIDTH", Value(16)},
                          {"VARNAME", Value(var)},     {"VARTYPE", Value(type)},   {"WIDTH", Value(10)}};
        r.insert(r.end(), more.begin(), more.end());
        tablestest::add(*params, r);
        params->CLOSE();
    }
    // Beside the minimum amount: a date, a switch, a lookup of the report
    // list returning its key and a push button choosing the parties, whose
    // choice the party loop follows.
    void add_rows() {
        store("V", 0, "RPTPARTY, RPTBILL, nMinAmt, nSeen, cNote, dFrom, lDetail, cRep, cRepRet, aParties");
        store("R", 1,
              "oTBR:RPTBILL:Seek(oTBR:RPTPARTY:Fieldget('PTCODE'))\r\n"
              "oTBR:aParties == NIL .or. AScan(oTBR:aParties, {|p| p[2] .and. p[1] == "
              "oTBR:RPTPARTY:Fieldget('PTCODE')}) > 0");
        param(2, "dFrom", "TBSingleLineEdit", {{"FIELDSPC", Value("DATEFS")}});
        param(3, "lDetail", "TBCheckBox", {{"FIELDSPC", Value("LOGICALFS")}});
        param(4, "cRep", "TBSingleLineEdit", {{"ACTCLASS", Value("ETBREPCODE")}, {"LRETVAL", Value(true)}});
        param(5, "Parties", "TBPushButton", {{"UEXTRA", Value("RPTPARTY,PT_CD,aParties,PTNAME,PTCODE")}});
    }
};

TEST_F(BrowseWindow, TheRowsStartTheirVariablesAndTheirValuesReachTheRun) {
    add_rows();
    const int32_t working = rt::ymd_to_day(2026, 3, 31);
    set_global("CURRENTDATE"_sym, Value::date(working));
    rt::send(GOMAINWINDOW, "REP_PRINTBROWSE"_sym, {Value("SALE2"), Value("KN")});
    auto* r = called();
    ASSERT_NE(r, nullptr);
    Dialog d = robot->find(Match::cls("PARAMETERDATAWINDOW"));
    EXPECT_EQ(d.window().caption(), "Party Bills");
    for (const char* c : {"NMINAMT", "DFROM", "LDETAIL", "CREP", "PB1", "ZZONFILE", "PUSHREPOKBUTTON"})
        EXPECT_TRUE(d.has(c)) << c;
    ASSERT_EQ(r->PARAMARRAY.size(), 5u);
    EXPECT_EQ(var(r->IVARARRAY, "DFROM").as_date(), working);
    EXPECT_FALSE(var(r->IVARARRAY, "LDETAIL").logical_value());
    // The lookup row is the report list's edit, its list made as the window opened.
    const Value lookup = rt::send(*r, "GETCONTROL"_sym, {Value("CREP"_sym)});
    ASSERT_TRUE(lookup.is_object());
    EXPECT_EQ(lookup.object_value()->class_name().name(), "ETBREPCODE");
    auto* edit = dynamic_cast<ui::TBTABLESLE*>(lookup.object_value());
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->OTABLE.is_object());

    // The parties offered, all ticked; CASH is unticked.
    std::vector<std::string> offered;
    ui.on_select = [&](const rt::Array& choices, const rt::Array& rows) {
        for (const Value& c : choices) offered.push_back(rt::alltrim(rt::string_or_empty(c.array_value().get(1))));
        for (const Value& row : rows) {
            EXPECT_TRUE(row.array_value().get(2).logical_value());
            if (rt::alltrim(rt::string_or_empty(row.array_value().get(1))).empty())
                row.array_value().at(2) = Value(false);
        }
        return true;
    };
    d.click("PB1");
    EXPECT_EQ(offered, (std::vector<std::string>{"CASH", "SHAH  MEDICALS", "A B AGENCIES"}));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].caption, "Parties");
    ui.shown.clear();

    d.set("NMINAMT", "100");
    // Typing opens the report list on the nearest report; Enter takes it.
    d.set("CREP", "KN");
    Dialog list = robot->find(Match::cls("REPMASTBROWSER"));
    list.type("\r");
    robot->run_until_idle();
    d.click("ZZONFILE");
    robot->answer_save_file(dir.win() + "BROWSE.TXT");
    d.click("PUSHREPOKBUTTON");
    EXPECT_TRUE(errors.empty()) << errors.front().text();
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "Completed....\r\nThe report was written to " + dir.win() + "BROWSE.TXT.");
    // The rows of 100.00 and more, CASH's left out.
    const std::vector<std::string> all = browse_rows();
    std::string lines;
    for (size_t i = 1; i < all.size(); ++i) lines += "\r\n" + all[i];
    const std::string out = read("BROWSE.TXT");
    EXPECT_NE(out.find(lines), std::string::npos) << out;
    EXPECT_EQ(out.find("CASH"), std::string::npos) << out;
    // The lookup's row: its key as typed and returned, twelve places.
    EXPECT_EQ(rt::string_or_empty(var(r->IVARARRAY, "CREP")), "KN    SALE2 ");
    EXPECT_EQ(rt::string_or_empty(var(r->IVARARRAY, "CREPRET")), "KN    SALE2 ");
    EXPECT_EQ(var(r->IVARARRAY, "NMINAMT").number_value(), 100.0);
    // The window stays for another run.
    EXPECT_TRUE(d.is_open());
    rt::send(*r, "DESTROY"_sym, {r->PARAMWINDOW()});
}

TEST_F(BrowseWindow, ALookupRowNamingAnotherClassGetsAPlainEdit) {
    // A definition from anyone may name any class for a lookup row: a table,
    // a window of the program. Neither is made; the row is a plain edit.
    store("V", 0, "RPTPARTY, RPTBILL, nMinAmt, nSeen, cNote, cRep, cRepRet, cList");
    param(2, "cRep", "TBSingleLineEdit", {{"ACTCLASS", Value("RPTBILL")}, {"LRETVAL", Value(true)}});
    param(3, "cList", "TBSingleLineEdit", {{"ACTCLASS", Value(" REPMASTBROWSER ")}});
    rt::send(GOMAINWINDOW, "REP_PRINTBROWSE"_sym, {Value("SALE2"), Value("KN")});
    auto* r = called();
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(ui.shown.size(), 2u);
    EXPECT_EQ(ui.shown[0].text, "RPTBILL : Not a Lookup Edit");
    EXPECT_EQ(ui.shown[1].text, "REPMASTBROWSER : Not a Lookup Edit");
    ui.shown.clear();
    for (gui::WINDOW* w : gui::model().top_windows()) EXPECT_NE(w->class_name().name(), "REPMASTBROWSER");
    Dialog d = robot->find(Match::cls("PARAMETERDATAWINDOW"));
    for (const char* name : {"CREP", "CLIST"}) {
        const Value edit = rt::send(*r, "GETCONTROL"_sym, {Value(rt::Symbol(name))});
        ASSERT_TRUE(edit.is_object()) << name;
        EXPECT_EQ(edit.object_value()->class_name().name(), "TBSINGLELINEEDIT") << name;
    }
    d.set("NMINAMT", "100");
    d.set("CREP", "A1");
    d.click("ZZONFILE");
    robot->answer_save_file(dir.win() + "BROWSE.TXT");
    d.click("PUSHREPOKBUTTON");
    EXPECT_TRUE(errors.empty()) << errors.front().text();
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "Completed....\r\nThe report was written to " + dir.win() + "BROWSE.TXT.");
    EXPECT_EQ(rt::alltrim(rt::string_or_empty(var(r->IVARARRAY, "CREP"))), "A1");
    rt::send(*r, "DESTROY"_sym, {r->PARAMWINDOW()});
}

TEST_F(BrowseWindow, AnOutputRefusedLeavesTheWindowAsItWas) {
    rt::send(GOMAINWINDOW, "REP_PRINTBROWSE"_sym, {Value("SALE2"), Value("KN")});
    auto* r = called();
    ASSERT_NE(r, nullptr);
    Dialog d = robot->find(Match::cls("PARAMETERDATAWINDOW"));
    d.set("NMINAMT", "100");
    d.click("ZZONFILE");
    // No file chosen: nothing runs.
    robot->answer_save_file(std::nullopt);
    d.click("PUSHREPOKBUTTON");
    EXPECT_TRUE(d.is_open());
    EXPECT_EQ(r->ROWCOUNT, 1);
    EXPECT_TRUE(r->COLARRAY.empty());
    EXPECT_TRUE(ui.shown.empty()) << ui.shown.front().text;
    // Pages of no lines: refused with its reason.
    r->PAGELENGTH = 0;
    d.click("ZZONSCREEN");
    d.click("PUSHREPOKBUTTON");
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "Page Length Should Be Greater Than 0");
    EXPECT_TRUE(d.is_open());
    EXPECT_EQ(r->ROWCOUNT, 1);
    EXPECT_FALSE(r->OPARAMWINDOW.is_object());
    for (const auto& e : std::filesystem::directory_iterator(dir.str()))
        EXPECT_NE(rt::upper(e.path().filename().string()).rfind("REPTMP", 0), 0u) << e.path();
    rt::send(*r, "DESTROY"_sym, {r->PARAMWINDOW()});
}

TEST_F(BrowseWindow, AParameterRowOfAnUndeclaredVariableOpensNoWindow) {
    store("V", 0, "RPTPARTY, RPTBILL, nSeen, cNote");
    rt::send(GOMAINWINDOW, "REP_PRINTBROWSE"_sym, {Value("SALE2"), Value("KN")});
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "NMINAMT : Variable Not Declared\r\nDeclare Variable Before Use");
    auto* r = called();
    ASSERT_NE(r, nullptr);
    for (gui::WINDOW* w : gui::model().top_windows()) {
        if (w->class_name().name() != "PARAMETERDATAWINDOW") continue;
        EXPECT_FALSE(w->visible());
    }
    rt::send(*r, "DESTROY"_sym, {r->PARAMWINDOW()});
}

}  // namespace repbrowseface_test
