// The report designer's list and form on the robot over a distributor's
// company: a stored definition (two clients with the same report code, a
// table listed twice, a loop file, a code-block column, parameter rows and
// report-level notes) opened, changed through the note editor and saved,
// removed with all its rows and notes; a new definition's defaults, head
// checks and code check; the note editor's pick list and sizing.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/globaltable.h"
#include "designer/lists.h"
#include "designer/register.h"
#include "designer/report/tables.h"
#include "designer/windows/register.h"
#include "designer/windows/report/fieldsdetail.h"
#include "designer/windows/report/filesdetail.h"
#include "designer/windows/report/gridrep.h"
#include "designer/windows/report/infowindow.h"
#include "designer/windows/report/paramdetail.h"
#include "designer/windows/report/repbrowseface.h"
#include "designer/windows/report/reportwin.h"
#include "designer/windows/report/repprintface.h"
#include "platform/gui/messages.h"
#include "platform/gui/model.h"
#include "platform/gui/robot.h"
#include "platform/gui/shell.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"
#include "tables/testkit.h"
#include "ui/picklists/register.h"
#include "ui/register.h"
#include "util/context.h"

using gui::test::Dialog;
using gui::test::kAlt;
using gui::test::Match;
using rt::Value;
using tablestest::add;

namespace reportdesigner_test {

// The main window the tests run under. SetUp adds the designer's report commands to this class,
// and a run started from the shell leaves its runner in CALLCLASS, where the preview and grid
// checks pick it up by name.
class REPDESIGNMAIN : public gui::SHELLWINDOW {
    RT_CLASS(REPDESIGNMAIN)
public:
    Value CALLCLASS;  // the runner a command started last
};

// Builds the class description once, on the first call, and hands out the same object afterwards.
// The creatable and ivar entries are what let rt::create find the class by its symbol and
// rt::access read CALLCLASS as a named member.
const rt::Class& REPDESIGNMAIN::static_class() {
    static const rt::Class& c = rt::ClassDef<REPDESIGNMAIN>("REPDESIGNMAIN", gui::SHELLWINDOW::static_class())
                                    .creatable()
                                    .ivar("CALLCLASS", &REPDESIGNMAIN::CALLCLASS)
                                    .build();
    return c;
}

// Common ground for the designer tests. SetUp leaves the shell shown but no list; a test first
// stores the rows it needs, then calls open_list, and may use form() once the list has opened a
// form. The static helpers write and read the tables directly, opening and closing them per call,
// so stored results are checked apart from what the windows show.
class ReportDesigner : public tablestest::TablesFixture {
protected:
    std::unique_ptr<gui::test::Robot> robot;

    // A run to the file the user chose says where it wrote it, and no
    // more; the word is taken off the boxes shown.
    void expect_only_written(const std::string& file) {
        std::vector<std::string> texts;
        for (const auto& b : ui.shown) texts.push_back(b.text);
        // The whole list is compared, so a missing box or a second one fails as well as a wrong
        // text. It is emptied afterwards because later steps report whatever is left in ui.shown
        // as a failure.
        EXPECT_EQ(texts, std::vector<std::string>{"The report was written to " + file + "."});
        ui.shown.clear();
    }
    rt::Ref<gui::SHELLWINDOW> shell;
    rt::Ref<REPMASTBROWSER> list;

    // The detail form of the designer form's grid, the grid focused and a
    // row added (Alt+A) when the form is not open yet; null when none opens.
    template <class Detail>
    Detail* detail_of(REPORTWINDOW& f, Dialog& fd, const char* grid) {
        // The focused grid decides which kind of row Alt+A adds, so the focus has to move before
        // the key is sent.
        fd.focus(grid);
        // The cast gives null when the form holds no detail window or holds one of a different
        // class, for example the files form while the column form is wanted. Both cases, and a
        // form that is there but hidden, lead to Alt+A.
        auto* d = dynamic_cast<Detail*>(f.TBDETAILWINDOW.object_value());
        if (d == nullptr || !d->visible()) {
            fd.key('A', kAlt);
            // The member is read again, since the key may have put a new window there and the
            // earlier pointer says nothing about it.
            d = dynamic_cast<Detail*>(f.TBDETAILWINDOW.object_value());
        }
        return d;
    }

    void SetUp() override {
        TablesFixture::SetUp();
        ui::register_classes();
        ui::register_picklist_classes();
        designer_windows::register_classes();
        // The commands go into the class before the shell is created from it and shown.
        designer_windows::add_report_commands(REPDESIGNMAIN::static_class());
        for (const char* t : {"REPMAST", "REPFILES", "REPDTL", "REPPARAM", "REPNOTE", "GROUP", "PRODUCT"}) check(t);
        robot = std::make_unique<gui::test::Robot>();
        set_global("MACHINEID"_sym, Value(""));
        set_global("LSETRESOLUTION"_sym, Value(false));
        shell = rt::ref_cast<gui::SHELLWINDOW>(rt::create("REPDESIGNMAIN"_sym));
        rt::send(*shell, "SHOW"_sym);
        GOMAINWINDOW = Value(shell);
    }
    void TearDown() override {
        // The list is closed while the base fixture is still up, before its own TearDown runs. A
        // test may have opened no list or closed it already, hence both checks.
        if (list && list->alive()) list->TBEXIT({});
        TablesFixture::TearDown();
    }
    // The cast result is dereferenced at once, so the list must already have opened a designer
    // form. A test that has to check for a missing form reads TBWINDOW itself, as the removal test
    // does.
    REPORTWINDOW& form() { return *dynamic_cast<REPORTWINDOW*>(list->TBWINDOW.object_value()); }
    void open_list() {
        list = rt::ref_cast<REPMASTBROWSER>(rt::create("REPMASTBROWSER"_sym, {GOMAINWINDOW}));
        rt::send(*list, "SHOW"_sym);
    }

    // The report of the list's row printed (Print, To File) to a file of the
    // folder, the parameter window's caption checked; the text written.
    std::string print_to_file(Dialog& l, const char* client, const char* code, const char* caption,
                              const std::string& file) {
        l.focus("BROWSER");
        go_to(client, code);
        l.key('P', kAlt);
        Dialog d = robot->find(Match::cls("PARAMETERDATAWINDOW"));
        EXPECT_EQ(d.window().caption(), caption);
        d.click("ZZONFILE");
        // The file name is queued before OK is clicked, because the run asks for it during that
        // click. The same full path is then expected in the closing box.
        robot->answer_save_file(dir.win() + file);
        d.click("PUSHREPOKBUTTON");
        expect_only_written(dir.win() + file);
        for (const auto& e : errors) ADD_FAILURE() << "error: " << e.text();
        std::ostringstream s;
        // Binary mode keeps the CR LF pairs as written; expect_body splits the text on them.
        s << std::ifstream(dir.file(file), std::ios::binary).rdbuf();
        return s.str();
    }
    // The lines of a printed text (CR LF apart) after its six heading
    // lines, blanks on the right cut, are the ones expected.
    static void expect_body(const std::string& out, const std::vector<std::string>& expected) {
        // Splits on CR LF and keeps a last line that has no line end. "A\r\nB" gives A with pos
        // moved to 3, then finds no further break but 3 is below the length 4, so B is added and
        // pos becomes 4. A text ending in CR LF adds no empty line at the end.
        std::vector<std::string> lines;
        for (size_t pos = 0, at; (at = out.find("\r\n", pos)) != std::string::npos || pos < out.size();
             pos = at == std::string::npos ? out.size() : at + 2)
            lines.push_back(out.substr(pos, at == std::string::npos ? std::string::npos : at - pos));
        // Guards the indexing below and also asks for at least one line after the expected ones:
        // with 9 expected lines the text must have 16 or more. A failure leaves this helper but
        // not the calling test.
        ASSERT_GT(lines.size(), 6u + expected.size()) << out;
        std::vector<std::string> got;
        // Cutting on the right alone keeps leading blanks in the comparison, which is how the
        // blank in " 3 companies" gets checked.
        for (size_t i = 6; i < 6 + expected.size(); ++i) got.push_back(rt::rtrim(lines[i]));
        EXPECT_EQ(got, expected) << out;
    }

