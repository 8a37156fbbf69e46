// The account and schedule masters driven as a user drives them: the list
// opens the form, the fields are typed and left with Tab, OK saves. Over a
// small distributor's chart: schedules of the balance sheet, trading and
// profit and loss, the closing-stock schedule, and a few parties.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include "accounts/testkit.h"
#include "accounts/windows/masters/accountlist.h"
#include "accounts/windows/masters/accountlistprint.h"
#include "accounts/windows/masters/accountwindow.h"
#include "accounts/windows/masters/missingcodes.h"
#include "accounts/windows/masters/openingbills.h"
#include "accounts/windows/masters/schedulewindow.h"
#include "core/globaltable.h"
#include "core/order.h"
#include "platform/gui/control.h"
#include "platform/gui/model.h"
#include "platform/gui/robot.h"
#include "platform/gui/shell.h"
#include "platform/gui/winconst.h"
#include "tables/accounts/chart.names.h"
#include "ui/grid/browser.h"
#include "util/testkit.h"

using namespace accountstest;
using gui::test::Dialog;
using gui::test::kAlt;
using gui::test::Match;
using gui::test::Robot;

namespace {

class AccountMasters : public PostingFixture {
protected:
    std::unique_ptr<Robot> robot;
    std::unique_ptr<testkit::BoxLog> boxes;
    rt::Ref<ui::TBTABLE> list;

