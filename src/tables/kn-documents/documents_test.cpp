/*
 * Exercises the document tables on files in a test directory: a test either lets check create a
 * table, or writes an old layout with old_table and lets check upgrade it. Results are read back
 * with column, through computed accesses, or by a seek on a named order. Where a test compares the
 * status log, it compares the whole of it, so the wording and order of the messages count too.
 * Settings that an upgrade reads, such as the default series and location, have to be in place
 * before check is called.
 */
#include <gtest/gtest.h>

#include "tables/testkit.h"

using namespace tablestest;
using rt::Value;

class DocumentTables : public TablesFixture {
protected:
    // A failed ASSERT_TRUE returns from this helper only, so the calling test runs on with the
    // record missing or unsaved. The new record stays current after the commit, which lets callers
    // read computed values straight after add.
    static void add(DBFSERVER& s, std::vector<std::pair<const char*, Value>> fields) {
        ASSERT_TRUE(s.APPEND(Value()));
        for (const auto& [f, v] : fields) s.put(rt::Symbol(f), v);
        ASSERT_TRUE(s.COMMITANDUNLOCK());
    }
    // Call this before check: the upgrades that fill a blank series or location are then expected
    // to write A and 01.
    static void defaults() {
        set_sys("DEFAULTSSR"_sym, Value("A"));
        set_sys("DEFLOCATION"_sym, Value("01"));
    }
};

TEST_F(DocumentTables, ReceiptNumbersAndAmounts) {
    check("RCDTL1");
    auto r = open("RCDTL1", Value(true), Value("RD1_SR"));
    add(*r, {{"RD1SR", Value("A")},
             {"RD1RCPTNO", Value(17)},
             {"RD1AMTRECD", Value(1000)},
             {"RD1REBATE", Value(20)},
             {"RD1INTR", Value(5)}});
    // The text has a dash and six digits, while the key searched for below has neither: it is A
    // followed by five digits.
    EXPECT_EQ(text(access(*r, "RCPTNO")), "A-000017");
    EXPECT_TRUE(r->seek(Value("A00017"), false));
    // The credit is the amount received plus the rebate less the interest: 1000 + 20 - 5 = 1015.
    EXPECT_DOUBLE_EQ(access(*r, "AMTCREDIT").number_value(), 1015);
    EXPECT_DOUBLE_EQ(access(*r, "CRAMTTOAC").number_value(), 1015);
    check("RCDTL2");
    auto b = open("RCDTL2");
    // With no RD2BILLNO the text voucher number 000123 is used as it stands; the next record has
    // only the number 42, which is padded to six digits.
    add(*b, {{"RD2BILLSR", Value("1SS")}, {"RD2GLVHNO", Value("000123")}});
    EXPECT_EQ(text(access(*b, "BILLNO")), "1SS-000123");
    add(*b, {{"RD2BILLSR", Value("1SS")}, {"RD2BILLNO", Value(42)}});
    EXPECT_EQ(text(access(*b, "BILLNO")), "1SS-000042");
}

TEST_F(DocumentTables, ReceiptHeaderUpgradeAddsOnlyTheMissingStamp) {
    // The old layout already has RHMODIFYDT but not RHMODIFYTM. Only the missing column is filled,
    // from RHTIME with seconds added (09:05 becomes 09:05:00); the existing date stays blank even
    // though RHDATE has a value.
    old_table("RCHDR.DBF", {"RHSEQNO N 6 0", "RHDATE D 8 0", "RHTIME C 5 0", "RHMODIFYDT D 8 0"},
              {{{"RHDATE", date(2024, 4, 1)}, {"RHTIME", Value("09:05")}}});
    check("RCHDR");
    EXPECT_EQ(column("RCHDR", "RHMODIFYTM"), (Texts{"09:05:00"}));
    EXPECT_EQ(column("RCHDR", "RHMODIFYDT"), (Texts{""}));
    EXPECT_EQ(status_log(), (Texts{"4:Updating  modify time Please Wait....", "4:"}));
}

