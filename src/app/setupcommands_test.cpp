// The second edition's "Default CodeBlocks" command on the main window: its
// two questions and what each answer writes into the voucher types; the
// packing-slip lines' upgrade reaching the note conversion.
#include "app/setupcommands.h"

#include <gtest/gtest.h>

#include "app/mainwindow.h"
#include "app/start.h"
#include "core/context.h"
#include "platform/dbf/table.h"
#include "platform/gui/robot.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/date.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/strfuncs.h"
#include "ui/boxes.h"
#include "util/context.h"
#include "util/testkit.h"

using gui::test::Box;
using gui::test::Match;
using gui::test::Robot;
using rt::Value;

namespace {

constexpr const char* kOwnBlock = "{|p1,p2,p3,p4,GRLEDGER| MyOwnBrowser(p1,p2,p3,p4,GRLEDGER)}";
constexpr const char* kLedgerBrowse = "{|p1,p2,p3,p4,GRLEDGER| OpenGLQXBrowser(p1,p2,p3,p4,GRLEDGER)}";

// The main window over a company in a temporary folder, its boxes answered
// by the robot.
class MainWindowTest : public ::testing::Test {
protected:
    rt::SettingsScope settings_scope;
    testkit::TempDir company;
    std::unique_ptr<Robot> robot;
    std::unique_ptr<ui::WindowBoxes> boxes;

    // The settings objects of the edition, the global settings given, then
    // the main window.
    void open_main_window(const char* edition, const std::vector<std::pair<rt::Symbol, Value>>& globals) {
        rt::register_library();
        app::register_start();
        robot = std::make_unique<Robot>();
        boxes = std::make_unique<ui::WindowBoxes>();
        rt::settings().default_dir = company.win();
        GOQXCONST = Value(rt::create("QXCONSTCLASS"_sym));
        GOSYSCONST = Value(rt::create("SYSCONSTCLASS"_sym, {Value(edition)}));
        GOKNCONST = Value(rt::create("KNCONSTCLASS"_sym));
        GOGLOBALCONST = Value(rt::create("GLOBALCONSTCLASS"_sym));
        for (const auto& [name, v] : globals) rt::assign(GOGLOBALCONST, name, v);
        GOMAINWINDOW = Value(rt::create("MAINWINDOW"_sym, {Value(rt::create("APP"_sym))}));
    }
    // The tables of the classes, created empty.
    static void create_tables(std::initializer_list<const char*> classes) {
        for (const char* cls : classes) {
            Value t(
                rt::create(rt::Symbol(cls), {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(2)}));
            rt::send(t, "CLOSE"_sym);
        }
    }
    void TearDown() override {
        for (Value* g : {&GOSYSCONST, &GOKNCONST, &GOQXCONST, &GOGLOBALCONST, &GOMAINWINDOW}) *g = Value();
        boxes.reset();
        robot.reset();
    }
};

class DefaultCodeBlocks : public MainWindowTest {
protected:
    void SetUp() override {
        open_main_window("QX", {{"CURRENTDATE"_sym, Value::date(rt::ymd_to_day(2014, 7, 15))}});
        // A company in use: its tables are there.
        create_tables({"ACCOUNT", "SCHEDULE", "BKTYPE",  "BKDETAIL", "FORMAT",   "GROUP",   "C_UNIT",
                       "MSGROUP", "C_PATCAT", "CATMST",  "TAXTYPE",  "SERIES",   "PRODUCT", "GENMAST",
                       "BRAND",   "SHDMAS",   "C_STOCK", "LOCKDTL",  "IMCSVHDR", "IMCSVDTL"});
        // The sales invoice's voucher type with a browse block of the user's.
        Value t(rt::create("VNTYPE"_sym, {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(2)}));
        ASSERT_TRUE(rt::is_true(rt::send(t, "APPEND"_sym)));
        rt::send(t, "FIELDPUT"_sym, {Value("VTSERIES"), Value("rSA")});
        rt::send(t, "FIELDPUT"_sym, {Value("VTNAME"), Value("MY SALES")});
        rt::send(t, "FIELDPUT"_sym, {Value("VTWBLOCK"), Value(kOwnBlock)});
        rt::send(t, "COMMITANDUNLOCK"_sym);
        rt::send(t, "CLOSE"_sym);
    }
    // The browse block of a voucher type ("<none>" when there is none) and
    // the number of voucher types.
    static std::string block(const char* series) {
        Value t(rt::create("VNTYPE"_sym, {Value(), Value(), Value(), Value(), Value("VT_SR")}));
        std::string out = "<none>";
        if (rt::is_true(rt::send(t, "SEEK"_sym, {Value(series)})))
            out = rt::alltrim(rt::string_or_empty(rt::send(t, "FIELDGET"_sym, {Value("VTWBLOCK")})));
        rt::send(t, "CLOSE"_sym);
        return out;
    }
    void run_command() {
        rt::send(GOMAINWINDOW, "CADDDEFAULTCB"_sym);
        EXPECT_TRUE(robot->all_expectations_met()) << robot->unmet().front();
    }
    void answer_first(bool yes) {
        robot->answer_box(Match::any().caption("Default CodeBlocks").text("Do you want to add default CodeBlock ?"),
                          yes ? Box::Yes : Box::No);
    }
    void answer_replace(const char* button) {
        robot->answer_box(Match::cls("TBYESNOBOX").caption("Replace CodeBlocks"), button);
        robot->answer_box(Match::any().caption("Default CodeBlock").text("Completed..."), Box::Ok);
    }
};

TEST_F(DefaultCodeBlocks, DeclinedNothingIsWrittenAndNothingSaidCompleted) {
    answer_first(false);
    run_command();
    EXPECT_EQ(block("rSA"), kOwnBlock);
    EXPECT_EQ(block("rRA"), "<none>");
    // Only the one question was shown.
    EXPECT_EQ(robot->transcript().size(), 1u) << robot->transcript().back();
}

TEST_F(DefaultCodeBlocks, KeptTheUsersBlockStaysAndTheMissingTypesAreAdded) {
    answer_first(true);
    answer_replace("&No");
    run_command();
    EXPECT_EQ(block("rSA"), kOwnBlock);
    EXPECT_EQ(block("rRA"), kLedgerBrowse);
}

TEST_F(DefaultCodeBlocks, ReplacedEveryListedTypeGetsTheLedgerBrowse) {
    answer_first(true);
    answer_replace("&Yes");
    run_command();
    EXPECT_EQ(block("rSA"), kLedgerBrowse);
    EXPECT_EQ(block("rRA"), kLedgerBrowse);
}

}  // namespace

