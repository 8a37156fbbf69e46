// The product opening-balance import run with the program's classes: after
// each principal's batches it sends the silent item balance validation, and
// that reaches the validation: the batches' and the products' balances are
// worked out again from the opening quantities just brought over and this
// year's stock lines. The tables are read back by dbfread.
#include <gtest/gtest.h>

#include <filesystem>

#include "admin/masters/windows/openingimport.h"
#include "app/mainwindow_testkit.h"
#include "core/appid.h"
#include "core/context.h"
#include "platform/os/paths.h"
#include "tables/testkit.h"

namespace opening_balance_test {

using rt::Value;
using tablestest::add;
using tablestest::date;
using tablestest::Row;

class OpeningBalanceImport : public appkit::MainWindowCompany {
protected:
    std::string last_year;

    void SetUp() override {
        appkit::MainWindowCompany::SetUp();
        rt::assign(GOGLOBALCONST, "SDATE"_sym, date(2026, 4, 1));
        rt::assign(GOGLOBALCONST, "STARTFY"_sym, date(2026, 4, 1));
        rt::assign(GOGLOBALCONST, "ENDFY"_sym, date(2027, 3, 31));
        rt::assign(GOGLOBALCONST, "CURRENTDATE"_sym, date(2026, 9, 15));
        // The first edition's books, as its company opening leaves them.
        rt::assign(GOGLOBALCONST, "ISKNRUNNING"_sym, Value(true));
        // Last year's company sits in the program's folder, as installed.
        const Value held = core::setting(GOGLOBALCONST, "APPID"_sym);
        auto* app = held.is_object() ? dynamic_cast<APPLICATIONID*>(held.object_value()) : nullptr;
        ASSERT_TRUE(app);
        app->SET_EXECUTABLEDIR(Value(company.win()));
        std::filesystem::create_directories(company.file("LY"));
        last_year = company.win() + "LY\\";
    }
    rt::Ref<DBFSERVER> table(const char* cls, const std::string& folder) {
        return rt::ref_cast<DBFSERVER>(rt::create(
            rt::Symbol(cls), {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(2), Value(folder)}));
    }
    void fill(const char* cls, const std::string& folder, std::initializer_list<Row> rows) {
        const rt::Ref<DBFSERVER> t = table(cls, folder);
        ASSERT_TRUE(t && t->used()) << cls;
        for (const Row& r : rows) add(*t, r);
        t->CLOSE();
    }
    std::vector<std::string> read(const char* file, const char* fields) {
        return testkit::rows_by_dbfread(os::find_case_insensitive(company.str(), file), fields)
            .value_or(std::vector<std::string>{"dbfread missing"});
    }
};

TEST_F(OpeningBalanceImport, TheSilentValidationItSendsWorksTheBalancesOutAgain) {
    const Row para{{"PDCODE", Value("AB 2")}, {"PDNAME", Value("PARACIP 500")}, {"PDPACKING", Value("10 TAB")}};
    const Row syrup{{"PDCODE", Value("C1")}, {"PDNAME", Value("COUGH SYR")}, {"PDPACKING", Value("100 ML")}};
    fill("PRODUCT", last_year, {para, syrup});
    fill("BATCH", last_year,
         {{{"BHPDCODE", Value("AB 2")}, {"BHNO", Value("B 1")}, {"BHCURQTY", Value(40)}},
          {{"BHPDCODE", Value("C1")}, {"BHNO", Value("K7")}, {"BHCURQTY", Value(12)}}});
    fill("PRODUCT", company.win(), {para, syrup});
    // This year's batches still carry the balances of before the import.
    fill("BATCH", company.win(),
         {{{"BHPDCODE", Value("AB 2")}, {"BHNO", Value("B 1")}, {"BHOPQTY", Value(0)}, {"BHCURQTY", Value(99)}},
          {{"BHPDCODE", Value("C1")}, {"BHNO", Value("K7")}, {"BHOPQTY", Value(0)}, {"BHCURQTY", Value(98)}}});
    // Sold this year: 5 of AB 2's B 1 and 2 of C1's K7.
    fill("STOCK", company.win(),
         {{{"STSR", Value("S")},
           {"STSERIES", Value("A")},
           {"STSEQNO", Value(1)},
           {"STDATE", date(2026, 5, 1)},
           {"STPDCODE", Value("AB 2")},
           {"STBHNO", Value("B 1")},
           {"STQTYIN", Value(5)}},
          {{"STSR", Value("S")},
           {"STSERIES", Value("A")},
           {"STSEQNO", Value(2)},
           {"STDATE", date(2026, 5, 2)},
           {"STPDCODE", Value("C1")},
           {"STBHNO", Value("K7")},
           {"STQTYIN", Value(2)}}});
    fill("EXBATCH", company.win(), {});

    auto import = rt::ref_cast<IMPPDBAL>(rt::create("IMPPDBAL"_sym));
    ASSERT_TRUE(import);
    import->MOLDDIR = "LY";
    EXPECT_TRUE(import->IMPPDBAL_());
    EXPECT_EQ(read("BATCH.DBF", "BHPDCODE,BHNO,BHOPQTY,BHCURQTY"),
              (std::vector<std::string>{"AB 2|B 1|40|35", "C1|K7|12|10"}));
    EXPECT_EQ(read("PRODUCT.DBF", "PDCODE,PDOPQTY,PDCURQTY"), (std::vector<std::string>{"AB 2|40|35", "C1|12|10"}));
    std::vector<std::string> boxes;
    for (const testkit::Shown& b : ui.shown) boxes.push_back(b.kind + ": " + b.text);
    EXPECT_EQ(boxes, (std::vector<std::string>{"info: Import Product Balances Completed...\r\n2 batches written (0 "
                                               "added from last year), 0 products left out."}));
}

}  // namespace opening_balance_test
