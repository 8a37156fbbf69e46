// Opening bills: their item numbers, the account's opening balance kept as
// their net, and the ledger's soundness with bills that receipts settle.
#include "accounts/masters/openingbills.h"

#include <set>

#include "accounts/testkit.h"
#include "tables/accounts/chart.h"
#include "tables/accounts/links.h"
#include "tables/accounts/walks.h"

using namespace accountstest;

namespace {

// Wraps a braced list of values as an array, which lets a test write the account and amount
// columns of LEDGERPOST in place.
rt::Array arr(std::initializer_list<Value> l) { return rt::Array(l); }

// Fixture whose chart and year every test starts from. Its bill() writes only the ledger row and
// leaves the ACCOUNT table alone, so an account's opening balance disagrees with its bills until
// settle_opening_balance is called.
class OpeningBills : public PostingFixture {
protected:
    void SetUp() override {
        PostingFixture::SetUp();
        // The year runs from 1 April 2024 to 31 March 2025. The default day of bill(), 20 March
        // 2024, lies before it, while the vouchers of the tests are dated inside it.
        set_global("STARTFY"_sym, date(2024, 4, 1));
        set_global("ENDFY"_sym, date(2025, 3, 31));
        set_global("SDATE"_sym, date(2024, 4, 1));
        account("CASH", 1000);
        account("C001", -450);  // an opening balance typed in the master
        // The blank inside the code is deliberate: a lookup that cut codes at the first blank
        // would miss this account. No opening balance is given, unlike the two above.
        account("C02 A");
    }
    // An opening bill of the account, written as the bill form writes it.
    void bill(const char* series, const char* number, const std::string& item, const char* code, double amount,
              Value day = date(2024, 3, 20)) {
        auto l = open("GRLEDGER");
        add(*l, {{"GLVTSERIES", Value(series)},
                 {"GLVHNO", Value(number)},
                 {"GLISNO", Value(item)},
                 {"GLACISNO", Value(code)},
                 {"GLAMOUNT", Value(amount)},
                 {"GLDATE", day},
                 {"GLDUEDATE", day}});
        l->CLOSE();
    }
    double opening(const char* code) {
        auto a = open("ACCOUNT");
        a->lib_setorder(Value("AC_SR"));
        // The key is padded to 7 characters, so "C001" is sought as "C001" and three blanks.
        // EXPECT is used because a googletest ASSERT can't stand in a function that returns a
        // value; after a miss the read still goes ahead and the failure is already recorded.
        EXPECT_TRUE(a->seek(Value(rt::padr(code, 7)), false)) << code;
        const double b = number(*a, "ACOPBAL");
        a->CLOSE();
        return b;
    }
    // The ledger line's link totals: "GLLINK GLLINKED".
    std::string links_of(const char* series, const char* number, const std::string& item) {
        auto l = open("GRLEDGER");
        l->lib_setorder(Value("GL_SR"));
        // The key is series, number and item joined without separators, so the parts must come at
        // full width: "SL " and " 00012" and two item bytes make 11 characters.
        EXPECT_TRUE(l->seek(Value(std::string(series) + number + item), false)) << series << number;
        char out[64];
        // Two decimals in one string let a single comparison cover both totals and hide binary
        // rounding, as in "-500.00 0.00".
        std::snprintf(out, sizeof out, "%.2f %.2f", number_of(*l, "GLLINK"), number_of(*l, "GLLINKED"));
        l->CLOSE();
        return out;
    }
    // In links_of the parameter called number hides the number() helper that opening() calls, so
    // the field is read through this name instead.
    static double number_of(DBFSERVER& t, const char* f) { return tables::num(t.get(rt::Symbol(f))); }
};

}  // namespace

// An item number is two bytes, each counting from 127 to 254, with the right one moving first.
// 127,254 therefore carries to 128,127, and the last pair 254,254 goes round to 127,127. A blank
// right byte, as in 130,32, starts at 127 without touching the left one.
TEST_F(OpeningBills, ItemNumbersCountFrom127WithACarryFromTheRight) {
    struct Case {
        std::string from, next;
    } cases[] = {
        {"  ", serial(127, 127)},
        {serial(127, 127), serial(127, 128)},
        {serial(127, 254), serial(128, 127)},
        {serial(128, 129), serial(128, 130)},
        {serial(254, 254), serial(127, 127)},
        {serial(130, 32), serial(130, 127)},
    };
    // The bytes are printed through uint8_t because a plain char may be signed, and codes above
    // 127 would then show as negative numbers.
    for (const Case& c : cases)
        EXPECT_EQ(NEXTOPISNO(c.from), c.next) << int(uint8_t(c.from[0])) << "," << int(uint8_t(c.from[1]));
    EXPECT_EQ(accounts::first_opening_item(), serial(127, 127));
}

