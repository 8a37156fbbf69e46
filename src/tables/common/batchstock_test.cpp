// The worth of a quantity of a batch: matched against its receipt lines,
// newest first, the rest on its opening terms, or at one of its rates.
#include <gtest/gtest.h>

#include "tables/common/batch.h"
#include "tables/testkit.h"
#include "trade/register.h"

using namespace tablestest;
using rt::Value;

namespace {

class BatchWorth : public TablesFixture {
protected:
    rt::Ref<DBFSERVER> stock, products, taxes, purchase_types, groups, invoices, batches;

    void SetUp() override {
        TablesFixture::SetUp();
        trade::register_classes();
        for (const char* t : {"STOCK", "PRODUCT", "TAXTYPE", "PURMAS", "GROUP", "PIHDR", "BATCH"}) check(t);
        stock = open("STOCK");
        products = open("PRODUCT", Value(true), Value("PD_CD"));
        taxes = open("TAXTYPE", Value(true), Value("TX_NO"));
        purchase_types = open("PURMAS");
        groups = open("GROUP");
        invoices = open("PIHDR", Value(true), Value("PI_NO"));
        batches = open("BATCH", Value(true), Value("BH_PB"));
        add(*products, {{"PDCODE", Value("P1")}, {"PDPDISC", Value(5)}});
        add(*batches, {{"BHPDCODE", Value("P1")},
                       {"BHNO", Value("B1")},
                       {"BHPPRICE", Value(100)},
                       {"BHBOXSIZE", Value(10)},
                       {"BHNPRICE", Value(90)},
                       {"BHMRP", Value(120)},
                       {"BHEXDUTY", Value(5)},
                       {"BHSTXSEQNO", Value("S5")},
                       {"BHPART", Value("5+1")},
                       {"BHSTOCKDT", date(2024, 1, 1)}});
        // The receipts: purchases "P" (no. 1 of 10 + 2.5 free at 120 a box of 10, no. 2 and
        // no. 3 of 5 and 4 at 100), a purchase challan "p" (2 at 50) and a sale "S".
        receipt("P", 1, date(2024, 1, 10), 10, 2.5, 120);
        receipt("P", 2, date(2024, 2, 10), 5, 0, 100);
        receipt("P", 3, date(2024, 3, 10), 4, 0, 100);
        receipt("p", 5, date(2024, 1, 20), 2, 0, 50);
        receipt("S", 4, date(2024, 2, 15), 0, 0, 100);
    }
    void TearDown() override {
        for (auto& t : {stock, products, taxes, purchase_types, groups, invoices, batches}) t->CLOSE();
        TablesFixture::TearDown();
    }
    void receipt(const char* letter, int number, const Value& day, double in, double free, double rate) {
        add(*stock, {{"STSR", Value(letter)},
                     {"STSERIES", Value("A")},
                     {"STSEQNO", Value(number)},
                     {"STPDCODE", Value("P1")},
                     {"STBHNO", Value("B1")},
                     {"STDATE", day},
                     {"STQTYIN", Value(in)},
                     {"STFREEQTY", Value(free)},
                     {"STRATE", Value(rate)},
                     {"STBOXSIZE", Value(10)}});
    }
    static std::string number(const Value& v) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%g", v.number_value());
        return buf;
    }
    // The pieces as "letter/number/quantity/amount/excise/series".
    std::vector<std::string> worth(double qty, const Value& as_on, const char* rate_code = "C", double free = 0,
                                   const char* letters = nullptr, bool detail = false, double* left = nullptr,
                                   double* free_left = nullptr, rt::Array* out = nullptr) {
        batches->seek(Value(rt::padr("P1", 12) + rt::padl("B1", 10)), false);
        auto& batch = static_cast<BATCH&>(*batches);
        rt::Array pieces =
            batch.GETSTOCKDT({Value(stock), Value(products), Value(taxes), Value(purchase_types), Value(groups),
                              Value(invoices), Value(), Value(qty), as_on, Value(detail), Value(rate_code), Value(free),
                              letters ? Value(letters) : Value(), Value("caller")},
                             left, free_left);
        if (out) *out = pieces;
        std::vector<std::string> got;
        for (const Value& p : pieces) {
            rt::Array a = p.array_value();
            got.push_back(shown(a.get(1)) + "/" + number(a.get(2)) + "/" + number(a.get(4)) + "/" + number(a.get(5)) +
                          "/" + number(a.get(7)) + "/" + shown(a.get(8)));
        }
        return got;
    }
};