    void SetUp() override {
        PostingFixture::SetUp();
        check("SCHEDULE");
        robot = std::make_unique<Robot>();
        boxes = std::make_unique<testkit::BoxLog>();
        set_global("CLSTKSNO"_sym, Value(99));
        set_global("PARTYNAMEWIDTH"_sym, Value(40));
        set_global("EDITACOPBAL"_sym, Value(true));
        set_global("MACHINEID"_sym, Value(rt::padr("PC1", 15)));
        auto s = open("SCHEDULE");
        auto schedule = [&](int no, const char* name, const char* code) {
            add(*s,
                {{"SCISNO", Value(no)}, {"SCNAME", Value(name)}, {"SCCODE", Value(code)}, {"SCBSFLAG", Value("S")}});
        };
        schedule(5, "SUNDRY CREDITORS", "B");
        schedule(12, "SUNDRY DEBTORS", "B");
        schedule(21, "SALES", "T");
        schedule(30, "INDIRECT EXPENSES", "P");
        schedule(99, "CLOSING STOCK", "T");
        s->CLOSE();
        auto a = open("ACCOUNT");
        add(*a, {{"ACISNO", Value("CASH")}, {"ACNAME", Value("CASH")}, {"ACSCISNO", Value(12)}});
        add(*a, {{"ACISNO", Value("G01")},
                 {"ACNAME", Value("Gupta  Medicos")},  // an inner double blank
                 {"ACSTATION", Value("Indore")},
                 {"ACOPBAL", Value(-500)},
                 {"ACCURBAL", Value(-1250)},
                 {"ACSCISNO", Value(12)},
                 {"ACCREDITDY", Value(21)},
                 {"ACPNAME", Value("Gupta Medicos")}});
        add(*a, {{"ACISNO", Value("S01")},
                 {"ACNAME", Value("Sales 12%")},
                 {"ACCURBAL", Value(750)},
                 {"ACSCISNO", Value(21)}});
        add(*a, {{"ACISNO", Value("D02")},
                 {"ACNAME", Value("Deepak Distributors")},
                 {"ACOPBAL", Value(300)},
                 {"ACCURBAL", Value(300)},
                 {"ACSCISNO", Value(5)}});
        a->CLOSE();
        // One sale on credit to Gupta.
        auto l = open("GRLEDGER");
        for (auto [code, amount] : {std::pair{"G01", -750.0}, std::pair{"S01", 750.0}})
            add(*l, {{"GLVTSERIES", Value("JV ")},
                     {"GLVHNO", Value("000001")},
                     {"GLACISNO", Value(code)},
                     {"GLDATE", date(2024, 5, 2)},
                     {"GLAMOUNT", Value(amount)}});
        l->CLOSE();
        EXPECT_EQ(ledger_faults(), "");
    }
    void TearDown() override {
        if (list && list->alive()) {
            if (auto* f = dynamic_cast<gui::Element*>(list->TBWINDOW.object_value())) rt::send(Value(f), "HIDE"_sym);
            list->TBEXIT({});
        }
        list = {};
        GLOBALCLOSE();
        EXPECT_TRUE(robot->all_expectations_met());
        boxes.reset();
        robot.reset();
        PostingFixture::TearDown();
    }
    Dialog open_list(const char* cls, rt::Args extra = {}) {
        list = rt::ref_cast<ui::TBTABLE>(rt::create(rt::Symbol(cls), extra));
        rt::send(*list, "SHOW"_sym);
        return robot->find(Match::cls(cls));
    }
    // The list on the row of the key, then its command (Alt + letter): the form.
    Dialog command(Dialog& l, const char* form, char letter, const core::Order& order = {}, Value key = {}) {
        if (!order.natural()) {
            Value s = list->server();
            rt::send(s, "SETORDER"_sym, {order.value()});
            EXPECT_TRUE(rt::is_true(rt::send(s, "SEEK"_sym, {key})));
        }
        l.focus("BROWSER");
        l.key(letter, kAlt);
        return robot->find(Match::cls(form));
    }
    std::vector<std::string> shown_boxes() {
        std::vector<std::string> out;
        for (const auto& b : boxes->boxes) out.push_back(b.text);
        for (const auto& b : ui.shown) out.push_back(b.text);
        boxes->boxes.clear();
        ui.shown.clear();
        return out;
    }
    // An account row read back by code: "name|station|opening|current|schedule|days|print name".
    std::string account_row(const char* code) {
        auto a = open("ACCOUNT");
        a->lib_setorder(Value("AC_SR"));
        std::string out = "missing";
        if (a->seek(Value(rt::padr(code, 7)), false)) {
            char amounts[64];
            std::snprintf(amounts, sizeof amounts, "%.2f|%.2f|%d|%d", number(*a, "ACOPBAL"), number(*a, "ACCURBAL"),
                          static_cast<int>(number(*a, "ACSCISNO")), static_cast<int>(number(*a, "ACCREDITDY")));
            out = rt::rtrim(text(*a, "ACNAME")) + "|" + rt::rtrim(text(*a, "ACSTATION")) + "|" + amounts + "|" +
                  rt::rtrim(text(*a, "ACPNAME"));
        }
        a->CLOSE();
        return out;
    }
    static std::string shown(Dialog& d, const char* name) { return rt::string_or_text(d.peek(name)); }
    static std::string trimmed(Dialog& d, const char* name) { return rt::alltrim(rt::string_or_text(d.peek(name))); }
};

TEST_F(AccountMasters, ANewAccountTakesItsInitialsAsCodeAndItsOpeningBalanceWithItsSide) {
    Dialog l = open_list("ACCOUNTBROWSER");
    Dialog f = command(l, "ACCOUNTWINDOW", 'A');
    EXPECT_EQ(f.window().caption(), "Account Information ");
    EXPECT_EQ(f.focus_name(), "MACNAME");
    EXPECT_FALSE(f.control("MACSTATION").enabled());
    f.set("MACNAME", "ram medical stores");
    f.key(gui::VK_TAB);
    EXPECT_EQ(f.focus_name(), "MACISNO");
    EXPECT_EQ(shown(f, "MACISNO"), "RMS    ");
    EXPECT_EQ(rt::rtrim(shown(f, "MACPNAME")), "Ram Medical Stores");
    f.key(gui::VK_TAB);
    f.set("MACSCISNO", "12");
    f.key(gui::VK_TAB);
    EXPECT_EQ(rt::rtrim(shown(f, "MACSCISNAME")), "SUNDRY DEBTORS");
    EXPECT_TRUE(f.control("MACSTATION").enabled());
    f.set("MACSTATION", "Dewas");
    f.set("MACCREDITDY", "30");
    f.set("MACOPBAL", "500");
    f.click("MCRDRFLAGDR");
    f.key('O', kAlt);
    EXPECT_EQ(shown_boxes(), std::vector<std::string>{});
    EXPECT_EQ(account_row("RMS"), "ram medical stores|Dewas|-500.00|-500.00|12|30|Ram Medical Stores");
    // The next new account: a code typed before the name stays as typed.
    EXPECT_EQ(shown(f, "MACISNO"), "       ");
    f.set("MACNAME", "Sharma Agencies");
    f.key(gui::VK_TAB);
    f.set("MACISNO", "SH1");
    f.key(gui::VK_TAB);
    f.set("MACNAME", "Sharma Agencies");
    EXPECT_EQ(rt::rtrim(shown(f, "MACISNO")), "SH1");
    // A schedule of the trading account: station and credit days are not asked.
    f.set("MACSCISNO", "21");
    f.key(gui::VK_TAB);
    EXPECT_FALSE(f.control("MACSTATION").enabled());
    f.key('O', kAlt);
    EXPECT_EQ(account_row("SH1"), "Sharma Agencies||0.00|0.00|21|0|Sharma Agencies");
    EXPECT_EQ(ledger_faults(), "");
    f.key('C', kAlt);
    EXPECT_EQ(shown_boxes(), std::vector<std::string>{});
}

TEST_F(AccountMasters, ChangingTheOpeningBalanceMovesTheCurrentBalanceByTheDifference) {
    Dialog l = open_list("ACCOUNTBROWSER");
    Dialog f = command(l, "ACCOUNTWINDOW", 'M', names::ACCOUNT::Tag::AC_SR(), Value(rt::padr("G01", 7)));
    EXPECT_FALSE(f.control("MACISNO").enabled());
    EXPECT_EQ(rt::rtrim(shown(f, "MACISNO")), "G01");
    EXPECT_EQ(trimmed(f, "MACOPBAL"), "500.00");
    EXPECT_EQ(shown(f, "MCRDRFLAG"), "D");
    EXPECT_EQ(rt::rtrim(shown(f, "MACSCISNAME")), "SUNDRY DEBTORS");
    f.set("MACOPBAL", "200");
    f.click("MCRDRFLAGCR");
    // Moved under the profit and loss account: station and days are kept as they were.
    f.set("MACSCISNO", "30");
    f.focus("MACSCISNO");
    f.key(gui::VK_TAB);
    EXPECT_FALSE(f.control("MACCREDITDY").enabled());
    f.key('O', kAlt);
    EXPECT_EQ(shown_boxes(), std::vector<std::string>{});
    EXPECT_EQ(account_row("G01"), "Gupta  Medicos|Indore|200.00|-550.00|30|21|Gupta Medicos");
    EXPECT_EQ(ledger_faults(), "");
    // A voucher posted at another station while the form is open moves the
    // current balance the form then writes from.
    Dialog again = command(l, "ACCOUNTWINDOW", 'M', names::ACCOUNT::Tag::AC_SR(), Value(rt::padr("G01", 7)));
    {
        auto other = open("ACCOUNT");
        other->lib_setorder(Value("AC_SR"));
        ASSERT_TRUE(other->seek(Value(rt::padr("G01", 7)), false));
        ASSERT_TRUE(other->RECLOCK(Value()));
        other->put("ACCURBAL"_sym, Value(-650));  // a further sale of 100
        other->COMMITANDUNLOCK();
        other->CLOSE();
    }
    again.set("MACOPBAL", "300");
    again.key('O', kAlt);
    EXPECT_EQ(account_row("G01"), "Gupta  Medicos|Indore|300.00|-550.00|30|21|Gupta Medicos");
    // An account with no opening balance reads back as Cr.
    Dialog g = command(l, "ACCOUNTWINDOW", 'M', names::ACCOUNT::Tag::AC_SR(), Value(rt::padr("CASH", 7)));
    EXPECT_EQ(shown(g, "MCRDRFLAG"), "C");
    g.key('C', kAlt);
}

// The form opened; at another station the account's opening balance is
// set (its bills entered, say): the form's save of another field keeps
// that opening instead of writing back the one it read; an opening the
// clerk types moves the current balance from the one the row holds.
TEST_F(AccountMasters, AStaleFormKeepsAnOpeningBalanceSetAtAnotherStation) {
    Dialog l = open_list("ACCOUNTBROWSER");
    auto other_station_sets_opening = [&](double opening, double current) {
        EXPECT_EQ(testkit::wait_for(testkit::spawn([&] {
                      auto other = open("ACCOUNT");
                      other->lib_setorder(Value("AC_SR"));
                      if (!other->seek(Value(rt::padr("G01", 7)), false) || !other->RECLOCK(Value())) return 1;
                      other->put("ACOPBAL"_sym, Value(opening));
                      other->put("ACCURBAL"_sym, Value(current));
                      other->COMMITANDUNLOCK();
                      other->CLOSE();
                      return 0;
                  })),
                  0);
    };
    Dialog f = command(l, "ACCOUNTWINDOW", 'M', names::ACCOUNT::Tag::AC_SR(), Value(rt::padr("G01", 7)));
    ASSERT_EQ(trimmed(f, "MACOPBAL"), "500.00");
    other_station_sets_opening(-700, -1450);
    f.set("MACSTATION", "Ujjain");
    f.key('O', kAlt);
    EXPECT_EQ(shown_boxes(), std::vector<std::string>{});
    EXPECT_EQ(account_row("G01"), "Gupta  Medicos|Ujjain|-700.00|-1450.00|12|21|Gupta Medicos");

    Dialog g = command(l, "ACCOUNTWINDOW", 'M', names::ACCOUNT::Tag::AC_SR(), Value(rt::padr("G01", 7)));
    ASSERT_EQ(trimmed(g, "MACOPBAL"), "700.00");
    other_station_sets_opening(-900, -1650);
    g.set("MACOPBAL", "100");
    g.key('O', kAlt);
    EXPECT_EQ(shown_boxes(), std::vector<std::string>{});
    EXPECT_EQ(account_row("G01"), "Gupta  Medicos|Ujjain|-100.00|-850.00|12|21|Gupta Medicos");
    EXPECT_EQ(ledger_faults(), "");
}

// A merge of G01 into D02 killed after its writes and before its end
// (its journal left, its writer dead), then D02's opening balance changed
// in its form, as the merge left it shown, before the company is opened
// again. The save has the merge undone first and moves the balance from
// D02's own: the books are the change over the company without the merge.
// The form wrote the current balance moved from the merged one, which the
// undo then found off what the merge wrote and left, so D02 kept G01's
// lines in its balance while G01 came back with them.
TEST_F(AccountMasters, AnOpeningChangedBesideAKilledMergeHasTheMergeUndoneFirst) {
    const std::string g01 = account_row("G01");
    ASSERT_TRUE(merge_killed("G01", "D02"));
    ASSERT_EQ(account_row("G01"), "missing");
    ASSERT_EQ(account_row("D02"), "Deepak Distributors||-200.00|-950.00|5|0|");
    Dialog l = open_list("ACCOUNTBROWSER");
    Dialog f = command(l, "ACCOUNTWINDOW", 'M', names::ACCOUNT::Tag::AC_SR(), Value(rt::padr("D02", 7)));
    EXPECT_EQ(trimmed(f, "MACOPBAL"), "200.00");
    EXPECT_EQ(shown(f, "MCRDRFLAG"), "D");
    f.set("MACOPBAL", "100");
    f.key('O', kAlt);
    EXPECT_EQ(shown_boxes(), std::vector<std::string>{});
    EXPECT_EQ(accounts::undo_cut_short_rewrites(), 0) << "the merge was left for the opening";
    EXPECT_EQ(account_row("D02"), "Deepak Distributors||-100.00|-100.00|5|0|Deepak Distributors");
    EXPECT_EQ(account_row("G01"), g01);
    EXPECT_EQ(ledger_faults(), "");
}

TEST_F(AccountMasters, TheScheduleMustExistAndNeverBeTheClosingStock) {
    Dialog l = open_list("ACCOUNTBROWSER");
    Dialog f = command(l, "ACCOUNTWINDOW", 'A');
    f.set("MACNAME", "Verma Traders");
    f.key(gui::VK_TAB);
    f.key(gui::VK_TAB);
    struct Case {
        const char* typed;
        const char* message;
    } cases[] = {{"99", "Can't Create Account Under This Schedule "}, {"55", "Schedule Code Doesn't Exist"}};
    for (const Case& c : cases) {
        f.set("MACSCISNO", c.typed);
        f.key(gui::VK_TAB);
        EXPECT_EQ(f.focus_name(), "MACSCISNO") << c.typed;
        EXPECT_EQ(trimmed(f, "MACSCISNO"), "0") << c.typed;
        EXPECT_EQ(shown_boxes(), std::vector<std::string>{c.message});
    }
    // Picked by name: the lookup gives the number and the statement; its
    // list leaves the closing stock out.
    f.focus("MACSCISNAME");
    f.set("MACSCISNAME", "SALES");
    robot->find(Match::cls("SCHEDULEBROWSER")).key(gui::VK_RETURN);
    EXPECT_EQ(trimmed(f, "MACSCISNO"), "21");
    EXPECT_FALSE(f.control("MACSTATION").enabled());
    auto* pick = dynamic_cast<ui::TBTABLE*>(
        rt::access(rt::access(Value(&f.window()), "ODCMACSCISNAME"_sym), "TBTABLE"_sym).object_value());
    ASSERT_NE(pick, nullptr);
    auto* offered = dynamic_cast<DBFSERVER*>(pick->server().object_value());
    ASSERT_NE(offered, nullptr);
    std::vector<int> numbers;
    for (offered->go_top(); !offered->eof(); offered->skip(1))
        numbers.push_back(static_cast<int>(number(*offered, "SCISNO")));
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(numbers, (std::vector<int>{5, 12, 21, 30}));
    // OK with no schedule.
    f.set("MACSCISNO", "0");
    f.focus("MACSCISNO");
    f.key(gui::VK_TAB);
    f.key('O', kAlt);
    EXPECT_EQ(shown_boxes(), std::vector<std::string>{"Empty Account Group/Schedule"});
    EXPECT_EQ(account_row("VT"), "missing");
    f.key('C', kAlt);
}

TEST_F(AccountMasters, DuplicatesInTheTableAndAtAnotherStationAreRefused) {
    ASSERT_TRUE(GLOBALOPEN());
    Dialog l = open_list("ACCOUNTBROWSER");
    Dialog f = command(l, "ACCOUNTWINDOW", 'A');
    f.set("MACNAME", "cash");
    f.key(gui::VK_TAB);
    EXPECT_EQ(f.focus_name(), "MACNAME");
    EXPECT_EQ(shown_boxes(), std::vector<std::string>{"Duplicate Account Name\r\nNot Allowed"});
    // The other station is entering "Bansal Pharma" under the code BP.
    int go[2], done[2];
    ASSERT_EQ(::pipe(go), 0);
    ASSERT_EQ(::pipe(done), 0);
    pid_t other = testkit::spawn([&] {
        GLOBALCLOSE();
        set_global("MACHINEID"_sym, Value(rt::padr("PC2", 15)));
        if (!GLOBALOPEN()) return 1;
        const Value pc2(rt::padr("PC2", 15));
        bool held = rt::is_true(rt::send(
                        GOGLOBALTABLE, "ADDREC"_sym,
                        {pc2, Value(true), Value("ACNM"), Value(rt::padr("BANSAL PHARMA", 40)), GOGLOBALTABLE})) &&
                    rt::is_true(rt::send(GOGLOBALTABLE, "ADDREC"_sym,
                                         {pc2, Value(true), Value("ACSR"), Value("BP     "), GOGLOBALTABLE}));
        char c = held ? 'y' : 'n';
        if (::write(done[1], &c, 1) != 1) return 2;
        if (::read(go[0], &c, 1) != 1) return 3;
        GLOBALCLOSE();
        return 0;
    });
    char c = 0;
    ASSERT_EQ(::read(done[0], &c, 1), 1);
    ASSERT_EQ(c, 'y');
    f.set("MACNAME", "Bansal Pharma");
    f.key(gui::VK_TAB);
    EXPECT_EQ(f.focus_name(), "MACNAME");
    std::vector<std::string> seen = shown_boxes();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].rfind("Same Value is being used at other node ; ", 0), 0u) << seen[0];
    // Another name passes; its initials are the code the other station holds.
    f.set("MACNAME", "Bhatia Pharma");
    f.key(gui::VK_TAB);
    EXPECT_EQ(f.focus_name(), "MACISNO");
    EXPECT_EQ(shown(f, "MACISNO"), "BP     ");
    f.key(gui::VK_TAB);
    EXPECT_EQ(f.focus_name(), "MACISNO");
    seen = shown_boxes();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].rfind("Same Value is being used at other node ; ", 0), 0u) << seen[0];
    f.set("MACISNO", "BP2");
    f.key(gui::VK_TAB);
    f.set("MACSCISNO", "5");
    f.key(gui::VK_TAB);
    f.key('O', kAlt);
    EXPECT_EQ(shown_boxes(), std::vector<std::string>{});
    EXPECT_EQ(account_row("BP2"), "Bhatia Pharma||0.00|0.00|5|0|Bhatia Pharma");
    f.key('C', kAlt);
    ASSERT_EQ(::write(go[1], "g", 1), 1);
    EXPECT_EQ(testkit::wait_for(other), 0);
}

