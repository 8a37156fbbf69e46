// The purchase challan check's window on the robot, as a clerk uses it:
// its three boxes with their captions and starting values, and OK running
// the check to a file with what the boxes hold (the defaults: header data
// copied and pending challans recalculated; with the boxes turned round:
// neither, but the invoice lists completed). Read back by dbfread.
#include "admin/validation/windows/challancheck.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include "admin/validation/testkit.h"
#include "admin/validation/windows/balancevalidation.h"
#include "admin/validation/windows/challancheck_testkit.h"
#include "platform/gui/robot.h"
#include "platform/gui/window.h"
#include "reports/register.h"

namespace {

using namespace validationtest;
using gui::test::Dialog;

class ChallanWindow : public SecondEdition {
protected:
    std::unique_ptr<gui::test::Robot> robot;
    rt::Ref<validation_windows::CHLNSTCHECK> face;

    void SetUp() override {
        SecondEdition::SetUp();
        reports::register_classes();
        validation_windows::register_classes();
        robot = std::make_unique<gui::test::Robot>();
        set_global("PRINTMODE"_sym, Value("D"));
        set_global("MACHINEID"_sym, Value(""));
        challantest::fill_challan();
    }
    void TearDown() override {
        face = nullptr;
        robot.reset();
        SecondEdition::TearDown();
    }
    // The window as the main window's command makes it, modal over its
    // owner: `use` sets its boxes, then OK runs the check to a file, whose
    // text is returned.
    std::string run_to_file(const std::function<void(Dialog&)>& use) {
        face = rt::ref_cast<validation_windows::CHLNSTCHECK>(rt::create("CHLNSTCHECK"_sym, {GOMAINWINDOW}));
        robot->on_modal(gui::test::Match::cls("PARAMETERWINDOW"), [&](Dialog& d) {
            use(d);
            d.click("ZZONFILE");
            robot->answer_save_file(dir.win() + "CHLN.TXT");
            d.click("PUSHREPOKBUTTON");
        });
        rt::send(*face, "EXPOSE"_sym);
        std::ostringstream text;
        text << std::ifstream(os::find_case_insensitive(dir.str(), "CHLN.TXT"), std::ios::binary).rdbuf();
        return text.str();
    }
    std::vector<std::string> challan_lines() { return read("C_PKDTL.DBF", "LDISEQNO,CHALANNO,PHSEQNO,PENDQTY1"); }
};

TEST_F(ChallanWindow, TheBoxesStartAsTheChecksDefaultsAndOkRunsThem) {
    const std::string text = run_to_file([&](Dialog& d) {
        EXPECT_EQ(dynamic_cast<gui::WINDOW&>(d.window()).caption(), "Check Purchase Challan");
        const std::pair<const char*, bool> boxes[] = {
            {"RECALCPENDINGCHALLAN", true}, {"LUPDATEDTL", true}, {"LUPDATEINV", false}};
        for (const auto& [field, on] : boxes) {
            const Value c = rt::send(*face, "GETCONTROL"_sym, {Value(rt::Symbol(field))});
            ASSERT_TRUE(c.is_object()) << field;
            EXPECT_EQ(std::string(c.object_value()->rt_class().name().name()), "TBCHECKBOX") << field;
            EXPECT_EQ(rt::is_true(d.peek(field)), on) << field;
        }
        for (const char* caption : {"Recalculate Pending Challan", "Update Challan No in Detail", "Update Inv.No"})
            EXPECT_TRUE(d.has(caption)) << caption;
    });
    EXPECT_NE(text.find("Check Purchase Challan"), std::string::npos) << text;
    EXPECT_NE(text.find("Please Check following Entries"), std::string::npos) << text;
    EXPECT_EQ(text.find("P000777"), std::string::npos) << "the invoice lists were not asked for\n" << text;
    EXPECT_EQ(challan_lines(), (std::vector<std::string>{"01|CH-77||8", "02|CH-77|P000123|0"}));
    const auto pending = read("C_STOCK.DBF", "STSR,PDCD,TOTQTY1");
    EXPECT_EQ(std::count(pending.begin(), pending.end(), "K|P1|8"), 1) << "the uninvoiced line's pending line";
}

TEST_F(ChallanWindow, TheBoxesTurnedRoundListTheInvoicesAndLeaveThePendingChallans) {
    const std::string text = run_to_file([](Dialog& d) {
        d.click("RECALCPENDINGCHALLAN");
        d.click("LUPDATEDTL");
        d.click("LUPDATEINV");
    });
    EXPECT_NE(text.find("Purchase Entry No.P000777 & Challan Entry No A000001"), std::string::npos) << text;
    EXPECT_EQ(text.find("rerun this option"), std::string::npos) << "no recalculation\n" << text;
    EXPECT_EQ(challan_lines(), (std::vector<std::string>{"01|||0", "02||P000123,P000777|5"}));
    const auto kinds = read("C_STOCK.DBF", "STSR");
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), "K"), 0);
}

}  // namespace
