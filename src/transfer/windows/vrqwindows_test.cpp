// The month's transfer driven as a user drives it, per edition: the export
// window (month, options, group picker, OK) writes the VRQ files, and the
// transfer window (month, target, OK) packs them and hands them over.
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>

#include "platform/gui/backend.h"
#include "platform/gui/control.h"
#include "platform/gui/model.h"
#include "platform/gui/robot.h"
#include "platform/gui/winconst.h"
#include "platform/gui/window.h"
#include "platform/os/config.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "transfer/filelimit.h"
#include "transfer/monthentry.h"
#include "transfer/vrqtestkit.h"
#include "transfer/windows/transferwin.h"
#include "transfer/windows/vrqexport.h"
#include "ui/picklists/grouplist.h"

using namespace vrqtest;

namespace {

// The user's parameter sets, as the per-user parameter table keeps them.
std::map<std::string, std::vector<Value>>& saved_sets() {
    // One map serves the whole process, so a set saved through one server object is found again
    // through another. It also outlives the single test, which is why SetUp clears it.
    static std::map<std::string, std::vector<Value>> s;
    return s;
}

// Registered below under the name URFILESERVER, so code that creates that class by name gets a
// server which keeps its sets in saved_sets() instead of a table on disk. The object has no state
// of its own.
class VRQTESTPARAMS : public rt::Object {
    RT_CLASS(VRQTESTPARAMS)
public:
    // The first argument names the set and the rest are its values, kept in the order passed.
    // Saving under a name already there replaces the whole list, so a shorter list leaves no old
    // values behind. Names are folded to upper case here and in RESTPARAMSOFCLASS, so the case a
    // caller uses does not matter.
    Value SAVEPARAMS(rt::Args a) {
        saved_sets()[rt::upper(rt::string_or_empty(a[0]))] = std::vector<Value>(a.begin() + 1, a.end());
        return Value(true);
    }
    // Arguments are the object to fill, the set's name, then the symbols of the fields to assign,
    // matched to the saved values by position. With no set under that name it returns false and
    // touches no field, so the object keeps its own defaults.
    Value RESTPARAMSOFCLASS(rt::Args a) {
        auto it = saved_sets().find(rt::upper(rt::string_or_empty(a[1])));
        if (it == saved_sets().end()) return Value(false);
        // Stops at the shorter of the two lists: four saved values and three field symbols assign
        // three fields. The i + 2 skips the object and the set's name.
        for (size_t i = 0; i < it->second.size() && i + 2 < a.size(); ++i)
            rt::assign(a[0], a[i + 2].symbol_value(), it->second[i]);
        return Value(true);
    }
    Value CLOSE(rt::Args) { return Value(true); }
};

// The definition is built once, at the first call, and the same reference is returned afterwards.
// The name given to ClassDef is the one rt::create looks up, and it differs from the C++ class
// name here.
const rt::Class& VRQTESTPARAMS::static_class() {
    static const rt::Class& c = rt::ClassDef<VRQTESTPARAMS>("URFILESERVER")
                                    .creatable()
                                    .method("SAVEPARAMS", &VRQTESTPARAMS::SAVEPARAMS)
                                    .method("RESTPARAMSOFCLASS", &VRQTESTPARAMS::RESTPARAMSOFCLASS)
                                    .method("CLOSE", &VRQTESTPARAMS::CLOSE)
                                    .build();
    return c;
}

// The object SetUp puts into GOMAINWINDOW. It answers two messages: one hands out the parameter
// server, the other takes a status text and drops it.
class VRQTESTMAIN : public rt::Object {
    RT_CLASS(VRQTESTMAIN)
public:
    // A new server is made at each call. Nothing is lost by that, because the sets live in
    // saved_sets() and not in the server.
    Value GETURFILETABLE(rt::Args) { return Value(rt::create("URFILESERVER"_sym)); }
    Value STATUSMESSAGE(rt::Args) { return Value(); }
};

const rt::Class& VRQTESTMAIN::static_class() {
    static const rt::Class& c = rt::ClassDef<VRQTESTMAIN>("VRQTESTMAIN")
                                    .creatable()
                                    .method("GETURFILETABLE", &VRQTESTMAIN::GETURFILETABLE)
                                    .method("STATUSMESSAGE", &VRQTESTMAIN::STATUSMESSAGE)
                                    .build();
    return c;
}

// Fixture for the window tests. SetUp fixes the working date, the stockist code, the main window
// and drive Q, so that the proposed month, the file names and the target folder are known
// beforehand. The helpers then go in order: export_march writes the month's files, transfer_march
// packs them, check_archive reads the archive back.
class VrqWindows : public VrqFixture {
protected:
    gui::test::Robot robot;
    // What drive Q was mapped to before the test; empty when it was not mapped, in which case
    // TearDown clears the mapping instead of restoring one.
    std::optional<os::Drive> q_before;

    void SetUp() override {
        VrqFixture::SetUp();
        // Called for their effect alone: each call builds its class definition, which has to exist
        // before the classes are created by name, as happens for VRQTESTMAIN just below.
        VRQTESTPARAMS::static_class();
        VRQTESTMAIN::static_class();
        saved_sets().clear();
        GOMAINWINDOW = Value(rt::create("VRQTESTMAIN"_sym));
        // The windows derive their proposals from this date. The sales month is that of 28 days
        // earlier, 13 March, hence 03/2024; the purchase range becomes 26 March to 25 April.
        set_global("CURRENTDATE"_sym, date(2024, 4, 10));
        GCSTOCKISTSEP = Value("A12");
        // Read before the next line overwrites the mapping, or TearDown would restore the test's
        // own folder.
        q_before = os::drive('Q');
        // Whatever the transfer writes to Q:\VRQDATA lands in target/VRQDATA under the test
        // folder, where check_archive looks for it.
        os::set_drive('Q', dir.file("target"), os::DriveType::Fixed);
        std::filesystem::create_directories(dir.file("target"));
        SetUpSelection();
    }

    // The user ticks the first two groups by name: Alpha Pharma (G01) and Beta Labs (G02).
    void SetUpSelection() {
        // The picker passes two parallel arrays counted from 1: the names, and rows holding the
        // group code in column 1 and the tick in column 2. Ticks are handed back by writing into
        // the rows. Returning true confirms the picker, returning false cancels it.
        ui.on_select = [](const rt::Array&, const rt::Array& rows) {
            for (size_t i = 1; i <= rows.size(); ++i) {
                rt::Array row = rows.get(i).array_value();
                // Assigned for each row and not just the first two, so a tick restored from a
                // saved list is taken away from the later groups.
                row.at(2) = Value(i <= 2);
            }
            return true;
        };
    }

    void TearDown() override {
        // Drive mappings and globals are not part of the fixture object, so they are put back by
        // hand before the base class takes down the rest.
        if (q_before)
            os::set_drive('Q', q_before->root, q_before->type);
        else
            os::set_drive('Q', "");
        GCSTOCKISTSEP = Value("");
        VrqFixture::TearDown();
    }

