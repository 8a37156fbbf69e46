/*
 * Checks how STSERVER stores one UPDATEDATA call and how PDLINKARRAYSERVER keeps its rows. The
 * STSERVER cases write through update, which fills in the arguments a case does not care for, and
 * then read columns back by name from the row the array stands on. A case that has added several
 * rows must therefore go to the row it means before reading, while right after an update the row
 * just written is the one read.
 */
#include "trade/inquiry/rows.h"

#include "platform/runtime/functions.h"
#include "trade/testkit.h"

using namespace tradetest;

namespace inquiry_rows_test {

// Reads from the current row, so the answer changes when the array is moved or a row is added.
Value col(const Value& rows, const char* name) { return rt::access(rows, rt::Symbol(name)); }

// One UPDATEDATA with the 26 arguments; the ones a case does not care for
// take plain values.
void update(const Value& rows, bool append, const char* letter, double qty, double free, double box,
            const Value& disc_text = Value("  5.00%"), const Value& net_disc = Value(3.5)) {
    // The arguments count by position alone. The letter in second place lands in STSR, while the
    // "A" near the end lands in STSERIES.
    rt::send(rows, "UPDATEDATA"_sym,
             {Value(append),
              Value(letter),
              Value(17),
              date(2026, 5, 4),
              Value("Wh.Inv"),
              Value("P1"),
              Value("Cough Syrup  100ML"),
              Value("B 1"),
              Value(qty),
              Value(free),
              Value(1),
              Value(12.5),
              Value(250),
              disc_text,
              net_disc,
              Value("KA000012"),
              Value("C1"),
              Value("Apex Stores"),
              Value(box),
              Value("VAT5"),
              Value(45),
              Value(1.5),
              Value(0.25),
              Value("A"),
              Value(17),
              date(2026, 5, 4)});
}

class InquiryRows : public TradeFixture {
protected:
    Value rows;
    void SetUp() override {
        TradeFixture::SetUp();
        // A new array for each test, so its record numbers start at 1.
        rows = Value(rt::create("STSERVER"_sym));
    }
    int count() { return dynamic_cast<gui::BARRAYSERVER*>(rows.object_value())->last_rec(); }
};

}  // namespace inquiry_rows_test

using namespace inquiry_rows_test;

// The charged quantity is cut by the fractional part of the free quantity and held at zero or
// above: 10 with 2.5 free stores 10 - 0.5 = 9.5, 10 with 2 free stays 10, and both 0 - 0.5 and -4
// - 0.5 end as 0.
TEST_F(InquiryRows, ChargedQuantityLosesTheFreeFraction) {
    struct Case {
        double qty, free, stored;
    } cases[] = {{10, 2.5, 9.5}, {0, 2.5, 0}, {10, 2, 10}, {-4, 0.5, 0}};
    for (const Case& c : cases) update(rows, true, "S", c.qty, c.free, 10);
    ASSERT_EQ(count(), 4);
    int rec = 1;
    for (const Case& c : cases) {
        dynamic_cast<gui::BARRAYSERVER*>(rows.object_value())->go_to(rec++);
        EXPECT_DOUBLE_EQ(col(rows, "STQTYIN").as_number(), c.stored) << c.qty << " " << c.free;
        // Sales in boxes off: the text columns hold the numbers themselves.
        EXPECT_TRUE(col(rows, "STCQTYIN").is_number());
        EXPECT_DOUBLE_EQ(col(rows, "STCQTYIN").as_number(), c.stored);
    }
    // The array still stands on the fourth row, the last one the loop went to.
    EXPECT_EQ(rt::string_or_empty(col(rows, "STNAME")), "Apex Stores");
    EXPECT_EQ(rt::string_or_empty(col(rows, "STEXTRASEQ")), "KA000012");
    EXPECT_EQ(rt::string_or_empty(col(rows, "STSERIES")), "A");
    // UPDATEDATA has no due date among its arguments, so this column keeps the empty date.
    EXPECT_EQ(col(rows, "STDUEDATE").date_value(), 0);
}

