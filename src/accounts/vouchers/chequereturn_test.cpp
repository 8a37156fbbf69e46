// Returned cheques on a small company: which receipts are offered, and the
// reversing voucher of a three-line receipt that had settled two bills.
#include "accounts/vouchers/chequereturn.h"

#include "accounts/testkit.h"
#include "accounts/trialkit.h"
#include "accounts/vouchers/billlinks.h"
#include "accounts/vouchers/entry.h"

using namespace accountstest;
using accounts::vouchers::BankedReceipt;
using accounts::vouchers::LineKey;

namespace {

// Small ledger in May 2024 on which the receipts are listed and reversed. Amounts are signed as in
// the ledger, credits positive and debits negative, and each voucher adds up to zero.
class ChequeReturn : public PostingFixture {
protected:
    // Receipts RC 1 and JV 4 qualify for BANK between 1 and 10 May. The others each miss one
    // condition: RC 2 went to another bank, RC 3 debits the party and RC 5 is dated the 20th.
    void SetUp() override {
        PostingFixture::SetUp();
        check("VHEADER");
        for (const char* c : {"P01", "BANK", "BANK2", "DISC", "SALES"}) account(c);
        // Two bills of 1000 and 500, more than the receipt of 1000 can settle, so both stay partly
        // open and a change in either shows.
        post("SA ", "1", 3, {{"P01", -1000}, {"SALES", 1000}});
        post("SA ", "2", 3, {{"P01", -500}, {"SALES", 500}});
        // The bank gets 990 and the discount 10, so the bank's line differs from the party's and
        // the reversal has three lines to carry.
        post("RC ", "1", 5, {{"P01", 1000}, {"BANK", -990}, {"DISC", -10}});
        post("RC ", "2", 6, {{"P01", 300}, {"BANK2", -300}});  // another bank
        post("RC ", "3", 7, {{"P01", -50}, {"BANK", 50}});     // the party debited
        // A journal voucher on purpose: listing goes by the lines of a voucher and not by its
        // series.
        post("JV ", "4", 8, {{"BANK", -200}, {"P01", 200}});
        post("RC ", "5", 20, {{"P01", 70}, {"BANK", -70}});  // after the range
        // The receipt settled both bills.
        auto links = open("LINK");
        auto ledger = open("GRLEDGER");
        std::string error;
        // The links take 600 and 400, together the receipt's whole 1000. They are negative because
        // they use up a credit, and they leave the bills open at -400 and -100.
        for (auto [bill, amount] : {std::pair{"1", -600.0}, std::pair{"2", -400.0}}) {
            ASSERT_TRUE(links->APPEND(Value()));
            ASSERT_TRUE(accounts::vouchers::save_bill_link(*links, *ledger, key("RC ", "1"), key("SA ", bill), amount,
                                                           "", &error))
                << error;
            links->COMMITANDUNLOCK();
        }
        links->CLOSE();
        ledger->CLOSE();
    }
    // Posts a voucher dated `day` of May 2024, with a narration made from its number: "Receipt 1"
    // for number 1, whether it is a bill, a receipt or a journal voucher.
    void post(const char* series, const char* no, int day,
              std::initializer_list<std::pair<const char*, double>> lines) {
        rt::Array codes, amounts;
        for (auto [code, amount] : lines) {
            codes.add(Value(code));
            amounts.add(Value(amount));
        }
        // A failed ASSERT leaves this helper but not the test that called it, which goes on after
        // recording the failure.
        ASSERT_TRUE(
            LEDGERPOST({Value(series), Value(no), date(2024, 5, day), Value(codes), Value(amounts),
                        Value(std::string("Receipt ") + no), Value(), Value(), Value(), Value(), Value(), Value()}));
    }
    // The default serial is that of a voucher's first line, which is the party's line in the bills
    // and in the receipt that are linked here. The lines after it follow with 130 and 131.
    static LineKey key(const char* series, const char* no, int second = 129) {
        return LineKey::of(Value(series), Value(no), Value(serial(128, second)));
    }
    // What is still open on a line after its links, with the line's sign. The ledger is opened
    // afresh on each call, so the value is read anew after every step.
    double available(const LineKey& k) {
        auto l = open("GRLEDGER");
        const double a = accounts::vouchers::read_line(*l, k).available();
        l->CLOSE();
        return a;
    }
};

}  // namespace