    // The export window of the sales mode run for March 2024 with every option.
    void export_march(const char* package) {
        rt::Ref<VRQEXPORTFILESSEP> w = rt::ref_cast<VRQEXPORTFILESSEP>(rt::create("VRQEXPORTFILESSEP"_sym));
        // The first argument chooses the mode, true for sales and false for purchases. The second
        // is the edition: the tests pass U with the first edition's tables and C with the
        // second's.
        rt::send(*w, "SHOW"_sym, {Value(true), Value(package)});
        gui::test::Dialog d = robot.driver(*w);
        EXPECT_EQ(w->caption(), "Export Sales Data To VRQ Files");
        EXPECT_EQ(d.text("MDATEFROM"), "03/2024");  // 10 April less 28 days
        d.click("PBGROUPLIST");
        // Each code is padded with blanks to seven characters and set between strokes, so G01 is
        // followed by four blanks. The padding is part of the format, as the list is saved and
        // matched in this form.
        EXPECT_EQ(rt::string_or_empty(w->MGLIST), "/G01    /G02    /");
        // A click toggles its box, so this counts on the three options being unticked when the
        // window opens. A saved set with them ticked would have them switched off here, and the
        // check for TTTF below would fail.
        for (const char* option : {"TRANSFRQTY", "TRANSDISC", "TRANSADDR"}) d.click(option);
        d.click("PUSHOKBUTTON");
        EXPECT_FALSE(w->alive());
        // The user enters just a month; the run itself derives the last day, here 31 March.
        EXPECT_EQ(w->DATEUPTO.date_value(), rt::ymd_to_day(2024, 3, 31));
        // Indexing a missing set makes an empty one, so an export that saved nothing fails on the
        // size and never reaches element 0. A failed ASSERT leaves this helper but not the test
        // that called it.
        ASSERT_EQ(saved_sets()["VRQSGRP.REP"].size(), 1u);
        EXPECT_EQ(shown(saved_sets()["VRQSGRP.REP"][0]), "/G01    /G02    /");
        std::string options;
        // The values are joined in the order SAVEPARAMS received them, so the string checks their
        // order as well as their content.
        for (const Value& v : saved_sets()["VRQSALES.REP"]) options += shown(v);
        EXPECT_EQ(options, "TTTF");  // free scheme, discount, address, telephone
    }

    // The transfer window for March 2024 to drive Q.
    void transfer_march() {
        // Unlike the export class, this object is not the window itself: SHOW creates one and
        // keeps it in OPARAMWIN, and that is what the robot has to drive. Results such as
        // MTRANDATE are read from the outer object.
        auto t = rt::ref_cast<TRANSFERFILESSEP>(rt::create("TRANSFERFILESSEP"_sym));
        rt::send(*t, "SHOW"_sym, {Value(), Value(true), Value(false), Value(""), GCSTOCKISTSEP, Value("U")});
        gui::WINDOW* pw = dynamic_cast<gui::WINDOW*>(t->OPARAMWIN.object_value());
        ASSERT_TRUE(pw);
        gui::test::Dialog d = robot.driver(*pw);
        EXPECT_EQ(pw->caption(), "Transfer Sales Data To VRQ");
        EXPECT_EQ(d.text("MTRANDATE"), "03/2024");
        // The choice in DRIVEL sets the path and whether it may be edited: A: and E-Mail fix it,
        // while a drive such as Q fills in a folder that can still be changed. The text is trimmed
        // because the edit may pad it with blanks.
        EXPECT_EQ(rt::rtrim(d.text("PATH")), "A:");
        EXPECT_FALSE(d.control("PATH").enabled());
        d.select("DRIVEL", "E-Mail");
        EXPECT_EQ(rt::rtrim(d.text("PATH")), "C:\\VRQDATA");
        EXPECT_FALSE(d.control("PATH").enabled());
        d.select("DRIVEL", "Q");
        EXPECT_EQ(rt::rtrim(d.text("PATH")), "Q:\\VRQDATA");
        EXPECT_TRUE(d.control("PATH").enabled());
        d.click("PUSHOKBUTTON");
        EXPECT_FALSE(pw->alive());
        ASSERT_FALSE(ui.shown.empty());
        // The archive's name is built from the stockist code filled to four places with a leading
        // zero, the two-digit month and the last digit of the year: A12 in 03/2024 gives 0A12, 03
        // and 4. The files inside carry the same middle part. The last message is read, so earlier
        // ones do not matter.
        EXPECT_EQ(ui.shown.back().text, "Completed\r\nThe archive 0A12034S.zip is in Q:\\VRQDATA.");
    }

    // The order of these names is the order of the values in the expected rows, which dbfread
    // joins with a bar. Changing it means changing the rows in both edition tests.
    static constexpr const char* kTransFields =
        "CUST_CODE,PROD_CODE,TRAN_DATE,INV_NUM,QTY,FREE_UNITS,DISCOUNTS,SALE_TAX";