TEST_F(AccountMasters, AnAccountInUseIsNotDeleted) {
    account("X1");  // unused
    Dialog l = open_list("ACCOUNTBROWSER");
    struct Case {
        const char* code;
        const char* uses;
    } cases[] = {{"G01", "Accounts"}, {"D02", "Opening Bal."}};
    for (const Case& c : cases) {
        Dialog f = command(l, "ACCOUNTWINDOW", 'R', names::ACCOUNT::Tag::AC_SR(), Value(rt::padr(c.code, 7)));
        f.key('D', kAlt);
        std::vector<std::string> seen = shown_boxes();
        ASSERT_FALSE(seen.empty()) << c.code;
        EXPECT_NE(seen.back().find(c.uses), std::string::npos) << seen.back();
        EXPECT_NE(account_row(c.code), "missing");
        f.key('C', kAlt);
    }
    Dialog f = command(l, "ACCOUNTWINDOW", 'R', names::ACCOUNT::Tag::AC_SR(), Value(rt::padr("X1", 7)));
    ui.yes_no_answers.push_back(true);
    f.key('D', kAlt);
    shown_boxes();
    EXPECT_EQ(account_row("X1"), "missing");
}

// A voucher half way through its write at another station names X1, which
// no line names yet: the clerk's Delete, answered yes, tests the account
// again at the removal inside the balances' turn, waits a few seconds for
// the voucher and is refused with the reason; the voucher then goes on and
// its line keeps its account.
TEST_F(AccountMasters, AnAccountAVoucherIsBeingWrittenToIsNotDeleted) {
    account("X1");
    testkit::StoppedWriter voucher("journal", [] {
        accounts::PostVoucher v;
        v.series = "JV ";
        v.number = "000009";
        v.date = date(2024, 5, 3);
        v.lines = {{serial(128, 129), "X1", -100}, {serial(128, 130), "CASH", 100}};
        accounts::LedgerSession session;
        return session.post(v) ? 0 : 1;
    });
    ASSERT_TRUE(voucher.stopped());
    Dialog l = open_list("ACCOUNTBROWSER");
    Dialog f = command(l, "ACCOUNTWINDOW", 'R', names::ACCOUNT::Tag::AC_SR(), Value(rt::padr("X1", 7)));
    ui.yes_no_answers.push_back(true);
    f.key('D', kAlt);
    const std::vector<std::string> seen = shown_boxes();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), accounts::recount_refused("the deletion of account X1"));
    EXPECT_NE(account_row("X1"), "missing");
    EXPECT_EQ(voucher.go_on(), 0);
    EXPECT_NE(ledger_text().find("JV |000009|128,129|X1|-100.00"), std::string::npos) << ledger_text();
    EXPECT_NE(account_row("X1"), "missing");
    EXPECT_EQ(ledger_faults(), "");
}

