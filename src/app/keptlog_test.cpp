// The writers over a change log beside a change that could not be given
// back (its station's rollback met a full disk, and the station keeps the
// log): each is refused, changes nothing, and tells the clerk the kept
// log's cause with its own words of what was not done, one box, whether
// the log is another live station's or this station's own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "accounts/bank/balvalid.h"
#include "accounts/ledgerpost.h"
#include "accounts/masters/addressupdate.h"
#include "accounts/transfer/importdata_testkit.h"
#include "admin/closing/openings.h"
#include "admin/corruption/localities.h"
#include "admin/masters/netrate.h"
#include "admin/validation/batchcheck.h"
#include "admin/validation/ledgerlinks.h"
#include "core/turn.h"
#include "core/undolog.h"
#include "exchange/csv/definitions.h"
#include "platform/os/writefault/writefault.h"
#include "tables/accounts/places.names.h"
#include "tables/kn-stock/location.h"
#include "trade/stocktransfer/stocktransfer.h"
#include "trade/taxcodeupdate.h"
#include "trade/validation/crnotes.h"

namespace {

const std::string kOther = "A change another station could not finish is not given back yet (the disk may be full)";
const std::string kOwn = "A change this station could not finish is not given back yet (the disk may be full)";

// The one word of a writer over the log's refusal (UndoLog::refused).
std::string refused(const std::string& cause, const std::string& not_done) {
    return cause + ": " + not_done + ". Nothing was changed.";
}
// The cause alone, after the writer's own words (UndoLog::why_not).
std::string lowered(std::string cause) {
    cause[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(cause[0])));
    return cause;
}

class KeptLog : public importtest::CompanyImport {
protected:
    void SetUp() override {
        CompanyImport::SetUp();
        // The row the kept change is of.
        current_rows("AREA", {{{"ARNAME", Value("Nagar")}}});
        // The stock by location is kept (its rebuild runs).
        set_sys("MULTIGODOWN"_sym, Value(true));
        for (const char* cls :
             {"PRODUCT", "BATCH", "STOCK", "LOCATION", "STKLOC", "STTFDTL", "C_PATMST", "IMCSVHDR", "IMCSVDTL"})
            check(cls);
        source("C_PATMST")->CLOSE();
    }
    void TearDown() override {
        writefault::disarm();
        CompanyImport::TearDown();
    }

    // Every file of the two companies but the change logs and the lock
    // files (the maintenance lock names the tool last run), by name.
    std::map<std::string, std::string> files() const {
        std::map<std::string, std::string> out;
        for (const std::string& folder : {dir.str(), last_year.str()})
            for (const auto& e : std::filesystem::recursive_directory_iterator(folder)) {
                const std::string name = e.path().filename().string();
                if (!e.is_regular_file() || name.find(".UJN") != std::string::npos || name.ends_with(".LCK")) continue;
                out[e.path().string()] = testkit::read_file(e.path().string());
            }
        return out;
    }
    // The files made, changed or removed since `before`.
    std::string changed_since(const std::map<std::string, std::string>& before) const {
        const auto now = files();
        std::string out;
        for (const auto& [name, bytes] : now) {
            const auto it = before.find(name);
            if (it == before.end() || it->second != bytes) out += " " + name;
        }
        for (const auto& [name, bytes] : before)
            if (!now.count(name)) out += " " + name + " (removed)";
        return out;
    }
    std::string area_name() {
        auto t = open("AREA");
        t->go_to(1);
        const std::string name = rt::alltrim(rt::string_or_empty(t->get(names::AREA::Fld::ARNAME())));
        t->CLOSE();
        return name;
    }