using WorthRows = std::vector<std::string>;

}  // namespace

TEST_F(BatchWorth, ReceiptsNewestFirstThenTheOpeningTerms) {
    double left = -1;
    // Up to the end of February: the purchase of the 10th, the challan, then 1 of the
    // 12 units (10 + whole free) of the January purchase (a twelfth of its 9.5 charged at 12).
    EXPECT_EQ(worth(8, date(2024, 2, 28), "C", 0, nullptr, false, &left),
              (WorthRows{"P/2/5/50/0/A", "p/5/2/10/0/A", "P/1/1/9.5/0/A"}));
    EXPECT_DOUBLE_EQ(left, 0);
    // All receipts and 7 more: those on the terms of the last receipt used.
    EXPECT_EQ(worth(30, Value::date(0), "C", 0, nullptr, false, &left),
              (WorthRows{"P/3/4/40/0/A", "P/2/5/50/0/A", "p/5/2/10/0/A", "P/1/12/114/0/A", "O/0/7/84/0/A"}));
    EXPECT_DOUBLE_EQ(left, 7);
    // No receipt of the letters asked for: all on the batch's own opening terms (10 a unit,
    // less the product's 5% as the header discount).
    EXPECT_EQ(worth(6, Value::date(0), "C", 0, "I"), (WorthRows{"O/0/6/57/0/A"}));
    EXPECT_EQ(worth(0, Value::date(0)), WorthRows{});
    // A negative quantity: nothing while stock may not go below zero, else taken from
    // the newest receipt whole, share and amount negative.
    EXPECT_EQ(worth(-4, date(2024, 2, 28)), WorthRows{});
    set_sys("STOCKCTRL"_sym, Value("2"));
    EXPECT_EQ(worth(-4, date(2024, 2, 28), "C", 0, nullptr, false, &left), (WorthRows{"P/2/-4/-40/0/A"}));
    EXPECT_DOUBLE_EQ(left, 0);
}

TEST_F(BatchWorth, DetailsOfAPiece) {
    rt::Array pieces;
    // 6 of the January purchase's 12 units: half its 2.5 free.
    worth(6, date(2024, 1, 31), "C", 0, "P", true, nullptr, nullptr, &pieces);
    ASSERT_EQ(pieces.size(), 1u);
    rt::Array d = pieces.at(1).array_value().get(6).array_value();
    ASSERT_EQ(d.size(), 19u);
    EXPECT_DOUBLE_EQ(d.get(2).number_value(), 1.25);
    EXPECT_DOUBLE_EQ(d.get(3).number_value(), 12);  // rate per unit
    EXPECT_DOUBLE_EQ(d.get(16).number_value(), 2.5);
    EXPECT_EQ(shown(d.get(18)), "caller");
    EXPECT_EQ(shown(d.get(19)), "S5");
    // The opening piece on the batch's terms: rates per unit at 2 decimals, the scheme text kept.
    worth(3, Value::date(0), "C", 0, "I", true, nullptr, nullptr, &pieces);
    d = pieces.at(1).array_value().get(6).array_value();
    EXPECT_DOUBLE_EQ(d.get(3).number_value(), 10);
    EXPECT_DOUBLE_EQ(d.get(4).number_value(), 5);    // the product's purchase discount
    EXPECT_DOUBLE_EQ(d.get(6).number_value(), 0.5);  // excise per unit
    EXPECT_DOUBLE_EQ(d.get(15).number_value(), 3);
    EXPECT_EQ(shown(d.get(17)), "5+1");
}