    // The companies the reports designed through the forms list: G2, a
    // blank code and G10.
    void three_companies() {
        // The rows go in as G2, blank, G10, while code order is blank, G10, G2. A report that
        // prints them in code order therefore follows the index and not the order of entry. The
        // two blanks inside ALKEM  LABS must come out unchanged.
        auto g = open("GROUP", Value(2));
        add(*g, {{"GPCODE", Value("G2")}, {"GPNAME", Value("SUN PHARMA")}});
        add(*g, {{"GPCODE", Value("")}, {"GPNAME", Value("OTHERS")}});
        add(*g, {{"GPCODE", Value("G10")}, {"GPNAME", Value("ALKEM  LABS")}});
        g->CLOSE();
    }
    // A report of client K3 begun in the form the list opens (Alt+A).
    REPORTWINDOW& new_report(Dialog& l, const char* code, const char* name) {
        // The client code is entered before the report code because a report code is judged
        // together with its client: STK is taken under K1 but free under K3. The form is returned
        // open and unsaved, with its head filled in and no detail rows.
        l.focus("BROWSER");
        l.key('A', kAlt);
        REPORTWINDOW& f = form();
        Dialog fd = robot->driver(f);
        fd.set("REPCLCODE", "K3");
        fd.key(gui::VK_TAB);
        fd.set("REPCODE", code);
        fd.key(gui::VK_TAB);
        fd.set("REPNAME", name);
        return f;
    }
    // The note editor the next click opens: its caption checked, the text
    // typed (the pick list closed first) and OK.
    void note_editor(const char* caption, std::string text) {
        // Has to be called before the click that opens the editor, since the handler runs while
        // that modal window is up. By then this function has returned, so the caption pointer and
        // the text are captured by value; the caption must outlive the click, as a literal does.
        robot->on_modal(Match::cls("INFOWINDOW"), [caption, text](Dialog& d) {
            EXPECT_EQ(d.window().caption(), caption);
            // The pick list is ticked when the editor opens. Left on, a colon after oTBR in the
            // text would bring up a list window for which no handler is waiting.
            d.click("REQUIRELIST");
            d.set("MLEINFORMATION", text);
            d.click("PBOK");
        });
    }
    // The company file in the files grid, looped at level 1 in code order
    // until its end, with the record block given.
    void loop_companies(REPORTWINDOW& f, Dialog& fd, const std::string& record_block) {
        // The pointer check can end only this helper, so callers look at HasFatalFailure() right
        // after the call and stop there. The form must be open with its head filled in.
        auto* files = detail_of<FILESDETAILWINDOW>(f, fd, "REPFILESBROWSER");
        ASSERT_NE(files, nullptr);
        Dialog dd = robot->driver(*files);
        rt::assign(ui::control(*files, "ODCFILENAME"_sym), "VALUE"_sym, Value(rt::padr("GROUP", 8)));
        // Assigning VALUE bypasses the keyboard, so the step that follows the choice of a file is
        // called by hand. It comes before the index order is picked and before the loop is ticked,
        // as both depend on the file.
        files->TBSLEVALID_FILENAME();
        dd.select("INDEXORDER", "GP_CD");
        dd.click("ISLOOP");
        dd.set("LOOPLEVEL", "1");
        // Ticking the loop has already put default conditions for the file into the form's blocks;
        // the scripts entered here take their place. The condition states when the loop goes on,
        // so the not in front of Eof matters.
        note_editor("Loop Condition", "!oTBR:GROUP:Eof");
        dd.click("PBLOOPBLOCK");
        note_editor("Loop Skip Condition", "oTBR:GROUP:Skip(1)");
        dd.click("PBLOOPSKIPBLOCK");
        note_editor("Record Block", record_block);
        dd.click("PBRECORDBLOCK");
        dd.key('O', kAlt);
        for (const auto& b : ui.shown) ADD_FAILURE() << "box: " << b.text;
        dd.key(gui::VK_ESCAPE);
    }

