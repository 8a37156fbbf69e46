#include "transfer/vrqnames.h"

#include <gtest/gtest.h>

#include "platform/runtime/date.h"

namespace {

using transfer::StockistPad;

rt::Value day(int y, int m, int d) { return rt::Value::date(rt::ymd_to_day(y, m, d)); }

TEST(VrqFileNames, NameOfTheCurrentTransfer) {
    struct Case {
        const char* code;
        int y, m, d;
        bool sale, purchase;
        const char* name;
    } cases[] = {
        {"0123", 2014, 4, 17, true, false, "0123044.Dbf"},
        {"0123", 2014, 4, 1, false, false, "0123044.Dbf"},  // MRP/PTR: as sales
        {"0123", 2019, 12, 31, true, false, "0123129.Dbf"},
        {"0123", 2020, 1, 1, true, false, "0123010.Dbf"},
        {"0123", 2024, 1, 9, true, false, "0123014.Dbf"},             // ten years later: same name
        {"0123           ", 2014, 4, 2, true, false, "0123044.Dbf"},  // held padded to 15
        {"", 2014, 4, 2, true, false, "0000044.Dbf"},
        {"", 2014, 4, 2, false, false, "0000044.Dbf"},
        {"", 2014, 4, 2, false, true, "    044.Dbf"},
        {"84", 2014, 4, 2, false, true, "84  044.Dbf"},
        {"84", 2014, 4, 2, true, false, "0084044.Dbf"},
        {"123456", 2014, 4, 2, true, false, "1234044.Dbf"},  // a longer code keeps its first four
    };
    for (const Case& c : cases) {
        transfer::set_stockist_code(c.code);
        transfer::set_transfer(c.sale, c.purchase);
        EXPECT_EQ(transfer::VRQFILENAMESEP(day(c.y, c.m, c.d)), c.name) << c.code << " " << c.y << "-" << c.m;
    }
    transfer::reset_transfer_state();
}

TEST(VrqFileNames, TheStockistCodeIsKeptPaddedToFifteen) {
    transfer::set_stockist_code("0123");
    EXPECT_EQ(transfer::stockist_code(), "0123           ");
    transfer::set_stockist_code("ABCDEFGHIJKLMNOPQ");
    EXPECT_EQ(transfer::stockist_code(), "ABCDEFGHIJKLMNO");
    transfer::reset_transfer_state();
    EXPECT_EQ(transfer::stockist_code(), "");
    EXPECT_TRUE(transfer::sale_transfer());
    EXPECT_FALSE(transfer::purchase_transfer());
}

TEST(VrqFileNames, FileNamesOfTheExports) {
    int32_t april = rt::ymd_to_day(2014, 4, 30);
    EXPECT_EQ("S" + transfer::vrq_name("0123", april, StockistPad::kZerosLeft), "S0123044.Dbf");
    EXPECT_EQ("M" + transfer::vrq_name("AB12", rt::ymd_to_day(2014, 3, 31), StockistPad::kBlanksRight), "MAB12034.Dbf");
    EXPECT_EQ("M" + transfer::vrq_name("AB", rt::ymd_to_day(2014, 3, 31), StockistPad::kBlanksRight), "MAB  034.Dbf");
}

}  // namespace
