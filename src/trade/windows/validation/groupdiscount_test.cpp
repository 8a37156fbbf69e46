// The master-group discount window: the master group typed, the customers
// picked, the values typed once; OK writes the rows and says so.
#include "trade/windows/validation/groupdiscount.h"

#include <vector>

#include "platform/os/paths.h"
#include "trade/windows/testkit.h"

using namespace tradewintest;

namespace {

// The robot finds the window by this caption, so it must agree character for character with the
// one the command draws.
const char* const kGroupDiscountWindow = "MASTER GROUP WISE DISCOUNT MASTER INFORMATION (**ALL GROUP***)";

// The window filled as the clerk does: every customer picked from the list,
// master group M1, a cash discount of 2.5.
void every_customer_of_m1(Robot& robot, Dialog& d) {
    // The picker's handler is set before the click that opens it: the list is modal, and the click
    // on PBCUSTOMERLIST comes back only once the list has been answered.
    robot.on_modal_next(Match::cls("SELECTIONWINDOW"), [](Dialog& s) {
        s.click("PBSELECTALL");
        s.click("PBOK");
    });
    d.click("PBCUSTOMERLIST");
    d.set("MMGCODE", "M1");
    d.set("MCASH", "2.5");
}

}  // namespace

TEST_F(TradeWindowFixture, MasterGroupDiscountsForThePickedCustomers) {
    GOMAINWINDOW = Value(rt::create("TESTMAINWINDOW"_sym));
    auto groups = open("GROUP", Value(2));
    auto customers = open("CUSTOMER", Value(2));
    auto masters = open("MSGROUP", Value(2));
    // DISCMAS is created without a row, so what is read back at the end was written by the command
    // alone.
    open("DISCMAS", Value(2))->commit();
    add(*masters, {{"MGCODE", Value("M1")}, {"MGNAME", Value("Pharma")}});
    add(*groups, {{"GPCODE", Value("G1")}, {"GPNAME", Value("Alpha")}, {"GPMGPCODE", Value("M1")}});
    add(*groups, {{"GPCODE", Value("G 2")}, {"GPNAME", Value("Beta")}, {"GPMGPCODE", Value("M1")}});
    // G3 belongs to M2 and must get no row. The blank inside "G 2" and "C 22" shows that a code is
    // carried whole and not cut at the space.
    add(*groups, {{"GPCODE", Value("G3")}, {"GPNAME", Value("Gamma")}, {"GPMGPCODE", Value("M2")}});
    add(*customers, {{"CUCODE", Value("C1")}, {"CUNAME", Value("Asha Medicals")}});
    add(*customers, {{"CUCODE", Value("C 22")}, {"CUNAME", Value("Bharat Stores")}});
    for (auto* t : {&groups, &customers, &masters}) (*t)->commit();

    auto command = make<trade_windows::CREATEMASTERGROUPDISCOUNT>("CREATEMASTERGROUPDISCOUNT");
    // SHOW runs the window to its end, so the handler has to be in place before SHOW is sent.
    robot->on_modal(Match::cls("PARAMETERWINDOW").caption(kGroupDiscountWindow), [&](Dialog& d) {
        every_customer_of_m1(*robot, d);
        d.set("MSCHDISC", "4");
        // The closing box comes up inside the click on OK, so its answer is queued first.
        robot->answer_box(Match::cls("TBINFOBOX").caption("Information").text("Completed"), "&Ok");
        d.click("PUSHOKBUTTON");
    });
    EXPECT_TRUE(rt::is_true(command->SHOW({GOMAINWINDOW})));
    // The rows are read from the file on disk by a separate reader, not through the tables the
    // program has open.
    auto rows = testkit::rows_by_dbfread(os::find_case_insensitive(dir.str(), "DISCMAS.DBF"),
                                         "MDCUCODE,MDGPCODE,MDCASH,MDSCHDISC");
    // Two customers times the two groups of M1 make four rows. "C 22" stands before "C1" because a
    // blank sorts below a digit, while G1 before "G 2" is not the order of the codes.
    ASSERT_TRUE(rows);
    // The customers in the picker's order, the groups in the master group's.
    EXPECT_EQ(*rows, (std::vector<std::string>{"C 22|G1|2.5|4.0", "C 22|G 2|2.5|4.0", "C1|G1|2.5|4.0",
                                               "C1|G 2|2.5|4.0"}));
}

