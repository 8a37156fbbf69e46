#include "accounts/transfer/opbalance.h"

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>

#include "accounts/bank/balvalid.h"
#include "accounts/ledgerpost.h"
#include "accounts/register.h"
#include "accounts/trialkit.h"
#include "core/latestation_testkit.h"
#include "core/maintlock.h"
#include "core/tabletools.h"
#include "platform/runtime/date.h"
#include "tables/accounts/ledgercheck.h"
#include "tables/accountsfixture.h"
#include "tables/kit/byname.h"
#include "tables/kit/values.h"
#include "tables/testkit.h"
#include "util/testkit.h"

using namespace tablestest;

namespace opbalancetest {

class CarryForward : public AccountsFixture {
protected:
    testkit::TempDir last_year;
    std::string source;

    void SetUp() override {
        AccountsFixture::SetUp();
        accounts::register_classes();
        source = last_year.win();
        set_global("STARTFY"_sym, date(2007, 4, 1));
        set_global("OPSTKSNO"_sym, Value(14));
        set_global("CLSTKSNO"_sym, Value(15));
        set_global("SUSOB"_sym, Value("ZZZZZZZ"));
        struct Sc {
            int no;
            const char* name;
            const char* code;
            double rep;
        };
        const Sc schedules[] = {{1, "Capital", "B", 0},        {5, "Sundry Debtors", "B", 0},
                                {9, "Bank", "B", 0},           {14, "Opening Stock", "T", 10000},
                                {15, "Closing Stock", "B", 0}, {20, "Sales", "T", -50000},
                                {30, "Expenses", "P", 8000},   {40, "Misc Groups", " ", 0}};
        auto last_sc = in_source("SCHEDULE");
        auto cur_sc = open("SCHEDULE");
        for (const Sc& s : schedules) {
            add(*last_sc, {{"SCISNO", Value(s.no)},
                           {"SCNAME", Value(s.name)},
                           {"SCCODE", Value(s.code)},
                           {"SCREPBAL", Value(s.rep)}});
            add(*cur_sc, {{"SCISNO", Value(s.no)}, {"SCNAME", Value(s.name)}, {"SCCODE", Value(s.code)}});
        }
        add(*cur_sc, {{"SCISNO", Value(41)}, {"SCNAME", Value("New Group")}});
        last_sc->CLOSE();
        cur_sc->CLOSE();
        auto last = in_source("ACCOUNT");
        account(*last, "D1", "Alpha Pharma", 5, -1000, -2500);
        account(*last, "D2", "Mehta Stores", 5, -300, -700);
        account(*last, "B1", "State Bank", 9, 0, -5000);
        account(*last, "OS1", "Opening Stock", 14, 10000, 10000);
        account(*last, "OS9", "Stock Old Godown", 14, 0, 0);
        account(*last, "CS", "Closing Stock", 15, 0, 300);
        account(*last, "S 1", "Sales", 20, 0, -50000);
        last->CLOSE();
        auto cur = open("ACCOUNT");
        account(*cur, "D1", "Alpha Pharma", 5, -1000, -1000);
        account(*cur, "D2", "Mehta Stores", 9, -700, -700);
        account(*cur, "N1", "Om Medicos", 5, 450, 450);
        account(*cur, "ZZZZZZZ", "Opening Balance Difference A/c", 1, -44000, -44000);
        account(*cur, "OS1", "Opening Stock", 14, 0, 0);
        account(*cur, "OS2", "Stock Godown 2", 14, 5, 5);
        account(*cur, "CS", "Closing Stock", 15, 100, 100);
        cur->CLOSE();
        auto cl = in_source("CLDTL");
        add(*cl, {{"ACDATE", date(2006, 4, 1)}, {"ACISNO", Value("OS1")}, {"ACBAL", Value(10000)}});
        add(*cl, {{"ACDATE", date(2007, 3, 31)}, {"ACISNO", Value("OS1")}, {"ACBAL", Value(12000)}});
        cl->CLOSE();
    }