namespace {

// The packing-slip lines' structure upgrade (an older PACKING.DBF without
// PKTOSALE) sends the main window CONVERTPACKINGCRDREXIST: in the program it
// reaches the note conversion, which turns a note of series "k" into series
// "o".
class PackingUpgrade : public MainWindowTest {
protected:
    void SetUp() override {
        open_main_window("KN", {{"STARTFY"_sym, Value::date(rt::ymd_to_day(2026, 4, 1))},
                                {"ENDFY"_sym, Value::date(rt::ymd_to_day(2027, 3, 31))}});
        auto add = [](const char* cls, std::vector<std::pair<const char*, Value>> fields) {
            Value t(
                rt::create(rt::Symbol(cls), {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(2)}));
            ASSERT_TRUE(rt::is_true(rt::send(t, "APPEND"_sym)));
            for (auto& [f, v] : fields) rt::send(t, "FIELDPUT"_sym, {Value(f), v});
            rt::send(t, "COMMITANDUNLOCK"_sym);
            rt::send(t, "CLOSE"_sym);
        };
        create_tables({"PCOMPANY", "STOCK", "TAXTYPE", "PKHDR", "BATCH", "PRODUCT", "CUSTOMER"});
        add("CRDRHDR", {{"CHSERIES", Value("k")}, {"CHSSR", Value("A")}, {"CHSEQNO", Value(12)}});
        add("CRDRDTL",
            {{"CDSERIES", Value("k")}, {"CDSSR", Value("A")}, {"CDSEQNO", Value(12)}, {"CDTYPE", Value("C")}});
        // The older packing-slip lines.
        dbf::Table::create(company.file("PACKING.DBF"), {{"PKSERIES", 'C', 1, 0}, {"PKSEQNO", 'N', 6, 0}});
    }
};

TEST_F(PackingUpgrade, TheUpgradeOfThePackingSlipLinesConvertsTheOldNotes) {
    robot->answer_box(Match::any().caption("Packing Slip Conversion"), Box::Ok);
    // The packing slips' reposting that follows, where the program carries
    // it, is declined at its question.
    if (rt::is_class("PACKINGREPOSTING"_sym)) robot->answer_box(Match::any().caption("Warning!!"), Box::Cancel);
    Value packing(rt::create("PACKING"_sym, {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(2)}));
    rt::send(packing, "CLOSE"_sym);
    EXPECT_TRUE(robot->all_expectations_met()) << robot->unmet().front();
    Value notes(rt::create("CRDRHDR"_sym, {Value(), Value(), Value(), Value(), Value("CH_NO")}));
    EXPECT_TRUE(rt::is_true(rt::send(notes, "SEEK"_sym, {Value("oA000001")})));
    EXPECT_EQ(rt::alltrim(rt::string_or_empty(rt::send(notes, "FIELDGET"_sym, {Value("CHREFNO")}))), "Challan No. 12");
    rt::send(notes, "CLOSE"_sym);
}

}  // namespace
