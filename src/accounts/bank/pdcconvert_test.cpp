// Post-dated cheques turned into vouchers: the lines, header and narrations
// of a deposit and of a clearing, the bill links moved onto the party line,
// numbers reserved per series across stations, and conversions cut short
// by a killed process finished or undone.
#include "accounts/bank/pdcconvert.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <fstream>
#include <set>
#include <thread>

#include "accounts/bank/pdccheque.h"
#include "accounts/bank/pdcrepost.h"
#include "accounts/journal.h"
#include "accounts/office_testkit.h"
#include "accounts/trialkit.h"
#include "accounts/vouchers/entry.h"
#include "accounts/windows/bank/pdcvoucher.h"
#include "core/curcompany.h"
#include "core/globalconst.names.h"
#include "core/globaltable.h"
#include "core/undolog.h"
#include "platform/dbf/table.h"
#include "platform/os/paths.h"
#include "platform/os/writefault/writefault.h"
#include "tables/accounts/posting.h"
#include "tables/accounts/vouchers.h"
#include "tables/kit/values.h"
#include "util/params.h"
#include "util/seqno.h"

using namespace accountstest;

namespace {

std::string items(int b) { return serial(128, b); }

class PdcConversion : public TrialFixture {
protected:
    void SetUp() override {
        TrialFixture::SetUp();
        for (const char* cls : {"PDCHDR", "PDCDTL", "VHEADER", "CHQISSUE", "VNTYPE"}) check(cls);
        for (const char* c : {"HDFC", "SBI", "C1", "S 1", "SALES", "PURCH", "REB", "INT"}) account(c);
        set_global("MACHINEID"_sym, Value(rt::padr("PC1", 15)));
        rt::settings().date_format = "DD/MM/YYYY";
        // Two bills of customer C1 and one of supplier "S 1".
        for (int n : {1, 2})
            ASSERT_TRUE(
                LEDGERPOST({Value("1CC"), Value(n), date(2012, 4, n), Value(rt::Array{Value("C1"), Value("SALES")}),
                            Value(rt::Array{Value(-6000.0 / n), Value(6000.0 / n)})}));
        ASSERT_TRUE(
            LEDGERPOST({Value("PU "), Value(7), date(2012, 4, 3), Value(rt::Array{Value("S 1"), Value("PURCH")}),
                        Value(rt::Array{Value(5000.0), Value(-5000.0)})}));
    }
    void TearDown() override {
        GLOBALCLOSE();
        TrialFixture::TearDown();
    }

    struct Bill {
        const char* series;
        int number;
        double settled;
    };
    // A saved cheque as its entry form leaves it: the header, a detail row
    // per bill and each bill's link keyed by the cheque line.
    void cheque(const char* sr, int entry, const char* party, double amount, double rebate, double interest,
                const char* type, const std::vector<Bill>& bills, Value cheque_date = date(2012, 5, 10),
                const char* number = "123456") {
        const double factor = std::string(sr) == "Rp " ? 1 : -1;
        auto h = open("PDCHDR");
        add(*h, {{"PDCSR", Value(sr)},
                 {"PDCSEQNO", Value(entry)},
                 {"PDCDATE", date(2012, 5, 2)},
                 {"PDCACISNO", Value(party)},
                 {"PDCAMTRECD", Value(amount)},
                 {"PDCREBATE", Value(rebate)},
                 {"PDCINTR", Value(interest)},
                 {"PDCCHQNO", Value(number)},
                 {"PDCCHQDT", cheque_date},
                 {"PDCBANK", Value("Canara Bank, Fort")},
                 {"PDCTYPE", Value(type)}});
        h->CLOSE();
        auto d = open("PDCDTL");
        auto k = open("LINK");
        auto l = open("GRLEDGER");
        l->lib_setorder(Value("GL_SR"));
        std::string item = "  ";
        for (const Bill& b : bills) {
            item = NEXTISNO(Value(item));
            const std::string no = rt::padl(std::to_string(b.number), 6, '0');
            add(*d, {{"PD2SR", Value(sr)},
                     {"PD2SEQNO", Value(entry)},
                     {"PD2BILLSR", Value(b.series)},
                     {"PD2BILLNO", Value(b.number)},
                     {"PD2AMTRECD", Value(b.settled)},
                     {"PD2GLVHNO", Value(no)},
                     {"PD2GLISNO", Value(items(129))},
                     {"PD2ISNO", Value(item)}});
            add(*k, {{"LINKGLSR", Value(sr)},
                     {"LINKGLVN", Value(rt::padl(std::to_string(entry), 6, '0'))},
                     {"LINKGLIS", Value(item)},
                     {"LINKEDGLSR", Value(b.series)},
                     {"LINKEDGLVN", Value(no)},
                     {"LINKEDGLIS", Value(items(129))},
                     {"LINKAMOUNT", Value(-b.settled * factor)}});
            ASSERT_TRUE(l->seek(Value(rt::padr(b.series, 3) + no + items(129)), false));
            ASSERT_TRUE(l->RECLOCK(Value()));
            l->put("GLLINKED"_sym, Value(number_of(*l, "GLLINKED") + b.settled * factor));
            l->COMMITANDUNLOCK();
        }
        for (auto* t : {&d, &k, &l}) (*t)->CLOSE();
    }
    static double number_of(DBFSERVER& t, const char* f) { return tables::num(t.get(rt::Symbol(f))); }

    accounts::pdc::Selection row(int entry, double amount, const char* bank = "HDFC") {
        accounts::pdc::Selection s;
        s.entry = entry;
        s.amount = amount;
        s.bank = bank;
        return s;
    }
    // A conversion as the window runs it, numbers from the global table.
    rt::Ref<PDCVOUCHER> window(const char* sr, const char* vt = "BR ") {
        auto w = rt::ref_cast<PDCVOUCHER>(rt::create("PDCVOUCHER"_sym));
        w->MPDCMSR = sr;
        w->MFACTOR = std::string(sr) == "Rp " ? 1 : -1;
        w->VTSERIES = vt;
        w->PDCDATE = date(2012, 5, 12);
        w->REBATEAC = "REB";
        w->INTRAC = "INT";
        w->MACHINEID =
            "\xD0"
            "C1";
        return w;
    }
    void select(PDCVOUCHER& w, const std::vector<accounts::pdc::Selection>& rows) {
        w.PDCRNGARRAY = rt::Array();
        for (const auto& r : rows) w.PDCRNGARRAY.add(accounts::pdc::row_of(r));
    }
    std::string converted(PDCVOUCHER& w) {
        EXPECT_EQ(ui.count("info"), 1u);
        ui.shown.clear();
        return w.converted_text;
    }
    // The cheque row: presented flag, voucher named, amount, cheque date.
    std::string pdc(const char* sr, int entry) {
        auto h = open("PDCHDR");
        h->lib_setorder(Value("PDC_NO"));
        std::string out = "missing";
        if (h->seek(Value(accounts::pdc::cheque_key(sr, entry)), false)) {
            char amt[32];
            std::snprintf(amt, sizeof amt, "%.2f", number_of(*h, "PDCAMTRECD"));
            out = std::string(rt::is_true(h->get("PDCPRESENT"_sym)) ? "P" : "-") + "|" +
                  rt::alltrim(text(*h, "PDCGLVTSR") + text(*h, "PDCGLVHNO")) + "|" + amt + "|" +
                  shown_as_stored(h->get("PDCCHQDT"_sym));
        }
        h->CLOSE();
        return out;
    }
    // Every link: settling side, settled side, amount.
    std::string links() {
        auto k = open("LINK");
        std::string out;
        for (k->go_top(); !k->eof(); k->skip(1)) {
            const std::string is = text(*k, "LINKGLIS");
            char amt[32];
            std::snprintf(amt, sizeof amt, "%.2f", number_of(*k, "LINKAMOUNT"));
            out += text(*k, "LINKGLSR") + text(*k, "LINKGLVN") + "/" +
                   std::to_string(static_cast<unsigned char>(is[1])) + ">" + text(*k, "LINKEDGLSR") +
                   text(*k, "LINKEDGLVN") + " " + amt + "\n";
        }
        k->CLOSE();
        return out;
    }
    double line_field(const std::string& key, const char* field) {
        auto l = open("GRLEDGER");
        l->lib_setorder(Value("GL_SR"));
        const double v = l->seek(Value(key), false) ? number_of(*l, field) : -999999;
        l->CLOSE();
        return v;
    }
    std::string header(const std::string& key) {
        auto h = open("VHEADER");
        h->lib_setorder(Value("VH_SR"));
        std::string out = "none";
        if (h->seek(Value(key), false)) {
            char amt[32];
            std::snprintf(amt, sizeof amt, "%.2f", number_of(*h, "VHAMOUNT"));
            out = shown_as_stored(h->get("VHDATE"_sym)) + "|" + rt::rtrim(text(*h, "VHREFVNO")) + "|" + amt + "|" +
                  rt::rtrim(rt::ref_cast<VHEADER>(h)->VHNARRATION());
        }
        h->CLOSE();
        return out;
    }
    // Each bill's linked amount against its links, and the party lines'
    // link totals against theirs: sound when empty.
    std::string link_faults() {
        std::map<std::string, double> settled, settling;
        auto k = open("LINK");
        for (k->go_top(); !k->eof(); k->skip(1)) {
            settled[text(*k, "LINKEDGLSR") + text(*k, "LINKEDGLVN") + text(*k, "LINKEDGLIS")] -=
                number_of(*k, "LINKAMOUNT");
            settling[text(*k, "LINKGLSR") + text(*k, "LINKGLVN") + text(*k, "LINKGLIS")] += number_of(*k, "LINKAMOUNT");
        }
        k->CLOSE();
        std::string out;
        auto l = open("GRLEDGER");
        for (l->go_top(); !l->eof(); l->skip(1)) {
            const std::string key = text(*l, "GLVTSERIES") + text(*l, "GLVHNO") + text(*l, "GLISNO");
            if (std::fabs(number_of(*l, "GLLINKED") - settled[key]) > 0.001) out += "linked " + key + "\n";
            if (std::fabs(number_of(*l, "GLLINK") - settling[key]) > 0.001) out += "link " + key + "\n";
        }
        l->CLOSE();
        return out;
    }
};

}  // namespace

