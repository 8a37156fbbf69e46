// The utility's main window on the headless model, driven through its
// menu: tables opened from the file dialog (twice the same adds nothing,
// one another station holds adds nothing), the lists filled for the
// selected table, pack and zap asked, a view saved and opened again, a
// table closed, the exit closing every table.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "admin/dbutil/entry.h"
#include "admin/dbutil/windows/datastru.h"
#include "admin/dbutil/windows/dbuwindow.h"
#include "admin/dbutil/windows/register.h"
#include "core/globalconst.h"
#include "core/testkit.h"
#include "platform/dbf/table.h"
#include "platform/gui/arrayserver.h"
#include "platform/gui/control.h"
#include "platform/gui/winconst.h"
#include "ui/grid/browser.h"
#include "platform/gui/shell.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/stored.h"
#include "platform/runtime/strfuncs.h"
#include "ui/testkit.h"
#include "util/testkit.h"

using rt::Value;

namespace {

// The frame, with the main window's command that opens the utility.
class DBUTESTMAIN : public gui::SHELLWINDOW {
    RT_CLASS(DBUTESTMAIN)
};
const rt::Class& DBUTESTMAIN::static_class() {
    // The lambda runs on the first call and not again, so the class is built and given its
    // commands once, although SetUp asks for it before each test.
    static const rt::Class& c = []() -> const rt::Class& {
        const rt::Class& k = rt::ClassDef<DBUTESTMAIN>("DBUTESTMAIN", gui::SHELLWINDOW::static_class()).creatable().build();
        dbutil_windows::add_commands(k);
        return k;
    }();
    return c;
}

// The shared ground of the tests: a temporary directory for the tables, a frame that opens the
// utility, and a list of the errors raised. A test queues the robot's answers first and then
// chooses a menu item, because the dialog runs inside choose_menu and finds its answer waiting
// there.
class DbuWindow : public uitest::UiFixture {
protected:
    testkit::TempDir dir;
    std::vector<rt::Error> errors;
    // Errors raised while a command runs are kept in errors and answered with false, so a test can
    // look at them afterwards. The handler writes to errors, which is therefore declared before
    // it: it is constructed earlier and destroyed later.
    rt::ErrorHandlerScope handler{[this](rt::Error& e) {
        errors.push_back(e);
        return Value(false);
    }};
    void SetUp() override {
        // The classes must be registered before open_window, which creates the frame by its class
        // name and opens the utility by sending it a message.
        dbutil_windows::register_classes();
        DBUTESTMAIN::static_class();
        rt::settings().default_dir = dir.win();
    }
    // Makes a DBF of two character fields and returns its path. The number in deleted counts rows
    // from 1 and 0 marks none: with three rows and deleted = 2, the second is written with the
    // deletion mark.
    std::string table(const std::string& name, std::vector<std::vector<std::string>> rows, int deleted = 0) {
        const std::string path = dir.file(name + ".DBF");
        dbf::Table::create(path, {{"CODE", 'C', 4, 0}, {"NAME", 'C', 12, 0}});
        auto t = dbf::Table::open(path, false, false);
        // One buffer serves for all the rows. blank_record clears it each time, so a field that a
        // shorter row leaves out stays blank instead of keeping the value of the row before.
        std::string buf(t->record_length(), ' ');
        int n = 0;
        for (const auto& row : rows) {
            t->blank_record(buf.data());
            // The first byte of a DBF record is its deletion flag. It is set after blank_record,
            // which would otherwise wipe it, and ++n comes before the comparison, so the count
            // starts at 1.
            if (++n == deleted) buf[0] = dbf::Table::kDeleted;
            for (size_t i = 0; i < row.size(); ++i) t->put(buf.data(), i, Value(row[i]));
            t->append_record(buf.data());
        }
        // The file has to be written out and closed here, since the utility opens its tables
        // exclusively and would be refused while this handle held it.
        t->commit();
        t->close();
        return path;
    }
    rt::Ref<gui::SHELLWINDOW> frame;
    // The utility as the main window's DBUSHOW opens it.
    rt::Ref<DBUWINDOW> open_window() {
        // The frame is made on the first call and kept, so opening the utility a second time in
        // one test uses the same frame.
        if (!frame) {
            frame = make<gui::SHELLWINDOW>("DBUTESTMAIN");
            rt::send(*frame, "SHOW"_sym);
        }
        rt::send(*frame, "DBUSHOW"_sym);
        // The new window is known by its tree, which holds just the root item. A utility window
        // that already has tables open has more items and is passed over.
        for (gui::WINDOW* c : frame->children_windows())
            if (auto* w = dynamic_cast<DBUWINDOW*>(c); w && w->tree() && w->tree()->items.size() == 1) return rt::Ref<DBUWINDOW>(w);
        throw std::runtime_error("DBUSHOW opened no utility window");
    }
    // Finds a list control of the window by its name. The cast gives null when the control is no
    // list view, and the tests use the result without asking, so the name must be one of the two
    // lists.
    static gui::LISTVIEW* list(DBUWINDOW& w, const char* m) {
        return dynamic_cast<gui::LISTVIEW*>(ui::control(w, rt::Symbol(m)).object_value());
    }
};

TEST_F(DbuWindow, OpensTablesFromTheMenuFillsTheListsPacksAndClosesEverythingOnExit) {
    // Record 2 carries the deletion mark, which gives Pack something to remove: three records
    // before, two after.
    const std::string party = table("PARTY", {{"P1", "Shah"}, {"P2", "Mehta"}, {"P3", "Iyer"}}, 2);
    auto w = open_window();
    auto d = drive(*w);
    EXPECT_EQ(rt::string_or_empty(rt::access(Value(w), "CAPTION"_sym)), "Data Base Utility");
    // The root counts as an item, so the tree's size is the number of open tables plus one.
    ASSERT_EQ(w->tree()->items.size(), 1u);
    EXPECT_EQ(w->tree()->items[0].text, "File List");
    // Cancel adds nothing; a file opens; the same file again adds nothing.
    robot.answer_open_file(std::nullopt);
    d.choose_menu("Open/Database");
    EXPECT_EQ(w->tree()->items.size(), 1u);
    robot.answer_open_file(party);
    d.choose_menu("Open/Database");
    ASSERT_EQ(w->tree()->items.size(), 2u);
    // The item shows the file's name without directory and extension.
    EXPECT_EQ(w->tree()->items[1].text, "PARTY");
    robot.answer_open_file(party);
    d.choose_menu("Open/Database");
    EXPECT_EQ(w->tree()->items.size(), 2u);
    // Nobody selected the table by hand: opening it selects it, and that fills the lists. A row of
    // the field list is name, type, width and decimals, as text.
    ASSERT_EQ(list(*w, "ODCFIELDLIST")->rows.size(), 2u);
    EXPECT_EQ(list(*w, "ODCFIELDLIST")->rows[0], (std::vector<std::string>{"CODE", "C", "4", "0"}));
    // Nobody else gets it meanwhile.
    testkit::OtherStation other(party, false);
    // The window holds PARTY exclusively, so the other station's attempt to open it must fail.
    EXPECT_FALSE(other.ready());
    other.release();
    // Pack: No changes nothing, Yes packs.
    robot.answer_box(uitest::Match::any(), uitest::Box::No);
    d.choose_menu("Utility/Pack");
    robot.answer_box(uitest::Match::any(), uitest::Box::Yes);
    d.choose_menu("Utility/Pack");
    // Help and Exit / No do nothing; Exit / Yes closes every table.
    d.choose_menu("Help");
    d.choose_menu("Exit/No");
    EXPECT_TRUE(w->alive());
    d.choose_menu("Exit/Yes");
    EXPECT_FALSE(w->alive());
    // This open also shows that Exit let the table go. count() includes records marked as deleted,
    // as the restructuring test below relies on, so 2 means that Pack really took the record out
    // of the file.
    auto t = dbf::Table::open(party, false, true);
    EXPECT_EQ(t->count(), 2u);
}

TEST_F(DbuWindow, ATableAnotherStationHoldsLeavesNoItemAndWithTheRootSelectedTheCommandsDoNothing) {
    const std::string party = table("PARTY", {{"P1", "Shah"}});
    testkit::OtherStation other(party, false);
    // The other station must hold the file before the utility tries it; otherwise the refusal
    // expected below would depend on timing.
    ASSERT_TRUE(other.ready());
    auto w = open_window();
    auto d = drive(*w);
    robot.answer_open_file(party);
    d.choose_menu("Open/Database");
    EXPECT_EQ(w->tree()->items.size(), 1u);
    // The refused open reaches the handler as an error, while the tree keeps the root alone.
    EXPECT_FALSE(errors.empty());
    // Root selected: no box is asked, nothing browses.
    d.choose_menu("Utility/Pack");
    d.choose_menu("Utility/Zap");
    d.choose_menu("Browse/Database");
    d.choose_menu("Close/Database");
    EXPECT_EQ(other.release(), 0);
    d.choose_menu("Exit/Yes");
}

TEST_F(DbuWindow, AViewSavedAndOpenedAgainGivesTheSameTablesAndFieldChoice) {
    const std::string party = table("PARTY", {{"P1", "Shah"}});
    const std::string town = table("TOWN", {{"T1", "Pune"}});
    auto w = open_window();
    auto d = drive(*w);
    robot.answer_open_file(party);
    d.choose_menu("Open/Database");
    robot.answer_open_file(town);
    d.choose_menu("Open/Database");
    // The second field of TOWN hidden, as Set / Fields would leave it.
    rt::Array e = w->selected_entry();
    // TOWN was opened last and is the selected table. Rows and elements count from 1: row 2 is
    // NAME and its element 2 the shown flag. The array shares its storage with the entry in the
    // tree, so this write is what Save/View sees.
    dbutil::entry_rows(e, dbutil::kFields).at(2).array_value().at(2) = Value(false);
    const std::string view = dir.file("SET.VEW");
    robot.answer_save_file(view);
    d.choose_menu("Save/View");
    std::ifstream in(view);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    // The view writes a field as name, shown flag, type, width and decimals. PARTY has a NAME
    // field of the same shape, but its flag was not touched, so the F can come only from TOWN.
    EXPECT_NE(text.find("{NAME,F,C,12,0}"), std::string::npos) << text;
    // Opened again: the tables named are closed and reopened from the view.
    robot.answer_open_file(view);
    d.choose_menu("Open/View");
    EXPECT_TRUE(errors.empty());
    // Three items are the root and two tables. Had the open tables not been closed first, they
    // would be listed twice or refused, being held exclusively.
    ASSERT_EQ(w->tree()->items.size(), 3u) << text;
    // The tree's selected and select() count from 1, while the items vector counts from 0. Here 1
    // is the root, and TOWN is items[2] but select(3).
    EXPECT_EQ(w->tree()->selected, 1);
    rt::Array again = w->tree()->items[2].value.array_value();
    EXPECT_EQ(dbutil::entry_alias(again), "TOWN");
    EXPECT_FALSE(rt::is_true(dbutil::entry_rows(again, dbutil::kFields).get(2).array_value().get(2)));
    w->tree()->select(3);
    // TOWN has two fields, but the list leaves out the hidden one, so the flag read back from the
    // view takes effect here.
    EXPECT_EQ(list(*w, "ODCFIELDLIST")->rows.size(), 1u);
    d.choose_menu("Close/Database");
    // The command closes the selected table, TOWN; the root and PARTY remain.
    EXPECT_EQ(w->tree()->items.size(), 2u);
    d.choose_menu("Exit/Yes");
}

TEST_F(DbuWindow, TagsFiltersAndRelationsAreSetThroughTheirDialogAndTheCircleIsRefused) {
    const std::string party = table("PARTY", {{"P2", "mehta"}, {"P1", "Shah"}, {"P3", "iyer"}});
    const std::string town = table("TOWN", {{"T1", "Pune"}});
    auto w = open_window();
    auto d = drive(*w);
    // Relation needs two tables open: with one, nothing is asked.
    robot.answer_open_file(party);
    d.choose_menu("Open/Database");
    d.choose_menu("Set/Relation");
    // The script is only stored here and runs when the menu choice below opens a window with this
    // class and caption.
    robot.on_modal(uitest::Match::cls("SETCOMMANDSWINDOW").caption("Index PARTY to..."), [](uitest::Dialog& s) {
        s.set("TAGNAME", "NAME");
        s.set("EXPRESSION", "UPPER(NAME)");
        s.click("PBOK");
    });
    d.choose_menu("Create/Index");
    // The tag list is filled again after the index is made, without selecting the table anew.
    ASSERT_EQ(list(*w, "ODCINDEXLIST")->rows.size(), 1u);
    EXPECT_EQ(list(*w, "ODCINDEXLIST")->rows[0], (std::vector<std::string>{"NAME", "UPPER(NAME)"}));
    robot.on_modal(uitest::Match::cls("SETCOMMANDSWINDOW").caption("Set Filter Condition"), [](uitest::Dialog& s) {
        s.set("EXPRESSION", "CODE > 'P1'");
        s.click("PBOK");
    });
    d.choose_menu("Set/Filter");
    rt::Array e = w->selected_entry();
    EXPECT_EQ(dbutil::entry_filter(e), "CODE > 'P1'");
    // Of P1, P2 and P3 two are greater than 'P1', P1 itself not being so. COUNT sent to the table
    // thus honours the filter.
    EXPECT_EQ(rt::send(dbutil::entry_table(e), "COUNT"_sym).as_int(), 2);
    // An empty filter clears it again; the dialog shows the one set.
    robot.on_modal(uitest::Match::cls("SETCOMMANDSWINDOW"), [](uitest::Dialog& s) {
        EXPECT_EQ(rt::alltrim(s.text("EXPRESSION")), "CODE > 'P1'");
        // A lone blank counts as no filter. The entry e was taken before this, yet the checks
        // below see the change through it, because it shares the tree item's data.
        s.set("EXPRESSION", " ");
        s.click("PBOK");
    });
    d.choose_menu("Set/Filter");
    EXPECT_EQ(dbutil::entry_filter(e), "");
    EXPECT_EQ(rt::send(dbutil::entry_table(e), "COUNT"_sym).as_int(), 3);
    robot.answer_open_file(town);
    d.choose_menu("Open/Database");
    // TOWN to PARTY: with no expression refused, then set.
    robot.on_modal(uitest::Match::cls("SETCOMMANDSWINDOW").caption("Set Relation of TOWN to..."), [&](uitest::Dialog& s) {
        // TOWN has just been opened and is selected, so the relation starts from it. The first OK
        // lacks an expression and brings a box, and the dialog stays open for the second OK.
        s.select("RELATIONWITH", "PARTY");
        s.click("PBOK");
        s.set("EXPRESSION", "CODE");
        s.click("PBOK");
    });
    // Written after the script but still queued before the menu choice, this answers the box that
    // the first OK brings up.
    robot.answer_box(uitest::Match::any(), uitest::Box::Ok);
    d.choose_menu("Set/Relation");
    rt::Array townentry = w->selected_entry();
    ASSERT_EQ(dbutil::entry_alias(townentry), "TOWN");
    ASSERT_EQ(dbutil::entry_rows(townentry, dbutil::kRelations).size(), 1u);
    // PARTY back to TOWN is refused as a circle; Cancel leaves it.
    w->tree()->select(2);
    robot.on_modal(uitest::Match::cls("SETCOMMANDSWINDOW"), [&](uitest::Dialog& s) {
        s.select("RELATIONWITH", "TOWN");
        s.set("EXPRESSION", "CODE");
        // The refusal leaves the dialog open, so the script has to leave it with Cancel; PARTY's
        // relations must then still be empty.
        s.click("PBOK");
        s.click("PBCANCEL");
    });
    robot.answer_box(uitest::Match::any(), uitest::Box::Ok);
    d.choose_menu("Set/Relation");
    EXPECT_TRUE(dbutil::entry_rows(w->tree()->items[1].value.array_value(), dbutil::kRelations).empty());
    d.choose_menu("Exit/Yes");
}

TEST_F(DbuWindow, CopyAndReplaceRunFromTheirDialogWithConditionsAndTheNextRecordsScope) {
    const std::string party = table("PARTY", {{"P1", "Shah"}, {"P2", "Mehta"}, {"P3", "Iyer"}, {"P4", "Rao"}});
    auto w = open_window();
    auto d = drive(*w);
    robot.answer_open_file(party);
    d.choose_menu("Open/Database");
    const std::string out = dir.file("OUT.DBF");
    robot.on_modal(uitest::Match::cls("UTILITYWINDOW").caption("Copy Database"), [&](uitest::Dialog& s) {
        EXPECT_EQ(s.text("TXTCOPYFILE"), "Copy PARTY.DBF To...");
        s.set("FILENAME", out);
        // The condition keeps P1, P3 and P4, so the copy must have three records.
        s.set("FORCONDITION", "CODE != 'P2'");
        s.click("PBOK");
    });
    d.choose_menu("Utility/Copy ");
    {
        auto t = dbf::Table::open(out, false, true);
        EXPECT_EQ(t->count(), 3u);
    }
    // Replace NAME in the next two records from the first.
    robot.on_modal(uitest::Match::cls("UTILITYWINDOW").caption("Replace Data"), [&](uitest::Dialog& s) {
        s.select("FIELDLIST", "NAME");
        s.set("REPLACEWITH", "X");
        // Next counts the current record as the first. With 2 from record 1 the scope is records 1
        // and 2, and Iyer and Rao keep their names.
        s.select("SCOPECONDITION", "Next");
        s.set("NEXTREC", "2");
        s.click("PBOK");
    });
    d.choose_menu("Utility/Replace");
    const Value t = dbutil::entry_table(w->selected_entry());
    std::vector<std::string> names;
    for (int r = 1; r <= 4; ++r) {
        // The values are read through the utility's own open table, which it holds exclusively.
        // GOTO names the record by number, so the result does not depend on where Replace left the
        // table.
        rt::send(t, "GOTO"_sym, {Value(int64_t{r})});
        names.push_back(rt::alltrim(rt::send(t, "FIELDGET"_sym, {Value("NAME")}).as_string()));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"X", "X", "Iyer", "Rao"}));
    // A hostile condition is refused and copies nothing.
    errors.clear();
    robot.on_modal(uitest::Match::cls("UTILITYWINDOW"), [&](uitest::Dialog& s) {
        s.set("FILENAME", dir.file("BAD.DBF"));
        // The condition calls a function that deletes files. It must be refused before the copy is
        // begun, so that not even an empty BAD.DBF appears.
        s.set("FORCONDITION", "FERASE('x') == 0");
        s.click("PBOK");
    });
    d.choose_menu("Utility/Copy ");
    EXPECT_FALSE(std::filesystem::exists(dir.file("BAD.DBF")));
    // An assertion that stops the test, because back() on an empty vector is undefined. The next
    // check then tells a refused expression from some other error, such as a failed file
    // operation.
    ASSERT_FALSE(errors.empty());
    EXPECT_TRUE(rt::is_stored_refusal(errors.back()));
    d.choose_menu("Exit/Yes");
}