    // Compares whole lists, so the order of the rows counts as well as their values. The archive
    // is tested and unpacked with the unzip program, which must be installed where the tests run.
    void check_archive(const std::vector<std::string>& transactions, const std::vector<std::string>& customers) {
        const std::string zip = dir.file("target/VRQDATA/0A12034S.zip");
        int status = -1;
        // The error output is joined to the normal output so that a failing archive shows unzip's
        // own words in the test message.
        const std::string tested = run("unzip -t '" + zip + "' 2>&1", &status);
        EXPECT_EQ(status, 0) << tested;
        // The listing follows the order of the entries in the archive, so the three files must
        // have been added in this order and nothing else with them.
        EXPECT_EQ(run("unzip -Z1 '" + zip + "'"), "S0A12034.Dbf\nP0A12034.Dbf\nC0A12034.Dbf\n");
        const std::string unpacked = dir.file("unpacked");
        run("unzip -q -d '" + unpacked + "' '" + zip + "'");
        EXPECT_EQ(dbfread(unpacked + "/S0A12034.Dbf", kTransFields), transactions);
        EXPECT_EQ(dbfread(unpacked + "/C0A12034.Dbf", "CUST_CODE,TEL"), customers);
    }
};

TEST_F(VrqWindows, FirstEditionMonthThroughTheWindows) {
    // The dates sit on the edges of the month: 1 and 31 March belong to it, 1 April does not. The
    // bill of 31 March has no customer code and must still be exported, with that column empty.
    rows("CMHDR",
         {{{"SISERIES", Value("A")}, {"SINO", Value(1)}, {"SIDATE", date(2024, 3, 1)}, {"SISTOCKIST", Value("C001")}},
          {{"SISERIES", Value("A")}, {"SINO", Value(3)}, {"SIDATE", date(2024, 3, 31)}, {"SISTOCKIST", Value("")}},
          {{"SISERIES", Value("A")}, {"SINO", Value(4)}, {"SIDATE", date(2024, 4, 1)}, {"SISTOCKIST", Value("C001")}}});
    // This bill is dated before the second one in CMHDR yet is expected after it: in this edition
    // the rows come out table by table, not by date across the tables.
    rows(
        "SIHDR",
        {{{"SISERIES", Value("B")}, {"SINO", Value(7)}, {"SIDATE", date(2024, 3, 20)}, {"SISTOCKIST", Value("C002")}}});
    check("SI2HDR");
    // Stock lines belong to their bill by series and number, with STSR telling the kind: C for the
    // bills in CMHDR, S for the one in SIHDR. The same three parts make the invoice number in the
    // export, so C, A and 1 become CA000001 with the number filled to six digits.
    rows("STOCK", {{{"STSR", Value("C")},
                    {"STSERIES", Value("A")},
                    {"STSEQNO", Value(1)},
                    {"STDATE", date(2024, 3, 1)},
                    {"STPDCODE", Value("P1")},
                    {"STBHNO", Value("B1")},
                    {"STQTYIN", Value(20)},
                    {"STFREEQTY", Value(5.25)},
                    {"STDISCOUNT", Value(10)},
                    {"STRATE", Value(12.5)},
                    {"STTXSEQNO", Value("T1")}},
                   {{"STSR", Value("C")},
                    {"STSERIES", Value("A")},
                    {"STSEQNO", Value(3)},
                    {"STDATE", date(2024, 3, 31)},
                    {"STPDCODE", Value("P2")},
                    {"STBHNO", Value("B2")},
                    {"STQTYIN", Value(3)},
                    {"STRATE", Value(40)},
                    {"STTXSEQNO", Value("T2")}},
                   {{"STSR", Value("C")},
                    {"STSERIES", Value("A")},
                    {"STSEQNO", Value(4)},
                    {"STDATE", date(2024, 4, 1)},
                    {"STPDCODE", Value("P2")},
                    {"STQTYIN", Value(8)}},
                   {{"STSR", Value("S")},
                    {"STSERIES", Value("B")},
                    {"STSEQNO", Value(7)},
                    {"STDATE", date(2024, 3, 20)},
                    {"STPDCODE", Value("P2")},
                    {"STBHNO", Value("B2")},
                    {"STQTYIN", Value(1)},
                    {"STRATE", Value(41)},
                    {"STTXSEQNO", Value("T2")}}});
    export_march("U");
    transfer_march();
    // The last row of each list is the closing row. It holds the number of rows with itself
    // counted, so three sales give 4, right-aligned in the ten places of CUST_CODE. The 20 units
    // with 5.25 free come out as 19.75 in this edition and as 20.0 in the other. The tax column
    // shows the rate of the line's tax code: 5.0 for T1 and 4.0 for T2.
    check_archive({"C001|P1|2024-03-01|CA000001|19.75|5.25|10|5.0", "|P2|2024-03-31|CA000003|3.0|0.0|0|4.0",
                   "C002|P2|2024-03-20|SB000007|1.0|0.0|0|4.0", "         4||None||None|None|None|None"},
                  {"C001|0484-222333", "|", "C002|0484-111", "         4|"});
}

TEST_F(VrqWindows, SecondEditionMonthThroughTheWindows) {
    // This edition keeps both series in one header table, with the customer in CUCD. The bill of
    // 20 March is entered last but expected second, so the rows must come out by date and not in
    // the order of the records.
    rows("C_INVHDR",
         {{{"SISSR", Value("A")}, {"SISEQNO", Value(1)}, {"SIDATE", date(2024, 3, 1)}, {"CUCD", Value("C001")}},
          {{"SISSR", Value("A")}, {"SISEQNO", Value(3)}, {"SIDATE", date(2024, 3, 31)}, {"CUCD", Value("")}},
          {{"SISSR", Value("A")}, {"SISEQNO", Value(4)}, {"SIDATE", date(2024, 4, 1)}, {"CUCD", Value("C001")}},
          {{"SISSR", Value("B")}, {"SISEQNO", Value(7)}, {"SIDATE", date(2024, 3, 20)}, {"CUCD", Value("C002")}}});
    rows("C_STOCK", {{{"STSR", Value("I")},
                      {"STSEQSR", Value("A")},
                      {"STSEQNO", Value(1)},
                      {"STDATE", date(2024, 3, 1)},
                      {"PDCD", Value("P1")},
                      {"BHNO", Value("B1")},
                      {"TOTQTY1", Value(20)},
                      {"STFREEQTY", Value(5.25)},
                      {"DISCRT", Value(10)},
                      {"RATE", Value(12.5)},
                      {"TXCD", Value("T1")}},
                     {{"STSR", Value("I")},
                      {"STSEQSR", Value("A")},
                      {"STSEQNO", Value(3)},
                      {"STDATE", date(2024, 3, 31)},
                      {"PDCD", Value("P2")},
                      {"BHNO", Value("B2")},
                      {"TOTQTY1", Value(3)},
                      {"RATE", Value(40)},
                      {"TXCD", Value("T2")}},
                     {{"STSR", Value("I")},
                      {"STSEQSR", Value("A")},
                      {"STSEQNO", Value(4)},
                      {"STDATE", date(2024, 4, 1)},
                      {"PDCD", Value("P2")},
                      {"TOTQTY1", Value(8)}},
                     {{"STSR", Value("I")},
                      {"STSEQSR", Value("B")},
                      {"STSEQNO", Value(7)},
                      {"STDATE", date(2024, 3, 20)},
                      {"PDCD", Value("P2")},
                      {"BHNO", Value("B2")},
                      {"TOTQTY1", Value(1)},
                      {"RATE", Value(41)},
                      {"TXCD", Value("T2")}}});
    export_march("C");
    transfer_march();
    // Invoice numbers have five digits here against six in the first edition, so A and 1 give
    // IA00001. The customers follow the order in which the sales first name them, which puts C002
    // before the customer without a code.
    check_archive({"C001|P1|2024-03-01|IA00001|20.0|5.25|10|5.0", "C002|P2|2024-03-20|IB00007|1.0|0.0|0|4.0",
                   "|P2|2024-03-31|IA00003|3.0|0.0|0|4.0", "         4||None||None|None|None|None"},
                  {"C001|0484-222333", "C002|0484-111", "|", "         4|"});
}

TEST_F(VrqWindows, EmptyMonthEntryKeepsTheWindowOpen) {
    rt::Ref<VRQEXPORTFILESSEP> w = rt::ref_cast<VRQEXPORTFILESSEP>(rt::create("VRQEXPORTFILESSEP"_sym));
    rt::send(*w, "SHOW"_sym, {Value(true), Value("U")});
    gui::test::Dialog d = robot.driver(*w);
    d.focus("MDATEFROM");
    // Clears the edit with the keys a user has: to the start, select to the end, delete. The
    // window opens with a proposed month, so an empty entry has to be made on purpose.
    d.key(gui::VK_HOME);
    d.key(gui::VK_END, gui::test::kShift);
    d.key(gui::VK_DELETE);
    EXPECT_EQ(rt::alltrim(d.text("MDATEFROM")), "");
    d.click("PUSHOKBUTTON");
    EXPECT_TRUE(w->alive());
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "Enter Transfer Date");
    // The proposed month would have given this name, so its absence shows that the run did not
    // fall back on March.
    EXPECT_FALSE(std::filesystem::exists(file("S0A12034.Dbf")));
    // A refused OK leaves the window open, so the test has to close it itself; the tests in which
    // the run succeeds find it closed already.
    rt::send(*w, "DESTROY"_sym);
}

