// A voucher of each family (journal, payment, receipt) saved new, changed
// and removed by a child process stopped and killed at every step of the
// voucher writer, killed at every write, or given a full disk at every
// write: the company opened as the program opens it holds whole books
// (trialkit.h), as before the write or as a run without fault leaves them,
// and the write done again completes them.
#include <gtest/gtest.h>

#include "accounts/testkit.h"
#include "accounts/vouchers/trialkit.h"

using namespace accountstest;
namespace vt = vouchertrials;

namespace trials_test {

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
        const long last = how == vt::Cut::Step ? 1000 : vt::writes_of(t, r);
        std::string found;
        for (long n = 1; n <= last; ++n) {
            bool reached = false;
            found += vt::trial(t, r, how, n, reached);
            if (!reached) break;
            ++count;
        }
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
