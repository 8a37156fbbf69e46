// The voucher of a VAT deposit: its lines, narrations and balances in the
// worked example and in the cases of late fees and interest, its number
// after the series' last, a voucher refused whole, and two stations making
// vouchers of one series at once, and four stations making and removing
// them while one at a time is killed.
#include "accounts/tax/vatpayment.h"

#include <unistd.h>

#include "accounts/postingoffice_testkit.h"
#include "accounts/testkit.h"
#include "accounts/trialkit.h"
#include "accounts/vouchers/entry.h"
#include "accounts/vouchers/numbertools.h"
#include "core/globaltable.h"

using namespace accountstest;

namespace vatpayment_test {

int32_t vday(int y, int m, int d) { return rt::ymd_to_day(y, m, d); }

class VatPaymentVoucher : public PostingFixture {
protected:
    void SetUp() override {
        PostingFixture::SetUp();
        check("VHEADER");
        rt::settings().date_format = "DD/MM/YYYY";
        set_global("INTRAC"_sym, Value("INTREST"));
        // The bank's code shorter than its field.
        for (const char* c : {"SBI", "VPAYAC", "INTREST"}) account(c);
    }
    accounts::tax::VatPayment worked() {
        accounts::tax::VatPayment p;
        p.series = "JV";
        p.bank = "SBI";
        p.remark = "VAT for April deposited, challan 4411";
        p.from = vday(2008, 4, 1);
        p.to = vday(2008, 4, 30);
        p.due = vday(2008, 5, 15);
        p.deposit = 50000;
        p.late_fee = 100;
        p.interest = 250;
        return p;
    }
    std::string header_text() {
        auto h = open("VHEADER");
        h->lib_setorder(Value("VH_SR"));
        std::string out;
        for (h->go_top(); !h->eof(); h->skip(1)) {
            char amt[32];
            std::snprintf(amt, sizeof amt, "%.2f", number(*h, "VHAMOUNT"));
            out += text(*h, "VHVTSERIES") + "|" + text(*h, "VHNO") + "|" + shown_as_stored(h->get("VHDATE"_sym)) +
                   "|" + rt::rtrim(text(*h, "VHREFVNO")) + "|" + amt + "\n";
        }
        h->CLOSE();
        return out;
    }
    void change_beside_a_waiting_payment(bool alone);
};

}  // namespace vatpayment_test

using namespace vatpayment_test;

TEST_F(VatPaymentVoucher, TheWorkedExampleBooksTheBankTheVatPayableAndTheInterest) {
    std::string number;
    ASSERT_TRUE(accounts::tax::make_vat_payment_voucher(worked(), number));
    EXPECT_EQ(number, "000001");
    EXPECT_EQ(ledger_text(),
              "JV |000001|128,129|SBI|50350.00|VAT for April deposited, challan 4411|\n"
              "JV |000001|128,130|VPAYAC|-50000.00|Vat Amount deposted date 01/04/2008 to 30/04/2008|\n"
              "JV |000001|128,131|INTREST|-350.00|Interst & Late Fee Amount change against vat deposit|\n");
    EXPECT_EQ(balance("SBI"), 50350);
    EXPECT_EQ(balance("VPAYAC"), -50000);
    EXPECT_EQ(balance("INTREST"), -350);
    // Dated on the due date; the reference is the voucher's own number.
    EXPECT_EQ(header_text(), "JV |000001|20080515|000001|50350.00\n");
    EXPECT_EQ(ledger_faults(), "");
    // The next voucher of the series follows the last.
    ASSERT_TRUE(accounts::tax::make_vat_payment_voucher(worked(), number));
    EXPECT_EQ(number, "000002");
}

TEST_F(VatPaymentVoucher, TheInterestLineFollowsTheLateFeesAndTheInterest) {
    struct Case {
        double late, interest;
        const char* third;  // the interest line after the voucher's key, or "" when there is none
    } cases[] = {
        {0, 0, ""},
        {0, 250, "|128,131|INTREST|-250.00|Interst Amount change against vat deposit|\n"},
        {100, 0, "|128,131|INTREST|-100.00|Interst & Late Fee Amount change against vat deposit|\n"},
    };
    for (const Case& c : cases) {
        auto p = worked();
        p.late_fee = c.late;
        p.interest = c.interest;
        std::string number;
        ASSERT_TRUE(accounts::tax::make_vat_payment_voucher(p, number));
        const std::string key = "JV |" + number;
        char bank[80];
        std::snprintf(bank, sizeof bank, "|128,129|SBI|%.2f|VAT for April deposited, challan 4411|\n",
                      50000 + c.late + c.interest);
        EXPECT_EQ(ledger_text(),
                  key + bank + key + "|128,130|VPAYAC|-50000.00|Vat Amount deposted date 01/04/2008 to 30/04/2008|\n" +
                      (*c.third ? key + c.third : std::string()))
            << c.late << " " << c.interest;
        ASSERT_TRUE(DELETEGLVOUCHER(Value("JV "), Value(number)));
    }
    EXPECT_EQ(ledger_faults(), "");
}

