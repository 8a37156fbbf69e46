// The TDS register and the Form 16A certificate of a small company's
// entries printed to DOS text (and the certificate once to PDF, read back
// with pdftotext), against the figures worked out by hand.
#include <cstdio>

#include "accounts/tds/form16a.h"
#include "accounts/tds/tds_testkit.h"
#include "accounts/tds/tdsregister.h"
#include "reports/kit.h"

using namespace tdstest;

namespace tdsreports_test {

class TdsReports : public TdsFixture {
protected:
    std::string run_register(int32_t from, int32_t upto) {
        auto r = rt::ref_cast<TDSREGISTER>(rt::create("TDSREGISTER"_sym, {GOMAINWINDOW, Value(false), Value(false)}));
        r->DATEFROM = Value::date(from);
        r->DATEUPTO = Value::date(upto);
        r->PAGELENGTH = 200;
        EXPECT_TRUE(reports::run_to(*r, 3, "TDSREG.TXT"));
        return read("TDSREG.TXT");
    }
};

class Form16A : public Form16AFixture {
protected:
    rt::Ref<FORMTDS16AREPORT> report() {
        auto r = rt::ref_cast<FORMTDS16AREPORT>(
            rt::create("FORMTDS16AREPORT"_sym, {GOMAINWINDOW, Value(false), Value(false)}));
        r->PAGEWIDTH = 79;
        r->PAGELENGTH = 200;
        return r;
    }
    std::string run(FORMTDS16AREPORT& r, int target = 3, const char* file = "F16A.TXT") {
        EXPECT_TRUE(reports::run_to(r, target, file));
        return read(file);
    }
};

}  // namespace tdsreports_test

using namespace tdsreports_test;

TEST_F(TdsReports, TheRegisterListsThePeriodByDateAndAccountWithItsChallans) {
    // The register orders the entries itself: the shared index another
    // station reads meanwhile is left as it was.
    const std::string index = read("TDSDTL.CDX");
    const auto lines = lines_of(run_register(tds_day(2008, 4, 1), tds_day(2008, 6, 30)));
    EXPECT_EQ(read("TDSDTL.CDX"), index);
    EXPECT_TRUE(has(lines, "Page No.1        TDS Return (From 01/04/2008 Upto 30/06/2008)      Sep 30,2008"))
        << joined(lines);
    // On 10 May RK01 comes before SH MED; 30 June (the last day) is in,
    // 1 July is not; the serial runs on over dates and accounts; entry 3
    // was paid from no account, so its bank is blank. Totals by hand:
    // 5000 + 12345.67 + 10000 + 2000 paid, 500 + 1235 + 1000 + 200 tax.
    const std::string rows =
        "1   AAAPK1234C           RAM KUMAR AGENCIES             PUNE                 20/04/08       5000.00 "
        "10.00%         500.00 CH-10        07/05/08\n"
        "2   AAAPK1234C           RAM KUMAR AGENCIES             PUNE                 10/05/08      12345.67 "
        "10.00%        1235.00 CH-12        07/06/08 STATE BANK\n"
        "3                        SHAH MEDICALS                                       10/05/08      10000.00 "
        "10.00%        1000.00 CH-11        07/06/08 STATE BANK\n"
        "4   AAAPK1234C           RAM KUMAR AGENCIES             PUNE                 30/06/08       2000.00 "
        "10.00%         200.00 CH-13        07/07/08 STATE BANK\n";
    EXPECT_EQ(block(lines, "1   ", 4), rows) << joined(lines);
    EXPECT_TRUE(has(lines, std::string(91, ' ') + "29345.67               2935.00")) << joined(lines);
    EXPECT_EQ(block(lines, "Bank Name", 8),
              "Bank Name             BRS Code  Challan No.      Date        Amount           Sec\n" +
                  std::string(79, '-') +
                  "\n"
                  "                              CH-10        07/05/2008         500.00\n"
                  "STATE BANK          0510308   CH-12        07/06/2008        1235.00\n"
                  "STATE BANK          0510308   CH-11        07/06/2008        1000.00\n"
                  "STATE BANK          0510308   CH-13        07/07/2008         200.00\n" +
                  std::string(79, '-') + "\n" + std::string(61, ' ') + "2935.00\n");
    EXPECT_TRUE(has(lines, "                                Challan Details"));
    for (const std::string& l : lines) EXPECT_EQ(l.find("CH-14"), std::string::npos) << l;
}