// A recount holds the balances' turn alone at another station (a voucher's
// number copied, which posts the copy and so locks account rows): the
// clerk's Delete, answered yes, holds the account's row while it tries the
// turn alone, is refused within a few seconds and lets the row go, so the
// recount then locks it at once.
TEST_F(AccountMasters, ADeletionBesideARecountIsRefusedAndLetsTheAccountsRowGo) {
    account("X1");
    testkit::StoppedWriter recount("recount under way", [&] {
        const std::unique_ptr<accounts::BalanceTurn> turn = accounts::recount_turn();
        if (!turn) return 2;
        auto chart = open("ACCOUNT");
        chart->lib_setorder(Value("AC_SR"));
        if (!chart->seek(Value(rt::padr("X1", 7)), false)) return 3;
        // One try: the row is free, or the test fails.
        const bool locked = chart->RECLOCK(Value(1));
        chart->CLOSE();
        return locked ? 0 : 1;
    });
    ASSERT_TRUE(recount.stopped());
    Dialog l = open_list("ACCOUNTBROWSER");
    Dialog f = command(l, "ACCOUNTWINDOW", 'R', names::ACCOUNT::Tag::AC_SR(), Value(rt::padr("X1", 7)));
    ui.yes_no_answers.push_back(true);
    f.key('D', kAlt);
    const std::vector<std::string> seen = shown_boxes();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), accounts::recount_refused("the deletion of account X1"));
    EXPECT_NE(account_row("X1"), "missing");
    EXPECT_EQ(recount.go_on(), 0);
}

