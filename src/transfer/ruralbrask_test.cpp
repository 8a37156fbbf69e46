// The OBRIX rural export of second-edition data end to end: the transfer
// menu, the window, the three scrambled files as the archive holds them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "core/fieldtext.h"
#include "platform/os/archive.h"
#include "platform/os/paths.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "transfer/indexkit.h"
#include "transfer/testkit.h"
#include "transfer/vrqoutput.h"
#include "transfer/windows/obrix.h"
#include "util/helpers.h"

namespace {

using namespace transfertest;
using tablestest::add;
using tablestest::date;

TEST(DocumentTwins, EachLineUnderOneHeader) {
    // A/8 on days 10 and 20, A/9 once: a line goes under the header of its
    // own date; a line dated on neither (before, between or after them)
    // under the earliest; a number of one header takes all its lines.
    transfer::DocumentTwins twins;
    twins.add("A000008", 20);
    twins.add("A000008", 10);
    twins.add("A000009", 12);
    struct Case {
        int line_day, header_day;
    };
    for (const Case c : {Case{10, 10}, Case{20, 20}, Case{5, 10}, Case{15, 10}, Case{25, 10}}) {
        SCOPED_TRACE(c.line_day);
        for (int header : {10, 20}) EXPECT_EQ(twins.belongs("A000008", header, c.line_day), header == c.header_day);
    }
    EXPECT_TRUE(twins.belongs("A000009", 12, 30));
    EXPECT_TRUE(twins.belongs("A000007", 1, 2));
}

class RuralBrask : public TransferFixture {
protected:
    void SetUp() override {
        TransferFixture::SetUp();
        set_global("SDATE"_sym, date(2014, 4, 1));
        set_global("STARTFY"_sym, date(2014, 4, 1));
        set_global("ENDFY"_sym, date(2015, 3, 31));
        company();
    }

