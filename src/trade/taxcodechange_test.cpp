/*
 * Checks the two tax code renames from both ends: the text helpers on plain strings, then whole
 * runs over small tables set up by the trade fixture. The table tests put the old code beside
 * fields or rows holding another code, run the change once and read the values back, so that
 * missed places and wrongly touched ones both show. One run meets a maintenance lock held
 * elsewhere and must leave its row alone. The last two tests hand the same runs to the fault
 * trials, which judge them by a text snapshot of the table files.
 */
#include "trade/taxcodechange.h"

#include <algorithm>

#include "core/globaltable.h"
#include "core/maintlock.h"
#include "core/testkit.h"
#include "core/tooltrials.h"
#include "tables/kit/settings.h"
#include "trade/testkit.h"

using namespace tradetest;

namespace {

class TaxCodeChange : public TradeFixture {};

}  // namespace

// The format-line helper looks for the code between double quotes and is blind to case, while the
// list helper looks for an entry between slashes. A format line that has no match must come back
// with its own case, so upper-casing happens only together with a replacement.
TEST(TaxCodeText, QuotedCodesInFormatLinesAndCodeLists) {
    struct Case {
        const char* line;
        const char* expected;
    };
    const Case cases[] = {
        {"IF TAXCD=\"sv1\" PRINT 'x'", "IF TAXCD=\"PR1\" PRINT 'X'"},  // any case; the line turns upper case
        {"TAX SV1 here", "TAX SV1 here"},                              // not quoted: unchanged
        {"\"SV1  \"+\"SV1\"", "\"PR1  \"+\"PR1\""},                    // padded to five, and trimmed
    };
    for (const Case& c : cases) EXPECT_EQ(trade::format_line_with_new_code(c.line, "SV1", "PR1"), c.expected) << c.line;
    EXPECT_EQ(trade::code_list_with_new_code("/SV1/SV2/", "SV1", "SR1"), "/SR1/SV2/");
    // Replacing SV1 here would put SR1 in the list twice, so a list that already holds the new
    // code is left as it is.
    EXPECT_EQ(trade::code_list_with_new_code("/SV1/SR1/", "SV1", "SR1"), "/SV1/SR1/");  // both held: unchanged
    // A longer old code is looked for by its first three characters: SV1_1 becomes SV1, which this
    // list lacks and the next one holds.
    EXPECT_EQ(trade::code_list_with_new_code("/SV2/", "SV1_1", "SR1"), "/SV2/");
    EXPECT_EQ(trade::code_list_with_new_code("/SV1/SV2/", "SV1_1", "SR1"), "/SR1/SV2/");  // its first three
}