TEST_F(AccountMasters, TheListLeadsWithTheCodeOnlyWhenOrderedByCode) {
    auto captions = [&](ui::TBTABLE& l) {
        std::vector<std::string> out;
        for (gui::BDATACOLUMN* c : l.grid()->open_columns()) out.push_back(ui::CAPTIONASTEXT(*c));
        return out;
    };
    Dialog l = open_list("ACCOUNTBROWSER");
    const std::vector<std::string> by_name = {"Account Name", "Address Detail", "Station",
                                              "Current Bal.", "A/c Code",       "Opening Bal.",
                                              "Schedule No.", "Credit Days",    "Name To Print"};
    EXPECT_EQ(captions(*list), by_name);
    EXPECT_EQ(list->caption(), "Account List");
    // Current and opening balances with their sides; nothing is zero-blank.
    Value s = list->server();
    rt::send(s, "SETORDER"_sym, {Value("AC_SR")});
    rt::send(s, "SEEK"_sym, {Value(rt::padr("CASH", 7))});
    EXPECT_EQ(rt::alltrim(rt::string_or_empty(rt::access(s, "ACCRDRCURBAL"_sym))), "0.00 Cr");
    rt::send(s, "SEEK"_sym, {Value(rt::padr("G01", 7))});
    EXPECT_EQ(rt::alltrim(rt::string_or_empty(rt::access(s, "ACCRDROPBAL"_sym))), "500.00 Dr");
    // The toolbar's own buttons come once, however often it is asked for.
    const int buttons = list->NTBBUTTONS;
    list->ADDTOOLBAR({});
    EXPECT_EQ(list->NTBBUTTONS, buttons);
    EXPECT_TRUE(list->toolbar_active("PBADDRESSDTL"_sym));
    EXPECT_TRUE(list->toolbar_active("PBOPENINGBALANCE"_sym));
    list->TBEXIT({});
    auto by_code = rt::ref_cast<ACCOUNTBROWSERWSADD>(
        rt::create("ACCOUNTBROWSERWSADD"_sym,
                   {Value(), Value(), Value(), Value(rt::Array{Value(true), Value(false), Value(), Value("AC_SR")})}));
    EXPECT_EQ(captions(*by_code).front(), "A/c Code");
    EXPECT_FALSE(by_code->UNLOCKSECURITY);
    EXPECT_TRUE(by_code->UNLOCKSECURITYFORADD);
    by_code->TBEXIT({});
}

TEST_F(AccountMasters, F3OpensTheOpeningBillsOfTheCurrentAccountOnly) {
    auto bills_lists = [] {
        int n = 0;
        std::function<void(gui::Element*)> walk = [&](gui::Element* e) {
            if (auto* w = dynamic_cast<BILLBYBILLOPBALBROWSER*>(e); w && w->alive() && w->visible()) {
                EXPECT_EQ(rt::rtrim(w->MACISNO), "G01");
                ++n;
                w->TBEXIT({});
            }
            for (gui::Element* k : std::vector<gui::Element*>(e->children())) walk(k);
        };
        for (gui::WINDOW* w : gui::model().top_windows()) walk(w);
        return n;
    };
    Dialog l = open_list("ACCOUNTBROWSER");
    Value s = list->server();
    rt::send(s, "SETORDER"_sym, {Value("AC_SR")});
    rt::send(s, "SEEK"_sym, {Value(rt::padr("G01", 7))});
    l.focus("BROWSER");
    l.key(gui::VK_F3);
    EXPECT_EQ(bills_lists(), 1);
    // The form: only while an account is changed.
    Dialog f = command(l, "ACCOUNTWINDOW", 'M', names::ACCOUNT::Tag::AC_SR(), Value(rt::padr("G01", 7)));
    f.key(gui::VK_F3);
    EXPECT_EQ(bills_lists(), 1);
    f.focus("MACNAME");  // back from the closed list
    f.key('C', kAlt);
    Dialog a = command(l, "ACCOUNTWINDOW", 'A');
    a.key(gui::VK_F3);
    EXPECT_EQ(bills_lists(), 0);
    a.key('C', kAlt);
    // A list at its end has no current account.
    rt::send(s, "GOBOTTOM"_sym);
    rt::send(s, "SKIP"_sym, {Value(1)});
    rt::send(*list, "PBOPENINGBALANCE"_sym);
    EXPECT_EQ(bills_lists(), 0);
}

