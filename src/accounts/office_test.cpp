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
    int runs(int stations) {
        return office::station_trials(
            stations, dir.str(), [&] { vouchertrials::copy_folder(company.str(), dir.str()); }, office::station,
            [&](const std::vector<office::Attempt>& attempts) {
                return office::judge(dir.str(), attempts) + vouchertrials::faults() + office::opening_faults(ui, errors);
            },
            "writes");
    }
};

TEST_F(Office, FourStationsKeepWholeBooksWhileOneAtATimeIsKilled) { EXPECT_EQ(runs(4), 0); }

}  // namespace office_test
