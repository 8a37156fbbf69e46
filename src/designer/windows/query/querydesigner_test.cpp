// The query designer driven on the robot as a user defines a query: the
// query list adds a query, its form takes the main file and a related file
// in the file grid, three columns in the column grid (fields picked from
// the files) and, through "Parameters", a range prompt on the main file's
// key; the five tables then hold the definition, the variable list names
// the files and the prompt's variables, and Print in the list runs the
// query through the main window's command with its rows as worked out by
// hand.
#include <gtest/gtest.h>
#include <unistd.h>

#include "core/globaltable.h"
#include "designer/lists.h"
#include "designer/query/query_testkit.h"
#include "designer/windows/query/queryparam.h"
#include "designer/windows/query/queryprint.h"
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

// Adds nothing of its own to the shell window. It gives the tests a separate main window class on
// which add_query_commands can put the query commands.
class QUERYMAIN : public gui::SHELLWINDOW {
    RT_CLASS(QUERYMAIN)
};

// The class is built on the first call and kept in a local static. SetUp makes that call before it
// asks rt::create for QUERYMAIN by its symbol.
const rt::Class& QUERYMAIN::static_class() {
    static const rt::Class& c =
        rt::ClassDef<QUERYMAIN>("QUERYMAIN", gui::SHELLWINDOW::static_class()).creatable().build();
    return c;
}

// The tests share one robot, one shown main window and one query list. Each test makes the list
// itself, after storing whatever definitions it needs, so that the list opens over those rows.
class QueryDesigner : public querytest::QueryFixture {
protected:
    std::unique_ptr<gui::test::Robot> robot;
    rt::Ref<gui::SHELLWINDOW> shell;
    // Null until a test creates the list. The form under test is reached through its TBWINDOW.
    rt::Ref<QUERYMASTBROWSER> list;

