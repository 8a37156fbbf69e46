// The stock books' reading (a batch against its opening and its lines, a
// product against its batches) and the checked build's watch over a
// posting.
#include "tables/kn-stock/stockcheck.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/ops.h"
#include "platform/runtime/strfuncs.h"
#include "tables/kit/docnumbers.h"
#include "tables/kn-stock/notes.h"
#include "tables/kn-stock/stock.h"
#include "tables/testkit.h"
#include "trade/register.h"

using namespace tablestest;
using rt::Value;

class StockBooks : public TablesFixture {
protected:
    rt::Ref<DBFSERVER> products, batches, expired;
    rt::Ref<STOCK> stock;
    rt::Ref<CRDRDTLSERVER> lines;

    void SetUp() override {
        TablesFixture::SetUp();
        trade::register_classes();  // the note lines are valued by the trade calculations
        set_global("STARTFY"_sym, date(2024, 4, 1));
        set_global("ENDFY"_sym, date(2025, 3, 31));
        for (const char* t : {"BATCH", "EXBATCH", "PRODUCT", "STOCK", "CRDRDTL"}) check(t);
        products = open("PRODUCT", Value(true), Value("PD_CD"));
        batches = open("BATCH", Value(true), Value("BH_PB"));
        expired = open("EXBATCH", Value(true), Value("BH_PB"));
        stock = rt::ref_cast<STOCK>(open("STOCK", Value(true), Value("ST_NO")));
        lines = rt::ref_cast<CRDRDTLSERVER>(open("CRDRDTL", Value(true), Value("CD_DT")));
    }
    void TearDown() override {
        for (auto& t : {products, batches, expired}) t->CLOSE();
        stock->CLOSE();
        lines->CLOSE();
        TablesFixture::TearDown();
    }
    static Value code(const char* c) { return Value(rt::padr(c, 12)); }
    void line(const char* product, const char* batch, const char* letter, Row more) {
        Row row{{"STPDCODE", code(product)}, {"STBHNO", Value(batch)}, {"STSR", Value(letter)},
                {"STDATE", date(2024, 5, 2)}};
        row.insert(row.end(), more.begin(), more.end());
        add(*stock, row);
    }
    kn_stock::StockDrift drift(const std::set<kn_stock::BatchRef>& touched) {
        return kn_stock::stock_drift(*stock, *batches, *products, touched);
    }
    // A line of a supplier note of series "t": a return ("N") takes goods
    // out, a replacement received ("T") brings them in.
    struct NoteLine {
        const char* kind;
        const char* batch;
        double qty;
        double base = 0, free = 0;
    };
    void add_note(int number, std::initializer_list<NoteLine> note) {
        for (const NoteLine& l : note)
            add(*lines, {{"CDSERIES", Value("t")},
                         {"CDSSR", Value("A")},
                         {"CDSEQNO", Value(number)},
                         {"CDTYPE", Value(l.kind)},
                         {"CDDATE", date(2024, 5, 2)},
                         {"CDPDCODE", code("P1")},
                         {"CDBHNO", Value(l.batch)},
                         {"CDQTY", Value(l.qty)},
                         {"CDBASEQTY", Value(l.base)},
                         {"CDFREEQTY", Value(l.free)}});
    }
    // Each line of the note moves its batch and the product (`reverse`:
    // takes the move back), as the note's entry does.
    void move_balances(int note, bool reverse) {
        lines->SETORDER(Value("CD_NO"), Value());
        ASSERT_TRUE(lines->seek(Value("tA" + tables::six_digits(Value(note))), false));
        for (; !lines->eof() && number(*lines, "CDSEQNO") == note; lines->skip(1))
            rt::send(*lines, "UPDATESTOCKFORONEREC"_sym,
                     {Value(reverse), Value(1), Value(products), Value(batches), Value(expired)});
    }
    // The note's stock lines written: its earlier rows rewritten, new ones
    // added, those left over deleted.
    void write_rows(int number) {
        stock->lib_setorder(Value("ST_NO"));
        rt::Array records;
        ASSERT_TRUE(stock->GETSTCDREC(Value(stock->STSRARRAYOFCDSERIES(Value("t"))), Value(number), Value(records),
                                      Value("A")));
        size_t pos = 1;
        lines->SETORDER(Value("CD_NO"), Value());
        ASSERT_TRUE(stock->UPDATESTCD(*lines, Value("t"), Value(number), records, pos, Value("A")));
        ASSERT_TRUE(stock->DELETESTCD(Value(records), Value(static_cast<int64_t>(pos))));
    }
    // Note 9: a return of 4 and a replacement of 3 of batch B1, posted
    // whole; `before_rows` runs between the balances and the rows.
    void post_note(const std::function<void()>& before_rows = {}) {
        add_note(9, {{"N", "B1", 4}, {"T", "B1", 3}});
        VRQ_CHECKED_ONLY(const kn_stock::StockPosting posting(stock.get(), *batches, *products);)
        move_balances(9, false);
        if (before_rows) before_rows();
        write_rows(9);
    }
};

