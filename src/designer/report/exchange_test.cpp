// Definitions exported to a folder as five exchange tables and imported
// back: byte for byte, under a typed client code, with the question before
// an existing definition is overwritten.
#include "designer/report/exchange.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/order.h"
#include "designer/register.h"
#include "designer/report/tables.h"
#include "designer/report/tables.names.h"
#include "platform/dbf/table.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/strfuncs.h"
#include "tables/testkit.h"

using rt::Value;

namespace exchange_test {

using tablestest::Row;

// Seeds fresh definition tables for each test with two definitions under different client codes,
// KN/SALE1 with three columns and AB/STK1 with two. The helpers return plain strings, so an export
// or import can be checked by comparing whole files or whole lists of rows.
class Exchange : public tablestest::TablesFixture {
protected:
    // The base SetUp comes first because the tables are made and opened in the folder it prepares,
    // and the classes are registered before any table is opened by its class name.
    void SetUp() override {
        TablesFixture::SetUp();
        designer::register_classes();
        for (const char* t : {"REPMAST", "REPDTL", "REPFILES", "REPPARAM", "REPNOTE"}) check(t);
        // Two definitions of two clients, codes shorter than their fields.
        definition("KN", "SALE1", "Party Bills", 3);
        definition("AB", "STK1", "Stock  Statement", 2);
    }
    // Adds one head, the given number of columns, one file row, one parameter row and two notes,
    // all under the same client and report code. Each table is closed again before the next one is
    // opened, so the code under test finds none of them held by the fixture.
    void definition(const char* client, const char* rep, const char* name, int columns) {
        auto mast = open("REPMAST");
        tablestest::add(*mast, {{"REPCODE", Value(rep)}, {"REPCLCODE", Value(client)}, {"REPNAME", Value(name)}});
        mast->CLOSE();
        auto cols = open("REPDTL");
        // Column numbers go up in twos (2, 4, 6), which leaves odd numbers free for a test that
        // puts a row in between or after, and widths run 9, 10, 11.
        for (int i = 1; i <= columns; ++i)
            tablestest::add(*cols, {{"REPCODE", Value(rep)},
                                    {"REPCLCODE", Value(client)},
                                    {"COLUMNNO", Value(i * 2)},
                                    {"TYPE", Value("C")},
                                    {"CAPTION", Value("Col " + std::to_string(i))},
                                    {"WIDTH", Value(8 + i)},
                                    {"PRINT", Value("{||.t.}")}});
        cols->CLOSE();
        auto files = open("REPFILES");
        tablestest::add(*files, {{"REPCODE", Value(rep)},
                                 {"REPCLCODE", Value(client)},
                                 {"FILENAME", Value("PARTY")},
                                 {"ISLOOP", Value(true)},
                                 {"LOOPLEVEL", Value(1)}});
        files->CLOSE();
        auto params = open("REPPARAM");
        tablestest::add(*params, {{"REPCODE", Value(rep)},
                                  {"REPCLCODE", Value(client)},
                                  {"ROW", Value(1.5)},
                                  {"VARNAME", Value("nMin")},
                                  {"VARTYPE", Value("TBSingleLineEdit")}});
        params->CLOSE();
        auto n = rt::ref_cast<REPNOTE>(open("REPNOTE"));
        n->lib_setorder(Value("Rep_No"));
        // The note texts are 12 and 316 characters long; the second takes two rows, so each
        // definition ends up with three note rows.
        n->store(rep, client, "V", 0, "PARTY, nMin");
        // A note longer than one piece.
        n->store(rep, client, "P", 0, "oTBR:nMin := 0\r\n" + std::string(300, '*'));
        n->CLOSE();
    }
    // Creates the folder on disk and answers its path in the form the exchange functions take,
    // ending in a backslash. Calling it again for an existing folder does no harm.
    std::string folder(const char* name) {
        std::filesystem::create_directories(dir.file(name));
        return dir.win() + name + "\\";
    }
    // Reads in binary mode so that line ends and padding bytes are compared as they are. A file
    // that cannot be opened gives an empty string, which is why a comparison of two files also
    // needs a check that they are not empty.
    std::string bytes(const char* sub, const std::string& file) {
        std::ostringstream s;
        s << std::ifstream(dir.file(std::string(sub) + "/" + file), std::ios::binary).rdbuf();
        return s.str();
    }
    // Every row of a definition table, key and a few fields, in key order.
    std::vector<std::string> rows(const char* table, const core::Order& order, const char* field) {
        // The two key fields keep their padding and only the shown field is trimmed on the right,
        // so a row reads "KN    SALE1 |Col 1". Expected texts must carry those blanks.
        auto t = open(table);
        t->lib_setorder(order);
        std::vector<std::string> out;
        for (t->go_top(); !t->eof(); t->skip(1))
            out.push_back(rt::string_or_empty(t->get("REPCLCODE"_sym)) + rt::string_or_empty(t->get("REPCODE"_sym)) +
                          "|" + rt::rtrim(tablestest::shown(t->get(rt::Symbol(field)))));
        t->CLOSE();
        return out;
    }
    static std::vector<std::string> keys(const std::vector<designer::DefinitionEntry>& list) {
        std::vector<std::string> out;
        for (const auto& e : list) out.push_back(e.key);
        return out;
    }
};

// Exports, imports under a new client code and exports again; equal bytes in all five files show
// that nothing is lost or reordered on the way through the company's tables.
TEST_F(Exchange, ExportThenImportRoundTripsByteForByte) {
    const auto list = designer::definition_list();
    ASSERT_EQ(list.size(), 2u);
    // The list runs in key order, so AB comes before KN. The text is the six-place client code and
    // two blanks, the six-place report code and two blanks, then the name padded to 80.
    EXPECT_EQ(list[0].text, "AB      STK1    " + rt::padr("Stock  Statement", 80));
    const std::string a = folder("EXPA");
    // Both definitions can share the code XY because their report codes differ; the two typed
    // characters must be stored padded to six.
    ASSERT_TRUE(designer::export_definitions(a, keys(list), "XY"));
    // Every exchange row carries the typed client code; the files are read
    // back by the table engine as plain DBF tables.
    const std::pair<const char*, size_t> counts[] = {
        {"EXRepMst.Dbf", 2}, {"EXRepDtl.Dbf", 5}, {"EXRepFle.Dbf", 2}, {"EXRepNte.Dbf", 6}, {"EXRepPar.Dbf", 2}};
    // The totals cover both definitions: 3 + 2 columns, one file row and one parameter row each,
    // and three note rows each, which makes six.
    for (const auto& [file, n] : counts) {
        auto t = dbf::Table::open(dir.file(std::string("EXPA/") + file), true, true);
        EXPECT_EQ(t->count(), n) << file;
        std::vector<char> rec(t->record_length());
        for (uint32_t i = 1; i <= t->count(); ++i) {
            t->read_record(i, rec.data());
            // The position from field_pos is reduced by one here because the record's fields are
            // read by an index counted from zero.
            EXPECT_EQ(rt::string_or_empty(t->get(rec.data(), t->field_pos("REPCLCODE") - 1)), "XY    ") << file;
        }
    }
    std::string client;
    ASSERT_TRUE(designer::exchange_client_code(a, &client));
    EXPECT_EQ(client, "XY    ");

    // Imported under XY (nothing there yet: no question), exported again: the same bytes.
    const auto r = designer::import_definitions(a, "XY", [](const std::string&, const std::string&) {
        ADD_FAILURE() << "asked";
        return true;
    });
    EXPECT_EQ(r.imported, 2);
    const std::string b = folder("EXPB");
    // The keys stand in the order of the first export, STK1 before SALE1, because rows are written
    // in the order of the keys; the other order would give different bytes with the same content.
    ASSERT_TRUE(designer::export_definitions(b, {"XY    STK1  ", "XY    SALE1 "}, "XY"));
    for (const std::string& f : designer::exchange_files()) {
        EXPECT_FALSE(bytes("EXPA", f).empty()) << f;
        EXPECT_EQ(bytes("EXPA", f), bytes("EXPB", f)) << f;
    }
    // The notes read back whole under the new client code.
    auto n = rt::ref_cast<REPNOTE>(open("REPNOTE"));
    n->lib_setorder(Value("Rep_No"));
    // Checks that a note stored in several pieces is joined again without a gap or a lost line end
    // at the seam.
    EXPECT_EQ(rt::rtrim(n->note("SALE1", "XY", "P", 0)), "oTBR:nMin := 0\r\n" + std::string(300, '*'));
    n->CLOSE();
    // The definitions under their own client codes are untouched.
    EXPECT_EQ(rows("REPMAST", names::REPMAST::Tag::REP_CD(), "REPNAME"),
              (std::vector<std::string>{"AB    STK1  |Stock  Statement", "KN    SALE1 |Party Bills",
                                        "XY    SALE1 |Party Bills", "XY    STK1  |Stock  Statement"}));
}

// Runs the same import twice, first answering No and then Yes, to show that a kept definition
// stays whole and an overwritten one leaves no old rows behind.
TEST_F(Exchange, AnImportOfAnExistingDefinitionAsksBeforeItOverwrites) {
    const std::string a = folder("EXPA");
    ASSERT_TRUE(designer::export_definitions(a, {"AB    STK1  ", "KN    SALE1 "}, "KN"));
    // The company's KN/SALE1 changed since: a new name and five columns;
    // STK1 is not under KN yet.
    {
        // The change follows the table's own sequence: find the row, lock it, write the field,
        // then commit and unlock.
        auto mast = open("REPMAST");
        mast->lib_setorder(Value("Rep_CD"));
        ASSERT_TRUE(mast->seek(Value("KN    SALE1 "), false));
        mast->RECLOCK(Value());
        mast->put("REPNAME"_sym, Value("Party Bills New"));
        mast->COMMITANDUNLOCK();
        mast->CLOSE();
        auto cols = open("REPDTL");
        for (int i = 4; i <= 5; ++i)
            tablestest::add(*cols, {{"REPCODE", Value("SALE1")},
                                    {"REPCLCODE", Value("KN")},
                                    {"COLUMNNO", Value(i * 2)},
                                    {"CAPTION", Value("Col " + std::to_string(i))}});
        cols->CLOSE();
    }
    // Seven rows at this point: two for AB/STK1 and five for KN/SALE1.
    const auto before = rows("REPDTL", names::REPDTL::Tag::REP_CD(), "CAPTION");
    // No keeps the company's definition as it is; the new one comes in.
    ui.yes_no_answers = {false};
    auto r = designer::import_definitions(a, "KN", [&](const std::string& rep, const std::string& name) {
        return designer::ask_overwrite(Value(), rep, name);
    });
    EXPECT_EQ(r.imported, 1);
    EXPECT_EQ(r.kept, 1);
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].kind, "yesno");
    // The question names the report as the company has it now, "Party Bills New", and not by the
    // older name in the exchange files.
    EXPECT_EQ(ui.shown[0].text, "Report Code SALE1 (Party Bills New) already exists\r\nOverwrite it?");
    auto after = rows("REPDTL", names::REPDTL::Tag::REP_CD(), "CAPTION");
    std::vector<std::string> sale1;
    for (const auto& row : after)
        if (row.rfind("KN    SALE1 ", 0) == 0) sale1.push_back(row);
    EXPECT_EQ(sale1.size(), 5u);
    // Seven rows become nine: the five of the kept definition remain and two are added.
    EXPECT_EQ(after.size(), before.size() + 2);  // STK1's two columns under KN

    // Yes: the five columns become the three of the files, the name comes back.
    ui.shown.clear();
    // Two answers now, since the first import has put STK1 under KN as well and both definitions
    // already exist.
    ui.yes_no_answers = {true, true};
    r = designer::import_definitions(a, "KN", [&](const std::string& rep, const std::string& name) {
        return designer::ask_overwrite(Value(), rep, name);
    });
    EXPECT_EQ(r.imported, 2);
    EXPECT_EQ(ui.shown.size(), 2u);
    sale1.clear();
    for (const auto& row : rows("REPDTL", names::REPDTL::Tag::REP_CD(), "CAPTION"))
        if (row.rfind("KN    SALE1 ", 0) == 0) sale1.push_back(row);
    // Columns 8 and 10 are gone, so an import replaces the definition's rows and does not merge
    // the file's rows into them.
    EXPECT_EQ(sale1, (std::vector<std::string>{"KN    SALE1 |Col 1", "KN    SALE1 |Col 2", "KN    SALE1 |Col 3"}));
    const auto heads = rows("REPMAST", names::REPMAST::Tag::REP_CD(), "REPNAME");
    EXPECT_EQ(heads, (std::vector<std::string>{"AB    STK1  |Stock  Statement", "KN    SALE1 |Party Bills",
                                               "KN    STK1  |Stock  Statement"}));
}

