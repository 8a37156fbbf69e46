// The opening balances taken over from last year's company: the patients'
// openings (the settled part kept settled, the current balance moved, the
// accounts given the sum of their patients), the batches' and products'
// opening stock (old openings out first, nil and negative batches by
// choice, a missing batch added with a lot number, strips and tabs
// normalised, products rebuilt from their batches). Read back by dbfread.
// A run killed at any step leaves the company as it was, and the next run
// finishes it; a row or the company held by another station stops it with
// nothing changed.
#include "admin/closing/openings.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "accounts/bank/balvalid.h"
#include "accounts/ledgerpost.h"
#include "accounts/register.h"
#include "admin/register.h"
#include "core/latestation_testkit.h"
#include "core/maintlock.h"
#include "core/tooltrials.h"
#include "core/undolog.h"
#include "platform/dbf/table.h"
#include "platform/os/paths.h"
#include "platform/runtime/settings.h"
#include "tables/accounts/ledgercheck.h"
#include "tables/accountsfixture.h"
#include "tables/testkit.h"
#include "util/ui.h"

using namespace tablestest;

namespace {

using V = std::vector<std::string>;

class OpeningsFromLastYear : public AccountsFixture {
protected:
    std::string last_year;

    void SetUp() override {
        AccountsFixture::SetUp();
        admin::register_classes();
        accounts::register_classes();
        second_edition();
        set_sys("BHPRMPT"_sym, Value("Batch "));
        set_global("CURRENTDATE"_sym, Value::date(rt::ymd_to_day(2014, 4, 1)));
        std::filesystem::create_directories(dir.file("LY"));
        last_year = dir.win() + "LY\\";
    }
    // Tables made in last year's folder.
    template <class F>
    void in_last_year(F fill) {
        const std::string here = rt::settings().default_dir;
        rt::settings().default_dir = last_year;
        fill();
        rt::settings().default_dir = here;
    }
    std::vector<std::string> rows(const std::string& file, const char* fields) {
        auto r = testkit::rows_by_dbfread(dir.file(file), fields);
        if (!r) return {"no dbfread"};
        std::sort(r->begin(), r->end());
        return *r;
    }

    void patients() {
        in_last_year([&] {
            auto p = open("C_PATMST");
            add(*p, {{"PTCD", Value("PT001")}, {"PTNAME", Value("R K SHARMA")}, {"CURBAL", Value(1200)}});
            add(*p, {{"PTCD", Value("PT009")}, {"PTNAME", Value("GONE AWAY")}, {"CURBAL", Value(55)}});
            add(*p, {{"PTCD", Value("PT003")}, {"PTNAME", Value("MEERA")}, {"CURBAL", Value(100)}});
            p->CLOSE();
        });
        auto p = open("C_PATMST");
        add(*p, {{"PTCD", Value("PT001")},
                 {"ACISNO", Value("A000001")},
                 {"OPBAL", Value(1000)},
                 {"DUEOPBAL", Value(400)},
                 {"CURBAL", Value(1500)}});
        add(*p, {{"PTCD", Value("PT002")},
                 {"ACISNO", Value("A000002")},
                 {"OPBAL", Value(250)},
                 {"DUEOPBAL", Value(250)},
                 {"CURBAL", Value(250)}});
        add(*p, {{"PTCD", Value("PT003")},
                 {"ACISNO", Value("A000002")},
                 {"OPBAL", Value(0)},
                 {"DUEOPBAL", Value(0)},
                 {"CURBAL", Value(30)}});
        p->CLOSE();
        auto a = open("ACCOUNT");
        add(*a, {{"ACISNO", Value("A000001")}, {"ACOPBAL", Value(999)}});
        add(*a, {{"ACISNO", Value("A000002")}, {"ACOPBAL", Value(5)}});
        add(*a, {{"ACISNO", Value("A000009")}, {"ACOPBAL", Value(77)}});
        a->CLOSE();
    }
    const V patients_before = {"PT001|1000.0|400.0|1500.0", "PT002|250.0|250.0|250.0", "PT003|0.0|0.0|30.0"};
    const V patients_after = {"PT001|1200.0|600.0|1700.0", "PT002|250.0|250.0|250.0", "PT003|100.0|100.0|130.0"};
    V patient_rows() { return rows("C_PATMST.DBF", "PTCD,OPBAL,DUEOPBAL,CURBAL"); }
    V account_rows() { return rows("ACCOUNT.DBF", "ACISNO,ACOPBAL"); }

