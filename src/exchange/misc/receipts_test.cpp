// The receipts for the accounting package: the punctuation filter as a
// table of cases, and receipts of both editions written to a real file,
// every file read by lxml (wrapped, as it is envelopes one after another)
// and its vouchers compared entry by entry.
#include "exchange/misc/receipts.h"

#include <gtest/gtest.h>

#include "exchange/csv/csv_testkit.h"
#include "exchange/python_testkit.h"
#include "exchange/register.h"
#include "platform/runtime/files.h"
#include "tables/accounts/ledger.names.h"
#include "tables/accounts/vatfields.h"
#include "tables/testkit.h"

namespace {

using namespace tablestest;
using exchange_misc::CHKSPLCHAR;

// The filter works byte by byte on code page text, so the cases cover bytes to drop and bytes to
// keep. The second case holds every character of the dropped ranges and must come out empty. In
// "A-ONE & CO." only the "&" goes and the blanks on both sides stay, which leaves two blanks in
// "AONE  CO.".
TEST(PunctuationFilter, DropsPunctuationAndSymbolsOnly) {
    struct Case {
        std::string in, out;
    };
    // The last input is split after \x1A because a hex escape takes every hex digit that follows,
    // and the C would become part of it.
    const Case cases[] = {
        {"", ""},
        {"!\"#$%&'()*+-/:;<=>?@[\\]^_`{|}~", ""},
        {"A-ONE & CO.", "AONE  CO."},
        {"RAO, SONS (P) LTD.", "RAO, SONS P LTD."},
        {"Line 1\r\nLine 2\t\x01", "Line 1\r\nLine 2\t\x01"},
        {"\x80\x82\xE9\xFF\x7F", "\x80\x82\xE9\xFF\x7F"},
        {"AB\x1A" "C", "ABC"},
    };
    for (const Case& c : cases) EXPECT_EQ(CHKSPLCHAR(Value(c.in)), c.out) << c.in;
    // The sister filter drops the comma as well, which CHKSPLCHAR keeps.
    EXPECT_EQ(CHKSPLCHARWITHCOMMA(Value("RAO, SONS")), "RAO SONS");
    // The filter answers a new text; the value passed in must stay as it was.
    const Value kept("A-B");
    CHKSPLCHAR(kept);
    EXPECT_EQ(kept.as_string(), "A-B");
}

// Runs lxml over the file and answers one line per fact of each voucher.
std::vector<std::string> vouchers(const std::string& path) {
    // An XML document has one outer element, so the script puts FILE around the envelopes; an "&"
    // or "<" written raw would stop the parser here. REMOTEID and GUID are cut to their last eight
    // characters, the padded receipt number. repr keeps the leading blanks of padded figures
    // visible. An empty element prints as nothing after its label, a missing one as None, and a
    // narration line appears only where the voucher has that element.
    static const char* script =
        "import sys\n"
        "from lxml import etree\n"
        "data = open(sys.argv[1], 'rb').read()\n"
        "root = etree.fromstring(b'<FILE>' + data + b'</FILE>', etree.XMLParser(resolve_entities=False, "
        "no_network=True))\n"
        "for env in root:\n"
        "    assert env.tag == 'ENVELOPE'\n"
        "    print('company', env.findtext('BODY/IMPORTDATA/REQUESTDESC/STATICVARIABLES/SVCURRENTCOMPANY'))\n"
        "    v = env.find('BODY/IMPORTDATA/REQUESTDATA/TALLYMESSAGE/VOUCHER')\n"
        "    print('voucher', v.get('REMOTEID')[-8:], v.get('VCHTYPE'), v.findtext('DATE'), "
        "v.findtext('VOUCHERNUMBER'), v.findtext('GUID')[-8:], v.findtext('ALTERID'))\n"
        "    print('party', v.findtext('PARTYLEDGERNAME'))\n"
        "    if v.find('NARRATION') is not None: print('narration', v.findtext('NARRATION'))\n"
        "    for e in v.findall('ALLLEDGERENTRIES.LIST'):\n"
        "        print('entry', e.findtext('ISDEEMEDPOSITIVE'), e.findtext('LEDGERNAME'), e.findtext('AMOUNT'))\n"
        "        for b in e.findall('BILLALLOCATIONS.LIST'):\n"
        "            print('bill', b.findtext('NAME'), b.findtext('BILLTYPE'), repr(b.findtext('BILLCREDITPERIOD')), "
        "repr(b.findtext('AMOUNT')))\n";
    // The path becomes sys.argv[1] of the script.
    return exchangetest::python_lines(script, {path});
}

// Holds what both editions share: the company, the accounts and the way an export is run. The
// tests add only their receipts.
class TallyReceipts : public TablesFixture {
protected:
    void SetUp() override {
        TablesFixture::SetUp();
        exchange_data::register_classes();
        // The name needs all three XML references, so each envelope also proves the escaping of
        // the company.
        csvtest::current_company("D01", "SHREE & SONS <PUNE>");
        // The names are chosen for their characters: C000001 loses its punctuation in one edition
        // and keeps it in the other, CASH holds markup characters, and \x82 is the code page 437
        // byte that must arrive as the UTF-8 pair C3 A9. The 30 credit days of C000001 come back
        // as the credit period of its bills.
        auto a = open("ACCOUNT", Value(2));
        for (auto [code, name, days] : std::initializer_list<std::tuple<const char*, const char*, int>>{
                 {"C000001", "A-ONE & CO.", 30},
                 {"C000002", "RAO, SONS", 7},
                 {"CASH", "CASH & BANK <1>", 0},
                 {"REBATE", "REBATE A/C", 0},
                 {"INTR", "INTEREST \x82" "ARNED", 0},
             })
            add(*a, {{"ACISNO", Value(code)}, {"ACNAME", Value(name)}, {"ACCREDITDY", Value(days)}});
        a->CLOSE();
    }
    // Writes the export of the period to a file; its path.
    std::string export_to(const Value& from, const Value& to) {
        // The file name is the same for every call, so read one export before making the next.
        const std::string path = dir.file("TALLY.XML");
        const int h = rt::file_create(path);
        EXPECT_GE(h, 0);
        EXPECT_TRUE(exchange_misc::EXPTALLYRECEIPT(from, to, h));
        // The export leaves the handle open; it is closed here so that the file is complete before
        // it is read.
        rt::file_close(h);
        return path;
    }
};

// Follows one receipt through header, party lines, bills and ledger narration, with neighbours
// that must stay out of the file.
TEST_F(TallyReceipts, FirstEditionEntriesWithBillsRebateAndInterest) {
    auto h = open("RCHDR", Value(2));
    auto add_header = [&](int no, const Value& day, double total) {
        add(*h, {{"RHSEQNO", Value(no)}, {"RHDATE", day}, {"RHCASHAC", Value("CASH")},
                 {"RHREBATEAC", Value("REBATE")}, {"RHINTRAC", Value("INTR")}, {"RHTOTAMT", Value(total)}});
    };
    add_header(41, date(2026, 3, 31), 50);  // before the period
    add_header(42, date(2026, 4, 1), 1180);
    add_header(43, date(2026, 4, 2), 0);  // an entry without lines
    add_header(44, date(2026, 4, 5), 75);  // after the period
    h->CLOSE();
    auto l = open("RCDTL1", Value(2));
    // The party's entry is the amount received plus rebate less interest: 1000 + 20 - 5.50 =
    // 1014.50. Rebate and interest then get entries of their own, -20.00 and 5.50.
    add(*l, {{"RD1SEQNO", Value(42)}, {"RD1TYPE", Value("B")}, {"RD1SR", Value("A")}, {"RD1RCPTNO", Value(7)},
             {"RD1CUCODE", Value("C000001")}, {"RD1AMTRECD", Value(1000)}, {"RD1REBATE", Value(20)},
             {"RD1INTR", Value(5.5)}});
    // Receipt 8 has no rows in RCDTL2, so its entry must come out without bills.
    add(*l, {{"RD1SEQNO", Value(42)}, {"RD1TYPE", Value("O")}, {"RD1SR", Value("A")}, {"RD1RCPTNO", Value(8)},
             {"RD1CUCODE", Value("C000002")}, {"RD1AMTRECD", Value(165.5)}});
    add(*l, {{"RD1SEQNO", Value(44)}, {"RD1TYPE", Value("O")}, {"RD1SR", Value("A")}, {"RD1RCPTNO", Value(9)},
             {"RD1CUCODE", Value("C000002")}, {"RD1AMTRECD", Value(75)}});
    l->CLOSE();
    auto b = open("RCDTL2", Value(2));
    // The first bill's ledger line has no voucher number of its own: its
    // number is the end of that line's narration.
    add(*b, {{"RD2SR", Value("A")}, {"RD2RCPTNO", Value(7)}, {"RD2BILLSR", Value("SA")}, {"RD2BILLNO", Value(123)},
             {"RD2GLVHNO", Value(" 00123")}, {"RD2GLISNO", Value("01")}, {"RD2AMTRECD", Value(600)},
             {"RD2INTR", Value(5.5)}});
    // This bill has a rebate and no interest, the first one the reverse; the narration names only
    // the figure each bill has.
    add(*b, {{"RD2SR", Value("A")}, {"RD2RCPTNO", Value(7)}, {"RD2BILLSR", Value("SB")}, {"RD2BILLNO", Value(9)},
             {"RD2AMTRECD", Value(400)}, {"RD2REBATE", Value(20)}});
    // Receipt number 70 begins with the 7 of the receipt exported. Bill SC would show up if the
    // numbers were matched by their beginning only.
    add(*b, {{"RD2SR", Value("A")}, {"RD2RCPTNO", Value(70)}, {"RD2BILLSR", Value("SC")}, {"RD2BILLNO", Value(1)},
             {"RD2AMTRECD", Value(1)}});
    b->CLOSE();
    check("GLPART");
    auto ledger = open("GRLEDGER", Value(2));
    for (auto [series, no] : {std::pair{"SA ", " 00123"}, std::pair{"SB ", "000009"}})
        add(*ledger, {{"GLVTSERIES", Value(series)}, {"GLVHNO", Value(no)}, {"GLISNO", Value("01")},
                      {"GLACISNO", Value("C000001")}});
    // Series, number and serial repeat the key of the ledger row added above. The blanks after
    // 000777 must not count as part of the number at the end.
    rt::send(*ledger, names::GRLEDGER::Msg::PUTNARRATION(),
             {Value("SA "), Value(" 00123"), Value("01"), Value("Sales Invoice No. INV/000777  ")});
    // This narration ends in a number too, but 555555 must not reach the voucher: the bill shows
    // as 000009.
    rt::send(*ledger, names::GRLEDGER::Msg::PUTNARRATION(),
             {Value("SB "), Value("000009"), Value("01"), Value("Bill 555555")});
    ledger->CLOSE();

    // Receipt 42 lies on the first day, which proves that the start is included; 44 falls one day
    // after the end, so its party line stays out too.
    const std::string path = export_to(date(2026, 4, 1), date(2026, 4, 4));
    // The cash entry is the header's total with its sign turned, and a total of 0 gives 0.00
    // without a minus. Bill names use the bill number padded to six digits (123 gives 000123),
    // while the narration shows 000777 for the same bill.
    const std::vector<std::string> expected{
        "company SHREE & SONS <PUNE>",
        "voucher 00000042 Receipt 20260401 42 00000042 42",
        "party AONE  CO.",
        "narration Received amount against SA -000777 Int.:5.50  SB -000009  Rebate:20.00 ",
        "entry No AONE  CO. 1014.50",
        "bill SA -000123 Agst Ref ' 30' '    600.00'",
        "bill SB -000009 Agst Ref ' 30' '    400.00'",
        "entry YES REBATE A/C -20.00",
        "entry No INTEREST \xC3\xA9" "ARNED 5.50",
        "entry No RAO, SONS 165.50",
        "entry Yes CASH & BANK <1> -1180.00",
        "company SHREE & SONS <PUNE>",
        "voucher 00000043 Receipt 20260402 43 00000043 43",
        "party ",
        "narration Received amount against ",
        "entry Yes CASH & BANK <1> 0.00",
    };
    EXPECT_EQ(vouchers(path), expected);
    // The layout lines a peer reads as they stand.
    const std::string text = testkit::read_file(path);
    // The parser hides line ends, indentation and the references themselves, so these are compared
    // in the raw text.
    for (const char* l : {"<ENVELOPE>\r\n<HEADER>\r\n<TALLYREQUEST>Import Data</TALLYREQUEST>\r\n",
                          "<TALLYMESSAGE xmlns:UDF=\"TallyUDF\">\r\n <VOUCHER REMOTEID=\"3c9e3c91-5f2f-4b8d-8f96-"
                          "60edacb28d3d-00000042\" VCHTYPE=\"Receipt\" ACTION=\"Create\">\r\n",
                          "   <ISDEEMEDPOSITIVE>YES</ISDEEMEDPOSITIVE>\r\n",
                          "       <BILLCREDITPERIOD> 30</BILLCREDITPERIOD>\r\n",
                          "<SVCURRENTCOMPANY>SHREE &amp; SONS &lt;PUNE&gt;</SVCURRENTCOMPANY>\r\n"})
        EXPECT_NE(text.find(l), std::string::npos) << l;
    // The closing tag and its line end are 13 bytes, so nothing may follow the last envelope.
    EXPECT_EQ(text.substr(text.size() - 13), "</ENVELOPE>\r\n");
}

class QxTallyReceipts : public TallyReceipts {
protected:
    // Switches the edition running, so the same EXPTALLYRECEIPT call takes the second edition's
    // path.
    const char* edition() const override { return "QX"; }
};

TEST_F(QxTallyReceipts, SecondEditionReceiptsInDateAndNumberOrder) {
    auto h = open("C_RCHDR", Value(2));
    // Added out of order on purpose: 3 and 4 share a day, so the number decides between them, and
    // 5 comes last by its date. Receipt 9 is dated one day past the period.
    for (auto [no, day, total] : std::initializer_list<std::tuple<int, int, double>>{
             {5, 3, 200}, {3, 2, 100}, {4, 2, 40}, {9, 30, 1}})
        add(*h, {{"RCNO", Value(no)}, {"RCDATE", date(2026, 4, day)}, {"CASHBANKAC", Value("CASH")},
                 {"TOTAMT", Value(total)}});
    h->CLOSE();
    auto l = open("C_RCDTL", Value(2));
    // The first line's account becomes the voucher's party; receipt 4 gets no lines and so has an
    // empty party.
    add(*l, {{"RCNO", Value(3)}, {"PTCD", Value("C000001")}, {"AMOUNT", Value(60)}});
    add(*l, {{"RCNO", Value(3)}, {"PTCD", Value("C000002")}, {"AMOUNT", Value(40)}});
    add(*l, {{"RCNO", Value(5)}, {"PTCD", Value("C000002")}, {"AMOUNT", Value(200)}});
    l->CLOSE();
    // Party names keep their punctuation here, and the vouchers carry neither narration nor bills.
    const std::vector<std::string> expected{
        "company Mrwl",
        "voucher 00000003 Receipt 20260402 3 00000003 3",
        "party A-ONE & CO.",
        "entry No A-ONE & CO. 60.00",
        "entry No RAO, SONS 40.00",
        "entry Yes CASH & BANK <1> -100.00",
        "company Mrwl",
        "voucher 00000004 Receipt 20260402 4 00000004 4",
        "party ",
        "entry Yes CASH & BANK <1> -40.00",
        "company Mrwl",
        "voucher 00000005 Receipt 20260403 5 00000005 5",
        "party RAO, SONS",
        "entry No RAO, SONS 200.00",
        "entry Yes CASH & BANK <1> -200.00",
    };
    EXPECT_EQ(vouchers(export_to(date(2026, 4, 1), date(2026, 4, 29))), expected);
    // A period without receipts writes nothing.
    EXPECT_EQ(testkit::read_file(export_to(date(2025, 4, 1), date(2025, 4, 30))), "");
}

}  // namespace
