#include "platform/runtime/ops.h"
#include "platform/runtime/strfuncs.h"
#include "settings/ed_test_fixture.h"
#include "settings/secrets.h"

using rt::Value;

namespace {

class SaveTest : public edtest::EdTest {
protected:
    void SetUp() override {
        EdTest::SetUp();
        g().CURRENTDATE = date(2014, 9, 3);
    }
};

}  // namespace

TEST_F(SaveTest, BackupNames) {
    int32_t d = rt::ymd_to_day(2014, 9, 3);
    EXPECT_EQ(settings::kn_backup_name("1", d), "WU40903.DBF");
    EXPECT_EQ(settings::kn_backup_name("2", d), "2WU40903.DBF");
    EXPECT_EQ(settings::qx_backup_name(d), "WC140903.DBF");
}

// The first save writes the constants file of fifty records and the message
// file; a later save keeps the former file under the dated name first.
TEST_F(SaveTest, FirstEditionFiles) {
    sys().STD_MSG = "Thank you\r\nVisit again ";
    EXPECT_TRUE(SAVEKNCONST(false));
    EXPECT_FALSE(dir.exists("WU40903.DBF"));
    std::vector<Value> v = saved_values("WUCONST.DBF");
    ASSERT_EQ(v.size(), 50u);
    EXPECT_TRUE(v[49].is_nil());
    EXPECT_EQ(file_text("MSG.DBF"), "Thank you\r\nVisit again ");
    EXPECT_FALSE(dir.exists("KNPARAM.DBF"));

    std::string before = file_text("WUCONST.DBF");
    sys().MEDICAL = !sys().MEDICAL;
    SAVEKNCONST(false);
    EXPECT_EQ(file_text("WU40903.DBF"), before);
    EXPECT_NE(file_text("WUCONST.DBF"), before);
    SAVEKNCONST(false);  // the same working date: the same copy name
    EXPECT_EQ(file_text("WU40903.DBF"), file_text("WUCONST.DBF"));

    // A principal's file and copy carry its code.
    kn().PCOMP = "2";
    kn().INITFILENAME(Value("2"));
    SAVEKNCONST(false);
    SAVEKNCONST(false);
    EXPECT_TRUE(dir.exists("2WUCONST.DBF"));
    EXPECT_TRUE(dir.exists("2WU40903.DBF"));
}

TEST_F(SaveTest, FirstEditionRecordLayout) {
    sys().DISCTYPE = "R";
    sys().EDTDISCTYPE = false;
    sys().DISCWIDTH = 0;
    sys().STOCKBYBATCH = false;
    sys().STOCKCTRL = "1";
    sys().PKINVNAME = "Wholesale Invoice";
    sys().MSRRT = "NET";
    sys().SCRATE = 0.1;
    g().STOCKBASIS = Value(2);
    SAVEKNCONST(false);
    EXPECT_EQ(sys().DISCWIDTH, 2);
    std::vector<Value> v = saved_values("WUCONST.DBF");
    ASSERT_EQ(v.size(), 50u);
    EXPECT_EQ(v[36].long_value(), 2);               // 37 DISCWIDTH
    EXPECT_EQ(v[43].string_value(), "2");           // 44 stock control without batches
    EXPECT_EQ(v[42].string_value(), "Wholesale");   // 43
    EXPECT_EQ(v[31].string_value(), "NET  ");       // 32
    EXPECT_EQ(v[22].long_value(), 2);               // 23 from the global settings
    EXPECT_TRUE(v[19].is_float());                  // 20 SCRATE
    EXPECT_TRUE(v[41].is_date());                   // 42 ROUNDDT
    EXPECT_TRUE(v[0].is_logical());                 // 1 MULTIPCOMP

    sys().DISCTYPE = "%";
    sys().DISCWIDTH = 3;
    SAVEKNCONST(false);
    EXPECT_EQ(sys().DISCWIDTH, 3);
    EXPECT_EQ(saved_values("WUCONST.DBF")[36].long_value(), 3);
}

// The discount width follows the discount type as the runtime's `$` reads
// "type $ 'RW'": an empty type is not within "RW", nor is "WR".
TEST_F(SaveTest, DiscountWidthByDiscountType) {
    struct Case {
        const char* type;
        bool editable;
        int32_t width;
    };
    const Case cases[] = {
        {"", false, 0}, {"%", false, 0}, {"WR", false, 0}, {"R", false, 2},
        {"W", false, 2}, {"RW", false, 2}, {"", true, 2},
    };
    for (const Case& c : cases) {
        sys().DISCTYPE = c.type;
        sys().EDTDISCTYPE = c.editable;
        sys().DISCWIDTH = 0;
        SAVEKNCONST(false);
        EXPECT_EQ(sys().DISCWIDTH, c.width) << '"' << c.type << '"' << c.editable;
        EXPECT_EQ(saved_values("WUCONST.DBF")[36].long_value(), c.width) << '"' << c.type << '"';
        EXPECT_EQ(rt::contains(Value(c.type), Value("RW")) || c.editable, c.width == 2) << '"' << c.type << '"';
    }
}

TEST_F(SaveTest, SecondEditionFiles) {
    g().LASTYEARCOIS = Value("C:\\LY");
    sys().RNDEFFDATE = date(2014, 4, 1);
    SAVEQXCONST(false);
    std::vector<Value> v = saved_values("WQXCONST.DBF");
    ASSERT_EQ(v.size(), 50u);
    EXPECT_TRUE(v[16].is_nil());
    EXPECT_EQ(v[41].string_value(), "C:\\LY");
    EXPECT_TRUE(v[11].is_date());
    EXPECT_FALSE(dir.exists("MSG.DBF"));
    SAVEQXCONST(false);
    EXPECT_TRUE(dir.exists("WC140903.DBF"));
    EXPECT_FALSE(dir.exists("KNPARAM.DBF"));
}

// A save with rows on a company without a parameter table creates it with
// every group and the edition's single rows.
TEST_F(SaveTest, SaveWithRowsWritesEveryRow) {
    sys().SCRATE = 2.5;
    sys().INVDATELOCK = true;
    SAVEKNCONST();
    EXPECT_EQ(stored("1", "SCRATE"), "2.50");
    EXPECT_EQ(stored("1", "INVDATELOCK"), "T");
    EXPECT_EQ(stored("1", "UPDATETAXTYPE"), "F");
    EXPECT_TRUE(stored("1", "TXRATE12"));
    EXPECT_TRUE(stored("1", "ANYCUST"));

    kn().PCOMP = "2";
    sys().UPDFIRSTTIME = true;
    sys().ODBCPASSWORD = "pw";
    SAVEQXCONST();
    EXPECT_EQ(stored("2", "UPDFIRSTTIME"), "T");
    EXPECT_TRUE(stored("2", "ASKCOUNTER"));
    // The password is kept out of the shared table.
    EXPECT_EQ(rows_named("ODBCPASSWORD").at(0).pvalue, "");
    EXPECT_EQ(stored("2", "ODBCPASSWORD"), "pw");
}
