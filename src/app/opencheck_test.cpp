// The steps of the company-open checks that work on the company's tables,
// the release notes written at every open, the information windows and the
// list of principals at the program's version.
#include "app/opencheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "admin/closing/yearclosing.h"
#include "admin/company.h"
#include "app/hosysconst.h"
#include "app/infowin.h"
#include "app/mainwindow.h"
#include "app/principals.h"
#include "app/splash.h"
#include "app/start.h"
#include "app/whatsnew.h"
#include "core/context.h"
#include "core/dbfserver.h"
#include "core/undolog.h"
#include "core/testkit.h"
#include "platform/gui/robot.h"
#include "platform/os/files.h"
#include "platform/os/pathjoin.h"
#include "platform/os/paths.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "settings/edconst.h"
#include "ui/boxes.h"
#include "util/context.h"
#include "util/testkit.h"

using gui::test::Dialog;
using gui::test::Match;
using gui::test::Robot;
using rt::Value;

namespace {

namespace fs = std::filesystem;

// Each test runs with two temporary folders: program, which SetUp makes the current directory, and
// company, which the runtime settings name as the default directory for the tables. The edition's
// constants live in program-wide globals that SetUp fills and TearDown empties, so a test may
// overwrite them freely. Members are destroyed in reverse order of declaration, so the settings
// scope outlives the folders, the robot and the boxes.
class OpenChecks : public ::testing::Test {
protected:
    rt::SettingsScope settings_scope;
    testkit::TempDir company, program;
    std::unique_ptr<Robot> robot;
    std::unique_ptr<ui::WindowBoxes> boxes;
    // Read while the fixture is constructed, before SetUp changes the directory; taken any later
    // it would name the temporary program folder instead.
    std::string home = fs::current_path().string();

