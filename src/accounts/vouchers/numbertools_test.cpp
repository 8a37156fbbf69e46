// The voucher-number tools over a small distributor's ledger: a change
// carries the new number into every table that names the voucher, a copy
// raises the balances by the copied amounts, the gaps of a series are
// listed, a series is renumbered in date order, and a run killed part way
// is undone when the company is opened again.
#include "accounts/vouchers/numbertools.h"

#include <filesystem>

#include "accounts/codechange_testkit.h"
#include "accounts/journal.h"
#include "accounts/vouchers/trialkit.h"
#include "tables/accounts/ledger.h"
#include "tables/accounts/posting.h"
#include "tables/accounts/vouchers.h"

using namespace accountstest;
namespace nt = accounts::vouchers;

namespace {

class VoucherNumbers : public CodeChangeFixture {
protected:
    void SetUp() override {
        CodeChangeFixture::SetUp();
        for (const char* c : {"C1", "SALES", "BANK A", "TAX"}) account(c, 1000);
        // JV 5: a debit to the customer (a bill the receipt settles) and a
        // bank credit that settles the sales bill.
        voucher("JV ", "000005", date(2024, 4, 3),
                {{"C1", -500, "goods sent"}, {"SALES", 200, "sale part"}, {"TAX", 100}, {"BANK A", 200, "by cheque"}},
                "april adjustment");
        voucher("SA ", "000001", date(2024, 4, 2), {{"BANK A", -300}, {"SALES", 300}});
        voucher("RC ", "000001", date(2024, 4, 4), {{"BANK A", -250}, {"C1", 250, "part payment"}});
        link("RC ", "000001", 2, "JV ", "000005", 1, -250);
        link("JV ", "000005", 4, "SA ", "000001", 1, -200);
    }
    std::string series_numbers(const char* cls, const char* sr_field, const char* no_field) {
        auto t = open(cls);
        t->lib_setorder(Value(0));
        std::string out;
        for (t->go_top(); !t->eof(); t->skip(1)) out += text(*t, sr_field) + text(*t, no_field) + " ";
        t->CLOSE();
        return out;
    }
};

TEST_F(VoucherNumbers, AChangeCarriesTheNumberIntoHeaderLinesNarrationsAndLinks) {
    const std::string before = ledger_text();
    const double c1 = balance("C1"), bank = balance("BANK A");
    ASSERT_TRUE(nt::change_voucher_number("JV", "5", "7", nullptr));
    EXPECT_FALSE(nt::voucher_exists("JV", "5"));
    EXPECT_TRUE(nt::voucher_exists("JV", "000007"));
    std::string after = ledger_text();
    EXPECT_EQ(after.find("JV |000005"), std::string::npos) << after;
    std::string expected = before;
    for (size_t at; (at = expected.find("JV |000005")) != std::string::npos;) expected.replace(at, 10, "JV |000007");
    EXPECT_EQ(after, expected);
    EXPECT_EQ(series_numbers("GLPART", "GPVTSERIES", "GPVHNO").find("JV 000005"), std::string::npos);
    EXPECT_NE(series_numbers("GLPART", "GPVTSERIES", "GPVHNO").find("JV 000007"), std::string::npos);
    EXPECT_EQ(series_numbers("LINK", "LINKGLSR", "LINKGLVN"), "RC 000001 JV 000007 ");
    EXPECT_EQ(series_numbers("LINK", "LINKEDGLSR", "LINKEDGLVN"), "JV 000007 SA 000001 ");
    EXPECT_EQ(GETLINKSTR(Value("RC "), Value("000001"), Value(item(2))).substr(0, 11), "JV 000007" + item(1));
    auto h = rt::ref_cast<VHEADER>(open("VHEADER"));
    ASSERT_TRUE(h->seek(Value("JV 000007"), false));
    EXPECT_EQ(rt::rtrim(h->VHNARRATION()), "april adjustment");
    h->CLOSE();
    EXPECT_EQ(balance("C1"), c1);
    EXPECT_EQ(balance("BANK A"), bank);
    EXPECT_EQ(faults(), "");
}

TEST_F(VoucherNumbers, RefusalsChangeNothing) {
    voucher("JV ", "000006", date(2024, 4, 3), {{"C1", -5}, {"SALES", 5}});
    const std::string before = dump_all();
    struct Case {
        const char *series, *old_no, *new_no, *message;
    };
    const Case cases[] = {
        {"JV", "5", " 6", "Voucher No. Already Exists"},
        {"JV", "5", "000005", "Voucher No. Already Exists"},
        {"JV", "3", "8", "Voucher No.3 Doesn't Exists"},
        {"PY", "5", "8", "Voucher No.5 Doesn't Exists"},  // the number of another series
    };
    for (const Case& c : cases) {
        ui.shown.clear();
        EXPECT_FALSE(nt::change_voucher_number(c.series, c.old_no, c.new_no, nullptr)) << c.old_no;
        EXPECT_FALSE(nt::copy_voucher_number(c.series, c.old_no, c.new_no, nullptr)) << c.old_no;
        ASSERT_EQ(ui.shown.size(), 2u);
        EXPECT_EQ(ui.shown[0].text, c.message);
        EXPECT_EQ(ui.shown[1].text, c.message);
        EXPECT_EQ(dump_all(), before);
    }
    // A number taken by ledger lines without a header (the cash book's
    // kind) is not free either.
    voucher("SA ", "000002", date(2024, 4, 5), {{"BANK A", -10}, {"SALES", 10}});
    auto h = open("VHEADER");
    ASSERT_TRUE(h->seek(Value("SA 000002"), false));
    h->RECLOCK(Value());
    h->delete_record();
    h->COMMITANDUNLOCK();
    h->CLOSE();
    ui.shown.clear();
    EXPECT_FALSE(nt::change_voucher_number("SA", "1", "2", nullptr));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "Voucher No. Already Exists");
    ui.shown.clear();
}