TEST_F(ChequeReturn, OnlyReceiptsThatCreditThePartyAndDebitTheBankAreListed) {
    // The limits are inclusive dates; RC 5 on the 20th lies beyond the upper one.
    const auto listed = accounts::vouchers::banked_receipts("BANK", "P01", date(2024, 5, 1), date(2024, 5, 10));
    std::vector<std::string> names;
    for (const BankedReceipt& r : listed) names.push_back(r.series + "-" + r.number + " " + rt::rtrim(r.narration));
    EXPECT_EQ(names, (std::vector<std::string>{"RC -000001 Receipt 1", "JV -000004 Receipt 4"}));
    // A range that starts after a receipt never reaches it.
    EXPECT_EQ(accounts::vouchers::banked_receipts("BANK", "P01", date(2024, 5, 6), date(2024, 5, 31)).size(), 2u);
}

TEST_F(ChequeReturn, TheReversalNegatesEveryLineAndReopensTheBills) {
    const auto listed = accounts::vouchers::banked_receipts("BANK", "P01", date(2024, 5, 1), date(2024, 5, 10));
    ASSERT_FALSE(listed.empty());
    // The state to be undone: -1000 with 600 settled, and -500 with 400 settled.
    EXPECT_EQ(available(key("SA ", "1")), -400);
    EXPECT_EQ(available(key("SA ", "2")), -100);
    // Kept so that the checks below measure the change made by the reversal, whatever the other
    // vouchers left in the accounts.
    const double p01 = balance("P01"), bank = balance("BANK"), disc = balance("DISC");
    std::string error;
    ASSERT_TRUE(accounts::vouchers::reverse_receipt(listed[0], "WD ", "000001", date(2024, 5, 12), "BANK", &error))
        << error;
    std::string wd;
    const std::string all = ledger_text();
    // Gathers the reversal's lines from the ledger's text. The step to the next line relies on
    // each line ending in a newline.
    for (size_t at = 0; (at = all.find("WD |", at)) != std::string::npos; at = all.find('\n', at) + 1)
        wd += all.substr(at, all.find('\n', at) + 1 - at);
    // The serials 129 to 131 are the receipt's own, and all three lines carry the narration of the
    // party's line.
    EXPECT_EQ(wd,
              "WD |000001|128,129|P01|-1000.00|Cheque Dishonored Receipt 1|\n"
              "WD |000001|128,130|BANK|990.00|Cheque Dishonored Receipt 1|\n"
              "WD |000001|128,131|DISC|10.00|Cheque Dishonored Receipt 1|\n");
    // Each account moves by the opposite of its line in the receipt: -1000, 990 and 10, which add
    // up to zero.
    EXPECT_EQ(balance("P01"), p01 - 1000);
    EXPECT_EQ(balance("BANK"), bank + 990);
    EXPECT_EQ(balance("DISC"), disc + 10);
    // The bills are open by what the receipt had settled.
    EXPECT_EQ(available(key("SA ", "1")), -1000);
    EXPECT_EQ(available(key("SA ", "2")), -500);
    // The reversing line is taken up by its mirrored links, as the receipt was.
    EXPECT_EQ(available(key("WD ", "000001")), 0);
    // Each entry is the bill's key followed by the amount. The signs are turned: the links of -600
    // and -400 appear as 600 and 400 on the reversing line.
    EXPECT_EQ(GETLINKSTR(Value("WD "), Value("000001"), Value(serial(128, 129))),
              "SA 000001" + serial(128, 129) + "600.00\\SA 000002" + serial(128, 129) + "400.00\\");
    // The header names the receipt.
    auto headers = open("VHEADER");
    headers->lib_setorder(Value("VH_SR"));
    ASSERT_TRUE(headers->seek(Value("WD 000001"), false));
    // Series and number take nine characters; the last blank is the field's padding.
    EXPECT_EQ(text(*headers, "VHREFVNO"), "RC 000001 ");
    // The sum of the receipt's credits, here the party's 1000 alone.
    EXPECT_EQ(number(*headers, "VHAMOUNT"), 1000);
    EXPECT_EQ(rt::rtrim(text(*headers, "VHACISNO")), "BANK");
    headers->CLOSE();
    EXPECT_EQ(ledger_faults(), "");
}

