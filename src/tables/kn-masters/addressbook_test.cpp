// The address book's structure as its field definitions shape it, and the
// upgrade of an address book with rows to a changed structure, read back by
// dbfread before and after.
#include <gtest/gtest.h>

#include "core/testkit.h"
#include "tables/accountsfixture.h"
#include "tables/kn-masters/padbfserver.h"
#include "tables/testkit.h"

using namespace tablestest;

namespace {

// Each test writes definition rows to NAMEEXT through define and then opens NAME, whose structure
// is built from them. The two static readers open NAME afresh on each call, so they show the
// definitions stored so far.
class AddressBook : public AccountsFixture {
protected:
    // Adds a row on each call without looking for an earlier one of the same name, so a test can
    // store duplicates. NAMEEXT is closed again before NAME is next opened.
    void define(const char* name, const char* type, int width, int dec, const char* desc, bool index) {
        auto ext = open("NAMEEXT");
        add(*ext, {{"NENAME", Value(name)},
                   {"NETYPE", Value(type)},
                   {"NEWIDTH", Value(width)},
                   {"NEDECIMAL", Value(dec)},
                   {"NEDESC", Value(desc)},
                   {"NEINDEX", Value(index)}});
        ext->CLOSE();
    }
    // "NAME type width caption" of each field row of NAME:FIELDDESC after the declared ones.
    static std::vector<std::string> rows_after(size_t first) {
        auto s = open("NAME", Value(false));
        std::vector<std::string> out;
        rt::Array rows = access(*s, "FIELDDESC").array_value();
        // rt::Array counts from 1, and the row at first is itself included: rows_after(1) gives
        // every field, and rows_after(18) skips the 17 declared ones.
        for (size_t i = first; i <= rows.size(); ++i) {
            rt::Array r = rows.get(i).array_value();
            // In a FIELDDESC row, element 2 is the name, element 3 the object holding type and
            // length, and element 4 the caption.
            Value spec = r.get(3);
            out.push_back(rt::string_or_empty(r.get(2)) + " " + rt::string_or_empty(rt::access(spec, "VALTYPE"_sym)) +
                          " " + std::to_string(rt::access(spec, "LENGTH"_sym).as_int()) + " [" +
                          rt::string_or_empty(r.get(4)) + "]");
        }
        return out;
    }
    static std::vector<std::string> tag_names() {
        auto s = open("NAME", Value(false));
        std::vector<std::string> out;
        rt::Array files = access(*s, "INDEXLIST").array_value();
        // Takes the first index file of INDEXLIST; its third element is the list of tags, and each
        // tag's first element is its name.
        for (const Value& t : files.get(1).array_value().get(3).array_value())
            out.push_back(rt::alltrim(rt::string_or_empty(t.array_value().get(1))));
        return out;
    }
};

}  // namespace

TEST_F(AddressBook, DefinitionsChangeDeclaredFieldsAndAddTheUsersOwn) {
    // The baseline before any definition. The later checks rest on it: with 17 declared fields,
    // the user's own start at rows[17].
    EXPECT_EQ(rows_after(1).size(), 17u);
    EXPECT_EQ(tag_names(), (std::vector<std::string>{"NM_CD", "NM_NM", "NM_PF"}));

    define("EXTRA001", "C", 25, 0, "Spouse", true);
    // The leading blank and the lower case are deliberate, as the row must still reach the
    // declared CSNAME.
    define(" csname", "C", 50, 0, "Firm", false);
    define("CSPNAME", "N", 10, 0, "Printed As", false);
    define("EXTRA002", "N", 8, 2, "Limit", false);
    // Both type and width differ from the first EXTRA002 row, so the check on rows[18] can tell
    // which of the two rows each part came from.
    define("EXTRA002", "C", 30, 0, "Credit Limit", false);
    // CSPIN is a declared field without a tag of its own, so its index flag must add one after the
    // declared tags.
    define("CSPIN", "C", 7, 0, "PIN", true);
    std::vector<std::string> rows = rows_after(1);
    ASSERT_EQ(rows.size(), 19u);
    // A stored caption comes back padded to 20 characters, while the caption of a new field, as in
    // rows[17], comes back trimmed.
    EXPECT_EQ(rows[2], "CSNAME C 50 [Firm                ]") << "width and caption as stored, blanks and all";
    EXPECT_EQ(rows[3], "CSPNAME C 40 [Printed As          ]") << "another type: only the caption";
    EXPECT_EQ(rows[9], "CSPIN C 7 [PIN                 ]");
    EXPECT_EQ(rows[17], "EXTRA001 C 25 [Spouse]");
    EXPECT_EQ(rows[18], "EXTRA002 F 8 [Credit Limit        ]") << "the second row of a name only recaptions it";
    EXPECT_EQ(tag_names(), (std::vector<std::string>{"NM_CD", "NM_NM", "NM_PF", "EXTRA001", "CSPIN"}));
}