TEST_F(DbuWindow, TheRunWindowRunsATypedCommandForTheSupervisorOnlyAndShowsItsOutput) {
    auto w = open_window();
    auto d = drive(*w);
    rt::Ref<GLOBALCONSTCLASS> g = rt::ref_cast<GLOBALCONSTCLASS>(rt::create("GLOBALCONSTCLASS"_sym));
    // The run window's permission check reads this global, which outlives the test, so it is
    // emptied again at the end.
    GOGLOBALCONST = Value(g);
    // The typed command creates this file, so its presence or absence tells whether the shell ran.
    const std::string marker = dir.file("ran");
    // A new session's settings are the supervisor's; this user is not.
    g->SUPERPWD = Value(false);
    g->USERSUPER = Value(false);
    robot.on_modal(uitest::Match::cls("RUNWINDOW").caption("Run"), [&](uitest::Dialog& run) {
        // Not the supervisor: refused, nothing runs.
        run.set("RUNCOMMAND", "  touch '" + marker + "'  ");
        // Queued inside the script, since the box comes up over the run window while that is still
        // open.
        robot.answer_box(uitest::Match::any().caption("Error"), uitest::Box::Ok);
        run.click("PBOK");
        EXPECT_TRUE(robot.all_expectations_met()) << "the refusal is shown";
        // The wait is in real time as well as the robot's: a command started in spite of the
        // refusal would have time to create the file, which gives its absence some meaning.
        robot.advance(2);
        ::usleep(200000);
        robot.advance(1);
        EXPECT_FALSE(std::filesystem::exists(marker));
        // The supervisor: the command runs with its blanks around removed, the
        // quotes and blanks inside reaching the shell as typed.
        g->SUPERPWD = Value(true);
        g->USERSUPER = Value(true);
        // Three things are tried at once: the outer blanks are dropped, the two blanks inside the
        // quotes are kept, and the last echo writes to the error stream, which must show up in the
        // output too.
        run.set("RUNCOMMAND", "  touch '" + marker + "'; echo 'a  b'; echo oops >&2  ");
        run.click("PBOK");
        // The command runs beside the window, so its output is polled for: up to 50 rounds of 50
        // ms, about 2.5 seconds. The wait is for oops because it is written last.
        for (int i = 0; i < 50 && run.text("OUTPUT").find("oops") == std::string::npos; ++i) {
            ::usleep(50000);
            robot.advance(1);
        }
        EXPECT_TRUE(std::filesystem::exists(marker));
        // The shell ends its lines with a line feed alone; the window shows them with carriage
        // return and line feed.
        EXPECT_EQ(run.text("OUTPUT"), "a  b\r\noops\r\n");
        run.click("PBCANCEL");
    });
    d.choose_menu("Utility/Run");
    d.choose_menu("Exit/Yes");
    GOGLOBALCONST = Value();
}

}  // namespace

