// The cheque lists on the robot: each side's cheques only, with the
// party's name; the pending lists without presented cheques; Cancel on the
// toolbar cancels the current cheque; a presented cheque is not removed.
// The bill rows' display accesses and columns.
#include "accounts/windows/bank/pdclists.h"

#include <memory>

#include "accounts/bank/bankkit.h"
#include "accounts/office_testkit.h"
#include "accounts/windows/bank/billarray.h"
#include "core/undolog.h"
#include "platform/gui/robot.h"
#include "platform/gui/window.h"
#include "platform/os/writefault/writefault.h"
#include "ui/classdef.h"
#include "ui/grid/browser.h"

using namespace banktest;
using Texts = std::vector<std::string>;

namespace {

// Fixture with three cheques: receipts 1 (2000, pending) and 2 (1000, presented) both settle sale
// bill 1, and issued cheque 1 (500) settles purchase bill 3. The sale bill so starts with 3000
// linked, and the figures the tests expect follow from that: 1000 is left once cheque 1 is
// cancelled.
class ChequeLists : public ChequeFixture {
protected:
    std::unique_ptr<gui::test::Robot> robot;
    std::vector<rt::Ref<ui::TBTABLE>> lists;

    void SetUp() override {
        ChequeFixture::SetUp();
        robot = std::make_unique<gui::test::Robot>();
        set_global("LSETRESOLUTION"_sym, Value(false));
        sale_bill(1, 6000);
        purchase_bill(3, 2500);
        std::string error;
        auto r1 = receipt(1, 2000);
        ASSERT_TRUE(accounts::bank::save_new_cheque(r1, {bill("SI ", 1, 2000)}, &error)) << error;
        auto r2 = receipt(2, 1000);
        // The one presented cheque: the pending lists have to leave it out and Remove has to
        // refuse it.
        r2.presented = true;
        ASSERT_TRUE(accounts::bank::save_new_cheque(r2, {bill("SI ", 1, 1000)}, &error)) << error;
        ASSERT_TRUE(accounts::bank::save_new_cheque(issue(1, 500), {bill("PI ", 3, 500)}, &error)) << error;
    }
    // Undoes SetUp in reverse: windows first, then the robot, then the base fixture's data. A test
    // may have closed its list already, so only windows still alive are sent TBEXIT.
    void TearDown() override {
        for (auto& l : lists)
            if (l && l->alive()) l->TBEXIT({});
        lists.clear();
        robot.reset();
        ChequeFixture::TearDown();
    }
    // Creates a list by class name and shows it. The reference stays in lists, so the object
    // returned lives until TearDown; opening further lists may move the vector's elements but not
    // the windows they refer to.
    ui::TBTABLE& open_list(const char* cls) {
        lists.push_back(rt::ref_cast<ui::TBTABLE>(rt::create(rt::Symbol(cls), {Value(), Value(), Value(), Value()})));
        rt::send(*lists.back(), "SHOW"_sym);
        return *lists.back();
    }
    // Gives each grid row as the chosen columns' trimmed texts joined by a bar; columns count from
    // 0. An empty later column keeps its bar, so a cancelled cheque without a number reads
    // "1|CANCL|" for columns 0, 2 and 7.
    static Texts shown(ui::TBTABLE& l, std::initializer_list<int> columns) {
        Texts out;
        for (const auto& r : l.grid()->shown_texts()) {
            std::string row;
            for (int c : columns) row += (row.empty() ? "" : "|") + rt::alltrim(r[static_cast<size_t>(c)]);
            out.push_back(row);
        }
        return out;
    }
    static Texts captions(ui::TBTABLE& l) {
        Texts out;
        for (auto* c : l.grid()->open_columns()) out.push_back(ui::CAPTIONASTEXT(*c));
        return out;
    }
};

}  // namespace

