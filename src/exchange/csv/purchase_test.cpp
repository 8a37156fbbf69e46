// The first edition's purchase documents as interchange CSV files over a
// company's tables, read back by Python's csv module, and the files mailed
// to their suppliers through a real SMTP server (aiosmtpd) by the sender
// program: a mail is queued only with its file.
#include "exchange/csv/purchase.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "exchange/csv/csv_testkit.h"
#include "mail/testkit.h"

namespace {

using namespace tablestest;
using csvexport::PurchaseRequest;
using csvtest::Records;
using csvtest::trimmed;

using csvtest::day;
using csvtest::num;

// Fixture for the three writers: SetUp stores what every document refers to (two suppliers, one
// product with its group and tax type, one batch), and each test adds its own documents and
// exports them into out. The rows are chosen for their edge cases: a comma in a station, a mail
// address of spaces only, and three different prices on the batch.
class PurchaseCsv : public mailtest::MailFixture {
protected:
    TempDir out;

    void SetUp() override {
        mailtest::MailFixture::SetUp();
        csvtest::current_company();
        auto a = open("ACCOUNT", Value(2));
        // The comma in the station is there on purpose. The order header must show "PUNE  MH", and
        // the change must be listed for column N.
        add(*a, {{"ACISNO", Value("S1")}, {"ACNAME", Value("MEHTA AGENCIES")}, {"ACSTATION", Value("PUNE, MH")}});
        add(*a, {{"ACISNO", Value("S 2")}, {"ACNAME", Value("NO MAIL DISTRIBUTORS")}, {"ACSTATION", Value("NASIK")}});
        a->CLOSE();
        auto ad = open("ACADDRES", Value(2));
        add(*ad, {{"ACISNO", Value("S1")}, {"ACEMAIL", Value("orders@mehta.example.test")}, {"ACMOBILE", Value("98220")}});
        // An address of blanks only counts as no address: the mail test expects nothing queued and
        // nothing listed as not mailed for this supplier.
        add(*ad, {{"ACISNO", Value("S 2")}, {"ACEMAIL", Value("   ")}});
        ad->CLOSE();
        auto p = open("PRODUCT", Value(2));
        // PDGPCODE and PDPTXSEQNO point at the group and tax type rows below. K1 is expected in
        // field 4 of an invoice's item, while an order leaves that field empty.
        add(*p, {{"PDCODE", Value("P1")}, {"PDNAME", Value("PARA 500")}, {"PDPACKING", Value("10'S")},
                 {"PDGPCODE", Value("G1")}, {"PDKTSCODE", Value("K1")}, {"PDPTXSEQNO", Value("T1")}});
        p->CLOSE();
        auto g = open("GROUP", Value(2));
        add(*g, {{"GPCODE", Value("G1")}, {"GPNAME", Value("CIPLA LTD")}});
        g->CLOSE();
        auto t = open("TAXTYPE", Value(2));
        // The rates 4.0 and 1.0 are expected added up as 5.0 in field 12 of an order's item.
        add(*t, {{"TXSEQNO", Value("T1")}, {"TXMRPFLAG", Value(true)}, {"TXFQTYFLAG", Value(false)},
                 {"TXCSTRATE", Value(4.0)}, {"TXRSTRATE", Value(1.0)}});
        t->CLOSE();
        auto b = open("BATCH", Value(2));
        // The three prices differ so that a mix-up shows: an order's item carries 11.0 in field 13
        // and 15.0 in field 16, a challan's item takes 9.0 as its rate. With BHLTI true, field 17
        // is expected to be 0; a line without a stored batch on an invoice gives 1.
        add(*b, {{"BHPDCODE", Value("P1")}, {"BHNO", Value("B 01")}, {"BHEXPIRY", day(2027, 6, 30)},
                 {"BHTPRICE", Value(11.0)}, {"BHMRP", Value(15.0)}, {"BHPPRICE", Value(9.0)}, {"BHLTI", Value(true)},
                 {"LOTNO", Value(7788L)}});
        b->CLOSE();
    }