// The receipts listed; then, at another station, the first removed and
// its number given to a receipt of another amount, the second's party line
// changed: neither is reversed from the stale list, and nothing is written.
TEST_F(ChequeReturn, AStaleListReversesNoReceiptChangedOrRenumberedMeanwhile) {
    // A third receipt to go stale by a changed amount, while RC 1 goes stale by its number being
    // used again. The list is then RC 1, JV 4 and RC 6.
    post("RC ", "6", 9, {{"P01", 400}, {"BANK", -400}});
    const auto listed = accounts::vouchers::banked_receipts("BANK", "P01", date(2024, 5, 1), date(2024, 5, 10));
    ASSERT_EQ(listed.size(), 3u);
    ASSERT_EQ(listed[0].number, "000001");
    ASSERT_EQ(listed[2].number, "000006");
    // The list above is held while this runs. A result of 0 says that the removal succeeded and
    // the postings after it were reached.
    EXPECT_EQ(testkit::wait_for(testkit::spawn([&] {
                  std::string error;
                  if (!accounts::vouchers::remove_voucher("RC ", "000001", true, &error)) return 1;
                  post("RC ", "1", 5, {{"P01", 40}, {"BANK", -40}});
                  post("RC ", "6", 9, {{"P01", 450}, {"BANK", -450}});
                  return 0;
              })),
              0);
    // Taken after the other station's changes, so that a difference later can come only from the
    // refused reversals.
    const std::string before = ledger_text();
    // Entries 0 and 2 are the stale ones, listed at 1000 and 400 and now standing at 40 and 450;
    // entry 1, the journal voucher, was not touched.
    for (const size_t k : {size_t{0}, size_t{2}}) {
        std::string error;
        EXPECT_FALSE(accounts::vouchers::reverse_receipt(listed[k], "WD ", "00000" + std::to_string(k + 1),
                                                         date(2024, 5, 12), "BANK", &error));
        EXPECT_EQ(error, "Receipt RC-" + listed[k].number +
                             " was changed or removed at another station: it was not returned");
    }
    EXPECT_EQ(ledger_text(), before);
    EXPECT_EQ(ledger_faults(), "");
    // Listed again, the receipt of the number is returned as it now is.
    const auto again = accounts::vouchers::banked_receipts("BANK", "P01", date(2024, 5, 1), date(2024, 5, 10));
    std::string error;
    // The number 000001 can be used here because the refused attempt under it wrote nothing.
    ASSERT_TRUE(accounts::vouchers::reverse_receipt(again[0], "WD ", "000001", date(2024, 5, 12), "BANK", &error))
        << error;
    EXPECT_NE(ledger_text().find("WD |000001|128,129|P01|-40.00|"), std::string::npos) << ledger_text();
    EXPECT_EQ(ledger_faults(), "");
}

// The check works on its arguments alone, so no company or ledger is set up.
TEST(ChequeReturnType, TheTypeMayNotDebitItsMasterNorNameAnotherBank) {
    using accounts::vouchers::reversal_type_refusal;
    // A blank master is accepted even though the type debits it.
    EXPECT_EQ(reversal_type_refusal("", true, false, "BANK", "State Bank"), "");
    EXPECT_EQ(reversal_type_refusal("BANK", true, false, "BANK", "State Bank"),
              "Master A/c of Voucher type can not Credited");
    // The blanks around the bank's name are trimmed in the message.
    EXPECT_EQ(reversal_type_refusal("BANK2", false, false, "BANK", " State Bank "),
              "Master A/c of Voucher type is not State Bank");
    EXPECT_EQ(reversal_type_refusal("BANK2", false, true, "BANK", "State Bank"), "");
    // Trailing blanks in the master's code do not make it another account.
    EXPECT_EQ(reversal_type_refusal("BANK  ", false, false, "BANK", "State Bank"), "");
}

