// The TDS register and the Form 16A certificate of a small company's
// entries printed to DOS text (and the certificate once to PDF, read back
// with pdftotext), against the figures worked out by hand.
#include <cstdio>
#include <fstream>
#include <sstream>

#include "accounts/tds/form16a.h"
#include "accounts/tds/tdsregister.h"
#include "accounts/testkit.h"
#include "reports/kit.h"

using namespace accountstest;

namespace tdsreports_test {

int32_t rday(int y, int m, int d) { return rt::ymd_to_day(y, m, d); }

class TdsReports : public PostingFixture {
protected:
    void SetUp() override {
        PostingFixture::SetUp();
        for (const char* t : {"TDSDTL", "TFRMHDR"}) check(t);
        rt::settings().date_format = "DD/MM/YYYY";
        for (const auto& [k, v] :
             std::initializer_list<std::pair<const char*, Value>>{{"STARTFY", Value::date(rday(2008, 4, 1))},
                                                                  {"ENDFY", Value::date(rday(2009, 3, 31))},
                                                                  {"PRINTMODE", Value("D")},
                                                                  {"MACHINEID", Value("")},
                                                                  {"PRINTERPORT", Value("")},
                                                                  {"F2PRINTERPORT", Value("")},
                                                                  {"PRINTERCOL", Value(80)},
                                                                  {"LUSEDOTMATRIX", Value(false)},
                                                                  {"CURRENTDATE", Value::date(rday(2008, 9, 30))}})
            set_global(rt::Symbol(k), v);
        // Two deductees (one code shorter than its field, one with an inner
        // blank and no address row) and the bank.
        party("RK01", "RAM KUMAR AGENCIES", "PUNE", "AAAPK1234C");
        party("SH MED", "SHAH MEDICALS", "", "");
        auto a = open("ACCOUNT");
        add(*a, {{"ACISNO", Value("SBI")}, {"ACNAME", Value("STATE BANK")}, {"ACSCISNO", Value(2)}});
        a->CLOSE();
        // Entry, date, party, amount paid, tax, higher and education cess,
        // paid from, BSR, challan, deposited, certificate.
        entry(1, rday(2008, 5, 10), "SH MED", 10000, 1000, 10, 20, "SBI", "0510308", "CH-11", rday(2008, 6, 7), 0);
        entry(2, rday(2008, 5, 10), "RK01", 12345.67, 1235, 12, 25, "SBI", "0510308", "CH-12", rday(2008, 6, 7), 3);
        entry(3, rday(2008, 4, 20), "RK01", 5000, 500, 5, 10, "", "", "CH-10", rday(2008, 5, 7), 3);
        entry(4, rday(2008, 6, 30), "RK01", 2000, 200, 0, 4, "SBI", "0510308", "CH-13", rday(2008, 7, 7), 4);
        entry(5, rday(2008, 7, 1), "RK01", 8000, 800, 8, 16, "SBI", "0510308", "CH-14", rday(2008, 8, 7), 0);
    }
    void party(const char* code, const char* name, const char* station, const char* pan) {
        auto a = open("ACCOUNT");
        add(*a, {{"ACISNO", Value(code)},
                 {"ACNAME", Value(name)},
                 {"ACPNAME", Value(name)},
                 {"ACSTATION", Value(station)},
                 {"ACSCISNO", Value(1)}});
        a->CLOSE();
        if (!*pan) return;
        auto d = open("ACADDRES");
        add(*d, {{"ACISNO", Value(code)},
                 {"ACADDRESS1", Value("12 M G ROAD")},
                 {"ACADDRESS2", Value("CAMP")},
                 {"ACSTATION", Value(station)},
                 {"ACPINCODE", Value("411001")},
                 {"ACPAN", Value(pan)}});
        d->CLOSE();
    }
    void entry(int no, int32_t date, const char* party, double paid, double tds, double higher, double edu,
               const char* bank, const char* bsr, const char* challan, int32_t deposited, int certificate) {
        auto t = open("TDSDTL");
        add(*t, {{"TDSSEQNO", Value(no)},
                 {"TDSDATE", Value::date(date)},
                 {"ACISNO", Value(party)},
                 {"WDAMOUNT", Value(paid)},
                 {"TDSAMT", Value(tds)},
                 {"TDSSCAMT", Value(higher)},
                 {"TDSEDUCESS", Value(edu)},
                 {"WDACISNO", Value(bank)},
                 {"CHEQUENO", Value("")},
                 {"BSRCODE", Value(bsr)},
                 {"TRNCHLNNO", Value(challan)},
                 {"DEPOSITDT", Value::date(deposited)},
                 {"TFRMSEQNO", Value(certificate)}});
        t->CLOSE();
    }
    std::string read(const char* file) {
        std::ostringstream s;
        s << std::ifstream(dir.file(file), std::ios::binary).rdbuf();
        return s.str();
    }
    std::string run_register(int32_t from, int32_t upto) {
        auto r = rt::ref_cast<TDSREGISTER>(rt::create("TDSREGISTER"_sym, {GOMAINWINDOW, Value(false), Value(false)}));
        r->DATEFROM = Value::date(from);
        r->DATEUPTO = Value::date(upto);
        r->PAGELENGTH = 200;
        EXPECT_TRUE(reports::run_to(*r, 3, "TDSREG.TXT"));
        return read("TDSREG.TXT");
    }
    // The text's lines without line ends and trailing blanks, the rules'
    // box characters as "-".
    static std::vector<std::string> lines_of(const std::string& text) {
        std::vector<std::string> out;
        std::istringstream in(text);
        for (std::string l; std::getline(in, l);) {
            std::string plain;
            for (char c : l)
                if (static_cast<unsigned char>(c) == 0xC4)
                    plain += '-';
                else if (static_cast<unsigned char>(c) >= 32)
                    plain += c;
            out.push_back(rt::rtrim(plain));
        }
        return out;
    }
    static bool has(const std::vector<std::string>& lines, const std::string& l) {
        return std::find(lines.begin(), lines.end(), l) != lines.end();
    }
    // The lines from the first that begins with `from`, n of them.
    static std::string block(const std::vector<std::string>& lines, const std::string& from, size_t n) {
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].rfind(from, 0) == 0) {
                std::string out;
                for (size_t k = i; k < lines.size() && k < i + n; ++k) out += lines[k] + "\n";
                return out;
            }
        return "(no line begins with " + from + ")";
    }
    static std::string joined(const std::vector<std::string>& lines) {
        std::string out;
        for (const std::string& l : lines) out += l + "\n";
        return out;
    }
};

}  // namespace tdsreports_test

