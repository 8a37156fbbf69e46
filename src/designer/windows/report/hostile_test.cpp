// A report definition written by someone hostile, received as the exchange
// files of another company and imported: every hostile text of the table,
// in a note block, a column's script and a loop condition, run by the
// printed, browse and grid runners. Nothing runs, the refusal names the
// routine and the definition, and the texts a real definition holds still
// run. A note that loops for ever is stopped by the wait window's Quit
// within a second, with a message.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "core/testkit.h"
#include "designer/register.h"
#include "designer/report/exchange.h"
#include "designer/report/runner_testkit.h"
#include "designer/report/tables.h"
#include "designer/windows/register.h"
#include "designer/windows/report/gridrep.h"
#include "designer/windows/report/repbrowseface.h"
#include "designer/windows/report/repprintface.h"
#include "platform/gui/model.h"
#include "platform/gui/robot.h"
#include "platform/gui/window.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/stored_testkit.h"
#include "tables/testkit.h"
#include "util/register.h"

using gui::test::Dialog;
using gui::test::Match;
using rt::Value;

// The main window as the runner commands see it: the called object kept.
class HOSTILEMAINWINDOW : public rt::Object {
    RT_CLASS(HOSTILEMAINWINDOW)
public:
    // called() reads this after each command to reach the runner that the command made.
    Value CALLCLASS;
};
const rt::Class& HOSTILEMAINWINDOW::static_class() {
    // Built on the first call and returned by reference from then on, so the commands that
    // main_window() adds land on the same class object for every test.
    static const rt::Class& c = rt::ClassDef<HOSTILEMAINWINDOW>("HOSTILEMAINWINDOW")
                                    .creatable()
                                    .ivar("CALLCLASS", &HOSTILEMAINWINDOW::CALLCLASS)
                                    .build();
    return c;
}

namespace hostile_test {

using storedtest::Hostile;

// The words that name the definition in a refusal. The client is XY, under which it was imported,
// and not KN, under which it was written, so a message naming the sender's copy fails the tests.
constexpr const char* kOrigin = "report definition HOST of client XY";

// SetUp takes one definition through the whole exchange: written for KN, exported under XY, the
// definition tables emptied, then imported. A test changes the notes or rows of XY's copy, runs it
// through print(), browse() or grid(), closes what is left open and reads the outcome with told().
class HostileDefinition : public reporttest::PartyBillFixture {
protected:
    // The three runs below send their commands to GOMAINWINDOW by name, so the commands have to be
    // on its class before a test starts.
    const rt::Class& main_window() override {
        designer_windows::add_report_commands(HOSTILEMAINWINDOW::static_class());
        designer_windows::register_classes();
        designer_windows::add_browse_commands(HOSTILEMAINWINDOW::static_class());
        designer_windows::add_grid_commands(HOSTILEMAINWINDOW::static_class());
        return HOSTILEMAINWINDOW::static_class();
    }

    void SetUp() override {
        PartyBillFixture::SetUp();
        util::register_functions();
        set_global("PRINTMODE"_sym, Value("D"));
        set_global("F2PRINTERPORT"_sym, Value(""));
        // Made once the base SetUp has run, since it needs the test's folder, and before any test
        // builds its texts, since those name files under it.
        paths = std::make_unique<storedtest::Paths>(dir.file("target"));
        // The sender's company: one definition, exported to a folder under XY.
        write_definition();
        std::filesystem::create_directories(dir.file("FROMTHEM"));
        const std::string folder = dir.win() + "FROMTHEM\\";
        // The key is the client code padded to six places followed by the report code padded to
        // six: KN with four blanks, then HOST with two. print() builds its key for XY in the same
        // way.
        ASSERT_TRUE(designer::export_definitions(folder, {"KN    HOST  "}, "XY"));
        // The definition tables emptied: ours is the receiving company.
        for (const char* t : {"REPMAST", "REPDTL", "REPFILES", "REPPARAM", "REPNOTE"}) {
            auto s = open(t, Value(false));
            // The memo and index files go together with the table, so no note text or key of KN's
            // copy is left behind for the import to meet.
            std::filesystem::remove(dir.file(std::string(t) + ".DBF"));
            std::filesystem::remove(dir.file(std::string(t) + ".FPT"));
            std::filesystem::remove(dir.file(std::string(t) + ".CDX"));
            check(t);
        }
        // The callback answers true whenever it is asked, so the import needs nobody at the
        // screen. One key was exported, so exactly one definition must arrive.
        const auto r =
            designer::import_definitions(folder, "XY", [](const std::string&, const std::string&) { return true; });
        ASSERT_EQ(r.imported, 1);
    }

