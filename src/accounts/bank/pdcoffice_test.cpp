// The cheque desk of an office: four stations receive post-dated cheques
// against sale bills, remove, cancel and deposit them (each converted into
// its voucher) and remove the vouchers so made, each write from its entry
// window (a document hold while it writes), while now and then a station
// re-posts the cheques (a maintenance tool, refused while a document is
// open and keeping documents out while it runs), and one station at a time
// is killed and started again (postingoffice_testkit.h). The company opened
// afterwards holds every cheque write as the office trial judges it
// (office_testkit.h), and one re-posting of the cheques then changes
// nothing of the books. The desk's station is pdcoffice_testkit.h's.
#include <gtest/gtest.h>

#include "accounts/bank/pdcoffice_testkit.h"
#include "accounts/postingoffice_testkit.h"
#include "accounts/testkit.h"

using namespace accountstest;
using namespace chequedesk;

namespace pdcoffice_test {

// The rows of `after` that `before` does not hold and those it lost, each
// told.
std::string changed_rows(const std::string& before, const std::string& after) {
    auto lines = [](const std::string& text) {
        std::multiset<std::string> out;
        std::istringstream in(text);
        for (std::string l; std::getline(in, l);) out.insert(l);
        return out;
    };
    const std::multiset<std::string> b = lines(before), a = lines(after);
    std::string out;
    for (const std::string& l : a)
        if (a.count(l) > b.count(l)) out += "the re-posting after the run wrote " + l + "\n";
    for (const std::string& l : b)
        if (b.count(l) > a.count(l)) out += "the re-posting after the run took away " + l + "\n";
    return out;
}

class ChequeDesk : public PostingFixture {
protected:
    testkit::TempDir company;

    void SetUp() override {
        PostingFixture::SetUp();
        ASSERT_EQ(office::build_company(), "");
        vouchertrials::open("BLEDGER")->CLOSE();
        vouchertrials::copy_folder(dir.str(), company.str());
    }
    // The live rows of the books' tables as dbfread reads them, one a line.
    std::string rows() {
        const std::vector<std::string> names{"GRLEDGER", "LINK", "PDCHDR", "PDCDTL", "ACCOUNT", "VHEADER"};
        auto dump = office::dump_by_dbfread(dir.str(), names);
        std::string out;
        for (const std::string& n : names) {
            std::vector<std::string> live;
            const office::TableDump& t = dump[n];
            for (const office::Row& r : t.rows) {
                if (r.deleted) continue;
                std::string line = n;
                // Of the chart, the balances (the validation keeps copies
                // of its own beside them).
                if (n == "ACCOUNT")
                    line += "|" + t.text(r, "ACISNO") + "|" + r.values[static_cast<size_t>(t.column("ACCURBAL"))];
                else
                    for (const std::string& v : r.values) line += "|" + v;
                live.push_back(line);
            }
            std::sort(live.begin(), live.end());
            for (const std::string& l : live) out += vouchertrials::codes(l) + "\n";
        }
        return out;
    }
};

TEST_F(ChequeDesk, FourStationsKeepEveryChequeWholeWhileOneRepostsAndOneAtATimeIsKilled) {
    int reposts = 0;
    const int faulty = office::office_runs(
        4, [&] { vouchertrials::copy_folder(company.str(), dir.str()); },
        [](const std::string& log, const std::string& stop, int st, unsigned life) {
            return desk_station(log, stop, st, life);
        },
        [&](const std::vector<office::Attempt>& log) {
            std::string out = office::judge(dir.str(), log) + vouchertrials::faults() +
                              bank_ledger_faults(dir.str(), false);
            for (const office::Attempt& a : log) reposts += a.kind == 'R' && a.answer == office::Attempt::Done;
            for (const auto& shown : ui.shown) out += "the opening showed: " + shown.text + "\n";
            ui.shown.clear();
            for (const auto& e : errors) out += "error: " + e.text() + "\n";
            errors.clear();
            // The books as the writers left them need no re-posting.
            const std::string before = rows();
            if (!repost()) out += "the re-posting after the run was refused\n";
            out += changed_rows(before, rows());
            // And an update then copies every line of the bank account once.
            if (const std::string told = update_bank(); !told.empty())
                out += "the bank ledger's update after the run said: " + told + "\n";
            out += bank_ledger_faults(dir.str(), true);
            for (const auto& shown : ui.shown)
                if (shown.text != "Completed") out += "the re-posting after the run showed: " + shown.text + "\n";
            ui.shown.clear();
            return out;
        });
    EXPECT_EQ(faulty, 0);
    // Some re-postings ran between the writes.
    EXPECT_GT(reposts, 0);
}

}  // namespace pdcoffice_test
