// The voucher writer on a small company: numbering, re-posting in place,
// attached lines, serials given by the caller, refusals, the data lock and
// the bill links.
#include "accounts/ledgerpost.h"

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "accounts/testkit.h"
#include "accounts/trialkit.h"
#include "core/testkit.h"
#include "platform/dbf/table.h"
#include "platform/runtime/settings.h"
#include "tables/accounts/ledgertexts.h"
#include "tables/accounts/links.h"
#include "tables/accounts/chart.h"
#include "tables/accounts/ledger.h"
#include "tables/accounts/posting.h"

using namespace accountstest;

namespace {

rt::Array arr(std::initializer_list<Value> l) { return rt::Array(l); }

// The tests start from five accounts with a balance of 100 each, so an expected balance is 100
// plus the signed amounts of the lines that stand: a debit of 105 on C001 leaves -5.
class VoucherWriter : public PostingFixture {
protected:
    void SetUp() override {
        PostingFixture::SetUp();
        // The order matters: SALES becomes the third row of ACCOUNT.DBF, and the test of the held
        // account row locks that row by its number.
        for (const char* c : {"CASH", "C001", "SALES", "TAX", "DISC"}) account(c, 100);
    }
    // LEDGERPOST with the arrays given (NIL for those not passed).
    bool post(const char* no, const Value& day, rt::Array codes, rt::Array amounts, const char* narration = "",
              Value narrations = {}, Value serials = {}, Value due = {}) {
        // Series rSA and reference INV1 are fixed here; the line references and line due dates
        // stay NIL. A voucher of another series has to call LEDGERPOST itself, as the receipts
        // below do.
        return LEDGERPOST({Value("rSA"), Value(no), day, Value(codes), Value(amounts), Value(narration), Value("INV1"),
                           due, narrations, Value(), Value(), serials});
    }
};

}  // namespace

TEST_F(VoucherWriter, ANewVoucherIsNumberedFromTheFirstSerialAndMovesBalances) {
    // The 0.004 on SALES is below EPSILON and is left out before serials are given, so TAX follows
    // C001 directly with 128,130. What remains balances: -105.00 + 105.01 - 0.01 = 0. The number
    // 17 is stored padded to six characters.
    ASSERT_TRUE(post("17", date(2024, 4, 5), arr({Value("C001"), Value("SALES"), Value("TAX"), Value("DISC")}),
                     arr({Value(-105.0), Value(0.004), Value(105.01), Value(-0.01)}), "Sale", {}, {},
                     date(2024, 5, 5)));
    // Each row reads series, number, the two character codes of the serial, account, amount,
    // narration and due date. Only the first line of this voucher shows the due date that was
    // passed.
    EXPECT_EQ(ledger_text(),
              "rSA|000017|128,129|C001|-105.00||20240505\n"
              "rSA|000017|128,130|TAX|105.01||\n"
              "rSA|000017|128,131|DISC|-0.01||\n");
    // C001 is 100 - 105 = -5 and TAX is 100 + 105.01 = 205.01. SALES stays at 100 because its line
    // was dropped, not stored as zero.
    EXPECT_EQ(balance("C001"), -5);
    EXPECT_EQ(balance("TAX"), 205.01);
    EXPECT_EQ(balance("SALES"), 100);
    EXPECT_EQ(ledger_faults(), "");
}