TEST_F(TaxCodeChange, EveryTableFollowsTheNewCode) {
    // The VAT invoice headers follow a code change only when a setting asks for it; this is
    // switched on before the run so that the VINVHDR row below can be expected to change.
    set_kn("DBLINVOPT"_sym, Value(true));
    set_sys("STD_TXTYPE"_sym, Value("SV1"));
    // Lower case on purpose: the list is expected back as /SR1/SV2/, so the entry has to be
    // matched without regard to case.
    set_sys("VATINVTXSEQNO"_sym, Value("/sv1/SV2/"));
    tax("SV1", {{"TXFLAG", Value("S")}});
    // IV1 keeps its own code but refers to SV1 in two other fields, which shows that references
    // between tax types are followed as well as the code itself.
    tax("IV1", {{"TXCSTSEQNO", Value("SV1")}, {"TXNTSEQNO", Value("SV1")}});
    // The purchase field holds another code and must come through unchanged, so the rewrite has to
    // compare each field's value and not just fill the row.
    add(*open("PRODUCT"), {{"PDSTXSEQNO", Value("SV1")}, {"PDPTXSEQNO", Value("PV1")}});
    batch("P1", "B1", {{"BHSTXSEQNO", Value("SV1")}});
    add(*open("STOCK"), {{"STTXSEQNO", Value("SV1")}});
    add(*open("SIHDR"), {{"SITXSEQNO", Value("SV1")}});
    add(*open("CRDRDTL"), {{"CDTXSEQNO", Value("SV1")}});
    add(*open("VINVHDR"), {{"VIHTXSEQNO", Value("/SV1/SV2/")}});
    trade::change_tax_code("SV1", "SR1", true);
    // Reads the field from the first row of the table. One row per table is enough here, and the
    // trim removes the blanks that pad a fixed-width character field.
    auto first = [&](const char* cls, const char* field) {
        auto t = open(cls);
        t->go_top();
        return rt::alltrim(rt::string_or_empty(t->get(rt::Symbol(field))));
    };
    EXPECT_EQ(first("PRODUCT", "PDSTXSEQNO"), "SR1");
    EXPECT_EQ(first("PRODUCT", "PDPTXSEQNO"), "PV1");
    EXPECT_EQ(first("BATCH", "BHSTXSEQNO"), "SR1");
    EXPECT_EQ(first("STOCK", "STTXSEQNO"), "SR1");
    EXPECT_EQ(first("SIHDR", "SITXSEQNO"), "SR1");
    EXPECT_EQ(first("CRDRDTL", "CDTXSEQNO"), "SR1");
    EXPECT_EQ(first("VINVHDR", "VIHTXSEQNO"), "/SR1/SV2/");
    auto t = open("TAXTYPE");
    std::vector<std::string> codes, cst;
    for (t->go_top(); !t->eof(); t->skip(1)) {
        codes.push_back(rt::alltrim(rt::string_or_empty(t->get("TXSEQNO"_sym))));
        cst.push_back(rt::alltrim(rt::string_or_empty(t->get("TXCSTSEQNO"_sym))));
    }
    // Sorted because the order in which the table yields its rows is not what is being tested.
    std::sort(codes.begin(), codes.end());
    EXPECT_EQ(codes, (std::vector<std::string>{"IV1", "SR1"}));
    // Only one of the two rows was given a TXCSTSEQNO, so the new code is searched for among the
    // values instead of comparing the whole list.
    EXPECT_NE(std::find(cst.begin(), cst.end(), "SR1"), cst.end());
    EXPECT_EQ(rt::alltrim(tables::sys_text("STD_TXTYPE"_sym)), "SR1");
    EXPECT_EQ(tables::sys_text("VATINVTXSEQNO"_sym), "/SR1/SV2/");
}

TEST_F(TaxCodeChange, SecondEditionRenameTakesTheFlagAndFormFirst) {
    // The row refers to itself through TXCSTSEQNO. The second edition's rename changes TXSEQNO but
    // leaves this reference at SV2, unlike the first edition's change, which rewrites it.
    tax("SV2", {{"TXFLAG", Value("S")}, {"TXCSTSEQNO", Value("SV2")}});
    add(*open("PRODUCT"), {{"PDPTXSEQNO", Value("SV2")}});
    add(*open("CATMST"), {{"TXSCD", Value("SV2")}});
    add(*open("C_STOCK"), {{"TXCD", Value("SV2")}});
    // A row with another code in a table that is rewritten, to show that the rename picks rows by
    // their value.
    add(*open("C_STOCK"), {{"TXCD", Value("SV1")}});
    add(*open("PACKING"), {{"PKTXSEQNO", Value("SV2")}});
    add(*open("STOCK"), {{"STTXSEQNO", Value("SV2")}});  // a first-edition table is not touched
    trade::change_tax_code_second("SV2", "IW2", true, Value("W"));
    // Collects the field from every row in table order, so a row lost, added or wrongly changed
    // makes the comparison fail.
    auto values = [&](const char* cls, const char* field) {
        auto t = open(cls);
        std::vector<std::string> out;
        for (t->go_top(); !t->eof(); t->skip(1))
            out.push_back(rt::alltrim(rt::string_or_empty(t->get(rt::Symbol(field)))));
        return out;
    };
    EXPECT_EQ(values("PRODUCT", "PDPTXSEQNO"), std::vector<std::string>{"IW2"});
    EXPECT_EQ(values("CATMST", "TXSCD"), std::vector<std::string>{"IW2"});
    EXPECT_EQ(values("C_STOCK", "TXCD"), (std::vector<std::string>{"IW2", "SV1"}));
    EXPECT_EQ(values("PACKING", "PKTXSEQNO"), std::vector<std::string>{"IW2"});
    EXPECT_EQ(values("STOCK", "STTXSEQNO"), std::vector<std::string>{"SV2"});
    EXPECT_EQ(values("TAXTYPE", "TXSEQNO"), std::vector<std::string>{"IW2"});
    EXPECT_EQ(values("TAXTYPE", "TXCSTSEQNO"), std::vector<std::string>{"SV2"});
    EXPECT_EQ(values("TAXTYPE", "TXFORM"), std::vector<std::string>{"W"});
    auto t = open("TAXTYPE");
    t->go_top();
    EXPECT_TRUE(rt::is_true(t->get("TXCSTFLAG"_sym)));
}