    void company() {
        auto cu = open("CUSTOMER", Value(2));
        add(*cu, {{"CUCODE", Value("C001")},
                  {"CUNAME", Value("SHARMA, MEDICALS")},
                  {"CUADDRESS2", Value("MG ROAD, PUNE")},
                  {"CUSTATION", Value("PUNE")}});
        add(*cu, {{"CUCODE", Value("C002")}, {"CUNAME", Value("GUPTA STORES")}});
        cu->CLOSE();
        auto pd = open("PRODUCT", Value(2));
        add(*pd, {{"PDCODE", Value("P1")},
                  {"PDNAME", Value("PARACETAMOL 500")},
                  {"PDPACKING", Value("10X10")},
                  {"PDGPCODE", Value("G01")}});
        add(*pd, {{"PDCODE", Value("P2")}, {"PDNAME", Value("COFREX")}, {"PDGPCODE", Value("G99")}});
        pd->CLOSE();
        auto gp = open("GROUP", Value(2));
        add(*gp, {{"GPCODE", Value("G01")}, {"GPNAME", Value("ALPHA, PHARMA")}});
        gp->CLOSE();
        auto tx = open("TAXTYPE", Value(2));
        add(*tx, {{"TXSEQNO", Value("T5")}, {"TXRSTRATE", Value(4.0)}, {"TXABTRATE", Value(1.0)}});
        tx->CLOSE();
        auto bh = open("BATCH", Value(2));
        add(*bh, {{"BHPDCODE", Value("P1")}, {"BHNO", Value("B1")}, {"BHEXPIRY", date(2016, 3, 31)}});
        add(*bh, {{"BHPDCODE", Value("P2")}, {"BHNO", Value("B2")}});
        bh->CLOSE();
        old_table(
            "C_INVHDR.DBF", {"SISSR C 1 0", "SISEQNO N 6 0", "SIDATE D 8 0", "CUCD C 7 0"},
            {{{"SISSR", Value("A")}, {"SISEQNO", Value(4)}, {"SIDATE", date(2014, 3, 31)}, {"CUCD", Value("C001")}},
             {{"SISSR", Value("A")}, {"SISEQNO", Value(5)}, {"SIDATE", date(2014, 4, 1)}, {"CUCD", Value("C001")}},
             {{"SISSR", Value("A")}, {"SISEQNO", Value(6)}, {"SIDATE", date(2014, 4, 30)}, {"CUCD", Value("C002")}},
             {{"SISSR", Value("A")}, {"SISEQNO", Value(7)}, {"SIDATE", date(2014, 5, 1)}, {"CUCD", Value("C001")}}});
        make_tag("C_INVHDR.DBF", "SI_DT", "DTOS(SIDATE)+SISSR+Padl(SISEQNO,6,'0')");
        old_table(
            "C_PIHDR.DBF", {"PHSSR C 1 0", "PHSEQNO N 6 0", "PHDATE D 8 0", "SUPCD C 7 0"},
            {{{"PHSSR", Value("X")}, {"PHSEQNO", Value(9)}, {"PHDATE", date(2014, 4, 15)}, {"SUPCD", Value("S01")}}});
        make_tag("C_PIHDR.DBF", "PH_DT", "DTOS(PHDATE)+PHSSR+Padl(PHSEQNO,6,'0')");
        auto st = open("C_STOCK", Value(2));
        auto line = [&](const char* sr, const char* ser, int no, int y, int m, int d, const char* pd, const char* bh,
                        double q1, double q2, double conv, double rate, const char* tax, double free, double disc) {
            add(*st, {{"STSR", Value(sr)},
                      {"STSEQSR", Value(ser)},
                      {"STSEQNO", Value(no)},
                      {"STDATE", date(y, m, d)},
                      {"PDCD", Value(pd)},
                      {"BHNO", Value(bh)},
                      {"TOTQTY1", Value(q1)},
                      {"TOTQTY2", Value(q2)},
                      {"CONVFACTOR", Value(conv)},
                      {"RATE", Value(rate)},
                      {"TXCD", Value(tax)},
                      {"STFREEQTY", Value(free)},
                      {"NETDISCRT", Value(disc)}});
        };
        line("I", "A", 4, 2014, 3, 31, "P1", "B1", 9, 0, 10, 20, "T5", 0, 0);  // before the period
        line("I", "A", 5, 2014, 4, 1, "P1", "B1", 1, 5, 10, 20, "T5", 1, 2.5);
        line("R", "A", 5, 2014, 4, 1, "P1", "B1", 1, 0, 10, 20, "T5", 0, 0);  // a return of the same number
        line("I", "A", 6, 2014, 4, 30, "P2", "B2", 3, 0, 0, 12.5, "", 0, 0);
        line("I", "A", 7, 2014, 5, 1, "P1", "B1", 2, 0, 10, 20, "T5", 0, 0);  // after it
        line("P", "X", 9, 2014, 4, 15, "P1", "B1", 10, 0, 10, 15, "T5", 0, 0);
        st->CLOSE();
    }