TEST_F(VoucherWriter, PostingAgainReplacesTheVoucherAsASinglePostingWould) {
    // The same voucher is posted three times through this lambda: as new, over itself, and over a
    // shorter version, so that the three results can be compared.
    auto first = [&] {
        return post("1", date(2024, 4, 5), arr({Value("C001"), Value("SALES"), Value("TAX")}),
                    arr({Value(-110.0), Value(100.0), Value(10.0)}), "Bill 1",
                    Value(arr({Value("party"), Value("BILL 1 "), Value("tax")})));
    };
    ASSERT_TRUE(first());
    // Taken after the first posting as the yardstick for the second. Were the earlier amounts not
    // taken off first, C001 would go from -10 to -120.
    const std::string once = ledger_text();
    const double c001 = balance("C001"), sales = balance("SALES"), tax = balance("TAX");
    // A line narration equal to the voucher's but for case and blanks is not stored.
    EXPECT_EQ(once,
              "rSA|000001|128,129|C001|-110.00|party|\n"
              "rSA|000001|128,130|SALES|100.00||\n"
              "rSA|000001|128,131|TAX|10.00|tax|\n");
    ASSERT_TRUE(first());
    EXPECT_EQ(ledger_text(), once);
    EXPECT_EQ(balance("C001"), c001);
    EXPECT_EQ(balance("SALES"), sales);
    EXPECT_EQ(balance("TAX"), tax);

    // Fewer lines: the surplus goes with its amount; the voucher narration stays.
    ASSERT_TRUE(
        post("1", date(2024, 4, 6), arr({Value("CASH"), Value("SALES")}), arr({Value(-50.0), Value(50.0)}), "Bill 1"));
    // Lines are matched by position when no serials are given: CASH takes over 128,129 from C001,
    // and the line at 128,131 goes. TAX falls back from 110 to 100, and C001 from -10 to 100.
    EXPECT_EQ(ledger_text(),
              "rSA|000001|128,129|CASH|-50.00||\n"
              "rSA|000001|128,130|SALES|50.00||\n");
    EXPECT_EQ(balance("TAX"), 100);
    EXPECT_EQ(balance("C001"), 100);
    {
        auto l = open("GRLEDGER");
        // Two blanks in place of a line serial ask for the narration of the voucher itself.
        EXPECT_EQ(rt::rtrim(tables::accounts::voucher_narration(
                      *l, {Value("rSA"), Value("000001"), Value("  "), Value(true)})),
                  "Bill 1");
        l->CLOSE();
    }
    // More lines: they follow the last one.
    ASSERT_TRUE(first());
    // Growing again brings back the third serial and the line narrations, which the shorter
    // posting in between did not have.
    EXPECT_EQ(ledger_text(), once);
    EXPECT_EQ(ledger_faults(), "");
}

TEST_F(VoucherWriter, AttachedLinesKeepTheirAmountsOutOfTheFirstLineAndFollowTheDate) {
    ASSERT_TRUE(
        post("2", date(2024, 4, 5), arr({Value("C001"), Value("SALES")}), arr({Value(-1000.0), Value(1000.0)})));
    // The bill-adjustment window attaches a line of -200 to the voucher and
    // takes it out of the party line.
    {
        // What the window does is imitated by hand, and its parts must agree: the new line of -200
        // on DISC, the party line cut from -1000 to -800, and both balances moved by the same 200.
        // The voucher still sums to zero: -800 + 1000 - 200.
        auto l = open("GRLEDGER");
        add(*l, {{"GLVTSERIES", Value("rSA")},
                 {"GLVHNO", Value("000002")},
                 {"GLISNO", Value(serial(254, 128))},
                 {"GLDATE", date(2024, 4, 5)},
                 {"GLACISNO", Value("DISC")},
                 {"GLAMOUNT", Value(-200.0)}});
        l->lib_setorder(Value("GL_SR"));
        // GL_SR is keyed by series, six-character number and serial, so this key leads to exactly
        // one line of the voucher.
        ASSERT_TRUE(l->seek(Value("rSA000002" + serial(128, 129)), false));
        edit(*l, {{"GLAMOUNT", Value(-800.0)}});
        l->CLOSE();
        auto a = open("ACCOUNT");
        a->lib_setorder(Value("AC_SR"));
        rt::send(*a, "UPDATECURBAL"_sym, {Value("DISC"), Value(-200.0), Value(false)});
        rt::send(*a, "UPDATECURBAL"_sym, {Value("C001"), Value(200.0), Value(false)});
        a->CLOSE();
    }
    // Checked before the re-posting, so that a fault found afterwards comes from the posting and
    // not from the rows made by hand.
    ASSERT_EQ(ledger_faults(), "");
    // The caller passes the full -1000 again and knows nothing of the attached line. The writer
    // stores -1000 - (-200) = -800 on the first line; without that the voucher would be 200 out of
    // balance.
    ASSERT_TRUE(
        post("2", date(2024, 4, 9), arr({Value("C001"), Value("SALES")}), arr({Value(-1000.0), Value(1000.0)})));
    EXPECT_EQ(ledger_text(),
              "rSA|000002|128,129|C001|-800.00||\n"
              "rSA|000002|128,130|SALES|1000.00||\n"
              "rSA|000002|254,128|DISC|-200.00||\n");
    // The re-posting leaves the balances where the attachment put them: C001 at 100 - 1000 + 200 =
    // -700 and DISC at 100 - 200 = -100.
    EXPECT_EQ(balance("C001"), -700);
    EXPECT_EQ(balance("DISC"), -100);
    EXPECT_EQ(ledger_faults(), "");
    auto l = open("GRLEDGER");
    l->lib_setorder(Value("GL_SR"));
    ASSERT_TRUE(l->seek(Value("rSA000002" + serial(254, 128)), false));
    // The attached line was added with 5 April and is not among the lines passed, yet it has to
    // carry the voucher's new date.
    EXPECT_EQ(l->get("GLDATE"_sym).date_value(), date(2024, 4, 9).date_value());
    l->CLOSE();
}

