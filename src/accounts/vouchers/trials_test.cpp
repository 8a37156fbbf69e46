// A voucher of each family (journal, payment, receipt) saved new, changed
// and removed by a child process stopped and killed at every step of the
// voucher writer, killed at every write, or given a full disk at every
// write: the company opened as the program opens it holds whole books
// (trialkit.h), as before the write or as a run without fault leaves them,
// and the write done again completes them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "accounts/testkit.h"
#include "accounts/vouchers/trialkit.h"

using namespace accountstest;
namespace vt = vouchertrials;

namespace trials_test {

// The child's end of the pipe that tells the step it stops at.
int step_told = -1;
void tell_and_stop(const char* step) {
    const size_t len = std::min<size_t>(std::strlen(step), 63);
    if (::write(step_told, step, len) != static_cast<ssize_t>(len)) ::_exit(3);
    testkit::SteppedWriter::stop_here();
}

class VoucherTrials : public PostingFixture {
protected:
    testkit::TempDir company, before;

    void SetUp() override {
        PostingFixture::SetUp();
        const std::string built = vt::build_company();
        ASSERT_EQ(built, "");
        vt::copy_folder(dir.str(), company.str());
    }

    // Every cut of the kind from the first step or write on, until one
    // lies past the write's end; the faults found, "" when none. `count`
    // gets the number of cuts made.
    std::string every_cut(const vt::Trial& t, vt::Cut how, int& count) {
        vt::Reference r{before.str(), "", ""};
        if (std::string why = vt::reference(t, company.str(), r); !why.empty()) return t.name() + ": " + why;
        if (how == vt::Cut::Step || how == vt::Cut::KillWrite) return every_stop(t, r, how, count);
        const long last = vt::writes_of(t, r);
        std::string found;
        for (long n = 1; n <= last; ++n) {
            bool reached = false;
            found += vt::trial(t, r, how, n, reached);
            if (!reached) break;
            ++count;
        }
        return found;
    }

    // A kill at every step of the writer, or at every write: the write run
    // once from the books before it, in a child stopped at each step or
    // before each write in turn; at each stop the books are kept as the
    // write has left them so far, which is what a kill there leaves (a
    // killed process's writes stay, its memory, open files and locks go).
    // Each cut then starts from its books.
    std::string every_stop(const vt::Trial& t, const vt::Reference& r, vt::Cut how, int& count) {
        vt::copy_folder(r.before_dir, vt::folder());
        int told[2];
        if (::pipe(told) != 0) return t.name() + ": no pipe for the steps\n";
        std::vector<std::pair<std::unique_ptr<testkit::TempDir>, std::string>> cuts;
        int ended = -1;
        {
            testkit::SteppedWriter w(
                [&] {
                    ::close(told[0]);
                    step_told = told[1];
                    rt::ErrorHandlerScope handler([](rt::Error&) -> Value { return Value(false); });
                    try {
                        if (how == vt::Cut::Step)
                            tables::accounts::watch_steps(tell_and_stop);
                        else
                            writefault::arm(vt::folder(), 1, writefault::Mode::Stop);
                        vt::run(t);
                    } catch (...) {
                    }
                    writefault::disarm();
                    return 0;
                },
                true);
            ::close(told[1]);
            while (w.stopped()) {
                char step[64];
                const ssize_t got = how == vt::Cut::Step ? ::read(told[0], step, sizeof step) : 0;
                cuts.emplace_back(std::make_unique<testkit::TempDir>(),
                                  got > 0 ? std::string(step, static_cast<size_t>(got)) : "");
                vt::copy_folder(vt::folder(), cuts.back().first->str());
                w.next();
            }
            ended = w.result();
        }
        ::close(told[0]);
        std::string found;
        if (ended != 0)
            found += t.name() + ": the write stopped at each cut ended with " + std::to_string(ended) + "\n";
        for (size_t i = 0; i < cuts.size(); ++i, ++count)
            found += vt::trial_from(t, r, how, cuts[i].first->str(), cuts[i].second, static_cast<long>(i) + 1);
        return found;
    }
};

TEST_F(VoucherTrials, AKillAtEveryStepOfTheWriterLeavesWholeBooks) {
    // Each family new, changed and removed; a change goes from another
    // count of lines to this one.
    int cuts = 0;
    std::string found;
    for (vt::Family f : {vt::Family::Journal, vt::Family::Payment, vt::Family::Receipt})
        for (vt::Op op : {vt::Op::New, vt::Op::Change, vt::Op::Removal}) {
            const vt::Trial t{f, op, op == vt::Op::Change ? 5 : 3, 11};
            found += every_cut(t, vt::Cut::Step, cuts);
        }
    EXPECT_EQ(found, "");
    // The writer names at least its journal, header, lines and balances.
    EXPECT_GT(cuts, 9 * 8);
}

TEST_F(VoucherTrials, AKillAtEveryWriteOfAChangeLeavesWholeBooks) {
    // Between the writer's steps too: inside a line, an index, a narration.
    int cuts = 0;
    const std::string found = every_cut({vt::Family::Payment, vt::Op::Change, 3, 23}, vt::Cut::KillWrite, cuts);
    EXPECT_EQ(found, "");
    EXPECT_GT(cuts, 20);
}

TEST_F(VoucherTrials, ADiskFullAtEveryWriteOfASaveLeavesWholeBooks) {
    // The error of each write that fails is answered and the writer goes
    // on, or the first one breaks the write off.
    int cuts = 0;
    std::string found;
    for (vt::Cut how : {vt::Cut::FullDisk, vt::Cut::FullDiskBreak})
        for (const vt::Trial& t : {vt::Trial{vt::Family::Receipt, vt::Op::New, 4, 31},
                                   vt::Trial{vt::Family::Journal, vt::Op::Change, 2, 37},
                                   vt::Trial{vt::Family::Payment, vt::Op::Removal, 3, 41}})
            found += every_cut(t, how, cuts);
    EXPECT_EQ(found, "");
    EXPECT_GT(cuts, 60);
}

}  // namespace trials_test
