#include "transfer/vrqnames.h"

#include <gtest/gtest.h>

#include "platform/runtime/date.h"

namespace {

rt::Value value_of_day(int y, int m, int d) { return rt::Value::date(rt::ymd_to_day(y, m, d)); }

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
        {"123456", 2014, 4, 2, true, false, "1234044.Dbf"},  // a longer code keeps its first four
    };
    for (const Case& c : cases) {
        transfer::set_stockist_code(c.code);
        transfer::set_transfer(c.sale, c.purchase);
        EXPECT_EQ(transfer::VRQFILENAMESEP(value_of_day(c.y, c.m, c.d)), c.name) << c.code << " " << c.y << "-" << c.m;
    }
    transfer::reset_transfer_state();
}

// Codes shorter than four characters, held as typed or padded to 15, with
// a blank among their first four, empty: every transfer (sales, purchase,
// MRP/PTR) gives the one name the exports write and the viewer and the
// transfer window look for, "0" on the left, and no name holds a blank.
TEST(VrqFileNames, EveryCodeGivesOneNameWithoutABlankForEveryTransfer) {
    const struct {
        const char* code;
        const char* name;
    } cases[] = {
        {"7", "0007034.Dbf"},
        {"12", "0012034.Dbf"},
        {"A12", "0A12034.Dbf"},
        {"AB12", "AB12034.Dbf"},
        {"A12            ", "0A12034.Dbf"},
        {" 84", "0084034.Dbf"},
        {"A 1", "0A01034.Dbf"},       // a blank inside the code
        {"AB 12345", "AB01034.Dbf"},  // a blank inside the first four
        {"", "0000034.Dbf"},
        {"A/1", "0A01034.Dbf"},  // characters that have no place in a file name
        {"..\\X", "000X034.Dbf"},
        {"A.12", "A012034.Dbf"},
        {"A*?1", "A001034.Dbf"},
    };
    const struct {
        bool sale, purchase;
    } transfers[] = {{true, false}, {false, true}, {false, false}};
    for (const auto& c : cases)
        for (const auto& t : transfers) {
            transfer::set_stockist_code(c.code);
            transfer::set_transfer(t.sale, t.purchase);
            const std::string name = transfer::VRQFILENAMESEP(value_of_day(2024, 3, 15));
            EXPECT_EQ(name, c.name) << "'" << c.code << "' sale " << t.sale << " purchase " << t.purchase;
            EXPECT_EQ(name.find_first_of(" \\/"), std::string::npos) << "'" << name << "'";
            EXPECT_EQ(name.find('.'), 7u) << "'" << name << "'";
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

}  // namespace
