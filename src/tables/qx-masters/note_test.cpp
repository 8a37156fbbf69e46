/*
 * Runs the upgrade of C_NOTE by writing older files to disk, opening the table by name and
 * checking the records it then holds. The fixture supplies the edition and a file with text
 * numbers; the tests cover conversion, resumption from a work table, and a layout already numeric.
 */
#include "tables/qx-masters/note.h"

#include "tables/testkit.h"

using namespace tablestest;

namespace {

class InvoiceNotes : public CheckedTablesFixture {
protected:
    const char* edition() const override { return "QX"; }
    void old_notes() {
        old_file("C_NOTE.DBF", {C("NTSR", 1), C("NTSSR", 1), C("NTNO", 6), C("NOTE", 80)},
                 {{{"NTNO", Value("000015")}, {"NOTE", Value("a")}},
                  {{"NTNO", Value(" 15")}, {"NOTE", Value("b")}},
                  {{"NTNO", Value("gone")}, {kDeleted, Value(true)}},
                  {{"NTNO", Value("15")}, {"NOTE", Value("c")}},
                  {{"NTNO", Value("")}, {"NOTE", Value("d")}},
                  {{"NTNO", Value("X1")}, {"NOTE", Value("e")}}});
    }
};

}  // namespace

// The texts "000015", " 15" and "15" all become 15, while an empty text and "X1" become 0. The row
// marked deleted does not come back, so six rows yield five.
TEST_F(InvoiceNotes, TextNumbersOfAnOlderLayoutBecomeNumbers) {
    old_notes();
    auto n = open("C_NOTE");
    ASSERT_TRUE(n->used());
    EXPECT_EQ(texts(*n, "NOTE"), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    EXPECT_EQ(numbers(*n, "NTNO"), (std::vector<double>{15, 15, 15, 0, 0}));
    EXPECT_FALSE(dir.exists("SEQNOT.DBF"));
    EXPECT_TRUE(ui.status.size() >= 2);
    EXPECT_EQ(ui.status.back(), "");
    EXPECT_NE(std::find(ui.status.begin(), ui.status.end(), "Appending C_NOTE Invoice No Please Wait "),
              ui.status.end());
    EXPECT_NE(std::find(ui.status.begin(), ui.status.end(), "Updating C_NOTE Invoice No Please Wait.... "),
              ui.status.end());
}

TEST_F(InvoiceNotes, WorkTableLeftByAnInterruptedUpgradeIsWrittenBack) {
    old_notes();
    // Two rows only: the later records receive 0.
    old_file("SEQNOT.DBF", {N("INVNO", 6)}, {{{"INVNO", Value(7)}}, {{"INVNO", Value(8)}}});
    auto n = open("C_NOTE");
    ASSERT_TRUE(n->used());
    // Values are matched by position: 7 and 8 replace the first two, although both texts read 15.
    EXPECT_EQ(numbers(*n, "NTNO"), (std::vector<double>{7, 8, 0, 0, 0}));
    EXPECT_FALSE(dir.exists("SEQNOT.DBF"));
}

TEST_F(InvoiceNotes, NumericLayoutNeedsNoWorkTable) {
    old_file("C_NOTE.DBF", {C("NTSR", 1), N("NTNO", 6)}, {{{"NTNO", Value(15)}}});
    auto n = open("C_NOTE");
    ASSERT_TRUE(n->used());
    EXPECT_EQ(numbers(*n, "NTNO"), std::vector<double>{15});
    EXPECT_TRUE(ui.status.empty() || ui.status.back().empty());
    // The key is two blanks for the empty series fields, then the number zero-padded to six
    // digits.
    EXPECT_TRUE(n->seek(Value("  000015"), false));
}
