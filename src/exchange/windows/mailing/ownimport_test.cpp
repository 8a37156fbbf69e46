// The import of the open company's own masters from its window: nothing
// ticked copies nothing and says so; the ticked customers are copied and
// the user is told what was added.
#include "exchange/windows/mailing/ownimport.h"

#include <gtest/gtest.h>

#include "exchange/windows/register.h"
#include "platform/runtime/strfuncs.h"
#include "tables/testkit.h"

using namespace tablestest;
using rt::Value;

namespace {

// The fixture holds one customer and no supplier row, so the counts and codes expected below
// follow from that single row.
class OwnMastersImport : public TablesFixture {
protected:
    void SetUp() override {
        TablesFixture::SetUp();
        exchange_windows::register_classes();
        for (const char* t : {"PROF", "PLACE", "NAME", "CUSTOMER", "SUPPLIER"}) check(t);
        auto c = open("CUSTOMER");
        add(*c, {{"CUCODE", Value("C01")}, {"CUNAME", Value("SHREE MEDICALS")}, {"CUSTATION", Value("PUNE")}});
        c->CLOSE();
    }
    void TearDown() override {
        // Runtime errors gathered during the test fail it here, so one that was caught and only
        // recorded cannot pass unnoticed.
        for (const rt::Error& e : errors) ADD_FAILURE() << e.text();
        TablesFixture::TearDown();
    }
};

}  // namespace

TEST_F(OwnMastersImport, TheTickedTablesAreCopiedAndTheUserIsToldWhat) {
    auto p = rt::ref_cast<PAIMPORTDATA>(rt::create("PAIMPORTDATA"_sym));
    // Each entry is {caption, table class}. The ticks live apart in DBRNGARRAY, still unset here,
    // which is why this first run must import nothing.
    p->DBARRAY = rt::Array{Value(rt::Array{Value("Customer"), Value("Customer")}),
                           Value(rt::Array{Value("Supplier"), Value("Supplier")})};
    rt::send(*p, "IMPORTSTART"_sym);
    EXPECT_EQ(p->last_report, "No table was selected: nothing was imported.");
    // The ticked form puts the flag between caption and class, {caption, ticked, class}; only
    // Customer is true.
    p->DBRNGARRAY = rt::Array{Value(rt::Array{Value("Customer"), Value(true), Value("Customer")}),
                              Value(rt::Array{Value("Supplier"), Value(false), Value("Supplier")})};
    rt::send(*p, "UPDATEPARAM"_sym, {Value()});
    EXPECT_NE(p->last_report.find("Added 1 part"), std::string::npos) << p->last_report;
    ASSERT_FALSE(ui.shown.empty());
    EXPECT_EQ(ui.shown.back().text, p->last_report);
    auto book = open("NAME");
    std::vector<std::string> codes;
    // Trailing blanks are cut, so a code padded to its column's width still equals "C01".
    for (const Value& v : values(*book, "CSCD")) codes.push_back(rt::rtrim(rt::string_or_empty(v)));
    book->CLOSE();
    // Comparing the whole list also shows that no second row was added.
    EXPECT_EQ(codes, (std::vector<std::string>{"C01"}));
}