TEST_F(OpeningBills, TheNextItemFollowsTheLastBillOfTheSeriesAndNumberOfAnyAccount) {
    // With no bill stored under the series and number the answer is an empty string, not the first
    // item number.
    EXPECT_EQ(GETNEXTGLISNO(Value("SL "), Value(" 00012")), "");
    bill("SL ", " 00012", serial(127, 127), "C001", -100);
    bill("SL ", " 00012", serial(127, 128), "C02 A", -40);
    bill("SL ", " 00013", serial(127, 127), "C001", -10);
    // Both bills of " 00012" count although they belong to two accounts, so the next item is 129.
    // The bill of " 00013" has its own count and gives 128.
    EXPECT_EQ(GETNEXTGLISNO(Value("SL "), Value(" 00012")), serial(127, 129));
    EXPECT_EQ(GETNEXTGLISNO(Value("SL "), Value(" 00013")), serial(127, 128));
    EXPECT_EQ(GETNEXTGLISNO(Value("SLX"), Value(" 00012")), "");
}

TEST_F(OpeningBills, TheOpeningBalanceIsTheNetOfTheBillsAndTheCurrentBalanceMovesWithIt) {
    // C001 had -450 typed in the master; its bills now make it.
    bill("SL ", " 00012", serial(127, 127), "C001", -100);
    // The signs differ on purpose: a negative amount is counted as debit and a positive one as
    // credit, both reported without a sign.
    bill("SL ", " 00012", serial(127, 128), "C001", 30);
    // A cash-book pair, whose number begins with a blank too: no bills.
    bill("CB ", " 40312", serial(128, 128), "C001", -5, date(2024, 4, 12));
    bill("CB ", " 40312", serial(128, 129), "CASH", 5, date(2024, 4, 12));
    const accounts::OpeningBills b = accounts::opening_bills("C001");
    // C001 has three ledger rows by now, but the cash-book line is not counted as a bill.
    EXPECT_EQ(b.count, 2);
    EXPECT_DOUBLE_EQ(b.debit, 100);
    EXPECT_DOUBLE_EQ(b.credit, 30);
    ASSERT_TRUE(accounts::settle_opening_balance("C001"));
    // The net is credit less debit, 30 - 100 = -70. It replaces the typed -450; adding to it would
    // have given -520.
    EXPECT_DOUBLE_EQ(opening("C001"), -70);
    EXPECT_DOUBLE_EQ(balance("C001"), -70);
    // Settled again: nothing moves.
    ASSERT_TRUE(accounts::settle_opening_balance("C001"));
    EXPECT_DOUBLE_EQ(balance("C001"), -70);
    // The cash-book lines move the current balances.
    {
        auto a = rt::ref_cast<ACCOUNT>(open("ACCOUNT"));
        // bill() wrote the cash-book pair without moving any balance. The ledger check wants each
        // balance to equal its opening plus its lines, so C001 goes from -70 to -75 and CASH from
        // 1000 to 1005 before it is asked.
        a->UPDATECURBAL(Value("C001"), Value(-5.0), Value());
        a->UPDATECURBAL(Value("CASH"), Value(5.0), Value());
        a->CLOSE();
    }
    EXPECT_EQ(ledger_faults(), "");
    // An unknown account is refused.
    EXPECT_FALSE(accounts::settle_opening_balance("NOAC"));
}

TEST_F(OpeningBills, AReceiptSettlesABillAndTheLedgerStaysSound) {
    bill("SL ", " 00012", serial(127, 127), "C001", -500);
    bill("SL ", " 00013", serial(127, 127), "C001", -300);
    ASSERT_TRUE(accounts::settle_opening_balance("C001"));
    EXPECT_DOUBLE_EQ(balance("C001"), -800);
    // The two amounts sum to zero, as a voucher must. The 600 on C001 takes its balance from -800
    // to -200. The number is given as "1" and found later as "000001".
    ASSERT_TRUE(LEDGERPOST({Value("RC "), Value("1"), date(2024, 4, 7), Value(arr({Value("C001"), Value("CASH")})),
                            Value(arr({Value(600.0), Value(-600.0)}))}));
    EXPECT_DOUBLE_EQ(balance("C001"), -200);
    EXPECT_EQ(ledger_faults(), "");
    // The receipt's line settles the first bill whole and 100.00 of the second.
    const std::string first = accounts::first_serial();
    {
        // The two link rows carry -500 and -100 and so share out the receipt's whole 600. They are
        // only half of the state: the totals on the ledger lines are written separately below and
        // must agree with them.
        auto links = rt::ref_cast<LINK>(open("LINK"));
        links->UPDATERECORD({Value(true), Value("RC "), Value("000001"), Value(first), Value("SL "), Value(" 00012"),
                             Value(serial(127, 127)), Value(-500.0)});
        links->UPDATERECORD({Value(true), Value("RC "), Value("000001"), Value(first), Value("SL "), Value(" 00013"),
                             Value(serial(127, 127)), Value(-100.0)});
        links->CLOSE();
        auto l = open("GRLEDGER");
        l->lib_setorder(Value("GL_SR"));
        // Finds one ledger line by its full key, locks it, and stores one total. A failed ASSERT
        // leaves only this lambda, so the test itself would run on to the next call.
        auto put = [&](const std::string& key, const char* field, double v) {
            ASSERT_TRUE(l->seek(Value(key), false)) << key;
            ASSERT_TRUE(l->RECLOCK(Value()));
            l->put(rt::Symbol(field), Value(v));
            l->COMMITANDUNLOCK();
        };
        // The receipt holds the sum of its links, -500 - 100 = -600, in GLLINK. Each bill holds
        // its share with the opposite sign in GLLINKED.
        put("RC 000001" + first, "GLLINK", -600);
        put("SL  00012" + serial(127, 127), "GLLINKED", 500);
        put("SL  00013" + serial(127, 127), "GLLINKED", 100);
        l->CLOSE();
    }
    EXPECT_EQ(ledger_faults(), "");
    // The second bill's links go: the receipt gets its 100.00 back.
    ASSERT_TRUE(DELETEGLLINKS(Value("SL "), Value(" 00013"), Value(serial(127, 127))));
    // Dropping the -100 link brings the receipt from -600 to -500, and the first bill keeps its
    // 500.
    EXPECT_EQ(links_of("RC ", "000001", first), "-500.00 0.00");
    EXPECT_EQ(links_of("SL ", " 00012", serial(127, 127)), "0.00 500.00");
    EXPECT_EQ(ledger_faults(), "");
}

