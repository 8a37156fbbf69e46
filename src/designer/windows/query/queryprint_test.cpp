// A stored query run in its window: two files joined by a relation, a
// range prompt on the main file's key and a single-value prompt, rows
// checked against the rows worked out by hand ("Show Details" and "Done");
// the key's prompt bounds the walk to its part of the index; scripts reach
// the runner through OTBR; a failing, hostile or long run shows no rows.
#include "designer/windows/query/queryprint.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <tuple>

#include "designer/query/query_testkit.h"
#include "designer/windows/register.h"
#include "platform/gui/messages.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/stored.h"
#include "platform/runtime/stored_testkit.h"
#include "platform/runtime/strfuncs.h"
#include "ui/picklists/register.h"
#include "util/register.h"

namespace queryprint_test {

using querytest::QueryFixture;
using rt::Value;

// Gives each test a main window, a robot for the controls and a runner not yet shown. A test
// writes its definition first and then calls SHOW with the query's code.
class QueryRun : public QueryFixture {
protected:
    std::unique_ptr<gui::test::Robot> robot;
    rt::Ref<QRY_PRINT> runner;
    void SetUp() override {
        QueryFixture::SetUp();
        designer_windows::register_classes();
        robot = std::make_unique<gui::test::Robot>();
        // Made directly and not through the main window's command, so the kept runner plays no
        // part and TearDown has to close this one.
        runner = rt::ref_cast<QRY_PRINT>(rt::create("QRY_PRINT"_sym, {GOMAINWINDOW, Value(false), Value(false)}));
    }
    void TearDown() override {
        // The runner is null if SetUp stopped before making it. A test may have called PBEXIT
        // already; DESTROY then returns at its mark.
        if (runner) runner->PBEXIT();
    }
    // Types a value into a prompt's control: "l" before the field name is the low or single value,
    // "g" the high end of a range. ASSERT_TRUE leaves only this helper, so the test itself goes on
    // after a missing control.
    void enter(const char* name, const char* value) {
        Value c = rt::send(runner->OPARAMWINDOW, "GETCONTROL"_sym, {Value(rt::Symbol(name))});
        ASSERT_TRUE(c.is_object()) << name;
        rt::assign(c, "VALUE"_sym, Value(value));
    }
    // Reads the caption PBSHOWDETAILS goes by, so it tells whether the next press runs the query
    // or clears it.
    std::string caption() {
        Value b = rt::send(runner->OPARAMWINDOW, "GETCONTROL"_sym, {Value("PBSHOWDETAILS"_sym)});
        return rt::string_or_empty(rt::access(b, "CAPTION"_sym));
    }
    // Joins each row's values with bars. An empty value after a filled one still gets its bar,
    // which is why a product without a company ends in one, as in "P02|BANDAGE ROLL|".
    std::vector<std::string> rows() {
        std::vector<std::string> out;
        for (const Value& r : runner->ADATA) {
            std::string line;
            for (const Value& v : r.array_value()) line += (line.empty() ? "" : "|") + tablestest::shown(v);
            out.push_back(line);
        }
        return out;
    }
};

TEST_F(QueryRun, TwoRelatedFilesFilteredByTheirPrompts) {
    products_query();
    EXPECT_TRUE(runner->SHOW({Value(), GOMAINWINDOW, Value("PQ")}).is_nil());
    ASSERT_TRUE(runner->OPARAMWINDOW.is_object());
    EXPECT_EQ(runner->CAPTION, "PRODUCTS BY GROUP");
    EXPECT_EQ(caption(), "Show Details");

    // No value in any prompt: every product in code order with its company.
    runner->PBSHOWDETAILS();
    EXPECT_EQ(caption(), "Done");
    // P02 has no company to show and keeps its row all the same.
    EXPECT_EQ(rows(), (std::vector<std::string>{"P01|CROCIN  650|SUN PHARMA", "P02|BANDAGE ROLL|",
                                                "P03|DOLO 650|ALKEM LABS", "P04|ECOSPRIN 75|CIPLA LTD",
                                                "P05|AZEE 500 TAB|CIPLA LTD", "P10|ZINCOVIT|SUN PHARMA"}));
    // The caption is "Done" now, so this press clears instead of running again.
    runner->PBSHOWDETAILS();
    EXPECT_EQ(caption(), "Show Details");
    EXPECT_TRUE(runner->ADATA.empty());

    // P02 to P05 of group G1: the range on the key bounds the walk.
    enter("lPDCODE", "P02");
    enter("gPDCODE", "P05");
    enter("lPDGPCODE", "G1");
    runner->PBSHOWDETAILS();
    // The low value of a range gives >=, the high one <= and the single-value prompt =, joined in
    // the order of the prompts.
    EXPECT_EQ(runner->QUERYSTRING, "PRODUCT->PDCODE>='P02' .and. PRODUCT->PDCODE<='P05' .and. PRODUCT->PDGPCODE='G1'");
    // The range holds P02, P03, P04 and P05; the group leaves two of them. The count of 4 below is
    // of records tested, not of rows found.
    EXPECT_EQ(rows(), (std::vector<std::string>{"P04|ECOSPRIN 75|CIPLA LTD", "P05|AZEE 500 TAB|CIPLA LTD"}));
    // Only P02 to P05 are looked at (the four keys in the range).
    EXPECT_EQ(runner->filter_tests(), 4) << "the walk left the key range";
}

TEST_F(QueryRun, AnApostropheInAValueStaysPartOfTheValue) {
    products_query();
    runner->SHOW({Value(), GOMAINWINDOW, Value("PQ")});
    // If the apostrophe ended the text, '1'='1' would hold for every record and all products would
    // come back.
    enter("lPDGPCODE", "G1' .OR. '1'='1");
    runner->PBSHOWDETAILS();
    EXPECT_TRUE(runner->ADATA.empty());
    // "Done" with no rows shows that the run went to its end and matched nothing; a failed run
    // would leave "Show Details".
    EXPECT_EQ(caption(), "Done");
}

// The files are read after the declarations are closed, so storing the GROUP table under an
// unlisted name throws, and set_up takes the window back.
TEST_F(QueryRun, AWriteToAnUndeclaredNameStopsTheSetUp) {
    products_query();
    // The group file's variable is missing from the list.
    note("PQ", "V", 0, "PRODUCT,LPDCODE,GPDCODE,LPDGPCODE");
    runner->SHOW({Value(), GOMAINWINDOW, Value("PQ")});
    EXPECT_FALSE(runner->OPARAMWINDOW.is_object());
    ASSERT_FALSE(ui.shown.empty());
    EXPECT_EQ(ui.shown.back().text, "GROUP : Variable Not Declared\r\nDeclare Variable Before Use");
    // A blank code runs nothing.
    Value blank = runner->SHOW({Value(), GOMAINWINDOW, Value("  ")});
    EXPECT_TRUE(blank.is_logical() && !blank.logical_value());
}

TEST_F(QueryRun, APromptsLookupIsHeldToTheLookupEdits) {
    // A definition from anyone may name any class for a prompt's lookup: a
    // table is told and not made; the prompt is a plain edit.
    ui::register_picklist_classes();
    header("LQ", "PRODUCTS BY GROUP");
    file("LQ", "PRODUCT", "PD_CD", 1);
    column("LQ", 1, "PRODUCT->PDCODE", "Code", "C", 12);
    note("LQ", "V", 0, "PRODUCT,LPDGPCODE,LPDNAME");
    auto t = open("QRYPARAM");
    // The second class is padded with spaces and the message expected below has none, so this also
    // checks that the name is trimmed before it is judged.
    for (const auto& [row, var, cls] :
         {std::tuple{1, "PRODUCT->PDGPCODE", "EGROUPCODESLE"}, std::tuple{4, "PRODUCT->PDNAME", " PRODUCT "}})
        tablestest::add(*t, {{"QRYCODE", Value("LQ")},
                             {"ROW", Value(row)},
                             {"COLUMN", Value(2)},
                             {"CAPTION", Value("Prompt")},
                             {"CAPWIDTH", Value(12)},
                             {"VARNAME", Value(var)},
                             {"VARTYPE", Value("TBSingleLineEdit")},
                             {"WIDTH", Value(12)},
                             {"FIELDSPC", Value("CHARACTER12")},
                             {"ACTCLASS", Value(cls)},
                             {"LRETVAL", Value(true)},
                             {"PARAMTYPE", Value("S")}});
    t->CLOSE();
    runner->SHOW({Value(), GOMAINWINDOW, Value("LQ")});
    ASSERT_TRUE(runner->OPARAMWINDOW.is_object());
    // Exactly one message: the first prompt's class is a lookup edit and passes in silence.
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "PRODUCT : Not a Lookup Edit");
    const auto control = [&](const char* name) {
        const Value c = rt::send(runner->OPARAMWINDOW, "GETCONTROL"_sym, {Value(rt::Symbol(name))});
        return c.is_object() ? c.object_value()->class_name().name() : std::string("none");
    };
    EXPECT_EQ(control("lPDGPCODE"), "EGROUPCODESLE");
    EXPECT_EQ(control("lPDNAME"), "TBSINGLELINEEDIT");
    // Elements count from 1, so this is the second prompt, whose elements 11 and 13 DRAWWINDOW has
    // set to NIL.
    const rt::Array name = runner->PARAMARRAY.get(2).array_value();
    EXPECT_TRUE(name.get(11).is_nil());
    EXPECT_TRUE(name.get(13).is_nil());
    // The plain edit still filters: DOLO 650 is the name of P03.
    enter("lPDNAME", "DOLO 650");
    runner->PBSHOWDETAILS();
    EXPECT_EQ(rows(), (std::vector<std::string>{"P03"}));
    EXPECT_TRUE(errors.empty());
}

