#include "core/globalconst.h"

#include <gtest/gtest.h>

#include "core/appid.h"
#include "core/globalconst_testdump.h"
#include "core/testkit.h"
#include "platform/gui/values.h"
#include "platform/os/testpaths/testpaths.h"
#include "platform/runtime/block.h"
#include "platform/runtime/date.h"
#include "platform/runtime/strfuncs.h"

using namespace testkit;
using rt::Value;

namespace {

class GlobalConst : public CoreFixture {
protected:
    void SetUp() override {
        APPLICATIONID::static_class();
        GLOBALCONSTCLASS::static_class();
    }
    rt::Ref<GLOBALCONSTCLASS> make(rt::Args args = {}) {
        return rt::ref_cast<GLOBALCONSTCLASS>(rt::create("GLOBALCONSTCLASS"_sym, args));
    }
};

}  // namespace

TEST_F(GlobalConst, DefaultsOfANewObject) {
    auto g = make();
    int32_t today = rt::today();
    for (const Value* d : {&g->IDATE, &g->SDATE, &g->STARTFY, &g->ENDFY, &g->STMTDATE, &g->TDATE, &g->LDATE, &g->FDATE,
                           &g->CURRENTDATE})
        EXPECT_EQ(d->date_value(), today);
    EXPECT_EQ(g->INTRATE.number_value(), 24);
    EXPECT_DOUBLE_EQ(g->EPSILON.number_value(), 0.01);
    EXPECT_EQ(text(g->OBRIXDEVID), "KES03");
    EXPECT_EQ(text(g->HELPFILE), "REZU\\READ.ME        ");
    EXPECT_EQ(text(g->CASH), "CASH   ");
    EXPECT_EQ(text(g->INVREMPROMPT), "Batch to Print ");
    EXPECT_EQ(text(g->UNDERCHAR), "\xC4");
    EXPECT_EQ(text(g->CUSERCODE), "     ");
    EXPECT_EQ(text(g->MACHINEID).size(), 15u);
    EXPECT_EQ(g->PGMARGIN.long_value(), 10);
    EXPECT_EQ(g->PR3DECIMAL.long_value(), 2);
    EXPECT_EQ(g->LOCKDATE.date_value(), 0);
    EXPECT_TRUE(g->EMAILARRAY.is_nil());
    EXPECT_FALSE(g->LRUNSTRUCVERIFY.logical_value());
    // Every setting is read by name.
    EXPECT_EQ(rt::access(*g, "STOCKTIMER"_sym).long_value(), 900);
    EXPECT_EQ(rt::access(*g, "DOWNLOADMEDICSVTIMER"_sym).long_value(), 18000);
    std::vector<rt::Symbol> names = g->rt_class().ivar_names();
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front(), "ALLOWALL"_sym);
    EXPECT_EQ(names.back(), "MAILATTACHMENT"_sym);
}

TEST_F(GlobalConst, WidthsFollowTheProduct) {
    auto own = make();  // makes its own application object
    ASSERT_TRUE(own->APPID.is_object());
    EXPECT_TRUE(rt::is_instance_of(*own->APPID.object_value(), "APPLICATIONID"_sym));
    EXPECT_EQ(own->GPCDWIDTH.long_value(), 5);
    EXPECT_EQ(own->TXCDWIDTH.long_value(), 5);
    EXPECT_EQ(own->PARTYNAMEWIDTH.long_value(), 30);
    EXPECT_EQ(own->PDCDWIDTH.long_value(), 7);

    for (const char* version : {"QX 15.1.3", " QZ 15.1.3"}) {
        Value app(rt::create("APPLICATIONID"_sym));
        rt::assign(app, "CVERSION"_sym, Value(version));
        auto g = make({app});
        EXPECT_TRUE(g->APPID.object_value() == app.object_value());
        EXPECT_EQ(g->GPCDWIDTH.long_value(), 7) << version;
        EXPECT_EQ(g->TXCDWIDTH.long_value(), 7);
        EXPECT_EQ(g->PARTYNAMEWIDTH.long_value(), 35);
        EXPECT_EQ(g->PDCDWIDTH.long_value(), 7);
    }
    EXPECT_THROW(make({Value("not an application")}), rt::Error);
}

