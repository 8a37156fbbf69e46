// The TDS entry's figures and its journal voucher: the tax and cesses in
// whole rupees, the voucher's lines, balances and header in the worked
// example and when a cess is 0, the journal type looked for by name past
// blocked ones, a voucher refused whole, two stations making TDS vouchers
// at once, and four making and removing them while one at a time is killed.
#include "accounts/tds/tdsentry.h"

#include <algorithm>
#include <sstream>

#include "accounts/postingoffice_testkit.h"
#include "accounts/testkit.h"
#include "accounts/trialkit.h"
#include "core/globaltable.h"
#include "tables/accounts/vouchers.h"

using namespace accountstest;

namespace tdsentry_test {

int32_t tday(int y, int m, int d) { return rt::ymd_to_day(y, m, d); }

class TdsVoucher : public PostingFixture {
protected:
    void SetUp() override {
        PostingFixture::SetUp();
        for (const char* t : {"VHEADER", "VNTYPE", "TDSDTL"}) check(t);
        rt::settings().date_format = "DD/MM/YYYY";
        // Codes shorter than their field; one with an inner blank.
        for (const char* c : {"PTY01", "TDS PAY", "HECESS", "ECESS"}) account(c);
        type("JV ", "JOURNAL OLD", "Blocked by admin");
        type("SL ", "SALES", "");
        type("JV2", "Journal Voucher", "");
    }
    void type(const char* series, const char* name, const char* block) {
        auto t = open("VNTYPE");
        add(*t, {{"VTSERIES", Value(series)}, {"VTNAME", Value(name)}, {"VTBLOCK", Value(block)}});
        t->CLOSE();
    }
    accounts::tds::TdsVoucherInput input(double amount) {
        accounts::tds::TdsVoucherInput in;
        in.entry_no = 12;
        in.date = tday(2008, 6, 14);
        in.party = "PTY01";
        in.tax = "TDS PAY";
        in.higher_account = "HECESS";
        in.edu_account = "ECESS";
        in.amount = amount;
        in.amounts = accounts::tds::calculate(amount, 10, 2, 1);
        return in;
    }
    std::string header_text() {
        auto h = open("VHEADER");
        h->lib_setorder(Value("VH_SR"));
        std::string out;
        for (h->go_top(); !h->eof(); h->skip(1)) {
            char amt[32];
            std::snprintf(amt, sizeof amt, "%.2f", number(*h, "VHAMOUNT"));
            out += text(*h, "VHVTSERIES") + "|" + text(*h, "VHNO") + "|" + shown_as_stored(h->get("VHDATE"_sym)) + "|" +
                   text(*h, "VHREFVNO") + "|" + amt + "\n";
        }
        h->CLOSE();
        return out;
    }
};

}  // namespace tdsentry_test

using namespace tdsentry_test;

