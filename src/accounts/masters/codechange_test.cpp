// The change of an account code (with the merge of two accounts) and the
// renumbering of a schedule over a distributor's chart: every table that
// names the code follows, balances stay in step with the lines, and a run
// killed part way is undone when the company is opened again.
#include "accounts/masters/codechange.h"
#include "accounts/masters/openingbills.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "accounts/codechange_testkit.h"
#include "accounts/vouchers/trialkit.h"
#include "core/maintlock.h"
#include "core/testkit.h"
#include "core/tooltrials.h"
#include "platform/os/paths.h"
#include "platform/runtime/settings.h"
#include "tables/accounts/chart.h"

using namespace accountstest;
namespace cm = accounts::masters;

namespace {

class AccountCodes : public CodeChangeFixture {
protected:
    void SetUp() override {
        CodeChangeFixture::SetUp();
        account("C1", 700);
        account("C 2", -50);  // an inner blank
        for (const char* c : {"SALES", "BANK"}) account(c, 1000);
        voucher("SA ", "000001", date(2024, 4, 2), {{"C1", -300, "bill one"}, {"SALES", 300}});
        voucher("SA ", "000002", date(2025, 1, 9), {{"C1", -120}, {"SALES", 120}});  // another year
        voucher("RC ", "000001", date(2024, 4, 4), {{"BANK", -250}, {"C1", 250}});
        link("RC ", "000001", 2, "SA ", "000001", 1, -250);
        // An adjustment against the account itself.
        link("SA ", "000002", 1, "   ", "C1    ", 1, 20);
        auto edit_all = [&](const char* cls, std::vector<Row> rows) {
            auto t = open(cls);
            for (const Row& r : rows) add(*t, r);
            t->CLOSE();
        };
        edit_all("VNTYPE", {{{"VTSERIES", Value("RC ")}, {"VTNAME", Value("Receipt")}, {"VTACISNO", Value("C1")}}});
        edit_all("BKDETAIL", {{{"BDBKISNO", Value("01")}, {"BDISNO", Value("01")}, {"BDACISNO", Value("SALES")}},
                              {{"BDBKISNO", Value("01")}, {"BDISNO", Value("02")}, {"BDACISNO", Value("C1")}}});
        edit_all("PDCHDR", {{{"PDCSR", Value("Rp ")}, {"PDCSEQNO", Value(1)}, {"PDCACISNO", Value("C1")}}});
        edit_all("ACADDRES", {{{"ACISNO", Value("C1")}, {"ACPERSON", Value("Ramesh")}}});
    }
    std::string column_of(const char* cls, const char* field) {
        auto t = open(cls);
        std::string out;
        t->lib_setorder(Value(0));
        for (t->go_top(); !t->eof(); t->skip(1)) out += (out.empty() ? "" : "|") + rt::rtrim(text(*t, field));
        t->CLOSE();
        return out;
    }
};

TEST_F(AccountCodes, ANewCodeReachesEveryTableAndTheBalancesStay) {
    const double c1 = balance("C1");
    ASSERT_TRUE(cm::change_account_code("C1", "K01", false, nullptr));
    EXPECT_FALSE(cm::account_exists("C1"));
    EXPECT_EQ(balance("K01"), c1);
    const std::string l = ledger_text();
    EXPECT_EQ(l.find("|C1|"), std::string::npos) << l;
    EXPECT_NE(l.find("SA |000002|128,129|K01|-120.00"), std::string::npos) << l;
    EXPECT_EQ(column_of("VNTYPE", "VTACISNO"), "K01");
    EXPECT_EQ(column_of("VHEADER", "VHACISNO"), "K01|K01|BANK");
    EXPECT_EQ(column_of("BKDETAIL", "BDACISNO"), "SALES|K01");
    EXPECT_EQ(column_of("PDCHDR", "PDCACISNO"), "K01");
    EXPECT_EQ(column_of("ACADDRES", "ACISNO"), "K01");
    EXPECT_EQ(column_of("LINK", "LINKEDGLVN"), "000001|K01");
    EXPECT_EQ(faults(), "");
}

TEST_F(AccountCodes, AMergeMovesEverythingToTheSurvivorAndAddsTheBalances) {
    auto a = open("ACCOUNT");
    a->lib_setorder(Value("AC_SR"));
    ASSERT_TRUE(a->seek(Value("C 2    "), false));
    const std::string name = text(*a, "ACNAME");
    a->CLOSE();
    const double c1 = balance("C1"), c2 = balance("C 2");
    ASSERT_TRUE(cm::change_account_code("C1", "C 2", true, nullptr));
    EXPECT_FALSE(cm::account_exists("C1"));
    EXPECT_EQ(balance("C 2"), c1 + c2);
    a = open("ACCOUNT");
    a->lib_setorder(Value("AC_SR"));
    ASSERT_TRUE(a->seek(Value("C 2    "), false));
    EXPECT_EQ(number(*a, "ACOPBAL"), 650);
    EXPECT_EQ(text(*a, "ACNAME"), name);
    a->CLOSE();
    EXPECT_EQ(ledger_text().find("|C1|"), std::string::npos);
    EXPECT_EQ(faults(), "");
}

// The second edition's patients follow their account: merged into the
// survivor, or to its new code; a patient of another account keeps its
// own. A company without the patients' table gets none.
TEST_F(AccountCodes, ThePatientsFollowTheirAccount) {
    ASSERT_TRUE(cm::change_account_code("C1", "K01", false, nullptr));
    EXPECT_FALSE(std::filesystem::exists(dir.file("C_PATMST.DBF"))) << "the change made the patients' table";
    ASSERT_TRUE(cm::change_account_code("K01", "C1", false, nullptr));
    check("C_PATMST");
    {
        auto t = open("C_PATMST");
        const std::string p = "\xff\xff";
        add(*t, {{"PTCD", Value(p + "001")}, {"PTNAME", Value("ASHA")}, {"ACISNO", Value("C1")}});
        add(*t, {{"PTCD", Value(p + "002")}, {"PTNAME", Value("RAVI")}, {"ACISNO", Value("BANK")}});
        add(*t, {{"PTCD", Value(p + "003")}, {"PTNAME", Value("MEENA")}, {"ACISNO", Value("C1")}});
        t->CLOSE();
    }
    ASSERT_TRUE(cm::change_account_code("C1", "C 2", true, nullptr));
    EXPECT_EQ(column_of("C_PATMST", "ACISNO"), "C 2|BANK|C 2");
    ASSERT_TRUE(cm::change_account_code("C 2", "K01", false, nullptr));
    EXPECT_EQ(column_of("C_PATMST", "ACISNO"), "K01|BANK|K01");
    EXPECT_EQ(faults(), "");
}

TEST_F(AccountCodes, RefusalsWriteNothing) {
    const std::string before = dump_all();
    EXPECT_FALSE(cm::change_account_code("C1", "C 2", false, nullptr));
    EXPECT_FALSE(cm::change_account_code("C1", "C1", false, nullptr));
    EXPECT_FALSE(cm::change_account_code("NONE", "K01", false, nullptr));
    // The adjustment names the code in six characters.
    EXPECT_FALSE(cm::change_account_code("C1", "LONGER7", false, nullptr));
    ASSERT_EQ(ui.shown.size(), 4u);
    EXPECT_EQ(ui.shown[0].text, "Account Code Already Exists");
    EXPECT_EQ(ui.shown[1].text, "Invalid New Account Code");
    EXPECT_EQ(ui.shown[2].text, "Account Code NONE Doesn't Exists");
    EXPECT_EQ(ui.shown[3].text,
              "New Account Code LONGER7 is longer than 6 characters and the account has bill adjustments");
    ui.shown.clear();
    EXPECT_EQ(dump_all(), before);
    // Without adjustments a code of seven characters is taken.
    EXPECT_TRUE(cm::change_account_code("C 2", "LONGER7", false, nullptr));
    EXPECT_TRUE(cm::account_exists("LONGER7"));
}

TEST_F(AccountCodes, AChangeOrMergeKilledPartWayIsUndone) {
    const std::string before = dump_all();
    for (const bool merge : {false, true})
        for (const long writes : {1L, 4L, 9L}) {
            ASSERT_TRUE(killed_after(writes, [merge] {
                cm::change_account_code("C1", merge ? "C 2" : "K01", merge, nullptr);
            })) << writes;
            EXPECT_NE(dump_all(), before);
            EXPECT_EQ(accounts::undo_cut_short_rewrites(), 1);
            EXPECT_EQ(dump_all(), before) << merge << " " << writes;
            EXPECT_EQ(faults(), "");
        }
}

TEST_F(AccountCodes, AJournalNamingATableOrFieldThatIsNoPlainNameIsNotFollowed) {
    const std::string before = dump_all();
    ASSERT_TRUE(killed_after(4, [] { cm::change_account_code("C1", "K01", false, nullptr); }));
    const std::string cut = dump_all();
    ASSERT_NE(cut, before);
    std::string folder = os::resolve(rt::settings().default_dir);
    if (folder.back() != '/') folder += '/';
    const std::string path = folder + "REWRITE.JNL";
    std::string text;
    {
        std::ifstream in(path, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{
             {"8:GRLEDGER\n", "14:GRLEDGER;QUIT\n"}, {"8:GLACISNO\n", "13:GLACISNO()\n"}}) {
        ASSERT_NE(text.find(from), std::string::npos) << from;
        std::string hostile = text;
        for (size_t at = hostile.find(from); at != std::string::npos; at = hostile.find(from, at + to.size()))
            hostile.replace(at, from.size(), to);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << hostile;
        // Nothing the journal tells of is followed, and it is not kept.
        EXPECT_EQ(accounts::undo_cut_short_rewrites(), 0) << to;
        EXPECT_EQ(dump_all(), cut) << to;
        EXPECT_FALSE(std::filesystem::exists(path)) << to;
    }
}

class ScheduleNumbers : public CodeChangeFixture {
protected:
    void SetUp() override {
        CodeChangeFixture::SetUp();
        auto s = open("SCHEDULE");
        add(*s, {{"SCISNO", Value(5)}, {"SCNAME", Value("Sundry Debtors")}});
        add(*s, {{"SCISNO", Value(7)}, {"SCNAME", Value("Debtors North")}, {"SCMISNO", Value(5)}});
        add(*s, {{"SCISNO", Value(9)}, {"SCNAME", Value("Bank")}});
        s->CLOSE();
        auto a = open("ACCOUNT");
        const char* names[] = {"Zeta Medicos", "Alpha Pharma", "Mehta Stores", "Bansal Agencies", "Kumar", "Om"};
        int k = 0;
        for (const char* n : names)
            add(*a, {{"ACISNO", Value("D" + std::to_string(++k))}, {"ACNAME", Value(n)}, {"ACSCISNO", Value(5)}});
        add(*a, {{"ACISNO", Value("B1")}, {"ACNAME", Value("State Bank")}, {"ACSCISNO", Value(9)}});
        a->CLOSE();
    }
    std::string schedules_of_accounts() {
        auto a = open("ACCOUNT");
        std::string out = column(*a, "ACSCISNO");
        a->CLOSE();
        return out;
    }
};

TEST_F(ScheduleNumbers, RenumberingCarriesIntoEveryAccountAndTheSchedulesBelow) {
    ASSERT_TRUE(cm::change_schedule_number(5, 12, nullptr));
    EXPECT_EQ(schedules_of_accounts(), "12|12|12|12|12|12|9");
    auto s = open("SCHEDULE");
    EXPECT_EQ(column(*s, "SCISNO"), "12|7|9");
    EXPECT_EQ(column(*s, "SCMISNO"), "0|12|0");
    s->CLOSE();
    ASSERT_TRUE(cm::change_schedule_number(12, 5, nullptr));
    EXPECT_EQ(schedules_of_accounts(), "5|5|5|5|5|5|9");
    // A schedule without accounts touches no account.
    const std::string accounts = dump("ACCOUNT");
    ASSERT_TRUE(cm::change_schedule_number(7, 8, nullptr));
    EXPECT_EQ(dump("ACCOUNT"), accounts);
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(ScheduleNumbers, RefusalsAndAKilledRunChangeNothing) {
    const std::string before = dump_all();
    EXPECT_FALSE(cm::change_schedule_number(5, 9, nullptr));
    EXPECT_FALSE(cm::change_schedule_number(5, 5, nullptr));
    ASSERT_EQ(ui.shown.size(), 2u);
    EXPECT_EQ(ui.shown[0].text, "Schedule No. Already Exists");
    EXPECT_EQ(ui.shown[1].text, "Invalid New Schedule No.");
    ui.shown.clear();
    ASSERT_TRUE(killed_after(3, [] { cm::change_schedule_number(5, 12, nullptr); }));
    EXPECT_EQ(accounts::undo_cut_short_rewrites(), 1);
    EXPECT_EQ(dump_all(), before);
}

}  // namespace

namespace {

// While another station's tool runs in the company, a merge, a code change
// and a schedule renumbering are refused before they read a code, naming
// that tool, and nothing changes.
TEST_F(AccountCodes, EveryRewriteIsRefusedWhileAnotherStationsToolRuns) {
    const std::string before = dump_all();
    testkit::StationHolding other([] { return (new core::MaintenanceLock("Data Conversion"))->held(); });
    ASSERT_TRUE(other.took());
    EXPECT_FALSE(cm::change_account_code("C1", "C 2", true, nullptr));
    EXPECT_FALSE(cm::change_account_code("C1", "K01", false, nullptr));
    EXPECT_FALSE(cm::change_schedule_number(1, 12, nullptr));
    ASSERT_EQ(ui.shown.size(), 3u);
    for (const testkit::Shown& b : ui.shown)
        EXPECT_NE(b.text.find("(Data Conversion) is already running"), std::string::npos) << b.text;
    EXPECT_EQ(dump_all(), before);
    EXPECT_EQ(other.end(), 0);
    ui.shown.clear();
}

// A change and a merge of an account code, each killed at each of its
// steps and at its writes and given a full disk from its writes on: once
// the company is opened every table is as before or as one whole change
// leaves it, the books sound, and the change done again ends whole.
TEST_F(AccountCodes, AChangeOrMergeKilledAtEachStepOrOnAFullDiskIsWholeOrAbsent) {
    for (const bool merge : {false, true}) {
        SCOPED_TRACE(merge ? "merge" : "change");
        tooltrials::Tool tool;
        tool.folder = dir.str();
        tool.run = [merge] {
            // Done again after it stood, the old code is gone: the refusal
            // changes nothing.
            return cm::change_account_code("C1", merge ? "C 2" : "K01", merge, nullptr);
        };
        tool.books = [&] { return dump_all() + faults(); };
        // The opening gives back a rewrite cut short, as the program's
        // opening does.
        tool.open = [] { accounts::undo_cut_short_rewrites(); };
        tool.cuts = 20;
        const tooltrials::Counts n = tooltrials::run_trials(tool);
        EXPECT_GT(n.kills + n.fulls, testkit::least_steps_tried(10));
        testkit::report_random_trials(n.steps + n.kills + n.fulls, n.faulty);
        ui.shown.clear();
        errors.clear();
    }
}

// A field the killed change wrote and another station wrote again since,
// outside the balances' turn (the voucher type's account set in its
// master): the opening's undo leaves that station's value and gives back
// the rest. It put back the value it had noted over the station's.
TEST_F(AccountCodes, TheUndoOfAKilledChangeLeavesAFieldAnotherStationWroteSince) {
    GLOBALCLOSE();
    const FolderSnapshot start(dir.str());
    auto other_writes = [&] {
        return testkit::wait_for(testkit::spawn([&] {
            auto t = open("VNTYPE");
            t->lib_setorder(Value(0));
            t->go_top();
            edit(*t, {{"VTACISNO", Value("BANK")}});
            t->CLOSE();
            return ::testing::Test::HasFailure() ? 1 : 0;
        }));
    };
    ASSERT_EQ(other_writes(), 0);
    const std::string expected = dump_all();
    GLOBALCLOSE();
    start.restore();
    ASSERT_TRUE(killed_after(1, [] { cm::change_account_code("C1", "K01", false, nullptr); }));
    ASSERT_EQ(column_of("VNTYPE", "VTACISNO"), "K01");
    GLOBALCLOSE();
    ASSERT_EQ(other_writes(), 0);
    vouchertrials::open_company();
    EXPECT_EQ(dump_all(), expected);
    EXPECT_EQ(faults(), "");
}

// A merge killed after each of its writes, then the survivor's opening
// balance set at another station as the opening bills set it (both of its
// balances moved by the change) before the company is opened again: the
// books are that station's change over the company without the merge.
// The undo found the survivor's balances moved off what the merge wrote
// and left them, so the survivor kept the merged account's balances while
// that account came back with its own.
TEST_F(AccountCodes, AnOpeningBalanceSetBesideAKilledMergeStandsAndTheMergeIsUndone) {
    GLOBALCLOSE();
    const FolderSnapshot start(dir.str());
    auto other_sets = [&] {
        return testkit::wait_for(testkit::spawn([&] {
            auto t = rt::ref_cast<ACCOUNT>(open("ACCOUNT"));
            const bool set = accounts::set_opening_balance(*t, "C 2", 140);
            t->CLOSE();
            return set ? 0 : 1;
        }));
    };
    ASSERT_EQ(other_sets(), 0);
    const std::string expected = dump_all();
    EXPECT_DOUBLE_EQ(balance("C 2"), 140);
    GLOBALCLOSE();
    int cuts = 0;
    for (long n = 1;; ++n) {
        start.restore();
        if (!killed_after(n, [] { cm::change_account_code("C1", "C 2", true, nullptr); })) break;
        ++cuts;
        GLOBALCLOSE();
        EXPECT_EQ(other_sets(), 0) << "killed after write " << n;
        vouchertrials::open_company();
        EXPECT_EQ(dump_all(), expected) << "killed after write " << n;
        EXPECT_EQ(faults(), "") << "killed after write " << n;
        GLOBALCLOSE();
    }
    EXPECT_GT(cuts, 5);
    start.restore();
}

// A merge killed at each step and at its writes, then a voucher saved at
// another station on the surviving account before the company is opened
// again. The undo at the opening put the survivor's balance back as it had
// noted it, over the voucher's move; now a writer has the run undone
// before it writes, and the books are the merge undone with the voucher.
TEST_F(AccountCodes, AKilledMergeIsUndoneBeforeAnotherStationWrites) {
    Beside b;
    b.run = [] { return cm::change_account_code("C1", "C 2", true, nullptr); };
    b.beside = [] { return voucher_beside("C 2", "SALES"); };
    b.open_company = [] { vouchertrials::open_company(); };
    EXPECT_EQ(cut_beside(b), 0);
    ui.shown.clear();
    errors.clear();
}

// A schedule renumbered, killed at each step and at its writes or given a
// full disk: the accounts and the schedules below carry the old number or
// the new one, all of them.
TEST_F(ScheduleNumbers, ARenumberingKilledAtEachStepOrOnAFullDiskIsWholeOrAbsent) {
    tooltrials::Tool tool;
    tool.folder = dir.str();
    tool.run = [] { return cm::change_schedule_number(5, 12, nullptr); };
    tool.books = [&] { return dump_all(); };
    tool.open = [] { accounts::undo_cut_short_rewrites(); };
    const tooltrials::Counts n = tooltrials::run_trials(tool);
    EXPECT_GT(n.kills + n.fulls, testkit::least_steps_tried(10));
    testkit::report_random_trials(n.steps + n.kills + n.fulls, n.faulty);
    // The run done again after a whole one is refused: the new number is taken.
    ui.shown.clear();
    errors.clear();
}

}  // namespace
