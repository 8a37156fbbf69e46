// The cheque-return window: its refusals, and two returned receipts booked
// while another station holds the next number of the series.
#include "accounts/windows/vouchers/chequereturn.h"

#include <unistd.h>

#include "accounts/testkit.h"
#include "accounts/vouchers/billlinks.h"
#include "accounts/vouchers/chequereturn.h"
#include "core/globaltable.h"
#include "platform/gui/robot.h"
#include "platform/runtime/object.h"

using namespace accountstest;

namespace {

// Books a sale of 700 to P01 and two receipts of 500 and 200 into BANK, debits negative, with the
// first receipt linked to the sale. Before a test body starts P01 stands at 0, BANK at -700 and
// SALES at 700; the balances the tests expect are counted from there.
class ChequeReturnWindow : public PostingFixture {
protected:
    gui::test::Robot robot;

    void SetUp() override {
        PostingFixture::SetUp();
        GOMAINWINDOW = Value();
        for (const char* t : {"VHEADER", "VNTYPE", "PDCDTL"}) check(t);
        for (const char* c : {"P01", "BANK", "SALES"}) account(c);
        post("SA ", "1", {"P01", "SALES"}, {-700, 700});
        post("RC ", "1", {"P01", "BANK"}, {500, -500});
        post("RC ", "2", {"P01", "BANK"}, {200, -200});
        auto links = open("LINK");
        auto ledger = open("GRLEDGER");
        std::string error;
        ASSERT_TRUE(links->APPEND(Value()));
        // The two lines of the link differ in series and number alone; the serial is the same for
        // both.
        const auto line = [](const char* s, const char* n) {
            return accounts::vouchers::LineKey::of(Value(s), Value(n), Value(serial(128, 129)));
        };
        // The link sets 500 of RC 1 against the sale, so the tests return one receipt that is
        // already adjusted and one, RC 2, that has no link.
        ASSERT_TRUE(
            accounts::vouchers::save_bill_link(*links, *ledger, line("RC ", "1"), line("SA ", "1"), -500, "", &error));
        links->COMMITANDUNLOCK();
        links->CLOSE();
        ledger->CLOSE();
    }
    void TearDown() override {
        // Also runs after the tests that never called GLOBALOPEN, and before the base fixture
        // takes its own things down.
        GLOBALCLOSE();
        PostingFixture::TearDown();
    }
    // Codes and amounts pair up by position, and the amounts of each call here add up to zero.
    // ASSERT_TRUE leaves this helper, not the function that called it, so after a failed posting
    // the caller still runs on.
    void post(const char* series, const char* no, std::initializer_list<const char*> codes,
              std::initializer_list<double> amounts) {
        rt::Array c, a;
        for (const char* code : codes) c.add(Value(code));
        for (double x : amounts) a.add(Value(x));
        ASSERT_TRUE(LEDGERPOST({Value(series), Value(no), date(2024, 5, 2), Value(c), Value(a), Value("Receipt"),
                                Value(), Value(), Value(), Value(), Value(), Value()}));
    }
    // Creates the window by its class name and lets the robot work off what is pending before
    // handing it over. Each test sends DESTROY itself when it is done.
    rt::Ref<CHEQUERETURN> window() {
        auto w = rt::ref_cast<CHEQUERETURN>(rt::create("CHEQUERETURN"_sym, {Value()}));
        rt::send(Value(w.get()), "SHOW"_sym);
        robot.run_until_idle();
        return w;
    }
};

}  // namespace

// Nothing has been chosen, so the refusal stops at the first missing item: one box, not one for
// each empty field.
TEST_F(ChequeReturnWindow, OkRefusesUntilBankPartyTypeAndAVoucherAreChosen) {
    auto w = window();
    EXPECT_FALSE(rt::is_true(rt::send(Value(w.get()), "PUSHOKBUTTON"_sym)));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, "Select Bank Account");
    ui.shown.clear();
    EXPECT_EQ(w->VHRNGARRAY.size(), 0u);
    rt::send(Value(w.get()), "DESTROY"_sym);
}