TEST_F(PdcConversion, ADepositWritesItsVoucherAndMovesTheBillLinksOntoThePartyLine) {
    cheque("Rp ", 5, "C1", 1000, 10, 4, "B", {{"1CC", 1, 600}, {"1CC", 2, 406}});
    auto w = window("Rp ");
    select(*w, {row(5, 1000)});
    ASSERT_TRUE(w->POSTVOUCHER());
    EXPECT_EQ(converted(*w), "Converted to Voucher No(s)\r\nBR -000001\r\n");
    const std::string h = "Cheque No. 123456 Dt.02/05/2012 of Canara Bank, Fort";
    const std::string l = h + " recd against  bill nos. 1CC-000001,1CC-000002";
    const std::string text = ledger_text();
    EXPECT_NE(text.find("BR |000001|128,128|HDFC|-1000.00|" + l + "|"), std::string::npos) << text;
    EXPECT_NE(text.find("BR |000001|128,129|C1|1006.00|" + l + "(Rebate Allowed 10.00)(Interest Charged 4.00)|"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("BR |000001|128,130|REB|-10.00|Rebate Allowed to Account C1|"), std::string::npos) << text;
    EXPECT_NE(text.find("BR |000001|128,131|INT|4.00|Interest charged from Account C1|"), std::string::npos) << text;
    EXPECT_EQ(header("BR 000001"), "20120512|Rp -000005|1006.00|" + h);
    EXPECT_EQ(pdc("Rp ", 5), "P|BR 000001|1000.00|20120510");
    EXPECT_EQ(links(), "BR 000001/129>1CC000001 -600.00\nBR 000001/129>1CC000002 -406.00\n");
    EXPECT_EQ(line_field("BR 000001" + items(129), "GLLINK"), -1006);
    EXPECT_EQ(balance("HDFC"), -1000);
    EXPECT_EQ(link_faults(), "");
    EXPECT_EQ(ledger_faults(), "");

    // Converted once only: selecting it again writes nothing.
    select(*w, {row(5, 1000)});
    ASSERT_TRUE(w->POSTVOUCHER());
    EXPECT_EQ(converted(*w).rfind("Converted to Voucher No(s)\r\nNot converted:", 0), 0u) << w->converted_text;
    EXPECT_EQ(balance("HDFC"), -1000);
}

// The deposit list read; then, at another station, one cheque it lists
// cancelled, another removed and its number given to a new cheque: the
// deposit converts only the cheque still as listed and names the others.
TEST_F(PdcConversion, AStaleDepositListConvertsNoChequeChangedSinceItWasListed) {
    cheque("Rp ", 5, "C1", 1000, 0, 0, "B", {{"1CC", 1, 1000}});
    cheque("Rp ", 6, "C1", 600, 0, 0, "B", {{"1CC", 2, 600}});
    cheque("Rp ", 7, "C1", 700, 0, 0, "O", {});
    auto w = window("Rp ");
    w->fill_cheques(date(2012, 5, 12), false, "HDFC");
    ASSERT_EQ(w->PDCRNGARRAY.size(), 3u);
    EXPECT_EQ(testkit::wait_for(testkit::spawn([] {
                  accounts::bank::Cheque fresh;
                  fresh.series = "Rp ";
                  fresh.number = 6;
                  fresh.date = date(2012, 5, 3);
                  fresh.account = "C1";
                  fresh.amount = 250;
                  fresh.cheque_no = "999001";
                  fresh.cheque_date = date(2012, 5, 11);
                  fresh.bank = "Canara Bank, Fort";
                  fresh.type = "O";
                  return accounts::bank::cancel_cheque("Rp ", 5, nullptr) &&
                                 accounts::bank::delete_cheque("Rp ", 6, nullptr) &&
                                 accounts::bank::save_new_cheque(fresh, {}, nullptr)
                             ? 0
                             : 1;
              })),
              0);
    ASSERT_TRUE(w->POSTVOUCHER());
    const std::string told = converted(*w);
    EXPECT_EQ(told.rfind("Converted to Voucher No(s)\r\nBR -000001\r\n", 0), 0u) << told;
    for (const char* n : {"Entry No. 5: ", "Entry No. 6: "})
        EXPECT_NE(told.find(std::string(n) + "the cheque was changed or removed at another station"), std::string::npos)
            << told;
    EXPECT_EQ(pdc("Rp ", 7).rfind("P|BR 000001|700.00", 0), 0u) << pdc("Rp ", 7);
    EXPECT_EQ(pdc("Rp ", 5).rfind("-||", 0), 0u) << pdc("Rp ", 5);
    EXPECT_EQ(pdc("Rp ", 6), "-||250.00|20120511");
    EXPECT_EQ(header("BR 000002"), "none");
    EXPECT_EQ(balance("HDFC"), -700);
    EXPECT_EQ(link_faults(), "");
    EXPECT_EQ(ledger_faults(), "");
}

TEST_F(PdcConversion, AClearingTurnsTheSignsAndTakesTheAmountEditedInTheList) {
    cheque("Ip ", 3, "S 1", 5000, 10, 4, "B", {{"PU ", 7, 5000}});
    auto w = window("Ip ", "BP ");
    select(*w, {row(3, 4500, "SBI")});
    ASSERT_TRUE(w->POSTVOUCHER());
    EXPECT_EQ(converted(*w), "Converted to Voucher No(s)\r\nBP -000001\r\n");
    const std::string text = ledger_text();
    EXPECT_NE(text.find("BP |000001|128,128|SBI|4500.00|"), std::string::npos) << text;
    EXPECT_NE(text.find("BP |000001|128,129|S 1|-4506.00|"), std::string::npos) << text;
    EXPECT_NE(text.find("BP |000001|128,130|REB|10.00|"), std::string::npos) << text;
    EXPECT_NE(text.find("BP |000001|128,131|INT|-4.00|"), std::string::npos) << text;
    // The edited amount and the deposit date go into the cheque.
    EXPECT_EQ(pdc("Ip ", 3), "P|BP 000001|4500.00|20120512");
    EXPECT_EQ(links(), "BP 000001/129>PU 000007 5000.00\n");
    EXPECT_EQ(link_faults(), "");
    EXPECT_EQ(ledger_faults(), "");
}

TEST_F(PdcConversion, NarrationsAndItemsOfTheKindsOfCheque) {
    struct Case {
        const char* type;
        double rebate, interest;
        std::vector<Bill> bills;
        const char* tail;       // the bank line's narration after " recd against "
        const char* last_item;  // the account on the line after the party's
    } cases[] = {
        {"O", 0, 0, {}, " on A/c.", ""},
        {"B", 0, 0, {}, " bill nos. ", ""},
        {"B", 0, 4, {{"1CC", 1, 100}}, " bill nos. 1CC-000001", "INT"},
    };
    int entry = 20;
    for (const Case& c : cases) {
        cheque("Rp ", entry, "C1", 500, c.rebate, c.interest, c.type, c.bills);
        auto w = window("Rp ");
        select(*w, {row(entry, 500)});
        ASSERT_TRUE(w->POSTVOUCHER());
        converted(*w);
        const std::string no = rt::padl(std::to_string(entry - 19), 6, '0');
        const std::string text = ledger_text();
        const std::string l =
            "Cheque No. 123456 Dt.02/05/2012 of Canara Bank, Fort recd against " + std::string(c.tail);
        EXPECT_NE(text.find("BR |" + no + "|128,128|HDFC|-500.00|" + rt::rtrim(l) + "|"), std::string::npos)
            << c.type << text;
        // Interest without rebate takes the item after the party's.
        const bool third = text.find("BR |" + no + "|128,130|" + std::string(c.last_item) + "|") != std::string::npos;
        EXPECT_EQ(third, *c.last_item != 0) << text;
        EXPECT_EQ(text.find("BR |" + no + "|128,131|"), std::string::npos) << text;
        ++entry;
    }
    EXPECT_EQ(ledger_faults(), "");
    EXPECT_EQ(link_faults(), "");
}

TEST_F(PdcConversion, ChequesGetConsecutiveFreeNumbersAndUnsoundRowsAreLeftAlone) {
    // Number 2 of the series is taken by lines that have no header: the
    // series goes on after them, as every writer's claim numbers it.
    ASSERT_TRUE(LEDGERPOST({Value("BR "), Value(2), date(2012, 5, 1), Value(rt::Array{Value("HDFC"), Value("C1")}),
                            Value(rt::Array{Value(-1.0), Value(1.0)})}));
    for (int e : {1, 2, 3, 4}) cheque("Rp ", e, "C1", 100.0 * e, 0, 0, "O", {});
    auto w = window("Rp ");
    auto presented = row(3, 300);
    presented.presented = true;
    auto unselected = row(4, 400);
    unselected.selected = false;
    // A row listed without a bank and found in no cheque register.
    select(*w, {row(1, 100), row(2, 200, ""), presented, unselected, row(2, 200), row(9, 900)});
    ASSERT_TRUE(w->POSTVOUCHER());
    EXPECT_EQ(converted(*w),
              "Converted to Voucher No(s)\r\nBR -000003\r\nBR -000004\r\nNot converted:\r\nEntry No. 2: no bank "
              "account\r\nEntry No. 9: the cheque is not found");
    EXPECT_EQ(pdc("Rp ", 2), "P|BR 000004|200.00|20120510");
    EXPECT_EQ(pdc("Rp ", 3), "-||300.00|20120510");
    EXPECT_EQ(pdc("Rp ", 4), "-||400.00|20120510");
    EXPECT_EQ(w->MSEQLIST.size(), 2u);
    EXPECT_EQ(ledger_faults(), "");
}

// A series holding quotes and "+" numbers after its own last voucher: it
// is compared as a value.
TEST_F(PdcConversion, ASeriesOfQuotesNumbersAfterItsLastVoucher) {
    auto h = open("VHEADER");
    add(*h, {{"VHVTSERIES", Value("'+'")}, {"VHNO", Value("000004")}, {"VHDATE", date(2012, 5, 1)}});
    h->CLOSE();
    cheque("Rp ", 6, "C1", 250, 0, 0, "O", {});
    auto w = window("Rp ", "'+'");
    select(*w, {row(6, 250)});
    ASSERT_TRUE(w->POSTVOUCHER());
    EXPECT_EQ(converted(*w), "Converted to Voucher No(s)\r\n'+'-000005\r\n");
    EXPECT_EQ(pdc("Rp ", 6), "P|'+'000005|250.00|20120510");
    EXPECT_EQ(ledger_faults(), "");
}

TEST_F(PdcConversion, TwoStationsConvertingAtOnceGetDistinctNumbers) {
    OtherWriters others;  // the other station writes the same accounts meanwhile
    for (int e = 1; e <= 8; ++e) cheque("Rp ", e, "C1", 10.0 * e, 0, 0, "O", {});
    GLOBALCLOSE();
    int go[2];
    ASSERT_EQ(::pipe(go), 0);
    std::vector<pid_t> kids;
    for (int station = 0; station < 2; ++station)
        kids.push_back(testkit::spawn([&, station] {
            char c;
            if (::read(go[0], &c, 1) != 1) return 2;
            set_global("MACHINEID"_sym, Value(rt::padr(station ? "PC2" : "PC1", 15)));
            auto w = window("Rp ");
            w->MACHINEID = station ? "\xD0"
                                     "C2"
                                   : "\xD0"
                                     "C1";
            std::vector<accounts::pdc::Selection> rows;
            for (int e = 1 + station * 4; e <= 4 + station * 4; ++e) rows.push_back(row(e, 10.0 * e));
            select(*w, rows);
            w->POSTVOUCHER();
            GLOBALCLOSE();
            return w->MSEQLIST.size() == 4 ? 0 : 1;
        }));
    char c[2] = {'g', 'g'};
    ASSERT_EQ(::write(go[1], c, 2), 2);
    for (pid_t k : kids) EXPECT_EQ(testkit::wait_for(k), 0);
    ::close(go[0]), ::close(go[1]);
    std::set<std::string> numbers;
    for (int e = 1; e <= 8; ++e) {
        const std::string p = pdc("Rp ", e);
        EXPECT_EQ(p.substr(0, 5), "P|BR ") << p;
        numbers.insert(p.substr(2, 9));
    }
    EXPECT_EQ(numbers.size(), 8u);
    auto h = open("VHEADER");
    EXPECT_EQ(column(*h, "VHNO").size(), 8u * 7 - 1);
    h->CLOSE();
    EXPECT_EQ(ledger_faults(), "");
}

// A conversion stopped at each of its steps by a kill: the next run (or the
// next opening of the company) either finishes the cheque or leaves it as
// it was, never half.
namespace {

struct StopAt {
    const char* step = "";
    int count = 0;
    int told = -1;
};
StopAt stop_at;

void stop_and_wait(const char* step) {
    if (std::strcmp(step, stop_at.step) != 0 || --stop_at.count != 0) return;
    char c = 's';
    if (::write(stop_at.told, &c, 1) != 1) ::_exit(3);
    ::pause();
}

// `convert` run by a station killed at the `count`-th `step` of it: TRUE
// when the step was reached (the station is dead then).
bool killed_at(const char* step, int count, const std::function<void()>& convert) {
    int told[2];
    if (::pipe(told) != 0) return false;
    const pid_t child = testkit::spawn([&] {
        ::close(told[0]);
        stop_at = {step, count, told[1]};
        tables::accounts::watch_steps(stop_and_wait);
        convert();
        return 0;
    });
    ::close(told[1]);
    pollfd p{told[0], POLLIN, 0};
    char c = 0;
    const bool reached = ::poll(&p, 1, 60000) == 1 && ::read(told[0], &c, 1) == 1;
    ::close(told[0]);
    ::kill(child, SIGKILL);
    testkit::wait_for(child);
    return reached;
}

}  // namespace

TEST_F(PdcConversion, AConversionKilledAtAnyStepIsFinishedOrUndone) {
    struct Step {
        const char* name;
        int count;
        bool finished;  // the voucher's journal was whole when the process died
        int left;       // cheques the next opening finds cut short
    } steps[] = {{"pdc named", 1, false, 1}, {"pdc claimed", 1, false, 1}, {"journal", 1, true, 1},
                 {"written", 1, true, 1},    {"pdc posted", 1, true, 1},   {"pdc header", 1, true, 1},
                 {"pdc link", 1, true, 1},   {"pdc link", 2, true, 1},     {"pdc presented", 1, true, 0}};
    int entry = 40;
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.name) + " #" + std::to_string(s.count));
        cheque("Rp ", entry, "C1", 300, 5, 0, "B", {{"1CC", 1, 100}, {"1CC", 2, 205}});
        int told[2];
        ASSERT_EQ(::pipe(told), 0);
        const pid_t child = testkit::spawn([&] {
            ::close(told[0]);
            stop_at = {s.name, s.count, told[1]};
            tables::accounts::watch_steps(stop_and_wait);
            auto w = window("Rp ");
            select(*w, {row(entry, 300)});
            w->POSTVOUCHER();
            return 0;
        });
        ::close(told[1]);
        pollfd p{told[0], POLLIN, 0};
        char c = 0;
        ASSERT_TRUE(::poll(&p, 1, 60000) == 1 && ::read(told[0], &c, 1) == 1) << "the step was never reached";
        ::close(told[0]);
        ::kill(child, SIGKILL);
        testkit::wait_for(child);
        GLOBALCLOSE();

        // What the next opening of the company finds: the odd steps are
        // left to the opening itself, the even ones looked at directly.
        if ((&s - steps) % 2) {
            auto company = rt::ref_cast<CURCOMPANYCLASS>(rt::create("CURCOMPANYCLASS"_sym));
            company->DIR = Value(dir.win());
            EXPECT_TRUE(company->SETASCURRENT(Value(), Value(), Value(false)));
            GLOBALCLOSE();
        } else {
            EXPECT_EQ(accounts::pdc::finish_cut_short_conversions(), s.left);
        }
        const std::string cheque_row = pdc("Rp ", entry);
        const std::string key = "Rp " + rt::padl(std::to_string(entry), 6, '0');
        if (s.finished) {
            EXPECT_EQ(cheque_row.substr(0, 5), "P|BR ") << cheque_row;
            const std::string voucher = cheque_row.substr(2, 9);
            EXPECT_NE(header(voucher), "none");
            EXPECT_EQ(line_field(voucher + items(129), "GLLINK"), -305);
            EXPECT_EQ(links().find(key), std::string::npos) << links();
        } else {
            EXPECT_EQ(cheque_row, "-||300.00|20120510");
            auto h = open("VHEADER");
            EXPECT_EQ(column(*h, "VHREFVNO").find("Rp -" + key.substr(3)), std::string::npos) << column(*h, "VHREFVNO");
            h->CLOSE();
            EXPECT_NE(links().find(key), std::string::npos) << links();
        }
        EXPECT_EQ(link_faults(), "");
        EXPECT_EQ(ledger_faults(), "");
        // A second look changes nothing more.
        EXPECT_EQ(accounts::pdc::finish_cut_short_conversions(), 0);
        ++entry;
    }
    // The cheques left as they were are converted by the next run.
    auto w = window("Rp ");
    select(*w, {row(40, 300), row(41, 300), row(42, 300)});
    ASSERT_TRUE(w->POSTVOUCHER());
    converted(*w);
    EXPECT_EQ(pdc("Rp ", 40).substr(0, 1), "P");
    EXPECT_EQ(pdc("Rp ", 41).substr(0, 1), "P");
    EXPECT_EQ(pdc("Rp ", 42).substr(0, 1), "P");
    EXPECT_EQ(link_faults(), "");
    EXPECT_EQ(ledger_faults(), "");
}