TEST_F(BatchWorth, AtARateOfTheBatch) {
    double free_left = -1;
    // Purchase rate 10 a unit less the product's 5% on the 8 charged.
    EXPECT_EQ(worth(10, Value(), "P", 2, nullptr, false, nullptr, &free_left), (WorthRows{"C/0/10/76/0/A"}));
    EXPECT_DOUBLE_EQ(free_left, 2);
    // MRP (120 as kept): the free goods are not charged.
    EXPECT_EQ(worth(10, Value(), "M", 2), (WorthRows{"C/0/10/960/0/A"}));
    // The net rate values the free goods too, and leaves no free quantity.
    EXPECT_EQ(worth(10, Value(), "N", 2, nullptr, false, nullptr, &free_left), (WorthRows{"C/0/10/900/0/A"}));
    EXPECT_DOUBLE_EQ(free_left, 0);
    // An unknown rate code is worth nothing.
    EXPECT_EQ(worth(10, Value(), "Z"), (WorthRows{"C/0/10/0/0/A"}));
    // Taxed at the purchase rate: 5% on the 76 net; the net rate "W" pays tax only on MRP.
    add(*taxes, {{"TXSEQNO", Value("P5")}, {"TXRSTRATE", Value(5)}, {"TXFLAG", Value("P")}});
    batches->seek(Value(rt::padr("P1", 12) + rt::padl("B1", 10)), false);
    edit(*batches, {{"BHPTXSEQNO", Value("P5")}});
    rt::Array pieces;
    EXPECT_EQ(worth(10, Value(), "P", 2, nullptr, true, nullptr, nullptr, &pieces), (WorthRows{"C/0/10/79.8/0/A"}));
    EXPECT_DOUBLE_EQ(pieces.at(1).array_value().get(6).array_value().get(14).number_value(), 3.8);
    EXPECT_EQ(worth(10, Value(), "W", 2), (WorthRows{"C/0/10/900/0/A"}));
}

TEST_F(BatchWorth, AnAgentValuesAtTheReceiptRate) {
    set_kn("CNFFLAG"_sym, Value(true));
    edit(*stock, {{"STEXTDON", Value(1.5)}});  // the sale line, last added: not a receipt
    stock->go_to(2);
    edit(*stock, {{"STEXTDON", Value(2)}});
    // 3 of the February purchase at 100 each, excise 2 each; the rest at 100 / 10 with 5 / 10 excise.
    EXPECT_EQ(worth(5, date(2024, 2, 28), "C", 0, "P"), (WorthRows{"P/2/5/500/10/A"}));
    EXPECT_EQ(worth(7, date(2024, 2, 28), "C", 0, "I"), (WorthRows{"O/0/7/70/3.5/A"}));
}

TEST_F(BatchWorth, AmountsRoundHalfAPaisaUp) {
    // 15705.5 charged at an MRP of 4.77 is 74915.235, which binary holds
    // just below the half: the amount is 74915.24 as its decimals read.
    batches->seek(Value(rt::padr("P1", 12) + rt::padl("B1", 10)), false);
    edit(*batches, {{"BHMRP", Value(4.77)}});
    struct Case {
        double qty, free, amount;
    };
    for (const Case c : {Case{15707.5, 2, 74915.24}, Case{15732.5, 2, 75034.49}, Case{12.5, 0, 59.63}}) {
        SCOPED_TRACE(c.qty);
        rt::Array pieces;
        worth(c.qty, Value(), "M", c.free, nullptr, false, nullptr, nullptr, &pieces);
        ASSERT_EQ(pieces.size(), 1u);
        EXPECT_EQ(pieces.at(1).array_value().get(5).number_value(), c.amount);
    }
}
