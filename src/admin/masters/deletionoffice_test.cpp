// Deletions and merges beside writers: four stations on one company of
// the second edition. One clerk runs the deletion of accounts (PAT2, the
// party account the patients' credit bills of the sales not posted yet
// name, and spare party accounts without a line, a few ticked at a time,
// the selection list read for up to a third of a second while the others
// write), merges one spare account into another and changes a spare's
// code; one posts the sales of ranges of days by day or bill by bill (they
// name PAT2) and now and then deletes every day's posting, so that PAT2 is
// free again; one saves vouchers from their entry window and cash-book
// entries naming the office's parties and the spare accounts; one saves
// stock transfers and writes post-dated cheques. The writers and the
// clerk draw their spare accounts from the same few of the moment. One
// station at a time is killed and started again (or none, in the second
// trial). The company opened afterwards is read back with python3-dbfread
// and the tests' CDX reader (office_testkit.h) and held against the log:
// no ledger line and no patient names an account the chart lacks (no
// master went while a writer used it), no account a deletion answered
// "Completed" removed without naming it as used stands, no account merged
// away or whose code a change answered done moved stands (and the new
// code does), every balance is its opening plus its lines, every voucher
// sums to zero, every index is whole, and the stock transfers are judged
// as the transfer trial judges them. The ordinary run lasts seconds
// (VRQ_STATION_SECONDS); scripts/kill-trials runs it to VRQ_RANDOM_TRIALS
// kills.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <thread>

#include "accounts/masters/codechange.h"
#include "accounts/salesposting_testkit.h"
#include "accounts/trialkit.h"
#include "admin/masters/deletion.h"
#include "admin/register.h"
#include "trade/stocktransfer/stocktransfer_office_testkit.h"

using namespace accountstest;

namespace deletionoffice_test {

inline constexpr int kSpares = 120;  // spare party accounts SP001..SP120, free at the start
inline constexpr int kWindow = 8;    // of them, those every station draws from in the same two seconds
inline std::string spare(int i) { return "SP" + std::string(i < 10 ? "00" : i < 100 ? "0" : "") + std::to_string(i); }
// A spare drawn from the eight of the moment (the clock's, which every
// station reads alike): the deletion offers the accounts the writers are
// naming just then, and fresh ones come round every two seconds.
inline std::string spare_now(const std::function<int(int, int)>& pick) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count();
    return spare(static_cast<int>(seconds / 2 % (kSpares / kWindow)) * kWindow + pick(1, kWindow));
}
inline constexpr const char* kOffered = "offered:";

// The deletion clerk's screen: the boxes as a station's, and the selection
// list read a moment, then confirmed as offered (its codes kept).
class ListUi : public office::StationUi {
public:
    std::function<int(int, int)> pick;
    std::vector<std::string> offered;
    bool select_rows(const Value&, const rt::Array&, const rt::Array& rows, const std::string&, int, int) override {
        for (const Value& r : rows)
            if (r.is_array()) offered.push_back(rt::alltrim(rt::string_or_empty(r.array_value().get(1))));
        // The clerk reads the list while the others write.
        std::this_thread::sleep_for(std::chrono::milliseconds(pick(0, 300)));
        return true;
    }
};