    // The base fixture is set up first, then the classes and the query commands, and last the
    // window made from them. GOMAINWINDOW is set at the end because the tests pass it as the owner
    // when they create the list.
    void SetUp() override {
        QueryFixture::SetUp();
        ui::register_picklist_classes();
        designer_windows::register_classes();
        designer_windows::add_query_commands(QUERYMAIN::static_class());
        robot = std::make_unique<gui::test::Robot>();
        // The station has no name here. The test with two stations sets its own name before it
        // opens the list.
        set_global("MACHINEID"_sym, Value(""));
        set_global("LSETRESOLUTION"_sym, Value(false));
        shell = rt::ref_cast<gui::SHELLWINDOW>(rt::create("QUERYMAIN"_sym));
        rt::send(*shell, "SHOW"_sym);
        GOMAINWINDOW = Value(shell);
    }
    void TearDown() override {
        // A test that stops early may have made no list, and a list that was already closed is no
        // longer alive, so both are checked. The list is closed before the base fixture is taken
        // down.
        if (list && list->alive()) list->TBEXIT({});
        QueryFixture::TearDown();
    }
    // The list must have opened its form by Add, Modify or Remove before this is called, as the
    // result is dereferenced unchecked. Where the form may be absent, the tests cast TBWINDOW
    // themselves and check it.
    QUERYWIN& form() { return *dynamic_cast<QUERYWIN*>(list->TBWINDOW.object_value()); }
    // A table picked in a table lookup, as its pick list hands it over.
    static void pick_file(rt::Object& w, const char* member, const char* name) {
        // The name is padded to 8 characters, so GROUP becomes "GROUP" and three blanks. The tests
        // that need a picked ODCFILENAME validated call TBSLEVALID_FILENAME themselves afterwards.
        rt::assign(ui::control(w, rt::Symbol(member)), "VALUE"_sym, Value(rt::padr(name, 8)));
    }
    // Reads one field from the rows of a newly opened table and closes it again, so a test sees
    // what was stored and not what a grid shows. This name hides the base fixture's column, which
    // adds a query column and must be called as QueryFixture::column.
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
    // Moving the focus to the grid may already have opened its detail form. Alt+A is pressed only
    // when it has not, and the pointer is then fetched again because the first one may be null or
    // a hidden form.
    auto* files = dynamic_cast<QRYFILESDETAILWINDOW*>(q.TBDETAILWINDOW.object_value());
    if (files == nullptr || !files->visible()) {
        qd.key('A', kAlt);
        files = dynamic_cast<QRYFILESDETAILWINDOW*>(q.TBDETAILWINDOW.object_value());
    }
    ASSERT_NE(files, nullptr);
    ASSERT_TRUE(files->visible());
    Dialog fd = robot->driver(*files);
    pick_file(*files, "ODCFILENAME", "PRODUCT");
    // The value was assigned and not typed, so the validation is called by hand, before the index
    // order of that file is selected.
    files->TBSLEVALID_FILENAME();
    fd.select("INDEXORDER", "PD_CD");
    fd.set("FILELEVEL", "1");
    // Moves the focus off the level. With level 1 entered, the relation edit is then found
    // disabled.
    fd.focus("INDEXORDER");
    EXPECT_FALSE(rt::is_true(rt::send(ui::control(*files, "ODCRELATIONSTRING"_sym), "ISENABLED"_sym)));
    fd.key('O', kAlt);
    // OK stores the row and leaves the form open for the next file, so the same driver goes on
    // with GROUP.
    ASSERT_TRUE(files->visible());
    pick_file(*files, "ODCFILENAME", "GROUP");
    files->TBSLEVALID_FILENAME();
    fd.select("INDEXORDER", "GP_CD");
    fd.set("FILELEVEL", "2");
    fd.focus("INDEXORDER");
    pick_file(*files, "ODCRELATEDFILE", "PRODUCT");
    // A related file needs its relation.
    fd.key('O', kAlt);
    // GROUP is at level 2 and names PRODUCT as its related file, but has no relation yet. The
    // refused OK adds no row, as the file names read back below are just PRODUCT and GROUP.
    ASSERT_FALSE(ui.shown.empty());
    EXPECT_EQ(ui.shown.back().text, "Blank Relation String");
    ui.shown.clear();
    fd.set("RELATIONSTRING", "{||PDGPCODE}");
    fd.key('O', kAlt);
    fd.key(gui::VK_ESCAPE);
    EXPECT_EQ(column("QRYFILES", "FILENAME"), (std::vector<std::string>{"PRODUCT", "GROUP"}));
    // Each file's level in the column the table stores it under.
    {
        auto stored = open("QRYFILES");
        EXPECT_EQ(tablestest::numbers(*stored, "FILELEVEL"), (std::vector<double>{1, 2}));
        stored->CLOSE();
    }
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
        // The field is picked and the row stored three times in the same form, as OK keeps it
        // open. Nothing is typed for the caption, so what is stored there comes from the form.
        cd.select("FIELDNAME", f);
        cd.key('O', kAlt);
    }
    cd.key(gui::VK_ESCAPE);
    EXPECT_EQ(column("QRYDTL", "FIELDNAME"),
              (std::vector<std::string>{"PRODUCT->PDCODE", "PRODUCT->PDNAME", "GROUP->GPNAME"}));
    // The caption is the part after the arrow: PRODUCT->PDCODE gives PDCODE.
    EXPECT_EQ(column("QRYDTL", "CAPTION"), (std::vector<std::string>{"PDCODE", "PDNAME", "GPNAME"}));
    // The stored block is built from both parts of the chosen name: PRODUCT names the file and
    // PDCODE goes to Fieldget as quoted text.
    EXPECT_EQ(column("QRYDTL", "CDBLOCK")[0], "{||oTBR:PRODUCT:Fieldget('PDCODE')}");

    // A range prompt on the product code.
    qd.click("PBPARAMETERS");
    // The query form stays disabled while its parameter list is open and is enabled again once
    // Escape has closed the list.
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
    // Choosing the single-line edit as the control type brings up the ODCACTCLASS control.
    EXPECT_TRUE(dynamic_cast<gui::Element*>(ui::control(*p, "ODCACTCLASS"_sym).object_value())->visible());
    pd.select("VARNAME", "PRODUCT->PDCODE");
    pd.select("PARAMTYPE", "Range");
    pd.set("WIDTH", "12");
    pd.key('O', kAlt);
    pd.key(gui::VK_ESCAPE);
    pl.key(gui::VK_ESCAPE);
    EXPECT_TRUE(q.enabled());
    EXPECT_EQ(column("QRYPARAM", "VARNAME"), (std::vector<std::string>{"PRODUCT->PDCODE"}));
    // A range prompt declares two variables, named after its field with an L and a G in front:
    // PRODUCT->PDCODE adds LPDCODE and GPDCODE. The run's parameter window names its two edits the
    // same way, as lPDCODE and gPDCODE.
    EXPECT_EQ(q.MVARIABLES, "PRODUCT,,GROUP,LPDCODE,GPDCODE");

    qd.key('O', kAlt);
    EXPECT_EQ(column("QRYMAST", "QRYNAME"), (std::vector<std::string>{"PRODUCTS BY GROUP"}));
    // The form goes on to a new query; Cancel leaves it.
    if (q.visible()) qd.key('X', kAlt);
    ASSERT_FALSE(q.visible());
    ui.shown.clear();

    // Print in the list runs the query.
    l.focus("BROWSER");
    // Print works on the list's current row, so the list is put on its first row and the code
    // there is checked before Alt+P.
    rt::send(list->server(), "GOTOP"_sym);
    EXPECT_EQ(rt::rtrim(rt::string_or_empty(rt::send(list->server(), "FIELDGET"_sym, {Value("QRYCODE"_sym)}))), "PQ");
    l.key('P', kAlt);
    auto* runner = dynamic_cast<QRY_PRINT*>(designer_windows::query_runner().object_value());
    ASSERT_NE(runner, nullptr);
    // Message boxes and errors are reported before the parameter window is asserted. ADD_FAILURE
    // does not stop the test, so their texts appear even when the assertion after them ends it.
    for (const auto& b : ui.shown) ADD_FAILURE() << "box: " << b.text;
    for (const auto& e : errors) ADD_FAILURE() << "error: " << e.description;
    ASSERT_TRUE(runner->OPARAMWINDOW.is_object());
    gui::WINDOW* run = dynamic_cast<gui::WINDOW*>(runner->OPARAMWINDOW.object_value());
    Dialog rd = robot->driver(*run);
    EXPECT_EQ(run->caption(), "PRODUCTS BY GROUP");
    rd.set("lPDCODE", "P02");
    rd.set("gPDCODE", "P04");
    rd.click("PBSHOWDETAILS");
    // The button's text changes to Done when the run has finished, so the rows are read after this
    // check.
    EXPECT_EQ(rd.text("PBSHOWDETAILS"), "Done");
    std::vector<std::string> rows;
    for (const Value& r : runner->ADATA) {
        std::string line;
        // The values of a row are trimmed on the right and joined by a bar. A blank last value
        // still leaves its bar, as in "P02|BANDAGE ROLL|".
        for (const Value& v : r.array_value()) line += (line.empty() ? "" : "|") + rt::rtrim(rt::string_or_empty(v));
        rows.push_back(line);
    }
    // The range takes in both of its ends, P02 and P04. The product whose group name is blank
    // keeps its row.
    EXPECT_EQ(rows,
              (std::vector<std::string>{"P02|BANDAGE ROLL|", "P03|DOLO 650|ALKEM LABS", "P04|ECOSPRIN 75|CIPLA LTD"}));
    rd.click("PBEXIT");
    for (const auto& e : errors) ADD_FAILURE() << "error: " << e.description << " " << e.operation;
    for (const auto& b : ui.shown) ADD_FAILURE() << "box: " << b.text;
}