    // Stores one order: a header row, then a detail row per product code, tied together by type,
    // series and number. The reference always holds a comma, so each order exported exercises the
    // replacement. A code may name a product that PRODUCT lacks, as P9 does.
    void order(const char* series, long no, const char* supplier, std::vector<const char*> codes) {
        auto h = open("FRFMHDR", Value(2));
        add(*h, {{"FHSR", Value("O")}, {"FHSERIES", Value(series)}, {"FHSEQNO", Value(no)},
                 {"FHDATE", day(2026, 4, 2)}, {"FHREFNO", Value("REF,1")}, {"FHSPCD", Value(supplier)}});
        h->CLOSE();
        auto l = open("FRFMDTL", Value(2));
        // Items count from 1 within each order; the line references checked later end in this
        // number.
        long item = 0;
        for (const char* code : codes)
            add(*l, {{"FDSR", Value("O")}, {"FDSERIES", Value(series)}, {"FDSEQNO", Value(no)},
                     {"FDISEQNO", Value(++item)}, {"FDPDCODE", Value(code)}, {"FDQTY", Value(5.0)},
                     {"FDFREEQTY", Value(1.0)}, {"FDTXSEQNO", Value("T1")}, {"FDRATE", Value(9.5)},
                     {"FDSPCD", Value(supplier)}});
        l->CLOSE();
    }
    // Builds a request for series "A"; a test that needs another series sets it afterwards. The
    // writers take the request by reference and change it, so each export gets a fresh one.
    PurchaseRequest request(const char* type, long first, long last, bool mail = false) {
        PurchaseRequest r;
        r.type = type;
        r.series = "A";
        r.first = first;
        r.last = last;
        r.folder = out.win();
        r.folder.pop_back();  // the writers add the backslash
        r.send_mail = mail;
        return r;
    }
    // A directory is iterated in no particular order, so the names are sorted before they are
    // compared with a fixed list.
    std::vector<std::string> files() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(out.str())) names.push_back(e.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }
    // Fields come back as text with their padding; checks use trimmed or num where the padding
    // does not matter and compare the raw field where it does.
    Records read(const std::string& name) { return csvtest::read_by_python(out.file(name)); }
};

