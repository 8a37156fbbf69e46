/*
 * Checks the ledger, narration, voucher and link tables on table files in a test folder, mostly by
 * message name through rt::send and rt::access. The display tests add a line, read its values,
 * edit it and read again, so an expectation depends on the edits before it. The upgrade tests
 * write a file in an old layout with old_file, open the class, which converts the file, and
 * compare the resulting rows. What happens to a series depends on series_lists, set_agent_flag and
 * second_edition, so these calls come before the table under test is opened.
 */
#include <gtest/gtest.h>

#include "platform/runtime/date.h"
#include "tables/accountsfixture.h"
#include "tables/testkit.h"

using namespace tablestest;

namespace {

// Both helpers open the table anew and flatten each record to one string, so one expectation
// covers a whole file and a missing, extra or misplaced row fails it too.
class LedgerTables : public AccountsFixture {
protected:
    // The narration rows {series, voucher, item, sequence, piece} in key order.
    std::vector<std::string> narration_rows() {
        auto s = open("GLPART", Value(true));
        std::vector<std::string> out;
        s->go_top();
        while (!s->eof()) {
            // Only the piece is trimmed. Series and item keep their blanks because a blank item
            // marks the voucher's own text, as in "JV |000002|  |001|SAME TEXT"; a piece of blanks
            // shows as nothing after the last bar.
            out.push_back(text(*s, "GPVTSERIES") + "|" + text(*s, "GPVHNO") + "|" + text(*s, "GPISNO") + "|" +
                          text(*s, "GPSEQNO") + "|" + rt::rtrim(text(*s, "GPPART")));
            s->skip(1);
        }
        return out;
    }
    // Every row of a table as "field=value ..." of the fields named, in natural order.
    static std::vector<std::string> rows(const char* cls, std::initializer_list<const char*> fields) {
        auto s = open(cls, Value(true));
        std::vector<std::string> out;
        // Order 0 is the record order of the file, so results line up with the rows as old_file
        // wrote them even where an upgrade changed the key fields.
        s->lib_setorder(Value(0));
        s->go_top();
        while (!s->eof()) {
            std::string r;
            // A blank field between filled ones leaves two spaces in a row, while blank fields at
            // the end vanish in the trim below: a JV line without a reference reads "JV 000005".
            for (const char* f : fields) r += (r.empty() ? "" : " ") + rt::rtrim(text(*s, f));
            out.push_back(rt::rtrim(r));
            s->skip(1);
        }
        return out;
    }
};

using Strings = std::vector<std::string>;

}  // namespace

