// The pending order validation on a distributor's orders: due quantities
// from the invoices that supplied them, order lines without a number
// removed; declined, it changes nothing; killed, it is undone; a second
// station entering documents and it keep each other out.
#include "trade/validation/orders.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "core/testkit.h"
#include "core/undolog.h"
#include "platform/dbf/table.h"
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

// The stock ledger cut short by 60 bytes (a copy broken off): its index
// still names the last supply, which the file no longer holds. The
// validation ends at the move it cannot make and is given back, naming the
// table and Indexing; it never stays on one line.
TEST_F(PendingOrders, AStockTableCutShortGivesTheValidationBackNamingIt) {
    for (auto* t : {&products, &batches, &stock, &headers, &orders}) (*t)->CLOSE();
    const std::string file = path("STOCK.DBF");
    std::filesystem::resize_file(file, std::filesystem::file_size(file) - 60);
    const auto before = order_rows();
    errors.clear();
    ui.yes_no_answers.push_back(true);
    ::alarm(30);  // a walk that stays on one row never ends: the alarm ends the test
    EXPECT_FALSE(rt::is_true(rt::ref_cast<trade::POBALVALID>(rt::create("POBALVALID"_sym))->SHOW({GOMAINWINDOW})));
    ::alarm(0);
    EXPECT_TRUE(ui.showed("error",
                          "The pending orders were not validated: STOCK.DBF: the index does not fit the "
                          "table; run Indexing. The orders are as they were."));
    EXPECT_EQ(order_rows(), before);
    for (const rt::Error& e : errors) EXPECT_NE(e.text().find("Corrupt"), std::string::npos) << e.text();
    EXPECT_LE(errors.size(), 6u) << "the damage told, never once a turn of a walk";
    errors.clear();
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

// Documents open on another station keep the validation from starting; a
// validation under way keeps another station from entering documents.
TEST_F(PendingOrders, ItAndDocumentEntryOnAnotherStationKeepEachOtherOut) {
    const auto before = order_rows();
    auto run = [this] {
        ui.yes_no_answers.push_back(true);
        return rt::is_true(rt::ref_cast<trade::POBALVALID>(rt::create("POBALVALID"_sym))->SHOW({GOMAINWINDOW}));
    };
    {
        testkit::StationEnteringDocuments other;
        ASSERT_TRUE(other.took());
        EXPECT_FALSE(run());
        ASSERT_EQ(ui.count("warning"), 1u);
        EXPECT_TRUE(ui.showed("warning", testkit::documents_open_warning("Pending Order Validation")));
        EXPECT_EQ(order_rows(), before);
        EXPECT_EQ(other.end(), 0);
    }
    // Stopped after its first order line: the entry is refused and named.
    testkit::StoppedWriter w("order due#1", [&] { return run() ? 0 : 1; });
    ASSERT_TRUE(w.stopped());
    EXPECT_TRUE(testkit::entry_refused_for("Pending Order Validation"));
    EXPECT_EQ(w.go_on(), 0);
    EXPECT_EQ(order_rows(), (std::vector<std::string>{"101|5|6", "102|6|0", "103|5|77", "104|0|55"}));
}

// The closing box counts the order lines the run changed, beside one whose
// due is right already and two it leaves; run again, nothing needs changing.
TEST_F(PendingOrders, TheClosingBoxCountsTheOrderLinesChanged) {
    order(105, 1, "SA", 6, 2);
    supply("S", 6, 105, 3, 1, 0);  // due 3 - 1 = 2, as the line holds
    commit_all();
    orders->commit();
    const struct {
        const char* said;
        std::vector<std::string> rows;
    } runs[] = {
        {"Completed...\r\n2 order line(s) given a new due quantity.\r\n"
         "1 order line(s) without an order number deleted.",
         {"101|5|6", "102|6|0", "103|5|77", "104|0|55", "105|6|2"}},
        {"Completed...\r\nNothing needed changing.", {"101|5|6", "102|6|0", "103|5|77", "104|0|55", "105|6|2"}},
    };
    for (const auto& run : runs) {
        ui.shown.clear();
        ui.yes_no_answers.push_back(true);
        EXPECT_TRUE(rt::is_true(rt::ref_cast<trade::POBALVALID>(rt::create("POBALVALID"_sym))->SHOW({GOMAINWINDOW})));
        EXPECT_EQ(order_rows(), run.rows);
        ASSERT_EQ(ui.shown.size(), 2u);
        EXPECT_EQ(ui.shown[1].kind, "info");
        EXPECT_EQ(ui.shown[1].caption, "Pending Order Validation");
        EXPECT_EQ(ui.shown[1].text, run.said);
    }
}

// An order line another station holds keeps its due quantity and is counted
// apart: the box never counts it among those changed.
TEST_F(PendingOrders, AnOrderLineHeldOnAnotherStationIsCountedApart) {
    const std::string file = path("PORDER.DBF");
    testkit::StationHolding other([&] {
        static dbf::Table* held = dbf::Table::open(file, true, false).release();
        return held->lock_record(3, 1);  // order 102, whose due is wrong
    });
    ASSERT_TRUE(other.took());
    ui.yes_no_answers.push_back(true);
    EXPECT_TRUE(rt::is_true(rt::ref_cast<trade::POBALVALID>(rt::create("POBALVALID"_sym))->SHOW({GOMAINWINDOW})));
    EXPECT_EQ(order_rows(), (std::vector<std::string>{"101|5|6", "102|6|99", "103|5|77", "104|0|55"}));
    ASSERT_FALSE(ui.shown.empty());
    EXPECT_EQ(ui.shown.back().text,
              "Completed...\r\n1 order line(s) given a new due quantity.\r\n"
              "1 order line(s) without an order number deleted.\r\n"
              "1 order line(s) in use on another computer were left as they were.");
    EXPECT_EQ(other.end(), 0);
}