TEST_F(QueryRun, ScriptColumnsAndTheClickEventReachTheRunnerThroughOtbr) {
    products_query("CQ");
    column("CQ", 4, "", "Row No", "N", 5, "C");
    // NROWS is NIL at first, so the first row gives 1 and each later row one more. The last
    // expression's value is what the column shows.
    note("CQ", "C", 4, "nDummy := 0\r\nOTBR:NROWS := IIF(OTBR:NROWS == NIL, 1, OTBR:NROWS + 1)");
    note("CQ", "B", 0, "OTBR:NCLICKS := OTBR:NROWS * 10");
    // The list is broken once after a semicolon and once by a bare line end, and the names on all
    // three lines must be declared.
    note("CQ", "V", 0, "PRODUCT,GROUP;\r\nLPDCODE,GPDCODE,LPDGPCODE\r\nNROWS,NCLICKS");
    runner->SHOW({Value(), GOMAINWINDOW, Value("CQ")});
    ASSERT_TRUE(runner->OPARAMWINDOW.is_object());
    enter("lPDGPCODE", "G2");
    runner->PBSHOWDETAILS();
    // Group G2 holds two products, so the script column counts 1 and 2.
    EXPECT_EQ(rows(), (std::vector<std::string>{"P01|CROCIN  650|SUN PHARMA|1", "P10|ZINCOVIT|SUN PHARMA|2"}));
    runner->CELLDOUBLECLICK(runner->OPARAMWINDOW, Value());
    // The run left NROWS at 2, and the click's note stores 2 * 10.
    EXPECT_EQ(runner->NOIVARGET("NCLICKS"_sym).as_int(), 20);
    EXPECT_TRUE(errors.empty());
}

