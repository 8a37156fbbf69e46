// Stock-ledger breakage rows and the tax feed of stock lines.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

#include "platform/os/test_cpu.h"
#include "platform/runtime/compiler.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/stored.h"
#include "tables/common/crdrarray.h"
#include "tables/kn-stock/stock.h"
#include "tables/testkit.h"

using namespace tablestest;
using rt::Value;

namespace {

// A tax engine that records the tax types of the lines it is given.
class FEEDENGINE : public rt::Object {
    RT_CLASS(FEEDENGINE)
public:
    // One entry for each call, in call order. The tax number is the third argument of the message,
    // so a change to the order in which feed passes its arguments shows up here.
    std::vector<std::string> taxes;
    Value SCALCITVALUE(rt::Args a) {
        taxes.push_back(rt::alltrim(rt::string_or_empty(a[2])));
        return Value(1);
    }
};

}  // namespace

// The class is built on the first call and kept in a local static. SetUp makes that call, so that
// the test can create the engine by its name afterwards.
const rt::Class& FEEDENGINE::static_class() {
    static const rt::Class& c =
        rt::ClassDef<FEEDENGINE>("FEEDENGINE").creatable().method("SCALCITVALUE", &FEEDENGINE::SCALCITVALUE).build();
    return c;
}

class StockFeed : public TablesFixture {
protected:
    rt::Ref<STOCK> stock;
    rt::Ref<DBFSERVER> batches;

    // The two orders opened here, ST_DT and BH_PB, are the ones GETGDEXPBRKARRAY counts on without
    // setting them. The single batch B1 has a price of 100, a box of 10 and a duty of 12, and the
    // expected amounts below follow from these.
    void SetUp() override {
        TablesFixture::SetUp();
        FEEDENGINE::static_class();
        check("STOCK");
        check("BATCH");
        stock = rt::ref_cast<STOCK>(open("STOCK", Value(true), Value("ST_DT")));
        batches = open("BATCH", Value(true), Value("BH_PB"));
        add(*batches, {{"BHPDCODE", Value("P1")},
                       {"BHNO", Value("B1")},
                       {"BHSPRICE", Value(100)},
                       {"BHBOXSIZE", Value(10)},
                       {"BHEXDUTY", Value(12)},
                       {"BHMRP", Value(150)}});
    }
    void TearDown() override {
        stock->CLOSE();
        batches->CLOSE();
        TablesFixture::TearDown();
    }
    // Every row made here belongs to product P1 and to document number 1 of series A, with a day
    // in January 2026; the callers vary the letter, batch, quantities, rate and day.
    void movement(const char* sr, const char* bno, double qty, double free, double rate, int day) {
        add(*stock, {{"STSR", Value(sr)},
                     {"STPDCODE", Value("P1")},
                     {"STBHNO", Value(bno)},
                     {"STQTYIN", Value(qty)},
                     {"STFREEQTY", Value(free)},
                     {"STRATE", Value(rate)},
                     {"STDATE", date(2026, 1, day)},
                     {"STSERIES", Value("A")},
                     {"STSEQNO", Value(1)},
                     {"STTXSEQNO", Value("SV1")}});
    }
};

TEST_F(StockFeed, BreakageRowsOfAProduct) {
    movement("B", "B1", 3, 0, 90, 5);
    movement("B", "B1", 2, 1.5, 60, 6);
    // Neither this row nor the next may reach the sums: this one has the letter S, and the next
    // falls on day 28, after the end date of day 20.
    movement("S", "B1", 7, 0, 10, 7);
    movement("B", "B1", 9, 0, 10, 28);
    rt::Array rows;
    Value existing(rt::create("CRDRARRAY"_sym));
    rt::send(existing, "INITVALUES"_sym,
             {Value("P1"), Value("n"), Value("B1"), Value(), Value(1), Value(1), Value(false), Value(0)});
    rows.add(existing);  // a note row of the batch: the breakage gets its own
    // The code is padded to 12 because the start date follows it directly in the seek key.
    const Value p1(rt::padr("P1", 12));
    stock->GETGDEXPBRKARRAY(
        {Value(batches), p1, Value("Syrup"), date(2026, 1, 1), date(2026, 1, 20), Value(rows), Value("C")});
    ASSERT_EQ(rows.size(), 2u);
    auto* row = dynamic_cast<CRDRARRAY*>(rows.at(2).object_value());
    // 3 + 2 whole units and 1 from the 1.5 free ones.
    EXPECT_DOUBLE_EQ(row->BRKGQTY.number_value(), 6);
    EXPECT_DOUBLE_EQ(row->RATE.number_value(), 30);      // 90 / 3 of the first row
    EXPECT_DOUBLE_EQ(row->BRKGAMT.number_value(), 150);  // 90 + 60
    EXPECT_TRUE(rt::is_true(row->GDEXPBRK));
    EXPECT_EQ(shown(row->TYPE), "");

    rows = rt::Array();
    // Starting on day 28 without an end date leaves the one row of 9 units, now priced from the
    // batch.
    stock->GETGDEXPBRKARRAY({Value(batches), p1, Value("Syrup"), date(2026, 1, 28), Value(), Value(rows), Value("S")});
    ASSERT_EQ(rows.size(), 1u);
    row = dynamic_cast<CRDRARRAY*>(rows.at(1).object_value());
    EXPECT_DOUBLE_EQ(row->RATE.number_value(), 100);
    EXPECT_DOUBLE_EQ(row->BOXSIZE.number_value(), 10);
    EXPECT_DOUBLE_EQ(row->BRKGAMT.number_value(), 90);  // 9 x 100 / 10
    EXPECT_DOUBLE_EQ(row->BHMRP.number_value(), 150);
}

