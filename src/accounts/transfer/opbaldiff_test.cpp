// The opening-balance check against last year's company: which accounts
// are listed and what the update copies.
#include "accounts/transfer/opbaldiff.h"

#include <filesystem>

#include "accounts/testkit.h"
#include "admin/register.h"

using namespace accountstest;

namespace opbaldiff_test {

using accounts::transfer::OpeningDifference;

class OpeningCheck : public PostingFixture {
protected:
    std::string last;  // last year's folder

    void SetUp() override {
        PostingFixture::SetUp();
        admin::register_classes();
        last = dir.file("LY2011");
        std::filesystem::create_directories(last);
        // Company folders are named under the program folder.
        set_program_folder(std::filesystem::path(last).parent_path().string());
        company("00007", "LY2011");
        // Last year: groups 1 (balance sheet) and 2 (profit and loss).
        auto g = in_last("SCHEDULE");
        add(*g, {{"SCISNO", Value(1)}, {"SCNAME", Value("SUNDRY DEBTORS")}, {"SCCODE", Value("B")}});
        add(*g, {{"SCISNO", Value(2)}, {"SCNAME", Value("SALES")}, {"SCCODE", Value("P")}});
        g->CLOSE();
        auto a = in_last("ACCOUNT");
        // Read in this order: natural order, not by code.
        for (auto [code, name, group, closing] :
             {std::tuple{"RAM K", "RAM KUMAR", 1, -1000.01}, std::tuple{"AB", "AB STORES", 1, -1000.00},
              std::tuple{"SALE", "SALES A/C", 2, 5000.0}, std::tuple{"GONE", "CLOSED PARTY", 1, 300.0},
              std::tuple{"SHAH", "SHAH MEDICALS", 1, 250.0}}) {
            add(*a, {{"ACISNO", Value(code)},
                     {"ACNAME", Value(name)},
                     {"ACSCISNO", Value(group)},
                     {"ACCURBAL", Value(closing)}});
        }
        a->CLOSE();
        // This year.
        account("AB", -1000.00);
        account("RAM K", -1000.00);
        account("SALE", 0);
        account("SHAH", 0);
    }
    void company(const char* code, const char* folder) {
        auto c = rt::ref_cast<DBFSERVER>(
            rt::create("COMPANY"_sym, {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(2)}));
        add(*c, {{"COISNO", Value(code)}, {"CONAME", Value("LAST YEAR")}, {"CODIR", Value(folder)}});
        c->CLOSE();
    }
    rt::Ref<DBFSERVER> in_last(const char* cls) {
        return rt::ref_cast<DBFSERVER>(rt::create(
            rt::Symbol(cls), {Value(), Value(), Value(), Value(), Value(), Value(), Value(), Value(2), Value(last)}));
    }
    static std::string listed(const std::vector<OpeningDifference>& rows) {
        std::string out;
        for (const OpeningDifference& r : rows) {
            char buf[160];
            std::snprintf(buf, sizeof buf, "%d|%s|%s|%.2f|%.2f|%s\n", r.selected, r.old_code.c_str(),
                          rt::rtrim(r.old_name).c_str(), r.closing, r.opening, r.new_code.c_str());
            out += buf;
        }
        return out;
    }
};

}  // namespace opbaldiff_test

using namespace opbaldiff_test;

TEST_F(OpeningCheck, BalanceSheetAccountsThatDifferAreListedAndCopied) {
    EXPECT_EQ(accounts::transfer::company_folder(""), "");
    EXPECT_EQ(accounts::transfer::company_folder("00009"), "");
    const std::string folder = accounts::transfer::company_folder("00007");
    ASSERT_FALSE(folder.empty());
    auto rows = accounts::transfer::opening_differences(folder);
    // 1000.01 against 1000.00 differs; AB's equal balances, the sales
    // account of a profit-and-loss group and the code missing this year are
    // left out.
    EXPECT_EQ(listed(rows),
              "1|RAM K  |RAM KUMAR|-1000.01|-1000.00|RAM K  \n"
              "1|SHAH   |SHAH MEDICALS|250.00|0.00|SHAH   \n");
    // Only the marked row is copied; current balances stay.
    rows[1].selected = false;
    EXPECT_EQ(accounts::transfer::copy_closing_balances(rows), 1);
    auto a = open("ACCOUNT");
    a->lib_setorder(Value("AC_SR"));
    ASSERT_TRUE(a->seek(Value("RAM K  "), false));
    EXPECT_DOUBLE_EQ(number(*a, "ACOPBAL"), -1000.01);
    EXPECT_DOUBLE_EQ(number(*a, "ACCURBAL"), -1000.00);
    ASSERT_TRUE(a->seek(Value("SHAH   "), false));
    EXPECT_DOUBLE_EQ(number(*a, "ACOPBAL"), 0);
    a->CLOSE();
    // Nothing differs any more for the copied account.
    EXPECT_EQ(listed(accounts::transfer::opening_differences(folder)), "1|SHAH   |SHAH MEDICALS|250.00|0.00|SHAH   \n");
    // No row marked: nothing counts as updated.
    for (auto& r : rows) r.selected = false;
    EXPECT_EQ(accounts::transfer::copy_closing_balances(rows), 0);
}
