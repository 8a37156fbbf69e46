// The discounts of a master group's product groups for chosen customers:
// one row a group and customer, none where the customer has one for that
// group already, the empty customer when none is chosen; a value too wide
// for its column writes nothing; a run killed half-way is undone; a second
// station entering documents and the run keep each other out. Read back by
// dbfread.
#include "trade/validation/groupdiscounts.h"

#include <gtest/gtest.h>

#include "core/testkit.h"
#include "core/undolog.h"
#include "platform/os/writefault/writefault.h"
#include "trade/validation/testkit.h"

using namespace validationtest;

namespace {

class GroupDiscounts : public StockRepairs {
protected:
    rt::Ref<DBFSERVER> groups, discounts;

    void SetUp() override {
        StockRepairs::SetUp();
        groups = open("GROUP", Value(2));
        discounts = open("DISCMAS", Value(2));
        ASSERT_TRUE(groups->used() && discounts->used());
        auto group = [&](const char* code, const char* master) {
            add(*groups, {{"GPCODE", Value(code)}, {"GPNAME", Value(code)}, {"GPMGPCODE", Value(master)}});
        };
        group("G1", "M1");
        group("G 2", "M1");
        group("G3", "M1");
        group("G4", "M10");  // a master code M1 begins
        group("G5", "");
        // C1 has a row for G 2 already (a product's, no category).
        add(*discounts, {{"MDCUCODE", Value("C1")}, {"MDGPCODE", Value("G 2")}, {"MDPDCODE", Value("P1")},
                         {"MDCASH", Value(1)}});
        commit_all();
        groups->commit();
        discounts->commit();
    }
    std::vector<std::string> rows() {
        return read("DISCMAS.DBF", "MDCUCODE,MDCATCODE,MDGPCODE,MDPDCODE,MDCASH,MDCREDIT,MDLESS,MDSPCOMRT,MDSCHDISC");
    }
};

}  // namespace

TEST_F(GroupDiscounts, EachCustomerGetsARowForEveryGroupItLacks) {
    const trade::GroupDiscount v{.cash = 2.5, .credit = 1, .less = 2, .commission = 3, .scheme = 4};
    const trade::BatchUpdate r = trade::create_master_group_discounts("M1     ", {"C1", "C 22"}, v);
    ASSERT_TRUE(r.done);
    EXPECT_EQ(r.written, 5);
    EXPECT_EQ(rows(), (std::vector<std::string>{"C1||G 2|P1|1.0|None|None|None|None",
                                                "C1||G1||2.5|1.0|2.0|3.0|4.0",
                                                "C1||G3||2.5|1.0|2.0|3.0|4.0",
                                                "C 22||G1||2.5|1.0|2.0|3.0|4.0",
                                                "C 22||G 2||2.5|1.0|2.0|3.0|4.0",
                                                "C 22||G3||2.5|1.0|2.0|3.0|4.0"}));
    // Again: every customer has its rows.
    EXPECT_EQ(trade::create_master_group_discounts("M1", {"C1", "C 22"}, v).written, 0);

    // No customer: the empty code; a blank master group takes G5.
    EXPECT_EQ(trade::create_master_group_discounts("       ", {}, v).written, 1);
    EXPECT_EQ(rows().back(), "||G5||2.5|1.0|2.0|3.0|4.0");
}

// The scheme discount is entered wider than its column holds: nothing is
// written at all.
TEST_F(GroupDiscounts, AValueTooWideForItsColumnWritesNothing) {
    const auto before = rows();
    const trade::BatchUpdate r = trade::create_master_group_discounts("M1", {"C 22"}, {.cash = 1, .scheme = 1234.5});
    EXPECT_FALSE(r.done);
    EXPECT_EQ(rows(), before);
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_NE(ui.shown[0].text.find("MDSCHDISC"), std::string::npos) << ui.shown[0].text;
}

TEST_F(GroupDiscounts, ACreationKilledHalfWayIsUndoneWhole) {
    const auto before = rows();
    testkit::StoppedWriter w("group discount#2", [] {
        return trade::create_master_group_discounts("M1", {"C 22"}, {.cash = 1}).done ? 0 : 1;
    });
    ASSERT_TRUE(w.stopped());
    w.kill();
    EXPECT_NE(rows(), before);
    EXPECT_EQ(core::UndoLog::recover_cut_short(), 1);
    EXPECT_EQ(rows(), before);
}

// A disk full from each write of the creation on: it never throws, it is
// refused in one box that says nothing was changed, and once the next
// writer has rolled back what it left the discounts are as before.
TEST_F(GroupDiscounts, ACreationOnAFullDiskIsRefusedWithNothingChanged) {
    const auto before = rows();
    int cuts = 0;
    for (long n = 1; n <= 60; ++n) {
        SCOPED_TRACE("disk full from write " + std::to_string(n));
        // 0 refused in its one box, 1 done, 2 other words, 3 thrown, 10 the disk never filled.
        const int end = testkit::wait_for(testkit::spawn([&] {
            writefault::arm(dir.str(), n, writefault::Mode::Full);
            trade::BatchUpdate r;
            try {
                r = trade::create_master_group_discounts("M1", {"C1", "C 22"}, {.cash = 2.5});
            } catch (...) {
                return 3;
            }
            const bool filled = writefault::refused();
            writefault::disarm();
            if (!filled) return 10;
            if (r.done) return 1;
            return ui.count("error") == 1 &&
                           ui.showed("error",
                                     "A write failed (the disk may be full): the master group discounts "
                                     "were not created. Nothing was changed.")
                       ? 0
                       : 2;
        }));
        if (end == 10) break;
        ++cuts;
        EXPECT_EQ(end, 0);
        core::UndoLog::recover_cut_short();
        EXPECT_EQ(rows(), before);
    }
    EXPECT_GT(cuts, 3);
}

// Documents open on another station keep the creation from starting; a
// creation under way keeps another station from entering documents.
TEST_F(GroupDiscounts, ItAndDocumentEntryOnAnotherStationKeepEachOtherOut) {
    const auto before = rows();
    const trade::GroupDiscount v{.cash = 2.5, .credit = 1};
    {
        testkit::StationEnteringDocuments other;
        ASSERT_TRUE(other.took());
        const trade::BatchUpdate r = trade::create_master_group_discounts("M1", {"C 22"}, v);
        EXPECT_FALSE(r.done);
        EXPECT_EQ(r.written, 0);
        ASSERT_TRUE(ui.showed_only("warning", testkit::documents_open_warning("Master Group Discount")));
        EXPECT_EQ(rows(), before);
        EXPECT_EQ(other.end(), 0);
    }
    // Stopped after its first row: the entry is refused and named.
    testkit::StoppedWriter w("group discount#1",
                             [&] { return trade::create_master_group_discounts("M1", {"C 22"}, v).done ? 0 : 1; });
    ASSERT_TRUE(w.stopped());
    EXPECT_TRUE(testkit::entry_refused_for("Master Group Discount"));
    EXPECT_EQ(w.go_on(), 0);
    auto after = before;
    for (const char* group : {"G1", "G 2", "G3"})
        after.push_back(std::string("C 22||") + group + "||2.5|1.0|0.0|0.0|0.0");
    EXPECT_EQ(rows(), after);
}