    // A failed directory change ends SetUp here, and the test body is then skipped, so no test
    // writes its files into the folder the tests were started from.
    void SetUp() override {
        ASSERT_TRUE(os::change_dir(program.str()).ok());  // the program folder
        rt::register_library();
        app::register_start();
        robot = std::make_unique<Robot>();
        boxes = std::make_unique<ui::WindowBoxes>();
        rt::settings().default_dir = company.win();
        GOSYSCONST = Value(rt::create("SYSCONSTCLASS"_sym, {Value("KN")}));
        GOKNCONST = Value(rt::create("KNCONSTCLASS"_sym));
        GOQXCONST = Value(rt::create("QXCONSTCLASS"_sym));
        GOGLOBALCONST = Value(rt::create("GLOBALCONSTCLASS"_sym));
        // A fixed day, 15 July 2014, keeps the results independent of the day on which the tests
        // run.
        rt::assign(GOGLOBALCONST, "CURRENTDATE"_sym, Value::date(rt::ymd_to_day(2014, 7, 15)));
    }
    // The current directory goes back first, because the temporary folders are removed after this,
    // when the members are destroyed. The globals let go of their objects while the boxes and the
    // robot still exist. GOMAINWINDOW is not in this list, so a test that sets it has to empty it
    // itself.
    void TearDown() override {
        (void)os::change_dir(home);
        for (Value* g : {&GOSYSCONST, &GOKNCONST, &GOQXCONST, &GOGLOBALCONST, &GOGLOBALTABLE}) *g = Value();
        boxes.reset();
        robot.reset();
    }
    // Opens a table by its class name. In the fresh company folder this also makes the file, which
    // is why tests call it and close the result at once when they need an empty table to be there.
    // The order is the fifth argument and is passed as an empty value when none is given.
    static Value table(const char* cls, const char* order = nullptr) {
        return Value(rt::create(rt::Symbol(cls), {Value(), Value(), Value(), Value(), order ? Value(order) : Value(),
                                                  Value(), Value(), Value(2)}));
    }
    // Appends one row and fills the named fields, then commits and unlocks it so that the routine
    // under test can read and lock it. The function returns void because ASSERT_TRUE needs that; a
    // failed append leaves this helper but does not stop the test that called it.
    static void add(const Value& t, std::initializer_list<std::pair<const char*, Value>> fields) {
        ASSERT_TRUE(rt::is_true(rt::send(t, "APPEND"_sym)));
        for (auto& f : fields) rt::send(t, "FIELDPUT"_sym, {Value(f.first), f.second});
        rt::send(t, "COMMITANDUNLOCK"_sym);
    }
    // Reads one field of all rows from top to end as trimmed text, so a logical comes back as
    // ".T." or ".F." and a number as its digits. It moves the table's position and leaves it at
    // the end.
    static std::vector<std::string> column(const Value& t, const char* field) {
        std::vector<std::string> out;
        rt::send(t, "GOTOP"_sym);
        while (!rt::is_true(rt::send(t, "EOF"_sym))) {
            out.push_back(rt::alltrim(rt::send(t, "FIELDGET"_sym, {Value(field)}).to_text()));
            rt::send(t, "SKIP"_sym, {Value(1)});
        }
        return out;
    }
};

TEST_F(OpenChecks, TheBuiltInLocalitiesGoOnlyIntoAnEmptyTable) {
    // A table that holds a locality already is left as it is.
    Value t = table("LOCALITY");
    add(t, {{"LOCNAME", Value("MY TOWN")}});
    rt::send(t, "CLOSE"_sym);
    // Finding the table already filled counts as success: the routine returns true and adds
    // nothing.
    ASSERT_TRUE(app::ADDLOCALITYINMASTER());
    t = table("LOCALITY");
    EXPECT_EQ(column(t, "LOCNAME"), std::vector<std::string>{"MY TOWN"});
    rt::send(t, "CLOSE"_sym);
    // An empty one gets the built-in names, the repeated one once.
    for (const char* f : {"LOCALITY.DBF", "LOCALITY.CDX"}) fs::remove(os::find_case_insensitive(company.str(), f));
    // Opened and closed again so that the routine meets an existing table with no rows, after the
    // old data and index files were removed.
    t = table("LOCALITY");
    rt::send(t, "CLOSE"_sym);
    ASSERT_TRUE(app::ADDLOCALITYINMASTER());
    t = table("LOCALITY");
    std::vector<std::string> names = column(t, "LOCNAME");
    // The list has 76 entries and one of them is a repeat, so 76 - 1 = 75 rows are stored. Whoever
    // adds a locality has to raise both numbers, or just the second if the name is there already.
    EXPECT_EQ(names.size(), 75u);
    EXPECT_EQ(app::built_in_localities().size(), 76u);
    for (const std::string& n : names) EXPECT_EQ(n, rt::upper(n));
    rt::send(t, "CLOSE"_sym);
}

TEST_F(OpenChecks, BillLinksOfTheSecondEditionsSeriesGetTheirThreeLetterSeries) {
    // Seven two-letter series, each closed by a backslash; the doubled backslashes are C++ escapes
    // for single ones. The rows below use rS and rM from this list, and X, which is not in it.
    rt::assign(GOGLOBALCONST, "TRANSERIES"_sym, Value("rS\\rR\\rP\\rT\\rI\\ro\\rM\\"));
    Value t = table("LINK");
    // The third letter is taken from the start of LINKEDGLVN: rS with B0012 becomes rSB.
    add(t, {{"LINKEDGLSR", Value("rS")}, {"LINKEDGLVN", Value("B0012")}});
    // A number that starts with a digit has no letter to give, so the series gets an A: rS with
    // 0013 becomes rSA.
    add(t, {{"LINKEDGLSR", Value("rS")}, {"LINKEDGLVN", Value("0013")}});
    // A series that already has three letters stays as it is, so running the update again does not
    // lengthen it.
    add(t, {{"LINKEDGLSR", Value("rSA")}, {"LINKEDGLVN", Value("0014")}});
    add(t, {{"LINKEDGLSR", Value("rM")}, {"LINKEDGLVN", Value("C77")}});
    // X is not among the listed series and is kept, although D1 does begin with a letter.
    add(t, {{"LINKEDGLSR", Value("X")}, {"LINKEDGLVN", Value("D1")}});
    ASSERT_TRUE(app::UPDATELINKSR(t));
    EXPECT_EQ(column(t, "LINKEDGLSR"), (std::vector<std::string>{"rSB", "rSA", "rSA", "rMC", "X"}));
    rt::send(t, "CLOSE"_sym);
}

TEST_F(OpenChecks, TaxTypesWithTaxIncludedAreSwitchedToTaxBeforeDiscount) {
    Value t = table("TAXTYPE");
    // Both rows start with TXBEFOREDS false and differ in TXVATINCL alone, so the different
    // results can come from nothing but that flag.
    add(t, {{"TXVATINCL", Value(true)}, {"TXBEFOREDS", Value(false)}});
    add(t, {{"TXVATINCL", Value(false)}, {"TXBEFOREDS", Value(false)}});
    rt::send(t, "CLOSE"_sym);
    ASSERT_TRUE(app::UPDATETAXBEFOREDISCOUNT());
    t = table("TAXTYPE");
    EXPECT_EQ(column(t, "TXBEFOREDS"), (std::vector<std::string>{".T.", ".F."}));
    rt::send(t, "CLOSE"_sym);
}

TEST_F(OpenChecks, ReleaseNotesReplaceTheFileWithTheEditionsNotes) {
    // The file starts out filled with 200000 x characters. Writing over its beginning without
    // truncating it would leave some of them behind whenever the notes are shorter, and the search
    // for "xxxx" would find them.
    const std::string file = program.file("WhatsNew.txt");
    { std::ofstream(file) << std::string(200000, 'x'); }
    struct Edition {
        bool (*write)();
        size_t lines;
        const char* first;
    };
    // The second round starts from the file the first one wrote. Its exact count of 380 lines
    // therefore also shows that nothing of the earlier 824 lines is left.
    for (const Edition& e : {Edition{app::CREATEWHATSNEW, 824, "Kestrune 14.1.02 Dated 24.03.2015 "},
                             Edition{app::CCREATEWHATSNEW, 380, "Brask 14.1 Dated 02.03.2014 "}}) {
        ASSERT_TRUE(e.write());
        std::string text = testkit::read_file(file);
        ASSERT_EQ(text.find("xxxx"), std::string::npos);
        EXPECT_EQ(text.substr(0, text.find("\r\n")), e.first);
        size_t lines = 0;
        // Counts CR LF pairs, stepping over both characters after each hit, so empty lines are
        // counted too.
        for (size_t p = 0; (p = text.find("\r\n", p)) != std::string::npos; p += 2) ++lines;
        EXPECT_EQ(lines, e.lines);
        EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1);  // no bare line feeds
        // The last eight characters are four CR LF pairs: the end of the last line with text and
        // three empty lines. The next check looks at the two characters before them, so a fifth
        // pair fails as well.
        EXPECT_EQ(text.substr(text.size() - 8), "\r\n\r\n\r\n\r\n");
        EXPECT_NE(text.substr(text.size() - 10, 2), "\r\n");
    }
    // The first edition's run after its 12.1 block holds four one-blank lines.
    std::vector<std::string> k = app::kestrune_notes();
    EXPECT_EQ(std::count(k.begin(), k.end(), " "), 4);
    // Empty lines and lines of one blank are counted apart, so trimming the blank ones would break
    // both counts: 4 would fall to 0 and 203 would rise to 207.
    EXPECT_EQ(std::count(k.begin(), k.end(), ""), 203);
    // Block 13 runs straight into block 14.
    auto h14 = std::find(k.begin(), k.end(), "Kestrune 13.1.11 Dated 28.11.2013");
    ASSERT_NE(h14, k.end());
    // The line just before the heading has text, which means no empty line parts the two blocks.
    // The assertion above must come first, since stepping back from end() would look at the last
    // line of the list instead.
    EXPECT_FALSE((h14 - 1)->empty());
    std::vector<std::string> b = app::brask_notes();
    // This heading stands twice in the notes and both copies are expected, so removing the repeat
    // as a tidy-up would fail here.
    EXPECT_EQ(std::count(b.begin(), b.end(), "Brask Version 13.1.3 Dated 20.01.14"), 2);
    EXPECT_EQ(std::count(b.begin(), b.end(), ""), 124);
}

