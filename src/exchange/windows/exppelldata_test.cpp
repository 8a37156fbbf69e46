// The store data window: the four store settings shown from the global
// settings (on first use empty, no quantity format, "Upload Master Data"
// ticked), typed in capitals, kept among the rezu settings only by Export
// (read back from the parameter table), and a companion that is not there
// said while the values are kept.
#include "exchange/windows/exppelldata.h"

#include <gtest/gtest.h>

#include "exchange/windows/register.h"
#include "platform/gui/element.h"
#include "platform/gui/messages.h"
#include "platform/gui/robot.h"
#include "platform/gui/window.h"
#include "settings/rezu.h"
#include "tables/testkit.h"
#include "ui/windecl.h"

namespace {

using namespace tablestest;

class StoreDataWindow : public TablesFixture {
protected:
    std::unique_ptr<gui::test::Robot> robot;
    void SetUp() override {
        TablesFixture::SetUp();
        exchange_windows::register_classes();
        robot = std::make_unique<gui::test::Robot>();
    }
    void TearDown() override { robot.reset(); }

    // Opens the window and runs the script on it; whether it closed.
    bool with_window(const std::function<void(gui::test::Dialog&)>& script) {
        Value w(rt::create("EXPPELLDATA"_sym, {GOMAINWINDOW}));
        rt::send(w, "SHOW"_sym);
        gui::test::Dialog d = robot->driver(*dynamic_cast<gui::WINDOW*>(w.object_value()));
        script(d);
        return !dynamic_cast<gui::Element*>(w.object_value())->alive();
    }
    // The stored rezu value of a setting, as the parameter table holds it.
    std::string stored(const char* name) {
        for (const Value& r : UPDATEFASTPARAMETERS(FASTTABARRAY(), false))
            if (r.is_array() && rt::alltrim(rt::string_or_empty(r.array_value().get(1))) == name)
                return rt::alltrim(rt::string_or_empty(r.array_value().get(4)));
        return "(none)";
    }
};

std::string ticked(gui::test::Dialog& d) {
    const Value box = ui::control(d.window(), "ODCMONLYMASTER"_sym);
    return rt::is_true(rt::access(box, gui::msg::VALUE())) ? "ticked" : "not ticked";
}

TEST_F(StoreDataWindow, ExportKeepsTheValuesTypedAndSaysTheCompanionIsMissing) {
    std::vector<std::string> seen;
    EXPECT_TRUE(with_window([&](gui::test::Dialog& d) {
        seen.push_back(d.window().caption());
        seen.push_back(rt::rtrim(d.text("MSTOREID")) + "|" + rt::rtrim(d.text("MSTORENAME")) + "|" +
                       d.text("MCMBQTY") + "|" + ticked(d));
        d.type("MSTOREID", "st01");
        d.type("MSTORENAME", "shree medicals");
        d.select("MCMBQTY", "Qty Yes/No");
        d.click("MONLYMASTER");
        d.click("PBEXPORT");
    }));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_NE(ui.shown[0].text.find("Pellucor.exe"), std::string::npos);
    EXPECT_EQ(rt::string_or_empty(rt::access(GOGLOBALCONST, "STOREID"_sym)), "ST01");
    EXPECT_EQ(rt::string_or_empty(rt::access(GOGLOBALCONST, "STORENAME"_sym)), "SHREE MEDICALS");
    EXPECT_EQ(rt::string_or_empty(rt::access(GOGLOBALCONST, "QTYFMT"_sym)), "Q");
    EXPECT_FALSE(rt::is_true(rt::access(GOGLOBALCONST, "MEDONLYMAST"_sym)));
    EXPECT_EQ(stored("STOREID"), "ST01");
    EXPECT_EQ(stored("STORENAME"), "SHREE MEDICALS");
    EXPECT_EQ(stored("QTYFMT"), "Q");

    // The next opening shows what was kept; Exit keeps nothing typed.
    EXPECT_TRUE(with_window([&](gui::test::Dialog& d) {
        seen.push_back(rt::rtrim(d.text("MSTOREID")) + "|" + rt::rtrim(d.text("MSTORENAME")) + "|" +
                       d.text("MCMBQTY") + "|" + ticked(d));
        d.type("MSTOREID", "X");
        d.click("PBEXIT");
    }));
    EXPECT_EQ(rt::string_or_empty(rt::access(GOGLOBALCONST, "STOREID"_sym)), "ST01");
    EXPECT_EQ(seen, (std::vector<std::string>{"DataWindow Caption", "|||ticked", "ST01|SHREE MEDICALS|Qty Yes/No|not ticked"}));
}

}  // namespace
