/*
 * Checks that tax types can be deleted, renamed and suggested while the product and stock rows
 * that name them stay in step. Three tests act on a small tax master and read the tables back
 * through open handles. The trials class puts the rename and the deletion through tooltrials,
 * handing it a run to repeat under faults and the text books() builds from the files on disk. Row
 * arrays count from 1, and element 1 of a row is its tick.
 */
#include "trade/taxcodeupdate.h"

#include "trade/codesuggest.h"
#include <algorithm>

#include "core/globaltable.h"
#include "core/tooltrials.h"
#include "trade/testkit.h"

using namespace tradetest;

namespace {

class TaxCodeUpdate : public TradeFixture {
protected:
    // Walks the shared handle from top to end and leaves it at the end of the table. The lists
    // come out in the handle's own order, and the expectations are written in code order, so the
    // tests rely on that order.
    std::vector<std::string> codes() {
        std::vector<std::string> out;
        for (taxes->go_top(); !taxes->eof(); taxes->skip(1))
            out.push_back(rt::alltrim(rt::string_or_empty(taxes->get("TXSEQNO"_sym))));
        return out;
    }
};

}  // namespace

TEST_F(TaxCodeUpdate, UnusedTypesGoThenTickedSuggestionsAreApplied) {
    tax("VAT4", {{"TXFLAG", Value("S")}, {"TXRSTRATE", Value(12.5)}});
    tax("P12", {{"TXFLAG", Value("P")}, {"TXRSTRATE", Value(4)}});
    tax("OLD", {{"TXFLAG", Value("S")}});  // used nowhere
    add(*open("PRODUCT"), {{"PDSTXSEQNO", Value("VAT4")}, {"PDPTXSEQNO", Value("P12")}});
    add(*open("C_STOCK"), {{"TXCD", Value("VAT4")}});
    // Only OLD goes: the product row names VAT4 and P12, and the stock row names VAT4 again.
    EXPECT_EQ(trade::delete_unused_tax_types(), 1);
    EXPECT_EQ(codes(), (std::vector<std::string>{"P12", "VAT4"}));
    rt::Array rows = trade::GENTAXCODE();
    ASSERT_EQ(rows.size(), 2u);
    rows.at(2).array_value().at(1) = Value(true);  // tick VAT4 -> ST24 only
    EXPECT_EQ(trade::update_tax_codes(rows), 1);
    EXPECT_EQ(codes(), (std::vector<std::string>{"P12", "ST24"}));
    // A rename must reach the rows that refer to the code as well as the master; otherwise they
    // would name a tax type that no longer exists.
    auto product = open("PRODUCT");
    product->go_top();
    EXPECT_EQ(rt::alltrim(rt::string_or_empty(product->get("PDSTXSEQNO"_sym))), "ST24");
    EXPECT_EQ(rt::alltrim(rt::string_or_empty(product->get("PDPTXSEQNO"_sym))), "P12");
    auto stock = open("C_STOCK");
    stock->go_top();
    EXPECT_EQ(rt::alltrim(rt::string_or_empty(stock->get("TXCD"_sym))), "ST24");
}

TEST_F(TaxCodeUpdate, ACodeAnotherTaxTypeHoldsIsNotGivenTwice) {
    tax("SV1", {{"TXFLAG", Value("S")}, {"TXRSTRATE", Value(4)}});
    tax("SV7", {{"TXFLAG", Value("S")}, {"TXRSTRATE", Value(4)}});
    // Element 2 is the present code, padded to 7, and element 8 the suggested one, so this ticked
    // row asks for SV7 to become SV1, which is taken.
    rt::Array row{Value(true),  Value(rt::padr("SV7", 7)),
                  Value("V"),   Value("1"),
                  Value(false), Value(""),
                  Value(""),    Value("SV1"),
                  Value(""),    Value(4),
                  Value(""),    Value(""),
                  Value(0),     Value(0),
                  Value(""),    Value(false),
                  Value("S")};
    EXPECT_EQ(trade::update_tax_codes(rt::Array{Value(row)}), 0);
    EXPECT_EQ(codes(), (std::vector<std::string>{"SV1", "SV7"}));
    // The window's composition numbers a code the master holds.
    EXPECT_EQ(trade::suggested_code(*taxes, row, "V", "1", false, "", ""), "SV1_1");
    EXPECT_EQ(trade::suggested_code(*taxes, row, "V", "2", false, "", ""), "SV2");
    EXPECT_EQ(trade::suggested_code(*taxes, row, "V", "2", true, "C", "0"), "I02");
    EXPECT_EQ(trade::suggested_code(*taxes, row, "V", "2", true, "W", ""), "IW2");
}

