// The purchase-order grids' servers: the rows UPDATEDATA writes, the values
// the price server does not keep, and the order server over the window's
// own array.
#include "exchange/windows/onlineservers.h"

#include <gtest/gtest.h>

#include "exchange/windows/register.h"
#include "platform/runtime/ops.h"

namespace {

using rt::Value;

// Creates the object by its class name at run time, so the classes must have been registered
// first; the fixture's SetUp sees to that.
Value make(const char* cls, rt::Args a = {}) { return Value(rt::create(rt::Symbol(cls), a)); }

// The cast is not checked, so v must hold an array server. The result refers into the object that
// v holds: keep v alive as long as the reference is used.
gui::BARRAYSERVER& server(const Value& v) { return *dynamic_cast<gui::BARRAYSERVER*>(v.object_value()); }

// Reads a column as a property of the current row, so the answer depends on where the last fill or
// go_top left the server. Case does not matter: "Supplier" and "SUPPLIER" reach the same column.
Value get(const Value& s, const char* name) { return rt::access(s, rt::Symbol(name)); }

// The arguments of one PRICESERVER UPDATEDATA call: the append flag at index 0, then the 23 values
// in the order the method expects. CRDAYS is at 19, LCOST at 21, INSUF at 22 and UPDSTATUS at 23.
std::vector<Value> offer(const char* sup, double price, const char* product_name) {
    return {Value(true),        Value(sup),        Value("SUPPLIER " + std::string(sup)),
            Value("8901234567890"), Value("AB12"),  Value(product_name),
            Value("10's"),      Value("Buy 10 get 1"), Value(price),
            Value(10),          Value(1),          Value(5),
            Value(2.5),         Value("Available"), Value(20.0),
            Value(150),         Value(),           Value(),
            Value(),            Value(30),         Value("S001"),
            Value(13.75),       Value("I"),        Value("NU")};
}

class OmbrelServers : public ::testing::Test {
protected:
    // Runs before each test, so register_classes has to bear being called again when several tests
    // share a process.
    void SetUp() override { exchange_windows::register_classes(); }
};

TEST_F(OmbrelServers, PriceRowsKeepTheirSixteenColumnsOnly) {
    Value p = make("PRICESERVER");
    gui::BARRAYSERVER& s = server(p);
    ASSERT_EQ(s.structure().size(), 16u);
    // Whatever the grid held before, a fill leaves exactly its offers.
    auto o = offer("OLD", 1, "Old");
    rt::send(p, rt::Symbol("UPDATEDATA"), rt::Args(o.data(), o.size()));
    // Replaces the rows with an empty array and so drops the "OLD" offer. Without it the count
    // below would be 4, not 3.
    s.use(rt::Array());
    for (const char* sup : {"SUP001", "SUP002", "SUP003"}) {
        auto row = offer(sup, 12.5, "Paracetamol 500 Tab");
        rt::send(p, rt::Symbol("UPDATEDATA"), rt::Args(row.data(), row.size()));
    }
    // Each append leaves its new row current, which is why the reads that follow see SUP003, the
    // last one written, without any move.
    ASSERT_EQ(s.last_rec(), 3);
    EXPECT_EQ(get(p, "SUPPLIERID").as_string(), "SUP003");
    EXPECT_EQ(get(p, "Supplier").as_string(), "SUPPLIER SUP003");
    EXPECT_DOUBLE_EQ(get(p, "PRICE").as_number(), 12.5);
    EXPECT_DOUBLE_EQ(get(p, "CRDAYS").as_number(), 30);
    EXPECT_DOUBLE_EQ(get(p, "LCOST").as_number(), 13.75);
    EXPECT_EQ(get(p, "STOCKAVAILABILITY").as_string(), "Available");
    EXPECT_EQ(get(p, "INSUF").as_string(), "I");
    EXPECT_EQ(get(p, "UPDSTATUS").as_string(), "NU");
    EXPECT_EQ(get(p, "UPC").as_string(), "8901234567890");
    // The seven values without a column are nowhere in the row.
    for (const Value& row : s.rows()) {
        // The size check also covers the dropped numbers 5 and 150, which the text comparisons
        // below cannot see.
        ASSERT_EQ(row.array_value().size(), 16u);
        for (const Value& v : row.array_value())
            if (v.is_string()) {
                EXPECT_NE(v.as_string(), "Paracetamol 500 Tab");
                EXPECT_NE(v.as_string(), "Buy 10 get 1");
                EXPECT_NE(v.as_string(), "S001");
            }
    }
    // A name without a column answers nil instead of failing.
    EXPECT_TRUE(get(p, "SUPPLIERPRODUCTNAME").is_nil());
    // Taken as a clone because rows() gives the live array: compared with itself, it would match
    // whatever the assignment did.
    const rt::Array before = s.rows().clone();
    rt::assign(p, rt::Symbol("STOCKQTY"), Value(99));
    EXPECT_TRUE(get(p, "STOCKQTY").is_nil());
    ASSERT_EQ(s.rows().size(), before.size());
    // rt::Array counts from one, hence the loops from 1 up to and including the size.
    for (size_t i = 1; i <= before.size(); ++i)
        for (size_t k = 1; k <= 16; ++k)
            EXPECT_TRUE(rt::exact_equal(before.get(i).array_value().get(k), s.rows().get(i).array_value().get(k)))
                << "row " << i << " column " << k;
    // With the flag false the current row is overwritten, not added to.
    auto again = offer("SUP009", 9, "x");
    // Index 0 is the append flag. Row 3 is still current, so SUP009 replaces SUP003 there and the
    // count stays at 3.
    again[0] = Value(false);
    rt::send(p, rt::Symbol("UPDATEDATA"), rt::Args(again.data(), again.size()));
    EXPECT_EQ(s.last_rec(), 3);
    EXPECT_EQ(get(p, "SUPPLIERID").as_string(), "SUP009");
}

TEST_F(OmbrelServers, UpcRowsAndTheOrderRowsOfTheWindowsArray) {
    Value u = make("UPCSERVER");
    gui::BARRAYSERVER& us = server(u);
    for (const char* upc : {"8901234567890", "8901234567891"}) {
        const Value args[] = {Value(true), Value("P0001"), Value(upc), Value("Strip of 10"), Value(false)};
        rt::send(u, rt::Symbol("UPDATEDATA"), rt::Args(args, 5));
    }
    ASSERT_EQ(us.last_rec(), 2);
    // The fill left the second UPC current; the move brings back the first, the one ending in 890.
    us.go_top();
    EXPECT_EQ(get(u, "ITEMCODE").as_string(), "P0001");
    EXPECT_EQ(get(u, "UPC").as_string(), "8901234567890");
    EXPECT_EQ(get(u, "SKU").as_string(), "Strip of 10");

    rt::Array rows;
    for (int line : {1, 2}) {
        // One order line of sixteen values in column order: quantity 3.0 is the 10th, price 12.5
        // the 12th and their product 37.5 the 13th.
        rows.add(Value(rt::Array{Value(true), Value("P0001"), Value("DOLO 650"), Value("15's"), Value("O"), Value("A"),
                                 Value(12), Value(line), Value(), Value(3.0), Value(1.0), Value(12.5), Value(37.5),
                                 Value("8901234567890"), Value("SUP001"), Value("S001")}));
    }
    Value o = make("ORDERSERVER", {Value(rows)});
    gui::BARRAYSERVER& os = server(o);
    ASSERT_EQ(os.structure().size(), 16u);
    // Checks identity, not equal content. The two-way changes below work only if the server holds
    // this very array.
    EXPECT_TRUE(os.rows().same(rows));
    os.go_top();
    EXPECT_DOUBLE_EQ(get(o, "QTY1").as_number(), 3);
    EXPECT_EQ(get(o, "SUPPLIERID").as_string(), "SUP001");
    // The window unticks a line in its own array: the server shows it.
    rows.at(1).array_value().at(1) = Value(false);
    EXPECT_FALSE(get(o, "Selected").logical_value());
    // Picking an offer writes through the server into the window's rows.
    rt::assign(o, rt::Symbol("AMT"), Value(40.0));
    // Position 13 is AMT, which held 37.5 until the assignment through the server.
    EXPECT_DOUBLE_EQ(rows.get(1).array_value().get(13).as_number(), 40.0);
}

// The code is compared as text after trimming, not as a number: " 1 " counts as available but
// "1.0" does not.
TEST_F(OmbrelServers, ComparisonRowsWithTheirAvailabilityText) {
    struct Case {
        const char* code;
        const char* text;
    } cases[] = {{"1", "Available"},         {" 1 ", "Available"},     {"-1", "Not Applicable"},
                 {"0", "Not Available"},     {"-", "Not Available"},   {"", "Not Available"},
                 {"2", "Not Available"},     {"1.0", "Not Available"}};
    Value p = make("PRICESERVER1");
    gui::BARRAYSERVER& s = server(p);
    ASSERT_EQ(s.structure().size(), 20u);
    // Overwriting with no row there adds none.
    std::vector<Value> row = {Value(false), Value("SUP001"), Value("MEDI DISTRIBUTORS"), Value("8901234567890"),
                              Value("AB12"), Value("Paracetamol 500 Tab"), Value("10's"), Value("Buy 10 get 1"),
                              Value(12.5), Value(10), Value(1.0), Value(5.0), Value(2), Value("1"), Value(20.0),
                              Value(150.0), Value(), Value(), Value(), Value(30), Value("S001"), Value(1)};
    // With the flag false and no current row there is nothing to overwrite, so the values are
    // dropped and the table stays empty.
    rt::send(p, rt::Symbol("UPDATEDATA"), rt::Args(row.data(), row.size()));
    EXPECT_EQ(s.last_rec(), 0);
    row[0] = Value(true);
    for (const Case& c : cases) {
        // Index 13 is the availability code: the flag comes first, then twelve other values.
        row[13] = Value(c.code);
        rt::send(p, rt::Symbol("UPDATEDATA"), rt::Args(row.data(), row.size()));
        EXPECT_EQ(get(p, "STOCKAVAILABILITY").as_string(), c.text) << "'" << c.code << "'";
    }
    EXPECT_EQ(s.last_rec(), static_cast<int>(std::size(cases)));
    EXPECT_EQ(get(p, "SUPPLIERPRODUCTNAME").as_string(), "Paracetamol 500 Tab");
    EXPECT_DOUBLE_EQ(get(p, "MINQUANTITY").as_number(), 5);
    EXPECT_DOUBLE_EQ(get(p, "CRDAYS").as_number(), 30);
    EXPECT_EQ(get(p, "PSUPCODE").as_string(), "S001");
    EXPECT_DOUBLE_EQ(get(p, "ISNEXTFETCH").as_number(), 1);
    // The next-fetch flag may be left out.
    row.pop_back();
    // Now the flag and twenty values. Leaving out the last one resets ISNEXTFETCH to nil; the 1
    // from the calls before must not linger.
    rt::send(p, rt::Symbol("UPDATEDATA"), rt::Args(row.data(), row.size()));
    EXPECT_TRUE(get(p, "ISNEXTFETCH").is_nil());
    s.use(rt::Array());
    EXPECT_EQ(s.last_rec(), 0);
    // An empty array takes away the rows but not the columns, so the server can be filled again at
    // once.
    EXPECT_EQ(s.structure().size(), 20u);
}

}  // namespace