TEST_F(PurchaseCsv, OrdersWithTheirLineReferencesFromTheFirstNumberFound) {
    order("A", 7, "S1", {"P1", "P9"});
    order("A", 8, "S 2", {"P1"});
    order("A", 12, "S1", {"P1"});

    // The first number is searched exactly: no order 5, nothing.
    auto none = request("O", 5, 9);
    EXPECT_EQ(csvexport::export_purchase_orders(none).documents(), 0);
    // The folder is completed with its backslash even though no document was found.
    EXPECT_EQ(none.folder, out.win());

    // Order 12 lies beyond the last number 9, so only 7 and 8 may produce files.
    auto r = request("O", 7, 9);
    const auto o = csvexport::export_purchase_orders(r);
    EXPECT_EQ(files(), (std::vector<std::string>{"XA000007.CSV", "XA000008.CSV"}));
    const Records x = read("XA000007.CSV");
    // Four records: the header, one item for each of the two products, and the footer.
    ASSERT_EQ(x.size(), 4u);
    ASSERT_EQ(x[0].size(), 17u);
    EXPECT_EQ(x[0][2], "KNORDER000007");
    EXPECT_EQ(x[0][3], "02042026");
    EXPECT_EQ(x[0][4], "REF 1     ");  // the comma replaced here too
    EXPECT_EQ(x[0][5], "        ");    // no reference date
    EXPECT_EQ(trimmed(x[0][13]), "PUNE  MH");
    const auto& it = x[1];
    ASSERT_EQ(it.size(), 33u);  // A to AF, then the empty field after the last comma
    EXPECT_EQ(it[4], "");         // orders carry no uniform code
    EXPECT_EQ(trimmed(it[5]), "PARA 500                                 10'S");
    EXPECT_EQ(trimmed(it[8]), "B 01");
    EXPECT_EQ(it[9], "30062027");
    EXPECT_EQ((std::vector<std::string>{it[10], it[11]}), (std::vector<std::string>{"0", "1"}));
    EXPECT_EQ(num(it[12]), 5.0);   // the two rates of the tax type
    EXPECT_EQ(num(it[13]), 11.0);
    EXPECT_EQ(num(it[14]), 9.5);
    EXPECT_EQ(num(it[16]), 15.0);
    EXPECT_EQ(num(it[17]), 0.0);   // local tax included
    EXPECT_EQ(it[19], "0.00");
    EXPECT_EQ(num(it[26]), 7788.0);
    // The line reference is the order number and the item number, six digits each: order 7, item 1
    // gives 000007 followed by 000001.
    EXPECT_EQ(it[30], "000007000001");
    EXPECT_EQ(trimmed(it[31]), "S1");
    // A product without a batch: no batch number, no expiry, zeros.
    EXPECT_EQ(x[2][8], "");
    // A missing date is eight blanks, as wide as a written one such as 30062027, so the field is
    // compared untrimmed.
    EXPECT_EQ(x[2][9], "        ");
    EXPECT_EQ(num(x[2][13]), 0.0);
    EXPECT_EQ(num(x[2][17]), 0.0);
    EXPECT_EQ(x[2][30], "000007000002");
    // The end is checked on the raw bytes: the footer is F and 23 zeros, each followed by a comma,
    // which makes the 48 characters compared, and no line end comes after them.
    const std::string raw = csvtest::bytes_of(out.file("XA000007.CSV"));
    EXPECT_EQ(raw.substr(raw.size() - 48), "F,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,");
    // Each replaced comma is reported by file, record and column letter, where field 4 is column E
    // and field 13 column N. XA000008 has no entry for column N because its supplier's station,
    // NASIK, holds no comma.
    EXPECT_EQ(o.changed, (std::vector<std::string>{"XA000007.CSV, header, column E", "XA000007.CSV, header, column N",
                                                   "XA000007.CSV, item 1, column C", "XA000007.CSV, item 2, column C",
                                                   "XA000008.CSV, header, column E", "XA000008.CSV, item 1, column C"}));

    // Batch numbers left out; several series: the series in the name, the
    // number and the line reference.
    set_sys("MULTISERIES"_sym, Value(true));
    // Order B 7 has the same number as order A 7, so only the series tells them apart. Both lines
    // carry the same product and must still get separate references, 000001 and 000002.
    order("B", 7, "S1", {"P1", "P1"});
    auto b = request("O", 7, 7);
    b.series = "B";
    b.export_batch = false;
    csvexport::export_purchase_orders(b);
    const Records xb = read("XB000007.CSV");
    ASSERT_EQ(xb.size(), 4u);
    EXPECT_EQ(xb[0][2], "KNORDERB000007");
    EXPECT_EQ(xb[1][8], ".");
    EXPECT_EQ(xb[2][30], "B000007000002");
}

