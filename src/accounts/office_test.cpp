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
                // No box told for a write is in the engine's words.
                std::string out = office::judge(dir.str(), attempts) + vouchertrials::faults() +
                                  office::opening_faults(ui, errors) + office::engine_words_told(attempts);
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
// removed that does not stand, no station ended by an error thrown out
// of a write (a station is ended only by its kill or at the run's end), and
// no box a station was told is in the data engine's words (the office's
// runs without a full disk are held to that too).
class OfficeOnAFillingDisk : public Office {};

TEST_F(OfficeOnAFillingDisk, FourStationsKeepWholeBooksWhileTheDiskFillsAndOneAtATimeIsKilled) {
    EXPECT_EQ(runs(4, {.kills = true, .filling_disk = true}), 0);
}

}  // namespace office_test

namespace office_test {

// The judge's reading of a removal left standing, on logs as the stations
// write them (series 1 is PY): a new voucher refused as existing after a
// removal answered done is a fault only when no other write of the voucher
// ran before that refusal. A change saved beside the new one (it writes
// the voucher whether it stands or not), or another station's new one of
// the same number that got there first, made the voucher the new one met.
TEST(OfficeJudge, ANewVoucherRefusedAfterARemovalIsAFaultOnlyWithNoWriteBesideIt) {
    testkit::TempDir dir;
    const std::string exists =
        office::hex("Voucher PY-000014 exists already: please give the voucher another number.\n");
    const struct {
        const char* what;
        std::vector<std::string> lines;
        bool fault;
    } cases[] = {
        {"alone", {"A 0 101 V 1 14 remove 4", "E 0 101 done -", "A 0 102 V 1 14 new 2", "E 0 102 refused " + exists},
         true},
        {"a change beside it",
         {"A 0 101 V 1 14 remove 4", "E 0 101 done -", "A 0 102 V 1 14 new 2", "A 2 301 V 1 14 change 5",
          "E 2 301 done -", "E 0 102 refused " + exists},
         false},
        {"a new one of another station first",
         {"A 0 101 V 1 14 remove 4", "E 0 101 done -", "A 2 301 V 1 14 new 6", "A 1 201 V 1 14 new 4",
          "E 1 201 done -", "E 2 301 refused " + exists},
         false},
        {"a change beside it refused outright",
         {"A 0 101 V 1 14 remove 4", "E 0 101 done -", "A 0 102 V 1 14 new 2", "A 2 301 V 1 14 change 5",
          "E 2 301 refused -", "E 0 102 refused " + exists},
         true},
    };
    for (const auto& c : cases) {
        const std::string path = dir.file("office.log");
        {
            std::ofstream out(path, std::ios::trunc);
            for (const std::string& l : c.lines) out << l << "\n";
        }
        long attempts = 0, done = 0;
        std::string faults;
        const std::vector<office::Attempt> log = office::read_log(path, attempts, done, faults);
        std::vector<const office::Attempt*> of;
        for (const office::Attempt& a : log) of.push_back(&a);
        const std::string found = office::removals_left_standing("PY 000014", of);
        EXPECT_EQ(found.empty(), !c.fault) << c.what << ": " << found;
    }
}

// The judge's reading of what a station was told: a box in the data
// engine's words (its operation in brackets, its description of a failed
// write, the system's own error text) or naming a file by its Linux path is
// a fault, named with the write and its whole text; the program's refusals,
// a file in the program's drive form and the words' own slashes are not.
TEST(OfficeJudge, ABoxInTheEnginesWordsOrALinuxPathIsAFault) {
    const struct {
        const char* text;
        const char* words;  // "" when the text is the program's own
    } cases[] = {
        {"Cannot write the index: No space left on device (DBSERVER:INIT): C:\\KN\\GRLEDGER.CDX",
         "Cannot write the index"},
        {"Work area not in use (DBSERVER:SEEK)", "Work area not in use"},
        {"Write error: No space left on device (DBSERVER:APPEND): C:\\KN\\GRLEDGER.DBF", "Write error"},
        {"The index was damaged by a failed write; it must be rebuilt (DBSERVER:GOTO)",
         "The index was damaged by a failed write"},
        {"Record 12 is locked (DBSERVER:RLOCK)", "(DBSERVER:RLOCK)"},
        {"The voucher could not be written: /tmp/vrq-1/GRLEDGER.DBF", "a Linux path"},
        {"A write failed (the disk may be full): the entry was not saved.", ""},
        {"A write failed (the disk may be full): the cheque was not cancelled. Nothing was changed.", ""},
        {"Voucher JV-000003 could not be written whole (C:\\KN\\POST12-ab.JNL): the voucher will be completed "
         "when the company is next opened.",
         ""},
        {"Cash Book Detail => Receipt/Jama Paksha on 05/01/2027", ""},
        {"Can Not Cancel ,Voucher Exist", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(office::engine_words(c.text), c.words) << c.text;

    // On a log as the stations write it: the engine's box named with its
    // write, the program's own refusal beside it passed over.
    testkit::TempDir dir;
    const std::string path = dir.file("office.log");
    {
        std::ofstream out(path, std::ios::trunc);
        out << "A 1 201 C 3 remove Q7 1 " << office::hex("S01") << " 1000\n"
            << "E 1 201 refused "
            << office::hex("Work area not in use (DBSERVER:SEEK)\nA write failed (the disk may be full): the entry "
                           "was not removed.\n")
            << "\n"
            << "A 2 301 V 1 14 new 2\n"
            << "E 2 301 refused " << office::hex("A write failed (the disk may be full): voucher PY-000014 was not saved.\n")
            << "\n";
    }
    long attempts = 0, done = 0;
    std::string faults;
    const std::vector<office::Attempt> log = office::read_log(path, attempts, done, faults);
    ASSERT_EQ(log.size(), 2u);
    const std::string found = office::engine_words_told(log);
    EXPECT_NE(found.find("1 writes (cash-book entry remove) were told the engine's words (Work area not in use): "
                         "Work area not in use (DBSERVER:SEEK)\n  station 1 write 201 was told:\n"),
              std::string::npos)
        << found;
    EXPECT_EQ(found.find("PY-000014"), std::string::npos) << found;
    EXPECT_EQ(office::engine_words_told({log[1]}), "");
}

}  // namespace office_test
