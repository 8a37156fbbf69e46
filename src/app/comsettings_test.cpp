// The company-level settings between the global settings and the company's
// parameter table: the first load stores what is held, loads exchange
// values, the two editions' loads undo each other's exchange, numbers come
// back as numbers.
#include "app/comsettings.h"

#include <gtest/gtest.h>

#include "app/start.h"
#include "core/context.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/settings.h"
#include "settings/edconst.h"
#include "util/context.h"
#include "util/testkit.h"

using rt::Value;

namespace {

// Gives each test its own directory and its own constants objects, so that a first load really is
// the first and no test sees values stored by another.
class CompanySettings : public ::testing::Test {
protected:
    rt::SettingsScope settings_scope;
    testkit::TempDir company;

    // Registration has to come before rt::create, which finds classes by name.
    void SetUp() override {
        rt::register_library();
        app::register_start();
        rt::settings().default_dir = company.win();
        GOSYSCONST = Value(rt::create("SYSCONSTCLASS"_sym, {Value("KN")}));
        GOKNCONST = Value(rt::create("KNCONSTCLASS"_sym));
        GOQXCONST = Value(rt::create("QXCONSTCLASS"_sym));
        GOGLOBALCONST = Value(rt::create("GLOBALCONSTCLASS"_sym));
    }
    // These globals outlive the fixture, so they are emptied here, before the members, including
    // the directory, are destroyed.
    void TearDown() override {
        for (Value* g : {&GOSYSCONST, &GOKNCONST, &GOQXCONST, &GOGLOBALCONST}) *g = Value();
    }
    // Takes the name of the setting, not the row key: TAXRATE12 here, although its row is stored
    // as TXRATE12.
    Value get(const char* f) { return rt::access(GOGLOBALCONST, rt::Symbol(f)); }
    void put(const char* f, const Value& v) { rt::assign(GOGLOBALCONST, rt::Symbol(f), v); }
};

TEST_F(CompanySettings, RowsCarryTheSettingsOfTheMoment) {
    put("BHNOWIDTH", Value(12));
    rt::Array kn = app::VELTKNCOMTABARRAY(), qx = app::VELTQXCOMTABARRAY();
    // Twelve company keys, plus the product code width that only the QX array appends.
    ASSERT_EQ(kn.size(), 12u);
    ASSERT_EQ(qx.size(), 13u);
    rt::Array first = kn.get(1).array_value();
    EXPECT_EQ(rt::string_or_empty(first.get(1)), "BHNOWIDTH");
    EXPECT_EQ(first.get(3).number_value(), 12);
    EXPECT_EQ(rt::string_or_empty(first.get(5)), "N");
    EXPECT_EQ(rt::string_or_empty(qx.get(13).array_value().get(1)), "PDCODEWIDTH");
    EXPECT_EQ(rt::string_or_empty(kn.get(3).array_value().get(1)), "LAST2YEARCOIS");
    EXPECT_EQ(app::VELTKNTABARRAY().size(), 5u);
}

TEST_F(CompanySettings, LoadsExchangeWhatIsHeldWithWhatIsStored) {
    // BHNOWIDTH traced as held/stored: 12/12 after the first load, 15/12 after the put, 12/15
    // after the second load, 15/12 after the third.
    put("BHNOWIDTH", Value(12));
    put("LASTYEARCOIS", Value("00007"));
    EXPECT_TRUE(app::INITKNCOMVELTVAR());  // first load: stored as held
    EXPECT_EQ(get("BHNOWIDTH").number_value(), 12);
    put("BHNOWIDTH", Value(15));
    EXPECT_TRUE(app::INITKNCOMVELTVAR());  // the stored 12 comes back, 15 is stored
    EXPECT_EQ(get("BHNOWIDTH").number_value(), 12);
    // Equal on both sides, so the exchange does not show; the check is that the code stays text
    // and is not turned into 7.
    EXPECT_EQ(rt::string_or_empty(get("LASTYEARCOIS")), "00007");
    EXPECT_TRUE(app::INITKNCOMVELTVAR());
    EXPECT_EQ(get("BHNOWIDTH").number_value(), 15);
}

TEST_F(CompanySettings, SavedTaxRatesComeBackAsDecimals) {
    // A fractional rate is needed to prove the decimal reading, since 12.5 parsed as a whole
    // number would return 12.
    put("TAXRATE12", Value(12.5));
    EXPECT_TRUE(app::INITKNVELTVAR());
    put("TAXRATE12", Value(14.0));
    EXPECT_TRUE(app::INITKNVELTVAR());
    EXPECT_DOUBLE_EQ(get("TAXRATE12").number_value(), 12.5);
    // A save overwrites instead of swapping: 9 is stored and stays held, 3 then replaces it in
    // memory only, and the load brings the 9 back.
    put("GPCDWIDTH", Value(9));
    EXPECT_TRUE(app::SAVEKNCOMVELTVAR());
    put("GPCDWIDTH", Value(3));
    EXPECT_TRUE(app::INITKNCOMVELTVAR());
    EXPECT_EQ(get("GPCDWIDTH").number_value(), 9);
}

}  // namespace