TEST_F(StockBooks, ABatchIsReadAgainstItsOpeningAndItsLinesAndAProductAgainstItsBatches) {
    add(*products, {{"PDCODE", code("P1")}, {"PDCURQTY", Value(15)}});
    add(*products, {{"PDCODE", code("P10")}, {"PDCURQTY", Value(3)}});
    add(*batches, {{"BHPDCODE", code("P1")}, {"BHNO", Value("B1")}, {"BHOPQTY", Value(5)}, {"BHCURQTY", Value(11)}});
    add(*batches, {{"BHPDCODE", code("P1")}, {"BHNO", Value("B12")}, {"BHCURQTY", Value(-7)}});
    add(*batches, {{"BHPDCODE", code("P1")}, {"BHNO", Value("B2")}, {"BHCURQTY", Value(11)}});
    add(*batches, {{"BHPDCODE", code("P10")}, {"BHNO", Value("B1")}, {"BHCURQTY", Value(50)}});
    // B1: a purchase of 10, a sale of 3 with 2.25 free (2 whole free units
    // leave the shelf), a replacement received of 1: 6 over an opening of 5.
    line("P1", "B1", "P", {{"STQTYIN", Value(10)}});
    line("P1", "B1", "S", {{"STQTYIN", Value(3)}, {"STFREEQTY", Value(2.25)}});
    line("P1", "B1", "I", {{"STREPLQTY", Value(1)}});
    // Lines of a batch whose number begins with B1's, of a product whose
    // code begins with P1's, and of a batch not in the table.
    line("P1", "B12", "S", {{"STQTYIN", Value(7)}});
    line("P10", "B1", "P", {{"STQTYIN", Value(50)}});
    line("P1", "B9", "P", {{"STQTYIN", Value(2)}});
    // A line before the year and one after it are not counted.
    line("P1", "B2", "P", {{"STQTYIN", Value(5)}, {"STDATE", date(2024, 3, 31)}});
    line("P1", "B2", "S", {{"STQTYIN", Value(4)}, {"STDATE", date(2025, 4, 1)}});
    stock->lib_setorder(Value("St_no"));
    stock->go_to(2);
    const Value order = rt::send(*stock, "INDEXORD"_sym);

    const kn_stock::StockDrift d = drift({{"P1", "B1"}, {" P1 ", "B12 "}, {"P1", "B2"}, {"P1", "B9"}, {"P7", "B1"}});
    const std::map<std::string, long long> batch_drift{
        {"P1/B1", 0}, {"P1/B12", 0}, {"P1/B2", 11000}, {"P1/B9", -2000}, {"P7/B1", 0}};
    EXPECT_EQ(d.batches, batch_drift);
    // P1: 15 against 11 - 7 + 11; P7 is not in the master; P10 was not touched.
    const std::map<std::string, long long> product_drift{{"P1", 0}};
    EXPECT_EQ(d.products, product_drift);
    EXPECT_EQ(stock->recno(), 2);
    EXPECT_TRUE(rt::exact_equal(rt::send(*stock, "INDEXORD"_sym), order));
}