TEST_F(DocumentTables, ReceiptBillSeriesWidened) {
    // Each list holds two-character series ended by a backslash. A bill series in TRANSERIES
    // doubles its letter (1S to 1SS), one in TRANRETSR gets A (1o to 1oA), and 1P, found in
    // neither, keeps its two characters in the wider column.
    global->TRANSERIES = Value("1S\\");
    global->TRANRETSR = Value("1o\\");
    old_table("RCDTL2.DBF", {"RD2BILLSR C 2 0", "RD2BILLNO N 6 0"},
              {{{"RD2BILLSR", Value("1S")}}, {{"RD2BILLSR", Value("1o")}}, {{"RD2BILLSR", Value("1P")}}});
    check("RCDTL2");
    EXPECT_EQ(column("RCDTL2", "RD2BILLSR"), (Texts{"1SS", "1oA", "1P"}));
    EXPECT_EQ(status_log(), (Texts{"4:Updating Receipt Please Wait....", "4:"}));
}

TEST_F(DocumentTables, ReceiptBillSeriesOfTheAgentPrincipal) {
    // With YOMFLAG set, 1S gets the sub-series A instead of a second S.
    set_kn("YOMFLAG"_sym, Value(true));
    old_table("RCDTL2.DBF", {"RD2BILLSR C 2 0"}, {{{"RD2BILLSR", Value("1S")}}});
    check("RCDTL2");
    EXPECT_EQ(column("RCDTL2", "RD2BILLSR"), (Texts{"1SA"}));
}

TEST_F(DocumentTables, ReminderInvoiceNumbersAndDateOrder) {
    old_table("REMIND.DBF", {"INVNO C 7 0", "RDAY N 2 0", "RMONTH N 2 0", "RYEAR N 4 0"},
              {{{"INVNO", Value("S000123")}, {"RDAY", Value(5)}, {"RMONTH", Value(3)}, {"RYEAR", Value(2024)}},
               {{"INVNO", Value("C000001")}, {"RDAY", Value(4)}, {"RMONTH", Value(4)}, {"RYEAR", Value(2024)}}});
    check("REMIND");
    // The leading letter is doubled and the digits are kept, so S000123 becomes SS000123.
    EXPECT_EQ(column("REMIND", "INVNO"), (Texts{"SS000123", "CC000001"}));
    EXPECT_EQ(status_log(), (Texts{"4:Updating Reminder Please Wait....", "4:"}));
    auto r = open("REMIND", Value(true), Value("RM_DT"));
    r->go_top();
    // The row of 4 April comes ahead of the row of 5 March, so RM_DT does not run in ascending
    // calendar order.
    EXPECT_EQ(shown(r->get("INVNO"_sym)), "CC000001");
}

TEST_F(DocumentTables, ReportLayoutsUseTheShortIndexName) {
    check("REPOHDR");
    check("REPODTL");
    EXPECT_TRUE(dir.exists("REPOHDR.DBF"));
    // The index file's name drops the D of the table's name, so code that looks for the index
    // cannot derive it from REPOHDR; REPODTL keeps the same name for both files.
    EXPECT_TRUE(dir.exists("REPOHR.CDX"));
    EXPECT_FALSE(dir.exists("REPOHDR.CDX"));
    EXPECT_TRUE(dir.exists("REPODTL.CDX"));
    auto h = open("REPOHDR", Value(true), Value("RPH_NM"));
    add(*h, {{"RPHREPONM", Value("Sales Summary")}});
    // The name was stored in mixed case and is found in capitals, so searches on RPH_NM need an
    // upper-case key.
    EXPECT_TRUE(h->seek(Value("SALES SUMMARY"), false));
}

TEST_F(DocumentTables, AdjustmentUpgradeFillsOnlyEmptyValues) {
    defaults();
    // The first row has no series or location and takes the defaults; the second has B and 05 and
    // must keep them.
    old_table("ADJHDR.DBF", {"ADSR C 1 0", "ADSERIES C 1 0", "ADLOCCODE C 2 0", "ADSEQNO N 6 0"},
              {{{"ADSR", Value("J")}}, {{"ADSR", Value("J")}, {"ADSERIES", Value("B")}, {"ADLOCCODE", Value("05")}}});
    check("ADJHDR");
    EXPECT_EQ(column("ADJHDR", "ADSERIES"), (Texts{"A", "B"}));
    EXPECT_EQ(column("ADJHDR", "ADLOCCODE"), (Texts{"01", "05"}));
    // This upgrade leaves its message standing: no closing "4:" entry follows it, unlike the
    // receipt and reminder upgrades.
    EXPECT_EQ(status_log(), (Texts{"4:Updating Adjustment Please Wait... "}));
}