// What the clerk meets before a run that could only write an empty month or
// another stockist's files: each is refused at OK with its message, the
// window stays open and nothing is written.
TEST_F(VrqWindows, OkRefusesWhatCouldOnlyWriteAnEmptyOrAWrongMonth) {
    first_edition_month();
    auto* company = dynamic_cast<CURCOMPANYCLASS*>(GOCURCOMPANY.object_value());
    ASSERT_TRUE(company);
    company->ISNO = Value("RP1  ");
    // The books run from April 2023 to March 2024. The two refused months below lie outside them,
    // and March 2024 is their last month.
    company->STARTDT = date(2023, 4, 1);
    company->ENDDT = date(2024, 3, 31);
    // Each case spoils one thing and keeps the rest valid, so the message can only come from that
    // one. An empty function leaves the usual two groups ticked.
    const struct {
        const char* what;
        const char* month;
        std::function<void()> groups;
        const char* code;
        const char* message;
    } cases[] = {
        {"no group ticked", "032024", [this] { ui.on_select = [](const rt::Array&, const rt::Array&) { return true; }; },
         "A12", "Select Groups for Data Transfer"},
        {"a month before the books", "032014", [] {}, "A12",
         "03/2014 is not in the company's financial year 01/04/2023 to 31/03/2024.\r\nEnter a month of the company's "
         "books."},
        {"a month after the books", "042024", [] {}, "A12",
         "04/2024 is not in the company's financial year 01/04/2023 to 31/03/2024.\r\nEnter a month of the company's "
         "books."},
        {"a code longer than the files' four", "032024", [] {}, "A1234",
         "The stockist code \"A1234\" has 5 characters. A VRQ stockist code has at most 4: the file names and the "
         "STK_CODE field hold 4.\nNo transfer file was written."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Otherwise the groups or options saved through an earlier window could be restored into
        // this one and blur what the case tests.
        saved_sets().clear();
        // Set before the window is shown, since the code is taken over at the first SHOW and a
        // later change does not reach the window.
        GCSTOCKISTSEP = Value(c.code);
        c.groups();
        rt::Ref<VRQEXPORTFILESSEP> w = rt::ref_cast<VRQEXPORTFILESSEP>(rt::create("VRQEXPORTFILESSEP"_sym));
        rt::send(*w, "SHOW"_sym, {Value(true), Value("U")});
        gui::test::Dialog d = robot.driver(*w);
        d.set("MDATEFROM", c.month);
        // Leaving the edit is what hands its text over as the value; the digits were entered
        // without the stroke.
        d.key(gui::VK_TAB);
        d.click("PBGROUPLIST");
        // Drops anything the picker or the edit may have said, so the single message counted below
        // is the one from OK.
        ui.shown.clear();
        d.click("PUSHOKBUTTON");
        EXPECT_TRUE(w->alive());
        ASSERT_EQ(ui.shown.size(), 1u);
        EXPECT_EQ(ui.shown[0].kind, "error");
        EXPECT_EQ(ui.shown[0].text, c.message);
        EXPECT_TRUE(month_files().empty());
        // The code A1234 cut to the four places of the file name would be A123, so this looks for
        // files written under a shortened code, which could be another stockist's.
        EXPECT_TRUE(month_files("A123").empty());
        // A month refused is given back to be typed again.
        if (std::string(c.message).find("financial year") != std::string::npos) {
            EXPECT_EQ(d.focus_name(), "MDATEFROM");
            // Typed without clearing first: the refused month must be selected when the focus
            // returns, or the new characters would mix with the old.
            d.type("02/2024");
            EXPECT_EQ(d.text("MDATEFROM"), "02/2024");
        }
        rt::send(*w, "DESTROY"_sym);
        // Puts the usual choice back after the case that replaced it, so the next case starts with
        // two groups ticked.
        SetUpSelection();
    }
    // The last month of the books is taken.
    GCSTOCKISTSEP = Value("A12");
    // March 2024 ends on the very day the books do, so this shows that the upper bound is
    // included.
    export_march("U");
    EXPECT_EQ(dbfread(file("S0A12034.Dbf"), "INV_NUM").size(), 6u);  // five rows and the closing row
}

// A company without product groups: the Group List says so, and OK says
// again that there are none to tick, with where they come from.
TEST_F(VrqWindows, OkOfACompanyWithoutGroupsSaysAgainThatItHasNone) {
    auto* company = dynamic_cast<CURCOMPANYCLASS*>(GOCURCOMPANY.object_value());
    ASSERT_TRUE(company);
    // With March inside the books and a valid code, the lack of groups is the one reason left for
    // OK to refuse.
    company->STARTDT = date(2023, 4, 1);
    company->ENDDT = date(2024, 3, 31);
    {
        auto group = open("GROUP", Value(2));
        for (group->go_top(); !group->eof(); group->skip(1))
            if (group->RECLOCK(Value())) {
                // Deletion stands between the record lock and the commit that releases it, and the
                // table is closed before the window needs it.
                group->delete_record();
                group->COMMITANDUNLOCK();
            }
        group->CLOSE();
    }
    GCSTOCKISTSEP = Value("A12");
    rt::Ref<VRQEXPORTFILESSEP> w = rt::ref_cast<VRQEXPORTFILESSEP>(rt::create("VRQEXPORTFILESSEP"_sym));
    rt::send(*w, "SHOW"_sym, {Value(true), Value("U")});
    gui::test::Dialog d = robot.driver(*w);
    d.set("MDATEFROM", "032024");
    d.key(gui::VK_TAB);
    d.click("PBGROUPLIST");
    ASSERT_EQ(ui.shown.size(), 1u);
    // A position of 0 from rfind with start 0 means the text begins with these words. The
    // explanation that follows them is printed on failure but not compared here.
    EXPECT_EQ(ui.shown[0].text.rfind("No Item Exist\r\n", 0), 0u) << ui.shown[0].text;
    ui.shown.clear();
    d.click("PUSHOKBUTTON");
    EXPECT_TRUE(w->alive());
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].kind, "error");
    EXPECT_EQ(ui.shown[0].text, std::string("Select Groups for Data Transfer\r\n") + ui::kNoProductGroups);
    EXPECT_TRUE(month_files().empty());
    rt::send(*w, "DESTROY"_sym);
}

// A month whose chosen groups sold nothing, exported over the month's files
// that hold its sales: the clerk is asked, and No keeps the month on disk
// as it was; the window then closes without a word of completion.
TEST_F(VrqWindows, AnEmptyMonthReplacesTheMonthOnDiskOnlyWhenTheClerkSaysSo) {
    first_edition_month();
    // Added after the fixture's groups, so it comes last in the picker; the selection further down
    // relies on that when it ticks the final row.
    rows("GROUP", {{{"GPCODE", Value("G04")}, {"GPNAME", Value("Zeta Without Sales")}}});
    export_march("U");
    // A snapshot of the files' names and contents, taken while they hold the sales, to be compared
    // after the refused replacement.
    const auto good = month_files();
    ASSERT_FALSE(good.empty());
    // Only the group without sales.
    ui.on_select = [](const rt::Array&, const rt::Array& rows) {
        // Clears the two ticks restored from the saved list as well as setting the last one;
        // leaving them would bring the sales back into the run.
        for (size_t i = 1; i <= rows.size(); ++i) rows.get(i).array_value().at(2) = Value(i == rows.size());
        return true;
    };
    // A second window for the same month. It needs no clicks on the options or the month, because
    // the working date still proposes March.
    rt::Ref<VRQEXPORTFILESSEP> w = rt::ref_cast<VRQEXPORTFILESSEP>(rt::create("VRQEXPORTFILESSEP"_sym));
    rt::send(*w, "SHOW"_sym, {Value(true), Value("U")});
    gui::test::Dialog d = robot.driver(*w);
    d.click("PBGROUPLIST");
    EXPECT_EQ(rt::string_or_empty(w->MGLIST), "/G04    /");
    ui.shown.clear();
    // Answers the coming question with No. It is set before the click, since the question is asked
    // while OK is being handled.
    ui.yes_no_answers = {false};
    d.click("PUSHOKBUTTON");
    EXPECT_FALSE(w->alive());
    expect_empty_march_asked(5);
    // Compares names and contents exactly, so a file rewritten with other content would show even
    // if its name stayed.
    EXPECT_TRUE(month_files() == good);
}