TEST_F(PdcConversion, SelectChequesListsTheDueChequesOfTheSideWithTheirBank) {
    cheque("Rp ", 1, "C1", 100, 0, 0, "O", {}, date(2012, 5, 10), "11");
    cheque("Rp ", 2, "C1", 200, 0, 0, "O", {}, date(2012, 5, 11), "22");    // after the cut-off
    cheque("Rp ", 3, "CANCL", 300, 0, 0, "O", {}, date(2012, 5, 1), "33");  // cancelled
    cheque("Ip ", 4, "S 1", 400, 0, 0, "O", {}, date(2012, 5, 1), "44");    // the other side
    cheque("Rp ", 5, "C1", 500, 0, 0, "O", {}, Value::empty_date(), "55");  // no date: due
    cheque("Rp ", 6, "C1", 600, 0, 0, "O", {}, date(2012, 5, 2), "66");
    auto chq = open("CHQISSUE");
    add(*chq, {{"CHQNO", Value("55")}, {"CHQBACISNO", Value("SBI")}});
    chq->CLOSE();
    auto w = window("Rp ");
    select(*w, {row(6, 600)});
    ASSERT_TRUE(w->POSTVOUCHER());
    converted(*w);
    auto listed = [&](bool all, const std::string& bank) {
        w->fill_cheques(date(2012, 5, 10), all, bank);
        std::string out;
        for (const Value& r : w->PDCRNGARRAY) {
            const auto s = accounts::pdc::selection_of(r);
            out += std::to_string(s.entry) + (s.presented ? "P" : "") + ":" + rt::rtrim(s.bank) + " ";
        }
        EXPECT_EQ(w->PDCARRAY.size(), w->PDCRNGARRAY.size());
        return out;
    };
    // In cheque-date order; the bank from the register when none is chosen.
    EXPECT_EQ(listed(false, ""), "5:SBI 1: ");
    EXPECT_EQ(listed(true, "HDFC"), "5:HDFC 6P:HDFC 1:HDFC ");
    EXPECT_EQ(rt::rtrim(rt::string_or_empty(w->PDCARRAY.get(1).array_value().get(1))), "Account C1");
}