TEST_F(LedgerTables, LinesShowTheirAmountsSidesAndNumbers) {
    auto s = open("GRLEDGER");
    // Zero counts as a credit: it takes "By" with 0 in both columns. A debit of -250 shows as a
    // positive 250 in the debit column.
    struct Case {
        double amount;
        double debit, credit, absolute;
        const char* prefix;
    } cases[] = {{-250, 250, 0, 250, "To"}, {250, 0, 250, 250, "By"}, {0, 0, 0, 0, "By"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        // The link total of 5 tells the plain amount from the one with links: -250 gives -245
        // there, while debit, credit and absolute amount must ignore it.
        add(*s, {{"GLAMOUNT", Value(c.amount)}, {"GLLINK", Value(5.0)}});
        EXPECT_DOUBLE_EQ(rt::access(*s, "GLDRAMOUNT"_sym).number_value(), c.debit);
        EXPECT_DOUBLE_EQ(rt::access(*s, "GLCRAMOUNT"_sym).number_value(), c.credit);
        EXPECT_DOUBLE_EQ(rt::access(*s, "GLABSAMT"_sym).number_value(), c.absolute);
        EXPECT_EQ(rt::string_or_empty(rt::send(*s, "GLPREFIX"_sym)), c.prefix);
        EXPECT_DOUBLE_EQ(rt::send(*s, "GLAMOUNTWITHLINK"_sym).number_value(), c.amount + 5);
    }
    // A passed amount takes the place of the field. The current line still holds 0, which by
    // itself would give "By".
    EXPECT_EQ(rt::string_or_empty(rt::send(*s, "GLPREFIX"_sym, {Value(-0.01)})), "To");

    // Voucher numbers: series JV (third character blank), number 000012.
    add(*s, {{"GLVTSERIES", Value("JV")}, {"GLVHNO", Value("000012")}});
    // With no reference the number stands behind a dash and is filled up to the room of an
    // 11-character reference, so both forms come to 14 characters. A reference, as tested below,
    // follows the series without a dash.
    EXPECT_EQ(rt::string_or_empty(rt::access(*s, "GLREFVNOELSEVNO"_sym)), "JV -000012    ");
    EXPECT_EQ(rt::string_or_empty(rt::access(*s, "GLVOUCHERNO"_sym)), "JV -000012");
    // For a width of 15 the result has 16 characters: three of series, the dash, and the number or
    // reference filled to twelve.
    EXPECT_EQ(rt::string_or_empty(rt::send(*s, "GLPRNVHNO"_sym, {Value(15)})), "JV -000012      ");
    edit(*s, {{"GLREFVNO", Value("ABCDEFGHIJK")}});
    EXPECT_EQ(rt::string_or_empty(rt::access(*s, "GLREFVNOELSEVNO"_sym)), "JV ABCDEFGHIJK");
    EXPECT_EQ(rt::string_or_empty(rt::send(*s, "GLPRNVHNO"_sym, {Value(15)})), "JV -ABCDEFGHIJK ");
    edit(*s, {{"GLVHNO", Value("12")}});
    EXPECT_EQ(rt::string_or_empty(rt::access(*s, "VOUCHERNUMBER"_sym)), "JV 12    ");  // six characters stay

    // The due date, else the voucher date.
    const Value day = Value::date(rt::ymd_to_day(2014, 1, 5));
    edit(*s, {{"GLDATE", day}});
    EXPECT_EQ(rt::send(*s, "GLPRNDUEDATE"_sym).date_value(), day.date_value());
    edit(*s, {{"GLDUEDATE", Value::date(rt::ymd_to_day(2014, 2, 5))}});
    EXPECT_EQ(rt::send(*s, "GLPRNDUEDATE"_sym).date_value(), rt::ymd_to_day(2014, 2, 5));

    // The open amount of a bill of 1000.00 debit settled by 400.00.
    add(*s, {{"GLAMOUNT", Value(-1000.0)}, {"GLLINKED", Value(400.0)}});
    // -1000.00 + 400.00 = -600.00, shown without its sign, right-aligned in 12 characters, the
    // side behind it.
    EXPECT_EQ(rt::string_or_empty(rt::access(*s, "GLDUEAMTCRDR"_sym)), std::string(6, ' ') + "600.00 Dr");
    edit(*s, {{"GLLINKED", Value(1000.0)}});
    // A fully settled bill has no debit left, and zero again falls on the credit side.
    EXPECT_EQ(rt::string_or_empty(rt::access(*s, "GLDUEAMTCRDR"_sym)), std::string(8, ' ') + "0.00 Cr");
}

// The view works on the ledger's own file, so opening it must create GRLEDGER.DBF and nothing
// under the name of the view.
TEST_F(LedgerTables, TheVoucherViewOpensTheLedgerAndALedgerClosesItsNarrations) {
    auto view = open("ACGRLEDGER");
    ASSERT_TRUE(view->used());
    EXPECT_TRUE(dir.exists("GRLEDGER.DBF"));
    EXPECT_FALSE(dir.exists("ACGRLEDGER.DBF"));
    EXPECT_TRUE(rt::is_assign(*view, "ACCOUNT"_sym));

    // Leaves a narration file on disk for the ledger object to open.
    open("GLPART")->CLOSE();
    auto ledger = open("GRLEDGER", Value(true));
    EXPECT_TRUE(rt::is_true(rt::send(*ledger, "GLNARRATIONOPEN"_sym)));
    Value store = rt::access(*ledger, "GLNARTBL"_sym);
    ASSERT_TRUE(store.is_object());
    EXPECT_TRUE(rt::is_true(rt::access(store, "USED"_sym)));
    // A second call keeps the open object; the force flag makes a new one.
    rt::send(*ledger, "GLNARRATIONOPEN"_sym);
    EXPECT_TRUE(rt::access(*ledger, "GLNARTBL"_sym).object_value() == store.object_value());
    // File and order are left empty, so only the force flag differs from the call before.
    rt::send(*ledger, "GLNARRATIONOPEN"_sym, {Value(), Value(), Value(true)});
    EXPECT_FALSE(rt::access(*ledger, "GLNARTBL"_sym).object_value() == store.object_value());
    // Taken before CLOSE, so that the narration object can still be asked for its state after the
    // ledger has let go of it.
    Value fresh = rt::access(*ledger, "GLNARTBL"_sym);
    rt::send(*ledger, "CLOSE"_sym);
    EXPECT_FALSE(ledger->used());
    EXPECT_FALSE(rt::is_true(rt::access(fresh, "USED"_sym)));
}

TEST_F(LedgerTables, NarrationsReadWithTheirVoucherFallbackAndHiddenPart) {
    auto s = open("GLPART");
    auto piece = [&](const char* sr, const char* no, const char* is, const char* seq, std::string part) {
        add(*s, {{"GPVTSERIES", Value(sr)},
                 {"GPVHNO", Value(no)},
                 {"GPISNO", Value(is)},
                 {"GPSEQNO", Value(seq)},
                 {"GPPART", Value(part)}});
    };
    piece("JV ", "000001", "  ", "001", "VOUCHER TEXT");
    // Added ahead of piece 001: the text must be joined by sequence, not by order of entry. The
    // \x1A is Chr(26), which hides the rest from a reader that does not ask for the whole text.
    piece("JV ", "000001", "\x80\x80", "002", "ON " + std::string("\x1A") + ":125.50");
    piece("JV ", "000001", "\x80\x80", "001", std::string(40, 'A'));
    auto part = [&](const char* is, bool fallback, bool whole) {
        return rt::string_or_empty(
            rt::send(*s, "GETPART"_sym, {Value("JV "), Value("000001"), Value(is), Value(fallback), Value(whole)}));
    };
    EXPECT_EQ(part("\x80\x80", false, false), std::string(40, 'A') + "ON ");
    // The second piece has 11 characters and the field 40, so 29 blanks follow. The joined text is
    // not trimmed.
    EXPECT_EQ(part("\x80\x80", false, true), std::string(40, 'A') + "ON \x1A:125.50" + std::string(29, ' '));
    // This item has no rows. Without the fallback it gives an empty string, with it the text under
    // the blank item.
    EXPECT_EQ(part("\x80\x81", false, false), "");
    EXPECT_EQ(rt::rtrim(part("\x80\x81", true, false)), "VOUCHER TEXT");
    EXPECT_EQ(part("  ", true, false), "VOUCHER TEXT" + std::string(28, ' '));  // a voucher-level key never falls back
}

// A two-character series gains a third letter: one from the first list repeats its second letter
// (1S becomes 1SS), one from the second list gets A (1t becomes 1tA). Unlisted series, here JV and
// 1O, only gain a blank.
TEST_F(LedgerTables, UpgradeWidensTheSeriesOfTheFirstEdition) {
    series_lists("1S\\1C\\2C\\", "1t\\");
    auto fields = layout("GRLEDGER", {{"GLVTSERIES", 'C', 2, 0}});
    old_file("GRLEDGER.DBF", fields,
             {{{"GLVTSERIES", Value("1C")}, {"GLVHNO", Value("000001")}, {"GLREFVNO", Value("INV12")}},
              {{"GLVTSERIES", Value("2C")}, {"GLVHNO", Value("000002")}, {"GLREFVNO", Value("INV12")}},
              {{"GLVTSERIES", Value("1S")}, {"GLVHNO", Value("000003")}, {"GLREFVNO", Value("INV12")}},
              {{"GLVTSERIES", Value("1t")}, {"GLVHNO", Value("000004")}},
              {{"GLVTSERIES", Value("JV")}, {"GLVHNO", Value("000005")}},
              {{"GLVTSERIES", Value("1O")}, {"GLVHNO", Value("000006")}}});
    ASSERT_TRUE(open("GRLEDGER")->used());
    // The reference is rewritten for the C series alone: 12 from INV12 is filled to six digits and
    // put behind the new series. 1CC loses its leading 1 there and gives CC000012, 2CC keeps its
    // 2, and the 1S line keeps INV12.
    EXPECT_EQ(rows("GRLEDGER", {"GLVTSERIES", "GLVHNO", "GLREFVNO"}),
              (Strings{"1CC 000001 CC000012", "2CC 000002 2CC000012", "1SS 000003 INV12", "1tA 000004", "JV 000005",
                       "1O 000006"}));
    EXPECT_TRUE(dir.exists("GRLEDGER.IMP"));
    EXPECT_FALSE(dir.exists("GLPART.DBF"));  // the old file kept no narrations
}

// With the flag set, 1S gets A although neither list names it, while 1P from the first list still
// becomes 1PP.
TEST_F(LedgerTables, UpgradeWithTheAgentFlagTreatsTheAgentsSeriesAsReturns) {
    series_lists("1P\\1I\\", "1o\\");
    set_agent_flag(true);
    old_file("GRLEDGER.DBF", layout("GRLEDGER", {{"GLVTSERIES", 'C', 2, 0}}),
             {{{"GLVTSERIES", Value("1S")}},
              {{"GLVTSERIES", Value("1O")}},
              {{"GLVTSERIES", Value("1o")}},
              {{"GLVTSERIES", Value("1P")}}});
    ASSERT_TRUE(open("GRLEDGER")->used());
    // 1O is the last entry of the agents' list, with no backslash after it.
    EXPECT_EQ(rows("GRLEDGER", {"GLVTSERIES"}), (Strings{"1SA", "1O", "1oA", "1PP"}));
}

// In this edition a listed series takes its third letter from the voucher number: rS with S00123
// becomes rSS 000123, and a number without a letter gives A. A reference of one letter and five
// digits is widened in place, R12345 to R012345; AB1234567 does not fit that form and stays.
TEST_F(LedgerTables, UpgradeOfTheSecondEditionMovesTheDocumentLetterIntoTheSeries) {
    series_lists("rS\\rR\\", "");
    second_edition();
    old_file("GRLEDGER.DBF", layout("GRLEDGER", {{"GLVTSERIES", 'C', 2, 0}}),
             {{{"GLVTSERIES", Value("rS")}, {"GLVHNO", Value("S00123")}, {"GLREFVNO", Value("R12345")}},
              {{"GLVTSERIES", Value("rS")}, {"GLVHNO", Value("012345")}, {"GLREFVNO", Value("AB1234567")}},
              {{"GLVTSERIES", Value("JV")}, {"GLVHNO", Value("000009")}}});
    ASSERT_TRUE(open("GRLEDGER")->used());
    EXPECT_EQ(rows("GRLEDGER", {"GLVTSERIES", "GLVHNO", "GLREFVNO"}),
              (Strings{"rSS 000123 R012345", "rSA 012345 AB1234567", "JV 000009"}));
}

TEST_F(LedgerTables, UpgradeMovesNarrationsOutOfTheLedger) {
    series_lists("1S\\", "");
    // The old file already had three-character series but its narrations in a field.
    std::vector<dbf::FieldDef> fields = layout("GRLEDGER", {}, {"GLPRTOLD"});
    // The field is 100 characters wide, and its full width is moved: a short text still fills
    // three rows of 40, 40 and 20 characters, the last two blank.
    fields.push_back({"GLPART", 'C', 100, 0});
    old_file("GRLEDGER.DBF", fields,
             {{{"GLVTSERIES", Value("JV ")},
               {"GLVHNO", Value("000001")},
               {"GLISNO", Value("\x80\x80")},
               {"GLPART", Value("PAID BY CHEQUE.")}},
              {{"GLVTSERIES", Value("JV ")},
               {"GLVHNO", Value("000002")},
               {"GLISNO", Value("\x80\x80")},
               {"GLPART", Value("same text")}},
              {{"GLVTSERIES", Value("JV ")}, {"GLVHNO", Value("000003")}, {"GLISNO", Value("\x80\x80")}}});
    // The store already holds the second line's text, as its voucher's.
    old_file("GLPART.DBF", layout("GLPART"),
             {{{"GPVTSERIES", Value("JV ")},
               {"GPVHNO", Value("000002")},
               {"GPISNO", Value("  ")},
               {"GPSEQNO", Value("001")},
               {"GPPART", Value("SAME TEXT")}}});
    open("GLPART")->CLOSE();  // its index
    ASSERT_TRUE(open("GRLEDGER")->used());
    // The second line adds no rows, because the store already holds its text for the voucher, and
    // the comparison disregards case. The third line has a blank narration and adds none either.
    EXPECT_EQ(narration_rows(), (Strings{"JV |000001|\x80\x80|001|PAID BY CHEQUE.", "JV |000001|\x80\x80|002|",
                                         "JV |000001|\x80\x80|003|", "JV |000002|  |001|SAME TEXT"}));
    EXPECT_EQ(rows("GRLEDGER", {"GLVTSERIES", "GLVHNO"}), (Strings{"JV 000001", "JV 000002", "JV 000003"}));
}

TEST_F(LedgerTables, UpgradeCreatesTheNarrationFileWhenMissing) {
    std::vector<dbf::FieldDef> fields = layout("GRLEDGER", {}, {"GLPRTOLD"});
    // At 45 characters the field splits into pieces of 40 and 5, so the 41st N lands alone in
    // piece 002.
    fields.push_back({"GLPART", 'C', 45, 0});
    old_file("GRLEDGER.DBF", fields,
             {{{"GLVTSERIES", Value("CB ")},
               {"GLVHNO", Value("000001")},
               {"GLISNO", Value("\x80\x80")},
               {"GLPART", Value(std::string(41, 'N'))}}});
    ASSERT_TRUE(open("GRLEDGER")->used());
    EXPECT_EQ(narration_rows(),
              (Strings{"CB |000001|\x80\x80|001|" + std::string(40, 'N'), "CB |000001|\x80\x80|002|N"}));
}

// Series and number change as in the ledger's upgrade, and document numbers inside the text grow
// from five digits to six. A letter directly before the digits stays, so X54321 becomes X054321.
TEST_F(LedgerTables, NarrationUpgradeWidensSeriesAndNumbersTheTexts) {
    series_lists("rS\\", "");
    second_edition();
    old_file("GLPART.DBF", layout("GLPART", {{"GPVTSERIES", 'C', 2, 0}}),
             {{{"GPVTSERIES", Value("rS")}, {"GPVHNO", Value("S00123")}, {"GPPART", Value("Receipt No. 12345 dt")}},
              {{"GPVTSERIES", Value("rS")}, {"GPVHNO", Value("012345")}, {"GPPART", Value("Bill No.X54321 dt")}},
              {{"GPVTSERIES", Value("rS")}, {"GPVHNO", Value("B00001")}, {"GPPART", Value("Invoice No. 1-67890")}},
              {{"GPVTSERIES", Value("JV")}, {"GPVHNO", Value("000001")}, {"GPPART", Value("Sales Inv.No. Q11111 x")}},
              {{"GPVTSERIES", Value("JV")}, {"GPVHNO", Value("000002")}, {"GPPART", Value("Invoice No. 1-67890")}}});
    ASSERT_TRUE(open("GLPART")->used());
    // In the form 1-67890 the character before the dash is replaced by the third character of the
    // row's new series. That is B for rSB, but a blank for JV, which is why the last text has two
    // blanks before its dash.
    EXPECT_EQ(
        rows("GLPART", {"GPVTSERIES", "GPVHNO", "GPPART"}),
        (Strings{"rSS 000123 Receipt No. 012345 dt", "rSA 012345 Bill No.X054321 dt", "rSB 000001 Invoice No. B-067890",
                 "JV 000001 Sales Inv.No. Q011111 x", "JV 000002 Invoice No.  -067890"}));
}

TEST_F(LedgerTables, NarrationUpgradeOfTheFirstEditionMarksSaleInvoices) {
    series_lists("1C\\1S\\", "1t\\");
    old_file("GLPART.DBF", layout("GLPART", {{"GPVTSERIES", 'C', 2, 0}}),
             {{{"GPVTSERIES", Value("1C")}, {"GPPART", Value("Sales Invoice No. 123\x1A:10.00")}},
              {{"GPVTSERIES", Value("1S")}, {"GPPART", Value("Sales Invoice No. 9")}},
              {{"GPVTSERIES", Value("1t")}, {"GPPART", Value("Return")}}});
    ASSERT_TRUE(open("GLPART")->used());
    // Only the C series has its invoice number marked: 123 becomes C123, and a blank now stands
    // before Chr(26), behind which the hidden amount stays as it was. The 1S text is unchanged.
    EXPECT_EQ(rows("GLPART", {"GPVTSERIES", "GPPART"}),
              (Strings{"1CC Sales Invoice No. C123 \x1A:10.00", "1SS Sales Invoice No. 9", "1tA Return"}));
}

// The text of a voucher goes under the blank item, where lines without their own narration find
// it. The second header has no text and leaves no rows.
TEST_F(LedgerTables, VoucherHeaderUpgradeMovesTheVoucherNarration) {
    std::vector<dbf::FieldDef> fields = layout("VHEADER", {}, {"VHPRTOld"});
    fields.push_back({"VHPART", 'C', 100, 0});
    old_file("VHEADER.DBF", fields,
             {{{"VHVTSERIES", Value("JV ")}, {"VHNO", Value("000001")}, {"VHPART", Value("Being paid  ")}},
              {{"VHVTSERIES", Value("JV ")}, {"VHNO", Value("000002")}}});
    ASSERT_TRUE(open("VHEADER")->used());
    // The whole field, trailing blanks included: 40, 40 and 20 characters.
    EXPECT_EQ(narration_rows(), (Strings{"JV |000001|  |001|Being paid", "JV |000001|  |002|", "JV |000001|  |003|"}));
}

// A day book names its voucher types in a list, so the lists have to follow when the types are
// widened; otherwise a book would name 1S while the type is now 1SS.
TEST_F(LedgerTables, VoucherTypeUpgradeWidensTypesAndDayBookLists) {
    series_lists("1S\\1C\\", "1t\\");
    old_file("VNTYPE.DBF", layout("VNTYPE", {{"VTSERIES", 'C', 2, 0}}),
             {{{"VTSERIES", Value("1S")}}, {{"VTSERIES", Value("1t")}}, {{"VTSERIES", Value("JV")}}});
    auto books = open("BKTYPE");
    add(*books, {{"BKISNO", Value("01")}, {"BKVTSERIES", Value("1S")}});
    add(*books, {{"BKISNO", Value("02")}, {"BKVTSERIES", Value("Rc")}});
    add(*books, {{"BKISNO", Value("03")}, {"BKVTSERIES", Value("1t")}});
    // A list that already ends its entries with backslashes is left alone. The single
    // two-character entries above are filled to three characters and given their backslash, so Rc
    // becomes "Rc \".
    add(*books, {{"BKISNO", Value("04")}, {"BKVTSERIES", Value("JV\\CB \\")}});
    // Closed before VNTYPE is opened, so this object does not hold the table while the voucher
    // types are upgraded.
    books->CLOSE();
    ASSERT_TRUE(open("VNTYPE")->used());
    EXPECT_EQ(rows("VNTYPE", {"VTSERIES"}), (Strings{"1SS", "1tA", "JV"}));
    EXPECT_EQ(rows("BKTYPE", {"BKVTSERIES"}), (Strings{"1SS\\", "Rc \\", "1tA\\", "JV\\CB \\"}));
}

TEST_F(LedgerTables, LinksShowTheirSidesAndReferences) {
    auto s = open("LINK");
    add(*s, {{"LINKGLSR", Value("Rp ")},
             {"LINKGLVN", Value("000007")},
             {"LINKEDGLSR", Value("")},
             {"LINKEDGLVN", Value("K00417")},
             {"LINKAMOUNT", Value(-40.0)}});
    // With a blank linked series the link shows "A/c:" and the first five characters of the number
    // field, so K00417 gives K0041. Once a series is set, the same field reads as a full voucher
    // number.
    EXPECT_EQ(rt::string_or_empty(rt::access(*s, "LINKEDREFNO"_sym)), "A/c:K0041");
    EXPECT_EQ(rt::string_or_empty(rt::access(*s, "LINKNO"_sym)), "Rp -000007");
    EXPECT_DOUBLE_EQ(rt::access(*s, "LINKDRAMOUNT"_sym).number_value(), 40);
    EXPECT_DOUBLE_EQ(rt::access(*s, "LINKCRAMOUNT"_sym).number_value(), 0);
    edit(*s, {{"LINKEDGLSR", Value("SA")}, {"LINKAMOUNT", Value(0.0)}});
    EXPECT_EQ(rt::string_or_empty(rt::access(*s, "LINKEDREFNO"_sym)), "SA -K00417");
    // Zero is on neither side here, and both columns give 0.
    EXPECT_DOUBLE_EQ(rt::access(*s, "LINKDRAMOUNT"_sym).number_value(), 0);
    EXPECT_DOUBLE_EQ(rt::access(*s, "LINKCRAMOUNT"_sym).number_value(), 0);
}

// Both ends of a link are converted by the same lists and agent flag, each by its own series, so
// JV may stay while the other end becomes 1CC.
TEST_F(LedgerTables, LinkUpgradeOfTheFirstEdition) {
    series_lists("1C\\", "1t\\");
    set_agent_flag(true);
    old_file(
        "LINK.DBF", layout("LINK", {{"LINKGLSR", 'C', 2, 0}, {"LINKEDGLSR", 'C', 2, 0}}),
        {{{"LINKGLSR", Value("JV")}, {"LINKEDGLSR", Value("1C")}, {"LINKREMARK", Value("Sales Invoice No. 12345")}},
         {{"LINKGLSR", Value("1S")}, {"LINKEDGLSR", Value("1O")}, {"LINKREMARK", Value("Sales Invoice No. 1")}},
         {{"LINKGLSR", Value("1t")}, {"LINKEDGLSR", Value("1t")}}});
    ASSERT_TRUE(open("LINK")->used());
    // The remark follows the linked series: for 1CC a C goes in after the first digit, 12345 to
    // 1C2345. The link to 1O keeps its remark.
    EXPECT_EQ(rows("LINK", {"LINKGLSR", "LINKEDGLSR", "LINKREMARK"}),
              (Strings{"JV 1CC Sales Invoice No. 1C2345", "1SA 1O Sales Invoice No. 1", "1tA 1tA"}));
}

TEST_F(LedgerTables, LinkUpgradeOfTheSecondEdition) {
    series_lists("rS\\rR\\", "");
    second_edition();
    old_file("LINK.DBF", layout("LINK", {{"LINKGLSR", 'C', 2, 0}}),
             {{{"LINKGLSR", Value("rS")},
               {"LINKGLVN", Value("A00123")},
               {"LINKEDGLSR", Value("rR")},
               {"LINKEDGLVN", Value("B00007")}},
              {{"LINKGLSR", Value("rS")},
               {"LINKGLVN", Value("012345")},
               {"LINKEDGLSR", Value("JV")},
               {"LINKEDGLVN", Value("000001")}}});
    ASSERT_TRUE(open("LINK")->used());
    EXPECT_EQ(rows("LINK", {"LINKGLSR", "LINKGLVN", "LINKEDGLSR", "LINKEDGLVN"}),
              (Strings{"rSA 000123 rRB 000007", "rSA 012345 JV 000001"}));
}

// An entry of the packed field is series, number (6), item (2) and amount, closed by a backslash.
// Widening the series moves everything behind it by one character, so the whole text is rebuilt
// entry by entry.
TEST_F(LedgerTables, PackedLinkUpgradeRewritesSeriesAndTexts) {
    series_lists("SP\\SI\\SB\\", "Sr\\");
    // The literals are split after the item bytes because a hex escape takes every hex digit that
    // follows; joined, \x80 would swallow the digits of the amount.
    old_file("GLLINK.DBF", layout("GLLINK", {{"GLVHSR", 'C', 2, 0}}),
             {{{"GLVHSR", Value("SP")},
               {"GLLINKDATA", Value("SP000001\x80\x80"
                                    "100.00\\SB000002\x80\x81"
                                    "5.00\\")}},
              {{"GLVHSR", Value("Sr")},
               {"GLLINKDATA", Value("Sr000003\x80\x80"
                                    "1.00\\")}},
              {{"GLVHSR", Value("JV")},
               {"GLLINKDATA", Value("SI000004\x80\x80"
                                    "2.00\\")}}});
    ASSERT_TRUE(open("GLLINK")->used());
    // An entry is widened by its own series, not by that of its row: the SP row holds an SB entry
    // that becomes SBB, and the JV row stays JV while its SI entry becomes SII.
    EXPECT_EQ(rows("GLLINK", {"GLVHSR", "GLLINKDATA"}), (Strings{"SPP SPP000001\x80\x80"
                                                                 "100.00\\SBB000002\x80\x81"
                                                                 "5.00\\",
                                                                 "SrA SrA000003\x80\x80"
                                                                 "1.00\\",
                                                                 "JV SII000004\x80\x80"
                                                                 "2.00\\"}));
}