TEST_F(OpeningBills, TheLedgerCheckNamesAnOpeningBalanceThatIsNotItsBills) {
    bill("SL ", " 00012", serial(127, 127), "C02 A", -250);
    const std::string faults = ledger_faults();
    EXPECT_NE(faults.find("account C02 A opening balance"), std::string::npos) << faults;
    // A bill is a single line with no counterpart, yet the check must not report it as a voucher
    // that fails to balance.
    EXPECT_EQ(faults.find("voucher"), std::string::npos) << faults;
    ASSERT_TRUE(accounts::settle_opening_balance("C02 A"));
    EXPECT_EQ(ledger_faults(), "");
}

TEST_F(OpeningBills, TwoStationsStoringTheSameBillNumberAtOnceKeepTwoKeys) {
    // Each station has chosen the first item number of SL 12 and stores
    // its bills, then makes its keys its own.
    const int per_child = 8;
    // The pipe is a starting gate: both stations block on reading it until the parent has spawned
    // them both, so that their writes overlap.
    int go[2];
    ASSERT_EQ(::pipe(go), 0);
    auto station = [&](const char* code) {
        return testkit::spawn([&, code] {
            char c;
            // The exit code tells where a station stopped: 3 at the gate, 1 at the append, 2 when
            // no unique key was made.
            if (::read(go[0], &c, 1) != 1) return 3;
            for (int i = 0; i < per_child; ++i) {
                auto l = open("GRLEDGER");
                if (!l->APPEND(Value())) return 1;
                l->put("GLVTSERIES"_sym, Value("SL "));
                l->put("GLVHNO"_sym, Value(" 00012"));
                // Every row is stored with the same item number, so a row collides with the other
                // station's rows and also with the earlier ones of its own station.
                l->put("GLISNO"_sym, Value(serial(127, 127)));
                l->put("GLACISNO"_sym, Value(code));
                l->put("GLAMOUNT"_sym, Value(-10.0));
                l->put("GLDATE"_sym, date(2024, 3, 1));
                l->COMMITANDUNLOCK();
                // The record number has to be taken while the table is open. It is the only way to
                // name this row afterwards, since its key may be shared with others.
                const long record = l->recno();
                l->CLOSE();
                if (accounts::make_bill_key_unique(record).empty()) return 2;
            }
            return 0;
        });
    };
    pid_t a = station("C001"), b = station("C02 A");
    // One byte for each station; each reads exactly one, so neither can take the other's start.
    ASSERT_EQ(::write(go[1], "gg", 2), 2);
    EXPECT_EQ(testkit::wait_for(a), 0);
    EXPECT_EQ(testkit::wait_for(b), 0);
    auto l = open("GRLEDGER");
    // Order 0 walks the records as stored, without an index, so the count doesn't depend on the
    // index being right.
    l->lib_setorder(Value(0));
    std::set<std::string> keys;
    int rows = 0;
    // The set drops repeated keys while rows counts every record, so 16 rows with 16 keys means
    // that no key is used twice.
    for (l->go_top(); !l->eof(); l->skip(1), ++rows)
        keys.insert(text(*l, "GLVTSERIES") + text(*l, "GLVHNO") + text(*l, "GLISNO"));
    l->CLOSE();
    EXPECT_EQ(rows, 2 * per_child);
    EXPECT_EQ(keys.size(), static_cast<size_t>(2 * per_child));
    // The items follow each other from the first.
    EXPECT_EQ(*keys.begin(), "SL  00012" + serial(127, 127));
    // Strings compare byte by byte as unsigned values, so the last key of the set has the highest
    // item: 127 + 16 - 1 = 142, still below 254 and without a carry.
    EXPECT_EQ(*keys.rbegin(), "SL  00012" + serial(127, 127 + 2 * per_child - 1));
}