// The stored products query opened in its form for modification.
class StoredQuery : public QueryDesigner {
protected:
    // Borrowed from the list, which holds the form in TBWINDOW. It is set at the end of SetUp.
    QUERYWIN* q = nullptr;
    void SetUp() override {
        QueryDesigner::SetUp();
        products_query();
        // Column 4 has a blank field name and the type C, which makes it a script column. Its
        // script is the note of kind C with the same number, stored by the next call. Both must
        // exist before the list opens the query.
        QueryFixture::column("PQ", 4, "", "Row No", "N", 5, "C");
        note("PQ", "C", 4, "OTBR:NROWS := 1");
        list = rt::ref_cast<QUERYMASTBROWSER>(rt::create("QUERYMASTBROWSER"_sym, {GOMAINWINDOW}));
        rt::send(*list, "SHOW"_sym);
        rt::send(list->server(), "GOTOP"_sym);
        rt::send(*list, "TBMODIFY"_sym);
        q = &form();
        // A fatal failure in SetUp keeps the test body from running, so the tests use q without
        // checking it.
        ASSERT_TRUE(q->visible());
    }
    // Chooses the grid first, "I" for the files and "E" for the columns, because the command sent
    // next acts on the chosen one. The answer is null when the detail form is not of class W.
    template <class W>
    W* detail(const char* which, const char* command) {
        q->CHANGEBROWSER(Value(which));
        rt::send(*q, rt::Symbol(command));
        return dynamic_cast<W*>(q->TBDETAILWINDOW.object_value());
    }
    static bool enabled(rt::Object& w, const char* member) {
        return dynamic_cast<gui::Element*>(ui::control(w, rt::Symbol(member)).object_value())->enabled();
    }
    static bool visible(rt::Object& w, const char* member) {
        return dynamic_cast<gui::Element*>(ui::control(w, rt::Symbol(member)).object_value())->visible();
    }
    // Assigns the value without any keystroke or list event. The tests therefore call the form's
    // own handler afterwards where a reaction is wanted, such as ENDISCONTROL after a new field
    // type.
    static void put(rt::Object& w, const char* member, const Value& v) {
        rt::assign(ui::control(w, rt::Symbol(member)), "VALUE"_sym, v);
    }
    static Value get(rt::Object& w, const char* member) {
        return rt::access(ui::control(w, rt::Symbol(member)), "VALUE"_sym);
    }
    // The stored script of one column of query PQ, trimmed on the right. It is empty when the
    // column has none, which is how the move of a script is checked.
    std::string script(int column) {
        auto t = rt::ref_cast<QRYNOTE>(open("QRYNOTE"));
        // The order is set before GETNOTE looks the note up by query code, kind and column number.
        t->SETORDER(Value("Qry_No"), Value());
        std::string text = rt::rtrim(t->GETNOTE(Value("PQ"), Value("C"), Value(column)));
        t->CLOSE();
        return text;
    }
};