TEST_F(DocumentTables, SalesOrderLineTexts) {
    check("PORDER");
    auto l = open("PORDER");
    add(*l, {{"POORDQTY", Value(12)}, {"POBOXSIZE", Value(5)}, {"PORATE", Value(120)}, {"PODATE", date(2024, 6, 1)}});
    // Without SALESINBOX the quantity is one number, 12 characters wide. With it, 12 pieces in
    // boxes of 5 read as 2 boxes and 2 loose, each part 6 wide.
    EXPECT_EQ(text(access(*l, "POBOXLOOSEQTY")), "          12");
    set_sys("SALESINBOX"_sym, Value(true));
    EXPECT_EQ(text(access(*l, "POBOXLOOSEQTY")), "     2+     2");
    EXPECT_EQ(text(access(*l, "POORDBOXLOOSEQTY")), "     2+     2");
    EXPECT_EQ(text(access(*l, "POBOXLOOSEFLAG")), "*");
    // The rate is per box: 12 / 5 * 120 = 288.
    EXPECT_DOUBLE_EQ(access(*l, "POAMOUNT").number_value(), 288);
    // With no invoice number on the line this access gives the order date; the second record shows
    // that it gives the invoice's series and number instead once there is one.
    EXPECT_EQ(shown(access(*l, "POORDDATE")), "20240601");
    // A box size of 0 must not divide: all 12 due pieces count as loose, and the amount treats the
    // rate as per piece, -7 * 120 = -840.
    add(*l, {{"POORDQTY", Value(-7)},
             {"PODUEQTY", Value(12)},
             {"POBOXSIZE", Value(0)},
             {"PORATE", Value(120)},
             {"POINVSR", Value("SA")},
             {"POINVNO", Value(42)}});
    EXPECT_EQ(text(access(*l, "PODUEBOXLOOSEQTY")), "     0+    12");
    EXPECT_EQ(text(access(*l, "POBOXLOOSEDUEQTY")), "     0+    12");
    EXPECT_EQ(text(access(*l, "POBOXLOOSEFLAG")), " ");
    EXPECT_DOUBLE_EQ(access(*l, "POAMOUNT").number_value(), -840);
    EXPECT_EQ(text(access(*l, "POORDDATE")), "INVSA000042");
    ASSERT_TRUE(l->RECLOCK(Value()));
    l->put("POBOXSIZE"_sym, Value(5));
    l->COMMITANDUNLOCK();
    // Negative quantities round down to whole boxes, so the loose part stays positive: -2 * 5 + 3
    // = -7.
    EXPECT_EQ(text(access(*l, "POBOXLOOSEQTY")), "    -2+     3");
}

TEST_F(DocumentTables, SalesOrderViewsOpenTheTablesFiles) {
    check("POHDR");
    check("PORDER");
    // This class works on POHDR's own files. The record added through it is therefore found again
    // under POHDR after the close, and its PO_NO key is type, sub-series and six-digit number.
    auto h = open("ORDERFORMBROWSERDETAIL_POHDR");
    ASSERT_TRUE(h->used());
    add(*h, {{"ORDSR", Value("g")}, {"ORDSSR", Value("A")}, {"ORDSEQNO", Value(7)}});
    h->lib_setorder(Value("PO_NO"));
    EXPECT_TRUE(h->seek(Value("gA000007"), false));
    h->CLOSE();
    EXPECT_EQ(column("POHDR", "ORDSEQNO"), (Texts{"7"}));
    EXPECT_TRUE(open("ORDERFORMDETAIL_PORDER")->used());
    // Opening a view must not create a table file named after the view.
    EXPECT_FALSE(dir.exists("ORDERFORMDETAIL_PORDER.DBF"));
}