TEST_F(VoucherWriter, SerialsGivenMatchTheLinesByNumber) {
    // Serials from the caller need not follow one another: the gap between 128,130 and 128,254 is
    // kept as given and not renumbered.
    ASSERT_TRUE(post("3", date(2024, 4, 5), arr({Value("C001"), Value("SALES"), Value("TAX")}),
                     arr({Value(-30.0), Value(20.0), Value(10.0)}), "", {},
                     Value(arr({Value(serial(128, 129)), Value(serial(128, 130)), Value(serial(128, 254))}))));
    // (128,130) is not among the serials now: it goes with its amount.
    ASSERT_TRUE(post("3", date(2024, 4, 5), arr({Value("C001"), Value("TAX")}), arr({Value(-40.0), Value(40.0)}), "",
                     {}, Value(arr({Value(serial(128, 129)), Value(serial(128, 254))}))));
    EXPECT_EQ(ledger_text(),
              "rSA|000003|128,129|C001|-40.00||\n"
              "rSA|000003|128,254|TAX|40.00||\n");
    // A serial between two existing lines is put in between.
    ASSERT_TRUE(post("3", date(2024, 4, 5), arr({Value("C001"), Value("SALES"), Value("TAX")}),
                     arr({Value(-60.0), Value(15.0), Value(45.0)}), "", {},
                     Value(arr({Value(serial(128, 129)), Value(serial(128, 131)), Value(serial(128, 254))}))));
    EXPECT_EQ(ledger_text(),
              "rSA|000003|128,129|C001|-60.00||\n"
              "rSA|000003|128,131|SALES|15.00||\n"
              "rSA|000003|128,254|TAX|45.00||\n");
    // Only the last of the three TAX amounts counts: 100 + 45 = 145. Adding up the 10, the 40 and
    // the 45 would give 195.
    EXPECT_EQ(balance("TAX"), 145);
    EXPECT_EQ(ledger_faults(), "");
}

TEST_F(VoucherWriter, AVoucherThatDoesNotBalanceOrNamesAMissingAccountLeavesTheEarlierPosting) {
    ASSERT_TRUE(post("4", date(2024, 4, 5), arr({Value("C001"), Value("SALES")}), arr({Value(-10.0), Value(10.0)})));
    const std::string before = ledger_text();
    // Each case breaks one rule alone. The first names accounts that exist but has debits of 10
    // against credits of 9; the second balances, so only the lookup in the chart can refuse it.
    struct Case {
        rt::Array codes, amounts;
        const char* message;
    } cases[] = {
        {arr({Value("C001"), Value("SALES")}), arr({Value(-10.0), Value(9.0)}),
         "Voucher rSA-000004 does not balance: debits 10.00, credits 9.00. Nothing was saved."},
        {arr({Value("C001"), Value("NOSUCH")}), arr({Value(-10.0), Value(10.0)}),
         "Voucher rSA-000004 names account NOSUCH, which is not in the chart of accounts. Nothing was saved."},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(post("4", date(2024, 4, 6), c.codes, c.amounts));
        ASSERT_EQ(ui.shown.size(), 1u);
        EXPECT_EQ(ui.shown[0].text, c.message);
        // Emptied in each round, so that the count of one message in the next round is that
        // round's own.
        ui.shown.clear();
        EXPECT_EQ(ledger_text(), before);
    }
    EXPECT_EQ(ledger_faults(), "");
}

