// An array server's declared columns: the structure holds each column's
// stored spelling where one is given, and a stored spelling counts only
// when it is its name's letters.
#include "core/arraydecl.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Upper and lower case may differ, but letters, their order and the length must agree: "ItemCod"
// is too short and "ItemCdoe" has two letters swapped. A null spelling means none was given and
// passes, while an empty one is a spelling that does not match.
TEST(ArrayDecl, AStoredSpellingIsItsNamesLettersOnly) {
    struct Case {
        const char* name;
        const char* stored;
        bool alike;
    };
    const Case cases[] = {
        {"ITEMCODE", "ItemCode", true},      {"ITEMCODE", nullptr, true},      {"QTY1", "Qty1", true},
        {"ITEMCODE", "ItemCodes", false},    {"ITEMCODE", "ItemCod", false},   {"ITEMCODE", "ItemCdoe", false},
        {"ITEMCODE", "", false},             {"QTY1", "Qty2", false},          {"MDATE", "mDate", true},
    };
    for (const Case& c : cases) {
        // The first column has no stored spelling and passes in each case, so the answer rests on
        // the second and the check has to look past the first.
        const core::ArrayFieldDecl fields[] = {{"UPC", "C", 20, 0}, {c.name, "C", 10, 0, c.stored}};
        // A null stored spelling is replaced before it is streamed, since printing a null char
        // pointer is undefined.
        EXPECT_EQ(core::spelt_as_named(fields), c.alike) << c.name << " / " << (c.stored ? c.stored : "(none)");
    }
}

TEST(ArrayDecl, TheStructureHoldsTheStoredSpellingAndTheRest) {
    constexpr core::ArrayFieldDecl kFields[] = {{"ITEMCODE", "C", 10, 0, "ItemCode"}, {"MRP", "N", 15, 2}};
    // This also holds the check to being usable at compile time.
    static_assert(core::spelt_as_named(kFields));
    const rt::Array s = core::array_structure(kFields);
    ASSERT_EQ(s.size(), 2u);
    const rt::Array& first = s.get(1).array_value();
    EXPECT_EQ(first.get(1).as_string(), "ItemCode");
    EXPECT_EQ(first.get(2).as_string(), "C");
    EXPECT_EQ(first.get(3).as_long(), 10);
    const rt::Array& second = s.get(2).array_value();
    // With no stored spelling, the column's name fills position 1.
    EXPECT_EQ(second.get(1).as_string(), "MRP");
    EXPECT_EQ(second.get(3).as_long(), 15);
    EXPECT_EQ(second.get(4).as_long(), 2);
}

TEST(ArrayDecl, AColumnGivenALengthWhenTheCodeRunsTakesItAndTheOthersKeepTheirs) {
    constexpr core::ArrayFieldDecl kFields[] = {{"PDCODE", "C", 12, 0}, {"BHNO", "C", 10, 0}, {"QTY", "N", 10, 2}};
    // BHNOX begins with a column's whole name but is no column, so its length 3 must neither reach
    // BHNO nor add a row.
    const rt::Symbol batch("BHNO"), none("BHNOX");
    const rt::Array s = core::array_structure(kFields, {{batch, 15}, {none, 3}});
    ASSERT_EQ(s.size(), 3u);
    const long want[] = {12, 15, 10};
    // The declarations count from 0 and the structure's rows from 1, hence i + 1.
    for (size_t i = 0; i < 3; ++i) {
        const rt::Array& row = s.get(i + 1).array_value();
        EXPECT_EQ(row.get(1).as_string(), kFields[i].name);
        EXPECT_EQ(row.get(3).as_long(), want[i]) << kFields[i].name;
    }
    EXPECT_EQ(s.get(3).array_value().get(4).as_long(), 2);
}

}  // namespace
