// The VAT records of the second edition's documents on a small company:
// sale invoices and returns with tax lines per tax type and their rows per
// VAT rate, purchase invoices checked against their posted vouchers,
// purchase returns line by line; the documents a builder leaves out, the
// period's edges, and the tools around the work file.
#include <algorithm>

#include "trade/vatwork_testkit.h"
#include "util/helpers.h"
#include "util/words.h"

using namespace vatworktest;

namespace {

// Each builder test follows one path: the writers of VatFixture put documents into the source
// tables, run() calls one builder over them, and work_file() reads the result back as one text.
// Comparing that whole text checks the order of the records, their amounts and their blank fields
// together, and also that nothing extra was written. The documents must be written before the
// builder runs, since it reads them from the tables. The last three tests use the tools around the
// work file directly instead of a builder.
class VatRecords : public VatFixture {
protected:
    // Keeps the codes in the order given; an empty list gives an empty array, which a builder
    // takes as no series at all.
    static rt::Array list(std::initializer_list<const char*> codes) {
        rt::Array a;
        for (const char* c : codes) a.add(Value(c));
        return a;
    }
    // The period is fixed at 1 to 4 April 2024, so a document of the 4th checks that the last day
    // counts and one of the 5th that the next does not. The 10 and the TRUE only fill the two
    // argument places that the builders' description leaves unnamed.
    static bool run(bool (*builder)(rt::Args), rt::Array series, bool purchase = false, bool go_on = true) {
        return builder(
            {date(2024, 4, 1), date(2024, 4, 4), Value(series), Value(10), Value(true), Value(purchase), Value(go_on)});
    }
    // Rebuilds the name column inside GLPART: work_file() trims only the end of a field, so the
    // blanks between a name and the account text after it stay and must be expected.
    static std::string pad(const std::string& s, size_t n) { return rt::padr(s, n); }
};

}  // namespace

// The registered patient's record takes its account from the patient master, while the walk-in who
// paid in full goes to the cash account and has only a name in GLPART.
TEST_F(VatRecords, SaleInvoicesGiveOneRecordWithATaxLinePerTaxType) {
    sale_documents();
    // Series X is asked for although SetUp names it in SECRETESR; its invoice must still be absent
    // from the result.
    ASSERT_TRUE(run(UPDVATDATAFROMSI, list({"rSA", "rSX"})));
    const std::string patient = patient_code("001");
    // First invoice: 2 x 50 less 10% is 90.00 with 4.50 tax, and 112.50 / 1.125 is 100.00 with
    // 12.50 tax, together 207.00. Second: 4 x 50 less the returned 50 is 150.00, with 7.50 tax
    // 157.50.
    EXPECT_EQ(work_file(),
              // Walk-in, paid in cash: 2 at 50 less 10% with 5% on top; 1 at
              // 112.50 with 12.5% in the rate. No line of the 0% type.
              "SI rSA 000001 20240401 CASH|Ravi| 207.00 C A000001 20240401 rSA000001 20240401 |Ravi|\n"
              "  SV1S 90.00 4.50 90.00 5.00\n"
              "  SV2S 100.00 12.50 100.00 12.50\n"
              // On credit, adjusting a return of 1 at 50: the invoice's
              // values less the return's.
              "SI rSA 000002 20240402 " +
                  patient + "|Meena Shah|Pune 157.50 R A000002 20240402 rSA000002 20240402 REG-9|" +
                  pad("Meena Shah", 40) + "Meena Account,Pune" +
                  "|\n"
                  "  SV1S 150.00 7.50 150.00 5.00\n");
    // Searched for anywhere in the log, because further messages may follow it; the last entry
    // must have nothing after its colon, so no message is left standing when the run ends.
    EXPECT_NE(std::find(status_log().begin(), status_log().end(), "4:Updating rS-A000002"), status_log().end());
    EXPECT_EQ(status_log().back(), "4:");
}

