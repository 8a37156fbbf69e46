// Export tables of a sender written by Python (a dBase III writer of the
// test's own, not the engine), read into documents and lines; the target
// fields the reader writes into the company folder's copy read back by
// dbfread. Damaged and hostile tables are refused with what is wrong and
// leave the earlier copy alone.
#include "exchange/docimport/exported.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/runtime/strfuncs.h"
#include "tables/testkit.h"

namespace {

using namespace tablestest;
using docimport::ReadRequest;
using docimport::ReadStatus;
using docimport::Source;

struct Col {
    std::string name;
    char type;
    int len, dec;
};
using Rec = std::vector<std::string>;

// A dBase III table written by Python's struct, as another program would
// write it: 0x03 header, field descriptors, records, end mark.
void python_dbf(const std::string& path, const std::vector<Col>& cols, const std::vector<Rec>& recs) {
    const std::string spec = path + ".spec";
    {
        std::ofstream f(spec);
        for (const Col& c : cols) f << c.name << '\t' << c.type << '\t' << c.len << '\t' << c.dec << '\n';
        f << "--\n";
        for (const Rec& r : recs) {
            for (size_t i = 0; i < r.size(); ++i) f << (i ? "\t" : "") << r[i];
            f << '\n';
        }
    }
    const std::string script =
        "import struct, sys\n"
        "lines = open(sys.argv[1], encoding='latin-1').read().split('\\n')\n"
        "cut = lines.index('--')\n"
        "cols = [l.split('\\t') for l in lines[:cut]]\n"
        "recs = [l.split('\\t') for l in lines[cut + 1:] if l != '']\n"
        "width = 1 + sum(int(c[2]) for c in cols)\n"
        "out = bytearray(struct.pack('<BBBBIHH20x', 3, 126, 1, 5, len(recs), 32 + 32 * len(cols) + 1, width))\n"
        "for n, t, l, d in cols:\n"
        "    out += struct.pack('<11sc4xBB14x', n.encode(), t.encode(), int(l), int(d))\n"
        "out += b'\\r'\n"
        "for r in recs:\n"
        "    out += b' '\n"
        "    for (n, t, l, d), v in zip(cols, r):\n"
        "        b = v.encode('latin-1')[:int(l)]\n"
        "        out += b.rjust(int(l)) if t == 'N' else b.ljust(int(l))\n"
        "out += b'\\x1a'\n"
        "open(sys.argv[2], 'wb').write(out)\n";
    ASSERT_EQ(::setenv("VRQ_PY", script.c_str(), 1), 0);
    const std::string cmd = "/usr/bin/python3 -c \"$VRQ_PY\" '" + spec + "' '" + path + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    std::filesystem::remove(spec);
}

const std::vector<Col> kDocExpo{{"DOCSR", 'C', 1, 0},    {"DOCSEQNO", 'C', 10, 0}, {"DOCISEQNO", 'N', 5, 0},
                                {"TRNTYPE", 'C', 20, 0}, {"COLUMNID", 'C', 20, 0}, {"VALUE", 'C', 50, 0},
                                {"FIELDID", 'C', 10, 0}, {"DOCSERIES", 'C', 1, 0}};
const std::vector<Col> kLpExpo(kDocExpo.begin(), kDocExpo.end() - 1);

class ExportedDocuments : public TablesFixture {
protected:
    const char* edition() const override { return "QX"; }
    std::string sender;
    void SetUp() override {
        TablesFixture::SetUp();
        std::filesystem::create_directories(dir.file("SENDER"));
        sender = dir.win() + "SENDER\\";
    }
    ReadRequest request(Source s, char kind, const std::string& file) {
        ReadRequest r;
        r.source = s;
        r.kind = kind;
        r.path = sender + file;
        r.series = "B";
        r.date = date(2026, 1, 12);
        r.party = "PT0042";
        return r;
    }
    // A column of a row by its name in the structure.
    static Value cell(const rt::Array& structure, const Value& row, const char* name) {
        for (size_t i = 1; i <= structure.size(); ++i)
            if (rt::upper(rt::string_or_empty(structure.get(i).array_value().get(1))) == name)
                return row.array_value().get(i);
        ADD_FAILURE() << name << " is not in the structure";
        return Value();
    }
};

// Two proformas of one sender, the second exported without its header
// values, lines of several products; a column no field takes; the caption
// two fields share goes to the first of the map.
TEST_F(ExportedDocuments, FirstEditionExportGivesOneHeaderPerDocumentAndOneRowPerLine) {
    python_dbf(dir.file("SENDER/DocExpo.dbf"), kDocExpo,
               {
                   {"A", "1", "1", "Detail", "Product Code", "P 1", "", "A"},
                   {"A", "1", "0", "Header", "Invoice Date", "05/01/2026", "", "A"},
                   {"A", "1", "0", "Header", "Net Amount", "1,234.50", "", "A"},
                   {"A", "1", "0", "Header", "Colour", "RED", "", "A"},
                   {"A", "1", "1", "Detail", "M.R.P.", "12.50", "", "A"},
                   {"A", "1", "1", "Detail", "Product Name", "CROCIN 500", "", "A"},
                   {"A", "1", "2", "Detail", "product code", "P10", "", "A"},
                   {"A", "1", "2", "Detail", "Charged Qty. ", "abc", "", "A"},
                   {"A", "1", "2", "Detail", "Date", "31/02/2026", "", "A"},
                   {"A", "2", "1", "Detail", "Product Code", "P 1", "", "A"},
               });
    auto r = docimport::read_exported(request(Source::FirstEdition, 'O', "DocExpo.dbf"));
    ASSERT_EQ(r.status, ReadStatus::Read) << r.problem;
    EXPECT_EQ(r.rows, 10);
    EXPECT_EQ(r.unmapped, 1);

    ASSERT_EQ(r.head_rows.size(), 1u);  // document 2 has no item-0 row
    const Value h = r.head_rows.get(1);
    EXPECT_EQ(shown(cell(r.map.head, h, "SELECTED")), "F");
    EXPECT_EQ(shown(cell(r.map.head, h, "RECSR")), "A");
    EXPECT_EQ(shown(cell(r.map.head, h, "RECSEQNO")), "1");
    EXPECT_EQ(shown(cell(r.map.head, h, "RECID")), "Header");
    EXPECT_EQ(shown(cell(r.map.head, h, "PARTYCD")), "PT0042");
    EXPECT_EQ(shown(cell(r.map.head, h, "RECSSR")), "B");
    EXPECT_EQ(shown(cell(r.map.head, h, "RECDATE")), "20260112");
    EXPECT_EQ(shown(cell(r.map.head, h, "SHDATE")), "20260105");
    EXPECT_EQ(cell(r.map.head, h, "NETAMT").number_value(), 1);  // the number the text begins with

    ASSERT_EQ(r.line_rows.size(), 3u);
    const Value l1 = r.line_rows.get(1), l2 = r.line_rows.get(2), l3 = r.line_rows.get(3);
    EXPECT_EQ(shown(cell(r.map.lines, l1, "RECSEQNO")), "1");
    EXPECT_EQ(cell(r.map.lines, l1, "RECISEQNO").number_value(), 1);
    EXPECT_EQ(rt::string_or_empty(cell(r.map.lines, l1, "PDCD")), "P 1");  // inner blank kept
    EXPECT_EQ(shown(cell(r.map.lines, l1, "PDNAME")), "CROCIN 500");
    EXPECT_EQ(cell(r.map.lines, l1, "STMRP").number_value(), 12.5);  // first of the two "M.R.P."
    EXPECT_EQ(cell(r.map.lines, l1, "MRP").number_value(), 0);
    EXPECT_EQ(shown(cell(r.map.lines, l2, "PDCD")), "P10");
    EXPECT_EQ(cell(r.map.lines, l2, "TOTQTY1").number_value(), 0);      // no number in "abc"
    EXPECT_EQ(cell(r.map.lines, l2, "STDATE").date_value(), 0);         // no such day
    EXPECT_EQ(shown(cell(r.map.lines, l3, "RECSEQNO")), "2");

    // The copy in the company folder, its target fields read by dbfread in
    // record order.
    auto fields = testkit::rows_by_dbfread(dir.file("DOCEXPO.DBF"), "DOCISEQNO,COLUMNID,FIELDID");
    ASSERT_TRUE(fields) << "python3-dbfread is needed";
    EXPECT_EQ(*fields, (std::vector<std::string>{
                           "1|Product Code|PDCD", "0|Invoice Date|SHDATE", "0|Net Amount|NETAMT",
                           "0|Colour|USELESS", "1|M.R.P.|STMRP", "1|Product Name|PDNAME", "2|product code|PDCD",
                           "2|Charged Qty.|TOTQTY1", "2|Date|STDATE", "1|Product Code|PDCD"}));
}

// The retail export: numbers padded to six digits under series "P", row
// kinds that must agree with the map, the payment mode and the scheme
// quantity's copy into the charged quantity, dates with a time after them.
TEST_F(ExportedDocuments, RetailExportMatchesColumnAndRowKind) {
    python_dbf(dir.file("SENDER/LPEXPO.DBF"), kLpExpo,
               {
                   {"X", "123", "0", "Transaction", "IsCreditInv", "True", ""},
                   {"X", "123", "0", "Transaction", "Date", "05/01/2026 10:15:00", ""},
                   {"X", "123", "0", "Transaction", "NETAMT", "99.5", ""},
                   {"X", "123", "1", "Detail", "Alias", "P1", ""},
                   {"X", "123", "1", "Detail", "Qty", "7", ""},
                   {"X", "123", "1", "Transaction", "Packing", "10'S", ""},
                   {"X", "123", "1", "Detail", "Packing", "15'S", ""},
                   {"X", "124", "0", "Transaction", "IsCreditInv", "False", ""},
               });
    auto r = docimport::read_exported(request(Source::Retail, 'P', "LPEXPO.DBF"));
    ASSERT_EQ(r.status, ReadStatus::Read) << r.problem;
    ASSERT_EQ(r.head_rows.size(), 2u);
    const Value h = r.head_rows.get(1);
    EXPECT_EQ(shown(cell(r.map.head, h, "RECSR")), "P");
    EXPECT_EQ(shown(cell(r.map.head, h, "RECSEQNO")), "000123");
    EXPECT_EQ(shown(cell(r.map.head, h, "PYMTMODE")), "R");
    EXPECT_EQ(shown(cell(r.map.head, h, "PHDATE")), "20260105");
    EXPECT_EQ(cell(r.map.head, h, "NETAMT").number_value(), 99.5);
    EXPECT_EQ(shown(cell(r.map.head, r.head_rows.get(2), "PYMTMODE")), "C");
    ASSERT_EQ(r.line_rows.size(), 1u);
    const Value l = r.line_rows.get(1);
    EXPECT_EQ(shown(cell(r.map.lines, l, "PDCD")), "P1");
    EXPECT_EQ(cell(r.map.lines, l, "SCHBASEQTY").number_value(), 7);
    EXPECT_EQ(cell(r.map.lines, l, "TOTQTY1").number_value(), 7);
    EXPECT_EQ(shown(cell(r.map.lines, l, "PACKING")), "15'S");
    auto fields = testkit::rows_by_dbfread(dir.file("LPEXPO.DBF"), "COLUMNID,FIELDID");
    ASSERT_TRUE(fields) << "python3-dbfread is needed";
    EXPECT_EQ(fields->at(5), "Packing|USELESS");  // a header kind on a line column
    EXPECT_EQ(fields->at(6), "Packing|PACKING");
}

// With a proforma or return import the retail map has no header fields:
// header groups fill only the fixed fields.
TEST_F(ExportedDocuments, RetailReturnHasNoHeaderFields) {
    python_dbf(dir.file("SENDER/LPEXPO.DBF"), kLpExpo,
               {{"X", "7", "0", "Transaction", "NetAmt", "5", ""}, {"X", "7", "1", "Detail", "Alias", "P1", ""}});
    auto r = docimport::read_exported(request(Source::Retail, 'R', "LPEXPO.DBF"));
    ASSERT_EQ(r.status, ReadStatus::Read) << r.problem;
    EXPECT_EQ(r.map.head.size(), 8u);
    EXPECT_EQ(r.unmapped, 1);
    ASSERT_EQ(r.head_rows.size(), 1u);
    EXPECT_EQ(r.line_rows.size(), 1u);
}

TEST_F(ExportedDocuments, RequestsRefusedBeforeAnythingIsRead) {
    python_dbf(dir.file("SENDER/DOCEXPO.DBF"), kDocExpo, {});
    struct Case {
        std::string path, series, party;
        Value when;
        ReadStatus want;
    } cases[] = {
        {"", "B", "P1", date(2026, 1, 1), ReadStatus::NoPath},
        {sender + "OTHER.DBF", "B", "P1", date(2026, 1, 1), ReadStatus::WrongName},
        {sender + "docexpo.dbf", "", "P1", date(2026, 1, 1), ReadStatus::NoSeries},
        {sender + "docexpo.dbf", "B", "P1", Value::empty_date(), ReadStatus::NoDate},
        {sender + "docexpo.dbf", "B", " ", date(2026, 1, 1), ReadStatus::NoParty},
        {sender + "GONE\\DOCEXPO.DBF", "B", "P1", date(2026, 1, 1), ReadStatus::NoFile},
        {dir.win() + "DOCEXPO.DBF", "B", "P1", date(2026, 1, 1), ReadStatus::OwnFolder},
        {sender + "docexpo.dbf", "B", "P1", date(2026, 1, 1), ReadStatus::Read},
    };
    for (const Case& c : cases) {
        ReadRequest r = request(Source::FirstEdition, 'O', "");
        r.path = c.path;
        r.series = c.series;
        r.party = c.party;
        r.date = c.when;
        if (c.want == ReadStatus::OwnFolder) std::filesystem::copy_file(dir.file("SENDER/DOCEXPO.DBF"), dir.file("DOCEXPO.DBF"),
                                                                       std::filesystem::copy_options::overwrite_existing);
        EXPECT_EQ(docimport::read_exported(r).status, c.want) << c.path;
    }
}

// Tables that are not what they claim: columns missing or of another type,
// records cut off, bytes that are no table at all. Each is refused with
// what is wrong, and the company folder keeps the copy of the last good
// read.
TEST_F(ExportedDocuments, DamagedTablesAreRefusedWithWhatIsWrong) {
    python_dbf(dir.file("SENDER/DOCEXPO.DBF"), kDocExpo, {{"A", "1", "1", "Detail", "Product Code", "P1", "", "A"}});
    ASSERT_EQ(docimport::read_exported(request(Source::FirstEdition, 'O', "DOCEXPO.DBF")).status, ReadStatus::Read);
    const std::string good = testkit::read_file(dir.file("DOCEXPO.DBF"));

    std::vector<Col> no_value{kDocExpo[0], kDocExpo[1], kDocExpo[2], kDocExpo[3], kDocExpo[4]};
    std::vector<Col> text_item = kDocExpo;
    text_item[2] = {"DOCISEQNO", 'C', 5, 0};
    std::vector<Rec> many(10, Rec{"A", "1", "1", "Detail", "Product Code", "P1", "", "A"});
    auto problem = [&](const char* dir_name) {
        auto r = docimport::read_exported(request(Source::FirstEdition, 'O', std::string(dir_name) + "\\DOCEXPO.DBF"));
        EXPECT_EQ(r.status, ReadStatus::BadTable) << dir_name;
        return r.problem;
    };
    for (const char* d : {"NOVALUE", "TEXTITEM", "CUT", "JUNK", "TINY"})
        std::filesystem::create_directories(dir.file("SENDER/" + std::string(d)));
    python_dbf(dir.file("SENDER/NOVALUE/DOCEXPO.DBF"), no_value, {{"A", "1", "0", "H", "X"}});
    python_dbf(dir.file("SENDER/TEXTITEM/DOCEXPO.DBF"), text_item, many);
    python_dbf(dir.file("SENDER/CUT/DOCEXPO.DBF"), kDocExpo, many);
    std::filesystem::resize_file(dir.file("SENDER/CUT/DOCEXPO.DBF"),
                                 std::filesystem::file_size(dir.file("SENDER/CUT/DOCEXPO.DBF")) - 3 * 118);
    {
        std::ofstream junk(dir.file("SENDER/JUNK/DOCEXPO.DBF"), std::ios::binary);
        std::string bytes(4096, '\xff');
        junk << bytes;
        std::ofstream tiny(dir.file("SENDER/TINY/DOCEXPO.DBF"), std::ios::binary);
        tiny << "DOC";
    }
    EXPECT_EQ(problem("NOVALUE"), "DOCEXPO.DBF lacks the column(s) VALUE, FIELDID");
    EXPECT_EQ(problem("TEXTITEM"), "DOCEXPO.DBF has the column(s) DOCISEQNO of another type");
    EXPECT_EQ(problem("CUT"), "DOCEXPO.DBF is cut short: 7 of its 10 records are there");
    EXPECT_EQ(problem("JUNK"), "DOCEXPO.DBF is no table: its header is damaged");
    EXPECT_EQ(problem("TINY"), "DOCEXPO.DBF is no table: it holds only 3 bytes");
    EXPECT_EQ(testkit::read_file(dir.file("DOCEXPO.DBF")), good);
}

}  // namespace
