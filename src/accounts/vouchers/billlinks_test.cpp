// Bill links and account adjustments of a receipt line against the party's
// sale bills, written on a small company: the totals move together, a bill
// is never settled beyond what it has pending, removal gives everything
// back, and the voucher stays whole and balanced throughout. Each write
// holds the balances' turn from before its link row is locked, as the
// links window's OK and Delete do.
#include "accounts/vouchers/billlinks.h"

#include "accounts/ledgerpost.h"
#include "accounts/testkit.h"
#include "platform/runtime/faultstep.h"
#include "platform/runtime/settings.h"
#include "platform/runtime/transform.h"
#include "tables/accounts/ledgertexts.h"

using namespace accountstest;
using accounts::vouchers::LineKey;

namespace {

class BillLinks : public PostingFixture {
protected:
    void SetUp() override {
        PostingFixture::SetUp();
        for (const char* c : {"P01", "BANK", "SALES", "DISC", "P 2"}) account(c);
        // Two sale bills of the party and a receipt banked against them.
        post("SA ", "1", {"P01", "SALES"}, {-600, 600});
        post("SA ", "2", {"P01", "SALES"}, {-1500, 1500});
        post("RC ", "7", {"P01", "BANK"}, {1000, -1000});
        ledger = open("GRLEDGER");
        links = open("LINK");
        links->lib_setorder(Value("LINK_SR"));
    }
    void TearDown() override {
        ledger->CLOSE();
        links->CLOSE();
        PostingFixture::TearDown();
    }
    void post(const char* series, const char* no, std::initializer_list<const char*> codes,
              std::initializer_list<double> amounts) {
        rt::Array c, a;
        for (const char* code : codes) c.add(Value(code));
        for (double x : amounts) a.add(Value(x));
        ASSERT_TRUE(
            LEDGERPOST({Value(series), Value(no), date(2024, 5, 2), Value(c), Value(a),
                        Value("Bill " + std::string(no)), Value(), Value(), Value(), Value(), Value(), Value()}));
    }
    static LineKey key(const char* series, const char* no, int second = 129) {
        return LineKey::of(Value(series), Value(no), Value(serial(128, second)));
    }
    // The lines of ledger_text() that begin with the prefix.
    std::string voucher_lines(const std::string& prefix) {
        std::string out, all = ledger_text();
        for (size_t at = 0; at < all.size();) {
            const size_t end = all.find('\n', at) + 1;
            if (all.compare(at, prefix.size(), prefix) == 0) out += all.substr(at, end - at);
            at = end;
        }
        return out;
    }
    double available(const LineKey& k) { return accounts::vouchers::read_line(*ledger, k).available(); }
    // A new link row from the receipt's party line.
    bool link_bill(const LineKey& bill, double h, std::string* error) {
        const auto turn = accounts::vouchers::link_write_turn();
        EXPECT_TRUE(turn);
        EXPECT_TRUE(links->APPEND(Value()));
        const bool ok = accounts::vouchers::save_bill_link(*links, *ledger, receipt, bill, h, "against bill", error);
        if (!ok) {
            links->delete_record();
            links->COMMITANDUNLOCK();
        } else {
            links->COMMITANDUNLOCK();
        }
        return ok;
    }
    // The link row the table stands on removed, inside the turn.
    bool remove_link(std::string* error) {
        const auto turn = accounts::vouchers::link_write_turn();
        return turn && accounts::vouchers::remove_link(*links, *ledger, error);
    }
    bool seek_link(const LineKey& from, int nth = 1) {
        links->lib_setorder(Value("LINK_SR"));
        if (!links->seek(Value(from.text()), false)) return false;
        for (int k = 1; k < nth; ++k) links->skip(1);
        return !links->eof();
    }

    rt::Ref<DBFSERVER> ledger, links;
    const LineKey receipt = key("RC ", "7");
    const LineKey bill1 = key("SA ", "1");
    const LineKey bill2 = key("SA ", "2");
};

}  // namespace