    // Stores a head row with font M and no menu entry. A blank form starts with font N and the
    // menu ticked, so finding M in an opened form shows that the stored row was read.
    static void head(const char* client, const char* code, const char* name) {
        auto t = open("REPMAST");
        add(*t, {{"REPCLCODE", Value(client)},
                 {"REPCODE", Value(code)},
                 {"REPNAME", Value(name)},
                 {"MODIFYDATE", Value::date(util::current_date())},
                 {"FONTNAME", Value("M")},
                 {"CREATEMENU", Value(false)}});
        t->CLOSE();
    }
    // Stores a file row without an index order. A test that needs the rows read in a given order,
    // like the one printing the company list, writes its own row with INDEXORDER set.
    static void file(const char* client, const char* code, const char* name, bool loop, int level) {
        auto t = open("REPFILES");
        add(*t, {{"REPCLCODE", Value(client)},
                 {"REPCODE", Value(code)},
                 {"FILENAME", Value(name)},
                 {"ISLOOP", Value(loop)},
                 {"LOOPLEVEL", Value(level)}});
        t->CLOSE();
    }
    // Kind "F" reads a table field and gets one here; another kind, such as "C", is stored with a
    // blank field and takes its script from a note whose level is the column number. The kind is
    // turned into a std::string because comparing two char pointers would compare addresses.
    static void column(const char* client, const char* code, int no, const char* kind, int width) {
        auto t = open("REPDTL");
        add(*t, {{"REPCLCODE", Value(client)},
                 {"REPCODE", Value(code)},
                 {"COLUMNNO", Value(no)},
                 {"TYPE", Value(kind)},
                 {"FIELDNAME", Value(std::string(kind) == "F" ? "PRODUCT->PDNAME" : "")},
                 {"WIDTH", Value(width)}});
        t->CLOSE();
    }
    // Stores just the key and the row number, which is enough for tests that count, list or remove
    // parameter rows.
    static void param(const char* client, const char* code, int row) {
        auto t = open("REPPARAM");
        add(*t, {{"REPCLCODE", Value(client)}, {"REPCODE", Value(code)}, {"ROW", Value(row)}});
        t->CLOSE();
    }
    // The block letter and the level together say what a note belongs to. V (variables) and P
    // (pre-report) are stored at level 0, L (loop condition), S (loop skip) and R (record) at
    // their loop level, and C at its column number. So C at level 2 is the script of column 2,
    // while L at level 2 is the condition of the second loop level.
    static void note(const char* client, const char* code, const char* block, int level, const std::string& text) {
        auto t = rt::ref_cast<REPNOTE>(open("REPNOTE"));
        t->SETORDER(Value("Rep_No"), Value());
        // The note calls take the report code first and the client second, the reverse of the
        // helpers in this fixture. Both are strings, so a swap would compile.
        t->UPDATENOTE({Value(code), Value(client), Value(block), Value(level), Value(text), Value()});
        t->CLOSE();
    }
    // The stock report of client "K1" ("STK": shorter than its field) and
    // a report of another client under the same code.
    static void stock_report() {
        // Other tests rely on these numbers. K1 has three file rows with PRODUCT at levels 1 and
        // 3, two columns of 30 and 12, three parameters and five notes. K2 has one file, one
        // parameter, one note and no column, which shows whether work on K1 reaches another
        // client's report of the same code.
        head("K1", "STK", "STOCK STATEMENT");
        file("K1", "STK", "PRODUCT", true, 1);
        file("K1", "STK", "GROUP", false, 2);
        file("K1", "STK", "PRODUCT", false, 3);
        column("K1", "STK", 1, "F", 30);
        column("K1", "STK", 2, "C", 12);
        param("K1", "STK", 1);
        param("K1", "STK", 2);
        param("K1", "STK", 3);
        note("K1", "STK", "P", 0, "oTBR:nTotal := 0");
        note("K1", "STK", "V", 0, "PRODUCT,GROUP,NTOTAL");
        note("K1", "STK", "C", 2, "oTBR:PRODUCT:PDCODE");
        note("K1", "STK", "L", 1, "!oTBR:PRODUCT:Eof()");
        note("K1", "STK", "R", 1, "oTBR:nTotal += 1");
        head("K2", "STK", "STOCK OF K2");
        file("K2", "STK", "GROUP", false, 1);
        param("K2", "STK", 1);
        note("K2", "STK", "V", 0, "GROUP");
    }
    static size_t rows_of(const char* table, const char* client) {
        auto t = open(table);
        size_t n = 0;
        // Each match adds 1, as true counts as 1 in the sum. The stored codes are trimmed first
        // because they may be padded to the field's width. After stock_report, REPFILES gives 3
        // for K1 and 1 for K2.
        for (const std::string& c : tablestest::texts(*t, "REPCLCODE")) n += rt::alltrim(c) == client;
        t->CLOSE();
        return n;
    }
    // Reads a note from the table, not from the open form, so it shows what was saved. The code
    // and client are padded to the six characters of their fields, and blanks around the text are
    // dropped before comparing.
    static std::string stored_note(const char* client, const char* code, const char* block, int level) {
        auto t = rt::ref_cast<REPNOTE>(open("REPNOTE"));
        t->SETORDER(Value("Rep_No"), Value());
        std::string s = rt::alltrim(rt::string_or_empty(
            t->GETNOTE(Value(rt::padr(code, 6)), Value(rt::padr(client, 6)), Value(block), Value(level))));
        t->CLOSE();
        return s;
    }
    void go_to(const char* client, const char* code) {
        // The key is both codes side by side, each filled to six characters: K1 and STK give "K1
        // STK   ". Without the filling the report code would start at the wrong place in the key.
        rt::send(list->server(), "SEEK"_sym, {Value(rt::padr(client, 6) + rt::padr(code, 6))});
    }
    // Gives an empty text when no box was shown, so that a comparison fails plainly; calling
    // back() on an empty vector is undefined.
    std::string last_box() { return ui.shown.empty() ? "" : ui.shown.back().text; }
};

TEST_F(ReportDesigner, AStoredDefinitionIsReadChangedThroughTheNoteEditorAndSaved) {
    stock_report();
    open_list();
    EXPECT_EQ(list->caption(), "Report Entry");
    Dialog l = robot->driver(*list);
    l.focus("BROWSER");
    go_to("K1", "STK");
    l.key('M', kAlt);
    REPORTWINDOW& f = form();
    ASSERT_TRUE(f.visible());
    EXPECT_EQ(f.caption(), "Report Information");
    Dialog fd = robot->driver(f);
    EXPECT_EQ(rt::alltrim(rt::string_or_empty(rt::access(ui::control(f, "ODCREPNAME"_sym), "VALUE"_sym))),
              "STOCK STATEMENT");
    // Code and client together tie the head to its files, columns, parameters and notes, so
    // neither can be edited once the report is stored. A new report has the code field enabled.
    EXPECT_FALSE(rt::is_true(rt::send(ui::control(f, "ODCREPCODE"_sym), "ISENABLED"_sym)));
    EXPECT_FALSE(rt::is_true(rt::send(ui::control(f, "ODCREPCLCODE"_sym), "ISENABLED"_sym)));
    EXPECT_EQ(rt::string_or_empty(rt::access(ui::control(f, "ODCFONTNAME"_sym), "VALUE"_sym)), "M");
    EXPECT_EQ(rt::alltrim(f.PREREPORT), "oTBR:nTotal := 0");
    EXPECT_EQ(rt::alltrim(f.ENDREPORT), "");
    // The sum of the two stored column widths, 30 + 12.
    EXPECT_EQ(f.MTOTWIDTH, 42);
    // PRODUCT is listed twice and GROUP once: each field offered once.
    const size_t expected = designer::field_list("PRODUCT").size() + designer::field_list("GROUP").size();
    // The expected count is taken from the table descriptions, so it follows a change to either
    // table. Offering the fields of the second PRODUCT row again would make both lists longer than
    // this.
    EXPECT_EQ(f.AFIELDS.size(), expected);
    EXPECT_EQ(f.FIELDSDETAIL.size(), expected);
    EXPECT_EQ(rt::string_or_empty(f.AFIELDS.get(1)), "PRODUCT->" + designer::field_list("PRODUCT")[0].name);
    // The lists show this client's rows only.
    EXPECT_EQ(f.DETAILCOUNT_(), 3);
    // Switches the detail count from the file rows to the column rows: K1 has 3 files and 2
    // columns. Counting K2's file as well would have given 4 above. "I" switches back to the
    // files.
    f.CHANGEBROWSER(Value("E"));
    EXPECT_EQ(f.DETAILCOUNT_(), 2);
    f.CHANGEBROWSER(Value("I"));

    // A cleared name is refused on OK.
    fd.focus("REPNAME");
    // Home, Shift+End and Delete empty the field the way a user would, from the keyboard.
    fd.key(gui::VK_HOME);
    fd.key(gui::VK_END, gui::test::kShift);
    fd.key(gui::VK_DELETE);
    fd.key('O', kAlt);
    EXPECT_EQ(last_box(), "Blank Name");
    ui.shown.clear();
    // The name now has two blanks in a row, and the stored text must still have both.
    fd.set("REPNAME", "STOCK  STATEMENT 2026");

    // The variables in the note editor: as wide as the form, captioned by the block.
    robot->on_modal(Match::cls("INFOWINDOW"), [&](Dialog& d) {
        EXPECT_EQ(d.window().caption(), "Variables");
        EXPECT_EQ(d.window().size().width, f.size().width);
        // The pick list starts ticked. It can stay so here, as the text entered has no colon to
        // set it off.
        EXPECT_TRUE(rt::is_true(rt::access(d.window(), "REQUIRELIST"_sym)));
        d.set("MLEINFORMATION", "PRODUCT,GROUP,NTOTAL,NCOUNT");
        d.click("PBOK");
    });
    fd.click("PBVARIABLES");
    EXPECT_EQ(f.MVARIABLES, "PRODUCT,GROUP,NTOTAL,NCOUNT");
    // Cancel hands nothing back.
    robot->on_modal(Match::cls("INFOWINDOW"), [&](Dialog& d) {
        EXPECT_EQ(d.window().caption(), "End Report Block");
        d.click("REQUIRELIST");  // typed whole, without the pick list
        d.set("MLEINFORMATION", "? oTBR:nTotal");
        d.click("PBCANCEL");
    });
    fd.click("ENDREPORTBLOCK");
    EXPECT_EQ(rt::alltrim(f.ENDREPORT), "");
    // The checks inside a modal handler run only if its window opens. Without this line a button
    // that opened nothing would leave the handler unused and its checks silently skipped.
    EXPECT_TRUE(robot->all_expectations_met());

    fd.key('O', kAlt);
    for (const auto& b : ui.shown) ADD_FAILURE() << "box: " << b.text;
    auto m = open("REPMAST");
    // One row per report and no third one: OK has rewritten K1's head in place. The notes below
    // show the same for the variables, while the untouched pre-report block and K2's own note keep
    // their text.
    EXPECT_EQ(tablestest::texts(*m, "REPNAME"), (std::vector<std::string>{"STOCK  STATEMENT 2026", "STOCK OF K2"}));
    m->CLOSE();
    EXPECT_EQ(stored_note("K1", "STK", "V", 0), "PRODUCT,GROUP,NTOTAL,NCOUNT");
    EXPECT_EQ(stored_note("K1", "STK", "P", 0), "oTBR:nTotal := 0");
    EXPECT_EQ(stored_note("K2", "STK", "V", 0), "GROUP");
}

TEST_F(ReportDesigner, RemovingADefinitionLeavesNoneOfItsRowsAndNotes) {
    stock_report();
    open_list();
    Dialog l = robot->driver(*list);
    l.focus("BROWSER");
    go_to("K1", "STK");
    l.key('R', kAlt);
    REPORTWINDOW* f = dynamic_cast<REPORTWINDOW*>(list->TBWINDOW.object_value());
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->visible());
    // Alt+R has only opened the form on the row; Alt+D in the form carries out the removal.
    robot->driver(*f).key('D', kAlt);
    for (const auto& b : ui.shown) ADD_FAILURE() << "box: " << b.text;
    for (const char* t : {"REPMAST", "REPFILES", "REPDTL", "REPPARAM", "REPNOTE"}) {
        EXPECT_EQ(rows_of(t, "K1"), 0u) << t;
        // K2 has no column row in the stock data, so nothing can be asked of REPDTL. The other
        // four tables must still hold at least one row of K2, or the removal went by the report
        // code alone.
        EXPECT_GE(rows_of(t, "K2"), t == std::string("REPDTL") ? 0u : 1u) << t;
    }
}

