// An office whose stations are different writers at once, on one company
// of the second edition: one saves, changes and removes vouchers of three
// series from their entry window (a document hold while it writes), one
// posts the sales of ranges of days (bill by bill or by day), one
// receives, removes, cancels and deposits post-dated cheques from their
// windows and now and then re-posts the cheques (the re-posting ends in the
// balance validation), and one saves stock transfers; one station at a time
// is killed and started again (office_testkit.h). A second trial runs two
// stations posting the sales and two at the cheque desk without any kill.
// Both trials run in the first edition too, its sales the wholesale memos
// re-posted bill by bill and posted by date. The company opened afterwards
// holds every voucher and cheque write as the office trial judges it
// (every balance its opening plus its lines, every voucher summing to zero
// with its header, every write answered saved standing, none told not
// saved, every bill's reserved total the sum of its links, every index
// whole, as python3-dbfread and the tests' own CDX reader read them), every
// day of the sales one whole posting's or pending, and every transfer and
// stock row as the transfer trial judges it; no station ended by an error.
// A posting by day (by date) then leaves each day as one such posting does.
// The default run lasts seconds (VRQ_STATION_SECONDS); with
// VRQ_RANDOM_TRIALS=n each run goes on to n kills (or, without kills, n / 2
// seconds), and VRQ_STATION_RUNS runs are made (scripts/kill-trials).
// VRQ_OFFICE_KEEP names a folder that keeps the log and the books of each
// faulty run.
#include <chrono>
#include <fstream>
#include <random>
#include <set>
#include <thread>

#include "accounts/bank/pdcoffice_testkit.h"
#include "accounts/firstsales_testkit.h"
#include "accounts/salesposting_testkit.h"
#include "accounts/trialkit.h"
#include "trade/stocktransfer/stocktransfer_office_testkit.h"

using namespace accountstest;

namespace mixedoffice_test {

// The writers a station may be.
enum class Writer { Vouchers, Sales, Cheques, Transfers };

class MixedOffice : public TrialFixture {
protected:
    testkit::TempDir company, logs;
    salestest::PostedDays posted{"r", {}, {}, {}};  // the second edition's days
    firstsales::MemoDays memos;                     // the first edition's
    transferoffice::TransferJudge stock;

    // The program's edition: the second (its sales posting by day and bill
    // by bill), or the first (its memos re-posted bill by bill and posted
    // by date).
    virtual bool first_edition() const { return false; }

    void SetUp() override {
        TrialFixture::SetUp();
        if (!first_edition()) second_edition();
        ASSERT_EQ(office::build_company(), "");
        vouchertrials::open("BLEDGER")->CLOSE();
        transferoffice::office_company();
        if (first_edition()) {
            add_missing_accounts(firstsales::posting_accounts());
            first_edition_sales("1", "SRET");
            firstsales::sales_books();
        } else {
            add_missing_accounts(salestest::posting_accounts());
            salestest::sales_books();
            salestest::more_days();
            salestest::office_days();
        }
        GLOBALCLOSE();
        stock.folder = dir.str();
        ASSERT_TRUE(stock.read_opening()) << "python3-dbfread is not installed";
        vouchertrials::copy_folder(dir.str(), company.str());
        ASSERT_TRUE(first_edition() ? memos.learn() : posted.learn());
        ui.shown.clear();
        GLOBALCLOSE();
    }

    // The accounts of `codes` the office's chart does not hold yet, made.
    void add_missing_accounts(const std::vector<const char*>& codes) {
        std::set<std::string> have;
        auto a = open("ACCOUNT");
        for (a->go_top(); !a->eof(); a->skip(1)) have.insert(rt::rtrim(text(*a, "ACISNO")));
        a->CLOSE();
        for (const char* c : codes)
            if (!have.count(c)) account(c);
    }

    // The answers the transfer stations were given, one a line.
    std::string transfers_log() const { return logs.file("transfers.log"); }