TEST_F(ChequeLists, EachSideListsItsOwnChequesWithThePartysName) {
    ui::TBTABLE& received = open_list("PDCRECEIPTBROWSER");
    EXPECT_EQ(received.caption(), "Post Dated Cheques Receipts");
    EXPECT_EQ(captions(received), (Texts{"Entry No.", "Date", "Code", "Account Name", "Amt.Recd.", "Rebate", "Interest",
                                         "Cheque No.", "Date", "Bank", "VoucherType", "VoucherNo", "Presented"}));
    EXPECT_EQ(shown(received, {0, 2, 3, 4}), (Texts{"1|C1|Account C1|2000.00", "2|C1|Account C1|1000.00"}));
    ui::TBTABLE& issued = open_list("PDCISSUEBROWSER");
    EXPECT_EQ(issued.caption(), "Post Dated Cheques Issue");
    EXPECT_EQ(shown(issued, {0, 2, 3}), (Texts{"1|P 7|Account P 7"}));

    ui::TBTABLE& pending = open_list("PDCRECEIPTLISTBROWSER");
    EXPECT_EQ(pending.caption(), "Post Dated Cheques Receipt List");
    EXPECT_EQ(captions(pending).size(), 10u);
    // Cheque 2 is presented, so only cheque 1 is left. Column 2 holds the account name here, where
    // the full list has the party's code.
    EXPECT_EQ(shown(pending, {0, 2}), (Texts{"1|Account C1"}));
    EXPECT_EQ(shown(open_list("PDCISSUELISTBROWSER"), {0, 2}), (Texts{"1|Account P 7"}));
}

TEST_F(ChequeLists, CancelOnTheToolbarCancelsAndAPresentedChequeStays) {
    ui::TBTABLE& received = open_list("PDCRECEIPTBROWSER");
    EXPECT_TRUE(rt::is_true(received.TBTOOLBARISACTIVE({Value("CANCELPDC"_sym)})));
    // The list starts on the last cheque: presented, not to be removed.
    EXPECT_FALSE(rt::is_true(rt::send(received, "TBREMOVE"_sym)));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].caption + ": " + ui.shown[0].text, "Error: Can Not Delete ,Entry Exist");
    ui.shown.clear();
    // Two receipts and one issued cheque: the refused removal took no header away.
    EXPECT_EQ(rows("PDCHDR"), 3u);

    // Moves to cheque 1, the pending one. Cancel then blanks its cheque number, puts CANCL for the
    // party and frees its 2000 of the bill, leaving cheque 2's 1000 linked.
    rt::send(received.server(), "GOTOP"_sym);
    robot->driver(dynamic_cast<gui::WINDOW&>(received)).click("CANCELPDC");
    EXPECT_EQ(shown(received, {0, 2, 7}), (Texts{"1|CANCL|", "2|C1|004512"}));
    EXPECT_DOUBLE_EQ(linked("SI ", 1), 1000);
    EXPECT_EQ(link_faults(), "");
    // The list still stands on the cancelled cheque, so the second click must end in a message and
    // not in another change to the links.
    robot->driver(dynamic_cast<gui::WINDOW&>(received)).click("CANCELPDC");
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "PDC Already Canceled");
    ui.shown.clear();
}