TEST_F(BillLinks, LinksSettleBillsUpToWhatIsPendingAndRemovalGivesTheAmountsBack) {
    std::string error;
    ASSERT_TRUE(link_bill(bill1, -600, &error)) << error;
    EXPECT_EQ(available(bill1), 0);
    EXPECT_EQ(available(receipt), 400);
    // A settled bill takes nothing more; a debit bill takes no credit.
    EXPECT_FALSE(link_bill(bill1, -0.5, &error));
    EXPECT_EQ(error, "Available Amount of this voucher is       0.000");
    EXPECT_FALSE(link_bill(bill2, 400, &error));
    EXPECT_EQ(error, "Invalid Amount");
    EXPECT_FALSE(link_bill(bill2, -1500.01, &error));
    EXPECT_EQ(error, "Available Amount of this voucher is    1500.000");
    EXPECT_FALSE(link_bill(receipt, -1, &error));
    ASSERT_TRUE(link_bill(bill2, -400, &error)) << error;
    EXPECT_EQ(available(bill2), -1100);
    EXPECT_EQ(available(receipt), 0);
    EXPECT_EQ(accounts::vouchers::read_line(*ledger, receipt).link, -1000);
    // The line's packed summary names both bills.
    EXPECT_EQ(GETLINKSTR(Value("RC "), Value("000007"), Value(receipt.serial)),
              "SA 000001" + bill1.serial + "-600.00\\SA 000002" + bill2.serial + "-400.00\\");

    // Removing the first link reopens its bill and the receipt by 600.
    ASSERT_TRUE(seek_link(receipt));
    ASSERT_TRUE(remove_link(&error)) << error;
    EXPECT_EQ(available(bill1), -600);
    EXPECT_EQ(available(receipt), 600);
    EXPECT_EQ(GETLINKSTR(Value("RC "), Value("000007"), Value(receipt.serial)),
              "SA 000002" + bill2.serial + "-400.00\\");
    ASSERT_TRUE(seek_link(receipt));
    ASSERT_TRUE(remove_link(&error)) << error;
    EXPECT_FALSE(seek_link(receipt));
    EXPECT_EQ(available(bill2), -1500);
    EXPECT_EQ(available(receipt), 1000);
    EXPECT_EQ(GETLINKSTR(Value("RC "), Value("000007"), Value(receipt.serial)), "");
    EXPECT_EQ(ledger_faults(), "");
}

TEST_F(BillLinks, AnAccountAdjustmentSplitsTheLineIntoAGeneratedLineOfTheSameVoucher) {
    std::string error;
    // A discount of 50 allowed on the receipt: debit 50 to DISC.
    std::string serial;
    {
        const auto turn = accounts::vouchers::link_write_turn();
        ASSERT_TRUE(turn);
        ASSERT_TRUE(links->APPEND(Value()));
        ASSERT_TRUE(
            accounts::vouchers::save_account_adjustment(*links, receipt, "DISC", -50, "Discount", serial, &error))
            << error;
        links->COMMITANDUNLOCK();
    }
    EXPECT_EQ(serial, ::accountstest::serial(254, 128));
    EXPECT_EQ(voucher_lines("RC |"),
              "RC |000007|128,129|P01|1050.00||\n"
              "RC |000007|128,130|BANK|-1000.00||\n"
              "RC |000007|254,128|DISC|-50.00|Discount|\n");
    EXPECT_EQ(balance("DISC"), -50);
    EXPECT_EQ(balance("P01"), -1050);
    ASSERT_TRUE(seek_link(receipt));
    EXPECT_EQ(text(*links, "LINKEDGLSR"), "   ");
    EXPECT_EQ(text(*links, "LINKEDGLVN"), "DISC  ");
    EXPECT_EQ(text(*links, "LINKEDGLIS"), serial);
    EXPECT_EQ(number(*links, "LINKAMOUNT"), -50);

    // A second adjustment, made from the bank line, takes the next free serial.
    std::string second;
    {
        const auto turn = accounts::vouchers::link_write_turn();
        ASSERT_TRUE(turn);
        ASSERT_TRUE(links->APPEND(Value()));
        ASSERT_TRUE(accounts::vouchers::save_account_adjustment(*links, key("RC ", "7", 130), "P 2", 20, "Charges",
                                                                second, &error))
            << error;
        links->COMMITANDUNLOCK();
    }
    EXPECT_EQ(second, ::accountstest::serial(254, 129));
    EXPECT_EQ(ledger_faults(), "");

    // Removing the first gives the amount back and drops the generated line
    // with its narration; the line's links stay with it.
    ASSERT_TRUE(seek_link(receipt));
    ASSERT_TRUE(remove_link(&error)) << error;
    EXPECT_EQ(voucher_lines("RC |"),
              "RC |000007|128,129|P01|1000.00||\n"
              "RC |000007|128,130|BANK|-1020.00||\n"
              "RC |000007|254,129|P 2|20.00|Charges|\n");
    EXPECT_EQ(balance("DISC"), 0);
    EXPECT_EQ(balance("P01"), -1100);
    EXPECT_EQ(balance("BANK"), -1020);
    {
        auto l = open("GRLEDGER");
        EXPECT_EQ(rt::rtrim(tables::accounts::voucher_narration(
                      *l, {Value("RC "), Value("000007"), Value(serial), Value(false)})),
                  "");
        EXPECT_EQ(rt::rtrim(tables::accounts::voucher_narration(
                      *l, {Value("RC "), Value("000007"), Value("  "), Value(false)})),
                  "Bill 7");
        l->CLOSE();
    }
    EXPECT_EQ(ledger_faults(), "");
}