TEST_F(AccountMasters, TheLockDateHoldsBackChangesUnlessTheListFreesTheForm) {
    set_global("LOCKDATE"_sym, date(2024, 5, 31));
    set_global("CUSERCODE"_sym, Value("U01  "));
    set_global("USERSUPER"_sym, Value(false));  // a clerk, bound by the lock date
    // Whether the command opened the form; a form that opened is cancelled.
    auto opens = [&](Dialog& l, char letter, bool on_row) {
        if (on_row) {
            Value s = list->server();
            rt::send(s, "SETORDER"_sym, {Value("AC_SR")});
            rt::send(s, "SEEK"_sym, {Value(rt::padr("G01", 7))});
        }
        l.focus("BROWSER");
        l.key(letter, kAlt);
        auto* f = dynamic_cast<gui::Element*>(list->TBWINDOW.object_value());
        const bool open = f && f->visible();
        if (open) robot->driver(*dynamic_cast<gui::WINDOW*>(f)).key('C', kAlt);
        return open;
    };
    struct Case {
        const char* cls;
        bool modify, add;
    } cases[] = {
        {"ACCOUNTBROWSER", false, false}, {"ACCOUNTBROWSERWSADD", false, true}, {"ACCOUNTBROWSERWS", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cls);
        Dialog l = open_list(c.cls);
        EXPECT_EQ(opens(l, 'M', true), c.modify);
        EXPECT_EQ(opens(l, 'A', false), c.add);
        std::vector<std::string> refusals;
        if (!c.modify) refusals.push_back("Security Check Failed,Can't Edit");
        if (!c.add) refusals.push_back("Security Check Failed,Can't Edit");
        EXPECT_EQ(shown_boxes(), refusals);
        list->TBEXIT({});
    }
    // The schedule list frees its forms only in its variant.
    for (auto [cls, freed] : {std::pair{"SCHEDULEBROWSER", false}, std::pair{"SCHEDULEBROWSERWS", true}}) {
        SCOPED_TRACE(cls);
        Dialog l = open_list(cls);
        Value s = list->server();
        rt::send(s, "SETORDER"_sym, {Value("SC_SR")});
        rt::send(s, "SEEK"_sym, {Value(12)});
        l.focus("BROWSER");
        l.key('M', kAlt);
        auto* f = dynamic_cast<gui::Element*>(list->TBWINDOW.object_value());
        EXPECT_EQ(f && f->visible(), freed);
        if (f && f->visible()) robot->driver(*dynamic_cast<gui::WINDOW*>(f)).key('C', kAlt);
        EXPECT_EQ(shown_boxes(),
                  freed ? std::vector<std::string>{} : std::vector<std::string>{"Security Check Failed,Can't Edit"});
        list->TBEXIT({});
    }
}

// ---- schedules ------------------------------------------------------------------------------

std::string schedule_row(DBFSERVER& s) {
    char n[32];
    std::snprintf(n, sizeof n, "%d|", static_cast<int>(number(s, "SCISNO")));
    return n + rt::rtrim(text(s, "SCNAME")) + "|" + text(s, "SCCODE") + "|" +
           (rt::is_true(s.get("SCGLFLAG"_sym)) ? "GL" : "-") + "|" + (rt::is_true(s.get("SCSDFLAG"_sym)) ? "SD" : "-") +
           "|" + std::to_string(static_cast<int>(number(s, "SCMISNO"))) + "|" + text(s, "SCBSFLAG");
}

TEST_F(AccountMasters, ANewScheduleIsOfferedTheNextNumberAndStoredInUpperCase) {
    Dialog l = open_list("SCHEDULEBROWSER");
    Dialog f = command(l, "SCHEDULEWINDOW", 'A');
    EXPECT_EQ(f.window().caption(), "Master Schedule");
    f.set("MSCNAME", "sundry debtors");
    f.key(gui::VK_TAB);
    EXPECT_EQ(f.focus_name(), "MSCNAME");
    EXPECT_EQ(shown_boxes(), std::vector<std::string>{"Duplicate Schedule Name\r\nNot Allowed"});
    f.set("MSCNAME", "duties and taxes");
    f.key(gui::VK_TAB);
    EXPECT_EQ(trimmed(f, "MSCISNO"), "100");
    f.set("MSCISNO", "12");
    f.key(gui::VK_TAB);
    EXPECT_EQ(f.focus_name(), "MSCISNO");
    EXPECT_EQ(shown_boxes(), std::vector<std::string>{"Duplicate Schedule Code\r\nNot Allowed"});
    f.set("MSCISNO", "13");
    f.key(gui::VK_TAB);
    // A master that does not exist becomes 0; one picked in the combo fills the number.
    f.set("MSCMISNO", "55");
    f.focus("MSCMISNO");
    f.key(gui::VK_TAB);
    EXPECT_EQ(shown_boxes(), std::vector<std::string>{"Master Schedule Code Doesn't Exist"});
    EXPECT_EQ(trimmed(f, "MSCMISNO"), "0");
    f.select("MSCMISNAME", "SUNDRY CREDITORS");
    EXPECT_EQ(trimmed(f, "MSCMISNO"), "5");
    f.key('O', kAlt);
    EXPECT_EQ(shown_boxes(), std::vector<std::string>{});
    // The next one keeps every default.
    f.set("MSCNAME", "Loans");
    f.key(gui::VK_TAB);
    EXPECT_EQ(trimmed(f, "MSCISNO"), "100");
    f.key('O', kAlt);
    f.key('C', kAlt);
    // An existing schedule made its own master is refused on OK, the master cleared.
    Dialog m = command(l, "SCHEDULEWINDOW", 'M', names::SCHEDULE::Tag::SC_SR(), Value(12));
    EXPECT_FALSE(m.control("MSCISNO").enabled());
    m.set("MSCMISNO", "12");
    m.focus("MSCMISNO");
    m.key(gui::VK_TAB);
    m.key('O', kAlt);
    EXPECT_EQ(shown_boxes(), std::vector<std::string>{"Master Schedule and Schedule Could not be same "});
    EXPECT_EQ(trimmed(m, "MSCMISNO"), "0");
    m.key('C', kAlt);
    auto s = open("SCHEDULE");
    s->lib_setorder(Value("SC_SR"));
    std::vector<std::string> rows;
    for (s->go_top(); !s->eof(); s->skip(1))
        if (number(*s, "SCISNO") == 13 || number(*s, "SCISNO") == 100) rows.push_back(schedule_row(*s));
    s->CLOSE();
    EXPECT_EQ(rows, (std::vector<std::string>{"13|DUTIES AND TAXES|B|GL|-|5|B", "100|LOANS|B|GL|-|0|B"}));
    EXPECT_EQ(shown_boxes(), std::vector<std::string>{});
}

