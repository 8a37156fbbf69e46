// The CSV import format definitions as data: the field and format choices,
// the column choices of a sample file and of spreadsheet letters, and the
// exchange files of definitions, an import of a name already there refused
// or replaced whole.
#include "exchange/csv/definitions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "exchange/register.h"
#include "platform/os/paths.h"
#include "tables/testkit.h"

namespace {

using namespace tablestest;

// Turns {text, code} pairs into "text=code" for comparing with literals. Only the second element
// is trimmed, so a blank text still shows, as in " =Z".
std::vector<std::string> pairs(const rt::Array& a) {
    std::vector<std::string> out;
    for (const Value& v : a) {
        const rt::Array& p = v.array_value();
        out.push_back(rt::string_or_text(p.get(1)) + "=" + rt::alltrim(rt::string_or_text(p.get(2))));
    }
    return out;
}

class FormatDefinitions : public TablesFixture {
protected:
    const char* edition() const override { return "QX"; }
    TempDir files;
    // The base fixture is set up first, and the classes are registered before any test body opens
    // a table by its class name.
    void SetUp() override {
        TablesFixture::SetUp();
        exchange_data::register_classes();
    }
    // Stores one header and its lines, linked by nothing but FNAME. Each line must hold five
    // values in the order LINEID, MRWLFLD, MAPFLD, MAPVAL, FORMATID, as they are read by index
    // without a check. The path has a comma on purpose: it equals the SEPARATOR value, yet must
    // not split a record of the exchange file.
    void definition(const char* name, std::vector<std::vector<Value>> lines) {
        auto h = open("IMCSVHDR", Value(2));
        add(*h, {{"FNAME", Value(name)}, {"SEPARATOR", Value(",")}, {"FPATH", Value("C:\\Export\\A, B.CSV")},
                 {"HDRDATA", Value(true)}, {"COLHEADING", Value(false)}, {"FOOTDATA", Value(true)}});
        h->CLOSE();
        auto d = open("IMCSVDTL", Value(2));
        for (const auto& l : lines)
            add(*d, {{"FNAME", Value(name)}, {"SEPARATOR", Value(",")}, {"LINEID", l[0]}, {"MRWLFLD", l[1]},
                     {"MAPFLD", l[2]}, {"MAPVAL", l[3]}, {"FORMATID", l[4]}, {"COLWIDTH", Value(0L)}});
        d->CLOSE();
    }
    // Every stored row of a table as "name|field|..." texts.
    std::vector<std::string> rows(const char* cls, std::vector<const char*> fields) {
        auto t = open(cls, Value(true));
        std::vector<std::string> out;
        for (t->go_top(); !t->eof(); t->skip(1)) {
            std::string r;
            // The bar is added once r holds something, so a blank first field would leave no
            // trace. Callers therefore name FNAME first.
            for (const char* f : fields) r += (r.empty() ? "" : "|") + rt::alltrim(shown(t->get(rt::Symbol(f))));
            out.push_back(r);
        }
        t->CLOSE();
        return out;
    }
};

TEST_F(FormatDefinitions, FieldsFormatsAndColumnChoices) {
    const auto h = pairs(csvformats::GETMRWLINFO({Value("H")}));
    ASSERT_EQ(h.size(), 17u);
    EXPECT_EQ(h.front(), "Type Of Record H=Type Of Record H");
    EXPECT_EQ(h.back(), "Un Used=Un Used");
    EXPECT_EQ(csvformats::GETMRWLINFO({Value("T")}).size(), 28u);
    // The 25 footer fields are counted through this sum alone: 17 + 28 + 25 = 70.
    EXPECT_EQ(csvformats::GETMRWLINFO({}).size(), 17u + 28u + 25u);
    EXPECT_TRUE(csvformats::GETMRWLINFO({Value("X")}).empty());

    EXPECT_EQ(pairs(csvformats::GETFORMATID(Value("VAT Applied On"))),
              (std::vector<std::string>{"0/1  ->Vat on MRP/Vat on PTS=V", "0/1  ->Vat on Free Qty Yes/No=X"}));
    EXPECT_EQ(pairs(csvformats::GETFORMATID(Value("VAT On Free Qty"))), (std::vector<std::string>{" =Z"}));
    // The blanks around the caption must not matter to the lookup.
    EXPECT_EQ(pairs(csvformats::GETFORMATID(Value(" Payment  "))).front(), "0/1  ->Cash/Credit=K");
    EXPECT_EQ(csvformats::GETFORMATID(Value("Expiry date")).size(), 9u);

    const auto letters = pairs(csvformats::READFROMEXCEL());
    // A to Z give 26 columns and AA to CZ three times 26 more, 104 in all. Index 26 is thus the
    // 27th entry, AA.
    ASSERT_EQ(letters.size(), 104u);
    EXPECT_EQ(letters[0], "Column (A )=1");
    EXPECT_EQ(letters[26], "Column (AA)=27");
    EXPECT_EQ(letters[103], "Column (CZ)=104");

    // In the first case the empty second cell yields no pair but uses up number 2, so "Name
    // (Full)" becomes "Name Full" with number 3. The second shows that a full stop stays and the
    // blank before "Qty" goes.
    struct Case {
        const char* text;
        const char* sep;
        std::vector<std::string> headings;
    } cases[] = {
        {"Code,,Name (Full)\r\n1,,X\r\n", ",", {"Code=1", "Name Full=3"}},
        {"Inv.No, Qty\r\n", ",", {"Inv.No=1", "Qty=2"}},
        {"Code;Name\r\n", ";", {"CodeName=1"}},  // the separator is punctuation: one heading
        {"Code,Name", ",", {}},                  // no line end: no heading line
    };
    for (const Case& c : cases) {
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before READHEADER opens the file.
        std::ofstream(files.file("S.CSV"), std::ios::binary) << c.text;
        EXPECT_EQ(pairs(csvformats::READHEADER(Value(files.win() + "S.CSV"), Value(c.sep))), c.headings) << c.text;
    }
    EXPECT_TRUE(csvformats::READHEADER(Value(files.win() + "NONE.CSV"), Value(",")).empty());
}

TEST_F(FormatDefinitions, ExportThenImportRefusesOrReplacesADefinitionOfTheSameName) {
    definition("MRWL FORMAT", {{Value("H"), Value("Invoice No"), Value("Column (C )"), Value(3L), Value("Z")},
                               {Value("T"), Value("Batch"), Value("Column (I )"), Value(9L), Value("Z")},
                               {Value("T"), Value("Expiry date"), Value("Column (J )"), Value(10L), Value("E")}});
    // The stored name has blanks around it: the export is asked for it as stored, while the file
    // is expected under the trimmed name.
    definition(" Supplier B ", {{Value("H"), Value("Invoice Date"), Value("Inv Date"), Value(2L), Value("G")}});

    const auto e = csvformats::export_definitions(files.win(), {"MRWL FORMAT", " Supplier B "});
    EXPECT_TRUE(e.failed.empty());
    std::ifstream b(files.file("Supplier B.CSV"), std::ios::binary);
    const std::string b_text((std::istreambuf_iterator<char>(b)), std::istreambuf_iterator<char>());
    EXPECT_EQ(std::count(b_text.begin(), b_text.end(), '\n'), 2);  // its header and its line
    EXPECT_EQ(e.written, (std::vector<std::string>{files.win() + "MRWL FORMAT.CSV", files.win() + "Supplier B.CSV"}));
    std::ifstream in(files.file("MRWL FORMAT.CSV"), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // One header and three lines, each with its own line end. Together with the count of 2 above,
    // this shows that no line strayed into the other definition's file.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 4);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    // The name fills 50 characters, 11 of text and 39 blanks; the character 26 and the separator
    // "," make 52.
    EXPECT_EQ(text.substr(0, 52), std::string("MRWL FORMAT") + std::string(39, ' ') + "\x1a,");
    // The literal is cut after \x1a because a hex escape takes in every hex digit that follows:
    // "\x1aF" would be read as one character. The values are HDRDATA, COLHEADING and FOOTDATA as
    // definition() stores them.
    EXPECT_NE(text.find("\x1a" "T\x1a" "F\x1a" "T\r\n"), std::string::npos);  // the three switches

    // The company has both: refused, nothing changes.
    const auto before = rows("IMCSVDTL", {"FNAME", "LINEID", "MRWLFLD", "MAPVAL", "FORMATID"});
    EXPECT_EQ(csvformats::definitions_present({"MRWL FORMAT.CSV", "Supplier B.CSV", "NEW.CSV"}),
              (std::vector<std::string>{"MRWL FORMAT", "Supplier B"}));
    auto refused = csvformats::import_definitions(files.win(), {"MRWL FORMAT.CSV"}, csvformats::Duplicate::Refuse);
    EXPECT_EQ(refused.refused, (std::vector<std::string>{"MRWL FORMAT"}));
    // Comparing all rows catches a line added as well as one removed.
    EXPECT_EQ(rows("IMCSVDTL", {"FNAME", "LINEID", "MRWLFLD", "MAPVAL", "FORMATID"}), before);

    // A file edited by hand (blank lines, no final line end), under a new
    // name and over an old one: the new imported, the old replaced whole.
    std::ofstream(files.file("Renamed.CSV"), std::ios::binary) << text.substr(0, text.size() - 2);
    // This overwrites the exported file, whose content is still held in `text`. The fields are
    // unpadded and the path is empty, and "  24" must still arrive as column number 24.
    std::ofstream(files.file("MRWL FORMAT.CSV"), std::ios::binary)
        << "\r\nMRWL FORMAT\x1a;\x1a\x1a" "F\x1a" "T\x1a" "F\r\n\r\n"
        << "MRWL FORMAT\x1a;\x1a" "F\x1a" "Net Amount\x1a" "Column (X )\x1a  24\x1a" "Z\x1a 0\r\n";
    // GONE.CSV was never written. It must be reported without keeping the other two from being
    // imported.
    auto done = csvformats::import_definitions(files.win(), {"Renamed.CSV", "MRWL FORMAT.CSV", "GONE.CSV"},
                                               csvformats::Duplicate::Replace);
    // The records inside this file still say "MRWL FORMAT"; the name "Renamed" comes from the file
    // name alone.
    EXPECT_EQ(done.imported, (std::vector<std::string>{"Renamed"}));
    EXPECT_EQ(done.replaced, (std::vector<std::string>{"MRWL FORMAT"}));
    ASSERT_EQ(done.unreadable.size(), 1u);
    // rfind with position 0 tests only the beginning, leaving the wording of the reason open.
    EXPECT_EQ(done.unreadable[0].rfind("GONE.CSV: ", 0), 0u);
    EXPECT_EQ(rows("IMCSVHDR", {"FNAME", "SEPARATOR", "HDRDATA", "COLHEADING"}),
              (std::vector<std::string>{"Supplier B|,|T|F", "MRWL FORMAT|;|F|T", "Renamed|,|T|F"}));
    // The three former lines of MRWL FORMAT have given way to the single footer line, Supplier B
    // is untouched, and Renamed has the three exported lines, the last one read without its line
    // end.
    EXPECT_EQ(rows("IMCSVDTL", {"FNAME", "LINEID", "MRWLFLD", "MAPVAL", "FORMATID"}),
              (std::vector<std::string>{"Supplier B|H|Invoice Date|2|G", "MRWL FORMAT|F|Net Amount|24|Z",
                                        "Renamed|H|Invoice No|3|Z", "Renamed|T|Batch|9|Z",
                                        "Renamed|T|Expiry date|10|E"}));

    const auto lost = csvformats::export_definitions(files.win() + "NOFOLDER", {"Renamed"});
    EXPECT_TRUE(lost.written.empty());
    EXPECT_EQ(lost.failed.size(), 1u);
}

// A definition's name becomes its file's name: one that would leave the
// chosen folder (separators, a drive, "..", a control character) is refused
// and nothing is written anywhere; a file there already is replaced only
// when the clerk says so.
TEST_F(FormatDefinitions, ExportWritesOnlyInsideTheFolderAndAsksBeforeReplacing) {
    const std::vector<std::string> hostile{"..\\ESC1", "..\\..\\ESC2", "../ESC3", "C:\\PWN", "ESC\x01"};
    // Each name gets a real definition, so that a refusal is due to the name and not to a
    // definition that isn't there.
    for (const std::string& n : hostile) definition(n.c_str(), {{Value("H"), Value("Invoice No"), Value("C"), Value(3L), Value("Z")}});
    definition("MRWL FORMAT", {{Value("H"), Value("Invoice No"), Value("Column (C )"), Value(3L), Value("Z")}});
    // Two levels deep, so that climbing names would land where the walk below sees them: from A\B,
    // "..\ESC1" leads to A and "..\..\ESC2" to the test's own folder.
    std::filesystem::create_directories(files.file("A/B"));
    const std::string folder = files.win() + "A\\B\\";
    const auto e = csvformats::export_definitions(folder, hostile);
    EXPECT_TRUE(e.written.empty());
    ASSERT_EQ(e.failed.size(), hostile.size());
    EXPECT_EQ(e.failed[0], "..\\ESC1: cannot name a file, it holds \"\\\", which a file name cannot hold");
    std::vector<std::string> there;
    for (const auto& f : std::filesystem::recursive_directory_iterator(files.str()))
        there.push_back(std::filesystem::relative(f.path(), files.str()).string());
    // A directory walk has no fixed order, so the names are sorted before comparing.
    std::sort(there.begin(), there.end());
    EXPECT_EQ(there, (std::vector<std::string>{"A", "A/B"}));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(files.str()).parent_path() / "ESC2.CSV"));
    EXPECT_FALSE(std::filesystem::exists(os::resolve("C:\\PWN.CSV")));

