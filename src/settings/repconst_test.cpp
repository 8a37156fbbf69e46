// The report constants: their shared rows in the parameter table and the
// restore that applies defaults, shared rows and the user's own set.
#include "settings/repconst.h"

#include <set>

#include "settings/ed_test_fixture.h"

namespace {

using rt::Value;

class RepConst : public edtest::EdTest {
protected:
    // The stored rows of the report constants (the table holds the
    // settings groups' rows too).
    std::vector<settest::RawRow> report_rows() {
        static const std::set<std::string> names{
            "REPCULSTOPT", "REPPRODLISTOPT", "REPAGEBYDT",   "REPUSERRT",    "REPUSERRTCB", "INCLCHLNQTY",
            "INCLFREEQTY", "INCLRPLQTY",     "ADDTAX",       "ADDABT",       "LESSRTN",     "LESSEXPBRK",
            "LESSDISC",    "PRINTZEROQTY",   "PRINTFREEQTY", "PRINTREPLQTY", "NILTRANPROD", "REPSUPLISTOPT"};
        std::vector<settest::RawRow> out;
        for (auto& r : rows())
            if (names.count(r.pname)) out.push_back(r);
        return out;
    }
};

TEST_F(RepConst, FirstRestoreAddsTheSeventeenSharedRows) {
    RESKNREPCONST();
    std::vector<settest::RawRow> stored = report_rows();
    ASSERT_EQ(stored.size(), 17u);
    auto stored_value = [&](const std::string& name) {
        for (auto& r : stored)
            if (r.pname == name) return r.pvalue;
        return std::string("<none>");
    };
    EXPECT_EQ(stored_value("REPCULSTOPT"), "SC");
    EXPECT_EQ(stored_value("REPPRODLISTOPT"), "ATT");
    EXPECT_EQ(stored_value("REPAGEBYDT"), "GLDATE");
    EXPECT_EQ(stored_value("REPUSERRT"), "");
    EXPECT_EQ(stored_value("INCLCHLNQTY"), "T");
    EXPECT_EQ(stored_value("LESSDISC"), "T");
    EXPECT_EQ(stored_value("ADDTAX"), "F");
    EXPECT_EQ(stored_value("REPSUPLISTOPT"), "<none>");  // kept only in the user's set
    for (auto& r : stored) EXPECT_EQ(r.ppcode, "1") << r.pname;
    EXPECT_TRUE(rt::is_true(rt::access(GOSYSCONST, "INCLCHLNQTY"_sym)));
    EXPECT_EQ(rt::string_or_empty(rt::access(GOSYSCONST, "REPSUPLISTOPT"_sym)), "SC");
}

TEST_F(RepConst, StoredRowsWinAndAreRewrittenOnlyWhenAsked) {
    add_row("1", "REPCULSTOPT", "AR");
    add_row("1", "ADDTAX", "T");
    add_row("1", "LESSDISC", "x");  // anything but "T" is off
    RESKNREPCONST();
    EXPECT_EQ(rt::string_or_empty(rt::access(GOSYSCONST, "REPCUSTLISTOPT"_sym)), "AR");
    EXPECT_TRUE(rt::is_true(rt::access(GOGLOBALCONST, "ADDTAX"_sym)));
    EXPECT_TRUE(rt::is_true(rt::access(GOSYSCONST, "ADDTAX"_sym)));
    EXPECT_FALSE(rt::is_true(rt::access(GOGLOBALCONST, "LESSDISC"_sym)));

    // Reading never changes a stored row; writing puts element 3 in.
    rt::assign(GOSYSCONST, "REPCUSTLISTOPT"_sym, Value("RG"));
    rt::Array read = UPDATEREPPARAMETERS(REPORTTABARRAY(), false);
    EXPECT_EQ(rows_named("REPCULSTOPT").at(0).pvalue, "AR");
    EXPECT_EQ(rt::string_or_empty(read.get(1).array_value().get(4)), "AR");
    UPDATEREPPARAMETERS(REPORTTABARRAY(), true);
    EXPECT_EQ(rows_named("REPCULSTOPT").at(0).pvalue, "RG");
    EXPECT_EQ(report_rows().size(), 17u);
}

TEST_F(RepConst, EmptyListIsFilledAndEveryPrincipalHasItsRows) {
    rt::assign(GOSYSCONST, "MULTIPCOMP"_sym, Value(true));
    rt::assign(GOKNCONST, "PCOMP"_sym, Value("2"));
    rt::Array filled = UPDATEREPPARAMETERS(rt::Array(), false);
    EXPECT_EQ(filled.size(), 17u);
    EXPECT_EQ(rt::string_or_empty(filled.get(1).array_value().get(6)), "2");
    rt::assign(GOKNCONST, "PCOMP"_sym, Value("3"));
    UPDATEREPPARAMETERS(rt::Array(), false);
    EXPECT_EQ(report_rows().size(), 34u);
    for (auto& r : rows_named("REPCULSTOPT")) EXPECT_TRUE(r.ppcode == "2" || r.ppcode == "3");
}

}  // namespace