// The window's rules, on the headless toolkit.
class PdcWindow : public PdcConversion {
protected:
    rt::Ref<PDCVOUCHER> shown(const char* sr) {
        auto w = rt::ref_cast<PDCVOUCHER>(rt::create("PDCVOUCHER"_sym, {GOMAINWINDOW, Value(false), Value(false)}));
        rt::send(*w, "SHOW"_sym,
                 {GOMAINWINDOW, Value(sr), Value(std::string(sr) == "Rp " ? "PDC Deposit" : "PDC Clear")});
        return w;
    }
    Value control(PDCVOUCHER& w, const char* field) {
        return rt::send(w.OPARAMWINDOW, "GETCONTROL"_sym, {Value(rt::Symbol(field))});
    }
    std::string errors_shown() {
        std::string out;
        for (const auto& b : ui.shown) out += b.kind + ":" + b.text + "\n";
        ui.shown.clear();
        return out;
    }
};

TEST_F(PdcWindow, TheAccountsStartFromTheSavedFileElseFromTheSettings) {
    set_global("REBATEAC"_sym, Value("REB"));
    set_global("INTRAC"_sym, Value("INT"));
    auto w = shown("Ip ");
    EXPECT_EQ(w->REBATEAC, "REB");
    EXPECT_EQ(w->INTRAC, "INT");
    EXPECT_EQ(w->MFACTOR, -1);
    EXPECT_EQ(static_cast<unsigned char>(w->MACHINEID[0]), 'P' + 128);
    EXPECT_EQ(w->MACHINEID.substr(1, 2), "C1");
    rt::send(*w, "DESTROY"_sym, {w->OPARAMWINDOW});
    ASSERT_TRUE(SAVEPARAMSREP(Value("PDCTOVH.REP"), {Value("HDFC"), Value("SALES"), Value("")}));
    w = shown("Rp ");
    EXPECT_EQ(w->BANKAC, "HDFC");
    EXPECT_EQ(w->REBATEAC, "SALES");
    EXPECT_EQ(w->INTRAC, "INT");  // saved empty: the setting
    rt::send(*w, "DESTROY"_sym, {w->OPARAMWINDOW});
    EXPECT_EQ(errors_shown(), "");
}

TEST_F(PdcWindow, OkRefusesInTheOrderOfItsChecks) {
    cheque("Ip ", 3, "S 1", 5000, 0, 0, "O", {});
    auto w = shown("Ip ");
    auto ok = [&] { return rt::is_true(rt::send(*w, "UPDATEPARAM"_sym, {w->OPARAMWINDOW})); };
    EXPECT_FALSE(ok());
    EXPECT_EQ(errors_shown(), "error:Please Select Cheques\n");
    // An amount edited down to nothing in the list.
    auto zero = row(3, 0, "SBI");
    select(*w, {zero});
    EXPECT_FALSE(ok());
    EXPECT_EQ(errors_shown(), "error:Please Check Cheque Amount, Amount Should Be Greater than 0\n");
    select(*w, {row(3, 4000, "SBI")});
    EXPECT_FALSE(ok());
    EXPECT_EQ(errors_shown(), "error:Please Select Voucher Type\n");
    EXPECT_EQ(pdc("Ip ", 3), "-||5000.00|20120510");
    rt::send(*w, "DESTROY"_sym, {w->OPARAMWINDOW});
}

TEST_F(PdcWindow, ModifyPdcWithoutTheIssuedListSaysSo) {
    EXPECT_TRUE(OPENPDCISSUE({GOMAINWINDOW, Value("Ip "), Value(3), GOMAINWINDOW, Value(""), Value(""), Value(true)}));
    EXPECT_EQ(errors_shown(),
              rt::is_class("PDCISSUEBROWSER"_sym) ? "" : "info:You cannot Access this entry from here.\n");
}

TEST_F(PdcWindow, AVoucherTypeBoundToAnotherBankIsRefused) {
    auto v = open("VNTYPE");
    add(*v, {{"VTSERIES", Value("BR ")}, {"VTNAME", Value("BANK RECEIPT")}, {"VTACISNO", Value("SBI")}});
    add(*v, {{"VTSERIES", Value("BX ")},
             {"VTNAME", Value("ANY BANK")},
             {"VTACISNO", Value("SBI")},
             {"VTACEDITFL", Value(true)}});
    add(*v, {{"VTSERIES", Value("JV ")}, {"VTNAME", Value("JOURNAL")}});
    v->CLOSE();
    auto w = shown("Rp ");
    const Value vt = control(*w, "VTSERIES");
    if (!rt::is_class("VNTYPEBROWSER"_sym)) GTEST_SKIP() << "no voucher-type list in this program";
    struct Case {
        const char* series;
        bool accepted;
    } cases[] = {{"BR ", false}, {"BX ", true}, {"JV ", true}};
    for (const Case& c : cases) {
        rt::assign(vt, "DISPLAYVALUE"_sym, Value(c.series));
        EXPECT_EQ(w->VALIDVTSERIES(), c.accepted) << c.series;
        // The refusal names the bank chosen (its name as the account list gives it).
        const std::string shown_now = errors_shown();
        if (c.accepted)
            EXPECT_EQ(shown_now, "") << c.series;
        else
            EXPECT_EQ(shown_now.rfind("error:Master A/c of Voucher type is not ", 0), 0u) << c.series << shown_now;
    }
    rt::send(*w, "DESTROY"_sym, {w->OPARAMWINDOW});
}

namespace {

// A main window as its commands see it: the object that keeps the window
// a command opened.
class PDCCONVMAIN : public rt::Object {
    RT_CLASS(PDCCONVMAIN)
public:
    Value CALLCLASS;
};

}  // namespace