// A run refused by a full disk or a table it cannot read keeps the window
// and what the clerk chose in it (the month, the groups, the options): its
// OK once the cause is gone writes the month.
TEST_F(VrqWindows, ARefusedRunKeepsTheWindowAndItsChoices) {
    first_edition_month();
    const std::string stock = dir.file("STOCK.DBF");
    const std::string kept = dir.file("STOCK.KEPT");
    // Two different ways to fail, run through the same steps: the disk refuses while files are
    // written, or a source table is not there to be read.
    for (const char* cause : {"a full disk", "a table missing"}) {
        SCOPED_TRACE(cause);
        saved_sets().clear();  // the options as a first run finds them: none ticked
        rt::Ref<VRQEXPORTFILESSEP> w = rt::ref_cast<VRQEXPORTFILESSEP>(rt::create("VRQEXPORTFILESSEP"_sym));
        rt::send(*w, "SHOW"_sym, {Value(true), Value("U")});
        gui::test::Dialog d = robot.driver(*w);
        d.set("MDATEFROM", "03/2024");
        d.click("PBGROUPLIST");
        // TRANSDISC is left out on purpose, so the check after the refusal covers an option that
        // must stay off as well as two that must stay on.
        for (const char* option : {"TRANSFRQTY", "TRANSADDR"}) d.click(option);
        ui.shown.clear();
        if (std::string(cause) == "a full disk") {
            // The limit lasts as long as this object, so it is gone at the end of the block and
            // the second OK can write normally.
            transfertest_limits::FileSizeLimit full(300);
            d.click("PUSHOKBUTTON");
        } else {
            // The table is away just for the one click and is back before any check, so the second
            // OK finds it whatever the first one did.
            std::filesystem::rename(stock, kept);
            d.click("PUSHOKBUTTON");
            std::filesystem::rename(kept, stock);
        }
        ASSERT_FALSE(ui.shown.empty());
        EXPECT_EQ(ui.shown.back().kind, "error") << ui.shown.back().text;
        ASSERT_TRUE(w->alive());
        EXPECT_EQ(d.text("MDATEFROM"), "03/2024");
        EXPECT_EQ(rt::string_or_empty(w->MGLIST), "/G01    /G02    /");
        EXPECT_TRUE(rt::is_true(w->TRANSFRQTY));
        EXPECT_FALSE(rt::is_true(w->TRANSDISC));
        EXPECT_TRUE(rt::is_true(w->TRANSADDR));
        // A refused run must leave nothing half written, not even the files it may have begun
        // before the failure.
        EXPECT_TRUE(month_files().empty());
        ui.shown.clear();
        // The same window is used again with nothing re-entered, so the files can be written only
        // from the choices it kept.
        d.click("PUSHOKBUTTON");
        EXPECT_FALSE(w->alive());
        ASSERT_FALSE(ui.shown.empty());
        EXPECT_EQ(ui.shown.back().kind, "info") << ui.shown.back().text;
        EXPECT_FALSE(month_files().empty());
        // Removes this round's files; left in place, they would make the next cause fail the check
        // that a refused run wrote nothing.
        for (const auto& [name, bytes] : month_files()) std::filesystem::remove(dir.file(name));
    }
}

TEST_F(VrqWindows, PurchaseModeProposesTheRangeAndRunsThePurchases) {
    for (const char* t : {"PIHDR", "STOCK", "PURMAS", "CR2HDR", "CR2DTL", "ACCOUNT"}) check(t);
    rt::Ref<VRQEXPORTFILESSEP> w = rt::ref_cast<VRQEXPORTFILESSEP>(rt::create("VRQEXPORTFILESSEP"_sym));
    // False selects the purchase mode, in which the window asks for a range of two dates instead
    // of a month.
    rt::send(*w, "SHOW"_sym, {Value(false), Value("C")});
    gui::test::Dialog d = robot.driver(*w);
    EXPECT_EQ(w->caption(), "Export Purchase Data To VRQ Files");
    // Working date 10 April 2024: from the 26th of March to the 25th of April.
    EXPECT_EQ(shown(rt::send(*w, "GETPARAMVALUE"_sym, {Value("MDATEFROM"_sym)})), "20240326");
    EXPECT_EQ(shown(rt::send(*w, "GETPARAMVALUE"_sym, {Value("MDATEUPTO"_sym)})), "20240425");
    d.click("PUSHOKBUTTON");
    EXPECT_FALSE(w->alive());
    // The day entered is dropped: the range starts on the 1st of March.
    EXPECT_EQ(w->DATEFROM.date_value(), rt::ymd_to_day(2024, 3, 1));
    // The name follows the end of the range, not its start: T, then 0A12, then 04 for April and 4
    // for 2024. With no purchases the file holds its closing row alone, marked 9999, and the count
    // of 1 is that row itself.
    EXPECT_EQ(dbfread(file("T0A12044.Dbf"), "STKCODE,PRODCD"), std::vector<std::string>{"9999|           1"});
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text,
              "No purchases or returns to suppliers found from 01/03/2024 to 25/04/2024.\r\nThe files hold only "
              "their closing rows.");
}

