// Deletion of postings over a date range: the second edition's postings of
// one kind, the first edition's unsettled wholesale vouchers with their
// dates marked pending.
#include "accounts/deletion.h"

#include <set>

#include "accounts/trialkit.h"
#include "tables/accounts/links.h"

using namespace accountstest;

namespace {

// Gives the tests short ways to post a voucher, to read the ledger back as one line of text, and
// to compare vouchers that are gone with the dates marked pending.
class DeletingPostings : public TrialFixture {
protected:
    void SetUp() override {
        TrialFixture::SetUp();
        check("POSTDUE");
        for (const char* c : {"CASH", "C1", "SALES"}) account(c);
    }
    // Posts two lines that cancel out, -amount on C1 and +amount on SALES, so C1's balance shows
    // which vouchers are still there. A failed ASSERT leaves only this helper, not the test that
    // called it.
    void voucher(const char* series, const char* no, const Value& day, double amount) {
        ASSERT_TRUE(LEDGERPOST({Value(series), Value(no), day, Value(rt::Array{Value("C1"), Value("SALES")}),
                                Value(rt::Array{Value(-amount), Value(amount)})}));
    }
    // Lists each voucher once, joined by commas. Comparing with the row before is enough because
    // GL_SR order keeps the rows of one voucher together. An empty ledger gives an empty string.
    std::string vouchers() {
        std::string out;
        auto l = open("GRLEDGER");
        l->lib_setorder(Value("GL_SR"));
        std::string last;
        for (l->go_top(); !l->eof(); l->skip(1)) {
            const std::string v = text(*l, "GLVTSERIES") + text(*l, "GLVHNO");
            if (v != last) out += (out.empty() ? "" : ",") + v;
            last = v;
        }
        l->CLOSE();
        return out;
    }
    // Of the vouchers (series and number) with their dates, those gone
    // whose date is not listed as pending, one a line.
    std::string gone_and_not_pending(std::initializer_list<std::pair<const char*, const char*>> vouchers_days) {
        // Dates are held as eight-digit text, the form in which the callers give their days.
        std::set<std::string> pending;
        auto due = open("POSTDUE");
        for (due->go_top(); !due->eof(); due->skip(1))
            if (text(*due, "PPSR") == "P") pending.insert(rt::dtos(due->get("PPDATE"_sym).date_value()));
        due->CLOSE();
        const std::string now = vouchers();
        std::string out;
        // Only a voucher that is gone without its date pending is a fault. One still present with
        // its date already pending is accepted, since the mark is made before the removal. The
        // text search is exact enough because the names given are all nine characters long.
        for (const auto& [v, day] : vouchers_days)
            if (now.find(v) == std::string::npos && !pending.count(day))
                out += std::string("voucher ") + v + " gone, its date not pending\n";
        return out;
    }
};

}  // namespace

TEST_F(DeletingPostings, SecondEditionPostingsOfOneKindInTheRangeGoWhole) {
    voucher("rSA", "240501", date(2024, 5, 1), 100);
    voucher("rSA", "240502", date(2024, 5, 2), 200);
    voucher("rSB", "000007", date(2024, 5, 1), 50);
    voucher("rIA", "000001", date(2024, 5, 1), 300);
    voucher("rC ", "000003", date(2024, 5, 1), 400);
    // Takes rSA240501 and rSB000007, two series under one code; rSA240502 is a day too late.
    EXPECT_EQ(accounts::delete_postings("rS", date(2024, 5, 1), date(2024, 5, 1)), 2);
    EXPECT_EQ(vouchers(), "rC 000003,rIA000001,rSA240502");
    // The code rC also reaches the series stored with a blank as its third character.
    EXPECT_EQ(accounts::delete_postings("rC", date(2024, 4, 1), date(2024, 5, 31)), 1);
    EXPECT_EQ(vouchers(), "rIA000001,rSA240502");
    // What remains is 300 of rIA and 200 of rSA, both posted to C1 as negative amounts.
    EXPECT_EQ(balance("C1"), -500);
    EXPECT_EQ(ledger_faults(), "");
    EXPECT_EQ(accounts::delete_postings("rP", date(2024, 4, 1), date(2024, 5, 31)), 0);
    // Exactly one box also shows that the two deletions before it, which found vouchers, put up
    // none.
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "No Posting Data Exist");
    ui.shown.clear();
}