TEST_F(ChequeReturnWindow, TwoReturnsTakeTheNextNumbersLeftFreeByAnotherStation) {
    rt::assign(GOGLOBALCONST, "MACHINEID"_sym, Value(rt::padr("PC1", 15)));
    rt::assign(GOGLOBALCONST, "CURRENTDATE"_sym, date(2024, 5, 9));
    ASSERT_TRUE(GLOBALOPEN());
    // Another station is entering voucher WD 1.
    int held[2], go[2];
    // The pipe held carries the child's word that its claim stands, and go tells it to let go.
    // Without them the posting could run before the claim or after its release, and the numbers 2
    // and 3 would depend on timing.
    ASSERT_EQ(::pipe(held), 0);
    ASSERT_EQ(::pipe(go), 0);
    pid_t other = testkit::spawn([&] {
        // The child closes the table, takes the name PC2 and opens it again, so its claim is made
        // as another station. Its exit codes tell failures apart: 1 for opening, 2 for reporting
        // the claim, 3 for waiting.
        GLOBALCLOSE();
        rt::assign(GOGLOBALCONST, "MACHINEID"_sym, Value(rt::padr("PC2", 15)));
        if (!GLOBALOPEN()) return 1;
        Value t = GOGLOBALTABLE;
        const bool claimed = rt::is_true(
            rt::send(t, "ADDREC"_sym, {Value(rt::padr("PC2", 15)), Value(true), Value("WD "), Value(1), Value(t)}));
        char c = claimed ? 'y' : 'n';
        if (::write(held[1], &c, 1) != 1) return 2;
        if (::read(go[0], &c, 1) != 1) return 3;
        GLOBALCLOSE();
        return 0;
    });
    char c = 0;
    ASSERT_EQ(::read(held[0], &c, 1), 1);
    ASSERT_EQ(c, 'y');

    auto w = window();
    w->VTSERIES = Value("WD ");
    w->VTMAC = "BANK";
    // The receipts go straight into the window's array, each row with true in second place, so the
    // test reaches POSTVOUCHER without choosing anything on screen.
    for (const auto& r : accounts::vouchers::banked_receipts("BANK", "P01", date(2024, 5, 1), date(2024, 5, 31)))
        w->VHRNGARRAY.add(Value(rt::Array{Value(r.series), Value(true), Value(r.number), Value(r.account),
                                          Value(r.amount), Value(r.serial), Value(r.narration)}));
    ASSERT_EQ(w->VHRNGARRAY.size(), 2u);
    EXPECT_TRUE(w->POSTVOUCHER());
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].caption, "Cheque Dishonored");
    EXPECT_EQ(ui.shown[0].text, "Voucher No(s)\r\nWD -000002\r\nWD -000003\r\n");
    ui.shown.clear();
    auto headers = open("VHEADER");
    headers->lib_setorder(Value("VH_SR"));
    // Number 1 is claimed but nothing was written under it, so no header is found.
    EXPECT_FALSE(headers->seek(Value("WD 000001"), false));
    ASSERT_TRUE(headers->seek(Value("WD 000002"), false));
    EXPECT_EQ(rt::rtrim(text(*headers, "VHREFVNO")), "RC 000001");
    ASSERT_TRUE(headers->seek(Value("WD 000003"), false));
    EXPECT_EQ(rt::rtrim(text(*headers, "VHREFVNO")), "RC 000002");
    headers->CLOSE();
    // BANK comes to -700 + 500 + 200 = 0, and P01 goes from 0 to -700: the whole sale is owed
    // again.
    EXPECT_EQ(balance("BANK"), 0);
    EXPECT_EQ(balance("P01"), -700);
    EXPECT_EQ(ledger_faults(), "");
    rt::send(Value(w.get()), "DESTROY"_sym);

    // The child is released after the checks, so its claim stood during the whole posting.
    c = 'g';
    ASSERT_EQ(::write(go[1], &c, 1), 1);
    EXPECT_EQ(testkit::wait_for(other), 0);
}