TEST_F(OpenChecks, TheDealerWindowWritesItsTableAndShowsIt) {
    // A line is either empty or exactly 128 characters wide, which keeps the drawn table's right
    // edge straight; a changed cell has to be padded to the same width.
    for (const std::string& l : app::dealer_lines()) {
        if (!l.empty()) {
            EXPECT_EQ(l.size(), 128u) << l;
        }
    }
    testkit::TempDir opener;
    // The answer is registered before SHOW because the window is modal: SHOW does not come back
    // until the handler has clicked PBOK.
    robot->on_modal(Match::cls("DEALERNETWORK").caption("Dealer NetWork"), [](Dialog& d) {
        EXPECT_NE(d.text("MTEXT").find("Our Distribution NetWork"), std::string::npos);
        d.click("PBOK");
    });
    // The second argument names the opener's folder. With no Dealer.TXT in the program folder the
    // text is written there, as the two file checks below confirm.
    Value w(rt::create("DEALERNETWORK"_sym, {Value(), Value(opener.win())}));
    rt::send(w, "SHOW"_sym);
    EXPECT_TRUE(robot->all_expectations_met());
    EXPECT_TRUE(opener.exists("Dealer.TXT"));
    EXPECT_FALSE(program.exists("Dealer.TXT"));
    // A copy in the program folder is written over and shown from there.
    { std::ofstream(program.file("SupPol.TXT")) << "changed by the user"; }
    robot->on_modal(Match::cls("SUPPORTPOLICY"), [](Dialog& d) {
        EXPECT_EQ(d.text("MTEXT").find("changed by the user"), std::string::npos);
        d.click("PBOK");
    });
    w = Value(rt::create("SUPPORTPOLICY"_sym, {Value(), Value(opener.win())}));
    rt::send(w, "SHOW"_sym);
    EXPECT_TRUE(robot->all_expectations_met());
    // The existing copy decides the place: the program folder's file now has the new text, and no
    // second file appears in the opener's folder.
    EXPECT_NE(testkit::read_file(program.file("SupPol.TXT")).find("SUPPORT POLICY"), std::string::npos);
    EXPECT_FALSE(opener.exists("SupPol.TXT"));
}

