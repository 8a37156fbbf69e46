// The bulk creation and revision of discount entries over a discount master
// shaped like a distributor's: short codes, a group code with an inner
// blank, blank codes standing for every value, a party entry with a minimum
// amount. The rate list and the rows written are worked out by hand and the
// table read back by dbfread; the write is refused while another station
// enters documents and is whole or absent after kill -9.
#include "admin/masters/discounts.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "admin/masters/testkit.h"
#include "admin/register.h"
#include "core/testkit.h"
#include "core/undolog.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/transform.h"
#include "tables/testkit.h"

namespace {

using namespace tablestest;
using masters::DiscountChoices;
using masters::DiscountRateRow;

class Discounts : public TablesFixture {
protected:
    rt::Ref<DBFSERVER> t;
    std::string file;

    void SetUp() override {
        TablesFixture::SetUp();
        admin::register_classes();
        t = open("DISCMAS", Value(2));
        ASSERT_TRUE(t->used());
        file = dir.file("DISCMAS.DBF");
        struct E {
            const char *cu, *cat, *gp, *pd;
            double min, cash, credit, scheme, less, comm;
        };
        for (const E& e : {E{"", "", "G1", "", 0, 5, 7, 1, 0, 0.5}, E{"", "", "G 2", "P1", 0, 7, 2, 0, 3, 0},
                           E{"", "T", "G1", "", 0, 5, 3, 0, 0, 0}, E{"C5", "", "", "", 500, 2, 10, 0, 0, 1},
                           E{"", "", "G1", "", 1000, 1, 1, 0, 0, 0}})
            add(*t, {{"MDCUCODE", Value(e.cu)},
                     {"MDCATCODE", Value(e.cat)},
                     {"MDGPCODE", Value(e.gp)},
                     {"MDPDCODE", Value(e.pd)},
                     {"MDMINAMT", Value(e.min)},
                     {"MDCASH", Value(e.cash)},
                     {"MDCREDIT", Value(e.credit)},
                     {"MDSCHDISC", Value(e.scheme)},
                     {"MDLESS", Value(e.less)},
                     {"MDSPCOMRT", Value(e.comm)}});
        t->commit();
    }
    void TearDown() override {
        if (t && t->used()) t->CLOSE();
        TablesFixture::TearDown();
    }
    std::vector<std::string> entries() {
        return testkit::rows_by_dbfread(file, "MDCUCODE,MDCATCODE,MDGPCODE,MDPDCODE,MDMINAMT,MDCASH,MDCREDIT,MDSCHDISC,"
                                              "MDLESS,MDSPCOMRT")
            .value_or(std::vector<std::string>{});
    }
    static std::vector<std::string> listed(const std::vector<DiscountRateRow>& rows) {
        std::vector<std::string> out;
        for (const DiscountRateRow& r : rows)
            out.push_back(std::string(1, r.kind) + " " + rt::str(Value(r.old_rate), 6, 2) + ">" +
                          rt::str(Value(r.new_rate), 6, 2) + " " + rt::str(Value(r.cash), 6, 2) + "/" +
                          rt::str(Value(r.credit), 6, 2));
        return out;
    }
    static DiscountChoices choose(char op, char dim, const char* code, double threshold, double change) {
        DiscountChoices c;
        c.operation = op;
        c.dimension = dim;
        (dim == 'C' ? c.category : dim == 'G' ? c.group : c.customer) = code;
        c.threshold = threshold;
        c.change = change;
        return c;
    }
};

// The rates of the entries concerned, each once, in the order first met
// along MD_CD ("G 2" sorts before "G1").
TEST_F(Discounts, TheRateListHoldsEachRateOnceInTheOrderFirstMet) {
    struct Case {
        const char* what;
        DiscountChoices c;
        std::vector<std::string> rows;
    };
    DiscountChoices filtered = choose('C', 'G', "G9", 0, 1);
    filtered.filter_customer = "C5";
    DiscountChoices by_group = choose('U', 'G', "G1", 0, -6);
    by_group.filter_category = "T";
    const Case cases[] = {
        {"create for a category: the entries without one",
         choose('C', 'C', "S", 2, 1.5),
         {"C   7.00>  8.50   8.50/  2.00", "R   2.00>  3.50   8.50/  3.50", "C   5.00>  6.50   6.50/  7.00",
          "R  10.00> 11.50   2.00/ 11.50"}},
        {"no threshold: every rate, a sum below zero gives 0",
         choose('C', 'C', "S", 0, -6),
         {"C   7.00>  1.00   1.00/  2.00", "R   2.00>  0.00   1.00/  0.00", "C   5.00>  0.00   0.00/  7.00",
          "C   1.00>  0.00   0.00/  1.00", "R  10.00>  4.00   2.00/  4.00"}},
        {"create for a group, filtered to a party", filtered,
         {"C   2.00>  3.00   3.00/ 10.00", "R  10.00> 11.00   3.00/ 11.00"}},
        {"update a group, filtered to a category", by_group, {"C   5.00>  0.00   0.00/  3.00", "R   3.00>  0.00   0.00/  0.00"}},
        {"update a party no entry carries", choose('U', 'P', "C9", 0, 1), {}},
    };
    for (const Case& k : cases) EXPECT_EQ(listed(masters::list_discount_rates(*t, k.c)), k.rows) << k.what;
}

// Create appends a copy of each entry with a listed rate, carrying the
// category and the new rates (a rate not listed copied as it was); Update
// then rewrites the rates of the entries that carry it.
TEST_F(Discounts, CreateCopiesTheEntriesAndUpdateRewritesTheirRates) {
    const std::vector<std::string> before = entries();
    const DiscountChoices create = choose('C', 'C', "S", 2, 1.5);
    std::vector<masters::DiscountItem> items =
        masters::plan_discounts(*t, create, masters::list_discount_rates(*t, create));
    ASSERT_EQ(items.size(), 3u) << "the entry of 1.00 and 1.00 has no listed rate";
    EXPECT_EQ(masters::discount_rate_misfit(items), "");
    masters::DiscountWrite w = masters::write_discounts(*t, 'C', items);
    EXPECT_TRUE(w.written);
    EXPECT_EQ(w.created, 3);
    std::vector<std::string> after = before;
    for (const char* row : {"|S|G 2|P1|0.0|8.5|3.5|0.0|3.0|0.0", "|S|G1||0.0|6.5|8.5|1.0|0.0|0.5",
                            "C5|S|||500.0|3.5|11.5|0.0|0.0|1.0"})
        after.push_back(row);
    EXPECT_EQ(entries(), after);
    EXPECT_EQ(status_log().back(), "4:");

    // The run's own copies are not copied again: they carry a category now.
    const DiscountChoices again = choose('C', 'C', "S", 2, 1.5);
    EXPECT_EQ(masters::plan_discounts(*t, again, masters::list_discount_rates(*t, again)).size(), 3u);

    const DiscountChoices update = choose('U', 'C', "S", 0, -5);
    const std::vector<DiscountRateRow> rates = masters::list_discount_rates(*t, update);
    EXPECT_EQ(listed(rates), (std::vector<std::string>{"C   8.50>  3.50   3.50/  3.50", "R   3.50>  0.00   3.50/  0.00",
                                                       "C   6.50>  1.50   1.50/  8.50", "R  11.50>  6.50   3.50/  6.50"}));
    w = masters::write_discounts(*t, 'U', masters::plan_discounts(*t, update, rates));
    EXPECT_TRUE(w.written);
    EXPECT_EQ(w.updated, 3);
    after[5] = "|S|G 2|P1|0.0|3.5|0.0|0.0|3.0|0.0";
    after[6] = "|S|G1||0.0|1.5|3.5|1.0|0.0|0.5";  // 8.50 was listed as a cash rate: 3.50
    after[7] = "C5|S|||500.0|0.0|6.5|0.0|0.0|1.0";
    EXPECT_EQ(entries(), after);
}

// A rate the field cannot hold is named before anything is written.
TEST_F(Discounts, ARateBeyondTheFieldIsNamed) {
    const DiscountChoices c = choose('C', 'C', "S", 9, 95);
    EXPECT_EQ(masters::discount_rate_misfit(masters::plan_discounts(*t, c, masters::list_discount_rates(*t, c))),
              "Credit Disc.");
}

// A form open for entry on another station keeps the write from starting.
TEST_F(Discounts, NothingIsWrittenWhileAnotherStationEntersDocuments) {
    const std::vector<std::string> before = entries();
    const DiscountChoices c = choose('C', 'P', "C7", 0, 1);
    const std::vector<masters::DiscountItem> items = masters::plan_discounts(*t, c, masters::list_discount_rates(*t, c));
    testkit::StationEnteringDocuments entering;
    ASSERT_TRUE(entering.took());
    const masters::DiscountWrite w = masters::write_discounts(*t, 'C', items);
    EXPECT_FALSE(w.written);
    EXPECT_NE(w.error.find("Create Discount"), std::string::npos) << w.error;
    EXPECT_EQ(entries(), before);
    entering.end();
    EXPECT_EQ(masters::write_discounts(*t, 'C', items).created, 4);
}

// Killed half-way, a Create or an Update is undone whole by the next bulk
// run: the entries as before, no copy left.
TEST_F(Discounts, ARunKilledHalfWayIsUndoneWhole) {
    masterstest::KILLINGMAINWINDOW::static_class();
    masterstest::KILLINGMAINWINDOW::kill_at = "Discount entries written: 2";
    const std::vector<std::string> before = entries();
    for (char op : {'C', 'U'}) {
        SCOPED_TRACE(op);
        const DiscountChoices c = op == 'C' ? choose('C', 'C', "S", 0, 1) : choose('U', 'G', "G1", 0, 1);
        const std::vector<masters::DiscountItem> items =
            masters::plan_discounts(*t, c, masters::list_discount_rates(*t, c));
        ASSERT_GE(items.size(), 2u);
        t->CLOSE();
        const pid_t child = ::fork();
        if (child == 0) {
            GOMAINWINDOW = Value(rt::create("KILLINGMAINWINDOW"_sym));
            auto mine = open("DISCMAS", Value(true), Value("MD_CD"));
            masters::write_discounts(*mine, op, items);
            ::_exit(0);
        }
        int st = 0;
        ::waitpid(child, &st, 0);
        ASSERT_TRUE(WIFSIGNALED(st) && WTERMSIG(st) == SIGKILL);
        EXPECT_NE(entries(), before) << "the kill came after a write";
        EXPECT_EQ(core::UndoLog::recover_cut_short(), 1);
        EXPECT_EQ(entries(), before);
        t = open("DISCMAS", Value(true), Value("MD_CD"));
    }
}

}  // namespace
