// The second edition's interchange CSV export over a company's tables,
// every file read back by Python's csv module.
#include "exchange/csv/export.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "exchange/csv/csv_testkit.h"
#include "tables/testkit.h"

namespace {

using namespace tablestest;
using csvexport::ExportRequest;
using csvexport::Kind;
using csvtest::Records;
using csvtest::trimmed;

using csvtest::day;
using csvtest::num;

class CsvExport : public TablesFixture {
protected:
    const char* edition() const override { return "QX"; }
    TempDir out;

    void SetUp() override {
        TablesFixture::SetUp();
        csvtest::current_company();
        auto p = open("PRODUCT", Value(2));
        add(*p, {{"PDCODE", Value("P1")}, {"PDNAME", Value("PARA 500")}, {"PDPACKING", Value("10'S")},
                 {"PDGPCODE", Value("G1")}});
        add(*p, {{"PDCODE", Value("P2")}, {"PDNAME", Value("TAB, 10")}, {"PDPACKING", Value("STRIP")},
                 {"PDGPCODE", Value("G2")}});
        p->CLOSE();
        auto g = open("GROUP", Value(2));
        add(*g, {{"GPCODE", Value("G1")}, {"GPNAME", Value("CIPLA LTD")}});
        g->CLOSE();
        auto b = open("BATCH", Value(2));
        add(*b, {{"BHPDCODE", Value("P1")}, {"BHNO", Value("B 01")}, {"BHEXPIRY", day(2027, 6, 30)},
                 {"BHTPRICE", Value(11.0)}, {"BHMRP", Value(15.0)}});
        b->CLOSE();
    }

    ExportRequest request(const char* series, long first, long last, const char* format = "S") {
        ExportRequest r;
        r.series = series;
        r.first = first;
        r.last = last;
        r.folder = out.win();
        r.format = format;
        return r;
    }
    std::vector<std::string> files() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(out.str())) names.push_back(e.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }
    Records read(const char* name) { return csvtest::read_by_python(out.file(name)); }
    std::string bytes(const char* name) { return csvtest::bytes_of(out.file(name)); }

    void stock(const char* sr, const char* series, long no, const char* item, Row more) {
        auto st = open("C_STOCK", Value(2));
        Row r{{"STSR", Value(sr)}, {"STSEQSR", Value(series)}, {"STSEQNO", Value(no)}, {"STISEQNO", Value(item)}};
        r.insert(r.end(), more.begin(), more.end());
        add(*st, r);
        st->CLOSE();
    }
};

