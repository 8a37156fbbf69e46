// The definition tables: note blocks stored in 255-character pieces and
// read back, moved with their row, rewritten shorter and longer; the
// computed accesses the grids and runners read.
#include "designer/report/tables.h"

#include <filesystem>

#include "designer/register.h"
#include "platform/runtime/convert.h"
#include "tables/testkit.h"

namespace reptables_test {

using rt::Value;
using tablestest::Row;

// Gives each test the five tables and one open REPNOTE, set to the order its seeks need. The
// helpers and the tests share that one table and its record pointer, so a helper may leave it on
// another record and each read has to seek anew.
class RepTablesTest : public tablestest::TablesFixture {
protected:
    // The order matters: the base fixture first, then the class registration, then the tables
    // opened by class name.
    void SetUp() override {
        TablesFixture::SetUp();
        designer::register_classes();
        for (const char* t : {"REPMAST", "REPDTL", "REPFILES", "REPPARAM", "REPNOTE"}) check(t);
        notes = rt::ref_cast<REPNOTE>(open("REPNOTE"));
        // A failure here ends SetUp and the test body is not run, but TearDown still is; hence its
        // null check on notes.
        ASSERT_TRUE(notes && notes->used());
        // The keys made by seek_key only fit this order.
        notes->lib_setorder(Value("Rep_No"));
    }
    void TearDown() override {
        if (notes) notes->CLOSE();
        // Run-time errors gathered during the test become failures here, so a test can fail
        // although its own expectations held. Closing notes first lets an error from the close be
        // reported too.
        for (const rt::Error& e : errors) ADD_FAILURE() << e.text();
        TablesFixture::TearDown();
    }
    // Records of one block, live ones only.
    int pieces(const char* block, int level) {
        int n = 0;
        notes->seek(Value(REPNOTE::seek_key("R1", "CL", block, level)), false);
        // Walks on from the seek until the block or level changes, so a block without records
        // counts 0. Report and client code are not compared, which suffices because the tests
        // store under R1 and CL alone.
        for (; !notes->eof() && rt::string_or_empty(notes->get("REPBLOCK"_sym)) == block &&
               notes->get("LEVEL"_sym).number_value() == level;
             notes->skip(1))
            ++n;
        return n;
    }
    std::string read(const char* block, int level) { return notes->note("R1", "CL", block, level); }
    rt::Ref<REPNOTE> notes;
};

// Checks the piece boundary from both sides: 255 characters fill one record with no empty second
// one, and 256 need two.
TEST_F(RepTablesTest, NotesArePiecesOf255) {
    std::string a(255, 'a');
    std::string b = std::string(255, 'b') + "c";
    notes->store("R1", "CL", "P", 0, a);
    notes->store("R1", "CL", "E", 0, b);
    EXPECT_EQ(pieces("P", 0), 1);
    EXPECT_EQ(pieces("E", 0), 2);
    EXPECT_EQ(read("P", 0), a);
    // Two pieces read back at full width: 256 characters of text and 254 blanks make 510.
    EXPECT_EQ(read("E", 0), b + std::string(254, ' '));
    // A missing block reads as 255 blanks; codes shorter than six find the same block.
    EXPECT_EQ(read("V", 0), std::string(255, ' '));
    EXPECT_EQ(rt::string_or_empty(notes->GETNOTE(Value("R1    "), Value("CL"), Value("P"), Value(0))), a);

    // Leading blanks and line ends survive, also across a piece boundary; trailing blanks go.
    std::string lines = "  nTot := 0" + std::string(242, ' ') + "\r\nnTot := 1   ";
    // The first statement with its indent is 11 characters; with 242 blanks and CR LF that makes
    // 255. The line end therefore closes the first piece and the second statement opens the next.
    notes->store("R1", "CL", "R", 1, lines);
    // Both sides are trimmed because the text read back is filled with blanks to whole pieces.
    EXPECT_EQ(rt::rtrim(read("R", 1)), rt::rtrim(lines));
    EXPECT_EQ(read("R", 1).substr(0, 2), "  ");
}

// Takes one block from three records to one, to four and to none, with a second block beside it
// that must stay untouched.
TEST_F(RepTablesTest, RewritingReusesDeletesAndAppends) {
    const std::string three = std::string(255, 'x') + std::string(255, 'y') + "z";
    notes->store("R1", "CL", "P", 0, three);
    notes->store("R1", "CL", "E", 0, "kept");
    ASSERT_EQ(pieces("P", 0), 3);
    notes->store("R1", "CL", "P", 0, "short");
    EXPECT_EQ(pieces("P", 0), 1);
    EXPECT_EQ(rt::rtrim(read("P", 0)), "short");
    notes->store("R1", "CL", "P", 0, three + std::string(300, 'w'));
    // 811 characters are three full pieces (765) and 46 more, so the single record left must be
    // joined by three others.
    EXPECT_EQ(pieces("P", 0), 4);  // 811 characters
    EXPECT_EQ(rt::rtrim(read("P", 0)), three + std::string(300, 'w'));
    // An empty text leaves no record at all. Reading alone could not show this, as a missing block
    // and a blank one both read as 255 blanks; the count of 0 does.
    notes->UPDATENOTE(rt::Args{Value("R1"), Value("CL"), Value("P"), Value(0), Value("")});
    EXPECT_EQ(pieces("P", 0), 0);
    EXPECT_EQ(read("P", 0), std::string(255, ' '));
    EXPECT_EQ(rt::rtrim(read("E", 0)), "kept");
}

// The text is 305 characters, two pieces, so the move from level 2 to 5 must take every record of
// the block. The note at level 3 lies between the two levels and must keep its text.
TEST_F(RepTablesTest, ANoteFollowsItsRowToANewLevel) {
    const std::string text = std::string(300, 'q') + "\r\nend";
    notes->store("R1", "CL", "C", 2, text);
    notes->store("R1", "CL", "C", 3, "other");
    notes->UPDATENOTE(rt::Args{Value("R1"), Value("CL"), Value("C"), Value(5), Value(text), Value(2)});
    EXPECT_EQ(pieces("C", 2), 0);
    EXPECT_EQ(pieces("C", 5), 2);
    EXPECT_EQ(rt::rtrim(read("C", 5)), text);
    EXPECT_EQ(rt::rtrim(read("C", 3)), "other");
}

// Covers the font symbols, then the columns' accesses, then the loop conditions. The notes at
// level 1 serve column number 1 and loop level 1.
TEST_F(RepTablesTest, ComputedAccesses) {
    for (auto [code, sym] : std::initializer_list<std::pair<const char*, const char*>>{{"", "FONTNORMAL"},
                                                                                       {"X", "FONTNORMAL"},
                                                                                       {"n", "FONTNORMAL"},
                                                                                       {"S", "FONTSMALL"},
                                                                                       {"SU", "FONTSMALLUL"},
                                                                                       {"A", "FONTVERYSMALL"},
                                                                                       {"VU", "FONTVERYLARGEUL"}})
        EXPECT_EQ(REPMAST::font_symbol(code).name(), sym) << code;

    notes->store("R1", "CL", "C", 1, "nA := 1\r\nnA + 1");
    notes->store("R1", "CL", "L", 1, "!oTBR:PRODUCT:Eof");
    auto dtl = rt::ref_cast<REPDTL>(open("REPDTL"));
    // Set before BLOCK is read, since the first column's code is in the notes; the table shares
    // the fixture's open REPNOTE.
    dtl->NOTETBL = Value(notes);
    struct Col {
        const char* type;
        const char* field;
        const char* ftype;
        const char* align;
        int width, decimals;
        const char* column;
        int dw;
        const char* spec;
    } cols[] = {
        {"C", "PRODUCT->PDNAME", "N", "R", 10, 2, "Code Block", 2, "F10.2"},
        {"F", "PRODUCT->PDNAME", "C", "L", 20, 0, "PRODUCT->PDNAME", 1, "C20.0"},
        {"F", "SALE->BILLDT", "D", " ", 8, 0, "SALE->BILLDT", 1, "D8.0"},
        {"F", "SALE->PAID", "L", "C", 1, 0, "SALE->PAID", 3, "L1.0"},
    };
    int n = 0;
    for (const Col& c : cols) {
        // The accesses below are read without moving, so they answer for the record just added.
        tablestest::add(*dtl, {{"REPCODE", Value("R1")},
                               {"REPCLCODE", Value("CL")},
                               {"COLUMNNO", Value(++n)},
                               {"TYPE", Value(c.type)},
                               {"FIELDNAME", Value(c.field)},
                               {"FIELDTYPE", Value(c.ftype)},
                               {"ALIGNMENT", Value(c.align)},
                               {"WIDTH", Value(c.width)},
                               {"DECIMALS", Value(c.decimals)},
                               {"CDBLOCK", Value(std::string("{||oTBR:X:Fieldget('") + c.field + "')}")}});
        EXPECT_EQ(rt::rtrim(dtl->COLUMN()), c.column);
        EXPECT_EQ(dtl->DWALIGNMENT(), c.dw);
        Value fs = dtl->DATAFS();
        std::string spec = rt::string_or_empty(rt::access(fs, "VALTYPE"_sym)) +
                           std::to_string(static_cast<int>(rt::access(fs, "LENGTH"_sym).number_value())) + "." +
                           std::to_string(static_cast<int>(rt::access(fs, "DECIMALS"_sym).number_value()));
        // Length and decimals are compared for character and numeric columns only; for the date
        // and logical ones just the type letter counts. A numeric 10.2 column is expected as
        // "F10.2", its letter changing from N to F.
        if (std::string(c.ftype) == "C" || std::string(c.ftype) == "N")
            EXPECT_EQ(spec, c.spec);
        else
            EXPECT_EQ(spec.substr(0, 1), std::string(c.spec).substr(0, 1));
    }
    // The first row is of type "C", so BLOCK gives the note with its CR LF turned into ";". The
    // second is of type "F" and gives its own CDBLOCK.
    dtl->go_top();
    EXPECT_EQ(rt::rtrim(dtl->BLOCK()), "nA := 1;nA + 1");
    dtl->skip(1);
    EXPECT_EQ(rt::rtrim(dtl->BLOCK()), "{||oTBR:X:Fieldget('PRODUCT->PDNAME')}");
    dtl->CLOSE();

    auto files = rt::ref_cast<REPFILES>(open("REPFILES"));
    files->NOTETBL = Value(notes);
    // Both rows have loop level 1, where an "L" note exists, so the empty answer for the second
    // can come only from ISLOOP.
    for (bool loop : {true, false}) {
        tablestest::add(*files, {{"REPCODE", Value("R1")},
                                 {"REPCLCODE", Value("CL")},
                                 {"FILENAME", Value("PRODUCT")},
                                 {"ISLOOP", Value(loop)},
                                 {"LOOPLEVEL", Value(1)}});
        EXPECT_EQ(rt::rtrim(files->LOOPCOND()), loop ? "!oTBR:PRODUCT:Eof" : "");
        // No such note was stored: a loop row then reads as 255 blanks, not as an empty string, so
        // a caller testing for "no condition" has to trim.
        EXPECT_EQ(files->PERRECCOND(), loop ? std::string(255, ' ') : "");
    }
    files->CLOSE();
    // Each table's index file carries the name the definition gives it.
    for (const char* f : {"RepMast.CDX", "RepDtl.CDX", "RepFileDtl.CDX", "RepParam.CDX", "RepNote.CDX"})
        EXPECT_TRUE(std::filesystem::exists(dir.file(f))) << f;
}

}  // namespace reptables_test
