// The service codes written into a customer master shaped like a
// distributor's (short codes, a code with an inner blank, a customer linked
// before), and into the supplier master, read back by dbfread against rows
// worked out by hand; refused while another station enters documents, whole
// or absent after kill -9.
#include "admin/masters/links.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "admin/masters/testkit.h"
#include "admin/register.h"
#include "core/testkit.h"
#include "core/undolog.h"
#include "tables/testkit.h"

namespace {

using namespace tablestest;
using masters::LinkParty;
using masters::LinkRow;

class Links : public TablesFixture {
protected:
    void SetUp() override {
        TablesFixture::SetUp();
        admin::register_classes();
        auto c = open("CUSTOMER", Value(2));
        add(*c, {{"CUCODE", Value("C1")}, {"CUNAME", Value("SHREE MEDICALS")}});
        add(*c, {{"CUCODE", Value("C 2")}, {"CUNAME", Value("NEW LIFE CHEMISTS")}, {"ECUST", Value("OLD-77")}});
        add(*c, {{"CUCODE", Value("C10")}, {"CUNAME", Value("CITY PHARMA")}});
        add(*c, {{"CUCODE", Value("C2")}, {"CUNAME", Value("APEX DRUGS")}, {"ECUST", Value("OMB-0002")}});
        c->CLOSE();
        auto s = open("SUPPLIER", Value(2));
        add(*s, {{"SUCODE", Value("S1")}, {"SUNAME", Value("MEHTA AGENCIES")}});
        add(*s, {{"SUCODE", Value("S 7")}, {"SUNAME", Value("PATEL DISTRIBUTORS")}});
        s->CLOSE();
    }
    std::vector<std::string> customers() {
        return testkit::rows_by_dbfread(dir.file("CUSTOMER.DBF"), "CUCODE,ECUST").value_or(std::vector<std::string>{});
    }
    std::vector<std::string> suppliers() {
        return testkit::rows_by_dbfread(dir.file("SUPPLIER.DBF"), "SUCODE,ESUP").value_or(std::vector<std::string>{});
    }
    // The service's list as an import hands it over: a row left unassigned,
    // a code no customer has, two rows on one customer, a customer linked
    // before taking a new code, a prefix of another code.
    const std::vector<LinkRow> rows{
        {"OMB-0001", "C1", "SHREE MEDICALS"}, {"OMB-0003", "", ""},
        {"OMB-0004", "C9", "GONE"},           {"OMB-0005", "C 2", "NEW LIFE CHEMISTS"},
        {"OMB-0006", "C1", "SHREE MEDICALS"}, {"OMB-1234567890123456", "C10", "CITY PHARMA"},
    };
};

TEST_F(Links, EachAssignedRowWritesItsCodeTheLaterRowWinning) {
    const masters::LinkWrite w = masters::write_links(LinkParty::Customer, rows);
    ASSERT_TRUE(w.written) << w.error;
    EXPECT_EQ(w.linked, 4);
    EXPECT_EQ(w.unassigned, 1);
    EXPECT_EQ(w.not_found, 1);
    EXPECT_EQ(w.held, 0);
    const std::vector<std::string> expected{
        "C1|OMB-0006",               // two rows on one customer: the later one
        "C 2|OMB-0005",              // linked before: the new code
        "C10|OMB-1234567890123456",  // all twenty characters
        "C2|OMB-0002",               // no row names it: as it was
    };
    EXPECT_EQ(customers(), expected);
    EXPECT_EQ(suppliers(), (std::vector<std::string>{"S1|", "S 7|"})) << "the suppliers are not touched";

    ASSERT_TRUE(masters::write_links(LinkParty::Supplier, {{"SUP-9", "S 7", ""}, {"SUP-1", "S1", ""}}).written);
    EXPECT_EQ(suppliers(), (std::vector<std::string>{"S1|SUP-1", "S 7|SUP-9"}));
    EXPECT_EQ(customers(), expected);
}

TEST_F(Links, NothingIsWrittenWhileAnotherStationEntersDocuments) {
    const std::vector<std::string> before = customers();
    testkit::StationEnteringDocuments entering;
    ASSERT_TRUE(entering.took());
    const masters::LinkWrite w = masters::write_links(LinkParty::Customer, rows);
    EXPECT_FALSE(w.written);
    EXPECT_NE(w.error.find("Customer Links"), std::string::npos) << w.error;
    EXPECT_EQ(customers(), before);
}

TEST_F(Links, AWriteKilledHalfWayIsUndoneWhole) {
    const std::vector<std::string> before = customers();
    masterstest::KILLINGMAINWINDOW::static_class();
    masterstest::KILLINGMAINWINDOW::kill_at = "Customer links written: 2";
    const pid_t child = ::fork();
    if (child == 0) {
        GOMAINWINDOW = Value(rt::create("KILLINGMAINWINDOW"_sym));
        masters::write_links(LinkParty::Customer, rows);
        ::_exit(0);
    }
    int st = 0;
    ::waitpid(child, &st, 0);
    ASSERT_TRUE(WIFSIGNALED(st) && WTERMSIG(st) == SIGKILL);
    EXPECT_NE(customers(), before) << "the kill came after a write";
    EXPECT_EQ(core::UndoLog::recover_cut_short(), 1);
    EXPECT_EQ(customers(), before);
}

}  // namespace