TEST(StockPostFaults, APostingMayMendABalanceNeverUnsettleOne) {
    struct Case {
        const char* name;
        kn_stock::StockDrift before, after;
        std::string faults;
    };
    const Case cases[] = {
        {"in step", {{{"P1/B1", 0}}, {{"P1", 0}}}, {{{"P1/B1", 0}}, {{"P1", 0}}}, ""},
        {"out of step before and after alike", {{{"P1/B1", 4000}}, {{"P1", -500}}},
         {{{"P1/B1", 4000}}, {{"P1", -500}}}, ""},
        {"mended", {{{"P1/B1", 4000}}, {{"P1", 2000}}}, {{{"P1/B1", 0}}, {{"P1", 0}}}, ""},
        {"a batch moved", {{{"P1/B1", 0}, {"P1/B2", 3000}}, {}}, {{{"P1/B1", -1000}, {"P1/B2", 3500}}, {}},
         "batch P1/B1 balance moved -1 apart from its lines\nbatch P1/B2 balance moved 0.5 apart from its lines\n"},
        {"a product moved", {{}, {{"P1", 0}}}, {{}, {{"P1", -250}}},
         "product P1 balance moved -0.25 apart from its batches\n"},
        {"a batch not read before", {}, {{{"P2/", 2000}}, {}}, "batch P2/ balance moved 2 apart from its lines\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(kn_stock::stock_post_faults(c.before, c.after), c.faults);
    }
}

TEST_F(StockBooks, ANotePostedWholeKeepsItsBatchAndProductInStep) {
    add(*products, {{"PDCODE", code("P1")}, {"PDCURQTY", Value(10)}});
    add(*batches, {{"BHPDCODE", code("P1")}, {"BHNO", Value("B1")}, {"BHOPQTY", Value(10)}, {"BHCURQTY", Value(10)}});
    post_note();
    const kn_stock::StockDrift d = drift({{"P1", "B1"}});
    EXPECT_EQ(d.batches.at("P1/B1"), 0);
    EXPECT_EQ(d.products.at("P1"), 0);
    rt::send(*batches, "SEEKBATCH"_sym, {code("P1"), Value("B1")});
    EXPECT_DOUBLE_EQ(number(*batches, "BHCURQTY"), 9);
}

TEST_F(StockBooks, ANoteOfSeveralLinesPostedAndRepostedWholeKeepsItsBooksInStep) {
    add(*products, {{"PDCODE", code("P1")}, {"PDCURQTY", Value(30)}});
    add(*batches, {{"BHPDCODE", code("P1")}, {"BHNO", Value("B1")}, {"BHOPQTY", Value(10)}, {"BHCURQTY", Value(10)}});
    add(*batches, {{"BHPDCODE", code("P1")}, {"BHNO", Value("B2")}, {"BHOPQTY", Value(20)}, {"BHCURQTY", Value(20)}});
    auto balance = [&](const char* batch) {
        rt::send(*batches, "SEEKBATCH"_sym, {code("P1"), Value(batch)});
        return number(*batches, "BHCURQTY");
    };
    // Returns and replacements of both batches, one with a free share.
    add_note(9, {{"N", "B1", 4}, {"T", "B1", 3}, {"N", "B2", 6, 5, 1}, {"T", "B2", 2}});
    {
        VRQ_CHECKED_ONLY(const kn_stock::StockPosting posting(stock.get(), *batches, *products);)
        move_balances(9, false);
        write_rows(9);
    }
    EXPECT_DOUBLE_EQ(balance("B1"), 9);
    EXPECT_DOUBLE_EQ(balance("B2"), 16);
    // The note edited: its moves taken back, the first return made 5, the
    // last line dropped, posted again over its earlier rows.
    {
        VRQ_CHECKED_ONLY(const kn_stock::StockPosting posting(stock.get(), *batches, *products);)
        move_balances(9, true);
        lines->SETORDER(Value("CD_NO"), Value());
        ASSERT_TRUE(lines->seek(Value("tA000009"), false));
        edit(*lines, {{"CDQTY", Value(5)}});
        while (!lines->eof() && !(text(*lines, "CDTYPE") == "T" && rt::alltrim(text(*lines, "CDBHNO")) == "B2"))
            lines->skip(1);
        ASSERT_TRUE(lines->RECLOCK(Value()));
        lines->delete_record();
        lines->COMMITANDUNLOCK();
        move_balances(9, false);
        write_rows(9);
    }
    EXPECT_DOUBLE_EQ(balance("B1"), 8);
    EXPECT_DOUBLE_EQ(balance("B2"), 14);
    const kn_stock::StockDrift d = drift({{"P1", "B1"}, {"P1", "B2"}});
    const std::map<std::string, long long> in_step{{"P1/B1", 0}, {"P1/B2", 0}};
    EXPECT_EQ(d.batches, in_step);
    EXPECT_EQ(d.products.at("P1"), 0);
    long rows = 0;
    for (stock->go_top(); !stock->eof(); stock->skip(1)) ++rows;
    EXPECT_EQ(rows, 3);
}

TEST_F(StockBooks, ASlipLineAndAChallanLineWrittenWithTheirBatchesMovedKeepTheBooksInStep) {
    for (const char* t : {"PACKING", "CHLNDTL"}) check(t);
    auto slips = open("PACKING");
    auto challans = open("CHLNDTL");
    add(*products, {{"PDCODE", code("P1")}, {"PDCURQTY", Value(30)}});
    add(*batches, {{"BHPDCODE", code("P1")}, {"BHNO", Value("B1")}, {"BHOPQTY", Value(10)}, {"BHCURQTY", Value(10)}});
    add(*batches, {{"BHPDCODE", code("P1")}, {"BHNO", Value("B2")}, {"BHOPQTY", Value(20)}, {"BHCURQTY", Value(20)}});
    auto move = [&](const char* batch, double qty) {
        rt::send(*batches, "SEEKBATCH"_sym, {code("P1"), Value(batch), Value(products)});
        rt::send(*batches, "UPDATEBHPDBAL"_sym, {Value(products), Value(qty), Value(0)});
    };
    auto slip_row = [&] {
        stock->lib_setorder(Value("ST_NO"));
        ASSERT_TRUE(rt::is_true(rt::send(*slips, "SEEKSTREC"_sym, {Value(stock)})));
    };
    add(*slips, {{"PKSERIES", Value("A")},
                 {"PKSEQNO", Value(15)},
                 {"PKISEQNO", Value(1)},
                 {"PKDATE", date(2024, 5, 2)},
                 {"PKPDCODE", code("P1")},
                 {"PKBHNO", Value("B1")},
                 {"PKQTY", Value(5)}});
    {
        // The slip line issues 5 of B1: its "K" row is appended.
        VRQ_CHECKED_ONLY(const kn_stock::StockPosting posting(stock.get(), *batches, *products);)
        move("B1", -5);
        slip_row();
    }
    {
        // The line's batch corrected to B2: its row is rewritten.
        VRQ_CHECKED_ONLY(const kn_stock::StockPosting posting(stock.get(), *batches, *products);)
        move("B1", 5);
        move("B2", -5);
        edit(*slips, {{"PKBHNO", Value("B2")}});
        slip_row();
    }
    add(*challans, {{"LDSERIES", Value("A")},
                    {"LDSEQNO", Value(12)},
                    {"LDISEQNO", Value(1)},
                    {"LDDATE", date(2024, 5, 3)},
                    {"LDPDCODE", code("P1")},
                    {"LDBHNO", Value("B1")},
                    {"LDQTY", Value(8)},
                    {"LDFREEQTY", Value(1)}});
    {
        // A purchase challan receives 8 and 1 free of B1 on a new row.
        VRQ_CHECKED_ONLY(const kn_stock::StockPosting posting(stock.get(), *batches, *products);)
        move("B1", 9);
        ASSERT_TRUE(stock->APPEND(Value()));
        ASSERT_TRUE(stock->UPDATEFROMPCHLN(Value(challans), Value("p")));
    }
    const kn_stock::StockDrift d = drift({{"P1", "B1"}, {"P1", "B2"}});
    const std::map<std::string, long long> in_step{{"P1/B1", 0}, {"P1/B2", 0}};
    EXPECT_EQ(d.batches, in_step);
    EXPECT_EQ(d.products.at("P1"), 0);
    EXPECT_DOUBLE_EQ(number(*products, "PDCURQTY"), 34);
    stock->lib_setorder(Value(0));
    std::vector<std::string> rows;
    for (stock->go_top(); !stock->eof(); stock->skip(1))
        rows.push_back(text(*stock, "STSR") + ":" + rt::alltrim(text(*stock, "STBHNO")) + ":" +
                       std::to_string(static_cast<int>(number(*stock, "STQTYIN"))));
    EXPECT_EQ(rows, (std::vector<std::string>{"K:B2:5", "p:B1:8"}));
    slips->CLOSE();
    challans->CLOSE();
}

#ifdef VRQ_CHECKED
TEST_F(StockBooks, TheCheckedBuildStopsAPostingThatPutsABatchOrAProductOutOfStep) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    add(*products, {{"PDCODE", code("P1")}, {"PDCURQTY", Value(10)}});
    add(*products, {{"PDCODE", code("P2")}, {"PDCURQTY", Value(5)}});
    add(*batches, {{"BHPDCODE", code("P1")}, {"BHNO", Value("B1")}, {"BHOPQTY", Value(10)}, {"BHCURQTY", Value(10)}});
    struct Case {
        const char* name;
        std::function<void()> posting;
        const char* faults;
    };
    const Case cases[] = {
        // A writer fault made on purpose: the batch moves by one more unit
        // than its lines.
        {"a batch moved beside its lines",
         [&] {
             post_note([&] {
                 rt::send(*batches, "SEEKBATCH"_sym, {code("P1"), Value("B1")});
                 edit(*batches, {{"BHCURQTY", Value(number(*batches, "BHCURQTY") - 1)}});
             });
         },
         "batch P1/B1 balance moved -1 apart from its lines\nproduct P1 balance moved 1 apart from its batches"},
        // Half a posting: the note's lines move the batch, its stock lines
        // are never written.
        {"the stock lines left out",
         [&] {
             add_note(9, {{"N", "B1", 4}, {"T", "B1", 3}});
             const kn_stock::StockPosting posting(stock.get(), *batches, *products);
             move_balances(9, false);
         },
         "batch P1/B1 balance moved -1 apart from its lines\n\n"},
        // A batch moved alone, with the product table standing on another
        // product: each product leaves its batches.
        {"the product table on another product",
         [&] {
             rt::send(*batches, "SEEKBATCH"_sym, {code("P1"), Value("B1")});
             ASSERT_TRUE(products->seek(code("P2"), false));
             rt::send(*batches, "UPDATEBHPDBAL"_sym, {Value(products), Value(-4), Value(0)});
         },
         "product P1 balance moved 4 apart from its batches\nproduct P2 balance moved -4 apart from its batches"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DEATH(c.posting(), std::string("invariant 'stock' broken at .*\n") + c.faults);
    }
}
#endif