// POSTAC takes the place of the account rule: the record gets account DRS and that account's
// station, but keeps the patient's own name.
TEST_F(VatRecords, AnInvoiceWithAPostingAccountNamesThatAccount) {
    header("C_SIHDR", {{"SHSSR", Value("A")},
                       {"SHINVNO", Value(7)},
                       {"SHDATE", date(2024, 4, 4)},
                       {"PATIENT", Value("Walk In")},
                       {"POSTAC", Value("DRS")},
                       {"NETAMT", Value(52.5)},
                       {"CASHRECD", Value(0.0)}});
    // 50 plus 5% is 52.50, the NETAMT of the header. With CASHRECD at 0 the record is expected as
    // "R"; the next invoice, with 52.50 received, as "C".
    stock("S", "A", 7, 1, "SV1S", 1, 50);
    // A registered patient paid in full: the cash account.
    header("C_SIHDR", {{"SHSSR", Value("A")},
                       {"SHINVNO", Value(8)},
                       {"SHDATE", date(2024, 4, 4)},
                       {"PATIENT", Value(patient_code("001"))},
                       {"NETAMT", Value(52.5)},
                       {"CASHRECD", Value(52.5)}});
    stock("S", "A", 8, 1, "SV1S", 1, 50);
    ASSERT_TRUE(run(UPDVATDATAFROMSI, list({"rSA"})));
    // The comparison is exact to the blank: the account text has a space after the comma for a
    // posting account ("Doctors Clinic, Satara") and none for a patient's account ("Meena
    // Account,Pune").
    EXPECT_EQ(work_file(), "SI rSA 000007 20240404 DRS|Walk In|Satara 52.50 R A000007 20240404 rSA000007 20240404 |" +
                               pad("Walk In", 40) + "Doctors Clinic, Satara" +
                               "|\n"
                               "  SV1S 50.00 2.50 50.00 5.00\n"
                               "SI rSA 000008 20240404 CASH|Meena Shah|Pune 52.50 C A000008 20240404 rSA000008 "
                               "20240404 |" +
                               pad("Meena Shah", 40) + "Meena Account,Pune" +
                               "|\n"
                               "  SV1S 50.00 2.50 50.00 5.00\n");
}

// With no master row to give an account, the patient code itself becomes the account and the
// invoice is still written, with name and station blank.
TEST_F(VatRecords, APatientMissingFromTheMasterKeepsTheAccountRule) {
    header("C_SIHDR", {{"SHSSR", Value("A")},
                       {"SHINVNO", Value(9)},
                       {"SHDATE", date(2024, 4, 4)},
                       {"PATIENT", Value(patient_code("999"))},
                       {"NETAMT", Value(52.5)},
                       {"CASHRECD", Value(0.0)}});
    stock("S", "A", 9, 1, "SV1S", 1, 50);
    ASSERT_TRUE(run(UPDVATDATAFROMSI, list({"rSA"})));
    // GLPART is still laid out in full, 40 blanks and then the comma between two empty texts. The
    // comma at the end keeps those blanks from being trimmed by work_file().
    EXPECT_EQ(work_file(), "SI rSA 000009 20240404 " + patient_code("999") +
                               "|| 52.50 R A000009 20240404 rSA000009 20240404 |" + pad("", 40) +
                               ",|\n"
                               "  SV1S 50.00 2.50 50.00 5.00\n");
}

// The "SR" record carries the whole return and its tax lines. An "SC" row carries one rate's
// taxable amount, with the tax right-aligned in GLPART, and repeats the reference number where
// "SR" has the return's own number.
TEST_F(VatRecords, SaleReturnsGiveTheirRecordAndOneRowPerVatRate) {
    sale_documents();
    ASSERT_TRUE(run(UPDVATDATAFROMSR, list({"rRA"})));
    const std::string patient = patient_code("001");
    // Second return: 20 + 30 is 50.00 with 2.50 tax at 5%, and 112.50 splits into 100.00 and
    // 12.50, together the 165.00 of the "SR" record. Its two "SC" rows show 50.00 and 100.00, the
    // amounts without tax.
    EXPECT_EQ(work_file(),
              "SR rRA 000001 20240402 " + patient + "|Meena Shah|Pune 52.50 R CM-7 20240330 rRA000001 20240402 REG-9|" +
                  pad("Meena Shah", 40) + "Meena Account,Pune" +
                  "|\n"
                  "  SV1S 50.00 2.50 50.00 5.00\n"
                  "SC rRA 000001 20240402 " +
                  patient + "|Meena Shah|Pune 50.00 R CM-7 20240330 CM-7 20240330 REG-9|       2.50|\n" +
                  // Two lines at 5% and one at 12.5% (tax in the rate): one
                  // row per rate, the 5% row summing its lines. The return
                  // not posted ("I") gives nothing.
                  "SR rRA 000002 20240403 CASH|Asha| 165.00 C CM-8 20240330 rRA000002 20240403 |Asha|\n"
                  "  SV1S 50.00 2.50 50.00 5.00\n"
                  "  SV2S 100.00 12.50 100.00 12.50\n"
                  "SC rRA 000002 20240403 CASH|Asha| 50.00 C CM-8 20240330 CM-8 20240330 |       2.50|\n"
                  "SC rRA 000002 20240403 CASH|Asha| 100.00 C CM-8 20240330 CM-8 20240330 |      12.50|\n");
}

