// The mailed reports on a small first-edition company: the customer's
// ageing from the sales persons' bill list, the sales and stock statement
// and the product or group sales of the listed groups from the stock
// ledger, each written whole to the file named in the company folder.
#include "reports/mailreports.h"

#include <fstream>
#include <sstream>
#include <tuple>

#include "reports/register.h"
#include "tables/testkit.h"

using namespace tablestest;

namespace {

// The base fixture supplies the company folder and the table helpers; this class adds the products
// and stock movements that the tests share. A test that needs other data adds it under a new
// group, so the figures the others expect stay as they are.
class MailedReports : public TablesFixture {
protected:
    // The classes are registered here because report() creates them by name. No SPOSDTL table is
    // made, which the last test relies on.
    void SetUp() override {
        TablesFixture::SetUp();
        reports::register_classes();
        auto pd = open("PRODUCT", Value(2));
        auto product = [&](const char* code, const char* name, const char* group) {
            add(*pd, {{"PDCODE", Value(code)}, {"PDNAME", Value(name)}, {"PDGPCODE", Value(group)}});
        };
        product("P1", "Paracet", "G1");
        product("P2", "Cough", "G2");
        product("P3", "Other", "G9");
        pd->CLOSE();
        auto st = open("STOCK", Value(2));
        // The quantity goes into STQTYIN for issues as well as receipts, so the direction comes
        // from the letter alone. With a box size of 1 the value is simply quantity times rate.
        auto move = [&](const char* letter, const char* pdcode, int m, int d, int no, const char* cust, double q,
                        double rate) {
            add(*st, {{"STSR", Value(letter)},
                      {"STSERIES", Value("A")},
                      {"STSEQNO", Value(no)},
                      {"STDATE", date(2014, m, d)},
                      {"STPDCODE", Value(pdcode)},
                      {"STSTOCKIST", Value(cust)},
                      {"STQTYIN", Value(q)},
                      {"STBOXSIZE", Value(1)},
                      {"STRATE", Value(rate)}});
        };
        move("P", "P1", 4, 1, 1, "", 100, 10);  // before the period: opening
        move("S", "P1", 5, 2, 7, "C1", 10, 12);
        move("S", "P1", 5, 3, 8, "C2", 5, 12);
        // The letter C counts as a sale like S: 4 at 25 gives the 100.00 expected for P2.
        move("C", "P2", 5, 4, 3, "C1", 4, 25);
        move("P", "P2", 5, 5, 2, "", 50, 20);
        // Were this row counted, P1 would show sales of 21.00 and not 15.00.
        move("S", "P1", 5, 20, 9, "C1", 6, 12);  // after the period
        // It shares bill number, date and customer with the first P1 sale, so only the group of
        // the product can keep it out.
        move("S", "P3", 5, 2, 7, "C1", 3, 30);   // a group not listed
        st->CLOSE();
    }
    // Binary mode keeps the \r\n line ends as written, so the comparison covers them too. A file
    // that is not there reads as an empty string and fails the comparison.
    std::string file(const char* name) {
        std::ostringstream s;
        s << std::ifstream(dir.file(name), std::ios::binary).rdbuf();
        return s.str();
    }
    // The report created as the mailing creates it: with the main window
    // as owner, and two more FALSE arguments for some classes.
    static Value report(const char* cls, bool two_flags = false) {
        return two_flags ? Value(rt::create(rt::Symbol(cls), {GOMAINWINDOW, Value(false), Value(false)}))
                         : Value(rt::create(rt::Symbol(cls), {GOMAINWINDOW}));
    }
};

TEST_F(MailedReports, SalesAndStockOfTheListedGroups) {
    Value r = report("SALESTKST");
    // The group codes arrive comma-separated and padded with blanks to 255 characters; the
    // PRODSALE test separates them with a space.
    EXPECT_TRUE(rt::is_true(rt::send(
        r, "EXPOSE"_sym,
        {Value(true), Value("M01_ST.CSV"), date(2014, 5, 1), date(2014, 5, 10), Value(rt::padr("G1,G2", 255))})));
    // Closing is opening plus receipts less sales: 100 + 0 - 15 = 85 for P1 and 0 + 50 - 4 = 46
    // for P2.
    EXPECT_EQ(file("M01_ST.CSV"),
              "Group,Product,Name,Opening,Receipts,Sales,Other Issues,Closing\r\n"
              "G1,P1,Paracet,100.00,0.00,15.00,0.00,85.00\r\n"
              "G2,P2,Cough,0.00,50.00,4.00,0.00,46.00\r\n");
    EXPECT_EQ(rt::string_or_empty(rt::access(r, "COPTFILENAME"_sym)), "M01_ST.CSV");
    EXPECT_TRUE(rt::is_true(rt::access(r, "LMAILFLAG"_sym)));
}

TEST_F(MailedReports, ProductAndGroupSales) {
    // The cases cover product rows, group rows split by customer, and bill rows. In the last, the
    // Series column joins the letter and the series, so S and A read SA.
    struct Case {
        rt::Symbol by, detail;
        bool bill_wise;
        const char* expected;
    } cases[] = {
        {"PD"_sym, "NONE"_sym, false,
         "Group,Product,Name,Quantity,Free,Gross Value\r\n"
         "G1,P1,Paracet,15.00,0.00,180.00\r\n"
         "G2,P2,Cough,4.00,0.00,100.00\r\n"},
        {"GP"_sym, "CUST"_sym, false,
         "Group,Customer,Quantity,Free,Gross Value\r\n"
         "G1,C1,10.00,0.00,120.00\r\n"
         "G1,C2,5.00,0.00,60.00\r\n"
         "G2,C1,4.00,0.00,100.00\r\n"},
        {"PD"_sym, "CUST"_sym, true,
         "Group,Product,Name,Customer,Series,Bill No,Bill Date,Quantity,Free,Gross Value\r\n"
         "G1,P1,Paracet,C1,SA,7,02/05/2014,10.00,0.00,120.00\r\n"
         "G1,P1,Paracet,C2,SA,8,03/05/2014,5.00,0.00,60.00\r\n"
         "G2,P2,Cough,C1,CA,3,04/05/2014,4.00,0.00,100.00\r\n"},
    };
    // Each case writes to the same file name, so it also shows that a run replaces the file left
    // by the one before.
    for (const Case& c : cases) {
        Value r = report("PRODSALE", true);
        EXPECT_TRUE(rt::is_true(
            rt::send(r, "EXPOSE"_sym,
                     {Value(c.by), Value(true), Value(c.detail), Value("Sales"), Value(c.bill_wise), Value(false),
                      Value(true), Value("M01_PS.CSV"), date(2014, 5, 1), date(2014, 5, 10), Value("G1 G2")})));
        EXPECT_EQ(file("M01_PS.CSV"), c.expected);
    }
}

TEST_F(MailedReports, GrossValuesRoundHalfAPaisaUp) {
    // 1 x 0.29 a box of 2 is 0.145 and 3 x 0.29 a box of 2 is 0.435, held in
    // binary just below the half: 0.15 and 0.44, as their decimals read.
    auto pd = open("PRODUCT", Value(2));
    add(*pd, {{"PDCODE", Value("P4")}, {"PDNAME", Value("Halves")}, {"PDGPCODE", Value("G4")}});
    pd->CLOSE();
    auto st = open("STOCK", Value(2));
    // Two customers keep the two values on separate rows. Added together they make 0.58 exactly,
    // and the rounding of the halves would not show.
    for (auto [no, cust, q] : {std::tuple{11, "C1", 1.0}, std::tuple{12, "C2", 3.0}})
        add(*st, {{"STSR", Value("S")},
                  {"STSERIES", Value("A")},
                  {"STSEQNO", Value(no)},
                  {"STDATE", date(2014, 5, 6)},
                  {"STPDCODE", Value("P4")},
                  {"STSTOCKIST", Value(cust)},
                  {"STQTYIN", Value(q)},
                  {"STBOXSIZE", Value(2)},
                  {"STRATE", Value(0.29)}});
    st->CLOSE();
    Value r = report("PRODSALE", true);
    EXPECT_TRUE(rt::is_true(rt::send(r, "EXPOSE"_sym,
                                     {Value("GP"_sym), Value(true), Value("CUST"_sym), Value("Sales"), Value(false),
                                      Value(false), Value(true), Value("M01_PS.CSV"), date(2014, 5, 1),
                                      date(2014, 5, 10), Value("G4")})));
    EXPECT_EQ(file("M01_PS.CSV"),
              "Group,Customer,Quantity,Free,Gross Value\r\n"
              "G4,C1,1.00,0.00,0.15\r\n"
              "G4,C2,3.00,0.00,0.44\r\n");
}

TEST_F(MailedReports, CustomerAgeingAndAnUnnamedFile) {
    auto bills = open("SPOSDTL", Value(2));
    // The balance is net less cash, so bill 2 is due for 200 - 50 = 150.
    auto bill = [&](const char* cust, int no, int m, int d, double net, double cash) {
        add(*bills, {{"SPSTOCKIST", Value(cust)},
                     {"SPINVSR", Value("S")},
                     {"SPINVNO", Value(no)},
                     {"SPDATE", date(2014, m, d)},
                     {"SPNETAMT", Value(net)},
                     {"SPCASHAMT", Value(cash)}});
    };
    bill("C1", 1, 1, 1, 100, 0);
    bill("C1", 2, 4, 25, 200, 50);
    bill("C2", 3, 4, 25, 80, 0);
    bill("C1", 4, 3, 20, 70, 0);
    bill("C1", 5, 3, 21, 40, 40);  // settled
    bills->CLOSE();
    Value r = report("CUAGREP", true);
    Value text("");
    // The customer code is padded with blanks and still has to match C1, while the blanks inside
    // the file name are kept.
    EXPECT_TRUE(rt::is_true(rt::send(
        r, "EXPOSE"_sym,
        {Value(1), Value("C1     "), text, date(2014, 5, 10), Value(true), Value("C1   _AG7.CSV"), date(2013, 4, 1)})));
    // The rows come by bill date, not in the order added: bill 4 precedes bill 2. Days run to the
    // as-on date, so 20 March to 10 May is 11 + 30 + 10 = 51, in the 31-60 column. Unused columns
    // are blank in a bill's row but 0.00 in the total.
    EXPECT_EQ(file("C1   _AG7.CSV"),
              "Series,Bill No,Bill Date,Balance,Days,0-30,31-60,61-90,Over 90\r\n"
              "S,1,01/01/2014,100.00,129,,,,100.00\r\n"
              "S,4,20/03/2014,70.00,51,,70.00,,\r\n"
              "S,2,25/04/2014,150.00,15,150.00,,,\r\n"
              "Total,,,320.00,,150.00,70.00,0.00,100.00\r\n");
    // Without a file name nothing is written and the answer says so.
    EXPECT_FALSE(rt::is_true(rt::send(
        r, "EXPOSE"_sym, {Value(1), Value("C1"), text, date(2014, 5, 10), Value(true), Value(""), date(2013, 4, 1)})));
}

TEST_F(MailedReports, ACompanyWithoutABillListGetsAnEmptyReportQuietly) {
    Value r = report("RMDMOS");
    EXPECT_TRUE(rt::is_true(rt::send(
        r, "EXPOSE"_sym, {Value(true), Value("M01_OS1.CSV"), date(2014, 5, 1), date(2014, 5, 10), Value("M01  ")})));
    // A run without bills still answers true and writes the heading and a total of zeros.
    EXPECT_EQ(file("M01_OS1.CSV"),
              "Customer,Series,Bill No,Bill Date,Net Amount,Received,Balance\r\n"
              "Total,,,,0.00,0.00,0.00\r\n");
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_TRUE(errors.empty());
}

}  // namespace
