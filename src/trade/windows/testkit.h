// What the tests of the trade windows share: the trade calculations'
// company folder and tables, the robot on a fresh headless model, the
// framework's boxes shown as the modal dialogs the robot answers, and the
// kill trials of a window's product write.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gui/robot.h"
#include "trade/productmasters/productwrite.h"
#include "trade/testkit.h"
#include "trade/windows/register.h"
#include "ui/boxes.h"

namespace tradewintest {

using namespace tradetest;
using gui::test::Box;
using gui::test::Dialog;
using gui::test::Match;
using gui::test::Robot;

class TradeWindowFixture : public TradeFixture {
protected:
    std::unique_ptr<Robot> robot;
    std::unique_ptr<ui::WindowBoxes> boxes;

    void SetUp() override {
        TradeFixture::SetUp();
        trade_windows::register_classes();
        robot = std::make_unique<Robot>();
        boxes = std::make_unique<ui::WindowBoxes>();
        set_global("CURRENTDATE"_sym, date(2014, 7, 15));
    }
    void TearDown() override {
        EXPECT_TRUE(robot->all_expectations_met());
        for (const rt::Error& e : errors) ADD_FAILURE() << e.text();
        boxes.reset();
        robot.reset();
        TradeFixture::TearDown();
    }
    // A window of the class by name with its creation arguments.
    template <class W>
    static rt::Ref<W> make(const char* cls, rt::Args args = {}) {
        return rt::ref_cast<W>(rt::create(rt::Symbol(cls), args));
    }
    static double num(const Value& v) { return v.is_number() ? v.number_value() : -1; }
    // A window's product write (`update`, run in a process of its own, as
    // another station's would be) killed at its second and at its third
    // product: each time the next write's recovery puts the products back
    // as `rows` read them before. Stopped at its second, it keeps an entry
    // on another station out with a refusal naming `tool`, and let go it
    // ends whole (what it wrote is the caller's to check).
    static void product_write_killed_and_stopped(const std::function<int()>& update,
                                                 const std::function<std::vector<std::string>()>& rows,
                                                 const std::string& tool) {
        const auto before = rows();
        for (const char* at : {"product write#2", "product write#3"}) {
            testkit::StoppedWriter writer(at, update);
            ASSERT_TRUE(writer.stopped()) << at;
            writer.kill();
            EXPECT_NE(rows(), before) << at << ": the kill came after a write";
            auto next = open("PRODUCT");
            EXPECT_TRUE(trade::productmasters::recover_products(*next)) << at;
            next->CLOSE();
            EXPECT_EQ(rows(), before) << at;
        }
        testkit::StoppedWriter writer("product write#2", update);
        ASSERT_TRUE(writer.stopped());
        EXPECT_TRUE(testkit::entry_refused_for(tool));
        EXPECT_EQ(writer.go_on(), 0);
    }
};

}  // namespace tradewintest
