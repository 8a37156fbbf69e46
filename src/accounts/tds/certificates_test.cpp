// Gathering a party's TDS entries into a certificate: the period's free
// entries one per voucher, the pick list's lines, linking the picked ones
// (one another station holds left out), and freeing them when the
// certificate goes.
#include "accounts/tds/certificates.h"

#include "accounts/testkit.h"

using namespace accountstest;

namespace certificates_test {

int32_t cday(int y, int m, int d) { return rt::ymd_to_day(y, m, d); }

class TdsCertificates : public PostingFixture {
protected:
    void SetUp() override {
        PostingFixture::SetUp();
        check("TDSDTL");
        // Entry number, party, date, voucher series and number, amount, certificate.
        entry(1, "PTY1", cday(2008, 4, 1), "JV", "000012", 5000, 0);     // on the from-date
        entry(2, "PTY1", cday(2008, 3, 31), "JV", "000011", 100, 0);     // before it
        entry(3, "PTY1", cday(2008, 6, 30), "JV", "000013", 2500.5, 0);  // on the to-date
        entry(4, "PTY1", cday(2008, 5, 2), "JV", "000014", 700, 7);      // in another certificate
        entry(5, "PTY1", cday(2008, 5, 3), "", "", 800, 0);              // without a voucher
        entry(6, "PTY1", cday(2008, 5, 4), "", "", 900, 0);              // without one too: not offered
        entry(7, "PTY1", cday(2008, 7, 1), "JV", "000015", 300, 0);      // after the to-date
        entry(8, "PTY10", cday(2008, 5, 1), "JV", "000016", 400, 0);     // another party, a longer code
    }
    void entry(int no, const char* party, int32_t date, const char* series, const char* number, double amount,
               int certificate) {
        auto t = open("TDSDTL");
        add(*t, {{"TDSSEQNO", Value(no)},
                 {"ACISNO", Value(party)},
                 {"TDSDATE", Value::date(date)},
                 {"TDSVHVTSR", Value(series)},
                 {"TDSVHNO", Value(number)},
                 {"WDAMOUNT", Value(amount)},
                 {"TFRMSEQNO", Value(certificate)}});
        t->CLOSE();
    }
    // "entry number:certificate" of every entry in number order.
    std::string links() {
        auto t = open("TDSDTL");
        t->lib_setorder(Value("TDS_NO"));
        std::string out;
        for (t->go_top(); !t->eof(); t->skip(1))
            out += std::to_string(static_cast<int>(number(*t, "TDSSEQNO"))) + ":" +
                   std::to_string(static_cast<int>(number(*t, "TFRMSEQNO"))) + " ";
        t->CLOSE();
        return out;
    }
    // The lock refusals shown since the last call (a question, then the
    // log line), taken off the shown boxes.
    int refused_locks() {
        int n = 0;
        for (const testkit::Shown& b : ui.shown) n += b.kind == "yesno" && b.text == "Keep Trying to lock record ?";
        ui.shown.clear();
        return n;
    }
    static std::string offered(const std::vector<accounts::tds::FreeEntry>& list) {
        std::string out;
        for (const auto& e : list) out += e.text + "|" + std::to_string(e.entry_no) + "\n";
        return out;
    }
};

}  // namespace certificates_test

using namespace certificates_test;

TEST_F(TdsCertificates, ThePeriodsFreeEntriesOfThePartyAreOfferedOncePerVoucher) {
    const auto list = accounts::tds::free_entries("PTY1", cday(2008, 4, 1), cday(2008, 6, 30));
    // The series keeps its trailing blank; the amount fills eleven places.
    EXPECT_EQ(offered(list),
              "PTY1    JV -000012    5000.00|1\n"
              "PTY1       -           800.00|5\n"
              "PTY1    JV -000013    2500.50|3\n");
    for (const auto& e : list) EXPECT_TRUE(e.picked);
    // A party with none in the period, and one whose code another's begins.
    EXPECT_TRUE(accounts::tds::free_entries("PTY1", cday(2008, 8, 1), cday(2008, 9, 30)).empty());
    EXPECT_EQ(offered(accounts::tds::free_entries("PTY10", cday(2008, 4, 1), cday(2008, 6, 30))),
              "PTY10   JV -000016     400.00|8\n");
}