    // A change of the area's row whose rollback meets a full disk: its log
    // kept by this process, the disk left full when `stays_full`. Made by a
    // writer of stock and balances when `in_turns`, whose turns the kept
    // log then keeps. 0, or the step that went otherwise.
    int keep_a_change(bool stays_full, bool in_turns = false) {
        std::optional<core::StockTurn> stock;
        std::optional<accounts::BalanceTurn> balances;
        if (in_turns) {
            stock.emplace(core::Turn::Kind::Writer);
            balances.emplace(core::Turn::Kind::Writer);
            if (!stock->held() || !balances->held()) return 4;
        }
        auto t = open("AREA");
        t->go_to(1);
        if (!t->RECLOCK(Value())) return 1;
        {
            core::UndoLog log;
            if (!log.ok()) return 2;
            log.put(*t, names::AREA::Fld::ARNAME(), Value("Half"));
            t->COMMITANDUNLOCK();
            writefault::arm(dir.str(), 1, writefault::Mode::Full);
            try {
                log.roll_back();
            } catch (...) {
            }
        }
        if (!stays_full) writefault::disarm();
        t->CLOSE();
        errors.clear();
        return core::UndoLog::kept_here() == 1 ? 0 : 3;
    }

    struct Case {
        const char* name;
        // Runs the writer: the word it answers when it shows none.
        std::function<std::string()> run;
        // Its word beside a kept log of that cause.
        std::function<std::string(const std::string&)> word;
        bool boxed;  // said in a box over the main window
    };

    std::vector<Case> cases() {
        return {
            {"a maintenance run (the customers' localities)",
             [] { return corruption::UPDATECUSTLOCALITYFUN() ? "done" : ""; },
             [](const std::string& c) { return refused(c, "the customers' localities were not updated"); }, true},
            {"a code rewrite (the unused tax types)",
             [] { return trade::delete_unused_tax_types() != 0 ? "done" : ""; },
             [](const std::string& c) { return refused(c, "the unused tax types were not deleted"); }, true},
            {"a validation (the batch numbers)", [] { return validation::REMOVELEDINGSPACE() ? "done" : ""; },
             [](const std::string& c) { return refused(c, "the batch numbers were not updated"); }, true},
            {"a repost of the credit notes",
             [] { return trade::repost_credit_notes([](const std::string&) {}) ? "done" : ""; },
             [](const std::string& c) { return refused(c, "the credit notes were not reposted"); }, true},
            {"the rebuild of stock by location", [] { return tables::STKLOCBALVALID() ? "done" : ""; },
             [](const std::string& c) { return refused(c, "stock by location was not rebuilt"); }, true},
            {"the net rates' update", [] { return masters::update_net_rates(true, false).written ? "done" : ""; },
             [](const std::string& c) { return refused(c, "no net rate was changed"); }, true},
            {"an import of last year's accounts",
             [this] {
                 req.kind = "A";
                 accounts::transfer::import_accounts(req);
                 return std::string();
             },
             [](const std::string& c) { return refused(c, "nothing was imported"); }, true},
            {"an import of last year's patient balances",
             [this] {
                 const closing::OpeningImport o = closing::import_patient_balances(source_dir, false, nullptr, {});
                 return o.done ? "done" : o.error;
             },
             [](const std::string& c) { return refused(c, "nothing was imported"); }, false},
            {"the accounts' address update",
             [] {
                 std::string error;
                 return accounts::update_account_addresses(false, &error) ? "done" : error;
             },
             [](const std::string& c) { return refused(c, "the account addresses were not updated"); }, false},
            {"the bank's balance validation",
             [] {
                 std::string error;
                 return accounts::bank::balance_validation(true, false, &error) ? "done" : error;
             },
             [](const std::string& c) { return refused(c, "the balances were not validated"); }, false},
            {"the removal of an exchange definition",
             [] {
                 const std::string why = csvformats::remove_definition("SALES");
                 return why.empty() ? "done" : why;
             },
             [](const std::string& c) { return lowered(c); }, false},
        };
    }