    // A station's life as `writer`.
    office::Station station(const std::function<Writer(int st)>& writer_of) const {
        const std::string answers = transfers_log();
        const office::Station sales =
            first_edition() ? office::range_station({"R", "M"}, firstsales::kFirst, firstsales::kLast, firstsales::MemoDays::run)
                            : office::range_station({"days", "bills"}, salestest::kOfficeFirst, salestest::kOfficeLast,
                                                    salestest::PostedDays::run);
        return [writer_of, answers, sales](const std::string& log, const std::string& stop, int st, unsigned life) {
            switch (writer_of(st)) {
            case Writer::Vouchers:
                return office::write_station(log, stop, st, life,
                                             [&](const std::string& who, unsigned seed, const auto& pick,
                                                 office::StationUi&, std::string& error) {
                                                 // From the entry window: its document hold first.
                                                 core::DocumentHold hold;
                                                 if (hold.take()) return office::voucher_write(log, who, seed, pick, error);
                                                 office::log_line(log, "A " + who + " H hold");
                                                 error = hold.refusal();
                                                 // The clerk reads the box before he tries again.
                                                 std::this_thread::sleep_for(std::chrono::milliseconds(20));
                                                 return false;
                                             });
            case Writer::Sales: return sales(log, stop, st, life);
            case Writer::Cheques: return chequedesk::desk_station(log, stop, st, life);
            case Writer::Transfers:
                return office::write_station(
                    log, stop, st, life,
                    [&](const std::string& who, unsigned seed, const auto&, office::StationUi&, std::string& error) {
                        office::log_line(log, "A " + who + " T transfer");
                        std::mt19937 draws(seed);
                        const std::string answer = transferoffice::save_drawn_transfer(draws);
                        if (answer.empty()) error = "no transfer of two lines was drawn";
                        else office::log_line(answers, answer);
                        if (answer.rfind("R ", 0) == 0) error = answer.substr(2);
                        return answer.rfind("S ", 0) == 0;
                    });
            }
            return 2;
        };
    }

    // The books after a run against its log.
    std::string judge(const std::vector<office::Attempt>& attempts) {
        std::string out = office::judge(dir.str(), attempts) + vouchertrials::faults() +
                          chequedesk::bank_ledger_faults(dir.str(), false) +
                          (first_edition() ? memos.faults(attempts) : posted.faults(attempts));
        transferoffice::TransferJudge transfers = stock;
        transferoffice::Faults faults;
        std::ifstream in(transfers_log());
        for (std::string l; std::getline(in, l);) transfers.answer(l, faults);
        if (!transfers.judge(faults)) out += "the transfer tables were not read by dbfread\n";
        if (faults.total > 0) out += "the stock transfers:\n" + faults.text();
        out += office::opening_faults(ui, errors);
        // A posting by day (by date) now leaves each day as one such posting does.
        if (first_edition()) {
            if (!firstsales::post_by_date(firstsales::kFirst, firstsales::kLast))
                out += "the posting after the run was refused\n";
            for (int d = firstsales::kFirst; d <= firstsales::kLast; ++d)
                if (const std::string now = firstsales::lines_of(firstsales::kDaySeries, d);
                    now != memos.state_lines[2].at(d))
                    out += "the posting after the run leaves May " + std::to_string(d) + " otherwise:\n" + now;
        } else {
            if (!salestest::post(false, salestest::kOfficeFirst, salestest::kOfficeLast))
                out += "the posting after the run was refused\n";
            for (int d = salestest::kOfficeFirst; d <= salestest::kOfficeLast; ++d)
                if (const std::string now = salestest::day_lines(d, posted.series); now != posted.days.at(d))
                    out += "the posting after the run leaves May " + std::to_string(d) + " otherwise:\n" + now;
        }
        ui.shown.clear();
        GLOBALCLOSE();
        return out;
    }

    int runs(const std::function<Writer(int st)>& writer_of, const office::RunShape& shape) {
        return office::station_trials(
            4, dir.str(),
            [&] {
                vouchertrials::copy_folder(company.str(), dir.str());
                std::filesystem::remove(transfers_log());
            },
            station(writer_of), [&](const std::vector<office::Attempt>& attempts) { return judge(attempts); }, "writes",
            shape);
    }
};

TEST_F(MixedOffice, FourKindsOfWriterKeepWholeBooksWhileOneAtATimeIsKilled) {
    const Writer writers[] = {Writer::Vouchers, Writer::Sales, Writer::Cheques, Writer::Transfers};
    EXPECT_EQ(runs([&](int st) { return writers[st % 4]; }, {}), 0);
}

TEST_F(MixedOffice, TwoStationsPostingTheSalesAndTwoAtTheChequeDeskKeepWholeBooksWithoutAKill) {
    EXPECT_EQ(runs([](int st) { return st < 2 ? Writer::Sales : Writer::Cheques; }, {.kills = false}), 0);
}

// The same office in the first edition, its sales the wholesale memos.
class FirstEditionMixedOffice : public MixedOffice {
protected:
    bool first_edition() const override { return true; }
};

TEST_F(FirstEditionMixedOffice, FourKindsOfWriterKeepWholeBooksWhileOneAtATimeIsKilled) {
    const Writer writers[] = {Writer::Vouchers, Writer::Sales, Writer::Cheques, Writer::Transfers};
    EXPECT_EQ(runs([&](int st) { return writers[st % 4]; }, {}), 0);
}

TEST_F(FirstEditionMixedOffice, TwoStationsPostingTheSalesAndTwoAtTheChequeDeskKeepWholeBooksWithoutAKill) {
    EXPECT_EQ(runs([](int st) { return st < 2 ? Writer::Sales : Writer::Cheques; }, {.kills = false}), 0);
}

}  // namespace mixedoffice_test