// Purchase invoices of two series on one day: the range of series A only,
// codes shorter than their fields, a blank code, a comma in a name and in a
// supplier code.
TEST_F(CsvExport, PurchaseInvoicesOfOneSeriesEachInItsFile) {
    auto h = open("C_PIHDR", Value(2));
    add(*h, {{"PHSSR", Value("A")}, {"PHSEQNO", Value(1L)}, {"PHDATE", day(2026, 3, 1)}, {"SUPCD", Value("S1")},
             {"PYMTMODE", Value("C")}, {"CHEQUENO", Value("CH 12")}, {"DUEDT", day(2026, 3, 31)},
             {"OTHADJ", Value(10.0)}, {"DISCRT", Value(2.5)}, {"DISCAMT", Value(20.0)}, {"NETAMT", Value(1500.0)}});
    add(*h, {{"PHSSR", Value("A")}, {"PHSEQNO", Value(2L)}, {"PHDATE", day(2026, 3, 1)}, {"SUPCD", Value("SUP,2")},
             {"PYMTMODE", Value("R")}});
    add(*h, {{"PHSSR", Value("B")}, {"PHSEQNO", Value(1L)}, {"PHDATE", day(2026, 3, 1)}, {"SUPCD", Value("S1")}});
    add(*h, {{"PHSSR", Value("A")}, {"PHSEQNO", Value(7L)}, {"PHDATE", day(2026, 3, 2)}, {"SUPCD", Value("S1")}});
    h->CLOSE();
    stock("P", "A", 1, "01",
          {{"PDCD", Value("P1")}, {"BHNO", Value("B 01")}, {"RATE", Value(12.5)}, {"TOTQTY1", Value(10L)},
           {"TOTQTY2", Value(5L)}, {"CONVFACTOR", Value(10L)}, {"DISCRT", Value(5.0)}, {"SDISCRT", Value(3.0)},
           {"LOTNO", Value(123456L)}, {"EXPIRY", day(2027, 6, 30)}});
    stock("P", "A", 1, "02", {{"PDCD", Value("")}, {"RATE", Value(1.0)}, {"TOTQTY1", Value(1L)}});
    stock("P", "A", 2, "01", {{"PDCD", Value("P2")}, {"RATE", Value(3.0)}, {"TOTQTY1", Value(4L)}});
    stock("P", "B", 1, "01", {{"PDCD", Value("P1")}, {"RATE", Value(3.0)}});

    const auto o = csvexport::export_documents(Kind::PurchaseInvoice, request("A", 1, 5));
    EXPECT_TRUE(o.failed.empty());
    EXPECT_EQ(o.written.size(), 2u);
    EXPECT_EQ(files(), (std::vector<std::string>{"PA000001.CSV", "PA000002.CSV"}));

    const Records one = read("PA000001.CSV");
    ASSERT_EQ(one.size(), 4u);  // header, two items, footer
    const auto& hd = one[0];
    ASSERT_EQ(hd.size(), 17u);  // 16 columns and the empty field after the last comma
    EXPECT_EQ((std::vector<std::string>(hd.begin(), hd.begin() + 9)),
              (std::vector<std::string>{"H", "MRWL1", "A000001", "01032026", "", "", "Direct", "0", "CH 12 "}));
    EXPECT_EQ(hd[9], "31032026");
    EXPECT_EQ(hd[13], "S1     ");  // the stored code, its blanks kept
    EXPECT_EQ(hd[15], "0");
    EXPECT_EQ(hd[16], "");

    const auto& it = one[1];
    ASSERT_EQ(it.size(), 28u);
    EXPECT_EQ(it[0], "T");
    EXPECT_EQ(it[1], "D01");
    EXPECT_EQ(it[2], "SHREE MEDICALS  PUNE");
    EXPECT_EQ(it[3], "P1          ");
    EXPECT_EQ(trimmed(it[5]), "PARA 500");
    EXPECT_EQ(it[5].size(), 40u);
    EXPECT_EQ(trimmed(it[7]), "CIPLA LTD");
    EXPECT_EQ(trimmed(it[8]), "B 01");
    EXPECT_EQ(it[9], "30062027");
    EXPECT_EQ(num(it[13]), 11.0);   // trade price of the batch
    EXPECT_EQ(num(it[14]), 12.5);   // the line's rate
    EXPECT_EQ(num(it[16]), 15.0);   // MRP of the batch
    EXPECT_EQ(num(it[20]), 10.5);   // 10 packs and 5 of 10 loose
    EXPECT_EQ(num(it[21]), 0.0);
    EXPECT_EQ(num(it[22]), 5.0);
    EXPECT_EQ(it[24], "0");         // scheme discounts not editable
    EXPECT_EQ(num(it[26]), 123456.0);
    EXPECT_EQ(it[27], "");
    // The line without a code: blank product, no batch.
    EXPECT_EQ(trimmed(one[2][3]), "");
    EXPECT_EQ(trimmed(one[2][5]), "");
    EXPECT_EQ(num(one[2][13]), 0.0);

    const auto& ft = one[3];
    ASSERT_EQ(ft.size(), 25u);
    EXPECT_EQ(ft[0], "F");
    for (int i = 1; i <= 18; ++i) EXPECT_EQ(ft[i], "0") << i;
    EXPECT_EQ(num(ft[19]), 10.0);
    EXPECT_EQ(num(ft[20]), 2.5);
    EXPECT_EQ(num(ft[21]), 20.0);
    EXPECT_EQ(ft[22], "0");
    EXPECT_EQ(num(ft[23]), 1500.0);

    // Records end with CR LF but the footer, which ends with its comma.
    const std::string raw = bytes("PA000001.CSV");
    EXPECT_EQ(std::count(raw.begin(), raw.end(), '\n'), 3);
    EXPECT_EQ(raw.back(), ',');
    EXPECT_NE(raw.find(",\r\nT,"), std::string::npos);

    // A credit invoice; commas in a name and in a code became blanks, and
    // each change is named.
    const Records two = read("PA000002.CSV");
    ASSERT_EQ(two.size(), 3u);
    EXPECT_EQ(two[0][7], "1");
    EXPECT_EQ(two[0][9], "        ");  // no due date
    EXPECT_EQ(two[0][13], "SUP 2  ");
    EXPECT_EQ(trimmed(two[1][5]), "TAB  10");
    EXPECT_EQ(two[1][9], "        ");  // no expiry on the line
    EXPECT_EQ(o.changed, (std::vector<std::string>{
                             "PA000001.CSV, item 1, column C", "PA000001.CSV, item 2, column C",
                             "PA000002.CSV, header, column N", "PA000002.CSV, item 1, column C",
                             "PA000002.CSV, item 1, column F"}));

    // What the status bar showed, and that it ends clear.
    ASSERT_FALSE(status_log().empty());
    EXPECT_NE(std::find(status_log().begin(), status_log().end(), "4:Appending Data for Invoice No A000002"),
              status_log().end());
    EXPECT_EQ(status_log().back(), "4:");
}

