// An office's day: four stations save, change and remove vouchers of three
// series, cash-book entries and post-dated cheques received and issued
// into one company at once, cancel cheques, deposit those received and
// clear those issued (each converted into its voucher) and remove the
// vouchers so made, while one of them at a time is killed and started again; the
// company opened afterwards holds every write answered "saved" whole, none
// told "not saved", nothing twice, and balances and indexes whole, as
// readers we did not write read them (office_testkit.h). The default run lasts
// seconds (VRQ_STATION_SECONDS); with VRQ_RANDOM_TRIALS=n each run goes on
// to n kills, and VRQ_STATION_RUNS runs are made (scripts/kill-trials).
// VRQ_OFFICE_KEEP names a folder that keeps the log and the books of each
// faulty run. A trial's run also prints what the stations told their users.
// The issued cheques the run left pending are then cleared without a kill:
// the books stand as the trial judges them, each cleared whole. A second
// trial runs the office on a disk that fills and empties.
#include "accounts/office_testkit.h"

#include "accounts/testkit.h"

using namespace accountstest;

namespace office_test {

class Office : public PostingFixture {
protected:
    testkit::TempDir company;

    void SetUp() override {
        PostingFixture::SetUp();
        ASSERT_EQ(office::build_company(), "");
        vouchertrials::copy_folder(dir.str(), company.str());
    }

    // Runs of `stations` stations, each from the company as built; the
    // faulty runs (each fault told).
    int runs(int stations, const office::RunShape& shape = {}) {
        return office::station_trials(
            stations, dir.str(), [&] { vouchertrials::copy_folder(company.str(), dir.str()); }, office::station,
            [&](const std::vector<office::Attempt>& attempts) {
                std::string out =
                    office::judge(dir.str(), attempts) + vouchertrials::faults() + office::opening_faults(ui, errors);
                // The issued cheques left pending, cleared now without a
                // kill, stand cleared whole beside what the run left.
                const auto cleared = office::convert_pending(attempts, office::issued_side());
                if (out.empty()) out += office::judge(dir.str(), cleared) + vouchertrials::faults();
                for (const office::Attempt& a : cleared)
                    if (a.station < 0 && a.answer != office::Attempt::Done)
                        out += "the clearing of issued cheque " + a.words[0] + " after the run was refused\n";
                ui.shown.clear();
                return out;
            },
            "writes", shape);
    }
};

TEST_F(Office, FourStationsKeepWholeBooksWhileOneAtATimeIsKilled) { EXPECT_EQ(runs(4), 0); }

// The same office while the company folder's disk is full for 0.5-2.5 s
// every 2-5 s: besides the books as above, no write answered saved or
// removed that does not stand, and no station ended by an error thrown out
// of a write (a station is ended only by its kill or at the run's end).
class OfficeOnAFillingDisk : public Office {};

TEST_F(OfficeOnAFillingDisk, FourStationsKeepWholeBooksWhileTheDiskFillsAndOneAtATimeIsKilled) {
    EXPECT_EQ(runs(4, {.kills = true, .filling_disk = true}), 0);
}

}  // namespace office_test
