// XML data sets written from tables and read into tables, checked by
// parsers we did not write: every file the writer makes passes
// `xmllint --noout` and is read back by python3-lxml; the files the reader
// takes are written by lxml as a peer would write them, and the tables it
// makes are read back by python3-dbfread. Texts a clerk types (apostrophes,
// "&", "<", code page 437 letters, leading blanks) arrive unchanged; a file
// cut short or written by someone hostile ends in an error that names the
// place and leaves the earlier table alone.
#include "exchange/xml/xmlbase.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "core/filesystem.h"
#include "core/testkit.h"
#include "exchange/docimport/xmlinput.h"
#include "exchange/register.h"
#include "platform/os/writefault/writefault.h"
#include "tables/testkit.h"

namespace {

using namespace tablestest;
using xmlset::XMLBASE;

// Gives two lower-case hex digits per byte, high half first, so "A1" becomes "4131". The loop
// variable must be unsigned char: as a signed char a code page letter such as 0x82 would be
// negative, and the shift would index before the digit table. Python's bytes.hex() writes the same
// form, so results from both sides can be compared as plain strings.
std::string hex_of(const std::string& s) {
    static const char* d = "0123456789abcdef";
    std::string out;
    for (unsigned char c : s) {
        out += d[c >> 4];
        out += d[c & 15];
    }
    return out;
}

// Runs a Python script (text in $VRQ_PY) with arguments; its output.
std::string python(const std::string& script, const std::vector<std::string>& args, int* status = nullptr) {
    // The script travels in the environment and not in the command text, because the shell does
    // not parse the result of expanding "$VRQ_PY" again; quotes, backslashes and line ends in the
    // script reach Python untouched. The arguments get no such protection: they are put between
    // apostrophes, so an argument must not contain one.
    EXPECT_EQ(::setenv("VRQ_PY", script.c_str(), 1), 0);
    std::string cmd = "/usr/bin/python3 -c \"$VRQ_PY\"";
    for (const std::string& a : args) cmd += " '" + a + "'";
    // Error output is joined to normal output, so a Python traceback or a failed assert ends up in
    // the returned text and is shown by the expectation below.
    cmd += " 2>&1";
    std::string out;
    if (FILE* p = ::popen(cmd.c_str(), "r")) {
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
        // pclose gives the wait status, in which 0 means that the script ran to a normal end. A
        // caller that passes status judges the value itself; for the others a non-zero value fails
        // the test here, with the script's output as the message.
        const int rc = ::pclose(p);
        if (status)
            *status = rc;
        else
            EXPECT_EQ(rc, 0) << out;
    }
    return out;
}

// Checks that the file is well formed, not that it follows a schema: xmllint parses it, prints no
// tree and may not use the network. The answer is its exit status; said receives its messages, so
// a test can show why a file was turned down.
bool xmllint_ok(const std::string& path, std::string* said = nullptr) {
    const std::string cmd = "xmllint --noout --nonet '" + path + "' 2>&1";
    std::string out;
    FILE* p = ::popen(cmd.c_str(), "r");
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    const int rc = ::pclose(p);
    if (said) *said = out;
    return rc == 0;
}

// What lxml reads of a data set: one line per field element of each
// record, "record number<TAB>name<TAB>text as code page 437 bytes in hex".
std::vector<std::string> lxml_fields(const std::string& path) {
    // The script counts each child of the root as a record, from 1, so it suits files without a
    // table description. An element with no text gives a line that ends after its second tab. A
    // character outside code page 437 makes encode() raise, which python() reports as a failed
    // test rather than letting it pass as another letter.
    const std::string out = python(
        "import sys\n"
        "from lxml import etree\n"
        "p = etree.XMLParser(resolve_entities=False, no_network=True)\n"
        "root = etree.parse(sys.argv[1], p).getroot()\n"
        "assert root.tag == 'NewDataSet', root.tag\n"
        "for n, rec in enumerate(root, 1):\n"
        "    for f in rec:\n"
        "        print('%d\\t%s\\t%s' % (n, f.tag, (f.text or '').encode('cp437').hex()))\n",
        {path});
    std::vector<std::string> lines;
    size_t at = 0;
    // Splits at line feeds. The closing line feed of the last print moves at to the end of the
    // text, so no empty line is added; an output without one still yields its last piece, because
    // substr cuts an overlong count to what is left.
    while (at < out.size()) {
        const size_t nl = out.find('\n', at);
        lines.push_back(out.substr(at, nl - at));
        at = nl == std::string::npos ? out.size() : nl + 1;
    }
    return lines;
}

// Builds an expected entry in the very form lxml_fields() returns, so line(1, "OK", "T") is "1", a
// tab, "OK", a tab and "54". Texts are given as code page 437 bytes.
std::string line(int rec, const char* name, const std::string& text) {
    return std::to_string(rec) + "\t" + name + "\t" + hex_of(text);
}

// Common ground of the tests below: tables to be sent lie in the company folder, write() puts XML
// into its folder OUT, and peer_file() and read() work in IN. Keeping the two directions apart
// lets a test look for leftovers in one folder without meeting files of the other.
class XmlDataSet : public TablesFixture {
protected:
    // The base fixture is set up first, as the folders made here lie inside its dir. The classes
    // are registered before any test body runs because the tests make XMLBASE by its symbol
    // through rt::create and not by its constructor.
    void SetUp() override {
        TablesFixture::SetUp();
        exchange_data::register_classes();
        std::filesystem::create_directories(dir.file("OUT"));
        std::filesystem::create_directories(dir.file("IN"));
    }
    std::string out_dir() const { return dir.win() + "OUT"; }
    std::string in_dir() const { return dir.win() + "IN"; }