    // The shared numbers' run: the twins of A/8 and A/9 and amounts whose
    // decimals end in half a paisa.
    void shared_numbers_and_half_paise(bool by_number) {
        // Invoice A/8 begun again on the 20th: each line goes under the header
        // of its own date, the line of the 25th (no header's date) under the
        // earliest; A/9 entered twice on one day has its line written once.
        append_rows(
            "C_INVHDR.DBF",
            {{{"SISSR", Value("A")}, {"SISEQNO", Value(8)}, {"SIDATE", date(2014, 4, 10)}, {"CUCD", Value("C001")}},
             {{"SISSR", Value("A")}, {"SISEQNO", Value(8)}, {"SIDATE", date(2014, 4, 20)}, {"CUCD", Value("C002")}},
             {{"SISSR", Value("A")}, {"SISEQNO", Value(9)}, {"SIDATE", date(2014, 4, 12)}, {"CUCD", Value("C001")}},
             {{"SISSR", Value("A")}, {"SISEQNO", Value(9)}, {"SIDATE", date(2014, 4, 12)}, {"CUCD", Value("C001")}}});
        // Through the headers' order by number, or without it.
        if (by_number) make_tag("C_INVHDR.DBF", "SI_NO", "SISSR+Padl(SISEQNO,6,'0')");
        auto st = open("C_STOCK", Value(2));
        auto line = [&](int no, int d, const char* pd, const char* bh, double q1, double q2, double conv, double rate,
                        const char* tax) {
            add(*st, {{"STSR", Value("I")},
                      {"STSEQSR", Value("A")},
                      {"STSEQNO", Value(no)},
                      {"STDATE", date(2014, 4, d)},
                      {"PDCD", Value(pd)},
                      {"BHNO", Value(bh)},
                      {"TOTQTY1", Value(q1)},
                      {"TOTQTY2", Value(q2)},
                      {"CONVFACTOR", Value(conv)},
                      {"RATE", Value(rate)},
                      {"TXCD", Value(tax)}});
        };
        // Amounts whose decimals end in half a paisa: a tax of 5% of 20.10 is
        // 1.005 and of 3 x 0.70 is 0.105, held in binary just below the half;
        // 1 loose of 8 is 0.125 units. Each is written half a paisa up.
        line(8, 10, "P1", "B1", 1, 0, 10, 20.10, "T5");
        line(8, 20, "P2", "B2", 2, 0, 0, 12.50, "");
        line(8, 25, "P1", "B1", 3, 0, 10, 0.70, "T5");
        line(9, 12, "P1", "B1", 0, 1, 8, 8.00, "T5");
        st->CLOSE();
        rt::assign(Value(main), "MENU"_sym, Value(rt::create("VRQEMPTYMENUBRASKSEP"_sym, {Value(main)})));
        answer_stockist("0123");
        frame().choose_menu("OBRIX Data Transfer(Brask)/Export Data For OBRIX Rural");
        Dialog d = robot->find(Match::cls("OBRIXEXPORTTXTSALESSEP"));
        d.set("ZZDATEFROM", "01/04/2014");
        d.set("ZZDATEUPTO", "30/04/2014");
        d.set("PATH", drive_form());
        d.click("PUSHOKBUTTON");
        EXPECT_EQ(boxes(), std::vector<std::string>{"info: Written in " + drive_form() +
                                                    "R0130044.zip:\r\nC0104141.TXT: 2 rows\r\nP0104141.TXT: 2 rows\r\n"
                                                    "T0104141.TXT: 7 rows"});
        ASSERT_TRUE(os::extract_zip(dir.file("R0130044.zip"), dir.file("got")).ok());
        const std::vector<std::string> trans = lines_of(dir.file("got/R0130044/T0104141.TXT"));
        EXPECT_EQ(trans.size(), 7u + 2u);  // the header, the records told and the trailer
        const std::string period = "|S|01042014|30042014";
        const std::vector<std::string> sales(trans.begin() + 1, trans.end() - 2);
        EXPECT_EQ(sales, (std::vector<std::string>{
                             "0123|C001|P1|PARACETAMOL|10X10|01042014|5|B1|032016|1.50|1.00|2.50|20.00|1.50" + period,
                             "0123|C001|P1|PARACETAMOL|10X10|10042014|8|B1|032016|1.00|0.00|0.00|20.10|1.01" + period,
                             "0123|C001|P1|PARACETAMOL|10X10|10042014|8|B1|032016|3.00|0.00|0.00|0.70|0.11" + period,
                             "0123|C001|P1|PARACETAMOL|10X10|12042014|9|B1|032016|0.13|0.00|0.00|8.00|0.05" + period,
                             "0123|C002|P2|COFREX||20042014|8|B2||2|0.00|0.00|12.50|0.00" + period,
                             "0123|C002|P2|COFREX||30042014|6|B2||3|0.00|0.00|12.50|0.00" + period,
                         }));
        recordedkit::expect_recorded("rural-qx-shared-number", {dir.file("R0130044.zip")});
    }