TEST_F(ReportDesigner, ANewDefinitionStartsBlankAndItsHeadIsChecked) {
    stock_report();
    open_list();
    Dialog l = robot->driver(*list);
    l.focus("BROWSER");
    l.key('A', kAlt);
    REPORTWINDOW& f = form();
    ASSERT_TRUE(f.visible());
    Dialog fd = robot->driver(f);
    auto value = [&](const char* m) { return rt::access(ui::control(f, rt::Symbol(m)), "VALUE"_sym); };
    // A blank code is six blanks, the full field width, and not an empty string.
    EXPECT_EQ(rt::string_or_empty(value("ODCREPCODE")), std::string(6, ' '));
    EXPECT_EQ(rt::string_or_empty(value("ODCREPCLCODE")), std::string(6, ' '));
    EXPECT_TRUE(rt::is_true(value("ODCCREATEMENU")));
    EXPECT_EQ(rt::string_or_empty(value("ODCFONTNAME")), "N");
    EXPECT_TRUE(rt::is_true(rt::send(ui::control(f, "ODCREPCODE"_sym), "ISENABLED"_sym)));
    EXPECT_EQ(f.DETAILCOUNT_(), 0);
    EXPECT_TRUE(f.AFIELDS.empty());

    // The head check, in its order.
    struct Case {
        const char *code, *client, *name, *answer;
    } cases[] = {{"", "", "", "Blank Code"},
                 {"ST", "", "", "Blank Client Code"},
                 {"ST", "K1", "", "Blank Name"},
                 {"ST", "K1", "STOCK", ""}};
    // Each case fills one more field, so the answer moves on to the next one missing: code, then
    // client, then name. An empty answer means the head is accepted. The check is called directly,
    // so nothing is saved in the loop.
    for (const Case& c : cases) {
        rt::assign(ui::control(f, "ODCREPCODE"_sym), "VALUE"_sym, Value(rt::padr(c.code, 6)));
        rt::assign(ui::control(f, "ODCREPCLCODE"_sym), "VALUE"_sym, Value(rt::padr(c.client, 6)));
        rt::assign(ui::control(f, "ODCREPNAME"_sym), "VALUE"_sym, Value(rt::padr(c.name, 80)));
        EXPECT_EQ(rt::string_or_empty(f.TBVALIDATERECORD({})), c.answer) << c.code << "/" << c.client;
    }
    // The parameter list asks for the client code first.
    for (const char* m : {"ODCREPCODE", "ODCREPCLCODE", "ODCREPNAME"})
        rt::assign(ui::control(f, rt::Symbol(m)), "VALUE"_sym, Value(std::string(6, ' ')));
    // Code and client are both blank here. The head check would name the code first, so a box
    // about the client shows that this button makes its own check.
    EXPECT_FALSE(rt::is_true(f.PBPARAMETERS()));
    EXPECT_EQ(last_box(), "Blank Client Code");
    ui.shown.clear();

    // A taken key is refused; the same report code under another client passes.
    rt::assign(ui::control(f, "ODCREPCLCODE"_sym), "VALUE"_sym, Value(rt::padr("K1", 6)));
    // The form must still be adding a record, as the duplicate check that follows is about new
    // keys.
    EXPECT_TRUE(f.LAPPENDMODE && f.APPENDRECORD);
    // The code to check is passed in, while the client is taken from the form, which is why the
    // client field is set first. K1 with STK exists in the stock data; K3 with STK does not.
    EXPECT_FALSE(f.TBVALID_REPCODE(Value(rt::padr("STK", 6)), ui::control(f, "ODCREPCODE"_sym)));
    ASSERT_FALSE(ui.shown.empty());
    EXPECT_NE(last_box().find("Duplicate"), std::string::npos) << last_box();
    ui.shown.clear();
    rt::assign(ui::control(f, "ODCREPCLCODE"_sym), "VALUE"_sym, Value(rt::padr("K3", 6)));
    EXPECT_TRUE(f.TBVALID_REPCODE(Value(rt::padr("STK", 6)), ui::control(f, "ODCREPCODE"_sym)));
    EXPECT_TRUE(ui.shown.empty()) << last_box();

    // The variable list and the note blocks the detail forms edit.
    f.MVARIABLES = " ";
    f.CHECKVARIABLE(Value("PRODUCT"));
    // A lone blank counts as an empty list, so the first name goes in without a comma before it.
    // Adding the name again changes nothing, and a second name is joined by a comma: " " becomes
    // PRODUCT, then PRODUCT,GROUP.
    EXPECT_EQ(f.MVARIABLES, "PRODUCT");
    f.CHECKVARIABLE(Value("PRODUCT"));
    EXPECT_EQ(f.MVARIABLES, "PRODUCT");
    f.CHECKVARIABLE(Value("GROUP"));
    EXPECT_EQ(f.MVARIABLES, "PRODUCT,GROUP");
    f.INFOSAVE(Value("!Eof()"), Value("Loop Condition"));
    // The caption of the note editor selects the block that receives the text. One that matches no
    // block must leave the loop condition, the record block and the variables as they were.
    f.INFOSAVE(Value("x"), Value("Some Other Block"));
    EXPECT_EQ(f.LOOPBLOCK, "!Eof()");
    EXPECT_EQ(f.RECORDBLOCK, "");
    EXPECT_EQ(f.MVARIABLES, "PRODUCT,GROUP");

    // OK without a detail row.
    fd.set("REPNAME", "STOCK");
    // The form has been given neither a file nor a column, so OK stops at the missing detail.
    fd.key('O', kAlt);
    EXPECT_EQ(last_box(), "No Detail Record Exist");
}

TEST_F(ReportDesigner, NotesWrittenInTheFormPrintFromTheList) {
    // G1 is added last but belongs between the blank code and G10, so the printed order tells the
    // index apart from the order of entry.
    auto g = open("GROUP", Value(2));
    add(*g, {{"GPCODE", Value("G2")}, {"GPNAME", Value("SUN PHARMA")}});
    add(*g, {{"GPCODE", Value("")}, {"GPNAME", Value("OTHERS")}});
    add(*g, {{"GPCODE", Value("G10")}, {"GPNAME", Value("ALKEM  LABS")}});
    add(*g, {{"GPCODE", Value("G1")}, {"GPNAME", Value("CIPLA LTD")}});
    g->CLOSE();
    head("K1", "GRP", "COMPANY LIST");
    {
        auto f = open("REPFILES");
        add(*f, {{"REPCLCODE", Value("K1")},
                 {"REPCODE", Value("GRP")},
                 {"FILENAME", Value("GROUP")},
                 {"INDEXORDER", Value("GP_CD")},
                 {"ISLOOP", Value(true)},
                 {"LOOPLEVEL", Value(1)}});
        f->CLOSE();
        auto c = open("REPDTL");
        add(*c, {{"REPCLCODE", Value("K1")},
                 {"REPCODE", Value("GRP")},
                 {"COLUMNNO", Value(1)},
                 {"TYPE", Value("F")},
                 {"FIELDNAME", Value("GROUP->GPNAME")},
                 {"CAPTION", Value("Company")},
                 {"FIELDTYPE", Value("C")},
                 {"WIDTH", Value(20)},
                 {"ALIGNMENT", Value("L")},
                 {"CDBLOCK", Value("{||oTBR:GROUP:Fieldget('GPNAME')}")},
                 {"PRINT", Value("{||.t.}")}});
        c->CLOSE();
    }
    // The loop condition and the skip step are stored at level 1, the level of the GROUP file row
    // above; they would not belong to that loop under another level.
    note("K1", "GRP", "L", 1, "!oTBR:GROUP:Eof");
    note("K1", "GRP", "S", 1, "oTBR:GROUP:Skip(1)");
    open_list();
    Dialog l = robot->driver(*list);
    l.focus("BROWSER");
    go_to("K1", "GRP");
    l.key('M', kAlt);
    REPORTWINDOW& f = form();
    Dialog fd = robot->driver(f);
    // The variables, the pre-report and the end-report block written in the note editor.
    const std::pair<const char*, const char*> blocks[] = {
        {"PBVARIABLES", "GROUP, nCount"},
        {"PREREPORTBLOCK", "oTBR:nCount := 0\r\noTBR:GROUP:GoTop()"},
        {"ENDREPORTBLOCK", "oTBR:QOut(Str(oTBR:nCount, 2) + ' companies')"},
    };
    for (const auto& [button, text] : blocks) {
        // The text is copied into the handler under a name of its own, since before C++20 a lambda
        // may not capture a structured binding directly.
        robot->on_modal(Match::cls("INFOWINDOW"), [text = text](Dialog& d) {
            d.click("REQUIRELIST");  // typed whole, without the pick list
            d.set("MLEINFORMATION", text);
            d.click("PBOK");
        });
        fd.click(button);
    }
    EXPECT_TRUE(robot->all_expectations_met());
    // This note goes straight into the table while the form is open and unaware of it. The count
    // of 4 in the printed end line depends on this script, so it also shows that the save keeps
    // the note.
    note("K1", "GRP", "R", 1, "oTBR:nCount := oTBR:nCount + 1");
    fd.key('O', kAlt);
    for (const auto& b : ui.shown) ADD_FAILURE() << "box: " << b.text;
    // The form is closed if OK left it open, because printing starts from the list.
    if (f.visible()) fd.key(gui::VK_ESCAPE);
    EXPECT_EQ(stored_note("K1", "GRP", "V", 0), "GROUP, nCount");

    // Print in the list runs the definition to a file.
    const std::string out = print_to_file(l, "K1", "GRP", "COMPANY LIST", "GRP.TXT");
    // The companies in code order (the blank code first, G10 before G2),
    // the end block's line and the closing rule; no totals are asked for.
    const std::string rule(79, '\xc4');
    // The counter starts at 0 and goes up by one per company, and Str with a width of 2 turns 4
    // into " 4", hence the blank before the last text line. The heading sits between two rules.
    expect_body(out, {rule, "Company", rule, "OTHERS", "CIPLA LTD", "ALKEM  LABS", "SUN PHARMA", " 4 companies", rule});
}