// Covers the posted limit on tax, an invoice with no voucher, and two left out: one of the secret
// series Z, although that series is asked for, and one whose NETAMT is zero.
TEST_F(VatRecords, PurchaseInvoicesAreLimitedToWhatTheirVoucherPosted) {
    purchase_documents();
    ASSERT_TRUE(run(UPDVATDATAFROMPI, list({"rPA", "rPZ"}), true));
    // First invoice: 100.00 + 5.00 + 202.00 + 23.00 is the 330.00 of the bill; only the posted
    // amount takes the extra 2, the taxable amount stays 200.00. Second: 4 x 10 less the returned
    // 10 is 30.00. It has no bill date, so both date fields are blank and GLPART has no "Dated".
    EXPECT_EQ(work_file(),
              // The voucher holds 28 of tax for 5 + 25: the first type keeps
              // its 5, the second gets 23; its purchase line holds 2 more than
              // the 200 of the lines, added back to the type that took from
              // it. The supplier's tax number dates from after the invoice.
              "PI rPA 000001 20240402 SUP1AC|Medico Traders|Nashik 330.00 R B77 20240401 B77 20240401 |Bill No. B77 "
              "Dated " +
                  DTOC2(date(2024, 4, 1)) +
                  "|\n"
                  "  SV1P 100.00 5.00 100.00 5.00\n"
                  "  SV2P 202.00 23.00 200.00 12.50\n"
                  // Not posted: no tax; the return adjusted in it comes off.
                  "PI rPA 000002 20240403 SUP2|Pharma House|Thane 31.50 C B78  B78  27BBB|Bill No. B78|\n"
                  "  SV1P 30.00 0.00 30.00 5.00\n");
}

// The invoice is still written, with name, station and tax number blank. The header sets no
// PYMTMODE, and the record is expected as "R".
TEST_F(VatRecords, ASupplierMissingFromItsMasterLeavesItsCodeAsTheAccount) {
    header("C_PIHDR", {{"PHSSR", Value("A")},
                       {"PHSEQNO", Value(4)},
                       {"PHDATE", date(2024, 4, 4)},
                       {"SUPCD", Value("SUP9")},
                       {"BILLNO", Value("B90")},
                       {"NETAMT", Value(10.5)}});
    stock("P", "A", 4, 1, "SV1P", 1, 10);
    // The voucher's 0.50 of tax is exactly 5% of the 10.00 bought, so the posted limit takes
    // nothing away here and the test shows the supplier rule alone.
    ledger("rPA", "000004", 1, "SUP9", 10.5);
    ledger("rPA", "000004", 2, "PUR5", -10);
    ledger("rPA", "000004", 3, "INVAT", -0.5);
    ASSERT_TRUE(run(UPDVATDATAFROMPI, list({"rPA"}), true));
    EXPECT_EQ(work_file(),
              "PI rPA 000004 20240404 SUP9|| 10.50 R B90  B90  |Bill No. B90|\n"
              "  SV1P 10.00 0.50 10.00 5.00\n");
}

// Unlike the other builders' results, lines of the same tax type stay apart here: 20.00, 30.00 and
// 10.00 at 5% give three tax lines. Only the "PC" row sums them, to 60.00 with 3.00 tax, which
// makes the 63.00 of the "PR" record.
TEST_F(VatRecords, PurchaseReturnsGiveALinePerStockLineAndARowPerRate) {
    purchase_documents();
    ASSERT_TRUE(run(UPDVATDATAFROMPRWR, list({"rTA"}), true));
    // The line whose tax has no tax account of its own is left out; the
    // return not posted in accounts gives nothing.
    EXPECT_EQ(work_file(),
              "PR rTA 000001 20240403 SUP1AC|Medico Traders|Nashik 63.00 R DN-4 20240403 rTA000001 "
              "20240403 ||\n"
              "  SV1P 20.00 1.00 20.00 5.00\n"
              "  SV1P 30.00 1.50 30.00 5.00\n"
              "  SV1P 10.00 0.50 10.00 5.00\n"
              "PC rTA 000001 20240403 SUP1AC|Medico Traders|Nashik 60.00 R DN-4 20240403 DN-4 "
              "20240403 |        3.00|\n");
}

