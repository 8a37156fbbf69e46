// The second edition's books over a posting: batches read against their
// opening and their C_STOCK lines in loose units through the product's
// strip size, products against their batches, and (checked build) the
// posting that puts a pair out of step stopped.
#include "tables/second-edition-stock/stockcheck.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>

#include "core/dbfserver.h"
#include "tables/kit/batchkey.h"
#include "tables/testkit.h"

using namespace tablestest;

namespace qx_stockcheck_test {

class PairBooks : public CheckedTablesFixture {
protected:
    const char* edition() const override { return "QX"; }
    rt::Ref<DBFSERVER> stock, batches, products;

    void SetUp() override {
        CheckedTablesFixture::SetUp();
        stock = open("C_STOCK");
        batches = open("BATCH");
        products = open("PRODUCT");
        ASSERT_TRUE(stock->used() && batches->used() && products->used());
        products->SETORDER(Value("PD_CD"), Value());
        // A strip of 10 tablets; two batches of it.
        add(*products,
            {{"PDCODE", Value("P1")}, {"PDLOWUNIT", Value(10)}, {"PDCURQTY", Value(7)}, {"PDCURQTY2", Value(5)}});
        add(*batches, {{"BHPDCODE", Value("P1")},
                       {"BHNO", bh("B1")},
                       {"BHOPQTY", Value(2)},
                       {"BHOPQTY2", Value(5)},
                       {"BHCURQTY", Value(4)},
                       {"BHCURQTY2", Value(2)}});
        add(*batches, {{"BHPDCODE", Value("P1")}, {"BHNO", bh("B2")}, {"BHCURQTY", Value(3)}, {"BHCURQTY2", Value(3)}});
    }
    void line(const char* sr, const char* batch, double packs, double loose) {
        add(*stock, {{"STSR", Value(sr)},
                     {"STSEQSR", Value("C")},
                     {"STDATE", date(2026, 12, 29)},
                     {"PDCD", Value("P1")},
                     {"BHNO", bh(batch)},
                     {"TOTQTY1", Value(packs)},
                     {"TOTQTY2", Value(loose)},
                     {"CONVFACTOR", Value(10)}});
    }
    // A batch number as the tables keep it: padded on the left to the
    // batch-number width.
    static Value bh(const char* number) { return Value(rt::padl(number, tables::bhno_width())); }
    kn_stock::StockDrift drift() {
        return second_edition::pair_drift(*stock, *batches, *products, {{"P1", "B1"}, {"P1", "B2"}});
    }
    // Moves a batch's pair as a writer would, without splitting it.
    void move(const char* batch, double packs, double loose) {
        batches->go_top();
        while (!batches->eof() && rt::alltrim(rt::string_or_empty(batches->get("BHNO"_sym))) != batch) batches->skip(1);
        ASSERT_FALSE(batches->eof());
        ASSERT_TRUE(batches->RECLOCK(Value()));
        batches->put("BHCURQTY"_sym, Value(tables_num(batches->get("BHCURQTY"_sym)) + packs));
        batches->put("BHCURQTY2"_sym, Value(tables_num(batches->get("BHCURQTY2"_sym)) + loose));
        batches->COMMITANDUNLOCK();
    }
    void set_product(const char* field, double v) {
        ASSERT_TRUE(products->seek(Value(rt::padr("P1", 12)), false));
        ASSERT_TRUE(products->RECLOCK(Value()));
        products->put(rt::Symbol(field), Value(v));
        products->COMMITANDUNLOCK();
    }
    static double tables_num(const Value& v) { return v.is_number() ? v.number_value() : 0; }
};

// B1: opening 2|5 (25 tablets) and a purchase of 1|7 and one of 0|5, less a
// return of 0|3 (44), stands at 4|2 (42): 2 tablets short. B2: a purchase
// of 3|3, in step. P1: 7|5 against 7|5.
TEST_F(PairBooks, ABatchIsCountedInLooseUnitsAgainstItsOpeningAndLinesAndAProductAgainstItsBatches) {
    line("P", "B1", 1, 7);
    line("P", "B1", 0, 5);
    line("t", "B1", 0, 3);
    line("P", "B2", 3, 3);
    add(*stock, {{"STSR", Value("P")},
                 {"STSEQSR", Value("\xC8")},
                 {"STDATE", date(2026, 12, 29)},
                 {"PDCD", Value("P1")},
                 {"BHNO", bh("B2")},
                 {"TOTQTY1", Value(9)}});  // held apart: counts nothing
    // A batch number not as the tables keep it names no batch (the
    // ledger's sums pass it over).
    add(*stock, {{"STSR", Value("P")},
                 {"STSEQSR", Value("C")},
                 {"STDATE", date(2026, 12, 29)},
                 {"PDCD", Value("P1")},
                 {"BHNO", Value("B1")},
                 {"TOTQTY1", Value(5)}});
    const kn_stock::StockDrift d = drift();
    EXPECT_EQ(d.batches, (std::map<std::string, long long>{{"P1/B1", -2000}, {"P1/B2", 0}}));
    EXPECT_EQ(d.products, (std::map<std::string, long long>{{"P1", 0}}));

    // A carry of ten tablets into a strip keeps the books as they were.
    move("B1", 1, -10);
    EXPECT_EQ(second_edition::pair_drift(*stock, *batches, *products, {{"P1", "B1"}}).batches.at("P1/B1"), -2000);
    // Without a strip size the units stand apart.
    set_product("PDLOWUNIT", 0);
    EXPECT_EQ(drift().products, (std::map<std::string, long long>{{"P1 packs", -1000}, {"P1 loose", 10000}}));
}

// A purchase of 1|7 into B1 posted whole: B1 4|2 + 1|7 = 5|9, and P1 7|5 +
// 1|7 stored unsplit as 8|12 (the same 92 tablets): in step, as before (in
// the checked build the posting's own check passes).
TEST_F(PairBooks, APurchasePostedWholeKeepsItsBatchAndProductInStep) {
    const kn_stock::StockDrift before = drift();
    EXPECT_EQ(before.batches.at("P1/B1"), 17000) << "42 tablets less the opening's 25";
    {
        second_edition::StockPosting posting(*stock, *batches, *products);
        if (second_edition::StockPosting::open()) second_edition::StockPosting::join("P1", "B1", Value(10));
        line("P", "B1", 1, 7);
        move("B1", 1, 7);
        set_product("PDCURQTY", 8);
        set_product("PDCURQTY2", 12);
    }
    const kn_stock::StockDrift after = drift();
    EXPECT_EQ(after.batches, before.batches);
    EXPECT_EQ(after.products, before.products);
    EXPECT_EQ(kn_stock::stock_post_faults(before, after), "");
}

#ifdef VRQ_CHECKED
TEST_F(PairBooks, TheCheckedBuildStopsAPostingThatPutsAPairOutOfStep) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        const char* name;
        std::function<void()> posting;
        const char* faults;
    };
    auto posted = [&](const std::function<void()>& body, const Value& factor = Value(10)) {
        second_edition::StockPosting posting(*stock, *batches, *products);
        second_edition::StockPosting::join("P1", "B1", factor);
        body();
    };
    const Case cases[] = {
        // The batch moved, its line never written.
        {"a batch moved without its line", [&] { posted([&] { move("B1", 1, 7); }); },
         "batch P1/B1 balance moved 17 apart from its lines\nproduct P1 balance moved -17 apart from its batches\n"},
        // The line written, the loose units moved as packs.
        {"loose units moved as packs",
         [&] {
             posted([&] {
                 line("P", "B1", 0, 3);
                 move("B1", 3, 0);
                 set_product("PDCURQTY", 10);
             });
         },
         "batch P1/B1 balance moved 27 apart from its lines\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DEATH(c.posting(), std::string("invariant 'stock' broken at .*\n") + c.faults);
    }
    // Split by another factor than the product's, or ended by an error:
    // not judged.
    posted([&] { move("B1", 1, 0); }, Value(12));
    try {
        posted([&] {
            move("B1", 1, 0);
            throw std::runtime_error("cut short");
        });
    } catch (const std::runtime_error&) {
    }
    SUCCEED();
}
#endif

}  // namespace qx_stockcheck_test
