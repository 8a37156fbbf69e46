// Tests only: what the report runners' tests start from. Two small tables
// of a distributor, parties and their bills (codes shorter than their
// field, a blank party code, names with inner blanks), a main window class
// of the test's own with the commands it calls, the report definition
// tables created and the robot on the window model.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/names.cls.h"
#include "core/tabledecl.h"
#include "designer/register.h"
#include "platform/gui/rawport.h"
#include "platform/gui/robot.h"
#include "tables/testkit.h"
#include "ui/register.h"

namespace fsc = names::core::cls;

// A table class whose columns and index come from RPTPARTY_decl. Its static_class() is defined
// below that namespace because it needs the finished kTable.
class RPTPARTY : public DBFSERVER {
    RT_CLASS(RPTPARTY)
};
class RPTBILL : public DBFSERVER {
    RT_CLASS(RPTBILL)
};

namespace RPTPARTY_decl {
constexpr core::FieldDecl kFields[] = {{"PTCODE", &fsc::CHARACTER6}, {"PTNAME", &fsc::CHARACTER20}};
constexpr core::TagDecl kTags[] = {{"PT_CD", "PTCODE"}};
constexpr core::IndexDecl kIndexes[] = {{"RPTPARTY.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};
}  // namespace RPTPARTY_decl
namespace RPTBILL_decl {
constexpr core::FieldDecl kFields[] = {{"BLPTCODE", &fsc::CHARACTER6},
                                       {"BLNO", &fsc::NUMERIC6},
                                       {"BLAMT", &fsc::NUMERIC10_2}};
// STR right-aligns the bill number in six places, so the bills of one party sort by number and not
// by digit: for A1 the order is 3, 12, 20, where plain digits would give 12, 20, 3.
constexpr core::TagDecl kTags[] = {{"BL_PT", "BLPTCODE+STR(BLNO,6)"}};
constexpr core::IndexDecl kIndexes[] = {{"RPTBILL.CDX", kTags}};
constexpr core::TableDecl kTable{kFields, kIndexes};
}  // namespace RPTBILL_decl

// The class is built once, on the first call; the inline function shares that one static among the
// test files that include this header.
inline const rt::Class& RPTPARTY::static_class() {
    static const rt::Class& c =
        core::table_class<RPTPARTY>("RPTPARTY", DBFSERVER::static_class(), RPTPARTY_decl::kTable).build();
    return c;
}
inline const rt::Class& RPTBILL::static_class() {
    static const rt::Class& c =
        core::table_class<RPTBILL>("RPTBILL", DBFSERVER::static_class(), RPTBILL_decl::kTable).build();
    return c;
}

namespace reporttest {

using rt::Value;
using tablestest::Row;

// A test derives from this and supplies main_window(); without it the fixture stays abstract.
class PartyBillFixture : public tablestest::TablesFixture {
protected:
    std::unique_ptr<gui::test::Robot> robot;

    // The main window's class, the commands the test calls added to it.
    virtual const rt::Class& main_window() = 0;

    void SetUp() override {
        TablesFixture::SetUp();
        ui::register_classes();
        designer::register_classes();
        // Called for their effect: the two table classes must be built before their tables are
        // checked and opened by name below.
        RPTPARTY::static_class();
        RPTBILL::static_class();
        // main_window() is evaluated first, so the test's class is built by the time rt::create
        // looks for its name.
        GOMAINWINDOW = Value(rt::create(main_window().name()));
        robot = std::make_unique<gui::test::Robot>();
        gui::clear_raw_ports();
        set_global("MACHINEID"_sym, Value(""));
        set_global("PRINTERPORT"_sym, Value(""));
        // This loop has to come before the two open() calls, which need RPTPARTY and RPTBILL to be
        // there.
        for (const char* t : {"REPMAST", "REPDTL", "REPFILES", "REPPARAM", "REPNOTE", "RPTPARTY", "RPTBILL"}) check(t);
        auto parties = open("RPTPARTY");
        for (const Row& r : std::vector<Row>{{{"PTCODE", Value("A1")}, {"PTNAME", Value("SHAH  MEDICALS")}},
                                             {{"PTCODE", Value("")}, {"PTNAME", Value("CASH")}},
                                             {{"PTCODE", Value("B22")}, {"PTNAME", Value("A B AGENCIES")}}})
            tablestest::add(*parties, r);
        parties->CLOSE();
        auto bills = open("RPTBILL");
        // The bills are added out of key order and with the parties mixed. A1 has 1250.50 + 99.99
        // + 100.00 = 1450.49, B22 has 390.75, the blank code 500.00 and Z9, which has no party
        // row, 700.00; together 3041.24. A changed row changes the sums a test may expect.
        for (const Row& r : std::vector<Row>{{{"BLPTCODE", Value("A1")}, {"BLNO", Value(12)}, {"BLAMT", Value(1250.5)}},
                                             {{"BLPTCODE", Value("B22")}, {"BLNO", Value(7)}, {"BLAMT", Value(80.0)}},
                                             {{"BLPTCODE", Value("A1")}, {"BLNO", Value(3)}, {"BLAMT", Value(99.99)}},
                                             {{"BLPTCODE", Value("B22")}, {"BLNO", Value(9)}, {"BLAMT", Value(310.75)}},
                                             {{"BLPTCODE", Value("")}, {"BLNO", Value(1)}, {"BLAMT", Value(500.0)}},
                                             {{"BLPTCODE", Value("A1")}, {"BLNO", Value(20)}, {"BLAMT", Value(100.0)}},
                                             {{"BLPTCODE", Value("Z9")}, {"BLNO", Value(4)}, {"BLAMT", Value(700.0)}}})
            tablestest::add(*bills, r);
        bills->CLOSE();
    }
    void TearDown() override {
        // Released by hand before the base tears down; as a member it would otherwise live until
        // the fixture's destructor, after TearDown.
        robot.reset();
        TablesFixture::TearDown();
    }
};

}  // namespace reporttest
