// The main window's utility commands written in code: the letter templates
// and field tables, the entry mode and the company list, the command class's
// forwarding from other threads and to operations it lacks, the outside
// programs started from their configured folders with their argument
// vectors, and the label printer's test label.
#include "app/utilcommands.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <thread>

#include "app/mainwindow.h"
#include "app/mainwindow_testkit.h"
#include "app/outside.h"
#include "core/context.h"
#include "platform/gui/headless.h"
#include "platform/gui/model.h"
#include "platform/gui/robot.h"
#include "platform/os/config.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/thread.h"
#include "util/context.h"
#include "util/testkit.h"

using rt::Value;
using gui::test::Box;
using gui::test::Match;

namespace {

// The binary mode keeps each CR LF as it is on disk, so the comparisons below see the real line
// ends. A file that can't be opened reads as an empty text rather than failing here.
std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Cuts at CR LF only and drops the pair. A last piece without one is marked, so "a\r\nb" gives "a"
// and "b<no line end>", and a comparison of that line fails instead of passing unnoticed. An empty
// text gives no lines, and a closing CR LF adds no empty line after it.
std::vector<std::string> split_lines(const std::string& text) {
    std::vector<std::string> out;
    size_t at = 0;
    while (at < text.size()) {
        const size_t end = text.find("\r\n", at);
        if (end == std::string::npos) {
            out.push_back(text.substr(at) + "<no line end>");
            break;
        }
        out.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return out;
}

// GOMAINWINDOW must already hold a MAINWINDOW, which the fixtures' base sets up: the result of the
// cast is dereferenced without a test.
MAINWINDOW& main_window() { return *dynamic_cast<MAINWINDOW*>(GOMAINWINDOW.object_value()); }

// Sends a command by its name, the way the tests reach both the commands written in code and those
// that are forwarded. The vector is this function's own and lives until the send returns, so the
// pointer inside Args stays good during the call.
Value send(const char* command, std::vector<Value> args = {}) {
    return rt::send(GOMAINWINDOW, rt::Symbol(command), rt::Args(args.data(), args.size()));
}

// Adds nothing to its base but a suite name of its own; the company folder and the robot that the
// tests use come from MainWindowAlone.
class UtilityCommands : public appkit::MainWindowAlone {};

}  // namespace

TEST_F(UtilityCommands, TheLetterTemplatesAreWrittenWhenMissingAndAnEditedOneIsKept) {
    ASSERT_TRUE(rt::is_true(send("EDITCOVLETHDR")));
    ASSERT_TRUE(company.exists("WCovHDR.DBF"));
    // The name is looked up without regard to case, because the command chooses the spelling on
    // disk and a file system may tell WCovHDR.DBF from WCOVHDR.DBF.
    const std::vector<std::string> cov = split_lines(read(os::find_case_insensitive(company.str(), "WCovHDR.DBF")));
    ASSERT_EQ(cov.size(), 21u);
    EXPECT_EQ(cov[0], "&_EXP      &MNAME &_cEXP_OFF");
    EXPECT_EQ(cov[5], "REF. :BL /&_BLNO" + std::string(10, '\t') + "DATE :&_LTDATE");
    EXPECT_EQ(cov[19], "Invoice No.   Date     Amount       Transporter's Name         LR No.     Date");

    // The bank letter's header differs only in its first line.
    const std::vector<std::string> bank = split_lines(app::letter_template("Bank", "HDR"));
    ASSERT_EQ(bank.size(), 21u);
    EXPECT_EQ(bank[0], std::string(11, ' ') + "&_EXP &MNAME &_cEXP_OFF");
    // Both ranges start at the second line, so a change to the shared part of one header must be
    // made in the other too.
    EXPECT_EQ(std::vector<std::string>(bank.begin() + 1, bank.end()), std::vector<std::string>(cov.begin() + 1, cov.end()));

    const std::vector<std::string> footer = split_lines(app::letter_template("Bank", "FTR"));
    ASSERT_EQ(footer.size(), 30u);
    EXPECT_EQ(footer[22], std::string(49, ' ') + "FOR &MNAME");
    EXPECT_EQ(footer[29], "Encl  : Invoice & L.R.  ");
    EXPECT_EQ(split_lines(app::letter_template("Cov", "DTL")).size(), 6u);

    // A template the user edited is opened as it is.
    { std::ofstream(company.file("WBANKFTR.DBF"), std::ios::binary) << "our own footer\r\n"; }
    // The braces above end the stream, so the user's text is on disk before the command looks for
    // the file. The name is written in capitals here, and the command has to recognise it all the
    // same.
    ASSERT_TRUE(rt::is_true(send("EDITBANKLETFTR")));
    EXPECT_EQ(read(company.file("WBANKFTR.DBF")), "our own footer\r\n");
    // The writing command itself replaces it.
    ASSERT_TRUE(rt::is_true(send("DEFINEBANKFTR")));
    // Compared byte for byte with the text the template function gives, so a leftover of the
    // shorter footer or a changed line end would show.
    EXPECT_EQ(read(os::find_case_insensitive(company.str(), "WBankFTR.DBF")), app::letter_template("Bank", "FTR"));
}

TEST_F(UtilityCommands, TheLetterFieldTablesAreNewEachTime) {
    const Value fields = send("PACLDTLFIELDNAME");
    ASSERT_TRUE(fields.is_array());
    ASSERT_EQ(fields.array_value().size(), 12u);
    // These arrays count from 1: get(1) is the first row, get(12) the last, and within a row
    // get(1) is the name.
    const rt::Array& first = fields.array_value().get(1).array_value();
    // Field names are filled with underscores to ten characters: LMNO takes six of them, CSPHONE1
    // two.
    EXPECT_EQ(rt::string_or_empty(first.get(1)), "LMNO______");
    EXPECT_EQ(rt::string_or_empty(first.get(2)), "N");
    EXPECT_EQ(first.get(3).number_value(), 5);
    EXPECT_EQ(rt::string_or_empty(fields.array_value().get(12).array_value().get(1)), "CSPHONE1__");
    const Value prompts = send("PACLDTLFIELDPROMPT");
    ASSERT_EQ(prompts.array_value().size(), 12u);
    for (size_t i = 1; i <= 12; ++i) {
        const rt::Array& row = prompts.array_value().get(i).array_value();
        // Each prompt is exactly 16 characters wide, blanks included: "Party Phone (O)" has 15 and
        // gets one more. The second column repeats the row's own number, so a row put in between
        // means numbering the rest again.
        EXPECT_EQ(rt::string_or_empty(row.get(1)).size(), 16u) << i;
        EXPECT_EQ(row.get(2).number_value(), static_cast<double>(i));
    }
    EXPECT_EQ(rt::string_or_empty(prompts.array_value().get(12).array_value().get(1)), "Party Phone (O) ");
    EXPECT_EQ(rt::string_or_empty(rt::access(GOMAINWINDOW, "PACLFIELDPREFIX"_sym)), "CS");
}

TEST_F(UtilityCommands, EntryModeClearsTheSupervisorAndSaysSo) {
    // Set to true first, so that the false read after the command can only come from the command.
    rt::assign(GOGLOBALCONST, "SUPERPWD"_sym, Value(true));
    // The answer is laid down before the send, because the box opens while the command is still
    // running. The check of the expectations at the end proves that the box did appear.
    robot->answer_box(Match::any().caption("Entry Mode").text("You are now in Data Entry Mode"), Box::Ok);
    EXPECT_TRUE(rt::is_true(send("SWITCHTODATAENTRYMODE")));
    EXPECT_FALSE(rt::is_true(rt::access(GOGLOBALCONST, "SUPERPWD"_sym)));
    EXPECT_TRUE(robot->all_expectations_met());
}

// The packing slips into invoices: the parameter window of its own class on
// the main window, kept as the command class; the seventh argument comes
// back as the window left it.
TEST_F(UtilityCommands, PackingSlipsIntoInvoicesOpenItsParameterWindowOnTheMainWindow) {
    // Eleven arguments, all NIL but the seventh, which is index 6 here.
    std::vector<Value> args(11);
    args[6] = Value("S/1");
    EXPECT_TRUE(rt::is_true(send("PKTOSALESINV", args)));
    // The send has returned and the window is still there, so the command opens it without waiting
    // for it to be closed.
    gui::test::Dialog params = robot->find(Match::cls("PKTOSI"));
    ASSERT_TRUE(params.is_open());
    EXPECT_EQ(params.window().owner().object_value(), GOMAINWINDOW.object_value());
    // The command class is the window itself: CALLCLASS must hold an object that descends from
    // PARAMETERDATAWINDOW.
    ASSERT_TRUE(main_window().CALLCLASS.is_object());
    EXPECT_TRUE(rt::is_instance_of(*main_window().CALLCLASS.object_value(), "PARAMETERDATAWINDOW"_sym));
    EXPECT_EQ(rt::string_or_empty(args[6]), "S/1");
    params.close();
}

TEST_F(UtilityCommands, TheCompanyListLeftAloneBringsThePanelBackUnlessTheSettingsKeepItAway) {
    // Counted before the command, so an equal count afterwards shows that no panel was opened,
    // whatever windows the fixture itself has up.
    const size_t windows = gui::model().top_windows().size();
    rt::assign(GOKNCONST, "CNFFLAG"_sym, Value(true));
    EXPECT_TRUE(rt::is_true(send("CHANGECOMPANYCANCLED")));
    EXPECT_EQ(gui::model().top_windows().size(), windows);
    EXPECT_TRUE(main_window().CALLCLASS.is_nil());
    // The second edition's accounts user gets none either.
    rt::assign(GOSYSCONST, "PACKAGE"_sym, Value("QX"));
    rt::assign(GOGLOBALCONST, "CUSERCODE"_sym, Value("ACCNT"));
    EXPECT_TRUE(rt::is_true(send("CHANGECOMPANYCANCLED")));
    EXPECT_TRUE(main_window().CALLCLASS.is_nil());
}

TEST_F(UtilityCommands, TheCommandClassIsKeptOnlyByTheWindowThreadAndAMissingOperationDoesNothing) {
    // The settings store's names reach the command class's operations.
    ASSERT_TRUE(rt::is_true(send("INITKNCOMFASTVAR")));
    ASSERT_TRUE(main_window().CALLCLASS.is_object());
    EXPECT_EQ(main_window().CALLCLASS.object_value()->rt_class().name(), "TEMPCLASS"_sym);

    // Any object would do as the marker: only its identity is compared later, to show that
    // CALLCLASS was not replaced.
    const Value marker(rt::create("MENU"_sym));
    main_window().CALLCLASS = marker;
    // An operation the command class lacks (the mailing list's bank letter
    // here): nothing is made, TRUE.
    if (!rt::find_class("TEMPCLASS"_sym)->find_method("EDITBANKLETTER"_sym)) {
        EXPECT_TRUE(rt::is_true(send("EDITBANKLETTER")));
        EXPECT_EQ(main_window().CALLCLASS.object_value(), marker.object_value());
    }
    // A job sent from a synchronisation thread leaves the window thread's
    // CALLCLASS alone.
    GOQXCONST = Value(rt::create("QXCONSTCLASS"_sym));
    std::promise<bool> done;
    rt::start_thread([&done] {
        // The answer is given in the destructor, so the promise is kept also when the send throws
        // and the block is left by unwinding. Without that the test would wait forever; with it,
        // the answer is the false that sent started with.
        struct Done {
            std::promise<bool>& p;
            bool sent = false;
            ~Done() { p.set_value(sent); }
        } d{done};
        d.sent = rt::try_send(GOMAINWINDOW, "INITQXCOMFASTVAR"_sym).has_value();
    });
    // Waits for the thread's answer, so CALLCLASS is compared only after the job has run. The
    // promise is a local taken by reference, which is another reason not to leave the test before
    // this.
    EXPECT_TRUE(done.get_future().get());
    GOQXCONST = Value();
    EXPECT_EQ(main_window().CALLCLASS.object_value(), marker.object_value());
}

// ---- outside programs ----------------------------------------------------------------------

namespace {

// A stand-in for an outside program: a script that writes its arguments,
// one a line, to a file beside it.
void stand_in(const testkit::TempDir& dir, const std::string& name, const std::string& out = "args.txt") {
    // The script writes to a .part file and then renames it, so args.txt appears under its name
    // only when complete and wait_for can't read half of it. The quoted "$@" keeps an argument
    // with blanks on one line. The stream is a temporary, closed at the end of its statement,
    // before the file is made executable.
    const std::string path = dir.file(name);
    std::ofstream(path) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" << dir.file(out) << ".part'\nmv '"
                        << dir.file(out) << ".part' '" << dir.file(out) << "'\n";
    ::chmod(path.c_str(), 0755);
}

// Looks every 10 ms, up to 500 times, so about five seconds at the least before it gives up. The
// marker it then returns equals none of the expected argument texts, so the comparison shows that
// the program did not start.
std::string wait_for(const std::string& path) {
    for (int i = 0; i < 500; ++i) {
        std::ifstream in(path);
        if (in) {
            std::ostringstream s;
            s << in.rdbuf();
            // Removed once read, so the next call waits for a new start and doesn't take the
            // arguments of the last one.
            std::filesystem::remove(path);
            return s.str();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return "<not started>";
}

// Takes off one closing backslash: "C:\DATA\" becomes "C:\DATA", and a text without one stays as
// it is. The programs are handed their folders in this form.
std::string no_backslash(std::string s) {
    if (!s.empty() && s.back() == '\\') s.pop_back();
    return s;
}

class OutsidePrograms : public appkit::MainWindowAlone {
protected:
    testkit::TempDir maker;
    void SetUp() override {
        MainWindowAlone::SetUp();
        os::set_configured_folder("Maker", no_backslash(maker.win()));
        os::set_configured_program("MisViewer", "misviewer");
        stand_in(maker, "misviewer");
    }
    void TearDown() override {
        os::set_configured_folder("Maker", "");
        os::set_configured_program("MisViewer", "");
        MainWindowAlone::TearDown();
    }
};

}  // namespace

TEST_F(OutsidePrograms, TheMisViewerGetsItsQueryAndThePathFileIsWrittenOnce) {
    ASSERT_TRUE(rt::is_true(send("MISSALES")));
    EXPECT_EQ(wait_for(maker.file("args.txt")), "KN\nSales.Qry\n");
    const std::string folder = no_backslash(company.win());
    // The company folder comes first, without its closing backslash, then four numbers, each line
    // with CR LF.
    EXPECT_EQ(read(maker.file("USyspath.txt")), folder + "\r\n7200000\r\n1\r\n900000\r\n900000\r\n");
    // A path file already there stays as it is.
    { std::ofstream(maker.file("USyspath.txt"), std::ios::binary) << "the user's own\r\n"; }
    // A principal of a company of several: in front of the query and after it.
    rt::assign(GOSYSCONST, "MULTIPCOMP"_sym, Value(true));
    // The blanks around Q7 are there to be trimmed: the viewer gets "Q7PDDTL.Qry" and "Q7", with
    // none left.
    rt::assign(GOKNCONST, "PCOMP"_sym, Value(" Q7 "));
    ASSERT_TRUE(rt::is_true(send("MISPDDTL")));
    EXPECT_EQ(wait_for(maker.file("args.txt")), "KN\nQ7PDDTL.Qry\nQ7\n");
    EXPECT_EQ(read(maker.file("USyspath.txt")), "the user's own\r\n");
    // The shell's kind of answer: above 32 when it started.
    EXPECT_GT(send("LINKMIS", {Value("X.Qry")}).number_value(), 32);
    // The principal set above is still in force, so X.Qry gets the same prefix and the same third
    // argument.
    EXPECT_EQ(wait_for(maker.file("args.txt")), "KN\nQ7X.Qry\nQ7\n");
}

TEST_F(OutsidePrograms, TheSecondEditionWritesItsQueryFilesOnceAndPrintsForTheYear) {
    ASSERT_TRUE(rt::is_true(send("CMISPURCHASE")));
    EXPECT_EQ(wait_for(maker.file("args.txt")), "QX\nPurch.Qry\n");
    ASSERT_TRUE(company.exists("Purch.Qry"));
    const std::vector<std::string> q = split_lines(read(company.file("Purch.Qry")));
    // The query is three lines, each with its CR LF. The blank that ends the second and third
    // belongs to the text and is compared too.
    ASSERT_EQ(q.size(), 3u);
    EXPECT_EQ(q[1], "Inner join product as PD on ST.PDCD=PD.PDCODE ");
    EXPECT_EQ(q[2], "where (ST.stsr like 'P' or ST.stsr like 'K') ");
    EXPECT_TRUE(std::filesystem::exists(maker.file("CSyspath.txt")));
    // The user's own query survives the next call.
    { std::ofstream(company.file("Purch.Qry"), std::ios::binary) << "select 1\r\n"; }
    ASSERT_TRUE(rt::is_true(send("CMISPURCHASE")));
    EXPECT_EQ(wait_for(maker.file("args.txt")), "QX\nPurch.Qry\n");
    EXPECT_EQ(read(company.file("Purch.Qry")), "select 1\r\n");
    // Without a query nothing is written and the viewer is told "S".
    EXPECT_GT(send("CLINKMIS").number_value(), 32);
    EXPECT_EQ(wait_for(maker.file("args.txt")), "QX\nS\n");
    // The call without a query must not fall back on writing the sales query.
    EXPECT_FALSE(company.exists("Sales.Qry"));

    // The financial year is set here because the print command hands its two ends to the viewer,
    // as eight digits each: 1 April 2026 arrives as 20260401.
    rt::assign(GOGLOBALCONST, "STARTFY"_sym, Value::date(rt::ymd_to_day(2026, 4, 1)));
    rt::assign(GOGLOBALCONST, "ENDFY"_sym, Value::date(rt::ymd_to_day(2027, 3, 31)));
    EXPECT_GT(send("CONEMISUTLPRINT", {Value("SALES REP")}).number_value(), 32);
    // Ten arguments. "SALES REP" stays on one line, which shows that it was passed as a single
    // argument and not split at its blank.
    EXPECT_EQ(wait_for(maker.file("args.txt")),
              "QX\nSALES REP\n1\n" + no_backslash(company.win()) + "\nN\nN\nB\n20260401\n20270331\n1\n");
    // Not a text: "Invalid Argument" and nothing started.
    robot->answer_box(Match::any().text("Invalid Argument"), Box::Ok);
    // On a refused argument the command answers the main window itself, not a number, so a caller
    // can't compare it with 32 as it does after a start.
    EXPECT_EQ(send("CONEMISUTLPRINT", {Value(12)}).object_value(), &main_window());
    EXPECT_TRUE(robot->all_expectations_met());
}

TEST_F(OutsidePrograms, AMissingProgramIsNamedAndNothingElseHappens) {
    robot->answer_box(Match::any().text("Program not found: " + maker.win() + "MrwlChat.exe"), Box::Ok);
    // Nothing by that name is in the folder yet. The answer 2 lies below the 32 that marks a
    // start, and the message names the full path that was tried.
    EXPECT_EQ(send("CHATROOM").number_value(), 2);
    EXPECT_TRUE(robot->all_expectations_met());
    stand_in(maker, "MrwlChat.exe");
    EXPECT_GT(send("CHATROOM").number_value(), 32);
    EXPECT_EQ(wait_for(maker.file("args.txt")), "MRWL\n");
    // The online service's program with a name and no principal.
    stand_in(maker, "Ombrel.exe");
    EXPECT_GT(send("LINKOMBREL").number_value(), 32);
    EXPECT_EQ(wait_for(maker.file("args.txt")), "KN\nS\n");
}

TEST_F(OutsidePrograms, TheVatFormsComponentGetsItsDateTexts) {
    // A real date is filled from the left to 16 characters, six blanks and then ten for
    // yyyy/mm/dd. NIL gives the ten-character mask alone, without the six blanks.
    EXPECT_EQ(app::CONVERTINTOMRWLDATE(Value::date(rt::ymd_to_day(2026, 4, 1))), "      2026/04/01");
    EXPECT_EQ(app::CONVERTINTOMRWLDATE(Value()), "    /  /  ");
    // An empty principal is left out and not passed as an empty argument, so the viewer sees two
    // arguments and not three.
    EXPECT_EQ(app::mis_arguments("QX", "Sales.Qry", ""), (std::vector<std::string>{"QX", "Sales.Qry"}));
}

TEST_F(OutsidePrograms, TheTestLabelGoesToTheDefaultPrintersPortAndCompletedOnlyThen) {
    // The cast holds only because these tests run on the headless backend, which keeps what is
    // printed raw instead of sending it to a device.
    auto& backend = static_cast<gui::HeadlessBackend&>(gui::model().backend());
    gui::PrinterSettings zebra;
    zebra.device = "Zebra";
    zebra.port = "LPT1:";
    backend.printer_list = {zebra};
    robot->answer_box(Match::any().caption("Test Bar").text("Completed"), Box::Ok);
    EXPECT_TRUE(rt::is_true(send("CREATEBARFMT")));
    EXPECT_TRUE(robot->all_expectations_met());
    ASSERT_EQ(backend.raw_printed.size(), 1u);
    EXPECT_EQ(backend.raw_printed[0].to.name, "");  // "PRN": the default queue
    EXPECT_EQ(backend.raw_printed[0].bytes, app::bar_test_label());
    // The literal is split after \x02 because a hex escape takes all the hex digits that follow,
    // and the 00210 would be drawn into it. One control character, five digits and CR LF make the
    // eight characters compared.
    EXPECT_EQ(backend.raw_printed[0].bytes.substr(0, 8), "\x02" "00210\r\n");
    EXPECT_EQ(split_lines(read(os::find_case_insensitive(company.str(), "BarTest.dbf"))).size(), 19u);

    // A printer that takes nothing: its message, and no "Completed".
    backend.raw_failure = "The printer is off.";
    robot->answer_box(Match::any().text("The printer is off."), Box::Ok);
    // The command answers TRUE although the printing failed; only the box tells the two cases
    // apart.
    EXPECT_TRUE(rt::is_true(send("CREATEBARFMT")));
    EXPECT_TRUE(robot->all_expectations_met());
    // Still the one entry of the first run: the refused label was not recorded.
    EXPECT_EQ(backend.raw_printed.size(), 1u);
}

// The VAT-forms and analysis components are Windows components: without
// them the commands say which is missing; a component put in their place
// gets what the commands hand over.
namespace utilcommands_test {

// Stands in for both components. It keeps the calls in one static list shared by all its objects,
// which lives as long as the program, so a test clears it before it counts on what is in it.
class ComponentStandIn : public rt::Object {
    RT_CLASS(ComponentStandIn)
public:
    static std::vector<std::string>& calls() {
        static std::vector<std::string> v;
        return v;
    }
    // Joins the arguments' texts with bars, so one string shows their number, order and form. An
    // empty first argument shows as a leading bar.
    Value take(rt::Args a) {
        std::string s;
        for (size_t i = 0; i < a.size(); ++i) s += (i ? "|" : "") + rt::string_or_text(a[i]);
        calls().push_back(s);
        return Value(true);
    }
};

// Both method names lead to the same function, so the list doesn't say which was called; the order
// of the sends does. The class is registered on the first call, once.
const rt::Class& ComponentStandIn::static_class() {
    static const rt::Class& c = rt::ClassDef<ComponentStandIn>("COMPONENTSTANDIN", rt::Object::static_class())
                                    .creatable()
                                    .method("SHOWVATFORM", &ComponentStandIn::take)
                                    .method("SHOWANALYSISREPORT", &ComponentStandIn::take)
                                    .build();
    return c;
}

}  // namespace utilcommands_test

TEST_F(OutsidePrograms, TheWindowsComponentsAreNamedWhenMissingAndGivenTheirValuesWhenThere) {
    using utilcommands_test::ComponentStandIn;
    // Both globals are made NIL first, so the commands take the path for a missing component. They
    // still come back in the ordinary way, one with TRUE, the other with the main window.
    rt::assign(GOGLOBALCONST, "ODIRIVOZI"_sym, Value());
    rt::assign(GOGLOBALCONST, "OANALYSIS"_sym, Value());
    robot->answer_box(Match::any().text("The VAT-forms component (DirIvozi.VatForm) is not installed in this program: "
                                        "no VAT form was shown."),
                      Box::Ok);
    EXPECT_TRUE(rt::is_true(send("SHOWDATAONNET", {Value(" 16 "), Value(1), Value(2), Value(3),
                                                   Value::date(rt::ymd_to_day(2014, 4, 5)), Value::empty_date()})));
    robot->answer_box(Match::any().text("The analysis component (Analysis.ShowReport) is not installed in this "
                                        "program: the report was not shown."),
                      Box::Ok);
    EXPECT_EQ(send("ONEMISUTLPRINT", {Value("XSALES")}).object_value(), &main_window());
    EXPECT_TRUE(robot->all_expectations_met());

    // Called for its effect: the class has to be registered before it can be created by its name.
    ComponentStandIn::static_class();
    const Value component(rt::create("COMPONENTSTANDIN"_sym));
    rt::assign(GOGLOBALCONST, "ODIRIVOZI"_sym, component);
    rt::assign(GOGLOBALCONST, "OANALYSIS"_sym, component);
    rt::assign(GOGLOBALCONST, "STARTFY"_sym, Value::date(rt::ymd_to_day(2014, 4, 1)));
    rt::assign(GOGLOBALCONST, "ENDFY"_sym, Value::date(rt::ymd_to_day(2015, 3, 31)));
    ComponentStandIn::calls().clear();
    // The form code without its blanks; the next three as given.
    send("SHOWDATAONNET", {Value(" 16 "), Value("x2"), Value("x3"), Value("x4"),
                           Value::date(rt::ymd_to_day(2014, 4, 5)), Value::empty_date()});
    send("ONEMISUTLPRINT", {Value("XSALES")});
    const std::string folder = no_backslash(company.win());
    // The leading bar in both lines means that the first value handed over has an empty text. An
    // empty date arrives as the same mask as NIL, "XSALES" arrives without its X, and the closing
    // .F. is a logical false written as text.
    EXPECT_EQ(ComponentStandIn::calls(),
              (std::vector<std::string>{"|16|x2|x3|x4|      2014/04/05|    /  /  |" + folder +
                                            "|      2014/04/01|      2015/03/31|.F.",
                                        "|SALES|" + folder + "|.F."}));
}