// A purchase order is the same in both formats; its items end after column
// Z and its footer is fixed. A purchase return differs between them in
// column B only; its quantities are in packs.
TEST_F(CsvExport, OrdersAndReturnsInBothFormats) {
    set_sys("EDITSCHDISC"_sym, Value(true));
    auto h = open("C_FHHDR", Value(2));
    add(*h, {{"FHSR", Value("E")}, {"FHSSR", Value("A")}, {"FHSEQNO", Value(7L)}, {"FHDATE", day(2026, 4, 2)},
             {"SUPCD", Value("S1")}});
    h->CLOSE();
    auto l = open("C_FDDTL", Value(2));
    add(*l, {{"FDSR", Value("E")}, {"FDSSR", Value("A")}, {"FDSEQNO", Value(7L)}, {"FDISEQNO", Value(1L)},
             {"PDCD", Value("P1")}, {"QTY1", Value(5.0)}, {"QTY2", Value(1.0)}, {"RATE", Value(9.5)}});
    add(*l, {{"FDSR", Value("E")}, {"FDSSR", Value("A")}, {"FDSEQNO", Value(7L)}, {"FDISEQNO", Value(2L)},
             {"PDCD", Value("P,9")}, {"QTY1", Value(2.0)}});
    l->CLOSE();

    EXPECT_EQ(csvexport::export_documents(Kind::PurchaseOrder, request("A", 1, 5)).documents(), 0);
    EXPECT_TRUE(files().empty());
    auto o = csvexport::export_documents(Kind::PurchaseOrder, request("A", 5, 9, "C"));
    ASSERT_EQ(o.written.size(), 1u);
    const std::string plain = bytes("IA000007.CSV");
    csvexport::export_documents(Kind::PurchaseOrder, request("A", 5, 9, "S"));
    EXPECT_EQ(bytes("IA000007.CSV"), plain);  // replaced, the same bytes
    const Records po = read("IA000007.CSV");
    ASSERT_EQ(po.size(), 4u);
    EXPECT_EQ(po[0][1], "1");
    ASSERT_EQ(po[1].size(), 27u);  // A to Z, then the empty field AA
    EXPECT_EQ(trimmed(po[1][5]), "PARA 500                                 10'S");
    EXPECT_EQ(po[1][8], "");
    EXPECT_EQ(po[1][9], "");
    EXPECT_EQ(po[1][13], "0");
    EXPECT_EQ(num(po[1][14]), 9.5);
    EXPECT_EQ(num(po[1][20]), 5.0);
    EXPECT_EQ(num(po[1][21]), 1.0);
    EXPECT_EQ(po[1][24], "0");
    EXPECT_EQ(po[2][3], "P 9         ");  // the comma in the code replaced too
    EXPECT_NE(plain.find("\r\nF,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"), std::string::npos);
    EXPECT_EQ(plain.substr(plain.size() - 48), "F,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,");

    auto r = open("C_CNHDR", Value(2));
    add(*r, {{"CNSERIES", Value("T")}, {"CNSSR", Value("A")}, {"CNSEQNO", Value(3L)}, {"CNDATE", day(2026, 4, 3)},
             {"STOCKIST", Value("S1")}, {"OTHADJ", Value(5.0)}, {"NETAMT", Value(250.0)}});
    r->CLOSE();
    stock("T", "A", 3, "01",
          {{"PDCD", Value("P1")}, {"TOTQTY1", Value(2L)}, {"TOTQTY2", Value(5L)}, {"CONVFACTOR", Value(10L)},
           {"STISEQSR", Value("B")}, {"SDISCRT", Value(1.5)}, {"BHNO", Value("B 01")}});
    stock("T", "A", 3, "02", {{"PDCD", Value("P2")}, {"TOTQTY1", Value(2L)}, {"TOTQTY2", Value(5L)}});
    auto cd = open("C_CNDTL", Value(2));
    add(*cd, {{"CNSERIES", Value("T")}, {"CDSSR", Value("A")}, {"CDSEQNO", Value(3L)}, {"CDISEQNO", Value("01")},
              {"MRP", Value(15.5)}});
    cd->CLOSE();
    csvexport::export_documents(Kind::PurchaseReturn, request("A", 1, 9, "C"));
    const Records c = read("TA000003.CSV");
    csvexport::export_documents(Kind::PurchaseReturn, request("A", 1, 9, "S"));
    const Records s = read("TA000003.CSV");
    ASSERT_EQ(c.size(), 4u);
    EXPECT_EQ(c[0][1], "1");
    EXPECT_EQ(s[0][1], "MRWL1");
    Records c_but_b = c;
    c_but_b[0][1] = "MRWL1";
    EXPECT_EQ(c_but_b, s);
    EXPECT_EQ(c[1][0], "T-B");
    EXPECT_EQ(c[2][0], "T");
    EXPECT_EQ(num(c[1][20]), 2.5);  // 2 packs and 5 of 10
    EXPECT_EQ(num(c[2][20]), 2.0);  // no factor: the loose units count for nothing
    EXPECT_EQ(num(c[1][16]), 15.5);  // MRP of the return line
    EXPECT_EQ(num(c[2][16]), 0.0);   // no return line
    EXPECT_EQ(num(c[1][24]), 1.5);   // scheme discounts editable
    EXPECT_EQ(num(c[3][19]), 5.0);
    EXPECT_EQ(num(c[3][23]), 250.0);
}