// A chart whose index the engine cannot read (cut short after it was
// opened, or its tag directory overwritten before) does not make the
// voucher's accounts missing: the refusal says the chart could not be
// read, and nothing is written.
TEST_F(VoucherWriter, AChartThatCannotBeReadIsNotAMissingAccount) {
    ASSERT_TRUE(post("4", date(2024, 4, 5), arr({Value("C001"), Value("SALES")}), arr({Value(-10.0), Value(10.0)})));
    const std::string before = ledger_text();
    // Both rounds damage the index of the chart, so the folder is put back from this copy before
    // each of them and again before the ledger is read.
    accountstest::FolderSnapshot folder(dir.str());
    const std::string cdx = dir.file("ACCOUNT.CDX");
    auto cut_short = [&] { ASSERT_EQ(::truncate(cdx.c_str(), 1024), 0); };
    auto overwritten = [&] {
        // Opened for reading and writing together, so that the file keeps its length and its first
        // 512 bytes; only the 4096 bytes after them are overwritten.
        std::fstream o(cdx, std::ios::in | std::ios::out | std::ios::binary);
        o.seekp(512);
        for (int i = 0; i < 4096; ++i) o.put(static_cast<char>(0xff));
    };
    // The damage comes at two moments: to an index the table already has open, and to one that is
    // bad before the table is opened. Both must end in the same refusal.
    for (const bool after_open : {true, false}) {
        folder.restore();
        if (!after_open) overwritten();
        auto accounts = rt::ref_cast<ACCOUNT>(open("ACCOUNT"));
        auto ledger = rt::ref_cast<GRLEDGER>(open("GRLEDGER"));
        if (after_open) cut_short();
        // Emptied after the tables are open, so that an error found below was reported by the
        // posting and not by the opening.
        errors.clear();
        std::string message;
        // This voucher balances and names two accounts that exist, which leaves the unreadable
        // chart as the only ground for refusing it.
        const tables::accounts::Voucher v{
            "JV ", "000009", date(2024, 4, 10), {{"SALES", -100.00, "", "", Value()}, {"TAX", 100.00, "", "", Value()}}};
        // Posted through the tables opened above, because the first round needs the chart open
        // before its index is cut. LEDGERPOST outside a run would open tables of its own after the
        // damage.
        EXPECT_FALSE(tables::accounts::post_voucher(*ledger, *accounts, v, &message)) << after_open;
        EXPECT_EQ(message, "The chart of accounts cannot be read: voucher JV-000009 was not saved.") << after_open;
        ASSERT_EQ(ui.shown.size(), 1u) << after_open;
        EXPECT_EQ(ui.shown[0].text, message);
        EXPECT_FALSE(errors.empty()) << after_open;
        ui.shown.clear();
        errors.clear();
        // Both tables are closed before their files are put back underneath them.
        accounts->CLOSE();
        ledger->CLOSE();
        folder.restore();
        EXPECT_EQ(ledger_text(), before);
    }
}

TEST_F(VoucherWriter, TheDataLockRefusesDatesOnOrBeforeIt) {
    // The message prints the lock date in this format, so it is set for the exact text compared at
    // the end.
    rt::settings().date_format = "DD/MM/YYYY";
    // The lock date itself is still locked and the day after it is the first open one. An empty
    // lock date locks nothing, not even a day in 2001.
    struct Case {
        Value lock, day;
        bool open;
    } cases[] = {
        {date(2014, 3, 31), date(2014, 3, 31), false},
        {date(2014, 3, 31), date(2014, 3, 1), false},
        {date(2014, 3, 31), date(2014, 4, 1), true},
        {Value::empty_date(), date(2001, 1, 1), true},
    };
    for (const Case& c : cases) {
        set_sys("HISTORYDT"_sym, c.lock);
        EXPECT_EQ(HISTLOCK(c.day, Value(false)), c.open);
        // With the show flag FALSE the refusal is given by the result alone.
        EXPECT_TRUE(ui.shown.empty());
    }
    set_sys("HISTORYDT"_sym, date(2014, 3, 31));
    EXPECT_FALSE(HISTLOCK(date(2014, 3, 31), Value(true)));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].caption, "Information");
    EXPECT_EQ(ui.shown[0].text, "Data Is Locked Till 31/03/2014");
    ui.shown.clear();
}