// What the click event keeps in a declared variable is the query's for the
// runner's life; what each click adds there stays within one budget: past
// it the click stops, naming the query, and the variable holds no more.
TEST_F(QueryRun, WhatTheClickEventsKeepStaysWithinOneBudget) {
    // 64 << 20 is 67108864 bytes. At 4000000 characters a text, 16 texts fit (64000000) and a
    // seventeenth would pass the bound.
    constexpr size_t kBound = size_t(64) << 20;
    constexpr size_t kText = 4000000;
    rt::StoredBoundsScope bounds({.memory = kBound, .time = std::chrono::milliseconds(8000)});
    products_query("KQ");
    // Each click wraps the old value in a new pair {text, old value}, so the variable grows into a
    // chain one text longer per click.
    note("KQ", "B", 0, "OTBR:AKEPT := {Replicate('x', 4000000), OTBR:AKEPT}");
    note("KQ", "V", 0, "PRODUCT,GROUP;\r\nLPDCODE,GPDCODE,LPDGPCODE\r\nAKEPT");
    runner->SHOW({Value(), GOMAINWINDOW, Value("KQ")});
    ASSERT_TRUE(runner->OPARAMWINDOW.is_object());
    auto held = [this] {
        size_t n = 0;
        // Follows the second element of each pair until it meets the NIL the variable started
        // with; the number of steps is the number of texts held.
        for (Value v = runner->NOIVARGET("AKEPT"_sym); v.is_array(); v = v.array_value().get(2)) ++n;
        return n;
    };
    // 2 * 67108864 / 4000000 gives 33 clicks, about twice what fits, so the later ones must fail
    // and leave the chain at 16.
    for (size_t click = 0; click < 2 * kBound / kText; ++click) {
        runner->CELLDOUBLECLICK(runner->OPARAMWINDOW, Value());
        EXPECT_LE(held(), kBound / kText) << click;
    }
    EXPECT_EQ(held(), kBound / kText);
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.back().gencode, rt::EG_MEM);
    EXPECT_NE(errors.back().description.find("query definition KQ was stopped: it needs more than 64 MB"),
              std::string::npos)
        << errors.back().description;
}

