// The pending order validation on a distributor's orders: due quantities
// from the invoices that supplied them, order lines without a number
// removed; declined, it changes nothing; killed, it is undone.
#include <gtest/gtest.h>

#include "core/undolog.h"
#include "trade/validation/orders.h"
#include "trade/validation/testkit.h"

using namespace validationtest;

namespace {

class PendingOrders : public StockRepairs {
protected:
    rt::Ref<DBFSERVER> orders;

    void SetUp() override {
        StockRepairs::SetUp();
        orders = open("PORDER", Value(2));
        ASSERT_TRUE(orders->used());
        order(101, 1, "SA", 5, 99);
        order(0, 2, "SA", 5, 99);    // no order number: goes, invoice or not
        order(102, 1, "SA", 6, 99);  // supplied in full: nothing due
        order(103, 1, "SA", 5, 77);  // the invoice has no line of this order: left
        order(104, 1, "", 0, 55);    // not supplied yet: left
        supply("S", 5, 101, 14, 3, 1);  // due 14 - 3 - 1 = 10
        supply("S", 7, 101, 4, 4, 0);   // two later supplies of 4: the last counts
        supply("S", 9, 101, 4, 4, 0);
        supply("S", 6, 102, 5, 5, 0);
        supply("S", 8, 102, 2, 2, 0);
        commit_all();
        orders->commit();
    }
    void order(double no, double item, const char* invoice_sr, double invoice_no, double due) {
        add(*orders, {{"POORDSR", Value("O")},
                      {"POORDSSR", Value("A")},
                      {"POSEQNO", Value(no)},
                      {"POISEQNO", Value(item)},
                      {"POINVSR", Value(invoice_sr)},
                      {"POINVNO", Value(invoice_no)},
                      {"POCANCLQTY", Value(0)},
                      {"PODUEQTY", Value(due)}});
    }
    void supply(const char* sr, double invoice, double order_no, double ordered, double charged, double free) {
        add(*stock, {{"STSR", Value(sr)},
                     {"STSERIES", Value("A")},
                     {"STSEQNO", Value(invoice)},
                     {"STOSEQNO", Value(order_no)},
                     {"STDATE", date(2026, 5, 1)},
                     {"STPDCODE", Value("P1")},
                     {"STBHNO", Value("B1")},
                     {"STQTYOUT", Value(ordered)},
                     {"STQTYIN", Value(charged)},
                     {"STFREEQTY", Value(free)}});
    }
    std::vector<std::string> order_rows() { return read("PORDER.DBF", "POSEQNO,POINVNO,PODUEQTY"); }
};

}  // namespace

TEST_F(PendingOrders, DueQuantitiesComeFromTheSupplyingInvoices) {
    ui.yes_no_answers.push_back(true);
    auto command = rt::ref_cast<trade::POBALVALID>(rt::create("POBALVALID"_sym));
    EXPECT_TRUE(rt::is_true(command->SHOW({GOMAINWINDOW})));
    EXPECT_EQ(order_rows(), (std::vector<std::string>{"101|5|6", "102|6|0", "103|5|77", "104|0|55"}));
    ASSERT_FALSE(ui.shown.empty());
    EXPECT_EQ(ui.shown[0].caption, "Pending Order Validation");
    ASSERT_FALSE(status_log().empty());
    EXPECT_EQ(status_log().front(), "0:Please Wait...");
    EXPECT_EQ(status_log().back(), "0:Completed...");
}

TEST_F(PendingOrders, DeclinedItChangesNothingKilledItIsUndone) {
    const auto before = order_rows();
    ui.yes_no_answers.push_back(false);
    auto command = rt::ref_cast<trade::POBALVALID>(rt::create("POBALVALID"_sym));
    EXPECT_FALSE(rt::is_true(command->SHOW({GOMAINWINDOW})));
    EXPECT_EQ(order_rows(), before);

    testkit::StoppedWriter w("order due#2", [&] {
        ui.yes_no_answers.push_back(true);
        return rt::is_true(rt::ref_cast<trade::POBALVALID>(rt::create("POBALVALID"_sym))->SHOW({})) ? 0 : 1;
    });
    ASSERT_TRUE(w.stopped());
    w.kill();
    EXPECT_NE(order_rows(), before);
    EXPECT_EQ(core::UndoLog::recover_cut_short(), 1);
    EXPECT_EQ(order_rows(), before);
}
