// The quick-launch panels, driven through the robot over a main window that
// notes the commands it runs: the company button, the minimise and restore
// around a command, Check Data, the quit question on Esc, and the second
// edition's expiry and patient labels.
#include "ui/picklists/panels.h"

#include "platform/gui/control.h"
#include "platform/gui/shell.h"
#include "platform/gui/types.h"
#include "platform/gui/winconst.h"
#include "ui/classdef.h"
#include "ui/picklists/testkit.h"

using namespace picktest;
using gui::test::Box;
using gui::test::Match;

namespace {

// The main window as far as the panel needs it.
class TESTMAINFRAME : public gui::SHELLWINDOW {
    RT_CLASS(TESTMAINFRAME)
public:
    std::vector<std::string> ran;
    rt::Value note(const char* what) {
        ran.push_back(what);
        return rt::Value(true);
    }
    // Opens a window of its own, as the calculator does.
    rt::Value DISPCALCULATOR(rt::Args) {
        opened = rt::create("CHILDAPPWINDOW"_sym, {Value(this)});
        rt::send(*opened, "SHOW"_sym);
        return note("DISPCALCULATOR");
    }
    rt::Ref<rt::Object> opened;
    rt::Value CHECKDBFFORVARIFY(rt::Args) { return note("CHECKDBFFORVARIFY"); }
    rt::Value CREATENTX(rt::Args a) {
        return note(
            (std::string("CREATENTX ") + (rt::is_true(a[0]) ? "T" : "F") + (rt::is_true(a[1]) ? "T" : "F")).c_str());
    }
    rt::Value SENDNOMETHODEVENT(rt::Args) {
        note("SENDNOMETHODEVENT");
        return rt::Value(false);
    }
    rt::Value CLOSEALLCHILDREN(rt::Args) { return note("CLOSEALLCHILDREN"); }
    rt::Value ENDWINDOW(rt::Args) override { return note("ENDWINDOW"); }
};

class TESTCOMPANYINFO : public rt::Object {
    RT_CLASS(TESTCOMPANYINFO)
public:
    std::string NAME = "  Shah & Sons Pharma ";
};

class Panels : public PickFixture {
protected:
    rt::Ref<TESTMAINFRAME> frame;
    rt::Ref<ui::MAINOPTIONWINDOW> panel;
    rt::Value kn_slot, qx_slot;

    void SetUp() override {
        PickFixture::SetUp();
        TESTMAINFRAME::static_class();
        TESTCOMPANYINFO::static_class();
        ui::set_panel_slots(&kn_slot, &qx_slot);
        frame = rt::ref_cast<TESTMAINFRAME>(rt::create("TESTMAINFRAME"_sym));
        rt::send(*frame, "SHOW"_sym);
        GOMAINWINDOW = Value(frame);
        GOCURCOMPANY = Value(rt::create("TESTCOMPANYINFO"_sym));
    }
    void TearDown() override {
        if (panel && panel->alive()) rt::send(*panel, "DESTROY"_sym);
        ui::set_panel_slots(nullptr, nullptr);
        kn_slot = qx_slot = Value();
        if (frame && frame->alive()) rt::send(*frame, "DESTROY"_sym);
        PickFixture::TearDown();
    }
    ui::MAINOPTIONWINDOW& open(const char* cls) {
        panel = make<ui::MAINOPTIONWINDOW>(cls, {Value(frame)});
        rt::send(*panel, "SHOW"_sym);
        return *panel;
    }
    bool minimised() { return panel->show_state() == gui::kShowMinimized; }
};

}  // namespace

const rt::Class& TESTMAINFRAME::static_class() {
    using W = TESTMAINFRAME;
    static const rt::Class& c = rt::ClassDef<W>("TESTMAINFRAME", gui::SHELLWINDOW::static_class())
                                    .creatable()
                                    .method("DISPCALCULATOR", &W::DISPCALCULATOR)
                                    .method("CHECKDBFFORVARIFY", &W::CHECKDBFFORVARIFY)
                                    .method("CREATENTX", &W::CREATENTX)
                                    .method("SENDNOMETHODEVENT", &W::SENDNOMETHODEVENT)
                                    .method("CLOSEALLCHILDREN", &W::CLOSEALLCHILDREN)
                                    .method("ENDWINDOW", &W::ENDWINDOW)
                                    .build();
    return c;
}