TEST_F(VrqWindows, MonthIsTheExpiryEditAndPurchaseDatesKeepToTheFinancialYear) {
    // The month row of the sales mode: the expiry-date edit, whose value is
    // the first day of the month it shows.
    rt::Ref<VRQEXPORTFILESSEP> sales = rt::ref_cast<VRQEXPORTFILESSEP>(rt::create("VRQEXPORTFILESSEP"_sym));
    rt::send(*sales, "SHOW"_sym, {Value(true), Value("U")});
    // The control is asked for its class because the shown text alone would not tell this edit
    // from an ordinary one.
    Value month = rt::send(*sales, "GETCONTROL"_sym, {Value("MDATEFROM"_sym)});
    ASSERT_TRUE(month.is_object());
    EXPECT_EQ(month.object_value()->class_name().name(), "TBEXPIRYSLE");
    EXPECT_EQ(robot.driver(*sales).text("MDATEFROM"), "03/2024");
    EXPECT_EQ(shown(rt::send(*sales, "GETPARAMVALUE"_sym, {Value("MDATEFROM"_sym)})), "20240301");
    // Another month typed is taken as the edit is left.
    gui::test::Dialog sd = robot.driver(*sales);
    sd.set("MDATEFROM", "022024");
    sd.key(gui::VK_TAB);
    // The focus moves on only if the edit accepts the entry, so this is the sign that 022024 was
    // taken without its stroke.
    EXPECT_NE(sd.focus_name(), "MDATEFROM");
    EXPECT_EQ(shown(rt::send(*sales, "GETPARAMVALUE"_sym, {Value("MDATEFROM"_sym)})), "20240201");
    rt::send(*sales, "DESTROY"_sym);
    // With expiry dates kept as whole dates the entry takes a day as well.
    rt::assign(GOSYSCONST, "EXPDATEFORMAT"_sym, Value("DD/MM/YYYY"));
    // Both export windows must behave alike, so they are created by name and handled through their
    // common base. The date format is changed before they are created, and here the value keeps
    // the day: 15 February, not the 1st.
    for (const char* cls : {"VRQEXPORTFILESSEP", "VRQEXPORTFILES"}) {
        SCOPED_TRACE(cls);
        rt::Ref<ui::PARAMETERDATAWINDOW> w = rt::ref_cast<ui::PARAMETERDATAWINDOW>(rt::create(rt::Symbol(cls)));
        rt::send(*w, "SHOW"_sym, {Value(true), Value("U")});
        gui::test::Dialog dd = robot.driver(*w);
        dd.set("MDATEFROM", "15/02/2024");
        dd.key(gui::VK_TAB);
        EXPECT_NE(dd.focus_name(), "MDATEFROM");
        EXPECT_EQ(shown(rt::send(*w, "GETPARAMVALUE"_sym, {Value("MDATEFROM"_sym)})), "20240215");
        rt::send(*w, "DESTROY"_sym);
    }
    // The format belongs to a shared object, so it goes back to months before the purchase windows
    // are opened.
    rt::assign(GOSYSCONST, "EXPDATEFORMAT"_sym, Value("MM/YYYY"));

    // The purchase range of either window takes only dates of the
    // financial year (April 2024 to March 2025).
    set_global("SDATE"_sym, date(2024, 4, 1));
    set_global("ENDFY"_sym, date(2025, 3, 31));
    for (const char* cls : {"VRQEXPORTFILESSEP", "VRQEXPORTFILES"}) {
        SCOPED_TRACE(cls);
        ui.shown.clear();
        rt::Ref<ui::PARAMETERDATAWINDOW> w = rt::ref_cast<ui::PARAMETERDATAWINDOW>(rt::create(rt::Symbol(cls)));
        rt::send(*w, "SHOW"_sym, {Value(false), Value("U")});
        gui::test::Dialog d = robot.driver(*w);
        for (const char* field : {"MDATEFROM", "MDATEUPTO"}) {
            // The days just outside either end of the year: one before 1 April 2024 and one after
            // 31 March 2025. A comparison wrong by a single day would let one of them through.
            for (const char* refused : {"31/03/2024", "01/04/2025"}) {
                d.set(field, refused);
                d.key(gui::VK_TAB);
                ASSERT_FALSE(ui.shown.empty()) << field << " " << refused;
                EXPECT_EQ(ui.shown.back().text, "Invalid Date. Date out of financial year.");
                // A refused date keeps the user in its field, so the next entry goes to the same
                // place without a click.
                EXPECT_EQ(d.focus_name(), field);
                ui.shown.clear();
            }
            // The first day of the year itself is accepted. For MDATEUPTO it equals the start
            // already entered, so a range of a single day is allowed too.
            d.set(field, "01/04/2024");
            d.key(gui::VK_TAB);
            EXPECT_TRUE(ui.shown.empty()) << field;
            EXPECT_NE(d.focus_name(), field);
        }
        rt::send(*w, "DESTROY"_sym);
    }
}

TEST_F(VrqWindows, TransferWindowPicksItsFolderAndOpensCentred) {
    auto t = rt::ref_cast<TRANSFERFILESSEP>(rt::create("TRANSFERFILESSEP"_sym));
    rt::send(*t, "SHOW"_sym, {Value(), Value(false), Value(true), Value(""), GCSTOCKISTSEP, Value("U")});
    gui::WINDOW* pw = dynamic_cast<gui::WINDOW*>(t->OPARAMWIN.object_value());
    ASSERT_TRUE(pw);
    const gui::Size screen = gui::model().backend().screen_size();
    const gui::Point o = pw->origin();
    const gui::Size s = pw->size();
    // Whole-number halves can differ by one. A window 301 wide on a screen 1024 wide may start at
    // 361, which puts its middle at 361 + 150 = 511 against the screen's 512.
    EXPECT_LE(std::abs(o.x + s.width / 2 - screen.width / 2), 1);
    EXPECT_LE(std::abs(o.y + s.height / 2 - screen.height / 2), 1);
    gui::test::Dialog d = robot.driver(*pw);
    // Choosing a drive makes the path editable, which the folder button needs; the path of the
    // drive first proposed is fixed.
    d.select("DRIVEL", "Q");
    const std::string folder = dir.win() + "target\\Month Files";
    // The answer is prepared before the click, because the folder dialog opens and closes within
    // it. The check that follows shows that the dialog was really asked for and not skipped.
    robot.answer_folder(folder);
    d.click_edit_button("PATH");
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_EQ(rt::rtrim(d.text("PATH")), folder);
    d.click("PUSHEXITBUTTON");
    EXPECT_FALSE(pw->alive());
}

