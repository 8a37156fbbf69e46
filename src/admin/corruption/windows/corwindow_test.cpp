// The check window over a company's tables: the chosen tables scanned, the
// findings listed with their ticks, the ticks set and cleared, the ticked
// records marked deleted and counted, and a check that finds nothing closing
// the window.
#include "admin/corruption/windows/corwindow.h"

#include <gtest/gtest.h>

#include "admin/corruption/windows/fieldhandler.h"
#include "admin/corruption/windows/register.h"
#include "platform/gui/robot.h"
#include "tables/testkit.h"
#include "ui/picklists/register.h"

namespace {

using namespace tablestest;

class CorWindow : public TablesFixture {
protected:
    void SetUp() override {
        TablesFixture::SetUp();
        corruption_windows::register_classes();
        check("PRODUCT");
        check("ACCOUNT");
        append_rows("PRODUCT.DBF", {{{"PDCODE", Value("P1")}, {"PDNAME", Value("ANACIN")}},
                                    {{"PDCODE", Value("")}, {"PDNAME", Value("NO CODE")}},
                                    {{"PDCODE", Value("P3")}, {"PDNAME", Value("")}},
                                    {{"PDCODE", Value("P4")}, {"PDNAME", Value("DISPRIN")}}});
        append_rows("ACCOUNT.DBF", {{{"ACISNO", Value("")}, {"ACNAME", Value("SUSPENSE")}}});
    }
    rt::Ref<CORWINDOW> window() {
        auto w = rt::ref_cast<CORWINDOW>(rt::create("CORWINDOW"_sym, {Value()}));
        EXPECT_TRUE(w);
        return w;
    }
    // Each finding row as "TABLE:record:tick".
    static Texts findings(CORWINDOW& w) {
        Texts out;
        const rt::Array rows = w.RECARRAY.array_value();
        for (size_t i = 1; i <= rows.size(); ++i) {
            const rt::Array r = rows.get(i).array_value();
            out.push_back(rt::string_or_empty(r.get(2)) + ":" + std::to_string(r.get(6).as_int()) + ":" +
                          (rt::is_true(r.get(1)) ? "T" : "F"));
        }
        return out;
    }
    Texts live_products() {
        auto t = rt::ref_cast<DBFSERVER>(rt::create("DBFSERVER"_sym, {Value(dir.win() + "PRODUCT.DBF")}));
        Texts out;
        for (t->go_top(); !t->eof(); t->skip(1)) out.push_back(shown(t->get("PDNAME"_sym)));
        t->CLOSE();
        return out;
    }
};

TEST_F(CorWindow, TheChosenTablesAreScannedAndTheTickedFindingsRemoved) {
    size_t offered = 0;
    ui.on_select = [&](const rt::Array& choices, const rt::Array& rows) {
        offered = choices.size();
        for (size_t i = 1; i <= rows.size(); ++i) EXPECT_TRUE(rt::is_true(rows.get(i).array_value().get(2)));
        return true;
    };
    auto w = window();
    EXPECT_TRUE(w->PBFILES());
    EXPECT_EQ(offered, 23u);
    EXPECT_EQ(findings(*w), (Texts{"PRODUCT:2:T", "PRODUCT:3:T", "ACCOUNT:1:T"}));
    w->PBINVERTALL();
    EXPECT_EQ(findings(*w), (Texts{"PRODUCT:2:F", "PRODUCT:3:F", "ACCOUNT:1:F"}));
    w->PBSELECT();  // the grid's first row
    EXPECT_EQ(findings(*w), (Texts{"PRODUCT:2:T", "PRODUCT:3:F", "ACCOUNT:1:F"}));
    EXPECT_TRUE(w->PBOK());
    EXPECT_EQ(live_products(), (Texts{"ANACIN", "", "DISPRIN"}));
    EXPECT_EQ(ui.shown.back().text, "1 record(s) marked deleted.");
    w->PBSELECTALL();
    w->PBDESELECTALL();
    EXPECT_EQ(findings(*w), (Texts{"PRODUCT:2:F", "PRODUCT:3:F", "ACCOUNT:1:F"}));
    w->PBEXIT();
}

TEST_F(CorWindow, NoTableChosenEndsInNoCorruptionFoundAndTheWindowCloses) {
    ui.on_select = [](const rt::Array&, const rt::Array& rows) {
        for (size_t i = 1; i <= rows.size(); ++i) rows.get(i).array_value().at(2) = Value(false);
        return true;
    };
    auto w = window();
    w->PBFILES();
    ASSERT_FALSE(ui.shown.empty());
    EXPECT_EQ(ui.shown.back().caption, "Information");
    EXPECT_EQ(ui.shown.back().text, "No Corruption Found");
    EXPECT_FALSE(w->alive());
    EXPECT_EQ(live_products().size(), 4u);
}

namespace handler {

TEST_F(CorWindow, TheFieldHandlerScansTheMarkedTablesAndShowsTheListing) {
    ui::register_picklist_classes();
    gui::test::Robot robot;
    append_rows("ACCOUNT.DBF", {{{"ACISNO", Value("BAD")}, {"ACNAME", Value("SUS\x01PENSE")}}});
    ui.on_select = [](const rt::Array&, const rt::Array& rows) {
        for (size_t i = 1; i <= rows.size(); ++i) {
            rt::Array r = rows.get(i).array_value();
            r.at(2) = Value(rt::alltrim(rt::string_or_empty(r.get(1))) == "ACCOUNT");
        }
        return true;
    };
    bool shown = false;
    robot.on_modal(gui::test::Match::cls("CWINPREVIEWWINDOW"), [&](gui::test::Dialog& d) {
        shown = true;
        d.click("DESTROY");
    });
    auto h = rt::ref_cast<CORRUPTIONHANDLER>(rt::create("CCORRUPTIONHANDLER"_sym));
    ASSERT_TRUE(h);
    EXPECT_TRUE(h->SHOW());
    EXPECT_TRUE(shown);
    EXPECT_TRUE(robot.all_expectations_met());
    const rt::Array files = h->CORRUPTEDFILEARR.array_value();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(rt::string_or_empty(files.get(1)), "ACCOUNT.DBF");
}

}  // namespace handler

}  // namespace

TEST_F(CorWindow, OnlyTheTickOfAFindingCanBeEditedInTheGrid) {
    ui.on_select = [](const rt::Array&, const rt::Array&) { return true; };
    auto w = window();
    ASSERT_TRUE(w->PBFILES());
    auto* grid = dynamic_cast<gui::BBROWSER*>(ui::control(*w, "ODCCORBROWSER"_sym).object_value());
    ASSERT_NE(grid, nullptr);
    const std::vector<gui::BDATACOLUMN*> columns = grid->open_columns();
    ASSERT_EQ(columns.size(), 6u);
    for (size_t i = 0; i < columns.size(); ++i) {
        rt::send(*grid, "SETCURRENTCOLUMN"_sym, {Value(static_cast<int>(i + 1))});
        const bool tick = columns[i]->field == "SELECTED"_sym;
        EXPECT_EQ(grid->begin_edit(2), tick) << columns[i]->field.name();
        if (grid->editing()) grid->end_edit(false);
    }
    w->PBEXIT();
}