TEST_F(StoredQuery, TheColumnFormProposesTheNextNumberFollowsItsTypeAndMovesAScript) {
    EXPECT_EQ(q->MVARIABLES, "PRODUCT,GROUP,LPDCODE,GPDCODE,LPDGPCODE");
    // The form offers the fields of both files together, so the count is the sum of the two
    // tables' field lists.
    EXPECT_EQ(q->AFIELDS.size(), designer::field_list("PRODUCT").size() + designer::field_list("GROUP").size());
    auto* c = detail<QRYFIELDSDETAILWINDOW>("E", "TBADD");
    ASSERT_NE(c, nullptr);
    // The last stored column is number 4, so a new one is proposed as 5.
    EXPECT_EQ(get(*c, "ODCSNO").as_int(), 5);
    // A date field: width 8, width and decimals closed.
    put(*c, "ODCFIELDTYPE", Value("D"));
    c->ENDISCONTROL();
    EXPECT_EQ(get(*c, "ODCWIDTH").as_int(), 8);
    EXPECT_FALSE(enabled(*c, "ODCWIDTH") || enabled(*c, "ODCDECIMALS"));
    // A script column: no field name, the "Code Block" button open.
    put(*c, "ODCTYPE", Value("C"));
    c->ENABLEDISABLECONTROL();
    EXPECT_FALSE(enabled(*c, "ODCFIELDNAME"));
    EXPECT_TRUE(enabled(*c, "OCCPBCODEBLOCK"));
    // Without a script the row is refused.
    EXPECT_EQ(rt::string_or_empty(c->TBVALIDATERECORD({})), "Blank Field");
    rt::send(*c, "TBCANCEL"_sym);

    // Column 4, a script column, renumbered to 6 takes its script along.
    auto dtl = q->FIELDSDETAIL;
    Value grid = ui::control(*q, "ODCQRYFIELDSBROWSER"_sym);
    Value s = rt::access(grid, "SERVER"_sym);
    // Modify opens the grid's current row, so the grid's server is first moved to the last one,
    // which is checked to be column 4.
    rt::send(s, "GOBOTTOM"_sym);
    EXPECT_EQ(rt::send(s, "FIELDGET"_sym, {Value("COLUMNNO"_sym)}).as_int(), 4);
    c = detail<QRYFIELDSDETAILWINDOW>("E", "TBMODIFY");
    ASSERT_NE(c, nullptr);
    // Opening a script column loads its script into the query form's COLUMNBLOCK, from where OK
    // stores it under the number then entered.
    EXPECT_EQ(q->COLUMNBLOCK, "OTBR:NROWS := 1");
    put(*c, "ODCSNO", Value(6));
    rt::send(*c, "TBOK"_sym);
    EXPECT_EQ(script(6), "OTBR:NROWS := 1");
    // The old number no longer has a script, so the note was moved and not copied.
    EXPECT_EQ(script(4), "");
}