TEST_F(VoucherWriter, BillLinksAreSummedRemovedAndUndoneWithTheVoucher) {
    // Two bills debit C001 with 500 and 300, and one receipt credits it with 800, so the receipt's
    // party line can be linked to both in full.
    ASSERT_TRUE(post("5", date(2024, 4, 5), arr({Value("C001"), Value("SALES")}), arr({Value(-500.0), Value(500.0)})));
    ASSERT_TRUE(post("6", date(2024, 4, 5), arr({Value("C001"), Value("SALES")}), arr({Value(-300.0), Value(300.0)})));
    ASSERT_TRUE(LEDGERPOST({Value("rRC"), Value("1"), date(2024, 4, 7), Value(arr({Value("C001"), Value("CASH")})),
                            Value(arr({Value(800.0), Value(-800.0)}))}));
    // The party line comes first in each of the three vouchers, so this one serial names the
    // linked line on either side.
    const std::string first = serial(128, 129);
    {
        auto links = rt::ref_cast<LINK>(open("LINK"));
        for (const char* no : {"000005", "000006"})
            links->UPDATERECORD({Value(true), Value("rRC"), Value("000001"), Value(first), Value("rSA"), Value(no),
                                 Value(first), Value(std::string(no) == "000005" ? -500.0 : -300.0)});
        links->CLOSE();
    }
    // Each link gives the series, number, serial and amount of the linked line, closed by a
    // backslash. This text is made from the LINK rows; the call below has to store the same text
    // in GLLINK.
    EXPECT_EQ(GETLINKSTR(Value("rRC"), Value("000001"), Value(first)),
              "rSA000005" + first + "-500.00\\rSA000006" + first + "-300.00\\");
    GLLINKUPD(Value(false), Value("rRC"), Value("000001"), Value(first));
    auto summary = open("GLLINK");
    EXPECT_EQ(rt::rtrim(column(*summary, "GLLINKDATA")),
              "rSA000005" + first + "-500.00\\rSA000006" + first + "-300.00\\");
    // The fill leaves a summary that holds rows as it is.
    GLLINKUPD(Value(true), Value(), Value(), Value());
    // The count shows that the fill added no second row beside the summary already there.
    EXPECT_EQ(values(*summary, "GLLINKDATA").size(), 1u);
    summary->CLOSE();

    // The receipt removed: its links go, the bills' linked totals are undone.
    {
        // The linked totals of the bills are set by hand to what the two links stand for. They
        // have the opposite sign of the link amounts, so taking out the link of -500 brings 500
        // back to zero.
        auto l = open("GRLEDGER");
        l->lib_setorder(Value("GL_SR"));
        for (const char* no : {"000005", "000006"}) {
            ASSERT_TRUE(l->seek(Value(std::string("rSA") + no + first), false));
            edit(*l, {{"GLLINKED", Value(std::string(no) == "000005" ? 500.0 : 300.0)}});
        }
        l->CLOSE();
    }
    // The number is passed as a numeric 1 and has to find the voucher stored as 000001.
    EXPECT_TRUE(DELETEGLVOUCHER(Value("rRC"), Value(1)));
    auto links = open("LINK");
    EXPECT_TRUE(values(*links, "LINKAMOUNT").empty());
    links->CLOSE();
    summary = open("GLLINK");
    EXPECT_TRUE(values(*summary, "GLLINKDATA").empty());
    summary->CLOSE();
    auto l = open("GRLEDGER");
    // Four values are left, two lines for each of the two bills; the receipt's own lines are gone.
    // A total that was not undone would still show 500 or 300 here.
    EXPECT_EQ(column(*l, "GLLINKED"), "0.00|0.00|0.00|0.00");
    l->CLOSE();
    EXPECT_EQ(balance("CASH"), 100);
    EXPECT_EQ(ledger_faults(), "");
}

// The other direction: the bills a receipt's line was linked against go
// one after the other; each takes its link out of the receipt line's
// linked amount and summary, the summary row going with the last link.
TEST_F(VoucherWriter, BillsRemovedOneByOneTakeTheirLinksOutOfTheReceiptLinesSummary) {
    const std::string first = serial(128, 129);
    for (const char* no : {"5", "6"})
        ASSERT_TRUE(post(
            no, date(2024, 4, 5), arr({Value("C001"), Value("SALES")}),
            arr({Value(std::string(no) == "5" ? -500.0 : -300.0), Value(std::string(no) == "5" ? 500.0 : 300.0)})));
    ASSERT_TRUE(LEDGERPOST({Value("rRC"), Value("1"), date(2024, 4, 7), Value(arr({Value("C001"), Value("CASH")})),
                            Value(arr({Value(800.0), Value(-800.0)}))}));
    {
        auto links = rt::ref_cast<LINK>(open("LINK"));
        for (const char* no : {"000005", "000006"})
            links->UPDATERECORD({Value(true), Value("rRC"), Value("000001"), Value(first), Value("rSA"), Value(no),
                                 Value(first), Value(std::string(no) == "000005" ? -500.0 : -300.0)});
        links->CLOSE();
        auto l = open("GRLEDGER");
        l->lib_setorder(Value("GL_SR"));
        ASSERT_TRUE(l->seek(Value("rRC000001" + first), false));
        // The receipt line made both links, so its total is their sum, -500 - 300 = -800, with the
        // sign of the link amounts.
        edit(*l, {{"GLLINK", Value(-800.0)}});
        l->CLOSE();
    }
    GLLINKUPD(Value(false), Value("rRC"), Value("000001"), Value(first));
    // Reads the three places that must agree on the links: the total on the receipt line, the
    // packed summary and the LINK rows. The tables are opened anew at each call, so the result
    // shows what the removal stored.
    auto receipt_line = [&] {
        auto l = open("GRLEDGER");
        l->lib_setorder(Value("GL_SR"));
        EXPECT_TRUE(l->seek(Value("rRC000001" + first), false));
        std::string out = shown_as_stored(l->get("GLLINK"_sym));
        l->CLOSE();
        auto summary = open("GLLINK");
        out += "|" + rt::rtrim(column(*summary, "GLLINKDATA"));
        summary->CLOSE();
        auto links = open("LINK");
        out += "|" + column(*links, "LINKEDGLVN");
        links->CLOSE();
        return out;
    };
    EXPECT_EQ(receipt_line(), "-800.00|rSA000005" + first + "-500.00\\rSA000006" + first + "-300.00\\|000005|000006");
    EXPECT_TRUE(DELETEGLVOUCHER(Value("rSA"), Value(5)));
    // The link of the removed bill comes out of all three: -800 - (-500) = -300, and one entry is
    // left in both the summary and LINK.
    EXPECT_EQ(receipt_line(), "-300.00|rSA000006" + first + "-300.00\\|000006");
    EXPECT_TRUE(DELETEGLVOUCHER(Value("rSA"), Value(6)));
    EXPECT_EQ(receipt_line(), "0.00||");
    // Only the receipt still stands: 100 + 800 = 900, both bills having been taken off C001 again.
    EXPECT_EQ(balance("C001"), 900);
}

