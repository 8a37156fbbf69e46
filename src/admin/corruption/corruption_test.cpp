// The corruption scans over tables with the damage they look for (blank
// keys, characters outside the printable range, blank dates, codes without a
// master) and over clean ones, by C++ and by name; and the data check of a
// company: its report, its question, the tables it skips, and index files
// left as they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "admin/corruption/datacheck.h"
#include "admin/corruption/fieldcheck.h"
#include "admin/corruption/register.h"
#include "admin/corruption/removal.h"
#include "admin/corruption/scans.h"
#include "admin/corruption/testkit.h"
#include "core/maintlock.h"
#include "core/tooltrials.h"
#include "platform/runtime/byref.h"
#include "platform/runtime/functions.h"
#include "tables/testkit.h"
#include "ui/register.h"

namespace {

using namespace tablestest;
using namespace corruption;

// Base of all the tests here. It adds the corruption functions to the tables fixture and holds the
// helpers that open tables and read findings.
class Corruption : public TablesFixture {
protected:
    const char* edition() const override { return "QX"; }
    void SetUp() override {
        // The base comes first, because the registration builds on what it sets up; after it the
        // scans can also be called by name.
        TablesFixture::SetUp();
        register_corruption();
    }
    // Opens the file by its path as a plain DBFSERVER, not through the class of its table. It is
    // left on the first row because the scans start from wherever the table stands.
    rt::Ref<DBFSERVER> plain(const std::string& file) {
        auto t = rt::ref_cast<DBFSERVER>(rt::create("DBFSERVER"_sym, {Value(dir.win() + file)}));
        EXPECT_TRUE(t && t->used()) << file;
        t->go_top();
        return t;
    }
    // A row of the findings array as "TABLE|code|name|remark|recno".
    static std::string row(const rt::Array& rows, size_t i) {
        // Rows and columns count from 1. The first column is a logical, written as T or F in front
        // of the table's name, so a whole row reads like "T|STOCK|P17|P1    |StDate Not Proper|6".
        const rt::Array r = rows.get(i).array_value();
        return std::string(r.get(1).logical_value() ? "T" : "F") + "|" + rt::string_or_empty(r.get(2)) + "|" +
               rt::string_or_empty(r.get(3)) + "|" + rt::string_or_empty(r.get(4)) + "|" +
               rt::string_or_empty(r.get(5)) + "|" + std::to_string(r.get(6).as_int());
    }
    // Binary mode keeps the bytes and the CR LF pairs as they are on disk. A missing file reads as
    // an empty string, which the prefix test relies on.
    std::string read(const std::string& file) {
        std::ifstream in(dir.file(file), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Holds just the columns that the stock tests fill in. An empty list gives a table without
    // rows.
    void stock_table(std::initializer_list<Row> rows) {
        old_table("STOCK.DBF",
                  {"STSR C 1 0", "STSEQNO N 6 0", "STDATE D 8 0", "STPDCODE C 6 0", "STBHNO C 10 0", "STQTYIN N 8 0"},
                  rows);
    }
};

TEST_F(Corruption, TheCharacterTestCountsEveryCodeOutsideTheBlankToTheTilde) {
    // The blank and the tilde are themselves allowed, as "A~ z" shows, and an empty text has
    // nothing to report. A tab, 0x7F and single bytes from the upper half each make a text bad.
    const std::pair<std::string, bool> cases[] = {
        {"", false},
        {"A~ z", false},
        {"AB\tC", true},
        {std::string("A\x7f"), true},
        {"\xa0", true},
        {std::string("\xc8"), true},
        {"PARACETAMOL 500", false},
    };
    for (const auto& [text, bad] : cases) EXPECT_EQ(CHECKSTRCURR(text), bad) << text;
}

TEST_F(Corruption, TheCodeListFindsEveryCodeItHoldsAndNoOther) {
    // Codes of every length up to twenty (the blank one too), differing in
    // one character anywhere, across many growths of the list.
    std::vector<std::string> held;
    Codes codes{""};
    held.push_back("");
    // The numbers are all different, since 7919 and 100003 share no factor and i stays below
    // 100003. Up to 13 filler characters go in front: i = 5 gives 39595 with five times Z, thus
    // "ZZZZZ39595", and i = 3 gives three blanks and 23757.
    for (int i = 0; i < 6000; ++i) {
        std::string c = std::to_string(i * 7919 % 100003);
        c = std::string(static_cast<size_t>(i % 14), "PZ\xe9 "[i % 4]) + c;
        codes.insert(c);
        codes.insert(c);  // once only
        held.push_back(c);
    }
    // The sorted list without repeats is the reference for binary_search. Equal sizes then show
    // that inserting each code twice added it once.
    std::sort(held.begin(), held.end());
    held.erase(std::unique(held.begin(), held.end()), held.end());
    EXPECT_EQ(codes.size(), held.size());
    for (const std::string& c : held) {
        ASSERT_TRUE(codes.contains(c)) << c;
        for (size_t at = 0; at < c.size(); ++at) {
            std::string other = c;
            // Flipping one bit keeps the length and changes a single character, for example 3
            // (0x33) into s (0x73). The changed code might happen to be held as well, so the
            // reference list is asked before a miss is expected.
            other[at] = static_cast<char>(other[at] ^ 0x40);
            if (!std::binary_search(held.begin(), held.end(), other)) {
                EXPECT_FALSE(codes.contains(other)) << other;
            }
        }
        // A blank at the end makes another code: the lookup must not trim.
        if (!std::binary_search(held.begin(), held.end(), c + " ")) {
            EXPECT_FALSE(codes.contains(c + " ")) << c;
        }
    }
    // A list given nothing does not hold the blank code either; the one above holds it because it
    // was put in.
    EXPECT_FALSE(Codes{}.contains(""));
}

TEST_F(Corruption, ACustomerIsReportedOnceByItsFirstDamageAndTheSupplierLineStartsWithItsName) {
    check("CUSTOMER");
    check("SUPPLIER");
    // The first customer is clean, the second is damaged in both code and name, and the third has
    // no name. Two findings are expected, so the second customer must count once, for its code,
    // although its name is bad too.
    append_rows("CUSTOMER.DBF", {{{"CUCODE", Value("C001")},
                                  {"CUNAME", Value("MEHTA MEDICALS")},
                                  {"CUADDRESS1", Value("MG ROAD")},
                                  {"CUADDRESS2", Value("NEAR BUS STAND")},
                                  {"CUSTATION", Value("PUNE")}},
                                 {{"CUCODE", Value("C\t02")},
                                  {"CUNAME", Value(std::string("SHAH \xc8 SONS"))},
                                  {"CUADDRESS1", Value("STATION ROAD")},
                                  {"CUADDRESS2", Value("WARD 4")},
                                  {"CUSTATION", Value("NASIK")}},
                                 {{"CUCODE", Value("C003")},
                                  {"CUNAME", Value("")},
                                  {"CUADDRESS1", Value("X")},
                                  {"CUADDRESS2", Value("Y")},
                                  {"CUSTATION", Value("Z")}}});
    // This supplier is also damaged in code and name. The message speaks of the code, while the
    // line begins with the name.
    append_rows("SUPPLIER.DBF", {{{"SUCODE", Value("S\t01")},
                                  {"SUNAME", Value(std::string("ALPHA \xc8 PHARMA"))},
                                  {"SUADDRESS1", Value("A")},
                                  {"SUADDRESS2", Value("B")},
                                  {"SUSTATION", Value("C")}}});
    auto cu = open("CUSTOMER", Value(true), Value(0));
    cu->go_top();
    std::string text;
    rt::Array rows;
    EXPECT_TRUE(CHECKCORRUPTIONINCUSTOMER(*cu, text, rows));
    // A scan leaves its table at the end, so reading it again needs go_top first.
    EXPECT_TRUE(cu->eof());
    cu->CLOSE();
    ASSERT_EQ(rows.size(), 2u);
    // The code as stored, blanks to the field's width, then the message.
    const std::string first = text.substr(2, text.find("\r\n", 2) - 2);
    const std::string message = " Customer Code may be not properly";
    ASSERT_GT(first.size(), message.size());
    // The line is taken apart from its end: the known message is cut off, and what remains is the
    // code with its padding, whatever the field's width.
    EXPECT_EQ(rt::rtrim(first.substr(0, first.size() - message.size())), "C\t02");
    EXPECT_EQ(first.substr(first.size() - message.size()), message);
    EXPECT_NE(text.find(" Length of Customer Name or Customer Code May be zero"), std::string::npos);
    // The 24 characters are the line break's two and the 22 of the closing heading, so nothing may
    // follow the heading.
    EXPECT_EQ(text.substr(text.size() - 24), "\r\nCorruption in Customer");
    EXPECT_EQ(row(rows, 1).substr(0, 11), "T|CUSTOMER|");
    // The number after the remark is the record's number in the table, not the finding's place in
    // the array.
    EXPECT_NE(row(rows, 1).find("|Customer Code may be not properly|2"), std::string::npos);
    EXPECT_NE(row(rows, 2).find("|Length of Customer Name or Customer Code May be zero|3"), std::string::npos);

    auto su = open("SUPPLIER", Value(true), Value(0));
    su->go_top();
    text.clear();
    rt::Array srows;
    EXPECT_TRUE(CHECKCORRUPTIONINSUPPLIER(*su, text, srows));
    su->CLOSE();
    // Two characters of line break and the 14 of the name make 16.
    EXPECT_EQ(text.substr(0, 16), "\r\nALPHA \xc8 PHARMA");
    EXPECT_NE(text.find(" Supplier Code may be not properly\r\nCorruption in Supplier"), std::string::npos);
}

// Of seven rows the first and the last pass, which leaves five findings. Each line begins with the
// series and the number joined: series 7 with number 14 reads 714, and a blank series with 16
// reads " 16".
TEST_F(Corruption, StockLinesAreJudgedByTheirFirstFailingTest) {
    const Value day = date(2026, 4, 2);
    // The first two rows differ only in their number and in the quantity: a blank batch is damage
    // only when something came in. A digit, a brace and a blank then each fail as a series, and
    // the sixth row fails by its missing date.
    stock_table({
        {{"STSR", Value("S")},
         {"STSEQNO", Value(12)},
         {"STDATE", day},
         {"STPDCODE", Value("P1")},
         {"STBHNO", Value("")},
         {"STQTYIN", Value(0)}},  // blank batch, nothing in: not reported
        {{"STSR", Value("S")},
         {"STSEQNO", Value(13)},
         {"STDATE", day},
         {"STPDCODE", Value("P1")},
         {"STBHNO", Value("")},
         {"STQTYIN", Value(5)}},
        {{"STSR", Value("7")},
         {"STSEQNO", Value(14)},
         {"STDATE", day},
         {"STPDCODE", Value("P1")},
         {"STBHNO", Value("B1")},
         {"STQTYIN", Value(1)}},
        {{"STSR", Value("{")},
         {"STSEQNO", Value(15)},
         {"STDATE", day},
         {"STPDCODE", Value("P1")},
         {"STBHNO", Value("B1")},
         {"STQTYIN", Value(1)}},
        {{"STSR", Value("")},
         {"STSEQNO", Value(16)},
         {"STDATE", day},
         {"STPDCODE", Value("P1")},
         {"STBHNO", Value("B1")},
         {"STQTYIN", Value(0)}},
        {{"STSR", Value("P")},
         {"STSEQNO", Value(17)},
         {"STPDCODE", Value("P1")},
         {"STBHNO", Value("B1")},
         {"STQTYIN", Value(0)}},  // no date
        {{"STSR", Value("P")},
         {"STSEQNO", Value(18)},
         {"STDATE", day},
         {"STPDCODE", Value("P1")},
         {"STBHNO", Value("B1")},
         {"STQTYIN", Value(3)}},
    });
    auto t = plain("STOCK.DBF");
    std::string text;
    rt::Array rows;
    EXPECT_TRUE(CHECKCORRUPTIONINSTOCK(*t, text, rows));
    t->CLOSE();
    EXPECT_EQ(text,
              "\r\nS13 Length of stsr or StSeqno or stdate or stpdcode or stbhno or STQtyin May be zero"
              "\r\n714 Stsr not proper\r\n{15 Stsr not proper\r\n 16 Stsr not proper\r\nP17 StDate Not Proper"
              "\r\nCorruption in Stock");
    ASSERT_EQ(rows.size(), 5u);
    // The product code keeps its stored width of six, so P1 is followed by four blanks. The record
    // number is 2 because the first row gave no finding.
    EXPECT_EQ(row(rows, 1),
              "T|STOCK|S13|P1    |Length of stsr or StSeqno or stdate or stpdcode or stbhno or STQtyin "
              "May be zero|2");
    // The fifth finding is the sixth record, again because record 1 was passed over.
    EXPECT_EQ(row(rows, 5), "T|STOCK|P17|P1    |StDate Not Proper|6");
}

TEST_F(Corruption, CleanTablesAndTablesAtTheirEndAnswerOnlyTheCleanHeading) {
    const Value day = date(2026, 4, 2);
    stock_table({{{"STSR", Value("S")},
                  {"STSEQNO", Value(1)},
                  {"STDATE", day},
                  {"STPDCODE", Value("P1")},
                  {"STBHNO", Value("B1")},
                  {"STQTYIN", Value(2)}}});
    auto t = plain("STOCK.DBF");
    std::string text;
    rt::Array rows;
    EXPECT_FALSE(CHECKCORRUPTIONINSTOCK(*t, text, rows));
    EXPECT_EQ(text, "\r\nNo Corruption in Stock");
    // The scans append to the text they are given, so it is emptied between two calls.
    text.clear();
    EXPECT_FALSE(CHECKCORRUPTIONINSTOCK(*t, text, rows));  // already at its end
    EXPECT_EQ(text, "\r\nNo Corruption in Stock");
    // Both calls shared this array, so neither of them added a row.
    EXPECT_EQ(rows.size(), 0u);
    t->CLOSE();
}

TEST_F(Corruption, TheInvoiceLayoutUnderTheCashMemoKindWritesLinesButNoRows) {
    // Invoice 41 has a blank SICASHCR, and 42 has the byte 0x01 inside its stockist code. The
    // literal is split after \x01 because a hex escape takes in all the hex digits that follow,
    // and the 01 behind it would become part of the same character.
    old_table(
        "SIHDR.DBF", {"SINO N 6 0", "SICASHCR C 1 0", "SIDATE D 8 0", "SISTOCKIST C 6 0"},
        {{{"SINO", Value(41)}, {"SICASHCR", Value("")}, {"SIDATE", date(2026, 4, 2)}, {"SISTOCKIST", Value("C001")}},
         {{"SINO", Value(42)},
          {"SICASHCR", Value("C")},
          {"SIDATE", date(2026, 4, 2)},
          {"SISTOCKIST", Value("C\x01"
                               "01")}}});
    std::string text;
    rt::Array rows;
    auto t = plain("SIHDR.DBF");
    // With 1 as the last argument both damaged invoices reach the text, but the array stays empty.
    EXPECT_TRUE(CHECKCORRUPTIONINSALES(*t, text, false, rows, 1));
    EXPECT_EQ(text,
              "\r\n41 Length of SINO or SISTOCKIST or SIdate or SICASHCR  May be zero\r\nC\x01"
              "01 SISTOCKIST may "
              "not Proper\r\nCorruption in Sales Invoice");
    EXPECT_EQ(rows.size(), 0u);
    // The first scan ended at the end of the table; without this move the second would read no row
    // and find nothing.
    t->go_top();
    text.clear();
    // The same file scanned with 3 fills the array. Its rows then carry the table name TOHDR and
    // an O before the number, although the file read is still SIHDR.
    EXPECT_TRUE(CHECKCORRUPTIONINSALES(*t, text, false, rows, 3));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(row(rows, 2),
              "T|TOHDR|O42|C\x01"
              "01|SISTOCKIST may not Proper|2");
    t->CLOSE();
}

TEST_F(Corruption, TheSecondEditionsDocumentsAreCheckedAgainstTheirMasters) {
    const Value day = date(2026, 5, 9);
    // Five rows for four findings. The first two both have a blank TXCD: the one with +1 in
    // STISEQSR passes, the one with 1 is reported. The others fail by a digit as series, a control
    // character in STSEQSR and a product code that is not in the list.
    old_table("C_STOCK.DBF",
              {"STSR C 1 0", "STSEQSR C 2 0", "STSEQNO N 6 0", "STDATE D 8 0", "PDCD C 6 0", "BHNO C 10 0",
               "TXCD C 3 0", "STISEQSR C 2 0"},
              {{{"STSR", Value("S")},
                {"STSEQSR", Value("A")},
                {"STSEQNO", Value(7)},
                {"STDATE", day},
                {"PDCD", Value("P1")},
                {"BHNO", Value("B1")},
                {"TXCD", Value("")},
                {"STISEQSR", Value("+1")}},
               {{"STSR", Value("S")},
                {"STSEQSR", Value("A")},
                {"STSEQNO", Value(8)},
                {"STDATE", day},
                {"PDCD", Value("P1")},
                {"BHNO", Value("B1")},
                {"TXCD", Value("")},
                {"STISEQSR", Value("1")}},
               {{"STSR", Value("0")},
                {"STSEQSR", Value("A")},
                {"STSEQNO", Value(9)},
                {"STDATE", day},
                {"PDCD", Value("P1")},
                {"BHNO", Value("B1")},
                {"TXCD", Value("V5")}},
               {{"STSR", Value("S")},
                {"STSEQSR", Value("A\x05")},
                {"STSEQNO", Value(10)},
                {"STDATE", day},
                {"PDCD", Value("P1")},
                {"BHNO", Value("B1")},
                {"TXCD", Value("V5")}},
               {{"STSR", Value("S")},
                {"STSEQSR", Value("A")},
                {"STSEQNO", Value(11)},
                {"STDATE", day},
                {"PDCD", Value("P9")},
                {"BHNO", Value("B1")},
                {"TXCD", Value("V5")}}});
    auto t = plain("C_STOCK.DBF");
    std::string text;
    rt::Array rows;
    // The list of codes given here takes the place of the product master, so the test needs no
    // product table: P1 is known and P9 is not.
    EXPECT_TRUE(CHECKCORRUPTIONINCSTOCK(*t, Codes{"P1"}, text, rows));
    t->CLOSE();
    EXPECT_EQ(text,
              "\r\nS8 Length of stsr or StSeqno or stdate or stpdcode or stbhno  May be zero\r\n0 Stsr not proper"
              "\r\nSA\x05 StSeqsr not proper\r\nP9     Product Code not found in Master\r\nCorruption in Stock");
    ASSERT_EQ(rows.size(), 4u);
    // The document is named by STSR, STSEQSR and the number joined: S, A and 11.
    EXPECT_EQ(row(rows, 4), "T|C_STOCK|SA11|P9    |Product Code not found in Master|5");

    // The list holds S1 alone. CANCL is not in it either, yet it is not reported; only S2 is.
    old_table("C_PIHDR.DBF", {"PHSSR C 2 0", "PHSEQNO N 6 0", "PHDATE D 8 0", "SUPCD C 6 0"},
              {{{"PHSSR", Value("P")}, {"PHSEQNO", Value(1)}, {"PHDATE", day}, {"SUPCD", Value("CANCL")}},
               {{"PHSSR", Value("P")}, {"PHSEQNO", Value(2)}, {"PHDATE", day}, {"SUPCD", Value("S1")}},
               {{"PHSSR", Value("P")}, {"PHSEQNO", Value(3)}, {"PHDATE", day}, {"SUPCD", Value("S2")}}});
    t = plain("C_PIHDR.DBF");
    text.clear();
    // The array still holds the stock findings, because the scans add to it. From here on the text
    // alone is compared.
    EXPECT_TRUE(CHECKCORRUPTIONINCPURCHASE(*t, Codes{"S1"}, text, rows));
    t->CLOSE();
    EXPECT_EQ(text, "\r\nS2 SUPCD Not Found in master\r\nCorruption in Purchase Invoice");

    // A patient that begins with two 0xFF bytes passes, though these lie outside the printable
    // range, while 0xE9 within a name is reported. The third row shows that an invoice number of 0
    // is no finding in this scan.
    old_table("C_SIHDR.DBF", {"SHSSR C 2 0", "SHINVNO N 6 0", "SHDATE D 8 0", "PATIENT C 20 0"},
              {{{"SHSSR", Value("S")},
                {"SHINVNO", Value(5)},
                {"SHDATE", day},
                {"PATIENT", Value("\xff\xff"
                                  "0042")}},
               {{"SHSSR", Value("S")}, {"SHINVNO", Value(6)}, {"SHDATE", day}, {"PATIENT", Value("R\xe9KHA")}},
               {{"SHSSR", Value("S")}, {"SHINVNO", Value(0)}, {"SHDATE", day}, {"PATIENT", Value("ANIL")}}});
    t = plain("C_SIHDR.DBF");
    text.clear();
    EXPECT_TRUE(CHECKCORRUPTIONINCSALES(*t, text, rows));
    t->CLOSE();
    EXPECT_EQ(text, "\r\nR\xe9KHA Patient may not Proper\r\nCorruption in Sales Invoice");
}

TEST_F(Corruption, AScanByNameHandsTheTextBackAndAppendsToTheCallersArray) {
    check("ACCOUNT");
    append_rows("ACCOUNT.DBF", {{{"ACISNO", Value("CASH")}, {"ACNAME", Value("CASH IN HAND")}},
                                {{"ACISNO", Value("")}, {"ACNAME", Value("SUSPENSE")}}});
    auto t = plain("ACCOUNT.DBF");
    rt::Array rows;
    // The text starts as "so far" to show that a scan called by name also appends and does not
    // replace.
    std::vector<Value> slots = {Value(t), Value("so far"), Value(rows)};
    bool found = false;
    {
        // The 1 is the text's index in slots, the one argument passed by reference. The inner
        // block ends the call object before the slot is read.
        rt::ByRefCall call(slots, {1});
        found = rt::is_true(rt::call_function("CHECKCORRUPTIONINACCOUNT"_sym, call.args()));
    }
    t->CLOSE();
    EXPECT_TRUE(found);
    EXPECT_EQ(rt::string_or_empty(slots[1]),
              "so far\r\nSUSPENSE Length of ACISNO or ACNAME  May be zero\r\nCorruption "
              "in Account ");
    // The array was not passed by reference, yet the finding is in rows: the Value in the slot
    // refers to the same array.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(row(rows, 1), "T|ACCOUNT||SUSPENSE|Length of ACISNO or ACNAME  May be zero|2");
}

// ---- The field-level check

TEST_F(Corruption, TheFieldCheckJudgesEachFieldByItsKindAndListsTheTablesWithFindings) {
    // VHNO and STISEQNO have the same type and the same value 12A, but only VHNO is reported, so
    // the field's name counts as well as its type. PDCD passes here even with control characters,
    // whereas the quotation marks in CUNAME are a finding. The second row holds accepted values,
    // such as an apostrophe, an ampersand and a full stop.
    old_table("VOUCHERS.DBF", {"VHNO C 6 0", "STISEQNO C 6 0", "PDCD C 6 0", "CUNAME C 20 0", "AMT N 10 2", "OK L 1 0"},
              {{{"VHNO", Value("12A")},
                {"STISEQNO", Value("12A")},
                {"PDCD", Value("\x01\x02")},
                {"CUNAME", Value("SAY \"HI\"")},
                {"AMT", Value(-12.5)},
                {"OK", Value(true)}},
               {{"VHNO", Value(" 12 ")},
                {"STISEQNO", Value("1")},
                {"PDCD", Value("P1")},
                {"CUNAME", Value("O'NEIL & SONS.")},
                {"AMT", Value(3)},
                {"OK", Value(false)}}});
    old_table("CLEAN.DBF", {"CUNAME C 20 0"}, {{{"CUNAME", Value("RAM & CO.")}}});
    // The names are given without extension, and the listing adds .DBF. ABSENT has no file on
    // purpose.
    const FieldListing l = field_check({"VOUCHERS", "CLEAN", "ABSENT"});
    const std::string sep(98, '_');
    // Values are printed at their field's width: 12A gets three blanks to fill six, and the eight
    // characters of the name get twelve to fill twenty. A file that could not be checked is listed
    // as such but not counted, so the total stays 1.
    EXPECT_EQ(l.lines,
              (Texts{sep, "    1. File Name : VOUCHERS.DBF",
                     "       1. Record No.     1  Field Name : VHNO            Corrupted Value : 12A   ",
                     "       2. Record No.     1  Field Name : CUNAME           Corrupted Value : SAY \"HI\"" +
                         std::string(12, ' '),
                     sep, sep, "    2. File Name : CLEAN.DBF", std::string(32, ' ') + "No Apparent Corruption detected",
                     sep, "    3. File Name : ABSENT.DBF",
                     std::string(32, ' ') + "Not checked: the file is missing or in use", sep, "Corrupted File(s) List",
                     "    1. File Name : VOUCHERS.DBF", sep, "Total Corrupted File(s) :          1", sep}));
    // The judgement itself, without a table: a backquote is suspect in text and an asterisk in a
    // number, while padding, a sign and a decimal point are accepted, as are the slashes of a
    // date.
    EXPECT_TRUE(field_suspect(FieldKind::Text, "A`B"));
    EXPECT_TRUE(field_suspect(FieldKind::Number, "1*2"));
    EXPECT_FALSE(field_suspect(FieldKind::Number, "  -12.50"));
    EXPECT_FALSE(field_suspect(FieldKind::Date, "02/04/26"));
}

// ---- The data check of a company

class DataCheck : public Corruption {
protected:
    // Prepares a company without damage. The stock row names P1, which is in PRODUCT, so its
    // lookup succeeds; each test then adds the damage it needs.
    void SetUp() override {
        Corruption::SetUp();
        for (const char* t : {"PRODUCT", "BATCH", "CUSTOMER", "SUPPLIER", "ACCOUNT"}) check(t);
        // PRODUCT needs at least one row, since the whole check ends early without products. P2 is
        // entered before P1, so record order and code order differ.
        append_rows("PRODUCT.DBF", {{{"PDCODE", Value("P2")}, {"PDNAME", Value("CROCIN")}},
                                    {{"PDCODE", Value("P1")}, {"PDNAME", Value("ANACIN")}}});
        append_rows("ACCOUNT.DBF", {{{"ACISNO", Value("CASH")}, {"ACNAME", Value("CASH IN HAND")}}});
        old_table("C_STOCK.DBF",
                  {"STSR C 1 0", "STSEQSR C 2 0", "STSEQNO N 6 0", "STDATE D 8 0", "PDCD C 6 0", "BHNO C 10 0",
                   "TXCD C 3 0", "STISEQSR C 2 0"},
                  {{{"STSR", Value("S")},
                    {"STSEQSR", Value("A")},
                    {"STSEQNO", Value(1)},
                    {"STDATE", date(2026, 5, 9)},
                    {"PDCD", Value("P1")},
                    {"BHNO", Value("B1")},
                    {"TXCD", Value("V5")}}});
    }
    // The report's lines without the time lines.
    std::vector<std::string> report() {
        std::vector<std::string> out;
        std::string all = read("Corruption.txt"), line;
        for (size_t at = 0; at < all.size();) {
            // A last line without a line break runs to the end of the text; at then lies past the
            // end and the loop stops.
            size_t end = all.find("\r\n", at);
            if (end == std::string::npos) end = all.size();
            line = all.substr(at, end - at);
            at = end + 2;
            // Clock times change from run to run. A line that is nothing but a time is dropped,
            // and one like "Checking Corruption Start Time :" is cut after its first colon, so two
            // reports can be compared as a whole.
            if (line.rfind("Time :", 0) == 0) continue;
            if (line.find("Time :") != std::string::npos) line = line.substr(0, line.find(':') + 1);
            out.push_back(line);
        }
        return out;
    }
};

TEST_F(DataCheck, ACleanCompanyIsReportedWithoutAQuestionAndTheIndexFilesAreLeftAsTheyWere) {
    // Both index files are kept as bytes and compared after the check, so rebuilding an index
    // would show even if its contents came out equivalent but laid out differently.
    const std::string product_cdx = read("PRODUCT.CDX"), batch_cdx = read("BATCH.CDX");
    ASSERT_FALSE(product_cdx.empty());
    // False means that work with the data may go on. Without findings this is answered at once,
    // and no message is shown.
    EXPECT_FALSE(CHECKCORRUPTION(""));
    EXPECT_TRUE(ui.shown.empty());
    // Tables with rows end in a closing line, as Product, Account and Stock do; those without rows
    // leave only their heading and the empty line.
    EXPECT_EQ(report(), (Texts{"Checking Corruption Start Time :", "Checking Product", "", "No Corruption in Product",
                               "Checking Batch", "", "Checking Customer", "", "Checking Supplier", "",
                               // empty tables the supplier table comes with: a header and an empty line
                               "Checking PIHDR", "", "Checking TIHDR", "", "Checking CHLNHDR", "", "Checking ACCOUNT",
                               "", "No Corruption in Account", "Checking C_STOCK", "", "No Corruption in Stock",
                               "Checking Corruption End Time :"}));
    EXPECT_EQ(read("PRODUCT.CDX"), product_cdx);
    EXPECT_EQ(read("BATCH.CDX"), batch_cdx);
    EXPECT_EQ(ui.progress_caption, "Validating Records . . .");
}

TEST_F(DataCheck, OneCorruptStockLineAsksAndTheAnswerDecides) {
    // P7 is not in PRODUCT, and that is the row's only damage.
    append_rows("C_STOCK.DBF", {{{"STSR", Value("S")},
                                 {"STSEQSR", Value("A")},
                                 {"STSEQNO", Value(2)},
                                 {"STDATE", date(2026, 5, 9)},
                                 {"PDCD", Value("P7")},
                                 {"BHNO", Value("B1")},
                                 {"TXCD", Value("V5")}}});
    // The answers are used in turn: No for the first check, Yes for the second. No makes
    // CHECKCORRUPTION answer true, which means stop.
    ui.yes_no_answers = {false, true};
    EXPECT_TRUE(CHECKCORRUPTION(""));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].caption, "Corruption Check1");
    EXPECT_EQ(ui.shown[0].text,
              "Check Corrution.txt file in your Data Dir\r\nData Of file May Be Corrupted .Do you "
              "wish to continue with corrupted data?");
    std::vector<std::string> lines = report();
    const auto at = std::find(lines.begin(), lines.end(), "Checking C_STOCK");
    ASSERT_NE(at, lines.end());
    // The four lines are the heading, the empty line that follows it, the one finding and the
    // closing line. The clean row before it leaves no trace.
    EXPECT_EQ(std::vector<std::string>(at, at + 4),
              (Texts{"Checking C_STOCK", "", "P7     Product Code not found in Master", "Corruption in Stock"}));
    EXPECT_FALSE(CHECKCORRUPTION(""));  // Yes: go on with the data
    EXPECT_EQ(report(), lines);         // the second report replaces the first
}

TEST_F(DataCheck, APrefixNamesTheFirstEditionsTablesAndAnEmptyProductTableEndsTheCheck) {
    // With the prefix 2 the check reads 2PRODUCT and 2STOCK. The heading still says STOCK, without
    // the prefix.
    old_table("2PRODUCT.DBF", {"PDCODE C 6 0"}, {{{"PDCODE", Value("P1")}}});
    old_table("2STOCK.DBF",
              {"STSR C 1 0", "STSEQNO N 6 0", "STDATE D 8 0", "STPDCODE C 6 0", "STBHNO C 10 0", "STQTYIN N 8 0"},
              {{{"STSR", Value("1")},
                {"STSEQNO", Value(3)},
                {"STDATE", date(2026, 5, 9)},
                {"STPDCODE", Value("P1")},
                {"STBHNO", Value("B1")},
                {"STQTYIN", Value(1)}}});
    stock_table({});  // the unprefixed STOCK.DBF is not the one read
    ui.yes_no_answers = {true};
    EXPECT_FALSE(CHECKCORRUPTION("2"));
    std::vector<std::string> lines = report();
    const auto at = std::find(lines.begin(), lines.end(), "Checking STOCK");
    ASSERT_NE(at, lines.end());
    // Two lines below the heading, past the empty line, stands the finding: series 1 and number 3
    // joined to 13.
    EXPECT_EQ(*(at + 2), "13 Stsr not proper");
    EXPECT_EQ(ui.shown.size(), 1u);

    // The report of the first call is removed, so that an empty read afterwards shows that the
    // second call wrote no lines of its own.
    std::remove(dir.file("Corruption.txt").c_str());
    EXPECT_FALSE(CHECKCORRUPTION("3"));  // no 3PRODUCT.DBF
    EXPECT_TRUE(read("Corruption.txt").empty());
}

// ---- The removal of ticked records

namespace removal {

class Removal : public Corruption {
protected:
    // Starts from four products with record numbers 1 to 4; the selections below refer to these
    // numbers, so the order of the rows matters.
    void SetUp() override {
        Corruption::SetUp();
        ui::register_classes();
        check("PRODUCT");
        append_rows("PRODUCT.DBF", {{{"PDCODE", Value("P1")}, {"PDNAME", Value("ANACIN")}},
                                    {{"PDCODE", Value("")}, {"PDNAME", Value("NO CODE")}},
                                    {{"PDCODE", Value("P3")}, {"PDNAME", Value("")}},
                                    {{"PDCODE", Value("P4")}, {"PDNAME", Value("DISPRIN")}}});
    }
    // Builds the list the user would tick: {true, 2} is a ticked line for record 2. The numbers
    // are record numbers in the table, not positions in the list.
    static Value selection(std::initializer_list<std::pair<bool, int>> rows) {
        // Each column is described as a DBF field is: name, type, width and decimals.
        rt::Array structure{rt::Value(rt::Array{Value("SELECTED"), Value("L"), Value(1), Value(0)}),
                            rt::Value(rt::Array{Value("RECORD"), Value("N"), Value(10), Value(0)})};
        rt::Array data;
        for (const auto& [ticked, record] : rows) data.add(Value(rt::Array{Value(ticked), Value(record)}));
        return Value(rt::create("MRWLBARRAYSERVER"_sym, {Value(structure), Value(data)}));
    }
    // The product codes of the records not marked deleted, in record order.
    std::vector<std::string> live() {
        // A new server is opened for each call, so the answer comes from the file and not from an
        // earlier object's state. What is collected is PDNAME, so record 3 with its blank name
        // gives an empty string.
        auto t = rt::ref_cast<DBFSERVER>(rt::create("DBFSERVER"_sym, {Value(dir.win() + "PRODUCT.DBF")}));
        std::vector<std::string> out;
        for (t->go_top(); !t->eof(); t->skip(1)) out.push_back(shown(t->get("PDNAME"_sym)));
        t->CLOSE();
        return out;
    }
};

TEST_F(Removal, TheTickedRecordsAreMarkedDeletedAndCountedAndTheTableIsNotPacked) {
    const std::string before = read("PRODUCT.DBF");
    // The blanks around the table's name must not matter. Record 3 is in the list without a tick
    // and has to stay, which leaves ANACIN and the blank name.
    EXPECT_TRUE(REMOVECORRUPTION(selection({{true, 2}, {false, 3}, {true, 4}}), Value("  PRODUCT ")));
    EXPECT_EQ(live(), (Texts{"ANACIN", ""}));
    EXPECT_EQ(read("PRODUCT.DBF").size(), before.size());  // still four records in the file
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "2 record(s) marked deleted.");
}

// Another station converts the company's tables: the removal waits for
// it (the user is told which tool runs) and marks nothing deleted.
TEST_F(Removal, AnotherStationsToolRunningKeepsTheRemovalOut) {
    // The lock is made with new and not deleted, so it is still held after the lambda has
    // returned.
    testkit::StationHolding other([] { return (new core::MaintenanceLock("Data Conversion"))->held(); });
    ASSERT_TRUE(other.took());
    // The answer is true here as well; that nothing was done shows in the warning and in the four
    // records still live.
    EXPECT_TRUE(REMOVECORRUPTION(selection({{true, 2}, {true, 4}}), Value("PRODUCT")));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].kind, "warning");
    EXPECT_NE(ui.shown[0].text.find("Data maintenance (Data Conversion) is already running"), std::string::npos)
        << ui.shown[0].text;
    EXPECT_EQ(live().size(), 4u);
    // The other station has to end normally too, with 0 as its result.
    EXPECT_EQ(other.end(), 0);
}

