// An office's day: four stations save, change and remove vouchers of three
// series, cash-book entries and post-dated cheques into one company at
// once, cancel and deposit cheques (each converted into its voucher) and remove the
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

int env_number(const char* name, int otherwise) {
    const char* v = std::getenv(name);
    return v && *v ? std::atoi(v) : otherwise;
}

class Office : public PostingFixture {
protected:
    testkit::TempDir company, aside;

    void SetUp() override {
        PostingFixture::SetUp();
        ASSERT_EQ(office::build_company(), "");
        vouchertrials::copy_folder(dir.str(), company.str());
    }

    // Runs of `stations` stations, each from the company as built; the
    // faulty runs (each fault told).
    int runs(int stations) {
        const int kills = testkit::random_trials();
        const int count = kills > 0 ? std::max(1, env_number("VRQ_STATION_RUNS", 1)) : 1;
        const double seconds = env_number("VRQ_STATION_SECONDS", 6);
        int faulty = 0, killed = 0;
        for (int run = 1; run <= count; ++run) {
            vouchertrials::copy_folder(company.str(), dir.str());
            const std::string log = aside.str() + "/office.log";
            office::RunCounts c =
                office::run_office(stations, seconds, kills, log, testkit::trial_draws(), office::station);
            killed += c.kills;
            // The company opened once as the program opens it, then read.
            if (!office::open_company()) c.faults += "the company did not open\n";
            GLOBALCLOSE();
            const std::vector<office::Attempt> attempts = office::read_log(log, c.attempts, c.done, c.faults);
            c.faults += office::judge(dir.str(), attempts);
            c.faults += vouchertrials::faults();
            for (const auto& shown : ui.shown) c.faults += "the opening showed: " + shown.text + "\n";
            ui.shown.clear();
            for (const auto& e : errors) c.faults += "error: " + e.text() + "\n";
            errors.clear();
            if (c.done == 0) c.faults += "no write was answered done\n";
            if (!c.faults.empty()) {
                ++faulty;
                // The log and the books of a faulty run kept where asked.
                if (const char* keep = std::getenv("VRQ_OFFICE_KEEP")) {
                    const std::string to = std::string(keep) + "/run" + std::to_string(run);
                    std::filesystem::create_directories(to + "/books");
                    std::filesystem::copy_file(log, to + "/office.log", std::filesystem::copy_options::overwrite_existing);
                    vouchertrials::copy_folder(dir.str(), to + "/books");
                }
                ADD_FAILURE() << "run " << run << " (" << c.kills << " kills, " << c.attempts << " writes, "
                              << c.done << " answered done):\n"
                              << c.faults.substr(0, 20000);
            }
            if (kills > 0 || std::getenv("VRQ_TRIAL_COUNTS")) {
                const ::testing::TestInfo* t = ::testing::UnitTest::GetInstance()->current_test_info();
                std::printf("random trials %s.%s run %d (%d stations, %ld writes, %ld done): %d killed, %d faulty\n",
                            t->test_suite_name(), t->name(), run, stations, c.attempts, c.done, c.kills,
                            c.faults.empty() ? 0 : 1);
                std::fputs(office::told_texts(attempts).c_str(), stdout);
                std::fflush(stdout);
            }
        }
        // A run that killed no station tried nothing.
        EXPECT_GT(killed, 0);
        return faulty;
    }
};

TEST_F(Office, FourStationsKeepWholeBooksWhileOneAtATimeIsKilled) { EXPECT_EQ(runs(4), 0); }

}  // namespace office_test