// The refused rows all ask for an index, so an accepted one would show up both among the fields
// and among the tags.
TEST_F(AddressBook, ADefinitionThatIsNoPlainFieldNameIsRefused) {
    // Each of these, compiled as a key, would run code of its writer's choosing.
    for (const char* hostile : {"FERASE(", "A+B", "A;B", "X->Y", "1ABC", "A B", "{||1}", "&M"})
        define(hostile, "C", 10, 0, "Evil", true);
    define("EXTRA003", "C", 10, 0, "Ok", true);
    // Here the name is plain and the type is not a known one, which must be enough to refuse the
    // row.
    define("EXTRA004", "X", 10, 0, "Bad type", false);
    std::vector<std::string> rows = rows_after(18);
    EXPECT_EQ(rows, (std::vector<std::string>{"EXTRA003 C 10 [Ok]"}));
    EXPECT_EQ(tag_names(), (std::vector<std::string>{"NM_CD", "NM_NM", "NM_PF", "EXTRA003"}));
    // Surrounding blanks and lower case aside, the length is the edge tested: Z123456789 has ten
    // characters and passes, ABCDEFGHIJK has eleven and fails. Ten is the longest field name a DBF
    // header holds.
    for (const char* ok : {"EXTRA001", " CSNAME  ", "A_1", "Z123456789"}) EXPECT_TRUE(tables::plain_field_name(ok)) << ok;
    for (const char* bad : {"", "   ", "_A", "A.B", "ABCDEFGHIJK", "A'B"})
        EXPECT_FALSE(tables::plain_field_name(bad)) << bad;
}

TEST_F(AddressBook, TheUpgradeToANewStructureKeepsEveryRow) {
    auto book = open("NAME");
    // The rows cover a blank inside a code, an empty station, an empty code and a long unbroken
    // name, the values a copy between structures could lose or shift.
    struct P {
        const char* code;
        const char* name;
        const char* station;
    } parties[] = {{"A1", "Mehta Medical Stores", "Pune"}, {"B 2", "Shah & Sons", ""}, {"", "No Alias Chemists", "Nasik"},
                   {"C3", "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX", "Thane"}};
    for (const P& p : parties)
        add(*book, {{"CSCD", Value(p.code)}, {"CSNAME", Value(p.name)}, {"CSPLNAME", Value(p.station)}});
    // Closed first, so that dbfread reads a file no work area still holds open.
    book->CLOSE();
    const std::string file = dir.file("NAME.DBF");
    // The result may be empty, in which case the dbfread comparisons further down are skipped and
    // the checks through the table itself still run.
    auto before = testkit::rows_by_dbfread(file, "CSCD,CSNAME,CSPLNAME");

    define("EXTRA001", "C", 25, 0, "Spouse", true);
    define("CSNAME", "C", 50, 0, "Name", false);
    define("EXTRA002", "D", 8, 0, "Birthday", false);
    book = open("NAME");  // the structure check rebuilds the file
    ASSERT_TRUE(book->used());
    // A field added by the upgrade must be blank in a row that existed before it.
    EXPECT_EQ(rt::alltrim(text(*book, "EXTRA001")), "");
    // The record is locked before put and released by COMMITANDUNLOCK. The seek that follows then
    // shows that the new tag exists and follows a changed value.
    ASSERT_TRUE(book->RECLOCK(Value()));
    book->put("EXTRA001"_sym, Value("Asha"));
    book->COMMITANDUNLOCK();
    ASSERT_TRUE(book->lib_setorder(Value("EXTRA001")));
    EXPECT_TRUE(book->seek(Value("Asha"), false));
    book->CLOSE();

    if (before) {
        auto after = testkit::rows_by_dbfread(file, "CSCD,CSNAME,CSPLNAME");
        ASSERT_TRUE(after);
        EXPECT_EQ(*after, *before);
        EXPECT_EQ(before->size(), 4u);
        auto cols = testkit::columns_by_dbfread(file);
        ASSERT_TRUE(cols);
        // These positions count from 0, so 17 and 18 are the two columns after the 17 declared
        // ones.
        EXPECT_EQ((*cols)[2], "CSNAME C 50 0");
        EXPECT_EQ(cols->at(17), "EXTRA001 C 25 0");
        EXPECT_EQ(cols->at(18), "EXTRA002 D 8 0");
    }
    EXPECT_TRUE(dir.exists("NAME.IMP")) << "the old file is kept";
}