TEST_F(VoucherWriter, AnAccountRowHeldElsewhereRefusesTheRepostOrRemovalWhole) {
    // This leaves C001 at -100 and SALES at 300, the balances that must be found unchanged once
    // the refusals are over.
    ASSERT_TRUE(post("1", date(2024, 4, 5), arr({Value("C001"), Value("SALES")}), arr({Value(-200.0), Value(200.0)})));
    const std::string before = ledger_text();
    ASSERT_EQ(balance("SALES"), 300);
    ui.shown.clear();
    {
        HeldRow sales(dir.file("ACCOUNT.DBF"), 3);  // SALES
        ASSERT_TRUE(sales.ready());
        const char* saved = "The balance of account SALES could not be updated: voucher rSA-000001 was not saved.";
        // The earlier line of SALES would go; a new line would name SALES.
        struct Case {
            // In the third case the SALES line stays at 200, so the balance would not move in the
            // end. It is refused all the same, for the writer needs the row of each account it
            // touches.
            rt::Array codes, amounts;
        } cases[] = {
            {arr({Value("C001"), Value("CASH")}), arr({Value(-150.0), Value(150.0)})},
            {arr({Value("C001"), Value("SALES")}), arr({Value(-150.0), Value(150.0)})},
            {arr({Value("CASH"), Value("SALES")}), arr({Value(-200.0), Value(200.0)})},
        };
        for (const Case& c : cases) {
            EXPECT_FALSE(post("1", date(2024, 4, 6), c.codes, c.amounts));
            ASSERT_FALSE(ui.shown.empty());
            // Only the last message is compared; others may have been shown before it.
            EXPECT_EQ(ui.shown.back().text, saved);
            ui.shown.clear();
            EXPECT_EQ(ledger_text(), before);
            EXPECT_EQ(ledger_faults(), "");
        }
        EXPECT_FALSE(DELETEGLVOUCHER(Value("rSA"), Value(1)));
        ASSERT_FALSE(ui.shown.empty());
        EXPECT_EQ(ui.shown.back().text,
                  "The balance of account SALES could not be updated: voucher rSA-000001 was not removed.");
        ui.shown.clear();
        EXPECT_EQ(ledger_text(), before);
        EXPECT_EQ(ledger_faults(), "");
        // Moving amounts between the lines is refused the same way.
        EXPECT_FALSE(LINKLEDDEL(Value("rSA"), Value(1), Value(arr({Value(serial(128, 129)), Value(serial(128, 130))})),
                                Value(arr({Value(-50.0), Value(50.0)}))));
        ASSERT_FALSE(ui.shown.empty());
        EXPECT_EQ(ui.shown.back().text,
                  "The balance of account SALES could not be updated: voucher rSA-000001 was not changed.");
        ui.shown.clear();
        EXPECT_EQ(ledger_text(), before);
        EXPECT_EQ(ledger_faults(), "");
        EXPECT_EQ(sales.release(), 0);
    }
    // Read after the row is let go: the five refusals moved no balance, not even those of C001 and
    // CASH, whose rows were free.
    EXPECT_EQ(balance("SALES"), 300);
    EXPECT_EQ(balance("C001"), -100);
    EXPECT_EQ(balance("CASH"), 100);
    // The amounts given are subtracted. The C001 line goes from -200 to -150 and its balance from
    // -100 to -50; the SALES line goes from 200 to 150 and its balance from 300 to 250.
    EXPECT_TRUE(LINKLEDDEL(Value("rSA"), Value(1), Value(arr({Value(serial(128, 129)), Value(serial(128, 130))})),
                           Value(arr({Value(-50.0), Value(50.0)}))));
    EXPECT_EQ(balance("SALES"), 250);
    EXPECT_EQ(balance("C001"), -50);
    EXPECT_EQ(ledger_faults(), "");
    // Free again, the re-post goes through.
    ASSERT_TRUE(post("1", date(2024, 4, 6), arr({Value("C001"), Value("CASH")}), arr({Value(-150.0), Value(150.0)})));
    // The re-post takes off the lines as LINKLEDDEL left them: SALES 250 - 150 = 100, while CASH
    // gains the new line, 100 + 150 = 250.
    EXPECT_EQ(balance("SALES"), 100);
    EXPECT_EQ(balance("CASH"), 250);
    EXPECT_EQ(ledger_faults(), "");
}