TEST_F(PurchaseCsv, InvoicesAndTransfersInByTheirTypeLetters) {
    auto h = open("PIHDR", Value(2));
    add(*h, {{"PISERIES", Value("P")}, {"PISEQNO", Value(12L)}, {"PIDATE", day(2026, 3, 1)}, {"PICASH", Value(true)},
             {"PISPCD", Value("S1")}, {"PIOTHADJ", Value(10.0)}, {"PIDISCOUNT", Value(3.0)},
             {"PINETAMT", Value(1500.0)}, {"PIGRNO", Value("GR 9")}, {"PICASES", Value(2L)}});
    // Invoice 14 has no stock rows and no amounts, yet a file is expected for it. It is not a cash
    // invoice, so field 7 reads "1" where invoice 12 has "0".
    add(*h, {{"PISERIES", Value("P")}, {"PISEQNO", Value(14L)}, {"PIDATE", day(2026, 3, 1)}, {"PICASH", Value(false)},
             {"PISPCD", Value("S1")}});
    h->CLOSE();
    auto st = open("STOCK", Value(2));
    // The two lines cover both kinds of discount. Type "R" with 12.5 is expected in field 23, with
    // field 22 left at "0"; type "%" on the next line goes into field 22. The second line also
    // names a batch that BATCH does not hold.
    add(*st, {{"STSR", Value("P")}, {"STSERIES", Value("P")}, {"STSEQNO", Value(12L)}, {"STPDCODE", Value("P1")},
              {"STBHNO", Value("B 01")}, {"STQTYIN", Value(10.0)}, {"STRATE", Value(8.0)}, {"STTXSEQNO", Value("T1")},
              {"STDISCTYPE", Value("R")}, {"STDISCOUNT", Value(12.5)}, {"STSDISCOUN", Value(2.0)},
              {"STLOTNO", Value(4455L)}});
    add(*st, {{"STSR", Value("P")}, {"STSERIES", Value("P")}, {"STSEQNO", Value(12L)}, {"STPDCODE", Value("P1")},
              {"STBHNO", Value("NONE")}, {"STDISCTYPE", Value("%")}, {"STDISCOUNT", Value(4.0)},
              {"STDISCTPR", Value(6.0)}});
    st->CLOSE();
    // Transfers in have a header table of their own, but with the same PI field names as the
    // invoices.
    auto ti = open("TIHDR", Value(2));
    add(*ti, {{"PISERIES", Value("I")}, {"PISEQNO", Value(3L)}, {"PIDATE", day(2026, 3, 2)}, {"PISPCD", Value("S1")}});
    ti->CLOSE();

    // The invoices from the first number on: 12 and 14 of series P.
    auto r = request("P", 5, 20);
    const auto o = csvexport::export_purchase_invoices(r);
    // The request asked for series "A"; without several series per type the writer puts the type
    // letter in its place.
    EXPECT_EQ(r.series, "P");
    // No invoice has the first number 5, yet 12 and 14 are written. Orders behave differently: a
    // missing first number exports nothing.
    EXPECT_EQ(o.written.size(), 2u);
    const Records p = read("PP000012.CSV");
    ASSERT_EQ(p.size(), 4u);
    EXPECT_EQ(p[0][2], "P000012");
    EXPECT_EQ(p[0][7], "0");
    EXPECT_EQ(trimmed(p[0][11]), "GR 9");
    EXPECT_EQ(num(p[0][14]), 2.0);
    ASSERT_EQ(p[1].size(), 27u);  // the item ends with its lot number
    EXPECT_EQ(trimmed(p[1][4]), "K1");
    EXPECT_EQ(p[1][22], "0");
    EXPECT_EQ(p[1][23], "     12.50");
    EXPECT_EQ(num(p[1][24]), 2.0);
    EXPECT_EQ(num(p[1][26]), 4455.0);
    EXPECT_EQ(num(p[2][22]), 4.0);  // a percentage: the discount, not the one less excise
    EXPECT_EQ(num(p[2][17]), 1.0);  // no such batch: its blank row, local tax not included
    ASSERT_EQ(p[3].size(), 24u);
    EXPECT_EQ(p[3][19], "          10.00");
    EXPECT_EQ(num(p[3][20]), 3.0);
    EXPECT_EQ(p[3][23], "        1500.00");
    EXPECT_EQ(read("PP000014.CSV")[0][7], "1");
    const std::string raw = csvtest::bytes_of(out.file("PP000012.CSV"));
    EXPECT_EQ(raw.back(), '0');  // no comma after the net amount, no line end

    set_sys("DISCLESSEX"_sym, Value(true));
    // With DISCLESSEX on, the percentage line must take STDISCTPR, 6.0, instead of STDISCOUNT,
    // 4.0. The export writes PP000012.CSV anew, so the file is read again.
    auto again = request("P", 12, 12);
    csvexport::export_purchase_invoices(again);
    EXPECT_EQ(num(read("PP000012.CSV")[2][22]), 6.0);

    auto t = request("I", 1, 9);
    EXPECT_EQ(csvexport::export_purchase_invoices(t).written.size(), 1u);
    EXPECT_EQ(read("II000003.CSV")[0][2], "I000003");
}