// Wholesale and transfer-out invoices of the first edition's tables: the
// line tags count each invoice's items from 1; the transfer writers keep to
// the transfer series of the settings.
TEST_F(CsvExport, WholesaleAndTransferInvoices) {
    set_sys("TROSR"_sym, Value("T"));
    auto h = open("CMHDR", Value(2));
    for (auto [series, no, cash] : {std::tuple{"A", 1L, "C"}, std::tuple{"A", 2L, "R"}, std::tuple{"T", 1L, "C"}})
        add(*h, {{"SISERIES", Value(series)}, {"SINO", Value(no)}, {"SIDATE", day(2026, 5, 9)},
                 {"SICASHCR", Value(cash)}, {"SIDRAFTNO", Value("DR 1")}, {"SISTOCKIST", Value("C7")},
                 {"SIOTHADJ", Value(1.0)}, {"SINETAMT", Value(99.0)}});
    h->CLOSE();
    auto st = open("STOCK", Value(2));
    for (auto [series, no, code] : {std::tuple{"A", 1L, "P1"}, std::tuple{"A", 1L, "P2"}, std::tuple{"A", 1L, "P1"},
                                    std::tuple{"A", 2L, "P1"}, std::tuple{"T", 1L, "P1"}})
        add(*st, {{"STSR", Value("C")}, {"STSERIES", Value(series)}, {"STSEQNO", Value(no)},
                  {"STPDCODE", Value(code)}, {"STBHNO", Value("B 01")}, {"STQTYIN", Value(10.0)},
                  {"STFREEQTY", Value(2.0)}, {"STRATE", Value(8.0)}, {"STDISCOUNT", Value(4.0)},
                  {"STDISCTPR", Value(6.0)}});
    st->CLOSE();

    auto w = csvexport::export_documents(Kind::WholesaleInvoice, request("A", 1, 2));
    EXPECT_EQ(w.written.size(), 2u);
    const Records w1 = read("WA000001.CSV"), w2 = read("WA000002.CSV");
    ASSERT_EQ(w1.size(), 5u);
    EXPECT_EQ(w1[0][7], "0");
    EXPECT_EQ(w1[0][8], "DR 1      ");
    EXPECT_EQ((std::vector<std::string>{w1[1][0], w1[2][0], w1[3][0], w2[1][0]}),
              (std::vector<std::string>{"T001", "T002", "T003", "T001"}));
    EXPECT_EQ(w2[0][7], "1");
    EXPECT_EQ(num(w1[1][9]), 30062027.0);  // the batch's expiry
    EXPECT_EQ(num(w1[1][20]), 10.0);       // the charged quantity
    EXPECT_EQ(num(w1[1][21]), 2.0);
    EXPECT_EQ(num(w1[1][22]), 4.0);        // the plain discount
    EXPECT_EQ(num(w1[4][23]), 99.0);

    // The transfer series of the settings only; none set: nothing.
    EXPECT_EQ(csvexport::export_documents(Kind::TransferOut, request("A", 1, 9)).documents(), 0);
    auto t = csvexport::export_documents(Kind::TransferOut, request("T", 1, 9));
    ASSERT_EQ(t.written.size(), 1u);
    EXPECT_EQ(num(read("OT000001.CSV")[1][22]), 6.0);  // the transfer's discount
    EXPECT_EQ(csvexport::export_documents(Kind::TransferOutExpiry, request("T", 1, 9)).documents(), 0);
}