TEST_F(ChequeReturn, AReturnThatLeavesCashInCreditSaysSo) {
    // Padded to seven characters because the reversal compares the cash account with the ledger's
    // code exactly.
    set_global("CASH"_sym, Value(rt::padr("CASH", 7)));
    account("CASH");
    // Cash stands at -300 + 250 = -50 after these two vouchers, a debit. Handing back the 300
    // leaves 250 in credit.
    post("RC ", "8", 9, {{"P01", 300}, {"CASH", -300}});
    post("PY ", "9", 9, {{"CASH", 250}, {"SALES", -250}});
    // Cash stands in for the bank here, since the listing takes any account code; a range of one
    // day shows that both limits are included.
    const auto listed = accounts::vouchers::banked_receipts("CASH", "P01", date(2024, 5, 9), date(2024, 5, 9));
    ASSERT_EQ(listed.size(), 1u);
    std::string error;
    // The empty master gives the header a blank account, and the return is written all the same.
    ASSERT_TRUE(accounts::vouchers::reverse_receipt(listed[0], "JV ", "000010", date(2024, 5, 12), "", &error))
        << error;
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].caption, "Cash Balance");
    // The amount is set to the right in the fourteen places of its picture, hence the run of
    // blanks.
    EXPECT_EQ(ui.shown[0].text, "Negative Cash Balance         250.00 Cr");
    ui.shown.clear();
    EXPECT_EQ(balance("CASH"), 250);
    EXPECT_EQ(ledger_faults(), "");
}

// Returned on a disk full from each of its writes on, every error answered
// so that it goes on: a return said to be done is whole once the company
// is opened (the reversing voucher with its header, the bills open again),
// one refused has left nothing, and one not whole says so and that its
// voucher stands.
TEST_F(ChequeReturn, OnAFullDiskTheReturnIsWholeOrAbsentOrSaysWhatStands) {
    const auto listed = accounts::vouchers::banked_receipts("BANK", "P01", date(2024, 5, 1), date(2024, 5, 10));
    ASSERT_FALSE(listed.empty());
    // A copy taken while the receipt is whole, used again for every trial.
    const BankedReceipt receipt = listed[0];
    auto reversal = [&] {
        const std::string all = ledger_text();
        std::string wd;
        for (size_t at = 0; (at = all.find("WD |", at)) != std::string::npos; at = all.find('\n', at) + 1)
            wd += all.substr(at, all.find('\n', at) + 1 - at);
        return wd;
    };
    auto header = [&] {
        auto h = open("VHEADER");
        h->lib_setorder(Value("VH_SR"));
        const bool found = h->seek(Value("WD 000001"), false);
        h->CLOSE();
        return found;
    };
    int trials = 0;
    const std::string faults = accountstest::one_voucher_on_a_full_disk(
        dir.str(),
        [&] {
            std::string error;
            // Sorts the answer into three outcomes. A message counts as not whole only when it
            // also names the voucher that was left; every other failure must have written nothing.
            if (accounts::vouchers::reverse_receipt(receipt, "WD ", "000001", date(2024, 5, 12), "BANK", &error))
                return accountstest::MakerSaid::Stands;
            return error.find("could not be written whole") != std::string::npos &&
                           error.find("Voucher WD-000001") != std::string::npos
                       ? accountstest::MakerSaid::NotWhole
                       : accountstest::MakerSaid::Refused;
        },
        [&](accountstest::MakerSaid said) {
            std::string out;
            const std::string wd = reversal();
            // Whole here means lines and header together; the links are judged apart, since a
            // voucher can stand without all of them mirrored.
            const bool voucher = wd.size() > 0, whole = wd.size() > 0 && header();
            // Success promises the most: the voucher, its header and both bills open at their full
            // amounts.
            if (said == accountstest::MakerSaid::Stands &&
                (!whole || available(key("SA ", "1")) != -1000 || available(key("SA ", "2")) != -500))
                out += "said done, not whole:\n" + wd;
            // After a refusal there may be neither lines nor header, and the first bill must still
            // be settled down to -400.
            if (said == accountstest::MakerSaid::Refused &&
                (voucher || header() || available(key("SA ", "1")) != -400))
                out += "said refused, written all the same:\n" + wd;
            // The bills are not checked in this case, because the message itself says that they
            // may not all be open again.
            if (said == accountstest::MakerSaid::NotWhole && !whole) out += "said it stands, not there:\n" + wd;
            out += ledger_faults();
            return out;
        },
        trials);
    EXPECT_EQ(faults, "");
    // Guards against a run that passes because hardly any write was made to fail.
    EXPECT_GT(trials, 5);
    ui.shown.clear();
    errors.clear();
}
