// The receipt's voucher and its refusal without the ledger posting, the cash
// counter's invoice values and the names the document tables and their views
// read from the masters.
#include <gtest/gtest.h>

#include "tables/kn-documents/receipt.h"
#include "tables/testkit.h"
#include "util/words.h"

using namespace tablestest;
using rt::Value;

// Sets up one customer account and two ledger bills, then lets a test add a receipt and the bills
// it pays. receipt() and bill() both write series A and number 42, which ties the bills to the
// receipt; args() supplies the tables and accounts for the voucher.
class ReceiptVoucher : public TablesFixture {
protected:
    rt::Ref<RCDTL1> receipts;
    rt::Ref<DBFSERVER> accounts, ledger, links, bills;
    // Written both to the ledger's GLISNO and to the bills' RD2GLISNO, so that a paid bill finds
    // its ledger row.
    const std::string first_item = "\x80\x81";

    void SetUp() override {
        TablesFixture::SetUp();
        for (const char* cls : {"RCDTL1", "RCDTL2", "ACCOUNT", "GRLEDGER", "LINK"}) check(cls);
        // Makes CASH001 the cash account. Passing it to args() gives the cash narrations, passing
        // BANK001 the bank ones.
        set_global("CASH"_sym, Value("CASH001"));
        receipts = rt::ref_cast<RCDTL1>(open("RCDTL1"));
        accounts = open("ACCOUNT", Value(true), Value("AC_SR"));
        ledger = open("GRLEDGER", Value(true), Value("GL_SR"));
        links = open("LINK");
        bills = open("RCDTL2", Value(true), Value("Rd2_sr"));
        // The ledger side knows the customer as CU00001, the last of the arguments in args(),
        // while the receipt itself carries the customer code C000001.
        add(*accounts, {{"ACISNO", Value("CU00001")}, {"ACNAME", Value("Meera Stores")}});
        // Two sale bills in the ledger.
        add(*ledger, {{"GLVTSERIES", Value("1SS")},
                      {"GLVHNO", Value("000123")},
                      {"GLISNO", Value(first_item)},
                      {"GLDATE", date(2024, 4, 5)},
                      {"GLLINKED", Value(10)}});
        // This bill has no linked amount, while the first starts at 10, a figure the last test of
        // this fixture looks for again.
        add(*ledger, {{"GLVTSERIES", Value("1SS")},
                      {"GLVHNO", Value("000130")},
                      {"GLISNO", Value(first_item)},
                      {"GLDATE", date(2024, 4, 9)}});
    }

    // The extra fields go after the base ones. The callers here pass only fields the base row
    // lacks, so no field is given twice.
    void receipt(const char* category, Row more = {}) {
        Row row{{"RD1SEQNO", Value(17)},  {"RD1TYPE", Value(category)},    {"RD1SR", Value("A")},
                {"RD1RCPTNO", Value(42)}, {"RD1CUCODE", Value("C000001")}, {"RD1AMTRECD", Value(1000)}};
        row.insert(row.end(), more.begin(), more.end());
        add(*receipts, row);
    }
    // The bill series is fixed at 1SS to match the ledger rows of SetUp; the voucher text has to
    // be one of theirs, "000123" or "000130", for the bill's date to be found.
    void bill(const char* voucher, int number, double received, double rebate = 0, double interest = 0) {
        add(*bills, {{"RD2SR", Value("A")},
                     {"RD2RCPTNO", Value(42)},
                     {"RD2BILLSR", Value("1SS")},
                     {"RD2BILLNO", Value(number)},
                     {"RD2GLVHNO", Value(voucher)},
                     {"RD2GLISNO", Value(first_item)},
                     {"RD2AMTRECD", Value(received)},
                     {"RD2REBATE", Value(rebate)},
                     {"RD2INTR", Value(interest)}});
    }
    // POSTVOUCHER's arguments: the cash or bank account and the link switch vary.
    std::vector<Value> args(const char* cash_or_bank, bool link = true) {
        // The order is what POSTVOUCHER and receipt_voucher read by position. REBATE1 and INTR001
        // are the accounts for rebate and interest, and the 1 and 30 April dates near the end are
        // the statement period shown in the narration of a statement receipt.
        return {Value(accounts),   Value(ledger),       Value(links),      Value(bills),
                date(2024, 4, 30), Value(cash_or_bank), Value("REBATE1"),  Value("INTR001"),
                Value(link),       date(2024, 4, 1),    date(2024, 4, 30), Value("CU00001")};
    }
    static Texts texts_of(const rt::Array& a) {
        Texts out;
        for (const Value& v : a) out.push_back(shown_as_stored(v));
        return out;
    }
};