// ---- The structure editor -----------------------------------------------------------

namespace {

// The cast is to a reference, so a control of another class throws instead of giving a null
// pointer.
ui::TBBROWSER& structure_grid(uitest::Dialog& s) { return dynamic_cast<ui::TBBROWSER&>(s.control("STRUCTUREBROWSER")); }

// The rows as the grid's server holds them: "NAME TYPE WIDTH DEC".
std::vector<std::string> structure_rows(uitest::Dialog& s) {
    std::vector<std::string> out;
    auto& w = dynamic_cast<DATASTRUWINDOW&>(s.window());
    for (const Value& r : w.rows()->rows().items()) {
        const rt::Array a = r.array_value();
        std::string line;
        // Elements 1 to 4 are name, type, width and decimals. A new row has no decimals yet and
        // would give "NEW C 10" with a blank after it, so the finished line is trimmed once more.
        for (size_t i = 1; i <= 4; ++i) line += (i > 1 ? " " : "") + rt::alltrim(rt::string_or_text(a.get(i)));
        out.push_back(rt::alltrim(line));
    }
    return out;
}

// Replaces the text of the name cell in edit and stores it with Enter.
void name_cell(uitest::Dialog& s, const std::string& text) {
    // The backspaces outnumber the ten characters a DBF field name can have, so the old name is
    // gone before the new one is typed.
    s.type("\b\b\b\b\b\b\b\b\b\b\b\b" + text + "\r");
}

}  // namespace

