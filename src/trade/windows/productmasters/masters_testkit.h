// Tests only: the product masters' windows driven by the robot over a
// company folder with the number table open, and another station that
// holds a key in the number table while a test runs.
#pragma once

#include <unistd.h>

#include <functional>
#include <memory>

#include "core/globaltable.h"
#include "platform/gui/robot.h"
#include "platform/gui/winconst.h"
#include "trade/testkit.h"
#include "trade/windows/register.h"
#include "ui/window/table.h"
#include "util/testkit.h"

namespace masterstest {

using namespace tradetest;
using gui::test::Dialog;
using gui::test::kAlt;
using gui::test::Match;
using gui::test::Robot;

class MastersFixture : public TradeFixture {
protected:
    std::unique_ptr<Robot> robot;
    std::unique_ptr<testkit::BoxLog> boxes;
    rt::Ref<ui::TBTABLE> list;

    void SetUp() override {
        TradeFixture::SetUp();
        trade_windows::register_classes();
        robot = std::make_unique<Robot>();
        boxes = std::make_unique<testkit::BoxLog>();
        set_global("MACHINEID"_sym, Value(rt::padr("PC1", 15)));
        ASSERT_TRUE(GLOBALOPEN());
    }
    void TearDown() override {
        if (list && list->alive()) list->TBEXIT({});
        list = {};
        GLOBALCLOSE();
        EXPECT_TRUE(robot->all_expectations_met());
        boxes.reset();
        robot.reset();
        TradeFixture::TearDown();
    }
    Dialog open_list(const char* cls, rt::Args args = {}) {
        list = rt::ref_cast<ui::TBTABLE>(rt::create(rt::Symbol(cls), args));
        rt::send(*list, "SHOW"_sym);
        return robot->find(Match::cls(cls));
    }
    // The list on the row of the key (in its order), then its command
    // (Alt + letter): the form.
    Dialog command(Dialog& l, const char* form, char letter, const char* key = nullptr) {
        if (key) {
            EXPECT_TRUE(rt::is_true(rt::send(list->server(), "SEEK"_sym, {Value(key)})));
        }
        l.focus("BROWSER");
        l.key(letter, kAlt);
        return robot->find(Match::cls(form));
    }
    std::vector<std::string> shown() {
        std::vector<std::string> out;
        for (const auto& b : boxes->boxes) out.push_back(b.text);
        for (const auto& b : ui.shown) out.push_back(b.text);
        boxes->boxes.clear();
        ui.shown.clear();
        return out;
    }
    static bool other_node(const std::vector<std::string>& seen) {
        return seen.size() == 1 && seen[0].rfind("Same Value is being used at other node ; ", 0) == 0;
    }
    // Another station holds the value of the series in the number table
    // (adding it or not) until the returned function is called, which
    // answers the station's exit code.
    std::function<int()> other_station_holds(const char* series, const std::string& value, bool adding) {
        int go[2], done[2];
        EXPECT_EQ(::pipe(go), 0);
        EXPECT_EQ(::pipe(done), 0);
        pid_t pid = testkit::spawn([&, go0 = go[0], done1 = done[1]] {
            GLOBALCLOSE();
            set_global("MACHINEID"_sym, Value(rt::padr("PC2", 15)));
            if (!GLOBALOPEN()) return 1;
            const bool held = rt::is_true(
                rt::send(GOGLOBALTABLE, "ADDREC"_sym,
                         {Value(rt::padr("PC2", 15)), Value(adding), Value(series), Value(value), GOGLOBALTABLE}));
            char c = held ? 'y' : 'n';
            if (::write(done1, &c, 1) != 1) return 2;
            if (::read(go0, &c, 1) != 1) return 3;
            GLOBALCLOSE();
            return 0;
        });
        char c = 0;
        EXPECT_EQ(::read(done[0], &c, 1), 1);
        EXPECT_EQ(c, 'y');
        const int go1 = go[1];
        return [pid, go1] {
            if (::write(go1, "g", 1) != 1) return -1;
            return testkit::wait_for(pid);
        };
    }
};

}  // namespace masterstest