// Killed at each step and at each write, and given a full disk from each
// write on: the ticked records are all marked or none is once the company
// is opened, and the removal done again marks them all.
TEST_F(Removal, KilledOrTheDiskFullTheTickedRecordsAreAllMarkedOrNone) {
    tooltrials::Tool tool;
    tool.folder = dir.str();
    // The messages are cleared before each run, because success is judged by the last one shown.
    // One left from an earlier trial would pass an interrupted run off as finished.
    tool.run = [&] {
        ui.shown.clear();
        REMOVECORRUPTION(selection({{true, 1}, {false, 2}, {true, 3}, {true, 4}}), Value("PRODUCT"));
        return !ui.shown.empty() && ui.shown.back().text == "3 record(s) marked deleted.";
    };
    // Gives the table's codes and names as one text, so the state after an interrupted run can be
    // compared with another as a whole.
    tool.books = [&] {
        std::string out;
        for (const std::string& r : repairtest::read(dir.file("PRODUCT.DBF"), "PDCODE,PDNAME")) out += r + "\n";
        return out;
    };
    const tooltrials::Counts c = tooltrials::run_trials(tool);
    // At least six runs must have been killed or met a full disk; otherwise the trials would pass
    // without having tested an interruption.
    EXPECT_GT(c.kills + c.fulls, 5);
    testkit::report_random_trials(c.steps + c.kills + c.fulls, c.faulty);
    // The messages and errors caused by the trials are dropped, so that they do not count against
    // the test.
    ui.shown.clear();
    errors.clear();
}