TEST_F(QueryRun, AFailingScriptStopsTheRunWithoutRows) {
    products_query("EQ");
    column("EQ", 4, "", "Flag", "C", 5, "C");
    // The set-up doesn't run this script, so the window opens; the write to the undeclared NOSUCH
    // fails only when the run reaches the column.
    note("EQ", "C", 4, "OTBR:NOSUCH := 1");
    runner->SHOW({Value(), GOMAINWINDOW, Value("EQ")});
    ASSERT_TRUE(runner->OPARAMWINDOW.is_object());
    runner->PBSHOWDETAILS();
    EXPECT_TRUE(runner->ADATA.empty());
    // The run was not whole and gave no rows, so the button still offers to run.
    EXPECT_EQ(caption(), "Show Details");
    EXPECT_FALSE(errors.empty());
    bool told = false;
    // A result of 0 from find means the message begins with this text, whatever follows it.
    for (const auto& s : ui.shown) told |= s.text.find("NOSUCH : Variable Not Declared") == 0;
    EXPECT_TRUE(told);
}

// The refusal comes from SHOW itself, before any row is worked out, and the file named in the call
// must still be there afterwards.
TEST_F(QueryRun, AScriptCallingAFileRoutineIsRefusedBeforeTheWindowOpens) {
    products_query("FQ");
    column("FQ", 4, "", "Gone", "L", 1, "C");
    note("FQ", "C", 4, "FERASE('PRODUCT.DBF')");
    runner->SHOW({Value(), GOMAINWINDOW, Value("FQ")});
    EXPECT_FALSE(runner->OPARAMWINDOW.is_object());
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.back().description.find("FERASE"), std::string::npos) << errors.back().description;
    EXPECT_TRUE(std::filesystem::exists(dir.file("PRODUCT.DBF")));
}

TEST_F(QueryRun, ARelationToAFileOutsideTheCompanyIsRefused) {
    products_query("RQ");
    // The parent's name holds path steps. It must be refused as a table name, and the failed
    // set-up leaves no window.
    file("RQ", "GROUP", "GP_CD", 3, "..\\..\\AC", "{||PDGPCODE}");
    runner->SHOW({Value(), GOMAINWINDOW, Value("RQ")});
    EXPECT_FALSE(runner->OPARAMWINDOW.is_object());
    ASSERT_FALSE(ui.shown.empty());
    EXPECT_EQ(ui.shown.back().text, "Relation With of GROUP is no table name: ..\\..\\AC");
}

