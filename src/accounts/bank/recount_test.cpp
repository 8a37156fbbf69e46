// The recounts of the whole ledger (the balance validation, the cheques'
// re-posting, the account code merge, the fill of the packed link
// summaries, the renumbering of a series) beside each writer of what they recount, each at another
// station: a recount that meets a writer half way through waits for it, a
// writer that meets a recount under way waits for it, and the books end
// with every balance its opening plus its lines and every bill reserving
// what its links do. A writer that gives up waiting is refused with the
// reason, and so is a recount whose writer never finishes.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "accounts/bank/balvalid.h"
#include "accounts/bank/bankkit.h"
#include "accounts/bank/pdccheque.h"
#include "accounts/bank/pdcconvert.h"
#include "accounts/bank/pdcrepost.h"
#include "accounts/bank/undolog.h"
#include "accounts/ledgerpost.h"
#include "accounts/masters/codechange.h"
#include "accounts/masters/openingbills.h"
#include "accounts/trialkit.h"
#include "accounts/vouchers/entry.h"
#include "accounts/vouchers/numbertools.h"
#include "accounts/windows/bank/pdcvoucher.h"
#include "core/testkit.h"
#include "core/turntrials.h"
#include "platform/dbf/claim.h"
#include "tables/accounts/books.names.h"

using namespace banktest;

namespace recount_test {

using turntrials::Tool;
using turntrials::Writer;

class Recounts : public ChequeFixture {
protected:
    std::unique_ptr<FolderSnapshot> start;
    std::string deposit_voucher;

    void SetUp() override {
        ChequeFixture::SetUp();
        set_global("STARTFY"_sym, date(2024, 4, 1));
        set_global("ENDFY"_sym, date(2025, 3, 31));
        set_global("MACHINEID"_sym, Value(rt::padr("PC1", 15)));
        check("VNTYPE");
        for (const char* c : {"HDFC", "OTHA", "OTHB", "OTHC", "OTHD"}) account(c, 10);
        for (int n = 1; n <= 4; ++n) sale_bill(n, 1000.0 * n);
        {
            // The bills' headers, which the renumbering of their series reads.
            auto h = open("VHEADER");
            for (int n = 4; n >= 1; --n)
                add(*h, {{"VHVTSERIES", Value("SI ")}, {"VHNO", Value(six(n))}, {"VHDATE", date(2024, 4, n)}});
            h->CLOSE();
        }
        for (int n = 1; n <= 2; ++n) ASSERT_TRUE(journal_voucher(n, 10.0 * n));
        // Cheques to remove, cancel, deposit, and one deposited whose
        // voucher is to be removed.
        const std::pair<int, int> cheques[] = {{12, 2}, {13, 3}, {14, 4}, {15, 1}};
        for (const auto& [number, on] : cheques) {
            std::string error;
            ASSERT_TRUE(accounts::bank::save_new_cheque(receipt(number, 100.0 * on), {bill("SI ", on, 100.0 * on)},
                                                        &error))
                << error;
        }
        ASSERT_EQ(deposit(15), 0);
        ui.shown.clear();
        auto h = open("PDCHDR");
        h->lib_setorder(names::PDCHDR::Tag::PDC_NO());
        ASSERT_TRUE(h->seek(Value(accounts::bank::cheque_key("Rp ", 15)), false));
        deposit_voucher = text(*h, "PDCGLVHNO");
        h->CLOSE();
        ASSERT_EQ(faults(), "");
        GLOBALCLOSE();
        start = std::make_unique<FolderSnapshot>(dir.str());
    }
    void TearDown() override {
        GLOBALCLOSE();
        ChequeFixture::TearDown();
    }

    static bool journal_voucher(int n, double amount) {
        return LEDGERPOST({Value("JV "), Value(n), date(2024, 4, 20), Value(rt::Array{Value("OTHA"), Value("OTHB")}),
                           Value(rt::Array{Value(-amount), Value(amount)})});
    }
    // The cheque deposited into HDFC as the conversion window deposits it.
    static int deposit(int number) {
        auto w = rt::ref_cast<PDCVOUCHER>(rt::create("PDCVOUCHER"_sym));
        w->MPDCMSR = "Rp ";
        w->MFACTOR = 1;
        w->VTSERIES = "BR ";
        w->PDCDATE = date(2024, 5, 12);
        w->MACHINEID =
            "\xD0"
            "C1";
        accounts::pdc::Selection row;
        row.account = "C1";
        row.entry = number;
        row.bank = "HDFC";
        w->PDCRNGARRAY = rt::Array();
        w->PDCRNGARRAY.add(accounts::pdc::row_of(row));
        w->POSTVOUCHER();
        return w->MSEQLIST.size() == 1 ? 0 : 1;
    }
    // A cheque save killed once its bill's reserved total, line and link
    // are written: its change log is left for a rollback.
    static void killed_save() {
        testkit::StoppedWriter save("cheque row#3", [] {
            std::string error;
            return accounts::bank::save_new_cheque(receipt(16, 100), {bill("SI ", 2, 100)}, &error) ? 0 : 1;
        });
        ASSERT_TRUE(save.stopped());
        save.kill();
    }
    std::string faults() { return link_faults() + ledger_faults(); }
    // The books as SetUp left them, with what the writer's case needs.
    void set_out(const Writer& w) {
        GLOBALCLOSE();
        start->restore();
        if (w.before) w.before();
    }

