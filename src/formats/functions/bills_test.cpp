// Outstanding bills and their ageing over a distributor's ledger of several
// accounts (short codes, an inner blank, a neighbour whose code begins with
// another's, the last account of the ledger): the two ideas of outstanding,
// links counted as of the date, the text rows and value rows, ageing by
// bill and due date, post-dated cheques and the invoice discount kept in a
// narration, the bill-wise ageing table, and the calls by name from
// compiled text with results given back through @ arguments. The number of
// pending-event passes shows how many ledger lines a walk read.
#include "formats/functions/bills.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "formats/register.h"
#include "platform/gui/backend.h"
#include "platform/gui/headless.h"
#include "platform/gui/headless_testkit.h"
#include "platform/gui/model.h"
#include "platform/os/test_cpu.h"
#include "platform/runtime/block.h"
#include "platform/runtime/byref.h"
#include "platform/runtime/compiler.h"
#include "platform/runtime/dynvars.h"
#include "platform/runtime/stored.h"
#include "tables/accounts/ledger.names.h"
#include "tables/accounts/ledgertexts.h"
#include "tables/accountsfixture.h"
#include "tables/testkit.h"

using rt::Value;

namespace bills_test {

using namespace tablestest;

const std::string kParty("\x80\x80"), kOther("\x80\x81");

struct Bill {
    const char* series;
    const char* number;
    Value date;
    const char* account;
    double amount;
    Row extra;  // GLREFVNO, GLDUEDATE, GLLINK, GLLINKED ...
};

// The company: customers C1 (Shah Medical), C1 A (a branch of theirs),
// C10, C11, C3, C4 and WS01 (a wholesale buyer, the last code of the ledger),
// the supplier S1, and the sales and cash accounts every voucher's other
// line goes to. Dates are of the year 2014-15.
class Bills : public AccountsFixture {
protected:
    rt::dyn::PrivateFrame frame;
    gui::test::PumpCounter pumps;
    rt::Ref<DBFSERVER> ledger, accounts, links;
    std::map<std::string, double> balances;

    gui::HeadlessBackend& headless() { return static_cast<gui::HeadlessBackend&>(gui::Model::get().backend()); }

    void SetUp() override {
        AccountsFixture::SetUp();
        formats::register_classes();
        gui::Model::reset(gui::make_headless_backend());
        headless().set_handler(&pumps);
        for (const char* cls : {"ACCOUNT", "GRLEDGER", "GLPART", "LINK"}) check(cls);
        set_global("SDATE"_sym, date(2014, 4, 1));
        set_global("CURRENTDATE"_sym, date(2014, 6, 30));
        ledger = make_server("GRLEDGER", Value(true), Value("GL_AC"));
        links = make_server("LINK", Value(true), Value("LINKD_SR"));
        company();
        accounts = make_server("ACCOUNT", Value(true), Value("AC_SR"));
        for (const auto& [code, balance] : balances)
            add(*accounts, {{"ACISNO", Value(code)}, {"ACNAME", Value("Party " + code)}, {"ACCURBAL", Value(balance)}});
        accounts->commit();
    }
    void TearDown() override {
        if (ledger && ledger->used()) ledger->CLOSE();
        if (links && links->used()) links->CLOSE();
        if (accounts && accounts->used()) accounts->CLOSE();
        headless().set_handler(nullptr);
        AccountsFixture::TearDown();
    }

    // A voucher of two lines: the party's and the other side's.
    void voucher(const Bill& b) {
        Row party{{"GLVTSERIES", Value(b.series)}, {"GLVHNO", Value(b.number)},
                  {"GLISNO", Value(kParty)},       {"GLDATE", b.date},
                  {"GLACISNO", Value(b.account)},  {"GLAMOUNT", Value(b.amount)}};
        party.insert(party.end(), b.extra.begin(), b.extra.end());
        add(*ledger, party);
        const char* other = b.amount < 0 ? "SALES" : "CASH";
        add(*ledger, {{"GLVTSERIES", Value(b.series)},
                      {"GLVHNO", Value(b.number)},
                      {"GLISNO", Value(kOther)},
                      {"GLDATE", b.date},
                      {"GLACISNO", Value(other)},
                      {"GLAMOUNT", Value(-b.amount)}});
        balances[b.account] += b.amount;
        balances[other] -= b.amount;
    }
    void link(const std::string& by, const std::string& against, double amount) {
        add(*links, {{"LINKGLSR", Value(by.substr(0, 3))},
                     {"LINKGLVN", Value(by.substr(3, 6))},
                     {"LINKGLIS", Value(kParty)},
                     {"LINKEDGLSR", Value(against.substr(0, 3))},
                     {"LINKEDGLVN", Value(against.substr(3, 6))},
                     {"LINKEDGLIS", Value(kParty)},
                     {"LINKAMOUNT", Value(amount)}});
    }

