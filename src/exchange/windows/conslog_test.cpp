// The consolidation's status log: each step's row appears when the step
// begins, with its time and a blank end, and takes its end time when it is
// done; the window shows the log in its three columns and closes on OK,
// while the run goes on writing to the log it had.
#include "exchange/windows/conslog.h"

#include <gtest/gtest.h>

#include <regex>

#include "exchange/windows/register.h"
#include "platform/gui/element.h"
#include "platform/gui/robot.h"
#include "platform/gui/window.h"
#include "platform/runtime/convert.h"
#include "tables/testkit.h"
#include "ui/classdef.h"
#include "ui/grid/browser.h"
#include "ui/windecl.h"

using rt::Value;
using namespace tablestest;

namespace {

class ConsLog : public TablesFixture {
protected:
    gui::test::Robot robot;
    void SetUp() override {
        TablesFixture::SetUp();
        exchange_windows::register_classes();
    }
    static std::string field(CONSSERVER& log, int record, const char* name) {
        log.go_to(record);
        return rt::string_or_empty(rt::access(Value(&log), rt::Symbol(name)));
    }
};

TEST_F(ConsLog, EachStepShowsWhileItRunsAndTakesItsEndTimeWhenDone) {
    auto log = rt::ref_cast<CONSSERVER>(rt::create("CONSSERVER"_sym));
    ASSERT_TRUE(log);
    ASSERT_EQ(log->structure().size(), 3u);
    EXPECT_EQ(log->last_rec(), 0);
    Value window(rt::create("CONSLOGWIN"_sym, {Value(), Value(), Value(), Value(log)}));
    rt::send(window, "SHOW"_sym);
    gui::test::Dialog d = robot.driver(*dynamic_cast<gui::WINDOW*>(window.object_value()));
    EXPECT_EQ(rt::string_or_empty(rt::access(window, "CAPTION"_sym)), "Consolidation Status ");
    EXPECT_EQ(rt::access(window, "OCONSARRSERVER"_sym).object_value(), log.get());
    auto* grid = ui::as<ui::TBBROWSER>(ui::control(*window.object_value(), "ODCMCONSBROWSER"_sym));
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->shown_texts().empty());  // no ticked branch: open and empty

    const std::regex clock("[0-2][0-9]:[0-5][0-9]:[0-5][0-9] *");
    // The longest description a run writes, with a two-character branch code.
    const std::string vat = "Generating Vat Tables of Branch: 01";
    ASSERT_EQ(vat.size(), 35u);
    {
        exchange_windows::LoggedStep accounts(*log, "Account Consolidation of Branch: 01");
        EXPECT_EQ(log->last_rec(), 1);
        EXPECT_TRUE(std::regex_match(field(*log, 1, "STARTTIME"), clock));
        EXPECT_EQ(field(*log, 1, "ENDTIME"), std::string(15, ' '));
        EXPECT_FALSE(grid->shown_texts().empty());
        accounts.done();
        EXPECT_TRUE(std::regex_match(field(*log, 1, "ENDTIME"), clock));
    }
    // The user closes the window half-way: the run writes on.
    d.click("PBOK");
    EXPECT_FALSE(dynamic_cast<gui::Element*>(window.object_value())->alive());
    EXPECT_EQ(log->last_rec(), 1);
    exchange_windows::LoggedStep tax(*log, vat);
    tax.done();
    ASSERT_EQ(log->last_rec(), 2);
    EXPECT_EQ(rt::rtrim(field(*log, 2, "DESCRIPTION")), vat);
    EXPECT_EQ(field(*log, 1, "DESCRIPTION"), rt::padr("Account Consolidation of Branch: 01", 50));
    EXPECT_TRUE(std::regex_match(field(*log, 2, "ENDTIME"), clock));
    // The columns the grid shows.
    const Value columns = rt::send(window, "GETBROWSERCOL"_sym);
    ASSERT_TRUE(columns.is_array());
    std::vector<std::string> captions;
    for (const Value& c : columns.array_value()) captions.push_back(rt::string_or_empty(c.array_value().get(1)));
    EXPECT_EQ(captions, (std::vector<std::string>{"Description", "Start Time", "End Time "}));
    for (const rt::Error& e : errors) ADD_FAILURE() << e.text();
}

}  // namespace
