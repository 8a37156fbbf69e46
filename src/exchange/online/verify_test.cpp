// The order verification over a company's order book: every line listed,
// ticked, in the order book's order, and the ticked ones appended to
// INV_DTL as verified purchase-order lines (read back by python3-dbfread).
#include "exchange/online/verify.h"

#include <gtest/gtest.h>

#include "tables/testkit.h"

namespace {

using namespace tablestest;
using namespace exchange_online;

class Verification : public TablesFixture {
protected:
    const char* edition() const override { return "QX"; }
    void SetUp() override {
        TablesFixture::SetUp();
        auto pd = open("PRODUCT", Value(2), Value("PD_CD"));
        add(*pd, {{"PDCODE", Value("P000017")}, {"PDNAME", Value("PARACETAMOL 500")}, {"PDPACKING", Value("10'S")}});
        pd->CLOSE();
        auto sup = open("SUPPLIER", Value(2), Value("SU_CD"));
        add(*sup, {{"SUCODE", Value("S01")}, {"SUNAME", Value("MEHTA")}, {"SUPNAME", Value("MEHTA PHARMA PVT LTD")}});
        sup->CLOSE();
        auto book = open("C_FDDTL", Value(2), Value("FD_NO"));
        line(*book, "F", "B", 7, "P000017", "S01", 3, 1, 12.5);
        line(*book, "F", "A", 12, "P000099", "S01", 2, 0, 10);  // no such product
        line(*book, "F", "A", 11, "P000017", "S09", 1, 0, 4);   // no such supplier
        book->CLOSE();
    }
    static void line(DBFSERVER& t, const char* sr, const char* ssr, int no, const char* pd, const char* sup, double q,
                     double f, double rate) {
        add(t, {{"FDSR", Value(sr)}, {"FDSSR", Value(ssr)}, {"FDSEQNO", Value(no)}, {"FDISEQNO", Value(1)},
                {"PDCD", Value(pd)}, {"SUPCD", Value(sup)}, {"QTY1", Value(q)}, {"QTY2", Value(f)},
                {"RATE", Value(rate)}, {"FDDATE", date(2026, 12, 28)}, {"ORDERED", Value(true)}});
    }
    std::vector<std::string> inv_dtl() {
        return testkit::rows_by_dbfread(dir.file("INV_DTL.DBF"),
                                        "TRANSR,TRANNO,QTY,FREEQTY,RATE,AMOUNT,VERIFY,CHDT,EXPDT,DUEDT,SUPPDNAME,SUPNAME")
            .value_or(std::vector<std::string>{});
    }
};

TEST_F(Verification, EveryLineListedTickedInTheBooksOrder) {
    const auto rows = order_book_rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].number, 11);  // F A 11, F A 12, F B 7
    EXPECT_EQ(rows[1].number, 12);
    EXPECT_EQ(rows[2].number, 7);
    for (const VerifyRow& r : rows) {
        EXPECT_TRUE(r.selected);
        EXPECT_EQ(r.series, "PORD");
        EXPECT_EQ(r.values().size(), verify_fields().size());
    }
    EXPECT_EQ(verify_fields().size(), 44u);
    EXPECT_EQ(rt::alltrim(rows[0].supplier_name), "");
    EXPECT_EQ(rt::alltrim(rows[1].product_name), "");
    EXPECT_EQ(rt::alltrim(rows[2].supplier_name), "MEHTA PHARMA PVT LTD");
    EXPECT_DOUBLE_EQ(rows[2].amount, 37.5);  // the free quantity does not count
}

TEST_F(Verification, TickedLinesAppendedAsVerifiedEachTime) {
    auto rows = order_book_rows();
    rows[1].selected = false;
    VerifyOutcome v = append_verified(rows);
    EXPECT_EQ(v.appended, 2);
    EXPECT_TRUE(v.failed.empty());
    v = append_verified(rows);  // pressed again: appended again
    EXPECT_EQ(v.appended, 2);
    const auto got = inv_dtl();
    ASSERT_EQ(got.size(), 4u);
    // The series whole, the number as its digits, the amount with two
    // decimals, the dates the service fills left empty.
    EXPECT_EQ(got[0], "PORD|11|1.0|0.0|4.0|4.0|True|None|None|None|PARACETAMOL 500|");  // supplier not found
    EXPECT_EQ(got[1], "PORD|7|3.0|1.0|12.5|37.5|True|None|None|None|PARACETAMOL 500|MEHTA PHARMA PVT LTD");
    EXPECT_EQ(got[2], got[0]);
    EXPECT_EQ(got[3], got[1]);
    // Nothing ticked: nothing appended, and the order book as it was.
    for (VerifyRow& r : rows) r.selected = false;
    EXPECT_EQ(append_verified(rows).appended, 0);
    EXPECT_EQ(order_book_rows().size(), 3u);
}

}  // namespace
