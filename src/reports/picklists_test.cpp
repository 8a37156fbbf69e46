// The second edition's company picker of the report windows: every company
// by name, or the companies of one supplier through its rows of the
// supplier-discount table (each company once, the blank group and a group
// missing from the company table left out), and the answer when the
// supplier has none. The dialog is not shown here.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/dbf/messages.h"
#include "platform/runtime/strfuncs.h"
#include "reports/register.h"
#include "reports/tbwinreportqx.h"
#include "tables/testkit.h"

using rt::Value;

namespace picklists_test {

using Texts = std::vector<std::string>;
using tablestest::add;

// Element e of every row, trailing blanks dropped.
Texts col(const rt::Array& rows, int e) {
    Texts out;
    for (const Value& r : rows) {
        const Value v = r.as_array().get(e);
        out.push_back(v.is_logical() ? (v.logical_value() ? "T" : "F") : rt::rtrim(rt::string_or_empty(v)));
    }
    return out;
}

class CompanyPicker : public tablestest::TablesFixture {
protected:
    const char* edition() const override { return "QX"; }
    rt::Ref<DBFSERVER> groups;

    void SetUp() override {
        TablesFixture::SetUp();
        reports::register_classes();
        groups = open("GROUP", Value(2));
        add(*groups, {{"GPCODE", Value("G1")}, {"GPNAME", Value("ALKEM LABS")}});
        add(*groups, {{"GPCODE", Value("G2")}, {"GPNAME", Value("cipla  ltd")}});
        add(*groups, {{"GPCODE", Value("G3")}, {"GPNAME", Value("Bharat Serums")}});
        auto discounts = open("C_DISMST", Value(2));
        const std::pair<const char*, const char*> rows[] = {{"S1", "G3"}, {"S1", "G3"},  {"S1", ""},  {"S1", "G9"},
                                                            {"S1", "G1"}, {"S10", "G2"}, {"S2", "G2"}};
        for (const auto& [supplier, group] : rows)
            add(*discounts, {{"SUPCD", Value(supplier)}, {"GPCD", Value(group)}, {"TXPCD", Value("V5")}});
        discounts->CLOSE();
    }
    void TearDown() override {
        if (groups) groups->CLOSE();
        TablesFixture::TearDown();
    }
    static reports::PickList quiet() {
        reports::PickList p;
        p.show = false;
        p.reduce = false;
        return p;
    }
};

TEST_F(CompanyPicker, EveryCompanyByNameOrTheSuppliersOwnEachOnce) {
    rt::Array display, selection;
    ASSERT_TRUE(reports::GETGPARR(Value(groups), display, selection, std::string(7, ' '), quiet()));
    EXPECT_EQ(col(display, 1), (Texts{"ALKEM LABS", "Bharat Serums", "cipla  ltd"}));
    EXPECT_EQ(col(selection, 1), (Texts{"G1", "G3", "G2"}));

    // The supplier code as the supplier master holds it, padded to its field.
    display = rt::Array();
    selection = rt::Array();
    ASSERT_TRUE(reports::GETGPARR(Value(groups), display, selection, rt::padr("S1", 7), quiet()));
    EXPECT_EQ(col(display, 1), (Texts{"ALKEM LABS", "Bharat Serums"}));
    EXPECT_EQ(col(selection, 1), (Texts{"G1", "G3"}));
    EXPECT_EQ(col(selection, 2), (Texts{"F", "F"}));
}

TEST_F(CompanyPicker, ASupplierWithoutCompaniesIsAnswered) {
    rt::Array display, selection;
    EXPECT_FALSE(reports::GETGPARR(Value(groups), display, selection, rt::padr("S7", 7), quiet()));
    EXPECT_TRUE(display.empty());
    EXPECT_TRUE(selection.empty());
}

}  // namespace picklists_test