// The transfer window's month row is the expiry-date edit as the export
// windows' is: it shows the proposed month, takes another typed, and with
// expiry dates kept whole takes a day, of which the month is transferred.
TEST_F(VrqWindows, TransferWindowsMonthIsTheExpiryEdit) {
    struct Case {
        const char* format;
        const char* typed;
        const char* shown_first;
        const char* value;
    };
    // The proposal is the day 28 days before 10 April, that is 13 March: the month format shows
    // just 03/2024, the full format shows the day. The typed value follows the same rule, 1
    // February in the first case and 15 February in the second.
    const Case cases[] = {{"MM/YYYY", "022024", "03/2024", "20240201"},
                          {"DD/MM/YYYY", "15/02/2024", "13/03/2024", "20240215"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        rt::assign(GOSYSCONST, "EXPDATEFORMAT"_sym, Value(c.format));
        ui.shown.clear();
        auto t = rt::ref_cast<TRANSFERFILESSEP>(rt::create("TRANSFERFILESSEP"_sym));
        rt::send(*t, "SHOW"_sym, {Value(), Value(true), Value(false), Value(""), GCSTOCKISTSEP, Value("U")});
        // Controls are asked of the inner window, since the transfer object itself only holds it.
        const Value month = rt::send(t->OPARAMWIN, "GETCONTROL"_sym, {Value("MTRANDATE"_sym)});
        ASSERT_TRUE(month.is_object());
        EXPECT_EQ(month.object_value()->class_name().name(), "TBEXPIRYSLE");
        gui::WINDOW* pw = dynamic_cast<gui::WINDOW*>(t->OPARAMWIN.object_value());
        ASSERT_TRUE(pw);
        gui::test::Dialog d = robot.driver(*pw);
        EXPECT_EQ(rt::rtrim(d.text("MTRANDATE")), c.shown_first);
        d.set("MTRANDATE", c.typed);
        d.key(gui::VK_TAB);
        EXPECT_NE(d.focus_name(), "MTRANDATE");
        EXPECT_EQ(shown(rt::send(t->OPARAMWIN, "GETPARAMVALUE"_sym, {Value("MTRANDATE"_sym)})), c.value);
        // OK takes the month of the entry: February's files are looked for.
        d.select("DRIVEL", "Q");
        d.click("PUSHOKBUTTON");
        // Both cases end on the 1st of February: the day typed in the second one is dropped when
        // OK takes the entry over.
        EXPECT_EQ(shown(t->MTRANDATE), "20240201");
        ASSERT_FALSE(ui.shown.empty());
        // No export has been run for February, so the transfer stops here. That makes the message
        // a sign that the typed month was used, and the window stays open for another choice.
        EXPECT_EQ(ui.shown.back().text, "Database Files Missing");
        EXPECT_TRUE(pw->alive());
        d.click("PUSHEXITBUTTON");
    }
    rt::assign(GOSYSCONST, "EXPDATEFORMAT"_sym, Value("MM/YYYY"));
}

// A company without product groups is told where they come from, and no
// empty picker comes up.
TEST_F(VrqWindows, AnEmptyGroupListSaysWhereTheGroupsComeFrom) {
    // The fixture's groups taken out again: a company without groups.
    for (const char* f : {"GROUP.DBF", "GROUP.CDX", "Group.dbf", "Group.cdx"}) std::filesystem::remove(dir.file(f));
    // With its files gone, opening the table creates it anew without records; it is closed at once
    // so that the window can open it itself.
    open("GROUP", Value(2))->CLOSE();
    // Set if the selection is ever called, which is how the test can tell that no picker came up.
    bool picker = false;
    ui.on_select = [&](const rt::Array&, const rt::Array&) {
        picker = true;
        return true;
    };
    rt::Ref<VRQEXPORTFILESSEP> w = rt::ref_cast<VRQEXPORTFILESSEP>(rt::create("VRQEXPORTFILESSEP"_sym));
    rt::send(*w, "SHOW"_sym, {Value(true), Value("U")});
    ui.shown.clear();
    robot.driver(*w).click("PBGROUPLIST");
    EXPECT_FALSE(picker);
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].kind, "info");
    std::string told = "No Item Exist\r\n";
    told += ::ui::kNoProductGroups;
    EXPECT_EQ(ui.shown[0].text, told);
    EXPECT_EQ(rt::string_or_empty(w->MGLIST), "");
    rt::send(*w, "DESTROY"_sym);
}

TEST_F(VrqWindows, GroupPickerKeepsTheListWhenCancelled) {
    // Saved before the window is shown, because SHOW is where the list is restored into MGLIST.
    saved_sets()["VRQSGRP.REP"] = {Value("/G03    /")};
    rt::Ref<VRQEXPORTFILESSEP> w = rt::ref_cast<VRQEXPORTFILESSEP>(rt::create("VRQEXPORTFILESSEP"_sym));
    rt::send(*w, "SHOW"_sym, {Value(true), Value("U")});
    EXPECT_EQ(rt::string_or_empty(w->MGLIST), "/G03    /");
    // The picker offers the groups by name, ticked by the saved list.
    std::string offered;
    ui.on_select = [&](const rt::Array& names, const rt::Array& rows) {
        for (size_t i = 1; i <= rows.size(); ++i) {
            rt::Array row = rows.get(i).array_value();
            // The name comes from the first array and the tick from the second at the same index,
            // so this also checks that the two stay in step.
            offered +=
                rt::rtrim(rt::string_or_empty(names.get(i).array_value().get(1))) + "=" + shown(row.get(2)) + " ";
            row.at(2) = Value(true);
        }
        // Ticks every group and then cancels. If the window used the rows without looking at the
        // result, the list would now name all three groups.
        return false;
    };
    robot.driver(*w).click("PBGROUPLIST");
    EXPECT_EQ(offered, "Alpha Pharma=F Beta Labs=F Gamma Foods=T ");
    EXPECT_EQ(rt::string_or_empty(w->MGLIST), "/G03    /");
    EXPECT_EQ(saved_sets()["VRQSGRP.REP"].size(), 1u);
    rt::send(*w, "DESTROY"_sym);
}

TEST_F(VrqWindows, GroupPickerKeepsCodesAsStored) {
    // Codes shorter than their field, one with a leading blank, one with a
    // blank inside, each beside a near miss; the saved list holds the chosen
    // codes blank-padded, as the picker writes them.
    rows("GROUP", {{{"GPCODE", Value(" A")}, {"GPNAME", Value("Kappa")}},
                   {{"GPCODE", Value("A")}, {"GPNAME", Value("Lambda")}},
                   {{"GPCODE", Value("C 3")}, {"GPNAME", Value("Mu")}},
                   {{"GPCODE", Value("C3")}, {"GPNAME", Value("Nu")}}});
    // Each code fills seven places: the blank before A and the one inside C 3 belong to the codes,
    // the ones behind are padding.
    const std::string saved = "/ A     /C 3    /";
    saved_sets()["VRQSGRP.REP"] = {Value(saved)};
    rt::Ref<VRQEXPORTFILESSEP> w = rt::ref_cast<VRQEXPORTFILESSEP>(rt::create("VRQEXPORTFILESSEP"_sym));
    rt::send(*w, "SHOW"_sym, {Value(true), Value("U")});
    std::string offered;
    ui.on_select = [&](const rt::Array&, const rt::Array& rows) {
        for (const Value& r : rows) {
            const rt::Array row = r.array_value();
            // The brackets make leading and trailing blanks visible in the comparison.
            offered += "[" + rt::string_or_empty(row.get(1)) + "]=" + shown(row.get(2)) + " ";
        }
        return true;
    };
    robot.driver(*w).click("PBGROUPLIST");
    // Trimming both sides would tick A along with the code that begins with a blank, and dropping
    // inner blanks would tick C3 along with C 3. Just the two exact matches may show T.
    EXPECT_EQ(offered, "[G01    ]=F [G02    ]=F [G03    ]=F [ A     ]=T [A      ]=F [C 3    ]=T [C3     ]=F ");
    // Confirmed as offered, the list comes back as it was saved.
    EXPECT_EQ(rt::string_or_empty(w->MGLIST), saved);
    ASSERT_EQ(saved_sets()["VRQSGRP.REP"].size(), 1u);
    EXPECT_EQ(shown(saved_sets()["VRQSGRP.REP"][0]), saved);
    rt::send(*w, "DESTROY"_sym);
}

TEST_F(VrqWindows, ShownTwiceKeepsItsRows) {
    rt::Ref<VRQEXPORTFILESSEP> w = rt::ref_cast<VRQEXPORTFILESSEP>(rt::create("VRQEXPORTFILESSEP"_sym));
    rt::send(*w, "SHOW"_sym, {Value(true), Value("U")});
    // The parameter rows are built when the window is shown. Their number must not grow at the
    // second SHOW, which would put each entry on the window twice.
    const size_t rows = w->PARAMARR.size();
    // Changed between the two calls to show that the window keeps the code it was first shown
    // with, A12.
    GCSTOCKISTSEP = Value("B99");
    rt::send(*w, "SHOW"_sym, {Value(true), Value("U")});
    EXPECT_EQ(w->PARAMARR.size(), rows);
    EXPECT_EQ(rt::string_or_empty(w->MSTKCODE), "A12");
    rt::send(*w, "DESTROY"_sym);
}

}  // namespace

