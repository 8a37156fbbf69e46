/*
 * Runs the book tables against files in the fixture's directory and compares what they give back.
 * Tests of the current layout add or edit records and read their derived texts and amounts.
 * Upgrade tests write a file in an older layout, open it once and require used(), then open it
 * again and compare columns. column() joins one field of the records with "|", so a single string
 * pins the values, their order and the number of records. Stored blanks count in the expected
 * texts, as in "Rp ".
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/runtime/date.h"
#include "tables/accountsfixture.h"
#include "tables/testkit.h"
#include "util/words.h"

using namespace tablestest;

namespace {

class BookTables : public AccountsFixture {
protected:
    // Marks a record of a table file written by old_file deleted.
    void delete_old_record(const std::string& name, uint32_t recno) {
        auto t = dbf::Table::open(dir.file(name), false, false);
        std::string buf(t->record_length(), ' ');
        // The record is read whole before its first byte changes, so the fields go back as they
        // were. That byte is the deletion flag which starts a DBF record and belongs to no field.
        t->read_record(recno, buf.data());
        buf[0] = dbf::Table::kDeleted;
        t->write_record(recno, buf.data());
        t->commit();
        t->close();
    }
};

}  // namespace

TEST_F(BookTables, BankLedgerLinesShowNumbersAndSides) {
    auto s = open("BLEDGER");
    add(*s, {{"GLVTSERIES", Value("BK1")},
             {"GLVHNO", Value("000123")},
             {"GLREFVNO", Value("123")},
             {"GLAMOUNT", Value(-1500.0)}});
    EXPECT_EQ(rt::string_or_empty(rt::access(*s, "VOUCHERNUMBER"_sym)), "BK1000123");
    // The sign turns into a side: -1500 shows as 1500.00 Dr. The number fills twelve places, hence
    // five blanks before 1500.00 here and eight before 0.00 further down.
    EXPECT_EQ(rt::string_or_empty(rt::access(*s, "GLDRCRAMOUNT"_sym)), std::string(5, ' ') + "1500.00 Dr");
    EXPECT_EQ(rt::string_or_empty(rt::send(*s, "GLPREFIX"_sym)), "To");
    // The 0 passed in takes the place of the line's own debit amount, and zero takes the credit
    // word.
    EXPECT_EQ(rt::string_or_empty(rt::send(*s, "GLPREFIX"_sym, {Value(0)})), "By");
    // The record has to be locked before the assign. The narration has no column of its own: it
    // lands in GLPART and is read back from there.
    ASSERT_TRUE(s->RECLOCK(Value()));
    rt::assign(*s, "GLNARRATION"_sym, Value("Deposited"));
    s->COMMITANDUNLOCK();
    EXPECT_EQ(rt::rtrim(text(*s, "GLPART")), "Deposited");
    EXPECT_EQ(rt::rtrim(rt::string_or_empty(rt::access(*s, "GLNARRATION"_sym))), "Deposited");
    edit(*s, {{"GLAMOUNT", Value(0.0)}});
    EXPECT_EQ(rt::string_or_empty(rt::access(*s, "GLDRCRAMOUNT"_sym)), std::string(8, ' ') + "0.00 Cr");

    // The printed text is ten characters wide: three for the series, the separator and up to six
    // of the reference. BK1-1234567 would need eleven, so the reference is expected alone, and a
    // longer one is cut to ten. In CC000123 the first C is dropped and C000123 is cut to six,
    // giving C00012.
    struct Case {
        const char* series;
        const char* ref;
        const char* part;
        const char* printed;
    } cases[] = {
        {"BK1", "123", "", "BK1-123   "},
        {"JV", "123", "", "JV -123   "},  // the stored blank of a two-letter series stays
        {"", "123", "", "    123   "},    // blank series: a blank for the separator
        {"BK1", "", "", "BK1       "},
        {"BK1", "1234567", "", "1234567   "},
        {"BK1", "ABCDEFGHIJKL", "", "ABCDEFGHIJ"},
        // Sale invoices of series letter C print the number inside the reference.
        {"1C", "CC000123", "Cash Sales", "1C -C00012"},
        {"1C", "CC000123", "Bank deposit", "CC000123  "},
        {"1C", "12345", "Sales Invoice No. C12345", "1C -12345 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.series) + "/" + c.ref);
        // The cases reuse one record, so each sets all three fields; a value left from the case
        // before would change the result.
        edit(*s, {{"GLVTSERIES", Value(c.series)}, {"GLREFVNO", Value(c.ref)}, {"GLPART", Value(c.part)}});
        EXPECT_EQ(rt::string_or_empty(rt::access(*s, "VOUCHERNUMBERTOPRINT"_sym)), c.printed);
    }
    // With the own number printed, a sale invoice's number is the date's digits.
    rt::assign(GOGLOBALCONST, "PRINTVNO"_sym, Value(true));
    // The setting above lives in the global object and not in the record, so it holds for both
    // checks below. 140105 is 5 January 2014 as year, month and day, and the narration spells out
    // the same date.
    edit(*s, {{"GLVTSERIES", Value("1C")},
              {"GLVHNO", Value("140105")},
              {"GLDATE", date(2014, 1, 5)},
              {"GLREFVNO", Value("")},
              {"GLPART", Value("Sales Invoice Dated " + DTWORDS(date(2014, 1, 5)))}});
    EXPECT_EQ(rt::string_or_empty(rt::access(*s, "VOUCHERNUMBERTOPRINT"_sym)), "1C -140105");
    // Date and narration stay as they were, so this shows that the printed number follows GLVHNO.
    edit(*s, {{"GLVHNO", Value("000777")}});
    EXPECT_EQ(rt::string_or_empty(rt::access(*s, "VOUCHERNUMBERTOPRINT"_sym)), "1C -000777");
}

TEST_F(BookTables, DayBookUpgradeGivesTheAccountNameItsWidth) {
    old_file("BKTYPE.DBF", layout("BKTYPE", {}, {"BKPRNACLEN"}),
             {{{"BKISNO", Value("01")}}, {{"BKISNO", Value("02")}}});
    // The first open has to succeed on the old layout; the second reads what it left on disk.
    ASSERT_TRUE(open("BKTYPE")->used());
    auto s = open("BKTYPE", Value(true));
    EXPECT_EQ(column(*s, "BKPRNACLEN"), "40|40");
    s->CLOSE();
    // A file that had the width keeps it, zero included.
    std::filesystem::remove(dir.file("BKTYPE.DBF"));
    // The index goes with the table, since its entries would point at records of the file just
    // removed.
    std::filesystem::remove(dir.file("BKTYPE.CDX"));
    // This file has the width but lacks BKPRNCODE, so it is still an old layout. The stored 0 must
    // not be taken for a missing width and turned into 40.
    old_file(
        "BKTYPE.DBF", layout("BKTYPE", {}, {"BKPRNCODE"}),
        {{{"BKISNO", Value("01")}, {"BKPRNACLEN", Value(0)}}, {{"BKISNO", Value("02")}, {"BKPRNACLEN", Value(25)}}});
    ASSERT_TRUE(open("BKTYPE")->used());
    EXPECT_EQ(column(*open("BKTYPE", Value(true)), "BKPRNACLEN"), "0|25");
}

TEST_F(BookTables, ChequesIssuedKeepTheirTagsInTheFileNamedAfterTheTable) {
    auto s = open("CHQISSUE");
    ASSERT_TRUE(s->used());
    // The index list goes on naming CHEQUE.CDX while the file on disk takes the table's name; both
    // facts are pinned.
    EXPECT_EQ(rt::string_or_empty(s->indexlist().get(1).array_value().get(1)), "CHEQUE.CDX");
    EXPECT_TRUE(dir.exists("CHQISSUE.CDX"));
    EXPECT_FALSE(dir.exists("CHEQUE.CDX"));
}

TEST_F(BookTables, PostDatedChequesShowCreditsAndBillNumbers) {
    auto h = open("PDCHDR");
    add(*h, {{"PDCSR", Value("Rp ")},
             {"PDCSEQNO", Value(7)},
             {"PDCAMTRECD", Value(1000.0)},
             {"PDCREBATE", Value(20.0)},
             {"PDCINTR", Value(5.0)}});
    // The rebate adds to the credit and the interest lowers it: 1000 + 20 - 5 = 1015.
    EXPECT_DOUBLE_EQ(rt::access(*h, "AMTCREDIT"_sym).number_value(), 1015.0);
    auto d = open("PDCDTL");
    add(*d, {{"PD2BILLSR", Value("1SS")}, {"PD2BILLNO", Value(42)}});
    // The bill number is padded with zeros to six digits, so 42 becomes 000042.
    EXPECT_EQ(rt::string_or_empty(rt::access(*d, "BILLNO"_sym)), "1SS-000042");
    // The view reads the cheque table itself.
    h->CLOSE();
    auto view = open("PDCHDRDETAIL");
    ASSERT_TRUE(view->used());
    EXPECT_FALSE(dir.exists("PDCHDRDETAIL.DBF"));
    EXPECT_EQ(column(*view, "PDCSEQNO"), "7");
    EXPECT_TRUE(rt::is_assign(*view, "ACCOUNT"_sym));
}

TEST_F(BookTables, ChequeUpgradeGivesOldEntriesTheReceivedSeries) {
    old_file("PDCHDR.DBF", layout("PDCHDR", {}, {"PDCSR"}), {{{"PDCSEQNO", Value(1)}}, {{"PDCSEQNO", Value(2)}}});
    ASSERT_TRUE(open("PDCHDR")->used());
    EXPECT_EQ(column(*open("PDCHDR", Value(true)), "PDCSR"), "Rp |Rp ");
}

TEST_F(BookTables, ChequeLineUpgradeFromTheOldestLayout) {
    // Series of the first list are expected to double their letter, 1C to 1CC and 1S to 1SS; 1t of
    // the second list gains an A. JV is in neither and is just padded to three.
    series_lists("1C\\1S\\", "1t\\");
    // Cheque entries 7 (pending) and 8 (presented), their links, the bills' ledger lines.
    auto h = open("PDCHDR");
    add(*h, {{"PDCSR", Value("Rp ")}, {"PDCSEQNO", Value(7)}, {"PDCPRESENT", Value(false)}});
    add(*h, {{"PDCSR", Value("Rp ")}, {"PDCSEQNO", Value(8)}, {"PDCPRESENT", Value(true)}});
    h->CLOSE();
    auto links = open("LINK");
    // Each text splits at its bar: "Rp |000007" gives series "Rp " and number 000007. JV 000007
    // shares the number of the pending cheque, so a match by number alone would show up.
    for (const char* adjusting : {"Rp |000007", "Rp |000007", "Rp |000008", "JV |000007"})
        add(*links, {{"LINKGLSR", Value(std::string(adjusting).substr(0, 3))},
                     {"LINKGLVN", Value(std::string(adjusting).substr(4))}});
    links->CLOSE();
    auto ledger = open("GRLEDGER");
    // These lines supply the bills' amounts and dates: -500 is expected back as 500.00, without
    // its sign. Bills 000012 and 000013 have no line here and end with 0.00 and a blank date.
    add(*ledger, {{"GLVTSERIES", Value("1C ")},
                  {"GLVHNO", Value("000010")},
                  {"GLISNO", Value("\x80\x80")},
                  {"GLAMOUNT", Value(-500.0)},
                  {"GLDATE", date(2014, 1, 5)}});
    add(*ledger, {{"GLVTSERIES", Value("1S ")},
                  {"GLVHNO", Value("000011")},
                  {"GLISNO", Value("\x80\x80")},
                  {"GLAMOUNT", Value(300.0)},
                  {"GLDATE", date(2014, 2, 6)}});
    ledger->CLOSE();

    std::vector<dbf::FieldDef> fields =
        layout("PDCDTL", {{"PD2BILLSR", 'C', 2, 0}}, {"PD2SR", "PD2REBATE", "PD2INTR", "PD2BILLDT", "PD2ISNO"});
    // The oldest layout holds rebate and interest under these two names; the upgrade has to carry
    // them into PD2REBATE and PD2INTR.
    fields.push_back({"PD2IREBATE", 'N', 8, 2});
    fields.push_back({"PD2NTR", 'N', 8, 2});
    auto bill = [](int seq, const char* sr, const char* no, double rebate, double interest) {
        return Row{{"PD2SEQNO", Value(seq)},         {"PD2BILLSR", Value(sr)},      {"PD2GLVHNO", Value(no)},
                   {"PD2GLISNO", Value("\x80\x80")}, {"PD2IREBATE", Value(rebate)}, {"PD2NTR", Value(interest)}};
    };
    old_file("PDCDTL.DBF", fields,
             {bill(7, "1C", "000010", 1.5, 0.5), bill(7, "1C", "000099", 99, 99), bill(8, "1S", "000011", 2, 1),
              bill(7, "1t", "000012", 3, 0), bill(7, "JV", "000013", 4, 0)});
    // Record 2 is bill 000099. Its 99 values must not reach the new file, so four lines are
    // expected from five.
    delete_old_record("PDCDTL.DBF", 2);

    ASSERT_TRUE(open("PDCDTL")->used());
    auto d = open("PDCDTL", Value(true));
    EXPECT_EQ(column(*d, "PD2SR"), "Rp |Rp |Rp |Rp ");
    // Lines are numbered within each cheque, from \x80\x80 upwards. Cheque 7 owns the first, third
    // and fourth lines and gets 80, 81 and 82 as second byte; cheque 8 starts afresh on the
    // second.
    EXPECT_EQ(column(*d, "PD2ISNO"), "\x80\x80|\x80\x80|\x80\x81|\x80\x82");
    EXPECT_EQ(column(*d, "PD2BILLSR"), "1CC|1SS|1tA|JV ");
    EXPECT_EQ(column(*d, "PD2REBATE"), "1.50|2.00|3.00|4.00");
    EXPECT_EQ(column(*d, "PD2INTR"), "0.50|1.00|0.00|0.00");
    EXPECT_EQ(column(*d, "PD2BILLAMT"), "500.00|300.00|0.00|0.00");
    EXPECT_EQ(column(*d, "PD2BILLDT"), "20140105|20140206||");
    // The pending cheque lost its links; the presented one and other vouchers keep theirs.
    EXPECT_EQ(column(*open("LINK", Value(true)), "LINKGLSR"), "Rp |JV ");
}

TEST_F(BookTables, ChequeLineUpgradeOfTheSecondEditionMovesTheLetterIntoTheBillSeries) {
    series_lists("rS\\", "");
    second_edition();
    old_file("PDCDTL.DBF", layout("PDCDTL", {{"PD2BILLSR", 'C', 2, 0}}),
             {{{"PD2BILLSR", Value("rS")}, {"PD2GLVHNO", Value("A00123")}, {"PD2ISNO", Value("\x80\x80")}},
              {{"PD2BILLSR", Value("rS")}, {"PD2GLVHNO", Value("012345")}, {"PD2ISNO", Value("\x80\x80")}},
              {{"PD2BILLSR", Value("JV")}, {"PD2GLVHNO", Value("B00001")}, {"PD2ISNO", Value("\x80\x80")}}});
    ASSERT_TRUE(open("PDCDTL")->used());
    auto d = open("PDCDTL", Value(true));
    // The first character of the number becomes the third of the series, and a 0 fills its place:
    // A00123 gives rSA and 000123. A digit moves too, so 012345 gives rS0 and looks unchanged. JV
    // is not listed and keeps B00001 whole.
    EXPECT_EQ(column(*d, "PD2BILLSR"), "rSA|rS0|JV ");
    EXPECT_EQ(column(*d, "PD2GLVHNO"), "000123|012345|B00001");
}