// With no prefix and a single series the deletion works on 1CC. Of four vouchers one is settled,
// two are free and in the range, and one is dated after it.
TEST_F(DeletingPostings, FirstEditionVouchersSettledByAReceiptStay) {
    set_kn("PCOMP"_sym, Value(""));
    set_kn("HISTORY"_sym, Value(false));
    set_sys("MULTISERIES"_sym, Value(false));
    voucher("1CC", "000001", date(2024, 5, 1), 100);
    voucher("1CC", "000002", date(2024, 5, 1), 200);
    voucher("1CC", "000003", date(2024, 5, 3), 300);
    voucher("1CC", "000004", date(2024, 6, 3), 400);
    auto links = rt::ref_cast<LINK>(open("LINK"));
    // Links Rc 000009 to 1CC000001, which makes that voucher settled.
    links->UPDATERECORD({Value(true), Value("Rc "), Value("000009"), Value(serial(128, 129)), Value("1CC"),
                         Value("000001"), Value(serial(128, 129)), Value(-100.0)});
    links->CLOSE();
    // No series is given: the deletion adds the row for C itself.
    accounts::WholesaleDeletion run{.from = date(2024, 5, 1), .to = date(2024, 5, 31)};
    EXPECT_TRUE(accounts::delete_wholesale_postings(run));
    // 000001 stays because of its link, 000004 because 3 June lies outside the range.
    EXPECT_EQ(vouchers(), "1CC000001,1CC000004");
    auto due = open("POSTDUE");
    // 1 May is pending because of 000002, although 000001 of the same day stays. 3 June was never
    // touched and is absent.
    EXPECT_EQ(column(*due, "PPDATE"), "20240501|20240503");
    due->CLOSE();
    ASSERT_EQ(ui.shown.size(), 2u);
    EXPECT_EQ(ui.shown[0].text, "Completed");
    EXPECT_EQ(ui.shown[1].caption, "A L E R T");
    ui.shown.clear();
    EXPECT_EQ(ledger_faults(), "");
}

TEST_F(DeletingPostings, AFirstEditionDeletionKilledAtEachStepLeavesEveryDateItTouchedPending) {
    set_kn("PCOMP"_sym, Value(""));
    set_kn("HISTORY"_sym, Value(false));
    set_sys("MULTISERIES"_sym, Value(false));
    voucher("1CC", "000001", date(2024, 5, 1), 100);
    voucher("1CC", "000002", date(2024, 5, 1), 200);
    voucher("1CC", "000003", date(2024, 5, 3), 300);
    // A date whose voucher is gone is pending: its invoices are posted again.
    auto check = [&] {
        return gone_and_not_pending({{"1CC000001", "20240501"}, {"1CC000002", "20240501"}, {"1CC000003", "20240503"}});
    };
    const TrialCount n = kill_at_each_step(
        [&] {
            // Built inside the callback so that each call starts with empty series lists, as the
            // deletion adds its row for C to the ones it is given.
            accounts::WholesaleDeletion run{.from = date(2024, 5, 1), .to = date(2024, 5, 31)};
            const bool done = accounts::delete_wholesale_postings(run);
            ui.shown.clear();
            return done;
        },
        check);
    // Guards against an empty success: the check proves little unless enough steps were really
    // tried.
    EXPECT_GT(n.trials, testkit::least_steps_tried(10));
}

// The second edition's postings of sales go day by day as the first
// edition's do: each date is marked pending before its first voucher goes,
// so that a deletion killed at any step leaves every date it touched
// offered for posting again.
TEST_F(DeletingPostings, ASecondEditionDeletionKilledAtEachStepLeavesEveryDateItTouchedPending) {
    // Two vouchers on one day matter here: a run cut short between them leaves the first gone and
    // the second standing, and the check then demands that 1 May be pending already.
    voucher("rSA", "000001", date(2024, 5, 1), 100);
    voucher("rSA", "000002", date(2024, 5, 1), 200);
    // A second series on another day makes the run cross from rSA to rSB and mark a second date.
    voucher("rSB", "240503", date(2024, 5, 3), 300);
    auto check = [&] {
        return gone_and_not_pending({{"rSA000001", "20240501"}, {"rSA000002", "20240501"}, {"rSB240503", "20240503"}});
    };
    const TrialCount n = kill_at_each_step(
        [&] {
            const long gone = accounts::delete_postings("rS", date(2024, 5, 1), date(2024, 5, 31));
            ui.shown.clear();
            // Zero counts as done too, so a run that finds nothing left to delete is accepted.
            return gone >= 0;
        },
        check);
    EXPECT_GT(n.trials, testkit::least_steps_tried(5));
}