    // Writes the table `file` of the company folder to OUT\<xml>.
    rt::Ref<XMLBASE> write(const std::string& file, const std::string& xml, bool memo = false) {
        // The arguments are the source folder, the target folder, the table's file name and the
        // XML file's name. The two blanks after the target folder are deliberate: the tests look
        // for the result directly in OUT, so the class has to drop them before it joins folder and
        // file name.
        auto x = rt::ref_cast<XMLBASE>(
            rt::create("XMLBASE"_sym, {Value(dir.win()), Value(out_dir() + "  "), Value(file), Value(xml)}));
        // The conversion type is "1" on this writing path and "2" in read(). It is set, like
        // LMEMO, before the first working call.
        x->CCONVTYPE = "1";
        x->LMEMO = memo;
        // The structure handed to OPENDBF is taken from the table itself, so a test describes its
        // fields just once, in old_file(). The table is closed again before the writer is started,
        // so the helper does not hold it open during the run.
        auto t = dbf::Table::open(dir.file(file), true, true);
        const rt::Array structure = dbf::structure_array(t->fields());
        t->close();
        // The order is open, write, close. The object is returned after CLOSE, and outcome() can
        // still be asked then for done, records and problem.
        x->OPENDBF({Value(structure)});
        x->CREATEPAGE({});
        x->CLOSE({});
        return x;
    }

    // Reads IN\<xml> into a table of the folder IN.
    rt::Ref<XMLBASE> read(const std::string& xml) {
        // Both folders are IN, and no table name is given, since the name comes from the
        // description inside the XML file. The resulting file takes up to four letters of that
        // name followed by "xx": ACCOUNTS gives ACCOxx.DBF, PARTY gives PARTxx.DBF and M1 gives
        // M1xx.DBF.
        auto x =
            rt::ref_cast<XMLBASE>(rt::create("XMLBASE"_sym, {Value(in_dir()), Value(in_dir()), Value(), Value(xml)}));
        x->CCONVTYPE = "2";
        x->READPAGE({});
        x->CLOSE({});
        return x;
    }

    // A data set as lxml writes it: the table description, then records
    // of {field, text} (texts as code page 437 bytes), in the encoding
    // given ("" none declared, bytes as given: only for ASCII and raw
    // code page texts).
    void peer_file(const std::string& name, const std::string& table,
                   const std::vector<std::vector<std::string>>& fields,
                   const std::vector<std::vector<std::pair<std::string, std::string>>>& records,
                   const std::string& encoding = "UTF-8") {
        // Builds a small text for the script below: the table name, one line per field, a line
        // "--", then one line per record. Cells end in a tab. Values go in as hex so that a tab,
        // "=", line end or code page byte in them cannot upset the splitting; field names go in as
        // they are and must contain neither tab nor "=".
        std::string spec;
        spec += table + "\n";
        for (const auto& f : fields) {
            for (const std::string& part : f) spec += part + "\t";
            spec += "\n";
        }
        spec += "--\n";
        for (const auto& r : records) {
            for (const auto& [field, text] : r) spec += field + "=" + hex_of(text) + "\t";
            spec += "\n";
        }
        const std::string spec_path = dir.file(name + ".spec");
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before Python opens the file. The description lies in the company folder and not in IN,
        // where it would show up among the files a test lists.
        std::ofstream(spec_path, std::ios::binary) << spec;
        // As cells end in a tab, split leaves one empty piece at the end, which [:-1] removes. The
        // attributes len and dec are set only when given: {"OPENED", "datetime"} gets neither. An
        // empty line after "--" is skipped, which covers the end of the text but also means that a
        // record without fields is not written.
        python(
            "import sys\n"
            "from lxml import etree\n"
            "lines = open(sys.argv[1]).read().split('\\n')\n"
            "cut = lines.index('--')\n"
            "root = etree.Element('NewDataSet')\n"
            "t = etree.SubElement(root, 'Table', Name=lines[0])\n"
            "for l in lines[1:cut]:\n"
            "    p = l.split('\\t')[:-1]\n"
            "    f = etree.SubElement(t, 'Field', Name=p[0], type=p[1])\n"
            "    if len(p) > 2: f.set('len', p[2])\n"
            "    if len(p) > 3: f.set('dec', p[3])\n"
            "    f.set('minOccurs', '0')\n"
            "for l in lines[cut + 1:]:\n"
            "    if not l: continue\n"
            "    rec = etree.SubElement(root, lines[0])\n"
            "    for cell in l.split('\\t')[:-1]:\n"
            "        k, v = cell.split('=')\n"
            "        etree.SubElement(rec, k).text = bytes.fromhex(v).decode('cp437')\n"
            "enc = sys.argv[3]\n"
            "if enc:\n"
            "    data = etree.tostring(root, xml_declaration=True, encoding=enc)\n"
            "else:\n"
            "    data = etree.tostring(root, encoding='unicode').encode('cp437')\n"
            "open(sys.argv[2], 'wb').write(data)\n",
            {spec_path, dir.file("IN/" + name), encoding});
    }

