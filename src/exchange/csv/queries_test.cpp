// The query definitions' menu ids and exchange files: a query's texts come
// back in their order, line breaks kept; an import of a code the company
// has already is refused or replaces that query whole.
#include "exchange/csv/queries.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "exchange/register.h"
#include "tables/testkit.h"

namespace {

using namespace tablestest;

// Fixture with a folder for the exchange files, a helper that stores a query and one that lists
// what the tables hold, so that a test can compare the state before and after an import.
class QueryExchange : public TablesFixture {
protected:
    const char* edition() const override { return "QX"; }
    TempDir files;
    void SetUp() override {
        TablesFixture::SetUp();
        exchange_data::register_classes();
    }
    // Stores one header row and a row for each text, in the order given; an empty list gives a
    // query without texts. The display name is made from the name by adding " FMT".
    void query(long code, const char* type, const char* name, long menu, std::vector<std::pair<const char*, std::string>> texts) {
        auto h = open("QUERYHDR", Value(2));
        add(*h, {{"QRYCODE", Value(code)}, {"QRYTYPE", Value(type)}, {"QRYNAME", Value(name)},
                 {"QRYFORMAT", Value(std::string(name) + " FMT")}, {"QRYMENUID", Value(menu)}});
        h->CLOSE();
        auto d = open("QUERYDTL", Value(2));
        for (const auto& [sub, text] : texts) add(*d, {{"QRYCODE", Value(code)}, {"QRYSUB", Value(sub)}, {"QRY", Value(text)}});
        d->CLOSE();
    }
    // Lists the tables as text: "code|name|menu id" for each query, then "code:sub-report:text"
    // for each text. The text itself is not trimmed, so a lost line break or blank shows up. The
    // type and the display name are not part of the list.
    std::vector<std::string> stored() {
        std::vector<std::string> out;
        auto h = open("QUERYHDR", Value(true));
        for (h->go_top(); !h->eof(); h->skip(1))
            out.push_back(shown(h->get("QRYCODE"_sym)) + "|" + rt::rtrim(text(*h, "QRYNAME")) + "|" +
                          shown(h->get("QRYMENUID"_sym)));
        h->CLOSE();
        auto d = open("QUERYDTL", Value(true));
        for (d->go_top(); !d->eof(); d->skip(1))
            out.push_back(shown(d->get("QRYCODE"_sym)) + ":" + rt::rtrim(text(*d, "QRYSUB")) + ":" + text(*d, "QRY"));
        d->CLOSE();
        return out;
    }
};

TEST_F(QueryExchange, MenuIdsFollowTheQueryWithTheHighestCode) {
    EXPECT_EQ(csvformats::GENMENUID(), 8001);
    query(1, "R", "SALES", 8009, {});
    // Query 2 has the higher code but the lower menu id. The next id must follow it, 8006, and not
    // the highest id in use, which would give 8010.
    query(2, "R", "STOCK", 8005, {});
    EXPECT_EQ(csvformats::GENMENUID(), 8006);
    // The highest code now has menu id 0, so the numbering falls back to 8001 although other
    // queries have ids.
    query(3, "F", "BILL", 0, {});
    EXPECT_EQ(csvformats::GENMENUID(), 8001);
}

TEST_F(QueryExchange, ExportedQueriesComeBackWholeAndADuplicateCodeIsRefusedOrReplaced) {
    // The second text has a line break and an indented second line, the case where parse must join
    // two pieces into one text.
    query(7, "R", "SALES BY PARTY", 8003,
          {{"MAIN", "SELECT * FROM C_SIHDR WHERE SHDATE >= MFROMDATE"}, {"LINES", "SELECT PDCD,\r\n  TOTQTY1 FROM C_STOCK"}});
    // The blanks around this name must be gone from the file's name and, after the import, from
    // the stored name too.
    query(9, "V", " VAT 201 ", 8004, {{"", "SELECT 1"}});
    const auto e = csvformats::export_queries(files.win(), {{"SALES BY PARTY", 7}, {" VAT 201 ", 9}});
    EXPECT_EQ(e.written, (std::vector<std::string>{files.win() + "SALES BY PARTY.CSV", files.win() + "VAT 201.CSV"}));
    // Opened as binary so that CR LF is seen as it was written.
    std::ifstream in(files.file("SALES BY PARTY.CSV"), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    EXPECT_NE(text.find("\x1a" "SALES BY PARTY"), std::string::npos);
    const auto before = stored();

    EXPECT_EQ(csvformats::queries_present(files.win(), {"SALES BY PARTY.CSV", "VAT 201.CSV"}),
              (std::vector<std::string>{"7 SALES BY PARTY", "9 VAT 201"}));
    auto refused = csvformats::import_queries(files.win(), {"SALES BY PARTY.CSV"}, csvformats::Duplicate::Refuse);
    EXPECT_EQ(refused.refused, (std::vector<std::string>{"7 SALES BY PARTY"}));
    EXPECT_EQ(stored(), before);

    // NONE.CSV does not exist. It must count as the one unreadable file without keeping the other
    // two from being replaced.
    auto replaced = csvformats::import_queries(files.win(), {"SALES BY PARTY.CSV", "VAT 201.CSV", "NONE.CSV"},
                                               csvformats::Duplicate::Replace);
    EXPECT_EQ(replaced.replaced, (std::vector<std::string>{"7 SALES BY PARTY", "9 VAT 201"}));
    EXPECT_EQ(replaced.unreadable.size(), 1u);
    auto after = stored();
    // Replaced rows are removed and appended again, so their order may differ; both lists are
    // sorted before they are compared.
    std::sort(after.begin(), after.end());
    auto expected = before;
    for (std::string& r : expected)
        if (r == "9| VAT 201|8004") r = "9|VAT 201|8004";  // readers trim the fields
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(after, expected);  // one header per code, the texts as they were, line breaks kept
}

// A query's name becomes its file's name: one that would leave the folder
// is refused, and a file there is replaced only on the clerk's word.
TEST_F(QueryExchange, ExportWritesOnlyInsideTheFolderAndAsksBeforeReplacing) {
    query(3, "R", "..\\..\\QPWN", 8003, {{"MAIN", "SELECT 1"}});
    query(4, "R", "SALES", 8004, {{"MAIN", "SELECT 2"}});
    // The export folder lies two levels down because the query's name climbs two levels: a file
    // written by that name would land in the top folder, where the test looks for QPWN.CSV.
    std::filesystem::create_directories(files.file("A/B"));
    const std::string folder = files.win() + "A\\B\\";
    std::ofstream(files.file("A/B/SALES.CSV"), std::ios::binary) << "kept";
    int asked = 0;
    // The callback may be asked only about SALES.CSV, the file that exists; it counts the call and
    // answers no. The name that climbs out must fail without a question.
    const auto e = csvformats::export_queries(folder, {{"..\\..\\QPWN", 3}, {"SALES", 4}}, [&](const std::string& p) {
        EXPECT_EQ(p, folder + "SALES.CSV");
        return ++asked, false;
    });
    EXPECT_TRUE(e.written.empty());
    ASSERT_EQ(e.failed.size(), 1u);
    // rfind from position 0 gives 0 only when the message begins with this text, so the wording
    // after it is left open.
    EXPECT_EQ(e.failed[0].rfind("..\\..\\QPWN: cannot name a file", 0), 0u) << e.failed[0];
    EXPECT_EQ(e.kept, std::vector<std::string>{folder + "SALES.CSV"});
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(std::filesystem::exists(files.file("QPWN.CSV")));
    std::ifstream in(files.file("A/B/SALES.CSV"), std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), "kept");
    // The same export with the answer yes must replace the file's contents.
    EXPECT_TRUE(csvformats::export_queries(folder, {{"SALES", 4}}, [](const std::string&) { return true; })
                    .failed.empty());
    std::ifstream again(files.file("A/B/SALES.CSV"), std::ios::binary);
    EXPECT_NE(std::string((std::istreambuf_iterator<char>(again)), std::istreambuf_iterator<char>()), "kept");
}

}  // namespace
