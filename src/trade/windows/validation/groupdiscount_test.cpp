// The master-group discount window: the master group typed, the customers
// picked, the values typed once; OK writes the rows and says so.
#include "trade/windows/validation/groupdiscount.h"

#include <vector>

#include "platform/os/paths.h"
#include "trade/windows/testkit.h"

using namespace tradewintest;

TEST_F(TradeWindowFixture, MasterGroupDiscountsForThePickedCustomers) {
    GOMAINWINDOW = Value(rt::create("TESTMAINWINDOW"_sym));
    auto groups = open("GROUP", Value(2));
    auto customers = open("CUSTOMER", Value(2));
    auto masters = open("MSGROUP", Value(2));
    open("DISCMAS", Value(2))->commit();
    add(*masters, {{"MGCODE", Value("M1")}, {"MGNAME", Value("Pharma")}});
    add(*groups, {{"GPCODE", Value("G1")}, {"GPNAME", Value("Alpha")}, {"GPMGPCODE", Value("M1")}});
    add(*groups, {{"GPCODE", Value("G 2")}, {"GPNAME", Value("Beta")}, {"GPMGPCODE", Value("M1")}});
    add(*groups, {{"GPCODE", Value("G3")}, {"GPNAME", Value("Gamma")}, {"GPMGPCODE", Value("M2")}});
    add(*customers, {{"CUCODE", Value("C1")}, {"CUNAME", Value("Asha Medicals")}});
    add(*customers, {{"CUCODE", Value("C 22")}, {"CUNAME", Value("Bharat Stores")}});
    for (auto* t : {&groups, &customers, &masters}) (*t)->commit();

    auto command = make<trade_windows::CREATEMASTERGROUPDISCOUNT>("CREATEMASTERGROUPDISCOUNT");
    robot->on_modal(Match::cls("PARAMETERWINDOW").caption("MASTER GROUP WISE DISCOUNT MASTER INFORMATION (**ALL GROUP***)"),
                    [&](Dialog& d) {
                        robot->on_modal_next(Match::cls("SELECTIONWINDOW"), [](Dialog& s) {
                            s.click("PBSELECTALL");
                            s.click("PBOK");
                        });
                        d.click("PBCUSTOMERLIST");
                        d.set("MMGCODE", "M1");
                        d.set("MCASH", "2.5");
                        d.set("MSCHDISC", "4");
                        robot->answer_box(Match::cls("TBINFOBOX").caption("Information").text("Completed"), "&Ok");
                        d.click("PUSHOKBUTTON");
                    });
    EXPECT_TRUE(rt::is_true(command->SHOW({GOMAINWINDOW})));
    auto rows = testkit::rows_by_dbfread(os::find_case_insensitive(dir.str(), "DISCMAS.DBF"),
                                         "MDCUCODE,MDGPCODE,MDCASH,MDSCHDISC");
    ASSERT_TRUE(rows);
    // The customers in the picker's order, the groups in the master group's.
    EXPECT_EQ(*rows, (std::vector<std::string>{"C 22|G1|2.5|4.0", "C 22|G 2|2.5|4.0", "C1|G1|2.5|4.0",
                                               "C1|G 2|2.5|4.0"}));
}