// A product broken in many batches, its rows asked for by a format line
// within the run's time bound: each batch's row was sought among all the
// rows before it, which took 40,000 batches far past the bound.
TEST_F(StockFeed, TheBreakageOfManyBatchesIsGatheredWithinTheRunsTimeBound) {
    constexpr int kBatches = 40000;
    for (int i = 0; i < kBatches; ++i) {
        char bh[16];
        std::snprintf(bh, sizeof bh, "K%06d", i);
        movement("B", bh, 2, 0, 20, 5);
        // Every second batch breaks again a day later. In date order these rows follow all those
        // of day 5, so each has to find its batch in a list that is already complete.
        if (i % 2 == 0) movement("B", bh, 1, 0, 10, 6);
    }
    rt::Array rows;
    // The compiled text knows the tables and the list only by name, so they are declared as
    // variables of those names before it runs.
    rt::dyn::PrivateFrame frame;
    frame.declare("OSTOCK"_sym, Value(stock));
    frame.declare("OBATCH"_sym, Value(batches));
    frame.declare("AROWS"_sym, Value(rows));
    constexpr std::chrono::milliseconds kBound{6000};  // of the processor, not the clock: load slows no verdict
    // Two minutes is far looser than kBound, so a slow walk fails the comparison below and is not
    // cut off first.
    rt::StoredBoundsScope bounds({.memory = size_t(256) << 20, .time = std::chrono::minutes(2)});
    rt::CompileOptions o;
    o.stored = rt::stored_origin("print format 17, block Lines");
    rt::StoredRunScope run;  // the rows it adds to the program's list hold for the run
    const auto started = os::test::thread_cpu_time();
    rt::compile("oStock:GetGdExpBrkArray(oBatch, PadR('P1', 12), 'Syrup', SToD('20260101'), NIL, aRows, 'C')", o)
        ->eval({});
    EXPECT_LT(os::test::thread_cpu_time() - started, kBound);
    ASSERT_EQ(rows.size(), size_t(kBatches));
    double broken = 0;
    for (const Value& r : rows) broken += dynamic_cast<CRDRARRAY*>(r.object_value())->BRKGQTY.number_value();
    // 40,000 batches with 2 units and 20,000 second rows with 1 make 100,000.
    EXPECT_DOUBLE_EQ(broken, kBatches * 2 + kBatches / 2);
}

TEST_F(StockFeed, DocumentLinesIntoTheTaxEngineWithTheirExcise) {
    // With a box of 1 the duty of 12 applies to a single unit, which keeps the expected excise
    // easy to follow.
    edit(*batches, {{"BHBOXSIZE", Value(1)}});
    movement("S", "B1", 10, 2.05, 10, 5);
    movement("S", "B1", 1, 0, 10, 5);
    // Same letter and number but series B: the walk has to stop before it, or a third tax number
    // would be recorded.
    add(*stock, {{"STSR", Value("S")}, {"STSERIES", Value("B")}, {"STSEQNO", Value(1)}, {"STPDCODE", Value("P1")}});
    // The fixture opens the ledger by product and date; the document walk needs its rows by
    // letter, series and number.
    stock->SETORDER(Value("ST_NO"), Value());
    auto engine = rt::ref_cast<FEEDENGINE>(rt::create("FEEDENGINE"_sym));
    double excise = 0;
    std::vector<Value> args{Value(engine), Value(),     Value(batches), Value("S"), Value(1),
                            Value(),       Value(true), Value(),        Value("A")};
    EXPECT_TRUE(stock->to_tax_system(rt::Args(args), excise));
    EXPECT_EQ(engine->taxes, (std::vector<std::string>{"SV1", "SV1"}));
    EXPECT_DOUBLE_EQ(excise, 119.4 + 12);
    engine->taxes.clear();
    // No document has number 2, so nothing is sent, and the total left from the first run must be
    // set back to 0.
    args[4] = Value(2);
    stock->to_tax_system(rt::Args(args), excise);
    EXPECT_TRUE(engine->taxes.empty());
    EXPECT_EQ(excise, 0);
}