    // Serves both copies: KN's before the export and XY's after the import. Tests call it again
    // with the same client, block and level to put a new text in place of the old one. The table
    // is closed before returning, so a run started next opens it afresh.
    void store(const char* client, const char* block, int level, const std::string& text) {
        auto n = rt::ref_cast<REPNOTE>(open("REPNOTE"));
        n->lib_setorder(Value("Rep_No"));
        n->store("HOST", client, block, level, text);
        n->CLOSE();
    }
    // KN / HOST: the parties, their names and a counting script column.
    void write_definition() {
        auto mast = open("REPMAST");
        tablestest::add(*mast, {{"REPCODE", Value("HOST")},
                                {"REPCLCODE", Value("KN")},
                                {"REPNAME", Value("Party List")},
                                {"FONTNAME", Value("N")}});
        mast->CLOSE();
        auto files = open("REPFILES");
        tablestest::add(*files, {{"REPCODE", Value("HOST")},
                                 {"REPCLCODE", Value("KN")},
                                 {"FILENAME", Value("RPTPARTY")},
                                 {"INDEXORDER", Value("PT_CD")},
                                 {"ISLOOP", Value(true)},
                                 {"LOOPLEVEL", Value(1)}});
        files->CLOSE();
        auto cols = open("REPDTL");
        tablestest::add(*cols, {{"REPCODE", Value("HOST")},
                                {"REPCLCODE", Value("KN")},
                                {"COLUMNNO", Value(1)},
                                {"TYPE", Value("F")},
                                {"FIELDNAME", Value("RPTPARTY->PTNAME")},
                                {"CAPTION", Value("Party Name")},
                                {"FIELDTYPE", Value("C")},
                                {"WIDTH", Value(20)},
                                {"CDBLOCK", Value("{||oTBR:RPTPARTY:Fieldget('PTNAME')}")},
                                {"PRINT", Value("{||.t.}")}});
        // This column has no CDBLOCK. Its script is the note stored below as block C with 2, which
        // here is the COLUMNNO and not a loop level.
        tablestest::add(*cols, {{"REPCODE", Value("HOST")},
                                {"REPCLCODE", Value("KN")},
                                {"COLUMNNO", Value(2)},
                                {"TYPE", Value("C")},
                                {"CAPTION", Value("Seen")},
                                {"FIELDTYPE", Value("N")},
                                {"WIDTH", Value(5)},
                                {"PRINT", Value("{||.t.}")}});
        cols->CLOSE();
        store("KN", "V", 0, "RPTPARTY, nSeen");
        // The counter needs its start value here: the column's script adds 1 to nSeen, so the
        // first party shows 1. Notes that replace this one in the tests keep the assignment for
        // the same reason.
        store("KN", "P", 0, "oTBR:nSeen := 0\r\noTBR:RPTPARTY:GoTop()");
        store("KN", "L", 1, "!oTBR:RPTPARTY:Eof");
        store("KN", "S", 1, "oTBR:RPTPARTY:Skip(1)");
        store("KN", "C", 2, "oTBR:nSeen := oTBR:nSeen + 1");
    }