const rt::Class& PDCCONVMAIN::static_class() {
    static const rt::Class& c =
        rt::ClassDef<PDCCONVMAIN>("PDCCONVMAIN").creatable().ivar("CALLCLASS", &PDCCONVMAIN::CALLCLASS).build();
    return c;
}

TEST_F(PdcWindow, TheMainWindowsCommandsOpenTheDepositAndTheClearing) {
    accounts_windows::add_pdc_commands(PDCCONVMAIN::static_class());
    auto main = rt::ref_cast<PDCCONVMAIN>(rt::create("PDCCONVMAIN"_sym));
    for (auto [command, series, caption] :
         {std::tuple{"PDCRECEIPTVOUCHER", "Rp ", "PDC Deposit"}, std::tuple{"PDCISSUEVOUCHER", "Ip ", "PDC Clear"}}) {
        EXPECT_TRUE(rt::is_true(rt::send(*main, rt::Symbol(command))));
        auto* w = dynamic_cast<PDCVOUCHER*>(main->CALLCLASS.object_value());
        ASSERT_NE(w, nullptr) << command;
        EXPECT_EQ(w->MPDCMSR, series);
        EXPECT_EQ(rt::string_or_empty(rt::access(w->OPARAMWINDOW, "CAPTION"_sym)), caption);
        rt::send(*w, "DESTROY"_sym, {w->OPARAMWINDOW});
        main->CALLCLASS = Value();
    }
    EXPECT_EQ(errors_shown(), "");
}

// Several cheques converted in one run, the run killed at each of its
// steps: after the company is opened each cheque is converted whole or not
// at all (its voucher, header, links and mark together), no voucher number
// is used twice, and converting the rest gives the books of a run never cut
// short.
namespace {

class PdcConversionCutShort : public PdcConversion {
protected:
    // The run killed at each of its steps, then cut short by a full disk
    // from each of its writes on: no fault after any cut, and more than
    // `least` cuts of each kind. `whole` reads the books the whole run left.
    void killed_and_disk_full_at_each_write(const std::function<bool()>& run,
                                            const std::function<std::string()>& faults, int least,
                                            const std::function<void()>& whole) {
        const TrialCount n = kill_at_each_step(run, faults, 1, whole);
        EXPECT_GT(n.trials, testkit::least_steps_tried(least));
        TrialCount full;
        EXPECT_EQ(disk_full_at_each_write(run, full, faults), "");
        EXPECT_GT(full.trials, least);
    }
    // Three cheques of C1: against two bills with a rebate, against one
    // bill with interest, and on account.
    void three_cheques() {
        cheque("Rp ", 60, "C1", 300, 5, 0, "B", {{"1CC", 1, 100}, {"1CC", 2, 205}});
        cheque("Rp ", 61, "C1", 200, 0, 3, "B", {{"1CC", 1, 197}});
        cheque("Rp ", 62, "C1", 150, 0, 0, "O", {}, date(2012, 5, 10), "654321");
    }
    // The three converted from their window.
    bool convert_three() {
        auto w = window("Rp ");
        select(*w, {row(60, 300), row(61, 200), row(62, 150)});
        w->POSTVOUCHER();
        GLOBALCLOSE();
        ui.shown.clear();
        return true;
    }
    std::string books() override {
        std::string out = TrialFixture::books() + links();
        auto h = open("VHEADER");
        h->lib_setorder(Value("VH_SR"));
        for (h->go_top(); !h->eof(); h->skip(1))
            out += text(*h, "VHVTSERIES") + text(*h, "VHNO") + " " + header(text(*h, "VHVTSERIES") + text(*h, "VHNO")) + "\n";
        h->CLOSE();
        for (int e : {60, 61, 62}) out += pdc("Rp ", e) + "\n";
        return out;
    }
    // Each cheque whole or untouched, each number once, each voucher of the
    // series with its header and each header of it with its lines.
    std::string cheque_faults() {
        std::string out = link_faults();
        std::set<std::string> headers, vouchers;
        auto h = open("VHEADER");
        for (h->go_top(); !h->eof(); h->skip(1))
            if (text(*h, "VHVTSERIES") == "BR " && !headers.insert(text(*h, "VHNO")).second)
                out += "number " + text(*h, "VHNO") + " twice\n";
        h->CLOSE();
        auto l = open("GRLEDGER");
        for (l->go_top(); !l->eof(); l->skip(1))
            if (text(*l, "GLVTSERIES") == "BR ") vouchers.insert(text(*l, "GLVHNO"));
        l->CLOSE();
        if (headers != vouchers) out += "vouchers and headers differ\n";
        for (int e : {60, 61, 62}) {
            const std::string p = pdc("Rp ", e);
            if (p[0] == 'P' ? !vouchers.count(p.substr(5, 6)) : p.substr(0, 3) != "-||")
                out += "cheque " + std::to_string(e) + " half converted: " + p + "\n";
        }
        return out;
    }
};

}  // namespace

TEST_F(PdcConversionCutShort, ARunKilledAtEachStepConvertsEachChequeWholeOrNotAtAll) {
    three_cheques();
    auto run = [&] { return convert_three(); };
    const TrialCount n = kill_at_each_step(run, [&] { return cheque_faults(); });
    EXPECT_GT(n.trials, testkit::least_steps_tried(20));
}

// The same three cheques with the disk full from each write of the run on:
// each cheque converted whole or not at all once the company is opened,
// none converted twice when the run is done again, and the run ends (a
// number that cannot be written ends its search).
TEST_F(PdcConversionCutShort, ADiskFullAtEachWriteConvertsEachChequeOnce) {
    three_cheques();
    auto run = [&] { return convert_three(); };
    // The company's number table is there already, as in a company in use.
    ASSERT_TRUE(GLOBALOPEN());
    GLOBALCLOSE();
    TrialCount n;
    EXPECT_EQ(disk_full_at_each_write(run, n, [&] { return cheque_faults(); }), "");
    EXPECT_GT(n.trials, 20);
}

// The deposit from its window on a disk full from each write of its run
// on, in the station's own process: its one box says what was and was not
// converted in the program's words, nothing of the engine's reaches it or
// the error handler.
TEST_F(PdcConversionCutShort, ADepositOnADiskFullFromEachWriteTellsOneBoxInTheClerksWords) {
    three_cheques();
    ASSERT_TRUE(GLOBALOPEN());
    GLOBALCLOSE();
    FolderSnapshot start(dir.str());
    int refused = 0;
    for (long n = 1; n <= 400; ++n) {
        SCOPED_TRACE("the disk full from write " + std::to_string(n));
        start.restore();
        ui.shown.clear();
        errors.clear();
        auto w = window("Rp ");
        select(*w, {row(60, 300), row(61, 200), row(62, 150)});
        writefault::arm(dir.str(), n, writefault::Mode::Full);
        w->POSTVOUCHER();
        const bool filled = writefault::refused();
        writefault::disarm();
        std::vector<testkit::Shown> told = ui.shown;
        ui.shown.clear();
        std::vector<rt::Error> handled = errors;
        errors.clear();
        if (core::UndoLog::kept_here() > 0) core::UndoLog::give_back_kept();
        GLOBALCLOSE();
        ui.shown.clear();
        errors.clear();
        if (!filled) break;
        ++refused;
        ASSERT_EQ(told.size(), 1u) << told[0].text << "\n" << (told.size() > 1 ? told[1].text : "");
        EXPECT_EQ(office::engine_words(told[0].text), "") << told[0].text;
        EXPECT_NE(told[0].text.find("Not converted"), std::string::npos) << told[0].text;
        for (const rt::Error& e : handled) ADD_FAILURE() << "told the handler: " << e.text();
        if (::testing::Test::HasFailure()) break;
    }
    start.restore();
    EXPECT_GT(refused, 20);
}

