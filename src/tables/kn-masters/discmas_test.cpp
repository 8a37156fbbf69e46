/*
 * Checks the discount and lock tables through what lands on disk: field widths, index keys and the
 * file each view opens. Each test sets any width it needs, then calls check, then opens the table
 * and seeks with a key padded by hand.
 */
#include <gtest/gtest.h>

#include "tables/testkit.h"

using namespace tablestest;
using rt::Value;

class DiscountTables : public TablesFixture {};

TEST_F(DiscountTables, DiscountKeyAndLessByWidth) {
    set_sys("DISCWIDTH"_sym, Value(2));
    check("DISCMAS");
    auto d = open("DISCMAS", Value(true), Value("MD_CD"));
    ASSERT_TRUE(d->APPEND(Value()));
    d->put("MDCUCODE"_sym, Value("C1"));
    d->put("MDMINAMT"_sym, Value(500));
    d->put("MDLESS"_sym, Value(5.25));
    d->COMMITANDUNLOCK();
    // The key is the customer padded to 7, 22 blanks for the empty category, group and product,
    // then the amount right-aligned in 9.
    EXPECT_TRUE(d->seek(Value(rt::padr("C1", 7) + std::string(22, ' ') + "   500.00"), false));
    EXPECT_EQ(shown(d->get("MDLESS"_sym)), "5.25");
    d->CLOSE();
    for (const Value& r : d->FIELDDESCSTRUCT())
        if (shown(r.array_value().get(1)) == "MDLESS") {
            // Five wide with two decimals counts the point, so 99.99 is the largest less-by that
            // fits.
            EXPECT_EQ(r.array_value().get(3).as_int(), 5);
            EXPECT_EQ(r.array_value().get(4).as_int(), 2);
        }
}

TEST_F(DiscountTables, ViewsOpenTheMasterFiles) {
    check("DISCMAS");
    check("DISCSUP");
    for (auto [view, file, slot] :
         {std::tuple{"CUDISCMAS", "DISCMAS", "PRODTBL"}, std::tuple{"SUDISCMAS", "DISCSUP", "SUPTBL"}}) {
        auto v = rt::ref_cast<DBFSERVER>(rt::create(rt::Symbol(view), {}));
        ASSERT_TRUE(v->used()) << view;
        EXPECT_EQ(v->CNAMEWITHOUTEXT(), file);
        EXPECT_TRUE(rt::is_access(*v, rt::Symbol(slot)));
    }
    // A view works on its master's file and must not leave one under its own name.
    EXPECT_FALSE(dir.exists("CUDISCMAS.DBF"));
}

TEST_F(DiscountTables, LockKeyPadsTheBatchToItsWidth) {
    global->BHNOWIDTH = Value(8);
    check("LOCKDTL");
    auto l = open("LOCKDTL", Value(true), Value("IL_CD"));
    ASSERT_TRUE(l->APPEND(Value()));
    l->put("ILCUCODE"_sym, Value("S1"));
    l->put("ILPDCODE"_sym, Value("P1"));
    l->put("ILBHNO"_sym, Value(" B1"));
    l->COMMITANDUNLOCK();
    EXPECT_EQ(shown(l->LISINDEXVIEW().at(1).array_value().get(2)),
              "ILCUCODE+ILCATCODE+ILGPCODE+ILPDCODE+PADL(ALLTRIM(ILBHNO),8)");
    // The stored " B1" is trimmed, then left-padded to 8, so its leading blank does not affect the
    // match.
    EXPECT_TRUE(
        l->seek(Value(rt::padr("S1", 7) + std::string(10, ' ') + rt::padr("P1", 12) + rt::padl("B1", 8)), false));
}