TEST_F(ReceiptVoucher, BankReceiptAgainstBillsWithRebateAndInterest) {
    receipt("B", {{"RD1REBATE", Value(20)},
                  {"RD1INTR", Value(5)},
                  {"RD1CHQNO", Value("554433")},
                  {"RD1CHQDT", date(2024, 4, 28)},
                  {"RD1BANK", Value("Union Bank")},
                  {"RD1REMARK", Value("  part payment  ")}});
    // The two bills add up to the receipt: 600 + 400 is the 1000 received, 20 the rebate and 5 the
    // interest.
    bill("000123", 123, 600, 20);
    bill("000130", 130, 400, 0, 5);
    RCDTL1::Voucher v = receipts->receipt_voucher(rt::Args(args("BANK001")));
    // The voucher number is the series and the receipt number in five digits, six characters in
    // all.
    EXPECT_EQ(v.voucher, "A00042");
    // The bill dates come from the ledger rows, as bill() stores none. A bracket follows a bill
    // number only where that bill has a rebate or interest.
    const std::string narration = "Cheque No. 554433 Dt." + rt::dtoc(rt::ymd_to_day(2024, 4, 28)) +
                                  " of Union Bank recd against  Bill Nos. 1SS-000123(Re. 20.00) Dt. " +
                                  DTOC2(date(2024, 4, 5)) + ", 1SS-000130(Int. 5.00) Dt. " + DTOC2(date(2024, 4, 9));
    EXPECT_EQ(texts_of(v.codes), (Texts{"CU00001", "REBATE1", "INTR001", "BANK001"}));
    // The entries balance: 1015 - 20 + 5 - 1000 = 0. The customer's 1015 is the 1000 received plus
    // the rebate of 20 less the interest of 5.
    EXPECT_EQ(texts_of(v.amounts), (Texts{"1015.00", "-20.00", "5.00", "-1000.00"}));
    Texts n = texts_of(v.narrations);
    ASSERT_EQ(n.size(), 4u);
    // The customer's entry adds the totals and the remark, trimmed of its blanks, to the text that
    // the bank's entry carries alone.
    EXPECT_EQ(n[0], narration + "(Rebate Allowed 20.00)(Interest Charged 5.00) part payment");
    // The account name is not trimmed: it keeps its trailing blanks up to 40 characters.
    EXPECT_EQ(n[1], "Rebate Allowed to " + rt::padr("Meera Stores", 40));
    EXPECT_EQ(n[2], "Interest charged from " + rt::padr("Meera Stores", 40));
    EXPECT_EQ(n[3], narration);
    ASSERT_EQ(v.bills.size(), 2u);
    // A bill is settled by what was received plus its rebate less its interest: 600 + 20 = 620 and
    // 400 - 5 = 395, together the 1015 applied.
    EXPECT_DOUBLE_EQ(v.bills[0].paid, 620);
    EXPECT_DOUBLE_EQ(v.bills[1].paid, 395);
    EXPECT_DOUBLE_EQ(v.applied, 1000 + 20 - 5);  // the bills' total with the receipt's rebate and interest
}