TEST_F(OpenChecks, ThePrincipalListHoldsOnlyPrincipalsAtTheProgramsVersion) {
    // With MULTIPCOMP not set the list has one entry although no PCOMPANY table has been made yet.
    EXPECT_EQ(app::GETPCOMPANYARRAY().size(), 1u);  // one principal without the setting
    rt::assign(GOSYSCONST, "MULTIPCOMP"_sym, Value(true));
    Value app_id(rt::create("APPLICATIONID"_sym));
    // The version is matched to VERID with each of its parts padded to three digits: 15.1.6
    // becomes 015, 001, 006, that is "015001006".
    rt::assign(app_id, "CVERSION"_sym, Value("KN 15.1.6"));
    rt::assign(GOGLOBALCONST, "APPID"_sym, app_id);
    Value p = table("PCOMPANY");
    add(p, {{"PCCODE", Value("1")}, {"PCNAME", Value("NO PRINCIPLE")}});
    add(p, {{"PCCODE", Value("2")}, {"PCNAME", Value("SECOND")}, {"PCALIAS", Value("SEC")}});
    add(p, {{"PCCODE", Value("3")}, {"PCNAME", Value("THIRD")}});
    rt::send(p, "CLOSE"_sym);
    EXPECT_TRUE(app::GETPCOMPANYARRAY().empty());  // no version table
    Value v = table("VERINFO");
    add(v, {{"VERID", Value("015001006")}, {"VERPCCODE", Value("1")}, {"VERWINFLAG", Value(true)}});
    add(v, {{"VERID", Value("015001006")}, {"VERPCCODE", Value("2")}, {"VERWINFLAG", Value(true)}});
    // Principal 3 has a row at the right version, but VERWINFLAG is false, so this row does not
    // qualify it.
    add(v, {{"VERID", Value("015001006")}, {"VERPCCODE", Value("3")}, {"VERWINFLAG", Value(false)}});
    // Here the flag is true but the version is 14.1.2, not 15.1.6. Flag and version must hold in
    // the same row, so principal 3 stays out.
    add(v, {{"VERID", Value("014001002")}, {"VERPCCODE", Value("3")}, {"VERWINFLAG", Value(true)}});
    rt::send(v, "CLOSE"_sym);
    rt::Array list = app::GETPCOMPANYARRAY();
    ASSERT_EQ(list.size(), 2u);
    // Runtime arrays count from 1. In an entry, element 1 is the code and element 2 the alias,
    // which keeps its padding: "SEC" comes back as five characters.
    EXPECT_EQ(rt::string_or_empty(list.get(1).array_value().get(1)), "1");
    EXPECT_EQ(rt::string_or_empty(list.get(2).array_value().get(1)), "2");
    EXPECT_EQ(rt::string_or_empty(list.get(2).array_value().get(2)), "SEC  ");
    EXPECT_FALSE(app::CHKVERUPD(Value("3")));
}

}  // namespace

namespace {

TEST_F(OpenChecks, TheSplashShowsTheApplicationAndClosesOnOkOrAfterThreeSeconds) {
    Value app_id(rt::create("APPLICATIONID"_sym));
    rt::assign(app_id, "CAPPNAME"_sym, Value("  KESTRUNE "));
    rt::assign(app_id, "CVERINFO"_sym, Value("#Release 15.1.6# Jan 2016"));
    rt::Ref<MAINSPLASH> splash = rt::ref_cast<MAINSPLASH>(rt::create("MAINSPLASH"_sym));
    // The second argument is the timed flag. It is false here, so this window is closed by the
    // click on OK.
    rt::send(*splash, "SHOW"_sym, {Value(1), Value(false), app_id});
    Dialog d = robot->driver(*splash);
    // The caption keeps the blanks around the application's name, while the version line trims the
    // name before the version text is joined to it.
    EXPECT_EQ(rt::string_or_empty(rt::access(*splash, "CAPTION"_sym)), "  KESTRUNE ");
    EXPECT_EQ(d.text("VERSION"), "KESTRUNE #Release 15.1.6# Jan 2016");
    d.click("OK");
    EXPECT_FALSE(splash->alive());
    // Timed: gone three seconds later without the user.
    splash = rt::ref_cast<MAINSPLASH>(rt::create("MAINSPLASH"_sym));
    rt::send(*splash, "SHOW"_sym, {Value(1), Value(true), app_id});
    EXPECT_TRUE(splash->alive());
    // The robot's clock is moved on instead of waiting, so the test takes no real time. 3.5
    // seconds passes the three-second limit with room to spare, and the pending timer event is
    // then handled by run_until_idle.
    robot->backend().advance(3.5);
    robot->run_until_idle();
    EXPECT_FALSE(splash->alive());
}

}  // namespace

