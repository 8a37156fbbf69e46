// The head office's files as someone hostile might send them: a field of a
// received file named by code. The import books nothing and says which file
// and which field it refused; the company's tables stay as they were and
// nothing of the name runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "exchange/purchimport/hoimport.h"
#include "exchange/purchimport/purchimport_testkit.h"
#include "exchange/register.h"
#include "tables/testkit.h"
#include "util/register.h"

namespace hoimport_received_test {

using namespace tablestest;
using purchimport_testkit::python_dbf;

class ReceivedHeadOfficeFiles : public TablesFixture {
protected:
    const char* edition() const override { return "QX"; }
    std::string ho;
    void SetUp() override {
        TablesFixture::SetUp();
        exchange_data::register_classes();
        util::register_functions();
        set_global("CURRENTDATE"_sym, date(2026, 12, 29));
        set_global("MACHINEID"_sym, Value("ST1"));
        set_global("PDCDWIDTH"_sym, Value(7));
        set_sys("PDCDGENBLK"_sym, Value(purchimport::kDefaultCodeRule));
        ho = dir.file("HO");
        std::filesystem::create_directories(ho);
        for (const char* c : {"C_PIHDR", "C_STOCK", "C_PDMST", "BATCH", "PRODUCT", "PRODREL"}) check(c);
    }
    // One invoice of one line; the field of the file named (its fields
    // otherwise those the import reads) is given the name as it stands.
    void files(const std::string& file, const std::string& field, const std::string& name, const std::string& a) {
        struct F {
            const char* file;
            std::vector<purchimport_testkit::Col> cols;
            std::vector<std::string> row;
        };
        std::vector<F> fs = {
            {"EXPIHDR.DBF",
             {{"PHSSR", 'C', 1, 0}, {"PHSEQNO", 'N', 6, 0}, {"BILLNO", 'C', 10, 0}, {"BILLDT", 'D', 8, 0}},
             {"A", "41", "HO/41", "20261227"}},
            {"EXSTOCK.DBF",
             {{"STSR", 'C', 1, 0},
              {"STSEQSR", 'C', 1, 0},
              {"STSEQNO", 'N', 6, 0},
              {"STISEQNO", 'C', 2, 0},
              {"PDCD", 'C', 12, 0},
              {"BHNO", 'C', 10, 0},
              {"TOTQTY1", 'N', 7, 0}},
             {"P", "A", "41", "01", "H1", "        B1", "10"}},
            {"EXPDMST.DBF", {{"PDCODE", 'C', 12, 0}, {"PDNAME", 'C', 40, 0}}, {"H1", "CROCIN 500"}},
            {"EXBATCH.DBF", {{"BHNO", 'C', 10, 0}, {"BHPDCODE", 'C', 12, 0}}, {"        B1", "H1"}},
        };
        for (F& f : fs) {
            if (file == f.file) {
                for (auto& c : f.cols)
                    if (c.name == field) c.name = name;
                // A field the code reads, holding what it would run.
                f.cols.push_back({"A", 'C', 60, 0});
                f.row.push_back(a);
            }
            python_dbf(ho + "/" + f.file, f.cols, {f.row});
        }
    }
    // Every file under the folder with its bytes.
    std::vector<std::string> contents(const std::string& folder) {
        std::vector<std::string> out;
        for (const auto& e : std::filesystem::recursive_directory_iterator(folder))
            out.push_back(e.path().string() + "\n" +
                          (e.is_regular_file() ? testkit::read_file(e.path().string()) : ""));
        std::sort(out.begin(), out.end());
        return out;
    }
};

TEST_F(ReceivedHeadOfficeFiles, AFieldNamedByCodeBooksNothingAndNamesTheFileAndTheField) {
    const std::string marker = dir.file("MARKER.TXT");
    const std::string a = "IIF(MEMOWRIT('" + marker + "','x'),0,0)+";
    struct Case {
        const char* file;
        const char* field;
        const char* name;
    };
    const Case cases[] = {
        {"EXSTOCK.DBF", "PDCD", "&(A+\"0\")"},
        {"EXPDMST.DBF", "PDNAME", "PDNAME)+A"},
        {"EXPIHDR.DBF", "BILLNO", "BILL NO"},
        {"EXBATCH.DBF", "BHPDCODE", "1BHPDCODE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.name);
        files(c.file, c.field, c.name, a);
        ASSERT_EQ(purchimport::copy_head_office_files(ho), "");
        const auto before = contents(dir.str());
        errors.clear();
        (void)purchimport::head_office_products_to_map();
        purchimport::HeadOfficeRequest r;
        r.date = date(2026, 12, 29);
        r.supplier = "HOSUP";
        r.series = "H";
        const purchimport::HeadOfficeOutcome o = purchimport::write_head_office_invoices(r, rt::Array());
        EXPECT_NE(o.refused, "");
        EXPECT_EQ(o.invoices, 0);
        std::string said;
        for (const rt::Error& e : errors) said += e.text() + "\n";
        EXPECT_NE(said.find(c.file), std::string::npos) << said;
        EXPECT_NE(said.find(std::string("is named \"") + c.name + "\""), std::string::npos) << said;
        // Nothing written: the company's tables and indexes, the work
        // folder's copies, no file more.
        EXPECT_EQ(contents(dir.str()), before);
        // And read by an xBase reader of its own, no row in them.
        for (const char* t : {"C_PIHDR.DBF", "C_STOCK.DBF", "PRODUCT.DBF", "BATCH.DBF", "PRODREL.DBF"}) {
            auto cols = testkit::columns_by_dbfread(dir.file(t));
            if (!cols || cols->empty()) continue;
            auto rows = testkit::rows_by_dbfread(dir.file(t), cols->front().substr(0, cols->front().find(' ')));
            EXPECT_TRUE(rows && rows->empty()) << t;
        }
        EXPECT_FALSE(std::filesystem::exists(marker));
    }
}

}  // namespace hoimport_received_test