    void company() {
        // Shah Medical: invoices and an unlinked receipt, one invoice after
        // the end of June.
        voucher({"SB ", "000101", date(2014, 5, 10), "C1", -800, {{"GLREFVNO", Value("101")}}});
        voucher({"RC ", "000007", date(2014, 5, 20), "C1", 300, {}});
        voucher({"SB ", "000115", date(2014, 6, 1), "C1", -1000, {}});
        voucher({"SB ", "000130", date(2014, 7, 5), "C1", -200, {}});
        // Their branch sorts right after C1, C11 right after C10; both hold
        // many lines.
        for (int i = 0; i < 30; ++i) {
            char no[8];
            std::snprintf(no, sizeof no, "%06d", 500 + i);
            voucher({"SB ", no, date(2014, 4, 1 + i % 28), i % 2 ? "C1 A" : "C11", -100.0 - i, {}});
        }
        // C10: bills settled by a receipt and a credit note, a link from a
        // voucher that is no longer in the ledger.
        voucher({"SB ", "000050", date(2014, 1, 1), "C10", -2000, {{"GLLINKED", Value(1750)}}});
        voucher({"JV ", "000004", date(2014, 2, 20), "C10", 250, {{"GLLINK", Value(-250)}}});
        voucher({"SB ", "000070", date(2014, 3, 15), "C10", -1200, {{"GLLINKED", Value(1200)}}});
        voucher({"SB ", "000080", date(2014, 4, 20), "C10", -600, {}});
        voucher({"RC ", "000010", date(2014, 5, 10), "C10", 3000, {{"GLLINK", Value(-2700)}}});
        voucher({"SB ", "000095", date(2014, 6, 25), "C10", -400, {}});
        link("RC 000010", "SB 000050", -1500);
        link("RC 000010", "SB 000070", -1200);
        link("JV 000004", "SB 000050", -250);
        link("JV 000099", "SB 000050", -100);
        // C3: the ageing example.
        voucher({"SB ", "000301", date(2014, 3, 22), "C3", -3000, {{"GLREFVNO", Value("INV/0042")}}});
        voucher({"RC ", "000031", date(2014, 4, 1), "C3", 2000, {}});
        voucher({"SB ", "000322", date(2014, 5, 21), "C3", -5000, {{"GLDUEDATE", date(2014, 6, 20)}}});
        voucher({"SB ", "000340", date(2014, 6, 20), "C3", -4000, {}});
        // C4 owes more than its bills: an opening balance.
        voucher({"SB ", "000401", date(2014, 6, 10), "C4", -1000, {}});
        balances["C4"] -= 500;
        // The supplier: a credit balance.
        voucher({"PB ", "000011", date(2014, 5, 2), "S1", 2000, {}});
        // WS01: a due date, a post-dated cheque and the invoice discount.
        voucher({"SB ",
                 "000201",
                 date(2014, 5, 1),
                 "WS01",
                 -5000,
                 {{"GLREFVNO", Value("INV/201")}, {"GLDUEDATE", date(2014, 5, 31)}, {"GLLINKED", Value(1400)}}});
        voucher({"RC ", "000020", date(2014, 6, 5), "WS01", 1000, {{"GLLINK", Value(-1000)}}});
        voucher({"SB ", "000210", date(2014, 6, 10), "WS01", -700, {}});
        voucher({"SB ", "000220", date(2014, 6, 20), "WS01", -300, {}});
        link("RC 000020", "SB 000201", -1000);
        link("Rp 000003", "SB 000201", -400);
        rt::send(*ledger, names::GRLEDGER::Msg::PUTNARRATION(),
                 {Value("SB "), Value("000201"), Value(kParty), Value("Sales Invoice No. 201\x1AInv.Disc.Amt:125.50")});
        rt::send(*ledger, names::GRLEDGER::Msg::PUTNARRATION(),
                 {Value("SB "), Value("000220"), Value(kParty), Value("Bill No.:220")});
        ledger->commit();
        links->commit();
    }

    DBFSERVER& on_account(const char* code) {
        EXPECT_TRUE(accounts->seek(Value(rt::padr(code, 7)), false)) << code;
        return *accounts;
    }

