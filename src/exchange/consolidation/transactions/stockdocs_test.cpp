// A day's stock documents: the transaction ids, the charged quantity and
// the direction of each series, and a day of every kind of document of a
// branch in M3 and T1, with the returns inside invoices, a typed patient
// name, a supplier's product link and a conversion's two sides.
#include "exchange/consolidation/transactions/stockdocs.h"

#include <gtest/gtest.h>

#include "exchange/consolidation/transactions/exporttest.h"
#include "exchange/consolidation/transactions/workfiles.h"
#include "exchange/register.h"
#include "tables/exchange/consolidation.h"
#include "tables/testkit.h"

namespace {

using namespace tablestest;

// Numbers up to 99,999 are written in plain digits. Above that, five characters are an "A" and
// four base-36 digits of the number less 100,000: 123456 leaves 23456 = 18 x 1296 + 3 x 36 + 20,
// which gives 0, I, 3, K. A negative number has no text at all.
TEST(StockDocumentIds, TheNumberFieldsHoldTheNumberWhole) {
    EXPECT_EQ(tables::document_number_text(12), "12");
    EXPECT_EQ(tables::document_number_text(99999), "99999");
    EXPECT_EQ(tables::document_number_text(123456), "A0I3K");
    EXPECT_EQ(tables::document_number_text(-1), "");
}

// Two rules are pinned here: how much of a line is charged, and on which side, in or out, its
// quantity counts. The second needs two functions, because a letter that marks a return inside a
// document gives zero when asked as a document of its own.
TEST(StockDocumentLines, ChargedQuantityAndDirectionOfEachSeries) {
    // The arguments are whole packs, loose units, scheme base quantity, scheme free quantity,
    // conversion factor and series. Of 12 packs under a 10 + 2 scheme, the purchase side charges
    // 10, while the same figures under S charge all 12.
    EXPECT_EQ(consolidation::GETCHARGEQTY(12, 0, 10, 2, 0, "P"), 10);
    EXPECT_EQ(consolidation::GETCHARGEQTY(12, 0, 10, 2, 0, "S"), 12);
    EXPECT_EQ(consolidation::GETCHARGEQTY(12, 0, 0, 0, 0, "P"), 12);
    // Five loose units at ten to a pack add half a pack, so 2 becomes 2.5. With a factor of 0
    // there is nothing to divide by, and the loose units are left out of the result.
    EXPECT_EQ(consolidation::GETCHARGEQTY(2, 5, 0, 0, 10, "S"), 2.5);
    EXPECT_EQ(consolidation::GETCHARGEQTY(2, 5, 0, 0, 0, "S"), 2);
    struct Case {
        char series, sequence;
        double in, out;
    };
    // Each case passes a quantity of 2. A return stays on the side of what it reverses and turns
    // negative: S puts 2 out and R puts -2 out, P puts 2 in and T with A puts -2 in. The second
    // letter can change the side, as T with M (out) and T with P (neither) show, and U takes its
    // side from + or -.
    const Case lines[] = {{'P', 'A', 2, 0},  {'Z', 'M', 2, 0},  {'S', 'A', 0, 2}, {'Y', 'A', 0, 2},
                          {'R', 'A', 0, -2}, {'T', 'A', -2, 0}, {'T', 'M', 0, 2}, {'T', 'P', 0, 0},
                          {'U', '+', 2, 0},  {'U', '-', 0, 2},  {'U', 'A', 0, 0}, {'o', 'A', 0, -2},
                          {'K', 'A', 0, 0},  {'Q', 'A', 0, 0},  {'C', 'A', 0, 0}, {'r', 'A', 0, 0}};
    for (const Case& c : lines) {
        const consolidation::Direction d = consolidation::document_direction(c.series, c.sequence, 2);
        // The letters are streamed into the message because all cases share these two lines;
        // without them a failure would not tell which series broke.
        EXPECT_EQ(d.in, c.in) << c.series << c.sequence;
        EXPECT_EQ(d.out, c.out) << c.series << c.sequence;
    }
    // The same quantity asked as a return inside a document. Here r takes 2 back from the out
    // side, though document_direction gives it nothing, and S gives nothing, though
    // document_direction counts it. A line is therefore counted by one function or the other.
    const Case returns[] = {{'t', 'A', -2, 0}, {'T', 'M', 0, 2},  {'t', 'e', 0, 0},
                            {'r', 'A', 0, -2}, {'i', 'M', 0, -2}, {'S', 'A', 0, 0}};
    for (const Case& c : returns) {
        const consolidation::Direction d = consolidation::return_direction(c.series, c.sequence, 2);
        EXPECT_EQ(d.in, c.in) << c.series << c.sequence;
        EXPECT_EQ(d.out, c.out) << c.series << c.sequence;
    }
}

// Fixture for whole-day exports: `fill` and `line` write the source tables, EXPORT_STOCK is run
// for a date, and the tests read M3 (one row per document) and T1 (one row per stock line) back as
// text.
class StockExport : public exporttest::BranchExport {
protected:
    // Opens the table, adds the rows and closes it again, so no source table is still held by the
    // test when the export runs.
    static void fill(const char* cls, std::initializer_list<Row> list) {
        auto t = open(cls, Value(2));
        for (const Row& r : list) add(*t, r);
        t->CLOSE();
    }
    // A stock line of a document: series letter, entry series, number, line.
    static Row line(const char* sr, const char* seqsr, int no, const char* item, std::initializer_list<Cell> more) {
        // Whatever document it belongs to, a line is of product P1, batch B1, ten units to a pack,
        // and dated 5 April. That holds for the line of invoice A/11 too, whose header is of 4
        // April.
        Row r{{"STSR", Value(sr)},       {"STSEQSR", Value(seqsr)},    {"STSEQNO", Value(no)},
              {"STISEQNO", Value(item)}, {"STDATE", date(2023, 4, 5)}, {"PDCD", Value("P1")},
              {"BHNO", Value("B1")},     {"STISEQSR", Value("A")},     {"CONVFACTOR", Value(10)}};
        // The extra cells go after the defaults, so a caller may name a default field again: the M
        // line gives STISEQSR a second time with its own letter.
        r.insert(r.end(), more.begin(), more.end());
        return r;
    }
    // A branch's masters and a day of every kind of document, with one
    // document the day before and one the day after.
    void day_of_documents() {
        // Patient codes start with two 0xFF bytes. The literals are split because a hex escape
        // takes in as many hex digits as follow it: written in one piece, the zeros and the 1
        // would become part of the second escape.
        const std::string code1 =
                              "\xFF\xFF"
                              "001",
                          code2 =
                              "\xFF\xFF"
                              "002";
        // These values reappear in the T1 rows: name and packing as "Tablet(10        )", with the
        // packing padded to ten characters, then the group name, and the batch's 60.00 in column
        // M.
        fill("PRODUCT", {{{"PDCODE", Value("P1")},
                          {"PDNAME", Value("Tablet")},
                          {"PDPACKING", Value("10")},
                          {"PDLOWUNIT", Value(10.0)},
                          {"PDGPCODE", Value("G1")}}});
        fill("GROUP", {{{"GPCODE", Value("G1")}, {"GPNAME", Value("Analgesics")}}});
        fill("BATCH", {{{"BHPDCODE", Value("P1")}, {"BHNO", Value("B1")}, {"BHMRP", Value(60.0)}}});
        // The first patient has an account and the second has none, so the rows of the second must
        // end in three blank columns. The blanks around the second one's REGNO must be gone in M3.
        fill("C_PATMST", {{{"PTCD", Value(code1)}, {"PTNAME", Value("Asha Mehta")}, {"ACISNO", Value("D000001")}},
                          {{"PTCD", Value(code2)}, {"PTNAME", Value("Ravi Shah")}, {"REGNO", Value(" empty ")}}});
        // Each account leads on to a schedule by ACSCISNO: D000001 to 12, Sundry Debtors, and
        // S000001 to 20, Sundry Creditors. M3 shows account number, account name and schedule name
        // in C5, C6 and C7.
        fill("ACCOUNT",
             {{{"ACISNO", Value("D000001")}, {"ACNAME", Value("Asha Mehta A/c")}, {"ACSCISNO", Value(12)}},
              {{"ACISNO", Value("S000001")}, {"ACNAME", Value("Patel & Sons A/c")}, {"ACSCISNO", Value(20)}}});
        fill("SCHEDULE", {{{"SCISNO", Value(12)}, {"SCNAME", Value("Sundry Debtors")}},
                          {{"SCISNO", Value(20)}, {"SCNAME", Value("Sundry Creditors")}}});
        auto suppliers = make_server("C_SUPMST", Value(2), Value(), Value("Supplier"));
        // SUNAME and SUPNAME differ on purpose: the expected rows of P and t carry SUPNAME, while
        // the row of T carries SUNAME.
        add(*suppliers, {{"SUPCD", Value("V0001")},
                         {"SUNAME", Value("Patel & Sons")},
                         {"SUPNAME", Value("Patel and Sons (Print)")},
                         {"ACISNO", Value("S000001")}});
        suppliers->CLOSE();
        // Links the supplier's P1 to OWN1. T1 must show OWN1 in C8 on the lines of P, t and T,
        // which have this supplier, and a blank on the others.
        fill("PDLINK", {{{"PDLSUPCODE", Value("V0001")}, {"PDLSPDCODE", Value("P1")}, {"PDLMPDCODE", Value("OWN1")}}});
        const Value day = date(2023, 4, 5);
        // Invoice A/12 names its patient by code, B/3 by typed text that is found in no master and
        // must come through as it stands. A/11 and A/13 lie one day to either side and must stay
        // out of the export of 5 April.
        fill("C_SIHDR", {{{"SHSSR", Value("A")},
                          {"SHINVNO", Value(12)},
                          {"SHDATE", day},
                          {"PATIENT", Value(code1)},
                          {"REGNO", Value(" walk_in ")},
                          {"DTCD", Value("DR1")},
                          {"NETAMT", Value(1180.0)},
                          {"POSTAC", Value("C000001")},
                          {"URCD", Value("U1")},
                          {"DISCOUNT", Value(5.0)},
                          {"PRINTED", Value(true)}},
                         {{"SHSSR", Value("B")},
                          {"SHINVNO", Value(3)},
                          {"SHDATE", day},
                          {"PATIENT", Value("Walk In Customer")},
                          {"REGNO", Value("R-55")},
                          {"NETAMT", Value(90.5)}},
                         {{"SHSSR", Value("A")}, {"SHINVNO", Value(11)}, {"SHDATE", date(2023, 4, 4)}},
                         {{"SHSSR", Value("A")}, {"SHINVNO", Value(13)}, {"SHDATE", date(2023, 4, 6)}}});
        // The r header bears the number of invoice A/12 and has neither patient nor amount: its
        // row must take Asha Mehta from the invoice and 40.50 from its own line, 1 x 40.5. The R
        // header is a document by itself, with its own patient and amount.
        fill("C_SRHDR", {{{"SRSERIES", Value("r")},
                          {"SRSSR", Value("A")},
                          {"SRNO", Value(12)},
                          {"SRDATE", day},
                          {"DISCOUNT", Value(3.0)}},
                         {{"SRSERIES", Value("R")},
                          {"SRSSR", Value("A")},
                          {"SRNO", Value(4)},
                          {"SRDATE", day},
                          {"PATIENT", Value(code2)},
                          {"NETAMT", Value(30.0)}}});
        // PURRTINCTX is the one flag set on this header and must come out as the 1 in column B9.
        fill("C_PIHDR", {{{"PHSSR", Value("A")},
                          {"PHSEQNO", Value(7)},
                          {"PHDATE", day},
                          {"SUPCD", Value("V0001")},
                          {"NETAMT", Value(500.0)},
                          {"BILLNO", Value("B/77")},
                          {"PURRTINCTX", Value(true)}}});
        // The t header shares number 7 with the purchase and gets its supplier from there; its
        // 50.00 is its line's 2 x 25. The T header has its own STOCKIST and amount, and its POSTAC
        // must show as 1 in C4.
        fill("C_CNHDR", {{{"CNSERIES", Value("t")}, {"CNSSR", Value("A")}, {"CNSEQNO", Value(7)}, {"CNDATE", day}},
                         {{"CNSERIES", Value("T")},
                          {"CNSSR", Value("A")},
                          {"CNSEQNO", Value(9)},
                          {"CNDATE", day},
                          {"STOCKIST", Value("V0001")},
                          {"NETAMT", Value(20.0)},
                          {"POSTAC", Value(true)}}});
        // An adjustment has no patient or supplier: its user code U7 goes to column Y, N stays
        // blank, and the amount comes from ADJAMT.
        fill("C_ADJHDR", {{{"ADSR", Value("M")},
                           {"ADSSR", Value("A")},
                           {"ADSEQNO", Value(2)},
                           {"ADDATE", day},
                           {"URCD", Value("U7")},
                           {"ADJAMT", Value(99.0)}}});
        // This single record must give two M3 rows, Y for the side going out and Z for the side
        // coming in. The number is text here and a plain 12 on the stock lines, so the two must be
        // matched by value.
        fill("PRODCONV", {{{"CONVDT", day}, {"CONVNO", Value("00012")}}});
        // Sale lines: rate 50, scheme 10%, net discount 2% on 2.5 packs; then
        // 12 packs of which 2 free, charged whole on the sale side.
        fill("C_STOCK",
             {line("S", "A", 12, "01",
                   {{"TOTQTY1", Value(2)},
                    {"TOTQTY2", Value(5)},
                    {"NETRT", Value(50.0)},
                    {"SDISCTYPE", Value("%")},
                    {"SDISCRT", Value(10.0)},
                    {"NETDISCRT", Value(2.0)}}),
              line("S", "A", 12, "02",
                   {{"TOTQTY1", Value(12)},
                    {"SCHBASEQTY", Value(10.0)},
                    {"SCHFREEQTY", Value(2.0)},
                    {"NETRT", Value(10.0)}}),
              line("r", "A", 12, "01", {{"TOTQTY1", Value(1)}, {"NETRT", Value(40.5)}}),
              line("S", "A", 11, "01", {{"TOTQTY1", Value(1)}}),
              line("R", "A", 4, "01", {{"TOTQTY1", Value(3)}, {"NETRT", Value(10.0)}}),
              line("P", "A", 7, "01",
                   {{"TOTQTY1", Value(12)},
                    {"SCHBASEQTY", Value(10.0)},
                    {"SCHFREEQTY", Value(2.0)},
                    {"RATE", Value(50.0)}}),
              line("t", "A", 7, "01", {{"TOTQTY1", Value(2)}, {"RATE", Value(25.0)}}),
              line("T", "A", 9, "01", {{"TOTQTY1", Value(4)}, {"RATE", Value(5.0)}}),
              line("M", "A", 2, "01", {{"TOTQTY1", Value(1)}, {"STISEQSR", Value("M")}}),
              line("Y", " ", 12, "01", {{"TOTQTY1", Value(5)}}), line("Z", " ", 12, "01", {{"TOTQTY1", Value(5)}})});
    }
};

TEST_F(StockExport, ADayOfEveryKindOfDocumentWithItsLinesAfterItsHeader) {
    day_of_documents();
    // A call for another day first: its rows do not stay.
    ASSERT_EQ(consolidation::EXPORT_STOCK(date(2023, 4, 4)), "");
    // Of the whole fixture just A/11 is dated 4 April, so one id is expected.
    EXPECT_EQ(rows("M3", {"C"}), (std::vector<std::string>{"SA00011"}));
    ASSERT_EQ(consolidation::EXPORT_STOCK(date(2023, 4, 5)), "");
    // The order matters as much as the values: rA00012 stands right after invoice SA00012 and
    // tA00007 right after purchase PA00007, ahead of the next document of the series. The
    // conversion rows keep a blank where other ids have their second series letter.
    EXPECT_EQ(rows("M3", {"Z", "C", "D", "Y", "N", "A", "I", "A8", "B9", "C1", "C2", "C3", "C4", "C5", "C6", "C7"}),
              (std::vector<std::string>{
                  "01|SA00012|20230405|Walk_In|Asha Mehta|1180.00|5.00|1|0|S|A|12|0|D000001|Asha Mehta A/c|"
                  "Sundry Debtors",
                  "01|rA00012|20230405|Walk_In|Asha Mehta|40.50|3.00|0|0|r|A|12|0|D000001|Asha Mehta A/c|"
                  "Sundry Debtors",
                  "01|SB00003|20230405|R-55|Walk In Customer|90.50|0.00|0|0|S|B|3|0|||",
                  "01|RA00004|20230405|empty|Ravi Shah|30.00|0.00|0|0|R|A|4|0|||",
                  "01|PA00007|20230405|V0001|Patel and Sons (Print)|500.00|0.00|0|1|P|A|7|0|S000001|"
                  "Patel & Sons A/c|Sundry Creditors",
                  "01|tA00007|20230405|V0001|Patel and Sons (Print)|50.00|0.00|0|0|t|A|7|0|S000001|"
                  "Patel & Sons A/c|Sundry Creditors",
                  "01|TA00009|20230405|V0001|Patel & Sons|20.00|0.00|0|0|T|A|9|1|S000001|Patel & Sons A/c|"
                  "Sundry Creditors",
                  "01|MA00002|20230405|U7||99.00|0.00|0|0|M|A|2|0|||",
                  "01|Y 00012|20230405|||0.00|0.00|0|0|Y||00012|0|||",
                  "01|Z 00012|20230405|||0.00|0.00|0|0|Z||00012|0|||",
              }));
    // First line: 2.5 packs x 50 = 125, less 10% is 12.50, less 2% of the remaining 112.50 is
    // 2.25, which leaves 110.25. The purchase line charges 10 of 12, so 500.00, yet moves all 12
    // in. The line of A/11 is missing although its STDATE is 5 April: lines come in by their
    // document, not by their own date.
    EXPECT_EQ(rows("T1", {"C", "D", "P", "Q", "O", "S", "U", "A", "E3", "E4", "E5", "C5", "C8", "F2", "M"}),
              (std::vector<std::string>{
                  "SA00012|20230405|P1|0.0000|2.5000|12.50|2.25|110.25|S|A|12|Tablet(10        )||Analgesics|60.00",
                  "SA00012|20230405|P1|0.0000|12.0000|0.00|0.00|120.00|S|A|12|Tablet(10        )||Analgesics|60.00",
                  "rA00012|20230405|P1|0.0000|-1.0000|0.00|0.00|40.50|r|A|12|Tablet(10        )||Analgesics|60.00",
                  "RA00004|20230405|P1|0.0000|-3.0000|0.00|0.00|30.00|R|A|4|Tablet(10        )||Analgesics|60.00",
                  "PA00007|20230405|P1|12.0000|0.0000|0.00|0.00|500.00|P|A|7|Tablet(10        )|OWN1|Analgesics|"
                  "60.00",
                  "tA00007|20230405|P1|-2.0000|0.0000|0.00|0.00|50.00|t|A|7|Tablet(10        )|OWN1|Analgesics|"
                  "60.00",
                  "TA00009|20230405|P1|-4.0000|0.0000|0.00|0.00|20.00|T|A|9|Tablet(10        )|OWN1|Analgesics|"
                  "60.00",
                  "MA00002|20230405|P1|1.0000|0.0000|0.00|0.00|0.00|M|A|2|Tablet(10        )||Analgesics|60.00",
                  "Y 00012|20230405|P1|0.0000|5.0000|0.00|0.00|0.00|Y||12|Tablet(10        )||Analgesics|60.00",
                  "Z 00012|20230405|P1|5.0000|0.0000|0.00|0.00|0.00|Z||12|Tablet(10        )||Analgesics|60.00",
              }));
    // A day without documents leaves both tables empty.
    ASSERT_EQ(consolidation::EXPORT_STOCK(date(2023, 4, 8)), "");
    EXPECT_TRUE(rows("M3", {"C"}).empty());
    EXPECT_TRUE(rows("T1", {"C"}).empty());
}

// The id has room for five characters of number, and 170000 has six. Less 100,000 it is 70000 = 1
// x 46656 + 18 x 1296 + 0 x 36 + 16, so 1I0G after the "A".
TEST_F(StockExport, InvoicesOfSixDigitNumbersKeepIdsOfTheirOwn) {
    fill("C_SIHDR", {{{"SHSSR", Value("A")}, {"SHINVNO", Value(17)}, {"SHDATE", date(2023, 4, 5)}},
                     {{"SHSSR", Value("A")}, {"SHINVNO", Value(170000)}, {"SHDATE", date(2023, 4, 5)}}});
    fill("C_STOCK", {line("S", "A", 170000, "01", {{"TOTQTY1", Value(1)}})});
    ASSERT_EQ(consolidation::EXPORT_STOCK(date(2023, 4, 5)), "");
    EXPECT_EQ(rows("M3", {"C", "C3"}), (std::vector<std::string>{"SA00017|17", "SAA1I0G|A1I0G"}));
    // The short form must be the same in both tables, since C ties a T1 line to its M3 header.
    // Invoice 17 has no stock line and so no T1 row.
    EXPECT_EQ(rows("T1", {"C", "E5"}), (std::vector<std::string>{"SAA1I0G|A1I0G"}));
}

}  // namespace

// Stands after the unnamed namespace closes, yet still finds StockExport, because names of an
// unnamed namespace stay visible in the rest of the file.
TEST_F(StockExport, AWorkTableInUseElsewhereStopsTheDayAndSaysSo) {
    day_of_documents();
    // Keeps M3 open through the next call, so the export cannot empty it and has to return a
    // message that names the table.
    auto held = open("M3");
    const std::string problem = consolidation::EXPORT_STOCK(date(2023, 4, 5));
    EXPECT_NE(problem.find("M3"), std::string::npos) << problem;
    held->CLOSE();
    // The same call works once the table is let go, which shows that the stopped attempt left
    // nothing open that would block the next one.
    EXPECT_EQ(consolidation::EXPORT_STOCK(date(2023, 4, 5)), "");
}