// (Two rules in a row print as one.)
TEST_F(TdsReports, ARegisterWithoutEntriesPrintsZeroTotalsAndNoChallans) {
    const auto lines = lines_of(run_register(tds_day(2009, 1, 1), tds_day(2009, 3, 31)));
    EXPECT_TRUE(has(lines, std::string(95, ' ') + "0.00                  0.00")) << joined(lines);
    EXPECT_EQ(block(lines, "Bank Name", 4),
              "Bank Name             BRS Code  Challan No.      Date        Amount           Sec\n" +
                  std::string(79, '-') + "\n" + std::string(64, ' ') + "0.00\n" + std::string(79, '-') + "\n")
        << joined(lines);
}

TEST_F(Form16A, EachTickedAccountGetsItsCertificateOfThePeriodOnItsOwnPage) {
    auto r = report();
    r->take({.from = Value::date(tds_day(2008, 4, 1)),
             .upto = Value::date(tds_day(2008, 6, 30)),
             .accounts = {"RK01", "SH MED"}});
    const std::string text = run(*r);
    const auto lines = lines_of(text);
    // The second certificate begins the second page.
    std::vector<size_t> titles;
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].rfind("FORM NO. 16A", 0) == 0) titles.push_back(i);
    ASSERT_EQ(titles.size(), 2u);
    EXPECT_EQ(titles[1] - titles[0], 200u);
    const std::string bar = "\xB3";
    auto row = [&](const std::string& a, const std::string& b, const std::string& c) {
        return rt::padr(a, 44) + bar + rt::padr(b, 44) + bar + rt::padr(c, 44) + bar;
    };
    // RK01: its address row, the first header of the account (certificate
    // 3), the entries of 20 April, 10 May and 30 June whatever their
    // certificate, 1 July left out.
    EXPECT_EQ(block(lines, rt::padr("OM PHARMA DISTRIBUTORS", 44), 7),
              row("OM PHARMA DISTRIBUTORS", "       Quarter        Acknowledgement No.", "RAM KUMAR AGENCIES") + "\n" +
                  row("14 STATION ROAD", "", "12 M G ROAD") + "\n" +
                  row("NEAR S T STAND", "   First Quarter         ACK-Q1-001", "CAMP") + "\n" +
                  row("SATARA", "  Second Quarter", "PUNE") + "\n" +
                  row("MAHARASHTRA", "   Third Quarter         ACK-Q3-003", "411001") + "\n" +
                  row("415001", "  Fourth Quarter", "") + "\n" + row("", "", "") + "\n")
        << joined(lines);
    EXPECT_TRUE(has(lines, row("PNET01234A", "Commission", "AAAPK1234C"))) << joined(lines);
    EXPECT_TRUE(has(lines, row("AAACO9876Q", "", "01/04/2008 To 30/06/2008"))) << joined(lines);
    auto pay = [&](const char* paid, const char* date, const char* tds, const char* edu, const char* total,
                   const char* bsr, const char* deposited, const char* challan) {
        return rt::padl(paid, 14) + bar + rt::padr(date, 10) + bar + rt::padl(tds, 14) + bar + rt::padl("0.00", 14) +
               bar + rt::padl(edu, 14) + bar + rt::padl(total, 14) + bar + rt::padr("", 13) + bar + rt::padr(bsr, 12) +
               bar + rt::padr(deposited, 10) + bar + rt::padr(challan, 10) + bar;
    };
    // The education cess column holds both cesses; the surcharge is 0.
    EXPECT_EQ(block(lines, rt::padl("5000.00", 14), 3),
              pay("5000.00", "20/04/2008", "500.00", "15.00", "515.00", "", "07/05/2008", "CH-10") + "\n" +
                  pay("12345.67", "10/05/2008", "1235.00", "37.00", "1272.00", "0510308", "07/06/2008", "CH-12") +
                  "\n" + pay("2000.00", "30/06/2008", "200.00", "4.00", "204.00", "0510308", "07/07/2008", "CH-13") +
                  "\n")
        << joined(lines);
    // The totals row: 5000 + 12345.67 + 2000 paid, 500 + 1235 + 200 tax,
    // 15 + 37 + 4 cess; the total deposited is the certified sum.
    EXPECT_TRUE(has(lines, pay("19345.67", "", "1935.00", "56.00", "1991.00", "", "", ""))) << joined(lines);
    EXPECT_TRUE(has(lines, "Certified that a sum of Rs.(in words) [ONE THOUSAND NINE HUNDRED NINETY ONE ONLY]"));
    EXPECT_TRUE(has(lines, "Place:PUNE                    Full Name   :A B DESHPANDE"));
    EXPECT_TRUE(has(lines, "Date:15/10/2008               Designation :MANAGER ACCOUNTS"));
    // SH MED: no address row and no header, so blank PAN, address and
    // signatory; its one entry.
    EXPECT_TRUE(
        has(lines, row("OM PHARMA DISTRIBUTORS", "       Quarter        Acknowledgement No.", "SHAH MEDICALS")));
    EXPECT_TRUE(has(lines, row("PNET01234A", "", "")));
    EXPECT_TRUE(has(lines, pay("10000.00", "", "1000.00", "30.00", "1030.00", "", "", "")));
    EXPECT_TRUE(has(lines, "Certified that a sum of Rs.(in words) [ONE THOUSAND THIRTY ONLY]"));
    EXPECT_TRUE(has(lines, "Place:                        Full Name   :"));
    // Both certificates have the same layout: no title over the deductor table.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "FORM NO. 16A          Certificate No. 5"), 2);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "                              Government Account"), 2);
}