    std::vector<Writer> writers() {
        const std::string voucher = deposit_voucher;
        auto cheque = [](int number, int on, double amount) {
            return [=] {
                std::string error;
                return accounts::bank::save_new_cheque(receipt(number, amount), {bill("SI ", on, amount)}, &error)
                           ? 0
                           : 1;
            };
        };
        return {
            {"a voucher written again", "balance off", [] { return journal_voucher(1, 35) ? 0 : 1; }},
            {"a voucher removed", "balance off", [] { return DELETEGLVOUCHER(Value("JV "), Value(2)) ? 0 : 1; }},
            {"a cheque saved", "cheque row", cheque(11, 1, 300)},
            {"a cheque removed", "cheque row",
             [] {
                 std::string error;
                 return accounts::bank::delete_cheque("Rp ", 12, &error) ? 0 : 1;
             }},
            {"a cheque cancelled", "cheque row",
             [] {
                 std::string error;
                 return accounts::bank::cancel_cheque("Rp ", 13, &error) ? 0 : 1;
             }},
            {"a cheque deposited", "pdc link", [] { return deposit(14); }},
            {"a deposit's voucher removed", "pdc link back",
             [voucher] {
                 std::string error;
                 return accounts::vouchers::remove_voucher("BR ", voucher, true, &error) ? 0 : 1;
             }},
            {"an opening balance set", "opening balance set",
             [] { return accounts::settle_opening_balance("OTHD") ? 0 : 1; }},
            {"a killed cheque save rolled back", "row taken out",
             [] { return accounts::bank::UndoLog::recover_cut_short(); }, 1, [] { killed_save(); }},
        };
    }
    static std::vector<Tool> tools() {
        return {
            {"the balance validation",
             [] {
                 std::string error;
                 return accounts::bank::balance_validation(true, true, &error) ? 0 : 1;
             }},
            {"the cheques' re-posting",
             [] {
                 const accounts::bank::ChequeReposting r{.from = date(2024, 4, 1), .to = date(2025, 3, 31)};
                 return accounts::bank::repost_cheques(r) ? 0 : 1;
             }},
            {"the account code merge",
             [] { return accounts::masters::change_account_code("OTHC", "OTHD", true, nullptr) ? 0 : 1; }},
            {"the fill of the link summaries",
             [] { return GLLINKUPD(Value(true), Value(), Value(), Value()) ? 0 : 1; }},
            {"the renumbering of a series", [] { return accounts::vouchers::resequence_series("SI ", nullptr) ? 0 : 1; }},
        };
    }
};

}  // namespace recount_test

using namespace recount_test;

// Each recount beside each writer, both ways round, as the lock table pairs
// them (core/locktable.h): a writer stopped half
// way through its write and the recount started beside it, which waits,
// the writer let go ending first; then the recount stopped with its turn
// held and the writer started beside it, which waits, the recount ending
// first (a change log a killed writer left the recount gives back itself
// before its walk: a recovery after it finds none). The books are sound
// after each.
TEST_F(Recounts, ARecountAndEachWriterOfWhatItSumsTakeTurns) {
    OtherWriters others;
    turntrials::take_turns(
        core::locks::Id::BalanceTurn, core::locks::kBalanceTrial, tools(), writers(),
        {"balances awaited", "recount under way", "balances recounted"},
        [this](const Writer& w) { set_out(w); }, [this] { return faults(); });
}

// A clerk whose voucher waits for a recount under way is asked, after each
// round of waiting, whether to wait on: answered no, the voucher is refused
// with the reason and nothing of it is written.
TEST_F(Recounts, AWriterThatGivesUpWaitingIsRefusedWithTheReason) {
    OtherWriters others;
    start->restore();
    const std::string before = ledger_text();
    testkit::StoppedWriter recount("recount under way", tools()[0].body);
    ASSERT_TRUE(recount.stopped());
    const pid_t clerk = testkit::spawn([] {
        dbf::set_lock_wait_ms(200);
        testkit::RecordingUi asked;
        core::UiScope scope{asked};
        if (journal_voucher(1, 35)) return 1;
        if (asked.count("yesno") != 1) return 2;
        return asked.showed("error", "The balances are being set at another station: voucher JV-000001 was not saved.")
                   ? 0
                   : 3;
    });
    EXPECT_EQ(testkit::wait_for(clerk), 0);
    EXPECT_EQ(ledger_text(), before);
    EXPECT_EQ(recount.go_on(), 0);
    EXPECT_EQ(faults(), "");
}

// A recount whose writer stays half way through its voucher is refused
// after a few seconds, saying why, and changes nothing.
TEST_F(Recounts, ARecountWhoseWriterNeverFinishesIsRefusedWithTheReason) {
    OtherWriters others;
    start->restore();
    auto a = open("ACCOUNT");
    a->lib_setorder(Value("AC_SR"));
    ASSERT_TRUE(a->seek(Value("OTHC   "), false));
    edit(*a, {{"ACCURBAL", Value(99.0)}});
    a->CLOSE();
    testkit::StoppedWriter writer("balance off", [] { return journal_voucher(1, 35) ? 0 : 1; });
    ASSERT_TRUE(writer.stopped());
    const pid_t tool = testkit::spawn([] {
        testkit::RecordingUi told;
        core::UiScope scope{told};
        const accounts::bank::ChequeReposting r{.from = date(2024, 4, 1), .to = date(2025, 3, 31)};
        if (accounts::bank::repost_cheques(r)) return 1;
        return told.showed_only("error", accounts::recount_refused("Repost PDC")) ? 0 : 2;
    });
    EXPECT_EQ(testkit::wait_for(tool), 0);
    EXPECT_EQ(balance("OTHC"), 99) << "the refused re-posting changed a balance";
    EXPECT_EQ(writer.go_on(), 0);
}
