#include <gtest/gtest.h>

#include <map>

#include "platform/runtime/text.h"
#include "settings/knparam.names.h"
#include "settings/store_fixture.h"

using rt::Value;
using settest::RawRow;
using settings::ParamTable;

namespace {

class ParamTableTest : public settest::StoreTest {
protected:
    std::unique_ptr<ParamTable> fresh_table() {
        settings::create_knparam(names::KNPARAM::Tag::PP_FP());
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

// Every byte value reads back as written: alone, at the start, in the middle
// and at the end of a value, in long values and in runs. Blanks at the ends
// are trimmed, as every value is stored trimmed. Where the plain scramble
// reads back, the field holds exactly it; otherwise the field holds the
// whole form, one byte longer than the value and ending in the mark 160.
TEST_F(ParamTableTest, EveryByteReadsBack) {
    auto t = fresh_table();
    std::vector<std::pair<std::string, std::string>> written;  // row name, value
    for (int b = 0; b < 256; ++b) {
        const char c = static_cast<char>(b);
        const std::string one(1, c);
        const std::string values[] = {one,
                                      one + "ab",
                                      "ab" + one + "cd",
                                      "ab" + one,
                                      std::string(124, 'x') + one + std::string(124, 'y') + one,
                                      std::string(200, c),
                                      "a" + std::string(1, static_cast<char>(b + 1)) + one};
        for (size_t k = 0; k < std::size(values); ++k) {
            std::string name = "B" + std::to_string(b) + "_" + std::to_string(k);
            ASSERT_TRUE(t->append("G", " ", name, values[k]));
            written.emplace_back(name, values[k]);
        }
    }
    t.reset();

    std::map<std::string, std::string> fields;  // row name, PVALUE as it lies in the file
    auto area = dbf::WorkArea::open(dir.file("KNPARAM.DBF"));
    for (area->go_top(); !area->eof(); area->skip(1))
        fields[rt::alltrim(area->get(area->field_pos("PNAME")).string_value())] =
            std::string(area->get(area->field_pos("PVALUE")).string_value());
    area->close();

    t = ParamTable::open();
    for (auto& [name, value] : written) {
        ASSERT_TRUE(t->find(" ", name)) << name;
        const std::string expected = rt::alltrim(value);
        EXPECT_EQ(t->value_text(), expected) << name;

        const std::string& field = fields[name];
        std::string plain = ENCRYPT2(expected, true);
        if (settings::stored_param_text(plain) == expected) {
            EXPECT_EQ(field, rt::padr(plain, 255)) << name;
        } else {
            std::string_view whole = rt::rtrim_view(field);
            EXPECT_EQ(whole.size(), expected.size() + 1) << name;
            EXPECT_EQ(whole.back(), '\xA0') << name;
        }
    }
}

// The case that found the fault, and the values older programs stored: a
// field of theirs reads back as it always did, also the one form that lost
// its value then (a text ending in 160, stored plainly, reads back shorter).
TEST_F(ParamTableTest, ValuesEndingInByte160AndOldFields) {
    auto t = fresh_table();
    t->append("G", " ", "NEW", "ab\xA0");
    append_raw("G", " ", "OLDABC", ENCRYPT2("abc", true));
    append_raw("G", " ", "OLD160", ENCRYPT2("ab\xA0", true));
    append_raw("G", " ", "OLDTAB", "\t");
    t = ParamTable::open();
    auto text = [&](const char* name) {
        EXPECT_TRUE(t->find(" ", name)) << name;
        return t->value_text();
    };
    EXPECT_EQ(text("NEW"), "ab\xA0");
    EXPECT_EQ(text("OLDABC"), "abc");
    EXPECT_EQ(text("OLD160"), "`a");
    EXPECT_EQ(text("OLDTAB"), "");

    // A value of the full width that needs the mark gives up its last byte for it.
    std::string full = std::string(254, 'x') + "\xA0";
    ASSERT_TRUE(t->find(" ", "NEW"));
    ASSERT_TRUE(t->write_value(full));
    EXPECT_EQ(text("NEW"), std::string(254, 'x'));
    ASSERT_TRUE(t->write_value(full.substr(1)));
    EXPECT_EQ(text("NEW"), full.substr(1));
}

TEST_F(ParamTableTest, TableWithoutTheFieldsIsReported) {
    dbf::Table::create(dir.file("KNPARAM.DBF"), {{"FNAME", 'C', 12, 0}, {"PNAME", 'C', 50, 0}});
    EXPECT_THROW(ParamTable::open(), rt::Error);
}

TEST_F(ParamTableTest, NewTableDropsAStaleIndex) {
    auto t = fresh_table();
    t->append("G", " ", "A", "1");
    t->create_order(names::KNPARAM::Tag::PP_FF());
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