// A list left open while another station removes its first cheque and a
// clerk gives the number to a new cheque: Cancel, or Remove, from the stale
// list refuses in words and leaves the new cheque whole with its bill.
TEST_F(ChequeLists, AStaleListNeitherCancelsNorRemovesTheNewChequeOfAReusedNumber) {
    // Each pass first puts cheque 1 back at 2000, since the pass before left it as the 700 one.
    // The order matters little otherwise: neither refusal may change the data.
    for (const bool removal : {false, true}) {
        SCOPED_TRACE(removal ? "remove" : "cancel");
        std::string error;
        ASSERT_TRUE(accounts::bank::delete_cheque("Rp ", 1, &error)) << error;
        ASSERT_TRUE(accounts::bank::save_new_cheque(receipt(1, 2000), {bill("SI ", 1, 2000)}, &error)) << error;
        ui::TBTABLE& received = open_list("PDCRECEIPTBROWSER");
        rt::send(received.server(), "GOTOP"_sym);
        // Makes sure that the list shows the old cheque before the other station replaces it;
        // without this the list would not be known to be stale.
        ASSERT_EQ(shown(received, {0, 4}).front(), "1|2000.00");
        // The other station's part, waited for before the list is used again. It answers 0 only
        // when both the delete and the save succeeded; the bill then has 700 + 1000 = 1700 linked.
        EXPECT_EQ(testkit::wait_for(testkit::spawn([&] {
                      auto fresh = receipt(1, 700);
                      fresh.cheque_no = "007001";
                      return accounts::bank::delete_cheque("Rp ", 1, nullptr) &&
                                     accounts::bank::save_new_cheque(fresh, {bill("SI ", 1, 700)}, nullptr)
                                 ? 0
                                 : 1;
                  })),
                  0);
        ASSERT_DOUBLE_EQ(linked("SI ", 1), 1700);
        // Remove goes through a form held in TBWINDOW, and its TBDEL asks first, so the yes is
        // queued beforehand. A form still open after the refusal is cancelled, or it would stay
        // over the list.
        if (removal) {
            rt::send(received, "TBREMOVE"_sym);
            auto* f = ui::as<ui::TBFORM>(received.TBWINDOW);
            ASSERT_NE(f, nullptr);
            ui.yes_no_answers.push_back(true);
            rt::send(*f, "TBDEL"_sym);
            EXPECT_TRUE(ui.showed("error", "The cheque was changed or removed at another station: it was not deleted."))
                << (ui.shown.empty() ? "" : ui.shown[0].text);
            if (f->alive()) rt::send(*f, "TBCANCEL"_sym);
        } else {
            robot->driver(dynamic_cast<gui::WINDOW&>(received)).click("CANCELPDC");
            EXPECT_TRUE(
                ui.showed("error", "The cheque was changed or removed at another station: it was not cancelled."))
                << (ui.shown.empty() ? "" : ui.shown[0].text);
        }
        ui.shown.clear();
        EXPECT_DOUBLE_EQ(linked("SI ", 1), 1700);
        EXPECT_EQ(rows("PDCDTL"), 3u);
        auto h = open("PDCHDR");
        h->lib_setorder(Value("PDC_NO"));
        ASSERT_TRUE(h->seek(Value("Rp 000001"), false));
        // Party and cheque number together prove that the record under the reused number is the
        // new cheque: 007001 was given only to the 700 one.
        EXPECT_EQ(rt::rtrim(text(*h, "PDCACISNO")) + "/" + rt::rtrim(text(*h, "PDCCHQNO")), "C1/007001");
        h->CLOSE();
        EXPECT_EQ(link_faults(), "");
        // Closes this pass's list, as the next pass starts by deleting the cheque it shows.
        received.TBEXIT({});
    }
}

// Cancel on a full disk: the cheque's change log cannot be written, and
// the list shows the one word that nothing was changed and goes on; with
// room again the same Cancel cancels.
TEST_F(ChequeLists, CancelOnAFullDiskIsRefusedInOneBoxAndTheListGoesOn) {
    ui::TBTABLE& received = open_list("PDCRECEIPTBROWSER");
    rt::send(received.server(), "GOTOP"_sym);
    writefault::arm(dir.str(), 1, writefault::Mode::Full);
    robot->driver(dynamic_cast<gui::WINDOW&>(received)).click("CANCELPDC");
    // The fault is lifted before the checks, so that reading the lists and links is not itself
    // refused.
    writefault::disarm();
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text,
              "A write failed (the disk may be full): the cheque was not cancelled. Nothing was changed.");
    ui.shown.clear();
    // The streamed errors[0] is evaluated only when the expectation fails, so an empty list is not
    // indexed.
    EXPECT_TRUE(errors.empty()) << errors[0].text();
    EXPECT_TRUE(received.alive());
    EXPECT_DOUBLE_EQ(linked("SI ", 1), 3000);
    EXPECT_EQ(shown(received, {0, 2, 7}), (Texts{"1|C1|004512", "2|C1|004512"}));
    robot->driver(dynamic_cast<gui::WINDOW&>(received)).click("CANCELPDC");
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_EQ(shown(received, {0, 2, 7}), (Texts{"1|CANCL|", "2|C1|004512"}));
    EXPECT_DOUBLE_EQ(linked("SI ", 1), 1000);
    EXPECT_EQ(link_faults(), "");
}