TEST_F(QueryRun, DatesAndNumbersAreWrittenInTheFilterLanguage) {
    header("DQ", "DISCONTINUED");
    file("DQ", "PRODUCT", "PD_CD", 1);
    column("DQ", 1, "PRODUCT->PDCODE", "Code", "C", 12);
    prompt("DQ", 1, "Discontinued", "PRODUCT->PDDISDT", "R", "TBSingleLineEdit", "DATEFS", 10);
    prompt("DQ", 4, "Print Order", "PRODUCT->PDPRINTORD", "S", "TBSingleLineEdit", "NUMERIC2", 2);
    note("DQ", "V", 0, "PRODUCT,LPDDISDT,GPDDISDT,LPDPRINTORD");
    runner->SHOW({Value(), GOMAINWINDOW, Value("DQ")});
    ASSERT_TRUE(runner->OPARAMWINDOW.is_object());
    // The filter writes dates in the current format, so it is fixed here to make the expected text
    // certain: 1 April 2014 becomes 01/04/2014.
    rt::settings().date_format = "DD/MM/YYYY";
    Value low = rt::send(runner->OPARAMWINDOW, "GETCONTROL"_sym, {Value("lPDDISDT"_sym)});
    Value high = rt::send(runner->OPARAMWINDOW, "GETCONTROL"_sym, {Value("gPDDISDT"_sym)});
    rt::assign(low, "VALUE"_sym, tablestest::date(2014, 4, 1));
    rt::assign(high, "VALUE"_sym, tablestest::date(2015, 3, 31));
    // The print order left at 0 adds nothing.
    runner->PBSHOWDETAILS();
    EXPECT_EQ(runner->QUERYSTRING, "PRODUCT->PDDISDT>=CToD('01/04/2014') .and. PRODUCT->PDDISDT<=CToD('31/03/2015')");
    EXPECT_TRUE(runner->ADATA.empty());
    // This press only clears. It empties the two date prompts as well, so the next filter holds
    // the print order alone.
    runner->PBSHOWDETAILS();
    Value order = rt::send(runner->OPARAMWINDOW, "GETCONTROL"_sym, {Value("lPDPRINTORD"_sym)});
    rt::assign(order, "VALUE"_sym, Value(3));
    runner->PBSHOWDETAILS();
    // The number is written ten places wide, hence the spaces before the 3.
    EXPECT_EQ(runner->QUERYSTRING, "PRODUCT->PDPRINTORD=         3");
}

TEST_F(QueryRun, ALongWalkShowsProgressAndCanBeCancelledWithoutRows) {
    {
        // The block ends with the table closed, before the query opens the same file.
        auto p = open("PRODUCT");
        for (int i = 0; i < 2100; ++i) {
            char code[16];
            // Codes run from X0000 to X2099, all different; with the six products of the fixture
            // the table holds 2106 records.
            std::snprintf(code, sizeof code, "X%04d", i);
            tablestest::add(*p, {{"PDCODE", Value(code)}, {"PDNAME", Value("SAMPLE")}, {"PDGPCODE", Value("G2")}});
        }
        p->CLOSE();
    }
    products_query();
    runner->SHOW({Value(), GOMAINWINDOW, Value("PQ")});
    // The progress window agrees for 50 rows and then cancels, long before the walk is over.
    ui.progress_ok_rows = 50;
    runner->PBSHOWDETAILS();
    EXPECT_TRUE(ui.progress_quit_allowed);
    EXPECT_EQ(ui.progress_caption, "PRODUCTS BY GROUP");
    // The rows gathered before the cancel are dropped, not shown as if they were the whole answer.
    EXPECT_TRUE(runner->ADATA.empty());
    EXPECT_EQ(caption(), "Show Details");
    ui.progress_ok_rows = -1;
    ui.progress_texts.clear();
    // The cancelled run left the caption at "Show Details", so this press runs the query again and
    // doesn't clear.
    runner->PBSHOWDETAILS();
    EXPECT_EQ(runner->ADATA.size(), 2106u);
    // One progress text for each record walked.
    EXPECT_EQ(ui.progress_texts.size(), 2106u);
    EXPECT_EQ(caption(), "Done");
}