TEST_F(ReceiptVoucher, NarrationsByCategoryAndAccount) {
    // The cheque number and bank are filled in on purpose: with the cash account neither may show
    // up in the narration. Without rebate or interest the voucher has two entries instead of four.
    receipt("O", {{"RD1CHQNO", Value("1")}, {"RD1BANK", Value("X")}});
    bill("000123", 123, 600);
    RCDTL1::Voucher v = receipts->receipt_voucher(rt::Args(args("CASH001")));
    EXPECT_EQ(texts_of(v.narrations), (Texts{"Cash Received Against. on A/c.", "Cash Received Against. on A/c."}));
    EXPECT_TRUE(v.bills.empty());  // an "on account" receipt reads no bill
    EXPECT_FALSE(v.against_bills);

    // A skip of no records stays on the same receipt, so the edit below turns it into a statement
    // receipt. Its bank X remains from before; with the cheque number blank the narration opens
    // with the bank.
    receipts->skip(0);
    edit(*receipts, {{"RD1TYPE", Value("S")}, {"RD1CHQNO", Value("")}, {"RD1AMTRECD", Value(700)}});
    v = receipts->receipt_voucher(rt::Args(args("BANK001")));
    EXPECT_EQ(shown_as_stored(v.narrations.get(1)), "Bank X recd against  Statement Dated " +
                                                        rt::dtoc(rt::ymd_to_day(2024, 4, 1)) + " to " +
                                                        rt::dtoc(rt::ymd_to_day(2024, 4, 30)));
    // The bill is read this time, yet the amount applied is the receipt's 700 and not the 600 the
    // bill shows as received.
    ASSERT_EQ(v.bills.size(), 1u);
    EXPECT_DOUBLE_EQ(v.applied, 700);  // a statement applies what the customer was credited
}

TEST_F(ReceiptVoucher, NothingIsWrittenWithoutTheLedgerPosting) {
    // With LEDGERPOST linked in, the refusal cannot happen, so the test has nothing to check.
    if (rt::is_function("LEDGERPOST"_sym)) GTEST_SKIP() << "the ledger posting is part of the program";
    receipt("B");
    bill("000123", 123, 600);
    // Sent by name through the runtime, as a caller without the class would do it, so the refusal
    // has to come back as a false value.
    EXPECT_FALSE(rt::is_true(rt::send(*receipts, "POSTVOUCHER"_sym, rt::Args(args("CASH001")))));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "Receipt A-000042 not posted: the ledger posting is not available");
    // The bills keep their linked amounts and no link was written.
    ASSERT_TRUE(ledger->seek(Value("1SS000123" + first_item), false));
    // SetUp gave this bill 10. Had the 600 of the receipt been linked before the refusal, the
    // amount would differ.
    EXPECT_DOUBLE_EQ(number(*ledger, "GLLINKED"), 10);
    EXPECT_TRUE(values(*links, "LINKGLSR").empty());
}

// Fills the four master tables that the document tables and views look names up in. A test opens a
// view, assigns it the masters it needs, adds a row holding a code and reads the name back through
// the view's access.
class DocumentNames : public TablesFixture {
protected:
    rt::Ref<DBFSERVER> customers, suppliers, products, locations;

    void SetUp() override {
        TablesFixture::SetUp();
        for (const char* cls : {"CUSTOMER", "SUPPLIER", "PRODUCT", "LOCATION"}) check(cls);
        customers = open("CUSTOMER", Value(true), Value("CU_CD"));
        add(*customers,
            {{"CUCODE", Value("C000001")}, {"CUNAME", Value("Meera Stores")}, {"CUSTATION", Value("Pune")}});
        suppliers = open("SUPPLIER", Value(true), Value("SU_CD"));
        add(*suppliers,
            {{"SUCODE", Value("S000001")}, {"SUNAME", Value("Arvind Pharma")}, {"SUSTATION", Value("Vapi")}});
        // The code looks like a customer's but exists among the suppliers only, which the tax-form
        // check needs for its second case.
        add(*suppliers, {{"SUCODE", Value("C000002")}, {"SUNAME", Value("Both Ways")}});
        products = open("PRODUCT", Value(true), Value("PD_CD"));
        // The low unit of 10 is the number expected in front of the packing, as in "10 100ML".
        add(*products, {{"PDCODE", Value("P1")},
                        {"PDNAME", Value("Coughex")},
                        {"PDPACKING", Value("100ML")},
                        {"PDLOWUNIT", Value(10)}});
        locations = open("LOCATION", Value(true), Value("LC_CD"));
        add(*locations, {{"LOCCODE", Value("01")}, {"LOCNAME", Value("Main")}});
    }
    // Names come back padded with blanks, so they are trimmed on the right before comparing.
    static std::string shown_access(DBFSERVER& t, const char* name) { return rt::rtrim(text(access(t, name))); }
};