    rt::Ref<DBFSERVER> in_source(const char* cls) {
        return tables::open_table(rt::Symbol(cls), {Value(), Value(), Value(false), Value(), Value(), Value(), Value(),
                                                    Value(2), Value(source)});
    }
    static void account(DBFSERVER& t, const char* no, const char* name, int sc, double op, double cur) {
        add(t, {{"ACISNO", Value(no)},
                {"ACNAME", Value(name)},
                {"ACSCISNO", Value(sc)},
                {"ACOPBAL", Value(op)},
                {"ACCURBAL", Value(cur)}});
    }
    static std::string row_text(const accounts::carry::OpBalRow& r) {
        auto n = [](double v) { return std::to_string(static_cast<long>(v)); };
        return rt::alltrim(r.last_no) + "," + rt::alltrim(r.last_name) + "," + n(r.last_schedule) + "," +
               n(r.last_balance) + "|" + rt::alltrim(r.no) + "," + rt::alltrim(r.name) + "," + n(r.schedule) + "," +
               n(r.balance) + (r.add_new ? " new" : "");
    }
    static std::vector<std::string> texts(const std::vector<accounts::carry::OpBalRow>& rows) {
        std::vector<std::string> out;
        for (const auto& r : rows) out.push_back(row_text(r));
        return out;
    }
    // Every step of the carry forward as its window runs them: the
    // accounts' rows read and written, then the opening stock's, then last
    // year's result.
    void carry() {
        accounts::carry::update_accounts(accounts::carry::account_rows(source));
        accounts::carry::update_opening_stock(accounts::carry::stock_rows(source));
        accounts::carry::take_last_years_result(source);
    }
    // The company with its ledger tables, as it stands before the carry.
    accountstest::FolderSnapshot with_ledger() {
        for (const char* t : {"GRLEDGER", "GLPART", "LINK", "GLLINK", "VHEADER"}) check(t);
        GLOBALCLOSE();
        return accountstest::FolderSnapshot(dir.str());
    }
    // The openings a carry with nobody beside it leaves; the company put
    // back as it was.
    std::string openings_of_a_whole_run(const accountstest::FolderSnapshot& start) {
        carry();
        const std::string whole = openings();
        start.restore();
        ui.shown.clear();
        return whole;
    }
    // Opening balance of every current account "no=balance" in number order.
    std::string openings() {
        auto t = open("ACCOUNT", Value(2));
        t->lib_setorder(Value("AC_SR"));
        std::string out;
        for (t->go_top(); !t->eof(); t->skip(1))
            out += rt::alltrim(rt::string_or_empty(t->get("ACISNO"_sym))) + "=" +
                   std::to_string(static_cast<long>(tables::num(t->get("ACOPBAL"_sym)))) + " ";
        t->CLOSE();
        return out;
    }
};

TEST_F(CarryForward, BlankSchedulesOfBothYearsAndTheirCodes) {
    auto rows = accounts::carry::blank_schedules(source);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].number, 40);
    EXPECT_EQ(rows[0].year, 'O');
    EXPECT_EQ(rows[1].number, 40);
    EXPECT_EQ(rows[1].year, 'N');
    EXPECT_EQ(rt::alltrim(rows[2].name), "New Group");
    rows[0].code = "P";  // last year's chosen; this year's 40 and 41 left without a choice
    accounts::carry::write_schedule_codes(rows, source);
    EXPECT_TRUE(accounts::carry::blank_schedules(source).empty());
    auto last = in_source("SCHEDULE");
    last->lib_setorder(Value("SC_SR"));
    ASSERT_TRUE(last->seek(Value(40), false));
    EXPECT_EQ(rt::string_or_empty(last->get("SCCODE"_sym)), "P");
    last->CLOSE();
    auto cur = open("SCHEDULE", Value(2));
    cur->lib_setorder(Value("SC_SR"));
    ASSERT_TRUE(cur->seek(Value(40), false));
    EXPECT_EQ(rt::string_or_empty(cur->get("SCCODE"_sym)), "B");  // no choice: balance sheet
    cur->CLOSE();
}

TEST_F(CarryForward, AccountRowsAndTheirUpdate) {
    const auto rows = accounts::carry::account_rows(source);
    EXPECT_EQ(texts(rows), (std::vector<std::string>{
                               "D2,Mehta Stores,5,-300|D2,Mehta Stores,9,-700",    // schedule changed
                               "Not,Found A/c,0,0|N1,Om Medicos,5,450",            // new with a balance
                               "B1,State Bank,9,-5000|B1,State Bank,9,0 new",      // missing this year
                               "D1,Alpha Pharma,5,-2500|D1,Alpha Pharma,5,-1000",  // closing differs
                           }));
    EXPECT_EQ(rows[2].name.size(), 40u);
    EXPECT_EQ(accounts::carry::update_accounts(rows), 4);
    EXPECT_EQ(openings(), "B1=0 CS=100 D1=-2500 D2=-300 N1=0 OS1=0 OS2=5 ZZZZZZZ=-44000 ");
}