namespace {

TEST_F(OpenChecks, TheHeadOfficeParametersAreStoredOnOkAndCheckedAgainstTheAccounts) {
    // ROUND_AC starts with a code that exists in the ACCOUNT table filled below, and the other
    // accounts start empty, so the one refusal in this test comes from the code typed into
    // MOTH_AC.
    rt::assign(GOSYSCONST, "ROUND_AC"_sym, Value("0000001"));
    rt::assign(GOSYSCONST, "GENRETCOMSRNO"_sym, Value(true));
    for (rt::Symbol s : {"OTH_AC"_sym, "FREIGHT_AC"_sym, "OCT_AC"_sym}) rt::assign(GOSYSCONST, s, Value(""));
    for (rt::Symbol s : {"REBATEAC"_sym, "INTRAC"_sym}) rt::assign(GOGLOBALCONST, s, Value(""));
    Value accounts = table("ACCOUNT");
    add(accounts, {{"ACISNO", Value("0000001")}, {"ACNAME", Value("ROUND OFF")}});
    add(accounts, {{"ACISNO", Value("0000002")}, {"ACNAME", Value("INTEREST RECEIVED")}});
    rt::send(accounts, "CLOSE"_sym);
    rt::send(table("COMPANY"), "CLOSE"_sym);  // the program folder's company list

    rt::Ref<HOSYSCONSTWINDOW> w = rt::ref_cast<HOSYSCONSTWINDOW>(rt::create("HOSYSCONSTWINDOW"_sym));
    rt::send(*w, "SHOW"_sym);
    Dialog d = robot->driver(*w);
    EXPECT_EQ(rt::string_or_empty(rt::access(*w, "CAPTION"_sym)), "System Parameters");
    EXPECT_EQ(d.text("MROUND_AC"), "0000001");
    EXPECT_TRUE(rt::is_true(d.peek("GENRETCOMSRNO")));
    // An unknown account is refused and the pair emptied.
    robot->on_modal(Match::cls("TBERRORBOX").text("Account Code Doesn't Exist"), [](Dialog& b) { b.click("PBYES"); });
    d.type("MOTH_AC", "9999999");
    // Moving the focus away is what starts the check of MOTH_AC; typing alone does not bring up
    // the error box.
    d.focus("MFREIGHT_AC");
    EXPECT_TRUE(robot->all_expectations_met());
    EXPECT_EQ(d.text("MOTH_AC"), "");
    // A known one is typed; OK stores the edits and the switches.
    d.type("MINTRAC", "0000002");
    // The switch was set to true before the window opened, so one click turns it off, and OK has
    // to store that false.
    d.click("GENRETCOMSRNO");
    d.click("SYSTEMPARAMOK");
    // The window writes to two objects: the interest account goes to GOGLOBALCONST, while the
    // rounding account and the switch go to GOSYSCONST. ROUND_AC was not edited and must come
    // through unchanged.
    EXPECT_EQ(rt::string_or_empty(rt::access(GOGLOBALCONST, "INTRAC"_sym)), "0000002");
    EXPECT_EQ(rt::string_or_empty(rt::access(GOSYSCONST, "ROUND_AC"_sym)), "0000001");
    EXPECT_FALSE(rt::is_true(rt::access(GOSYSCONST, "GENRETCOMSRNO"_sym)));
    EXPECT_FALSE(w->alive());
}

}  // namespace

namespace {

TEST_F(OpenChecks, AWiderBatchNumberInTheTableRaisesTheSettings) {
    SAVEKNCONST();  // a company with its constants: no system parameters dialog
    // Set before the BATCH table is made, because the new table takes its column width from this
    // setting. The settings then drop to 10, which leaves a 12-wide table under narrower settings;
    // the check must lift both to 12.
    rt::assign(GOGLOBALCONST, "BHNOWIDTH"_sym, Value(12));
    Value t = table("BATCH");
    rt::send(t, "CLOSE"_sym);
    for (const Value* g : {&GOGLOBALCONST, &GOSYSCONST}) rt::assign(*g, "BHNOWIDTH"_sym, Value(10));
    ASSERT_TRUE(app::CHECKBHWIDTH());
    EXPECT_EQ(rt::access(GOSYSCONST, "BHNOWIDTH"_sym).number_value(), 12);
    EXPECT_EQ(rt::access(GOGLOBALCONST, "BHNOWIDTH"_sym).number_value(), 12);
    // A narrower one leaves the settings alone.
    for (const Value* g : {&GOGLOBALCONST, &GOSYSCONST}) rt::assign(*g, "BHNOWIDTH"_sym, Value(14));
    ASSERT_TRUE(app::CHECKBHWIDTH());
    // The settings follow the larger of the two widths: against 14 the table's 12 changes nothing,
    // so a setting is never lowered here.
    EXPECT_EQ(rt::access(GOSYSCONST, "BHNOWIDTH"_sym).number_value(), 14);
    EXPECT_EQ(rt::access(GOGLOBALCONST, "BHNOWIDTH"_sym).number_value(), 14);
}

}  // namespace

namespace {

TEST_F(OpenChecks, AnEmptySalesHistoryIsAnnouncedWhenLastYearsHistoryIsKept) {
    const std::string constants = rt::alltrim(rt::string_or_empty(rt::access(GOKNCONST, "CONSTDBF"_sym)));
    { std::ofstream(company.file(constants)) << ""; }
    rt::assign(GOKNCONST, "HISTORY"_sym, Value(true));
    rt::assign(GOKNCONST, "VRQSALETRANSFER"_sym, Value(true));
    // Makes the history table with no rows, the state the information is about.
    Value h = table("HISTORY");
    rt::send(h, "CLOSE"_sym);
    // Kept off: no word.
    rt::assign(GOSYSCONST, "LYHISTORY"_sym, Value(false));
    EXPECT_TRUE(app::check_kn_data(Value()));
    EXPECT_TRUE(robot->all_expectations_met());
    // On: the information, at every open while the history is empty.
    rt::assign(GOSYSCONST, "LYHISTORY"_sym, Value(true));
    // Registered just before the second open, so the first one, with LYHISTORY off, ran without an
    // answer for this box.
    robot->on_modal(Match::cls("TBINFOBOX").caption("Information").text("For number of days"),
                    [](Dialog& b) { b.click("PBYES"); });
    EXPECT_TRUE(app::check_kn_data(Value()));
    // The message part of an EXPECT runs when the check fails and not otherwise, so front() is not
    // called on an empty list of unmet expectations.
    EXPECT_TRUE(robot->all_expectations_met()) << robot->unmet().front();
    // "For number of days" has 18 characters and CR LF makes 20, so this also fixes the line break
    // after the first line.
    EXPECT_EQ(app::history_message().substr(0, 20), "For number of days\r\n");
}

}  // namespace