// The same three cheques on a disk that is full for one write of the run
// and has room again at once, each write in turn (as a disk filling and
// emptying beside other stations refuses one write of a run), the header
// table holding enough vouchers that the run's headers grow its index (a
// write past the index's end is one the disk may refuse): once the company
// is opened each cheque is converted whole or not at all, and the run done
// again converts the rest, each once.
TEST_F(PdcConversionCutShort, ADiskFullForOneWriteConvertsEachChequeOnce) {
    three_cheques();
    {
        auto h = open("VHEADER");
        for (int i = 1; i <= 113; ++i)
            add(*h, {{"VHVTSERIES", Value("JV ")},
                     {"VHNO", Value(rt::padl(std::to_string(i), 6, '0'))},
                     {"VHDATE", date(2012, 5, 1)}});
        h->CLOSE();
    }
    // A full disk is met by a few errors of the writes it refused, not by
    // one for each try of a lock on a table the failure closed (the run
    // ends with 77 when it handled more).
    auto run = [&] {
        const unsigned long at = rt::errors_handled();
        convert_three();
        if (rt::errors_handled() - at > 40) ::_exit(77);
    };
    ASSERT_TRUE(GLOBALOPEN());
    GLOBALCLOSE();
    FolderSnapshot start(dir.str());
    {
        const auto index_size = [&] { return std::filesystem::file_size(dir.file("VHEADER.CDX")); };
        const auto before = index_size();
        run();
        ASSERT_GT(index_size(), before) << "the run's headers do not grow the index";
        start.restore();
    }
    std::string found;
    const int cuts = full_disk_cuts(start, dir.str(), DiskAnswer::Freed, [&] { run(); }, [&](long n, int status) {
        std::string out;
        if (status != 0) out += "the run ended with " + std::to_string(status) + "\n";
        ui.shown.clear();
        // Each read in its turn, after the opening.
        std::string opened = open_company();
        opened += blank_rows();
        opened += cheque_faults();
        opened += ledger_faults();
        if (!opened.empty()) out += "after the opening: " + opened;
        run();
        std::string again = cheque_faults();
        again += ledger_faults();
        if (!again.empty()) out += "after the run done again: " + again;
        for (int e : {60, 61, 62})
            if (pdc("Rp ", e)[0] != 'P') out += "cheque " + std::to_string(e) + " not converted by the run done again\n";
        errors.clear();
        ui.shown.clear();
        if (!out.empty()) found += "disk full for write " + std::to_string(n) + ":\n" + out;
        return true;
    });
    start.restore();
    EXPECT_EQ(found, "");
    EXPECT_GT(cuts, 20);
}

// The vouchers two deposits made, removed in voucher entry by a run killed
// at each of its steps or on a disk full from each of its writes: after the company is opened each cheque is either
// presented with its voucher whole and the voucher's party line holding
// the cheque's bill links, or pending again with its links and no voucher;
// removing the rest gives the books of a run never cut short.
TEST_F(PdcConversionCutShort, AVoucherRemovalKilledAtEachStepLeavesTheChequeWithItsVoucherOrPendingWithoutIt) {
    cheque("Rp ", 60, "C1", 300, 5, 0, "B", {{"1CC", 1, 100}, {"1CC", 2, 205}});
    cheque("Rp ", 61, "C1", 200, 0, 3, "B", {{"1CC", 1, 197}});
    cheque("Rp ", 62, "C1", 150, 0, 0, "O", {}, date(2012, 5, 10), "654321");
    {
        auto w = window("Rp ");
        select(*w, {row(60, 300), row(61, 200)});
        ASSERT_TRUE(w->POSTVOUCHER());
        ASSERT_EQ(w->MSEQLIST.size(), 2u);
        GLOBALCLOSE();
        ui.shown.clear();
    }
    ASSERT_EQ(pdc("Rp ", 60).substr(0, 11), "P|BR 000001");
    ASSERT_EQ(pdc("Rp ", 61).substr(0, 11), "P|BR 000002");
    auto run = [&] {
        for (const char* number : {"000001", "000002"}) {
            std::string error;
            if (!accounts::vouchers::remove_voucher("BR ", number, true, &error) && !error.empty()) return false;
        }
        return true;
    };
    // Each voucher of the series named by its presented cheque.
    auto faults = [&] {
        std::string out = cheque_faults();
        auto l = open("GRLEDGER");
        std::set<std::string> vouchers;
        for (l->go_top(); !l->eof(); l->skip(1))
            if (text(*l, "GLVTSERIES") == "BR ") vouchers.insert(text(*l, "GLVHNO"));
        l->CLOSE();
        for (const std::string& v : vouchers) {
            bool named = false;
            for (int e : {60, 61}) named = named || pdc("Rp ", e).substr(0, 11) == "P|BR " + v;
            if (!named) out += "voucher BR " + v + " stands for no presented cheque\n";
        }
        return out;
    };
    killed_and_disk_full_at_each_write(run, faults, 10, [&] {
        // Whole, the run leaves both cheques pending with their links.
        EXPECT_EQ(pdc("Rp ", 60), "-||300.00|20120510");
        EXPECT_EQ(pdc("Rp ", 61), "-||200.00|20120510");
        EXPECT_EQ(links().find("BR "), std::string::npos) << links();
        EXPECT_EQ(faults(), "");
    });
}

// A deposit's voucher whose removal another station keeps from being whole:
// with a bill link of the voucher held there nothing is removed and the
// cheque keeps its deposit; with the voucher headers held there the lines
// go, the opening completes the removal and the cheque is pending again
// with its links.
TEST_F(PdcConversionCutShort, AVoucherRemovalRefusedByAnotherStationLeavesTheChequeWithItsVoucherOrPending) {
    struct Case {
        const char* held;
        bool removed;  // once the company is opened again
    } cases[] = {{"LINK", false}, {"VHEADER", true}};
    FolderSnapshot start(dir.str());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.held);
        start.restore();
        cheque("Rp ", 60, "C1", 300, 5, 0, "B", {{"1CC", 1, 100}, {"1CC", 2, 205}});
        {
            auto w = window("Rp ");
            select(*w, {row(60, 300)});
            ASSERT_TRUE(w->POSTVOUCHER());
            GLOBALCLOSE();
            ui.shown.clear();
        }
        const std::string deposited = links();
        ASSERT_EQ(deposited, "BR 000001/129>1CC000001 -100.00\nBR 000001/129>1CC000002 -205.00\n");
        long link_row = 0;
        {
            auto k = open("LINK");
            k->lib_setorder(Value("LINK_SR"));
            ASSERT_TRUE(k->seek(Value("BR 000001" + items(129)), false));
            k->skip(1);  // the second of the line's links
            link_row = k->recno();
            k->CLOSE();
        }
        const std::string file = dir.file(std::string(c.held) + ".DBF");
        std::string error;
        {
            testkit::StationHolding station([&] {
                // Kept until the station ends.
                auto* t = dbf::Table::open(file, true, false).release();
                return c.removed ? t->lock_file(1) : t->lock_record(static_cast<uint32_t>(link_row), 1);
            });
            ASSERT_TRUE(station.took());
            rt::settings().lock_tries = 1;
            EXPECT_FALSE(accounts::vouchers::remove_voucher("BR ", "000001", true, &error));
            EXPECT_NE(error, "");
            ui.shown.clear();
        }
        if (!c.removed) {
            EXPECT_EQ(pdc("Rp ", 60), "P|BR 000001|300.00|20120510");
            EXPECT_EQ(links(), deposited);
            EXPECT_NE(header("BR 000001"), "none");
        }
        EXPECT_EQ(open_company(), "");
        EXPECT_EQ(pdc("Rp ", 60), c.removed ? "-||300.00|20120510" : "P|BR 000001|300.00|20120510");
        EXPECT_EQ(links(), c.removed ? "Rp 000060/128>1CC000001 -100.00\nRp 000060/129>1CC000002 -205.00\n" : deposited);
        EXPECT_EQ(header("BR 000001") == "none", c.removed);
        EXPECT_EQ(link_faults(), "");
        EXPECT_EQ(ledger_faults(), "");
        ui.shown.clear();
    }
}

// A deposit's voucher changed so that its party line goes (its amount on a
// line of another serial), the save killed at each of its steps or on a disk
// full from each of its writes: after the company is opened the cheque is
// presented naming the party line, which holds its links, or pending with
// its links; saving again gives the books of a save never cut short.
TEST_F(PdcConversionCutShort, AChangeTakingAwayTheDepositsPartyLineKilledAtEachStepLeavesTheChequeWholeOrPending) {
    cheque("Rp ", 60, "C1", 300, 5, 0, "B", {{"1CC", 1, 100}, {"1CC", 2, 205}});
    cheque("Rp ", 61, "C1", 200, 0, 3, "B", {{"1CC", 1, 197}});
    cheque("Rp ", 62, "C1", 150, 0, 0, "O", {}, date(2012, 5, 10), "654321");
    {
        auto w = window("Rp ");
        select(*w, {row(60, 300)});
        ASSERT_TRUE(w->POSTVOUCHER());
        GLOBALCLOSE();
        ui.shown.clear();
    }
    accounts::vouchers::EntryVoucher v;
    ASSERT_TRUE(accounts::vouchers::load_voucher("BR ", "000001", v));
    // The change is done again after each kill as it was first asked: it
    // names no voucher read (a read one is the changed one once done).
    v.read.reset();
    for (auto& l : v.lines)
        if (l.serial == items(129)) l.serial = items(140);
    auto run = [&] {
        // The year of the deposit, also once the opening has set the company's.
        rt::assign(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::STARTFY(), date(2012, 4, 1));
        rt::assign(GOGLOBALCONST, names::GLOBALCONSTCLASS::Msg::ENDFY(), date(2013, 3, 31));
        std::string error;
        return accounts::vouchers::save_voucher(v, &error);
    };
    auto faults = [&] {
        std::string out = link_faults();
        const std::string p = pdc("Rp ", 60);
        if (p[0] == 'P' && line_field("BR 000001" + items(129), "GLAMOUNT") == -999999)
            out += "cheque 60 presented on a line that is gone: " + p + "\n";
        if (p[0] != 'P' && p.substr(0, 3) != "-||") out += "cheque 60 pending and naming a voucher: " + p + "\n";
        if (p[0] != 'P' && links().find("Rp 000060") == std::string::npos) out += "cheque 60 pending without links\n";
        return out;
    };
    killed_and_disk_full_at_each_write(run, faults, 5, [&] {
        EXPECT_EQ(pdc("Rp ", 60), "-||300.00|20120510");
        EXPECT_EQ(faults(), "");
    });
}