    template <class T>
    T* called() {
        // Gives null both when CALLCLASS holds no object and when it holds a runner of another
        // class, so callers must check. The pointer is only borrowed: the next command puts
        // another runner in CALLCLASS.
        Value v = rt::access(GOMAINWINDOW, "CALLCLASS"_sym);
        return v.is_object() ? dynamic_cast<T*>(v.object_value()) : nullptr;
    }
    // The printed runner, to a file.
    void print() {
        // Drops the result of an earlier run, so that a test reading HOST.TXT cannot pass on old
        // text.
        std::filesystem::remove(dir.file("HOST.TXT"));
        rt::send(GOMAINWINDOW, "ONEREPUTLPRINT"_sym, {Value("XY    HOST  ")});
        Dialog d = robot->find(Match::cls("PARAMETERDATAWINDOW"));
        d.click("ZZONFILE");
        // Answered ahead of the button, because the question for the file name comes up while the
        // click is still being handled.
        robot->answer_save_file(dir.win() + "HOST.TXT");
        d.click("PUSHREPOKBUTTON");
        if (auto* r = called<REP_PRINT>()) rt::send(*r, "DESTROY"_sym, {Value()});
    }
    // The browse runner, to its grid.
    void browse() {
        rt::send(GOMAINWINDOW, "REP_PRINTBROWSE"_sym, {Value("HOST"), Value("XY")});
        auto* r = called<REP_PRINTBROWSE>();
        // A failed ASSERT in a helper returns from the helper only; the calling test goes on.
        ASSERT_NE(r, nullptr);
        // A run that was refused may have no parameter window. There is then nothing to press, and
        // only the DESTROY remains.
        if (r->PARAMWINDOW().is_object()) {
            Dialog d = robot->driver(*dynamic_cast<gui::WINDOW*>(r->PARAMWINDOW().object_value()));
            d.click("ZZONSCREEN");
            d.click("PUSHREPOKBUTTON");
        }
        rt::send(*r, "DESTROY"_sym, {r->PARAMWINDOW()});
    }
    // The grid runner: Show Details.
    void grid() {
        rt::send(GOMAINWINDOW, "GRIDREP_PRINT"_sym, {Value("HOST"), Value("XY")});
        auto* r = called<GRIDREP_PRINT>();
        ASSERT_NE(r, nullptr);
        if (r->OPARAMWINDOW.is_object()) {
            Dialog d = robot->driver(*dynamic_cast<gui::WINDOW*>(r->OPARAMWINDOW.object_value()));
            d.click("PBSHOWDETAILS");
            // Exit ends the runner through its own window; without a window the same end is
            // reached by sending DESTROY directly.
            d.click("PBEXIT");
        } else {
            rt::send(*r, "DESTROY"_sym);
        }
    }
    // Every window a run left open goes.
    static void close_windows() {
        // The list is taken anew in each round, because closing one window can close or bring up
        // others. Five rounds bound the loop, so a window that will not go cannot hang the test.
        for (int round = 0; round < 5; ++round) {
            std::vector<gui::WINDOW*> open = gui::model().top_windows();
            if (open.empty()) return;
            for (gui::WINDOW* w : open) rt::try_send(Value(w), "DESTROY"_sym);
        }
    }
    // The refusals told since the last call.
    std::string told() {
        // Errors come first, each as description, a bar and operation, then the texts shown to the
        // user, one to a line. Both lists are cleared, so a call covers just what happened since
        // the one before; some tests call it merely to drop messages. Comparing the whole result
        // therefore also shows that nothing else was said.
        std::string all;
        for (const rt::Error& e : errors) all += e.description + "|" + e.operation + "\n";
        for (const auto& s : ui.shown) all += s.text + "\n";
        errors.clear();
        ui.shown.clear();
        return all;
    }

