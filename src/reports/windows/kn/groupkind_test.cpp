// The first edition's group kind question in its window: a report whose
// customer or supplier rows the settings leave to the user ("UD") asks the
// kind when its rows are added, offering every kind with the schedules
// first; OK takes the kind chosen and the group row is of that kind, Exit
// leaves schedule rows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/gui/robot.h"
#include "platform/runtime/convert.h"
#include "reports/tbwinreport.h"
#include "reports/windows/register.h"
#include "tables/testkit.h"
#include "ui/controls/combo.h"
#include "ui/dialogs/paramrow.h"
#include "ui/dialogs/paramwin.h"

using gui::test::Match;
using rt::Value;

namespace groupkind_test {

using Texts = std::vector<std::string>;

class GroupKindWindow : public tablestest::TablesFixture {
protected:
    std::unique_ptr<gui::test::Robot> robot;

    void SetUp() override {
        TablesFixture::SetUp();
        reports_windows::register_classes();
        robot = std::make_unique<gui::test::Robot>();
    }
    void TearDown() override {
        robot.reset();
        TablesFixture::TearDown();
    }
    // A report of the settings with its customer (or supplier) rows added.
    static rt::Ref<TBWINREPORTKN> report(bool customers) {
        auto r = rt::ref_cast<TBWINREPORTKN>(rt::create("TBWINREPORTKN"_sym, {Value()}));
        rt::send(*r, customers ? "CUSTLISTGROUPADDPARAM"_sym : "SUPLISTGROUPADDPARAM"_sym,
                 {Value(1), Value(2), Value(15), Value(15), Value(2), Value(2), Value(16)});
        return r;
    }
    static const ui::PARAMETERCONTROL& row(const ui::ParamProtocol& w, size_t i) {
        return dynamic_cast<const ui::PARAMETERCONTROL&>(*w.PARAMARR.get(i).object_value());
    }
    // The report's group row: its caption and the lookup edit it makes.
    static std::string group_row(TBWINREPORTKN& r) {
        const auto& w = dynamic_cast<const ui::ParamProtocol&>(*r.PARAMWINDOW().object_value());
        const ui::PARAMETERCONTROL& g = row(w, 1);
        return rt::string_or_empty(g.CAPTION) + " / " + rt::string_or_text(g.SYMACTUALCLASS);
    }
};

TEST_F(GroupKindWindow, TheKindLeftToTheUserIsAskedWhenTheRowsAreAdded) {
    set_sys("REPCUSTLISTOPT"_sym, Value("UD"));
    set_sys("REPSUPLISTOPT"_sym, Value("UD"));
    struct Case {
        bool customers;
        const char* choose;  // nullptr: Exit
        const char* kind;
        const char* row;
    } cases[] = {
        {true, "Station", "SN", "Station For Customer List / ESTATIONSLE"},
        {true, nullptr, "SC", "A/c Group For Customer List / EREPCUSTSCHEDULENAMESLE"},
        {false, "Locality", "LC", "Locality For Supplier List / ELOCALITYSLE"},
        {false, nullptr, "SC", "A/c Group For Supplier List / EREPSUPSCHEDULENAMESLE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.customers ? "customers " : "suppliers ") + (c.choose ? c.choose : "Exit"));
        const char* field = c.customers ? "CUSTLISTOPT" : "SUPLISTOPT";
        std::string caption, help, shown;
        Texts offered;
        robot->on_modal(
            Match::cls("PARAMETERWINDOW").caption(c.customers ? "Customer List Option" : "Supplier List Option"),
            [&](gui::test::Dialog& d) {
                const auto& w = dynamic_cast<const ui::PARAMETERWINDOW&>(d.window());
                ASSERT_EQ(w.PARAMARR.size(), 1u);
                caption = rt::string_or_empty(row(w, 1).CAPTION);
                help = rt::string_or_empty(row(w, 1).CHELPCONTEXT);
                shown = d.text(field);
                for (const auto& it : dynamic_cast<ui::TBCOMBOBOX&>(d.control(field)).items())
                    offered.push_back(rt::alltrim(it.text));
                if (c.choose) d.select(field, c.choose);
                d.click(c.choose ? "PUSHOKBUTTON" : "PUSHEXITBUTTON");
            });
        auto r = report(c.customers);
        EXPECT_TRUE(robot->all_expectations_met());
        EXPECT_EQ(caption, c.customers ? "Customer List For" : "Supplier List For");
        EXPECT_EQ(help, c.customers ? "Report PARAMETERS, Customer Option" : "Report PARAMETERS, Supplier Option");
        EXPECT_EQ(shown, "Schedule");
        EXPECT_EQ(offered, (Texts{"Schedule", "Station", "Area", "Region", "Sales Person", "Locality", "MSR"}));
        EXPECT_EQ(c.customers ? r->CUSTLISTOPT : r->SUPLISTOPT, c.kind);
        EXPECT_EQ(group_row(*r), c.row);
    }
    // A kind the settings name is not asked.
    set_sys("REPCUSTLISTOPT"_sym, Value("AR"));
    auto r = report(true);
    EXPECT_EQ(r->CUSTLISTOPT, "AR");
    EXPECT_EQ(group_row(*r), "Area For Customer List / EAREASLE");
}

}  // namespace groupkind_test