TEST_F(VoucherNumbers, ACopyRaisesTheBalancesAndLeavesTheVoucherAsItWas) {
    const std::string before = ledger_text();
    const double c1 = balance("C1"), sales = balance("SALES"), bank = balance("BANK A");
    ASSERT_TRUE(nt::copy_voucher_number("JV", "5", "9", nullptr));
    EXPECT_EQ(balance("C1"), c1 - 500);
    EXPECT_EQ(balance("SALES"), sales + 200);
    EXPECT_EQ(balance("BANK A"), bank + 200);
    const std::string after = ledger_text();
    std::string copied;
    for (size_t at = 0; (at = before.find("JV |000005", at)) != std::string::npos; at += 10) {
        std::string line = before.substr(at, before.find('\n', at) - at + 1);
        line.replace(0, 10, "JV |000009");
        copied += line;
    }
    EXPECT_NE(after.find(copied), std::string::npos) << after;
    for (size_t at = 0, end; (end = before.find('\n', at)) != std::string::npos; at = end + 1)
        EXPECT_NE(after.find(before.substr(at, end - at + 1)), std::string::npos) << before.substr(at, end - at);
    auto h = rt::ref_cast<VHEADER>(open("VHEADER"));
    ASSERT_TRUE(h->seek(Value("JV 000009"), false));
    EXPECT_EQ(rt::rtrim(h->VHNARRATION()), "april adjustment");
    EXPECT_EQ(number(*h, "VHAMOUNT"), 500);
    EXPECT_EQ(rt::rtrim(text(*h, "VHREFVNO")), "R000005");
    h->CLOSE();
    // The copy takes no links: its lines are open for their whole amount.
    EXPECT_EQ(faults(), "");
}

TEST_F(VoucherNumbers, MissingNumbersBetweenFromAndUpTo) {
    for (const char* no : {"000001", "000002", "000005", "000006", "000009"})
        voucher("PY ", no, date(2024, 5, 1), {{"SALES", -10}, {"BANK A", 10}});
    struct Case {
        const char *from, *upto, *listed, *range;
    };
    const Case cases[] = {
        {"1", "999999", "3 4 7 8 ", "1 - 9"},
        {"1", "7", "3 4 7 ", "1 - 7"},
        {"5", "999999", "7 8 ", "5 - 9"},
        {"7", "8", "7 8 ", "7 - 8"},  // From itself missing
        {"9", "1", "", "9 - 1"},      // From above UpTo: nothing
    };
    for (const Case& c : cases) {
        std::string range;
        std::string listed;
        for (const std::string& n : nt::missing_voucher_numbers("PY", c.from, c.upto, &range))
            listed += rt::alltrim(n) + " ";
        EXPECT_EQ(listed, c.listed) << c.from << "-" << c.upto;
        EXPECT_EQ(range, c.range) << c.from << "-" << c.upto;
    }
    std::string range;
    EXPECT_TRUE(nt::missing_voucher_numbers("XX", "1", "999999", &range).empty());
    EXPECT_EQ(nt::missing_voucher_numbers("PY", "1", "999999", nullptr).front(), "     3");
}