TEST_F(DocumentTables, SalesOrderHeaderUpgradeStamps) {
    old_table("POHDR.DBF", {"ORDSR C 1 0", "ORDDATE D 8 0"}, {{{"ORDDATE", date(2024, 2, 3)}}});
    check("POHDR");
    // The modify date is taken from the order date. The time comes from the clock, so only its
    // length, as in hh:mm:ss, can be checked.
    EXPECT_EQ(column("POHDR", "ORMODIFYDT"), (Texts{"20240203"}));
    EXPECT_EQ(column("POHDR", "ORMODIFYTM")[0].size(), 8u);
    EXPECT_EQ(status_log(), (Texts{"4:Updating  modify date Please Wait....",
                                   "4:", "4:Updating  modify time Please Wait....", "4:"}));
}

TEST_F(DocumentTables, SalesOrderLineUpgradeFillsTheOrderReferences) {
    defaults();
    // Only the S row with order number 9 is to be filled. The P row has the same number, the C row
    // has none and the A row also has STCHSEQNO 3; all three must stay as they are.
    old_table("STOCK.DBF",
              {"STSR C 1 0", "STOSEQNO N 6 0", "STCHSEQNO N 6 0", "STOSERIES C 1 0", "STOSSR C 1 0", "STPOSEQNO N 6 0",
               "STOISEQNO N 6 0"},
              {{{"STSR", Value("S")}, {"STOSEQNO", Value(9)}},
               {{"STSR", Value("P")}, {"STOSEQNO", Value(9)}},
               {{"STSR", Value("C")}},
               {{"STSR", Value("A")}, {"STOSEQNO", Value(9)}, {"STCHSEQNO", Value(3)}}});
    old_table("PORDER.DBF", {"POSEQNO N 6 0", "POINVNO N 6 0"}, {{{"POINVNO", Value(5)}}, {{"POSEQNO", Value(2)}}});
    // Checking PORDER also changes STOCK, so both files have to exist before this call.
    check("PORDER");
    EXPECT_EQ(column("PORDER", "POORDSR"), (Texts{"g", "g"}));
    EXPECT_EQ(column("PORDER", "POORDSSR"), (Texts{"A", "A"}));
    EXPECT_EQ(column("PORDER", "POISEQNO"), (Texts{"1", "1"}));
    EXPECT_EQ(column("PORDER", "POLOCCODE"), (Texts{"01", "01"}));
    EXPECT_EQ(column("PORDER", "POBOXSIZE"), (Texts{"1", "1"}));
    // The line with invoice number 5 gets the series SS; the line without an invoice stays blank.
    EXPECT_EQ(column("PORDER", "POINVSR"), (Texts{"SS", ""}));
    EXPECT_TRUE(status_log().empty());
    // Opens STOCK by its path through the plain DBFSERVER class, with no check of STOCK in this
    // test, so the values seen are those left by PORDER's upgrade.
    auto stock = rt::ref_cast<DBFSERVER>(rt::create("DBFSERVER"_sym, {Value(dir.win() + "STOCK.DBF"), Value(false)}));
    EXPECT_EQ(column(*stock, "STOSERIES"), (Texts{"g", "", "", ""}));
    EXPECT_EQ(column(*stock, "STOSSR"), (Texts{"A", "", "", ""}));
    EXPECT_EQ(column(*stock, "STPOSEQNO"), (Texts{"9", "0", "0", "0"}));
    EXPECT_EQ(column(*stock, "STOISEQNO"), (Texts{"1", "0", "0", "0"}));
}