    // The records of a table as dbfread reads them (code page 437): one
    // line per record, "FIELD=hex of the text;" per field, numbers, dates
    // and logicals as Python shows them.
    std::vector<std::string> dbfread_rows(const std::string& path) {
        // Strict decoding makes a byte that is not valid text end the script with an error, and so
        // the test. Only strings are turned into hex; other values appear as Python's repr, for
        // example 1234.5, True, None or datetime.date(2014, 4, 1).
        const std::string out = python(
            "import sys, dbfread\n"
            "for r in dbfread.DBF(sys.argv[1], encoding='cp437', char_decode_errors='strict'):\n"
            "    print(''.join('%s=%s;' % (k, v.encode('cp437').hex() if isinstance(v, str) else repr(v))\n"
            "                  for k, v in r.items()))\n",
            {path});
        std::vector<std::string> rows;
        size_t at = 0;
        while (at < out.size()) {
            const size_t nl = out.find('\n', at);
            rows.push_back(out.substr(at, nl - at));
            at = nl == std::string::npos ? out.size() : nl + 1;
        }
        return rows;
    }
};

// ---- The writer

TEST_F(XmlDataSet, OneRecordIsWrittenOnOneLineInTheLayoutThePeersRead) {
    // CODE is 10 wide and holds "A1" with 8 blanks behind it; the blanks are not sent. The indents
    // of 4 and 8 blanks stay in the layout although there are no line ends, so the comparison is
    // made on the whole file.
    old_file("M1.Dbf", {C("CODE", 10), D("DT")}, {{{"CODE", Value("A1")}, {"DT", date(2014, 4, 1)}}});
    auto x = write("M1.Dbf", "M1.XML");
    ASSERT_TRUE(x->outcome().done) << x->outcome().problem;
    EXPECT_EQ(x->outcome().records, 1u);
    EXPECT_EQ(testkit::read_file(dir.file("OUT/M1.XML")),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?><NewDataSet>    <M1>        <CODE>A1</CODE>        "
              "<DT>20140401</DT>    </M1></NewDataSet>");
    EXPECT_TRUE(xmllint_ok(dir.file("OUT/M1.XML")));
    // Nothing is left beside it.
    EXPECT_FALSE(std::filesystem::exists(dir.file("OUT/M1.XML.part")));

    // An empty table: the root's two tags and nothing else.
    old_file("EMPTY.DBF", {C("CODE", 10)}, {});
    ASSERT_TRUE(write("EMPTY.DBF", "EMPTY.XML")->outcome().done);
    EXPECT_EQ(testkit::read_file(dir.file("OUT/EMPTY.XML")),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?><NewDataSet></NewDataSet>");
    EXPECT_TRUE(xmllint_ok(dir.file("OUT/EMPTY.XML")));
}

TEST_F(XmlDataSet, TextsAClerkTypesArriveAsTypedAndEveryTypeHasItsText) {
    // The bytes are given by number because the table stores code page 437 while the file declares
    // UTF-8. lxml_fields() turns what it reads back into the code page, so a letter translated
    // wrongly shows as a different hex pair.
    const std::string cp437 = testkit::bytes({0x82, 0x9C, 0xC4, 0xE1, 0xAB});  // é £ ─ ß ½
    const std::vector<Row> rows{
        {{"NAME", Value("D'Souza & Sons <Pune> \"Main\"   ")},
         {"QTY", Value(12.5)},
         {"N", Value(-3)},
         {"DT", date(2026, 12, 29)},
         {"OK", Value(true)},
         {"NOTE", Value("memo & <text>")}},
        {{"NAME", Value("  Caf" + cp437 + " O'Neil")}, {"QTY", Value(0)}, {"OK", Value(false)}},
        {{"NAME", Value("line\r\nbreak\ttab")}},
    };
    old_file("PARTY.DBF", {C("NAME", 40), N("QTY", 10, 2), N("N", 5), D("DT"), L("OK"), {"NOTE", 'M', 10, 0}}, rows);
    auto x = write("PARTY.DBF", "PARTY.XML");
    ASSERT_TRUE(x->outcome().done) << x->outcome().problem;
    std::string said;
    EXPECT_TRUE(xmllint_ok(dir.file("OUT/PARTY.XML"), &said)) << said;
    // The position check that follows adds 9 to step over "line" (4) and "&#13;" (5) to the line
    // feed itself. As find() gives the first line feed of the file, one placed earlier by the
    // layout would make the two positions differ. The reference is needed because an XML parser
    // turns a literal carriage return and line feed into a single line feed.
    const std::string bytes = testkit::read_file(dir.file("OUT/PARTY.XML"));
    // The only line end is the value's own; its carriage return is a reference.
    EXPECT_EQ(bytes.find('\n'), bytes.find("line&#13;\n") + 9);
    // The value was stored with three blanks behind "Main"; the closing tag right after the quote
    // shows that they are gone.
    EXPECT_NE(bytes.find("D'Souza &amp; Sons &lt;Pune&gt; &quot;Main&quot;</NAME>"), std::string::npos) << bytes;
    // Without LMEMO a memo field has no element at all.
    EXPECT_EQ(bytes.find("NOTE"), std::string::npos);
    // Numbers carry their field's decimals, so 12.5 in a field with 2 becomes "12.50". Fields a
    // row leaves out still get an element: "0.00" or "0" for numbers, no text for a date, "F" for
    // a logical. Leading blanks of a name are kept, trailing ones are not.
    EXPECT_EQ(lxml_fields(dir.file("OUT/PARTY.XML")),
              (std::vector<std::string>{line(1, "NAME", "D'Souza & Sons <Pune> \"Main\""), line(1, "QTY", "12.50"),
                                        line(1, "N", "-3"), line(1, "DT", "20261229"), line(1, "OK", "T"),
                                        line(2, "NAME", "  Caf" + cp437 + " O'Neil"), line(2, "QTY", "0.00"),
                                        line(2, "N", "0"), line(2, "DT", ""), line(2, "OK", "F"),
                                        line(3, "NAME", "line\r\nbreak\ttab"), line(3, "QTY", "0.00"),
                                        line(3, "N", "0"), line(3, "DT", ""), line(3, "OK", "F")}));

    // With LMEMO the memo's text comes too.
    ASSERT_TRUE(write("PARTY.DBF", "MEMO.XML", true)->outcome().done);
    const auto with_memo = lxml_fields(dir.file("OUT/MEMO.XML"));
    EXPECT_NE(std::find(with_memo.begin(), with_memo.end(), line(1, "NOTE", "memo & <text>")), with_memo.end());
}

TEST_F(XmlDataSet, AWriteThatCannotFinishSaysWhyAndLeavesTheEarlierFile) {
    std::ofstream(dir.file("OUT/BAD.XML")) << "earlier";
    // Record 1 can be written and record 2 cannot, so the failure comes after output has begun.
    // XML 1.0 allows the character 0x01 neither directly nor as a reference, which leaves refusing
    // as the only way to keep the text true.
    old_file("BAD.DBF", {C("NAME", 10)},
             {{{"NAME", Value("good")}}, {{"NAME", Value(testkit::bytes({'a', 0x01, 'b'}))}}});
    auto x = write("BAD.DBF", "BAD.XML");
    EXPECT_FALSE(x->outcome().done);
    EXPECT_EQ(x->outcome().problem, "Record 2, field NAME: the byte 0x01 cannot be written in XML");
    EXPECT_EQ(testkit::read_file(dir.file("OUT/BAD.XML")), "earlier");
    EXPECT_FALSE(std::filesystem::exists(dir.file("OUT/BAD.XML.part")));

    // A folder that does not exist, a table that does not exist.
    old_file("GOOD.DBF", {C("NAME", 10)}, {{{"NAME", Value("x")}}});
    // Made by hand because write() has OUT as its fixed target. OPENDBF takes one inner array per
    // field: name, type letter, length and decimals, here NAME, C, 10, 0.
    auto y = rt::ref_cast<XMLBASE>(
        rt::create("XMLBASE"_sym, {Value(dir.win()), Value(dir.win() + "NOWHERE"), Value("GOOD.DBF"), Value("G.XML")}));
    y->OPENDBF({Value(rt::Array{Value(rt::Array{Value("NAME"), Value("C"), Value(10), Value(0)})})});
    y->CREATEPAGE({});
    y->CLOSE({});
    EXPECT_FALSE(y->outcome().done);
    EXPECT_NE(y->outcome().problem.find("cannot be created"), std::string::npos) << y->outcome().problem;
    // The same table and file name succeed once the folder exists, which pins the failure above on
    // the folder alone.
    auto z = write("GOOD.DBF", "G.XML");
    ASSERT_TRUE(z->outcome().done);
    // write() would itself stop at opening the table for its structure, so the calls are made
    // directly with an empty one. The outcome already holds the problem after CREATEPAGE, before
    // any CLOSE.
    auto missing = rt::ref_cast<XMLBASE>(
        rt::create("XMLBASE"_sym, {Value(dir.win()), Value(out_dir()), Value("NONE.DBF"), Value("N.XML")}));
    missing->OPENDBF({Value(rt::Array())});
    missing->CREATEPAGE({});
    EXPECT_FALSE(missing->outcome().done);
    EXPECT_NE(missing->outcome().problem.find("NONE.DBF"), std::string::npos) << missing->outcome().problem;
    EXPECT_FALSE(std::filesystem::exists(dir.file("OUT/N.XML")));

    // A table whose name cannot name an element: said before anything is written.
    old_file("1ST.DBF", {C("NAME", 10)}, {{{"NAME", Value("x")}}});
    // An XML name may not begin with a digit, and the records' elements are named after the data
    // set, so the table's name decides whether it can be sent at all.
    auto digit = write("1ST.DBF", "1ST.XML");
    EXPECT_EQ(digit->outcome().problem, "The data set name \"1ST\" cannot be an XML element name");
    EXPECT_FALSE(std::filesystem::exists(dir.file("OUT/1ST.XML")));
}

TEST_F(XmlDataSet, FolderTextsEndInOneBackslash) {
    // Blanks at both ends and a run of backslashes at the end are removed before one backslash is
    // added: two blanks, C:\KN, three backslashes and two blanks come out as C:\KN\. Backslashes
    // inside the path stay.
    EXPECT_EQ(xmlset::ADDBACKSLASH(""), "\\");
    EXPECT_EQ(xmlset::ADDBACKSLASH("C:\\KN"), "C:\\KN\\");
    EXPECT_EQ(xmlset::ADDBACKSLASH("  C:\\KN\\\\\\  "), "C:\\KN\\");
    auto x = rt::ref_cast<XMLBASE>(rt::create("XMLBASE"_sym, {Value("C:\\A  "), Value(" "), Value("M1.Dbf"), Value()}));
    EXPECT_EQ(x->SOURCEFILE(), "C:\\A\\M1.Dbf");
    EXPECT_EQ(x->FULLPATH(), "");
    // The number of decimals separates "real" from "int": N with 2 decimals is real, F with 0 is
    // int. A text field gets no dec. The double blank and the one at the end belong to the
    // expected text.
    EXPECT_EQ(XMLBASE::XMLFIELDTYPE(rt::Array{Value("A"), Value("C"), Value(10), Value(0)}),
              "type=\"string\"  len=\"10\" ");
    EXPECT_EQ(XMLBASE::XMLFIELDTYPE(rt::Array{Value("A"), Value("N"), Value(12), Value(2)}),
              "type=\"real\"  len=\"12\" dec=\"2\" ");
    EXPECT_EQ(XMLBASE::XMLFIELDTYPE(rt::Array{Value("A"), Value("F"), Value(5), Value(0)}),
              "type=\"int\"  len=\"5\" dec=\"0\" ");
}

// ---- The reader

TEST_F(XmlDataSet, APeersDataSetBecomesATableWithTheTextsAsSent) {
    const std::string cp437 = testkit::bytes({0x82, 0x9C, 0xC4, 0xE1});
    // The records cover what a peer may vary: a number with a leading blank, "T" as well as "t"
    // for true, fields left out, and an element the description does not know. The last is dropped
    // without ending the read.
    peer_file("ACC.XML", "ACCOUNTS",
              {{"CODE", "string", "6"},
               {"NAME", "string", "30"},
               {"BAL", "real", "12", "2"},
               {"CNT", "int", "4"},
               {"OPENED", "datetime"},
               {"ACTIVE", "bool"},
               {"NOTE", "memo"}},
              {{{"CODE", "A1"},
                {"NAME", "D'Souza & Sons <Pune>"},
                {"BAL", " 1234.50"},
                {"CNT", "7"},
                {"OPENED", "20140401"},
                {"ACTIVE", "T"},
                {"NOTE", "first & <only>"}},
               {{"CODE", "B2 LON"}, {"NAME", "  Caf" + cp437}, {"ACTIVE", "t"}, {"OPENED", ""}},
               {{"CODE", "C3"}, {"ACTIVE", "F"}, {"UNKNOWN", "dropped"}}});
    auto x = read("ACC.XML");
    ASSERT_TRUE(x->outcome().done) << x->outcome().problem << " line " << x->outcome().line;
    EXPECT_EQ(x->outcome().records, 3u);
    // The outcome names the finished table in the Windows form of the path. The two checks after
    // it use the file system instead: the table has its final name and the working file
    // ACCOxx-part.DBF is gone.
    EXPECT_EQ(x->outcome().file, in_dir() + "\\ACCOxx.DBF");
    EXPECT_TRUE(dir.exists("IN/ACCOxx.DBF"));
    EXPECT_FALSE(dir.exists("IN/ACCOxx-part.DBF"));
    const auto rows = dbfread_rows(dir.file("IN/ACCOxx.DBF"));
    ASSERT_EQ(rows.size(), 3u);
    // dbfread gives texts without their trailing blanks.
    EXPECT_EQ(rows[0], "CODE=" + hex_of("A1") + ";NAME=" + hex_of("D'Souza & Sons <Pune>") +
                           ";BAL=1234.5;CNT=7;OPENED=datetime.date(2014, 4, 1);ACTIVE=True;NOTE=" +
                           hex_of("first & <only>") + ";");
    // A code as wide as its field; an empty date stays empty.
    EXPECT_EQ(rows[1], "CODE=" + hex_of("B2 LON") + ";NAME=" + hex_of("  Caf" + cp437) +
                           ";BAL=None;CNT=None;OPENED=None;ACTIVE=True;NOTE=None;");
    // Record 3 has no NAME, so only the part before ";NAME" is compared with its code; the logical
    // is looked for separately.
    EXPECT_EQ(rows[2].substr(0, rows[2].find(";NAME")), "CODE=" + hex_of("C3"));
    EXPECT_NE(rows[2].find("ACTIVE=False"), std::string::npos);
}

// A value its field cannot hold is never stored cut, blank or as
// asterisks: the read ends at it, naming its record and field, no table is
// written and the earlier one is kept; the clerk's report says so.
TEST_F(XmlDataSet, AValueItsFieldCannotHoldEndsTheReadNamingItsRecordAndField) {
    const std::vector<std::vector<std::string>> fields = {
        {"CODE", "string", "3"}, {"QTY", "int", "3"}, {"RATE", "real", "6", "2"}, {"ON", "datetime"}};
    // This read makes the STxx.DBF that each refused read below must leave byte for byte as it
    // was.
    peer_file("GOOD.XML", "ST", fields, {{{"CODE", "A1"}, {"QTY", "5"}, {"RATE", "12.5"}, {"ON", "20230115"}}});
    ASSERT_TRUE(read("GOOD.XML")->outcome().done);
    const std::string before = testkit::read_file(dir.file("IN/STxx.DBF"));
    // These values sit at the edge of what fits: 999 fills 3 places, -99.99 fills all 6 places
    // including sign and point, and 20240229 exists only because 2024 is a leap year. A case that
    // fails therefore does so through the one value it changes.
    const std::vector<std::pair<std::string, std::string>> good = {
        {"CODE", "B2"}, {"QTY", "999"}, {"RATE", "-99.99"}, {"ON", "20240229"}};
    struct Case {
        const char* field;
        const char* text;
        const char* problem;
    };
    // A field of 6 places with 2 decimals leaves 3 digits before the point, hence "at most
    // 999.99"; 1000 would need 7 characters as 1000.00. The two dates fail differently: one has
    // hyphens in it, the other has the right eight digits but names a 30th of February.
    const Case cases[] = {
        {"CODE", "abcdefgh", "Record 2, field CODE: the text \"abcdefgh\" is longer than the field's 3 characters"},
        {"QTY", "99999999", "Record 2, field QTY: 99999999 does not fit the field's 3 places with 0 decimals (at most 999)"},
        {"QTY", "abc", "Record 2, field QTY: \"abc\" is not a number"},
        {"QTY", "1,000", "Record 2, field QTY: \"1,000\" is not a number"},
        {"RATE", "1000", "Record 2, field RATE: 1000 does not fit the field's 6 places with 2 decimals (at most 999.99)"},
        {"ON", "2023-99-99", "Record 2, field ON: \"2023-99-99\" is not a date written yyyymmdd"},
        {"ON", "20230230", "Record 2, field ON: \"20230230\" is not a date written yyyymmdd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A copy of the fitting record with just one field replaced. It is sent between two
        // fitting records, so "Record 2" in the message shows that counting starts at 1 and that
        // the fitting record before it does not get into a table either.
        std::vector<std::pair<std::string, std::string>> bad = good;
        for (auto& [f, t] : bad)
            if (f == c.field) t = c.text;
        peer_file("BAD.XML", "ST", fields,
                  {{{"CODE", "A1"}, {"QTY", "5"}, {"RATE", "12.5"}, {"ON", "20230115"}}, bad, good});
        auto x = read("BAD.XML");
        const auto& o = x->outcome();
        EXPECT_FALSE(o.done);
        EXPECT_EQ(o.problem, c.problem);
        EXPECT_GT(o.line, 0);
        EXPECT_EQ(testkit::read_file(dir.file("IN/STxx.DBF")), before);
        EXPECT_FALSE(dir.exists("IN/STxx-part.DBF"));
        // The report is built from the same outcome, so the text shown to the clerk must carry the
        // problem word for word and must not call the import completed.
        const std::string said = docimport::import_report(o, "BAD.XML");
        EXPECT_EQ(said.find("Completed"), std::string::npos) << said;
        EXPECT_NE(said.find(c.problem), std::string::npos) << said;
        EXPECT_NE(said.find("No table was written."), std::string::npos) << said;
    }
    // The same records with values that fit are read whole.
    peer_file("FITS.XML", "ST", fields, {good, {{"CODE", "C3"}, {"QTY", " "}, {"ON", ""}}});
    auto x = read("FITS.XML");
    ASSERT_TRUE(x->outcome().done) << x->outcome().problem;
    // A number sent as a blank is stored as 0, while a number whose element is absent stays blank:
    // QTY " " reads as 0, the missing RATE as None.
    EXPECT_EQ(dbfread_rows(dir.file("IN/STxx.DBF")),
              (std::vector<std::string>{"CODE=" + hex_of("B2") + ";QTY=999;RATE=-99.99;ON=datetime.date(2024, 2, 29);",
                                        "CODE=" + hex_of("C3") + ";QTY=0;RATE=None;ON=None;"}));
}

// The table and its memo take their places together: a read stopped at
// any step of the swap and killed there leaves the earlier table whole or
// one that the next read finishes, never the new table over the old memo.
TEST_F(XmlDataSet, AReadKilledBetweenTheRenamesOfTableAndMemoIsFinishedByTheNextRead) {
    const std::vector<std::vector<std::string>> fields = {{"CODE", "string", "4"}, {"NOTE", "memo"}};
    // Old and new differ in codes, note lengths and number of records, so a new table joined to
    // the old memo would give rows equal to neither set.
    peer_file("OLD.XML", "NT", fields, {{{"CODE", "O1"}, {"NOTE", "old memo one"}}, {{"CODE", "O2"}, {"NOTE", "old two"}}});
    ASSERT_TRUE(read("OLD.XML")->outcome().done);
    const std::vector<std::string> old_rows = dbfread_rows(dir.file("IN/NTxx.DBF"));
    peer_file("NEW.XML", "NT", fields,
              {{{"CODE", "N1"}, {"NOTE", "new memo " + std::string(700, 'x')}}, {{"CODE", "N2"}, {"NOTE", "second"}},
               {{"CODE", "N3"}, {"NOTE", "third"}}});
    // The function given here runs the read and answers 0 when it is done. The folders kept in
    // cuts are the states in which the read could have been killed. The run itself goes through to
    // its end, so the table found afterwards supplies the expected new rows.
    const testkit::WriterCuts cuts = testkit::cuts_at_each_step(dir.str(), [&] { return read("NEW.XML")->outcome().done ? 0 : 1; });
    ASSERT_EQ(cuts.result, 0);
    // Guards the loop below against passing with too few states to prove anything.
    ASSERT_GE(cuts.folders.size(), 3u);
    const std::vector<std::string> new_rows = dbfread_rows(dir.file("IN/NTxx.DBF"));
    ASSERT_EQ(new_rows.size(), 3u);
    for (size_t i = 0; i < cuts.folders.size(); ++i) {
        SCOPED_TRACE("killed at step " + std::to_string(i + 1));
        testkit::put_back(*cuts.folders[i], dir.str());
        // NTxx.SWP is there only while the exchange of table and memo is under way. Without it the
        // pair must be wholly old or wholly new; with it the two may not belong together yet, so
        // the rows are not compared at this point.
        const bool cut_in_swap = dir.exists("IN/NTxx.SWP");
        if (!cut_in_swap) {
            EXPECT_TRUE(dbfread_rows(dir.file("IN/NTxx.DBF")) == old_rows || dbfread_rows(dir.file("IN/NTxx.DBF")) == new_rows);
        }
        // The next read of another data set of the table finishes the swap
        // first and then replaces the table whole.
        peer_file("ONE.XML", "NT", fields, {{{"CODE", "Z1"}, {"NOTE", "last"}}});
        // The read has to settle the unfinished exchange before it begins its own. If it did not,
        // leftovers of the killed run could end up beside the new table; one row and no swap file
        // prove that both steps took place.
        ASSERT_TRUE(read("ONE.XML")->outcome().done);
        EXPECT_FALSE(dir.exists("IN/NTxx.SWP"));
        EXPECT_EQ(dbfread_rows(dir.file("IN/NTxx.DBF")),
                  (std::vector<std::string>{"CODE=" + hex_of("Z1") + ";NOTE=" + hex_of("last") + ";"}));
        // A cut in the swap, finished on its own, gives the new table whole.
        if (cut_in_swap) {
            // The state is put back once more because the read above has already changed the
            // folder. Finishing the exchange alone must then lead forward to the new rows, not
            // back to the old ones.
            testkit::put_back(*cuts.folders[i], dir.str());
            ASSERT_TRUE(core::finish_swap_of(dir.file("IN/NTxx.DBF")));
            EXPECT_EQ(dbfread_rows(dir.file("IN/NTxx.DBF")), new_rows);
        }
        if (HasFailure()) return;
    }
}

// The disk full from each write of a read in turn: the run says so and
// answers no done, the earlier table and memo stay byte for byte and
// nothing of the new one is left.
TEST_F(XmlDataSet, AReadOnAFullDiskKeepsTheEarlierTableAndSaysSo) {
    const std::vector<std::vector<std::string>> fields = {{"CODE", "string", "4"}, {"NOTE", "memo"}};
    peer_file("OLD.XML", "NT", fields, {{{"CODE", "O1"}, {"NOTE", "old memo one"}}});
    ASSERT_TRUE(read("OLD.XML")->outcome().done);
    // Table and memo are kept as bytes, since a memo changed under an untouched table would also
    // damage the earlier data.
    const std::string table = testkit::read_file(dir.file("IN/NTxx.DBF")), memo = testkit::read_file(dir.file("IN/NTxx.FPT"));
    peer_file("NEW.XML", "NT", fields,
              {{{"CODE", "N1"}, {"NOTE", std::string(900, 'n')}}, {{"CODE", "N2"}, {"NOTE", "second"}}});
    // Directory entries come in no fixed order, so the names are sorted before they are compared.
    // Comparing the whole list finds a leftover under any name, not only the known working files.
    auto names = [&] {
        std::vector<std::string> n;
        for (const auto& e : std::filesystem::directory_iterator(dir.file("IN"))) n.push_back(e.path().filename());
        std::sort(n.begin(), n.end());
        return n;
    };
    // Taken after NEW.XML was written and while the earlier table and memo are in place, so this
    // is exactly the set of files a failed read must leave.
    const std::vector<std::string> before = names();
    // A first run in counting mode finds out how many writes a full read makes, so the loop can
    // fail each of them in turn without a fixed number that would go stale when the reader
    // changes.
    writefault::arm(dir.file("IN"), 0, writefault::Mode::Count);
    // Counted on a run whose table is put back afterwards.
    ASSERT_TRUE(read("NEW.XML")->outcome().done);
    const long writes = writefault::writes();
    writefault::disarm();
    ASSERT_GT(writes, 3);
    // The counting run has replaced the table, so table and memo are written back on each pass.
    // That happens before the fault is armed; otherwise the test's own writes into IN would count
    // and the nth write would not be the reader's.
    for (long nth = 1; nth <= writes; ++nth) {
        SCOPED_TRACE("the disk full from write " + std::to_string(nth));
        std::ofstream(dir.file("IN/NTxx.DBF"), std::ios::binary) << table;
        std::ofstream(dir.file("IN/NTxx.FPT"), std::ios::binary) << memo;
        writefault::arm(dir.file("IN"), nth, writefault::Mode::Full);
        auto x = read("NEW.XML");
        // Disarmed straight after the read, so that nothing the checks do runs under the simulated
        // full disk.
        writefault::disarm();
        errors.clear();
        EXPECT_FALSE(x->outcome().done);
        EXPECT_FALSE(x->outcome().problem.empty());
        EXPECT_EQ(testkit::read_file(dir.file("IN/NTxx.DBF")), table);
        EXPECT_EQ(testkit::read_file(dir.file("IN/NTxx.FPT")), memo);
        EXPECT_EQ(names(), before);
        if (HasFailure()) return;
    }
}

// Another station has the earlier table open: it is not replaced, the
// run says so, and once the station lets go the same file reads in whole.
TEST_F(XmlDataSet, AnEarlierTableAnotherStationHasOpenIsNotReplaced) {
    const std::vector<std::vector<std::string>> fields = {{"CODE", "string", "4"}, {"NOTE", "memo"}};
    peer_file("OLD.XML", "NT", fields, {{{"CODE", "O1"}, {"NOTE", "old memo one"}}});
    ASSERT_TRUE(read("OLD.XML")->outcome().done);
    const std::string table = testkit::read_file(dir.file("IN/NTxx.DBF")), memo = testkit::read_file(dir.file("IN/NTxx.FPT"));
    peer_file("NEW.XML", "NT", fields, {{{"CODE", "N1"}, {"NOTE", "new"}}});
    {
        // The station must report that it is ready before the read starts; otherwise the read
        // could win the race and replace the table before it is open elsewhere.
        testkit::OtherStation other(dir.file("IN/NTxx.DBF"), false);
        ASSERT_TRUE(other.ready());
        auto x = read("NEW.XML");
        EXPECT_FALSE(x->outcome().done);
        EXPECT_NE(x->outcome().problem.find("is in use and was not replaced"), std::string::npos) << x->outcome().problem;
        EXPECT_EQ(testkit::read_file(dir.file("IN/NTxx.DBF")), table);
        EXPECT_EQ(testkit::read_file(dir.file("IN/NTxx.FPT")), memo);
        EXPECT_FALSE(dir.exists("IN/NTxx-part.DBF"));
        // Released explicitly before the same NEW.XML is read again. That second read succeeds, so
        // the refusal came from the open table and not from the file.
        other.release();
    }
    ASSERT_TRUE(read("NEW.XML")->outcome().done);
    EXPECT_EQ(dbfread_rows(dir.file("IN/NTxx.DBF")),
              (std::vector<std::string>{"CODE=" + hex_of("N1") + ";NOTE=" + hex_of("new") + ";"}));
}

TEST_F(XmlDataSet, TheWritersFileWithADescriptionReadsBackByteForByte) {
    const std::string cp437 = testkit::bytes({0x80, 0x82, 0x9C, 0xC4, 0xDB, 0xE1, 0xFE});
    old_file("PARTY.DBF", {C("CODE", 8), C("NAME", 40)},
             {{{"CODE", Value("P1")}, {"NAME", Value("Ram & Shyam's <Agency> > \"x\"")}},
              {{"CODE", Value("P2")}, {"NAME", Value("   " + cp437 + " O'Brien")}}});
    // The writer's file holds records only, and the reader refuses a file without a table
    // description, so the script below inserts one as the root's first child before the file can
    // be read.
    ASSERT_TRUE(write("PARTY.DBF", "PARTY.XML")->outcome().done);
    // The head office's side adds the description the reader needs.
    python(
        "import sys\n"
        "from lxml import etree\n"
        "tree = etree.parse(sys.argv[1])\n"
        "t = etree.Element('Table', Name='PARTY')\n"
        "etree.SubElement(t, 'Field', Name='CODE', type='string', len='8')\n"
        "etree.SubElement(t, 'Field', Name='NAME', type='string', len='40')\n"
        "tree.getroot().insert(0, t)\n"
        "tree.write(sys.argv[2], xml_declaration=True, encoding='UTF-8')\n",
        {dir.file("OUT/PARTY.XML"), dir.file("IN/PARTY.XML")});
    auto x = read("PARTY.XML");
    ASSERT_TRUE(x->outcome().done) << x->outcome().problem;
    // Whole records are compared here, not values read through dbfread, which drops trailing
    // blanks: the padding of each field has to come back as well. Hex makes a difference in an
    // unprintable byte visible in the message.
    auto a = dbf::Table::open(dir.file("PARTY.DBF"), true, true);
    auto b = dbf::Table::open(dir.file("IN/PARTxx.DBF"), true, true);
    ASSERT_EQ(b->count(), 2u);
    std::string ra(a->record_length(), ' '), rb(b->record_length(), ' ');
    for (uint32_t n = 1; n <= 2; ++n) {
        a->read_record(n, ra.data());
        b->read_record(n, rb.data());
        EXPECT_EQ(hex_of(rb), hex_of(ra)) << n;
    }
}

TEST_F(XmlDataSet, DeclaredEncodingsAreHonouredAndAnUndeclaredEightBitFileIsTheCodePage) {
    // These three letters also exist in ISO-8859-1, so one text can be sent in each of the three
    // encodings. As raw code page bytes they are not valid UTF-8, since 0x82 cannot begin a
    // character there, so the reader cannot take the undeclared file as UTF-8.
    const std::string cp437 = testkit::bytes({0x82, 0x9C, 0x81});  // é £ ü
    const std::vector<std::vector<std::string>> fields{{"NAME", "string", "20"}};
    peer_file("LATIN.XML", "M1", fields, {{{"NAME", "Caf" + cp437}}}, "ISO-8859-1");
    peer_file("DOS.XML", "M1", fields, {{{"NAME", "Caf" + cp437}}}, "IBM437");
    peer_file("RAW.XML", "M1", fields, {{{"NAME", "Caf" + cp437}}}, "");
    // The three files fill the same M1xx.DBF one after the other. Asserting done first matters,
    // because a refused file would leave the table of the one before it, with the very rows
    // expected here.
    for (const char* f : {"LATIN.XML", "DOS.XML", "RAW.XML"}) {
        auto x = read(f);
        ASSERT_TRUE(x->outcome().done) << f << ": " << x->outcome().problem;
        EXPECT_EQ(dbfread_rows(dir.file("IN/M1xx.DBF")),
                  std::vector<std::string>{"NAME=" + hex_of("Caf" + cp437) + ";"})
            << f;
    }
}

// Files a read must refuse, each with the place it stopped at, leaving the
// table an earlier read made as it was.
TEST_F(XmlDataSet, ACutOrHostileFileEndsInAnErrorNamingThePlaceAndKeepsTheEarlierTable) {
    peer_file("GOOD.XML", "M1", {{"NAME", "string", "20"}}, {{{"NAME", "kept"}}});
    ASSERT_TRUE(read("GOOD.XML")->outcome().done);
    const std::string before = testkit::read_file(dir.file("IN/M1xx.DBF"));
    const std::string head =
        "<?xml version=\"1.0\"?>\n<NewDataSet><Table Name=\"M1\"><Field Name=\"NAME\" "
        "type=\"string\" len=\"20\"/></Table>\n";
    // Entity a is ten letters, and each of b to k stands for the one before it ten times. So b is
    // 100 characters, c is 1000 and k would be 10 to the power of 11, out of a file of less than a
    // few kilobytes.
    std::string laughs = "<?xml version=\"1.0\"?><!DOCTYPE NewDataSet [<!ENTITY a \"aaaaaaaaaa\">";
    for (char c = 'b'; c <= 'k'; ++c) laughs += std::string("<!ENTITY ") + c + " \"" + std::string(10, '&') + "\">";
    // The first loop left ten "&" as the value of each entity. Each pass here fills the first run
    // of ten still present, so the entities are completed in the order b to k. The text put in has
    // no ten "&" in a row, so a later search cannot hit it again.
    for (char c = 'b'; c <= 'k'; ++c) {
        std::string refs;
        for (int i = 0; i < 10; ++i) refs += std::string("&") + static_cast<char>(c - 1) + ";";
        laughs.replace(laughs.find(std::string(10, '&')), 10, refs);
    }
    laughs +=
        "]>\n<NewDataSet><Table Name=\"M1\"><Field Name=\"NAME\" type=\"string\" len=\"20\"/></Table>"
        "<M1><NAME>&k;</NAME></M1></NewDataSet>";
    struct Case {
        const char* name;
        std::string text;
        long line;            // the line named (0: any)
        const char* problem;  // a part of the problem's text
    };
    // The cases fall into groups: files that end too early, a missing or unusable description,
    // document types that point outside the file or expand without measure, and an undefined
    // entity. PATH.XML has a table name that would lead out of the folder IN.
    const std::vector<Case> cases{
        {"CUT.XML", head + "<M1><NAME>one</NAME></M1>\n<M1><NAME>tw", 4, "The file ends before its data set does"},
        {"CUTTAG.XML", head + "<M1><NAME>one</NAME></M1>\n<M1><NA", 4, "The file ends before its data set does"},
        {"NOTEND.XML", head + "<M1><NAME>one</NAME></M1>\n", 3, "The file ends before its data set does"},
        {"NOSCHEMA.XML", "<NewDataSet>    <M1>        <NAME>x</NAME>    </M1></NewDataSet>", 1, "no table description"},
        {"SYSTEM.XML",
         "<?xml version=\"1.0\"?>\n<!DOCTYPE NewDataSet [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>\n"
         "<NewDataSet><Table Name=\"M1\"><Field Name=\"NAME\" type=\"string\" len=\"20\"/></Table>"
         "<M1><NAME>&e;</NAME></M1></NewDataSet>",
         0, "document type"},
        {"NET.XML",
         "<?xml version=\"1.0\"?>\n<!DOCTYPE NewDataSet SYSTEM \"http://192.0.2.1/x.dtd\">\n"
         "<NewDataSet><Table Name=\"M1\"><Field Name=\"NAME\" type=\"string\" len=\"20\"/></Table>"
         "<M1><NAME>x</NAME></M1></NewDataSet>",
         0, "document type"},
        {"LAUGHS.XML", laughs, 0, ""},
        {"UNDEF.XML", head + "<M1><NAME>&nothing;</NAME></M1></NewDataSet>", 3, "nothing"},
        {"PATH.XML",
         "<NewDataSet><Table Name=\"../x\"><Field Name=\"NAME\" type=\"string\" len=\"20\"/></Table>"
         "<M1><NAME>x</NAME></M1></NewDataSet>",
         1, "cannot name a table file"},
        {"BADFIELD.XML",
         "<NewDataSet><Table Name=\"M1\"><Field Name=\"NAME\" type=\"text\" len=\"20\"/></Table>"
         "<M1><NAME>x</NAME></M1></NewDataSet>",
         1, "unknown type"},
    };
    for (const Case& c : cases) {
        std::ofstream(dir.file("IN/") + c.name, std::ios::binary) << c.text;
        // Started after the file is written, so that only the read is timed.
        const auto started = std::chrono::steady_clock::now();
        auto x = read(c.name);
        const auto& o = x->outcome();
        EXPECT_FALSE(o.done) << c.name;
        EXPECT_NE(o.problem.find(c.problem), std::string::npos) << c.name << ": " << o.problem;
        EXPECT_FALSE(o.problem.empty()) << c.name;
        if (c.line)
            EXPECT_EQ(o.line, c.line) << c.name << ": " << o.problem;
        else
            EXPECT_GT(o.line, 0) << c.name << ": " << o.problem;
        // The limit is wide for files this small, yet it would be exceeded by a reader that really
        // expanded the nested entities or waited for an answer from the network.
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5)) << c.name;
        EXPECT_EQ(testkit::read_file(dir.file("IN/M1xx.DBF")), before) << c.name;
        EXPECT_FALSE(dir.exists("IN/M1xx-part.DBF")) << c.name;
        EXPECT_FALSE(std::filesystem::exists(dir.file("xx.DBF"))) << c.name;
    }
    // No file at all.
    auto x = read("NONE.XML");
    // An input that is missing altogether is reported in the outcome like the other refusals, so a
    // caller needs only one way of asking whether a read succeeded.
    EXPECT_FALSE(x->outcome().done);
    EXPECT_NE(x->outcome().problem.find("does not exist"), std::string::npos);
}

}  // namespace
