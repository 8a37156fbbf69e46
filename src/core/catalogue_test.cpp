/*
 * Checks the catalogue's lists through a runner object: their order and length, the prefix each
 * row carries, and the array they are added to. Each test sets the principal's settings, asks for
 * a list and reads its rows by one-based position, name first and prefix second. The expected
 * numbers are sums of the lists' lengths, so a table added to the catalogue changes the totals and
 * the positions of the rows after it. The last test looks instead at the list a runner takes from
 * its own arguments.
 */
#include <gtest/gtest.h>

#include <map>

#include "core/filesystem.h"
#include "core/testkit.h"

using namespace testkit;
using rt::Value;

namespace {

class Catalogue : public CoreFixture {
protected:
    rt::Ref<TBFILESYSTEM> runner;

    void SetUp() override {
        TESTSETTINGS::static_class();
        TBFILESYSTEM::static_class();
        // New settings for each test, so a principal set in one does not reach the next. The start
        // is a single principal with "1" as the current one.
        GOSYSCONST = make_settings();
        GOKNCONST = make_settings();
        set(GOSYSCONST, "MULTIPCOMP", Value(false));
        set(GOKNCONST, "PCOMP", Value("1"));
        // Created with no argument, a runner takes the whole catalogue as its own list; the empty
        // array avoids that.
        runner = rt::ref_cast<TBFILESYSTEM>(rt::create("TBFILESYSTEM"_sym, {Value(rt::Array())}));
    }

    static std::string name(const rt::Array& rows, size_t i) {
        return std::string(rows.at(i).array_value().at(1).string_value());
    }
    static std::string prefix(const rt::Array& rows, size_t i) {
        return std::string(rows.at(i).array_value().at(2).string_value());
    }
    // Keyed by name, so a name listed twice keeps only its last row. Counts have to be taken from
    // the rows themselves.
    static std::map<std::string, std::string> prefixes(const rt::Array& rows) {
        std::map<std::string, std::string> m;
        for (size_t i = 1; i <= rows.size(); ++i) m[name(rows, i)] = prefix(rows, i);
        return m;
    }
    static size_t count_prefix(const rt::Array& rows, const std::string& p) {
        size_t n = 0;
        for (size_t i = 1; i <= rows.size(); ++i) n += prefix(rows, i) == p;
        return n;
    }
};

}  // namespace

TEST_F(Catalogue, WholeCatalogueInOrder) {
    // The code "2" is passed on purpose: with one principal it must have no effect.
    rt::Array rows = runner->FILELIST(Value("2"), Value()).array_value();
    ASSERT_EQ(rows.size(), 262u);
    EXPECT_EQ(count_prefix(rows, ""), 262u);  // one principal: no prefixes at all
    // Accounts 60, system 9, first edition 115, designers 10, mailing lists 7, second edition 61.
    EXPECT_EQ(name(rows, 1), "VNTYPE");
    // The positions checked are where one list ends and the next begins: 60 accounts, 9 system
    // tables up to 69, 115 more up to 184, 10 more up to 194, 7 more up to 201, and 61 more up to
    // 262.
    EXPECT_EQ(name(rows, 60), "CARDMAS");
    EXPECT_EQ(name(rows, 61), "USER");
    EXPECT_EQ(name(rows, 69), "GLBMSG");
    EXPECT_EQ(name(rows, 70), "PRODUCT");
    EXPECT_EQ(name(rows, 184), "ILOG");
    EXPECT_EQ(name(rows, 185), "REPMAST");
    EXPECT_EQ(name(rows, 195), "NAMEEXT");
    EXPECT_EQ(name(rows, 202), "C_PDMST");
    EXPECT_EQ(name(rows, 262), "R1");
    size_t format = 0, knparam = 0;
    for (size_t i = 1; i <= rows.size(); ++i) {
        format += name(rows, i) == "FORMAT";
        knparam += name(rows, i) == "KNPARAM";
    }
    EXPECT_EQ(format, 2u);
    EXPECT_EQ(knparam, 2u);
}

