#include "tables/accounts/accountname.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/runtime/byref.h"
#include "platform/runtime/date.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/text.h"
#include "tables/testkit.h"

using namespace tablestest;
using rt::Value;

namespace {

class AccountName : public TablesFixture {
protected:
    void SetUp() override {
        TablesFixture::SetUp();
        for (const char* t : {"ACCOUNT", "ACADDRES"}) check(t);
        auto accounts = open("ACCOUNT");
        add(*accounts, {{"ACISNO", Value("A0002")}, {"ACNAME", Value("SHAH STORES")}, {"ACSTATION", Value("NASIK")}});
        add(*accounts, {{"ACISNO", Value("A0001")}, {"ACNAME", Value("RAVI MEDICALS")}, {"ACSTATION", Value("PUNE")}});
        add(*accounts, {{"ACISNO", Value("A0003")}, {"ACNAME", Value("NO ADDRESS")}});
        accounts->CLOSE();
        auto addresses = open("ACADDRES");
        add(*addresses, {{"ACISNO", Value("A0002")}, {"ACTIN", Value("27000000002")}});
        add(*addresses, {{"ACISNO", Value("A0001")}, {"ACTIN", Value("27123456789")}, {"ACTINDT", kDate}});
        addresses->CLOSE();
    }
    const Value kDate = Value::date(rt::ymd_to_day(2014, 6, 1));
};

// Each account found by its code among others, its station from the account
// and its tax number and date from its address row; a code in neither
// table, or one with no address row, gives blanks for what is missing.
TEST_F(AccountName, NameStationAndTaxNumberByTheCode) {
    struct Case {
        const char* code;
        const char* name;
        const char* station;
        const char* tin;
        int32_t tin_date;
    };
    for (const Case& c : {Case{"A0001", "RAVI MEDICALS", "PUNE", "27123456789", kDate.date_value()},
                          Case{"A0002", "SHAH STORES", "NASIK", "27000000002", 0},
                          Case{"A0003", "NO ADDRESS", "", "", 0}, Case{"Z9999", "", "", "", 0}}) {
        SCOPED_TRACE(c.code);
        Value station, tin, tin_date;
        EXPECT_EQ(rt::trim_view(ACCOUNTNAME(Value(c.code), &station, &tin, &tin_date)), c.name);
        EXPECT_EQ(rt::trim_view(rt::string_or_empty(station)), c.station);
        EXPECT_EQ(rt::trim_view(rt::string_or_empty(tin)), c.tin);
        EXPECT_EQ(tin_date.is_date() ? tin_date.date_value() : -1, c.tin_date);
    }
}

// A stored text calls it by name and gets the station, the tax number and
// its date back through the arguments it passed by reference.
TEST_F(AccountName, CalledByNameGivesTheStationAndTaxNumberBack) {
    std::vector<Value> v{Value("A0001"), Value(), Value(), Value()};
    rt::ByRefCall call(v, {1, 2, 3});
    const Value name = rt::call_function("ACCOUNTNAME"_sym, call.args());
    EXPECT_EQ(rt::trim_view(rt::string_or_empty(name)), "RAVI MEDICALS");
    EXPECT_EQ(rt::trim_view(rt::string_or_empty(v[1])), "PUNE");
    EXPECT_EQ(rt::trim_view(rt::string_or_empty(v[2])), "27123456789");
    EXPECT_EQ(v[3].date_value(), kDate.date_value());
}

}  // namespace