// The month entry both the export and the transfer window read: the month
// and year typed, or a date; anything naming no month gives 0.
TEST(MonthOfEntry, TextsAndDatesNameTheirFirstDay) {
    // Each case pairs an entry with the first day of its month, or with 0 when it names none.
    // Two-digit years split at 50: 12/49 is 2049 and 01/50 is 1950. Six digits without a stroke
    // give 0 here, although the windows accept them, because this function gets the bare text and
    // not the edit's. A month outside 1 to 12, the year 3026 and an empty date give 0 as well.
    struct Case {
        Value entry;
        int32_t first;
    } cases[] = {
        {Value("03/2026"), rt::ymd_to_day(2026, 3, 1)},
        {Value(" 3/26 "), rt::ymd_to_day(2026, 3, 1)},
        {Value("12/49"), rt::ymd_to_day(2049, 12, 1)},
        {Value("01/50"), rt::ymd_to_day(1950, 1, 1)},
        {Value("11/ 2025"), rt::ymd_to_day(2025, 11, 1)},
        {Value::date(rt::ymd_to_day(2026, 2, 17)), rt::ymd_to_day(2026, 2, 1)},
        {Value::date(0), 0},
        {Value(""), 0},
        {Value("  /    "), 0},
        {Value("13/2026"), 0},
        {Value("00/2026"), 0},
        {Value("032026"), 0},
        {Value("03/3026"), 0},
        {Value(), 0},
    };
    // The entry is printed with a failure, since the loop alone would not tell which case it was.
    for (const Case& c : cases) EXPECT_EQ(transfer::month_of_entry(c.entry), c.first) << rt::string_or_empty(c.entry);
}

// A month typed that is none is refused at OK in words that say why (an
// empty one as before); the window stays open and the month is typed again.
TEST_F(VrqWindows, AMonthThatIsNoneIsRefusedSayingWhy) {
    struct Case {
        const char* typed;
        const char* said;
    };
    for (const Case& c : {Case{"13/2026", "13 is no month: enter the month as MM/YYYY, 01 to 12."},
                          Case{"00/2026", "00 is no month: enter the month as MM/YYYY, 01 to 12."}}) {
        SCOPED_TRACE(c.typed);
        ui.shown.clear();
        rt::Ref<VRQEXPORTFILESSEP> w = rt::ref_cast<VRQEXPORTFILESSEP>(rt::create("VRQEXPORTFILESSEP"_sym));
        rt::send(*w, "SHOW"_sym, {Value(true), Value("U")});
        gui::test::Dialog d = robot.driver(*w);
        // Typed straight into the window, with no click before it, so the month must have the
        // focus as the window opens.
        d.type(c.typed);
        d.click("PUSHOKBUTTON");
        EXPECT_TRUE(w->alive());
        ASSERT_FALSE(ui.shown.empty());
        EXPECT_EQ(ui.shown.back().text, c.said);
        // The month is given back: the next typing, with no click, is the
        // month.
        EXPECT_EQ(d.focus_name(), "MDATEFROM");
        // Proves that the refused text is selected and not merely focused: what is typed replaces
        // it whole.
        d.type("11/2026");
        EXPECT_EQ(d.text("MDATEFROM"), "11/2026");
        rt::send(*w, "DESTROY"_sym);
        // The transfer window gets the same entry and must refuse it in the same words, though its
        // month field has another name.
        auto t = rt::ref_cast<TRANSFERFILESSEP>(rt::create("TRANSFERFILESSEP"_sym));
        rt::send(*t, "SHOW"_sym, {Value(), Value(true), Value(false), Value(""), GCSTOCKISTSEP, Value("U")});
        gui::WINDOW* pw = dynamic_cast<gui::WINDOW*>(t->OPARAMWIN.object_value());
        ASSERT_TRUE(pw);
        gui::test::Dialog td = robot.driver(*pw);
        td.type(c.typed);
        // Cleared after the typing, so the message read below comes from OK.
        ui.shown.clear();
        td.click("PUSHOKBUTTON");
        EXPECT_TRUE(pw->alive());
        ASSERT_FALSE(ui.shown.empty());
        EXPECT_EQ(ui.shown.back().text, c.said);
        EXPECT_EQ(td.focus_name(), "MTRANDATE");
        td.type("11/2026");
        EXPECT_EQ(td.text("MTRANDATE"), "11/2026");
        // Sent to the inner window, which is what was left open; the export class above is its own
        // window and gets the message directly.
        rt::send(*pw, "DESTROY"_sym);
    }
}

// The month each window proposes is typed over as the window opens, with
// or without its stroke, and again after Tab: no click and no beep first.
TEST_F(VrqWindows, TheProposedMonthIsTypedOverAsTheWindowOpens) {
    for (const char* typed : {"02/2024", "022024"}) {
        SCOPED_TRACE(typed);
        rt::Ref<VRQEXPORTFILESSEP> w = rt::ref_cast<VRQEXPORTFILESSEP>(rt::create("VRQEXPORTFILESSEP"_sym));
        rt::send(*w, "SHOW"_sym, {Value(true), Value("U")});
        gui::test::Dialog d = robot.driver(*w);
        // Typing goes to whatever has the focus, so a wrong start would make the checks below
        // meaningless; the test stops here instead.
        ASSERT_EQ(d.focus_name(), "MDATEFROM");
        // The counter runs on from one window to the next, so the test compares it before and
        // after the typing instead of expecting zero.
        const int beeps = robot.backend().beeps;
        d.type(typed);
        EXPECT_EQ(robot.backend().beeps, beeps);
        d.key(gui::VK_TAB);
        EXPECT_EQ(shown(rt::send(*w, "GETPARAMVALUE"_sym, {Value("MDATEFROM"_sym)})), "20240201");
        // Goes back into the month with Shift and Tab. Entering the edit again has to select its
        // text anew, or 01/2024 would be mixed into February's entry.
        d.key(gui::VK_TAB, gui::test::kShift);
        ASSERT_EQ(d.focus_name(), "MDATEFROM");
        d.type("01/2024");
        EXPECT_EQ(rt::alltrim(d.text("MDATEFROM")), "01/2024");
        rt::send(*w, "DESTROY"_sym);
    }
    // The transfer window is checked for the same behaviour with its own month field, starting
    // from the proposed 03/2024.
    auto t = rt::ref_cast<TRANSFERFILESSEP>(rt::create("TRANSFERFILESSEP"_sym));
    rt::send(*t, "SHOW"_sym, {Value(), Value(true), Value(false), Value(""), GCSTOCKISTSEP, Value("U")});
    gui::WINDOW* pw = dynamic_cast<gui::WINDOW*>(t->OPARAMWIN.object_value());
    ASSERT_TRUE(pw);
    gui::test::Dialog d = robot.driver(*pw);
    ASSERT_EQ(d.focus_name(), "MTRANDATE");
    d.type("02/2024");
    EXPECT_EQ(rt::alltrim(d.text("MTRANDATE")), "02/2024");
    rt::send(*pw, "DESTROY"_sym);
}