    // The recounts of stock and balances, whose turn a writer's kept log
    // holds (or a writer at work), and, `with_writers`, a writer of each of
    // those turns. The word beside a kept log is given its cause; beside a
    // writer at work, the cause is empty.
    std::vector<Case> turn_cases(bool with_writers) {
        std::vector<Case> all{
            {"the rebuild of stock by location (a recount of stock)",
             [] { return tables::STKLOCBALVALID() ? "done" : ""; },
             [](const std::string& c) {
                 return c.empty() ? "Stock is being moved at another station: The rebuild of stock by location can "
                                    "run once it is written. Nothing was changed."
                                  : c + ": The rebuild of stock by location can run once it is given back. Nothing "
                                        "was changed.";
             },
             true},
            {"the rebuild of the links (a recount of balances)",
             [] { return validation::rebuild_links().error.empty() ? "done" : ""; },
             [](const std::string& c) {
                 return c.empty() ? "Vouchers, cheques or bill links are being written at another station: Update "
                                    "Link can run once they are written. Nothing was changed."
                                  : c + ": Update Link can run once it is given back. Nothing was changed.";
             },
             true},
        };
        if (!with_writers) return all;
        all.push_back({"an import of last year's accounts (a writer of balances)",
                       [this] {
                           req.kind = "A";
                           accounts::transfer::import_accounts(req);
                           return std::string();
                       },
                       [](const std::string& c) { return refused(c, "nothing was imported"); }, true});
        all.push_back({"a stock transfer (a writer of stock)",
                       [] {
                           const auto r = trade::stocktransfer::write_transfer(
                               "02", {{"P1", true, "01", Value("B1"), 50, 1, 5}}, "");
                           return r.written ? "done" : r.error;
                       },
                       [](const std::string& c) { return refused(c, "nothing was moved"); }, false});
        // A writer without a change log of its own, whose caller tells the
        // clerk: refused, it writes nothing on the disk that stays full.
        all.push_back({"a move of stock by location (a writer of stock without a change log)",
                       [] {
                           return tables::UPDSTKLOCWISE({Value("01"), Value("02"), Value("P1"), Value("B1"), Value(4)})
                                      ? "moved"
                                      : "refused";
                       },
                       [](const std::string&) { return "refused"; }, false});
        return all;
    }

    // Each writer refused with the cause's word, nothing changed.
    void each_refused(const std::string& cause) { each_refused(cause, cases()); }
    void each_refused(const std::string& cause, const std::vector<Case>& all) {
        for (const Case& c : all) {
            SCOPED_TRACE(c.name);
            const auto before = files();
            ui.shown.clear();
            const std::string answered = c.run();
            EXPECT_EQ(changed_since(before), "");
            const std::string word = c.word(cause);
            if (c.boxed) {
                std::string all;
                for (const auto& b : ui.shown) all += "\n  " + b.text;
                ASSERT_EQ(ui.shown.size(), 1u) << "boxes:" << all;
                EXPECT_EQ(ui.shown[0].kind, "error");
                EXPECT_EQ(ui.shown[0].text, word);
            } else {
                for (const auto& b : ui.shown) ADD_FAILURE() << "a box: " << b.text;
                EXPECT_EQ(answered, word);
            }
            ui.shown.clear();
        }
    }
};

}  // namespace

TEST_F(KeptLog, EveryWriterIsRefusedInTheWordsOfAnotherStationsKeptLog) {
    int said[2], go[2];
    ASSERT_EQ(::pipe(said), 0);
    ASSERT_EQ(::pipe(go), 0);
    const pid_t other = testkit::spawn([&] {
        ::close(said[0]);
        ::close(go[1]);
        const int kept = keep_a_change(false);
        const char c = kept == 0 ? 'k' : static_cast<char>('0' + kept);
        if (::write(said[1], &c, 1) != 1) return 9;
        if (kept != 0) return kept;
        char g = 0;
        if (::read(go[0], &g, 1) != 1) return 8;
        {
            core::UndoLog next;  // gives the kept change back first
            if (!next.ok()) return 7;
        }
        return core::UndoLog::kept_here() == 0 ? 0 : 6;
    });
    ::close(said[1]);
    ::close(go[0]);
    char c = 0;
    ASSERT_EQ(::read(said[0], &c, 1), 1);
    ::close(said[0]);
    ASSERT_EQ(c, 'k') << "the other station kept no log";
    EXPECT_EQ(area_name(), "Half") << "the kept change stands";
    each_refused(kOther);
    const char g = 'g';
    EXPECT_EQ(::write(go[1], &g, 1), 1);
    ::close(go[1]);
    EXPECT_EQ(testkit::wait_for(other), 0);
    EXPECT_EQ(area_name(), "Nagar");
    // With no log kept, the folder takes one again.
    core::UndoLog log;
    EXPECT_TRUE(log.ok());
}