TEST_F(VoucherWriter, TwoStationsRewritingOneVoucherTakeTurns) {
    // The voucher as posted first; then one station re-posts it with other
    // amounts and is stopped after it took the first earlier amount off its
    // balance, while the second re-posts or removes it.
    struct Case {
        const char* stop;
        bool removal;
    } cases[] = {{"balance off#1", false}, {"balance off#3", false}, {"line out#2", false},
                 {"balance off#1", true},  {"journal#1", true}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stop) + (c.removal ? " removal" : ""));
        // Each case has a voucher number of its own, because the vouchers of earlier cases stay in
        // the ledger.
        const std::string no = std::to_string(++n);
        ASSERT_TRUE(post(no.c_str(), date(2024, 4, 5), arr({Value("C001"), Value("SALES"), Value("TAX")}),
                         arr({Value(-110.0), Value(100.0), Value(10.0)})));
        OtherWriters others;
        // The writer runs as a separate process, since a voucher's key taken again by the process
        // that holds it would not make it wait. Its 0 or 1 becomes the exit status checked below.
        testkit::StoppedWriter first(c.stop, [&] {
            return post(no.c_str(), date(2024, 4, 5), arr({Value("CASH"), Value("SALES"), Value("DISC")}),
                        arr({Value(-220.0), Value(200.0), Value(20.0)}))
                       ? 0
                       : 1;
        });
        ASSERT_TRUE(first.stopped());
        const pid_t second = testkit::spawn([&] {
            if (c.removal) return DELETEGLVOUCHER(Value("rSA"), Value(no)) ? 0 : 1;
            return post(no.c_str(), date(2024, 4, 5), arr({Value("C001"), Value("TAX")}),
                        arr({Value(-30.0), Value(30.0)}))
                       ? 0
                       : 1;
        });
        // The second station waits for the first one's voucher.
        ::usleep(300 * 1000);
        // With WNOHANG, waitpid gives 0 while the child is still running. After 300 ms that means
        // the second station is waiting; a child that had finished would give its process id.
        EXPECT_EQ(::waitpid(second, nullptr, WNOHANG), 0);
        // The first station must end before the second is waited for, as the second gets the key
        // only then.
        EXPECT_EQ(first.go_on(), 0);
        EXPECT_EQ(testkit::wait_for(second), 0);
        EXPECT_EQ(ledger_faults(), "");
        // The second station wrote last.
        const std::string key = "rSA|" + rt::padl(no, 6, '0') + "|";
        std::string voucher;
        // Picks this voucher's rows out of the whole ledger text. Stepping one past each match
        // makes the next search find the following row and not the same one again.
        for (size_t at = 0; (at = ledger_text().find(key, at)) != std::string::npos; ++at)
            voucher += ledger_text().substr(at, ledger_text().find('\n', at) - at + 1);
        // After a re-posting just the second station's two lines remain: the DISC line the first
        // one wrote at 128,131 is gone, so the second read the voucher after the first had
        // finished it.
        EXPECT_EQ(voucher, c.removal ? "" : key + "128,129|C001|-30.00||\n" + key + "128,130|TAX|30.00||\n");
    }
}