namespace {

TEST_F(OpenChecks, CounterSaleLinesGetTheirDateAsNumber) {
    Value t = table("C_STOCK");
    const Value day = Value::date(rt::ymd_to_day(2014, 9, 5));
    // A C row with a number of five digits gets its date as yymmdd: 5 September 2014 becomes
    // 140905. The Q row below is treated the same way.
    add(t, {{"STSR", Value("C")}, {"STSEQNO", Value(12345)}, {"STDATE", day}});
    add(t, {{"STSR", Value("Q")}, {"STSEQNO", Value(7)}, {"STDATE", day}});
    // This number already has six digits and is taken as converted, so 123456 stays and a second
    // run does no harm.
    add(t, {{"STSR", Value("C")}, {"STSEQNO", Value(123456)}, {"STDATE", day}});
    // Series S is neither C nor Q, so its number 9 is kept even though it is short.
    add(t, {{"STSR", Value("S")}, {"STSEQNO", Value(9)}, {"STDATE", day}});
    rt::send(t, "CLOSE"_sym);
    ASSERT_TRUE(app::UPDATECOUNTERDATE());
    t = table("C_STOCK");
    std::vector<std::string> numbers = column(t, "STSEQNO");
    // Sorted as text, so the comparison does not depend on the order of the rows; "9" therefore
    // comes after "140905".
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(numbers, (std::vector<std::string>{"123456", "140905", "140905", "9"}));
    rt::send(t, "CLOSE"_sym);
}

}  // namespace

namespace {

// The program's main window, whose data check notes the prefix it was sent
// and finds nothing.
class PREFIXPROBEMAIN : public MAINWINDOW {
    RT_CLASS(PREFIXPROBEMAIN)
public:
    // One list for the whole process, filled by the method added below. A test has to clear it
    // before the step it wants to observe.
    static std::vector<std::string>& prefixes() {
        static std::vector<std::string> sent;
        return sent;
    }
};

// The static reference makes the class on the first call and hands out the same one afterwards, so
// the method is added once. build() returns a const class, hence the cast before add_method.
const rt::Class& PREFIXPROBEMAIN::static_class() {
    static const rt::Class& c = []() -> const rt::Class& {
        const rt::Class& k =
            rt::ClassDef<PREFIXPROBEMAIN>("PREFIXPROBEMAIN", MAINWINDOW::static_class()).creatable().build();
        const_cast<rt::Class&>(k).add_method("CHECKCORRUPTION"_sym, [](rt::Object&, rt::Args a) {
            // A missing argument or one of another type is noted as "<not a text>", so it cannot
            // pass for the empty prefix the test expects.
            prefixes().push_back(a.size() > 0 && a[0].is_string() ? std::string(a[0].string_value()) : "<not a text>");
            return Value(false);
        });
        return k;
    }();
    return c;
}

// The second edition's open check runs the data check over the company's
// own files: the prefix it sends is empty, both when the version test runs
// it and when it runs at the end.
TEST_F(OpenChecks, TheSecondEditionsDataCheckIsSentAnEmptyPrefix) {
    // The fixture sets up the first edition; these objects replace its constants with those of the
    // second.
    GOQXCONST = Value(rt::create("QXCONSTCLASS"_sym));
    GOSYSCONST = Value(rt::create("SYSCONSTCLASS"_sym, {Value("QX")}));
    GOKNCONST = Value(rt::create("KNCONSTCLASS"_sym));
    rt::assign(GOSYSCONST, "HIDEMENUWINDOW"_sym, Value(true));
    const std::string constants = rt::alltrim(rt::string_or_empty(rt::access(GOQXCONST, "CONSTDBF"_sym)));
    ASSERT_FALSE(constants.empty());
    { std::ofstream(company.file(constants)) << ""; }
    // A company in use (its tables made by the program's own command) whose
    // version table has no row: the version test runs the check.
    GOGLOBALCONST = Value(rt::create("GLOBALCONSTCLASS"_sym));
    // GOGLOBALCONST was just replaced, and the date SetUp had given the old object went with it.
    rt::assign(GOGLOBALCONST, "CURRENTDATE"_sym, Value::date(rt::ymd_to_day(2014, 7, 15)));
    GOMAINWINDOW = Value(rt::create(PREFIXPROBEMAIN::static_class().name(), {Value(rt::create("APP"_sym))}));
    rt::send(GOMAINWINDOW, "CREATEDBF"_sym);
    // Cleared after CREATEDBF, so that a check sent while the tables were made is not counted with
    // those of the open.
    PREFIXPROBEMAIN::prefixes().clear();
    EXPECT_TRUE(app::check_qx_data());
    // Compares the whole list, so the check must have been sent exactly once and with an empty
    // text.
    EXPECT_EQ(PREFIXPROBEMAIN::prefixes(), std::vector<std::string>{""});
    // A new company: the check runs at the end of the open.
    for (const char* f : {"ACCOUNT.DBF", "ACCOUNT.CDX", "PRODUCT.DBF", "PRODUCT.CDX"}) {
        const std::string found = os::find_case_insensitive(company.str(), f);
        if (!found.empty()) fs::remove(found);
    }
    // Without its account and product tables the company counts as new, and the open asks about
    // master data; No keeps the test to the data check at the end.
    robot->answer_box(Match::any().caption("New Company").text("Do You Want To Load 'MASTER DATA' In This Company?"),
                      gui::test::Box::No);
    PREFIXPROBEMAIN::prefixes().clear();
    EXPECT_TRUE(app::check_qx_data());
    EXPECT_EQ(PREFIXPROBEMAIN::prefixes(), std::vector<std::string>{""});
    GOMAINWINDOW = Value();
}

}  // namespace