TEST_F(VatPaymentVoucher, AnAccountTheChartLacksRefusesTheVoucherWhole) {
    set_global("INTRAC"_sym, Value("INTPAID"));
    std::string number, error;
    EXPECT_FALSE(accounts::tax::make_vat_payment_voucher(worked(), number, &error));
    EXPECT_TRUE(number.empty());
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(ledger_text(), "");
    EXPECT_EQ(header_text(), "");
    EXPECT_EQ(balance("SBI"), 0);
    ui.shown.clear();
    // The number was given back: the next voucher still takes the first.
    set_global("INTRAC"_sym, Value("INTREST"));
    ASSERT_TRUE(accounts::tax::make_vat_payment_voucher(worked(), number));
    EXPECT_EQ(number, "000001");
}

TEST_F(VatPaymentVoucher, TheVatPayableAccountIsAddedWhenMissingAndTheDelayCountsDaysAfterTheDue) {
    auto a = open("ACCOUNT");
    a->lib_setorder(Value("AC_SR"));
    ASSERT_TRUE(a->seek(Value("VPAYAC "), false));
    ASSERT_TRUE(a->RECLOCK(Value()));
    a->delete_record();
    a->COMMITANDUNLOCK();
    a->CLOSE();
    EXPECT_FALSE(accounts::tax::vat_payable_exists());
    ASSERT_TRUE(accounts::tax::add_vat_payable_account());
    EXPECT_TRUE(accounts::tax::vat_payable_exists());
    a = open("ACCOUNT");
    a->lib_setorder(Value("AC_SR"));
    ASSERT_TRUE(a->seek(Value("VPAYAC "), false));
    EXPECT_EQ(rt::rtrim(text(*a, "ACNAME")), "VAT PAYABLE A/C");
    EXPECT_EQ(rt::rtrim(text(*a, "ACPNAME")), "VAT PAYABLE A/C");
    EXPECT_EQ(number(*a, "ACSCISNO"), 11);
    a->CLOSE();
    EXPECT_EQ(accounts::tax::delay_days(vday(2008, 5, 20), vday(2008, 5, 15)), 5);
    EXPECT_EQ(accounts::tax::delay_days(vday(2008, 5, 10), vday(2008, 5, 15)), 0);
    EXPECT_EQ(accounts::tax::delay_days(vday(2008, 5, 15), vday(2008, 5, 15)), 0);
}