using namespace tdsreports_test;

TEST_F(TdsReports, TheRegisterListsThePeriodByDateAndAccountWithItsChallans) {
    // The register orders the entries itself: the shared index another
    // station reads meanwhile is left as it was.
    const std::string index = read("TDSDTL.CDX");
    const auto lines = lines_of(run_register(rday(2008, 4, 1), rday(2008, 6, 30)));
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
    const auto lines = lines_of(run_register(rday(2009, 1, 1), rday(2009, 3, 31)));
    EXPECT_TRUE(has(lines, std::string(95, ' ') + "0.00                  0.00")) << joined(lines);
    EXPECT_EQ(block(lines, "Bank Name", 4),
              "Bank Name             BRS Code  Challan No.      Date        Amount           Sec\n" +
                  std::string(79, '-') + "\n" + std::string(64, ' ') + "0.00\n" + std::string(79, '-') + "\n")
        << joined(lines);
}

namespace tdsreports_test {

class Form16A : public TdsReports {
protected:
    void SetUp() override {
        TdsReports::SetUp();
        GOCURCOMPANY = Value(rt::create("CURCOMPANYCLASS"_sym));
        for (const auto& [k, v] :
             std::initializer_list<std::pair<const char*, const char*>>{{"NAME", "OM PHARMA DISTRIBUTORS"},
                                                                        {"ADDRESS1", "14 STATION ROAD"},
                                                                        {"ADDRESS2", "NEAR S T STAND"},
                                                                        {"STATION", "SATARA"},
                                                                        {"STATE", "MAHARASHTRA"},
                                                                        {"PIN", "415001"},
                                                                        {"TDSACNO", "PNET01234A"},
                                                                        {"PANNO", "AAACO9876Q"}})
            rt::assign(GOCURCOMPANY, rt::Symbol(k), Value(v));
        header(3, "RK01", "Commission", "ACK-Q1-001", "", "ACK-Q3-003", "", rday(2008, 10, 15), "PUNE", "A B DESHPANDE",
               "MANAGER ACCOUNTS");
        header(4, "RK01", "Incentive", "ACK-Q1-009", "", "", "", rday(2008, 11, 1), "MUMBAI", "C D JOSHI", "PARTNER");
    }
    void header(int no, const char* party, const char* nature, const char* q1, const char* q2, const char* q3,
                const char* q4, int32_t issued, const char* place, const char* name, const char* designation) {
        auto h = open("TFRMHDR");
        add(*h, {{"TFRMSEQNO", Value(no)},
                 {"TFRMACISNO", Value(party)},
                 {"NATURE", Value(nature)},
                 {"FRTACKOW", Value(q1)},
                 {"SECACKOW", Value(q2)},
                 {"TRDACKOW", Value(q3)},
                 {"FTHACKOW", Value(q4)},
                 {"TFRISDATE", Value::date(issued)},
                 {"TFRPLACE", Value(place)},
                 {"TFRNAME", Value(name)},
                 {"TFRDESIG", Value(designation)}});
        h->CLOSE();
    }
    rt::Ref<FORMTDS16A> report() {
        auto r = rt::ref_cast<FORMTDS16A>(rt::create("FORMTDS16A"_sym, {GOMAINWINDOW, Value(false), Value(false)}));
        r->PAGEWIDTH = 79;
        r->PAGELENGTH = 200;
        return r;
    }
    std::string run(FORMTDS16A& r, int target = 3, const char* file = "F16A.TXT") {
        EXPECT_TRUE(reports::run_to(r, target, file));
        return read(file);
    }
    static void tick(FORMTDS16A& r, std::initializer_list<const char*> codes) {
        r.ACFLGARRAY = rt::Array();
        for (const char* c : codes) r.ACFLGARRAY.add(Value(rt::Array{Value(rt::padr(c, 7)), Value(true), Value(0.0)}));
    }
};

}  // namespace tdsreports_test