// A return beside a voucher of its series written without a header (its
// lines only, as a posting run writes them): the return's number passes
// over the one those lines hold, as every writer's claim does, instead of
// being refused on it.
TEST_F(ChequeReturnWindow, AReturnPassesOverANumberThatLinesWithoutAHeaderHold) {
    rt::assign(GOGLOBALCONST, "MACHINEID"_sym, Value(rt::padr("PC1", 15)));
    rt::assign(GOGLOBALCONST, "CURRENTDATE"_sym, date(2024, 5, 9));
    post("WD ", "1", {"SALES", "BANK"}, {-40, 40});
    ASSERT_TRUE(GLOBALOPEN());
    auto w = window();
    w->VTSERIES = Value("WD ");
    w->VTMAC = "BANK";
    for (const auto& r : accounts::vouchers::banked_receipts("BANK", "P01", date(2024, 5, 1), date(2024, 5, 31)))
        if (r.number == "000001")
            w->VHRNGARRAY.add(Value(rt::Array{Value(r.series), Value(true), Value(r.number), Value(r.account),
                                              Value(r.amount), Value(r.serial), Value(r.narration)}));
    ASSERT_EQ(w->VHRNGARRAY.size(), 1u);
    EXPECT_TRUE(w->POSTVOUCHER());
    std::string told;
    for (const testkit::Shown& b : ui.shown) told += b.caption + ": " + b.text + "\n";
    // The boxes are joined into one text, so an unexpected one shows its words in the failure.
    EXPECT_EQ(told, "Cheque Dishonored: Voucher No(s)\r\nWD -000002\r\n\n");
    ui.shown.clear();
    auto headers = open("VHEADER");
    headers->lib_setorder(Value("VH_SR"));
    EXPECT_FALSE(headers->seek(Value("WD 000001"), false));
    ASSERT_TRUE(headers->seek(Value("WD 000002"), false));
    EXPECT_EQ(rt::rtrim(text(*headers, "VHREFVNO")), "RC 000001");
    headers->CLOSE();
    EXPECT_EQ(balance("BANK"), -160);  // the receipts -700, the lines 40, the return 500
    EXPECT_EQ(ledger_faults(), "");
    rt::send(Value(w.get()), "DESTROY"_sym);
}

// The number check the number table asks: a number a voucher of the series
// has is refused, with the duplicate check's message (the number field's
// caption is "-") only when asked for.
TEST_F(ChequeReturnWindow, ANumberOfTheSeriesAlreadyUsedIsRefused) {
    {
        auto headers = open("VHEADER");
        // A header without any ledger lines is enough to make the number count as used.
        add(*headers, {{"VHVTSERIES", Value("WD ")}, {"VHNO", Value("000004")}});
        headers->CLOSE();
    }
    auto w = window();
    w->VTSERIES = Value("WD ");
    // The case 40 shows that the whole number is compared: 000040 is free although 000004 is
    // taken.
    const struct {
        double number;
        bool say, free;
        std::vector<std::string> said;
    } cases[] = {
        {4, true, false, {"Duplicate -\r\nNot Allowed"}},
        {4, false, false, {}},
        {5, true, true, {}},
        {40, true, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(rt::is_true(
                      rt::send(Value(w.get()), "GLOBALUNIQUECHECK"_sym, {Value(c.number), w->VHNOCTRL, Value(c.say)})),
                  c.free);
        std::vector<std::string> said;
        for (const auto& b : ui.shown) said.push_back(b.text);
        EXPECT_EQ(said, c.said);
        ui.shown.clear();
    }
    // The window only adds vouchers: the number stays taken while its
    // headers stand on that very voucher.
    auto* headers = dynamic_cast<DBFSERVER*>(w->VHTBL.object_value());
    ASSERT_NE(headers, nullptr);
    // This is the window's own header table, moved by hand onto WD 000004 before the check is
    // asked again.
    headers->lib_setorder(Value("VH_SR"));
    ASSERT_TRUE(headers->seek(Value("WD 000004"), false));
    EXPECT_FALSE(rt::is_true(rt::send(Value(w.get()), "GLOBALUNIQUECHECK"_sym, {Value(4), w->VHNOCTRL, Value(false)})));
    rt::send(Value(w.get()), "DESTROY"_sym);
}