TEST_F(ReportDesigner, AColonAfterOtbrOffersTheDeclaredVariables) {
    stock_report();
    open_list();
    Dialog l = robot->driver(*list);
    l.focus("BROWSER");
    go_to("K1", "STK");
    l.key('M', kAlt);
    REPORTWINDOW& f = form();
    std::vector<std::string> offered;
    robot->on_modal(Match::cls("INFOWINDOW"), [&](Dialog& d) {
        d.focus("MLEINFORMATION");
        // Ctrl+Home, then Ctrl+Shift+End, selects the whole text of several lines so that typing
        // starts from an empty editor.
        d.key(gui::VK_HOME, gui::test::kCtrl);
        d.key(gui::VK_END, gui::test::kCtrl | gui::test::kShift);
        d.key(gui::VK_DELETE);
        // The text is typed key by key here instead of being set at once, because the pick list
        // answers to the colon as it is typed. The colon in ":=" follows neither oTBR nor self and
        // opens nothing; the one after oTBR opens the first list.
        d.type("MLEINFORMATION", "x := oTBR:");
        d.type("MLEINFORMATION", " + self:");
        d.type("MLEINFORMATION", "1");
        // Unticked, a colon is only a colon.
        d.click("REQUIRELIST");
        d.type("MLEINFORMATION", " + oTBR:");
        d.click("PBOK");
    });
    // The first pick list: Enter takes the first name in alphabetical order.
    robot->on_modal(Match::cls("LISTWINDOW"), [&](Dialog& d) {
        // The entries are read before Enter closes the list window, and kept for the check after
        // the editor has gone.
        auto* box = dynamic_cast<gui::LISTBOX*>(ui::control(d.window(), "ODCMLISTBOX"_sym).object_value());
        for (const auto& i : box->items()) offered.push_back(i.text);
        d.key(gui::VK_RETURN);
    });
    // The second: Esc leaves the colon alone.
    robot->on_modal(Match::cls("LISTWINDOW"), [&](Dialog& d) { d.key(gui::VK_ESCAPE); });
    robot->driver(f).click("PBVARIABLES");
    EXPECT_TRUE(robot->all_expectations_met());
    // The stored variables are PRODUCT,GROUP,NTOTAL; the list offers them sorted, so Enter on the
    // first entry picks GROUP.
    EXPECT_EQ(offered, (std::vector<std::string>{"GROUP", "NTOTAL", "PRODUCT"}));
    // Traced: "x := oTBR:" gains GROUP from the first list, " + self:" gains nothing because Esc
    // closes the second, "1" follows, and the last colon is typed with the list unticked. A third
    // list window would have had no handler.
    EXPECT_EQ(f.MVARIABLES, "x := oTBR:GROUP + self:1 + oTBR:");
}

TEST_F(ReportDesigner, AFileRowAddedInItsFormIsALoopWithItsConditions) {
    stock_report();
    open_list();
    Dialog l = robot->driver(*list);
    l.focus("BROWSER");
    go_to("K2", "STK");
    l.key('M', kAlt);
    REPORTWINDOW& f = form();
    Dialog fd = robot->driver(f);
    auto* files = detail_of<FILESDETAILWINDOW>(f, fd, "REPFILESBROWSER");
    ASSERT_NE(files, nullptr);
    ASSERT_TRUE(files->visible());
    Dialog dd = robot->driver(*files);
    // A new row starts as a plain file that is not looped, so there is no level to enter yet.
    EXPECT_FALSE(rt::is_true(rt::send(ui::control(*files, "ODCLOOPLEVEL"_sym), "ISENABLED"_sym)));
    // A condition loop needs a level.
    dd.click("CONDITION");
    dd.key('O', kAlt);
    EXPECT_EQ(last_box(), "Please Enter Loop Level");
    ui.shown.clear();
    dd.click("FILE");
    rt::assign(ui::control(*files, "ODCFILENAME"_sym), "VALUE"_sym, Value(rt::padr("PRODUCT", 8)));
    // Called by hand since the name was assigned and not typed. The loop is ticked afterwards,
    // because its default conditions are built from the file name.
    files->TBSLEVALID_FILENAME();
    dd.click("ISLOOP");
    // Ticking the loop fills in both blocks with PRODUCT put in place: run until the end of the
    // file, one record at a time. Nothing is stored until OK.
    EXPECT_EQ(f.LOOPBLOCK, "{||!oTbr:PRODUCT:EOF}");
    EXPECT_EQ(f.LOOPSKIPBLOCK, "{||oTbr:PRODUCT:Skip()}");
    dd.set("LOOPLEVEL", "2");
    dd.key('O', kAlt);
    for (const auto& b : ui.shown) ADD_FAILURE() << "box: " << b.text;
    // The notes are filed under the level entered, 2, and hold the default blocks exactly as the
    // form showed them.
    EXPECT_EQ(stored_note("K2", "STK", "L", 2), "{||!oTbr:PRODUCT:EOF}");
    EXPECT_EQ(stored_note("K2", "STK", "S", 2), "{||oTbr:PRODUCT:Skip()}");
    // Saving the row also declares the file as a variable, added after the GROUP already there,
    // and its fields join those offered for columns.
    EXPECT_EQ(rt::alltrim(f.MVARIABLES), "GROUP,PRODUCT");
    EXPECT_EQ(f.AFIELDS.size(), designer::field_list("GROUP").size() + designer::field_list("PRODUCT").size());
    // K2 had one file row and now has two; K1 keeps its three, so the new row carries the client
    // of the open form.
    EXPECT_EQ(rows_of("REPFILES", "K2"), 2u);
    EXPECT_EQ(rows_of("REPFILES", "K1"), 3u);
}

TEST_F(ReportDesigner, ColumnsAddedInTheirFormReadAFieldOrRunAScript) {
    stock_report();
    open_list();
    Dialog l = robot->driver(*list);
    l.focus("BROWSER");
    go_to("K2", "STK");
    l.key('M', kAlt);
    REPORTWINDOW& f = form();
    Dialog fd = robot->driver(f);
    auto* cols = detail_of<FIELDSDETAILWINDOW>(f, fd, "REPFIELDSBROWSER");
    ASSERT_NE(cols, nullptr);
    ASSERT_TRUE(cols->visible());
    Dialog cd = robot->driver(*cols);
    // A field picked from the file presets caption, type and width.
    cd.select("FIELDNAME", "GROUP->GPNAME");
    EXPECT_EQ(rt::alltrim(rt::string_or_empty(rt::access(ui::control(*cols, "ODCCAPTION"_sym), "VALUE"_sym))),
              "GPNAME");
    cd.key('O', kAlt);
    for (const auto& b : ui.shown) ADD_FAILURE() << "box: " << b.text;
    // OK saves the column and leaves the form up, so the next column can be entered in the same
    // window.
    ASSERT_TRUE(cols->visible());
    // A script column: no field, the script in the note editor.
    cd.select("TYPE", "Code Block");
    cd.key('O', kAlt);
    // A code-block column has no field of its own, and OK is refused as long as its script is
    // empty as well.
    EXPECT_EQ(last_box(), "Blank Field");
    ui.shown.clear();
    robot->on_modal(Match::cls("INFOWINDOW"), [](Dialog& d) {
        EXPECT_EQ(d.window().caption(), "Column Block");
        d.click("REQUIRELIST");
        d.set("MLEINFORMATION", "oTBR:GROUP:Fieldget('GPCODE')");
        d.click("PBOK");
    });
    cd.click("PBCODEBLOCK");
    cd.set("CAPTION", "Code");
    cd.select("FIELDTYPE", "Character");
    cd.set("WIDTH", "6");
    cd.key('O', kAlt);
    for (const auto& b : ui.shown) ADD_FAILURE() << "box: " << b.text;
    auto t = open("REPDTL");
    std::vector<std::string> rows;
    for (t->go_top(); !t->eof(); t->skip(1))
        if (rt::alltrim(rt::string_or_empty(t->get("REPCLCODE"_sym))) == "K2")
            rows.push_back(rt::alltrim(rt::string_or_empty(t->get("TYPE"_sym))) + "|" +
                           rt::alltrim(rt::string_or_empty(t->get("CAPTION"_sym))) + "|" +
                           rt::alltrim(rt::string_or_empty(t->get("CDBLOCK"_sym))));
    t->CLOSE();
    // The field column keeps its block, built from the field picked, in the row itself. The script
    // column leaves CDBLOCK empty, and its text is found in note C at level 2, as it is the second
    // column of a report that had none.
    EXPECT_EQ(rows, (std::vector<std::string>{"F|GPNAME|{||oTBR:GROUP:Fieldget('GPNAME')}", "C|Code|"}));
    EXPECT_EQ(stored_note("K2", "STK", "C", 2), "oTBR:GROUP:Fieldget('GPCODE')");
    // GPNAME is the second field of the table, index 1 in this vector counted from 0. Arrays of
    // the runtime, such as AFIELDS, count from 1.
    const int gpname = designer::field_list("GROUP")[1].width;
    EXPECT_EQ(f.MTOTWIDTH, gpname + 6);
    // The footer under the width column must follow the form's own total, so the sum is checked in
    // both places.
    EXPECT_EQ(rt::access(f.TOTWIDTH, "FOOTER"_sym).as_int(), gpname + 6);
}