namespace {

// A first-edition company of a principal whose data came from the DOS
// program ("ZUDOS2WN.DBF" in the folder, ZUDFLAG set), opened for the first
// time by this version: the opening converts the data once, the invoice's
// discount into its cash discount and the batch's duty into its prices.
TEST_F(OpenChecks, ANewVersionOpeningAZudCompanyConvertsItsDosDataOnce) {
    const std::string constants = rt::alltrim(rt::string_or_empty(rt::access(GOKNCONST, "CONSTDBF"_sym)));
    ASSERT_FALSE(constants.empty());
    { std::ofstream(company.file(constants)) << ""; }
    rt::assign(GOKNCONST, "ZUDFLAG"_sym, Value(true));
    rt::assign(GOKNCONST, "PACKINGOCTROI"_sym, Value(false));
    rt::assign(GOKNCONST, "APPLYCASHDISCON"_sym, Value("N"));
    GOMAINWINDOW = Value(rt::create(PREFIXPROBEMAIN::static_class().name(), {Value(rt::create("APP"_sym))}));
    rt::send(GOMAINWINDOW, "CREATEDBF"_sym);
    Value taxes = table("TAXTYPE");
    add(taxes, {{"TXSEQNO", Value("T5")}, {"TXFLAG", Value("S")}, {"TXRSTRATE", Value(5)}});
    rt::send(taxes, "CLOSE"_sym);
    Value invoices = table("SIHDR");
    add(invoices, {{"SISERIES", Value("A")},
                   {"SINO", Value(1)},
                   {"SIDISCOUNT", Value(2.5)},
                   {"SICDISCRT", Value(0)},
                   {"SICDISCON", Value(0)},
                   {"SIFREIGHT", Value(0)},
                   {"SIOCTROI", Value(0)}});
    rt::send(invoices, "CLOSE"_sym);
    Value stock = table("STOCK");
    // The line belongs to invoice A 1 through STSERIES and STSEQNO, and to the 5 percent tax
    // through STTXSEQNO. 10 pieces at 50 make 500, the tax adds 25, and SICDISCON becomes 525; the
    // invoice's 2.5 moves from SIDISCOUNT to SICDISCRT.
    add(stock, {{"STSR", Value("S")},
                {"STSERIES", Value("A")},
                {"STSEQNO", Value(1)},
                {"STPDCODE", Value("P 1")},
                {"STBHNO", Value("B1")},
                {"STQTYIN", Value(10)},
                {"STFREEQTY", Value(0)},
                {"STRATE", Value(50)},
                {"STBOXSIZE", Value(1)},
                {"STDISCOUNT", Value(0)},
                {"STTXSEQNO", Value("T5")},
                {"STDATE", Value::date(rt::ymd_to_day(2014, 5, 4))}});
    rt::send(stock, "CLOSE"_sym);
    Value batches = table("BATCH");
    // The duty of 12 is added to both prices: 100 becomes 112 and 90 becomes 102.
    add(batches, {{"BHPDCODE", Value("P 1")},
                  {"BHNO", Value("B1")},
                  {"BHSPRICE", Value(100)},
                  {"BHIPRICE", Value(90)},
                  {"BHEXDUTY", Value(12)},
                  {"BHBOXSIZE", Value(1)}});
    rt::send(batches, "CLOSE"_sym);
    { std::ofstream(company.file("ZUDOS2WN.DBF")) << "x"; }
    robot->on_modal(Match::cls("TBINFOBOX").caption("Invoice Discount Conversion").text("1 batch(es)"),
                    [](Dialog& b) { b.click("PBYES"); });

    EXPECT_TRUE(app::check_kn_data(Value()));
    EXPECT_TRUE(robot->all_expectations_met()) << robot->unmet().front();
    // Reads the files from disk with dbfread rather than through the program's own table classes.
    // If that tool cannot be run, the comparison fails with a text that says so.
    const auto rows = [&](const char* file, const char* fields) {
        return testkit::rows_by_dbfread(os::find_case_insensitive(company.str(), file), fields)
            .value_or(std::vector<std::string>{"dbfread missing"});
    };
    // 500 + 25 of tax on the net amount.
    EXPECT_EQ(rows("SIHDR.DBF", "SISERIES,SINO,SIDISCOUNT,SICDISCRT,SICDISCON"),
              (std::vector<std::string>{"A|1|0.0|2.5|525.0"}));
    EXPECT_EQ(rows("BATCH.DBF", "BHPDCODE,BHNO,BHSPRICE,BHIPRICE"), (std::vector<std::string>{"P 1|B1|112.0|102.0"}));
    EXPECT_FALSE(fs::exists(company.file("ZUDOS2WN.DBF")));

    // The opening noted the version it ran: opened again by it, with the
    // marker back, nothing more is converted.
    EXPECT_EQ(rows("VERINFO.DBF", "VERPKFLAG,VERWINFLAG"), (std::vector<std::string>{"KN|True"}));
    { std::ofstream(company.file("ZUDOS2WN.DBF")) << "x"; }
    EXPECT_TRUE(app::check_kn_data(Value()));
    // A second conversion would have added the duty again and given 124 and 114.
    EXPECT_EQ(rows("BATCH.DBF", "BHPDCODE,BHNO,BHSPRICE,BHIPRICE"), (std::vector<std::string>{"P 1|B1|112.0|102.0"}));
    // The marker is still there because the conversion, which removes it, did not run: the noted
    // version holds it back even with the marker present.
    EXPECT_TRUE(fs::exists(company.file("ZUDOS2WN.DBF")));
    GOMAINWINDOW = Value();
}

}  // namespace