// 25 units in boxes of 10 read as 2 boxes + 5 loose, each number filled to 6 characters. A box
// size of 0 gives no boxes, so all 25 count as loose.
TEST_F(InquiryRows, SalesInBoxesWritesBoxesPlusLooseUnits) {
    set_sys("SALESINBOX"_sym, Value(true));
    update(rows, true, "S", 25, 0, 10);
    update(rows, true, "S", 25, 0, 0);
    dynamic_cast<gui::BARRAYSERVER*>(rows.object_value())->go_to(1);
    EXPECT_EQ(rt::string_or_empty(col(rows, "STCQTYIN")), "     2+     5");
    dynamic_cast<gui::BARRAYSERVER*>(rows.object_value())->go_to(2);
    EXPECT_EQ(rt::string_or_empty(col(rows, "STCQTYIN")), "     0+    25");
    EXPECT_EQ(rt::string_or_empty(col(rows, "STCREPLQTY")), "     0+     1");
}

TEST_F(InquiryRows, DiscountTextOfPurchaseLinesIsTheNetDiscount) {
    update(rows, true, "P", 10, 0, 1, Value("  5.00%"), Value("3.5"));
    EXPECT_EQ(rt::string_or_empty(col(rows, "STDISCTPR")), "     3.5");
    update(rows, true, "C", 10, 0, 1, Value("  5.00%"), Value("3.5"));
    EXPECT_EQ(rt::string_or_empty(col(rows, "STDISCTPR")), "   5.00%");
    // A false append flag overwrites the current row.
    update(rows, false, "I", 1, 0, 1, Value("x"), Value("12"));
    EXPECT_EQ(count(), 2);
    EXPECT_EQ(rt::string_or_empty(col(rows, "STSR")), "I");
    EXPECT_EQ(rt::string_or_empty(col(rows, "STDISCTPR")), "      12");
    // Written as a property the discount text is filled to 8 characters too.
    rt::assign(rows, "STDISCTPR"_sym, Value("2%"));
    EXPECT_EQ(rt::string_or_empty(col(rows, "STDISCTPR")), "      2%");
}

TEST_F(InquiryRows, ProductLinkRowsKeepTheirOrder) {
    Value links(rt::create("PDLINKARRAYSERVER"_sym));
    const rt::Array s = rt::access(links, "DBSTRUCT"_sym).as_array();
    ASSERT_EQ(s.size(), 7u);
    const char* names[] = {"SUPPDCD", "SUPPDNM", "SUPPDPK", "MSTPDCD", "MSTPDNM", "MSTPDPK", "SUPCD"};
    const int lengths[] = {20, 40, 10, 12, 40, 10, 7};
    for (size_t i = 0; i < 7; ++i) {
        // Array elements count from 1, and the C++ tables they are compared with from 0.
        const rt::Array f = s.get(i + 1).as_array();
        EXPECT_EQ(rt::string_or_empty(f.get(1)), names[i]);
        EXPECT_EQ(rt::string_or_empty(f.get(2)), "C");
        EXPECT_EQ(f.get(3).as_int(), lengths[i]);
    }
    EXPECT_EQ(dynamic_cast<gui::BARRAYSERVER*>(links.object_value())->last_rec(), 0);
    // The codes are added out of alphabetical order, so a SETORDER that sorted would bring A1 to
    // the front and fail the last check.
    for (const char* code : {"Z9", "A1", "M 5"}) {
        // APPEND must come first, because the assignment writes to the row it leaves current.
        rt::send(links, "APPEND"_sym);
        rt::assign(links, "SUPPDCD"_sym, Value(code));
    }
    EXPECT_TRUE(rt::is_true(rt::send(links, "SETORDER"_sym, {Value(1)})));
    std::vector<std::string> seen;
    auto* arr = dynamic_cast<gui::BARRAYSERVER*>(links.object_value());
    for (arr->go_top(); !arr->eof(); arr->skip(1))
        seen.push_back(rt::rtrim(rt::string_or_empty(col(links, "SUPPDCD"))));
    EXPECT_EQ(seen, (std::vector<std::string>{"Z9", "A1", "M 5"}));
}