TEST_F(DocumentTables, OrderFormLineTextsAndAmount) {
    check("FRFMDTL");
    auto l = open("FRFMDTL");
    add(*l, {{"FDQTY", Value(30)}, {"FDBOXSIZE", Value(10)}, {"FDRATE", Value(120)}, {"FDFREEQTY", Value(12)}});
    // 30 pieces in boxes of 10 at 120 a box make 360; the 12 free pieces are not charged.
    EXPECT_DOUBLE_EQ(access(*l, "FDAMOUNT").number_value(), 360);
    EXPECT_EQ(text(access(*l, "FDBOXLOOSEQTY")), "          30");
    set_sys("PURCHINBOX"_sym, Value(true));
    EXPECT_EQ(text(access(*l, "FDBOXLOOSEQTY")), "     3+     0");
    EXPECT_EQ(text(access(*l, "FDBOXLOOSEFREEQTY")), "     1+     2");
    EXPECT_EQ(text(access(*l, "FDBOXLOOSEFLAG")), "*");
    // Without a box size the rate is per piece, 30 * 120 = 3600, and the whole quantity is shown
    // as loose.
    add(*l, {{"FDQTY", Value(30)}, {"FDRATE", Value(120)}});
    EXPECT_DOUBLE_EQ(access(*l, "FDAMOUNT").number_value(), 3600);
    EXPECT_EQ(text(access(*l, "FDBOXLOOSEQTY")), "     0+    30");
    EXPECT_EQ(text(access(*l, "FDBOXLOOSEFLAG")), " ");
}

TEST_F(DocumentTables, OrderFormHeaderUpgrade) {
    defaults();
    old_table("FRFMHDR.DBF", {"FHSR C 1 0", "FHSEQNO N 6 0", "FHDATE D 8 0"},
              {{{"FHSR", Value("O")}, {"FHDATE", date(2024, 1, 2)}}});
    check("FRFMHDR");
    EXPECT_EQ(column("FRFMHDR", "FHSERIES"), (Texts{"A"}));
    EXPECT_EQ(column("FRFMHDR", "FHLOCCODE"), (Texts{"01"}));
    // The time comes from the clock, so the test checks only that it has five characters, as in
    // hh:mm.
    EXPECT_EQ(column("FRFMHDR", "FHTIME")[0].size(), 5u);
    EXPECT_EQ(column("FRFMHDR", "FHMODIFYDT"), (Texts{"20240102"}));
    // Series and location are logged at level 1 with no clearing entry; the steps after them log
    // at level 4 and clear.
    EXPECT_EQ(status_log(),
              (Texts{"1:Updating FRFMHDR Series Please Wait.....", "1:Updating FRFMHDR Location Please Wait.....",
                     "4:", "4:Updating  modify date Please Wait....", "4:", "4:Updating  modify time Please Wait....",
                     "4:"}));
}

TEST_F(DocumentTables, OrderFormLineUpgradeTakesTheHeadersAndRenumbers) {
    defaults();
    check("FRFMHDR");
    {
        // The inner scope lets go of this table before the line table's upgrade needs the headers.
        // Header 2 is stored ahead of header 1, so file order and number order differ.
        auto h = open("FRFMHDR");
        add(*h, {{"FHSR", Value("O")},
                 {"FHSERIES", Value("A")},
                 {"FHSEQNO", Value(2)},
                 {"FHSPCD", Value("SUP2")},
                 {"FHDATE", date(2024, 5, 2)}});
        add(*h, {{"FHSR", Value("O")},
                 {"FHSERIES", Value("A")},
                 {"FHSEQNO", Value(1)},
                 {"FHSPCD", Value("SUP1")},
                 {"FHDATE", date(2024, 5, 1)}});
        // An F header with a supplier code exists, yet the F line below must end with no supplier,
        // date or new line number: only O lines take these from their header.
        add(*h, {{"FHSR", Value("F")}, {"FHSERIES", Value("A")}, {"FHSEQNO", Value(1)}, {"FHSPCD", Value("SUP9")}});
    }
    old_table("FRFMDTL.DBF", {"FDSR C 1 0", "FDSEQNO N 6 0", "FDQTY N 5 0", "FDQTY1 N 5 0", "FDISEQNO N 6 0"},
              {{{"FDSR", Value("O")}, {"FDSEQNO", Value(2)}, {"FDQTY", Value(4)}, {"FDISEQNO", Value(1)}},
               {{"FDSR", Value("O")}, {"FDSEQNO", Value(1)}, {"FDQTY", Value(6)}, {"FDISEQNO", Value(7)}},
               {{"FDSR", Value("O")}, {"FDSEQNO", Value(1)}, {"FDQTY", Value(5)}, {"FDISEQNO", Value(3)}},
               {{"FDSR", Value("F")}, {"FDSEQNO", Value(1)}, {"FDQTY1", Value(8)}}});
    check("FRFMDTL");
    EXPECT_EQ(column("FRFMDTL", "FDSERIES"), (Texts{"A", "A", "A", "A"}));
    EXPECT_EQ(column("FRFMDTL", "FDLOCCODE"), (Texts{"01", "01", "01", "01"}));
    EXPECT_EQ(column("FRFMDTL", "FDBOXSIZE"), (Texts{"1", "1", "1", "1"}));
    // A missing FDQTY1 is copied from FDQTY (4, 6 and 5), while the 8 already there is kept.
    EXPECT_EQ(column("FRFMDTL", "FDQTY1"), (Texts{"4", "6", "5", "8"}));
    EXPECT_EQ(column("FRFMDTL", "FDSPCD"), (Texts{"SUP2", "SUP1", "SUP1", ""}));
    EXPECT_EQ(column("FRFMDTL", "FDDATE"), (Texts{"20240502", "20240501", "20240501", ""}));
    // Header 1 first (its lines in line-number order), then header 2; each
    // new number follows the highest of the series so far.
    EXPECT_EQ(column("FRFMDTL", "FDISEQNO"), (Texts{"10", "9", "8", "0"}));
    EXPECT_EQ(status_log(),
              (Texts{"1:Updating FDDTL Location Please Wait.....", "1:Updating FDDTL Series Please Wait....."}));
}

