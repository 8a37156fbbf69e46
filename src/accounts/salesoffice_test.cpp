// A first-edition office working its sales books at once: four stations
// re-post the wholesale memos bill by bill, post them by date, delete their
// postings and re-post the credit/debit notes over ranges of days, again and
// again, while one of them at a time is killed and started again
// (office_testkit.h). The company opened afterwards holds balances equal to
// their lines and whole indexes, as readers we did not write read them;
// every day is as one whole run of a kind leaves it (the kind of the last
// run answered done over it, or of one still under way when that ended), or
// is listed as pending; a day without its vouchers is pending; every note's
// voucher is whole or absent; and one posting by date and one re-posting of
// the notes then leave the books of an uninterrupted run.
#include "accounts/firstsales_testkit.h"
#include "accounts/trialkit.h"

using namespace accountstest;
using namespace firstsales;

namespace {

class SalesOffice : public TrialFixture {
protected:
    void SetUp() override {
        TrialFixture::SetUp();
        for (const char* c : posting_accounts()) account(c);
        first_edition_sales("1", "SRET");
        sales_books();
    }
};

}  // namespace

TEST_F(SalesOffice, FourStationsRepostPostAndDeleteWhileOneAtATimeIsKilled) {
    GLOBALCLOSE();
    // The days as each kind of whole run leaves them: posted bill by bill
    // (1), by date (2), deleted (3); the notes as their re-posting leaves them.
    MemoDays days;
    ASSERT_TRUE(days.learn());
    ui.shown.clear();
    std::map<int, std::string> notes_whole;
    FolderSnapshot start(dir.str());  // posted by date, the notes not yet
    ASSERT_TRUE(repost_notes(kFirst, kLast));
    ui.shown.clear();
    for (int d = kFirst; d <= kLast; ++d) {
        notes_whole[d] = note_lines(d);
        ASSERT_FALSE(notes_whole[d].empty()) << "note " << d;
        ASSERT_NE(days.state_lines[1][d], days.state_lines[2][d]);
        ASSERT_EQ(days.state_lines[3][d], "");
    }
    const std::string whole = books();
    ASSERT_EQ(ledger_faults(), "");

    // Re-post the memos bill by bill, post them by date, delete their
    // postings, re-post the notes.
    const office::Station station = office::range_station({"R", "M", "D", "N"}, kFirst, kLast, MemoDays::run);
    auto judge = [&](const std::vector<office::Attempt>& attempts) {
        std::map<std::string, office::TableDump> dump;
        std::map<std::string, std::vector<const office::Row*>> by_voucher;
        std::string faults =
            office::read_books(dir.str(), {"GRLEDGER", "ACCOUNT", "POSTDUE", "CMHDR", "CRDRHDR"}, dump, by_voucher);
        faults += blank_rows();
        faults += days.faults(attempts);
        for (int d = kFirst; d <= kLast; ++d) {
            const std::string now = note_lines(d);
            if (!now.empty() && now != notes_whole[d])
                faults += "note " + std::to_string(d) + " has a voucher of no whole re-posting:\n" + now;
        }
        faults += office::opening_faults(ui, errors);
        // One posting by date and one re-posting of the notes now leave the
        // books of an uninterrupted run.
        if (!post_by_date(kFirst, kLast) || !repost_notes(kFirst, kLast)) faults += "a run after the trial was refused\n";
        if (books() != whole) faults += "the runs after the trial leave other books:\n" + books() + "\n---\n" + whole;
        ui.shown.clear();
        return faults;
    };
    EXPECT_EQ(office::station_trials(4, dir.str(), [&] { start.restore(); }, station, judge, "runs"), 0);
}
