// The order verification window over a company's order book: every line
// listed and ticked, the selection buttons, Verify appending the ticked
// lines to INV_DTL each time it is pressed, nothing called complete when
// nothing was ticked, and Esc closing the window.
#include "exchange/windows/onlinewin.h"

#include <gtest/gtest.h>

#include "exchange/windows/register.h"
#include "platform/gui/grid.h"
#include "platform/gui/robot.h"
#include "platform/gui/winconst.h"
#include "platform/runtime/strfuncs.h"
#include "tables/testkit.h"
#include "ui/windecl.h"

namespace {

using namespace tablestest;
using exchange_windows::OMBRELWIN;
using gui::test::Dialog;
using gui::test::Match;

// Each test starts from one product and three order lines. A test drives the window through the
// robot, then reads the outcome from three places: the window's own array (ticks), the INV_DTL
// table (verified) and the message boxes recorded so far (boxes).
class VerificationWindow : public TablesFixture {
protected:
    const char* edition() const override { return "QX"; }
    std::unique_ptr<gui::test::Robot> robot;
    void SetUp() override {
        TablesFixture::SetUp();
        // The classes are registered before a window is made, because open_window creates
        // OMBRELWIN by its name at run time.
        exchange_windows::register_classes();
        robot = std::make_unique<gui::test::Robot>();
        auto pd = open("PRODUCT", Value(2), Value("PD_CD"));
        add(*pd, {{"PDCODE", Value("P000017")}, {"PDNAME", Value("PARACETAMOL 500")}, {"PDPACKING", Value("10'S")}});
        pd->CLOSE();
        auto book = open("C_FDDTL", Value(2), Value("FD_NO"));
        // The lines go in as 3, 1, 2 on purpose: the tests expect 1, 2, 3, so a list that merely
        // followed the order of entry would fail.
        for (int no : {3, 1, 2})
            add(*book, {{"FDSR", Value("F")}, {"FDSSR", Value("A")}, {"FDSEQNO", Value(no)}, {"FDISEQNO", Value(1)},
                        {"PDCD", Value("P000017")}, {"QTY1", Value(3)}, {"QTY2", Value(1)}, {"RATE", Value(12.5)},
                        {"FDDATE", date(2026, 12, 28)}});
        book->CLOSE();
    }
    void TearDown() override { robot.reset(); }
    rt::Ref<OMBRELWIN> window;
    // The mode is the fourth creation argument; the tests use "O" for the order list and "X" for a
    // mode that lists nothing.
    Dialog open_window(const char* mode = "O") {
        window = rt::ref_cast<OMBRELWIN>(rt::create("OMBRELWIN"_sym, {GOMAINWINDOW, Value(), Value(), Value(mode)}));
        rt::send(*window, "SHOW"_sym);
        return robot->find(Match::cls("OMBRELWIN"));
    }
    std::vector<std::string> ticks() {
        std::vector<std::string> out;
        for (const Value& r : window->AOMBRELARRAY.array_value())
            out.push_back(std::to_string(static_cast<int>(r.array_value().get(3).number_value())) +
                          (rt::is_true(r.array_value().get(1)) ? "+" : "-"));
        return out;
    }
    // An amount of 37.5 becomes "37.500000" and is cut to its first five characters, "37.50"; a
    // longer amount would lose decimals here.
    std::vector<std::string> verified() {
        auto t = open("INV_DTL", Value(2));
        std::vector<std::string> out;
        for (t->go_top(); !t->eof(); t->skip(1))
            out.push_back(rt::alltrim(text(*t, "TRANSR")) + " " + rt::alltrim(text(*t, "TRANNO")) + " " +
                          std::to_string(number(*t, "AMOUNT")).substr(0, 5) + (rt::is_true(t->get("VERIFY"_sym)) ? " V" : ""));
        t->CLOSE();
        return out;
    }
    std::vector<std::string> boxes() {
        std::vector<std::string> b;
        for (const auto& s : ui.shown) b.push_back(s.caption + ": " + s.text);
        // Emptied after reading, so each call returns just the boxes shown since the call before.
        ui.shown.clear();
        return b;
    }
};

TEST_F(VerificationWindow, EveryLineTickedTheButtonsAndVerifyEachTime) {
    Dialog w = open_window();
    EXPECT_EQ(w.window().caption(), "Ombrel Verify Order");
    EXPECT_EQ(ticks(), (std::vector<std::string>{"1+", "2+", "3+"}));
    w.click("PBSELECT");  // the current row, the first
    EXPECT_EQ(ticks(), (std::vector<std::string>{"1-", "2+", "3+"}));
    w.click("PBINVERTALL");
    EXPECT_EQ(ticks(), (std::vector<std::string>{"1+", "2-", "3-"}));
    w.click("PBOK");
    EXPECT_EQ(boxes(), (std::vector<std::string>{"Information: Completed"}));
    w.click("PBOK");  // again: appended again
    EXPECT_EQ(boxes(), (std::vector<std::string>{"Information: Completed"}));
    // The amount is QTY1 times RATE, 3 x 12.50 = 37.50; the QTY2 of 1 adds nothing to it.
    EXPECT_EQ(verified(), (std::vector<std::string>{"PORD 1 37.50 V", "PORD 1 37.50 V"}));
    w.click("PBDESELECTALL");
    w.click("PBOK");
    EXPECT_EQ(boxes(), (std::vector<std::string>{"Information: No line is ticked: nothing was verified"}));
    // Still the two rows from before: pressing Verify with no tick wrote nothing.
    EXPECT_EQ(verified().size(), 2u);
    w.click("PBSELECTALL");
    EXPECT_EQ(ticks(), (std::vector<std::string>{"1+", "2+", "3+"}));
    w.click("PBEXIT");
    EXPECT_FALSE(w.is_open());
}

TEST_F(VerificationWindow, OnlyTheTickColumnCanBeEdited) {
    Dialog w = open_window();
    auto* grid = dynamic_cast<gui::BBROWSER*>(ui::control(*window, "ODCOMBRELBROWSER"_sym).object_value());
    ASSERT_NE(grid, nullptr);
    std::vector<std::string> editable;
    size_t columns = 0;
    for (gui::BDATACOLUMN* c : grid->open_columns()) {
        ++columns;
        if (c->editable) editable.push_back(rt::upper(c->field.name()));
    }
    // The count shows that the loop really saw the columns, so the single editable one is not the
    // result of a short list.
    EXPECT_EQ(columns, 11u);
    EXPECT_EQ(editable, std::vector<std::string>{"SELECTED"});
    w.click("PBEXIT");
    EXPECT_FALSE(w.is_open());
}

TEST_F(VerificationWindow, AnotherModeListsNothingAndEscCloses) {
    Dialog w = open_window("X");
    EXPECT_EQ(w.window().caption(), "Ombrel Verification");
    EXPECT_TRUE(window->AOMBRELARRAY.array_value().empty());
    w.click("PBSELECT");  // an empty grid: nothing happens
    w.key(gui::VK_ESCAPE);
    EXPECT_FALSE(w.is_open());
}

}  // namespace