// Purchase challans: named with "p", the batch's purchase price as the
// rate, the footer without a comma at its end.
TEST_F(PurchaseCsv, ChallansWithTheBatchesPurchasePrice) {
    auto h = open("CHLNHDR", Value(2));
    add(*h, {{"LHSERIES", Value("A")}, {"LHSEQNO", Value(12L)}, {"LHDATE", day(2026, 3, 5)},
             {"LHCHALANNO", Value("CH-77")}, {"LHSPCD", Value("S1")}});
    h->CLOSE();
    auto l = open("CHLNDTL", Value(2));
    add(*l, {{"LDSERIES", Value("A")}, {"LDSEQNO", Value(12L)}, {"LDISEQNO", Value(1L)}, {"LDPDCODE", Value("P1")},
             {"LDBHNO", Value("B 01")}, {"LDQTY", Value(6.0)}});
    // Batch B 02 is not stored. The line must still be written, with an empty batch number and a
    // rate of 0.
    add(*l, {{"LDSERIES", Value("A")}, {"LDSEQNO", Value(12L)}, {"LDISEQNO", Value(2L)}, {"LDPDCODE", Value("P1")},
             {"LDBHNO", Value("B 02")}, {"LDQTY", Value(1.0)}});
    l->CLOSE();
    auto r = request("P", 1, 99);
    ASSERT_EQ(csvexport::export_purchase_challans(r).written.size(), 1u);
    const Records c = read("pPA000012.CSV");
    ASSERT_EQ(c.size(), 4u);
    EXPECT_EQ(c[0][2], "PA000012");
    EXPECT_EQ(trimmed(c[0][4]), "CH-77");
    EXPECT_EQ(num(c[1][14]), 9.0);   // the batch's purchase price
    EXPECT_EQ(c[1][22], "0.00");
    EXPECT_EQ(c[2][8], "");          // batch B 02 is not there
    EXPECT_EQ(num(c[2][14]), 0.0);
    // With a comma at its end the footer would read back as 25 fields, the last one empty; 24
    // fields ending in "0" show there is none.
    EXPECT_EQ(c[3].size(), 24u);
    EXPECT_EQ(c[3][23], "0");
}

// The mail to the supplier really arrives with its file; a supplier without
// an address gets none; a file that cannot be written is mailed to no one.
TEST_F(PurchaseCsv, EachWrittenFileIsMailedToItsSupplier) {
    // The server starts first because the mail account is given its address.
    smtp.start();
    mail_account(smtp.address());
    order("A", 7, "S1", {"P1"});
    order("A", 8, "S 2", {"P1"});

    auto missing = request("O", 7, 8, true);
    // GONE is never created below the export folder, so writing either file fails.
    missing.folder = out.win() + "GONE";
    const auto lost = csvexport::export_purchase_orders(missing);
    EXPECT_EQ(lost.failed.size(), 2u);
    EXPECT_TRUE(lost.mailed.empty());
    // Both files failed, but only the supplier with an address is listed: there was no mail to
    // hold back for the other.
    EXPECT_EQ(lost.not_mailed, (std::vector<std::string>{"XA000007.CSV to orders@mehta.example.test"}));
    EXPECT_TRUE(queue("MRWLMAIL", {"ATTACH"}).empty());

    auto r = request("O", 7, 8, true);
    const auto o = csvexport::export_purchase_orders(r);
    EXPECT_EQ(o.mailed, (std::vector<std::string>{"XA000007.CSV to orders@mehta.example.test"}));
    // One queue row, for the supplier with an address; ATTACH holds the full path of the file, not
    // just its name.
    ASSERT_EQ(queue("MRWLMAIL", {"SUBJECT", "RECEIVER", "ATTACH"}),
              (std::vector<std::vector<std::string>>{
                  {"Purchase Order", "orders@mehta.example.test", out.win() + "XA000007.CSV"}}));
    // Delivery goes on apart from the export, so the test waits for the message to arrive; the
    // server's events are printed if it does not.
    ASSERT_TRUE(mailtest::wait_for([&] { return smtp.messages().size() == 1; })) << smtp.events();
    const auto got = smtp.messages();
    EXPECT_EQ(got[0].rcpt, (std::vector<std::string>{"orders@mehta.example.test"}));
    const std::string parsed = nettest::parse_mail(got[0].raw, smtp.dir());
    EXPECT_NE(parsed.find("Subject: Purchase Order\n"), std::string::npos) << parsed;
    // The attachment is compared in hex with the bytes of the file on disk, so a changed line end
    // or padding would show.
    EXPECT_NE(parsed.find("Attachment: XA000007.CSV " + nettest::hex(csvtest::bytes_of(out.file("XA000007.CSV")))),
              std::string::npos)
        << parsed;
}

}  // namespace