    // PRINTOSDTL / PRINTOSDTLWIN called with the balance, the rows and (for
    // the twin) the post-dated amount and the discount by reference.
    struct Result {
        bool any = false;
        double balance = 0;
        rt::Array rows;
        Value pdc, discount;
    };
    Result text_bills(const char* code, int mode, const Value& as_on, const Value& totals, const Value& block,
                      bool ageing, const Value& thresholds, bool balance_only, double min_age = 0, double min_amt = 0) {
        on_account(code);
        std::vector<Value> v{Value(ledger),  Value(accounts),
                             Value(links),   Value(mode),
                             Value(),        Value(),
                             Value(""),      as_on,
                             totals,         Value(block.is_block()),
                             block,          Value(ageing),
                             thresholds,     Value(balance_only),
                             Value(min_age), Value(min_amt)};
        rt::ByRefCall call(v, {4, 5});
        Result r;
        r.any = rt::is_true(formats::PRINTOSDTL(call.args()));
        r.balance = v[4].number_value();
        r.rows = v[5].array_value();
        return r;
    }
    Result value_bills(const char* code, int mode, const Value& as_on, const Value& block, const Value& buckets,
                       bool balance_only, double min_age, const Value& reference) {
        on_account(code);
        std::vector<Value> v{Value(ledger),
                             Value(accounts),
                             Value(links),
                             Value(mode),
                             Value(),
                             Value(),
                             Value(""),
                             as_on,
                             Value(block.is_block()),
                             block,
                             Value(buckets.is_array()),
                             buckets,
                             Value(balance_only),
                             Value(min_age),
                             Value(0),
                             reference,
                             Value(),
                             Value(),
                             Value()};
        rt::ByRefCall call(v, {4, 5, 17, 18});
        Result r;
        r.any = rt::is_true(formats::PRINTOSDTLWIN(call.args()));
        r.balance = v[4].number_value();
        r.rows = v[5].array_value();
        r.pdc = v[17];
        r.discount = v[18];
        return r;
    }

