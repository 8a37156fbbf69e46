// Batch stock from the stock ledger of a small company: one batch with a
// year of movements (last year's challan and purchase, this year's
// purchase with a free fraction, a sale, a packing slip, hold and
// replacement lines, a breakage, a return, a sale after the date), a batch
// whose number begins with the first's, and a product whose code begins
// with the first's. Each figure is worked out by hand from those lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/functions/stockfunctions.h"
#include "formats/register.h"
#include "platform/dbf/classes.h"
#include "platform/dbf/workarea.h"
#include "platform/runtime/byref.h"
#include "platform/runtime/compiler.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/functions.h"
#include "tables/kit/batchkey.h"
#include "tables/kit/docnumbers.h"
#include "tables/testkit.h"

using rt::Value;

namespace batchqty_test {

using namespace tablestest;

class BatchStock : public TablesFixture {
protected:
    rt::Ref<DBFSERVER> stock, batches, free_table;

    void SetUp() override {
        TablesFixture::SetUp();
        formats::register_classes();
        global->CURRENTDATE = date(2024, 6, 15);
        global->STARTFY = date(2024, 4, 1);
        global->SDATE = date(2024, 5, 1);
        set_kn("CNFFLAG"_sym, Value(false));
        for (const char* t : {"STOCK", "BATCH", "FREE"}) check(t);
        batches = open("BATCH", Value(true), Value("BH_PB"));
        batch("P1", "B1", 100, 10, 70, 6);
        batch("P1", "B10", 0, 0, 200, 0);
        batch("P10", "B1", 0, 0, 100, 0);
        stock = open("STOCK", Value(true), Value("St_no"));
        struct L {
            const char *sr, *code, *bhno;
            Value day;
            double qty, free, repl;
        };
        const L lines[] = {
            {"S", "P1", "B1", date(2024, 3, 20), 5, 1.5, 0},  // last year's challan: 6 and 1.5 free
            {"P", "P1", "B1", date(2024, 3, 25), 50, 0, 0},
            {"P", "P1", "B1", date(2024, 4, 10), 20, 2.5, 0},  // 22 and 2.5 free
            {"C", "P1", "B1", date(2024, 5, 1), 30, 0, 0},
            {"K", "P1", "B1", date(2024, 5, 5), 4, 0, 0},  // a packing slip
            {"D", "P1", "B1", date(2024, 5, 10), 3, 0, 0},
            {"N", "P1", "B1", date(2024, 5, 12), 2, 0, 0},
            {"B", "P1", "B1", date(2024, 5, 20), 1, 0, 0},
            {"R", "P1", "B1", date(2024, 6, 1), 6, 0, 1},  // a return with a replacement: 7
            {"S", "P1", "B1", date(2024, 6, 20), 8, 0, 0},
            {"S", "P1", "B10", date(2024, 3, 21), 100, 0, 0},
            {"P", "P1", "B10", date(2024, 4, 15), 100, 0, 0},
            {"C", "P10", "B1", date(2024, 5, 2), 100, 0, 0},
        };
        int seq = 0;
        for (const L& l : lines)
            add(*stock, {{"STSR", Value(l.sr)},
                         {"STSERIES", Value("A")},
                         {"STSEQNO", Value(++seq)},
                         {"STDATE", l.day},
                         {"STPDCODE", Value(l.code)},
                         {"STBHNO", Value(l.bhno)},
                         {"STQTYIN", Value(l.qty)},
                         {"STFREEQTY", Value(l.free)},
                         {"STREPLQTY", Value(l.repl)}});
        free_table = open("FREE", Value(true), Value("FR_PD"));
        for (const auto& [code, day, qty] : {std::tuple{"P1", date(2024, 4, 1), 5.0},
                                             {"P1", date(2024, 5, 1), 3.0},
                                             {"P1", date(2024, 7, 1), 9.0},
                                             {"P10", date(2024, 4, 1), 100.0}})
            add(*free_table, {{"FRPDCODE", Value(code)}, {"FRDATE", day}, {"FRQTY", Value(qty)}});
    }
    void TearDown() override {
        for (auto t : {stock, batches, free_table})
            if (t) t->CLOSE();
        for (const rt::Error& e : errors) ADD_FAILURE() << e.text();
        TablesFixture::TearDown();
    }