TEST_F(ReportDesigner, AReportDesignedThroughItsFormsPrintsTheLinesWorkedOutByHand) {
    three_companies();
    open_list();
    Dialog l = robot->driver(*list);
    REPORTWINDOW& f = new_report(l, "CO", "COMPANIES");
    Dialog fd = robot->driver(f);
    note_editor("Variables", "nCount");
    fd.click("PBVARIABLES");
    note_editor("Pre Report Block", "oTBR:nCount := 0\r\noTBR:GROUP:GoTop()");
    fd.click("PREREPORTBLOCK");
    note_editor("End Report Block", "oTBR:QOut(Str(oTBR:nCount, 2) + ' companies')");
    fd.click("ENDREPORTBLOCK");

    // The company file, looped at level 1, with its scripts.
    loop_companies(f, fd, "oTBR:nCount := oTBR:nCount + 1");
    // A failed ASSERT inside the helper returns only from the helper; this stops the test before
    // it goes on with a form that lacks its file row.
    if (HasFatalFailure()) return;

    // One column: the company's name.
    auto* cols = detail_of<FIELDSDETAILWINDOW>(f, fd, "REPFIELDSBROWSER");
    ASSERT_NE(cols, nullptr);
    Dialog cd = robot->driver(*cols);
    cd.select("FIELDNAME", "GROUP->GPNAME");
    // Picking the field has already set a caption and a width, so the wanted ones are entered
    // after it; entered before, they would be overwritten.
    cd.set("CAPTION", "Company");
    cd.set("WIDTH", "20");
    cd.key('O', kAlt);
    cd.key(gui::VK_ESCAPE);
    fd.key('O', kAlt);
    for (const auto& b : ui.shown) ADD_FAILURE() << "box: " << b.text;
    if (f.visible()) fd.key('X', kAlt);
    EXPECT_TRUE(robot->all_expectations_met());
    // The variables entered in the note editor come first, and GROUP was appended when the file
    // row was saved.
    EXPECT_EQ(stored_note("K3", "CO", "V", 0), "nCount,GROUP");

    const std::string out = print_to_file(l, "K3", "CO", "COMPANIES", "CO.TXT");
    // The companies in code order, the blank code first and G10 before G2.
    const std::string rule(79, '\xc4');
    expect_body(out, {rule, "Company", rule, "OTHERS", "ALKEM  LABS", "SUN PHARMA", " 3 companies", rule});
}

// The parameter list of the stored stock report, opened from the form.
class ReportParameters : public ReportDesigner {
protected:
    // Both pointers refer to windows opened in SetUp and are not owned here. They may be used as
    // long as those windows stay open.
    REPORTWINDOW* f = nullptr;
    PARAMBROWSER* params = nullptr;
    void SetUp() override {
        ReportDesigner::SetUp();
        stock_report();
        open_list();
        go_to("K1", "STK");
        rt::send(*list, "TBMODIFY"_sym);
        f = &form();
        // GoogleTest skips the test body when SetUp fails fatally, so the tests can use f and
        // params without checking them again.
        ASSERT_TRUE(f->visible());
        robot->driver(*f).click("PBPARAMETERS");
        params = dynamic_cast<PARAMBROWSER*>(&robot->find(Match::cls("PARAMBROWSER")).window());
        ASSERT_NE(params, nullptr);
    }
    // Gives null when the list has opened no detail window, so callers check the result before
    // using it.
    PARAMDETAILWINDOW* add_row() {
        rt::send(*params, "TBADD"_sym);
        return dynamic_cast<PARAMDETAILWINDOW*>(params->TBWINDOW.object_value());
    }
    static gui::Element& el(rt::Object& w, const char* member) {
        return *dynamic_cast<gui::Element*>(ui::control(w, rt::Symbol(member)).object_value());
    }
    // A control counts as shown when it is both visible and enabled, so a hidden one and a greyed
    // one both count as not shown.
    static bool shown(rt::Object& w, const char* member) {
        return el(w, member).visible() && el(w, member).enabled();
    }
    // Sets the value without the keyboard, so what normally follows an entry has to be called by
    // the test, such as TBSLEVALID_FILENAME after a file name or HIDESHOWCONTROL after a type.
    static void put(rt::Object& w, const char* member, const Value& v) {
        rt::assign(ui::control(w, rt::Symbol(member)), "VALUE"_sym, v);
    }
    static std::string text(rt::Object& w, const char* member) {
        return rt::alltrim(rt::string_or_empty(rt::access(ui::control(w, rt::Symbol(member)), "VALUE"_sym)));
    }
    // Gives the last value in the order the rows are read, which the tests take to be the row just
    // added, or an empty text for an empty table.
    static std::string last_of(const char* table, const char* field) {
        auto t = open(table);
        auto all = tablestest::texts(*t, field);
        t->CLOSE();
        return all.empty() ? "" : all.back();
    }
};

TEST_F(ReportParameters, TheListHoldsTheDefinitionsRowsAndATextBoxDeclaresItsVariables) {
    EXPECT_EQ(params->caption(), "Report Parameters");
    // The designer form is disabled while its parameter list is open and must be enabled again
    // once the list is left.
    EXPECT_FALSE(f->enabled());
    EXPECT_EQ(params->REPCLCODE, "K1    ");
    EXPECT_EQ(params->REPCODE, "STK   ");
    // K2 has a report STK too: none of its rows is listed.
    EXPECT_EQ(rt::send(params->server(), "RECCOUNT"_sym).number_value(), 4);
    size_t listed = 0;
    for (rt::send(params->server(), "GOTOP"_sym); !rt::is_true(rt::send(params->server(), "EOF"_sym));
         rt::send(params->server(), "SKIP"_sym, {Value(1)}))
        ++listed;
    EXPECT_EQ(listed, 3u);

    Dialog pl = robot->driver(*params);
    pl.focus("BROWSER");
    pl.key('A', kAlt);
    auto* p = dynamic_cast<PARAMDETAILWINDOW*>(params->TBWINDOW.object_value());
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->caption(), "Parameter Information");
    // A new row: the Extra text where the lookup class and its box are.
    EXPECT_TRUE(shown(*p, "ODCUEXTRA"));
    EXPECT_FALSE(shown(*p, "ODCACTCLASS"));
    EXPECT_FALSE(shown(*p, "ODCRETVAL"));
    EXPECT_FALSE(shown(*p, "ODCFILENAME"));
    EXPECT_EQ(el(*p, "ODCUEXTRA").origin().x, el(*p, "ODCACTCLASS").origin().x);
    // The Extra text takes the room of the lookup class and its box together, including the gap of
    // 3 between them, which is why it and they are not shown at the same time.
    EXPECT_EQ(el(*p, "ODCUEXTRA").size().width,
              el(*p, "ODCACTCLASS").size().width + el(*p, "ODCRETVAL").size().width + 3);
    EXPECT_EQ(rt::string_or_empty(rt::access(ui::control(*p, "ODCTXTEXTRA"_sym), "CAPTION"_sym)), "Extra");
    EXPECT_EQ(el(*p, "ODCTXTFIELDSPEC").origin().x, 240);

    Dialog pd = robot->driver(*p);
    pd.set("ROW", "4");
    pd.set("COLUMN", "1.5");
    pd.set("CAPTION", "Party Code");
    pd.set("CAPTIONWIDTH", "10");
    pd.select("VARTYPE", "Text Box");
    // The list shows "Text Box", but the value kept and stored is the control's class name.
    EXPECT_EQ(text(*p, "ODCVARTYPE"), "TBSingleLineEdit");
    EXPECT_TRUE(shown(*p, "ODCACTCLASS"));
    EXPECT_TRUE(shown(*p, "ODCRETVAL"));
    EXPECT_FALSE(shown(*p, "ODCUEXTRA"));
    pd.set("VARNAME", "Mcode");
    pd.set("WIDTH", "6");
    // The lookup class as its pick list hands it over.
    put(*p, "ODCACTCLASS", Value(rt::padr("ETBREPCODE", 40)));
    pd.click("RETVAL");
    pd.key('O', kAlt);
    for (const auto& b : ui.shown) ADD_FAILURE() << "box: " << b.text;
    pd.key(gui::VK_ESCAPE);
    EXPECT_EQ(rt::alltrim(last_of("REPPARAM", "VARNAME")), "Mcode");
    EXPECT_EQ(rt::alltrim(last_of("REPPARAM", "VARTYPE")), "TBSingleLineEdit");
    EXPECT_EQ(rt::alltrim(last_of("REPPARAM", "REPCLCODE")), "K1");
    EXPECT_EQ(rt::alltrim(last_of("REPPARAM", "REPCODE")), "STK");
    // Names are declared in upper case, though the row keeps Mcode as typed. The ticked return
    // value adds a second variable, the same name with RET at the end.
    EXPECT_EQ(f->MVARIABLES, "PRODUCT,GROUP,NTOTAL,MCODE,MCODERET");
    // A second save of the same variable declares nothing more.
    rt::send(params->server(), "GOBOTTOM"_sym);
    // Opens the stored row in a detail window again, so the pointer is fetched anew; the checks
    // below then read stored settings and not leftovers of the first entry.
    rt::send(*params, "TBMODIFY"_sym);
    p = dynamic_cast<PARAMDETAILWINDOW*>(params->TBWINDOW.object_value());
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(text(*p, "ODCVARNAME"), "Mcode");
    EXPECT_TRUE(rt::is_true(rt::access(ui::control(*p, "ODCRETVAL"_sym), "VALUE"_sym)));
    EXPECT_TRUE(shown(*p, "ODCACTCLASS"));
    rt::send(*p, "TBOK"_sym);
    EXPECT_EQ(f->MVARIABLES, "PRODUCT,GROUP,NTOTAL,MCODE,MCODERET");
    rt::send(*p, "TBCANCEL"_sym);
    rt::send(*params, "TBEXIT"_sym);
    EXPECT_TRUE(f->enabled());
}

