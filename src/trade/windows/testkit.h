// What the tests of the trade windows share: the trade calculations'
// company folder and tables, the robot on a fresh headless model, and the
// framework's boxes shown as the modal dialogs the robot answers.
#pragma once

#include <memory>

#include "platform/gui/robot.h"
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
};

}  // namespace tradewintest