TEST_F(Form16A, DirectModePrintsTheOneCertificateWithItsOwnEntries) {
    auto r = report();
    // As the certificate list's print: the second certificate of RK01.
    r->take({.from = Value::date(tds_day(2008, 4, 1)),
             .upto = Value::date(tds_day(2009, 3, 31)),
             .accounts = {"RK01"},
             .certificate = 4});
    const auto lines = lines_of(run(*r));
    const std::string bar = "\xB3";
    EXPECT_TRUE(has(lines, rt::padr("NEAR S T STAND", 44) + bar + rt::padr("   First Quarter         ACK-Q1-009", 44) +
                               bar + rt::padr("CAMP", 44) + bar))
        << joined(lines);
    // Its period is that of its entries.
    EXPECT_TRUE(has(
        lines, rt::padr("AAACO9876Q", 44) + bar + rt::space(44) + bar + rt::padr("30/06/2008 To 30/06/2008", 44) + bar))
        << joined(lines);
    EXPECT_TRUE(has(lines, "Certified that a sum of Rs.(in words) [TWO HUNDRED FOUR ONLY]")) << joined(lines);
    EXPECT_TRUE(has(lines, "Place:MUMBAI                  Full Name   :C D JOSHI"));
    for (const std::string& l : lines) {
        EXPECT_EQ(l.find("CH-12"), std::string::npos) << l;
        EXPECT_EQ(l.find("CH-10"), std::string::npos) << l;
    }
}

TEST_F(Form16A, AWidePrinterWidensThePageTo85) {
    set_global("PRINTERCOL"_sym, Value(132));
    auto r = report();
    r->take(
        {.from = Value::date(tds_day(2008, 4, 1)), .upto = Value::date(tds_day(2008, 6, 30)), .accounts = {"SH MED"}});
    const auto lines = lines_of(run(*r));
    EXPECT_EQ(r->PAGEWIDTH, 85);
    // The first title row centred in 42 (85 / 2) expanded characters.
    EXPECT_TRUE(has(lines, " FORM NO. 16A          Certificate No. 57")) << joined(lines);
    EXPECT_TRUE(has(lines, rt::rtrim(rt::padc("Government Account", 85)))) << joined(lines);
}

TEST_F(Form16A, TheAccountListIsInNameOrderOfTheScheduleOrOfAll) {
    auto texts = [](const accounts::tds::AccountList& l) {
        std::string out;
        for (size_t i = 1; i <= l.names.size(); ++i)
            out += rt::rtrim(rt::string_or_empty(l.names.get(i).array_value().get(1))) + "|" +
                   rt::rtrim(rt::string_or_empty(l.ticks.get(i).array_value().get(1))) + "|" +
                   (rt::is_true(l.ticks.get(i).array_value().get(2)) ? "T" : "F") + "\n";
        return out;
    };
    // A print name longer than 30 is cut; the station follows a "," (as
    // stored, its blanks trimmed here).
    auto a = open("ACCOUNT");
    add(*a, {{"ACISNO", Value("AB")},
             {"ACNAME", Value("ABHAY PHARMA")},
             {"ACPNAME", Value("ABHAY PHARMACEUTICAL DISTRIBUTORS PVT LTD")},
             {"ACSTATION", Value("NASIK")},
             {"ACSCISNO", Value(1)}});
    a->CLOSE();
    EXPECT_EQ(texts(accounts::tds::account_list(1, false, false)),
              "ABHAY PHARMACEUTICAL DISTRIBUT,NASIK|AB|F\n"
              "RAM KUMAR AGENCIES,PUNE|RK01|F\n"
              "SHAH MEDICALS|SH MED|F\n");
    EXPECT_EQ(texts(accounts::tds::account_list(0, false, true)),
              "ABHAY PHARMACEUTICAL DISTRIBUT,NASIK|AB|T\n"
              "RAM KUMAR AGENCIES,PUNE|RK01|T\n"
              "SHAH MEDICALS|SH MED|T\n"
              "|SBI|T\n");
}