// One run of the masters' clerk: the deletion of PAT2 and a few spares
// (logged "D codes", its told text ending in the codes the list offered),
// or a spare merged into another that stands ("M from into"), or given a
// code never used ("R from into").
inline bool masters_write(const std::string& log, const std::string& who, unsigned seed,
                          const std::function<int(int, int)>& pick, std::string& error) {
    ListUi screen;
    screen.pick = pick;
    core::UiScope showing(screen);
    bool done = false;
    if (pick(0, 2) < 2) {
        std::vector<std::string> codes{"PAT2"};
        for (int n = pick(1, 4); n > 0; --n)
            if (const std::string c = spare_now(pick); std::find(codes.begin(), codes.end(), c) == codes.end())
                codes.push_back(c);
        rt::Array chosen;
        std::string list;
        for (const std::string& c : codes) {
            chosen.add(Value(rt::Array{Value(c), Value(true), Value("")}));
            list += (list.empty() ? "" : ",") + c;
        }
        office::log_line(log, "A " + who + " D " + list);
        masters::delete_masters(masters::Edition::Second, masters::Kind::Account, chosen, {Value(), Value()});
        done = screen.text.find("Completed") != std::string::npos;
        std::string offered;
        for (const std::string& c : screen.offered) offered += " " + c;
        error = screen.text + kOffered + offered + "\n";
        return done;
    }
    std::string from = spare_now(pick), into = spare_now(pick);
    if (!accounts::masters::account_exists(from)) {
        office::log_line(log, "A " + who + " N " + from);
        error = "nothing to change";
        return false;
    }
    // As the code window does: a merge into an account that stands, else
    // the code changed into one never used.
    const bool merge = from != into && accounts::masters::account_exists(into);
    if (!merge) into = "R" + std::to_string(seed % 1000000);
    office::log_line(log, "A " + who + (merge ? " M " : " R ") + from + " " + into);
    done = accounts::masters::change_account_code(from, into, merge, nullptr);
    error = screen.text;
    return done;
}

// A cash-book entry naming a spare account, or (`party`) one of the
// office's parties ("S day account paise").
inline bool cash_entry(const std::string& log, const std::string& who, unsigned seed,
                       const std::function<int(int, int)>& pick, bool party, std::string& error) {
    const int day = pick(0, office::kDays - 1);
    const std::string account =
        party ? vouchertrials::parties()[static_cast<size_t>(pick(0, 5))] : spare_now(pick);
    const long paise = pick(100, 999999);
    const bool receipt = pick(0, 1) == 1;
    const std::string tag = office::entry_tag(seed);
    office::log_line(log, "A " + who + " S " + std::to_string(day) + " " + account + " " + std::to_string(paise));
    accounts::cashbook::EntryInput in{receipt, account, static_cast<double>(paise) / 100, tag, "CASH " + tag};
    return accounts::cashbook::save_entry(office::cash_day(day), accounts::cashbook::Entry{}, in, &error);
}

class DeletionsBesideWriters : public TrialFixture {
protected:
    testkit::TempDir company, logs;
    transferoffice::TransferJudge stock;

    void SetUp() override {
        TrialFixture::SetUp();
        admin::register_classes();
        second_edition();
        ASSERT_EQ(office::build_company(), "");
        // The tables a merge rewrites besides the ledger.
        for (const char* t : {"BLEDGER", "BKDETAIL", "BKTYPE", "IHEADER", "INTCRDR", "VNTYPE"})
            vouchertrials::open(t)->CLOSE();
        transferoffice::office_company();
        std::set<std::string> have;
        {
            auto a = open("ACCOUNT");
            for (a->go_top(); !a->eof(); a->skip(1)) have.insert(rt::rtrim(text(*a, "ACISNO")));
            a->CLOSE();
        }
        for (const char* c : salestest::posting_accounts())
            if (!have.count(c)) account(c);
        for (int i = 1; i <= kSpares; ++i) account(spare(i).c_str());
        // PAT2 and the spares are parties' accounts without an opening: offered.
        set_sys("CUST_SCH"_sym, Value(1));
        salestest::sales_books();
        salestest::more_days();
        salestest::office_days();
        // The patients' bills name their account themselves.
        account("PAT2");
        auto bills = open("C_SIHDR");
        for (bills->go_top(); !bills->eof(); bills->skip(1))
            if (!rt::alltrim(text(*bills, "PATIENT")).empty()) {
                ASSERT_TRUE(bills->RECLOCK(Value()));
                bills->put("POSTAC"_sym, Value("PAT2"));
                bills->COMMITANDUNLOCK();
            }
        bills->CLOSE();
        GLOBALCLOSE();
        stock.folder = dir.str();
        ASSERT_TRUE(stock.read_opening()) << "python3-dbfread is not installed";
        vouchertrials::copy_folder(dir.str(), company.str());
        ui.shown.clear();
        GLOBALCLOSE();
    }