// A cheque removed at one station while another deposits it, the removal
// stopped after its first bill row went: the cheque is held by the removal
// from its start, so the deposit passes it over and the removal takes it out
// whole, its bills given back; and a cheque deposited before its removal
// came to it stays with its voucher, as its list keeps a presented cheque.
TEST_F(PdcConversion, ARemovalAndADepositOfOneChequeAtTwoStationsLeaveItWholeOnOneSide) {
    cheque("Rp ", 60, "C1", 300, 5, 0, "B", {{"1CC", 1, 100}, {"1CC", 2, 205}});
    GLOBALCLOSE();
    rt::settings().lock_tries = 1;
    {
        testkit::SteppedWriter removal(
            [] {
                std::string error;
                return accounts::bank::delete_cheque("Rp ", 60, &error) ? 0 : 1;
            },
            false, "cheque row#1");
        ASSERT_TRUE(removal.stopped());
        auto w = window("Rp ");
        select(*w, {row(60, 300)});
        ASSERT_TRUE(w->POSTVOUCHER());
        EXPECT_NE(converted(*w).find("Entry No. 60: the cheque is in use on another station"), std::string::npos)
            << w->converted_text;
        GLOBALCLOSE();
        while (removal.stopped()) removal.next();
        EXPECT_EQ(removal.result(), 0);
    }
    EXPECT_EQ(pdc("Rp ", 60), "missing");
    EXPECT_EQ(links(), "");
    EXPECT_EQ(line_field("BR 000001" + items(129), "GLAMOUNT"), -999999) << "no voucher";
    EXPECT_EQ(link_faults(), "");
    EXPECT_EQ(ledger_faults(), "");

    cheque("Rp ", 61, "C1", 200, 0, 0, "B", {{"1CC", 1, 200}});
    auto w = window("Rp ");
    select(*w, {row(61, 200)});
    ASSERT_TRUE(w->POSTVOUCHER());
    ui.shown.clear();
    std::string error;
    EXPECT_FALSE(accounts::bank::delete_cheque("Rp ", 61, &error));
    EXPECT_EQ(error, "Can Not Delete ,Entry Exist");
    EXPECT_EQ(pdc("Rp ", 61).substr(0, 11), "P|BR 000001");
    EXPECT_EQ(links(), "BR 000001/129>1CC000001 -200.00\n");
    EXPECT_EQ(link_faults(), "");
}

namespace {

// Cheque 60 of C1 against two bills, its deposit killed at a step after its
// voucher number was named in it.
class PdcDepositCutShort : public PdcConversion {
protected:
    void deposit_killed_at(const char* step) {
        cheque("Rp ", 60, "C1", 300, 5, 0, "B", {{"1CC", 1, 100}, {"1CC", 2, 205}});
        ASSERT_TRUE(killed_at(step, 1, [&] {
            auto w = window("Rp ");
            select(*w, {row(60, 300)});
            w->POSTVOUCHER();
        })) << "the step was never reached";
        GLOBALCLOSE();
        ASSERT_EQ(pdc("Rp ", 60), "-|BR 000001|300.00|20120510");
    }
    // The finishing of deposits cut short presents it whole.
    void expect_finished_whole() {
        EXPECT_EQ(accounts::pdc::finish_cut_short_conversions(), 1);
        EXPECT_EQ(pdc("Rp ", 60), "P|BR 000001|300.00|20120510");
        EXPECT_EQ(links(), "BR 000001/129>1CC000001 -100.00\nBR 000001/129>1CC000002 -205.00\n");
        EXPECT_EQ(link_faults(), "");
        EXPECT_EQ(ledger_faults(), "");
    }
};

}  // namespace

// A deposit killed once its voucher was written leaves its cheque naming
// the voucher: until the deposit is settled the cheque is neither removed
// nor cancelled, and settling it finishes the deposit whole.
TEST_F(PdcDepositCutShort, AChequeWhoseDepositWasCutShortIsNeitherRemovedNorCancelledUntilSettled) {
    ASSERT_NO_FATAL_FAILURE(deposit_killed_at("pdc posted"));
    std::string error;
    EXPECT_FALSE(accounts::bank::delete_cheque("Rp ", 60, &error));
    EXPECT_EQ(error, "Can Not Delete ,Entry Exist");
    error.clear();
    EXPECT_FALSE(accounts::bank::cancel_cheque("Rp ", 60, &error));
    EXPECT_EQ(error, "Can Not Cancel ,Voucher Exist");
    expect_finished_whole();
}