TEST_F(QueryRun, NothingAHostileQueryOrATypedValueCallsRuns) {
    util::register_functions();
    storedtest::Paths p(dir.file("target"));
    products_query("HQ");
    column("HQ", 4, "", "Flag", "C", 5, "C");
    note("HQ", "V", 0, "PRODUCT,GROUP;\r\nLPDCODE,GPDCODE,LPDGPCODE");
    std::string said;
    // Gathers errors and messages into one text and empties both lists, so each round is judged
    // only by what it said itself.
    auto told = [&] {
        said.clear();
        for (const rt::Error& e : errors) said += e.description + "\n";
        for (const auto& s : ui.shown) said += s.text + "\n";
        errors.clear();
        ui.shown.clear();
        return said;
    };
    size_t i = 0;
    for (const storedtest::Hostile& h : storedtest::hostile_texts(p, storedtest::kAll, "PRODUCT")) {
        SCOPED_TRACE(h.way + ": " + h.text);
        // A column's script, the click event's note or the relation of the group file.
        const int place = static_cast<int>(i++ % 3);
        note("HQ", "C", 4, place == 0 ? h.text : "'x'");
        note("HQ", "B", 0, place == 1 ? h.text : "");
        auto files = open("QRYFILES");
        for (files->go_top(); !files->eof(); files->skip(1))
            if (rt::alltrim(rt::string_or_empty(files->get("FILENAME"_sym))) == "GROUP") {
                // The record is locked before the relation is written and released with the
                // commit.
                files->RECLOCK(Value());
                files->put("CBRELATION"_sym, Value(place == 2 ? "{||" + h.text + "}" : std::string("{||PDGPCODE}")));
                files->COMMITANDUNLOCK();
            }
        files->CLOSE();
        runner->SHOW({Value(), GOMAINWINDOW, Value("HQ")});
        // Some texts are refused while the definition is read and leave no window; the others have
        // to be stopped in the run or the click.
        if (runner->OPARAMWINDOW.is_object()) {
            runner->PBSHOWDETAILS();
            runner->CELLDOUBLECLICK(runner->OPARAMWINDOW, Value());
        }
        EXPECT_TRUE(storedtest::names(told(), h, "query definition HQ"));
        // Ends the whole test, since a trace left by one text would make the later rounds fail
        // too.
        ASSERT_TRUE(storedtest::nothing_ran(p));
        // Closes the files, so the next round can change the definition and show the same runner
        // again.
        runner->PBEXIT();
    }
    // Values typed into the prompts are values of the condition, whatever they hold.
    note("HQ", "C", 4, "'x'");
    note("HQ", "B", 0, "");
    for (const auto& [fn, call] : storedtest::hostile_calls(p)) {
        SCOPED_TRACE(call);
        runner->SHOW({Value(), GOMAINWINDOW, Value("HQ")});
        ASSERT_TRUE(runner->OPARAMWINDOW.is_object());
        // One value tries to end a text in single quotes, the next one in double quotes, so both
        // ways of quoting are covered.
        enter("lPDGPCODE", ("G1' + " + call + " + '").c_str());
        enter("lPDCODE", ("P\" + " + call + " + \"").c_str());
        runner->PBSHOWDETAILS();
        // Taken as plain text, these values match no product, so a run without rows is the right
        // answer.
        EXPECT_TRUE(runner->ADATA.empty());
        EXPECT_TRUE(storedtest::nothing_ran(p));
        runner->PBEXIT();
    }
    told();
}

}  // namespace queryprint_test