// The FALSE purchase flag turns the purchase return builder to C_RETHDR and the customer master,
// and the records come out as "SR" and "SC" instead of "PR" and "PC".
TEST_F(VatRecords, WholesaleSaleReturnsAreServedByThePurchaseReturnBuilder) {
    // CUSTOMER is not among the classes SetUp checks, so the one test that needs it does this
    // itself.
    check("CUSTOMER");
    header("CUSTOMER", {{"CUCODE", Value("CU1")},
                        {"CUNAME", Value("City Chemists")},
                        {"CUSTATION", Value("Pune")},
                        {"CUSTNO", Value("27CCC")},
                        {"CUSTDT", date(2023, 4, 1)}});
    header("C_RETHDR", {{"SRETSERIES", Value("o")},
                        {"SRETSSR", Value("A")},
                        {"SRETSEQNO", Value(4)},
                        {"SRETDATE", date(2024, 4, 4)},
                        {"CUCD", Value("CU1")},
                        {"POSTAC", Value(true)},
                        {"REFNO", Value("W-12")},
                        {"REFDATE", date(2024, 3, 20)},
                        {"NETAMT", Value(21.0)}});
    // The kind is a small "o", as in SRETSERIES and the series code "roA"; stock line and note
    // line must carry the same kind, series, number and line to belong to the return. 2 x 10 plus
    // 5% is the 21.00 of the header.
    stock("o", "A", 4, 1, "SV1S", 2, 10);
    note_line("o", "A", 4, 1, "OUTVAT", "SALES5");
    ASSERT_TRUE(run(UPDVATDATAFROMPRWR, list({"roA"}), false));
    // No posting account in the customer master: the customer's code.
    EXPECT_EQ(work_file(),
              "SR roA 000004 20240404 CU1|City Chemists|Pune 21.00 R W-12 20240320 roA000004 20240404 "
              "27CCC||\n"
              "  SV1S 20.00 1.00 20.00 5.00\n"
              "SC roA 000004 20240404 CU1|City Chemists|Pune 20.00 R W-12 20240320 W-12 20240320 "
              "27CCC|        1.00|\n");
}

// Tells the two outcomes apart: having no usable series is a normal run with nothing to do (TRUE),
// while the continue switch at FALSE makes the builder refuse (FALSE).
TEST_F(VatRecords, NothingIsWrittenWithoutSeriesOrWhenToldToStop) {
    sale_documents();
    purchase_documents();
    EXPECT_TRUE(run(UPDVATDATAFROMSI, list({})));
    EXPECT_TRUE(run(UPDVATDATAFROMSI, list({"rS"})));  // a code without its series letter
    EXPECT_FALSE(run(UPDVATDATAFROMPI, list({"rPA"}), true, false));
    // Read once after the three calls, so a record from any of them would show.
    EXPECT_EQ(work_file(), "");
}

TEST_F(VatRecords, AMissingSourceTableIsToldAndWritesNothing) {
    sale_documents();
    // Asserted, because with the table still in place the rest of the test would prove nothing.
    ASSERT_EQ(std::remove(dir.file("C_STOCK.DBF").c_str()), 0);
    EXPECT_FALSE(run(UPDVATDATAFROMSI, list({"rSA"})));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "Can't open C_STOCK.DBF, VAT data not generated");
    ui.shown.clear();
    EXPECT_EQ(work_file(), "");
    // The expected list holds C_STOCK alone, so the four kinds must each need that table and must
    // find their other sources in place.
    for (char kind : {'S', 'R', 'P', 'T'})
        EXPECT_EQ(trade::vat_sources_missing(kind), (std::vector<rt::Symbol>{"C_STOCK"_sym})) << kind;
}