// Covers input with nothing to read or nowhere to write: the calls answer false and leave their
// surroundings as they were.
TEST_F(Exchange, AFolderWithoutExchangeFilesIsRefused) {
    const std::string empty = folder("EMPTY");
    std::string client = "unchanged";
    EXPECT_FALSE(designer::exchange_client_code(empty, &client));
    // The output string is written only on success, so a caller's earlier value survives a false
    // answer.
    EXPECT_EQ(client, "unchanged");
    EXPECT_FALSE(designer::has_exchange_details(empty));
    EXPECT_EQ(designer::exchange_folder("  C:\\DATA "), "C:\\DATA\\");
    EXPECT_EQ(designer::exchange_folder(""), "\\");
    // A folder that is not there keeps nothing of the export.
    std::string why;
    // Export does not create a missing folder; it answers false, fills in the reason and leaves
    // the disk unchanged.
    EXPECT_FALSE(designer::export_definitions(dir.win() + "NOSUCH\\", {"KN    SALE1 "}, "KN", &why));
    EXPECT_FALSE(why.empty());
    EXPECT_FALSE(std::filesystem::exists(dir.file("NOSUCH")));
}

}  // namespace exchange_test

namespace exchange_test {

// With the head file removed, the definition is known only from its detail rows, and the company's
// own rows must still be protected by the question.
TEST_F(Exchange, RowsWithoutTheirHeadStillAskBeforeTheyOverwrite) {
    const std::string a = folder("EXPA");
    ASSERT_TRUE(designer::export_definitions(a, {"KN    SALE1 "}, "KN"));
    std::filesystem::remove(dir.file("EXPA/EXRepMst.Dbf"));
    auto cols = open("REPDTL");
    // Column 9 is not in the exported files, so it would vanish if the rows were replaced without
    // asking.
    tablestest::add(
        *cols,
        {{"REPCODE", Value("SALE1")}, {"REPCLCODE", Value("KN")}, {"COLUMNNO", Value(9)}, {"CAPTION", Value("Kept")}});
    cols->CLOSE();
    const auto before = rows("REPDTL", names::REPDTL::Tag::REP_CD(), "CAPTION");
    int asked = 0;
    const auto r = designer::import_definitions(a, "KN", [&](const std::string& rep, const std::string& name) {
        ++asked;
        EXPECT_EQ(rep, "SALE1");
        EXPECT_EQ(name, "Party Bills");
        return false;
    });
    // Several detail files carry the same key, yet the user is asked once for the definition; the
    // name in the question comes from the company's head row.
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(r.kept, 1);
    EXPECT_EQ(rows("REPDTL", names::REPDTL::Tag::REP_CD(), "CAPTION"), before);
}

}  // namespace exchange_test
