// Sales tax types with an included tax rate converted once to tax types
// inclusive for VAT under new codes, their groups and products moved.
#include "trade/taxtypeupdate.h"

#include <algorithm>

#include "core/tooltrials.h"
#include "trade/testkit.h"

using namespace tradetest;

namespace {

class TaxTypeUpdate : public TradeFixture {
protected:
    void SetUp() override {
        TradeFixture::SetUp();
        tax("SV1", {{"TXFLAG", Value("S")}, {"TXRSTRATE", Value(4)}});
        tax("X", {{"TXFLAG", Value("S")},
                  {"TXRSTRATE", Value(4)},
                  {"TXINCLINRT", Value(5)},
                  {"TXABATERT", Value(30)},
                  {"TXDESC", Value("Old X")},
                  {"TXTAXAC", Value("VAT4")}});
        tax("Y", {{"TXFLAG", Value("S")}, {"TXRSTRATE", Value(4)}, {"TXINCLINRT", Value(5)}});
        tax("Z", {{"TXFLAG", Value("P")}, {"TXRSTRATE", Value(4)}, {"TXINCLINRT", Value(5)}});
        tax("W", {{"TXFLAG", Value("S")}, {"TXRSTRATE", Value(4)}, {"TXINCLINRT", Value(0)}});
        auto groups = make_server("GROUP", Value(2));
        add(*groups, {{"TXSCD", Value("X")}});
        add(*groups, {{"TXSCD", Value("W")}});
        groups->CLOSE();
        auto products = make_server("PRODUCT", Value(2));
        add(*products, {{"PDCODE", Value("P1")}, {"PDSTXSEQNO", Value("Y")}});
        add(*products, {{"PDCODE", Value("P2")}, {"PDSTXSEQNO", Value("W")}});
        add(*products, {{"PDCODE", Value("P3")}, {"PDSTXSEQNO", Value("X")}});
        products->CLOSE();
    }
    std::string codes(const char* cls, const char* field) {
        auto t = make_server(cls, Value(true));
        std::string out;
        for (const std::string& s : texts(*t, field)) out += (out.empty() ? "" : "|") + s;
        t->CLOSE();
        return out;
    }
};

}  // namespace

TEST_F(TaxTypeUpdate, IncludedRatesBecomeVatInclusiveTypesOnce) {
    EXPECT_TRUE(trade::UPDATETAXPOSTCHANGE());
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "Completed");
    ui.shown.clear();
    // Equal base codes made unique within the run; old types kept.
    EXPECT_EQ(codes("TAXTYPE", "TXSEQNO"), "SV1|X|Y|Z|W|SV1_1|SV1_2");
    EXPECT_EQ(codes("GROUP", "TXSCD"), "SV1_1|W");
    EXPECT_EQ(codes("PRODUCT", "PDSTXSEQNO"), "SV1_2|W|SV1_1");
    taxes->seek(Value("SV1_1"), false);
    ASSERT_FALSE(taxes->eof());
    EXPECT_EQ(rt::rtrim(text(*taxes, "TXDESC")), "Old X");
    EXPECT_EQ(rt::rtrim(text(*taxes, "TXTAXAC")), "VAT4");
    EXPECT_EQ(number(*taxes, "TXRSTRATE"), 4);
    EXPECT_EQ(number(*taxes, "TXINCLINRT"), 0);
    EXPECT_EQ(number(*taxes, "TXABATERT"), 0);
    EXPECT_TRUE(rt::is_true(taxes->get("TXVATINCL"_sym)));

    EXPECT_TRUE(trade::UPDATETAXPOSTCHANGE());
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "Tax Type Already Generated");
    ui.shown.clear();
    EXPECT_EQ(codes("TAXTYPE", "TXSEQNO"), "SV1|X|Y|Z|W|SV1_1|SV1_2");
}

// Killed at each step and at writes spread over the run, and given a full
// disk from those writes on: the new tax types come with their groups and
// products moved, or nothing does, and done again ends as one whole run.
TEST_F(TaxTypeUpdate, AConversionIsWholeOrAbsentAfterAKillOrAFullDisk) {
    taxes->CLOSE();
    batches->CLOSE();
    tooltrials::Tool tool;
    tool.folder = dir.str();
    tool.run = [&] {
        ui.shown.clear();
        trade::UPDATETAXPOSTCHANGE();
        return !ui.shown.empty() && ui.shown.back().text == "Completed";
    };
    tool.books = [&] {
        std::string out;
        for (auto [file, fields] : {std::pair{"TAXTYPE.DBF", "TXSEQNO,TXVATINCL,TXINCLINRT,TXDESC"},
                                    {"GROUP.DBF", "TXSCD"},
                                    {"PRODUCT.DBF", "PDCODE,PDSTXSEQNO"}}) {
            out += std::string("[") + file + "]\n";
            auto rows = testkit::rows_by_dbfread(dir.file(file), fields);
            if (!rows) return std::string("no dbfread");
            std::sort(rows->begin(), rows->end());
            for (const std::string& r : *rows) out += r + "\n";
        }
        return out;
    };
    tool.cuts = 20;
    const tooltrials::Counts c = tooltrials::run_trials(tool);
    if (testkit::random_trials() == 0) {
        EXPECT_GE(c.steps, 2);
    }
    EXPECT_GT(c.kills + c.fulls, 10);
    testkit::report_random_trials(c.steps + c.kills + c.fulls, c.faulty);
    ui.shown.clear();
    errors.clear();
}