// Another station runs a maintenance tool: a code change rewrites every
// table that stores the code, so it is refused with the other tool named,
// and no table changes.
TEST_F(TaxCodeChange, ACodeChangeWaitsForAToolRunningOnAnotherStation) {
    tax("SV1", {{"TXFLAG", Value("S")}});
    add(*open("PRODUCT"), {{"PDSTXSEQNO", Value("SV1")}});
    // The lock is created with new and not deleted, because a local object would be destroyed as
    // soon as the lambda returned, and the other station has to go on holding it while the change
    // is tried.
    testkit::StationHolding other([] { return (new core::MaintenanceLock("Data Conversion"))->held(); });
    // Without this check a holder that failed to get the lock would let the change run, and the
    // failure would point at the wrong place.
    ASSERT_TRUE(other.took());
    trade::change_tax_code("SV1", "SR1", true);
    // Has to stop the test when it fails: back() on an empty list in the next check would be
    // undefined.
    ASSERT_EQ(ui.count("warning"), 1u);
    EXPECT_NE(ui.shown.back().text.find("Data maintenance (Data Conversion) is already running"), std::string::npos)
        << ui.shown.back().text;
    auto t = open("PRODUCT");
    t->go_top();
    EXPECT_EQ(rt::alltrim(rt::string_or_empty(t->get("PDSTXSEQNO"_sym))), "SV1");
    EXPECT_EQ(other.end(), 0);
}

namespace {

// The first edition's change and the second edition's rename over a few
// rows of each table, as the fault trials run them.
class TaxCodeChangeTrials : public TaxCodeChange {
protected:
    // The base set-up comes first because the helpers used here work on the fixture's tables. Both
    // old codes are mixed into the same tables, so each of the two trials also has rows that its
    // own change must pass over.
    void SetUp() override {
        TaxCodeChange::SetUp();
        set_kn("DBLINVOPT"_sym, Value(true));
        tax("SV1", {{"TXFLAG", Value("S")}});
        tax("IV1", {{"TXCSTSEQNO", Value("SV1")}, {"TXNTSEQNO", Value("SV1")}});
        tax("SV2", {{"TXFLAG", Value("S")}});
        for (const char* code : {"P1", "P2", "P3"})
            add(*open("PRODUCT"), {{"PDCODE", Value(code)}, {"PDSTXSEQNO", Value("SV1")}, {"PDPTXSEQNO", Value("SV2")}});
        batch("P1", "B1", {{"BHSTXSEQNO", Value("SV1")}, {"BHPTXSEQNO", Value("SV2")}});
        batch("P2", "B2", {{"BHSTXSEQNO", Value("SV2")}});
        // Alternates the codes: rows 0 and 2 get SV2, rows 1 and 3 get SV1.
        for (int i = 0; i < 4; ++i) add(*open("STOCK"), {{"STTXSEQNO", Value(i % 2 ? "SV1" : "SV2")}});
        for (int i = 0; i < 3; ++i) add(*open("C_STOCK"), {{"TXCD", Value(i % 2 ? "SV1" : "SV2")}});
        add(*open("SIHDR"), {{"SITXSEQNO", Value("SV1")}});
        add(*open("CRDRDTL"), {{"CDTXSEQNO", Value("SV1")}});
        add(*open("CATMST"), {{"TXSCD", Value("SV2")}, {"TXPCD", Value("SV2")}});
        add(*open("VINVHDR"), {{"VIHTXSEQNO", Value("/SV1/SV2/")}});
        // Every table the changes go through is there, as in a company in
        // use: what the trials cut is the rewrite, not the making of a table.
        for (const char* cls : {"FORMAT", "EXBATCH", "CMHDR", "SI2HDR", "TOHDR", "PACKING", "CR2DTL", "SVDTL2",
                                "C_NCDTL", "PERDTL", "C_PKDTL", "C_SVDTL2"})
            open(cls)->CLOSE();
        GLOBALOPEN();
        GLOBALCLOSE();
        taxes->CLOSE();
        batches->CLOSE();
    }
    // Turns the stored codes into one text, so that two states of the company can be compared as
    // strings. It reads the table files themselves instead of going through the program's own
    // table classes.
    std::string books() {
        std::string out;
        // The product code columns tell rows with equal tax codes apart. TXFORM and TXCSTFLAG are
        // included because the second edition's rename sets them too, and a half-done run could
        // show there alone.
        for (auto [file, fields] : {std::pair{"PRODUCT.DBF", "PDCODE,PDSTXSEQNO,PDPTXSEQNO"},
                                    {"BATCH.DBF", "BHPDCODE,BHSTXSEQNO,BHPTXSEQNO"},
                                    {"STOCK.DBF", "STTXSEQNO"},
                                    {"C_STOCK.DBF", "TXCD"},
                                    {"SIHDR.DBF", "SITXSEQNO"},
                                    {"CRDRDTL.DBF", "CDTXSEQNO"},
                                    {"CATMST.DBF", "TXSCD,TXPCD"},
                                    {"VINVHDR.DBF", "VIHTXSEQNO"},
                                    {"TAXTYPE.DBF", "TXSEQNO,TXCSTSEQNO,TXNTSEQNO,TXFORM,TXCSTFLAG"}}) {
            out += std::string("[") + file + "]\n";
            auto rows = testkit::rows_by_dbfread(dir.file(file), fields);
            if (!rows) return "no dbfread";
            // Sorting makes the snapshot depend on the rows' contents and not on their order in
            // the file; equal rows stay in it as often as they occur.
            std::sort(rows->begin(), rows->end());
            for (const std::string& r : *rows) out += r + "\n";
        }
        return out;
    }
    // A run says it is done when it showed no error.
    bool said_done(const std::function<void()>& run) {
        // Compares the count before and after, so errors shown by earlier runs do not count
        // against this one.
        const size_t errors_before = ui.count("error");
        run();
        return ui.count("error") == errors_before;
    }
};

}  // namespace