TEST_F(GlobalConst, ColoursAndTheirTwinsShareOneObject) {
    auto g = make();
    auto colour = [](const Value& v) { return dynamic_cast<gui::COLOR*>(v.object_value()); };
    ASSERT_TRUE(colour(g->DEFAPPBKGND));
    EXPECT_EQ(colour(g->DEFAPPBKGND)->RED(), 222);
    colour(g->DEFAPPBKGND)->ref = gui::rgb(1, 2, 3);
    for (const Value* c : {&g->APPBKGND, &g->DTLWINBKGND, &g->DEFDTLWINBKGND}) EXPECT_EQ(colour(*c)->RED(), 1);
    EXPECT_EQ(colour(g->WINBKGND)->RED(), 238);
    EXPECT_EQ(g->WINTEXT.object_value(), g->DEFWINTEXT.object_value());
    EXPECT_NE(g->CURCTRLBKGND.object_value(), g->OTHCTRLBKGND.object_value());
    EXPECT_EQ(colour(g->OTHCTRLBKGND)->BLUE(), 160);

    g->APPBKGND = core::make_colour(9, 9, 9);
    EXPECT_EQ(colour(g->DTLWINBKGND)->RED(), 1);
    EXPECT_EQ(colour(g->DEFAPPBKGND)->RED(), 1);
}

TEST_F(GlobalConst, SuperUserNeedsBothFlags) {
    auto g = make();
    for (bool pwd : {false, true})
        for (bool rights : {false, true}) {
            g->SUPERPWD = Value(pwd);
            g->USERSUPER = Value(rights);
            EXPECT_EQ(rt::access(*g, "SUPERUSER"_sym).logical_value(), pwd && rights);
        }
}

TEST_F(GlobalConst, DefaultCaptionOfTheApplication) {
    TESTSETTINGS::static_class();
    GOCURCOMPANY = make_settings();
    set(GOCURCOMPANY, "NAME"_sym, Value("  ACME PHARMA   "));
    auto g = make();
    GOGLOBALCONST = Value(g);
    g->CURRENTDATE = Value::date(rt::ymd_to_day(2014, 4, 5));
    g->SDATE = Value::date(rt::ymd_to_day(2014, 4, 1));
    g->CUSERCODE = Value("ADMIN");
    std::string expected = "#MRWL# " + std::string(17, ' ') + "ACME PHARMA" + std::string(17, ' ') +
                           "05/04/2014 * 14-15" + std::string(8, ' ') +
                           " ( Active User : ADMIN Internet :InActive User Rights:No Access :No)";
    EXPECT_EQ(text(rt::eval(rt::access(g->APPID, "CBHEADING"_sym))), expected);

    g->LACTIVECONNECTION = Value(true);
    g->USERNETCONNECT = Value(true);
    std::string h = text(rt::eval(rt::access(g->APPID, "CBHEADING"_sym)));
    EXPECT_EQ(h.substr(h.size() - 46), "Internet :Active  User Rights:Yes Access :Yes)");
}

// Every setting after INIT, for both products, against the table recorded in
// testdata/globalconst_defaults.txt (settings sharing one object show it).
TEST_F(GlobalConst, EverySettingAfterInitAsRecorded) {
    settest_dump::Recorded recorded =
        settest_dump::read_recorded(os::test::source_dir() + "/src/core/testdata/globalconst_defaults.txt");
    char host[256] = {0};
    ASSERT_EQ(::gethostname(host, sizeof host - 1), 0);
    auto check = [&](const char* section, const GLOBALCONSTCLASS& g) {
        auto got = settest_dump::dump(g);
        for (auto& [name, text] : got)
            if (name == "MACHINEID") {
                EXPECT_EQ(text, "C " + settest_dump::ValueText::quoted(rt::padr(host, 15)));
                text = "HOST";
            }
        settest_dump::expect_recorded(recorded, section, got);
    };
    check("FIRST", *make());
    for (const char* version : {"QX 15.1.3", " QZ 15.1.3"}) {
        Value app(rt::create("APPLICATIONID"_sym));
        rt::assign(app, "CVERSION"_sym, Value(version));
        check("SECOND", *make({app}));
    }
}