TEST_F(BillLinks, AccountAdjustmentsAreRefusedForLongCodesAndAccountsOutsideTheChart) {
    std::string error, serial;
    const auto turn = accounts::vouchers::link_write_turn();
    ASSERT_TRUE(turn);
    ASSERT_TRUE(links->APPEND(Value()));
    EXPECT_FALSE(accounts::vouchers::save_account_adjustment(*links, receipt, "DISC123", -5, "", serial, &error));
    EXPECT_EQ(error, "Length of Account Code Must be 1 to 6");
    const std::string before = ledger_text();
    serial.clear();
    EXPECT_FALSE(accounts::vouchers::save_account_adjustment(*links, receipt, "NONE", -5, "", serial, &error));
    EXPECT_NE(error.find("not in the chart of accounts"), std::string::npos) << error;
    ui.shown.clear();  // the voucher writer showed its refusal
    links->delete_record();
    links->COMMITANDUNLOCK();
    EXPECT_EQ(ledger_text(), before);
    EXPECT_EQ(ledger_faults(), "");
}

// The links window holds its link row while it moves an adjustment within
// the voucher; another station holds the voucher's key meanwhile (its
// removal, which takes the voucher's links and so waits for that row). The
// adjustment is refused in words after a few seconds' tries, with no
// question: it never waits on a station that waits on it.
TEST_F(BillLinks, AnAdjustmentBesideAStationHoldingTheVouchersKeyIsRefusedWithoutAQuestion) {
    rt::settings().lock_tries = 1;
    testkit::StoppedWriter other("voucher key held", [&] {
        accounts::VoucherLock k(receipt.series, receipt.number);
        if (!k.held()) return 1;
        rt::stop_point("voucher key held");
        return 0;
    });
    ASSERT_TRUE(other.stopped());
    const std::string before = ledger_text();
    std::string error, serial;
    {
        const auto turn = accounts::vouchers::link_write_turn();
        ASSERT_TRUE(turn);
        ASSERT_TRUE(links->APPEND(Value()));
        ui.shown.clear();
        EXPECT_FALSE(
            accounts::vouchers::save_account_adjustment(*links, receipt, "DISC", -50, "Discount", serial, &error));
        EXPECT_NE(error.find("is being written at another station: nothing was saved"), std::string::npos) << error;
        EXPECT_EQ(ui.count("yesno"), 0u) << "the key was waited for with a question";
        links->delete_record();
        links->COMMITANDUNLOCK();
    }
    EXPECT_EQ(other.go_on(), 0);
    EXPECT_EQ(ledger_text(), before);
    // The key free, the same adjustment goes through.
    {
        const auto turn = accounts::vouchers::link_write_turn();
        ASSERT_TRUE(turn);
        ASSERT_TRUE(links->APPEND(Value()));
        serial.clear();
        EXPECT_TRUE(
            accounts::vouchers::save_account_adjustment(*links, receipt, "DISC", -50, "Discount", serial, &error))
            << error;
        links->COMMITANDUNLOCK();
    }
    EXPECT_EQ(ledger_faults(), "");
}