namespace {

// A year closing killed while it wrote its changes into the old year (its
// journal says the new year is built, its change log holds a batch's price
// written): the first edition's opening gives the change back before
// anything reads the year, throws the half-made year away and says so.
TEST_F(OpenChecks, TheOpeningGivesBackAYearClosingKilledInItsCommit) {
    const std::string constants = rt::alltrim(rt::string_or_empty(rt::access(GOKNCONST, "CONSTDBF"_sym)));
    ASSERT_FALSE(constants.empty());
    { std::ofstream(company.file(constants)) << ""; }
    GOMAINWINDOW = Value(rt::create(PREFIXPROBEMAIN::static_class().name(), {Value(rt::create("APP"_sym))}));
    rt::send(GOMAINWINDOW, "CREATEDBF"_sym);
    Value batches = table("BATCH");
    add(batches, {{"BHPDCODE", Value("P 1")}, {"BHNO", Value("B1")}, {"BHSPRICE", Value(100)}});
    rt::send(batches, "CLOSE"_sym);
    const std::string build = os::join_path(admin::program_folder(), std::string("S0115") + closing::kBuildSuffix);
    ASSERT_TRUE(os::make_dir(build).ok());
    // The change is written in a child process that ends by _exit inside the block, so the
    // destructor of the commit log does not run and the log stays as after a kill. Returning 1
    // reports that the setup itself failed, which the parent tells apart by the exit code.
    const pid_t pid = testkit::spawn([&] {
        closing::CommitLog commit(build);
        Value t = table("BATCH");
        auto* b = dynamic_cast<DBFSERVER*>(t.object_value());
        if (!b || !commit.ok() || !b->go_to(1) || !b->rlock_current()) return 1;
        commit.log().put(*b, rt::Symbol("BHSPRICE"), Value(999));
        b->commit();
        ::_exit(0);  // killed there: the log stays, its lock goes
    });
    ASSERT_EQ(testkit::wait_for(pid), 0);
    const auto price = [&] {
        return testkit::rows_by_dbfread(os::find_case_insensitive(company.str(), "BATCH.DBF"), "BHSPRICE")
            .value_or(std::vector<std::string>{"dbfread missing"});
    };
    // Confirms that the half-finished change really reached the file; without this, the 100 at the
    // end could mean that nothing had ever been written.
    ASSERT_EQ(price(), std::vector<std::string>{"999.0"});
    {
        // The journal lies in the old year's company folder and names the new year by its code,
        // S0115, which is also the start of the build folder's name. The closing day, 31 March
        // 2015, leads to the 2015-2016 in the message.
        std::ofstream(company.file(closing::kJournal))
            << "PHASE=BUILT\nCODE=S0115\nDATE=" << rt::ymd_to_day(2015, 3, 31) << "\n";
    }
    robot->on_modal(Match::cls("TBINFOBOX").caption("Year Closing").text(
                        "S0115 (2015-2016) was stopped while it wrote its changes into this year: they have been "
                        "given back"),
                    [](Dialog& b) { b.click("PBYES"); });
    EXPECT_TRUE(app::check_kn_data(Value()));
    EXPECT_TRUE(robot->all_expectations_met()) << robot->unmet().front();
    EXPECT_EQ(price(), std::vector<std::string>{"100.0"});
    EXPECT_FALSE(fs::exists(build));
    // With the journal gone, the next opening has no interrupted closing to undo.
    EXPECT_FALSE(fs::exists(company.file(closing::kJournal)));
    GOMAINWINDOW = Value();
}

}  // namespace