// Retail invoices: cash received 0 is credit, any other amount (a refund
// too) cash; the patient's name stands as the party.
TEST_F(CsvExport, RetailInvoicesByCashReceived) {
    auto h = open("C_SIHDR", Value(2));
    add(*h, {{"SHSSR", Value("A")}, {"SHINVNO", Value(4L)}, {"SHDATE", day(2026, 6, 1)},
             {"PATIENT", Value("RAM KUMAR")}, {"CASHRECD", Value(0.0)}, {"DISCPR", Value(2.0)},
             {"DISCOUNT", Value(3.0)}, {"RNDDIFF", Value(0.25)}, {"NETAMT", Value(120.0)}});
    add(*h, {{"SHSSR", Value("A")}, {"SHINVNO", Value(5L)}, {"SHDATE", day(2026, 6, 1)},
             {"PATIENT", Value("SITA")}, {"CASHRECD", Value(-10.0)}});
    h->CLOSE();
    stock("S", "A", 4, "01", {{"PDCD", Value("P1")}, {"BHNO", Value("B 01")}, {"TOTQTY1", Value(3L)}});
    csvexport::export_documents(Kind::RetailInvoice, request("A", 4, 5));
    const Records a = read("SA000004.CSV"), b = read("SA000005.CSV");
    ASSERT_EQ(a.size(), 3u);
    EXPECT_EQ(a[0][7], "1");
    EXPECT_EQ(b[0][7], "0");
    EXPECT_EQ(trimmed(a[0][13]), "RAM KUMAR");
    EXPECT_EQ(num(a[1][13]), 11.0);
    EXPECT_EQ(num(a[2][20]), 2.0);
    EXPECT_EQ(num(a[2][21]), 3.0);
    EXPECT_EQ(num(a[2][22]), 0.25);
    EXPECT_EQ(b.size(), 2u);  // no lines: header and footer
}

// A folder that is not there, or a file in place of a folder: every
// document is named as not written, and no file is left behind.
TEST_F(CsvExport, AFolderThatCannotTakeTheFilesIsReported) {
    auto h = open("C_PIHDR", Value(2));
    add(*h, {{"PHSSR", Value("A")}, {"PHSEQNO", Value(1L)}, {"PHDATE", day(2026, 3, 1)}});
    add(*h, {{"PHSSR", Value("A")}, {"PHSEQNO", Value(2L)}, {"PHDATE", day(2026, 3, 1)}});
    h->CLOSE();
    ExportRequest r = request("A", 1, 2);
    r.folder = out.win() + "NOFOLDER";
    auto o = csvexport::export_documents(Kind::PurchaseInvoice, r);
    EXPECT_TRUE(o.written.empty());
    ASSERT_EQ(o.failed.size(), 2u);
    EXPECT_NE(o.failed[0].find("NOFOLDER\\PA000001.CSV: "), std::string::npos) << o.failed[0];
    EXPECT_EQ(o.documents(), 2);

    std::FILE* f = std::fopen(out.file("AFILE").c_str(), "w");
    std::fclose(f);
    r.folder = out.win() + "AFILE";
    o = csvexport::export_documents(Kind::PurchaseInvoice, r);
    EXPECT_EQ(o.failed.size(), 2u);
    EXPECT_EQ(files(), (std::vector<std::string>{"AFILE"}));
}

}  // namespace