TEST_F(CarryForward, OpeningStockPairsByPositionAndLastYearsResultMakesTheProfitAndLossAccount) {
    const auto rows = accounts::carry::stock_rows(source);
    EXPECT_EQ(texts(rows), (std::vector<std::string>{
                               "OS1,Opening Stock,14,12000|OS1,Opening Stock,14,0",
                               "OS2,Stock Old Godown,14,0|OS2,Stock Godown 2,14,5",
                           }));
    accounts::carry::update_opening_stock(rows);
    EXPECT_EQ(openings(), "CS=100 D1=-1000 D2=-700 N1=450 OS1=12000 OS2=0 ZZZZZZZ=-44000 ");
    auto cl = open("CLDTL", Value(2));
    std::string written;
    for (cl->go_top(); !cl->eof(); cl->skip(1))
        written += rt::dtos(cl->get("ACDATE"_sym).date_value()) +
                   rt::alltrim(rt::string_or_empty(cl->get("ACISNO"_sym))) + "=" +
                   std::to_string(static_cast<long>(tables::num(cl->get("ACBAL"_sym)))) + " ";
    EXPECT_EQ(written, "20070401OS1=12000 20070401OS2=0 ");
    cl->CLOSE();
    // Closing stock 12000 less trading -40000 and profit and loss 8000: 44000,
    // the opening-balance difference.
    EXPECT_TRUE(accounts::carry::take_last_years_result(source));
    auto a = open("ACCOUNT", Value(2));
    a->lib_setorder(Value("AC_SR"));
    ASSERT_TRUE(a->seek(Value("MRWLPL "), false));
    EXPECT_EQ(rt::alltrim(rt::string_or_empty(a->get("ACNAME"_sym))), "P&L A/c (06-07)");
    EXPECT_EQ(rt::alltrim(rt::string_or_empty(a->get("ACPNAME"_sym))), "P&L A/c (06-07)");
    EXPECT_EQ(tables::num(a->get("ACOPBAL"_sym)), -44000);
    EXPECT_EQ(tables::num(a->get("ACSCISNO"_sym)), 1);
    a->CLOSE();
    EXPECT_FALSE(accounts::carry::take_last_years_result(source));  // it exists now
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].caption, "Error");
    EXPECT_EQ(ui.shown[0].text,
              "I Am Unable to Create P&L A/c in Current Year Please remove the code MRWLPL From Account Master");
    ui.shown.clear();
}

TEST_F(CarryForward, NoProfitAndLossAccountWhenTheDifferenceIsAnotherAmount) {
    auto cur = open("ACCOUNT", Value(2));
    cur->lib_setorder(Value("AC_SR"));
    ASSERT_TRUE(cur->seek(Value("ZZZZZZZ"), false));
    edit(*cur, {{"ACOPBAL", Value(-43999.99)}});
    cur->CLOSE();
    EXPECT_FALSE(accounts::carry::take_last_years_result(source));
    EXPECT_EQ(openings().find("MRWLPL"), std::string::npos);
}

// A table of last year cut short (a copy broken off) keeps an index that
// names rows it no longer holds: each walk over it ends at the failed move
// naming the table, where it stayed on one row for ever, and the result's
// writer makes no account.
TEST_F(CarryForward, ALastYearsTableCutShortEndsEachWalkNamingIt) {
    // Earlier days' closing stock, so that a cut leaves some of the rows.
    auto cl = in_source("CLDTL");
    for (int day = 1; day <= 4; ++day)
        add(*cl, {{"ACDATE", date(2006, 5, day)}, {"ACISNO", Value("OS1")}, {"ACBAL", Value(11000)}});
    cl->CLOSE();
    const std::string before = openings();
    const struct {
        const char* file;
        const char* step;
        std::function<void()> run;
    } cases[] = {
        {"ACCOUNT.DBF", "account rows", [&] { accounts::carry::account_rows(source); }},
        {"ACCOUNT.DBF", "stock rows", [&] { accounts::carry::stock_rows(source); }},
        {"SCHEDULE.DBF", "blank schedules", [&] { accounts::carry::blank_schedules(source); }},
        {"SCHEDULE.DBF", "last year's result", [&] { accounts::carry::take_last_years_result(source); }},
        {"CLDTL.DBF", "last year's result", [&] { accounts::carry::take_last_years_result(source); }},
    };
    for (const auto& c : cases) {
        const std::string file = last_year.file(c.file);
        const std::string whole_copy = file + ".whole";
        std::filesystem::copy_file(file, whole_copy, std::filesystem::copy_options::overwrite_existing);
        std::filesystem::resize_file(file, std::filesystem::file_size(file) - 60);
        std::string said;
        ::alarm(30);  // a walk that stays on one row never ends: the alarm ends the test
        try {
            c.run();
        } catch (const core::UnfitIndex& u) {
            said = u.text;
        }
        ::alarm(0);
        EXPECT_EQ(said, std::string(c.file) + ": the index does not fit the table; run Indexing") << c.step;
        EXPECT_EQ(openings(), before) << c.step;
        for (const rt::Error& e : errors) EXPECT_NE(e.text().find("Corrupt"), std::string::npos) << e.text();
        errors.clear();
        std::filesystem::rename(whole_copy, file);
    }
    // Whole again, the result is carried forward.
    EXPECT_TRUE(accounts::carry::take_last_years_result(source));
    EXPECT_NE(openings().find("MRWLPL"), std::string::npos);
}