    std::string transfers_log() const { return logs.file("transfers.log"); }

    office::Station station() const {
        const std::string answers = transfers_log();
        // "clear" deletes the postings of every day of the office (its
        // range aside), which leaves PAT2 without a line again.
        const office::Station sales = office::range_station(
            {"days", "bills", "clear"}, salestest::kOfficeFirst, salestest::kOfficeLast,
            [](const std::string& kind, int from, int upto, office::StationUi& user) {
                if (kind == "clear")
                    return salestest::PostedDays::run("delete", salestest::kOfficeFirst, salestest::kOfficeLast, user);
                return salestest::PostedDays::run(kind, from, upto, user);
            });
        return [answers, sales](const std::string& log, const std::string& stop, int st, unsigned life) {
            switch (st % 4) {
            case 0:
                return office::write_station(log, stop, st, life,
                                             [&](const std::string& who, unsigned seed, const auto& pick,
                                                 office::StationUi&, std::string& error) {
                                                 // The clerk between two runs of the tools.
                                                 std::this_thread::sleep_for(std::chrono::milliseconds(pick(50, 300)));
                                                 return masters_write(log, who, seed, pick, error);
                                             });
            case 1: return sales(log, stop, st, life);
            case 2:
                return office::write_station(log, stop, st, life,
                                             [&](const std::string& who, unsigned seed, const auto& pick,
                                                 office::StationUi&, std::string& error) {
                                                 bool done = false;
                                                 if (const int what = pick(0, 3); what != 1) {
                                                     done = cash_entry(log, who, seed, pick, what > 1, error);
                                                 } else {
                                                     // From the entry window: its document hold first.
                                                     core::DocumentHold hold;
                                                     if (hold.take()) {
                                                         done = office::voucher_write(log, who, seed, pick, error);
                                                     } else {
                                                         office::log_line(log, "A " + who + " H hold");
                                                         error = hold.refusal();
                                                     }
                                                 }
                                                 // The clerk before the next entry.
                                                 std::this_thread::sleep_for(std::chrono::milliseconds(pick(20, 120)));
                                                 return done;
                                             });
            default:
                return office::write_station(
                    log, stop, st, life,
                    [&](const std::string& who, unsigned seed, const auto& pick, office::StationUi&, std::string& error) {
                        if (pick(0, 1) == 0) return office::cheque_write(log, who, st, seed, pick, error);
                        office::log_line(log, "A " + who + " T transfer");
                        std::mt19937 draws(seed);
                        const std::string answer = transferoffice::save_drawn_transfer(draws);
                        if (answer.empty()) error = "no transfer of two lines was drawn";
                        else office::log_line(answers, answer);
                        if (answer.rfind("R ", 0) == 0) error = answer.substr(2);
                        return answer.rfind("S ", 0) == 0;
                    });
            }
        };
    }

