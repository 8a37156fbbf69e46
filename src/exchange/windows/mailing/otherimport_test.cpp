// The import windows of another company's parties, without their window:
// a path left empty, a folder without a company list, OK before a company
// is chosen, a company folder without the tables, and an account run of the
// ticked schedules that tells what it added.
#include "exchange/windows/mailing/otherimport.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "exchange/windows/register.h"
#include "platform/runtime/strfuncs.h"
#include "tables/testkit.h"

using namespace tablestest;
using rt::Value;

namespace {

class OtherCompanyImport : public TablesFixture {
protected:
    void SetUp() override {
        TablesFixture::SetUp();
        exchange_windows::register_classes();
        for (const char* t : {"PROF", "PLACE", "NAME"}) check(t);
        std::filesystem::create_directories(dir.file("OTHER"));
    }
    void TearDown() override {
        for (const rt::Error& e : errors) ADD_FAILURE() << e.text();
        TablesFixture::TearDown();
    }
    std::vector<std::string> boxes() {
        std::vector<std::string> out;
        for (const testkit::Shown& s : ui.shown) out.push_back(s.text);
        ui.shown.clear();
        return out;
    }
};

}  // namespace

TEST_F(OtherCompanyImport, APathACompanyAndTheTablesAreAskedForBeforeAnythingIsRead) {
    auto ac = rt::ref_cast<IMPORTDATAAC>(rt::create("IMPORTDATAAC"_sym));
    EXPECT_EQ(ac->PATH, "\\KN");
    ac->PATH = "";
    EXPECT_FALSE(rt::is_true(rt::send(*ac, "TBSLEVALID_PATH"_sym)));
    ac->PATH = dir.win() + "OTHER";
    EXPECT_FALSE(rt::is_true(rt::send(*ac, "TBSLEVALID_PATH"_sym)));
    EXPECT_FALSE(rt::is_true(rt::send(*ac, "UPDATEPARAM"_sym, {Value()})));
    EXPECT_EQ(boxes(), (Texts{"Enter Path to Import Data", "Company table does not exist at the specified path.",
                              "Select Company"}));
    ac->MDATADIR = dir.win() + "OTHER";
    EXPECT_FALSE(rt::is_true(rt::send(*ac, "PBSCHEDULE"_sym)));
    EXPECT_FALSE(rt::is_true(rt::send(*ac, "IMPORTACDATA"_sym)));
    EXPECT_EQ(boxes(), (Texts{"Schedule table does not at the specified path.",
                              "Account table does not exist at the specified path."}));

    auto cust = rt::ref_cast<IMPORTDATACUST>(rt::create("IMPORTDATACUST"_sym));
    cust->MDATADIR = dir.win() + "OTHER";
    EXPECT_FALSE(rt::is_true(rt::send(*cust, "IMPORTCUSTDATA"_sym)));
    auto dt = rt::ref_cast<IMPORTDATADT>(rt::create("IMPORTDATADT"_sym));
    EXPECT_EQ(dt->PATH, "\\QX");
    dt->MDATADIR = dir.win() + "OTHER";
    EXPECT_FALSE(rt::is_true(rt::send(*dt, "IMPORTDTDATA"_sym)));
    EXPECT_EQ(boxes(), (Texts{"Tables does not exist at the specified path.",
                              "Doctor table does not exist at the specified path."}));
}

TEST_F(OtherCompanyImport, TheTickedSchedulesAccountsAreAddedAndTheUserIsTold) {
    old_table("OTHER/Account.DBF", {"ACNAME C 40 0", "ACSTATION C 20 0", "ACSCISNO N 3 0"},
              {{{"ACNAME", Value("RAM TRADERS")}, {"ACSTATION", Value("PUNE")}, {"ACSCISNO", Value(7)}},
               {{"ACNAME", Value("OTHER PARTY")}, {"ACSTATION", Value("PUNE")}, {"ACSCISNO", Value(8)}}});
    auto ac = rt::ref_cast<IMPORTDATAAC>(rt::create("IMPORTDATAAC"_sym));
    ac->MDATADIR = dir.win() + "OTHER";
    ac->SCRNGARRAY = rt::Array{Value(rt::Array{Value(7), Value(true), Value("SUNDRY DEBTORS")}),
                               Value(rt::Array{Value(8), Value(false), Value("SUNDRY CREDITORS")})};
    EXPECT_TRUE(rt::is_true(rt::send(*ac, "IMPORTACDATA"_sym)));
    EXPECT_NE(ac->last_report.find("Added 1 part"), std::string::npos) << ac->last_report;
    EXPECT_EQ(boxes(), (Texts{ac->last_report}));
    auto book = open("NAME");
    std::vector<std::string> names;
    for (const Value& v : values(*book, "CSNAME")) names.push_back(rt::rtrim(rt::string_or_empty(v)));
    book->CLOSE();
    EXPECT_EQ(names, (std::vector<std::string>{"RAM TRADERS"}));
}