TEST_F(VoucherNumbers, ResequencingNumbersTheSeriesInDateOrderOnEverySide) {
    // Vouchers 3 of 02/04, 1 and 2 of 05/04, linked among themselves and
    // with another series.
    voucher("BR ", "000003", date(2024, 4, 2), {{"C1", -100, "three"}, {"SALES", 100}}, "first by date");
    voucher("BR ", "000001", date(2024, 4, 5), {{"BANK A", -40}, {"C1", 40, "one"}});
    voucher("BR ", "000002", date(2024, 4, 5), {{"BANK A", -60}, {"C1", 60}});
    link("BR ", "000001", 2, "BR ", "000003", 1, -40);
    link("BR ", "000002", 2, "JV ", "000005", 1, -60);
    ui.shown.clear();
    ASSERT_TRUE(nt::resequence_series("BR", nullptr));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].caption + ": " + ui.shown[0].text, "Information: Completed.");
    ui.shown.clear();
    auto h = rt::ref_cast<VHEADER>(open("VHEADER"));
    ASSERT_TRUE(h->seek(Value("BR 000001"), false));
    EXPECT_EQ(rt::rtrim(h->VHNARRATION()), "first by date");
    h->CLOSE();
    const std::string l = ledger_text();
    EXPECT_NE(l.find("BR |000001|128,129|C1|-100.00|three|"), std::string::npos) << l;
    EXPECT_NE(l.find("BR |000002|128,130|C1|40.00|one|"), std::string::npos) << l;
    EXPECT_NE(l.find("BR |000003|128,130|C1|60.00||"), std::string::npos) << l;
    EXPECT_EQ(series_numbers("LINK", "LINKGLSR", "LINKGLVN"), "RC 000001 JV 000005 BR 000002 BR 000003 ");
    EXPECT_EQ(series_numbers("LINK", "LINKEDGLSR", "LINKEDGLVN"), "JV 000005 SA 000001 BR 000001 JV 000005 ");
    EXPECT_EQ(faults(), "");
    // The work table stays in the company folder.
    EXPECT_TRUE(dir.exists("VT.dbf") || dir.exists("VT.DBF"));
}

// A ledger cut short (a copy broken off: its index names a row the file no
// longer holds), every error answered as "default": the resequencing
// refuses naming the ledger and Indexing, not a full disk, and changes
// nothing.
TEST_F(VoucherNumbers, ResequencingOverALedgerCutShortNamesTheLedgerNotTheDisk) {
    voucher("BR ", "000003", date(2024, 4, 2), {{"C1", -100}, {"SALES", 100}});
    voucher("BR ", "000001", date(2024, 4, 5), {{"BANK A", -40}, {"C1", 40}});
    voucher("BR ", "000002", date(2024, 4, 5), {{"BANK A", -60}, {"C1", 60}});
    const std::string file = dir.file("GRLEDGER.DBF");
    std::filesystem::resize_file(file, std::filesystem::file_size(file) - 60);
    ui.shown.clear();
    const std::string before = dump_all();
    EXPECT_FALSE(nt::resequence_series("BR", nullptr));
    std::vector<std::string> said;
    for (const auto& b : ui.shown) said.push_back(b.text);
    EXPECT_EQ(said, (std::vector<std::string>{"GRLEDGER.DBF: the index does not fit the table; run Indexing; nothing "
                                              "was changed"}));
    EXPECT_EQ(dump_all(), before);
    ui.shown.clear();
    errors.clear();
}

TEST_F(VoucherNumbers, ResequencingRefusesASeriesWithoutHeadersAndAcceptsAnEmptyOne) {
    voucher("BR ", "000004", date(2024, 4, 2), {{"C1", -100}, {"SALES", 100}});
    auto h = open("VHEADER");
    ASSERT_TRUE(h->seek(Value("BR 000004"), false));
    h->RECLOCK(Value());
    h->delete_record();
    h->COMMITANDUNLOCK();
    h->CLOSE();
    const std::string before = dump_all();
    EXPECT_FALSE(nt::resequence_series("BR ", nullptr));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].caption + ": " + ui.shown[0].text,
              "ReSequencing Not Possible: Selected Series has no Entries in Voucher Table.");
    EXPECT_EQ(dump_all(), before);
    ui.shown.clear();
    // A header without lines whose number a renumbered voucher would take.
    ASSERT_TRUE(DELETEGLVOUCHER(Value("BR "), Value("000004")));
    voucher("BR ", "000001", date(2024, 4, 9), {{"C1", -30}, {"SALES", 30}});
    ASSERT_TRUE(DELETEGLVOUCHER(Value("BR "), Value("000001")));
    voucher("BR ", "000002", date(2024, 4, 2), {{"C1", -100}, {"SALES", 100}});
    const std::string with_header_alone = dump_all();
    EXPECT_FALSE(nt::resequence_series("BR", nullptr));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "Voucher No. 000001 of the Selected Series has no Entries in GrLedger.");
    ui.shown.clear();
    EXPECT_EQ(dump_all(), with_header_alone);
    EXPECT_TRUE(nt::resequence_series("   ", nullptr));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "Completed.");
    EXPECT_EQ(dump_all(), with_header_alone);
    ui.shown.clear();
}