TEST_F(VatPaymentVoucher, TwoStationsMakingVouchersOfOneSeriesGetDistinctNumbers) {
    OtherWriters others;  // the other station writes the same accounts meanwhile
    // The company's number table exists; each station opens it for itself
    // (an open handle is not inherited across the fork) and makes five
    // vouchers while the other makes its own.
    ASSERT_TRUE(GLOBALOPEN());
    GLOBALCLOSE();
    auto station = [this](const char* machine) {
        return testkit::spawn([this, machine] {
            set_global("MACHINEID"_sym, Value(machine));
            if (!GLOBALOPEN()) return 10;
            for (int i = 0; i < 5; ++i) {
                std::string number;
                if (!accounts::tax::make_vat_payment_voucher(worked(), number)) return 20 + i;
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
        std::snprintf(row, sizeof row, "JV |%06d|20080515|%06d|50350.00\n", n, n);
        expected += row;
    }
    EXPECT_EQ(header_text(), expected);
    EXPECT_EQ(balance("SBI"), 10 * 50350);
    EXPECT_EQ(ledger_faults(), "");
}

// "Change Voucher No." of the clerk's JV 5 to 9, stopped once it holds the
// balances alone, while a VAT payment chooses 9 and waits at the door of
// the balances; then both go on. The clerk's voucher (four lines,
// 120,911.58) stands whole under one number, 5 or 9 as the change was
// answered, and the payment under another; no number has two headers.
// The change's window holds the number table alone (`alone`), and the
// payment's station, which opened the company meanwhile, works without
// it; a change beside stations that have the table open meets the
// payment's claim there.
void VatPaymentVoucher::change_beside_a_waiting_payment(bool alone) {
    for (const char* cls : {"PDCHDR", "CHQISSUE", "LINK"}) check(cls);
    for (const char* c : {"AC1", "AC2", "AC3", "AC4"}) account(c);
    auto line = [](int item, const char* code, double amount) {
        accounts::vouchers::EntryLine l;
        l.serial = std::string{static_cast<char>(128), static_cast<char>(item)};
        l.account = rt::padr(code, 7);
        l.amount = amount;
        return l;
    };
    for (int n = 1; n <= 8; ++n) {
        accounts::vouchers::EntryVoucher v;
        v.series = "JV ";
        v.number = std::to_string(n);
        v.date = date(2024, 5, 10);
        v.narration = "BEING PAID";
        v.fresh = true;
        if (n == 5)
            v.lines = {line(129, "AC1", -100000), line(130, "AC2", -20911.58), line(131, "AC3", 60000),
                       line(132, "AC4", 60911.58)};
        else
            v.lines = {line(129, "AC1", -100), line(130, "AC2", 100)};
        std::string error;
        ASSERT_TRUE(accounts::vouchers::save_voucher(v, &error)) << error;
    }
    ASSERT_TRUE(GLOBALOPEN());  // the company's number table exists
    GLOBALCLOSE();
    testkit::StoppedWriter change("recount under way", [alone] {
        if (!(alone ? GLOBALOPEN(Value(false), Value(true)) : GLOBALOPEN())) return 1;
        return accounts::vouchers::change_voucher_number("JV", "5", "9", nullptr) ? 0 : 3;
    });
    ASSERT_TRUE(change.stopped());
    const pid_t vat = testkit::spawn([this, alone] {
        if (!alone && !GLOBALOPEN()) return 1;
        std::string number;
        return accounts::tax::make_vat_payment_voucher(worked(), number) ? 0 : 2;
    });
    ::usleep(500 * 1000);  // the payment chooses its number and meets the closed door
    const int changed = change.go_on();
    EXPECT_EQ(testkit::wait_for(vat), 0);
    EXPECT_TRUE(changed == 0 || changed == 3) << changed;
    const std::string clerks = changed == 0 ? "JV |000009|1||AC1,AC2,AC3,AC4\n" : "JV |000005|1||AC1,AC2,AC3,AC4\n";
    const std::string books = vouchers_by_number();
    EXPECT_NE(books.find(clerks), std::string::npos) << books;
    EXPECT_NE(books.find(changed == 0 ? "JV |000010|1|000010|INTREST,SBI,VPAYAC\n"
                                      : "JV |000009|1|000009|INTREST,SBI,VPAYAC\n"),
              std::string::npos)
        << books;
    EXPECT_EQ(books.find("|2|"), std::string::npos) << books;
    EXPECT_DOUBLE_EQ(balance("AC4"), 60911.58);
    EXPECT_DOUBLE_EQ(balance("SBI"), 50350);
    EXPECT_EQ(ledger_faults(), "");
    ui.shown.clear();
    errors.clear();
}

TEST_F(VatPaymentVoucher, ChangeVoucherNoHoldingTheNumberTableAloneBesideAWaitingPaymentLosesNeither) {
    change_beside_a_waiting_payment(true);
}

TEST_F(VatPaymentVoucher, ChangeVoucherNoBesideAWaitingPaymentThatClaimedTheNumberLosesNeither) {
    change_beside_a_waiting_payment(false);
}

// The series is looked up as it is stored, whatever it holds: a quote, a
// "+", the start of a call (a longer text is cut to the three characters a
// series has).
TEST_F(VatPaymentVoucher, ASeriesIsLookedUpAsAValueWhateverItHolds) {
    for (const char* typed : {"'", "'+'", "X'(", "'+FERASE('VHEADER.DBF')+'"}) {
        SCOPED_TRACE(typed);
        const std::string key = rt::padr(typed, 3);
        auto h = open("VHEADER");
        add(*h, {{"VHVTSERIES", Value(key)}, {"VHNO", Value("000006")}, {"VHAMOUNT", Value(1)}});
        h->CLOSE();
        accounts::tax::VatPayment p = worked();
        p.series = typed;
        std::string number;
        ASSERT_TRUE(accounts::tax::make_vat_payment_voucher(p, number));
        EXPECT_EQ(number, "000007");
    }
    EXPECT_NE(header_text().find("'+F|000007|"), std::string::npos) << header_text();
    EXPECT_EQ(ledger_faults(), "");
}

// Made on a disk full from each of its writes on, every error answered so
// that it goes on: a voucher said to stand is whole with its header once
// the company is opened (written, or completed from its journal), one
// said to be refused has left nothing: the clerk is never led to make a
// voucher twice nor told of one that is not there.
TEST_F(VatPaymentVoucher, OnAFullDiskTheVoucherIsWholeWhenSaidToStandAndAbsentWhenRefused) {
    const std::string whole_ledger =
        "JV |000001|128,129|SBI|50350.00|VAT for April deposited, challan 4411|\n"
        "JV |000001|128,130|VPAYAC|-50000.00|Vat Amount deposted date 01/04/2008 to 30/04/2008|\n"
        "JV |000001|128,131|INTREST|-350.00|Interst & Late Fee Amount change against vat deposit|\n";
    int trials = 0;
    const std::string faults = accountstest::one_voucher_on_a_full_disk(
        dir.str(),
        [&] {
            std::string number, error;
            const bool stands = accounts::tax::make_vat_payment_voucher(worked(), number, &error);
            // Left to the opening, it says so.
            if (stands && (number != "000001" || (!error.empty() && error.find("will be completed when the company "
                                                                                "is next opened") == std::string::npos)))
                return accountstest::MakerSaid::NotWhole;
            return stands ? accountstest::MakerSaid::Stands : accountstest::MakerSaid::Refused;
        },
        [&](accountstest::MakerSaid said) {
            const bool stands = said == accountstest::MakerSaid::Stands;
            std::string out;
            const std::string ledger = ledger_text(), heads = header_text();
            if (stands && (ledger != whole_ledger || heads != "JV |000001|20080515|000001|50350.00\n"))
                out += "not whole:\n" + ledger + heads;
            if (said == accountstest::MakerSaid::NotWhole) out += "a number or a message that is not the voucher's\n";
            if (said == accountstest::MakerSaid::Refused && (!ledger.empty() || !heads.empty()))
                out += "written all the same:\n" + ledger + heads;
            out += ledger_faults();
            return out;
        },
        trials);
    EXPECT_EQ(faults, "");
    EXPECT_GT(trials, 5);
    ui.shown.clear();
    errors.clear();
}

// An office paying its VAT: four stations make VAT payment vouchers of one
// series, each its own amounts and a narration naming it, and remove some
// they made, while one at a time is killed and started again
// (postingoffice_testkit.h). The company opened afterwards holds each
// payment once or not at all as its runs allow, each with its own amounts
// and its header under a number of its own, balances equal to their lines
// and whole indexes as readers we did not write read them; and a payment
// made then takes a number no voucher holds and stands whole.
TEST_F(VatPaymentVoucher, FourStationsMakingAndRemovingPaymentsWhileOneAtATimeIsKilled) {
    // The cheque tables a voucher's removal looks at.
    for (const char* cls : {"PDCHDR", "PDCDTL", "LINK"}) check(cls);
    ASSERT_TRUE(GLOBALOPEN());
    office::NumberedOffice o;
    o.series = "JV ";
    o.draw = [this](const office::Pick& pick, int st) {
        set_global("MACHINEID"_sym, Value("STATION" + std::to_string(st)));
        return std::to_string(pick(100, 99999)) + " " + std::to_string(50 * pick(0, 2)) + " " +
               std::to_string(75 * pick(0, 1));
    };
    // Deposit, late fee and interest; the bank line's narration names the seed.
    o.make = [](unsigned seed, const std::vector<std::string>& w, std::string& number, std::string& told) {
        accounts::tax::VatPayment p;
        p.series = "JV";
        p.bank = "SBI";
        p.remark = "VAT deposited " + std::to_string(seed);
        p.from = vday(2024, 4, 1);
        p.to = vday(2024, 4, 30);
        p.due = vday(2024, 5, 15);
        p.deposit = std::atof(w[0].c_str());
        p.late_fee = std::atof(w[1].c_str());
        p.interest = std::atof(w[2].c_str());
        return accounts::tax::make_vat_payment_voucher(p, number, &told);
    };
    o.seed_of = [](const std::map<std::string, std::string>& narrations) {
        const auto bank = narrations.find(std::string{static_cast<char>(128), static_cast<char>(129)});
        return bank == narrations.end() ? 0u : office::trailing_number(bank->second);
    };
    o.amounts = [](unsigned, const std::vector<std::string>& w) {
        const long long deposit = 100LL * std::atoll(w[0].c_str()),
                        extra = 100LL * (std::atoll(w[1].c_str()) + std::atoll(w[2].c_str()));
        std::map<std::string, long long> out{{"SBI", deposit + extra}, {"VPAYAC", -deposit}};
        if (extra) out["INTREST"] = -extra;
        return out;
    };
    o.other_faults = [this] { return shown_and_errors(); };
    EXPECT_EQ(office::numbered_office_runs(o), 0);
}