    void stock() {
        in_last_year([&] {
            auto b = open("BATCH");
            auto batch = [&](const char* pd, const char* no, double strips, double tabs) {
                add(*b, {{"BHPDCODE", Value(pd)},
                         {"BHNO", Value(no)},
                         {"BHCURQTY", Value(strips)},
                         {"BHCURQTY2", Value(tabs)},
                         {"BHMRP", Value(42.5)},
                         {"LT", Value("V")}});
            };
            batch("P1", "B1", 9, 0);     // here: opening 5, current 7
            batch("P1", "NIL", 0, 0);    // only with the nil ones
            batch("P1", "NEG", -2, -3);  // only with the negative ones
            batch("P1", "MIX", -1, 4);   // always
            batch("P2", "T12", 3, 12);   // 12 tabs of a 10-tab strip
            batch("P2", "T10", 1, 10);   // 10 tabs stay as they are
            batch("PX", "B1", 50, 0);    // a product this company lacks
            b->CLOSE();
        });
        auto p = open("PRODUCT");
        for (const char* code : {"P1", "P2", "P3"})
            add(*p, {{"PDCODE", Value(code)},
                     {"PDNAME", Value(std::string("DRUG ") + code)},
                     {"PDLOWUNIT", Value(10)},
                     {"PDOPQTY", Value(99)},
                     {"PDCURQTY", Value(99)},
                     {"LOTNO", Value(code[1] == '1' ? 7001 : 0)}});
        p->CLOSE();
        auto b = open("BATCH");
        add(*b, {{"BHPDCODE", Value("P1")}, {"BHNO", Value("B1")}, {"BHOPQTY", Value(5)}, {"BHCURQTY", Value(7)}});
        add(*b, {{"BHPDCODE", Value("P3")}, {"BHNO", Value("Q")}, {"BHOPQTY", Value(2)}, {"BHCURQTY", Value(2)}});
        b->CLOSE();
        open("C_STOCK")->CLOSE();
    }
    const V batches_before = {"P1|B1|5|None|7|None", "P3|Q|2|None|2|None"};
    const V batches_after = {"P1|B1|9|None|11|None", "P1|MIX|-1|4|-1|4", "P2|T10|1|10|1|10", "P2|T12|4|2|4|2",
                             "P3|Q|0|None|0|None"};
    const V products_after = {"P1|10|4|10|4", "P2|6|2|6|2", "P3|0|None|0|None"};
    // The patients' accounts with a ledger: each current balance its
    // opening plus its lines, a voucher on the three of them.
    void with_ledger() {
        for (const char* t : {"GRLEDGER", "GLPART", "LINK", "GLLINK", "VHEADER"}) check(t);
        auto a = open("ACCOUNT");
        for (a->go_top(); !a->eof(); a->skip(1)) {
            ASSERT_TRUE(a->RECLOCK(Value()));
            a->put("ACCURBAL"_sym, a->get("ACOPBAL"_sym));
            a->COMMITANDUNLOCK();
        }
        a->CLOSE();
        ASSERT_TRUE(post("1", {"A000001", "A000002", "A000009"}, {100, -60, -40}));
    }
    // A journal voucher of the accounts and amounts.
    static bool post(const char* number, const std::vector<const char*>& codes, const std::vector<double>& amounts) {
        std::vector<Value> c, m;
        for (const char* code : codes) c.emplace_back(code);
        for (double v : amounts) m.emplace_back(v);
        return LEDGERPOST({Value("JV "), Value(number), Value::date(rt::ymd_to_day(2014, 4, 2)),
                           Value(rt::Array(std::move(c))), Value(rt::Array(std::move(m)))});
    }
    V balances() { return rows("ACCOUNT.DBF", "ACISNO,ACOPBAL,ACCURBAL"); }
    V batch_rows() { return rows("BATCH.DBF", "BHPDCODE,BHNO,BHOPQTY,BHOPQTY2,BHCURQTY,BHCURQTY2"); }
    V product_rows() { return rows("PRODUCT.DBF", "PDCODE,PDOPQTY,PDOPQTY2,PDCURQTY,PDCURQTY2"); }
};

TEST_F(OpeningsFromLastYear, PatientsTakeLastYearsClosingBalanceAndTheirAccountsTheSum) {
    patients();
    closing::OpeningImport r = closing::import_patient_balances(last_year, false);
    ASSERT_TRUE(r.done) << r.error;
    EXPECT_EQ(r.source_rows, 3);
    EXPECT_EQ(r.written, 2);
    EXPECT_EQ(r.passed_over, 1) << "PT009 is not a patient here and is not made one";
    EXPECT_EQ(patient_rows(), patients_after);
    EXPECT_EQ(account_rows(), (V{"A000001|999.0", "A000002|5.0", "A000009|77.0"})) << "accounts only when asked";
    EXPECT_EQ(rows("LY/C_PATMST.DBF", "PTCD,CURBAL"), (V{"PT001|1200.0", "PT003|100.0", "PT009|55.0"}));

    // Again with the accounts: the import is made from the same state, so
    // the openings come out the same; each account named by patients has
    // their sum, whatever it held, and an account of no patient is left.
    closing::OpeningImport again = closing::import_patient_balances(last_year, true);
    ASSERT_TRUE(again.done) << again.error;
    EXPECT_EQ(patient_rows(), (V{"PT001|1200.0|600.0|1700.0", "PT002|250.0|250.0|250.0", "PT003|100.0|100.0|130.0"}));
    EXPECT_EQ(again.accounts, 2);
    EXPECT_EQ(account_rows(), (V{"A000001|1200.0", "A000002|350.0", "A000009|77.0"}));
}

// The window asks for the balance validation after the import, and that
// cannot run while an entry window is open at another station (or a sales
// posting runs there, which the import's maintenance lock does not keep
// out): the import's own writes are what the books then hold. Each account
// given its patients' openings has its current balance moved with it, the
// opening plus its lines.
TEST_F(OpeningsFromLastYear, AccountsGivenTheirPatientsOpeningsKeepTheirBalancesWithoutTheValidation) {
    patients();
    with_ledger();
    GLOBALCLOSE();
    ASSERT_EQ(tables::accounts::ledger_faults(), "");
    const closing::OpeningImport r = closing::import_patient_balances(last_year, true);
    ASSERT_TRUE(r.done) << r.error;
    testkit::StationHolding window([] { return (new core::DocumentHold)->take(); });
    ASSERT_TRUE(window.took());
    GLOBALCLOSE();
    std::string refused;
    EXPECT_FALSE(accounts::bank::balance_validation(true, false, &refused));
    EXPECT_NE(refused, "");
    EXPECT_EQ(window.end(), 0);
    EXPECT_EQ(tables::accounts::ledger_faults(), "");
    EXPECT_EQ(balances(), (V{"A000001|1200.0|1300.0", "A000002|350.0|290.0", "A000009|77.0|37.0"}));
    ui.shown.clear();
}

// The import stopped once it has written the accounts; another station
// posts to two of them meanwhile (the sales posting takes no maintenance
// lock). Then the import is killed there, or broken off by an error (as a
// failed write raises it) and rolls back itself: either way what it gives
// back is its own move of each balance, and the posting's stands.
TEST_F(OpeningsFromLastYear, AnImportGivenBackAfterAPostingElsewhereTakesBackOnlyItsOwnMove) {
    patients();
    with_ledger();
    GLOBALCLOSE();
    ASSERT_EQ(balances(), (V{"A000001|999.0|1099.0", "A000002|5.0|-55.0", "A000009|77.0|37.0"}));
    int posted = 1;
    for (const bool kill : {true, false}) {
        SCOPED_TRACE(kill ? "killed" : "broken off");
        testkit::StoppedWriter import("no step of this name#1", [&] {
            return closing::import_patient_balances(
                       last_year, true, nullptr,
                       [](const std::string& step) {
                           if (step != "account balances written") return;
                           ::raise(SIGSTOP);
                           throw rt::Error::make(rt::EG_WRITE, "IMPORT", "Write error");
                       }).done
                       ? 0
                       : 1;
        });
        ASSERT_TRUE(import.stopped());
        const V written = kill ? V{"A000001|1200.0|1300.0", "A000002|350.0|290.0", "A000009|77.0|37.0"}
                               : V{"A000001|1200.0|1325.0", "A000002|350.0|290.0", "A000009|77.0|12.0"};
        EXPECT_EQ(balances(), written) << "stopped with the accounts written";
        const std::string number = std::to_string(++posted);
        EXPECT_EQ(testkit::wait_for(testkit::spawn([&] {
                      return post(number.c_str(), {"A000001", "A000009"}, {25, -25}) ? 0 : 1;
                  })),
                  0);
        if (kill) {
            import.kill();
            EXPECT_EQ(core::UndoLog::recover_cut_short(), 1);
        } else {
            EXPECT_EQ(import.go_on(), 1);
        }
        GLOBALCLOSE();
        // The openings as before, the current balances moved by the
        // postings alone.
        const V expected = kill ? V{"A000001|999.0|1124.0", "A000002|5.0|-55.0", "A000009|77.0|12.0"}
                                : V{"A000001|999.0|1149.0", "A000002|5.0|-55.0", "A000009|77.0|-13.0"};
        EXPECT_EQ(balances(), expected);
        EXPECT_EQ(patient_rows(), patients_before);
        EXPECT_EQ(tables::accounts::ledger_faults(), "");
    }
    ui.shown.clear();
}

// The progress each step shows: its title over what it has in hand.
struct TitledSteps : util::Progress {
    std::vector<std::pair<std::string, std::string>> shown;
    void update(long, long, const std::string& text, bool) override { shown.emplace_back("", text); }
    void update_titled(long, long, const std::string& title, const std::string& subtitle) override {
        shown.emplace_back(title, subtitle);
    }
    bool ok() override { return true; }
    rt::Value window() override { return {}; }
    bool titled(const std::string& title, const std::string& prefix) const {
        return std::any_of(shown.begin(), shown.end(),
                           [&](const auto& s) { return s.first == title && s.second.rfind(prefix, 0) == 0; });
    }
};

TEST_F(OpeningsFromLastYear, EachStepShowsItsTitleOverWhatItHasInHand) {
    patients();
    stock();
    TitledSteps p;
    ASSERT_TRUE(closing::import_patient_balances(last_year, false, &p).done);
    EXPECT_TRUE(p.titled("Importing Opening Balances...", "Updating Balance of "));
    TitledSteps q;
    ASSERT_TRUE(closing::import_product_balances(last_year, false, false, &q).done);
    EXPECT_TRUE(q.titled("Importing Opening Balances...", "Updating Product "));
    EXPECT_TRUE(q.titled("Updating From Last year company", "Updating "));
    EXPECT_TRUE(std::none_of(q.shown.begin(), q.shown.end(), [](const auto& s) { return s.first.empty(); }))
        << q.shown.front().second;
}

TEST_F(OpeningsFromLastYear, BatchesTakeLastYearsStockAndProductsAreRebuiltFromThem) {
    stock();
    EXPECT_FALSE(closing::has_stock_lines());
    closing::OpeningImport r = closing::import_product_balances(last_year, false, false);
    ASSERT_TRUE(r.done) << r.error;
    EXPECT_EQ(batch_rows(), batches_after);
    EXPECT_EQ(product_rows(), products_after);
    EXPECT_EQ(r.added, 3);
    EXPECT_EQ(r.passed_over, 1) << "the batch of PX";
    EXPECT_EQ(r.products, 3);
    // A batch added takes last year's rates and a lot number: the product's
    // own when it has one.
    EXPECT_EQ(rows("BATCH.DBF", "BHNO,BHMRP,LT"), (V{"B1|None|", "MIX|42.5|V", "Q|None|", "T10|42.5|V", "T12|42.5|V"}));
    const V lots = rows("BATCH.DBF", "BHNO,LOTNO");
    EXPECT_NE(std::find(lots.begin(), lots.end(), "MIX|7001.0"), lots.end()) << testing::PrintToString(lots);
    EXPECT_EQ(rows("PRODUCT.DBF", "PDMODIFYDT").front(), "2014-04-01");

    // Run again with the nil and negative ones: the openings are replaced,
    // not added twice.
    closing::OpeningImport all = closing::import_product_balances(last_year, true, true);
    ASSERT_TRUE(all.done) << all.error;
    EXPECT_EQ(batch_rows(), (V{"P1|B1|9|None|11|None", "P1|MIX|-1|4|-1|4", "P1|NEG|-2|-3|-2|-3", "P1|NIL|0|0|0|0",
                               "P2|T10|1|10|1|10", "P2|T12|4|2|4|2", "P3|Q|0|None|0|None"}));
}

TEST_F(OpeningsFromLastYear, AStockMovementIsSeen) {
    stock();
    auto s = open("C_STOCK");
    add(*s, {{"STPDCODE", Value("P1")}});
    EXPECT_TRUE(closing::has_stock_lines());
    s->go_top();
    ASSERT_TRUE(s->RECLOCK(Value()));
    s->delete_record();
    s->COMMITANDUNLOCK();
    s->CLOSE();
    EXPECT_FALSE(closing::has_stock_lines()) << "a deleted line is no movement";
}

// Killed at every step and row, and inside the writing of every row the log
// holds, each import leaves the company as it was (once the next run has
// rolled back what its log holds) and the next run finishes it; nothing is
// doubled.
TEST_F(OpeningsFromLastYear, AnImportKilledAnywhereLeavesTheCompanyWholeAndTheNextRunFinishesIt) {
    patients();
    stock();
    const std::string saved = dir.file("SAVED");
    std::filesystem::create_directories(saved);
    namespace fs = std::filesystem;
    auto copy_files = [](const fs::path& from, const fs::path& to) {
        for (const auto& e : fs::directory_iterator(to))
            if (e.is_regular_file()) fs::remove(e.path());
        for (const auto& e : fs::directory_iterator(from))
            if (e.is_regular_file()) fs::copy_file(e.path(), to / e.path().filename());
    };
    copy_files(dir.file(""), saved);
    struct Trial {
        const char* name;
        std::function<closing::OpeningImport(const closing::StepHook&)> run;
        std::function<V()> read;
    };
    const Trial trials[] = {
        {"patients",
         [&](const closing::StepHook& h) { return closing::import_patient_balances(last_year, true, nullptr, h); },
         [&] {
             V v = patient_rows();
             for (const std::string& a : account_rows()) v.push_back(a);
             return v;
         }},
        {"products",
         [&](const closing::StepHook& h) {
             return closing::import_product_balances(last_year, false, false, nullptr, h);
         },
         [&] {
             V v = batch_rows();
             for (const std::string& p : product_rows()) v.push_back(p);
             return v;
         }},
    };
    int killed = 0;
    for (const Trial& t : trials) {
        SCOPED_TRACE(t.name);
        const V before = t.read();
        ASSERT_TRUE(t.run({}).done);
        const V after = t.read();
        ASSERT_NE(after, before);
        copy_files(saved, dir.file(""));
        // The steps and rows the import reports, then the rows the log
        // writes (a stop inside the writing of one).
        for (int pass = 0; pass < 2; ++pass) {
            for (int at = 1;; ++at) {
                SCOPED_TRACE((pass ? "staged row #" : "step #") + std::to_string(at));
                bool ended = false;
                if (pass == 0) {
                    const int rc = testkit::wait_for(testkit::spawn([&] {
                        int n = 0;
                        return t.run([&](const std::string&) {
                                    if (++n == at) ::raise(SIGKILL);
                                }).done
                                   ? 0
                                   : 1;
                    }));
                    ended = rc == 0;
                    if (!ended) {
                        ASSERT_EQ(rc, 128 + SIGKILL);
                    }
                } else {
                    testkit::StoppedWriter w("staged row#" + std::to_string(at),
                                             [&] { return t.run({}).done ? 0 : 1; });
                    ended = !w.stopped();
                    if (ended) {
                        ASSERT_EQ(w.result(), 0);
                    }
                    w.kill();
                }
                if (ended) {
                    EXPECT_EQ(t.read(), after);
                    copy_files(saved, dir.file(""));
                    break;
                }
                ++killed;
                core::UndoLog::recover_cut_short();
                // Killed before its commit the import is gone, after it
                // the import is whole: never anything between.
                const V now = t.read();
                EXPECT_TRUE(now == before || now == after) << "half-made: " << testing::PrintToString(now);
                closing::OpeningImport r = t.run({});
                ASSERT_TRUE(r.done) << r.error;
                EXPECT_EQ(t.read(), after) << "the next run finishes it, nothing doubled";
                copy_files(saved, dir.file(""));
                if (HasFailure()) return;
            }
        }
    }
    EXPECT_GE(killed, 30);
    testkit::report_random_trials(killed, HasFailure() ? 1 : 0);
}

// Killed at each step and at each write, given a full disk from each write
// on (the errors answered, or the first one breaking the import off), and
// run on two stations started together: once the company is opened the
// openings are those before the import or those of one import, and the
// import run again leaves those of one import.
TEST_F(OpeningsFromLastYear, AnImportCutAtAnyWriteOrOnTwoStationsIsWholeOrAbsent) {
    patients();
    stock();
    struct Trial {
        const char* name;
        std::function<closing::OpeningImport()> run;
        std::function<V()> read;
    };
    const Trial trials[] = {
        {"patients", [&] { return closing::import_patient_balances(last_year, true); },
         [&] {
             V v = patient_rows();
             for (const std::string& a : account_rows()) v.push_back(a);
             return v;
         }},
        {"products", [&] { return closing::import_product_balances(last_year, true, true); },
         [&] {
             V v = batch_rows();
             for (const std::string& p : product_rows()) v.push_back(p);
             return v;
         }},
    };
    for (const Trial& t : trials) {
        SCOPED_TRACE(t.name);
        tooltrials::Tool tool;
        tool.folder = dir.str();
        tool.run = [&] {
            const closing::OpeningImport r = t.run();
            // As the import's window says it.
            if (!r.done) util::ui().error_box(Value(), r.error);
            return r.done;
        };
        tool.books = [&] { return testing::PrintToString(t.read()); };
        const tooltrials::Counts c = tooltrials::run_trials(tool);
        EXPECT_GT(c.kills + c.fulls, 5);
        testkit::report_random_trials(c.steps + c.kills + c.fulls, c.faulty);
    }
    ui.shown.clear();
    errors.clear();
}

// A station opening the company at each step of either import (the import
// holds the maintenance lock and lets the company be opened and read) is
// kept out of every entry in words: its document hold is refused with the
// import's name, so no window opens and no number is given beside it; the
// import goes on to the openings of a run that had no station beside it.
TEST_F(OpeningsFromLastYear, AStationOpeningTheCompanyAtEachStepIsKeptOutOfEveryEntry) {
    patients();
    stock();
    GLOBALCLOSE();
    // The company's own files kept (last year's folder is only read).
    namespace fs = std::filesystem;
    const std::string saved = dir.file("SAVED");
    fs::create_directories(saved);
    auto copy_files = [](const fs::path& from, const fs::path& to) {
        for (const auto& e : fs::directory_iterator(to))
            if (e.is_regular_file()) fs::remove(e.path());
        for (const auto& e : fs::directory_iterator(from))
            if (e.is_regular_file()) fs::copy_file(e.path(), to / e.path().filename());
    };
    copy_files(dir.file(""), saved);
    struct Trial {
        const char* name;
        std::function<closing::OpeningImport(const closing::StepHook&)> run;
        std::function<V()> read;
    };
    const Trial trials[] = {
        {"patients",
         [&](const closing::StepHook& h) { return closing::import_patient_balances(last_year, true, nullptr, h); },
         [&] {
             V v = patient_rows();
             for (const std::string& a : account_rows()) v.push_back(a);
             return v;
         }},
        {"products",
         [&](const closing::StepHook& h) { return closing::import_product_balances(last_year, true, true, nullptr, h); },
         [&] {
             V v = batch_rows();
             for (const std::string& p : product_rows()) v.push_back(p);
             return v;
         }},
    };
    for (const Trial& t : trials) {
        SCOPED_TRACE(t.name);
        ASSERT_TRUE(t.run({}).done);
        const V whole = t.read();
        GLOBALCLOSE();
        copy_files(saved, dir.file(""));
        int stops = 0;
        EXPECT_EQ(testkit::late_stations_at_each_step(
                      [&] {
                          return t.run([](const std::string&) { testkit::SteppedWriter::stop_here(); }).done ? 0 : 1;
                      },
                      true, dir.win(), "Data maintenance (Import ", stops),
                  "");
        EXPECT_GE(stops, 4);
        GLOBALCLOSE();
        EXPECT_EQ(t.read(), whole);
        copy_files(saved, dir.file(""));
    }
    ui.shown.clear();
}

// A batch table cut short by 60 bytes, last year's or this year's (a copy
// broken off): its index still names a row the file no longer holds. The
// import ends at the move it cannot make, names the table and Indexing,
// and changes no balance; it never stays on one row.
TEST_F(OpeningsFromLastYear, ABatchTableCutShortStopsTheImportWithNothingChanged) {
    for (const char* cut : {"LY/BATCH.DBF", "BATCH.DBF"}) {
        SCOPED_TRACE(cut);
        stock();
        const std::string path = dir.file(cut);
        const std::string whole = testkit::read_file(path);
        std::filesystem::resize_file(path, whole.size() - 60);
        const V batches = batch_rows(), products = product_rows();
        errors.clear();
        ::alarm(30);  // a walk that stays on one row never ends: the alarm ends the test
        const closing::OpeningImport r = closing::import_product_balances(last_year, true, true);
        ::alarm(0);
        EXPECT_FALSE(r.done);
        EXPECT_EQ(r.error, "BATCH.DBF: the index does not fit the table; run Indexing: no balance was changed.");
        EXPECT_EQ(batch_rows(), batches);
        EXPECT_EQ(product_rows(), products);
        EXPECT_LE(errors.size(), 3u) << "the table's count at the open and the one failed move";
        errors.clear();
        for (const char* f : {"BATCH.DBF", "BATCH.CDX", "PRODUCT.DBF", "PRODUCT.CDX", "LY/BATCH.DBF", "LY/BATCH.CDX"})
            std::filesystem::remove(dir.file(f));
    }
}

TEST_F(OpeningsFromLastYear, ARowOrTheCompanyHeldByAnotherStationStopsItWithNothingChanged) {
    stock();
    {
        // A batch locked on another computer.
        int hold[2], release[2];
        ASSERT_EQ(::pipe(hold), 0);
        ASSERT_EQ(::pipe(release), 0);
        const std::string path = dir.file("BATCH.DBF");
        const pid_t other = testkit::spawn([&] {
            auto t = dbf::Table::open(path, true, false);
            if (!t->lock_record(1, 1)) return 1;
            char c = 'h';
            if (::write(hold[1], &c, 1) != 1) return 2;
            if (::read(release[0], &c, 1) != 1) return 3;
            return 0;
        });
        char c;
        ASSERT_EQ(::read(hold[0], &c, 1), 1);
        closing::OpeningImport r = closing::import_product_balances(last_year, false, false);
        EXPECT_FALSE(r.done);
        EXPECT_NE(r.error.find("in use on another computer"), std::string::npos) << r.error;
        ASSERT_EQ(::write(release[1], "r", 1), 1);
        EXPECT_EQ(testkit::wait_for(other), 0);
        for (int fd : {hold[0], hold[1], release[0], release[1]}) ::close(fd);
        ui.shown.clear();
    }
    EXPECT_EQ(batch_rows(), batches_before);
    {
        // Another station running a tool over the company.
        int hold[2], release[2];
        ASSERT_EQ(::pipe(hold), 0);
        ASSERT_EQ(::pipe(release), 0);
        const pid_t other = testkit::spawn([&] {
            core::MaintenanceLock lock("Balance validation");
            if (!lock.held()) return 1;
            char c = 'h';
            if (::write(hold[1], &c, 1) != 1) return 2;
            if (::read(release[0], &c, 1) != 1) return 3;
            return 0;
        });
        char c;
        ASSERT_EQ(::read(hold[0], &c, 1), 1);
        closing::OpeningImport r = closing::import_patient_balances(last_year, false);
        EXPECT_FALSE(r.done);
        EXPECT_FALSE(r.error.empty());
        ASSERT_EQ(::write(release[1], "r", 1), 1);
        EXPECT_EQ(testkit::wait_for(other), 0);
        for (int fd : {hold[0], hold[1], release[0], release[1]}) ::close(fd);
    }
    EXPECT_EQ(batch_rows(), batches_before);
}

}  // namespace