// The closing box counts the rows written and the groups a chosen customer
// had a row for already; run again, nothing needs writing.
TEST_F(TradeWindowFixture, MasterGroupDiscountsSayWhatWasWritten) {
    GOMAINWINDOW = Value(rt::create("TESTMAINWINDOW"_sym));
    auto groups = open("GROUP", Value(2));
    auto customers = open("CUSTOMER", Value(2));
    auto masters = open("MSGROUP", Value(2));
    auto discounts = open("DISCMAS", Value(2));
    add(*masters, {{"MGCODE", Value("M1")}, {"MGNAME", Value("Pharma")}});
    add(*groups, {{"GPCODE", Value("G1")}, {"GPNAME", Value("Alpha")}, {"GPMGPCODE", Value("M1")}});
    add(*groups, {{"GPCODE", Value("G 2")}, {"GPNAME", Value("Beta")}, {"GPMGPCODE", Value("M1")}});
    add(*customers, {{"CUCODE", Value("C1")}, {"CUNAME", Value("Asha Medicals")}});
    add(*customers, {{"CUCODE", Value("C 22")}, {"CUNAME", Value("Bharat Stores")}});
    // C1's own row for G 2 (a product's): it keeps it, and gets no second.
    add(*discounts,
        {{"MDCUCODE", Value("C1")}, {"MDGPCODE", Value("G 2")}, {"MDPDCODE", Value("P1")}, {"MDCASH", Value(1)}});
    for (auto* t : {&groups, &customers, &masters, &discounts}) (*t)->commit();
    discounts->CLOSE();

    // The row C1 had stays first and unchanged, with its product and its 1.0, and the three new
    // ones follow it with an empty product code. The same list is expected after both passes.
    const std::vector<std::string> rows{"C1|G 2|P1|1.0", "C 22|G1||2.5", "C 22|G 2||2.5", "C1|G1||2.5"};
    // There are 2 x 2 = 4 pairs of customer and group. In the first pass one pair has a row, so 3
    // are written and 1 is left; in the second all 4 have one, so none is written and 4 are left.
    const char* said[] = {
        "Completed\r\n3 discount row(s) written.\r\n"
        "1 group(s) of the chosen customers had a discount row already: left as they were.",
        "Completed\r\nNothing needed changing.\r\n"
        "4 group(s) of the chosen customers had a discount row already: left as they were.",
    };
    // Both passes work on the same tables, and the second depends on what the first wrote, so
    // their order matters.
    for (const char* want : said) {
        SCOPED_TRACE(want);
        std::string shown;
        // Each pass gets a new command object, so the second finds the rows in the table and not
        // in fields left from the first.
        auto command = make<trade_windows::CREATEMASTERGROUPDISCOUNT>("CREATEMASTERGROUPDISCOUNT");
        robot->on_modal(
            Match::cls("PARAMETERWINDOW").caption(kGroupDiscountWindow), [&](Dialog& d) {
                every_customer_of_m1(*robot, d);
                // This handler is set only after the customer picker has used up its own, so the
                // next modal window it meets is the closing box. The text is kept and compared
                // whole afterwards, where a match on a part would miss a wrong count.
                robot->on_modal_next(Match::cls("TBINFOBOX").caption("Information"), [&](Dialog& box) {
                    shown = box.text("CTEXT");
                    box.click("PBYES");
                });
                d.click("PUSHOKBUTTON");
            });
        EXPECT_TRUE(rt::is_true(command->SHOW({GOMAINWINDOW})));
        // The box puts a line break of its own before the text, which the expected strings leave
        // out.
        EXPECT_EQ(shown, std::string("\r\n") + want);
        EXPECT_EQ(testkit::rows_by_dbfread(os::find_case_insensitive(dir.str(), "DISCMAS.DBF"),
                                           "MDCUCODE,MDGPCODE,MDPDCODE,MDCASH"),
                  rows);
    }
}