// Killed at each step and at writes spread over the run, and given a
// full disk from those writes on: the codes are the old ones everywhere or
// the new ones everywhere once the company is opened, and the change done
// again leaves them all new.
TEST_F(TaxCodeChangeTrials, TheFirstEditionsChangeIsWholeOrAbsentAfterAKillOrAFullDisk) {
    tooltrials::Tool tool;
    tool.folder = dir.str();
    tool.run = [&] { return said_done([] { trade::change_tax_code("SV1", "SR1", true); }); };
    tool.books = [&] { return books(); };
    tool.cuts = 25;
    const tooltrials::Counts c = tooltrials::run_trials(tool);
    // The lower limit on steps is checked only when no random trials are asked for; the limit on
    // kills and full disks below holds in both cases.
    if (testkit::random_trials() == 0) {
        EXPECT_GE(c.steps, 3);
    }
    EXPECT_GT(c.kills + c.fulls, 20);
    testkit::report_random_trials(c.steps + c.kills + c.fulls, c.faulty);
    // Messages gathered during the trials are dropped before the fixture is taken down.
    ui.shown.clear();
    errors.clear();
}

// A complete rename still leaves SV2 in the snapshot, since STOCK belongs to the first edition and
// is not rewritten here. Whole therefore means that the tables of this rename agree, not that the
// old code is gone from the text.
TEST_F(TaxCodeChangeTrials, TheSecondEditionsRenameIsWholeOrAbsentAfterAKillOrAFullDisk) {
    tooltrials::Tool tool;
    tool.folder = dir.str();
    tool.run = [&] { return said_done([] { trade::change_tax_code_second("SV2", "IW2", true, Value("W")); }); };
    tool.books = [&] { return books(); };
    tool.cuts = 25;
    const tooltrials::Counts c = tooltrials::run_trials(tool);
    if (testkit::random_trials() == 0) {
        EXPECT_GE(c.steps, 3);
    }
    EXPECT_GT(c.kills + c.fulls, 20);
    testkit::report_random_trials(c.steps + c.kills + c.fulls, c.faulty);
    ui.shown.clear();
    errors.clear();
}
