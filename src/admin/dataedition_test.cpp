// Which edition's data a company folder holds, as the company list asks
// before it opens a company: the documents tell first, then the editions
// whose versions opened the company (its version table), then the
// constants file, and a folder that holds neither or both tells nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "admin/company.h"
#include "platform/dbf/table.h"
#include "settings/verinfo_testkit.h"
#include "util/testkit.h"

namespace {

// A table file whose header gives `records` records; a negative number
// writes a file too short for a header.
void table_file(const std::string& path, int records) {
    std::ofstream out(path, std::ios::binary);
    if (records < 0) {
        out << "DB";
        return;
    }
    unsigned char head[32] = {0x03, 124, 12, 28};
    for (int i = 0; i < 4; ++i) head[4 + i] = static_cast<unsigned char>(static_cast<uint32_t>(records) >> (8 * i));
    out.write(reinterpret_cast<const char*>(head), sizeof head);
}

// The version table, one row for each package given ("KN", "QX"), as the
// company's open writes it.
void version_table(const std::string& path, const std::vector<const char*>& packages) {
    testkit::create_version_table(path);
    auto t = dbf::Table::open(path, false, false);
    for (const char* package : packages) {
        std::vector<char> rec(t->record_length());
        t->blank_record(rec.data());
        const dbf::Field& f = t->fields()[t->field_pos("VERPKFLAG") - 1];
        std::string(package).copy(rec.data() + f.offset, f.len);
        const dbf::Field& w = t->fields()[t->field_pos("VERFLAG") - 1];
        rec[w.offset] = 'W';
        t->append_record(rec.data());
    }
    t->close();
}

TEST(DataEdition, TheDocumentsTellFirstThenTheVersionsThenTheConstantsFile) {
    const struct {
        const char* what;
        std::vector<std::pair<const char*, int>> files;
        const char* edition;
        bool with_versions = false;  // a version table, with a row for each package of versions
        std::vector<const char*> versions = {};
    } cases[] = {
        {"a new folder", {}, ""},
        {"first edition's stock lines, the other's tables made empty",
         {{"STOCK.DBF", 3}, {"C_STOCK.DBF", 0}, {"C_INVHDR.DBF", 0}, {"WQXCONST.DBF", 1}},
         "KN"},
        {"first edition's purchases only", {{"PIHDR.DBF", 1}}, "KN"},
        {"second edition's invoices", {{"C_INVHDR.DBF", 2}, {"STOCK.DBF", 0}, {"WUCONST.DBF", 1}}, "QX"},
        {"documents of both", {{"CMHDR.DBF", 1}, {"C_PIHDR.DBF", 1}}, ""},
        {"no documents, the first edition's constants",
         {{"WUCONST.DBF", 1}, {"STOCK.DBF", 0}, {"C_STOCK.DBF", 0}},
         "KN"},
        {"no documents, the oldest constants file", {{"KNCONST.DBF", 1}}, "KN"},
        {"no documents, the second edition's constants", {{"WQXCONST.DBF", 1}}, "QX"},
        {"no documents, both constants files", {{"WUCONST.DBF", 1}, {"WQXCONST.DBF", 1}}, ""},
        {"a stock ledger too short for its header", {{"STOCK.DBF", -1}}, ""},
        // A company this program makes for the second edition keeps its
        // constants in the first edition's file: its versions tell.
        {"no documents, the first edition's constants, opened by the second edition",
         {{"WUCONST.DBF", 1}, {"STOCK.DBF", 0}, {"C_STOCK.DBF", 0}},
         "QX",
         true,
         {"QX"}},
        {"no documents, the second edition's constants, opened by the first edition",
         {{"WQXCONST.DBF", 1}},
         "KN",
         true,
         {"KN"}},
        {"no documents, opened by both editions", {{"WUCONST.DBF", 1}}, "KN", true, {"KN", "QX"}},
        {"no documents, a version table without rows", {{"WQXCONST.DBF", 1}}, "QX", true, {}},
        {"the documents before the versions", {{"STOCK.DBF", 2}, {"WUCONST.DBF", 1}}, "KN", true, {"QX"}},
    };
    for (const auto& c : cases) {
        testkit::TempDir dir;
        for (const auto& [name, records] : c.files) table_file(dir.file(name), records);
        if (c.with_versions) version_table(dir.file("VERINFO.DBF"), c.versions);
        EXPECT_EQ(admin::data_edition(dir.win()), c.edition) << c.what;
        EXPECT_EQ(admin::data_edition(dir.str()), c.edition) << c.what << " (Linux form)";
    }
    EXPECT_EQ(admin::data_edition(""), "");
    EXPECT_EQ(admin::edition_name("KN"), "KESTRUNE");
    EXPECT_EQ(admin::edition_name("QX"), "BRASK");
}

}  // namespace