// A deposit killed once its voucher was written, finished by a run that
// cannot open the ledger (its index left "update in progress" by a writer
// killed inside an update, on a full disk that keeps it from being built
// again, where a write within a file's blocks is still made): the
// finishing leaves the cheque naming its voucher with the voucher's header
// standing, and finishes the deposit whole once the ledger opens (it took
// the unread ledger for a voucher never written, took the header away and
// named nothing in the cheque, the voucher's lines and a link moved onto
// them left standing).
TEST_F(PdcDepositCutShort, ADepositCutShortIsNotUndoneByAFinishingThatCannotOpenTheLedger) {
    ASSERT_NO_FATAL_FAILURE(deposit_killed_at("pdc link"));
    const std::string written = header("BR 000001");
    ASSERT_NE(written, "none");
    {
        std::fstream f(dir.file("GRLEDGER.CDX"), std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(24);
        f.write("UPDP", 4);
    }
    writefault::arm(dir.str(), 1, writefault::Mode::Gate, [](long) { return false; });
    const int finished = accounts::pdc::finish_cut_short_conversions();
    writefault::disarm();
    EXPECT_EQ(finished, 0);
    errors.clear();
    ui.shown.clear();
    EXPECT_EQ(pdc("Rp ", 60), "-|BR 000001|300.00|20120510");
    EXPECT_EQ(header("BR 000001"), written);
    expect_finished_whole();
}

// A deposit killed with one of its cheque's two links moved onto its party
// line, and the cheques re-posted before anything finished the deposit: the
// re-posting finishes it first and leaves the cheque presented with both
// links on the party line (before, it gave the cheque a new link for the one
// moved and then took every link still on the cheque away, the new one
// with it, and the finished deposit had one link of two).
TEST_F(PdcConversion, AChequeRepostingAfterADepositKilledAmongItsLinksKeepsEveryLink) {
    cheque("Rp ", 60, "C1", 300, 5, 0, "B", {{"1CC", 1, 100}, {"1CC", 2, 205}});
    {
        testkit::StoppedWriter deposit("pdc link#1", [&] {
            auto w = window("Rp ");
            select(*w, {row(60, 300)});
            return w->POSTVOUCHER() ? 0 : 1;
        });
        ASSERT_TRUE(deposit.stopped());
    }  // killed where it stands
    GLOBALCLOSE();
    ASSERT_EQ(pdc("Rp ", 60), "-|BR 000001|300.00|20120510");
    ASSERT_EQ(links(), "BR 000001/129>1CC000001 -100.00\nRp 000060/129>1CC000002 -205.00\n");
    EXPECT_TRUE(accounts::bank::repost_cheques({date(2012, 4, 1), date(2013, 3, 31)}));
    ui.shown.clear();
    EXPECT_EQ(accounts::pdc::finish_cut_short_conversions(), 0) << "finished by the re-posting";
    EXPECT_EQ(pdc("Rp ", 60), "P|BR 000001|300.00|20120510");
    EXPECT_EQ(links(), "BR 000001/129>1CC000001 -100.00\nBR 000001/129>1CC000002 -205.00\n");
    EXPECT_EQ(line_field("BR 000001" + items(129), "GLLINK"), -305);
    EXPECT_EQ(link_faults(), "");
    EXPECT_EQ(ledger_faults(), "");
}

// Two stations saving the same new cheque number at once, one of them
// stopped after its first bill row: whichever keeps the number, its bill
// rows are numbered on from one another from 128,128, whatever rows the
// other wrote and took out again; so once it is deposited, its voucher
// removed and the cheque removed, no link of it is left reserving a bill.
TEST_F(PdcConversion, TheSameNewChequeSavedAtTwoStationsKeepsItsLinesNumberedOnFromOneAnother) {
    auto bill = [](int n, double received) {
        accounts::bank::ChequeBill b;
        b.series = "1CC";
        b.voucher = rt::padl(std::to_string(n), 6, '0');
        b.item = std::string{static_cast<char>(128), static_cast<char>(129)};
        b.bill_no = n;
        b.received = received;
        return b;
    };
    accounts::bank::Cheque c;
    c.number = 18;
    c.date = date(2012, 5, 2);
    c.account = "C1";
    c.amount = 305;
    c.cheque_no = "123456";
    c.cheque_date = date(2012, 5, 10);
    c.bank = "Canara Bank, Fort";
    c.type = "B";
    GLOBALCLOSE();
    bool first_kept = false;
    {
        testkit::SteppedWriter first(
            [&] {
                std::string error;
                return accounts::bank::save_new_cheque(c, {bill(1, 100), bill(2, 205)}, &error) ? 0 : 1;
            },
            false, "cheque row#2");
        ASSERT_TRUE(first.stopped());
        auto other = c;
        other.amount = 50;
        std::string error;
        const bool other_kept = accounts::bank::save_new_cheque(other, {bill(2, 50)}, &error);
        while (first.stopped()) first.next();
        first_kept = first.result() == 0;
        EXPECT_NE(first_kept, other_kept) << "one of the two keeps the number";
    }
    auto d = open("PDCDTL");
    std::string serials;
    for (d->go_top(); !d->eof(); d->skip(1))
        serials += std::to_string(static_cast<unsigned char>(text(*d, "PD2ISNO")[1])) + " ";
    d->CLOSE();
    EXPECT_EQ(serials, first_kept ? "128 129 " : "128 ");
    auto w = window("Rp ");
    select(*w, {row(18, 305)});
    ASSERT_TRUE(w->POSTVOUCHER());
    GLOBALCLOSE();
    ui.shown.clear();
    std::string error;
    ASSERT_TRUE(accounts::vouchers::remove_voucher("BR ", "000001", true, &error)) << error;
    ASSERT_TRUE(accounts::bank::delete_cheque("Rp ", 18, &error)) << error;
    EXPECT_EQ(links(), "");
    EXPECT_EQ(link_faults(), "");
    EXPECT_EQ(ledger_faults(), "");
}

// A new cheque's save killed after it wrote its own row and before it
// closed its change log, which rolls the cheque back: a deposit at another
// station meanwhile finds the cheque in use and writes no voucher, and the
// rollback leaves neither the cheque nor a link of it.
TEST_F(PdcConversion, ADepositBesideANewChequeKilledBeforeItsLogClosedWritesNoVoucher) {
    auto bill = [](int n, double received) {
        accounts::bank::ChequeBill b;
        b.series = "1CC";
        b.voucher = rt::padl(std::to_string(n), 6, '0');
        b.item = std::string{static_cast<char>(128), static_cast<char>(129)};
        b.bill_no = n;
        b.received = received;
        return b;
    };
    accounts::bank::Cheque c;
    c.number = 60;
    c.date = date(2012, 5, 2);
    c.account = "C1";
    c.amount = 305;
    c.cheque_no = "123456";
    c.cheque_date = date(2012, 5, 10);
    c.bank = "Canara Bank, Fort";
    GLOBALCLOSE();
    rt::settings().lock_tries = 1;
    {
        // Each bill's reservation, line and link, then the cheque's row.
        testkit::StoppedWriter save("cheque row#7", [&] {
            return accounts::bank::save_new_cheque(c, {bill(1, 100), bill(2, 205)}, nullptr) ? 0 : 1;
        });
        ASSERT_TRUE(save.stopped());
        ASSERT_EQ(pdc("Rp ", 60).substr(0, 1), "-");
        auto w = window("Rp ");
        select(*w, {row(60, 305)});
        ASSERT_TRUE(w->POSTVOUCHER());
        EXPECT_NE(converted(*w).find("Entry No. 60: the cheque is in use on another station"), std::string::npos)
            << w->converted_text;
        GLOBALCLOSE();
        ui.shown.clear();
        errors.clear();
    }  // killed where it stands
    EXPECT_EQ(core::UndoLog::recover_cut_short(), 1);
    EXPECT_EQ(pdc("Rp ", 60), "missing");
    EXPECT_EQ(links(), "");
    EXPECT_EQ(line_field("BR 000001" + items(129), "GLAMOUNT"), -999999) << "no voucher";
    EXPECT_EQ(link_faults(), "");
    EXPECT_EQ(ledger_faults(), "");
}

// A deposit's voucher whose removal is killed with its bank line out and
// its party line still standing, its journal held by a station finishing
// it: a deposit at another station meanwhile does not take the cheque for a
// deposit cut short (which would move its links back onto the party line
// the journal then takes away); once the journal is finished the cheque is
// pending with its links and no line of its voucher is left.
TEST_F(PdcConversion, ADepositBesideAVoucherRemovalKilledHalfWayLeavesTheChequeToTheRemovalsJournal) {
    cheque("Rp ", 60, "C1", 300, 5, 0, "B", {{"1CC", 1, 100}, {"1CC", 2, 205}});
    cheque("Rp ", 61, "C1", 200, 0, 3, "B", {{"1CC", 1, 197}});
    {
        auto w = window("Rp ");
        select(*w, {row(60, 300)});
        ASSERT_TRUE(w->POSTVOUCHER());
        GLOBALCLOSE();
        ui.shown.clear();
    }
    ASSERT_EQ(pdc("Rp ", 60).substr(0, 11), "P|BR 000001");
    {
        testkit::StoppedWriter removal("line out#1", [] {
            return accounts::vouchers::remove_voucher("BR ", "000001", true, nullptr) ? 0 : 1;
        });
        ASSERT_TRUE(removal.stopped());
    }  // killed where it stands
    ASSERT_NE(line_field("BR 000001" + items(129), "GLAMOUNT"), -999999) << "the party line stands";
    std::string folder = os::resolve(rt::settings().default_dir);
    if (folder.back() != '/') folder += '/';
    {
        // Another station finishing the dead removal's journal holds it.
        testkit::StoppedWriter finishing("journals held", [&] {
            int held = 0;
            for (const auto& e : std::filesystem::directory_iterator(folder)) {
                const std::string name = e.path().filename().string();
                if (name.rfind("POST", 0) != 0 || name.size() < 8 || name.substr(name.size() - 4) != ".JNL") continue;
                const int fd = ::open(e.path().c_str(), O_RDWR | O_CLOEXEC);
                if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0) ++held;
            }
            tables::accounts::step_done("journals held");
            return held;
        });
        ASSERT_TRUE(finishing.stopped());
        auto w = window("Rp ");
        select(*w, {row(61, 200)});
        w->POSTVOUCHER();
        GLOBALCLOSE();
        ui.shown.clear();
        errors.clear();
    }
    accounts::finish_cut_short_on_opening();
    accounts::pdc::finish_cut_short_conversions();
    EXPECT_EQ(pdc("Rp ", 60), "-||300.00|20120510");
    EXPECT_EQ(line_field("BR 000001" + items(129), "GLAMOUNT"), -999999) << "no voucher";
    EXPECT_EQ(links().find("BR 000001"), std::string::npos) << links();
    EXPECT_NE(links().find("Rp 000060/128>1CC000001 -100.00\nRp 000060/129>1CC000002 -205.00\n"), std::string::npos)
        << links();
    EXPECT_EQ(link_faults(), "");
    EXPECT_EQ(ledger_faults(), "");
}

// A deposit that finds its cheque and then waits for the cheque's lock
// while another station removes the cheque: once it has the lock the row is
// gone, and it writes no voucher for it.
TEST_F(PdcConversion, ADepositWaitingForAChequeThatAnotherStationRemovesWritesNoVoucher) {
    cheque("Rp ", 60, "C1", 300, 5, 0, "B", {{"1CC", 1, 100}, {"1CC", 2, 205}});
    GLOBALCLOSE();
    testkit::SteppedWriter removal(
        [] {
            std::string error;
            return accounts::bank::delete_cheque("Rp ", 60, &error) ? 0 : 1;
        },
        false, "cheque row#1");
    ASSERT_TRUE(removal.stopped());
    const pid_t deposit = testkit::spawn([&] {
        rt::settings().lock_tries = 400;  // waits for the removal's lock
        auto w = window("Rp ");
        select(*w, {row(60, 300)});
        w->POSTVOUCHER();
        GLOBALCLOSE();
        return w->MSEQLIST.size() == 0 ? 0 : 1;
    });
    // The deposit has found the cheque and waits for its lock.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    while (removal.stopped()) removal.next();
    EXPECT_EQ(removal.result(), 0);
    EXPECT_EQ(testkit::wait_for(deposit), 0) << "the deposit converted the removed cheque";
    EXPECT_EQ(pdc("Rp ", 60), "missing");
    EXPECT_EQ(line_field("BR 000001" + items(129), "GLAMOUNT"), -999999) << "no voucher";
    EXPECT_EQ(links(), "");
    EXPECT_EQ(link_faults(), "");
    EXPECT_EQ(ledger_faults(), "");
}