TEST_F(DbuWindow, ANewStructureIsTypedFieldByFieldWithBadAndRepeatedNamesRefused) {
    auto w = open_window();
    auto d = drive(*w);
    const std::string out = dir.file("NEWT.DBF");
    robot.on_modal(uitest::Match::cls("DATASTRUWINDOW").caption("Database Structure"), [&](uitest::Dialog& s) {
        ui::TBBROWSER& g = structure_grid(s);
        // One row at once, its name in edit.
        EXPECT_EQ(structure_rows(s), (std::vector<std::string>{"NEW C 10"}));
        // Checked first because the typed characters are meant for the open cell; without an edit
        // the keys would act on the grid.
        ASSERT_TRUE(g.editing());
        name_cell(s, " code ");
        // Storing a cell may leave the grid in edit again. Escape ends that, so that the Down key
        // moves in the grid, where going past the last row adds one.
        if (g.editing()) s.key(gui::VK_ESCAPE);
        s.key(gui::VK_DOWN);
        ASSERT_TRUE(g.editing());
        name_cell(s, "amount");
        if (g.editing()) s.key(gui::VK_ESCAPE);
        s.key(gui::VK_DOWN);
        // Repeated and bad names are refused with a box; the edit stays.
        robot.answer_box(uitest::Match::any().text("already exist"), uitest::Box::Ok);
        // Names are compared without regard to case: this one matches AMOUNT, as the earlier entry
        // was stored.
        name_cell(s, "Amount");
        EXPECT_TRUE(g.editing());
        robot.answer_box(uitest::Match::any().text("begins with a letter"), uitest::Box::Ok);
        name_cell(s, "rate'+x");
        EXPECT_TRUE(g.editing());
        robot.answer_box(uitest::Match::any().text("begins with a letter"), uitest::Box::Ok);
        name_cell(s, "1RATE");
        // The three refusals left the same cell in edit, so a good name can be typed straight over
        // the last bad one.
        name_cell(s, "rate");
        EXPECT_EQ(structure_rows(s), (std::vector<std::string>{"CODE C 10", "AMOUNT C 10", "RATE C 10"}));
        // AMOUNT a date: 8 wide, and then no row's width is typed.
        if (g.editing()) s.key(gui::VK_ESCAPE);
        g.move(-1);
        g.set_column(2);
        s.key(gui::VK_F2);
        s.select("STRUCTUREBROWSER", "Date");
        // Choosing Date sets width and decimals itself: the row goes from C 10 with no decimals to
        // D 8 0.
        EXPECT_EQ(structure_rows(s)[1], "AMOUNT D 8 0");
        if (g.editing()) s.key(gui::VK_ESCAPE);
        g.move(1);
        g.set_column(3);
        s.key(gui::VK_F2);
        // The current row is RATE, still C 10, and yet F2 opens no edit: the choice of Date closed
        // the width column for the other rows too.
        EXPECT_FALSE(g.editing());
        // RATE numeric: 10 wide, 0 decimals, both open to typing again.
        g.set_column(2);
        s.key(gui::VK_F2);
        ASSERT_TRUE(g.edit_listed());
        s.select("STRUCTUREBROWSER", "Numeric");
        // Numeric keeps the width of 10 and fills the empty decimals with 0.
        EXPECT_EQ(structure_rows(s).back(), "RATE N 10 0");
        if (g.editing()) s.key(gui::VK_ESCAPE);
        g.set_column(3);
        s.key(gui::VK_F2);
        s.type("\b\b\b\b\b12\r");
        if (g.editing()) s.key(gui::VK_ESCAPE);
        g.set_column(4);
        s.key(gui::VK_F2);
        s.type("\b\b\b\b\b2\r");
        if (g.editing()) s.key(gui::VK_ESCAPE);
        EXPECT_EQ(structure_rows(s).back(), "RATE N 12 2");
        // A fourth row removed again with Delete, outside an edit only.
        s.key(gui::VK_DOWN);
        ASSERT_TRUE(g.editing());
        // During an edit Delete belongs to the text, so the row count stays 4. After Escape the
        // same key removes the row.
        s.key(gui::VK_DELETE);
        EXPECT_EQ(structure_rows(s).size(), 4u);
        s.key(gui::VK_ESCAPE);
        ASSERT_FALSE(g.editing());
        s.key(gui::VK_DELETE);
        EXPECT_EQ(structure_rows(s).size(), 3u);
        robot.answer_save_file(out);
        s.click("PBOK");
    });
    d.choose_menu("Create/Database");
    EXPECT_TRUE(robot.all_expectations_met());
    // The file is read back with dbfread, a separate DBF reader, so the check does not rest on the
    // code that wrote it. The result is empty when dbfread cannot be used.
    auto cols = testkit::columns_by_dbfread(out);
    ASSERT_TRUE(cols) << "dbfread is not installed";
    EXPECT_EQ(*cols, (testkit::Columns{"CODE C 10 0", "AMOUNT D 8 0", "RATE N 12 2"}));
    EXPECT_TRUE(errors.empty());
    d.choose_menu("Exit/Yes");
}