// The detail grids are scoped to the query's code by value: a code holding
// quotes cannot widen the filter to other queries' rows.
TEST_F(StoredQuery, TheDetailGridsAreScopedToTheCodeAsAValue) {
    // Counts the rows within a grid's scope by walking its server from the top to the end. This
    // leaves the server at the end, so a test that needs a certain row must position it again.
    auto rows = [this](const char* grid) {
        Value s = rt::access(ui::control(*q, rt::Symbol(grid)), "SERVER"_sym);
        int n = 0;
        for (rt::send(s, "GOTOP"_sym); !rt::is_true(rt::access(s, "EOF"_sym)); rt::send(s, "SKIP"_sym)) ++n;
        return n;
    };
    // Both grids have rows under the real code. Without this check the zeros below would prove
    // nothing.
    ASSERT_GT(rows("ODCQRYFILESBROWSER"), 0);
    ASSERT_GT(rows("ODCQRYFIELDSBROWSER"), 0);
    put(*q, "ODCQRYCODE", Value("x'.or."));
    // Assigning the code does not move the scope, so it is set by hand. No stored query has this
    // code, and both grids must come out empty.
    q->SETSCOPE({});
    EXPECT_EQ(rows("ODCQRYFILESBROWSER"), 0);
    EXPECT_EQ(rows("ODCQRYFIELDSBROWSER"), 0);
}

TEST_F(StoredQuery, TheVariablesAreEditedInTheNoteEditor) {
    // The answer to the modal editor is registered before the click that opens it.
    robot->on_modal(Match::cls("INFOWINDOW"), [](Dialog& d) {
        EXPECT_EQ(d.window().caption(), "Variables");
        EXPECT_EQ(d.text("MLEINFORMATION"), "PRODUCT,GROUP,LPDCODE,GPDCODE,LPDGPCODE");
        d.set("MLEINFORMATION", "PRODUCT,GROUP,LPDCODE,GPDCODE,LPDGPCODE,NTOTAL");
        d.click("PBOK");
    });
    Dialog qd = robot->driver(*q);
    qd.click("PBVARIABLES");
    // The checks inside the handler run only if the editor opens, so this confirms that it did.
    EXPECT_TRUE(robot->all_expectations_met());
    EXPECT_EQ(q->MVARIABLES, "PRODUCT,GROUP,LPDCODE,GPDCODE,LPDGPCODE,NTOTAL");
    // Cancel keeps the text.
    robot->on_modal(Match::cls("INFOWINDOW"), [](Dialog& d) {
        d.set("MLEINFORMATION", "");
        d.click("PBCANCEL");
    });
    qd.click("PBVARIABLES");
    // NTOTAL, added by the first edit, is still there although the second edit emptied the text
    // before Cancel.
    EXPECT_EQ(q->MVARIABLES, "PRODUCT,GROUP,LPDCODE,GPDCODE,LPDGPCODE,NTOTAL");
}

TEST_F(StoredQuery, AFileWhoseFieldsAreShownCannotBeDeleted) {
    Value grid = ui::control(*q, "ODCQRYFILESBROWSER"_sym);
    rt::send(rt::access(grid, "SERVER"_sym), "GOTOP"_sym);
    auto* f = detail<QRYFILESDETAILWINDOW>("I", "TBREMOVE");
    ASSERT_NE(f, nullptr);
    // TBDEL answers false and shows the reason in a message box. Both file rows must still be
    // stored afterwards.
    EXPECT_FALSE(rt::is_true(rt::send(*f, "TBDEL"_sym)));
    ASSERT_FALSE(ui.shown.empty());
    EXPECT_EQ(ui.shown.back().text, "Fields of this file is selected, You can't delete a File");
    EXPECT_EQ(column("QRYFILES", "FILENAME").size(), 2u);
    // Level 1 closes the relation; a level the query has is refused.
    EXPECT_FALSE(enabled(*f, "ODCRELATEDFILE"));
    rt::send(*f, "TBCANCEL"_sym);
    f = detail<QRYFILESDETAILWINDOW>("I", "TBADD");
    ASSERT_NE(f, nullptr);
    // The query's two files hold levels 1 and 2, so a new file is refused level 2 and may take
    // level 3.
    EXPECT_FALSE(f->TBVALID_FILELEVEL(Value(2), ui::control(*f, "ODCFILELEVEL"_sym)));
    EXPECT_TRUE(f->TBVALID_FILELEVEL(Value(3), ui::control(*f, "ODCFILELEVEL"_sym)));
    rt::send(*f, "TBCANCEL"_sym);
}