    // A block that notes the values it was given after the rows array.
    static Value recorder(std::vector<std::string>& seen) {
        return Value(rt::make_block([&seen](rt::Args a) {
            std::string s;
            for (size_t i = 1; i < a.size(); ++i) s += (i > 1 ? "," : "") + shown(a[i]);
            seen.push_back(s);
            return Value();
        }));
    }
    static std::vector<double> numbers_of(const rt::Array& a) {
        std::vector<double> out;
        for (size_t i = 1; i <= a.size(); ++i) out.push_back(a.get(i).number_value());
        return out;
    }
    static Value zeros(size_t n) {
        rt::Array a;
        for (size_t i = 0; i < n; ++i) a.add(Value(0));
        return Value(a);
    }
    static Value numbers(std::initializer_list<int> n) {
        rt::Array a;
        for (int x : n) a.add(Value(x));
        return Value(a);
    }
    static Texts texts_of(const rt::Array& rows) {
        Texts out;
        for (size_t i = 1; i <= rows.size(); ++i) out.push_back(rt::string_or_empty(rows.get(i)));
        return out;
    }
};

// ---- PRINTOSDTL

TEST_F(Bills, BalanceOnlyExplainsTheDebitByTheNewestDebitLinesReadingOnlyTheAccountsOwn) {
    ledger->lib_setorder(Value("GL_AC"));
    ASSERT_TRUE(ledger->seek(Value("C1 A"), false));
    const long caller_record = ledger->recno();
    const Value caller_order = rt::send(*ledger, "INDEXORD"_sym);
    pumps.passes = 0;
    Value totals = zeros(2);
    Result r = text_bills("C1", 2, date(2014, 6, 30), totals, Value(), false, Value(), true);

    // The July invoice comes off the balance (1,700.00 to 1,500.00); the
    // June invoice counts whole, the May one with the 500.00 left, the
    // receipt between them is on the other side.
    EXPECT_TRUE(r.any);
    EXPECT_EQ(texts_of(r.rows),
              (Texts{"SB -00011 01/06/2014    1000.00   1000.00", "101       10/05/2014     800.00    500.00"}));
    EXPECT_EQ(numbers_of(totals.array_value()), (std::vector<double>{-1500, -1800}));
    EXPECT_DOUBLE_EQ(r.balance, 0);
    // Four of C1's lines were read, none of the sixty lines of its
    // neighbours and of the sales account; the caller's line is back.
    EXPECT_EQ(pumps.passes, 4);
    EXPECT_EQ(ledger->recno(), caller_record);
    EXPECT_EQ(shown(rt::send(*ledger, "INDEXORD"_sym)), shown(caller_order));
}

TEST_F(Bills, LinkBasedTextRowsTakeBothSidesAndListOnlyOldAndLargeEnoughLines) {
    struct Case {
        double min_age, min_amount;
        Texts rows;
        std::vector<double> totals;
    };
    const Case cases[] = {
        {0,
         0,
         {"SB -00011 01/06/2014    1000.00   1000.00", "RC -00000 20/05/2014     300.00    300.00",
          "101       10/05/2014     800.00    800.00"},
         {-1500, -1500}},
        // The June invoice is 29 days old: not listed, yet it takes its part
        // of the balance.
        {35,
         0,
         {"RC -00000 20/05/2014     300.00    300.00", "101       10/05/2014     800.00    800.00"},
         {-500, -500}},
        {35, 500, {"101       10/05/2014     800.00    800.00"}, {-800, -800}},
        {60, 0, {}, {0, 0}},
    };
    for (const Case& c : cases) {
        Value totals = zeros(2);
        Result r =
            text_bills("C1", 2, date(2014, 6, 30), totals, Value(), false, Value(), false, c.min_age, c.min_amount);
        EXPECT_EQ(texts_of(r.rows), c.rows) << c.min_age << "/" << c.min_amount;
        EXPECT_EQ(numbers_of(totals.array_value()), c.totals) << c.min_age << "/" << c.min_amount;
        EXPECT_EQ(r.any, !c.rows.empty());
        // -1,500.00 less -1,000.00, +300.00 and -800.00.
        EXPECT_DOUBLE_EQ(r.balance, 0) << c.min_age;
    }
}

TEST_F(Bills, AgeingBucketsWithLinksCountedAsOfTheDate) {
    const Value thresholds = numbers({121, 91, 61, 31, 0});
    struct Case {
        Value as_on;
        std::vector<double> totals;
        std::vector<std::string> called;
        int passes;
    };
    const Case cases[] = {
        // No line after the end of June: the stored links count. The fully
        // settled bill and credit note are left out.
        {date(2014, 6, 30),
         {-250, 0, -600, 300, -400, -950, -2700},
         {"400.00,5", "300.00,4", "600.00,3", "250.00,1"},
         6},
        // On 31 March the receipt of 10 May has not settled anything yet,
        // the credit note of 20 February has, the vanished voucher never.
        {date(2014, 3, 31), {0, 0, -1750, 0, -1200, -2950, -3200}, {"1200.00,5", "1750.00,3"}, 3 + 3 + 4},
    };
    for (const Case& c : cases) {
        std::vector<std::string> called;
        Value totals = zeros(7);
        pumps.passes = 0;
        Result r = text_bills("C10", 1, c.as_on, totals, recorder(called), true, thresholds, false);
        EXPECT_TRUE(r.any);
        EXPECT_EQ(numbers_of(totals.array_value()), c.totals);
        EXPECT_EQ(called, c.called);
        EXPECT_DOUBLE_EQ(r.balance, 0);
        EXPECT_TRUE(r.rows.size() == 0);
        EXPECT_EQ(pumps.passes, c.passes);
    }
    // Day counts that no bill reaches: nothing counted, nothing taken off.
    std::vector<std::string> called;
    Value totals = zeros(4);
    Result r = text_bills("C10", 1, date(2014, 6, 30), totals, recorder(called), true, numbers({365, 200}), false);
    EXPECT_FALSE(r.any);
    EXPECT_TRUE(called.empty());
    EXPECT_EQ(numbers_of(totals.array_value()), (std::vector<double>{0, 0, 0, 0}));
    EXPECT_DOUBLE_EQ(r.balance, -950);
}

// Many bills aged against a long list of day counts that only its last
// count lets them reach, within a bound of the processor's time: each bill's
// bucket was sought from the first count on, which took 20,000 bills against
// 400,000 counts far past the bound. A count that is no number is refused
// when a bill's search comes to it, and only then.
TEST_F(Bills, ManyBillsAgeAgainstALongListOfDayCountsWithinABound) {
    constexpr int kBills = 20000;
    constexpr size_t kCounts = 400000;
    for (int i = 0; i < kBills; ++i) {
        char no[8];
        std::snprintf(no, sizeof no, "%06d", i);
        voucher({"SB ", no, date(2014, 4, 1 + i % 28), "C9", -10, {}});
    }
    ledger->commit();
    add(*accounts, {{"ACISNO", Value("C9")}, {"ACNAME", Value("Party C9")}, {"ACCURBAL", Value(-10.0 * kBills)}});
    accounts->commit();
    rt::Array counts;
    for (size_t i = 1; i < kCounts; ++i) counts.add(Value(100000));
    counts.add(Value(0));
    constexpr std::chrono::milliseconds kBound{6000};  // of the processor, not the clock: load slows no verdict
    Value totals = zeros(kCounts + 2);
    const auto started = os::test::thread_cpu_time();
    Result r = text_bills("C9", 1, date(2014, 6, 30), totals, Value(), true, Value(counts), false);
    EXPECT_LT(os::test::thread_cpu_time() - started, kBound);
    EXPECT_TRUE(r.any);
    EXPECT_DOUBLE_EQ(totals.array_value().get(kCounts).number_value(), -10.0 * kBills);
    EXPECT_DOUBLE_EQ(r.balance, 0);

    // A text among the counts: refused once a bill's search comes to it.
    for (const bool before_the_text : {true, false}) {
        rt::Array with_text{Value(100000), Value(before_the_text ? 0 : 100000), Value("x"), Value(0)};
        Value t = zeros(6);
        bool refused = false;
        try {
            text_bills("C9", 1, date(2014, 6, 30), t, Value(), true, Value(with_text), false);
        } catch (const rt::Error&) {
            refused = true;
        }
        EXPECT_EQ(refused, !before_the_text);
    }
}

TEST_F(Bills, NothingOutstandingGivesNoRowAndTheBalanceAsItStands) {
    // An account without lines, and a balance below a paisa in balance-only mode.
    add(*accounts, {{"ACISNO", Value("C77")}, {"ACCURBAL", Value(-640.0)}});
    edit(on_account("C1 A"), {{"ACCURBAL", Value(0.004)}});
    accounts->commit();
    for (const char* code : {"C77", "C1 A"}) {
        Value totals = zeros(2);
        pumps.passes = 0;
        Result r = text_bills(code, 2, date(2014, 6, 30), totals, Value(), false, Value(), true);
        EXPECT_FALSE(r.any) << code;
        EXPECT_TRUE(r.rows.size() == 0);
        EXPECT_EQ(numbers_of(totals.array_value()), (std::vector<double>{0, 0}));
        EXPECT_DOUBLE_EQ(r.balance, std::string(code) == "C77" ? -640.0 : 0.0);
        EXPECT_EQ(pumps.passes, 0);
    }
}

TEST_F(Bills, CalledByNameFromAFormatLineWithTheResultsGivenBack) {
    on_account("C1");
    frame.declare("OGL"_sym, Value(ledger));
    frame.declare("OAC"_sym, Value(accounts));
    frame.declare("OLK"_sym, Value(links));
    frame.declare("NBAL"_sym, Value(99));
    frame.declare("AROWS"_sym);
    frame.declare("ATOT"_sym, zeros(2));
    frame.declare("DASON"_sym, date(2014, 6, 30));
    Value any = rt::compile(
                    "PrintOsDtl(oGl, oAc, oLk, 2, @nBal, @aRows, 'SB ', dAsOn, aTot, .F., NIL, .F., NIL, "
                    ".F., 0, 0)")
                    ->eval({});
    EXPECT_TRUE(rt::is_true(any));
    // The series filter leaves the receipt out.
    EXPECT_EQ(texts_of(rt::dyn::get("AROWS"_sym).array_value()),
              (Texts{"SB -00011 01/06/2014    1000.00   1000.00", "101       10/05/2014     800.00    800.00"}));
    EXPECT_DOUBLE_EQ(rt::dyn::get("NBAL"_sym).number_value(), 300);
    EXPECT_EQ(numbers_of(rt::dyn::get("ATOT"_sym).array_value()), (std::vector<double>{-1800, -1800}));
}

// An account of many bills listed by a stored text under a run's time
// bound that the walk outlasts many times: the bound stops it inside the
// walk (it evaluated no text, so nothing looked at the run's time and the one
// call went on to the account's first line whatever its length).
TEST_F(Bills, AVeryLongAccountMeetsTheRunsTimeBound) {
    constexpr int kBills = 100000;
    for (int i = 0; i < kBills; ++i) {
        char no[8];
        std::snprintf(no, sizeof no, "%06d", i);
        voucher({"SB ", no, date(2014, 4, 1 + i % 28), "C8", -10, {}});
    }
    ledger->commit();
    add(*accounts, {{"ACISNO", Value("C8")}, {"ACNAME", Value("Party C8")}, {"ACCURBAL", Value(-10.0 * kBills)}});
    accounts->commit();
    on_account("C8");
    frame.declare("OGL"_sym, Value(ledger));
    frame.declare("OAC"_sym, Value(accounts));
    frame.declare("OLK"_sym, Value(links));
    frame.declare("NBAL"_sym, Value(0));
    frame.declare("AROWS"_sym);
    frame.declare("ATOT"_sym, zeros(2));
    rt::StoredBoundsScope bounds({.memory = size_t(256) << 20, .time = std::chrono::milliseconds(1)});
    rt::CompileOptions o;
    o.stored = rt::stored_origin("print format 4, block Lines");
    const rt::Ref<rt::Block> bills = rt::compile(
        "PrintOsDtl(oGl, oAc, oLk, 2, @nBal, @aRows, '', SToD('20140630'), aTot, .F., NIL, .F., NIL, .F., 0, 0)", o);
    rt::Error stopped;
    try {
        bills->eval({});
    } catch (const rt::Error& e) {
        stopped = e;
    }
    EXPECT_EQ(stopped.gencode, rt::EG_LIMIT) << stopped.description;
    EXPECT_NE(stopped.description.find("print format 4, block Lines"), std::string::npos) << stopped.description;
}

// ---- PRINTOSDTLWIN

TEST_F(Bills, ValueRowsCarryDueDatesPostDatedChequesAndTheNarrationsDiscount) {
    // 30 June: no line after it; the linked amount is the stored one less
    // the post-dated cheque, which has not settled the bill yet.
    Result r = value_bills("WS01", 2, date(2014, 6, 30), Value(), Value(), false, 0, Value("GLDATE"));
    EXPECT_TRUE(r.any);
    ASSERT_EQ(r.rows.size(), 3u);
    auto row = [&](size_t i) {
        std::string s;
        rt::Array a = r.rows.get(i).array_value();
        for (size_t k = 1; k <= a.size(); ++k) s += (k > 1 ? "|" : "") + shown_as_stored(a.get(k));
        return s;
    };
    EXPECT_EQ(row(1), "SB -000220    |20140620|300.00|300.00|-300.00|-300.00|            |SB |0.00|0.00");
    EXPECT_EQ(row(2), "SB -000210    |20140610|700.00|700.00|-700.00|-700.00|            |SB |0.00|0.00");
    EXPECT_EQ(row(3), "SB -INV/201   |20140501|5000.00|4000.00|-5000.00|-4000.00|INV/201     |SB |400.00|125.50");
    // The last line examined was the May invoice.
    EXPECT_DOUBLE_EQ(r.pdc.number_value(), -400);
    EXPECT_DOUBLE_EQ(r.discount.number_value(), 125.5);
    EXPECT_DOUBLE_EQ(r.balance, 0);

    // 4 June, before the receipt: the links are counted as of the date and
    // the post-dated cheque is not added.
    r = value_bills("WS01", 2, date(2014, 6, 4), Value(), Value(), false, 0, Value("GLDATE"));
    ASSERT_EQ(r.rows.size(), 1u);
    EXPECT_EQ(row(1), "SB -INV/201   |20140501|5000.00|5000.00|-5000.00|-5000.00|INV/201     |SB |400.00|125.50");
    EXPECT_DOUBLE_EQ(r.balance, 0);
}

TEST_F(Bills, BillsAgeFromTheBillDateOrTheDueDate) {
    // On 15 June the May invoice (due 31 May) is 45 days old by its date and
    // 15 by its due date; the June invoice 5 days either way.
    struct Case {
        Value reference;
        const char* setting;
        double min_age;
        Texts listed;
    };
    const Case cases[] = {
        {Value("GLDATE"), "GLDUEDATE", 30, {"SB -INV/201   "}},
        {Value("GLDUEDATE"), "GLDATE", 30, {}},
        {Value("GLDUEDATE"), "GLDATE", 10, {"SB -INV/201   "}},
        {Value(), "GLDATE", 30, {"SB -INV/201   "}},
        {Value(), "GLDUEDATE", 30, {}},
        {Value(), "GLDUEDATE", 5, {"SB -000210    ", "SB -INV/201   "}},
    };
    for (const Case& c : cases) {
        set_sys("REPAGEINGBYDATE"_sym, Value(c.setting));
        Result r = value_bills("WS01", 2, date(2014, 6, 15), Value(), Value(), false, c.min_age, c.reference);
        Texts listed;
        for (size_t i = 1; i <= r.rows.size(); ++i)
            listed.push_back(rt::string_or_empty(r.rows.get(i).array_value().get(1)));
        EXPECT_EQ(listed, c.listed) << shown(c.reference) << "/" << c.setting << "/" << c.min_age;
        EXPECT_EQ(r.any, !c.listed.empty());
        // Every line reduced the balance (-4,700.00 on 15 June), listed or not.
        EXPECT_DOUBLE_EQ(r.balance, 0);
    }
}

TEST_F(Bills, TheCallBackModesHandEachBillToTheBlock) {
    rt::Array buckets{Value(rt::Array{Value(30), Value(0)}), Value(rt::Array{Value(0), Value(0)})};
    for (int mode : {1, 3}) {
        std::vector<std::string> called;
        Result r =
            value_bills("WS01", mode, date(2014, 6, 15), recorder(called), Value(buckets), false, 0, Value("GLDATE"));
        EXPECT_TRUE(r.any);
        EXPECT_EQ(called, (std::vector<std::string>{"700.00,2,-700.00,0.00,0.00", "4000.00,1,-4000.00,400.00,125.50"}))
            << mode;
        EXPECT_TRUE(r.rows.size() == 0);
        EXPECT_DOUBLE_EQ(r.balance, 0);
    }
}

TEST_F(Bills, TheDiscountIsReadFromTheTailAfterTheMarkOnly) {
    struct Case {
        std::string narration;
        double discount;
    };
    const Case cases[] = {
        {"Sales Invoice No. 201\x1AInv.Disc.Amt:125.50", 125.50},
        {"Sales Invoice No. 7\x1AInv.Disc.Amt:1234567.89", 1234567.89},
        {"Bill No.:220", 0},
        {"", 0},
        {"Adj.\x1A  42.256 off", 42.26},             // no colon: the first ten characters
        {"\x1A" + std::string(25, 'x') + ":99", 0},  // the colon beyond the 25 characters
        {"\x1A:1e3", 1},                             // read as the runtime reads a number
        {"\x1AInv.Disc.Amt:-15.5\x1A:7", -15.5},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(GETDISCAMT(c.narration), c.discount) << c.narration;
}

// ---- OSAGEINGARRAY

class Ageing : public Bills {
protected:
    struct Aged {
        std::vector<Texts> rows;
        std::vector<double> totals;  // bucket 1 .. 5, due, bill
    };
    Aged age(const Value& code, const Value& as_on, const Value& balance_only = {}, const Value& list = {}) {
        std::vector<Value> v{code, as_on, balance_only, list};
        v.resize(11, Value(7));
        rt::ByRefCall call(v, {4, 5, 6, 7, 8, 9, 10});
        Value rows = formats::OSAGEINGARRAY(call.args());
        Aged out;
        for (size_t i = 5; i <= 11; ++i) out.totals.push_back(v[i - 1].number_value());
        for (size_t i = 1; i <= rows.array_value().size(); ++i) {
            Texts row;
            rt::Array r = rows.array_value().get(i).array_value();
            for (size_t k = 1; k <= r.size(); ++k) row.push_back(rt::string_or_empty(r.get(k)));
            out.rows.push_back(row);
        }
        return out;
    }
    static std::string b(size_t n) { return std::string(n, ' '); }
    const Texts heading{"Bill No     ",  " BillDate ",    " Due Date ",    "Days",
                        "  Bill Amount", "  121 OR MORE", "  91-120 DAYS", "   61-90 DAYS",
                        "   31-60 DAYS", "    0-30 DAYS", "   Due Amount"};
};

TEST_F(Ageing, ADebitBalanceIsAgedBillByBillOldestFirst) {
    Aged a = age(Value("C3"), date(2014, 6, 30));
    const std::vector<Texts> rows{
        heading,
        {"INV/0042    ", "22/03/2014", "22/03/2014", " 100", "      3000.00", b(13), "      1000.00", b(13), b(13),
         b(13), "      1000.00"},
        {"SB -000322  ", "21/05/2014", "20/06/2014", "  40", "      5000.00", b(13), b(13), b(13), "      5000.00",
         b(13), "      5000.00"},
        {"SB -000340  ", "20/06/2014", "20/06/2014", "  10", "      4000.00", b(13), b(13), b(13), b(13),
         "      4000.00", "      4000.00"},
        {b(12), b(10), b(10), b(4), "     12000.00", "       0.00Cr", "    1000.00Dr", "       0.00Cr", "    5000.00Dr",
         "    4000.00Dr", "   10000.00Dr"},
    };
    EXPECT_EQ(a.rows, rows);
    EXPECT_EQ(a.totals, (std::vector<double>{0, -1000, 0, -5000, -4000, -10000, 12000}));

    // Aged from the due dates the invoice due on 20 June moves to the last
    // column; its Days still count from its date.
    set_sys("REPAGEINGBYDATE"_sym, Value("GLDUEDATE"));
    a = age(Value("C3"), date(2014, 6, 30));
    ASSERT_EQ(a.rows.size(), 5u);
    EXPECT_EQ(a.rows[2], (Texts{"SB -000322  ", "21/05/2014", "20/06/2014", "  40", "      5000.00", b(13), b(13),
                                b(13), b(13), "      5000.00", "      5000.00"}));
    EXPECT_EQ(a.totals, (std::vector<double>{0, -1000, 0, 0, -9000, -10000, 12000}));
}

TEST_F(Ageing, WithoutBalanceOnlyEveryOpenLineIsARowCreditsReducingTheTotals) {
    Aged a = age(Value("C3"), date(2014, 6, 30), Value(false));
    ASSERT_EQ(a.rows.size(), 6u);
    EXPECT_EQ(a.rows[1][6], "      3000.00");
    EXPECT_EQ(a.rows[2], (Texts{"RC -000031  ", "01/04/2014", "01/04/2014", "  90", "      2000.00", b(13), b(13),
                                "      2000.00", b(13), b(13), "      2000.00"}));
    EXPECT_EQ(a.rows[5], (Texts{b(12), b(10), b(10), b(4), "     14000.00", "       0.00Cr", "    3000.00Dr",
                                "    2000.00Cr", "    5000.00Dr", "    4000.00Dr", "   10000.00Dr"}));
    EXPECT_EQ(a.totals, (std::vector<double>{0, -3000, 2000, -5000, -4000, -10000, 14000}));
}

TEST_F(Ageing, ADebitTheBillsDoNotExplainIsTheOpeningBalanceAgedFromTheYearsStart) {
    Aged a = age(Value("C4"), date(2014, 6, 30));
    const std::vector<Texts> rows{
        heading,
        {"Op. Bal.    ", "01/04/2014", "  /  /    ", "  90", "       500.00", b(13), b(13), "       500.00", b(13),
         b(13), "       500.00"},
        {"SB -000401  ", "10/06/2014", "10/06/2014", "  20", "      1000.00", b(13), b(13), b(13), b(13),
         "      1000.00", "      1000.00"},
        {b(12), b(10), b(10), b(4), "      1500.00", "       0.00Cr", "       0.00Cr", "     500.00Dr", "       0.00Cr",
         "    1000.00Dr", "    1500.00Dr"},
    };
    EXPECT_EQ(a.rows, rows);
    EXPECT_EQ(a.totals, (std::vector<double>{0, 0, -500, 0, -1000, -1500, 1500}));
    // Without balance only there is no opening-balance row.
    a = age(Value("C4"), date(2014, 6, 30), Value(false));
    ASSERT_EQ(a.rows.size(), 3u);
    EXPECT_EQ(a.rows[1][0], "SB -000401  ");
    EXPECT_EQ(a.totals, (std::vector<double>{0, 0, 0, 0, -1000, -1000, 1000}));
}

TEST_F(Ageing, NoDebitBalanceGivesAnEmptyTableAndZeroTotals) {
    for (const char* code : {"S1", "ZZ", "C"}) {
        Aged a = age(Value(code), date(2014, 6, 30));
        EXPECT_TRUE(a.rows.empty()) << code;
        EXPECT_EQ(a.totals, (std::vector<double>(7, 0))) << code;
    }
}

TEST_F(Ageing, TheDayCountsAreSortedAndCaptionedWhateverTheirOrderAndSize) {
    struct Case {
        const char* list;
        Texts captions;
    };
    const Case cases[] = {
        {"90, 60, 30, 0, 120", {"  120 OR MORE", "  90-119 DAYS", "   60-89 DAYS", "   30-59 DAYS", "    0-29 DAYS"}},
        {"1000,500,90,30,0", {" 1000 OR MORE", " 500-999 DAYS", "  90-499 DAYS", "   30-89 DAYS", "    0-29 DAYS"}},
        {"2000,1500,90,30,0", {" 2000 OR MORE", " ***-*** DAYS", "  90-*** DAYS", "   30-89 DAYS", "    0-29 DAYS"}},
    };
    for (const Case& c : cases) {
        Aged a = age(Value("C3"), date(2014, 6, 30), Value(), Value(c.list));
        ASSERT_FALSE(a.rows.empty()) << c.list;
        EXPECT_EQ(Texts(a.rows[0].begin() + 5, a.rows[0].begin() + 10), c.captions) << c.list;
    }
    // 120, 90, 60, 30, 0: the 100-day bill in 90-119, the 40-day one in 30-59.
    Aged a = age(Value("C3"), date(2014, 6, 30), Value(), Value("90, 60, 30, 0, 120"));
    EXPECT_EQ(a.totals, (std::vector<double>{0, -1000, 0, -5000, -4000, -10000, 12000}));
}

TEST_F(Ageing, CalledByNameFromAFormatLine) {
    frame.declare("AROWS"_sym);
    for (const char* n : {"N1", "N2", "N3", "N4", "N5", "NDUE", "NBILL"}) frame.declare(rt::Symbol(n), Value(5));
    rt::compile(
        "{|| aRows := OsAgeingArray('C3', CToD('30/06/2014'), NIL, NIL, @n1, @n2, @n3, @n4, @n5, @nDue, "
        "@nBill)}")
        ->eval({});
    ASSERT_TRUE(rt::dyn::get("AROWS"_sym).is_array());
    EXPECT_EQ(rt::dyn::get("AROWS"_sym).array_value().size(), 5u);
    std::vector<double> got;
    for (const char* n : {"N1", "N2", "N3", "N4", "N5", "NDUE", "NBILL"})
        got.push_back(rt::dyn::get(rt::Symbol(n)).number_value());
    EXPECT_EQ(got, (std::vector<double>{0, -1000, 0, -5000, -4000, -10000, 12000}));
}

}  // namespace bills_test
