// The top products upload window: the count preset at 5000, the chosen
// count sent as a number, and Exit sending nothing.
#include "app/topupload.h"

#include <gtest/gtest.h>

#include "app/mainwindow.h"
#include "app/start.h"
#include "core/context.h"
#include "platform/gui/robot.h"
#include "platform/runtime/convert.h"
#include "platform/runtime/settings.h"
#include "ui/boxes.h"
#include "util/context.h"
#include "util/testkit.h"

using gui::test::Dialog;
using gui::test::Match;
using rt::Value;

namespace {

// Counts received by the test's main window, in order of arrival. It is shared by the tests of the
// process, so SetUp empties it.
std::vector<Value> g_sent;

class TOPUPMAIN : public MAINWINDOW {
    RT_CLASS(TOPUPMAIN)
public:
    // Records the argument as it came, without converting it, so that a test can check its type as
    // well as its value.
    Value TOPUPCMAPPING(rt::Args a) {
        g_sent.push_back(a[0]);
        return Value(true);
    }
};

// SetUp creates the window by name and the dialog reaches its method by symbol, so the class has
// to be creatable and the method registered.
const rt::Class& TOPUPMAIN::static_class() {
    static const rt::Class& c = rt::ClassDef<TOPUPMAIN>("TOPUPMAIN", MAINWINDOW::static_class())
                                    .creatable()
                                    .method("TOPUPCMAPPING", &TOPUPMAIN::TOPUPCMAPPING)
                                    .build();
    return c;
}

class TopUpload : public ::testing::Test {
protected:
    rt::SettingsScope settings_scope;
    std::unique_ptr<gui::test::Robot> robot;
    std::unique_ptr<ui::WindowBoxes> boxes;

    void SetUp() override {
        rt::register_library();
        app::register_start();
        // Called for its effect: the class must be registered before the create by name below.
        TOPUPMAIN::static_class();
        robot = std::make_unique<gui::test::Robot>();
        boxes = std::make_unique<ui::WindowBoxes>();
        GOSYSCONST = Value(rt::create("SYSCONSTCLASS"_sym, {Value("KN")}));
        GOGLOBALCONST = Value(rt::create("GLOBALCONSTCLASS"_sym));
        GOMAINWINDOW = Value(rt::create("TOPUPMAIN"_sym, {Value(rt::create("APP"_sym))}));
        rt::send(GOMAINWINDOW, "SHOW"_sym);
        g_sent.clear();
    }
    void TearDown() override {
        for (Value* g : {&GOSYSCONST, &GOGLOBALCONST, &GOMAINWINDOW}) *g = Value();
        boxes.reset();
        robot.reset();
    }
    // The reference w ends with this function; the test goes on through the robot's Dialog, found
    // by class name.
    Dialog open() {
        rt::Ref<rt::Object> w = rt::create("TOPUPLOAD"_sym, {GOMAINWINDOW});
        rt::send(*w, "SHOW"_sym);
        return robot->find(Match::cls("TOPUPLOAD"));
    }
};

TEST_F(TopUpload, ThePresetOrTheChosenCountIsSentAsANumber) {
    Dialog w = open();
    w.click("PBUPLOAD");
    EXPECT_FALSE(w.is_open());
    ASSERT_EQ(g_sent.size(), 1u);
    EXPECT_TRUE(g_sent[0].is_number());
    EXPECT_EQ(g_sent[0].number_value(), 5000);
    // The second window adds to the same g_sent, hence two entries and the new count at index 1.
    Dialog again = open();
    again.select("MTOPLIST", "10000");
    again.click("PBUPLOAD");
    ASSERT_EQ(g_sent.size(), 2u);
    EXPECT_EQ(g_sent[1].number_value(), 10000);
}

TEST_F(TopUpload, ExitStartsNothing) {
    Dialog w = open();
    w.click("PBEXIT");
    EXPECT_FALSE(w.is_open());
    // Exit shares its closing step with Upload, so the empty list shows that closing alone sends
    // no count.
    EXPECT_TRUE(g_sent.empty());
}

}  // namespace