    // Each line of a file in the archive, unscrambled, its fields trimmed
    // and joined by "|".
    static std::vector<std::string> lines_of(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        std::string plain = transfer::restore_rural_text(s.str());
        std::vector<std::string> out;
        size_t start = 0;
        for (;;) {
            size_t end = plain.find("\r\n", start);
            std::string line = plain.substr(start, end == std::string::npos ? std::string::npos : end - start);
            std::string joined, field;
            std::stringstream fs(line);
            while (std::getline(fs, field, '|')) joined += (joined.empty() ? "" : "|") + rt::alltrim(field);
            out.push_back(joined);
            if (end == std::string::npos) break;
            start = end + 2;
        }
        return out;
    }
};

TEST_F(RuralBrask, ThePeriodsFilesGoIntoTheArchive) {
    rt::assign(Value(main), "MENU"_sym, Value(rt::create("VRQEMPTYMENUBRASKSEP"_sym, {Value(main)})));
    answer_stockist("0123");
    frame().choose_menu("OBRIX Data Transfer(Brask)/Export Data For OBRIX Rural");
    Dialog d = robot->find(Match::cls("OBRIXEXPORTTXTSALESSEP"));
    d.set("ZZDATEFROM", "01/04/2014");
    d.set("ZZDATEUPTO", "30/04/2014");
    d.set("PATH", drive_form());
    d.click("PUSHOKBUTTON");
    EXPECT_EQ(boxes(), std::vector<std::string>{"info: Written in " + drive_form() +
                                                "R0130044.zip:\r\nC0104141.TXT: 2 rows\r\nP0104141.TXT: 2 rows\r\n"
                                                "T0104141.TXT: 3 rows"});
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(open_windows("OBRIXEXPORTTXTSALESSEP"), 0);
    // Only the archive remains, and the system's unzip reads it whole.
    const std::string zip = dir.file("R0130044.zip");
    EXPECT_FALSE(std::filesystem::exists(dir.file("R0130044")));
    ASSERT_TRUE(std::filesystem::exists(zip));
    EXPECT_EQ(std::system(("unzip -tq '" + zip + "' >/dev/null").c_str()), 0);
    const std::string got = dir.file("got");
    ASSERT_TRUE(os::extract_zip(zip, got).ok());
    const std::string folder = got + "/R0130044/";

    std::vector<std::string> customers = lines_of(folder + "C0104141.TXT");
    ASSERT_EQ(customers.size(), 4u);
    EXPECT_EQ(customers[0].substr(0, 24), "ACode|Cust_Code|Cust_Nam");
    EXPECT_EQ(customers[1], "0123|C001|SHARMA  MEDICALS||MG ROAD  PUNE||PUNE|||||R|01042014|30042014");
    EXPECT_EQ(customers[2], "0123|C002|GUPTA STORES|||||||||R|01042014|30042014");
    EXPECT_EQ(customers[3], "COMPLETED");

    std::vector<std::string> products = lines_of(folder + "P0104141.TXT");
    ASSERT_EQ(products.size(), 4u);
    EXPECT_EQ(products[1], "0123|G01|ALPHA  PHARMA|P1||PARACETAMOL|10X10|01042014|30042014");
    EXPECT_EQ(products[2], "0123|||P2||COFREX||01042014|30042014");

    // Worked out by hand: sales of 1 and 30 April (1 pack 5 of 10 loose =
    // 1.50 units; tax 1.50 x 20 x (4 + 1) / 100 = 1.50; no factor: 3 packs,
    // no tax type: 0), then the purchase of 15 April; the return, the sales
    // of 31 March and 1 May are not written.
    std::vector<std::string> trans = lines_of(folder + "T0104141.TXT");
    ASSERT_EQ(trans.size(), 5u);
    EXPECT_EQ(trans[0].substr(trans[0].size() - 17), "From_Date|To_Date");
    EXPECT_EQ(trans[1],
              "0123|C001|P1|PARACETAMOL|10X10|01042014|5|B1|032016|1.50|1.00|2.50|20.00|1.50|S|01042014|30042014");
    EXPECT_EQ(trans[2], "0123|C002|P2|COFREX||30042014|6|B2||3|0.00|0.00|12.50|0.00|S|01042014|30042014");
    EXPECT_EQ(trans[3],
              "0123|S01|P1|PARACETAMOL|10X10|15042014|9|B1|032016|10.00|0.00|0.00|15.00|0.00|P|01042014|30042014");
    EXPECT_EQ(trans[4], "COMPLETED");
    recordedkit::expect_recorded("rural-qx", {zip});
}

// The dates of a number's headers as a run asks for them: through the order
// by number they are read when asked (a header added after the run began
// is seen), so nothing is held for the table's other headers; without that
// order they are gathered once at the start, with the same answers.
TEST_F(RuralBrask, TwinDatesThroughTheOrderByNumberOrGatheredOnce) {
    append_rows(
        "C_INVHDR.DBF",
        {{{"SISSR", Value("A")}, {"SISEQNO", Value(8)}, {"SIDATE", date(2014, 4, 20)}, {"CUCD", Value("C002")}},
         {{"SISSR", Value("A")}, {"SISEQNO", Value(8)}, {"SIDATE", date(2014, 4, 10)}, {"CUCD", Value("C001")}},
         {{"SISSR", Value("B")}, {"SISEQNO", Value(8)}, {"SIDATE", date(2014, 4, 11)}, {"CUCD", Value("C001")}}});
    make_tag("C_INVHDR.DBF", "SI_NO", "SISSR+Padl(SISEQNO,6,'0')");
    const std::string file = dir.win() + "C_INVHDR.DBF";
    auto day = [](int d) { return date(2014, 4, d).date_value(); };
    auto dates_of = [](const std::vector<int32_t>* ds) {
        std::vector<int32_t> out = ds ? *ds : std::vector<int32_t>{};
        std::sort(out.begin(), out.end());
        return out;
    };
    auto key_of = [](DBFSERVER& t) {
        return core::field_text(t, "SISSR"_sym) + rt::padl(std::to_string(t.get("SISEQNO"_sym).as_long()), 6, '0');
    };
    auto day_of = [](DBFSERVER& t) { return t.get("SIDATE"_sym).date_value(); };
    std::vector<int32_t> a8{day(10), day(20)};  // the dates of A/8's headers
    int added = 25;
    for (const char* order : {"SI_NO", "SI_XX"}) {
        SCOPED_TRACE(order);
        const bool by_number = std::string(order) == "SI_NO";
        auto headers = rt::ref_cast<DBFSERVER>(rt::create("DBFSERVER"_sym, {Value(file)}));
        ASSERT_TRUE(headers->used());
        transfer::TwinDates twins("DBFSERVER"_sym, Value(file), Value(order), *headers, key_of, day_of);
        EXPECT_EQ(dates_of(twins.dates("A000008", day(20))), a8);
        EXPECT_EQ(dates_of(twins.dates("B000008", day(11))), std::vector<int32_t>{day(11)});
        EXPECT_EQ(dates_of(twins.dates("A000005", day(1))), std::vector<int32_t>{day(1)});
        // Another station enters A/8 once more while the run goes on.
        auto other = rt::ref_cast<DBFSERVER>(rt::create("DBFSERVER"_sym, {Value(file)}));
        ASSERT_TRUE(other->used());
        add(*other,
            {{"SISSR", Value("A")}, {"SISEQNO", Value(8)}, {"SIDATE", date(2014, 4, added)}, {"CUCD", Value("C001")}});
        other->commit();
        other->CLOSE();
        std::vector<int32_t> seen = a8;
        a8.push_back(day(added++));
        if (by_number) seen = a8;
        EXPECT_EQ(dates_of(twins.dates("A000008", day(10))), seen);
        headers->CLOSE();
    }
}

TEST_F(RuralBrask, SharedNumbersAndHalfPaise) { shared_numbers_and_half_paise(false); }

TEST_F(RuralBrask, SharedNumbersFoundThroughTheOrderByNumber) { shared_numbers_and_half_paise(true); }

TEST_F(RuralBrask, ATableThatCannotBeReadStopsBeforeAnyFile) {
    std::filesystem::remove(dir.file("C_STOCK.DBF"));
    rt::assign(Value(main), "MENU"_sym, Value(rt::create("VRQEMPTYMENUBRASKSEP"_sym, {Value(main)})));
    answer_stockist("0123");
    frame().choose_menu("OBRIX Data Transfer(Brask)/Export Data For OBRIX Rural");
    Dialog d = robot->find(Match::cls("OBRIXEXPORTTXTSALESSEP"));
    d.set("ZZDATEFROM", "01/04/2014");
    d.set("ZZDATEUPTO", "30/04/2014");
    d.set("PATH", drive_form());
    d.click("PUSHOKBUTTON");
    EXPECT_FALSE(errors.empty());
    EXPECT_EQ(boxes(), std::vector<std::string>{"error: Data not Exported: a table of the company could not be read."});
    EXPECT_FALSE(std::filesystem::exists(dir.file("R0130044")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("R0130044.zip")));
}

// A document file without its date order, or lines added to the stock
// ledger by a program that left its index behind: the run says which table
// to index again and leaves no file of the period, where it used to give
// the period without those documents or lines.
TEST_F(RuralBrask, AnIndexTheRunCannotTrustStopsItWithoutFiles) {
    struct Case {
        const char* what;
        std::function<void()> change;
        const char* table;
    };
    const Case cases[] = {
        {"purchase invoices without their index", [&] { std::filesystem::remove(dir.file("C_PIHDR.CDX")); }, "C_PIHDR"},
        {"a stock line the index does not know",
         [&] {
             indexkit::behind_the_index("C_STOCK",
                                        {{"STSR", Value("I")},
                                         {"STSEQSR", Value("A")},
                                         {"STSEQNO", Value(6)},
                                         {"STDATE", date(2014, 4, 30)},
                                         {"PDCD", Value("P1")},
                                         {"TOTQTY1", Value(4)}},
                                        0, "C_STOCK");
         },
         "C_STOCK"},
    };
    rt::assign(Value(main), "MENU"_sym, Value(rt::create("VRQEMPTYMENUBRASKSEP"_sym, {Value(main)})));
    for (const Case& c : cases) {
        c.change();
        answer_stockist("0123");
        frame().choose_menu("OBRIX Data Transfer(Brask)/Export Data For OBRIX Rural");
        Dialog d = robot->find(Match::cls("OBRIXEXPORTTXTSALESSEP"));
        d.set("ZZDATEFROM", "01/04/2014");
        d.set("ZZDATEUPTO", "30/04/2014");
        d.set("PATH", drive_form());
        d.click("PUSHOKBUTTON");
        const std::vector<std::string> said = boxes();
        ASSERT_FALSE(said.empty()) << c.what;
        EXPECT_NE(said.front().find(c.table), std::string::npos) << c.what << ": " << said.front();
        EXPECT_NE(said.front().find("Run Indexing"), std::string::npos) << c.what << ": " << said.front();
        EXPECT_FALSE(std::filesystem::exists(dir.file("R0130044.zip"))) << c.what;
        EXPECT_TRUE(!std::filesystem::exists(dir.file("R0130044")) || std::filesystem::is_empty(dir.file("R0130044")))
            << c.what;
        ui.shown.clear();
        errors.clear();
    }
}

}  // namespace