#ifdef VRQ_CHECKED
namespace {

// A writer fault made on purpose: once the voucher's lines are written,
// the balance of TAX moves by a rupee without a line.
class UnbalancedWriter : public VoucherWriter {
protected:
    static void shift_tax(const char* step) {
        // The hook is called with the name of a step. Acting at "written" alone puts the fault
        // after the lines are stored, where only a comparison of balance and lines can find it.
        if (std::string(step) != "written") return;
        auto a = open("ACCOUNT");
        a->lib_setorder(Value("AC_SR"));
        // The key is padded to the seven characters of an account code, and the row has to be
        // locked before its balance is changed.
        if (a->seek(Value(rt::padr("TAX", 7)), false) && a->RECLOCK(Value())) {
            // One rupee is the 100 paise named in the message the test expects.
            a->put("ACCURBAL"_sym, Value(number(*a, "ACCURBAL") + 1));
            a->COMMITANDUNLOCK();
        }
        a->CLOSE();
    }
};

}  // namespace

TEST_F(UnbalancedWriter, TheCheckedBuildStopsAWriteThatPutsABalanceOutOfStep) {
    // In this style the test program is started again for the death test, so the child runs the
    // sound posting below as well before it comes to the faulty one.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The sound write passes the check.
    ASSERT_TRUE(post("1", date(2024, 4, 5), arr({Value("C001"), Value("TAX")}), arr({Value(-10.0), Value(10.0)})));
    // The hook and the second voucher live in the child process only; the parent's tables and
    // steps are untouched by them.
    EXPECT_DEATH(
        {
            tables::accounts::watch_steps(shift_tax);
            post("2", date(2024, 4, 6), arr({Value("C001"), Value("TAX")}), arr({Value(-20.0), Value(20.0)}));
        },
        "account TAX balance moved 100 paise apart from its lines");
}
#endif

// A run's session writing voucher after voucher on a disk that fills at
// each write of one voucher in turn: the refused write keeps no row of the
// ledger, the chart or the headers, so the run never holds one into the
// next voucher's key (where a station holding that key may wait for it).
TEST_F(VoucherWriter, AWriteTheDiskRefusesHalfWayKeepsNoRow) {
    // The voucher goes straight to post(), without the conversion LEDGERPOST does, so its number
    // has six characters and its accounts are padded to seven here.
    accounts::PostVoucher v;
    v.series = "rSA";
    v.number = "000031";
    v.date = date(2024, 4, 5);
    v.lines = {{serial(128, 129), "C001   ", -40, "", "", Value::empty_date(), false},
               {serial(128, 130), "SALES  ", 40, "", "", Value::empty_date(), false}};
    // Adds up the locked rows of the three tables of a session. The headers may be null when they
    // cannot be opened, and then they add nothing.
    auto rows_held = [](accounts::LedgerSession& s) {
        size_t n = s.ledger().area()->locked_records().size() + s.accounts().area()->locked_records().size();
        if (DBFSERVER* h = s.headers(); h && h->area()) n += h->area()->locked_records().size();
        return n;
    };
    long writes = 0;
    {
        accounts::LedgerSession s;
        // A first run only counts the writes one posting makes; the loop below then lets the disk
        // fill at each of them in turn.
        writefault::arm(dir.str(), 0, writefault::Mode::Count);
        ASSERT_TRUE(s.post(v));
        writes = writefault::writes();
        writefault::disarm();
        // Taken out again, so that the rounds begin without the voucher, as the counted run did.
        // The counter is off by now, so the removal adds nothing to it.
        ASSERT_TRUE(s.remove(v.series, v.number));
    }
    // With a count of zero the loop would not run once and the test would pass without having
    // tried anything.
    ASSERT_GT(writes, 0);
    for (long nth = 1; nth <= writes; ++nth) {
        SCOPED_TRACE("disk full at write " + std::to_string(nth));
        accounts::LedgerSession s;
        s.refusals_to_caller(true);
        writefault::arm(dir.str(), nth, writefault::Mode::Full);
        // The result is not looked at: whichever way the posting ends, its rows must have been let
        // go.
        s.post(v);
        writefault::disarm();
        // Asked while the session is still open, since closing its tables would let the rows go
        // anyway and hide one that was kept.
        EXPECT_EQ(rows_held(s), 0u);
        ui.shown.clear();
        errors.clear();
        // A write cut short can leave its journal behind. It is finished first and the voucher
        // removed after that, so that the next round does not meet a half-written one.
        accounts::finish_cut_short_on_opening();
        s.remove(v.series, v.number);
        ui.shown.clear();
        errors.clear();
        // Stops at the first write that fails the check, so that the trace names that one and
        // later rounds do not run on what it left.
        if (HasFailure()) break;
    }
}
