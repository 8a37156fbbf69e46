// The customers' localities from their addresses on a distributor's
// customer list: a name inside a longer word matches, the first locality in
// the table's order wins, a locality set already stays, an address without
// any stays empty; refused while another station enters documents; whole or
// absent after kill -9. Read back by dbfread.
#include "admin/corruption/localities.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/testkit.h"
#include "core/undolog.h"
#include "tables/testkit.h"

namespace {

using namespace tablestest;

class Localities : public TablesFixture {
protected:
    void SetUp() override {
        TablesFixture::SetUp();
        auto l = open("LOCALITY", Value(2));
        for (const char* n : {"Nagar", "Ram Nagar", "Peth"}) add(*l, {{"LOCNAME", Value(n)}});
        l->CLOSE();
        auto c = open("CUSTOMER", Value(2));
        auto customer = [&](const char* code, const char* a1, const char* a2, const char* locality) {
            add(*c, {{"CUCODE", Value(code)},
                     {"CUNAME", Value(std::string("Stores ") + code)},
                     {"CUADDRESS1", Value(a1)},
                     {"CUADDRESS2", Value(a2)},
                     {"CULOCALITY", Value(locality)}});
        };
        customer("C1", "12 RAMNAGAR ROAD", "", "");      // inside a word
        customer("C 2", "Shop 4", "near ram nagar", "");  // Nagar comes first in the table
        customer("C3", "Main Bazar", "Sadashiv peth", "");
        customer("C4", "Peth Road", "", "CAMP");          // set already
        customer("C5", "Station Road", "", "");           // nothing matches
        c->CLOSE();
    }
    std::vector<std::string> rows() {
        return testkit::rows_by_dbfread(dir.file("CUSTOMER.DBF"), "CUCODE,CULOCALITY").value_or(std::vector<std::string>{});
    }
};

}  // namespace

TEST_F(Localities, EmptyLocalitiesTakeTheFirstNameTheirAddressHolds) {
    EXPECT_TRUE(corruption::UPDATECUSTLOCALITYFUN());
    EXPECT_EQ(rows(), (std::vector<std::string>{"C1|NAGAR", "C 2|NAGAR", "C3|PETH", "C4|CAMP", "C5|"}));
    ASSERT_FALSE(ui.shown.empty());
    EXPECT_EQ(ui.shown.back().text, "Updation Completed");
    EXPECT_EQ(status_log().back(), "4:");
}

// The customer or locality table cut short by 60 bytes (a copy broken
// off): its index still names a row the file no longer holds. The update
// ends at the move it cannot make, names the table and Indexing, and gives
// every locality back; it never stays on one row.
TEST_F(Localities, ATableCutShortIsNamedAndNoLocalityChanges) {
    for (const char* cut : {"CUSTOMER.DBF", "LOCALITY.DBF"}) {
        SCOPED_TRACE(cut);
        const std::string path = dir.file(cut);
        const std::string whole = testkit::read_file(path);
        std::filesystem::resize_file(path, whole.size() - 60);
        const auto before = rows();
        ASSERT_FALSE(before.empty());
        errors.clear();
        ui.shown.clear();
        ::alarm(30);  // a walk that stays on one row never ends: the alarm ends the test
        EXPECT_FALSE(corruption::UPDATECUSTLOCALITYFUN());
        ::alarm(0);
        EXPECT_EQ(rows(), before);
        ASSERT_EQ(ui.count("error"), 1u);
        EXPECT_EQ(ui.shown.back().text, "The customers' localities were not updated: " + std::string(cut) +
                                            ": the index does not fit the table; run Indexing. No locality was "
                                            "changed.");
        EXPECT_LE(errors.size(), 2u) << "the table's count at the open and the one failed move; no write tried";
        errors.clear();
        std::ofstream(path, std::ios::binary | std::ios::trunc) << whole;
    }
}

TEST_F(Localities, RefusedWhileDocumentsAreOpenAndUndoneAfterAKill) {
    const auto before = rows();
    {
        testkit::StationEnteringDocuments entering;
        ASSERT_TRUE(entering.took());
        EXPECT_FALSE(corruption::UPDATECUSTLOCALITYFUN());
        EXPECT_EQ(rows(), before);
    }
    testkit::StoppedWriter w("customer locality#2", [] { return corruption::UPDATECUSTLOCALITYFUN() ? 0 : 1; });
    ASSERT_TRUE(w.stopped());
    w.kill();
    EXPECT_NE(rows(), before);
    EXPECT_EQ(core::UndoLog::recover_cut_short(), 1);
    EXPECT_EQ(rows(), before);
}


namespace {

// Killed at each of its steps and at its writes, and given a full disk
// from its writes on: the customers' localities are as before or as one
// whole update leaves them once the company is opened, and the update done
// again ends whole.
TEST_F(Localities, KilledAtEachStepOrOnAFullDiskTheUpdateIsWholeOrAbsent) {
    const tooltrials::Counts c = repairtest::trials_of<std::vector<std::string>>(
        dir.str(), [] { return corruption::UPDATECUSTLOCALITYFUN(); }, [this] { return rows(); });
    EXPECT_GT(c.kills + c.fulls, 3);
    ui.shown.clear();
    errors.clear();
}

}  // namespace