TEST_F(DocumentTables, StockValuationSchemesAndUpgrade) {
    check("SVDTL1");
    auto one = open("SVDTL1");
    add(*one, {{"SV1BASEQTY", Value(10)}, {"SV1FREEQTY", Value(1)}});
    // Each part is 7 characters wide and joined by a bare plus sign; SV2SCHEME below puts a blank
    // on each side of it.
    EXPECT_EQ(text(access(*one, "SV1SCHEME")), "     10+      1");
    old_table("SVDTL2.DBF", {"SV2SR C 1 0", "SV2BASEQTY N 10 0", "SV2FREEQTY N 10 0"},
              {{{"SV2SR", Value("O")}, {"SV2BASEQTY", Value(10)}, {"SV2FREEQTY", Value(1)}},
               {{"SV2SR", Value("P")}},
               {{"SV2SR", Value("I")}}});
    check("SVDTL2");
    EXPECT_EQ(column("SVDTL2", "SV2LOCCODE"), (Texts{"01", "01", "01"}));
    EXPECT_EQ(column("SVDTL2", "SV2PISSR"), (Texts{"A", "P", "I"}));
    EXPECT_EQ(status_log(), (Texts{"4:Updating Stock valuation Location  Please Wait....",
                                   "4:", "4:Updating Stock valuation Series  Please Wait....", "4:"}));
    auto two = open("SVDTL2");
    two->go_top();
    EXPECT_EQ(text(access(*two, "SV2SCHEME")), "     10 +       1");
}

TEST_F(DocumentTables, StatementBillSeriesWidened) {
    defaults();
    // With a bill number, a listed series doubles its letter (1S to 1SS) and others get the
    // default A (1P to 1PA, S to SA). The fourth row has no bill number and stays 1S.
    global->TRANSERIES = Value("1C\\1S\\1A\\1O\\");
    old_table("SMTDTL.DBF", {"STMTNO N 6 0", "BILLSR C 2 0", "BILLNO N 6 0"},
              {{{"BILLSR", Value("1S")}, {"BILLNO", Value(1)}},
               {{"BILLSR", Value("1C")}, {"BILLNO", Value(2)}},
               {{"BILLSR", Value("1P")}, {"BILLNO", Value(3)}},
               {{"BILLSR", Value("1S")}},
               {{"BILLSR", Value("S ")}, {"BILLNO", Value(4)}}});
    check("SMTDTL");
    EXPECT_EQ(column("SMTDTL", "BILLSR"), (Texts{"1SS", "1CC", "1PA", "1S", "SA"}));
}