TEST_F(StoredQuery, APushButtonPromptPacksItsSettingsAndDeclaresItsArray) {
    q->PBPARAMETERS();
    auto* params = dynamic_cast<QRYPARAMBROWSER*>(&robot->find(Match::cls("QRYPARAMBROWSER")).window());
    ASSERT_NE(params, nullptr);
    // The list shows this query's prompts only.
    EXPECT_EQ(params->QRYCODE, "PQ    ");
    rt::send(*params, "TBADD"_sym);
    auto* p = dynamic_cast<PARAMDETAILWIN*>(params->TBWINDOW.object_value());
    ASSERT_NE(p, nullptr);
    put(*p, "ODCVARTYPE", Value("TBPushButton"));
    // The type was assigned and not chosen in the list, so the switch of layout is called by hand.
    // A push button row hides the variable name and shows the array name and the file instead.
    p->HIDESHOWCONTROL();
    EXPECT_FALSE(visible(*p, "ODCVARNAME"));
    EXPECT_TRUE(visible(*p, "ODCARRAYNAME"));
    EXPECT_TRUE(visible(*p, "ODCFILENAME"));
    put(*p, "ODCROW", Value(0));
    put(*p, "ODCCOLUMN", Value(2));
    put(*p, "ODCFILENAME", Value("GROUP   "));
    // Comes before the other settings are put in, because validating a newly named file fills the
    // lists anew and sets them to their first entry.
    p->TBSLEVALID_FILENAME();
    put(*p, "ODCINDEXORDER", Value("GP_CD"));
    put(*p, "ODCARRAYNAME", Value("aGroups"));
    put(*p, "ODCDISPLAYFIELD", Value("GPNAME"));
    put(*p, "ODCRETURNFIELD", Value("GPCODE"));
    // A row number of 0 counts as blank. The other settings are already filled in, so this is the
    // check that fails.
    EXPECT_EQ(rt::string_or_empty(p->TBVALIDATERECORD({})), "Blank Row No.");
    // A fraction is accepted as a row, so places between whole rows are possible.
    put(*p, "ODCROW", Value(2.5));
    EXPECT_EQ(rt::string_or_empty(p->TBVALIDATERECORD({})), "");
    rt::send(*p, "TBOK"_sym);
    // The five settings are trimmed and joined in the order file, index order, array, display
    // field, return field. The new prompt is the last row of the table.
    EXPECT_EQ(column("QRYPARAM", "UEXTRA").back(), "GROUP,GP_CD,aGroups,GPNAME,GPCODE");
    // The array is declared as a variable in capitals, AGROUPS, while the stored settings keep it
    // as typed, aGroups.
    EXPECT_EQ(q->MVARIABLES, "PRODUCT,GROUP,LPDCODE,GPDCODE,LPDGPCODE,AGROUPS");
    rt::send(*p, "TBCANCEL"_sym);
    rt::send(*params, "TBEXIT"_sym);
    EXPECT_TRUE(q->enabled());
}