TEST_F(AddressBook, TheClosingCarriesTheTablesAndEachLetterTypesFiles) {
    // Reduces each row of five elements to its first, the file name, and its fifth, a number; the
    // three between are not compared.
    auto shown = [](const rt::Array& list) {
        std::vector<std::string> out;
        for (const Value& r : list) {
            rt::Array row = r.array_value();
            EXPECT_EQ(row.size(), 5u);
            out.push_back(rt::string_or_empty(row.get(1)) + " " + std::to_string(row.get(5).as_int()));
        }
        return out;
    };
    const std::vector<std::string> tables{"NAMEEXT 1", "NAME 1", "PLACE 1", "PROF 1", "LETMAST 2", "LETHDR 1", "LETDTL 1"};
    EXPECT_EQ(shown(tables::address_book_closing_list()), tables) << "no letter types yet";

    auto types = open("LETHDR");
    // Three of the five codes hold a backslash, a colon or a slash. Only LT01 and LT02 may lead to
    // file names, three for each.
    for (const char* code : {"LT01", "..\\PROG", "LT02", "C:X", "A/B"}) add(*types, {{"LHCODE", Value(code)}});
    types->CLOSE();
    std::vector<std::string> expected = tables;
    for (const char* f : {"LT01.DBT 3", "LT01.TXT 3", "LT01.DBF 3", "LT02.DBT 3", "LT02.TXT 3", "LT02.DBF 3"})
        expected.push_back(f);
    EXPECT_EQ(shown(tables::address_book_closing_list()), expected)
        << "a code that reaches outside the folder lends no file names";
}

TEST_F(AddressBook, EachLetterTypesDataTableIsIndexedOnItsLetterNumber) {
    auto types = open("LETHDR");
    // Stored in reverse, so that the progress texts, LT01 before LT02, show that the types are
    // taken in order of code.
    for (const char* code : {"LT02", "LT01"}) add(*types, {{"LHCODE", Value(code)}});
    types->CLOSE();
    dbf::Table::create(dir.file("LT01.DBF"), {{"FLMNO", 'N', 5, 0}, {"FAMT", 'N', 10, 2}});
    // The second run meets the index file left by the first and must give the same texts, the same
    // message and still one tag.
    for (int run = 0; run < 2; ++run) {
        ui.progress_texts.clear();
        EXPECT_TRUE(tables::index_letter_data_tables());
        EXPECT_EQ(ui.progress_caption, "Indexing (Data Files)");
        EXPECT_EQ(ui.progress_texts, (std::vector<std::string>{"Indexing Data File LT01", "Indexing Data File LT02"}));
        ASSERT_EQ(ui.shown.size(), 1u);
        EXPECT_EQ(ui.shown[0].text, "LT02Not Found");
        // Emptied here because the next run again expects exactly one message.
        ui.shown.clear();
    }
    EXPECT_EQ(testkit::tags_of(dir.file("LT01.DBF"), dir.file("LT01.CDX")), (std::vector<std::string>{"LT01 FLMNO"}))
        << "indexed twice, one tag";
}