TEST_F(DocumentNames, CashCounterReadsTheListedInvoice) {
    check("CASHDTL");
    check("CMHDR");
    // CASHDTL seeks by series and six-digit number, so the memos must be open in an order with
    // that key.
    auto memos = open("CMHDR", Value(true), Value("CM_NO"));
    // The net bill amount expected below is the 500 with the adjustment of -0.5 added, 499.5.
    add(*memos, {{"SISERIES", Value("C")},
                 {"SINO", Value(123)},
                 {"SISTOCKIST", Value("C000001")},
                 {"SINETAMT", Value(500)},
                 {"SIOTHADJ", Value(-0.5)},
                 {"SICASHAMT", Value(499.5)},
                 {"SICASHCR", Value("R")},
                 {"SIDATE", date(2024, 4, 2)},
                 {"SISPCODE", Value("SP1")}});
    // The customer name is worked out by the memo table, not by the list, so the customers are
    // attached to the memos.
    rt::assign(*memos, "CUSTTBL"_sym, Value(customers));
    auto list = open("CASHDTL");
    add(*list, {{"INVNO", Value("000C000123")}});
    rt::assign(*list, "OINVHDR"_sym, Value(memos));
    EXPECT_EQ(shown(access(*list, "SINO")), "000123");
    EXPECT_EQ(shown(access(*list, "SISR")), "C");
    EXPECT_EQ(shown(access(*list, "SIDATE")), "20240402");
    EXPECT_DOUBLE_EQ(access(*list, "SINETBILLAMT").number_value(), 499.5);
    EXPECT_DOUBLE_EQ(access(*list, "SICASHAMT").number_value(), 499.5);
    EXPECT_EQ(shown(access(*list, "SICASHCR")), "R");  // the stored letter, not the computed "C"
    EXPECT_EQ(shown(access(*list, "SISPCODE")), "SP1");
    EXPECT_EQ(shown_access(*list, "SICUSTNAME"), "Meera Stores");
    // A listed memo that is not there: the empty values of the end of file.
    add(*list, {{"INVNO", Value("000C000999")}});
    // The number at end of file is 0, which the six-digit text turns into zeros; the series is
    // blank.
    EXPECT_EQ(shown(access(*list, "SINO")), "000000");
    EXPECT_EQ(shown(access(*list, "SISR")), "");
}

TEST_F(DocumentNames, PartiesProductsAndLocationsOfTheViews) {
    check("REMIND");
    auto r = open("REMIND");
    rt::assign(*r, "CUSTTBL"_sym, Value(customers));
    rt::assign(*r, "SUPTBL"_sym, Value(suppliers));
    add(*r, {{"CUCODE", Value("C000001")}, {"SUCODE", Value("S000001")}});
    EXPECT_EQ(shown_access(*r, "RECUSTNAME"), "Meera Stores");
    EXPECT_EQ(shown_access(*r, "RESUPNAME"), "Arvind Pharma");

    check("POHDR");
    auto orders = open("ORDERFORMBROWSERDETAIL_POHDR");
    // Stops the test here if the view could not open its table, before rows are added to it.
    ASSERT_TRUE(orders->used());
    rt::assign(*orders, "CUSTTBL"_sym, Value(customers));
    add(*orders, {{"ORDCUCODE", Value("C000001")}});
    EXPECT_EQ(shown_access(*orders, "ORDCUNAME"), "Meera Stores");

    check("PORDER");
    auto lines = open("ORDERFORMDETAIL_PORDER");
    rt::assign(*lines, "PRODTBL"_sym, Value(products));
    add(*lines, {{"POPDCODE", Value("P1")}});
    // Puts the products on P1, their only record, before the name is read.
    products->go_top();
    EXPECT_EQ(shown_access(*lines, "POPDNAME"), "Coughex");
    // From here on the packing is expected with its unit count in front. The setting stays on for
    // the form lines further down, which expect the same text.
    set_sys("SALESINBOX"_sym, Value(true));
    EXPECT_EQ(shown_access(*lines, "POPDPACKING"), "10 100ML");

    check("FRFMHDR");
    auto forms = open("ORDERFORMBROWSERDETAIL_FRFMHDR");
    rt::assign(*forms, "SUPTBL"_sym, Value(suppliers));
    add(*forms, {{"FHSPCD", Value("S000001")}});
    EXPECT_EQ(shown_access(*forms, "FHSPNAME"), "Arvind Pharma");
    check("FRFMDTL");
    auto form_lines = open("ORDERFORMDETAIL_FRFMDTL");
    rt::assign(*form_lines, "PRODTBL"_sym, Value(products));
    add(*form_lines, {{"FDPDCODE", Value("P1")}});
    EXPECT_EQ(shown_access(*form_lines, "FDPDPACKING"), "10 100ML");
    EXPECT_EQ(shown_access(*form_lines, "FDPDNAME"), "Coughex");

    // The tax-form party: a customer first, a supplier otherwise.
    check("FORMHDR");
    auto tax_forms = open("FORMHDR");
    rt::assign(*tax_forms, "CUSTTBL"_sym, Value(customers));
    rt::assign(*tax_forms, "SUPPLIERTBL"_sym, Value(suppliers));
    // The three codes take the three ways through the look-up: found among the customers, found
    // among the suppliers only, and found in neither, which gives an empty name.
    for (const auto& [code, name] :
         {std::pair{"C000001", "Meera Stores"}, std::pair{"C000002", "Both Ways"}, std::pair{"X", ""}}) {
        add(*tax_forms, {{"FHACISNO", Value(code)}});
        EXPECT_EQ(shown_access(*tax_forms, "FHPARTYNAME"), name) << code;
    }

    check("SMTHDR");
    auto statements = open("SMTHDR");
    // This table takes the customers under the name OCUSTTBL, where the views above use CUSTTBL.
    rt::assign(*statements, "OCUSTTBL"_sym, Value(customers));
    add(*statements, {{"STOCKIST", Value("C000001")}});
    EXPECT_EQ(shown_access(*statements, "PARTYNAME"), "Meera Stores");
    EXPECT_EQ(shown_access(*statements, "PARTYSTATION"), "Pune");
}

