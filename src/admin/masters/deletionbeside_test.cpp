// The deletion of masters beside the writers that name them, each at
// another station: the second edition's sales of six days not posted yet,
// the patients' credit bills posted to the party account PAT2 their bills
// name (without a line yet, and named by no master), the deletion of PAT2
// stopped at its list while the sales are posted by day or bill by bill,
// then OK.
// The account a posting wrote to stays, the clerk told why; and the turn
// the deletion takes for its removal is taken in turn with a posting half
// way through a voucher, both ways round, the books sound after each.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "accounts/salesposting_testkit.h"
#include "accounts/trialkit.h"
#include "admin/masters/deletion.h"
#include "admin/register.h"
#include "core/testkit.h"
#include "core/turntrials.h"

namespace deletionbeside_test {

using namespace accountstest;
using masters::Edition;
using masters::Kind;

class DeletionBesidePostings : public TrialFixture {
protected:
    void SetUp() override {
        TrialFixture::SetUp();
        admin::register_classes();
        second_edition();
        for (const char* c : salestest::posting_accounts()) account(c);
        // PAT2 is a party's account without an opening balance: offered.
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
        ASSERT_EQ(lines_of("PAT2"), 0);
    }
    // The ledger lines that name the account, and whether the chart has it.
    int lines_of(const char* code) {
        auto l = open("GRLEDGER");
        int n = 0;
        for (l->go_top(); !l->eof(); l->skip(1))
            if (rt::rtrim(text(*l, "GLACISNO")) == code) ++n;
        l->CLOSE();
        return n;
    }
    bool in_chart(const char* code) {
        auto a = open("ACCOUNT");
        a->lib_setorder(Value("AC_SR"));
        const bool found = a->seek(Value(rt::padr(code, 7)), false);
        a->CLOSE();
        return found;
    }
    // The deletion of PAT2 as the deletion window runs it, the clerk's OK
    // given after `at_list` (another station's work while the list is read).
    void delete_pat2(const std::function<void()>& at_list = {}) {
        ui.on_select = [at_list](const rt::Array&, const rt::Array&) {
            if (at_list) at_list();
            return true;
        };
        masters::delete_masters(Edition::Second, Kind::Account,
                                rt::Array{Value(rt::Array{Value("PAT2"), Value(true), Value("")})}, {Value(), Value()});
    }
    std::string last_box() const {
        return ui.shown.empty() ? "none" : ui.shown.back().kind + ": " + ui.shown.back().text;
    }
    // What is unsound: a line naming an account the chart lacks, a balance
    // off its lines.
    std::string faults() {
        std::string out = ledger_faults();
        if (!in_chart("PAT2") && lines_of("PAT2") > 0)
            out += std::to_string(lines_of("PAT2")) + " lines name PAT2, which the chart lacks";
        return out;
    }
};

// A posting at another station while the clerk reads the list writes to
// PAT2: at the OK the deletion finds it used, keeps it and says so; no
// "Completed", and the posted lines keep their account.
TEST_F(DeletionBesidePostings, AnAccountPostedToWhileTheListIsShownStays) {
    for (const bool bill_by_bill : {false, true}) {
        SCOPED_TRACE(bill_by_bill ? "bill by bill" : "by day");
        GLOBALCLOSE();
        FolderSnapshot start(dir.str());
        ui.shown.clear();
        delete_pat2([bill_by_bill] {
            EXPECT_EQ(testkit::wait_for(testkit::spawn([bill_by_bill] {
                          return salestest::post(bill_by_bill, salestest::kOfficeFirst, salestest::kOfficeLast) ? 0 : 1;
                      })),
                      0);
        });
        EXPECT_EQ(last_box(),
                  "warning: Account PAT2 was used at another station while the list was shown, and was "
                  "not deleted. Nothing was deleted.");
        EXPECT_TRUE(in_chart("PAT2"));
        EXPECT_GT(lines_of("PAT2"), 0);
        EXPECT_EQ(faults(), "");
        ui.shown.clear();
        GLOBALCLOSE();
        start.restore();
    }
}

// The deletion's removal beside a posting half way through the voucher
// that names PAT2 (its lines written, the balances' turn held shared): the
// removal waits for it, then finds PAT2 used. And the removal under way
// (the turn held alone, PAT2 not used yet) with the posting started
// beside it: the posting waits, PAT2 goes, and the posting's voucher that
// names it is refused: no line names an account the chart lacks.
TEST_F(DeletionBesidePostings, TheRemovalAndAPostingTakeTurns) {
    // The pair the lock table gives this trial (core/locktable.h).
    EXPECT_EQ(turntrials::trial_takers(core::locks::Id::BalanceTurn, core::locks::kDeletionTrial),
              (std::vector<std::string>{"the master deletion's removal", "a posting of the day's sales"}));
    GLOBALCLOSE();
    FolderSnapshot start(dir.str());
    // The deletion's station: 0 when PAT2 went.
    auto deletion = [this](bool stop_at_list) {
        delete_pat2([stop_at_list] {
            if (stop_at_list) testkit::SteppedWriter::stop_here();
        });
        return in_chart("PAT2") ? 1 : 0;
    };
    auto posting = [] { return salestest::post(false, salestest::kOfficeFirst, salestest::kOfficeLast) ? 0 : 1; };
    {
        testkit::SteppedWriter removal([&] { return deletion(true); }, false, "balances awaited#*");
        ASSERT_TRUE(removal.stopped()) << "the deletion showed no list";
        testkit::SteppedWriter writer(posting, false, "written#*");
        while (writer.stopped() && lines_of("PAT2") == 0) writer.next();
        ASSERT_TRUE(writer.stopped()) << "the posting ended without a line of PAT2";
        removal.next();
        EXPECT_TRUE(removal.stopped()) << "the removal ran beside the posting";
        while (writer.stopped()) writer.next();
        EXPECT_EQ(writer.result(), 0);
        while (removal.stopped()) removal.next();
        EXPECT_EQ(removal.result(), 1) << "PAT2 was deleted under the posting's lines";
        EXPECT_TRUE(in_chart("PAT2"));
        EXPECT_EQ(faults(), "");
    }
    GLOBALCLOSE();
    start.restore();
    {
        testkit::StoppedWriter removal("recount under way", [&] { return deletion(false); });
        ASSERT_TRUE(removal.stopped());
        testkit::StoppedWriter writer("balances recounted", posting);
        EXPECT_TRUE(writer.stopped()) << "the posting wrote beside the removal";
        EXPECT_EQ(removal.go_on(), 0);
        EXPECT_EQ(writer.go_on(), 1) << "the posting said it posted to a deleted account";
        EXPECT_FALSE(in_chart("PAT2"));
        EXPECT_EQ(lines_of("PAT2"), 0);
        EXPECT_EQ(faults(), "");
    }
}

}  // namespace deletionbeside_test
