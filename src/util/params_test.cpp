#include "util/params.h"

#include <map>

#include "platform/runtime/date.h"
#include "testkit.h"
#include "util/savefile.h"

using rt::Array;
using rt::Value;
using testkit::UtilTest;

namespace {

// The per-user parameter table as the users subsystem provides it: sets kept
// by user code and upper-cased name.
std::map<std::pair<std::string, std::string>, std::vector<Value>> g_sets;
std::string g_user = "ADMIN";
int g_open_tables = 0;

class URFILESERVER : public rt::Object {
    RT_CLASS(URFILESERVER)
public:
    URFILESERVER() { ++g_open_tables; }
    Value SAVEPARAMS(rt::Args a) {
        g_sets[{g_user, rt::upper_ascii(a[0].as_string())}] = std::vector<Value>(a.begin() + 1, a.end());
        return Value(true);
    }
    Value RESTPARAMSOFCLASS(rt::Args a) {
        auto it = g_sets.find({g_user, rt::upper_ascii(a[1].as_string())});
        if (it == g_sets.end() || it->second.empty()) return Value(false);
        for (size_t i = 0; i + 2 < a.size() && i < it->second.size(); ++i) {
            const Value& v = it->second[i];
            rt::Symbol s = a[i + 2].symbol_value();
            if (!v.is_nil() && rt::kind_letter(rt::access(a[0], s).kind()) == rt::kind_letter(v.kind()))
                rt::assign(a[0], s, v);
        }
        return Value(true);
    }
    Value CLOSE(rt::Args) {
        --g_open_tables;
        return Value(true);
    }
};
const rt::Class& URFILESERVER::static_class() {
    static const rt::Class& c = rt::ClassDef<URFILESERVER>("URFILESERVER")
                                    .creatable()
                                    .method("SAVEPARAMS", &URFILESERVER::SAVEPARAMS)
                                    .method("RESTPARAMSOFCLASS", &URFILESERVER::RESTPARAMSOFCLASS)
                                    .method("CLOSE", &URFILESERVER::CLOSE)
                                    .build();
    return c;
}

class TESTMAINWINDOW : public rt::Object {
    RT_CLASS(TESTMAINWINDOW)
public:
    Value GETURFILETABLE(rt::Args a) {
        EXPECT_EQ(a[0].as_string(), "UR_CN");
        return Value(rt::create("URFILESERVER"_sym));
    }
};
const rt::Class& TESTMAINWINDOW::static_class() {
    static const rt::Class& c = rt::ClassDef<TESTMAINWINDOW>("TESTMAINWINDOW")
                                    .creatable()
                                    .method("GETURFILETABLE", &TESTMAINWINDOW::GETURFILETABLE)
                                    .build();
    return c;
}

class TESTREPORTWINDOW : public rt::Object {
    RT_CLASS(TESTREPORTWINDOW)
};
const rt::Class& TESTREPORTWINDOW::static_class() {
    static const rt::Class& c = rt::ClassDef<TESTREPORTWINDOW>("TESTREPORTWINDOW")
                                    .creatable()
                                    .slot("DFROM", Value::empty_date())
                                    .slot("CCODE", Value(""))
                                    .slot("NCOPIES", Value(1))
                                    .build();
    return c;
}

class ParamsTest : public UtilTest {
protected:
    void SetUp() override {
        UtilTest::SetUp();
        URFILESERVER::static_class();
        TESTMAINWINDOW::static_class();
        TESTREPORTWINDOW::static_class();
        tmp.map_drive('T');
        std::filesystem::create_directories(tmp.str() + "/DATA/FIRM1");
        rt::settings().default_dir = "T:\\DATA\\FIRM1\\";
        g_sets.clear();
        g_user = "ADMIN";
    }
    testkit::TempDir tmp;
};

TEST_F(ParamsTest, ReportParameterFilesByPosition) {
    const Value d = Value::date(rt::ymd_to_day(2014, 4, 1));
    EXPECT_TRUE(SAVEPARAMSREP(Value("INTCRDR"), {d, Value("P001"), Value(3)}));
    EXPECT_EQ(RESTOREFILE(Value(tmp.file("DATA/FIRM1/INTCRDR.REP"))).size(), 50u);

    Value a, b, c, x = Value("keep"), y = Value(9);
    EXPECT_TRUE(RESTPARAMSREP(Value("INTCRDR"), {&a, &b, &c, &x, &y}));
    EXPECT_EQ(a.date_value(), d.date_value());
    EXPECT_EQ(b.string_value(), "P001");
    EXPECT_EQ(c.long_value(), 3);
    EXPECT_TRUE(x.is_nil());  // the file holds NIL for every value not passed
    EXPECT_TRUE(y.is_nil());

    // the name with its extension reaches the same file
    Value again;
    RESTPARAMSREP(Value("INTCRDR.REP"), {&again});
    EXPECT_EQ(again.date_value(), d.date_value());
    // another extension is kept
    SAVEPARAMSREP(Value("Vouch.Old"), {Value(1)});
    EXPECT_TRUE(std::filesystem::exists(tmp.file("DATA/FIRM1/Vouch.Old")));

    // no file: nothing changes
    Value untouched("same");
    testkit::ErrorLog errors;
    EXPECT_TRUE(RESTPARAMSREP(Value("NOFILE"), {&untouched}));
    EXPECT_EQ(untouched.string_value(), "same");
    EXPECT_TRUE(errors.entries.empty());
}

TEST_F(ParamsTest, AFileHoldingAWindowPutsNothingFromThereOn) {
    // a file such as anyone with the company folder can leave there
    const Value d = Value::date(rt::ymd_to_day(2014, 4, 1));
    SAVEFILE(Value(tmp.file("DATA/FIRM1/WBPAM2.REP")), {d, Value(rt::create("TESTMAINWINDOW"_sym)), Value("P001")});
    testkit::ErrorLog errors;
    Value a, b("keep"), c("keep too");
    EXPECT_TRUE(RESTPARAMSREP(Value("WBPAM2"), {&a, &b, &c}));
    EXPECT_EQ(a.date_value(), d.date_value());
    EXPECT_FALSE(b.is_object());
    EXPECT_TRUE(b.is_string() && b.string_value() == "keep");
    EXPECT_TRUE(c.is_string() && c.string_value() == "keep too");
    EXPECT_EQ(errors.codes(), std::vector<int>{rt::EG_CORRUPTION});
}

TEST_F(ParamsTest, AtMostTwoHundredVariables) {
    std::vector<Value> many(250, Value(7));
    SAVEFILE(Value(tmp.file("DATA/FIRM1/BIG.REP")), rt::Args(std::vector<Value>(many.begin(), many.begin() + 50)));
    std::vector<Value> vars(250, Value("old"));
    std::vector<Value*> refs;
    for (Value& v : vars) refs.push_back(&v);
    RESTPARAMSREP(Value("BIG"), refs);
    EXPECT_EQ(vars[49].long_value(), 7);
    EXPECT_EQ(vars[50].string_value(), "old");
}

TEST_F(ParamsTest, PerUserSetsFallBackToTheFile) {
    GOMAINWINDOW = Value(rt::create("TESTMAINWINDOW"_sym));
    const Value d = Value::date(rt::ymd_to_day(2015, 1, 1));
    SAVEPARAMSREP(Value("WBPAM2"), {d, Value("FILE"), Value(Value("not a number"))});
    const Value syms[] = {Value("DFROM"_sym), Value("CCODE"_sym), Value("NCOPIES"_sym)};

    // no set for the user yet: the file's values, where the kinds agree
    Value w(rt::create("TESTREPORTWINDOW"_sym));
    EXPECT_FALSE(RESTPARAMSOFCLASSUSER(w, Value("WBPAM2"), rt::Args(syms, 3)));
    EXPECT_EQ(rt::access(w, "DFROM"_sym).date_value(), d.date_value());
    EXPECT_EQ(rt::access(w, "CCODE"_sym).string_value(), "FILE");
    EXPECT_EQ(rt::access(w, "NCOPIES"_sym).long_value(), 1);  // a text does not go into a number
    EXPECT_EQ(g_open_tables, 0);

    // the user's own set from then on
    EXPECT_TRUE(SAVEPARAMSUSER(Value("wbpam2"), {Value(), Value("MINE"), Value(4.0)}));
    Value w2(rt::create("TESTREPORTWINDOW"_sym));
    EXPECT_TRUE(RESTPARAMSOFCLASSUSER(w2, Value("WBPAM2"), rt::Args(syms, 3)));
    EXPECT_EQ(rt::access(w2, "DFROM"_sym).date_value(), 0);  // a stored NIL never overwrites
    EXPECT_EQ(rt::access(w2, "CCODE"_sym).string_value(), "MINE");
    EXPECT_EQ(rt::access(w2, "NCOPIES"_sym).as_number(), 4.0);
    EXPECT_EQ(g_open_tables, 0);

    // another user still gets the file
    g_user = "USER";
    Value w3(rt::create("TESTREPORTWINDOW"_sym));
    EXPECT_FALSE(RESTPARAMSOFCLASSUSER(w3, Value("WBPAM2"), rt::Args(syms, 3)));
    EXPECT_EQ(rt::access(w3, "CCODE"_sym).string_value(), "FILE");
}

TEST_F(ParamsTest, PerUserSetsNeedTheUserTable) {
    GOMAINWINDOW = Value();
    EXPECT_THROW(SAVEPARAMSUSER(Value("X"), {Value(1)}), rt::Error);
}

}  // namespace
