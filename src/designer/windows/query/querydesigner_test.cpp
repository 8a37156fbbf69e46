// The query designer driven on the robot as a user defines a query: the
// query list adds a query, its form takes the main file and a related file
// in the file grid, three columns in the column grid (fields picked from
// the files) and, through "Parameters", a range prompt on the main file's
// key; the five tables then hold the definition, the variable list names
// the files and the prompt's variables, and Print in the list runs the
// query through the main window's command with its rows as worked out by
// hand.
#include <gtest/gtest.h>

#include "designer/query/commands.h"
#include "designer/query/query_testkit.h"
#include "designer/query/runner.h"
#include "designer/windows/query/queryparam.h"
#include "designer/windows/query/querywin.h"
#include "designer/windows/register.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/robot.h"
#include "platform/gui/shell.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "ui/picklists/register.h"

using gui::test::Box;
using gui::test::Dialog;
using gui::test::kAlt;
using gui::test::Match;
using rt::Value;

namespace querydesigner_test {

class QUERYMAIN : public gui::SHELLWINDOW {
    RT_CLASS(QUERYMAIN)
};

const rt::Class& QUERYMAIN::static_class() {
    static const rt::Class& c =
        rt::ClassDef<QUERYMAIN>("QUERYMAIN", gui::SHELLWINDOW::static_class()).creatable().build();
    return c;
}

class QueryDesigner : public querytest::QueryFixture {
protected:
    std::unique_ptr<gui::test::Robot> robot;
    rt::Ref<gui::SHELLWINDOW> shell;
    rt::Ref<QUERYMASTBROWSER> list;