TEST_F(QueryDesigner, AQueryAnotherStationEditsDoesNotOpenForModification) {
    products_query("PQ");
    products_query("PQ2");
    ASSERT_TRUE(GLOBALOPEN());
    set_global("MACHINEID"_sym, Value(rt::padr("PC1", 15)));
    // The two processes take turns through these pipes: "done" tells this one that the claim has
    // been made, and "go" lets the other one finish.
    int go[2], done[2];
    ASSERT_EQ(::pipe(go), 0);
    ASSERT_EQ(::pipe(done), 0);
    pid_t other = testkit::spawn([&] {
        // The other process closes the global table it started with and opens its own, so that the
        // claim belongs to station PC2. Its exit codes 1 to 3 tell which step failed.
        GLOBALCLOSE();
        if (!GLOBALOPEN()) return 1;
        Value t = GOGLOBALTABLE;
        Value claimed =
            rt::send(t, "ADDREC"_sym, {Value(rt::padr("PC2", 15)), Value(false), Value("QRYCD"), Value("PQ    "), t});
        char c = rt::is_true(claimed) ? 'y' : 'n';
        if (::write(done[1], &c, 1) != 1) return 2;
        // Waits here with the claim still held until the test writes to "go". Closing the table
        // any earlier would end the conflict the test needs.
        if (::read(go[0], &c, 1) != 1) return 3;
        GLOBALCLOSE();
        return 0;
    });
    char c = 0;
    // Blocks until the other station has answered, so that the list cannot try the query before it
    // is claimed.
    ASSERT_EQ(::read(done[0], &c, 1), 1);
    ASSERT_EQ(c, 'y');

    list = rt::ref_cast<QUERYMASTBROWSER>(rt::create("QUERYMASTBROWSER"_sym, {GOMAINWINDOW}));
    rt::send(*list, "SHOW"_sym);
    rt::send(list->server(), "GOTOP"_sym);
    rt::send(*list, "TBMODIFY"_sym);
    auto* q = dynamic_cast<QUERYWIN*>(list->TBWINDOW.object_value());
    // The refused form may never have been made or may just be hidden, and both count as not
    // opened.
    EXPECT_TRUE(q == nullptr || !q->visible());
    bool told = false;
    // The message must begin with this text; what follows it is left open.
    for (const auto& b : ui.shown) told |= b.text.find("Same Value is being used at other node") == 0;
    EXPECT_TRUE(told);
    // The other query is free.
    rt::send(list->server(), "SKIP"_sym, {Value(1)});
    rt::send(*list, "TBMODIFY"_sym);
    q = dynamic_cast<QUERYWIN*>(list->TBWINDOW.object_value());
    ASSERT_NE(q, nullptr);
    EXPECT_TRUE(q->visible());
    EXPECT_EQ(q->code(), "PQ2   ");
    rt::send(*q, "TBCANCEL"_sym);
    // Lets the other station finish. Waiting for it without this write would never end, as it is
    // still reading from the pipe.
    ASSERT_EQ(::write(go[1], "g", 1), 1);
    EXPECT_EQ(testkit::wait_for(other), 0);
    GLOBALCLOSE();
}

TEST_F(QueryDesigner, RemovingAQueryRemovesEveryRowOfIt) {
    // One code is the beginning of the other, so a removal that matched only the first characters
    // would also take the rows of PQ2.
    products_query("PQ");
    products_query("PQ2");
    QueryFixture::column("PQ", 4, "", "Row No", "N", 5, "C");
    // Notes of two kinds, C for a column and B with number 0, so that the removal is checked on
    // both.
    note("PQ", "C", 4, "OTBR:NROWS := 1");
    note("PQ", "B", 0, "OTBR:NROWS := 0");
    list = rt::ref_cast<QUERYMASTBROWSER>(rt::create("QUERYMASTBROWSER"_sym, {GOMAINWINDOW}));
    rt::send(*list, "SHOW"_sym);
    rt::send(list->server(), "GOTOP"_sym);
    rt::send(*list, "TBREMOVE"_sym);
    QUERYWIN& q = form();
    ASSERT_TRUE(q.visible());
    rt::send(q, "TBDEL"_sym);
    EXPECT_EQ(column("QRYMAST", "QRYCODE"), (std::vector<std::string>{"PQ2"}));
    for (const char* t : {"QRYFILES", "QRYDTL", "QRYPARAM", "QRYNOTE"}) {
        // The rows left must all belong to PQ2. The check after the loop makes sure there are
        // some, since the loop passes on an empty table.
        for (const std::string& code : column(t, "QRYCODE")) EXPECT_EQ(code, "PQ2") << t;
        EXPECT_FALSE(column(t, "QRYCODE").empty()) << t;
    }
}

}  // namespace querydesigner_test
