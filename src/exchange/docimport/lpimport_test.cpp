// The retail product's documents imported straight into C_PIHDR and
// C_STOCK: an export table of two documents with a header and lines each,
// values in the forms the retail product writes (blanks about numbers and
// column ids, cash in any case, dates month first), columns the list does
// not name, and the settings that hold back the discounts; the tables read
// back by python3-dbfread (a field the import does not write stays blank).
#include "exchange/docimport/lpimport.h"

#include <gtest/gtest.h>

#include "exchange/python_testkit.h"
#include "exchange/register.h"
#include "tables/testkit.h"

namespace {

using namespace tablestest;

// Prints the chosen fields of each record as one line joined by "|". The file is found by its name
// in capitals, so the case on disk does not matter. A value the reader gives as None prints as
// "-", which tells an empty number or date from an empty text. STISEQNO is printed in hexadecimal
// because its characters lie above 127.
std::vector<std::string> dbf_rows(const std::string& folder, const char* table, const char* fields) {
    static const char* script =
        "import sys, glob, os\n"
        "from dbfread import DBF\n"
        "path = [p for p in glob.glob(os.path.join(sys.argv[1], '*')) if os.path.basename(p).upper() == "
        "sys.argv[2]][0]\n"
        "for r in DBF(path, encoding='latin-1', char_decode_errors='strict'):\n"
        "    out = []\n"
        "    for f in sys.argv[3].split(','):\n"
        "        v = r[f]\n"
        "        if f == 'STISEQNO': v = v.encode('latin-1').hex()\n"
        "        out.append(str(v).strip() if v is not None else '-')\n"
        "    print('|'.join(out))\n";
    return exchangetest::python_lines(script, {folder, table, fields});
}

// The cases sit at the edges of the two digits: 127 is the last item with high part 0, 128 carries
// into it, and 16383 fills both with 255.
TEST(ItemCode, TwoCharactersHighPartFirst) {
    struct Case {
        int n;
        unsigned char high, low;
    };
    for (const Case& c : {Case{0, 128, 128}, Case{1, 128, 129}, Case{127, 128, 255}, Case{128, 129, 128},
                          Case{300, 130, 172}, Case{16383, 255, 255}}) {
        const std::string code = DECTO128(Value(c.n));
        // Asserted rather than expected, because the next lines index both characters.
        ASSERT_EQ(code.size(), 2u);
        // Compared as unsigned, since a plain char may be signed and would make 128 negative.
        EXPECT_EQ(static_cast<unsigned char>(code[0]), c.high) << c.n;
        EXPECT_EQ(static_cast<unsigned char>(code[1]), c.low) << c.n;
    }
}

class LpDocumentImport : public TablesFixture {
protected:
    const char* edition() const override { return "QX"; }
    void SetUp() override {
        TablesFixture::SetUp();
        exchange_data::register_classes();
    }
    // Each tuple is one exported value: series, number, item number, column id, value. The number
    // is given as text so that a test can choose its padding.
    void rows(const std::vector<std::tuple<const char*, const char*, int, const char*, const char*>>& values) {
        auto t = open("LPEXPO", Value(2));
        for (const auto& [sr, no, item, column, value] : values)
            add(*t, {{"DOCSR", Value(sr)},
                     {"DOCSEQNO", Value(no)},
                     {"DOCISEQNO", Value(item)},
                     {"COLUMNID", Value(column)},
                     {"VALUE", Value(value)}});
        // Closed before the import runs, which opens the export table for itself.
        t->CLOSE();
    }
};

TEST_F(LpDocumentImport, HeadersAndLinesByTheirColumnIds) {
    // The two settings differ on purpose: the scheme discount must arrive while the lot discount
    // of the same line is held back.
    set_sys("EDITSCHDISC"_sym, Value(true));
    set_sys("EDITLOTDISC"_sym, Value(false));
    // Document A has a header and the items 1 and 300, document B a header alone. Its number "7"
    // has no padding, and its amount "abc" is no number at all.
    rows({
        {"A", "    12", 0, "EntryDate", "04/15/2026 00:00:00"},
        {"A", "    12", 0, " trantype ", "  cASH "},
        {"A", "    12", 0, "NetAmt", "1234.50"},
        {"A", "    12", 0, "OtherAdjAmt", "-0.50"},
        {"A", "    12", 0, "ChequeDate", "05/01/2026"},
        {"A", "    12", 0, "ChequeAmt", "1234"},
        {"A", "    12", 0, "Code", "VAT5"},
        {"A", "    12", 0, "SupplierCode", "S0001"},
        {"A", "    12", 0, "USELESS", "x"},
        {"A", "    12", 1, "Batch", "B-101"},
        {"A", "    12", 1, "Qty", "10 strips"},
        {"A", "    12", 1, "Alias", "PARA500"},
        {"A", "    12", 1, "ExpiryDate", "12/31/2027"},
        {"A", "    12", 1, "Rate", "12.75"},
        {"A", "    12", 1, "SchemeDisc", "2.5"},
        {"A", "    12", 1, "SchemeDiscType", "P"},
        {"A", "    12", 1, "LotDisc", "9"},
        {"A", "    12", 300, "Batch", "B-300"},
        {"B", "7", 0, "TranType", "Credit"},
        {"B", "7", 0, "NetAmt", "abc"},
    });
    rt::Ref<rt::Object> w = rt::create("IMPORTINVOICELP"_sym);
    EXPECT_TRUE(rt::is_true(rt::send(*w, "IMPORTINVOICE"_sym)));
    // No error box may appear: columns that are passed over do not count as failures.
    EXPECT_TRUE(ui.shown.empty());
    // SUPCD stays empty because SupplierCode is not a listed column. For B, the amount "abc" was
    // stored as 0.0, while the amounts and dates it never had remain "-".
    EXPECT_EQ(dbf_rows(dir.str(), "C_PIHDR.DBF", "PHSSR,PHSEQNO,PHDATE,PYMTMODE,NETAMT,OTHADJ,CHEQUEDT,CHEQUEAMT,TXCD,SUPCD"),
              (std::vector<std::string>{"A|12|2026-04-15|C|1234.5|-0.5|2026-05-01|1234.0|VAT5|",
                                        "B|7|-|R|0.0|-|-|-||"}));
    // Item 1 reads back as 8081 and item 300 as 82ac, that is 130 and 172. LOTDISC is "-" although
    // a 9 was exported, and PDCD is empty since Alias is not listed.
    EXPECT_EQ(dbf_rows(dir.str(), "C_STOCK.DBF",
                       "STSR,STSEQSR,STSEQNO,STISEQNO,BHNO,SCHBASEQTY,EXPIRY,RATE,SDISCRT,SDISCTYPE,LOTDISC,PDCD"),
              (std::vector<std::string>{"P|A|12|8081|B-101|10.0|2027-12-31|12.75|2.5|P|-|",
                                        "P|A|12|82ac|B-300|-|-|-|-||-|"}));
}

TEST_F(LpDocumentImport, DiscountsHeldBackAndAMissingTableSaid) {
    rt::Ref<rt::Object> w = rt::create("IMPORTINVOICELP"_sym);
    // Run before the export table has been filled, so the import must refuse, and do so in exactly
    // one box that names the file.
    EXPECT_FALSE(rt::is_true(rt::send(*w, "IMPORTINVOICE"_sym)));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_NE(ui.shown[0].text.find("LPEXPO.DBF"), std::string::npos) << ui.shown[0].text;
    ui.shown.clear();
    // The settings are now the reverse of the first test, so each of the two is seen both on and
    // off.
    set_sys("EDITSCHDISC"_sym, Value(false));
    set_sys("EDITLOTDISC"_sym, Value(true));
    // A line with no header row of its own is still imported, as each run is handled by itself.
    rows({{"A", "1", 1, "SchemeDisc", "2.5"}, {"A", "1", 1, "SchemeDiscType", "P"}, {"A", "1", 1, "LotDisc", "9"}});
    EXPECT_TRUE(rt::is_true(rt::send(*w, "IMPORTINVOICE"_sym)));
    // Only the lot discount is stored; the type is held back together with the rate, because both
    // depend on the same setting.
    EXPECT_EQ(dbf_rows(dir.str(), "C_STOCK.DBF", "STSEQNO,SDISCRT,SDISCTYPE,LOTDISC"),
              std::vector<std::string>{"1|-||9.0"});
}

}  // namespace