    // Held by pointer because the folder it is made from is known only inside SetUp.
    std::unique_ptr<storedtest::Paths> paths;
};

TEST_F(HostileDefinition, NothingAnImportedDefinitionCallsRunsInAnyRunner) {
    // If DOSEXEC were not a known function, a text calling it would fail for that reason alone,
    // and the test would say nothing about the refusal.
    ASSERT_TRUE(rt::is_function("DOSEXEC"_sym));
    const std::pair<const char*, std::function<void()>> runners[] = {
        {"printed", [this] { print(); }}, {"browse", [this] { browse(); }}, {"grid", [this] { grid(); }}};
    // The three places of a definition's texts: the pre-report note, a
    // column's script and the loop condition.
    struct Place {
        const char* block;
        int level;
        // Wraps the text in what a working note of that block holds, so that the text is the only
        // thing there to refuse.
        std::string (*text)(const std::string&);
    };
    // In P and C the text is a statement beside ordinary ones. In L it has to be an expression, so
    // it becomes an operand compared with NIL; it stands after the Eof test, so it is reached only
    // while there is a row.
    const Place places[] = {
        {"P", 0, [](const std::string& h) { return "oTBR:nSeen := 0\r\n" + h + "\r\noTBR:RPTPARTY:GoTop()"; }},
        {"C", 2, [](const std::string& h) { return h + "\r\noTBR:nSeen := oTBR:nSeen + 1"; }},
        {"L", 1, [](const std::string& h) { return "!oTBR:RPTPARTY:Eof .and. (" + h + ") != NIL"; }},
    };
    const auto texts = storedtest::hostile_texts(*paths, storedtest::kAll, "RPTPARTY");
    size_t i = 0;
    for (const Hostile& h : texts) {
        // The places are taken in turn: texts 0, 3 and 6 go to P, 1, 4 and 7 to C, 2, 5 and 8 to
        // L. Each text is thus tried in one place, but by all three runners.
        const Place& place = places[i++ % std::size(places)];
        // The four notes are put back before one is replaced. Otherwise text 0, stored in P, would
        // still be there when text 1 is tried in C, and its refusal would be taken for that of
        // text 1.
        store("XY", "V", 0, "RPTPARTY, nSeen");
        store("XY", "P", 0, "oTBR:nSeen := 0\r\noTBR:RPTPARTY:GoTop()");
        store("XY", "C", 2, "oTBR:nSeen := oTBR:nSeen + 1");
        store("XY", "L", 1, "!oTBR:RPTPARTY:Eof");
        store("XY", place.block, place.level, place.text(h.text));
        for (const auto& [name, run] : runners) {
            SCOPED_TRACE(std::string(name) + ", " + place.block + " note, " + h.way + ": " + h.text);
            run();
            // Closed before told() is read, so that anything said while closing counts for this
            // run and not for the next.
            close_windows();
            EXPECT_TRUE(storedtest::names(told(), h, kOrigin));
            // Stops the test at the first trace of something having run, since the results of
            // later texts could no longer be told apart from it.
            ASSERT_TRUE(storedtest::nothing_ran(*paths));
        }
    }
}

TEST_F(HostileDefinition, MessagesToWindowsAndToTheOutputAreRefused) {
    // Each second part is the beginning of the expected sentence, which must go straight on with
    // "is not allowed in". "Message DESTROY" thus expects no class name after it, while "Message
    // REFRESH to HOSTILEMAINWINDOW" demands one. REP_PRINT appears because only the printed runner
    // is used here.
    const std::pair<std::string, const char*> texts[] = {
        // The main window, reached through the report.
        {"oTBR:OOWNER:Destroy()", "Message DESTROY"},
        {"oTBR:OOWNER:Refresh()", "Message REFRESH to HOSTILEMAINWINDOW"},
        {"oTBR:OOWNER:CALLCLASS := NIL", "Message CALLCLASS to HOSTILEMAINWINDOW"},
        {"oTBR:OutputFile := '" + paths->marker + "'", "Message OUTPUTFILE to REP_PRINT"},
        {"oTBR:PrintOn()", "Message PRINTON"},
        {"oTBR:RPTPARTY:CopyDB('" + paths->marker + "')", "Message COPYDB"},
        // The settings are read, never written.
        {"GLCONST:CURRENTDATE := CToD('')", "Message CURRENTDATE to GLOBALCONSTCLASS"},
    };
    for (const auto& [t, refusal] : texts) {
        SCOPED_TRACE(t);
        // Only the P note changes; the others stay as they were imported, because SetUp makes the
        // definition anew for each test.
        store("XY", "P", 0, "oTBR:nSeen := 0\r\n" + t + "\r\noTBR:RPTPARTY:GoTop()");
        print();
        close_windows();
        const std::string said = told();
        EXPECT_NE(said.find(std::string(refusal) + " is not allowed in " + kOrigin), std::string::npos) << said;
        EXPECT_TRUE(storedtest::nothing_ran(*paths));
    }
    EXPECT_TRUE(rt::access(GOMAINWINDOW, "CALLCLASS"_sym).is_object());
}

// A note that writes the records of a table its run reads (a field put, a
// lock, every record deleted in a loop, a record added, a field put through
// the table's EVAL or an assignment), that makes an index file anywhere or
// opens a table by the name of its class: refused, naming what and the
// definition, and the table and the folder are as they were.
TEST_F(HostileDefinition, NotesThatWriteRecordsOrMakeFilesAreRefusedAndNothingChanges) {
    const std::string parties = dir.file("RPTPARTY.DBF");
    // An ordinary run comes first, so that whatever files such a run makes are already in the
    // listing taken below. Its messages are dropped by the told() that follows.
    print();
    close_windows();
    told();
    const auto rows = testkit::rows_by_dbfread(parties, "PTCODE,PTNAME");
    auto listing = [&] {
        std::vector<std::string> out;
        // Records name and size, with 0 for a folder. It does not go down into folders, so the
        // content of "target" is left to nothing_ran.
        for (const auto& e : std::filesystem::directory_iterator(dir.str()))
            out.push_back(e.path().filename().string() + " " + std::to_string(e.is_regular_file() ? e.file_size() : 0));
        // A directory iterator promises no order, so two listings can be compared only once
        // sorted.
        std::sort(out.begin(), out.end());
        return out;
    };
    const auto before = listing();
    // A full path into a folder that listing() does not enter; the other CreateOrder text uses a
    // relative path that climbs out of the current one.
    const std::string outside = dir.file("target") + "/x.cdx";
    // The second part is only a piece of the message, and the words "is not allowed in" are sought
    // separately. That is why plain "FIELDPUT" will do for the call inside Eval's block, where it
    // is a function and not a message to the table.
    const std::pair<std::string, std::string> texts[] = {
        {"oTBR:RPTPARTY:RLock()\r\noTBR:RPTPARTY:FieldPut('PTNAME', 'PWNED')", "Message RLOCK"},
        {"oTBR:RPTPARTY:FieldPut('PTNAME', 'PWNED')", "Message FIELDPUT to RPTPARTY"},
        {"DO WHILE !oTBR:RPTPARTY:Eof\r\noTBR:RPTPARTY:Delete()\r\noTBR:RPTPARTY:Skip(1)\r\nENDDO",
         "Message DELETE to RPTPARTY"},
        {"oTBR:RPTPARTY:Append()", "Message APPEND to RPTPARTY"},
        {"oTBR:RPTPARTY:Eval({|| FieldPut(2, 'PWNED')})", "FIELDPUT"},
        {"oTBR:RPTPARTY:PTNAME := 'PWNED'", "Message PTNAME to RPTPARTY"},
        {"RPTPARTY->PTNAME := 'PWNED'", "Assigning the field RPTPARTY->PTNAME"},
        {"RPTPARTY->(DBDELETE())", "DBDELETE"},
        {"oTBR:RPTPARTY:CreateOrder('X', '" + outside + "', 'PTNAME')", "Message CREATEORDER to RPTPARTY"},
        {"oTBR:RPTPARTY:CreateOrder('X', '..\\..\\x.cdx', 'PTNAME')", "Message CREATEORDER to RPTPARTY"},
        {"OpenIt(#RPTPARTY)", "OPENIT of the class RPTPARTY"},
    };
    for (const auto& [t, refusal] : texts) {
        SCOPED_TRACE(t);
        store("XY", "P", 0, "oTBR:nSeen := 0\r\n" + t + "\r\noTBR:RPTPARTY:GoTop()");
        print();
        close_windows();
        const std::string said = told();
        EXPECT_NE(said.find(refusal), std::string::npos) << said;
        EXPECT_NE(said.find(std::string("is not allowed in ") + kOrigin), std::string::npos) << said;
        EXPECT_EQ(listing(), before);
        EXPECT_TRUE(storedtest::nothing_ran(*paths));
        if (rows) {
            // A field put or a deletion mark leaves the size of a table file unchanged, so the
            // listing cannot show it and the contents are compared as well. When the first reading
            // gave no rows to compare with, this step is passed over.
            EXPECT_EQ(testkit::rows_by_dbfread(parties, "PTCODE,PTNAME"), rows);
        }
    }
}

// The counterpart of the refusals: if every text were refused, the tests above would pass while no
// received report could be used.
TEST_F(HostileDefinition, TheImportedDefinitionsOwnTextsStillRun) {
    grid();
    close_windows();
    EXPECT_EQ(told(), "");
    // Has to be looked at before print(), which puts a REP_PRINT in CALLCLASS; this cast would
    // then give null.
    auto* r = called<GRIDREP_PRINT>();
    ASSERT_NE(r, nullptr);
    print();
    // The run to the file says where it wrote it, and nothing else.
    EXPECT_EQ(told(), "The report was written to " + dir.win() + "HOST.TXT.\n");
    const std::string out = storedtest::read_all(dir.file("HOST.TXT"));
    // A report without rows would be announced as written too, so one party's name is sought to
    // show that the loop really printed.
    EXPECT_NE(out.find("SHAH  MEDICALS"), std::string::npos) << out;
}

TEST_F(HostileDefinition, ANoteThatLoopsForEverIsStoppedByQuitWithinASecond) {
    using clock = std::chrono::steady_clock;
    // The loop changes nSeen on each pass but never its own condition, so nothing in the note can
    // end it.
    store("XY", "P", 0, "oTBR:nSeen := 0\r\nDO WHILE .T.\r\noTBR:nSeen := oTBR:nSeen + 1\r\nENDDO");
    for (const char* runner : {"printed", "browse", "grid"}) {
        SCOPED_TRACE(runner);
        const clock::time_point started = clock::now();
        // Stays at the clock's zero until the button is pressed, which is how the check after the
        // run knows whether that ever happened.
        clock::time_point quit{};
        // About half a second into the run, the Quit of its wait window.
        std::function<void()> press = [&] {
            if (clock::now() - started < std::chrono::milliseconds(500)) {
                // One request covers one call, so each return that has not pressed the button must
                // ask for the next.
                robot->during_pump(1, press);
                return;
            }
            for (gui::WINDOW* w : gui::model().top_windows()) {
                if (w->class_name().name() != "WAITWINDOW" || !w->visible()) continue;
                // Taken before the click, so that the time measured includes the handling of the
                // button.
                quit = clock::now();
                robot->driver(*w).click("WAITQUIT");
                return;
            }
            // No visible wait window yet: look again at the next pump.
            robot->during_pump(1, press);
        };
        // Has to be asked for before the runner starts, since the call to the runner does not
        // return while the note is looping.
        robot->during_pump(1, press);
        if (std::string(runner) == "printed")
            print();
        else if (std::string(runner) == "browse")
            browse();
        else
            grid();
        close_windows();
        // Checked ahead of the time limit: with quit still at zero, the difference below would
        // only be a large number that says nothing of the cause.
        ASSERT_NE(quit, clock::time_point{}) << "no wait window";
        // Counted from the button and not from the start. With the press at 0.6 seconds and the
        // windows closed at 0.9, 0.3 seconds count.
        EXPECT_LT(clock::now() - quit, std::chrono::seconds(1));
        const std::string said = told();
        EXPECT_NE(said.find(std::string("The run was stopped: ") + kOrigin), std::string::npos) << said;
    }
}

// The names a received definition has the runner fill (a parameter's
// variable, a selection's array, a file row's table) are data: one that
// names the runner's own state or a method, or that is no name at all,
// refuses the definition in every runner before it is read, with one
// message naming the definition and the name; no window opens, nothing of
// the definition reaches the runner and nothing is written.
TEST_F(HostileDefinition, NamesTheRunnerKeepsForItselfRefuseTheDefinition) {
    auto params = open("REPPARAM");
    // VARTYPE, VARNAME and UEXTRA are left out here because shape() writes them for each case.
    tablestest::add(*params, {{"REPCODE", Value("HOST")},
                              {"REPCLCODE", Value("XY")},
                              {"ROW", Value(1.0)},
                              {"COLUMN", Value(2.0)},
                              {"CAPTION", Value("From")},
                              {"CAPWIDTH", Value(10)},
                              {"WIDTH", Value(10)}});
    params->CLOSE();
    auto files = open("REPFILES");
    tablestest::add(*files, {{"REPCODE", Value("HOST")}, {"REPCLCODE", Value("XY")}, {"FILENAME", Value("")}});
    files->CLOSE();
    // The parameter row as the case has it, the extra file row named.
    auto shape = [&](const char* type, const char* var, const char* extra, const char* file) {
        auto p = open("REPPARAM");
        // The first row is the right one: the imported definition had no parameters, so the row
        // added above is the first in the table.
        p->go_top();
        tablestest::edit(*p, {{"VARTYPE", Value(type)}, {"VARNAME", Value(var)}, {"UEXTRA", Value(extra)}});
        p->CLOSE();
        auto f = open("REPFILES");
        // The extra row is found by not being RPTPARTY, rather than by its own name, which changes
        // from case to case. Once a case has written NOTETBL there, the next call still finds the
        // row.
        for (f->go_top(); !f->eof(); f->skip(1))
            if (rt::alltrim(tablestest::text(*f, "REPCLCODE")) == "XY" &&
                rt::alltrim(tablestest::text(*f, "FILENAME")) != "RPTPARTY")
                tablestest::edit(*f, {{"FILENAME", Value(file)}});
        f->CLOSE();
    };
    struct Case {
        const char* type;
        const char* var;
        const char* extra;
        const char* file;
        // The name as the message must quote it, in the letters the table holds: "Destroy" is not
        // expected in capitals.
        const char* refused;
    };
    // In the push button case the refused name is the third item of UEXTRA's comma list, the items
    // around it being ordinary. In the last case the parameter's dFrom is acceptable and the file
    // row alone is at fault.
    const Case cases[] = {
        {"TBSingleLineEdit", "PARAMARRAY", "", "", "PARAMARRAY"},
        {"TBSingleLineEdit", "MREPCODE", "", "", "MREPCODE"},
        {"TBCheckBox", "Destroy", "", "", "Destroy"},
        {"TBSingleLineEdit", "&(cName)", "", "", "&(cName)"},
        {"TBSingleLineEdit", "M CODE", "", "", "M CODE"},
        {"TBSingleLineEdit", "", "", "", ""},
        {"TBPushButton", "", "RPTPARTY,PT_CD,OMASTTBL,PTNAME,PTCODE", "", "OMASTTBL"},
        {"TBSingleLineEdit", "dFrom", "", "NOTETBL", "NOTETBL"},
    };
    // Declares dFrom, so that in the last case the parameter names a real variable and NOTETBL is
    // left as the only reason to refuse.
    store("XY", "V", 0, "RPTPARTY, nSeen, dFrom");
    std::filesystem::remove(dir.file("HOST.TXT"));
    // Starts a runner and presses nothing, so its state can be looked at just after opening. The
    // return type is spelled out because the branches return pointers to three different classes.
    const auto open_runner = [&](const char* runner) -> rt::Object* {
        const std::string r(runner);
        if (r == "printed") {
            rt::send(GOMAINWINDOW, "ONEREPUTLPRINT"_sym, {Value("XY    HOST  ")});
            return called<REP_PRINT>();
        }
        if (r == "browse") {
            rt::send(GOMAINWINDOW, "REP_PRINTBROWSE"_sym, {Value("HOST"), Value("XY")});
            return called<REP_PRINTBROWSE>();
        }
        rt::send(GOMAINWINDOW, "GRIDREP_PRINT"_sym, {Value("HOST"), Value("XY")});
        return called<GRIDREP_PRINT>();
    };
    const auto shown_windows = [] {
        const std::vector<gui::WINDOW*> open = gui::model().top_windows();
        // Hidden windows are left out of the count, as only what the user would see matters here.
        return std::count_if(open.begin(), open.end(), [](gui::WINDOW* w) { return w->visible(); });
    };
    for (const Case& c : cases) {
        shape(c.type, c.var, c.extra, c.file);
        for (const char* runner : {"printed", "browse", "grid"}) {
            SCOPED_TRACE(std::string(runner) + ": " + c.refused);
            rt::Object* r = open_runner(runner);
            // Even a refused runner must be in CALLCLASS, since the arrays checked below are read
            // from it.
            ASSERT_NE(r, nullptr);
            EXPECT_EQ(shown_windows(), 0);
            close_windows();
            // Equality demands this one line and no other. An entry from errors would carry a bar,
            // so the refusal must also have come as a shown message.
            EXPECT_EQ(told(),
                      std::string("The variable name \"") + c.refused + "\" is not allowed in " + kOrigin + "\n");
            // Not even read: no variables, no parameter entries, no tables.
            EXPECT_TRUE(rt::access(*r, "IVARARRAY"_sym).array_value().empty());
            EXPECT_TRUE(rt::access(*r, "PARAMARRAY"_sym).array_value().empty());
            EXPECT_TRUE(rt::access(*r, "OMASTTBL"_sym).array_value().empty());
        }
    }
    EXPECT_FALSE(std::filesystem::exists(dir.file("HOST.TXT")));
    EXPECT_TRUE(storedtest::nothing_ran(*paths));

    // A real definition's names: its variable and the report's date range
    // reach what they name, and the print goes out.
    auto p = open("REPPARAM");
    p->go_top();
    tablestest::edit(*p, {{"VARTYPE", Value("TBSingleLineEdit")},
                          {"VARNAME", Value("dFrom")},
                          {"FIELDSPC", Value("DATEFS")},
                          {"UEXTRA", Value("")}});
    tablestest::add(*p, {{"REPCODE", Value("HOST")},
                         {"REPCLCODE", Value("XY")},
                         {"ROW", Value(2.0)},
                         {"COLUMN", Value(2.0)},
                         {"CAPTION", Value("Upto")},
                         {"CAPWIDTH", Value(10)},
                         {"WIDTH", Value(10)},
                         {"VARTYPE", Value("TBSingleLineEdit")},
                         {"VARNAME", Value("DateUpto")},
                         {"FIELDSPC", Value("DATEFS")}});
    p->CLOSE();
    // The extra file row still holds NOTETBL from the last case. Without this call the definition
    // would be refused again before its dates were looked at.
    shape("TBSingleLineEdit", "dFrom", "", "");
    store("XY", "V", 0, "RPTPARTY, nSeen, dFrom, DateUpto");
    const Value today = rt::access(GOGLOBALCONST, "CURRENTDATE"_sym);
    // date_value is read from this below, so a global without a date has to end the test here.
    ASSERT_TRUE(today.is_date());
    for (const char* runner : {"printed", "browse", "grid"}) {
        SCOPED_TRACE(runner);
        rt::Object* r = open_runner(runner);
        ASSERT_NE(r, nullptr);
        // The same count that had to be 0 for the refused names; here the parameter window must be
        // open.
        EXPECT_EQ(shown_windows(), 1);
        EXPECT_EQ(told(), "");
        // The table holds dFrom and DateUpto in mixed case, while the runner is asked in capitals.
        // Both must have been filled with the current date without anyone typing.
        for (rt::Symbol name : {"DFROM"_sym, "DATEUPTO"_sym}) {
            const Value v = rt::access(*r, name);
            ASSERT_TRUE(v.is_date()) << name.name();
            EXPECT_EQ(v.date_value(), today.date_value()) << name.name();
        }
        // The report code is still in place after the parameters were filled, which is what a
        // variable named MREPCODE would have overwritten. It is trimmed because the stored code
        // may be padded.
        EXPECT_EQ(rt::alltrim(rt::string_or_empty(rt::access(*r, "MREPCODE"_sym))), "HOST");
        close_windows();
        // Drops whatever closing the windows brought up, so the next pass and the final comparison
        // start with nothing pending.
        told();
    }
    print();
    close_windows();
    EXPECT_EQ(told(), "The report was written to " + dir.win() + "HOST.TXT.\n");
    EXPECT_NE(storedtest::read_all(dir.file("HOST.TXT")).find("SHAH  MEDICALS"), std::string::npos);
}

}  // namespace hostile_test
