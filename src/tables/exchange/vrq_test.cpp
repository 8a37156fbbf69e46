#include "tables/exchange/vrq.h"

#include <gtest/gtest.h>

#include "core/context.h"
#include "tables/accountsfixture.h"
#include "tables/testkit.h"

using namespace tablestest;

namespace {

using VrqTables = AccountsFixture;

}  // namespace

TEST_F(VrqTables, ServiceFrequenciesReadAsWords) {
    auto s = open("GSRVFRQ");
    for (auto [letter, word] : {std::pair{"D", "Daily"}, std::pair{"W", "Weekly"}, std::pair{"F", "Fortnightly"},
                                std::pair{"M", "Monthly"}, std::pair{"X", "Monthly"}, std::pair{"", "Monthly"}}) {
        SCOPED_TRACE(letter);
        add(*s, {{"FREQUENCY", Value(letter)}});
        EXPECT_EQ(rt::string_or_empty(rt::access(*s, "FRQDTL"_sym)), word);
    }
}

TEST_F(VrqTables, WorkingTablesAreKeptPerPrincipalWithTheBatchWidth) {
    rt::assign(GOSYSCONST, "MULTIPCOMP"_sym, Value(true));
    GOKNCONST = testkit::make_settings();
    rt::assign(GOKNCONST, "PCOMP"_sym, Value("2"));
    rt::assign(GOGLOBALCONST, "BHNOWIDTH"_sym, Value(15));
    for (const char* cls : {"SALESTK", "PDOPBAL"}) {
        SCOPED_TRACE(cls);
        ASSERT_TRUE(open(cls)->used());
        EXPECT_TRUE(dir.exists(std::string("2") + cls + ".DBF"));
        EXPECT_FALSE(dir.exists(std::string(cls) + ".DBF"));
        EXPECT_EQ(declared(cls, "BHNO").len, 15);
    }
    EXPECT_EQ(layout("SALESTK").size(), 54u);
}

TEST_F(VrqTables, TheServiceLogKeepsEveryCall) {
    auto log = rt::ref_cast<ILOG>(open("ILOG"));
    log->APPENDDATAINLOG(Value("SALES.ZIP"), date(2024, 4, 1), Value("Y"), Value("VRQ"));
    log->APPENDDATAINLOG(Value("SALES.ZIP"), date(2024, 4, 2), Value("N"), Value("VRQ"));
    EXPECT_EQ(texts(*log, "FILENAME"), (Texts{"SALES.ZIP", "SALES.ZIP"}));
    EXPECT_EQ(texts(*log, "FLAG"), (Texts{"Y", "N"}));
    log->CLOSE();
}