    void SetUp() override {
        QueryFixture::SetUp();
        ui::register_picklist_classes();
        designer_windows::register_classes();
        designer::add_query_commands(QUERYMAIN::static_class());
        robot = std::make_unique<gui::test::Robot>();
        set_global("MACHINEID"_sym, Value(""));
        set_global("LSETRESOLUTION"_sym, Value(false));
        shell = rt::ref_cast<gui::SHELLWINDOW>(rt::create("QUERYMAIN"_sym));
        rt::send(*shell, "SHOW"_sym);
        GOMAINWINDOW = Value(shell);
    }
    void TearDown() override {
        if (list && list->alive()) list->TBEXIT({});
        QueryFixture::TearDown();
    }
    QUERYWIN& form() { return *dynamic_cast<QUERYWIN*>(list->TBWINDOW.object_value()); }
    // A table picked in a table lookup, as its pick list hands it over.
    static void pick_file(rt::Object& w, const char* member, const char* name) {
        rt::assign(ui::control(w, rt::Symbol(member)), "VALUE"_sym, Value(rt::padr(name, 8)));
    }
    std::vector<std::string> column(const char* table, const char* field) {
        auto t = open(table);
        auto out = tablestest::texts(*t, field);
        t->CLOSE();
        return out;
    }
};

TEST_F(QueryDesigner, AQueryDefinedThroughItsFormsRunsFromTheList) {
    list = rt::ref_cast<QUERYMASTBROWSER>(rt::create("QUERYMASTBROWSER"_sym, {GOMAINWINDOW}));
    rt::send(*list, "SHOW"_sym);
    Dialog l = robot->driver(*list);
    EXPECT_EQ(list->caption(), "Query Entry");
    l.focus("BROWSER");
    l.key('A', kAlt);
    QUERYWIN& q = form();
    ASSERT_TRUE(q.visible());
    EXPECT_EQ(q.caption(), "Query Information");
    Dialog qd = robot->driver(q);
    qd.set("QRYCODE", "PQ");
    qd.key(gui::VK_TAB);
    qd.set("QRYNAME", "PRODUCTS BY GROUP");

    // The main file and the group file related to it.
    qd.focus("QRYFILESBROWSER");
    auto* files = dynamic_cast<QRYFILESDETAILWINDOW*>(q.TBDETAILWINDOW.object_value());
    if (files == nullptr || !files->visible()) {
        qd.key('A', kAlt);
        files = dynamic_cast<QRYFILESDETAILWINDOW*>(q.TBDETAILWINDOW.object_value());
    }
    ASSERT_NE(files, nullptr);
    ASSERT_TRUE(files->visible());
    Dialog fd = robot->driver(*files);
    pick_file(*files, "ODCFILENAME", "PRODUCT");
    files->TBSLEVALID_FILENAME();
    fd.select("INDEXORDER", "PD_CD");
    fd.set("FILELEVEL", "1");
    fd.focus("INDEXORDER");
    EXPECT_FALSE(rt::is_true(rt::send(ui::control(*files, "ODCRELATIONSTRING"_sym), "ISENABLED"_sym)));
    fd.key('O', kAlt);
    ASSERT_TRUE(files->visible());
    pick_file(*files, "ODCFILENAME", "GROUP");
    files->TBSLEVALID_FILENAME();
    fd.select("INDEXORDER", "GP_CD");
    fd.set("FILELEVEL", "2");
    fd.focus("INDEXORDER");
    pick_file(*files, "ODCRELATEDFILE", "PRODUCT");
    // A related file needs its relation.
    fd.key('O', kAlt);
    ASSERT_FALSE(ui.shown.empty());
    EXPECT_EQ(ui.shown.back().text, "Blank Relation String");
    ui.shown.clear();
    fd.set("RELATIONSTRING", "{||PDGPCODE}");
    fd.key('O', kAlt);
    fd.key(gui::VK_ESCAPE);
    EXPECT_EQ(column("QRYFILES", "FILENAME"), (std::vector<std::string>{"PRODUCT", "GROUP"}));
    // Every file is a variable; the main file has no related file.
    EXPECT_EQ(q.MVARIABLES, "PRODUCT,,GROUP");

    // Three columns picked from the files' fields.
    qd.focus("QRYFIELDSBROWSER");
    auto* fields = dynamic_cast<QRYFIELDSDETAILWINDOW*>(q.TBDETAILWINDOW.object_value());
    if (fields == nullptr || !fields->visible()) {
        qd.key('A', kAlt);
        fields = dynamic_cast<QRYFIELDSDETAILWINDOW*>(q.TBDETAILWINDOW.object_value());
    }
    ASSERT_NE(fields, nullptr);
    ASSERT_TRUE(fields->visible());
    Dialog cd = robot->driver(*fields);
    for (const char* f : {"PRODUCT->PDCODE", "PRODUCT->PDNAME", "GROUP->GPNAME"}) {
        cd.select("FIELDNAME", f);
        cd.key('O', kAlt);
    }
    cd.key(gui::VK_ESCAPE);
    EXPECT_EQ(column("QRYDTL", "FIELDNAME"),
              (std::vector<std::string>{"PRODUCT->PDCODE", "PRODUCT->PDNAME", "GROUP->GPNAME"}));
    EXPECT_EQ(column("QRYDTL", "CAPTION"), (std::vector<std::string>{"PDCODE", "PDNAME", "GPNAME"}));
    EXPECT_EQ(column("QRYDTL", "CDBLOCK")[0], "{||oTBR:PRODUCT:Fieldget('PDCODE')}");

    // A range prompt on the product code.
    qd.click("PBPARAMETERS");
    EXPECT_FALSE(q.enabled());
    auto* params = dynamic_cast<QRYPARAMBROWSER*>(&robot->find(Match::cls("QRYPARAMBROWSER")).window());
    ASSERT_NE(params, nullptr);
    EXPECT_EQ(params->caption(), "Query Parameters");
    Dialog pl = robot->driver(*params);
    pl.focus("BROWSER");
    pl.key('A', kAlt);
    auto* p = dynamic_cast<PARAMDETAILWIN*>(params->TBWINDOW.object_value());
    ASSERT_NE(p, nullptr);
    Dialog pd = robot->driver(*p);
    pd.set("ROW", "1");
    pd.set("COLUMN", "2");
    pd.set("CAPTION", "Product Code");
    pd.set("CAPTIONWIDTH", "12");
    pd.select("VARTYPE", "TBSingleLineEdit");
    EXPECT_TRUE(dynamic_cast<gui::Element*>(ui::control(*p, "ODCACTCLASS"_sym).object_value())->visible());
    pd.select("VARNAME", "PRODUCT->PDCODE");
    pd.select("PARAMTYPE", "Range");
    pd.set("WIDTH", "12");
    pd.key('O', kAlt);
    pd.key(gui::VK_ESCAPE);
    pl.key(gui::VK_ESCAPE);
    EXPECT_TRUE(q.enabled());
    EXPECT_EQ(column("QRYPARAM", "VARNAME"), (std::vector<std::string>{"PRODUCT->PDCODE"}));
    EXPECT_EQ(q.MVARIABLES, "PRODUCT,,GROUP,LPDCODE,GPDCODE");

    qd.key('O', kAlt);
    EXPECT_EQ(column("QRYMAST", "QRYNAME"), (std::vector<std::string>{"PRODUCTS BY GROUP"}));
    // The form goes on to a new query; Cancel leaves it.
    if (q.visible()) qd.key('X', kAlt);
    ASSERT_FALSE(q.visible());
    ui.shown.clear();

    // Print in the list runs the query.
    l.focus("BROWSER");
    rt::send(list->server(), "GOTOP"_sym);
    EXPECT_EQ(rt::rtrim(rt::string_or_empty(rt::send(list->server(), "FIELDGET"_sym, {Value("QRYCODE"_sym)}))), "PQ");
    l.key('P', kAlt);
    auto* runner = dynamic_cast<designer::QRY_PRINT*>(designer::query_runner().object_value());
    ASSERT_NE(runner, nullptr);
    for (const auto& b : ui.shown) ADD_FAILURE() << "box: " << b.text;
    for (const auto& e : errors) ADD_FAILURE() << "error: " << e.description;
    ASSERT_TRUE(runner->OPARAMWINDOW.is_object());
    gui::WINDOW* run = dynamic_cast<gui::WINDOW*>(runner->OPARAMWINDOW.object_value());
    Dialog rd = robot->driver(*run);
    EXPECT_EQ(run->caption(), "PRODUCTS BY GROUP");
    rd.set("lPDCODE", "P02");
    rd.set("gPDCODE", "P04");
    rd.click("PBSHOWDETAILS");
    EXPECT_EQ(rd.text("PBSHOWDETAILS"), "Done");
    std::vector<std::string> rows;
    for (const Value& r : runner->ADATA) {
        std::string line;
        for (const Value& v : r.array_value()) line += (line.empty() ? "" : "|") + rt::rtrim(rt::string_or_empty(v));
        rows.push_back(line);
    }
    EXPECT_EQ(rows,
              (std::vector<std::string>{"P02|BANDAGE ROLL|", "P03|DOLO 650|ALKEM LABS", "P04|ECOSPRIN 75|CIPLA LTD"}));
    rd.click("PBEXIT");
    for (const auto& e : errors) ADD_FAILURE() << "error: " << e.description << " " << e.operation;
    for (const auto& b : ui.shown) ADD_FAILURE() << "box: " << b.text;
}

}  // namespace querydesigner_test