TEST_F(DbuWindow, AnOpenTableRestructuredKeepsEveryRowAndCancelOrNoFileChangesNothing) {
    const std::string party = table("PARTY", {{"P1", "Shah Medical"}, {"P2", "Mehta"}, {"P3", "Iyer"}}, 3);
    // dbfread leaves out records marked as deleted, so this holds P1 and P2 but not the third row.
    const auto before = testkit::rows_by_dbfread(party, "CODE,NAME");
    ASSERT_TRUE(before) << "dbfread is not installed";
    auto w = open_window();
    auto d = drive(*w);
    robot.answer_open_file(party);
    d.choose_menu("Open/Database");
    // Cancel, and OK with the save dialog left, make nothing.
    robot.on_modal(uitest::Match::cls("DATASTRUWINDOW"), [&](uitest::Dialog& s) {
        EXPECT_EQ(structure_rows(s), (std::vector<std::string>{"CODE C 4 0", "NAME C 12 0"}));
        // An existing structure opens outside an edit, unlike a new one, so the Delete key below
        // takes the CODE row away at once.
        EXPECT_FALSE(structure_grid(s).editing());
        s.key(gui::VK_DELETE);
        s.click("PBCANCEL");
    });
    d.choose_menu("Create/Database");
    robot.on_modal(uitest::Match::cls("DATASTRUWINDOW"), [&](uitest::Dialog& s) {
        s.key(gui::VK_DELETE);
        // No file is chosen in the save dialog, so the row deleted in the grid must not reach the
        // table.
        robot.answer_save_file(std::nullopt);
        s.click("PBOK");
    });
    d.choose_menu("Create/Database");
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_EQ(testkit::columns_by_dbfread(party), (testkit::Columns{"CODE C 4 0", "NAME C 12 0"}));
    EXPECT_EQ(testkit::rows_by_dbfread(party, "CODE,NAME"), before);
    std::vector<std::string> files;
    for (const auto& f : std::filesystem::directory_iterator(dir.str())) files.push_back(f.path().filename().string());
    // No temporary or backup file may be left beside the table by either attempt.
    EXPECT_EQ(files, std::vector<std::string>{"PARTY.DBF"});
    // NAME widened to 30, CODE removed, saved over the open table itself.
    robot.on_modal(uitest::Match::cls("DATASTRUWINDOW"), [&](uitest::Dialog& s) {
        ui::TBBROWSER& g = structure_grid(s);
        g.move(1);  // to the NAME row (Down would add a row)
        g.set_column(3);
        s.key(gui::VK_F2);
        s.type("\b\b\b\b\b30\r");
        if (g.editing()) s.key(gui::VK_ESCAPE);
        // The edit has been ended and the grid goes back to the CODE row, since Delete acts on the
        // current row.
        g.move(-1);
        s.key(gui::VK_DELETE);
        EXPECT_EQ(structure_rows(s), (std::vector<std::string>{"NAME C 30 0"}));
        // The target is the file the utility itself holds open, so the table has to be let go,
        // rewritten and opened again within this one command.
        robot.answer_save_file(party);
        s.click("PBOK");
    });
    d.choose_menu("Create/Database");
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors[0].text());
    EXPECT_EQ(testkit::columns_by_dbfread(party), (testkit::Columns{"NAME C 30 0"}));
    EXPECT_EQ(testkit::rows_by_dbfread(party, "NAME"), (std::vector<std::string>{"Shah Medical", "Mehta"}));
    // The table is open again with its new fields, the deleted row kept.
    ASSERT_EQ(w->tree()->items.size(), 2u);
    EXPECT_EQ(list(*w, "ODCFIELDLIST")->rows[0], (std::vector<std::string>{"NAME", "C", "30", "0"}));
    d.choose_menu("Exit/Yes");
    auto t = dbf::Table::open(party, false, true);
    // count() includes the deleted record, which dbfread passed over above. The restructuring has
    // to carry the mark along with the data, still on record 3.
    EXPECT_EQ(t->count(), 3u);
    EXPECT_TRUE(t->deleted(3));
}