// Cancel on a disk full from each of its writes on: one box in the
// clerk's words, nothing of the engine's in it or at the error handler;
// what a failed rollback kept given back once there is room, the cheque
// stands as it was.
TEST_F(ChequeLists, CancelOnADiskFullFromEachWriteIsOneBoxInTheClerksWords) {
    ui::TBTABLE& received = open_list("PDCRECEIPTBROWSER");
    int refused = 0;
    // Moves the point of failure one write further each round, until a Cancel ends before reaching
    // it. Cancelling works only once on the cheque, so every refused round must leave it whole for
    // the next; 60 is just a stop for the loop.
    for (long n = 1; n <= 60; ++n) {
        SCOPED_TRACE("the disk full from write " + std::to_string(n));
        rt::send(received.server(), "GOTOP"_sym);
        ui.shown.clear();
        errors.clear();
        writefault::arm(dir.str(), n, writefault::Mode::Full);
        robot->driver(dynamic_cast<gui::WINDOW&>(received)).click("CANCELPDC");
        const bool filled = writefault::refused();
        writefault::disarm();
        // No write was refused, so this Cancel ran to its end: the cheque is now cancelled and the
        // loop has to stop.
        if (!filled) {
            EXPECT_TRUE(ui.shown.empty());
            EXPECT_EQ(shown(received, {0, 2, 7}), (Texts{"1|CANCL|", "2|C1|004512"}));
            break;
        }
        ++refused;
        ASSERT_EQ(ui.shown.size(), 1u);
        EXPECT_EQ(ui.shown[0].kind, "error");
        EXPECT_NE(ui.shown[0].text.find("the cheque was not cancelled"), std::string::npos) << ui.shown[0].text;
        EXPECT_NE(ui.shown[0].text.find("the disk may be full"), std::string::npos) << ui.shown[0].text;
        EXPECT_EQ(office::engine_words(ui.shown[0].text), "") << ui.shown[0].text;
        for (const rt::Error& e : errors) ADD_FAILURE() << "told the handler: " << e.text();
        ui.shown.clear();
        errors.clear();
        EXPECT_TRUE(received.alive());
        // A rollback on a full disk can fail too and leave its log kept. It is given back now that
        // there is room, before the links are compared with the starting 3000.
        if (core::UndoLog::kept_here() > 0) {
            EXPECT_TRUE(core::UndoLog::give_back_kept());
        }
        EXPECT_DOUBLE_EQ(linked("SI ", 1), 3000);
        EXPECT_EQ(link_faults(), "");
    }
    // At least two different writes must have been hit. The 1000 below also shows that the last
    // Cancel went through: had the loop run out at 60 refusals, 3000 would still be linked.
    EXPECT_GE(refused, 2);
    EXPECT_DOUBLE_EQ(linked("SI ", 1), 1000);
    EXPECT_EQ(link_faults(), "");
}

TEST_F(ChequeLists, BillRowsShowTheirNumberAndSides) {
    auto s = rt::ref_cast<BILLARRAYSERVER>(rt::create("BILLARRAYSERVER"_sym));
    // Only the series, voucher number, reference and amount differ between the rows; the other
    // values are the same filler for all three.
    auto row = [](const char* series, const char* vno, const char* ref, double amount) {
        return Value(rt::Array{Value(series), Value(vno), Value(serial(128, 129)), date(2024, 4, 2), Value(amount),
                               Value(amount), Value(ref), Value("C1"), Value("Account C1"), Value(12), Value(0.0),
                               Value(0.0), Value(0.0), Value(false), Value(0.0), date(2024, 5, 2)});
    };
    rt::send(*s, "USE"_sym,
             {Value(rt::Array{row("SI ", "000012", "1234", -500), row("SI ", "000013", "INV/23/000451", 0),
                              row("CB ", "000014", "", 75)})});
    struct Case {
        const char* bill;
        // The number shown comes from the reference when there is one: "1234" as it is,
        // "INV/23/000451" as 000451. An empty reference falls back to the voucher number 000014.
        // Numbers are padded to nine places. A negative amount is "Dr."; zero and above is "Cr.".
        const char* amount_side;
    } cases[] = {{"SI -1234     ", "Dr."}, {"SI -000451   ", "Cr."}, {"CB -000014   ", "Cr."}};
    rt::send(*s, "GOTOP"_sym);
    for (const Case& c : cases) {
        EXPECT_EQ(s->PRNBILLNO(), c.bill);
        EXPECT_EQ(s->AMOUNTCRDR(), c.amount_side);
        rt::send(*s, "SKIP"_sym, {Value(1)});
    }
    EXPECT_EQ(s->COUNT(), 3);
    // The global setting alone adds the ninth column; the rows are the same.
    set_global("SHOWDISCRCPT"_sym, Value(false));
    EXPECT_EQ(s->BROWSERCOL().size(), 8u);
    set_global("SHOWDISCRCPT"_sym, Value(true));
    EXPECT_EQ(s->BROWSERCOL().size(), 9u);
}
