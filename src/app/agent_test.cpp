// Agent companies: opening one through the main window's command gives it
// its principal's fixed settings, its depot's row of the principal's list,
// a one-month working period for a depot and the principal's caption; the
// first principal flag in the fixed order wins; a depot missing from its
// list ends the program.
#include "app/agent.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "admin/curpcompany.h"
#include "app/mainwindow.h"
#include "app/start.h"
#include "core/context.h"
#include "platform/gui/robot.h"
#include "platform/runtime/block.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "ui/boxes.h"
#include "util/context.h"
#include "util/testkit.h"

using rt::Value;

namespace {

// Dates travel through the tests as day numbers, the form Value::date takes and date_value gives
// back, so two dates compare as plain integers.
int32_t day(int y, int m, int d) { return rt::ymd_to_day(y, m, d); }

// Builds the program's global objects by hand, sends commands to the main window and reads the
// results back from those globals. The globals and the depot lists outlive a test object, so SetUp
// fills them and TearDown empties them; a further global used here needs both.
class AgentCompanies : public ::testing::Test {
protected:
    rt::SettingsScope settings_scope;
    testkit::TempDir company;
    std::unique_ptr<gui::test::Robot> robot;
    std::unique_ptr<ui::WindowBoxes> boxes;
    Value app_id;