// Checks the challan header view against suppliers and locations, and the line view against
// products and batches.
TEST_F(DocumentNames, ChallanViews) {
    check("CHLNHDR");
    check("CHLNDTL");
    check("BATCH");
    auto headers = open("CHLNHDRBROWSERDETAIL_CHLNHDR");
    ASSERT_TRUE(headers->used());
    rt::assign(*headers, "SUPTBL"_sym, Value(suppliers));
    rt::assign(*headers, "LOCTBL"_sym, Value(locations));
    // One row feeds three accesses: name and station come from the supplier, the location name
    // from the location table.
    add(*headers, {{"LHSPCD", Value("S000001")}, {"LHLOCCODE", Value("01")}});
    EXPECT_EQ(shown_access(*headers, "LHSPNAME"), "Arvind Pharma");
    EXPECT_EQ(shown_access(*headers, "LHSTATION"), "Vapi");
    EXPECT_EQ(shown_access(*headers, "LHLOCATION"), "Main");

    auto batches = open("BATCH");
    add(*batches,
        {{"BHPDCODE", Value("P1")}, {"BHNO", Value("B1")}, {"BHEXPIRY", date(2026, 3, 31)}, {"BHMRP", Value(45.5)}});
    auto lines = open("CHLNDTLWINDOW_CHLNDTL");
    ASSERT_TRUE(lines->used());
    rt::assign(*lines, "PRODTBL"_sym, Value(products));
    rt::assign(*lines, "BATCHTBL"_sym, Value(batches));
    // The row names no batch. The expiry and MRP expected are those of B1, the one record in the
    // batch table.
    add(*lines, {{"LDPDCODE", Value("P1")}, {"LDBOXSIZE", Value(12)}});
    EXPECT_EQ(shown(access(*lines, "EXPDATE")), "20260331");
    EXPECT_DOUBLE_EQ(access(*lines, "MRP").number_value(), 45.5);
    // With this setting the box size of the line leads the packing: 12 from LDBOXSIZE, 10 from the
    // product's PDLOWUNIT, then "100ML".
    set_sys("PURCHINBOX"_sym, Value(true));
    EXPECT_EQ(shown_access(*lines, "LDPDPACKING"), "12x10 100ML");
    EXPECT_EQ(shown_access(*lines, "LDPDNAME"), "Coughex");  // the product the packing look-up found
}