TEST_F(TaxCodeUpdate, CleaningDeletesOnlyTickedRows) {
    tax("AA1", {});
    tax("BB1", {});
    rt::Array rows = trade::CHECKTAXMAST();
    ASSERT_EQ(rows.size(), 2u);
    // Both rows come ticked from CHECKTAXMAST, so clearing the first leaves one deletion, BB1.
    rows.at(1).array_value().at(1) = Value(false);
    EXPECT_EQ(trade::clean_tax_master(rows), 1);
    EXPECT_EQ(codes(), std::vector<std::string>{"AA1"});
}

namespace {

// The update to standard codes and the cleaning of the master over a few
// rows of each table, as the fault trials run them.
class TaxCodeUpdateTrials : public TaxCodeUpdate {
protected:
    void SetUp() override {
        TaxCodeUpdate::SetUp();
        tax("VAT4", {{"TXFLAG", Value("S")}, {"TXRSTRATE", Value(12.5)}});
        tax("P12", {{"TXFLAG", Value("P")}, {"TXRSTRATE", Value(4)}});
        // OLD and OLD2 are named by no product, stock or category row below, which is where the
        // expected count of 2 in the deletion trial comes from.
        tax("OLD", {{"TXFLAG", Value("S")}});
        tax("OLD2", {{"TXFLAG", Value("P")}});
        for (const char* code : {"P1", "P2", "P3"})
            add(*open("PRODUCT"), {{"PDCODE", Value(code)}, {"PDSTXSEQNO", Value("VAT4")}, {"PDPTXSEQNO", Value("P12")}});
        for (int i = 0; i < 3; ++i) add(*open("C_STOCK"), {{"TXCD", Value(i % 2 ? "VAT4" : "P12")}});
        add(*open("CATMST"), {{"TXSCD", Value("VAT4")}, {"TXPCD", Value("P12")}});
        for (const char* cls : {"C_NCDTL", "PERDTL", "C_PKDTL", "PACKING", "C_SVDTL2"}) open(cls)->CLOSE();
        // The tables the search for unused types reads are there, as in a
        // company in use.
        trade::CHECKTAXMAST();
        GLOBALOPEN();
        GLOBALCLOSE();
        taxes->CLOSE();
        batches->CLOSE();
    }
    // Builds one comparable text from the code columns of the referring tables and the master,
    // with the flag and form a rename also writes. A rename that reached only some of the tables
    // therefore shows up as a different text.
    std::string books() {
        std::string out;
        for (auto [file, fields] : {std::pair{"PRODUCT.DBF", "PDCODE,PDSTXSEQNO,PDPTXSEQNO"},
                                    {"C_STOCK.DBF", "TXCD"},
                                    {"CATMST.DBF", "TXSCD,TXPCD"},
                                    {"TAXTYPE.DBF", "TXSEQNO,TXCSTFLAG,TXFORM"}}) {
            out += std::string("[") + file + "]\n";
            auto rows = testkit::rows_by_dbfread(dir.file(file), fields);
            if (!rows) return "no dbfread";
            // Sorting makes the text independent of the physical order of the records.
            std::sort(rows->begin(), rows->end());
            for (const std::string& r : *rows) out += r + "\n";
        }
        return out;
    }
    tooltrials::Counts trials(const std::function<bool()>& run) {
        tooltrials::Tool tool;
        tool.folder = dir.str();
        tool.run = run;
        tool.books = [&] { return books(); };
        tool.cuts = 20;
        const tooltrials::Counts c = tooltrials::run_trials(tool);
        testkit::report_random_trials(c.steps + c.kills + c.fulls, c.faulty);
        // Messages gathered during the faulted runs are dropped, so the next call to trials() in
        // the same test starts with none.
        ui.shown.clear();
        errors.clear();
        return c;
    }
};

}  // namespace

// Killed at each step and at writes spread over the run, and given a full
// disk from those writes on: each rewrite of the codes stands whole or not
// at all once the company is opened, and done again ends as one whole run.
TEST_F(TaxCodeUpdateTrials, EachRewriteOfTheCodesIsWholeOrAbsentAfterAKillOrAFullDisk) {
    SCOPED_TRACE("the update to standard codes");
    const tooltrials::Counts update = trials([&] {
        rt::Array rows = trade::GENTAXCODE();
        // The tick is set through array_value() on the row held in the list, so rows itself is
        // changed although r is const.
        for (const Value& r : rows) r.array_value().at(1) = Value(true);
        return trade::update_tax_codes(rows) > 0;
    });
    // The floor on steps is checked only when random_trials() is 0.
    if (testkit::random_trials() == 0) {
        EXPECT_GE(update.steps, 2);
    }
    EXPECT_GT(update.kills + update.fulls, 10);
    const tooltrials::Counts unused = trials([&] { return trade::delete_unused_tax_types() == 2; });
    EXPECT_GT(unused.kills + unused.fulls, 5);
}