TEST_F(Removal, NothingTickedDeletesNothingAndAWrongCallTouchesNoRecord) {
    // A list without ticks is a normal call: it still ends with a message, which gives the count
    // as 0.
    EXPECT_TRUE(REMOVECORRUPTION(selection({{false, 1}, {false, 2}}), Value("PRODUCT")));
    EXPECT_EQ(ui.shown.at(0).text, "0 record(s) marked deleted.");
    // The inner function throws where its list is not a server or its table does not exist. The
    // four live records below show that neither call marked any before it failed.
    EXPECT_THROW(remove_corrupt_records(Value("not a list"), "PRODUCT"), rt::Error);
    EXPECT_THROW(remove_corrupt_records(selection({{true, 1}}), "NOSUCHTABLE"), rt::Error);
    EXPECT_EQ(live().size(), 4u);
}

}  // namespace removal

}  // namespace

namespace {

// A table cut short by 60 bytes (a copy broken off, a disk that filled):
// its index still names the rows the file no longer holds. The walk that
// meets them ends with one finding naming the table and what to do; the
// check goes on with the tables after it and asks its question, and the
// handler is asked once for the failed move, not at every turn of a walk
// that stays on one row. Once for a document table read as a plain table
// with its index (STOCK), once for a master read through its class
// (PRODUCT).
TEST_F(DataCheck, ATableCutShortEndsItsWalkWithAFindingAndTheCheckGoesOn) {
    // One round per table. The heading is where the search in the report begins, and the last
    // member is the line expected right after the finding.
    struct Case {
        const char* file;
        const char* header;
        const char* after;  // the heading of the scan's closing line
    };
    for (const Case c : {Case{"STOCK.DBF", "Checking STOCK", "Corruption in Stock"},
                         Case{"PRODUCT.DBF", "Checking Product", "Corruption in Product"}}) {
        SCOPED_TRACE(c.file);
        if (std::string(c.file) == "STOCK.DBF") {
            // STOCK is made anew for this test, and its index is built only after the 30 rows are
            // in, so that the index names them all before the file is cut.
            stock_table({});
            for (int i = 1; i <= 30; ++i)
                append_rows("STOCK.DBF", {{{"STSR", Value("S")}, {"STSEQNO", Value(i)}, {"STDATE", date(2026, 5, 9)},
                                           {"STPDCODE", Value("P1")}, {"STBHNO", Value("B1")}, {"STQTYIN", Value(1)}}});
            make_tag("STOCK.DBF", "ST_NO", "STSR+STR(STSEQNO,6)");
        } else {
            // The count starts at 3 because the fixture has already entered P1 and P2.
            for (int i = 3; i <= 30; ++i)
                append_rows("PRODUCT.DBF", {{{"PDCODE", Value("P" + std::to_string(i))}, {"PDNAME", Value("TAB")}}});
        }
        // The last row and a part of the one before it are gone.
        const std::string path = dir.file(c.file);
        std::filesystem::resize_file(path, std::filesystem::file_size(path) - 60);
        // Emptied after the table has been prepared, so that only what the check itself causes is
        // counted below.
        errors.clear();
        ui.shown.clear();
        // Yes means to go on with the data, so CHECKCORRUPTION answers false although there is a
        // finding.
        ui.yes_no_answers = {true};
        ::alarm(30);  // a walk that stays on one row never ends: the alarm ends the test
        EXPECT_FALSE(CHECKCORRUPTION(""));
        ::alarm(0);
        const std::vector<std::string> lines = report();
        const auto at = std::find(lines.begin(), lines.end(), c.header);
        ASSERT_NE(at, lines.end());
        // The search starts at the table's own heading, so a finding written before it would not
        // be accepted.
        const auto finding = std::find(at, lines.end(), std::string(c.file) + ": the index does not fit the table; run Indexing");
        ASSERT_NE(finding, lines.end()) << testing::PrintToString(lines);
        // The closing line comes straight after the finding: the walk ended there and did not
        // report the same failure again for further rows.
        EXPECT_EQ(*(finding + 1), c.after);
        // The tables after it were checked and the report was closed.
        EXPECT_NE(std::find(finding, lines.end(), "Checking ACCOUNT"), lines.end());
        EXPECT_EQ(lines.back(), "Checking Corruption End Time :");
        // The question is asked once for the whole check, not for each table with a finding.
        ASSERT_EQ(ui.count("yesno"), 1u);
        EXPECT_EQ(ui.shown.back().caption, "Corruption Check1");
        // The table's own count at the open and the one failed move.
        EXPECT_LE(errors.size(), 3u);
        // The cut table goes away together with its index, whose name is the part before the dot
        // with .CDX added. Otherwise the PRODUCT round would meet the damaged STOCK as well.
        std::filesystem::remove(path);
        std::filesystem::remove(dir.file(std::string(c.file).substr(0, std::string(c.file).find('.')) + ".CDX"));
    }
}

}  // namespace