TEST_F(DocumentTables, StatementBillSeriesOfTheAgentPrincipal) {
    defaults();
    global->TRANSERIES = Value("1C\\1S\\1A\\1O\\");
    set_kn("YOMFLAG"_sym, Value(true));
    old_table("SMTDTL.DBF", {"BILLSR C 2 0", "BILLNO N 6 0"}, {{{"BILLSR", Value("1S")}, {"BILLNO", Value(1)}}});
    check("SMTDTL");
    // 1S is in TRANSERIES here too, but YOMFLAG takes precedence and gives A rather than S.
    EXPECT_EQ(column("SMTDTL", "BILLSR"), (Texts{"1SA"}));
}

TEST_F(DocumentTables, SalesPersonBillsGetTheDefaultSubSeries) {
    set_sys("DEFAULTSSR"_sym, Value("B"));
    old_table("SPOSDTL.DBF", {"SPNO N 6 0", "SPSR C 1 0", "SPINVNO N 6 0", "SPDATE D 8 0"},
              {{{"SPSR", Value("S")}, {"SPINVNO", Value(5)}, {"SPDATE", date(2024, 1, 1)}},
               {{"SPSR", Value("C")}, {"SPINVNO", Value(5)}, {"SPDATE", date(2024, 1, 1)}}});
    check("SPOSDTL");
    EXPECT_EQ(column("SPOSDTL", "SPINVSR"), (Texts{"B", "B"}));
    auto s = open("SPOSDTL", Value(true), Value("SPOS_DT"));
    // Both rows share a date and an invoice number and differ only in SPSR; neither may drop out
    // of the SPOS_DT order.
    EXPECT_EQ(s->COUNT({}).as_long(), 2);
}

TEST_F(DocumentTables, VatInvoiceVoucherNumbersAndUpgrade) {
    old_table(
        "VINVHDR.DBF", {"VIHVTSR C 2 0", "VIHVHNO N 6 0"},
        {{{"VIHVTSR", Value("1S")}, {"VIHVHNO", Value(42)}}, {{"VIHVTSR", Value("1C")}}, {{"VIHVTSR", Value("1")}}});
    check("VINVHDR");
    // The sub-series is the second character of the old series, so 1S gives S, and a series of one
    // character gives a blank.
    EXPECT_EQ(column("VINVHDR", "VIHVTSSR"), (Texts{"S", "C", ""}));
    EXPECT_EQ(status_log(), (Texts{"4:Updating VinVhdr Please Wait....", "4:"}));
    auto v = open("VINVHDR");
    // Order 0 is the file's natural order, so the top record is the first one written, the one
    // with number 42.
    v->lib_setorder(Value(0));
    v->go_top();
    ASSERT_TRUE(v->RECLOCK(Value()));
    v->put("VIHVTSSR"_sym, Value("A"));
    v->COMMITANDUNLOCK();
    EXPECT_EQ(text(access(*v, "VOUCHERNO")), "1SA000042");
    v->CLOSE();
    status_log().clear();
    // The column now exists, so a second check must run no upgrade step and log nothing.
    check("VINVHDR");
    EXPECT_TRUE(status_log().empty());
}

TEST_F(DocumentTables, TransactionListRows) {
    check("TTRAN");
    auto t = open("TTRAN", Value(true), Value("TTR_NO"));
    rt::send(
        *t, "APPENDINTRAN"_sym,
        {Value(true), Value(1), Value("SA"), Value("Sale"), Value(42), Value("C1"), Value("Party"), Value(1500.50)});
    // The key is the list number in six digits, the series, and the document number in six digits.
    EXPECT_TRUE(t->seek(Value("000001SA000042"), false));
    EXPECT_EQ(shown(t->get("PARTYCD"_sym)), "C1");
    EXPECT_EQ(shown(rt::send(*t, "FIELDGET"_sym, {Value("PARYTNAME")})), "Party");
    rt::send(
        *t, "APPENDINTRAN"_sym,
        {Value(false), Value(2), Value("SB"), Value("Sale"), Value(43), Value("C2"), Value("Other"), Value(1.239)});
    // After a call whose first argument is false, the earlier SA row is no longer in the table.
    EXPECT_EQ(column(*t, "TRANSR"), (Texts{"SB"}));
    // Amounts are kept to two decimals, so 1.239 is stored as 1.24.
    EXPECT_EQ(column(*t, "AMOUNT"), (Texts{"1.24"}));
}