TEST(TdsAmounts, TaxAndCessesAreWholeRupeesOfTheAmountAndOfTheTax) {
    struct Case {
        double amount, tds_per, edu_per, higher_per, tds, edu, higher;
    } cases[] = {
        {10000, 10, 2, 1, 1000, 20, 10}, {12345.67, 10, 2, 1, 1235, 25, 12},  // 1234.567, 24.70, 12.35
        {10000, 10, 2, 0, 1000, 20, 0},  {999, 5, 0, 0, 50, 0, 0},            // 49.95
        {0, 10, 2, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const auto a = accounts::tds::calculate(c.amount, c.tds_per, c.edu_per, c.higher_per);
        EXPECT_EQ(a.tds, c.tds) << c.amount;
        EXPECT_EQ(a.edu_cess, c.edu) << c.amount;
        EXPECT_EQ(a.higher_cess, c.higher) << c.amount;
    }
    // A cess follows a tax typed over by hand when its percentage is left.
    EXPECT_EQ(accounts::tds::percent_of(1500, 2), 30);
}

TEST_F(TdsVoucher, TheWorkedExampleDebitsThePartyAndCreditsTaxAndBothCesses) {
    std::string series, number, error;
    ASSERT_EQ(accounts::tds::make_voucher(input(12345.67), series, number, &error), accounts::tds::VoucherResult::Made)
        << error;
    // The first unblocked type whose name holds "JOURNAL" in any case.
    EXPECT_EQ(series, "JV2");
    EXPECT_EQ(number, "000001");
    const std::string amt = "     12345.67";
    EXPECT_EQ(ledger_text(),
              "JV2|000001|128,129|PTY01|-1272.00|Debited for TDS Deduct @10.3% Against Incentive Amount Credited "
              "Of Rs:" +
                  amt +
                  "|\n"
                  "JV2|000001|128,130|TDS PAY|1235.00|Debited for TDS Deduct @10.00% Against Incentive Amount Credited "
                  "Of Rs:" +
                  amt +
                  "|\n"
                  "JV2|000001|128,131|HECESS|12.00|Debited for Higher Education Cess Deduct @1.00% Against Incentive "
                  "Amount Credited Of Rs:" +
                  amt +
                  "|\n"
                  "JV2|000001|128,132|ECESS|25.00|Debited for Education Cess Deduct @2.00% Against Incentive Amount "
                  "Credited Of Rs:" +
                  amt + "|\n");
    EXPECT_EQ(balance("PTY01"), -1272);
    EXPECT_EQ(balance("TDS PAY"), 1235);
    EXPECT_EQ(balance("HECESS"), 12);
    EXPECT_EQ(balance("ECESS"), 25);
    // The reference keeps the ten characters its field holds.
    EXPECT_EQ(header_text(), "JV2|000001|20080614|TDS Entry |1272.00\n");
    auto h = rt::ref_cast<VHEADER>(open("VHEADER"));
    h->lib_setorder(Value("VH_SR"));
    ASSERT_TRUE(h->seek(Value("JV2000001"), false));
    EXPECT_EQ(rt::rtrim(h->GETNARRATION(Value("JV2"), Value("000001"))),
              "TDS Deduct 10.3% Against Incentive Amount Credited To Party Name Of Rs:" + amt);
    h->CLOSE();
    EXPECT_EQ(ledger_faults(), "");
    // The next voucher of the series follows.
    ASSERT_EQ(accounts::tds::make_voucher(input(10000), series, number), accounts::tds::VoucherResult::Made);
    EXPECT_EQ(number, "000002");
}

TEST_F(TdsVoucher, ACessOfNothingHasNoLineAndTheNextCessTakesItsItem) {
    struct Case {
        double higher, edu;
        const char* lines;  // after the voucher's key
    } cases[] = {
        {0, 20, "128,129|PTY01|-1020.00\n128,130|TDS PAY|1000.00\n128,131|ECESS|20.00\n"},
        {0, 0, "128,129|PTY01|-1000.00\n128,130|TDS PAY|1000.00\n"},
        {10, 0, "128,129|PTY01|-1010.00\n128,130|TDS PAY|1000.00\n128,131|HECESS|10.00\n"},
    };
    for (const Case& c : cases) {
        auto in = input(10000);
        in.amounts.higher_cess = c.higher;
        in.amounts.edu_cess = c.edu;
        std::string series, number;
        ASSERT_EQ(accounts::tds::make_voucher(in, series, number), accounts::tds::VoucherResult::Made);
        std::string got;
        for (const std::string& l : [&] {
                 std::vector<std::string> v;
                 std::istringstream s(ledger_text());
                 for (std::string x; std::getline(s, x);) v.push_back(x);
                 return v;
             }()) {
            // series|number|items|account|amount|...
            std::vector<std::string> f;
            std::istringstream s(l);
            for (std::string x; std::getline(s, x, '|');) f.push_back(x);
            got += f[2] + "|" + f[3] + "|" + f[4] + "\n";
        }
        EXPECT_EQ(got, c.lines) << c.higher << " " << c.edu;
        ASSERT_TRUE(DELETEGLVOUCHER(Value(series), Value(number)));
    }
    EXPECT_EQ(ledger_faults(), "");
}

TEST_F(TdsVoucher, WithoutAnUnblockedJournalTypeOrWithAMissingAccountNothingIsWritten) {
    {
        auto t = open("VNTYPE");
        for (t->go_top(); !t->eof(); t->skip(1))
            if (rt::alltrim(text(*t, "VTSERIES")) == "JV2") {
                ASSERT_TRUE(t->RECLOCK(Value()));
                t->delete_record();
                t->COMMITANDUNLOCK();
            }
        t->CLOSE();
    }
    EXPECT_EQ(accounts::tds::journal_series(), "");
    std::string series, number, error;
    EXPECT_EQ(accounts::tds::make_voucher(input(10000), series, number, &error),
              accounts::tds::VoucherResult::NoJournalType);
    EXPECT_EQ(error, "Journal Voucher Not found IN Voucher Type Master\r\nFirst Create the Same with Name");
    EXPECT_TRUE(number.empty());
    EXPECT_EQ(ledger_text(), "");
    EXPECT_EQ(header_text(), "");

    type("JV3", "journal", "");
    auto in = input(10000);
    in.edu_account = "NOSUCH";
    EXPECT_EQ(accounts::tds::make_voucher(in, series, number, &error), accounts::tds::VoucherResult::Refused);
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(number.empty());
    EXPECT_EQ(ledger_text(), "");
    EXPECT_EQ(header_text(), "");
    EXPECT_EQ(balance("PTY01"), 0);
    EXPECT_EQ(balance("TDS PAY"), 0);
    ui.shown.clear();
    // A blank account is refused the same way, before any number is taken.
    in.edu_account = "";
    EXPECT_EQ(accounts::tds::make_voucher(in, series, number, &error), accounts::tds::VoucherResult::Refused);
    EXPECT_EQ(ledger_text(), "");
    ui.shown.clear();
    in.edu_account = "ECESS";
    ASSERT_EQ(accounts::tds::make_voucher(in, series, number), accounts::tds::VoucherResult::Made);
    EXPECT_EQ(series, "JV3");
    EXPECT_EQ(number, "000001");
}

TEST_F(TdsVoucher, TwoStationsMakingTdsVouchersAtOnceGetDistinctNumbers) {
    OtherWriters others;
    ASSERT_TRUE(GLOBALOPEN());
    GLOBALCLOSE();
    auto station = [this](const char* machine) {
        return testkit::spawn([this, machine] {
            set_global("MACHINEID"_sym, Value(machine));
            if (!GLOBALOPEN()) return 10;
            for (int i = 0; i < 5; ++i) {
                std::string series, number;
                if (accounts::tds::make_voucher(input(10000), series, number) != accounts::tds::VoucherResult::Made)
                    return 20 + i;
            }
            return 0;
        });
    };
    const pid_t a = station("STATION1"), b = station("STATION2");
    EXPECT_EQ(testkit::wait_for(a), 0);
    EXPECT_EQ(testkit::wait_for(b), 0);
    std::string expected;
    for (int n = 1; n <= 10; ++n) {
        char row[64];
        std::snprintf(row, sizeof row, "JV2|%06d|20080614|TDS Entry |1030.00\n", n);
        expected += row;
    }
    EXPECT_EQ(header_text(), expected);
    EXPECT_EQ(balance("PTY01"), -10 * 1030);
    EXPECT_EQ(ledger_faults(), "");
}

// Made on a disk full from each of its writes on, every error answered so
// that it goes on: a voucher made, or left to the next opening with its
// number and the message saying so, is whole with its header once the
// company is opened; one refused has left nothing.
TEST_F(TdsVoucher, OnAFullDiskTheVoucherIsWholeWhenSaidToStandAndAbsentWhenRefused) {
    int trials = 0;
    const std::string faults = accountstest::one_voucher_on_a_full_disk(
        dir.str(),
        [&] {
            std::string series, number, error;
            switch (accounts::tds::make_voucher(input(10000), series, number, &error)) {
                case accounts::tds::VoucherResult::Made: return accountstest::MakerSaid::Stands;
                case accounts::tds::VoucherResult::AtOpening:
                    return series == "JV2" && number == "000001" &&
                                   error.find("will be completed when the company is next opened") != std::string::npos
                               ? accountstest::MakerSaid::Stands
                               : accountstest::MakerSaid::NotWhole;
                default: return accountstest::MakerSaid::Refused;
            }
        },
        [&](accountstest::MakerSaid said) {
            std::string out;
            const std::string ledger = ledger_text(), heads = header_text();
            const size_t lines = static_cast<size_t>(std::count(ledger.begin(), ledger.end(), '\n'));
            if (said == accountstest::MakerSaid::Stands && (lines != 4 || heads.find("JV2|000001|") != 0))
                out += "not whole:\n" + ledger + heads;
            if (said == accountstest::MakerSaid::Refused && (!ledger.empty() || !heads.empty()))
                out += "written all the same:\n" + ledger + heads;
            if (said == accountstest::MakerSaid::NotWhole) out += "left to the opening without its number or word\n";
            out += ledger_faults();
            return out;
        },
        trials);
    EXPECT_EQ(faults, "");
    EXPECT_GT(trials, 5);
    ui.shown.clear();
    errors.clear();
}

// An office booking its TDS: four stations make TDS vouchers, each of an
// amount of its own (the run's seed in rupees, which the narrations name),
// and remove some they made, while one at a time is killed and started
// again (postingoffice_testkit.h): each voucher once or not at all as its
// runs allow, with its entry's tax and cesses and a header under a number
// of its own, the books whole as readers we did not write read them, and a
// voucher made then on a free number.
TEST_F(TdsVoucher, FourStationsMakingAndRemovingVouchersWhileOneAtATimeIsKilled) {
    for (const char* cls : {"PDCHDR", "PDCDTL", "LINK"}) check(cls);
    ASSERT_TRUE(GLOBALOPEN());
    office::NumberedOffice o;
    o.series = "JV2";
    o.draw = [this](const office::Pick&, int st) {
        set_global("MACHINEID"_sym, Value("STATION" + std::to_string(st)));
        return std::string("-");
    };
    o.make = [](unsigned seed, const std::vector<std::string>&, std::string& number, std::string& told) {
        accounts::tds::TdsVoucherInput in;
        in.entry_no = seed;
        in.date = tday(2024, 6, 14);
        in.party = "PTY01";
        in.tax = "TDS PAY";
        in.higher_account = "HECESS";
        in.edu_account = "ECESS";
        in.amount = seed;
        in.amounts = accounts::tds::calculate(in.amount, 10, 2, 1);
        std::string series;
        const accounts::tds::VoucherResult r = accounts::tds::make_voucher(in, series, number, &told);
        return r == accounts::tds::VoucherResult::Made || r == accounts::tds::VoucherResult::AtOpening;
    };
    o.seed_of = [](const std::map<std::string, std::string>& narrations) {
        const auto party = narrations.find(std::string{static_cast<char>(128), static_cast<char>(129)});
        const size_t at = party == narrations.end() ? std::string::npos : party->second.rfind("Rs:");
        return at == std::string::npos ? 0u : static_cast<unsigned>(std::atof(party->second.c_str() + at + 3));
    };
    o.amounts = [](unsigned seed, const std::vector<std::string>&) {
        const accounts::tds::TdsAmounts t = accounts::tds::calculate(seed, 10, 2, 1);
        std::map<std::string, long long> out{{"PTY01", -office::paise(t.total())}, {"TDS PAY", office::paise(t.tds)}};
        if (t.higher_cess) out["HECESS"] = office::paise(t.higher_cess);
        if (t.edu_cess) out["ECESS"] = office::paise(t.edu_cess);
        return out;
    };
    o.other_faults = [this] { return shown_and_errors(); };
    EXPECT_EQ(office::numbered_office_runs(o), 0);
}