    // The order matters: classes are registered before rt::create looks them up by symbol, and the
    // default folder points at the temporary company folder before the objects are made.
    void SetUp() override {
        rt::register_library();
        app::register_start();
        robot = std::make_unique<gui::test::Robot>();
        boxes = std::make_unique<ui::WindowBoxes>();
        rt::settings().default_dir = company.win();
        GOSYSCONST = Value(rt::create("SYSCONSTCLASS"_sym, {Value("KN")}));
        GOKNCONST = Value(rt::create("KNCONSTCLASS"_sym));
        GOGLOBALCONST = Value(rt::create("GLOBALCONSTCLASS"_sym));
        app_id = Value(rt::create("APPLICATIONID"_sym));
        rt::assign(GOGLOBALCONST, "APPID"_sym, app_id);
        GOCURCOMPANY = Value(rt::create("CURCOMPANYCLASS"_sym));
        GOCURPCOMPANY = Value(rt::create("CURPCOMPANYCLASS"_sym));
        GOMAINWINDOW = Value(rt::create("MAINWINDOW"_sym, {Value(rt::create("APP"_sym))}));
        rt::assign(GOCURCOMPANY, "NAME"_sym, Value("SHREE DISTRIBUTORS"));
        rt::assign(GOCURPCOMPANY, "NAME"_sym, Value("ZUD PHARMA LIMITED"));
        set("SDATE", day(2014, 4, 1));
        set("STARTFY", day(2014, 4, 1));
        set("ENDFY", day(2015, 3, 31));
        set("CURRENTDATE", day(2014, 5, 12));
        // Makes the company a depot for the tests; those about a head office set CNFHOFLAG on top,
        // which then takes precedence.
        rt::assign(GOKNCONST, "CNFFLAG"_sym, Value(true));
        // A row holds code, location, postal address, agent firm and godown address. Three rows
        // are enough although ZUD's list in the file needs 30: a list installed this way is not
        // held to that shape. PUNE has no agent firm, MUMBAI has a firm and a godown.
        app::set_depot_list(app::Principal::ZUD, {{"ZUD", "PUNE (HO)", "ZUD HOUSE, PUNE", "", ""},
                                                  {"AB1", rt::padr("PUNE", 20), "12 MG ROAD, PUNE", "", ""},
                                                  {"MH1", rt::padr("MUMBAI", 20), "4 DOCK ROAD, MUMBAI", "SAI AGENCIES",
                                                   app::godown_address("GALA 7", "BHIWANDI", "THANE")}});
        app::set_depot_list(app::Principal::PARNO, {{"PRN", rt::padr("NAGPUR (HO)", 20), "", "", ""},
                                                    {"MH2", rt::padr("NAGPUR", 20), "9 WARDHA ROAD", "", ""}});
    }
    void TearDown() override {
        // The lists live outside the fixture. If they were not emptied, a later test would find
        // rows it did not install.
        for (int i = 0; i < app::kPrincipals; ++i) app::set_depot_list(static_cast<app::Principal>(i), {});
        for (Value* g : {&GOSYSCONST, &GOKNCONST, &GOGLOBALCONST, &GOCURCOMPANY, &GOCURPCOMPANY, &GOMAINWINDOW})
            *g = Value();
        boxes.reset();
        robot.reset();
    }
    // The value has to be a date, not a bare number, because date() reads it back with date_value.
    static void set(const char* field, int32_t d) { rt::assign(GOGLOBALCONST, rt::Symbol(field), Value::date(d)); }
    static int32_t date(const char* field) { return core::setting(GOGLOBALCONST, rt::Symbol(field)).date_value(); }
    static std::string text(const Value& o, const char* field) {
        return rt::string_or_empty(core::setting(o, rt::Symbol(field)));
    }
    // Pads the station to 20 characters, like the locations in the lists, then runs the whole
    // opening. Principal flags and dates must be set before this call, because the command reads
    // them from the globals.
    void open_depot(const char* station) {
        rt::assign(GOCURCOMPANY, "STATION"_sym, Value(rt::padr(station, 20)));
        rt::send(GOMAINWINDOW, "DEFINECNFCONST"_sym);
    }
    // CBHEADING holds a code block, not text; evaluating it yields the caption.
    std::string caption() { return rt::string_or_empty(rt::eval(rt::access(app_id, "CBHEADING"_sym))); }
};

// Values the principal's settings must replace are planted first: MSRPRMPT goes from Rep to ASE
// and OMBRELFLAG from true to false, so a setting that was not applied would show.
TEST_F(AgentCompanies, ADepotOpensWithItsPrincipalsSettingsItsRowItsMonthAndItsCaption) {
    rt::assign(GOKNCONST, "ZUDFLAG"_sym, Value(true));
    rt::assign(GOSYSCONST, "DISCBASIS"_sym, Value("T"));
    rt::assign(GOGLOBALCONST, "OMBRELFLAG"_sym, Value(true));
    rt::assign(GOSYSCONST, "MSRPRMPT"_sym, Value("Rep"));
    set("LOCKDATE", day(2014, 5, 15));
    // The lookup ignores case, and it compares the whole location: this finds PUNE with code AB1,
    // not the head office's PUNE (HO).
    open_depot("pune");  // stored in small letters
    // The principal's settings.
    EXPECT_EQ(text(GOSYSCONST, "MSRPRMPT"), "ASE");
    EXPECT_EQ(text(GOSYSCONST, "RMPRMPT"), "R.S.M");
    EXPECT_EQ(text(GOKNCONST, "CRDRTYPESET"), "B/E/P/R/C/D/");
    EXPECT_TRUE(core::flag(GOSYSCONST, "EDTEXDUTY"_sym));
    EXPECT_FALSE(core::flag(GOGLOBALCONST, "OMBRELFLAG"_sym));
    EXPECT_EQ(core::setting(GOSYSCONST, "DISCWIDTH"_sym).number_value(), 2);
    EXPECT_EQ(core::setting(GOSYSCONST, "OVERDUEAMT"_sym).number_value(), 1000);
    // One month from the day after the lock date.
    EXPECT_EQ(date("IDATE"), day(2014, 5, 16));
    // The lock date of 15 May makes 16 May the first day, and the period stops at the end of that
    // month, not a full month later. IDATE and STARTFY share the start, LDATE and ENDFY the end.
    EXPECT_EQ(date("STARTFY"), day(2014, 5, 16));
    EXPECT_EQ(date("LDATE"), day(2014, 5, 31));
    EXPECT_EQ(date("ENDFY"), day(2014, 5, 31));
    // The depot's row: its address, location and code; no agent firm.
    EXPECT_EQ(text(GOCURCOMPANY, "ADDRESS"), "12 MG ROAD, PUNE");
    EXPECT_EQ(text(GOKNCONST, "CNFLOC"), rt::padr("PUNE", 20));
    EXPECT_EQ(text(GOCURPCOMPANY, "ALIAS"), "AB1");
    EXPECT_EQ(text(GOKNCONST, "CNFHOABBRIV"), "ZUD");
    // The row names no firm, so SHREE DISTRIBUTORS from SetUp gives way to the principal's own
    // name.
    EXPECT_EQ(text(GOCURCOMPANY, "NAME"), "ZUD PHARMA LIMITED");
    EXPECT_EQ(text(GOCURCOMPANY, "REMARKS"), "");
    // The middle part is centred in 45 characters: "(AB1)  ZUD LTD.PUNE" has 19, which leaves 26
    // blanks, 13 on each side. The year still reads 14-15 although STARTFY and ENDFY now lie
    // within May 2014.
    EXPECT_EQ(caption(), "Merrowind (India) Pvt. Ltd.  " + std::string(13, ' ') + "(AB1)  ZUD LTD.PUNE" +
                             std::string(13, ' ') + "  DATE : 12/05/2014 * 14-15");
    // The command object did the work; a second opening changes nothing.
    auto& main = *dynamic_cast<MAINWINDOW*>(GOMAINWINDOW.object_value());
    // Stops the test if no command object was kept, since the next line reads through it.
    ASSERT_TRUE(main.CALLCLASS.is_object());
    EXPECT_EQ(main.CALLCLASS.object_value()->class_name(), "TEMPCLASS"_sym);
    // ENDFY is now 31 May, still after the lock date, so the same period comes out again. Three
    // locations afterwards, not six, show that the list is replaced and not extended.
    rt::send(GOMAINWINDOW, "DEFINECNFCONST"_sym);
    EXPECT_EQ(date("IDATE"), day(2014, 5, 16));
    EXPECT_EQ(date("ENDFY"), day(2014, 5, 31));
    EXPECT_EQ(core::setting(GOKNCONST, "CNFLOCARRAY"_sym).array_value().size(), 3u);
}

TEST_F(AgentCompanies, ADepotRunByAnAgentFirmTakesItsNameAndItsGodown) {
    rt::assign(GOKNCONST, "ZUDFLAG"_sym, Value(true));
    // The firm in the MUMBAI row becomes the company's name, and the principal moves to REMARKS.
    // The godown address is cut into fields of 30 characters; three parts were given, so the
    // fourth is blank.
    open_depot("MUMBAI");
    EXPECT_EQ(text(GOCURCOMPANY, "NAME"), "SAI AGENCIES");
    EXPECT_EQ(text(GOCURCOMPANY, "REMARKS"), "C&A For ZUD PHARMA LIMITED");
    EXPECT_EQ(text(GOKNCONST, "DEPOADDR1"), rt::padr("GALA 7", 30));
    EXPECT_EQ(text(GOKNCONST, "DEPOADDR3"), rt::padr("THANE", 30));
    EXPECT_EQ(text(GOKNCONST, "DEPOADDR4"), std::string(30, ' '));
}

// The caption's numbers here: "(PRN)  PARNO LTD.NAGPUR (HO)" has 28 characters, so 17 of the 45
// are blank, 8 on the left and 9 on the right.
TEST_F(AgentCompanies, TheFirstPrincipalFlagInTheOrderWins) {
    // PARNO before ZUD: PARNO's settings and list.
    for (const char* f : {"PARNOFLAG", "ZUDFLAG"}) rt::assign(GOKNCONST, rt::Symbol(f), Value(true));
    // No station is set in this test: the head office gets the first row of its principal's list,
    // here PRN.
    rt::assign(GOKNCONST, "CNFHOFLAG"_sym, Value(true));
    rt::send(GOMAINWINDOW, "DEFINECNFCONST"_sym);
    EXPECT_EQ(text(GOSYSCONST, "RMPRMPT"), "R.M");
    EXPECT_EQ(text(GOCURPCOMPANY, "ALIAS"), "PRN");
    EXPECT_EQ(text(GOKNCONST, "CNFHOABBRIV"), "PARNO");
    // The odd blank of the centring goes to the right.
    EXPECT_EQ(caption(), "Merrowind (India) Pvt. Ltd.  " + std::string(8, ' ') + "(PRN)  PARNO LTD.NAGPUR (HO)" +
                             std::string(9, ' ') + "  DATE : 12/05/2014 * 14-15");
    // A head office keeps its year and starts at the year's first day.
    EXPECT_EQ(date("IDATE"), day(2014, 4, 1));
    EXPECT_EQ(date("ENDFY"), day(2015, 3, 31));
    // KOV before NUX; a setting KOV does not name keeps its value.
    rt::assign(GOKNCONST, "PARNOFLAG"_sym, Value(false));
    rt::assign(GOKNCONST, "ZUDFLAG"_sym, Value(false));
    for (const char* f : {"KOVFLAG", "NUXFLAG"}) rt::assign(GOKNCONST, rt::Symbol(f), Value(true));
    // A planted value that must survive; it would be lost if the command reset settings outside
    // KOV's own.
    rt::assign(GOSYSCONST, "MSRRT"_sym, Value("Rep Rate"));
    rt::send(GOMAINWINDOW, "DEFINEKOVCONST"_sym);
    EXPECT_EQ(text(GOSYSCONST, "PKINVNAME"), "Retail Invoice");
    EXPECT_EQ(text(GOSYSCONST, "MSRRT"), "Rep Rate");
    EXPECT_FALSE(core::flag(GOSYSCONST, "EDTTAXTYPE"_sym));
}

TEST_F(AgentCompanies, ADepotsMonthEndsOnTheMonthsLastDay) {
    rt::assign(GOKNCONST, "ZUDFLAG"_sym, Value(true));
    struct Case {
        int32_t lock, end, from, to;
    };
    // The period runs from the day after the lock date to the last day of that day's month: a lock
    // on 31 January gives 1 to 29 February in 2016 and 1 to 28 February in 2015.
    const Case cases[] = {
        {day(2014, 5, 31), day(2015, 3, 31), day(2014, 6, 1), day(2014, 6, 30)},
        {day(2016, 1, 31), day(2016, 3, 31), day(2016, 2, 1), day(2016, 2, 29)},
        {day(2015, 1, 31), day(2015, 3, 31), day(2015, 2, 1), day(2015, 2, 28)},
        // A lock date on or after the year's end leaves every date alone.
        {day(2015, 3, 31), day(2015, 3, 31), day(2014, 4, 1), day(2015, 3, 31)},
    };
    // An opening narrows the dates in the globals, so they are set anew for each case. Otherwise
    // ENDFY would be 30 June 2014 after the first case, and the second lock date, 31 January 2016,
    // would lie beyond it and change nothing.
    for (const Case& c : cases) {
        set("LOCKDATE", c.lock);
        set("ENDFY", c.end);
        set("IDATE", day(2014, 4, 1));
        set("STARTFY", day(2014, 4, 1));
        set("LDATE", c.end);
        open_depot("PUNE");
        EXPECT_EQ(date("IDATE"), c.from) << rt::dtoc(c.lock);
        EXPECT_EQ(date("ENDFY"), c.to) << rt::dtoc(c.lock);
    }
}

TEST_F(AgentCompanies, WithoutALockDateADepotWorksInTheMonthOfItsLastInvoice) {
    rt::assign(GOKNCONST, "ZUDFLAG"_sym, Value(true));
    // No invoice table: the year's first day.
    set("IDATE", day(2014, 6, 3));
    // IDATE stands at 3 June to show that it does not count: without invoices the period is the
    // month STARTFY begins, 1 to 30 April.
    open_depot("PUNE");
    EXPECT_EQ(date("IDATE"), day(2014, 4, 1));
    EXPECT_EQ(date("ENDFY"), day(2014, 4, 30));
    // The last invoice by date decides the month.
    Value t(rt::create("SIHDR"_sym, {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(2)}));
    // The later date goes in first, so the record appended last is not the latest by date. The
    // expected May shows that the date decides, not the order of entry.
    for (int32_t d : {day(2014, 5, 20), day(2014, 4, 9)}) {
        ASSERT_TRUE(rt::is_true(rt::send(t, "APPEND"_sym)));
        rt::send(t, "FIELDPUT"_sym, {Value("SIDATE"), Value::date(d)});
        rt::send(t, "COMMITANDUNLOCK"_sym);
    }
    rt::send(t, "CLOSE"_sym);
    set("ENDFY", day(2015, 3, 31));
    // ENDFY was put back to the year's end because the first opening left it at 30 April. The new
    // period begins on the 1st of the invoice's month, not on the invoice's own day, the 20th.
    open_depot("PUNE");
    EXPECT_EQ(date("IDATE"), day(2014, 5, 1));
    EXPECT_EQ(date("LDATE"), day(2014, 5, 31));
}

TEST_F(AgentCompanies, ADepotMissingFromItsListEndsTheProgramSayingWhy) {
    rt::assign(GOKNCONST, "ZUDFLAG"_sym, Value(true));
    // A station with an inner blank the list does not have.
    rt::assign(GOCURCOMPANY, "STATION"_sym, Value(rt::padr("PU NE", 20)));
    // The box opens inside the send, so its answer is registered beforehand. The text shows the
    // station without its padding but with the inner blank, which also counts in the comparison:
    // PU NE is not taken for PUNE.
    robot->answer_box(gui::test::Match::any().text(
                          "The station of this company, \"PU NE\", is not in the depot list of ZUD. The program ends."),
                      gui::test::Box::Ok);
    EXPECT_THROW(rt::send(GOMAINWINDOW, "DEFINECNFCONST"_sym), app::ProgramEnd);
    // A principal whose list the program does not have.
    rt::assign(GOKNCONST, "ZUDFLAG"_sym, Value(false));
    // The station is still PU NE, yet the expected message is about the list: a missing list is
    // reported before the station is looked up.
    rt::assign(GOKNCONST, "NUXFLAG"_sym, Value(true));
    robot->answer_box(gui::test::Match::any().text("This company is a depot of NUX, and the program has no depot "
                                                   "list of NUX: the depot lists come from the file " +
                                                   app::depot_file_path() + ", which is not there. The program ends."),
                      gui::test::Box::Ok);
    EXPECT_THROW(rt::send(GOMAINWINDOW, "DEFINECNFCONST"_sym), app::ProgramEnd);
    EXPECT_TRUE(robot->all_expectations_met());
}

TEST_F(AgentCompanies, WithoutAPrincipalFlagNothingIsLoadedButTheServiceIsOff) {
    rt::assign(GOKNCONST, "CNFHOFLAG"_sym, Value(true));
    rt::assign(GOGLOBALCONST, "OMBRELFLAG"_sym, Value(true));
    // Having no principal is not a failure: the loader answers true and leaves an empty array.
    EXPECT_TRUE(rt::is_true(rt::send(GOMAINWINDOW, "LOADLOCARRAY"_sym)));
    EXPECT_TRUE(core::setting(GOKNCONST, "CNFLOCARRAY"_sym).array_value().empty());
    rt::send(GOMAINWINDOW, "DEFINECNFCONST"_sym);
    EXPECT_FALSE(core::flag(GOGLOBALCONST, "OMBRELFLAG"_sym));
    EXPECT_EQ(text(GOCURCOMPANY, "NAME"), "ZUD PHARMA LIMITED");
    // Each loader replaces the lists with its own, whatever the flags say.
    rt::send(GOMAINWINDOW, "LOADPARNOLOCARRAY"_sym);
    // Sent twice on purpose: two rows afterwards, not four, mean that the arrays are rebuilt.
    rt::send(GOMAINWINDOW, "LOADPARNOLOCARRAY"_sym);
    EXPECT_EQ(core::setting(GOKNCONST, "CNFPREFIXARRAY"_sym).array_value().size(), 2u);
    EXPECT_EQ(core::setting(GOKNCONST, "CNFNAMEARRAY"_sym).array_value().size(), 2u);
}

// The depot lists from their data file in the program folder.
class DepotFiles : public AgentCompanies {
protected:
    testkit::TempDir program;
    // The base SetUp installs short lists, and an installed list goes before the file. They are
    // emptied after the base call so that the tests really read DEPOTS.TXT from the folder in
    // EXECUTABLEDIR.
    void SetUp() override {
        AgentCompanies::SetUp();
        for (int i = 0; i < app::kPrincipals; ++i) app::set_depot_list(static_cast<app::Principal>(i), {});
        rt::assign(app_id, "EXECUTABLEDIR"_sym, Value(program.win()));
    }
    // ZUD's 30 rows: the agent firm on row 23, godowns on rows 4 and 16.
    static std::string zud() {
        std::string t = "# ZUD's head office and depots\r\nZUD\tZUD\tPUNE (HO)\tZUD HOUSE, PUNE\t\r\n";
        for (int i = 2; i <= 30; ++i) {
            // Makes distinct codes of two capitals and a digit: row 4 gives DA4, row 23 gives DC3
            // and row 30 gives DD0.
            const std::string code = std::string("D") + static_cast<char>('A' + i / 10) + std::to_string(i % 10);
            t += "ZUD\t" + code + "\tTOWN " + std::to_string(i) + "\t" + std::to_string(i) + " MAIN ROAD\t" +
                 (i == 23 ? "SAI AGENCIES" : "") +
                 (i == 4 || i == 16 ? "\tGALA 7\tBHIWANDI\tTHANE" : "") + "\r\n";
        }
        return t;
    }
    void file(const std::string& text) {
        // Binary mode keeps the line ends as written. Opening truncates, so a further call
        // replaces the file, and the stream closes on return, before the file is read.
        std::ofstream f(program.file("DEPOTS.TXT"), std::ios::binary);
        f << text;
    }
};

TEST_F(DepotFiles, ADepotFindsItsRowInTheFilesListOfItsPrincipal) {
    // An empty line and a row ending in a bare LF follow the CRLF rows; the reader takes both.
    // VEP's single row is VEP's fault alone and leaves ZUD's list usable.
    file(zud() + "\nVEP\tVEP\tSURAT (HO)\t1 RING ROAD\t\n");
    rt::assign(GOKNCONST, "ZUDFLAG"_sym, Value(true));
    open_depot("town 4");
    EXPECT_EQ(core::setting(GOKNCONST, "CNFLOCARRAY"_sym).array_value().size(), 30u);
    EXPECT_EQ(text(GOKNCONST, "CNFLOC"), rt::padr("TOWN 4", 20));
    EXPECT_EQ(text(GOCURPCOMPANY, "ALIAS"), "DA4");
    EXPECT_EQ(text(GOCURCOMPANY, "ADDRESS"), "4 MAIN ROAD");
    EXPECT_EQ(text(GOKNCONST, "DEPOADDR2"), rt::padr("BHIWANDI", 30));
    open_depot("TOWN 23");
    EXPECT_EQ(text(GOCURCOMPANY, "NAME"), "SAI AGENCIES");
    // A list installed by the program takes the file's place.
    app::set_depot_list(app::Principal::ZUD, {{"ZUD", rt::padr("PUNE (HO)", 20), "ZUD HOUSE", "", ""}});
    rt::send(GOMAINWINDOW, "LOADZUDLOCARRAY"_sym);
    EXPECT_EQ(core::setting(GOKNCONST, "CNFLOCARRAY"_sym).array_value().size(), 1u);
    // VEP's rows break its shape: a depot of VEP is told which rule.
    rt::assign(GOKNCONST, "ZUDFLAG"_sym, Value(false));
    rt::assign(GOKNCONST, "VEPFLAG"_sym, Value(true));
    robot->answer_box(gui::test::Match::any().text("This company is a depot of VEP, and the program has no depot list "
                                                   "of VEP: " + program.win() + "DEPOTS.TXT is not used for VEP: VEP "
                                                   "has 1 rows; its list has 9. The program ends."),
                      gui::test::Box::Ok);
    EXPECT_THROW(open_depot("SURAT"), app::ProgramEnd);
    EXPECT_TRUE(robot->all_expectations_met());
}

TEST_F(DepotFiles, EachPrincipalsRowsKeepTheirListsShapeOrAreNotUsed) {
    const app::DepotFile whole = [&] {
        file(zud());
        return app::read_depot_file(program.win() + "DEPOTS.TXT");
    }();
    // Stops the test early if the file was not read, because the cases below index the rows up to
    // number 23.
    ASSERT_TRUE(whole.found && whole.unreadable.empty());
    ASSERT_TRUE(whole.given[static_cast<size_t>(app::Principal::ZUD)]);
    EXPECT_EQ(whole.faults[static_cast<size_t>(app::Principal::ZUD)], "");
    const std::vector<app::DepotRow> rows = whole.rows[static_cast<size_t>(app::Principal::ZUD)];
    // A case breaks one rule of a good list. The row reported can differ from the row changed, as
    // a duplicate is reported at its second place: giving row 8 the location TOWN 9 faults row 9.
    struct Case {
        size_t row;  // 1-based
        std::function<void(app::DepotRow&)> change;
        const char* fault;
    } cases[] = {
        {1, [](app::DepotRow& r) { r.code = "ZDU"; }, "ZUD row 1: the code \"ZDU\" is not \"ZUD\""},
        {5, [](app::DepotRow& r) { r.code = "D05"; }, "ZUD row 5: the code \"D05\" is not two capitals and a digit"},
        {6, [](app::DepotRow& r) { r.code = "DA5"; }, "ZUD row 6: the code DA5 stands twice"},
        {1, [](app::DepotRow& r) { r.location = rt::padr("PUNE", 20); },
         "ZUD row 1: the head office's location does not end in \" (HO)\""},
        {7, [](app::DepotRow& r) { r.location = rt::padr("Town 7", 20); },
         "ZUD row 7: the location \"Town 7\" is not a town in capitals of up to 20 characters"},
        {8, [](app::DepotRow& r) { r.location = rt::padr("TOWN 9", 20); }, "ZUD row 9: the location TOWN 9 stands twice"},
        {9, [](app::DepotRow& r) { r.address = ""; }, "ZUD row 9: the postal address is missing"},
        {23, [](app::DepotRow& r) { r.firm = ""; }, "ZUD row 23: the agent firm is missing"},
        {2, [](app::DepotRow& r) { r.firm = "RAM & CO"; }, "ZUD row 2: the row has no agent firm in its list"},
        {4, [](app::DepotRow& r) { r.godown = ""; }, "ZUD row 4: the godown address is missing"},
    };
    for (const Case& c : cases) {
        std::vector<app::DepotRow> changed = rows;
        c.change(changed[c.row - 1]);
        EXPECT_EQ(app::depot_list_faults(app::Principal::ZUD, changed), c.fault) << c.row;
    }
    std::vector<app::DepotRow> short_list(rows.begin(), rows.end() - 1);
    EXPECT_EQ(app::depot_list_faults(app::Principal::ZUD, short_list), "ZUD has 29 rows; its list has 30");
    // PARNO's head office has no postal address and any code of three
    // capitals; YAL has no head office.
    std::vector<app::DepotRow> parno(17);
    // Index 0 is the head office, indexes 1 to 15 have an agent firm and index 16 is a depot
    // without one.
    for (size_t i = 0; i < parno.size(); ++i)
        parno[i] = {i ? "MH" + std::to_string(i % 10) : "PRN",
                    rt::padr(i ? "TOWN " + std::to_string(i) : std::string("NAGPUR (HO)"), 20),
                    i ? "ROAD " + std::to_string(i) : "", i >= 1 && i <= 15 ? "FIRM " + std::to_string(i) : "", ""};
    // Replaces the codes set above, where indexes 1 and 11 both give MH1, with 16 different ones,
    // MB1 to MQ1.
    for (size_t i = 1; i < parno.size(); ++i) parno[i].code = std::string("M") + static_cast<char>('A' + i) + "1";
    EXPECT_EQ(app::depot_list_faults(app::Principal::PARNO, parno), "");
    parno[0].address = "1 CIVIL LINES";
    EXPECT_EQ(app::depot_list_faults(app::Principal::PARNO, parno),
              "PARNO row 1: the row has no postal address in its list");
    // A line that names no principal makes the file unusable as a whole.
    file(zud() + "ZDU\tAB1\tPUNE\tROAD\t\n");
    // The remark and ZUD's rows take 31 lines, so the added line is number 32.
    const app::DepotFile broken = app::read_depot_file(program.win() + "DEPOTS.TXT");
    EXPECT_EQ(broken.unreadable, "line 32 names no principal");
}

}  // namespace