TEST_F(Catalogue, PrincipalPrefixRule) {
    set(GOSYSCONST, "MULTIPCOMP", Value(true));
    set(GOKNCONST, "PCOMP", Value(" 2 "));
    // With no code passed, the prefix comes from the current principal, " 2 " without its spaces.
    rt::Array rows = runner->FILELIST(Value(), Value()).array_value();
    auto m = prefixes(rows);
    EXPECT_EQ(m["PRODUCT"], "2");
    EXPECT_EQ(m["ILOG"], "2");
    EXPECT_EQ(m["CUSTOMER"], "");
    EXPECT_EQ(m["C_STOCK"], "");
    EXPECT_EQ(m["USER"], "");  // the user tables are never kept per principal
    EXPECT_EQ(count_prefix(rows, "2"), 61u);

    // A code from the caller is used as it was passed.
    rows = runner->FILELIST(Value("3"), Value()).array_value();
    EXPECT_EQ(prefixes(rows)["BATCH"], "3");

    // The main principal has no prefix, passed or current.
    EXPECT_EQ(count_prefix(runner->FILELIST(Value("1"), Value()).array_value(), ""), 262u);
    set(GOKNCONST, "PCOMP", Value("1"));
    // A code of spaces counts as none, so the current principal "1" decides and no row gets a
    // prefix.
    EXPECT_EQ(count_prefix(runner->FILELIST(Value("  "), Value()).array_value(), ""), 262u);
}

TEST_F(Catalogue, ListsAppendToTheArrayGiven) {
    rt::Array mine{Value(rt::Array{Value("EXTRA"), Value("")})};
    Value out = runner->FILELIST(Value(), Value(mine));
    // It must be the very array passed in, not an equal copy: the row already there stays first
    // and 262 follow it.
    EXPECT_TRUE(out.array_value().same(mine));
    EXPECT_EQ(mine.size(), 263u);
    EXPECT_EQ(name(mine, 1), "EXTRA");

    // The mailing-list method takes the list first; the code changes nothing.
    set(GOSYSCONST, "MULTIPCOMP", Value(true));
    rt::Array pa;
    runner->FILELISTOFPA(Value(pa), Value("2"), Value());
    ASSERT_EQ(pa.size(), 7u);
    EXPECT_EQ(name(pa, 1), "NAMEEXT");
    EXPECT_EQ(count_prefix(pa, ""), 7u);

    // The optional rows of the first edition carry the prefix.
    rt::Array kn = runner->FILELISTOFKESTRUNE(Value("2"), Value(), Value(false), Value(true), Value(false))
                       .array_value();
    // Accounts off leaves out the system tables too, and mailing off leaves out its seven rows.
    // The extra rows come straight after the first edition, at 116 and 117.
    EXPECT_EQ(kn.size(), 115u + 2u + 10u);
    EXPECT_EQ(name(kn, 116), "PRODMAS");
    EXPECT_EQ(prefix(kn, 117), "2");
    EXPECT_EQ(name(kn, 117), "LOG");

    rt::Array acc = runner->FILELISTOFACCOUNT(Value(), Value(), Value(), Value()).array_value();
    EXPECT_EQ(acc.size(), 69u);
    EXPECT_EQ(runner->FILELISTOFBRASK(Value("2"), Value(), Value()).array_value().size(), 61u);
    EXPECT_EQ(runner->FILELISTOFUTILITY(Value("2"), Value()).array_value().size(), 10u);
}

TEST_F(Catalogue, RunnerListFromItsArguments) {
    auto make = [](rt::Args a) { return rt::ref_cast<TBFILESYSTEM>(rt::create("TBFILESYSTEM"_sym, a)); };
    // One row is given as a pair and one as a bare name; the bare name must become a row with an
    // empty prefix.
    rt::Array given{Value(rt::Array{Value("PRODUCT"), Value("2")}), Value("CUSTOMER")};
    auto r = make({Value(given)});
    rt::Array rows = r->AFILELIST.array_value();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(name(rows, 1), "PRODUCT");
    EXPECT_EQ(prefix(rows, 1), "2");
    EXPECT_EQ(name(rows, 2), "CUSTOMER");
    EXPECT_EQ(prefix(rows, 2), "");
    // The change is made inside a row, so copying the outer array alone would not be enough to
    // pass.
    given.at(1).array_value().at(2) = Value("9");  // the runner keeps its own copy
    EXPECT_EQ(prefix(rows, 1), "2");

    // A list can also be chosen by its method's name, as a symbol or as text in any letter case.
    EXPECT_EQ(make({Value("FILELISTOFUTILITY"_sym), Value("2")})->AFILELIST.array_value().size(), 10u);
    EXPECT_EQ(make({Value("FileListOfWinSystem")})->AFILELIST.array_value().size(), 9u);
    EXPECT_EQ(make({})->AFILELIST.array_value().size(), 262u);
}