    // The books after a run against its log.
    std::string judge(const std::vector<office::Attempt>& attempts) {
        std::map<std::string, office::TableDump> dump;
        std::map<std::string, std::vector<const office::Row*>> lines_of;
        std::string out = office::journals_left(dir.str()) +
                          office::read_books(dir.str(), {"GRLEDGER", "ACCOUNT"}, dump, lines_of);
        const office::TableDump& A = dump["ACCOUNT"];
        const office::TableDump& L = dump["GRLEDGER"];
        std::set<std::string> chart;
        for (const office::Row& r : A.rows)
            if (!r.deleted) chart.insert(rt::rtrim(A.text(r, "ACISNO")));
        // No line and no patient names an account the chart lacks.
        std::map<std::string, int> orphans;
        for (const office::Row& r : L.rows)
            if (!r.deleted)
                if (const std::string a = rt::rtrim(L.text(r, "GLACISNO")); !a.empty() && !chart.count(a)) ++orphans[a];
        for (const auto& [a, n] : orphans)
            out += std::to_string(n) + " ledger lines name account " + a + ", which the chart lacks\n";
        {
            auto p = office::dump_by_dbfread(dir.str(), {"C_PATMST"});
            const office::TableDump& P = p["C_PATMST"];
            if (!P.failure.empty()) out += "C_PATMST not read by dbfread: " + P.failure + "\n";
            for (const office::Row& r : P.rows)
                if (!r.deleted)
                    if (const std::string a = rt::rtrim(P.text(r, "ACISNO")); !a.empty() && !chart.count(a))
                        out += "patient " + rt::rtrim(P.text(r, "PTCD")) + " names account " + a + ", which the chart lacks\n";
        }
        // What the clerk was told done stands done.
        long deleted = 0, merged = 0, kept_as_used = 0;
        for (const office::Attempt& a : attempts) {
            if ((a.kind == 'M' || a.kind == 'R') && a.answer == office::Attempt::Done && a.words.size() >= 2) {
                ++merged;
                if (chart.count(a.words[0]))
                    out += "account " + a.words[0] + " stands after its " + (a.kind == 'M' ? "merge" : "change") +
                           " into " + a.words[1] + " was answered done\n";
                // A new code is never written again (an account merged into
                // may be merged away or deleted later).
                if (a.kind == 'R' && !chart.count(a.words[1]))
                    out += "account " + a.words[1] + " is not in the chart after " + a.words[0] +
                           "'s change into it was answered done\n";
            }
            if (a.kind != 'D' || a.answer == office::Attempt::Unknown) continue;
            const size_t at = a.told.rfind(kOffered);
            const std::string boxes = a.told.substr(0, at);
            std::istringstream offered(at == std::string::npos ? "" : a.told.substr(at + std::string(kOffered).size()));
            for (std::string code; offered >> code;) {
                // Named in a box: found used when tested again, and kept.
                const std::regex named("\\b" + code + "\\b");
                if (std::regex_search(boxes, named)) {
                    ++kept_as_used;
                    continue;
                }
                if (a.answer != office::Attempt::Done) continue;
                ++deleted;
                if (chart.count(code))
                    out += "account " + code + " stands after its deletion was answered done: " + office::first_line(boxes) + "\n";
            }
        }
        transferoffice::TransferJudge transfers = stock;
        transferoffice::Faults faults;
        std::ifstream in(transfers_log());
        for (std::string l; std::getline(in, l);) transfers.answer(l, faults);
        if (!transfers.judge(faults)) out += "the transfer tables were not read by dbfread\n";
        if (faults.total > 0) out += "the stock transfers:\n" + faults.text();
        out += vouchertrials::faults() + office::opening_faults(ui, errors);
        if (testkit::random_trials() > 0 || std::getenv("VRQ_TRIAL_COUNTS"))
            std::printf("trial counts %ld accounts deleted, %ld merges and code changes done, %ld kept as used meanwhile\n", deleted,
                        merged, kept_as_used);
        ui.shown.clear();
        GLOBALCLOSE();
        return out;
    }

    int runs(const office::RunShape& shape) {
        return office::station_trials(
            4, dir.str(),
            [&] {
                vouchertrials::copy_folder(company.str(), dir.str());
                std::filesystem::remove(transfers_log());
            },
            station(), [&](const std::vector<office::Attempt>& attempts) { return judge(attempts); }, "writes", shape);
    }
};

TEST_F(DeletionsBesideWriters, FourStationsWhileOneAtATimeIsKilled) { EXPECT_EQ(runs({}), 0); }

TEST_F(DeletionsBesideWriters, FourStationsWithoutAKill) { EXPECT_EQ(runs({.kills = false}), 0); }

}  // namespace deletionoffice_test
