// Saved parameter sets restored for the current user: the user's own set
// first, the company's report-parameter file after it, and how each fills
// the caller's parameters.
#include "formats/exchange/restparams.h"

#include <gtest/gtest.h>

#include "admin/urfile.h"
#include "formats/exchange/exchange_testkit.h"
#include "platform/runtime/byref.h"
#include "platform/runtime/date.h"
#include "util/params.h"

namespace restparams_test {

using namespace exchangetest;

class UserParams : public ExchangeFixture {
protected:
    void SetUp() override {
        ExchangeFixture::SetUp();
        set_global("CUSERCODE"_sym, Value("RAMU"));
    }
    // The current user's set of that name.
    void user_set(const char* name, std::vector<Value> values) {
        auto t = rt::ref_cast<URFILESERVER>(
            rt::create("URFILESERVER"_sym, {Value(), Value(), Value(), Value(), Value("UR_CN")}));
        values.insert(values.begin(), Value(name));
        t->SAVEPARAMS(rt::Args(values));
        t->CLOSE();
    }
    // RESTPARAMSUSER called by name with the parameters by reference.
    bool restore(const std::string& name, std::vector<Value>& params) {
        std::vector<Value> args{Value(name)};
        args.insert(args.end(), params.begin(), params.end());
        std::vector<uint8_t> refs(args.size(), 1);
        refs[0] = 0;
        bool done;
        {
            rt::ByRefCall call(args.data(), args.size(), refs.data());
            done = rt::is_true(rt::call_function("RESTPARAMSUSER"_sym, call.args()));
        }
        std::copy(args.begin() + 1, args.end(), params.begin());
        return done;
    }
};

TEST_F(UserParams, TheUsersOwnSetComesFirst) {
    SAVEPARAMSREP(Value("WRCPRINT.REP"), {Value("FILE ONE"), Value("FILE TWO")});
    user_set("WRCPRINT.REP", {Value("RCPT.PRN"), Value::date(rt::ymd_to_day(2024, 3, 31))});
    // A parameter of another kind keeps its value; a NIL one takes the date.
    std::vector<Value> p{Value(), Value("a text")};
    EXPECT_TRUE(restore("WRCPRINT.REP", p));
    EXPECT_EQ(rt::string_or_empty(p[0]), "RCPT.PRN");
    EXPECT_EQ(rt::string_or_empty(p[1]), "a text");
    std::vector<Value> q{Value(), Value()};
    EXPECT_TRUE(restore("wrcprint.rep", q));
    EXPECT_TRUE(q[1].is_date());
}

TEST_F(UserParams, TheCompanysFileFillsEveryParameterPassed) {
    SAVEPARAMSREP(Value("WCINVPRN.REP"), {Value("Plain"), Value(3), Value("SALE.PRN")});
    std::vector<Value> p{Value("x"), Value("y"), Value("z"), Value("four"), Value(5)};
    EXPECT_TRUE(restore("WCINVPRN.REP", p));
    EXPECT_EQ(rt::string_or_empty(p[0]), "Plain");
    EXPECT_EQ(p[1].number_value(), 3);
    EXPECT_EQ(rt::string_or_empty(p[2]), "SALE.PRN");
    EXPECT_TRUE(p[3].is_nil());
    EXPECT_TRUE(p[4].is_nil());
    // Named without its extension, the file is sought with "REP".
    std::vector<Value> r{Value()};
    EXPECT_TRUE(restore("WCINVPRN", r));
    EXPECT_EQ(rt::string_or_empty(r[0]), "Plain");
}

TEST_F(UserParams, NeitherSetNorFileChangesNothing) {
    std::vector<Value> p{Value("keep"), Value(7)};
    EXPECT_FALSE(restore("NOWHERE.REP", p));
    EXPECT_EQ(rt::string_or_empty(p[0]), "keep");
    EXPECT_EQ(p[1].number_value(), 7);
}

TEST_F(UserParams, ANameWithAFolder) {
    testkit::TempDir other;
    SAVEPARAMSREP(Value(other.win() + "IMPPATH.REP"), {Value("C:\\IMPORT\\")});
    // The user's set under the bare name is not the one asked for.
    user_set("IMPPATH.REP", {Value("C:\\USERS\\")});
    std::vector<Value> p{Value()};
    EXPECT_TRUE(restore(other.win() + "IMPPATH.REP", p));
    EXPECT_EQ(rt::string_or_empty(p[0]), "C:\\IMPORT\\");
}

}  // namespace restparams_test