TEST(LinkAmounts, TheFormsAmountRules) {
    using accounts::vouchers::amount_refusal;
    struct Case {
        double typed, bill, adjustable;
        bool debit;
        const char* refusal;
    } cases[] = {
        // A receipt of 1,000 open against a debit bill of 1,500.
        {1000, -1500, 1000, true, ""},
        {1200, -1500, 1000, true, "Maximum Amount for Adjustment is    1000.000"},
        {700, -600, 1000, true, "Available Amount of this voucher is     600.000"},
        {-5, -600, 1000, true, "INVALID_NOMESSAGE"},
        // A debit line adjusting a debit bill: only the bill's due limits it.
        {1400, -1500, -200, true, ""},
        // A payment (debit line) against a credit bill.
        {300, 800, -250, false, "Maximum Amount for Adjustment is     250.000"},
        {250, 800, -250, false, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(amount_refusal(c.typed, c.bill, c.adjustable, c.debit), c.refusal) << c.typed << " " << c.bill;
}

// Two stations link the same bill of 5,000,000 at once, each from a
// receipt of its own: the first stops with the bill's pending amount read
// and checked, the second links meanwhile. The bill is settled once: the
// second is refused while the first holds the bill, and the pending amount
// is read again under the bill's lock when it tries again.
TEST_F(BillLinks, TwoLinksOfOneBillMadeAtOnceSettleItOnce) {
    post("SA ", "9", {"P01", "SALES"}, {-5000000, 5000000});
    post("RC ", "8", {"P01", "BANK"}, {5000000, -5000000});
    post("RC ", "9", {"P01", "BANK"}, {5000000, -5000000});
    const LineKey big = key("SA ", "9");
    // A link in tables of the station's own: 0 saved, 1 refused as in use,
    // 2 refused as settled, 3 otherwise.
    auto link_at_station = [big](const LineKey& from) {
        rt::settings().lock_tries = 1;
        testkit::RecordingUi told;
        core::UiScope scope{told};
        auto l = open("GRLEDGER");
        auto k = open("LINK");
        const auto turn = accounts::vouchers::link_write_turn();
        if (!turn || !k->APPEND(Value())) return 3;
        std::string error;
        const bool ok = accounts::vouchers::save_bill_link(*k, *l, from, big, -5000000, "", &error);
        if (!ok) k->delete_record();
        k->COMMITANDUNLOCK();
        l->CLOSE();
        k->CLOSE();
        if (ok) return 0;
        if (error == "The bill is in use at another node: nothing was saved") return 1;
        return error == "Available Amount of this voucher is       0.000" ? 2 : 3;
    };
    {
        testkit::StoppedWriter first("bill link pending read", [&] { return link_at_station(key("RC ", "8")); });
        ASSERT_TRUE(first.stopped());
        const pid_t second = testkit::spawn([&] { return link_at_station(key("RC ", "9")); });
        EXPECT_EQ(testkit::wait_for(second), 1) << "the second link was not kept off the bill";
        EXPECT_EQ(first.go_on(), 0);
    }
    const pid_t again = testkit::spawn([&] { return link_at_station(key("RC ", "9")); });
    EXPECT_EQ(testkit::wait_for(again), 2);
    ledger->refresh();
    const accounts::vouchers::LineTotals b = accounts::vouchers::read_line(*ledger, big);
    EXPECT_EQ(b.linked, 5000000);
    EXPECT_EQ(b.available(), 0);
    EXPECT_EQ(available(key("RC ", "8")), 0);
    EXPECT_EQ(available(key("RC ", "9")), 5000000);
    EXPECT_EQ(ledger_faults(), "");
}