// The outer two dates lie one day before and one day after the period, so a wrong comparison at
// either edge would remove one of them.
TEST_F(VatRecords, ClearingAPeriodKeepsTheRecordsOfOtherDates) {
    earlier_record("rSA", "000009", date(2024, 3, 31));
    earlier_record("rSA", "000010", date(2024, 4, 2));
    earlier_record("rSA", "000011", date(2024, 4, 5));
    ASSERT_TRUE(CREATEVATHDRFILE(date(2024, 4, 1), date(2024, 4, 4)));
    const std::string left = work_file();
    EXPECT_NE(left.find("000009"), std::string::npos);
    EXPECT_EQ(left.find("000010"), std::string::npos);
    EXPECT_NE(left.find("000011"), std::string::npos);
    // Both tables were packed: the removed rows are gone from the files.
    auto lines = open("VATDTL", Value(true));
    // VATDTL is read directly because work_file() reaches tax lines only through their header
    // record and would not show a line left behind without one.
    EXPECT_EQ(texts(*lines, "GLVHNO"), (Texts{"000009", "000011"}));
    lines->CLOSE();
}

TEST_F(VatRecords, TheLedgerLinesOfAVoucherAndTheRateOfATaxType) {
    purchase_documents();
    // The three start values are only carried into columns 3 to 5 of the rows; the check below
    // reads the account and the amount, columns 1 and 2.
    const rt::Array rows = GETGLDETAIL(Value("rPA"), Value("000001"), Value(0), Value(false), Value(""));
    std::string out;
    for (const Value& r : rows)
        out += rt::rtrim(rt::string_or_empty(r.array_value().get(1))) + "=" + money(r.array_value().get(2)) + " ";
    // The purchase and tax lines were stored as -100, -202 and -28 and come back without their
    // sign, in the order of their line numbers.
    EXPECT_EQ(out, "SUP1AC=330.00 PUR5=100.00 PUR12=202.00 INVAT=28.00 ");
    EXPECT_TRUE(GETGLDETAIL(Value("rPA"), Value("000002"), Value(0), Value(false), Value("")).empty());
    EXPECT_EQ(CGETTXRATE(Value("SV2S")), 12.5);
    EXPECT_EQ(CGETTXRATE(Value("NONE")), 0);
}

// Mode "B" is neither "A" nor "C", so a type needs a WBLOCK to be offered: rSB has none, and 1CA,
// rPA and rRA are not of kind "rS". That leaves rSA alone.
TEST_F(VatRecords, ThePickerOffersTheSeriesOfTheKindWithABlock) {
    auto vn = open("VNTYPE");
    const std::pair<const char*, const char*> types[] = {
        {"rSA", "x"}, {"rSB", ""}, {"1CA", "x"}, {"rPA", "x"}, {"rRA", "x"}};
    for (const auto& [code, block] : types)
        add(*vn,
            {{"VTSERIES", Value(code)}, {"VTNAME", Value(std::string("Type ") + code)}, {"VTWBLOCK", Value(block)}});
    vn->CLOSE();
    trade::VoucherSeriesPicker picker;
    picker.filter = Value("");
    picker.mode = "B";
    picker.kind = "rS";
    picker.caption = "Select Sales Series";
    std::string choice = "rSB/";
    rt::Array rows;
    // Plays the user: the second array holds the picker's own rows, so ticking column 2 here is
    // what GETVTSERIES later reads. The row starts unticked because the choice names only rSB,
    // which is not offered.
    ui.on_select = [](const rt::Array& shown, const rt::Array& r) {
        EXPECT_EQ(shown.size(), 1u);
        EXPECT_EQ(rt::string_or_empty(shown.get(1).array_value().get(1)), pad("Type rSA", 20) + " rSA");
        EXPECT_FALSE(rt::is_true(r.get(1).array_value().get(2)));
        r.get(1).array_value().at(2) = Value(true);
        return true;
    };
    EXPECT_TRUE(GETVTSERIES(choice, rows, picker));
    // The choice is rebuilt from the ticked rows, so the former "rSB/" is gone and not merely
    // added to.
    EXPECT_EQ(choice, "rSA/");
    // Cancelled: the choice stays.
    ui.on_select = nullptr;
    choice = "rSB/";
    EXPECT_FALSE(GETVTSERIES(choice, rows, picker));
    EXPECT_EQ(choice, "rSB/");
    // Mode "A": every type.
    picker.mode = "A";
    // The row count is checked through the answer: OK is given only when the five types are shown.
    // The kind is still "rS", so mode "A" must pass over it as well as the block.
    ui.on_select = [](const rt::Array& shown, const rt::Array&) { return shown.size() == 5; };
    EXPECT_TRUE(GETVTSERIES(choice, rows, picker));
    ui.shown.clear();
}