const rt::Class& TESTCOMPANYINFO::static_class() {
    static const rt::Class& c =
        rt::ClassDef<TESTCOMPANYINFO>("TESTCOMPANYINFO").creatable().ivar("NAME", &TESTCOMPANYINFO::NAME).build();
    return c;
}

TEST_F(Panels, APanelShowsTheCompanyAndRunsTheCommandOfItsButtons) {
    auto& p = open("MAINOPTIONWINDOW");
    EXPECT_EQ(p.caption(), "MENU");
    EXPECT_EQ(kn_slot.object_value(), &p);
    Dialog d = drive(p);
    EXPECT_EQ(d.text("CHANGECOMPANY"), "Shah && Sons Pharma");
    // A main-window command that opens a window: the panel gives way to it.
    d.click("DISPCALCULATOR");
    EXPECT_EQ(frame->ran, (std::vector<std::string>{"DISPCALCULATOR"}));
    EXPECT_TRUE(minimised());
    rt::send(*frame->opened, "DESTROY"_sym);
    rt::send(p, "SHOW"_sym, {Value(1)});
    // A name that names nothing in this edition: the panel stays as it was
    // and says so, naming the picture button by its label.
    frame->ran.clear();
    robot.answer_box(Match::any().text("\"Sales Challan\" is not part of this edition of the program."), Box::Ok);
    d.click("PKHDRBROWSER");
    EXPECT_EQ(frame->ran, (std::vector<std::string>{"SENDNOMETHODEVENT"}));
    EXPECT_FALSE(minimised());
    EXPECT_TRUE(robot.all_expectations_met()) << robot.unmet().front();
    // Check Data: the structure check, then the index rebuild; the panel comes back.
    frame->ran.clear();
    d.click("STRUCTUREVERIFY");
    EXPECT_EQ(frame->ran, (std::vector<std::string>{"CHECKDBFFORVARIFY", "CREATENTX TF"}));
    EXPECT_FALSE(minimised());
}

TEST_F(Panels, EscAsksWhetherToQuitAndYesEndsTheProgram) {
    {
        auto& first = open("MAINOPTIONWINDOW");
        // The close box asks too; No keeps the panel, and so does Exit's No.
        robot.answer_box(Match::any().caption("MENU").text("Quit"), Box::No);
        drive(first).close();
        robot.answer_box(Match::any().caption("MENU").text("Quit"), Box::No);
        drive(first).click("PBEXIT");
        EXPECT_TRUE(robot.all_expectations_met());
        EXPECT_TRUE(first.alive());
        rt::send(first, "DESTROY"_sym);
    }
    auto& p = open("MAINOPTIONWINDOW");
    Dialog d = drive(p);
    d.key(gui::VK_ESCAPE, gui::test::kShift);  // no question
    EXPECT_TRUE(robot.all_expectations_met());
    robot.answer_box(Match::any().caption("MENU").text("Quit"), Box::No);
    d.key(gui::VK_ESCAPE);
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_TRUE(p.alive());
    robot.answer_box(Match::any().caption("MENU").text("Quit"), Box::Yes);
    d.key(gui::VK_ESCAPE);
    EXPECT_TRUE(robot.all_expectations_met());
    EXPECT_FALSE(p.alive());
    EXPECT_EQ(frame->ran, (std::vector<std::string>{"CLOSEALLCHILDREN", "ENDWINDOW"}));
}

TEST_F(Panels, TheSecondEditionsPanelNamesPatientsAndHidesExpiryWithoutIt) {
    set_sys("USEEXPIRY"_sym, Value(false));
    set_sys("PTPRMPT"_sym, Value(" Customer "));
    auto& p = open("CMAINOPTIONWINDOW");
    EXPECT_EQ(qx_slot.object_value(), &p);
    EXPECT_TRUE(kn_slot.is_nil());
    Dialog d = drive(p);
    EXPECT_EQ(d.text("LABEL115"), "Customer Query");
    EXPECT_FALSE(d.control("EXPIRYREPOWIN_COMPPDWISE").enabled());
    EXPECT_FALSE(d.control("LABEL109").enabled());
    rt::send(p, "DISABLE"_sym);
    rt::send(ui::control(p, "OCCQZSALESINVOICEBROWSER"_sym), "DISABLE"_sym);
    rt::send(p, "ENABLE"_sym);
    rt::send(p, "MENUITEMENABLEALL"_sym);
    EXPECT_TRUE(d.control("QZSALESINVOICEBROWSER").enabled());
}