TEST_F(TdsCertificates, PickedEntriesTakeTheNumberAndAreFreedWhenTheCertificateGoes) {
    auto list = accounts::tds::free_entries("PTY1", cday(2008, 4, 1), cday(2008, 6, 30));
    ASSERT_EQ(list.size(), 3u);
    list[1].picked = false;  // the entry without a voucher stays out
    EXPECT_EQ(accounts::tds::link_entries(list, 9), 2);
    EXPECT_EQ(links(), "1:9 2:0 3:9 4:7 5:0 6:0 7:0 8:0 ");
    EXPECT_FALSE(accounts::tds::entry_removable(9));
    // Once in a certificate an entry is no longer offered.
    EXPECT_EQ(offered(accounts::tds::free_entries("PTY1", cday(2008, 4, 1), cday(2008, 6, 30))),
              "PTY1       -           800.00|5\n");
    // Deleting certificate 9 frees its two entries and no other.
    EXPECT_EQ(accounts::tds::release_entries(9), 2);
    EXPECT_EQ(links(), "1:0 2:0 3:0 4:7 5:0 6:0 7:0 8:0 ");
    EXPECT_TRUE(accounts::tds::entry_removable(0));
    EXPECT_EQ(accounts::tds::free_entries("PTY1", cday(2008, 4, 1), cday(2008, 6, 30)).size(), 3u);
}

TEST_F(TdsCertificates, AnEntryAnotherStationHoldsIsLeftOutAndStaysLinkedOnRelease) {
    auto list = accounts::tds::free_entries("PTY1", cday(2008, 4, 1), cday(2008, 6, 30));
    {
        HeldRow held(dir.file("TDSDTL.DBF"), 3);  // entry 3
        ASSERT_TRUE(held.ready());
        EXPECT_EQ(accounts::tds::link_entries(list, 9), 2);
    }
    EXPECT_EQ(links(), "1:9 2:0 3:0 4:7 5:9 6:0 7:0 8:0 ");
    // The lock's own question and log line, the user declining to wait.
    EXPECT_EQ(refused_locks(), 1);
    {
        HeldRow held(dir.file("TDSDTL.DBF"), 1);  // entry 1
        ASSERT_TRUE(held.ready());
        EXPECT_EQ(accounts::tds::release_entries(9), 1);
    }
    EXPECT_EQ(links(), "1:9 2:0 3:0 4:7 5:0 6:0 7:0 8:0 ");
    EXPECT_EQ(refused_locks(), 1);
}

// The pick list read; then, at another station, one entry it offers taken
// into another certificate, another removed and its number given to an
// entry of another party: the stale list's picks link neither.
TEST_F(TdsCertificates, AStaleListLinksNoEntryTakenOrRenumberedMeanwhile) {
    auto list = accounts::tds::free_entries("PTY1", cday(2008, 4, 1), cday(2008, 6, 30));
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(testkit::wait_for(testkit::spawn([&] {
                  auto theirs = accounts::tds::free_entries("PTY1", cday(2008, 4, 1), cday(2008, 6, 30));
                  for (auto& e : theirs) e.picked = e.entry_no == 1;
                  if (accounts::tds::link_entries(theirs, 7) != 1) return 1;
                  auto t = open("TDSDTL");
                  t->lib_setorder(Value("TDS_NO"));
                  if (!t->seek(Value("000003"), false)) return 2;
                  if (!t->RECLOCK(Value())) return 3;
                  rt::send(*t, "DELETE"_sym);
                  t->COMMITANDUNLOCK();
                  t->CLOSE();
                  entry(3, "PTY10", cday(2008, 6, 30), "JV", "000099", 10, 0);
                  return 0;
              })),
              0);
    EXPECT_EQ(accounts::tds::link_entries(list, 9), 1);
    EXPECT_EQ(links(), "1:7 2:0 3:0 4:7 5:9 6:0 7:0 8:0 ");
    EXPECT_TRUE(ui.shown.empty());
    // Freeing certificate 9 leaves certificate 7's entry with it.
    EXPECT_EQ(accounts::tds::release_entries(9), 1);
    EXPECT_EQ(links(), "1:7 2:0 3:0 4:7 5:0 6:0 7:0 8:0 ");
}
