#include <gtest/gtest.h>

#include "platform/dbf/workarea.h"
#include "settings/format.h"
#include "settings/store_fixture.h"

using rt::Symbol;
using rt::Value;

namespace {

class FormatTest : public settest::StoreTest {
protected:
    // The table opened with creation of a missing table and its indexes.
    rt::Ref<FORMAT> open_format() {
        return rt::ref_cast<FORMAT>(
            rt::create("FORMAT"_sym, {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(2)}));
    }
    void add_line(FORMAT& f, int id, const char* block, int line) {
        ASSERT_TRUE(f.APPEND(Value()));
        f.put("FMTID"_sym, Value(id));
        f.put("FMTSR"_sym, Value("SI"));
        f.put("FMTBLOCK"_sym, Value(block));
        f.put("FMTLINENO"_sym, Value(line));
        f.put("FMTLINEINO"_sym, Value(1));
        f.put("FMTLINE"_sym, Value("?? 'x'"));
        f.COMMITANDUNLOCK();
    }
};

}  // namespace

TEST_F(FormatTest, NewFormatsTakeTheNextNumber) {
    auto f = open_format();
    ASSERT_TRUE(f->used());
    EXPECT_TRUE(dir.exists("FORMATS.CDX"));
    EXPECT_FALSE(dir.exists("FORMAT.CDX"));
    EXPECT_EQ(f->APPENDRECORD(Value("SI"), Value("Sale Invoice"), Value("SALE.FMT"), Value(0)), 1);
    f->COMMITANDUNLOCK();
    EXPECT_EQ(f->FMTDESC(), rt::padr("Sale Invoice", 40));
    EXPECT_EQ(rt::alltrim(f->FMTFILE()), "SALE.FMT");
    EXPECT_EQ(f->FMTTYPEDESC(), "Plain");
    EXPECT_EQ(f->get("FMTLINENO"_sym).number_value(), -1);
    EXPECT_TRUE(f->get("FMTACTIVE"_sym).logical_value());

    EXPECT_EQ(f->APPENDRECORD(Value("SI"), Value("Two"), Value("B"), Value(1)), 2);
    f->COMMITANDUNLOCK();
    EXPECT_EQ(f->FMTTYPEDESC(), "Pre-Printed");
    ASSERT_TRUE(f->RECLOCK(Value()));
    f->put("FMTID"_sym, Value(5));  // a gap: numbers are not reused
    f->COMMITANDUNLOCK();
    add_line(*f, 9, "HEADER", 1);  // line rows do not count
    EXPECT_EQ(settings::next_format_id(), 6);
    EXPECT_EQ(f->APPENDRECORD(Value("CN"), Value("Note"), Value(std::string(60, 'f')), Value(0)), 6);
    f->COMMITANDUNLOCK();
    EXPECT_EQ(f->FMTFILE(), std::string(40, 'f'));
    f->CLOSE();
}

TEST_F(FormatTest, FormatExistsOnceItHasALine) {
    auto f = open_format();
    f->APPENDRECORD(Value("SI"), Value("Three"), Value("T"), Value(0));
    f->COMMITANDUNLOCK();
    f->APPENDRECORD(Value("SI"), Value("Four"), Value("T"), Value(0));
    f->COMMITANDUNLOCK();
    f->lib_setorder(Value("FMT_NM"));
    f->SETFILTER(Value(), Value("FMTLINENO=-1"));
    f->go_top();
    long rec = f->recno();
    size_t order = f->area()->order();

    EXPECT_FALSE(f->ISFORMATEXIST(Value(1)));
    EXPECT_EQ(f->recno(), rec);
    EXPECT_EQ(f->area()->order(), order);
    EXPECT_EQ(f->FILTERUSUAL().string_value(), "FMTLINENO=-1");

    f->CLEARFILTER();
    add_line(*f, 1, "BODY", 1);
    f->SETFILTER(Value(), Value("FMTLINENO=-1"));
    f->go_top();
    EXPECT_TRUE(f->ISFORMATEXIST(Value(1)));
    EXPECT_FALSE(f->ISFORMATEXIST(Value(2)));
    EXPECT_EQ(f->area()->order(), order);

    // Adding with a filter set keeps the filter and makes the new master row current.
    int32_t id = f->APPENDRECORD(Value("SI"), Value("Five"), Value("T"), Value(0));
    EXPECT_EQ(id, 3);
    EXPECT_EQ(f->get("FMTID"_sym).number_value(), 3);
    EXPECT_EQ(f->FILTERUSUAL().string_value(), "FMTLINENO=-1");
    EXPECT_EQ(f->area()->order(), order);
    f->CLOSE();
}

// Format numbers have three digits: past 999 no master row is added and
// the answer is 0, not a number the table cannot hold.
TEST_F(FormatTest, NoNumberPastNineHundredNinetyNine) {
    auto f = open_format();
    ASSERT_EQ(f->APPENDRECORD(Value("SI"), Value("Last"), Value("L"), Value(0)), 1);
    ASSERT_TRUE(f->RECLOCK(Value()));
    f->put("FMTID"_sym, Value(999));
    f->COMMITANDUNLOCK();
    const Value before = rt::send(*f, "RECCOUNT"_sym);
    EXPECT_EQ(f->APPENDRECORD(Value("SI"), Value("Too many"), Value("T"), Value(0)), 0);
    EXPECT_EQ(rt::send(*f, "RECCOUNT"_sym).number_value(), before.number_value());
    f->CLOSE();
}