TEST_F(KeptLog, EveryWriterIsRefusedInTheWordsOfThisStationsKeptLog) {
    // The disk stays full: the station cannot give its change back before
    // each writer.
    ASSERT_EQ(keep_a_change(true), 0);
    EXPECT_EQ(area_name(), "Half");
    each_refused(kOwn);
    writefault::disarm();
    EXPECT_TRUE(core::UndoLog::give_back_kept());
    EXPECT_EQ(area_name(), "Nagar");
}

// The true cause keeps its words: a folder that takes no change log.
TEST(KeptLogWords, AFolderThatTakesNoLogIsSaidSo) {
    const testkit::TempDir dir;
    rt::SettingsScope settings;
    rt::settings().default_dir = dir.win() + "NOWHERE\\";
    core::UndoLog log;
    ASSERT_FALSE(log.ok());
    EXPECT_FALSE(log.held_back());
    EXPECT_EQ(log.refused("The balances were not validated"),
              "The company folder takes no change log: the balances were not validated.");
    EXPECT_EQ(log.why_not(), "the company folder takes no change log");
    EXPECT_EQ(log.why_not(true), "The company folder takes no change log");
}

// A writer's kept log keeps its turns (the stock's and the balances'): a
// recount of either at its station, its disk still full, is refused by the
// turn, and says the kept log's cause, not that another station writes; a
// writer of either is refused by the log. Nothing changes.
TEST_F(KeptLog, TheTurnsOfThisStationsKeptLogAreRefusedInItsWords) {
    // Stock for the transfer to move, and its documents' table.
    check("STTFHDR");
    current_rows("STKLOC", {{{"LCLOCCODE", Value("01")},
                             {"LCPDCODE", Value("P1")},
                             {"LCBHNO", Value("B1")},
                             {"CURQTY", Value(100)}}});
    ASSERT_EQ(keep_a_change(true, true), 0);
    EXPECT_EQ(area_name(), "Half");
    each_refused(kOwn, turn_cases(true));
    writefault::disarm();
    EXPECT_TRUE(core::UndoLog::give_back_kept());
    EXPECT_EQ(area_name(), "Nagar");
    // Given back, its turns are free again.
    EXPECT_NE(core::stock_recount_turn(), nullptr);
    EXPECT_NE(accounts::recount_turn(), nullptr);
}

// Another live station: its kept log's turns are refused in its words; a
// writer at work there keeps the words that say so.
TEST_F(KeptLog, TheTurnsOfAnotherStationSayWhyTheyAreHeld) {
    for (const bool kept : {true, false}) {
        SCOPED_TRACE(kept ? "beside a kept log" : "beside writers at work");
        int said[2], go[2];
        ASSERT_EQ(::pipe(said), 0);
        ASSERT_EQ(::pipe(go), 0);
        const pid_t other = testkit::spawn([&] {
            ::close(said[0]);
            ::close(go[1]);
            std::optional<core::StockTurn> stock;
            std::optional<accounts::BalanceTurn> balances;
            int step = 0;
            if (kept) {
                step = keep_a_change(false, true);
            } else {
                stock.emplace(core::Turn::Kind::Writer);
                balances.emplace(core::Turn::Kind::Writer);
                step = stock->held() && balances->held() ? 0 : 4;
            }
            const char c = step == 0 ? 'k' : static_cast<char>('0' + step);
            if (::write(said[1], &c, 1) != 1) return 9;
            if (step != 0) return step;
            char g = 0;
            if (::read(go[0], &g, 1) != 1) return 8;
            return core::UndoLog::give_back_kept() ? 0 : 6;
        });
        ::close(said[1]);
        ::close(go[0]);
        char c = 0;
        ASSERT_EQ(::read(said[0], &c, 1), 1);
        ::close(said[0]);
        ASSERT_EQ(c, 'k') << "the other station is not under way";
        each_refused(kept ? kOther : "", turn_cases(false));
        const char g = 'g';
        EXPECT_EQ(::write(go[1], &g, 1), 1);
        ::close(go[1]);
        EXPECT_EQ(testkit::wait_for(other), 0);
        EXPECT_EQ(area_name(), "Nagar");
    }
}