TEST_F(Form16A, EachTickedAccountGetsItsCertificateOfThePeriodOnItsOwnPage) {
    auto r = report();
    tick(*r, {"RK01", "SH MED"});
    r->DATEFROM = Value::date(rday(2008, 4, 1));
    r->DATEUPTO = Value::date(rday(2008, 6, 30));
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
    r->LDIRECT = true;
    r->MSEQNO = 4;
    tick(*r, {"RK01"});
    r->DATEFROM = Value::date(rday(2008, 4, 1));
    r->DATEUPTO = Value::date(rday(2009, 3, 31));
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
    tick(*r, {"SH MED"});
    r->DATEFROM = Value::date(rday(2008, 4, 1));
    r->DATEUPTO = Value::date(rday(2008, 6, 30));
    const auto lines = lines_of(run(*r));
    EXPECT_EQ(r->PAGEWIDTH, 85);
    // The first title row centred in 42 (85 / 2) expanded characters.
    EXPECT_TRUE(has(lines, " FORM NO. 16A          Certificate No. 57")) << joined(lines);
    EXPECT_TRUE(has(lines, rt::rtrim(rt::padc("Government Account", 85)))) << joined(lines);
}

TEST_F(Form16A, OkWithoutATickedAccountIsRefused) {
    auto r = report();
    EXPECT_FALSE(rt::is_true(rt::send(*r, "UPDATEPARAM"_sym, {Value()})));
    r->ACFLGARRAY = rt::Array{Value(rt::Array{Value("RK01   "), Value(false), Value(0.0)})};
    EXPECT_FALSE(rt::is_true(rt::send(*r, "UPDATEPARAM"_sym, {Value()})));
    ASSERT_EQ(ui.shown.size(), 2u);
    for (const auto& b : ui.shown) EXPECT_EQ(b.text, "Please Select Account From Account List");
    ui.shown.clear();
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

TEST_F(Form16A, TheAccountListIsBuiltAfreshAtEachPressAndCancelKeepsTheLastAccepted) {
    auto r = report();
    std::vector<std::string> offered;
    ui.on_select = [&](const rt::Array& choices, const rt::Array& rows) {
        offered.clear();
        for (const Value& c : choices) offered.push_back(rt::rtrim(rt::string_or_empty(c.array_value().get(1))));
        for (const Value& row : rows) EXPECT_FALSE(rt::is_true(row.array_value().get(2)));  // nothing ticked
        rt::Array first = rows.get(1).array_value();
        first.at(2) = Value(true);
        return true;
    };
    EXPECT_TRUE(rt::is_true(rt::send(*r, "PBACLIST"_sym, {Value()})));
    EXPECT_EQ(offered, (std::vector<std::string>{"RAM KUMAR AGENCIES,PUNE", "SHAH MEDICALS", ""}));
    ASSERT_EQ(r->ACFLGARRAY.size(), 3u);
    EXPECT_TRUE(rt::is_true(r->ACFLGARRAY.get(1).array_value().get(2)));
    // A second press shows a fresh list; Cancel keeps the first one's ticks.
    ui.on_select = [](const rt::Array&, const rt::Array& rows) {
        for (const Value& row : rows) EXPECT_FALSE(rt::is_true(row.array_value().get(2)));
        return false;
    };
    EXPECT_TRUE(rt::is_true(rt::send(*r, "PBACLIST"_sym, {Value()})));
    ASSERT_EQ(r->ACFLGARRAY.size(), 3u);
    EXPECT_TRUE(rt::is_true(r->ACFLGARRAY.get(1).array_value().get(2)));
    ui.shown.clear();
}

TEST_F(Form16A, TheCertificateListsPrintOpensTheCertificateDirectly) {
    auto r = report();
    // As the list's print command calls it; the output goes to a file here.
    rt::send(*r, "SETPRINTINGDEVICE"_sym);
    r->PRINTOPT = 3;
    r->kit_output_file = "DIRECT.TXT";
    EXPECT_TRUE(rt::is_true(rt::send(*r, "EXPOSE"_sym, {Value(true), Value("RK01   "), Value(3)})));
    r->kit_output_file.clear();
    EXPECT_TRUE(r->LDIRECT);
    EXPECT_EQ(r->MSEQNO, 3);
    // The year is the report's range; the account's table is closed again.
    EXPECT_EQ(shown(r->DATEFROM), "20080401");
    EXPECT_EQ(shown(r->DATEUPTO), "20090331");
    EXPECT_TRUE(r->OACCOUNT.is_nil());
    ASSERT_EQ(r->ACARRAY.size(), 1u);
    EXPECT_EQ(rt::rtrim(rt::string_or_empty(r->ACARRAY.get(1).array_value().get(1))), "RAM KUMAR AGENCIES,PUNE");
    const auto lines = lines_of(read("DIRECT.TXT"));
    // Certificate 3 holds the entries of 20 April and 10 May.
    EXPECT_TRUE(has(lines, "Certified that a sum of Rs.(in words) [ONE THOUSAND SEVEN HUNDRED EIGHTY SEVEN ONLY]"))
        << joined(lines);
    EXPECT_TRUE(has(lines, rt::padr("AAACO9876Q", 44) + "\xB3" + rt::space(44) + "\xB3" +
                               rt::padr("20/04/2008 To 10/05/2008", 44) + "\xB3"))
        << joined(lines);
}
