// The printer-port setting of LPT1: first use proposes the default queue,
// a queue the print server lacks is refused and the dialog stays, a
// confirmed queue takes LPT1's raw printing and comes back for the same
// user (another user keeps his own); the saved parameters hold the queue's
// name only, never a command.
#include "admin/corruption/windows/netuse.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "admin/corruption/windows/register.h"
#include "admin/register.h"
#include "platform/gui/headless.h"
#include "platform/gui/model.h"
#include "platform/gui/rawport.h"
#include "platform/gui/robot.h"
#include "platform/runtime/strfuncs.h"
#include "tables/testkit.h"

namespace {

using namespace tablestest;
using gui::test::Box;
using gui::test::Dialog;
using gui::test::Match;

// The program's main window as the per-user parameter sets reach it.
class NETUSEMAIN : public rt::Object {
    RT_CLASS(NETUSEMAIN)
public:
    rt::Value CALLCLASS;
    Value GETURFILETABLE(rt::Args) { return Value(rt::create("URFILESERVER"_sym)); }
};

class NetUse : public TablesFixture {
protected:
    std::unique_ptr<gui::test::Robot> robot;
    void SetUp() override {
        TablesFixture::SetUp();
        admin::register_classes();
        corruption_windows::register_classes();
        robot = std::make_unique<gui::test::Robot>();
        auto& headless = dynamic_cast<gui::HeadlessBackend&>(gui::Model::get().backend());
        gui::PrinterSettings laser;
        laser.device = "LASER";
        headless.printer_list.push_back(laser);
        gui::clear_raw_ports();
        NETUSEMAIN::static_class();
        GOMAINWINDOW = Value(rt::create("NETUSEMAIN"_sym));
        set_global("CUSERCODE"_sym, Value("U1"));
    }
    void TearDown() override {
        gui::clear_raw_ports();
        EXPECT_TRUE(robot->all_expectations_met());
        robot.reset();
        GOMAINWINDOW = Value();
        TablesFixture::TearDown();
    }
    static std::string lpt1() {
        gui::RawDestination d;
        std::string error;
        EXPECT_TRUE(gui::resolve_raw_port("LPT1:", d, error)) << error;
        return d.name;
    }
    Value show() {
        auto w = rt::create("NETUSEWIN"_sym);
        return rt::send(*w, "SHOW"_sym, {Value("Set Net Use LPT Port"), GOMAINWINDOW});
    }
};

}  // namespace

const rt::Class& NETUSEMAIN::static_class() {
    static const rt::Class& c = rt::ClassDef<NETUSEMAIN>("NETUSEMAIN")
                                    .creatable()
                                    .ivar("CALLCLASS", &NETUSEMAIN::CALLCLASS)
                                    .method("GETURFILETABLE", &NETUSEMAIN::GETURFILETABLE)
                                    .build();
    return c;
}

TEST_F(NetUse, AConfirmedQueueTakesLpt1AndComesBackForTheSameUser) {
    EXPECT_EQ(lpt1(), "") << "the default queue at first";
    robot->on_modal(Match::cls("PARAMETERWINDOW").caption("Set Net Use LPT Port"), [&](Dialog& d) {
        EXPECT_EQ(rt::alltrim(d.text("MQUEUE")), "");
        d.set("MQUEUE", "NET USE LPT1: \\\\PC7\\LASER");
        d.click("PUSHOKBUTTON");
        EXPECT_TRUE(d.is_open());
        ASSERT_EQ(ui.shown.size(), 1u);
        EXPECT_EQ(ui.shown[0].text, "The print server has no queue named NET USE LPT1: \\\\PC7\\LASER.");
        d.set("MQUEUE", "laser");
        d.click("PUSHOKBUTTON");
    });
    EXPECT_TRUE(rt::is_true(show()));
    // The edit takes the name in capitals; the queue is found case aside.
    EXPECT_EQ(lpt1(), "LASER");

    // Mapped again from the saved set, as when the company is next opened.
    gui::clear_raw_ports();
    corruption_windows::restore_lpt1_queue();
    EXPECT_EQ(lpt1(), "LASER");
    robot->on_modal(Match::cls("PARAMETERWINDOW"), [&](Dialog& d) {
        EXPECT_EQ(rt::alltrim(d.text("MQUEUE")), "LASER");
        d.click("PUSHEXITBUTTON");
    });
    EXPECT_FALSE(rt::is_true(show()));

    // Another user has no queue of his own: the default queue.
    set_global("CUSERCODE"_sym, Value("U2"));
    corruption_windows::restore_lpt1_queue();
    EXPECT_EQ(lpt1(), "");
}

TEST_F(NetUse, TheMainWindowsCommandOpensTheSetting) {
    const rt::Class& main = NETUSEMAIN::static_class();
    corruption_windows::add_net_use_command(main);
    robot->on_modal(Match::cls("PARAMETERWINDOW").caption("Set Net Use LPT Port"), [&](Dialog& d) {
        d.set("MQUEUE", "LASER");
        d.click("PUSHOKBUTTON");
    });
    EXPECT_TRUE(rt::is_true(rt::send(GOMAINWINDOW, "NETUSECOMMAND"_sym)));
    EXPECT_TRUE(rt::access(GOMAINWINDOW, "CALLCLASS"_sym).is_object());
    EXPECT_EQ(lpt1(), "LASER");
}