// Killed after some rows were written: the next opening of the company
// puts every table back as it was.
TEST_F(VoucherNumbers, AChangeOrResequencingKilledPartWayIsUndone) {
    voucher("JV ", "000002", date(2024, 4, 1), {{"SALES", -5}, {"BANK A", 5}});
    const std::string before = dump_all();
    struct Run {
        const char* name;
        std::function<void()> work;
        long writes;
    };
    const Run runs[] = {
        {"change", [] { nt::change_voucher_number("JV", "5", "8", nullptr); }, 1},
        {"change", [] { nt::change_voucher_number("JV", "5", "8", nullptr); }, 7},
        {"resequence", [] { nt::resequence_series("JV", nullptr); }, 2},
        {"resequence", [] { nt::resequence_series("JV", nullptr); }, 9},
    };
    for (const Run& r : runs) {
        ASSERT_TRUE(killed_after(r.writes, r.work)) << r.name << " " << r.writes;
        EXPECT_NE(dump_all(), before) << r.name << " " << r.writes;
        EXPECT_EQ(accounts::undo_cut_short_rewrites(), 1);
        EXPECT_EQ(dump_all(), before) << r.name << " " << r.writes;
        EXPECT_EQ(faults(), "");
    }
    EXPECT_EQ(accounts::undo_cut_short_rewrites(), 0);
}

// Each tool killed at each of its steps and at its writes, then a voucher
// saved at another station, with its header and narrations, on accounts
// the tool's voucher names, before the company is opened again: the
// voucher stands whole, the tool's run is undone (or whole) and every
// balance is its opening plus its lines.
TEST_F(VoucherNumbers, EachToolKilledIsUndoneBeforeAnotherStationWrites) {
    struct Tool {
        const char* name;
        std::function<bool()> run;
    };
    const Tool tools[] = {
        {"change", [] { return nt::change_voucher_number("JV", "5", "8", nullptr); }},
        {"copy", [] { return nt::copy_voucher_number("JV", "5", "9", nullptr); }},
        {"resequence", [] { return nt::resequence_series("JV", nullptr); }},
    };
    for (const Tool& tool : tools) {
        SCOPED_TRACE(tool.name);
        Beside b;
        b.run = tool.run;
        b.beside = [] { return voucher_beside("C1", "SALES"); };
        b.open_company = [] { vouchertrials::open_company(); };
        EXPECT_EQ(cut_beside(b), 0);
    }
    ui.shown.clear();
    errors.clear();
}

namespace {
int steps_left = 0;
void die_at_step(const char*) {
    if (--steps_left == 0) ::raise(SIGKILL);
}
}  // namespace

TEST_F(VoucherNumbers, ACopyKilledPartWayIsUndone) {
    const std::string before = dump_all();
    int landed = 0;
    for (int step = 1; step <= 12; ++step) {
        const bool killed = killed_after(1000000, [step] {
            steps_left = step;
            tables::accounts::watch_steps(die_at_step);
            nt::copy_voucher_number("JV", "5", "9", nullptr);
        });
        landed += killed;
        accounts::finish_cut_short_on_opening();
        accounts::undo_cut_short_rewrites();
        if (killed) {
            EXPECT_EQ(dump_all(), before) << "step " << step;
        } else {
            // Not killed: the copy is complete; it goes again for the next round.
            EXPECT_TRUE(nt::voucher_exists("JV", "9"));
            ASSERT_TRUE(DELETEGLVOUCHER(Value("JV "), Value("000009")));
            auto h = open("VHEADER");
            ASSERT_TRUE(h->seek(Value("JV 000009"), false));
            h->RECLOCK(Value());
            h->delete_record();
            h->COMMITANDUNLOCK();
            h->CLOSE();
        }
        EXPECT_EQ(faults(), "") << "step " << step;
    }
    EXPECT_GT(landed, 2);
}

}  // namespace