TEST_F(AccountMasters, AScheduleWithAccountsIsNotRemoved) {
    auto s = open("SCHEDULE");
    add(*s, {{"SCISNO", Value(40)}, {"SCNAME", Value("CURRENT ASSETS")}, {"SCCODE", Value("B")}});
    add(*s, {{"SCISNO", Value(41)}, {"SCNAME", Value("DEPOSITS")}, {"SCMISNO", Value(40)}, {"SCCODE", Value("B")}});
    s->CLOSE();
    Dialog l = open_list("SCHEDULEBROWSER");
    Value list_server = list->server();
    rt::send(list_server, "SETORDER"_sym, {Value("SC_SR")});
    ASSERT_TRUE(rt::is_true(rt::send(list_server, "SEEK"_sym, {Value(12)})));
    EXPECT_FALSE(rt::is_true(rt::send(*list, "TBREMOVE"_sym)));
    EXPECT_EQ(shown_boxes(), std::vector<std::string>{"Some A/c Exist with this Schedule\r\nCan not delete"});
    // A master of other schedules without accounts goes; its children keep the number.
    Dialog f = command(l, "SCHEDULEWINDOW", 'R', names::SCHEDULE::Tag::SC_SR(), Value(40));
    // Meanwhile an account is put under it at another station: the delete is refused.
    account("DEP1");
    auto a = open("ACCOUNT");
    a->lib_setorder(Value("AC_SR"));
    ASSERT_TRUE(a->seek(Value(rt::padr("DEP1", 7)), false));
    a->RECLOCK(Value());
    a->put("ACSCISNO"_sym, Value(40));
    a->COMMITANDUNLOCK();
    f.key('D', kAlt);
    EXPECT_EQ(shown_boxes(), std::vector<std::string>{"Some A/c Exist with this Schedule\r\nCan not delete"});
    a->RECLOCK(Value());
    a->put("ACSCISNO"_sym, Value(12));
    a->COMMITANDUNLOCK();
    a->CLOSE();
    ui.yes_no_answers.push_back(true);
    f.key('D', kAlt);
    shown_boxes();
    auto left = open("SCHEDULE");
    left->lib_setorder(Value("SC_SR"));
    EXPECT_FALSE(left->seek(Value(40), false));
    EXPECT_TRUE(left->seek(Value(41), false));
    EXPECT_EQ(number(*left, "SCMISNO"), 40);
    left->CLOSE();
}

}  // namespace

// ---- the missing-codes window ---------------------------------------------------------------

namespace {

class MCMAINWINDOW : public gui::SHELLWINDOW {
    RT_CLASS(MCMAINWINDOW)
public:
    rt::Value CALLCLASS;
};
const rt::Class& MCMAINWINDOW::static_class() {
    static const rt::Class& c = rt::ClassDef<MCMAINWINDOW>("MCMAINWINDOW", gui::SHELLWINDOW::static_class())
                                    .creatable()
                                    .ivar("CALLCLASS", &MCMAINWINDOW::CALLCLASS)
                                    .build();
    return c;
}

class MCCOMMANDS : public rt::Object {
    RT_CLASS(MCCOMMANDS)
};
const rt::Class& MCCOMMANDS::static_class() {
    static const rt::Class& c = rt::ClassDef<MCCOMMANDS>("MCCOMMANDS").creatable().build();
    return c;
}

TEST_F(AccountMasters, TheMissingCodesCommandShowsAnEmptyWindowEachTime) {
    accounts_windows::add_missing_codes_command(MCMAINWINDOW::static_class(), MCCOMMANDS::static_class());
    auto main = rt::ref_cast<MCMAINWINDOW>(rt::create("MCMAINWINDOW"_sym));
    GOMAINWINDOW = Value(main);
    rt::send(*main, "SHOW"_sym);
    const std::string before = account_row("G01");
    // The windows shown, wherever the main window places them.
    auto shown_codes = [] {
        std::vector<gui::WINDOW*> out;
        std::function<void(gui::Element*)> walk = [&](gui::Element* e) {
            if (auto* w = dynamic_cast<MISSINGCODES*>(e); w && w->alive() && w->visible()) out.push_back(w);
            for (gui::Element* k : e->children()) walk(k);
        };
        for (gui::WINDOW* w : gui::model().top_windows()) walk(w);
        return out;
    };
    EXPECT_TRUE(rt::is_true(rt::send(*main, "SHOWMISSINGCODE"_sym)));
    EXPECT_TRUE(dynamic_cast<MCCOMMANDS*>(main->CALLCLASS.object_value()));
    EXPECT_TRUE(rt::is_true(rt::send(*main, "SHOWMISSINGCODE"_sym)));
    std::vector<gui::WINDOW*> windows = shown_codes();
    ASSERT_EQ(windows.size(), 2u);
    for (gui::WINDOW* w : windows) {
        EXPECT_EQ(w->caption(), "DataWindow Caption");
        EXPECT_EQ(w->owner().object_value(), main.get());
        ASSERT_NE(w->layout(), nullptr);
        EXPECT_TRUE(w->layout()->controls.empty());
    }
    robot->driver(*windows[0]).close();
    EXPECT_EQ(shown_codes().size(), 1u);
    robot->driver(*windows[1]).close();
    EXPECT_EQ(account_row("G01"), before);
    rt::send(*main, "DESTROY"_sym);
    GOMAINWINDOW = Value();
}

}  // namespace

namespace {

TEST_F(AccountMasters, TheListReportAsksItsOrderAndASchedule) {
    Dialog l = open_list("ACCOUNTBROWSER");
    auto r = rt::ref_cast<ACLISTPRINT>(rt::create("ACLISTPRINT"_sym, {Value(list), Value(false), Value(false)}));
    r->PRINTOPT = 3;
    rt::send(*r, "EXPOSE"_sym);
    Dialog d = robot->driver(*dynamic_cast<gui::WINDOW*>(r->PARAMWINDOW().object_value()));
    // Name wise at first: no schedule to pick. The schedule is asked in the
    // schedules' lookup.
    EXPECT_EQ(d.control("MSCNAME").class_name().name(), "ESCHEDULENAMESLE");
    EXPECT_FALSE(d.control("MSCNAME").enabled());
    d.click("MSCHEDULED");
    EXPECT_TRUE(d.control("MSCNAME").enabled());
    EXPECT_EQ(rt::alltrim(rt::string_or_text(d.peek("MSCNAME"))), "");
    d.focus("MSCNAME");
    d.set("MSCNAME", "SUNDRY DEBTORS");
    robot->find(Match::cls("SCHEDULEBROWSER")).key(gui::VK_RETURN);
    robot->answer_save_file("ACLIST.TXT");
    d.click("PUSHREPOKBUTTON");
    // The run says where it wrote the file.
    EXPECT_EQ(shown_boxes(), std::vector<std::string>{"The report was written to " + dir.win() + "ACLIST.TXT."});
    std::ostringstream out;
    out << std::ifstream(dir.file("ACLIST.TXT"), std::ios::binary).rdbuf();
    EXPECT_NE(out.str().find("SUNDRY DEBTORS"), std::string::npos);
    EXPECT_NE(out.str().find("Gupta Medicos"), std::string::npos);
    // Another schedule's heading and accounts are left out.
    for (const char* other : {"SUNDRY CREDITORS", "D02", "S01"})
        EXPECT_EQ(out.str().find(other), std::string::npos) << other << "\n" << out.str();
    EXPECT_EQ(out.str().find("Schedule"), std::string::npos);   // no schedule column under headings
    // Back to code wise: the schedule goes and cannot be picked.
    d.click("MCODE");
    EXPECT_FALSE(d.control("MSCNAME").enabled());
    EXPECT_EQ(rt::alltrim(rt::string_or_text(d.peek("MSCNAME"))), "");
    d.click("PUSHREPEXITBUTTON");
    EXPECT_EQ(shown_boxes(), std::vector<std::string>{});
}

}  // namespace