TEST_F(ReportParameters, AMultiSelectionRowPacksItsFiveSettingsAndReadsThemBack) {
    PARAMDETAILWINDOW* p = add_row();
    ASSERT_NE(p, nullptr);
    put(*p, "ODCVARTYPE", Value("TBPushButton"));
    // The type was assigned directly, so the switch to the layout for this type is asked for by
    // hand.
    p->HIDESHOWCONTROL();
    for (const char* m : {"ODCVARNAME", "ODCWIDTH", "ODCFIELDSPC", "ODCUEXTRA", "ODCACTCLASS", "ODCRETVAL"})
        EXPECT_FALSE(shown(*p, m)) << m;
    for (const char* m : {"ODCARRAYNAME", "ODCFILENAME", "ODCINDEXORDER", "ODCDISPLAYFIELD", "ODCRETURNFIELD",
                          "ODCTXTRETURNFIELD"})
        EXPECT_TRUE(shown(*p, m)) << m;
    // The positions are measured from the controls they replace and not from the window, so the
    // check holds wherever the form puts those.
    EXPECT_EQ(el(*p, "ODCINDEXORDER").origin().x, el(*p, "ODCFIELDSPC").origin().x + 60);
    EXPECT_EQ(el(*p, "ODCDISPLAYFIELD").origin().x, el(*p, "ODCACTCLASS").origin().x + 20);
    EXPECT_EQ(el(*p, "ODCRETURNFIELD").origin().x, el(*p, "ODCACTCLASS").origin().x + 170);
    EXPECT_EQ(el(*p, "ODCFILENAME").size().width, el(*p, "ODCWIDTH").size().width + 60);
    EXPECT_EQ(el(*p, "ODCTXTRETURNFIELD").origin().x, el(*p, "ODCRETURNFIELD").origin().x);
    EXPECT_EQ(el(*p, "ODCTXTEXTRA").origin().y, el(*p, "ODCTXTFIELDSPEC").origin().y);
    EXPECT_EQ(rt::string_or_empty(rt::access(ui::control(*p, "ODCTXTVARNAME"_sym), "CAPTION"_sym)), "Array Name");

    // Checks in their order: names first, then the type and the places.
    put(*p, "ODCROW", Value(0));
    put(*p, "ODCCOLUMN", Value(2));
    // Row, array name and file are all missing at this point, and the file is named first. As the
    // gaps are filled the answer moves to the array name, then to the row, and is empty once the
    // row is 5.
    EXPECT_EQ(rt::string_or_empty(p->TBVALIDATERECORD({})), "Blank File Name");
    put(*p, "ODCFILENAME", Value("GROUP   "));
    p->TBSLEVALID_FILENAME();
    // The lists follow the file and start at their first entry.
    EXPECT_EQ(text(*p, "ODCINDEXORDER"), "GP_CD");
    EXPECT_EQ(p->AFIELDS.size(), designer::field_list("GROUP").size());
    put(*p, "ODCDISPLAYFIELD", Value("GPNAME"));
    put(*p, "ODCRETURNFIELD", Value("GPCODE"));
    EXPECT_EQ(text(*p, "ODCDISPLAYFIELD"), "GPNAME");
    EXPECT_EQ(rt::string_or_empty(p->TBVALIDATERECORD({})), "Blank Array Name");
    put(*p, "ODCARRAYNAME", Value("aGrp"));
    EXPECT_EQ(rt::string_or_empty(p->TBVALIDATERECORD({})), "Blank Row No.");
    put(*p, "ODCROW", Value(5));
    EXPECT_EQ(rt::string_or_empty(p->TBVALIDATERECORD({})), "");
    rt::send(*p, "TBOK"_sym);
    // The five settings share one field, joined by commas in this order: file, index order, array
    // name, display field, return field. Reading back splits them by position, so the order must
    // stay the same on both sides. The array name keeps its case here but is declared as AGRP.
    EXPECT_EQ(last_of("REPPARAM", "UEXTRA"), "GROUP,GP_CD,aGrp,GPNAME,GPCODE");
    EXPECT_EQ(f->MVARIABLES, "PRODUCT,GROUP,NTOTAL,AGRP");
    rt::send(*p, "TBCANCEL"_sym);

    // Read back, the five settings are the stored ones.
    rt::send(params->server(), "GOBOTTOM"_sym);
    rt::send(*params, "TBMODIFY"_sym);
    // The window comes from the new TBMODIFY, so the values below were unpacked from the stored
    // text.
    p = dynamic_cast<PARAMDETAILWINDOW*>(params->TBWINDOW.object_value());
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(shown(*p, "ODCFILENAME"));
    const std::pair<const char*, const char*> stored[] = {{"ODCFILENAME", "GROUP"},
                                                          {"ODCINDEXORDER", "GP_CD"},
                                                          {"ODCARRAYNAME", "aGrp"},
                                                          {"ODCDISPLAYFIELD", "GPNAME"},
                                                          {"ODCRETURNFIELD", "GPCODE"}};
    for (const auto& [m, v] : stored) EXPECT_EQ(text(*p, m), v) << m;
    // A file name that names no table empties the lists.
    put(*p, "ODCFILENAME", Value("NOSUCH  "));
    p->TBSLEVALID_FILENAME();
    // Without a table there is nothing to offer, so the entries left over from GROUP must be gone
    // from the fields and from the index orders.
    EXPECT_EQ(p->AFIELDS.size(), 0u);
    EXPECT_EQ(rt::access(ui::control(*p, "ODCINDEXORDER"_sym), "ITEMCOUNT"_sym).long_value(), 0);
    rt::send(*p, "TBCANCEL"_sym);
    rt::send(*params, "TBEXIT"_sym);
    EXPECT_TRUE(f->enabled());
}

