// The voucher print run from its request (no parameter window) and
// written as DOS text on a small company and compared
// with pages worked out by hand: a cash payment (its master line left out,
// "Credit : " in the heading, a totals row, "Recd. By") and an unbalanced
// journal voucher (debit and credit columns, the mark before the words).
#include "accounts/vouchers/voucherprint.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "accounts/testkit.h"
#include "core/printcodes.h"
#include "platform/runtime/files.h"
#include "platform/runtime/stored_testkit.h"
#include "util/register.h"

using namespace accountstest;

namespace {

// Holds two voucher types, four accounts and one voucher of each type. Tests add rows where they
// need more, set account_filter and adjustments, then call printed(), which runs the report into
// the spool file and returns its bytes for comparison.
class VoucherPrint : public PostingFixture {
protected:
    std::string spool;
    // -1 means no file is open. When the report throws, printed() leaves without closing, and
    // TearDown closes the handle it finds here.
    int handle = -1;
    std::string account_filter;
    bool adjustments = false;

    void SetUp() override {
        PostingFixture::SetUp();
        for (const char* t : {"VHEADER", "VNTYPE"}) check(t);
        // The setting is padded to seven like the account codes; print_voucher() compares the
        // voucher's account with it to choose "Recd. By".
        set_global("CASH"_sym, Value(rt::padr("CASH", 7)));
        auto types = open("VNTYPE");
        // VTACDRCRFL is not given, and the expected heading is therefore "Credit : ".
        add(*types, {{"VTSERIES", Value("PY ")},
                     {"VTNAME", Value("CASH PAYMENTS")},
                     {"VTACISNO", Value("CASH")},
                     {"VTPRNPART", Value(true)},
                     {"VTRVPROMPT", Value("Bill No")}});
        // No VTACISNO, so this type has no master and prints the debit and credit columns.
        add(*types, {{"VTSERIES", Value("JV ")}, {"VTNAME", Value("JOURNAL VOUCHER")}, {"VTPRNPART", Value(false)}});
        types->CLOSE();
        for (const char* c : {"CASH", "E01", "E02", "P01"}) account(c);
        auto accounts = open("ACCOUNT");
        accounts->lib_setorder(Value("AC_SR"));
        // Two accounts have a station and two have none, which covers particulars with and without
        // the comma.
        for (auto [code, name, station] :
             {std::tuple{"CASH", "Cash in Hand", ""}, std::tuple{"E01", "Staff Welfare", ""},
              std::tuple{"E02", "Telephone Charges", "PUNE"}, std::tuple{"P01", "Shree Balaji Medicos", "NASIK"}}) {
            ASSERT_TRUE(accounts->seek(Value(rt::padr(code, 7)), false));
            accounts->RECLOCK(Value());
            accounts->put("ACPNAME"_sym, Value(name));
            accounts->put("ACSTATION"_sym, Value(station));
            accounts->COMMITANDUNLOCK();
        }
        accounts->CLOSE();
        // The payment balances, 300 + 200 against 500. The journal voucher has debits of 1000 and
        // credits of 990, ten short.
        voucher("PY ", "5", "", "Paid for May", {{"E01", -300}, {"E02", -200}, {"CASH", 500}});
        voucher("JV ", "6", "", "", {{"P01", -1000}, {"E01", 990}});
        spool = dir.file("VOUCHER.PRN");
    }
    void TearDown() override {
        if (handle >= 0) rt::file_close(handle);
        PostingFixture::TearDown();
    }
    // Writes the header, the narration and the ledger lines straight to the tables. Negative
    // amounts are debits, and the number is padded to six digits so that it matches the keys
    // START_ builds.
    void voucher(const char* series, const char* no, const char* ref, const char* narration,
                 std::initializer_list<std::pair<const char*, double>> lines) {
        rt::Array codes, amounts;
        // Sums the positive amounts only, so the header of the payment gets 500.
        double credit = 0;
        for (auto [code, amount] : lines) {
            codes.add(Value(code));
            amounts.add(Value(amount));
            if (amount > 0) credit += amount;
        }
        // The journal voucher is left unbalanced on purpose: written row by row.
        auto headers = open("VHEADER");
        add(*headers, {{"VHVTSERIES", Value(series)},
                       {"VHNO", Value(rt::padl(no, 6, '0'))},
                       {"VHDATE", date(2024, 5, 6)},
                       {"VHREFVNO", Value(ref)},
                       {"VHAMOUNT", Value(credit)},
                       {"VHACISNO", Value(std::string(series) == "PY " ? "CASH" : "")}});
        rt::send(*headers, "PUTNARRATION"_sym, {Value(series), Value(rt::padl(no, 6, '0')), Value(narration)});
        headers->CLOSE();
        auto l = open("GRLEDGER");
        // Serials rise from 129 in the order the lines are given; the first line of a voucher thus
        // has serial(128, 129), which the link rows below refer to.
        int item = 129;
        for (auto [code, amount] : lines)
            add(*l, {{"GLVTSERIES", Value(series)},
                     {"GLVHNO", Value(rt::padl(no, 6, '0'))},
                     {"GLISNO", Value(serial(128, item++))},
                     {"GLACISNO", Value(code)},
                     {"GLAMOUNT", Value(amount)},
                     {"GLDATE", date(2024, 5, 6)}});
        l->CLOSE();
    }
    // The print of vouchers from..to of the series as the DOS text file.
    std::string printed(const char* series, double from, double to) {
        // The order of calls matters: take() declares the columns that DEFINECOLUMNS works from,
        // and POSTINIT opens the tables before START reads them. The fields in between stand in
        // for what a parameter window would otherwise supply.
        auto r = rt::ref_cast<VOUCHERREPORT>(rt::create("VOUCHERREPORT"_sym));
        r->take({.series = series, .from = from, .to = to, .account = account_filter, .adjustments = adjustments});
        rt::send(*r, "POSTINIT"_sym);
        r->PRINTOPT = 3;
        r->DOSBASED = true;
        r->PAGEWIDTH = 79;
        r->PGMARGIN = 0;
        r->LEFTMARGIN = 0;
        // CONTINUED has to be true, or the loops over vouchers and ledger lines stop before their
        // first row.
        r->PRINTCOMP = r->FIRSTPAGE = r->CONTINUED = true;
        r->PRINTDATE = r->PRINTPAGE = false;
        r->LINECOUNT = 0;
        r->PAGECOUNT = 1;
        r->STARTPAGE = 1;
        r->ENDPAGE = 99999;
        r->LSETPRINTON = true;
        r->HEADERFILE = "";
        r->COMPANY = "MEHTA PHARMA DISTRIBUTORS";
        r->COADDRESS = "";
        r->REPONAME = "";
        auto font = rt::ref_cast<core::FONTCONSTCLASS>(rt::create("FONTCONSTCLASS"_sym));
        r->FONT = Value(font);
        handle = rt::file_create(spool);
        r->PTRHANDLE = Value(handle);
        rt::send(*r, "DEFINECOLUMNS"_sym);
        rt::send(*r, "START"_sym);
        // Closed before the file is read back, and the handle is reset so that TearDown does not
        // close it a second time.
        rt::file_close(handle);
        handle = -1;
        rt::send(*r, "DESTROY"_sym);
        // Binary mode keeps each CR LF as it was written, which the exact comparison needs.
        std::ifstream in(spool, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

}  // namespace

// The page as the engine writes DOS text: each line starts with CR LF.
std::string page_of(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += "\r\n" + l;
    return out;
}
const std::string kRule(79, '\xC4');
// A row of the cash voucher: Particulars 50 wide, a blank, Amount 19 wide
// right-aligned, the blank after the last column.
std::string cash(const char* particulars, const char* amount) {
    return rt::padr(particulars, 50) + " " + rt::padl(amount, 19) + " ";
}
// A row of the journal voucher: Particulars 50, Dr.Amount and Cr.Amount 13 each.
std::string journal(const char* particulars, const char* debit, const char* credit) {
    return rt::padr(particulars, 50) + " " + rt::padl(debit, 13) + " " + rt::padl(credit, 13) + " ";
}
// The company name has 25 characters, so seven blanks on each side centre it in 39.
const std::vector<std::string> kCompany = {"       MEHTA PHARMA DISTRIBUTORS       ", std::string(79, ' '), ""};

TEST_F(VoucherPrint, ACashPaymentTakesHalfASheet) {
    // The page has 25 written rows: 3 of company, 22 below. The two blank rows in succession after
    // the narration come from different places, one ending the narration and one opening the
    // closing block. The total is 500.00Dr and not zero because the master line never becomes a
    // row.
    std::vector<std::string> lines = kCompany;
    for (const std::string& l : std::vector<std::string>{
             std::string(20, ' ') + "             CASH PAYMENTS             ", std::string(),
             rt::padr("V.No. : 000005", 30) + rt::padr("REF. V. No. : ", 25) + rt::padl("Date : 06/05/2024", 23),
             std::string("Credit : Account CASH"), kRule, cash("Particulars", "Amount"), kRule,
             cash("Staff Welfare", "300.00Dr"), cash("Telephone Charges,PUNE", "200.00Dr"), std::string(" "),
             std::string("Narration : Paid for May"), std::string(" "), std::string(" "),
             std::string("[RUPEES FIVE HUNDRED ONLY]"), kRule, cash("Total", "500.00Dr"), kRule,
             rt::padl("For MEHTA PHARMA DISTRIBUTORS", 79), std::string(" "), std::string(" "),
             // Three cells of 79 / 3 - 1 = 25.
             rt::padr("Recd. By", 25) + rt::padc("Checked By", 25) + rt::padl("Passed By", 25), kRule})
        lines.push_back(l);
    // Fewer than 36 rows: the voucher is closed at row 36.
    while (lines.size() < 36) lines.push_back("");
    EXPECT_EQ(printed("PY ", 5, 5), page_of(lines));
}

TEST_F(VoucherPrint, AnUnbalancedJournalVoucherIsMarkedAndSpellsTheLargerTotal) {
    // Neither an account heading nor a narration appears, as the type has no master and its
    // VTPRNPART is false. The zero side of each line prints blank, and after the words the page
    // goes from the rule to the company without a totals row.
    std::vector<std::string> lines = kCompany;
    for (const std::string& l : std::vector<std::string>{
             std::string(20, ' ') + "            JOURNAL VOUCHER            ", std::string(),
             rt::padr("V.No. : 000006", 30) + rt::padr("REF. V. No. : ", 25) + rt::padl("Date : 06/05/2024", 23), kRule,
             journal("Particulars", "Dr.Amount", "Cr.Amount"), kRule,
             journal("Shree Balaji Medicos,NASIK", "1000.00", ""), journal("Staff Welfare", "", "990.00"),
             std::string(" "), std::string("** Unbalanced Voucher ** [RUPEES ONE THOUSAND ONLY]"), kRule,
             rt::padl("For MEHTA PHARMA DISTRIBUTORS", 79), std::string(" "), std::string(" "),
             rt::padr("Prepared By", 25) + rt::padc("Checked By", 25) + rt::padl("Passed By", 25), kRule})
        lines.push_back(l);
    while (lines.size() < 36) lines.push_back("");
    EXPECT_EQ(printed("JV ", 6, 6), page_of(lines));
}

TEST_F(VoucherPrint, AnAccountPrintsOnlyItsVouchersWithTheirAdjustmentsOnce) {
    // Balanced by 700 + 50 against 750, with the party on the first line. Of the PY vouchers in
    // the range, only this one has a line of P01.
    voucher("PY ", "7", "", "To party", {{"P01", -700}, {"E02", -50}, {"CASH", 750}});
    auto links = open("LINK");
    // The two links add up to the party's 700.
    for (auto [bill, amount] : {std::pair{"000012", -400.0}, std::pair{"000015", -300.0}})
        add(*links, {{"LINKGLSR", Value("PY ")},
                     {"LINKGLVN", Value("000007")},
                     {"LINKGLIS", Value(serial(128, 129))},
                     {"LINKEDGLSR", Value("SA ")},
                     {"LINKEDGLVN", Value(bill)},
                     {"LINKEDGLIS", Value(serial(128, 129))},
                     {"LINKAMOUNT", Value(amount)},
                     {"LINKREMARK", Value("Bill")}});
    links->CLOSE();
    const std::string all = [&] {
        // Vouchers 5 to 7 for the party, with the adjustment details.
        account_filter = "P01";
        adjustments = true;
        return printed("PY ", 5, 7);
    }();
    // Voucher 5 lies in the range but has no line of P01, so its number must appear nowhere in the
    // output.
    EXPECT_EQ(all.find("000005"), std::string::npos);
    ASSERT_NE(all.find("V.No. : 000007"), std::string::npos);
    // The details are expected between the party's row and the next one, which shows that they
    // follow the first printed line and do not wait for the end of the voucher.
    const std::string block = "\r\n" + cash("Shree Balaji Medicos,NASIK", "700.00Dr") + "\r\n \r\n" +
                              rt::padl("Adjustment Details ", 20) + "\r\n" + kRule + "\r\n" + "SrNo Voucher No " +
                              rt::padl("Voucher Amount ", 15) + rt::padr("Remark", 40) + "\r\n" + "1    SA-000012  " +
                              rt::padl("      400.00Dr.", 15) + rt::padr("Bill", 40) + "\r\n" + "2    SA-000015  " +
                              rt::padl("      300.00Dr.", 15) + rt::padr("Bill", 40) + "\r\n \r\n" +
                              cash("Telephone Charges,PUNE", "50.00Dr") + "\r\n";
    EXPECT_NE(all.find(block), std::string::npos) << all;
    // The first and last occurrence being the same position means the heading is printed exactly
    // once, although two ledger lines get a row.
    EXPECT_EQ(all.find("Adjustment Details"), all.rfind("Adjustment Details"));
}

TEST_F(VoucherPrint, TheReferenceColumnIsCaptionedWithTheTypesPrompt) {
    auto r = rt::ref_cast<VOUCHERREPORT>(rt::create("VOUCHERREPORT"_sym));
    // No POSTINIT is needed here, because read_type() looks the type up through a handle of its
    // own.
    r->take({.series = "PY ", .references = true});
    const reports::ReportDecl* d = r->declared_report();
    ASSERT_EQ(d->columns.size(), 5u);
    // The caption points into the report object, so it is readable only while r is alive.
    EXPECT_STREQ(d->columns[4].caption, "Bill No");
    EXPECT_TRUE(d->columns[4].printable);
    // A type with a master account keeps Particulars 50 wide beside the reference.
    EXPECT_EQ(d->columns[0].width, 50);
}

TEST_F(VoucherPrint, APrintBlockThatDoesNotCompileIsNamedAndNothingPrinted) {
    auto types = open("VNTYPE");
    // The block breaks off inside its parentheses, so it fails when compiled and START_ returns
    // before printing.
    add(*types, {{"VTSERIES", Value("HZ ")}, {"VTNAME", Value("IMPORTED TYPE")}, {"VTWPRNBLOC", Value("{|s, k| ((k")}});
    types->CLOSE();
    voucher("HZ ", "1", "", "", {{"E01", -10}, {"CASH", 10}});
    EXPECT_EQ(printed("HZ ", 1, 1), "");
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].kind, "error");
    // rfind with position 0 can match only at the start, so this tests that the message begins
    // with the series and the name of the block.
    EXPECT_EQ(ui.shown[0].text.rfind("Voucher type HZ: its Print Code Block does not compile (Syntax error: ", 0), 0u)
        << ui.shown[0].text;
    EXPECT_NE(ui.shown[0].text.find(").\r\nNothing was printed."), std::string::npos) << ui.shown[0].text;
    ui.shown.clear();
}

TEST_F(VoucherPrint, NothingAVoucherTypesPrintBlockCallsRuns) {
    util::register_functions();
    storedtest::Paths p(dir.file("target"));
    auto types = open("VNTYPE");
    add(*types, {{"VTSERIES", Value("HZ ")}, {"VTNAME", Value("IMPORTED TYPE")}});
    types->CLOSE();
    voucher("HZ ", "1", "", "", {{"E01", -10}, {"CASH", 10}});
    // One type and one voucher serve the whole loop; each pass writes a different text into the
    // type's print block and runs the print again.
    for (const storedtest::Hostile& h : storedtest::hostile_texts(p)) {
        SCOPED_TRACE(h.way + ": " + h.text);
        auto t = open("VNTYPE");
        t->lib_setorder(Value("VT_SR"));
        ASSERT_TRUE(t->seek(Value("HZ "), false));
        t->RECLOCK(Value());
        // Five parameters, matching the five arguments START_ passes.
        t->put("VTWPRNBLOC"_sym, Value("{|s, k, d, a, u| " + h.text + "}"));
        t->COMMITANDUNLOCK();
        t->CLOSE();
        std::string said;
        // A refusal may arrive as an rt::Error, whose description is kept for the check below;
        // without one, said stays empty.
        try {
            printed("HZ ", 1, 1);
        } catch (const rt::Error& e) {
            said = e.description;
        }
        EXPECT_TRUE(storedtest::names(said, h, "voucher type HZ"));
        ASSERT_TRUE(storedtest::nothing_ran(p));
    }
}