    // A file of the name there already: kept unless the clerk says so.
    const std::string path = folder + "MRWL FORMAT.CSV";
    std::ofstream(files.file("A/B/MRWL FORMAT.CSV"), std::ios::binary) << "the clerk's own";
    auto slurp = [&] {
        std::ifstream in(files.file("A/B/MRWL FORMAT.CSV"), std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    // Without a callback the existing file is kept, and its path is reported under `kept`, not
    // `failed`.
    EXPECT_EQ(csvformats::export_definitions(folder, {"MRWL FORMAT"}).kept, std::vector<std::string>{path});
    std::vector<std::string> asked;
    auto answer = [&](bool yes) {
        // `yes` is copied because the returned function outlives the call to answer(); `asked` is
        // shared, so both exports add to one list.
        return [&asked, yes](const std::string& p) {
            asked.push_back(p);
            return yes;
        };
    };
    EXPECT_EQ(csvformats::export_definitions(folder, {"MRWL FORMAT"}, answer(false)).kept, std::vector<std::string>{path});
    EXPECT_EQ(slurp(), "the clerk's own");
    const auto replaced = csvformats::export_definitions(folder, {"MRWL FORMAT"}, answer(true));
    EXPECT_EQ(replaced.written, std::vector<std::string>{path});
    // One question for each of the two exports given a callback; a "no" isn't remembered for the
    // next export.
    EXPECT_EQ(asked, (std::vector<std::string>{path, path}));
    EXPECT_EQ(slurp().rfind("MRWL FORMAT", 0), 0u);
}

}  // namespace