namespace {

TEST_F(AccountMasters, TwoStationsCannotEnterOneScheduleNameOrNumber) {
    ASSERT_TRUE(GLOBALOPEN());
    int go[2], done[2];
    ASSERT_EQ(::pipe(go), 0);
    ASSERT_EQ(::pipe(done), 0);
    // The other station is entering "LOANS" as schedule 100.
    pid_t other = testkit::spawn([&] {
        GLOBALCLOSE();
        set_global("MACHINEID"_sym, Value(rt::padr("PC2", 15)));
        if (!GLOBALOPEN()) return 1;
        const Value pc2(rt::padr("PC2", 15));
        bool held =
            rt::is_true(rt::send(GOGLOBALTABLE, "ADDREC"_sym,
                                 {pc2, Value(true), Value("SCNM"), Value(rt::padr("LOANS", 40)), GOGLOBALTABLE})) &&
            rt::is_true(
                rt::send(GOGLOBALTABLE, "ADDREC"_sym, {pc2, Value(true), Value("SCCD"), Value(100), GOGLOBALTABLE}));
        char c = held ? 'y' : 'n';
        if (::write(done[1], &c, 1) != 1) return 2;
        if (::read(go[0], &c, 1) != 1) return 3;
        GLOBALCLOSE();
        return 0;
    });
    char c = 0;
    ASSERT_EQ(::read(done[0], &c, 1), 1);
    ASSERT_EQ(c, 'y');
    Dialog l = open_list("SCHEDULEBROWSER");
    Dialog f = command(l, "SCHEDULEWINDOW", 'A');
    auto other_node = [&] {
        std::vector<std::string> seen = shown_boxes();
        return seen.size() == 1 && seen[0].rfind("Same Value is being used at other node ; ", 0) == 0;
    };
    f.set("MSCNAME", "Loans");
    f.key(gui::VK_TAB);
    EXPECT_EQ(f.focus_name(), "MSCNAME");
    EXPECT_TRUE(other_node());
    f.set("MSCNAME", "Unsecured Loans");
    f.key(gui::VK_TAB);
    EXPECT_EQ(trimmed(f, "MSCISNO"), "100");
    f.key(gui::VK_TAB);
    EXPECT_EQ(f.focus_name(), "MSCISNO");
    EXPECT_TRUE(other_node());
    f.set("MSCISNO", "101");
    f.key(gui::VK_TAB);
    f.key('O', kAlt);
    f.key('C', kAlt);
    EXPECT_EQ(shown_boxes(), std::vector<std::string>{});
    auto s = open("SCHEDULE");
    s->lib_setorder(Value("SC_SR"));
    ASSERT_TRUE(s->seek(Value(101), false));
    EXPECT_EQ(rt::rtrim(text(*s, "SCNAME")), "UNSECURED LOANS");
    EXPECT_FALSE(s->seek(Value(100), false));
    s->CLOSE();
    ASSERT_EQ(::write(go[1], "g", 1), 1);
    EXPECT_EQ(testkit::wait_for(other), 0);
}

}  // namespace

namespace {

TEST_F(AccountMasters, ANameLeftOrRefusedIsFreeForTheOtherStations) {
    ASSERT_TRUE(GLOBALOPEN());
    // Whether the other station may now take the name.
    auto free_at_other = [](const char* name) {
        return rt::is_true(rt::send(
            GOGLOBALTABLE, "ADDREC"_sym,
            {Value(rt::padr("PC2", 15)), Value(true), Value("ACNM"), Value(rt::padr(name, 40)), GOGLOBALTABLE}));
    };
    Dialog l = open_list("ACCOUNTBROWSER");
    Dialog f = command(l, "ACCOUNTWINDOW", 'A');
    f.set("MACNAME", "Bansal Traders");
    f.key(gui::VK_TAB);
    // Thought better of: the first name goes back to the pool.
    f.focus("MACNAME");
    f.set("MACNAME", "Kapoor Traders");
    f.key(gui::VK_TAB);
    EXPECT_EQ(f.focus_name(), "MACISNO");
    EXPECT_TRUE(free_at_other("BANSAL TRADERS"));
    // A duplicate typed over it, then Cancel: the name held goes too.
    f.focus("MACNAME");
    f.set("MACNAME", "cash");
    f.key(gui::VK_TAB);
    EXPECT_EQ(shown_boxes(), std::vector<std::string>{"Duplicate Account Name\r\nNot Allowed"});
    f.key('C', kAlt);
    EXPECT_TRUE(free_at_other("KAPOOR TRADERS"));
    EXPECT_EQ(shown_boxes(), std::vector<std::string>{});
}

}  // namespace

namespace {

TEST_F(AccountMasters, OkWithADuplicateNameStillInItsFieldSavesNothing) {
    Dialog l = open_list("ACCOUNTBROWSER");
    Dialog f = command(l, "ACCOUNTWINDOW", 'A');
    f.set("MACNAME", "Jain Brothers");
    f.key(gui::VK_TAB);
    f.key(gui::VK_TAB);
    f.set("MACSCISNO", "12");
    f.key(gui::VK_TAB);
    f.focus("MACNAME");
    f.set("MACNAME", "Cash");
    f.key('O', kAlt);
    EXPECT_FALSE(shown_boxes().empty());
    EXPECT_EQ(account_row("JB"), "missing");
    auto a = open("ACCOUNT");
    int cash = 0;
    for (a->go_top(); !a->eof(); a->skip(1)) cash += rt::upper(rt::rtrim(text(*a, "ACNAME"))) == "CASH";
    a->CLOSE();
    EXPECT_EQ(cash, 1);
    f.key('C', kAlt);
    shown_boxes();
}

}  // namespace