// The carry forward runs beside the other stations' work: it takes no
// maintenance lock, and an entry window open at another station keeps the
// balance validation it asks for at its end from running. Stopped at each
// opening it writes, another station opens the company (let in, as the
// carry keeps nobody out) and saves a voucher on the accounts it carries.
// At the end every balance is its opening plus its lines, the openings are
// those of a run with nobody beside it, and every voucher saved stands
// once.
TEST_F(CarryForward, BesideAStationSavingVouchersAtEachStepEveryBalanceIsItsOpeningPlusItsLines) {
    const accountstest::FolderSnapshot start = with_ledger();
    const std::string whole = openings_of_a_whole_run(start);

    // An entry window left open at another station all the while.
    testkit::StationHolding window([] { return (new core::DocumentHold)->take(); });
    ASSERT_TRUE(window.took());
    int stops = 0;
    std::string late;
    testkit::SteppedWriter writer(
        [&] {
            carry();
            return 0;
        },
        false, "opening carried#*");
    while (writer.stopped()) {
        ++stops;
        if (const int fared = testkit::late_station(dir.win(), "");
            fared != static_cast<int>(testkit::LateStation::Opened))
            late += "step " + std::to_string(stops) + ": " + testkit::late_station_text(fared) + "\n";
        const int saved = testkit::wait_for(testkit::spawn([stops] {
            core::DocumentHold hold;
            if (!hold.take()) return 2;
            const double amount = 10.0 * stops;
            return LEDGERPOST({Value("JV "), Value(std::to_string(stops)), date(2007, 4, 2),
                               Value(rt::Array{Value("D1"), Value("D2"), Value("N1")}),
                               Value(rt::Array{Value(amount), Value(-amount / 2), Value(-amount / 2)})})
                       ? 0
                       : 1;
        }));
        EXPECT_EQ(saved, 0) << "the voucher at step " << stops << " was not saved";
        writer.next();
    }
    EXPECT_EQ(writer.result(), 0);
    EXPECT_EQ(late, "");
    EXPECT_GE(stops, 7) << "four accounts, two opening stocks and the profit-and-loss account";
    GLOBALCLOSE();
    // The validation asked for at the end could not run beside the open
    // window: the carry's own writes are what the books hold.
    std::string refused;
    EXPECT_FALSE(accounts::bank::balance_validation(true, false, &refused));
    EXPECT_EQ(window.end(), 0);
    EXPECT_EQ(tables::accounts::ledger_faults(), "");
    EXPECT_EQ(openings(), whole);
    // Each voucher saved stands once, whole.
    std::map<std::string, int> lines;
    auto l = open("GRLEDGER", Value(2));
    for (l->go_top(); !l->eof(); l->skip(1))
        if (!l->deleted())
            ++lines[rt::alltrim(rt::string_or_empty(l->get("GLVTSERIES"_sym))) + "-" +
                    rt::alltrim(rt::string_or_empty(l->get("GLVHNO"_sym)))];
    l->CLOSE();
    EXPECT_EQ(static_cast<int>(lines.size()), stops);
    for (const auto& [voucher, n] : lines) EXPECT_EQ(n, 3) << voucher;
    ui.shown.clear();
}

// A balance validation at another station stopped half way through its
// recount (its first current balance summed): the carry forward started
// beside it waits at the balances' door until it ends, as every writer of
// balances does, instead of writing openings the recount has summed
// already and then setting those balances back. Every balance is its
// opening plus its lines after both, and the openings are those of the
// validation run first and the carry after it, each alone.
TEST_F(CarryForward, ABalanceValidationUnderWayAtAnotherStationIsWaitedFor) {
    const accountstest::FolderSnapshot start = with_ledger();
    std::string error;
    ASSERT_TRUE(accounts::bank::balance_validation(true, false, &error)) << error;
    const std::string whole = openings_of_a_whole_run(start);
    testkit::StoppedWriter recount("account validation#2",
                                   [] { return accounts::bank::balance_validation(true, false) ? 0 : 1; });
    ASSERT_TRUE(recount.stopped());
    // Stopped where it finds the door shut, else it ran to its end.
    testkit::StoppedWriter carrying("balances recounted", [&] {
        ui.yes_no_answers.assign(100, true);  // the clerk waits on
        carry();
        return 0;
    });
    EXPECT_TRUE(carrying.stopped()) << "the carry wrote beside the recount under way";
    EXPECT_EQ(recount.go_on(), 0);
    if (carrying.stopped()) {
        EXPECT_EQ(carrying.go_on(), 0);
    }
    GLOBALCLOSE();
    EXPECT_EQ(tables::accounts::ledger_faults(), "");
    EXPECT_EQ(openings(), whole);
    ui.shown.clear();
}

}  // namespace opbalancetest