// The whole road: a report designed through the list, the form, the note
// editor, the file and column forms and the parameter list, then run with
// its parameter to a text file, to the preview and to the grid runner, each
// with the rows worked out by hand.
TEST_F(ReportDesigner, AReportWithAParameterDesignedInItsFormsRunsToFilePreviewAndGrid) {
    // The shell was already created in SetUp. These commands are added to its class, and the
    // existing window answers to them when the grid run is started below.
    designer_windows::add_browse_commands(REPDESIGNMAIN::static_class());
    designer_windows::add_grid_commands(REPDESIGNMAIN::static_class());
    three_companies();
    open_list();
    Dialog l = robot->driver(*list);
    REPORTWINDOW& f = new_report(l, "GRP", "COMPANIES FROM A CODE");
    Dialog fd = robot->driver(f);
    note_editor("Variables", "nCount");
    fd.click("PBVARIABLES");
    note_editor("Pre Report Block", "oTBR:nCount := 0\r\noTBR:GROUP:GoTop()");
    fd.click("PREREPORTBLOCK");

    // The parameter: a text box for the first code.
    fd.click("PBPARAMETERS");
    auto* params = dynamic_cast<PARAMBROWSER*>(&robot->find(Match::cls("PARAMBROWSER")).window());
    ASSERT_NE(params, nullptr);
    Dialog pl = robot->driver(*params);
    pl.focus("BROWSER");
    pl.key('A', kAlt);
    auto* p = dynamic_cast<PARAMDETAILWINDOW*>(params->TBWINDOW.object_value());
    ASSERT_NE(p, nullptr);
    Dialog pd = robot->driver(*p);
    pd.set("ROW", "1");
    pd.set("COLUMN", "2");
    pd.set("CAPTION", "From Code");
    pd.set("CAPTIONWIDTH", "12");
    pd.select("VARTYPE", "Text Box");
    pd.set("VARNAME", "cFrom");
    pd.set("WIDTH", "6");
    rt::assign(ui::control(*p, "ODCFIELDSPC"_sym), "VALUE"_sym, Value(rt::padr("CHARACTER6", 40)));
    pd.key('O', kAlt);
    for (const auto& b : ui.shown) ADD_FAILURE() << "box: " << b.text;
    pd.key(gui::VK_ESCAPE);
    // The parameter list is closed first because the form stays disabled while it is open, and the
    // file and column steps need the form.
    pl.key(gui::VK_ESCAPE);
    ASSERT_TRUE(f.enabled());
    // The name typed as cFrom is declared as CFROM. The window that asks for the parameter at run
    // time uses the same name for its field.
    EXPECT_EQ(f.MVARIABLES, "nCount,CFROM");

    // The company file, looped at level 1: a record passes from the code on.
    loop_companies(f, fd,
                   "IF oTBR:GROUP:Fieldget('GPCODE') >= oTBR:cFrom\r\n"
                   "   oTBR:nCount := oTBR:nCount + 1\r\n"
                   "ENDIF\r\n"
                   "oTBR:GROUP:Fieldget('GPCODE') >= oTBR:cFrom");
    // The last line of the record block gives its result, which decides whether the record is
    // printed; the lines before it only count.
    if (HasFatalFailure()) return;

    // Two columns: the code and the name.
    auto* cols = detail_of<FIELDSDETAILWINDOW>(f, fd, "REPFIELDSBROWSER");
    ASSERT_NE(cols, nullptr);
    Dialog cd = robot->driver(*cols);
    cd.select("FIELDNAME", "GROUP->GPCODE");
    cd.set("CAPTION", "Code");
    cd.set("WIDTH", "6");
    cd.key('O', kAlt);
    // The form is still open after the first OK, so this entry becomes the second column, printed
    // to the right of the code.
    cd.select("FIELDNAME", "GROUP->GPNAME");
    cd.set("CAPTION", "Company");
    cd.set("WIDTH", "20");
    cd.key('O', kAlt);
    cd.key(gui::VK_ESCAPE);
    fd.key('O', kAlt);
    for (const auto& b : ui.shown) ADD_FAILURE() << "box: " << b.text;
    if (f.visible()) fd.key('X', kAlt);
    EXPECT_TRUE(robot->all_expectations_met());
    EXPECT_EQ(stored_note("K3", "GRP", "V", 0), "nCount,CFROM,GROUP");

    // To a text file, from code G1: G10 and G2 in code order, the blank
    // code and its company left out.
    l.focus("BROWSER");
    go_to("K3", "GRP");
    l.key('P', kAlt);
    {
        Dialog d = robot->find(Match::cls("PARAMETERDATAWINDOW"));
        EXPECT_EQ(d.window().caption(), "COMPANIES FROM A CODE");
        d.set("CFROM", "G1");
        d.click("ZZONFILE");
        robot->answer_save_file(dir.win() + "GRP.TXT");
        d.click("PUSHREPOKBUTTON");
        // The parameter window stays open after the run, and the preview below is started from it
        // with the code G1 still entered.
        expect_only_written(dir.win() + "GRP.TXT");
        for (const auto& e : errors) ADD_FAILURE() << "error: " << e.text();
        std::ostringstream s;
        s << std::ifstream(dir.file("GRP.TXT"), std::ios::binary).rdbuf();
        std::vector<std::string> lines;
        std::istringstream in(s.str());
        for (std::string line; std::getline(in, line);) {
            // std::getline splits at the line feed and leaves the carriage return, which has to go
            // before the right-hand blanks can be cut.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(rt::rtrim(line));
        }
        // With G1 entered, the blank code sorts before it and is dropped, while G10 and G2 sort
        // after it and pass. The code column is 6 wide with one blank after it, so the names and
        // their caption start at the eighth character.
        const std::string rule(79, '\xc4');
        const std::vector<std::string> expected{rule, "Code   Company", rule, "G10    ALKEM  LABS", "G2     SUN PHARMA",
                                                rule};
        ASSERT_GT(lines.size(), 6u + expected.size()) << s.str();
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 6, lines.begin() + 6 + expected.size()), expected)
            << s.str();

        // To the preview: its window opens over the same pages.
        d.click("ZZONSCREEN");
        d.click("PUSHREPOKBUTTON");
        for (const auto& b : ui.shown) ADD_FAILURE() << "box: " << b.text;
        // The runner is reached through the shell, since the list's print command leaves it there
        // and its preview window hangs on the runner.
        const Value printed = rt::access(GOMAINWINDOW, "CALLCLASS"_sym);
        ASSERT_TRUE(printed.is_object());
        const Value screen = rt::access(printed, "OPREVIEWWINDOW"_sym);
        auto* preview = dynamic_cast<gui::WINDOW*>(screen.object_value());
        ASSERT_NE(preview, nullptr);
        EXPECT_TRUE(preview->alive() && preview->visible());
        if (preview->alive()) rt::send(*preview, "DESTROY"_sym);
        // The grid run below looks up a parameter window by the same class name, so this one is
        // closed first.
        if (d.is_open()) d.close();
    }

    // To the grid runner: the raw values of the two rows.
    rt::send(GOMAINWINDOW, "GRIDREP_PRINT"_sym, {Value("GRP"), Value("K3")});
    // The command takes the report code before the client, and its window again starts without a
    // code, so G1 is entered a second time.
    Dialog gd = robot->find(Match::cls("PARAMETERDATAWINDOW"));
    EXPECT_EQ(gd.window().caption(), "COMPANIES FROM A CODE");
    gd.set("CFROM", "G1");
    gd.click("PBSHOWDETAILS");
    for (const auto& b : ui.shown) ADD_FAILURE() << "box: " << b.text;
    for (const auto& e : errors) ADD_FAILURE() << "error: " << e.text();
    Value runner = rt::access(GOMAINWINDOW, "CALLCLASS"_sym);
    ASSERT_TRUE(runner.is_object());
    std::vector<std::string> rows;
    // Each entry is one row, itself an array with the columns counted from 1. There are no
    // headings or rules here, just the two rows that passed the record block.
    for (const Value& row : rt::access(runner, "COLARRAY"_sym).array_value()) {
        const rt::Array a = row.array_value();
        rows.push_back(rt::rtrim(rt::string_or_empty(a.get(1))) + "|" + rt::rtrim(rt::string_or_empty(a.get(2))));
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"G10|ALKEM  LABS", "G2|SUN PHARMA"}));
    gd.click("PBEXIT");
}

// Runs without the fixture, so it registers the window classes itself; note_pick_list gets the
// text and the names directly and needs no open editor.
TEST(NotePickList, OffersVariablesAfterOtbrAndMembersAfterAFileVariable) {
    designer_windows::register_classes();
    const std::vector<std::string> vars{"A", "B", "REPMAST"};
    struct Case {
        const char* text;
        bool opens;
    } cases[] = {{"x := self", true}, {"oTBR", true},    {"y := OTBR ", true}, {"xotbr", false},
                 {"oTBR:C", false},   {"oTBR:A", false}, {"", false},          {"(otbr", true}};
    // The text is what stands before a colon just typed. Case and a blank at the end do not
    // matter, but the word must stand alone: "(otbr" opens the list and "xotbr" does not. After
    // oTBR: a name opens a list only if it is a file, so the plain variable A gives none.
    for (const Case& c : cases) {
        auto r = designer_windows::note_pick_list(c.text, vars);
        EXPECT_EQ(r.has_value(), c.opens) << c.text;
        // The list is read only when there is one, so a case that wrongly gives none is reported
        // above and the loop goes on.
        if (r && c.opens) {
            EXPECT_EQ(*r, vars) << c.text;
        }
    }
    auto members = designer_windows::note_pick_list("oTBR:REPMAST", vars);
    // REPMAST is both a declared variable and a table, so the list holds what can be called on the
    // file, GOTOP among it, in place of the variable names. The ASSERT keeps the next line from
    // reading a missing list.
    ASSERT_TRUE(members.has_value());
    EXPECT_NE(std::find(members->begin(), members->end(), "GOTOP"), members->end());
}

}  // namespace reportdesigner_test
