#include <gtest/gtest.h>

#include "settings/store_fixture.h"

using rt::Value;
using settest::RawRow;
using settings::ParamTable;

namespace {

class ParamTableTest : public settest::StoreTest {
protected:
    std::unique_ptr<ParamTable> fresh_table() {
        settings::create_knparam("PP_FP");
        return ParamTable::open();
    }
};

}  // namespace

TEST_F(ParamTableTest, SearchesFindWholeNamesOfOnePrincipal) {
    auto t = fresh_table();
    ASSERT_TRUE(t);
    EXPECT_TRUE(t->append("WUCONST.DBF", "1", "RoundDtCr", "01/04/2014"));
    EXPECT_TRUE(t->append("2WUCONST.DBF", "2", "ROUNDDT", "T"));
    EXPECT_TRUE(t->append("WUCONST.DBF", "1", "ROUNDDT", "first"));
    EXPECT_TRUE(t->append("WUCONST.DBF", "1", "ROUNDDT", "second"));

    EXPECT_TRUE(t->find("1", "rounddt"));
    EXPECT_EQ(t->value_text(), "first");  // the earlier of two equal keys
    EXPECT_EQ(t->name(), rt::padr("ROUNDDT", 50));
    EXPECT_TRUE(t->find("1", "ROUNDDTCR"));
    EXPECT_EQ(t->value_text(), "01/04/2014");
    EXPECT_TRUE(t->find("2", "ROUNDDT"));
    EXPECT_EQ(t->value_text(), "T");
    EXPECT_FALSE(t->find("1", "ROUND"));
    EXPECT_FALSE(t->find("3", "ROUNDDT"));
    EXPECT_TRUE(t->any_of_principal("2"));
    EXPECT_FALSE(t->any_of_principal("9"));

    EXPECT_TRUE(t->find("1", "ROUNDDT"));
    EXPECT_TRUE(t->write_value("  new value  "));
    t.reset();
    EXPECT_EQ(rows()[2], (RawRow{"WUCONST.DBF", "1", "ROUNDDT", "new value"}));

    // The group order is made when first needed.
    t = ParamTable::open();
    EXPECT_TRUE(t->find_in_group("2wuconst.dbf", "2", "ROUNDDT"));
    EXPECT_FALSE(t->find_in_group("WUCONST.DBF", "2", "ROUNDDT"));
    EXPECT_EQ(t->reccount(), 4u);
}

TEST_F(ParamTableTest, LongValuesAreCutSoThatTheyReadBack) {
    auto t = fresh_table();
    std::string long_text(300, 'a');
    long_text[254] = 'z';
    t->append("G", " ", "LONG", long_text);
    ASSERT_TRUE(t->find(" ", "LONG"));
    EXPECT_EQ(t->value_text(), long_text.substr(0, 255));
}

TEST_F(ParamTableTest, TableWithoutTheFieldsIsReported) {
    dbf::Table::create(dir.file("KNPARAM.DBF"), {{"FNAME", 'C', 12, 0}, {"PNAME", 'C', 50, 0}});
    EXPECT_THROW(ParamTable::open(), rt::Error);
}

TEST_F(ParamTableTest, NewTableDropsAStaleIndex) {
    auto t = fresh_table();
    t->append("G", " ", "A", "1");
    t->create_order("PP_FF");
    t.reset();
    std::filesystem::remove(dir.file("KNPARAM.DBF"));
    t = fresh_table();
    EXPECT_EQ(orders(), (std::vector<std::string>{"PP_FP"}));
    EXPECT_FALSE(t->find_in_group("G", " ", "A"));
    EXPECT_EQ(t->reccount(), 0u);
}

TEST_F(ParamTableTest, LockedRowIsWaitedForThenTheUserDecides) {
    auto t = fresh_table();
    t->append("G", " ", "A", "1");
    auto other = dbf::WorkArea::open(dir.file("KNPARAM.DBF"));
    other->go_top();
    ASSERT_TRUE(other->rlock(1));

    ASSERT_TRUE(t->find(" ", "A"));
    EXPECT_FALSE(t->write_value("2"));
    EXPECT_EQ(ui.slept_ms, 5000u);
    EXPECT_TRUE(ui.showed("yesno", "Keep Trying to lock record ?"));
    ASSERT_EQ(ui.count("logerror"), 1u);
    EXPECT_EQ(ui.shown.back().text.rfind("Transaction not Saved properly.Please Check the transaction Table ", 0), 0u);
    EXPECT_EQ(ui.status.front(), "Waiting to Lock record");

    // Released while the program waits: the write goes through.
    ui.on_sleep = [&] { other->unlock(); };
    EXPECT_TRUE(t->write_value("2"));
    EXPECT_EQ(ui.status.back(), "");
    t.reset();
    other->close();
    EXPECT_EQ(rows()[0].pvalue, "2");
}

TEST_F(ParamTableTest, OrdersAreRebuiltOnRequest) {
    EXPECT_TRUE(KNPARAMCREATEORDER());  // no table: nothing to do
    EXPECT_FALSE(dir.exists("KNPARAM.CDX"));
    fresh_table().reset();
    std::filesystem::remove(dir.file("KNPARAM.CDX"));
    EXPECT_TRUE(KNPARAMCREATEORDER());
    EXPECT_EQ(orders(), (std::vector<std::string>{"PP_FP", "PP_FF"}));
}