    void batch(const char* code, const char* no, double op, double op_free, double cur, double cur_free) {
        add(*batches, {{"BHPDCODE", Value(code)},
                       {"BHNO", Value(no)},
                       {"BHOPQTY", Value(op)},
                       {"BHOPFRQTY", Value(op_free)},
                       {"BHCURQTY", Value(cur)},
                       {"BHCURFRQTY", Value(cur_free)}});
    }
    void on_batch(const char* code, const char* no) {
        ASSERT_TRUE(batches->seek(Value(tables::batch_key(rt::padr(code, 12), Value(no))), false)) << no;
    }
    // Calls the function by name with the places given by reference; the
    // values of those places come back in `v`.
    static Value call(const char* fn, std::vector<Value>& v, std::initializer_list<size_t> refs) {
        rt::ByRefCall c(v, refs);
        return rt::call_function(rt::Symbol(fn), c.args());
    }
    std::string stock_order() { return rt::upper(stock->area()->order_name(stock->area()->order())); }
};

// The batch's quantity as on a date: its current stock with last year's
// challans (and this year's packing slips when asked) for an empty date or
// one not before the working date; from its opening and the year's lines
// (holds and plain replacements left out) for a past date.
TEST_F(BatchStock, QuantityOfABatchAsOnADate) {
    struct Case {
        const char* what;
        Value as_on, working;
        bool slips, cnf;
        double qty, free;
    };
    const std::vector<Case> cases = {
        {"no date", Value::empty_date(), Value(), false, false, 76, 7.5},
        {"no date, with packing slips", Value::empty_date(), Value(), true, false, 80, 7.5},
        // A date after the year's start has no challans left out.
        {"the working date", date(2024, 6, 15), Value(), false, false, 70, 6},
        // 100 + 22 - 30 - 4 - 1; free 10 + 2.5
        {"a past date", date(2024, 5, 31), Value(), false, false, 87, 12.5},
        {"a past date, the slip a receipt", date(2024, 5, 31), Value(), true, false, 95, 12.5},
        {"a past date that is the working date given", date(2024, 5, 31), date(2024, 5, 31), false, false, 70, 6},
        // A C&F agent's year starts on 01/05: 100 - 30 - 4 - 1.
        {"a C&F agent's year", date(2024, 5, 31), Value(), false, true, 65, 10},
    };
    stock->lib_setorder(Value("St_dt"));
    stock->go_to(3);
    for (const Case& c : cases) {
        set_kn("CNFFLAG"_sym, Value(c.cnf));
        on_batch("P1", "B1");
        std::vector<Value> v{Value(batches), Value(stock), c.as_on, Value(), Value(), c.working, Value(c.slips)};
        const Value qty = call("GETBHCURQTY", v, {3, 4});
        EXPECT_DOUBLE_EQ(qty.number_value(), c.qty) << c.what;
        EXPECT_DOUBLE_EQ(v[3].number_value(), c.qty) << c.what;
        EXPECT_DOUBLE_EQ(v[4].number_value(), c.free) << c.what;
        EXPECT_EQ(stock_order(), "ST_DT") << c.what;
        EXPECT_EQ(stock->recno(), 3) << c.what;
    }
    // Called from stored text, in mixed case.
    set_kn("CNFFLAG"_sym, Value(false));
    rt::dyn::PrivateFrame frame;
    frame.declare("BATCHTBL"_sym, Value(batches));
    frame.declare("STOCKTBL"_sym, Value(stock));
    frame.declare("DASON"_sym, date(2024, 5, 31));
    rt::compile("{|| nQty := 0, nFree := 0, GetBhCurQty(BATCHTBL, STOCKTBL, dAsOn, @nQty, @nFree, , .T.)}")->eval({});
    EXPECT_DOUBLE_EQ(rt::dyn::get("NQTY"_sym).number_value(), 95);
    EXPECT_DOUBLE_EQ(rt::dyn::get("NFREE"_sym).number_value(), 12.5);
}

// The challan quantity: last year's lines of "S", "C", "A", "O" and "K",
// this year's packing slips only when asked, nothing for a date after the
// year's start.
TEST_F(BatchStock, ChallanQuantity) {
    struct Case {
        Value day;
        bool slips;
        double qty, free;
    };
    for (const Case& c : {Case{date(2024, 3, 31), false, 6, 1.5}, Case{date(2024, 3, 31), true, 10, 1.5},
                          Case{Value::empty_date(), true, 10, 1.5}, Case{date(2024, 4, 2), true, 0, 0}}) {
        std::vector<Value> v{Value(stock), c.day, Value("P1"), Value("B1"), Value(-1), Value(-1), Value(c.slips)};
        EXPECT_TRUE(rt::is_true(call("GETCHLNQTY", v, {4, 5})));
        EXPECT_DOUBLE_EQ(v[4].number_value(), c.qty) << shown(c.day) << c.slips;
        EXPECT_DOUBLE_EQ(v[5].number_value(), c.free) << shown(c.day) << c.slips;
    }
    EXPECT_EQ(stock_order(), "ST_NO");
}

// The quantities moved between two dates: with no batch one pass over the
// product's lines by date, with a batch one pass per series letter.
TEST_F(BatchStock, QuantitiesMovedBySeriesLetter) {
    struct Case {
        const char* what;
        Value batch;
        const char* sub_series;
        Value second_from;
        double issued, received, second_issued, breakage;
    };
    const std::vector<Case> cases = {
        // P 22 (B1) + 100 (B10) received, C 30 issued, the B line a breakage.
        {"the product", Value(""), "AB", date(2024, 5, 1), 30, 122, 30, 1},
        {"one batch", Value("B1"), "AB", date(2024, 5, 1), 30, 22, 30, 0},
        {"another sub-series", Value(""), "B", date(2024, 5, 1), 0, 0, 0, 1},
        {"from the working date", Value(""), "A", Value(), 30, 122, 0, 1},
    };
    for (const Case& c : cases) {
        std::vector<Value> v{Value(stock), Value("PC"), Value("P1"),   c.batch,  date(2024, 4, 1),    date(2024, 6, 15),
                             Value(0),     Value(0),    c.second_from, Value(0), Value(c.sub_series), Value(0)};
        EXPECT_TRUE(rt::is_true(call("GETLASTTRANS", v, {6, 7, 8, 9, 11}))) << c.what;
        EXPECT_DOUBLE_EQ(v[6].number_value(), c.issued) << c.what;
        EXPECT_DOUBLE_EQ(v[7].number_value(), c.received) << c.what;
        EXPECT_DOUBLE_EQ(v[9].number_value(), c.second_issued) << c.what;
        EXPECT_DOUBLE_EQ(v[11].number_value(), c.breakage) << c.what;
        if (c.second_from.is_nil()) {
            EXPECT_EQ(shown(v[8]), "20240615") << c.what;
        }
    }
    EXPECT_EQ(stock_order(), "ST_NO");
}

TEST_F(BatchStock, FreeQuantityOfAProductUpToADate) {
    free_table->go_to(2);
    struct Case {
        const char* code;
        Value day;
        double qty;
    };
    for (const Case& c : {Case{"P1", date(2024, 6, 15), 8}, Case{"P1", Value(), 8}, Case{"P1", date(2024, 4, 15), 5},
                          Case{"P2", date(2024, 6, 15), 0}, Case{"P10", date(2024, 6, 15), 100}}) {
        std::vector<Value> v{Value(free_table), Value(c.code), c.day};
        EXPECT_DOUBLE_EQ(call("GETFQTY", v, {}).number_value(), c.qty) << c.code << shown(c.day);
        EXPECT_EQ(free_table->recno(), 2);
    }
}

// Whether the batch is free for the line being edited: a new batch unless
// it exists; the same batch only when no other stock line uses it and it
// has no opening.
TEST_F(BatchStock, BatchInUseByOtherLines) {
    batch("P1", "B5", 0, 0, 0, 0);   // no stock line
    batch("P1", "B 6", 0, 0, 0, 0);  // one stock line
    batch("P1", "B7", 0, 0, 0, 0);   // two
    for (const auto& [no, seq] : {std::pair{"B 6", 21}, {"B7", 22}, {"B7", 23}})
        add(*stock, {{"STSR", Value("S")},
                     {"STSERIES", Value("A")},
                     {"STSEQNO", Value(seq)},
                     {"STDATE", date(2024, 6, 1)},
                     {"STPDCODE", Value("P1")},
                     {"STBHNO", Value(no)},
                     {"STQTYIN", Value(1)}});
    auto record_of = [&](int seq) {
        stock->lib_setorder(Value("St_no"));
        EXPECT_TRUE(stock->seek(Value("SA" + tables::six_digits(Value(seq))), false));
        return stock->recno();
    };
    struct Case {
        const char* what;
        const char *batch, *prev;
        bool new_line;
        int on_line;  // the stock line being edited (its STSEQNO)
        Value given;
        bool state;
    };
    const std::vector<Case> cases = {
        {"a batch that does not exist yet", "B9", "B5", false, 1, Value(false), true},
        {"another batch that exists", "B5", "B9", false, 1, Value(true), false},
        {"a batch with an opening", "B1", "B1", true, 1, Value(false), false},
        {"a new line, no stock line", "B5", "B5", true, 1, Value(false), true},
        {"a new line, the batch in use", "B 6", "B 6", true, 1, Value(true), false},
        {"the batch's only line", "B 6", "B 6", false, 21, Value(false), true},
        {"one of two lines", "B7", "B7", false, 22, Value(true), false},
        {"the second of two lines", "B7", "B7", false, 23, Value(true), false},
    };
    for (const Case& c : cases) {
        const long line = record_of(c.on_line);
        stock->lib_setorder(Value("St_dt"));
        std::vector<Value> v{Value(batches), Value(stock),  Value("P1"), Value("P1"),
                             Value(c.batch), Value(c.prev), c.given,     Value(c.new_line)};
        EXPECT_TRUE(rt::is_true(call("CHECKBHSTATE", v, {6}))) << c.what;
        EXPECT_TRUE(v[6].is_logical()) << c.what;
        EXPECT_EQ(rt::is_true(v[6]), c.state) << c.what;
        EXPECT_EQ(stock->recno(), line) << c.what;
        EXPECT_EQ(stock_order(), "ST_DT") << c.what;
        EXPECT_EQ(stock->suspended(), 0) << c.what;
    }
    // Without a product code or a batch number nothing is answered.
    std::vector<Value> v{Value(batches), Value(stock), Value(), Value("P1"), Value("B5"), Value("B5"), Value(7)};
    EXPECT_TRUE(rt::is_true(call("CHECKBHSTATE", v, {6})));
    EXPECT_EQ(v[6].number_value(), 7);
}

}  // namespace batchqty_test
