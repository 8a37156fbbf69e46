// The VRQ files' layouts: the widths that follow the company's settings,
// the index beside each month's file, and the purchase description.
#include "transfer/vrqfiles.h"

#include "core/tabletools.h"
#include "transfer/vrqnames.h"
#include "transfer/vrqtestkit.h"

using namespace vrqtest;

namespace {

class VrqFiles : public VrqFixture {};

TEST_F(VrqFiles, WidthsFollowTheSettings) {
    struct Case {
        int rate_width, rate_decimals, batch_width;
        dbf::FieldDef price, batch;
    };
    // With three decimals the price field grows from the set width of 8 to 9; with two it stays at
    // 8. The batch field simply takes the set width.
    const Case cases[] = {
        {8, 3, 10, {"SALE_PRICE", 'F', 9, 3}, {"BATCHNO", 'C', 10, 0}},
        {8, 2, 15, {"SALE_PRICE", 'F', 8, 2}, {"BATCHNO", 'C', 15, 0}},
    };
    for (const Case& c : cases) {
        set_global("STRATEWIDTH"_sym, Value(c.rate_width));
        set_global("PR3DECIMAL"_sym, Value(c.rate_decimals));
        set_global("BHNOWIDTH"_sym, Value(c.batch_width));
        // Each class is asked for the one field that follows a setting, after all three settings
        // are in place.
        for (auto [cls, want] : {std::pair{"VRQSST", c.price}, std::pair{"VRQPST", c.batch}}) {
            const dbf::FieldDef got = declared(cls, want.name.c_str());
            EXPECT_EQ(got.type, want.type) << cls;
            EXPECT_EQ(got.len, want.len) << cls << " " << c.rate_decimals;
            EXPECT_EQ(got.dec, want.dec) << cls;
        }
        // The sales file's batch number keeps its 15 characters.
        EXPECT_EQ(declared("VRQSST", "BATCH_NUM").len, 15);
    }
}

TEST_F(VrqFiles, EachMonthHasItsOwnIndexAndTheCodeIsCutToFour) {
    // In 0A12035 the code A12 is filled to four characters, 03 is the month and 5 the year's last
    // digit. A type letter goes in front of each file's name.
    ASSERT_TRUE(vrq::create_files(true, "0A12035.Dbf"));
    ASSERT_TRUE(vrq::create_files(true, "0A12045.Dbf"));
    for (const char* f : {"P0A12035.CDX", "P0A12045.CDX", "C0A12035.CDX", "C0A12045.CDX"})
        EXPECT_TRUE(core::file_exists(dir.win() + f)) << f;
    // VRQSST declares no index, so the sales file must come without one.
    EXPECT_FALSE(core::file_exists(dir.win() + "S0A12035.CDX"));
    auto t = make_server("VRQSPD", Value(true), Value("PROD_CD"), Value("P0A12035.Dbf"));
    ASSERT_TRUE(t->used());
    // The stockist code is given eight characters long, but STK_CODE holds four, so "A12" and one
    // blank remain.
    add(*t, {{"STK_CODE", Value("A12     ")}, {"PROD_CODE", Value("P1")}});
    EXPECT_EQ(text(*t, "STK_CODE"), "A12 ");
    EXPECT_TRUE(t->seek(Value("P1"), false));
    t->CLOSE();
}

// A short code is filled with zeros on the left, a blank-edged one is trimmed first, and a long
// one is cut to four.
TEST_F(VrqFiles, FileNames) {
    const int32_t march = rt::ymd_to_day(2015, 3, 9), april = rt::ymd_to_day(2014, 4, 30);
    EXPECT_EQ(transfer::vrq_name("A12", march), "0A12035.Dbf");
    EXPECT_EQ(transfer::vrq_name(" 1234 ", april), "1234044.Dbf");
    EXPECT_EQ(transfer::vrq_name("STOCKIST", april), "STOC044.Dbf");
    EXPECT_EQ(transfer::vrq_stem("A12", april), "0A12044");
    EXPECT_EQ(vrq::group_codes("/G01/G07/"), (std::vector<std::string>{"G01", "G07"}));
    EXPECT_TRUE(vrq::group_codes("/").empty());
    EXPECT_TRUE(vrq::group_codes("").empty());
}

}  // namespace
