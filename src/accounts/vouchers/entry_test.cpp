// Vouchers written whole: an unbalanced voucher is refused with nothing
// written, a master account's line balances the others and moves with a
// changed voucher, lines that go give their links back (to the post-dated
// cheque they came from, when one did), cheque leaves are tied and freed,
// the next number of a series, and two stations entering one series at
// once get two numbers.
#include "accounts/vouchers/entry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>

#include "accounts/cashbook/cashbook.h"
#include "accounts/journal.h"
#include "accounts/ledgerpost.h"
#include "accounts/testkit.h"
#include "accounts/trialkit.h"
#include "accounts/vouchers/numberturn.h"
#include "core/curcompany.h"
#include "core/globaltable.h"
#include "platform/os/writefault/writefault.h"
#include "tables/accounts/links.h"
#include "tables/accounts/vouchers.h"

using namespace accountstest;
using accounts::vouchers::EntryLine;
using accounts::vouchers::EntryVoucher;

namespace entry_test {

class VoucherEntry : public PostingFixture {
protected:
    void SetUp() override {
        PostingFixture::SetUp();
        for (const char* cls : {"VHEADER", "PDCHDR", "CHQISSUE"}) check(cls);
        account("CASH");
        account("BANK1");
        account("AC1");
        account("AC2");
        account("EXP 01");  // a code with an inner blank
    }
    static EntryLine line(int item, const char* code, double amount, const char* narration = "") {
        EntryLine l;
        l.serial = serial(128, item);
        l.account = rt::padr(code, 7);
        l.amount = amount;
        l.narration = narration;
        return l;
    }
    static EntryVoucher voucher(const char* series, const char* number, const char* master = "") {
        EntryVoucher v;
        v.series = series;
        v.number = number;
        v.date = date(2024, 5, 10);
        v.narration = "BEING PAID";
        v.master = rt::padr(master, 7);
        return v;
    }
    std::string headers() {
        auto h = open("VHEADER");
        std::string out = column(*h, "VHVTSERIES") + "/" + column(*h, "VHNO") + "/" + column(*h, "VHAMOUNT") + "/" +
                          column(*h, "VHACISNO");
        h->CLOSE();
        return out;
    }
};

TEST_F(VoucherEntry, AnUnbalancedVoucherIsRefusedWholeABalancedOneWritten) {
    EntryVoucher v = voucher("JV ", "1");
    v.lines = {line(129, "AC1", -1000), line(130, "AC2", 400)};
    std::string error;
    EXPECT_FALSE(accounts::vouchers::save_voucher(v, &error));
    EXPECT_EQ(error, "Voucher is UnBalanced by 600.00 Dr");
    EXPECT_EQ(ledger_text(), "");
    EXPECT_EQ(headers(), "///");
    EXPECT_EQ(balance("AC1"), 0);
    // A blank account and a voucher without lines are refused too.
    v.lines = {line(129, "AC1", -400), line(130, "", 400)};
    EXPECT_FALSE(accounts::vouchers::save_voucher(v, &error));
    EXPECT_EQ(error, "Blank A/c not allowed");
    v.lines.clear();
    EXPECT_FALSE(accounts::vouchers::save_voucher(v, &error));
    EXPECT_EQ(ledger_text(), "");

    v.lines = {line(129, "AC1", -1000, "RENT MAY"), line(130, "EXP 01", 600), line(131, "AC2", 400)};
    ASSERT_TRUE(accounts::vouchers::save_voucher(v, &error)) << error;
    EXPECT_EQ(ledger_text(),
              "JV |000001|128,129|AC1|-1000.00|RENT MAY|\n"
              "JV |000001|128,130|EXP 01|600.00||\n"
              "JV |000001|128,131|AC2|400.00||\n");
    EXPECT_EQ(headers(), "JV /000001/1000.00/       ");
    EXPECT_EQ(balance("AC1"), -1000);
    EXPECT_EQ(balance("EXP 01"), 600);
    EXPECT_EQ(ledger_faults(), "");
}

TEST_F(VoucherEntry, AmountsTheLedgerCannotHoldAndDatesOutsideTheYearAreRefused) {
    // A debit is stored below zero in 13 places: a billion would lose its
    // digits (the debit stored as 0.00, the voucher unbalanced).
    EntryVoucher v = voucher("JV ", "3");
    v.lines = {line(129, "AC1", -1000000000), line(130, "AC2", 1000000000)};
    std::string error;
    EXPECT_FALSE(accounts::vouchers::save_voucher(v, &error));
    EXPECT_EQ(error, "The amount 1000000000.00 of account AC1 is too large: an amount must be below 1,000,000,000.00.");
    // Lines that fit, but a master line that would not.
    v = voucher("RC ", "3", "CASH");
    v.lines = {line(129, "AC1", 600000000), line(130, "AC2", 400000000)};
    EXPECT_FALSE(accounts::vouchers::save_voucher(v, &error));
    EXPECT_EQ(error,
              "The master account's amount 1000000000.00 is too large: an amount must be below 1,000,000,000.00.");
    // A date outside the company's financial year, and none at all.
    global->STARTFY = date(2024, 4, 1);
    global->ENDFY = date(2025, 3, 31);
    v = voucher("JV ", "3");
    v.lines = {line(129, "AC1", -5), line(130, "AC2", 5)};
    v.date = date(2025, 4, 1);
    EXPECT_FALSE(accounts::vouchers::save_voucher(v, &error));
    EXPECT_EQ(error, "Invalid Date. Date out of financial year.");
    v.date = Value::empty_date();
    EXPECT_FALSE(accounts::vouchers::save_voucher(v, &error));
    EXPECT_EQ(error, "Empty Date Not Allowed.");
    EXPECT_EQ(ledger_text(), "");
    EXPECT_EQ(headers(), "///");
    // The largest amount goes in whole.
    v.date = date(2025, 3, 31);
    v.lines = {line(129, "AC1", -999999999.99), line(130, "AC2", 999999999.99)};
    ASSERT_TRUE(accounts::vouchers::save_voucher(v, &error)) << error;
    EXPECT_EQ(ledger_text(),
              "JV |000003|128,129|AC1|-999999999.99||\n"
              "JV |000003|128,130|AC2|999999999.99||\n");
    EXPECT_EQ(headers(), "JV /000003/999999999.99/       ");
    EXPECT_EQ(ledger_faults(), "");
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(VoucherEntry, TheMasterLineBalancesTheLinesAndFollowsAChangedVoucher) {
    // A receipt whose type debits the cash account: credit lines of 100 and 50.
    EntryVoucher v = voucher("RC ", "7", "CASH");
    v.lines = {line(129, "AC1", 100), line(130, "AC2", 50)};
    std::string error;
    ASSERT_TRUE(accounts::vouchers::save_voucher(v, &error)) << error;
    EXPECT_EQ(balance("CASH"), -150);
    EXPECT_EQ(headers(), "RC /000007/150.00/CASH   ");
    // Stored again with the second line gone and the first at 120: the old
    // posting is reversed before the new one is applied.
    v.lines = {line(129, "AC1", 120)};
    ASSERT_TRUE(accounts::vouchers::save_voucher(v, &error)) << error;
    EXPECT_EQ(balance("CASH"), -120);
    EXPECT_EQ(balance("AC2"), 0);
    EXPECT_EQ(headers(), "RC /000007/120.00/CASH   ");
    EntryVoucher back;
    ASSERT_TRUE(accounts::vouchers::load_voucher("RC", "000007", back));
    EXPECT_EQ(back.master, "CASH   ");
    ASSERT_EQ(back.lines.size(), 1u);
    EXPECT_EQ(back.lines[0].amount, 120);
    EXPECT_EQ(back.narration, "BEING PAID");
    EXPECT_EQ(ledger_faults(), "");
    // Removed: balances back, no line, no header.
    ASSERT_TRUE(accounts::vouchers::remove_voucher("RC ", "7", true, &error)) << error;
    EXPECT_EQ(balance("CASH"), 0);
    EXPECT_EQ(balance("AC1"), 0);
    EXPECT_EQ(ledger_text(), "");
    EXPECT_EQ(headers(), "///");
}

// A change carries the voucher it read: it stands while the voucher is
// still that one, and is refused, with nothing written, once the voucher
// under the number changed, or went and another clerk's took its number.
TEST_F(VoucherEntry, AChangeNamesTheVoucherItReadAndIsRefusedOverAnother) {
    EntryVoucher first = voucher("JV ", "3");
    first.fresh = true;
    first.lines = {line(129, "AC1", -100), line(130, "AC2", 100)};
    std::string error;
    ASSERT_TRUE(accounts::vouchers::save_voucher(first, &error)) << error;
    EntryVoucher change;
    ASSERT_TRUE(accounts::vouchers::load_voucher("JV ", "3", change));
    ASSERT_TRUE(change.read.has_value());
    EntryVoucher stale = change;
    change.lines = {line(129, "AC1", -150), line(130, "AC2", 150)};
    ASSERT_TRUE(accounts::vouchers::save_voucher(change, &error)) << error;
    EXPECT_EQ(balance("AC1"), -150);
    const std::string refused = "Voucher JV-000003 was changed or removed at another station: it was not saved.";
    // The same reading, once the voucher changed.
    stale.lines = {line(129, "AC1", -120), line(130, "AC2", 120)};
    EXPECT_FALSE(accounts::vouchers::save_voucher(stale, &error));
    EXPECT_EQ(error, refused);
    EXPECT_EQ(balance("AC1"), -150);
    // Read again, then removed and its number given to another voucher.
    ASSERT_TRUE(accounts::vouchers::load_voucher("JV ", "3", change));
    ASSERT_TRUE(accounts::vouchers::remove_voucher("JV ", "3", true, &error)) << error;
    EntryVoucher other = voucher("JV ", "3");
    other.fresh = true;
    other.lines = {line(129, "AC1", -777), line(130, "AC2", 777)};
    ASSERT_TRUE(accounts::vouchers::save_voucher(other, &error)) << error;
    change.lines = {line(129, "AC1", -150), line(130, "AC2", 150)};
    error.clear();
    EXPECT_FALSE(accounts::vouchers::save_voucher(change, &error));
    EXPECT_EQ(error, refused);
    EXPECT_EQ(balance("AC1"), -777);
    EXPECT_EQ(balance("AC2"), 777);
    EXPECT_EQ(headers(), "JV /000003/777.00/       ");
    EXPECT_EQ(ledger_faults(), "");
    ui.shown.clear();
}

TEST_F(VoucherEntry, ALineThatGoesGivesItsLinksBackAndFreesItsLeaf) {
    // A bill of AC1 and a payment voucher whose line settles 300 of it.
    EntryVoucher bill = voucher("SL ", "4");
    bill.lines = {line(129, "AC1", -500), line(130, "AC2", 500)};
    std::string error;
    ASSERT_TRUE(accounts::vouchers::save_voucher(bill, &error)) << error;
    auto g = open("GRLEDGER");
    g->lib_setorder(Value("GL_SR"));
    ASSERT_TRUE(g->seek(Value("SL 000004" + serial(128, 129)), false));
    g->RECLOCK(Value());
    g->put("GLLINKED"_sym, Value(300));
    g->COMMITANDUNLOCK();
    g->CLOSE();
    auto cheques = open("CHQISSUE");
    add(*cheques, {{"CHQNO", Value("112233")}, {"CHQBACISNO", Value("BANK1")}});
    cheques->CLOSE();
    EntryVoucher v = voucher("WD ", "3", "BANK1");
    v.ref_date = date(2024, 5, 12);
    v.lines = {line(129, "AC1", -300), line(130, "AC2", -80)};
    v.lines[0].cheque = "112233";
    v.lines[0].ref = "112233";
    ASSERT_TRUE(accounts::vouchers::save_voucher(v, &error)) << error;
    cheques = open("CHQISSUE");
    EXPECT_EQ(column(*cheques, "CHQVHSR") + column(*cheques, "CHQVHNO") + column(*cheques, "CHQAMOUNT"),
              "WD 000003300.00");
    cheques->CLOSE();
    auto links = open("LINK");
    add(*links, {{"LINKGLSR", Value("WD ")},
                 {"LINKGLVN", Value("000003")},
                 {"LINKGLIS", Value(serial(128, 129))},
                 {"LINKEDGLSR", Value("SL ")},
                 {"LINKEDGLVN", Value("000004")},
                 {"LINKEDGLIS", Value(serial(128, 129))},
                 {"LINKAMOUNT", Value(-300)}});
    links->CLOSE();
    // The line with the link and the leaf goes.
    v.lines.erase(v.lines.begin());
    ASSERT_TRUE(accounts::vouchers::save_voucher(v, &error)) << error;
    links = open("LINK");
    EXPECT_TRUE(values(*links, "LINKGLSR").empty());
    links->CLOSE();
    g = open("GRLEDGER");
    g->lib_setorder(Value("GL_SR"));
    ASSERT_TRUE(g->seek(Value("SL 000004" + serial(128, 129)), false));
    EXPECT_EQ(number(*g, "GLLINKED"), 0);
    g->CLOSE();
    cheques = open("CHQISSUE");
    EXPECT_EQ(rt::alltrim(column(*cheques, "CHQVHNO")) + column(*cheques, "CHQAMOUNT"), "0.00");
    cheques->CLOSE();
    EXPECT_EQ(balance("BANK1"), 80);
    EXPECT_EQ(balance("AC1"), -500);
    EXPECT_EQ(ledger_faults(), "");
}

TEST_F(VoucherEntry, ALineFromAPostDatedChequeHandsItsLinksToTheCheque) {
    EntryVoucher v = voucher("RC ", "9", "CASH");
    v.lines = {line(129, "AC1", 250), line(130, "AC2", 50)};
    std::string error;
    ASSERT_TRUE(accounts::vouchers::save_voucher(v, &error)) << error;
    auto pdc = open("PDCHDR");
    add(*pdc, {{"PDCSR", Value("Rp ")},
               {"PDCSEQNO", Value(-12)},
               {"PDCPRESENT", Value(true)},
               {"PDCGLVTSR", Value("RC ")},
               {"PDCGLVHNO", Value("000009")},
               {"PDCGLISNO", Value(serial(128, 129))}});
    pdc->CLOSE();
    auto links = open("LINK");
    for (int k = 0; k < 2; ++k)
        add(*links, {{"LINKGLSR", Value("RC ")},
                     {"LINKGLVN", Value("000009")},
                     {"LINKGLIS", Value(serial(128, 129))},
                     {"LINKEDGLSR", Value("SL ")},
                     {"LINKEDGLVN", Value("00001" + std::to_string(k))},
                     {"LINKAMOUNT", Value(100)}});
    links->CLOSE();
    v.lines.erase(v.lines.begin());
    ASSERT_TRUE(accounts::vouchers::save_voucher(v, &error)) << error;
    links = open("LINK");
    EXPECT_EQ(column(*links, "LINKGLSR") + "/" + column(*links, "LINKGLVN"), "Rp |Rp /-00012|-00012");
    std::vector<std::string> items;
    for (const Value& s : values(*links, "LINKGLIS")) items.push_back(rt::string_or_empty(s));
    EXPECT_EQ(items, (std::vector<std::string>{serial(128, 128), serial(128, 129)}));
    links->CLOSE();
    pdc = open("PDCHDR");
    EXPECT_EQ(column(*pdc, "PDCPRESENT") + rt::alltrim(column(*pdc, "PDCGLVHNO")), "F");
    pdc->CLOSE();
}

TEST_F(VoucherEntry, TheNextNumberFollowsTheHighestOfTheSeries) {
    auto h = open("VHEADER");
    for (int n = 1; n <= 44; ++n)
        add(*h, {{"VHVTSERIES", Value("JV ")},
                 {"VHNO", Value(rt::padl(std::to_string(n), 6, '0'))},
                 {"VHDATE", date(2024, 4, n % 28 + 1)}});
    add(*h, {{"VHVTSERIES", Value("PY ")}, {"VHNO", Value("000090")}});
    h->CLOSE();
    accounts::vouchers::Proposal p = accounts::vouchers::next_number(Value(), "JV ");
    EXPECT_EQ(p.number, 45);
    EXPECT_EQ(shown_as_stored(p.last_date), "20240417");
    p = accounts::vouchers::next_number(Value(), "WD");
    EXPECT_EQ(p.number, 1);
    EXPECT_EQ(shown_as_stored(p.last_date), "");
}

// A station without the number table (another holds it alone for a year
// closing) is given no number: it would be entered beside the closing.
TEST_F(VoucherEntry, NoNumberIsGivenWithoutTheNumberTable) {
    GLOBALCLOSE();
    EXPECT_EQ(accounts::vouchers::reserve_number("JV", rt::padr("PC1", 15)), 0);
    ASSERT_TRUE(GLOBALOPEN());
    EXPECT_EQ(accounts::vouchers::reserve_number("JV", rt::padr("PC1", 15)), 1);
    GLOBALCLOSE();
}

// A window's claim on a number that outlives the company's number table
// (closed or opened again while the window is open) ends without it; the
// next claim is handed a number by the table open now.
TEST_F(VoucherEntry, AClaimEndsWhenItsNumberTableWasOpenedAgainUnderIt) {
    ASSERT_TRUE(GLOBALOPEN());
    {
        accounts::vouchers::NumberTurn turn;
        ASSERT_EQ(turn.claim("JV"), "000001") << turn.refusal();
        ASSERT_TRUE(GLOBALOPEN());
    }
    {
        accounts::vouchers::NumberTurn turn;
        EXPECT_FALSE(turn.claim("JV").empty()) << turn.refusal();
        GLOBALCLOSE();
    }
    EXPECT_EQ(ledger_faults(), "");
}

TEST_F(VoucherEntry, TwoStationsEnteringOneSeriesAtOnceGetTwoNumbers) {
    OtherWriters others;  // the other station writes the same accounts meanwhile
    auto h = open("VHEADER");
    add(*h, {{"VHVTSERIES", Value("JV ")}, {"VHNO", Value("000044")}});
    h->CLOSE();
    ASSERT_TRUE(GLOBALOPEN());
    GLOBALCLOSE();
    // Both stations have the company open (one after the other, as the
    // first to open it tidies the table), then both start a voucher.
    int opened[2], numbers[2], reserve[2], go[2];
    for (int* p : {opened, numbers, reserve, go}) ASSERT_EQ(::pipe(p), 0);
    std::vector<pid_t> stations;
    char c;
    for (const char* name : {"PC1", "PC2"}) {
        stations.push_back(testkit::spawn([&, name] {
            if (!GLOBALOPEN()) return 1;
            char c = 'o';
            if (::write(opened[1], &c, 1) != 1 || ::read(reserve[0], &c, 1) != 1) return 6;
            const int64_t n = accounts::vouchers::reserve_number("JV", rt::padr(name, 15));
            if (n <= 0) return 2;
            if (::write(numbers[1], &n, sizeof n) != sizeof n) return 3;
            if (::read(go[0], &c, 1) != 1) return 4;
            EntryVoucher v = voucher("JV ", "0");
            v.number = accounts::vouchers::six(Value(static_cast<double>(n)));
            v.lines = {line(129, "AC1", -10), line(130, "AC2", 10)};
            if (!accounts::vouchers::save_voucher(v)) return 5;
            GLOBALCLOSE();
            return 0;
        }));
        ASSERT_EQ(::read(opened[0], &c, 1), 1);
    }
    // The parent keeps no write end, so a station that ends early is seen.
    ::close(opened[1]);
    ::close(numbers[1]);
    ASSERT_EQ(::write(reserve[1], "rr", 2), 2);
    int64_t got[2] = {0, 0};
    for (int64_t& n : got) ASSERT_EQ(::read(numbers[0], &n, sizeof n), static_cast<ssize_t>(sizeof n));
    EXPECT_NE(got[0], got[1]);
    EXPECT_EQ(std::min(got[0], got[1]), 45);
    EXPECT_EQ(std::max(got[0], got[1]), 46);
    ASSERT_EQ(::write(go[1], "gg", 2), 2);
    for (pid_t p : stations) EXPECT_EQ(testkit::wait_for(p), 0);
    auto h2 = open("VHEADER");
    std::vector<std::string> numbers_stored = texts(*h2, "VHNO");
    h2->CLOSE();
    std::sort(numbers_stored.begin(), numbers_stored.end());
    EXPECT_EQ(numbers_stored, (std::vector<std::string>{"000044", "000045", "000046"}));
    EXPECT_EQ(balance("AC1"), -20);
    EXPECT_EQ(ledger_faults(), "");
}

}  // namespace entry_test

namespace entry_test {

// A voucher removed while another station holds the voucher headers for
// writing: its lines go and its header cannot, so the removal says that it
// is completed when the company is next opened, never that it was done;
// the next opening drops the header and the voucher is gone whole.
TEST_F(VoucherEntry, ARemovalWhoseHeaderIsHeldElsewhereSaysTheOpeningCompletesIt) {
    EntryVoucher v = voucher("JV ", "1");
    v.lines = {line(129, "AC1", -250, "RENT"), line(130, "AC2", 250)};
    std::string error;
    ASSERT_TRUE(accounts::vouchers::save_voucher(v, &error)) << error;
    const std::string headers_file = dir.file("VHEADER.DBF");
    {
        testkit::StationHolding station([&] {
            // Kept until the station ends.
            auto* t = dbf::Table::open(headers_file, true, false).release();
            return t->lock_file(1);
        });
        ASSERT_TRUE(station.took());
        rt::settings().lock_tries = 1;  // each wait for the headers one try
        error.clear();
        EXPECT_FALSE(accounts::vouchers::remove_voucher("JV ", "1", true, &error));
        EXPECT_EQ(error,
                  "Voucher JV-000001 could not be removed whole (the voucher headers are being written at another "
                  "station): the removal will be completed when the company is next opened.");
        EXPECT_EQ(ledger_text(), "") << "the lines are gone";
        EXPECT_EQ(balance("AC1"), 0);
        EXPECT_EQ(headers(), "JV /000001/250.00/       ") << "the header stays until the opening";
    }
    // The ledger writer said it as it returned it.
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, error);
    ui.shown.clear();
    accounts::finish_cut_short_on_opening();
    EXPECT_EQ(headers(), "///");
    EXPECT_EQ(ledger_text(), "");
    EXPECT_EQ(ledger_faults(), "");
}

// The ledger's index left "update in progress" (its writer killed inside
// an index update) on a full disk: the ledger cannot be opened (its index
// cannot be rebuilt), so a removal of a voucher, by voucher entry or by
// the ledger writer's own removal, is refused with that reason, never
// answered done, and the voucher stands whole after the next opening.
TEST_F(VoucherEntry, ARemovalOverALedgerThatCannotBeOpenedIsRefused) {
    EntryVoucher v = voucher("JV ", "1");
    v.lines = {line(129, "AC1", -250, "RENT"), line(130, "AC2", 250)};
    std::string error;
    ASSERT_TRUE(accounts::vouchers::save_voucher(v, &error)) << error;
    const std::string lines = ledger_text();
    const struct {
        const char* by;
        std::function<bool(std::string*)> remove;
    } removals[] = {
        {"voucher entry", [](std::string* e) { return accounts::vouchers::remove_voucher("JV ", "1", true, e); }},
        {"the ledger writer",
         [](std::string* e) {
             accounts::LedgerSession s;
             return s.remove("JV ", "000001", e, true);
         }},
        {"DELETEGLVOUCHER", [](std::string*) { return DELETEGLVOUCHER(Value("JV "), Value("000001")); }},
    };
    for (const auto& r : removals) {
        SCOPED_TRACE(r.by);
        {
            std::fstream f(dir.file("GRLEDGER.CDX"), std::ios::in | std::ios::out | std::ios::binary);
            f.seekp(24);
            f.write("UPDP", 4);
        }
        writefault::arm(dir.str(), 1, writefault::Mode::Full);
        error.clear();
        const bool removed = r.remove(&error);
        writefault::disarm();
        EXPECT_FALSE(removed);
        ASSERT_EQ(ui.shown.size(), 1u);
        // A clerk's removal says the open's cause in its own one box; the
        // ledger writer's own removal leaves the open's error to the handler.
        const bool clerk = std::string(r.by) == "voucher entry";
        EXPECT_EQ(ui.shown[0].text, std::string("The general ledger cannot be opened: voucher JV-000001 was not removed.") +
                                        (clerk ? " A write failed on the way (the disk may be full)." : ""));
        if (!error.empty()) {
            EXPECT_EQ(error, ui.shown[0].text);
        }
        ui.shown.clear();
        EXPECT_EQ(errors.empty(), clerk) << "the open's own error went to the handler";
        errors.clear();
        accounts::finish_cut_short_on_opening();
        EXPECT_EQ(ledger_text(), lines);
        EXPECT_EQ(headers(), "JV /000001/250.00/       ");
        EXPECT_EQ(balance("AC1"), -250);
        EXPECT_EQ(ledger_faults(), "");
        errors.clear();
    }
}

// A voucher removed on a disk full from each of its writes on, and on one
// full for that write alone (room again as the refusal is passed over, as
// beside stations filling and emptying it): answered removed, or told the
// next opening completes the removal, the voucher is gone whole once the
// company is opened; refused, it stands whole as it was; the ledger sound.
TEST_F(VoucherEntry, ARemovalOnAFullDiskIsDoneOnlyWhenTheVoucherGoes) {
    EntryVoucher v = voucher("JV ", "1");
    v.lines = {line(129, "AC1", -250, "RENT"), line(130, "AC2", 250)};
    std::string error;
    ASSERT_TRUE(accounts::vouchers::save_voucher(v, &error)) << error;
    ASSERT_TRUE(GLOBALOPEN());
    GLOBALCLOSE();
    const std::string lines = ledger_text(), header = headers();
    const auto remove = [] {
        std::string told;
        if (accounts::vouchers::remove_voucher("JV ", "1", true, &told)) return MakerSaid::Stands;
        return told.find("will be completed when the company is next opened") != std::string::npos
                   ? MakerSaid::Stands
                   : MakerSaid::Refused;
    };
    const auto check = [&](MakerSaid said) {
        std::string out = ledger_faults();
        const bool gone = ledger_text().empty() && headers() == "///";
        const bool whole = ledger_text() == lines && headers() == header && balance("AC1") == -250;
        if (said == MakerSaid::Stands && !gone) out += "answered removed, and it stands:\n" + ledger_text() + headers();
        if (said == MakerSaid::Refused && !whole) out += "refused, and it is not whole:\n" + ledger_text() + headers();
        ui.shown.clear();
        errors.clear();
        return out;
    };
    for (const bool freed : {false, true}) {
        SCOPED_TRACE(freed ? "the disk full for one write" : "the disk full from a write on");
        int trials = 0;
        EXPECT_EQ(accountstest::one_voucher_on_a_full_disk(dir.str(), remove, check, trials, freed), "");
        EXPECT_GT(trials, 5);
    }
}

// A clerk's write on a disk full from each of its writes on, every error
// answered as a Default answer lets it go on: refused, it tells exactly one
// word (a box, or the refusal its window shows), in the clerk's words
// (what was not done), never the engine's own errors beside or instead of
// it; answered done, it tells nothing.
TEST_F(VoucherEntry, AWriteOnAFullDiskTellsOneBoxInTheClerksWords) {
    set_global("CASH"_sym, Value("CASH"));
    EntryVoucher v = voucher("JV ", "1");
    v.lines = {line(129, "AC1", -250, "RENT"), line(130, "AC2", 250)};
    std::string error;
    ASSERT_TRUE(accounts::vouchers::save_voucher(v, &error)) << error;
    const Value day = date(2024, 5, 11);
    std::string serial;
    ASSERT_TRUE(accounts::cashbook::save_entry(day, {}, {true, "AC1", 100, "R1", "CASH"}, &error, &serial)) << error;
    // The entry as the clerk's list reads it.
    accounts::cashbook::Entry entry;
    for (const accounts::cashbook::Entry& e : accounts::cashbook::day_entries(day))
        if (e.serial == serial) entry = e;
    ASSERT_EQ(entry.serial, serial);
    ASSERT_TRUE(GLOBALOPEN());
    GLOBALCLOSE();
    ui.shown.clear();
    errors.clear();
    const struct {
        const char* name;
        std::function<bool(std::string*)> write;
        const char* names;  // what its refusal names
    } writes[] = {
        {"a new voucher",
         [&](std::string* e) {
             EntryVoucher n = voucher("JV ", "2");
             n.fresh = true;
             n.lines = {line(129, "AC1", -75), line(130, "EXP 01", 75)};
             return accounts::vouchers::save_voucher(n, e);
         },
         "JV-000002"},
        {"a voucher changed",
         [&](std::string* e) {
             EntryVoucher c = v;
             c.lines = {line(129, "AC1", -300, "RENT"), line(130, "AC2", 200), line(131, "CASH", 100)};
             return accounts::vouchers::save_voucher(c, e);
         },
         "JV-000001"},
        {"a voucher removed", [](std::string* e) { return accounts::vouchers::remove_voucher("JV ", "1", true, e); },
         "JV-000001"},
        {"a new cash-book entry",
         [&](std::string* e) {
             return accounts::cashbook::save_entry(day, {}, {false, "AC2", 40, "P1", "CASH"}, e);
         },
         "CB-240511"},
        {"a cash-book entry changed",
         [&](std::string* e) {
             return accounts::cashbook::save_entry(day, entry, {true, "AC2", 120, "R2", "CASH"}, e);
         },
         "CB-240511"},
        {"a cash-book entry removed", [&](std::string* e) { return accounts::cashbook::remove_entry(day, entry, e); },
         "CB-240511"},
    };
    accountstest::FolderSnapshot folder(dir.str());
    const std::string said = dir.file("said.txt");
    for (const auto& w : writes) {
        int cuts = 0;
        std::string faults;
        for (long n = 1; n < 2000; ++n) {
            folder.restore();
            // 0 refused, 1 answered done, 10 the disk never filled; the boxes
            // told, one a line, in the file.
            const int end = testkit::wait_for(testkit::spawn([&] {
                std::string e;
                writefault::arm(dir.str(), n, writefault::Mode::Full);
                bool done = false;
                try {
                    done = w.write(&e);
                } catch (const std::exception& x) {
                    errors.push_back(rt::Error::make(0, "thrown", x.what()));
                }
                const bool filled = writefault::refused();
                writefault::disarm();
                // What the clerk reads: the boxes, the errors the handler
                // met, and the refusal handed back when no box said it.
                std::string told;
                for (const auto& b : ui.shown) told += "box: " + b.text + "\n";
                for (const auto& x : errors) told += "error: " + x.text() + "\n";
                if (!e.empty() && told.find(e) == std::string::npos) told += "box: " + e + "\n";
                std::ofstream(said) << told;
                return !filled ? 10 : done ? 1 : 0;
            }));
            if (end == 10) break;
            ++cuts;
            std::ifstream in(said);
            std::vector<std::string> told;
            for (std::string l; std::getline(in, l);) told.push_back(l);
            std::string all;
            for (const std::string& t : told) all += "\n  " + t;
            const bool one_box = told.size() == 1 && told[0].rfind("box: ", 0) == 0;
            if (end == 1 && !told.empty()) faults += "write " + std::to_string(n) + ": done, and told:" + all + "\n";
            if (end == 0 && (!one_box || told[0].find(w.names) == std::string::npos ||
                             told[0].find("DBSERVER") != std::string::npos))
                faults += "write " + std::to_string(n) + ": refused, told:" + all + "\n";
            if (end != 0 && end != 1) faults += "write " + std::to_string(n) + ": ended " + std::to_string(end) + "\n";
        }
        EXPECT_EQ(faults, "") << w.name;
        EXPECT_GE(cuts, 5) << w.name;
    }
    folder.restore();
}

// The company opened on a disk full from each of its writes on, with a
// voucher a dead writer left in its journal to finish: the opening goes on
// (the voucher waits in its journal for the next one), and says once, in
// words, that the disk may be full.
TEST_F(VoucherEntry, AnOpeningOnAFullDiskSaysSoOnce) {
    ASSERT_TRUE(GLOBALOPEN());
    GLOBALCLOSE();
    accounts::PostVoucher other;
    other.series = "JV ";
    other.number = "000009";
    other.date = date(2024, 5, 12);
    other.lines = {{serial(128, 129), "AC1    ", -50, "RENT", "", Value::empty_date(), true},
                   {serial(128, 130), "AC2    ", 50, "RENT", "", Value::empty_date(), true}};
    const pid_t dead = testkit::spawn([&] {
        accounts::Journal j(other, {}, {});
        return j.ok() ? 0 : 1;
    });
    ASSERT_EQ(testkit::wait_for(dead), 0);
    accountstest::FolderSnapshot folder(dir.str());
    const std::string said = dir.file("said.txt");
    const auto open_company = [&] {
        auto company = rt::ref_cast<CURCOMPANYCLASS>(rt::create("CURCOMPANYCLASS"_sym));
        company->DIR = Value(rt::settings().default_dir);
        company->STARTDT = Value::date(rt::ymd_to_day(2024, 4, 1));
        company->ENDDT = Value::date(rt::ymd_to_day(2025, 3, 31));
        return company->SETASCURRENT(Value(), Value(), Value(false));
    };
    // The writes of an opening with room on the disk: the disk fills at the
    // first, the second and at points spread over the rest (each opening
    // on a full disk waits a few seconds for what it cannot finish).
    const std::string counted = dir.file("writes.txt");
    ASSERT_EQ(testkit::wait_for(testkit::spawn([&] {
                  writefault::arm(dir.str(), 0, writefault::Mode::Count);
                  open_company();
                  std::ofstream(counted) << writefault::writes();
                  writefault::disarm();
                  return 0;
              })),
              0);
    long writes = 0;
    std::ifstream(counted) >> writes;
    ASSERT_GT(writes, 3);
    std::vector<long> points;
    for (const long n : {1L, 2L, writes / 3, 2 * writes / 3, writes - 1})
        if (n > 0 && (points.empty() || n > points.back())) points.push_back(n);
    int cuts = 0;
    std::string faults;
    for (const long n : points) {
        folder.restore();
        const int end = testkit::wait_for(testkit::spawn([&] {
            writefault::arm(dir.str(), n, writefault::Mode::Full);
            bool opened = false;
            try {
                opened = open_company();
            } catch (const std::exception& x) {
                errors.push_back(rt::Error::make(0, "thrown", x.what()));
            }
            const bool filled = writefault::refused();
            writefault::disarm();
            GLOBALCLOSE();
            std::string told;
            for (const auto& b : ui.shown) told += "box: " + b.text + "\n";
            for (const auto& x : errors) told += "error: " + x.text() + "\n";
            std::ofstream(said) << told;
            return !filled ? 10 : opened ? 1 : 0;
        }));
        if (end == 10) break;
        ++cuts;
        std::ifstream in(said);
        std::vector<std::string> told;
        for (std::string l; std::getline(in, l);) told.push_back(l);
        std::string all;
        for (const std::string& t : told) all += "\n  " + t;
        if (told.size() != 1 || told[0].rfind("box: ", 0) != 0 || told[0].find("disk may be full") == std::string::npos)
            faults += "write " + std::to_string(n) + " (" + (end == 1 ? "opened" : "not opened") + "), told:" + all + "\n";
    }
    EXPECT_EQ(faults, "");
    EXPECT_GE(cuts, 3);
    folder.restore();
}

}  // namespace entry_test
